#pragma once

namespace toolkit {

class DataGrid;

// What a screen reader reads of a data grid: a table of the shown columns only (a hidden id
// column is no column to the user), their header cells, the data cells, and the cell editor as
// a child of the table while a cell is in edit. Installed once, for every DataGrid.
void installGridAccessibility();

// The focus event of the grid's current cell, by the table's own numbering of its cells (Qt's
// would count the hidden columns and the row headers).
void announceCurrentCell(DataGrid* grid);

} // namespace toolkit
