#include "funkcije/StanjeZaliha.h"

#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QUuid>
#include <exception>
#include <memory>
#include <stdexcept>

namespace funkcije {

namespace {

QString BezZagrada(const QString& id) {
    return QUuid(id).toString(QUuid::WithoutBraces);
}

} // namespace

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

QList<PromjenaStanja> ObnoviStanjeZaliha(ado::TADOConnection& conn, const OpsegObnoveStanja& opseg) {
    static const QStringList kStupciRobe = {QStringLiteral("Naziv"), QStringLiteral("Oznaka"),
                                            QStringLiteral("KataloskaOznaka"), QStringLiteral("BarCode"),
                                            QStringLiteral("ID")};
    const bool jedinica = !opseg.PoslovnaJedinicaID.isEmpty();
    const bool roba = !opseg.StupacRobe.isEmpty();
    if (roba && !kStupciRobe.contains(opseg.StupacRobe))
        throw std::invalid_argument("ObnoviStanjeZaliha: nepoznat stupac robe");
    // The sums of the items by the four keys (the names joined after the grouping), and the rows that
    // differ from them at 3 decimals or are missing, into a work table of the transaction; a plain
    // query, so the server may read the items in parallel. The rows are then written from it.
    QString sql =
        QStringLiteral(
            "CREATE TEMP TABLE welmo_obnova_stanja ON COMMIT DROP AS "
            "WITH h AS (SELECT z.ID, z.Godina, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, d.Ulazni = 1 AS "
            "U, "
            "d.Izlazni = 1 AS I FROM FakturiranjeZaglavlja z "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
            "%1), "
            "a AS (SELECT h.Godina, h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, s.RobaID, "
            "sum(CASE WHEN h.U THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS Ulaz, "
            "sum(CASE WHEN h.I THEN coalesce(s.IzlaznaKolicina, 0) ELSE 0 END) AS Izlaz "
            "FROM FakturiranjeStavke s JOIN h ON h.ID = s.ZaglavljeID%2 "
            "GROUP BY h.Godina, h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, s.RobaID), "
            "g AS (SELECT a.*, ro.Naziv AS RoNaziv, pj.Naziv AS PjNaziv, r.Naziv AS RobaNaziv FROM a "
            "JOIN FakturiranjeRoba r ON r.ID = a.RobaID "
            "JOIN RadneOrganizacije ro ON ro.ID = a.RadnaOrganizacijaID "
            "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = a.PoslovnaJedinicaID) "
            "SELECT g.*, st.ID AS StID, coalesce(st.Ulaz, 0) AS StariUlaz, coalesce(st.Izlaz, 0) AS "
            "StariIzlaz, coalesce(st.Stanje, 0) AS StaroStanje FROM g LEFT JOIN FakturiranjeStanje st ON "
            "coalesce(st.Godina, -1) = coalesce(g.Godina, -1) AND st.RadnaOrganizacijaID = "
            "g.RadnaOrganizacijaID "
            "AND st.PoslovnaJedinicaID = g.PoslovnaJedinicaID AND st.RobaID = g.RobaID "
            "WHERE st.ID IS NULL OR round(st.Stanje, 3) IS DISTINCT FROM round(g.Ulaz - g.Izlaz, 3)")
            .arg(jedinica ? QStringLiteral(" WHERE z.PoslovnaJedinicaID = :pj") : QString(),
                 roba ? QStringLiteral(" WHERE s.RobaID IN (SELECT ID FROM FakturiranjeRoba WHERE ") +
                            opseg.StupacRobe + QStringLiteral(" = :vrijednost)")
                      : QString());
    QList<PromjenaStanja> promjene;
    framework::UTransakciji(conn, [&] {
        // Rebuilds of several workstations run one after the other.
        conn.Execute("SELECT pg_advisory_xact_lock(hashtext('FakturiranjeStanje'))");
        if (opseg.Inicijaliziraj) {
            ado::TADOQuery b(nullptr, QStringLiteral("qBrisanje"));
            b.SetConnection(&conn);
            b.CommandTimeout = 600;
            QString brisanje = QStringLiteral("DELETE FROM FakturiranjeStanje WHERE true");
            if (jedinica)
                brisanje += QStringLiteral(" AND PoslovnaJedinicaID = :pj");
            if (!opseg.RobaID.isEmpty())
                brisanje += QStringLiteral(" AND RobaID = :roba");
            b.SQL.SetText(brisanje);
            if (jedinica)
                b.Parameters.ParamByName("pj").SetValue(BezZagrada(opseg.PoslovnaJedinicaID), ado::ftGuid);
            if (!opseg.RobaID.isEmpty())
                b.Parameters.ParamByName("roba").SetValue(BezZagrada(opseg.RobaID), ado::ftGuid);
            try {
                b.ExecSQL();
            } catch (const std::exception& e) {
                throw std::runtime_error(
                    (QString::fromUtf8("Nije uspjelo brisanje stavki u tablicu FakturiranjeStanje.\r\n\r\n") +
                     QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + brisanje)
                        .toStdString());
            }
        }
        conn.Execute(QStringLiteral("DROP TABLE IF EXISTS welmo_obnova_stanja"));
        ado::TADOQuery q(nullptr, QStringLiteral("qObnova"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        q.SQL.SetText(sql);
        if (jedinica)
            q.Parameters.ParamByName("pj").SetValue(BezZagrada(opseg.PoslovnaJedinicaID), ado::ftGuid);
        if (roba)
            q.Parameters.ParamByName("vrijednost")
                .SetValue(opseg.VrijednostRobe,
                          opseg.StupacRobe == QLatin1String("ID") ? ado::ftGuid : ado::ftString);
        q.ExecSQL();
        conn.Execute(QStringLiteral(
            "UPDATE FakturiranjeStanje st SET Ulaz = c.Ulaz, Izlaz = c.Izlaz, Stanje = c.Ulaz - c.Izlaz, "
            "UpdateTime = clock_timestamp() FROM welmo_obnova_stanja c WHERE st.ID = c.StID"));
        conn.Execute(
            QStringLiteral("INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "RobaID, Ulaz, Izlaz, "
                           "Stanje, UpdateTime) SELECT Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "RobaID, Ulaz, Izlaz, "
                           "Ulaz - Izlaz, clock_timestamp() FROM welmo_obnova_stanja WHERE StID IS NULL"));
        q.Close();
        q.SQL.SetText(
            QStringLiteral("SELECT Godina, RoNaziv, PjNaziv, RobaNaziv, StariUlaz, StariIzlaz, StaroStanje, "
                           "Ulaz, Izlaz FROM welmo_obnova_stanja ORDER BY Godina, RoNaziv, PjNaziv, "
                           "RobaNaziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            PromjenaStanja p;
            p.Godina = q.FieldByName("Godina").AsInteger();
            p.RadnaOrganizacija = q.FieldByName("RoNaziv").AsString();
            p.PoslovnaJedinica = q.FieldByName("PjNaziv").AsString();
            p.Roba = q.FieldByName("RobaNaziv").AsString();
            p.StariUlaz = q.FieldByName("StariUlaz").AsCurrency();
            p.StariIzlaz = q.FieldByName("StariIzlaz").AsCurrency();
            p.StaroStanje = q.FieldByName("StaroStanje").AsCurrency();
            p.NoviUlaz = q.FieldByName("Ulaz").AsCurrency();
            p.NoviIzlaz = q.FieldByName("Izlaz").AsCurrency();
            promjene << p;
        }
    });
    return promjene;
}

bool RobnoAzurirajStanjeZaliha(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                               const QString& RobaID) {
    std::unique_ptr<framework::TfrmProgressMali> napredak;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        napredak = std::make_unique<framework::TfrmProgressMali>();
        napredak->setWindowTitle(QString::fromUtf8("Ažuriranje stanja zaliha"));
        napredak->Progress->hide();
        napredak->Label1->setText(QString::fromUtf8("Ažuriranje stanja zaliha..."));
        napredak->show();
        QApplication::processEvents();
    }
    OpsegObnoveStanja opseg;
    opseg.PoslovnaJedinicaID = PoslovnaJedinicaID;
    if (!RobaID.isEmpty()) {
        // One goods item: matched by its own key through its name's row.
        opseg.StupacRobe = QStringLiteral("ID");
        opseg.VrijednostRobe = BezZagrada(RobaID);
    }
    try {
        ObnoviStanjeZaliha(conn, opseg);
    } catch (const std::exception& e) {
        napredak.reset();
        PorukaGreske(QString::fromUtf8("Dohvat podataka nije uspio!\r\n\r\n") + TekstGreske(e));
        return false;
    }
    napredak.reset();
    framework::UpisiAktivnost("Robno", QString::fromUtf8("Ažuriranje stanja zaliha"),
                              "Pokrenuto iz [function RobnoAzurirajStanjeZaliha]",
                              QString::fromUtf8("Ažuriranje obavljeno"));
    return true;
}

} // namespace funkcije
