// Saving a whole sales invoice of 100 lines: the next number under the counter's lock, the
// header, the lines computed by the item rules in one statement, the total, the commit.
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Prepares one invoice in memory and saves it again and again, each time as a new document.
// dokument() inserts the organisation, unit, document type and partner once and fills the header
// and 100 lines; BM_SalesDocumentSave passes this same data to every save. Nothing is deleted
// between iterations, so the tables grow during the run and are dropped by main at the end.
struct Dokument {
    sales::dokumenti::NoviDokumentProdaje zaglavlje;
    QList<sales::dokumenti::NovaStavkaProdaje> stavke;
};

Dokument& dokument() {
    static Dokument d = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Dokument x;
        const QString ro =
            c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench') RETURNING ID").toString();
        const QString pj =
            c.ExecuteScalar(
                 "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
                 "', 'Centrala') RETURNING ID")
                .toString();
        const QString dok =
            c.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi') RETURNING ID")
                .toString();
        const QString partner =
            c.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac') RETURNING ID").toString();
        x.zaglavlje.kljuc = {dok, ro, pj, QDate(2026, 6, 1)};
        x.zaglavlje.poslovniPartnerID = partner;
        x.zaglavlje.popust1 = 3;
        x.zaglavlje.korisnik = "bench";
        for (int i = 0; i < 100; ++i) {
            sales::dokumenti::NovaStavkaProdaje s;
            s.robaNaziv = QString("Roba %1").arg(i);
            s.nacin.porezUCijeni = i % 3 == 0;
            s.vrijednosti.Q = 1 + i % 7 * 0.25L;
            s.vrijednosti.C = 3.99L + i;
            s.vrijednosti.R = i % 5;
            // Every fourth line has 13 %, 25 lines in all, and the other 75 have 25 %, so both
            // rates occur in one document.
            s.vrijednosti.V = i % 4 == 0 ? 13 : 25;
            x.stavke << s;
        }
        return x;
    }();
    return d;
}

void BM_SalesDocumentSave(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    Dokument& d = dokument();
    for (auto _ : state) {
        // The key stays the same, so every save asks for the next number of the same organisation,
        // unit and document type.
        const sales::dokumenti::SpremljeniDokument s =
            sales::dokumenti::SpremiDokumentProdaje(c, d.zaglavlje, d.stavke);
        benchmark::DoNotOptimize(s.broj);
    }
}
// The library picks the iteration count to fill two seconds, so the number of invoices written
// depends on the machine's speed.
BENCHMARK(BM_SalesDocumentSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
