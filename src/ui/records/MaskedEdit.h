// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// An edit field for a password: every typed character shows as "ÿ", nothing can be copied out
// of it, and there is no length limit.
class MaskedEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr char16_t MaskCharacter = u'\u00FF';

  explicit MaskedEdit(QWidget* parent = nullptr);
};
