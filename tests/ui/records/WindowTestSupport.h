// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Helpers for tests of the program's windows on the offscreen platform.
namespace kubaro::testing_support {

// How long a test waits for a password hash of the real strength: under the sanitizers on a busy
// machine one takes many seconds. A bound for a wait, never a measure of speed.
inline constexpr int HashWaitMs = 180'000;

// Runs a registered window's FormActivate when it becomes the active window after another
// registered window, as the program's activation tracker does.
class ActivationStub : public QObject {
 public:
  ActivationStub() { qApp->installEventFilter(this); }
  ~ActivationStub() override { qApp->removeEventFilter(this); }
  ActivationStub(const ActivationStub&) = delete;
  ActivationStub& operator=(const ActivationStub&) = delete;

  void Register(QWidget* form, std::function<void()> formActivate) { forms_[form] = std::move(formActivate); }
  bool IsRegistered(QWidget* form) const { return forms_.count(form) != 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate) return false;
    const auto form = forms_.find(watched);
    if (form == forms_.end() || last_ == watched) return false;
    last_ = watched;
    if (form->second) form->second();
    return false;
  }

 private:
  std::map<QObject*, std::function<void()>> forms_;
  QObject* last_ = nullptr;
};

// Whether a message box leaves room on its title bar for the whole caption: the caption in bold
// beside the window menu's icon and three buttons of up to 32 pixels each.
inline bool CaptionFits(const QMessageBox& box) {
  QFont bold = box.font();
  bold.setBold(true);
  return box.width() >= QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * 32;
}

// What a window manager is told of a fixed-size dialog: a title bar without minimise or maximise
// buttons, a close button only where the window offers closing, and one size.
inline void ExpectFixedDialog(const QWidget& window, bool closable = false) {
  const std::string name = window.objectName().toStdString();
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_EQ(window.windowType(), Qt::Dialog) << name;
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name << ": the window manager's default buttons";
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
  for (const Qt::WindowType button :
       {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
    EXPECT_FALSE(flags.testFlag(button)) << name << ": button hint " << std::hex << button;
  }
  EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closable) << name;
  // Qt gives a window that can be closed its window menu too, which offers no more than closing.
  EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), closable) << name;
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << name << ": one size, nothing to maximise";
}

// Closes every message box that opens while it lives with its OK button, keeping its texts.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
    timer_.start();
  }

  const std::vector<std::string>& Texts() const { return texts_; }
  const std::vector<std::string>& Captions() const { return captions_; }
  // For each box, whether it showed its whole caption.
  const std::vector<bool>& CaptionsFit() const { return captionsFit_; }

 private:
  void CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    texts_.push_back(box->text().toStdString());
    captions_.push_back(box->windowTitle().toStdString());
    captionsFit_.push_back(CaptionFits(*box));
    box->button(QMessageBox::Ok)->click();
  }

  QTimer timer_;
  std::vector<std::string> texts_;
  std::vector<std::string> captions_;
  std::vector<bool> captionsFit_;
};

// The object names of the window's widgets in the order Tab visits them, among those named.
inline std::vector<std::string> TabOrder(QWidget& window, const std::vector<std::string>& names) {
  std::vector<std::string> order;
  for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
    const std::string name = widget->objectName().toStdString();
    if (widget->focusPolicy() & Qt::TabFocus && std::find(names.begin(), names.end(), name) != names.end()) {
      order.push_back(name);
    }
  }
  return order;
}

// Lets queued window-system events (activation, exposure) arrive.
inline void Settle() { QCoreApplication::processEvents(); }

}  // namespace kubaro::testing_support
