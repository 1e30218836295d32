/*
 * Creates the application object before any window, shows the program and returns the event loop's
 * exit code.
 */
#include "app/KubaroApplication.h"
#include "app/KubaroProgram.h"

int main(int argc, char** argv) {
  KubaroApplication application(argc, argv);
  ProgramSeams seams;
  seams.StoreFile = KubaroProgram::DefaultStoreFile();
  KubaroProgram program(std::move(seams));
  program.Show();
  return KubaroApplication::exec();
}
