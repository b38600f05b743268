// The classic sale screen driven offscreen like a cashier: goods found by the search box, a
// quantity and a receipt discount, and the receipt handed to the payment dialog; what the
// register row must hold before the screen opens; what stays of a receipt when it closes; the
// day's float, a table position held by one screen, serving courses, order numbers, kitchen
// and bar slips, the cash drawer's file and the phytosanitary panel.
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/klasicna/RegistracijaKlasicne.h"

#include "fiskal/tests/FiskalTestEnv.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TajniStupci.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Tipkovnice.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/FormeIUpiti.h"
#include "funkcije/Tablice.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "net/FisValidacijaKupca.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"
#include "pos/dijalozi/TfrmPOSUnosAtributaRobe.h"
#include "pos/izdokumenata/Registracija.h"
#include "pos/izdokumenata/TfrmPOSIzradiRacunIzDokumenata.h"
#include "pos/nakon/Registracija.h"
#include "pos/nakon/TfrmPOSPromjenaPoslovnogPartnera.h"
#include "pos/nakon/TfrmPOSProvjeraPoslovnogPartnera.h"
#include "pos/nakon/TfrmPOSStornirajDokumentPromjenaNacinaPlacanja.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/IspisNarudzbenica.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "pos/uredaji/Registracija.h"
#include "pos/zakljucak/KeksPaySalda.h"
#include "shell/CommonText.h"
#include "shell/RawPrint.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeCardTerminal.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using postest::g;
using postest::id;

class KlasicniZaslon : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs dijalozi;
    pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);

    void SetUp() override {
        // A cashier with every right: none of the item commands' prohibitions is set.
        pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& pravo) {
            return !QStringList{"POSNeDozvoliPonistiUnos", "POSNeDozvoliUnosPopusta",
                                "POSNeDozvoliUnosCijene", "POSNeDozvoliUnosIznosa"}
                        .contains(pravo);
        };
        postest::postaviStartZaslona(b);
        // A run without the product's web service: no notices wait at the opening.
        shell::uslugeMreze().WebServisPonudjen = [] { return false; };
        pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [] { return false; };
        // Notices kept for the web service (a cancelled receipt).
        pos::prodaja::uslugeProdaje().SpremiObavijest = [this](const QString& ro, const QString& naslov) {
            obavijesti << (ro == b.ro ? QString("ok") : ro) + ": " + naslov;
        };
        // The main window's state the screen reads and writes back; its first opening has
        // offered the interrupted receipts already.
        glavni.kontekst.PostojePrekinutiPOSRacuni = false;
        pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = [this] { return glavni; };
        pos::prodaja::uslugeProdaje().SpremiKontekstBlagajne = [this](const shell::vrpca::POSKontekst& k) {
            glavni.kontekst = k;
        };
        // An entity that sells without checking stock (its goods have none); the stock test
        // switches the check on.
        postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 1}});
        // The till's unit and receipts' kind are the fixture's, saved in the tills' register.
        roba("Kava s mlijekom", 1.60, 25, "101");
        roba("Sok od naranče", 2.99, 13, "102");
        dijalozi.allowUnscriptedNotices(true);
        pos::klasicna::TfrmPOSKnjizenje::trenutniSlijed = 1;
        framework::shellHooks().OtvoreneForme = [this] {
            QList<QWidget*> forme;
            for (auto& f : otvorene)
                forme << f.get();
            return forme;
        };
    }
    void TearDown() override {
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = NULL");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStanje");
        c.Execute("DELETE FROM FakturiranjeKlasifikatoriAtributi");
        c.Execute("DELETE FROM FakturiranjeAtributiStavke");
        c.Execute("DELETE FROM FakturiranjeAtributi");
        c.Execute("DELETE FROM FakturiranjeRoba");
        c.Execute("DELETE FROM FakturiranjeJediniceMjere WHERE Oznaka = 'kom'");
        c.Execute("DELETE FROM FakturiranjeKlasifikatori");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE POSBlagajnaBlagajne SET PrikazFavoriteBar = 0, SakrijDugmadRobePoIzboruRobe = 0, "
            "NePrikazStanjaZaliha = 0");
        testsupport::vlasnikVeze(c).Execute("UPDATE RadneOrganizacije SET POSUnosiStavkeAtributi = 0");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FisKatalog");
        pos::prodaja::uslugeProdaje().PravoKorisnika = nullptr;
        pos::prodaja::uslugeProdaje().SpremiObavijest = nullptr;
        otvorene.clear();
        pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = nullptr;
        pos::prodaja::uslugeProdaje().SpremiKontekstBlagajne = nullptr;
        pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = nullptr;
        pos::prodaja::uslugeProdaje().PozoviFisApi = nullptr;
        framework::shellHooks().connMain = nullptr;
        framework::shellHooks().OtvoreneForme = nullptr;
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        c.Execute("UPDATE FakturiranjePoslovneJedinice SET BrojeviNarudzbeAktivni = 0, PorezNaPotrosnju = 0, "
                  "PrikaziEkstraCjenikKao = NULL");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE POSBlagajnaBlagajne SET BrSekundiAutomatskogPrikazaPozicija = NULL");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM MjestaTroska");
        c.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 IN ('Obrt Vesna', 'Stari kupac')");
        postest::ocistiStartZaslona();
    }
    QString roba(const QString& naziv, double bruto, int stopa, const QString& oznaka) {
        return id(c, "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID, CijenaEuro, "
                     "CijenaSPDVEuro) VALUES ('" +
                         naziv + "', '" + oznaka + "', " + g(b.pdv[stopa]) + ", " +
                         QString::number(bruto / (1 + stopa / 100.0), 'f', 4) + ", " +
                         QString::number(bruto, 'f', 2) + ")");
    }
    pos::prodaja::StanjeGlavnogProzora glavni; // the main window
    std::vector<std::unique_ptr<pos::klasicna::TfrmPOSKnjizenje>>
        otvorene;                     // the screens the main window shows
    bool uvijekIdentificiraj = false; // the main window's "identify the clerk every time"
    bool dodir = false;               // the main window's touch mode
    QStringList obavijesti;           // the notices kept for the web service

    std::unique_ptr<pos::klasicna::TfrmPOSKnjizenje>
    otvori(int blagajna = 3, int pozicija = -1, const pos::prodaja::NaziviTempTablica* tablice = nullptr,
           bool noviRacun = true) {
        pos::prodaja::PokretanjeProdaje p;
        p.DefaultPOSBlagajna = blagajna;
        p.RadnaOrganizacijaID = b.ro;
        p.DefaultFakturiraDjelatnikID = b.djelatnik;
        p.DefaultPOSDatum = b.datum;
        p.korisnik = "Ana";
        p.UvijekIdentificirajDjelatnika = uvijekIdentificiraj;
        p.TouchScreen = dodir;
        // The shift is chosen on the first screen; the others take it.
        if (blagajna == 3 && otvorene.empty() && noviRacun)
            postest::potvrdiSmjenu(dijalozi, b);
        auto f = std::make_unique<pos::klasicna::TfrmPOSKnjizenje>(
            nullptr, c, p, pozicija, pozicija >= 0, (tablice ? *tablice : t).Zaglavlja, noviRacun);
        f->RunCreate();
        f->show();
        QApplication::processEvents();
        return f;
    }
    static void trazi(pos::klasicna::TfrmPOSKnjizenje& f, const QString& tekst) {
        f.edtRoba->setText(tekst);
        QTest::keyClick(f.edtRoba, Qt::Key_Return);
    }
    // A name searched opens the pick list: the cashier takes the first goods it offers (their
    // names into `ponudjeno` when given).
    void izListe(QStringList* ponudjeno = nullptr) {
        dijalozi.onDialog([ponudjeno](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "POS: Izbor artikla - robe/usluge");
            auto* l = dynamic_cast<framework::TfrmLookup*>(&d);
            EXPECT_TRUE(l);
            if (!l)
                return int(QDialog::Rejected);
            ado::TDataSet* roba = l->LookupDataSet();
            if (ponudjeno) {
                for (roba->First(); !roba->Eof(); roba->Next())
                    *ponudjeno << roba->FieldByName("Naziv").AsString();
                roba->First();
            }
            return int(QDialog::Accepted);
        });
    }
    // The number typed into the dialog and confirmed; the item's value entry keeps a refused
    // value's dialog open, so it is given up with "Odustani".
    void broj(const QString& naslov, const QString& vrijednost) {
        dijalozi.onDialog([naslov, vrijednost](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), naslov);
            if (auto* unos = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeUnos*>(&d)) {
                unos->dbeUnos->setText(vrijednost);
                unos->btnPotvrdi->click();
                if (unos->result() != framework::mrOk)
                    unos->btnOdustani->click();
                return unos->result();
            }
            auto* unos = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
            EXPECT_TRUE(unos);
            if (!unos)
                return int(QDialog::Rejected);
            unos->edtPoruka->setText(vrijednost);
            return int(QDialog::Accepted);
        });
    }
    QStringList iznosi(pos::klasicna::TfrmPOSKnjizenje& f) {
        QStringList out;
        for (int i = 0; i < f.grdRacun->rowCount(); ++i)
            out << f.grdRacun->item(i, 0)->text() + ": " + f.grdRacun->item(i, 4)->text();
        return out;
    }
};

TEST_F(KlasicniZaslon, ASaleFromTheSearchBoxToThePaymentDialog) {
    c.Execute("UPDATE FakturiranjeRoba SET UnosUDecimalama = 1 WHERE Oznaka = '102'"); // sold by the glass
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->windowTitle(), "POS Izdavanje računa");
    trazi(*f, "101"); // by the goods' mark
    izListe();
    trazi(*f, "Sok"); // by the beginning of the name, from the pick list
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60", "Sok od naranče: 2,99"}));
    // Half a glass typed with a point is half, not five: 1,60 + 0,5 x 2,99 = 3,095, shown 3,10.
    broj("POS - Unos", "0.5");
    f->btnUnosKolicine->click();
    EXPECT_EQ(f->dbeUkupanIznos->text(), "3,10");
    broj("POS - Unos", "2");
    f->btnUnosKolicine->click();
    // 1,60 + 2 x 2,99 = 7,58.
    EXPECT_EQ(f->dbeUkupanIznos->text(), "7,58");
    broj("UNOS POPUSTA NA RAČUN", "10");
    EXPECT_TRUE(f->UnosPopustaNaRacun(1));
    // 10 % off each: 1,60 -> 1,44; 2,99 -> 2,691, to the cent 2,69, twice 5,38; together 6,82.
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,44", "Sok od naranče: 5,38"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "6,82");

    // F12 hands the receipt to the payment dialog of the till.
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    bool naplata = false;
    dijalozi.onDialog([&](QDialog& d) {
        auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d);
        EXPECT_TRUE(p) << d.windowTitle().toStdString();
        if (p) {
            naplata = true;
            EXPECT_TRUE(p->labUkupno->text().contains("6,82")) << p->labUkupno->text().toStdString();
        }
        return int(QDialog::Rejected);
    });
    int f12 = Qt::Key_F12;
    f->FormKeyUp(f12, Qt::NoModifier);
    EXPECT_TRUE(naplata);
    EXPECT_EQ(f->grdRacun->rowCount(), 2) << "a receipt not paid stays on the screen";
}

// The main window's work area hides the screen and shows it again when another window (the
// till's closing, a report) comes over it: that is no new start, so nothing is asked again
// (the shift, the table) and the receipt rung up stays on the screen.
TEST_F(KlasicniZaslon, ShownAgainAfterAnotherWindowTheScreenDoesNotStartAnew) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    ASSERT_EQ(iznosi(*f), QStringList{"Kava s mlijekom: 1,60"});
    const int pitano = static_cast<int>(dijalozi.shown().size());
    f->hide();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(static_cast<int>(dijalozi.shown().size()), pitano);
    EXPECT_FALSE(f->formaPrekinuta);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(iznosi(*f), QStringList{"Kava s mlijekom: 1,60"});
}

// The main window's number pad, shown for the till, is put away when the screen closes.
TEST_F(KlasicniZaslon, TheNumberPadLeavesWithTheScreen) {
    int sakrivanja = 0;
    framework::tipkovnice().SakrijNumerickuTipkovnicu = [&] { ++sakrivanja; };
    auto vrati = qScopeGuard([] { framework::tipkovnice().SakrijNumerickuTipkovnicu = [] {}; });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(sakrivanja, 0);
    f->close();
    EXPECT_EQ(sakrivanja, 1);
}

// Two sale screens of the till open: the first one closed leaves the pad beside the other; the
// pad goes with the last one.
TEST_F(KlasicniZaslon, TheNumberPadStaysWhileAnotherSaleScreenIsOpen) {
    int sakrivanja = 0;
    framework::tipkovnice().SakrijNumerickuTipkovnicu = [&] { ++sakrivanja; };
    auto vrati = qScopeGuard([] { framework::tipkovnice().SakrijNumerickuTipkovnicu = [] {}; });
    otvorene.push_back(otvori());
    ASSERT_FALSE(otvorene.back()->formaPrekinuta) << dijalozi.lastText().toStdString();
    const pos::prodaja::NaziviTempTablica druge =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    otvorene.push_back(otvori(3, -1, &druge));
    ASSERT_FALSE(otvorene.back()->formaPrekinuta) << dijalozi.lastText().toStdString();
    otvorene.front()->close();
    EXPECT_EQ(sakrivanja, 0) << "the pad left while the second screen is open";
    otvorene.erase(otvorene.begin());
    otvorene.front()->close();
    EXPECT_EQ(sakrivanja, 1);
}

// A cashier who may not cancel entries nor give a discount and may not touch what the kitchen has:
// the discount, the deletion, the cancel and (once the item went to the kitchen) the quantity each
// ask another user's authorisation with its own conditions; refused, nothing is asked or changed.
// Authorised, the command goes on to its own question or entry.
TEST_F(KlasicniZaslon, ItemCommandsWithoutTheRightAskAnotherUsersAuthorisation) {
    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& pravo) {
        return pravo == "POSNeDozvoliPonistiUnos" || pravo == "POSNeDozvoliUnosPopusta";
    };
    QStringList trazeno;
    bool odobri = false;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika =
        [&](const QString& filter, const QString& filterModula, const QString& naslov, const QString&) {
            trazeno << naslov + " | " + filter + " | " + filterModula;
            return odobri;
        };
    const auto vrati = qScopeGuard([] { pos::prodaja::uslugeProdaje().AutorizirajKorisnika = nullptr; });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "102");
    ASSERT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));
    f->grdRacun->setCurrentCell(0, 0);
    const QString modul = "Modul='POS blagajna' AND Pristup=1";
    const QString ponistenje =
        "Autorizacija korisnika za poništenje unosa | POSNeDozvoliPonistiUnos=0 | " + modul;
    const QString kuhinja = "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1 | " + modul;
    const struct {
        const char* naziv;
        bool poslana; // the item went to the kitchen
        QPushButton* gumb;
        QString trazeno;
    } slucajevi[] = {
        {"popust", false, f->btnUnosRabata,
         "Autorizacija korisnika za unos popusta | POSNeDozvoliUnosPopusta = 0 | "},
        {"brisanje", false, f->btnObrisi, ponistenje},
        {"poništenje", false, f->btnPonistiSveStavke, ponistenje},
        {"količina poslane", true, f->btnUnosKolicine,
         "Autorizacija korisnika za promjenu količine | POSOmoguciBrisanjeStavkeNarudzbe = 1 | " + modul},
        {"brisanje poslane", true, f->btnObrisi,
         "Autorizacija korisnika za brisanje stavke računa | " + kuhinja},
        {"poništenje poslane", true, f->btnPonistiSveStavke,
         "Autorizacija korisnika za brisanje računa | " + kuhinja},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        c.Execute("UPDATE " + t.Stavke + " SET NarudzbaKuhinji = " + QString(s.poslana ? "1" : "0"));
        trazeno.clear();
        dijalozi.clear();
        s.gumb->click();
        EXPECT_EQ(trazeno, QStringList{s.trazeno});
        EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));
    }
    // Authorised: the deletion asks its question (declined) and the discount opens its entry.
    odobri = true;
    dijalozi.answer(QMessageBox::No, "Želite obrisati izabranu stavku?");
    f->btnObrisi->click();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    QStringList unosi;
    dijalozi.onDialog([&](QDialog& d) {
        unosi << d.windowTitle();
        return int(QDialog::Rejected);
    });
    f->btnUnosRabata->click();
    EXPECT_EQ(unosi, QStringList{"POS - Unos"});
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));
}

// The quantity entry of a cashier barred from negative quantities: a storno needs another user's
// authorisation ("Dodavanje" of the till); refused, nothing is written. Goods sold in whole units
// take no decimals and a typo is no number: each refused with its reason, the quantity kept
// (1 x 2,99). Authorised, -1 is written: −2,99.
TEST_F(KlasicniZaslon, TheQuantityEntryRefusesWhatTheCashierAndTheGoodsDoNotAllow) {
    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& pravo) {
        return pravo == "POSNeDozvoliUnosKolicine";
    };
    QStringList trazeno;
    bool odobri = false;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika =
        [&](const QString& filter, const QString& filterModula, const QString& naslov, const QString& opis) {
            trazeno << naslov + " |" + filter + "|" + filterModula + "| " + opis;
            return odobri;
        };
    const auto vrati = qScopeGuard([] { pos::prodaja::uslugeProdaje().AutorizirajKorisnika = nullptr; });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "102");
    f->grdRacun->setCurrentCell(0, 0);
    const QString storno = "Autorizacija korisnika | POSNeDozvoliUnosKolicine = 0 | Modul='POS blagajna' AND "
                           "Dodavanje=1| Pravo dodavanja - POS blagajne";
    const struct {
        const char* upisano;
        bool odobreno;
        QStringList autorizacija;
        QString poruka; // the warning shown; empty: accepted
        const char* iznos;
    } slucajevi[] = {
        {"-1", false, {storno}, "Nemate prava za unos količine u minusu (storniranje).", "2,99"},
        {"1,5", false, {}, "Za ovu robu nije omogućen unos količine u decimalama.", "2,99"},
        {"abc", false, {}, "'abc' nije ispravan broj.", "2,99"},
        {"-1", true, {storno}, {}, "−2,99"}, // the grid shows the minus sign
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.upisano);
        odobri = s.odobreno;
        trazeno.clear();
        dijalozi.clear();
        broj("POS - Unos", s.upisano);
        f->btnUnosKolicine->click();
        EXPECT_EQ(trazeno, s.autorizacija);
        if (s.poruka.isEmpty())
            EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        else
            EXPECT_EQ(dijalozi.lastText(), s.poruka);
        EXPECT_EQ(iznosi(*f), QStringList({QString("Sok od naranče: ") + s.iznos}));
    }
}

// F6, F7 and F8 on the item: what the goods lock at sale is refused with its reason before any entry
// opens (the extended entry names every lock), a cashier without the price right needs another
// user's authorisation, and what is allowed is written. By hand: the amount 5,98 for goods of 2,99
// is 2 glasses; then the price 3,50 makes them 7,00; the extended entry's price 5 makes them 10,00.
TEST_F(KlasicniZaslon, PriceAmountAndDiscountFollowTheGoodsLocksAndTheCashiersRights) {
    bool bezPravaCijene = false;
    pos::prodaja::uslugeProdaje().PravoKorisnika = [&](const QString& pravo) {
        return pravo == "POSNeDozvoliUnosCijene" ? bezPravaCijene
                                                 : pravo == "POSOmoguciBrisanjeStavkeNarudzbe";
    };
    QStringList trazeno;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika =
        [&](const QString& filter, const QString& filterModula, const QString& naslov, const QString&) {
            trazeno << naslov + " | " + filter + " | " + filterModula;
            return false;
        };
    const auto vrati = qScopeGuard([] { pos::prodaja::uslugeProdaje().AutorizirajKorisnika = nullptr; });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "102");
    const QString razlozi =
        "Ne možete obaviti ažuriranje iz ovih razloga:\r\n\r\n- Za ovu robu nije omogućena ";
    const struct {
        const char* naziv;
        Qt::Key tipka;
        bool stariNacin;     // the register's one value per command
        const char* zabrane; // the goods' flags
        bool bezPravaCijene; // POSNeDozvoliUnosCijene
        const char* upisano; // typed into the entry; null: no entry may open
        QString poruka;      // the last message; empty: none
        QStringList autorizacija;
        const char* iznos;
    } slucajevi[] = {
        {"zaključana cijena",
         Qt::Key_F7,
         true,
         "PromjenaCijeneKodProdaje = 1",
         false,
         nullptr,
         "Za ovu robu nije omogućena promjena cijene.",
         {},
         "2,99"},
        {"zaključana cijena, prošireni unos",
         Qt::Key_F7,
         false,
         "PromjenaCijeneKodProdaje = 1",
         false,
         nullptr,
         razlozi + "promjena cijene.",
         {},
         "2,99"},
        {"zaključan popust, prošireni unos",
         Qt::Key_F6,
         false,
         "PromjenaPopustaKodProdaje = 1",
         false,
         nullptr,
         razlozi + "promjena popusta.",
         {},
         "2,99"},
        {"zaključan popust",
         Qt::Key_F6,
         true,
         "PromjenaPopustaKodProdaje = 1",
         false,
         nullptr,
         "Za ovu robu nije omogućena promjena popusta.",
         {},
         "2,99"},
        {"bez prava na cijenu",
         Qt::Key_F7,
         true,
         "PromjenaCijeneKodProdaje = 0",
         true,
         nullptr,
         {},
         {"Autorizacija korisnika za unos cijene | POSNeDozvoliUnosCijene = 0 | "},
         "2,99"},
        {"iznos bez dozvole robe",
         Qt::Key_F8,
         true,
         "PromjenaIznosaKodProdaje = 0",
         false,
         nullptr,
         "Za ovu robu nije omogućena promjena iznosa.",
         {},
         "2,99"},
        {"iznos", Qt::Key_F8, true, "PromjenaIznosaKodProdaje = 1", false, "5,98", {}, {}, "5,98"},
        {"cijena", Qt::Key_F7, true, "PromjenaCijeneKodProdaje = 0", false, "3,50", {}, {}, "7,00"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
            b.blagajna, {{"StariNacinPopustaICijene", s.stariNacin ? 1 : 0}}, b.ro));
        c.Execute("UPDATE FakturiranjeRoba SET PromjenaCijeneKodProdaje = 0, PromjenaPopustaKodProdaje = 0, "
                  "PromjenaIznosaKodProdaje = 0");
        c.Execute(QString("UPDATE FakturiranjeRoba SET ") + s.zabrane + " WHERE Oznaka = '102'");
        f->btnOsvjeziRobuClick();
        f->grdRacun->setCurrentCell(0, 0);
        bezPravaCijene = s.bezPravaCijene;
        trazeno.clear();
        dijalozi.clear();
        if (s.upisano)
            broj("POS - Unos", s.upisano);
        int k = s.tipka;
        f->FormKeyUp(k, Qt::NoModifier);
        EXPECT_EQ(dijalozi.lastText(), s.poruka);
        EXPECT_EQ(trazeno, s.autorizacija);
        EXPECT_EQ(iznosi(*f), QStringList({QString("Sok od naranče: ") + s.iznos}));
        if (s.tipka == Qt::Key_F7 && s.stariNacin && !s.upisano && !s.bezPravaCijene)
            testsupport::SlikaSPorukom(*f, "blagajna-pravila-klasicna-zakljucana-cijena.png",
                                       QSize(1024, 768), [&] {
                                           int k = Qt::Key_F7;
                                           f->FormKeyUp(k, Qt::NoModifier);
                                       });
    }
    // The extended entry: the new price 5 typed in it is written.
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"StariNacinPopustaICijene", 0}}, b.ro);
    c.Execute("UPDATE FakturiranjeRoba SET PromjenaIznosaKodProdaje = 0");
    f->btnOsvjeziRobuClick();
    f->grdRacun->setCurrentCell(0, 0);
    dijalozi.clear();
    bool otvoren = false;
    dijalozi.onShownDialog([&](QDialog& d) {
        auto* u = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeUnosNovi*>(&d);
        EXPECT_TRUE(u) << d.windowTitle().toStdString();
        if (!u)
            return;
        otvoren = true;
        u->polja.value("edtIzlaznaCijenaCjenik")->setText("5");
        u->Izracunaj("CijenaCjenik");
        u->btnPotvrdi->click();
    });
    int f7 = Qt::Key_F7;
    f->FormKeyUp(f7, Qt::NoModifier);
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 10,00"}));
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"StariNacinPopustaICijene", QVariant()}},
                                  b.ro);
}

