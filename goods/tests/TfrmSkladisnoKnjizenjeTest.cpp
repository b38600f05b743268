// The stock document form offscreen as a program user: the road of a receipt of three goods
// at purchase prices with discounts, closed, posted and printed, then an issue note of two of
// them, the stock levels following; the lines and documents it refuses; the header checks.
#include "SkladisniDokumentFixture.h"

#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "goods/skladiste/TfrmSkladisnoUnosRabata.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The grid's shown columns as "field: title", in their order.
QStringList stupci(framework::TDBGrid& g) {
    QStringList s;
    for (int c = 0; c < g.ColumnCount(); ++c)
        if (!g.isColumnHidden(c))
            s << g.ColumnField(c)->FieldName() + ": " + g.ColumnTitle(c);
    return s;
}

using goods::skladiste::TfrmSkladisnoKnjizenje;

class SkladisnoKnjizenje : public SkladisniDokumentFixture {
protected:
    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
    // The stored input figures of a line of the goods, joined by "/".
    QString ulaz(const QString& robaID) {
        return tekst(
            "SELECT UlaznaKolicina || '/' || UlaznaCijena || '/' || UlazniRabatCijena || '/' || "
            "UlaznaCijenaBezPDVa || '/' || UlazniIznosBezPDVa || '/' || UlaznaPDVCijena || '/' || "
            "UlazniPDVIznos || '/' || UlaznaCijenaSPDVom || '/' || UlazniIznosSPDVom || '/' || "
            "UlaznaNabavnaCijena || '/' || UlaznaNabavnaCijenaIznos || '/' || StanjeNabavno || '/' || "
            "IzlaznaKolicina FROM FakturiranjeStavke WHERE RobaID = " +
            lit(robaID) + " AND UlaznaKolicina <> 0");
    }
    // A stand-in for the general ledger's receipt posting: records what it was asked and
    // marks the header posted, as the ledger's run does.
    funkcije::ZahtjevKnjizenja zatrazeno;
    void registrirajKnjizenjePrimki() {
        funkcije::RutineKnjizenja::instance().Registriraj(
            funkcije::kKnjiziPrimkeUFinancijsko, [this](const funkcije::ZahtjevKnjizenja& z) {
                zatrazeno = z;
                // The posting writes its voucher with the status; the stand-in marks it as the owner.
                framework::StatusiKnjizenja(testsupport::connOwner())
                    .PostaviStatus("FakturiranjeZaglavlja", z.ZaglavljeID, "K");
                return 1;
            });
    }
};

