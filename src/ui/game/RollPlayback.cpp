// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RollPlayback.h"

#include <algorithm>
#include <utility>

RollPlayback::RollPlayback(std::chrono::microseconds pacingUnit, FaceShown showFace, Rested rested, QObject* parent)
    : QObject(parent), pacingUnit_(pacingUnit), showFace_(std::move(showFace)), rested_(std::move(rested)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { ShowNextStep(); });
}

void RollPlayback::Play(kubaro::RollSteps steps) {
  steps_ = std::move(steps);
  next_ = 0;
  due_ = std::chrono::microseconds(0);
  playing_ = true;
  if (steps_.empty()) {
    Finish();
    return;
  }
  if (pacingUnit_.count() <= 0) {
    while (next_ < steps_.size()) ShowNextStep();
    return;
  }
  clock_.start();
  ScheduleNextStep();
}

// Each pause counts from when the step before was due, not from when its timer fired, so the
// whole roll takes as long as its pauses add up to.
void RollPlayback::ScheduleNextStep() {
  due_ += pacingUnit_ * steps_[next_].PauseTurns;
  const auto elapsed = std::chrono::nanoseconds(clock_.nsecsElapsed());
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due_ - elapsed);
  timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

void RollPlayback::ShowNextStep() {
  const kubaro::RollStep& step = steps_[next_++];
  for (int die = 1; die <= kubaro::DiceTotal; ++die) {
    if (step.Faces[die] != 0) showFace_(die, step.Faces[die]);
  }
  if (next_ < steps_.size()) {
    if (pacingUnit_.count() > 0) ScheduleNextStep();
    return;
  }
  Finish();
}

void RollPlayback::Finish() {
  playing_ = false;
  steps_.clear();
  rested_();
}
