// The purchase-order proposal through its form as a program user with the purchasing rights: the
// rows of the unit's price list with stock, margin and the five sales periods equal a hand-worked
// table; the quantity typed into "Za narudžbu" becomes the supplier order made by the dialog.
#include "framework/ModalResult.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmGeneriranjeNarudzbenice.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

using goods::nabava::TfrmGeneriranjeNarudzbenice;
using goods::nabava::TfrmNabavaGeneriranjeDokumentaNarudzbenice;

class PrijedlogNarudzbe : public SkladisniDokumentFixture {
protected:
    QString nd;
    void dokument(const QString& vrsta, const QDate& datum, int broj, const QString& robaID,
                  double kolicina) {
        const QString z =
            skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                        lit(ro) + ", " + lit(pj) + ", " + lit(vrsta) + ", '" + datum.toString(Qt::ISODate) +
                        "', " + QString::number(broj) + ")");
        db().Execute(QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, %1) VALUES (")
                         .arg(vrsta == primke ? "UlaznaKolicina" : "IzlaznaKolicina") +
                     lit(z) + ", 1, " + lit(robaID) + ", " + QString::number(kolicina) + ")");
    }
    // The unit's valid price list, from 2020; its rows are the test's own.
    QString cjenik() {
        return skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, Naziv, Datum, Vazeci) VALUES (" +
                           lit(ro) + ", " + lit(pj) + ", 'VP', '2020-01-01', 1)");
    }
    // The order proposal's window as the ribbon of purchasing opens it, for the entity whose
    // default unit of purchasing is the fixture's, shown.
    std::unique_ptr<TfrmGeneriranjeNarudzbenice> prozor() {
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            return kolona == "ID" ? ro : kolona == "NabavaDefaultPoslovnaJedinicaID" ? pj : QString();
        };
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.Modul = "Nabava";
        std::unique_ptr<TfrmGeneriranjeNarudzbenice> f(qobject_cast<TfrmGeneriranjeNarudzbenice*>(
            framework::FormRegistry::instance().create("TfrmGeneriranjeNarudzbenice", nullptr, a)));
        if (f)
            f->FormShow();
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
};

