// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds AVI files field by field, so that tests can feed the reader exactly the bytes they
// want, good or bad.
namespace kubaro::test {

using ByteVector = std::vector<std::uint8_t>;

// Turns a description of a clip into the bytes of an AVI file and offers helpers to damage them
// afterwards. BuildClip nests the parts from the inside out: the header functions give plain data,
// Chunk adds id, size and padding, and List wraps finished chunks, so sizes are right without
// later patching. Values are not checked, which lets a recipe describe an impossible clip. Tests
// that need wrong sizes or ids change the result through FindId and SetU32.
struct ClipRecipe {
  std::int32_t width = 4;
  std::int32_t height = 3;
  std::uint16_t bitCount = 8;
  std::uint32_t compression = 1;  // BI_RLE8; 0 is uncompressed
  std::uint32_t microsecondsPerFrame = 100000;
  std::uint32_t streamScale = 1;
  std::uint32_t streamRate = 10;
  std::uint32_t headerFrameCount = 0;  // 0: the number of frames
  std::uint32_t colorsUsed = 0;        // 0: the size of palette
  std::vector<std::uint32_t> palette = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  std::vector<ByteVector> frames;
  std::string frameId = "00dc";
  bool audioStreamFirst = false;  // the video stream then has number 01
  bool framesInRecordList = false;
};

// Low byte first, as RIFF files store numbers. Bits above the sixteenth are dropped.
inline void PutU16(ByteVector& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(ByteVector& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

inline void PutText(ByteVector& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

inline ByteVector Chunk(const std::string& id, const ByteVector& data) {
  ByteVector out;
  PutText(out, id);
  // The size leaves out the padding byte that odd data gets: five bytes are stored with size 5 but
  // take 8 + 5 + 1 = 14 bytes.
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) out.push_back(0);
  return out;
}

inline ByteVector List(const std::string& id, const std::string& listType, const std::vector<ByteVector>& chunks) {
  ByteVector body;
  // The type code belongs to the list's data, so even a list without chunks has size 4.
  PutText(body, listType);
  for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk(id, body);
}

inline ByteVector MainHeader(const ClipRecipe& recipe) {
  ByteVector avih;
  PutU32(avih, recipe.microsecondsPerFrame);
  for (int i = 0; i < 3; ++i) PutU32(avih, 0);
  // The count and, further down, the number of streams sit at fixed places, so the zero fields
  // between them have to stay. The header is 14 fields of four bytes, 56 in all.
  PutU32(avih, recipe.headerFrameCount ? recipe.headerFrameCount : static_cast<std::uint32_t>(recipe.frames.size()));
  PutU32(avih, 0);
  PutU32(avih, recipe.audioStreamFirst ? 2 : 1);
  PutU32(avih, 0);
  PutU32(avih, static_cast<std::uint32_t>(recipe.width));
  // A negative height, which marks rows stored from the top, keeps its bit pattern in the cast.
  PutU32(avih, static_cast<std::uint32_t>(recipe.height));
  for (int i = 0; i < 4; ++i) PutU32(avih, 0);
  return avih;
}

inline ByteVector StreamHeader(const std::string& type, const ClipRecipe& recipe) {
  ByteVector strh;
  PutText(strh, type);
  for (int i = 0; i < 4; ++i) PutU32(strh, 0);  // handler, flags, priority and language, initial frames
  PutU32(strh, recipe.streamScale);
  PutU32(strh, recipe.streamRate);
  // These 28 bytes bring the header to 4 + 16 + 8 + 28 = 56 bytes.
  for (int i = 0; i < 7; ++i) PutU32(strh, 0);
  return strh;
}

inline ByteVector BitmapHeader(const ClipRecipe& recipe) {
  ByteVector strf;
  // The header's own length, which covers the fields up to the palette and not the palette itself.
  PutU32(strf, 40);
  PutU32(strf, static_cast<std::uint32_t>(recipe.width));
  PutU32(strf, static_cast<std::uint32_t>(recipe.height));
  PutU16(strf, 1);
  PutU16(strf, recipe.bitCount);
  PutU32(strf, recipe.compression);
  for (int i = 0; i < 3; ++i) PutU32(strf, 0);
  PutU32(strf, recipe.colorsUsed ? recipe.colorsUsed : static_cast<std::uint32_t>(recipe.palette.size()));
  PutU32(strf, 0);
  // The mask clears the alpha byte, so red 0xFFFF0000 is stored as 0, 0, 255, 0.
  for (const std::uint32_t colour : recipe.palette) PutU32(strf, colour & 0xFFFFFF);  // RGBQUAD order in little-endian
  return strf;
}

inline ByteVector AudioStreamList(const ClipRecipe& recipe) {
  ByteVector wave;
  // Plain PCM with one channel: 8000 samples a second of two bytes each give the 16000 bytes a
  // second below.
  PutU16(wave, 1);
  PutU16(wave, 1);
  PutU32(wave, 8000);
  PutU32(wave, 16000);
  PutU16(wave, 2);
  PutU16(wave, 16);
  return List("LIST", "strl", {Chunk("strh", StreamHeader("auds", recipe)), Chunk("strf", wave)});
}

inline ByteVector BuildClip(const ClipRecipe& recipe) {
  std::vector<ByteVector> streams;
  // Streams are numbered by their order in the header list, so putting audio first moves the video
  // to number 01.
  if (recipe.audioStreamFirst) streams.push_back(AudioStreamList(recipe));
  streams.push_back(
      List("LIST", "strl", {Chunk("strh", StreamHeader("vids", recipe)), Chunk("strf", BitmapHeader(recipe))}));
  std::vector<ByteVector> hdrl = {Chunk("avih", MainHeader(recipe))};
  hdrl.insert(hdrl.end(), streams.begin(), streams.end());

  std::vector<ByteVector> movie;
  if (recipe.audioStreamFirst) movie.push_back(Chunk("00wb", ByteVector(6, 0x80)));
  for (const auto& frame : recipe.frames) movie.push_back(Chunk(recipe.frameId, frame));
  // The one record list takes in the audio chunk as well as the frames.
  if (recipe.framesInRecordList) movie = {List("LIST", "rec ", movie)};

  // The JUNK chunk has an odd length, so a reader that forgets the padding byte would miss the
  // movie list behind it.
  return List("RIFF", "AVI ",
              {List("LIST", "hdrl", hdrl), Chunk("JUNK", ByteVector(5, 0)), List("LIST", "movi", movie)});
}

// Where the first occurrence of a four-character code starts.
inline std::size_t FindId(const ByteVector& bytes, const std::string& id) {
  // Compares at every byte and knows nothing of chunk borders, so data that spells the id would
  // match too. If nothing matches, the result is the size of the bytes.
  for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
    if (std::string(bytes.begin() + i, bytes.begin() + i + 4) == id) return i;
  }
  return bytes.size();
}

inline void SetU32(ByteVector& bytes, std::size_t at, std::uint32_t value) {
  // at() throws when the field would reach past the end, so a wrong position cannot write outside
  // the bytes.
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace kubaro::test
