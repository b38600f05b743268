// The two purchase-price tools through their dialogs as a program user with the purchasing rights:
// the purchase price from the unit's average margin (figures worked by hand, a second run the
// same), and the purchase prices of internal transfers carried to their generated documents.
#include "framework/TKWDateEdit.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa.h"
#include "goods/nabava/TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QPushButton>

namespace {

class NabavneCijene : public SkladisniDokumentFixture {
protected:
    int broj = 0;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        auto& v = testsupport::vlasnikVeze(db());
        // The home currencies and their periods are the shipped ones.
        v.Execute("DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjePoslovneJedinicePostotakRUCa");
    }
    QString zaglavlje(const QString& vrsta, const QDate& datum) {
        return skladisniId(
            QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                .arg(lit(ro), lit(pj), lit(vrsta), datum.toString(Qt::ISODate))
                .arg(++broj));
    }
    QString stavka(const QString& z, int rb, const QString& robaID, const QString& stupci,
                   const QString& vrijednosti) {
        return skladisniId(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, %1) VALUES (%2, "
                    "%3, %4, %5)")
                .arg(stupci, lit(z))
                .arg(rb)
                .arg(lit(robaID), vrijednosti));
    }
    QString cijena(const QString& s) {
        return tekst("SELECT ISNULL(UlaznaNabavnaCijena, 0)::numeric(19, 2) || '/' || "
                     "ISNULL(UlaznaNabavnaCijenaIznos, "
                     "0)::numeric(19, 2) FROM FakturiranjeStavke WHERE ID = " +
                     lit(s));
    }
    // The header's status letter, set as the generator or the closing does.
    void status(const QString& zaglavlje, const char* oznaka) {
        testsupport::vlasnikVeze(db()).Execute(
            QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%1' WHERE NOT EXISTS (SELECT "
                    "1 FROM StatusiKnjizenja WHERE Oznaka = '%1'); UPDATE FakturiranjeZaglavlja SET "
                    "StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1) WHERE "
                    "ID = %2")
                .arg(QLatin1String(oznaka), lit(zaglavlje)));
    }
    template <class F> std::unique_ptr<F> otvori(const char* ime) {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<F> d(qobject_cast<F*>(framework::FormRegistry::instance().create(ime, nullptr, {})));
        EXPECT_TRUE(d);
        d->FormShow();
        return d;
    }
};

// A unit with an average margin of 20 %. By hand: 10 pieces, S = 125,00, 25 %: VAT 25,00, margin
// 25,00, price (125 − 25 − 25) / 10 = 7,50, value 75,00. With a fee of 5,00 on S = 130,00: VAT
// 130 − 125 / 1,25 = 30,00, margin 26,00 on the whole S, price 7,40, value 74,00. A kind without
// the mark, a document outside the range and an item without a selling amount stay.
TEST_F(NabavneCijene, ThePurchasePriceFromTheAverageMarginEqualsTheHandWorkedFigures) {
    seam.allowUnscriptedNotices(true);
    postaviVrstu(primke,
                 [](ado::TDataSet& d) { d.FieldByName("NabavnaCijenaTemeljemProsjecnogRUCa").SetValue(1); });
    db().Execute("INSERT INTO FakturiranjePoslovneJedinicePostotakRUCa (PoslovnaJedinicaID, OdDatuma, "
                 "PostotakProsjecnogRUCa) VALUES (" +
                 lit(pj) + ", '2020-01-01', 20)");
    const QDate danas = QDate::currentDate();
    const QString z = zaglavlje(primke, danas);
    const QString stupci = "UlaznaKolicina, ProdajniIznosSPDVom, PovratnaNaknadaIznos, "
                           "PorezNaDodanuVrijednostPosto, UlaznaNabavnaCijena";
    const QString a = stavka(z, 1, roba[0], stupci, "10, 125, 0, 25, 1");
    const QString b = stavka(z, 2, roba[1], stupci, "10, 130, 5, 25, 1");
    const QString c = stavka(z, 3, roba[2], stupci, "10, 0, 0, 25, 1");
    const QString d = stavka(zaglavlje(izdatnice, danas), 1, roba[0], stupci, "10, 125, 0, 25, 1");
    const QString e = stavka(zaglavlje(primke, danas.addYears(-1)), 1, roba[0], stupci, "10, 125, 0, 25, 1");
    auto f = otvori<goods::nabava::TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa>(
        "TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa");
    f->btnPokreni->click();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Ažuriranje nabavne cijene temeljem prosječnog RUC-a je obavljeno u 2 stavki."));
    EXPECT_EQ(cijena(a), "7.50/75.00");
    EXPECT_EQ(cijena(b), "7.40/74.00");
    for (const QString& s : {c, d, e})
        EXPECT_EQ(cijena(s), "1.00/0.00");
    // Run again: the same prices.
    f->btnPokreni->click();
    EXPECT_EQ(cijena(a), "7.50/75.00");
    EXPECT_EQ(cijena(b), "7.40/74.00");
    // An item with no quantity stops the run before anything is written.
    db().Execute("UPDATE FakturiranjeStavke SET UlaznaNabavnaCijena = 1 WHERE ID = " + lit(a));
    stavka(z, 4, roba[2], stupci, "0, 50, 0, 25, 1");
    f->btnPokreni->click();
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Greška u qStavke.Open:")))
        << seam.lastText().toStdString();
    EXPECT_EQ(cijena(a), "1.00/75.00");
}

