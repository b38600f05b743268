// Saving a whole receipt of 100 lines: the next number under the counter's lock, the header,
// the lines with their input figures computed in one statement, and the stock levels the
// database keeps from them, committed.
#include "goods/stock/PravilaSkladisnogDokumenta.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

struct Primka {
    goods::NoviSkladisniDokument zaglavlje;
    QList<goods::NovaStavkaSkladisna> stavke;
};

Primka& primka() {
    static Primka p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Primka x;
        const QString ro =
            c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench', 1) RETURNING ID")
                .toString();
        const QString pj = c.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                           "Skladisno) VALUES ('" +
                                           ro + "', 'Skladište', 1) RETURNING ID")
                               .toString();
        const QString dok =
            c.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primke', 1) RETURNING ID")
                .toString();
        const QString partner =
            c.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač') RETURNING ID").toString();
        x.zaglavlje.kljuc = {dok, ro, pj, QDate(2026, 6, 1)};
        x.zaglavlje.poslovniPartnerID = partner;
        x.zaglavlje.korisnik = "bench";
        for (int i = 0; i < 100; ++i) {
            const QString roba = c.ExecuteScalar(QString("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Roba %1') "
                                                         "RETURNING ID")
                                                     .arg(i))
                                     .toString();
            x.stavke << goods::NovaStavkaSkladisna{roba, QString("Roba %1").arg(i), 1 + i % 7 * 0.25L, 3.99L + i,
                                                    static_cast<long double>(i % 5), i % 4 == 0 ? 13.0L : 25.0L};
        }
        return x;
    }();
    return p;
}

void BM_StockDocumentSave(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    Primka& p = primka();
    goods::PravilaSkladisnogDokumenta pravila(c);
    for (auto _ : state) {
        const goods::SpremljeniSkladisniDokument s = pravila.Spremi(p.zaglavlje, p.stavke);
        benchmark::DoNotOptimize(s.broj);
    }
}
BENCHMARK(BM_StockDocumentSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
