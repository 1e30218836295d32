// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

struct ca_context;

// Plays one wave file at a time without waiting, through libcanberra, the desktop's library for
// event sounds, to the sound server (PulseAudio or PipeWire) or ALSA; a new sound cuts off the one
// playing. A missing or bad file, a file larger than MaxSoundBytes, or no sound server or device
// is silent. The connection is made at the first sound.
class WavePlayer {
 public:
  // Far above any sound of the game: a larger file counts as a bad sound file and is never read.
  static constexpr std::uintmax_t MaxSoundBytes = 16 * 1024 * 1024;

  WavePlayer();
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  void Play(const std::string& path);

 private:
  static bool Playable(const std::string& path);
  bool Connect();

  ca_context* context_ = nullptr;
};
