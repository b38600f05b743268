// The CSV import through its window as a program user with the purchasing rights: partners,
// units of measure, taxes, goods, the price list and an input document equal to the files; a
// second run adds nothing; a file with an amount that is no number is refused whole.
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaUvozIzCSVa.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "masterdata/tests/IsporuceniRedovi.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using goods::nabava::TfrmNabavaUvozIzCSVa;

class UvozIzCSVa : public SkladisniDokumentFixture {
protected:
    // The import writes the registers and the important master data (post codes, partners, rates,
    // kinds) as the storekeeper who runs it: he holds the rights of both.
    static void SetUpTestSuite() {
        SkladisniDokumentFixture::SetUpTestSuite();
        for (const char* pravo : {"MaticniPodaci", "VazniMaticniIFiskalniPodaci"})
            testsupport::dajOpcePravoKorisniku(korisnikSkladista(), QString::fromLatin1(pravo));
    }
    QTemporaryDir mapa;
    void pisi(const char* ime, const char* sadrzaj) {
        QFile f(mapa.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
    }
    void datoteke() {
        pisi("PoslovniPartneri.csv",
             "OIB;NAZIV_1;NAZIV_2;ADRESA;MJESTO;PTT_BROJ;TELEFON;TELEFAX;KONTAKT_OSOBA\n"
             "12345678903;Pekara Žito;;Vukovarska 3;;42000;042/111;;Marija Horvat\n");
        pisi("JediniceMjere.csv", "OZNAKA;NAZIV\nkg;kilogram\n");
        pisi("Porezi.csv", "OZNAKA;NAZIV\n  5;PDV 5%\n");
        pisi("Artikli.csv",
             "OZNAKA;NAZIV1;CIJENA;CIJENASPDV;JEDINICA_MJERE;PDV;KLASIFIKATOR;DOBAVLJAC;KATALOSKA_OZNAKA;"
             "BAR_CODE;BRAND;VELICINA;TAGOVI\n"
             "701;Brašno T-550;12,345;12,96;kg;5;;Pekara Žito;B-550;3850123;;;\n");
        pisi("Cjenik.csv",
             "POSLOVNA_JEDINICA;ROBA_OZNAKA;CIJENA;CIJENA_SPDV;NABAVNA_CIJENA\nVP;701;1,60;1,68;1,10\n");
        pisi("UlazniDokumenti.csv", "POSLOVNA_JEDINICA;REDNI_BROJ;ROBA_OZNAKA;NAZIV_1;KOLICINA;CIJENA;IZNOS;"
                                    "DOKUMENT_OZNAKA;DOKUMENT_BROJ;DOKUMENT_DATUM;NABAVNA_CIJENA\n"
                                    "VP;1;701;Brašno T-550;1.250,5;1,68;2.100,84; PRI ;15;05.03.2025;1,10\n"
                                    "VP;2;100;Vijak M8;10;1;10;PRI;15;05.03.2025;0,5\n");
    }
    std::unique_ptr<TfrmNabavaUvozIzCSVa> otvori() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<TfrmNabavaUvozIzCSVa> f(
            qobject_cast<TfrmNabavaUvozIzCSVa*>(framework::FormRegistry::instance().create(
                "TfrmNabavaUvozIzCSVa", nullptr, framework::FormArgs{})));
        EXPECT_TRUE(f);
        f->FormShow();
        f->edtPutanja->setText(mapa.path());
        f->edtPutanjaChange();
        return f;
    }
    std::string redovi(const QString& sql) {
        QStringList r;
        ado::TADOQuery q(nullptr, "q");
        q.SetConnection(&db());
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i)
                c << q.Fields(i).AsString().replace(',', '.');
            r << c.join("|");
        }
        return r.join("\n").toStdString();
    }
    std::string stanje() {
        return redovi("SELECT (SELECT count(*) FROM PoslovniPartneri) || '/' || (SELECT count(*) FROM "
                      "FakturiranjeRoba) "
                      "|| '/' || (SELECT count(*) FROM FakturiranjeProdajniCjenikStavke) || '/' || (SELECT "
                      "count(*) FROM "
                      "FakturiranjeZaglavlja) || '/' || (SELECT count(*) FROM FakturiranjeStavke)");
    }
};

