// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// The desktop's service that opens a document with the program associated with its type.
// The program uses DesktopDocumentOpener; tests use a fake.
namespace kubaro {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Opens the named file of the working directory. Nothing is reported: a missing file or a
  // type without an associated program simply opens nothing.
  virtual void OpenDocument(const QString& fileName) = 0;
};

}  // namespace kubaro
