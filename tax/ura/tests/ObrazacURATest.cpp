// The ObrazacURA file of a small book against a hand-written expected file (element names,
// order, indentation, escapes, amounts, byte-order mark and CR LF), and what the file's own
// checks report of the filer and of the invoices while it is still written.
#include "KnjigaURAFixture.h"

#include <QFileDialog>
#include <QXmlStreamReader>

using namespace uratest;

namespace {

class ObrazacURA : public KnjigaURA {
protected:
    // A partner of a fixed name, for a file written out in full.
    QString partnerTocno(const QString& naziv, const QString& drzavaID, const QString& oib,
                         const QString& mjesto, const QString& adresa) {
        db().Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 = " +
                     QString(naziv).replace("'", "''").prepend("'").append("'"));
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, DrzavaID, PorezniBroj, Mjesto, Adresa) "
            "VALUES ('" +
            naziv + "', 0, " + lit(drzavaID) + ", '" + oib + "', '" + mjesto + "', '" + adresa + "')");
    }

    // The file with its time of writing and identifier set to the expected file's.
    static QByteArray bezVremena(QByteArray xml) {
        static const QRegularExpression datum(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</meta:Datum>");
        static const QRegularExpression id(
            ">[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}</meta:Identifikator>");
        QString t = QString::fromUtf8(xml);
        EXPECT_TRUE(t.contains(datum));
        EXPECT_TRUE(t.contains(id));
        t.replace(datum, ">2026-02-01T10:00:00</meta:Datum>");
        t.replace(id, ">00000000-0000-0000-0000-000000000000</meta:Identifikator>");
        return t.toUtf8();
    }
};

} // namespace

