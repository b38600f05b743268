#pragma once

// The type-of-work lines of a sales document: copied from the type's template lines when the
// document has none (or, after the user agrees, when its type of work was changed), and an
// empty line inserted at a position with the lines from there on moved down by one. Each
// change is one set-based statement group in one transaction.

#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

// What showing the dialog did to the document's lines.
enum class PripremaVrstePosla {
    BezVrstePosla, // no header or no type of work: the dialog closes
    Kopirano,      // the template lines were copied
    Zadrzano,      // the existing lines stay
    Zamijenjeno,   // the lines were replaced by the new type's template
};

// Brings a document's lines in line with its type of work when the dialog is shown;
// staraVrstaPosla is the type as the caller last knew it (may be empty). pitaj answers the
// question about replacing existing lines.
PripremaVrstePosla PripremiVrstuPosla(ado::TADOConnection& conn, const QString& zaglavljeID,
                                      const QString& vrstaPoslaID, const QString& staraVrstaPosla,
                                      const std::function<bool(const QString&)>& pitaj);

// Inserts an empty line numbered n, moving the lines numbered n or more down by one; nothing
// (false) when the document has one line or none.
bool UmetniRedakVrstePosla(ado::TADOConnection& conn, const QString& zaglavljeID, int n);

} // namespace sales::cjenik
