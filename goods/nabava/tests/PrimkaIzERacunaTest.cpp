// A goods receipt from an incoming e-invoice, through the register's command "Knjiženje eRačuna u
// Nabavi - Primke" and the dialog "Uvoz eRačuna - Knjiženje primke", as the program user: the
// lines proposed our goods by their code and by the link codes, one chosen by hand with its
// factor, one left out; the receipt's figures (worked by hand below), the matches kept, the
// register row marked; a second run finds nothing to take and the rule refuses it.
#include "goods/nabava/PrimkaIzERacuna.h"
#include "goods/nabava/KnjizenjeUlaznihERacuna.h"
#include "goods/nabava/TfrmFakturiranjeUvozERacuniKnjizenje.h"
#include "goods/nabava/tests/UBLDokumentDobavljaca.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include "einvoice/razmjena/TeRacunFis2.h"
#include "einvoice/registri/ERacuniRegistar.h"
#include "einvoice/registri/FinancijskoUlazniERacuni.h"
#include "framework/ModalResult.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "testsupport/SlikeProzora.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

QString linija(int rb, const char* naziv, const char* sifra, const char* kolicina, const char* cijena,
               const char* iznos, const char* popust) {
    return QString::fromUtf8(
               "<cac:InvoiceLine><cbc:ID>%1</cbc:ID><cbc:InvoicedQuantity "
               "unitCode=\"H87\">%4</cbc:InvoicedQuantity>"
               "<cbc:LineExtensionAmount currencyID=\"EUR\">%6</cbc:LineExtensionAmount>%7"
               "<cac:Item><cbc:Name>%2</cbc:Name><cac:SellersItemIdentification><cbc:ID>%3</cbc:ID>"
               "</cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25"
               "</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:ClassifiedTaxCategory>"
               "</cac:Item><cac:Price><cbc:PriceAmount "
               "currencyID=\"EUR\">%5</cbc:PriceAmount><cbc:BaseQuantity "
               "unitCode=\"H87\">1</cbc:BaseQuantity></cac:Price></cac:InvoiceLine>")
        .arg(rb)
        .arg(QString::fromUtf8(naziv), QString::fromUtf8(sifra), kolicina, cijena, iznos,
             *popust ? QString("<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator>"
                               "<cbc:Amount currencyID=\"EUR\">%1</cbc:Amount></cac:AllowanceCharge>")
                           .arg(popust)
                     : QString());
}

