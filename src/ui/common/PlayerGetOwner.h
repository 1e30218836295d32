// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// What the set-up dialog does to the main window when it closes. The main window implements it,
// so neither window needs the other's header.
class PlayerGetOwner {
 public:
  virtual ~PlayerGetOwner() = default;
  virtual void EnableRollFromSetup() = 0;
  virtual void GiveFocusFromSetup() = 0;
  virtual void ShowPlayerUp(const QString& name) = 0;
};
