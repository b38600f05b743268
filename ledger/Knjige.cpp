#include "ledger/Knjige.h"

namespace ledger {

const Knjiga& Financijsko() {
    static const Knjiga k{"Financijsko", "KontniPlan", "Financijsko knjigovodstvo", ""};
    return k;
}

const Knjiga& Neprofitno() {
    static const Knjiga k{"Neprofitno", "NeprofitnoKontniPlan", "Neprofitno knjigovodstvo", "Neprofitno_"};
    return k;
}

const Knjiga& Obrtnici() {
    static const Knjiga k{"Obrtnici", "ObrtniciKontniPlan", "Knjigovodstvo obrtnika", "Obrtnici_"};
    return k;
}

const Knjiga& KnjigaModula(const QString& modul) {
    for (const Knjiga* k : {&Neprofitno(), &Obrtnici()})
        if (modul == QString::fromUtf8(k->modul))
            return *k;
    return Financijsko();
}

} // namespace ledger