class PrimkaIzERacuna : public SkladisniDokumentFixture {
protected:
    QString nabava, prijemni, vijak, matica, podloska, registar, dobavljac;

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        db().Execute(
            "DELETE FROM FakturiranjeRobaVeznaTablica; DELETE FROM FinancijskoUlazniERacuni; DELETE FROM "
            "FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM "
            "PostavkeOpceERacuni");
        // The shipped euro and its period.
        const QString eur = isporuceniId("Valute", "TroslovnaOznaka = 'EUR'");
        ASSERT_FALSE(eur.isEmpty());
        db().Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '12345678903', Naziv1 = 'Skladište d.o.o.' WHERE "
            "ID = " +
            lit(ro));
        nabava = skladisniId(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Nabava) "
            "VALUES (" +
            lit(ro) + ", 'Nabavno skladište', 'NS', 1)");
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(nabava) +
                     " WHERE ID = " + lit(ro));
        prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        db().Execute("INSERT INTO PostavkeOpceERacuni (DefDokumentKnjizenjaERacunaID_PRI) VALUES (" +
                     lit(prijemni) + ")");
        // The washer the user picks by its name: the washers of earlier tests give their name up.
        db().Execute(QString::fromUtf8("UPDATE FakturiranjeRoba SET Naziv = Naziv || ' ' || ID::text WHERE "
                                       "Naziv = 'Podloška 8 mm'"));
        const char* robe[3] = {"Vijak M8x40", "Matica M8", "Podloška 8 mm"};
        QString id[3];
        for (int i = 0; i < 3; ++i)
            id[i] = skladisniId(
                QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID, "
                                  "BarCode, Repromaterijal) VALUES ('%1', '%2', %3, %4, %5)")
                    .arg(QString::fromUtf8(robe[i]))
                    .arg(200 + i)
                    .arg(lit(pdv), i == 0 ? "'3850001'" : "NULL", i == 2 ? "1" : "0"));
        vijak = id[0];
        matica = id[1];
        podloska = id[2];
        // Matica M8 is known to the link codes by the supplier's name; Vijak M8x40 sells at 2,50.
        db().Execute(
            "INSERT INTO FakturiranjeRobaVeznaTablica (xml_naziv, RobaID) VALUES ('MATICA M8 DIN934', " +
            lit(matica) + ")");
        const QString cjenik = skladisniId(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "ValutaID, Datum, Vazeci) VALUES (" +
            lit(ro) + ", " + lit(nabava) + ", " + lit(eur) + ", '2023-01-01', 1)");
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                     "CijenaSPDV) "
                     "VALUES (" +
                     lit(cjenik) + ", 1, " + lit(vijak) + ", 2, 2.5)");
        dobavljac = skladisniId(
            "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, NijeUSustavuPDVa) VALUES ('Željezara d.d.', "
            "'98765432106', 0)");
        const QString xml =
            ublPocetak("Invoice") +
            QString::fromUtf8(
                "<cbc:ID>R-15</cbc:ID><cbc:IssueDate>2026-12-01</cbc:IssueDate><cbc:DueDate>2026-12-31</"
                "cbc:DueDate>"
                "<cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>") +
            ublStrane("Željezara d.d.") +
            QString::fromUtf8("<cac:LegalMonetaryTotal><cbc:LineExtensionAmount "
                              "currencyID=\"EUR\">285.00</cbc:LineExtensionAmount>"
                              "<cbc:TaxInclusiveAmount "
                              "currencyID=\"EUR\">356.25</cbc:TaxInclusiveAmount></cac:LegalMonetaryTotal>") +
            linija(1, "VIJAK M8X40", "3850001", "100", "1.20", "114.00", "6.00") +
            linija(2, "MATICA M8 DIN934", "M-934", "3", "50.00", "150.00", "") +
            linija(3, "PODLOŠKA 8", "P8", "10", "0.10", "1.00", "") +
            linija(4, "Dostava", "D", "1", "20.00", "20.00", "") + "</Invoice>";
        registar = skladisniId("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, "
                               "PoslovniPartnerNaziv, Datum, IznosRacuna, eRacunXML) VALUES (" +
                               lit(ro) + ", 'R-15', 'Željezara d.d.', '2026-12-01', 356.25, " +
                               rtl::QuotedStr(xml) + ")");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        // As the program wires it.
        einvoice::registri::uslugeRegistara().KnjiziPrimkeIzERacuna = [this](QWidget* owner, const QString& r,
                                                                             const QStringList& ids) {
            goods::nabava::TfrmFakturiranjeUvozERacuniKnjizenje d(owner, *veza, r, ids);
            framework::ShowModal(d);
        };
    }
    void TearDown() override {
        einvoice::registri::uslugeRegistara().KnjiziPrimkeIzERacuna = nullptr;
        SkladisniDokumentFixture::TearDown();
    }
    // The register window with the e-invoice marked, and its command.
    void naredbaRegistra(const std::function<void(QDialog&)>& dijalog) {
        einvoice::registri::TfrmUlazniERacuni f(nullptr, "Nabava");
        seam.onDialog([](QDialog&) { return framework::mrCancel; }); // the download's period
        f.show();
        QTest::qWait(50); // the download's period is asked once the window shows
        EXPECT_EQ(seam.pendingAnswers(), 0);
        ASSERT_TRUE(f.qMain->Locate("ID", registar));
        f.grdMain->clearSelection();
        f.grdMain->selectRow(f.qMain->RecNo() - 1);
        ASSERT_EQ(f.OznaceniRedovi().size(), 1);
        QAction* naredba = nullptr;
        for (QAction* a : f.mnuKnjizi->actions())
            if (a->text() == QString::fromUtf8("Knjiženje eRačuna u Nabavi - Primke"))
                naredba = a;
        ASSERT_TRUE(naredba);
        ASSERT_TRUE(naredba->isEnabled());
        seam.onShownDialog(dijalog);
        naredba->trigger();
    }
    template <class T> T* u(QDialog& d, const QString& ime) {
        T* w = d.findChild<T*>(ime);
        EXPECT_TRUE(w) << ime.toStdString();
        return w;
    }
    QString stavka(const QString& robaID) {
        return tekst(
            "SELECT concat_ws('/', s.UlaznaKolicina, s.UlaznaCijena, s.UlazniRabatIznos, "
            "s.UlazniRabatCijena, "
            "CAST(s.UlazniRabatPosto AS numeric(19, 4)), s.UlazniIznosBezPDVa, s.UlaznaCijenaBezPDVa, "
            "s.UlaznaPDVCijena, s.UlazniPDVIznos, s.UlaznaCijenaSPDVom, s.UlazniIznosSPDVom, "
            "s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, s.ProdajnaCijenaSPDVom, "
            "s.ProdajniIznosSPDVom, "
            "s.ProdajniIznosBezPDVa, s.ProdajnaCijenaBezPDVa, s.RUCIznos, s.RUCCijena, s.RUCPosto, "
            "CAST(s.PorezNaDodanuVrijednostPosto AS numeric(19, 2)), s.RobaNaziv) FROM FakturiranjeStavke s "
            "WHERE s.RobaID = " +
            lit(robaID));
    }
};

