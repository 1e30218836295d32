// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "ui/controls/TRaiseLowerButton.h"

namespace {

using Bevel = TRaiseLowerButton::Bevel;

// The bounding box of the title's ink: pixels far darker than the button face.
QRect InkBox(const QImage& image) {
  QRect box;
  // The outermost pixel on each side is skipped, so a dark line along the border does not count as
  // ink.
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      // Uniting with a null rectangle yields the other one, so the box starts at the first dark
      // pixel and stays empty if there is none.
      if (qGray(image.pixel(x, y)) < 80) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class RaiseLowerButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    host.resize(300, 120);
    // The host is the parent and deletes the button, so the fixture keeps a plain pointer.
    button = new TRaiseLowerButton(&host);
    button->setGeometry(40, 40, 112, 22);
    button->SetTitle(QStringLiteral("Chance"));
    button->SetTitleColor(Qt::black);
    host.show();
    // A fatal failure in SetUp keeps the test body from running on a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  QImage Shot() const { return button->grab().toImage(); }
  void Enter() {
    // The second point is the position in the host: the button sits at 40, 40, so 5 + 40 = 45 both
    // ways. Sending the event directly makes the tests independent of the real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(45, 45), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
  }

  QWidget host;
  TRaiseLowerButton* button = nullptr;
};

TEST(RaiseLowerButtonFresh, StartsFlatAt49By45WithASpaceTitleAndNoPicture) {
  TRaiseLowerButton button;
  // The button is never shown here, so it still has its initial size and not the 112 by 22 that it
  // takes once shown.
  EXPECT_EQ(button.size(), QSize(49, 45));
  EXPECT_EQ(button.OuterBevel(), Bevel::None);
  EXPECT_EQ(button.Title(), QStringLiteral(" "));
  EXPECT_TRUE(button.Picture().isNull());
}

TEST_F(RaiseLowerButtonTest, AnySizeEndsAs112By22OnceShown) {
  const QList<QSize> asked = {{200, 22}, {112, 60}, {10, 10}, {49, 45}};
  for (const QSize& size : asked) {
    button->resize(size);
    EXPECT_EQ(button->size(), QSize(112, 22)) << size.width() << "x" << size.height();
  }
  // Covers a size asked for before the first show. The local button is destroyed before the host
  // and leaves its list of children, so it is not deleted twice.
  TRaiseLowerButton hidden(&host);
  hidden.resize(200, 50);
  hidden.show();
  EXPECT_EQ(hidden.size(), QSize(112, 22));
}

TEST_F(RaiseLowerButtonTest, PointerRaisesAndLeavingFlattens) {
  Enter();
  EXPECT_EQ(button->OuterBevel(), Bevel::Raised);
  Leave();
  EXPECT_EQ(button->OuterBevel(), Bevel::None);
}

TEST_F(RaiseLowerButtonTest, LeftClickFiresWhileLoweredThenFlattens) {
  Bevel during = Bevel::None;
  int clicks = 0;
  QObject::connect(button, &TRaiseLowerButton::clicked, [&] {
    // The bevel has to be read inside the handler, because it is flat again by the time
    // mouseRelease returns.
    during = button->OuterBevel();
    ++clicks;
  });
  Enter();
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(button->OuterBevel(), Bevel::Lowered);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(during, Bevel::Lowered);
  EXPECT_EQ(button->OuterBevel(), Bevel::None) << "flat after the release although the pointer is still over it";
}

TEST_F(RaiseLowerButtonTest, ReleaseOutsideOrWithAnotherButtonFiresNothing) {
  struct Case {
    Qt::MouseButton Button;
    // In the button's own coordinates, where x runs from 0 to 111 and y from 0 to 21.
    QPoint Release;
  };
  const Case cases[] = {
      {Qt::LeftButton, QPoint(150, 10)},   // dragged out to the right
      {Qt::LeftButton, QPoint(50, -30)},   // dragged out above
      {Qt::RightButton, QPoint(50, 10)},   // right click over the button
      {Qt::MiddleButton, QPoint(50, 10)},  // middle click over the button
  };
  QSignalSpy clicks(button, &TRaiseLowerButton::clicked);
  for (const Case& each : cases) {
    QTest::mousePress(button, each.Button, {}, QPoint(50, 10));
    // Any of the three mouse buttons lowers the face; only the click is reserved for the left one.
    EXPECT_EQ(button->OuterBevel(), Bevel::Lowered);
    QTest::mouseRelease(button, each.Button, {}, each.Release);
    EXPECT_EQ(button->OuterBevel(), Bevel::None);
  }
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(RaiseLowerButtonTest, TitleSitsCentredOnTheBottomEdgeAndMovesWithTheBevel) {
  const QRect rest = InkBox(Shot());
  ASSERT_FALSE(rest.isEmpty());
  // Columns run from 0 to 111, so 111 - right is the free space after the ink. Ink from 30 to 80
  // leaves 30 and 31, a difference of 1, and up to 3 is accepted because glyphs rarely fill their
  // cells evenly.
  EXPECT_LE(std::abs(rest.left() - (111 - rest.right())), 3) << "centred across the width";
  EXPECT_GE(rest.bottom(), 15) << "the title sits low in the 22-pixel face";

  Enter();
  // Raised moves the title one pixel up and left of rest, lowered one pixel down and right. A
  // title resting at 30, 8 goes to 29, 7 and then to 31, 9, so both shifts are measured from rest
  // and not from each other.
  EXPECT_EQ(InkBox(Shot()).topLeft(), rest.topLeft() - QPoint(1, 1));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(InkBox(Shot()).topLeft(), rest.topLeft() + QPoint(1, 1));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(InkBox(Shot()).topLeft(), rest.topLeft());
}

TEST_F(RaiseLowerButtonTest, TitleColourChangeRepaintsInTheNewColour) {
  const auto hasBlue = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = image.pixelColor(x, y);
        // Greys have equal channels and can never pass, so neither the face nor black ink counts.
        // Blended glyph edges may fail too, but one pixel of nearly full blue is enough.
        if (colour.blue() > 180 && colour.red() < 80 && colour.green() < 80) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(hasBlue(Shot()));
  button->SetTitleColor(Qt::blue);
  EXPECT_TRUE(hasBlue(Shot()));
  button->SetTitleColor(Qt::black);
  EXPECT_FALSE(hasBlue(Shot()));
}

TEST_F(RaiseLowerButtonTest, PictureFillsItsRectangleAndSinksWhenLowered) {
  QPixmap red(10, 10);
  red.fill(Qt::red);
  // Without a title no glyph can cover the pixels sampled below.
  button->SetTitle(QString());
  // Taken before the picture is set, to show that the red found afterwards comes from the picture.
  EXPECT_EQ(QColor(Shot().pixel(8, 8)), QColor(button->palette().color(QPalette::Button)));
  button->SetPicture(red);
  EXPECT_EQ(QColor(Shot().pixel(8, 8)), QColor(Qt::red));
  // Columns 8 to 40 are the 33 of the stretched width, and 41 is the first one past it.
  // Twenty-five rows from row 8 would end at 32, below the 22-pixel face, so the height is only
  // sampled at row 20.
  EXPECT_EQ(QColor(Shot().pixel(40, 20)), QColor(Qt::red)) << "stretched to 33 x 25";
  EXPECT_NE(QColor(Shot().pixel(41, 20)), QColor(Qt::red));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 10));
  // Lowering shifts the picture's corner from 8, 8 to 9, 9, the same one-pixel step that the title
  // makes.
  EXPECT_NE(QColor(Shot().pixel(8, 8)), QColor(Qt::red));
  EXPECT_EQ(QColor(Shot().pixel(9, 9)), QColor(Qt::red));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 10));
}

