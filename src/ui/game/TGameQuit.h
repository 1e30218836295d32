// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The window that tells the players the game is over. A new one opens at every game over;
// its button hides it. When the computer played, a line under the button says so.
class TGameQuit : public QWidget {
  Q_OBJECT

 public:
  explicit TGameQuit(QWidget* parent = nullptr, bool computerPlayed = false);

 private:
  void AddComputerLine();
  void ExitClick();
};
