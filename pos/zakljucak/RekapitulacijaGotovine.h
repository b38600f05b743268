#pragma once

// The cash and float of a till day counted in kuna and euro in the days of the changeover:
// twelve amounts, each total split into a kuna and a euro part at the fixed rate. Entering
// one part recalculates the other; the kuna found in the drawer count first as cash, at most
// up to the whole cash; the float at the end keeps the float's total.

#include <QString>

namespace pos::zakljucak {

class RekapitulacijaGotovine {
public:
    enum Kolona {
        IznosPologa,
        IznosPologaHRK,
        IznosPologaEUR,
        IznosPologaNaKraju,
        IznosPologaNaKrajuHRK,
        IznosPologaNaKrajuEUR,
        GotovinaPlusPolog,
        GotovinaPlusPologHRK,
        GotovinaPlusPologEUR,
        Gotovina,
        GotovinaHRK,
        GotovinaEUR,
        BrojKolona
    };

    // Cash of the day, float, float at the start and at the end in kuna and euro; the rate.
    RekapitulacijaGotovine(long double gotovina, long double polog, long double pologHRK,
                           long double pologEUR, long double pologNaKrajuHRK, long double pologNaKrajuEUR,
                           long double tecaj = 7.5345L);

    long double vrijednost(Kolona k) const { return v_[k]; }
    // The value written as the cashier leaves its edit: its partner follows.
    void Postavi(Kolona k, long double iznos);
    // Leaving the drawer's kuna: the kuna part of the cash, then the float at the end.
    void UnesenaKunaULadici(long double iznos);
    void IzracunajPologNaKraju();

    // The confirmation's warning, empty when none is due.
    QString Upozorenje() const;

    static bool UPrijelaznomRazdoblju(int godina, int mjesec, int dan);

private:
    void izracunaj(Kolona k);
    long double v_[BrojKolona] = {};
    long double r_;
};

} // namespace pos::zakljucak
