// Saving a receipt of 100 lines as the entry form saves it, on a database already holding 2000
// receipts of 10 lines in the same kind and unit: the header's number by the form's numbering
// routine and the header written, then line by line the input figures from the typed price
// (the form's calculator) and the line posted through the lines' data set of the new receipt, as
// the form posts it (the data layer writes each line by one statement with its values bound, kept
// prepared from the second line on, and reads the line back), the database keeping the stock levels.
#include "goods/skladiste/ObracunPrimke.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The receipt as the clerk types it: its header and lines.
struct NovoZaglavlje {
    // Filled in primka() in the order kind, business entity, unit, date. Both benchmarks ask for
    // the new number by this key and write the header from its parts.
    documents::KljucBroja kljuc;
    QString poslovniPartnerID;
    QString korisnik;
};
// primka() fills this by position, so a change in the order of the fields has to be made there
// too. The figures stay long double up to the calculator and are narrowed only when written.
struct NovaStavka {
    QString robaID;
    QString robaNaziv;
    long double kolicina = 0;
    long double cijena = 0;
    long double rabatPosto = 0;
    long double pdvPosto = 0;
};
struct Primka {
    NovoZaglavlje zaglavlje;
    QList<NovaStavka> stavke;
};

// Prepares the master data, the 100 goods, the older receipts and the typed lines on the first
// call and keeps them in a static. Both benchmarks only read the result, so either can run alone
// or after the other.
Primka& primka() {
    static Primka p = [] {
        ado::TADOConnection& c = testsupport::connMain();
        Primka x;
        const QString ro =
            c.ExecuteScalar(
                 "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Bench', 1) RETURNING ID")
                .toString();
        const QString pj =
            c.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                            "Skladisno) VALUES ('" +
                            ro + "', 'Skladište', 1) RETURNING ID")
                .toString();
        const QString dok =
            c.ExecuteScalar(
                 "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primke', 1) RETURNING ID")
                .toString();
        const QString partner =
            c.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač') RETURNING ID")
                .toString();
        // The older receipts inserted next share this kind, entity and unit. They hold numbers 1
        // to 2000 and dates from 1 January to 30 May 2026, all before this date.
        x.zaglavlje.kljuc = {dok, ro, pj, QDate(2026, 6, 1)};
        // The documents already there.
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID) SELECT '" +
                  ro + "', '" + pj + "', '" + dok + "', DATE '2026-01-01' + (g % 150), g, '" + partner +
                  "' FROM generate_series(1, 2000) g");
        x.zaglavlje.poslovniPartnerID = partner;
        x.zaglavlje.korisnik = "bench";
        for (int i = 0; i < 100; ++i) {
            const QString roba =
                c.ExecuteScalar(QString("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Roba %1') "
                                        "RETURNING ID")
                                    .arg(i))
                    .toString();
            x.stavke << NovaStavka{roba,      QString("Roba %1").arg(i),       1 + i % 7 * 0.25L,
                                   3.99L + i, static_cast<long double>(i % 5), i % 4 == 0 ? 13.0L : 25.0L};
        }
        // Needs the 100 goods inserted above: an offset past the last one would return no row, and
        // the inner join would then drop the line. Receipt 95 takes offsets 96 to 99 and then 0 to
        // 5, so no receipt holds the same goods twice. Each line has 2 pieces at 3.5, an amount of
        // 7.
        c.Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "UlaznaCijena, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, StanjeNabavno) SELECT h.ID, n, "
            "r.ID, r.Naziv, 2, 3.5, 3.5, 7, 2 FROM FakturiranjeZaglavlja h CROSS JOIN generate_series(1, 10) "
            "n JOIN LATERAL (SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv OFFSET (h.Broj + n) % 100 "
            "LIMIT 1) r ON true WHERE h.DokumentFakturiranjaID = '" +
            dok + "'");
        return x;
    }();
    return p;
}

