// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About box's animation and writes it as an RLE8 AVI clip: a die tumbles across the
// felt above the word "Kubaro!", whose letters light up one after another.
// Usage: make_kubaro_clip OUTPUT.avi

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/media/AviClipWriter.h"

namespace {

// Renders ten small frames in memory and hands them to an AviClipWriter, which main then saves to
// the path on the command line. DrawFrame builds each frame on a fresh Canvas, so a frame depends
// on its number alone. The drawing functions write Colour indices, later calls painting over
// earlier ones, and ToArgb turns the indices into Palette values at the end. main gives the same
// Palette to the writer, so each pixel handed over is exactly one of the listed colours.
constexpr int Width = 192;
constexpr int Height = 48;
constexpr int FrameCount = 10;
constexpr std::uint32_t MicrosecondsPerFrame = 100000;
constexpr double Pi = 3.14159265358979323846;

enum Colour : std::uint8_t {
  Felt,
  FeltDark,
  Shadow,
  DieBody,
  DieEdge,
  DieSide,
  Pip,
  PipOne,
  Text,
  TextShadow,
  TextLit
};

// Indexed by Colour, so the entries must keep the enum's order; ToArgb looks them up without a
// range check.
const std::vector<std::uint32_t> Palette = {
    0xFF1F7A45,  // Felt
    0xFF19693B,  // FeltDark
    0xFF0E3F23,  // Shadow
    0xFFF8F4E8,  // DieBody
    0xFF5A5248,  // DieEdge
    0xFFD9D1BE,  // DieSide
    0xFF1A1A2E,  // Pip
    0xFFC8102E,  // PipOne
    0xFFFFC83C,  // Text
    0xFF0B2E19,  // TextShadow
    0xFFFFF6C8,  // TextLit
};

class Canvas {
 public:
  Canvas() : pixels_(Width * Height, Felt) {}

  void Set(int x, int y, Colour colour) {
    // Both coordinates are checked before the index is built, so a point off the canvas is dropped
    // and can't wrap into a neighbouring row.
    if (x >= 0 && x < Width && y >= 0 && y < Height) pixels_[static_cast<std::size_t>(y) * Width + x] = colour;
  }

  std::vector<std::uint32_t> ToArgb() const {
    std::vector<std::uint32_t> argb;
    argb.reserve(pixels_.size());
    for (const Colour colour : pixels_) argb.push_back(Palette[colour]);
    return argb;
  }

 private:
  std::vector<Colour> pixels_;
};

void DrawFelt(Canvas& canvas) {
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const bool border = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
      // Each row's dark pixels sit three to the left of those above: x = 8, 19, 30 in row 1 and 5,
      // 16, 27 in row 2.
      const bool weave = (x + 3 * y) % 11 == 0;
      if (border || weave) canvas.Set(x, y, FeltDark);
    }
  }
}

// --- The word -----------------------------------------------------------------------------------

using Glyph = std::array<const char*, 7>;