// Vijak: received 100 on 1 January, issued 5 three days ago, 7 twenty days ago and 2 last June
// (always more than 90 days ago); price line purchase 0, 1.25 with VAT. The stock and this year's
// sales are of the issues of this year, last year's sales of the others: in the first three days
// of January both recent issues are of last year, up to the twentieth day the one of twenty days
// ago is. Matica: two price lines, the newer purchase 2, 5 with VAT (4 without 25 % VAT, margin
// 2 = 100 %). Brtva is inactive.
TEST_F(PrijedlogNarudzbe, RowsEqualTheHandWorkedTableAndTheQuantityBecomesTheOrder) {
    seam.allowUnscriptedNotices(true);
    const QDate danas = QDate::currentDate();
    nd = isporucenaVrsta("Narudžbenica dobavljaču", "ND", "Narudžbenice dobavljaču");
    db().Execute("UPDATE FakturiranjeRoba SET StatusAktivnosti = 1 WHERE ID = " + lit(roba[2]));
    db().Execute("UPDATE FakturiranjeRoba SET PlanskaMinimalnaKolicina = 120, DobavljacID = " + lit(partner) +
                 " WHERE ID = " + lit(roba[0]));
    dokument(primke, QDate(danas.year(), 1, 1), 1, roba[0], 100);
    dokument(izdatnice, danas.addDays(-3), 1, roba[0], 5);
    dokument(izdatnice, danas.addDays(-20), 2, roba[0], 7);
    dokument(izdatnice, QDate(danas.year() - 1, 6, 15), 3, roba[0], 2);
    // Day of the year: stock, this year's sales, last year's sales.
    const char* vijak = danas.dayOfYear() <= 3    ? "100|100|0|1|1|0|5|12|12|0|14"
                        : danas.dayOfYear() <= 20 ? "95|95|0|1|1|0|5|12|12|5|9"
                                                  : "88|88|0|1|1|0|5|12|12|12|2";
    const QString c = cjenik();
    for (const auto& [rb, roba_, nab, spdv] : {std::tuple{1, roba[0], "0", "1.25"},
                                               {2, roba[1], "1", "2.5"},
                                               {3, roba[1], "2", "5"},
                                               {4, roba[2], "1", "1"}})
        db().Execute(QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                             "NabavnaCijena, Cijena, CijenaSPDV) VALUES (%1, %2, %3, %4, %5 / 1.25, %5)")
                         .arg(lit(c))
                         .arg(rb)
                         .arg(lit(roba_), nab, spdv));
    db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(pj) +
                 " WHERE ID = " + lit(ro));
    // The order's dialog offers the units of purchasing.
    testsupport::connOwner().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " +
                                     lit(pj));
    const std::unique_ptr<TfrmGeneriranjeNarudzbenice> f = prozor();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Nabava - Generiranje narudžbenice"));
    f->btnNovaNarudzbenica->click();
    ASSERT_TRUE(f->grid->rowCount() > 0) << seam.lastText().toStdString();
    const QString t = f->nazivTempTablice.toLower();
    EXPECT_EQ(
        redovi(
            "SELECT RobaNaziv, Stanje, Ukupno, NabavnaCijena, Cijena, RUC, RUCPostotak, ProdajaZadnjih7Dana, "
            "ProdajaZadnjih30Dana, ProdajaZadnjih90Dana, ProdajaTekucaGodina, ProdajaProslaGodina, "
            "RobaMinimalnaKolicina, COALESCE(NazivDobavljaca, '') FROM public." +
            t + " ORDER BY RobaNaziv"),
        "Matica M8|0|0|2|4|2|100|0|0|0|0|0|0|\n"
        "Vijak M8|" +
            std::string(vijak) + "|120|Dobavljač d.d.");
    EXPECT_EQ(f->grid->rowCount(), 2);
    // Below the minimum: only Vijak (88, 95 or 100 < 120).
    f->Uvjeti[QString::fromUtf8("Prikaži stavke sa stanjem manjim od minimalnog")]->setChecked(true);
    f->btnFiltriraj->click();
    ASSERT_EQ(f->grid->rowCount(), 1);
    EXPECT_EQ(f->grid->item(0, 0)->text(), "Vijak M8");
    f->grid->item(0, 6)->setText("30");
    // An order of this kind exists already: number 1 is taken, the dialog proposes 2. Its counter
    // gave it the fiscal number 4 today, so the new order's fiscal number is 5, not its number.
    db().Execute(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(nd) + ", '" + danas.toString(Qt::ISODate) + "', 1, '" +
        QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") + "', 4, 0)");
    // The proposal form stands small in the screen's top-left corner; the dialog opens in the
    // middle of the screen, not over it.
    f->setGeometry(0, 0, 400, 300);
    f->show();
    int predlozeni = 0;
    seam.onShownDialog([&](QDialog& d) {
        auto* n = qobject_cast<TfrmNabavaGeneriranjeDokumentaNarudzbenice*>(&d);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->windowTitle(), QString::fromUtf8("Generiranje dokumenta narudžbenice"));
        ASSERT_TRUE(n->screen());
        const QPoint sredina = n->screen()->availableGeometry().center(),
                     dijaloga = n->frameGeometry().center();
        EXPECT_LE((sredina - dijaloga).manhattanLength(), 2)
            << dijaloga.x() << "," << dijaloga.y() << " / " << sredina.x() << "," << sredina.y();
        EXPECT_TRUE(n->Dokument.naziv->isReadOnly());
        predlozeni = n->edtBroj->value();
        n->btnPrikazi->click();
    });
    f->btnGenerirajNarudzbenicu->click();
    EXPECT_EQ(predlozeni, 2);
    EXPECT_EQ(
        redovi("SELECT z.Broj, d.Oznaka, s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina FROM "
               "FakturiranjeZaglavlja z "
               "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeStavke s ON "
               "s.ZaglavljeID = z.ID WHERE d.Oznaka = 'ND'"),
        "2|ND|1|Vijak M8|30");
    EXPECT_EQ(
        redovi(
            "SELECT z.FiskalniBroj, (z.DatumIzdavanja::date = current_date)::text, COALESCE(z.Zakljucen, 0) "
            "FROM FakturiranjeZaglavlja z WHERE z.DokumentFakturiranjaID = " +
            lit(nd) + " AND z.Broj = 2"),
        "5|true|0");
    EXPECT_EQ(redovi("SELECT to_regclass('public." + t + "') IS NULL"), "True");
}

