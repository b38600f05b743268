#include "funkcije/StanjeZaliha.h"

#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <exception>
#include <memory>

namespace funkcije {

rtl::Currency DajStanjeZaliha(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& PoslovnaJedinicaID, const QString& RobaID, int Godina,
                              const QDateTime& promijenjenoNakon) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID), pj = KljucLiteral(PoslovnaJedinicaID),
                  roba = KljucLiteral(RobaID);
    if (ro.isEmpty() || pj.isEmpty() || roba.isEmpty())
        return {};
    QString sql = "SELECT Stanje FROM FakturiranjeStanje WHERE RadnaOrganizacijaID = " + ro +
                  " AND PoslovnaJedinicaID = " + pj + " AND RobaID = " + roba +
                  " AND Godina = " + QString::number(Godina);
    if (promijenjenoNakon.isValid())
        sql += " AND UpdateTime > " + DatumVrijemeLiteral(promijenjenoNakon);
    try {
        const QVariant v = conn.ExecuteScalar(sql + " LIMIT 1");
        return v.isNull() ? rtl::Currency() : rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
    } catch (const std::exception& e) {
        PorukaGreske(QString::fromUtf8("Greška u dohvatu stanja zaliha.\r\n\r\n") + TekstGreske(e) + "\r\n" +
                     sql);
        return {};
    }
}

bool RobnoAzurirajStanjeZaliha(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                               const QString& RobaID) {
    QString uvjet;
    if (!PoslovnaJedinicaID.isEmpty())
        uvjet += " AND z.PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID));
    if (!RobaID.isEmpty())
        uvjet += " AND s.RobaID = " + NullIli(KljucLiteral(RobaID));
    // The sums of the items and the rows that differ from them, in one pass in the database. Keys
    // are matched with NULL equal to NULL (as the unique index counts them) through plain
    // equalities, so the database can hash the join.
    const QString kNema = QStringLiteral("'00000000-0000-0000-0000-000000000000'::uuid");
    const QString sql =
        "MERGE INTO FakturiranjeStanje st USING ("
        "SELECT z.Godina, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, s.RobaID, "
        "sum(CASE WHEN d.Ulazni = 1 THEN isnull(s.UlaznaKolicina, 0) ELSE 0 END) AS Ulaz, "
        "sum(CASE WHEN d.Izlazni = 1 THEN isnull(s.IzlaznaKolicina, 0) ELSE 0 END) AS Izlaz "
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE true" +
        uvjet +
        " GROUP BY z.Godina, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, s.RobaID) g "
        "ON coalesce(st.Godina, -1) = coalesce(g.Godina, -1) AND coalesce(st.RadnaOrganizacijaID, " +
        kNema + ") = coalesce(g.RadnaOrganizacijaID, " + kNema + ") AND coalesce(st.PoslovnaJedinicaID, " +
        kNema + ") = coalesce(g.PoslovnaJedinicaID, " + kNema + ") AND coalesce(st.RobaID, " + kNema +
        ") = coalesce(g.RobaID, " + kNema +
        ") "
        "WHEN MATCHED AND round(st.Stanje, 3) IS DISTINCT FROM round(g.Ulaz - g.Izlaz, 3) THEN "
        "UPDATE SET Ulaz = g.Ulaz, Izlaz = g.Izlaz, Stanje = g.Ulaz - g.Izlaz, UpdateTime = "
        "clock_timestamp() "
        "WHEN NOT MATCHED THEN INSERT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Ulaz, Izlaz, "
        "Stanje, UpdateTime) VALUES (g.Godina, g.RadnaOrganizacijaID, g.PoslovnaJedinicaID, g.RobaID, "
        "g.Ulaz, "
        "g.Izlaz, g.Ulaz - g.Izlaz, clock_timestamp())";

    std::unique_ptr<framework::TfrmProgressMali> napredak;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        napredak = std::make_unique<framework::TfrmProgressMali>();
        napredak->setWindowTitle(QString::fromUtf8("Ažuriranje stanja zaliha"));
        napredak->Progress->hide();
        napredak->Label1->setText(QString::fromUtf8("Ažuriranje stanja zaliha..."));
        napredak->show();
        QApplication::processEvents();
    }
    const int staroVrijeme = conn.CommandTimeout;
    conn.CommandTimeout = 600;
    const bool vlastita = !conn.InTransaction();
    try {
        if (vlastita)
            conn.BeginTrans();
        // Rebuilds of several workstations run one after the other.
        conn.Execute("SELECT pg_advisory_xact_lock(hashtext('FakturiranjeStanje'))");
        conn.Execute(sql);
        if (vlastita)
            conn.CommitTrans();
    } catch (const std::exception& e) {
        if (vlastita && conn.InTransaction())
            conn.RollbackTrans();
        conn.CommandTimeout = staroVrijeme;
        napredak.reset();
        PorukaGreske(QString::fromUtf8("Dohvat podataka nije uspio!\r\n\r\n") + TekstGreske(e) + "\r\n\r\n" +
                     sql);
        return false;
    }
    conn.CommandTimeout = staroVrijeme;
    napredak.reset();
    framework::UpisiAktivnost("Robno", QString::fromUtf8("Ažuriranje stanja zaliha"),
                              "Pokrenuto iz [function RobnoAzurirajStanjeZaliha]",
                              QString::fromUtf8("Ažuriranje obavljeno"));
    return true;
}

} // namespace funkcije
