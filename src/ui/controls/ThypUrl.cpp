// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThypUrl.h"

#include <QUrl>

namespace kubaro {

namespace {

// A browser is the one program the launcher starts, so nothing but a web address reaches the
// desktop: a file path, a local program or a script address would be opened by whatever the
// desktop associates with it.
bool IsWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

}  // namespace

ShowCommand ShowCommandOf(TUrlShowCmd member) { return UrlShowCommands.at(static_cast<std::size_t>(member)); }

UrlLaunchError::UrlLaunchError() : std::runtime_error("Couldn't launch default browser") {}

ThypUrl::ThypUrl(UrlOpener& opener, QObject* owner)
    : QObject(owner), opener_(opener), showCommand_(TUrlShowCmd::ssShowDefault) {}

void ThypUrl::Launch() {
  const ShowCommand show = ShowCommandOf(showCommand_);
  const QUrl address(url_, QUrl::StrictMode);
  if (!IsWebAddress(address) || !opener_.OpenUrl(address, show)) throw UrlLaunchError();
}

}  // namespace kubaro
