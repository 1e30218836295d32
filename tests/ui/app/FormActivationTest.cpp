// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

#include "ui/app/FormActivation.h"

namespace {

// Three forms of a program and how often each one's FormActivate ran.
class FormActivationTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B", "C"}) {
      auto form = std::make_unique<QWidget>();
      form->setWindowTitle(QString::fromLatin1(name));
      form->resize(200, 100);
      // The callback needs the plain pointer because the owning one moves into the list. The
      // widget's address stays the same when it moves and when the list grows.
      QWidget* raw = form.get();
      tracker.Register(raw, [this, raw] { ++runs[raw]; });
      forms.push_back(std::move(form));
    }
  }

  QWidget& Form(int index) { return *forms[index]; }
  // A form that never ran is missing from the map, and the lookup adds it with 0. Form and Runs
  // both need a form that still exists.
  int Runs(int index) { return runs[forms[index].get()]; }

  // Activation arrives through the event loop, so the call has to wait for it. False means that it
  // did not come in time.
  static bool Activate(QWidget& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitFor([&] { return form.isActiveWindow(); });
  }

  // Declared before the forms and therefore destroyed after them, so the tracker is still there
  // while registered forms go away.
  FormActivation tracker;
  std::vector<std::unique_ptr<QWidget>> forms;
  std::map<QWidget*, int> runs;
};

TEST_F(FormActivationTest, RunsWhenAFormIsActivatedAfterAnotherForm) {
  ASSERT_TRUE(Activate(Form(0)));
  EXPECT_EQ(Runs(0), 1) << "the first form to become active";
  ASSERT_TRUE(Activate(Form(1)));
  EXPECT_EQ(Runs(1), 1);
  ASSERT_TRUE(Activate(Form(0)));
  EXPECT_EQ(Runs(0), 2);
  Form(0).activateWindow();
  // Gives a wrong second run the time to arrive; without the wait the count would be compared too
  // early.
  QTest::qWait(20);
  EXPECT_EQ(Runs(0), 2) << "activating the active form again is no new activation";
}

TEST_F(FormActivationTest, UnregisteredWindowsAreTransparent) {
  ASSERT_TRUE(Activate(Form(0)));
  // Never registered with the tracker, so for the tracker the form that was active before it is
  // still the last one.
  QWidget stranger;
  stranger.resize(100, 100);
  ASSERT_TRUE(Activate(stranger));
  ASSERT_TRUE(Activate(Form(0)));
  EXPECT_EQ(Runs(0), 1) << "coming back from a window that is not a form starts nothing";
}

TEST_F(FormActivationTest, ClosingAModalMessageBoxHandsTheActivationBackWithoutRunning) {
  ASSERT_TRUE(Activate(Form(0)));
  bool boxWasActive = false;
  // Has to be queued before the box opens, because information() returns only after the box is
  // closed. The timer fires in the box's own event loop and presses Ok there.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    boxWasActive = QTest::qWaitFor([box] { return box->isActiveWindow(); });
    box->button(QMessageBox::Ok)->click();
  });
  QMessageBox::information(&Form(0), QStringLiteral("Kubaro!"), QStringLiteral("Press ok to continue."));
  // Shows that the box really took the activation; otherwise the unchanged count below would prove
  // nothing.
  EXPECT_TRUE(boxWasActive);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 1);
}

TEST_F(FormActivationTest, AWindowThatHidesBeforeItsActivationArrivesHandsItOn) {
  ASSERT_TRUE(Activate(Form(0)));
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kubaro!"), QStringLiteral("gone"), QMessageBox::Ok, &Form(0));
  box.show();
  box.hide();  // before the window system's activation of the box is handled
  QTest::qWait(20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 1);
}

TEST_F(FormActivationTest, HidingTheActiveFormActivatesTheMostRecentVisibleForm) {
  ASSERT_TRUE(Activate(Form(0)));
  ASSERT_TRUE(Activate(Form(1)));
  ASSERT_TRUE(Activate(Form(2)));
  // The forms were activated in the order A, B, C, so hiding C leads to B, and hiding B then leads
  // to A. Each of them goes from one run to two.
  Form(2).hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(1).isActiveWindow(); }));
  EXPECT_EQ(Runs(1), 2) << "handed on from another form, so it is a new activation";
  Form(1).hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 2);
}

TEST_F(FormActivationTest, HidingAFormInTheBackgroundLeavesTheActiveOne) {
  // A comes last here, so hiding B takes away a form that is visible but not active, and nothing
  // has to be handed on.
  ASSERT_TRUE(Activate(Form(1)));
  ASSERT_TRUE(Activate(Form(0)));
  Form(1).hide();
  QTest::qWait(20);
  EXPECT_TRUE(Form(0).isActiveWindow());
  EXPECT_EQ(Runs(0), 1);
}

// As the Options dialog does with the main window: a click into the disabled form (a window
// manager activates it all the same) gives the activation straight back.
TEST_F(FormActivationTest, ADisabledFormHandsTheActivationBack) {
  ASSERT_TRUE(Activate(Form(0)));
  ASSERT_TRUE(Activate(Form(1)));
  Form(0).setEnabled(false);
  QEvent activation(QEvent::WindowActivate);  // what the window system sends for the click
  // sendEvent calls the handler directly, so the disabled form sees an activation that the window
  // system never made.
  QApplication::sendEvent(&Form(0), &activation);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(1).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 1);
  EXPECT_EQ(Runs(1), 1) << "it never left the form that disabled the other";

  // Enabled again before B hides, so that A can keep the activation this time and count its second
  // run.
  Form(0).setEnabled(true);
  Form(1).hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 2);
}

TEST_F(FormActivationTest, ADestroyedFormIsForgotten) {
  ASSERT_TRUE(Activate(Form(0)));
  ASSERT_TRUE(Activate(Form(1)));
  forms[1].reset();  // the active form goes, and the activation goes back to A
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 2);
  ASSERT_TRUE(Activate(Form(2)));
  // B was active before A came back, but it no longer exists, so the activation has to go to A.
  // Its runs are the first activation, the return from B and the return from C.
  Form(2).hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form(0).isActiveWindow(); }));
  EXPECT_EQ(Runs(0), 3);
}

}  // namespace
