// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentOpener.h"

namespace kubaro {

class DesktopDocumentOpener : public DocumentOpener {
 public:
  void OpenDocument(const QString& fileName) override;
};

}  // namespace kubaro
