// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/media/AviClip.h"

// The media the build makes into the play folder, where the game looks for them.
namespace kubaro {
namespace {

// Checks a video clip, three wave files and an RTF text, read from the folder that KUBARO_PLAY_DIR
// names at build time. The clip is decoded by AviClip; the others are loaded whole as bytes and
// compared with the layout their formats call for. The tests only read, and share nothing but the
// folder path, so they can run in any order.
const std::filesystem::path PlayFolder = KUBARO_PLAY_DIR;

// A file that cannot be opened comes back as an empty vector, which the callers' first assertion
// on size or opening text turns into a failure.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Little-endian: 24 08 00 00 (hex) gives 0x0824, or 2084. The top byte is cast before its shift
  // so that it cannot run into an int's sign bit.
  return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
         static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

TEST(PlayFolder, ClipIsTenDifferentFramesForTheAboutBox) {
  const AviClip clip = AviClip::FromFile(PlayFolder / "kubaro.avi");
  EXPECT_EQ(clip.Width(), 192);
  EXPECT_EQ(clip.Height(), 48);
  ASSERT_EQ(clip.FrameCount(), 10u);
  std::set<ClipFrame> distinct;
  for (std::size_t i = 0; i < clip.FrameCount(); ++i) distinct.insert(clip.Frame(i));
  EXPECT_EQ(distinct.size(), 10u);
}

TEST(PlayFolder, SamplesAreSixteenBitPcmWaves) {
  for (const char* name : {"roll.wav", "kubaro.wav", "gameover.wav"}) {
    SCOPED_TRACE(name);
    const auto bytes = ReadAll(PlayFolder / name);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out its own eight-byte header, and the data size below leaves out all
    // 44 bytes: with 1000 bytes of samples they are 1036 and 1000.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U16(bytes, 20), 1);   // PCM
    EXPECT_EQ(U16(bytes, 34), 16);  // bits a sample
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(U32(bytes, 40), bytes.size() - 44);
    EXPECT_GT(U32(bytes, 40), U32(bytes, 28) / 4) << "shorter than a quarter of a second";
  }
}

TEST(PlayFolder, ReadMeIsOneWellFormedRtfGroup) {
  const auto bytes = ReadAll(PlayFolder / "Readme.doc");
  const std::string text(bytes.begin(), bytes.end());
  ASSERT_EQ(text.rfind("{\\rtf1", 0), 0u);
  int depth = 0;
  std::size_t closedAt = std::string::npos;
  // Since the text starts with a brace, depth is 1 after the first character and returns to 0 only
  // at the brace that closes the whole group, where the scan stops.
  for (std::size_t i = 0; i < text.size() && closedAt == std::string::npos; ++i) {
    if (text[i] == '\\') {
      ++i;  // an escaped brace or backslash is text
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0) {
      closedAt = i;
    }
  }
  ASSERT_NE(closedAt, std::string::npos) << "the document's group is never closed";
  EXPECT_EQ(text.find_first_not_of(" \r\n", closedAt + 1), std::string::npos) << "text after the document's group";
  EXPECT_NE(text.find("Triple mode"), std::string::npos);
}

}  // namespace
}  // namespace kubaro
