/*
 * Checks a clerk's row before saving, words the refusals and passes facsimile password work to
 * database functions. ProvjeriSpremanje collects every failure instead of stopping at the first,
 * each with the page and column that let the form show the field, and PorukaSpremanja joins them
 * into one message. The password methods hold no state beyond the shared connection.
 */
#include "masterdata/PravilaDjelatnika.h"

#include "funkcije/Djelatnici.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Tablice.h"
#include "funkcije/Upiti.h"
#include "platform/rtl/SqlLiteral.h"

namespace masterdata {

QList<Greska> PravilaDjelatnika::ProvjeriSpremanje(const Zapis& z, bool prikaziPorukuOIB) const {
    QList<Greska> g;
    const QString id = z.value("ID");
    const QString oib = z.value("OIB").trimmed();
    // An empty OIB is accepted. Otherwise both checks run, for inactive clerks too, so one OIB can
    // yield two errors.
    if (!oib.isEmpty()) {
        if (funkcije::PostojiZapisUTablici(conn_, "FakturiranjeDjelatnici", "OIB", false, oib, id, QString()))
            g << Greska{"- Već postoji djelatnik s tim OIB-om.", "Fiskalizacija", "OIB"};
        if (!funkcije::ProvjeriOIB(oib, prikaziPorukuOIB))
            g << Greska{"- Neispravan OIB.", "Fiskalizacija", "OIB"};
    }
    // Identifiers are checked only for active clerks. Anything but "1", including a missing
    // column, counts as active.
    if (z.value("NijeAktivan") != "1") {
        const QString ident = z.value("Identifikator").trimmed();
        if (!ident.isEmpty() && funkcije::IdentifikatorDjelatnikaZauzet(conn_, id, ident, false))
            g << Greska{"- Već postoji djelatnik s tim identifikatorom.", "Općenito", "Identifikator"};
        // The magnetic identifier goes through the same check as the plain one; the last argument,
        // true here and false above, tells them apart.
        const QString magnetni = z.value("IdentifikatorMagnetni").trimmed();
        if (!magnetni.isEmpty() && funkcije::IdentifikatorDjelatnikaZauzet(conn_, id, magnetni, true))
            g << Greska{"- Već postoji djelatnik s tim magnetnim identifikatorom.", "Općenito",
                        "IdentifikatorMagnetni"};
    }
    return g;
}

QString PravilaDjelatnika::PorukaSpremanja(const QList<Greska>& greske) {
    if (greske.isEmpty())
        return {};
    QString s = "POZOR!\r\n\r\n";
    for (const Greska& g : greske)
        s += g.redak + "\r\n";
    return s;
}

// The second count is queried only when the first finds no duplicates, since one hit is enough for
// the warning.
QString PravilaDjelatnika::UpozorenjeDuplihIdentifikatora() const {
    if (funkcije::BrojDuplihIdentifikatoraDjelatnika(conn_, false) > 0 ||
        funkcije::BrojDuplihIdentifikatoraDjelatnika(conn_, true) > 0)
        return "POZOR!\r\n\r\nKod aktivnih djelatnika postoje dupli identifikatori.\r\n"
               "Ažurirajte identifikatore djelatnika prije nastavka rada.";
    return {};
}

// Both values become part of the SQL text, so they must pass through GuidLiteral and QuotedStr to
// stand as literals.
void PravilaDjelatnika::PostaviLozinkuFaksimila(const QString& djelatnikID, const QString& lozinka) const {
    conn_.Execute("SELECT PostaviLozinkuFaksimila(" + funkcije::GuidLiteral(djelatnikID) + ", " +
                  rtl::QuotedStr(lozinka) + ")");
}

// The cast to integer makes the server's boolean arrive as 1 or 0; any other answer, NULL
// included, reads as false.
bool PravilaDjelatnika::ProvjeriLozinkuFaksimila(const QString& djelatnikID, const QString& lozinka) const {
    return conn_
               .ExecuteScalar("SELECT ProvjeriLozinkuFaksimila(" + funkcije::GuidLiteral(djelatnikID) + ", " +
                              rtl::QuotedStr(lozinka) + ")::integer")
               .toInt() == 1;
}

bool PravilaDjelatnika::ImaLozinkuFaksimila(const QString& djelatnikID) const {
    return conn_
               .ExecuteScalar("SELECT ImaLozinkuFaksimila(" + funkcije::GuidLiteral(djelatnikID) +
                              ")::integer")
               .toInt() == 1;
}

} // namespace masterdata
