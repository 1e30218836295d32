// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the program's windows against what lies behind it: readable under a dark palette,
// and under the light one drawn in the very colours the game always had.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"
#include "ui/art/Contrast.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/game/GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

using kubaro::art::Contrast;
using kubaro::art::ReadableContrast;

// Where the logo's name begins, right of its two dice.
constexpr int LogoNameLeft = 46;

// Light text of 230 on greys of 53 and 35, for active and inactive windows alike. The Disabled
// group and the roles not named here keep what a default QPalette holds.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53);
  const QColor base(35, 35, 35);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, QColor(230, 230, 230));
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
    dark.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(group, QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(group, QPalette::Shadow, Qt::black);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, Qt::black);
    dark.setColor(group, QPalette::Link, QColor(100, 170, 255));
    dark.setColor(group, QPalette::ToolTipBase, base);
    dark.setColor(group, QPalette::ToolTipText, QColor(230, 230, 230));
  }
  return dark;
}

// What a widget's text is drawn on: its own background if it fills it, else its parent's.
QColor Behind(const QWidget* widget) {
  while (!widget->isWindow() && !widget->autoFillBackground()) widget = widget->parentWidget();
  // The loop ends at the window at the latest, so the parent is never null. The widget's own
  // background role is asked for, as it need not be Window.
  return widget->palette().color(widget->backgroundRole());
}

// The text colour and the colour behind it of every control that shows a text.
struct Ink {
  // Window and control name for the failure message. The raise-lower buttons give only their own
  // name.
  QString Where;
  QColor Text;
  QColor Background;
};

// Works from palettes and not from pixels, so a colour is checked even where little of it is
// drawn. Only the raise-lower buttons are asked for the colour they really draw, which may differ
// from the one set.
std::vector<Ink> InksOf(QWidget& window) {
  std::vector<Ink> inks;
  const auto note = [&inks](const QWidget* widget, QPalette::ColorRole text, QColor background) {
    inks.push_back(
        {widget->window()->objectName() + u'/' + widget->objectName(), widget->palette().color(text), background});
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    // A label that shows a picture has an empty text and is passed over; the logo is measured by
    // LogoNameInk instead.
    if (label->isVisible() && !label->text().isEmpty()) note(label, label->foregroundRole(), Behind(label));
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    // A push button draws its text on its own face, while the other buttons, such as check boxes
    // and radio buttons, draw it straight on what lies behind them.
    const bool face = qobject_cast<const QPushButton*>(button) != nullptr;
    note(button, face ? QPalette::ButtonText : QPalette::WindowText,
         face ? button->palette().color(QPalette::Button) : Behind(button));
  }
  for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    // Empty fields count too, since the player is going to type into them.
    if (edit->isVisible()) note(edit, QPalette::Text, edit->palette().color(QPalette::Base));
  }
  for (TRaiseLowerButton* button : window.findChildren<TRaiseLowerButton*>()) {
    // Each button is tried with both title colours, whichever it has at the moment, and gets its
    // own back afterwards, so that looking at a window does not change it.
    const QColor wanted = button->TitleColor();
    for (const QColor& title : {QColor(Qt::black), QColor(Qt::blue)}) {
      button->SetTitleColor(title);
      inks.push_back({button->objectName(), button->DrawnTitleColor(), button->palette().color(QPalette::Button)});
    }
    button->SetTitleColor(wanted);
  }
  // Only a window with a score grid has this child; for the others findChild gives null.
  if (QWidget* grid = window.findChild<QWidget*>(QStringLiteral("Scores"))) {
    note(grid, QPalette::Text, grid->palette().color(QPalette::Base));
  }
  return inks;
}

// The colour of the caption drawn under a picture of the top bar that reads best on the window.
QColor CaptionInk(QWidget& picture) {
  const QImage image = picture.grab().toImage();
  const QColor window = picture.palette().color(QPalette::Window);
  // Starts at the window's own colour, which is also the answer when no pixel stands out more.
  QColor best = window;
  // Only the bottom twelve rows are searched: in a picture 60 pixels high, rows 48 to 59. This
  // keeps the artwork above them out of the result.
  for (int y = image.height() - 12; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor seen = image.pixelColor(x, y);
      // Taking the strongest contrast finds the solid core of a letter, as pixels blended at its
      // edges lie closer to the background.
      if (seen.alpha() == 255 && Contrast(seen, window) > Contrast(best, window)) best = seen;
    }
  }
  return best;
}

// The colour the About box's logo fills the name with: the commonest opaque colour right of the dice.
QColor LogoNameInk(const QWidget& about) {
  const auto* logo = about.findChild<const QLabel*>(QStringLiteral("Image1"));
  if (logo == nullptr) return {};
  // Read from the label's pixmap and not from a grab of the window, so that transparent pixels
  // keep their alpha and can be left out.
  const QImage image = logo->pixmap().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = LogoNameLeft; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 255) ++counts[image.pixel(x, y)];
    }
  }
  if (counts.empty()) return {};
  // Smoothed edges give many colours with few pixels each, so the fill wins: with 300 red pixels
  // and 12 of an edge shade, red is returned. On a tie the lower colour value wins, as the map is
  // sorted.
  return QColor::fromRgba(std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
                            return one.second < other.second;
                          })->first);
}

class PaletteContrastTest : public GameWindowTest {
 protected:
  // The program goes first, so that none of its windows is left to react to the palette change.
  // The palette belongs to the whole application and would otherwise stay dark for later tests.
  void TearDown() override {
    program.reset();
    QApplication::setPalette(usual);
  }

