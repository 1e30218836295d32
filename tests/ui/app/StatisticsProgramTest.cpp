// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <random>
#include <string>
#include <vector>

#include "core/game/TableFakes.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/HighScorePassword.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/records/TStatistics.h"

// Finished games through the program's windows: two games played by clicks are kept, the
// Statistics window (F7) shows them, and its export writes them to the file the save dialog names.
namespace kubaro::testing_ui {
namespace {

constexpr std::array<const char*, CategoryCount> ButtonNames = {"Ones",      "Twos",   "Threes",      "Fours", "Fives",
                                                                "Sixes",     "Triple", "Fourtlet",    "Small", "Large",
                                                                "FullHouse", "Chance", "KubaroButton"};

struct PlayedSeat {
  std::string Name;
  int Total = 0;
};

class StatisticsProgramTest : public GameWindowTest {
 protected:
  StatisticsProgramTest() { dice = &seeded; }

  // Every turn one roll and the first category the table offers, by clicks, to the game-over
  // window, which is closed; returns each seat's name as typed and final total.
  std::vector<PlayedSeat> PlayByClicks(const std::vector<std::string>& names, bool triple) {
    StartGame(names, triple);
    for (int turn = 0; turn < 400 && GameOverWindows().empty(); ++turn) {
      Click(RollButton());
      EXPECT_TRUE(QTest::qWaitFor([this] { return !Main().DiceTumbling(); }));
      const TableSituation now = Main().Table().Situation();
      const int category = now.Scorings.empty() ? FiveOfAKind : now.Scorings.front().Category;
      Click(CategoryButton(ButtonNames[static_cast<std::size_t>(category)]));
    }
    std::vector<PlayedSeat> seats;
    const TableSituation end = Main().Table().Situation();
    EXPECT_TRUE(end.GameOver);
    for (std::size_t seat = 0; seat < end.Players.size(); ++seat)
      seats.push_back({names[seat], end.Players[seat].Total});
    CloseGameOver();
    return seats;
  }

  // Answers the save dialog with a file name typed as a user would, then the message that follows.
  void AnswerExportDialogs(const QString& file) {
    QTimer::singleShot(0, [this, file] {
      QFileDialog* dialog = nullptr;
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }));
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its override
      QTimer::singleShot(0, [this] {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }));
        exportMessage = box->text();
        box->accept();
      });
    });
  }

  std::mt19937 engine{18};
  testing_support::SeededRandom seeded{engine};
  QString exportMessage;
};

std::vector<QStringList> CsvRows(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<QStringList> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    rows.push_back(line.split(u','));  // the names played here hold no comma or quote
  }
  return rows;
}

TEST_F(StatisticsProgramTest, TwoPlayedGamesAreInTheStatisticsAndTheExportedCsv) {
  StartProgram();
  const std::vector<PlayedSeat> regular = PlayByClicks({"Ann", "Bob"}, false);
  const std::vector<PlayedSeat> triple = PlayByClicks({"ann"}, true);
  ASSERT_EQ(regular.size(), 2U);
  ASSERT_EQ(triple.size(), 1U);

  QTest::keyClick(&Main(), Qt::Key_F7);
  TStatistics& statistics = Active<TStatistics>();
  ASSERT_EQ(statistics.Players().size(), 2U) << "\"ann\" and \"Ann\" are one person";
  EXPECT_EQ(QString::fromStdString(statistics.Players()[0].Name).toLower(), QStringLiteral("ann"));
  EXPECT_EQ(statistics.Players()[1].Name, "Bob");
  statistics.findChild<QRadioButton*>(QStringLiteral("Regular"))->click();
  EXPECT_EQ(statistics.Shown().GamesPlayed, 1);
  EXPECT_EQ(statistics.Shown().Best, regular[0].Total);
  statistics.findChild<QRadioButton*>(QStringLiteral("Triple"))->click();
  EXPECT_EQ(statistics.Shown().GamesPlayed, 1);
  EXPECT_EQ(statistics.Shown().Best, triple[0].Total);

  const QString csv = folder.filePath(QStringLiteral("games.csv"));
  statistics.findChild<QCheckBox*>(QStringLiteral("ExportAll"))->setChecked(true);
  AnswerExportDialogs(csv);
  Click(statistics.findChild<QPushButton*>(QStringLiteral("Export")));
  EXPECT_EQ(exportMessage, QStringLiteral("2 games exported."));

  const std::vector<QStringList> rows = CsvRows(csv);
  ASSERT_EQ(rows.size(), 4U) << "the header and a row per player per game";
  const QStringList& header = rows[0];
  const auto field = [&header](const QStringList& row, const char* column) {
    return row.value(static_cast<int>(header.indexOf(QLatin1String(column))));
  };
  const std::vector<std::pair<PlayedSeat, QString>> expected = {{regular[0], QStringLiteral("Regular")},
                                                                {regular[1], QStringLiteral("Regular")},
                                                                {triple[0], QStringLiteral("Triple")}};
  for (std::size_t at = 0; at < expected.size(); ++at) {
    const QStringList& row = rows[at + 1];
    SCOPED_TRACE(row.join(u',').toStdString());
    EXPECT_EQ(field(row, "name").toStdString(), expected[at].first.Name);
    EXPECT_EQ(field(row, "mode"), expected[at].second);
    EXPECT_EQ(field(row, "kind"), QStringLiteral("Person"));
    EXPECT_EQ(field(row, "total").toInt(), expected[at].first.Total);
    EXPECT_TRUE(field(row, "finished_utc").endsWith(u'Z'));
  }
  EXPECT_EQ(field(rows[1], "game"), field(rows[2], "game")) << "Ann and Bob played one game";
  EXPECT_NE(field(rows[1], "game"), field(rows[3], "game"));
  EXPECT_EQ(field(rows[2], "seat"), QStringLiteral("2"));
  statistics.close();
}

