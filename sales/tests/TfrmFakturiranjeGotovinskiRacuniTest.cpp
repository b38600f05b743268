// The cash invoice form offscreen, on the test database: a cash sale from the first receipt of
// the day (its float) through the items to the payment dialog, the closing and the fiscalization
// (here the fiscalization step is a recording stand-in; the receipt builder's own test sends it
// to the fake fiscal service), the refusals, and a fiscalization that fails.
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "documents/TfrmNabavaPregledPozicija.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "sales/dokumenti/FaksimilNaViseDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "sales/dokumenti/TfrmPOSNagrada.h"
#include "sales/dokumenti/TfrmPorukaInputPopustNaRacun.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/TfrmPorukaLookup.h"
#include "framework/izvjestaj/TfrmIspisOmotnice.h"
#include "funkcije/PologBlagajne.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/Modul.h"
#include "shell/UslugeMreze.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace framework;
using sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni;
using sales::dokumenti::TfrmFakturiranjeKnjizenjeNacinPlacanja;

namespace {

// The uid of the cashier the tests sign in as (the suite's login): his settings rows, also where the
// owner writes them.
QString uidBlagajnika() {
    return "(SELECT uid FROM sysusers WHERE login = '" + testsupport::suiteParams().User + "')";
}

QString idGotovinskiRacuni(const QString& sql) {
    return "{" + db().ExecuteScalar(sql).toString().toUpper() + "}";
}

// With WELMO_SCREENSHOT_DIR set, pictures for docs/.
void slika(QWidget& w, const QString& ime, QSize velicina = {1280, 860}) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(velicina);
        w.show();
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

class CashInvoiceForm : public ::testing::Test {
protected:
    QString ro, pj, klasa, krajnja, djelatnik, vijak, kartica, partner;
    QStringList fiskalizirano;
    bool servisRadi = true;
    bool bezZadaneJedinice = false; // the entity names no default unit

    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(db()).Execute(
            "ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
            "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4)");
    }
    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeStatusiBlagajne; DELETE FROM FakturiranjePostavke");
        ro = salestest::uViticama(
            testsupport::connOwner()
                .ExecuteScalar(
                    "INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana, USustavuPDVa, "
                    "DatumPrimjeneFiskalizacije) VALUES ('Dućan d.o.o.', '15', 1, '2013-01-01') RETURNING ID")
                .toString());
        pj = idGotovinskiRacuni(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "FisOznakaSlijednosti, Prodaja, FisDatumVrijemeSlanja, FisDatumVrijemePrijaveNovogRadnogVremena) "
            "VALUES ('" +
            ro + "', 'Dućan Ilica', 'D', 'PJ1', 'P', 1, now(), now()) RETURNING ID");
        // The shipped cash class and retail receipts (their till mark typed into the document kinds'
        // register), closed and posted statuses, purposes and 25 % rate.
        klasa = salestest::uViticama(salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                                              QStringLiteral("Naziv = 'Gotovinski računi'")));
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi krajnja potrošnja"),
                                                   {{QStringLiteral("FiskalnaOznakaBlagajne"), "1"}}),
                  QString());
        krajnja = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Računi krajnja potrošnja")));
        // The kind's usual float as a new installation has it (none), written by the float dialog's own
        // routine: an earlier test may have remembered one.
        ASSERT_TRUE(funkcije::RobnoSpremiPologBlagajne(db(), QStringLiteral("FAK"), QString(), krajnja,
                                                       QDate::currentDate(), rtl::Currency()));
        for (const char* oznaka : {"Z", "K"})
            salestest::isporuceniRed(QStringLiteral("StatusiKnjizenja"),
                                     "Oznaka = " + rtl::QuotedStr(QString::fromLatin1(oznaka)));
        const QString pdv = salestest::uViticama(salestest::pdv(QStringLiteral("PDV25")));
        vijak = idGotovinskiRacuni(
            "INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, PorezNaDodanuVrijednostID) VALUES "
            "('Vijak', 75.345, 10, '" +
            pdv + "') RETURNING ID");
        djelatnik = idGotovinskiRacuni(
            "INSERT INTO FakturiranjeDjelatnici (Ime, Identifikator, OIB, Oznaka) VALUES ('Ana', '7', "
            "'12345678903', 'AN') RETURNING ID");
        // The shipped card.
        kartica = salestest::uViticama(salestest::isporuceniRed(QStringLiteral("FakturiranjeKartice"),
                                                                QStringLiteral("Naziv = 'Visa'")));
        partner = idGotovinskiRacuni(
            "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Kupac d.d.', '69435151530') "
            "RETURNING ID");

        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaRokPlacanjaDana")
                return "15";
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return bezZadaneJedinice ? QString() : pj;
            if (kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return "True";
            return {};
        };
        dokumentServisi().PravoKorisnika = [](const QString&) { return QStringLiteral("True"); };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
        auto& g = sales::dokumenti::gotovinskiServisi();
        g.IdentificiraniDjelatnik = [this] { return djelatnik; };
        g.FiskalniTestniNacin = [] { return false; };
        g.DohvatiRadnoVrijeme = [](const auto&) { return QString(); };
        // The fiscalization step: a JIR and ZKI written back while the service answers.
        g.FiskalizirajRacun = [this](const QString& jedinica, const QString& zaglavlje) {
            EXPECT_EQ(jedinica.toUpper().remove('{').remove('}'), pj.toUpper().remove('{').remove('}'));
            fiskalizirano << zaglavlje;
            if (!servisRadi)
                return false;
            db().Execute("UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = "
                         "'0123456789abcdef0123456789abcdef', FisJIR = "
                         "'f81d4fae-7dec-11d0-a765-00a0c91e6bf6' WHERE ID "
                         "= '" +
                         zaglavlje + "'");
            return true;
        };
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    void open() {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        args.VrijednostFiltera = "Računi krajnja potrošnja";
        form = qobject_cast<TfrmFakturiranjeGotovinskiRacuni*>(
            registar.create("TfrmFakturiranjeGotovinskiRacuni", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_EQ(form->cmbFilter->currentText(), "Računi krajnja potrošnja");
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, m);
            form->FormKeyUp(k, m);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    QVariant stored(const QString& col, const QString& zaglavlje) {
        return db().ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje +
                                  "'");
    }
    // The first receipt of the day: its float is asked, in one dialog, when it is saved; the
    // dialog offers the usual float and, when asked, remembers the amount as the usual one.
    void prviRacun(const QString& polog, bool zapamti = false, const QString& ponudeno = "0,00") {
        key(Qt::Key_Plus);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        seam.onDialog([polog, zapamti, ponudeno](QDialog& d) {
            auto* input = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
            EXPECT_TRUE(input);
            EXPECT_TRUE(d.windowTitle().startsWith("POLOG BLAGAJNE na dan "));
            auto* chk = d.findChild<QCheckBox*>("chkZapamtiPolog");
            EXPECT_TRUE(chk);
            if (input) {
                EXPECT_EQ(input->edtPoruka->text(), ponudeno);
                input->edtPoruka->setText(polog);
            }
            if (chk)
                chk->setChecked(zapamti);
            if (zapamti)
                slika(d, "gotovinski-racun-polog.png", {460, 150});
            return int(QDialog::Accepted);
        });
        key(Qt::Key_F12);
    }
    // The payment dialog driven by a handler; answers what the dialog ended with.
    void plati(const std::function<void(TfrmFakturiranjeKnjizenjeNacinPlacanja&)>& radnja) {
        seam.onDialog([&](QDialog& d) {
            auto* p = dynamic_cast<TfrmFakturiranjeKnjizenjeNacinPlacanja*>(&d);
            EXPECT_TRUE(p);
            if (p)
                radnja(*p);
            return d.result();
        });
        key(Qt::Key_F10);
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjeGotovinskiRacuni> form;
};

TEST_F(CashInvoiceForm, CashSaleFromFirstReceiptToFiscalizedClosing) {
    open();
    EXPECT_EQ(form->labNefiskaliziranih->text(), "Svi računi su fiskalizirani.");
    // First receipt of the day: a float of 100,00 in the one dialog, the usual 0 kept.
    prviRacun("100,00");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString racun = z("ID").AsString();
    EXPECT_EQ(stored("Broj", racun).toInt(), 1);
    EXPECT_EQ(stored("Valuta", racun).toDate(), stored("Datum", racun).toDate().addDays(15));
    EXPECT_EQ(stored("FakturiraID", racun).toString().toUpper(), djelatnik.mid(1, 36));
    EXPECT_EQ(db().ExecuteScalar("SELECT IznosPologa FROM FakturiranjeStatusiBlagajne").toString(),
              "100.0000");

    // Goods: the euro price 10 with 25 % VAT ends with the tax in the price.
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    EXPECT_TRUE(form->rbNamjenaPorezJeUCijeni->isChecked());
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.5);
    set(s("IzlaznaKolicina"), 2);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 25);
    EXPECT_EQ(form->eCijenaSPDV->text(), "12,50");
    EXPECT_EQ(form->eCijenaSRabatom->text(), "12,5000");
    slika(*form, "gotovinski-racun-unos-stavke.png");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // A typed amount on a second line: 3 at 27,10 with 25 % in the price gives the price
    // 9,033333, and 3 x 9,033333 = 27,099999 keeps the amount typed (not 3 x 9,03 = 27,09).
    key(Qt::Key_Plus);
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    set(s("IzlazniIznos"), 27.1);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 9.033333);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 27.1);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", racun).toString(), "52.1000");
    EXPECT_EQ(form->lblUkupanIznos->text(), "52,10");

    // The payment dialog: a first payment puts everything into cash; too little handed over is refused.
    plati([&](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) {
        EXPECT_EQ(p.lblIznos->text(), "52,10");
        EXPECT_EQ(p.lblZaVratiti->text(), "0,00");
        Guard([&] {
            z("Gotovina").SetAsFloat(40);
            z("Uplata").SetAsFloat(20);
        });
        p.Popuni(sales::dokumenti::VrstaPlacanja::Kartice);
        EXPECT_DOUBLE_EQ(z("Kartice").AsFloat(), 12.1);
        seam.answer(QMessageBox::Ok, "Ukupan iznos uplate ne može biti manji od iznosa gotovine.");
        p.btnPotvrdiClick();
        EXPECT_EQ(p.result(), 0);
        EXPECT_TRUE(seam.lastText().contains("- Morate izabrati vrstu kartice."));
        Guard([&] {
            z("KarticaID").SetValue(kartica);
            z("Uplata").SetAsFloat(60);
        });
        EXPECT_EQ(p.lblZaVratiti->text(), "7,90");
        slika(p, "gotovinski-racun-nacin-placanja.png", {560, 620});
        p.btnPotvrdiClick();
    });
    EXPECT_EQ(stored("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", racun).toString(),
              "Z")
        << seam.lastText().toStdString();
    EXPECT_EQ(
        stored("Gotovina::text || '/' || Kartice::text || '/' || Uplata::text || '/' || FisIznosUkupno::text",
               racun)
            .toString(),
        "40.0000/12.1000/60.0000/52.1000");
    EXPECT_EQ(stored("FiskalniBroj", racun).toInt(), 1);
    EXPECT_EQ(stored("Zakljucen", racun).toInt(), 1);
    EXPECT_FALSE(stored("FisDatumVrijemeIzdavanja", racun).isNull());
    EXPECT_EQ(fiskalizirano, QStringList{racun});
    EXPECT_EQ(z("FisJIR").AsString(), "f81d4fae-7dec-11d0-a765-00a0c91e6bf6");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    slika(*form, "gotovinski-racun-zaglavlja.png");

    // Never twice: a closed receipt is refused before the dialog opens.
    key(Qt::Key_F10);
    EXPECT_EQ(seam.lastText(), "Dokument se ne može mijenjati jer je zaključen/knjižen!");
    EXPECT_EQ(fiskalizirano.size(), 1);

    // The buyer of an R1 receipt may still be put on the closed receipt.
    seam.onDialog([&](QDialog& d) {
        auto* b = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2*>(&d);
        EXPECT_TRUE(b);
        Guard([&] { z("PoslovniPartnerID").SetValue(partner); });
        if (b)
            b->btnPotvrdiClick();
        return d.result();
    });
    form->mnuUnosPoslovnogPartneraZaR1R2Click();
    EXPECT_EQ(stored("PoslovniPartner", racun).toString(), "Kupac d.d.");
    EXPECT_EQ(stored("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", racun).toString(),
              "Z");
}

