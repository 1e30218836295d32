// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/TStatistics.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <numeric>

#include "core/game/Categories.h"
#include "core/game/Scoring.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/GameCsv.h"
#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/SheetsThatAddUp.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"
#include "ui/controls/LineChart.h"
#include "ui/records/WindowTestSupport.h"

// The Statistics window over a small store of hand-made games, kept as the game keeps them.
namespace kubaro::testing_support {
namespace {

using namespace std::chrono_literals;
using Sheet = std::array<int, CategoryCount>;

// A fixed time, 14 December 2026 at 12:00 UTC. The games are set whole hours after it, so their
// order in the history is certain and does not depend on the clock.
constexpr UtcSeconds Noon = std::chrono::sys_days(std::chrono::year(2026) / 12 / 14) + 12h;

// Builds a Regular player's result from thirteen scores given in category order. The record keeps
// its scores by sheet row, so SheetRowOf translates each category; a Regular game uses column 1
// only. The total is taken as given and not compared with the scores.
PlayerResult Regular(std::string name, int total, const Sheet& scores, PlayerKind kind = PlayerKind::Person) {
  PlayerResult player{std::move(name), static_cast<std::int16_t>(total), kind, {}};
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    player.Sheet[1][SheetRowOf(category)] = static_cast<std::int16_t>(scores[static_cast<std::size_t>(category)]);
  }
  return player;
}

// The same points before the multiplier in every column; a zero is the column's zero marker.
PlayerResult Triple(std::string name, int total, const Sheet& points, PlayerKind kind = PlayerKind::Person) {
  // TripleEntry turns the points into what the given column holds, so one list of points fills all
  // the columns.
  PlayerResult player{std::move(name), static_cast<std::int16_t>(total), kind, {}};
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      player.Sheet[column][SheetRowOf(category)] = TripleEntry(points[static_cast<std::size_t>(category)], column);
    }
  }
  return player;
}

// The scores add up to 98: 21 in the upper six, then 30, 25 and 22. 21 is too little for the
// bonus. The zeros give the tests categories with a share of zeros to count.
const Sheet Plain = {1, 2, 3, 4, 5, 6, 0, 0, 30, 0, 25, 22, 0};

