// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The core speaks English and knows nothing of Qt; its texts are translated where a window shows
// them, in the "kubaro" context (CoreTexts.cpp marks each one for the translators).
namespace kubaro::ui {

// The text in the player's language; a hint such as "Score: 18" keeps its number.
QString ShownText(const std::string& text);
// The same for a core text already taken into a QString, such as an error's message.
QString ShownText(const QString& text);
// A category's title (Ones, ..., Kubaro!) in the player's language; empty for no category.
QString CategoryTitle(int category);

}  // namespace kubaro::ui
