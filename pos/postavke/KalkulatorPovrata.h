#pragma once

// The change calculator of the euro changeover (1 to 14 January 2023): a bill in euro paid
// partly in kuna and partly in euro, the change in euro, and how much of it is given in euro
// and how much in kuna. Every result is rounded to two decimals. Nothing is stored.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::postavke {

class KalkulatorPovrata {
public:
    // R: kuna per euro; the bill the caller passes.
    explicit KalkulatorPovrata(long double tecaj, long double iznosRacunaEUR = 0);

    const long double R;
    long double IznosRacunaEUR = 0;
    long double DodatniIznosEUR = 0;
    long double PrimljenoHRK = 0;
    long double PrimljenoEUR = 0;
    long double UkupnoPovratEUR = 0;
    long double PovratEUR = 0;
    long double PovratHRK = 0;
    QString Zbroj;          // the sum label: "= 10 + 5,5"
    bool Dodavanje = false; // an amount is being added to the bill

    // Whether there is a rate to calculate with.
    bool ImaTecaj() const { return R > 0; }

    // A changed bill or amount received: the total change follows.
    void PostaviIznosRacuna(long double v);
    void PostaviPrimljenoHRK(long double v);
    void PostaviPrimljenoEUR(long double v);
    // Leaving a field.
    void NapustenIznosRacuna();
    void NapustenoPrimljenoHRK();
    void NapustenoPrimljenoEUR();
    void NapustenPovratEUR();
    void NapustenPovratHRK();
    // "+", the amount being added left, "=".
    void PocniDodavanje();
    void NapustenDodatniIznos();
    void ZavrsiDodavanje();
    // The "x" buttons.
    void OcistiSve();
    void OcistiPrimljenoHRK();
    void OcistiPrimljenoEUR();
    void OcistiPovratEUR();
    void OcistiPovratHRK();

private:
    void izracunajPovrat();
};

// The conversion rate: the display-currency rate valid on 1 January 2023 (0 without one).
long double TecajKonverzijeEura(ado::TADOConnection& conn);

} // namespace pos::postavke
