// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <fstream>

#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"
#include "core/records/AboutValues.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "ui/controls/ClipAnimation.h"
#include "ui/controls/ThypUrl.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/platform/FakeUrlOpener.h"
#include "ui/records/WindowTestSupport.h"

namespace kubaro::testing_support {
namespace {

using testing::_;
using testing::Return;

using fakes::FakeUrlOpener;

// Drives the About window on a temporary folder that holds both its clip and its settings store,
// with a mock in place of the browser and a callback that collects the reported errors. Open
// builds new values and a new window on each call and keeps both, so several windows can be on
// screen together; they share the version text kept in the fixture. What a window shows as it
// opens, the clip and the version, must be written before Open, while the link's address is looked
// up at the click and may be stored later.
class AboutWindowTest : public testing::Test {
 protected:
  // Members are built in order of declaration, so folder has to stay above storeFile, whose path
  // is made from it.
  AboutWindowTest() : storeFile(folder / "settings.sqlite") {}

  // A clip of twelve frames, each a shade of its own, a few milliseconds a frame.
  void WriteClip() {
    AviClipWriter writer(8, 4, 3000, ClipPixelFormat::Rgb24);
    for (std::uint32_t frame = 1; frame <= 12; ++frame) {
      // 32 is 8 by 4 pixels. Each channel is the frame number times 15, so frame 12 gives 180 and
      // no channel carries into the next or into the alpha byte.
      writer.AddFrame(ClipFrame(32, 0xFF000000u | frame * 0x0F0F0Fu));
    }
    writer.Save(folder / TAboutWindow::ClipFileName);
  }

  void SeedRoot(std::string_view name, std::string_view value) {
    SettingsStore settings(storeFile);
    // ASSERT_TRUE leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(settings.Open(store::RootKey));
    settings.WriteText(name, value);
  }

  std::string StoredRoot(std::string_view name) {
    SettingsStore settings(storeFile);
    // EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a function that returns a value.
    EXPECT_TRUE(settings.Open(store::RootKey));
    return settings.ReadText(name);
  }

  TAboutWindow& Open(const std::filesystem::path& store) {
    abouts.push_back(std::make_unique<AboutValues>(store, TAboutWindow::DefaultHomePage));
    boxes.push_back(
        std::make_unique<TAboutWindow>(*abouts.back(), folder.Path(), keptVersion, opener,
                                       [this](const QString& message) { errors.push_back(message.toStdString()); }));
    boxes.back()->show();
    return *boxes.back();
  }
  TAboutWindow& Open() { return Open(storeFile); }

  static QString VersionText(TAboutWindow& box) { return box.findChild<QLabel*>("Version")->text(); }

  TempFolder folder;
  std::filesystem::path storeFile;
  // Handed to every window, which is how one that cannot open its store still shows the version
  // read by an earlier one.
  std::string keptVersion;
  FakeUrlOpener opener;
  std::vector<std::string> errors;
  // Held by pointer so that objects keep their place when the vectors grow and references returned
  // by Open stay valid. Members are destroyed in reverse order, so the windows go before the
  // values they were built on.
  std::vector<std::unique_ptr<AboutValues>> abouts;
  std::vector<std::unique_ptr<TAboutWindow>> boxes;
};

TEST_F(AboutWindowTest, PlaysTheFirstTenFramesOfTheClipOverAndOver) {
  WriteClip();
  TAboutWindow& box = Open();
  EXPECT_EQ(box.windowTitle(), "Kubaro!");
  ExpectFixedDialog(box);
  EXPECT_TRUE(errors.empty());
  ClipAnimation& animation = box.Animation();
  ASSERT_TRUE(animation.IsPlaying());
  int highest = 0;
  bool wrapped = false;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const int frame = animation.CurrentFrame();
    // A wrap counts only once frame 10 has been seen and a lower one follows. The clip has twelve
    // frames, so playing on to 11 would raise highest past 10, the condition could never hold and
    // the wait would time out.
    wrapped = wrapped || (highest == 10 && frame < 10);
    highest = std::max(highest, frame);
    return wrapped;
  }));
  EXPECT_EQ(highest, 10);
}

struct VersionCase {
  const char* Name;
  const char* Stored;  // null: no value
  const char* Shown;
};

