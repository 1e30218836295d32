/*
 * Puts the program together: it records the running version in the settings store, builds the main
 * form and the player dialog, and connects them through hooks. A random source, sound player or
 * document opener supplied in the seams takes the place of the built-in one. The constructor does
 * all the wiring and Show() then puts the form on screen, so an event loop has to run afterwards.
 */
#include "KubaroProgram.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include "app/ErrorBox.h"
#include "app/KubaroVersion.h"
#include "dialogs/TPlayerGet.h"
#include "game/TKubaroForm.h"
#include "records/SettingsStore.h"
#include "records/StoreNames.h"

KubaroProgram::KubaroProgram(ProgramSeams seams)
    : seams_(std::move(seams)),
      tableStore_(seams_.StoreFile, seams_.WorkingDirectory,
                  [](const std::string& message) { kubaro::ui::ShowMessage(QString::fromStdString(message)); }) {
  RecordVersion(seams_.StoreFile);
  kubaro::RandomSource& random = seams_.Random != nullptr ? *seams_.Random : clockRandom_;
  form_ = std::make_unique<TKubaroForm>(tableStore_, random, seams_.PacingUnit, activation_);
  playerGet_ = std::make_unique<TPlayerGet>(seams_.StoreFile, *form_);
  activation_.Register(playerGet_.get(), [this] { playerGet_->FormActivate(); });
  WireMainForm();
}

KubaroProgram::~KubaroProgram() = default;

std::filesystem::path KubaroProgram::DefaultStoreFile() {
  const std::filesystem::path folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/Hollowmere/Kubaro";
  std::error_code ignored;  // a folder that cannot be made is a store that cannot be opened
  std::filesystem::create_directories(folder, ignored);
  return folder / "settings.sqlite";
}

void KubaroProgram::RecordVersion(const std::filesystem::path& storeFile) {
  kubaro::SettingsStore store(storeFile);
  // A store that will not open is passed over: the version goes unrecorded and construction goes
  // on.
  if (!store.Open(kubaro::store::RootKey)) return;
  std::string stored;
  try {
    stored = store.ReadText(kubaro::store::AppVersion);
  } catch (const kubaro::StoreError&) {
    // A value of another type is not this version either: it is replaced below.
  }
  if (stored != KubaroVersion) store.WriteText(kubaro::store::AppVersion, KubaroVersion);
}

void KubaroProgram::WireMainForm() {
  KubaroFormHooks hooks;
  hooks.ShowPlayerSetup = [this] {
    // On a window that is already visible show() changes nothing, so raising and activating bring
    // it to the front.
    playerGet_->show();
    playerGet_->raise();
    playerGet_->activateWindow();
  };
  hooks.ReadSetup = [this] { return playerGet_->Choice(); };
  hooks.PlaySound = seams_.PlaySound ? seams_.PlaySound : [this](const std::string& path) { wavePlayer_.Play(path); };
  kubaro::DocumentOpener* documents = seams_.Documents != nullptr ? seams_.Documents : &desktopDocuments_;
  // Captures the pointer by value because the local variable is gone when the hook runs; the
  // opener itself must live as long as the hook can be called.
  hooks.OpenReadMe = [documents] { documents->OpenDocument(QStringLiteral("Readme.doc")); };
  hooks.EndProgram = [] { QCoreApplication::quit(); };
  form_->SetHooks(std::move(hooks));
}

void KubaroProgram::Show() {
  form_->show();
  form_->activateWindow();  // without a window manager nothing else would make it the active window
}
