// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroProgram.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <future>
#include <random>

#include "core/records/GameHistory.h"
#include "core/records/HighScorePassword.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/GameSummary.h"
#include "ui/common/KubaroVersion.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/dialogs/TOptForm.h"
#include "ui/dialogs/TPlayerGet.h"
#include "ui/game/TKubaroForm.h"
#include "ui/records/TStatistics.h"
#include "ui/records/TUnfinishedGames.h"
#include "ui/review/TGameReview.h"

namespace {

constexpr const char* ReadMeFileName = "Readme.doc";

// The computer's pause between two actions at each speed; its first roll after a person's scoring
// waits longer, so that the person may still take the scoring back.
std::chrono::milliseconds StepAt(kubaro::ComputerSpeed speed) {
  switch (speed) {
    case kubaro::ComputerSpeed::Slow: return std::chrono::milliseconds(1000);
    case kubaro::ComputerSpeed::Fast: return std::chrono::milliseconds(200);
    case kubaro::ComputerSpeed::Normal: break;
  }
  return std::chrono::milliseconds(500);
}
constexpr std::chrono::milliseconds FirstRollWait{1500};

std::uint32_t EntropySeed() { return std::random_device()(); }

QString OfferText(const kubaro::SavedGame& game) {
  return QObject::tr("A game was left unfinished:\n%1.\n\nGo on with it?").arg(kubaro::ui::GameSummary(game));
}

// The windows go on painting while the check runs; the wait ends with the check, and nothing of it
// is left running afterwards (a message box shown next runs its own loop).
kubaro::PasswordCheck CheckedOffTheWindowsThread(const std::string& typed, const std::string& stored) {
  auto check =
      std::async(std::launch::async, [typed, stored] { return kubaro::CheckHighScorePassword(typed, stored); });
  QEventLoop waiting;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
    if (check.wait_for(std::chrono::seconds(0)) == std::future_status::ready) waiting.quit();
  });
  poll.start(20);
  waiting.exec();
  poll.stop();
  return check.get();
}

// Why the game in progress is not being saved, for the line below the game; empty once it is again.
QString SaveWarning(const kubaro::SaveFailure& failure) {
  if (!failure) return QString();
  return QObject::tr("This game is not being saved: %1. It will be saved again once the settings file can be written.")
      .arg(kubaro::ui::ShownText(*failure));
}

QString EndingQuestion(GameEnding ending) {
  switch (ending) {
    case GameEnding::Replay: return QObject::tr("Start this game over?");
    case GameEnding::NewGame: return QObject::tr("Leave this game for a new one?");
    case GameEnding::Exit: break;
  }
  return QObject::tr("Quit in the middle of the game?");
}

QString EndingAnswer(GameEnding ending) {
  switch (ending) {
    case GameEnding::Replay: return QObject::tr("Start over");
    case GameEnding::NewGame: return QObject::tr("New game");
    case GameEnding::Exit: break;
  }
  return QObject::tr("Quit");
}

}  // namespace

KubaroProgram::KubaroProgram(ProgramSeams seams)
    : seams_(std::move(seams)),
      dataFiles_(seams_.WorkingDirectory, seams_.DataFolder),
      tableStore_(
          seams_.StoreFile, seams_.WorkingDirectory,
          [](const std::string& message) { kubaro::ui::ShowMessage(kubaro::ui::ShownText(message)); },
          [](const std::string& message) { kubaro::ui::ShowErrorBox(QString::fromStdString(message)); }),
      options_(seams_.StoreFile),
      earlierNames_(seams_.StoreFile),
      about_(seams_.StoreFile, TAboutWindow::DefaultHomePage),
      copyLock_(seams_.StoreFile),
      savedGames_(seams_.StoreFile, copyLock_.Token()) {
  kubaro::RandomSource& random = seams_.Random != nullptr ? *seams_.Random : clockRandom_;
  form_ = std::make_unique<TKubaroForm>(tableStore_, random, seams_.PacingUnit, MainFormHooks(), FormRegistration());
  // The version record is not needed for the first frame; writing it opens the store once more.
  QObject::connect(form_.get(), &TKubaroForm::FirstFramePainted, form_.get(),
                   [file = seams_.StoreFile] { RecordVersion(file); });
  // Asked over the window as it stands on the screen, once the window manager has placed it.
  QObject::connect(
      form_.get(), &TKubaroForm::FirstFramePainted, form_.get(), [this] { OfferSavedGame(); }, Qt::QueuedConnection);
  keeper_ = std::make_unique<kubaro::SavedGameKeeper>(
      form_->Table(), savedGames_,
      [this](const kubaro::SaveFailure& failure) { form_->ShowSaveWarning(SaveWarning(failure)); });
  form_->AddTableListener(*keeper_);
  tableStore_.SetGameInProgress(savedGames_);
  review_ = std::make_unique<kubaro::GameReview>(form_->Table(), [this] { return RegularTableIfThere(); });
  form_->AddTableListener(*review_);
  tableStore_.SetResultNotes([this](std::vector<kubaro::PlayerResult>& players) { NoteReview(players); });
  // The review weighs every Regular decision against the table of best play: it is worked out
  // once the window is up, before the first game can start.
  if (seams_.PrepareBestPlay) {
    QObject::connect(form_.get(), &TKubaroForm::FirstFramePainted, form_.get(), [this] { regularTable_.Start(); });
  }
  playerGet_ = std::make_unique<TPlayerGet>(earlierNames_, *form_);
  activation_.Register(playerGet_.get(), [this] { playerGet_->FormActivate(); });
}

