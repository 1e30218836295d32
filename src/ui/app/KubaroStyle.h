// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style: the desktop's own, except that the tool-bar and menu-bar extension
// icons are read from their image files only when one is first painted. Every QMenuBar makes its
// hidden overflow button at once, and reading that icon's file starts Qt's image-format plug-in
// search before the main window's first frame. The menu bar underlines its titles' access keys
// only while the keyboard is in it (Alt), so that its titles look as they always did.
class KubaroStyle : public QProxyStyle {
 public:
  KubaroStyle() = default;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
