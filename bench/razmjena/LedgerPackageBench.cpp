// The general-ledger package of a year of 1,000,000 items (10,000 vouchers of 100 items, 2,000
// partners with tax numbers) exported from the suite's database and imported into a second
// database made from the same template: each run writes the package (binary format) and reads
// it in one transaction; between runs the destination's ledger is emptied again by TRUNCATE (the
// benchmark's set-up, not the program's path: fresh tables, as vacuumed ones without dead rows).
// Each run's export, import and (untimed) emptying are reported apart. WELMO_BENCH_STAVKE sets another number
// of items.
#include "razmjena/IzvozFinancijsko.h"
#include "razmjena/UvozFinancijsko.h"

#include "platform/ado/Copy.h"
#include "platform/ado/TADOConnection.h"
#include "schema/SchemaRunner.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

QString ident(const QString& s) {
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

struct Paket {
    int stavke = qEnvironmentVariableIsSet("WELMO_BENCH_STAVKE")
                     ? qEnvironmentVariableIntValue("WELMO_BENCH_STAVKE")
                     : 1000000;
    QString ro, roB, baza, korisnik = "bench_razmjena_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> vlasnikB, knjigovodaB;
    QTemporaryDir radna, lokalna;

    static QString id(ado::TADOConnection& c, const QString& sql) {
        return c.ExecuteScalar(sql + " RETURNING ID").toString();
    }

    Paket() {
        ado::TADOConnection& c = testsupport::connMain();
        c.CommandTimeout = 0;
        ado::TADOConnection& v = testsupport::connOwner();
        v.Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('Centrala')");
        ro = id(v,
                "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Bench', 'Bench d.o.o.', "
                "'94577403194')");
        // The year is loaded with the item rules off, which only the server's superuser may do:
        // a fixture of the benchmark, not work of the program's user.
        ado::TADOConnection& su = testsupport::connSuperuser();
        su.CommandTimeout = 0;
        su.Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "INSERT INTO FinancijskoDokumentiKnjizenja (ID, Naziv) VALUES ('00000000-0000-4000-8000-"
                "000000000001', 'Temeljnica bench');"
                "INSERT INTO KontniPlan (ID, Konto, Naziv) VALUES ('00000000-0000-4000-8000-000000000002', "
                "'B1200', 'Kupci'), ('00000000-0000-4000-8000-000000000003', 'B7500', 'Prihodi');"
                "INSERT INTO PoslovniPartneri (ID, Naziv1, PorezniBroj) SELECT ('00000000-0000-4000-9000-' "
                "|| "
                "lpad(i::text, 12, '0'))::uuid, 'Partner ' || i, '1' || lpad(i::text, 10, '0') FROM "
                "generate_series(1, 2000) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, "
                "Godina, Opis) SELECT ('00000000-0000-4000-a000-' || lpad(i::text, 12, '0'))::uuid, '%1', "
                "'00000000-0000-4000-8000-000000000001', i, DATE '2025-01-01' + (i % 365), 2025, 'Temeljnica "
                "' "
                "|| i FROM generate_series(1, %2 / 100) i;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT ('00000000-0000-4000-a000-' || "
                "lpad(z::text, 12, '0'))::uuid, r, CASE WHEN r % 2 = 1 THEN "
                "'00000000-0000-4000-8000-000000000002'::uuid ELSE "
                "'00000000-0000-4000-8000-000000000003'::uuid "
                "END, CASE WHEN r % 2 = 1 THEN ('00000000-0000-4000-9000-' || lpad((1 + (z * 100 + r) % "
                "2000)::text, 12, '0'))::uuid END, 'Stavka ' || r, CASE WHEN r % 2 = 1 THEN 10 + r ELSE 0 "
                "END, "
                "CASE WHEN r % 2 = 0 THEN 9 + r ELSE 0 END, CASE WHEN r % 2 = 1 THEN 10 + r ELSE 0 END, CASE "
                "WHEN r % 2 = 0 THEN 9 + r ELSE 0 END FROM generate_series(1, %2 / 100) z CROSS JOIN "
                "generate_series(1, 100) r;"
                "SET session_replication_role = origin;"
                "ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja")
                .arg(ro)
                .arg(stavke));
        v.Execute(
            "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) SELECT uid, "
            "'1900-01-01', '2099-12-31' FROM sysusers WHERE login = '" +
            testsupport::suiteParams().User + "'");
        // The destination, made as the set-up makes a database, with its bookkeeper.
        baza = testsupport::suiteDatabaseName() + "_odrediste";
        {
            ado::TADOConnection s;
            s.Open(testsupport::superuserParams());
            s.Execute("DROP DATABASE IF EXISTS " + ident(baza) + " WITH (FORCE)");
            s.Execute("DROP ROLE IF EXISTS " + ident(korisnik));
            s.Execute("CREATE DATABASE " + ident(baza) + " TEMPLATE kwbaza_template OWNER " +
                      ident(testsupport::kOwnerName));
            ado::TADOConnection u;
            u.Open(testsupport::superuserParams(baza));
            schema::secureUserAdministration(u);
        }
        ado::ConnectionParams p = testsupport::ownerParams();
        p.Database = baza;
        vlasnikB = std::make_unique<ado::TADOConnection>();
        vlasnikB->Open(p);
        vlasnikB->CommandTimeout = 0;
        vlasnikB->Execute("SELECT KreirajKorisnika('" + korisnik + "', 'Bench-26')");
        vlasnikB->Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Financijsko knjigovodstvo', "
                          "'Financijsko knjigovodstvo' WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = "
                          "'Financijsko knjigovodstvo')");
        for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            vlasnikB->Execute("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = '" +
                              korisnik + "'), 'Financijsko knjigovodstvo', '" + op + "', true)");
        vlasnikB->Execute(
            "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) SELECT "
            "uid, '1900-01-01', '2099-12-31' FROM sysusers WHERE login = '" +
            korisnik + "'");
        roB = id(*vlasnikB,
                 "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Bench', 'Bench "
                 "d.o.o.', '94577403194')");
        p.User = korisnik;
        p.Password = "Bench-26";
        knjigovodaB = std::make_unique<ado::TADOConnection>();
        knjigovodaB->Open(p);
        knjigovodaB->CommandTimeout = 0;
    }

    ~Paket() {
        knjigovodaB.reset();
        vlasnikB.reset();
        ado::TADOConnection s;
        s.Open(testsupport::superuserParams());
        s.Execute("DROP DATABASE IF EXISTS " + ident(baza) + " WITH (FORCE)");
        s.Execute("DROP ROLE IF EXISTS " + ident(korisnik));
    }

    // The destination's ledger emptied again without dead rows, so that a run does not write among
    // the rows of the run before it (the tables that point at the vouchers and items go with them;
    // in the destination only the import writes them), and counted as empty again.
    void isprazniOdrediste() {
        vlasnikB->Execute("TRUNCATE FinancijskoZaglavlja CASCADE");
        vlasnikB->Execute("ANALYZE FinancijskoStavke, FinancijskoZaglavlja");
    }

    // The floor of the export: the year's items read out by one bare COPY TO of the same connection.
    double goliIzvozMs() {
        return testsupport::najboljeMs(2, [this] {
            benchmark::DoNotOptimize(ado::CopyOut(
                testsupport::connMain(),
                "COPY (SELECT s.* FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                "s.ZaglavljeID "
                "WHERE z.RadnaOrganizacijaID = '" +
                    ro + "' AND z.Datum >= DATE '2025-01-01' AND z.Datum < DATE '2026-01-01') TO STDOUT"));
        });
    }

    // The floor of the import: the items the import wrote, written again by the bookkeeper with one
    // bare COPY FROM into the same table (its keys, indexes and triggers) under the same vouchers,
    // in one transaction.
    double goliUvozMs() {
        const QString stupci = QStringLiteral(
            "ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, MjestoTroskaID, Opis, Dugovni, "
            "Potrazni, "
            "DugovniOtvoren, PotrazniOtvoren, UpdateServer, InsertTime, UpdateTime, InsertUser, UpdateUser");
        const QByteArray stavke =
            ado::CopyOut(*knjigovodaB, "COPY (SELECT " + stupci + " FROM FinancijskoStavke) TO STDOUT");
        vlasnikB->Execute("TRUNCATE FinancijskoStavke CASCADE");
        vlasnikB->Execute("ANALYZE FinancijskoStavke");
        QElapsedTimer sat;
        sat.start();
        knjigovodaB->BeginTrans();
        ado::CopyIn(*knjigovodaB, "COPY FinancijskoStavke (" + stupci + ") FROM STDIN", stavke);
        knjigovodaB->CommitTrans();
        return static_cast<double>(sat.nsecsElapsed()) / 1e6;
    }
};

