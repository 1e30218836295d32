// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's three sample sounds as 16-bit PCM mono wave files:
// roll.wav (dice rattling in a cup), kubaro.wav (a fanfare for five of a kind) and
// gameover.wav (a falling tone). Usage: make_kubaro_sounds OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Computes three short sounds as floating-point samples and writes each to its own file in the
// given folder. Rattle and Fanfare lay pieces made by Click and Brass on a timeline with MixAt,
// while FallingTone fills its buffer directly. Levels may pass 1 along the way, because WriteWave
// scales the finished sound with Normalise before converting it to 16 bits.
constexpr int SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;  // -1 .. 1

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SampleRate), 0.0); }

// Adds to what is there, so overlapping sounds sum, and lengthens the target when needed.
// startSeconds mustn't be negative, as it becomes an unsigned index.
void MixAt(Samples& into, const Samples& sound, double startSeconds, double gain) {
  const auto start = static_cast<std::size_t>(startSeconds * SampleRate);
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0);
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

void Normalise(Samples& samples, double peak) {
  double loudest = 0.0;
  for (const double s : samples) loudest = std::max(loudest, std::abs(s));
  // Silent or empty input would otherwise lead to a division by zero.
  if (loudest == 0.0) return;
  for (double& s : samples) s *= peak / loudest;
}

// --- The rattle: short clicks of filtered noise over a ringing knock, closer and softer as the dice settle.

Samples Click(std::mt19937& random, double pitch) {
  Samples click = Silence(0.03);
  double low = 0.0;
  for (std::size_t i = 0; i < click.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double noise = static_cast<double>(random()) / std::mt19937::max() * 2.0 - 1.0;
    // A low-pass filter: low moves 35% of the way to each new value, so a steady input of 1 gives
    // 0.35, then 0.58.
    low += 0.35 * (noise - low);
    const double knock = std::sin(2 * Pi * pitch * t);
    click[i] = (0.8 * low + 0.5 * knock) * std::exp(-t / 0.006);
  }
  return click;
}

Samples Rattle() {
  // The fixed seed repeats the same rattle on every run. Click draws from this generator too, so
  // changing how many numbers it takes alters the later hits.
  std::mt19937 random(20240611);
  Samples rattle = Silence(0.5);
  double when = 0.0;
  double gap = 0.055;
  for (int hit = 0; hit < 12; ++hit) {
    const double pitch = 1800.0 + static_cast<double>(random() % 900);
    MixAt(rattle, Click(random, pitch), when, 1.0 - hit * 0.06);
    // The factor runs from 0.6 to 1.39. With the longest draws the last click ends near 0.51 s,
    // past the buffer's 0.5 s, and MixAt extends it.
    when += gap * (0.6 + static_cast<double>(random() % 80) / 100.0);
    gap *= 0.88;
  }
  return rattle;
}

// --- The fanfare: a rising major arpeggio of brassy tones, the last one held with vibrato.

Samples Brass(double frequency, double seconds, double vibrato) {
  Samples tone = Silence(seconds);
  double phase = 0.0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // Phase is summed step by step because vibrato varies the frequency; multiplying the current
    // frequency by t would bend the pitch further as the note goes on.
    phase += 2 * Pi * frequency * (1.0 + vibrato * std::sin(2 * Pi * 5.5 * t)) / SampleRate;
    double value = 0.0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) value += std::sin(harmonic * phase) / harmonic;
    const double attack = std::min(1.0, t / 0.015);
    const double release = std::min(1.0, (seconds - t) / 0.06);
    tone[i] = value * attack * release;
  }
  return tone;
}

Samples Fanfare() {
  struct Note {
    double frequency;
    double start;
    double length;
  };
  // Each note starts where the one before ends. Only the last is longer than 0.3 s and so gets
  // vibrato, 0.6% either way.
  const Note notes[] = {{523.25, 0.00, 0.13}, {659.25, 0.13, 0.13}, {783.99, 0.26, 0.13}, {1046.50, 0.39, 0.55}};
  Samples fanfare;
  for (const Note& note : notes)
    MixAt(fanfare, Brass(note.frequency, note.length, note.length > 0.3 ? 0.006 : 0.0), note.start, 1.0);
  return fanfare;
}

// --- The falling tone: a glide from A4 down two octaves, fading out.

Samples FallingTone() {
  constexpr double seconds = 1.2;
  Samples tone = Silence(seconds);
  double phase = 0.0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // Halves the pitch every 0.6 s: 440, 220, then 110 Hz.
    const double frequency = 440.0 * std::pow(0.25, t / seconds);
    phase += 2 * Pi * frequency / SampleRate;
    const double value = std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase);
    const double attack = std::min(1.0, t / 0.02);
    tone[i] = value * attack * (1.0 - t / seconds);
  }
  return tone;
}

// --- Wave files ---------------------------------------------------------------------------------

void PutU16(std::ofstream& out, std::uint16_t value) {
  // Low byte first whatever the host's byte order: 22050 is 0x5622 and goes out as 22 56.
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

void PutU32(std::ofstream& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

bool WriteWave(const std::filesystem::path& path, Samples samples) {
  Normalise(samples, 0.8);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, SampleRate);
  PutU32(out, SampleRate * 2);
  PutU16(out, 2);   // bytes a frame
  PutU16(out, 16);  // bits a sample
  out.write("data", 4);
  PutU32(out, dataBytes);
  // With the peak at 0.8 no value passes 26214 either way, so the 16-bit cast can't overflow.
  for (const double s : samples)
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0))));
  // A failed open or write leaves the stream failed, so this one test covers them all.
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_kubaro_sounds OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // The folder must already exist, since opening a file doesn't create it. After a failure the
  // later sounds are neither computed nor written.
  const bool written = WriteWave(folder / "roll.wav", Rattle()) && WriteWave(folder / "kubaro.wav", Fanfare()) &&
                       WriteWave(folder / "gameover.wav", FallingTone());
  if (!written) {
    std::cerr << "make_kubaro_sounds: cannot write into " << folder << '\n';
    return 1;
  }
  return 0;
}
