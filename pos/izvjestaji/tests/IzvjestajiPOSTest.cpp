// The POS reports over one day of 300 receipts (testsupport/POSProbniRacuni): each page against
// its golden page, and its totals against those ocekivano.py computes from the same rule with
// decimal arithmetic (its output is kept beside each test).
#include "pos/izvjestaji/IzvjestajiPOS.h"
#include "admin/TfrmPostavkeOpce.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "pos/dokumenti/Registracija.h"
#include "pos/izvjestaji/AnalizaLimita.h"
#include "pos/izvjestaji/KarticaRobePOS.h"
#include "pos/izvjestaji/ObrazacEKOPG.h"
#include "pos/izvjestaji/ProdajaPoDokumentima.h"
#include "pos/izvjestaji/ProdajaPoKarticama.h"
#include "pos/izvjestaji/ProdajaPoPartnerima.h"
#include "pos/izvjestaji/RacuniSIznosimaStavki.h"
#include "pos/izvjestaji/Registracija.h"
#include "pos/izvjestaji/StorniraniRacuniPOS.h"
#include "pos/izvjestaji/TfrmPOSIzvjestaj.h"
#include "pos/izvjestaji/VrijemeIzdavanja.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/POSProbniRacuni.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pos::izvjestaji;

namespace {

// The fixture gives the tests one shared set of receipts and a way to turn a report writer into
// text. SetUp fills the database and points the report environment at it, dan() supplies
// parameters for the day of the receipts, stranica() runs a writer and reads back the page it left
// on disk, and zlatni() supplies the page to compare with. The receipts are read by all tests and
// written once, so a test that changes rows must put them back before it ends.
class IzvjestajiPOS : public ::testing::Test {
protected:
    // The keys of the sample data and the flag below are static, because googletest builds a new
    // fixture object for every test while the rows in the database stay. Being static also lets
    // the hooks' lambdas use f without capturing it.
    static inline testsupport::POSProbniRacuni f;
    static inline bool napunjeno = false;
    ado::TADOConnection& conn = testsupport::connMain();
    // A folder of its own for each test. It is deleted with the fixture object, so a page has to
    // be read before the test ends.
    QTemporaryDir program;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // Only the first test to run in the process pays for the filling. The flag is set as the
        // last step: if the ASSERT on the header field leaves SetUp early, the next test tries the
        // filling again instead of working on half of the data.
        if (!napunjeno) {
            testsupport::oslobodiJedinstvenePodatke(conn);
            // The report header is the administrator's setting, typed into the general settings'
            // window; the till's master data and its issued receipts are as the administrator and
            // the till's cashiers left them.
            {
                admin::TfrmPostavkeOpce postavke(nullptr, testsupport::connOwner());
                auto* zaglavlje = postavke.findChild<QPlainTextEdit*>("IzvjestajZaglavlje");
                ASSERT_TRUE(zaglavlje);
                zaglavlje->setPlainText("<h1># I Vrsta #: # I Naziv #</h1># I Param #");
                postavke.btnPotvrdiClick();
            }
            // The rows are written through the owner's connection, while the reports read them
            // through conn. The date has to stay the same as in dan(), otherwise the reports look
            // at a day without receipts.
            f = testsupport::NapuniPOSProbneRacune(testsupport::connOwner(), 300, 300, QDate(2026, 3, 10));
            napunjeno = true;
        }
        // The environment is set for every test and not just for the first, since programFolder
        // must follow the new temporary folder and the previous one is already gone.
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        env.currentEntityId = [] { return f.ro; };
    }

    // The period starts and ends on the same day, so both bounds have to be inclusive for the
    // report to find anything. The moment in sada is fixed rather than taken from the clock, so
    // that what a page derives from it is equal on every run. Unit, till, goods, partner and
    // document are left at their defaults, and each test narrows them as needed.
    ParametriPOS dan() const {
        ParametriPOS p;
        p.radnaOrganizacijaID = f.ro;
        p.od = p.do_ = QDate(2026, 3, 10);
        p.sada = QDateTime(QDate(2026, 3, 11), QTime(8, 15, 0));
        return p;
    }

    // Runs one writer between RepBegin and RepClose and returns the finished page decoded from
    // code page 1250. The file is read only after RepClose has ended the report. A file that
    // cannot be opened fails the test and yields an empty text; EXPECT is used because ASSERT
    // cannot return from a function with a result. A writer that throws skips RepClose, so a test
    // expecting an exception makes these calls itself.
    QString stranica(PisacPOS pisi, const ParametriPOS& p) {
        framework::izvjestaj::RepBegin(10, false);
        pisi(conn, p, "EUR");
        framework::izvjestaj::RepClose(nullptr, false);
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }

