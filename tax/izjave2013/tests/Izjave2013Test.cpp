// The statements of 2013-2015 as the bookkeeper makes them through their forms, against tables
// worked by hand: PDV-S and ZP of layout 2013.07 of each ledger (their files against the official
// schemas, what differs between the ledgers), PPO of a quarter and OPZ-STAT-1 of a year (their
// files equal to hand-written ones), the unpaid amounts of OPZ-STAT-1 equal to the open items of
// the open-items report of the same day, and the periods the forms refuse.
#include "tax/tests/KnjigePDV.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/SlikeProzora.h"

#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/izjave2013/Modul.h"
#include "tax/izjave2013/PanelEPorezne.h"
#include "tax/izjave2013/TfrmIzjavaEU_v201307.h"
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512.h"
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacPPO_v201504.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QUuid>
#include <algorithm>

using namespace taxtest;
using namespace tax::izjave2013;

namespace {

class Izjave2013 : public KnjigePDV {
protected:
    QString knjigaURAEU, knjigaTPPO;

    void SetUp() override {
        KnjigePDV::SetUp();
        // The shipped books of acquisitions from the EU and of the domestic reverse charge.
        knjigaURAEU = isporucenaKnjiga("Knjiga ulaznih računa - stjecanje dobara i usluge iz EU");
        knjigaTPPO = isporucenaKnjiga("Knjiga izlaznih računa - tuzemni prijenos porezne obveze");
    }

    // The book in a form's list, whose items carry the key as the program shows it.
    static void izaberi(QComboBox* c, const QString& knjiga) {
        c->setCurrentIndex(c->findData(QUuid::fromString(knjiga).toString().toUpper()));
        EXPECT_GE(c->currentIndex(), 0);
    }

    // A statement form of layout 2013.07 as the ribbon opens it, on the period and book given.
    TfrmIzjavaEU_v201307* euForma(VrstaIzjaveEU vrsta, const QString& prefiks, const QDate& od,
                                  const QDate& do_, const QString& knjiga) {
        TfrmIzjavaEU_v201307* f = nullptr;
        const bool zp = vrsta == VrstaIzjaveEU::ZP;
        if (prefiks == "Financijsko")
            f = zp ? static_cast<TfrmIzjavaEU_v201307*>(new TfrmFinancijskoIspisObrazacZP_v201307(nullptr))
                   : new TfrmFinancijskoIspisObrazacPDVS_v201307(nullptr);
        else if (prefiks == "Neprofitno")
            f = zp ? static_cast<TfrmIzjavaEU_v201307*>(new TfrmNeprofitnoIspisObrazacZP_v201307(nullptr))
                   : new TfrmNeprofitnoIspisObrazacPDVS_v201307(nullptr);
        else
            f = zp ? static_cast<TfrmIzjavaEU_v201307*>(new TfrmObrtniciIspisObrazacZP_v201307(nullptr))
                   : new TfrmObrtniciIspisObrazacPDVS_v201307(nullptr);
        otvori(f);
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        izaberi(f->leKnjiga, knjiga);
        return f;
    }

