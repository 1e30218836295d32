// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdviceText.h"

#include <QCoreApplication>

#include "core/game/Categories.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/DecimalText.h"

namespace {

// Each text is marked where it stands, in the "Advice" context, for lupdate to find.
QString Tr(const char* text) { return QCoreApplication::translate("Advice", text); }

// A roll that keeps no die gets its own wording, since "the ringed dice" would point at rings that
// are not shown: five false flags give "roll all five again".
QString WhatToDo(const kubaro::AdvisedChoice& best) {
  if (best.Rolls()) {
    const bool keepsAny = std::any_of(best.Keep.begin(), best.Keep.end(), [](bool keep) { return keep; });
    return keepsAny ? Tr(QT_TRANSLATE_NOOP("Advice", "keep the ringed dice and roll again"))
                    : Tr(QT_TRANSLATE_NOOP("Advice", "roll all five again"));
  }
  const QString title = kubaro::ui::CategoryTitle(best.Category);
  return Tr(QT_TRANSLATE_NOOP("Advice", "score %1 now")).arg(title);
}

}  // namespace

QString AdviceSentence(const kubaro::Advice& advice) {
  const QString figure = kubaro::ui::DecimalText(advice.ExpectedFinal, 1);
  // Estimate changes only the wording around the figure, not the figure itself.
  const QString expected = advice.Estimate
                               ? Tr(QT_TRANSLATE_NOOP("Advice", "about %1 at the end (an estimate)")).arg(figure)
                               : Tr(QT_TRANSLATE_NOOP("Advice", "%1 expected at the end")).arg(figure);
  // Both parts go in through one arg call, which fills %1 and %2 in a single pass, so a percent
  // sign and digit inside an inserted part would stay plain text.
  return Tr(QT_TRANSLATE_NOOP("Advice", "Advice: %1; %2.")).arg(WhatToDo(advice.Best), expected);
}

QString AdviceComing() {
  return Tr(QT_TRANSLATE_NOOP("Advice", "Advice: still working out the best play, a moment..."));
}
