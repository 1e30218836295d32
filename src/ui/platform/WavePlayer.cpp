// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavePlayer.h"

#include <canberra.h>

#include <filesystem>
#include <system_error>

namespace {

// Every sound of the game is played as this one: playing a new one cancels the one before.
constexpr std::uint32_t TheSound = 1;

}  // namespace

WavePlayer::WavePlayer() = default;

WavePlayer::~WavePlayer() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

void WavePlayer::Play(const std::string& path) {
  if (!Playable(path) || !Connect()) return;
  ca_context_cancel(context_, TheSound);
  // Streamed from the file, not kept in the sound server's cache: a player's own file may change.
  ca_context_play(context_, TheSound, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                  nullptr);
}

// The context names the game to the sound server (its volume control lists it by name); made once,
// tried again at the next sound if it could not be made.
bool WavePlayer::Connect() {
  if (context_ != nullptr) return true;
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Kubaro!", CA_PROP_APPLICATION_ID,
                          "com.hollowmere.Kubaro", CA_PROP_APPLICATION_ICON_NAME, "com.hollowmere.Kubaro", nullptr);
  return true;
}

// Only a regular file is handed to the library: a named pipe would block the reading for good.
// And no sound of the game is near 16 MiB, so a larger file counts as a bad sound file.
bool WavePlayer::Playable(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= MaxSoundBytes;
}
