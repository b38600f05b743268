#pragma once

#include <QString>

namespace framework {
class TDBGrid;
}

namespace testsupport {

// Types into the grid as a user does: the cell of the field in the current row, F2 and the
// text typed over what stands there, Enter, then the row is left for its neighbour (a single
// row as closing its form leaves it). Answers whether the grid opened an editor for the cell.
bool UpisiUCelijuINapustiRed(framework::TDBGrid& grid, const QString& polje, const QString& tekst);

} // namespace testsupport
