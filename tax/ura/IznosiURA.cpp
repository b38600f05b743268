/*
 * Does the cent arithmetic of the VAT book and turns its amounts into text and back. Quotients go
 * through one integer division that rounds halves away from zero, so the book, the file and the
 * payment shares round alike. A share is built by Udio::Veze, which settles its sign, and then
 * applied by Udio::Dio to one amount or to the whole vector. The vector operations walk the
 * columns in the order of Stupac, which the name table has to follow.
 */
#include "tax/ura/IznosiURA.h"

#include <cstdint>

namespace tax::ura {

namespace {

// The product of two 64-bit raw amounts can exceed 64 bits, so the division works in 128.
__extension__ typedef __int128 Siroki;

// Indexed by Stupac: an entry added, dropped or moved in the enum needs the same change here, or
// names shift to the wrong columns.
const char* const kNazivi[BrojStupaca] = {"UkupniIznos",
                                          "Neoporezivo",
                                          "Osnovica0",
                                          "Osnovica5",
                                          "Osnovica10",
                                          "Osnovica13",
                                          "Osnovica23",
                                          "Osnovica25",
                                          "Osnovica25_Usluge",
                                          "Osnovica10_Usluge",
                                          "Osnovica5_Usluge",
                                          "Pretporez5MSO",
                                          "Pretporez5NMSO",
                                          "Pretporez10MSO",
                                          "Pretporez10NMSO",
                                          "Pretporez13MSO",
                                          "Pretporez13NMSO",
                                          "Pretporez23MSO",
                                          "Pretporez23NMSO",
                                          "Pretporez25MSO",
                                          "Pretporez25NMSO",
                                          "Pretporez25MSO_Usluge",
                                          "Pretporez10MSO_Usluge",
                                          "Pretporez5MSO_Usluge",
                                          "Osnovica22",
                                          "Pretporez22MSO",
                                          "Pretporez22NMSO",
                                          "Pretporez5NMSO_Usluge",
                                          "Pretporez10NMSO_Usluge",
                                          "Pretporez25NMSO_Usluge"};

// a / b rounded to the nearest integer, halves away from zero.
int64_t podijeli(Siroki a, Siroki b) {
    // With the divisor made positive, the sign of the result is the sign of a. The divisor must
    // not be zero.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    // C++ division truncates toward zero and the remainder takes the sign of a. For -250 / 100, q
    // is -2 and r is -50; twice 50 reaches 100, so the result is -3.
    const Siroki q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= b)
        return static_cast<int64_t>(a < 0 ? q - 1 : q + 1);
    return static_cast<int64_t>(q);
}

} // namespace

QString NazivStupca(Stupac s) {
    return QString::fromLatin1(kNazivi[s]);
}

IznosiURA& IznosiURA::operator+=(const IznosiURA& o) {
    for (int k = 0; k < BrojStupaca; ++k)
        i[k] += o.i[k];
    return *this;
}

IznosiURA& IznosiURA::operator-=(const IznosiURA& o) {
    for (int k = 0; k < BrojStupaca; ++k)
        i[k] -= o.i[k];
    return *this;
}

rtl::Currency IznosiURA::UkupniPretporez() const {
    rtl::Currency z;
    // Relies on the thirteen VAT columns standing together in the enum, deductible and
    // non-deductible alike; the VAT columns after Osnovica22 stay out of the sum.
    for (int k = Pretporez5MSO; k <= Pretporez5MSO_Usluge; ++k)
        z += i[k];
    return z;
}

Udio Udio::Veze(rtl::Currency dugovni, rtl::Currency ukupni, bool placanje) {
    // A storno of -100 on an invoice of 100 becomes 100/100, while a payment of -100 keeps its
    // minus. Zero has no sign to compare, so it is left alone.
    const bool suprotni = (dugovni < rtl::Currency()) != (ukupni < rtl::Currency()) &&
                          dugovni != rtl::Currency() && ukupni != rtl::Currency();
    return Udio{!placanje && suprotni ? -dugovni : dugovni, ukupni};
}

rtl::Currency Udio::Dio(rtl::Currency iznos) const {
    if (nula())
        return {};
    // raw × raw / raw gives ten-thousandths; one hundred of them are a cent.
    const Siroki brojnik = static_cast<Siroki>(iznos.raw()) * dugovni.raw();
    // One division gives cents directly, so nothing is rounded twice. 80.00 at a share of 50/100
    // is 800000 × 500000 / (1000000 × 100) = 4000 cents.
    const int64_t centi = podijeli(brojnik, static_cast<Siroki>(ukupni.raw()) * 100);
    return rtl::Currency::fromRaw(centi * 100);
}

IznosiURA Udio::Dio(const IznosiURA& iznosi) const {
    IznosiURA r;
    for (int k = 0; k < BrojStupaca; ++k)
        r.i[k] = Dio(iznosi.i[k]);
    return r;
}

void DodajIznosKnjige(QString& u, rtl::Currency iznos) {
    const int64_t centi = podijeli(iznos.raw(), 100);
    // The sign is taken after rounding, so -0.004 prints as 0,00 without a minus.
    const bool minus = centi < 0;
    uint64_t a = minus ? static_cast<uint64_t>(-centi) : static_cast<uint64_t>(centi);
    // Written backwards into a small buffer: cents, ",", digits with "." between thousands.
    char16_t b[40];
    int n = 0;
    b[n++] = char16_t(u'0' + a % 10);
    a /= 10;
    b[n++] = char16_t(u'0' + a % 10);
    a /= 10;
    b[n++] = u',';
    int znamenki = 0;
    // Runs at least once, so amounts below one still get their leading 0.
    do {
        if (znamenki && znamenki % 3 == 0)
            b[n++] = u'.';
        b[n++] = char16_t(u'0' + a % 10);
        a /= 10;
        ++znamenki;
    } while (a);
    if (minus)
        b[n++] = u'-';
    const qsizetype pocetak = u.size();
    u.resize(pocetak + n);
    QChar* d = u.data() + pocetak;
    for (int k = 0; k < n; ++k)
        d[k] = QChar(b[n - 1 - k]);
}

QString IznosKnjige(rtl::Currency iznos) {
    QString u;
    DodajIznosKnjige(u, iznos);
    return u;
}

QString IznosXml(rtl::Currency iznos) {
    const int64_t centi = podijeli(iznos.raw(), 100);
    const bool minus = centi < 0;
    uint64_t a = minus ? static_cast<uint64_t>(-centi) : static_cast<uint64_t>(centi);
    // Written from the right into one buffer: the file has a dozen of these per invoice.
    char b[32];
    char* p = b + sizeof b;
    *--p = char('0' + a % 10);
    *--p = char('0' + a / 10 % 10);
    *--p = '.';
    a /= 100;
    do {
        *--p = char('0' + a % 10);
        a /= 10;
    } while (a != 0);
    if (minus)
        *--p = '-';
    return QString::fromLatin1(p, b + sizeof b - p);
}

std::optional<rtl::Currency> IznosIzUnosa(const QString& tekst) {
    QString s = tekst.trimmed();
    // Grouping dots must go before the comma becomes a dot, or the decimal point would be removed
    // too: "1.234,50" becomes "1234.50".
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return rtl::Currency::parse(s);
}

} // namespace tax::ura
