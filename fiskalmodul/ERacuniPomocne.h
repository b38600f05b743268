#pragma once

// The upload of e-invoice payments and small routines of the e-invoice screens.

#include "platform/rtl/Hook.h"

#include <QString>
#include <QVector>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

// One registered e-invoice whose ledger item changed: what the e-invoice service is told.
struct PlaceniERacun {
    QString eRacunDravikElectronicId, BrojRacuna;
    double Otvoren = 0; // the item's open amount
    bool Knjizen = false;
};

// What the upload needs of the e-invoice exchange; the e-invoice module sets it.
struct ERacunUsluge {
    // Reports the rows of the book ("URA" or "IRA") to the product's own e-invoice service;
    // the log text, holding "[Dravik_api]" when the call failed.
    rtl::Hook<QString(const QVector<PlaceniERacun>& racuni, const QString& knjiga)>
        OznaciPlaceneERacuneKodPosrednika{"ERacunUsluge::OznaciPlaceneERacuneKodPosrednika"};
};
ERacunUsluge& eRacunUsluge();

// Reports the registered e-invoices of the entity whose ledger item changed since their last
// upload (book "URA", "IRA" or "SVE": received, then issued) and stamps the register rows the
// service took with the item, its voucher and the time; the collected log, trimmed. The ledger
// word is "Financijsko", "Neprofitno" or "Obrtnici".
QString OsvjeziPlacanjaERacuna(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                               const QString& knjiga, const QString& vrstaKnjige, bool prikaziNapredak);

// The advance invoices' totals of the entity and partner dated after 1 January 2026; 0 for no partner.
double DohvatiUkupniPredujam(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                             const QString& poslovniPartnerID);
// The table has the column (an empty column: the table exists).
bool PostojiStupac(ado::TADOConnection& veza, const QString& tablica, const QString& stupac);
// Removes the bold and underline control words of RTF text whose backslashes are escaped
// (as in JSON text), and unescapes an escaped quote.
QString OcistiRTFOznake(const QString& tekst);

} // namespace fiskalmodul