// Answers each question box with the button named `answer` ("Yes" or "No") and each message box
// with OK, keeping their texts.
class BoxAnswerer {
 public:
  // A modal box run by exec holds the test inside the click that opened it, so nothing after that
  // click could answer the box. The timer still fires in the box's own event loop and presses the
  // button there. The answer is kept as a pointer, so it must outlive this object; a string
  // literal does.
  explicit BoxAnswerer(const char* answer) : answer_(answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  const std::vector<std::string>& Questions() const { return questions_; }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  void Answer() {
    // There may be no modal window, or one that is not a message box; the cast then gives null and
    // the next tick tries again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // The object name of a button tells the two kinds apart: a box with a button of that name is a
    // question, and one without is taken for a message with an OK button. The text is noted before
    // the click, as the click closes the box.
    if (auto* button = box->findChild<QPushButton*>(QLatin1String(answer_))) {
      questions_.push_back(box->text().toStdString());
      button->click();
      return;
    }
    messages_.push_back(box->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  }

  const char* answer_;
  QTimer timer_;
  std::vector<std::string> questions_;
  std::vector<std::string> messages_;
};

// Each test writes games into a store in a temporary folder and then opens the window on a history
// of that same file. The window reaches the password prompt and the file chooser through two
// functions given to it, which answer from the fields password and csvPath.
class StatisticsWindowTest : public testing::Test {
 protected:
  // AddingUp is applied to each player because some results here have a total that their scores do
  // not give, such as Bob's 150 with the sheet Plain, which makes 98. The method returns nothing
  // because ASSERT_EQ needs a void function.
  void Keep(GameMode mode, const std::vector<PlayerResult>& players, UtcSeconds finished) {
    std::vector<PlayerResult> addingUp;
    for (const PlayerResult& player : players) addingUp.push_back(AddingUp(mode, player));
    ASSERT_EQ(RecordFinishedGame(file, {mode, addingUp, finished}).Failure, std::nullopt);
  }
  std::unique_ptr<TStatistics> Open() {
    // Both functions capture the fixture and read its fields when they are called, so a test may
    // change csvPath or password after the window has opened.
    auto window = std::make_unique<TStatistics>(history, TStatistics::Seams{[this] {
                                                                              ++passwordAsks;
                                                                              return password;
                                                                            },
                                                                            [this] { return csvPath; }});
    window->show();
    // The window has to be really on screen before the visibility and the sizes of its parts mean
    // anything.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
  // The label is used without a check, so a wrong name would be a null pointer and not an empty
  // text.
  static QString Figure(TStatistics& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name))->text();
  }
  static QStringList Choices(TStatistics& window) {
    auto* chooser = window.findChild<QComboBox*>(QStringLiteral("Players"));
    QStringList shown;
    for (int i = 0; i < chooser->count(); ++i) shown << chooser->itemText(i);
    return shown;
  }
  static void Choose(TStatistics& window, const QString& label) {
    auto* chooser = window.findChild<QComboBox*>(QStringLiteral("Players"));
    // A label that is not in the list gives index -1, which leaves the chooser with nothing
    // selected.
    chooser->setCurrentIndex(chooser->findText(label));
  }
  // Series 0 is the first line of a chart. at() throws if the chart has fewer series than asked
  // for, which fails the test instead of reading past the end.
  static std::vector<QPointF> Points(TStatistics& window, const char* chart, std::size_t series = 0) {
    return window.findChild<LineChart*>(QLatin1String(chart))->SeriesShown().at(series).Points;
  }
  static QString Cell(TStatistics& window, int category, int column) {
    // The row is the category's number, and the columns come in pairs: the mean, then the share of
    // zeros.
    const QTableWidgetItem* item =
        window.findChild<QTableWidget*>(QStringLiteral("Categories"))->item(category, column);
    // A cell without an item reads as an empty text, so a missing figure fails the comparison
    // instead of crashing.
    return item != nullptr ? item->text() : QString();
  }
  TopTenTable Stored(GameMode mode) {
    // A new store is opened at each call, so the table comes from the file and not from anything
    // the window holds.
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(TableKey(mode)));
    return ReadTopTen(settings);
  }

  // The order of these three matters: members are set up in the order they are declared, file is
  // built from folder, and history from file.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  GameHistory history{file};
  QString csvPath;
  TStatistics::PasswordAnswer password = TStatistics::PasswordAnswer::Accepted;
  int passwordAsks = 0;
};

// Ann's three Regular games (285, 98 and 427 points; the bonus in the first and the last; a
// Kubaro! in the first, two in the last) and one Triple game; Bob's game beside her first.
class AnnsGamesTest : public StatisticsWindowTest {
 protected:
  // The base fixture is complete when this runs, so the store can be filled here and is ready
  // before each test body. In the first game the upper six make 63, which earns 35 points, and the
  // rest make 187: 63 + 35 + 187 = 285.
  AnnsGamesTest() {
    Keep(GameMode::Regular,
         {Regular("Ann", 285, {3, 6, 9, 12, 15, 18, 20, 0, 30, 40, 25, 22, 50}), Regular("Bob", 150, Plain)}, Noon);
    Keep(GameMode::Regular, {Regular("Ann", 98, Plain)}, Noon + 1h);
    Keep(GameMode::Regular, {Regular("Ann", 427, {3, 6, 9, 12, 15, 24, 25, 28, 30, 40, 25, 25, 150})}, Noon + 2h);
    Keep(GameMode::Triple, {Triple("Ann", 600, {2, 4, 6, 8, 10, 12, 20, 0, 30, 40, 25, 22, 50})}, Noon + 3h);
  }
};

