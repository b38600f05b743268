// The batch invoice generators over 1,000 source documents of 100 partners (three lines each):
// billing orders of one frequency into one invoice per order, and delivery notes of a month into
// one invoice per partner (with the contract price control, every line aligned to the sales price
// list); each run is one transaction of set-based statements.
#include "platform/ado/TADOConnection.h"
#include "sales/pregled/RacuniPoNalozima.h"
#include "sales/pregled/RacuniPoOtpremnicama.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Fills one organisation with 1,000 billing orders and 1,000 delivery notes, then times two
// generators that turn them into invoices. Both benchmarks take the same static fixture from
// podaciGeneratora(), built by whichever asks first, and both write invoices of the same document
// type. For that reason ocisti() runs with the clock stopped before each iteration, removing the
// earlier invoices and clearing the source documents' status. After the loop the number of
// invoices made in the last iteration is checked, so a generator that skipped documents is
// reported as an error and not as a fast run.
struct PodaciGeneratora {
    QString ro, pj, racuni, nalozi, otpremnice, djelatnik, nacin;
};

// The lambda runs on the first call only, and both benchmarks call this before their loop, so
// filling the tables is not in the measured time.
PodaciGeneratora& podaciGeneratora() {
    static PodaciGeneratora p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        PodaciGeneratora x;
        auto id = [&c](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
        x.ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench generatori')");
        x.pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + x.ro +
                  "', 'G')");
        const QString prodaja =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Prodaja', 1)");
        const QString klRacuni =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1)");
        x.nalozi =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Nalozi za fakturiranje', '" +
               prodaja + "')");
        // Of the three document types only this one has GeneriranjeRacunaPoOtpremnicama and
        // Izlazni set; the orders share its class but not these flags.
        x.otpremnice =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, GeneriranjeRacunaPoOtpremnicama) "
               "VALUES ('Otpremnice', '" +
               prodaja + "', 1, 1)");
        x.racuni =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi', '" + klRacuni + "')");
        x.djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Bench')");
        x.nacin = id("INSERT INTO FakturiranjeNaciniPlacanja (Naziv) VALUES ('Transakcijski')");
        // Inserted only if the name is not there yet, because the database may already hold it;
        // the headers below look the frequency up by this name.
        c.Execute("INSERT INTO FakturiranjeFrekvencijeFakturiranja (Oznaka, Naziv) SELECT 'M', 'Mjesečno' "
                  "WHERE NOT "
                  "EXISTS (SELECT 1 FROM FakturiranjeFrekvencijeFakturiranja WHERE Naziv = 'Mjesečno')");
        const QString eur =
            id("INSERT INTO Valute (Naziv, TroslovnaOznaka, Oznaka) VALUES ('Euro', 'EUR', 'EUR')");
        // The rate of 1 is valid from 2023 to 2099 and so covers the invoice date of 31 March 2026
        // used by both benchmarks.
        c.Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma, TecajValute) VALUES ('" + eur +
                  "', '2023-01-01', '2099-12-31', 1)");
        const QString pdv = id("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Naziv) VALUES ('PDV bench')");
        c.Execute("INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" +
                  pdv + "', '2013-01-01', 25)");
        c.Execute("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID, CijenaEuro) SELECT 'Roba "
                  "' || g, '" +
                  pdv + "', g FROM generate_series(1, 50) g");
        const QString cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                                  x.ro + "', '" + x.pj + "', '" + eur + "', '2026-01-01', 1)");
        // Every article gets the list price 11, while the document lines below are written at 10.
        // The price control thus finds a difference on each line; with equal prices it would have
        // nothing to align.
        c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                  "Rabat) SELECT '" +
                  cjenik +
                  "', row_number() OVER (), ID, 11, 0 FROM FakturiranjeRoba WHERE Naziv LIKE 'Roba %'");
        // The headers are made by selecting partners on the prefix 'Partner ', so these names have
        // to keep it. 100 partners times 10 gives 1,000 documents of each type, numbered 1 to
        // 1,000.
        c.Execute(
            "INSERT INTO PoslovniPartneri (Naziv1) SELECT 'Partner ' || g FROM generate_series(1, 100) g");
        // Ten orders and ten notes per partner, three lines each.
        for (const QString& vrsta : {x.nalozi, x.otpremnice})
            c.Execute(
                QStringLiteral(
                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj, FrekvencijaFakturiranjaID) "
                    "SELECT '%1', '%2', '%3', p.ID, '2026-03-10', row_number() OVER (), (SELECT ID FROM "
                    "FakturiranjeFrekvencijeFakturiranja WHERE Naziv = 'Mjesečno' LIMIT 1) FROM "
                    "PoslovniPartneri p CROSS JOIN generate_series(1, 10) WHERE p.Naziv1 LIKE 'Partner %%'")
                    .arg(x.ro, x.pj, vrsta));
        c.Execute(QStringLiteral(
                      "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                      "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto) "
                      "SELECT z.ID, g, (SELECT ID FROM FakturiranjeRoba WHERE Naziv = 'Roba ' || g), g, 10, "
                      "12.5 * g, '%1', 25 FROM FakturiranjeZaglavlja z CROSS JOIN generate_series(1, 3) g "
                      "WHERE z.RadnaOrganizacijaID = '%2'")
                      .arg(pdv, x.ro));
        // The statistics of the tables just filled, as an installation's tables have them. Left to
        // the server's background analyze, the orders' selection was planned for a header or two
        // until it had run, and walked every invoice of the month once per order: one run of the
        // 1,000 orders then took ten times as long, in the first repetition or in a later one.
        testsupport::connOwner().Execute("ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke; ANALYZE "
                                         "FakturiranjeVeze; ANALYZE FakturiranjeRoba; ANALYZE "
                                         "FakturiranjeProdajniCjenikStavke; ANALYZE PoslovniPartneri");
        return x;
    }();
    return p;
}

