// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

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

}  // namespace kubaro::ui