// The order's unit, partner and number are what the dialog shows. The proposal is of supplier
// "Dobavljač d.d." (Vijak, 30 to order), which the dialog presets; the user types another. Orders
// of kind ND so far: Veleprodaja 1 this year, Nabava 2 (N2) 1 and 2 this year and 7 last year.
// Worked by hand: opening on Veleprodaja today proposes 2; the stock unit's code "SB" is not
// offered (the unit empties: no unit's order yet this year, 1); code N2 gives Nabava 2 and 3; a date
// of last year 8. A partner's name pasted that no partner has is refused with nothing written;
// typed "Mli" is "Mlin Lika d.o.o.", and order 8 of last year's 15 June is Nabava 2's for Mlin Lika.
TEST_F(PrijedlogNarudzbe, TheOrderIsOfTheUnitPartnerAndNumberTheDialogShows) {
    seam.allowUnscriptedNotices(true);
    const int godina = QDate::currentDate().year();
    nd = isporucenaVrsta("Narudžbenica dobavljaču", "ND", "Narudžbenice dobavljaču");
    ado::TADOConnection& uprava = testsupport::connOwner();
    uprava.Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pj));
    const QString n2 = "{" +
                       uprava
                           .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, "
                                          "Naziv, Oznaka, Nabava) VALUES (" +
                                          lit(ro) + ", 'Nabava 2', 'N2', 1) RETURNING ID")
                           .toString()
                           .toUpper() +
                       "}";
    uprava.Execute(QString::fromUtf8("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                     "Oznaka, Skladisno) VALUES (") +
                   lit(ro) + ", 'Skladište B', 'SB', 1)");
    for (const auto& [jedinica, g, broj] :
         {std::tuple{pj, godina, 1}, {n2, godina, 1}, {n2, godina, 2}, {n2, godina - 1, 7}})
        db().Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                     lit(ro) + ", " + lit(jedinica) + ", " + lit(nd) + ", '" + QString::number(g) +
                     "-03-01', " + QString::number(broj) + ")");
    const QString mlin =
        skladisniId("INSERT INTO PoslovniPartneri (Naziv1, NijeUSustavuPDVa) VALUES ('Mlin Lika d.o.o.', 0)");
    db().Execute("UPDATE FakturiranjeRoba SET DobavljacID = " + lit(partner) + " WHERE ID = " + lit(roba[0]));
    const QString c = cjenik();
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "Cijena, CijenaSPDV) VALUES (" +
        lit(c) + ", 1, " + lit(roba[0]) + ", 1, 2, 2.5)");
    const std::unique_ptr<TfrmGeneriranjeNarudzbenice> f = prozor();
    ASSERT_TRUE(f);
    QTest::keyClicks(f->leDobavljacNaziv, "Dob");
    f->btnNovaNarudzbenica->click();
    ASSERT_EQ(f->grid->rowCount(), 1) << seam.lastText().toStdString();
    f->grid->item(0, 6)->setText("30");
    const auto zaglavlja = [&] {
        return redovi(
            "SELECT z.Broj, to_char(z.Datum, 'YYYY-MM-DD'), j.Oznaka, COALESCE(p.Naziv1, ''), "
            "COALESCE(z.PoslovniPartner, ''), s.UlaznaKolicina FROM FakturiranjeZaglavlja z JOIN "
            "FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjePoslovneJedinice j ON "
            "j.ID = z.PoslovnaJedinicaID LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
            "WHERE z.DokumentFakturiranjaID = " +
            lit(nd));
    };
    seam.onShownDialog([&](QDialog& d) {
        auto* n = qobject_cast<TfrmNabavaGeneriranjeDokumentaNarudzbenice*>(&d);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->PoslovnaJedinica.naziv->text(), "Veleprodaja");
        EXPECT_EQ(n->PoslovniPartner.naziv->text(), QString::fromUtf8("Dobavljač d.d."));
        EXPECT_EQ(n->edtBroj->value(), 2);
        const struct {
            const char* oznaka;
            const char* naziv;
            int broj;
        } jedinice[] = {{"SB", "", 1}, {"N2", "Nabava 2", 3}};
        for (const auto& j : jedinice) {
            n->PoslovnaJedinica.oznaka->clear();
            QTest::keyClicks(n->PoslovnaJedinica.oznaka, j.oznaka);
            EXPECT_EQ(n->PoslovnaJedinica.naziv->text(), j.naziv) << j.oznaka;
            EXPECT_EQ(n->edtBroj->value(), j.broj) << j.oznaka;
        }
        n->dtpDatum->home(false);
        QTest::keyClicks(n->dtpDatum, "1506" + QString::number(godina - 1));
        ASSERT_EQ(n->dtpDatum->Date().toDate(), QDate(godina - 1, 6, 15));
        EXPECT_EQ(n->edtBroj->value(), 8);
        n->PoslovniPartner.naziv->clear();
        n->PoslovniPartner.naziv->setText(QString::fromUtf8("Nepostojeći obrt"));
        n->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Poslovni partner \"Nepostojeći obrt\" nije na popisu "
                                                     "poslovnih partnera. Odaberite ga s popisa."));
        EXPECT_EQ(zaglavlja(), "");
        n->PoslovniPartner.naziv->clear();
        QTest::keyClicks(n->PoslovniPartner.naziv, "Mli");
        EXPECT_EQ(n->PoslovniPartner.naziv->text(), "Mlin Lika d.o.o.");
        n->btnPrikazi->click();
    });
    f->btnGenerirajNarudzbenicu->click();
    EXPECT_EQ(zaglavlja(),
              "8|" + std::to_string(godina - 1) + "-06-15|N2|Mlin Lika d.o.o.|Mlin Lika d.o.o.|30");
    EXPECT_EQ(redovi("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(mlin)),
              "1");
}

