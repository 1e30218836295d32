// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdviceText.h"

#include <QCoreApplication>

#include "core/game/Categories.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Advice", text); }

QString WhatToDo(const kubaro::AdvisedChoice& best) {
  if (best.Rolls()) {
    const bool keepsAny = std::any_of(best.Keep.begin(), best.Keep.end(), [](bool keep) { return keep; });
    return keepsAny ? Tr("keep the ringed dice and roll again") : Tr("roll all five again");
  }
  const auto title = QString::fromUtf8(kubaro::CategoryTitles[static_cast<std::size_t>(best.Category)].data());
  return Tr("score %1 now").arg(title);
}

}  // namespace

QString AdviceSentence(const kubaro::Advice& advice) {
  const QString figure = QString::number(advice.ExpectedFinal, 'f', 1);
  const QString expected = advice.Estimate ? Tr("about %1 at the end (an estimate)").arg(figure)
                                           : Tr("%1 expected at the end").arg(figure);
  return Tr("Advice: %1; %2.").arg(WhatToDo(advice.Best), expected);
}

QString AdviceComing() { return Tr("Advice: still working out the best play, a moment..."); }
