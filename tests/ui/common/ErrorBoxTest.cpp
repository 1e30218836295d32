// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ui/common/ErrorBox.h"
#include "ui/records/WindowTestSupport.h"

namespace {

TEST(ErrorBoxText, AddsAFullStopUnlessTheMessageEndsWithOneOrACharacterBeforeIt) {
  struct Case {
    QString Message;
    QString Shown;
  };
  const Case cases[] = {
      {QStringLiteral("Cannot open AVI"), QStringLiteral("Cannot open AVI.")},
      {QStringLiteral("Disk full."), QStringLiteral("Disk full.")},
      {QStringLiteral("Invalid data type for 'Name3'"), QStringLiteral("Invalid data type for 'Name3'")},
      {QStringLiteral("Really?"), QStringLiteral("Really?.")},   // '?' sorts after '.'
      {QStringLiteral("Stop!"), QStringLiteral("Stop!")},        // '!' sorts before '.'
      {QStringLiteral("range 1-"), QStringLiteral("range 1-")},  // '-' sorts before '.'
      {QStringLiteral("path /"), QStringLiteral("path /.")},     // '/' sorts after '.'
      {QStringLiteral("trailing "), QStringLiteral("trailing ")},
      {QStringLiteral("Größe"), QStringLiteral("Größe.")},
      {QString(), QString()},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(kubaro::ui::ErrorBoxText(each.Message), each.Shown) << each.Message.toStdString();
  }
}

TEST(ErrorBox, IsACriticalKubaroBoxWithOneOkButton) {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  Qt::TextFormat format = Qt::AutoText;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons().size();
    format = box->textFormat();
    box->buttons().front()->click();
  });
  kubaro::ui::ShowErrorBox(QStringLiteral("Invalid data type for 'Sound'x"));
  EXPECT_EQ(caption, QStringLiteral("Kubaro!"));
  EXPECT_EQ(text, QStringLiteral("Invalid data type for 'Sound'x."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(format, Qt::PlainText);  // messages quote stored texts such as "'<b>7</b>' is not a valid integer value"
}

// Runs look on the message box that show opens, while it is on screen, then answers it with OK.
void WhileShown(const std::function<void()>& show, const std::function<void(QMessageBox&)>& look) {
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }));
    look(*box);
    box->buttons().front()->click();
  });
  show();
}

const std::function<void()> EveryKindOfBox[] = {
    [] { kubaro::ui::ShowErrorBox(QStringLiteral("Disk full")); },
    [] { kubaro::ui::ShowMessage(QStringLiteral("Password error.")); },
};

// A box sized to a short text left its caption cut to "K... !" on the title bar.
TEST(MessageBoxes, ShowTheirWholeCaptionBesideTheTitleBarButtons) {
  for (const auto& show : EveryKindOfBox) {
    bool fits = false;
    WhileShown(show, [&](QMessageBox& box) { fits = kubaro::testing_support::CaptionFits(box); });
    EXPECT_TRUE(fits);
  }
}

// Closing a box from its title bar is its OK; it offers nothing else there.
TEST(MessageBoxes, AreFixedSizeDialogsThatOfferOnlyClosing) {
  for (const auto& show : EveryKindOfBox) {
    WhileShown(show, [](QMessageBox& box) { kubaro::testing_support::ExpectFixedDialog(box, true); });
  }
}

}  // namespace
