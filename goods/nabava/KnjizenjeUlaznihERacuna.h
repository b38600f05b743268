#pragma once

#include "framework/Odbijanje.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::nabava {

// The initial header of the receipts as typed: whether an e-invoice is left, the number, the
// date, the kind and the unit (the choice made and its code shown).
struct ZaglavljePrimkeERacuna {
    bool imaRacuna = false;
    QString broj;
    bool datumIspravan = false;
    QDate datum;
    QString dokumentID, dokumentOznaka;
    QString jedinicaID, jedinicaOznaka;
    QString radnaOrganizacijaID;
};

// What the posting of received e-invoices into receipts reads: the units, kinds and goods it
// chooses from, the marked invoices, its opening choices and the goods named in an item's edit.
class KnjizenjeUlaznihERacuna {
public:
    explicit KnjizenjeUlaznihERacuna(ado::TADOConnection& conn) : conn_(conn) {}

    // The entity's purchasing, stock and production units (parameter :ro).
    static QString SqlJedinica();
    // The kinds of the purchasing and stock classes with their price-list flag.
    static QString SqlDokumenata();
    // The goods an item may be linked to: no derived goods and no products.
    static QString SqlRobe();
    // Sets the marked e-invoices of the entity, in the order of their import, into the query.
    static void PripremiOznaceneRacune(ado::TADOQuery& q, const QStringList& ids, const QString& ro);

    // The entity's default purchasing unit and the e-invoices' default receipt kind, or empty.
    QString ZadanaJedinica(const QString& ro) const;
    QString ZadaniDokument() const;
    QString NazivRobe(const QString& robaID) const;
    // The first goods of the name, or empty.
    QString RobaPoNazivu(const QString& naziv) const;
    // Every reason the header is refused, each on a line of its own; the field is the last one
    // refused ("Broj", "Datum", "DokumentID", "PoslovnaJedinicaID"). With nothing else missing, a
    // number other than the next one of the kind, unit and date is refused.
    framework::Odbijanje ProvjeriZaglavlje(const ZaglavljePrimkeERacuna& z) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
