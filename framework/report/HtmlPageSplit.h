#pragma once

#include <QByteArray>
#include <QList>

namespace framework {

// Splits a report's HTML at its forced page breaks into documents that print the same pages
// one after the other, so that the parts can be laid out and printed side by side.
//
// A cut is made before an element whose style forces a page break before it
// ("page-break-before: always" or "break-before: page") when it stands right in the body or
// in a row group of a table standing right in the body. Every part carries the document's
// head and the body's start tag; a part beginning inside a table opens the table again with
// its own start tag and its header rows, so the header repeats on the part's first page as it
// does on every printed page. Parts hold at least minBreaksPerPart forced breaks each; at
// most maxParts parts. One part, the document itself, when there are fewer breaks.
QList<QByteArray> splitAtPageBreaks(const QByteArray& html, int maxParts, int minBreaksPerPart);

} // namespace framework
