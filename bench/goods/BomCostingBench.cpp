// Costing one bill of materials of 5 levels and 2,025 components: a product of 5 semi-products, each
// of 4, down to 320 semi-products of the fourth level, each of 5 raw materials drawn from 200, every
// semi-product with a bill of its own in force, every raw material priced by its newest receipt among
// 10,000 receipt lines. One recursive statement walks and prices it.
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

// Builds a five-level product tree in memory, writes it to the database and times the costing of
// its top product. sastavnice() does the building once, on first use, and hands back the product,
// its unit and the number of components created. The benchmark uses that number to check that each
// costing covered the entire tree. IDs are made here rather than by the database, so parents and
// children can be linked before anything is inserted.
QString noviID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

struct Sastavnice {
    QString proizvod, pj;
    int komponenti = 0;
};

// The static is initialised by the lambda on the first call; later calls return the same object
// without touching the database.
Sastavnice& sastavnice() {
    static Sastavnice s = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Sastavnice x;
        const QString ro =
            c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench BOM', 1) RETURNING ID")
                .toString();
        x.pj = c.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Proizvodnja, "
                               "Skladisno) VALUES ('" +
                               ro + "', 'Pogon BOM', 1, 1) RETURNING ID")
                   .toString();
        QString klasa = c.ExecuteScalar("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Primke' LIMIT 1")
                            .toString();
        // An existing class of this name is reused, and one is added only when the lookup finds
        // none.
        if (klasa.isEmpty())
            klasa = c.ExecuteScalar("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Primke') RETURNING ID")
                        .toString();
        const QString dok = c.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) "
                                            "VALUES ('Primke BOM', 'PB', '" +
                                            klasa + "', 1) RETURNING ID")
                                .toString();
        // Goods: 200 raw materials, the semi-products and the product.
        QStringList sirovine;
        // Rows are gathered as text tuples and sent in one statement, instead of one round trip
        // per goods item.
        QStringList vrijednosti;
        for (int i = 0; i < 200; ++i) {
            sirovine << noviID();
            vrijednosti << QString("('%1', 'BOM sirovina %2', 1)").arg(sirovine.last()).arg(i);
        }
        // The names matter: the receipt lines below find these goods by the prefix and read the
        // number that starts at character 14.
        c.Execute("INSERT INTO FakturiranjeRoba (ID, Naziv, Repromaterijal) VALUES " + vrijednosti.join(", "));
        // The receipts: 200 headers over two years, 50 raw materials each, prices by goods and date.
        c.Execute("INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum, Broj) SELECT gen_random_uuid(), '" +
                  ro + "', '" + x.pj + "', '" + dok +
                  "', DATE '2025-01-01' + g * 3, g FROM generate_series(1, 200) g");
        // Goods number n is on receipt g when n + g divides by 4, which gives 50 lines a receipt
        // and 50 receipts per raw material. Number 3 is on receipt 1 at (1 + (7 + 14 * 13) % 500)
        // / 10 = 19.0. Receipt 172 falls on 1 June 2026, the costing date used below, and the
        // later ones after it.
        c.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaCijenaBezPDVa) "
                  "SELECT z.ID, r.ID, 10, round((1 + (z.Broj * 7 + length(r.Naziv::text) * 13) % 500) / 10.0, 4) "
                  "FROM FakturiranjeZaglavlja z JOIN FakturiranjeRoba r ON r.Naziv LIKE 'BOM sirovina %' AND "
                  "(substring(r.Naziv::text from 14)::int + z.Broj) % 4 = 0 WHERE z.DokumentFakturiranjaID = '" +
                  dok + "'");
        // The tree, level by level: a node's bill holds its children.
        QStringList roba, zaglavlja, stavke;
        int brojRobe = 0;
        // Queues one goods row and returns its ID at once, so the ID can be used in bills before
        // the row exists in the database.
        const auto dodajRobu = [&](bool proizvod) {
            const QString id = noviID();
            roba << QString("('%1', 'BOM poluproizvod %2', %3)").arg(id).arg(brojRobe++).arg(proizvod ? 1 : 0);
            return id;
        };
        x.proizvod = dodajRobu(true);
        // razina holds the nodes whose bills are written in the current pass; their children
        // become the next pass's nodes.
        QStringList razina{x.proizvod};
        // Children per node at each level: 5, 20, 80, 320 and 1,600 components, together 2,025,
        // under 426 bills.
        const int grananje[] = {5, 4, 4, 4, 5};
        for (int r = 0; r < 5; ++r) {
            QStringList sljedeca;
            for (const QString& cvor : razina) {
                const QString z = noviID();
                // The base quantity alternates by level, 1 for the product's bill and 2 for those
                // one level below, so the levels do not all share one base.
                zaglavlja << QString("('%1', '%2', '%3', '%4', '2025-01-01', %5)")
                                 .arg(z, ro, x.pj, cvor)
                                 .arg(r % 2 ? 2 : 1);
                for (int k = 0; k < grananje[r]; ++k) {
                    // As 37 and 200 have no common factor, any 200 components in a row take 200
                    // different raw materials. The last level starts at component 425, which gives
                    // index 15725 % 200 = 125, then 162.
                    const QString dijete =
                        r == 4 ? sirovine[(x.komponenti * 37) % sirovine.size()] : dodajRobu(false);
                    // Quantities rise with the position in the bill: 1, 1.25, 1.5 and so on.
                    stavke << QString("('%1', %2, '%3', %4)").arg(z).arg(k + 1).arg(dijete).arg(1 + k * 0.25);
                    ++x.komponenti;
                    // Raw materials have no bill of their own, so the last level passes nothing
                    // on.
                    if (r < 4)
                        sljedeca << dijete;
                }
            }
            razina = sljedeca;
        }
        // Goods go in first, then bills, then bill lines, so each row finds the rows it names
        // already present.
        c.Execute("INSERT INTO FakturiranjeRoba (ID, Naziv, Proizvod) VALUES " + roba.join(", "));
        c.Execute("INSERT INTO ProizvodnjaSastavniceZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "ProizvodID, OdDatuma, BaznaKolicina) VALUES " +
                  zaglavlja.join(", "));
        c.Execute("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RedniBroj, RobaID, Kolicina) VALUES " +
                  stavke.join(", "));
        testsupport::connOwner().Execute("ANALYZE FakturiranjeRoba; ANALYZE FakturiranjeZaglavlja; ANALYZE "
                                         "FakturiranjeStavke; ANALYZE ProizvodnjaSastavniceZaglavlja; ANALYZE "
                                         "ProizvodnjaSastavniceStavke");
        return x;
    }();
    return s;
}

void BM_BomCosting(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    // Fetched before the loop, so that building the tree is not timed.
    Sastavnice& s = sastavnice();
    const goods::proizvodnja::KalkulacijaSastavnice kalk(c);
    for (auto _ : state) {
        const goods::proizvodnja::Kalkulacija k = kalk.Izracunaj(s.proizvod, QDate(2026, 6, 1), s.pj);
        // A costing that stopped early would look fast, so the error text, the row count and the
        // depth are all checked. The break is needed because SkipWithError does not itself leave
        // the loop.
        if (!k.greska.isEmpty() || k.redovi.size() != s.komponenti || k.dubina != 5) {
            state.SkipWithError("the bill was not walked whole");
            break;
        }
        benchmark::DoNotOptimize(k.ukupno);
    }
    state.counters["komponenti"] = s.komponenti;
}
BENCHMARK(BM_BomCosting)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
}
