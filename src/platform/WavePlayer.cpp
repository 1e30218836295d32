// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavePlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include <filesystem>
#include <system_error>

WavePlayer::WavePlayer() = default;
WavePlayer::~WavePlayer() = default;

void WavePlayer::Play(const std::string& path) {
  // Only a file is handed to the sound loader: a named pipe would block its one loading thread,
  // silencing every later sound and keeping the program from ending.
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  effect_->play();
}
