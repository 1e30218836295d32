// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TKubaroForm.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/advice/Advice.h"
#include "ui/art/ArtPicture.h"
#include "ui/art/KubaroArt.h"
#include "ui/art/KubaroFonts.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/KeyTable.h"
#include "ui/common/KeysPage.h"
#include "ui/controls/AccessibleControls.h"
#include "ui/controls/AdviceRing.h"
#include "ui/controls/TRaiseLowerButton.h"
#include "ui/game/AdviceText.h"
#include "ui/game/RollPlayback.h"
#include "ui/game/TGameQuit.h"

using kubaro::art::Picture;

namespace {

// Pixel sizes of the fixed layout. The client area never resizes, so the Build methods place their
// widgets by plain coordinates. A grid column takes 27 pixels plus one for the line at its right
// edge.
constexpr int ClientWidth = 385;
constexpr int ClientHeight = 433;
constexpr int GridColumnWidth = 27;
constexpr int GridRowHeight = 23;
const char* const DiceHint = QT_TRANSLATE_NOOP("TKubaroForm", "Check dice to keep");

// Name becomes the button's object name, not its caption, and Top its y position; the x position
// and the size are the same for all the buttons.
struct CategoryPlace {
  const char* Name;
  int Top;
};

// The thirteen category buttons in category order.
constexpr std::array<CategoryPlace, kubaro::CategoryCount> CategoryPlaces = {{
    {"Ones", 74},
    {"Twos", 96},
    {"Threes", 120},
    {"Fours", 144},
    {"Fives", 168},
    {"Sixes", 192},
    {"Triple", 232},
    {"Fourtlet", 256},
    {"Small", 280},
    {"Large", 304},
    {"FullHouse", 328},
    {"Chance", 352},
    {"KubaroButton", 376},
}};

// The picture is captured by value, because the widget keeps the painter and calls it long after
// this function has returned.
ArtPicture::Painter PictureOf(Picture picture) {
  return [picture](QPainter& painter, const QRectF& area, bool enabled) {
    kubaro::art::Paint(painter, picture, area, enabled);
  };
}

// A face below 1 gives an empty painter, the same a die is built with. Otherwise the face is drawn
// in a fixed 33 by 33 square, whatever area the widget passes in.
ArtPicture::Painter DieOf(int face) {
  if (face < 1) return {};
  return [face](QPainter& painter, const QRectF&, bool) { kubaro::art::PaintDie(painter, QRectF(0, 0, 33, 33), face); };
}

// The parent owns the widget, so callers may drop the pointer, as BuildTopBar does with the title
// picture.
ArtPicture* MakePicture(const char* name, Picture picture, bool clickable, const QRect& place, QWidget* parent) {
  auto* widget = new ArtPicture(PictureOf(picture), clickable, parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

QLabel* MakeLabel(const char* name, const QString& caption, const QFont& font, const QRect& place, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);  // a player's name is shown as typed, even "<Al>"
  label->setFont(font);
  label->setGeometry(place);
  return label;
}

// A sheet caption longer in another language than in English takes the room up to the grid.
void WidenToText(QLabel* label) {
  // Only the width can change, and it only grows: a label 46 wide with a text of 60 becomes 60,
  // with a text of 30 it stays at 46.
  label->resize(std::max(label->width(), label->fontMetrics().horizontalAdvance(label->text())), label->height());
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// How often advice asked for before the table of best play is there looks again.
constexpr int AdviceRetryMs = 200;

using kubaro::ui::Command;
using kubaro::ui::KeyOf;

// The dice as a reader meets them: row by row from the top, each row from the left.
std::array<int, kubaro::DiceTotal> DiceInReadingOrder(const std::array<ArtPicture*, 6>& dice) {
  // Dice are numbered from 1, and entry 0 of the array is not touched. With the places set in
  // BuildDicePanel the order comes out as 1, 4, 2, 3, 5: dice 1 and 4 share the top row, 2 stands
  // alone in the middle, 3 and 5 share the bottom row. The tab chain, the spoken place and the
  // keep keys all take their order from here, so they agree with each other.
  std::array<int, kubaro::DiceTotal> order = {1, 2, 3, 4, 5};
  std::sort(order.begin(), order.end(), [&dice](int one, int other) {
    const QPoint a = dice[one]->pos();
    const QPoint b = dice[other]->pos();
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  });
  return order;
}

QString Translated(const char* text) { return QCoreApplication::translate("TKubaroForm", text); }

// What a screen reader says of a die: its place in reading order, its face, whether it is kept.
QString DieReading(int place, int face, bool kept) {
  static const std::array<const char*, 7> faces = {
      QT_TRANSLATE_NOOP("TKubaroForm", "not rolled"), QT_TRANSLATE_NOOP("TKubaroForm", "one"),
      QT_TRANSLATE_NOOP("TKubaroForm", "two"),        QT_TRANSLATE_NOOP("TKubaroForm", "three"),
      QT_TRANSLATE_NOOP("TKubaroForm", "four"),       QT_TRANSLATE_NOOP("TKubaroForm", "five"),
      QT_TRANSLATE_NOOP("TKubaroForm", "six")};
  // A face outside 1 to 6 falls back to entry 0, "not rolled", so the lookup stays inside the
  // table.
  const QString shown = Translated(faces[face >= 1 && face <= 6 ? face : 0]);
  const QString reading = QCoreApplication::translate("TKubaroForm", "Die %1: %2").arg(place).arg(shown);
  return kept ? QCoreApplication::translate("TKubaroForm", "%1, kept").arg(reading) : reading;
}

QString RollsLeftReading(int lamps) {
  static const std::array<const char*, 4> counts = {
      QT_TRANSLATE_NOOP("TKubaroForm", "No rolls left"), QT_TRANSLATE_NOOP("TKubaroForm", "One roll left"),
      QT_TRANSLATE_NOOP("TKubaroForm", "Two rolls left"), QT_TRANSLATE_NOOP("TKubaroForm", "Three rolls left")};
  // The clamp keeps the index inside the four texts, whatever number of lamps is passed.
  return Translated(counts[std::clamp(lamps, 0, 3)]);
}

// A score cell read aloud: whose it is, which row, and the score ("X" is a zero scored).
QString CellReading(const kubaro::GameState& state, int column, int row, const QString& text) {
  // An empty cell has no reading at all, not even its player and row.
  if (text.isEmpty()) return {};
  // In a Triple game the columns all belong to the player who is up and are told apart by number,
  // so column 0 is read as "column 1". In the other modes each column is a player of its own, and
  // column 0 belongs to player 1.
  const bool triple = state.Mode == kubaro::GameMode::Triple;
  const QString who = triple ? QCoreApplication::translate("TKubaroForm", "%1, column %2")
                                   .arg(ToQt(state.PlayerNames[state.CurrentPlayer]))
                                   .arg(column + 1)
                             : ToQt(state.PlayerNames[column + 1]);
  const int category = kubaro::CategoryOfGridRow(row);
  // Total and Bonus are only the starting guess: a row that stands for a category replaces it with
  // the category's title just below. A row that is neither the total nor a category is read as the
  // bonus.
  QString what = row == kubaro::TotalGridRow ? QCoreApplication::translate("TKubaroForm", "Total")
                                             : QCoreApplication::translate("TKubaroForm", "Bonus");
  if (category >= 0) what = kubaro::ui::CategoryTitle(category);
  const QString score = text == QStringLiteral("X") ? QCoreApplication::translate("TKubaroForm", "scored zero") : text;
  // The three parts are filled in by one arg call, so text put in for one marker is not searched
  // for the next.
  return QCoreApplication::translate("TKubaroForm", "%1, %2: %3").arg(who, what, score);
}

template <typename Widget>
void SetReading(Widget* widget, const QString& reading) {
  // ShowView sets the readings again after each handler, mostly to what they were. The comparison
  // keeps an unchanged name from being reported to a screen reader as a change.
  if (widget->accessibleName() != reading) widget->setAccessibleName(reading);
}

// The dice that rolled, in reading order: what a screen reader hears when they come to rest.
std::vector<QWidget*> RolledDice(const std::array<ArtPicture*, 6>& dice, const kubaro::MainViewState& view) {
  std::vector<QWidget*> rolled;
  for (int die : DiceInReadingOrder(dice)) {
    // A die without a keep mark counts as rolled. The list borrows the widgets; the dice panel
    // goes on owning them.
    if (!view.KeepMark[die]) rolled.push_back(dice[die]);
  }
  return rolled;
}

// Tab walks from Roll through the dice in reading order and down the categories.
void ChainTabs(QWidget* roll, const std::array<ArtPicture*, 6>& dice,
               const std::array<TRaiseLowerButton*, kubaro::CategoryCount>& categories) {
  // std::exchange hands back the previous widget while moving last on to the new one, so each call
  // links a pair: Roll to die 1, die 1 to die 4, and so on to the first category. The dice must
  // already have their places, since the order is read from them.
  QWidget* last = roll;
  for (int die : DiceInReadingOrder(dice)) QWidget::setTabOrder(std::exchange(last, dice[die]), dice[die]);
  for (TRaiseLowerButton* category : categories) QWidget::setTabOrder(std::exchange(last, category), category);
}

}  // namespace

// A new game, a replay or a resumed game: the advice shown in the last one does not count.
struct TKubaroForm::GameStartWatch : kubaro::TableListener {
  // Writes straight into the form's flag through a reference, so it must not outlive the form; the
  // form's destructor takes it off the table's listeners.
  explicit GameStartWatch(bool& shown) : shown_(shown) {}
  void GameStarted(kubaro::GameMode, const std::vector<std::string>&) override { shown_ = false; }
  void GameRestored(kubaro::GameMode, const std::vector<std::string>&) override { shown_ = false; }
  bool& shown_;
};

// The score grid: a box of GridColumnCount x GridRowCount cells on the base colour, a vertical
// line at each cell's right edge and each score centred in its cell as an item view draws it.
// Empty cells are not handed to the style, so a window without scores never needs the grid's font.
class ScoreGrid : public QFrame, public kubaro::ui::GridReading {
  // The floor for FittingFont: below this size a score is no longer shrunk, even if it is still
  // too wide.
  static constexpr int MinimumGridPixels = 8;

 public:
  using Reader = std::function<QString(int column, int row, const QString& text)>;

  // The reader is kept and called when a cell's reading is asked for, not when its text is set, so
  // the answer reflects the game's state at that moment.
  ScoreGrid(QWidget* parent, Reader reader) : QFrame(parent), reader_(std::move(reader)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    kubaro::ui::InstallAccessibleControls();
  }

  const QString& Text(int column, int row) const { return texts_[column][row]; }

  void SetText(int column, int row, const QString& text) {
    // ShowGrid writes all the cells on each refresh, and this test is what limits repainting and
    // announcing to the cells that really changed.
    if (texts_[column][row] == text) return;
    // The text is stored before the change is announced, because a screen reader that answers the
    // announcement gets its reading from texts_.
    texts_[column][row] = text;
    // CellRect counts from the inside of the frame, while update wants widget coordinates, hence
    // the shift by the contents' corner. CellArea makes the same shift.
    update(CellRect(column, row).translated(contentsRect().topLeft()));
    kubaro::ui::AnnounceCellChange(this, column, row);
  }

  // kubaro::ui::GridReading
  int ReadingColumns() const override { return kubaro::GridColumnCount; }
  int ReadingRows() const override { return kubaro::GridRowCount; }
  QString CellReading(int column, int row) const override { return reader_(column, row, texts_[column][row]); }
  QRect CellArea(int column, int row) const override {
    return CellRect(column, row).translated(contentsRect().topLeft());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The background is filled after the frame is drawn and only inside it, so the box stays
    // visible; lines and scores then go on top.
    painter.fillRect(contentsRect(), palette().brush(QPalette::Base));
    // From here on the painter's origin is the inner corner of the frame, so CellRect can be used
    // as it is.
    painter.translate(contentsRect().topLeft());
    painter.setPen(palette().color(QPalette::Mid));
    for (int column = 0; column < kubaro::GridColumnCount; ++column) {
      const QRect top = CellRect(column, 0);
      const QRect bottom = CellRect(column, kubaro::GridRowCount - 1);
      // One line runs from the first row to the last at the column's right edge: column 0 covers x
      // 0 to 27, so its line stands at 27 and column 1 begins at 28.
      painter.drawLine(top.topRight(), bottom.bottomRight());
    }
    for (int column = 0; column < kubaro::GridColumnCount; ++column) {
      for (int row = 0; row < kubaro::GridRowCount; ++row) {
        if (!texts_[column][row].isEmpty()) PaintText(painter, column, row);
      }
    }
  }

 private:
  static QRect CellRect(int column, int row) {
    // Each column but the last is one pixel wider, for the line after it. Columns start 28 apart,
    // at 0, 28, 56 and so on; the last one keeps the plain 27.
    const int width = column + 1 < kubaro::GridColumnCount ? GridColumnWidth + 1 : GridColumnWidth;
    return {column * (GridColumnWidth + 1), row * GridRowHeight, width, GridRowHeight};
  }

  // Totals of three or more digits are wider than a cell in the grid's own size: they are drawn
  // smaller rather than cut to "...", so every score stays readable.
  QFont FittingFont(const QString& text, int cellWidth) const {
    // The margin is meant to match what the style leaves free on each side of an item's text, so
    // it is taken off twice below. With a focus margin of 2 it is 3, and a cell 28 wide has room
    // for 22 pixels of text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    QFont fitted = font();
    // The size drops one pixel at a time until the text fits or the floor is reached. A font sized
    // in points reports a pixel size of -1, so the loop ends at once and the font is returned
    // unchanged.
    while (fitted.pixelSize() > MinimumGridPixels &&
           QFontMetrics(fitted).horizontalAdvance(text) > cellWidth - 2 * margin) {
      fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return fitted;
  }

  // The options a table view hands its item delegate, so a score looks as it did in a table.
  void PaintText(QPainter& painter, int column, int row) const {
    QStyleOptionViewItem option;
    option.initFrom(this);
    // initFrom copies the grid's own state into the option; without this line a focused grid would
    // have a focus mark drawn at its scores.
    option.state &= ~QStyle::State_HasFocus;
    option.rect = CellRect(column, row);
    // The font is chosen before the metrics are made from it, as the two must describe the same
    // size.
    option.font = FittingFont(texts_[column][row], option.rect.width());
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignCenter;
    // FittingFont has already made the text fit where it could, so nothing is to be shortened to
    // "..." here.
    option.textElideMode = Qt::ElideNone;
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(iconSize, iconSize);
    option.decorationAlignment = Qt::AlignCenter;
    option.locale = locale();
    option.widget = this;
    option.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.text = texts_[column][row];
    style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
  }

  // Indexed by column first, then row. An empty string means no score; painting, reading aloud and
  // the change test all work from this one copy.
  std::array<std::array<QString, kubaro::GridRowCount>, kubaro::GridColumnCount> texts_;
  Reader reader_;
};

// The table is given this form as its window side, and the steps below follow a fixed order. The
// widgets come first, then the playback and the computer's player, then the listeners, and
// FormCreate last. FormCreate goes through Forward, which ends in ShowView or a tumble, and
// ShowView reaches nearly all that was built before it. A new widget that ShowView touches has to
// be made before that last line.
TKubaroForm::TKubaroForm(kubaro::TableStore& store, kubaro::RandomSource& random, std::chrono::microseconds pacingUnit,
                         KubaroFormHooks hooks, kubaro::ui::RegisterForm registerForm, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      table_(*this, store, random),
      registerForm_(std::move(registerForm)),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("KubaroForm"));
  setWindowTitle(tr("Kubaro!"));
  setFont(kubaro::fonts::Plain(11));
  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);
  BuildMenu();
  BuildTopBar(client);
  BuildLamps(client);
  BuildScoreGrid(client);
  BuildCategoryButtons(client);
  BuildLabels(client);
  BuildDicePanel(client);
  // The window follows its contents and cannot be resized by hand, which lets it grow when the
  // status bar appears and shrink when it is hidden.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Comes after BuildDicePanel and BuildCategoryButtons, since it reads the dice's positions and
  // links the finished buttons.
  ChainTabs(roll_, dice_, categories_);
  roll_->setFocus();
  // The playback calls back twice over: for each face while the dice tumble, and once when they
  // rest. DiceTumbling asks it directly, so it must exist before any click or refresh can be
  // handled.
  rollPlayback_ = new RollPlayback(
      pacingUnit, [this](int die, int face) { ShowTumblingFace(die, face); }, [this] { DiceRested(); }, this);
  computer_ = new ComputerTurns(table_, *this, hooks_.Computer, this);
  // Both listeners are added before FormCreate, so they miss nothing that the table reports from
  // then on.
  table_.AddListener(*computer_);
  gameStarts_ = std::make_unique<GameStartWatch>(adviceShownThisGame_);
  table_.AddListener(*gameStarts_);
  registerForm_(this, WaitingForRest(&TKubaroForm::FormActivate));
  UpdateHookedCommands();
  Forward([this] { table_.FormCreate(); });
}

TKubaroForm::~TKubaroForm() {
  // The computer's player is a child object, deleted by the base class only after the form's
  // members, the table among them, are gone. Both listeners are therefore taken off here, while
  // the table still exists.
  table_.RemoveListener(*computer_);
  table_.RemoveListener(*gameStarts_);
}

void TKubaroForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* newGame =
      file->addAction(tr("&New Game"), KeyOf(Command::NewGame), this, WaitingForRest(&TKubaroForm::NewGameClick));
  newGame->setObjectName(QStringLiteral("New1"));
  highScores1_ = file->addAction(tr("&High Score"), KeyOf(Command::HighScores), this,
                                 WaitingForRest(&TKubaroForm::HighScoresClick));
  highScores1_->setObjectName(QStringLiteral("HighScores1"));
  options1_ =
      file->addAction(tr("&Options"), KeyOf(Command::Options), this, WaitingForRest(&TKubaroForm::Options1Click));
  options1_->setObjectName(QStringLiteral("Options1"));
  // The hook is tested again when the command runs, because the command may have been waiting for
  // the dice and an empty function must not be called.
  statistics_ = file->addAction(tr("&Statistics"), KeyOf(Command::Statistics), this, [this] {
    WhenDiceRest([this] {
      if (hooks_.ShowStatistics) hooks_.ShowStatistics();
    });
  });
  statistics_->setObjectName(QStringLiteral("Statistics"));
  unfinished_ = file->addAction(tr("&Unfinished games…"), KeyOf(Command::UnfinishedGames), this, [this] {
    WhenDiceRest([this] {
      if (hooks_.ShowUnfinishedGames) hooks_.ShowUnfinishedGames();
    });
  });
  unfinished_->setObjectName(QStringLiteral("UnfinishedGames"));
  QAction* exit = file->addAction(tr("E&xit"), KeyOf(Command::Exit), this, WaitingForRest(&TKubaroForm::ExitGameClick));
  exit->setObjectName(QStringLiteral("Exit2"));

