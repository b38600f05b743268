// The shared business functions that every document save calls: the next document number,
// a goods price from the valid price list (100,000 goods, 20 price lists) and the item
// search of the document forms over a goods list of 100,000 items.
#include "funkcije/Cijene.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PretragaRobe.h"

#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRoba = 100000;
constexpr int kCjenika = 20;

// One business entity and unit with 100,000 goods, 20 sales price lists of the unit (one per
// currency and month; the newest euro list is the valid one) each pricing every goods item,
// and 50,000 sales documents of one kind in the current year.
struct Podaci {
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, dok, eur;
    QStringList roba;

    Podaci() {
        ro = conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID")
                 .toString();
        pj = conn.ExecuteScalar(
                     "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
                     "', 'Trgovina') RETURNING ID")
                 .toString();
        dok = conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun') RETURNING ID")
                  .toString();
        eur = conn.ExecuteScalar(
                      "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR') RETURNING ID")
                  .toString();
        const QString hrk =
            conn.ExecuteScalar(
                    "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Kuna', 'HRK') RETURNING ID")
                .toString();
        conn.CommandTimeout = 0;
        conn.Execute(
            "INSERT INTO FakturiranjeRoba (RadnaOrganizacijaID, Naziv, Oznaka, BarCode, KataloskaOznaka)"
            " SELECT '" +
            ro +
            "', 'Artikl ' || i || CASE WHEN i % 97 = 0 THEN ' mlijeko čokoladno' ELSE '' END,"
            " i::text, (3850000000000 + i)::text, 'K' || i FROM generate_series(1, " +
            QString::number(kRoba) + ") i");
        conn.Execute("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                     "PoslovnaJedinicaID, ValutaID,"
                     " Oznaka, Naziv, Datum, Vazeci) SELECT '" +
                     ro + "', '" + pj + "', CASE WHEN c <= 10 THEN '" + hrk + "'::uuid ELSE '" + eur +
                     "'::uuid END, 'C' || c, 'Cjenik ' || c, date '2022-01-01' + c * 31,"
                     " CASE WHEN c IN (10, " +
                     QString::number(kCjenika) +
                     ") THEN 1 ELSE 0 END"
                     " FROM generate_series(1, " +
                     QString::number(kCjenika) + ") c");
        conn.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV)"
                     " SELECT z.ID, r.ID, 1, 1 + (r.Oznaka::int % 100), (1 + (r.Oznaka::int % 100)) * 1.25"
                     " FROM FakturiranjeProdajniCjenikZaglavlja z CROSS JOIN FakturiranjeRoba r");
        conn.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "DokumentFakturiranjaID, Datum,"
                     " Broj) SELECT '" +
                     ro + "', '" + pj + "', '" + dok +
                     "', date_trunc('year', now()) + (i % 300) * interval '1 day', i"
                     " FROM generate_series(1, 50000) i");
        testsupport::connOwner().Execute("ANALYZE");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT ID FROM FakturiranjeRoba ORDER BY random() LIMIT 1000");
        q.Open();
        for (; !q.Eof(); q.Next())
            roba << q.FieldByName("ID").AsString();
    }
};

Podaci& podaci() {
    static Podaci p;
    return p;
}

void BM_DohvatiRedniBroj(benchmark::State& state) {
    Podaci& p = podaci();
    const QDateTime danas = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            funkcije::DajSljedeciBrojDokumenta(p.conn, p.ro, p.dok, "Fakturiranje", p.pj, danas, {}));
}
BENCHMARK(BM_DohvatiRedniBroj)->Unit(benchmark::kMicrosecond);

// The price of a goods item from the unit's valid euro list, found by the list's kind.
void BM_CijenaIzCjenika(benchmark::State& state) {
    Podaci& p = podaci();
    qsizetype i = 0;
    for (auto _ : state) {
        const auto c = funkcije::DajCijenuIzCjenika(p.conn, p.ro, "Prodajni", {}, p.roba[i++ % p.roba.size()],
                                                    p.pj, p.eur, {}, 1);
        if (!c.Pronadjeno)
            state.SkipWithError("no price");
    }
}
BENCHMARK(BM_CijenaIzCjenika)->Unit(benchmark::kMicrosecond);

// The search over the goods list a document form keeps open: a code, a bar code and a text.
void BM_PronadjiRobuZaStavku(benchmark::State& state) {
    Podaci& p = podaci();
    static std::unique_ptr<ado::TADOQuery> qRoba;
    if (!qRoba) {
        qRoba = std::make_unique<ado::TADOQuery>(nullptr, "qRoba");
        qRoba->SetConnection(&p.conn);
        qRoba->SQL.SetText(
            "SELECT ID, Naziv, Naziv2, Naziv3, Oznaka, BarCode, KataloskaOznaka FROM FakturiranjeRoba"
            " ORDER BY Naziv");
        qRoba->Open();
    }
    const QStringList tekstovi = {"73512", "3850000081234", "%mlij%čok"};
    const QString tekst = tekstovi[state.range(0)];
    for (auto _ : state) {
        const funkcije::PretragaRobe pr = funkcije::ProtumaciPretraguRobe(tekst, {});
        if (!funkcije::PronadjiRobu(*qRoba, pr))
            state.SkipWithError("not found");
        // The pick list shows every goods item that passes the filter.
        benchmark::DoNotOptimize(qRoba->RecordCount());
        qRoba->SetFiltered(false);
    }
    state.SetLabel(tekst.toStdString());
}
BENCHMARK(BM_PronadjiRobuZaStavku)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
