// The second set of general-ledger reports on the fixture of FiksturaPocetnogPlana.h (the shipped
// chart, kinds and dollar, the year typed into the journal window), run as its bookkeeper (a
// program user), each figure against the table worked by hand there or in the test (the vouchers
// a test adds beside the fixture's written by the fixture's statements): the posting journal, voucher
// synthetics, the ageing of analytic balances, the statistics with their chart, the financial plan, the
// profit and loss simulation and the balances by partner and cost centre.
#include "ledger/izvjestaji/AnalizaDospjelosti.h"
#include "ledger/izvjestaji/DnevnikKnjizenja.h"
#include "ledger/izvjestaji/FinancijskiPlan.h"
#include "ledger/izvjestaji/SintetikaTemeljnica.h"
#include "ledger/izvjestaji/StanjePoPartneruIMjestuTroska.h"
#include "ledger/izvjestaji/Statistika.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/DiskDoGranice.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QUuid>
#include <optional>
#include <stdexcept>

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class IzvjestajiII : public FiksturaPlana {
protected:
    // A budget goes with the test that made it.
    void TearDown() override { testsupport::connOwner().Execute("DELETE FROM FinancijskoPlanZaglavlja"); }
    QString naziv(const QString& partner) const {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + sql(partner))
            .toString();
    }
    QString dokument(const QString& id) const {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(id))
            .toString();
    }
    static bool sadrzi(const QStringList& redovi, const QString& red) { return redovi.contains(red); }
};

// 2026 of the fixture: seven vouchers with fifteen items, the grand totals 3.900,00 on both
// sides; each voucher titled, headed and totalled.
TEST_F(IzvjestajiII, PostingJournalListsEveryVoucherWithItsTotalsAndTheCounts) {
    DnevnikKnjizenja d;
    const QString html = stranica(d, filteri());
    const QStringList r = redovi(html);
    const QString a = naziv(alfa);
    EXPECT_TRUE(sadrzi(r, "Datum: 15.01.2026.     Dokument: " + dokument(tem) + "     Broj: 1"))
        << html.toStdString();
    EXPECT_TRUE(
        sadrzi(r, "Konto|Naziv konta|Posl. part. / Prof. centar / mje. troška|Opis|Dugovni|Potražni"));
    EXPECT_TRUE(sadrzi(r, "1200|Kupci u zemlji|" + a + "|Račun 1|1.000,00|0,00"));
    // An item with a cost centre and no partner shows the centre's name.
    EXPECT_TRUE(sadrzi(r, "7511|Prihodi po mjestima troška|Prodaja|Prihod 1|0,00|1.000,00"));
    EXPECT_TRUE(sadrzi(r, "|1.000,00|1.000,00"));
    EXPECT_TRUE(sadrzi(r, "|3.900,00|3.900,00"));
    EXPECT_TRUE(sadrzi(r, "Ukupno zaglavlja:|7"));
    EXPECT_TRUE(sadrzi(r, "Ukupno stavaka:|15"));
    EXPECT_TRUE(sadrzi(r, "Sveukupno:|22"));
    // In date order: the voucher of 10 February comes after that of 15 January.
    EXPECT_LT(html.indexOf("15.01.2026."), html.indexOf("10.02.2026."));
    EXPECT_FALSE(html.contains("Kontni plan:"));
}

TEST_F(IzvjestajiII, PostingJournalOnTheOldChartShowsOldNumbersAndAnEmptyPeriodOnlyTotalsAndZeroCounts) {
    DnevnikKnjizenja d;
    // The customers' account carries its number of the old chart, typed into its card.
    stariBrojevi({{"1200", "9120"}});
    Filteri f = filteri();
    f.StariKontniPlan = true;
    QString html = stranica(d, f);
    EXPECT_TRUE(sadrzi(redovi(html), "9120|Kupci u zemlji|" + naziv(alfa) + "|Račun 1|1.000,00|0,00"));
    EXPECT_TRUE(html.contains("<b>Kontni plan:</b></td><td>stari, do 31.12.2015.")) << html.toStdString();

    f = filteri();
    f.Od = f.Do = QDate(2026, 7, 1);
    DnevnikKnjizenja prazan;
    const QStringList r = redovi(stranica(prazan, f));
    EXPECT_EQ(r, (QStringList{"", "|0,00|0,00", "Ukupno zaglavlja:|0", "Ukupno stavaka:|0", "Sveukupno:|0"}));
}

// Synthetics: the vouchers grouped by document kind ("Bankovni izvod" before "Temeljnica") with the
// sums of their items, the open parts and a subtotal per kind; with a range of one account a
// voucher totals only its items on that account and is marked unbalanced.
TEST_F(IzvjestajiII, VoucherSyntheticsSumsEachVoucherAndEachDocumentKind) {
    SintetikaTemeljnica s;
    QStringList r = redovi(stranica(s, filteri()));
    const QString izvod = dokument(bi), temelj = dokument(tem);
    EXPECT_EQ(r, (QStringList{
                     "10.02.2026.|" + izvod + "|1|Priljev|600,00|600,00|0,00|0,00|",
                     "01.04.2026.|" + izvod + "|2|Plaćanje Beta|500,00|500,00|0,00|0,00|",
                     "20.11.2026.|" + izvod + "|3|Priljev Gama|300,00|300,00|0,00|300,00|",
                     "|1.400,00|1.400,00|0,00|300,00",
                     "15.01.2026.|" + temelj + "|1|Račun 1|1.000,00|1.000,00|400,00|0,00|",
                     "05.03.2026.|" + temelj + "|2|Usluga|500,00|500,00|0,00|0,00|",
                     "10.06.2026.|" + temelj + "|3|Račun Gama|750,00|750,00|750,00|0,00|",
                     "30.09.2026.|" + temelj + "|4|Najam|250,00|250,00|0,00|0,00|",
                     "|2.500,00|2.500,00|1.150,00|0,00",
                 }));

    Filteri f = filteri();
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = "1200";
    f.OdKontaNaziv = f.DoKontaNaziv = "Kupci u zemlji";
    f.DokumentID = tem;
    f.DokumentNaziv = temelj;
    SintetikaTemeljnica jedan;
    const QString html = stranica(jedan, f);
    r = redovi(html);
    EXPECT_EQ(r, (QStringList{"15.01.2026.|1|Račun 1|1.000,00|0,00|400,00|0,00|*",
                              "10.06.2026.|3|Račun Gama|750,00|0,00|750,00|0,00|*",
                              "|1.750,00|0,00|1.150,00|0,00"}));
    EXPECT_TRUE(html.contains("<td class=\"sum\" colspan=\"3\">")) << html.toStdString();
    EXPECT_TRUE(html.contains("<b>Dokument:</b></td><td>" + temelj));
    EXPECT_TRUE(html.contains("<b>Konto:</b></td><td>1200 Kupci u zemlji"));
}

