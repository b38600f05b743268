/*
 * Keeps the euro and kuna parts of a float in step with its total. Setting one part derives the
 * other, while PostaviPolog changes the total alone and leaves both parts as they were.
 * UpozorenjePodjele is therefore what notices a split that no longer adds up.
 */
#include "pos/nakon/PologDodatno.h"

#include "shell/CommonSql.h"

namespace pos::nakon {

namespace {

double naCente(long double v) {
    return double(shell::ZaokruziNa(2, v));
}

} // namespace

PologDodatno::PologDodatno(double polog, const QDate& datum, double tecaj)
    : polog_(polog), eur_(datum < kKrajDvojnogOptjecaja ? polog : 0), datum_(datum), tecaj_(tecaj) {}

bool PologDodatno::PrikaziPodjelu() const {
    return datum_ < kPrviDanEura;
}

bool PologDodatno::RacunaPodjelu() const {
    return datum_ < kKrajDvojnogOptjecaja;
}

void PologDodatno::PostaviPolog(double v) {
    polog_ = v;
}

void PologDodatno::PostaviEUR(double v) {
    eur_ = v;
    // With a total of 100, 40 in euro and a rate of 7.5, hrk_ becomes (100 - 40) * 7.5 = 450;
    // PostaviHRK(450) leads back to 100 - 450 / 7.5 = 40.
    if (RacunaPodjelu() && tecaj_ > 0)
        hrk_ = naCente((static_cast<long double>(polog_) - eur_) * tecaj_);
}

void PologDodatno::PostaviHRK(double v) {
    hrk_ = v;
    if (RacunaPodjelu() && tecaj_ > 0)
        eur_ = naCente(static_cast<long double>(polog_) - hrk_ / static_cast<long double>(tecaj_));
}

QString PologDodatno::UpozorenjePodjele() const {
    if (!RacunaPodjelu())
        return {};
    const long double kune = tecaj_ > 0 ? naCente(hrk_ / static_cast<long double>(tecaj_)) : 0;
    if (naCente(kune + eur_) == naCente(polog_))
        return {};
    return "POZOR!\r\nProvjerite upisani iznos pologa u eurima!\r\n\r\nUkupan polog: " +
           shell::FormatirajIznos(static_cast<long double>(polog_), 2) +
           "\r\n\r\nŽelite nastaviti s takvim iznosima?";
}

QString PologDodatno::UpozorenjeMinusa() const {
    if (polog_ >= 0)
        return {};
    return QStringLiteral(
        "POZOR!\r\nNeki iznosi su u minusu!\r\n\r\nŽelite nastaviti s takvim iznosom pologa u minusu?");
}

} // namespace pos::nakon