// A clerk who may only open and look at sales is told he may not close the receipt before the
// payment dialog opens (F10 and the menu alike); the receipt stays open.
TEST_F(CashInvoiceForm, AViewOnlyClerkIsToldBeforeThePaymentDialog) {
    open();
    prviRacun("0,00");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString racun = z("ID").AsString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    shellHooks().ProvjeriPravoModula = [](const QString&, const QString& pravo, bool poruka) {
        if (pravo == "Pristup" || pravo == "Pregled")
            return true;
        if (poruka)
            ShowMessage(QStringLiteral("Niste ovlašteni."));
        return false;
    };
    const std::function<void()> zatvaranja[] = {[&] { key(Qt::Key_F10); },
                                                [&] { form->mnuZakljuciDokumentClick(); }};
    for (const auto& zatvori : zatvaranja) {
        seam.clear();
        seam.allowUnscriptedNotices(true);
        zatvori();
        ASSERT_EQ(seam.shown().size(), 1);
        EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
        EXPECT_TRUE(db().ExecuteScalar("SELECT StatusKnjizenjaID FROM FakturiranjeZaglavlja WHERE ID = '" +
                                       racun + "'")
                        .isNull());
    }
}

// An entity without a selling unit: the clerk, who cannot open the entities' register, is told
// that the administrator sets it; a user with the right to the important data is shown its page.
TEST_F(CashInvoiceForm, WithoutASellingUnitTheClerkIsToldWhoSetsIt) {
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjePoslovneJedinice SET Prodaja = 0");
    open();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Gotovinski račun se ne može izdati:\r\n\r\n- poslovna "
                                                 "jedinica prodaje poslovnog subjekta\r\n\r\nTe podatke "
                                                 "postavlja administrator programa."));
    delete form.data();
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    seam.clear();
    open();
    testsupport::oduzmiOpcePravo("VazniMaticniIFiskalniPodaci");
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Morate definirati pretpostavljenu poslovnu jedinicu "
                                "prodaje.\r\n[Program - Matični podaci - Poslovni subjekti - "
                                "Robno ...]"));
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjePoslovneJedinice SET Prodaja = 1");
}

// A receipt that could not be numbered and fiscalized is not closed: the kind's register mark
// taken away after the receipt was written and the unit without its sequence mark are named
// together, with who sets them; the payment dialog does not open and the receipt stays open.
TEST_F(CashInvoiceForm, AReceiptWithoutWhatItsFiscalizationNeedsIsRefusedWithEveryMissingSetting) {
    open();
    prviRacun("0,00");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString racun = z("ID").AsString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The kind's till mark emptied in the document kinds' register (typed again by the next set-up),
    // the unit's sequence mark by the administrator.
    ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi krajnja potrošnja"),
                                               {{QStringLiteral("FiskalnaOznakaBlagajne"), QVariant()}}),
              QString());
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FisOznakaSlijednosti = NULL WHERE ID = '" + pj + "'");
    seam.clear();
    form->mnuZakljuciDokumentClick();
    ASSERT_EQ(seam.shown().size(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Račun nije zaključen: za njegov broj i fiskalizaciju nedostaje:\r\n"
                                "\r\n- fiskalna oznaka blagajne vrste dokumenta \"Računi krajnja potrošnja\""
                                "\r\n- oznaka slijednosti poslovne jedinice \"Dućan Ilica\""
                                "\r\n\r\nTe podatke postavlja administrator programa."));
    EXPECT_TRUE(
        db().ExecuteScalar("SELECT StatusKnjizenjaID FROM FakturiranjeZaglavlja WHERE ID = '" + racun + "'")
            .isNull());
    EXPECT_EQ(stored("ISNULL(Zakljucen, 0)", racun).toInt(), 0);
}

// Remembered in the one float dialog, the amount is the document kind's usual float; left
// unticked, the usual float stays as it was. The entity's only unit is chosen without a default.
TEST_F(CashInvoiceForm, TheFloatDialogRemembersTheAmountOnlyWhenAsked) {
    const QDate danas = QDate::currentDate();
    bezZadaneJedinice = true;
    struct Case {
        const char* polog;
        bool zapamti;
        double uobicajeni; // the usual float afterwards
    };
    const Case cases[] = {{"80,00", false, 0}, {"75,50", true, 75.5}};
    for (const Case& c : cases) {
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; "
            "DELETE FROM FakturiranjeStatusiBlagajne");
        open();
        EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
        prviRacun(c.polog, c.zapamti);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_DOUBLE_EQ(funkcije::RobnoDajPologBlagajne(db(), "FAK", {}, krajnja, danas).toDouble(),
                         c.uobicajeni)
            << c.polog;
        Guard([&] { form->qStavke->Cancel(); });
        delete form.data();
    }
}

