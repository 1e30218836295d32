// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The program's message boxes: caption "Kubaro!", one OK button, a fixed-size dialog whose only
// title-bar button closes it (as OK does), wide enough to show its whole caption.
namespace kubaro::ui {

// The text of the error box: the error's message with a full stop added, unless it already ends
// with one or with a character that sorts before it.
QString ErrorBoxText(const QString& message);
// An error that reached the top of an event handler; the program goes on after it.
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);
// A plain one-line message; objectName names the box for those who look for it.
void ShowMessage(const QString& message, QWidget* parent = nullptr, const QString& objectName = QString());
// A question with two answers, in the same box; true for `yes`. Closing the box (or Esc) gives
// the answer that loses nothing, named by closingSaysYes.
bool AskQuestion(const QString& question, const QString& yes, const QString& no, bool closingSaysYes,
                 QWidget* parent = nullptr, const QString& objectName = QString());

}  // namespace kubaro::ui
