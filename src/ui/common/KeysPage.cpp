// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeysPage.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/common/KeyTable.h"
#include "ui/common/WindowHints.h"

namespace {

// Lays out the key table as a fixed-size dialog: one grid row for each binding, with the key in
// bold on the left and its translated text on the right, and a Close button below. The table is
// read once, in the constructor, so an open page does not follow later changes. Rows count from 0,
// and that number also ends the labels' object names.
QLabel* KeyLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

KeysPage::KeysPage(QWidget* parent) : QDialog(parent, kubaro::ui::FixedDialogHints() | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("KeysPage"));
  // Closing deletes the page, so it must be created with new and not on the stack.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Keys"));
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(16);
  int row = 0;
  for (const kubaro::ui::KeyBinding& binding : kubaro::ui::KeyBindings()) {
    const QString key = binding.Key.toString(QKeySequence::NativeText);
    QLabel* keyLabel = KeyLabel(key, QStringLiteral("Key%1").arg(row), this);
    QFont bold = keyLabel->font();
    bold.setBold(true);
    keyLabel->setFont(bold);
    QLabel* what = KeyLabel(kubaro::ui::KeyText(binding), QStringLiteral("Does%1").arg(row), this);
    keyLabel->setBuddy(what);
    // The description's accessible name carries the key as well, as in "F2: New game", so it makes
    // sense when read out alone.
    what->setAccessibleName(key + QStringLiteral(": ") + what->text());
    grid->addWidget(keyLabel, row, 0);
    grid->addWidget(what, row, 1);
    ++row;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
  // Close has the reject role, so the button box reports it through rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, row, 0, 1, 2);
  // The dialog keeps to its layout's size hint, so longer translations make it larger.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}
