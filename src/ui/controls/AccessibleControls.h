// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// What a screen reader is told of the game's own controls: the category buttons and clickable
// pictures are buttons that can be pressed, a plain picture is a graphic, and a widget that
// reads as a grid (GridReading) is a table whose cells each have a name.
namespace kubaro::ui {

class GridReading {
 public:
  virtual ~GridReading() = default;
  virtual int ReadingColumns() const = 0;
  virtual int ReadingRows() const = 0;
  // What a cell says, or an empty text for an empty cell.
  virtual QString CellReading(int column, int row) const = 0;
  // Where the cell lies, in the widget's own coordinates.
  virtual QRect CellArea(int column, int row) const = 0;
};

// Makes Qt ask this module for the interfaces of those controls; the controls call it themselves.
void InstallAccessibleControls();
// Tells a screen reader that a cell of the grid in widget has changed.
void AnnounceCellChange(QWidget* widget, int column, int row);
// Runs show, after which every one of widgets is to be heard. Qt tells a screen reader of each
// name that show changes; a name that show left as it was (a die that came up as it lay) is told
// here, so that every one of them is heard once.
void ShowHeard(const std::vector<QWidget*>& widgets, const std::function<void()>& show);

}  // namespace kubaro::ui
