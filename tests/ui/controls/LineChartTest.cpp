// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/controls/LineChart.h"

// The chart as it is painted at a device pixel ratio of 2 under a light and a dark palette:
// crisp axes in the palette's text colour on its base, and each series in a colour of its own.
namespace {

struct Colours {
  const char* name;
  QColor base;
  QColor text;
  QColor highlight;
};

// A light desktop and a dark one.
const Colours Palettes[] = {
    {"light", QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 90, 200)},
    {"dark", QColor(30, 30, 30), QColor(235, 235, 235), QColor(255, 170, 0)},
};

QPalette PaletteOf(const Colours& colours) {
  QPalette palette;
  palette.setColor(QPalette::Base, colours.base);
  palette.setColor(QPalette::Window, colours.base);
  palette.setColor(QPalette::Text, colours.text);
  palette.setColor(QPalette::WindowText, colours.text);
  palette.setColor(QPalette::Highlight, colours.highlight);
  return palette;
}

QImage PaintAtRatio2(LineChart& chart) {
  QImage image(chart.size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::transparent);
  chart.render(&image);
  return image;
}

// Device pixels inside `area` (logical) whose colour is exactly `colour`.
int PixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = 2 * area.top(); y < 2 * (area.bottom() + 1); ++y) {
    for (int x = 2 * area.left(); x < 2 * (area.right() + 1); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(LineChartTest, ReadsUnderLightAndDarkPalettesAtRatio2) {
  for (const Colours& colours : Palettes) {
    LineChart chart;
    chart.setPalette(PaletteOf(colours));
    chart.resize(400, 240);
    chart.SetAxisTitles(QStringLiteral("Decision"), QStringLiteral("Points"));
    chart.SetSeries({{QStringLiteral("Expected"), LineChart::Indexed({200, 200, 200, 200, 200, 200})},
                     {QStringLiteral("Final"), {{0, 240}, {5, 240}}}});
    const QImage image = PaintAtRatio2(chart);
    const QRect area = chart.PlotArea();
    ASSERT_TRUE(QRect(QPoint(0, 0), chart.size()).contains(area)) << colours.name;
    ASSERT_GT(area.width(), 200) << colours.name;

    EXPECT_EQ(image.pixelColor(1, 1), colours.base) << colours.name;
    // The x axis is one logical pixel: two whole device rows of the text colour, nothing blended
    // above or below it.
    const int axisRow = 2 * (area.bottom() + 1);
    for (const int x : {area.left() + 5, area.center().x(), area.right() - 5}) {
      int ink = 0;
      for (int y = axisRow - 4; y <= axisRow + 4; ++y) {
        const QColor pixel = image.pixelColor(2 * x, y);
        ink += pixel == colours.text ? 1 : 0;
        EXPECT_TRUE(pixel == colours.text || pixel == colours.base) << colours.name << " x " << x << " row " << y;
      }
      EXPECT_EQ(ink, 2) << colours.name << " x " << x;
    }
    // Each series in its own colour, inside the axes.
    const QRect inside = area.adjusted(2, 2, -2, -2);
    EXPECT_GT(PixelsOf(image, inside, colours.text), 200) << colours.name << ": the first series";
    EXPECT_GT(PixelsOf(image, inside, colours.highlight), 100) << colours.name << ": the second series";
    // Tick labels left of the axis and the titles below and beside it leave ink there.
    EXPECT_GT(PixelsOf(image, QRect(0, area.top(), area.left() - 6, area.height()), colours.text), 20) << colours.name;
    EXPECT_GT(PixelsOf(image, QRect(area.left(), area.bottom() + 6, area.width(), chart.height() - area.bottom() - 7),
                       colours.text),
              20)
        << colours.name;
  }
}

// The vertical range takes in every series, so a line far from the others is still inside the axes.
TEST(LineChartTest, EverySeriesFitsInsideTheAxes) {
  LineChart chart;
  chart.resize(300, 200);
  QPalette palette = PaletteOf({"light", Qt::white, Qt::black, QColor(0, 90, 200)});
  chart.setPalette(palette);
  chart.SetSeries({{QStringLiteral("low"), LineChart::Indexed({-40, -35})},
                   {QStringLiteral("high"), LineChart::Indexed({1000, 1010})}});
  const QImage image = PaintAtRatio2(chart);
  const QRect area = chart.PlotArea();
  const int highRows =
      PixelsOf(image, QRect(area.left() + 2, area.top(), area.width() - 4, area.height() / 4), QColor(0, 90, 200));
  EXPECT_GT(highRows, 50) << "the high series near the top";
  EXPECT_EQ(chart.SeriesShown().size(), 2u);
  EXPECT_EQ(chart.SeriesShown()[1].Name, QStringLiteral("high"));
}

// A player's first game is one point: it is marked whole in the middle of the plot, under both
// palettes, not as a dot cut in half on the axis.
TEST(LineChartTest, ALonePointIsMarkedInTheMiddle) {
  for (const Colours& colours : Palettes) {
    LineChart chart;
    chart.setPalette(PaletteOf(colours));
    chart.resize(400, 240);
    chart.SetSeries({{QStringLiteral("none"), {}}, {QStringLiteral("Total"), {{1, 20}}}});
    const QImage image = PaintAtRatio2(chart);
    const QRect area = chart.PlotArea();
    const QRect middle(area.center() - QPoint(6, 6), QSize(13, 13));
    EXPECT_GT(PixelsOf(image, middle, colours.highlight), 40) << colours.name;
  }
}

// Bars stand on the x axis from zero, as tall as their values, filled solid (no blended edges at
// ratio 2) under both palettes; an empty bin leaves the plot bare.
TEST(LineChartTest, BarsStandOnTheAxisAsTallAsTheirValues) {
  for (const Colours& colours : Palettes) {
    LineChart chart;
    chart.setPalette(PaletteOf(colours));
    chart.resize(400, 240);
    chart.SetBars(10);
    chart.SetSeries({{QStringLiteral("Games"), {{0, 2}, {10, 0}, {20, 4}}}});
    const QImage image = PaintAtRatio2(chart);
    const QRect area = chart.PlotArea();
    // Device rows of the fill in the middle column of each bin, from the axis up.
    const auto fillRows = [&](double middle) {
      const int x = 2 * (area.left() + static_cast<int>(area.width() * middle / 30));
      int rows = 0;
      for (int y = 2 * area.bottom(); y > 2 * area.top(); --y)
        rows += image.pixelColor(x, y) == colours.highlight ? 1 : 0;
      return std::pair(rows, image.pixelColor(x, 2 * area.bottom()));
    };
    const auto [first, firstFoot] = fillRows(5);
    const auto [empty, emptyFoot] = fillRows(15);
    const auto [third, thirdFoot] = fillRows(25);
    EXPECT_EQ(firstFoot, colours.highlight) << colours.name << ": the bar reaches the axis";
    EXPECT_EQ(emptyFoot, colours.base) << colours.name;
    EXPECT_EQ(empty, 0) << colours.name;
    EXPECT_GT(first, 40) << colours.name;
    EXPECT_NEAR(third, 2 * first, 6) << colours.name << ": twice the value, twice the height";
  }
}

// A histogram counts games, so its axis marks whole numbers however few there are; a line of
// small values is marked in fractions.
TEST(LineChartTest, BarsAreCountedInWholeNumbers) {
  struct Case {
    const char* what;
    double barWidth;
    std::vector<QPointF> points;
    bool whole;
  } cases[] = {
      {"one game in one bin", 25, {{100, 1}}, true},
      {"two games", 25, {{100, 1}, {125, 2}}, true},
      {"points lost under one", 0, {{1, 0.25}, {2, 0.75}}, false},
  };
  for (const Case& c : cases) {
    LineChart chart;
    chart.resize(400, 240);
    chart.SetBars(c.barWidth);
    chart.SetSeries({{QStringLiteral("Games"), c.points}});
    const std::vector<double> ticks = chart.YTicks();
    ASSERT_GE(ticks.size(), 2u) << c.what;
    const bool whole = std::all_of(ticks.begin(), ticks.end(), [](double tick) { return tick == std::round(tick); });
    EXPECT_EQ(whole, c.whole) << c.what;
  }
}

}  // namespace
