#include "funkcije/NabavnaCijena.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"

#include <exception>

namespace funkcije {

namespace {

bool IskljucenaObrada(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    return conn.ExecuteScalar(
                   "SELECT ISNULL(RobnoNeObradjujNabavnuCijenuAutomatski, 0) FROM RadneOrganizacije "
                   "WHERE ID = " +
                   NullIli(KljucLiteral(RadnaOrganizacijaID)))
               .toInt() == 1;
}

// Runs one of the costing functions on the issue line, with the long query's timeout.
double ObradiFunkcijom(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const char* funkcija,
                       const QString& IzlazID, const QString& RobaID, const QString& PoslovnaJedinicaID,
                       double Kolicina) {
    const QString izlaz = KljucLiteral(IzlazID), roba = KljucLiteral(RobaID),
                  pj = KljucLiteral(PoslovnaJedinicaID);
    if (izlaz.isEmpty() || roba.isEmpty() || pj.isEmpty())
        return 0;
    const QString sql = "SELECT " + QLatin1String(funkcija) + "(" + izlaz + ", " + roba + ", " + pj + ", " +
                        BrojLiteral(Kolicina) + "::numeric)";
    try {
        if (IskljucenaObrada(conn, RadnaOrganizacijaID))
            return 0;
        // CommandTimeout of the long costing query: as the batch re-processing needs.
        const int prije = conn.CommandTimeout;
        conn.CommandTimeout = 180;
        QVariant v;
        try {
            v = conn.ExecuteScalar(sql);
        } catch (...) {
            conn.CommandTimeout = prije;
            throw;
        }
        conn.CommandTimeout = prije;
        return v.toDouble();
    } catch (const std::exception& e) {
        PorukaGreske("Neuspjelo ažuriranje FakturiranjeNabavnaCijena.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" +
                     sql);
        return 0;
    }
}

} // namespace

double RobnoObradiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                const QString& IzlazID, const QString& RobaID,
                                const QString& PoslovnaJedinicaID, double Kolicina) {
    return ObradiFunkcijom(conn, RadnaOrganizacijaID, "FunkcijeObradiNabavnuCijenu", IzlazID, RobaID,
                           PoslovnaJedinicaID, Kolicina);
}

double RobnoPonovoObradiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                      const QString& IzlazID, const QString& RobaID,
                                      const QString& PoslovnaJedinicaID, double Kolicina) {
    return ObradiFunkcijom(conn, RadnaOrganizacijaID, "FunkcijePonovoObradiNabavnuCijenu", IzlazID, RobaID,
                           PoslovnaJedinicaID, Kolicina);
}

bool RobnoObrisiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& StavkaID) {
    // A line's records go through the owner's routine (no program user writes the table), which
    // takes those of a line the transaction wrote: the line (a document's or a till's) is written
    // first in the user's own rights, so a line he may not change keeps its records.
    const QString id = NullIli(KljucLiteral(StavkaID));
    QString zadnja;
    try {
        if (IskljucenaObrada(conn, RadnaOrganizacijaID))
            return false;
        framework::UTransakciji(conn, [&] {
            const auto izvrsi = [&](const QString& sql) {
                zadnja = sql;
                conn.Execute(sql);
            };
            if (StavkaID.isEmpty()) {
                izvrsi(QStringLiteral("DELETE FROM FakturiranjeNabavnaCijena"));
                return;
            }
            // A line saved nowhere (yet, or any more) has nothing to write.
            const int tablica =
                conn.ExecuteScalar(
                        "SELECT CASE WHEN EXISTS (SELECT 1 FROM FakturiranjeStavke WHERE ID = " + id +
                        ") THEN 1 WHEN EXISTS (SELECT 1 FROM POSBlagajnaStavke WHERE ID = " + id +
                        ") THEN 2 ELSE 0 END")
                    .toInt();
            if (tablica == 1)
                izvrsi("UPDATE FakturiranjeStavke SET StanjeNabavno = StanjeNabavno WHERE ID = " + id);
            else if (tablica == 2)
                izvrsi("UPDATE POSBlagajnaStavke SET ZaglavljeID = ZaglavljeID WHERE ID = " + id);
            izvrsi("SELECT ObrisiNabavneUdjele(ARRAY[" + id + "]::uuid[])");
        });
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Neuspjelo brisanje FakturiranjeNabavnaCijena.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" +
                     zadnja);
        return false;
    }
}

} // namespace funkcije