// Goods into minus where the entity checks stock: closing the receipt is refused with the goods
// named, the payment dialog never opens and the screen closes, the receipt kept for later.
TEST_F(KlasicniZaslon, AReceiptOfGoodsIntoMinusIsNotClosed) {
    postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 0}});
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    izListe();
    trazi(*f, "Sok");
    EXPECT_TRUE(dijalozi.lastText().startsWith("Provjerite da li artikal-roba odlazi u minus (-1 )."))
        << dijalozi.lastText().toStdString();
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    bool naplata = false;
    dijalozi.onDialog([&](QDialog&) {
        naplata = true;
        return int(QDialog::Rejected);
    });
    // The refusal as the cashier sees it (the screen closes after it).
    testsupport::SlikaSPorukom(*f, "blagajna-pravila-klasicna-minus.png", QSize(1024, 768), [&] {
        int k = Qt::Key_F12;
        f->FormKeyUp(k, Qt::NoModifier);
    });
    int f12 = Qt::Key_F12;
    f->FormKeyUp(f12, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_FALSE(naplata);
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n"
                                "- Sok od naranče, stanje zaliha: 0, količina na računu: 1"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->grdRacun->rowCount(), 1);
}

// A quantity changed on the item is checked against the stock as a new item is: with 2 juices in
// stock, 3 on the item warns (2 − 3 = −1), 2 does not (2 − 2 = 0); the quantity is written.
TEST_F(KlasicniZaslon, AQuantityChangedIntoMinusWarnsAsANewItemDoes) {
    postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 0}});
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Stanje) "
        "SELECT " +
        g(b.ro) + ", " + g(b.pj) + ", ID, " + QString::number(b.datum.year()) +
        ", 2 FROM FakturiranjeRoba WHERE Oznaka = '102'");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    dijalozi.clear();
    trazi(*f, "102");
    ASSERT_FALSE(dijalozi.lastText().startsWith("Provjerite")) << "1 of 2 in stock";
    const struct {
        const char* upisano;
        QString upozorenje; // empty: none
        const char* iznos;
    } slucajevi[] = {
        {"3",
         "Provjerite da li artikal-roba odlazi u minus (-1 ).\r\n\r\n* Sok od naranče - Oznaka: 102\r\n\r\n"
         "Ukupno stanje zaliha na svim poslovnim jedinicama: 2 ",
         "8,97"},
        {"2", {}, "5,98"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.upisano);
        dijalozi.clear();
        f->grdRacun->setCurrentCell(0, 0);
        broj("POS - Unos", s.upisano);
        f->btnUnosKolicine->click();
        QStringList poruke;
        for (const auto& d : dijalozi.shown())
            if (d.text.startsWith("Provjerite"))
                poruke << d.text;
        EXPECT_EQ(poruke, s.upozorenje.isEmpty() ? QStringList() : QStringList{s.upozorenje});
        EXPECT_EQ(iznosi(*f), QStringList({QString("Sok od naranče: ") + s.iznos}));
    }
}

// The posting date at closing, on an interrupted receipt of that day opened again: yesterday's
// closes only before the till's last hour of the next day, one of another day never; a refusal is
// its error box and the payment dialog stays shut. On 1 January yesterday is last year's: the
// year's warning answers it.
TEST_F(KlasicniZaslon, AReceiptClosesOnlyOnAPostingDayTheTillAllows) {
    const QDate danas = QDate::currentDate();
    const QDate drugiDan = danas.dayOfYear() > 2 ? danas.addDays(-2) : danas.addDays(2);
    const QString jucer = QString::fromUtf8(
        "Nakon 0 sati ovoga dana nije dozvoljeno\r\nknjiženje s prethodnim datumom.\r\n\r\nZaključite "
        "blagajnu za prethodni datum\r\ni zatim je otvorite s današnjim datumom.");
    const QString drugi = QString::fromUtf8("Knjiženje s datumom %1 nije dozvoljeno.\r\n\r\nZaključite "
                                            "blagajnu za navedeni datum\r\ni zatim je otvorite s današnjim "
                                            "datumom.")
                              .arg(drugiDan.toString("dd.MM.yyyy."));
    const struct {
        const char* naziv;
        QDate datum;
        int zadnjiSat;  // POSZadnjiSatZaIzdavanjeRacunaSljedecegDana
        QString poruka; // empty: the payment dialog opens
    } slucajevi[] = {
        {"jučer, zadnji sat 24", danas.addDays(-1), 24, {}},
        {"jučer, zadnji sat 0", danas.addDays(-1), 0, jucer},
        {"drugi dan", drugiDan, 24, drugi},
    };
    auto vlasnik = [this](const QString& sql) { testsupport::vlasnikVeze(c).Execute(sql); };
    const auto vrati = qScopeGuard(
        [&] { vlasnik("UPDATE PostavkeOpce SET POSZadnjiSatZaIzdavanjeRacunaSljedecegDana = NULL"); });
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        trazi(*f, "102");
        f->close();
    }
    int otvoreno = 0;
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = [&](pos::klasicna::TfrmPOSKnjizenje&,
                                                                     const pos::prodaja::OtvaranjePlacanja&) {
        ++otvoreno;
        return false;
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        if (s.datum.year() != danas.year())
            continue;
        vlasnik("UPDATE PostavkeOpce SET POSZadnjiSatZaIzdavanjeRacunaSljedecegDana = " +
                QString::number(s.zadnjiSat));
        c.Execute("UPDATE " + t.Zaglavlja + " SET Datum = '" + s.datum.toString(Qt::ISODate) + "'");
        auto f = otvori(3, -1, nullptr, false);
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        ASSERT_EQ(f->grdRacun->rowCount(), 1);
        otvoreno = 0;
        dijalozi.clear();
        f->btnNacinPlacanjaClick();
        QApplication::processEvents();
        if (s.poruka.isEmpty()) {
            EXPECT_EQ(otvoreno, 1);
            EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        } else {
            EXPECT_EQ(otvoreno, 0);
            ASSERT_EQ(dijalozi.shown().size(), 1);
            EXPECT_EQ(dijalozi.shown()[0].kind, framework::MessageKind::Error);
            EXPECT_EQ(dijalozi.lastText(), s.poruka);
            EXPECT_TRUE(f->isVisible());
        }
        f->close();
    }
}

// A unit that charges consumption tax: the classic screen's item carries the goods' 3 % as the
// touch screen's does (it wrote none before, so the receipt's tax lines were wrong).
TEST_F(KlasicniZaslon, AnItemTakesTheUnitsConsumptionTax) {
    // The shipped consumption tax of 3 %.
    const QString pnp = postest::sifra(c, "PoreziNaPotrosnjuZaglavlja", "Oznaka = 'PNP3'");
    if (c.ExecuteScalar("SELECT count(*) FROM PoreziNaPotrosnjuStavke WHERE ZaglavljeID = " + g(pnp))
            .toInt() == 0)
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PoreziNaPotrosnjuStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" + g(pnp) +
            ", '2013-01-01', 3)");
    c.Execute("UPDATE FakturiranjeRoba SET PorezNaPotrosnjuID = " + g(pnp) + " WHERE Oznaka = '101'");
    postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"PorezNaPotrosnju", 1}});
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    EXPECT_EQ(
        c.ExecuteScalar("SELECT PorezNaPotrosnjuID::text || ' ' || PorezNaPotrosnjuPosto FROM " + t.Stavke)
            .toString(),
        QUuid(pnp).toString(QUuid::WithoutBraces) + " 3");
}

// The goods buttons a screen shows, by caption.
QStringList dugmadRobe(pos::klasicna::TfrmPOSKnjizenje& f) {
    QStringList out;
    if (f.ScrollBoxRoba->isVisible())
        for (auto* g : f.ScrollBoxRoba->widget()->findChildren<QToolButton*>())
            out << g->text().simplified();
    out.sort();
    return out;
}

QToolButton* dugme(QWidget* panel, const QString& natpis) {
    for (auto* g : panel->findChildren<QToolButton*>())
        if (g->text().simplified() == natpis)
            return g;
    return nullptr;
}

// The classifier grid lists the classifiers with a quick key; Enter or a double click shows a
// classifier's goods as buttons, a goods button adds its item (the buttons go when the
// register says so, and the back button takes them away too), the favourites bar adds its own
// item whichever classifier is shown, and "..." offers the goods the search box names.
TEST_F(KlasicniZaslon, AClassifiersGoodsButtonAndAFavouriteAddTheirItems) {
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    const QString hrana =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Hrana', '2')");
    c.Execute("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Bez brzog pristupa')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    const QString sendvic = roba("Sendvič", 3.50, 25, "201");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(hrana) + " WHERE ID = " + g(sendvic));
    c.Execute("INSERT INTO POSBlagajnaFavorite (RedniBroj, RobaID) VALUES (1, " + g(sendvic) + ")");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"PrikazFavoriteBar", 1}, {"SakrijDugmadRobePoIzboruRobe", 1}}, b.ro);
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();

    ASSERT_EQ(f->grdKlasifikatori->rowCount(), 2);
    EXPECT_EQ(f->grdKlasifikatori->item(0, 1)->text(), "Pića");
    EXPECT_EQ(f->grdKlasifikatori->item(1, 1)->text(), "Hrana");
    EXPECT_TRUE(dugmadRobe(*f).isEmpty());

    // Enter on "Pića": its two goods.
    f->grdKlasifikatori->setCurrentCell(0, 1);
    QTest::keyClick(f->grdKlasifikatori, Qt::Key_Return);
    EXPECT_EQ(dugmadRobe(*f), QStringList({"Kava s mlijekom", "Sok od naranče"}));
    EXPECT_TRUE(f->btnPovratak->isVisible());
    QToolButton* sok = dugme(f->ScrollBoxRoba->widget(), "Sok od naranče");
    ASSERT_TRUE(sok);
    sok->click();
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));
    EXPECT_TRUE(dugmadRobe(*f).isEmpty()) << "the buttons go once an item is chosen";

    // A double click on "Hrana": only the sandwich; the back button takes the buttons away.
    f->grdKlasifikatori->setCurrentCell(1, 1);
    emit f->grdKlasifikatori->cellDoubleClicked(1, 1);
    EXPECT_EQ(dugmadRobe(*f), QStringList({"Sendvič"}));
    f->btnPovratak->click();
    EXPECT_TRUE(dugmadRobe(*f).isEmpty());
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));

    // The favourites bar, with "Pića" shown: the sandwich all the same.
    ASSERT_TRUE(f->pnlFavoriteBar->isVisible());
    f->PonudiRobu(pica);
    QToolButton* fav = f->pnlFavoriteBar->findChild<QToolButton*>("favoriteBar1");
    ASSERT_TRUE(fav);
    EXPECT_EQ(fav->text().simplified(), "Sendvič");
    fav->click();
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99", "Sendvič: 3,50"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "6,49");

    // "..." offers the goods whose name holds the search text.
    f->edtRoba->setText("mlijek");
    f->btnPonudiRobu->click();
    EXPECT_EQ(dugmadRobe(*f), QStringList({"Kava s mlijekom"}));

    // "Servisi" opens and closes its panel.
    EXPECT_FALSE(f->pnlServisi->isVisible());
    f->btnServisi->click();
    EXPECT_TRUE(f->pnlServisi->isVisible());
    f->btnServisi->click();
    EXPECT_FALSE(f->pnlServisi->isVisible());
}

// The tip of an issued receipt from the classic screen, by its button and its menu command: the
// tip window opens for this till, its unit, its receipt kind and entity; a receipt dated before
// 2024 is refused with the date the tips begin.
TEST_F(KlasicniZaslon, TheTipCommandOpensTheTipWindowForThisTill) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QStringList nagrade;
    pos::prodaja::uslugeProdaje().OtvoriNagradu = [&nagrade](QWidget* vlasnik, const QString& blagajna,
                                                             const QString& pj, const QString& dokument,
                                                             const QString& ro) {
        EXPECT_TRUE(funkcije::JeKlaseForme(vlasnik, "TfrmPOSKnjizenje"));
        nagrade << QStringList{blagajna, pj, dokument, ro}.join('|').toUpper().remove('{').remove('}');
    };
    EXPECT_EQ(f->btnNagrada->toolTip(), "Unos nagrade");
    testsupport::SlikaProzora(*f, "pos-naplata-klasicna-nagrada.png", QSize(1024, 700));
    f->btnNagrada->click();
    QAction* naredba = nullptr;
    for (QAction* a : f->mnuDodatno->actions())
        if (a->objectName() == "mnuBtnNagrada")
            naredba = a;
    ASSERT_TRUE(naredba);
    EXPECT_EQ(naredba->text(), "Nagrada (napojnica)");
    naredba->trigger();
    const QString ocekivano =
        QStringList{b.blagajna, b.pj, b.dok, b.ro}.join('|').toUpper().remove('{').remove('}');
    EXPECT_EQ(nagrade, (QStringList{ocekivano, ocekivano}));
    c.Execute("UPDATE " + f->tablice().Zaglavlja + " SET Datum = '2023-12-31'");
    dijalozi.answer(QMessageBox::Ok, "Ova opcija dostupna je od 1.1.2024");
    f->btnNagrada->click();
    EXPECT_EQ(nagrade.size(), 2);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    pos::prodaja::uslugeProdaje().OtvoriNagradu = nullptr;
}

// F12 hands the till's settings to the payment dialog: a till that prints at once opens it for the
// print with the split as it stands (the till's default card method not applied); another till
// has its default method applied (the whole 1,60 on cards).
TEST_F(KlasicniZaslon, F12HandsTheTillsPrintAtOnceAndDefaultMethodToThePaymentDialog) {
    const struct {
        int odmahIspisi;
        bool neInicijalizirati;
        const char* gotovina;
        const char* kartice;
    } slucajevi[] = {{1, true, "1,60", "0,00"}, {0, false, "0,00", "1,60"}};
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.odmahIspisi);
        ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
            b.blagajna, {{"InicNacinPlacanjaKartice", 1}, {"OdmahIspisiRacun", s.odmahIspisi}}, b.ro));
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        trazi(*f, "101");
        bool otvoren = false;
        dijalozi.onDialog([&](QDialog& d) {
            auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d);
            if (!p)
                return int(QDialog::Rejected);
            otvoren = true;
            EXPECT_EQ(p->OdmahIspisiRacun, s.odmahIspisi == 1);
            EXPECT_EQ(p->Ne_Inicijaliziraj_Postavke_Placanja, s.neInicijalizirati);
            EXPECT_FALSE(p->izborKartice);
            EXPECT_TRUE(p->NarudzbeBezPozicije) << "the slips of a receipt without a position are printed";
            EXPECT_EQ(p->iznosi[pos::naplata::NacinPlacanja::Gotovina]->text(), s.gotovina);
            EXPECT_EQ(p->iznosi[pos::naplata::NacinPlacanja::Kartice]->text(), s.kartice);
            return int(QDialog::Rejected);
        });
        int f12 = Qt::Key_F12;
        f->FormKeyUp(f12, Qt::NoModifier);
        EXPECT_TRUE(otvoren);
        EXPECT_FALSE(f->neinicijaliziraj_postavke);
        // The receipt is dropped, so the next opening offers no interrupted one.
        c.Execute("DELETE FROM " + f->tablice().Stavke);
        c.Execute("DELETE FROM " + f->tablice().Zaglavlja);
        f->close();
    }
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"InicNacinPlacanjaKartice", 0}, {"OdmahIspisiRacun", 0}}, b.ro);
}

// A touch till that prints at once closes in cash by "[F12] &Gotovina" and offers "&Način
// plaćanja": that one opens the payment dialog without printing, without the till's default
// method and without the card terminal, after the till's default buyer's discounts (Rabat1 5 %,
// Rabat2 0 %) went on every item of a receipt without a buyer: 1,60 → 1,52, 2,99 → 2,8405 → 2,84,
// total 4,36. A receipt with its own buyer keeps its prices; off touch mode the button is not there.
TEST_F(KlasicniZaslon, PaymentMethodsOfATillThatPrintsAtOnceTakeTheDefaultBuyersDiscounts) {
    const QString d = rtl::QuotedStr(b.datum.toString(Qt::ISODate));
    const QString zadani = id(c, "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Obrt Vesna')");
    const QString vlastiti = id(c, "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Stari kupac')");
    const QString skupina =
        id(c, "INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Gotovina')");
    c.Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, Rabat1, Rabat2) VALUES (" +
        g(skupina) + ", " + d + ", 5, 0)");
    for (const QString& kupac : {zadani, vlastiti})
        c.Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, RabatnaSkupinaID, OdDatuma) "
                  "VALUES (" +
                  g(kupac) + ", " + g(skupina) + ", " + d + ")");
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna,
                                                       {{"OdmahIspisiRacun", 1},
                                                        {"InicNacinPlacanjaKartice", 1},
                                                        {"InicNacinPlacanjaPoslovniPartnerID", zadani}},
                                                       b.ro));
    const auto ocisti = qScopeGuard([&] {
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                      {{"OdmahIspisiRacun", 0},
                                       {"InicNacinPlacanjaKartice", 0},
                                       {"InicNacinPlacanjaPoslovniPartnerID", QVariant()}},
                                      b.ro);
        c.Execute("DELETE FROM PoslovniPartneriUvjetiProdaje WHERE RabatnaSkupinaID = " + g(skupina));
        c.Execute("DELETE FROM FakturiranjeRabatneSkupineStavke WHERE ZaglavljeID = " + g(skupina));
        c.Execute("DELETE FROM FakturiranjeRabatneSkupineZaglavlja WHERE ID = " + g(skupina));
    });
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        EXPECT_TRUE(f->btnNacinPlacanja2->isHidden()) << "only a touch till has it";
        EXPECT_EQ(f->btnNacinPlacanja->text(), "Zaključi račun - načini plaćanja (F12)");
        f->close();
    }
    dodir = true;
    const struct {
        const char* kupac;
        QStringList iznosi;
        const char* ukupno;
    } slucajevi[] = {
        {nullptr, {"Kava s mlijekom: 1,52", "Sok od naranče: 2,84"}, "4,36"},
        {"vlastiti", {"Kava s mlijekom: 1,60", "Sok od naranče: 2,99"}, "4,59"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ukupno);
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        EXPECT_EQ(f->btnNacinPlacanja->text(), "[F12] &Gotovina");
        EXPECT_FALSE(f->btnNacinPlacanja2->isHidden());
        EXPECT_EQ(f->btnNacinPlacanja2->text(), "&Način plaćanja");
        trazi(*f, "101");
        trazi(*f, "102");
        if (s.kupac)
            c.Execute("UPDATE " + f->tablice().Zaglavlja + " SET PoslovniPartnerID = " + g(vlastiti));
        bool otvoren = false;
        QString ukupno;
        dijalozi.onDialog([&](QDialog& dlg) {
            auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&dlg);
            if (!p)
                return int(QDialog::Rejected);
            otvoren = true;
            EXPECT_FALSE(p->OdmahIspisiRacun);
            EXPECT_FALSE(p->Ne_Inicijaliziraj_Postavke_Placanja) << "the till's default method applies";
            EXPECT_FALSE(p->epay_posterminal);
            ukupno = p->labUkupanIznos->text();
            return int(QDialog::Rejected);
        });
        f->btnNacinPlacanja2->click();
        EXPECT_TRUE(otvoren);
        EXPECT_EQ(ukupno, s.ukupno);
        EXPECT_EQ(iznosi(*f), s.iznosi);
        c.Execute("DELETE FROM " + f->tablice().Stavke);
        c.Execute("DELETE FROM " + f->tablice().Zaglavlja);
        f->close();
    }
}

// "Račune fiskaliziraj KASNIJE": pressed, it asks first (No leaves it released and logs nothing);
// Yes turns its hint to "Račune fiskaliziraj ODMAH", logs the choice and the payment dialog then
// writes the receipt without fiscalizing it at once; released, it logs the choice back.
TEST_F(KlasicniZaslon, FiscalizingLaterIsAskedLoggedAndTakenByThePaymentDialog) {
    auto stari = framework::shellHooks().UpisiAktivnost;
    QStringList dnevnik;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        if (forma == "Izbor načina fiskalizacije")
            dnevnik << modul + "/" + forma + "/" + akcija + "/" + podatak;
    };
    const auto vrati = qScopeGuard([&] { framework::shellHooks().UpisiAktivnost = stari; });
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QPushButton* kasnije = f->btnPreskociFiskalizaciju;
    EXPECT_EQ(kasnije->toolTip(), "Račune fiskaliziraj KASNIJE");
    const QString pitanje =
        "Opciju da se računi fiskaliziraju kasnije\r\nkoristite samo u slučaju problema s "
        "internetom\r\nili nedostupnosti servera Porezne uprave.\r\n\r\nŽelite uključiti "
        "naknadno fiskaliziranje računa?";
    dijalozi.answer(QMessageBox::No, pitanje);
    kasnije->click();
    EXPECT_FALSE(kasnije->isChecked());
    EXPECT_EQ(kasnije->toolTip(), "Račune fiskaliziraj KASNIJE");
    EXPECT_TRUE(dnevnik.isEmpty());
    dijalozi.answer(QMessageBox::Yes, pitanje);
    kasnije->click();
    EXPECT_TRUE(kasnije->isChecked());
    EXPECT_EQ(kasnije->toolTip(), "Račune fiskaliziraj ODMAH");
    EXPECT_EQ(dnevnik, QStringList{"POS blagajna/Izbor načina fiskalizacije/Obavljen izbor načina "
                                   "fiskalizacije/Račune fiskaliziraj ODMAH"});
    trazi(*f, "101");
    QList<bool> kasnijeUDijalogu;
    dijalozi.onDialog([&](QDialog& d) {
        if (auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d))
            kasnijeUDijalogu << p->fiskalizirajKasnije;
        return int(QDialog::Rejected);
    });
    f->btnNacinPlacanja->click();
    EXPECT_EQ(kasnijeUDijalogu, QList<bool>{true});
    kasnije->click();
    EXPECT_FALSE(kasnije->isChecked());
    EXPECT_EQ(dnevnik.size(), 2);
    EXPECT_EQ(dnevnik.value(1), "POS blagajna/Izbor načina fiskalizacije/Obavljen izbor načina "
                                "fiskalizacije/Račune fiskaliziraj KASNIJE");
    dijalozi.onDialog([&](QDialog& d) {
        if (auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d))
            kasnijeUDijalogu << p->fiskalizirajKasnije;
        return int(QDialog::Rejected);
    });
    f->btnNacinPlacanja->click();
    EXPECT_EQ(kasnijeUDijalogu, QList<bool>({true, false}));
    c.Execute("DELETE FROM " + f->tablice().Stavke);
    c.Execute("DELETE FROM " + f->tablice().Zaglavlja);
    f->close();
}

// Without a discount nothing else writes the header's total: F12 writes it, and the payment
// dialog opens at the receipt's amount (before the fix at 0,00).
TEST_F(KlasicniZaslon, PaymentDialogOpensAtTheReceiptsTotalWithoutADiscount) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    trazi(*f, "102");
    // 1,60 + 2,99 = 4,59.
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    QString ukupno, gotovina;
    dijalozi.onDialog([&](QDialog& d) {
        if (auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d)) {
            ukupno = p->labUkupanIznos->text();
            gotovina = p->labUkupno->text();
        }
        return int(QDialog::Rejected);
    });
    int f12 = Qt::Key_F12;
    f->FormKeyUp(f12, Qt::NoModifier);
    EXPECT_EQ(ukupno, "4,59");
    EXPECT_EQ(gotovina, "4,59");
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + f->tablice().Zaglavlja + " WHERE Pozicija = 0")
            .toDouble(),
        4.59);
}