TEST_F(CashInvoiceForm, SecondReceiptIsSavedAtOnceAndAFailedFiscalizationLeavesItClosedAndCounted) {
    open();
    prviRacun("50");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    // Closing without items is refused.
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    key(Qt::Key_F10);
    EXPECT_EQ(seam.lastText(), "Nemate upisanu niti jednu stavku.");

    // The second receipt of the day is saved as soon as it is inserted: straight to its items.
    key(Qt::Key_Plus);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    const QString drugi = z("ID").AsString();
    EXPECT_EQ(stored("Broj", drugi).toInt(), 2);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);

    // A unit archiving its receipts into a folder that does not exist refuses the closing.
    form->btnZaglavljaClick();
    db().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1, RobnoPutanjaZaExportRacuna = "
        "'/nema/te/mape'");
    key(Qt::Key_F10);
    EXPECT_TRUE(
        seam.lastText().startsWith("U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je "
                                   "arhiviranje računa u mapu koja ne postoji."));
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 0");

    // The service is down: the receipt is closed with its number and payment, without a JIR,
    // and counted for subsequent fiscalization.
    servisRadi = false;
    plati([](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) { p.btnPotvrdiClick(); });
    EXPECT_EQ(stored("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", drugi).toString(),
              "Z");
    EXPECT_EQ(stored("Gotovina", drugi).toString(), "12.5000");
    EXPECT_EQ(stored("FiskalniBroj", drugi).toInt(), 1);
    EXPECT_TRUE(stored("FisJIR", drugi).isNull());
    EXPECT_EQ(form->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 1");
    EXPECT_FALSE(form->btnNaknadnaFiskalizacija->isHidden());
    // The first receipt stays open, without payment.
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE Gotovina IS NULL").toInt(),
              1);
}

// The second receipt of a day is saved at once and its items page starts a line by itself: F12
// on that line with no goods and nothing typed drops it, a goods-less line with something typed
// is refused, and the receipt without a real line is not closed.
// A clerk starts a new receipt and clicks the "Stavke" tab instead of saving the header: he is
// asked once whether to go on to the items; "Ne" keeps him on the header still being written,
// "Da" saves it (the day's float asked as its save asks it) and opens the items page on a started
// line, whose goods are saved on the receipt; no refusal about changes made meanwhile.
TEST_F(CashInvoiceForm, TheItemsTabSavesANewReceiptsHeaderFirst) {
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    QTabBar* kartice = form->pcZaglavljaStavke->tabBar();
    const auto klikNaStavke = [&] {
        QTest::mouseClick(kartice, Qt::LeftButton, {},
                          kartice->tabRect(form->pcZaglavljaStavke->indexOf(form->tsStavke)).center());
    };
    seam.answer(QMessageBox::No, "Želite prijeći na unos stavaka?");
    klikNaStavke();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    QApplication::processEvents();
    EXPECT_TRUE(form->pnlZaglavljaUnos->isAncestorOf(QApplication::focusWidget()))
        << "the header's fields keep the typing";
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 0);

    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    seam.onDialog([](QDialog& d) {
        auto* input = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
        EXPECT_TRUE(input);
        if (input)
            input->edtPoruka->setText("20,00");
        return int(QDialog::Accepted);
    });
    klikNaStavke();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    const QString racun = z("ID").AsString();
    EXPECT_EQ(stored("Broj", racun).toInt(), 1);
    EXPECT_EQ(db().ExecuteScalar("SELECT IznosPologa FROM FakturiranjeStatusiBlagajne").toString(),
              "20.0000");

    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_FALSE(seam.lastText().contains("mijenjani")) << seam.lastText().toStdString();
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", racun).toString(), "25.0000");
}

TEST_F(CashInvoiceForm, TheStartedLineWithoutGoodsIsNeverSaved) {
    open();
    prviRacun("50");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    const QString drugi = z("ID").AsString();
    const auto stavaka = [&] {
        return db()
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + drugi + "'")
            .toInt();
    };
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(stavaka(), 0);
    EXPECT_TRUE(form->qStavke->IsEmpty());

    struct Case {
        const char* polje;
        QVariant vrijednost;
    };
    const Case upisano[] = {{"IzlaznaKolicina", 2}, {"IzlazniRabatPosto", 10}, {"Opis", "dostava"}};
    for (const Case& c : upisano) {
        key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << c.polje;
        set(s(c.polje), c.vrijednost);
        key(Qt::Key_F12);
        EXPECT_EQ(seam.lastText(), "Niste izabrali robu.") << c.polje;
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << c.polje;
        EXPECT_EQ(stavaka(), 0) << c.polje;
        Guard([&] { form->qStavke->Cancel(); });
    }

    form->btnZaglavljaClick();
    key(Qt::Key_F10);
    EXPECT_EQ(seam.lastText(), "Nemate upisanu niti jednu stavku.");
    EXPECT_TRUE(stored("StatusKnjizenjaID", drugi).isNull());
    EXPECT_TRUE(fiskalizirano.isEmpty());
}

TEST_F(CashInvoiceForm, DiscountOnTheWholeReceiptAndACancelledPayment) {
    open();
    prviRacun("10");
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    key(Qt::Key_Plus);
    set(s("RobaID"), vijak);
    set(s("IzlazniRabatPosto"), 5);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    // "On all items" is refused while an item has its own discount; "items without one" takes
    // only the first: 12,50 less 10 % = 11,25, plus 12,50 less 5 % = 11,88 (11,875 to 2 decimals).
    seam.onDialog([](QDialog& d) {
        auto* p = dynamic_cast<sales::dokumenti::TfrmPorukaInputPopustNaRacun*>(&d);
        p->edtPoruka->setText("10");
        p->btnPotvrdiClick();
        return d.result();
    });
    seam.answer(QMessageBox::Ok, "Ne možete dati popust na cijeli račun dok postoje popusti u stavkama.");
    form->UnosPopustaNaRacun();
    seam.onDialog([](QDialog& d) {
        auto* p = dynamic_cast<sales::dokumenti::TfrmPorukaInputPopustNaRacun*>(&d);
        p->rbVrstaNaStavkeBezPopusta->setChecked(true);
        p->edtPoruka->setText("10");
        p->btnPotvrdiClick();
        return d.result();
    });
    form->UnosPopustaNaRacun();
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT string_agg(IzlazniRabatPosto::text || ':' || IzlazniIznos::text, ' ' ORDER "
                      "BY RedniBroj) FROM FakturiranjeStavke")
                  .toString(),
              "10.000000:11.2500 5.000000:11.8800");
    EXPECT_EQ(stored("FisIznosUkupno", racun).toString(), "23.1300");

    // A cancelled payment leaves the receipt open, with the item total for the fiscal request.
    form->btnZaglavljaClick();
    plati([](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) { p.reject(); });
    EXPECT_TRUE(stored("StatusKnjizenjaID", racun).isNull());
    EXPECT_TRUE(stored("Gotovina", racun).isNull());
    EXPECT_EQ(stored("FisIznosUkupno", racun).toString(), "23.1300");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_TRUE(fiskalizirano.isEmpty());
}

// "+" beside the buyer of the payment dialog and of the R1/R2 buyer dialog: a partner added by
// the quick add becomes the receipt's buyer; given up, the buyer stays.
TEST_F(CashInvoiceForm, ANewPartnerFromThePaymentAndTheBuyerDialogs) {
    open();
    prviRacun("10");
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const auto dodaj = [&](const QString& naziv) {
        seam.onShownDialog([naziv](QDialog& d) {
            auto& p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj&>(d);
            Guard([&] { p.qMain->FieldByName("Naziv1").SetAsString(naziv); });
            p.btnPotvrdi->click();
        });
    };
    plati([&](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) {
        EXPECT_EQ(p.btnNoviPoslovniPartner->toolTip(), "Dodaj novog poslovnog partnera");
        seam.onDialog([](QDialog& d) { return int(d.result()); }); // given up
        p.btnNoviPoslovniPartner->click();
        EXPECT_TRUE(z("PoslovniPartnerID").IsNull());
        dodaj("Kupac s blagajne " + stamp);
        p.btnNoviPoslovniPartner->click();
        EXPECT_EQ(p.lePoslovniPartner->text(), "Kupac s blagajne " + stamp);
        p.btnPotvrdiClick();
    });
    EXPECT_EQ(stored("PoslovniPartner", racun).toString(), "Kupac s blagajne " + stamp)
        << seam.lastText().toStdString();
    // The R1/R2 buyer of the closed receipt, added the same way.
    seam.onDialog([&](QDialog& d) {
        auto& b = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2&>(d);
        EXPECT_EQ(b.btnNoviPoslovniPartner->toolTip(), "Dodaj novog poslovnog partnera");
        dodaj("Kupac R1 " + stamp);
        b.btnNoviPoslovniPartner->click();
        EXPECT_EQ(b.lePoslovniPartner->text(), "Kupac R1 " + stamp);
        b.btnPotvrdiClick();
        return d.result();
    });
    form->mnuUnosPoslovnogPartneraZaR1R2Click();
    EXPECT_EQ(stored("PoslovniPartner", racun).toString(), "Kupac R1 " + stamp);
}

