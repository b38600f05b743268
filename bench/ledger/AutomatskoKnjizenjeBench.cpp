// The automatic posting of a period: 10,000 closed invoices of five lines (products and other
// goods at 25 % and 13 %) and 10,000 cash sales of five lines, each run posting them all; between
// runs the postings are taken away again.
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// Times the posting of issued invoices and of cash sales, and sets each run against plain SQL that
// writes the same rows. One fixture, built on first use, serves both benchmarks: Podaci carries
// the IDs of its entity and its two document kinds. A run goes in a fixed order: Vrati resets the
// documents, Knjizi times the posting, and GoliUpis copies what was posted, resets again and times
// the bare rewrite. GoliUpis needs the posted rows still in place, and the rows it leaves behind
// are removed by the next Vrati.
struct Podaci {
    QString ro, racun, gotovinski;
};

// The static local is filled by the lambda on the first call and later calls get the same IDs, so
// the 20,000 documents are inserted once per process. Knjizi makes that call before its loop, so
// the loading is not timed.
Podaci& podaci() {
    static Podaci p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        // Appends the RETURNING clause itself, so a statement passed in must not carry one, and it
        // should insert a single row, since a single ID comes back.
        auto id = [&c](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
        Podaci x;
        // The statuses, sides and account kinds the initial data may hold already.
        auto red = [&c](const QString& tablica, const QString& stupac, const QString& vrijednost,
                        const QString& naziv) {
            // With an empty naziv the Naziv column is left out of the insert. The calls for Strane
            // and VrsteKonta need that: Naziv is already their key column, and PostgreSQL refuses
            // a column named twice in one insert.
            c.Execute("INSERT INTO " + tablica + " (" + stupac + (naziv.isEmpty() ? "" : ", Naziv") +
                      ") SELECT '" + vrijednost + "'" + (naziv.isEmpty() ? "" : ", '" + naziv + "'") +
                      " WHERE NOT EXISTS (SELECT 1 FROM " + tablica + " WHERE " + stupac + " = '" +
                      vrijednost + "')");
            // The ID is read back by key because the insert above writes nothing when the value
            // already exists. If several rows share the value, the lowest ID is taken.
            return c
                .ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + stupac + " = '" + vrijednost +
                               "' ORDER BY ID LIMIT 1")
                .toString();
        };
        // Only the presence of these three rows matters here, so their IDs are dropped; Vrati and
        // GoliUpis look up Z and K by Oznaka themselves.
        red("StatusiKnjizenja", "Oznaka", "Z", "Zaključen");
        red("StatusiKnjizenja", "Oznaka", "K", "Knjižen");
        red("FinancijskoStatusi", "Oznaka", "A", "Automatski");
        const QString d = red("Strane", "Naziv", "Dugovna", {});
        const QString p = red("Strane", "Naziv", "Potražna", {});
        const QString an = red("VrsteKonta", "Naziv", "Analitički", {});
        const QString si = red("VrsteKonta", "Naziv", "Sintetički", {});
        // This account takes the totals and the means of payment on the debit side; the next one
        // takes revenue and tax on the credit side.
        const QString kupac =
            id("INSERT INTO KontniPlan (Konto, VrstaKontaID) VALUES ('1200-bench', '" + an + "')");
        const QString konto =
            id("INSERT INTO KontniPlan (Konto, VrstaKontaID) VALUES ('7500-bench', '" + si + "')");
        x.ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench knjiženje')");
        const QString pj =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + x.ro +
               "', 'B')");
        const QString dok = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('IRA bench')");
        const QString knjiga = id("INSERT INTO PorezneKnjige (Naziv) VALUES ('IRA bench')");
        const QString kl = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        const QString klg =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        // Each entry assigns an account and a side to one posting slot, s for the invoices and g
        // for the cash sales, whose columns begin with KnjizenjeGR. For Proizvodi and PDV22, s
        // gets KnjizenjeProizvodiPDV22KontoID and KnjizenjeProizvodiPDV22StranaID. That makes 1 +
        // 2 * 9 = 19 slots in s and 18 + 6 + 1 = 25 in g, each list joined into a single UPDATE.
        QStringList s, g;
        for (const QString& slot : {"UkupanIznos"})
            s << "Knjizenje" + slot + "KontoID = '" + kupac + "', Knjizenje" + slot + "StranaID = '" + d +
                     "'";
        for (const QString& gr : {"Proizvodi", "Ostalo"})
            for (const QString& x9 : {"Prihod0", "Prihod10", "Prihod22", "Prihod23", "PDV10", "PDV22",
                                      "PDV23", "PovratnaNaknada", "PorezNaPotrosnju"}) {
                s << "Knjizenje" + gr + x9 + "KontoID = '" + konto + "', Knjizenje" + gr + x9 +
                         "StranaID = '" + p + "'";
                g << "KnjizenjeGR" + gr + x9 + "KontoID = '" + konto + "', KnjizenjeGR" + gr + x9 +
                         "StranaID = '" + p + "'";
            }
        for (const QString& slot : {"UkupanIznos1", "Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo"})
            g << "KnjizenjeGR" + slot + "KontoID = '" + kupac + "', KnjizenjeGR" + slot + "StranaID = '" + d +
                     "'";
        // The second total is credited to the revenue account, opposite to UkupanIznos1, which is
        // debited above.
        g << "KnjizenjeGRUkupanIznos2KontoID = '" + konto + "', KnjizenjeGRUkupanIznos2StranaID = '" + p +
                 "'";
        x.racun = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, KnjizenjeDokumentID, KnjizenjeOpis, "
                     "KnjizenjeKnjigaIRAID) VALUES ('Račun', '" +
                     kl + "', '" + dok + "', 'IR ', '" + knjiga + "')");
        c.Execute("UPDATE FakturiranjeDokumenti SET " + s.join(", ") + " WHERE ID = '" + x.racun + "'");
        x.gotovinski =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, KnjizenjeGRDokumentID, KnjizenjeGROpis, "
               "KnjizenjeGRKnjigaIRAID) VALUES ('Gotovinski', '" +
               klg + "', '" + dok + "', 'GR ', '" + knjiga + "')");
        c.Execute("UPDATE FakturiranjeDokumenti SET " + g.join(", ") + " WHERE ID = '" + x.gotovinski + "'");
        const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Bench kupac')");
        const QString proizvod =
            id("INSERT INTO FakturiranjeRoba (Naziv, Proizvod) VALUES ('Bench proizvod', 1)");
        const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Bench roba')");
        // Both kinds get the numbers 1 to 10,000. The day is 1 February plus g % 28, so g = 27
        // falls on 28 February and g = 28 on the 1st again: every document lies inside the period
        // that Knjizi posts.
        for (const QString& vrsta : {x.racun, x.gotovinski})
            c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                      "PoslovnaJedinicaID, PoslovniPartnerID, Broj, FiskalniBroj, Datum, DatumIzdavanja, "
                      "Zakljucen, "
                      "Kartice) SELECT '" +
                      x.ro + "', '" + vrsta + "', '" + pj + "', '" + partner +
                      "', g, g, '2026-02-01'::timestamp + (g % 28) * interval '1 day', '2026-02-01', 1, 0 "
                      "FROM generate_series(1, 10000) g");
        c.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlazniIznos, "
                  "PorezNaDodanuVrijednostPosto) "
                  "SELECT z.ID, CASE WHEN n % 2 = 0 THEN '" +
                  proizvod + "'::uuid ELSE '" + roba +
                  "'::uuid END, 12.50 * n, CASE WHEN n = 3 THEN 13 ELSE 25 END FROM FakturiranjeZaglavlja z, "
                  "generate_series(1, 5) n WHERE z.RadnaOrganizacijaID = '" +
                  x.ro + "'");
        // Statistics before the session's first statement over the documents, as a working
        // database has them: a plan cached without them would stay for the whole session.
        testsupport::connOwner().Execute("ANALYZE");
        return x;
    }();
    return p;
}

