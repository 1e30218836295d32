// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "ui/common/KubaroVersion.h"

namespace {

// Qt's own window options (-platform, -style, ...) are read by the application object later.
bool IsQtWindowOption(const QString& name) {
  // Names stand without dashes or values, as the parser reports them: -style=fusion arrives here
  // as "style". The match is exact and case-sensitive.
  static const QStringList names = {QStringLiteral("platform"),
                                    QStringLiteral("platformpluginpath"),
                                    QStringLiteral("platformtheme"),
                                    QStringLiteral("plugin"),
                                    QStringLiteral("qwindowgeometry"),
                                    QStringLiteral("qwindowicon"),
                                    QStringLiteral("qwindowtitle"),
                                    QStringLiteral("reverse"),
                                    QStringLiteral("session"),
                                    QStringLiteral("style"),
                                    QStringLiteral("stylesheet"),
                                    QStringLiteral("widgetcount"),
                                    QStringLiteral("display"),
                                    QStringLiteral("geometry"),
                                    QStringLiteral("name"),
                                    QStringLiteral("title"),
                                    QStringLiteral("visual"),
                                    QStringLiteral("dialogs"),
                                    QStringLiteral("nograb"),
                                    QStringLiteral("dograb"),
                                    QStringLiteral("sync")};
  return names.contains(name);
}

// As GNU programs answer --version: the program and its version, the copyright, the licence.
void PrintVersion() {
  std::printf(
      "kubaro %s\n"
      "Copyright (C) 2026 Hollowmere\n"
      "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n",
      KubaroVersion);
}

}  // namespace

// The checks run in a fixed order: help, version, unknown options. So --version --foo prints the
// version and gives 0, while --foo alone gives 1.
std::optional<int> KubaroCommandLine::Answer(int argc, char** argv) {
  // Named "kubaro" here, as the command is typed; the windows' application object has its own name.
  QCoreApplication::setApplicationName(QStringLiteral("kubaro"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(KubaroVersion));
  // A core application needs no display. Being local, it is gone at the return, which leaves room
  // for the window application: Qt allows one application object at a time.
  QCoreApplication reader(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Kubaro! - a dice game for one to four players at one computer"));
  // Makes -style one option named "style". By default Qt would split it into the letters s, t, y,
  // l, e, and the table of window options would match none of them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays version, copyright and licence information."));
  parser.addOption(version);
  // Unlike process(), parse() does not end the program at an unknown option, so Qt's window
  // options can be let through below. In "-platform offscreen" the second word counts as a
  // positional argument, and those are not looked at.
  parser.parse(reader.arguments());
  // showHelp prints and exits the process itself, so nothing after it runs.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
  if (parser.isSet(version)) {
    PrintVersion();
    return 0;
  }
  // Stops at the first name that is not Qt's: "-style fusion --foo --bar" reports only foo and
  // gives 1.
  for (const QString& option : parser.unknownOptionNames()) {
    if (IsQtWindowOption(option)) continue;
    std::fprintf(stderr, "kubaro: unknown option '%s'\nTry 'kubaro --help'.\n", qPrintable(option));
    return 1;
  }
  // Empty is not the same as 0: 0 means the answer was given, empty means the game may start.
  return std::nullopt;
}
