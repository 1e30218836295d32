// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ui/common/DecimalText.h"

namespace {

// Turns stored series into a chart that is worked out afresh at each paint. The setters keep their
// values and ask for a repaint; ranges, tick steps and the plot area are computed on demand, so no
// cached layout can go stale. paintEvent gathers them in a Scale, whose Map turns data into
// pixels, and passes it to the axes and then the series; the legend needs none. The bar width
// steers both halves: above zero it widens the ranges, keeps y steps at 1 or more and switches
// painting from lines to bars.
constexpr int Margin = 8;
constexpr int TickLength = 4;
constexpr int TargetTicks = 5;
constexpr int LegendSample = 24;
constexpr double LoneMark = 3.5;  // the radius of a series' only point

// Chosen by index modulo four, as the colours are, so a fifth line looks like the first.
constexpr std::array<Qt::PenStyle, 4> Dashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

// A step of 1, 2 or 5 times a power of ten that cuts the span into about `ticks` parts.
double NiceStep(double span, int ticks) {
  // The span must be above zero, or the logarithm has no finite value. A span of 12 in 5 parts
  // gives a rough step of 2.4 and a power of 1; 1 and 2 fall short, so the step is 5.
  const double rough = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  // Reached when the rough step is more than 5 times the power: a span of 37 in 5 parts gives 7.4,
  // hence 10.
  return 10 * power;
}

// Lists the multiples of step from low to high; step must be above zero for the loop to end. The
// tolerance of a billionth of a step absorbs rounding at both ends: a low end that divides to
// 3.0000000000000004 still starts at 3, not 4.
std::vector<double> TicksOf(double low, double high, double step) {
  std::vector<double> ticks;
  for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + step * 1e-9; tick += step) {
    // Adding 0.1 three times to -0.3 ends near zero, not on it; such a tick becomes exactly 0, so
    // that no tiny remainder reaches the label.
    ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
  }
  return ticks;
}

QString TickText(double value, double step) {
  // Just enough decimals to tell neighbouring ticks apart: a step of 0.5 gives 0.30, rounded up to
  // 1, and 0.05 gives 1.30, rounded up to 2.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
  return kubaro::ui::DecimalText(value, decimals);
}

}  // namespace

// Values to pixels, and the ticks of both axes.
struct LineChart::Scale {
  QRect Area;
  // Map divides by the span of both ranges, so neither may be empty; XRange and YRange widen
  // theirs to ensure it.
  Range X;
  Range Y;
  double XStep = 1;
  double YStep = 1;

  QPointF Map(const QPointF& point) const {
    const double x = Area.left() + (point.x() - X.Low) / (X.High - X.Low) * Area.width();
    // Pixels grow downwards, so the value is subtracted. A QRect's bottom() is its last row
    // inside, and the axis lies one below: with top 20 and height 100, Low maps to 120 and High to
    // 20.
    const double y = Area.bottom() + 1 - (point.y() - Y.Low) / (Y.High - Y.Low) * Area.height();
    return {x, y};
  }
};

LineChart::LineChart(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

std::vector<QPointF> LineChart::Indexed(const std::vector<double>& values) {
  std::vector<QPointF> points;
  points.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) points.emplace_back(static_cast<double>(i), values[i]);
  return points;
}

void LineChart::SetAxisTitles(const QString& x, const QString& y) {
  xTitle_ = x;
  yTitle_ = y;
  update();
}

void LineChart::SetSeries(std::vector<Series> series) {
  series_ = std::move(series);
  update();
}

void LineChart::SetBars(double width) {
  // A negative width counts as zero and so selects lines.
  barWidth_ = std::max(0.0, width);
  update();
}

// The y title runs along the whole height beside the axis, which is more than the axis itself.
int LineChart::YTitleRoom() const { return std::max(0, height() - 2 * Margin); }

QString LineChart::YTitleAsDrawn() const {
  return QFontMetrics(font()).elidedText(yTitle_, Qt::ElideRight, YTitleRoom());
}

QSize LineChart::sizeHint() const { return {480, 260}; }

QSize LineChart::minimumSizeHint() const { return {200, 120}; }

LineChart::Range LineChart::XRange() const {
  // Starts inside out, so the first point sets both ends; if it is still inverted after the loops
  // there were no points, and 0 to 1 stands in.
  Range range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  for (const Series& series : series_) {
    for (const QPointF& point : series.Points) {
      range.Low = std::min(range.Low, point.x());
      // A bar extends to the right of its x, so the range must take in its far edge; for lines the
      // width is zero and adds nothing.
      range.High = std::max(range.High, point.x() + barWidth_);
    }
  }
  if (range.Low > range.High) return {0, 1};
  // A lone point stands in the middle, not on the axis where half of it would be cut off.
  if (range.High == range.Low) return {range.Low - 0.5, range.High + 0.5};
  // The x step is never below 1, and a span of at least 1 is sure to hold a whole number to mark.
  // A single bar from 0 to 0.5 gets the range 0 to 1.
  if (range.High - range.Low < 1) range.High = range.Low + 1;
  return range;
}