    static QString stranica() {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }
    static QByteArray procitaj(const QString& datoteka) {
        QFile f(datoteka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's text with its time of writing and identifier fixed.
    static QString bezVremena(const QByteArray& xml) {
        QString t = QString::fromUtf8(xml);
        t.replace(QRegularExpression(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</Datum>"),
                  ">2026-04-01T10:00:00</Datum>");
        t.replace(QRegularExpression(">[0-9a-f-]{36}</Identifikator>"),
                  ">00000000-0000-0000-0000-000000000000</Identifikator>");
        return t;
    }
    static QString ocekivanaDatoteka(const char* ime) {
        return QString::fromUtf8(procitaj(izvorProjekta() + "/tax/izjave2013/tests/data/" + ime));
    }
};

// The lines of one month by supplier in each ledger: two invoices of one supplier make one line,
// each column rounded once; the 13 % goods base counts in the non-profit ledger and the
// craftsmen's books only.
TEST_F(Izjave2013, PDVSOfEachLedgerSumsBySupplierAndValidates) {
    struct Slucaj {
        const char* prefiks;
        const char* naslov;
        const char* dobraDE; // goods of the German supplier, worked by hand
        const char* ukupnoDobra;
    };
    const Slucaj slucajevi[] = {
        {"Financijsko", "Financijsko knjigovodstvo", "1500.00", "1.500,00"},
        {"Neprofitno", "Neprofitno knjigovodstvo", "1550.00", "1.550,00"},
        {"Obrtnici", "Knjigovodstvo obrtnika", "1550.00", "1.550,00"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.prefiks);
        if (prefiks != s.prefiks)
            knjigovodstvo(s.prefiks);
        const QString de = partner(QString("Lieferant ") + s.prefiks, "DE", "123456789");
        const QString at = partner(QString("Dienst ") + s.prefiks, "AT", "U12345678");
        red("URA", {2026, 3, 2}, "31", knjigaURAEU,
            {{"Osnovica25", "1000"},
             {"Osnovica10", "200.004"},
             {"Osnovica13", "50"},
             {"Osnovica25_Usluge", "400"}},
            de);
        red("URA", {2026, 3, 31}, "31", knjigaURAEU, {{"Osnovica25", "300"}}, de);
        red("URA", {2026, 3, 15}, "31", knjigaURAEU, {{"Osnovica5_Usluge", "100"}}, at);
        red("URA", {2026, 4, 1}, "31", knjigaURAEU, {{"Osnovica25", "999"}}, at); // the next month
        red("URA", {2026, 3, 15}, "31", knjigaURA, {{"Osnovica25", "77"}}, at);   // not an EU book
        auto* f = euForma(VrstaIzjaveEU::PDVS, s.prefiks, {2026, 3, 1}, {2026, 3, 31}, knjigaURAEU);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(s.naslov) + " - Obrazac PDV-S (v.201307)");
        EXPECT_EQ(f->gbEPorezna->edtDatotekaNaziv->text(), "ObrazacPDVS");
        if (QLatin1String(s.prefiks) == "Obrtnici")
            testsupport::SlikaProzora(*f, QStringLiteral("pdvs-v201307-obrtnici.png"), QSize(640, 480));
        dialogs.clear();
        f->btnPrikazi->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
        EXPECT_EQ(greskeSheme(f->DatotekaXml(), izvorProjekta() + "/xsd/pdv-s-v1-0/ObrazacPDVS-v1-0.xsd"),
                  QString());
        const QString xml = QString::fromUtf8(procitaj(f->DatotekaXml()));
        const QString tijelo =
            QStringLiteral(
                "    <Isporuke>\r\n"
                "    <Isporuka>\r\n      <RedBr>1</RedBr>\r\n      <KodDrzave>AT</KodDrzave>\r\n"
                "      <PDVID>U12345678</PDVID>\r\n      <I1>0.00</I1>\r\n      <I2>100.00</I2>\r\n"
                "    </Isporuka>\r\n"
                "    <Isporuka>\r\n      <RedBr>2</RedBr>\r\n      <KodDrzave>DE</KodDrzave>\r\n"
                "      <PDVID>123456789</PDVID>\r\n      <I1>%1</I1>\r\n      <I2>400.00</I2>\r\n"
                "    </Isporuka>\r\n"
                "    </Isporuke>\r\n    <IsporukeUkupno>\r\n      <I1>%1</I1>\r\n"
                "      <I2>500.00</I2>\r\n    </IsporukeUkupno>\r\n")
                .arg(QLatin1String(s.dobraDE));
        EXPECT_TRUE(xml.contains(tijelo)) << xml.toStdString();
        EXPECT_TRUE(xml.contains("<Telefon>+38512345678</Telefon>"));
        const QString html = stranica();
        for (const QString& dio :
             {"<title>\r\n" + QString::fromUtf8(s.naslov) + " - Obrazac PDV-S (v.2013.07)\r\n</title>",
              QStringLiteral("za mjesec 3. godine 2026."), QString::fromLatin1(s.ukupnoDobra) + "<br>(13)",
              QStringLiteral("500,00<br>(14)")})
            EXPECT_TRUE(html.contains(dio)) << dio.toStdString();
    }
}

// ZP of layout 2013.07: the same engine's lines in each ledger with the 2013 print (boxes up to
// 21, no arrangement for moving goods), and what the ledgers report differently of a buyer's VAT
// number and how they head the findings; the schema refuses the file of such lines.
TEST_F(Izjave2013, ZPOfEachLedgerPrintsThe2013FormAndReportsItsFindings) {
    struct Slucaj {
        const char* prefiks;
        const char* naslov;
        const char* nalazi; // the closing message after the status, by hand
    };
    const Slucaj slucajevi[] = {
        {"Financijsko", "Financijsko knjigovodstvo",
         "\r\nPronađeni su neispravni podaci:\r\n\r\n- Postoje stavke bez upisane VAT oznake države "
         "primatelja\r\n"
         "- Postoje stavke s neupisanim ili neispravnim (>12) PDV identifikacijskim brojem primatelja\r\n"},
        {"Neprofitno", "Neprofitno knjigovodstvo",
         "\r\nPronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n- Postoje stavke bez upisane VAT "
         "oznake "
         "države primatelja\r\n"},
        {"Obrtnici", "Knjigovodstvo obrtnika",
         "\r\nPronađeni su neispravni podaci:\r\n\r\n- Postoje stavke bez upisane VAT oznake države "
         "primatelja\r\n"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.prefiks);
        if (prefiks != s.prefiks)
            knjigovodstvo(s.prefiks);
        const QString dugi = partner(QString("Dugi GmbH ") + s.prefiks, "DE", "1234567890123");
        const QString bez =
            novi("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, PorezniBroj) VALUES ('Bez "
                 "države " +
                 ro.mid(1, 8) + s.prefiks + "', 0, 'X1')");
        red("IRA", {2026, 2, 3}, "103", knjigaEU, {{"IsporukaDobaraUnutarEU", "1234.5"}}, dugi);
        red("IRA", {2026, 2, 4}, "104", knjigaEU, {{"ObavljeneUslugeUnutarEU", "10"}}, bez);
        auto* f = euForma(VrstaIzjaveEU::ZP, s.prefiks, {2026, 2, 1}, {2026, 2, 28}, knjigaEU);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(s.naslov) + " - Obrazac ZP (v.2013.07)");
        dialogs.clear();
        f->btnPrikazi->click();
        // The schema refuses the file of such lines: nothing is written.
        const QString poruka = dialogs.lastText();
        EXPECT_TRUE(poruka.startsWith("XML datoteka NIJE formirana.\r\nXML datoteka nije spremljena jer nije "
                                      "ispravna prema službenoj shemi ObrazacZP v1.0:\n- element <"))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.endsWith(QString::fromUtf8(s.nalazi) + "\r\nLokacija: " + f->DatotekaXml()))
            << poruka.toStdString();
        EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
        const QString html = stranica();
        for (const char* dio :
             {"1.234,50<br>(15)", "0,00<br>(16)", "0,00<br>(17)", "10,00<br>(18)",
              "Obračun sastavio<br>(ime i prezime) (19)", "Potpis<br>(20)", "Broj telefona/fax/e-mail (21)"})
            EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
        EXPECT_FALSE(html.contains(QString::fromUtf8("Aranžman")));
        EXPECT_EQ(html.contains("border-left: 1px solid darkgray;"),
                  QLatin1String(s.prefiks) == "Financijsko");
    }
}

// The period of a run: one calendar month or a part of it; days in the wrong order find nothing;
// a month's file validates; without the check box only the print, no file and no message.
TEST_F(Izjave2013, EUStatementsRefuseAPeriodOverTwoMonthsAndPrintWithoutAFile) {
    const QString de = partner("Kupac GmbH", "DE", "123456789");
    red("IRA", {2026, 6, 26}, "103", knjigaEU, {{"IsporukaDobaraUnutarEU", "100"}}, de);
    struct Slucaj {
        QDate od, do_;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {{{2026, 6, 25}, {2026, 7, 5}, "Period nije ispravno upisan."},
                                {{2026, 6, 20}, {2026, 6, 10}, "Ne postoje podaci za tražene uvjete."},
                                {{2026, 5, 1}, {2026, 5, 31}, "Ne postoje podaci za tražene uvjete."}};
    for (const Slucaj& s : slucajevi) {
        auto* f = euForma(VrstaIzjaveEU::ZP, "Financijsko", s.od, s.do_, knjigaEU);
        dialogs.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(s.poruka));
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
    auto* f = euForma(VrstaIzjaveEU::ZP, "Financijsko", {2026, 6, 1}, {2026, 6, 30}, knjigaEU);
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(greskeSheme(f->DatotekaXml(), izvorProjekta() + "/xsd/zp-v1-0/ObrazacZP-v1-0.xsd"), QString());
    EXPECT_TRUE(f->gbEPorezna->btnKopirajDatoteku->isEnabled());
    QFile::remove(f->DatotekaXml());
    f = euForma(VrstaIzjaveEU::ZP, "Financijsko", {2026, 6, 1}, {2026, 6, 30}, knjigaEU);
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    EXPECT_FALSE(f->gbEPorezna->pnlDatoteka->isEnabled());
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    EXPECT_FALSE(f->gbEPorezna->btnKopirajDatoteku->isEnabled());
    EXPECT_TRUE(stranica().contains("100,00<br>(15)"));
}

// A quarter of reverse-charge supplies in the craftsmen's books: a month without any, one buyer's
// two invoices as one row, rows by the date of the buyer's last invoice, an invoice and its
// cancellation giving no row, an item without a partner as "***"; the file equal to a
// hand-written one.
TEST_F(Izjave2013, PPOOfAQuarterByMonthAndBuyer) {
    knjigovodstvo("Obrtnici");
    const QString b1 = partner("Gradnja", "HR", "69435151530");
    const QString b2 = partner("Stolarija", "HR", "94577403194");
    const auto ppo = [&](const QDate& d, const char* iznos, const QString& kupac) {
        red("IRA", d, "15", knjigaTPPO, {{"TuzemniPrijenosPorezneObveze", iznos}}, kupac);
    };
    ppo({2026, 2, 10}, "1000", b1);
    ppo({2026, 2, 20}, "500.004", b1);
    ppo({2026, 2, 15}, "250", b2);
    ppo({2026, 3, 5}, "300", b1);
    ppo({2026, 3, 6}, "-300", b1);
    ppo({2026, 3, 10}, "80", {});
    ppo({2026, 4, 1}, "999", b1); // the next quarter
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacPPO_v201504(nullptr, "Knjigovodstvo obrtnika"));
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Obrazac PPO - v.2015.04");
    f->edtGodina->setText("2026");
    f->PodesiTromjesecje("1");
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2026, 3, 31));
    izaberi(f->leKnjigaIRA, knjigaTPPO);
    f->memoNapomena->setPlainText("Bez napomene");
    testsupport::SlikaProzora(*f, QStringLiteral("ppo-v201504-obrtnici.png"), QSize(640, 640));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nPronađeni su neispravni podaci:\r\n\r\n- "
                                  "Postoje stavke s neupisanim ili "
                                  "neispravnim OIB-om primatelja.\r\n\r\nLokacija: " +
                                      f->DatotekaXml() + testsupport::napomenaBezSheme("ObrazacPPO 1.0"));
    const QByteArray xml = procitaj(f->DatotekaXml());
    ASSERT_TRUE(xml.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bezVremena(xml).toStdString(), ocekivanaDatoteka("ObrazacPPO-v1-0.xml").toStdString());
    const QString html = stranica();
    for (const char* dio :
         {">Siječanj</td><td class=\"okvirTRB\" align=\"right\">Ukupno (11): </td>",
          ">Veljača</td><td class=\"okvirTRB\" align=\"right\">Ukupno (12): </td>", "1.750,00</td>",
          ">UKUPNO (17):</td>", "1.830,00</td>", "NAPOMENA:<br>Bez napomene",
          "<title>\r\nKnjigovodstvo obrtnika - Obrazac PPO\r\n</title>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;

    // The dates must be the quarter of the mark; a year before 2015 is refused.
    f->dtpOdDatuma->SetDate(QDate(2026, 4, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 6, 30));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "Oznaka razdoblja ne odgovara upisanom datumu.");
    f->edtGodina->setText("2014");
    dialogs.clear();
    f->PodesiTromjesecje("2");
    EXPECT_EQ(dialogs.lastText(), "Godina se upisuje u obliku broja i mora biti 2015 ili veća.");
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(f->edtTromjesecje->text(), "1");
    // The remark keeps its first 500 characters.
    f->memoNapomena->setPlainText(QString(499, QLatin1Char('a')) + "bc");
    EXPECT_EQ(f->memoNapomena->toPlainText(), QString(499, QLatin1Char('a')) + "b");
    // A full remark takes no more keys typed within it, and keeps its end.
    const auto kursor = [f](int polozaj) {
        QTextCursor c = f->memoNapomena->textCursor();
        c.setPosition(polozaj);
        f->memoNapomena->setTextCursor(c);
    };
    kursor(10);
    for (const char* tipka : {"X", "Y"}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QString::fromLatin1(tipka));
        QApplication::sendEvent(f->memoNapomena, &e);
    }
    EXPECT_EQ(f->memoNapomena->toPlainText(), QString(499, QLatin1Char('a')) + "b");
    // With room for one character, one of a pasted pair goes in where it was put; the end stays.
    f->memoNapomena->setPlainText(QString(498, QLatin1Char('a')) + "b");
    kursor(0);
    f->memoNapomena->insertPlainText("XY");
    EXPECT_EQ(f->memoNapomena->toPlainText(), "X" + QString(498, QLatin1Char('a')) + "b");
    EXPECT_EQ(f->memoNapomena->textCursor().position(), 1);
}