TEST_F(PrimkaIzERacuna, TheRegistersCommandMakesAReceiptWithTheLinesPairedToOurGoods) {
    naredbaRegistra([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Uvoz eRačuna - Knjiženje primke"));
        EXPECT_EQ(u<QLineEdit>(d, "lePoslovnaJedinicaNazivZ")->text(),
                  QString::fromUtf8("Nabavno skladište"));
        EXPECT_EQ(u<QLineEdit>(d, "leDokumentNazivZ")->text(), "Prijemni listovi");
        EXPECT_EQ(u<QLineEdit>(d, "edtBrojZ")->text(), "1");
        auto* gumb = u<QPushButton>(d, "btnSljedeci");
        gumb->click();
        {
            auto& dd = dynamic_cast<goods::nabava::TfrmFakturiranjeUvozERacuniKnjizenje&>(d);
            ASSERT_EQ(gumb->text(), QString::fromUtf8("&Potvrdi"))
                << seam.lastText().toStdString() << "|" << seam.shown().size() << "|" << dd.Tekuci << "|"
                << dd.grdMain->rowCount() << "|" << gumb->isEnabled() << dd.isVisible();
        }
        // Proposed: Vijak by its code as our barcode, Matica by the link codes of its name; none for
        // the washer and the delivery.
        EXPECT_EQ(u<QLineEdit>(d, "leArtiklBarCode001")->text(), "Vijak M8x40");
        EXPECT_EQ(u<QLineEdit>(d, "leArtiklBarCode002")->text(), "Matica M8");
        EXPECT_EQ(u<QLineEdit>(d, "leArtiklBarCode003")->text(), "");
        EXPECT_EQ(u<QLineEdit>(d, "leArtiklBarCode004")->text(), "");
        EXPECT_EQ(u<QLabel>(d, "labXmlNabavnaCijena001")->text(), "114,00");
        EXPECT_EQ(u<QLabel>(d, "labXmlKolicina002")->text(), "3,00");
        EXPECT_EQ(u<QLineEdit>(d, "dbeVeznaKolicina002")->text(), "0");
        // The user picks the washer and says a box of nuts holds 10 pieces.
        u<QLineEdit>(d, "leArtiklBarCode003")->setText(QString::fromUtf8("Podloška 8 mm"));
        u<QLineEdit>(d, "dbeVeznaKolicina002")->setText("10");
        testsupport::SlikaProzora(d, "nabava-primka-iz-eracuna.png", QSize(1024, 700));
        gumb->click();
    });

    // Header: the next number, the supplier by its tax number, the invoice's number, date and total.
    EXPECT_EQ(
        tekst(
            "SELECT concat_ws('/', z.Broj, pj.Naziv, d.Naziv, z.PoslovniPartner, z.URBroj, z.URUkupniIznos, "
            "CAST(z.UlazniDokumentDatum AS date)) FROM FakturiranjeZaglavlja z JOIN "
            "FakturiranjePoslovneJedinice "
            "pj ON pj.ID = z.PoslovnaJedinicaID JOIN FakturiranjeDokumenti d ON d.ID = "
            "z.DokumentFakturiranjaID"),
        QString::fromUtf8("1/Nabavno skladište/Prijemni listovi/Željezara d.d./R-15/356.2500/2026-12-01"));
    // Vijak: 100 at 1,20 less 6,00 = 114,00 (1,14 net, 5 %); 25 % VAT 0,285 -> 0,2850 and 28,50; purchase
    // 1,14 and 114,00; sold at 2,50 with VAT: 250,00, 200,00 net, 2,00 each; margin 86,00, 0,86,
    // 0,86 / 1,14 = 75,4386 %.
    EXPECT_EQ(stavka(vijak),
              "100.0000/1.2000/6.0000/0.0600/5.0000/114.0000/1.1400/0.2850/28.5000/1.4250/142.5000/"
              "1.1400/114.0000/2.5000/250.0000/200.0000/2.0000/86.0000/0.8600/75.4386/25.00/Vijak M8x40");
    // Matica: 3 boxes of 10 at 50,00 = 30 pieces at 5,00; no selling price: margin -150,00, -5,00, -100 %.
    EXPECT_EQ(stavka(matica),
              "30.0000/5.0000/150.0000/5.0000/1.2500/37.5000/6.2500/187.5000/5.0000/150.0000/0.0000/"
              "0.0000/0.0000/0.0000/-150.0000/-5.0000/-100.0000/25.00/Matica M8");
    // The washer is raw material without a selling price: every selling and margin figure is 0.
    EXPECT_EQ(stavka(podloska),
              "10.0000/0.1000/1.0000/0.1000/0.0250/0.2500/0.1250/1.2500/0.1000/1.0000/0.0000/"
              "0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/25.00/Podloška 8 mm");
    EXPECT_EQ(
        tekst("SELECT string_agg(CAST(RedniBroj AS text), ',' ORDER BY RedniBroj) FROM FakturiranjeStavke"),
        "1,2,3");
    // The matches kept: our barcodes where there were none, link rows, the factor on the supplier's name.
    EXPECT_EQ(
        tekst("SELECT string_agg(concat_ws('=', Naziv, BarCode), ', ' ORDER BY Naziv) FROM FakturiranjeRoba "
              "WHERE ID IN (" +
              lit(vijak) + ", " + lit(matica) + ", " + lit(podloska) + ")")
            .toStdString(),
        "Matica M8=M-934, Podloška 8 mm=P8, Vijak M8x40=3850001");
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(concat_ws('|', xml_naziv, xml_barcode, CAST(Kolicina AS numeric(9, 0))), ', ' "
            "ORDER BY xml_naziv, xml_barcode NULLS FIRST) FROM FakturiranjeRobaVeznaTablica"),
        QString::fromUtf8(
            "MATICA M8 DIN934|10, MATICA M8 DIN934|M-934|10, PODLOŠKA 8|P8|0, VIJAK M8X40|3850001|0"));
    EXPECT_EQ(tekst("SELECT KnjizenjePRI FROM FinancijskoUlazniERacuni WHERE ID = " + lit(registar)), "1");

    // Next time the register offers nothing of this e-invoice, and the rule refuses it.
    const QString prije = tekst("SELECT count(*) FROM FakturiranjeZaglavlja");
    naredbaRegistra([&](QDialog& d) {
        seam.answer(QMessageBox::Ok, QString::fromUtf8("- Nije pronađen niti jedan eRačun za uvoz. "));
        u<QPushButton>(d, "btnSljedeci")->click();
    });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    goods::nabava::ERacunZaPrimku e;
    e.registarID = registar;
    goods::nabava::PodaciPrimke p{ro, nabava, prijemni, QDate::currentDate(), 0, korisnikSkladista()};
    try {
        goods::nabava::KnjiziPrimkuIzERacuna(*veza, e, p);
        ADD_FAILURE() << "written twice";
    } catch (const goods::nabava::EPrimkaOdbijena& o) {
        EXPECT_EQ(o.poruka, QString::fromUtf8("Za eRačun je primka već knjižena."));
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), prije);
    // The next e-invoice of the supplier is proposed the washer by the barcode kept.
    EXPECT_EQ(goods::nabava::PredlozenaRoba(*veza, "P8", "PODLOŠKA 8"), podloska);
}

