/*
 * Resolves the screen settings with one table and one loop: the text of the settings file comes
 * first, then the till's register column, then a fallback. A further setting of either kind needs
 * only a new row in the table, as the loop takes the field name, key, column and kind from it.
 */
#include "pos/prodaja/PostavkeZaslona.h"

namespace pos::prodaja {

// The list is built on the first call and lives until the program ends, so the reference may be
// kept.
const QList<PostavkaZaslona>& PostavkeZaslona() {
    static const QList<PostavkaZaslona> p = {
        {"iniPodrskaZaTouchScreen", "PodrskaZaTouchScreen", "", true, 0},
        {"iniNePrikazujDodatniPanel", "NePrikazujDodatniPanel", "NePrikazujDodPanel", true, 0},
        {"iniIzbornikKlasifikatoraNaDesnojStrani", "IzbornikKlasifikatoraNaDesnojStrani",
         "PostaviIzbornikKlasifikatoraDesno", true, 0},
        {"iniPrikazFavoriteBar", "PrikazFavoriteBar", "PrikazFavoriteBar", true, 0},
        {"iniSakriDugmadRobePoIzboruRobe", "SakriDugmadRobePoIzboruRobe", "SakrijDugmadRobePoIzboruRobe",
         true, 0},
        {"iniSirinaKoloneNazivaRobe", "SirinaKoloneNazivaRobe", "SirinaKoloneNazivaRobe", false, 0},
        {"iniZaslonPozicijeAutoPrikazSekundi", "ZaslonPozicijeAutoPrikazSekundi",
         "BrSekundiAutomatskogPrikazaPozicija", false, 0},
        {"iniRobaVisina", "RobaVisina", "RobaVisina", false, 77},
        {"iniRobaSirina", "RobaSirina", "RobaSirina", false, 77},
        {"iniRobaBrojDugmadiURedu", "RobaBrojDugmadiURedu", "RobaKomada", false, 6},
        {"iniRobaRazmak", "RobaRazmak", "RobaRazmak", false, 6},
        {"iniKlasifikatorVisina", "KlasifikatorVisina", "KlasifikatorVisina", false, 77},
        {"iniKlasifikatorSirina", "KlasifikatorSirina", "KlasifikatorSirina", false, 77},
        {"iniKlasifikatorBrojDugmadiURedu", "KlasifikatorBrojDugmadiURedu", "KlasifikatorKomada", false, 2},
        {"iniKlasifikatorRazmak", "KlasifikatorRazmak", "KlasifikatorRazmak", false, 1},
        {"iniFavoriteBarVisina", "FavoriteBarVisina", "FavoriteVisina", false, 77},
        {"iniFavoriteBarSirina", "FavoriteBarSirina", "FavoriteSirina", false, 77},
        {"iniFavoriteBarBrojDugmadiURedu", "FavoriteBarBrojDugmadiURedu", "FavoriteKomada", false, 15},
        {"iniFavoriteBarRazmak", "FavoriteBarRazmak", "FavoriteRazmak", false, 6},
    };
    return p;
}

QMap<QString, QVariant> UcitajPostavkeIni(const QMap<QString, QString>& ini,
                                          const QMap<QString, QVariant>& blagajna, bool touchScreen) {
    QMap<QString, QVariant> out;
    for (const PostavkaZaslona& p : PostavkeZaslona()) {
        // A key missing from the map and one holding only blanks both read as empty, and both fall
        // through to the register.
        const QString tekst = ini.value(QString::fromLatin1(p.kljuc)).trimmed();
        const QString stupac = QString::fromLatin1(p.stupac);
        QVariant v;
        if (p.prekidac) {
            // Any other text means off, even 1, and it overrides a register column that is on.
            if (!tekst.isEmpty())
                v = tekst == "-1";
            else if (stupac.isEmpty())
                v = touchScreen;
            else
                v = blagajna.value(stupac).toInt() != 0;
        } else if (!tekst.isEmpty()) {
            // A text that is not a number gives the default and does not fall back to the
            // register: abc for iniRobaVisina yields 77 even if the register holds 90.
            bool ok = false;
            const int n = tekst.toInt(&ok);
            v = ok ? n : p.zadano;
        } else {
            const QVariant s = blagajna.value(stupac);
            bool ok = false;
            // A null column leaves ok false, which selects the default, whereas a stored 0
            // converts and is kept.
            const int n = s.isNull() ? 0 : s.toInt(&ok);
            v = ok ? n : p.zadano;
            // The register's countdown counts only when above 0.
            if (stupac == "BrSekundiAutomatskogPrikazaPozicija" && v.toInt() < 0)
                v = 0;
        }
        out.insert(QString::fromLatin1(p.polje), v);
    }
    return out;
}

} // namespace pos::prodaja