// The ribbon's actions open the forms by class through the registry: the EU forms by their own
// class (the ledger fixed by it), PPO and OPZ-STAT-1 by the action's module caption.
TEST(Izjave2013Registar, TheRibbonsClassesOpenTheirLedgersForms) {
    framework::FormRegistry r;
    registriraj(r);
    const std::pair<const char*, const char*> klase[] = {
        {"TfrmFinancijskoIspisObrazacZP_v201307", "Financijsko knjigovodstvo - Obrazac ZP (v.2013.07)"},
        {"TfrmNeprofitnoIspisObrazacZP_v201307", "Neprofitno knjigovodstvo - Obrazac ZP (v.2013.07)"},
        {"TfrmObrtniciIspisObrazacZP_v201307", "Knjigovodstvo obrtnika - Obrazac ZP (v.2013.07)"},
        {"TfrmFinancijskoIspisObrazacPDVS_v201307", "Financijsko knjigovodstvo - Obrazac PDV-S (v.201307)"},
        {"TfrmNeprofitnoIspisObrazacPDVS_v201307", "Neprofitno knjigovodstvo - Obrazac PDV-S (v.201307)"},
        {"TfrmObrtniciIspisObrazacPDVS_v201307", "Knjigovodstvo obrtnika - Obrazac PDV-S (v.201307)"},
        {"TfrmZajednickiIspis_ObrazacPPO_v201504", "Neprofitno knjigovodstvo - Obrazac PPO - v.2015.04"},
        {"TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512",
         "Neprofitno knjigovodstvo - Obrazac OPZ-STAT-1- v.2015.12"},
    };
    for (const auto& [klasa, naslov] : klase) {
        std::unique_ptr<QWidget> f(r.create(klasa, nullptr, {.Modul = "Neprofitno knjigovodstvo"}));
        ASSERT_TRUE(f) << klasa;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(naslov));
    }
}