TEST_F(SkladisnoKnjizenje, AReceiptOfThreeGoodsIsClosedPostedPrintedAndAnIssueNoteFollows) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    EXPECT_EQ(forma->Caption(), QString::fromUtf8("Skladišno poslovanje - Knjiženje: Primke"));
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString primka = z("ID").AsString();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_EQ(tekst("SELECT PoslovniPartner FROM FakturiranjeZaglavlja"),
              QString::fromUtf8("Dobavljač d.d."));

    // 12,50 less 10 % = 11,25 net; 7,99 less 5 % = 7,5905; 100,00 without discount. 25 % VAT.
    stavkaPrimke(roba[0], "12,50", 10, 10);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    tipka(Qt::Key_Plus);
    stavkaPrimke(roba[1], "7,99", 5, 4);
    tipka(Qt::Key_Plus);
    stavkaPrimke(roba[2], "100", 0, 2.5);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(ulaz(roba[0]),
              "10.0000/12.5000/1.2500/11.2500/112.5000/2.8125/28.1250/14.0625/140.6300/11.2500/"
              "112.5000/10.0000/0.0000");
    EXPECT_EQ(ulaz(roba[1]),
              "4.0000/7.9900/0.3995/7.5905/30.3620/1.8976/7.5904/9.4881/37.9500/7.5905/30.3620/"
              "4.0000/0.0000");
    EXPECT_EQ(ulaz(roba[2]), "2.5000/100.0000/0.0000/100.0000/250.0000/25.0000/62.5000/125.0000/312.5000/"
                             "100.0000/250.0000/2.5000/0.0000");
    EXPECT_EQ(tekst("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM FakturiranjeStavke"),
              "1,2,3");
    // The database fills who entered the header and the lines, and when; a line not changed
    // since it was entered reads as entered (its insert time is its update time), and the lines
    // list shows who entered it.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE InsertUser = " +
                    rtl::QuotedStr(korisnikSkladista()) + " AND InsertTime = UpdateTime"),
              "3");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE InsertUser = " +
                    rtl::QuotedStr(korisnikSkladista()) + " AND InsertTime IS NOT NULL"),
              "1");
    EXPECT_EQ(s("InsertUser").AsString(), korisnikSkladista());
    // The lines list shows the stored figures with four decimals, not as the number falls.
    ASSERT_TRUE(forma->qStavke->Locate("RobaID", roba[1]));
    EXPECT_EQ(s("UlazniIznosBezPDVa").DisplayText(), "30,3620");
    EXPECT_EQ(s("UlazniIznosSPDVom").DisplayText(), "37,9500");
    // The database keeps the stock of the unit.
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 10);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 2.5);

    // Closed with Ctrl+Z on the headers: the button now posts.
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID"),
              "Z");
    EXPECT_EQ(forma->btnKnjizi->text(), QString::fromUtf8("Knjiži"));

    // Without the general ledger's posting in the program the command says which run is missing.
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Knjiženje u financijsko knjigovodstvo nije dostupno: rutina "
                                "knjiženja KnjiziPrimkeUFinancijsko nije uključena u program."));
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID"),
              "Z");
    // With it, the one document on its date and kind.
    registrirajKnjizenjePrimki();
    forma->btnKnjizi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Dokument je proknjižen."));
    EXPECT_EQ(zatrazeno.ZaglavljeID, primka);
    EXPECT_EQ(zatrazeno.DokumentID, primke);
    EXPECT_EQ(zatrazeno.OdDatuma, z("Datum").AsDate());
    EXPECT_EQ(zatrazeno.DoDatuma, z("Datum").AsDate());
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "K");

    // Printed: the lines with their purchase values and the total 112,50 + 30,36 + 250,00, the document's
    // data in the report header a new database has.
    forma->btnPregled->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("<title>\r\nSkladišno poslovanje - Primke\r\n</title>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(". br. 1</td>")) << html.toStdString();
    EXPECT_TRUE(html.contains(QString::fromUtf8("Dobavljač d.d.")));
    for (const char* dio : {"Vijak M8", "10,000", "12,50", "10,00", "11,25", "112,50", "Matica M8", "30,36",
                            "Brtva", "2,500", "250,00", "392,86"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
    // The line amounts print to the cent (the stored 30,3620 as 30,36), as the total sums them.
    for (const char* iznos : {"112,50", "30,36", "250,00"})
        EXPECT_TRUE(html.contains(QString("<td align=\"right\" nowrap>%1</td></tr>").arg(iznos))) << iznos;
    delete forma.data();

    // The issue note of two of them: quantities only, the purchase values from the receipt.
    otvori("Izdatnice", "Izdatnice");
    EXPECT_FALSE(forma->pnlUlazniBrojke->isVisibleTo(forma));
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    for (const auto& [r, q] : {std::pair{roba[0], 4.0}, {roba[2], 1.0}}) {
        if (!ado::InEditModes(forma->qStavke->State()))
            tipka(Qt::Key_Plus);
        postavi(s("RobaID"), r);
        EXPECT_DOUBLE_EQ(s("IzlaznaKolicina").AsFloat(), 1);
        postavi(s("IzlaznaKolicina"), q);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    EXPECT_EQ(tekst("SELECT string_agg(IzlaznaKolicina || '/' || IzlaznaNabavnaCijena || '/' || "
                    "IzlaznaNabavnaCijenaIznos || '/' || UlaznaKolicina, ';' ORDER BY RedniBroj) FROM "
                    "FakturiranjeStavke WHERE IzlaznaKolicina <> 0"),
              "4.0000/11.2500/45.0000/0.0000;1.0000/100.0000/100.0000/0.0000");
    // 10 - 4, 4, 2,5 - 1.
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 6);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 4);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 1.5);
    // A changed quantity moves the stock by the difference.
    tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(forma->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    postavi(s("IzlaznaKolicina"), 0.5);
    tipka(Qt::Key_F12);
    EXPECT_DOUBLE_EQ(stanje(roba[2]), 2);
}

// What a line may not carry, refused with its message and nothing written.
TEST_F(SkladisnoKnjizenje, ALineWithoutGoodsOrWithABadQuantityOrPriceIsRefused) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(roba[0], "5", 0, 1);
    ASSERT_EQ(brojStavki(), 1) << seam.lastText().toStdString();
    const struct {
        const char* slucaj;
        int roba; // -1: none
        const char* cijena;
        double kolicina;
        const char* poruka;
    } slucajevi[] = {
        {"no goods", -1, "5", 1, "Niste upisali: Roba/usluga"},
        {"negative quantity", 1, "5", -2, "Količina ne može biti negativna."},
        {"negative price", 1, "-5,00", 1, "Cijena ne može biti negativna."},
        {"price no number", 1, "pet", 1, "Upisana cijena nije ispravan broj."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        if (c.roba >= 0)
            postavi(s("RobaID"), roba[c.roba]);
        postavi(s("UlaznaKolicina"), c.kolicina);
        forma->edtCijena->setText(QString::fromUtf8(c.cijena));
        tipka(Qt::Key_F12);
        EXPECT_EQ(forma->qStavke->State(), ado::dsInsert);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(brojStavki(), 1);
        framework::Guard([&] { forma->qStavke->Cancel(); });
    }
    // A quantity typed that is no number: the edit says so and the line keeps its quantity.
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[1]);
    forma->dbeKolicina->selectAll();
    QTest::keyClicks(forma->dbeKolicina, "tri");
    EXPECT_TRUE(seam.lastText().contains("nije ispravan broj")) << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    EXPECT_EQ(brojStavki(), 1);
    EXPECT_DOUBLE_EQ(stanje(roba[1]), 0);
}

