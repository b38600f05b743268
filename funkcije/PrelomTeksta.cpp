/*
 * Breaks text into lines of at most the given width, at the last space that fits, or inside a word
 * longer than the width.
 */
#include "funkcije/PrelomTeksta.h"

namespace funkcije {

QStringList PrelomiTekst(const QString& tekst, int sirina) {
    QStringList retci;
    QString s = tekst.trimmed();
    if (sirina < 1)
        return retci;
    for (QString komad = s.left(sirina); !komad.isEmpty(); komad = s.left(sirina)) {
        // The space after a full piece goes with it: "ab cd" at width 2 gives "ab" and "cd".
        if (komad.size() == s.size() || s.at(komad.size()) == QLatin1Char(' ')) {
            retci << komad;
            s.remove(0, komad.size() + 1);
            continue;
        }
        const qsizetype razmak = komad.lastIndexOf(QLatin1Char(' '));
        if (razmak >= 0) {
            retci << komad.left(razmak);
            s.remove(0, razmak + 1);
        } else {
            retci << komad;
            s.remove(0, sirina);
        }
    }
    return retci;
}

} // namespace funkcije
