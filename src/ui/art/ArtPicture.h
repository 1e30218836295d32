// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "ui/art/KeyboardFace.h"

class QPainter;

// A picture on a window, painted by a drawing function at the screen's own resolution.
// A clickable picture shows the hand pointer and emits clicked() on a left click; given the
// keyboard focus (a tab focus policy), it also emits it on Return and moves the focus on Up and Down.
class ArtPicture : public kubaro::art::KeyboardFace {
  Q_OBJECT

 public:
  using Painter = std::function<void(QPainter&, const QRectF& area, bool enabled)>;

  ArtPicture(Painter painter, bool clickable, QWidget* parent);
  void SetPainter(Painter painter);
  bool Clickable() const { return clickable_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool Choose() override;

 private:
  Painter painter_;
  bool clickable_;
};