// The edge vouchers of the fixture: the journal lists TEM 5 (1 January) first and TEM 7 (31
// December) last, the storno's items with their minus; ten vouchers with twenty-one items, 3.900
// + 1 - 100 + 2 on each side. The synthetics add them to the kind "Temeljnica" in number order;
// open parts: TEM 5 1,00 debit, TEM 6 -100,00 debit, TEM 7 2,00 credit.
TEST_F(IzvjestajiII, JournalAndSyntheticsOnTheYearsEdgesWithAStornoAndAnotherEntity) {
    rubneTemeljnice();
    DnevnikKnjizenja d;
    const QStringList r = redovi(stranica(d, filteri()));
    const QString temelj = dokument(tem);
    const QStringList naslovi = r.filter("Datum: ");
    ASSERT_EQ(naslovi.size(), 10);
    EXPECT_EQ(naslovi.first(), "Datum: 01.01.2026.     Dokument: " + temelj + "     Broj: 5");
    EXPECT_EQ(naslovi.last(), "Datum: 31.12.2026.     Dokument: " + temelj + "     Broj: 7");
    EXPECT_TRUE(sadrzi(r, "1200|Kupci u zemlji|" + naziv(gama) + "|Storno|-100,00|0,00"));
    EXPECT_TRUE(sadrzi(r, "|-100,00|-100,00"));
    EXPECT_TRUE(sadrzi(r, "|3.803,00|3.803,00"));
    EXPECT_TRUE(sadrzi(r, "Ukupno zaglavlja:|10"));
    EXPECT_TRUE(sadrzi(r, "Ukupno stavaka:|21"));
    EXPECT_TRUE(sadrzi(r, "Sveukupno:|31"));

    SintetikaTemeljnica s;
    const QStringList t = redovi(stranica(s, filteri()));
    ASSERT_EQ(t.size(), 12);
    EXPECT_EQ(t.mid(8), (QStringList{
                            "01.01.2026.|" + temelj + "|5|Prvi dan|1,00|1,00|1,00|0,00|",
                            "01.07.2026.|" + temelj + "|6|Storno|-100,00|-100,00|-100,00|0,00|",
                            "31.12.2026.|" + temelj + "|7|Zadnji dan|2,00|2,00|0,00|2,00|",
                            "|2.403,00|2.403,00|1.051,00|2,00",
                        }));
}

// Three vouchers of 1.8.2026 in the journal: "Bankovni izvod" before "Temeljnica", then by number
// (BI 7, TEM 6, TEM 7); an item with both a partner and a cost centre shows both names run
// together.
TEST_F(IzvjestajiII, JournalOrdersOneDaysVouchersByKindAndNumber) {
    for (const auto& [dok, broj] : {std::pair{tem, 7}, std::pair{bi, 7}, std::pair{tem, 6}}) {
        const QString z = zaglavljeIzvana(dok, broj, "2026-08-01");
        stavkaIzvana(z, 1, k4191, beta, uprava, "Dan " + QString::number(broj), "10", "0");
        stavkaIzvana(z, 2, k1000, {}, {}, "Dan " + QString::number(broj), "0", "10");
    }
    DnevnikKnjizenja d;
    const QStringList r = redovi(stranica(d, filteri())).filter("01.08.2026.");
    EXPECT_EQ(r, (QStringList{"Datum: 01.08.2026.     Dokument: " + dokument(bi) + "     Broj: 7",
                              "Datum: 01.08.2026.     Dokument: " + dokument(tem) + "     Broj: 6",
                              "Datum: 01.08.2026.     Dokument: " + dokument(tem) + "     Broj: 7"}));
    EXPECT_TRUE(sadrzi(redovi(procitaj()),
                       "4191|Troškovi po mjestima troška|" + naziv(beta) + "Uprava|Dan 6|10,00|0,00"));
}

// Two document kinds of one name (the shipped "Bankovni izvod" and a second one so named): each
// voucher of the journal stays one block, and each kind of the synthetics one group with its
// own subtotal, whichever of the two comes first.
//
//  kind     voucher  date       1000 debit  1200 Gama credit
//  Izvod    8        01.08.2026  5,00         5,00
//  Izvod 2  8        01.08.2026  7,00         7,00
//  Izvod 2  2        02.08.2026  4,00         4,00
//
// Synthetics' subtotals: Izvod 1.400 + 5 (open credit 300 + 5), Izvod 2 11,00 (open 11,00),
// Temeljnica as in the fixture.
TEST_F(IzvjestajiII, TwoDocumentKindsOfOneNameKeepTheirVouchersAndGroupsApart) {
    const QString izv2 = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES (" +
                            sql(dokument(bi)) + ", 'IZ2')");
    struct {
        QString dok;
        int broj;
        const char *datum, *iznos;
    } const temeljnice[] = {
        {bi, 8, "2026-08-01", "5"}, {izv2, 8, "2026-08-01", "7"}, {izv2, 2, "2026-08-02", "4"}};
    for (const auto& t : temeljnice) {
        const QString z = zaglavljeIzvana(t.dok, t.broj, t.datum);
        stavkaIzvana(z, 1, k1000, {}, {}, "Izvod " + QString::number(t.broj), t.iznos, "0");
        stavkaIzvana(z, 2, k1200, gama, {}, "Izvod " + QString::number(t.broj), "0", t.iznos);
    }
    DnevnikKnjizenja d;
    const QStringList r = redovi(stranica(d, filteri()));
    EXPECT_EQ(r.filter("Datum: 01.08.2026.").size(), 2)
        << r.filter("Datum: 01.08.2026.").join("\n").toStdString();
    EXPECT_TRUE(sadrzi(r, "|5,00|5,00"));
    EXPECT_TRUE(sadrzi(r, "|7,00|7,00"));
    EXPECT_TRUE(sadrzi(r, "Ukupno zaglavlja:|10"));
    EXPECT_TRUE(sadrzi(r, "Ukupno stavaka:|21"));

    SintetikaTemeljnica s;
    QStringList zbrojevi;
    for (const QString& red : redovi(stranica(s, filteri())))
        if (red.startsWith('|'))
            zbrojevi << red;
    EXPECT_EQ(zbrojevi.size(), 3) << zbrojevi.join("\n").toStdString();
    EXPECT_TRUE(zbrojevi.contains("|1.405,00|1.405,00|0,00|305,00"));
    EXPECT_TRUE(zbrojevi.contains("|11,00|11,00|0,00|11,00"));
    EXPECT_EQ(zbrojevi.value(2), "|2.500,00|2.500,00|1.150,00|0,00");

    // The voucher list of number 8 in 2026: one title for each kind's voucher 8.
    ListaTemeljnica l({true, 8, 8, 2026, "8", "8", "2026", {}, {}});
    const QStringList lista = redovi(stranica(l, filteri()));
    EXPECT_EQ(lista.filter("Broj: 8").size(), 2) << lista.join("\n").toStdString();
}

// Synthetics of one cost centre (02 Prodaja): only the items on it count, those without a
// cost centre do not; TEM 1 counts its revenue (1.000,00 credit), TEM 4 its cost (250,00
// debit), both unbalanced; the bank statements have no item on it.
TEST_F(IzvjestajiII, VoucherSyntheticsOfOneCostCentreCountOnlyItsItems) {
    Filteri f = filteri();
    f.RasponMjestaTroska = true;
    f.OdMjestaTroska = f.DoMjestaTroska = "02";
    f.OdMjestaTroskaNaziv = f.DoMjestaTroskaNaziv = "Prodaja";
    SintetikaTemeljnica s;
    const QString temelj = dokument(tem);
    EXPECT_EQ(redovi(stranica(s, f)), (QStringList{
                                          "15.01.2026.|" + temelj + "|1|Račun 1|0,00|1.000,00|0,00|0,00|*",
                                          "30.09.2026.|" + temelj + "|4|Najam|250,00|0,00|0,00|0,00|*",
                                          "|250,00|1.000,00|0,00|0,00",
                                      }));
}

