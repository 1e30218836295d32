// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClipWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace kubaro {

namespace {

using ByteVector = std::vector<std::uint8_t>;

// Turns pictures into a complete AVI file in memory. The constructor fixes size, rate and pixel
// format; AddFrame then encodes each picture at once, as padded bitmap rows or as RLE8 codes, and
// keeps just the encoded bytes. Bytes builds the file afresh from them: headers, frame chunks and
// index inside one RIFF chunk, so more frames may be added after a call. A chunk's size is unknown
// while it is open, so BeginChunk writes a zero that EndChunk patches; nested chunks must be
// closed innermost first.
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t AvifHasIndex = 0x10;
// Equals AvifHasIndex but belongs to another field: this flag goes into each index entry, the
// other into the main header.
constexpr std::uint32_t AviifKeyFrame = 0x10;
constexpr int MaxSide = 0x7FFF;  // the stream header keeps the frame rectangle in 16 bits
// Run lengths are stored in one byte, so longer stretches are split.
constexpr std::size_t MaxRun = 255;

// Low byte first, as RIFF requires; bits above the sixteenth are dropped.
void PutU16(ByteVector& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(ByteVector& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// The array type admits four characters plus the terminator, which is not written.
void PutFourCc(ByteVector& out, const char (&text)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

void PatchU32(ByteVector& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Opens a chunk and returns where its size goes; EndChunk fills it in.
std::size_t BeginChunk(ByteVector& out, const char (&id)[5]) {
  PutFourCc(out, id);
  const std::size_t sizeAt = out.size();
  PutU32(out, 0);
  return sizeAt;
}

std::size_t BeginList(ByteVector& out, const char (&id)[5], const char (&listType)[5]) {
  const std::size_t sizeAt = BeginChunk(out, id);
  PutFourCc(out, listType);
  return sizeAt;
}

// The size counts the bytes after the size field. With the id at offset 0 and 3 data bytes, sizeAt
// is 4 and the end is 11, giving 11 - 4 - 4 = 3. The pad byte comes after the patch, so it stays
// out of this chunk's size but counts in the enclosing one's.
void EndChunk(ByteVector& out, std::size_t sizeAt) {
  PatchU32(out, sizeAt, static_cast<std::uint32_t>(out.size() - sizeAt - 4));
  if (out.size() % 2 != 0) out.push_back(0);
}

// Stream 00, compressed or uncompressed bitmap.
const char (&FrameChunkName(ClipPixelFormat format))[5] { return format == ClipPixelFormat::Rle8 ? "00dc" : "00db"; }

// Palette keys and looked-up pixels both pass through here, so alpha never decides a match.
std::uint32_t Opaque(std::uint32_t argb) { return argb | 0xFF000000u; }

// One row of palette indexes as RLE8 codes: encoded runs for repeats, absolute runs for the rest.
class RowEncoder {
 public:
  // Keeps a view of the row and a reference to the output, so both must outlive the encoder.
  RowEncoder(std::span<const std::uint8_t> row, ByteVector& out) : row_(row), out_(out) {}

  // The row 5 5 5 7 8 9 becomes 03 05 for the repeat, then 00 03 07 08 09 00: an absolute run of
  // three with its pad byte.
  void Encode() {
    std::size_t i = 0;
    while (i < row_.size()) {
      const std::size_t run = RunAt(i);
      if (run >= 2) {
        PutRun(run, row_[i]);
        i += run;
      } else {
        // Here the run at i is 1, so PutLiteral takes at least one pixel and the loop advances.
        i = PutLiteral(i);
      }
    }
  }

 private:
  std::size_t RunAt(std::size_t start) const {
    std::size_t end = start + 1;
    while (end < row_.size() && end - start < MaxRun && row_[end] == row_[start]) ++end;
    return end - start;
  }

  void PutRun(std::size_t count, std::uint8_t value) {
    out_.push_back(static_cast<std::uint8_t>(count));
    out_.push_back(value);
  }

  // Takes single pixels up to the next run of three; an absolute run needs at least three.
  std::size_t PutLiteral(std::size_t start) {
    // A pair inside the stretch does not end it: breaking off for two equal pixels would save
    // nothing.
    std::size_t end = start;
    while (end < row_.size() && end - start < MaxRun && RunAt(end) < 3) ++end;
    const std::size_t count = end - start;
    // After a zero byte, 1 means end of bitmap and 2 a position jump, so one or two pixels must go
    // out as encoded runs of length 1.
    if (count < 3) {
      for (std::size_t i = start; i < end; ++i) PutRun(1, row_[i]);
      return end;
    }
    PutRun(0, static_cast<std::uint8_t>(count));
    out_.insert(out_.end(), row_.begin() + start, row_.begin() + end);
    // Absolute runs are padded to an even number of bytes; the count leaves the pad out.
    if (count % 2 != 0) out_.push_back(0);
    return end;
  }

  std::span<const std::uint8_t> row_;
  ByteVector& out_;
};

}  // namespace

AviClipWriter::AviClipWriter(int width, int height, std::uint32_t microsecondsPerFrame, ClipPixelFormat format,
                             std::vector<std::uint32_t> palette, bool topDown)
    : width_(width),
      height_(height),
      microsecondsPerFrame_(microsecondsPerFrame),
      format_(format),
      palette_(std::move(palette)),
      topDown_(topDown) {
  // A zero frame time must be refused here because PutHeaderList divides by it.
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || microsecondsPerFrame == 0) {
    throw std::invalid_argument("clip size or rate out of range");
  }
  const bool indexed = format == ClipPixelFormat::Palette8 || format == ClipPixelFormat::Rle8;
  if (indexed && (palette_.empty() || palette_.size() > 256))
    throw std::invalid_argument("palette needs 1 to 256 colours");
  if (topDown && format == ClipPixelFormat::Rle8) throw std::invalid_argument("RLE8 frames are bottom-up");
  // emplace keeps the first entry, so a colour listed twice maps to its lower index.
  for (std::size_t i = 0; i < palette_.size(); ++i)
    paletteIndex_.emplace(Opaque(palette_[i]), static_cast<std::uint8_t>(i));
}

void AviClipWriter::AddFrame(std::span<const std::uint32_t> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * height_)
    throw std::invalid_argument("frame size differs from the clip's");
  // Encoding finishes before anything is stored, so a colour missing from the palette throws and
  // leaves the earlier frames as they were.
  frames_.push_back(format_ == ClipPixelFormat::Rle8 ? EncodeRle8(pixels) : EncodeDib(pixels));
}

// Keeps the order of the pixels, top row first; the encoders reverse the rows.
std::vector<std::uint8_t> AviClipWriter::Indexes(std::span<const std::uint32_t> pixels) const {
  ByteVector indexes;
  indexes.reserve(pixels.size());
  for (const std::uint32_t pixel : pixels) {
    const auto found = paletteIndex_.find(Opaque(pixel));
    if (found == paletteIndex_.end()) throw std::invalid_argument("colour not in the palette");
    indexes.push_back(found->second);
  }
  return indexes;
}

std::vector<std::uint8_t> AviClipWriter::EncodeDib(std::span<const std::uint32_t> pixels) const {
  const ByteVector indexes = format_ == ClipPixelFormat::Palette8 ? Indexes(pixels) : ByteVector{};
  // Rows are rounded up to a multiple of four bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 =
  // 12 bytes for 9 bytes of colour. PutBitmapHeader uses the same formula, and the two must agree.
  const std::size_t stride = (static_cast<std::size_t>(width_) * BitCount() + 31) / 32 * 4;
  ByteVector out;
  out.reserve(stride * height_);
  for (int row = 0; row < height_; ++row) {
    // Bitmaps normally start with the bottom row: with height 4, row 0 reads y = 3.
    const std::size_t y = static_cast<std::size_t>(topDown_ ? row : height_ - 1 - row);
    const std::size_t rowStart = out.size();
    for (std::size_t x = 0; x < static_cast<std::size_t>(width_); ++x) {
      const std::size_t i = y * width_ + x;
      const std::uint32_t p = pixels[i];
      const std::uint32_t red = p >> 16 & 0xFF;
      const std::uint32_t green = p >> 8 & 0xFF;
      const std::uint32_t blue = p & 0xFF;
      switch (format_) {
        case ClipPixelFormat::Palette8: out.push_back(indexes[i]); break;
        // Keeps the top five bits of each channel: 0xFF8040 gives 31, 16 and 8, packed as 0x7E08.
        case ClipPixelFormat::Rgb555: PutU16(out, (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3); break;
        default:
          // Bitmaps store blue first; 32-bit pixels add a zero byte.
          out.insert(out.end(), {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(red)});
          if (format_ == ClipPixelFormat::Rgb32) out.push_back(0);
          break;
      }
    }
    out.resize(rowStart + stride, 0);
  }
  return out;
}

std::vector<std::uint8_t> AviClipWriter::EncodeRle8(std::span<const std::uint32_t> pixels) const {
  const ByteVector indexes = Indexes(pixels);
  ByteVector out;
  for (int row = 0; row < height_; ++row) {
    const std::size_t y = static_cast<std::size_t>(height_ - 1 - row);
    // Each row gets its own encoder, so no run crosses a row's end.
    RowEncoder(std::span(indexes).subspan(y * width_, width_), out).Encode();
    out.insert(out.end(), {0, static_cast<std::uint8_t>(row + 1 < height_ ? 0 : 1)});  // end of line / of bitmap
  }
  return out;
}

int AviClipWriter::BitCount() const {
  switch (format_) {
    case ClipPixelFormat::Rgb555: return 16;
    case ClipPixelFormat::Rgb24: return 24;
    case ClipPixelFormat::Rgb32: return 32;
    default: return 8;
  }
}

// Gives 0 for a clip without frames. The headers use the result as the suggested buffer size, so
// it must cover the biggest chunk's data.
std::size_t AviClipWriter::LargestFrame() const {
  std::size_t largest = 0;
  for (const auto& frame : frames_) largest = std::max(largest, frame.size());
  return largest;
}

std::vector<std::uint8_t> AviClipWriter::Bytes() const {
  ByteVector out;
  const std::size_t riff = BeginList(out, "RIFF", "AVI ");
  PutHeaderList(out);
  PutMovieList(out);
  PutIndex(out);
  EndChunk(out, riff);
  return out;
}

void AviClipWriter::PutHeaderList(ByteVector& out) const {
  const auto frameCount = static_cast<std::uint32_t>(frames_.size());
  const auto largest = static_cast<std::uint32_t>(LargestFrame());
  const std::size_t hdrl = BeginList(out, "LIST", "hdrl");
  const std::size_t avih = BeginChunk(out, "avih");
  PutU32(out, microsecondsPerFrame_);
  // Peak bytes per second: 3,000 bytes every 40,000 microseconds make 75,000. The product needs 64
  // bits, as it passes 32 bits from 4,295 bytes on, and the quotient is capped to fit the field.
  PutU32(out, static_cast<std::uint32_t>(
                  std::min<std::uint64_t>(UINT32_MAX, std::uint64_t{largest} * 1'000'000 / microsecondsPerFrame_)));
  PutU32(out, 0);  // padding granularity
  PutU32(out, AvifHasIndex);
  PutU32(out, frameCount);
  PutU32(out, 0);  // initial frames
  PutU32(out, 1);  // streams
  PutU32(out, largest);
  PutU32(out, static_cast<std::uint32_t>(width_));
  PutU32(out, static_cast<std::uint32_t>(height_));
  // Reserved fields.
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  EndChunk(out, avih);

  const std::size_t strl = BeginList(out, "LIST", "strl");
  const std::size_t strh = BeginChunk(out, "strh");
  PutFourCc(out, "vids");
  PutFourCc(out, format_ == ClipPixelFormat::Rle8 ? "mrle" : "DIB ");
  PutU32(out, 0);                      // flags
  PutU32(out, 0);                      // priority, language
  PutU32(out, 0);                      // initial frames
  // 40,000 over 1,000,000 is 0.04 seconds, or 25 frames per second.
  PutU32(out, microsecondsPerFrame_);  // scale / rate = seconds per frame
  PutU32(out, 1'000'000);
  PutU32(out, 0);  // start
  PutU32(out, frameCount);
  PutU32(out, largest);
  PutU32(out, UINT32_MAX);  // quality: the default
  PutU32(out, 0);           // sample size: varies
  // The frame rectangle as left, top, right and bottom.
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, static_cast<std::uint32_t>(width_));
  PutU16(out, static_cast<std::uint32_t>(height_));
  EndChunk(out, strh);
  const std::size_t strf = BeginChunk(out, "strf");
  PutBitmapHeader(out);
  EndChunk(out, strf);
  EndChunk(out, strl);
  EndChunk(out, hdrl);
}

void AviClipWriter::PutBitmapHeader(ByteVector& out) const {
  const bool rle = format_ == ClipPixelFormat::Rle8;
  const std::size_t stride = (static_cast<std::size_t>(width_) * BitCount() + 31) / 32 * 4;
  // The size of this header alone, without the palette that follows it.
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(width_));
  // A negative height tells readers that the top row comes first, so it must follow the same flag
  // as the row order in EncodeDib.
  PutU32(out, static_cast<std::uint32_t>(topDown_ ? -height_ : height_));
  PutU16(out, 1);  // planes
  PutU16(out, static_cast<std::uint32_t>(BitCount()));
  PutU32(out, rle ? BiRle8 : BiRgb);
  // RLE8 frames differ in length, so no single image size is given.
  PutU32(out, rle ? 0 : static_cast<std::uint32_t>(stride * height_));
  PutU32(out, 0);  // pixels per metre, x and y
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(palette_.size()));
  PutU32(out, 0);  // all colours important
  if (BitCount() != 8) return;
  for (const std::uint32_t colour : palette_) {
    // Palette entries are blue, green, red and a zero byte, the reverse of the order in
    // 0xAARRGGBB.
    out.insert(out.end(), {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                           static_cast<std::uint8_t>(colour >> 16), 0});
  }
}

