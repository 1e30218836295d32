// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace {

// Asks the base style for the icon the first time the icon is drawn or measured.
class DeferredIconEngine : public QIconEngine {
 public:
  // The base style is borrowed, not owned: it must still exist when the icon is first used.
  DeferredIconEngine(const QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Loaded().availableSizes(mode, state);
  }
  // A copy made before the first use loads its own icon later; one made afterwards shares the
  // loaded picture.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Loaded() {
    // The optional marks that the style was asked, so even an empty icon is not requested again.
    if (!icon_) icon_ = base_->standardIcon(which_);
    return *icon_;
  }

  const QStyle* base_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon KubaroStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
    // The returned QIcon owns the engine. Only the two toolbar extension buttons are deferred;
    // option and widget are dropped, since they may be gone by the time the icon is drawn.
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int KubaroStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  // The cast gives null for a null widget or another class, and both fall through to the base
  // style.
  if (hint == SH_UnderlineShortcut && qobject_cast<const QMenuBar*>(widget) != nullptr) {
    // Reads as (focus or Alt) ? 1 : 0. The keyboard is queried at each call, so the underlines
    // change only when the menu bar asks again, as in a repaint.
    return widget->hasFocus() || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier) ? 1 : 0;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