// A new receipt line of goods takes the goods' VAT rate and price, then the last non-zero price
// and discount of the goods on the kind's documents in the unit; the stock panel shows the goods'
// levels over the entity and in the header's unit.
TEST_F(SkladisnoKnjizenje, ANewReceiptLineOffersTheGoodsLastPriceAndShowsItsStock) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(roba[0], "5,00", 10, 3);
    ASSERT_EQ(brojStavki(), 1) << seam.lastText().toStdString();
    const struct {
        const char* slucaj;
        int roba;
        double cijena, rabat;
        const char* tekstCijene;
        const char* stanje;
    } slucajevi[] = {
        // Bought at 5,00 less 10 % in the unit: that price again, 3 in stock.
        {"bought before", 0, 5, 10, "5,000000", "3,0000"},
        // Never bought: the goods' own price of 1,00, nothing in stock.
        {"never bought", 1, 1, 0, "1,000000", "0,0000"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(s("RobaID"), roba[c.roba]);
        EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
        EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), c.cijena);
        EXPECT_DOUBLE_EQ(s("UlazniRabatPosto").AsFloat(), c.rabat);
        EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
        EXPECT_EQ(forma->edtCijena->text(), QString::fromUtf8(c.tekstCijene));
        EXPECT_EQ(forma->lblStanje->text(), QString("Stanje ukupno: ") + c.stanje);
        EXPECT_EQ(forma->lblVeleprodaja->text(), QString("Stanje jedinice: ") + c.stanje);
        framework::Guard([&] { forma->qStavke->Cancel(); });
    }
    EXPECT_EQ(brojStavki(), 1);
}

// An open document is neither posted nor made into a sales document: each command says the
// document must be closed first, and the posting run is not asked.
TEST_F(SkladisnoKnjizenje, AnOpenDocumentIsNotPostedNorMadeIntoASalesDocument) {
    seam.allowUnscriptedNotices(true);
    registrirajKnjizenjePrimki();
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(roba[0], "5", 0, 1);
    ASSERT_EQ(brojStavki(), 1) << seam.lastText().toStdString();
    forma->btnZaglavljaClick();
    const QString status = tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON "
                                 "s.ID = z.StatusKnjizenjaID");
    ASSERT_NE(status, "Z");
    for (const char* naredba : {"post", "sales document"}) {
        SCOPED_TRACE(naredba);
        seam.clear();
        if (QString(naredba) == "post")
            tipka(Qt::Key_K, Qt::ControlModifier);
        else
            forma->mnuGenerirajDokumentProdaje->trigger();
        EXPECT_EQ(seam.lastText(),
                  QString::fromUtf8("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));
        EXPECT_TRUE(zatrazeno.ZaglavljeID.isEmpty());
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "1");
        EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                        "z.StatusKnjizenjaID"),
                  status);
    }
}