  QMenu* moves = menuBar()->addMenu(tr("&Moves"));
  undo_ = moves->addAction(tr("Undo last move"), KeyOf(Command::Undo), this,
                           [this] { WhenDiceRest([this] { PlayUndo(); }); });
  undo_->setObjectName(QStringLiteral("Undo"));
  advice_ =
      moves->addAction(tr("Advice"), KeyOf(Command::Advice), this, [this] { WhenDiceRest([this] { ShowAdvice(); }); });
  advice_->setObjectName(QStringLiteral("Advice"));
  review_ = moves->addAction(tr("Review game"), KeyOf(Command::Review), this, [this] {
    WhenDiceRest([this] {
      if (hooks_.ShowReview) hooks_.ShowReview();
    });
  });
  review_->setObjectName(QStringLiteral("ReviewGame"));

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  about1_ = help->addAction(tr("About"), KeyOf(Command::About), this, WaitingForRest(&TKubaroForm::About1Click));
  about1_->setObjectName(QStringLiteral("About1"));
  kubaroDocument1_ = help->addAction(tr("Read Me (Help)"), KeyOf(Command::ReadMe), this,
                                     WaitingForRest(&TKubaroForm::KubaroDocument1Click));
  kubaroDocument1_->setObjectName(QStringLiteral("KubaroDocument1"));
  // This command alone does not wait for the dice: the page opens at once, even during a tumble.
  QAction* keys = help->addAction(tr("Keys"), KeyOf(Command::Keys), this, [this] { (new KeysPage(this))->show(); });
  keys->setObjectName(QStringLiteral("Keys1"));
}

