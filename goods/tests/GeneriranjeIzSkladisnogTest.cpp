// The documents an issue note of the stock form gives rise to, driven through the form's menu
// and the dialogs as the program user: the charge and the sales document with their prices
// (worked by hand below), links and numbers; the internal receipt; a second run on the same
// source; the unclosed cash invoices of the day that stop the sales document and everything
// with it.
#include "SkladisniDokumentFixture.h"

#include "documents/Kontrole.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "goods/skladiste/GeneriranjeIzSkladisnog.h"
#include "goods/skladiste/GrupaNovogDokumenta.h"
#include "goods/skladiste/TfrmProizvodnjaGeneriranjeInternePrimke.h"
#include "goods/skladiste/TfrmSkladisnoGeneriranjeDokumentaProdaje.h"
#include "testsupport/SlikeProzora.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class GeneriranjeIzSkladisnog : public SkladisniDokumentFixture {
protected:
    QString mp, interna, racuni, gotovinski, izdatnica;
    QDate danas = QDate::currentDate();

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        db().Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
            "FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniCjenikStavke; DELETE "
            "FROM FakturiranjeUgovorniCjenikZaglavlja");
        // The shipped euro and its period.
        const QString eur = isporuceniId("Valute", "TroslovnaOznaka = 'EUR'");
        ASSERT_FALSE(eur.isEmpty());
        mp = skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                         "Nabava, Skladisno) "
                         "VALUES (" +
                         lit(ro) + ", 'Maloprodaja', 'MP', 1, 1)");
        // The shipped kinds the issue note's documents are generated in: the internal receipt, the
        // invoices and the cash invoices; the issue notes' defaults typed into the kinds' window.
        interna = isporucenaVrsta("Interni prijemni listovi", "IPL", "Prijemni list");
        racuni = isporucenaVrsta("Računi", "R", "Računi");
        gotovinski = isporucenaVrsta("Gotovinski računi", "GR", "Gotovinski računi");
        postaviVrstu(izdatnice, [&](ado::TDataSet& d) {
            d.FieldByName("GeneriranjeNovogDokumentaDefPoslovnaJedinicaID").SetValue(mp);
            d.FieldByName("GeneriranjeNovogDokumentaDefDokumentID").SetValue(interna);
            d.FieldByName("GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID").SetValue(pj);
            d.FieldByName("GeneriranjeDokumentaProdajeDefDokumentID").SetValue(racuni);
        });
        // Maloprodaja sells Vijak M8 at 8,00 (10,00 with VAT) less 10 %; Veleprodaja sells Matica M8
        // at 4,00 (5,00) less 20 %, and the supplier has Vijak M8 at 7,00 (8,75) by contract there.
        cjenik("Prodajni", mp, "ValutaID", eur, roba[0], "8", "10", "10");
        cjenik("Prodajni", pj, "ValutaID", eur, roba[1], "4", "5", "20");
        cjenik("Ugovorni", pj, "PoslovniPartnerID", partner, roba[0], "7", "8.75", "0");
        // The last purchase price of Vijak M8 in Maloprodaja: 5,00.
        dokumentKrozFormu("Primke", "Primke", danas, {{roba[0], "5", 20}}, mp);
        // The issue note of Veleprodaja: 10 Vijak M8 and 3 Matica M8.
        izdatnica = dokumentKrozFormu("Izdatnice", "Izdatnice", danas, {{roba[0], {}, 10}, {roba[1], {}, 3}});
    }
    void cjenik(const char* vrsta, const QString& jedinica, const char* kljuc, const QString& vrijednost,
                const QString& robaID, const char* cijena, const char* spdv, const char* rabat) {
        const QString z =
            skladisniId(QString("INSERT INTO Fakturiranje%1CjenikZaglavlja (RadnaOrganizacijaID, "
                                "PoslovnaJedinicaID, %2, Datum, Vazeci) VALUES (%3, %4, %5, "
                                "'2023-01-01', 1)")
                            .arg(vrsta, kljuc, lit(ro), lit(jedinica), lit(vrijednost)));
        db().Execute(
            QString("INSERT INTO Fakturiranje%1CjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                    "CijenaSPDV, Rabat) VALUES (%2, 1, %3, %4, %5, %6)")
                .arg(vrsta, lit(z), lit(robaID), cijena, spdv, rabat));
    }
    void zakljuci(const QString& id) {
        framework::StatusiKnjizenja(*veza).PostaviStatus("FakturiranjeZaglavlja", id, "Z");
    }
    QString status(const QString& id) {
        return tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
                     "z.StatusKnjizenjaID WHERE z.ID = " +
                     lit(id));
    }
    int zaglavlja() { return db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(); }
    QString naDokumentu(const QString& forma) {
        otvori("Izdatnice", "Izdatnice");
        EXPECT_TRUE(this->forma->qZaglavlja->Locate("ID", forma));
        return forma;
    }
    // The figures of the generated document's item of the goods, joined by "/".
    QString stavka(const QString& dokument, const QString& robaID, const char* stupci) {
        return tekst(
            QString("SELECT concat_ws('/', %1) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
                    "ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = %2 AND s.RobaID = %3")
                .arg(stupci, lit(dokument), lit(robaID)));
    }
    static constexpr const char* kZaduzenje =
        "s.UlaznaKolicina, s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, s.ProdajniIznosBezPDVa, "
        "s.ProdajniIznosSPDVom, s.UlaznaNabavnaCijena, s.UlaznaCijena, s.UlazniIznosBezPDVa, "
        "s.UlaznaCijenaSPDVom, "
        "s.UlazniIznosSPDVom, s.UlaznaNabavnaCijenaIznos, s.RUCCijena, s.RUCPosto, s.RUCIznos, s.RobaNaziv";
    static constexpr const char* kProdaja = "s.IzlaznaKolicina, CAST(s.IzlaznaCijena AS numeric(19, 4)), "
                                            "CAST(s.IzlazniRabatPosto AS numeric(19, 4)), "
                                            "CAST(s.IzlazniIznos AS numeric(19, 4))";
};

