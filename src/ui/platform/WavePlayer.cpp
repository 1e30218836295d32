// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavePlayer.h"

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace {

// Every sound of the game is played as this one: playing a new one cancels the one before.
constexpr std::uint32_t TheSound = 1;

// Only a regular file is handed to the library: a named pipe would block the reading for good.
// And no sound of the game is near 16 MiB, so a larger file counts as a bad sound file.
bool Playable(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= WavePlayer::MaxSoundBytes;
}

}  // namespace

// The newest sound asked for, and the connection, which only the sounds' thread touches. The
// thread keeps this alive: if it is stuck on a sound server that does not answer when the player
// goes, it is let go and ends with the process.
struct WavePlayer::Sounds {
  std::mutex mutex;
  std::condition_variable asked;
  std::condition_variable ended;
  std::optional<std::string> next;
  bool ending = false;
  bool started = false;
  bool finished = false;
  ca_context* context = nullptr;

  void Run() {
    for (;;) {
      std::string path;
      {
        std::unique_lock lock(mutex);
        asked.wait(lock, [this] { return ending || next.has_value(); });
        if (ending) break;
        path = std::move(*next);
        next.reset();
      }
      PlayNow(path);
    }
    if (context != nullptr) ca_context_destroy(context);
    std::lock_guard lock(mutex);
    finished = true;
    ended.notify_all();
  }

  void PlayNow(const std::string& path) {
    if (!Playable(path) || !Connect()) return;
    ca_context_cancel(context, TheSound);
    // Streamed from the file, not kept in the sound server's cache: a player's own file may change.
    ca_context_play(context, TheSound, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                    nullptr);
  }

  // The context names the game to the sound server (its volume control lists it by name); made
  // once, tried again at the next sound if it could not be made.
  bool Connect() {
    if (context != nullptr) return true;
    if (ca_context_create(&context) != CA_SUCCESS) {
      context = nullptr;
      return false;
    }
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Kubaro!", CA_PROP_APPLICATION_ID,
                            "com.hollowmere.Kubaro", CA_PROP_APPLICATION_ICON_NAME, "com.hollowmere.Kubaro", nullptr);
    return true;
  }
};

WavePlayer::WavePlayer() : sounds_(std::make_shared<Sounds>()) {}

// Waits a moment for the sounds' thread to close the connection, so that it is not cut at the
// process's end; one stuck on a sound server that does not answer is let go.
WavePlayer::~WavePlayer() {
  std::unique_lock lock(sounds_->mutex);
  sounds_->ending = true;
  sounds_->asked.notify_one();
  if (sounds_->started) {
    sounds_->ended.wait_for(lock, std::chrono::seconds(1), [this] { return sounds_->finished; });
  }
}

void WavePlayer::Play(const std::string& path) {
  std::lock_guard lock(sounds_->mutex);
  sounds_->next = path;
  if (!sounds_->started) {
    std::thread([sounds = sounds_] { sounds->Run(); }).detach();
    sounds_->started = true;
  }
  sounds_->asked.notify_one();
}