TEST_F(UvozIzCSVa, RowsEqualTheFilesAndASecondRunAddsNothing) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    auto f = otvori();
    EXPECT_EQ(f->windowTitle(), "Nabava - Uvoz podataka iz CSV formata");
    EXPECT_TRUE(f->Podaci["Pošte"]->isChecked());
    EXPECT_FALSE(f->Podaci["Brand"]->isEnabled());
    f->btnHelp->click();
    EXPECT_TRUE(seam.lastText().contains(
        "Ulazni dokumenti\nNaziv datoteke: UlazniDokumenti.csv\nNazivi kolona: "
        "POSLOVNA_JEDINICA;REDNI_BROJ;ROBA_OZNAKA;"
        "NAZIV_1;KOLICINA;CIJENA;IZNOS;DOKUMENT_OZNAKA;DOKUMENT_BROJ;DOKUMENT_DATUM\n"))
        << seam.lastText().toStdString();
    f->btnPokreni->click();
    ASSERT_TRUE(f->StatusForm);
    EXPECT_EQ(f->StatusForm->windowTitle(), "Uvoz iz CSV-a - Status");
    EXPECT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(redovi("SELECT p.PorezniBroj, p.Naziv1, p.Adresa, o.Broj, p.Telefon, p.KontaktOsoba FROM "
                     "PoslovniPartneri "
                     "p JOIN Poste o ON o.ID = p.PostaID WHERE p.Naziv1 = 'Pekara Žito'"),
              "12345678903|Pekara Žito|Vukovarska 3|42000|042/111|Marija Horvat");
    EXPECT_EQ(redovi("SELECT r.Oznaka, r.Naziv, r.Cijena, r.CijenaSPDV, j.Oznaka, t.Oznaka, d.Naziv1, "
                     "r.KataloskaOznaka, "
                     "r.BarCode FROM FakturiranjeRoba r JOIN FakturiranjeJediniceMjere j ON j.ID = "
                     "r.JedinicaMjereID JOIN "
                     "PoreziNaDodanuVrijednostZaglavlja t ON t.ID = r.PorezNaDodanuVrijednostID JOIN "
                     "PoslovniPartneri d "
                     "ON d.ID = r.DobavljacID WHERE r.Oznaka = '701'"),
              "701|Brašno T-550|12.35|12.96|kg|5|Pekara Žito|B-550|3850123");
    EXPECT_EQ(
        redovi("SELECT z.Naziv, s.RedniBroj, s.Cijena, s.CijenaSPDV, s.NabavnaCijena FROM "
               "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
               "s.ZaglavljeID"),
        "Cjenik iz CSV-a|1|1.6|1.68|1.1");
    EXPECT_EQ(
        redovi("SELECT z.Broj, to_char(z.Datum, 'YYYY-MM-DD'), s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina, "
               "s.ProdajniIznosSPDVom, s.UlaznaNabavnaCijenaIznos FROM FakturiranjeZaglavlja z JOIN "
               "FakturiranjeStavke s ON s.ZaglavljeID = z.ID ORDER BY s.RedniBroj"),
        "15|2025-03-05|1|Brašno T-550|1250.5|2100.84|1375.55\n15|2025-03-05|2|Vijak M8|10|10|5");
    const std::string prije = stanje();
    f->btnPokreni->click();
    EXPECT_EQ(stanje(), prije);
}