// On a touch screen the main window's numeric keypad beside the payment dialog is hidden before
// the quick add opens; without on-screen keyboards it is left as it is.
TEST_F(CashInvoiceForm, TheNumericKeypadGivesWayToTheQuickAdd) {
    open();
    prviRacun("10");
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    QWidget glavni;
    auto* tipkovnica = new QWidget(&glavni);
    tipkovnica->setObjectName("keybNumPad");
    shellHooks().GlavniProzor = [&glavni] { return &glavni; };
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch screen" : "keyboard");
        shellHooks().PrikaziTouchKeyBoard = [touch] { return touch; };
        tipkovnica->show();
        bool skrivena = false;
        plati([&](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) {
            seam.onDialog([&](QDialog& d) {
                skrivena = tipkovnica->isHidden();
                return int(d.result()); // given up
            });
            p.btnNoviPoslovniPartner->click();
            p.reject();
        });
        EXPECT_EQ(skrivena, touch);
    }
}

// The buyer chosen in the payment dialog shows his address line, tax number, phone and contact
// person; his organisational units are offered, and a unit of another partner is emptied.
TEST_F(CashInvoiceForm, BuyerDataAndHisUnitsInThePaymentDialog) {
    // The buyer's shipped post office.
    const QString posta = salestest::uViticama(salestest::isporuceniRed(
        QStringLiteral("Poste"), QStringLiteral("Broj = '10410' AND Naziv = 'Velika Gorica'")));
    db().Execute("UPDATE PoslovniPartneri SET Adresa = 'Ilica 1', PostaID = '" + posta +
                 "', Telefon = '01 234 567', KontaktOsoba = 'Ana Kovač' WHERE ID = '" + partner + "'");
    const QString drugi =
        idGotovinskiRacuni("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi d.o.o.') RETURNING ID");
    const QString prodaja = idGotovinskiRacuni(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES ('" +
        partner + "', 'Prodaja') RETURNING ID");
    const QString tudi = idGotovinskiRacuni(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES ('" + drugi +
        "', 'Nabava') RETURNING ID");
    open();
    prviRacun("10");
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    plati([&](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) {
        EXPECT_TRUE(p.PoslovniPartnerPodaci->text().isEmpty());
        Guard([&] {
            z("PoslovniPartnerID").SetValue(partner);
            z("PoslovniPartnerKontaktID").SetValue(prodaja);
        });
        p.PodesiLePoslovniPartnerKontakt();
        EXPECT_EQ(p.PoslovniPartnerPodaci->text(), "Ilica 1; 10410 Velika Gorica");
        EXPECT_EQ(p.PoslovniPartnerOIB->text(), "69435151530");
        EXPECT_EQ(p.PoslovniPartnerPodatak2->text(), "01 234 567; Ana Kovač");
        EXPECT_FALSE(p.PPKupacGradanin);
        EXPECT_EQ(p.lePoslovniPartnerKontakt->text(), "Prodaja");
        // A unit of another partner does not stay with this buyer.
        Guard([&] { z("PoslovniPartnerKontaktID").SetValue(tudi); });
        p.PodesiLePoslovniPartnerKontakt();
        EXPECT_TRUE(z("PoslovniPartnerKontaktID").IsNull());
        EXPECT_TRUE(p.lePoslovniPartnerKontakt->text().isEmpty());
        Guard([&] { z("PoslovniPartnerKontaktID").SetValue(prodaja); });
        p.btnPotvrdiClick();
    });
    EXPECT_EQ(stored("PoslovniPartnerKontaktID", racun).toString().toUpper(), prodaja.mid(1, 36).toUpper());
    // Ctrl+Shift+B asks in the receipts' own words.
    seam.answer(QMessageBox::No, QString("Želite ponovo generirati brojeve dokumenata za %1. godinu?")
                                     .arg(z("Datum").AsDate().year()));
    key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
}

// A float that cannot be written (here refused by the database, as when another workstation
// opened the same day at that moment) is reported, and the receipt is saved all the same.
TEST_F(CashInvoiceForm, AFloatThatCannotBeWrittenIsReportedAndTheReceiptSaved) {
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION odbij_polog() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'polog odbijen'; END $$; DROP TRIGGER IF EXISTS odbij ON "
        "FakturiranjeStatusiBlagajne; CREATE TRIGGER odbij BEFORE INSERT ON FakturiranjeStatusiBlagajne "
        "FOR EACH ROW EXECUTE FUNCTION odbij_polog()");
    open();
    key(Qt::Key_Plus);
    seam.onDialog([](QDialog& d) {
        dynamic_cast<framework::TfrmPorukaInputBroj&>(d).edtPoruka->setText("0");
        return int(QDialog::Accepted);
    });
    key(Qt::Key_F12);
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER IF EXISTS odbij ON FakturiranjeStatusiBlagajne");
    EXPECT_TRUE(seam.lastText().startsWith("Greška pri izlasku iz frmPologBlagajneDodatno.\r\n"))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains("polog odbijen")) << seam.lastText().toStdString();
    EXPECT_NE(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 1);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStatusiBlagajne").toInt(), 0);
}

// Confirming a payment: the write of the entries is tried first (a receipt closed meanwhile
// elsewhere is reported with the other refusals, nothing written); only when every check passed
// is the buyer's overdue balance asked about, and "&Ne" gives up the receipt.
TEST_F(CashInvoiceForm, ConfirmingTriesTheWriteAndAsksAboutTheBuyersOverdueItems) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const int godina = QDate::currentDate().year();
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FinancijskoPostavke");
    // The bookkeeper's chart, kinds and postings the clerk reads, written as the administrator.
    testsupport::connOwner().Execute("DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoIRA; "
                                     "DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja");
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                "VALUES (" +
                uidBlagajnika() + ", '%1-01-01', '%2-12-31')")
            .arg(godina - 1)
            .arg(godina));
    // An invoice of last year on the buyer's account, the shipped 1200, on the shipped kind of issued
    // invoices: 80,00 due long ago, all of it open.
    const QString konto = salestest::uViticama(
        salestest::isporuceniRed(QStringLiteral("KontniPlan"), QStringLiteral("Konto = '1200'")));
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET RobnoOtvoreneStavkeZaPPProvjeri = 1, "
                                     "RobnoOtvoreneStavkeZaPPKontoID = '" +
                                     konto + "' WHERE ID = '" + ro + "'");
    const QString ira = salestest::uViticama(salestest::isporuceniRed(
        QStringLiteral("FinancijskoDokumentiKnjizenja"), QStringLiteral("Naziv = 'Izlazni računi'")));
    const QString fz = salestest::uViticama(salestest::redAdministratora(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
        "Broj) VALUES ('" +
        ro + "', '" + ira + "', '" + QString("%1-03-01").arg(godina - 1) + "', 1)"));
    const QString fs = salestest::uViticama(salestest::redAdministratora(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, PoslovniPartnerID, KontoID, Dugovni, "
        "Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES ('" +
        fz + "', '" + partner + "', '" + konto + "', 80, 0, 80, 0)"));
    testsupport::connOwner().Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumValute) VALUES ('" + fs +
                                     "', '" + QString("%1-03-31").arg(godina - 1) + "')");

    open();
    prviRacun("10");
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    const QString zatvoren = "(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)";
    QString naslov;
    int pitanja = 0;
    const auto otvoreneStavke = [&](int odgovor) {
        seam.onDialog([&naslov, &pitanja, odgovor](QDialog& d) {
            auto& g = dynamic_cast<framework::TfrmPorukaDaNeGrid&>(d);
            naslov = g.windowTitle() + "|" + g.labNaslov->text() + "|" + g.labPoruka->text();
            ++pitanja;
            return odgovor;
        });
    };
    plati([&](TfrmFakturiranjeKnjizenjeNacinPlacanja& p) {
        Guard([&] { z("PoslovniPartnerID").SetValue(partner); });
        // Closed meanwhile on another workstation: the write is refused, the buyer not asked.
        db().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
                     "WHERE Oznaka = 'Z') WHERE ID = '" +
                     racun + "'");
        p.btnPotvrdiClick();
        EXPECT_EQ(p.result(), 0);
        EXPECT_EQ(pitanja, 0);
        EXPECT_TRUE(seam.lastText().startsWith(
            "Pozor!\r\n\r\n* Izmjena dokumenta nije uspjela!\r\nDokument se ne može mijenjati jer je "
            "zaključen/knjižen!"))
            << seam.lastText().toStdString();
        EXPECT_TRUE(stored("Gotovina", racun).isNull()) << "the tried write is rolled back";
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = '" + racun + "'");
        // Open again: the buyer's 80,00 is asked about; "&Ne" gives up.
        otvoreneStavke(framework::mrCancel);
        p.btnPotvrdiClick();
        EXPECT_EQ(p.result(), 0);
        EXPECT_EQ(pitanja, 1);
        EXPECT_TRUE(naslov.startsWith("OTVORENE STAVKE|Za ovog poslovnog partnera postoje neplaćeni računi u "
                                      "iznosu od 80,00 "))
            << naslov.toStdString();
        EXPECT_TRUE(naslov.endsWith("|Želite nastaviti s izdavanjem računa?")) << naslov.toStdString();
        EXPECT_EQ(seam.lastText(), "Pozor!\r\n\r\n- Odustali ste od izdavanja računa.\r\n\r\nNe možete "
                                   "nastaviti s izdavanjem računa.");
        EXPECT_TRUE(stored(zatvoren, racun).isNull());
        // "&Da" closes the receipt for the buyer.
        otvoreneStavke(framework::mrOk);
        p.btnPotvrdiClick();
    });
    EXPECT_EQ(pitanja, 2);
    EXPECT_EQ(stored(zatvoren, racun).toString(), "Z");
    EXPECT_EQ(stored("PoslovniPartner", racun).toString(), "Kupac d.d.");
    EXPECT_EQ(stored("Gotovina", racun).toString(), "12.5000");
}

} // namespace

