// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The Keys page of the Help menu: every key of the key table beside what it does, in the order of
// the table. It closes with its button, Esc or its title bar, and deletes itself when closed.
class KeysPage : public QDialog {
  Q_OBJECT

 public:
  explicit KeysPage(QWidget* parent = nullptr);
};
