// BM_ColdStartToMainWindow: the program is started as a process with "/login" and the time
// runs until its start-up sequence has logged the user in, chosen the business entity and
// written the "PRIJAVA" activity row (the last database step before the main window is
// left to the user). The database holds 1,000,000 general-ledger lines, made once by
// set-based SQL.
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int kStavaka = 1000000;
const QString kKorisnik = "bench_admin";
const QString kLozinka = "Bench-Lozinka-1";

QString literal(const QString& t) {
    return '\'' + QString(t).replace('\'', "''") + '\'';
}

// Value expression for a required column of the ledger table, by its type.
QString izrazZaStupac(const QString& tip, const QString& roId) {
    if (tip == "uuid")
        return literal(roId) + "::uuid";
    if (tip == "numeric" || tip == "double precision" || tip == "real")
        return "round((random() * 10000)::numeric, 2)";
    if (tip == "integer" || tip == "bigint")
        return "(g % 1000)";
    if (tip == "smallint" || tip == "kwbit")
        return "0";
    if (tip.startsWith("timestamp") || tip == "date")
        return "date '2025-01-01' + (g % 365)";
    return "'S' || g";
}

struct Baza {
    QString ini;
    QTemporaryDir dir;

    Baza() {
        ado::TADOConnection& db = testsupport::connMain();
        testsupport::createLoginRole(kKorisnik, kLozinka);
        db.Execute("GRANT ALL ON ALL TABLES IN SCHEMA public TO " + kKorisnik);
        db.Execute("ALTER DATABASE " + testsupport::suiteDatabaseName() + " OWNER TO " + kKorisnik);
        const QString ro =
            db.ExecuteScalar(
                  "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PravnaOsoba) VALUES ('Bench d.o.o.', "
                  "'Bench', 1) RETURNING ID::text")
                .toString();
        db.Execute(
            QString("INSERT INTO Postavke (UserID, DefaultRadnaOrganizacijaID, Moduli) VALUES (1, %1, '')")
                .arg(literal(ro)));
        db.Execute("INSERT INTO Prava (UserID) VALUES (1)");
        db.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv, RedniBroj) VALUES ('Financijsko knjigovodstvo', "
                   "'Financijsko', 1)");
        db.Execute(
            "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
            "SELECT 1, ID, 1, 1, 1, 1, 1 FROM Moduli");

        // The ledger lines: the ledger's own table when the schema has it, else a table of
        // the lines' essential columns.
        const bool postoji =
            db.ExecuteScalar("SELECT CASE WHEN to_regclass('financijskostavke') IS NULL THEN 0 ELSE 1 END")
                .toInt() == 1;
        if (!postoji)
            db.Execute("CREATE TABLE FinancijskoStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                       "RadnaOrganizacijaID uuid, Konto citext, Opis citext, Datum timestamp, "
                       "Duguje numeric(19,4), Potrazuje numeric(19,4))");
        ado::TADOConnection& c = db;
        QStringList stupci;
        QStringList izrazi;
        const QString upit =
            "SELECT string_agg(column_name || ':' || coalesce(domain_name, data_type), ',') FROM "
            "information_schema.columns WHERE table_name = 'financijskostavke' AND column_default "
            "IS NULL AND (is_nullable = 'NO' OR column_name IN ('radnaorganizacijaid', 'konto', "
            "'datum', 'duguje', 'potrazuje'))";
        for (const QString& s : c.ExecuteScalar(upit).toString().split(',', Qt::SkipEmptyParts)) {
            const QString ime = s.section(':', 0, 0);
            stupci << ime;
            izrazi << (ime == "id" ? QString("gen_random_uuid()") : izrazZaStupac(s.section(':', 1), ro));
        }
        c.Execute(QString("INSERT INTO FinancijskoStavke (%1) SELECT %2 FROM generate_series(1, %3) g")
                      .arg(stupci.join(", "), izrazi.join(", "))
                      .arg(kStavaka));
        c.Execute("ANALYZE FinancijskoStavke");

        ini = dir.filePath("postavke.ini");
        QFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Text);
        const ado::ConnectionParams p = testsupport::clusterParams();
        QTextStream(&f) << "[Database]\nSQLServer=" << p.Server << "," << p.Port
                        << "\nName=" << testsupport::suiteDatabaseName() << "\n";
    }
};

Baza& baza() {
    static Baza b;
    return b;
}

void BM_ColdStartToMainWindow(benchmark::State& state) {
    Baza& b = baza();
    ado::TADOConnection& db = testsupport::connMain();
    state.counters["stavaka"] = db.ExecuteScalar("SELECT count(*) FROM FinancijskoStavke").toDouble();
    const QString program = QCoreApplication::applicationDirPath() + "/../bin/welmo";
    for (auto _ : state) {
        state.PauseTiming();
        db.Execute("DELETE FROM PregledAktivnosti");
        QProcess p;
        p.setProgram(program);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setArguments({"/INI datoteka=" + b.ini, "/login", kKorisnik, kLozinka, "nobg"});
        state.ResumeTiming();
        p.start();
        bool prijavljen = false;
        QElapsedTimer limit;
        limit.start();
        while (!prijavljen && limit.elapsed() < 60000 && p.state() != QProcess::NotRunning) {
            prijavljen =
                db.ExecuteScalar("SELECT count(*) FROM PregledAktivnosti WHERE Akcija = 'PRIJAVA'").toInt() >
                0;
            if (!prijavljen)
                QThread::usleep(500);
        }
        state.PauseTiming();
        p.kill();
        p.waitForFinished();
        if (!prijavljen) {
            state.SkipWithError("the program did not reach the main window");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
