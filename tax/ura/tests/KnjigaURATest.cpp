// The received-invoice book of a quarter as the bookkeeper prints it through the form: every
// kind of column (5, 13 and 25 %, services, deductible and non-deductible, 0 %, not subject,
// EU acquisitions, import, reverse charge), its carry-forward from the earlier quarter, the
// page totals and the ObrazacURA file's rows and sums against a hand-worked table; the
// numbering that the file asks for; the payment lines of the paid invoices; the forced page
// breaks with their carry-over.
#include "KnjigaURAFixture.h"
#include "platform/ado/TADOQuery.h"

#include <QXmlStreamReader>

using namespace uratest;

namespace {

// The invoice numbers and the totals of an ObrazacURA file.
struct Datoteka {
    QStringList r1, ukupno;
};

Datoteka citaj(const QByteArray& xml) {
    Datoteka d;
    QXmlStreamReader citac(xml);
    while (!citac.atEnd()) {
        citac.readNext();
        if (citac.isStartElement() && citac.name() == QLatin1String("R1"))
            d.r1 << citac.readElementText();
        if (citac.isStartElement() && citac.name().startsWith(QLatin1String("U")) &&
            citac.name().size() <= 3 && citac.name() != QLatin1String("Ulica"))
            d.ukupno << citac.name().toString() + "=" + citac.readElementText();
    }
    EXPECT_FALSE(citac.hasError()) << citac.errorString().toStdString();
    return d;
}

// The file's totals of the quarter, worked by hand from the rows below.
QStringList ukupnoKvartala() {
    return {"U19=50.00", "U8=100.00", "U9=200.00", "U10=2880.00", "U11=3981.00", "U12=751.00",
            "U13=5.00",  "U14=0.00",  "U15=26.00", "U16=0.00",    "U17=700.00",  "U18=20.00"};
}

class KnjigaURAKvartal : public KnjigaURA {
protected:
    QString q1a, q1b, r[11], izvan, interna, tudji;

