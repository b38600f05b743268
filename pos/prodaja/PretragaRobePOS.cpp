/*
 * Turns the text of the search box into a plan for the search, without touching the database or
 * the screen. A number leads to an exact lookup, with its length choosing the column: more than 7
 * digits is a bar code or scale code, fewer a mark. Any other text becomes a LIKE filter for the
 * goods list. The messages for a failed search are prepared here too, for the caller to show.
 */
#include "pos/prodaja/PretragaRobePOS.h"

#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonText.h"

#include <QStringList>

namespace pos::prodaja {

namespace {

QString uNavodnicima(const QString& s) {
    return "\"" + s + "\"";
}

// Column LIKE text%, or word by word when a "%" stands after the second character.
QString filter(const QString& kolona, const QString& tekst) {
    if (tekst.indexOf('%', 2) < 0)
        return kolona + " LIKE " + rtl::QuotedStr(tekst + "%");
    QStringList dijelovi = tekst.split('%');
    // For a text starting with "%" the first piece is empty. "%kava%crna" gives one condition for
    // "kava" and one for "crna", so the words may stand in any order in the column.
    dijelovi.removeFirst();
    QStringList uvjeti;
    for (const QString& d : dijelovi)
        if (!d.isEmpty())
            uvjeti << kolona + " LIKE " + rtl::QuotedStr("%" + d + "%");
    return uvjeti.join(" AND ");
}

} // namespace

PretragaRobePOS ProtumaciPretraguRobePOS(const QString& tekst, bool traziPoKataloskojOznaci,
                                         bool razmakKaoAND, bool novi) {
    PretragaRobePOS p;
    if (shell::JeBroj(tekst)) {
        p.nacin = PretragaRobePOS::Trazi;
        if (tekst.size() > 7) {
            if (tekst.startsWith("21") && tekst.size() == 13) {
                // After "21" come five digits of the mark and five of the weight; the thirteenth
                // digit is not read. "2100123004507" gives the mark "123" and the weight digits
                // "00450".
                const QString oznaka = shell::UkloniVodeceNule(tekst.mid(2, 5));
                // A mark of zeros alone leaves nothing to look for, so the search ends here with
                // its message.
                if (oznaka.isEmpty()) {
                    p.nacin = PretragaRobePOS::Greska;
                    p.Poruka = "Ne može se tražiti roba s praznom CRO-SCAN Oznakom: " + uNavodnicima("00000");
                    return p;
                }
                p.Kolona = "Oznaka";
                p.Vrijednost = oznaka;
                p.Kolicina = shell::TezinaIzBarkoda(tekst.mid(7, 5));
                p.Poruka = "Ne postoji roba s CRO-SCAN Oznakom: " + uNavodnicima(oznaka);
                p.PorukaBezKolicine =
                    "Ne postoji količina za robu s CRO-SCAN Oznakom: " + uNavodnicima(oznaka);
                return p;
            }
            p.Kolona = "BarCode";
            p.Vrijednost = tekst;
            p.Poruka = QString(novi ? "Ne postoji roba s Bar kodom: " : "Ne postoji roba s Barkodom: ") +
                       uNavodnicima(tekst);
            return p;
        }
        p.Kolona = traziPoKataloskojOznaci ? "KataloskaOznaka" : "Oznaka";
        p.Vrijednost = tekst;
        p.Poruka = QString(traziPoKataloskojOznaci ? "Ne postoji roba s Kataloškom oznakom: "
                                                   : "Ne postoji roba s Oznakom: ") +
                   uNavodnicima(tekst);
        return p;
    }
    p.nacin = PretragaRobePOS::Lista;
    QString t = tekst;
    // "#AB" searches the catalogue mark for "AB", while a lone "#" is still looked up as a name.
    if (t.startsWith('#') && t.size() > 1) {
        p.Kolona = "KataloskaOznaka";
        t = t.mid(1);
    } else {
        p.Kolona = "Naziv";
        if (t == "%")
            t = " ";
    }
    if (razmakKaoAND) {
        // Runs of spaces shrink to one before they become "%". "kava  crna" ends as "%kava%crna",
        // and the leading "%" is needed because `filter` drops the piece before the first one.
        while (t.contains("  "))
            t.replace("  ", " ");
        t.replace(' ', '%');
        if (!t.startsWith('%'))
            t.prepend('%');
    }
    p.Filter = filter(p.Kolona, t);
    p.Poruka = "Tražena roba ne postoji!\r\n\r\n" + p.Kolona + ": " + uNavodnicima(tekst);
    return p;
}

} // namespace pos::prodaja
