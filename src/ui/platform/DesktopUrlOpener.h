// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UrlOpener.h"

namespace kubaro {

// Hands the address to the desktop's default browser. The desktop decides how the browser's
// window appears, so the show command has nowhere to go.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool OpenUrl(const QUrl& url, ShowCommand show) override;
};

}  // namespace kubaro
