// BM_VatReturnFill: the VAT return's fill by invoices (the general ledger's issued and
// received VAT books, every position) over a month of 100,000 VAT-book rows, with as many
// rows in the month before it. BM_VatReturnFillCollectedFees: the fill by collected fees over
// the same month, half the issued and received rows paid by items of the month's bank statements.
#include "tax/IznosiPDV.h"
#include "tax/PunjenjePDV.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times two ways of filling the VAT return from one and the same ledger. Whichever benchmark runs
// first builds the fixture through knjige(), before its timed loop starts, and the other gets the
// same object. Each passes the fixture's entity ID with January 2026 as the period and reports one
// VAT amount beside the time, so that a change in the result shows as well as a change in speed.
struct Knjige {
    QString ro;
    Knjige() {
        testsupport::postaviNeutralneKuke();
        ado::TADOConnection& c = testsupport::connMain();
        ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench d.o.o.') RETURNING ID")
                 .toString();
        // 20,000 vouchers of 10 lines make 200,000 rows; vouchers above 10,000 are moved back 31
        // days, into December 2025. The line number r = n * 10 + i decides the rest: r % 5 under 3
        // gives an issued row, otherwise a received one, so 60,000 and 40,000 a month. For r = 10
        // the row is issued and r % 12 = 10 picks array element 11, position 214; r = 13 is
        // received, on position 314. Payments take the January rows with r % 4 under 2, 50,000 of
        // them. Statements are numbered from 30000, clear of the vouchers.
        c.Execute(QStringLiteral(R"SQL(
CREATE TEMP TABLE bench_konta AS
  SELECT p::text AS Pozicija, gen_random_uuid() AS ID FROM generate_series(101, 111) p
  UNION ALL SELECT p::text, gen_random_uuid() FROM generate_series(201, 215) p
  UNION ALL SELECT p::text, gen_random_uuid() FROM generate_series(301, 315) p;
INSERT INTO KontniPlan (ID, Konto, Naziv, PDVPozicija_v201401) SELECT ID, 'B' || Pozicija, 'Bench ' || Pozicija, Pozicija FROM bench_konta;
INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT 'BI' WHERE NOT EXISTS (SELECT 1 FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BI');
INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID)
  SELECT 'Bench', ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BI' LIMIT 1;
INSERT INTO PorezneKnjige (Naziv) VALUES ('Bench');
CREATE TEMP TABLE bench_nalozi AS
  SELECT gen_random_uuid() AS ID, n, DATE '2026-01-01' + (n % 31) - CASE WHEN n > 10000 THEN 31 ELSE 0 END AS Datum
  FROM generate_series(1, 20000) n;
INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, Broj)
  SELECT N.ID, :RO, (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bench' LIMIT 1), N.Datum,
         extract(year FROM N.Datum), N.n FROM bench_nalozi N;
CREATE TEMP TABLE bench_stavke AS
  SELECT gen_random_uuid() AS ID, N.ID AS ZaglavljeID, N.n * 10 + i AS r FROM bench_nalozi N, generate_series(0, 9) i;
INSERT INTO FinancijskoStavke (ID, ZaglavljeID, KontoID)
  SELECT S.ID, S.ZaglavljeID, (SELECT K.ID FROM bench_konta K WHERE K.Pozicija = ((ARRAY[101, 103, 104, 108, 109,
         201, 202, 203, 205, 213, 214, 215])[1 + S.r % 12])::text) FROM bench_stavke S WHERE S.r % 5 < 3;
INSERT INTO FinancijskoStavke (ID, ZaglavljeID, KontoID)
  SELECT S.ID, S.ZaglavljeID, (SELECT K.ID FROM bench_konta K WHERE K.Pozicija = (301 + S.r % 15)::text)
  FROM bench_stavke S WHERE S.r % 5 >= 3;
INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, UkupanIznos, Osnovica25, Porez25, Osnovica13, Porez13, Osnovica5_Usluge,
                            Porez5_Usluge, IsporukaDobaraUnutarEU, OslobodjenoIzvoz)
  SELECT S.ID, (SELECT ID FROM PorezneKnjige WHERE Naziv = 'Bench' LIMIT 1), 250.03, 100.01, 25.00, 50.33, 6.54, 10.07,
         0.50, 3.33, 1.11 FROM bench_stavke S WHERE S.r % 5 < 3;
INSERT INTO FinancijskoURA (StavkaID, KnjigaID, UkupniIznos, Osnovica25, Pretporez25MSO, Osnovica10_Usluge, Pretporez10MSO_Usluge)
  SELECT S.ID, (SELECT ID FROM PorezneKnjige WHERE Naziv = 'Bench' LIMIT 1), 141.13, 100.01, 25.00, 13.33, 1.33
  FROM bench_stavke S WHERE S.r % 5 >= 3;
-- Half the rows of the month paid by items of the month's bank statements (one a day).
CREATE TEMP TABLE bench_izvodi AS
  SELECT gen_random_uuid() AS ID, d, DATE '2026-01-01' + d AS Datum FROM generate_series(0, 30) d;
INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, Broj)
  SELECT I.ID, :RO, (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bench' LIMIT 1), I.Datum, 2026,
         30000 + I.d FROM bench_izvodi I;
CREATE TEMP TABLE bench_placanja AS
  SELECT S.ID AS Racun, gen_random_uuid() AS ID, (SELECT I.ID FROM bench_izvodi I WHERE I.d = S.r % 31) AS ZaglavljeID
  FROM bench_stavke S JOIN bench_nalozi N ON N.ID = S.ZaglavljeID WHERE N.n <= 10000 AND S.r % 4 < 2;
INSERT INTO FinancijskoStavke (ID, ZaglavljeID) SELECT ID, ZaglavljeID FROM bench_placanja;
INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) SELECT Racun, ID, 50, 0, 1 FROM bench_placanja;
)SQL")
                      .replace(":RO", "'" + ro + "'"));
        // With no table named, this covers all the ledger tables filled above; without it the
        // planner could work from row counts older than the bulk insert.
        testsupport::connOwner().Execute("ANALYZE");
    }
};