// A closed and a posted document keep their lines and their header.
TEST_F(SkladisnoKnjizenje, AClosedOrPostedDocumentIsNotChanged) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(roba[0], "5", 0, 3);
    ASSERT_EQ(brojStavki(), 1);
    const QString prije = ulaz(roba[0]);
    forma->btnZaglavljaClick();
    forma->btnKnjizi->click(); // "Zaključi"
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    registrirajKnjizenjePrimki();
    const struct {
        const char* status;
        const char* poruka;
    } slucajevi[] = {{"Z", "Dokument se ne može mijenjati jer je zaključen."},
                     {"K", "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo."}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.status);
        if (QString(c.status) == "K") {
            forma->btnKnjizi->click(); // "Knjiži"
            ASSERT_EQ(z("StatusKnjizenja").AsString(), "K") << seam.lastText().toStdString();
        }
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        // A new line: the base's word for a header locked since the lines were shown.
        forma->btnStavkeClick();
        tipka(Qt::Key_Plus);
        EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(),
                  QString::fromUtf8(
                      "Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke."));
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(brojStavki(), 1);
        EXPECT_EQ(ulaz(roba[0]), prije);
    }
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 3);
}

// With the unit's data exchange under strict control, a document made on this server through
// the form stays editable; once it is another server's or was already sent to the server, its
// header is not changed, nor its lines changed or deleted.
TEST_F(SkladisnoKnjizenje, TheDataExchangeHoldsADocumentOfAnotherServerOrAlreadySent) {
    seam.allowUnscriptedNotices(true);
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("DELETE FROM PostavkeServer; INSERT INTO PostavkeServer (Naziv) VALUES ('SKLADISTE')");
    struct Pospremi {
        ado::TADOConnection& v;
        ~Pospremi() {
            v.Execute(
                "DELETE FROM PostavkeServer; UPDATE FakturiranjePoslovneJedinice SET "
                "StrogaKontrolaUpdateServer = 0, StrogaKontrolaPrijenosaPodataka = 0, KlijentPoslao = NULL");
        }
    } pospremi{vlasnik};
    otvori("Primke", "Primke");
    novoZaglavlje();
    stavkaPrimke(roba[0], "5", 0, 3);
    ASSERT_EQ(brojStavki(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT InsertServer FROM FakturiranjeZaglavlja"), "SKLADISTE");
    EXPECT_EQ(tekst("SELECT InsertServer FROM FakturiranjeStavke"), "SKLADISTE");
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET StrogaKontrolaUpdateServer = 1, "
                    "StrogaKontrolaPrijenosaPodataka = 1, KlijentPoslao = '2000-01-01' WHERE ID = " +
                    lit(pj));
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsEdit) << seam.lastText().toStdString();
    framework::Guard([&] { forma->qZaglavlja->Cancel(); });
    const struct {
        const char* slucaj;
        const char* sql;
        const char* poruka;
    } slucajevi[] = {
        {"made by another server",
         "UPDATE FakturiranjeZaglavlja SET InsertServer = 'DRUGI'; UPDATE FakturiranjeStavke SET "
         "InsertServer = "
         "'DRUGI'",
         "POZOR!\r\n\r\nNe možete ažurirati dokument koji je generirao drugi server."},
        {"already sent",
         "UPDATE FakturiranjeZaglavlja SET InsertServer = 'SKLADISTE'; UPDATE FakturiranjeStavke SET "
         "InsertServer = 'SKLADISTE'; UPDATE FakturiranjePoslovneJedinice SET StrogaKontrolaUpdateServer = "
         "0, "
         "KlijentPoslao = localtimestamp + interval '1 day'",
         "POZOR!\r\n\r\nZbog uključene razmjene podataka izmjena podataka nije dozvoljena na dokumentu koji "
         "je "
         "poslan na server."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        vlasnik.Execute(QString::fromUtf8(c.sql));
        forma->btnZaglavljaClick();
        forma->qZaglavlja->Requery();
        seam.clear();
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        forma->btnStavkeClick();
        seam.clear();
        tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        seam.clear();
        seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
        tipka(Qt::Key_Minus);
        EXPECT_EQ(brojStavki(), 1);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
    }
    EXPECT_DOUBLE_EQ(stanje(roba[0]), 3);
}

// The same user without one of the rights the road needs: the program's rights check refuses with
// its message and nothing is written, printed or posted. (With every right the road above runs.)
TEST_F(SkladisnoKnjizenje, WithoutAStockOrLedgerRightTheRoadStopsWithTheRightsMessage) {
    const struct {
        const char* modul;
        const char* pravo;
        const char* korak;
    } slucajevi[] = {
        {"Skladišno poslovanje", "Dodavanje", "new header"},
        {"Skladišno poslovanje", "Izmjena", "edit header"},
        {"Skladišno poslovanje", "Brisanje", "delete header"},
        {"Skladišno poslovanje", "Pregled", "print"},
        {"Financijsko knjigovodstvo", "Dodavanje", "post"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.korak);
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE PravaModuli SET Pristup = 1, Pregled = 1, Dodavanje = 1, Izmjena = 1, Brisanje = 1");
        dm->qPravaModuli.Requery();
        otvori("Primke", "Primke");
        novoZaglavlje();
        stavkaPrimke(roba[0], "5", 0, 3);
        ASSERT_EQ(brojStavki(), 1) << seam.lastText().toStdString();
        forma->btnZaglavljaClick();
        forma->btnKnjizi->click(); // "Zaključi"
        ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
        if (QString(c.korak) == "edit header" || QString(c.korak) == "delete header")
            framework::StatusiKnjizenja(testsupport::vlasnikVeze(db()))
                .PostaviStatus("FakturiranjeZaglavlja", z("ID").AsString(), "");
        forma->qZaglavlja->Requery();
        registrirajKnjizenjePrimki();
        zatrazeno = {};
        oduzmiPravo(c.modul, c.pravo);
        seam.clear();
        const QString korak = c.korak;
        if (korak == "new header")
            tipka(Qt::Key_Plus);
        else if (korak == "edit header")
            tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
        else if (korak == "delete header")
            tipka(Qt::Key_Minus); // refused before the delete is asked to be confirmed
        else if (korak == "print")
            forma->btnPregled->click();
        else
            tipka(Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste ovlašteni."));
        EXPECT_EQ(seam.shown().size(), 1) << "only the refusal is shown";
        EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse);
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "1");
        EXPECT_EQ(brojStavki(), 1);
        EXPECT_TRUE(prozori.empty());
        EXPECT_TRUE(zatrazeno.ZaglavljeID.isEmpty());
        delete forma.data();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
    }
}