// Ageing at 31.12.2026 of a partner with invoices 10, 40, 70 and 100 days overdue and one due
// on the end date itself, beside the fixture's partners; with the payment-term criterion from
// 30 to 60 days the terms of 45 and 60 days count, those of 30 and 15 do not.
TEST_F(IzvjestajiII, AgeingPutsEachOpenInvoiceIntoItsBucketAtTheEndDate) {
    const QString suf = naziv(alfa).mid(5);
    const QString delta =
        id("INSERT INTO PoslovniPartneri (Naziv1, KontaktOsoba, Adresa, Mjesto, Telefon) VALUES (" +
           sql("Delta " + suf) + ", 'Ana', 'Ilica 1', 'Zagreb', '01 234')");
    const QDate kraj(2026, 12, 31);
    struct Racun {
        int kasni, rok;
        const char* iznos;
    };
    const Racun racuni[] = {
        {10, 30, "100"}, {40, 45, "200"}, {70, 60, "300"}, {100, 15, "400"}, {0, 20, "50"}};
    int broj = 10;
    for (const Racun& x : racuni) {
        const QDate dospijece = kraj.addDays(-x.kasni), datum = dospijece.addDays(-x.rok);
        const QString z = zaglavljeIzvana(tem, broj++, datum.toString(Qt::ISODate));
        const QString s = stavkaIzvana(z, 1, k1200, delta, {}, "Račun Delta", x.iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod Delta", "0", x.iznos);
        conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(s) +
                     ", " + sql(datum.toString(Qt::ISODate)) + ", " + sql(dospijece.toString(Qt::ISODate)) +
                     ")");
    }
    AnalizaDospjelosti a{OpcijeDospjelosti()};
    const QStringList r = redovi(stranica(a, filteri()));
    const QString dn = "Delta " + suf;
    EXPECT_EQ(r, (QStringList{
                     naziv(alfa) + "|1200|1.000,00|600,00|400,00|0,00|0,00|0,00|400,00",
                     "|1.000,00|600,00|400,00|0,00|0,00|0,00|400,00",
                     naziv(beta) + "|2200|500,00|500,00|0,00|0,00|0,00|0,00|0,00",
                     "|500,00|500,00|0,00|0,00|0,00|0,00|0,00",
                     dn + "|1200|1.050,00|0,00|1.050,00|50,00|100,00|500,00|400,00",
                     "|1.050,00|0,00|1.050,00|50,00|100,00|500,00|400,00",
                     naziv(gama) + "|1200|750,00|300,00|450,00|0,00|0,00|0,00|750,00",
                     "|750,00|300,00|450,00|0,00|0,00|0,00|750,00",
                     "|3.300,00|1.400,00|1.900,00|50,00|100,00|500,00|1.550,00",
                 }));

    OpcijeDospjelosti o;
    o.kriterij = true;
    o.kriterijOd = 30;
    o.kriterijDo = 60;
    o.kontakt = true;
    o.poredak = PoredakDospjelosti::PoDugovnomPrometu;
    AnalizaDospjelosti k{o};
    const QString html = stranica(k, filteri());
    const QStringList rk = redovi(html);
    // Largest debit turnover first; the contact data under the name.
    ASSERT_FALSE(rk.isEmpty());
    EXPECT_EQ(rk.first(), dn + "Ana, Ilica 1, Zagreb, Tel: 01 "
                               "234|1200|1.050,00|0,00|1.050,00|50,00|100,00|500,00|400,00|500,00");
    EXPECT_TRUE(html.contains("30 do 60 dana"));
    EXPECT_TRUE(html.contains("<b>Vrsta ispisa:</b></td><td>Poredak po dugovnom prometu"));
}

// The buckets' edges at the end date 31.12.2026, one partner's issued invoices whose amounts
// are powers of two so that each bucket's sum names its invoices:
//
//  amount  due date    days late  bucket
//       1  05.01.2027         -5  not due
//       2  31.12.2026          0  not due
//       4  30.12.2026          1  up to 30
//       8  01.12.2026         30  up to 30
//      16  30.11.2026         31  30 to 90
//      32  02.10.2026         90  30 to 90
//      64  01.10.2026         91  over 90
//     128  (none; invoice of 11.12.2026 + 15 = 26.12.2026)  5  up to 30
//     356  21.11.2026         40  30 to 90, paid 100,00 on 15.12.2026: 256 open
//
// Turnover 611,00 debit, 100,00 credit; buckets 3 | 4 + 8 + 128 = 140 | 16 + 32 + 256 = 304 | 64.
TEST_F(IzvjestajiII, AgeingBucketsTakeEachEdgeDayAndThePartOfAnInvoiceStillOpen) {
    const QString suf = naziv(alfa).mid(5);
    const QString epsilon =
        id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + sql("Epsilon " + suf) + ")");
    const QDate kraj(2026, 12, 31);
    struct Racun {
        int kasni; // days late at the end date
        const char* iznos;
        bool bezValute;
    };
    const Racun racuni[] = {{-5, "1", false},  {0, "2", false},   {1, "4", false},
                            {30, "8", false},  {31, "16", false}, {90, "32", false},
                            {91, "64", false}, {5, "128", true},  {40, "356", false}};
    int broj = 40;
    QString djelomicni;
    for (const Racun& x : racuni) {
        const QDate dospijece = kraj.addDays(-x.kasni);
        const QDate datum = x.bezValute ? dospijece.addDays(-15) : dospijece.addDays(-25);
        const QString z = zaglavljeIzvana(tem, broj++, datum.toString(Qt::ISODate));
        const QString s = stavkaIzvana(z, 1, k1200, epsilon, {}, "Račun Epsilon", x.iznos, "0");
        conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(s) +
                     ", " + sql(datum.toString(Qt::ISODate)) + ", " +
                     (x.bezValute ? QString("NULL") : sql(dospijece.toString(Qt::ISODate))) + ")");
        djelomicni = s;
    }
    const QString z = zaglavljeIzvana(bi, 40, "2026-12-15");
    const QString uplata = stavkaIzvana(z, 1, k1200, epsilon, {}, "Uplata Epsilon", "0", "100");
    zatvori(djelomicni, uplata, 0, 100);
    AnalizaDospjelosti a{OpcijeDospjelosti()};
    const QStringList r = redovi(stranica(a, filteri()));
    EXPECT_TRUE(r.contains("Epsilon " + suf + "|1200|611,00|100,00|511,00|3,00|140,00|304,00|64,00"))
        << r.join("\n").toStdString();
}

// An item with several VAT-book rows counts once, by one row: the issued-invoice book before the
// received one, within a book the row due first, a row without any date last. One partner's
// four issued invoices on 1200 at the end date 31.12.2026, each row entered in the order shown
// (the first row entered is never the one that counts):
//
//  amount  rows (book, due date)                        counts    days late  bucket
//     300  IRA 21.12.2026, IRA 01.09.2026               01.09.    121        over 90
//      80  URA 01.10.2026, IRA 10.01.2027               IRA       -10        not due
//      40  URA 15.12.2026, URA 15.11.2026               15.11.    46         30 to 90
//      20  IRA without dates, IRA 31.12.2026            31.12.    0          not due
//
// Turnover 440,00 debit (each item once); buckets 80 + 20 = 100 | 0 | 40 | 300.
TEST_F(IzvjestajiII, AgeingTakesOneVatBookRowOfAnItemWithSeveral) {
    const QString suf = naziv(alfa).mid(5);
    const QString zeta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + sql("Zeta " + suf) + ")");
    struct Redak {
        const char* knjiga;
        const char* valuta; // empty: a row without any date
    };
    struct Racun {
        const char* iznos;
        Redak redovi[2];
    };
    const Racun racuni[] = {{"300", {{"IRA", "2026-12-21"}, {"IRA", "2026-09-01"}}},
                            {"80", {{"URA", "2026-10-01"}, {"IRA", "2027-01-10"}}},
                            {"40", {{"URA", "2026-12-15"}, {"URA", "2026-11-15"}}},
                            {"20", {{"IRA", ""}, {"IRA", "2026-12-31"}}}};
    int broj = 70;
    for (const Racun& x : racuni) {
        const QString z = zaglavljeIzvana(tem, broj++, "2026-08-20");
        const QString s = stavkaIzvana(z, 1, k1200, zeta, {}, "Račun Zeta", x.iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod Zeta", "0", x.iznos);
        for (const Redak& r : x.redovi) {
            const QString datum = QString(r.valuta).isEmpty() ? QString("NULL") : sql("2026-08-20");
            const QString valuta = QString(r.valuta).isEmpty() ? QString("NULL") : sql(r.valuta);
            conn.Execute("INSERT INTO Financijsko" + QString(r.knjiga) +
                         " (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(s) + ", " + datum + ", " +
                         valuta + ")");
        }
    }
    AnalizaDospjelosti a{OpcijeDospjelosti()};
    const QStringList r = redovi(stranica(a, filteri()));
    const qsizetype i = r.indexOf("Zeta " + suf + "|1200|440,00|0,00|440,00|100,00|0,00|40,00|300,00");
    ASSERT_GE(i, 0) << r.join("\n").toStdString();
    ASSERT_LT(i + 1, r.size());
    EXPECT_EQ(r[i + 1], "|440,00|0,00|440,00|100,00|0,00|40,00|300,00");
}

