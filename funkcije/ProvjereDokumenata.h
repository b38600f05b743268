#pragma once

// Existence checks that guard document operations: turnover of a till in a year, the
// opening-balance document of a unit, vouchers of the same VAT-book class with the same line
// description (a likely duplicate invoice), and vouchers or lines already numbered in the
// received- or issued-invoice book. The ledger prefix is "Financijsko", "Neprofitno" or
// "Obrtnici"; any other prefix finds nothing.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// Receipts of the entity dated in the year, in the unit and till when given.
bool PostojiPrometBlagajneUGodini(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                  const QString& PoslovnaJedinicaID, const QString& POSBlagajnaID,
                                  int godina);
// A sales-module document of the kind "Temeljnica početnog stanja" in the unit and year.
bool PostojiTemeljnicaPocetnogStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, int godina);
// Other vouchers of the year whose kind is of the same class ("URA", "IRA" or "BLA") as the
// given kind and which have a line with this description and partner (none given: no
// partner): one line each, "<kind> br. <number> od dd.mm.yyyy" CR LF.
QString DohvatiDokumenteSIstimOpisom(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& prefiks, const QString& DokumentKnjizenjaID,
                                     const QString& PoslovniPartnerID, const QString& opis,
                                     const QString& ZaglavljeID, int godina);
// A book number in the received (URA) or issued (IRA) invoice book for a line of the voucher
// (when a voucher is given), else for the line; with neither, for any line.
bool ImaRbrKnjigeURA(ado::TADOConnection& conn, const QString& prefiks, const QString& ZaglavljeID,
                     const QString& StavkaID);
bool ImaRbrKnjigeIRA(ado::TADOConnection& conn, const QString& prefiks, const QString& ZaglavljeID,
                     const QString& StavkaID);

} // namespace funkcije