// The hint shows just below the pointer, over the next category button. The display must hand a
// click on the hint to the window under it, or that click would only close the hint.
TEST_F(RaiseLowerButtonTest, HintLetsAClickThroughToTheControlUnderIt) {
  auto* next = new TRaiseLowerButton(&host);
  // Starts at 40 + 22 = 62, directly under the first button with no gap.
  next->setGeometry(40, 62, 112, 22);
  next->show();
  button->setToolTip(QStringLiteral("Score: 12"));
  const QPoint pointer(56, 18);
  QHelpEvent hover(QEvent::ToolTip, pointer, button->mapToGlobal(pointer));
  QApplication::sendEvent(button, &hover);

  QWidget* hint = nullptr;
  // Qt shows the hint in a top-level window of its own, so it is found by window type and not
  // among the host's children.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowType() == Qt::ToolTip && window->isVisible()) hint = window;
    }
    return hint != nullptr;
  }));
  ASSERT_NE(hint->windowHandle(), nullptr);
  ASSERT_TRUE(hint->geometry().intersects(QRect(next->mapToGlobal(QPoint(0, 0)), next->size())))
      << "the hint covers the next button";
  EXPECT_TRUE(hint->windowHandle()->flags() & Qt::WindowTransparentForInput);
  // The hint belongs to the whole application, so it is dismissed here and not left for the next
  // test.
  QToolTip::hideText();
}

}  // namespace
