// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A dashed ring in the highlight colour round a die the advice says to keep. It lies over the die
// and lets every click through, and it looks nothing like the keep mark beside the die.
class AdviceRing : public QWidget {
 public:
  explicit AdviceRing(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
