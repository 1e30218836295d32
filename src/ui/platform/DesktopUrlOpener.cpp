// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kubaro {

bool DesktopUrlOpener::OpenUrl(const QUrl& url, ShowCommand) { return QDesktopServices::openUrl(url); }

}  // namespace kubaro