    // Returns the expected page and leaves the comparison to the caller, so that a failure is
    // reported at the test's own line. When the pages differ, the actual one is written to the
    // system's temporary folder as "<ime>.actual", ready to be compared with the golden file. A
    // golden file that cannot be read counts as empty text and thus as a difference.
    static QString zlatni(const QString& ime, const QString& stvarno) {
        QFile z(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/pos/izvjestaji/tests/golden/" + ime);
        // The golden files are UTF-8 with plain "\n" line ends, while the pages use "\r\n". A
        // golden file saved with "\r\n" would end its lines in "\r\r\n" here and never match.
        const QString ocekivano =
            z.open(QIODevice::ReadOnly) ? QString::fromUtf8(z.readAll()).replace("\n", "\r\n") : QString();
        if (stvarno != ocekivano) {
            QFile a(QDir::temp().filePath(ime + ".actual"));
            if (a.open(QIODevice::WriteOnly))
                a.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
        }
        return ocekivano;
    }
};

// The texts of the cells of the first table row holding oznaka, after the cell of oznaka,
// joined by one blank.
QString red(const QString& html, const QString& oznaka) {
    // The first occurrence in the whole page decides the row, so a label must not appear earlier
    // in a heading or in another table. Labels such as ">Beta obrt<" carry the brackets of the
    // neighbouring tags, which keeps them from matching inside a longer text.
    const qsizetype i = html.indexOf(oznaka);
    if (i < 0)
        return "(nema: " + oznaka + ")";
    // Takes the row from the nearest "<tr>" before the label to the next "</tr>" after it. Only a
    // "<tr>" without attributes is recognised as the start.
    const qsizetype pocetak = html.lastIndexOf("<tr>", i);
    const QString tr = html.mid(pocetak, html.indexOf("</tr>", i) - pocetak);
    QStringList celije;
    // The dot does not match a line break, so a cell whose content runs over several lines is
    // passed over.
    auto it = QRegularExpression("<td[^>]*>(.*?)</td>").globalMatch(tr);
    bool nakon = false;
    while (it.hasNext()) {
        const QString t =
            it.next().captured(1).remove(QRegularExpression("<[^>]*>")).replace("&nbsp;", " ").trimmed();
        // The cell is added before the label is looked for in it, which keeps the label's own cell
        // out of the result. Empty cells and those with only "&nbsp;" are dropped: label, blank,
        // "1.962,000", blank, "2.976,18" gives "1.962,000 2.976,18".
        if (nakon && !t.isEmpty())
            celije << t;
        // The label is compared without its markup, as the cell's text has lost its tags too:
        // "<b>Sveukupno:</b>" becomes "Sveukupno:", and ">Alfa d.o.o.<", which holds no complete
        // tag, loses just its two brackets.
        if (t.contains(QString(oznaka).remove(QRegularExpression("<[^>]*>")).remove('<').remove('>')))
            nakon = true;
    }
    return celije.join(' ');
}

} // namespace

TEST_F(IzvjestajiPOS, ItemCardOfOneUnitSumsEachGoodsAndAllGoods) {
    ParametriPOS p = dan();
    p.jedinica = {f.centar, "Centar"};
    const QString html = stranica(&IspisiKarticuRobePOS, p);
    // The golden page guards the layout and every row. The sums below are checked on their own as
    // well, so a golden file replaced by a page with wrong totals would still fail the test.
    EXPECT_EQ(html, zlatni("kartica-robe.html", html));
    // ocekivano.py: Kava 217,000 390,60; Kruh 225,000 270,00; Plavi dizel 1.291,000 1.743,08;
    // Sok 229,000 572,50; Sveukupno 1.962,000 2.976,18.
    QStringList zbrojevi;
    // Each goods item closes with a row of label, quantity, blank cell and amount; the two
    // captures take the quantity and the amount. Comparing them as a list also fixes the order of
    // the goods on the card, not just their sums.
    auto it =
        QRegularExpression(
            "<b>Ukupno:</b></td><td[^>]*><b>([^<]*)</b></td><td[^>]*>&nbsp;</td><td[^>]*><b>([^<]*)</b>")
            .globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        zbrojevi << m.captured(1) + " " + m.captured(2);
    }
    EXPECT_EQ(zbrojevi,
              (QStringList{"217,000 390,60", "225,000 270,00", "1.291,000 1.743,08", "229,000 572,50"}));
    EXPECT_EQ(red(html, "<b>Sveukupno:</b>"), "1.962,000 2.976,18");
    EXPECT_TRUE(html.contains("Interna izdatnica") == false) << "a kind of no direction is no sale";
    EXPECT_TRUE(html.contains("- SN: SN31, Kol: 2")) << "serial numbers under the document name";

    // One goods item by bar code; none in a period without receipts: no "Sveukupno:".
    p.robaPolje = "BarCode";
    // This is the bar code of Kava, so the grand total shrinks to the first of the four sums
    // above, 217,000 and 390,60.
    p.robaVrijednost = "3850000000011";
    EXPECT_EQ(red(stranica(&IspisiKarticuRobePOS, p), "<b>Sveukupno:</b>"), "217,000 390,60");
    p.od = p.do_ = QDate(2026, 3, 12);
    EXPECT_FALSE(stranica(&IspisiKarticuRobePOS, p).contains("Sveukupno:"));
}

TEST_F(IzvjestajiPOS, ItemCardOrdersEachGoodsByPostingDateEntryTimeAndNumber) {
    // Kava is on the Centar receipts 2, 3, 7, 11, 14, 17 ... 299 (116 of them), entered in the
    // order of their numbers. Receipt 11 is posted a day earlier but entered last, receipt 7 has
    // no entry time, receipt 14 is entered at the same moment as receipt 2.
    conn.BeginTrans();
    // The report reads through the same connection and therefore sees the uncommitted changes. The
    // guard rolls them back even when the ASSERT further down leaves the test early, so the other
    // tests find the receipts as they were filled.
    const auto vrati = qScopeGuard([&] { conn.RollbackTrans(); });
    conn.Execute("UPDATE POSBlagajnaZaglavlja SET Datum = '2026-03-09', InsertTime = '2026-03-10 23:00' "
                 "WHERE Broj = 11");
    conn.Execute("UPDATE POSBlagajnaZaglavlja SET InsertTime = NULL WHERE Broj = 7");
    conn.Execute("UPDATE POSBlagajnaZaglavlja SET InsertTime = (SELECT InsertTime FROM POSBlagajnaZaglavlja "
                 "WHERE Broj = 2) WHERE Broj = 14");
    ParametriPOS p = dan();
    // The period has to begin a day earlier, otherwise receipt 11 with its new posting date would
    // drop out of the card and the count would be 115.
    p.od = QDate(2026, 3, 9);
    p.jedinica = {f.centar, "Centar"};
    p.robaPolje = "Naziv";
    p.robaVrijednost = "Kava";
    p.serijskiBrojevi = false;
    const QString html = stranica(&IspisiKarticuRobePOS, p);
    QStringList brojevi;
    // A line of the card is recognised by its first two cells, a left-aligned text followed by a
    // right-aligned whole number, which is the receipt's number. Heading and total rows do not
    // have this shape.
    auto it = QRegularExpression("<tr><td class=\"cell\" align=\"left\" valign=\"top\">[^<]*</td><td "
                                 "class=\"cell\" align=\"right\" valign=\"top\">(\\d+)</td>")
                  .globalMatch(html);
    while (it.hasNext())
        brojevi << it.next().captured(1);
    // ASSERT and not EXPECT: the first six and the last element are read next, and last() must not
    // be called on an empty list.
    ASSERT_EQ(brojevi.size(), 116);
    // Receipt 11 leads by its earlier posting date although it was entered last. Receipts 2 and 14
    // share an entry time, so the lower number goes first, and 14 moves ahead of 3. Receipt 7 is
    // missing between 3 and 17 because it has no entry time and goes to the end.
    EXPECT_EQ(brojevi.mid(0, 6), (QStringList{"11", "2", "14", "3", "17", "19"}));
    EXPECT_EQ(brojevi.last(), "7") << "an empty entry time after the others";
    // Changing dates and times moves the lines but must not change the sums, so the total is the
    // one of the untouched data.
    EXPECT_EQ(red(html, "<b>Sveukupno:</b>"), "217,000 390,60");
}

