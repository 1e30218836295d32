// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTexts.h"

#include <QCoreApplication>

#include "core/game/Categories.h"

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
    QT_TRANSLATE_NOOP("kubaro", "Start a New Game First"),
    QT_TRANSLATE_NOOP("kubaro", "Score: %1"),
    QT_TRANSLATE_NOOP("kubaro", "Points left till Bonus: %1"),
    QT_TRANSLATE_NOOP("kubaro", "Bonus reached!"),
    QT_TRANSLATE_NOOP("kubaro", "A top-ten place that could not be read is shown empty: %1"),
    QT_TRANSLATE_NOOP("kubaro", "A top-ten place that could not be read was left out: %1"),
    QT_TRANSLATE_NOOP("kubaro", "This game and its top-ten entries could not be saved: %1"),
    QT_TRANSLATE_NOOP("kubaro", "This password was set by a newer version of Kubaro, so this version cannot check it."),
    QT_TRANSLATE_NOOP("kubaro", "The password could not be protected"),
    QT_TRANSLATE_NOOP("kubaro", "No random source is available to protect the password"),
    QT_TRANSLATE_NOOP("kubaro", "it cannot be read"),
    QT_TRANSLATE_NOOP("kubaro", "Cannot open AVI"),
    QT_TRANSLATE_NOOP("kubaro", "Couldn't launch default browser"),
    QT_TRANSLATE_NOOP("kubaro", "database disk image is malformed"),
    QT_TRANSLATE_NOOP("kubaro", "attempt to write a readonly database"),
    QT_TRANSLATE_NOOP("kubaro", "database is locked"),
    QT_TRANSLATE_NOOP("kubaro",
                      "Your settings belong to a newer version of Kubaro; this version shows them but saves nothing."),
    QT_TRANSLATE_NOOP("kubaro", "Top ten successfully updated to version 1.1 data!"),
    QT_TRANSLATE_NOOP("kubaro", "File access denied"),
    QT_TRANSLATE_NOOP("kubaro", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("kubaro", "The old top ten could not be saved; elite.dat was kept for the next start."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat could not be deleted, so its top ten was not imported."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat is too large to be an old top ten; it was kept as it is."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat held no scores; it was removed."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat held no scores, but it could not be removed."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat does not hold an old top ten; it was kept as it is."),
    QT_TRANSLATE_NOOP("kubaro", "elite.dat was imported before; it was removed."),
    QT_TRANSLATE_NOOP("kubaro", "the game is no longer there"),
};

// A text that starts so keeps the rest (the figures) and translates the start.
struct NumberedText {
  // Compared with the start of the English text, trailing space included, so that what is left
  // over is just the figure or the reason.
  const char* Prefix;
  // The key looked up in the translation. It must equal the entry marked above letter for letter,
  // %1 included, or the text stays English.
  const char* Translatable;
};
// Each Prefix is its Translatable without the %1. A new core text with a changing end needs a row
// here besides its entry above; without the row the whole text, figure and all, would be looked up
// and not found.
constexpr NumberedText NumberedTexts[] = {
    {"Score: ", "Score: %1"},
    {"Points left till Bonus: ", "Points left till Bonus: %1"},
    {"A top-ten place that could not be read is shown empty: ",
     "A top-ten place that could not be read is shown empty: %1"},
    {"A top-ten place that could not be read was left out: ",
     "A top-ten place that could not be read was left out: %1"},
    {"This game and its top-ten entries could not be saved: ",
     "This game and its top-ten entries could not be saved: %1"},
};

}  // namespace

// Tries the prefixes first and the whole text last. "Score: 18" starts with "Score: ", so "Score:
// %1" is translated and "18" takes the place of %1, wherever the translation puts it. A text the
// translation does not know comes back unchanged, so an unexpected message is still shown, in
// English.
QString ShownText(const std::string& text) {
  for (const NumberedText& numbered : NumberedTexts) {
    const std::string prefix(numbered.Prefix);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    if (text.rfind(prefix, 0) == 0) {
      // The rest goes in after the translation and is not looked up itself, so a reason behind
      // "could not be saved: " appears as the core wrote it.
      return QCoreApplication::translate("kubaro", numbered.Translatable)
          .arg(QString::fromStdString(text.substr(prefix.size())));
    }
  }
  return QCoreApplication::translate("kubaro", text.c_str());
}

// The detour through UTF-8 loses nothing, as the other overload reads its text as UTF-8 too.
QString ShownText(const QString& text) { return ShownText(text.toStdString()); }

QString CategoryTitle(int category) {
  // Titles exist for 0 to CategoryCount - 1. The test has to come before the lookup, since -1 cast
  // to std::size_t would become a huge index.
  if (category < 0 || category >= kubaro::CategoryCount) return QString();
  return ShownText(std::string(kubaro::CategoryTitles[static_cast<std::size_t>(category)]));
}

}  // namespace kubaro::ui
