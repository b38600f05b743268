#pragma once

// The search for the general-ledger items of one business partner ("Uvid"): by document kind,
// period, cost centre, account, description text and exact debit or credit amount. The
// criteria are checked in the order the screen shows them; the search reads only.

#include "framework/Odbijanje.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger {

struct KriterijUvida {
    QString RadnaOrganizacijaID;
    QString PoslovniPartnerID;
    bool SviDokumenti = true;
    QString DokumentKnjizenjaID;
    bool SviDatumi = false;
    QString OdDatuma, DoDatuma; // as typed (dd.mm.yyyy)
    bool SvaMjestaTroska = true;
    QString MjestoTroskaID;
    bool SvaKonta = true;
    QString KontoID;
    QString Opis;
    QString Duguje, Potrazuje; // amounts as typed (decimal comma, no thousands separators)
};

// A criterion that stops the search: the message, and the name of the control to focus.
using OdbijanjeUvida = framework::Odbijanje;

// The first criterion that stops the search, or an empty refusal.
OdbijanjeUvida ProvjeriUvid(ado::TADOConnection& conn, const KriterijUvida& k);

// Sets the query's text and parameters for the checked criteria (the columns of the result:
// ID, DokumentKnjizenjaID, Dokument, Datum, Broj, Konto, NazivKonta, PoslovniPartner,
// MjestoTroska, VeznaOznaka, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren).
void PripremiUvid(ado::TADOQuery& q, const KriterijUvida& k);

// A date as typed (d.m.yyyy); invalid when it is not one.
QDate DatumUvida(const QString& tekst);

} // namespace ledger