void TKubaroForm::BuildTopBar(QWidget* client) {
  newGame_ = MakePicture("NewGame", Picture::NewGame, true, {8, 0, 41, 49}, client);
  newGame_->setToolTip(tr("Start a new game"));
  connect(newGame_, &ArtPicture::clicked, this, WaitingForRest(&TKubaroForm::NewGameClick));
  highScores_ = MakePicture("HighScores", Picture::HighScores, true, {48, 0, 41, 49}, client);
  highScores_->setToolTip(tr("Look at high scores"));
  connect(highScores_, &ArtPicture::clicked, this, WaitingForRest(&TKubaroForm::HighScoresClick));
  replay_ = MakePicture("Replay", Picture::Replay, true, {296, 0, 41, 49}, client);
  replay_->setToolTip(tr("Replay game with same players"));
  connect(replay_, &ArtPicture::clicked, this, WaitingForRest(&TKubaroForm::ReplayClick));
  exitGame_ = MakePicture("ExitGame", Picture::ExitGame, true, {336, 0, 41, 49}, client);
  exitGame_->setToolTip(tr("Quit game"));
  connect(exitGame_, &ArtPicture::clicked, this, WaitingForRest(&TKubaroForm::ExitGameClick));

  ArtPicture* title = MakePicture("KubaroImage", Picture::Title, false, {104, 0, 185, 33}, client);
  title->setToolTip(tr("Kubaro!"));
  // Made after the title so that it is stacked above it: the title reaches down to y 33 and this
  // picture starts at 24, so the two overlap.
  kubrPic_ = MakePicture("KubrPic", Picture::TripleTitle, false, {136, 24, 113, 25}, client);
  kubrPic_->hide();
}