// The saved game stays for the next start: once this copy's lock is gone, it is an interrupted game.
KubaroProgram::~KubaroProgram() {
  form_->RemoveTableListener(*keeper_);
  form_->RemoveTableListener(*review_);
}

TopTenWindows& KubaroProgram::TopTen() {
  // Made at the first use: its prompt dialog is not part of the main window's first frame.
  if (!topTen_) {
    topTen_ = std::make_unique<TopTenWindows>(kubaro::TopTenBook(seams_.StoreFile), FormRegistration());
  }
  return *topTen_;
}

kubaro::ui::RegisterForm KubaroProgram::FormRegistration() {
  return [this](QWidget* form, FormActivation::Handler formActivate) {
    activation_.Register(form, std::move(formActivate));
  };
}

std::filesystem::path KubaroProgram::DefaultStoreFile() {
  const std::filesystem::path folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/Hollowmere/Kubaro";
  std::error_code ignored;  // a folder that cannot be made is a store that cannot be opened
  std::filesystem::create_directories(folder, ignored);
  return folder / "settings.sqlite";
}

void KubaroProgram::RecordVersion(const std::filesystem::path& storeFile) {
  kubaro::SettingsStore store(storeFile);
  if (!store.Open(kubaro::store::RootKey)) return;
  std::string stored;
  try {
    stored = store.ReadText(kubaro::store::AppVersion);
  } catch (const kubaro::StoreError&) {
    // A value of another type is not this version either: it is replaced below.
  }
  if (stored != KubaroVersion) store.WriteText(kubaro::store::AppVersion, KubaroVersion);
}

// The hooks reach the other windows only when called, so they can be made before those windows.
KubaroFormHooks KubaroProgram::MainFormHooks() {
  KubaroFormHooks hooks;
  hooks.ShowPlayerSetup = [this] {
    playerGet_->show();
    playerGet_->raise();
    playerGet_->activateWindow();
  };
  hooks.ReadSetup = [this] { return playerGet_->Choice(); };
  auto play = seams_.PlaySound ? seams_.PlaySound : [this](const std::string& path) { wavePlayer_.Play(path); };
  hooks.PlaySound = [this, play = std::move(play)](const std::string& path) { play(dataFiles_.Locate(path)); };
  kubaro::DocumentOpener* documents = seams_.Documents != nullptr ? seams_.Documents : &desktopDocuments_;
  hooks.OpenReadMe = [this, documents] {
    documents->OpenDocument(QString::fromStdString(dataFiles_.Locate(ReadMeFileName)));
  };
  hooks.ShowHighScores = [this] { TopTen().OpenScoreList(); };
  hooks.ShowOptions = [this] { ShowOptions(); };
  hooks.ShowAbout = [this] { ShowAbout(); };
  hooks.EndProgram = [] { QCoreApplication::quit(); };
  hooks.MayEndGame = [this](GameEnding ending) { return MayEndGame(ending); };
  hooks.Computer.Pace = [this] { return ComputerPaceNow(); };
  hooks.Computer.RegularTable = [this] { return RegularTableIfReady(); };
  hooks.Computer.Seed = seams_.ComputerSeed ? seams_.ComputerSeed : EntropySeed;
  hooks.AdviceAfterEveryRoll = [this] { return AdviceAfterEveryRoll(); };
  hooks.ShowReview = [this] { ShowReview(); };
  hooks.ShowStatistics = [this] { ShowStatistics(); };
  hooks.ShowUnfinishedGames = [this] { ShowUnfinishedGames(); };
  return hooks;
}

