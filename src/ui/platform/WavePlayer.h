// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Plays one wave file at a time without waiting, through libcanberra, the desktop's library for
// event sounds, to the sound server (PulseAudio or PipeWire); a new sound cuts off the one playing.
// A missing or bad file, a file larger than MaxSoundBytes, or no sound server is silent. The
// sounds are handed over on a thread of their own, started at the first sound: connecting to a
// sound server that does not answer never holds the caller.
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
  struct Sounds;  // what the caller and the sounds' thread share
  std::shared_ptr<Sounds> sounds_;
};
