// The print of issued till receipts from the main window: which receipts a number range or a
// date range chooses (never one without a protective code), the default range of the dialog
// (the last receipt of its till and kind this year), and the receipts printed one after another
// as HTML pages; the balance of a closed day after its receipts.
#include "pos/prodaja/IspisIzlaznihRacuna.h"
#include "BlagajnaTestOkolina.h"
#include "pos/prodaja/TfrmPOSIspisIzlaznihRacuna.h"

#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Builds a company with premises, one till and one kind of receipt, then checks how its receipts
// are chosen, printed, summed into a day's balance and tied to a buyer. The constructor runs anew
// for each test, so each starts from the same six receipts around the turn of the year and adds
// its own. The helpers write receipt headers, hang items on a header's ID, and pack the fixture's
// IDs with a number or date range into the conditions that the code under test takes. The report
// environment outlives the fixture, so the constructor points it at this folder and connection
// before anything prints.
struct IssuedReceiptsPrint : ::testing::Test {
    QTemporaryDir mapa;
    QString ro, pj, blagajna, dokument;
    // The receipts are dated from the current year because the dialog looks for its default number
    // in the current year; fixed dates would stop matching once that year had passed.
    const int godina = QDate::currentDate().year();

    IssuedReceiptsPrint() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::postaviNeutralneKuke();
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::izvjestaj::reportEnvironment();
        // QTemporaryDir::path() ends without a slash, so one is added here.
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ) "
            "VALUES ('PJ1', 'Centar', " +
            lit(ro) + ", 'PP1')");
        const QString klasa =
            novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        // The UUID keeps the name different on each construction, as the fixture is built again
        // for every test. A test that needs the name therefore reads it back from the table.
        dokument = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi " +
                        QUuid::createUuid().toString(QUuid::WithoutBraces) + "', " + lit(klasa) + ")");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 1},
                                                    {"Naziv", "Blagajna 1"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"FiskalnaOznakaBlagajne", "1"},
                                                    {"DefDokumentFakturiranjaID", dokument}},
                                                   ro);
        // Last year's 7 and 8; this year's 1 to 4, number 3 without a protective code.
        racun(7, QDate(godina - 1, 12, 30), "zki");
        // Numbering starts again each January, so a number identifies a receipt only together with
        // its year. The last day of December and the first days of January put receipts on both
        // sides of that border.
        racun(8, QDate(godina - 1, 12, 31), "zki");
        racun(1, QDate(godina, 1, 2), "zki");
        racun(2, QDate(godina, 1, 2), "zki");
        // This text in the code column counts as having no protective code, and its trailing blank
        // is part of the stored value. The row must exist, so that a range over number 3 shows it
        // being left out.
        racun(3, QDate(godina, 1, 3), "NEDODIJELJEN ");
        racun(4, QDate(godina, 1, 4), "zki");
    }
    void racun(int broj, const QDate& datum, const char* zki) {
        novi(QString("INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, FisDatumVrijemeIzdavanja, "
                     "RadnaOrganizacijaID, "
                     "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, "
                     "FisZastitniKodIzdavatelja) VALUES (%1, '%2', '%2 08:00:00', %3, %4, %5, %6, '%7')")
                 .arg(broj)
                 .arg(datum.toString(Qt::ISODate))
                 .arg(lit(ro), lit(pj), lit(dokument), lit(blagajna), QString::fromLatin1(zki)));
    }
    // A receipt of the day with its payments ("Gotovina = 1, ..."); its ID.
    QString racunDana(int broj, const QDate& datum, const QString& dok, const QString& stupci,
                      const QString& vrijednosti) {
        // The column list fills %1 first and the values go in last, so both must name the same
        // columns in the same order. The kind is a parameter, unlike in racun, because the day
        // balance also needs a receipt of another kind.
        return novi(QString("INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, RadnaOrganizacijaID, "
                            "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, "
                            "FisZastitniKodIzdavatelja, %1) VALUES (%2, '%3', %4, %5, %6, %7, 'zki', %8)")
                        .arg(stupci)
                        .arg(broj)
                        .arg(datum.toString(Qt::ISODate))
                        .arg(lit(ro), lit(pj), lit(dok), lit(blagajna), vrijednosti));
    }
    // An item: amount, VAT %, consumption tax %, return fee, purpose (or NULL).
    void stavka(const QString& zaglavlje, const char* iznos, const char* pdv, const char* pnp,
                const char* povratna, const QString& namjena) {
        // The amounts arrive as text and go into the SQL as written, so no conversion from double
        // can shift a cent. An empty purpose becomes a bare NULL, not a quoted empty ID.
        testsupport::vlasnikVeze(db()).Execute(
            QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, IzlazniIznos, "
                    "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, PovratnaNaknadaIznos, NamjenaID) "
                    "VALUES (%1, %2, %3, %4, %5, %6)")
                .arg(lit(zaglavlje), iznos, pdv, pnp, povratna,
                     namjena.isEmpty() ? QString("NULL") : lit(namjena)));
    }
    pos::prodaja::UvjetiIspisaIzlaznih uvjeti(bool zaBroj, int od, int doBroja, QDate odDatuma,
                                              QDate doDatuma) {
        // The members are filled by position, so this order must follow their declaration in
        // UvjetiIspisaIzlaznih. The four IDs are strings, and swapping two of them would still
        // compile.
        return {ro, pj, blagajna, dokument, zaBroj, od, doBroja, odDatuma, doDatuma};
    }
    // Keeps the order in which the receipts were chosen, so a comparison with the expected list
    // checks the sorting as well as the choice.
    std::vector<int> brojevi(const pos::prodaja::UvjetiIspisaIzlaznih& u) {
        std::vector<int> r;
        for (const pos::prodaja::RacunZaIspis& x : pos::prodaja::OdaberiRacuneZaIspis(db(), u))
            r.push_back(x.broj);
        return r;
    }
};