namespace {

// The sign-in dialog answered by typing an identifier (one character confirms at once here), or
// given up.
void prijava(testsupport::ScriptedDialogs& seam, const QString& identifikator) {
    seam.onDialog([identifikator](QDialog& d) {
        auto& izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika&>(d);
        EXPECT_EQ(izbor.windowTitle(), "Identifikacija djelatnika");
        Guard([&] {
            izbor.FormShow();
            if (identifikator.isEmpty())
                izbor.btnZatvori->click();
            else
                izbor.edtIdentifikator->setText(identifikator);
        });
        return izbor.result();
    });
}

} // namespace

TEST_F(CashInvoiceForm, StaffSignInAfterPaymentAndFromItsButton) {
    const QString ivo = idGotovinskiRacuni(
        "INSERT INTO FakturiranjeDjelatnici (Ime, Identifikator, OIB, Oznaka) VALUES ('Ivo', "
        "'8', '98765432106', 'IV') RETURNING ID");
    // Only Ana and Ivo may work at the till (the suite's earlier staff rows are retired).
    db().Execute("UPDATE FakturiranjeDjelatnici SET NijeAktivan = 1 WHERE ID NOT IN ('" + djelatnik + "', '" +
                 ivo + "')");
    open();
    prviRacun("10");
    const QString prvi = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    form->btnZaglavljaClick();

    // Paid with "Uvijek identificiraj djelatnika" ticked: Ivo signs in and issues the next receipt;
    // the paid one keeps Ana.
    form->cbUvijekIdentificirajDjelatnika->setChecked(true);
    seam.onDialog([](QDialog& d) {
        Guard([&] { dynamic_cast<TfrmFakturiranjeKnjizenjeNacinPlacanja&>(d).btnPotvrdiClick(); });
        return d.result();
    });
    prijava(seam, "8");
    key(Qt::Key_F10);
    EXPECT_EQ(stored("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", prvi).toString(),
              "Z");
    EXPECT_EQ(form->Djelatnik(), ivo);
    EXPECT_EQ("{" + stored("FakturiraID", prvi).toString().toUpper() + "}", djelatnik);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString drugi = z("ID").AsString();
    EXPECT_EQ("{" + stored("FakturiraID", drugi).toString().toUpper() + "}", ivo);

    // "Izbor djelatnika": Ana takes over the current receipt.
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    Guard([&] { form->qZaglavlja->Locate("ID", drugi); });
    ASSERT_EQ(z("ID").AsString(), drugi);
    prijava(seam, "7");
    form->btnIzborDjelatnika->click();
    EXPECT_EQ("{" + stored("FakturiraID", drugi).toString().toUpper() + "}", djelatnik)
        << seam.lastText().toStdString();
    EXPECT_EQ(form->Djelatnik(), djelatnik);

    // A sign-in given up closes the form.
    prijava(seam, {});
    form->btnIzborDjelatnika->click();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CashInvoiceForm, CommandsOfTheMenusAndKeys) {
    // The document dialogs of the other modules are recorded by name and amount.
    QStringList dijalozi;
    dokumentServisi().OtvoriDijalog = [&](TfrmInheritZaglavljaStavke&, const QString& ime, double iznos) {
        dijalozi << ime + "/" + QString::number(iznos);
        return true;
    };
    const QString posta = salestest::uViticama(salestest::isporuceniRed(
        QStringLiteral("Poste"), QStringLiteral("Broj = '10000' AND Naziv = 'Zagreb'")));
    db().Execute("UPDATE PoslovniPartneri SET Naziv2 = 'Poslovnica Centar', Adresa = 'Ilica 1', PostaID = '" +
                 posta + "' WHERE ID = '" + partner + "'");
    // The shipped kinds of work, "Montaža" among them.
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeStanje");
    open();
    prviRacun("0");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    // Item dialogs wait for the item to be saved.
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Prvo spremite izmjene za tekuću stavku.");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // Stock of the sold goods in the unit: 3 out of an output kind, nothing in.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(db().ExecuteScalar("SELECT Stanje::text FROM FakturiranjeStanje WHERE RobaID = '" + vijak +
                                 "' AND PoslovnaJedinicaID = '" + pj + "'")
                  .toString(),
              "-3.0000");
    // The item's date and shelf life, a registered dialog of the price-list module.
    framework::FormRegistry::instance().registerDocumentDialog("UnosDatumaIRokaUpotrebe",
                                                               [](QWidget&, double) { return true; });
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(dijalozi, QStringList{"UnosDatumaIRokaUpotrebe/0"});
    framework::FormRegistry::instance().unregister("UnosDatumaIRokaUpotrebe");
    // Serial numbers: their module is not in the program, so nothing opens.
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Ovaj unos još nije ugrađen u program.");
    form->btnZaglavljaClick();

    // Kind of work from the posting menu: picked from its list, written into the header, then its
    // lines; Ctrl+T opens the lines straight away, without the list.
    seam.onDialog([](QDialog& d) {
        auto* odabir = dynamic_cast<framework::TfrmPorukaLookup*>(&d);
        EXPECT_TRUE(odabir);
        EXPECT_EQ(d.windowTitle(), "Odabir");
        if (odabir)
            Guard([&] { odabir->qLookup->Locate("Naziv", "Montaža"); });
        return int(framework::mrOk);
    });
    form->Unosvrsteposlazadataktask1->trigger();
    EXPECT_EQ(stored("(SELECT Naziv FROM FakturiranjeVrstePoslaZaglavlja WHERE ID = VrstaPoslaID)", racun)
                  .toString(),
              "Montaža");
    key(Qt::Key_T, Qt::ControlModifier);
    // Generation of a charge document (an output kind), and the three preview variants.
    key(Qt::Key_G, Qt::ControlModifier);
    form->PregleddokumenatasacijenamabezPDVa1->trigger();
    form->PregledDokumenataUValuti->trigger();
    form->PregledDokumenataUValutiCijeneBezPDVa->trigger();
    EXPECT_EQ(dijalozi,
              (QStringList{"UnosDatumaIRokaUpotrebe/0", "UnosVrstePosla/0", "UnosVrstePosla/0",
                           "GeneriranjeDokumentaZaduzenja/0", "PregledDokumentaProdajeVarijanta/1",
                           "PregledDokumentaProdajeVarijanta/2", "PregledDokumentaProdajeVarijanta/3"}));
    // Ctrl+P is the receipt's own preview: not before the receipt has its protective code.
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Ovaj račun prvo morate fisalizirati!");

    // The envelope carries the buyer's four address lines.
    db().Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = '" + partner + "' WHERE ID = '" +
                 racun + "'");
    Guard([&] { form->qZaglavlja->RefreshRecord(); });
    QString adresa;
    seam.onDialog([&](QDialog& d) {
        if (auto* o = dynamic_cast<framework::izvjestaj::TfrmIspisOmotnice*>(&d))
            adresa = o->memoAdresa->toPlainText();
        return int(QDialog::Rejected);
    });
    form->GenerirajOmotnicu->trigger();
    EXPECT_EQ(adresa, "Kupac d.d.\nPoslovnica Centar\nIlica 1\n10000 Zagreb");

    // Ctrl+Shift+Z closes the receipt; its status is never reset from this form.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const QString status = "(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)";
    EXPECT_EQ(stored(status, racun).toString(), "Z");
    key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(seam.lastText(), "Poništavanje statusa nije omogućeno.");
    EXPECT_EQ(stored(status, racun).toString(), "Z");
    // Posting into the ledgers is refused with its reason.
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Knjiženje računa u knjigovodstvo još nije ugrađeno u program.");
}