TEST_F(KlasicniZaslon, DeletingAnItemAsksAndCancellingEmptiesTheReceipt) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    trazi(*f, "101");
    trazi(*f, "102");
    dijalozi.answer(QMessageBox::No, "Želite obrisati izabranu stavku?\r\n\r\n[Sok od naranče]");
    f->btnObrisi->click();
    EXPECT_EQ(f->grdRacun->rowCount(), 2);
    dijalozi.answer(QMessageBox::Yes, "[Sok od naranče]");
    f->btnObrisi->click();
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60"}));
    dijalozi.answer(QMessageBox::Yes, "Ana - želite li odustati\r\ni poništiti sve upisane stavke?");
    f->btnPonistiSveStavke->click();
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "0,00");
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    // The next receipt keeps the clerk, by key and by name.
    EXPECT_EQ(c.ExecuteScalar("SELECT FakturiraIME || ' ' || (FakturiraID = " + g(b.djelatnik) + ") FROM " +
                              t.Zaglavlja)
                  .toString(),
              "Ana true");
}

TEST_F(KlasicniZaslon, AReceiptWithItemsOutlivesItsScreenAnEmptyOneLeavesNoTables) {
    // The number pad beside the screen leaves with it, whether the receipt waits or not.
    int sakrivanja = 0;
    framework::tipkovnice().SakrijNumerickuTipkovnicu = [&] { ++sakrivanja; };
    auto vrati = qScopeGuard([] { framework::tipkovnice().SakrijNumerickuTipkovnicu = [] {}; });
    {
        auto f = otvori();
        trazi(*f, "101");
        EXPECT_EQ(sakrivanja, 0);
        f->close();
        EXPECT_EQ(sakrivanja, 1);
    }
    EXPECT_TRUE(funkcije::TablicaPostoji(c, t.Stavke))
        << "the interrupted receipt waits for the next opening";
    EXPECT_TRUE(glavni.kontekst.PostojePrekinutiPOSRacuni) << "and the main window offers it then";
    glavni.kontekst.PostojePrekinutiPOSRacuni = false; // the next opening offered it
    dijalozi.answer(QMessageBox::Yes, "poništiti sve upisane stavke");
    {
        auto f = otvori();
        f->btnPonistiSveStavke->click();
        f->close();
    }
    EXPECT_EQ(sakrivanja, 2);
    EXPECT_FALSE(funkcije::TablicaPostoji(c, t.Zaglavlja));
    EXPECT_FALSE(funkcije::TablicaPostoji(c, t.Stavke));
    EXPECT_FALSE(glavni.kontekst.PostojePrekinutiPOSRacuni);
}

TEST_F(KlasicniZaslon, AnInterruptedReceiptWhoseClerkIsGoneMayBeDroppedForANewOne) {
    {
        auto f = otvori();
        trazi(*f, "101");
        f->close();
    }
    c.Execute("UPDATE " + t.Zaglavlja + " SET FakturiraID = gen_random_uuid(), FakturiraIME = 'Marko'");
    // Declined: the screen does not open and the receipt stays.
    dijalozi.answer(QMessageBox::No, "djelatnik Marko aktivan");
    {
        auto f = otvori(3, -1, nullptr, false);
        EXPECT_TRUE(f->formaPrekinuta);
    }
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + t.Stavke).toInt(), 1);
    // Accepted: the interrupted receipt goes and a new one starts with the signed-in clerk.
    dijalozi.answer(QMessageBox::Yes,
                    "Želite obrisati prekinute račune i nastaviti s izdavanjem novih računa?");
    auto f = otvori(3, -1, nullptr, false);
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + t.Stavke).toInt(), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT FakturiraIME FROM " + t.Zaglavlja).toString(), "Ana");
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

TEST_F(KlasicniZaslon, PlantProtectionGoodsWaitForTheBuyersValidation) {
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}});
    const QString katalog =
        id(testsupport::vlasnikVeze(c), "INSERT INTO FisKatalog (SzbID, KodUporabe) VALUES ('77', '2')");
    const QString sredstvo = roba("Fungicid", 12.50, 25, "301");
    c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(katalog) + " WHERE ID = " + g(sredstvo));
    auto f = otvori();
    trazi(*f, "301");
    EXPECT_EQ(dijalozi.lastText(), "Roba zahtijeva fitosanitarnu verifikaciju a kupac nije verificiran.");
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
}

// In an entity selling plant-protection products a written item carries its goods' use code as
// its course, and use code 1 marks it verified at once (the sale is then reported); goods outside
// the catalogue get neither.
TEST_F(KlasicniZaslon, PlantProtectionGoodsOfUseCodeOneAreMarkedWhenWritten) {
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}});
    const auto vrati = qScopeGuard([&] {
        postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
    });
    const QString katalog =
        id(testsupport::vlasnikVeze(c), "INSERT INTO FisKatalog (SzbID, KodUporabe) VALUES ('78', '1')");
    const QString gnojivo = roba("Gnojivo", 8.00, 25, "302");
    c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(katalog) + " WHERE ID = " + g(gnojivo));
    roba("Lopatica", 3.00, 25, "303");
    auto f = otvori();
    trazi(*f, "302");
    trazi(*f, "303");
    QStringList oznake;
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        "SELECT CAST(ISNULL(NarudzbaKuhinji, 0) AS int) AS n, COALESCE(Slijed::text, '-') AS s FROM " +
        t.Stavke + " ORDER BY RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next())
        oznake << q.FieldByName("n").AsString() + "/" + q.FieldByName("s").AsString();
    EXPECT_EQ(oznake, (QStringList{"1/1", "0/-"})) << dijalozi.lastText().toStdString();
}

TEST_F(KlasicniZaslon, TheDayFloatIsAskedOncePerDayAndACancelledFloatKeepsTheTillShut) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PologBlagajneEUR", 50}}, b.ro);
    QStringList naslovi;
    std::optional<pos::prodaja::UnosPologa> unos;
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = [&](QWidget*, const QString& naslov, rtl::Currency,
                                                           const QDate&) {
        naslovi << naslov;
        return unos;
    };
    // Cancelled: the screen does not open and no day is started.
    {
        auto f = otvori();
        EXPECT_TRUE(f->formaPrekinuta);
        EXPECT_EQ(dijalozi.lastText(), "Nije potvrđen upis pologa za POS blagajnu.\r\n");
    }
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStatusiBlagajne").toInt(), 0);
    // Confirmed with the till's own float: the day's row holds it; the next receipt asks nothing.
    unos = pos::prodaja::UnosPologa{rtl::Currency::fromDouble(50), {}, {}};
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        f->close();
    }
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta);
    }
    ASSERT_EQ(naslovi.size(), 2);
    EXPECT_EQ(naslovi[1], "POLOG BLAGAJNE 3 na dan " + QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(
        c.ExecuteScalar("SELECT string_agg(IznosPologa::text, '|') FROM POSBlagajnaStatusiBlagajne WHERE "
                        "Datum = CURRENT_DATE")
            .toString(),
        "50.0000");
    postest::postaviStartZaslona(b);
}

TEST_F(KlasicniZaslon, APositionIsHeldByOneScreenAndPaidAsItsOwnReceipt) {
    c.Execute(
        "INSERT INTO POSBlagajnaPozicije (Naziv, prName, stOznaka, stName) VALUES ('Stol 5', 'soba1', 5, "
        "'stol5')");
    otvorene.push_back(otvori(3, 5));
    pos::klasicna::TfrmPOSKnjizenje& prvi = *otvorene.back();
    ASSERT_FALSE(prvi.formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(prvi.tekucaPozicija, 5);
    EXPECT_TRUE(prvi.windowTitle().startsWith("POS Izdavanje računa - POS: 3 Poz: 5 Rač: "))
        << prvi.windowTitle().toStdString();
    EXPECT_EQ(pos::klasicna::PozicijaIzNaslova(prvi.windowTitle()), 5);
    trazi(prvi, "102");
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Pozicija::text, '|') FROM " + t.Stavke).toString(), "5");
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Pozicija::text, '|') FROM " + t.Zaglavlja).toString(), "5");

    // A second screen for the same table steps back without a word; the first one stays.
    const pos::prodaja::NaziviTempTablica drugi =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    const qsizetype poruka = dijalozi.shown().size();
    auto f = otvori(3, 5, &drugi);
    EXPECT_TRUE(f->formaPrekinuta);
    EXPECT_EQ(dijalozi.shown().size(), poruka) << dijalozi.lastText().toStdString();
    const QPointer<QWidget> povucen(f.get());
    QApplication::processEvents();
    EXPECT_FALSE(povucen) << "the screen closes itself";
    if (!povucen)
        (void)f.release();

    // Another table chosen on the first screen opens a screen of its own through the opener.
    c.Execute(
        "INSERT INTO POSBlagajnaPozicije (Naziv, prName, stOznaka, stName) VALUES ('Stol 6', 'soba1', 6, "
        "'stol6')");
    QList<int> otvoreno;
    std::unique_ptr<pos::klasicna::TfrmPOSKnjizenje> sesti;
    const pos::prodaja::NaziviTempTablica trece =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    pos::klasicna::uslugeKlasicneProdaje().OtvoriPoziciju = [&](int p) {
        otvoreno << p;
        sesti = otvori(3, p, &trece);
    };
    dijalozi.onDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzbor*>(&d);
        EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
        if (!izbor)
            return int(QDialog::Rejected);
        izbor->edtPozicija->setText("6");
        return int(framework::mrOk);
    });
    QTest::keyClick(prvi.edtRoba, Qt::Key_F4);
    EXPECT_EQ(otvoreno, QList<int>{6});
    ASSERT_TRUE(sesti);
    EXPECT_EQ(sesti->tekucaPozicija, 6);
    pos::klasicna::uslugeKlasicneProdaje().OtvoriPoziciju = nullptr;

    // The payment dialog works on the position's receipt.
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    QString ukupno;
    dijalozi.onDialog([&](QDialog& d) {
        if (auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d))
            ukupno = p->labUkupno->text();
        return int(QDialog::Rejected);
    });
    prvi.btnNacinPlacanjaClick();
    EXPECT_TRUE(ukupno.contains("2,99")) << ukupno.toStdString() << dijalozi.lastText().toStdString();
}

class BezDomacina : public framework::IRibbonHost {
public:
    QWidget* ownerWidget() override { return nullptr; }
    bool ProvjeriPravoModula(const QString&, const QString&, bool) override { return true; }
    bool posebnoPravo(const QString&) override { return true; }
    bool jeVlasnikBaze() override { return false; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return false;
    }
    void OtvoriMDIFormu(QWidget*) override {}
    void ZatvoriOtvoreneForme(const QString&, bool) override {}
};

TEST_F(KlasicniZaslon, ASecondScreenTakesTheFirstOnesShiftAndTheOpenerLeavesItsTablesAlone) {
    otvorene.push_back(otvori());
    ASSERT_FALSE(otvorene.back()->formaPrekinuta);
    // No shift dialog is scripted for the second screen: it works in the first one's shift and day.
    const pos::prodaja::NaziviTempTablica druge =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    pos::prodaja::PokretanjeProdaje p;
    p.DefaultPOSBlagajna = 3;
    p.RadnaOrganizacijaID = b.ro;
    p.DefaultFakturiraDjelatnikID = b.djelatnik;
    auto drugi =
        std::make_unique<pos::klasicna::TfrmPOSKnjizenje>(nullptr, c, p, -1, false, druge.Zaglavlja, true);
    drugi->RunCreate();
    drugi->show();
    QApplication::processEvents();
    ASSERT_FALSE(drugi->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT PosBlagajnaSmjenaID::text FROM " + druge.Zaglavlja).toString(),
              b.smjena.mid(1, 36).toLower());

    // The opener resumes or drops the receipts of the till that no screen works on; the open
    // classic screen's (empty) receipt is not among them.
    BezDomacina domacin;
    pos::prodaja::StanjeGlavnogProzora stanje;
    pos::prodaja::OkruzenjeOtvaranjaProdaje okruzenje(c, domacin, stanje);
    EXPECT_TRUE(okruzenje.zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje::Klasicni, t.Zaglavlja));
    EXPECT_FALSE(okruzenje.zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje::Novi, t.Zaglavlja));
    EXPECT_FALSE(okruzenje.zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje::Klasicni, druge.Zaglavlja))
        << "a screen the main window does not show";
}

TEST_F(KlasicniZaslon, NewItemsTakeTheCurrentCourseAndTheFilterShowsOneCourse) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    trazi(*f, "101");
    EXPECT_TRUE(f->UpravljanjeSlijedom("P+"));
    EXPECT_EQ(f->dbeSlijed->text(), "2");
    trazi(*f, "102");
    trazi(*f, "102");
    auto slijedovi = [&] {
        QStringList out;
        for (int i = 0; i < f->grdRacun->rowCount(); ++i)
            out << f->grdRacun->item(i, 5)->text();
        return out;
    };
    EXPECT_EQ(slijedovi(), QStringList({"1", "2", "2"}));
    // The item's own course: "-" on the first course stays 1, "+" moves the current item on.
    f->grdRacun->setCurrentCell(0, 0);
    EXPECT_TRUE(f->UpravljanjeSlijedom("-"));
    EXPECT_TRUE(f->UpravljanjeSlijedom("P-"));
    EXPECT_TRUE(f->UpravljanjeSlijedom("P-"));
    EXPECT_EQ(f->dbeSlijed->text(), "1") << "the current course never goes below 1";
    f->grdRacun->setCurrentCell(2, 0);
    EXPECT_TRUE(f->UpravljanjeSlijedom("+"));
    EXPECT_EQ(slijedovi(), QStringList({"1", "2", "3"}));
    // Course 1 alone: the coffee, 1,60; the whole receipt 1,60 + 2,99 + 2,99 = 7,58.
    f->FiltrirajStavkePremaSlijedu();
    EXPECT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "1,60");
    EXPECT_FALSE(f->edtRoba->isEnabled());
    f->FiltrirajStavkePremaSlijedu();
    EXPECT_EQ(f->dbeUkupanIznos->text(), "7,58");
    f->btnRekapitulacijaSlijedaClick();
    const QString crta = "----------------------------------------------------";
    EXPECT_EQ(dijalozi.lastText(), "Rekapitulacija slijeda\r\n" + crta +
                                       "\r\n\r\nSlijed 1: 1,60\r\nSlijed 2: 2,99\r\nSlijed 3: 2,99\r\n" +
                                       crta + "\r\nUkupno: 7,58");
}

TEST_F(KlasicniZaslon, TheOrderNumberGoesRoundPastTheEndAndTheNextReceiptGetsItsOwnHeader) {
    c.Execute("UPDATE FakturiranjePoslovneJedinice SET BrojeviNarudzbeAktivni = 1, StartniBrojNarudzbe = 1, "
              "KrajnjiBrojNarudzbe = 3, BrojNarudzbe = 3, UpdateTime = now() WHERE ID = " +
              g(b.pj));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    EXPECT_TRUE(f->lbBrojNarudzbe->isVisibleTo(f.get()));
    EXPECT_EQ(f->lbBrojNarudzbe->text(), "Narudžba: 3");
    trazi(*f, "101");
    // Not issued: the number stays; issued: 3 was the end, so the next is the start number.
    bool izdaj = false;
    int predano = -1;
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = [&](pos::klasicna::TfrmPOSKnjizenje&,
                                                                     const pos::prodaja::OtvaranjePlacanja&) {
        predano = pos::klasicna::TfrmPOSKnjizenje::brojeviNarudzbe.broj;
        if (izdaj) {
            // The issue takes the receipt's rows with it.
            c.Execute("DELETE FROM " + t.Stavke);
            c.Execute("DELETE FROM " + t.Zaglavlja);
        }
        return izdaj;
    };
    f->btnNacinPlacanjaClick();
    EXPECT_EQ(f->lbBrojNarudzbe->text(), "Narudžba: 3");
    izdaj = true;
    f->btnNacinPlacanjaClick();
    EXPECT_EQ(predano, 3);
    EXPECT_EQ(f->lbBrojNarudzbe->text(), "Narudžba: 1");
    EXPECT_EQ(c.ExecuteScalar("SELECT BrojNarudzbe FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj))
                  .toInt(),
              1);
    // The next receipt has a header of its own and takes items again.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + t.Zaglavlja).toInt(), 1);
    trazi(*f, "102");
    EXPECT_EQ(iznosi(*f), QStringList({"Sok od naranče: 2,99"}));
}

// A till that returns to the sales price list: after an issued receipt the price list box is back
// on "Prodajna" (its first entry); a till that does not keeps the list chosen; a receipt not
// issued changes nothing.
TEST_F(KlasicniZaslon, AnIssuedReceiptReturnsToTheSalesPriceListWhereTheTillAsks) {
    const struct {
        const char* naziv;
        const char* vrati; // PoIzdavanjuPosRacunaVratiNaProdajniCjenik
        bool izdan;
        int indeks; // the price list box afterwards
    } slucajevi[] = {
        {"vraća, izdan", "1", true, 0}, {"vraća, nije izdan", "1", false, 2}, {"ne vraća", "0", true, 2}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // The till's setting as the administrator types it into the tills' register.
        ASSERT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3, {{"PoIzdavanjuPosRacunaVratiNaProdajniCjenik", s.vrati}}, b.ro));
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        ASSERT_GT(f->cbNacinObracuna->count(), 2);
        trazi(*f, "101");
        f->cbNacinObracuna->setCurrentIndex(2);
        pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja =
            [&](pos::klasicna::TfrmPOSKnjizenje&, const pos::prodaja::OtvaranjePlacanja&) {
                if (s.izdan) {
                    c.Execute("DELETE FROM " + t.Stavke);
                    c.Execute("DELETE FROM " + t.Zaglavlja);
                }
                return s.izdan;
            };
        f->btnNacinPlacanjaClick();
        EXPECT_EQ(f->cbNacinObracuna->currentIndex(), s.indeks);
        pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = nullptr;
        f->close();
    }
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"PoIzdavanjuPosRacunaVratiNaProdajniCjenik", QVariant()}}, b.ro);
}

TEST_F(KlasicniZaslon, TheOrderButtonSendsKitchenAndBarItemsOnce) {
    c.Execute(
        "INSERT INTO POSBlagajnaPozicije (Naziv, prName, stOznaka, stName) VALUES ('Stol 2', 'soba1', 2, "
        "'stol2')");
    c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1 WHERE Oznaka = '101'");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"NeIspisujNarudzbeniceKuhinji", 0},
                                   {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 0},
                                   {"IspisujNarudzbeniceSanku", 1},
                                   {"POSRacunIspisiKaoHTML", 0}},
                                  b.ro);
    pos::prodaja::uslugeProdaje().DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 1;
        p.IndexPosPrinteraKuhinje = 2;
        p.IndexPosPrinteraSanka = 3;
        return p;
    };
    QStringList listici;
    pos::prodaja::uslugeProdaje().IspisiNarudzbenicu = [&](const pos::prodaja::Narudzbenica& n) {
        listici << QString::number(int(n.vrsta)) + "@" + QString::number(n.indexPrintera) + ":" +
                       QString::number(n.stavke.size());
    };
    auto f = otvori(3, 2);
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101"); // kitchen
    trazi(*f, "102"); // bar
    trazi(*f, "102");
    EXPECT_EQ(f->btnNarudzbenicaKuhinji->text(), "&Narudžba"); // Alt+N
    f->btnNarudzbenicaKuhinji->click();
    // The kitchen slip (kind 0) to the kitchen printer with the coffee, the bar slip (kind 1)
    // to the bar printer with both juices.
    EXPECT_EQ(listici, QStringList({"0@2:1", "1@3:2"}));
    f->btnNarudzbenicaKuhinji->click();
    EXPECT_EQ(listici.size(), 2) << "sent items are not sent again";
    trazi(*f, "101");
    f->btnNarudzbenicaKuhinji->click();
    EXPECT_EQ(listici.last(), "0@2:1");
    pos::prodaja::uslugeProdaje().IspisiNarudzbenicu = nullptr;
    postest::postaviStartZaslona(b);
}

// A till without table positions sells at position 0: "&Narudžba" prints the kitchen slip raw
// on the kitchen printer (a network printer on a TCP port) and marks the item sent; a second
// press prints nothing more.
TEST_F(KlasicniZaslon, WithoutPositionsTheOrderButtonPrintsTheKitchenSlipRaw) {
    testsupport::FakeRawPrinter kuhinja;
    shell::PostaviRawPrintere({{"Kuhinja", kuhinja.uri()}, {"Blagajna", "/dev/null"}});
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    const QString printer = b.printerKuhinje("101");
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 1;
        p.IndexPosPrinteraKuhinje = 0;
        p.OznakaPosPrinteraKuhinje = 2;
        return p;
    };
    u.IspisiNarudzbenicu = [this](const pos::prodaja::Narudzbenica& n) {
        pos::ispis::OkruzenjeNarudzbenica o;
        o.OznakaPosPrinteraKuhinje = 2;
        o.RadnaOrganizacijaID = b.ro;
        pos::prodaja::IspisiNarudzbenicuNaPrinter(c, n, o);
    };
    const auto vrati = qScopeGuard([&] {
        u.IspisiNarudzbenicu = nullptr;
        shell::PostaviRawPrintere({});
        env = staro;
        c.Execute("UPDATE FakturiranjeRoba SET POSPrinterNarudzbeKuhinjiID = NULL");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri WHERE ID = " + g(printer));
        postest::postaviStartZaslona(b);
    });

    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_EQ(f->tekucaPozicija, 0);
    trazi(*f, "101");
    trazi(*f, "102"); // bar goods: the till prints no bar slips
    f->btnNarudzbenicaKuhinji->click();
    testsupport::SlikaProzora(*f, "blagajna-klasicna-narudzba-bez-pozicija.png", QSize(1024, 768));
    const QList<QByteArray> poslovi = kuhinja.waitForJobs(1);
    ASSERT_EQ(poslovi.size(), 1);
    // The printer reset and code page 1250 (ESC @, ESC t 45), then in that code page (Ž is 0x8E);
    // the number in 3, the name cut to 10, the quantity in 10 with three decimals; the kitchen
    // items' total right-aligned in 10.
    EXPECT_EQ(poslovi[0], QByteArray("\x1B@\x1Bt-NARUD\x8E"
                                     "BA KUHINJI\r\n"
                                     "  1 Kava s mli      1,000\r\n"
                                     "UKUPNO:       1,60\r\n"
                                     "\r\n"));
    EXPECT_EQ(
        c.ExecuteScalar("SELECT string_agg(RedniBroj || ':' || ISNULL(NarudzbaKuhinji, 0), ' ' ORDER BY "
                        "RedniBroj) FROM " +
                        t.Stavke)
            .toString(),
        "1:1 2:0");
    if (const QByteArray mapaSlika = qgetenv("WELMO_SCREENSHOT_DIR"); !mapaSlika.isEmpty()) {
        QFile ispis(QString::fromLocal8Bit(mapaSlika) + "/blagajna-klasicna-narudzbenica-kuhinji.txt");
        if (ispis.open(QIODevice::WriteOnly))
            ispis.write("Narudžbenica kuhinji na pisaču \"Kuhinja\" (kodna stranica 1250, dekodirano):\n" +
                        QString(QStringDecoder("windows-1250").decode(poslovi[0])).toUtf8());
    }
    f->btnNarudzbenicaKuhinji->click();
    QTest::qWait(200);
    EXPECT_EQ(kuhinja.jobs().size(), 1) << "a sent item is not sent again";
    f->close();
}

