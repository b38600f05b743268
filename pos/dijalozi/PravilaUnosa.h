#pragma once

// What the single-value entry of a receipt item accepts: a number the column can take, a
// whole quantity for goods sold in whole units, a negative quantity (a storno) from a cashier
// barred from it only after another user authorised it, and never a price of 0.

#include <QString>
#include <functional>

namespace pos::dijalozi {

struct UnosVrijednostiStavke {
    QString polje; // the item column: IzlaznaKolicina, IzlaznaCijena ...
    bool robaUnosUDecimalama = false;
    bool neDozvoliUnosKolicineUMinusu = false;
    // The logged-in user's module right (with its message when missing) and the authorisation
    // by another user (user filter, module filter, caption, right description).
    std::function<bool(const QString& modul, const QString& pravo)> pravoModula;
    std::function<bool(const QString& filter, const QString& filterModula, const QString& naslov,
                       const QString& opis)>
        autoriziraj;
};

struct IshodUnosa {
    bool prihvacen = false;
    QString poruka; // shown when refused; empty for a silent refusal
    double vrijednost = 0;
};

IshodUnosa ProvjeriUnosVrijednosti(const UnosVrijednostiStavke& u, const QString& tekst);

} // namespace pos::dijalozi