TEST_F(GeneriranjeIzSkladisnog, AClosedIssueNoteBecomesAChargeAndASalesDocumentInOneStep) {
    naDokumentu(izdatnica);
    // Not yet closed: the command says so and writes nothing.
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));
    EXPECT_EQ(zaglavlja(), 2);

    zakljuci(izdatnica);
    forma->qZaglavlja->Requery();
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", izdatnica));
    seam.answer(QMessageBox::Ok, "Za Matica M8 nema nabavne cijene.");
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmSkladisnoGeneriranjeDokumentaProdaje&>(d);
        // The kind's defaults, the source's partner and date, the next numbers, the due date 15 days on.
        EXPECT_EQ(g.Z->PoslovnaJedinica.naziv->text(), "Maloprodaja");
        EXPECT_EQ(g.Z->Dokument.naziv->text(), "Interni prijemni listovi");
        EXPECT_EQ(g.P->PoslovnaJedinica.naziv->text(), "Veleprodaja");
        EXPECT_EQ(g.P->Dokument.naziv->text(), QString::fromUtf8("Računi"));
        EXPECT_EQ(g.P->PoslovniPartner.naziv->text(), QString::fromUtf8("Dobavljač d.d."));
        EXPECT_EQ(g.Z->edtBroj->text(), "1");
        EXPECT_EQ(g.P->edtBroj->text(), "1");
        EXPECT_EQ(g.P->dtpValuta->Date().toDate(), danas.addDays(15));
        // Another workstation takes invoice number 1 meanwhile: this one gets 2.
        db().Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                     lit(ro) + ", " + lit(pj) + ", " + lit(racuni) + ", CURRENT_DATE, 1)");
        testsupport::SlikaProzora(g, "skladisno-generiranje-dokumenta-prodaje.png", QSize(720, 560));
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);

    // The charge document: Maloprodaja's selling price 8,00 less 10 % = 7,20 (10,00 less 10 % = 9,00),
    // 10 pieces 72,00 and 90,00; purchase 5,00: 50,00, with VAT 6,25 and 62,50; margin 2,20 = 44 %,
    // 22,00. Matica M8 has neither price there.
    EXPECT_EQ(stavka(interna, roba[0], kZaduzenje),
              "10.0000/7.2000/9.0000/72.0000/90.0000/5.0000/5.0000/50.0000/6.2500/62.5000/50.0000/2.2000/"
              "44.0000/22.0000/Vijak M8");
    EXPECT_EQ(stavka(interna, roba[1], kZaduzenje),
              "3.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/"
              "0.0000/Matica M8");
    EXPECT_EQ(
        tekst("SELECT concat_ws('/', z.Broj, pj.Naziv, s.Oznaka, u.Naziv, z.UlazniDokumentBroj, "
              "z.PoslovniPartner) FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON "
              "pj.ID = z.PoslovnaJedinicaID JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID JOIN "
              "FakturiranjeUlazniDokumenti u ON u.ID = z.UlazniDokumentID WHERE z.DokumentFakturiranjaID = " +
              lit(interna)),
        QString::fromUtf8("1/Maloprodaja/A/Interna prijenosnica/1/Dobavljač d.d."));
    // The sales document: Vijak M8 by contract 7,00 (8,75) without rebate, 87,50; Matica M8 from the
    // list 4,00 less 20 %: 3 x (5,00 - 1,00) = 12,00.
    EXPECT_EQ(stavka(racuni, roba[0], kProdaja), "10.0000/7.0000/0.0000/87.5000");
    EXPECT_EQ(stavka(racuni, roba[1], kProdaja), "3.0000/4.0000/20.0000/12.0000");
    EXPECT_EQ(tekst("SELECT concat_ws('/', Broj, CAST(Valuta AS date) - CAST(Datum AS date), "
                    "IznosUkupnoPotrazuje, StatusKnjizenjaID) FROM FakturiranjeZaglavlja WHERE "
                    "DokumentFakturiranjaID = " +
                    lit(racuni) + " AND PoslovniPartnerID IS NOT NULL"),
              "2/15/0.0000");
    // Linked to the issue note, which is processed.
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + lit(izdatnica)), "2");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = " + lit(izdatnica)),
        "1");
    EXPECT_EQ(status(izdatnica), "O");
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "O");

    // Run again on the same source, even with the status closed once more: it names the sales
    // document and makes nothing.
    const int prije = zaglavlja();
    db().Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
        "Oznaka = 'Z') WHERE ID = " +
        lit(izdatnica));
    goods::skladiste::NoviDokumentIzSkladisnog zz{mp, interna, partner, danas, 0, {}};
    goods::skladiste::NoviDokumentIzSkladisnog pp{pj, racuni, partner, danas, 0, danas};
    try {
        goods::skladiste::GeneriranjeIzSkladisnog(*veza, izdatnica).GenerirajZaduzenjeIProdaju(zz, pp);
        ADD_FAILURE() << "generated twice";
    } catch (const goods::skladiste::EGeneriranjeOdbijeno& e) {
        EXPECT_EQ(e.poruka,
                  QString::fromUtf8("Za taj dokument napravljen je Računi br. 2 u posl. jed. Veleprodaja "
                                    "s datumom ") +
                      danas.toString("dd.MM.yyyy") + ".");
    }
    EXPECT_EQ(zaglavlja(), prije);
}

