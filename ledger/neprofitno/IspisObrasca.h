#pragma once

// The print of a statement of non-profit bodies (HTML through the report writer): the title
// table, the entity's header data, the positions with their section rows under a heading that
// repeats on every page (S-PR-RAS-NPF: its summary lines, then its additional data), the
// contacts; and the spreadsheet of the statement: the header cells and the positions' cells of
// the official workbook the user chose, filled in its copy beside it (excel::fillTemplateCopy).

#include "ledger/neprofitno/Obrasci.h"

#include <QHash>

namespace ledger::neprofitno {

void UpisiHtmlObrasca(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& iznosi);
// The own prints of GFI-POD and TSI-POD (the layouts of their official paper forms).
void UpisiHtmlGFIPOD(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& iznosi);
void UpisiHtmlTSIPOD(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& iznosi);
// The head of every print (type declaration, style sheet, the title, the cell rule) and its end.
void UpisiPocetakIspisa(const QString& naslov, const QString& stilCelija);
void UpisiKrajIspisa();

// The cells the spreadsheet receives: (sheet, address, text), in the order written; the
// positions' amounts as numbers, the header data as texts.
struct CelijaIzvoza {
    QString list, celija, tekst;
    bool broj = false;
};
std::vector<CelijaIzvoza> CelijeObrasca(const OpisObrasca& o, const ZaglavljeObrasca& z,
                                        const IznosiObrasca& iznosi);

// Fills the copy of the chosen workbook with the cells; the message for the user (that of
// excel::fillTemplateCopy: where the data are, or why nothing was written) and whether the
// workbook could not be filled (then nothing was written and the print is abandoned).
struct IshodUpisa {
    QString poruka;
    bool neuspjelo = false;
};
IshodUpisa SpremiXLSObrasca(const QString& datoteka, const std::vector<CelijaIzvoza>& celije);

} // namespace ledger::neprofitno
