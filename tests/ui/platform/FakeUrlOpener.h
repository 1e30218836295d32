// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmock/gmock.h>
#include <QUrl>

#include "ui/platform/UrlOpener.h"

namespace kubaro::fakes {

// Stands in for the desktop's browser: tests say what opening an address answers.
class FakeUrlOpener : public UrlOpener {
 public:
  MOCK_METHOD(bool, OpenUrl, (const QUrl& url, ShowCommand show), (override));
};

}  // namespace kubaro::fakes