void AviClipWriter::PutMovieList(ByteVector& out) const {
  const std::size_t movi = BeginList(out, "LIST", "movi");
  for (const auto& frame : frames_) {
    const std::size_t chunk = BeginChunk(out, FrameChunkName(format_));
    out.insert(out.end(), frame.begin(), frame.end());
    EndChunk(out, chunk);
  }
  EndChunk(out, movi);
}

// Offsets count from the list type "movi", as players expect.
void AviClipWriter::PutIndex(ByteVector& out) const {
  const std::size_t idx1 = BeginChunk(out, "idx1");
  // The first frame chunk follows the four bytes of the list type. A 5-byte frame there takes 8
  // bytes of chunk header, its data and one pad byte, so the next offset is 4 + 8 + 5 + 1 = 18.
  // This must match the padding done by EndChunk.
  std::uint32_t offset = 4;
  for (const auto& frame : frames_) {
    PutFourCc(out, FrameChunkName(format_));
    // Each frame is encoded whole, without reference to the one before, so playback can start at
    // any of them.
    PutU32(out, AviifKeyFrame);
    PutU32(out, offset);
    PutU32(out, static_cast<std::uint32_t>(frame.size()));
    offset += static_cast<std::uint32_t>(8 + frame.size() + frame.size() % 2);
  }
  EndChunk(out, idx1);
}

void AviClipWriter::Save(const std::filesystem::path& path) const {
  // Built before the file is opened, so a failure here leaves an existing file untouched.
  const ByteVector bytes = Bytes();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors still hidden in the buffer; a failed open also ends up here,
  // because the stream stays in its failed state.
  if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace kubaro