// The presets of the period choices worked by hand for the working year 2026 on 15 January 2027.
TEST(Izjave2013Datumi, PresetsOfThePeriodChoices) {
    struct Slucaj {
        PeriodOPZ period;
        QDate dospjeliDo, nenaplaceniDo, izvjestajOd, izvjestajDo, knjizenjeOd, knjizenjeDo, dospjeliOd;
        bool shema;
    };
    const QDate danas(2027, 1, 15);
    const Slucaj slucajevi[] = {
        {PeriodOPZ::NaDan_31_03,
         {2026, 3, 31},
         {2026, 4, 30},
         {2026, 1, 1},
         {2026, 3, 31},
         {2026, 1, 1},
         {2026, 12, 31},
         {2020, 4, 1},
         true},
        {PeriodOPZ::NaDan_30_09,
         {2026, 9, 30},
         {2026, 10, 31},
         {2026, 7, 1},
         {2026, 9, 30},
         {2026, 1, 1},
         {2026, 12, 31},
         {2020, 10, 1},
         true},
        {PeriodOPZ::NaDan_31_12,
         {2025, 12, 31},
         {2026, 1, 31},
         {2025, 10, 1},
         {2025, 12, 31},
         {2026, 1, 1},
         {2026, 12, 31},
         {2020, 1, 1},
         true},
        {PeriodOPZ::Godisnji,
         {2026, 12, 31},
         {2026, 12, 31},
         {2026, 1, 1},
         {2026, 12, 31},
         {2026, 1, 1},
         {2026, 12, 31},
         {2021, 1, 1},
         true},
        {PeriodOPZ::TekucaGodina,
         {2027, 12, 31},
         {2027, 12, 31},
         {2027, 1, 1},
         {2027, 12, 31},
         {2027, 1, 1},
         {2027, 12, 31},
         {2022, 1, 1},
         true},
        {PeriodOPZ::TekuciDatum,
         {2027, 1, 15},
         {2027, 1, 15},
         {2027, 1, 1},
         {2027, 1, 15},
         {2027, 1, 1},
         {2027, 1, 15},
         {2021, 1, 16},
         false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(static_cast<int>(s.period));
        const DatumiOPZ d = PodesiDatumeOPZ(s.period, 2026, danas);
        EXPECT_EQ(d.dospjeliDo, s.dospjeliDo);
        EXPECT_EQ(d.nenaplaceniDo, s.nenaplaceniDo);
        EXPECT_EQ(d.izvjestajOd, s.izvjestajOd);
        EXPECT_EQ(d.izvjestajDo, s.izvjestajDo);
        EXPECT_EQ(d.knjizenjeOd, s.knjizenjeOd);
        EXPECT_EQ(d.knjizenjeDo, s.knjizenjeDo);
        EXPECT_EQ(d.dospjeliOd, s.dospjeliOd);
        EXPECT_EQ(DatumiUSkladuSaShemomOPZ(d), s.shema);
    }
}

class OPZSTAT1 : public Izjave2013 {
protected:
    QString kupacKonto;

    QString kupac(const QString& naziv, const QString& oib) {
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, StatusNeaktivno, DrzavaID, PorezniBroj) VALUES (" +
            lit(naziv) + ", " + lit(ro) + ", 0, (SELECT ID FROM Drzave WHERE OznakaVAT = 'HR' LIMIT 1), '" +
            oib + "')");
    }
    // An issued invoice posted on the date: the buyer's receivable (its debit the invoice total,
    // open in full) and its book row; the item.
    QString racun(const QDate& datum, const QString& partner, const QString& broj, const QDate& valuta,
                  const char* ukupno, const char* porez) {
        const QString s = novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID, "
                               "Opis, Dugovni, Potrazni, "
                               "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                               lit(nalog(datum, temeljnica)) + ", " + lit(kupacKonto) + ", " + lit(partner) +
                               ", '" + broj + "', " + ukupno + ", 0, " + ukupno + ", 0)");
        db().Execute(
            "INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupanIznos, "
            "Porez25) VALUES (" +
            lit(s) + ", " + lit(knjigaIRA) + ", " + sqlDatum(datum) + ", " + sqlDatum(valuta) + ", " +
            ukupno + ", " + porez + ")");
        return s;
    }
    // The open items at the end of 2026 of the items posted from the date on, by the open-items
    // report's own statement (which counts the links to items posted from that date): item, open
    // amount.
    QMap<QString, rtl::Currency> otvoreneStavke(const QDate& od = QDate(2026, 1, 1)) {
        ledger::izvjestaji::Filteri filteri;
        filteri.RadnaOrganizacijaID = ro;
        filteri.Od = od;
        filteri.Do = QDate(2026, 12, 31);
        filteri.Opcije["cbAnalizaDoDatumaValute"] = true;
        filteri.Datumi["dtpDatumValute"] = QDate(2026, 12, 31);
        ledger::izvjestaji::Upit upit = ledger::izvjestaji::UpitOtvorenihStavki(filteri);
        ado::TADOQuery q(nullptr, "qOtvorene");
        q.SetConnection(korisnik.get());
        q.SQL.SetText(upit.sql);
        upit.postavi(q);
        q.Open();
        QMap<QString, rtl::Currency> otvoreno;
        for (q.First(); !q.Eof(); q.Next())
            otvoreno[q.FieldByName("StavkaID").AsString()] =
                q.FieldByName("OtvorenDugovni").AsCurrency().roundedTo(2);
        return otvoreno;
    }
    // The statement's unpaid parts: item, unpaid amount.
    static QMap<QString, rtl::Currency>
    neplaceniDijelovi(const TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512& f) {
        QMap<QString, rtl::Currency> neplaceno;
        for (const recXmlKupac& k : f.Podaci.arrXmlKupac)
            for (const recXmlRacun& r : k.arrXmlRacun)
                neplaceno[r.stavkaID] = r.R10_NeplaceniIznos;
        return neplaceno;
    }
    // A collection posted on the date and matched with the invoice by the ledger's matching.
    void naplata(const QDate& datum, const QString& racun, const QString& partner, const char* iznos) {
        const QString s =
            novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID, Dugovni, Potrazni, "
                 "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                 lit(nalog(datum, izvodi)) + ", " + lit(kupacKonto) + ", " + lit(partner) + ", 0, " + iznos +
                 ", 0, " + iznos + ")");
        ledger::ZatvoriStavku(db(), ledger::Financijsko(), racun, s, {}, *rtl::Currency::parse(iznos));
    }
};

