// The stock tools over large ledgers, as a program user runs them:
// BM_StockRebuild, the whole stock-level table emptied and rebuilt from 1,000,000 document lines
// (5 units, 2,000 goods, 20,000 headers of 50 lines, receipts and issues);
// BM_PurchasePriceProcessing, the purchase prices of 100,000 output lines of one unit costed first
// in, first out from 20,000 receipt lines of 1,000 goods, and written.
#include "funkcije/StanjeZaliha.h"
#include "goods/alati/ObradaNabavneCijene.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

QString id(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID").toString();
}

struct Podaci {
    QString ro, pjCijene;
};

// The lines are written with the stock trigger off (the rebuild is what is measured); the owner
// switches it and analyses the tables.
const Podaci& podaci() {
    static Podaci p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        ado::TADOConnection& v = testsupport::connOwner();
        // Writing a million lines takes longer than an interactive statement may.
        c.CommandTimeout = 1800;
        v.CommandTimeout = 1800;
        Podaci x;
        x.ro = id(c, "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench alati', 1)");
        const QString ulaz =
            id(c, "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primke alata', 1)");
        const QString izlaz =
            id(c, "INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Izdatnice alata', 1)");
        c.Execute(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Skladisno) SELECT '" +
            x.ro + "', 'Skladište ' || g, 1 FROM generate_series(1, 5) g");
        c.Execute(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka) SELECT 'Alat ' || g, 'A' || lpad(g::text, 5, '0') "
            "FROM generate_series(1, 2000) g");
        v.Execute("ALTER TABLE FakturiranjeStavke DISABLE TRIGGER USER");
        // 20,000 headers over the units, every fifth an issue; 50 lines each over the goods.
        c.Execute(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, "
            "Datum, Godina, Broj) SELECT '" +
            x.ro +
            "', (SELECT ID FROM FakturiranjePoslovneJedinice WHERE Naziv = 'Skladište ' || (1 + g % 5) AND "
            "RadnaOrganizacijaID = '" +
            x.ro + "'), CASE WHEN g % 5 = 4 THEN '" + izlaz + "'::uuid ELSE '" + ulaz +
            "'::uuid END, DATE '2026-01-01' + (g % 360), 2026, g FROM generate_series(1, 20000) g");
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
            "IzlaznaKolicina, "
            "UlaznaNabavnaCijena) SELECT h.ID, n, r.ID, CASE WHEN d.Ulazni = 1 THEN 3 END, CASE WHEN "
            "d.Izlazni = 1 THEN 2 END, 1.5 + n % 7 FROM FakturiranjeZaglavlja h JOIN FakturiranjeDokumenti d "
            "ON d.ID = h.DokumentFakturiranjaID CROSS JOIN generate_series(1, 50) n JOIN (SELECT ID, "
            "row_number() OVER (ORDER BY Oznaka) AS rb FROM FakturiranjeRoba WHERE Naziv LIKE 'Alat %') r ON "
            "r.rb = 1 + (h.Broj * 50 + n) % 2000 WHERE h.RadnaOrganizacijaID = '" +
            x.ro + "'");
        // The unit of the purchase prices: 1,000 goods, 20 receipts and 100 issue lines each.
        x.pjCijene = id(
            c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Skladisno) VALUES ('" +
                   x.ro + "', 'Cijene', 1)");
        const auto dokumenti = [&](const QString& vrsta, int broj, int odBroja) {
            c.Execute(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                              "DokumentFakturiranjaID, Datum, Godina, Broj) SELECT '%1', '%2', '%3', DATE "
                              "'2026-01-01' + (g % 300), 2026, %4 + g FROM generate_series(1, %5) g")
                          .arg(x.ro, x.pjCijene, vrsta)
                          .arg(odBroja)
                          .arg(broj));
        };
        dokumenti(ulaz, 200, 100000);   // 200 receipts of 100 lines
        dokumenti(izlaz, 1000, 200000); // 1,000 issues of 100 lines
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
            "IzlaznaKolicina, "
            "UlaznaNabavnaCijena) SELECT h.ID, n, r.ID, CASE WHEN d.Ulazni = 1 THEN 10 END, CASE WHEN "
            "d.Izlazni = 1 THEN 1 + n % 3 END, CASE WHEN d.Ulazni = 1 THEN 2 + (h.Broj % 9) * 0.25 END FROM "
            "FakturiranjeZaglavlja h JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID CROSS "
            "JOIN generate_series(1, 100) n JOIN (SELECT ID, row_number() OVER (ORDER BY Oznaka) AS rb FROM "
            "FakturiranjeRoba WHERE Naziv LIKE 'Alat %') r ON r.rb = 1 + (h.Broj * 100 + n) % 1000 WHERE "
            "h.PoslovnaJedinicaID = '" +
            x.pjCijene + "'");
        v.Execute("ALTER TABLE FakturiranjeStavke ENABLE TRIGGER USER");
        v.Execute("ANALYZE FakturiranjeStavke");
        v.Execute("ANALYZE FakturiranjeZaglavlja");
        v.Execute("ANALYZE FakturiranjeRoba");
        v.Execute("ANALYZE FakturiranjeStanje");
        return x;
    }();
    return p;
}

void BM_StockRebuild(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    podaci();
    funkcije::OpsegObnoveStanja opseg;
    opseg.Inicijaliziraj = true;
    qsizetype redova = 0;
    for (auto _ : state)
        redova = funkcije::ObnoviStanjeZaliha(c, opseg).size();
    state.counters["redova"] = static_cast<double>(redova);
}
BENCHMARK(BM_StockRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PurchasePriceProcessing(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    const Podaci& p = podaci();
    goods::alati::UvjetiObradeNabavne u;
    u.RadnaOrganizacijaID = p.ro;
    u.PoslovnaJedinicaID = p.pjCijene;
    u.Od = QDate(2026, 1, 1);
    u.Do = QDate(2026, 12, 31);
    int izlaza = 0;
    for (auto _ : state)
        izlaza = goods::alati::ObradaNabavneCijene(c, u).Pokreni().Izlaza;
    state.counters["izlaza"] = izlaza;
}
BENCHMARK(BM_PurchasePriceProcessing)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