// A supplier's credit note becomes a receipt that takes the goods back out and the invoice's
// amounts off the received-invoice book: its header carries the total, the purchase value and the
// VAT by rate with the sign of its items.
TEST_F(PrimkaIzERacuna, ACreditNoteIsWrittenWithItsAmountsNegative) {
    const QString xml = ublOdobrenje("2026-12-05", "Željezara d.d.", "VIJAK M8X40", "3850001");
    db().Execute("UPDATE FinancijskoUlazniERacuni SET BrojRacuna = 'O-3', IznosRacuna = 15, eRacunXML = " +
                 rtl::QuotedStr(xml) + " WHERE ID = " + lit(registar));
    const goods::nabava::ERacunZaPrimku e =
        goods::nabava::UcitajERacunZaPrimku(*veza, ro, registar, QString());
    ASSERT_TRUE(e.greska.isEmpty()) << e.greska.toStdString();
    ASSERT_TRUE(e.odobrenje);
    ASSERT_EQ(e.stavke.size(), 1);
    EXPECT_EQ(e.stavke.first().robaID, vijak);
    goods::nabava::PodaciPrimke p{ro, nabava, prijemni, QDate(2026, 12, 5), 0, korisnikSkladista()};
    const goods::nabava::RezultatPrimke r = goods::nabava::KnjiziPrimkuIzERacuna(*veza, e, p);
    EXPECT_EQ(r.stavki, 1);
    // 10 screws back at 1,20 = 12,00 net, 25 % VAT 3,00, 15,00 in all: all of it off.
    EXPECT_EQ(tekst("SELECT concat_ws('/', URBroj, URUkupniIznos, NabavniIznos, UROsnovica22, "
                    "URPretporez22MSO) FROM FakturiranjeZaglavlja WHERE ID = " +
                    lit(r.id))
                  .toStdString(),
              "O-3/-15.0000/-12.0000/-12.0000/-3.0000");
    EXPECT_EQ(
        tekst("SELECT concat_ws('/', UlaznaKolicina, UlazniIznosBezPDVa, UlaznaNabavnaCijenaIznos) FROM "
              "FakturiranjeStavke WHERE ZaglavljeID = " +
              lit(r.id)),
        "-10.0000/-12.0000/-12.0000");
}

