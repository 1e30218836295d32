// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavePlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include <filesystem>
#include <system_error>

WavePlayer::WavePlayer() = default;
WavePlayer::~WavePlayer() = default;

void WavePlayer::Play(const std::string& path) {
  if (!Playable(path)) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  effect_->play();
}

// Only a file is handed to the sound loader: a named pipe would block its one loading thread,
// silencing every later sound and keeping the program from ending. And the loader reads the whole
// file into memory, so a file larger than any sound of the game counts as a bad sound file.
bool WavePlayer::Playable(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= MaxSoundBytes;
}
