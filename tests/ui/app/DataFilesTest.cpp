// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "ui/app/DataFiles.h"

namespace {

// A working folder and a data folder, each holding some of the program's files.
class DataFilesTest : public testing::Test {
 protected:
  // The files stay empty, since the tests ask only where a file lies. Each QFile closes at the end
  // of its round.
  void SetUp() override {
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/sounds")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/Readme.doc")));  // a folder, not the file
    for (const char* file :
         {"work/both.wav", "work/kubaro.avi", "data/both.wav", "data/roll.wav", "data/sounds/five.wav"}) {
      QFile made(root.filePath(QString::fromLatin1(file)));
      ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
  }

  // Builds the path without looking at the disk, so it also serves for "elsewhere", a folder that
  // is never made.
  std::filesystem::path Path(const char* name) const { return root.filePath(QString::fromLatin1(name)).toStdString(); }

  QTemporaryDir root;
};

TEST_F(DataFilesTest, TheWorkingFolderComesFirstAndTheDataFolderHelpsOut) {
  const DataFiles files(Path("work"), Path("data"));
  struct Case {
    std::string name;
    std::string located;
  };
  // A name found in the working folder comes back as it was given, without the folder in front.
  // The absolute path shows that its last part is not searched for: roll.wav lies in the data
  // folder, yet the path comes back unchanged.
  const Case cases[] = {
      {"roll.wav", (Path("data") / "roll.wav").string()},                // only in the data folder
      {"sounds/five.wav", (Path("data") / "sounds/five.wav").string()},  // in a folder of it
      {"both.wav", "both.wav"},                                          // the working folder's
      {"kubaro.avi", "kubaro.avi"},                                      // only in the working folder
      {"missing.wav", "missing.wav"},                                    // nowhere: as given
      {"Readme.doc", "Readme.doc"},                                      // a folder of that name
      {(Path("elsewhere") / "roll.wav").string(), (Path("elsewhere") / "roll.wav").string()},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.Locate(c.name), c.located);
  }
  EXPECT_EQ(files.FolderOf("roll.wav"), Path("data"));
  EXPECT_EQ(files.FolderOf("kubaro.avi"), Path("work"));
  // A file that is nowhere counts as the working folder's, in line with Locate giving its name
  // back unchanged.
  EXPECT_EQ(files.FolderOf("missing.wav"), Path("work"));
}

TEST_F(DataFilesTest, WithoutADataFolderOnlyTheWorkingFolderCounts) {
  // The braces give an empty path. roll.wav does exist under data, but the object has not been
  // told of that folder.
  const DataFiles files(Path("work"), {});
  EXPECT_EQ(files.Locate("roll.wav"), "roll.wav");
  EXPECT_EQ(files.FolderOf("roll.wav"), Path("work"));
}

TEST(DataFilesInstalled, TheDataFolderLiesBesideTheProgramsFolder) {
  for (const char* program : {"/usr/games/kubaro", "/opt/kubaro/bin/kubaro"}) {
    SCOPED_TRACE(program);
    // Two steps up from the program: /usr/games/kubaro leads to /usr and so to /usr/share/kubaro,
    // and the second program leads to /opt/kubaro/share/kubaro.
    const std::filesystem::path folder = std::filesystem::path(program).parent_path().parent_path();
    EXPECT_EQ(DataFiles::InstalledBeside(program), folder / "share/kubaro");
  }
}

}  // namespace