// An input item's VAT is the rate of the goods' tax in force on the document's date: Vijak M8 is at
// 25 % from 1 March 2012 (as the rate ships) and the administrator has written 30 % from 2030 on.
// Worked by hand: receipt 21 of 15.03.2025 and 22 of 01.03.2012 (the first day) are at 25 %, 23 of
// 29.02.2012 has no rate yet (0), 24 of 02.01.2030 is at 30 %.
TEST_F(UvozIzCSVa, AnItemTakesTheRateInForceOnTheDocumentsDate) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    // The administrator enters the rate of 2030 in the VAT register.
    ASSERT_EQ(
        salestest::stavkaSifarnika("TfrmMaticniPoreziNaDodanuVrijednost", pdv,
                                   {{"OdDatuma", QDateTime(QDate(2030, 1, 1), QTime(0, 0))}, {"Stopa", 30}},
                                   testsupport::connOwner()),
        "");
    pisi("UlazniDokumenti.csv", "POSLOVNA_JEDINICA;REDNI_BROJ;ROBA_OZNAKA;NAZIV_1;KOLICINA;CIJENA;IZNOS;"
                                "DOKUMENT_OZNAKA;DOKUMENT_BROJ;DOKUMENT_DATUM;NABAVNA_CIJENA\n"
                                "VP;1;100;Vijak M8;1;1;1;PRI;21;15.03.2025;0,5\n"
                                "VP;1;100;Vijak M8;1;1;1;PRI;22;01.03.2012;0,5\n"
                                "VP;1;100;Vijak M8;1;1;1;PRI;23;29.02.2012;0,5\n"
                                "VP;1;100;Vijak M8;1;1;1;PRI;24;02.01.2030;0,5\n");
    auto f = otvori();
    f->btnPokreni->click();
    ASSERT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(
        redovi("SELECT z.Broj, s.PorezNaDodanuVrijednostPosto, (s.PorezNaDodanuVrijednostID = " + lit(pdv) +
               ")::text FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
               "ORDER BY z.Broj"),
        "21|25|true\n22|25|true\n23|0|true\n24|30|true");
}

// A spreadsheet's file: a ";" at the end of the header (an empty name), columns no step reads
// with a blank, a reserved word and a name given twice; the tax number is cut to 11 characters.
TEST_F(UvozIzCSVa, ColumnsNoStepReadsAreLeftAsideAndTheTaxNumberIsCutToEleven) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    pisi("PoslovniPartneri.csv",
         "OIB;NAZIV_1;NAZIV_2;ADRESA;MJESTO;PTT_BROJ;TELEFON;TELEFAX;KONTAKT_OSOBA;Napomena kupca;ORDER;"
         "NAZIV_1;\n"
         "123456789031;Pekara Žito;;Vukovarska 3;;42000;042/111;;Marija Horvat;dostava petkom;7;drugo;\n");
    auto f = otvori();
    f->btnPokreni->click();
    EXPECT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(redovi("SELECT p.PorezniBroj, p.Naziv1, o.Broj FROM PoslovniPartneri p JOIN Poste o ON o.ID = "
                     "p.PostaID WHERE p.Naziv1 = 'Pekara Žito'"),
              "12345678903|Pekara Žito|42000");
}

// 31 April is no day: the input documents' file is refused with its row.
TEST_F(UvozIzCSVa, ADocumentDateThatIsNoDayRefusesTheWholeRun) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    pisi("UlazniDokumenti.csv", "POSLOVNA_JEDINICA;REDNI_BROJ;ROBA_OZNAKA;NAZIV_1;KOLICINA;CIJENA;IZNOS;"
                                "DOKUMENT_OZNAKA;DOKUMENT_BROJ;DOKUMENT_DATUM;NABAVNA_CIJENA\n"
                                "VP;1;701;Brašno T-550;2;1,68;3,36;PRI;15;5.3.2025;1,10\n"
                                "VP;1;701;Brašno T-550;2;1,68;3,36;PRI;16;31.04.2025;1,10\n");
    const std::string prije = stanje();
    auto f = otvori();
    f->btnPokreni->click();
    EXPECT_TRUE(f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8(
        "Ulazni dokumenti - datoteka UlazniDokumenti.csv, redak 3: datum \"31.04.2025\" nije ispravan.")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_TRUE(f->StatusForm->memoMain->toPlainText().contains("Uvoz podataka je prekinut."));
    EXPECT_EQ(stanje(), prije);
}

