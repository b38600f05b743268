// The stock-taking processing as a program user runs it: BM_StockTakingProcess, 10,000 goods of one
// unit received in the year and counted on the stock-taking document of 1 March, a third above,
// a third below and a third at the book stock, processed into a surplus and a shortage document
// of about 3,333 lines each. Every iteration deletes the documents of the one before first.
#include "goods/inventura/ObradaInventure.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

// Expects an INSERT of one row, without a closing semicolon, and returns the new key as text.
QString id(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID").toString();
}

struct Podaci {
    QString ro, pj, visak, manjak;
};

// The function-local static is built on the first call and reused afterwards, so a repeated run of
// the benchmark does not insert the fixture twice.
const Podaci& podaci() {
    static Podaci p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        ado::TADOConnection& v = testsupport::connOwner();
        // Set on the shared connection and not put back, so the limit of 1,800 seconds also holds
        // for the measured processing.
        c.CommandTimeout = 1800;
        Podaci x;
        x.ro = id(c, "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench inventura', 1)");
        x.pj = id(
            c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Skladisno) VALUES ('" +
                   x.ro + "', 'Skladište inventure', 1)");
        const QString klasa =
            id(c, "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Inventurne primke')");
        // Receipts have a document kind of their own, apart from the surplus kind, although both
        // are incoming. The benchmark deletes by kind between iterations, and a shared kind would
        // take the opening stock with it.
        const QString ulaz =
            id(c, "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni, KlasaID) VALUES ('Primke "
                  "inventure', 1, 1, '" +
                      klasa + "')");
        x.visak = id(
            c,
            "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni, KlasaID) VALUES ('Višak inventure', "
            "1, 1, '" +
                klasa + "')");
        x.manjak =
            id(c, "INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni, Potrazni, KlasaID) VALUES ('Manjak "
                  "inventure', 1, 1, '" +
                      klasa + "')");
        // A stock-taking kind that is already in the database is reused; one is inserted if the
        // query finds none.
        const QString inventura =
            c.ExecuteScalar("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Inventura' LIMIT 1")
                .toString();
        const QString vrsta =
            inventura.isEmpty()
                ? id(c, "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Inventura', '" + klasa +
                            "')")
                : inventura;
        // The euro as the home currency of 2026 when the database has none yet.
        if (c.ExecuteScalar(
                 "SELECT count(*) FROM ValuteTecajevi WHERE OdDatuma <= '2026-03-01' AND DoDatuma >= "
                 "'2026-03-01'")
                .toInt() == 0) {
            const QString eur = id(c, "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')");
            c.Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES ('" + eur +
                      "', '2023-01-01', '2099-12-31')");
        }
        // The number is padded to five digits so that text order equals numeric order: P00002
        // sorts before P00010. The row numbers taken below over Oznaka rely on this.
        c.Execute(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka) SELECT 'Popis ' || g, 'P' || lpad(g::text, 5, '0') "
            "FROM generate_series(1, 10000) g");
        // Dated 1 February, between the start of the period and the stock-taking date, so the
        // receipt lies before the count.
        const QString primka = id(c, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                     "PoslovnaJedinicaID, DokumentFakturiranjaID, "
                                     "Datum, Broj) VALUES ('" +
                                         x.ro + "', '" + x.pj + "', '" + ulaz + "', '2026-02-01', 1)");
        const QString popis = id(c, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                    "PoslovnaJedinicaID, DokumentFakturiranjaID, "
                                    "Datum, Broj) VALUES ('" +
                                        x.ro + "', '" + x.pj + "', '" + vrsta + "', '2026-03-01', 1)");
        // Shared by both line inserts below, so an item carries the same rb on the receipt and on
        // the count. The name filter keeps other goods in the table out.
        const QString robe =
            "(SELECT ID, row_number() OVER (ORDER BY Oznaka) AS rb, Naziv FROM FakturiranjeRoba WHERE "
            "Naziv LIKE 'Popis %') r";
        // Ten pieces of each item at a price from 1 to 7: rb = 9 gives 1 + 9 % 7 = 3 and an amount
        // of 30.
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos) SELECT '" +
            primka + "', r.rb, r.ID, r.Naziv, 10, 1 + r.rb % 7, 10 * (1 + r.rb % 7) FROM " + robe);
        // The counted quantity is 9, 10 or 11 against a received 10: rb = 3 gives 9, a shortage;
        // rb = 1 gives 10, no difference; rb = 2 gives 11, a surplus. Over 10,000 goods that makes
        // 3,333 short, 3,334 equal and 3,333 over.
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom) SELECT '" +
            popis + "', r.rb, r.ID, r.Naziv, 10 + (r.rb % 3) - 1, 2, 2.5 FROM " + robe);
        // Runs on the owner's connection because PostgreSQL skips a table, with just a warning,
        // when the role may not analyse it.
        v.Execute("ANALYZE FakturiranjeStavke");
        v.Execute("ANALYZE FakturiranjeZaglavlja");
        v.Execute("ANALYZE FakturiranjeRoba");
        return x;
    }();
    return p;
}

void BM_StockTakingProcess(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    // Fetched before the loop, so building the fixture stays out of the measured time.
    const Podaci& p = podaci();
    goods::inventura::UvjetiObradeInventure u;
    u.RadnaOrganizacijaID = p.ro;
    u.PoslovnaJedinicaID = p.pj;
    // Must equal the date of the counting document written in podaci().
    u.DatumInventure = QDate(2026, 3, 1);
    u.OdDatuma = QDate(2026, 1, 1);
    u.DatumKnjizenja = QDate(2026, 3, 1);
    u.DokumentVisakID = p.visak;
    u.DokumentManjakID = p.manjak;
    int stavki = 0;
    for (auto _ : state) {
        // The clean-up is kept out of the timing. On the first iteration it normally finds nothing
        // to delete.
        state.PauseTiming();
        // Lines go before their headers: the subquery finds them through the headers, and would
        // match nothing once those were deleted.
        c.Execute(
            "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
            "DokumentFakturiranjaID IN ('" +
            p.visak + "', '" + p.manjak + "'))");
        c.Execute("DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IN ('" + p.visak + "', '" +
                  p.manjak + "')");
        // Removes the unit's rows here too, so that the next run does not meet those of the run
        // before.
        c.Execute("DELETE FROM InventuraObrade WHERE PoslovnaJedinicaID = '" + p.pj + "'");
        state.ResumeTiming();
        // Construction and processing are both timed.
        const goods::inventura::RezultatObradeInventure r = goods::inventura::ObradaInventure(c, u).Pokreni();
        stavki = r.VisakStavki + r.ManjakStavki;
    }
    // Holds the surplus and shortage lines of the last iteration, not a sum over the iterations.
    state.counters["stavki"] = stavki;
}
BENCHMARK(BM_StockTakingProcess)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The fixture is built from inside the benchmark, so a filter that excludes it also skips the
    // inserts.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
