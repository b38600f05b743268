#include "funkcije/NabavnaCijena.h"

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
    QString sql = "DELETE FROM FakturiranjeNabavnaCijena";
    if (!StavkaID.isEmpty()) {
        const QString id = NullIli(KljucLiteral(StavkaID));
        sql += " WHERE FakturiranjeUlazID = " + id + " OR FakturiranjeIzlazID = " + id;
    }
    try {
        if (IskljucenaObrada(conn, RadnaOrganizacijaID))
            return false;
        conn.Execute(sql);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Neuspjelo brisanje FakturiranjeNabavnaCijena.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" +
                     sql);
        return false;
    }
}

} // namespace funkcije