// The header checks of a stock document, in their order; stock-taking kinds need no partner.
TEST_F(SkladisnoKnjizenje, AHeaderOutsideThePeriodOrWithoutUnitOrPartnerIsRefused) {
    seam.allowUnscriptedNotices(true);
    const int godina = QDate::currentDate().year();
    const struct {
        const char* slucaj;
        const char* klasa;
        const char* vrsta;
        QDate datum;
        bool jedinica, partner;
        const char* poruka; // empty: saved
    } slucajevi[] = {
        {"last year", "Primke", "Primke", QDate(godina - 1, 12, 31), true, true, "Datum je izvan perioda."},
        {"no unit", "Primke", "Primke", QDate(godina, 1, 2), false, true,
         "Niste izabrali poslovnu jedinicu."},
        {"no partner", "Izdatnice", "Izdatnice", QDate(godina, 1, 2), true, false,
         "Niste izabrali poslovnog partnera."},
        {"stock-taking", "Inventurne primke", "Inventurni višak", QDate(godina, 1, 2), true, false, ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        otvori(QString::fromUtf8(c.klasa), QString::fromUtf8(c.vrsta));
        // A receipt's lines take a price, a discount and a note; a stock-taking receipt's lines
        // show their prices (disabled) and take none of them; an issue note's lines no prices.
        const bool inventurna = QByteArray(c.klasa) == "Inventurne primke";
        const bool ulazna = inventurna || QByteArray(c.klasa) == "Primke";
        EXPECT_EQ(!forma->pnlUlazniBrojke->isHidden(), ulazna);
        EXPECT_EQ(forma->pnlCijene->isEnabled(), !inventurna);
        EXPECT_EQ(!forma->edtCijena->isHidden(), !inventurna);
        EXPECT_EQ(!forma->dbeRabatPosto->isHidden(), !inventurna);
        EXPECT_EQ(!forma->dbeNapomena->isHidden(), !inventurna);
        // The grids show the columns of the kind, titled for it.
        const QStringList uZaglavljima = stupci(*forma->grdZaglavlja), uStavkama = stupci(*forma->grdStavke);
        const QStringList partner = {"PoslovniPartner: Poslovni partner"};
        const QStringList ulazni =
            QByteArray(c.klasa) == "Izdatnice"
                ? QStringList{"UlazniDokumentBroj: Izl. dok. broj", "UlazniDokumentDatum: Izl. dok. datum",
                              "URUkupniIznos: Izl. dok. iznos"}
                : QStringList{"UlazniDokumentBroj: Ul. dok. broj", "UlazniDokumentDatum: Ul. dok. datum",
                              "URUkupniIznos: Ul. dok. iznos"};
        for (const QString& st : partner + ulazni)
            EXPECT_EQ(uZaglavljima.contains(st), !inventurna) << st.toStdString() << "\n"
                                                              << uZaglavljima.join(" | ").toStdString();
        const QStringList ulaz = {"UlaznaKolicina: Količina", "UlaznaCijena: Cijena",
                                  "UlazniRabatPosto: Rabat %", "UlaznaNabavnaCijenaIznos: Iznos"};
        const QStringList izlaz = {"IzlaznaKolicina: Količina", "IzlaznaNabavnaCijena: Cijena",
                                   "IzlaznaNabavnaCijenaIznos: Iznos"};
        for (const QString& st : ulaz)
            EXPECT_EQ(uStavkama.contains(st), ulazna) << st.toStdString() << "\n"
                                                      << uStavkama.join(" | ").toStdString();
        for (const QString& st : izlaz)
            EXPECT_EQ(uStavkama.contains(st), !ulazna) << st.toStdString() << "\n"
                                                       << uStavkama.join(" | ").toStdString();
        // The lines' audit columns are titled as the headers'.
        for (const char* f : {"InsertUser", "InsertTime", "UpdateUser", "UpdateTime"})
            EXPECT_EQ(forma->qStavke->FieldByName(f).DisplayLabel(),
                      forma->qZaglavlja->FieldByName(f).DisplayLabel())
                << f;
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("Datum"), QDateTime(c.datum, QTime(0, 0)));
        if (!c.jedinica)
            postavi(z("PoslovnaJedinicaID"), QVariant());
        if (c.partner)
            postavi(z("PoslovniPartnerID"), partner);
        seam.clear();
        tipka(Qt::Key_F12);
        const int zaglavlja = db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt();
        if (*c.poruka) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
            EXPECT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
            EXPECT_EQ(zaglavlja, 0);
            framework::Guard([&] { forma->qZaglavlja->Cancel(); });
        } else {
            EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
            EXPECT_EQ(zaglavlja, 1);
        }
        if (ado::InEditModes(forma->qStavke->State()))
            framework::Guard([&] { forma->qStavke->Cancel(); });
        delete forma.data();
    }
}

