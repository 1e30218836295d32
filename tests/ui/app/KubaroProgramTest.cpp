// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "ui/app/KubaroProgram.h"
#include "ui/common/KubaroVersion.h"
#include "ui/controls/ClipAnimation.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/game/TKubaroForm.h"
#include "ui/platform/DocumentOpener.h"

namespace {

// Runs the real program object against temporary folders and checks what start-up leaves behind:
// the stored version, an error box for a wrongly typed setting, and files found in the data
// folder. A test fills the folders and the SQLite file first, since the program reads them while
// it is being constructed. ProgramSeams then swaps the store path, the sound player and the
// document opener for local ones. This class is such an opener: it keeps the requested names in
// order, so that a test can compare the whole list.
class RecordingDocuments : public kubaro::DocumentOpener {
 public:
  void OpenDocument(const QString& fileName) override { opened << fileName; }
  QStringList opened;
};

std::string StoredVersion(const std::filesystem::path& file) {
  kubaro::SettingsStore store(file);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in a void
  // function.
  EXPECT_TRUE(store.Open(kubaro::store::RootKey));
  return store.ReadText(kubaro::store::AppVersion);
}

// Changes the file around SettingsStore, which is how a test gets a value of another type into it.
// The ASSERT leaves only this function, so the calling test runs on after a failed open.
void Execute(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite also answers SQLITE_OK when an UPDATE matches no row, so the row has to exist before
  // this is called.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

TEST(KubaroProgramVersion, StartUpWritesThisVersionOverWhateverIsStored) {
  QTemporaryDir folder;
  const std::filesystem::path file = folder.filePath(QStringLiteral("settings.sqlite")).toStdString();
  KubaroProgram::RecordVersion(file);
  EXPECT_EQ(StoredVersion(file), KubaroVersion) << "a fresh store";

  const char* stale[] = {
      "UPDATE vals SET data = '0.9' WHERE name = 'AppVersion'",
      "UPDATE vals SET data = 11 WHERE name = 'AppVersion'",  // stored with another type
  };
  // The row written for the fresh store is what both statements change. The second one starts from
  // the version that the first round put back.
  for (const char* sql : stale) {
    Execute(file, sql);
    KubaroProgram::RecordVersion(file);
    EXPECT_EQ(StoredVersion(file), KubaroVersion) << sql;
  }
}

TEST(KubaroProgramVersion, AStoreThatCannotBeOpenedIsLeftAlone) {
  QTemporaryDir folder;
  QFile blocker(folder.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  // A path below a regular file can never be opened, whatever rights the user running the test
  // has.
  const std::filesystem::path file = blocker.fileName().toStdString() + "/settings.sqlite";
  EXPECT_NO_THROW(KubaroProgram::RecordVersion(file));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The switch is read while the main window is being made, outside the event loop whose errors
// reach the error box: the program shows the error itself and starts as usual, sound off.
TEST(KubaroProgramStart, ASoundSwitchOfAnotherTypeIsReportedAndTheWindowStillComes) {
  QTemporaryDir folder;
  const std::filesystem::path file = folder.filePath(QStringLiteral("settings.sqlite")).toStdString();
  {
    kubaro::SettingsStore store(file);
    ASSERT_TRUE(store.Open(kubaro::store::OptionsKey));
    // Creates the row that the UPDATE below changes. The value stays 1 and only its type goes from
    // text to integer.
    store.WriteText(kubaro::store::Sound, "1");
  }
  Execute(file, "UPDATE vals SET data = 1 WHERE name = 'Sound'");
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Queued before the program is made, because the box is modal and holds the constructor until a
  // button is clicked. The timer fires once an event loop runs, then waits for the box.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Text and icon are copied before the click, as the box is gone by the time the constructor
    // returns.
    shown = box->text();
    icon = box->icon();
    box->buttons().front()->click();
  });

  ProgramSeams seams;
  seams.PrepareBestPlay = false;  // nothing here needs the table of best play
  seams.StoreFile = file;
  seams.WorkingDirectory = folder.path().toStdString();
  seams.PlaySound = [](const std::string&) {};
  KubaroProgram program(std::move(seams));

  EXPECT_EQ(shown, QStringLiteral("Invalid data type for 'Sound'"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  // The stored value is 1, yet a switch that cannot be read counts as off.
  EXPECT_FALSE(program.MainForm().Table().State().SoundOn);
  EXPECT_FALSE(program.MainForm().Table().View().RollEnabled);
}

TEST(KubaroProgramStart, StartsInAWorkingFolderThatIsGone) {
  QTemporaryDir store;
  // Taken first, because current_path() throws once the working folder has been removed.
  const std::filesystem::path home = std::filesystem::current_path();
  {
    // Its destructor deletes the folder at the end of this block, while the process still stands
    // in it.
    QTemporaryDir gone;
    std::filesystem::current_path(gone.path().toStdString());
  }
  ProgramSeams seams;
  seams.PrepareBestPlay = false;  // nothing here needs the table of best play
  seams.StoreFile = store.filePath(QStringLiteral("settings.sqlite")).toStdString();
  seams.PlaySound = [](const std::string&) {};
  EXPECT_NO_THROW(KubaroProgram program(std::move(seams)));
  // The working folder belongs to the whole process, so later tests would otherwise start in the
  // deleted one.
  std::filesystem::current_path(home);
}

TEST(KubaroProgramStore, LivesInTheUsersDataFolder) {
  QTemporaryDir home;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  const std::filesystem::path file = KubaroProgram::DefaultStoreFile();
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing, so both states are put back as they were.
  if (saved.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", saved);
  }
  EXPECT_EQ(file, std::filesystem::path(home.path().toStdString()) / "Hollowmere/Kubaro/settings.sqlite");
  // The temporary home starts empty, so DefaultStoreFile itself must have made the folder.
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

}  // namespace

// A program started from a folder without its files, as a user starts `kubaro` from a terminal:
// the About clip, the read-me and a sound named without a folder come from the data folder.
TEST(KubaroProgramData, TheDataFolderStandsInForAWorkingFolderWithoutTheFiles) {
  QTemporaryDir work;
  QTemporaryDir data;
  kubaro::AviClipWriter clip(8, 4, 3000, kubaro::ClipPixelFormat::Rgb24);
  // An 8 by 4 frame needs 32 pixels. The frames differ in the lowest byte, from 0xFF000001 to
  // 0xFF00000A.
  for (std::uint32_t frame = 1; frame <= 10; ++frame) clip.AddFrame(kubaro::ClipFrame(32, 0xFF000000u | frame));
  clip.Save(std::filesystem::path(data.path().toStdString()) / "kubaro.avi");
  for (const char* name : {"Readme.doc", "roll.wav"}) {
    QFile file(data.filePath(QString::fromLatin1(name)));
    // Empty files are enough, since the opener and the sound function here only note the path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  RecordingDocuments documents;
  std::vector<std::string> sounds;
  ProgramSeams seams;
  seams.PrepareBestPlay = false;  // nothing here needs the table of best play
  seams.StoreFile = work.filePath(QStringLiteral("settings.sqlite")).toStdString();
  seams.WorkingDirectory = work.path().toStdString();
  seams.DataFolder = data.path().toStdString();
  seams.PlaySound = [&sounds](const std::string& path) { sounds.push_back(path); };
  // The seam holds a plain pointer and the sound function a reference, so both targets are
  // declared before the program and outlive it.
  seams.Documents = &documents;
  KubaroProgram program(std::move(seams));
  program.Show();

  QStringList errors;  // an error box is closed at once, so that a missing clip fails and ends the test
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&errors] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      errors << box->text();
      box->buttons().front()->click();
    }
  });
  closer.start(10);
  program.MainForm().findChild<QAction*>(QStringLiteral("About1"))->trigger();
  TAboutWindow* about = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<TAboutWindow*>(window); box != nullptr && box->isVisible()) about = box;
  }
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Animation().IsPlaying());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral("; ")).toStdString();

  program.MainForm().findChild<QAction*>(QStringLiteral("KubaroDocument1"))->trigger();
  // Comparing the whole list also proves that the document was opened just once.
  EXPECT_EQ(documents.opened, QStringList{data.filePath(QStringLiteral("Readme.doc"))});
  program.MainForm().PlaySound("roll.wav");
  EXPECT_EQ(sounds, std::vector<std::string>{data.filePath(QStringLiteral("roll.wav")).toStdString()});
}