// The same choice when the row due first was entered first, and with a due date worked from the
// document's date (+ 15 days) against a later stated one. Partner Eta's two issued invoices on
// 1200, end date 31.12.2026, rows in the order entered:
//
//  amount  rows (book, document date, due date)                 counts    days late  bucket
//      50  IRA -, 01.11.2026;  IRA -, 20.12.2026                01.11.    60         30 to 90
//      30  URA -, 10.01.2027;  URA 01.12.2026, none (16.12.)    16.12.    15         to 30
//
// Turnover 80,00 debit; buckets 0 | 30 | 50 | 0.
TEST_F(IzvjestajiII, AgeingTakesTheRowDueFirstWhateverTheOrderTheRowsWereEntered) {
    const QString suf = naziv(alfa).mid(5);
    const QString eta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + sql("Eta " + suf) + ")");
    struct Redak {
        const char* knjiga;
        const char* dokument; // empty: no document date
        const char* valuta;   // empty: no due date
    };
    struct Racun {
        const char* iznos;
        Redak redovi[2];
    };
    const Racun racuni[] = {{"50", {{"IRA", "", "2026-11-01"}, {"IRA", "", "2026-12-20"}}},
                            {"30", {{"URA", "", "2027-01-10"}, {"URA", "2026-12-01", ""}}}};
    const auto ili = [](const char* x) { return QString(x).isEmpty() ? QString("NULL") : sql(x); };
    int broj = 80;
    for (const Racun& x : racuni) {
        const QString z = zaglavljeIzvana(tem, broj++, "2026-08-20");
        const QString s = stavkaIzvana(z, 1, k1200, eta, {}, "Račun Eta", x.iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod Eta", "0", x.iznos);
        for (const Redak& r : x.redovi)
            conn.Execute("INSERT INTO Financijsko" + QString(r.knjiga) +
                         " (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(s) + ", " +
                         ili(r.dokument) + ", " + ili(r.valuta) + ")");
    }
    AnalizaDospjelosti a{OpcijeDospjelosti()};
    const QStringList r = redovi(stranica(a, filteri()));
    EXPECT_TRUE(r.contains("Eta " + suf + "|1200|80,00|0,00|80,00|0,00|30,00|50,00|0,00"))
        << r.join("\n").toStdString();
}

// Of two rows of one book due on the same day the one of the lower key counts, whichever was
// entered first; here it decides the payment-term criterion (30 to 60 days would miss both
// other rows, 10 to 60 takes both invoices). Partner Theta's two invoices on 1200 of the voucher
// of 01.06.2026, end date 31.12.2026, each with its rows entered higher key first:
//
//  amount  rows (book, key, document date, due date)     counts  term (IRA: from its date;
//                                                                 URA: from the voucher's)
//     200  IRA ...f2 01.05.2026, 01.07.2026               ...f1   21 (...f2 would give 61)
//          IRA ...f1 10.06.2026, 01.07.2026
//      70  URA ...f4 26.06.2026, 01.07.2026               ...f3   over 10: 21 (...f4: 5);
//          URA ...f3 10.06.2026, 01.07.2026                       up to 60: 30
//
// Both due 183 days before the end date: over 90 days, 270,00; by the criterion 270,00.
TEST_F(IzvjestajiII, AgeingTakesTheRowOfTheLowerKeyOfTwoDueOnOneDay) {
    const QString suf = naziv(alfa).mid(5);
    const QString theta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + sql("Theta " + suf) + ")");
    const QString baza = QUuid::createUuid().toString(QUuid::WithoutBraces).left(34);
    struct Redak {
        const char* kljuc;
        const char* dokument;
    };
    struct Racun {
        const char* knjiga;
        const char* iznos;
        Redak redovi[2];
    };
    const Racun racuni[] = {{"IRA", "200", {{"f2", "2026-05-01"}, {"f1", "2026-06-10"}}},
                            {"URA", "70", {{"f4", "2026-06-26"}, {"f3", "2026-06-10"}}}};
    int broj = 85;
    for (const Racun& x : racuni) {
        const QString z = zaglavljeIzvana(tem, broj++, "2026-06-01");
        const QString s = stavkaIzvana(z, 1, k1200, theta, {}, "Račun Theta", x.iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod Theta", "0", x.iznos);
        for (const Redak& r : x.redovi)
            conn.Execute("INSERT INTO Financijsko" + QString(x.knjiga) +
                         " (ID, StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(baza + r.kljuc) +
                         ", " + sql(s) + ", " + sql(r.dokument) + ", '2026-07-01')");
    }
    OpcijeDospjelosti o;
    o.kriterij = true;
    o.kriterijOd = 10;
    o.kriterijDo = 60;
    AnalizaDospjelosti a{o};
    const QStringList r = redovi(stranica(a, filteri()));
    EXPECT_TRUE(r.contains("Theta " + suf + "|1200|270,00|0,00|270,00|0,00|0,00|0,00|270,00|270,00"))
        << r.join("\n").toStdString();
}

