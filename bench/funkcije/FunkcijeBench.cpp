// The currency of a date and the fiscal QR code of a receipt, on the benchmark cluster.
#include "funkcije/KodoviSlike.h"
#include "funkcije/ValutaZaDatum.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times two lookups against a small fixed data set that conn() inserts on its first call and then
// leaves alone, guarded by a static flag. Each benchmark calls conn() before its loop, so seeding
// stays out of the measured time however often the library calls the function. The two QR
// benchmarks read the one seeded receipt and differ in their settings and in one flag. main()
// drops the test objects only after the last run.
ado::TADOConnection& conn() {
    static bool ready = false;
    ado::TADOConnection& c = testsupport::connMain();
    if (!ready) {
        c.Execute(
            "DELETE FROM ValuteTecajevi; DELETE FROM Valute;"
            "INSERT INTO Valute (ID, Naziv, Oznaka, TroslovnaOznaka) VALUES"
            " ('6b1f0c0e-0000-4000-8000-000000000191', 'Kuna', 'kn', 'HRK'),"
            " ('6b1f0c0e-0000-4000-8000-000000000978', 'Euro', '€', 'EUR');"
            "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti,"
            " ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) VALUES"
            " ('6b1f0c0e-0000-4000-8000-000000000191', 'Kuna', '1994-05-30', '2022-12-31', 1,"
            "  '6b1f0c0e-0000-4000-8000-000000000978', '2022-09-05', '2022-12-31', '/', 7.5345),"
            " ('6b1f0c0e-0000-4000-8000-000000000978', 'Euro', '2023-01-01', '2099-12-31', 1,"
            "  '6b1f0c0e-0000-4000-8000-000000000191', '2023-01-01', '2023-12-31', '*', 7.5345);"
            "INSERT INTO POSBlagajnaZaglavlja (ID, Broj, Datum, FisJIR, FisZastitniKodIzdavatelja,"
            " FisDatumVrijemeIzdavanja, FisIznosUkupno) VALUES ('6b1f0c0e-0000-4000-8000-0000000000aa', 1,"
            " '2024-05-06', '2b0e6e2f-1c3d-4e5f-8a9b-0c1d2e3f4a5b', '8f3a2e1d4c5b6a7980f1e2d3c4b5a697',"
            " '2024-05-06 10:15:00', 1234.56);");
        // Refreshes the planner's statistics, so that the timed queries are planned for the rows
        // just inserted.
        testsupport::connOwner().Execute("ANALYZE ValuteTecajevi; ANALYZE Valute");
        ready = true;
    }
    return c;
}

void BM_ValutaZaDatum(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    // The dates sit around the currency change: the last kuna day at 18:00, the first euro day, a
    // later euro day and an early kuna day. An empty QTime beside a valid date gives midnight.
    const QDateTime dani[] = {
        QDateTime(QDate(2022, 12, 31), QTime(18, 0)), QDateTime(QDate(2023, 1, 1), QTime()),
        QDateTime(QDate(2024, 6, 15), QTime(9, 30)), QDateTime(QDate(2019, 3, 1), QTime())};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(funkcije::OznakaDomaceValute(c, dani[i++ % 4]));
}
BENCHMARK(BM_ValutaZaDatum);

// The seeded receipt's ID in braces and capitals; PostgreSQL reads this form as the same uuid.
const QString kRacun = QStringLiteral("{6B1F0C0E-0000-4000-8000-0000000000AA}");

void BM_FiskalniQRKod(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    // Lives for the whole function and is deleted with its contents on return, so the path in p
    // stays valid for each iteration.
    QTemporaryDir program;
    funkcije::PostavkeKodova p;
    p.PutanjaPrograma = program.path() + '/';
    p.QRKodSirinaPOS = 177;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            funkcije::FormirajHtmlFiskalniQRKod(c, p, kRacun, "POSBlagajna", false, false));
}
BENCHMARK(BM_FiskalniQRKod);

void BM_FiskalniQRKod_Adresa(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    funkcije::PostavkeKodova p;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            funkcije::FormirajHtmlFiskalniQRKod(c, p, kRacun, "POSBlagajna", true, false));
}
BENCHMARK(BM_FiskalniQRKod_Adresa);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
