// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace kubaro::art {

namespace {

// Readable measures the wanted colour with Contrast, which compares two Luminance values, and if
// it falls short walks it toward white or black until the ratio suffices. Channels are made linear
// before weighing, because sRGB values are not proportional to light.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

}  // namespace

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
  const double a = Luminance(one);
  const double b = Luminance(other);
  // White on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Readable(const QColor& wanted, const QColor& background) {
  if (Contrast(wanted, background) >= ReadableContrast) return wanted;
  const QColor white(Qt::white);
  const QColor black(Qt::black);
  // The two contrasts multiply to 21, so the better one is at least about 4.58 and the last return
  // still meets 4.5.
  const QColor toward = Contrast(white, background) >= Contrast(black, background) ? white : black;
  constexpr int Steps = 40;
  // The first of these 1/40 steps to pass is the smallest change; step 40 would be the end colour
  // itself.
  for (int step = 1; step < Steps; ++step) {
    const QColor mixed = Mix(wanted, toward, static_cast<double>(step) / Steps);
    if (Contrast(mixed, background) >= ReadableContrast) return mixed;
  }
  return toward;
}

}  // namespace kubaro::art