// The values' span, a little wider, out to whole ticks: no line runs along the frame.
LineChart::Range LineChart::YRange() const {
  Range range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  for (const Series& series : series_) {
    for (const QPointF& point : series.Points) {
      range.Low = std::min(range.Low, point.y());
      range.High = std::max(range.High, point.y());
    }
  }
  if (range.Low > range.High) return {0, 1};
  // Bars grow from zero, so zero must be in range even when every value lies above it.
  if (barWidth_ > 0) range.Low = std::min(range.Low, 0.0);
  // The minimum of 0.5 gives equal values a span: if all are 231, lines get 230.5 to 231.5, which
  // the rounding below widens to 230.4 to 231.6.
  const double pad = std::max(0.5, (range.High - range.Low) * 0.05);
  if (barWidth_ <= 0 || range.Low < 0) range.Low -= pad;  // bars stand on the frame
  range.High += pad;
  const double step = YStepOf(range);
  return {std::floor(range.Low / step) * step, std::ceil(range.High / step) * step};
}

// Bars count games: their axis ticks whole numbers only.
double LineChart::YStepOf(const Range& range) const {
  const double step = NiceStep(range.High - range.Low, TargetTicks);
  return barWidth_ > 0 ? std::max(1.0, step) : step;
}

// The step comes from the finished range, as it does in PlotArea and paintEvent, so marks, label
// widths and label decimals agree.
std::vector<double> LineChart::YTicks() const {
  const Range y = YRange();
  return TicksOf(y.Low, y.High, YStepOf(y));
}

QRect LineChart::PlotArea() const {
  const QFontMetrics metrics(font());
  const double step = YStepOf(YRange());
  int labelWidth = 0;
  // The left edge depends on the widest y label, measured with the same text and step that
  // PaintAxes draws, so new data can move the whole plot.
  for (const double tick : YTicks()) {
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(TickText(tick, step)));
  }
  // From the left: the margin, the y title lying on its side, half a margin, the labels, the tick
  // marks and a gap of 2.
  const int left = Margin + metrics.height() + Margin / 2 + labelWidth + TickLength + 2;
  const int top = Margin + metrics.height() + Margin / 2;  // the legend's line
  // Below the area there must be room for the tick marks, a gap of 2, one line of tick labels, the
  // x title and the margin.
  const int bottom = height() - (Margin + 2 * metrics.height() + TickLength + 2);
  // An x label is centred on its tick, so half the width of two digits is kept free for a label at
  // the far right.
  return QRect(QPoint(left, top),
               QPoint(width() - Margin - metrics.horizontalAdvance(QStringLiteral("00")) / 2, bottom));
}

QColor LineChart::SeriesColor(std::size_t index) const {
  const std::array<QPalette::ColorRole, 4> roles = {QPalette::Text, QPalette::Highlight, QPalette::Link,
                                                    QPalette::LinkVisited};
  return palette().color(roles[index % roles.size()]);
}

void LineChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Scale scale;
  scale.Area = PlotArea();
  // In a small widget the margins can use up all the room, leaving a width or height of zero or
  // less; then not even the legend is drawn.
  if (scale.Area.width() < 2 || scale.Area.height() < 2) return;
  scale.X = XRange();
  scale.Y = YRange();
  // The x axis marks whole numbers only, with lines as well as with bars.
  scale.XStep = std::max(1.0, NiceStep(scale.X.High - scale.X.Low, TargetTicks));
  scale.YStep = YStepOf(scale.Y);
  PaintAxes(painter, scale);
  PaintSeries(painter, scale);
  PaintLegend(painter);
}