// A transfer item on line 3 of 12 pieces at 8,40 (100,80): the generated item on line 3 with the
// same goods and 12 pieces takes 8,40 and 100,80; one with 11 pieces, or on another line, stays; a
// document of a kind without the transfer mark is ignored though linked.
TEST_F(NabavneCijene, InternalTransferPricesAreCarriedToTheGeneratedDocument) {
    seam.allowUnscriptedNotices(true);
    const QString ip = isporucenaVrsta("Interne prijenosnice", "IP", "Prodaja");
    const QDate danas = QDate::currentDate();
    const QString izlaz = "IzlaznaKolicina, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos";
    const QString ulaz = "UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos";
    const QString izvor = zaglavlje(ip, danas);
    stavka(izvor, 3, roba[0], izlaz, "12, 8.40, 100.80");
    stavka(izvor, 4, roba[1], izlaz, "11, 5, 55");
    const QString novi = zaglavlje(primke, danas);
    const QString tocna = stavka(novi, 3, roba[0], ulaz, "12, 1, 12");
    const QString kriva = stavka(novi, 4, roba[1], ulaz, "10, 1, 10");
    const QString drugiRed = stavka(novi, 5, roba[0], ulaz, "12, 1, 12");
    // A linked document of an ordinary issue kind.
    const QString obicni = zaglavlje(izdatnice, danas);
    stavka(obicni, 1, roba[2], izlaz, "2, 9, 18");
    const QString odObicnog = zaglavlje(primke, danas);
    const QString netaknuta = stavka(odObicnog, 1, roba[2], ulaz, "2, 1, 2");
    for (const auto& [a, b] : {std::pair{izvor, novi}, std::pair{obicni, odObicnog}})
        db().Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + lit(a) + ", " + lit(b) +
                     ")");
    auto f = otvori<goods::nabava::TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Cijene na internim dokumentima su usklađene."));
    EXPECT_EQ(cijena(tocna), "8.40/100.80");
    EXPECT_EQ(cijena(kriva), "1.00/10.00");
    EXPECT_EQ(cijena(drugiRed), "1.00/12.00");
    EXPECT_EQ(cijena(netaknuta), "1.00/2.00");
    // Nothing in the range: said so, then the closing message.
    f = otvori<goods::nabava::TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima");
    f->dtpOdDatuma->setText("01.01.2024.");
    f->dtpDoDatuma->setText("31.01.2024.");
    const int prije = seam.shown().size();
    f->btnPrikazi->click();
    ASSERT_EQ(seam.shown().size(), prije + 2);
    EXPECT_EQ(seam.shown()[prije].text, QString::fromUtf8("Ne postoji stavka pod zadanim uvjetima."));
}