// A kitchen slip printed as a page: the viewer waits for its page before it prints. The viewer
// is closed ("Zatvori") while it waits, then the screen: the print gives up without touching
// the closed viewer, says that nothing was printed and leaves the item unsent, and the screen
// closes as usual.
TEST_F(KlasicniZaslon, AViewerClosedWhileItsSlipLoadsIsLeftAloneAndTheScreenClosesAfterIt) {
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    QList<QPointer<framework::izvjestaj::TfrmIzvjestaj>> pregledi;
    env.openMdiForm = [&pregledi](QWidget* w) {
        pregledi << dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(w);
        w->show();
    };
    c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1 WHERE Oznaka = '101'");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"NeIspisujNarudzbeniceKuhinji", 0},
                                   {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 1},
                                   {"IspisujNarudzbeniceSanku", 0}},
                                  b.ro);
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 0; // a till with a receipt printer sends kitchen slips
        return p;
    };
    u.IspisiNarudzbenicu = [this](const pos::prodaja::Narudzbenica& n) {
        pos::ispis::OkruzenjeNarudzbenica o;
        o.RadnaOrganizacijaID = b.ro;
        pos::prodaja::IspisiNarudzbenicuNaPrinter(c, n, o);
    };
    const auto vrati = qScopeGuard([&] {
        u.IspisiNarudzbenicu = nullptr;
        env = staro;
        c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 0");
        postest::postaviStartZaslona(b);
    });

    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    // "Zatvori" of the viewer as soon as it is on the screen, before its page has loaded.
    QTimer esc;
    int zatvoreno = 0;
    QObject::connect(&esc, &QTimer::timeout, [&] {
        for (const QPointer<framework::izvjestaj::TfrmIzvjestaj>& v : pregledi)
            if (v && v->isVisible() && !v->commandsEnabled()) {
                v->findChild<QPushButton*>("btnZatvori")->click();
                ++zatvoreno;
            }
    });
    esc.start(0);
    QElapsedTimer sat;
    sat.start();
    f->btnNarudzbenicaKuhinji->click();
    esc.stop();
    EXPECT_LT(sat.elapsed(), 20000) << "the print stops waiting for a closed viewer";
    ASSERT_EQ(pregledi.size(), 1);
    EXPECT_EQ(zatvoreno, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pregledi[0].isNull()) << "the closed viewer is gone";
    // Nothing was printed: the cashier is told so and the item waits for the next slip.
    EXPECT_EQ(dijalozi.lastText(), "Narudžbenica nije ispisana.\r\n\r\nIspis je prekinut: prozor ispisa "
                                   "zatvoren je prije ispisa.");
    EXPECT_EQ(c.ExecuteScalar("SELECT ISNULL(NarudzbaKuhinji, 0) FROM " + t.Stavke).toInt(), 0);
    // The screen's own close after it, as its close button does: it frees itself.
    const QPointer<pos::klasicna::TfrmPOSKnjizenje> zaslon(f.release());
    zaslon->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zaslon.isNull());
}

// "Kartica" opens the panel of the active cards above it (by name, the inactive one left out);
// a card pressed there stands on the receipt and closes it with cards chosen, without the
// terminal. With the till's terminal ticked the button charges the terminal at once.
TEST_F(KlasicniZaslon, TheCardButtonClosesTheReceiptOnTheCardChosenOnItsPanel) {
    // The company takes the shipped Visa and Maestro; the other shipped cards it has switched off.
    ado::TADOConnection& uprava = testsupport::vlasnikVeze(c);
    const QString visa = postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Visa'");
    postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Maestro'");
    const QString ostale = "Naziv NOT IN ('Visa', 'Maestro') AND ISNULL(KarticaNijeAktivna, 0) = 0";
    const QStringList iskljucene = [&] {
        QStringList r;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID::text FROM FakturiranjeKartice WHERE " + ostale);
        q.Open();
        for (; !q.Eof(); q.Next())
            r << "'" + q.Fields(0).AsString() + "'";
        return r;
    }();
    if (!iskljucene.isEmpty())
        uprava.Execute("UPDATE FakturiranjeKartice SET KarticaNijeAktivna = 1 WHERE ID IN (" +
                       iskljucene.join(", ") + ")");
    uprava.Execute("INSERT INTO FakturiranjeKartice (Naziv, KarticaNijeAktivna) VALUES ('Stara kartica', 1)");
    // A card with its picture in the program's "Ikone": the picture alone, no caption.
    const QString ikone = QDir(QCoreApplication::applicationDirPath()).filePath("Ikone");
    const bool bileIkone = QDir(ikone).exists();
    QDir().mkpath(ikone);
    QImage slika(16, 16, QImage::Format_RGB32);
    slika.fill(Qt::blue);
    ASSERT_TRUE(slika.save(ikone + "/r74k_zaba.bmp", "BMP"));
    uprava.Execute(
        "INSERT INTO FakturiranjeKartice (Naziv, SlikaMala) VALUES ('Zaba kartica', 'r74k_zaba.bmp')");
    const auto vrati = qScopeGuard([&] {
        pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = nullptr;
        uprava.Execute("DELETE FROM FakturiranjeKartice WHERE Naziv IN ('Stara kartica', 'Zaba kartica')");
        if (!iskljucene.isEmpty())
            uprava.Execute("UPDATE FakturiranjeKartice SET KarticaNijeAktivna = 0 WHERE ID IN (" +
                           iskljucene.join(", ") + ")");
        QFile::remove(ikone + "/r74k_zaba.bmp");
        if (!bileIkone)
            QDir().rmpath(ikone);
    });
    struct Placanje {
        bool kartica, terminal;
        QString karticaID;
    };
    QList<Placanje> placanja;
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja =
        [&](pos::klasicna::TfrmPOSKnjizenje& z, const pos::prodaja::OtvaranjePlacanja& o) {
            placanja << Placanje{z.izabranaKartica, z.epay_posterminal_aktivan,
                                 c.ExecuteScalar("SELECT upper(KarticaID::text) FROM " +
                                                 z.tablice().Zaglavlja +
                                                 " WHERE Pozicija = " + QString::number(o.pozicija))
                                     .toString()};
            return false;
        };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    ASSERT_TRUE(f->btnIzborKartica->isVisible());
    f->resize(1024, 768); // the till's screen, as the picture shows it
    QApplication::processEvents();
    f->btnIzborKartica->click();
    ASSERT_TRUE(f->pnlIzborKartica->isVisible());
    QStringList natpisi;
    for (QToolButton* k : f->pnlIzborKartica->findChildren<QToolButton*>())
        natpisi << k->objectName() + ":" + k->text();
    natpisi.sort();
    EXPECT_EQ(natpisi, QStringList({"btnKartica1:Maestro", "btnKartica2:Visa", "btnKartica3:"}));
    EXPECT_TRUE(f->pnlIzborKartica->findChild<QToolButton*>("btnKartica1")->icon().isNull());
    EXPECT_FALSE(f->pnlIzborKartica->findChild<QToolButton*>("btnKartica3")->icon().isNull());
    // The picture fills the 85-pixel button but for its 4-pixel frame, as on the storno dialog.
    EXPECT_EQ(f->pnlIzborKartica->findChild<QToolButton*>("btnKartica3")->iconSize(), QSize(77, 77));
    // The panel stands above the button, their right edges together.
    const QPoint gumb = f->btnIzborKartica->mapTo(f.get(), QPoint(0, 0));
    EXPECT_EQ(f->pnlIzborKartica->geometry().bottom() + 1, gumb.y());
    EXPECT_EQ(f->pnlIzborKartica->geometry().right(), gumb.x() + f->btnIzborKartica->width() - 1);
    testsupport::SlikaProzora(*f, "blagajna-klasicna-kartice.png", QSize(1024, 768));
    // A key typed, or the receipt closed by F12, closes the panel: no card of it is left to press
    // on the next receipt.
    QTest::keyClick(f->edtRoba, Qt::Key_1);
    EXPECT_FALSE(f->pnlIzborKartica->isVisible()) << "a key closes the card panel";
    f->edtRoba->clear();
    f->btnIzborKartica->click();
    ASSERT_TRUE(f->pnlIzborKartica->isVisible());
    f->btnNacinPlacanja->click();
    EXPECT_FALSE(f->pnlIzborKartica->isVisible()) << "the closing closes the card panel";
    ASSERT_EQ(placanja.size(), 1);
    EXPECT_FALSE(placanja[0].kartica) << "F12 is no card choice";
    placanja.clear();
    f->btnIzborKartica->click();
    ASSERT_TRUE(f->pnlIzborKartica->isVisible());
    f->pnlIzborKartica->findChild<QToolButton*>("btnKartica2")->click();
    ASSERT_EQ(placanja.size(), 1);
    EXPECT_TRUE(placanja[0].kartica);
    EXPECT_FALSE(placanja[0].terminal);
    EXPECT_EQ(placanja[0].karticaID, visa.toUpper().remove('{').remove('}'));
    EXPECT_FALSE(f->pnlIzborKartica->isVisible());
    EXPECT_FALSE(f->izabranaKartica) << "the choice ends with the payment dialog";

    // A till with a card terminal ("PayPOS" ticked at the start): the button charges it at once.
    c.Execute("DELETE FROM " + t.Stavke);
    c.Execute("DELETE FROM " + t.Zaglavlja);
    f->close();
    f.reset();
    const QString uredjaj = id(testsupport::vlasnikVeze(c),
                               "INSERT INTO PostavkePaymentPOS (Oznaka, NazivTerminala, TCP_IP, TCP_Port, "
                               "TCP_Timeout) VALUES ('ePay', '62350498', '127.0.0.1', '1', 400)");
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna, {{"PaymentPosID", uredjaj}}, b.ro));
    const auto bezTerminala = qScopeGuard([&] {
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PaymentPosID", QVariant()}}, b.ro);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS WHERE ID = " + g(uredjaj));
    });
    f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_TRUE(f->cbPayPOSTerminal->isChecked());
    trazi(*f, "101");
    f->btnIzborKartica->click();
    EXPECT_FALSE(f->pnlIzborKartica->isVisible());
    ASSERT_EQ(placanja.size(), 2);
    EXPECT_TRUE(placanja[1].kartica);
    EXPECT_TRUE(placanja[1].terminal);
    EXPECT_EQ(placanja[1].karticaID, "");
    f->close();
}

// The extra menu's till commands: "Otvori ladicu (Alt+L)" sends the receipt printer's drawer code
// raw (code page 1250: the Epson pulse 1B 70 DB 19 64), Alt+L the same; "Rekapitulacija pozicije"
// shows the receipt's recapitulation and prints it on the bar printer on Yes; "Izbor smjene" puts
// the chosen shift on the receipt and the main window, the receipt's date staying.
TEST_F(KlasicniZaslon, TheExtraMenusDrawerRecapitulationAndShift) {
    testsupport::FakeRawPrinter blagajna;
    shell::PostaviRawPrintere({{"Blagajna", blagajna.uri()}});
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera, EscKodLadice) VALUES (1, 'Blagajna', "
        "'Blagajna', '#LadicaEpson#')");
    const QString druga = "{7A0D1B52-3C2B-4C59-9C5D-1A0B2C3D4E60}";
    testsupport::vlasnikVeze(c).Execute("INSERT INTO POSBlagajnaSmjene (ID, Oznaka, Naziv, OdSati) VALUES (" +
                                        g(druga) + ", '2', 'Druga smjena', 14)");
    // The drawer code goes through the cashier's file in the program folder's reports.
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = testsupport::kProgramUserName;
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 0;
        p.OznakaPosPrintera = 1;
        p.IndexPosPrinteraSanka = 3;
        return p;
    };
    QStringList listici;
    u.IspisiNarudzbenicu = [&](const pos::prodaja::Narudzbenica& n) {
        listici << QString::number(int(n.vrsta)) + "@" + QString::number(n.indexPrintera) + ":" +
                       QString::number(n.pozicija);
    };
    QList<QPair<int, QDate>> smjene;
    u.SpremiSmjenuIDatum = [&](int smjena, const QDate& datum) { smjene << qMakePair(smjena, datum); };
    const auto vrati = qScopeGuard([&] {
        u.IspisiNarudzbenicu = nullptr;
        env = staro;
        shell::PostaviRawPrintere({});
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaSmjene WHERE ID = " + g(druga));
        postest::postaviStartZaslona(b);
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    smjene.clear();
    trazi(*f, "101");
    trazi(*f, "102");
    const auto naredba = [&](const char* ime) {
        QAction* a = f->mnuDodatno->findChild<QAction*>(ime);
        ASSERT_TRUE(a) << ime;
        ASSERT_TRUE(a->isEnabled()) << ime;
        a->trigger();
    };

    naredba("mnuBtnOtvoriLadicu");
    int l = Qt::Key_L;
    f->FormKeyDown(l, Qt::AltModifier);
    const QList<QByteArray> poslovi = blagajna.waitForJobs(2);
    ASSERT_EQ(poslovi.size(), 2);
    for (const QByteArray& p : poslovi)
        EXPECT_EQ(p, QByteArray("\x1B\x70\xDB\x19\x64\r\n", 7));

    dijalozi.answer(QMessageBox::No, "Želite ispisati rekapitulaciju pozicije?");
    naredba("mnuBtnRekapitulacijaPozicije");
    EXPECT_TRUE(dijalozi.lastText().contains("Kava s mlijekom")) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dijalozi.lastText().contains("Sok od naranče"));
    EXPECT_TRUE(listici.isEmpty());
    dijalozi.answer(QMessageBox::Yes, "Želite ispisati rekapitulaciju pozicije?");
    naredba("mnuBtnRekapitulacijaPozicije");
    EXPECT_EQ(listici, QStringList{"2@3:0"}); // the recapitulation on the bar printer, position 0

    dijalozi.onDialog([&](QDialog& d) {
        auto* s = dynamic_cast<pos::prodaja::TfrmIzborPOSSmjeneIDatuma*>(&d);
        EXPECT_TRUE(s) << d.windowTitle().toStdString();
        if (!s)
            return int(QDialog::Rejected);
        s->POSSmjenaID = druga;
        s->POSSmjenaOZNAKA = 2;
        s->POSDatum = b.datum.addDays(1);
        return int(QDialog::Accepted);
    });
    f->btnIzborSmjene->click();
    EXPECT_EQ(
        c.ExecuteScalar("SELECT PosBlagajnaSmjenaOZNAKA || ' ' || upper(PosBlagajnaSmjenaID::text) || ' ' "
                        "|| to_char(Datum, 'YYYY-MM-DD') FROM " +
                        t.Zaglavlja)
            .toString(),
        "2 " + druga.mid(1, 36) + " " + b.datum.toString("yyyy-MM-dd"));
    ASSERT_EQ(smjene.size(), 1);
    EXPECT_EQ(smjene[0].first, 2);
    EXPECT_EQ(smjene[0].second, b.datum.addDays(1));
    f->close();
}

// "Otvori ladicu" writes the drawer code (the Epson pulse 1B 70 DB 19 64) as the whole content of
// the cashier's own file, izvjestaji/Ladica_<login>.txt of the program folder, and prints that. A
// file that cannot be made or written is shown with its reason and nothing reaches the printer:
// "izvjestaji" a plain file, a disk that refuses the bytes (a link to /dev/full), a folder name
// longer than a file system holds.
TEST_F(KlasicniZaslon, TheDrawerCodeGoesThroughTheCashiersFileInTheReportFolder) {
    testsupport::FakeRawPrinter blagajna;
    shell::PostaviRawPrintere({{"Blagajna", blagajna.uri()}});
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera, EscKodLadice) VALUES (1, 'Blagajna', "
        "'Blagajna', '#LadicaEpson#')");
    pos::prodaja::uslugeProdaje().DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 0;
        p.OznakaPosPrintera = 1;
        return p;
    };
    QTemporaryDir mapa;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.userName = testsupport::kProgramUserName;
    const auto vrati = qScopeGuard([&] {
        env = staro;
        shell::PostaviRawPrintere({});
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
        postest::postaviStartZaslona(b);
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QAction* ladica = f->mnuDodatno->findChild<QAction*>("mnuBtnOtvoriLadicu");
    ASSERT_TRUE(ladica);
    const QString ime = QString("/izvjestaji/Ladica_") + testsupport::kProgramUserName + ".txt";

    const struct {
        const char* opis;
        QString program; // the program folder, below the temporary one
        std::function<void(const QString& program)> pripremi;
        const char* poruka;
        int greska;
    } odbijeni[] = {
        {"izvjestaji is a file", "datoteka",
         [](const QString& program) {
             QDir().mkpath(program);
             QFile z(program + "/izvjestaji");
             ASSERT_TRUE(z.open(QIODevice::WriteOnly));
         },
         "Nije moguće otvoriti za upis datoteku ", ENOTDIR},
        {"a full disk", "pun",
         [&ime](const QString& program) {
             QDir().mkpath(program + "/izvjestaji");
             ASSERT_TRUE(QFile::link("/dev/full", program + ime));
         },
         "Nije moguće otvoriti za upis datoteku ", ENOSPC},
        {"a folder name over 255 bytes", QString(256, 'm'), [](const QString&) {},
         "Nije moguće formirati datoteku ", ENAMETOOLONG},
    };
    for (const auto& o : odbijeni) {
        const QString program = mapa.filePath(o.program);
        o.pripremi(program);
        env.programFolder = program + "/";
        dijalozi.clear();
        ladica->trigger();
        ASSERT_EQ(dijalozi.shown().size(), 1) << o.opis;
        EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(o.poruka) + program + ime + ".\r\n" +
                                           QString::fromLocal8Bit(std::strerror(o.greska)))
            << o.opis;
        EXPECT_FALSE(QFileInfo(program + ime).isSymLink()) << o.opis;
    }

    const QString program = mapa.filePath("program");
    QDir().mkpath(program + "/izvjestaji");
    env.programFolder = program + "/";
    dijalozi.clear();
    ladica->trigger();
    EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
    QFile datoteka(program + ime);
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly));
    EXPECT_EQ(datoteka.readAll(), QByteArray("\x1B\x70\xDB\x19\x64", 5));
    // The refused ones sent nothing before it: the printer's only job is this one.
    blagajna.waitForJobs(1);
    EXPECT_EQ(blagajna.waitForJobs(2, 300), QList<QByteArray>{QByteArray("\x1B\x70\xDB\x19\x64\r\n", 7)});
    f->close();
}

// "Unos poslovnog partnera za R1/R2 račune": a receipt with a buyer asks first; No keeps it and
// opens no dialog, Yes opens the buyer dialog over this receipt.
TEST_F(KlasicniZaslon, TheR1R2BuyerAsksBeforeReplacingTheReceiptsBuyer) {
    const QString partner = id(
        c,
        "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Mjesto) VALUES ('Obrt Vesna', 'vl. Vesna', 'Split')");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    QAction* a = f->mnuDodatno->findChild<QAction*>("mnuBtnUnosPoslovnogPartneraZaR1R2racune");
    ASSERT_TRUE(a);
    QStringList naslovi;
    dijalozi.onDialog([&](QDialog& d) {
        naslovi << d.windowTitle();
        return int(QDialog::Rejected);
    });
    a->trigger();
    EXPECT_EQ(naslovi, QStringList{"POS - Unos poslovnog partnera  za R1/R2 račune"});
    c.Execute("UPDATE " + t.Zaglavlja + " SET PoslovniPartnerID = " + g(partner));
    dijalozi.answer(QMessageBox::No, "Za ovaj račun je već izabran poslovni partner:\r\n\r\nObrt Vesna\r\n"
                                     "vl. Vesna\r\nSplit\r\n\r\nŽelite izabrati novog poslovnog partnera?");
    a->trigger();
    EXPECT_EQ(naslovi.size(), 1) << "No keeps the buyer without the dialog";
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    f->close();
}

// The search box by the till's rules, as the cashier types or scans: a CRO-SCAN scale code
// (21, the mark in five digits, the weight in five with three decimals, a check digit) adds its
// weight, a longer number is a bar code, a short one the mark (or the catalogue mark by the
// user's setting), a text opens the pick list (a blank joining words by the user's setting);
// what is not found is refused by name and adds nothing.
TEST_F(KlasicniZaslon, TheSearchBoxReadsScaleCodesBarCodesMarksAndNames) {
    c.Execute(
        "UPDATE FakturiranjeRoba SET BarCode = '3850001112223', KataloskaOznaka = '77' WHERE Oznaka = '101'");
    // Goods without a price are not on sale: the pick list never offers them.
    roba("Sok od jabuke", 0, 13, "103");
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    vlasnik.Execute(
        "INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = " +
        rtl::QuotedStr(c.ExecuteScalar("SELECT current_user").toString()) +
        " AND NOT EXISTS (SELECT 1 FROM Postavke p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = " +
        rtl::QuotedStr(c.ExecuteScalar("SELECT current_user").toString()) + ")");
    const QString mojRed = "UserID = (SELECT uid FROM sysusers WHERE login = " +
                           rtl::QuotedStr(c.ExecuteScalar("SELECT current_user").toString()) + ")";
    const auto postavke = [&](int kataloska, int razmak) {
        vlasnik.Execute(
            "UPDATE Postavke SET InicijalnoTraziPoKataloskojOznaci = " + QString::number(kataloska) +
            ", PretragaRobeTretirajRazmakKaoAND = " + QString::number(razmak) + " WHERE " + mojRed);
    };
    const auto vrati = qScopeGuard([&] { postavke(0, 0); });
    const struct {
        int kataloska, razmak;
        const char* tekst;
        const char* dodano; // the item added, or empty
        const char* poruka; // the refusal, or empty
    } slucajevi[] = {
        {0, 0, "2100102012505", "Sok od naranče: 3,74", ""}, // 1,250 x 2,99 = 3,7375
        {0, 0, "2100000012505", "", "Ne može se tražiti roba s praznom CRO-SCAN Oznakom: \"00000\""},
        {0, 0, "2100999012505", "", "Ne postoji roba s CRO-SCAN Oznakom: \"999\""},
        {0, 0, "2100102000005", "", "Ne postoji količina za robu s CRO-SCAN Oznakom: \"102\""},
        {0, 0, "3850001112223", "Kava s mlijekom: 1,60", ""},
        {0, 0, "12345678", "", "Ne postoji roba s Barkodom: \"12345678\""},
        {0, 0, "102", "Sok od naranče: 2,99", ""},
        {0, 0, "77", "", "Ne postoji roba s Oznakom: \"77\""},
        {1, 0, "77", "Kava s mlijekom: 1,60", ""},
        {1, 0, "101", "", "Ne postoji roba s Kataloškom oznakom: \"101\""},
        {0, 0, "Čaj", "", "Tražena roba ne postoji!\r\n\r\nNaziv: \"Čaj\""},
        {0, 0, "mlijekom Kava", "", "Tražena roba ne postoji!\r\n\r\nNaziv: \"mlijekom Kava\""},
        {0, 1, "mlijekom Kava", "Kava s mlijekom: 1,60", ""},
        {0, 0, "#7", "Kava s mlijekom: 1,60", ""},
        {0, 0, "Sok", "Sok od naranče: 2,99", ""},
        {0, 0, "Sok od j", "", "Tražena roba ne postoji!\r\n\r\nNaziv: \"Sok od j\""},
        {0, 0, "103", "", "Ne postoji roba s Oznakom: \"103\""},
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        postavke(s.kataloska, s.razmak);
        const int prije = f->grdRacun->rowCount();
        const int poruka = dijalozi.shown().size();
        const bool lista = !shell::JeBroj(QString::fromUtf8(s.tekst)) && *s.dodano;
        QStringList ponudjeno;
        if (lista)
            izListe(&ponudjeno);
        trazi(*f, QString::fromUtf8(s.tekst));
        if (*s.dodano) {
            ASSERT_EQ(f->grdRacun->rowCount(), prije + 1);
            EXPECT_EQ(iznosi(*f).last(), QString::fromUtf8(s.dodano));
            if (lista) {
                EXPECT_EQ(ponudjeno, QStringList{QString::fromUtf8(s.dodano).section(':', 0, 0)});
            }
        } else {
            EXPECT_EQ(f->grdRacun->rowCount(), prije);
            ASSERT_EQ(dijalozi.shown().size(), poruka + 1);
            EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(s.poruka));
            EXPECT_TRUE(f->edtRoba->text().isEmpty());
        }
    }
    f->close();
}

