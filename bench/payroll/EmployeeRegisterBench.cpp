// The employee record opened by the HR clerk over 10,000 employees of one entity, each with two
// residences, a family member, a tax-relief period and two work places: the time from creating
// the form to its list and child pages standing on their first rows.
#include "framework/ShellHooks.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kDjelatnika = 10000;
QString ro;

void prepare() {
    // The four rights are granted before any employee data is written through connMain and before
    // the first form is created.
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    ado::TADOConnection& c = testsupport::connMain();
    c.CommandTimeout = 1800;
    ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench HR d.o.o.') RETURNING ID")
             .toString();
    // The ID may arrive in braces, which are stripped from a copy so that `ro` keeps its form for
    // the form's constructor. The cast is needed in the UNION ALL below: PostgreSQL would resolve
    // a bare literal there as text, which it does not assign to a uuid column.
    const QString r = "'" + QString(ro).remove('{').remove('}') + "'::uuid";
    // Padding makes names and numbers unique and of fixed width: i = 42 gives Prezime00042 and
    // 00000000042. Sorting by surname therefore follows the numbers, up to 99999.
    c.Execute(QString("INSERT INTO KadrovskaDjelatnici (Ime, Prezime, OIB) SELECT 'Ime' || i, 'Prezime' || "
                      "lpad(i::text, 5, '0'), lpad(i::text, 11, '0') FROM generate_series(1, %1) i")
                  .arg(kDjelatnika));
    // Two rows per employee, 20,000 in all: a closed period to the end of 2019 and an open one
    // from the next day, so the periods neither overlap nor leave a gap. The selects have no
    // filter and take in every employee in the table.
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, RadnaOrganizacijaID, OdDatuma, DoDatuma, "
        "PrimaPlacu) SELECT ID, " +
        r +
        ", DATE '2015-01-01', DATE '2019-12-31', 1 FROM KadrovskaDjelatnici "
        "UNION ALL SELECT ID, " +
        r + ", DATE '2020-01-01', NULL, 1 FROM KadrovskaDjelatnici");
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciPrebivalista (DjelatnikID, OdDatuma, DoDatuma, Adresa) SELECT ID, "
        "DATE '2010-01-01', DATE '2019-12-31', 'Ulica 1' FROM KadrovskaDjelatnici UNION ALL SELECT ID, DATE "
        "'2020-01-01', NULL, 'Ulica 2' FROM KadrovskaDjelatnici");
    c.Execute("INSERT INTO KadrovskaDjelatniciClanoviObitelji (DjelatnikID, Ime, Prezime, Dijete) SELECT ID, "
              "'Dijete', "
              "Prezime, 1 FROM KadrovskaDjelatnici");
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni) SELECT ID, DATE "
        "'2024-01-01', 1 FROM KadrovskaDjelatnici");
    c.Execute("ANALYZE");
}

// Each pass builds a new form, so nothing held by the previous form object shortens the next
// opening. One timer serves both lists: `stvaranje` stops after RunCreate, `ms` after show(), so
// the opening time includes the creation time. If creation takes 300 ms and showing 100 ms, they
// record 300 and 400.
void BM_EmployeeRegisterOpen(benchmark::State& state) {
    std::vector<double> ms, stvaranje;
    int redova = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        payroll::hr::TfrmKadrovskaDjelatnici f(nullptr, QStringLiteral("Kadrovska evidencija"), ro);
        f.RunCreate();
        stvaranje.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        f.show();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // The checks and the closing come after the last reading, so they count in the library's
        // own time but not in the two medians.
        redova = f.qMain->RecordCount();
        if (f.qRadnaMjesta->IsEmpty())
            state.SkipWithError("the first employee's work places are missing");
        f.close();
    }
    // A list cut short would open faster and give a flattering time, so the row count has to equal
    // the number of employees inserted.
    if (redova != kDjelatnika)
        state.SkipWithError("the list does not hold every employee");
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    std::sort(stvaranje.begin(), stvaranje.end());
    state.counters["create_median_ms"] = stvaranje[stvaranje.size() / 2];
    state.counters["employees"] = redova;
}
BENCHMARK(BM_EmployeeRegisterOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value already in the environment is kept, which lets the form be watched on a
    // real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    // The hook holds a pointer to the shared connection and has to be set before the benchmark
    // creates its first form.
    framework::shellHooks().connMain = &testsupport::connMain();
    // Declared in main so that it stays in force through the preparation and all the passes.
    testsupport::ScriptedDialogs tiho;
    tiho.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
