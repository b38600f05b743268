// BM_ColdStartToMainWindow: the program is started as a process with "/login" and the time
// runs until its start-up sequence has logged the user in, chosen the business entity and
// written the "PRIJAVA" activity row (the last database step before the main window is
// left to the user). The database holds 1,000,000 general-ledger lines, made once by
// set-based SQL.
#include "funkcije/Okruzenje.h"
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int kStavaka = 1000000;

QString literal(const QString& t) {
    return '\'' + QString(t).replace('\'', "''") + '\'';
}

struct Baza {
    QString ini;
    QTemporaryDir dir;

    Baza() {
        // The installation is the administrator's: its rows are written as the database owner, the
        // program's first administrator, who also starts the program (the owner of the schema's
        // routines, such as the activity log's, and of the settings row of user 1, "dbo").
        ado::TADOConnection& db = testsupport::connOwner();
        // Making a million lines takes longer than a statement of the program may on a busy machine.
        const int zadano = db.CommandTimeout;
        db.CommandTimeout = 0;
        // The modules and their rights come from the initial data alone.
        testsupport::oduzmiZadanaPrava();
        // The installation as the program's first start leaves it: the initial data filled by the
        // program's own routine (code lists, modules, the administrator's rights and settings),
        // then an entity with its form of organisation, which the main window needs to show its
        // modules (without one it stops at "Za poslovni subjekt nije definiran oblik radne
        // organizacije!").
        {
            testsupport::ScriptedDialogs obavijesti;
            if (!shell::InicijalizacijaPodataka(db, QCoreApplication::applicationDirPath() +
                                                        "/../bin/constantvalues.ini"))
                throw std::runtime_error("the initial data could not be filled: " +
                                         obavijesti.lastText().toStdString());
        }
        const QString ro =
            db.ExecuteScalar(
                  "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PravnaOsoba, OblikRadneOrganizacijeID) "
                  "SELECT 'Bench d.o.o.', 'Bench', 1, ID FROM ObliciRadnihOrganizacija WHERE Naziv = "
                  "'Poduzeće' RETURNING ID::text")
                .toString();
        if (ro.isEmpty())
            throw std::runtime_error("the initial data has no form of organisation 'Poduzeće'");
        if (db.Execute(QString("UPDATE Postavke SET DefaultRadnaOrganizacijaID = %1 WHERE UserID = 1")
                           .arg(literal(ro))) == 0)
            db.Execute(QString("INSERT INTO Postavke (UserID, DefaultRadnaOrganizacijaID) VALUES (1, %1)")
                           .arg(literal(ro)));

        // The ledger lines: twelve monthly journal headers of the entity in the current year (the
        // administrator's posting period as the initial data sets it), the lines spread over them,
        // each with an amount on one side and its open amount.
        db.Execute(
            QString("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Datum, Broj) SELECT "
                    "%1::uuid, date_trunc('year', current_date) + (m - 1) * interval '1 month', m FROM "
                    "generate_series(1, 12) m")
                .arg(literal(ro)));
        db.Execute(
            QString("INSERT INTO FinancijskoStavke (ZaglavljeID, Opis, Dugovni, Potrazni, DugovniOtvoren, "
                    "PotrazniOtvoren) SELECT z.ID, 'Stavka ' || g, a.d, a.p, a.d, a.p FROM "
                    "generate_series(1, %2) g CROSS JOIN LATERAL (SELECT CASE WHEN g % 2 = 0 THEN "
                    "round((random() * 10000)::numeric, 2) ELSE 0 END AS d, CASE WHEN g % 2 = 1 THEN "
                    "round((random() * 10000)::numeric, 2) ELSE 0 END AS p) a JOIN FinancijskoZaglavlja z "
                    "ON z.RadnaOrganizacijaID = %1::uuid AND z.Broj = g % 12 + 1")
                .arg(literal(ro))
                .arg(kStavaka));
        db.Execute("ANALYZE FinancijskoStavke");
        db.CommandTimeout = zadano;

        ini = dir.filePath("postavke.ini");
        QFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Text);
        const ado::ConnectionParams p = testsupport::superuserParams();
        QTextStream(&f) << "[Database]\nSQLServer=" << p.Server << "," << p.Port
                        << "\nName=" << testsupport::suiteDatabaseName() << "\n";
    }
};

Baza& baza() {
    static Baza b;
    return b;
}

// The warning of a full disk that the program shows at its start, before the login, as its
// start-up check words it (empty when the disks have room).
QString upozorenjeDiska(const QString& mapaPrograma) {
    const auto posto = [](const QString& putanja) {
        const double ukupno = funkcije::DohvatiProstorNaDisku(putanja, QStringLiteral("ukupno"));
        return ukupno <= 0
                   ? 0.0
                   : funkcije::DohvatiProstorNaDisku(putanja, QStringLiteral("zauzeto")) / (ukupno / 100);
    };
    const QString sustav = QStorageInfo::root().rootPath();
    return funkcije::TekstZauzecaDiska(sustav, posto(sustav), QStorageInfo(mapaPrograma).rootPath(),
                                       posto(mapaPrograma));
}

void BM_ColdStartToMainWindow(benchmark::State& state) {
    // The warning waits to be closed, which no one does here: on such a machine the start never
    // reaches its login, and the benchmark says why instead of waiting for it.
    const QString disk = upozorenjeDiska(QCoreApplication::applicationDirPath() + "/../bin/");
    if (!disk.isEmpty()) {
        state.SkipWithError(("the program stops at its start-up warning of a full disk: " + disk.simplified())
                                .toStdString()
                                .c_str());
        return;
    }
    Baza& b = baza();
    // The activity log, which the program appends to at the login, is read and cleared as the
    // administrator: a program user writes it only through the program's routine.
    ado::TADOConnection& db = testsupport::connOwner();
    state.counters["stavaka"] = db.ExecuteScalar("SELECT count(*) FROM FinancijskoStavke").toDouble();
    const QString program = QCoreApplication::applicationDirPath() + "/../bin/welmo";
    for (auto _ : state) {
        state.PauseTiming();
        db.Execute("DELETE FROM PregledAktivnosti");
        QProcess p;
        p.setProgram(program);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setArguments({"/INI datoteka=" + b.ini, "/login", testsupport::kOwnerName,
                        testsupport::kOwnerPassword, "nobg"});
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
