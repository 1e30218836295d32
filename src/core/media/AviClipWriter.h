// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <unordered_map>
#include <vector>

// Writes an AVI clip of the kinds AviClip reads: one video stream, every frame a key frame,
// with an idx1 index. The build uses it to make the About box's clip; tests to make samples.
namespace kubaro {

enum class ClipPixelFormat { Palette8, Rle8, Rgb555, Rgb24, Rgb32 };

class AviClipWriter {
 public:
  // palette: the colours of Palette8 and Rle8 frames (1 to 256), unused by the others.
  // topDown stores the rows of uncompressed frames top first. Throws std::invalid_argument.
  AviClipWriter(int width, int height, std::uint32_t microsecondsPerFrame, ClipPixelFormat format,
                std::vector<std::uint32_t> palette = {}, bool topDown = false);

  // pixels: width x height, rows top to bottom, 0xAARRGGBB (alpha is not stored). The palette
  // formats need every colour in the palette. Throws std::invalid_argument.
  void AddFrame(std::span<const std::uint32_t> pixels);

  std::vector<std::uint8_t> Bytes() const;
  void Save(const std::filesystem::path& path) const;  // throws std::runtime_error

 private:
  std::vector<std::uint8_t> Indexes(std::span<const std::uint32_t> pixels) const;
  std::vector<std::uint8_t> EncodeDib(std::span<const std::uint32_t> pixels) const;
  std::vector<std::uint8_t> EncodeRle8(std::span<const std::uint32_t> pixels) const;
  int BitCount() const;
  std::size_t LargestFrame() const;
  void PutHeaderList(std::vector<std::uint8_t>& out) const;
  void PutBitmapHeader(std::vector<std::uint8_t>& out) const;
  void PutMovieList(std::vector<std::uint8_t>& out) const;
  void PutIndex(std::vector<std::uint8_t>& out) const;

  int width_;
  int height_;
  std::uint32_t microsecondsPerFrame_;
  ClipPixelFormat format_;
  std::vector<std::uint32_t> palette_;
  std::unordered_map<std::uint32_t, std::uint8_t> paletteIndex_;
  bool topDown_;
  std::vector<std::vector<std::uint8_t>> frames_;
};

}  // namespace kubaro
