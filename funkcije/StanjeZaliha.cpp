/*
 * Reads a single stock figure from FakturiranjeStanje and has the database recompute that table.
 * RobnoAzurirajStanjeZaliha puts a window, an error message and an activity entry around
 * ObnoviStanjeZaliha, which turns the scope into one statement, runs it inside a transaction and
 * reads the changed rows back from a temporary table before the commit drops it. Failures take two
 * routes: ObnoviStanjeZaliha throws, while the other two public functions show the error and
 * return false or 0.
 */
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

// Callers test for an empty ID first, because QUuid turns text it cannot read into the null UUID
// instead of failing.
QString BezZagrada(const QString& id) {
    return QUuid(id).toString(QUuid::WithoutBraces);
}

} // namespace

rtl::Currency DajStanjeZaliha(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& PoslovnaJedinicaID, const QString& RobaID, int Godina,
                              const QDateTime& promijenjenoNakon) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID), pj = KljucLiteral(PoslovnaJedinicaID),
                  roba = KljucLiteral(RobaID);
    // A key that yields no literal ends the call with 0 before any SQL is sent, so a 0 can mean a
    // missing row, an unusable key or a failed query.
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
    // StupacRobe is pasted into the SQL as a column name, which cannot be bound as a parameter, so
    // only these exact spellings get through; any other non-empty name throws before the
    // transaction starts.
    static const QStringList kStupciRobe = {QStringLiteral("Naziv"), QStringLiteral("Oznaka"),
                                            QStringLiteral("KataloskaOznaka"), QStringLiteral("BarCode"),
                                            QStringLiteral("ID")};
    const bool jedinica = !opseg.PoslovnaJedinicaID.isEmpty();
    // Without a column the statement passes a NULL array for all goods. With one, ARRAY(SELECT
    // ...) collects the matching IDs, and a value that matches nothing gives an empty array, which
    // PostgreSQL keeps distinct from NULL.
    const bool roba = !opseg.StupacRobe.isEmpty();
    if (roba && !kStupciRobe.contains(opseg.StupacRobe))
        throw std::invalid_argument("ObnoviStanjeZaliha: nepoznat stupac robe");
    // The owner's rebuild writes the rows (no program user writes the stock table) and answers with
    // the rows it added or corrected; their names are joined here into a work table of the
    // transaction for the list of changes.
    const QString sql =
        QStringLiteral("CREATE TEMP TABLE welmo_obnova_stanja ON COMMIT DROP AS "
                       "SELECT o.*, ro.Naziv AS RoNaziv, pj.Naziv AS PjNaziv, r.Naziv AS RobaNaziv "
                       "FROM ObnoviStanjaZaliha(%1, %2, %3, %4) o "
                       "JOIN FakturiranjeRoba r ON r.ID = o.RobaID "
                       "JOIN RadneOrganizacije ro ON ro.ID = o.RadnaOrganizacijaID "
                       "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = o.PoslovnaJedinicaID")
            .arg(jedinica ? QStringLiteral("CAST(:pj AS uuid)") : QStringLiteral("NULL::uuid"),
                 roba ? QStringLiteral("ARRAY(SELECT ID FROM FakturiranjeRoba WHERE ") + opseg.StupacRobe +
                            QStringLiteral(" = :vrijednost)")
                      : QStringLiteral("NULL::uuid[]"),
                 opseg.Inicijaliziraj ? QStringLiteral("true") : QStringLiteral("false"),
                 opseg.Inicijaliziraj && !opseg.RobaID.isEmpty() ? QStringLiteral("CAST(:roba AS uuid)")
                                                                 : QStringLiteral("NULL::uuid"));
    QList<PromjenaStanja> promjene;
    framework::UTransakciji(conn, [&] {
        // CREATE TEMP TABLE fails if the session still has a table of this name, for example from
        // an earlier rebuild in the same uncommitted transaction.
        conn.Execute(QStringLiteral("DROP TABLE IF EXISTS welmo_obnova_stanja"));
        ado::TADOQuery q(nullptr, QStringLiteral("qObnova"));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        q.SQL.SetText(sql);
        // Each parameter is present in the text only when its condition held while the SQL was
        // built, so the conditions here must stay the same as those used there.
        if (jedinica)
            q.Parameters.ParamByName("pj").SetValue(BezZagrada(opseg.PoslovnaJedinicaID), ado::ftGuid);
        if (roba)
            q.Parameters.ParamByName("vrijednost")
                .SetValue(opseg.VrijednostRobe,
                          opseg.StupacRobe == QLatin1String("ID") ? ado::ftGuid : ado::ftString);
        // RobaID plays a part only together with Inicijaliziraj; in a plain rebuild it is ignored
        // and the goods are chosen through StupacRobe.
        if (opseg.Inicijaliziraj && !opseg.RobaID.isEmpty())
            q.Parameters.ParamByName("roba").SetValue(BezZagrada(opseg.RobaID), ado::ftGuid);
        q.ExecSQL();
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
            // Taken from its own column and not worked out from the old sums, since the two may
            // disagree: old sums of 10 and 4 with a stored stock of 5 make a row that the rebuild
            // corrects to 6.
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
    // Without a QApplication, as in a console process, no widget may be created, so the pointer
    // stays null and the resets below do nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        napredak = std::make_unique<framework::TfrmProgressMali>();
        napredak->setWindowTitle(QString::fromUtf8("Ažuriranje stanja zaliha"));
        napredak->Progress->hide();
        napredak->Label1->setText(QString::fromUtf8("Ažuriranje stanja zaliha..."));
        napredak->show();
        // The rebuild blocks this thread, so the window has to be painted now or it could stay
        // blank until the end.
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
