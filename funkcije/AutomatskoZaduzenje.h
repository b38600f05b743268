#pragma once

// Automatic production charge of sold goods: goods a business sells from its own production are
// charged into the unit's stock on the unit's charge document of the day when they are sold at
// the till; when that kind is a production record, the raw materials of the bill of materials are
// issued on the record's raw-material issue note at the same time, and raw materials that are
// produced themselves are charged the same way, one level further down.
//
// One call is one transaction (the caller's when it has one): all its headers and items are in,
// or none. Items are cumulative: sales of the same goods at the same price and rate add up on one
// item; the components of a bill are issued by one statement.

#include <QDate>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// One sold item (a till receipt's item).
struct ProdanaStavka {
    QString RobaID;
    double IzlaznaKolicina = 0;
    double IzlazniIznos = 0;
    double PovratnaNaknadaIznos = 0;
    QString PorezNaDodanuVrijednostID;
    double PorezNaDodanuVrijednostPosto = 0;
    QString PorezNaPotrosnjuID;
    double PorezNaPotrosnjuPosto = 0;
};

// The items of a till receipt, as the charge reads them.
QList<ProdanaStavka> ProdaneStavkeRacuna(ado::TADOConnection& conn, const QString& POSZaglavljeID);

// True when the goods are charged automatically (either flag); a failure shows its message, false.
bool POSRobaImaDokumentAutomatskogZaduzenja(ado::TADOConnection& conn, const QString& RobaID);

// Charges the sold items on the unit's charge documents of the date. A quantity other than 0
// replaces every item's own quantity. Answers the outcome of the last item: 1 when it reached its
// charge document, 0 when it does not take part, -1 when anything failed (shown in one box; then
// nothing of the call is kept, so the receipt is charged again later).
int ZaduziNaDokumentAutomatskogZaduzenja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& PoslovnaJedinicaID,
                                         const QList<ProdanaStavka>& stavke, const QDate& datum,
                                         double kolicina);

// After a charge item: when the charge kind is a production record with a raw-material unit and
// an issue-note kind (an output, credit kind), issues the bill of materials. False when the kind
// cannot be read or its issue-note kind does not serve.
bool RazduziNaIzdatnicuTemeljemSastavnica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QString& DokumentID, const QString& ZaglavljeID,
                                          const QString& PoslovnaJedinicaID, bool skladisteRepromaterijala,
                                          double kolicina, const QString& StavkaID);

// Issues the components of the charge item's bill of materials (the unit's bill valid on the
// record's date) on the record's issue note, adding the note and its link when missing. False when
// the unit or the bill cannot be read.
bool AzurirajIzdatnicuTemeljemSastavnica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& ZaglavljeID, const QString& PoslovnaJedinicaID,
                                         const QString& StavkaID, double kolicina,
                                         bool skladisteRepromaterijala);

} // namespace funkcije