TEST_F(AnnsGamesTest, ShowsTheChosenPlayersFiguresOfEachMode) {
  auto window = Open();
  ASSERT_EQ(Choices(*window), (QStringList{"Ann", "Bob"}));
  EXPECT_TRUE(window->findChild<QRadioButton*>(QStringLiteral("Regular"))->isChecked());
  // Worked from 285, 98 and 427: the mean is 810 / 3 = 270. The distances from it are 15, 172 and
  // 157, whose squares add up to 54458; divided by 3, not by 2, the root is 134.7. A score of 150
  // counts as two Kubaros, so there are 1 + 0 + 2 = 3 of them, and their points average 200 / 3 =
  // 66.7.
  const std::pair<const char*, const char*> regular[] = {
      {"GamesPlayed", "3"},
      {"Mean", "270.0"},
      {"Median", "285.0"},
      {"Best", "427"},
      {"Worst", "98"},
      {"Deviation", "134.7"},
      {"Bonuses", "2 of 3 games (67%)"},
      {"Kubaros", "3"},
      {"KubarosPerGame", "1.00"},
      {"KubaroPoints", "66.7"},
  };
  for (const auto& [name, text] : regular) EXPECT_EQ(Figure(*window, name), QString::fromUtf8(text)) << name;
  // Mean and share of zeros of each category.
  EXPECT_EQ(Cell(*window, Ones, 0), QStringLiteral("2.3"));
  // The three games have 0, 0 and 28 here: the mean is 28 / 3 = 9.3, and two zeros in three games
  // are 67%.
  EXPECT_EQ(Cell(*window, FourOfAKind, 0), QStringLiteral("9.3"));
  EXPECT_EQ(Cell(*window, FourOfAKind, 1), QStringLiteral("67%"));
  EXPECT_EQ(Cell(*window, FiveOfAKind, 0), QStringLiteral("66.7"));
  EXPECT_EQ(Cell(*window, FiveOfAKind, 1), QStringLiteral("33%"));

  // Bins of 25 from the worst total's (75) to the best's (425), one game each in three of them.
  const auto bins = Points(*window, "Histogram");
  EXPECT_EQ(window->findChild<LineChart*>(QStringLiteral("Histogram"))->BarWidth(), 25);
  // From 75 to 425 in steps of 25 there are 350 / 25 + 1 = 15 bins, the empty ones between
  // included. Each is named by its lower edge: 98 falls into 75, 285 into 275, which has index 8,
  // and 427 into 425.
  ASSERT_EQ(bins.size(), 15u);
  EXPECT_EQ(bins.front(), QPointF(75, 1));
  EXPECT_EQ(bins[8], QPointF(275, 1));
  EXPECT_EQ(bins.back(), QPointF(425, 1));
  // The sum is 3, the number of games, so the twelve bins not looked at are empty.
  EXPECT_EQ(
      std::accumulate(bins.begin(), bins.end(), 0.0, [](double sum, const QPointF& bin) { return sum + bin.y(); }), 3);
  EXPECT_EQ(Points(*window, "Totals", 0), (std::vector<QPointF>{{1, 285}, {2, 98}, {3, 427}}));
  // The second line is the mean so far: 285, then (285 + 98) / 2 = 191.5, then 270.
  EXPECT_EQ(Points(*window, "Totals", 1), (std::vector<QPointF>{{1, 285}, {2, 191.5}, {3, 270}}));
  auto* charts = window->findChild<QTabWidget*>(QStringLiteral("Charts"));
  EXPECT_FALSE(charts->isTabEnabled(charts->indexOf(window->findChild<LineChart*>(QStringLiteral("PointsLost")))))
      << "no game was reviewed";

  window->findChild<QRadioButton*>(QStringLiteral("Triple"))->click();
  EXPECT_EQ(Figure(*window, "GamesPlayed"), QStringLiteral("1"));
  EXPECT_EQ(Figure(*window, "Best"), QStringLiteral("600"));
  // Two line breaks make three lines, one for each Triple column.
  EXPECT_EQ(Figure(*window, "Bonuses").count(QLatin1Char('\n')), 2) << "a line per column";
  auto* categories = window->findChild<QTableWidget*>(QStringLiteral("Categories"));
  // Two columns of figures for each of the three Triple columns, so indexes 4 and 5 are the mean
  // and the zeros of the third.
  ASSERT_EQ(categories->columnCount(), 6);
  EXPECT_EQ(categories->horizontalHeaderItem(4)->text(), QString::fromUtf8("Mean ×3"));
  // Qt does not make a window smaller than its minimum size, so asking for a width of 1 gives the
  // narrowest one allowed. The events are then processed so that the new layout is in place before
  // the headings are measured.
  window->resize(1, window->height());  // as narrow as the window goes
  QApplication::processEvents();
  const QHeaderView* header = categories->horizontalHeader();
  for (int column = 0; column < categories->columnCount(); ++column) {
    const QString heading = categories->horizontalHeaderItem(column)->text();
    EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(heading))
        << heading.toStdString() << " is whole";
  }
  // Ann has one Triple game, so the mean is that game's entry: 12 points times the multiplier of
  // column 3.
  EXPECT_EQ(Cell(*window, Sixes, 4), QString::number(12.0 * ColumnMultiplier(GameMode::Triple, 3), 'f', 1));
  EXPECT_EQ(Cell(*window, FourOfAKind, 5), QStringLiteral("100%"));
  EXPECT_EQ(Cell(*window, Sixes, 5), QStringLiteral("0%"));
}

