#pragma once

// The ledger item a VAT-book row belongs to, with what the opening of the entry dialogs reads
// around it: its voucher (number, date, kind and the kind's description), its account (book
// and description), and the user's default books.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::pdv {

struct StavkaKnjige {
    QString ID, ZaglavljeID, KontoID, Opis, PoslovniPartnerID, MjestoTroskaID;
    int RedniBroj = 0;
    int Broj = 0; // the voucher's number
    QDate Datum;  // the voucher's date
    rtl::Currency Dugovni, Potrazni;
    QString RadnaOrganizacijaID;
    QString KnjigaKontaID; // KontniPlan.KnjigaID
    QString OpisKonta;     // "URA", "IRA", "BLA" ...
    QString OpisDokumenta; // "URA", "IRA", "BLA", "PST" ...

    // The item of a ledger ("Financijsko", "Neprofitno": its tables' prefix); nothing when there
    // is none of that key.
    static std::optional<StavkaKnjige> Ucitaj(ado::TADOConnection& conn, const QString& stavkaID,
                                              const QString& prefiks = QStringLiteral("Financijsko"));
};

// A column of the user's ledger settings (FinancijskoPostavke, NeprofitnoPostavke ... of the
// UserID), null when the user has no row or the column is empty.
QVariant PostavkaKnjizenja(ado::TADOConnection& conn, int korisnikID, const QString& stupac,
                           const QString& prefiks = QStringLiteral("Financijsko"));

// The module a ledger's screens carry: "Financijsko knjigovodstvo", "Neprofitno knjigovodstvo".
QString ModulKnjige(const QString& prefiks);

} // namespace ledger::pdv