TEST_F(IssuedReceiptsPrint, ChosenReceipts) {
    // No receipt is dated 1 June. In a number range only the year of these dates counts, which is
    // why January's receipts are still found.
    const QDate ovaGodina(godina, 6, 1), prosla(godina - 1, 6, 1);
    struct Slucaj {
        const char* opis;
        pos::prodaja::UvjetiIspisaIzlaznih u;
        std::vector<int> ocekivano;
    };
    // The last case shows the order: 8 of 31 December comes before 1 and 2 of 2 January, so the
    // date sorts before the number. Receipt 7 is a day too early, 4 a day too late, and 3 lies on
    // the last day of the range but has no code.
    const Slucaj slucajevi[] = {
        {"numbers of this year", uvjeti(true, 1, 8, ovaGodina, ovaGodina), {1, 2, 4}},
        {"numbers of last year", uvjeti(true, 1, 8, prosla, prosla), {7, 8}},
        {"one number", uvjeti(true, 2, 2, ovaGodina, ovaGodina), {2}},
        {"no protective code", uvjeti(true, 3, 3, ovaGodina, ovaGodina), {}},
        {"dates over the new year",
         uvjeti(false, 0, 0, QDate(godina - 1, 12, 31), QDate(godina, 1, 3)),
         {8, 1, 2}},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(brojevi(s.u), s.ocekivano) << s.opis;
    // The year comes from the last argument, so the conditions carry empty dates and zero numbers.
    // A year without receipts gives 0, not an error.
    EXPECT_EQ(pos::prodaja::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina), 4);
    EXPECT_EQ(pos::prodaja::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina - 1), 8);
    EXPECT_EQ(pos::prodaja::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina - 2), 0);
}

TEST_F(IssuedReceiptsPrint, DialogStartsAtTheLastReceiptAndChecksItsInput) {
    testsupport::ScriptedDialogs seam;
    // The 0 after the caption means that no receipt number is given, so both fields take the
    // till's last number of this year. That is 4, although last year's numbering reached 8.
    pos::prodaja::TfrmPOSIspisIzlaznihRacuna dlg(nullptr, db(), "POS blagajna", 0, ro, blagajna, -1);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("POS blagajna - Ispis izlaznih računa"));
    EXPECT_TRUE(dlg.rbZaBroj->isChecked());
    EXPECT_EQ(dlg.leOdBroja->text(), "4");
    EXPECT_EQ(dlg.leDoBroja->text(), "4");
    // The upper field still holds 4, so 0 to 4 is a rising range and the refusal comes from the
    // zero itself.
    dlg.leOdBroja->setText("0");
    EXPECT_FALSE(dlg.provjeri());
    EXPECT_EQ(seam.lastText(), "Neispravno upisan broj.");
    // A receipt number given at creation fills both numbers.
    pos::prodaja::TfrmPOSIspisIzlaznihRacuna zadani(nullptr, db(), "POS blagajna", 2, ro, blagajna, -1);
    EXPECT_EQ(zadani.leOdBroja->text(), "2");
    EXPECT_EQ(zadani.leDoBroja->text(), "2");
}