TEST_F(IzvjestajiPOS, ItemCardWithDocumentDescriptionsAndWithoutSerialNumbers) {
    ParametriPOS p = dan();
    p.jedinica = {f.centar, "Centar"};
    p.opisiDokumenata = true;
    p.serijskiBrojevi = false;
    const QString html = stranica(&IspisiKarticuRobePOS, p);
    // ocekivano.py: every line of a receipt with a buyer is followed by the buyer's description.
    const struct {
        const char* opis;
        int redaka;
    } slucajevi[] = {
        {"Alfa d.o.o., Vukovarska 5, Zagreb, OIB: 11111111111", 35},
        {"Alfa d.o.o., n/r Uprava, Vukovarska 5, Zagreb, OIB: 11111111111", 5},
        {"Beta obrt, Riva 2, Split, OIB: 22222222222", 60},
        {"Beta obrt, n/r Uprava, Riva 2, Split, OIB: 22222222222", 10},
        {"Gama j.d.o.o., Trg 3, Osijek, OIB: 33333333333", 55},
        {"Gama j.d.o.o., n/r Uprava, Trg 3, Osijek, OIB: 33333333333", 15},
    };
    // The closing tags make the match end with the description. The texts with "n/r Uprava" differ
    // from the plain ones right after the partner's name, so no row is counted in both cases of a
    // partner.
    for (const auto& s : slucajevi)
        EXPECT_EQ(html.count(QString::fromUtf8(s.opis) + "</td></tr>"), s.redaka) << s.opis;
    // The six counts above add up to the same number: 35 + 5 + 60 + 10 + 55 + 15 = 180. One more
    // would be a description row that belongs to none of these buyers.
    EXPECT_EQ(html.count("colspan=\"5\">"), 180) << "no description row for a receipt without a buyer";
    EXPECT_FALSE(html.contains("- SN: "));
    // The same goods and sums as without the descriptions.
    EXPECT_EQ(red(html, "<b>Sveukupno:</b>"), "1.962,000 2.976,18");
    EXPECT_TRUE(html.contains("<b>Kava / K1 / 3850000000011 / </b>"));
}

TEST_F(IzvjestajiPOS, CardSalesRoundTheCommissionPerReceipt) {
    const QString html = stranica(&IspisiProdajuPoKarticama, dan());
    EXPECT_EQ(html, zlatni("prodaja-po-karticama.html", html));
    // ocekivano.py: Amex 351,50 0,00 351,50; Maestro 312,47 3,68 308,79; Visa 817,32 14,18 803,14;
    // all 1.481,29 17,86 1.463,43 (3 % of the sum would differ: the commission is per receipt).
    EXPECT_EQ(red(html, "UKUPNO ZA Amex:"), "351,50 0,00 351,50");
    EXPECT_EQ(red(html, "UKUPNO ZA Maestro:"), "312,47 3,68 308,79");
    EXPECT_EQ(red(html, "UKUPNO ZA Visa:"), "817,32 14,18 803,14");
    EXPECT_EQ(red(html, "U K U P N O:"), "1.481,29 17,86 1.463,43");
    ParametriPOS jedna = dan();
    // With one card chosen its own total is the whole result, so the grand total row is left out.
    jedna.kartica = {f.visa, "Visa"};
    const QString visa = stranica(&IspisiProdajuPoKarticama, jedna);
    EXPECT_EQ(red(visa, "UKUPNO ZA Visa:"), "817,32 14,18 803,14");
    EXPECT_FALSE(visa.contains("U K U P N O:"));
}

TEST_F(IzvjestajiPOS, SalesByPartnerSplitThePaymentKinds) {
    ParametriPOS p = dan();
    const QString html = stranica(&IspisiProdajuPoPartnerima, p);
    EXPECT_EQ(html, zlatni("prodaja-po-partnerima.html", html));
    // ocekivano.py: Gotovina Kartice Dokument Kredit Odgoda Ostalo Ukupno per partner.
    EXPECT_EQ(red(html, ">Alfa d.o.o.<"), "82,50 0,00 111,13 0,00 0,00 0,00 193,63");
    // The last figure is the sum of the six payment kinds: 25,00 + 441,74 + 199,00 = 665,74.
    EXPECT_EQ(red(html, ">Beta obrt<"), "25,00 441,74 199,00 0,00 0,00 0,00 665,74");
    EXPECT_EQ(red(html, ">Gama j.d.o.o.<"), "300,82 275,93 62,99 0,00 0,00 0,00 639,74");

    // By receipts with the buyers' units: Alfa's receipts without a unit are left out.
    p.nacin = NacinPrikaza::PoRacunima;
    p.poJedinicamaKupaca = true;
    const QString jedinice = stranica(&IspisiProdajuPoPartnerima, p);
    EXPECT_EQ(jedinice, zlatni("prodaja-po-jedinicama-kupaca.html", jedinice));
    EXPECT_FALSE(jedinice.contains("Beta obrt"));

    // All receipts, only cash ticked: the group without a buyer comes first, with its own total.
    p = dan();
    p.nacin = NacinPrikaza::SviRacuni;
    // The six flags stand for the payment kinds, with cash first. Unticking all of them, as done
    // below, leaves no receipt and therefore no partner total.
    p.placanja = {true, false, false, false, false, false};
    const QString svi = stranica(&IspisiProdajuPoPartnerima, p);
    EXPECT_LT(svi.indexOf("Ukupno za kupca <b></b>:"), svi.indexOf("Ukupno za kupca <b>Alfa d.o.o.</b>:"));
    EXPECT_TRUE(svi.contains("Gotovina &nbsp;</td>"));
    p.placanja = {false, false, false, false, false, false};
    EXPECT_FALSE(stranica(&IspisiProdajuPoPartnerima, p).contains("Ukupno za kupca"));
}

