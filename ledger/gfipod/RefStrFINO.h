#pragma once

// The reference page of the financial statements of a non-profit organisation: a few figures of
// its statements computed straight from the non-profit ledger through the chart's mappings of
// BIL-NPF, PR-RAS-NPF (also for S-PR-RAS-NPF) and G-PR-IZ-NPF, each with its own method flags;
// the balance sheet's left column from the vouchers of 1 January of the year, the other
// statements' from the year before.

#include "ledger/gfipod/Kontrole.h"

#include <QHash>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod::fino {

const QString kVerzijaFINO = QStringLiteral("(v.3.0.0 od 08.04.2015.)");

// The positions of each statement that the ledger fills (the others are its sums).
bool BilIzKnjiga(int n);
bool PrRasIzKnjiga(int n);
// The value-adjustment positions of BIL-NPF, subtracted from the assets.
bool BilIspravak(int n);

// The amounts of one column by statement and position.
struct IznosiStupca {
    QHash<int, double> bil, prRas, gPrIz;
};

// The figures of one column.
struct Pokazatelji {
    double imovina = 0, obveze = 0;                         // BIL-NPF 001, 145
    double prihodi = 0, rashodi = 0, visak = 0, manjak = 0; // PR-RAS-NPF 001, 133, 139, 140
    double sPrihodi = 0, sRashodi = 0;                      // S-PR-RAS-NPF 001, 009
    double primici = 0, izdaci = 0, razlika = 0;            // G-PR-IZ-NPF 015, 028, 029
};
// The three passes over the positions in ascending order.
Pokazatelji Izracunaj(const IznosiStupca& iznosi);

// The two columns of the year from the ledger: left (BIL-NPF on 1 January, the others the year
// before) and right.
std::pair<Pokazatelji, Pokazatelji> IzKnjiga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                             int godina);

// One figure of the page: its statement's name in the edits ("BILNPF"), its position, caption.
struct Redak {
    const char* obrazac;
    const char* kljuc;
    int aop;
    const char* opis;
    double Pokazatelji::*vrijednost;
};
const std::vector<Redak>& Retci();
// A figure as the page shows it: the whole number, empty for zero.
QString Prikaz(double v);

// The print (RepBegin and RepEnd are the caller's).
void UpisiHtml(const OpciPodaci& podaci, const Pokazatelji& lijevo, const Pokazatelji& desno);

} // namespace ledger::gfipod::fino