  // Leaves one score in the grid and an unscored roll on the table, so that the main window is
  // checked with a game's texts in it.
  void PlayAWhile() {
    StartGame({"Ann", "Bob"}, false);
    Roll({6, 6, 6, 2, 3});
    Click(CategoryButton("Sixes"));
    Roll({1, 2, 3, 4, 4});
  }

  // Each window of the program in turn, opened from its menu command (before a game is in
  // progress, so that New Game asks nothing), checked and closed; then the main window in a game.
  void CheckEveryWindow(const std::function<void(QWidget&)>& check) {
    WriteClip();
    for (const char* command : {"New1", "HighScores1", "Options1", "About1", "Keys1"}) {
      SCOPED_TRACE(command);
      Control<QAction>(QString::fromLatin1(command))->trigger();
      QWidget* shown = nullptr;
      // Activation arrives through the event loop, so the new window is waited for and told apart
      // from the main one.
      ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = QApplication::activeWindow();
        return shown != nullptr && shown != &Main();
      }));
      check(*shown);
      shown->close();
      // The next round takes any active window but the main one, so without this wait it could
      // pick up the window just closed.
      ASSERT_TRUE(WaitActive(Main()));
    }
    PlayAWhile();
    check(Main());
  }

  // The About box's clip, so that it opens without an error.
  void WriteClip() {
    // Each frame has 4 by 2, so 8 pixels, in a grey that rises by 0x10 a channel: frame 3 is
    // 0xFF303030.
    AviClipWriter writer(4, 2, 20000, ClipPixelFormat::Rgb24);
    for (std::uint32_t frame = 0; frame < 4; ++frame) writer.AddFrame(ClipFrame(8, 0xFF000000u | frame * 0x101010u));
    writer.Save(folder.filePath(QString::fromLatin1(TAboutWindow::ClipFileName)).toStdString());
  }

  // Read when the fixture is constructed, before a test body can set another palette.
  const QPalette usual = QApplication::palette();
};

TEST_F(PaletteContrastTest, UnderADarkPaletteEveryTextReads) {
  // Set before the program starts, so that whatever picks its colours while being built already
  // sees the dark ones.
  QApplication::setPalette(DarkPalette());
  StartProgram();
  // Saving an image does not create missing folders.
  QDir().mkpath(QStringLiteral(KUBARO_SCREENSHOT_DIR));
  std::size_t checked = 0;
  const QColor darkWindow = DarkPalette().color(QPalette::Window);
  // Begins as the window colour, so that a run that never reaches the About box cannot pass the
  // logo check below.
  QColor aboutLogo = darkWindow;
  CheckEveryWindow([&](QWidget& window) {
    if (window.objectName() == QStringLiteral("AboutWindow")) {
      aboutLogo = LogoNameInk(window);
      window.grab().save(QStringLiteral(KUBARO_SCREENSHOT_DIR "/about-dark.png"));
    }
    for (const Ink& ink : InksOf(window)) {
      ++checked;
      EXPECT_GE(Contrast(ink.Text, ink.Background), ReadableContrast)
          << ink.Where.toStdString() << ": " << ink.Text.name().toStdString() << " on "
          << ink.Background.name().toStdString();
    }
  });
  // Without a lower bound the test would also pass if no text at all were found.
  EXPECT_GT(checked, 20U) << "the windows' texts were found";
  EXPECT_GE(Contrast(aboutLogo, darkWindow), ReadableContrast)
      << "the About box's logo: " << aboutLogo.name().toStdString();
  for (const char* picture : {"NewGame", "HighScores", "Replay", "ExitGame"}) {
    auto* shown = Control<QWidget>(QString::fromLatin1(picture));
    EXPECT_GE(Contrast(CaptionInk(*shown), shown->palette().color(QPalette::Window)), ReadableContrast) << picture;
  }
  Main().grab().save(QStringLiteral(KUBARO_SCREENSHOT_DIR "/main-window-dark.png"));
}

TEST_F(PaletteContrastTest, UnderTheLightPaletteTheGameKeepsItsOwnColours) {
  StartProgram();
  PlayAWhile();
  TRaiseLowerButton* twos = CategoryButton("Twos");
  for (const QColor& title : {QColor(Qt::black), QColor(Qt::blue)}) {
    twos->SetTitleColor(title);
    // Equality and not mere contrast: under the light palette the titles must come out exactly as
    // set.
    EXPECT_EQ(twos->DrawnTitleColor(), title);
  }
  auto* newGame = Control<QWidget>(QStringLiteral("NewGame"));
  EXPECT_EQ(CaptionInk(*newGame), QColor(40, 30, 20)) << "the captions keep their ink";
  WriteClip();
  Control<QAction>(QStringLiteral("About1"))->trigger();
  QWidget* about = nullptr;
  // The predicate also stores the window it finds, so the pointer is valid once the wait succeeds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return (about = QApplication::activeWindow()) != nullptr && about != &Main(); }));
  EXPECT_EQ(LogoNameInk(*about), QColor(200, 20, 30)) << "the logo keeps its red";
  about->close();
  QDir().mkpath(QStringLiteral(KUBARO_SCREENSHOT_DIR));
  Main().grab().save(QStringLiteral(KUBARO_SCREENSHOT_DIR "/main-window-light.png"));
}

}  // namespace
}  // namespace kubaro::testing_ui
