// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformStartGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message handler swapped in by the constructor queues Qt's messages, and the destructor puts
// the earlier handler back and replays them in order. The queue and the earlier handler are
// file-wide, so one guard must end before another begins.
struct HeldMessage {
  QtMsgType type;
  QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", PlatformStartGuard::NoDisplayMessage);
    std::_Exit(1);  // nothing is open yet that would need closing
  }
  // Formatted now, since the replay has only an empty context to pass on.
  held.push_back({type, qFormatLogMessage(type, context, message)});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() { previous = qInstallMessageHandler(Hold); }

PlatformStartGuard::~PlatformStartGuard() {
  // Put back before the replay, so that a message raised meanwhile cannot grow the list being
  // walked.
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : held) {
    if (previous != nullptr) {
      previous(message.type, QMessageLogContext(), message.text);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
  }
  held.clear();
}
