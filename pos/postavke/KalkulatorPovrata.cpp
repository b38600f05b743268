/*
 * Keeps a bill, the amounts received and the change in step while either currency is filled in.
 * The Postavi methods store one value and go through izracunajPovrat, which puts the whole change
 * in euro; the methods for a received field being left fill in the other currency. Leaving a
 * change field only splits UkupnoPovratEUR, so that total has to be worked out first.
 */
#include "pos/postavke/KalkulatorPovrata.h"

#include "funkcije/ValutaZaDatum.h"
#include "shell/CommonSql.h"

#include <QLocale>

namespace pos::postavke {

namespace {

long double r2(long double v) {
    return shell::ZaokruziNa(2, v);
}

// An amount in its plain number form, as the sum label shows it.
QString broj(long double v) {
    return QLocale(QLocale::Croatian).toString(static_cast<double>(v), 'g', 15);
}

} // namespace

KalkulatorPovrata::KalkulatorPovrata(long double tecaj, long double iznosRacunaEUR)
    : R(tecaj), IznosRacunaEUR(iznosRacunaEUR) {
    PrimljenoHRK = iznosRacunaEUR * R;
}

void KalkulatorPovrata::izracunajPovrat() {
    // The rate is a divisor below; without one the earlier change stays as it was.
    if (!ImaTecaj())
        return;
    // At a rate of 7.5, a bill of 20 with 75 kuna and 15 euro received gives 10 + 15 - 20 = 5. A
    // negative result is what is still owed.
    UkupnoPovratEUR = r2(PrimljenoHRK / R + PrimljenoEUR - IznosRacunaEUR);
    PovratEUR = UkupnoPovratEUR;
    PovratHRK = 0;
}

void KalkulatorPovrata::PostaviIznosRacuna(long double v) {
    IznosRacunaEUR = v;
    izracunajPovrat();
}

void KalkulatorPovrata::PostaviPrimljenoHRK(long double v) {
    PrimljenoHRK = v;
    izracunajPovrat();
}

void KalkulatorPovrata::PostaviPrimljenoEUR(long double v) {
    PrimljenoEUR = v;
    izracunajPovrat();
}

void KalkulatorPovrata::NapustenIznosRacuna() {
    PostaviPrimljenoHRK(r2(IznosRacunaEUR * R));
    // The setter above writes the change into PovratEUR, so this zero has to come after it.
    PovratEUR = 0;
    Zbroj.clear();
}

void KalkulatorPovrata::NapustenoPrimljenoHRK() {
    // Only an underpayment with no euro entered is topped up: for a bill of 20 at 7.5, 75 kuna
    // received fills in 10 euro.
    if (ImaTecaj() && PrimljenoEUR == 0 && r2(PrimljenoHRK / R) < r2(IznosRacunaEUR))
        PostaviPrimljenoEUR(r2(IznosRacunaEUR - PrimljenoHRK / R));
}

void KalkulatorPovrata::NapustenoPrimljenoEUR() {
    if (PrimljenoHRK == 0 && r2(PrimljenoEUR) < r2(IznosRacunaEUR))
        PostaviPrimljenoHRK(r2((IznosRacunaEUR - PrimljenoEUR) * R));
}

void KalkulatorPovrata::NapustenPovratEUR() {
    // With 5 in total and 3 given in euro, the other 2 become 15 kuna at 7.5.
    PovratHRK = r2((UkupnoPovratEUR - PovratEUR) * R);
}

void KalkulatorPovrata::NapustenPovratHRK() {
    if (ImaTecaj())
        PovratEUR = r2(UkupnoPovratEUR - PovratHRK / R);
}

void KalkulatorPovrata::PocniDodavanje() {
    Dodavanje = true;
    DodatniIznosEUR = 0;
    if (Zbroj.isEmpty())
        Zbroj = QStringLiteral("= ") + broj(IznosRacunaEUR);
}

void KalkulatorPovrata::NapustenDodatniIznos() {
    IznosRacunaEUR += DodatniIznosEUR;
    PrimljenoHRK = r2(IznosRacunaEUR * R);
    PrimljenoEUR = 0;
    izracunajPovrat();
    PovratEUR = 0;
    PovratHRK = 0;
    Zbroj += QStringLiteral(" + ") + broj(DodatniIznosEUR);
    Dodavanje = false;
}

void KalkulatorPovrata::ZavrsiDodavanje() {
    Dodavanje = false;
}

void KalkulatorPovrata::OcistiSve() {
    IznosRacunaEUR = DodatniIznosEUR = PrimljenoHRK = PrimljenoEUR = UkupnoPovratEUR = PovratEUR = PovratHRK =
        0;
    Zbroj.clear();
}

void KalkulatorPovrata::OcistiPrimljenoHRK() {
    PostaviPrimljenoHRK(0);
    // The whole bill moves to euro only when no euro amount was entered.
    if (PrimljenoEUR == 0 && IznosRacunaEUR > 0)
        PostaviPrimljenoEUR(r2(IznosRacunaEUR));
}

void KalkulatorPovrata::OcistiPrimljenoEUR() {
    PostaviPrimljenoEUR(0);
    if (PrimljenoHRK == 0 && IznosRacunaEUR > 0)
        PostaviPrimljenoHRK(r2(IznosRacunaEUR * R));
}

void KalkulatorPovrata::OcistiPovratEUR() {
    PovratEUR = 0;
    PovratHRK = r2(UkupnoPovratEUR * R);
}

void KalkulatorPovrata::OcistiPovratHRK() {
    PovratHRK = 0;
    PovratEUR = r2(UkupnoPovratEUR);
}

long double TecajKonverzijeEura(ado::TADOConnection& conn) {
    return funkcije::TecajValuteIskaza(conn, false, QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
}

} // namespace pos::postavke