TEST_F(IzvjestajiPOS, SalesByPartnerGatherEveryReasonBeforeRunning) {
    // dates valid, unit, till, document, partner missing, all partners, the buyer's unit, by buyers' units
    const auto izbori = [](bool datumi, bool jedinica, bool blagajna, bool dokument, bool partner, bool svi,
                           const QString& kontakt, bool poJedinicama) {
        IzboriPartnera i;
        i.datumiIspravni = datumi;
        i.bezJedinice = jedinica;
        i.bezBlagajne = blagajna;
        i.bezDokumenta = dokument;
        i.bezPartnera = partner;
        i.sviPartneri = svi;
        i.kontaktPartnera = kontakt;
        i.poJedinicamaKupaca = poJedinicama;
        return i;
    };
    // The cases fix the texts and also their order, because whole lists are compared. A partner's
    // unit is refused in two ways: together with all partners it lacks the partner it belongs to,
    // and together with the analysis by buyers' units it contradicts it. In the last case the
    // contact holds only blanks and adds no reason of its own.
    const struct {
        IzboriPartnera izbori;
        QStringList razlozi;
    } slucajevi[] = {
        {izbori(true, false, false, false, false, true, "", false), {}},
        {izbori(false, false, true, false, false, true, "", false),
         {"- Neispravan od-do datuma.", "- Izaberite POS blagajnu."}},
        {izbori(true, false, false, false, false, true, "Skladište", false),
         {"- Izaberite poslovnog partnera za organizacijsku jedinicu."}},
        {izbori(true, false, false, false, false, false, "Skladište", true),
         {"- Ako je izabrana poslovna jedinica poslovnog partnera tada ne može biti označeno \"Analiza po "
          "poslovnim "
          "jedinicama kupca\"."}},
        {izbori(true, true, false, true, true, true, "  ", false),
         {"- Izaberite poslovnu jedinicu", "- Izaberite dokument.", "- Izaberite poslovnog partnera."}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(RazloziProdajePoPartnerima(s.izbori), s.razlozi);
}

TEST_F(IzvjestajiPOS, IssueTimesSumTheSpansOfEachEmployee) {
    const QString html = stranica(&IspisiVrijemeIzdavanja, dan());
    EXPECT_EQ(html, zlatni("vrijeme-izdavanja.html", html));
    // ocekivano.py: three tills each, 28:54 per employee.
    for (const char* dj : {"Ana Anić", "Ivo Ivić", "Marko Marić"})
        EXPECT_EQ(red(html, QString("<b>Ukupno za %1:</b>").arg(QString::fromUtf8(dj))), "28:54");
    // Up to two leading zeros go, but one digit always stays before the colon: "000:45" becomes
    // "0:45" and not ":45". "100:00" has no leading zero and is kept.
    const struct {
        QString razmak, kraci;
    } razmaci[] = {{"007:05", "7:05"}, {"000:45", "0:45"}, {"012:30", "12:30"}, {"100:00", "100:00"}};
    for (const auto& r : razmaci)
        EXPECT_EQ(KraciRazmak(r.razmak), r.kraci);
    // Minutes above 59 are carried into the hours: 3 hours and 75 minutes are 4 hours and 15
    // minutes. Unlike a single span, the total keeps two digits for the hours.
    EXPECT_EQ(ZbrojRazmaka(3, 75), "04:15");
    EXPECT_EQ(ZbrojRazmaka(0, 0), "00:00");
}

TEST_F(IzvjestajiPOS, CancelledReceiptsByUnitLeaveOutOtherKindsAndWorkOrders) {
    const QString html = stranica(&IspisiStorniranePOS, dan());
    EXPECT_EQ(html, zlatni("stornirani.html", html));
    // ocekivano.py: Centar -34,13 58,55 (7 receipts); Sjever -165,93 -144,55 (14); all -200,06 -86,00.
    EXPECT_EQ(red(html, "UKUPNO ZA Centar:"), "-34,13 58,55");
    EXPECT_EQ(red(html, "UKUPNO ZA Sjever:"), "-165,93 -144,55");
    // The grand total is the sum of the two units: -34,13 - 165,93 = -200,06 and 58,55 - 144,55 =
    // -86,00.
    EXPECT_EQ(red(html, "U K U P N O:"), "-200,06 -86,00");
    ParametriPOS p = dan();
    p.jedinica = {f.centar, "Centar"};
    p.od = p.do_ = QDate(2026, 3, 12);
    const QString prazno = stranica(&IspisiStorniranePOS, p);
    EXPECT_FALSE(prazno.contains("U K U P N O:"));
    // Whether the grand total is printed depends on the choice of unit and not on there being
    // receipts. One unit has none, while all units show it even for an empty day, with zeros. The
    // item card behaves differently and leaves its "Sveukupno:" out when nothing was sold.
    p.jedinica = {};
    EXPECT_EQ(red(stranica(&IspisiStorniranePOS, p), "U K U P N O:"), "0,00 0,00");
}

TEST_F(IzvjestajiPOS, LimitAnalysisTakesReceiptsChargedToADocument) {
    ParametriPOS p = dan();
    const QString html = stranica(&IspisiAnalizuLimita, p);
    EXPECT_EQ(html, zlatni("analiza-limita.html", html));
    // ocekivano.py: Alfa 25,00 ... 136,13; Beta 224,00; Gama 87,99.
    EXPECT_EQ(red(html, ">Alfa d.o.o.<"), "25,00 0,00 111,13 0,00 0,00 0,00 136,13");
    // The document column equals the one in the sales by partner, 199,00, but the cards' 441,74 is
    // gone: payments on receipts with nothing charged to a document are not counted here. The
    // 25,00 in cash was paid on receipts that were also charged to a document.
    EXPECT_EQ(red(html, ">Beta obrt<"), "25,00 0,00 199,00 0,00 0,00 0,00 224,00");
    EXPECT_EQ(red(html, ">Gama j.d.o.o.<"), "25,00 0,00 62,99 0,00 0,00 0,00 87,99");
    p.nacin = NacinPrikaza::PoRacunima;
    p.partner = {f.beta, "Beta obrt"};
    const QString beta = stranica(&IspisiAnalizuLimita, p);
    EXPECT_EQ(red(beta, "UKUPNO ZA PP:"), "25,00 0,00 199,00 0,00 0,00 0,00 224,00");
    EXPECT_FALSE(beta.contains("Alfa"));
}

TEST_F(IzvjestajiPOS, SalesByDayAddTheDocumentColumnsToTheTurnover) {
    const QString html = stranica(&IspisiProdajuPoDokumentima, dan());
    EXPECT_EQ(html, zlatni("prodaja-po-dokumentima.html", html));
    // ocekivano.py: cash 839,52, card 1.481,29, credit 236,72, other 332,44, "Račun R1" 373,12,
    // turnover 3.263,09 (the internal kind is no output kind; deferred payments are in no column).
    EXPECT_EQ(red(html, ">UKUPNO:<"), "839,52 1.481,29 236,72 332,44 373,12 3.263,09");
    EXPECT_TRUE(html.contains("IZNOSI NA DOKUMENTE"));
    ParametriPOS p = dan();
    // With one document chosen there is nothing to split by document, so that part of the page is
    // missing.
    p.dokument = {f.gotovinski, "Gotovinski račun"};
    EXPECT_FALSE(stranica(&IspisiProdajuPoDokumentima, p).contains("IZNOSI NA DOKUMENTE"));
}

TEST_F(IzvjestajiPOS, EkoPgFormListsTheBuyersOfTheItemAtOneTill) {
    ParametriPOS p = dan();
    p.roba = {f.dizel, "Plavi dizel"};
    p.jedinica = {f.centar, "Centar"};
    p.blagajna = {f.blagajna1, "Blagajna 1"};
    const QString html = stranica(&IspisiObrazacEKOPG, p);
    EXPECT_EQ(html, zlatni("obrazac-ekopg.html", html));
    // ocekivano.py: 80 lines of blue diesel, 901 litres.
    EXPECT_TRUE(html.contains(">80.</td>"));
    // The lines are numbered through, so finding number 80 and not 81 proves the count without
    // parsing the table.
    EXPECT_FALSE(html.contains(">81.</td>"));
    EXPECT_TRUE(html.contains("Ukupno:&nbsp;&nbsp;901</td>"));
    EXPECT_TRUE(html.contains("ZA NAMJENU GRIJANJA ZA PERIOD 10.03.2026 - 10.03.2026"));
    p.ekoPG = false;
    p.plaviDizel = true;
    p.poSmjenama = true;
    const QString smjene = stranica(&IspisiObrazacEKOPG, p);
    EXPECT_EQ(smjene.count("Obrazac PLAVI DIZEL"), 2) << "one form per shift";
    // The break stands between the forms and not before the first one, so two shifts need one
    // break and the page does not start with an empty sheet.
    EXPECT_EQ(smjene.count("page-break-before"), 1);

    // The first case carries a complete choice and yields no reason. The second uses the bare
    // dan(), without unit, till or goods, and says that the dates are invalid, so all four reasons
    // are gathered in one go.
    const struct {
        ParametriPOS p;
        bool datumi;
        QStringList razlozi;
    } provjere[] = {{p, true, {}},
                    {dan(),
                     false,
                     {"- Neispravno upisani datumi.", "- Niste izabrali poslovnu jedinicu.",
                      "- Niste izabrali POS blagajnu.", "- Niste izabrali robu."}}};
    for (const auto& s : provjere)
        EXPECT_EQ(RazloziObrascaEKOPG(s.p, s.datumi), s.razlozi);
    // A month is turned into its first and last day. February 2028 covers the leap day, and a
    // month outside the calendar gives an invalid date instead of rolling over into the next year.
    EXPECT_EQ(MjesecObrasca(2, 2028), qMakePair(QDate(2028, 2, 1), QDate(2028, 2, 29)));
    EXPECT_FALSE(MjesecObrasca(13, 2028).first.isValid());
}

TEST_F(IzvjestajiPOS, ReceiptsWithItemAmountsListTheLinesThatMeetTheConditions) {
    ParametriPOS p = dan();
    p.uvjeti[0] = {true, "<", "0"};
    const QString html = stranica(&IspisiRacuneSIznosimaStavki, p);
    EXPECT_EQ(html, zlatni("racuni-s-iznosima-stavki.html", html));
    // ocekivano.py: Centar -43,43 70,78; Sjever -165,93 -144,55; all -209,36 -73,77.
    EXPECT_EQ(red(html, "UKUPNO ZA Centar:"), "-43,43 70,78");
    EXPECT_EQ(red(html, "UKUPNO ZA Sjever:"), "-165,93 -144,55");
    EXPECT_EQ(red(html, "U K U P N O:"), "-209,36 -73,77");
    // The condition is printed in the page's head with its operator escaped for HTML; a bare "<"
    // would be taken for the start of a tag.
    EXPECT_TRUE(html.contains("Izlazna količina &lt; 0<br>"));
    // Input follows the Croatian notation: a point only groups thousands and is dropped, a comma
    // marks the decimals. So "12.5" is read as 125 and "12,5" as twelve and a half. Text that is
    // no number counts as 0. The SQL form always has a decimal point and four places, the shown
    // form has a comma and no trailing zeros.
    const struct {
        QString upisano, sql, prikaz;
    } vrijednosti[] = {{"1.000", "1000.0000", "1000"},
                       {"12.5", "125.0000", "125"},
                       {"12,5", "12.5000", "12,5"},
                       {"abc", "0.0000", "0"},
                       {"-3", "-3.0000", "-3"}};
    for (const auto& v : vrijednosti) {
        EXPECT_EQ(ProcitajVrijednostUvjeta(v.upisano).sql, v.sql) << v.upisano.toStdString();
        EXPECT_EQ(ProcitajVrijednostUvjeta(v.upisano).prikaz, v.prikaz) << v.upisano.toStdString();
    }
    // An operator outside the list never reaches the SQL text.
    p.uvjeti[0] = {true, "; DROP TABLE x; --", "0"};
    EXPECT_FALSE(UpitRacunaSIznosimaStavki(p).contains("DROP"));
}

TEST_F(IzvjestajiPOS, AFailedQueryShowsTheDatabaseErrorAndEndsTheRun) {
    // Has to exist before the report runs, because the error message comes up during the run and
    // its text is read afterwards.
    testsupport::ScriptedDialogs dijalozi;
    ParametriPOS p = dan();
    p.roba = {"nije-kljuc", "x"};
    p.jedinica = {f.centar, "Centar"};
    p.blagajna = {f.blagajna1, "Blagajna 1"};
    // The report is opened and closed here instead of through stranica(), since the exception
    // would leave that method before RepClose and the report would stay open for the next test.
    framework::izvjestaj::RepBegin(10, false);
    EXPECT_ANY_THROW(IspisiObrazacEKOPG(conn, p, "EUR"));
    framework::izvjestaj::RepClose(nullptr, false);
    // Only the fixed beginning is compared; what follows comes from the database and its driver.
    EXPECT_TRUE(dijalozi.lastText().startsWith("Neuspio dohvat podataka.\r\n\r\n"))
        << dijalozi.lastText().toStdString();
}

TEST_F(IzvjestajiPOS, EveryReportIsDescribedOnceUnderItsRibbonFormClass) {
    QStringList klase;
    for (const OpisPOSIzvjestaja& o : OpisiPOSIzvjestaja())
        klase << o.klasa;
    // The size is taken before removeDuplicates(), which changes the list and returns how many
    // entries it removed. A new report needs this number raised and a row in the list of windows
    // and captions further down.
    EXPECT_EQ(klase.size(), 9);
    EXPECT_EQ(klase.removeDuplicates(), 0);
    EXPECT_NE(NadjiPOSIzvjestaj("TfrmPOSIspisObrazacEKOPG"), nullptr);
    EXPECT_EQ(NadjiPOSIzvjestaj("TfrmNepostojeci"), nullptr);
}

// Every report window the POS tab names opens from the registry with its caption; the EKO-PG
// form starts on the workstation's till, its unit and its initial goods item; the window's
// checks stop a run before any query with the reports' own messages.
// On a remote workstation bound to one unit every till report with a unit choice offers that unit
// alone, and the report is about it.
TEST_F(IzvjestajiPOS, TheReportsOfARemoteWorkstationKeepToItsUnit) {
    framework::shellHooks().connMain = &conn;
    // Only the key "ID" is answered; any other detail of the organisation comes back empty.
    framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
        return k == "ID" ? f.ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = [] {
        return pos::prodaja::StanjeGlavnogProzora();
    };
    // The row binds workstation KASA2 to the unit Centar, without a view of the other units. The
    // name must match CLIENTNAME below. It is written outside a transaction and has to be deleted
    // at the end of the test.
    conn.Execute(
        "DELETE FROM RemoteDesktopKlijenti; INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, "
        "IUDPoslovnaJedinicaID, UvidUOstalePoslovneJedinice) VALUES ('KASA2', '" +
        f.ro + "', '" + f.centar + "', 0)");
    // These two variables make the process look like a remote session of that workstation. They
    // are set before any window is created, so that each one is built under the restriction.
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA2");
    framework::FormRegistry registar;
    RegistrirajIzvjestajePOS(registar);
    int sJedinicom = 0;
    for (const auto& opis : OpisiPOSIzvjestaja()) {
        SCOPED_TRACE(opis.klasa);
        framework::FormArgs a;
        a.Modul = "POS blagajna";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(opis.klasa), nullptr, a));
        auto* prozor = qobject_cast<TfrmPOSIzvjestaj*>(w.get());
        ASSERT_TRUE(prozor);
        prozor->show();
        // Not every report has a choice of unit. The windows that do are counted, and the check at
        // the end of the test keeps the loop from passing because it skipped too many of them.
        if (!prozor->cmbPoslovnaJedinica)
            continue;
        if (++sJedinicom == 1)
            testsupport::SlikaProzora(*prozor, "ostalo-3-izvjestaj-udaljene-blagajne.png", QSize(720, 520));
        EXPECT_EQ(prozor->cmbPoslovnaJedinica->currentText(), "Centar");
        EXPECT_EQ(prozor->cmbPoslovnaJedinica->findText("Sve"), -1);
        EXPECT_EQ(prozor->cmbPoslovnaJedinica->findText("Sjever"), -1);
        // The same key may be written with or without braces and in either case, so both sides are
        // brought to one form before they are compared.
        EXPECT_EQ(prozor->Parametri().jedinica.id.remove('{').remove('}').toLower(),
                  QString(f.centar).remove('{').remove('}').toLower());
    }
    // The documents from the tills' sales: the unit alone, and nothing to run without it.
    pos::dokumenti::RegistrirajDokumenteIzProdaje(registar);
    framework::FormArgs a;
    a.Modul = "POS blagajna";
    std::unique_ptr<QWidget> w(
        registar.create("TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja", nullptr, a));
    ASSERT_TRUE(w);
    w->show();
    auto* jedinice = w->findChild<QComboBox*>("cmbPoslovnaJedinica");
    ASSERT_TRUE(jedinice);
    // A single entry means that even the choice of all units is missing here.
    EXPECT_EQ(jedinice->count(), 1);
    EXPECT_EQ(jedinice->currentText(), "Centar");
    // The environment, the table and the hook belong to the whole process, so they are put back
    // for the tests that follow.
    qunsetenv("XRDP_SESSION");
    qunsetenv("CLIENTNAME");
    conn.Execute("DELETE FROM RemoteDesktopKlijenti");
    pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora.reset();
    EXPECT_GE(sJedinicom, 5);
}

