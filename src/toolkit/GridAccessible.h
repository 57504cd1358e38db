#pragma once

namespace toolkit {

// What a screen reader reads of a data grid: a table of the shown columns only (a hidden id
// column is no column to the user), their header cells, the data cells, and the cell editor as
// a child of the table while a cell is in edit. Installed once, for every DataGrid.
void installGridAccessibility();

} // namespace toolkit