    void SetUp() override {
        KnjigaURA::SetUp();
        if (IsSkipped())
            return;
        const PodaciSuite& s = suite();
        const QString hr = partner("Dobavljač", s.hr, "69435151530");
        const QString de = partner("Lieferant GmbH", s.de, "123456789", "München", "Hauptstr. 5");
        // The first quarter, numbered by its earlier print.
        q1a = racun({2026, 2, 10}, s.uraHR, hr, "Q1-1",
                    {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
        q1b = racun({2026, 3, 10}, s.uraHR, hr, "Q1-2",
                    {{"Osnovica13", "1000"}, {"Pretporez13MSO", "130"}, {"UkupniIznos", "1130"}});
        db().Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 1 WHERE StavkaID = " + lit(q1a));
        db().Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 2 WHERE StavkaID = " + lit(q1b));
        // The second quarter.
        r[0] = racun({2026, 4, 3}, s.uraHR, hr, "R-25",
                     {{"Osnovica25", "1000"}, {"Pretporez25MSO", "250"}, {"UkupniIznos", "1250"}});
        r[1] = racun({2026, 4, 15}, s.uraHR, hr, "R-13",
                     {{"Osnovica13", "200"}, {"Pretporez13MSO", "26"}, {"UkupniIznos", "226"}});
        r[2] = racun({2026, 5, 2}, s.uraHR, hr, "R-5",
                     {{"Osnovica5", "100"}, {"Pretporez5MSO", "5"}, {"UkupniIznos", "105"}});
        r[3] =
            racun({2026, 5, 10}, s.uraHR, hr, "R-U25",
                  {{"Osnovica25_Usluge", "400"}, {"Pretporez25MSO_Usluge", "100"}, {"UkupniIznos", "500"}});
        r[4] = racun({2026, 5, 20}, s.uraHR, hr, "R-NMSO",
                     {{"Osnovica25", "80"}, {"Pretporez25NMSO", "20"}, {"UkupniIznos", "100"}});
        r[5] = racun({2026, 5, 25}, s.uraEU, de, "EU-7",
                     {{"Osnovica25", "300"}, {"Pretporez25MSO", "75"}, {"UkupniIznos", "300"}});
        r[6] = racun({2026, 6, 5}, s.uraUvoz, hr, "JCD-9",
                     {{"Osnovica25", "500"}, {"Pretporez25MSO", "125"}, {"UkupniIznos", "625"}});
        r[7] = racun({2026, 6, 12}, s.uraPrijenos, hr, "TPPO-3",
                     {{"Osnovica25", "600"}, {"Pretporez25MSO", "150"}, {"UkupniIznos", "600"}});
        r[8] = racun({2026, 6, 20}, s.uraHR, hr, "R-0",
                     {{"Osnovica0", "50"}, {"Neoporezivo", "30"}, {"UkupniIznos", "80"}});
        r[9] = racun({2026, 6, 25}, s.uraHR, hr, "R-N", {{"Neoporezivo", "40"}, {"UkupniIznos", "40"}});
        // Left out: a book outside the form, a day after the period, another entity.
        interna = racun({2026, 5, 5}, s.uraInterna, hr, "INT-1",
                        {{"Osnovica25", "9000"}, {"Pretporez25MSO", "2250"}, {"UkupniIznos", "11250"}});
        izvan = racun({2026, 7, 1}, s.uraHR, hr, "R-7",
                      {{"Osnovica25", "7000"}, {"Pretporez25MSO", "1750"}, {"UkupniIznos", "8750"}});
        const QString drugi = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi d.o.o.')");
        tudji = racun({2026, 5, 5}, s.uraHR, hr, "TUDJI",
                      {{"Osnovica25", "3000"}, {"Pretporez25MSO", "750"}, {"UkupniIznos", "3750"}}, drugi);
    }
};

} // namespace

TEST_F(KnjigaURAKvartal, TheQuartersBookAndItsFileEqualTheHandWorkedTable) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                                      testsupport::napomenaBezSheme("ObrazacURA 2.0"));

    // Numbered by posting date after the first quarter's 1 and 2; the rows left out keep none.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(rbr(r[k]), QString::number(3 + k)) << k;
    EXPECT_EQ(rbr(interna), "NULL");
    EXPECT_EQ(rbr(izvan), "NULL");

    // Columns with turnover: Neoporezivo, 0 %, 5 %, 13 %, 25 %, services 25 %, the invoice total,
    // the VAT total, 5 % (deductible, not), 13 % (both), 25 % (both), services 25 %.
    const QString html = stranica();
    EXPECT_EQ(iznosiRetka(html, "DONOS"),
              QStringList({"0,00", "0,00", "0,00", "1.000,00", "100,00", "0,00", "1.255,00", "155,00", "0,00",
                           "0,00", "130,00", "0,00", "25,00", "0,00", "0,00"}));
    EXPECT_EQ(iznosiRetka(html, "U periodu:"),
              QStringList({"70,00", "50,00", "100,00", "200,00", "2.480,00", "400,00", "3.826,00", "751,00",
                           "5,00", "0,00", "26,00", "0,00", "600,00", "20,00", "100,00"}));
    EXPECT_EQ(iznosiRetka(html, "Ukupno:"),
              QStringList({"70,00", "50,00", "100,00", "1.200,00", "2.580,00", "400,00", "5.081,00", "906,00",
                           "5,00", "0,00", "156,00", "0,00", "625,00", "20,00", "100,00"}));
    EXPECT_FALSE(html.contains("10%")) << "no turnover at 10 %";
    EXPECT_TRUE(html.contains(">DE123456789&nbsp;<")) << "an EU supplier's VAT number without the HR line";
    EXPECT_TRUE(html.contains("69435151530<br>URA-"));
    EXPECT_FALSE(html.contains("INT-1"));
    EXPECT_FALSE(html.contains("TUDJI"));

