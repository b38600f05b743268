// BM_SepaFile: the SEPA credit-transfer file of 10,000 transfers (the 2019 layout) written and
// validated against the banks' official schema with libxml2. Target: under 2 s.
#include "payroll/nalozi/NaloziFormirajXML.h"
#include "testsupport/ShemaXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace payroll::nalozi;

// Builds the transfers and their total once, then in each iteration has SepaXml write a complete
// document into a temporary folder and checks that file against the schema. Both the writing and
// the check fall inside the measured time. The writer is called in document order: start, group
// header, payment, its transactions, end of payment, end. An error from the save or the check ends
// the benchmark with its text.
void BM_SepaFile(benchmark::State& state) {
    constexpr int kNaloga = 10000;
    QList<TNalogXML> nalozi;
    rtl::Currency suma;
    for (int i = 0; i < kNaloga; ++i) {
        TNalogXML n;
        n.PlatiteljModel = QStringLiteral("HR99");
        n.Valuta = QStringLiteral("EUR");
        // Amounts are built as whole cents: i = 0 gives 1000.00, i = 1 gives 1000.37 and i = 9999
        // gives 4699.63.
        n.Iznos = rtl::Currency::fromRaw((100000 + i * 37) * (rtl::Currency::kScale / 100));
        // The ampersand must be escaped in XML, so the schema check also fails if the writer puts
        // names out raw.
        n.PrimateljIme = QStringLiteral("Djelatnik %1 & sin").arg(i);
        n.PrimateljAdresa = QStringLiteral("Ilica %1").arg(i % 300);
        n.PrimateljMjesto = QStringLiteral("Zagreb");
        n.PrimateljRacun = QStringLiteral("HR3523600003101234561");
        n.PrimateljModel = QStringLiteral("HR01");
        n.PrimateljPozivNaBroj = QStringLiteral("%1-2026").arg(i);
        n.PrimateljOpis = QStringLiteral("Plaća za 1/2026");
        n.CtgyPurp_CD = QStringLiteral("SALA");
        // The same total goes into the group header and into CtrlSum of the payment, so it has to
        // cover exactly the transfers in the list: 28,498,150.00 for these 10,000.
        suma = suma + n.Iznos;
        nalozi << n;
    }
    const QString shema =
        qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/pain001-hr/scthr-pain.001.001.09.xsd";
    QTemporaryDir mapa;
    for (auto _ : state) {
        SepaXml w(QDate(2026, 2, 1));
        w.SepaXmlPocetak();
        w.SepaXmlZaglavljeGrupe(QStringLiteral("UN202602010001"), kNaloga, QStringLiteral("Bench d.o.o."),
                                suma);
        PlacanjeXML p;
        p.PmtInfId = QStringLiteral("isplata neto plaće");
        p.BtchBookg = QStringLiteral("false");
        p.NbOfTxs = kNaloga;
        p.CtrlSum = suma;
        p.ReqdExctnDt = QDate(2026, 2, 10);
        p.DbtrNm = QStringLiteral("Bench d.o.o.");
        p.DbtrUlica = QStringLiteral("Ilica");
        p.DbtrBroj = QStringLiteral("1");
        p.DbtrPosta = QStringLiteral("10000");
        p.DbtrMjesto = QStringLiteral("Zagreb");
        p.DbtrId = QStringLiteral("69435151530");
        p.DbtrIBAN = QStringLiteral("HR1210010051863000160");
        p.Ccy = QStringLiteral("EUR");
        p.DbtrBIC = QStringLiteral("HPBZHR2X");
        w.SepaXmlPlacanje(p);
        w.SepaXmlTransakcija(nalozi, kNaloga, p.BtchBookg);
        w.SepaXmlKrajPlacanja();
        QString greska;
        // The folder is passed with a trailing slash and the file name separately; together they
        // must give the path that mapa.filePath() builds for the check below. SkipWithError does
        // not leave the loop by itself, hence the break.
        if (!w.SepaXmlKraj(QStringLiteral("UN202602010001.xml"), mapa.path() + "/", &greska)) {
            state.SkipWithError(greska.toStdString().c_str());
            break;
        }
        const QString g =
            testsupport::greskeSheme(mapa.filePath(QStringLiteral("UN202602010001.xml")), shema);
        // An empty text means that the schema check found no errors.
        if (!g.isEmpty()) {
            state.SkipWithError(g.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_SepaFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