// With the previous period (2025) Alfa's row gets its 2025 turnover on 1200: the fixture's
// 200,00 of TEM 1/2025 and 300,00 here, 500,00 debit, and 120,00 credit, saldo 380,00, beside its
// 2026 figures; Gama, with nothing in 2025, gets zeros,
// and Eta, with turnover only in 2025, no row at all.
TEST_F(IzvjestajiII, AgeingWithThePreviousPeriodAddsItsTurnoverToThePartnersOfThePeriod) {
    const QString suf = naziv(alfa).mid(5);
    const QString eta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + sql("Eta " + suf) + ")");
    QString z = zaglavljeIzvana(tem, 60, "2025-03-10");
    stavkaIzvana(z, 1, k1200, alfa, {}, "Račun 2025", "300", "0");
    stavkaIzvana(z, 2, k1200, eta, {}, "Račun Eta 2025", "70", "0");
    z = zaglavljeIzvana(bi, 60, "2025-11-20");
    stavkaIzvana(z, 1, k1200, alfa, {}, "Uplata 2025", "0", "120");
    OpcijeDospjelosti o;
    o.prethodniPeriod = true;
    o.prethodniOd = QDate(2025, 1, 1);
    o.prethodniDo = QDate(2025, 12, 31);
    AnalizaDospjelosti a{o};
    const QString html = stranica(a, filteri());
    const QStringList r = redovi(html);
    EXPECT_TRUE(
        r.contains(naziv(alfa) + "|1200|500,00|120,00|380,00|1.000,00|600,00|400,00|0,00|0,00|0,00|400,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains(naziv(gama) + "|1200|0,00|0,00|0,00|750,00|300,00|450,00|0,00|0,00|0,00|750,00"))
        << r.join("\n").toStdString();
    EXPECT_FALSE(html.contains("Eta " + suf));
    EXPECT_TRUE(html.contains("Prethodni period<br>od 01.01.2025. do 31.12.2025.")) << html.toStdString();
}

TEST_F(IzvjestajiII, AgeingKeepsTwoPartnersOfOneNameInTheirOwnBlocks) {
    // Gama's branch (the same first name line, "PJ Graz" below it) owes 200,00 due 21.12.2026,
    // 10 days late at the end date: its own block and subtotal beside Gama's 750 - 300.
    const QString podruznica =
        id("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES (" + sql(naziv(gama)) + ", 'PJ Graz')");
    const QString z = zaglavljeIzvana(tem, 20, "2026-12-01");
    const QString s = stavkaIzvana(z, 1, k1200, podruznica, {}, "Račun Graz", "200", "0");
    stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod Graz", "0", "200");
    conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" + sql(s) +
                 ", '2026-12-01', '2026-12-21')");
    AnalizaDospjelosti a{OpcijeDospjelosti()};
    const QStringList r = redovi(stranica(a, filteri()));
    EXPECT_TRUE(r.contains(naziv(gama) + "|1200|750,00|300,00|450,00|0,00|0,00|0,00|750,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("|750,00|300,00|450,00|0,00|0,00|0,00|750,00")) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains(naziv(gama) + "|1200|200,00|0,00|200,00|0,00|200,00|0,00|0,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("|200,00|0,00|200,00|0,00|200,00|0,00|0,00")) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("|2.450,00|1.400,00|1.050,00|0,00|200,00|0,00|1.150,00"))
        << r.join("\n").toStdString();
}

// The rows by partner name without regard to case, in the Croatian alphabet (c, č, ć, d), and
// two partners of one name (in another case, told apart by their second name line) by their keys,
// the one entered first having the higher key. Beside the fixture's Alfa (1.000,00 debit), Beta
// (500,00) and Gama (750,00), each partner here has one invoice on 1200 in 2026:
//
//  name    key ends  debit   by name  by debit turnover (equal turnover by name)
//  čvor    ...a3     10,00   4        7
//  Cesta   ...a4     30,00   3        4
//  ćup     ...a2     30,00   5        5
//  dunja   ...a5     10,00   6        8
//  Omega   ...b2     20,00   9        6
//  OMEGA   ...b1     10,00   8        9
TEST_F(IzvjestajiII, AgeingListsPartnersByNameWithoutRegardToCaseThenByKey) {
    const QString suf = naziv(alfa).mid(5);
    struct Partner {
        const char* ime;
        const char* kljuc;
        const char* drugi;
        const char* iznos;
    };
    const Partner partneri[] = {{"čvor", "a3", "", "10"},      {"Cesta", "a4", "", "30"},
                                {"ćup", "a2", "", "30"},       {"dunja", "a5", "", "10"},
                                {"Omega", "b2", "PJ 2", "20"}, {"OMEGA", "b1", "PJ 1", "10"}};
    // The keys differ in their last byte only.
    const QString baza = QUuid::createUuid().toString(QUuid::WithoutBraces).left(34);
    int broj = 90;
    for (const Partner& x : partneri) {
        const QString p = id("INSERT INTO PoslovniPartneri (ID, Naziv1, Naziv2) VALUES (" +
                             sql(baza + x.kljuc) + ", " + sql(QString::fromUtf8(x.ime) + " " + suf) + ", " +
                             (QString(x.drugi).isEmpty() ? QString("NULL") : sql(x.drugi)) + ")");
        const QString z = zaglavljeIzvana(tem, broj++, "2026-06-10");
        stavkaIzvana(z, 1, k1200, p, {}, "Račun", x.iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod", "0", x.iznos);
    }
    // Each partner's row as its name and debit turnover (the subtotals have no name).
    const auto poredak = [&](const OpcijeDospjelosti& o) {
        AnalizaDospjelosti a{o};
        QStringList imena;
        for (const QString& r : redovi(stranica(a, filteri()))) {
            const QStringList d = r.split('|');
            if (d.size() > 2 && !d[0].isEmpty())
                imena << d[0].chopped(suf.size() + 1) + " " + d[2];
        }
        return imena;
    };
    EXPECT_EQ(poredak(OpcijeDospjelosti()),
              (QStringList{"Alfa 1.000,00", "Beta 500,00", "Cesta 30,00", "čvor 10,00", "ćup 30,00",
                           "dunja 10,00", "Gama 750,00", "OMEGA 10,00", "Omega 20,00"}));
    OpcijeDospjelosti o;
    o.poredak = PoredakDospjelosti::PoDugovnomPrometu;
    EXPECT_EQ(poredak(o),
              (QStringList{"Alfa 1.000,00", "Gama 750,00", "Beta 500,00", "Cesta 30,00", "ćup 30,00",
                           "Omega 20,00", "čvor 10,00", "dunja 10,00", "OMEGA 10,00"}));
}

TEST_F(IzvjestajiII, AgeingCriterionMustBeTwoWholeNumbersAboveZeroInOrder) {
    int od = 0, do_ = 0;
    EXPECT_TRUE(KriterijIspravan("30", "60", od, do_));
    EXPECT_EQ(od, 30);
    EXPECT_EQ(do_, 60);
    for (const auto& [a, b] : {std::pair{"60", "30"}, {"0", "30"}, {"x", "30"}, {"30", "30"}, {"", ""}})
        EXPECT_FALSE(KriterijIspravan(a, b, od, do_)) << a << " " << b;
}

// Costs of the listed accounts with a comparison a year earlier: turnover is debit plus
// credit; the chart is saved beside the report, 1300 x 800 and not blank.
TEST_F(IzvjestajiII, CostStatisticsOfListedAccountsWithComparisonAndItsChart) {
    StatistikaTroskova::Opcije o;
    o.konta = IzborKonta::Izbor;
    o.izbor = {"4191 Troškovi po mjestima troška", "7511 Prihodi po mjestima troška"};
    o.usporedba = true;
    o.usporedbaOd = QDate(2025, 1, 1);
    o.usporedbaDo = QDate(2025, 12, 31);
    o.odTekst = "01.01.2026.";
    o.doTekst = "31.12.2026.";
    o.usporedbaOdTekst = "01.01.2025.";
    o.usporedbaDoTekst = "31.12.2025.";
    StatistikaTroskova s{o};
    const QString html = stranica(s, filteri());
    const QStringList r = redovi(html);
    EXPECT_TRUE(sadrzi(r, "4191|Troškovi po mjestima troška|650,00|0,00")) << html.toStdString();
    EXPECT_TRUE(sadrzi(r, "7511|Prihodi po mjestima troška|1.750,00|200,00"));
    EXPECT_TRUE(sadrzi(r, "Ukupno:|2.400,00|200,00"));
    EXPECT_TRUE(html.contains("<img src=\"chart1.bmp\""));
    ASSERT_EQ(s.Slika().serije.size(), 2);
    EXPECT_EQ(s.Slika().serije[0].naslov, "01.01.2026. - 31.12.2026.");
    EXPECT_EQ(s.Slika().serije[1].tocke.value(1), (QPair<QString, double>{"7511", 200.0}));
    const QString slika =
        QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).dir().filePath("chart1.bmp");
    const QImage img(slika);
    ASSERT_FALSE(img.isNull()) << slika.toStdString();
    EXPECT_EQ(img.size(), QSize(1300, 800));
    // Not blank: the bars' colours besides the white background and the axes.
    QSet<QRgb> boje;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            boje.insert(img.pixel(x, y));
    EXPECT_GT(boje.size(), 3);
}