// No pace at all where the rolls have none (the tests); otherwise the speed the options name.
ComputerPace KubaroProgram::ComputerPaceNow() const {
  if (seams_.PacingUnit.count() == 0) return {};
  std::optional<kubaro::OptionValues> options;
  try {
    options = options_.Read();
  } catch (const kubaro::StoreError&) {
    // A speed that cannot be read plays at the normal one.
  }
  const kubaro::ComputerSpeed speed = options ? options->ComputerSpeed : kubaro::ComputerSpeed::Normal;
  return {StepAt(speed), FirstRollWait};
}

const kubaro::strategy::RegularTable* KubaroProgram::RegularTableIfReady() {
  regularTable_.Start();
  return RegularTableIfThere();
}

const kubaro::strategy::RegularTable* KubaroProgram::RegularTableIfThere() {
  return regularTable_.Ready() ? &regularTable_.Wait() : nullptr;
}

void KubaroProgram::ShowOptions() {
  auto options = std::make_unique<TOptForm>(options_, [this] { form_->EnableMainWindow(); });
  TOptForm* form = options.get();
  Present(std::move(options), [form] { form->FormActivate(); });
}

void KubaroProgram::ShowReview() {
  if (reviewWindow_ == nullptr) {
    auto window = std::make_unique<TGameReview>(*review_);
    reviewWindow_ = window.get();
    Present(std::move(window), [this] { reviewWindow_->Refresh(); });
    return;
  }
  reviewWindow_->Refresh();
  ShowWindow(*reviewWindow_);
}

// The review's points lost and luck go with a finished game into the store, for the players it
// weighed from their first turn (it hears the game's end before the store is asked to keep it).
void KubaroProgram::NoteReview(std::vector<kubaro::PlayerResult>& players) const {
  if (!review_->Weighed()) return;
  const std::vector<kubaro::PlayerReview>& reviewed = review_->Players();
  for (std::size_t seat = 0; seat < players.size() && seat < reviewed.size(); ++seat) {
    const kubaro::PlayerReview& player = reviewed[seat];
    if (player.FromTurn != 1 || !player.Final || player.Decisions.empty()) continue;
    players[seat].PointsLost = player.TotalLost();
    players[seat].Luck = player.TotalLuck();
  }
}

void KubaroProgram::ShowStatistics() {
  if (statisticsWindow_ != nullptr) {
    ShowWindow(*statisticsWindow_);
    return;
  }
  TStatistics::Seams statisticsSeams;
  statisticsSeams.PasswordAccepted = [this] { return PasswordAccepted(statisticsWindow_); };
  statisticsSeams.ChooseCsvFile = [this] {
    return QFileDialog::getSaveFileName(statisticsWindow_, QObject::tr("Export games"),
                                        QStringLiteral("kubaro-games.csv"), QObject::tr("CSV files (*.csv)"));
  };
  auto window = std::make_unique<TStatistics>(kubaro::GameHistory(seams_.StoreFile), std::move(statisticsSeams));
  statisticsWindow_ = window.get();
  Present(std::move(window), [this] { statisticsWindow_->Reload(); });
}

// Forgetting a player's games asks for the high-score password when one is set, as the Reset of
// the top ten does. The check takes most of a second: it runs on a thread of its own while the
// windows go on painting. A wrong password is told once, by the window that asked.
TStatistics::PasswordAnswer KubaroProgram::PasswordAccepted(QWidget* over) {
  kubaro::PasswordCopy stored;
  kubaro::TopTenBook(seams_.StoreFile).ReadPassword(stored);
  stored.ThrowIfUnreadable();
  if (stored.Value.empty()) return TStatistics::PasswordAnswer::Accepted;
  bool answered = false;
  const QString typed =
      QInputDialog::getText(over, QObject::tr("Password"), QObject::tr("Enter the high-score password:"),
                            QLineEdit::Password, QString(), &answered);
  if (!answered) return TStatistics::PasswordAnswer::Cancelled;
  switch (CheckedOffTheWindowsThread(typed.toStdString(), stored.Value)) {
    case kubaro::PasswordCheck::Match: return TStatistics::PasswordAnswer::Accepted;
    case kubaro::PasswordCheck::NoMatch: return TStatistics::PasswordAnswer::Refused;
    case kubaro::PasswordCheck::CannotCheck: break;
  }
  kubaro::ui::ShowErrorBox(QString::fromUtf8(kubaro::PasswordCannotBeChecked.data()), over);
  return TStatistics::PasswordAnswer::Cancelled;
}

