#pragma once

#include <QByteArray>
#include <QList>

namespace framework::izvjestaj {

// Prepares a report's HTML for its PDF: the document as parts that print its pages one
// after the other, so that the parts can be laid out and printed side by side.
//
// A forced page break ("page-break-before: always" or "break-before: page" in an element's
// style) counts when its element stands right in the body or is a row of a table standing
// right in the body. The browser engine breaks pages before such a block but not before a
// table row; a table is therefore cut before each such row, opened again with its own start
// tag and its header rows, and a page break put between the two pieces, so that the row
// begins a page as asked. Such a table is cut only when its width is its own and no footer
// precedes its rows; its pieces are laid out on one set of fixed columns, shared out by the
// longest line of text of each column, so that its columns stand alike on every page. A break
// before a table's first body row is a break before the table. The parts begin at forced breaks, each part
// with the document's head and the body's start tag, the body's edges (margin, padding, border) kept above
// only in the first part and below only in the last; at most maxParts parts of at least minBreaksPerPart
// breaks each. A document without forced breaks is answered as it stands.
QList<QByteArray> splitAtPageBreaks(const QByteArray& html, int maxParts, int minBreaksPerPart);

} // namespace framework::izvjestaj
