// Invoicing from the overview: 1,000 delivery notes of 100 partners (three lines each) into one
// invoice per partner, each invoice with its items, links and the notes' status in one transaction.
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/pregled/RacunIzDokumenata.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

struct Podaci {
    QString ro, pj, racuni;
    QList<QString> partneri;
    QList<QStringList> otpremnice; // per partner
};

Podaci& podaci() {
    static Podaci p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Podaci x;
        auto id = [&c](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
        x.ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench')");
        x.pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + x.ro +
                  "', 'C')");
        const QString prodaja =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Prodaja', 1)");
        const QString klRacuni =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1)");
        const QString otp =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) VALUES ('Otpremnice', '" +
               prodaja + "', 1)");
        x.racuni =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi', '" + klRacuni + "')");
        const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Roba')");
        for (int p = 0; p < 100; ++p)
            c.Execute(QStringLiteral("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac %1')").arg(p));
        // The notes and their lines in two set-based statements.
        c.Execute(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj) SELECT '%1', '%2', '%3', "
                           "p.ID, '2026-03-10', row_number() OVER () FROM PoslovniPartneri p CROSS JOIN "
                           "generate_series(1, 10) WHERE p.Naziv1 LIKE 'Kupac %%'")
                .arg(x.ro, x.pj, otp));
        c.Execute(QStringLiteral(
                      "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                      "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto) SELECT z.ID, g, '%1', g, "
                      "10, 12.5 * g, 25 FROM FakturiranjeZaglavlja z CROSS JOIN generate_series(1, 3) g "
                      "WHERE z.DokumentFakturiranjaID = '%2'")
                      .arg(roba, otp));
        // The statistics of the tables just filled, as an installation's tables have them: left to
        // the server's background analyze, which may or may not have run when the timing starts,
        // the plans chosen for these 1,000 headers and 3,000 lines differed from run to run.
        testsupport::connOwner().Execute("ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke");
        // Each partner's notes in number order, the IDs as the data layer gives them.
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(
            "SELECT ID, PoslovniPartnerID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + otp +
            "' ORDER BY PoslovniPartnerID, Broj");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString partner = q.FieldByName("PoslovniPartnerID").AsString();
            if (x.partneri.isEmpty() || x.partneri.last() != partner) {
                x.partneri << partner;
                x.otpremnice << QStringList();
            }
            x.otpremnice.last() << q.FieldByName("ID").AsString();
        }
        return x;
    }();
    return p;
}

void BM_InvoiceFromDeliveryNotes(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    Podaci& p = podaci();
    for (auto _ : state) {
        state.PauseTiming();
        // The run before left its notes invoiced ("F"): the database holds such documents
        // against the program user, so the owner puts the fixture back.
        testsupport::connOwner().Execute(
            "DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + p.racuni +
            "'; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
        state.ResumeTiming();
        for (int i = 0; i < p.partneri.size(); ++i) {
            const QList<sales::pregled::IzabraniDokument> izabrani =
                sales::pregled::UcitajIzabrane(c, p.otpremnice[i]);
            const sales::pregled::ProvjeraIzbora pr =
                sales::pregled::ProvjeriIzbor(c, izabrani, [](const QString&, bool) { return true; });
            if (pr.prekid)
                state.SkipWithError("the selection was refused");
            sales::pregled::NoviRacun n;
            n.radnaOrganizacijaID = p.ro;
            n.dokumentID = p.racuni;
            n.klasa = QStringLiteral("Računi");
            n.poslovnaJedinicaID = p.pj;
            n.poslovniPartnerID = p.partneri[i];
            n.broj = i + 1;
            n.datum = QDate(2026, 3, 31);
            n.odDatuma = QDate(2026, 3, 1);
            n.doDatuma = QDate(2026, 3, 31);
            benchmark::DoNotOptimize(sales::pregled::NapraviRacun(c, izabrani, n).racunID);
        }
    }
    state.counters["notes"] = 1000;
}
BENCHMARK(BM_InvoiceFromDeliveryNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
