#include "pos/dijalozi/PravilaUnosa.h"

#include "pos/dijalozi/BrojeviUnosa.h"

#include "platform/rtl/SqlLiteral.h"

namespace pos::dijalozi {

IshodUnosa ProvjeriUnosVrijednosti(const UnosVrijednostiStavke& u, const QString& tekst) {
    IshodUnosa r;
    const std::optional<double> v = ProcitajBrojUnosa(tekst);
    if (!v) {
        r.poruka = "'" + tekst.trimmed() + "' nije ispravan broj.";
        return r;
    }
    r.vrijednost = *v;
    if (u.polje.compare(QLatin1String("IzlaznaKolicina"), Qt::CaseInsensitive) == 0) {
        if (!u.robaUnosUDecimalama && Zaokruzi(*v, 0) != *v) {
            r.poruka = QStringLiteral("Za ovu robu nije omogućen unos količine u decimalama.");
            return r;
        }
        if (*v < 0 && u.neDozvoliUnosKolicineUMinusu) {
            // The cashier's own right is checked for its message; the storno always needs
            // another user's approval.
            if (u.pravoModula)
                u.pravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Dodavanje"));
            if (!u.autoriziraj || !u.autoriziraj(QStringLiteral(" POSNeDozvoliUnosKolicine = 0 "),
                                                 " Modul=" + rtl::QuotedStr(QStringLiteral("POS blagajna")) +
                                                     " AND Dodavanje=1",
                                                 QStringLiteral("Autorizacija korisnika"),
                                                 QStringLiteral("Pravo dodavanja - POS blagajne"))) {
                r.poruka = QStringLiteral("Nemate prava za unos količine u minusu (storniranje).");
                return r;
            }
        }
    }
    if (u.polje.compare(QLatin1String("IzlaznaCijena"), Qt::CaseInsensitive) == 0 && *v == 0)
        return r;
    r.prihvacen = true;
    return r;
}

} // namespace pos::dijalozi
