// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <exception>
#include <optional>

#include "ui/app/DataFiles.h"
#include "ui/app/KubaroApplication.h"
#include "ui/app/KubaroCommandLine.h"
#include "ui/app/KubaroProgram.h"
#include "ui/app/PlatformStartGuard.h"
#include "ui/common/ErrorBox.h"

int main(int argc, char** argv) {
  if (const std::optional<int> answered = KubaroCommandLine::Answer(argc, argv)) return *answered;
  std::optional<KubaroApplication> application;
  {
    const PlatformStartGuard guard;
    application.emplace(argc, argv);
  }
  // Errors inside the event loop reach the application's error box; one while the windows are
  // being made has no loop yet, and is shown here before the program ends.
  try {
    ProgramSeams seams;
    seams.StoreFile = KubaroProgram::DefaultStoreFile();
    seams.DataFolder = DataFiles::InstalledBeside(KubaroApplication::applicationFilePath().toStdString());
    KubaroProgram program(std::move(seams));
    program.Show();
    return KubaroApplication::exec();
  } catch (const std::exception& error) {
    kubaro::ui::ShowErrorBox(QString::fromUtf8(error.what()));
  }
  return 1;
}
