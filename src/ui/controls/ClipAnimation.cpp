// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipAnimation.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "core/media/AviClip.h"

namespace kubaro {

namespace {

// Copies a whole clip into images when it is opened, then steps through them on a timer. Open
// fills the frame list and sets the interval; Play chooses a range and starts the timer, whose
// timeouts move the current frame and ask for a repaint. Frame numbers count from 1 while the list
// counts from 0, so painting subtracts one.
QImage ToImage(const AviClip& clip, std::size_t index) {
  QImage image(clip.Width(), clip.Height(), QImage::Format_RGB32);  // clip pixels are opaque 0xAARRGGBB
  const ClipFrame& pixels = clip.Frame(index);
  const auto rowBytes = static_cast<std::size_t>(clip.Width()) * sizeof(std::uint32_t);
  // The clip's rows lie end to end, so row y starts y * Width pixels in; scanLine leaves the
  // image's own row spacing to Qt.
  for (int y = 0; y < clip.Height(); ++y)
    std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * clip.Width(), rowBytes);
  return image;
}

int TimerInterval(const AviClip& clip) {
  // Rounds to the nearest millisecond: 66667 microseconds become 67167 / 1000 = 67. The lower
  // bound of 1 avoids an interval of 0, which Qt would fire without pause.
  const auto milliseconds = (static_cast<long long>(clip.MicrosecondsPerFrame()) + 500) / 1000;
  return static_cast<int>(std::max(1LL, milliseconds));
}

}  // namespace

ClipAnimation::ClipAnimation(QWidget* parent) : QWidget(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &ClipAnimation::Advance);
}

void ClipAnimation::Open(const QString& path) {
  timer_.stop();
  // Cleared before the load, because FromFile may throw and must not leave old frames behind.
  frames_.clear();
  ShowFrame(1);
  const AviClip clip = AviClip::FromFile(QFile::encodeName(path).toStdString());
  for (std::size_t i = 0; i < clip.FrameCount(); ++i) frames_.push_back(ToImage(clip, i));
  timer_.setInterval(TimerInterval(clip));
  updateGeometry();
}

void ClipAnimation::Play(int fromFrame, int toFrame, bool loop) {
  if (!IsOpen()) return;
  // The start is clamped first because it bounds the end: with 6 frames, Play(1, 10) runs from 1
  // to 6 and Play(4, 2) rests on 4.
  first_ = std::clamp(fromFrame, 1, FrameCount());
  last_ = std::clamp(toFrame, first_, FrameCount());
  loop_ = loop;
  ShowFrame(first_);
  if (first_ < last_) timer_.start();
}

void ClipAnimation::Stop() {
  timer_.stop();
  ShowFrame(1);
}

void ClipAnimation::Advance() {
  // The test comes one tick after a frame was shown, so the last frame too stays up for a full
  // interval before the wrap or the stop.
  if (current_ < last_) {
    ShowFrame(current_ + 1);
  } else if (loop_) {
    ShowFrame(first_);
  } else {
    timer_.stop();
  }
}

void ClipAnimation::ShowFrame(int frame) {
  current_ = frame;
  update();
}

QSize ClipAnimation::sizeHint() const { return IsOpen() ? frames_.front().size() : QWidget::sizeHint(); }

// Without smoothing, each pixel of the clip becomes a sharp block on a high-density screen.
void ClipAnimation::paintEvent(QPaintEvent*) {
  if (!IsOpen()) return;
  const QImage& image = frames_.at(static_cast<std::size_t>(current_ - 1));
  // The offsets go negative when the control is smaller than the frame; the frame's middle then
  // shows and its edges are cut.
  const QRect target(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image.size());
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, image);
}

}  // namespace kubaro
