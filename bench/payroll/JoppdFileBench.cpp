// BM_JoppdFile: the JOPPD return of 1,000 employees (one salary line and one non-taxable
// allowance each, 2,000 lines of page B): the lines and page A's sums built from the source rows,
// the e-filing file written and validated against the official schema with libxml2.
#include "payroll/obrasci/JoppdStranice.h"
#include "payroll/obrasci/JoppdXml.h"
#include "testsupport/ShemaXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace payroll::obrasci;

// Returns two entries per person, next to each other and with the same ZaglavljeID, so 1000 people
// give 2000. Person 5 gets number 10000000005 and a gross of 2005; the gross rises by one per
// person, so the rows are not all alike.
std::vector<IzvorB> Izvor(int djelatnika) {
    std::vector<IzvorB> r;
    for (int i = 0; i < djelatnika; ++i) {
        IzvorB s;
        s.VrstaDohotka = QStringLiteral("Plaća");
        s.ZaglavljeID = QString::number(i);
        s.Ime = QStringLiteral("Ime");
        s.Prezime = QStringLiteral("Prezime %1").arg(i);
        // The LL suffix is needed because the base does not fit in a 32-bit int. Starting from it
        // keeps the number at eleven digits without padding.
        s.OIB = QStringLiteral("%1").arg(10000000000LL + i);
        s.SifraOpcinePrebivalista = s.SifraOpcineRada = QStringLiteral("01333");
        s.OznakaStjecatelja = s.OznakaObvezeDoprinosa = QStringLiteral("0001");
        s.OznakaNeoporezivogPrimitka = QStringLiteral("0");
        s.OznakaNacinaIsplate = QStringLiteral("1");
        s.OznakaBenificiranogStaza = s.OznakaInvaliditeta = s.NacinUmanjenjaMIO1 = QStringLiteral("0");
        s.OznakaMjesecaUOsiguranju = QStringLiteral("3");
        s.OznakaRadnogVremena = QStringLiteral("1");
        s.ZaradaUlaziUSatnicu = true;
        s.sBrojSati = Currency::fromInt(168);
        s.zBruto = s.dOsnovica = Currency::fromInt(2000 + i);
        s.dIzMIO1 = Currency::fromInt(300);
        s.dIzMIO2 = Currency::fromInt(100);
        s.dNaZdravstveno = Currency::fromInt(330);
        s.zNeto = Currency::fromInt(1600);
        s.zOslobodjenje = Currency::fromInt(600);
        s.zPoreznaOsnovica = Currency::fromInt(1000);
        s.zPorez = Currency::fromInt(200);
        s.PrviUMjesecu = s.sOdDatuma = QDate(2026, 1, 1);
        s.ZadnjiUMjesecu = s.sDoDatuma = QDate(2026, 1, 31);
        r.push_back(s);
        // push_back has stored a copy, so `s` is reused for the second entry. Only the four fields
        // set here differ; the rest, the gross and the hours included, carry over, so a field
        // added above reaches both entries.
        s.OznakaObvezeDoprinosa = QStringLiteral("0000");
        s.OznakaNeoporezivogPrimitka = QStringLiteral("17");
        s.sNeto = Currency::fromInt(80);
        s.ZaradaUlaziUSatnicu = false;
        r.push_back(s);
    }
    return r;
}

void BM_JoppdFile(benchmark::State& state) {
    const std::vector<IzvorB> izvor = Izvor(1000);
    // WELMO_SOURCE_DIR must point to the source root; when it is unset, the path starts at /xsd
    // and the schema is not looked for in the source tree.
    const QString shema = qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/joppd-v1.1/ObrazacJOPPD-v1-1.xsd";
    // The directory is deleted with its contents when the function returns. Every pass uses the
    // same file name in it.
    QTemporaryDir mapa;
    StranaA a;
    a.DatumIzvjesca = QDate(2026, 2, 10);
    // The mark is derived from the report date, so the date has to be set first.
    a.OznakaIzvjesca = OznakaJOPPD(a.DatumIzvjesca);
    a.VrstaIzvjesca = kPrvoIzvjesce;
    a.PodnositeljNaziv = QStringLiteral("Bench d.o.o.");
    a.PodnositeljMjesto = QStringLiteral("Zagreb");
    a.PodnositeljUlica = QStringLiteral("Ilica");
    a.PodnositeljBroj = QStringLiteral("1");
    a.PodnositeljEmail = QStringLiteral("place@bench.hr");
    a.PodnositeljOIB = QStringLiteral("69435151530");
    a.PodnositeljOznaka = QStringLiteral("1");
    a.SastavioIme = QStringLiteral("Ana");
    a.SastavioPrezime = QStringLiteral("Anić");
    // Has to agree with the count passed to Izvor above; nothing derives one from the other.
    a.BrojOsoba = 1000;
    UvjetiStraneB u;
    u.DatumIsplate = a.DatumIzvjesca;
    for (auto _ : state) {
        // Declared inside the loop so that each pass starts with fresh sums. IzgradiStranuB
        // receives it along with the source rows, and the XML writer then takes it together with
        // the lines.
        SumeStraneA s;
        const std::vector<LinijaB> l = IzgradiStranuB(izvor, u, s);
        // The number of lines is known only once page B is built, so this one header field is set
        // in every pass, before the file is written.
        a.BrojRedaka = static_cast<int>(l.size());
        const QString put = mapa.filePath(QStringLiteral("ObrazacJOPPD.xml"));
        QString greska;
        if (!XmlObrascaJOPPD(a, s, l, MetapodaciJOPPD()).Spremi(put, &greska)) {
            state.SkipWithError(greska.toStdString().c_str());
            break;
        }
        // An empty answer means the file passed. The validation lies inside the timed loop and is
        // part of the reported time.
        const QString g = testsupport::greskeSheme(put, shema);
        if (!g.isEmpty()) {
            state.SkipWithError(g.toStdString().c_str());
            break;
        }
    }
}
// No iteration count is fixed, so the library repeats the pass until its timing is steady enough.
// The time reported is its own; no median is kept here.
BENCHMARK(BM_JoppdFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
