// The recalculation's parameter window offscreen: its choices turned into the arguments, the
// rights and the confirmation that stop it, and a run that re-prices an open invoice from the
// buyer's contract price list (worked by hand beside the fixture).
#include "sales/izvjestaji/TfrmFakturiranjePreracunZbogKorekcije.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/PreracunZbogKorekcije.h"
#include "sales/dokumenti/TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton.h"
#include "sales/izvjestaji/Modul.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <gtest/gtest.h>

using sales::izvjestaji::TfrmFakturiranjePreracunZbogKorekcije;

namespace {

class PreracunForme : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, partner, stavka;
    QString pravo = "True";
    testsupport::ScriptedDialogs seam;
    std::unique_ptr<QWidget> prozor;
    TfrmFakturiranjePreracunZbogKorekcije* forma = nullptr;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    // An open invoice of this month: 2 x Vijak at 6.00 net. The buyer's contract list in force
    // prices Vijak at 10.00 with 25 % VAT (8.00 net) with a rebate of 5 %: after the run the item
    // is 8.00 less 5 % = 7.60, with VAT 9.50, times 2 = 19.00.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeUgovorniCjenikZaglavlja");
        // The euro and the VAT rate of 25 % are the rows a new installation ships; the entity is the
        // administrator's.
        const QString eur =
            conn.ExecuteScalar("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR'").toString();
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, RobnoOmoguciPreracunZbogKorekcije) "
                                "VALUES ('Dućan', 1) RETURNING ID")
                 .toString();
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, PoCijeniSaPDVom) "
                "VALUES ('" +
                ro + "', 'Dućan', 0)");
        partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Ugovorni kupac')");
        // The shipped invoices (output) and taxable purpose with the tax not in the price.
        const QString racun = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        const QString namjena = salestest::namjenaOporezivo();
        const QString pdv =
            conn.ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                .toString();
        const QString vijak =
            id("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Vijak', '" + pdv +
               "')");
        const QString ugovorni = id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, "
                                    "PoslovnaJedinicaID, PoslovniPartnerID, ValutaID, Vazeci) VALUES ('" +
                                    ro + "', '" + pj + "', '" + partner + "', '" + eur + "', 1)");
        conn.Execute("INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV, Rabat) VALUES ('" +
                     ugovorni + "', '" + vijak + "', 1, 8, 10, 5)");
        const QDate danas = QDate::currentDate();
        const QString z =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID) VALUES ('" +
               ro + "', '" + pj + "', '" + racun + "', '" +
               QDate(danas.year(), danas.month(), 1).toString(Qt::ISODate) + "', 1, '" + partner + "')");
        stavka =
            id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, "
               "IzlaznaCijena, IzlazniRabatPosto, PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('" +
               z + "', 1, '" + vijak + "', '" + namjena + "', 2, 6, 0, 25, 15)");
        auto& h = framework::shellHooks();
        h.connMain = &conn;
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) -> QString {
            if (k == "ID")
                return ro;
            if (k == "RobnoOmoguciPreracunZbogKorekcije")
                return "True";
            return {};
        };
        framework::dokumentServisi().PravoKorisnika = [this](const QString&) { return pravo; };
        framework::dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
        framework::FormRegistry registar;
        sales::izvjestaji::registriraj(registar);
        prozor.reset(registar.create("TfrmFakturiranjePreracunZbogKorekcije", nullptr, {}));
        forma = qobject_cast<TfrmFakturiranjePreracunZbogKorekcije*>(prozor.get());
        ASSERT_TRUE(forma);
        forma->show();
    }
    void TearDown() override {
        prozor.reset();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    QString cijena() {
        return conn
            .ExecuteScalar("SELECT round(IzlaznaCijena, 2) || '/' || round(IzlazniRabatPosto, 2) || '/' || "
                           "round(IzlazniIznos, 2) FROM FakturiranjeStavke WHERE ID = '" +
                           stavka + "'")
            .toString();
    }
};

