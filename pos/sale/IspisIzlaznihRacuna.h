#pragma once

// The print of issued till receipts from the main window: one receipt by its number, a range
// of numbers (in the year of the end date) or every receipt of a date range, of one unit, till
// and document kind, as receipt text or HTML pages into one report. Receipts that never got a
// protective code ("NEDODIJELJEN") are never printed here.

#include <QDate>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos {

struct UvjetiIspisaIzlaznih {
    QString radnaOrganizacijaID, poslovnaJedinicaID, blagajnaID, dokumentID;
    bool zaBroj = true;
    int odBroja = 0, doBroja = 0;
    QDate odDatuma, doDatuma; // the year of doDatuma also bounds a number range
};

struct RacunZaIspis {
    QString id;
    QDate datum;
    int broj = 0;
    bool zastitniKod = false, prateciDokument = false;
};

// The highest receipt number of the unit, till and kind in the year (0 when none).
int ZadnjiBrojRacuna(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, int godina);

// The receipts chosen, by date and number.
std::vector<RacunZaIspis> OdaberiRacuneZaIspis(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u);

// Writes the receipts into the open report: as text, two blank lines before each, pictures
// only when chosen by number and the paper cut only for one single number; as HTML, each on
// the receipt printer's page with a page break between. Quantities only where the kind says
// so, except for a receipt with a protective code (in text: without accompanying document).
void IspisiOdabraneRacune(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u,
                          const std::vector<RacunZaIspis>& racuni, bool kaoHTML,
                          const QString& nazivDokumenta, bool kolicinaBezIznosa);

} // namespace pos
