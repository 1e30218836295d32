// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/art/ArtPicture.h"
#include "ui/controls/TRaiseLowerButton.h"

namespace kubaro::ui {

namespace {

// A button face drawn by the game: pressing it is a click.
class AccessibleFace : public QAccessibleWidget {
 public:
  // Only a button has a click to report, so a plain picture registers no signal.
  AccessibleFace(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {
    if (role == QAccessible::Button) addControllingSignal(QStringLiteral("clicked()"));
  }

  // A name set on the widget wins. Without one, a TRaiseLowerButton is read by its Title; a
  // picture has no such fallback.
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    const auto* button = qobject_cast<const TRaiseLowerButton*>(widget());
    return t == QAccessible::Name && text.isEmpty() && button != nullptr ? button->Title() : text;
  }

  QStringList actionNames() const override {
    return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
  }

  // The signal is emitted by name because the widget may be of either of two classes. Both must
  // keep a signal called clicked; a renamed one would be missed only at run time. A disabled
  // widget ignores the action.
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) QMetaObject::invokeMethod(widget(), "clicked");
  }
};

class AccessibleCell;

// The grid and its cells; a cell's interface lives as long as the grid's.
class AccessibleGrid : public QAccessibleWidget {
 public:
  // The reading is the same object as the widget, seen through its GridReading side, so the
  // reference lasts as long as the widget.
  AccessibleGrid(QWidget* widget, const GridReading& reading)
      : QAccessibleWidget(widget, QAccessible::Table), reading_(reading) {}
  ~AccessibleGrid() override;

  int childCount() const override { return reading_.ReadingColumns() * reading_.ReadingRows(); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  const GridReading& Reading() const { return reading_; }
  // Cells are numbered row by row: with 3 columns, index 7 is column 7 % 3 = 1 in row 7 / 3 = 2.
  int ColumnOf(int index) const { return index % reading_.ReadingColumns(); }
  int RowOf(int index) const { return index / reading_.ReadingColumns(); }

 private:
  const GridReading& reading_;
  // The registered id of each cell by index, 0 for one not made yet. It is mutable because child()
  // is const but makes cells on demand.
  mutable std::vector<QAccessible::Id> cells_;
};

class AccessibleCell : public QAccessibleInterface {
 public:
  // The cell keeps a bare pointer to its grid, so it must not outlive it; the grid's destructor
  // sees to that.
  AccessibleCell(const AccessibleGrid* grid, int index) : grid_(grid), index_(index) {}

  bool isValid() const override { return grid_->isValid(); }
  // No QObject stands behind a cell, so Qt cannot find it through one; it is reached by its
  // registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_->window(); }
  QAccessibleInterface* parent() const override { return const_cast<AccessibleGrid*>(grid_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return grid_->Reading().CellReading(grid_->ColumnOf(index_), grid_->RowOf(index_));
  }

  // CellArea is relative to the widget, while Qt expects screen coordinates. An area at (10, 20)
  // in a grid at (300, 200) is reported at (310, 220).
  QRect rect() const override {
    const QRect area = grid_->Reading().CellArea(grid_->ColumnOf(index_), grid_->RowOf(index_));
    return area.translated(grid_->rect().topLeft());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = grid_->state().invisible;
    return state;
  }

 private:
  const AccessibleGrid* grid_;
  int index_;
};

// Registering handed the cells to Qt's cache, which would keep them after the grid is gone, so
// they are deleted there by id.
AccessibleGrid::~AccessibleGrid() {
  for (QAccessible::Id id : cells_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (cells_.size() != static_cast<std::size_t>(childCount())) cells_.resize(childCount(), 0);
  if (cells_[index] == 0) {
    // The cell is made at the first request. Later requests find its id and return the same
    // interface, so screen readers can hold on to it.
    cells_[index] = QAccessible::registerAccessibleInterface(new AccessibleCell(this, index));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

// Looks only among cells already made: one never handed out cannot be asked about, and nothing is
// created here.
int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    if (cells_[index] != 0 && QAccessible::accessibleInterface(cells_[index]) == child) return static_cast<int>(index);
  }
  return -1;
}

// Takes screen coordinates, as the cells' rect() gives them. Each cell tried on the way is created
// if need be; a point outside them all gives null.
QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
  for (int index = 0; index < childCount(); ++index) {
    QAccessibleInterface* cell = child(index);
    if (cell->rect().contains(x, y)) return cell;
  }
  return nullptr;
}

// Qt asks this for each object that needs an interface. Returning null leaves the object to other
// factories and Qt's own defaults.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (qobject_cast<TRaiseLowerButton*>(widget) != nullptr) return new AccessibleFace(widget, QAccessible::Button);
  if (auto* picture = qobject_cast<ArtPicture*>(widget)) {
    // The role is settled here, when the interface is made, from what Clickable() says at that
    // moment.
    return new AccessibleFace(widget, picture->Clickable() ? QAccessible::Button : QAccessible::Graphic);
  }
  if (const auto* grid = dynamic_cast<const GridReading*>(widget)) return new AccessibleGrid(widget, *grid);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The static's initialiser runs once, so repeated calls install the factory only once.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

// Like Qt's own name changes, these are sent whether or not a screen reader is listening: the
// bridge drops what no one asked for, and a test's update handler hears them all.
void AnnounceCellChange(QWidget* widget, int column, int row) {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(widget);
  const auto* reading = dynamic_cast<const GridReading*>(widget);
  if (grid == nullptr || reading == nullptr) return;
  QAccessibleEvent event(grid, QAccessible::NameChanged);
  // The child number must follow the same row-by-row count as ColumnOf and RowOf: column 1, row 2
  // of a grid with 3 columns is 2 * 3 + 1 = 7.
  event.setChild(row * reading->ReadingColumns() + column);
  QAccessible::updateAccessibility(&event);
}

// Runs show and has each widget announced once. The names are noted beforehand to tell which ones
// show changes; show must not delete any of the widgets, as they are used again afterwards.
void ShowHeard(const std::vector<QWidget*>& widgets, const std::function<void()>& show) {
  std::vector<QString> before;
  for (const QWidget* widget : widgets) before.push_back(widget->accessibleName());
  show();
  for (std::size_t index = 0; index < widgets.size(); ++index) {
    // Qt has already sent the event for a name that changed, so only the widgets whose name stayed
    // the same are announced here.
    if (widgets[index]->accessibleName() != before[index]) continue;
    QAccessibleEvent event(widgets[index], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace kubaro::ui