TEST_F(CashInvoiceForm, TipOnAFiscalizedReceipt) {
    QStringList nagrade;
    sales::dokumenti::gotovinskiServisi().FiskalizirajNagradu = [&](const QString& jedinica,
                                                                    const QString& racun) {
        nagrade << racun;
        EXPECT_EQ(jedinica, pj);
        db().Execute("UPDATE FakturiranjeZaglavlja SET FisNagradaDatumVrijemeIzdavanja = now() WHERE ID = '" +
                     racun + "'");
        return true;
    };
    open();
    prviRacun("0");
    const QString racun = z("ID").AsString();
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    form->btnZaglavljaClick();
    seam.onDialog([](QDialog& d) {
        Guard([&] { dynamic_cast<TfrmFakturiranjeKnjizenjeNacinPlacanja&>(d).btnPotvrdiClick(); });
        return d.result();
    });
    key(Qt::Key_F10);
    ASSERT_FALSE(stored("FisJIR", racun).isNull());
    seam.onShownDialog([&](QDialog& d) {
        auto& n = dynamic_cast<sales::dokumenti::TfrmPOSNagrada&>(d);
        ASSERT_EQ(n.Racuni().size(), 1);
        n.btnUnosNagrada->click();
        n.edtGotovina->setText("1,50");
        slika(n, "gotovinski-racun-nagrada.png", {760, 460});
        n.btnPotvrdi->click();
    });
    form->mnuNagrada->trigger();
    EXPECT_EQ(nagrade, QStringList{racun});
    EXPECT_EQ(stored("NagradaGotovina::text || '/' || upper(NagradaDjelatnikID::text)", racun).toString(),
              "1.5000/" + djelatnik.mid(1, 36));
}

TEST_F(CashInvoiceForm, PremisesErrorsGoToTheWebApiAsANotice) {
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = NULL, "
                 "FisDatumVrijemePrijaveNovogRadnogVremena = NULL WHERE ID = '" +
                 pj + "'");
    sales::dokumenti::gotovinskiServisi().DohvatiRadnoVrijeme = [](const auto&) {
        return QString::fromUtf8(
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
            "<tns:DohvatiRadnoVrijemeOdgovor xmlns:tns=\"http://www.apis-it.hr/fin/2012/types/f73\">"
            "<tns:Greske><tns:Greska><tns:SifraGreske>s006</tns:SifraGreske><tns:PorukaGreske>Prostor nije "
            "prijavljen.</tns:PorukaGreske></tns:Greska><tns:Greska><tns:SifraGreske>s007</tns:SifraGreske>"
            "<tns:PorukaGreske>Neispravan OIB.</tns:PorukaGreske></tns:Greska></tns:Greske>"
            "</tns:DohvatiRadnoVrijemeOdgovor></soap:Body></soap:Envelope>");
    };
    QStringList obavijesti;
    shell::uslugeMreze().PozoviWebApi = [&](const QString& operacija, const QString& metoda,
                                            const QMap<QString, QString>& p) -> std::optional<QJsonObject> {
        obavijesti << operacija + " " + metoda + " " + p.value("Obavjest");
        return QJsonObject();
    };
    open();
    EXPECT_EQ(obavijesti, QStringList{"welmoobavjesti POST Prostor nije prijavljen.Neispravan OIB."});
    EXPECT_TRUE(
        seam.lastText().contains("Poslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne."))
        << seam.lastText().toStdString();
    // It says who registers them and where.
    EXPECT_TRUE(seam.lastText().endsWith(
        "prijavu potvrđuje administrator u Prodaja > Poslovne jedinice, gumb \"Potvrda prijave poslovnog "
        "prostora\" (radno vrijeme: \"Potvrdi radno vrijeme\")."))
        << seam.lastText().toStdString();
}

// The tax administration's service out of reach (no answer, or the request raises): the clerk is
// warned and issues the receipt, to be fiscalized later; only an answer "not registered" refuses.
TEST_F(CashInvoiceForm, AnUnreachableServiceWarnsAndTheReceiptIsIssued) {
    const struct {
        const char* slucaj;
        std::function<QString()> servis;
    } slucajevi[] = {
        {"no answer", [] { return QString(); }},
        {"the request raises", []() -> QString { throw std::runtime_error("Connection refused"); }}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = NULL, "
                     "FisDatumVrijemePrijaveNovogRadnogVremena = NULL WHERE ID = '" +
                     pj + "'");
        sales::dokumenti::gotovinskiServisi().DohvatiRadnoVrijeme = [&c](const auto&) { return c.servis(); };
        const int prije = seam.shown().size();
        open();
        QApplication::processEvents();
        ASSERT_TRUE(form->isVisible()) << seam.lastText().toStdString();
        QStringList poruke;
        for (int i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        EXPECT_TRUE(poruke.contains("Servis Porezne uprave nije dostupan pa prijava poslovnog prostora i "
                                    "radnog vremena nije provjerena.\r\nRačuni se izdaju, a fiskaliziraju se "
                                    "naknadno (Fiskaliziraj račune)."))
            << poruke.join(" | ").toStdString();
        EXPECT_FALSE(poruke.join(" ").contains("nisu prijavljeni")) << poruke.join(" | ").toStdString();
        // A new receipt can be started.
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        Guard([&] { form->qZaglavlja->Cancel(); });
        delete form.data();
    }
}

TEST_F(CashInvoiceForm, SerialNumbersOfTheCurrentItem) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    dokumentServisi().OtvoriDijalog = [&](TfrmInheritZaglavljaStavke& f, const QString& ime, double iznos) {
        return registar.runDocumentDialog(ime, f, iznos);
    };
    open();
    prviRacun("0");
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString stavka = s("ID").AsString();
    // Two pieces for an item of three: asked, and written after Yes.
    seam.answer(QMessageBox::Yes,
                "Broj upisanih serijskih brojeva (2) je različit od količine u stavkama (3).");
    seam.onShownDialog([](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        EXPECT_EQ(sb.windowTitle(), "Prodaja - Unos serijskih brojeva");
        EXPECT_EQ(sb.edtRoba->text(), "Vijak");
        for (const char* broj : {"A-1", "A-2"}) {
            sb.btnDodajClick();
            sb.grdUnos->item(sb.grdUnos->rowCount() - 1, 0)->setText(broj);
        }
        sb.btnDodajClick(); // left without a number: dropped
        sb.btnZatvoriClick();
    });
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(SerijskiBroj, ',' ORDER BY SerijskiBroj) FROM "
                                 "FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = '" +
                                 stavka + "'")
                  .toString(),
              "A-1,A-2");
    registar.clear();
}

TEST_F(CashInvoiceForm, StockRefreshOfTheCurrentGoodsOrOfAllAndTheItemDialogsThatAreMissing) {
    const QString matica = idGotovinskiRacuni(
        "INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, PorezNaDodanuVrijednostID) "
        "SELECT 'Matica', 1, 1, PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE ID = '" +
        vijak + "' RETURNING ID");
    open();
    prviRacun("0");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    key(Qt::Key_F12);
    key(Qt::Key_Plus);
    set(s("RobaID"), matica);
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    bool nadjena = false;
    Guard([&] { nadjena = form->qStavke->Locate("RobaID", matica); });
    ASSERT_TRUE(nadjena);
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeStanje");
    const auto stanje = [&](const QString& roba) {
        return db()
            .ExecuteScalar("SELECT Stanje::text FROM FakturiranjeStanje WHERE RobaID = '" + roba +
                           "' AND PoslovnaJedinicaID = '" + pj + "'")
            .toString();
    };
    // Ctrl+O: only the current item's goods; Ctrl+S: every goods of the unit.
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(stanje(matica), "-2.0000");
    EXPECT_EQ(stanje(vijak), "");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stanje(vijak), "-3.0000");

    // Item dialogs of modules that are not in the program: disabled in the menu with the reason,
    // and the reason from their keys.
    const QString nabava = "Pozicije i atributi robe dio su nabave, koja još nije ugrađena u program.";
    const QString nijeUgradeno = "Ovaj unos još nije ugrađen u program.";
    struct Slucaj {
        QAction* stavka;
        int tipka;
        QString razlog;
    };
    emit form->mnuStavkeRacuna->aboutToShow();
    for (const Slucaj& c : {Slucaj{form->mnuUnosPozicija, Qt::Key_Z, nabava},
                            Slucaj{form->mnuUnosAtributaRobe, Qt::Key_A, nabava},
                            Slucaj{form->mnuUnosDatumaIRokaUpotrebe, Qt::Key_D, nijeUgradeno}}) {
        SCOPED_TRACE(c.stavka->text().toStdString());
        EXPECT_FALSE(c.stavka->isEnabled());
        EXPECT_EQ(c.stavka->toolTip(), c.razlog);
        key(c.tipka, Qt::ControlModifier);
        EXPECT_EQ(seam.lastText(), c.razlog);
    }
    EXPECT_TRUE(form->mnuOsvjeziStanjeZalihaZaTekucuRobu->isEnabled());
}

