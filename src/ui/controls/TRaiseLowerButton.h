// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "ui/art/KeyboardFace.h"

class QHelpEvent;

// A flat button face with a title on its bottom edge. The pointer over it raises a one-pixel
// frame; a held mouse button sinks frame and content by one pixel. A left press released over
// the control emits clicked() while the control is still drawn lowered. Its hint lets clicks
// through to whatever lies under it. With the keyboard focus (it takes it from Tab only), Return
// emits clicked() and the arrows move the focus on; only a focus the keyboard brought is framed.
class TRaiseLowerButton : public kubaro::art::KeyboardFace {
  Q_OBJECT
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)

 public:
  enum class Bevel { None, Raised, Lowered };

  static constexpr int FixedWidth = 112;
  static constexpr int FixedHeight = 22;

  explicit TRaiseLowerButton(QWidget* parent = nullptr);

  QString Title() const { return title_; }
  void SetTitle(const QString& title);
  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  void SetTitleColor(const QColor& color);
  QColor TitleColor() const;
  // The title colour as drawn: the one set, made readable on the button's face where it is not.
  QColor DrawnTitleColor() const;
  Bevel OuterBevel() const { return bevel_; }
  // A frame in the highlight colour round the whole face: the choice the computer is about to make.
  void SetMarked(bool marked);
  bool Marked() const { return marked_; }

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool Choose() override;

 private:
  void ShowHint(const QHelpEvent& event);
  void SetBevel(Bevel bevel);
  void PaintFrame(QPainter& painter) const;
  QPoint ContentShift() const;

  QString title_ = QStringLiteral(" ");
  QPixmap picture_;
  Bevel bevel_ = Bevel::None;
  bool marked_ = false;
};
