// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroArt.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "KubaroFonts.h"
#include "ui/art/Contrast.h"
#include "ui/common/ArtTexts.h"

namespace kubaro::art {

namespace {

// Draws each picture and die as vectors and keeps the result as a pixmap, so that later repaints
// are copies. Paint and PaintDie go through DrawOnce, which finds the drawing in QPixmapCache by
// key, size and scale, or draws straight when the painter scales; icons reach the same cache
// through their engine. Below that, DrawEnabled picks the drawing function, and DrawGreyed runs it
// off screen and fades it. The caption colour is passed in captionInk, set around each picture's
// drawing. Whatever changes a picture's look must also be in its key, or an old pixmap is shown.
const QColor Ink(40, 30, 20);
const QColor Ivory(255, 253, 240);
const QColor Cream(228, 220, 196);
const QColor Crimson(196, 30, 40);
const QColor Gold(250, 196, 40);
const QColor Leaf(40, 150, 60);
const QColor Sky(40, 100, 200);

// Pip places on a 3 x 3 lattice, columns and rows 0..2.
using Pips = std::vector<std::pair<int, int>>;
// Pairs are column, then row, so a 2 runs from top left to bottom right. A face outside 1 to 6
// gives a blank die.
Pips PipsOf(int face) {
  switch (face) {
    case 1: return {{1, 1}};
    case 2: return {{0, 0}, {2, 2}};
    case 3: return {{0, 0}, {1, 1}, {2, 2}};
    case 4: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case 5: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    case 6: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    default: return {};
  }
}

// Measures are shares of the width, so the rectangle is expected to be square. On a die 100 wide
// the pips sit at 22, 50 and 78 with radius 9.5.
void DrawDie(QPainter& p, const QRectF& r, int face, const QColor& pipColour) {
  const qreal corner = r.width() * 0.18;
  QLinearGradient body(r.topLeft(), r.bottomRight());
  body.setColorAt(0, Ivory);
  body.setColorAt(1, Cream);
  // The outline thins with the die but stops at 1: a die 44 wide gets 2, one 15 wide gets 1.
  p.setPen(QPen(Ink, std::max<qreal>(1.0, r.width() / 22)));
  p.setBrush(body);
  p.drawRoundedRect(r, corner, corner);
  const qreal step = r.width() * 0.28;
  const qreal radius = r.width() * 0.095;
  const QPointF centre = r.center();
  p.setPen(Qt::NoPen);
  p.setBrush(pipColour);
  for (const auto& [column, row] : PipsOf(face)) {
    const QPointF at(centre.x() + (column - 1) * step, centre.y() + (row - 1) * step);
    p.drawEllipse(at, radius, radius);
  }
}

// The largest centred square, less the margin on each side: 40 x 30 with margin 2 gives side 26 at
// x 7, y 2. The shorter side must exceed twice the margin.
QRectF Square(const QRectF& area, qreal margin = 0) {
  const qreal side = std::min(area.width(), area.height()) - 2 * margin;
  return {area.center().x() - side / 2, area.center().y() - side / 2, side, side};
}

// The colour of the captions being drawn: the ink, unless the window behind is too dark for it.
QColor captionInk = Ink;

// The upper part of a top-bar button holds the drawing, a small caption sits below it.
void DrawCaption(QPainter& p, const QRectF& area, const char* caption) {
  const QString text = QCoreApplication::translate(kubaro::ui::ArtContext, caption);
  p.setPen(captionInk);
  p.setFont(fonts::Plain(9, true));
  // The same 12 units that IconArea leaves free; the two must change together.
  const QRectF line(area.left(), area.bottom() - 12, area.width(), 12);
  p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

// A 48 x 48 button keeps 48 x 36 above the caption; less the margin of 2, that is a square of 32
// at x 8, y 2.
QRectF IconArea(const QRectF& area) {
  return Square(QRectF(area.left(), area.top(), area.width(), area.height() - 12), 2);
}

void DrawBadge(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  p.setPen(QPen(Qt::white, radius * 0.35));
  p.setBrush(colour);
  p.drawEllipse(centre, radius, radius);
}

void DrawNewGame(QPainter& p, const QRectF& area) {
  const QRectF icon = IconArea(area);
  // In an icon 32 wide the die is 25.6 wide, and the badge of radius 6.4 is centred on its lower
  // right corner. The badge comes later, so it lies on top.
  DrawDie(p, icon.adjusted(0, 0, -icon.width() * 0.2, -icon.height() * 0.2), 5, Ink);
  const qreal radius = icon.width() * 0.2;
  const QPointF centre(icon.right() - radius, icon.bottom() - radius);
  DrawBadge(p, centre, radius, Leaf);
  p.setPen(QPen(Qt::white, radius * 0.35, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre - QPointF(radius * 0.5, 0), centre + QPointF(radius * 0.5, 0));
  p.drawLine(centre - QPointF(0, radius * 0.5), centre + QPointF(0, radius * 0.5));
  DrawCaption(p, area, kubaro::ui::ArtText::New);
}

void DrawHighScores(QPainter& p, const QRectF& area) {
  const QRectF r = IconArea(area);
  const qreal w = r.width();
  // The outline runs clockwise from the left end of the rim: across, down the right of the bowl to
  // stem and foot, then mirrored back up.
  QPainterPath cup;
  cup.moveTo(r.left() + w * 0.2, r.top() + w * 0.1);
  cup.lineTo(r.right() - w * 0.2, r.top() + w * 0.1);
  cup.cubicTo(r.right() - w * 0.2, r.top() + w * 0.5, r.center().x() + w * 0.1, r.top() + w * 0.62,
              r.center().x() + w * 0.06, r.top() + w * 0.66);
  cup.lineTo(r.center().x() + w * 0.06, r.top() + w * 0.78);
  cup.lineTo(r.center().x() + w * 0.2, r.top() + w * 0.9);
  cup.lineTo(r.center().x() - w * 0.2, r.top() + w * 0.9);
  cup.lineTo(r.center().x() - w * 0.06, r.top() + w * 0.78);
  cup.lineTo(r.center().x() - w * 0.06, r.top() + w * 0.66);
  cup.cubicTo(r.center().x() - w * 0.1, r.top() + w * 0.62, r.left() + w * 0.2, r.top() + w * 0.5, r.left() + w * 0.2,
              r.top() + w * 0.1);
  QLinearGradient shine(r.topLeft(), r.topRight());
  shine.setColorAt(0, Gold.darker(130));
  shine.setColorAt(0.4, Gold.lighter(140));
  shine.setColorAt(1, Gold.darker(120));
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(Qt::NoBrush);
  // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock. The left handle
  // starts at its top and bends left; the right one starts at its bottom and bends right.
  p.drawArc(QRectF(r.left() + w * 0.05, r.top() + w * 0.16, w * 0.3, w * 0.3), 90 * 16, 180 * 16);
  p.drawArc(QRectF(r.right() - w * 0.35, r.top() + w * 0.16, w * 0.3, w * 0.3), -90 * 16, 180 * 16);
  p.setBrush(shine);
  p.drawPath(cup);
  DrawCaption(p, area, kubaro::ui::ArtText::Scores);
}

void DrawReplay(QPainter& p, const QRectF& area) {
  const QRectF r = IconArea(area).adjusted(2, 2, -2, -2);
  const qreal w = r.width();
  p.setPen(QPen(Sky, w * 0.14, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // The sweep of 290 degrees starts at 100, just left of the top, and ends at 390, which is 30,
  // leaving a gap of 70 degrees at the upper right.
  p.drawArc(r.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08), 100 * 16, 290 * 16);
  const qreal angle = 100 * std::numbers::pi / 180;
  // The arrowhead sits where the arc starts: 0.42 is the arc's radius, half of the width less 0.08
  // on each side. The sine is subtracted because y grows downward while the angles run
  // counter-clockwise.
  const QPointF tip(r.center().x() + std::cos(angle) * w * 0.42, r.center().y() - std::sin(angle) * w * 0.42);
  QPolygonF head;
  head << tip + QPointF(-w * 0.22, 0) << tip + QPointF(w * 0.08, -w * 0.2) << tip + QPointF(w * 0.08, w * 0.2);
  p.setPen(Qt::NoPen);
  p.setBrush(Sky);
  p.drawPolygon(head);
  // A margin of 0.3 leaves a die 0.4 wide. Its corners, about 0.28 from the centre, clear the
  // ring's inner edge at 0.35.
  DrawDie(p, Square(r, w * 0.3), 2, Ink);
  DrawCaption(p, area, kubaro::ui::ArtText::Replay);
}

void DrawExitGame(QPainter& p, const QRectF& area) {
  const QRectF r = IconArea(area);
  const qreal w = r.width();
  const QRectF door(r.left() + w * 0.22, r.top() + w * 0.06, w * 0.5, w * 0.88);
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(150, 95, 50));
  p.drawRect(door);
  p.setBrush(Gold);
  p.drawEllipse(QPointF(door.right() - w * 0.1, door.center().y()), w * 0.05, w * 0.05);
  p.setPen(QPen(Crimson, w * 0.12, Qt::SolidLine, Qt::RoundCap));
  // The arrow starts inside the door and ends beyond its right edge, lowered so that it does not
  // cover the knob.
  const QPointF from(door.center().x(), door.center().y() + w * 0.1);
  const QPointF to(r.right() - w * 0.02, from.y());
  p.drawLine(from, to);
  p.drawLine(to, to + QPointF(-w * 0.16, -w * 0.14));
  p.drawLine(to, to + QPointF(-w * 0.16, w * 0.14));
  DrawCaption(p, area, kubaro::ui::ArtText::Exit);
}

// The text becomes a path so that it can take a gradient and be fitted to its place whatever its
// length in translation; the font's size is only a starting size. The text must not be empty, as
// its bounds are divisors.
void DrawOutlinedText(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& top,
                      const QColor& bottom) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // The tighter direction decides: text 200 x 40 in an area 120 x 50 gives min(0.576, 1.125) =
  // 0.576.
  const qreal scale = std::min(area.width() * 0.96 / bounds.width(), area.height() * 0.9 / bounds.height());
  p.save();
  // Transforms take effect last to first: the text's centre goes to the origin, is scaled there,
  // then moves to the area's centre.
  p.translate(area.center());
  p.scale(scale, scale);
  p.translate(-bounds.center());
  QLinearGradient fill(0, bounds.top(), 0, bounds.bottom());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  // Divided by the scale so that the outline comes out 2.2 wide after scaling, for long and short
  // texts alike.
  p.setPen(QPen(Ink, 2.2 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void DrawTitle(QPainter& p, const QRectF& area) {
  // The upper three quarters: the Triple picture overlaps the bottom of the title's place.
  const QRectF upper(area.left(), area.top(), area.width(), area.height() * 0.76);
  DrawOutlinedText(p, upper, QCoreApplication::translate(kubaro::ui::ArtContext, kubaro::ui::ArtText::Title),
                   fonts::Display(40), Gold.lighter(120), Crimson);
}

void DrawTripleTitle(QPainter& p, const QRectF& area) {
  DrawOutlinedText(p, area, QCoreApplication::translate(kubaro::ui::ArtContext, kubaro::ui::ArtText::Triple),
                   fonts::Display(30), QColor(190, 160, 255), QColor(90, 30, 160));
}

void DrawRollLamp(QPainter& p, const QRectF& area) {
  const QRectF r = Square(area, 1.5);
  // The bright spot lies 0.15 of the width up and left of the middle. The lower right rim is about
  // 0.71 away, beyond the radius of 0.6, and so takes the darkest colour.
  QRadialGradient glow(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.6);
  glow.setColorAt(0, QColor(255, 250, 200));
  glow.setColorAt(0.45, QColor(255, 190, 30));
  glow.setColorAt(1, QColor(200, 90, 0));
  p.setPen(QPen(Ink, 1));
  p.setBrush(glow);
  p.drawEllipse(r);
}

void DrawPlayerMarker(QPainter& p, const QRectF& area) {
  // The inset keeps the outline, half of which falls outside the triangle, within the area.
  const QRectF r = area.adjusted(1.5, 2, -1.5, -1);
  QPolygonF arrow;
  arrow << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
  p.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Crimson);
  p.drawPolygon(arrow);
}

void DrawCheck(QPainter& p, const QRectF& r, const QColor& colour, qreal width) {
  QPainterPath tick;
  tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
  tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
  tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.28);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Without this the open tick would be filled as a triangle with the caller's last brush.
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
}

void DrawKeepMark(QPainter& p, const QRectF& area) {
  const QRectF r = Square(area, 0.75);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Leaf);
  p.drawEllipse(r);
  DrawCheck(p, r, Qt::white, r.width() * 0.16);
}

void DrawNoChecks(QPainter& p, const QRectF& area) {
  const QRectF r = Square(area, 3);
  // Drawn first, so that the crimson ring and bar lie over the tick and cross it out.
  DrawCheck(p, r, Leaf, r.width() * 0.14);
  p.setPen(QPen(Crimson, r.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r.adjusted(1, 1, -1, -1));
  p.drawLine(QPointF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.2),
             QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * 0.2));
}

void DrawUndo(QPainter& p, const QRectF& area) {
  const QRectF r = Square(area, 3);
  const qreal w = r.width();
  QPainterPath hook;
  hook.moveTo(r.left() + w * 0.3, r.top() + w * 0.35);
  hook.lineTo(r.left() + w * 0.62, r.top() + w * 0.35);
  // A curve goes three quarters of the way to control points placed like these: from 0.62 it turns
  // back at about 0.905 of the width, which leaves room for half the pen, 0.07.
  hook.cubicTo(r.right(), r.top() + w * 0.35, r.right(), r.bottom() - w * 0.05, r.left() + w * 0.62,
               r.bottom() - w * 0.05);
  hook.lineTo(r.left() + w * 0.25, r.bottom() - w * 0.05);
  p.setPen(QPen(Sky, w * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  QPolygonF head;
  // The head's base at 0.36 reaches past the hook's start at 0.3, so no gap shows between them.
  head << QPointF(r.left(), r.top() + w * 0.35) << QPointF(r.left() + w * 0.36, r.top() + w * 0.08)
       << QPointF(r.left() + w * 0.36, r.top() + w * 0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(Sky);
  p.drawPolygon(head);
}

void DrawRollDice(QPainter& p, const QRectF& area) {
  // In an area 50 x 40 the side is min(29, 32) = 29, and the dice overlap by 10 across and 20
  // down. The front die is drawn last.
  const qreal side = std::min(area.width() * 0.58, area.height() * 0.8);
  const QRectF back(area.right() - side - 1, area.top() + 1, side, side);
  const QRectF front(area.left() + 1, area.bottom() - side - 1, side, side);
  DrawDie(p, back, 3, Ink);
  DrawDie(p, front, 5, Crimson);
}

void DrawEnabled(QPainter& p, Picture picture, const QRectF& area) {
  // With no default label, a compiler can warn when a Picture has no drawing here.
  switch (picture) {
    case Picture::NewGame: DrawNewGame(p, area); break;
    case Picture::HighScores: DrawHighScores(p, area); break;
    case Picture::Replay: DrawReplay(p, area); break;
    case Picture::ExitGame: DrawExitGame(p, area); break;
    case Picture::Title: DrawTitle(p, area); break;
    case Picture::TripleTitle: DrawTripleTitle(p, area); break;
    case Picture::RollLamp: DrawRollLamp(p, area); break;
    case Picture::PlayerMarker: DrawPlayerMarker(p, area); break;
    case Picture::KeepMark: DrawKeepMark(p, area); break;
    case Picture::NoChecks: DrawNoChecks(p, area); break;
    case Picture::Undo: DrawUndo(p, area); break;
    case Picture::RollDice: DrawRollDice(p, area); break;
  }
}

// Draws the picture off screen at the device's resolution and lays it down faded to grey.
void DrawGreyed(QPainter& p, Picture picture, const QRectF& area) {
  const qreal ratio = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
  // Sized in device pixels, while the drawing keeps logical units through the ratio: 48 x 48 at
  // ratio 2 gives an image of 96 x 96.
  QImage image((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    // The inner scope ends this painter before the pixels are read and changed below.
    QPainter off(&image);
    off.setRenderHint(QPainter::Antialiasing);
    DrawEnabled(off, picture, QRectF(QPointF(0, 0), area.size()));
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(line[x]) / 2;
      // Pixels are premultiplied, so the grey shrinks along with the alpha: an opaque grey of 200
      // gets alpha 127 and 200 * 127 / 255 = 99. The max keeps a fully transparent pixel from
      // dividing by zero.
      const int grey = qGray(line[x]) * alpha / std::max(1, qAlpha(line[x]));
      line[x] = qRgba(grey, grey, grey, alpha);
    }
  }
  p.drawImage(area.topLeft(), image);
}

using Drawing = std::function<void(QPainter&, const QRectF& area)>;

void DrawDirectly(QPainter& painter, const QRectF& area, const Drawing& draw) {
  // Drawing functions leave their own pens and brushes set; the restore keeps those from the
  // caller's later painting.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, area);
  painter.restore();
}

// Each drawing is made once for its size and the screen's scale and laid down from then on: a roll
// repaints a die fifty times, and vector drawing with gradients is many times dearer than a copy.
QPixmap DrawnOnce(const QString& key, const QSizeF& size, qreal ratio, const Drawing& draw) {
  // Size is rounded to whole units and scale to hundredths: 48 x 48 at 1.25 ends in -48x48@125.
  // Sizes that round alike share one pixmap.
  const QString sizedKey = key + u'-' + QString::number(qRound(size.width())) + u'x' +
                           QString::number(qRound(size.height())) + u'@' + QString::number(qRound(ratio * 100));
  QPixmap drawn;
  // The cache may drop entries when it is full; the drawing is then made again.
  if (QPixmapCache::find(sizedKey, &drawn)) return drawn;
  drawn = QPixmap((size * ratio).toSize());
  drawn.setDevicePixelRatio(ratio);
  // A new pixmap's content is undefined, and the drawings leave parts of it untouched.
  drawn.fill(Qt::transparent);
  QPainter off(&drawn);
  DrawDirectly(off, QRectF(QPointF(0, 0), size), draw);
  // Painting must be finished before the pixmap is shared with the cache and the caller.
  off.end();
  QPixmapCache::insert(sizedKey, drawn);
  return drawn;
}

// A painter that scales gets the drawing itself, so that it stays sharp.
void DrawOnce(QPainter& painter, const QString& key, const QRectF& area, const Drawing& draw) {
  // Transform types are ordered, with none and plain shifts lowest, so a scale, rotation or shear
  // takes the direct way. So does a painter without a device, which has no pixel ratio to ask for.
  if (painter.transform().type() > QTransform::TxTranslate || painter.device() == nullptr) {
    DrawDirectly(painter, area, draw);
    return;
  }
  painter.drawPixmap(area.topLeft(), DrawnOnce(key, area.size(), painter.device()->devicePixelRatioF(), draw));
}

// The texts drawn into the pictures are part of the key: a picture in another language, or with
// captions in another ink, is another picture.
QString PictureKey(Picture picture, bool enabled, const QColor& ink) {
  QString texts;
  // All texts are joined, whichever of them the picture shows, so no list of which picture uses
  // which text is needed.
  for (const char* text : kubaro::ui::ArtText::All) texts += QCoreApplication::translate(kubaro::ui::ArtContext, text);
  // The last two are filled in by one call, so a percent sign in a translated text is not taken
  // for a place marker.
  return QStringLiteral("kubaro-art-%1-%2-%3-%4").arg(static_cast<int>(picture)).arg(enabled).arg(ink.name(), texts);
}

Drawing PictureDrawing(Picture picture, bool enabled, const QColor& ink) {
  return [picture, enabled, ink](QPainter& p, const QRectF& at) {
    // DrawCaption reads the shared variable, so the ink is set for this drawing and the former one
    // put back. Drawings must therefore not run on two threads at once.
    const QColor usual = std::exchange(captionInk, ink);
    if (enabled) {
      DrawEnabled(p, picture, at);
    } else {
      DrawGreyed(p, picture, at);
    }
    captionInk = usual;
  };
}

// Captions are drawn on the window behind the picture, when a window is what is painted on.
QColor InkOn(const QPainter& painter) {
  // The cast gives null for a pixmap, an image or no device at all; these have no window colour to
  // ask, and get the plain ink.
  const auto* widget = dynamic_cast<const QWidget*>(painter.device());
  return widget == nullptr ? Ink : Readable(Ink, widget->palette().color(QPalette::Window));
}

// Draws the picture at each size and state the first time a button asks for it, at the screen's
// own scale: a window shows one or two of them, so drawing every scale up front is wasted start-up.
class ArtIconEngine : public QIconEngine {
 public:
  // The size gives both the proportions and the logical units the picture is laid out in. Neither
  // side may be zero, as pixmap divides by both.
  ArtIconEngine(Picture picture, QSize size) : picture_(picture), size_(size) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Going through Paint lets the window's colour decide the caption's ink; pixmap has no window
    // to ask and uses Ink.
    Paint(*painter, picture_, QRectF(rect), mode != QIcon::Disabled);
  }

  // size is in device pixels; the picture keeps its proportions and fills as much as it can.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    // The scale serves as the pixel ratio, so caption and margins grow with the picture. A 48 x 48
    // picture asked for at 96 x 72 gets min(2, 1.5) = 1.5, a pixmap of 72 x 72.
    const qreal ratio =
        std::min(size.width() / static_cast<qreal>(size_.width()), size.height() / static_cast<qreal>(size_.height()));
    const bool enabled = mode != QIcon::Disabled;
    return DrawnOnce(PictureKey(picture_, enabled, Ink), QSizeF(size_), ratio, PictureDrawing(picture_, enabled, Ink));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The same fit as in pixmap: 48 x 48 within 96 x 72 gives 72 x 72.
    return size_.scaled(size, Qt::KeepAspectRatio);
  }
  // The caller owns the copy. Pixmaps are found by key and not by engine, so copies share them.
  QIconEngine* clone() const override { return new ArtIconEngine(picture_, size_); }

 private:
  Picture picture_;
  QSize size_;
};

}  // namespace

void Paint(QPainter& painter, Picture picture, const QRectF& area, bool enabled) {
  // Chosen once for both key and drawing: if they differed, a pixmap would be stored under another
  // ink's key.
  const QColor ink = InkOn(painter);
  DrawOnce(painter, PictureKey(picture, enabled, ink), area, PictureDrawing(picture, enabled, ink));
}

void PaintDie(QPainter& painter, const QRectF& area, int face) {
  // A die bears no text and its colours are fixed, so the face alone makes the key.
  DrawOnce(painter, QStringLiteral("kubaro-die-%1").arg(face), area,
           [face](QPainter& p, const QRectF& at) { DrawDie(p, at.adjusted(0.5, 0.5, -0.5, -0.5), face, Ink); });
}

// QIcon takes ownership of the engine, so nothing here deletes it.
QIcon Icon(Picture picture, QSize size) { return QIcon(new ArtIconEngine(picture, size)); }

}  // namespace kubaro::art