TEST_F(CashInvoiceForm, PositionsOfTheGoodsOnInputDocumentsNewestFirst) {
    // The shipped receipts.
    const QString primka = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Primke")));
    const QString drugaRo = salestest::uViticama(
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.') RETURNING ID")
            .toString());
    const QString matica =
        idGotovinskiRacuni("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Matica') RETURNING ID");
    db().Execute("DELETE FROM FakturiranjeStavkePozicije; DELETE FROM FakturiranjePozicije");
    const QString a1 = idGotovinskiRacuni(
        "INSERT INTO FakturiranjePozicije (Oznaka, Naziv) VALUES ('A1', 'Polica A') RETURNING ID");
    const QString b2 = idGotovinskiRacuni(
        "INSERT INTO FakturiranjePozicije (Oznaka, Naziv) VALUES ('B2', 'Polica B') RETURNING ID");
    // A document with one item of the goods, and the item's positions.
    const auto dokument = [&](const QString& ro_, const QString& vrsta, const QString& datum, int broj,
                              const QString& roba, const QList<std::pair<QString, int>>& pozicije) {
        const QString z = idGotovinskiRacuni(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
            "Datum, Broj) VALUES ('" +
            ro_ + "', '" + vrsta + "', '" + datum + "', " + QString::number(broj) + ") RETURNING ID");
        const QString st = idGotovinskiRacuni(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina) VALUES ('" + z + "', '" +
            roba + "', 10) RETURNING ID");
        for (const auto& [pozicija, kolicina] : pozicije)
            db().Execute("INSERT INTO FakturiranjeStavkePozicije (StavkaID, PozicijaID, Kolicina) VALUES ('" +
                         st + "', '" + pozicija + "', " + QString::number(kolicina) + ")");
    };
    dokument(ro, primka, "2025-03-01", 1, vijak, {{b2, 4}, {a1, 6}});
    dokument(ro, primka, "2025-05-10", 2, vijak, {{b2, 5}});
    dokument(drugaRo, primka, "2025-06-01", 1, vijak, {{a1, 9}}); // another entity
    dokument(ro, krajnja, "2025-07-01", 1, vijak, {{a1, 1}});     // not an input kind
    dokument(ro, primka, "2025-08-01", 3, matica, {{a1, 2}});     // other goods
    open();
    prviRacun("0");
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    key(Qt::Key_F12);
    QStringList redovi;
    QString naslov, roba;
    seam.onDialog([&](QDialog& d) {
        auto* p = dynamic_cast<documents::TfrmNabavaPregledPozicija*>(&d);
        EXPECT_TRUE(p);
        naslov = d.windowTitle();
        if (p)
            roba = p->edtRoba->text();
        ado::TADOQuery& q = *form->qPregledPozicija;
        Guard([&] {
            for (q.First(); !q.Eof(); q.Next())
                redovi << q.FieldByName("Datum").AsDate().toString("dd.MM.yyyy") + " " +
                              q.FieldByName("Naziv").AsString() + " " + q.FieldByName("Broj").AsString() +
                              " " + q.FieldByName("Kolicina").AsString() + " " +
                              q.FieldByName("Oznaka").AsString();
        });
        // The list is for reading: a position typed over, and the row left, stays unsaved.
        if (p) {
            q.First();
            EXPECT_FALSE(testsupport::UpisiUCelijuINapustiRed(*p->grdMain, "Oznaka", "X9"))
                << "no editor opens";
            EXPECT_EQ(q.State(), ado::dsBrowse);
        }
        return int(QDialog::Rejected);
    });
    form->btnPregledPozicija->click();
    EXPECT_EQ(naslov, "Pregled pozicija na ulaznim dokumentima");
    EXPECT_EQ(roba, "Vijak");
    EXPECT_EQ(redovi, (QStringList{"10.05.2025 Primke 2 5 B2", "01.03.2025 Primke 1 6 A1",
                                   "01.03.2025 Primke 1 4 B2"}));
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) FROM FakturiranjePozicije WHERE Oznaka = 'X9'")
                  .toInt(),
              0);
}

TEST_F(CashInvoiceForm, LeavingAGoodsLookupForwardGoesOnToTheQuantity) {
    open();
    prviRacun("0");
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State())) << seam.lastText().toStdString();
    ASSERT_TRUE(form->pnlStavkeUnos->isVisible());
    struct Slucaj {
        const char* opis;
        QString tekst;
        QWidget* cilj;
        QWidget* ocekivano;
    };
    for (const Slucaj& c :
         {Slucaj{"forward with goods", "Vijak", form->leRobaNaziv2, form->dbeKolicina},
          Slucaj{"forward, empty", "", form->leRobaNaziv2, form->leRobaNaziv2},
          Slucaj{"backward with goods", "Vijak", form->leRobaKlasifikator, form->leRobaKlasifikator}}) {
        SCOPED_TRACE(c.opis);
        form->leRobaNaziv->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), form->leRobaNaziv);
        form->leRobaNaziv->setText(c.tekst);
        c.cilj->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), c.ocekivano);
    }
}

TEST_F(CashInvoiceForm, FacsimileOnTheDocumentsOfARange) {
    const int godina = QDate::currentDate().year();
    const QString g = QString::number(godina);
    const QString pj2 = idGotovinskiRacuni(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
        "', 'Dućan Vukovarska', 'V') RETURNING ID");
    // The other shipped kind of the cash class.
    const QString ostali =
        salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Gotovinski računi")));
    // Documents of March; the one numbered 99 refuses the switch.
    const auto dokument = [&](const QString& vrsta, const QString& jedinica, const QString& datum, int broj,
                              const char* faksimil) {
        return idGotovinskiRacuni(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
            "PoslovnaJedinicaID, Datum, Broj, Faksimil_Ispisi) VALUES ('" +
            ro + "', '" + vrsta + "', '" + jedinica + "', '" + g + "-" + datum + "', " +
            QString::number(broj) + ", " + faksimil + ") RETURNING ID");
    };
    const QString prvi = dokument(krajnja, pj, "03-01 00:00", 1, "NULL");
    const QString zadnji = dokument(krajnja, pj, "03-31 23:00", 2, "0");
    const QString sesti = dokument(krajnja, pj, "03-06 12:00", 3, "NULL");
    const QString odbijeni = dokument(krajnja, pj, "03-20", 99, "NULL");
    const QString vec = dokument(krajnja, pj, "03-15", 4, "1");
    const QList<QString> izvan = {
        dokument(krajnja, pj, "04-01 00:00", 5, "NULL"), dokument(krajnja, pj, "02-28 23:59", 6, "NULL"),
        dokument(krajnja, pj2, "03-10", 7, "NULL"), dokument(ostali, pj, "03-05", 8, "NULL")};
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION test_faksimil_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN IF NEW.Broj = 99 AND NEW.Faksimil_Ispisi = 1 THEN RAISE EXCEPTION 'odbijeno'; END IF; "
        "RETURN NEW; END $$; DROP TRIGGER IF EXISTS test_faksimil_odbij ON FakturiranjeZaglavlja; "
        "CREATE TRIGGER test_faksimil_odbij BEFORE UPDATE ON FakturiranjeZaglavlja FOR EACH ROW "
        "EXECUTE FUNCTION test_faksimil_odbij()");
    open();
    form->FTekuciDjelatnikID = djelatnik;
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    const auto potvrdi = [&](const QDate& od, const QDate& doDatuma) {
        seam.onShownDialog([&](QDialog& d) {
            auto& f =
                dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata&>(d);
            EXPECT_EQ(f.meOdDatuma->Date().toDate(), QDate::currentDate());
            f.meOdDatuma->SetDate(od);
            f.meDoDatuma->SetDate(doDatuma);
            f.btnPotvrdi->click();
            if (d.isVisible())
                f.btnOdustani->click();
        });
        return registar.runDocumentDialog("FaksimilNaViseDokumenata", *form, 0);
    };
    // A range reaching into the previous year is outside the working period: nothing changes.
    EXPECT_FALSE(potvrdi(QDate(godina - 1, 12, 31), QDate(godina, 3, 31)));
    EXPECT_EQ(seam.lastText(), "Datum je izvan postavki datuma knjiženja.\r\n");
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE Faksimil_Ispisi = 1").toInt(),
        1);

    EXPECT_TRUE(potvrdi(QDate(godina, 3, 1), QDate(godina, 3, 31)));
    EXPECT_EQ(seam.lastText(), "Ispis faksimila je postavljen na 3/4 dokumenata.");
    bool odbijanjeJavljeno = false;
    for (const auto& p : seam.shown())
        odbijanjeJavljeno |= p.text.startsWith("Ažuriranje zaglavlja za ispis faksimila nije uspjelo!\r\n");
    EXPECT_TRUE(odbijanjeJavljeno);
    for (const QString& d : {prvi, zadnji, sesti})
        EXPECT_EQ(stored("Faksimil_Ispisi::text || '/' || upper(Faksimil_DjelatnikID::text)", d).toString(),
                  "1/" + djelatnik.mid(1, 36))
            << d.toStdString();
    EXPECT_EQ(stored("Faksimil_DjelatnikID", vec).toString(), "");
    for (const QString& d : QList<QString>{odbijeni} + izvan)
        EXPECT_NE(stored("ISNULL(Faksimil_Ispisi, 0)", d).toInt(), 1) << d.toStdString();
    // Again: every document of the range prints it already, or refuses.
    EXPECT_TRUE(potvrdi(QDate(godina, 3, 1), QDate(godina, 3, 31)));
    EXPECT_EQ(seam.lastText(), "Ispis faksimila nije postavljen niti za jedan dokument.");
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER test_faksimil_odbij ON FakturiranjeZaglavlja");
}

