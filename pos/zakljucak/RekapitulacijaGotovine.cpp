/*
 * Keeps the amounts in one array and derives the partner amount after each entry. Postavi stores a
 * value and lets izracunaj adjust its group of three; the drawer entry chains several such calls
 * and ends with the closing float. Upozorenje only reads the result.
 */
#include "pos/zakljucak/RekapitulacijaGotovine.h"

#include "shell/CommonSql.h"

#include <QDate>

namespace pos::zakljucak {

namespace {
long double r2Rekap(long double x) {
    return shell::ZaokruziNa(2, x);
}
} // namespace

// Values are written directly, not through Postavi, so the given kuna and euro parts stand
// unadjusted and the cash starts wholly in euro. The rate is used as a divisor later and must not
// be 0.
RekapitulacijaGotovine::RekapitulacijaGotovine(long double gotovina, long double polog, long double pologHRK,
                                               long double pologEUR, long double pologNaKrajuHRK,
                                               long double pologNaKrajuEUR, long double tecaj)
    : r_(tecaj) {
    v_[IznosPologa] = polog;
    v_[IznosPologaHRK] = pologHRK;
    v_[IznosPologaEUR] = pologEUR;
    v_[IznosPologaNaKraju] = polog;
    v_[IznosPologaNaKrajuHRK] = pologNaKrajuHRK;
    v_[IznosPologaNaKrajuEUR] = pologNaKrajuEUR;
    v_[GotovinaPlusPolog] = polog + gotovina;
    v_[GotovinaPlusPologHRK] = 0;
    v_[GotovinaPlusPologEUR] = polog + gotovina;
    v_[Gotovina] = gotovina;
    v_[GotovinaHRK] = 0;
    v_[GotovinaEUR] = gotovina;
}

void RekapitulacijaGotovine::Postavi(Kolona k, long double iznos) {
    v_[k] = iznos;
    izracunaj(k);
}

// Each total with its kuna and euro parts: columns t, t+1 (kuna), t+2 (euro).
void RekapitulacijaGotovine::izracunaj(Kolona k) {
    // Relies on the enum's groups of three, each starting with its total: GotovinaHRK is 10, so
    // the total is 9 and the euro part 11. With cash 100 and 200 kuna entered, the euro part
    // becomes 100 - 200 / 7.5345 = 73.46.
    const int ukupno = k - k % 3;
    const int hrk = ukupno + 1, eur = ukupno + 2;
    if (k == ukupno) {
        v_[hrk] = 0;
        v_[eur] = v_[ukupno];
    } else if (k == eur) {
        v_[hrk] = r2Rekap((v_[ukupno] - v_[eur]) * r_);
    } else {
        v_[eur] = r2Rekap(v_[ukupno] - v_[hrk] / r_);
    }
}

void RekapitulacijaGotovine::UnesenaKunaULadici(long double iznos) {
    Postavi(GotovinaPlusPologHRK, iznos);
    // With cash 100 and 1000 kuna in the drawer, 1000 / 7.5345 = 132.72 exceeds the cash, so the
    // cash takes 753.45 kuna and the rest is left to the float.
    if (v_[GotovinaPlusPologHRK] / r_ > v_[Gotovina])
        Postavi(GotovinaHRK, r2Rekap(v_[Gotovina] * r_));
    else
        Postavi(GotovinaHRK, v_[GotovinaPlusPologHRK]);
    IzracunajPologNaKraju();
}

void RekapitulacijaGotovine::IzracunajPologNaKraju() {
    // The order counts: setting the total puts it all in euro, and the euro part, set last, has
    // the kuna part recomputed from it.
    Postavi(IznosPologaNaKraju, v_[IznosPologa]);
    Postavi(IznosPologaNaKrajuHRK, v_[GotovinaPlusPologHRK] - v_[GotovinaHRK]);
    Postavi(IznosPologaNaKrajuEUR, v_[GotovinaPlusPologEUR] - v_[GotovinaEUR]);
}

QString RekapitulacijaGotovine::Upozorenje() const {
    if (v_[Gotovina] < 0 || v_[GotovinaHRK] < 0 || v_[GotovinaEUR] < 0)
        return QStringLiteral(
            "POZOR!\r\nNeki iznosi su u minusu!\r\n\r\nŽelite nastaviti s takvim iznosima?");
    // Both sides are compared at cents, so rounding in the conversion raises no warning: 200 kuna
    // are 26.54, and with 73.46 they make 100.00.
    const long double hrkUEur = r2Rekap(v_[GotovinaHRK] / r_);
    if (r2Rekap(hrkUEur + v_[GotovinaEUR]) != r2Rekap(v_[Gotovina]))
        return "POZOR!\r\nProvjerite unesene iznose gotovine u kunama i eurima!\r\nUkupan iznos računa: " +
               shell::FormatirajIznos(v_[Gotovina], 2) +
               "\r\nIznos gotovine HRK: " + shell::FormatirajIznos(v_[GotovinaHRK], 2) +
               " = EUR: " + shell::FormatirajIznos(hrkUEur, 2) +
               "\r\nIznos gotovine EUR: " + shell::FormatirajIznos(v_[GotovinaEUR], 2) +
               "\r\n\r\nŽelite nastaviti s takvim iznosima?";
    return {};
}

bool RekapitulacijaGotovine::UPrijelaznomRazdoblju(int godina, int mjesec, int dan) {
    // Both end days belong to the period; an impossible date compares below them and gives false.
    const QDate d(godina, mjesec, dan);
    return d >= QDate(2023, 1, 1) && d <= QDate(2023, 1, 14);
}

} // namespace pos::zakljucak