TEST_F(IzvjestajiPOS, TheReportWindowsOpenFromTheRegistryAndCheckBeforeRunning) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
        return k == "ID" ? f.ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    // The till's goods as the administrator sets them in the tills' register.
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(f.blagajna1, {{"InicijalnaRobaID", f.dizel}}, f.ro));
    // The main window's state names the workstation's till. The EKO-PG window starts from it: the
    // till gives the unit Centar, and its initial goods item, set just above, gives Plavi dizel.
    pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = [] {
        pos::prodaja::StanjeGlavnogProzora s;
        s.kontekst.DefaultPOSBlagajnaID = f.blagajna1;
        return s;
    };
    framework::FormRegistry registar;
    RegistrirajIzvjestajePOS(registar);
    pos::dokumenti::RegistrirajDokumenteIzProdaje(registar);
    // The nine reports plus the window that generates documents, which is registered separately.
    // Each must open from its class name alone and show exactly this caption.
    const struct {
        const char* klasa;
        const char* naslov;
    } prozori[] = {
        {"TfrmPOSIspisKarticaRobe", "POS blagajna - Kartica robe u POS blagajni"},
        {"TfrmPOSIspisAnalizaProdajePrekoKartica", "POS blagajna - Analiza prodaje preko kartica"},
        {"TfrmPOSIspisAnalizaProdajePoPoslovnimPartnerima",
         "POS - Analiza prodaje po računima / poslovnim partnerima"},
        {"TfrmPOSIspisVrijemeIzdavanjaRacunaPoDjelatnicima",
         "POS blagajna - Vrijeme izdavanja računa po djelatnicima"},
        {"TfrmPOSIspisStorniranihRacuna", "POS blagajna - Pregled storniranih računa"},
        {"TfrmPOSIspisAnalizaLimitaIProdajePoPoslovnimPartnerima",
         "POS blagajna - Analiza limita i prodaje po poslovnim partnerima"},
        {"TfrmPOSIspisAnalizaProdajePoDokumentima", "POS blagajna - Analiza prodaje po dokumentima"},
        {"TfrmPOSIspisObrazacEKOPG", "POS blagajna - Obrazac EKO-PG i PLAVI DIZEL"},
        {"TfrmPOSIspisRacunaSaIznosimaIzStavki", "POS blagajna - Pregled računa s analizom stavki"},
        {"TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja",
         "POS blagajna - Generiranje dokumenata automatskog zaduženja"},
    };
    for (const auto& p : prozori) {
        SCOPED_TRACE(p.klasa);
        framework::FormArgs a;
        a.Modul = "POS blagajna";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(p.klasa), nullptr, a));
        ASSERT_TRUE(w);
        w->show();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(p.naslov));
    }

    testsupport::ScriptedDialogs dijalozi;
    framework::FormArgs a;
    a.Modul = "POS blagajna";
    std::unique_ptr<QWidget> w(registar.create("TfrmPOSIspisObrazacEKOPG", nullptr, a));
    auto* eko = qobject_cast<TfrmPOSIzvjestaj*>(w.get());
    ASSERT_TRUE(eko);
    eko->show();
    EXPECT_EQ(eko->cmbBlagajna->currentText(), "1 - Blagajna 1");
    EXPECT_EQ(eko->cmbPoslovnaJedinica->currentText(), "Centar");
    EXPECT_EQ(eko->cmbRoba->currentText(), "Plavi dizel");
    ParametriPOS p = eko->Parametri();
    EXPECT_EQ(p.roba.id.remove('{').remove('}').toLower(), f.dizel.toLower());
    EXPECT_EQ(p.blagajna.id.remove('{').remove('}').toLower(), f.blagajna1.toLower());
    // The first entry stands for no goods chosen. Till and unit keep their initial values, so the
    // missing goods are the one reason left.
    eko->cmbRoba->setCurrentIndex(0);
    eko->cbIzProdaje->setChecked(true);
    eko->btnPrikaziClick();
    // This report shows the bare list with a line end after each reason, while the analysis by
    // partners below puts an introductory sentence before its list. Each text is compared in full.
    EXPECT_EQ(dijalozi.lastText(), "- Niste izabrali robu.\n");

    std::unique_ptr<QWidget> w2(
        registar.create("TfrmPOSIspisAnalizaProdajePoPoslovnimPartnerima", nullptr, a));
    auto* pp = qobject_cast<TfrmPOSIzvjestaj*>(w2.get());
    ASSERT_TRUE(pp);
    pp->show();
    pp->dtpOdDatuma->setText("32.13.2026");
    pp->cmbPartner->setCurrentIndex(pp->cmbPartner->findText("Alfa d.o.o."));
    pp->cmbKontaktPartnera->setCurrentIndex(1);
    // With its signals blocked the box is ticked without any handler running, so the forbidden
    // combination stands as it is when the button's check reads it.
    pp->cbPoJedinicamaKupaca->blockSignals(true);
    pp->cbPoJedinicamaKupaca->setChecked(true);
    pp->cbPoJedinicamaKupaca->blockSignals(false);
    pp->btnPrikaziClick();
    EXPECT_EQ(
        dijalozi.lastText(),
        "Ne možete nastaviti iz ovih razloga:\n\n- Neispravan od-do datuma.\n- Ako je izabrana poslovna "
        "jedinica poslovnog partnera tada ne može biti označeno \"Analiza po poslovnim jedinicama "
        "kupca\".");
}

