/*
 * Keeps a document's own copy of the type-of-work lines, so that editing them leaves the template
 * as it was. PripremiVrstuPosla decides between copying, keeping and replacing by counting the
 * existing lines and comparing the types. UmetniRedakVrstePosla works on the copied lines only.
 */
#include "sales/cjenik/VrstaPoslaDokumenta.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"

namespace sales::cjenik {

namespace {

void kopiraj(ado::TADOConnection& conn, const QString& z, const QString& vrsta) {
    framework::Izvrsi(
        conn,
        "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) "
        "SELECT :z, RedniBroj, Naziv, Opis FROM FakturiranjeVrstePoslaStavke WHERE ZaglavljeID = :v "
        "ORDER BY RedniBroj",
        {{"z", z}, {"v", vrsta}});
}

int brojRedaka(ado::TADOConnection& conn, const QString& z) {
    return framework::Skalar(conn,
                             "SELECT COUNT(*) FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = :z",
                             {{"z", z}})
        .toInt();
}

// IDs may come with or without braces and in either case, so "{ab12}" and "AB12" must compare as
// equal.
QString bezZagrada(QString id) {
    return id.remove('{').remove('}').toUpper();
}

} // namespace

PripremaVrstePosla PripremiVrstuPosla(ado::TADOConnection& conn, const QString& z, const QString& vrsta,
                                      const QString& stara,
                                      const std::function<bool(const QString&)>& pitaj) {
    if (z.isEmpty() || vrsta.isEmpty())
        return PripremaVrstePosla::BezVrstePosla;
    if (brojRedaka(conn, z) == 0) {
        framework::UTransakciji(conn, [&] { kopiraj(conn, z, vrsta); });
        return PripremaVrstePosla::Kopirano;
    }
    // An unknown earlier type counts as unchanged: the lines stay and nothing is asked.
    if (stara.isEmpty() || bezZagrada(stara) == bezZagrada(vrsta))
        return PripremaVrstePosla::Zadrzano;
    if (!pitaj(
            QStringLiteral("Postoje stavke za odabranu vrstu posla.\r\n\r\nObrisati postojeće vrijednosti?")))
        return PripremaVrstePosla::Zadrzano;
    // Deleting and copying share a transaction, so a failed copy leaves the old lines in place.
    framework::UTransakciji(conn, [&] {
        framework::Izvrsi(conn, "DELETE FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = :z",
                          {{"z", z}});
        kopiraj(conn, z, vrsta);
    });
    return PripremaVrstePosla::Zamijenjeno;
}

bool UmetniRedakVrstePosla(ado::TADOConnection& conn, const QString& z, int n) {
    if (brojRedaka(conn, z) <= 1)
        return false;
    framework::UTransakciji(conn, [&] {
        framework::Izvrsi(conn,
                          "UPDATE FakturiranjeZaglavljaVrstePosla SET RedniBroj = RedniBroj + 1 "
                          "WHERE ZaglavljeID = :z AND RedniBroj >= :n",
                          {{"z", z}, {"n", n}});
        framework::Izvrsi(conn,
                          "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv) "
                          "VALUES (:z, :n, '')",
                          {{"z", z}, {"n", n}});
    });
    return true;
}

} // namespace sales::cjenik