// The documents the tools are for are seldom open: a receipt generated from a transfer carries the
// generator's "A", a retail document priced by the average margin is closed ("Z") or posted ("K").
// Their purchase prices are still aligned, and the other lines stay held.
TEST_F(NabavneCijene, TheToolsWriteThePricesOfGeneratedClosedAndPostedDocuments) {
    seam.allowUnscriptedNotices(true);
    const QString ip = isporucenaVrsta("Interne prijenosnice", "IP", "Prodaja");
    const QDate danas = QDate::currentDate();
    const QString izvor = zaglavlje(ip, danas);
    stavka(izvor, 3, roba[0], "IzlaznaKolicina, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos",
           "12, 8.40, 100.80");
    const QString novi = zaglavlje(primke, danas);
    const QString generirana = stavka(novi, 3, roba[0],
                                      "UlaznaKolicina, UlaznaNabavnaCijena, "
                                      "UlaznaNabavnaCijenaIznos",
                                      "12, 1, 12");
    db().Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + lit(izvor) + ", " +
                 lit(novi) + ")");
    status(izvor, "O");
    status(novi, "A");
    auto f = otvori<goods::nabava::TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Cijene na internim dokumentima su usklađene."));
    EXPECT_EQ(cijena(generirana), "8.40/100.80");

    // 10 pieces, S = 125,00 at 25 % and a margin of 20 %: 7,50 and 75,00, by hand as above.
    postaviVrstu(izdatnice,
                 [](ado::TDataSet& d) { d.FieldByName("NabavnaCijenaTemeljemProsjecnogRUCa").SetValue(1); });
    db().Execute("INSERT INTO FakturiranjePoslovneJedinicePostotakRUCa (PoslovnaJedinicaID, OdDatuma, "
                 "PostotakProsjecnogRUCa) VALUES (" +
                 lit(pj) + ", '2020-01-01', 20)");
    const QString stupci = "UlaznaKolicina, ProdajniIznosSPDVom, PovratnaNaknadaIznos, "
                           "PorezNaDodanuVrijednostPosto, UlaznaNabavnaCijena";
    const QString zakljucen = zaglavlje(izdatnice, danas), proknjizen = zaglavlje(izdatnice, danas);
    const QString a = stavka(zakljucen, 1, roba[0], stupci, "10, 125, 0, 25, 1");
    const QString b = stavka(proknjizen, 1, roba[1], stupci, "10, 125, 0, 25, 1");
    status(zakljucen, "Z");
    status(proknjizen, "K");
    auto r = otvori<goods::nabava::TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa>(
        "TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa");
    r->btnPokreni->click();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Ažuriranje nabavne cijene temeljem prosječnog RUC-a je obavljeno u 2 stavki."));
    EXPECT_EQ(cijena(a), "7.50/75.00");
    EXPECT_EQ(cijena(b), "7.50/75.00");

    // Outside the tools the closed document keeps its lines.
    EXPECT_THROW(db().Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = 11 WHERE ID = " + lit(a)),
                 std::exception);
}

// A transfer whose generated item differs in quantity: found, so not "nothing found", and untouched.
TEST_F(NabavneCijene, ATransferFoundButNotMatchedIsNotReportedAsNothingFound) {
    seam.allowUnscriptedNotices(true);
    const QString ip = isporucenaVrsta("Interne prijenosnice", "IP", "Prodaja");
    const QDate danas = QDate::currentDate();
    const QString izvor = zaglavlje(ip, danas), novi = zaglavlje(primke, danas);
    stavka(izvor, 1, roba[0], "IzlaznaKolicina, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos",
           "11, 8, 88");
    const QString ulaz = stavka(novi, 1, roba[0],
                                "UlaznaKolicina, UlaznaNabavnaCijena, "
                                "UlaznaNabavnaCijenaIznos",
                                "10, 1, 10");
    db().Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + lit(izvor) + ", " +
                 lit(novi) + ")");
    auto f = otvori<goods::nabava::TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima");
    const int prije = seam.shown().size();
    f->btnPrikazi->click();
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Cijene na internim dokumentima su usklađene."));
    EXPECT_EQ(cijena(ulaz), "1.00/10.00");
}

} // namespace