void TKubaroForm::BuildLamps(QWidget* client) {
  rollsLeft_ = MakeLabel("Label1", tr("Rows Left:"), kubaro::fonts::Plain(11), {24, 48, 80, 16}, client);
  // Lamps are numbered from 1 and stand 40 pixels apart, the first at x 24, the second at 64.
  for (int lamp = 1; lamp <= kubaro::RollsPerTurn; ++lamp) {
    const QByteArray name = "Roll" + QByteArray::number(lamp);
    rollLamps_[lamp] =
        MakePicture(name.constData(), Picture::RollLamp, false, {24 + 40 * (lamp - 1), 72, 25, 25}, client);
  }
  // Entry 0 is a filler, as players are numbered from 1. Each marker stands above its player's
  // grid column: the grid starts at 264 with a frame of 1, so its columns begin at 265, 293, 321
  // and 349, and the markers at 272, 296, 328 and 352 fall inside them.
  constexpr std::array<int, 5> markerLeft = {0, 272, 296, 328, 352};
  for (int player = 1; player <= kubaro::MaxPlayers; ++player) {
    const QByteArray name = "Player" + QByteArray::number(player) + "Show";
    playerMarkers_[player] =
        MakePicture(name.constData(), Picture::PlayerMarker, false, {markerLeft[player], 56, 17, 17}, client);
    playerMarkers_[player]->hide();
  }
}

void TKubaroForm::BuildDicePanel(QWidget* client) {
  panel_ = new QFrame(client);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setGeometry(8, 104, 129, 265);

  // Both tables have an empty entry 0 so that they can be indexed by die number. Moving a die here
  // also changes its place in the reading order, and with it the tab order and the keep keys.
  constexpr std::array<QPoint, 6> diePlace = {QPoint(), {16, 16}, {48, 64}, {16, 112}, {80, 16}, {80, 112}};
  constexpr std::array<QPoint, 6> markPlace = {QPoint(), {8, 40}, {40, 88}, {8, 136}, {72, 40}, {72, 136}};
  for (int die = 1; die <= kubaro::DiceTotal; ++die) {
    dice_[die] = new ArtPicture({}, true, panel_);
    dice_[die]->setObjectName(QStringLiteral("Dice%1").arg(die));
    dice_[die]->setGeometry(QRect(diePlace[die], QSize(34, 34)));
    dice_[die]->setToolTip(tr(DiceHint));
    // A die can be reached with Tab, but a click does not give it the focus, so a player who uses
    // the mouse keeps the focus where it was.
    dice_[die]->setFocusPolicy(Qt::TabFocus);
    connect(dice_[die], &ArtPicture::clicked, this, [this, die] { Play([this, die] { table_.DiceClick(die); }); });
  }
  for (int die = 1; die <= kubaro::DiceTotal; ++die) {
    // The rings get a loop of their own after the dice, and the keep marks another after the
    // rings, because siblings made later are stacked higher. Here ring 1 covers x 12 to 53, which
    // overlaps its keep mark at x 8 to 24, and the mark stays on top.
    adviceRings_[die] = new AdviceRing(panel_);
    adviceRings_[die]->setObjectName(QStringLiteral("AdviceRing%1").arg(die));
    // A ring reaches 4 pixels past its die on each side: 4 + 34 + 4 = 42.
    adviceRings_[die]->setGeometry(QRect(diePlace[die] - QPoint(4, 4), QSize(42, 42)));
  }
  for (int die = 1; die <= kubaro::DiceTotal; ++die) {
    const QByteArray name = die == 1 ? QByteArray("check1") : "Check" + QByteArray::number(die);
    keepMarks_[die] =
        MakePicture(name.constData(), Picture::KeepMark, false, QRect(markPlace[die], QSize(17, 17)), panel_);
    keepMarks_[die]->hide();
  }

  roll_ = new QToolButton(panel_);
  roll_->setObjectName(QStringLiteral("Roll"));
  roll_->setText(tr("Roll"));
  roll_->setFont(kubaro::fonts::Plain(13, true));
  roll_->setIcon(kubaro::art::Icon(Picture::RollDice, QSize(40, 30)));
  roll_->setIconSize(QSize(40, 30));
  roll_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  roll_->setFocusPolicy(Qt::StrongFocus);
  roll_->setGeometry(14, 160, 59, 57);
  connect(roll_, &QToolButton::clicked, this, [this] { Play([this] { table_.RollClick(); }); });

  noChecks_ = new QToolButton(panel_);
  noChecks_->setObjectName(QStringLiteral("NoChecks"));
  noChecks_->setAutoRaise(true);
  // A click here leaves the focus where it was, so the keyboard goes on working from Roll or the
  // chosen die; the Undo button does the same.
  noChecks_->setFocusPolicy(Qt::NoFocus);
  noChecks_->setIcon(kubaro::art::Icon(Picture::NoChecks, QSize(23, 23)));
  noChecks_->setIconSize(QSize(23, 23));
  noChecks_->setToolTip(tr("Release all kept dice"));
  noChecks_->setGeometry(91, 158, 29, 29);
  connect(noChecks_, &QToolButton::clicked, this, [this] { Play([this] { table_.NoChecksClick(); }); });

  undoButton_ = new QToolButton(panel_);
  undoButton_->setObjectName(QStringLiteral("UndoButton"));
  undoButton_->setAutoRaise(true);
  undoButton_->setFocusPolicy(Qt::NoFocus);
  undoButton_->setIcon(kubaro::art::Icon(Picture::Undo, QSize(23, 21)));
  undoButton_->setIconSize(QSize(23, 21));
  undoButton_->setToolTip(tr("Undo last move"));
  undoButton_->setGeometry(91, 188, 29, 27);
  connect(undoButton_, &QToolButton::clicked, this, [this] {
    // Dropped during a tumble, not queued, so that an impatient second click does not undo a move
    // later on.
    if (!DiceTumbling()) PlayUndo();
  });

  MakeLabel("PlayerLabel", tr("Player up:"), kubaro::fonts::Arial(17), {32, 217, 90, 21}, panel_);
  playerUp_ = MakeLabel("PlayerUp", QString(), kubaro::fonts::Arial(13, false, true), {20, 240, 104, 18}, panel_);
}