TEST(FacsimileRange, MessagesOfTheTypedRange) {
    const QDate od(2026, 1, 1), doP(2026, 12, 31);
    struct Slucaj {
        bool ispravni;
        QDate a, b;
        QString poruka;
    };
    for (const Slucaj& c :
         {Slucaj{true, QDate(2026, 1, 1), QDate(2026, 12, 31), ""},
          Slucaj{true, QDate(2025, 12, 31), QDate(2026, 3, 1),
                 "Datum je izvan postavki datuma knjiženja.\r\n"},
          Slucaj{true, QDate(2026, 3, 1), QDate(2027, 1, 1), "Datum je izvan postavki datuma knjiženja.\r\n"},
          Slucaj{false, QDate(), QDate(), "Neispravno upisan datum.\r\n"}}) {
        SCOPED_TRACE(c.poruka.toStdString());
        EXPECT_EQ(sales::dokumenti::ProvjeriRazdobljeFaksimila(c.ispravni, c.a, c.b, od, doP), c.poruka);
    }
    EXPECT_EQ(sales::dokumenti::PorukaFaksimila({4, 3}), "Ispis faksimila je postavljen na 3/4 dokumenata.");
    EXPECT_EQ(sales::dokumenti::PorukaFaksimila({0, 0}),
              "Ispis faksimila nije postavljen niti za jedan dokument.");
    EXPECT_EQ(sales::dokumenti::PorukaFaksimila({2, 0}),
              "Ispis faksimila nije postavljen niti za jedan dokument.");
}

// An item whose purpose already has the tax in the price (as a header's VAT treatment may give it):
// the goods' euro price 10 net with 25 % VAT still ends as 12,50 with the tax in the price.
// 3 x 1,666625 with the tax in the price: the grid's amount and the receipt's total are the line
// rounded once, 4,999875 -> 5,00, though the gross price shows 1,67; every shown value of the
// panel is written with the decimal comma (worked by hand: S 1,6666, SA 4,9998, VU 1,6666 x 0,2 =
// 0,3333, VA 0,9999).
TEST_F(CashInvoiceForm, TheLineAmountIsTheDocumentLineAndThePanelWritesDecimalCommas) {
    open();
    prviRacun("50");
    const QString racun = z("ID").AsString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 3);
    set(s("IzlaznaCijena"), 1.666625);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 5);
    EXPECT_EQ(form->eCijenaSPDV->text(), "1,67");
    const QList<QLineEdit*> prikazane{form->eCijenaSRabatom, form->eCijenaSRabatomIznos, form->ePDV,
                                      form->ePDVIznos};
    QStringList tekstovi;
    for (QLineEdit* e : prikazane)
        tekstovi << e->text();
    EXPECT_EQ(tekstovi, (QStringList{"1,6666", "4,9998", "0,3333", "0,9999"}));
    for (auto* e : form->pnlStavkeUnos->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(form->pnlStavkeUnos))
            continue;
        EXPECT_FALSE(QRegularExpression("^-?[0-9]+\\.[0-9]+$").match(e->text()).hasMatch())
            << e->objectName().toStdString() << " " << e->text().toStdString();
    }
    // Enter in a price field the user did not type into keeps the line: read back, the shown 1,67
    // would make the price 1,67 and the line 5,01.
    for (QLineEdit* e : {form->eCijenaSPDV, form->eCijenaSRabatom, form->eCijenaSRabatomIznos}) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 1.666625) << e->objectName().toStdString();
        EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 5) << e->objectName().toStdString();
    }
    EXPECT_EQ(form->eCijenaSPDV->text(), "1,67");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", racun).toString(), "5.0000");
    EXPECT_EQ(form->lblUkupanIznos->text(), "5,00");
}

TEST_F(CashInvoiceForm, GoodsOnAnItemAlreadyTaxInPriceEndWithTheGrossPrice) {
    open();
    prviRacun("50");
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("NamjenaID"), salestest::namjenaPorezUCijeni());
    set(s("RobaID"), vijak);
    EXPECT_TRUE(form->rbNamjenaPorezJeUCijeni->isChecked());
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 12.5);
}

// The goods' price from the unit's valid sales price list stands beside the item as its base price,
// shown only; goods without a price list show 0. The margin is filled as on the sales form: the
// list's gross 10,50 is 8,40 without VAT, 1,40 over the purchase price 7,00, 20,00 %.
TEST_F(CashInvoiceForm, BasePriceFromThePriceListOfTheUnit) {
    // The other cases of this fixture sell without a price list.
    struct Pocisti {
        ~Pocisti() {
            db().Execute("DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
                         "FakturiranjeProdajniCjenikZaglavlja");
        }
    } pocisti;
    const QString euro = salestest::uViticama(salestest::euro());
    const QString cjenik =
        idGotovinskiRacuni("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                           ro + "', '" + pj + "', '" + euro + "', '2024-01-01', 1) RETURNING ID");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, NabavnaCijena) VALUES ('" +
                 cjenik + "', '" + vijak + "', 1, 8.4, 10.5, 7)");
    const QString matica = idGotovinskiRacuni(
        "INSERT INTO FakturiranjeRoba (Naziv, CijenaEuro) VALUES ('Matica', 3) RETURNING ID");
    // A user who may see purchase prices.
    dokumentServisi().PravoKorisnika = [](const QString& pravo) {
        return pravo == "NeUvidNabavneCijene" ? QString() : QStringLiteral("True");
    };
    open();
    prviRacun("50");
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    EXPECT_TRUE(form->dbeOsnovnaCijenaIzCjenika->isReadOnly());
    struct Slucaj {
        QString roba;
        double osnovna;
    };
    for (const Slucaj& c : {Slucaj{vijak, 8.4}, Slucaj{matica, 0}}) {
        SCOPED_TRACE(c.roba.toStdString());
        set(s("RobaID"), c.roba);
        EXPECT_DOUBLE_EQ(s("IzlaznaCijenaCjenik").AsFloat(), c.osnovna);
        EXPECT_DOUBLE_EQ(form->dbeOsnovnaCijenaIzCjenika->text().replace(',', '.').toDouble(), c.osnovna)
            << form->dbeOsnovnaCijenaIzCjenika->text().toStdString();
        if (c.roba == vijak) {
            EXPECT_TRUE(form->eRUCPosto->isVisibleTo(form->pnlStavkeUnos));
            EXPECT_EQ(form->eRUCPosto->text(), "20,00");
        }
    }
}

// A post office added through its register ("Pošte") by the clerk who keeps the shared code lists,
// with the register on its own and beside an open cash invoice: the row is saved and the windows
// close cleanly.
TEST_F(CashInvoiceForm, APostOfficeAddedThroughItsRegister) {
    // The rights the register names, taken back again for the suite's other tests.
    struct PravaSifarnika {
        PravaSifarnika() {
            for (const QString& p : stupci)
                testsupport::dajOpcePravo(p);
        }
        ~PravaSifarnika() {
            for (const QString& p : stupci)
                testsupport::oduzmiOpcePravo(p);
        }
        const QStringList stupci{QStringLiteral("MaticniPodaci"),
                                 QStringLiteral("VazniMaticniIFiskalniPodaci")};
    } prava;
    const QString pid = QString::number(QCoreApplication::applicationPid() % 10000);
    for (const bool uzRacun : {false, true}) {
        SCOPED_TRACE(uzRacun ? "beside a cash invoice" : "on its own");
        const QString broj = (uzRacun ? "8" : "9") + pid.rightJustified(4, '0');
        testsupport::connOwner().Execute("DELETE FROM Poste WHERE Broj = " + rtl::QuotedStr(broj));
        if (uzRacun)
            open();
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        QPointer<QWidget> poste = registar.create("TfrmMaticniPoste", nullptr, {});
        auto* f = qobject_cast<masterdata::TfrmSifarnik*>(poste.data());
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
        set(f->qMain->FieldByName("Broj"), broj);
        set(f->qMain->FieldByName("Naziv"), "Novo Mjesto " + broj);
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            db().ExecuteScalar("SELECT Naziv FROM Poste WHERE Broj = " + rtl::QuotedStr(broj)).toString(),
            "Novo Mjesto " + broj);
        f->close();
        QApplication::processEvents();
        delete poste.data();
        if (uzRacun) {
            delete form.data();
            QApplication::processEvents();
        }
    }
}