// Answers, as a player would: the question with `answer`, the password prompt with `typed` (or
// cancels it when empty), and every message box with OK once it has been up a moment (as long as a
// person reads it, so that whatever runs while it is up shows), noting its text.
class ForgetAnswers {
 public:
  ForgetAnswers(const char* answer, QString typed) : answer_(answer), typed_(std::move(typed)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenWindow(); });
    timer_.start(5);
  }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  void AnswerOpenWindow() {
    QWidget* open = QApplication::activeModalWidget();
    if (open == nullptr || !open->isVisible()) return;
    if (auto* prompt = qobject_cast<QInputDialog*>(open)) {
      if (typed_.isEmpty()) {
        prompt->reject();
      } else {
        prompt->findChild<QLineEdit*>()->setText(typed_);
        prompt->accept();
      }
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(open);
    if (box == nullptr) return;
    if (auto* button = box->findChild<QPushButton*>(QLatin1String(answer_))) {
      button->click();
      return;
    }
    if (box != reading_) {
      reading_ = box;
      shown_.start();
    }
    if (shown_.elapsed() < 200) return;
    messages_.push_back(box->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  }

  QMessageBox* reading_ = nullptr;
  QElapsedTimer shown_;

  const char* answer_;
  QString typed_;
  QTimer timer_;
  std::vector<std::string> messages_;
};

// With the high-score password set, forgetting a player asks for it: a wrong one is told once and
// the window goes on working, a cancel is no refusal, the right one forgets.
TEST_F(StatisticsProgramTest, ForgettingAPlayerAsksThePasswordAndAWrongOneIsToldOnce) {
  ASSERT_EQ(StoreHighScorePassword(storeFile, "secret"), std::nullopt);
  ASSERT_EQ(RecordFinishedGame(storeFile, {GameMode::Regular, {{"Ann", 0}, {"Bob", 0}}, NowUtc()}).Failure,
            std::nullopt);
  StartProgram();
  QTest::keyClick(&Main(), Qt::Key_F7);
  TStatistics& statistics = Active<TStatistics>();
  struct Case {
    const char* What;
    QString Typed;
    std::vector<std::string> Messages;
    std::size_t PlayersLeft;
  };
  const Case cases[] = {
      {"a wrong password", QStringLiteral("guess"), {"That password is not the one. Ann is not forgotten."}, 2},
      {"the prompt cancelled", QString(), {}, 2},
      {"the right password", QStringLiteral("secret"), {}, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    ForgetAnswers answers("Yes", each.Typed);
    Click(statistics.findChild<QPushButton*>(QStringLiteral("Forget")));
    QTest::qWait(600);  // time for any further box to show
    EXPECT_EQ(answers.Messages(), each.Messages);
    EXPECT_EQ(statistics.Players().size(), each.PlayersLeft);
    EXPECT_TRUE(statistics.isVisible());
  }
  statistics.close();
}

}  // namespace
}  // namespace kubaro::testing_ui