// The analysis by receipts and partners: a double click on its bottom panel arms the diagnostic
// switch, and the next "Prikaži" puts the report's statement on the clipboard before it runs.
TEST_F(IzvjestajiPOS, TheAnalysisByPartnersPutsItsStatementOnTheClipboardWhenAsked) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
        return k == "ID" ? f.ro : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = [] {
        return pos::prodaja::StanjeGlavnogProzora();
    };
    framework::FormRegistry registar;
    RegistrirajIzvjestajePOS(registar);
    framework::FormArgs a;
    a.Modul = "POS blagajna";
    std::unique_ptr<QWidget> w(
        registar.create("TfrmPOSIspisAnalizaProdajePoPoslovnimPartnerima", nullptr, a));
    auto* pp = qobject_cast<TfrmPOSIzvjestaj*>(w.get());
    ASSERT_TRUE(pp);
    pp->show();
    pp->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    pp->dtpDoDatuma->SetDate(QDate(2026, 3, 10));
    auto* panel = pp->findChild<QWidget*>("pnlBottom");
    ASSERT_TRUE(panel);
    // Emptied first, so that a statement left by something else cannot satisfy the comparison at
    // the end.
    QApplication::clipboard()->clear();
    testsupport::ScriptedDialogs dijalozi;
    QMouseEvent dvaput(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    // An answer has to be queued before the action that brings up its message, because the message
    // is shown while the event is still being handled.
    dijalozi.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    QApplication::sendEvent(panel, &dvaput);
    dijalozi.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    framework::Guard([&] { pp->btnPrikaziClick(); });
    // No answer left over means that both messages really appeared, the one for the double click
    // and the one for the copied statement.
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    // The expected text is built again from the window's fields after the run, so running the
    // report must not change them.
    EXPECT_EQ(QApplication::clipboard()->text(), UpitProdajePoPartnerima(pp->Parametri()));
}