TEST_F(AnnsGamesTest, ChartsThePointsLostOfTheReviewedGames) {
  // The games kept here have no points lost, so they are written straight into the tables. Game 1
  // has two players, and seat 1 picks Ann and not Bob; game 3 is hers alone and needs no seat.
  RawDatabase(file).Execute(
      "UPDATE game_players SET points_lost = 12.5 WHERE game = 1 AND seat = 1;"
      "UPDATE game_players SET points_lost = 4 WHERE game = 3");
  auto window = Open();
  // Game 2 was not reviewed and gets no point. The points are numbered by reviewed games, so the
  // third game stands at 2.
  EXPECT_EQ(Points(*window, "PointsLost"), (std::vector<QPointF>{{1, 12.5}, {2, 4}}));
  auto* charts = window->findChild<QTabWidget*>(QStringLiteral("Charts"));
  EXPECT_TRUE(charts->isTabEnabled(charts->indexOf(window->findChild<LineChart*>(QStringLiteral("PointsLost")))));
}

// Hundreds of games are charted as the means of runs of neighbouring games, and say so.
TEST_F(StatisticsWindowTest, ChartsALongHistoryByTheMeansOfRunsOfGames) {
  constexpr int Games = 600;
  {
    // All games go in between one BeginUpdate and one Commit, through one connection, instead of
    // 600 separate updates. The block ends the store's life before the window opens the same file.
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(TableKey(GameMode::Regular)));
    settings.BeginUpdate();
    for (int game = 0; game < Games; ++game) {
      // The totals repeat every seven games, from 100 to 106, so the mean of each run of three can
      // be worked out by hand.
      KeepGame(settings.Connection(), GameMode::Regular,
               {AddingUp(GameMode::Regular, Regular("Ann", 100 + game % 7, Plain))}, Noon + game * 1h);
    }
    settings.Commit();
  }
  auto window = Open();
  EXPECT_EQ(Figure(*window, "GamesPlayed"), QString::number(Games));
  const auto& series = window->findChild<LineChart*>(QStringLiteral("Totals"))->SeriesShown();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].Name, QStringLiteral("Total (mean of every 3 games)"));
  // 600 games in runs of three give 200 points.
  ASSERT_EQ(series[0].Points.size(), std::size_t{Games / 3});
  // Each point stands at the middle game of its run, so games 1 to 3 are drawn at 2.
  EXPECT_EQ(series[0].Points.front(), QPointF(2, 101)) << "games 1-3: 100, 101 and 102";
  // The last run is games 598 to 600, whose totals are 102, 103 and 104, so the point is 103 at
  // game 599.
  EXPECT_EQ(series[0].Points.back(), QPointF(599, (100 + 597 % 7 + 100 + 598 % 7 + 100 + 599 % 7) / 3.0));
  EXPECT_EQ(series[1].Points.size(), std::size_t{Games / 3});
}