// The stock is of the year of the user's sales posting-up-to date: set to last year's end, Vijak's
// stock is last December's issue of 2, not this year's receipt of 100.
TEST_F(PrijedlogNarudzbe, TheStockIsOfTheYearOfThePostingUpToDate) {
    seam.allowUnscriptedNotices(true);
    const QDate danas = QDate::currentDate();
    dokument(primke, QDate(danas.year(), 1, 1), 1, roba[0], 100);
    dokument(izdatnice, QDate(danas.year() - 1, 12, 15), 1, roba[0], 2);
    const QString c = cjenik();
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "Cijena, CijenaSPDV) VALUES (" +
        lit(c) + ", 1, " + lit(roba[0]) + ", 0, 1, 1.25)");
    db().Execute(QString("INSERT INTO FakturiranjePostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                         "SELECT uid, '%1-01-01', '%1-12-31' FROM sysusers WHERE login = %2")
                     .arg(danas.year() - 1)
                     .arg(rtl::QuotedStr(korisnikSkladista())));
    db().Execute("UPDATE RadneOrganizacije SET RobnoStanjeIZaPrethodnuGodinu = 0 WHERE ID = " + lit(ro));
    const std::unique_ptr<TfrmGeneriranjeNarudzbenice> f = prozor();
    ASSERT_TRUE(f);
    f->btnNovaNarudzbenica->click();
    ASSERT_TRUE(f->grid->rowCount() > 0) << seam.lastText().toStdString();
    EXPECT_EQ(redovi("SELECT RobaNaziv, Stanje, Ukupno FROM public." + f->nazivTempTablice.toLower()),
              "Vijak M8|-2|-2");
}

// The look-ups of the filters: classifier "02" typed into its code edit names "Matice" and leaves
// Matica alone; "Svi" empties the group and both rows are back. A goods item chosen by name leaves
// Vijak; a goods text ("Mat") puts the goods look-up back to "Sva/sve" and leaves Matica. A supplier
// chosen by name builds the proposal of its goods alone (Matica of "Kovina Split") and stays locked.
TEST_F(PrijedlogNarudzbe, FiltersAreChosenWithTheirLookUps) {
    seam.allowUnscriptedNotices(true);
    const QString vijci =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('01', 'Vijci')");
    const QString matice =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('02', 'Matice')");
    const QString kovina =
        skladisniId("INSERT INTO PoslovniPartneri (Naziv1, NijeUSustavuPDVa) VALUES ('Kovina Split', 0)");
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(vijci) +
                 ", DobavljacID = " + lit(partner) + " WHERE ID = " + lit(roba[0]));
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(matice) +
                 ", DobavljacID = " + lit(kovina) + " WHERE ID = " + lit(roba[1]));
    const QString c = cjenik();
    for (int i = 0; i < 2; ++i)
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                     "NabavnaCijena, Cijena, CijenaSPDV) VALUES (" +
                     lit(c) + ", " + QString::number(i + 1) + ", " + lit(roba[i]) + ", 1, 2, 2.5)");
    const std::unique_ptr<TfrmGeneriranjeNarudzbenice> f = prozor();
    ASSERT_TRUE(f);
    const auto nazivi = [&] {
        QStringList n;
        for (int r = 0; r < f->grid->rowCount(); ++r)
            n << f->grid->item(r, 0)->text();
        return n.join(",").toStdString();
    };
    EXPECT_TRUE(f->rbKlasifikatoriSvi->isChecked());
    QTest::keyClicks(f->leKlasifikatorOznaka, "02");
    EXPECT_EQ(f->leKlasifikatorNaziv->text(), "Matice");
    EXPECT_TRUE(f->rbKlasifikator->isChecked());
    f->btnNovaNarudzbenica->click();
    EXPECT_EQ(nazivi(), "Matica M8") << seam.lastText().toStdString();
    f->rbKlasifikatoriSvi->click();
    EXPECT_EQ(f->leKlasifikatorOznaka->text(), "");
    EXPECT_EQ(f->leKlasifikatorNaziv->text(), "");
    f->btnFiltriraj->click();
    EXPECT_EQ(nazivi(), "Matica M8,Vijak M8");

    // Goods names are not unique in the register: Vijak is picked by "..." from the list.
    seam.onDialog([&](QDialog&) {
        EXPECT_TRUE(f->leRobaNaziv->LookupDataSet->Locate("ID", roba[0], 0));
        return static_cast<int>(framework::mrOk);
    });
    f->lbRoba->click();
    EXPECT_EQ(f->leRobaNaziv->text(), "Vijak M8");
    EXPECT_TRUE(f->rbRoba->isChecked());
    f->btnFiltriraj->click();
    EXPECT_EQ(nazivi(), "Vijak M8");
    f->edtDioNaziva->setText("Mat");
    f->btnFiltriraj->click();
    EXPECT_TRUE(f->rbRobaSva->isChecked());
    EXPECT_EQ(f->leRobaNaziv->text(), "");
    EXPECT_EQ(nazivi(), "Matica M8");
    f->edtDioNaziva->clear();

    QTest::keyClicks(f->leDobavljacNaziv, "Kov");
    EXPECT_EQ(f->leDobavljacNaziv->text(), "Kovina Split");
    EXPECT_TRUE(f->rbDobavljac->isChecked());
    f->btnNovaNarudzbenica->click();
    EXPECT_EQ(redovi("SELECT RobaNaziv, NazivDobavljaca FROM public." + f->nazivTempTablice.toLower()),
              "Matica M8|Kovina Split");
    EXPECT_FALSE(f->leDobavljacNaziv->isEnabled());
    EXPECT_FALSE(f->rbDobavljac->isEnabled());
}

