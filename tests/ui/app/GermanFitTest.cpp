// SPDX-License-Identifier: GPL-3.0-or-later
// The German texts of the main window and the Keys page fit their controls (the suite runs this
// at scale 1 and 2).
#include <QAction>
#include <QDir>
#include <QTranslator>

#include "ui/controls/TRaiseLowerButton.h"
#include "ui/game/GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

QString Shown(QString text) { return text.remove(u'&'); }

class GermanFitTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/kubaro_de.qm"))) << "the German translation is built into the program";
    QApplication::installTranslator(&german);
  }
  void TearDown() override {
    program.reset();
    QApplication::removeTranslator(&german);
  }

  // Every label and button of the window shows its whole text.
  static void ExpectFits(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(Shown(label->text())), label->contentsRect().width())
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->text().isEmpty()) continue;
      EXPECT_LE(button->fontMetrics().horizontalAdvance(Shown(button->text())), button->width())
          << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    for (const TRaiseLowerButton* button : window.findChildren<TRaiseLowerButton*>()) {
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->Title()), button->width()) << button->Title().toStdString();
    }
  }

  QTranslator german;
};

TEST_F(GermanFitTest, TheMainWindowAndTheKeysPageShowWholeGermanTexts) {
  StartProgram();
  EXPECT_EQ(Control<QWidget>(QStringLiteral("Roll"))->property("text").toString(), QStringLiteral("Würfeln"));
  EXPECT_EQ(CategoryButton("Sixes")->Title(), QStringLiteral("Sechser"));
  ExpectFits(Main());
  Control<QAction>(QStringLiteral("Keys1"))->trigger();
  QWidget* keys = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&keys] {
    keys = QApplication::activeWindow();
    return keys != nullptr && keys->objectName() == QStringLiteral("KeysPage");
  }));
  ExpectFits(*keys);
  QDir().mkpath(QStringLiteral(KUBARO_SCREENSHOT_DIR));
  keys->grab().save(QStringLiteral(KUBARO_SCREENSHOT_DIR "/keys-de.png"));
  keys->close();
}

}  // namespace
}  // namespace kubaro::testing_ui
