// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/media/AviClip.h"

// Any bytes either read as a clip whose frames all have width x height pixels, or fail with ClipError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kubaro::AviClip clip = kubaro::AviClip::FromBytes(std::span(data, size));
    const auto pixels = static_cast<std::size_t>(clip.Width()) * static_cast<std::size_t>(clip.Height());
    if (clip.FrameCount() == 0 || clip.MicrosecondsPerFrame() == 0) __builtin_trap();
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
      if (clip.Frame(i).size() != pixels) __builtin_trap();
    }
  } catch (const kubaro::ClipError&) {
  }
  return 0;
}
