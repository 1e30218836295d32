// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/game/SavedGame.h"

// How an unfinished game is told to the player: where the start-up offer and the Unfinished games
// window name one.
namespace kubaro::ui {

// "Ann 42, Bob 17"
QString ScoresSoFar(const kubaro::SavedGame& game);
// "Regular Kubaro! with Ann 42, Bob 17, and Ann up next"
QString GameSummary(const kubaro::SavedGame& game);

}  // namespace kubaro::ui
