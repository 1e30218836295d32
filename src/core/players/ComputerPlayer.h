// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/game/GameState.h"
#include "core/game/PlayerKind.h"
#include "core/game/TableSituation.h"
#include "core/strategy/RegularTable.h"

// The computer at the table: given what the player up may do now, it decides the next move.
// Each strength is one ComputerPlayer; TableDriver turns its move into the table's clicks.
//   Easy:   a beginner in both modes (EasyMind), its whims from its own seeded engine.
//   Good:   a keen player's plan of each Regular turn (GoodMind); the greedy policy in Triple mode.
//   Expert: the Regular table's best choice, which maximises the expected score (not the chance
//           of beating the others); the best-known policy in Triple mode.
//
//   auto expert = MakeComputerPlayer(ComputerStrength::Expert, seed, &holder.Wait());
//   const ComputerMove move = expert->Decide(table.Situation(), table.State());
namespace kubaro {

enum class ComputerStrength { Easy, Good, Expert };
inline constexpr std::array<std::string_view, 3> ComputerStrengthNames = {"Easy", "Good", "Expert"};

// The strength of a computer's seat; std::invalid_argument for a person's.
ComputerStrength StrengthOf(PlayerKind kind);

// Roll with the dice of Keep held (die 1 first), or score Category (FiveOfAKind: the claim or the
// Triple button).
struct ComputerMove {
  enum class Kind { Roll, Score };
  Kind What = Kind::Roll;
  std::array<bool, DiceTotal> Keep{};
  int Category = -1;
  bool operator==(const ComputerMove&) const = default;
};

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // The move for the player up; `state` is the table's own, read where a Triple policy wants the
  // whole sheet. Throws std::invalid_argument when no game is in progress.
  virtual ComputerMove Decide(const TableSituation& now, const GameState& state) = 0;
};

// `seed` feeds the player's own whims (Easy only), never the dice. `regular` is the table of best
// Regular play: Expert needs it for Regular games (std::logic_error without it), the others ignore it.
std::unique_ptr<ComputerPlayer> MakeComputerPlayer(ComputerStrength strength, std::uint32_t seed,
                                                   const strategy::RegularTable* regular);

}  // namespace kubaro
