// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/advice/GameReview.h"
#include "core/records/AboutValues.h"
#include "core/records/CopyLock.h"
#include "core/records/EarlierNames.h"
#include "core/records/OptionsService.h"
#include "core/records/SavedGameKeeper.h"
#include "core/records/SavedGameStore.h"
#include "core/records/SqliteTableStore.h"
#include "core/strategy/RegularTableHolder.h"
#include "ui/app/ClockRandom.h"
#include "ui/app/DataFiles.h"
#include "ui/app/FormActivation.h"
#include "ui/platform/DesktopDocumentOpener.h"
#include "ui/platform/DesktopUrlOpener.h"
#include "ui/platform/WavePlayer.h"
#include "ui/records/TStatistics.h"
#include "ui/records/TopTenWindows.h"

class QWidget;
class TKubaroForm;
struct KubaroFormHooks;
class TGameReview;
class TUnfinishedGames;
class TPlayerGet;
enum class GameEnding;
struct ComputerPace;

// What the program takes from outside; tests put their own store file, dice and sound in.
struct ProgramSeams {
  std::filesystem::path StoreFile;
  // The folder the program was started in, looked up at each use: one that is gone by then only
  // lacks the optional files (elite.dat, the clip).
  std::filesystem::path WorkingDirectory = ".";
  // The installed data folder: the clip, the read-me and the sample sounds are looked for there
  // when the working folder lacks them. None when empty.
  std::filesystem::path DataFolder;
  kubaro::RandomSource* Random = nullptr;             // the clock-seeded generator when null
  std::chrono::microseconds PacingUnit{200};          // one turn of a roll step's pause (35..114 turns)
  std::function<void(const std::string&)> PlaySound;  // the wave player when empty
  kubaro::DocumentOpener* Documents = nullptr;        // the desktop's opener when null
  kubaro::UrlOpener* Urls = nullptr;                  // the desktop's browser when null
  std::function<std::uint32_t()> ComputerSeed;        // the computer players' whims; the system's entropy when empty
  // Work out the table of best play after the first frame, for the review of every Regular game;
  // otherwise only when the advice or an Expert first needs it.
  bool PrepareBestPlay = true;
};

// The one place that wires the program together: the windows, the game table, the store and
// the seams to the platform.
class KubaroProgram {
 public:
  explicit KubaroProgram(ProgramSeams seams);
  ~KubaroProgram();
  KubaroProgram(const KubaroProgram&) = delete;
  KubaroProgram& operator=(const KubaroProgram&) = delete;

  // The store file in the user's data folder, whose folder is created when missing.
  static std::filesystem::path DefaultStoreFile();
  // Writes this build's version as "AppVersion" of the store root when the stored text differs.
  static void RecordVersion(const std::filesystem::path& storeFile);

  // Shows the main window; after its first frame, a game left unfinished is offered.
  void Show();
  TKubaroForm& MainForm() { return *form_; }
  TPlayerGet& PlayerGet() { return *playerGet_; }
  FormActivation& Activation() { return activation_; }
  TopTenWindows& TopTen();
  // The table of best play is worked out: the review weighs every Regular decision from now on.
  bool BestPlayReady() const { return regularTable_.Ready(); }

 private:
  // How the windows that make other windows tell the activation tracker of them.
  kubaro::ui::RegisterForm FormRegistration();
  KubaroFormHooks MainFormHooks();
  ComputerPace ComputerPaceNow() const;
  const kubaro::strategy::RegularTable* RegularTableIfReady();  // and starts working it out
  const kubaro::strategy::RegularTable* RegularTableIfThere();
  void ShowOptions();
  void ShowAbout();
  void ShowReview();
  void ShowStatistics();
  TStatistics::PasswordAnswer PasswordAccepted(QWidget* over);
  bool AdviceAfterEveryRoll() const;
  void NoteReview(std::vector<kubaro::PlayerResult>& players) const;
  void OfferSavedGame();
  void ShowUnfinishedGames();
  bool MayEndGame(GameEnding ending);
  // Keeps a window made on request until the program ends, registered with the tracker, and
  // shows it.
  void Present(std::unique_ptr<QWidget> window, FormActivation::Handler formActivate);

  ProgramSeams seams_;
  DataFiles dataFiles_;
  FormActivation activation_;
  kubaro::SqliteTableStore tableStore_;
  kubaro::OptionsService options_;     // for the Options windows
  kubaro::EarlierNames earlierNames_;  // for the player set-up dialog
  kubaro::AboutValues about_;          // for the About boxes
  ClockRandom clockRandom_;
  WavePlayer wavePlayer_;
  kubaro::DesktopDocumentOpener desktopDocuments_;
  std::unique_ptr<TKubaroForm> form_;
  std::unique_ptr<TPlayerGet> playerGet_;
  kubaro::DesktopUrlOpener desktopUrls_;
  std::unique_ptr<TopTenWindows> topTen_;            // the Top Ten windows, the password dialogs and the prompt
  std::vector<std::unique_ptr<QWidget>> requested_;  // the Options windows and About boxes, hidden when closed
  std::string keptVersion_;                          // the version text the About box read last
  kubaro::CopyLock copyLock_;                        // tells this copy of the program from the others on the store
  kubaro::SavedGameStore savedGames_;                // this copy's game in progress, and the unfinished games
  std::unique_ptr<kubaro::SavedGameKeeper> keeper_;
  kubaro::strategy::RegularTableHolder regularTable_;  // worked out after the first frame, on its own thread
  std::unique_ptr<kubaro::GameReview> review_;         // every decision of the game, weighed
  TGameReview* reviewWindow_ = nullptr;                // one, made at the first Review, kept in requested_
  TStatistics* statisticsWindow_ = nullptr;            // the same for Statistics
  TUnfinishedGames* unfinishedWindow_ = nullptr;       // and for Unfinished games
};