// Whole logical pixels without antialiasing: the axes stay crisp at any device pixel ratio.
void LineChart::PaintAxes(QPainter& painter, const Scale& scale) const {
  const QRect& area = scale.Area;
  const QFontMetrics metrics(font());
  const QColor ink = palette().color(QPalette::Text);
  QColor grid = ink;
  grid.setAlphaF(0.15f);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const double tick : YTicks()) {
    // Rounded once, so the grid line, the tick mark and the label share one pixel row.
    const int y = static_cast<int>(std::lround(scale.Map({scale.X.Low, tick}).y()));
    painter.setPen(grid);
    painter.drawLine(area.left() + 1, y, area.right(), y);
    painter.setPen(ink);
    painter.drawLine(area.left() - TickLength, y, area.left(), y);
    const QString text = TickText(tick, scale.YStep);
    painter.drawText(QRect(0, y - metrics.height() / 2, area.left() - TickLength - 2, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, text);
  }
  for (const double tick : TicksOf(scale.X.Low, scale.X.High, scale.XStep)) {
    const int x = static_cast<int>(std::lround(scale.Map({tick, scale.Y.Low}).x()));
    painter.setPen(ink);
    painter.drawLine(x, area.bottom() + 1, x, area.bottom() + 1 + TickLength);
    const QString text = TickText(tick, scale.XStep);
    const int textWidth = metrics.horizontalAdvance(text);
    // Twice the text's width and centred on the tick, so the label has room to spare on both
    // sides.
    painter.drawText(QRect(x - textWidth, area.bottom() + TickLength + 2, 2 * textWidth, metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, text);
  }
  painter.setPen(ink);
  painter.drawLine(area.left(), area.top(), area.left(), area.bottom() + 1);
  painter.drawLine(area.left(), area.bottom() + 1, area.right(), area.bottom() + 1);
  painter.drawText(QRect(area.left(), height() - Margin - metrics.height(), area.width(), metrics.height()),
                   Qt::AlignHCenter, xTitle_);
  painter.save();
  // The origin moves before the turn, since afterwards x runs up the widget and y to the right.
  // The title's box is then centred on half the height and lies one text line deep from the left
  // margin.
  painter.translate(Margin, height() / 2);
  painter.rotate(-90);
  const int titleRoom = YTitleRoom();
  painter.drawText(QRect(-titleRoom / 2, 0, titleRoom, metrics.height()), Qt::AlignHCenter, YTitleAsDrawn());
  painter.restore();
}

void LineChart::PaintSeries(QPainter& painter, const Scale& scale) const {
  if (barWidth_ > 0) {
    PaintBars(painter, scale);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.save();
  // Map puts the highest x and the lowest y one pixel beyond the area's last column and row, so
  // the clip is widened by that pixel.
  painter.setClipRect(scale.Area.adjusted(0, 0, 1, 1));
  for (std::size_t index = 0; index < series_.size(); ++index) {
    const auto& points = series_[index].Points;
    if (points.empty()) continue;
    QPainterPath path(scale.Map(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(scale.Map(points[i]));
    painter.setPen(QPen(SeriesColor(index), 2, Dashes[index % Dashes.size()], Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // A lone point joins nothing: it is marked, so that a player's first game shows.
    if (points.size() == 1) {
      painter.setBrush(SeriesColor(index));
      painter.drawEllipse(scale.Map(points.front()), LoneMark, LoneMark);
    }
  }
  painter.restore();
}

// Filled with the series' colour and edged in the text's, on whole pixels so that they stay
// crisp at any device pixel ratio.
void LineChart::PaintBars(QPainter& painter, const Scale& scale) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.save();
  painter.setClipRect(scale.Area.adjusted(0, 0, 1, 1));
  painter.setPen(palette().color(QPalette::Text));
  for (std::size_t index = 0; index < series_.size(); ++index) {
    // Shifted by one, so that the first series is filled with the highlight colour; with the text
    // colour it would merge with its own edge.
    painter.setBrush(SeriesColor(index + 1));
    for (const QPointF& point : series_[index].Points) {
      const QPoint low = scale.Map({point.x(), 0}).toPoint();
      // The right edge is mapped from its own x instead of adding a pixel width to the left one,
      // so adjoining bars meet without gaps from rounding.
      const QPoint high = scale.Map({point.x() + barWidth_, point.y()}).toPoint();
      // A stroked rectangle reaches one pixel past its QRect, so ending one row above zero puts
      // the bottom edge on the zero line. A zero value is skipped, or it would leave a flat stroke
      // there.
      if (point.y() != 0) painter.drawRect(QRect(QPoint(low.x(), high.y()), QPoint(high.x(), low.y() - 1)));
    }
  }
  painter.restore();
}

// The edge takes the pen PaintLegend has just set for the name; saving and restoring keeps the
// brush and the render hint from leaking into the next entry.
void LineChart::PaintBarSample(QPainter& painter, const QRect& box, std::size_t index) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(SeriesColor(index + 1));
  painter.drawRect(box);
  painter.restore();
}

// Along the top, right-aligned: a sample of each series' line, then its name.
void LineChart::PaintLegend(QPainter& painter) const {
  const QFontMetrics metrics(font());
  int x = width() - Margin;
  const int y = Margin + metrics.height() / 2;
  // Runs backwards because x moves left from the right edge, so the names still read in series
  // order. The test comes before the decrement, which keeps the unsigned index from being used
  // below zero.
  for (std::size_t index = series_.size(); index-- > 0;) {
    const QString& name = series_[index].Name;
    const int textWidth = metrics.horizontalAdvance(name);
    x -= textWidth;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(x, Margin, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    x -= LegendSample + 4;
    if (barWidth_ > 0) {
      PaintBarSample(painter, QRect(x, y - metrics.height() / 4, LegendSample, metrics.height() / 2), index);
    } else {
      painter.setPen(QPen(SeriesColor(index), 2, Dashes[index % Dashes.size()], Qt::FlatCap));
      painter.drawLine(QPointF(x, y), QPointF(x + LegendSample, y));
    }
    x -= 2 * Margin;
  }
}