TEST_F(IssuedReceiptsPrint, RangePrintsEachReceiptAsAPage) {
    const pos::prodaja::UvjetiIspisaIzlaznih u = uvjeti(true, 1, 4, QDate(godina, 6, 1), QDate(godina, 6, 1));
    const std::vector<pos::prodaja::RacunZaIspis> racuni = pos::prodaja::OdaberiRacuneZaIspis(db(), u);
    // The order matters: begin the report, print into it, close it, and only then read the file.
    // The same false goes to RepBegin, RepClose and reportFile, so that all three mean the same
    // report.
    framework::izvjestaj::RepBegin(0, false);
    pos::prodaja::IspisiOdabraneRacune(db(), u, racuni, true,
                                       db().ExecuteScalar("SELECT Naziv FROM FakturiranjeDokumenti "
                                                          "WHERE ID = " +
                                                          lit(dokument))
                                           .toString(),
                                       false);
    framework::izvjestaj::RepClose(nullptr, false);
    // This flag sits in the shared environment and would outlast the test, so it is put back to
    // false for whatever prints next.
    framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML = false;
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    // The printed number joins the receipt's number, the fiscal mark of the premises and that of
    // the till: 1, PP1 and 1.
    EXPECT_TRUE(html.contains("RN br.: 1-PP1-1"));
    EXPECT_TRUE(html.contains("RN br.: 2-PP1-1"));
    EXPECT_TRUE(html.contains("RN br.: 4-PP1-1"));
    EXPECT_FALSE(html.contains("RN br.: 3-PP1-1"));
    // Three receipts print, and the break stands only between them: 3 - 1 = 2. A third break would
    // push out an empty last page.
    EXPECT_EQ(html.count("page-break-after: always"), 2);
}