    // The file: nine invoices (not the one of only not-subject amounts), in book-number order.
    const QByteArray xml = procitaj(f->XmlDatoteka);
    ASSERT_TRUE(xml.startsWith("\xEF\xBB\xBF<ObrazacURA verzijaSheme=\"2.0\""));
    ASSERT_TRUE(xml.endsWith("</ObrazacURA>\r\n"));
    const Datoteka d = citaj(xml);
    EXPECT_EQ(d.r1, QStringList({"3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(d.ukupno, ukupnoKvartala());
    // The EU supplier's row: kind 2, its own number, the VAT it self-assesses in R17.
    EXPECT_TRUE(
        xml.contains("        <R1>8</R1>\r\n        <R2>EU-7</R2>\r\n        <R3>2026-05-25</R3>\r\n"));
    EXPECT_TRUE(xml.contains(
        "<R5>München, Hauptstr. 5</R5>\r\n        <R6>2</R6>\r\n        <R7>123456789</R7>\r\n"
        "        <R19>0.00</R19>\r\n        <R8>0.00</R8>\r\n        <R9>0.00</R9>\r\n"
        "        <R10>300.00</R10>\r\n        <R11>375.00</R11>\r\n        <R12>75.00</R12>\r\n"));
    EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    // A second print finds nothing to number and gives every row the same number again.
    dialogs.clear();
    f->btnPrikazi->click();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(rbr(r[k]), QString::number(3 + k)) << k;
    EXPECT_EQ(rbr(q1a), "1");
    EXPECT_EQ(rbr(q1b), "2");
    EXPECT_EQ(rbr(interna), "NULL");
    EXPECT_EQ(rbr(izvan), "NULL");
    const Datoteka drugi = citaj(procitaj(f->XmlDatoteka));
    EXPECT_EQ(drugi.r1, d.r1);
    EXPECT_EQ(drugi.ukupno, d.ukupno);
}

TEST_F(KnjigaURAKvartal, AnEarlierUnnumberedRowOfTheYearStopsTheFileAndNumbersNothing) {
    testsupport::vlasnikVeze(db()).Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = NULL WHERE StavkaID = " +
                                           lit(q1b));
    // A June row numbered earlier: numbering goes on from the year's highest number.
    testsupport::vlasnikVeze(db()).Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 40 WHERE StavkaID = " +
                                           lit(r[9]));
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    f->cbFormirajXmlDatoteku->click();
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(
        dialogs.lastText(),
        "Postoje ulazni računi iz prethodnog perioda\r\nza koje nije inicijaliziran broj za Obrazac URA.\r\n"
        "Stoga je potrebno inicijalizirati Obrazac URA\r\ntako da prvo izaberite period od 1.1.2026. do "
        "31.03.2026.\r\nNakon toga obavezno provjerite koji su podaci\r\nnaknadno knjiženi u Knjigu URA");
    EXPECT_EQ(rbr(r[0]), "NULL");
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    // Printing the first quarter first numbers its row after the year's highest number.
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(rbr(q1b), "41");
    EXPECT_EQ(rbr(r[0]), "NULL");
}

TEST_F(KnjigaURAKvartal, PaidInvoicesShowTheirPaymentAndStornoLinesAndPaidSums) {
    // 1250.00 paid 500.00 and 250.00 in the period; 226.00 cancelled by a storno of -226.00.
    placanje({2026, 4, 20}, r[0], "500");
    placanje({2026, 5, 20}, r[0], "250");
    placanje({2026, 4, 30}, r[1], "-226", 0);
    const QString html = placeniUPeriodu({2026, 4, 1}, {2026, 6, 30});
    // 500 / 1250 = 0.4 of every amount; the storno's share is positive (1).
    EXPECT_EQ(iznosiRetka(html, "PLAĆENO:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "0,00", "400,00", "0,00", "500,00", "100,00"}));
    EXPECT_EQ(iznosiRetka(html, "Plaćeno u periodu:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "0,00", "600,00", "0,00", "750,00", "150,00"}));
    EXPECT_EQ(iznosiRetka(html, "Storno u periodu:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "200,00", "0,00", "0,00", "226,00", "26,00"}));
    EXPECT_TRUE(html.contains("20.05.2026; URA; "));
}

// The bookkeeper matches in the ledger (the closing function the journal and the open-items
// card call): invoice R-25 of 1.250,00 (credit) with a payment of 500,00 (debit), and R-13 of
// 226,00 with its storno of -226,00 (credit). Worked by hand: the payment's line is "PLAĆENO:"
// with 500 / 1250 = 0,4 of every amount, the storno's "STORNO:" with the share 1, and only the
// payment counts as paid in the period.
TEST_F(KnjigaURAKvartal, InvoicesMatchedInTheLedgerShowAPaymentAndAStorno) {
    const auto stavka = [](const QString& id, const char* d, const char* p) {
        db().Execute(
            QStringLiteral("UPDATE FinancijskoStavke SET Dugovni = %1, Potrazni = %2, DugovniOtvoren = "
                           "%1, PotrazniOtvoren = %2 WHERE ID = ")
                .arg(d, p) +
            lit(id));
        return id;
    };
    const auto protustavka = [&](const QDate& datum, const char* d, const char* p) {
        const QString z = novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                               "Datum, Godina, Broj) VALUES (" +
                               lit(ro) + ", " + lit(suite().dokumenti[knjigovodstvo]) + ", '" +
                               datum.toString(Qt::ISODate) + "', 2026, " + QString::number(++broj) + ")");
        return stavka(
            novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj) VALUES (" + lit(z) + ", 1)"), d, p);
    };
    const auto zatvori = [this](const QString& s1, const QString& s2, const char* dug, const char* pot) {
        ado::TADOQuery q;
        q.SetConnection(&korisnik);
        q.SQL.SetText("SELECT sp_Zatvori_Stavku(CAST(:S1 AS uuid), CAST(:S2 AS uuid), CAST(:D AS numeric),"
                      " CAST(:P AS numeric))");
        q.Parameters.ParamByName("S1").SetValue(s1);
        q.Parameters.ParamByName("S2").SetValue(s2);
        q.Parameters.ParamByName("D").SetValue(QString::fromLatin1(dug));
        q.Parameters.ParamByName("P").SetValue(QString::fromLatin1(pot));
        q.Open();
    };
    zatvori(stavka(r[0], "0", "1250"), protustavka({2026, 4, 20}, "500", "0"), "500", "0");
    zatvori(stavka(r[1], "0", "226"), protustavka({2026, 4, 30}, "0", "-226"), "0", "-226");
    const QString html = placeniUPeriodu({2026, 4, 1}, {2026, 6, 30});
    EXPECT_EQ(iznosiRetka(html, "PLAĆENO:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "0,00", "400,00", "0,00", "500,00", "100,00"}));
    EXPECT_EQ(iznosiRetka(html, "STORNO:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "200,00", "0,00", "0,00", "226,00", "26,00"}));
    EXPECT_EQ(iznosiRetka(html, "Plaćeno u periodu:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "0,00", "400,00", "0,00", "500,00", "100,00"}));
    EXPECT_EQ(iznosiRetka(html, "Storno u periodu:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "200,00", "0,00", "0,00", "226,00", "26,00"}));
}

TEST_F(KnjigaURAKvartal, AFullPageCarriesItsRunningSumsOver) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    // 7 rows a page less 3 for the portrait tax columns: a break after every 2 invoices.
    f->edtIspisPortretBrojStavki->setText("7");
    dialogs.clear();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_EQ(html.count("page-break-after: always"), 2);
    // After the first two invoices: the carry-forward and 1250.00 and 226.00.
    EXPECT_EQ(iznosiRetka(html, "Za prijenos:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "1.200,00", "1.100,00", "0,00", "2.731,00", "431,00"}));
    EXPECT_EQ(html.count("<thead"), 3);
}

TEST_F(KnjigaURAKvartal, UnpaidInvoicesShowTheirRestAndThePartnerBoxes) {
    placanje({2026, 4, 20}, r[0], "500"); // 750.00 of 1250.00 still open
    placanje({2026, 4, 30}, r[1], "226"); // paid in full: not listed
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    f->rbNeplaceni->click();
    f->cbUkupnoZaPP->click();
    dialogs.clear();
    f->btnPrikazi->click();
    const QString html = stranica();
    EXPECT_FALSE(html.contains("R-13"));
    EXPECT_EQ(iznosiRetka(html, "NEPLAĆENO:").mid(0, 8),
              QStringList({"0,00", "0,00", "0,00", "0,00", "600,00", "0,00", "750,00", "150,00"}));
    // The period's unpaid invoices less what was paid of them.
    EXPECT_EQ(iznosiRetka(html, "U periodu:").mid(0, 8),
              QStringList({"70,00", "50,00", "100,00", "0,00", "2.080,00", "400,00", "3.100,00", "625,00"}));
    EXPECT_TRUE(html.contains("<b>UKUPNO ZA<br>Dobavljač " + ro.mid(1, 8).left(15 - 10)));
    EXPECT_TRUE(html.contains("ukupan iznos - donos: 2.345,00<br>\r\nukupan iznos plaćenih: 500,00<br>\r\n"
                              "ukupan iznos neplaćenih: 1.845,00\r\n</td>"));
}

TEST_F(KnjigaURAKvartal, TheFileOfABookOfPartnerTotalsOnlyHoldsEveryInvoice) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    f->cbFormirajXmlDatoteku->click();
    f->cbUkupnoZaPP->click();
    f->rbUkupnoZaPPbezStavki->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                                      testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    const QString html = stranica();
    EXPECT_FALSE(html.contains("R-25")) << "no invoice rows";
    EXPECT_TRUE(html.contains("<b>UKUPNO ZA SVE<br>POSLOVNE PARTNERE</b>"));
    const Datoteka d = citaj(procitaj(f->XmlDatoteka));
    EXPECT_EQ(d.r1, QStringList({"3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(d.ukupno, ukupnoKvartala());
}

TEST_F(KnjigaURAKvartal, UnderCashBasisVatTheFileHoldsWhatWasPaidInThePeriodWhateverTheInvoicesYear) {
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString hr = partner("Prošlogodišnji", suite().hr, "69435151530");
    // Of last year, numbered in last year's file: one paid in this period, one paid last year.
    const QString lani = racun({2025, 12, 10}, suite().uraHR, hr, "2025-77",
                               {{"Osnovica5", "200"}, {"Pretporez5MSO", "10"}, {"UkupniIznos", "210"}});
    const QString laniPlacen = racun({2025, 11, 3}, suite().uraHR, hr, "2025-60",
                                     {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}, {"UkupniIznos", "50"}});
    db().Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 57 WHERE StavkaID = " + lit(lani));
    db().Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 50 WHERE StavkaID = " + lit(laniPlacen));
    placanje({2026, 5, 5}, lani, "210");
    placanje({2025, 12, 20}, laniPlacen, "50");
    placanje({2026, 4, 8}, q1a, "125");       // the first quarter's invoice, paid in full now
    placanje({2026, 4, 20}, r[0], "500");     // 0.4 of 1250.00
    placanje({2026, 4, 30}, r[1], "-226", 0); // a storno pays nothing
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    ASSERT_TRUE(f->rbPlaceni->isChecked());
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                                      testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    const QByteArray xml = procitaj(f->XmlDatoteka);
    const Datoteka d = citaj(xml);
    EXPECT_EQ(d.r1, QStringList({"1", "3", "57"}));
    // 125.00 at 25 %; 0.4 of 1000.00 + 250.00; 210.00 at 5 %.
    EXPECT_EQ(d.ukupno,
              QStringList({"U19=0.00", "U8=200.00", "U9=0.00", "U10=500.00", "U11=835.00", "U12=135.00",
                           "U13=10.00", "U14=0.00", "U15=0.00", "U16=0.00", "U17=125.00", "U18=0.00"}));
    EXPECT_TRUE(xml.contains("        <R1>3</R1>\r\n        <R2>R-25</R2>\r\n"));
    EXPECT_TRUE(xml.contains("<R10>400.00</R10>\r\n        <R11>500.00</R11>\r\n        <R12>100.00</R12>"));
    EXPECT_TRUE(xml.contains("        <R1>57</R1>\r\n        <R2>2025-77</R2>\r\n        "
                             "<R3>2025-12-10</R3>\r\n"));
    // The book shows last year's invoice with its payment, outside the period's sums.
    const QString html = stranica();
    EXPECT_TRUE(html.contains("2025-77"));
    EXPECT_FALSE(html.contains("2025-60"));
    EXPECT_TRUE(html.contains("05.05.2026; URA; "));
}

TEST_F(KnjigaURAKvartal, ARateWhoseAmountsCancelOutWarnsAtEachRowAndPaymentLine) {
    const QString hr = partner("Odobrenje", suite().hr, "69435151530");
    const QString racun10 = racun({2026, 4, 10}, suite().uraHR, hr, "R-10",
                                  {{"Osnovica10", "100"}, {"Pretporez10MSO", "10"}, {"UkupniIznos", "110"}});
    racun({2026, 4, 11}, suite().uraHR, hr, "ODOB-10",
          {{"Osnovica10", "-100"}, {"Pretporez10MSO", "-10"}, {"UkupniIznos", "-110"}});
    placanje({2026, 4, 20}, racun10, "110");
    const QString uRetku =
        "Zbog specifičnog dohvata podataka NE prikazuju se kolone Osnovice i poreza 10%, a "
        "to je krivo, pa vas molimo da u kartici Ostalo isključite Ispiši samo kolone "
        "poreza koje imaju promet i ponovite izvješće!";
    const QString uPlacanju = "Zbog specifičnog dohvata podataka NE prikazuju se kolone plaćeno Osnovice i "
                              "poreza 10%, a to je krivo, pa vas molimo da u kartici Ostalo isključite "
                              "Ispiši samo kolone poreza koje imaju promet i ponovite izvješće!";
    const struct {
        bool samoKolonePrometa;
        int retci, placanja;
    } slucajevi[] = {{true, 2, 1}, {false, 0, 0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.samoKolonePrometa);
        auto* f = forma({2026, 4, 1}, {2026, 6, 30});
        f->rbPlaceni->click();
        if (!s.samoKolonePrometa)
            f->cbIspisKolonaPoreza->click();
        dialogs.clear();
        f->btnPrikazi->click();
        int retci = 0, placanja = 0;
        for (const auto& p : dialogs.shown()) {
            retci += p.text == uRetku;
            placanja += p.text == uPlacanju;
        }
        EXPECT_EQ(retci, s.retci);
        EXPECT_EQ(placanja, s.placanja);
        EXPECT_EQ(stranica().contains(">10%</th>"), !s.samoKolonePrometa);
    }
}

TEST_F(KnjigaURAKvartal, ThePartnersOfUnpaidInvoicesFromATypedTotalAmountOn) {
    // The domestic supplier owes far more than 1000.00; the German one 300.00.
    const struct {
        const char* iznos;
        bool njemacki;
    } slucajevi[] = {{"1.000,00", false}, {"300,00", true}, {"300,01", false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.iznos);
        auto* f = forma({2026, 4, 1}, {2026, 6, 30});
        f->rbNeplaceniDodatnoUkupanIznos->click();
        f->edtUkupniIznos->setText(s.iznos);
        dialogs.clear();
        f->btnPrikazi->click();
        const QString html = stranica();
        EXPECT_TRUE(html.contains("R-25"));
        EXPECT_EQ(html.contains("EU-7"), s.njemacki);
    }
}
