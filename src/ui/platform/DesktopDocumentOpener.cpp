// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kubaro {

// A missing file is not handed on: the desktop would answer it with an error window of its own.
void DesktopDocumentOpener::OpenDocument(const QString& fileName) {
  const QFileInfo file(QDir::current(), fileName);
  if (!file.isFile()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace kubaro
