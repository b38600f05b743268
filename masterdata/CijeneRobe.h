#pragma once

// Prices of an article in kuna and euro, with and without VAT, kept consistent while one is
// typed, and the carrying of a saved article's price into the valid sales price list of the
// entity's default sales business unit.

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TDataSet.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace masterdata {

// The four prices of an article.
struct CijeneRobe {
    double Cijena = 0, CijenaSPDV = 0, CijenaEuro = 0, CijenaSPDVEuro = 0;
};

// Conversions into the display currency at the rates of 1.1.2022 (kuna to euro) and
// 1.1.2023 (euro to kuna).
struct PretvorbeValuta {
    std::function<double(double)> C22, C23;
};
// The conversions read from the database's conversion rates.
PretvorbeValuta PretvorbeIzBaze(ado::TADOConnection& conn);

// Rewrites the other three prices after `stupac` ("Cijena", "CijenaSPDV", "CijenaEuro" or
// "CijenaSPDVEuro") was typed: prices with VAT to 2 decimals, without to 4; the deposit of
// the typed column's currency is added to every price with VAT.
CijeneRobe IzracunajCijenu(const QString& stupac, CijeneRobe c, double stopaPDV, double depozitHRK,
                           double depozitEUR, const PretvorbeValuta& p);

// The VAT rate of an output VAT valid today (0 without a VAT or a rate line).
double StopaPDVaDanas(ado::TADOConnection& conn, const QString& pdvID);

// The column a change of the article's VAT works the prices again from, as if it was typed:
// the price without VAT stays, of the euro pair when either euro price is set, else of the
// kuna pair; a pair holding only its price with VAT keeps that one. Empty when no price is set.
QString StupacNakonPromjenePDVa(const CijeneRobe& c);

// Why the prices cannot be saved beside the VAT rate (empty when they agree): the euro price
// with VAT must be the price without VAT worked at the rate, with the deposit (the euro one,
// or the kuna one converted when the prices were worked from kuna), to the cent.
QString NeuskladjeneCijene(const CijeneRobe& c, double stopaPDV, double depozitHRK, double depozitEUR,
                           const PretvorbeValuta& p);

// What the price check of a goods row reads: the euro prices, the deposits and the VAT.
struct CijeneZaPDV {
    double CijenaEuro = 0;
    double CijenaSPDVEuro = 0;
    double DepozitHRK = 0;
    double DepozitEUR = 0;
    QString PDV;
};
CijeneZaPDV CijeneZaPDVRobe(const ado::TDataSet& d);

// Whether a save of the goods row checks its prices against today's VAT rate: a new item, or an
// edit that changed what the check reads since the edit began (`prijeIzmjene`; a kuna price typed
// works the euro ones again). An item priced at a rate the law has changed since keeps its saved
// prices through other edits (a new name) until one of those is changed.
bool CijeneZaProvjeru(const ado::TDataSet& d, const std::optional<CijeneZaPDV>& prijeIzmjene);

// Rounding to n decimals as the program rounds amounts.
double R(int n, double x);

// The questions the price-list update asks; answered Yes when true.
using Pitanje = std::function<bool(const QString& tekst)>;

// After an article's save (insert or edit): when the entity has a default sales unit and the
// home price with VAT is not 0, the article's price goes into the valid list of that unit
// in today's home currency (a list is created when there is none), as a new item, when it
// differs and the user agrees; and the newest item of the other currency's valid list is
// overwritten with the other pair when it differs and the user agrees.
void AzurirajVazeciCjenik(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& robaID, const CijeneRobe& c, const QDate& danas,
                          const Pitanje& pitaj);

} // namespace masterdata
