#include "app/KubaroApplication.h"
#include "app/KubaroProgram.h"

int main(int argc, char** argv) {
  KubaroApplication application(argc, argv);
  KubaroProgram program(ProgramSeams{.StoreFile = KubaroProgram::DefaultStoreFile()});
  program.Show();
  return KubaroApplication::exec();
}
