// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalText.h"

#include <QCoreApplication>

namespace kubaro::ui {

// The translation names the decimal point, so a language brings its own with its one file and
// the English texts never depend on the desktop's number settings.
QString DecimalText(double value, int decimals) {
  //: The decimal point of figures such as 232.5; German writes a comma.
  const QString point = QCoreApplication::translate("Numbers", ".");
  QString text = QString::number(value, 'f', decimals);
  if (point != QLatin1String(".")) text.replace(QLatin1Char('.'), point);
  return text;
}

}  // namespace kubaro::ui