// An entity outside the VAT system cannot deduct the input tax: each line costs its net price plus
// its own rate's tax. The credit note's ten screws at 1,20: at 13 % 1,356 a piece, -13,56 in all; at
// 25 % 1,50 and -15,00; at 0 % the net 1,20 and -12,00.
TEST_F(PrimkaIzERacuna, OutsideTheVatSystemEachLineCostsWithItsOwnRate) {
    db().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = " + lit(ro));
    const struct {
        const char* stopa;
        const char* nabavna;
    } slucajevi[] = {{"13", "1.3560/-13.5600"}, {"25", "1.5000/-15.0000"}, {"0", "1.2000/-12.0000"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.stopa);
        db().Execute("DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        const QString xml = ublOdobrenje("2026-12-05", "Željezara d.d.", "VIJAK M8X40", "3850001")
                                .replace("<cbc:Percent>25", QString("<cbc:Percent>") + c.stopa);
        db().Execute(
            "UPDATE FinancijskoUlazniERacuni SET KnjizenjePRI = 0, BrojRacuna = 'O-3', eRacunXML = " +
            rtl::QuotedStr(xml) + " WHERE ID = " + lit(registar));
        const goods::nabava::ERacunZaPrimku e =
            goods::nabava::UcitajERacunZaPrimku(*veza, ro, registar, QString());
        ASSERT_TRUE(e.greska.isEmpty()) << e.greska.toStdString();
        goods::nabava::PodaciPrimke p{ro, nabava, prijemni, QDate(2026, 12, 5), 0, korisnikSkladista()};
        const goods::nabava::RezultatPrimke r = goods::nabava::KnjiziPrimkuIzERacuna(*veza, e, p);
        EXPECT_EQ(tekst("SELECT concat_ws('/', UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos) FROM "
                        "FakturiranjeStavke WHERE ZaglavljeID = " +
                        lit(r.id)),
                  c.nabavna);
    }
}

// A code that is our barcode wins over the link codes of the name; a name alone finds the link.
TEST_F(PrimkaIzERacuna, TheBarcodeWinsOverTheLinkByName) {
    db().Execute(
        "INSERT INTO FakturiranjeRobaVeznaTablica (xml_naziv, RobaID, Kolicina) VALUES ('VIJAK M8X40', " +
        lit(matica) + ", 12)");
    EXPECT_EQ(goods::nabava::PredlozenaRoba(*veza, "3850001", "VIJAK M8X40"), vijak);
    EXPECT_EQ(goods::nabava::PredlozenaRoba(*veza, "", "VIJAK M8X40"), matica);
    EXPECT_EQ(goods::nabava::PredlozenaRoba(*veza, "nepoznato", "nepoznato"), "");
    EXPECT_EQ(goods::nabava::ZadaniKom(*veza, "VIJAK M8X40"), "12");
}

} // namespace