// Serial numbers: an added item of goods that take them opens their entry at once, other goods
// do not; Ctrl+B and "Unos serijskih brojeva (Ctrl+B)" open it for the current item whatever its
// goods, into the receipt's serial-number table.
TEST_F(KlasicniZaslon, SerialNumbersAreAskedForTheirGoodsAndByCtrlB) {
    c.Execute("UPDATE FakturiranjeRoba SET UnosSerijskogBroja = 1 WHERE Oznaka = '101'");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QStringList otvoreni;
    const auto zapamti = [&] {
        dijalozi.onDialog([&](QDialog& d) {
            auto* s = dynamic_cast<pos::radninalozi::TfrmPOSUnosSerijskihBrojeva*>(&d);
            EXPECT_TRUE(s) << d.windowTitle().toStdString();
            if (s) {
                EXPECT_EQ(s->FNazivTabliceSerijskihBrojeva, t.StavkeSerijskiBrojevi);
                EXPECT_FALSE(s->FRadniNalog);
                EXPECT_EQ(s->stavkaID,
                          f->grdRacun->item(f->grdRacun->currentRow(), 0)->data(Qt::UserRole).toString());
                otvoreni << d.windowTitle() + ": " + s->labRoba->text();
            }
            return int(QDialog::Rejected);
        });
    };
    zapamti();
    trazi(*f, "101");
    EXPECT_EQ(otvoreni, QStringList{"POS blagajna - Unos serijskih brojeva: Kava s mlijekom"});
    trazi(*f, "102");
    EXPECT_EQ(otvoreni.size(), 1) << "goods without serial numbers ask none";
    zapamti();
    int b = Qt::Key_B;
    f->FormKeyDown(b, Qt::ControlModifier);
    zapamti();
    f->mnuDodatno->findChild<QAction*>("mnuBtnUnosSerijskihBrojeva")->trigger();
    EXPECT_EQ(otvoreni, QStringList({"POS blagajna - Unos serijskih brojeva: Kava s mlijekom",
                                     "POS blagajna - Unos serijskih brojeva: Sok od naranče",
                                     "POS blagajna - Unos serijskih brojeva: Sok od naranče"}));
    f->close();
}

// A touch till: the classifiers are buttons, laid out, coloured and pictured as the register and
// the classifier say, and a press offers that classifier's goods as buttons by the register's
// grid (height 60, width 100, two to a row, 4 apart: the second at left 4 + 100 + 4), each on its
// holder panel in its own colour ("$00" + blue, green, red), a picture above the caption; a goods
// button adds its item.
TEST_F(KlasicniZaslon, OnATouchTillClassifierAndGoodsButtonsFollowTheRegisterColoursAndPictures) {
    const QString mapa = QDir(QCoreApplication::applicationDirPath()).filePath("Roba/Ikone");
    const bool bilaMapa = QDir(mapa).exists();
    QDir().mkpath(mapa);
    QImage slika(16, 16, QImage::Format_RGB32);
    slika.fill(Qt::red);
    ASSERT_TRUE(slika.save(mapa + "/b74k_pica.bmp", "BMP"));
    ASSERT_TRUE(slika.save(mapa + "/b74k_sok.bmp", "BMP"));
    const auto vrati = qScopeGuard([&] {
        QFile::remove(mapa + "/b74k_pica.bmp");
        QFile::remove(mapa + "/b74k_sok.bmp");
        if (!bilaMapa)
            QDir().rmpath(mapa);
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                      {{"RobaVisina", QVariant()},
                                       {"RobaSirina", QVariant()},
                                       {"RobaKomada", QVariant()},
                                       {"RobaRazmak", QVariant()},
                                       {"KlasifikatorVisina", QVariant()},
                                       {"KlasifikatorSirina", QVariant()},
                                       {"KlasifikatorKomada", QVariant()},
                                       {"KlasifikatorRazmak", QVariant()}},
                                      b.ro);
    });
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"RobaVisina", 60},
                                   {"RobaSirina", 100},
                                   {"RobaKomada", 2},
                                   {"RobaRazmak", 4},
                                   {"KlasifikatorVisina", 70},
                                   {"KlasifikatorSirina", 90},
                                   {"KlasifikatorKomada", 1},
                                   {"KlasifikatorRazmak", 2}},
                                  b.ro);
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup, BojaPozadineKlasifikatora, "
              "SlikaMala) VALUES ('Pića', '1', 'clYellow', 'b74k_pica.bmp')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    c.Execute("UPDATE FakturiranjeRoba SET BojaPozadineArtikla = '$0000FF00' WHERE Oznaka = '101'");
    c.Execute("UPDATE FakturiranjeRoba SET SlikaMala = 'b74k_sok.bmp', POSIspisiNazivRobeNaDugmetu = 1 WHERE "
              "Oznaka = '102'");
    dodir = true;
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    f->cbNacinPretrage->setCurrentIndex(1);
    f->PodesiNacinPretrage();
    EXPECT_FALSE(f->grdKlasifikatori->isVisible());
    ASSERT_TRUE(f->ScrollBoxKlasifikatori->isVisible());
    auto* klas = f->ScrollBoxKlasifikatori->findChild<QToolButton*>("klas1");
    ASSERT_TRUE(klas);
    auto* drzacKlas = qobject_cast<QFrame*>(klas->parentWidget());
    ASSERT_TRUE(drzacKlas);
    EXPECT_EQ(drzacKlas->objectName(), "pnlBtnKlas1");
    EXPECT_EQ(drzacKlas->geometry(), QRect(2, 2, 90, 70));
    EXPECT_EQ(drzacKlas->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_FALSE(klas->icon().isNull());
    EXPECT_EQ(klas->text(), "") << "a classifier on its holder panel shows its picture alone";
    klas->click();
    ASSERT_TRUE(f->ScrollBoxRoba->isVisible());
    const struct {
        const char* gumb;
        QRect mjesto;
        QColor boja; // invalid: the panel's own
        bool slika;
        const char* natpis;
    } gumbi[] = {{"roba1", QRect(4, 4, 100, 60), QColor(0, 255, 0), false, "Kava s mlijekom"},
                 {"roba2", QRect(108, 4, 100, 60), QColor(), true, "Sok od naranče"}};
    for (const auto& o : gumbi) {
        SCOPED_TRACE(o.gumb);
        auto* gb = f->ScrollBoxRoba->findChild<QToolButton*>(o.gumb);
        ASSERT_TRUE(gb);
        auto* drzac = qobject_cast<QFrame*>(gb->parentWidget());
        ASSERT_TRUE(drzac);
        EXPECT_EQ(drzac->objectName(), QString(o.gumb).replace("roba", "pnlBtnRoba"));
        EXPECT_EQ(drzac->geometry(), o.mjesto);
        EXPECT_EQ(drzac->autoFillBackground(), o.boja.isValid());
        if (o.boja.isValid()) {
            EXPECT_EQ(drzac->palette().color(QPalette::Window), o.boja);
        }
        EXPECT_EQ(!gb->icon().isNull(), o.slika);
        EXPECT_EQ(gb->text().simplified(), QString::fromUtf8(o.natpis));
    }
    testsupport::SlikaProzora(*f, "blagajna-klasicna-dodir-gumbi.png", QSize(1024, 768));
    f->ScrollBoxRoba->findChild<QToolButton*>("roba2")->click();
    EXPECT_EQ(iznosi(*f), QStringList{"Sok od naranče: 2,99"});
    // The touch till has no "&Narudžba"; Alt+N sends the order (the juice on the bar slip).
    EXPECT_TRUE(f->btnNarudzbenicaKuhinji->isHidden());
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"IspisujNarudzbeniceSanku", 1}, {"POSRacunIspisiKaoHTML", 0}}, b.ro);
    pos::prodaja::uslugeProdaje().DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 1;
        p.IndexPosPrinteraSanka = 3;
        return p;
    };
    QStringList listici;
    pos::prodaja::uslugeProdaje().IspisiNarudzbenicu = [&](const pos::prodaja::Narudzbenica& n) {
        listici << QString::number(int(n.vrsta)) + "@" + QString::number(n.indexPrintera);
    };
    int n = Qt::Key_N;
    f->FormKeyDown(n, Qt::AltModifier);
    EXPECT_EQ(listici, QStringList{"1@3"});
    pos::prodaja::uslugeProdaje().IspisiNarudzbenicu = nullptr;
    postest::postaviStartZaslona(b);
    f->close();
}

// The unit's background checks on the classic screen: the tip check every 5 seconds (its box
// ticked) fiscalizes the waiting tip of 2024 on and reports it, not the fiscalized one nor the
// one of 2023; the receipt check, off in the unit, leaves its box unticked; unticked, the tip
// check does nothing; the transfer server's check shows its sign while new data wait.
TEST_F(KlasicniZaslon, TheUnitsBackgroundChecksFiscalizeWaitingTips) {
    postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                       {{"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", 5},
                                        {"ProvjeraFiskalizacijeRacuna_IntervalMinuta", QVariant()},
                                        {"FTPProvjeriUvozNaPos_IntervalMinuta", 2}});
    bool noviPodaci = true;
    QStringList ftp;
    pos::prodaja::uslugeProdaje().NoviPodaciNaFTPu = [&](const QString& ro, const QString& pj) {
        ftp << (ro == b.ro && pj == b.pj ? QString("ok") : ro + "/" + pj);
        return noviPodaci;
    };
    const QString zaglavlje =
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID, "
        "Datum, "
        "Broj, NagradaGotovina, NagradaKartice, FisNagradaDatumVrijemeIzdavanja) VALUES (" +
        g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", ";
    const QString ceka = id(c, zaglavlje + "'2026-03-13', 8, 0, 5, NULL)");
    id(c, zaglavlje + "'2026-03-13', 9, 3, 0, '2026-03-13 10:00')");
    id(c, zaglavlje + "'2023-12-31', 4, 2, 0, NULL)");
    QStringList pozvano;
    pos::prodaja::uslugeProdaje().FiskalizirajNagradu = [&](const QString& pj, const QString& racun) {
        pozvano << (pj == b.pj && racun == ceka ? QString("ok") : racun);
        return true;
    };
    const auto vrati = qScopeGuard([&] {
        pos::prodaja::uslugeProdaje().FiskalizirajNagradu = nullptr;
        pos::prodaja::uslugeProdaje().NoviPodaciNaFTPu = nullptr;
        postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                           {{"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", QVariant()},
                                            {"FTPProvjeriUvozNaPos_IntervalMinuta", QVariant()}});
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto* napojnice = f->pnlServisi->findChild<QCheckBox*>("cbProvjeraFisNapojnica");
    auto* racuni = f->pnlServisi->findChild<QCheckBox*>("cbProvjeraFisRacuna");
    ASSERT_TRUE(napojnice && racuni);
    EXPECT_TRUE(napojnice->isChecked());
    EXPECT_FALSE(racuni->isChecked());
    ASSERT_TRUE(f->timerProvjeraFiskalizacijeNagrada);
    EXPECT_TRUE(f->timerProvjeraFiskalizacijeNagrada->isActive());
    EXPECT_EQ(f->timerProvjeraFiskalizacijeNagrada->interval(), 5000);
    EXPECT_FALSE(f->timerProvjeraFiskalizacijeRacuna->isActive());
    f->timerProvjeraFiskalizacijeNagradaTimer();
    EXPECT_EQ(pozvano, QStringList{"ok"});
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Fiskalizirane su nagrade: \r\n\r\nNa računu: 8/\r\n") +
                                       QString(57, '-') + "\r\nKartice: 5,00");
    // While the receipts are fiscalized later, the tips wait too.
    dijalozi.answer(QMessageBox::Yes, "Želite uključiti naknadno fiskaliziranje računa?");
    f->btnPreskociFiskalizaciju->click();
    ASSERT_TRUE(f->btnPreskociFiskalizaciju->isChecked());
    f->timerProvjeraFiskalizacijeNagradaTimer();
    EXPECT_EQ(pozvano.size(), 1) << "no tip fiscalized while fiscalizing later";
    f->btnPreskociFiskalizaciju->click();
    napojnice->setChecked(false);
    f->timerProvjeraFiskalizacijeNagradaTimer();
    EXPECT_EQ(pozvano.size(), 1);
    // The transfer server every 2 minutes, with no box on this screen: new data show the sign.
    EXPECT_TRUE(f->timerFTPProvjeriUvozNaPos->isActive());
    EXPECT_EQ(f->timerFTPProvjeriUvozNaPos->interval(), 120000);
    f->timerFTPProvjeriUvozNaPosTimer();
    EXPECT_FALSE(f->imgFTPProvjeriUvozNaPos->isHidden());
    noviPodaci = false;
    f->timerFTPProvjeriUvozNaPosTimer();
    EXPECT_TRUE(f->imgFTPProvjeriUvozNaPos->isHidden());
    EXPECT_EQ(ftp, QStringList({"ok", "ok"}));
    f->close();
}

// A unit with a KEKS Pay terminal and web orders: "Keks PAY aktivan" ticked, the till's payments
// asked every 30 seconds from its working day, news shown, a failing service switched off for five
// minutes and on again; web orders asked every 7 seconds while both web boxes are ticked, a real
// order showing the sign. Passive in the settings file, the box stays off.
TEST_F(KlasicniZaslon, KeksPayAndWebOrdersRunFromTheUnitSettings) {
    c.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET KeksPayTid = 'T1', FTPProvjeriKeksPayUpit_IntervalMinuta = "
        "30, KeksPayAktivan = 1, ProvjeraWelmoServiceNarudzbi_IntervalMinuta = 7 WHERE ID = " +
        g(b.pj));
    // The web service's address is installation data the owner writes.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    vlasnik.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    vlasnik.Execute(
        "INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', 'https://api.primjer.hr/')");
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    bool pasivan = false;
    u.KeksPayPasivan = [&] { return pasivan; };
    QList<funkcije::TFilter> provjere;
    QString rezultat, greska;
    u.ProvjeriKeksPay = [&](const funkcije::TFilter& f, QString& r, QString& g) {
        provjere << f;
        r = rezultat;
        g = greska;
    };
    QJsonObject odgovor;
    QStringList narudzbe;
    u.PozoviWebApi = [&](const QString& operacija, const QString& metoda, const QMap<QString, QString>& p) {
        narudzbe << operacija + " " + metoda + " " + p.value("narudzbaPreuzeta") + " " +
                        p.value("narudzbaOdbijena");
        return std::optional<QJsonObject>(odgovor);
    };
    shell::uslugeMreze().WebServisPonudjen = [] { return true; };
    const auto vrati = qScopeGuard([&] {
        u.KeksPayPasivan = nullptr;
        u.ProvjeriKeksPay = nullptr;
        u.PozoviWebApi = nullptr;
        vlasnik.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
        postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                           {{"KeksPayTid", QVariant()},
                                            {"FTPProvjeriKeksPayUpit_IntervalMinuta", QVariant()},
                                            {"ProvjeraWelmoServiceNarudzbi_IntervalMinuta", QVariant()}});
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto* keksBox = f->pnlServisi->findChild<QCheckBox*>("cbKeksPay");
    auto* servisi = f->pnlServisi->findChild<QCheckBox*>("cbWelmoServisi");
    auto* web = f->pnlServisi->findChild<QCheckBox*>("cbWelmoWebServisi");
    ASSERT_TRUE(keksBox && servisi && web && f->keksPay);
    QTimer* keks = f->keksPay->timerKeksPay();
    QTimer* ponovo = f->keksPay->timerKeksErrorCheck();
    EXPECT_TRUE(keksBox->isEnabled());
    EXPECT_TRUE(keksBox->isChecked());
    EXPECT_TRUE(keks->isActive());
    EXPECT_EQ(keks->interval(), 30000);
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT ISNULL(KeksPayAktivan, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj))
                  .toInt(),
              0);

    rezultat = "Plaćen račun 7.";
    f->keksPay->KeksPayAutomatksaProvjera();
    ASSERT_EQ(provjere.size(), 1);
    EXPECT_EQ(provjere[0].FRadnaOrganizacijaID, b.ro);
    EXPECT_EQ(provjere[0].FPoslovnaJedinicaID, b.pj);
    EXPECT_EQ(provjere[0].FPOSBlagajnaID, b.blagajna);
    EXPECT_TRUE(provjere[0].FTimestampFilter);
    EXPECT_EQ(provjere[0].Ftimestamp_from, b.datum.startOfDay());
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Plaćen račun 7."));
    rezultat.clear();
    greska = "timeout";
    f->keksPay->KeksPayAutomatksaProvjera();
    EXPECT_FALSE(keksBox->isChecked());
    EXPECT_FALSE(keks->isActive());
    EXPECT_TRUE(ponovo->isActive());
    EXPECT_EQ(ponovo->interval(), 300000);
    // Unticked, the tick asks nothing.
    f->keksPay->KeksPayAutomatksaProvjera();
    EXPECT_EQ(provjere.size(), 2);
    f->keksPay->PonovoNakonGreske();
    EXPECT_TRUE(keksBox->isChecked());
    EXPECT_TRUE(keks->isActive());
    EXPECT_FALSE(ponovo->isActive());
    // The cashier unticks it.
    keksBox->click();
    EXPECT_FALSE(keks->isActive());

    ASSERT_TRUE(f->timerProvjeraWelmoServiceNarudzbi);
    EXPECT_TRUE(f->timerProvjeraWelmoServiceNarudzbi->isActive());
    EXPECT_EQ(f->timerProvjeraWelmoServiceNarudzbi->interval(), 7000);
    EXPECT_TRUE(servisi->isChecked());
    EXPECT_TRUE(web->isChecked());
    // An empty object is no order; a filled one is.
    odgovor = QJsonDocument::fromJson(R"({"narudzbe":[{}]})").object();
    f->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_TRUE(f->imgNovaNarudzba->isHidden());
    odgovor = QJsonDocument::fromJson(R"({"narudzbe":[{"id":12}]})").object();
    f->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_FALSE(f->imgNovaNarudzba->isHidden());
    // Without the web services nothing is asked.
    web->setChecked(false);
    f->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_EQ(narudzbe, (QStringList{"getorders POST False False", "getorders POST False False"}));
    f->close();
    f.reset();

    pasivan = true;
    f = otvori();
    keksBox = f->pnlServisi->findChild<QCheckBox*>("cbKeksPay");
    EXPECT_FALSE(keksBox->isEnabled());
    EXPECT_FALSE(keksBox->isChecked());
    EXPECT_FALSE(f->keksPay->timerKeksPay()->isActive());
    f->close();
}

// A cashier without the right to the stored credentials: the automatic KEKS Pay check cannot sign
// its request. That is a failure of the check, not news: nothing is shown at the tick, the box goes
// off for five minutes and its hint says why, and the unit is not left marked as being checked.
// The till closing's KEKS Pay totals give the same reason instead of a database error.
TEST_F(KlasicniZaslon, KeksPayOfACashierWithoutTheCredentialsRightPausesAsAFailure) {
    const QString bezPrava = QString::fromUtf8(
        "- KeksPay provjera nije moguća za ovog korisnika. \r\nPohranjene pristupne podatke mogu vidjeti i "
        "mijenjati samo vlasnik baze i korisnici s tim pravom.");
    // The settings row with its credentials is the owner's to write.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    vlasnik.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'KeksPay'");
    vlasnik.Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiLozinka, VektorPotpisa) VALUES "
                    "('KeksPay', 'https://127.0.0.1:9/', 'zapis', 'zapis')");
    c.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET KeksPayTid = 'T1', FTPProvjeriKeksPayUpit_IntervalMinuta = "
        "30, KeksPayAktivan = 0 WHERE ID = " +
        g(b.pj));
    framework::FormRegistry registar;
    pos::uredaji::RegistrirajUredaje(registar);
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.KeksPayPasivan = [] { return false; };
    ado::TADOConnection* glavna = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &c;
    const auto vrati = qScopeGuard([&] {
        framework::shellHooks().connMain = glavna;
        u.KeksPayPasivan = nullptr;
        u.ProvjeriKeksPay = nullptr;
        vlasnik.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'KeksPay'");
        postest::izmijeniJedinicuURegistru(
            b.ro, b.pj, {{"KeksPayTid", QVariant()}, {"FTPProvjeriKeksPayUpit_IntervalMinuta", QVariant()}});
    });
    // The cashier is a plain program user.
    ASSERT_FALSE(framework::SmijeTajniStupac(c, "PostavkeAPI", "ApiLozinka"));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto* box = f->pnlServisi->findChild<QCheckBox*>("cbKeksPay");
    ASSERT_TRUE(box && f->keksPay);
    ASSERT_TRUE(box->isChecked());
    QTimer* keks = f->keksPay->timerKeksPay();
    QTimer* ponovo = f->keksPay->timerKeksErrorCheck();
    const auto aktivan = [&] {
        return c
            .ExecuteScalar("SELECT ISNULL(KeksPayAktivan, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                           g(b.pj))
            .toInt();
    };
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        dijalozi.clear();
        f->keksPay->KeksPayAutomatksaProvjera();
        EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(keks->isActive());
        EXPECT_TRUE(ponovo->isActive());
        EXPECT_EQ(ponovo->interval(), 300000);
        EXPECT_EQ(box->toolTip(), bezPrava);
        EXPECT_EQ(aktivan(), 0);
        // Five minutes on the box is ticked again and the check runs at its interval.
        f->keksPay->PonovoNakonGreske();
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(keks->isActive());
    }
    f->close();
    const pos::zakljucak::ServisKeksPay s =
        pos::zakljucak::ServisniKeksPay(c, b.pj, b.datum.startOfDay(), QDateTime::currentDateTime());
    EXPECT_EQ(s.poruke, bezPrava);
}

// The background guard is one for all classic screens: while one screen's KEKS Pay check runs, the
// tip check of another screen waits, and runs at its next tick.
TEST_F(KlasicniZaslon, WhileOneScreensKeksPayCheckRunsAnotherScreensTipCheckWaits) {
    postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                       {{"KeksPayTid", "T1"},
                                        {"FTPProvjeriKeksPayUpit_IntervalMinuta", 30},
                                        {"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", 5}});
    const QString ceka =
        id(c, "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
              "PosBlagajnaBlagajnaID, Datum, Broj, NagradaGotovina, NagradaKartice) VALUES (" +
                  g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", '2026-03-13', 8, 2, 0)");
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.KeksPayPasivan = [] { return false; };
    QStringList napojnice;
    u.FiskalizirajNagradu = [&](const QString&, const QString& racun) {
        napojnice << (racun == ceka ? QString("ok") : racun);
        return true;
    };
    std::unique_ptr<pos::klasicna::TfrmPOSKnjizenje> drugi;
    int provjera = 0;
    u.ProvjeriKeksPay = [&](const funkcije::TFilter&, QString&, QString&) {
        ++provjera;
        drugi->timerProvjeraFiskalizacijeNagradaTimer();
    };
    const auto vrati = qScopeGuard([&] {
        u.KeksPayPasivan = nullptr;
        u.FiskalizirajNagradu = nullptr;
        u.ProvjeriKeksPay = nullptr;
        postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                           {{"KeksPayTid", QVariant()},
                                            {"FTPProvjeriKeksPayUpit_IntervalMinuta", QVariant()},
                                            {"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", QVariant()}});
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
    });
    otvorene.push_back(otvori());
    ASSERT_FALSE(otvorene.back()->formaPrekinuta) << dijalozi.lastText().toStdString();
    pos::klasicna::TfrmPOSKnjizenje* prvi = otvorene.back().get();
    const pos::prodaja::NaziviTempTablica druge =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    drugi = otvori(3, -1, &druge);
    ASSERT_FALSE(drugi->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_TRUE(drugi->pnlServisi->findChild<QCheckBox*>("cbProvjeraFisNapojnica")->isChecked());
    ASSERT_TRUE(prvi->pnlServisi->findChild<QCheckBox*>("cbKeksPay")->isChecked());
    prvi->keksPay->KeksPayAutomatksaProvjera();
    ASSERT_EQ(provjera, 1);
    EXPECT_TRUE(napojnice.isEmpty()) << "a tip fiscalized while another screen's check ran";
    drugi->timerProvjeraFiskalizacijeNagradaTimer();
    EXPECT_EQ(napojnice, QStringList{"ok"});
    drugi->close();
}

