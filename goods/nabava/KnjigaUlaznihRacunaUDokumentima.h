#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

struct UvjetiKnjigeUlaznihRacuna {
    QString RadnaOrganizacijaID;
    QDate OdDatuma, DoDatuma;
    QString PoslovnaJedinicaID, DokumentID, PoslovniPartnerID; // empty: all
};

// The received-invoice book kept in the purchase documents: one row per document of the range
// that carries any incoming-invoice amount, with the invoice's number, dates, total, untaxed part,
// zero-rate base and the base and deductible / non-deductible input VAT of each rate, and a
// totals row summed over the unformatted values. Writes the table into the open report; the
// number of rows it wrote.
int IspisiKnjiguUlaznihRacuna(ado::TADOConnection& conn, const UvjetiKnjigeUlaznihRacuna& u);

} // namespace goods::nabava