Knjige& knjige() {
    // Google Benchmark may enter a benchmark function several times while it looks for an
    // iteration count; the static keeps the rows from being inserted again.
    static Knjige k;
    return k;
}

void BM_VatReturnFill(benchmark::State& state) {
    Knjige& k = knjige();
    const tax::RazdobljePDV r{k.ro, QDate(2026, 1, 1), QDate(2026, 1, 31)};
    tax::IznosiObrascaPDV iznosi;
    for (auto _ : state) {
        tax::DohvatiIznoseZa(testsupport::connMain(), "Financijsko", r, iznosi);
        benchmark::DoNotOptimize(iznosi);
    }
    state.counters["II.3 VAT"] = iznosi.II(3).pdv.toDouble();
}
// Wall time is what counts here, because the database server works in another process, whose time
// the client's CPU clock does not see.
BENCHMARK(BM_VatReturnFill)->Unit(benchmark::kMillisecond)->UseRealTime();

// Entity and period are those of the benchmark above, so the two times can be compared. The
// fixture's payments fall on 1 to 31 January, inside the period.
void BM_VatReturnFillCollectedFees(benchmark::State& state) {
    Knjige& k = knjige();
    const tax::RazdobljePDV r{k.ro, QDate(2026, 1, 1), QDate(2026, 1, 31)};
    tax::IznosiObrascaPDV iznosi;
    for (auto _ : state) {
        tax::DohvatiIznoseZaFinancijsko_ObracunPremaNaplacenimNaknadama(testsupport::connMain(),
                                                                        tax::IzgledPDV::v202601, r, iznosi);
        benchmark::DoNotOptimize(iznosi);
    }
    state.counters["II.3 VAT"] = iznosi.II(3).pdv.toDouble();
}
BENCHMARK(BM_VatReturnFillCollectedFees)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// No fixture is built here, so a filter that selects no benchmark costs no inserts. The drop has
// to follow the run, as both benchmarks share the rows.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