void BM_LedgerPackage(benchmark::State& state) {
    static Paket p;
    int uvezeno = 0;
    int run = 0;
    std::vector<double> izvozi, uvozi;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer sat;
        sat.start();
        p.isprazniOdrediste();
        state.counters["delete" + std::to_string(run + 1) + "_s"] = sat.elapsed() / 1000.0;
        state.ResumeTiming();
        sat.start();
        razmjena::OpcijeIzvozaFinancijsko o;
        o.radnaOrganizacijaID = p.ro;
        o.odDatuma = QDate(2025, 1, 1);
        o.doDatuma = QDate(2025, 12, 31);
        o.xml = false;
        o.radnaMapa = p.radna.path();
        const QString zip = razmjena::IzvozFinancijskoPodataka(testsupport::connMain(), o).Izvezi();
        razmjena::OpcijeUvozaFinancijsko u;
        u.radnaOrganizacijaID = p.roB;
        u.xml = false;
        u.zip = zip;
        u.mapa = p.lokalna.path();
        const qint64 izvoz = sat.elapsed();
        uvezeno = razmjena::UvozFinancijskoPodataka(*p.knjigovodaB, u).Uvezi().stavke;
        // Each run's export and import apart (seconds), as the mean hides a run that differs.
        ++run;
        state.counters["export" + std::to_string(run) + "_s"] = izvoz / 1000.0;
        state.counters["import" + std::to_string(run) + "_s"] = (sat.elapsed() - izvoz) / 1000.0;
        izvozi.push_back(static_cast<double>(izvoz));
        uvozi.push_back(static_cast<double>(sat.elapsed() - izvoz));
        if (uvezeno != p.stavke)
            state.SkipWithError("the destination does not hold every item");
    }
    state.counters["items"] = uvezeno;
    // The floors measured in the same run, after the timed runs.
    const double goliIzvoz = p.goliIzvozMs();
    const double goliUvoz = p.goliUvozMs();
    state.counters["export_bare_sql_ms"] = goliIzvoz;
    state.counters["import_bare_sql_ms"] = goliUvoz;
    state.counters["export_ratio_to_bare"] = testsupport::median(izvozi) / goliIzvoz;
    state.counters["import_ratio_to_bare"] = testsupport::median(uvozi) / goliUvoz;
}
BENCHMARK(BM_LedgerPackage)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
