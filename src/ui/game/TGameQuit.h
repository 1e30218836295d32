// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

// The window that tells the players the game is over. A new one opens at every game over;
// its button hides it. When the computer played, a line under the button says so; when advice was
// shown in the game, a second button opens its review.
class TGameQuit : public QWidget {
  Q_OBJECT

 public:
  // `review`, when given, opens the review of the game from a button of its own.
  explicit TGameQuit(QWidget* parent = nullptr, bool computerPlayed = false, std::function<void()> review = {});

 private:
  void AddComputerLine();
  void AddReviewButton(std::function<void()> review);
  void ExitClick();
};
