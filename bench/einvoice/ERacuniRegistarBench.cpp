// The register of incoming e-invoices over 100,000 rows of one business entity: the window
// opened until its first rows are shown, and the list alone reopened in each of its orders.
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/registri/FinancijskoUlazniERacuni.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
std::unique_ptr<shell::TdmMain> dm;

void prepare() {
    dm = std::make_unique<shell::TdmMain>();
    dm->connMain.Open(testsupport::suiteParams());
    ado::TADOConnection& c = dm->connMain;
    const QString ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES "
                                       "('Bench d.o.o.', 'Bench d.o.o.', '12345678903') RETURNING ID")
                           .toString();
    // The entity's e-invoices over three years of imports, and as many of another entity.
    for (const QString& subjekt :
         {QStringLiteral("'") + ro + QStringLiteral("'"), QStringLiteral("gen_random_uuid()")})
        c.Execute(
            QStringLiteral(
                "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna,"
                " PoslovniPartnerNaziv, Datum, DatumIsporuke, InsertTime, IznosRacuna, KnjizenjeURA,"
                " Likvidirano, NacinPlacanja, eVrstaDokumenta, PoslovniProces, NazivDatoteke)"
                " SELECT %1, i || '-P1-1', 'Partner ' || (i % 500), DATE '2024-01-01' + (i % 1000),"
                " DATE '2024-01-01' + (i % 1000), TIMESTAMP '2024-01-02' + (i % 1000) * INTERVAL '1 day'"
                " + (i % 7) * INTERVAL '1 hour', 10 + i % 1000, (i % 2)::smallint, (i % 3 = "
                "0)::int::smallint,"
                " 'T', '380', 'P1', 'eRacun_' || i || '.xml' FROM generate_series(1, %2) i")
                .arg(subjekt)
                .arg(kRows));
    testsupport::connOwner().Execute(QStringLiteral("VACUUM ANALYZE FinancijskoUlazniERacuni"));
    dm->qRadneOrganizacije.Close();
    dm->qRadneOrganizacije.Open();
    dm->qRadneOrganizacije.Locate("ID", ro);
    framework::shellHooks().connMain = &c;
}

void BM_ERacuniRegistarFirstRows(benchmark::State& state) {
    double prvi = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto* form =
            new einvoice::registri::TfrmUlazniERacuni(nullptr, QStringLiteral("Financijsko knjigovodstvo"));
        form->RunCreate();
        form->resize(1200, 800);
        form->show();
        form->grdMain->grab();
        prvi += static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (form->qMain->IsEmpty() || form->grdMain->model()->rowCount() == 0)
            state.SkipWithError("the register showed no rows");
        // The download of the box that follows is answered (cancelled) by the dialog seam.
        QApplication::processEvents();
        delete form;
        QApplication::processEvents();
    }
    // The mean over the iterations.
    state.counters["first_rows_ms"] = benchmark::Counter(prvi, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ERacuniRegistarFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The list reopened by "&Prikaži" in each order (0 import date, 1 delivery, 2 e-invoice date)
// until its first rows are painted, each with its running number.
void BM_ERacuniRegistarOrder(benchmark::State& state) {
    auto* form =
        new einvoice::registri::TfrmUlazniERacuni(nullptr, QStringLiteral("Financijsko knjigovodstvo"));
    form->RunCreate();
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    QRadioButton* redoslijed[] = {form->rbPoDatumuUvoza, form->rbPoDatumuIsporuke, form->rbPoDatumuERacuna};
    redoslijed[state.range(0)]->setChecked(true);
    double prvi = 0;
    for (auto _ : state) {
        // The previous list is complete (its key list arrived), as after a moment's look at it.
        state.PauseTiming();
        form->qMain->RecordCount();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        form->OnFilterChange();
        // The grid paints its first rows (the running number of each is computed then).
        form->grdMain->grab();
        prvi += static_cast<double>(t.nsecsElapsed()) / 1e6;
        QApplication::processEvents();
    }
    state.counters["first_rows_ms"] = benchmark::Counter(prvi, benchmark::Counter::kAvgIterations);
    delete form;
}
BENCHMARK(BM_ERacuniRegistarOrder)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    // The download's period dialog at every opening is cancelled.
    for (int i = 0; i < 100; ++i)
        noBlockingDialogs.onDialog([](QDialog&) { return 0; });
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    einvoice::posrednici::OslobodiPostavkePosrednika();
    dm.reset();
    testsupport::dropSuiteObjects();
    return 0;
}