void BM_StockDocumentSave(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    // Called before the first processor reading, so preparing the data counts neither as elapsed
    // time nor as server time.
    Primka& p = primka();
    const goods::skladiste::PravilaSkladisnogDokumenta pravila(c);
    const documents::KljucBroja& k = p.zaglavlje.kljuc;
    // The database server's processor time per receipt, which the machine's load does not stretch.
    const testsupport::ProcesorPosluzitelja posluzitelj(c);
    const double prije = posluzitelj.ms();
    for (auto _ : state) {
        // Asked for in each round, because the round before has stored a receipt under the same
        // key.
        const int broj = pravila.BrojNovogZaglavlja(k, 1, 1);
        // The returned ID ties the lines to this header, so the header has to be written first.
        // The first arg call fills %1 to %3, and the next two fill %4 and %5.
        const QString id =
            c.ExecuteScalar(
                 QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID) VALUES ('%1', '%2', "
                         "'%3', '2026-06-01', %4, '%5') RETURNING ID")
                     .arg(k.radnaOrganizacijaID, k.poslovnaJedinicaID, k.dokumentID)
                     .arg(broj)
                     .arg(p.zaglavlje.poslovniPartnerID))
                .toString();
        // A new data set for each receipt, so creating and opening it belongs to the measured
        // work. It opens empty, as the header was written a moment ago.
        ado::TADOQuery stavke;
        stavke.SetConnection(&c);
        // The loop below reaches its columns through FieldByName, so each column it fills has to
        // stay in this list.
        stavke.SQL.SetText(
            "SELECT ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, UlaznaCijena, "
            "UlazniRabatPosto, "
            "UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaPDVCijena, "
            "UlazniPDVIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, UlaznaNabavnaCijena, "
            "UlaznaNabavnaCijenaIznos, "
            "PorezNaDodanuVrijednostPosto, StanjeNabavno, InsertServer, InsertUser, InsertTime FROM "
            "FakturiranjeStavke WHERE ZaglavljeID = :ID ORDER BY RedniBroj");
        // The parameter must have its value before Open runs the query.
        stavke.Parameters.ParamByName("ID").SetValue(id);
        stavke.Open();
        for (int i = 0; i < p.stavke.size(); ++i) {
            const NovaStavka& st = p.stavke[i];
            // Starts fresh for each line, so no figure of the previous line carries over.
            goods::skladiste::VrijednostiPrimke v;
            v.P = st.cijena;
            v.Q = st.kolicina;
            v.r = st.rabatPosto;
            v.v = st.pdvPosto;
            v.UlaznaCijena = st.cijena;
            // The calculator works on v itself: the typed figures must be in it before this call,
            // and the results are read from it afterwards. The object is needed for this one
            // statement only.
            goods::skladiste::ObracunPrimke(v, false, true).IzCijene();
            // Narrows a figure to double as it enters the data set, which keeps the conversion in
            // one place.
            const auto polje = [&stavke](const char* ime, long double x) {
                stavke.FieldByName(QString::fromLatin1(ime)).SetAsFloat(static_cast<double>(x));
            };
            stavke.Append();
            // Set by hand, because the query's parameter only selects rows and does not fill this
            // column on a new one.
            stavke.FieldByName("ZaglavljeID").SetAsString(id);
            // Numbered from 1, in the order the query sorts by.
            stavke.FieldByName("RedniBroj").SetAsInteger(i + 1);
            stavke.FieldByName("RobaID").SetAsString(st.robaID);
            stavke.FieldByName("RobaNaziv").SetAsString(st.robaNaziv);
            polje("UlaznaKolicina", v.Q);
            polje("UlaznaCijena", v.UlaznaCijena);
            polje("UlazniRabatPosto", v.r);
            polje("UlazniRabatCijena", v.UlazniRabatCijena);
            polje("UlazniRabatIznos", v.UlazniRabatIznos);
            polje("UlaznaCijenaBezPDVa", v.UlaznaCijenaBezPDVa);
            polje("UlazniIznosBezPDVa", v.UlazniIznosBezPDVa);
            polje("UlaznaPDVCijena", v.UlaznaPDVCijena);
            polje("UlazniPDVIznos", v.UlazniPDVIznos);
            polje("UlaznaCijenaSPDVom", v.UlaznaCijenaSPDVom);
            polje("UlazniIznosSPDVom", v.UlazniIznosSPDVom);
            polje("UlaznaNabavnaCijena", v.UlaznaNabavnaCijena);
            polje("UlaznaNabavnaCijenaIznos", v.UlaznaNabavnaCijenaIznos);
            polje("PorezNaDodanuVrijednostPosto", v.v);
            // Receives the same figure as UlaznaKolicina, as the older lines do with 2 and 2.
            polje("StanjeNabavno", v.Q);
            // Ends the insert begun by Append; the fields above have to be set between the two.
            stavke.Post();
        }
        // Guards against a quick but incomplete save: the data set has to hold as many lines as
        // were typed.
        if (stavke.RecordCount() != p.stavke.size())
            state.SkipWithError("the receipt does not hold every line");
        benchmark::DoNotOptimize(broj);
    }
    // The average per receipt: a rise of 900 ms over 30 iterations is shown as 30.
    state.counters["server_cpu_ms"] = (posluzitelj.ms() - prije) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StockDocumentSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The clerk corrects the quantity of every line of a saved, still open receipt of 100 lines, as
