// The print of a sales invoice of 100 lines: its HTML (header, item table, VAT recapitulation,
// fiscal data and payment codes), and that page rendered to PDF by the browser engine.
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "platform/ado/TADOConnection.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes one closed invoice of 100 lines straight into the tables and times its print in two
// stages. racun() builds the rows and sets the global print environment on first use, and
// parametri() describes that invoice to the print code. BM_SalesDocumentPrint measures only the
// forming of the HTML. BM_SalesDocumentPdf forms the page once, stores it in the temporary
// directory and measures only its rendering. That directory belongs to the static Racun, so it
// remains until the program exits.
struct Racun {
    QTemporaryDir program;
    QString ro, id;
};

Racun& racun() {
    static Racun r = [] {
        ado::TADOConnection& c = testsupport::connMain();
        // QTemporaryDir cannot be copied, so Racun can leave this lambda only in place or by a
        // move.
        Racun x;
        const auto id = [&c](const QString& sql) {
            return c.ExecuteScalar(sql + " RETURNING ID").toString();
        };
        const QString eur =
            id("INSERT INTO Valute (Naziv, TroslovnaOznaka, Oznaka) VALUES ('Euro', 'EUR', 'EUR')");
        c.Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES ('" + eur +
                  "', '2023-01-01', '2099-12-31')");
        x.ro = id("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa, PorezniBroj, ImeOdgovorneOsobe) VALUES"
                  " ('Bench d.o.o.', 1, '12345678903', 'Ana')");
        // The entity's bank accounts are the administrator's important data.
        testsupport::connOwner().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" +
                                         x.ro + "', 'HR1210010051863000160', 1)");
        const QString pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv,"
                              " FiskalnaOznakaPJ) VALUES ('" +
                              x.ro + "', 'PJ1', 'Centrala', 'POS1')");
        const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        // Both code flags are set, so the print includes the work of drawing the PDF417 and the QR
        // code.
        const QString dok = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne,"
                               " IspisPDF417koda, IspisQRkoda) VALUES ('Računi', '" +
                               klasa + "', '1', 1, 1)");
        const QString partner =
            id("INSERT INTO PoslovniPartneri (Naziv1, Adresa) VALUES ('Kupac', 'Savska 5')");
        const QString namjena =
            id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Oporezivo', 1)");
        // The header is inserted as already closed, with its fiscal number, codes and time filled
        // in, so the fiscal part can be printed without any service being called.
        x.id = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID,"
                  " PoslovniPartnerID, Datum, Broj, Godina, DatumIzdavanja, FiskalniBroj, Zakljucen,"
                  " FisZastitniKodIzdavatelja, FisJIR, FisDatumVrijemeIzdavanja, Popust1) VALUES ('" +
                  x.ro + "', '" + pj + "', '" + dok + "', '" + partner +
                  "', '2026-06-01', 1, 2026, '2026-06-01 09:00', 1, 1, 'zki', 'jir', '2026-06-01 09:00', 3)");
        // For g = 4 the quantity is 1 + 4 * 0.25 = 2, the price 7.99, the discount 4 % and the tax
        // 13 %, so the amount is 2 * 7.99 * 0.96 * 1.13, rounded to 17.34. The divisor is 100.0
        // because whole-number division would turn every discount into 0. The header's Popust1 is
        // not part of this amount.
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaNaziv, NamjenaID, IzlaznaKolicina,"
            " IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniRabatPosto, IzlazniIznos)"
            " SELECT '" +
            x.id + "', g, 'Roba ' || g, '" + namjena +
            "', 1 + g % 7 * 0.25, 3.99 + g,"
            " CASE WHEN g % 4 = 0 THEN 13 ELSE 25 END, g % 5,"
            " round((1 + g % 7 * 0.25) * (3.99 + g) * (1 - g % 5 / 100.0)"
            " * (1 + CASE WHEN g % 4 = 0 THEN 0.13 ELSE 0.25 END), 2) FROM generate_series(1, 100) g");
        // This environment is global and has to be set before the first document is formed, which
        // holds because both benchmarks reach racun() first.
        sales::ispis::okruzenjeIspisa().PutanjaPrograma = x.program.path() + "/";
        // The ID is captured by value, since x is local to this lambda while the function stored
        // here is called long after it has returned.
        sales::ispis::okruzenjeIspisa().RadnaOrganizacijaID = [ro = x.ro] { return ro; };
        return x;
    }();
    return r;
}

sales::ispis::ParametriIspisa parametri() {
    sales::ispis::ParametriIspisa p;
    p.DokumentID = racun().id;
    p.NazivDokumenta = QStringLiteral("Računi");
    p.OznakaValute = QStringLiteral("EUR");
    return p;
}

void BM_SalesDocumentPrint(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    // Taken before the loop, as the first call of parametri() also fills the tables.
    const sales::ispis::ParametriIspisa p = parametri();
    qsizetype duljina = 0;
    for (auto _ : state) {
        const QString html = sales::ispis::FormirajDokumentFakturiranja(c, p);
        duljina = html.size();
        benchmark::DoNotOptimize(duljina);
    }
    // The length of the last HTML in UTF-16 units; a change in it shows that a different time may
    // come from different content.
    state.counters["html_chars"] = double(duljina);
}
BENCHMARK(BM_SalesDocumentPrint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SalesDocumentPdf(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    const QString html = racun().program.path() + "/racun.html", pdf = racun().program.path() + "/racun.pdf";
    QFile f(html);
    f.open(QIODevice::WriteOnly);
    // The page is encoded as Windows-1250 and joined from opening, document and closing parts,
    // once for all iterations.
    f.write(framework::izvjestaj::toCp1250(sales::ispis::PocetakStraniceDokumenta(c, false) +
                                           sales::ispis::FormirajDokumentFakturiranja(c, parametri()) +
                                           sales::ispis::KrajStraniceDokumenta()));
    // Closing writes out the buffered bytes; the engine reads the file by its path and could
    // otherwise meet an incomplete page.
    f.close();
    framework::izvjestaj::renderFileToPdf(html, pdf); // engine start-up
    for (auto _ : state) {
        QString greska;
        if (!framework::izvjestaj::renderFileToPdf(html, pdf, false, 10.0, &greska))
            state.SkipWithError(greska.toStdString().c_str());
    }
}
// Wall time is used because the browser engine does much of its work in other processes, whose CPU
// time is not counted for this one.
BENCHMARK(BM_SalesDocumentPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, because Qt WebEngine needs its setup done before the
    // application object exists.
    framework::izvjestaj::prepareWebEngine();
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    // Must live as long as the benchmarks run; a notice that nobody scripted is then let through
    // and does not stop the run.
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