// "Od datuma:" passes into "Do datuma:" only when the user typed in it: leaving it untouched (straight
// to "Prikaži") keeps the period the window opened with, for the two reports that copy it.
TEST_F(IzvjestajiPOS, LeavingAnUntouchedFromDateKeepsTheToDate) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    framework::FormRegistry registar;
    RegistrirajIzvjestajePOS(registar);
    for (const char* klasa : {"TfrmPOSIspisStorniranihRacuna", "TfrmPOSIspisAnalizaProdajePrekoKartica"}) {
        SCOPED_TRACE(klasa);
        framework::FormArgs a;
        a.Modul = "POS blagajna";
        std::unique_ptr<QWidget> w(registar.create(QString::fromLatin1(klasa), nullptr, a));
        auto* r = qobject_cast<TfrmPOSIzvjestaj*>(w.get());
        ASSERT_TRUE(r);
        r->show();
        r->dtpOdDatuma->SetDate(QDate(2026, 12, 1));
        r->dtpDoDatuma->SetDate(QDate(2026, 12, 19));
        // Entering and leaving the field are sent as events, which spares the test from depending
        // on the window system to give the window the focus.
        const auto napusti = [r] {
            QFocusEvent u(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(r->dtpOdDatuma, &u);
            QFocusEvent i(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(r->dtpOdDatuma, &i);
        };
        napusti();
        EXPECT_EQ(r->dtpDoDatuma->Date().toDate(), QDate(2026, 12, 19));
        // Typed: the day 05 over the first two places, then out of the field.
        r->dtpOdDatuma->setCursorPosition(0);
        for (const char c : {'0', '5'}) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QLatin1Char(c)));
            QCoreApplication::sendEvent(r->dtpOdDatuma, &k);
        }
        // Checked before leaving the field: if the keys had not changed the date, the next
        // comparison would say nothing about the copying.
        ASSERT_EQ(r->dtpOdDatuma->Date().toDate(), QDate(2026, 12, 5));
        // The field is entered once more before it is left, so the fact that the user typed in it
        // must outlast another entry. The end of the period then moves back from the 19th to the
        // 5th.
        napusti();
        EXPECT_EQ(r->dtpDoDatuma->Date().toDate(), QDate(2026, 12, 5));
    }
}