class AboutVersionTest : public AboutWindowTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(AboutVersionTest, ShowsTheInstalledVersion) {
  WriteClip();
  // Null leaves the value out of the store altogether, which is not the same case as storing an
  // empty text.
  if (GetParam().Stored != nullptr) SeedRoot(store::AppVersion, GetParam().Stored);
  TAboutWindow& box = Open();
  EXPECT_EQ(VersionText(box), GetParam().Shown);
}

// The name of each case becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AboutVersionTest,
                         testing::Values(VersionCase{"Absent", nullptr, "Version "},
                                         VersionCase{"Stored", "2.5.1 beta", "Version 2.5.1 beta"}),
                         [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.Name); });

TEST_F(AboutWindowTest, StoreThatCannotBeOpenedShowsTheVersionReadBefore) {
  WriteClip();
  SeedRoot(store::AppVersion, "3.0");
  // Opened only to read 3.0 into the shared version text.
  Open();
  const auto blocker = folder / "blocker";
  // A regular file where the parent folder should be makes the store impossible to open, whatever
  // rights the user has.
  std::ofstream(blocker) << "a file where a folder should be";
  TAboutWindow& later = Open(blocker / "settings.sqlite");
  EXPECT_EQ(VersionText(later), "Version 3.0");
}

TEST_F(AboutWindowTest, MissingClipIsReportedAndTheBoxStillOpensWithoutAVersion) {
  // A version is stored, so the empty label below is due to the missing clip; a missing version
  // alone would still show the word Version.
  SeedRoot(store::AppVersion, "3.0");
  TAboutWindow& box = Open();
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot open AVI"});
  EXPECT_TRUE(box.isVisible());
  EXPECT_FALSE(box.Animation().IsPlaying());
  EXPECT_EQ(VersionText(box), "");
  box.findChild<QPushButton*>("Close")->click();
  EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutWindowTest, CloseStopsOnlyItsOwnBoxOnItsFirstFrame) {
  WriteClip();
  TAboutWindow& first = Open();
  TAboutWindow& second = Open();
  // The clip has to be past its first frame, or finding frame 1 after closing would prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.Animation().CurrentFrame() > 1; }));
  QTest::keyClick(&first, Qt::Key_Escape);
  EXPECT_TRUE(first.isVisible()) << "Close is the only way out";
  // Return closes the window although no button was clicked, so the key has to reach Close.
  QTest::keyClick(&first, Qt::Key_Return);
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(first.Animation().IsPlaying());
  EXPECT_EQ(first.Animation().CurrentFrame(), 1);
  EXPECT_TRUE(second.isVisible());
  EXPECT_TRUE(second.Animation().IsPlaying());

  EXPECT_TRUE(second.close()) << "the program ends by closing every window; none may refuse";
  EXPECT_FALSE(second.Animation().IsPlaying());
}

TEST_F(AboutWindowTest, HomePageLinkOpensTheStoredAddressOrOurOwn) {
  WriteClip();
  TAboutWindow& box = Open();
  auto* link = box.findChild<QLabel*>("homepage");
  EXPECT_EQ(link->text(), "Kubaro! Homepage");
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

  // The build's home page is the packager's setting: without one the box shows no link.
  const std::string own = TAboutWindow::DefaultHomePage;
  EXPECT_EQ(link->isVisibleTo(&box), !own.empty());
  if (!own.empty()) {
    EXPECT_CALL(opener, OpenUrl(QUrl(QString::fromStdString(own)), ShowCommand::ShowDefault)).WillOnce(Return(true));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(StoredRoot(store::HomePageUrl), own) << "our address goes into the store";
  }

  // Stored while the window is open, so the click passes only if the address is read at that
  // moment and not when the window was built.
  SeedRoot(store::HomePageUrl, "https://games.example.net/kubaro");
  EXPECT_CALL(opener, OpenUrl(QUrl("https://games.example.net/kubaro"), _)).WillOnce(Return(true));
  QTest::mouseClick(link, Qt::LeftButton);
}

TEST_F(AboutWindowTest, BrowserThatCannotBeStartedIsAnError) {
  WriteClip();
  TAboutWindow& box = Open();
  SeedRoot(store::HomePageUrl, "https://games.example.net/kubaro");  // also in a build without a home page
  EXPECT_CALL(opener, OpenUrl(_, _)).WillOnce(Return(false));
  // Called directly and not through a mouse click, because an exception must not travel through
  // Qt's event delivery.
  EXPECT_THROW(box.HomePageClick(), UrlLaunchError);
}

}  // namespace
}  // namespace kubaro::testing_support
