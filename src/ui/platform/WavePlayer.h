// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

class QSoundEffect;

// Plays one wave file at a time without waiting; a new sound replaces the one playing.
// A missing or bad file, a file larger than MaxSoundBytes, or no audio device is silent. The audio
// back-end loads at the first sound.
class WavePlayer {
 public:
  // Far above any sound of the game; the loader would read a larger file whole into memory.
  static constexpr std::uintmax_t MaxSoundBytes = 16 * 1024 * 1024;

  WavePlayer();
  ~WavePlayer();
  void Play(const std::string& path);

 private:
  static bool Playable(const std::string& path);

  std::unique_ptr<QSoundEffect> effect_;
};