// A till with timed sales conditions: "Prodajni uvjeti" ticked, every 7,5 seconds the condition
// valid now (of two, the one of the shorter period) switches the price list and says so; a price
// list chosen by hand stays until the box is ticked again; a till without them leaves it off.
TEST_F(KlasicniZaslon, TimedSalesConditionsSwitchThePriceListUntilOneIsChosenByHand) {
    c.Execute("DELETE FROM POSBlagajnaProdajniUvjeti");
    c.Execute(
        "INSERT INTO POSBlagajnaProdajniUvjeti (IzabranaCijena, Aktivan, OdDatumVrijeme, DoDatumVrijeme, "
        "Ponedeljak, Utorak, Srijeda, Cetvrtak, Petak, Subota, Nedelja) VALUES "
        "(2, 1, localtimestamp - interval '1 hour', localtimestamp + interval '1 hour', 1, 1, 1, 1, 1, 1, "
        "1), "
        "(1, 1, localtimestamp - interval '1 day', localtimestamp + interval '1 day', 1, 1, 1, 1, 1, 1, 1), "
        "(3, 0, localtimestamp - interval '1 minute', localtimestamp + interval '1 minute', 1, 1, 1, 1, 1, "
        "1, 1)");
    const auto vrati = qScopeGuard([&] {
        c.Execute("DELETE FROM POSBlagajnaProdajniUvjeti");
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"ProdajniUvjeti", 0}}, b.ro);
    });
    for (const int uvjeti : {0, 1}) {
        SCOPED_TRACE(uvjeti);
        ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna, {{"ProdajniUvjeti", uvjeti}}, b.ro));
        pos::klasicna::TfrmPOSKnjizenje::rucniOdabirCjenika = false;
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        ASSERT_GT(f->cbNacinObracuna->count(), 2);
        auto* box = f->pnlServisi->findChild<QCheckBox*>("cbProdajniUvjeti");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isChecked(), uvjeti == 1);
        EXPECT_EQ(f->timerProdajniUvjeti->isActive(), uvjeti == 1);
        if (uvjeti == 0) {
            f->close();
            continue;
        }
        EXPECT_EQ(f->timerProdajniUvjeti->interval(), 7500);
        f->timerProdajniUvjetiTimer();
        EXPECT_EQ(f->cbNacinObracuna->currentIndex(), 2);
        EXPECT_EQ(dijalozi.lastText(), "Aktivan je " + f->cbNacinObracuna->itemText(2) + " cjenik.");
        // Chosen by hand: the conditions leave it; ticked again, they take it back.
        f->cbNacinObracuna->setCurrentIndex(0);
        f->cbNacinObracunaClick();
        f->timerProdajniUvjetiTimer();
        EXPECT_EQ(f->cbNacinObracuna->currentIndex(), 0);
        box->click();
        box->click();
        ASSERT_TRUE(box->isChecked());
        f->timerProdajniUvjetiTimer();
        EXPECT_EQ(f->cbNacinObracuna->currentIndex(), 2);
        f->close();
    }
}

// A cancelled receipt is told to the web service: without "Welmo Web Servisi" the notice
// "Poništenje unosa" is kept and the notification timer (every minute) sends it, stopping once
// the notices are gone; with the web services on and the service answering "ok" nothing is kept.
TEST_F(KlasicniZaslon, ACancelledReceiptIsToldToTheWebServiceOrKeptForTheTimer) {
    int slanja = 0;
    bool poslano = false;
    pos::prodaja::uslugeProdaje().PosaljiObavijesti = [&] {
        ++slanja;
        return poslano;
    };
    QStringList pozivi;
    pos::prodaja::uslugeProdaje().PozoviWebApi = [&](const QString& operacija, const QString& metoda,
                                                     const QMap<QString, QString>&) {
        pozivi << operacija + " " + metoda;
        return std::optional<QJsonObject>(QJsonObject{{"message", "ok"}});
    };
    const auto vrati = qScopeGuard([] {
        pos::prodaja::uslugeProdaje().PosaljiObavijesti = nullptr;
        pos::prodaja::uslugeProdaje().PozoviWebApi = nullptr;
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    dijalozi.answer(QMessageBox::Yes, "i poništiti sve upisane stavke?");
    f->btnPonistiSveStavkeClick();
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    EXPECT_EQ(obavijesti, QStringList{"ok: Poništenje unosa"});
    EXPECT_TRUE(pozivi.isEmpty());
    ASSERT_TRUE(f->timerPonistavanjePozicije);
    EXPECT_TRUE(f->timerPonistavanjePozicije->isActive());
    EXPECT_EQ(f->timerPonistavanjePozicije->interval(), 60000);
    f->timerPonistavanjePozicijeTimer();
    EXPECT_TRUE(f->timerPonistavanjePozicije->isActive()) << "not sent yet";
    poslano = true;
    f->timerPonistavanjePozicijeTimer();
    EXPECT_FALSE(f->timerPonistavanjePozicije->isActive());
    EXPECT_EQ(slanja, 2);

    auto* web = f->pnlServisi->findChild<QCheckBox*>("cbWelmoWebServisi");
    ASSERT_TRUE(web);
    web->setChecked(true);
    trazi(*f, "101");
    dijalozi.answer(QMessageBox::Yes, "i poništiti sve upisane stavke?");
    f->btnPonistiSveStavkeClick();
    EXPECT_EQ(obavijesti.size(), 1) << "an answered notice is not kept";
    EXPECT_EQ(pozivi, QStringList({"send_welmonotif POST", "welmoobavjesti POST"}));
    EXPECT_FALSE(f->timerPonistavanjePozicije->isActive());
    f->close();
}

// A run where the product's web service was set up at the start: the screen opens with
// "Welmo Web Servisi" ticked, so a cancelled receipt is told to the service at once and kept
// only when it does not answer; notices kept earlier go out from the opening on, every minute
// until they are sent. Without the service the box stays off and no timer runs.
TEST_F(KlasicniZaslon, WithTheWebServiceSetUpCancelsAreToldAtOnceAndKeptNoticesSentFromTheStart) {
    bool servis = true, naCekanju = true, poslano = false;
    int slanja = 0;
    QStringList pozivi;
    std::optional<QJsonObject> odgovor = QJsonObject{{"message", "ok"}};
    shell::uslugeMreze().WebServisPonudjen = [&] { return servis; };
    pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [&] { return naCekanju; };
    pos::prodaja::uslugeProdaje().PosaljiObavijesti = [&] {
        ++slanja;
        return poslano;
    };
    pos::prodaja::uslugeProdaje().PozoviWebApi = [&](const QString& operacija, const QString& metoda,
                                                     const QMap<QString, QString>&) {
        pozivi << operacija + " " + metoda;
        return odgovor;
    };
    const auto vrati = qScopeGuard([] {
        shell::uslugeMreze().WebServisPonudjen = [] { return false; };
        pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [] { return false; };
        pos::prodaja::uslugeProdaje().PosaljiObavijesti = nullptr;
        pos::prodaja::uslugeProdaje().PozoviWebApi = nullptr;
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    // The services panel's boxes as the cashier reads them.
    QStringList natpisi;
    for (const char* box : {"cbKeksPay", "cbWelmoServisi", "cbProvjeraFisNapojnica", "cbProvjeraFisRacuna",
                            "cbProdajniUvjeti", "cbWelmoWebServisi"})
        natpisi << f->pnlServisi->findChild<QCheckBox*>(box)->text();
    EXPECT_EQ(natpisi, QStringList({"Keks PAY aktivan", "POS web narudžbe", "Fiskalizacija napojnica",
                                    "Fiskalizacija računa", "Prodajni uvjeti", "Welmo Web Servisi"}));
    auto* web = f->pnlServisi->findChild<QCheckBox*>("cbWelmoWebServisi");
    EXPECT_TRUE(web->isEnabled());
    EXPECT_TRUE(web->isChecked());
    ASSERT_TRUE(f->timerPonistavanjePozicije) << "the notices kept earlier wait for the timer";
    EXPECT_TRUE(f->timerPonistavanjePozicije->isActive());
    EXPECT_EQ(f->timerPonistavanjePozicije->interval(), 60000);
    f->timerPonistavanjePozicijeTimer();
    EXPECT_TRUE(f->timerPonistavanjePozicije->isActive()) << "not sent yet";
    poslano = true;
    f->timerPonistavanjePozicijeTimer();
    EXPECT_FALSE(f->timerPonistavanjePozicije->isActive());
    EXPECT_EQ(slanja, 2);

    // A cancel is told at once; the service answers, nothing is kept.
    trazi(*f, "101");
    dijalozi.answer(QMessageBox::Yes, "i poništiti sve upisane stavke?");
    f->btnPonistiSveStavkeClick();
    EXPECT_EQ(pozivi, QStringList({"send_welmonotif POST", "welmoobavjesti POST"}));
    EXPECT_TRUE(obavijesti.isEmpty());
    EXPECT_FALSE(f->timerPonistavanjePozicije->isActive());
    // The service does not answer: the notice is kept for the timer.
    odgovor.reset();
    trazi(*f, "101");
    dijalozi.answer(QMessageBox::Yes, "i poništiti sve upisane stavke?");
    f->btnPonistiSveStavkeClick();
    EXPECT_EQ(pozivi.size(), 3);
    EXPECT_EQ(obavijesti, QStringList{"ok: Poništenje unosa"});
    EXPECT_TRUE(f->timerPonistavanjePozicije->isActive());
    f->close();
    f.reset();

    servis = naCekanju = false;
    auto bez = otvori();
    ASSERT_FALSE(bez->formaPrekinuta) << dijalozi.lastText().toStdString();
    web = bez->pnlServisi->findChild<QCheckBox*>("cbWelmoWebServisi");
    EXPECT_FALSE(web->isEnabled());
    EXPECT_FALSE(web->isChecked());
    EXPECT_FALSE(bez->timerPonistavanjePozicije && bez->timerPonistavanjePozicije->isActive());
    bez->close();
}

TEST_F(KlasicniZaslon, TheFisPanelValidatesTheBuyerAndVerifiedGoodsMayBePaid) {
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}});
    const QString katalog = id(testsupport::vlasnikVeze(c),
                               "INSERT INTO FisKatalog (SzbID, NkID, KodUporabe) VALUES ('77', '5', '2')");
    const QString sredstvo = roba("Fungicid", 12.50, 25, "301");
    c.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = " + g(katalog) + " WHERE ID = " + g(sredstvo));
    QStringList pozivi;
    QString odgovor;
    QString odbijeno; // the order verification refuses this product
    pos::prodaja::uslugeProdaje().PozoviFisApi = [&](const QString& op, const net::TParametriFis& p,
                                                     net::TOdgovorList& o, QString& poruka) {
        pozivi << op + ":" + p.value("oib") + p.value("customerOib") + p.value("products");
        if (op == "Participant") {
            net::TOdgovor r;
            r.FExpertLevelCode = "2";
            r.FExpertLevel = " Profesionalni korisnik ";
            o.Add(r);
        }
        if (op == "Product" && !odbijeno.isEmpty()) {
            net::TOdgovor r;
            r.FPppId = odbijeno;
            r.FverificationErrorMessage = "Sredstvo nije dopušteno kupcu.";
            o.Add(r);
        }
        poruka = odgovor;
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    EXPECT_TRUE(f->pnlFito->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnFis->isVisibleTo(f.get()));

    dijalozi.onDialog([](QDialog& d) {
        auto* v = dynamic_cast<net::TfrmFisValidacijaKupca*>(&d);
        EXPECT_TRUE(v) << d.windowTitle().toStdString();
        if (!v)
            return int(QDialog::Rejected);
        v->OibValidacijeKorisnika = "69435151530";
        return int(QDialog::Accepted);
    });
    odgovor = "Kupac zadovoljava uvjete.";
    f->btnVerifikacijaKupca->click();
    EXPECT_EQ(dijalozi.lastText(), "Kupac zadovoljava uvjete.\r\n- razina 2: Profesionalni korisnik");
    EXPECT_EQ(c.ExecuteScalar("SELECT Opis4 || '|' || Opis5 FROM " + t.Zaglavlja).toString(),
              "69435151530|2");

    // Level 2 buys use code 2; the goods wait for the order's verification before payment.
    trazi(*f, "301");
    ASSERT_EQ(f->grdRacun->rowCount(), 1) << dijalozi.lastText().toStdString();
    bool naplata = false;
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja = [&](pos::klasicna::TfrmPOSKnjizenje&,
                                                                     const pos::prodaja::OtvaranjePlacanja&) {
        return naplata = true;
    };
    f->btnNacinPlacanjaClick();
    EXPECT_FALSE(naplata);
    EXPECT_EQ(dijalozi.lastText(), "Postoji roba za koju je potrebna fitosanitarna verifikacija.");
    // The product refused stays unverified, so the receipt still waits.
    odgovor = "[400]";
    odbijeno = "77";
    f->btnVerifikacijaNarudzbe->click();
    EXPECT_EQ(dijalozi.lastText(), "[400]\r\n- Sredstvo nije dopušteno kupcu.");
    f->btnNacinPlacanjaClick();
    EXPECT_FALSE(naplata);
    odbijeno.clear();
    odgovor = "[200]";
    f->btnVerifikacijaNarudzbe->click();
    EXPECT_EQ(dijalozi.lastText(), "Kupac ima sva zahtjevana prava za kupnju SZB-a.");
    EXPECT_EQ(pozivi.last(), R"(Product:69435151530[{"packagingId":"5","pppId":"77"}])");
    f->btnNacinPlacanjaClick();
    EXPECT_TRUE(naplata);
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
}

TEST(KlasicniZaslonBlagajna, TheRegisterRowMustNameItsUnitAndDocuments) {
    const QString pj = "{7C3D0000-0000-4000-8000-000000000001}";
    const QString dok = "{7C3D0000-0000-4000-8000-000000000002}";
    const QString kredit = "{7C3D0000-0000-4000-8000-000000000003}";
    const struct {
        const char* naziv;
        bool nadena;
        int oznaka;
        QString pj, dok, kredit, greska;
    } slucajevi[] = {
        {"number 0", false, 0, {}, {}, {}, "U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n"},
        {"negative",
         false,
         -2,
         {},
         {},
         {},
         "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = -2\r\n"},
        {"no row",
         false,
         12,
         {},
         {},
         {},
         "U matičnim podacima nije definirana POS blagajna s oznakom 12.\r\n"},
        {"no unit",
         true,
         3,
         {},
         dok,
         {},
         "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n"},
        {"neither: only the document",
         true,
         3,
         {},
         {},
         {},
         "U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n"},
        {"same documents", true, 3, pj, dok, dok.toLower(),
         "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na dokument i Na "
         "kredit "
         "ne mogu biti iste.\r\n"},
        {"complete", true, 3, pj, dok, kredit, {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::klasicna::GreskaBlagajneKlasicneProdaje(s.nadena, s.oznaka, s.pj, s.dok, s.kredit),
                  s.greska)
            << s.naziv;
}

// The option boxes of the top bar: the search mode starts on goods (on classifiers where the unit
// charges consumption tax), F3 switches it; in classifier search a letter typed in the search box
// is a classifier's quick key and shows its goods, a digit is typed. The price-list box names the
// unit's price lists and a choice by hand is marked.
TEST_F(KlasicniZaslon, TheSearchModeAndPriceListBoxesOfTheTopBar) {
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', 'P')");
    const QString hrana =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Hrana', 'H')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    const QString sendvic = roba("Sendvič", 3.50, 25, "201");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(hrana) + " WHERE ID = " + g(sendvic));
    postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"PrikaziEkstraCjenikKao", "  Happy hour "}});
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<framework::TfrmProgressMali*>(w) && w->isVisible())
                << "the start's progress window is gone";
        EXPECT_EQ(f->cbNacinPretrage->currentText(), "Roba/usluga:");
        EXPECT_FALSE(f->grdKlasifikatori->isVisibleTo(f.get()));
        QTest::keyClick(f->edtRoba, 'H');
        EXPECT_EQ(f->edtRoba->text(), "H") << "goods search types every letter";

        int f3 = Qt::Key_F3;
        f->FormKeyUp(f3, Qt::NoModifier);
        EXPECT_EQ(f->cbNacinPretrage->currentText(), "Klasifikator:");
        EXPECT_TRUE(f->grdKlasifikatori->isVisibleTo(f.get()));
        EXPECT_EQ(f->edtRoba->text(), "") << "a new search mode starts with an empty box";
        // The grid is in quick-key order: "Hrana" (H), then "Pića" (P).
        QTest::keyClick(f->edtRoba, 'P');
        EXPECT_EQ(f->edtRoba->text(), "");
        EXPECT_EQ(dugmadRobe(*f), QStringList({"Kava s mlijekom", "Sok od naranče"}));
        EXPECT_EQ(f->grdKlasifikatori->currentRow(), 1);
        QTest::keyClick(f->edtRoba, '7');
        EXPECT_EQ(f->edtRoba->text(), "7");
        f->btnNacinPretrage->click();
        EXPECT_EQ(f->cbNacinPretrage->currentText(), "Roba/usluga:");
        EXPECT_FALSE(f->grdKlasifikatori->isVisibleTo(f.get()));

        QStringList cjenici;
        for (int i = 0; i < f->cbNacinObracuna->count(); ++i)
            cjenici << f->cbNacinObracuna->itemText(i);
        EXPECT_EQ(cjenici, QStringList({"Prodajna", "Akcijska", "Happy hour", "Cjenik 3", "Cjenik 4",
                                        "Cjenik 5", "Cjenik 6", "Cjenik 7"}));
        EXPECT_FALSE(pos::klasicna::TfrmPOSKnjizenje::rucniOdabirCjenika);
        f->cbNacinObracuna->setCurrentIndex(2);
        emit f->cbNacinObracuna->activated(2);
        EXPECT_TRUE(pos::klasicna::TfrmPOSKnjizenje::rucniOdabirCjenika);
        EXPECT_TRUE(f->labNacinObracuna->styleSheet().contains("blue"));
        // Goods not in a price list keep their own price whichever list is chosen.
        trazi(*f, "201");
        EXPECT_EQ(iznosi(*f), QStringList({"Sendvič: 3,50"}));
        f->cbNacinObracuna->setCurrentIndex(0);
        emit f->cbNacinObracuna->activated(0);
        EXPECT_EQ(f->labNacinObracuna->styleSheet(), "");

        // Entering the item list closes the services panel; a key there returns to the search box.
        f->btnServisi->click();
        ASSERT_TRUE(f->pnlServisi->isVisible());
        QFocusEvent ulaz(QEvent::FocusIn);
        QApplication::sendEvent(f->grdRacun, &ulaz);
        EXPECT_FALSE(f->pnlServisi->isVisible());
        f->activateWindow();
        f->grdRacun->setFocus();
        QTest::keyClick(f->grdRacun, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), f->edtRoba);
        dijalozi.answer(QMessageBox::Yes, "poništiti sve upisane stavke");
        f->btnPonistiSveStavke->click();
        f->close();
    }
    postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"PorezNaPotrosnju", 1}});
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_FALSE(pos::klasicna::TfrmPOSKnjizenje::rucniOdabirCjenika)
        << "every opening starts from the sales prices";
    EXPECT_EQ(f->cbNacinPretrage->currentText(), "Klasifikator:");
    EXPECT_TRUE(f->grdKlasifikatori->isVisibleTo(f.get()));
}

// The receipt's buyer and cost centre: choosing them writes the receipt's description lines, the
// lines of a receipt on a document, the lines of a receipt on credit (with an amount on credit),
// or none; the contact is cleared each time. Only active partners and the buyer's own cost centres
// of the entity are offered.
TEST_F(KlasicniZaslon, TheBuyerAndCostCentreBoxesWriteTheDescriptionLines) {
    const QString partner =
        id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj, "
              "OpisNaPOSRacunu) VALUES ('Obrt Vesna', 'vl. Vesna Kralj', 'Ilica 5', 'Zagreb', "
              "'69435151530', 'Ugovor 7/2026')");
    c.Execute("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Stari kupac', 1)");
    const QString mjesto = id(testsupport::vlasnikVeze(c),
                              "INSERT INTO MjestaTroska (Naziv, KupacID, RadnaOrganizacijaID) VALUES "
                              "('Skladište Sesvete', " +
                                  g(partner) + ", " + g(b.ro) + ")");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO MjestaTroska (Naziv, KupacID, RadnaOrganizacijaID) VALUES ('Drugi subjekt', " +
        g(partner) + ", gen_random_uuid())");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_GE(f->lePoslovniPartner->findText("Obrt Vesna"), 1);
    EXPECT_EQ(f->lePoslovniPartner->findText("Stari kupac"), -1);
    EXPECT_EQ(f->leMjestoTroska->count(), 1) << "no buyer, no cost centres";

    const QString zaglavlje = f->tablice().Zaglavlja;
    auto redak = [&] {
        return c
            .ExecuteScalar(
                "SELECT concat_ws('|', CASE WHEN PoslovniPartnerID IS NULL THEN '-' ELSE 'partner' END, "
                "CASE WHEN MjestoTroskaID IS NULL THEN '-' ELSE 'mjesto' END, COALESCE(Opis1, '-'), "
                "COALESCE(Opis2, '-'), COALESCE(Opis3, '-'), COALESCE(Opis4, '-'), COALESCE(Opis5, '-'), "
                "COALESCE(Opis6, '-'), COALESCE(PoslovniPartnerKontaktID::text, '-')) FROM " +
                zaglavlje + " WHERE Pozicija = 0")
            .toString();
    };
    auto kontakt = [&] {
        c.Execute("UPDATE " + zaglavlje + " SET PoslovniPartnerKontaktID = gen_random_uuid()");
    };
    const struct {
        const char* korak;
        const char* kredit; // the header's amount on credit set before the step
        const char* partner;
        const char* mjesto; // nullptr: the cost centre box is left alone
        const char* ocekivano;
    } koraci[] = {
        {"buyer, no credit: the receipt on a document", "0", "Obrt Vesna", nullptr,
         "partner|-|Obrt Vesna|vl. Vesna Kralj|Ilica 5|69435151530|Ugovor 7/2026|Zagreb|-"},
        {"cost centre with credit: the credit lines, the sixth kept", "10", nullptr, "Skladište Sesvete",
         "partner|mjesto|Obrt Vesna|Zagreb, Ilica 5|Skladište Sesvete|-|-|Zagreb|-"},
        {"no cost centre: no lines, the buyer stays", "10", nullptr, "", "partner|-|-|-|-|-|-|-|-"},
        {"buyer with credit: the credit lines without a centre", "10", "Obrt Vesna", nullptr,
         "partner|-|Obrt Vesna|Zagreb, Ilica 5|-|-|-|-|-"},
        {"no buyer: nothing", "10", "", nullptr, "-|-|-|-|-|-|-|-|-"},
    };
    for (const auto& k : koraci) {
        SCOPED_TRACE(k.korak);
        c.Execute("UPDATE " + zaglavlje + " SET Kredit = " + k.kredit);
        kontakt();
        if (k.partner) {
            // Another partner first when the same is chosen again, so that the box changes.
            if (f->lePoslovniPartner->currentText() == k.partner)
                f->lePoslovniPartner->setCurrentIndex(0);
            kontakt();
            f->lePoslovniPartner->setCurrentIndex(f->lePoslovniPartner->findText(k.partner));
        }
        if (k.mjesto)
            f->leMjestoTroska->setCurrentIndex(f->leMjestoTroska->findText(k.mjesto));
        EXPECT_EQ(redak(), k.ocekivano);
        if (k.partner && QString(k.partner) == "Obrt Vesna") {
            QStringList mjesta;
            for (int i = 0; i < f->leMjestoTroska->count(); ++i)
                mjesta << f->leMjestoTroska->itemText(i);
            EXPECT_EQ(mjesta, QStringList({"", "Skladište Sesvete"})) << "the buyer's centres of this entity";
        }
    }
    EXPECT_EQ(
        c.ExecuteScalar("SELECT COUNT(*) FROM " + zaglavlje + " WHERE MjestoTroskaID = " + g(mjesto)).toInt(),
        0);
}

