// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClip.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace kubaro {

ClipError::ClipError() : std::runtime_error("Cannot open AVI") {}

namespace {

using Bytes = std::span<const std::uint8_t>;

// The first character lands in the lowest byte, matching what ReadU32 makes of the same four bytes
// in the file: "RIFF" becomes 0x46464952. The array size of 5 admits four characters and the
// terminator, so a literal of another length does not compile.
constexpr std::uint32_t FourCc(const char (&text)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::size_t AvihMinSize = 40;       // up to dwHeight
constexpr std::size_t StrhMinSize = 32;       // up to dwRate
constexpr std::size_t BitmapHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::size_t MaxStreams = 100;       // stream numbers in chunk ids have two digits
// This is 128 MiB.
constexpr std::streamoff MaxFileBytes = std::streamoff{1} << 27;
constexpr std::uint32_t OpaqueBlack = 0xFF000000u;

// The readers do not check bounds; callers must have made sure that the bytes from `at` on are
// there.
std::uint16_t ReadU16(Bytes bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(Bytes bytes, std::size_t at) {
  // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not run
  // into the sign bit of an int.
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t ReadI32(Bytes bytes, std::size_t at) { return static_cast<std::int32_t>(ReadU32(bytes, at)); }

std::uint32_t Argb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return OpaqueBlack | red << 16 | green << 8 | blue;
}

struct Chunk {
  std::uint32_t id;
  Bytes data;
};

// Walks the chunks of one list body. A LIST whose size runs past the body is cut to it (the file
// was truncated); any other chunk that runs past the body ends the walk.
class ChunkCursor {
 public:
  explicit ChunkCursor(Bytes body) : body_(body) {}

  std::optional<Chunk> Next() {
    // pos_ never passes the end of the body, so this unsigned subtraction cannot wrap. Fewer than
    // 8 bytes cannot hold an id and a size.
    if (body_.size() - pos_ < 8) return std::nullopt;
    const std::uint32_t id = ReadU32(body_, pos_);
    std::size_t size = ReadU32(body_, pos_ + 4);
    const std::size_t start = pos_ + 8;
    const std::size_t available = body_.size() - start;
    if (size > available) {
      if (id != FourCc("LIST")) {
        // Moving to the end makes later calls return nothing too, instead of reading the same
        // broken chunk again.
        pos_ = body_.size();
        return std::nullopt;
      }
      size = available;
    }
    // A chunk of 5 bytes at position 0 has its data at 8..12, and the next one starts at 14. The
    // minimum covers a last chunk whose padding byte is absent.
    pos_ = std::min(body_.size(), start + size + (size & 1));  // chunks are padded to even sizes
    return Chunk{id, body_.subspan(start, size)};
  }

 private:
  Bytes body_;
  std::size_t pos_ = 0;
};

bool IsList(const Chunk& chunk, std::uint32_t listType) {
  return chunk.id == FourCc("LIST") && chunk.data.size() >= 4 && ReadU32(chunk.data, 0) == listType;
}

// Call this only after IsList has accepted the chunk, which guarantees the four bytes of list type
// skipped here.
Bytes ListBody(const Chunk& chunk) { return chunk.data.subspan(4); }

struct VideoFormat {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = BiRgb;
  std::array<std::uint32_t, 256> palette{};
};

struct ClipHeader {
  std::uint32_t microsecondsPerFrame = 0;
  std::size_t streamIndex = 0;
  VideoFormat format;
};

bool IsSupportedDepth(std::uint32_t compression, int bitCount) {
  if (compression == BiRle8) return bitCount == 8;
  return compression == BiRgb && (bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32);
}

std::array<std::uint32_t, 256> ReadPalette(Bytes strf, std::size_t headerSize, std::uint32_t colorsUsed) {
  std::array<std::uint32_t, 256> palette;
  // Entries the file does not supply stay opaque black, so each of the 256 possible pixel values
  // has a colour.
  palette.fill(OpaqueBlack);
  // A count of 0 stands for the full table, and a larger count than 256 is cut to the array.
  const std::size_t wanted = colorsUsed == 0 ? palette.size() : std::min<std::size_t>(colorsUsed, palette.size());
  // The subtraction relies on ReadVideoFormat having checked that headerSize fits in the chunk. A
  // chunk of 1064 bytes with a header of 40 holds (1064 - 40) / 4 = 256 colours.
  const std::size_t present = std::min(wanted, (strf.size() - headerSize) / 4);
  for (std::size_t i = 0; i < present; ++i) {
    const std::size_t at = headerSize + 4 * i;  // RGBQUAD: blue, green, red, reserved
    palette[i] = Argb(strf[at + 2], strf[at + 1], strf[at]);
  }
  return palette;
}

VideoFormat ReadVideoFormat(Bytes strf) {
  // This one check covers all the fixed offsets read below, the last of which ends at byte 36.
  if (strf.size() < BitmapHeaderSize) throw ClipError();
  const std::uint32_t headerSize = ReadU32(strf, 0);
  if (headerSize < BitmapHeaderSize || headerSize > strf.size()) throw ClipError();
  // Width and height are held in 64 bits so that std::abs can also negate the lowest 32-bit value.
  const std::int64_t width = ReadI32(strf, 4);
  const std::int64_t height = ReadI32(strf, 8);
  VideoFormat format;
  format.bitCount = ReadU16(strf, 14);
  format.compression = ReadU32(strf, 16);
  format.topDown = height < 0;
  // The limits must hold before the casts to int and before any buffer is sized from width times
  // height.
  if (width < 1 || width > AviClip::MaxSide || height == 0 || std::abs(height) > AviClip::MaxSide) throw ClipError();
  if (!IsSupportedDepth(format.compression, format.bitCount)) throw ClipError();
  if (format.topDown && format.compression != BiRgb) throw ClipError();  // compressed bitmaps are bottom-up
  format.width = static_cast<int>(width);
  format.height = static_cast<int>(std::abs(height));
  if (format.bitCount == 8) format.palette = ReadPalette(strf, headerSize, ReadU32(strf, 32));
  return format;
}

struct StreamHeader {
  bool isVideo = false;
  std::uint32_t microsecondsPerFrame = 0;  // 0 when the stream gives no usable rate
};

StreamHeader ReadStreamHeader(Bytes strh) {
  if (strh.size() < StrhMinSize) throw ClipError();
  StreamHeader header;
  header.isVideo = ReadU32(strh, 0) == FourCc("vids");
  const std::uint64_t scale = ReadU32(strh, 20);
  const std::uint64_t rate = ReadU32(strh, 24);
  if (rate != 0) {
    // Scale 1 and rate 25 give 40000 microseconds a frame. The product of a 32-bit scale and a
    // million fits easily in 64 bits; a result too large for 32 bits leaves the field at 0.
    const std::uint64_t microseconds = scale * 1'000'000 / rate;
    if (microseconds <= UINT32_MAX) header.microsecondsPerFrame = static_cast<std::uint32_t>(microseconds);
  }
  return header;
}

struct VideoStream {
  StreamHeader header;
  VideoFormat format;
};

// The stream list of a video stream, or nothing for a stream of another kind.
std::optional<VideoStream> ReadStreamList(Bytes strlBody) {
  std::optional<StreamHeader> header;
  std::optional<VideoFormat> format;
  ChunkCursor cursor(strlBody);
  while (auto chunk = cursor.Next()) {
    if (chunk->id == FourCc("strh") && !header) {
      header = ReadStreamHeader(chunk->data);
      // Leaving here keeps the strf of a sound stream from being read as a bitmap header, which
      // would refuse the whole clip. It is also why a strf counts only after its strh.
      if (!header->isVideo) return std::nullopt;
    } else if (chunk->id == FourCc("strf") && header && !format) {
      format = ReadVideoFormat(chunk->data);
    }
  }
  // A list without a strh ends here as well, since its kind is unknown.
  if (!header || !format) throw ClipError();
  return VideoStream{*header, *format};
}

ClipHeader ReadHeaderList(Bytes hdrlBody) {
  std::optional<std::uint32_t> mainRate;
  std::optional<VideoStream> video;
  ClipHeader header;
  std::size_t streamCount = 0;
  ChunkCursor cursor(hdrlBody);
  while (auto chunk = cursor.Next()) {
    if (chunk->id == FourCc("avih") && !mainRate) {
      if (chunk->data.size() < AvihMinSize) throw ClipError();
      mainRate = ReadU32(chunk->data, 0);
    } else if (IsList(*chunk, FourCc("strl")) && !video) {
      // The check keeps the index at 99 or below, the most that two digits can name.
      if (streamCount == MaxStreams) throw ClipError();
      video = ReadStreamList(ListBody(*chunk));
      // Streams of other kinds are counted too, because chunk ids carry the position among all
      // streams: with sound first and video second the index is 1 and the frames are "01dc" or
      // "01db".
      if (video) header.streamIndex = streamCount;
      ++streamCount;
    }
  }
  if (!mainRate || !video) throw ClipError();
  // The main header's frame time wins; the stream's own rate steps in when that is 0. With
  // neither, the clip has no usable speed and is refused.
  header.microsecondsPerFrame = *mainRate != 0 ? *mainRate : video->header.microsecondsPerFrame;
  if (header.microsecondsPerFrame == 0) throw ClipError();
  header.format = video->format;
  return header;
}

std::size_t DibStride(const VideoFormat& format) {
  // Rows are padded to whole 32-bit units. Five pixels of 24 bits are 120 bits; (120 + 31) / 32 is
  // 4 units, so 16 bytes, one of them padding.
  return (static_cast<std::size_t>(format.width) * format.bitCount + 31) / 32 * 4;
}

std::uint32_t DibPixel(const VideoFormat& format, Bytes row, int x) {
  switch (format.bitCount) {
    case 8: return format.palette[row[x]];
    case 16: {
      const std::uint16_t v = ReadU16(row, 2 * static_cast<std::size_t>(x));  // x RRRRR GGGGG BBBBB
      // The top three bits are repeated below the five, so the range is filled from end to end: 0
      // stays 0, 16 becomes 132 and 31 becomes 255.
      const auto widen = [](std::uint32_t five) { return five << 3 | five >> 2; };
      return Argb(widen(v >> 10 & 31), widen(v >> 5 & 31), widen(v & 31));
    }
    default: {
      // The step is 3 or 4 bytes. The fourth byte of a 32-bit pixel is not used as alpha; Argb
      // makes the pixel opaque.
      const std::size_t at = static_cast<std::size_t>(x) * (format.bitCount / 8);  // blue, green, red[, unused]
      return Argb(row[at + 2], row[at + 1], row[at]);
    }
  }
}

std::optional<ClipFrame> DecodeDib(const VideoFormat& format, Bytes data) {
  const std::size_t stride = DibStride(format);
  // Counting the whole rows present ensures that each subspan below lies inside the data. Width is
  // at least 1, so the stride is never 0; surplus bytes are ignored.
  if (data.size() / stride < static_cast<std::size_t>(format.height)) return std::nullopt;
  ClipFrame frame(static_cast<std::size_t>(format.width) * format.height);
  for (int y = 0; y < format.height; ++y) {
    // Frames are stored top row first. In a bottom-up bitmap of height 3, picture row 0 is
    // therefore source row 2.
    const int sourceRow = format.topDown ? y : format.height - 1 - y;
    const Bytes row = data.subspan(static_cast<std::size_t>(sourceRow) * stride, stride);
    for (int x = 0; x < format.width; ++x)
      frame[static_cast<std::size_t>(y) * format.width + x] = DibPixel(format, row, x);
  }
  return frame;
}

// Paints RLE8 codes over the picture in `frame`: what the codes skip keeps the previous frame.
// False when the codes leave the frame.
class Rle8Painter {
 public:
  // The painter keeps references, so format and frame must outlive it, and frame must already hold
  // width times height pixels.
  Rle8Painter(const VideoFormat& format, ClipFrame& frame) : format_(format), frame_(frame) {}

  bool Paint(Bytes codes) {
    std::size_t pos = 0;
    while (codes.size() - pos >= 2) {
      const std::uint8_t count = codes[pos];
      const std::uint8_t value = codes[pos + 1];
      pos += 2;
      // A count above 0 is a run: the bytes 5 and 7 paint five pixels in palette colour 7. After a
      // count of 0 the second byte is an escape: 0 ends the row, 1 ends the picture, 2 moves the
      // position, and 3 or more announces that many literal pixels.
      if (count > 0) {
        // Room is checked for the whole run beforehand, so Put needs no check of its own; a run
        // never wraps onto the next row.
        if (!Fits(count)) return false;
        for (int i = 0; i < count; ++i) Put(value);
      } else if (value == 0) {
        // y_ may come to equal the height, which is where it stands after the last row is closed.
        // Another row end from there is refused.
        if (y_ >= format_.height) return false;
        x_ = 0;
        ++y_;
      } else if (value == 1) {
        return true;
      } else if (value == 2) {
        if (!Move(codes, pos)) return false;
      } else if (!Literal(codes, pos, value)) {
        return false;
      }
    }
    return true;  // codes ran out before the end-of-bitmap mark: what was drawn stands
  }

 private:
  // x_ never exceeds the width, so the difference is not negative. The row test comes in because
  // y_ may rest just past the last row.
  bool Fits(int count) const { return y_ < format_.height && count <= format_.width - x_; }

  void Put(std::uint8_t index) {
    // y_ counts from the bottom while the frame starts at the top: with height 4, y_ = 0 writes to
    // row 3.
    const std::size_t row = static_cast<std::size_t>(format_.height - 1 - y_);  // rows run bottom-up
    frame_[row * format_.width + x_] = format_.palette[index];
    ++x_;
  }

  bool Move(Bytes codes, std::size_t& pos) {
    if (codes.size() - pos < 2) return false;
    const int dx = codes[pos];
    const int dy = codes[pos + 1];
    pos += 2;
    // A move may land exactly on the right or upper edge. That alone draws nothing, and Fits
    // refuses any pixel painted from there.
    if (dx > format_.width - x_ || dy > format_.height - y_) return false;
    x_ += dx;
    y_ += dy;
    return true;
  }

  bool Literal(Bytes codes, std::size_t& pos, int count) {
    // Both the input and the row must have room for all the pixels before the first is painted.
    if (codes.size() - pos < static_cast<std::size_t>(count) || !Fits(count)) return false;
    for (int i = 0; i < count; ++i) Put(codes[pos + i]);
    // A run of 3 takes up 4 bytes. The minimum keeps pos within the codes when the padding byte is
    // absent at the end, which the subtraction in Paint depends on.
    pos = std::min(codes.size(), pos + count + (count & 1));  // literal runs are padded to 16 bits
    return true;
  }

  const VideoFormat& format_;
  ClipFrame& frame_;
  int x_ = 0;
  int y_ = 0;
};

std::optional<ClipFrame> DecodeRle8(const VideoFormat& format, Bytes data, const ClipFrame* previous) {
  // The painter works on a copy, so the stored previous frame stays as it was. With no frame
  // before it, the picture starts filled with palette colour 0.
  ClipFrame frame =
      previous ? *previous : ClipFrame(static_cast<std::size_t>(format.width) * format.height, format.palette[0]);
  if (!Rle8Painter(format, frame).Paint(data)) return std::nullopt;
  return frame;
}

// Collects the frames of the video stream from the movi list, stopping at the first chunk that
// is cut off or does not decode and at the memory limits.
class FrameCollector {
 public:
  // format_ is a reference into the header, which must outlive the collector.
  explicit FrameCollector(const ClipHeader& header)
      : format_(header.format),
        compressedId_(StreamChunkId(header.streamIndex, "dc")),
        uncompressedId_(StreamChunkId(header.streamIndex, "db")) {}

  // False once collecting has stopped. Record lists group chunks one level deep; deeper ones are
  // not part of the format and are passed over.
  bool Collect(Bytes listBody, bool insideRecord = false) {
    ChunkCursor cursor(listBody);
    while (auto chunk = cursor.Next()) {
      if (IsList(*chunk, FourCc("rec "))) {
        // A stop inside a record is passed up, so the outer list stops too instead of going on
        // after a gap. RLE8 frames build on the one before.
        if (!insideRecord && !Collect(ListBody(*chunk), true)) return false;
      } else if ((chunk->id == compressedId_ || chunk->id == uncompressedId_) && !Add(chunk->data)) {
        return false;
      }
    }
    return true;
  }

  // This empties the collector, so it is the last call to make.
  std::vector<ClipFrame> TakeFrames() { return std::move(frames_); }

 private:
  static std::uint32_t StreamChunkId(std::size_t stream, const char (&kind)[3]) {
    // Stream 12 with kind "dc" gives "12dc". The stream number must stay below 100, which
    // ReadHeaderList sees to.
    const char id[5] = {static_cast<char>('0' + stream / 10), static_cast<char>('0' + stream % 10), kind[0], kind[1],
                        '\0'};
    return FourCc(id);
  }

  bool HasRoom() const {
    const std::size_t pixels = static_cast<std::size_t>(format_.width) * format_.height;
    // The sum includes the frame about to be added, so the pixel limit is tested before memory is
    // spent on decoding.
    return frames_.size() < AviClip::MaxFrames && (frames_.size() + 1) * pixels <= AviClip::MaxTotalPixels;
  }

  bool Add(Bytes data) {
    if (!HasRoom()) return false;
    const ClipFrame* previous = frames_.empty() ? nullptr : &frames_.back();
    if (data.empty()) {  // an empty frame chunk repeats the frame before it
      // An empty chunk ahead of the first frame has nothing to repeat; it is passed over and
      // collecting goes on.
      if (previous) frames_.push_back(*previous);
      return true;
    }
    // previous points into frames_ and is valid until the next push_back, so decoding has to
    // finish first. Uncompressed frames are complete in themselves and do not need it.
    auto frame = format_.compression == BiRle8 ? DecodeRle8(format_, data, previous) : DecodeDib(format_, data);
    if (!frame) return false;
    frames_.push_back(std::move(*frame));
    return true;
  }

  const VideoFormat& format_;
  std::uint32_t compressedId_;
  std::uint32_t uncompressedId_;
  std::vector<ClipFrame> frames_;
};

}  // namespace

AviClip::AviClip(int width, int height, std::uint32_t microsecondsPerFrame, std::vector<ClipFrame> frames)
    : width_(width), height_(height), microsecondsPerFrame_(microsecondsPerFrame), frames_(std::move(frames)) {}

AviClip AviClip::FromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || ReadU32(bytes, 0) != FourCc("RIFF") || ReadU32(bytes, 8) != FourCc("AVI "))
    throw ClipError();
  // The size field counts from byte 8 and so includes the four bytes of "AVI ". A field of 100
  // leaves 96 bytes of chunks, starting at byte 12.
  const std::size_t riffSize =
      std::min<std::size_t>(ReadU32(bytes, 4), bytes.size() - 8);  // a truncated file reads as far as it goes
  // A smaller size would make the subtraction below wrap around.
  if (riffSize < 4) throw ClipError();
  std::optional<ClipHeader> header;
  std::vector<ClipFrame> frames;
  ChunkCursor cursor(bytes.subspan(12, riffSize - 4));
  while (auto chunk = cursor.Next()) {
    if (IsList(*chunk, FourCc("hdrl")) && !header) {
      header = ReadHeaderList(ListBody(*chunk));
    } else if (IsList(*chunk, FourCc("movi")) && header && frames.empty()) {
      FrameCollector collector(*header);
      // The result is not needed: frames gathered before a stop are kept, and a damaged clip plays
      // up to that point.
      collector.Collect(ListBody(*chunk));
      frames = collector.TakeFrames();
    }
  }
  if (!header || frames.empty()) throw ClipError();
  return AviClip(header->format.width, header->format.height, header->microsecondsPerFrame, std::move(frames));
}

AviClip AviClip::FromFile(const std::filesystem::path& path) {
  std::error_code error;
  // With the error_code overload a missing or unreadable path gives false instead of a filesystem
  // exception, so callers see a ClipError.
  if (!std::filesystem::is_regular_file(path, error)) throw ClipError();
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw ClipError();
  // A clip within the memory limits fits in far fewer bytes, so a longer file is read as if cut there.
  const std::streamoff size = std::min<std::streamoff>(file.tellg(), MaxFileBytes);
  // A failed tellg yields -1, which ends up here. The file was opened at its end to learn the
  // size, so it must be wound back before reading.
  if (size < 0 || !file.seekg(0)) throw ClipError();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) throw ClipError();
  return FromBytes(bytes);
}

}  // namespace kubaro
