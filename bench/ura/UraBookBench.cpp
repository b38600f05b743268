// BM_UraBook: the received-invoice book of a quarter of 100,000 book rows (every rate and
// services column, a thousand partners, a third of the invoices paid in the quarter) from the
// database to the HTML book and the ObrazacURA file: the data selection, the book's lines and
// the file's bytes.
#include "tax/ura/KnjigaURAHtml.h"
#include "tax/ura/ObrazacURA.h"
#include "tax/ura/OdabirURA.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Times the received-invoice book in three steps that feed each other: the selection reads the
// rows, the book writer turns them into text and collects the invoices on the way, and the file is
// built from those invoices. The ledger is inserted once, when the benchmark function is first
// entered, outside the timed loop. Each iteration starts with an empty output and an empty invoice
// list, so nothing carries over from the one before.
struct Knjiga {
    QString ro;
    Knjiga() {
        testsupport::postaviNeutralneKuke();
        ado::TADOConnection& c = testsupport::connMain();
        // Zero lifts the time limit for the bulk insert. It is not put back, so the benchmark's
        // own queries on this connection run without a limit too.
        c.CommandTimeout = 0;
        ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench URA d.o.o.') RETURNING ID")
                 .toString();
        // Voucher n falls n % 91 days after 1 April, so the dates fill the quarter up to 30 June,
        // and each partner gets 100 invoices. A row's total is the sum of its parts: for n = 7,
        // Osnovica25 is 107 and the total 219.1. Every third invoice is paid five days later, but
        // only if its day offset is under 80; the latest payment is then at offset 84, on 24 June,
        // still in the quarter. Payment vouchers are numbered 200000 + n, clear of the invoices.
        c.Execute(QStringLiteral(R"SQL(
INSERT INTO OpisiPoreznihKnjiga (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM OpisiPoreznihKnjiga WHERE Naziv = 'URA');
INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA)
  SELECT 'Bench URA', ID, 1 FROM OpisiPoreznihKnjiga WHERE Naziv = 'URA' LIMIT 1;
INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES ('Bench URA', 'URA');
CREATE TEMP TABLE bench_partneri AS SELECT gen_random_uuid() AS ID, n FROM generate_series(1, 1000) n;
INSERT INTO PoslovniPartneri (ID, Naziv1, Naziv2, StatusNeaktivno, PorezniBroj, Mjesto, Adresa)
  SELECT ID, 'Dobavljač ' || n, 'B' || n, 0, '69435151530', 'Split', 'Riva ' || n FROM bench_partneri;
CREATE TEMP TABLE bench_nalozi AS
  SELECT gen_random_uuid() AS ID, gen_random_uuid() AS StavkaID, n, DATE '2026-04-01' + (n % 91) AS Datum
  FROM generate_series(1, 100000) n;
INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, Broj)
  SELECT N.ID, CAST(:RO AS uuid), (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bench URA' LIMIT 1),
         N.Datum, 2026, N.n FROM bench_nalozi N;
INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, PoslovniPartnerID)
  SELECT N.StavkaID, N.ID, 1, P.ID FROM bench_nalozi N JOIN bench_partneri P ON P.n = 1 + N.n % 1000;
INSERT INTO FinancijskoURA (StavkaID, KnjigaID, RbrKnjigeURA, BrojUlaznogRacuna, DatumDokumenta, DatumValute,
    Osnovica5, Pretporez5MSO, Osnovica13, Pretporez13MSO, Osnovica25, Pretporez25MSO, Pretporez25NMSO,
    Osnovica25_Usluge, Pretporez25MSO_Usluge, Osnovica0, Neoporezivo, UkupniIznos)
  SELECT N.StavkaID, (SELECT ID FROM PorezneKnjige WHERE Naziv = 'Bench URA' LIMIT 1), N.n, 'R-' || N.n, N.Datum,
         N.Datum + 15, 10, 0.5, 20, 2.6, 100 + N.n % 50, 20, 5, 40, 10, 3, 1, 212.1 + N.n % 50
  FROM bench_nalozi N;
CREATE TEMP TABLE bench_placanja AS
  SELECT gen_random_uuid() AS ID, gen_random_uuid() AS StavkaID, N.StavkaID AS Racun, N.n, N.Datum + 5 AS Datum
  FROM bench_nalozi N WHERE N.n % 3 = 0 AND N.n % 91 < 80;
INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, Broj)
  SELECT P.ID, CAST(:RO AS uuid), (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bench URA' LIMIT 1),
         P.Datum, 2026, 200000 + P.n FROM bench_placanja P;
INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj) SELECT StavkaID, ID, 1 FROM bench_placanja;
INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks)
  SELECT Racun, StavkaID, 100, 0, 1 FROM bench_placanja;
)SQL")
                      .replace(":RO", "'" + ro + "'"));
        // The statistics of the new rows: only the tables' owner may gather them.
        testsupport::connOwner().Execute(
            "ANALYZE FinancijskoZaglavlja; ANALYZE FinancijskoStavke; ANALYZE FinancijskoURA; ANALYZE "
            "FinancijskoVeze; ANALYZE PorezneKnjige; ANALYZE FinancijskoDokumentiKnjizenja; ANALYZE "
            "PoslovniPartneri");
    }
};

