// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QRectF>
#include <QSize>

class QPainter;

// The game's own artwork, drawn as vectors so that it stays sharp at any screen scale.
namespace kubaro::art {

enum class Picture {
  NewGame,       // top bar: start a new game
  HighScores,    // top bar: the top-ten tables
  Replay,        // top bar: play again with the same players
  ExitGame,      // top bar: quit
  Title,         // "Kubaro!"
  TripleTitle,   // shown above the grid in a Triple game
  RollLamp,      // one roll left
  PlayerMarker,  // whose turn it is
  KeepMark,      // a kept die
  NoChecks,      // release every kept die
  Undo,          // take back the last scoring
  RollDice       // the picture on the Roll button
};

// Draws the picture into the rectangle; a disabled picture is drawn greyed.
void Paint(QPainter& painter, Picture picture, const QRectF& area, bool enabled = true);
// Draws one die showing face 1..6.
void PaintDie(QPainter& painter, const QRectF& area, int face);
// An icon holding the picture at the usual screen scales.
QIcon Icon(Picture picture, QSize size);

}  // namespace kubaro::art