TEST_F(StatisticsWindowTest, ListsPeopleFirstAndMarksComputers) {
  Keep(GameMode::Regular, {Regular("zed", 100, Plain), Regular("Xena", 200, Plain, PlayerKind::Expert)}, Noon);
  Keep(GameMode::Regular, {Regular("Ann", 100, Plain), Regular("Ann", 150, Plain, PlayerKind::Easy)}, Noon + 1h);
  Keep(GameMode::Triple, {Triple("ANN", 500, Plain), Triple("Tim", 400, Plain)}, Noon + 2h);

  auto window = Open();
  EXPECT_EQ(Choices(*window), (QStringList{"ANN", "Tim", "zed", "Ann (computer, Easy)", "Xena (computer, Expert)"}))
      << "Ann in any case is one person, named as last typed; the computer Ann is another player";
  // The person has one game in each mode. A 2 would mean that the computer of the same name, or
  // the other mode, had been counted in.
  EXPECT_EQ(Figure(*window, "GamesPlayed"), QStringLiteral("1"));

  // Tim played Triple only: choosing him shows his Triple games.
  Choose(*window, QStringLiteral("Tim"));
  EXPECT_TRUE(window->findChild<QRadioButton*>(QStringLiteral("Triple"))->isChecked());
  EXPECT_EQ(Figure(*window, "Best"), QStringLiteral("400"));
  Choose(*window, QStringLiteral("Xena (computer, Expert)"));
  // Xena played Regular only, so the mode has to switch back from Triple by itself.
  EXPECT_TRUE(window->findChild<QRadioButton*>(QStringLiteral("Regular"))->isChecked());
  EXPECT_EQ(Figure(*window, "Best"), QStringLiteral("200"));
}

TEST_F(StatisticsWindowTest, ExportsTheGamesAsTheCoreWritesThem) {
  Keep(GameMode::Regular, {Regular("Zoë", 120, Plain), Regular("Bob", 90, Plain)}, Noon);
  Keep(GameMode::Regular, {Regular("Bob", 95, Plain)}, Noon + 1h);
  Keep(GameMode::Triple, {Triple("Zoë", 700, Plain)}, Noon + 2h);
  struct Case {
    const char* What;
    bool Everyone;
    // Rows counts seats, not games: Zoë sat in two games, and the three games have 2 + 1 + 1 = 4
    // seats.
    std::size_t Rows;
  };
  const Case cases[] = {{"Zoë's own rows", false, 2}, {"every game's rows", true, 4}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const auto target = folder / (std::string(each.Everyone ? "all" : "one") + ".csv");
    // Set before the button is pressed, which is when the window asks for the path.
    csvPath = QString::fromStdString(target.string());
    auto window = Open();
    Choose(*window, QString::fromUtf8("Zoë"));
    window->findChild<QAbstractButton*>(QStringLiteral("ExportAll"))->setChecked(each.Everyone);
    BoxAnswerer boxes("Yes");
    window->findChild<QPushButton*>(QStringLiteral("Export"))->click();

    // The player is looked up as "zoë" though stored as "Zoë", since names are matched in any
    // case.
    const auto games = each.Everyone ? history.ReadAll().Games : history.ReadPlayer({"zoë", PlayerKind::Person}).Games;
    const std::string csv = GamesCsv(games);
    const auto written = ReadBytes(target);
    EXPECT_EQ(std::string(written.begin(), written.end()), csv);
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')), 1 + each.Rows)
        << "a header and a row a seat";
    EXPECT_NE(csv.find("Zo\xC3\xAB"), std::string::npos) << "UTF-8";
    // The message counts games, not rows: 2 for Zoë alone and 3 for everyone, against 2 and 4 rows
    // in the file.
    EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{std::to_string(games.size()) + " games exported."}));
  }
}