// "+" beside the supplier opens the partner quick-add; the new partner goes into the header
// and is saved with it.
TEST_F(SkladisnoKnjizenje, TheNewPartnerButtonAddsAPartnerAndTheHeaderTakesIt) {
    seam.allowUnscriptedNotices(true);
    otvori("Primke", "Primke");
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    const QString naziv = QString::fromUtf8("Novi dobavljač d.o.o.");
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& d) {
        auto* p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj*>(&d);
        ASSERT_TRUE(p);
        otvoren = true;
        framework::Guard([&] { p->qMain->FieldByName("Naziv1").SetAsString(naziv); });
        p->btnPotvrdi->click();
    });
    forma->btnNoviPoslovniPartner->click();
    ASSERT_TRUE(otvoren) << seam.lastText().toStdString();
    const QString novi =
        "{" + tekst("SELECT ID FROM PoslovniPartneri WHERE Naziv1 = " + rtl::QuotedStr(naziv)).toUpper() +
        "}";
    EXPECT_EQ(z("PoslovniPartnerID").AsString().toUpper(), novi);
    EXPECT_EQ(forma->lePoslovniPartner->text(), naziv);
    tipka(Qt::Key_F12);
    EXPECT_EQ(tekst("SELECT PoslovniPartner FROM FakturiranjeZaglavlja"), naziv)
        << seam.lastText().toStdString();
}

