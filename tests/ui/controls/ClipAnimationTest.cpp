// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ClipAnimation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"

namespace kubaro {
namespace {

// Runs a ClipAnimation widget on small AVI files that the tests write into a temporary folder, and
// checks it through its frame number, its playing flag and grabbed pixels. The playback clips are
// made of solid colours, so one pixel read back tells which frame is on screen. Tests that expect
// a later frame wait with qWaitFor, which keeps the event loop running meanwhile; a plain read
// after Play sees only what Play did at once.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

class ClipAnimationTest : public testing::Test {
 protected:
  // A clip of solid frames, one colour each, two milliseconds a frame.
  QString WriteClip(const QString& name, const std::vector<QRgb>& colours, int width = 4, int height = 2) {
    AviClipWriter writer(width, height, 2000, ClipPixelFormat::Rgb24);
    // The cast comes before the multiplication, so the pixel count is computed as size_t; the
    // default 4 by 2 clip has 8 pixels a frame.
    for (const QRgb colour : colours) writer.AddFrame(ClipFrame(static_cast<std::size_t>(width) * height, colour));
    const QString path = folder_.filePath(name);
    writer.Save(QFile::encodeName(path).toStdString());
    return path;
  }

  static QRgb CentrePixel(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
  }

  // Built anew with the fixture for each test and deleted with its files afterwards, so clip names
  // may repeat between tests.
  QTemporaryDir folder_;
};

TEST_F(ClipAnimationTest, FileThatIsNoClipCannotBeOpened) {
  const QString notAClip = folder_.filePath("notes.avi");
  QFile file(notAClip);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("RIFF\x10\0\0\0AVI LIST");
  file.close();

  ClipAnimation animation;
  // A good clip is open before the failures, so IsOpen turns false below only if a failed Open
  // also lets go of the clip it had.
  animation.Open(WriteClip("good.avi", {Red}));
  for (const QString& path : {notAClip, folder_.filePath("missing.avi")}) {
    try {
      animation.Open(path);
      FAIL() << path.toStdString();
    } catch (const ClipError& error) {
      EXPECT_STREQ(error.what(), "Cannot open AVI");
    }
    EXPECT_FALSE(animation.IsOpen());
  }
  // With no clip open, Play has to leave the widget stopped without throwing.
  animation.Play();
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(ClipAnimationTest, LoopsThroughTheFramesAndStopsOnTheFirst) {
  ClipAnimation animation;
  animation.resize(40, 30);
  animation.Open(WriteClip("three.avi", {Red, Green, Blue}));
  animation.Play(1, 10, true);  // more frames asked for than the clip has
  EXPECT_TRUE(animation.IsPlaying());
  ASSERT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 3; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 1; })) << "does not loop";

  // Waits for the last frame again, so that frame 1 after Stop is the work of Stop and not of the
  // loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 3; }));
  animation.Stop();
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(animation.CurrentFrame(), 1);
  EXPECT_EQ(CentrePixel(animation), Red);
}

TEST_F(ClipAnimationTest, PlayedOnceRestsOnTheLastFrameAsked) {
  ClipAnimation animation;
  animation.resize(40, 30);
  animation.Open(WriteClip("three.avi", {Red, Green, Blue}));
  animation.Play(2, 3, false);
  // No events have run since Play, so the start frame must already be set when Play returns.
  EXPECT_EQ(animation.CurrentFrame(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !animation.IsPlaying(); }));
  EXPECT_EQ(animation.CurrentFrame(), 3);
  EXPECT_EQ(CentrePixel(animation), Blue);
}

TEST_F(ClipAnimationTest, DrawsTheFrameInTheMiddle) {
  ClipAnimation animation;
  animation.resize(40, 30);
  animation.Open(WriteClip("one.avi", {Green}, 10, 6));
  const QImage image = animation.grab().toImage();
  // A 10 by 6 frame in a 40 by 30 widget leaves (40 - 10) / 2 = 15 columns and (30 - 6) / 2 = 12
  // rows on each side, so it covers x 15 to 24 and y 12 to 17. These are two opposite corners; the
  // four points below lie one pixel outside, one past each edge.
  EXPECT_EQ(image.pixel(15, 12), Green);
  EXPECT_EQ(image.pixel(24, 17), Green);
  EXPECT_NE(image.pixel(14, 12), Green);
  EXPECT_NE(image.pixel(25, 17), Green);
  EXPECT_NE(image.pixel(15, 11), Green);
  EXPECT_NE(image.pixel(15, 18), Green);
}

TEST_F(ClipAnimationTest, StaysSharpAtTwiceTheDensity) {
  AviClipWriter writer(4, 1, 2000, ClipPixelFormat::Rgb24);
  writer.AddFrame(ClipFrame{Black, White, Black, White});
  const QString path = folder_.filePath("stripes.avi");
  writer.Save(QFile::encodeName(path).toStdString());
  ClipAnimation animation;
  animation.resize(4, 1);
  animation.Open(path);

  QImage dense(8, 2, QImage::Format_RGB32);
  dense.setDevicePixelRatio(2.0);
  // Grey is neither stripe colour, so a pixel left unpainted fails the comparison.
  dense.fill(Qt::gray);
  animation.render(&dense);

  for (int x = 0; x < 8; ++x) {
    // Each clip pixel covers two device columns: x 0 and 1 give 0, black, and x 2 and 3 give 1,
    // white. Smoothing between stripes would leave greys that match neither.
    for (int y = 0; y < 2; ++y) EXPECT_EQ(dense.pixel(x, y), x / 2 % 2 == 0 ? Black : White) << x << "," << y;
  }
}

}  // namespace
}  // namespace kubaro