// Puts the fixture back to its state before a run. The status is cleared only within this
// organisation, and on the very first call there is nothing to delete. It needs to stay outside
// the timed part, since its cost grows with the invoices left behind.
void ocisti(ado::TADOConnection& c, const PodaciGeneratora& p) {
    c.Execute("DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + p.racuni +
              "'; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE RadnaOrganizacijaID = '" +
              p.ro + "'");
}

void BM_InvoicesFromBillingOrders(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    PodaciGeneratora& p = podaciGeneratora();
    sales::pregled::PodaciNaloga n;
    n.radnaOrganizacijaID = p.ro;
    n.datumRacuna = QDate(2026, 3, 31);
    n.dokumentRacunaID = p.racuni;
    n.fakturiraID = p.djelatnik;
    n.nacinPlacanjaID = p.nacin;
    int racuna = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cleaning at the start of an iteration, not at its end, also removes what the other
        // benchmark left when both run in one process.
        ocisti(c, p);
        state.ResumeTiming();
        racuna = sales::pregled::GenerirajRacunePoNalozima(c, n);
    }
    // racuna holds the count of the last iteration only; ten orders of each of 100 partners must
    // give 1,000 invoices, not 100.
    if (racuna != 1000)
        state.SkipWithError("not one invoice per order");
    state.counters["orders"] = 1000;
}
BENCHMARK(BM_InvoicesFromBillingOrders)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InvoicesFromDeliveryNotesRun(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    PodaciGeneratora& p = podaciGeneratora();
    sales::pregled::PodaciOtpremnica o;
    o.radnaOrganizacijaID = p.ro;
    // The notes are dated 10 March 2026, so a period that leaves out that day would select none of
    // them.
    o.odDatuma = QDate(2026, 3, 1);
    o.doDatuma = QDate(2026, 3, 31);
    o.datumRacuna = QDate(2026, 3, 31);
    // Must be the same text as the document type's name in the fixture, because the notes are
    // chosen here by name and not by ID.
    o.nazivDokumentaOtpremnice = QStringLiteral("Otpremnice");
    o.poslovnaJedinicaRacunaID = p.pj;
    o.dokumentRacunaID = p.racuni;
    o.fakturiraID = p.djelatnik;
    o.nacinPlacanjaID = p.nacin;
    o.kontrolaUgovornogCjenika = true;
    int racuna = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ocisti(c, p);
        state.ResumeTiming();
        // The callback answers true to whatever text it is given, so the run never waits for a
        // user.
        racuna = sales::pregled::GenerirajRacunePoOtpremnicama(c, o, [](const QString&) { return true; });
    }
    // Here the ten notes of a partner are joined, so 1,000 notes give 100 invoices.
    if (racuna != 100)
        state.SkipWithError("not one invoice per partner");
    state.counters["notes"] = 1000;
}
BENCHMARK(BM_InvoicesFromDeliveryNotesRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// QCoreApplication has no GUI, so code run from these benchmarks cannot open widgets. The suite's
// objects are dropped last, as both benchmarks use the same rows.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