// The book's text is counted; with WELMO_BENCH_IZLAZ naming a folder it is also kept, and the
// book and the file are written there, so that two builds' output can be compared byte for byte.
class PrazanIzlaz : public tax::ura::IzlazKnjige {
public:
    // Counted in UTF-16 units, as QString measures its length, not in the bytes of the written
    // file.
    qsizetype znakova = 0;
    bool cuvaj = false;
    QString tekst;
    void Pisi(const QString& r) override {
        znakova += r.size();
        if (cuvaj)
            tekst += r;
    }
    // The brackets mark parameters in the kept text but are not counted: "abc" adds 3 to znakova
    // and 5 to tekst.
    void Parametar(const QString& t) override {
        znakova += t.size();
        if (cuvaj)
            tekst += QStringLiteral("[") + t + QStringLiteral("]");
    }
    // Headers, like the warnings below, are dropped, so neither the count nor the kept text shows
    // them.
    void Zaglavlje(const QString&, const QString&) override {}
    bool Korak() override { return true; }
    void Upozorenje(const QString&) override {}
};

void BM_UraBook(benchmark::State& state) {
    static Knjiga k;
    tax::ura::OpcijeURA o;
    o.radnaOrganizacijaID = k.ro;
    o.od = QDate(2026, 4, 1);
    o.do_ = QDate(2026, 6, 30);
    tax::ura::IzgledURA i;
    i.od = o.od;
    i.do_ = o.do_;
    i.valuta = QStringLiteral("EUR");
    const QString mapa = qEnvironmentVariable("WELMO_BENCH_IZLAZ");
    const testsupport::ProcesorPosluzitelja posluzitelj(testsupport::connMain());
    double posluziteljMs = 0;
    for (auto _ : state) {
        const double prije = posluzitelj.ms();
        QElapsedTimer t;
        t.start();
        const tax::ura::PodaciURA d = tax::ura::DohvatiPodatkeURA(testsupport::connMain(), o);
        // restart() returns the whole milliseconds since the last start and begins again, so the
        // three steps are timed back to back. These counters are overwritten each time and end up
        // showing the last iteration.
        state.counters["ms_podaci"] = static_cast<double>(t.restart());
        PrazanIzlaz izlaz;
        izlaz.cuvaj = !mapa.isEmpty();
        tax::ura::RacuniXml xml;
        tax::ura::IspisiKnjiguURA(d, i, izlaz, xml);
        state.counters["ms_html"] = static_cast<double>(t.restart());
        const QByteArray datoteka =
            tax::ura::XmlObrascaURA({}, tax::ura::MetapodaciObrascaURA(), xml).Sadrzaj();
        state.counters["ms_xml"] = static_cast<double>(t.restart());
        benchmark::DoNotOptimize(datoteka.size());
        posluziteljMs += posluzitelj.ms() - prije;
        // The step times and the server time are already taken here, but the timed loop is still
        // running, so a run with a folder reports a longer total.
        if (!mapa.isEmpty()) {
            QFile h(mapa + QStringLiteral("/knjiga.txt")), x(mapa + QStringLiteral("/ObrazacURA.xml"));
            if (!h.open(QIODevice::WriteOnly) || !x.open(QIODevice::WriteOnly))
                state.SkipWithError("the output folder cannot be written");
            h.write(izlaz.tekst.toUtf8());
            // (The metadata block carries a new identifier and time on every run.)
            x.write(datoteka);
        }
        state.counters["redaka"] = static_cast<double>(d.redovi.size());
        state.counters["xml_racuna"] = static_cast<double>(xml.racuni.size());
    }
    // Unlike the step times, this is an average over all the iterations.
    state.counters["server_cpu_ms"] = posluziteljMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UraBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

// dropSuiteObjects comes after the run because each iteration queries the tables again.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