TEST_F(IssuedReceiptsPrint, DayBalanceOfAClosedTill) {
    const QDate dan(godina, 2, 10);
    // The printer converts for code page 437 (č -> ~).
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSPrinteri WHERE Oznaka = 7");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica) VALUES (7, 'Bon', '437')");
    // The euro is the home currency from 2023.
    postest::domacaValuta(db());
    const QString neoporezivo =
        novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Oslob.', 0)");
    const QString oporezivo = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Opor.', 1)");
    const QString prodaja = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Ponuda " +
                                 QUuid::createUuid().toString(QUuid::WithoutBraces) + "', " +
                                 lit(novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES "
                                          "('Prodaja')")) +
                                 ")");
    // Receipt 5: 125,00 and 25,50 (0,50 return fee) at 25 %, 11,30 at 13 %.
    const QString r5 = racunDana(5, dan, dokument, "Gotovina, Kartice", "100, 61.80");
    // The payments of a receipt have to match its items for the balance to agree: 125,00 + 25,50 +
    // 11,30 = 161,80, paid as 100,00 in cash and 61,80 by card.
    stavka(r5, "125", "25", "0", "0", oporezivo);
    // The return fee is taken out before the tax: 25,50 - 0,50 leaves 25,00 in the 25 % group, and
    // the 0,50 appears on a line of its own.
    stavka(r5, "25.50", "25", "0", "0.50", {});
    stavka(r5, "11.30", "13", "0", "0", {});
    // Receipt 6, 10 % off the whole: 50,00 at 25 %, 12,80 at 25 % with 3 % consumption tax
    // (base 10,00, tax 0,30), 20,00 of a non-taxable purpose at 0 %.
    const QString r6 = racunDana(6, dan, dokument, "Gotovina, Cekovi, Popust1", "45, 29.52, 10");
    // The items make 82,80, and 10 % off leaves 74,52, which is 45,00 in cash plus 29,52. The
    // amount in the Cekovi column comes out on the "Transakcijski" line.
    stavka(r6, "50", "25", "0", "0", {});
    // Both taxes are inside the price and share one base: 12,80 / 1,28 = 10,00, which carries 2,50
    // of VAT and 0,30 of consumption tax.
    stavka(r6, "12.80", "25", "3", "0", {});
    stavka(r6, "20", "0", "0", "0", neoporezivo);
    // Receipt 1 of a kind that is not a cash receipt: 10,00 at 0 %, on credit and on a document.
    stavka(racunDana(1, dan, prodaja, "Kredit, IznosNaDokument", "4, 6"), "10", "0", "0", "0", {});
    // The next day is not part of it.
    stavka(racunDana(7, dan.addDays(1), dokument, "Gotovina", "999"), "999", "25", "0", "0", {});
    // The float lives in this row, not in a receipt. It therefore raises the closing balance,
    // 145,00 + 50,00 = 195,00, but stays out of "UKUPNO", which adds up the payments alone.
    db().Execute(
        "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, IznosPologa, "
        "Zakljucena) VALUES (" +
        lit(pj) + ", " + lit(blagajna) + ", '" + dan.toString(Qt::ISODate) + "', 50, 1)");

    // Rate 0: 20,00 x 0,9 non-taxable + 10,00. Rate 13: 11,30 / 1,13. Rate 25: 125 + 25,00 +
    // 50 x 0,9 + (12,80 - 0,30) x 0,9 = 206,25, base 165,00. Cash 145,00 + float 50,00.
    const QStringList ocekivano = {
        " ",
        "SALDO BLAGAJNE                          ",
        " ",
        "PJ: PJ1 Centar                          ",
        "Blagajna: 1",
        "Datum: " + dan.toString("dd.MM.yyyy"),
        "Valuta: EUR",
        " ",
        "Ra~uni:   5 - 6               ",
        "Polog:                     50,00",
        " ",
        "Gotovina:                 145,00",
        "Transakcijski:             29,52",
        "Kartice:                   61,80",
        "Kredit:                     4,00",
        "Ostalo:                     0,00",
        "Na dokum:                   6,00",
        " ",
        "UKUPNO:                   246,32",
        " ",
        "RAZRADA POREZA                ",
        "Stopa      Osnovica        Porez",
        "0 %           28,00         0,00",
        "13 %          10,00         1,30",
        "25 %         165,00        41,25",
        "Povratna naknada            0,50",
        "PNP             10,00       0,30",
        " ",
        "S A L D O :               195,00",
    };
    // The 7 picks the printer row made above and with it the conversion of č. The conditions name
    // the fixture's kind, yet the payments of the other kind are summed too (4,00 and 6,00); only
    // the range "5 - 6" leaves its receipt 1 out.
    const QStringList saldo = pos::prodaja::SaldoBlagajneDana(db(), uvjeti(false, 0, 0, dan, dan), dan, 7);
    // Joined into one text, a difference shows the whole slip in the failure message instead of a
    // single list element.
    EXPECT_EQ(saldo.join('\n').toStdString(), ocekivano.join('\n').toStdString());

    // A day without receipts: no range, every sum 0, the float of the status row.
    const QDate prazan(godina, 2, 20);
    db().Execute(
        "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, IznosPologa, "
        "Zakljucena) VALUES (" +
        lit(pj) + ", " + lit(blagajna) + ", '" + prazan.toString(Qt::ISODate) + "', 20, 1)");
    const QStringList bez =
        pos::prodaja::SaldoBlagajneDana(db(), uvjeti(false, 0, 0, prazan, prazan), prazan, 7);
    // Indexes 8 and 18 are the zero-based places of these lines in the full list above. The
    // balance is read with last(), which holds however many tax lines come before it.
    EXPECT_EQ(bez[8], "Ra~uni:                       ");
    EXPECT_EQ(bez[18], "UKUPNO:                     0,00");
    EXPECT_EQ(bez.last(), "S A L D O :                20,00");
}