void TKubaroForm::BuildCategoryButtons(QWidget* client) {
  for (int category = 0; category < kubaro::CategoryCount; ++category) {
    auto* button = new TRaiseLowerButton(client);
    button->setObjectName(QString::fromLatin1(CategoryPlaces[category].Name));
    button->SetTitle(kubaro::ui::CategoryTitle(category));
    button->setFont(kubaro::IsUpper(category) ? kubaro::fonts::UpperCategory() : kubaro::fonts::LowerCategory());
    button->SetTitleColor(Qt::black);
    button->setGeometry(152, CategoryPlaces[category].Top, TRaiseLowerButton::FixedWidth,
                        TRaiseLowerButton::FixedHeight);
    // The category number is captured by value, since the loop variable is gone by the time the
    // button is clicked.
    connect(button, &TRaiseLowerButton::clicked, this,
            [this, category] { Play([this, category] { table_.CategoryClick(category); }); });
    categories_[category] = button;
  }
}

void TKubaroForm::BuildScoreGrid(QWidget* client) {
  // The reader asks the table for its state at each call, so names and the player who is up are
  // current whenever a cell is read aloud.
  scores_ = new ScoreGrid(client, [this](int column, int row, const QString& text) {
    return CellReading(table_.State(), column, row, text);
  });
  scores_->setAccessibleName(tr("Scores"));
  scores_->setObjectName(QStringLiteral("Scores"));
  scores_->setGeometry(264, 72, 113, 353);
  scores_->setFont(kubaro::fonts::Grid());
}

void TKubaroForm::BuildLabels(QWidget* client) {
  bonus_ = MakeLabel("Bonus", tr("Bonus"), kubaro::fonts::Comic(15, true), {216, 216, 46, 18}, client);
  WidenToText(bonus_);
  WidenToText(MakeLabel("Total", tr("Total"), kubaro::fonts::Comic(15, true), {216, 400, 46, 18}, client));
  totalLabel_ =
      MakeLabel("TotalLabel", tr("Kubaro! Triple Total"), kubaro::fonts::Arial(16), {8, 372, 150, 20}, client);
  totalLabel_->hide();
  kubrTotal_ = MakeLabel("KubrTotal", QStringLiteral("0"), kubaro::fonts::Arial(19, true), {64, 400, 80, 24}, client);
  kubrTotal_->hide();
}

// Commands without a hook behind them are switched off here, once, from the constructor; hooks_
// has no later path to these widgets. Undo, Replay, Advice and Review depend on the game as well
// and are set in ShowView.
void TKubaroForm::UpdateHookedCommands() {
  const bool topTen = static_cast<bool>(hooks_.ShowHighScores);
  highScores_->setEnabled(topTen);
  highScores1_->setEnabled(topTen);
  options1_->setEnabled(static_cast<bool>(hooks_.ShowOptions));
  statistics_->setEnabled(static_cast<bool>(hooks_.ShowStatistics));
  unfinished_->setEnabled(static_cast<bool>(hooks_.ShowUnfinishedGames));
  about1_->setEnabled(static_cast<bool>(hooks_.ShowAbout));
  kubaroDocument1_->setEnabled(static_cast<bool>(hooks_.OpenReadMe));
}

// The common path for anything that changes the table: run the handler, then bring the screen up
// to date. If the handler left a roll to play, the tumble is shown first and DiceRested refreshes
// the view at its end, so the result is not given away early. On an exception the view is
// refreshed and the exception goes on to the caller.
template <typename Handler>
void TKubaroForm::Forward(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    ShowView();  // what the handler did before it failed stays on the screen
    throw;
  }
  kubaro::RollSteps tumble = table_.TakeRollSteps();
  if (tumble.empty()) {
    ShowView();
    return;
  }
  rollPlayback_->Play(std::move(tumble));
}

// For a person's moves: during a tumble or on the computer's turn the move is dropped, not kept
// for later. Commands that should wait use WhenDiceRest instead.
template <typename Handler>
void TKubaroForm::Play(Handler&& handler) {
  if (!DiceTumbling() && !ComputerHoldsTheTable()) Forward(std::forward<Handler>(handler));
}

void TKubaroForm::PlayUndo() {
  // Asks whether the computer has begun its turn, not whether it is up: until its first action a
  // person may still take back the scoring that passed the turn on.
  if (!ComputerOwnsTheTurn()) Forward([this] { table_.UndoClick(); });
}

bool TKubaroForm::ComputerHoldsTheTable() const { return computer_->ComputerUp(); }

bool TKubaroForm::ComputerOwnsTheTurn() const { return computer_->TurnBegun(); }

bool TKubaroForm::MayPlayNow() const {
  // The computer may act only while this window is active and enabled, no modal window is open and
  // the dice rest. When this is false ComputerTurns holds its step back, and Wake, called from
  // event and DiceRested, lets it go on.
  return isActiveWindow() && isEnabled() && !DiceTumbling() && QApplication::activeModalWidget() == nullptr;
}