TEST_F(StatisticsWindowTest, AnExportThatCannotBeWrittenSaysSoAndOneNotChosenWritesNothing) {
  Keep(GameMode::Regular, {Regular("Ann", 120, Plain)}, Noon);
  auto window = Open();
  BoxAnswerer boxes("Yes");
  // An empty path is what the window gets when no file was chosen; that is no error, so no box may
  // appear.
  csvPath.clear();
  window->findChild<QPushButton*>(QStringLiteral("Export"))->click();
  EXPECT_TRUE(boxes.Messages().empty());

  const auto taken = folder / "taken";
  // A folder already has the chosen name, so no file can be put in its place. This makes the
  // writing fail without relying on file permissions.
  std::filesystem::create_directory(taken);
  csvPath = QString::fromStdString(taken.string());
  window->findChild<QPushButton*>(QStringLiteral("Export"))->click();
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_NE(boxes.Messages()[0].find("could not be written"), std::string::npos) << boxes.Messages()[0];
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  // The folder must come through a failed export as it was, still a folder and with nothing added
  // inside.
  EXPECT_TRUE(std::filesystem::is_empty(taken)) << "no temporary file left behind";
}

TEST_F(StatisticsWindowTest, ForgetsAPlayerOnlyOnceAskedAndAllowed) {
  // What the user answers, and what must follow: how often the password is asked for, whether the
  // player is gone, and how many messages are shown.
  struct Case {
    const char* What;
    const char* Answer;
    TStatistics::PasswordAnswer Password;
    int PasswordAsks;
    bool Forgotten;
    std::size_t Messages;
  };
  using enum TStatistics::PasswordAnswer;
  const Case cases[] = {
      {"the question answered no", "No", Accepted, 0, false, 0},
      {"a refused password", "Yes", Refused, 1, false, 1},
      {"the password prompt cancelled", "Yes", Cancelled, 1, false, 0},
      {"asked and allowed", "Yes", Accepted, 1, true, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    // Each case starts from an empty store; otherwise the games of the cases before would be
    // counted too.
    std::filesystem::remove(file);
    Keep(GameMode::Regular, {Regular("Ann", 120, Plain), Regular("Bob", 90, Plain)}, Noon);
    Keep(GameMode::Triple, {Triple("Ann", 500, Plain)}, Noon + 1h);
    // The top-ten tables are read after the games were kept and compared at the end, as forgetting
    // a player must leave them alone.
    const TopTenTable regularTopTen = Stored(GameMode::Regular);
    const TopTenTable tripleTopTen = Stored(GameMode::Triple);
    password = each.Password;
    passwordAsks = 0;
    auto window = Open();
    Choose(*window, QStringLiteral("Ann"));
    BoxAnswerer boxes(each.Answer);
    window->findChild<QPushButton*>(QStringLiteral("Forget"))->click();

    ASSERT_EQ(boxes.Questions().size(), 1u);
    EXPECT_NE(boxes.Questions()[0].find("Ann"), std::string::npos);
    EXPECT_EQ(passwordAsks, each.PasswordAsks);
    const auto read = history.ReadAll();
    // Ann played one game with Bob and one alone. Forgetting her removes only the game that has
    // nobody else in it, so one of the two stays for Bob.
    EXPECT_EQ(read.Games.size(), each.Forgotten ? 1u : 2u);
    EXPECT_EQ(history.ReadPlayer({"Ann", PlayerKind::Person}).Games.empty(), each.Forgotten);
    EXPECT_EQ(Choices(*window), each.Forgotten ? QStringList{"Bob"} : (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(Stored(GameMode::Regular), regularTopTen);
    EXPECT_EQ(Stored(GameMode::Triple), tripleTopTen);
    EXPECT_EQ(boxes.Messages().size(), each.Messages) << "a refusal is told once, a cancel not at all";
  }
}

TEST_F(StatisticsWindowTest, CountsTheGamesThatCouldNotBeRead) {
  struct Case {
    // An SQL statement that damages some of the three games, and the notice the window should then
    // show; two empty texts stand for the undamaged store.
    const char* Edit;
    const char* Notice;
  };
  const Case cases[] = {
      {"", ""},
      {"UPDATE games SET finished = 'yesterday' WHERE id = 2", "1 game could not be read"},
      {"UPDATE games SET mode = 'odd' WHERE id IN (1, 3)", "2 games could not be read"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Edit);
    std::filesystem::remove(file);
    for (int game = 0; game < 3; ++game) Keep(GameMode::Regular, {Regular("Ann", 100 + game, Plain)}, Noon + game * 1h);
    if (*each.Edit != '\0') RawDatabase(file).Execute(each.Edit);
    auto window = Open();
    auto* notice = window->findChild<QLabel*>(QStringLiteral("Notice"));
    EXPECT_EQ(notice->text(), QString::fromUtf8(each.Notice));
    EXPECT_EQ(notice->isVisible(), *each.Notice != '\0');
    // The expected number of games is taken from the notice's first character: "1 game..." gives 3
    // - 1 = 2, and an empty notice gives 0 and so all 3. This works only for counts of one digit.
    EXPECT_EQ(Figure(*window, "GamesPlayed").toInt(), 3 - QString::fromUtf8(each.Notice).left(1).toInt());
  }
}

// Another tool may keep a name of megabytes: the chooser shows it shortened, the window stays
// within the screen, and the player's figures show.
TEST_F(StatisticsWindowTest, AnOverLongNameIsShownShortened) {
  // 1 << 20 is 1,048,576, so the name is a little over a megabyte long.
  const std::string huge = "Zoë" + std::string(1 << 20, 'z');
  Keep(GameMode::Regular, {Regular(huge, 120, Plain), Regular("Bob", 90, Plain)}, Noon);
  auto window = Open();
  const QStringList choices = Choices(*window);
  ASSERT_EQ(choices.size(), 2);
  EXPECT_EQ(choices[0], QStringLiteral("Bob"));
  // The label keeps 40 characters, the three of "Zoë" and 37 times z, and ends in an ellipsis.
  EXPECT_EQ(choices[1], QStringLiteral("Zoë") + QString(37, u'z') + QChar(0x2026));
  EXPECT_LE(window->frameGeometry().width(), window->screen()->availableGeometry().width());
  // Choosing by the shortened label must still find the games kept under the full name.
  Choose(*window, choices[1]);
  EXPECT_EQ(Figure(*window, "GamesPlayed"), QStringLiteral("1"));
}

TEST_F(StatisticsWindowTest, IsReachableByKeyboard) {
  Keep(GameMode::Regular, {Regular("Ann", 120, Plain)}, Noon);
  auto window = Open();
  const std::vector<std::string> order = {"Players",   "Regular", "Triple", "Categories", "Charts",
                                          "ExportAll", "Export",  "Forget", "Close"};
  // The expected order serves twice, as the list of controls to look at and as the order Tab
  // should reach them in.
  EXPECT_EQ(TabOrder(*window, order), order);
  window->activateWindow();
  // Focus only counts in the active window: without this wait, focusWidget below could be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* categories = window->findChild<QTableWidget*>(QStringLiteral("Categories"));
  categories->setFocus(Qt::TabFocusReason);
  QTest::keyClick(categories, Qt::Key_Tab);
  EXPECT_TRUE(window->findChild<QTabWidget*>(QStringLiteral("Charts"))->isAncestorOf(QApplication::focusWidget()))
      << "Tab leaves the table for the charts; the arrows walk its cells";
  // Every button and the chooser's label have an access key, each a letter of its own.
  QStringList captions;
  for (const char* name : {"Regular", "Triple", "ExportAll", "Export", "Forget", "Close"}) {
    captions << window->findChild<QAbstractButton*>(QLatin1String(name))->text();
  }
  for (auto* label : window->findChildren<QLabel*>()) {
    // The chooser has no caption of its own; its access key sits on the label that has it as
    // buddy.
    if (label->buddy() == window->findChild<QComboBox*>(QStringLiteral("Players"))) captions << label->text();
  }
  QList<QChar> keys;
  for (const QString& caption : captions) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << caption.toStdString();
    // The access key is the letter after the '&', so "&Close" would give c. Lower case is used
    // because C and c are the same key to the user.
    keys << caption.at(amp + 1).toLower();
  }
  // Each key is counted in the list it comes from, so it finds itself once, and a count of 2 means
  // that two controls share it.
  for (const QChar key : keys) EXPECT_EQ(keys.count(key), 1) << "access key " << QString(key).toStdString();
}

}  // namespace
}  // namespace kubaro::testing_support