// A year's unpaid invoices worked by hand (the file equal to a hand-written one): no collection,
// a part before and a part after the cut-off day, a collection only after it, one paid in full
// before it (not listed), a buyer with a malformed OIB and VAT above a quarter of the net amount.
// Each listed unpaid part equals the open item of the open-items report of the same day.
TEST_F(OPZSTAT1, UnpaidInvoicesOfTheYearEqualTheOpenItems) {
    kupacKonto = konto("1200");
    const QString alfa = kupac("Alfa KUPAC", "69435151530");
    const QString beta = kupac("Beta & Co KUPAC", "1234567890");
    racun({2026, 11, 10}, alfa, "R-1", {2026, 12, 10}, "1250", "250");
    const QString r2 = racun({2026, 11, 20}, alfa, "R-2", {2026, 12, 5}, "500", "100");
    naplata({2026, 12, 20}, r2, alfa, "200");
    naplata({2027, 1, 10}, r2, alfa, "100");
    const QString r3 = racun({2026, 11, 22}, alfa, "R-3", {2026, 12, 2}, "100", "20");
    naplata({2026, 12, 15}, r3, alfa, "100");
    const QString r4 = racun({2026, 11, 25}, alfa, "R-4", {2026, 12, 20}, "300", "60");
    naplata({2027, 1, 5}, r4, alfa, "300");
    racun({2026, 10, 15}, beta, "R-5", {2026, 12, 1}, "80", "30");
    racun({2026, 10, 16}, beta, "R-6", {2027, 1, 20}, "70", "14"); // due after the reference day

    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    EXPECT_EQ(f->gbEPorezna->edtDatotekaNaziv->text(), "ObrazacOPZ-STAT-1");
    const std::pair<framework::TKWDateEdit*, QDate> datumi[] = {
        {f->dtpIzvjestajOdDatuma, {2026, 1, 1}},    {f->dtpIzvjestajDoDatuma, {2026, 12, 31}},
        {f->dtpOdDatumaKnjizenja, {2026, 1, 1}},    {f->dtpDoDatumaKnjizenja, {2026, 12, 31}},
        {f->dtpDospjeliOdDatuma, {2021, 1, 1}},     {f->dtpDospjeliDoDatuma, {2026, 12, 31}},
        {f->dtpNenaplaceniDoDatuma, {2026, 12, 31}}};
    for (const auto& [edit, dan] : datumi)
        edit->SetDate(dan);
    testsupport::SlikaProzora(*f, QStringLiteral("opz-stat-1-v201512-financijsko.png"), QSize(700, 760));
    dialogs.clear();
    f->btnPrikazi->click();
    const QString beta8 = "Beta   Co KUPAC";
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(
        dialogs.shown()[0].text,
        "NEDOSTAJU PODACI O KUPCIMA:\r\n\r\n- neispravan OIB za " + beta8 + "\r\n- za račun rbr. 1. " +
            beta8 +
            "\r\n   zbroj PDV-a je veći od dozvoljenog XML shemom (50,00 * 25%)\r\n\r\n\r\nIzvješće možete "
            "koristiti samo informativno!");
    // No official schema of the form is held: the user is told the file was checked for form only.
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml() +
                                      testsupport::napomenaBezSheme("ObrazacOPZ 1.0"));
    EXPECT_EQ(bezVremena(procitaj(f->DatotekaXml())).toStdString(),
              ocekivanaDatoteka("ObrazacOPZ-v1-0.xml").toStdString());

    // The open-items report of the same day, by its own statement.
    const QMap<QString, rtl::Currency> neplaceno = neplaceniDijelovi(*f);
    EXPECT_EQ(neplaceno.size(), 4);
    EXPECT_EQ(neplaceno, otvoreneStavke());

    // The print: the buyer with the malformed OIB in red, section III with zeros.
    const QString html = stranica();
    for (const char* dio :
         {"style=\"color: red\">NEISPRAVAN OIB</td>", ">1.930,00</td>",
          "O DOSPJELIM A NENAPLAĆENIM RAČUNIMA NA DAN 31.12.2026 KOJI NISU NAPLAĆENI DO 31.12.2026",
          "III. PODACI O UKUPNO DOSPJELIM", "rowspan=\"4\""})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
    // Section II's title closes its own table before the invoice table's repeated head begins.
    const qsizetype naslovII = html.indexOf(QString::fromUtf8("II. PODACI O DOSPJELIM A NENAPLAĆENIM"));
    const qsizetype glava = html.indexOf("<thead");
    ASSERT_GT(naslovII, 0);
    ASSERT_GT(glava, naslovII);
    EXPECT_TRUE(html.mid(naslovII, glava - naslovII).contains("</table>"));
}

