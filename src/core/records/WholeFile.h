// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

#include "core/records/SettingsStore.h"

// A file the player asked for (an export), written whole or not at all: into a new file beside it,
// flushed and synced, then renamed over it. A failure at any step (a full disk, a folder that cannot
// be written) leaves what was there before, and gives the system's reason. The file follows the
// player's umask, as any file they save does.
namespace kubaro {

SaveFailure WriteWholeFile(const std::filesystem::path& target, std::string_view text);

}  // namespace kubaro
