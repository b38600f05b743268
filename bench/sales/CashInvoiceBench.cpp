// Closing a 5-line cash invoice, from "Zaključi" to the JIR stored, against the fake
// fiscalization service over loopback HTTPS: the closing transaction (final fiscal number,
// payment, status), the unit's certificate and the receipt request under its progress dialog.
// Each repetition closes one invoice; median and p99 are reported.
#include "fiskal/tests/FiskalTestEnv.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "shell/SettingsPassword.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Sets up one closing environment and times a single closing per repetition. BM_CashInvoiceClose
// keeps a static Okolina, whose constructor inserts the organisation, unit, document type,
// employee and article once. While the clock is stopped, racun() writes a new unpaid receipt
// against those rows and its total is read back. The timed part closes that receipt with this
// total and then sends it to the service. Receipts therefore add up over the repetitions until
// main drops the suite's objects. Because fake is declared before env, it is destroyed after it.
struct Okolina {
    testsupport::FakeFiscalService fake;
    fiskaltest::Env env;
    QString ro, pj, dok, djelatnik, namjena, roba;

    Okolina() {
        ado::TADOConnection& c = testsupport::connMain();
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        env.kwf->OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
        const auto& pki = fiskaltest::pki();
        // Appends RETURNING ID so one round trip both inserts the row and gives its key; the text
        // passed in must be a single INSERT with no RETURNING or semicolon of its own.
        auto id = [&c](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
        c.Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('Z', 'Zaključen dokument')");
        // The tax number comes from the client certificate's data, so organisation and certificate
        // agree, and the start date lies before the current date that racun() puts on its
        // receipts.
        ro =
            id("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, USustavuPDVa) "
               "VALUES ('Bench', '" +
               pki.clientOib + "', '2020-01-01', 1)");
        // The password is stored through sakrijLozinkuZaPostavke, the counterpart of the
        // OtkrijLozinku function set above; the two have to match for the certificate to be
        // opened.
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ, "
                "FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, "
                "FisNoviEncodeDecodePass, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES ('" +
                ro + "', 'Dućan', 'PJ1', 'P', '" + env.path("certifikati") + "', 'fiskal.pfx', '" +
                shell::sakrijLozinkuZaPostavke(pki.clientPassword) + "', 1, '" + env.path("zahtjevi") +
                "', '" + env.path("odgovori") + "')");
        dok = id("INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne) VALUES ('Računi krajnja "
                 "potrošnja', '7')");
        djelatnik = id("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Naziv, OIB) VALUES ('" + ro +
                       "', 'Ana', '12345678903')");
        namjena = id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Porez je u "
                     "cijeni', 1, 1)");
        roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava')");
        // Without a WHERE this changes every settings row but adds none, so the table must already
        // hold one. Address and port come from the running fake.
        c.Execute("UPDATE PostavkeOpce SET FisSOAP_URL = '" + fake.url() +
                  "', FisSOAP_Port = " + QString::number(fake.port()) + ", FisSOAP_Action = '" +
                  fake.action() + "', FisSOAP_Timeout = 5000, FisTimeoutZatvaranjaForme = 0");
    }

    // A 5-line receipt, written but not paid.
    QString racun() {
        sales::dokumenti::NoviDokumentProdaje d;
        // Three of the four key parts are plain ID strings, so a swapped order (document,
        // organisation, unit, date) would still compile.
        d.kljuc = {dok, ro, pj, QDate::currentDate()};
        d.fakturiraID = djelatnik;
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        for (int i = 0; i < 5; ++i) {
            sales::dokumenti::NovaStavkaProdaje s;
            s.namjenaID = namjena;
            s.robaID = roba;
            s.robaNaziv = QString("Roba %1").arg(i);
            s.nacin.porezUCijeni = true;
            s.nacin.cijeneSPDVom = true;
            s.vrijednosti.Q = 1 + i;
            s.vrijednosti.C = 2.49L + i;
            s.vrijednosti.V = i % 2 == 0 ? 25 : 13;
            stavke << s;
        }
        return sales::dokumenti::SpremiDokumentProdaje(testsupport::connMain(), d, stavke).id;
    }
};

void BM_CashInvoiceClose(benchmark::State& state) {
    static Okolina o;
    ado::TADOConnection& c = testsupport::connMain();
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = o.racun();
        const double iznos =
            c.ExecuteScalar(
                 "SELECT CAST(SUM(IzlazniIznos) AS double precision) FROM FakturiranjeStavke WHERE "
                 "ZaglavljeID = '" +
                 id + "'")
                .toDouble();
        state.ResumeTiming();
        sales::dokumenti::ZakljucenjeRacuna z;
        z.zaglavljeID = id;
        // All three amounts get the receipt's own total, so it is paid exactly and wholly in cash.
        z.placanje.Iznos = z.placanje.Gotovina = z.placanje.Uplata = rtl::Currency::fromDouble(iznos);
        sales::dokumenti::PravilaGotovinskogRacuna(c).Zakljuci(z);
        // The certificate is loaded first, and if that fails the && keeps the receipt from being
        // sent; either failure ends in the same error.
        const bool jir = funkcije::UcitajFiskalniCertifikatPJ(c, o.pj, *o.env.kwf) &&
                         funkcije::FiskalizirajRacun(c, *o.env.kwf, "Fakturiranje", id, false, false);
        if (!jir)
            state.SkipWithError("the receipt received no JIR");
    }
}

// One iteration per repetition makes each of the 200 samples a single closing, which p99 needs:
// with more iterations it would rank averages.
BENCHMARK(BM_CashInvoiceClose)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

// QApplication must exist before the first benchmark runs, since the closing shows a dialog.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