TEST_F(IssuedReceiptsPrint, BuyerFromThePartner) {
    // The post office row supplies the second part of the place, here Zagreb.
    const QString posta = postest::sifra(db(), "Poste", "Broj = '10000'");
    struct Slucaj {
        const char* mjesto;
        bool saPostom;
        const char* ocekivano;
    };
    // The place is the partner's own town followed by the town of the post office. Equal names are
    // written once, and a missing part leaves no comma behind.
    const Slucaj slucajevi[] = {
        {"Sesvete", true, "Sesvete, Zagreb"},
        {"Zagreb", true, "Zagreb"},
        {"Sesvete", false, "Sesvete"},
        {"", true, "Zagreb"},
        {"", false, ""},
    };
    // The running number makes each second name different, so the check of Opis2 shows that the
    // partner just inserted was read and not one from an earlier case.
    int rbr = 0;
    for (const Slucaj& s : slucajevi) {
        const QString naziv2 = QString("vl. Iva %1").arg(++rbr);
        // An empty town is stored as NULL, so the last two cases cover a partner whose town was
        // never filled in.
        const QString p =
            novi(QString("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj, "
                         "PostaID) VALUES ('Obrt Iva', '%1', 'Ilica 1', %2, '12345678903', %3)")
                     .arg(naziv2, *s.mjesto ? QString("'%1'").arg(s.mjesto) : QString("NULL"),
                          s.saPostom ? lit(posta) : QString("NULL")));
        const pos::dijalozi::KupacR1R2 k = pos::prodaja::KupacIzPartnera(db(), p);
        EXPECT_EQ(k.Opis6, QString::fromUtf8(s.ocekivano)) << s.mjesto << s.saPostom;
        // Fixes which partner column goes to which description: both names, the address, then the
        // tax number. Opis5 has no source in the partner and stays empty for the clerk's own text.
        EXPECT_EQ(QStringList({k.Opis1, k.Opis2, k.Opis3, k.Opis4, k.Opis5}),
                  QStringList({"Obrt Iva", naziv2, "Ilica 1", "12345678903", ""}));
        EXPECT_FALSE(k.PoslovniPartnerID.isEmpty());
    }
    // An empty partner ID gives an empty buyer instead of an exception.
    EXPECT_TRUE(pos::prodaja::KupacIzPartnera(db(), {}).Opis1.isEmpty());
}

