// Saving a whole purchase document of 100 items: the next number under the counter's lock, the
// header with its invoice data and a transport cost, every item's price chain from supplier
// price through discount and cost to the selling price by margin, the items in one statement,
// their selling prices into the unit's valid price list in another, committed.
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times the saving of one prepared purchase document again and again. nabava() creates the master
// data and fills the header and items once; the benchmark passes them unchanged to the rules
// object in each iteration. Each successful save adds another document under the same key, so the
// tables grow during a run.
struct Nabava {
    goods::nabava::NoviNabavniDokument zaglavlje;
    QList<goods::nabava::NovaStavkaNabave> stavke;
};

Nabava& nabava() {
    static Nabava p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Nabava x;
        const QString ro =
            c.ExecuteScalar(
                 "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench', 1) RETURNING ID")
                .toString();
        const QString pj =
            c.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                            "Nabava) VALUES ('" +
                            ro + "', 'Veleprodaja', 1) RETURNING ID")
                .toString();
        const QString dok =
            c.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Prijemni "
                            "listovi', 1) RETURNING ID")
                .toString();
        const QString partner =
            c.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač') RETURNING ID")
                .toString();
        // The order is document kind, business entity, unit and date.
        x.zaglavlje.kljuc = {dok, ro, pj, QDate(2026, 6, 1)};
        x.zaglavlje.poslovniPartnerID = partner;
        x.zaglavlje.URBroj = "R-1";
        // The total is set before the call below, which is handed the invoice that holds it.
        x.zaglavlje.racun.URUkupniIznos = rtl::Currency::fromInt(12500);
        goods::nabava::RazdijeliUkupniIznos(x.zaglavlje.racun, QDate(2026, 6, 1), true);
        // Only the first cost slot is filled, with 3 percent; the others keep their defaults.
        x.zaglavlje.troskovi[0].posto = 3;
        x.zaglavlje.korisnik = "bench";
        for (int i = 0; i < 100; ++i) {
            const QString roba =
                c.ExecuteScalar(QString("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Roba %1') "
                                        "RETURNING ID")
                                    .arg(i))
                    .toString();
            goods::nabava::NovaStavkaNabave s;
            s.robaID = roba;
            s.robaNaziv = QString("Roba %1").arg(i);
            // Raw Currency units are ten-thousandths, as in Delphi. Item 3 gets 17500, a quantity
            // of 1.75, and a price of 69900, which is 6.99.
            s.kolicina = rtl::Currency::fromRaw(10000 + i % 7 * 2500);
            s.cijena = rtl::Currency::fromRaw(39900 + i * 10000);
            // The rates cycle with different periods, so the items mix their combinations. Item 3
            // has discount 3, tax 25 and margin 23, while item 4 has discount 4, tax 13 and margin
            // 24.
            s.rabatPosto = i % 5;
            s.prodajniPDVPosto = i % 4 == 0 ? 13 : 25;
            s.rucPosto = 20 + i % 10;
            x.stavke << s;
        }
        return x;
    }();
    return p;
}

void BM_PurchaseDocumentSave(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    // The first call inserts the master data and the 100 goods, which must happen before timing
    // starts.
    Nabava& p = nabava();
    goods::nabava::PravilaNabavnogDokumenta pravila(c);
    for (auto _ : state) {
        const goods::nabava::SpremljeniNabavniDokument s = pravila.Spremi(p.zaglavlje, p.stavke);
        // A refusal comes back in the result, so it is tested here; its message goes into the
        // report and the run ends.
        if (s.odbijanje) {
            const std::string poruka = s.odbijanje.poruka.toStdString();
            state.SkipWithError(poruka.c_str());
            break;
        }
        benchmark::DoNotOptimize(s.broj);
    }
}
BENCHMARK(BM_PurchaseDocumentSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes last, since the benchmarks share the rows created on first use.
    testsupport::dropSuiteObjects();
    return 0;
}
