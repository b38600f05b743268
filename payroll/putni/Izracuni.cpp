/*
 * Calculates per diems, kilometres and mileage amounts as plain functions that keep no state, so
 * they can be called in any order. Money and kilometres pass through centi and naCente, which
 * round to two decimals, and inputs are often rounded before they are multiplied, so moving a
 * rounding step can change a result by a cent.
 */
#include "payroll/putni/Izracuni.h"

#include <cmath>

namespace payroll::putni {

namespace {

rtl::Currency centi(rtl::Currency c) {
    return c.roundedTo(2);
}

double naCente(double v) {
    return rtl::Currency::fromDouble(v).roundedTo(2).toDouble();
}

} // namespace

int SatiDnevnice(const QDateTime& odlazak, const QDateTime& povratak) {
    if (!odlazak.isValid() || !povratak.isValid())
        return 0;
    // Hours of the clock, as the traveller reads them: a night of a summer-time change is not an
    // hour shorter or longer.
    auto sat = [](const QDateTime& t) { return QDateTime(t.date(), t.time(), Qt::UTC); };
    // The added millisecond completes an hour that ends just short: 08:00 to 15:59:59.999 counts
    // as 8 hours, enough for half a per diem.
    const qint64 ms = sat(odlazak).msecsTo(sat(povratak).addMSecs(1));
    return ms < 0 ? 0 : static_cast<int>(ms / (3600 * 1000));
}

double BrojDnevnicaPoSatima(int sati) {
    if (sati < 8)
        return 0;
    if (sati < 12)
        return 0.5;
    if (sati < 24)
        return 1;
    // Integer division, so 47 hours give 1 and 48 give 2.
    return static_cast<double>(sati / 24);
}

double NormaliziraniBrojDnevnica(double upisano) {
    if (upisano < 0.5)
        return 0;
    if (upisano < 1)
        return 0.5;
    return std::floor(upisano);
}

double UpisaniBrojDnevnica(QString t) {
    t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? NormaliziraniBrojDnevnica(v) : 0;
}

IznosiDnevnice IzracunIznosaDnevnice(double brojDnevnica, std::optional<rtl::Currency> iznos,
                                     bool domacaValuta, rtl::Currency tecaj) {
    IznosiDnevnice r;
    // Without an amount both results stay zero.
    if (iznos)
        r.dnevnica = domacaValuta ? centi(*iznos) : centi(*iznos * centi(tecaj));
    // Per diems are halves and whole numbers: exact in the amount's scale.
    r.ukupno = centi(r.dnevnica * rtl::Currency::fromDouble(brojDnevnica));
    return r;
}

double KmRelacije(std::optional<double> kmRegistra, bool povratak) {
    if (!kmRegistra)
        return 0;
    return naCente(povratak ? *kmRegistra * 2 : *kmRegistra);
}

int ZavrsnoStanjeBrojila(int pocetno, double km) {
    // Rounds twice, first to two decimals and then to the whole kilometre: 85.496 becomes 85.50
    // and then 86, not 85.
    return pocetno + static_cast<int>(std::nearbyint(naCente(km)));
}

double KmIzBrojila(int pocetno, int zavrsno) {
    return naCente(static_cast<double>(zavrsno) - pocetno);
}

rtl::Currency IznosRelacije(bool osobnoVozilo, std::optional<double> km,
                            std::optional<rtl::Currency> cijena) {
    if (!osobnoVozilo || !km || !cijena)
        return {};
    return centi(rtl::Currency::fromDouble(naCente(*km)) * centi(*cijena));
}

} // namespace payroll::putni
