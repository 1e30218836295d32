// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaskedEdit.h"

#include <QProxyStyle>

namespace {

// The password echo of the application's style with our own mask character, shown at once.
class MaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return MaskedEdit::MaskCharacter;
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
  auto* style = new MaskStyle;
  style->setParent(this);  // a widget does not own the style it is given
  setStyle(style);
  setEchoMode(QLineEdit::Password);
}