// A chart the disk refuses stops the run with "Grafikon nije spremljen" and leaves none of it
// beside the report: a disk that takes no byte (chart1.bmp a link to /dev/full), and one whose
// quota runs out at the chart's last byte.
TEST_F(IzvjestajiII, CostStatisticsWhoseChartTheDiskRefusesFailAndLeaveNoPicture) {
    StatistikaTroskova::Opcije o;
    o.konta = IzborKonta::Izbor;
    o.izbor = {"4191 Troškovi po mjestima troška", "7511 Prihodi po mjestima troška"};
    StatistikaTroskova prvi{o};
    stranica(prvi, filteri());
    const QString slika =
        QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).dir().filePath("chart1.bmp");
    const qint64 velicina = QFileInfo(slika).size();
    ASSERT_GT(velicina, QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).size());
    const struct {
        const char* opis;
        bool punDisk;
        qint64 granica; // the bytes the disk takes of a file (0: no limit)
    } odbijeni[] = {
        {"a full disk", true, 0},
        {"a quota that runs out at the last byte", false, velicina - 1},
    };
    for (const auto& c : odbijeni) {
        QFile::remove(slika);
        if (c.punDisk) {
            ASSERT_TRUE(QFile::link("/dev/full", slika));
        }
        StatistikaTroskova s{o};
        QString greska = "<shown>";
        {
            std::optional<testsupport::DiskDoGranice> disk;
            if (c.granica > 0)
                disk.emplace(c.granica);
            try {
                ledger::izvjestaji::Pokreni(conn, s, filteri(), nullptr);
            } catch (const std::runtime_error& e) {
                greska = QString::fromUtf8(e.what());
            }
        }
        EXPECT_EQ(greska.toStdString(), "Grafikon nije spremljen: " + slika.toStdString()) << c.opis;
        EXPECT_FALSE(QFileInfo(slika).isSymLink()) << c.opis;
        EXPECT_FALSE(QFileInfo::exists(slika)) << c.opis;
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

// The revenue form's "all revenue accounts" are the codes from 74 up to (not including) 8,
// the first N of the order by amount the largest. Worked by hand (turnover = debit + credit in
// 2026): 7399 (added) 10,00 and the shipped 8000 40,00 are outside; 7400 (added) 20,00, the
// shipped 7500 5,00 + 30,00 = 35,00 and the fixture's 7511 1.000,00 + 750,00 = 1.750,00 count,
// 1.805,00 in all; the first by amount is 7511.
TEST_F(IzvjestajiII, RevenueStatisticsTakesCodesFrom74BelowEightAndTheFirstN) {
    const QString r7399 = dodajKonto("7399", "Ostali prihodi", "Sintetički", "Potražni");
    const QString r7400 = dodajKonto("7400", "Prihodi od prodaje", "Sintetički", "Potražni");
    const QString r7500 = kontoID("7500"), r8000 = kontoID("8000");
    ASSERT_FALSE(r7500.isEmpty() || r8000.isEmpty()) << "the shipped chart's 7500 and 8000";
    const QString z = zaglavljeIzvana(tem, 50, "2026-05-05");
    stavkaIzvana(z, 1, r7399, {}, {}, "a", "0", "10");
    stavkaIzvana(z, 2, r7400, {}, {}, "b", "0", "20");
    stavkaIzvana(z, 3, r7500, {}, {}, "c", "5", "30");
    stavkaIzvana(z, 4, r8000, {}, {}, "d", "0", "40");
    StatistikaTroskova::Opcije o;
    o.prihodi = true;
    StatistikaTroskova s{o};
    EXPECT_EQ(
        redovi(stranica(s, filteri())),
        (QStringList{"", "7400|Prihodi od prodaje|20,00", "7500|Prihodi od prodaje proizvoda u zemlji|35,00",
                     "7511|Prihodi po mjestima troška|1.750,00", "Ukupno:|1.805,00"}));
    o.poIznosu = true;
    o.padajuci = true;
    o.prvih = 1;
    o.torta = true;
    StatistikaTroskova prvi{o};
    const QString html = stranica(prvi, filteri());
    EXPECT_EQ(redovi(html),
              (QStringList{"", "7511|Prihodi po mjestima troška|1.750,00", "Ukupno:|1.750,00"}));
    EXPECT_TRUE(html.contains("<tr><td><b>Prvih 1 konta</b></td></tr>"));
    EXPECT_FALSE(QImage(QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false))
                            .dir()
                            .filePath("chart1.bmp"))
                     .isNull());
}

// One customer by quarter on the customers' account the shipped chart describes "IRA": the
// periods of the whole year from the calendar, zeros where nothing was posted; without "Uključi
// početno stanje" the opening balance (the shipped kind "Početno stanje", described "PST": 50,00
// of Alfa's on 1 May) drops out; beside the comparison year the rows pair from the first period
// on. Alfa's turnover by hand: quarter 1 1.000,00 debit (TEM 1) and 600,00 credit (BI 1),
// quarter 2 the opening 50,00.
TEST_F(IzvjestajiII, CustomerStatisticsByQuarterFromTheCalendarWithComparison) {
    const QString pocetno =
        skalar("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Početno stanje'");
    ASSERT_FALSE(pocetno.isEmpty());
    stavkaIzvana(zaglavljeIzvana(pocetno, 1, "2026-05-01"), 1, k1200, alfa, {}, "Početno stanje", "50", "0");
    Filteri f = filteri();
    f.PartnerID = alfa;
    f.PartnerNaziv = naziv(alfa);
    f.Od = QDate(2026, 4, 1);
    f.Do = QDate(2026, 6, 30);
    StatistikaKupca::Opcije o;
    o.razdoblje = Razdoblje::Kvartalno;
    o.pocetnoStanje = true;
    o.analizaNaplate = true;
    StatistikaKupca s{o};
    EXPECT_EQ(redovi(stranica(s, f)),
              (QStringList{"", "2026 - 1|1.000,00|600,00", "2026 - 2|50,00|0,00", "2026 - 3|0,00|0,00",
                           "2026 - 4|0,00|0,00", "Ukupno:|1.050,00|600,00"}));
    o.pocetnoStanje = false;
    StatistikaKupca bez{o};
    EXPECT_TRUE(sadrzi(redovi(stranica(bez, f)), "Ukupno:|1.000,00|600,00"));

    o.pocetnoStanje = true;
    o.analizaNaplate = false;
    o.razdoblje = Razdoblje::Mjesecno;
    o.usporedba = true;
    o.usporedbaOd = QDate(2025, 12, 15);
    o.usporedbaDo = QDate(2025, 12, 20);
    f.Od = QDate(2026, 1, 15);
    f.Do = QDate(2026, 3, 10);
    StatistikaKupca u{o};
    const QString html = stranica(u, f);
    EXPECT_EQ(redovi(html), (QStringList{"", "2026 - 1|1.000,00|2025 - 12|200,00", "2026 - 2|0,00||",
                                         "2026 - 3|0,00||", "Ukupno:|1.000,00||200,00"}))
        << html.toStdString();
    EXPECT_EQ(u.Slika().serije.size(), 2);
}

