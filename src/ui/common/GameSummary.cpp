// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSummary.h"

#include <QCoreApplication>
#include <QStringList>

namespace kubaro::ui {
namespace {

// "Regular Kubaro!" or "Triple Kubaro!"
QString ModeName(kubaro::GameMode mode) {
  // Any mode other than Triple is named as the regular game.
  return mode == kubaro::GameMode::Triple ? QCoreApplication::translate("QObject", "Triple Kubaro!")
                                          : QCoreApplication::translate("QObject", "Regular Kubaro!");
}

}  // namespace

QString ScoresSoFar(const kubaro::SavedGame& game) {
  // Players appear in the order Standings returns them; a single player gives no comma.
  QStringList scores;
  for (const kubaro::PlayerResult& player : kubaro::Standings(game)) {
    scores << QStringLiteral("%1 %2").arg(QString::fromStdString(player.Name)).arg(player.Score);
  }
  return scores.join(QStringLiteral(", "));
}

QString GameSummary(const kubaro::SavedGame& game) {
  // CurrentPlayer counts from 1, so player 1 is Players[0]. The game must have a valid current
  // player, as nothing here checks it.
  const QString up = QString::fromStdString(game.Players[static_cast<std::size_t>(game.CurrentPlayer - 1)].Name);
  // One arg call fills all three places in a single pass, so a "%3" in a player's name is not
  // taken for a placeholder here.
  return QCoreApplication::translate("QObject", "%1 with %2, and %3 up next")
      .arg(ModeName(game.Mode), ScoresSoFar(game), up);
}

}  // namespace kubaro::ui
