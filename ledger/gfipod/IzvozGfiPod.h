#pragma once

// The spreadsheet of GFI-POD 2017: the general data on the sheet "RefStr" and the positions on
// "Bilanca", "RDG" and "Dodatni" at the cells of the official workbook (note number in column
// H, previous year in I, current year in J), "Naslovna" selected. The official template is not
// at hand, so a new workbook with those sheets and cells is written (Office Open XML, through
// libxlsxwriter); the sum rows are left to the workbook and not written.

#include "ledger/gfipod/Kontrole.h"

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
// with "_ispunjeni" before the extension ".xlsx", in the same folder.
QString RadnaKopija(const QString& izabrana);

struct IshodIzvoza {
    bool upisano = false;
    QString poruka; // for the user: where the data are, or what is wrong
    QString datoteka;
};

// Writes the workbook for the chosen name (the folder must exist).
IshodIzvoza SpremiXLS(const QString& PNazivDatoteke, const OpciPodaci& p, const IznosiGfiPod& iznosi);

} // namespace ledger::gfipod