// From 2026 on an imported header is numbered in its counter: the unit's receipt 9, numbered
// today, has the fiscal number 1, so receipts 1 and 2 of the file (in that order) get 2 and 3
// and today as their issue time; their own numbers stay 1 and 2. Another entity's unit "VP",
// first by its ID, is not the documents' unit.
TEST_F(UvozIzCSVa, DocumentHeadersTakeTheNextFiscalNumbersOfTheirCounter) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    const QString godina = QString::number(QDate::currentDate().year());
    pisi("UlazniDokumenti.csv",
         ("POSLOVNA_JEDINICA;REDNI_BROJ;ROBA_OZNAKA;NAZIV_1;KOLICINA;CIJENA;IZNOS;DOKUMENT_OZNAKA;"
          "DOKUMENT_BROJ;DOKUMENT_DATUM;NABAVNA_CIJENA\n"
          "VP;1;100;Vijak M8;10;1;10;PRI;2;06.01." +
          godina +
          ";0,5\n"
          "VP;1;100;Vijak M8;10;1;10;PRI;1;05.01." +
          godina + ";0,5\n")
             .toUtf8()
             .constData());
    const QString drugaRO =
        skladisniId("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Druga d.o.o.', 1)");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv, Oznaka) VALUES "
        "('00000000-0000-0000-0000-000000000001', " +
        lit(drugaRO) + ", 'Veleprodaja druge', 'VP') ON CONFLICT (ID) DO NOTHING");
    db().Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                 "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES (" +
                 lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", current_date, 9, localtimestamp, 1, 0)");
    auto f = otvori();
    f->btnPokreni->click();
    ASSERT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(redovi("SELECT Broj, FiskalniBroj, (DatumIzdavanja::date = current_date)::text, "
                     "COALESCE(Zakljucen, 0), (PoslovnaJedinicaID = " +
                     lit(pj) + ")::text FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                     lit(primke) + " ORDER BY FiskalniBroj"),
              "9|1|true|0|true\n1|2|true|0|true\n2|3|true|0|true");
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM FakturiranjePoslovneJedinice WHERE ID = '00000000-0000-0000-0000-000000000001'");
}

// The folder lacks the price list's own file: its kind stays off until "..." picks another file of
// the folder for it, which the import then reads: goods 100 at 2,00 without and 2,10 with VAT,
// bought at 1,20. The documents' kinds have no "...".
TEST_F(UvozIzCSVa, AKindTakesAnotherFileOfTheFolderChosenForIt) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    QFile::remove(mapa.filePath("Cjenik.csv"));
    QFile::remove(mapa.filePath("UlazniDokumenti.csv"));
    pisi("CijeneOzujak.csv",
         "POSLOVNA_JEDINICA;ROBA_OZNAKA;CIJENA;CIJENA_SPDV;NABAVNA_CIJENA\nVP;100;2,00;2,10;1,20\n");
    auto f = otvori();
    EXPECT_FALSE(f->Podaci["Cjenik"]->isEnabled());
    EXPECT_FALSE(f->Podaci["Cjenik"]->isChecked());
    EXPECT_TRUE(f->Putanje["Cjenik"]->isHidden());
    EXPECT_EQ(f->Putanje["Roba/usluge"]->text(), mapa.filePath("Artikli.csv"));
    EXPECT_FALSE(f->IzborDatoteke.contains("Ulazni dokumenti"));
    QString naslov;
    seam.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        static_cast<QFileDialog&>(d).selectFile(mapa.filePath("CijeneOzujak.csv"));
        return int(QDialog::Accepted);
    });
    f->IzborDatoteke["Cjenik"]->click();
    EXPECT_EQ(naslov, "Otvaranje CSV datoteke za uvoz podataka");
    EXPECT_EQ(f->Putanje["Cjenik"]->text(), mapa.filePath("CijeneOzujak.csv"));
    EXPECT_TRUE(f->Podaci["Cjenik"]->isEnabled());
    EXPECT_TRUE(f->Podaci["Cjenik"]->isChecked());
    f->btnPokreni->click();
    ASSERT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(
        redovi("SELECT z.Naziv, s.RedniBroj, s.Cijena, s.CijenaSPDV, s.NabavnaCijena FROM "
               "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
               "s.ZaglavljeID WHERE s.RobaID = " +
               lit(roba[0])),
        "Cjenik iz CSV-a|1|2|2.1|1.2");
}