TEST_F(PreracunForme, ChoicesBecomeTheArgumentsOfTheRecalculation) {
    EXPECT_EQ(forma->windowTitle(), "Prodaja - Preračun dokumenata zbog korekcije/promjene prodajnih cijena");
    EXPECT_TRUE(forma->rbDokumentIzlazni->isChecked());
    sales::dokumenti::ParametriPreracuna p;
    // Numbers typed while "Svi" is chosen do not restrict the documents.
    forma->edtOdBrojaRacuna->setText("10");
    forma->edtDoBrojaRacuna->setText("20");
    ASSERT_TRUE(forma->Parametri(p));
    EXPECT_EQ(p.odBroja, 0);
    EXPECT_EQ(p.doBroja, 0);
    EXPECT_EQ(p.odabir, "izlazni");
    EXPECT_TRUE(p.kontrolaUgovornogCjenika);
    forma->rbRacunJedan->setChecked(true);
    ASSERT_TRUE(forma->Parametri(p));
    EXPECT_EQ(p.odBroja, 10);
    EXPECT_EQ(p.doBroja, 20);
    // The planned-price choice unchecks the contract check; without list prices it is passed off.
    forma->rbDokumentNabavnaCijenaDokumentaJePlanskaCijena->click();
    EXPECT_FALSE(forma->cbKontrolaUgovornogCjenika->isChecked());
    forma->cbKontrolaUgovornogCjenika->setChecked(true);
    forma->cbCijenaIzCjenika->setChecked(false);
    EXPECT_FALSE(forma->cbKontrolaUgovornogCjenika->isEnabled());
    ASSERT_TRUE(forma->Parametri(p));
    EXPECT_EQ(p.odabir, "nabavna cijena je planska");
    EXPECT_FALSE(p.kontrolaUgovornogCjenika);
    // A single partner chosen but left empty stops the run without a word.
    forma->rbPoslovniPartnerJedan->setChecked(true);
    EXPECT_FALSE(forma->Parametri(p));
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_TRUE(seam.shown().isEmpty());
}

TEST_F(PreracunForme, RightsAndTheConfirmationStopTheRunAndAConfirmedRunRepricesTheInvoice) {
    pravo = "False";
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(seam.lastText(),
              "Nemate potrebna prava za Preračuna dokumenata zbog korekcije prodajnih cijena.");
    EXPECT_EQ(cijena(), "6.00/0.00/15.00");
    pravo = "True";
    seam.answer(QMessageBox::No, "Želite pokrenuti preračun?");
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(cijena(), "6.00/0.00/15.00");
    EXPECT_TRUE(forma->isVisible()) << "a refused run leaves the window open";
    // With the sales price-list check on, Vijak (in no sales list) is named and nothing is written.
    seam.answer(QMessageBox::Yes, "Želite pokrenuti preračun?");
    QString kontrola, redak;
    seam.onDialog([&](QDialog& d) {
        auto& g = dynamic_cast<sales::dokumenti::TfrmFakturiranjePreracunZbogKorekcijePorukaGrid&>(d);
        kontrola = g.gbRazlog->title();
        redak = g.grdStavke->item(0, 0)->text() + " / " + g.grdStavke->item(0, 1)->text();
        return QDialog::Accepted;
    });
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(kontrola, "Preračun nije moguć jer ova roba nema cijenu u prodajnom cjeniku: ");
    EXPECT_EQ(redak, "Ugovorni kupac / Vijak");
    EXPECT_EQ(cijena(), "6.00/0.00/15.00");
    EXPECT_TRUE(forma->isVisible());
    forma->cbKontrolaProdajnogCjenika->setChecked(false);
    seam.answer(QMessageBox::Yes, "Želite pokrenuti preračun?");
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(seam.lastText(), "Preračun dokumenata zbog korekcije prodajnih cijena je obavljen.");
    EXPECT_EQ(cijena(), "8.00/5.00/19.00");
    EXPECT_FALSE(forma->isVisible()) << "a completed run closes the window";
}

