#pragma once

// The spreadsheet of GFI-POD 2017: the official workbook the user chose (.xls or .xlsx) filled in
// its copy "<name>_ispunjeni.xls" (".xlsx") (excel::fillTemplateCopy): the general data on the sheet "RefStr"
// and the positions on "Bilanca", "RDG" and "Dodatni" at their cells (note number in column H, previous year
// in I, current year in J), "Naslovna" selected; the sum rows keep the workbook's formulas, only their notes
// are written, and the rest of the workbook stays as it was.

#include "ledger/gfipod/Kontrole.h"
#include "platform/excel/TemplateFiller.h"

#include <optional>

namespace ledger::gfipod {

// The sheet and row of a position in the workbook; nothing for 192 to 198, which are not written.
struct CelijaPozicije {
    QString list;
    int red = 0;          // from 1
    bool biljeska = true; // the sheet has the note column H
};
std::optional<CelijaPozicije> CelijaAop(int n);

// The general data of "RefStr" as (cell, value), in the order they are written.
std::vector<std::pair<QString, QString>> OpciPodaciZaList(const OpciPodaci& p);

// The file written for a chosen name: itself when its name holds "_ispunjeni", else the name
// with "_ispunjeni" before its extension, in the same folder.
QString RadnaKopija(const QString& izabrana);

// The cells of the statement in the workbook: the general data as texts, the notes and amounts
// as numbers (an empty amount empties its cell); the sums' amounts are not among them.
std::vector<excel::TemplateCell> CelijeGfiPod(const OpciPodaci& p, const IznosiGfiPod& iznosi);

struct IshodIzvoza {
    bool upisano = false;
    QString poruka; // for the user: where the data are, or what is wrong
    QString datoteka;
    // The workbook could not be filled: the print is abandoned rather than shown as if it were.
    bool neuspjelo = false;
};

// Fills the copy of the chosen workbook, with the messages of excel::fillTemplateCopy.
IshodIzvoza SpremiXLS(const QString& PNazivDatoteke, const OpciPodaci& p, const IznosiGfiPod& iznosi);

} // namespace ledger::gfipod