// The statistics on the year's edges (rubneTemeljnice of FiksturaPocetnogPlana.h): 01.01.2026
// and 31.12.2026 count in 2026, 31.12.2025 in 2025, 01.01.2027 in neither,
// the storno of 01.07.2026 lowers the turnover and another entity's 55,00 never counts. Worked
// by hand:
//
//  costs (debit + credit)   2026                                        2025
//  1200 Kupci u zemlji     1+1.000+750-100 + 600+300+2 = 2.553,00      200+10 = 210,00
//  7511 Prihodi p. m. t.   1+1.000+750-100 = 1.651,00                  200+10 = 210,00
//
//  Gama by quarter (turnover / collection): 1: 0 / 0; 2: 750 / 0; 3: -100 / 0; 4: 0 / 302
//  Alfa by year beside 2025: 2026 1.001,00 / 600,00; 2025 210,00 / 0,00
TEST_F(IzvjestajiII, StatisticsOnTheYearsEdgesWithAStornoAndAnotherEntity) {
    rubneTemeljnice();
    StatistikaTroskova::Opcije o;
    o.konta = IzborKonta::Izbor;
    o.izbor = {"1200 Kupci u zemlji", "7511 Prihodi po mjestima troška"};
    o.usporedba = true;
    o.usporedbaOd = QDate(2025, 1, 1);
    o.usporedbaDo = QDate(2025, 12, 31);
    StatistikaTroskova t{o};
    EXPECT_EQ(redovi(stranica(t, filteri())),
              (QStringList{"", "1200|Kupci u zemlji|2.553,00|210,00",
                           "7511|Prihodi po mjestima troška|1.651,00|210,00", "Ukupno:|4.204,00|420,00"}));

    Filteri f = filteri();
    f.PartnerID = gama;
    f.PartnerNaziv = naziv(gama);
    StatistikaKupca::Opcije k;
    k.razdoblje = Razdoblje::Kvartalno;
    k.pocetnoStanje = true;
    k.analizaNaplate = true;
    StatistikaKupca g{k};
    EXPECT_EQ(redovi(stranica(g, f)),
              (QStringList{"", "2026 - 1|0,00|0,00", "2026 - 2|750,00|0,00", "2026 - 3|-100,00|0,00",
                           "2026 - 4|0,00|302,00", "Ukupno:|650,00|302,00"}));
    f.PartnerID = alfa;
    f.PartnerNaziv = naziv(alfa);
    k.razdoblje = Razdoblje::Godisnje;
    k.usporedba = true;
    k.usporedbaOd = QDate(2025, 1, 1);
    k.usporedbaDo = QDate(2025, 12, 31);
    StatistikaKupca a{k};
    EXPECT_EQ(redovi(stranica(a, f)), (QStringList{"", "2026|1.001,00|600,00|2025|210,00|0,00",
                                                   "Ukupno:|1.001,00|600,00||210,00|0,00"}));
}

// Alfa's sales on the receivable account 1200 (described "IRA") around two Februaries: 70,00 on
// the leap day 29.02.2028, 30,00 on 28.02.2027 23:59:59, 9,00 on 01.03.2027. January has no
// turnover. The comparison is twelve months earlier, 29.02.2028 going back to 28.02.2027.
// Worked by hand:
//
//  grain    period                    comparison                rows
//  monthly  01.01. - 29.02.2028       01.01. - 28.02.2027       2028 - 1 0,00 | 2027 - 1 0,00
//                                                               2028 - 2 70,00 | 2027 - 2 30,00
//  daily    28.02. - 29.02.2028       28.02. - 28.02.2027       28.02.2028. 0,00 | 28.02.2027. 30,00
//                                                               29.02.2028. 70,00 | (none)
TEST_F(IzvjestajiII, CustomerStatisticsOverALeapFebruaryBesideTheYearBefore) {
    int broj = 70;
    for (const auto& [datum, iznos] : {std::pair{"2028-02-29", "70"}, std::pair{"2027-02-28 23:59:59", "30"},
                                       std::pair{"2027-03-01", "9"}}) {
        const QString z = zaglavljeIzvana(tem, ++broj, datum);
        stavkaIzvana(z, 1, k1200, alfa, {}, "Račun", iznos, "0");
        stavkaIzvana(z, 2, k7511, {}, prodaja, "Prihod", "0", iznos);
    }
    Filteri f = filteri();
    f.PartnerID = alfa;
    f.PartnerNaziv = naziv(alfa);
    const struct {
        Razdoblje razdoblje;
        QDate od, do_;
        QStringList redovi;
    } slucajevi[] = {
        {Razdoblje::Mjesecno,
         QDate(2028, 1, 1),
         QDate(2028, 2, 29),
         {"", "2028 - 1|0,00|2027 - 1|0,00", "2028 - 2|70,00|2027 - 2|30,00", "Ukupno:|70,00||30,00"}},
        {Razdoblje::Dnevno,
         QDate(2028, 2, 28),
         QDate(2028, 2, 29),
         {"", "28.02.2028.|0,00|28.02.2027.|30,00", "29.02.2028.|70,00||", "Ukupno:|70,00||30,00"}},
    };
    for (const auto& c : slucajevi) {
        StatistikaKupca::Opcije o;
        o.razdoblje = c.razdoblje;
        o.pocetnoStanje = true;
        o.usporedba = true;
        f.Od = c.od;
        f.Do = c.do_;
        o.usporedbaOd = c.od.addMonths(-12);
        o.usporedbaDo = c.do_.addMonths(-12);
        StatistikaKupca s{o};
        EXPECT_EQ(redovi(stranica(s, f)), c.redovi);
        // The chart's turnover series: the period's and the comparison's, by their periods.
        ASSERT_EQ(s.Slika().serije.size(), 2);
        EXPECT_EQ(s.Slika().serije[1].tocke.size(), c.razdoblje == Razdoblje::Dnevno ? 1 : 2);
    }
}

// Statistics without a row: a period without items gives the table's head, the total of zeros
// and a chart picture of its size, for bars, a pie and the customer's lines alike.
TEST_F(IzvjestajiII, StatisticsOfAnEmptyPeriodWriteTheirZeroTotalsAndAnEmptyChart) {
    Filteri f = filteri();
    f.Od = QDate(2030, 1, 1);
    f.Do = QDate(2030, 12, 31);
    const QString slika =
        QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).dir().filePath("chart1.bmp");
    for (const bool torta : {false, true}) {
        StatistikaTroskova::Opcije o;
        o.konta = IzborKonta::Izbor;
        o.torta = torta;
        StatistikaTroskova s{o};
        QFile::remove(slika);
        EXPECT_EQ(redovi(stranica(s, f)), (QStringList{"", "Ukupno:|0,00"})) << torta;
        EXPECT_EQ(QImage(slika).size(), QSize(1300, 800)) << torta;
    }
    f.PartnerID = alfa;
    f.PartnerNaziv = naziv(alfa);
    StatistikaKupca::Opcije o;
    o.razdoblje = Razdoblje::Mjesecno;
    o.linije = true;
    o.analizaNaplate = true;
    // A from-date after the to-date: no period at all.
    f.Od = QDate(2026, 12, 31);
    f.Do = QDate(2026, 1, 1);
    StatistikaKupca s{o};
    QFile::remove(slika);
    EXPECT_EQ(redovi(stranica(s, f)), (QStringList{"", "Ukupno:|0,00|0,00"}));
    EXPECT_EQ(QImage(slika).size(), QSize(1300, 800));
}