TEST_F(ObrazacURA, TheFileOfASmallBookIsTheExpectedFileByteForByte) {
    const PodaciSuite& s = suite();
    const QString hr = partnerTocno("Dobavljač <Sjever>", s.hr, "69435151530", "Split", "Riva 1");
    const QString de = partnerTocno("Lieferant GmbH", s.de, "123456789", "München", "Hauptstr. 5");
    racun({2026, 1, 5}, s.uraHR, hr, "A&B-1",
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    // The old 10 % rate is counted with 13 %.
    racun({2026, 1, 20}, s.uraEU, de, "EU-1",
          {{"Osnovica10", "50"}, {"Pretporez10NMSO", "6.50"}, {"UkupniIznos", "56.50"}});
    auto* f = forma({2026, 1, 1}, {2026, 1, 31});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.lastText().toStdString();
    EXPECT_EQ(f->XmlDatoteka, framework::izvjestaj::reportEnvironment().programFolder +
                                  "izvjestaji/ObrazacURAFinancijsko.xml");
    const QByteArray xml = procitaj(f->XmlDatoteka);
    QXmlStreamReader citac(xml);
    while (!citac.atEnd())
        citac.readNext();
    EXPECT_FALSE(citac.hasError()) << citac.errorString().toStdString();
    const QByteArray ocekivano =
        procitaj(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/tax/ura/tests/data/ObrazacURA-mali.xml");
    ASSERT_TRUE(ocekivano.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(xml.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bezVremena(xml.mid(3)).toStdString(), ocekivano.mid(3).toStdString());
}

TEST_F(ObrazacURA, MissingFilerAndInvoiceDataAreReportedAndTheFileIsStillWritten) {
    db().Execute("UPDATE RadneOrganizacije SET PorezniBroj = NULL, VatNumber = NULL, Adresa_KucniBroj = NULL "
                 "WHERE ID = " +
                 lit(ro));
    const PodaciSuite& s = suite();
    const QString los = partner("Krivi OIB", s.hr, "12345678900");
    const QString bez = partner("Bez OIB-a", s.hr, "");
    const QString strani = partner("Foreign Ltd", s.de, "12345678900");
    racun({2026, 2, 2}, s.uraHR, los, "K-1",
          {{"Osnovica25", "10"}, {"Pretporez25MSO", "2.50"}, {"UkupniIznos", "12.50"}});
    racun({2026, 2, 3}, s.uraHR, bez, " ",
          {{"Osnovica5", "10"}, {"Pretporez5MSO", "0.50"}, {"UkupniIznos", "10.50"}});
    racun({2026, 2, 4}, s.uraEU, strani, "F-1",
          {{"Osnovica25", "10"}, {"Pretporez25MSO", "2.50"}, {"UkupniIznos", "10"}});
    auto* f = forma({2026, 2, 1}, {2026, 2, 28});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].text,
              "Za XML datoteku nedostaju osnovni podaci:\r\n\r\n- PDVID (VatNumber) podnositelja "
              "obrasca\r\n\r\n\r\nPodatke možete koristiti samo informativno!");
    const QString krivi = "Krivi OIB " + ro.mid(1, 8), bezOIB = "Bez OIB-a " + ro.mid(1, 8);
    // A foreign supplier's number is only looked for; a domestic one is checked as an OIB.
    EXPECT_EQ(dialogs.shown()[1].text,
              "Za XML datoteku nedostaju podaci o računima:\r\n\r\n- za " + krivi +
                  " račun br. 1 neispravan OIB isporučitelja\r\n- za " + bezOIB +
                  " račun br. 2 nema broja računa\r\n- za " + bezOIB +
                  " račun br. 2 nema OIB/PDVID isporučitelja\r\n\r\n\r\nPodatke možete "
                  "koristiti samo informativno!");
    EXPECT_EQ(dialogs.shown()[2].text, "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                                           testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    const QByteArray xml = procitaj(f->XmlDatoteka);
    EXPECT_TRUE(xml.contains("    <Obveznik>\r\n      <PDVID></PDVID>\r\n"));
    EXPECT_TRUE(xml.contains("        <Broj>bb</Broj>\r\n"));
}

TEST_F(ObrazacURA, AMonthWithoutVatGivesAnEmptyListAndTheHint) {
    const QString hr = partner("Samo neoporezivo", suite().hr, "69435151530");
    racun({2026, 3, 2}, suite().uraHR, hr, "N-1", {{"Neoporezivo", "40"}, {"UkupniIznos", "40"}});
    auto* f = forma({2026, 3, 1}, {2026, 3, 31});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(),
              "XML datoteka je formirana ali ne postoje podaci o računima.\r\nProvjerite da li je "
              "uključen Obračun PDV-a prema naplaćenim naknadama.\r\n[Poslovni subjekti -> Pravnost "
              "i PDV]\r\nLokacija: " +
                  f->XmlDatoteka + testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    const QByteArray xml = procitaj(f->XmlDatoteka);
    EXPECT_TRUE(xml.contains("    <Racuni>\r\n    </Racuni>\r\n    <Ukupno>\r\n      <U19>0.00</U19>\r\n"));
}

TEST_F(ObrazacURA, TheSuppliersSeatIsCutToTwoHundredCharactersAsAWhole) {
    const QString mjesto = QString(150, QChar('M')), adresa = QString(100, QChar('A'));
    const QString hr = partner("Dugi", suite().hr, "69435151530", mjesto, adresa);
    racun({2026, 1, 5}, suite().uraHR, hr, "D-1",
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    auto* f = forma({2026, 1, 1}, {2026, 1, 31});
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikazi->click();
    const QString xml = QString::fromUtf8(procitaj(f->XmlDatoteka));
    // The town, ", " and the first 48 characters of the street: 200 in all.
    EXPECT_TRUE(xml.contains("<R5>" + mjesto + ", " + QString(48, QChar('A')) + "</R5>"))
        << xml.toStdString();
}

TEST_F(ObrazacURA, KopirajDatotekuCopiesTheLastFileAndNeverOntoItself) {
    const QString hr = partner("Dobavljač", suite().hr, "69435151530");
    racun({2026, 1, 5}, suite().uraHR, hr, "K-1",
          {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    auto* f = forma({2026, 1, 1}, {2026, 1, 31});
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikazi->click();
    ASSERT_TRUE(f->btnKopirajDatoteku->isEnabled());
    const QString izvor = f->XmlDatoteka;
    const QByteArray sadrzaj = procitaj(izvor);
    ASSERT_GT(sadrzaj.size(), 1000);
    QTemporaryDir drugdje;
    const QString veza = drugdje.filePath("veza.xml");
    ASSERT_TRUE(QFile::link(izvor, veza));
    const struct {
        const char* slucaj;
        QString cilj; // empty: the dialog is cancelled
        QString poruka;
    } slucajevi[] = {
        {"another file", drugdje.filePath("kopija.xml"), "Datoteka je uspješno kopirana!"},
        {"the file itself, as proposed", izvor, "Kopiranje datoteke nije uspjelo!\r\n\r\n"},
        {"the file under a link's name", veza, "Kopiranje datoteke nije uspjelo!\r\n\r\n"},
        {"cancelled", QString(), QString()},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        dialogs.clear();
        QString naslov, predlozeno;
        dialogs.onDialog([&](QDialog& d) {
            auto& dlg = dynamic_cast<QFileDialog&>(d);
            naslov = dlg.windowTitle();
            predlozeno = dlg.selectedFiles().value(0);
            EXPECT_EQ(dlg.nameFilters(), QStringList{"XML datoteke (*.xml)"});
            if (s.cilj.isEmpty())
                return int(QDialog::Rejected);
            dlg.selectFile(s.cilj);
            return int(QDialog::Accepted);
        });
        f->btnKopirajDatoteku->click();
        EXPECT_EQ(naslov, "Kopiranje XML datoteke");
        EXPECT_EQ(predlozeno, izvor);
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        } else {
            EXPECT_TRUE(dialogs.lastText().startsWith(s.poruka)) << dialogs.lastText().toStdString();
            EXPECT_EQ(procitaj(s.cilj), sadrzaj);
        }
        EXPECT_EQ(procitaj(izvor), sadrzaj) << "the file of the last print stays whole";
    }
}

// A supplier's tax number kept with its country's code in front (as the import of a received
// e-invoice keeps the number the invoice names, DE123456789) or with blanks is filed as the
// bare number the book keeps for a partner typed in the register, and the book prints the
// country code once. A French number is the two-character key and nine digits, and the key
// may read "FR": only a number of thirteen loses the code. A domestic number with "HR" in
// front is the OIB, checked as one.
TEST_F(ObrazacURA, ASuppliersNumberKeptWithItsCountryCodeOrBlanksIsFiledAsTheBareNumber) {
    const PodaciSuite& s = suite();
    const QString fr = drzava("FR");
    const QString el = drzava("EL");
    const struct {
        const char* naziv;
        QString drzava, broj;
        const char* r6;
        const char* r7;
        const char* uKnjizi; // the supplier's number cell of the book
    } slucajevi[] = {
        {"Lieferant GmbH", s.de, "123456789", "2", "123456789", ">DE123456789&nbsp;<"},
        {"Lieferant GmbH e-racun", s.de, "DE123456789", "2", "123456789", ">DE123456789&nbsp;<"},
        {"Lieferant GmbH malo", s.de, "de 123 456 789", "2", "123456789", ">DE123456789&nbsp;<"},
        {"Promitheftis AE", el, "EL 094 259 216", "2", "094259216", ">EL094259216&nbsp;<"},
        {"Fournisseur SA", fr, "FRAB987654321", "2", "AB987654321", ">FRAB987654321&nbsp;<"},
        {"Fournisseur FR", fr, "FR123456789", "2", "FR123456789", ">FRFR123456789&nbsp;<"},
        {"Dobavljač HR", s.hr, "HR69435151530", "1", "69435151530", ">69435151530<br>URA-"},
    };
    int dan = 0;
    for (const auto& c : slucajevi) {
        const QString p = partner(QString::fromUtf8(c.naziv), c.drzava, c.broj);
        ++dan;
        racun({2026, 4, dan}, c.drzava == s.hr ? s.uraHR : s.uraEU, p, QString("N-%1").arg(dan),
              {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}, {"UkupniIznos", "125"}});
    }
    auto* f = forma({2026, 4, 1}, {2026, 4, 30});
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    // Every number passes the file's checks: the domestic one is a valid OIB once bare.
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                                      testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    EXPECT_EQ(dialogs.shown().size(), 1) << dialogs.shown().first().text.toStdString();

    // R4 (the supplier) with its R6 and R7, row by row.
    QMap<QString, QString> uDatoteci;
    QXmlStreamReader citac(procitaj(f->XmlDatoteka));
    QString naziv, r6;
    while (!citac.atEnd()) {
        citac.readNext();
        if (!citac.isStartElement())
            continue;
        if (citac.name() == QLatin1String("R4"))
            naziv = citac.readElementText();
        else if (citac.name() == QLatin1String("R6"))
            r6 = citac.readElementText();
        else if (citac.name() == QLatin1String("R7"))
            uDatoteci[naziv] = r6 + "/" + citac.readElementText();
    }
    EXPECT_FALSE(citac.hasError()) << citac.errorString().toStdString();
    const QString html = stranica();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(uDatoteci.value(QString::fromUtf8(c.naziv) + " " + ro.mid(1, 8)).toStdString(),
                  std::string(c.r6) + "/" + c.r7);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.uKnjizi)));
    }
    EXPECT_FALSE(html.contains("DEDE")) << "the country code printed twice";
}
