// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>
#include <string>

class QSoundEffect;

// Plays one wave file at a time without waiting; a new sound replaces the one playing.
// A missing or bad file, or no audio device, is silent. The audio back-end loads at the first sound.
class WavePlayer {
 public:
  WavePlayer();
  ~WavePlayer();
  void Play(const std::string& path);

 private:
  std::unique_ptr<QSoundEffect> effect_;
};