TEST_F(IssuedReceiptsPrint, BuyerBoxOfOneReceipt) {
    const QDate danas = QDate::currentDate();
    // Only one number with one date is one receipt.
    struct Izbor {
        bool zaBroj;
        const char *od, *doBroja;
        QDate odDatuma;
        bool jedan;
    };
    // The pair 0 and 0 is equal but is not a receipt number, so equality alone is not enough. In
    // the last case the range runs from yesterday to today, which already makes it more than one
    // date.
    const Izbor izbori[] = {
        {true, "4", "4", danas, true},
        {true, "4", "5", danas, false},
        {true, "0", "0", danas, false},
        {false, "4", "4", danas, false},
        {true, "4", "4", danas.addDays(-1), false},
    };
    // The numbers go in twice, parsed in the conditions and as the text of the two fields, and
    // both forms of a case come from the same strings.
    for (const Izbor& i : izbori)
        EXPECT_EQ(pos::prodaja::JedanRacunZaPartnera(
                      uvjeti(i.zaBroj, QString(i.od).toInt(), QString(i.doBroja).toInt(), i.odDatuma, danas),
                      i.od, i.doBroja),
                  i.jedan)
            << i.od << "-" << i.doBroja;

    pos::prodaja::RacunZaPartnera r;
    // The result is the number of matching receipts: 0, 1 or, further down, 2. The year is taken
    // from the end date, since the start date is empty here.
    EXPECT_EQ(pos::prodaja::DohvatiRacunZaPartnera(db(), uvjeti(true, 9, 9, {}, QDate(godina, 6, 1)), r), 0);
    EXPECT_EQ(pos::prodaja::DohvatiRacunZaPartnera(db(), uvjeti(true, 4, 4, {}, QDate(godina, 6, 1)), r), 1);
    EXPECT_EQ(r.broj, 4);
    // The date is the receipt's own, 4 January, not the 1 June that only supplied the year.
    EXPECT_EQ(r.datum, QDate(godina, 1, 4));
    EXPECT_TRUE(r.kupac.PoslovniPartnerID.isEmpty());
    // A second number 4 in the same year makes the number ambiguous. The row stays for the end of
    // the test, where the dialog meets the same pair.
    racun(4, QDate(godina, 3, 1), "zki");
    EXPECT_EQ(pos::prodaja::DohvatiRacunZaPartnera(db(), uvjeti(true, 4, 4, {}, QDate(godina, 6, 1)), r), 2);

    // The dialog opens the box for the last receipt, which has no buyer: a partner fills the
    // descriptions, "Ažuriraj opise" writes them and closes the box.
    const QString partner = novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj) "
                                 "VALUES ('Kupac d.o.o.', '', 'Vukovarska 5', 'Split', '69435151530')");
    // Number 11 is above every other number of this year, so the dialog starts on it, and it has
    // no buyer yet.
    racun(11, danas, "zki");
    testsupport::ScriptedDialogs seam;
    pos::prodaja::TfrmPOSIspisIzlaznihRacuna dlg(nullptr, db(), "POS blagajna", 0, ro, blagajna, -1);
    // The steps below write to the receipt shown in the dialog, so the test stops here if that is
    // not number 11.
    ASSERT_EQ(dlg.leDoBroja->text(), "11");
    EXPECT_TRUE(dlg.gbPartner->isEnabled());
    // Stands in for picking a row in the lookup: the ID goes into its data set and the name into
    // its text before PartnerIzabran is called, because that method works from the choice already
    // made.
    dlg.lePoslovniPartner->DataSet()->FieldByName("PoslovniPartnerID").SetValue(partner);
    dlg.lePoslovniPartner->setText("Kupac d.o.o.");
    dlg.PartnerIzabran();
    EXPECT_EQ(dlg.edtOpis3->text(), "Vukovarska 5");
    // Typed after the partner is chosen, so that filling the descriptions from the partner cannot
    // overwrite it.
    dlg.edtOpis5->setText("Narudžba 7");
    dlg.btnAzurirajOpiseClick();
    EXPECT_FALSE(dlg.gbPartner->isEnabled());
    // racun drops the ID of the row it inserts, so the ID is looked up by number and till; 11
    // occurs once on this till.
    const QString id = tekst(
        "SELECT ID FROM POSBlagajnaZaglavlja WHERE Broj = 11 AND PosBlagajnaBlagajnaID = " + lit(blagajna));
    // Both IDs are put in upper case, because the same ID may be written with different letter
    // case.
    EXPECT_EQ(tekst("SELECT PoslovniPartnerID FROM POSBlagajnaZaglavlja WHERE ID = " + lit(id)).toUpper(),
              partner.toUpper());
    // In SQL, || with a NULL part gives NULL, so one unwritten description would spoil the whole
    // text and fail the check. Opis2 is left out, as this partner has no second name.
    EXPECT_EQ(tekst("SELECT Opis1 || '|' || Opis3 || '|' || Opis6 || '|' || Opis4 || '|' || Opis5 FROM "
                    "POSBlagajnaZaglavlja WHERE ID = " +
                    lit(id)),
              QString::fromUtf8("Kupac d.o.o.|Vukovarska 5|Split|69435151530|Narudžba 7"));
    // With its buyer, the receipt shows the partner and keeps the box closed; "Za datum:"
    // closes it as well.
    dlg.OsvjeziPartnera();
    EXPECT_FALSE(dlg.gbPartner->isEnabled());
    EXPECT_EQ(dlg.lePoslovniPartner->text(), "Kupac d.o.o.");
    EXPECT_EQ(dlg.edtOpis5->text(), QString::fromUtf8("Narudžba 7"));
    // Two receipts of number 4 this year: the message, no box.
    dlg.leOdBroja->setText("4");
    // Both fields must hold 4, because the search for a buyer applies only to a single number. It
    // then finds the receipts of 4 January and 1 March.
    dlg.leDoBroja->setText("4");
    dlg.OsvjeziPartnera();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Pod zadanim uvjetima imate više od jednog računa."));
    EXPECT_FALSE(dlg.gbPartner->isEnabled());
}

} // namespace
