// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

// Tells the program's forms when they become the program's active window.
//
// A registered form's FormActivate runs when it becomes active after another window of the
// program was active (or when it is the first to be active). It does not run when the program
// comes back from another program to the form it left, and message boxes and other unregistered
// windows are transparent: closing one leaves the activation as it was.
//
// Qt does not hand the activation on when a window hides, so the tracker does: when a window of
// the program hides while it was active (or nothing is active), the most recently active form
// that is still visible is activated. A disabled form does not take the activation: it goes back
// to the most recently active form that is visible and enabled. A mouse press in a form that is not active counts as
// its activation, before the click acts, whenever the display reports it.
class FormActivation : public QObject {
 public:
  using Handler = std::function<void()>;

  // Installs itself as an event filter of the application; one tracker per program.
  explicit FormActivation(QObject* parent = nullptr);
  ~FormActivation() override;

  // A form of the program. handler may be empty for windows with no activation step of their own;
  // they still count as a window the program was in. A form is forgotten when it is destroyed.
  void Register(QWidget* form, Handler handler = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Form {
    QPointer<QWidget> Window;
    Handler FormActivate;
  };

  Form* Find(const QWidget* window);
  void Activated(QWidget* window);
  void Pressed(QWidget* window);
  void Hidden(QWidget* window);
  void HandOn(const QWidget* leaving);
  void Forget();

  std::vector<Form> forms_;
  std::vector<QPointer<QWidget>> recent_;  // most recently active last
  QPointer<QWidget> last_;                 // the form that was active last
};
