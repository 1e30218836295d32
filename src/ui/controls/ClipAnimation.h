// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

// The About box's animation control: plays the frames of an AVI clip (read by AviClip) on a
// timer at the clip's rate, each frame drawn unsmoothed in the middle of the control.
namespace kubaro {

class ClipAnimation : public QWidget {
  Q_OBJECT

 public:
  explicit ClipAnimation(QWidget* parent = nullptr);

  // Loads the clip and shows its first frame. Throws ClipError ("Cannot open AVI"); the control
  // then holds no clip and shows nothing.
  void Open(const QString& path);
  // Plays frames fromFrame to toFrame (counted from 1, cut to the clip's frames), over and over
  // when loop is set, else once, resting on toFrame. Without a clip nothing happens.
  void Play(int fromFrame = 1, int toFrame = 10, bool loop = true);
  // Stops and rests on the first frame.
  void Stop();

  bool IsOpen() const { return !frames_.empty(); }
  bool IsPlaying() const { return timer_.isActive(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const { return current_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowFrame(int frame);
  void Advance();

  std::vector<QImage> frames_;
  QTimer timer_;
  int first_ = 1;
  int last_ = 1;
  int current_ = 1;
  bool loop_ = false;
};

}  // namespace kubaro