// "Dodaj" and "Obriši" write their activity rows before they act ("Dodavanje stavke" without item
// lines, "Odustajanje od stavke" with the current item's), the latter even when the deletion is
// then declined; "Dodaj" offers the goods.
TEST_F(KlasicniZaslon, TheNavigatorLogsAddingAndDroppingAnItem) {
    auto stari = framework::shellHooks().UpisiAktivnost;
    QStringList dnevnik;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        dnevnik << modul + "/" + forma + "/" + akcija + "/" + podatak;
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    const QString broj = c.ExecuteScalar("SELECT Broj FROM " + f->tablice().Zaglavlja).toString();
    const QString racun =
        "Račun: " + broj + " od " + QDate::currentDate().toString("dd.MM.yyyy.") + " POS: 3";
    dnevnik.clear();
    f->btnDodaj->click();
    EXPECT_EQ(dnevnik, QStringList({"POS blagajna/POS knjiženje/Dodavanje stavke/" + racun}));
    EXPECT_EQ(dugmadRobe(*f), QStringList({"Kava s mlijekom", "Sok od naranče"}));
    dnevnik.clear();
    dijalozi.answer(QMessageBox::No, "Želite obrisati izabranu stavku?\r\n\r\n[Kava s mlijekom]");
    f->btnObrisi->click();
    // The goods have no unit: name, blank, blank, quantity, blank.
    EXPECT_EQ(dnevnik, QStringList({"POS blagajna/POS knjiženje/Odustajanje od stavke/" + racun +
                                    "\r\nKava s mlijekom  1,00 "}));
    EXPECT_EQ(f->grdRacun->rowCount(), 1);
    framework::shellHooks().UpisiAktivnost = stari;
}

// No receipt from premises the tax administration has no record of: the start says why and
// the screen closes before its receipt's tables are made.
TEST_F(KlasicniZaslon, UnregisteredPremisesStopTheStart) {
    postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                       {{"FiskalnaOznakaPJ", QVariant()},
                                        {"FisDatumVrijemeSlanja", QVariant()},
                                        {"FisDatumVrijemePrijaveNovogRadnogVremena", QVariant()}});
    auto f = otvori();
    EXPECT_TRUE(f->formaPrekinuta);
    QStringList poruke;
    for (const auto& p : dijalozi.shown())
        poruke << p.text;
    EXPECT_TRUE(
        poruke.contains("Poslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne mogu se "
                        "izdavati računi dok se ne izvrši prijava: \r\n\r\n[Provjera prijave poslovnog "
                        "prostora] \r\nNije pronađeno radno vrijeme."))
        << poruke.join("\n").toStdString();
    EXPECT_FALSE(funkcije::TablicaPostoji(c, t.Zaglavlja));
}

// A unit that archives its receipts into a folder that is not there stops the start.
TEST_F(KlasicniZaslon, AReceiptArchiveFolderThatIsNotThereStopsTheStart) {
    QTemporaryDir arhiva;
    c.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1, RobnoPutanjaZaExportRacuna = " +
        rtl::QuotedStr(arhiva.path() + "/nema") + " WHERE ID = " + g(b.pj));
    const auto vrati = qScopeGuard([&] {
        postest::izmijeniJedinicuURegistru(
            b.ro, b.pj, {{"RobnoRadiExportRacuna", 0}, {"RobnoPutanjaZaExportRacuna", QVariant()}});
    });
    auto f = otvori();
    EXPECT_TRUE(f->formaPrekinuta);
    QStringList poruke;
    for (const auto& p : dijalozi.shown())
        poruke << p.text;
    EXPECT_TRUE(poruke.contains(QString::fromUtf8(
        "U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je arhiviranje računa u mapu koja ne "
        "postoji.\r\n\r\nAko fiskalizaciju za istu blagajnu radite s dva ili više računala\r\ntada pod "
        "putanju "
        "za arhiviranje izaberite zajedničku mrežnu mapu.\r\n\r\nMorate ažurirati ove podatke kako bi "
        "nastavili s radom.")))
        << poruke.join("\n").toStdString();
}

// The extra menu's buyer limit and receipt from documents open the program's windows over the
// classic screen (before, their registrations knew only the touch screen and refused it).
TEST_F(KlasicniZaslon, TheMenusLimitAndReceiptFromDocumentsOpenOverTheClassicScreen) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    auto polog = pos::prodaja::uslugeProdaje().UnosPologaBlagajne;
    pos::nakon::RegistrirajIspravke(registar);
    pos::izdokumenata::RegistrirajRacunIzDokumenata(registar);
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = polog;
    framework::shellHooks().connMain = &c;
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto akcija = [&](const char* ime) {
        for (QAction* a : f->mnuDodatno->actions())
            if (a->objectName() == ime)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    QAction* limit = akcija("mnuBtnProvjeriLimitNaDokumentZaKupca");
    QAction* izDokumenata = akcija("btnIzradiRacunIzDokumenata");
    ASSERT_TRUE(limit && izDokumenata);
    EXPECT_TRUE(limit->isEnabled());
    EXPECT_TRUE(izDokumenata->isEnabled());

    const QString partner = id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Obrt Vesna', "
                                  "'vl. Vesna Kralj')");
    c.Execute("UPDATE " + f->tablice().Zaglavlja + " SET PoslovniPartnerID = " + g(partner));
    QString odabran;
    dijalozi.onShownDialog([&](QDialog& d) {
        auto* p = dynamic_cast<pos::nakon::TfrmPOSProvjeraPoslovnogPartnera*>(&d);
        ASSERT_TRUE(p) << d.windowTitle().toStdString();
        odabran = p->cmbPartner->currentText();
        p->reject();
    });
    limit->trigger();
    EXPECT_EQ(odabran, "Obrt Vesna");

    bool otvoren = false;
    dijalozi.onShownDialog([&](QDialog& d) {
        otvoren = dynamic_cast<pos::izdokumenata::TfrmPOSIzradiRacunIzDokumenata*>(&d) != nullptr;
        d.reject();
    });
    izDokumenata->trigger();
    EXPECT_TRUE(otvoren) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(f->isEnabled()) << "the screen waits only while the window is open";

    f->close();
    for (const char* ime :
         {"TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", "TfrmPOSProvjeraPoslovnogPartnera",
          "TfrmPOSPromjenaPoslovnogPartnera", "TfrmPologBlagajneDodatno", "TfrmPOSIzradiRacunIzDokumenata"})
        registar.unregister(ime);
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = polog;
}

// "Preuzimanje Fis kataloga" of the FIS menu shows the period panel on the screen (before, it
// opened the catalogue's register); "&Uvezi" downloads the catalogue of the period, "&Zatvori"
// only hides the panel.
TEST_F(KlasicniZaslon, TheCataloguesDownloadAsksItsPeriodOnTheScreen) {
    QList<QDate> preuzeto;
    pos::prodaja::uslugeProdaje().PreuzmiFisKatalog = [&](QWidget*, const QDate& od, const QDate& doDatuma) {
        preuzeto << od << doDatuma;
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QAction* preuzimanje = nullptr;
    for (QAction* a : f->mnuFis->actions())
        if (a->text() == "Preuzimanje Fis kataloga")
            preuzimanje = a;
    ASSERT_TRUE(preuzimanje);
    EXPECT_FALSE(f->pnlOdDoDatuma->isVisibleTo(f.get()));
    const qsizetype prozora = dijalozi.shown().size();
    preuzimanje->trigger();
    EXPECT_TRUE(f->pnlOdDoDatuma->isVisibleTo(f.get()));
    EXPECT_EQ(dijalozi.shown().size(), prozora) << dijalozi.lastText().toStdString();
    QStringList natpisi;
    for (QLabel* l : f->pnlOdDoDatuma->findChildren<QLabel*>())
        natpisi << l->text();
    EXPECT_EQ(natpisi, (QStringList{"Od datuma:", "Do datuma:"}));
    EXPECT_EQ(f->btnUvezi->text(), "&Uvezi");
    EXPECT_EQ(f->btnZatvoriDatum->text(), "&Zatvori");

    f->btnZatvoriDatum->click();
    EXPECT_FALSE(f->pnlOdDoDatuma->isVisibleTo(f.get()));
    EXPECT_TRUE(preuzeto.isEmpty());

    preuzimanje->trigger();
    f->edtOdDatuma->setDate(QDate(2026, 1, 1));
    f->edtDoDatuma->setDate(QDate(2026, 3, 31));
    f->btnUvezi->click();
    EXPECT_EQ(preuzeto, (QList<QDate>{QDate(2026, 1, 1), QDate(2026, 3, 31)}));
    EXPECT_FALSE(f->pnlOdDoDatuma->isVisibleTo(f.get()));
    pos::prodaja::uslugeProdaje().PreuzmiFisKatalog = nullptr;
    f->close();
}

// A receipt issued at the classic screen is written with `FitoPotrebnaPrijavaProdaje` 1 when the
// entity sells plant-protection goods and some item was verified for the buyer, NULL otherwise,
// and only the first kind is reported right after it is written (before, the column stayed NULL
// and no sale was ever reported).
TEST_F(KlasicniZaslon, AnIssuedReceiptOfVerifiedGoodsIsMarkedAndReported) {
    const struct {
        const char* naziv;
        bool opasneKemikalije;
        bool verificirana;
        QString prijava; // the column as written
    } slucajevi[] = {
        {"verified goods of a seller of plant protection", true, true, "1"},
        {"no verified goods", true, false, "NULL"},
        {"verified mark without the entity's switch", false, true, "NULL"},
    };
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    for (const auto& s : slucajevi) {
        testsupport::vlasnikVeze(c).Execute("UPDATE RadneOrganizacije SET OpasneKemikalije = " +
                                            QString::number(s.opasneKemikalije) + " WHERE ID = " + g(b.ro));
        QStringList prijavljeni;
        pos::prodaja::uslugeProdaje().PrijaviProdajuFis = [&](const QString& id) { prijavljeni << id; };
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << s.naziv << " " << dijalozi.lastText().toStdString();
        trazi(*f, "101");
        ASSERT_EQ(f->grdRacun->rowCount(), 1) << s.naziv;
        if (s.verificirana)
            c.Execute("UPDATE " + f->tablice().Stavke + " SET NarudzbaKuhinji = 1");
        QString izdan;
        dijalozi.onDialog([&](QDialog& d) {
            auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d);
            EXPECT_TRUE(p) << d.windowTitle().toStdString();
            if (!p)
                return int(QDialog::Rejected);
            p->btnPotvrdiBezIspisa->click();
            izdan = p->ishod.izdavanje.ZaglavljeID;
            return p->result();
        });
        f->btnNacinPlacanjaClick();
        ASSERT_FALSE(izdan.isEmpty()) << s.naziv << " " << dijalozi.lastText().toStdString();
        EXPECT_EQ(c.ExecuteScalar("SELECT COALESCE(FitoPotrebnaPrijavaProdaje::text, 'NULL') FROM "
                                  "POSBlagajnaZaglavlja WHERE ID = " +
                                  g("{" + izdan + "}"))
                      .toString(),
                  s.prijava)
            << s.naziv;
        EXPECT_EQ(prijavljeni, s.prijava == "1" ? QStringList{izdan} : QStringList{}) << s.naziv;
        f->close();
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
    }
    pos::prodaja::uslugeProdaje().PrijaviProdajuFis = nullptr;
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
}

// The storno, payment-change and buyer-change windows of the extra menu open over the classic
// screen (before, their registrations knew only the touch screen and threw), and their right is
// asked once: by the window, with the user filter of the till's corrections. Storno and payment
// change start from an empty receipt.
class IspravkeKlasicnogZaslona : public KlasicniZaslon {
protected:
    fiskaltest::Env fiskal;
    fiskal::TKWF* prijasnji = nullptr;
    QStringList prava, autorizacije;
    bool autoriziraj = true;

    void SetUp() override {
        KlasicniZaslon::SetUp();
        framework::FormRegistry& registar = framework::FormRegistry::instance();
        auto polog = pos::prodaja::uslugeProdaje().UnosPologaBlagajne;
        pos::nakon::RegistrirajIspravke(registar);
        pos::prodaja::uslugeProdaje().UnosPologaBlagajne = polog;
        framework::shellHooks().connMain = &c;
        prijasnji = shell::FiskalniObjekt;
        shell::FiskalniObjekt = fiskal.kwf.get();
        framework::shellHooks().ProvjeriPravoModula = [this](const QString& modul, const QString& pravo,
                                                             bool) {
            prava << modul + ":" + pravo;
            return false;
        };
        pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [this](const QString& f, const QString& fm,
                                                                    const QString& n, const QString& o) {
            autorizacije << f + "|" + fm + "|" + n + "|" + o;
            return autoriziraj;
        };
    }
    void TearDown() override {
        for (const char* ime :
             {"TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", "TfrmPOSProvjeraPoslovnogPartnera",
              "TfrmPOSPromjenaPoslovnogPartnera", "TfrmPologBlagajneDodatno"})
            framework::FormRegistry::instance().unregister(ime);
        shell::FiskalniObjekt = prijasnji;
        framework::shellHooks().ProvjeriPravoModula = nullptr;
        pos::prodaja::uslugeProdaje().AutorizirajKorisnika = nullptr;
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
        KlasicniZaslon::TearDown();
    }
    static QAction* akcija(pos::klasicna::TfrmPOSKnjizenje& f, const QString& ime) {
        for (QAction* a : f.mnuDodatno->actions())
            if (a->objectName() == ime)
                return a;
        return nullptr;
    }
};

TEST_F(IspravkeKlasicnogZaslona, EachWindowOpensOverTheScreenAndAsksItsRightOnce) {
    const QString kvantiteta = "POSNeDozvoliUnosKolicine = 0 AND RobnoDozvoliOdlazakRobeUMinus = 1 ";
    const struct {
        const char* akcija;
        const char* pravo;
        QString autorizacija;
        QString naslov;
    } slucajevi[] = {
        {"mnuBtnStoniranjeIzdanogRacuna", "Brisanje",
         kvantiteta +
             "|Modul='POS blagajna' AND Brisanje = 1|Autorizacija korisnika|Pravo brisanja - POS blagajne",
         "POS blagajna - storniranje izdanih računa"},
        {"mnuBtnPromjenaNacinaPlacanja", "Dodavanje",
         kvantiteta +
             "|Modul='POS blagajna' AND Dodavanje=1|Autorizacija korisnika|Pravo dodavanja - POS blagajne",
         "POS blagajna - promjena podataka fiskaliziranom računu"},
        {"mnuBtnPromjenaPoslovnogPartnera", "Dodavanje",
         kvantiteta +
             "|Modul='POS blagajna' AND Dodavanje=1|Autorizacija korisnika|Pravo dodavanja - POS blagajne",
         "POS - promjena poslovnog partnera"},
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    for (const auto& s : slucajevi) {
        prava.clear();
        autorizacije.clear();
        QAction* a = akcija(*f, s.akcija);
        ASSERT_TRUE(a && a->isEnabled()) << s.akcija;
        QString naslov;
        dijalozi.onShownDialog([&](QDialog& d) {
            naslov = d.windowTitle();
            d.reject();
        });
        a->trigger();
        EXPECT_EQ(naslov, s.naslov) << s.akcija << " " << dijalozi.lastText().toStdString();
        EXPECT_EQ(prava, QStringList{QString("POS blagajna:") + s.pravo}) << s.akcija;
        EXPECT_EQ(autorizacije, QStringList{s.autorizacija}) << s.akcija;
    }

    // A refused authorisation opens nothing.
    autoriziraj = false;
    autorizacije.clear();
    const int prikazano = dijalozi.shown().size();
    akcija(*f, "mnuBtnStoniranjeIzdanogRacuna")->trigger();
    EXPECT_EQ(autorizacije.size(), 1);
    EXPECT_EQ(dijalozi.shown().size(), prikazano);

    // With an item on the receipt storno and payment change are refused before any right is
    // asked; the buyer change is not.
    autoriziraj = true;
    trazi(*f, "101");
    ASSERT_EQ(f->grdRacun->rowCount(), 1);
    for (const char* ime : {"mnuBtnStoniranjeIzdanogRacuna", "mnuBtnPromjenaNacinaPlacanja"}) {
        prava.clear();
        akcija(*f, ime)->trigger();
        EXPECT_EQ(dijalozi.lastText(), "Prvo završite ili poništite započeti račun.") << ime;
        EXPECT_TRUE(prava.isEmpty()) << ime;
    }
    bool partner = false;
    dijalozi.onShownDialog([&](QDialog& d) {
        partner = dynamic_cast<pos::nakon::TfrmPOSPromjenaPoslovnogPartnera*>(&d) != nullptr;
        d.reject();
    });
    akcija(*f, "mnuBtnPromjenaPoslovnogPartnera")->trigger();
    EXPECT_TRUE(partner);
    f->close();
}

// The storno of an issued receipt is built beside the screen's empty receipt and paid at its own
// position, as a storno; a storno whose payment is cancelled leaves the tables again, so the
// screen keeps its own receipt and the receipt may be cancelled later.
TEST_F(IspravkeKlasicnogZaslona, AStornoIsPaidAtItsOwnPositionAndAnUnpaidOneIsTakenAway) {
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka) SELECT 'Z' WHERE NOT EXISTS (SELECT 1 FROM "
        "StatusiKnjizenja WHERE Oznaka = 'Z')");
    const QString racun = id(
        c,
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID, "
        "DokumentFakturiranjaID, FakturiraID, Datum, Broj, FisDatumVrijemeIzdavanja, Gotovina, Uplata, "
        "Kartice, Cekovi, Ostalo, Kredit, Odgoda, IznosNaDokument, FisIznosUkupno, IznosUkupnoPotrazuje) "
        "VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", " + g(b.dok) + ", " + g(b.djelatnik) +
            ", CURRENT_DATE, 5, date_trunc('second', localtimestamp), 3.20, 5.00, 0, 0, 0, 0, 0, 0, 3.20, "
            "3.20)");
    const QString kava =
        "{" + c.ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = '101'").toString().toUpper() +
        "}";
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, RedniBroj, IzlaznaKolicina, IzlaznaCijena, "
        "IzlazniIznos) VALUES (" +
        g(racun) + ", '" + kava + "', 1, 2, 1.60, 3.20)");

    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_EQ(f->tekucaPozicija, 0);
    struct Placanje {
        int pozicija;
        bool storno, odmah;
        QString iznos;
    };
    QList<Placanje> placanja;
    bool plati = false;
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja =
        [&](pos::klasicna::TfrmPOSKnjizenje& z, const pos::prodaja::OtvaranjePlacanja& o) {
            const QString poz = QString::number(o.pozicija);
            placanja.append({o.pozicija, o.storno, o.odmahIspisi,
                             c.ExecuteScalar("SELECT SUM(IzlazniIznos)::numeric(12,2)::text FROM " +
                                             z.tablice().Stavke + " WHERE Pozicija = " + poz)
                                 .toString()});
            // Issuing takes the position's rows out of the open-receipt tables.
            if (plati) {
                c.Execute("DELETE FROM " + z.tablice().Stavke + " WHERE Pozicija = " + poz);
                c.Execute("DELETE FROM " + z.tablice().Zaglavlja + " WHERE Pozicija = " + poz);
            }
            return plati;
        };
    auto storniraj = [&] {
        dijalozi.answer(QMessageBox::Yes, "Želite stornirati račun br. 5 od ");
        dijalozi.onShownDialog([&](QDialog& d) {
            auto* s = dynamic_cast<pos::nakon::TfrmPOSStornirajDokumentPromjenaNacinaPlacanja*>(&d);
            ASSERT_TRUE(s) << d.windowTitle().toStdString();
            ASSERT_TRUE(s->qRacuni->Active() && !s->qRacuni->IsEmpty());
            s->btnPotvrdi->click();
            if (d.isVisible())
                d.reject();
        });
        akcija(*f, "mnuBtnStoniranjeIzdanogRacuna")->trigger();
    };
    const auto redovi = [&](const QString& tablica) {
        return c.ExecuteScalar("SELECT string_agg(Pozicija::text, ',' ORDER BY Pozicija) FROM " + tablica)
            .toString();
    };

    storniraj();
    ASSERT_EQ(placanja.size(), 1) << dijalozi.lastText().toStdString();
    EXPECT_EQ(placanja[0].pozicija, -1);
    EXPECT_TRUE(placanja[0].storno);
    EXPECT_FALSE(placanja[0].odmah);
    EXPECT_EQ(placanja[0].iznos, "-3.20");
    EXPECT_EQ(redovi(f->tablice().Zaglavlja), "0") << "the unpaid storno left; the screen's own header stays";
    EXPECT_EQ(redovi(f->tablice().Stavke), "");
    EXPECT_EQ(f->grdRacun->rowCount(), 0);

    // Not being built any more, the receipt may be cancelled again; this time it is paid.
    plati = true;
    storniraj();
    ASSERT_EQ(placanja.size(), 2) << dijalozi.lastText().toStdString();
    EXPECT_EQ(placanja[1].pozicija, -1);
    EXPECT_EQ(placanja[1].iznos, "-3.20");
    EXPECT_EQ(redovi(f->tablice().Zaglavlja), "0");
    f->close();
}

// With seconds set for the automatic position display the countdown shows them, and only the
// screen holding the active position runs its timer; without them there is no countdown.
TEST_F(KlasicniZaslon, OnlyTheScreenOfTheActivePositionCountsDown) {
    {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta);
        EXPECT_FALSE(f->dbeTimerPozicije->isVisibleTo(f.get()));
        EXPECT_FALSE(f->timerPozicijeIzbor->isActive());
        f->close();
    }
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"BrSekundiAutomatskogPrikazaPozicija", 20}}, b.ro);
    c.Execute(
        "INSERT INTO POSBlagajnaPozicije (Naziv, prName, stOznaka, stName) VALUES ('Stol 5', 'soba1', 5, "
        "'stol5'), ('Stol 6', 'soba1', 6, 'stol6')");
    otvorene.push_back(otvori(3, 5));
    const pos::prodaja::NaziviTempTablica drugi =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    otvorene.push_back(otvori(3, 6, &drugi));
    pos::klasicna::TfrmPOSKnjizenje& peti = *otvorene[0];
    pos::klasicna::TfrmPOSKnjizenje& sesti = *otvorene[1];
    ASSERT_FALSE(peti.formaPrekinuta);
    ASSERT_FALSE(sesti.formaPrekinuta);
    EXPECT_TRUE(peti.dbeTimerPozicije->isVisibleTo(&peti));
    EXPECT_EQ(peti.dbeTimerPozicije->text(), "20");
    peti.PodesiTimerPozicije(6);
    EXPECT_FALSE(peti.timerPozicijeIzbor->isActive());
    EXPECT_TRUE(sesti.timerPozicijeIzbor->isActive());
    sesti.PodesiTimerPozicije(5);
    EXPECT_TRUE(peti.timerPozicijeIzbor->isActive());
    EXPECT_FALSE(sesti.timerPozicijeIzbor->isActive());
    sesti.PodesiTimerPozicije(0);
    EXPECT_FALSE(peti.timerPozicijeIzbor->isActive() || sesti.timerPozicijeIzbor->isActive());
}