// The computer's turn is its own from its first action: Undo and Replay close before the dice tumble.
void TKubaroForm::Carry(const kubaro::TableCall& call) {
  ShowView();
  // Goes through Forward and not Play, because Play refuses moves while the computer is up.
  // Capturing the call by reference is enough, as Forward runs the handler before it returns.
  Forward([this, &call] { kubaro::Perform(table_, call); });
}

bool TKubaroForm::AdviceOpen() const { return !ComputerHoldsTheTable() && kubaro::DecisionOpen(table_.Situation()); }

// Shows advice for the decision now open, replacing any shown before. The result is rings on the
// dice to keep or a mark on the category to score, with a sentence below. If the table of best
// play is not there yet, a waiting line is shown and the method calls itself again after
// AdviceRetryMs.
void TKubaroForm::ShowAdvice() {
  ClearAdvice();
  if (!AdviceOpen()) return;
  const kubaro::TableSituation now = table_.Situation();
  // The hook may be unset, or may still return null while the table is being worked out; both
  // reach AdviseNow as null.
  const kubaro::strategy::RegularTable* regular =
      hooks_.Computer.RegularTable ? hooks_.Computer.RegularTable() : nullptr;
  const kubaro::Advice advice = kubaro::AdviseNow(now, table_.State(), regular);
  if (advice.Status == kubaro::AdviceStatus::NoDecision) return;
  const AdvisedAt here{now.PlayerUp, now.RollsLeft, now.Faces};
  // Remembers which decision the advice belongs to: the player, the rolls left and the faces.
  // ShowView compares it with the table to tell when the advice is out of date, and ClearAdvice
  // does nothing unless it is set.
  advisedAt_ = here;
  adviceShownThisGame_ = true;
  if (advice.Status == kubaro::AdviceStatus::NoTable) {
    ShowAdviceLine(AdviceComing());
    QTimer::singleShot(AdviceRetryMs, this, [this, here] {
      // The retry goes on only if the same decision still has its waiting line. If the player has
      // rolled or scored meanwhile, advisedAt_ is empty or different and the chain of retries ends
      // here.
      if (advisedAt_ == here) ShowAdvice();
    });
    return;
  }
  if (advice.Best.Rolls()) {
    // Keep counts from 0 and the dice from 1, so die 1 takes Keep[0] and die 5 takes Keep[4].
    for (int die = 1; die <= kubaro::DiceTotal; ++die) adviceRings_[die]->setVisible(advice.Best.Keep[die - 1]);
  } else {
    MarkCategory(advice.Best.Category);
  }
  ShowAdviceLine(AdviceSentence(advice));
}

void TKubaroForm::ClearAdvice() {
  // With no advice standing this returns before touching any mark, so a category the computer has
  // marked for its own scoring keeps its mark.
  if (!std::exchange(advisedAt_, std::nullopt)) return;
  for (int die = 1; die <= kubaro::DiceTotal; ++die) adviceRings_[die]->hide();
  MarkCategory(-1);
  // The label is emptied but not hidden, so the window keeps its height between one piece of
  // advice and the next.
  if (adviceLine_ != nullptr) adviceLine_->clear();
}

// The line lives in a status bar made at the first advice, so a player who never asks for advice
// sees the window as it always was.
void TKubaroForm::ShowAdviceLine(const QString& text) {
  if (adviceLine_ == nullptr) {
    adviceLine_ = new QLabel(statusBar());
    adviceLine_->setObjectName(QStringLiteral("AdviceLine"));
    adviceLine_->setWordWrap(true);
    adviceLine_->setAccessibleName(tr("Advice"));
    // The window has a fixed size, so a grip for resizing it would do nothing.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(adviceLine_, 1);
    statusBar()->show();
  }
  adviceLine_->setText(text);
}

// Made at the first warning, like the advice line: a player whose games are saved sees the window
// as it always was. It stays until a save is made again.
void TKubaroForm::ShowSaveWarning(const QString& text) {
  if (saveWarning_ == nullptr) {
    // Nothing to warn of and no label yet: the status bar is not even created.
    if (text.isEmpty()) return;
    saveWarning_ = new QLabel(statusBar());
    saveWarning_->setObjectName(QStringLiteral("SaveWarning"));
    saveWarning_->setWordWrap(true);
    saveWarning_->setAccessibleName(tr("Saving"));
    statusBar()->setSizeGripEnabled(false);
    // Inserted in front, so the warning stands left of the advice line, whichever of the two was
    // made first.
    statusBar()->insertWidget(0, saveWarning_, 1);
  }
  saveWarning_->setText(text);
  saveWarning_->setVisible(!text.isEmpty());
  // Once saving works again the window is as it was, unless the advice keeps its line.
  statusBar()->setVisible(!text.isEmpty() || adviceLine_ != nullptr);
}

void TKubaroForm::AdviseAfterRoll() {
  // AdviceOpen comes first, so the hook is not asked on the computer's turn or when there is
  // nothing to decide.
  if (AdviceOpen() && hooks_.AdviceAfterEveryRoll && hooks_.AdviceAfterEveryRoll()) ShowAdvice();
}

void TKubaroForm::MarkCategory(int category) {
  // Sets the mark on all the buttons each time, so at most one carries it; -1 matches no category
  // and clears them all. Advice and the computer's player share this one mark.
  for (int each = 0; each < kubaro::CategoryCount; ++each) categories_[each]->SetMarked(each == category);
}

bool TKubaroForm::DiceTumbling() const { return rollPlayback_->Playing(); }

void TKubaroForm::WhenDiceRest(std::function<void()> command) {
  // Commands that arrive during a tumble are kept in the order they came, and DiceRested hands
  // them on.
  if (DiceTumbling()) {
    waitingForRest_.push_back(std::move(command));
  } else {
    command();
  }
}

std::function<void()> TKubaroForm::WaitingForRest(void (TKubaroForm::*command)()) {
  // Wraps a member function for use as a menu or click handler. Whether the dice are tumbling is
  // tested when the handler is called, not when it is made.
  return [this, command] { WhenDiceRest([this, command] { (this->*command)(); }); };
}

// The waiting commands run one by one from the event loop, so that one that fails (and is reported)
// does not take the others with it.
void TKubaroForm::DiceRested() {
  // The playback has already stopped by now, so DiceTumbling is false for all that follows. The
  // rolled dice are picked out before the view is refreshed.
  kubaro::ui::ShowHeard(RolledDice(dice_, table_.View()), [this] { ShowView(); });
  // Advice follows the refresh, so that it stands beside the faces it speaks of; the computer is
  // woken after that, if it had a step held back.
  AdviseAfterRoll();
  computer_->Wake();
  // The queue is emptied before its commands run, so one queued later goes into a fresh list. Each
  // command passes through WhenDiceRest again, because an earlier one may have set the dice
  // tumbling; it then waits for the next rest.
  for (auto& command : std::exchange(waitingForRest_, {})) {
    QTimer::singleShot(0, this, [this, command = std::move(command)] { WhenDiceRest(command); });
  }
}