// The initial header of the receipts: each missing choice refused with its line and the last one's
// field taking the focus; with all given, a number other than the kind's first (no receipt note of
// the unit yet) refused as one the program replaces.
TEST_F(PrimkaIzERacuna, TheReceiptsHeaderRefusesWhatIsMissingAndANumberNotTheNext) {
    const goods::nabava::KnjizenjeUlaznihERacuna knjizenje(*veza);
    auto zaglavlje = [&] {
        goods::nabava::ZaglavljePrimkeERacuna z;
        z.imaRacuna = true;
        z.broj = "1";
        z.datumIspravan = true;
        z.datum = QDate::currentDate();
        z.dokumentID = prijemni;
        z.dokumentOznaka = "PL";
        z.jedinicaID = nabava;
        z.jedinicaOznaka = "NS";
        z.radnaOrganizacijaID = ro;
        return z;
    };
    const struct {
        const char* slucaj;
        std::function<void(goods::nabava::ZaglavljePrimkeERacuna&)> promjena;
        const char* poruka;
        const char* polje;
    } slucajevi[] = {
        {"all given", [](auto&) {}, "", ""},
        {"no e-invoice left", [](auto& z) { z.imaRacuna = false; },
         "\r\n- Nije pronađen niti jedan eRačun za uvoz. ", ""},
        {"no number", [](auto& z) { z.broj = " "; }, "\r\n- Niste upisali broj. ", "Broj"},
        {"bad date", [](auto& z) { z.datumIspravan = false; },
         "\r\n- Niste upisali datum ili upisani datum je neispravan. ", "Datum"},
        {"kind's code cleared", [](auto& z) { z.dokumentOznaka.clear(); }, "\r\n- Niste upisali dokument. ",
         "DokumentID"},
        {"no unit and no number",
         [](auto& z) {
             z.jedinicaID.clear();
             z.broj.clear();
         },
         "\r\n- Niste upisali broj. \r\n- Niste upisali poslovnu jedinicu. ", "PoslovnaJedinicaID"},
        {"not the next number", [](auto& z) { z.broj = "7"; },
         "\r\n- Upisani broj ne odgovara zadanim parametrima. Upisan je novi broj. ", "Broj"},
    };
    for (const auto& s : slucajevi) {
        goods::nabava::ZaglavljePrimkeERacuna z = zaglavlje();
        s.promjena(z);
        const framework::Odbijanje o = knjizenje.ProvjeriZaglavlje(z);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka)) << s.slucaj;
        EXPECT_EQ(o.polje, QString::fromUtf8(s.polje)) << s.slucaj;
    }
}
