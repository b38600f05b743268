#pragma once

// The craftsman's book of receipts and expenses (KPI) and his auxiliary records: one row of
// ObrtniciKPI per voucher item. The row a posting item proposes (its amount in the column its
// account's KPI description names, the VAT it contains from the linked invoices' VAT, the VAT
// carried from a closing, or the craftsman's rate), the totals and VAT parts the entry keeps while
// amounts are typed, and the saving and deleting of a row. An item has one row at most: saving
// it again changes that row. The rate of an entry without an invoice is the craftsman's, one for
// all his bookkeepers (the craftsmen's settings, "Stopa PDV-a (%):"); an entity outside the VAT system takes
// no VAT, and one in it without a rate set is refused with a message naming where to set it.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace crafts {

struct RedKPI {
    QString ID; // empty: not saved yet
    QString KnjigaID, StavkaID;
    rtl::Currency PrimitakGotovina, PrimitakZiro, PrimitakNarav, PrimitakPDV;
    rtl::Currency IzdatakGotovina, IzdatakZiro, IzdatakNarav, IzdatakPDV, IzdatakClanak;

    // The receipts less their VAT; the expenses less their VAT, with the deductions ("Odbici").
    rtl::Currency UkupnoPrimitak() const {
        return PrimitakGotovina + PrimitakZiro + PrimitakNarav - PrimitakPDV;
    }
    rtl::Currency UkupnoIzdatak() const {
        return IzdatakGotovina + IzdatakZiro + IzdatakNarav - IzdatakPDV + IzdatakClanak;
    }
};

// The VAT contained in an amount at a rate in percent: S × rate / (rate + 100), to the cent
// (halves away from zero); 0 without a rate.
rtl::Currency PDVUIznosu(rtl::Currency iznos, rtl::Currency stopa);

// The general VAT rate of a day in percent: 22 until 31 July 2009, 23 from 1 August 2009, 25 from
// 1 March 2012; today's for a day not given.
rtl::Currency OpcaStopaNaDan(const QDate& datum);

// The refusal of an entry without an invoice, in the VAT system, while no rate is set for the craftsman.
QString PorukaBezStopePDVa();
// That refusal when a receipt (or an expense) amount carries no VAT that the missing rate should
// have given it; empty when the row needs no rate or has one.
QString ProvjeriStopuPDVa(const RedKPI& r, const std::optional<rtl::Currency>& stopa);

// Typed receipt amounts give their VAT by the rate; a typed receipt VAT stays.
void PrimitakPromijenjen(RedKPI& r, rtl::Currency stopa);
// Typed expense amounts (with the deductions) give their VAT by the rate.
void IzdatakPromijenjen(RedKPI& r, rtl::Currency stopa);

// The question asked before a VAT book's entry ("URA", "IRA" or "BLA") of an item whose document
// or account is not described as that book: the parts that apply and the closing question on one
// line; empty when both are.
QString PitanjeKnjigeObrtnika(const QString& knjiga, const QString& opisDokumenta, const QString& opisKonta);

class KnjigaPrimitaka {
public:
    explicit KnjigaPrimitaka(ado::TADOConnection& conn) : conn_(conn) {}

    // The craftsman's VAT rate (ObrtniciPostavkeSubjekta.PoreznaStopa of the entity, typed in the
    // craftsmen's settings by any of his bookkeepers); none when none is set for the entity.
    std::optional<rtl::Currency> Stopa(const QString& radnaOrganizacijaID) const;
    // The rate of a receipt or an expense of the entity on the day entered without an invoice: 0
    // outside the VAT system, the craftsman's rate in it, none when none is set for him.
    std::optional<rtl::Currency> StopaNaDan(const QString& radnaOrganizacijaID, const QDate& datum) const;
    // The rate at which a row typed without an invoice into the book of receipts and expenses itself
    // (TfrmObrtniciKnjiga) takes the VAT of its receipt or, with izdatak, of its expense: none on an
    // account marked to carry no VAT into this book ("Ne inicijaliziraj PDV:"), none for an expense
    // without a partner (no supplier's invoice, no input VAT to deduct), none outside the VAT system
    // on the day; else the general rate of the day (OpcaStopaNaDan), whatever the craftsman's own.
    rtl::Currency StopaRetkaKnjige(const QString& radnaOrganizacijaID, const QDate& datum,
                                   const QString& kontoID, const QString& poslovniPartnerID,
                                   bool izdatak) const;
    // That of a posting item, by its voucher's entity and date; none for an unknown item.
    std::optional<rtl::Currency> StopaStavke(const QString& stavkaID) const;
    // Whether posting the item opens its entry by itself: its account has a KPI description and
    // a KPI type other than "Dugovni i potražni", and its voucher's document is of type
    // "Potražni".
    bool OtvaraSe(const QString& stavkaID) const;
    // The item's saved row, if it has one.
    std::optional<RedKPI> Postojeci(const QString& stavkaID) const;
    // The row a new entry of the item starts with: the item's amount (its debit for an expense
    // account, its credit for a receipt account, else both) in the column of the account's KPI
    // description, the book "Knjiga primitaka i izdataka", and the VAT of a receipt or an expense:
    // the VAT carried from a closing when there is one (the output VAT's share for a receipt, the
    // input VAT's for an expense), else the VAT of the book rows of the items matched with this
    // one, else the amount's VAT at the rate of the item's entity and day (StopaStavke); an entry
    // that needs the rate while none is set for the craftsman raises PorukaBezStopePDVa.
    RedKPI Predlozi(const QString& stavkaID, std::optional<rtl::Currency> prenesenPorez = std::nullopt,
                    std::optional<rtl::Currency> prenesenPretporez = std::nullopt) const;
    // The item's row saved; its key.
    QString Spremi(const RedKPI& r) const;
    void Obrisi(const QString& id) const;
    // The book's kind ("KPI" or "TEM").
    QString VrstaKnjige(const QString& knjigaID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace crafts