// A clerk who may only open and look at sales, with the recalculation's general right, runs it
// from this window on his own login: the invoice takes the contract list's 8.00 less 5 %, with
// VAT 9.50, 2 × 9.50 = 19.00, stamped with his login. Over the same login a price of his own on
// the path the run opens is refused: 6.50, 2 × 6.50 × 1.25 = 16.25, which hangs together.
TEST_F(PreracunForme, AClerkWhoOnlyLooksAtSalesRepricesTheInvoiceFromThisWindow) {
    const QString login = "preracun_forme_" + QString::number(QCoreApplication::applicationPid());
    auto referent = testsupport::vezaNovogKorisnika(login, "Preracun-Forme-1");
    testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Pristup");
    testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Pregled");
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(conn);
    const QString uid =
        vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + login + "'").toString();
    vlasnik.Execute("INSERT INTO Prava (ID, UserID, UserNAME) VALUES (gen_random_uuid(), " + uid + ", '" +
                    login + "')");
    vlasnik.Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'RobnoOmoguciPreracunZbogKorekcije', true)");
    const QString zaglavlje =
        conn.ExecuteScalar("SELECT ZaglavljeID FROM FakturiranjeStavke WHERE ID = '" + stavka + "'")
            .toString();
    const QString vlastitaCijena = "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije'); SELECT "
                                   "welmo_putevi.OtvoriPut('preracun_zbog_korekcije', ARRAY['" +
                                   zaglavlje +
                                   "']::uuid[]); UPDATE FakturiranjeStavke SET PorezNaDodanuVrijednostID = "
                                   "(SELECT r.PorezNaDodanuVrijednostID "
                                   "FROM FakturiranjeRoba r WHERE r.ID = RobaID), IzlaznaCijena = 6.5, "
                                   "IzlazniIznos = 16.25 WHERE ID = '" +
                                   stavka + "'";
    const auto pokusaj = [&] {
        referent->BeginTrans();
        QString stanje;
        try {
            referent->Execute(vlastitaCijena);
        } catch (const ado::EDatabaseError& e) {
            stanje = e.sqlState();
        }
        referent->RollbackTrans();
        return stanje.toStdString();
    };
    EXPECT_EQ(pokusaj(), "42501");

    framework::shellHooks().connMain = referent.get();
    const auto vrati = qScopeGuard([&] { framework::shellHooks().connMain = &conn; });
    forma->cbKontrolaProdajnogCjenika->setChecked(false);
    seam.answer(QMessageBox::Yes, "Želite pokrenuti preračun?");
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(seam.lastText(), "Preračun dokumenata zbog korekcije prodajnih cijena je obavljen.");
    EXPECT_EQ(cijena(), "8.00/5.00/19.00");
    EXPECT_EQ(conn.ExecuteScalar("SELECT UpdateUser FROM FakturiranjeStavke WHERE ID = '" + stavka + "'")
                  .toString(),
              login);
    EXPECT_EQ(pokusaj(), "42501");
    EXPECT_EQ(cijena(), "8.00/5.00/19.00");
}

// A period across 1.1.2023 holds kuna and euro documents: the run is refused with the
// currency message before the question, and neither document is repriced; the rule itself
// refuses such a period as well.
TEST_F(PreracunForme, PeriodAcrossTheChangeToEuroIsRefused) {
    // The kuna's period until 2022 is the one a new installation ships.
    forma->dtpOdDatuma->SetDate(QDate(2022, 12, 1));
    forma->dtpDoDatuma->SetDate(QDate::currentDate());
    seam.allowUnscriptedNotices(true);
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(
        seam.lastText().contains("U traženom periodu datuma valuta nije ista.\r\n- na datum 01.12.2022. "
                                 "valuta je Kuna"))
        << seam.lastText().toStdString();
    EXPECT_EQ(cijena(), "6.00/0.00/15.00");
    EXPECT_TRUE(forma->isVisible());

    sales::dokumenti::ParametriPreracuna p;
    p.odDatuma = QDate(2022, 12, 1);
    p.doDatuma = QDate::currentDate();
    EXPECT_THROW(sales::dokumenti::PreracunZbogKorekcije(conn).Preracunaj(p), std::runtime_error);
    EXPECT_EQ(cijena(), "6.00/0.00/15.00");
}

} // namespace

// A click on the bottom panel arms the diagnostic display: the next completed run puts the
// recalculation's statement on the clipboard and says so; after it the display is off again.
TEST_F(PreracunForme, TheBottomPanelsClickPutsTheRunsStatementOnTheClipboard) {
    auto* panel = forma->findChild<QWidget*>("pnlBottom");
    ASSERT_TRUE(panel);
    QApplication::clipboard()->clear();
    const auto klik = [&] {
        QMouseEvent pusti(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &pusti);
    };
    seam.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    klik();
    seam.answer(QMessageBox::Ok, "Prikaz upita deaktiviran.");
    klik();
    seam.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    klik();
    forma->cbKontrolaProdajnogCjenika->setChecked(false);
    seam.answer(QMessageBox::Yes, "Želite pokrenuti preračun?");
    seam.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    seam.answer(QMessageBox::Ok, "Preračun dokumenata zbog korekcije prodajnih cijena je obavljen.");
    framework::Guard([&] { forma->btnPotvrdiClick(); });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("WITH sel AS"))
        << QApplication::clipboard()->text().left(80).toStdString();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("UPDATE FakturiranjeStavke"));
    EXPECT_EQ(cijena(), "8.00/5.00/19.00");
}
