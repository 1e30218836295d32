// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

// The reader of the About box's animation clip: an AVI file with one video stream whose frames
// are uncompressed device-independent bitmaps (8 bits with a palette, 16 bits RGB555, 24 or
// 32 bits) or RLE8. Every size and offset in the file is checked against the bytes it has.
namespace kubaro {

// Anything that cannot be read as such a clip.
class ClipError : public std::runtime_error {
 public:
  ClipError();
};

// One picture of the clip: width x height pixels, rows top to bottom, each 0xAARRGGBB.
using ClipFrame = std::vector<std::uint32_t>;

class AviClip {
 public:
  // Limits that keep a hostile file from asking for unbounded memory.
  static constexpr int MaxSide = 1024;
  static constexpr std::size_t MaxFrames = 4096;
  static constexpr std::size_t MaxTotalPixels = std::size_t{1} << 24;

  // Throws ClipError. A clip cut short (a frame chunk past the end, a frame that does not
  // decode, the memory limits) keeps the frames read before it; a clip without any frame fails.
  static AviClip FromBytes(std::span<const std::uint8_t> bytes);
  static AviClip FromFile(const std::filesystem::path& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t MicrosecondsPerFrame() const { return microsecondsPerFrame_; }
  double FrameRate() const { return 1'000'000.0 / microsecondsPerFrame_; }
  std::size_t FrameCount() const { return frames_.size(); }
  const ClipFrame& Frame(std::size_t index) const { return frames_.at(index); }

 private:
  AviClip(int width, int height, std::uint32_t microsecondsPerFrame, std::vector<ClipFrame> frames);

  int width_;
  int height_;
  std::uint32_t microsecondsPerFrame_;
  std::vector<ClipFrame> frames_;
};

}  // namespace kubaro
