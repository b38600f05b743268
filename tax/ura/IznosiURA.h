#pragma once

// The amounts of a received-invoice book row as the book and its ObrazacURA file take them:
// the twenty-four columns the book prints and sums, then the six that only the file reads
// (the old 22 % rate and the non-deductible input VAT of services). Exact decimals
// (rtl::Currency); the payment share of an amount is worked out in integers, never in a double.

#include "platform/rtl/Currency.h"

#include <QString>
#include <array>
#include <optional>

namespace tax::ura {

enum Stupac : int {
    UkupniIznos,
    Neoporezivo,
    Osnovica0,
    Osnovica5,
    Osnovica10,
    Osnovica13,
    Osnovica23,
    Osnovica25,
    Osnovica25_Usluge,
    Osnovica10_Usluge,
    Osnovica5_Usluge,
    Pretporez5MSO,
    Pretporez5NMSO,
    Pretporez10MSO,
    Pretporez10NMSO,
    Pretporez13MSO,
    Pretporez13NMSO,
    Pretporez23MSO,
    Pretporez23NMSO,
    Pretporez25MSO,
    Pretporez25NMSO,
    Pretporez25MSO_Usluge,
    Pretporez10MSO_Usluge,
    Pretporez5MSO_Usluge,
    // Read only by the file.
    Osnovica22,
    Pretporez22MSO,
    Pretporez22NMSO,
    Pretporez5NMSO_Usluge,
    Pretporez10NMSO_Usluge,
    Pretporez25NMSO_Usluge,
    BrojStupaca
};

// The number of columns the book prints and carries forward.
inline constexpr int kStupciKnjige = Osnovica22;

// The column's name in the book-row table.
QString NazivStupca(Stupac s);

struct IznosiURA {
    std::array<rtl::Currency, BrojStupaca> i{};

    rtl::Currency& operator[](Stupac s) { return i[s]; }
    rtl::Currency operator[](Stupac s) const { return i[s]; }
    IznosiURA& operator+=(const IznosiURA& o);
    IznosiURA& operator-=(const IznosiURA& o);
    IznosiURA operator-(const IznosiURA& o) const {
        IznosiURA r = *this;
        r -= o;
        return r;
    }
    // The book's input VAT total: its thirteen VAT columns.
    rtl::Currency UkupniPretporez() const;
};

// One open-item link's part of an invoice: the linked amount over the invoice total (none for
// a zero total). A storno's share is never negative; a payment's keeps its sign.
struct Udio {
    rtl::Currency dugovni, ukupni;
    bool nula() const { return ukupni == rtl::Currency(); }
    static Udio Veze(rtl::Currency dugovni, rtl::Currency ukupni, bool placanje);
    // amount × share, rounded to cents (halves away from zero).
    rtl::Currency Dio(rtl::Currency iznos) const;
    // Every amount of the vector × share, each rounded to cents.
    IznosiURA Dio(const IznosiURA& iznosi) const;
};

// An amount as the book prints it: two decimals after ",", "." between thousands.
QString IznosKnjige(rtl::Currency iznos);
// The same, appended to a text.
void DodajIznosKnjige(QString& u, rtl::Currency iznos);
// An amount as the e-filing file writes it: two decimals after ".", no grouping.
QString IznosXml(rtl::Currency iznos);
// An amount typed in the regional form ("." between thousands, "," before the decimals);
// none when the text is not such an amount.
std::optional<rtl::Currency> IznosIzUnosa(const QString& tekst);

} // namespace tax::ura
