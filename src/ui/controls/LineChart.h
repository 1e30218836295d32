// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

// A line chart drawn with QPainter: one or more named series over labelled axes, with a legend.
// Every colour comes from the widget's palette, and each series also has a dash pattern of its
// own, so the lines tell apart under light and dark palettes and without colour.
//
//   chart->SetAxisTitles(tr("Decision"), tr("Expected final score"));
//   chart->SetSeries({{tr("Expected"), LineChart::Indexed(values)}, {tr("Final"), {{0, 231}, {40, 231}}}});
class LineChart : public QWidget {
  Q_OBJECT

 public:
  struct Series {
    QString Name;
    std::vector<QPointF> Points;  // in the order they are joined
  };

  explicit LineChart(QWidget* parent = nullptr);

  // Points at x = 0, 1, 2, ... for the values in turn.
  static std::vector<QPointF> Indexed(const std::vector<double>& values);

  void SetAxisTitles(const QString& x, const QString& y);
  void SetSeries(std::vector<Series> series);
  // With a width above zero each point is drawn as a bar from zero up to its y, from its x to
  // x + width, as a histogram's bins are; zero (the default) joins the points by lines.
  void SetBars(double width);
  double BarWidth() const { return barWidth_; }
  const std::vector<Series>& SeriesShown() const { return series_; }
  QString XTitle() const { return xTitle_; }
  QString YTitle() const { return yTitle_; }
  // The y title as it is drawn: whole where the chart is tall enough, otherwise cut with "…".
  QString YTitleAsDrawn() const;
  // The values the y axis marks, lowest first.
  std::vector<double> YTicks() const;
  // Where the lines are drawn, inside the axes, in the widget's coordinates.
  QRect PlotArea() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Range {
    double Low = 0;
    double High = 1;
  };
  struct Scale;

  Range XRange() const;
  Range YRange() const;
  double YStepOf(const Range& range) const;
  QColor SeriesColor(std::size_t index) const;
  int YTitleRoom() const;
  void PaintAxes(QPainter& painter, const Scale& scale) const;
  void PaintSeries(QPainter& painter, const Scale& scale) const;
  void PaintBars(QPainter& painter, const Scale& scale) const;
  void PaintLegend(QPainter& painter) const;
  void PaintBarSample(QPainter& painter, const QRect& box, std::size_t index) const;

  QString xTitle_;
  QString yTitle_;
  std::vector<Series> series_;
  double barWidth_ = 0;
};