// the entry form posts an edited line: the input figures again from the typed price and the line
// written by its key, one statement a line, the database keeping the stock levels. Each round
// moves every quantity (up, then back), so every statement changes its row.
void BM_StockDocumentLinesEdit(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    Primka& p = primka();
    const goods::skladiste::PravilaSkladisnogDokumenta pravila(c);
    const documents::KljucBroja& k = p.zaglavlje.kljuc;
    // The receipt to be edited is created before the loop, so only the updates are timed. Each
    // call of this function makes a receipt of its own.
    const int broj = pravila.BrojNovogZaglavlja(k, 1, 1);
    // The markers stand without quotes, because QuotedStr supplies them; in the benchmark above
    // the quotes are part of the text.
    const QString id =
        c.ExecuteScalar(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID) VALUES (%1, %2, "
                                "%3, '2026-06-01', %4, %5) RETURNING ID")
                            .arg(rtl::QuotedStr(k.radnaOrganizacijaID), rtl::QuotedStr(k.poslovnaJedinicaID),
                                 rtl::QuotedStr(k.dokumentID))
                            .arg(broj)
                            .arg(rtl::QuotedStr(p.zaglavlje.poslovniPartnerID)))
            .toString();
    // Holds the IDs of the inserted lines in the order of p.stavke, so the same index gives a
    // line's typed figures and its key.
    QStringList stavke;
    for (int i = 0; i < p.stavke.size(); ++i)
        stavke << c.ExecuteScalar(
                       QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                               "RobaNaziv, UlaznaKolicina, UlaznaCijena, StanjeNabavno) VALUES (%1, "
                               "%2, %3, %4, 1, 1, 1) RETURNING ID")
                           .arg(rtl::QuotedStr(id))
                           .arg(i + 1)
                           .arg(rtl::QuotedStr(p.stavke[i].robaID), rtl::QuotedStr(p.stavke[i].robaNaziv)))
                      .toString();
    // Created after the inserts, so that their processor time is not counted.
    const testsupport::ProcesorPosluzitelja posluzitelj(c);
    const double prije = posluzitelj.ms();
    // Counts from 1 in each call, alongside a newly written receipt whose quantities all start at
    // 1.
    long long krug = 0;
    for (auto _ : state) {
        ++krug;
        for (int i = 0; i < p.stavke.size(); ++i) {
            const NovaStavka& st = p.stavke[i];
            goods::skladiste::VrijednostiPrimke v;
            v.P = st.cijena;
            // Odd rounds add one piece, even rounds return to the typed quantity. A line typed as
            // 1.75 goes from the inserted 1 to 2.75, then 1.75, then 2.75. The first round writes
            // at least 2, so it changes each line too.
            v.Q = st.kolicina + (krug % 2 == 1 ? 1 : 0);
            v.r = st.rabatPosto;
            v.v = st.pdvPosto;
            v.UlaznaCijena = st.cijena;
            goods::skladiste::ObracunPrimke(v, false, true).IzCijene();
            // Writes a number with four decimals and a point whatever the locale, so 2.75 becomes
            // 2.7500 and can stand in the statement as it is.
            const auto n = [](long double x) { return QString::number(static_cast<double>(x), 'f', 4); };
            // The first arg call fills %1 to %9 and the second %10 to %16, so the values must keep
            // the order of the columns. The quantity appears twice, for UlaznaKolicina and for
            // StanjeNabavno.
            c.Execute(QString("UPDATE FakturiranjeStavke SET UlaznaKolicina = %1, UlaznaCijena = %2, "
                              "UlazniRabatPosto = %3, UlazniRabatCijena = %4, UlazniRabatIznos = %5, "
                              "UlaznaCijenaBezPDVa = %6, UlazniIznosBezPDVa = %7, UlaznaPDVCijena = %8, "
                              "UlazniPDVIznos = %9, UlaznaCijenaSPDVom = %10, UlazniIznosSPDVom = %11, "
                              "UlaznaNabavnaCijena = %12, UlaznaNabavnaCijenaIznos = %13, "
                              "PorezNaDodanuVrijednostPosto = %14, StanjeNabavno = %15 WHERE ID = %16")
                          .arg(n(v.Q), n(v.UlaznaCijena), n(v.r), n(v.UlazniRabatCijena),
                               n(v.UlazniRabatIznos), n(v.UlaznaCijenaBezPDVa), n(v.UlazniIznosBezPDVa),
                               n(v.UlaznaPDVCijena), n(v.UlazniPDVIznos))
                          .arg(n(v.UlaznaCijenaSPDVom), n(v.UlazniIznosSPDVom), n(v.UlaznaNabavnaCijena),
                               n(v.UlaznaNabavnaCijenaIznos), n(v.v), n(v.Q), rtl::QuotedStr(stavke[i])));
        }
    }
    // One iteration edits the entire receipt, so this is the server time for 100 updates, not for
    // one.
    state.counters["server_cpu_ms"] = (posluzitelj.ms() - prije) / static_cast<double>(state.iterations());
}
// Runs for at least two seconds, so the averages rest on more than a few rounds.
BENCHMARK(BM_StockDocumentLinesEdit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after both benchmarks, as they share the rows behind the static in primka().
    testsupport::dropSuiteObjects();
    return 0;
}