// The stock box and its label follow the user's right and the register's switch; the clerk
// identification box follows the main window and is locked by the user's right. Shown, the box
// holds the stock of the current item's goods and the label opens its stock per business unit.
TEST_F(KlasicniZaslon, StockAndClerkIdentificationFollowTheRightsAndTheRegister) {
    const struct {
        const char* naziv;
        bool pravoBezStanja;    // POSNeDozvoliPregledStanjaZaliha
        bool blagajnaBezStanja; // the register's NePrikazStanjaZaliha
        bool zakljucanaIdentif; // POSOnemoguciPromjenuNacinaIdentifikacije
        bool uvijek;            // the main window's UvijekIdentificirajDjelatnika
        bool stanjeVidljivo, identifOmogucena;
    } slucajevi[] = {
        {"nothing set", false, false, false, false, true, true},
        {"the user may not see stock", true, false, false, true, false, true},
        {"the register hides stock", false, true, false, false, false, true},
        {"both hide stock", true, true, false, false, false, true},
        {"identification locked, ticked from the main window", false, false, true, true, true, false},
    };
    const QString kom =
        id(c, "INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
    const QString kava =
        "{" + c.ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = '101'").toString().toUpper() +
        "}";
    c.Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + g(kom) + " WHERE ID = " + g(kava));
    // 15,5 pieces in the register's unit in the receipt's year.
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Stanje) "
        "VALUES (" +
        g(b.ro) + ", " + g(b.pj) + ", " + g(kava) + ", " + QString::number(b.datum.year()) + ", 15.5)");
    QStringList pregledi;
    pos::prodaja::uslugeProdaje().PregledStanja = [&pregledi](QWidget*, const QString& ro,
                                                              const QString& roba, int godina) {
        pregledi << ro + " " + roba + " " + QString::number(godina);
    };
    for (const auto& s : slucajevi) {
        const bool pravoBezStanja = s.pravoBezStanja, zakljucana = s.zakljucanaIdentif;
        pos::prodaja::uslugeProdaje().PravoKorisnika = [=](const QString& pravo) {
            if (pravo == "POSNeDozvoliPregledStanjaZaliha")
                return pravoBezStanja;
            if (pravo == "POSOnemoguciPromjenuNacinaIdentifikacije")
                return zakljucana;
            return true;
        };
        ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
            b.blagajna, {{"NePrikazStanjaZaliha", s.blagajnaBezStanja}}, b.ro));
        uvijekIdentificiraj = s.uvijek;
        pregledi.clear();
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << s.naziv << " " << dijalozi.lastText().toStdString();
        EXPECT_EQ(!f->LabelStanje->isHidden(), s.stanjeVidljivo) << s.naziv;
        EXPECT_EQ(!f->dbeStanjeVeleprodaje->isHidden(), s.stanjeVidljivo) << s.naziv;
        EXPECT_EQ(f->cbUvijekIdentificirajDjelatnika->text(), "Identifikacija djelatnika");
        EXPECT_EQ(f->cbUvijekIdentificirajDjelatnika->isEnabled(), s.identifOmogucena) << s.naziv;
        EXPECT_EQ(f->cbUvijekIdentificirajDjelatnika->isChecked(), s.uvijek) << s.naziv;
        if (s.stanjeVidljivo) {
            f->LabelStanje->click(); // no item yet: nothing to show
            EXPECT_TRUE(pregledi.isEmpty()) << s.naziv;
            EXPECT_EQ(f->dbeStanjeVeleprodaje->text(), "");
            trazi(*f, "101");
            EXPECT_EQ(f->dbeStanjeVeleprodaje->text(), "15,50 kom") << s.naziv;
            trazi(*f, "102");
            EXPECT_EQ(f->dbeStanjeVeleprodaje->text(), "0,00 ") << "the juice has no stock row";
            f->grdRacun->setCurrentCell(0, 0);
            EXPECT_EQ(f->dbeStanjeVeleprodaje->text(), "15,50 kom") << "the box follows the current item";
            f->LabelStanje->click();
            EXPECT_EQ(pregledi, QStringList{b.ro + " " + kava + " " + QString::number(b.datum.year())})
                << s.naziv;
        }
        c.Execute("DELETE FROM " + f->tablice().Stavke);
        f->close();
    }
    pos::prodaja::uslugeProdaje().PregledStanja = nullptr;
}

// With "Identifikacija djelatnika" ticked the next receipt after an issued one waits for its
// clerk: the one who signs in takes the header, and the screen closes when nobody does.
// Unticked, nobody is asked.
TEST_F(KlasicniZaslon, AfterAnIssuedReceiptTheTickedBoxAsksForTheClerk) {
    const QString ivo = c.ExecuteScalar("SELECT ID FROM FakturiranjeDjelatnici WHERE Ime = 'Ivo'").toString();
    const struct {
        const char* naziv;
        bool ukljuceno;
        int odgovor;           // of the sign-in dialog; -1 when it must not open
        bool otvoren;          // the screen stays open
        const char* fakturira; // the clerk of the next receipt's header
    } slucajevi[] = {
        {"unticked", false, -1, true, "Ana"},
        {"ticked, Ivo signs in", true, framework::mrOk, true, "Ivo"},
        {"ticked, nobody signs in", true, framework::mrCancel, false, "Ana"},
    };
    pos::klasicna::uslugeKlasicneProdaje().OtvoriNacinPlacanja =
        [](pos::klasicna::TfrmPOSKnjizenje&, const pos::prodaja::OtvaranjePlacanja&) { return true; };
    for (const auto& s : slucajevi) {
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << s.naziv << " " << dijalozi.lastText().toStdString();
        f->cbUvijekIdentificirajDjelatnika->setChecked(s.ukljuceno);
        trazi(*f, "101");
        int upita = 0;
        if (s.odgovor >= 0)
            dijalozi.onDialog([&, odgovor = s.odgovor](QDialog& d) {
                auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
                EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
                ++upita;
                if (izbor && odgovor == framework::mrOk)
                    izbor->DefaultFakturiraDjelatnikID = ivo;
                return odgovor;
            });
        f->btnNacinPlacanjaClick();
        QApplication::processEvents();
        EXPECT_EQ(upita, s.odgovor >= 0 ? 1 : 0) << s.naziv;
        EXPECT_EQ(f->isVisible(), s.otvoren) << s.naziv;
        EXPECT_EQ(c.ExecuteScalar("SELECT FakturiraIME FROM " + f->tablice().Zaglavlja).toString(),
                  s.fakturira)
            << s.naziv;
        c.Execute("DELETE FROM " + f->tablice().Stavke);
        f->close();
    }
}

// F9 shows the receipt recapitulation and, once it is closed, the attribute entry of the current
// item, where the entity enters item attributes and the item's goods have attribute values.
TEST_F(KlasicniZaslon, F9OpensTheRecapitulationThenTheCurrentItemsAttributes) {
    const QString majice = id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Majice')");
    const QString velicina =
        id(c, "INSERT INTO FakturiranjeAtributi (Naziv, UkupnaInitKolicinaProdaja) VALUES ('Veličina', 1)");
    c.Execute(
        "INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost, InitKolicinaProdaja) VALUES (" +
        g(velicina) + ", 'M', 1)");
    c.Execute(
        "INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID, ObavezanUnos) VALUES (" +
        g(majice) + ", " + g(velicina) + ", 1)");
    const QString majica = roba("Majica", 10.00, 25, "201");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(majice) + " WHERE ID = " + g(majica));
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    registar.registerForm("TfrmPOSRekapitulacijaRacuna", [](QWidget* owner, const framework::FormArgs&) {
        auto* d = new QDialog(owner);
        d->setWindowTitle("POS blagajna - Rekapitulacija računa");
        return static_cast<QWidget*>(d);
    });
    const struct {
        const char* naziv;
        bool unosAtributa; // the entity's POSUnosiStavkeAtributi
        const char* roba;  // the current item's goods, by mark
        QStringList dijalozi;
    } slucajevi[] = {
        {"goods with attributes", true, "201", {"POS blagajna - Rekapitulacija računa", "Majica"}},
        {"the entity enters no attributes", false, "201", {"POS blagajna - Rekapitulacija računa"}},
        {"goods without attributes", true, "101", {"POS blagajna - Rekapitulacija računa"}},
        {"no item", true, "", {"POS blagajna - Rekapitulacija računa"}},
    };
    for (const auto& s : slucajevi) {
        testsupport::vlasnikVeze(c).Execute("UPDATE RadneOrganizacije SET POSUnosiStavkeAtributi = " +
                                            QString::number(s.unosAtributa) + " WHERE ID = " + g(b.ro));
        auto f = otvori();
        ASSERT_FALSE(f->formaPrekinuta) << s.naziv << " " << dijalozi.lastText().toStdString();
        // An added item of goods with attributes offers their entry at once.
        QStringList poDodavanju;
        if (s.dijalozi.size() > 1)
            dijalozi.onDialog([&](QDialog& d) {
                poDodavanju << d.windowTitle();
                return int(QDialog::Rejected);
            });
        if (*s.roba)
            trazi(*f, s.roba);
        EXPECT_EQ(poDodavanju,
                  s.dijalozi.size() > 1 ? QStringList{"POS - Unos atributa robe"} : QStringList())
            << s.naziv;
        QStringList otvoreni;
        bool onemogucen = false;
        dijalozi.onDialog([&](QDialog& d) {
            otvoreni << d.windowTitle();
            onemogucen = !f->isEnabled();
            return int(QDialog::Rejected);
        });
        if (s.dijalozi.size() > 1)
            dijalozi.onDialog([&](QDialog& d) {
                auto* unos = dynamic_cast<pos::dijalozi::TfrmPOSUnosAtributaRobe*>(&d);
                EXPECT_TRUE(unos) << d.windowTitle().toStdString();
                otvoreni << (unos ? unos->labRoba->text() : d.windowTitle());
                EXPECT_TRUE(f->isEnabled()) << "the screen works again once the recapitulation is closed";
                // The initial entry writes the item's one size "M" into the receipt's attributes.
                if (unos)
                    unos->ObaviInicijalniUpis(false);
                return int(QDialog::Rejected);
            });
        int f9 = Qt::Key_F9;
        f->FormKeyUp(f9, Qt::NoModifier);
        EXPECT_EQ(otvoreni, s.dijalozi) << s.naziv;
        EXPECT_TRUE(onemogucen) << "the screen waits while the recapitulation is shown";
        if (s.dijalozi.size() > 1) {
            EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(a.Vrijednost || ' x' || r.Kolicina, ', ') FROM " +
                                      f->tablice().StavkeAtributi +
                                      " r JOIN FakturiranjeAtributiStavke a ON a.ID = r.AtributStavkaID")
                          .toString(),
                      "M x1");
        }
        c.Execute("DELETE FROM " + f->tablice().Stavke);
        f->close();
    }
    registar.unregister("TfrmPOSRekapitulacijaRacuna");
}

// A click on "Identifikacija djelatnika" takes away the goods buttons that hold the focus and marks
// the first classifier; the search box gets the focus back.
TEST_F(KlasicniZaslon, ClickingTheIdentificationBoxTakesAwayTheFocusedGoodsButtons) {
    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& pravo) {
        return pravo != "POSOnemoguciPromjenuNacinaIdentifikacije";
    };
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    c.Execute("INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Hrana', '2')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_TRUE(f->cbUvijekIdentificirajDjelatnika->isEnabled());
    // Without focused goods buttons the buttons stay.
    f->PonudiRobu(pica);
    f->grdKlasifikatori->setCurrentCell(1, 1);
    f->cbUvijekIdentificirajDjelatnika->click();
    EXPECT_TRUE(f->cbUvijekIdentificirajDjelatnika->isChecked());
    EXPECT_EQ(dugmadRobe(*f), QStringList({"Kava s mlijekom", "Sok od naranče"}));
    EXPECT_EQ(f->grdKlasifikatori->currentRow(), 1);

    f->fokusNaDugmeRobe = true;
    f->cbUvijekIdentificirajDjelatnika->click();
    EXPECT_FALSE(f->cbUvijekIdentificirajDjelatnika->isChecked());
    EXPECT_TRUE(dugmadRobe(*f).isEmpty());
    EXPECT_EQ(f->grdKlasifikatori->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->edtRoba);
}

// Keyboard mode of a till that hides the goods after a choice: the first goods button takes the
// keyboard, Up and Down move a row of six (nowhere past the grid), a typed letter goes to the first
// button of that letter (upper-cased as the language has it) without writing an item.
TEST_F(KlasicniZaslon, InKeyboardModeTheGoodsButtonsMoveByRowsAndByTheTypedLetter) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"SakrijDugmadRobePoIzboruRobe", 1}},
                                  b.ro);
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    int oznaka = 103;
    for (const char* naziv : {"Čaj", "Limunada", "Mineralna", "Pivo", "Vino", "Espresso"})
        roba(QString::fromUtf8(naziv), 2.00, 25, QString::number(oznaka++));
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    dodir = true;
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // The classifier search of a touch till that hides the goods after a choice: keyboard mode.
    ASSERT_EQ(f->cbNacinPretrage->currentIndex(), 0);
    f->btnNacinPretrage->click();
    ASSERT_TRUE(f->fokusNaDugmeRobe);
    f->PonudiRobu(pica);
    QList<QToolButton*> dugmad;
    for (QWidget* w : f->ScrollBoxRoba->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* d = qobject_cast<QToolButton*>(w))
            dugmad << d;
    ASSERT_EQ(dugmad.size(), 8);
    const auto naglasen = [&] {
        QList<int> n;
        for (int i = 0; i < dugmad.size(); ++i)
            if (dugmad[i]->font().bold())
                n << i;
        return n;
    };
    EXPECT_EQ(QApplication::focusWidget(), dugmad[0]);
    EXPECT_TRUE(f->dugmeRobeFokusirano);
    EXPECT_EQ(naglasen(), QList<int>{0});
    const struct {
        int tipka;
        int nakon; // the button with the keyboard afterwards
    } koraci[] = {{Qt::Key_Down, 6}, {Qt::Key_Down, 6}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}};
    for (const auto& k : koraci) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k.tipka));
        EXPECT_EQ(QApplication::focusWidget(), dugmad[k.nakon]) << k.tipka;
        EXPECT_EQ(naglasen(), QList<int>{k.nakon}) << k.tipka;
    }
    const struct {
        int tipka;
        const char* slovo;
        const char* natpis; // the goods whose button has the keyboard afterwards
    } slova[] = {{Qt::Key_P, "p", "Pivo"},
                 {0x010C /* the key of Č */, "č", "Čaj"},
                 {Qt::Key_X, "x", "Čaj"},
                 {Qt::Key_V, "v", "Vino"}};
    for (const auto& sl : slova) {
        // Typed as the keyboard sends it, the letter in the event's text.
        QKeyEvent tipka(QEvent::KeyPress, sl.tipka, Qt::NoModifier, QString::fromUtf8(sl.slovo));
        QApplication::sendEvent(QApplication::focusWidget(), &tipka);
        auto* gumb = qobject_cast<QToolButton*>(QApplication::focusWidget());
        ASSERT_TRUE(gumb) << sl.slovo;
        EXPECT_EQ(gumb->text(), QString::fromUtf8(sl.natpis)) << sl.slovo;
        EXPECT_TRUE(gumb->font().bold()) << sl.slovo;
    }
    EXPECT_EQ(f->grdRacun->rowCount(), 0);
    EXPECT_TRUE(f->edtRoba->text().isEmpty());
    // Entering the classifiers takes the goods buttons away and gives the keyboard to the search box.
    ASSERT_TRUE(f->ScrollBoxKlasifikatori->isVisible());
    f->ScrollBoxKlasifikatori->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(dugmadRobe(*f).isEmpty());
    EXPECT_FALSE(f->dugmeRobeFokusirano);
    EXPECT_EQ(QApplication::focusWidget(), f->edtRoba);
}

// In keyboard mode Enter takes the goods whose button has the keyboard, as Space does: one item of
// it, the goods buttons gone, the keyboard back in the search box.
TEST_F(KlasicniZaslon, InKeyboardModeEnterTakesTheFocusedGoods) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"SakrijDugmadRobePoIzboruRobe", 1}},
                                  b.ro);
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    roba(QString::fromUtf8("Pivo"), 2.50, 25, "103");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    dodir = true;
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->btnNacinPretrage->click();
    ASSERT_TRUE(f->fokusNaDugmeRobe);
    for (const Qt::Key tipka : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(tipka);
        f->PonudiRobu(pica);
        ASSERT_TRUE(f->dugmeRobeFokusirano);
        QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(QApplication::focusWidget(), &p);
        auto* gumb = qobject_cast<QToolButton*>(QApplication::focusWidget());
        ASSERT_TRUE(gumb);
        ASSERT_EQ(gumb->text(), "Pivo");
        QTest::keyClick(gumb, tipka);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dugmadRobe(*f).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f->edtRoba);
    }
    EXPECT_EQ(iznosi(*f), QStringList({"Pivo: 2,50", "Pivo: 2,50"}));
}

// In keyboard mode the first goods button taking the keyboard enters the goods: the card panel and
// the extra menu close, as when the goods box itself is entered.
TEST_F(KlasicniZaslon, InKeyboardModeTheGoodsTakingTheKeyboardCloseTheCardPanel) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"SakrijDugmadRobePoIzboruRobe", 1}},
                                  b.ro);
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    dodir = true;
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->btnNacinPretrage->click();
    ASSERT_TRUE(f->fokusNaDugmeRobe);
    f->edtRoba->setFocus();
    f->pnlIzborKartica->show();
    f->PonudiRobu(pica);
    ASSERT_TRUE(qobject_cast<QToolButton*>(QApplication::focusWidget()));
    EXPECT_TRUE(f->pnlIzborKartica->isHidden());
}

// A press on the top bar or on the item command bar closes the card panel; a double click on the
// top bar puts the window back at the screen's corner.
TEST_F(KlasicniZaslon, ThePanelsCloseTheCardPanelAndTheTopBarPutsTheWindowBack) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    for (QWidget* panel : {static_cast<QWidget*>(f->pnlGore), static_cast<QWidget*>(f->pnlStavkeCommand)}) {
        f->pnlIzborKartica->show();
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        EXPECT_TRUE(f->pnlIzborKartica->isHidden()) << panel->objectName().toStdString();
    }
    f->move(120, 80);
    QTest::mouseDClick(f->pnlGore, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    EXPECT_FALSE(f->isMaximized());
}

// "&Traži" searches the receipt's items by the columns as the item lists name them; the item found
// becomes the current one. A click on the total takes away goods buttons that hold the focus and
// gives the keyboard back to the search box.
TEST_F(KlasicniZaslon, TheFindDialogSearchesTheItemsAndTheTotalReturnsTheFocus) {
    const QString pica =
        id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv, BrziPristup) VALUES ('Pića', '1')");
    c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(pica));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    trazi(*f, "102");
    ASSERT_EQ(iznosi(*f), QStringList({"Kava s mlijekom: 1,60", "Sok od naranče: 2,99"}));
    ASSERT_EQ(f->grdRacun->currentRow(), 1);
    QStringList stupci;
    QString zadano;
    dijalozi.onShownDialog([&](QDialog& d) {
        auto* t = dynamic_cast<framework::TfrmTrazenje*>(&d);
        ASSERT_TRUE(t) << d.windowTitle().toStdString();
        for (int i = 0; i < t->cmbPodatak->count(); ++i)
            stupci << t->cmbPodatak->itemText(i);
        zadano = t->cmbPodatak->currentText();
        t->edtVrijednost->setText("Kava");
        t->btnPotvrdi->click();
        t->btnZatvori->click();
    });
    f->btnStavkeTrazi->click();
    EXPECT_EQ(zadano, "Naziv");
    for (const char* natpis : {"Rbr", "Količina", "Cijena", "Iznos", "Rabat %", "PDV %", "Naziv", "Oznaka",
                               "JM", "Narudžba proizvodnji", "Narudžba kuhinji", "Popust % na stavku",
                               "Popust 1 % na račun", "Popust 2 % na račun"})
        EXPECT_TRUE(stupci.contains(QString::fromUtf8(natpis))) << natpis;
    for (const char* skriveno : {"PNP %", "S", "ID", "InsertTime", "PorezNaPotrosnjuID"})
        EXPECT_FALSE(stupci.contains(QString::fromUtf8(skriveno))) << skriveno;
    EXPECT_EQ(f->grdRacun->currentRow(), 0);
    EXPECT_EQ(f->focusWidget(), f->edtRoba);

    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->PonudiRobu(pica);
    ASSERT_FALSE(dugmadRobe(*f).isEmpty());
    f->fokusNaDugmeRobe = true;
    f->dbeUkupanIznos->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(dugmadRobe(*f).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->edtRoba);
}

} // namespace

// A till with a card terminal opens the classic screen with "PayPOS" ticked, and closing the receipt
// hands its card part to the terminal: the payment dialog asks the terminal for the card amount
// (the classic screen never set the terminal's flag, so a card payment was issued as paid without
// a request to the terminal). Switched off by hand, the closing leaves the terminal out.
TEST_F(KlasicniZaslon, TheTillsCardTerminalTakesTheCardPartOfTheClosing) {
    testsupport::FakeCardTerminal terminal;
    c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    const QString uredjaj =
        id(testsupport::vlasnikVeze(c),
           "INSERT INTO PostavkePaymentPOS (Oznaka, NazivTerminala, TCP_IP, TCP_Port, TCP_Timeout) VALUES "
           "('ePay', '62350498', '127.0.0.1', '" +
               terminal.portTekst() + "', 400)");
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna, {{"PaymentPosID", uredjaj}}, b.ro));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(f->cbPayPOSTerminal->isChecked());
    EXPECT_TRUE(f->cbPayPOSTerminal->isEnabled());
    trazi(*f, "101");
    framework::shellHooks().connMain = &c;
    pos::klasicna::PostaviUslugeKlasicneProdaje();
    // The cashier pays the whole 1,60 by card; the terminal declines, so no receipt is written.
    terminal.dodaj(testsupport::FakeCardTerminal::odbij());
    QList<bool> naTerminal;
    const auto naplata = [&](bool placa) {
        dijalozi.onDialog([&naTerminal, placa](QDialog& d) {
            auto* p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo*>(&d);
            if (!p)
                return int(QDialog::Rejected);
            naTerminal << p->epay_posterminal;
            if (placa) {
                p->gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
                // On the terminal the card kind is the terminal's to tell: its box is shut.
                EXPECT_FALSE(p->leKartica->isEnabled());
                testsupport::SlikaProzora(*p, "pos-klasicna-naplata-terminalom.png", QSize(760, 560));
                p->btnPotvrdiBezIspisa->click();
            }
            return int(QDialog::Rejected);
        });
        int f12 = Qt::Key_F12;
        f->FormKeyUp(f12, Qt::NoModifier);
    };
    naplata(true);
    f->cbPayPOSTerminal->setChecked(false);
    naplata(false);
    EXPECT_EQ(naTerminal, (QList<bool>{true, false}));
    EXPECT_FALSE(f->epay_posterminal_aktivan);
    ASSERT_FALSE(terminal.zahtjevi().isEmpty());
    EXPECT_TRUE(terminal.zahtjevi().first().startsWith("62350498|010||160|"))
        << terminal.zahtjevi().first().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 0);
    EXPECT_EQ(f->grdRacun->rowCount(), 1) << "a receipt not paid stays on the screen";
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PaymentPosID", QVariant()}}, b.ro);
    c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS WHERE ID = " + g(uredjaj));
}

// The card terminal's box is on the services panel, opened by "Servisi", the last button of the
// top bar at the screen's right edge: the panel must open where the cashier can reach it.
TEST_F(KlasicniZaslon, TheServicesPanelOpensInsideTheScreenUnderItsButton) {
    const QString uredjaj = id(testsupport::vlasnikVeze(c),
                               "INSERT INTO PostavkePaymentPOS (Oznaka, NazivTerminala, TCP_IP, TCP_Port) "
                               "VALUES ('ePay', '62350498', '127.0.0.1', '9')");
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna, {{"PaymentPosID", uredjaj}}, b.ro));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    trazi(*f, "101");
    for (const QSize velicina : {QSize(1600, 950), QSize(1024, 740)}) {
        f->resize(velicina);
        QApplication::processEvents();
        f->btnServisi->click();
        ASSERT_TRUE(f->pnlServisi->isVisible());
        const QRect panel = f->pnlServisi->geometry();
        const QRect gumb(f->btnServisi->mapTo(f.get(), QPoint(0, 0)), f->btnServisi->size());
        EXPECT_TRUE(f->rect().contains(panel))
            << velicina.width() << ": panel at " << panel.x() << "," << panel.y() << " size " << panel.width()
            << "x" << panel.height() << " on a screen " << f->width() << " wide";
        EXPECT_GE(panel.top(), gumb.bottom()) << "the panel opens under its button";
        // The cashier can see the till's terminal ticked and may untick it.
        EXPECT_TRUE(f->cbPayPOSTerminal->isVisibleTo(f.get()));
        EXPECT_TRUE(f->cbPayPOSTerminal->isChecked());
        EXPECT_TRUE(f->cbPayPOSTerminal->isEnabled());
        if (velicina.width() == 1024)
            testsupport::SlikaProzora(*f, "pos-klasicna-servisi.png", velicina);
        f->btnServisi->click();
        EXPECT_FALSE(f->pnlServisi->isVisible()) << "the button closes the panel again";
    }
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PaymentPosID", QVariant()}}, b.ro);
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS WHERE ID = " + g(uredjaj));
}
