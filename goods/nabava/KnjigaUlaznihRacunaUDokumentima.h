#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>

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

// The readings of the book's screen: its parameter row (every column null) and its lookups (the
// kinds by name, the entity's units (:ro) by name, the partners by name), the period of the
// user's stock settings (this year where none is set) and the entity's default purchasing unit.
class UpitiKnjigeUlaznihRacuna {
public:
    static QString SqlParametara();
    static QString SqlDokumenata();
    static QString SqlJedinica();
    static QString SqlPartnera();
    static std::pair<QDate, QDate> Razdoblje(ado::TADOConnection& conn,
                                             const QDate& danas = QDate::currentDate());
    static QVariant ZadanaJedinica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);
};

} // namespace goods::nabava
