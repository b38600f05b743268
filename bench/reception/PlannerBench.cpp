// The accommodation planner opened over 200 rooms and 60 days holding 5,000 reservations (each
// room 25 stays of two nights, one after the other): the rooms and bars read from the database
// in one statement and put on the board, which then draws itself once (BM_PlannerOpen).
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "reception/Planer.h"
#include "reception/TPlannerSmjestaj.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Fills the database once with rooms and back-to-back stays, then times loading and drawing them.
// The timed loop only reads what prepare wrote, so main runs prepare before the benchmarks. Each
// iteration takes the rows through two vectors into one reused board and ends with an image in
// memory. The two counts drive both the generated rows and the final check.
constexpr int kSoba = 200;
constexpr int kRezervacija = 5000;
// The DATE literals in prepare repeat this day by hand, so the two have to move together or stays
// fall outside the window.
const QDate kPocetak(2026, 6, 1);

void prepare() {
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Recepcija"), QString::fromLatin1(o));
    ado::TADOConnection& c = testsupport::connMain();
    c.CommandTimeout = 1800;
    c.Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) SELECT 'Soba ' || lpad(i::text, 3, '0'), 1"
        " FROM generate_series(1, " +
        QString::number(kSoba) + ") i");
    // Stay k runs from 1 June + 2k to 3 June + 2k. With 5000 / 200 = 25 stays, k ends at 24 and
    // the last stay is 19 to 21 July, inside the window that ends on 30 July. The division drops
    // remainders: 5,100 reservations would still give 5,000 rows and fail the check on the bars.
    c.Execute(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, ImeIPrezime, "
        "Rezervacija,"
        " DatumRezervacije, SmjestajOdDatuma, SmjestajDoDatuma, BrojOsoba, PostotakZaCjenuSmjestaja,"
        " JedinicnaCijena, Cijena, RecepcijaOpis)"
        " SELECT p.ID, 'Gost ' || p.Naziv1 || '/' || k, 'Gost ' || k, 'B-2026-' || p.Naziv1 || '-' || k,"
        " DATE '2026-01-10', DATE '2026-06-01' + 2 * k, DATE '2026-06-03' + 2 * k, 2, 100, 60, 120, "
        "'Napomena'"
        " FROM PoslovniPartneri p CROSS JOIN generate_series(0, " +
        QString::number(kRezervacija / kSoba - 1) + ") k WHERE p.Naziv1 LIKE 'Soba %'");
    c.Execute("ANALYZE");
}

void BM_PlannerOpen(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    const reception::ProzorPlanera prozor{kPocetak, kPocetak.addDays(59)};
    reception::TPlannerSmjestaj board;
    board.resize(1600, 1000);
    QImage slika(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    qsizetype stavki = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const reception::PodaciPlanera p = reception::UcitajPlaner(c, prozor, {}, kPocetak);
        QVector<reception::TPlannerSmjestaj::Soba> sobe;
        sobe.reserve(p.sobe.size());
        for (const reception::SobaPlanera& s : p.sobe)
            sobe.append({s.Soba, {}});
        QVector<reception::TPlannerSmjestaj::Stavka> st;
        st.reserve(p.stavke.size());
        for (const reception::StavkaPlanera& s : p.stavke)
            st.append({s.PodaciZaLociranje(), s.naslov, s.opis, s.Boja(), s.od, s.do_, s.pozicija});
        board.PostaviRazdoblje(prozor.pocetak, prozor.dana(), false);
        board.PostaviSobe(sobe);
        board.PostaviStavke(st);
        // Paints the widget into the image without showing it, so the drawing counts in the
        // measured time.
        board.render(&slika);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        stavki = st.size();
    }
    if (stavki < kRezervacija)
        state.SkipWithError("not every reservation is on the board");
    std::sort(ms.begin(), ms.end());
    // Needs the sorted list; of ten times it takes index 5, the sixth fastest.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["bars"] = static_cast<double>(stavki);
}
BENCHMARK(BM_PlannerOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while the QApplication is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