// A new document takes the employee of the user's stock settings and shows the name; an
// employee that no longer exists is not put on it, and an inactive one still is. Each is picked in
// the storekeeper's settings window while active, then made inactive or deleted in the register.
TEST_F(SkladisnoKnjizenje, ANewDocumentTakesTheEmployeeOfTheUsersSettings) {
    const auto djelatnik = [](const char* ime) {
        return skladisniId("INSERT INTO FakturiranjeDjelatnici (Ime, NijeAktivan) VALUES (" +
                           lit(QString::fromUtf8(ime)) + ", 0)");
    };
    const QString ana = djelatnik("Ana Anić");
    const QString ivo = djelatnik("Ivo Ivić");
    const QString eva = djelatnik("Eva Ević");
    const struct {
        const char* slucaj;
        QString djelatnik;     // picked in the settings window
        QString potom;         // then done in the employees' register
        QString ocekivaniID;   // FakturiraID of the new header
        const char* ocekivano; // the employee edit's text
    } slucajevi[] = {
        {"an employee", ana, {}, ana, "Ana Anić"},
        {"an inactive employee", ivo,
         "UPDATE FakturiranjeDjelatnici SET NijeAktivan = 1 WHERE ID = " + lit(ivo), ivo, "Ivo Ivić"},
        {"no longer an employee", eva, "DELETE FROM FakturiranjeDjelatnici WHERE ID = " + lit(eva), "", ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        ASSERT_TRUE(upisiPostavkeSkladista(*veza, QDate(), QDate(), c.djelatnik));
        ASSERT_EQ(
            "{" +
                tekst("SELECT DefaultDjelatnikID FROM SkladisnoPostavke WHERE UserID = (SELECT uid FROM "
                      "sysusers WHERE login = " +
                      lit(korisnikSkladista()) + ")")
                    .toUpper() +
                "}",
            c.djelatnik);
        if (!c.potom.isEmpty())
            db().Execute(c.potom);
        otvori("Primke", "Primke");
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        EXPECT_EQ(z("FakturiraID").AsString().toUpper(), c.ocekivaniID);
        EXPECT_EQ(forma->leFakturira->text(), QString::fromUtf8(c.ocekivano));
        framework::Guard([&] { forma->qZaglavlja->Cancel(); });
        delete forma.data();
    }
}

// "Unos rabata" from a receipt line: the line's discount in the first edit and "0" in the other
// two; 10, 5 and 2 % come to 16,21 (10 + 4,5 + 1,71). "1.5" typed with a decimal comma loses its
// point and reads as 15: 100 x (1 - 0,90 x 0,85 x 0,98) = 25,03, which F12 puts into the line.
// Cancelled, the line keeps its discount.
TEST_F(SkladisnoKnjizenje, TheDiscountDialogCombinesThreeDiscountsIntoTheLinesOne) {
    otvori("Primke", "Primke");
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    postavi(s("RobaID"), roba[0]);
    forma->edtCijena->setText("12,50");
    postavi(s("UlazniRabatPosto"), 5);
    postavi(s("UlaznaKolicina"), 10);
    QStringList pocetno, ukupno;
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<goods::skladiste::TfrmSkladisnoUnosRabata&>(d);
        pocetno << r.edtRabat1Posto->text() << r.edtRabat2Posto->text() << r.edtRabat3Posto->text();
        r.edtRabat1Posto->setText("10");
        r.edtRabat2Posto->setText("5");
        r.edtRabat3Posto->setText("2");
        ukupno << r.edtRabatUkupniPosto->text();
        r.edtRabat2Posto->setText("1.5");
        ukupno << r.edtRabatUkupniPosto->text();
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(&d, &f12);
    });
    forma->btnUnosRabata->click();
    EXPECT_EQ(pocetno.join("|").toStdString(), "5,0000|0|0");
    EXPECT_EQ(ukupno.join("|").toStdString(), "16,2100|25,0300");
    EXPECT_DOUBLE_EQ(s("UlazniRabatPosto").AsFloat(), 25.03);

    seam.onShownDialog([](QDialog& d) {
        auto& r = dynamic_cast<goods::skladiste::TfrmSkladisnoUnosRabata&>(d);
        r.edtRabat1Posto->setText("50");
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&Odustani")
                b->click();
    });
    forma->btnUnosRabata->click();
    EXPECT_DOUBLE_EQ(s("UlazniRabatPosto").AsFloat(), 25.03);
}

} // namespace