// A date left empty ends the run with the dates named, whether or not the file is asked for (without
// it no date check runs), and nothing is printed.
TEST_F(OPZSTAT1, AnEmptyDateEndsTheRunWithTheDatesNamed) {
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    f->dtpDospjeliOdDatuma->SetDate(QVariant());
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Neispravni parametri za ispis:\r\n\r\n- Datumi dospjelih "
                                "računa u sekciji razdoblje nisu ispravno upisani.\r\n"));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // With the file asked for, the check names the due window and the run the cut-off day.
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    f->dtpNenaplaceniDoDatuma->SetDate(QVariant());
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QString::fromUtf8("- Datumi dospjelih računa")));
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Neispravni parametri za ispis:\r\n\r\n- Datum do kojeg "
                                                    "računi nisu naplaćeni nije ispravno upisan.\r\n"));
    EXPECT_TRUE(stranica().isEmpty());
}

// By supplier: the received invoices (VAT of both deductible columns) printed under their own
// title, no section III and no file; the panel's double-click shows the statements once.
TEST_F(OPZSTAT1, BySupplierPrintsOnly) {
    kupacKonto = konto("2200");
    const QString dobavljac = kupac("Gama DOBAVLJAČ", "94577403194");
    const QString s =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID, Opis, Dugovni, "
             "Potrazni) VALUES (" +
             lit(nalog({2026, 9, 1}, temeljnica)) + ", " + lit(kupacKonto) + ", " + lit(dobavljac) +
             ", 'U-7', 0, 625)");
    db().Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupniIznos, "
                 "Osnovica25, Pretporez25MSO, Pretporez25NMSO) VALUES (" +
                 lit(s) + ", " + lit(knjigaURA) + ", '2026-09-01', '2026-10-01', 625, 500, 100, 25)");
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    f->rbVrstaAnalizePoDobavljacima->click();
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajOdDatuma, f->dtpOdDatumaKnjizenja})
        e->SetDate(QDate(2026, 1, 1));
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajDoDatuma, f->dtpDoDatumaKnjizenja,
                                      f->dtpDospjeliDoDatuma, f->dtpNenaplaceniDoDatuma})
        e->SetDate(QDate(2026, 12, 31));
    f->dtpDospjeliOdDatuma->SetDate(QDate(2021, 1, 1));
    f->sqlTextPrikazi = true;
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("-- qPlaceno:\r\n\r\nSELECT "));
    EXPECT_TRUE(dialogs.lastText().contains("-- qRacuni:\r\n\r\nSELECT "));
    EXPECT_FALSE(f->sqlTextPrikazi);
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    const QString html = stranica();
    EXPECT_TRUE(html.contains(QString::fromUtf8("STATISTIČKO IZVJEŠĆE PO DOBAVLJAČIMA")));
    EXPECT_FALSE(html.contains("III. PODACI"));
    // 625 with 125 of VAT: 500 net, 91 days late at the cut-off day, nothing paid.
    EXPECT_TRUE(
        html.contains(">UKUPNO:</td><td class=\"okvirRB\" align=\"right\">500,00</td><td class=\"okvirRB\" "
                      "align=\"right\">125,00</td><td class=\"okvirRB\" align=\"right\">625,00</td><td "
                      "class=\"okvirRB\" align=\"right\">0,00</td><td class=\"okvirRB\" "
                      "align=\"right\">625,00</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(">91</td>"));
}

// The working year of the presets is that of the bookkeeper's own posting period in the ledger.
TEST_F(OPZSTAT1, PresetsFollowTheBookkeepersPostingYear) {
    testsupport::postaviRazdobljeKnjizenja(*korisnik, "2024-01-01", "2024-12-31");
    dialogs.clear();
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    f->rbNaDan_31_03->click();
    EXPECT_EQ(f->dtpDospjeliDoDatuma->Date().toDate(), QDate(2024, 3, 31));
    EXPECT_EQ(f->dtpNenaplaceniDoDatuma->Date().toDate(), QDate(2024, 4, 30));
    EXPECT_EQ(f->dtpOdDatumaKnjizenja->Date().toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(f->dtpDoDatumaKnjizenja->Date().toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(f->dtpDospjeliOdDatuma->Date().toDate(), QDate(2018, 4, 1));
}

// Each rate's column is rounded to cents on its own before the rates are added (three half cents
// and a sub-cent amount make two cents, not one); a credit note gives a negative line; the file
// still validates.
TEST_F(Izjave2013, PDVSRoundsEachRateAndKeepsACreditNegative) {
    const QString de = partner("Centi GmbH", "DE", "987654321");
    const QString fr = partner("Avoir SARL", "FR", "12345678901");
    red("URA", {2026, 5, 4}, "31", knjigaURAEU, {{"Osnovica10", "0.005"}, {"Osnovica25", "0.005"}}, de);
    red("URA", {2026, 5, 5}, "31", knjigaURAEU, {{"Osnovica5", "0.004"}}, de);
    red("URA", {2026, 5, 6}, "31", knjigaURAEU, {{"Osnovica25", "-100"}, {"Osnovica25_Usluge", "-20.5"}}, fr);
    auto* f = euForma(VrstaIzjaveEU::PDVS, "Financijsko", {2026, 5, 1}, {2026, 5, 31}, knjigaURAEU);
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(greskeSheme(f->DatotekaXml(), izvorProjekta() + "/xsd/pdv-s-v1-0/ObrazacPDVS-v1-0.xsd"),
              QString());
    const QString xml = QString::fromUtf8(procitaj(f->DatotekaXml()));
    EXPECT_TRUE(xml.contains("<KodDrzave>DE</KodDrzave>\r\n      <PDVID>987654321</PDVID>\r\n"
                             "      <I1>0.02</I1>\r\n      <I2>0.00</I2>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<KodDrzave>FR</KodDrzave>\r\n      <PDVID>12345678901</PDVID>\r\n"
                             "      <I1>-100.00</I1>\r\n      <I2>-20.50</I2>"));
    EXPECT_TRUE(xml.contains("<IsporukeUkupno>\r\n      <I1>-99.98</I1>\r\n      <I2>-20.50</I2>"));
    const QString html = stranica();
    EXPECT_TRUE(html.contains("-99,98<br>(13)")) << html.toStdString();
    EXPECT_TRUE(html.contains("-20,50<br>(14)"));
}

// An invoice posted on the last posting day at a time of that day is the day's invoice: it is
// listed, with the open item the open-items report shows for it.
TEST_F(OPZSTAT1, AnInvoicePostedDuringTheLastDayIsListed) {
    kupacKonto = konto("1200");
    const QString alfa = kupac("Alfa KUPAC", "69435151530");
    const QString r = racun({2026, 12, 31}, alfa, "R-31", {2026, 12, 31}, "125", "25");
    db().Execute("UPDATE FinancijskoZaglavlja SET Datum = '2026-12-31 10:30' WHERE ID = (SELECT ZaglavljeID "
                 "FROM FinancijskoStavke WHERE ID = " +
                 lit(r) + ")");
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajOdDatuma, f->dtpOdDatumaKnjizenja})
        e->SetDate(QDate(2026, 1, 1));
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajDoDatuma, f->dtpDoDatumaKnjizenja,
                                      f->dtpDospjeliDoDatuma, f->dtpNenaplaceniDoDatuma})
        e->SetDate(QDate(2026, 12, 31));
    f->dtpDospjeliOdDatuma->SetDate(QDate(2021, 1, 1));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    ASSERT_EQ(f->Podaci.arrXmlKupac.size(), 1u);
    ASSERT_EQ(f->Podaci.arrXmlKupac[0].arrXmlRacun.size(), 1u);
    const recXmlRacun& racun = f->Podaci.arrXmlKupac[0].arrXmlRacun[0];
    EXPECT_EQ(racun.R2_BrojRacuna, "R-31");
    EXPECT_EQ(racun.R10_NeplaceniIznos, *rtl::Currency::parse("125"));

    // The open-items report of the same day lists the same item open by the same amount.
    const QMap<QString, rtl::Currency> otvoreno = otvoreneStavke();
    ASSERT_TRUE(otvoreno.contains(racun.stavkaID));
    EXPECT_EQ(otvoreno.value(racun.stavkaID), racun.R10_NeplaceniIznos);
}