// Takes the database back to the state before a posting. It also runs before the first posting,
// because the fixture's insert names no posting status and the documents get their Z here.
void Vrati(ado::TADOConnection& c, const Podaci& x) {
    // The posted vouchers' statuses are the administrator's to clear.
    testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
    // Rows that refer to the vouchers go first and the vouchers last. The voucher tables are
    // emptied for all entities, while the status is put back only on the documents of this one.
    c.Execute(
        "DELETE FROM FinancijskoIRA; DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoStavke; "
        "DELETE FROM FinancijskoZaglavlja; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID "
        "FROM StatusiKnjizenja WHERE Oznaka = 'Z') WHERE RadnaOrganizacijaID = '" +
        x.ro + "'");
    // Clears out the dead rows of the deletes and refreshes the statistics, so that a run does not
    // pay for the one before. PostgreSQL refuses VACUUM inside a transaction block, so Vrati must
    // not be called between BeginTrans and CommitTrans.
    testsupport::connOwner().Execute("VACUUM ANALYZE");
}

// The floor of a run: the rows the run wrote (vouchers, items, VAT-book rows, the documents'
// links and their status "K") written again into the same tables, under the same keys, indexes
// and triggers, by one statement per table in one transaction, from copies taken after the run.
// Timed right after the run, so that both meet the database in the same state: its time and the
// database server's processor time.
struct Golo {
    // Elapsed time and server processor time of the bare write, both in milliseconds.
    double ms, posluziteljMs;
};
// Must be called while the posted rows are still there: it copies them, lets Vrati delete the
// originals and then times only the writing back.
Golo GoliUpis(ado::TADOConnection& c, const Podaci& x, const testsupport::ProcesorPosluzitelja& posluzitelj) {
    // Temporary tables last as long as the session, so those of the previous run are dropped
    // first. They are visible only to the connection that made them, which is why the copying and
    // the rewriting both use c.
    c.Execute(
        "DROP TABLE IF EXISTS gola_z, gola_s, gola_ira, gola_veze; "
        "CREATE TEMP TABLE gola_z AS SELECT ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum, "
        "PoslovniPartnerID, MjestoTroskaID, Opis, StatusID, InsertTime, InsertUser, UpdateTime, UpdateUser "
        "FROM "
        "FinancijskoZaglavlja; "
        "CREATE TEMP TABLE gola_s AS SELECT ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
        "MjestoTroskaID, VeznaOznaka, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, InsertTime, "
        "InsertUser, UpdateTime, UpdateUser FROM FinancijskoStavke; "
        "CREATE TEMP TABLE gola_ira AS SELECT * FROM FinancijskoIRA; "
        "CREATE TEMP TABLE gola_veze AS SELECT ID, Datum, FakturiranjeZaglavljeID, FinancijskoZaglavljeID "
        "FROM "
        "FakturiranjeFinancijsko");
    // Looked up before the clock starts, so that the timed part holds nothing but the writes.
    const QString status = c.ExecuteScalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K' ORDER BY ID "
                                           "LIMIT 1")
                               .toString();
    // After the reset (which is not timed).
    Vrati(c, x);
    const double prije = posluzitelj.ms();
    const auto od = std::chrono::steady_clock::now();
    c.BeginTrans();
    // Vouchers are written before the items and links that refer to them. SELECT * matches by
    // position, so the column list here must keep the order in which gola_z was created; the same
    // holds for the items and the links.
    c.Execute("INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum, "
              "PoslovniPartnerID, MjestoTroskaID, Opis, StatusID, InsertTime, InsertUser, UpdateTime, "
              "UpdateUser) SELECT * FROM gola_z ORDER BY ID");
    c.Execute("INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
              "MjestoTroskaID, VeznaOznaka, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, "
              "InsertTime, InsertUser, UpdateTime, UpdateUser) SELECT * FROM gola_s ORDER BY ZaglavljeID, "
              "RedniBroj");
    // No column list is needed, as gola_ira was made with SELECT * from this very table.
    c.Execute("INSERT INTO FinancijskoIRA SELECT * FROM gola_ira ORDER BY ID");
    c.Execute("INSERT INTO FakturiranjeFinancijsko (ID, Datum, FakturiranjeZaglavljeID, "
              "FinancijskoZaglavljeID) SELECT * FROM gola_veze ORDER BY ID");
    // The links name the documents that were posted, so only those get the status K.
    c.Execute("UPDATE FakturiranjeZaglavlja f SET StatusKnjizenjaID = '" + status +
              "' FROM gola_veze v WHERE f.ID = v.FakturiranjeZaglavljeID");
    c.CommitTrans();
    // A braced list is evaluated from left to right: the clock is read first, and the query for
    // the server's processor time stays out of the elapsed time.
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - od).count(),
            posluzitelj.ms() - prije};
}

