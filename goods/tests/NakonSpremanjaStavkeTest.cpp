// What follows a saved receipt line on the stock form, as a stock clerk: the purchase price of
// the products made of the line's raw material in the unit's valid price list, the document's
// supplier offered as the goods' initial supplier, and the stock overview with the previous
// year's stock when the entity carries it on; the lines page's "Dodatno" and "Pregled pozicija".
#include "SkladisniDokumentFixture.h"

#include "documents/TfrmNabavaPregledPozicija.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "framework/TDBGrid.h"
#include "testsupport/SlikeProzora.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

class NakonSpremanjaStavke : public SkladisniDokumentFixture {
protected:
    QString dobavljac(const QString& robaID) {
        return tekst("SELECT ISNULL(p.Naziv1, '-') FROM FakturiranjeRoba r LEFT JOIN PoslovniPartneri p ON "
                     "p.ID = r.DobavljacID WHERE r.ID = " +
                     lit(robaID));
    }
    void primka(const QString& robaID, const char* cijena, double kolicina, const QString& partnerID) {
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovniPartnerID"), partnerID);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        stavkaPrimke(robaID, cijena, 0, kolicina);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        forma->btnZaglavljaClick();
    }
};

TEST_F(NakonSpremanjaStavke, ARawMaterialsReceiptPricesTheProductsOfItsBillsOfMaterials) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjeRoba SET Repromaterijal = 1 WHERE ID = " + lit(roba[0]));
    // The bracket is made of 3 bolts and 2 nuts in 2 pieces: 1,5 bolts and 1 nut a piece; the
    // gasket is made of nuts, which are not raw material.
    const QString nosac = novaRoba(QString::fromUtf8("Nosač"), "200",
                                   [](ado::TDataSet& r) { r.FieldByName("CijenaEuro").SetValue(9); });
    const auto sastavnica = [&](const QString& proizvod, const char* bazna,
                                std::initializer_list<std::pair<QString, const char*>> stavke) {
        const QString id =
            skladisniId(QString("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, "
                                "PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) VALUES "
                                "(%1, %2, %3, '2020-01-01', %4)")
                            .arg(lit(ro), lit(pj), lit(proizvod), bazna));
        for (const auto& [r, k] : stavke)
            db().Execute(
                QString("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES "
                        "(%1, %2, %3)")
                    .arg(lit(id), lit(r), k));
    };
    sastavnica(nosac, "2", {{roba[0], "3"}, {roba[1], "2"}});
    sastavnica(roba[2], "1", {{roba[1], "4"}});
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, Datum, Vazeci) VALUES (" +
                    lit(ro) + ", " + lit(pj) + ", '2023-01-01', 1)");
    int rb = 0;
    for (const QString& r : {nosac, roba[2]})
        db().Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena) "
            "VALUES (" +
            lit(cjenik) + ", " + QString::number(++rb) + ", " + lit(r) + ", 9)");
    const auto cijene = [&] {
        return tekst("SELECT string_agg(s.NabavnaCijena::float8::text, ' ' ORDER BY r.Naziv) FROM "
                     "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                     "s.ZaglavljeID = " +
                     lit(cjenik));
    };
    otvori("Primke", "Primke");
    // Nuts at 0,80 are no raw material: the list keeps its prices (Brtva, Nosač).
    primka(roba[1], "0,80", 100, partner);
    EXPECT_EQ(cijene(), "9 9");
    // Bolts at 2,40: the bracket costs 1,5 × 2,40 + 1 × 0,80 = 4,40; the gasket is not made of bolts.
    primka(roba[0], "2,40", 50, partner);
    EXPECT_EQ(cijene(), "9 4.4");
}

TEST_F(NakonSpremanjaStavke, TheReceiptsSupplierIsOfferedAsTheGoodsInitialSupplier) {
    seam.allowUnscriptedNotices(true);
    const QString drugi = noviPartner("Vijci j.d.o.o.");
    otvori("Primke", "Primke");
    // Goods without a supplier take the document's without a question.
    primka(roba[0], "2", 10, partner);
    EXPECT_EQ(dobavljac(roba[0]), QString::fromUtf8("Dobavljač d.d."));
    EXPECT_TRUE(seam.pendingAnswers() == 0);
    // Another supplier is asked about: declined, then accepted.
    for (const auto& [odgovor, ocekivano] :
         {std::pair{QMessageBox::No, "Dobavljač d.d."}, std::pair{QMessageBox::Yes, "Vijci j.d.o.o."}}) {
        seam.answer(odgovor,
                    QString::fromUtf8("Želite ažurirati inicijalnog dobavljača za \r\nVIJAK M8?\r\n\r\n"
                                      "- Stari dobavljač: Dobavljač d.d.\r\n- Novi dobavljač:  "
                                      "Vijci j.d.o.o."));
        primka(roba[0], "2", 10, drugi);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(dobavljac(roba[0]), QString::fromUtf8(ocekivano));
    }
    // A kind that keeps the goods' supplier asks nothing and changes nothing.
    postaviVrstu(
        primke, [](ado::TDataSet& d) { d.FieldByName("NabavaNeInicijalizirajDobavljacaURobi").SetValue(1); });
    primka(roba[0], "2", 10, partner);
    primka(roba[1], "2", 10, partner);
    EXPECT_EQ(dobavljac(roba[0]), "Vijci j.d.o.o.");
    EXPECT_EQ(dobavljac(roba[1]), "-");
}