// The progress windows shown while a test runs: their captions and the ends of their bars.
class PrikazaniNapredak : public QObject {
public:
    std::vector<std::pair<QString, int>> prozori;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = dynamic_cast<framework::TfrmProgress*>(o))
                prozori.emplace_back(p->windowTitle(), p->Progress->maximum());
        return false;
    }
};

// Collections booked before the posting-from date (an advance of the year before) still pay the
// invoice: paid in full it is not listed, paid in part it is listed with the rest, as the
// open-items report of the same day has it. The walk of the two invoice rows shows its progress
// window, its bar ending one past the rows.
TEST_F(OPZSTAT1, ACollectionBookedBeforeThePostingPeriodPaysTheInvoice) {
    kupacKonto = konto("1200");
    const QString alfa = kupac("Alfa KUPAC", "69435151530");
    const QString r1 = racun({2026, 2, 1}, alfa, "R-41", {2026, 3, 1}, "100", "20");
    naplata({2025, 12, 20}, r1, alfa, "40");
    const QString r2 = racun({2026, 2, 2}, alfa, "R-42", {2026, 3, 2}, "250", "50");
    naplata({2025, 12, 21}, r2, alfa, "250");
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    f->gbEPorezna->cbFormirajXmlDatoteku->click();
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajOdDatuma, f->dtpOdDatumaKnjizenja})
        e->SetDate(QDate(2026, 1, 1));
    for (framework::TKWDateEdit* e : {f->dtpIzvjestajDoDatuma, f->dtpDoDatumaKnjizenja,
                                      f->dtpDospjeliDoDatuma, f->dtpNenaplaceniDoDatuma})
        e->SetDate(QDate(2026, 12, 31));
    f->dtpDospjeliOdDatuma->SetDate(QDate(2021, 1, 1));
    dialogs.clear();
    PrikazaniNapredak napredak;
    qApp->installEventFilter(&napredak);
    f->btnPrikazi->click();
    qApp->removeEventFilter(&napredak);
    EXPECT_NE(std::find(napredak.prozori.begin(), napredak.prozori.end(),
                        std::pair<QString, int>(QString::fromUtf8("Generiranje izvještaja"), 3)),
              napredak.prozori.end());
    ASSERT_EQ(f->Podaci.arrXmlKupac.size(), 1u);
    ASSERT_EQ(f->Podaci.arrXmlKupac[0].arrXmlRacun.size(), 1u);
    const recXmlRacun& racun = f->Podaci.arrXmlKupac[0].arrXmlRacun[0];
    EXPECT_EQ(racun.R2_BrojRacuna, "R-41");
    EXPECT_EQ(racun.R9_PlaceniIznos, *rtl::Currency::parse("40"));
    EXPECT_EQ(racun.R10_NeplaceniIznos, *rtl::Currency::parse("60"));
    // The report over the ledger's years (the advances' included) leaves only R-41 open, by 60.
    QMap<QString, rtl::Currency> otvoreno = otvoreneStavke(QDate(2021, 1, 1));
    otvoreno.removeIf([](const auto& i) { return i.value() == rtl::Currency(); });
    EXPECT_EQ(neplaceniDijelovi(*f), otvoreno);
}

