// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ThypUrl.h"
#include "ui/platform/FakeUrlOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QUrl>

namespace kubaro {
namespace {

using testing::_;
using testing::Return;

using fakes::FakeUrlOpener;

// Checks ThypUrl against a mock opener, so no browser is started. An address and a show command
// are set first; Launch then either hands both to OpenUrl or throws UrlLaunchError, which it also
// does when OpenUrl returns false. The table test fixes the order of the TUrlShowCmd members and
// the number that each one maps to.
TEST(TUrlShowCmd, EachMemberHasItsShowCommand) {
  // Listed in declaration order, because the index is also the expected ordinal. Two members share
  // command 3, so a command cannot be turned back into a member.
  const std::vector<std::pair<TUrlShowCmd, int>> table = {
      {TUrlShowCmd::ssHide, 0},          {TUrlShowCmd::ssMaximize, 3},       {TUrlShowCmd::ssMinimize, 6},
      {TUrlShowCmd::ssRestore, 9},       {TUrlShowCmd::ssShow, 5},           {TUrlShowCmd::ssShowDefault, 10},
      {TUrlShowCmd::ssShowMaximized, 3}, {TUrlShowCmd::ssShowMinimized, 2},  {TUrlShowCmd::ssShowMinNoActivate, 7},
      {TUrlShowCmd::ssShowNA, 8},        {TUrlShowCmd::ssShowNoActivate, 4}, {TUrlShowCmd::ssShowNormal, 1},
  };
  for (std::size_t ordinal = 0; ordinal < table.size(); ++ordinal) {
    const auto [member, command] = table[ordinal];
    EXPECT_EQ(static_cast<std::size_t>(member), ordinal);
    EXPECT_EQ(static_cast<int>(ShowCommandOf(member)), command) << "member " << ordinal;
  }
}

TEST(ThypUrl, StartsWithNoAddressAndTheDefaultShowCommand) {
  FakeUrlOpener opener;
  QObject owner;
  // The parent deletes the object. The opener is declared before the owner and so outlives both.
  auto* url = new ThypUrl(opener, &owner);
  EXPECT_EQ(url->parent(), &owner);
  EXPECT_TRUE(url->Url().isEmpty());
  EXPECT_EQ(url->UrlShowCommand(), TUrlShowCmd::ssShowDefault);
}

TEST(ThypUrl, HandsTheAddressAndShowCommandToTheDesktop) {
  FakeUrlOpener opener;
  ThypUrl url(opener);
  url.SetUrl("https://kubaro.example.org/home?lang=en");
  url.SetUrlShowCommand(TUrlShowCmd::ssHide);
  EXPECT_CALL(opener, OpenUrl(QUrl("https://kubaro.example.org/home?lang=en"), ShowCommand::Hide))
      .WillOnce(Return(true));
  url.Launch();
}

TEST(ThypUrl, DesktopThatDoesNotTakeTheAddressIsReported) {
  FakeUrlOpener opener;
  ThypUrl url(opener);
  url.SetUrl("http://kubaro.example.org/");
  EXPECT_CALL(opener, OpenUrl(_, ShowCommand::ShowDefault)).WillOnce(Return(false));
  try {
    url.Launch();
    FAIL() << "no error";
  } catch (const UrlLaunchError& error) {
    EXPECT_STREQ(error.what(), "Couldn't launch default browser");
  }
}

TEST(ThypUrl, AnythingButAWebAddressNeverReachesTheDesktop) {
  // Covers blank text, a missing scheme, schemes other than http and https, a web scheme with no
  // host, and a host with a space in it.
  for (const char* address :
       {"", "   ", "kubaro.example.org", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
        "ftp://kubaro.example.org/", "mailto:someone@example.org", "https://", "http:kubaro.example.org",
        "https://kubaro example.org/", "smb://server/share"}) {
    // A new mock for each address is verified at the end of its round, which ties an unwanted call
    // to the address that caused it.
    FakeUrlOpener opener;
    EXPECT_CALL(opener, OpenUrl(_, _)).Times(0);
    ThypUrl url(opener);
    url.SetUrl(address);
    EXPECT_THROW(url.Launch(), UrlLaunchError) << address;
  }
}

}  // namespace
}  // namespace kubaro
