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
    // The sums of the items, the rows that differ from them at 3 decimals (or are missing), and
    // those rows written, in one statement; the statement lists what it changed with the old sums.
    QString sql = QStringLiteral(
        "WITH g AS (SELECT z.Godina, z.RadnaOrganizacijaID, ro.Naziv AS RoNaziv, z.PoslovnaJedinicaID, "
        "pj.Naziv AS PjNaziv, s.RobaID, r.Naziv AS RobaNaziv, "
        "sum(CASE WHEN d.Ulazni = 1 THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS Ulaz, "
        "sum(CASE WHEN d.Izlazni = 1 THEN coalesce(s.IzlaznaKolicina, 0) ELSE 0 END) AS Izlaz "
        "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE true");
    if (jedinica)
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    if (roba)
        sql += QStringLiteral(" AND r.") + opseg.StupacRobe + QStringLiteral(" = :vrijednost");
    sql += QStringLiteral(
        " GROUP BY z.Godina, z.RadnaOrganizacijaID, ro.Naziv, z.PoslovnaJedinicaID, pj.Naziv, s.RobaID, "
        "r.Naziv), "
        "c AS (SELECT g.*, st.ID AS StID, coalesce(st.Ulaz, 0) AS StariUlaz, coalesce(st.Izlaz, 0) AS "
        "StariIzlaz, coalesce(st.Stanje, 0) AS StaroStanje FROM g LEFT JOIN FakturiranjeStanje st ON "
        "coalesce(st.Godina, -1) = coalesce(g.Godina, -1) AND st.RadnaOrganizacijaID = g.RadnaOrganizacijaID "
        "AND st.PoslovnaJedinicaID = g.PoslovnaJedinicaID AND st.RobaID = g.RobaID "
        "WHERE st.ID IS NULL OR round(st.Stanje, 3) IS DISTINCT FROM round(g.Ulaz - g.Izlaz, 3)), "
        "u AS (UPDATE FakturiranjeStanje st SET Ulaz = c.Ulaz, Izlaz = c.Izlaz, Stanje = c.Ulaz - c.Izlaz, "
        "UpdateTime = clock_timestamp() FROM c WHERE st.ID = c.StID RETURNING st.ID), "
        "i AS (INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
        "Ulaz, "
        "Izlaz, Stanje, UpdateTime) SELECT Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Ulaz, "
        "Izlaz, Ulaz - Izlaz, clock_timestamp() FROM c WHERE StID IS NULL RETURNING ID) "
        "SELECT Godina, RoNaziv, PjNaziv, RobaNaziv, StariUlaz, StariIzlaz, StaroStanje, Ulaz, Izlaz, "
        "(SELECT count(*) FROM u) + (SELECT count(*) FROM i) AS Upisano FROM c "
        "ORDER BY Godina, RoNaziv, PjNaziv, RobaNaziv");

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