TEST_F(GeneriranjeIzSkladisnog, UnclosedCashInvoicesOfTheDayStopTheWholeGeneration) {
    zakljuci(izdatnica);
    novi(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(gotovinski) + ", CURRENT_DATE, 7)");
    const int prije = zaglavlja();
    naDokumentu(izdatnica);
    seam.answer(QMessageBox::Ok,
                QString::fromUtf8("Generiranje dokumenata prodaje nije moguće zbog nezaključenih "
                                  "gotovinskih računa:\r\n\r\n7. ") +
                    danas.toString("dd.MM.yyyy") + QString::fromUtf8(" Gotovinski računi []"));
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmSkladisnoGeneriranjeDokumentaProdaje&>(d);
        ASSERT_TRUE(g.P->qDokumentiFakturiranja->Locate("ID", gotovinski));
        g.P->Dokument.Prikazi();
        g.btnPrikazi->click();
        g.reject();
    });
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // Neither document, no link, the issue note still closed.
    EXPECT_EQ(zaglavlja(), prije);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeVeze"), "0");
    EXPECT_EQ(status(izdatnica), "Z");
}

TEST_F(GeneriranjeIzSkladisnog, AnInternalReceiptTakesTheIssuedGoodsInOnceAtTheLastPurchasePrice) {
    // Input kinds have no such command.
    otvori("Primke", "Primke");
    forma->mnuGenerirajInternuPrimku->trigger();
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_TRUE(seam.shown().isEmpty());
    delete forma.data();

    naDokumentu(izdatnica);
    seam.answer(QMessageBox::Ok, "Za Matica M8 nema nabavne cijene.");
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<goods::skladiste::TfrmProizvodnjaGeneriranjeInternePrimke&>(d);
        EXPECT_EQ(g.Primka->PoslovnaJedinica.naziv->text(), "Maloprodaja");
        EXPECT_EQ(g.Primka->Dokument.naziv->text(), "Interni prijemni listovi");
        EXPECT_EQ(g.Primka->dtpDatum->Date().toDate(), danas);
        // A number that is no whole number writes nothing.
        g.Primka->edtBroj->setText("1a");
        g.btnPrikazi->click();
        EXPECT_EQ(zaglavlja(), 2);
        g.Primka->edtBroj->setText("1");
        g.btnPrikazi->click();
    });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(stavka(interna, roba[0], kZaduzenje),
              "10.0000/7.2000/9.0000/72.0000/90.0000/5.0000/5.0000/50.0000/6.2500/62.5000/50.0000/2.2000/"
              "44.0000/22.0000/Vijak M8");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.DokumentFakturiranjaID = " +
                    lit(interna)),
              "2");
    EXPECT_EQ(status(izdatnica), "O");
    // Stock follows: Maloprodaja had 20 Vijak M8 and took 10 more.
    EXPECT_DOUBLE_EQ(
        db().ExecuteScalar("SELECT CAST(sum(Stanje) AS double precision) FROM FakturiranjeStanje "
                           "WHERE RobaID = " +
                           lit(roba[0]) + " AND PoslovnaJedinicaID = " + lit(mp))
            .toDouble(),
        30);

    // The second time the dialog names the receipt and closes; nothing new.
    const int prije = zaglavlja();
    seam.answer(QMessageBox::Ok,
                QString("Za taj dokument napravljen je Interni prijemni listovi br. 1 u posl. jed. "
                        "Maloprodaja s datumom ") +
                    danas.toString("dd.MM.yyyy") + ".");
    seam.onShownDialog([](QDialog&) { QTest::qWait(20); });
    forma->mnuGenerirajInternuPrimku->trigger();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(zaglavlja(), prije);
    EXPECT_EQ(status(izdatnica), "O");
}

} // namespace