void TKubaroForm::ShowTumblingFace(int die, int face) {
  dice_[die]->SetPainter(DieOf(face));
  // repaint draws at once, where update would merge requests: with a zero pacing unit the steps
  // follow each other without returning to the event loop, and the faces between would not be
  // drawn.
  dice_[die]->repaint();
}

// Brings every part of the window in line with the table's view. It keeps no record of what
// changed, so it may be called at any time and as often as needed; the readings and the grid
// filter out what is the same.
void TKubaroForm::ShowView() {
  const kubaro::MainViewState& view = table_.View();
  // Advice goes as soon as the decision it was given for has passed. Keep marks are not part of
  // the comparison, so a player can click the ringed dice one by one without losing the rings.
  if (advisedAt_) {
    const kubaro::TableSituation now = table_.Situation();
    if (!now.InProgress || *advisedAt_ != AdvisedAt{now.PlayerUp, now.RollsLeft, now.Faces}) ClearAdvice();
  }
  advice_->setEnabled(AdviceOpen());
  // There is something to review only once a player has been up; CurrentPlayer is below 1 until
  // then.
  review_->setEnabled(static_cast<bool>(hooks_.ShowReview) && table_.State().CurrentPlayer >= 1);
  ShowCategories();
  ShowDice();
  ShowGrid();
  for (int lamp = 1; lamp <= kubaro::RollsPerTurn; ++lamp) rollLamps_[lamp]->setVisible(view.RollLamp[lamp]);
  // Counting starts at entry 1, as the lamps are numbered from 1.
  SetReading(rollsLeft_,
             RollsLeftReading(static_cast<int>(std::count(view.RollLamp.begin() + 1, view.RollLamp.end(), true))));
  for (int player = 1; player <= kubaro::MaxPlayers; ++player) {
    playerMarkers_[player]->setVisible(view.PlayerMarker[player]);
  }
  const bool personUp = !ComputerHoldsTheTable();
  const bool rollEnabled = view.RollEnabled && personUp;
  // Has to be worked out before setEnabled below, while the button still shows its former state.
  const bool rollComesBack = rollEnabled && !roll_->isEnabled();
  // Qt hands a disabled widget's focus on as Tab does, which would frame a die for a player who
  // never pressed Tab: the focus leaves quietly instead.
  if (!rollEnabled && roll_->hasFocus()) roll_->clearFocus();
  roll_->setEnabled(rollEnabled);
  // A disabled Roll lost the focus (to a die, or to nothing): it takes it back once it may roll.
  if (roll_->isEnabled() && (focusWidget() == nullptr || rollComesBack)) roll_->setFocus();
  roll_->setToolTip(kubaro::ui::ShownText(view.RollHint));
  // Roll closes as soon as the computer is up, but Replay and Undo stay open until its first
  // action, the time in which a person may still take the last scoring back.
  replay_->setEnabled(view.ReplayEnabled && !ComputerOwnsTheTurn());
  undo_->setEnabled(view.UndoEnabled && !ComputerOwnsTheTurn());
  // Copies the menu entry's state, so the button and the menu cannot disagree.
  undoButton_->setEnabled(undo_->isEnabled());
  setEnabled(view.WindowEnabled);
  kubrPic_->setVisible(view.KubrPicVisible);
  totalLabel_->setVisible(view.TotalLabelVisible);
  kubrTotal_->setVisible(view.KubrTotalVisible);
  kubrTotal_->setText(ToQt(view.KubrTotalCaption));
  playerUp_->setText(ToQt(view.PlayerUpCaption));
  // Built from the caption set just above, so the order matters; the triple total's reading on the
  // next line depends on its text in the same way.
  SetReading(playerUp_, table_.IsGameOver() ? tr("Game over") : tr("Player up: %1").arg(playerUp_->text()));
  SetReading(kubrTotal_, tr("Triple total: %1").arg(kubrTotal_->text()));
  bonus_->setToolTip(kubaro::ui::ShownText(view.BonusHint));
}

void TKubaroForm::ShowCategories() {
  const kubaro::MainViewState& view = table_.View();
  for (int category = 0; category < kubaro::CategoryCount; ++category) {
    const kubaro::CategoryButtonView& shown = view.Categories[category];
    TRaiseLowerButton* button = categories_[category];
    button->setVisible(shown.Visible);
    button->setToolTip(kubaro::ui::ShownText(shown.Hint));
    const QColor colour = shown.Blue ? QColor(Qt::blue) : QColor(Qt::black);
    if (button->TitleColor() != colour) button->SetTitleColor(colour);
  }
}

void TKubaroForm::ShowDice() {
  const kubaro::MainViewState& view = table_.View();
  for (int die = 1; die <= kubaro::DiceTotal; ++die) {
    dice_[die]->SetPainter(DieOf(view.DieFace[die]));
    keepMarks_[die]->setVisible(view.KeepMark[die]);
  }
  // The spoken number is the place in reading order, not the die's own number: die 4 stands second
  // and is read as "Die 2". The keep keys count in the same order.
  const std::array<int, kubaro::DiceTotal> order = DiceInReadingOrder(dice_);
  for (int place = 0; place < kubaro::DiceTotal; ++place) {
    const int die = order[place];
    SetReading(dice_[die], DieReading(place + 1, view.DieFace[die], view.KeepMark[die]));
  }
}

void TKubaroForm::ShowGrid() {
  const kubaro::MainViewState& view = table_.View();
  for (int column = 0; column < kubaro::GridColumnCount; ++column) {
    // Writes all the cells each time and leaves it to SetText to skip those that have not changed.
    for (int row = 0; row < kubaro::GridRowCount; ++row) scores_->SetText(column, row, ToQt(view.Grid[column][row]));
  }
}

QString TKubaroForm::ScoreCell(int column, int row) const { return scores_->Text(column, row); }

void TKubaroForm::PlaySound(const std::string& path) {
  if (hooks_.PlaySound) hooks_.PlaySound(path);
}

void TKubaroForm::ShowGameOver() {
  const kubaro::GameState& state = table_.State();
  const bool computerPlayed =
      std::any_of(state.PlayerKinds.begin() + 1, state.PlayerKinds.begin() + 1 + state.PlayerCount,
                  [](kubaro::PlayerKind kind) { return kubaro::IsComputer(kind); });
  std::function<void()> review;
  // Without advice in this game, or without the hook, review stays empty and TGameQuit makes no
  // button for it.
  if (adviceShownThisGame_ && hooks_.ShowReview) review = hooks_.ShowReview;
  auto* gameOver = new TGameQuit(this, computerPlayed, std::move(review));
  gameOver->setAccessibleDescription(tr("Game over"));
  registerForm_(gameOver, {});
  gameOver->show();
  gameOver->raise();
  gameOver->activateWindow();
}