TEST_F(NakonSpremanjaStavke, TheStockOverviewAddsThePreviousYearWhenTheEntityCarriesItOn) {
    seam.allowUnscriptedNotices(true);
    const int godina = QDate::currentDate().year();
    // The storekeeper opens his period from last year's first day in his stock settings.
    ASSERT_TRUE(upisiPostavkeSkladista(*veza, QDate(godina - 1, 1, 1), QDate()));
    otvori("Primke", "Primke");
    // 4 received last December, 3 this year.
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("Datum"), QDateTime(QDate(godina - 1, 12, 20), QTime(0, 0)));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavkaPrimke(roba[0], "2", 0, 4);
    forma->btnZaglavljaClick();
    primka(roba[0], "2", 3, partner);
    forma->pcZaglavljaStavke->setCurrentWidget(forma->tsStavke);
    for (const auto& [sPrethodnom, ukupno] : {std::pair{false, "3,0000"}, std::pair{true, "7,0000"}}) {
        const bool prenosi = sPrethodnom;
        framework::dokumentServisi().PodatakRadneOrganizacije = [this,
                                                                 prenosi](const QString& kolona) -> QString {
            return kolona == "ID"                                         ? ro
                   : kolona == "RobnoStanjeIZaPrethodnuGodinu" && prenosi ? "True"
                                                                          : QString();
        };
        seam.clear();
        forma->btnPregledStanja->click();
        EXPECT_EQ(seam.lastText(),
                  QString("Pregled stanja\r\n\r\nVeleprodaja: %1\r\n\r\nUkupno: %1").arg(ukupno));
    }
}

TEST_F(NakonSpremanjaStavke, DodatnoOpensTheSavedLinesDialogsAndThePositionsAreShown) {
    seam.allowUnscriptedNotices(true);
    auto& registar = framework::FormRegistry::instance();
    registar.registerDocumentDialog("UnosSerijskihBrojeva", [](QWidget& f, double) {
        return documents::OtvoriUnosSerijskihBrojeva(
            dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova&>(f));
    });
    otvori("Primke", "Primke");
    ASSERT_TRUE(forma->btnStavkeDodatno && forma->btnStavkePregledPozicija);
    primka(roba[0], "2", 1, partner);
    const QString stavka = tekst("SELECT ID::text FROM FakturiranjeStavke");
    forma->pcZaglavljaStavke->setCurrentWidget(forma->tsStavke);
    testsupport::SlikaProzora(*forma, "skladisno-stavke-dodatno-i-pregled-pozicija.png");
    // A line being entered is saved first.
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert);
    for (QAction* a : {forma->actStavkeSerijskiBrojevi, forma->actStavkePozicije}) {
        seam.clear();
        a->trigger();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prvo spremite izmjene za tekuću stavku."));
    }
    forma->qStavke->Cancel();
    // The serial numbers of the saved line.
    seam.onShownDialog([&](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        sb.btnDodajClick();
        sb.grdUnos->item(0, 0)->setText("SN-7");
        sb.btnZatvoriClick();
    });
    forma->actStavkeSerijskiBrojevi->trigger();
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(SerijskiBroj, ',') FROM FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = " +
            lit(stavka)),
        "SN-7");
    // The positions' entry belongs to the purchasing module: without it in the program, it says so.
    seam.clear();
    forma->actStavkePozicije->trigger();
    EXPECT_EQ(seam.lastText(), "Dijalog \"PozicijeStavke\" nije dostupan u programu.");
    QWidget* pozvana = nullptr;
    registar.registerDocumentDialog("PozicijeStavke", [&](QWidget& f, double) {
        pozvana = &f;
        return true;
    });
    forma->actStavkePozicije->trigger();
    EXPECT_EQ(pozvana, forma.data());
    // "Pregled pozicija": the line's goods on shelf A-1.
    const QString polica =
        skladisniId("INSERT INTO FakturiranjePozicije (Oznaka, Naziv) VALUES ('A-1', 'Polica 1')");
    db().Execute("INSERT INTO FakturiranjeStavkePozicije (StavkaID, PozicijaID, Kolicina) VALUES (" +
                 lit(stavka) + ", " + lit(polica) + ", 1)");
    QStringList red;
    QString roba, kolicina;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<documents::TfrmNabavaPregledPozicija&>(d);
        roba = p.edtRoba->text();
        kolicina = p.edtKolicina->text();
        for (int c = 0; c < p.grdMain->ColumnCount(); ++c)
            if (ado::TField* f = p.grdMain->ColumnField(c); f && f->FieldName() != "Datum")
                red << f->DisplayText();
        d.reject();
    });
    forma->btnStavkePregledPozicija->click();
    EXPECT_EQ(roba, "Vijak M8");
    EXPECT_EQ(red, (QStringList{"Primke", "1", "1", "A-1"}));
}

} // namespace