const std::array<Glyph, 7> Word = {{
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"},  // u
    {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."},  // b
    {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"},  // a
    {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."},  // r
    {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."},  // o
    {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."},  // !
}};

constexpr int GlyphScale = 2;
constexpr int GlyphAdvance = 6 * GlyphScale;
// The last letter needs no gap after it: 7 * 12 - 2 = 82 pixels, which puts WordLeft at 55.
constexpr int WordWidth = static_cast<int>(Word.size()) * GlyphAdvance - GlyphScale;
constexpr int WordLeft = (Width - WordWidth) / 2;
constexpr int WordTop = 32;

void DrawGlyph(Canvas& canvas, const Glyph& glyph, int left, int top, Colour colour) {
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (glyph[row][column] != '#') continue;
      for (int dy = 0; dy < GlyphScale; ++dy) {
        for (int dx = 0; dx < GlyphScale; ++dx)
          canvas.Set(left + column * GlyphScale + dx, top + row * GlyphScale + dy, colour);
      }
    }
  }
}

// One letter after another lights up while the die rolls past.
void DrawWord(Canvas& canvas, int frame) {
  for (std::size_t i = 0; i < Word.size(); ++i) {
    const int left = WordLeft + static_cast<int>(i) * GlyphAdvance;
    DrawGlyph(canvas, Word[i], left + 1, WordTop + 1, TextShadow);
    // Frame 0 lights no letter, frames 1 to 7 light K to !, and the last two light none again.
    DrawGlyph(canvas, Word[i], left, WordTop, static_cast<int>(i) == frame - 1 ? TextLit : Text);
  }
}

// --- The die ------------------------------------------------------------------------------------

struct Point {
  double x;
  double y;
};

struct DiePose {
  Point centre;
  double angle;  // radians
  int face;
};

constexpr double DieSize = 18.0;
constexpr double CornerRadius = 4.0;
constexpr double PipOffset = DieSize * 0.27;

// Signed distance from a point in the die's own frame to its rounded outline; negative inside.
double RoundedSquareDistance(Point p) {
  // Measures to a square shrunk by the corner radius, then takes the radius off. With inner = 5,
  // (9, 0) gives 4 - 4 = 0, on the outline; (9, 9) gives 5.66 - 4 = 1.66, outside; the centre
  // gives -5 - 4 = -9.
  const double inner = DieSize / 2 - CornerRadius;
  const double qx = std::abs(p.x) - inner;
  const double qy = std::abs(p.y) - inner;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - CornerRadius;
}

std::vector<Point> PipsOf(int face) {
  const double a = PipOffset;
  switch (face) {
    case 1: return {{0, 0}};
    case 2: return {{-a, -a}, {a, a}};
    case 3: return {{-a, -a}, {0, 0}, {a, a}};
    case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    default: return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
  }
}

// The outer pips reach into the shaded band, up to a distance of about -2.24, so they must be
// tested before DieSide. The shading uses local coordinates and so turns with the die.
Colour DieColourAt(Point local, int face) {
  const double edge = RoundedSquareDistance(local);
  if (edge > -1.2) return DieEdge;
  const double pipRadius = face == 1 ? 3.0 : 1.9;
  for (const Point pip : PipsOf(face)) {
    if (std::hypot(local.x - pip.x, local.y - pip.y) <= pipRadius) return face == 1 ? PipOne : Pip;
  }
  return edge > -3.0 && local.x + local.y > 0 ? DieSide : DieBody;
}

void DrawShadow(Canvas& canvas, Point centre, double hop) {
  const double halfWidth = 10.0 - hop;
  for (int y = 27; y <= 30; ++y) {
    for (int x = static_cast<int>(centre.x - halfWidth); x <= static_cast<int>(centre.x + halfWidth); ++x) {
      const double nx = (x + 0.5 - centre.x) / halfWidth;
      const double ny = (y + 0.5 - 28.5) / 2.0;
      if (nx * nx + ny * ny <= 1.0) canvas.Set(x, y, Shadow);
    }
  }
}

void DrawDie(Canvas& canvas, const DiePose& pose) {
  // The search box reaches 13.5 pixels from the centre, more than the 11.07 to a rounded corner,
  // so the die fits at any angle.
  const double reach = DieSize * 0.75;
  // Turns each screen pixel back by the die's angle and tests it there, which leaves no holes in
  // the rotated shape.
  const double c = std::cos(-pose.angle);
  const double s = std::sin(-pose.angle);
  for (int y = static_cast<int>(pose.centre.y - reach); y <= static_cast<int>(pose.centre.y + reach); ++y) {
    for (int x = static_cast<int>(pose.centre.x - reach); x <= static_cast<int>(pose.centre.x + reach); ++x) {
      const double dx = x + 0.5 - pose.centre.x;
      const double dy = y + 0.5 - pose.centre.y;
      const Point local{dx * c - dy * s, dx * s + dy * c};
      if (RoundedSquareDistance(local) <= 0) canvas.Set(x, y, DieColourAt(local, pose.face));
    }
  }
}

// Across the felt in ten steps, turning and hopping, showing a new face at every step.
DiePose PoseAt(int frame) {
  constexpr std::array<int, FrameCount> Faces = {1, 3, 5, 2, 6, 4, 1, 5, 3, 6};
  const double travel = Width - 2 * 16.0;
  // The die is down at frames 0, 3, 6 and 9 and about 2.6 pixels up in the others.
  const double hop = 3.0 * std::abs(std::sin(frame * Pi / 3.0));
  return DiePose{{16.0 + travel * frame / (FrameCount - 1), 15.0 - hop}, frame * 37.0 * Pi / 180.0, Faces[frame]};
}

std::vector<std::uint32_t> DrawFrame(int frame) {
  Canvas canvas;
  DrawFelt(canvas);
  DrawWord(canvas, frame);
  const DiePose pose = PoseAt(frame);
  // Recovers the hop from the pose, so 15.0 must match the resting height in PoseAt.
  DrawShadow(canvas, pose.centre, 15.0 - pose.centre.y);
  DrawDie(canvas, pose);
  return canvas.ToArgb();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_kubaro_clip OUTPUT.avi\n";
    return 2;
  }
  try {
    kubaro::AviClipWriter writer(Width, Height, MicrosecondsPerFrame, kubaro::ClipPixelFormat::Rle8, Palette);
    for (int frame = 0; frame < FrameCount; ++frame) writer.AddFrame(DrawFrame(frame));
    writer.Save(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make_kubaro_clip: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
