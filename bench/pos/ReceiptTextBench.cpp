// BM_ReceiptTextRender: a 20-item receipt through the receipt template language, as the till
// prints it: the shipped Epson header, item and footer templates read, filled with the company's,
// the items' and the totals' values, converted for code page 852 and with the printer tags as
// bytes. The database reads around it are not part of it. Target: median under 1 ms.
#include "funkcije/JezikPredloska.h"
#include "pos/postavke/PredlosciPOS.h"
#include "testsupport/BenchStatistika.h"

#include <benchmark/benchmark.h>

namespace {

using funkcije::PredlozakRacuna;
using V = funkcije::VrijednostPredloska;

// Renders a whole receipt as text: the header, twenty item lines and the footer, each from its own
// template filled with values looked up by name. Every call finds and parses the templates again,
// so that cost is part of the measured time; only the item template is reused, for the twenty
// items of one receipt. All values are fixed texts, so neither a database nor a Qt application
// object is needed.
QString render() {
    // The result is dereferenced at once, so these three names must stay known to
    // NadjiVrstuPredloska().
    const QString zaglavlje = pos::postavke::NadjiVrstuPredloska("POSRacunZaglavlje")->epson;
    const QString stavke = pos::postavke::NadjiVrstuPredloska("POSRacunStavke")->epson;
    const QString podnozje = pos::postavke::NadjiVrstuPredloska("POSRacunPodnozje")->epson;
    const funkcije::IzlazPisaca izlaz{"852", true};
    funkcije::VrijednostiPredloska firma = {{"RO_Naziv", V::Rasponom("Kavana Dravik d.o.o.", 35)},
                                            {"RO_Naziv1", V::Rasponom("Caffe bar Čaša", 35)},
                                            {"RO_Naziv2", V::Rasponom("", 35)},
                                            {"RO_Adresa", V::Rasponom("Ilica 5", 35)},
                                            {"RO_Mjesto", V::Rasponom("Zagreb", 35)},
                                            {"RO_OIB", V::Lijevo("12345678903", 11)},
                                            {"RO_Telefon", V::Lijevo("01 2345 678", 15)}};
    // Header and footer each start from a copy of the company's values, so what one adds does not
    // show up in the other.
    funkcije::VrijednostiPredloska z = firma;
    z["NazivRacuna"] = V::Lijevo("RAČUN BR.");
    z["Broj"] = V::Lijevo("15-PP1-2", 17);
    z["Datum"] = V::Lijevo("14.03.2025", 10);
    z["Vrijeme"] = V::Lijevo("10:05:09", 8);
    // The name of the template kind is given to both Procitaj() and KonstantePredloska(), and the
    // two must match the text that is parsed, otherwise it is read with another kind's constants.
    QString out = PredlozakRacuna::Procitaj("POSRacunZaglavlje", zaglavlje,
                                            funkcije::KonstantePredloska("POSRacunZaglavlje"))
                      .Ispuni(z, izlaz);
    const PredlozakRacuna s =
        PredlozakRacuna::Procitaj("POSRacunStavke", stavke, funkcije::KonstantePredloska("POSRacunStavke"));
    for (int i = 1; i <= 20; ++i) {
        // Numbers arrive already formatted, with a decimal comma. The figures agree: 2,000 times
        // 1,50 is 3,00.
        const funkcije::VrijednostiPredloska v = {
            {"Roba", V::Rasponom(QString("Artikl broj %1 šećer").arg(i), 30)},
            {"Rbr", V::Desno(QString::number(i), 3)},
            {"Mjera", V::Lijevo("kom", 3)},
            {"PDVPosto", V::Desno("25", 5)},
            {"IzlaznaKolicina", V::Desno("2,000", 10)},
            {"IzlaznaCijena", V::Desno("1,50", 10)},
            {"IzlazniIznos", V::Desno("3,00", 10)},
        };
        // The line break is added here after each item, the last one included, so the footer
        // starts on a new line.
        out += s.Ispuni(v, izlaz) + "\r\n";
    }
    funkcije::VrijednostiPredloska p = firma;
    // Twenty items of 3,00 make 60,00, which the VAT table below splits into 48,00 and 12,00 at 25
    // %.
    p["ukIzlazniIznos"] = V::Desno("60,00", 10);
    p["ukPlaGotovina"] = V::Desno("60,00", 10);
    // Niz joins pieces of different kinds into one value: a text of two lines, and a piece holding
    // a control character that is handed over as bytes.
    p["PDV_rekapitulacija"] = V::Niz(
        {V::Redovi("POREZ     Osnovica        PDV     Ukupno\r\n25%:         48,00      12,00      60,00"),
         V::Bajtovi(QString(QChar(0x1D)) + "(k")});
    out += PredlozakRacuna::Procitaj("POSRacunPodnozje", podnozje,
                                     funkcije::KonstantePredloska("POSRacunPodnozje"))
               .Ispuni(p, izlaz);
    return out;
}

void BM_ReceiptTextRender(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(render());
}

// Each repetition gives the mean of 50 renders, so median and p99 are taken over 30 means, not
// over 1,500 single renders. CPU time suits here, as rendering waits for nothing outside the
// process.
BENCHMARK(BM_ReceiptTextRender)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(30)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