// Common body of both benchmarks; gotovinski picks the posting method and the document kind. Each
// iteration yields one posting time and one bare time taken right after it.
void Knjizi(benchmark::State& state, bool gotovinski) {
    const Podaci& x = podaci();
    ado::TADOConnection& c = testsupport::connMain();
    // The database server's processor time of the run, which the machine's load does not stretch.
    const testsupport::ProcesorPosluzitelja posluzitelj(c);
    double posluziteljMs = 0;
    std::vector<double> vremena, gola, omjeri, omjeriPosluzitelja;
    for (auto _ : state) {
        // The reset and the first processor reading are kept out of the library's time.
        state.PauseTiming();
        Vrati(c, x);
        const double prije = posluzitelj.ms();
        state.ResumeTiming();
        // A clock of its own runs beside the library's, because the median and the ratios need the
        // time of each single run.
        const auto od = std::chrono::steady_clock::now();
        ledger::automatsko::OkruzenjeKnjizenja o{c, x.ro, QString(), QDate(2026, 3, 2), {}, {}};
        ledger::automatsko::AutomatskoKnjizenje k(o);
        const int n = gotovinski
                          ? k.KnjiziGotovinskeRacune({}, x.gotovinski, false, {2026, 2, 1}, {2026, 2, 28})
                          : k.KnjiziIzlazneRacune({}, x.racun, false, {2026, 2, 1}, {2026, 2, 28}, false);
        state.PauseTiming();
        vremena.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - od).count());
        // Read before GoliUpis is called, otherwise the bare write would be counted as work of the
        // posting.
        const double posluziteljRun = posluzitelj.ms() - prije;
        posluziteljMs += posluziteljRun;
        if (n != 10000)
            state.SkipWithError("not every document was posted");
        const Golo golo = GoliUpis(c, x, posluzitelj);
        // Each run is divided by its own floor and the median is taken of those ratios, so a slow
        // spell that hits both halves of a pair largely cancels out. A floor of zero gives no
        // ratio.
        gola.push_back(golo.ms);
        if (golo.ms > 0)
            omjeri.push_back(vremena.back() / golo.ms);
        if (golo.posluziteljMs > 0)
            omjeriPosluzitelja.push_back(posluziteljRun / golo.posluziteljMs);
        state.ResumeTiming();
    }
    state.counters["server_cpu_ms"] = posluziteljMs / static_cast<double>(state.iterations());
    // Milliseconds become microseconds and are spread over 10,000 documents and the number of
    // runs: 8,000 ms over 2 runs gives 400 per document. The 10,000 must follow the number of
    // documents the fixture creates per kind.
    state.counters["server_cpu_us_per_document"] =
        posluziteljMs * 1000.0 / 10000.0 / static_cast<double>(state.iterations());
    state.counters["median_ms"] = testsupport::median(vremena);
    state.counters["bare_sql_ms"] = testsupport::median(gola);
    // Without a single usable ratio the counter is left out of the output.
    if (!omjeri.empty())
        state.counters["ratio_to_bare"] = testsupport::median(omjeri);
    if (!omjeriPosluzitelja.empty())
        state.counters["server_cpu_ratio_to_bare"] = testsupport::median(omjeriPosluzitelja);
}

void BM_PostIssuedInvoices(benchmark::State& state) {
    Knjizi(state, false);
}
void BM_PostCashSales(benchmark::State& state) {
    Knjizi(state, true);
}

} // namespace

// The number of runs is fixed, so the library does not search for one by repeating the long reset
// and rewrite.
BENCHMARK(BM_PostIssuedInvoices)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PostCashSales)->Unit(benchmark::kMillisecond)->Iterations(2);

// The fixture is not built here but by the first benchmark that runs, so a filter that selects
// neither leaves it unbuilt. The cleanup comes last because both benchmarks use the same rows.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