// The postal numbers and the partners share their file name: a file chosen for the postal
// numbers gives them alone, the partners still come from theirs.
TEST_F(UvozIzCSVa, PostalNumbersOfAChosenFileBesideThePartnersOfTheirOwn) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    pisi("PosteSplit.csv", "OIB;NAZIV_1;NAZIV_2;ADRESA;MJESTO;PTT_BROJ;TELEFON;TELEFAX;KONTAKT_OSOBA\n"
                           "98765432106;Ribarnica Jadran;;Obala 1;Split;21000;;;\n");
    auto f = otvori();
    seam.onDialog([&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(mapa.filePath("PosteSplit.csv"));
        return int(QDialog::Accepted);
    });
    f->IzborDatoteke[QString::fromUtf8("Pošte")]->click();
    EXPECT_EQ(f->Putanje[QString::fromUtf8("Pošte")]->text(), mapa.filePath("PosteSplit.csv"));
    EXPECT_EQ(f->Putanje["Poslovni partneri"]->text(), mapa.filePath("PoslovniPartneri.csv"));
    f->btnPokreni->click();
    ASSERT_TRUE(
        f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
        << f->StatusForm->memoMain->toPlainText().toStdString();
    EXPECT_EQ(redovi("SELECT Broj FROM Poste WHERE Broj = '21000'"), "21000");
    EXPECT_EQ(redovi(QString::fromUtf8("SELECT (SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = "
                                       "'Pekara Žito') || '/' || (SELECT count(*) FROM PoslovniPartneri "
                                       "WHERE Naziv1 = 'Ribarnica Jadran')")),
              "1/0");
}

// An amount that is no number, and a price-list goods code that is none (the line number is
// counted on the code as a number), each refuse the whole run with the row.
TEST_F(UvozIzCSVa, AnAmountOrAPriceListCodeThatIsNoNumberRefusesTheWholeRun) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* cjenik;
        const char* poruka;
    } slucajevi[]{
        {"POSLOVNA_JEDINICA;ROBA_OZNAKA;CIJENA;CIJENA_SPDV;NABAVNA_CIJENA\nVP;701;1,60;1,68;1,10\n"
         "VP;100;x1;1;1\n",
         "Cjenik - datoteka Cjenik.csv, redak 3: vrijednost \"x1\" kolone CIJENA nije broj."},
        {"POSLOVNA_JEDINICA;ROBA_OZNAKA;CIJENA;CIJENA_SPDV;NABAVNA_CIJENA\nVP;701;1,60;1,68;1,10\n"
         "VP; A-7;1;1;1\n",
         "Cjenik - datoteka Cjenik.csv, redak 3: oznaka robe \"A-7\" nije broj."},
    };
    for (const auto& c : slucajevi) {
        datoteke();
        pisi("Cjenik.csv", c.cjenik);
        const std::string prije = stanje();
        auto f = otvori();
        f->btnPokreni->click();
        EXPECT_TRUE(f->StatusForm->memoMain->toPlainText().contains(QString::fromUtf8(c.poruka)))
            << f->StatusForm->memoMain->toPlainText().toStdString();
        EXPECT_TRUE(f->StatusForm->memoMain->toPlainText().contains("Uvoz podataka je prekinut."));
        EXPECT_EQ(stanje(), prije);
    }
}