// Off unless the player set it; a store that cannot be read shows none.
bool KubaroProgram::AdviceAfterEveryRoll() const {
  try {
    const auto options = options_.Read();
    return options && options->ShowAdvice;
  } catch (const kubaro::StoreError&) {
    return false;
  }
}

void KubaroProgram::ShowAbout() {
  kubaro::UrlOpener& urls = seams_.Urls != nullptr ? *seams_.Urls : desktopUrls_;
  // A clip that cannot be opened is reported over the window the command came from.
  QWidget* origin = QApplication::activeWindow();
  Present(
      std::make_unique<TAboutWindow>(about_, dataFiles_.FolderOf(TAboutWindow::ClipFileName), keptVersion_, urls,
                                     [origin](const QString& message) { kubaro::ui::ShowErrorBox(message, origin); }),
      {});
}

void KubaroProgram::Present(std::unique_ptr<QWidget> window, FormActivation::Handler formActivate) {
  QWidget& shown = *window;
  requested_.push_back(std::move(window));
  activation_.Register(&shown, std::move(formActivate));
  ShowWindow(shown);
}

void KubaroProgram::Show() {
  form_->show();
  form_->activateWindow();  // without a window manager nothing else would make it the active window
}

// A second copy says so first. Then the latest interrupted game is offered: looked for without the
// write lock, so that a start without one writes nothing, and taken before it is offered, so that
// two copies starting together never offer the same game.
void KubaroProgram::OfferSavedGame() {
  if (copyLock_.OthersRunning() > 0) {
    kubaro::ui::ShowMessage(QObject::tr("Another copy of Kubaro is running. Each copy keeps its own game in progress; "
                                        "File, Unfinished games lists the games no copy plays."),
                            form_.get(), QStringLiteral("OtherCopyRunning"));
  }
  const std::vector<kubaro::UnfinishedGame> games = savedGames_.Unfinished();
  const auto interrupted =
      std::find_if(games.begin(), games.end(), [](const kubaro::UnfinishedGame& game) { return !game.Aside; });
  if (interrupted == games.end() || !savedGames_.Take(interrupted->Id)) return;
  if (!interrupted->Game) {
    kubaro::ui::ShowMessage(QObject::tr("A game was left unfinished, but it cannot be restored: %1.\n"
                                        "It is kept aside: File, Unfinished games lists it.")
                                .arg(kubaro::ui::ShownText(interrupted->Fault)),
                            form_.get(), QStringLiteral("SavedGameFault"));
    savedGames_.PutAside(interrupted->Id);
    return;
  }
  if (kubaro::ui::AskQuestion(OfferText(*interrupted->Game), QObject::tr("Go on"), QObject::tr("Put it aside"), true,
                              form_.get(), QStringLiteral("SavedGameQuestion"))) {
    form_->ResumeGame(*interrupted->Game);
  } else {
    savedGames_.PutAside(interrupted->Id);
  }
}

void KubaroProgram::ShowUnfinishedGames() {
  if (unfinishedWindow_ != nullptr) {
    ShowWindow(*unfinishedWindow_);
    return;
  }
  TUnfinishedGames::Seams unfinishedSeams;
  unfinishedSeams.List = [this] { return savedGames_.Unfinished(); };
  unfinishedSeams.GoOn = [this](const kubaro::UnfinishedGame& game) {
    if (!game.Game || !savedGames_.Take(game.Id)) return false;
    form_->ResumeGame(*game.Game);
    return true;
  };
  unfinishedSeams.Discard = [this](std::int64_t id) { return savedGames_.Discard(id); };
  auto window = std::make_unique<TUnfinishedGames>(std::move(unfinishedSeams));
  unfinishedWindow_ = window.get();
  Present(std::move(window), [this] { unfinishedWindow_->Reload(); });
}

// Off unless the player set it; a store that cannot be read asks nothing, as before the option.
bool KubaroProgram::MayEndGame(GameEnding ending) {
  const auto options = options_.Read();
  if (!options || !options->AskBeforeEnding) return true;
  const QString question = QObject::tr("%1\nThe scores so far: %2")
                               .arg(EndingQuestion(ending), kubaro::ui::ScoresSoFar(form_->Table().Saved()));
  // Over the window that asked (the set-up dialog stays on top of the main window): a box behind it
  // could be neither seen nor answered.
  QWidget* asking = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : form_.get();
  return kubaro::ui::AskQuestion(question, EndingAnswer(ending), QObject::tr("Keep playing"), false, asking,
                                 QStringLiteral("EndGameQuestion"));
}
