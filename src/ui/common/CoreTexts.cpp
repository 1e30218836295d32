// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTexts.h"

#include <QCoreApplication>

namespace kubaro::ui {

namespace {

// Every text of the core that a window shows, for lupdate to find.
[[maybe_unused]] constexpr const char* CoreTexts[] = {
    QT_TRANSLATE_NOOP("kubaro", "Ones"),
    QT_TRANSLATE_NOOP("kubaro", "Twos"),
    QT_TRANSLATE_NOOP("kubaro", "Threes"),
    QT_TRANSLATE_NOOP("kubaro", "Fours"),
    QT_TRANSLATE_NOOP("kubaro", "Fives"),
    QT_TRANSLATE_NOOP("kubaro", "Sixes"),
    QT_TRANSLATE_NOOP("kubaro", "Triple"),
    QT_TRANSLATE_NOOP("kubaro", "Four of a Kind"),
    QT_TRANSLATE_NOOP("kubaro", "Small Straight"),
    QT_TRANSLATE_NOOP("kubaro", "Large Straight"),
    QT_TRANSLATE_NOOP("kubaro", "Full House"),
    QT_TRANSLATE_NOOP("kubaro", "Chance"),
    QT_TRANSLATE_NOOP("kubaro", "Kubaro!"),
    QT_TRANSLATE_NOOP("kubaro", "Roll the dice!"),
    QT_TRANSLATE_NOOP("kubaro", "Click here to roll"),
    QT_TRANSLATE_NOOP("kubaro", "Score: %1"),
};

constexpr const char* ScorePrefix = "Score: ";

}  // namespace

QString ShownText(const std::string& text) {
  const std::string prefix(ScorePrefix);
  if (text.rfind(prefix, 0) == 0) {
    return QCoreApplication::translate("kubaro", "Score: %1").arg(QString::fromStdString(text.substr(prefix.size())));
  }
  return QCoreApplication::translate("kubaro", text.c_str());
}

}  // namespace kubaro::ui