// The plan against the ledger: planned accounts with items only, the balance on its side and
// as a percentage of the plan.
TEST_F(IzvjestajiII, FinancialPlanComparesTheBalanceWithThePlannedAmount) {
    const QString plan =
        id("INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun) VALUES (" + sql(ro) +
           ", '2026', 1)");
    conn.Execute("INSERT INTO FinancijskoPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" + sql(plan) +
                 ", " + sql(k4191) + ", 1000), (" + sql(plan) + ", " + sql(k7511) + ", 2500), (" + sql(plan) +
                 ", " + sql(k1400) + ", 0), (" + sql(plan) + ", " + sql(k2200) + ", 100)");
    const QString drugi = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga " + naziv(alfa) + "')");
    conn.Execute("INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun) VALUES (" +
                 sql(drugi) + ", '2026', 7)");
    // Only the entity's own budgets are offered.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitProracuna());
    q.Parameters.ParamByName("ro").SetValue(ro);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "2026: 1");
    FinancijskiPlan p{plan};
    EXPECT_EQ(redovi(stranica(p, filteri())),
              (QStringList{"1|2200|Dobavljači u zemlji|500,00|500,00|0,00|0,00|100,00|0,00",
                           "2|4191|Troškovi po mjestima troška|650,00|0,00|650,00|0,00|1.000,00|65,00",
                           "3|7511|Prihodi po mjestima troška|0,00|1.750,00|0,00|1.750,00|2.500,00|70,00",
                           "|1.150,00|2.250,00|650,00|1.750,00|"}));
}

// The percentage is the balance (either side) over the plan, rounded once to two decimals:
//
//  account  plan      debit    credit   balance       % worked by hand
//  95001    1.000,00  900,00   100,00   800,00 D      80,00
//  95002    1.000,00    0,00   250,00   250,00 P      25,00
//  95003      107,00   12,00     0,00    12,00 D      1200 / 107 = 11,2149... -> 11,21
//  95004      101,00   60,00    10,00    50,00 D      5000 / 101 = 49,5049... -> 49,50
//  95005        3,00    2,00     0,00     2,00 D      200 / 3 = 66,666... -> 66,67
//
// 95004 carries a storno debit of -10,00 beside its 70,00; the totals add up the columns.
TEST_F(IzvjestajiII, FinancialPlanPercentageIsRoundedOnceToTheCent) {
    const QString plan =
        id("INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun) VALUES (" + sql(ro) +
           ", '2026', 2)");
    struct Red {
        const char *konto, *plan;
        QStringList stavke; // debit, credit pairs
    };
    const Red tablica[] = {{"95001", "1000", {"900", "0", "0", "100"}},
                           {"95002", "1000", {"0", "250"}},
                           {"95003", "107", {"12", "0"}},
                           {"95004", "101", {"70", "0", "-10", "0", "0", "10"}},
                           {"95005", "3", {"2", "0"}}};
    int broj = 70;
    for (const Red& r : tablica) {
        const QString k =
            dodajKonto(QString::fromLatin1(r.konto), QString("Plan ") + r.konto, "Sintetički", "Dugovni");
        conn.Execute("INSERT INTO FinancijskoPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" + sql(plan) +
                     ", " + sql(k) + ", " + r.plan + ")");
        const QString z = zaglavljeIzvana(tem, broj++, "2026-05-05");
        for (int i = 0; i + 1 < r.stavke.size(); i += 2)
            stavkaIzvana(z, i / 2 + 1, k, {}, {}, "plan", r.stavke[i], r.stavke[i + 1]);
    }
    FinancijskiPlan p{plan};
    const QStringList r = redovi(stranica(p, filteri()));
    EXPECT_EQ(r, (QStringList{"1|95001|Plan 95001|900,00|100,00|800,00|0,00|1.000,00|80,00",
                              "2|95002|Plan 95002|0,00|250,00|0,00|250,00|1.000,00|25,00",
                              "3|95003|Plan 95003|12,00|0,00|12,00|0,00|107,00|11,21",
                              "4|95004|Plan 95004|60,00|10,00|50,00|0,00|101,00|49,50",
                              "5|95005|Plan 95005|2,00|0,00|2,00|0,00|3,00|66,67",
                              "|974,00|360,00|864,00|250,00|"}))
        << r.join("\n").toStdString();
}

// Revenues are the class 7 credits, expenses the class 7 debits and the class 4 debits (the
// class 4 credits are not deducted). Worked by hand on the shipped 7500 and 4000 beside the
// fixture's 7511 (credits 1.000,00 + 750,00) and 4191 (debits 400,00 + 250,00): revenues 10.000,00
// + 1.750,00 = 11.750,00; expenses 500,00 + 6.000,00 + 650,00 = 7.150,00; a profit of 4.600,00,
// and a loss of 0,01 once 4.600,01 more is spent.
TEST_F(IzvjestajiII, ProfitAndLossSimulationFromClassesSevenAndFour) {
    const QString k7 = kontoID("7500"), k4 = kontoID("4000");
    ASSERT_FALSE(k7.isEmpty() || k4.isEmpty()) << "the shipped chart's 7500 and 4000";
    const QString z = zaglavljeIzvana(tem, 60, "2026-08-08");
    stavkaIzvana(z, 1, k7, {}, {}, "p", "500", "10000");
    stavkaIzvana(z, 2, k4, {}, {}, "t", "6000", "1000");
    SimulacijaDobitiGubitka s;
    const QString html = stranica(s, filteri());
    for (const char* d : {"Ukupni prihodi:</th>", ">11.750,00</td><td></td>", "Ukupni rashodi:</th>",
                          ">7.150,00</td><td></td>", "Razlika prihoda i rashoda:</th>", ">4.600,00</td>",
                          "text-align: center\">dobitak</td>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(d))) << d << html.toStdString();
    const QString z2 = zaglavljeIzvana(tem, 61, "2026-08-09");
    stavkaIzvana(z2, 1, k4, {}, {}, "t", "4600.01", "0");
    SimulacijaDobitiGubitka g;
    const QString gubitak = stranica(g, filteri());
    EXPECT_TRUE(gubitak.contains(">-0,01</td>")) << gubitak.toStdString();
    EXPECT_TRUE(gubitak.contains(">gubitak</td>"));
}

// Accounts kept by cost centre: one block per account and partner ("[bez poslovnog
// partnera]" here), a row per cost centre by name and the block's totals.
TEST_F(IzvjestajiII, BalancesByPartnerAndCostCentreBlockPerAccountAndPartner) {
    StanjePoPartneruIMjestuTroska s;
    Filteri f = filteri();
    f.Opcije = {{"cbNovaStranica", false}};
    const QString html = stranica(s, f);
    EXPECT_TRUE(html.contains("Konto: <b>4191 Troškovi po mjestima troška</b><br>")) << html.toStdString();
    EXPECT_TRUE(html.contains("Poslovni partner: <b>[bez poslovnog partnera]</b>"));
    const QStringList r = redovi(html);
    EXPECT_TRUE(sadrzi(r, "Prodaja|02|250,00|0,00|250,00|0,00|250,00"));
    EXPECT_TRUE(sadrzi(r, "Uprava|01|400,00|0,00|400,00|0,00|400,00"));
    EXPECT_TRUE(sadrzi(r, "|650,00|0,00|650,00|0,00|650,00"));
    EXPECT_TRUE(sadrzi(r, "Prodaja|02|0,00|1.000,00|0,00|1.000,00|-1.000,00"));
    EXPECT_TRUE(sadrzi(r, "|0,00|1.750,00|0,00|1.750,00|-1.750,00"));
    EXPECT_FALSE(html.contains("page-break-after: always"));
    // A page per block: a break between the two blocks, none after the last.
    f.Opcije = {{"cbNovaStranica", true}};
    StanjePoPartneruIMjestuTroska n;
    const QString nova = stranica(n, f);
    EXPECT_EQ(nova.count("page-break-after: always"), 1);
    EXPECT_LT(nova.indexOf("page-break-after: always"), nova.indexOf("Konto: <b>7511"));
}

} // namespace
