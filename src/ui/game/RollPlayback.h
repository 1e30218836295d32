// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/game/RollStep.h"

// Plays a roll's tumble on the window's clock, never sleeping: each step's faces once its pause
// has passed, then "rested". With a zero pacing unit every step is shown at once, before Play
// returns, so tests see the dice at rest straight after a roll.
//
//   RollPlayback playback(unit, [](int die, int face) { ... }, [] { /* show the whole view */ });
//   playback.Play(table.TakeRollSteps());
class RollPlayback : public QObject {
 public:
  using FaceShown = std::function<void(int die, int face)>;
  using Rested = std::function<void()>;

  RollPlayback(std::chrono::microseconds pacingUnit, FaceShown showFace, Rested rested, QObject* parent = nullptr);

  void Play(kubaro::RollSteps steps);
  bool Playing() const { return playing_; }

 private:
  void ScheduleNextStep();
  void ShowNextStep();
  void Finish();

  std::chrono::microseconds pacingUnit_;
  FaceShown showFace_;
  Rested rested_;
  kubaro::RollSteps steps_;
  std::size_t next_ = 0;
  std::chrono::microseconds due_{0};  // when the next step is due, from the roll's start
  QElapsedTimer clock_;
  QTimer timer_;
  bool playing_ = false;
};