// The same user's other workstation rebuilds the proposal and holds its table while this one asks
// for a new one, and the server waits for a lock no longer than the administrator set: the check
// for typed quantities is told and taken as none, the build that follows is told by its step, and
// the proposal with its quantity stays as it was. Once the table is free, the question comes.
TEST_F(PrijedlogNarudzbe, AProposalHeldByTheOtherWorkstationIsToldAndKept) {
    seam.allowUnscriptedNotices(true);
    const QString c = cjenik();
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "Cijena, CijenaSPDV) VALUES (" +
        lit(c) + ", 1, " + lit(roba[1]) + ", 1, 2, 2.5)");
    const std::unique_ptr<TfrmGeneriranjeNarudzbenice> f = prozor();
    ASSERT_TRUE(f);
    const QString t = f->nazivTempTablice.toLower();
    if (tekst("SELECT to_regclass('public." + t + "') IS NOT NULL") == "True")
        seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite formirati novu narudžbenicu?"));
    f->btnNovaNarudzbenica->click();
    ASSERT_EQ(f->grid->rowCount(), 1) << seam.lastText().toStdString();
    f->grid->item(0, 6)->setText("5");
    const QString kolicina =
        "SELECT string_agg(RobaNaziv || ' ' || KolicinaZaNarudzbu, ', ') FROM public." + t;
    ASSERT_EQ(tekst(kolicina), "Matica M8 5");

    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = korisnikSkladista();
    p.Password = "Skladiste-1";
    ado::TADOConnection drugo;
    drugo.Open(p);
    drugo.BeginTrans();
    drugo.Execute("LOCK TABLE public." + t + " IN ACCESS EXCLUSIVE MODE");
    veza->Execute("SET lock_timeout = '300ms'");
    seam.clear();
    f->btnNovaNarudzbenica->click();
    QStringList poruke;
    for (const auto& m : seam.shown())
        poruke << m.text;
    ASSERT_EQ(poruke.size(), 2) << poruke.join(" | ").toStdString();
    const QString zauzeto = QString::fromUtf8("Te podatke upravo mijenja drugi korisnik");
    EXPECT_TRUE(
        poruke[0].startsWith(QString::fromUtf8("Greška u provjeri količine za narudžbu.\n") + zauzeto))
        << poruke[0].toStdString();
    EXPECT_TRUE(poruke[1].startsWith("Neuspjelo formiranje tablice " + f->nazivTempTablice + ".\n" + zauzeto))
        << poruke[1].toStdString();
    drugo.RollbackTrans();
    veza->Execute("RESET lock_timeout");
    EXPECT_EQ(tekst(kolicina), "Matica M8 5");

    seam.clear();
    seam.answer(QMessageBox::No, QString::fromUtf8("Želite formirati novu narudžbenicu?"));
    f->btnNovaNarudzbenica->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst(kolicina), "Matica M8 5");
}

} // namespace
