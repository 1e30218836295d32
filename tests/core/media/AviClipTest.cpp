// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ClipBytes.h"

namespace kubaro {
namespace {

using test::BuildClip;
using test::ByteVector;
using test::ClipRecipe;

// The palette of ClipRecipe, named by letter: A black, B red, C green, D blue.
ClipFrame Picture(const std::vector<std::string>& rowsTopFirst) {
  // A letter's distance from 'A' is its palette index, so 'C' gives entry 2, green. A letter past
  // the palette makes at() throw instead of reading beyond it.
  const ClipRecipe recipe;
  ClipFrame frame;
  for (const auto& row : rowsTopFirst) {
    for (const char letter : row) frame.push_back(recipe.palette.at(static_cast<std::size_t>(letter - 'A')));
  }
  return frame;
}

AviClip Read(const ByteVector& bytes) { return AviClip::FromBytes(bytes); }

// --- Round trips through the writer -------------------------------------------------------------

struct RoundTripCase {
  const char* name;
  ClipPixelFormat format;
  // Whether the rows are stored from the top. The pictures compared are top row first in both
  // cases.
  bool topDown;
  int width;
  int height;
};

// TestPixel draws from these colours alone, so the palette formats can store a test frame without
// loss. The same list is handed to the writer for the formats without a palette too.
const std::vector<std::uint32_t> kColours = {0xFF000000, 0xFFFFFFFF, 0xFFC81E0A, 0xFF14A03C, 0xFF2846F0, 0xFFFAD205};

// A row of one colour, rows of short runs and rows of changing colours, so RLE8 meets every code.
std::uint32_t TestPixel(int x, int y, int frame) {
  // Row 0 has one colour, even rows change colour after five pixels, and odd rows step by 5
  // through six colours, so neighbours differ: in row 1 of frame 0 the indices run 1, 0, 5, 4.
  // Adding the frame number shifts the colours, which makes a mixed-up frame order show.
  const int index = y == 0 ? frame : y % 2 == 0 ? x / 5 + frame : x * 5 + y + frame;
  return kColours[static_cast<std::size_t>(index) % kColours.size()];
}

// Pixels are appended row by row from the top, the order in which the clip's frames are compared.
ClipFrame TestFrame(int width, int height, int frame) {
  ClipFrame pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(TestPixel(x, y, frame));
  }
  return pixels;
}

// What a pixel becomes after five bits a channel and the widening back to eight.
std::uint32_t Through555(std::uint32_t argb) {
  std::uint32_t out = 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    // The shift binds tighter than the mask, so this picks one channel and then drops its low
    // three bits: 0xC8 (200) becomes 25.
    const std::uint32_t five = (argb >> shift & 0xFF) >> 3;
    // The top bits are repeated at the bottom so that full brightness stays full: 31 gives 248 | 7
    // = 255, and 25 gives 200 | 6 = 206.
    out |= (five << 3 | five >> 2) << shift;
  }
  return out;
}

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadsBackWhatWasWritten) {
  const auto& c = GetParam();
  AviClipWriter writer(c.width, c.height, 66667, c.format, kColours, c.topDown);
  for (int f = 0; f < 3; ++f) writer.AddFrame(TestFrame(c.width, c.height, f));

  const AviClip clip = Read(writer.Bytes());

  EXPECT_EQ(clip.Width(), c.width);
  EXPECT_EQ(clip.Height(), c.height);
  EXPECT_EQ(clip.MicrosecondsPerFrame(), 66667u);
  ASSERT_EQ(clip.FrameCount(), 3u);
  for (int f = 0; f < 3; ++f) {
    // With five bits a channel the exact colours cannot come back, so the expected frame goes
    // through the same rounding. The other formats must match bit for bit.
    ClipFrame expected = TestFrame(c.width, c.height, f);
    if (c.format == ClipPixelFormat::Rgb555) {
      for (auto& pixel : expected) pixel = Through555(pixel);
    }
    EXPECT_EQ(clip.Frame(f), expected) << "frame " << f;
  }
}

