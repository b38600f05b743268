#pragma once

// The sums of a till day shared by the closing's report and the day balance of the print of
// issued receipts: the cash receipts' number range, the payments and tips, the tax per VAT
// rate (the header discounts applied, the return fee and the consumption tax apart) and the
// day's float. Each is one set-based statement over the receipt headers "z" (and their items)
// under the caller's condition, in exact decimals.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::prodaja {

// Opens the statement and hands each of its rows to `red`: the loop of every sum of a till
// day (here and in the closing's balance).
void ZaSvakiRedSalda(ado::TADOConnection& conn, const QString& sql,
                     const std::function<void(ado::TADOQuery&)>& red);
// The amount of a field of the current row; an empty one is 0.
rtl::Currency IznosSalda(ado::TADOQuery& q, const char* polje);

// Cash receipts: the document kind's class is "Gotovinski računi" (join on the headers "z").
extern const char kGotovinskiRacuniJoin[];

// The headers "z" of one till's day (entity, unit, till, date), as an SQL condition.
QString UvjetDanaBlagajne(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                          const QString& BlagajnaID, const QDate& dan);

struct PlacanjaDana {
    rtl::Currency Gotovina, Cekovi, Kartice, Kredit, Ostalo, Odgoda, NaDokument;
    rtl::Currency UkupnoPromet; // all seven, rounded to 2 decimals
    rtl::Currency NagradaGotovina, NagradaCekovi, NagradaKartice, NagradaOstalo, UkupnoNagrada;
};

struct PorezDana {
    rtl::Currency stopa, osnovica, porez; // base and tax rounded to 2 decimals
    rtl::Currency povratnaNaknada, pnpOsnovica, pnp;
};

struct PologDana {
    bool imaStatus = false; // the day's status row exists
    bool zakljucen = false;
    rtl::Currency Polog, PologHRK, PologEUR, PologNaKrajuHRK, PologNaKrajuEUR, GotovinaHRK, GotovinaEUR;
};

class SaldoDanaBlagajne {
public:
    explicit SaldoDanaBlagajne(ado::TADOConnection& conn) : conn_(conn) {}

    // "lowest - highest" number of the cash receipts under the condition; empty when none.
    QString RasponGotovinskihRacuna(const QString& uvjet) const;
    // Payments and tips of the receipts under the condition (all 0 when none).
    PlacanjaDana Placanja(const QString& uvjet) const;
    // Per VAT rate of the items, ordered by rate: base = non-taxable amount + amount for VAT /
    // (1 + rate/100), tax = amount for VAT × (1 − 1/(1 + rate/100)); with `samoGotovinski` only
    // the items of cash receipts.
    QList<PorezDana> PoreziPoStopama(const QString& uvjet, bool samoGotovinski) const;
    // The day's status row of the unit and till; without one, the till's own float on the date.
    PologDana Polog(const QString& PoslovnaJedinicaID, const QString& BlagajnaID, const QDate& dan) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace pos::prodaja