// The year's dates of the first tab as the bookkeeper enters them for a statement at 31.12.2026.
void upisiDatumeGodine(TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512& f) {
    for (framework::TKWDateEdit* e : {f.dtpIzvjestajOdDatuma, f.dtpOdDatumaKnjizenja})
        e->SetDate(QDate(2026, 1, 1));
    for (framework::TKWDateEdit* e :
         {f.dtpIzvjestajDoDatuma, f.dtpDoDatumaKnjizenja, f.dtpDospjeliDoDatuma, f.dtpNenaplaceniDoDatuma})
        e->SetDate(QDate(2026, 12, 31));
    f.dtpDospjeliOdDatuma->SetDate(QDate(2021, 1, 1));
}

// A run whose data cannot be read (the links' table held by another workstation's work past the
// wait the connection allows) reports the failure and writes no file: the good file of the run
// before stays as it was, and the user is told it was not written.
TEST_F(OPZSTAT1, AFailedReadWritesNoFileAndSaysSo) {
    kupacKonto = konto("1200");
    const QString alfa = kupac("Alfa KUPAC", "69435151530");
    racun({2026, 11, 10}, alfa, "R-51", {2026, 12, 10}, "1250", "250");
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    ASSERT_TRUE(f->gbEPorezna->cbFormirajXmlDatoteku->isChecked());
    upisiDatumeGodine(*f);
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml() +
                                      testsupport::napomenaBezSheme("ObrazacOPZ 1.0"));
    const QByteArray dobra = procitaj(f->DatotekaXml());
    ASSERT_TRUE(dobra.contains("R-51"));

    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    druga->BeginTrans();
    druga->Execute("LOCK TABLE FinancijskoVeze IN ACCESS EXCLUSIVE MODE");
    korisnik->Execute("SET lock_timeout = '300ms'");
    dialogs.clear();
    f->btnPrikazi->click();
    korisnik->Execute("RESET lock_timeout");
    druga->RollbackTrans();
    ASSERT_GE(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QString::fromUtf8("Došlo je do greške u dohvatu podataka (qPlaceno): \r\n")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("XML datoteka NIJE formirana jer podaci nisu dohvaćeni.\r\nLokacija: ") +
                  f->DatotekaXml());
    EXPECT_FALSE(f->PodaciDohvaceni);
    EXPECT_TRUE(f->Podaci.arrXmlKupac.empty());
    EXPECT_EQ(procitaj(f->DatotekaXml()), dobra);
}

// A link pays an invoice only when both its items are the entity's: a collection of 200,00 on
// another entity's bank voucher linked with R-61 (500,00) leaves R-61 unpaid in full, while the
// entity's own collection of 100,00 on R-62 (300,00) leaves 200,00 (by hand).
TEST_F(OPZSTAT1, ALinkToAnotherEntitysItemPaysNothing) {
    kupacKonto = konto("1200");
    const QString alfa = kupac("Alfa KUPAC", "69435151530");
    const QString r1 = racun({2026, 11, 10}, alfa, "R-61", {2026, 12, 1}, "500", "100");
    const QString r2 = racun({2026, 11, 11}, alfa, "R-62", {2026, 12, 2}, "300", "60");
    naplata({2026, 12, 5}, r2, alfa, "100");
    const QString tudja = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga tvrtka d.o.o.')");
    const QString s =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID, Dugovni, Potrazni, "
             "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
             lit(nalog({2026, 12, 6}, izvodi, tudja)) + ", " + lit(kupacKonto) + ", " + lit(alfa) +
             ", 0, 200, 0, 200)");
    // The matching refuses such a pair today; a link of older data is written as it stands.
    db().Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                 lit(r1) + ", " + lit(s) + ", 200, 0, 0)");
    auto* f = otvori(new TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(nullptr, "Financijsko knjigovodstvo"));
    upisiDatumeGodine(*f);
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(f->PodaciDohvaceni);
    QStringList neplaceno;
    for (const recXmlKupac& k : f->Podaci.arrXmlKupac)
        for (const recXmlRacun& r : k.arrXmlRacun)
            neplaceno << r.R2_BrojRacuna + " " + r.R9_PlaceniIznos.toSqlString() + " " +
                             r.R10_NeplaceniIznos.toSqlString();
    EXPECT_EQ(neplaceno, (QStringList{"R-61 0.0000 500.0000", "R-62 100.0000 200.0000"}));
}

} // namespace