// The item card's goods chosen by bar code: the name list shows the goods, the code field is
// emptied, and the card reads the goods by the bar code.
TEST_F(IzvjestajiPOS, TheItemCardTakesTheGoodsByTheFieldTheyWereChosenIn) {
    framework::shellHooks().connMain = &conn;
    framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
        return k == "ID" ? f.ro : QString();
    };
    pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = [] {
        return pos::prodaja::StanjeGlavnogProzora{};
    };
    TfrmPOSIzvjestaj k(nullptr, "POS blagajna", *NadjiPOSIzvjestaj("TfrmPOSIspisKarticaRobe"));
    k.show();
    // S1 is not the code of Kava, which is K1. It plays the leftover of an earlier search, so the
    // test can tell which of the two fields decided.
    k.edtOznakaRobe->setText("S1");
    k.edtBarKod->setText("3850000000011");
    // The argument names the field the user chose the goods in. That field wins and the other one
    // is emptied, so the window never shows two different goods.
    k.PodesiIzborRobe(k.edtBarKod);
    EXPECT_EQ(k.cmbRoba->currentText(), "Kava");
    EXPECT_TRUE(k.edtOznakaRobe->text().isEmpty());
    const ParametriPOS p = k.Parametri();
    // The parameters carry the name of the field and the value typed in it, the same pair that
    // narrows the item card to Kava in the first test.
    EXPECT_EQ(p.robaPolje, "BarCode");
    EXPECT_EQ(p.robaVrijednost, "3850000000011");
}