// The folder's schema.ini: missing, it is told and made with a section of the three keys for each
// CSV file of the folder, each key told (6 files, 18 lines); a section saying otherwise is told key by key
// and mended, its other keys and the sections of other files kept; a section already right and a second run
// tell nothing.
TEST_F(UvozIzCSVa, SchemaIniIsToldAndMadeOrMendedKeyByKey) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    const auto procitaj = [&] {
        QFile f(mapa.filePath("schema.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    {
        auto f = otvori();
        f->btnPokreni->click();
        const QString m = f->StatusForm->memoMain->toPlainText();
        EXPECT_TRUE(
            m.contains(QString::fromUtf8("= Provjera datoteka =\n* Nije moguće pronaći schema.ini ( u ") +
                       mapa.path() + "/)\n*Artikli.csv: ColNameHeader nije True - promjena \n"))
            << m.toStdString();
        EXPECT_EQ(m.count("promjena"), 18);
        EXPECT_TRUE(m.contains("*UlazniDokumenti.csv: MaxScanRows nije 0 - promjena \n- schema.ini .. OK"));
        EXPECT_TRUE(m.contains(QString::fromUtf8("Uvoz podataka je završen u"))) << m.toStdString();
        const QString ini = procitaj();
        EXPECT_EQ(ini.count("ColNameHeader=True\r\nFormat=Delimited(;)\r\nMaxScanRows=0\r\n"), 6)
            << ini.toStdString();
        for (const char* d : {"[Artikli.csv]", "[Cjenik.csv]", "[JediniceMjere.csv]",
                              "[PoslovniPartneri.csv]", "[Porezi.csv]", "[UlazniDokumenti.csv]"})
            EXPECT_TRUE(ini.contains(QString(d) + "\r\nColNameHeader=True\r\n")) << d;
    }
    pisi("schema.ini",
         "[artikli.csv]\r\nColNameHeader=False\r\nFormat=CSVDelimited\r\nCharacterSet=65001\r\n\r\n"
         "[Porezi.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nMaxScanRows=0\r\n\r\n"
         "[Stari.txt]\r\nFormat=TabDelimited\r\n");
    {
        auto f = otvori();
        f->btnPokreni->click();
        const QString m = f->StatusForm->memoMain->toPlainText();
        EXPECT_TRUE(m.contains("*Artikli.csv: ColNameHeader nije True - promjena \n"
                               "*Artikli.csv: Format nije Delimited(;) - promjena \n"
                               "*Artikli.csv: MaxScanRows nije 0 - promjena \n"
                               "*Cjenik.csv: ColNameHeader nije True - promjena "))
            << m.toStdString();
        EXPECT_FALSE(m.contains("*Porezi.csv")) << m.toStdString();
        EXPECT_FALSE(m.contains(QString::fromUtf8("Nije moguće pronaći schema.ini")));
        const QString ini = procitaj();
        EXPECT_TRUE(ini.startsWith(
            "[artikli.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\n"
            "CharacterSet=65001\r\nMaxScanRows=0\r\n\r\n"
            "[Porezi.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nMaxScanRows=0\r\n\r\n"
            "[Stari.txt]\r\nFormat=TabDelimited\r\n\r\n[Cjenik.csv]\r\n"))
            << ini.toStdString();
    }
    {
        auto f = otvori();
        f->btnPokreni->click();
        const QString m = f->StatusForm->memoMain->toPlainText();
        EXPECT_FALSE(m.contains("promjena")) << m.toStdString();
        EXPECT_TRUE(m.contains("- schema.ini .. OK"));
    }
}

// "&Odustani" and "Da" while the goods are written: nothing of the run stays, the partner and the
// units of measure of the steps before included.
TEST_F(UvozIzCSVa, AStopInTheGoodsStepLeavesNothingWritten) {
    seam.allowUnscriptedNotices(true);
    datoteke();
    const std::string prije = stanje();
    const std::string jedinica = redovi("SELECT count(*) FROM FakturiranjeJediniceMjere");
    auto f = otvori();
    bool pitano = false;
    QTimer::singleShot(0, f.get(), [&] {
        ASSERT_TRUE(f->StatusForm);
        QPlainTextEdit* m = f->StatusForm->memoMain;
        QObject::connect(m, &QPlainTextEdit::textChanged, f->StatusForm, [&, m] {
            if (pitano || !m->toPlainText().endsWith("Roba/usluge"))
                return;
            pitano = true;
            seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite prekinuti uvoz podataka?"));
            f->StatusForm->btnZatvori->click();
        });
    });
    f->btnPokreni->click();
    ASSERT_TRUE(pitano) << f->StatusForm->memoMain->toPlainText().toStdString();
    const QString m = f->StatusForm->memoMain->toPlainText();
    EXPECT_TRUE(m.contains("Jedinice mjere .. OK")) << m.toStdString();
    EXPECT_TRUE(
        m.endsWith(QString::fromUtf8("Roba/usluge\nUvoz podataka je prekinut.\nUvoz je poništen: ništa od "
                                     "ovog uvoza nije upisano u bazu.")))
        << m.toStdString();
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(redovi("SELECT count(*) FROM FakturiranjeJediniceMjere"), jedinica);
    EXPECT_EQ(f->StatusForm->btnZatvori->text(), "&Zatvori");
}

} // namespace