void TKubaroForm::ShowPauseMessage() {
  ShowView();  // the turn's end is on screen behind the message: the entry, its totals, who is up
  kubaro::ui::ShowMessage(tr("Press ok to continue."), this, QStringLiteral("PauseMessage"));
}

kubaro::SetupChoice TKubaroForm::ReadSetupDialog() {
  // With no set-up dialog to ask, the answer is Cancel.
  return hooks_.ReadSetup ? hooks_.ReadSetup() : kubaro::SetupChoice{.Result = kubaro::DialogResult::Cancel};
}

// With a game in progress the player may take the set-up dialog's OK back: the game goes on, and
// the name the dialog shows next is not put up either.
void TKubaroForm::EnableRollFromSetup() {
  WhenDiceRest([this] {
    // The answer is kept in setupDeclined_ for ShowPlayerUp, which comes next. Both go through
    // WhenDiceRest, so they keep their order even if the dice were tumbling.
    setupDeclined_ = !MayEndGame(GameEnding::NewGame);
    if (!setupDeclined_) Forward([this] { table_.AcceptSetup(); });
  });
}

void TKubaroForm::GiveFocusFromSetup() {
  raise();
  activateWindow();
}

void TKubaroForm::ShowPlayerUp(const QString& name) {
  // The name is copied into the command, because the command may run after a tumble, when the
  // caller's string may be gone.
  WhenDiceRest([this, caption = name.toStdString()] {
    // The flag is used up as it is read, so a declined set-up silences one name and the next is
    // shown again.
    if (std::exchange(setupDeclined_, false)) return;
    Forward([this, &caption] { table_.ShowPlayerUp(caption); });
  });
}

void TKubaroForm::ResumeGame(const kubaro::SavedGame& game) {
  // The saved game is copied into the command, which may have to wait for the dice; the inner
  // lambda then refers to that copy.
  WhenDiceRest([this, game] { Forward([this, &game] { table_.Resume(game); }); });
}

void TKubaroForm::EnableMainWindow() {
  WhenDiceRest([this] { Forward([this] { table_.EnableMainWindow(); }); });
}

void TKubaroForm::FormActivate() {
  Forward([this] { table_.FormActivate(); });
}

void TKubaroForm::NewGameClick() {
  // The table hears of the click before the set-up window opens. Whether a running game may end is
  // not asked here but in EnableRollFromSetup, when the player confirms the set-up.
  Forward([this] { table_.NewGameClick(); });
  if (hooks_.ShowPlayerSetup) hooks_.ShowPlayerSetup();
}

void TKubaroForm::HighScoresClick() {
  if (hooks_.ShowHighScores) hooks_.ShowHighScores();
}

void TKubaroForm::Options1Click() {
  if (!hooks_.ShowOptions) return;  // without the Options window nothing would enable the main window again
  // The table goes first, so the main window has its new state before the Options window appears.
  Forward([this] { table_.Options1Click(); });
  hooks_.ShowOptions();
}

void TKubaroForm::About1Click() {
  if (hooks_.ShowAbout) hooks_.ShowAbout();
}

void TKubaroForm::KubaroDocument1Click() {
  if (hooks_.OpenReadMe) hooks_.OpenReadMe();
}

void TKubaroForm::ReplayClick() {
  // This command may have waited for the dice, so the test is made again here and not left to the
  // disabled button.
  if (ComputerOwnsTheTurn()) return;
  // A disabled Replay does nothing, so it asks nothing either.
  if (table_.View().ReplayEnabled && !MayEndGame(GameEnding::Replay)) return;
  Forward([this] { table_.ReplayClick(); });
}

bool TKubaroForm::MayEndGame(GameEnding ending) {
  // True without asking when no game is in progress or no hook is set; otherwise the hook decides.
  return !table_.GameInProgress() || !hooks_.MayEndGame || hooks_.MayEndGame(ending);
}

void TKubaroForm::ExitGameClick() {
  // Once the program is ending, a second Exit neither asks the question again nor runs the hook
  // twice.
  if (ending_ || !MayEndGame(GameEnding::Exit)) return;
  EndProgram();
}

void TKubaroForm::EndProgram() {
  // Set before the hook is called: if the hook closes this window, closeEvent sees the flag,
  // accepts at once and does not come back here.
  ending_ = true;
  if (hooks_.EndProgram) hooks_.EndProgram();
}

bool TKubaroForm::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // A step the computer held back while another window was active goes on now; if none was held,
  // Wake does nothing.
  if (event->type() == QEvent::WindowActivate) computer_->Wake();
  // Only the first paint counts. The notice is posted to the event loop, so it goes out after this
  // paint event has been dealt with, not in the middle of it.
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, &TKubaroForm::FirstFramePainted);
  }
  return handled;
}

void TKubaroForm::keyPressEvent(QKeyEvent* event) {
  const std::optional<Command> command = kubaro::ui::CommandOf(*event);
  // Named commands are tried before the typed character. A keep key gives a place in reading order
  // counted from 0, not a die number: place 1 is the second die from the top left, die 4.
  if (const std::optional<int> place = command ? kubaro::ui::KeepPlace(*command) : std::nullopt) {
    const int die = DiceInReadingOrder(dice_)[*place];
    Play([this, die] { table_.DiceClick(die); });
    return;
  }
  if (command == Command::Roll) {
    // The Roll key, whichever it is, reaches the table as a space, on the same path as typed
    // characters.
    Play([this] { table_.RollKeyPress(' '); });
    return;
  }
  const QString text = event->text();
  // Keys with no text, with more than one character or with one beyond ASCII go to Qt's own
  // handling; the rest fit a plain char and are left to the table to judge.
  if (text.size() != 1 || text[0].unicode() > 0x7F) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  const char typed = static_cast<char>(text[0].unicode());
  Play([this, typed] { table_.RollKeyPress(typed); });
}

void TKubaroForm::closeEvent(QCloseEvent* event) {
  if (DiceTumbling()) {
    event->ignore();  // the dice rest first; then the program ends as Exit ends it
    // The close is refused for now and Exit is queued in its place, so the question about ending
    // the game comes up after the roll is shown.
    WhenDiceRest([this] { ExitGameClick(); });
    return;
  }
  // With ending_ set the question has been answered already, so it is not put a second time.
  if (!ending_ && !MayEndGame(GameEnding::Exit)) {
    event->ignore();
    return;
  }
  event->accept();
  // Closing the window by its own button ends the program too; when Exit started it, EndProgram
  // has already run.
  if (!ending_) EndProgram();
}
