// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGameQuit.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/art/KubaroFonts.h"
#include "ui/common/WindowHints.h"

// Builds a small fixed-size dialog from a title, a line of text and a button that hides it, then
// grows it downwards for the extras asked for. The computer line goes in before the review button,
// because AddComputerLine sets the height outright to 152 while AddReviewButton stacks on whatever
// height it finds. In the other order the review button would be cut off or covered.
TGameQuit::TGameQuit(QWidget* parent, bool computerPlayed, std::function<void()> review)
    : QWidget(parent, kubaro::ui::FixedDialogHints()) {
  setObjectName(QStringLiteral("GameQuit"));
  setWindowTitle(tr("Game Over, Loser!"));
  setFont(kubaro::fonts::Plain(11));
  setFixedSize(263, 116);
  move(115, 152);

  auto* title = new QLabel(tr("Game Over!"), this);
  title->setObjectName(QStringLiteral("Label1"));
  title->setFont(kubaro::fonts::Arial(32, true, true));
  title->setGeometry(40, 8, 215, 38);
  auto* line = new QLabel(tr("It was destined to end this way..."), this);
  line->setObjectName(QStringLiteral("Label2"));
  line->setFont(kubaro::fonts::Serif(13, false, true));
  line->setGeometry(40, 48, 215, 18);

  auto* exit = new QPushButton(tr("Click here to get on with the game!"), this);
  exit->setObjectName(QStringLiteral("Exit"));
  // Wide enough for its text in the substitute font.
  exit->setGeometry(40, 80, std::max(177, exit->fontMetrics().horizontalAdvance(exit->text()) + 16), 25);
  exit->setDefault(true);
  connect(exit, &QPushButton::clicked, this, &TGameQuit::ExitClick);
  if (computerPlayed) AddComputerLine();
  if (review) AddReviewButton(std::move(review));
}

// The button stands at the current bottom edge and the window then grows by 33: 25 for the button,
// 8 below it. Without the computer line it stands at 116 in a window of 149; with it, at 152 in a
// window of 185.
void TGameQuit::AddReviewButton(std::function<void()> review) {
  auto* button = new QPushButton(tr("See how you played"), this);
  button->setObjectName(QStringLiteral("Review"));
  button->setGeometry(40, height(), std::max(177, button->fontMetrics().horizontalAdvance(button->text()) + 16), 25);
  connect(button, &QPushButton::clicked, this, [this, review = std::move(review)] {
    hide();
    review();
  });
  setFixedSize(width(), height() + 33);
}

// The computer's totals do not enter the Top Ten; the window grows by one line to say so.
void TGameQuit::AddComputerLine() {
  auto* line = new QLabel(tr("The computer played too: only people make the Top Ten."), this);
  line->setObjectName(QStringLiteral("ComputerPlayed"));
  line->setFont(kubaro::fonts::Serif(13, false, true));
  line->setWordWrap(true);
  line->setGeometry(40, 112, 215, 36);
  setFixedSize(width(), 152);
}

void TGameQuit::ExitClick() { hide(); }