// A width of 11 is no multiple of 4, so rows need padding at 8, 16 and 24 bits: 11 bytes grow to
// 12, 22 to 24 and 33 to 36. At 600 pixels the one-coloured row exceeds the 255 that an RLE8 count
// byte can hold and has to be split. There is no top-down RLE8 case because the writer refuses it.
INSTANTIATE_TEST_SUITE_P(EveryFrameKind, RoundTrip,
                         testing::Values(RoundTripCase{"Palette8", ClipPixelFormat::Palette8, false, 11, 4},
                                         RoundTripCase{"Palette8TopDown", ClipPixelFormat::Palette8, true, 11, 4},
                                         RoundTripCase{"Rle8", ClipPixelFormat::Rle8, false, 11, 4},
                                         RoundTripCase{"Rle8LongerThanOneRun", ClipPixelFormat::Rle8, false, 600, 3},
                                         RoundTripCase{"Rgb555", ClipPixelFormat::Rgb555, false, 11, 4},
                                         RoundTripCase{"Rgb24", ClipPixelFormat::Rgb24, false, 11, 4},
                                         RoundTripCase{"Rgb24TopDown", ClipPixelFormat::Rgb24, true, 11, 4},
                                         RoundTripCase{"Rgb32", ClipPixelFormat::Rgb32, false, 11, 4},
                                         RoundTripCase{"Rgb32TopDown", ClipPixelFormat::Rgb32, true, 11, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The constructor calls fail for no width, no frame time, a palette format without a palette, and
// RLE8 stored top-down.
TEST(AviClipWriter, RefusesWhatTheClipCannotHold) {
  EXPECT_THROW(AviClipWriter(0, 4, 1000, ClipPixelFormat::Rgb24), std::invalid_argument);
  EXPECT_THROW(AviClipWriter(4, 4, 0, ClipPixelFormat::Rgb24), std::invalid_argument);
  EXPECT_THROW(AviClipWriter(4, 4, 1000, ClipPixelFormat::Palette8), std::invalid_argument);
  EXPECT_THROW(AviClipWriter(4, 4, 1000, ClipPixelFormat::Rle8, kColours, true), std::invalid_argument);
  // The size is valid here, so the exceptions come from AddFrame: first one pixel where 2 x 1 are
  // needed, then a colour the palette does not contain.
  AviClipWriter writer(2, 1, 1000, ClipPixelFormat::Palette8, kColours);
  EXPECT_THROW(writer.AddFrame(ClipFrame{kColours[0]}), std::invalid_argument);
  EXPECT_THROW(writer.AddFrame(ClipFrame{kColours[0], 0xFF123456}), std::invalid_argument);
}

// Written by hand, so that the writer cannot share a mistake with the reader.
TEST(UncompressedFrames, StoreRowsBottomUpInBlueGreenRedOrder) {
  struct Layout {
    std::uint16_t bitCount;
    ByteVector bottomRowThenTopRow;
  };
  // The picture is one pixel wide with red below blue, and a stored row is filled up to four
  // bytes. At 8 bits the pixels are palette indices 1 and 3. At 16 bits red is 0x7C00 and blue
  // 0x001F, low byte first. At 32 bits the fourth byte is 9, yet the result must be opaque, so
  // that byte may not be taken for alpha.
  const std::vector<Layout> layouts = {
      {8, {1, 0, 0, 0, 3, 0, 0, 0}},
      {16, {0x00, 0x7C, 0, 0, 0x1F, 0x00, 0, 0}},
      {24, {0, 0, 255, 0, 255, 0, 0, 0}},
      {32, {0, 0, 255, 9, 255, 0, 0, 9}},
  };
  for (const auto& layout : layouts) {
    ClipRecipe recipe;
    recipe.width = 1;
    recipe.height = 2;
    recipe.compression = 0;
    recipe.bitCount = layout.bitCount;
    recipe.frames = {layout.bottomRowThenTopRow};
    // The stored order is bottom row first, so the expected frame lists blue, the top pixel,
    // before red.
    EXPECT_EQ(Read(BuildClip(recipe)).Frame(0), (ClipFrame{0xFF0000FF, 0xFFFF0000})) << layout.bitCount << " bits";
  }
}

// --- RLE8 codes ---------------------------------------------------------------------------------

struct RleCase {
  const char* name;
  std::vector<ByteVector> frames;                  // codes; rows run from the bottom up
  std::vector<std::vector<std::string>> expected;  // pictures, top row first
};

// Fills the 4 x 3 picture with three runs of four pixels of colour 1. The pair 0, 0 ends a row and
// 0, 1 ends the bitmap.
const ByteVector kAllRed = {4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1};

void PrintTo(const RleCase& c, std::ostream* os) { *os << c.name; }

class Rle8Codes : public testing::TestWithParam<RleCase> {};

TEST_P(Rle8Codes, PaintTheFrames) {
  const auto& c = GetParam();
  ClipRecipe recipe;
  // The size, depth and compression stay at the recipe's defaults, so the codes are read as a 4 x
  // 3 RLE8 picture.
  recipe.frames = c.frames;
  const AviClip clip = Read(BuildClip(recipe));
  ASSERT_EQ(clip.FrameCount(), c.expected.size());
  for (std::size_t f = 0; f < c.expected.size(); ++f) EXPECT_EQ(clip.Frame(f), Picture(c.expected[f])) << "frame " << f;
}

// A pair with a count above 0 repeats a colour. After a 0 byte, 0 ends the row, 1 ends the bitmap,
// 2 moves right and up by the next two bytes, and 3 or more copies that many indices, padded to an
// even length. In the delta case 0, 2, 1, 1 moves from the bottom left to x 1, row 1, where 2, 3
// paints two blue pixels over the red frame. Pixels skipped in the first frame get palette entry
// 0, hence the letter A.
INSTANTIATE_TEST_SUITE_P(
    Codes, Rle8Codes,
    testing::Values(
        RleCase{
            "EncodedRunsAndEndOfLine", {{4, 1, 0, 0, 2, 2, 2, 3, 0, 0, 1, 0, 3, 1, 0, 1}}, {{"ABBB", "CCDD", "BBBB"}}},
        RleCase{"AbsoluteRunsPaddedToAWord",
                {{0, 3, 1, 2, 3, 0, 1, 0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 4, 2, 0, 1}},
                {{"CCCC", "DCBA", "BCDA"}}},
        RleCase{"DeltaKeepsThePreviousFrame",
                {kAllRed, {0, 2, 1, 1, 2, 3, 0, 1}},
                {{"BBBB", "BBBB", "BBBB"}, {"BBBB", "BDDB", "BBBB"}}},
        RleCase{"FirstFrameStartsFromTheFirstColour", {{0, 2, 2, 2, 1, 1, 0, 1}}, {{"AABA", "AAAA", "AAAA"}}},
        RleCase{"CodesEndingWithoutEndOfBitmap", {{4, 3}}, {{"AAAA", "AAAA", "DDDD"}}},
        RleCase{"EndOfLineInsideARow", {{1, 1, 0, 0, 1, 2, 0, 1}}, {{"AAAA", "CAAA", "BAAA"}}},
        RleCase{
            "EmptyChunkRepeatsTheFrameBefore", {kAllRed, {}}, {{"BBBB", "BBBB", "BBBB"}, {"BBBB", "BBBB", "BBBB"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Files that are not what they claim ---------------------------------------------------------

ClipRecipe RleClip() {
  // Two valid frames, all red and then all green. A case that expects 2 therefore says that its
  // edit does no harm.
  ClipRecipe recipe;
  recipe.frames = {kAllRed, {4, 2, 0, 0, 4, 2, 0, 0, 4, 2, 0, 1}};
  return recipe;
}

ClipRecipe UncompressedClip() {
  ClipRecipe recipe;
  recipe.compression = 0;
  recipe.frameId = "00db";
  // At 8 bits a row of four pixels needs no padding, so 4 x 3 = 12 bytes are exactly one frame.
  recipe.frames = {ByteVector(12, 1), ByteVector(12, 2)};
  return recipe;
}

struct MalformedCase {
  const char* name;
  std::function<ClipRecipe()> base;
  // Changes the recipe before the file is built, so the chunk sizes still fit the altered content.
  std::function<void(ClipRecipe&)> editRecipe;
  // Changes the finished bytes, so sizes and ids can contradict what really follows them.
  std::function<void(ByteVector&)> editBytes;
  std::size_t framesLeft;  // 0: the file fails with "Cannot open AVI"
};

// Writes a field at an offset from a four-character code (a list's size stands 4 before its type).
void SetField(ByteVector& bytes, const std::string& id, std::ptrdiff_t offset, std::uint32_t value) {
  // Offset 0 replaces the id itself, 4 the chunk size and 8 the first field of the data. The sum
  // is done in signed numbers because a list's size needs -4. If the id is missing, FindId gives
  // the end of the bytes and offsets from 0 up make SetU32 throw.
  test::SetU32(bytes, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(test::FindId(bytes, id)) + offset), value);
}

void CutAfter(ByteVector& bytes, const std::string& id, std::size_t offset) {
  // The offset counts from the id, so the eight bytes of id and size are part of it: 10 after
  // "00dc" leaves two bytes of frame data.
  bytes.resize(test::FindId(bytes, id) + offset);
}

// The second frame chunk of a clip: the first occurrence after the first one.
std::size_t SecondFrame(const ByteVector& bytes, const std::string& id) {
  const std::size_t first = test::FindId(bytes, id);
  // The search resumes behind the first id, and the skipped bytes are added back to get a position
  // in the whole file. With a single frame the result is the end of the bytes.
  const ByteVector rest(bytes.begin() + first + 4, bytes.end());
  return first + 4 + test::FindId(rest, id);
}

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedClip : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedClip, FailsOrKeepsTheFramesReadSoFar) {
  const auto& c = GetParam();
  ClipRecipe recipe = c.base();
  // An empty std::function tests as false. Calling it would throw, so both edits are checked
  // first.
  if (c.editRecipe) c.editRecipe(recipe);
  ByteVector bytes = BuildClip(recipe);
  if (c.editBytes) c.editBytes(bytes);

  if (c.framesLeft == 0) {
    try {
      Read(bytes);
      // Reached when Read returns normally. An exception of another type is not caught below and
      // fails the test as well.
      FAIL() << "read a clip that is not one";
    } catch (const ClipError& error) {
      EXPECT_STREQ(error.what(), "Cannot open AVI");
    }
  } else {
    EXPECT_EQ(Read(bytes).FrameCount(), c.framesLeft);
  }
}

const auto kNoSpecEdit = std::function<void(ClipRecipe&)>{};
const auto kNoByteEdit = std::function<void(ByteVector&)>{};

// The expected count follows from where the damage sits: in the headers or the first frame nothing
// is left, in the second frame the first one survives. Counts that merely claim too much, such as
// 1000 frames or 100000 palette colours, cost no frame. The two huge negative heights use the
// uncompressed clip because RLE8 refuses a negative height of any size, as TopDownRle shows, and
// would hide the size check.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedClip,
    testing::Values(
        // The file as a whole.
        MalformedCase{"Empty", RleClip, kNoSpecEdit, [](ByteVector& b) { b.clear(); }, 0},
        MalformedCase{"OnlyTheRiffMark", RleClip, kNoSpecEdit, [](ByteVector& b) { b.resize(4); }, 0},
        MalformedCase{"NotRiff", RleClip, kNoSpecEdit, [](ByteVector& b) { b[3] = 'X'; }, 0},
        MalformedCase{"RiffOfAnotherKind", RleClip, kNoSpecEdit, [](ByteVector& b) { b[11] = 'X'; }, 0},
        MalformedCase{"RiffSizeTooSmallForAnything", RleClip, kNoSpecEdit, [](ByteVector& b) { test::SetU32(b, 4, 2); },
                      0},
        MalformedCase{"RiffSizeCutsOffTheMovie", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { test::SetU32(b, 4, static_cast<std::uint32_t>(test::FindId(b, "movi"))); },
                      0},
        MalformedCase{"RiffSizePastTheEnd", RleClip, kNoSpecEdit, [](ByteVector& b) { test::SetU32(b, 4, 0xFFFFFFFF); },
                      2},
        MalformedCase{"CutInsideTheHeader", RleClip, kNoSpecEdit, [](ByteVector& b) { CutAfter(b, "strf", 20); }, 0},
        MalformedCase{"CutInsideTheFirstFrame", RleClip, kNoSpecEdit, [](ByteVector& b) { CutAfter(b, "00dc", 10); },
                      0},
        MalformedCase{"CutInsideTheSecondFrame", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { b.resize(SecondFrame(b, "00dc") + 10); }, 1},
        MalformedCase{"CutInsideAChunkHeader", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { b.resize(SecondFrame(b, "00dc") + 6); }, 1},
        // Header chunks.
        MalformedCase{"HeaderListSizePastTheEnd", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { SetField(b, "hdrl", -4, 0xFFFFFFF0); }, 0},
        MalformedCase{"MainHeaderTooShort", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "avih", 4, 8); }, 0},
        MalformedCase{"MainHeaderSizePastTheEnd", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { SetField(b, "avih", 4, 0x7FFFFFFF); }, 0},
        MalformedCase{"NoMainHeader", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "avih", 0, 0x4B4E554A); },
                      0},
        MalformedCase{"StreamHeaderTooShort", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "strh", 4, 16); },
                      0},
        MalformedCase{"NoVideoStream", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "vids", 0, 0x73647561); },
                      0},
        MalformedCase{"FormatTooShort", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "strf", 4, 20); }, 0},
        MalformedCase{"BitmapHeaderOfAnOlderKind", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { SetField(b, "strf", 8, 12); }, 0},
        MalformedCase{"BitmapHeaderLargerThanTheFormat", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { SetField(b, "strf", 8, 4000); }, 0},
        MalformedCase{"NoRateAnywhere", RleClip,
                      [](ClipRecipe& s) {
                        s.microsecondsPerFrame = 0;
                        // With no frame time in the main header the stream's rate is the fallback,
                        // so both have to be zero for the clip to fail.
                        s.streamRate = 0;
                      },
                      kNoByteEdit, 0},
        // Dimensions and pixel formats.
        MalformedCase{"ZeroWidth", RleClip, [](ClipRecipe& s) { s.width = 0; }, kNoByteEdit, 0},
        MalformedCase{"NegativeWidth", RleClip, [](ClipRecipe& s) { s.width = -4; }, kNoByteEdit, 0},
        MalformedCase{"ZeroHeight", RleClip, [](ClipRecipe& s) { s.height = 0; }, kNoByteEdit, 0},
        MalformedCase{"AbsurdWidth", RleClip, [](ClipRecipe& s) { s.width = 100000; }, kNoByteEdit, 0},
        MalformedCase{"AbsurdHeight", UncompressedClip, [](ClipRecipe& s) { s.height = -100000; }, kNoByteEdit, 0},
        MalformedCase{"LowestHeight", UncompressedClip, [](ClipRecipe& s) { s.height = INT32_MIN; }, kNoByteEdit, 0},
        MalformedCase{"TopDownRle", RleClip, [](ClipRecipe& s) { s.height = -3; }, kNoByteEdit, 0},
        MalformedCase{"FourBitsAPixel", UncompressedClip, [](ClipRecipe& s) { s.bitCount = 4; }, kNoByteEdit, 0},
        MalformedCase{"Rle4", RleClip, [](ClipRecipe& s) { s.compression = 2; }, kNoByteEdit, 0},
        MalformedCase{"Rle8WithSixteenBits", RleClip, [](ClipRecipe& s) { s.bitCount = 16; }, kNoByteEdit, 0},
        MalformedCase{"BitFields", UncompressedClip,
                      [](ClipRecipe& s) {
                        // Plain 32-bit frames are accepted, so it is the compression value below
                        // that makes this clip fail.
                        s.bitCount = 32;
                        s.compression = 3;
                      },
                      kNoByteEdit, 0},
        MalformedCase{"PaletteCountLies", RleClip, [](ClipRecipe& s) { s.colorsUsed = 100000; }, kNoByteEdit, 2},
        // The movie.
        MalformedCase{"FrameCountLies", RleClip, [](ClipRecipe& s) { s.headerFrameCount = 1000; }, kNoByteEdit, 2},
        MalformedCase{"NoFrames", RleClip, [](ClipRecipe& s) { s.frames.clear(); }, kNoByteEdit, 0},
        MalformedCase{"FramesOfAnotherStream", RleClip, [](ClipRecipe& s) { s.frameId = "01dc"; }, kNoByteEdit, 0},
        MalformedCase{"NoMovieList", RleClip, kNoSpecEdit, [](ByteVector& b) { SetField(b, "movi", 0, 0x4B4E554A); },
                      0},
        MalformedCase{"FrameSizePastTheEnd", RleClip, kNoSpecEdit,
                      [](ByteVector& b) { test::SetU32(b, SecondFrame(b, "00dc") + 4, 0xFFFF); }, 1},
        MalformedCase{"UncompressedFrameTooShort", UncompressedClip, [](ClipRecipe& s) { s.frames[1].resize(11); },
                      kNoByteEdit, 1},
        MalformedCase{"FirstUncompressedFrameTooShort", UncompressedClip, [](ClipRecipe& s) { s.frames[0].resize(8); },
                      kNoByteEdit, 0},
        MalformedCase{"RunPastTheRowEnd", RleClip,
                      [](ClipRecipe& s) {
                        // Five pixels in a row of four. The whole second frame is dropped, not
                        // just cut at the edge.
                        s.frames[1] = {5, 1, 0, 1};
                      },
                      kNoByteEdit, 1},
        MalformedCase{"RunInTheFirstFramePastTheRowEnd", RleClip,
                      [](ClipRecipe& s) { s.frames[0] = {3, 1, 2, 1, 0, 1}; }, kNoByteEdit, 0},
        MalformedCase{"AbsoluteRunPastTheRowEnd", RleClip,
                      [](ClipRecipe& s) { s.frames[1] = {0, 5, 1, 1, 1, 1, 1, 0}; }, kNoByteEdit, 1},
        MalformedCase{"AbsoluteRunPastTheCodes", RleClip,
                      [](ClipRecipe& s) {
                        // The code announces four indices but the chunk ends after two.
                        s.frames[1] = {0, 4, 1, 1};
                      },
                      kNoByteEdit, 1},
        MalformedCase{"RunAboveTheTopRow", RleClip, [](ClipRecipe& s) { s.frames[1] = {0, 2, 0, 3, 1, 1}; },
                      kNoByteEdit, 1},
        MalformedCase{"DeltaPastTheRowEnd", RleClip, [](ClipRecipe& s) { s.frames[1] = {0, 2, 5, 0, 0, 1}; },
                      kNoByteEdit, 1},
        MalformedCase{"DeltaAboveTheTopRow", RleClip, [](ClipRecipe& s) { s.frames[1] = {0, 2, 0, 4, 0, 1}; },
                      kNoByteEdit, 1},
        MalformedCase{"DeltaCutShort", RleClip,
                      [](ClipRecipe& s) {
                        // A delta needs two bytes, right and up, and only the first is there.
                        s.frames[1] = {0, 2, 1};
                      },
                      kNoByteEdit, 1},
        MalformedCase{"EndOfLinePastTheTopRow", RleClip,
                      [](ClipRecipe& s) { s.frames[1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}; }, kNoByteEdit, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Other layouts that are still clips --------------------------------------------------------

TEST(AviClipLayout, FindsTheVideoStreamBehindAnAudioStreamAndInsideRecordLists) {
  ClipRecipe recipe = RleClip();
  recipe.audioStreamFirst = true;
  recipe.framesInRecordList = true;
  // The audio stream takes number 00, so the frame ids have to name stream 01. With the video
  // stream first, the same id is ignored, as FramesOfAnotherStream shows.
  recipe.frameId = "01dc";
  const AviClip clip = Read(BuildClip(recipe));
  ASSERT_EQ(clip.FrameCount(), 2u);
  // The second frame is checked by content, which proves that the audio chunk in front was not
  // taken for a frame.
  EXPECT_EQ(clip.Frame(1), Picture({"CCCC", "CCCC", "CCCC"}));
}

TEST(AviClipLayout, TakesTheRateFromTheStreamWhenTheMainHeaderHasNone) {
  ClipRecipe recipe = RleClip();
  recipe.microsecondsPerFrame = 0;
  recipe.streamScale = 1;
  recipe.streamRate = 15;
  const AviClip clip = Read(BuildClip(recipe));
  // 1000000 x 1 / 15 = 66666.67, with the fraction cut off. The rate worked out from that is about
  // 15.00015, hence the tolerance in the next check.
  EXPECT_EQ(clip.MicrosecondsPerFrame(), 66666u);
  EXPECT_NEAR(clip.FrameRate(), 15.0, 0.001);
}

TEST(AviClipLayout, DeeplyNestedRecordListsAreNotFollowed) {
  ClipRecipe recipe = RleClip();
  ByteVector nested = test::Chunk("00dc", kAllRed);
  // Each pass wraps the list so far in another one and adds 12 bytes. A reader that followed every
  // level would go 5000 calls deep.
  for (int i = 0; i < 5000; ++i) nested = test::List("LIST", "rec ", {nested});
  ByteVector bytes = BuildClip(recipe);
  const std::size_t movieEnd = bytes.size();
  // The movie list is the last thing in the file, so bytes added at the end can become part of it
  // once the sizes are raised.
  bytes.insert(bytes.end(), nested.begin(), nested.end());
  // The movie's size counts from its type code to the end, and the size field stands four bytes
  // before that code. Without this change the nested lists would lie outside the movie and test
  // nothing.
  test::SetU32(bytes, test::FindId(bytes, "movi") - 4,
               static_cast<std::uint32_t>(bytes.size() - test::FindId(bytes, "movi")));
  // The RIFF size leaves out its own eight bytes of id and size.
  test::SetU32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  ASSERT_GT(bytes.size(), movieEnd);
  // A count of 3 would mean that the frame at the innermost level had been reached.
  EXPECT_EQ(Read(bytes).FrameCount(), 2u);
}

TEST(AviClipLayout, StopsAtTheMemoryLimit) {
  ClipRecipe recipe;
  recipe.width = AviClip::MaxSide;
  recipe.height = AviClip::MaxSide;
  // A frame is just the end-of-bitmap code, so two bytes unpack to a full picture of the largest
  // size and the file itself stays small. Three frames more than the limit are supplied.
  recipe.frames.assign(AviClip::MaxTotalPixels / (AviClip::MaxSide * AviClip::MaxSide) + 3, ByteVector{0, 1});
  // Reaching the limit is no failure: the frames that fit are kept and the rest are left out.
  EXPECT_EQ(Read(BuildClip(recipe)).FrameCount(), AviClip::MaxTotalPixels / (AviClip::MaxSide * AviClip::MaxSide));
}

TEST(AviClipFile, MissingFileOrFolderCannotBeOpened) {
  // The second path exists but is a folder, so it must end in the same error as a missing file.
  for (const char* path : {"/nonexistent/kubaro.avi", "/"}) {
    try {
      AviClip::FromFile(path);
      FAIL() << path;
    } catch (const ClipError& error) {
      EXPECT_STREQ(error.what(), "Cannot open AVI");
    }
  }
}

}  // namespace
}  // namespace kubaro
