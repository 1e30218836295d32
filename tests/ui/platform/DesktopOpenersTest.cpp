// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/DesktopDocumentOpener.h"
#include "ui/platform/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

namespace kubaro {
namespace {

// Stands in for the desktop: Qt hands it every address of the schemes it is registered for.
class DesktopRecorder : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by its name, so the text must match the slot Open, which has to stay a
  // slot of a Q_OBJECT class.
  explicit DesktopRecorder(const std::vector<QString>& schemes) : schemes_(schemes) {
    for (const auto& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  // Without this Qt would keep sending addresses to a recorder that is gone.
  ~DesktopRecorder() override {
    for (const auto& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }

  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }

 private:
  std::vector<QString> schemes_;
};

// Runs in a folder of its own and goes back to the one it found.
class InFolder : public testing::Test {
 protected:
  // The old path is read before the body changes folders.
  InFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  // Leaves the folder before folder_ is destroyed, which happens after this body and deletes the
  // directory.
  ~InFolder() override { QDir::setCurrent(previous_); }

  QTemporaryDir folder_;

 private:
  QString previous_;
};

TEST(DesktopUrlOpener, HandsTheAddressToTheDesktop) {
  DesktopRecorder desktop({"https"});
  DesktopUrlOpener opener;
  EXPECT_TRUE(opener.OpenUrl(QUrl("https://kubaro.example.org/"), ShowCommand::ShowNormal));
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl("https://kubaro.example.org/")});
}

using DesktopDocumentOpenerTest = InFolder;

TEST_F(DesktopDocumentOpenerTest, OpensTheDocumentOfTheWorkingFolder) {
  // Opening for writing creates the file. It stays empty, since it only has to exist.
  QFile readMe(folder_.filePath("Readme.doc"));
  ASSERT_TRUE(readMe.open(QIODevice::WriteOnly));
  readMe.close();
  DesktopRecorder desktop({"file"});

  DesktopDocumentOpener().OpenDocument("Readme.doc");

  // The name goes in relative but must reach the desktop as the full path in the working folder.
  EXPECT_EQ(desktop.opened,
            std::vector<QUrl>{QUrl::fromLocalFile(QDir(folder_.path()).absoluteFilePath("Readme.doc"))});
}

// The temporary folder is new for each test, so no Readme.doc is there.
TEST_F(DesktopDocumentOpenerTest, MissingDocumentOpensNothing) {
  DesktopRecorder desktop({"file"});
  DesktopDocumentOpener().OpenDocument("Readme.doc");
  EXPECT_TRUE(desktop.opened.empty());
}

}  // namespace
}  // namespace kubaro

#include "DesktopOpenersTest.moc"
