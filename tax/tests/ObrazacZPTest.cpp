// The EU recapitulative statement ZP of a month's EU supplies, done by the bookkeeper through
// the form: one line per buyer country and VAT number, the ObrazacZP file against the official
// schema, the faults it reports, and the periods and books it refuses.
#include "KnjigePDV.h"

#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "tax/TfrmZajednickiIspis_ObrazacZP_v202001.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

using namespace taxtest;

namespace {

// Fixture shared by the tests below. A test books its supplies with eu(), opens the form for a
// period with forma(), clicks btnPrikazi and then compares the dialog text, the XML bytes and in
// some tests the HTML page. formiraj() joins the opening and the click for periods that must
// succeed; tests that expect a refusal or count the dialogs click for themselves.
class ObrazacZP : public KnjigePDV {
protected:
    tax::TfrmZajednickiIspis_ObrazacZP_v202001* forma(const QDate& od, const QDate& do_) {
        auto* f =
            otvori(new tax::TfrmZajednickiIspis_ObrazacZP_v202001(nullptr, "Financijsko knjigovodstvo"));
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        // The book is picked by its name, looked up from knjigaEU, because the combo box is
        // searched by text. findText gives -1 when the name is not listed, which the check below
        // turns into a failure here instead of a puzzling report later.
        f->leKnjigaIRA->setCurrentIndex(
            f->leKnjigaIRA->findText(tekst("SELECT Naziv FROM PorezneKnjige WHERE ID = " + lit(knjigaEU))));
        EXPECT_GE(f->leKnjigaIRA->currentIndex(), 0);
        return f;
    }
    // Books one IRA row for a buyer. Amounts are decimal strings, and a null one is stored as "0".
    // The document code follows the goods amount alone: "103" when dobra is given, "104"
    // otherwise, so a row with both amounts goes in as "103". An empty knjiga means knjigaEU.
    void eu(const QDate& d, const QString& kupac, const char* dobra, const char* usluge,
            const QString& knjiga = {}) {
        red("IRA", d, dobra ? "103" : "104", knjiga.isEmpty() ? knjigaEU : knjiga,
            {{"IsporukaDobaraUnutarEU", dobra ? dobra : "0"},
             {"ObavljeneUslugeUnutarEU", usluge ? usluge : "0"}},
            kupac);
    }
    // The form for the period after the button that writes the file, which it says it wrote with
    // no faults found in the data.
    tax::TfrmZajednickiIspis_ObrazacZP_v202001* formiraj(const QDate& od, const QDate& do_) {
        auto* f = forma(od, do_);
        // Drops earlier dialogs so that lastText() below can only come from this click.
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
        return f;
    }
    // Gives the raw bytes, so line ends and encoding are compared as written. A file that cannot
    // be opened yields an empty array, and the contains() checks on it then fail.
    static QByteArray procitaj(const QString& datoteka) {
        QFile f(datoteka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ObrazacZP, EUSuppliesOfTheMonthGiveOneLinePerBuyerAndAValidFile) {
    const QString de = partner("Kupac GmbH", "DE", "123456789");
    const QString at = partner("Klijent GmbH", "AT", "U12345678");
    // The German buyer's rows add up to 5000 + 1500.004 = 6500.004, filed as 6500.00 in I1. The
    // rows of 2 and 31 January lie inside the period, while 1 February is the first day outside
    // it.
    eu(QDate(2026, 1, 2), de, "5000", nullptr);
    eu(QDate(2026, 1, 30), de, "1500.004", nullptr); // two invoices, one line, rounded once
    eu(QDate(2026, 1, 31), at, nullptr, "1200");
    eu(QDate(2026, 2, 1), at, nullptr, "999");              // the next month
    // This row and the next use the Austrian buyer inside the period, so a report that ignored the
    // chosen book would show 77 or 66 in that buyer's I1, expected to be 0.00.
    eu(QDate(2026, 1, 15), at, "77", nullptr, knjigaIRA);   // another book
    eu(QDate(2026, 1, 15), at, "66", nullptr, knjigaIzvan); // a book kept out of the return
    auto* f = forma(QDate(2026, 1, 1), QDate(2026, 1, 31));
    dialogs.clear();
    f->btnPrikazi->click();
    // A single dialog is required, so a warning shown ahead of the success message would fail the
    // test too.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(greskeSheme(f->DatotekaXml(), izvorProjekta() + "/xsd/zp-v1-0/ObrazacZP-v1-0.xsd"), QString());
    const QByteArray xml = procitaj(f->DatotekaXml());
    // The Austrian line comes first although the German rows were booked first: the lines are
    // expected in order of country code. The comparison is byte for byte, so indentation and CRLF
    // line ends count as well.
    const QByteArray ocekivano =
        "    <Isporuke>\r\n"
        "    <Isporuka>\r\n      <RedBr>1</RedBr>\r\n      <KodDrzave>AT</KodDrzave>\r\n"
        "      <PDVID>U12345678</PDVID>\r\n      <I1>0.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>1200.00</I4>\r\n    </Isporuka>\r\n"
        "    <Isporuka>\r\n      <RedBr>2</RedBr>\r\n      <KodDrzave>DE</KodDrzave>\r\n"
        "      <PDVID>123456789</PDVID>\r\n      <I1>6500.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>0.00</I4>\r\n    </Isporuka>\r\n"
        "    </Isporuke>\r\n    <IsporukeUkupno>\r\n      <I1>6500.00</I1>\r\n"
        "      <I2>0.00</I2>\r\n      <I3>0.00</I3>\r\n      <I4>1200.00</I4>\r\n"
        "    </IsporukeUkupno>\r\n";
    EXPECT_TRUE(xml.contains(ocekivano)) << xml.toStdString();
    for (const char* dio :
         {"<Autor dc=\"http://purl.org/dc/elements/1.1/creator\">Dravik</Autor>",
          "<Telefon>+38512345678</Telefon>", "<Naziv>Trgovina Lipa &amp; Hrast d.o.o.</Naziv>",
          "<DatumOd>2026-01-01</DatumOd>"})
        EXPECT_TRUE(xml.contains(dio)) << dio;
    QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The page is decoded from code page 1250 before it is searched, whereas the expected pieces
    // are UTF-8 literals. Amounts here use a decimal comma and a point for thousands, unlike the
    // XML: 6.500,00 against 6500.00.
    const QString stranica = framework::izvjestaj::fromCp1250(html.readAll());
    for (const char* dio :
         {"za mjesec 1. godine 2026.", "6.500,00<br>(15)", "1.200,00<br>(18)", ">U12345678&nbsp;<"})
        EXPECT_TRUE(stranica.contains(QString::fromUtf8(dio))) << dio;
}

// Lines without a country or with a VAT number longer than the schema's: reported once each, and
// the file refused.
TEST_F(ObrazacZP, LinesWithoutCountryOrWithALongVatNumberAreReportedOnce) {
    // The partner is inserted directly, leaving the country out. It does have a VAT number, X1, so
    // this row stands for the missing country alone.
    const QString bez =
        novi("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, PorezniBroj) VALUES ('Bez "
             "države " +
             ro.mid(1, 8) + "', 0, 'X1')");
    // Thirteen digits, one more than the limit of 12 named in the message.
    const QString dug = partner("Dugi GmbH", "DE", "1234567890123");
    eu(QDate(2026, 3, 3), bez, "10", nullptr);
    eu(QDate(2026, 3, 4), dug, "20", nullptr);
    // The period ends on the 15th: part of a month gets past the period check and reaches the
    // checks of the data.
    auto* f = forma(QDate(2026, 3, 1), QDate(2026, 3, 15));
    dialogs.clear();
    f->btnPrikazi->click();
    // The schema refuses the file as well: nothing is written.
    const QString poruka = dialogs.lastText();
    // Only the start and the end of the message are compared, since the schema's own list of
    // errors stands between them. The end still names the location, though no file is there.
    EXPECT_TRUE(
        poruka.startsWith("XML datoteka NIJE formirana.\r\nXML datoteka nije spremljena jer nije ispravna "
                          "prema službenoj shemi ObrazacZP v1.0:\n- element <"))
        << poruka.toStdString();
    EXPECT_TRUE(
        poruka.endsWith("\r\nPronađeni su neispravni podaci:\r\n\r\n"
                        "- Postoje stavke bez upisane VAT oznake države primatelja\r\n"
                        "- Postoje stavke s neupisanim ili neispravnim (>12) PDV identifikacijskim brojem "
                        "primatelja\r\n\r\nLokacija: " +
                        f->DatotekaXml()))
        << poruka.toStdString();
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
}

TEST_F(ObrazacZP, AVatNumberStoredWithItsCountryPrefixOrBlanksIsFiledWithoutThem) {
    // One German buyer under two partner records: typed without the prefix in the register,
    // and with it as an imported e-invoice names the buyer.
    const QString de1 = partner("Kupac GmbH", "DE", "123456789");
    const QString de2 = partner("Kupac GmbH uvoz", "DE", "DE123456789");
    // Stored with its prefix this number has 14 characters; without it, 123456789B01 has exactly
    // the 12 allowed. The letter inside the number must stay.
    const QString nl = partner("Klant BV", "NL", "NL123456789B01");
    const QString el = partner("Pelatis AE", "EL", "EL 094 259 216");
    eu(QDate(2026, 5, 4), de1, "1000", nullptr);
    // Both German records come down to 123456789, so they must share one line: 1000 + 250.50 =
    // 1250.50. Grouping by partner record or by the stored text would give two.
    eu(QDate(2026, 5, 5), de2, "250.50", nullptr);
    eu(QDate(2026, 5, 6), nl, nullptr, "400");
    // One row with both goods and services fills I1 and I4 of the same line. The totals are then
    // 1250.50 + 80 = 1330.50 and 400 + 20 = 420.00.
    eu(QDate(2026, 5, 7), el, "80", "20");
    auto* f = formiraj(QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(greskeSheme(f->DatotekaXml(), izvorProjekta() + "/xsd/zp-v1-0/ObrazacZP-v1-0.xsd"), QString());
    const QByteArray xml = procitaj(f->DatotekaXml());
    const QByteArray ocekivano =
        "    <Isporuke>\r\n"
        "    <Isporuka>\r\n      <RedBr>1</RedBr>\r\n      <KodDrzave>DE</KodDrzave>\r\n"
        "      <PDVID>123456789</PDVID>\r\n      <I1>1250.50</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>0.00</I4>\r\n    </Isporuka>\r\n"
        "    <Isporuka>\r\n      <RedBr>2</RedBr>\r\n      <KodDrzave>EL</KodDrzave>\r\n"
        "      <PDVID>094259216</PDVID>\r\n      <I1>80.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>20.00</I4>\r\n    </Isporuka>\r\n"
        "    <Isporuka>\r\n      <RedBr>3</RedBr>\r\n      <KodDrzave>NL</KodDrzave>\r\n"
        "      <PDVID>123456789B01</PDVID>\r\n      <I1>0.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>400.00</I4>\r\n    </Isporuka>\r\n"
        "    </Isporuke>\r\n    <IsporukeUkupno>\r\n      <I1>1330.50</I1>\r\n"
        "      <I2>0.00</I2>\r\n      <I3>0.00</I3>\r\n      <I4>420.00</I4>\r\n"
        "    </IsporukeUkupno>\r\n";
    EXPECT_TRUE(xml.contains(ocekivano)) << xml.toStdString();
    QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString stranica = framework::izvjestaj::fromCp1250(html.readAll());
    EXPECT_TRUE(stranica.contains(">123456789B01&nbsp;<"));
    EXPECT_FALSE(stranica.contains("DE123456789"));
}

TEST_F(ObrazacZP, AFrenchNumberWhoseKeyReadsFRKeepsItWhenStoredWithoutTheCode) {
    // A French number is the two-character key and nine digits; the key may read "FR".
    const QString bez = partner("Client SA", "FR", "FR123456789");
    // Thirteen characters: here FR is the country code, and AB987654321 remains.
    const QString sKodom = partner("Acheteur SARL", "FR", "FRAB987654321");
    // The code in lower case and the blanks both have to go, which leaves 12345678901.
    const QString razmaci = partner("Acheteur SARL uvoz", "FR", "fr 12 345678901");
    eu(QDate(2026, 5, 4), bez, "100", nullptr);
    eu(QDate(2026, 5, 5), sKodom, "200", nullptr);
    eu(QDate(2026, 5, 6), razmaci, nullptr, "300");
    auto* f = formiraj(QDate(2026, 5, 1), QDate(2026, 5, 31));
    const QByteArray xml = procitaj(f->DatotekaXml());
    const QByteArray ocekivano =
        "    <Isporuka>\r\n      <RedBr>1</RedBr>\r\n      <KodDrzave>FR</KodDrzave>\r\n"
        "      <PDVID>12345678901</PDVID>\r\n      <I1>0.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>300.00</I4>\r\n    </Isporuka>\r\n"
        "    <Isporuka>\r\n      <RedBr>2</RedBr>\r\n      <KodDrzave>FR</KodDrzave>\r\n"
        "      <PDVID>AB987654321</PDVID>\r\n      <I1>200.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>0.00</I4>\r\n    </Isporuka>\r\n"
        "    <Isporuka>\r\n      <RedBr>3</RedBr>\r\n      <KodDrzave>FR</KodDrzave>\r\n"
        "      <PDVID>FR123456789</PDVID>\r\n      <I1>100.00</I1>\r\n      <I2>0.00</I2>\r\n"
        "      <I3>0.00</I3>\r\n      <I4>0.00</I4>\r\n    </Isporuka>\r\n"
        "    </Isporuke>\r\n";
    EXPECT_TRUE(xml.contains(ocekivano)) << xml.toStdString();
}

TEST_F(ObrazacZP, APeriodOfTwoMonthsOrWithoutLinesWritesNothing) {
    const struct {
        QDate od, do_;
        const char* poruka;
    } slucajevi[] = {
        {QDate(2026, 1, 1), QDate(2026, 2, 28), "Period nije ispravno upisan."},
        {QDate(2025, 1, 1), QDate(2026, 1, 31), "Period nije ispravno upisan."},
        {QDate(2026, 4, 1), QDate(2026, 4, 30), "Ne postoje podaci za tražene uvjete."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        auto* f = forma(s.od, s.do_);
        // A file left at this path by an earlier run would make the check for its absence fail, so
        // it is removed before the click.
        QFile::remove(f->DatotekaXml());
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(s.poruka));
        EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
        // After a refusal the button must be usable again, so that the user can correct the period
        // and retry.
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
}
