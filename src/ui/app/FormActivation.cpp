// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormActivation.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace {
// Menus, tool tips and the like come and go without touching the activation.
bool IsOrdinaryWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}
}  // namespace

FormActivation::FormActivation(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

FormActivation::~FormActivation() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void FormActivation::Register(QWidget* form, Handler handler) {
  forms_.push_back({form, std::move(handler)});
  connect(form, &QObject::destroyed, this, &FormActivation::Forget);
}

FormActivation::Form* FormActivation::Find(const QWidget* window) {
  const auto found =
      std::find_if(forms_.begin(), forms_.end(), [window](const Form& form) { return form.Window == window; });
  return found == forms_.end() ? nullptr : &*found;
}

bool FormActivation::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::WindowActivate && type != QEvent::Hide && type != QEvent::MouseButtonPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  if (type == QEvent::MouseButtonPress) {
    Pressed(widget->window());
    return false;
  }
  if (!widget->isWindow()) return false;
  if (type == QEvent::WindowActivate) {
    Activated(widget);
  } else if (!event->spontaneous() && IsOrdinaryWindow(widget)) {
    Hidden(widget);  // an explicit hide; a minimised window hides spontaneously
  }
  return false;
}

void FormActivation::Activated(QWidget* window) {
  if (!window->isVisible()) {
    HandOn(window);  // the activation of a window that hid before it arrived
    return;
  }
  Form* form = Find(window);
  if (form == nullptr) return;  // message boxes and the like leave everything as it was
  if (!window->isEnabled()) {
    HandOn(window);  // a form disabled by another window (Options) leaves the activation to it
    return;
  }
  recent_.erase(std::remove(recent_.begin(), recent_.end(), window), recent_.end());
  recent_.emplace_back(window);
  if (last_ == window) return;  // back from another program, or from a message box
  last_ = window;
  if (form->FormActivate) {
    const Handler handler = form->FormActivate;  // the handler may register new forms
    handler();
  }
}

// A press in a form that is not the active window activates it at once, before the click acts.
// The display's own activation for that press can arrive after a quick click's release: by then
// the click's command has run, and its activation would use up what the command set for the
// window it opened. Arriving after this one, it is a repeat and changes nothing.
void FormActivation::Pressed(QWidget* window) {
  if (window->isActiveWindow() || !window->isEnabled() || QApplication::activeModalWidget() != nullptr) return;
  Activated(window);
}

void FormActivation::Hidden(QWidget* window) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != window && active->isVisible()) return;
  HandOn(window);
}

void FormActivation::HandOn(const QWidget* leaving) {
  for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
    QWidget* candidate = *it;
    if (candidate != nullptr && candidate != leaving && candidate->isVisible() && candidate->isEnabled()) {
      candidate->activateWindow();
      return;
    }
  }
}

void FormActivation::Forget() {
  // A destroyed form's pointers are already null when its destroyed() signal arrives.
  forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [](const Form& form) { return form.Window.isNull(); }),
               forms_.end());
  recent_.erase(std::remove_if(recent_.begin(), recent_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                recent_.end());
}
