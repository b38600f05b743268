// The touch sale screen driven offscreen on the test database: goods and classifier buttons,
// the search box, quantity change, cancelling an item, the receipt kept over a closed screen,
// the hand-over to the payment dialog, and the start refused for a till that is not there.
// Amounts are worked by hand.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/Modul.h"
#include "pos/nakon/Registracija.h"
#include "pos/nakon/TfrmPOSProvjeraPoslovnogPartnera.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/IspisNarudzbenica.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/zakljucak/Registracija.h"
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"

#include "BlagajnaTestOkolina.h"
#include "admin/tests/OpcePostavke.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/TfrmProgress.h"
#include "framework/Tipkovnice.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "net/FisValidacijaKupca.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeNapomena.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"
#include "pos/dijalozi/UslugeDijaloga.h"
#include "shell/RawPrint.h"
#include "shell/TouchKeyboard.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeHttpsServer.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using postest::g;
using postest::id;

class ZaslonProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs dijalozi;
    QString pica, slastice;
    int spremljenaSmjena = 0;
    QDate spremljeniDatum;
    bool posHttpServer = false; // the settings file's [POSHttpServer] is active

    // The floor plan "Terasa" with the tables stol1 and stol2 side by side.
    void dvaStolaNaTerasi() {
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        for (int p : {1, 2})
            c.Execute(
                QString("INSERT INTO POSBlagajnaPozicije (prName, prOznaka, stName, stOznaka, stLeft, stTop, "
                        "stWidth, stHeight) VALUES ('soba1', 'Terasa', 'stol%1', %1, %2, 10, 80, 60)")
                    .arg(p)
                    .arg(p * 100));
    }

    // The goods go after each test, so the next till fixture may renew the VAT rates.
    void TearDown() override {
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        c.Execute("DELETE FROM POSBlagajnaFavorite");
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
        c.Execute("DELETE FROM FakturiranjeRoba");
        c.Execute("DELETE FROM FakturiranjeKartice");
        pos::prodaja::uslugeProdaje().PravoKorisnika = nullptr;
        pos::prodaja::uslugeProdaje().AutorizirajKorisnika = nullptr;
        postest::ocistiStartZaslona();
    }

    // The entity's fiscalization date, the till's and the unit's fiscal marks typed into their
    // registers (a premises mark has at most six characters).
    void fiskalneOznake() {
        ASSERT_TRUE(
            postest::izmijeniSubjektURegistru(b.ro, {{"DatumPrimjeneFiskalizacije", QDate(2013, 1, 1)}}));
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                                  {{"FiskalnaOznakaBlagajne", "3"}}, b.ro));
        ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"FiskalnaOznakaPJ", "KAVAN1"}}));
    }

    // A cashier without limits: no authorisation is ever needed. The till's hooks of the
    // fixture (again after a test registers the module, whose entry point sets the program's).
    void kukeBlagajnika() {
        pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString&) { return false; };
        pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [] { return false; };
        postest::postaviStartZaslona(b);
        pos::prodaja::uslugeProdaje().SpremiSmjenuIDatum = [this](int smjena, const QDate& d) {
            spremljenaSmjena = smjena;
            spremljeniDatum = d;
        };
        pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [](const QString& f, const QString&,
                                                                const QString&, const QString&) {
            ADD_FAILURE() << "authorisation asked: " << f.toStdString();
            return false;
        };
    }

    void SetUp() override {
        // An entity that sells without checking stock (its goods have none); the stock test
        // switches the check on.
        ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 1}}));
        kukeBlagajnika();
        c.Execute("DELETE FROM POSBlagajnaFavorite");
        c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = NULL");
        c.Execute("DELETE FROM FakturiranjeKlasifikatori");
        // The till's unit and receipts' kind are the fixture's, saved in the tills' register.
        pica = id(
            c,
            "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup) VALUES ('P', 'Pića', 'P')");
        slastice = id(c, "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, BrziPristup) VALUES ('S', "
                         "'Slastice', 'S')");
        roba("Kava s mlijekom", 1.60, 25, pica, "101");
        roba("Sok od naranče", 2.99, 13, pica, "102");
        roba("Torta", 3.45, 25, slastice, "201", true);
    }

    void roba(const QString& naziv, double bruto, int stopa, const QString& klasifikator,
              const QString& oznaka, bool decimale = false) {
        c.Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID, CijenaEuro, "
                  "CijenaSPDVEuro, KlasifikatorID, UnosUDecimalama) VALUES ('" +
                  naziv + "', '" + oznaka + "', " + g(b.pdv[stopa]) + ", " +
                  QString::number(bruto / (1 + stopa / 100.0), 'f', 4) + ", " +
                  QString::number(bruto, 'f', 2) + ", " + g(klasifikator) + ", " + (decimale ? "1" : "0") +
                  ")");
    }

    pos::prodaja::PokretanjeProdaje pokretanje(int blagajna = 3) const {
        pos::prodaja::PokretanjeProdaje p;
        p.DefaultPOSBlagajna = blagajna;
        p.RadnaOrganizacijaID = b.ro;
        p.DefaultFakturiraDjelatnikID = b.djelatnik;
        p.DefaultPOSDatum = b.datum;
        p.TouchScreen = true;
        p.korisnik = "Ana";
        p.ekran.insert("PrikazFavoriteBar", "-1");
        p.posHttpServerAktivan = posHttpServer;
        return p;
    }

    // A till with a floor plan starts on the table the cashier touches (stol).
    std::unique_ptr<pos::prodaja::TfrmPOSKnjizenjeNovo> otvori(bool noviRacun = true, int blagajna = 3,
                                                               const QString& stol = {}) {
        if (blagajna == 3)
            postest::potvrdiSmjenu(dijalozi, b);
        if (!stol.isEmpty())
            postest::izaberiStol(dijalozi, stol);
        auto f = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, c, pokretanje(blagajna), 0,
                                                                      true, b.t.Zaglavlja, noviRacun);
        f->RunCreate();
        f->show();
        QApplication::processEvents();
        return f;
    }

    // The goods button of the goods with that name (its identity is the goods' number).
    static QToolButton* gumbRobe(pos::prodaja::TfrmPOSKnjizenjeNovo& f, const QString& naziv) {
        for (const pos::prodaja::RobaProdaje& r : f.roba)
            if (r.Naziv == naziv)
                return f.findChild<QToolButton*>("roba" + QString::number(r.Rbr));
        return nullptr;
    }
    static void pritisni(QToolButton* gumb) {
        ASSERT_TRUE(gumb);
        gumb->click();
        QApplication::processEvents();
    }
    static void tipka(pos::prodaja::TfrmPOSKnjizenjeNovo& f, int k) {
        framework::Guard([&] {
            int dolje = k;
            f.FormKeyDown(dolje, Qt::NoModifier);
            f.FormKeyUp(k, Qt::NoModifier);
        });
    }
    // The number the cashier types into the value dialog and confirms; a refused value is
    // given up with "Odustani".
    void upisi(const QString& vrijednost, const QString& natpis) {
        dijalozi.onDialog([vrijednost, natpis](QDialog& d) {
            auto* unos = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeUnos*>(&d);
            EXPECT_TRUE(unos);
            if (!unos)
                return int(QDialog::Rejected);
            EXPECT_EQ(unos->labUnos->text(), natpis);
            unos->dbeUnos->setText(vrijednost);
            unos->btnPotvrdi->click();
            if (unos->result() != framework::mrOk)
                unos->btnOdustani->click();
            return unos->result();
        });
    }
};

TEST_F(ZaslonProdaje, GoodsButtonsWriteItemsToTheCentAndTheClassifierChoosesTheGoods) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->pozicija, 1);
    // Goods search: every goods item has its button, the classifiers are hidden.
    EXPECT_TRUE(gumbRobe(*f, "Torta"));
    EXPECT_TRUE(f->pnlKlasifikatori->isHidden());

    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    pritisni(gumbRobe(*f, "Sok od naranče"));
    // 1.60 + 1.60 + 2.99
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 1.60", "3: 2.99"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "6,19");
    EXPECT_EQ(f->qTempStavke->RecordCount(), 3);

    // F3: classifier search; the first classifier by quick-access key ("P") offers its goods.
    tipka(*f, Qt::Key_F3);
    EXPECT_FALSE(f->pnlKlasifikatori->isHidden());
    EXPECT_TRUE(gumbRobe(*f, "Kava s mlijekom"));
    EXPECT_FALSE(gumbRobe(*f, "Torta"));
    // The classifier "Slastice" offers its own goods.
    int rbrSlastica = 0;
    for (const auto& k : f->klasifikatori)
        if (k.Naziv == "Slastice")
            rbrSlastica = k.Rbr;
    pritisni(f->findChild<QToolButton*>("klas" + QString::number(rbrSlastica)));
    EXPECT_TRUE(gumbRobe(*f, "Torta"));
    EXPECT_FALSE(gumbRobe(*f, "Kava s mlijekom"));
    pritisni(gumbRobe(*f, "Torta"));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "9,64");
    EXPECT_EQ(dijalozi.shown().size(), 0) << dijalozi.lastText().toStdString();
}

TEST_F(ZaslonProdaje, KeyboardModeFindsTheGoodsButtonOfTheTypedLetter) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto podebljan = [&](const QString& naziv) { return gumbRobe(*f, naziv)->font().bold(); };
    // Outside keyboard mode a letter is left to the search box.
    QChar k('s');
    f->FormKeyPress(k);
    EXPECT_EQ(k, QChar('s'));

    f->fokusNaDugmeRobe = true;
    QEvent ulaz(QEvent::Enter);
    QApplication::sendEvent(gumbRobe(*f, "Kava s mlijekom"), &ulaz);
    ASSERT_TRUE(f->dugmeRobeFokusirano);
    EXPECT_TRUE(podebljan("Kava s mlijekom"));

    // A lower-case letter finds the caption's upper-case first letter, and is swallowed.
    f->FormKeyPress(k);
    EXPECT_TRUE(k.isNull());
    EXPECT_TRUE(podebljan("Sok od naranče"));
    EXPECT_FALSE(podebljan("Kava s mlijekom"));
    EXPECT_FALSE(podebljan("Torta"));
    // A letter no caption begins with leaves the emphasis where it was.
    EXPECT_EQ(f->PotraziDugmeRobe("x"), 0);
    EXPECT_TRUE(podebljan("Sok od naranče"));
    EXPECT_GT(f->PotraziDugmeRobe("T"), 0);
    EXPECT_TRUE(podebljan("Torta"));
    EXPECT_FALSE(podebljan("Sok od naranče"));
}

TEST_F(ZaslonProdaje, FavouriteAndCardButtons) {
    const QString sok =
        c.ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Naziv = 'Sok od naranče'").toString();
    c.Execute("INSERT INTO POSBlagajnaFavorite (RedniBroj, RobaID) VALUES (1, '" + sok + "')");
    c.Execute("DELETE FROM FakturiranjeKartice");
    // The cards as the administrator adds them in the cards' register.
    const QString visa =
        postest::uViticama(postest::spremiURegistarPOS("TfrmFakturiranjeKartice", {{"Naziv", "Visa"}}));
    postest::spremiURegistarPOS("TfrmFakturiranjeKartice",
                                {{"Naziv", "Stara kartica"}, {"KarticaNijeAktivna", 1}});
    auto f = otvori();
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    pritisni(f->findChild<QToolButton*>("favoriteBar1"));
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 2.99"}));
    testsupport::SlikaProzora(*f, "pos-prodaja-1024x768.png", QSize(1024, 768));
    testsupport::SlikaProzora(*f, "pos-prodaja-1920x1080.png", QSize(1920, 1080));

    // One active card: "Kartica" opens its panel; a card press closes the sale with it.
    ASSERT_FALSE(f->btnIzborKartica->isHidden());
    f->btnIzborKartica->click();
    EXPECT_FALSE(f->pnlIzborKartica->isHidden());
    EXPECT_TRUE(f->findChild<QToolButton*>("btnKartica1"));
    EXPECT_FALSE(f->findChild<QToolButton*>("btnKartica2"));
    QList<bool> odmah;
    QList<double> ukupno; // the header's total the payment dialog starts from
    const auto ukupnoZaglavlja = [&] {
        return c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1")
            .toDouble();
    };
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET IznosUkupnoPotrazuje = NULL WHERE Pozicija = 1");
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo& z,
                                                            const pos::prodaja::OtvaranjePlacanja& o) {
        EXPECT_TRUE(z.izabranaKartica);
        odmah << o.odmahIspisi;
        ukupno << ukupnoZaglavlja();
        return false;
    };
    pritisni(f->findChild<QToolButton*>("btnKartica1"));
    // Not paid here, so the items stay on the screen as they are in the table.
    EXPECT_EQ(f->qTempStavke->RecordCount(), 2);
    // The card terminal's road of the same button writes the total too (1,60 + 2,99).
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET IznosUkupnoPotrazuje = NULL WHERE Pozicija = 1");
    f->cbPayPOSTerminal->setChecked(true);
    const QString terminal = f->blagajna.PaymentPosID;
    f->blagajna.PaymentPosID = QStringLiteral("{6f1c2a3b-0000-4000-8000-000000000001}");
    // Paid this time: the items leave the position, and the screen shows it empty.
    auto stub = pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo& z,
                                                            const pos::prodaja::OtvaranjePlacanja& o) {
        stub(z, o);
        c.Execute("DELETE FROM " + b.t.Stavke + " WHERE Pozicija = 1");
        return false;
    };
    f->btnIzborKartica->click();
    EXPECT_EQ(f->qTempStavke->RecordCount(), 0);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "0,00");
    f->blagajna.PaymentPosID = terminal;
    f->cbPayPOSTerminal->setChecked(false);
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
    EXPECT_EQ(odmah, (QList<bool>{true, true}));
    EXPECT_EQ(ukupno, (QList<double>{4.59, 4.59}));
    EXPECT_TRUE(f->pnlIzborKartica->isHidden());
    EXPECT_FALSE(f->izabranaKartica);
    EXPECT_EQ(c.ExecuteScalar("SELECT KarticaID FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1")
                  .toString()
                  .toUpper(),
              visa.mid(1, 36));
}

// Text in the search box opens the pick list of the goods whose name begins with it, or holds each
// of its words where the user treats a blank as AND; "#" looks among the catalogue marks; a short
// number is the catalogue mark where the user searches by it. The cashier picks, the goods is added.
TEST_F(ZaslonProdaje, TheSearchBoxFollowsTheUsersSearchSettingsAndOffersAPickList) {
    c.Execute("UPDATE FakturiranjeRoba SET KataloskaOznaka = '7701' WHERE Oznaka = '201'");
    roba("Sok od jabuke", 2.50, 13, pica, "103");
    const QString moj = "UserID = (SELECT uid FROM sysusers WHERE login = current_user)";
    c.Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user AND NOT "
              "EXISTS (SELECT 1 FROM Postavke WHERE " +
              moj + ")");
    const auto vrati = qScopeGuard([&] {
        c.Execute(
            "UPDATE Postavke SET InicijalnoTraziPoKataloskojOznaci = 0, PretragaRobeTretirajRazmakKaoAND "
            "= 0 WHERE " +
            moj);
    });
    const struct {
        const char* tekst;
        int kataloska, razmakKaoAND; // the user's settings
        QStringList lista;           // the pick list (none: it does not open)
        const char* izbor;           // the goods the cashier picks
        QString poruka;              // the refusal
        const char* iznos;           // the item added
    } slucajevi[] = {
        {"sok", 0, 0, {"Sok od jabuke", "Sok od naranče"}, "Sok od naranče", {}, "2.99"},
        {"naranče", 0, 0, {}, nullptr, "Tražena roba ne postoji!\r\n\r\nNaziv: \"naranče\"", nullptr},
        {"naranče", 0, 1, {"Sok od naranče"}, "Sok od naranče", {}, "2.99"},
        {"kava  mlijek", 0, 1, {"Kava s mlijekom"}, "Kava s mlijekom", {}, "1.60"},
        {"sok  mlijek", 0, 1, {}, nullptr, "Tražena roba ne postoji!\r\n\r\nNaziv: \"sok  mlijek\"", nullptr},
        {"#770", 0, 0, {"Torta"}, "Torta", {}, "3.45"},
        {"7701", 1, 0, {}, nullptr, {}, "3.45"},
        {"7701", 0, 0, {}, nullptr, "Ne postoji roba s Oznakom: \"7701\"", nullptr},
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    // The pick list over the screen, as the cashier sees it (given up: nothing added).
    testsupport::SlikaSPorukom(*f, "blagajna-dodir-izbor-artikla.png", QSize(1024, 768), [&] {
        f->edtRoba->setText("sok");
        emit f->edtRoba->returnPressed();
    });
    QStringList ocekivano;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        c.Execute(QString("UPDATE Postavke SET InicijalnoTraziPoKataloskojOznaci = %1, "
                          "PretragaRobeTretirajRazmakKaoAND = %2 WHERE ")
                      .arg(s.kataloska)
                      .arg(s.razmakKaoAND) +
                  moj);
        dijalozi.clear();
        QString naslov;
        QStringList lista;
        if (!s.lista.isEmpty())
            dijalozi.onShownDialog([&](QDialog& d) {
                auto& izbor = dynamic_cast<framework::TfrmLookup&>(d);
                naslov = izbor.windowTitle();
                ado::TDataSet* roba = izbor.LookupDataSet();
                for (roba->First(); !roba->Eof(); roba->Next())
                    lista << roba->FieldByName("Naziv").AsString();
                EXPECT_TRUE(roba->Locate("Naziv", QString::fromUtf8(s.izbor)));
                izbor.btnPrikazi->click();
            });
        f->edtRoba->setText(QString::fromUtf8(s.tekst));
        emit f->edtRoba->returnPressed();
        if (s.iznos)
            ocekivano << QString::number(ocekivano.size() + 1) + ": " + s.iznos;
        EXPECT_EQ(b.stavke(1), ocekivano);
        EXPECT_EQ(lista, s.lista);
        if (!s.lista.isEmpty()) {
            EXPECT_EQ(naslov, "POS: Izbor artikla - robe/usluge");
        }
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        } else {
            ASSERT_EQ(dijalozi.shown().size(), 1);
            EXPECT_EQ(dijalozi.lastText(), s.poruka);
        }
    }
}

// A negative quantity (a storno) from a cashier barred from it is written only after another
// user authorised it; one without the bar writes it at once.
TEST_F(ZaslonProdaje, ANegativeQuantityOfABarredCashierNeedsAnotherUsersAuthorisation) {
    const struct {
        const char* naziv;
        bool zabrana;      // the cashier has POSNeDozvoliUnosKolicine
        bool autorizacija; // another user signs in
        int pitanja;       // authorisations asked
        const char* iznos; // the item after "-1"
    } slucajevi[] = {
        {"not barred", false, false, 0, "-2.99"},
        {"barred, nobody authorises", true, false, 1, "2.99"},
        {"barred, authorised", true, true, 1, "-2.99"},
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QStringList ocekivano;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        pos::prodaja::uslugeProdaje().PravoKorisnika = [&s](const QString& pravo) {
            return s.zabrana && pravo == "POSNeDozvoliUnosKolicine";
        };
        QStringList pitano;
        pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& filter, const QString&,
                                                                 const QString&, const QString&) {
            pitano << filter.trimmed();
            return s.autorizacija;
        };
        pritisni(gumbRobe(*f, "Sok od naranče"));
        dijalozi.clear();
        upisi("-1", "Količina:");
        tipka(*f, Qt::Key_Asterisk);
        ocekivano << QString::number(ocekivano.size() + 1) + ": " + s.iznos;
        EXPECT_EQ(b.stavke(1), ocekivano);
        EXPECT_EQ(pitano.size(), s.pitanja);
        if (!pitano.isEmpty()) {
            EXPECT_EQ(pitano[0], "POSNeDozvoliUnosKolicine = 0");
        }
        if (s.zabrana && !s.autorizacija) {
            EXPECT_EQ(dijalozi.lastText(), "Nemate prava za unos količine u minusu (storniranje).");
        }
    }
}

TEST_F(ZaslonProdaje, SearchBoxFindsGoodsByCodeAndReportsAnUnknownCode) {
    auto f = otvori();
    f->edtRoba->setText("102");
    emit f->edtRoba->returnPressed();
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 2.99"}));
    EXPECT_TRUE(f->edtRoba->text().isEmpty());

    f->edtRoba->setText("999");
    emit f->edtRoba->returnPressed();
    EXPECT_EQ(dijalozi.lastText(), "Ne postoji roba s Oznakom: \"999\"");
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 2.99"}));
}

TEST_F(ZaslonProdaje, QuantityIsChangedAndAnItemCancelled) {
    auto f = otvori();
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    f->edtRoba->setText("201");
    emit f->edtRoba->returnPressed();
    ASSERT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 3.45"}));

    // Torta, the current item, to 1,5 pieces: 3.45 x 1.5 = 5.175, to the cent 5.18.
    upisi("1,5", "Količina:");
    tipka(*f, Qt::Key_Asterisk);
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 5.18"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "6,78");

    // Coffee takes no decimals: refused, nothing written.
    ASSERT_TRUE(f->qTempStavke->Locate("RedniBroj", 1));
    upisi("2,5", "Količina:");
    tipka(*f, Qt::Key_Asterisk);
    EXPECT_EQ(dijalozi.lastText(), "Za ovu robu nije omogućen unos količine u decimalama.");
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 1.60", "2: 5.18"}));

    // Cancelling the coffee asks first; the cake becomes line 1.
    ASSERT_TRUE(f->qTempStavke->Locate("RedniBroj", 1));
    dijalozi.answer(QMessageBox::No, "Želite obrisati izabranu stavku?\r\n\r\n[Kava s mlijekom]");
    tipka(*f, Qt::Key_Minus);
    EXPECT_EQ(b.stavke(1).size(), 2);
    ASSERT_TRUE(f->qTempStavke->Locate("RedniBroj", 1));
    dijalozi.answer(QMessageBox::Yes, "[Kava s mlijekom]");
    tipka(*f, Qt::Key_Minus);
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 5.18"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "5,18");
}

// A cashier barred from typing prices and item discounts: each asks another user's authorisation
// with the right's own caption; refused, no entry opens and nothing changes; authorised, the entry
// opens. (The amount is refused before, by the goods' own lock.)
TEST_F(ZaslonProdaje, PriceAndDiscountNeedTheirRightOrAnAuthorisation) {
    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& stupac) {
        return stupac == "POSNeDozvoliUnosCijene" || stupac == "POSNeDozvoliUnosPopusta";
    };
    QStringList trazeno;
    bool odobri = false;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& filter, const QString&,
                                                             const QString& naslov, const QString&) {
        trazeno << naslov + " | " + filter;
        return odobri;
    };
    auto f = otvori();
    pritisni(gumbRobe(*f, QString::fromUtf8("Sok od naranče")));
    QStringList unosi;
    dijalozi.onDialog([&](QDialog& d) {
        unosi << d.windowTitle();
        return int(QDialog::Rejected);
    });
    tipka(*f, Qt::Key_F7);
    tipka(*f, Qt::Key_F6);
    EXPECT_EQ(trazeno, (QStringList{"Autorizacija korisnika za unos cijene | POSNeDozvoliUnosCijene = 0",
                                    "Autorizacija korisnika za unos popusta | POSNeDozvoliUnosPopusta = 0"}))
        << trazeno.join(" / ").toStdString() << " :: " << dijalozi.lastText().toStdString();
    EXPECT_TRUE(unosi.isEmpty()) << unosi.join(", ").toStdString();
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 2.99"}));
    odobri = true;
    tipka(*f, Qt::Key_F7);
    EXPECT_EQ(unosi, QStringList{"POS - Unos"});
}

// The receipt's buyer gives goods priced from the sales price list the discount per item of its
// sales conditions valid on the receipt date; goods at their own price keep it, and so does an item
// written before the buyer was chosen. By hand: 2,99 x 0,9 = 2,691, to the cent 2,69.
TEST_F(ZaslonProdaje, PriceListGoodsTakeTheBuyersDiscountPerItem) {
    const QDate danas = QDate::currentDate();
    const QString d = "'" + danas.addDays(-30).toString(Qt::ISODate) + "'";
    const QString euro = postest::domacaValuta(c);
    const QString cjenik =
        id(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
              "ValutaID, Vazeci, Datum) VALUES (" +
                  g(b.ro) + ", " + g(b.pj) + ", " + g(euro) + ", 1, " + d + ")");
    c.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "CijenaSPDVParty, CijenaSPDVExtra, Rabat) SELECT " +
        g(cjenik) + ", ID, 1, 2.646, 2.99, 0, 0, 0 FROM FakturiranjeRoba WHERE Oznaka = '102'");
    const QString kupac = id(c, "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Stalni kupac')");
    const QString skupina =
        id(c, "INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Stalni')");
    c.Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
        g(skupina) + ", " + d + ", 10)");
    c.Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, RabatnaSkupinaID, OdDatuma) VALUES (" +
        g(kupac) + ", " + g(skupina) + ", " + d + ")");
    const auto ocisti = qScopeGuard([&] {
        c.Execute("DELETE FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = " + g(kupac));
        c.Execute("DELETE FROM FakturiranjeRabatneSkupineStavke WHERE ZaglavljeID = " + g(skupina));
        c.Execute("DELETE FROM FakturiranjeRabatneSkupineZaglavlja WHERE ID = " + g(skupina));
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " + g(cjenik));
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " + g(cjenik));
    });
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET PoslovniPartnerID = " + g(kupac) + " WHERE Pozicija = 1");
    pritisni(gumbRobe(*f, "Sok od naranče"));
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 2.99", "2: 2.69", "3: 1.60"}));
    c.Execute("DELETE FROM " + b.t.Stavke);
    c.Execute("DELETE FROM PoslovniPartneri WHERE ID = " + g(kupac));
}

// Goods locked against a price or a discount change are refused with the reason before the
// extended entry opens: its price with the discount would move a locked price of 2,99 to 5,00
// through a discount of -67,22 % (5 / 2,99 = 1,6722), and a typed discount would lower it.
TEST_F(ZaslonProdaje, TheExtendedEntryKeepsTheLockedPriceOfTheGoods) {
    const struct {
        const char* zakljucano;
        const char* razlog;
        const char* polje; // what the cashier would type into the entry: 5 there
    } slucajevi[] = {
        {"PromjenaCijeneKodProdaje", "- Za ovu robu nije omogućena promjena cijene.",
         "edtIzlaznaCijenaSPopustom"},
        {"PromjenaPopustaKodProdaje", "- Za ovu robu nije omogućena promjena popusta.",
         "edtIzlazniRabatPosto"},
    };
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.zakljucano);
        c.Execute(
            QString(
                "UPDATE FakturiranjeRoba SET PromjenaCijeneKodProdaje = %1, PromjenaPopustaKodProdaje = %2 "
                "WHERE Oznaka = '102'")
                .arg(s.zakljucano == QString("PromjenaCijeneKodProdaje") ? 1 : 0)
                .arg(s.zakljucano == QString("PromjenaPopustaKodProdaje") ? 1 : 0));
        // F5: the screen reads the goods' locks with its goods list again.
        tipka(*f, Qt::Key_F5);
        dijalozi.clear();
        bool otvoren = false;
        dijalozi.onDialog([&](QDialog& d) {
            auto* u = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeUnosNovi*>(&d);
            if (!u)
                return int(QDialog::Rejected);
            otvoren = true;
            u->polja.value(s.polje)->setText("5");
            u->Izracunaj(s.polje == QString("edtIzlazniRabatPosto") ? "RabatPosto" : "Cijena");
            u->btnPotvrdi->click();
            return u->result();
        });
        tipka(*f, Qt::Key_F7);
        EXPECT_FALSE(otvoren);
        EXPECT_EQ(dijalozi.lastText(),
                  QString("Ne možete obaviti ažuriranje iz ovih razloga:\r\n\r\n") + s.razlog);
        EXPECT_EQ(b.stavke(1), QStringList{"1: 2.99"});
    }
    c.Execute("UPDATE FakturiranjeRoba SET PromjenaPopustaKodProdaje = 0, PromjenaCijeneKodProdaje = 1 WHERE "
              "Oznaka = '102'");
    // Where the register keeps one value per command, the locked price is refused outright.
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                              {{"StariNacinPopustaICijene", 1}}, b.ro));
    testsupport::SlikaSPorukom(*f, "blagajna-pravila-dodir-zakljucana-cijena.png", QSize(1024, 768),
                               [&] { tipka(*f, Qt::Key_F7); });
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"StariNacinPopustaICijene", QVariant()}},
                                  b.ro);
}

TEST_F(ZaslonProdaje, TheGridShowsTheRebateToTheCentAndTheQuantityWithFourDecimals) {
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    // 7,5 % off 2.99: 2.99 x 0.925 = 2.76575, kept as 2.7658; the rebate read back from it,
    // (2.99 - 2.7658) / 2.99 = 7.49833 %, shows as 7,50.
    upisi("7,5", "Rabat:");
    tipka(*f, Qt::Key_F6);
    EXPECT_NEAR(f->qTempStavke->FieldByName("IzlazniRabatPosto").AsFloat(), 0.2242 / 2.99 * 100, 1e-9);
    // The layout with every column (the goods panel beside it leaves out price and rebate).
    f->PodesiGridRacuna("Racun");
    QAbstractItemModel* m = f->grdRacun->model();
    ASSERT_TRUE(m);
    QMap<QString, QString> redak;
    for (int k = 0; k < m->columnCount(); ++k)
        redak.insert(m->headerData(k, Qt::Horizontal).toString(), m->data(m->index(0, k)).toString());
    EXPECT_EQ(redak.value("Popust %"), "7,50");
    EXPECT_EQ(redak.value("Količina"), "1,0000");
    EXPECT_EQ(redak.value("Cijena"), "2,99");
    EXPECT_EQ(redak.value("Iznos"), "2,77");
}

TEST_F(ZaslonProdaje, TillKeysRunTheirCommandsOnlyWithExactlyTheirModifiers) {
    auto f = otvori();
    const QString nedostupno = "Još nije dostupno u ovoj verziji programa.";
    const struct {
        const char* slucaj;
        int tipka;
        Qt::KeyboardModifiers mod;
        bool gore; // key-up (else key-down)
        bool gumbRobeFokusiran;
        bool naredba; // the command ran (its window is not in the program yet: the notice)
    } slucajevi[] = {
        {"Alt+R issued receipts", Qt::Key_R, Qt::AltModifier, false, false, true},
        {"Alt+S stock update", Qt::Key_S, Qt::AltModifier, false, false, true},
        {"Shift+Alt+S", Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier, false, false, false},
        {"Alt+S with a goods button holding the screen", Qt::Key_S, Qt::AltModifier, false, true, false},
        {"S alone", Qt::Key_S, Qt::NoModifier, false, false, false},
        {"Ctrl+U receipt recapitulation", Qt::Key_U, Qt::ControlModifier, true, false, true},
        {"U alone", Qt::Key_U, Qt::NoModifier, true, false, false},
    };
    for (const auto& s : slucajevi) {
        dijalozi.clear();
        f->dugmeRobeFokusirano = s.gumbRobeFokusiran;
        int k = s.tipka;
        framework::Guard([&] {
            if (s.gore)
                f->FormKeyUp(k, s.mod);
            else
                f->FormKeyDown(k, s.mod);
        });
        EXPECT_EQ(dijalozi.lastText(), s.naredba ? nedostupno : QString()) << s.slucaj;
    }
    f->dugmeRobeFokusirano = false;
    // Typed on the goods search box, Alt+R runs its command and leaves no "r" behind.
    dijalozi.clear();
    f->edtRoba->clear();
    QTest::keyClick(f->edtRoba, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(dijalozi.lastText(), nedostupno);
    EXPECT_EQ(f->edtRoba->text(), "");
}

TEST_F(ZaslonProdaje, FloorPlanNoteAndBuyerDialogsWorkOnTheCurrentPositionAndItem) {
    dvaStolaNaTerasi();
    auto f = otvori(true, 3, "stol1");
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->pozicija, 1);
    // F4: the floor plan; one touch on table 2 moves the screen there.
    dijalozi.onShownDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor);
        izbor->KontrolaDblClick(izbor->PanelStola("stol2"));
    });
    tipka(*f, Qt::Key_F4);
    EXPECT_EQ(f->pozicija, 2);
    pritisni(gumbRobe(*f, "Torta"));
    ASSERT_EQ(b.stavke(2), (QStringList{"1: 3.45"}));

    // The item's note.
    dijalozi.onDialog([](QDialog& d) {
        auto* n = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeNapomena*>(&d);
        EXPECT_TRUE(n);
        if (!n)
            return int(QDialog::Rejected);
        n->dbmNapomena->setPlainText("bez šećera");
        n->btnPotvrdi->click();
        return n->result();
    });
    f->btnNapomena->click();
    EXPECT_EQ(c.ExecuteScalar("SELECT Napomena FROM " + b.t.Stavke + " WHERE Pozicija = 2").toString(),
              "bez šećera");

    // The R1/R2 buyer of position 2, typed by hand.
    dijalozi.onDialog([](QDialog& d) {
        auto* k = dynamic_cast<pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2*>(&d);
        EXPECT_TRUE(k);
        if (!k)
            return int(QDialog::Rejected);
        k->edtOpis1->setText("Obrt Lovro");
        k->edtOpis4->setText("69876543214");
        k->btnPotvrdi->click();
        return k->result();
    });
    f->mnuBtnUnosPoslovnogPartneraZaR1R2racune->click();
    EXPECT_EQ(c.ExecuteScalar("SELECT Opis1 || ' ' || Opis4 FROM " + b.t.Zaglavlja + " WHERE Pozicija = 2")
                  .toString(),
              "Obrt Lovro 69876543214");
    EXPECT_TRUE(c.ExecuteScalar("SELECT Opis1 FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").isNull());

    // A position that has its partner already: the cashier is asked first, and "No" keeps it
    // without opening the buyer dialog.
    const QString partner =
        id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Mjesto) VALUES ('Obrt Lovro', "
              "'vl. Lovro Kos', 'Osijek')");
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET PoslovniPartnerID = " + g(partner) + " WHERE Pozicija = 2");
    const int prikazano = dijalozi.shown().size();
    dijalozi.answer(QMessageBox::No, "POZOR!\r\n\r\nZa ovaj račun je već izabran poslovni partner:\r\n\r\n"
                                     "Obrt Lovro\r\nvl. Lovro Kos\r\nOsijek\r\n\r\nŽelite izabrati novog "
                                     "poslovnog partnera?");
    f->mnuBtnUnosPoslovnogPartneraZaR1R2racune->click();
    EXPECT_EQ(dijalozi.shown().size(), prikazano + 1);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);

    // A price list chosen in the floor plan is applied, and a till that returns to the sales
    // list after each receipt reminds the cashier of it.
    c.Execute("UPDATE POSBlagajnaPozicije SET stInitCjenik = 1 WHERE stName = 'stol1'");
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                              {{"PoIzdavanjuPosRacunaVratiNaProdajniCjenik", 1}}, b.ro));
    dijalozi.onShownDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor);
        izbor->KontrolaDblClick(izbor->PanelStola("stol1"));
    });
    dijalozi.answer(QMessageBox::Ok, "POZOR!\r\nKoristite cjenik Akcijska!");
    tipka(*f, Qt::Key_F4);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_EQ(f->pozicija, 1);
    EXPECT_EQ(f->cbNacinObracuna->currentIndex(), 1);
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                              {{"PoIzdavanjuPosRacunaVratiNaProdajniCjenik", 0}}, b.ro));
    EXPECT_TRUE(c.ExecuteScalar("SELECT PoslovniPartnerID = " + g(partner) + " FROM " + b.t.Zaglavlja +
                                " WHERE Pozicija = 2")
                    .toBool());
    c.Execute("DELETE FROM POSBlagajnaPozicije");
}

TEST_F(ZaslonProdaje, ReceiptSurvivesClosingAndReopeningTheScreen) {
    {
        auto f = otvori();
        pritisni(gumbRobe(*f, "Sok od naranče"));
        pritisni(gumbRobe(*f, "Kava s mlijekom"));
        f->close();
    }
    const QString broj =
        c.ExecuteScalar("SELECT Broj FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toString();
    auto f = otvori(false);
    ASSERT_FALSE(f->formaPrekinuta);
    EXPECT_EQ(f->qTempStavke->RecordCount(), 2);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");
    // Still the same receipt: one header row of the position, its number kept.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 1);
    EXPECT_EQ(c.ExecuteScalar("SELECT Broj FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toString(), broj);
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    EXPECT_EQ(b.stavke(1), (QStringList{"1: 2.99", "2: 1.60", "3: 1.60"}));
}

// The main window's number pad, tapped while the cashier is in the goods search box, types the
// digits and the comma into it (the screen's key preview leaves them alone); closing the screen
// puts the pad away.
TEST_F(ZaslonProdaje, TheNumberPadTypesIntoTheSearchBoxAndLeavesWithTheScreen) {
    int sakrivanja = 0;
    framework::tipkovnice().SakrijNumerickuTipkovnicu = [&] { ++sakrivanja; };
    auto vrati = qScopeGuard([] { framework::tipkovnice().SakrijNumerickuTipkovnicu = [] {}; });
    auto f = otvori();
    shell::TTouchKeyboard pad(shell::TTouchKeyboard::Raspored::Numericki);
    pad.show();
    QApplication::setActiveWindow(f.get());
    f->edtRoba->clear();
    f->edtRoba->setFocus();
    QApplication::processEvents();
    for (const char* natpis : {"1", "2", ",", "5"}) {
        QPushButton* gumb = nullptr;
        for (const auto& t : pad.tipke())
            if (t.natpis == QLatin1String(natpis))
                gumb = t.gumb;
        ASSERT_TRUE(gumb) << natpis;
        QTest::mouseClick(gumb, Qt::LeftButton);
    }
    EXPECT_EQ(f->edtRoba->text(), "12,5");
    testsupport::SlikaProzora(pad, "kafic-numericka-tipkovnica.png", pad.sizeHint());
    EXPECT_EQ(sakrivanja, 0);
    f->close();
    EXPECT_EQ(sakrivanja, 1);
}

// Two touch screens of the till open: the first one closed leaves the pad beside the other; the
// pad goes with the last one.
TEST_F(ZaslonProdaje, TheNumberPadStaysWhileAnotherSaleScreenIsOpen) {
    int sakrivanja = 0;
    framework::tipkovnice().SakrijNumerickuTipkovnicu = [&] { ++sakrivanja; };
    std::vector<std::unique_ptr<pos::prodaja::TfrmPOSKnjizenjeNovo>> zasloni;
    auto otvorene = framework::shellHooks().OtvoreneForme;
    framework::shellHooks().OtvoreneForme = [&zasloni] {
        QList<QWidget*> forme;
        for (const auto& z : zasloni)
            forme << z.get();
        return forme;
    };
    auto vrati = qScopeGuard([&otvorene] {
        framework::tipkovnice().SakrijNumerickuTipkovnicu = [] {};
        framework::shellHooks().OtvoreneForme = otvorene;
    });
    c.Execute("DELETE FROM POSBlagajnaPozicije");
    c.Execute("INSERT INTO POSBlagajnaPozicije (prName, prOznaka, stName, stOznaka, stLeft, stTop, stWidth, "
              "stHeight) VALUES ('soba1', 'Terasa', 'stol1', 1, 10, 10, 80, 60), ('soba1', 'Terasa', "
              "'stol2', 2, 100, 10, 80, 60)");
    zasloni.push_back(otvori(true, 3, "stol1"));
    ASSERT_FALSE(zasloni.back()->formaPrekinuta) << dijalozi.lastText().toStdString();
    zasloni.push_back(otvori(true, 3, "stol2"));
    ASSERT_FALSE(zasloni.back()->formaPrekinuta) << dijalozi.lastText().toStdString();
    zasloni.front()->close();
    EXPECT_EQ(sakrivanja, 0) << "the pad left while the second screen is open";
    zasloni.erase(zasloni.begin());
    zasloni.front()->close();
    EXPECT_EQ(sakrivanja, 1);
    zasloni.clear();
}

// The start's progress window steps aside for the dialogs the start opens (here the floor plan),
// instead of standing over them, and is gone once the screen is up.
TEST_F(ZaslonProdaje, TheStartsProgressWindowStepsAsideForItsDialogs) {
    dvaStolaNaTerasi();
    postest::potvrdiSmjenu(dijalozi, b);
    int vidljivih = -1;
    dijalozi.onShownDialog([&vidljivih](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor) << d.windowTitle().toStdString();
        vidljivih = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<framework::TfrmProgressMali*>(w) && w->isVisible())
                ++vidljivih;
        izbor->KontrolaDblClick(izbor->PanelStola("stol2"));
    });
    auto f = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, c, pokretanje(), 0, true,
                                                                  b.t.Zaglavlja, true);
    f->RunCreate();
    f->show();
    QApplication::processEvents();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(vidljivih, 0) << "the progress window stood over the floor plan";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f->findChild<framework::TfrmProgressMali*>(), nullptr);
    f->close();
}

// A till with a floor plan starts on the floor plan: the touched table is the screen's first
// position, and nothing is opened on any other table; giving the choice up closes the screen
// without a word and leaves no receipt behind.
TEST_F(ZaslonProdaje, TheStartOpensTheFloorPlanAndItsCancelClosesTheScreenSilently) {
    dvaStolaNaTerasi();
    const auto pozicije = [&] {
        QStringList l;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT Pozicija, Aktivan FROM " + b.t.Zaglavlja + " ORDER BY Pozicija");
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.FieldByName("Pozicija").AsString() + ":" +
                     QString::number(q.FieldByName("Aktivan").AsInteger());
        return l;
    };
    {
        auto f = otvori(true, 3, "stol2");
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        EXPECT_EQ(f->pozicija, 2);
        EXPECT_EQ(pozicije(), QStringList{"2:1"});
        EXPECT_EQ(f->lbPozicija->text().left(11), "Pozicija: 2");
        f->close();
    }
    EXPECT_EQ(pozicije(), QStringList{"2:0"});

    postest::potvrdiSmjenu(dijalozi, b);
    dijalozi.onShownDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor);
        izbor->btnOdustani->click();
    });
    const qsizetype poruke = dijalozi.shown().size();
    auto f = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, c, pokretanje(), 0, true,
                                                                  b.t.Zaglavlja, false);
    f->RunCreate();
    f->show();
    QApplication::processEvents();
    EXPECT_TRUE(f->formaPrekinuta);
    EXPECT_EQ(dijalozi.shown().size(), poruke) << dijalozi.lastText().toStdString();
    EXPECT_EQ(pozicije(), QStringList{"2:0"});
}

// A storno, a payment change or a reissue from the extra menu may issue a receipt and so move
// the position's receipt number on: the title and the number follow the header afterwards.
TEST_F(ZaslonProdaje, TheTitleFollowsTheReceiptNumberAfterTheMenusReceiptWindows) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    const struct {
        const char* gumb;
        const char* forma;
        int broj;
    } slucajevi[] = {{"mnuBtnStoniranjeIzdanogRacuna", "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", 7},
                     {"mnuBtnPromjenaNacinaPlacanja", "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", 8},
                     {"mnuBtnIspisIzdanihRacuna", "TfrmPOSIspisIzlaznihRacunaNovo", 9}};
    // Stand-ins of the windows: each shows as a dialog over the screen.
    for (const char* forma :
         {"TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", "TfrmPOSIspisIzlaznihRacunaNovo"})
        registar.registerForm(
            forma, [](QWidget* owner, const framework::FormArgs&) -> QWidget* { return new QDialog(owner); });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    const QString pozicija = QString::number(f->pozicija);
    for (const auto& s : slucajevi) {
        auto* gumb = f->findChild<QPushButton*>(s.gumb);
        ASSERT_TRUE(gumb && gumb->isEnabled()) << s.gumb;
        dijalozi.onDialog([&](QDialog&) {
            // The receipt issued in the window took the position's number; the next one is shown.
            c.Execute("UPDATE " + b.t.Zaglavlja + " SET Broj = " + QString::number(s.broj) +
                      " WHERE Pozicija = " + pozicija);
            return int(QDialog::Accepted);
        });
        f->btnDodatno->click();
        gumb->click();
        const QString broj = QString::number(s.broj);
        EXPECT_EQ(f->lbPozicija->text(), "Pozicija: " + pozicija + "   Račun: " + broj) << s.gumb;
        EXPECT_TRUE(f->windowTitle().endsWith("Poz: " + pozicija + " Rač: " + broj))
            << s.gumb << " " << f->windowTitle().toStdString();
    }
    f->close();
    for (const char* forma :
         {"TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", "TfrmPOSIspisIzlaznihRacunaNovo"})
        registar.unregister(forma);
}

// A storno window pays its receipt through the screen at a free position of the floor plan. After
// a storno alone, or after the receipt replacing a cancelled one, the window goes and the cashier
// chooses the next table; between a storno and its replacement the table stays. A storno not paid
// leaves nothing behind on the position it was built on.
TEST_F(ZaslonProdaje, AfterAStornoOnAFloorPlanTheCashierChoosesTheNextTable) {
    dvaStolaNaTerasi();
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    bool plati = true;
    // The payment dialog issues the receipt and takes its rows away.
    u.OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                const pos::prodaja::OtvaranjePlacanja& p) {
        if (!plati)
            return false;
        const QString poz = QString::number(p.pozicija);
        c.Execute("DELETE FROM " + b.t.Stavke + " WHERE Pozicija = " + poz);
        c.Execute("DELETE FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + poz);
        return true;
    };
    const auto vrati = qScopeGuard([&] { u.OtvoriNacinPlacanja = nullptr; });
    const struct {
        const char* naziv;
        bool promjena, novi, placen;
        int stolNakon; // 0: the chooser stays shut
    } slucajevi[] = {
        {"a storno alone", false, false, true, 2},
        {"the storno of a payment change", true, false, true, 0},
        {"the receipt replacing the cancelled one", true, true, true, 2},
        {"a storno not paid", false, false, false, 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        auto f = otvori(true, 3, "stol1");
        ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        ASSERT_EQ(f->pozicija, 1);
        // The cashier's own table holds a receipt of its own.
        c.Execute(
            "INSERT INTO " + b.t.Stavke +
            " (ID, Pozicija, RedniBroj, RobaID, IzlazniIznos) SELECT gen_random_uuid(), 1, 1, ID, 1.60 FROM "
            "FakturiranjeRoba WHERE Oznaka = '101'");
        const QStringList svoje = b.stavke(1);
        ASSERT_EQ(svoje.size(), 1);
        // The storno built at position 7 while its window is open over the screen.
        ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(7)), "");
        c.Execute(
            "INSERT INTO " + b.t.Stavke +
            " (ID, Pozicija, RedniBroj, RobaID, IzlazniIznos) SELECT gen_random_uuid(), 7, 1, ID, -2.99 FROM "
            "FakturiranjeRoba WHERE Oznaka = '102'");
        QDialog storno(f.get());
        storno.setObjectName("frmPOSStornirajDokumentPromjenaNacinaPlacanja");
        storno.show();
        dijalozi.clear();
        int izbora = 0;
        dijalozi.onShownDialog([&](QDialog& d) {
            auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
            ASSERT_TRUE(izbor) << d.windowTitle().toStdString();
            ++izbora;
            izbor->KontrolaDblClick(izbor->PanelStola("stol2"));
        });
        plati = s.placen;
        EXPECT_EQ(f->PlatiPoziciju({7, true, true, s.promjena, s.novi}), s.placen);
        dijalozi.clear(); // a chooser not opened leaves its answer unused
        EXPECT_EQ(izbora, s.stolNakon ? 1 : 0);
        EXPECT_EQ(f->pozicija, s.stolNakon ? s.stolNakon : 1);
        EXPECT_EQ(storno.isVisible(), !s.placen);
        EXPECT_TRUE(b.stavke(7).isEmpty());
        EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 7").toInt(),
                  0);
        EXPECT_EQ(b.stavke(1), svoje);
        EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(),
                  1);
        f->close();
        c.Execute("DELETE FROM " + b.t.Stavke);
        c.Execute("DELETE FROM " + b.t.Zaglavlja);
    }
}

// A till that identifies the clerk after every receipt opens the floor plan with the sign-out
// countdown running: ten seconds where the screen shows the floor plan by itself, the length kept
// for later choices; without the tick the countdown stays off. A cashier who signs out and leaves
// closes the screen.
TEST_F(ZaslonProdaje, TheFloorPlanCountsDownToTheSignOutAndLeavingClosesTheScreen) {
    dvaStolaNaTerasi();
    auto f = otvori(true, 3, "stol1");
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pos::dijalozi::OdbrojavanjeOdjave& odbrojavanje = pos::dijalozi::TfrmPOSPozicijeIzborNovo::odbrojavanje;
    const auto vrati = qScopeGuard([&] {
        odbrojavanje = pos::dijalozi::OdbrojavanjeOdjave{};
        pos::dijalozi::uslugeDijaloga().IdentificirajDjelatnika = nullptr;
    });
    const struct {
        const char* naziv;
        bool identifikacija; // "Identifikacija djelatnika" ticked
        int autoPrikaz;      // iniZaslonPozicijeAutoPrikazSekundi
        int sekundeOdPrije;  // the countdown's length before
        bool odbrojava;
        int preostalo;
    } slucajevi[] = {
        {"not ticked", false, 30, 0, false, 0},
        {"ticked, shown by itself", true, 30, 0, true, 10},
        {"ticked, the length kept", true, 0, 10, true, 10},
        {"ticked, no length", true, 0, 0, false, 0},
    };
    const char* stol = "stol2";
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        f->cbUvijekIdentificirajDjelatnika->setChecked(s.identifikacija);
        f->ini["iniZaslonPozicijeAutoPrikazSekundi"] = s.autoPrikaz;
        odbrojavanje = pos::dijalozi::OdbrojavanjeOdjave{};
        odbrojavanje.SekundeDoOdjave = s.sekundeOdPrije;
        bool odbrojava = false, aktivan = false;
        int preostalo = -1;
        dijalozi.onShownDialog([&, stol](QDialog& d) {
            auto& izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo&>(d);
            odbrojava = izbor.timerOdjava->isActive();
            aktivan = izbor.timerOdjavaAktivan;
            preostalo = odbrojavanje.PreostaloDoOdjave;
            izbor.KontrolaDblClick(izbor.PanelStola(stol));
        });
        f->btnIzborPozicije->click();
        EXPECT_EQ(odbrojava, s.odbrojava);
        EXPECT_EQ(aktivan, s.odbrojava);
        EXPECT_EQ(preostalo, s.preostalo);
        EXPECT_EQ(f->pozicija, QString::fromLatin1(stol).right(1).toInt());
        stol = f->pozicija == 2 ? "stol1" : "stol2";
    }
    // "Odjava": nobody signs in and the cashier leaves the till.
    pos::dijalozi::uslugeDijaloga().IdentificirajDjelatnika = [](QWidget*, bool, const QString&) {
        return pos::dijalozi::IdentifikacijaDjelatnika{framework::mrCancel, {}};
    };
    dijalozi.onShownDialog(
        [](QDialog& d) { dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo&>(d).btnOdjava->click(); });
    dijalozi.answer(QMessageBox::Yes, "Da li želite izaći iz izdavanja računa ?");
    f->btnIzborPozicije->click();
    QApplication::processEvents();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ZaslonProdaje, ASecondScreenIsRefusedTheTableTheFirstWorksOn) {
    c.Execute("DELETE FROM POSBlagajnaPozicije");
    c.Execute(
        "INSERT INTO POSBlagajnaPozicije (prName, prOznaka, stName, stOznaka, stLeft, stTop, stWidth, "
        "stHeight) VALUES ('soba1', 'Terasa', 'stol1', 1, 10, 10, 80, 60), ('soba1', 'Terasa', 'stol2', 2, "
        "100, 10, 80, 60)");
    const auto aktivan = [&](int p) {
        return c
            .ExecuteScalar("SELECT Aktivan FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + QString::number(p))
            .toInt();
    };
    auto prvi = otvori(true, 3, "stol1");
    ASSERT_EQ(prvi->pozicija, 1);
    pritisni(gumbRobe(*prvi, "Kava s mlijekom"));
    EXPECT_EQ(aktivan(1), 1);

    // The second screen, on a connection of its own, chooses table 1 too: it is told the table
    // is taken, and the floor plan opens again for table 2.
    std::unique_ptr<ado::TADOConnection> c2 = testsupport::newConnection();
    postest::potvrdiSmjenu(dijalozi, b);
    postest::izaberiStol(dijalozi, "stol1");
    dijalozi.answer(QMessageBox::Ok, "Pozicija je zaključana.");
    postest::izaberiStol(dijalozi, "stol2");
    auto drugi = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, *c2, pokretanje(), 0, true,
                                                                      b.t.Zaglavlja, false);
    drugi->RunCreate();
    drugi->show();
    QApplication::processEvents();
    ASSERT_FALSE(drugi->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(drugi->pozicija, 2);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    pritisni(gumbRobe(*drugi, "Sok od naranče"));

    // Asked for table 1 again, it is refused and keeps table 2; nothing of table 1 is touched.
    dijalozi.answer(QMessageBox::Ok, "Pozicija je zaključana.");
    drugi->IzborPozicije(1);
    EXPECT_EQ(drugi->pozicija, 2);
    EXPECT_TRUE(drugi->DrziPoziciju());
    EXPECT_EQ(b.stavke(1), QStringList{"1: 1.60"});
    EXPECT_EQ(b.stavke(2), QStringList{"1: 2.99"});
    EXPECT_EQ((QList<int>{aktivan(1), aktivan(2)}), (QList<int>{1, 1}));

    // Once the first screen is closed, table 1 is free: the second takes it and lets table 2 go.
    prvi->close();
    prvi.reset();
    EXPECT_EQ(aktivan(1), 0);
    drugi->IzborPozicije(1);
    EXPECT_EQ(drugi->pozicija, 1);
    EXPECT_EQ((QList<int>{aktivan(1), aktivan(2)}), (QList<int>{1, 0}));
    EXPECT_EQ(drugi->qTempStavke->RecordCount(), 1);
    drugi->close();
    EXPECT_EQ(aktivan(1), 0);
}

TEST_F(ZaslonProdaje, CloseHandsThePositionWithItsTotalToThePaymentDialog) {
    auto f = otvori();
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    // The module's own hook opens the payment dialog over the position, all of it in cash.
    framework::FormRegistry registar;
    pos::registriraj(registar);
    kukeBlagajnika();
    ado::TADOConnection* glavna = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &c;
    tipka(*f, Qt::Key_F12); // an empty receipt is not closed
    EXPECT_EQ(dijalozi.shown().size(), 0);
    pritisni(gumbRobe(*f, "Sok od naranče"));
    QString naslov, ukupno, gotovina;
    dijalozi.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        auto& p = dynamic_cast<pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo&>(d);
        ukupno = p.labUkupanIznos->text();
        gotovina = p.labUkupno->text();
        return static_cast<int>(QDialog::Rejected);
    });
    tipka(*f, Qt::Key_F12);
    framework::shellHooks().connMain = glavna;
    EXPECT_EQ(naslov, "POS - Način plaćanja");
    EXPECT_EQ(ukupno, "2,99");
    EXPECT_EQ(gotovina, "2,99");
    EXPECT_FALSE(pos::prodaja::uslugeProdaje().FiskalizacijaUTijeku);

    QList<int> pozicije;
    u.OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo& zaslon,
                                const pos::prodaja::OtvaranjePlacanja& o) {
        EXPECT_EQ(&zaslon, f.get());
        pozicije << o.pozicija;
        return false;
    };
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    tipka(*f, Qt::Key_F12);
    EXPECT_EQ(pozicije, QList<int>{1});
    // The header holds the total the payment dialog starts from: 2.99 + 1.60.
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1")
            .toDouble(),
        4.59);
    u.OtvoriNacinPlacanja = nullptr;
}

// After an issued receipt the screen is ready for the next one: the kitchen-order application is
// told the table was paid (a failure is shown and the closing goes on), a till that returns to the
// sales price list does so, the paid table is emptied, the floor plan opens for the next table
// and the goods buttons are built from the goods read again.
TEST_F(ZaslonProdaje, AfterAnIssuedReceiptTheTillIsReadyForTheNextTable) {
    testsupport::FakeHttpsServer::Options o;
    o.tls = false;
    testsupport::FakeHttpsServer kwOrder(o);
    int status = 200;
    kwOrder.on("POST", "/kworder_api/table_refresh", [&](const testsupport::FakeHttpsServer::Request&) {
        return testsupport::FakeHttpsServer::Reply::json(status == 200 ? "{}" : "Stol nije pronađen", status);
    });
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    testsupport::vlasnikVeze(c).Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', '" +
                                        kwOrder.url() + "')");
    const QString pjNaziv =
        c.ExecuteScalar("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj)).toString();
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.PokreniPosHttpServer = [](pos::prodaja::TfrmPOSKnjizenjeNovo&, QString& s) {
        s = "POS server";
        return true;
    };
    // The payment dialog writes the receipt and takes the table's rows away.
    u.OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                const pos::prodaja::OtvaranjePlacanja& p) {
        const QString poz = QString::number(p.pozicija);
        c.Execute("DELETE FROM " + b.t.Stavke + " WHERE Pozicija = " + poz);
        c.Execute("DELETE FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + poz);
        return true;
    };
    const auto vrati = qScopeGuard([&] {
        u.OtvoriNacinPlacanja = nullptr;
        u.PokreniPosHttpServer = nullptr;
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    });
    dvaStolaNaTerasi();
    posHttpServer = true;
    // The unit numbers its orders from 5 on: each issued receipt takes the next one.
    c.Execute("UPDATE FakturiranjePoslovneJedinice SET BrojeviNarudzbeAktivni = 1, StartniBrojNarudzbe = 5, "
              "KrajnjiBrojNarudzbe = 99, BrojNarudzbe = NULL, UpdateTime = NULL WHERE ID = " +
              g(b.pj));
    const auto bezNarudzbi = qScopeGuard([&] {
        c.Execute("UPDATE FakturiranjePoslovneJedinice SET BrojeviNarudzbeAktivni = 0, BrojNarudzbe = NULL "
                  "WHERE ID = " +
                  g(b.pj));
    });
    const struct {
        const char* naziv;
        int vratiNaProdajni; // PoIzdavanjuPosRacunaVratiNaProdajniCjenik
        int odgovor;         // the kitchen-order application's answer
        const char* stol;    // the cashier's next table
        int cjenikNakon;     // the price list after the receipt (chosen: 2)
        const char* poruka;  // the one message shown: the answer's error text or the failed transfer's
    } slucajevi[] = {
        {"back to the sales list", 1, 200, "stol1", 0, nullptr},
        {"the application answers an error", 1, 500, "stol2", 0, "Stol nije pronađen"},
        {"the application is not reached", 1, 0, "stol1", 0,
         "Greška pri slanju narudžbe u KWOrder aplikaciji\r\n\r\n"},
        {"the till keeps the list", 0, 200, "stol1", 2, nullptr},
    };
    auto f = otvori(true, 3, "stol2");
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    f->cbKwOrder->setChecked(true);
    ASSERT_EQ(f->lbBrojNarudzbe->text(), "5");
    int sifra = 301;
    int narudzba = 5;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ASSERT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3,
            {{"PoIzdavanjuPosRacunaVratiNaProdajniCjenik", s.vratiNaProdajni}}, b.ro));
        status = s.odgovor;
        // No answer at all: the row names a port nobody listens on.
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE PostavkeAPI SET ApiRootURL = '" +
            QString(s.odgovor ? kwOrder.url() : QStringLiteral("http://127.0.0.1:9/")) +
            "' WHERE Naziv = 'welmoapi'");
        kwOrder.clearReceived();
        f->cbNacinObracuna->setCurrentIndex(2);
        const int placeno = f->pozicija;
        pritisni(gumbRobe(*f, "Sok od naranče"));
        ASSERT_EQ(b.stavke(placeno), QStringList{"1: 2.99"});
        // Goods put on sale meanwhile come with the next receipt's buttons.
        const QString nova = "Limunada " + QString::number(sifra);
        roba(nova, 2.20, 25, pica, QString::number(sifra++));
        ASSERT_FALSE(gumbRobe(*f, nova));
        dijalozi.clear();
        postest::izaberiStol(dijalozi, s.stol);
        tipka(*f, Qt::Key_F12);

        const std::vector<testsupport::FakeHttpsServer::Request> zahtjevi = kwOrder.received();
        ASSERT_EQ(zahtjevi.size(), s.odgovor ? 1U : 0U);
        if (s.odgovor) {
            const QJsonObject tijelo = QJsonDocument::fromJson(zahtjevi[0].body).object();
            EXPECT_EQ(tijelo.value("stol").toString(), QString::number(placeno));
            EXPECT_EQ(tijelo.value("poslovna_jedinica").toString(), pjNaziv);
            EXPECT_EQ(tijelo.value("poslovna_jedinica_id").toString().toUpper(),
                      QString(b.pj).remove('{').remove('}').toUpper());
        }
        if (s.poruka) {
            ASSERT_EQ(dijalozi.shown().size(), 1);
            EXPECT_TRUE(dijalozi.lastText().startsWith(QString::fromUtf8(s.poruka)))
                << dijalozi.lastText().toStdString();
        } else {
            EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        }
        EXPECT_EQ(f->cbNacinObracuna->currentIndex(), s.cjenikNakon);
        EXPECT_EQ(f->pozicija, QString::fromLatin1(s.stol).right(1).toInt());
        EXPECT_TRUE(b.stavke(placeno).isEmpty());
        EXPECT_EQ(f->qTempStavke->RecordCount(), 0);
        EXPECT_TRUE(gumbRobe(*f, nova));
        EXPECT_EQ(f->lbBrojNarudzbe->text(), QString::number(++narudzba));
    }
}

// A till that prints at once: "[F12] Gotovina" closes in cash with the till's settings, while "Način
// plaćanja" and the menu's "Zaključi račun - načini plaćanja" open the payment dialog for a choice.
TEST_F(ZaslonProdaje, WithImmediatePrintingOnlyTheCashButtonPrintsAtOnce) {
    auto f = otvori();
    f->blagajna.OdmahIspisiRacun = true;
    pritisni(gumbRobe(*f, "Sok od naranče"));
    struct Poziv {
        bool odmah, zadrziPostavke;
    };
    QList<Poziv> pozivi;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo& z,
                                                            const pos::prodaja::OtvaranjePlacanja& o) {
        pozivi << Poziv{o.odmahIspisi, z.neinicijaliziraj_postavke};
        return false;
    };
    f->btnNacinPlacanja->click();
    f->btnNacinPlacanja2->click();
    f->findChild<QPushButton*>("mnuBtnZakljuciRacunNaciniPlacanja")->click();
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
    ASSERT_EQ(pozivi.size(), 3);
    EXPECT_TRUE(pozivi[0].odmah);
    EXPECT_TRUE(pozivi[0].zadrziPostavke);
    for (int i : {1, 2}) {
        EXPECT_FALSE(pozivi[i].odmah) << i;
        EXPECT_FALSE(pozivi[i].zadrziPostavke) << i;
    }
}

// A receipt left from the year before is not closed whatever the cashier answers: the warning has
// an OK button only and the payment dialog does not open.
TEST_F(ZaslonProdaje, AReceiptOfTheYearBeforeIsNeverClosed) {
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    f->datum = QDate(QDate::currentDate().year() - 1, 12, 31);
    int otvoreno = 0;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                                            const pos::prodaja::OtvaranjePlacanja&) {
        ++otvoreno;
        return false;
    };
    dijalozi.clear();
    f->btnNacinPlacanja->click();
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
    EXPECT_EQ(otvoreno, 0);
    ASSERT_FALSE(dijalozi.shown().isEmpty());
    EXPECT_EQ(dijalozi.shown().last().request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(dijalozi.shown().last().text.startsWith("Došlo je do ulaska u novu kalendarsku godinu\r\npa "
                                                        "nije moguće zaključiti račun iz prethodne godine!"))
        << dijalozi.shown().last().text.toStdString();
}

// The position's receipt header gone meanwhile (elsewhere) while its items stayed: the total cannot
// be stored, the cashier is told to reopen the till, no payment dialog opens and the screen closes.
TEST_F(ZaslonProdaje, AReceiptWhoseHeaderWentMeanwhileClosesTheScreen) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    c.Execute("DELETE FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + QString::number(f->pozicija));
    int otvoreno = 0;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                                            const pos::prodaja::OtvaranjePlacanja&) {
        ++otvoreno;
        return false;
    };
    const auto vrati = qScopeGuard([] { pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr; });
    dijalozi.clear();
    f->btnNacinPlacanja->click();
    QApplication::processEvents();
    EXPECT_EQ(otvoreno, 0);
    ASSERT_EQ(dijalozi.shown().size(), 1);
    EXPECT_TRUE(dijalozi.lastText().startsWith(
        "Došlo je do promjene podataka na tekućoj poziciji.\r\nMorate zatvoriti i ponovo otvoriti blagajnu."))
        << dijalozi.lastText().toStdString();
    EXPECT_FALSE(f->isVisible());
}

// A payment dialog that cannot be opened is reported with its reason; the receipt stays on the
// screen as it was.
TEST_F(ZaslonProdaje, APaymentDialogThatCannotOpenIsReportedAndTheReceiptStays) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                                           const pos::prodaja::OtvaranjePlacanja&) -> bool {
        throw std::runtime_error("nema veze s bazom");
    };
    const auto vrati = qScopeGuard([] { pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr; });
    dijalozi.clear();
    f->btnNacinPlacanja->click();
    QApplication::processEvents();
    ASSERT_EQ(dijalozi.shown().size(), 1);
    EXPECT_EQ(dijalozi.lastText(),
              "Greška pri otvaranju forme za unos načina plaćanja!\r\n\r\nnema veze s bazom");
    EXPECT_EQ(b.stavke(f->pozicija), QStringList{"1: 2.99"});
    EXPECT_TRUE(f->isVisible());
}

// The posting date at closing: yesterday's receipt closes only before the till's last hour of the
// next day, one of another day never; a refusal is its error box, the payment dialog stays shut and
// the screen open. On 1 January yesterday is last year's: the year's warning above answers it.
TEST_F(ZaslonProdaje, AReceiptClosesOnlyOnAPostingDayTheTillAllows) {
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
    const auto vrati = qScopeGuard([&] {
        EXPECT_EQ(testsupport::opcePostavke({{"POSZadnjiSatZaIzdavanjeRacunaSljedecegDana", QString()}}), "");
    });
    int otvoreno = 0;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                                            const pos::prodaja::OtvaranjePlacanja&) {
        ++otvoreno;
        return false;
    };
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        if (s.datum.year() != danas.year())
            continue;
        // The last hour of the next day's receipts, typed into the general settings.
        ASSERT_EQ(testsupport::opcePostavke(
                      {{"POSZadnjiSatZaIzdavanjeRacunaSljedecegDana", QString::number(s.zadnjiSat)}}),
                  "");
        f->datum = s.datum;
        otvoreno = 0;
        dijalozi.clear();
        f->btnNacinPlacanja->click();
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
    }
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
}

// Goods into minus where the entity checks stock: writing the item warns, closing the receipt is
// refused with the goods named and the screen closes, keeping the receipt for later; a service
// never goes into minus; an entity that does not check closes the receipt.
TEST_F(ZaslonProdaje, GoodsIntoMinusAreWarnedOfAndTheReceiptIsNotClosed) {
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 0}}));
    c.Execute("UPDATE FakturiranjeRoba SET Usluga = 1 WHERE Naziv = 'Kava s mlijekom'");
    int otvoreno = 0;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                                            const pos::prodaja::OtvaranjePlacanja&) {
        ++otvoreno;
        return false;
    };
    {
        auto f = otvori();
        dijalozi.clear();
        pritisni(gumbRobe(*f, "Kava s mlijekom"));
        EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
        pritisni(gumbRobe(*f, QString::fromUtf8("Sok od naranče")));
        ASSERT_FALSE(dijalozi.shown().isEmpty());
        EXPECT_TRUE(dijalozi.lastText().startsWith("Provjerite da li artikal-roba odlazi u minus (-1 )."))
            << dijalozi.lastText().toStdString();
        pritisni(gumbRobe(*f, QString::fromUtf8("Sok od naranče")));
        // The refusal as the cashier sees it (the screen closes after it).
        testsupport::SlikaSPorukom(*f, "blagajna-pravila-dodir-minus.png", QSize(1024, 768),
                                   [&] { f->btnNacinPlacanja->click(); });
        dijalozi.clear();
        f->btnNacinPlacanja->click();
        QApplication::processEvents();
        EXPECT_EQ(otvoreno, 0);
        ASSERT_FALSE(dijalozi.shown().isEmpty());
        EXPECT_EQ(dijalozi.lastText(),
                  QString::fromUtf8("Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n"
                                    "- Sok od naranče, stanje zaliha: 0, količina na računu: 2"));
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(b.stavke(1).isEmpty()); // kept as an interrupted receipt
    }
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoNeProvjeravajOdlazakRobeUMinus", 1}}));
    c.Execute("DELETE FROM " + b.t.Stavke);
    c.Execute("DELETE FROM " + b.t.Zaglavlja);
    {
        auto f = otvori();
        pritisni(gumbRobe(*f, QString::fromUtf8("Sok od naranče")));
        f->btnNacinPlacanja->click();
        EXPECT_EQ(otvoreno, 1);
    }
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
}

TEST_F(ZaslonProdaje, CancellingTheReceiptEmptiesThePositionAndStartsANewReceipt) {
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    const int broj = c.ExecuteScalar("SELECT Broj FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt();
    dijalozi.answer(QMessageBox::Yes,
                    "Ana - želite li odustati od izdavanja računa\r\ni poništiti sve upisane "
                    "stavke?");
    tipka(*f, Qt::Key_F10);
    EXPECT_TRUE(b.stavke(1).isEmpty());
    EXPECT_EQ(f->dbeUkupanIznos->text(), "0,00");
    // A new header row for the position; a cancelled receipt takes no number, so it is the same.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(), 1);
    EXPECT_EQ(c.ExecuteScalar("SELECT Broj FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(), broj);
}

// An entity that enters no item attributes has no attributes' table: cancelling the receipt
// empties the position all the same (it failed on the missing table and kept the items).
TEST_F(ZaslonProdaje, CancellingTheReceiptWithoutTheAttributesTable) {
    testsupport::vlasnikVeze(c).Execute("DROP TABLE " + b.t.StavkeAtributi.left(63));
    auto f = otvori();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    const int prikazano = dijalozi.shown().size();
    dijalozi.answer(QMessageBox::Yes, "želite li odustati od izdavanja računa");
    tipka(*f, Qt::Key_F10);
    EXPECT_EQ(dijalozi.shown().size(), prikazano + 1) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(b.stavke(1).isEmpty());
    EXPECT_EQ(f->dbeUkupanIznos->text(), "0,00");
}

TEST_F(ZaslonProdaje, CancellingTheReceiptTellsTheWebServiceOrKeepsTheNoticeForLater) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    QStringList pozvano;
    QString poruka = "ok";
    u.PozoviWebApi = [&](const QString& operacija, const QString&, const QMap<QString, QString>& p) {
        pozvano << operacija + (p.contains("Obavjest") ? " " + p.value("Obavjest") : QString());
        return std::optional<QJsonObject>(QJsonObject{{"message", poruka}});
    };
    u.SpremiObavijest = [&](const QString& ro, const QString& naslov) {
        pozvano << "spremljeno " + naslov + (ro == b.ro ? "" : " " + ro);
    };
    auto ponisti = [&] {
        pritisni(gumbRobe(*f, "Torta"));
        dijalozi.answer(QMessageBox::Yes, "želite li odustati od izdavanja računa");
        tipka(*f, Qt::Key_F10);
    };
    // The service switched off on the screen: nothing is sent or kept.
    ponisti();
    EXPECT_TRUE(pozvano.isEmpty());

    f->cbWelmoWebServisi->setChecked(true);
    ponisti();
    EXPECT_EQ(pozvano, (QStringList{"send_welmonotif", "welmoobavjesti Došlo je do poništavanja pozicije"}));
    EXPECT_FALSE(f->timeri[pos::prodaja::TimerProdaje::PonistavanjePozicije]->isActive());

    // Another answer than "ok": the notice waits for the notification timer.
    pozvano.clear();
    poruka = "greska";
    ponisti();
    EXPECT_EQ(pozvano, (QStringList{"send_welmonotif", "spremljeno Poništenje unosa"}));
    EXPECT_TRUE(f->timeri[pos::prodaja::TimerProdaje::PonistavanjePozicije]->isActive());
    EXPECT_EQ(f->timeri[pos::prodaja::TimerProdaje::PonistavanjePozicije]->interval(), 60000);
    EXPECT_TRUE(b.stavke(1).isEmpty());
    f.reset();
    u.PozoviWebApi = nullptr;
    u.SpremiObavijest = nullptr;
}

TEST_F(ZaslonProdaje, UnfiscalizedReceiptsAreShownAndFiscalizedFromTheScreen) {
    ASSERT_NO_FATAL_FAILURE(fiskalneOznake());
    const QString racun = id(
        c,
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID, "
        "Datum, Broj, FisZastitniKodIzdavatelja) VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", '2026-03-13', 7, 'a1b2c3')");
    auto f = otvori();
    EXPECT_EQ(f->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 1");
    EXPECT_FALSE(f->btnNaknadnaFiskalizacija->isHidden());

    QStringList pozvano;
    pos::prodaja::uslugeProdaje().NaknadnaFiskalizacija = [&](const QString& pj, const QString& blagajna,
                                                              bool bezPrava) {
        pozvano << pj << blagajna << (bezPrava ? "bez provjere prava" : "s provjerom prava");
        c.Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir-1' WHERE ID = " + g(racun));
    };
    // A user without the module's access: another user authorises, or nothing happens.
    auto pravo = framework::shellHooks().ProvjeriPravoModula;
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return false; };
    QStringList autorizacija;
    bool odobreno = false;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& f, const QString& fm,
                                                             const QString& n, const QString& o) {
        autorizacija = QStringList{f, fm, n, o};
        return odobreno;
    };
    f->btnNaknadnaFiskalizacija->click();
    EXPECT_TRUE(pozvano.isEmpty());
    EXPECT_EQ(autorizacija, (QStringList{"", "Modul='POS blagajna' AND Pristup=1", "Autorizacija korisnika",
                                         "Pravo pristupa POS blagajni"}));
    odobreno = true;
    f->btnNaknadnaFiskalizacija->click();
    framework::shellHooks().ProvjeriPravoModula = pravo;
    pos::prodaja::uslugeProdaje().NaknadnaFiskalizacija = nullptr;
    EXPECT_EQ(pozvano, (QStringList{b.pj, b.blagajna, "bez provjere prava"}));
    EXPECT_EQ(f->labNefiskaliziranih->text(), "Računi su fiskalizirani.");
    EXPECT_TRUE(f->btnNaknadnaFiskalizacija->isHidden());
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
}

TEST_F(ZaslonProdaje, AFloatOtherThanTheTillsIsConfirmedWithNoAsTheDefault) {
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = [](QWidget*, const QString&, rtl::Currency,
                                                          const QDate&) {
        return std::optional<pos::prodaja::UnosPologa>(
            pos::prodaja::UnosPologa{rtl::Currency::fromInt(50), {}, {}});
    };
    dijalozi.answer(QMessageBox::Yes, "Molimo vas potvrdu unesenog pologa!");
    dijalozi.answer(QMessageBox::No, "spremiti kao inicijalni polog?");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_EQ(dijalozi.shown().size(), 2);
    EXPECT_EQ(dijalozi.shown()[0].request.defaultButton, QMessageBox::No);
    EXPECT_EQ(dijalozi.shown()[1].request.defaultButton, QMessageBox::NoButton);
}

TEST_F(ZaslonProdaje, TheUnfiscalizedCountFollowsAReceiptIssuedWithoutItsJIR) {
    ASSERT_NO_FATAL_FAILURE(fiskalneOznake());
    c.Execute("DELETE FROM FakturiranjeKartice");
    ASSERT_FALSE(postest::spremiURegistarPOS("TfrmFakturiranjeKartice", {{"Naziv", "Visa"}}).isEmpty());
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->labNefiskaliziranih->text(), "Računi su fiskalizirani.");
    EXPECT_TRUE(f->btnNaknadnaFiskalizacija->isHidden());

    // The payment dialog issues the receipt with its protective code; the tax administration
    // does not answer, so it has no JIR.
    int broj = 7;
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo&, const pos::prodaja::OtvaranjePlacanja&) {
        c.Execute("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "PosBlagajnaBlagajnaID, Datum, Broj, FisZastitniKodIzdavatelja) VALUES (" +
                  g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", '2026-03-14', " +
                  QString::number(broj++) + ", 'a1b2c3')");
        c.Execute("DELETE FROM " + b.t.Stavke + " WHERE Pozicija = 1");
        return true;
    };
    pritisni(gumbRobe(*f, "Torta"));
    tipka(*f, Qt::Key_F12);
    EXPECT_EQ(f->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 1");
    EXPECT_FALSE(f->btnNaknadnaFiskalizacija->isHidden());

    // A second one closed with a card from the card panel.
    pritisni(gumbRobe(*f, "Torta"));
    f->btnIzborKartica->click();
    pritisni(f->findChild<QToolButton*>("btnKartica1"));
    EXPECT_EQ(f->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 2");
    u.OtvoriNacinPlacanja = nullptr;
    f.reset();
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
}

TEST_F(ZaslonProdaje, BackgroundChecksRunFromTheUnitSettingsAndShowWhatTheyFind) {
    postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                       {{"FTPProvjeriUvozNaPos_IntervalMinuta", 2},
                                        {"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", 5},
                                        {"ProvjeraWelmoServiceNarudzbi_IntervalMinuta", 7}});
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', 'https://api.primjer.hr/')");
    // Tips: one waiting, one already fiscalized, one before 2024.
    const QString zaglavlje =
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID, "
        "Datum, "
        "Broj, NagradaGotovina, NagradaKartice, FisNagradaDatumVrijemeIzdavanja) VALUES (" +
        g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", ";
    const QString ceka = id(c, zaglavlje + "'2026-03-13', 8, 0, 5, NULL)");
    id(c, zaglavlje + "'2026-03-13', 9, 3, 0, '2026-03-13 10:00')");
    id(c, zaglavlje + "'2023-12-31', 4, 2, 0, NULL)");
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.ObavijestiNaCekanju = [] { return true; };
    QStringList pozvano;
    bool noviPodaci = true, obavijestiPoslane = false;
    QJsonObject odgovor;
    u.NoviPodaciNaFTPu = [&](const QString& ro, const QString& pj) {
        pozvano << "ftp " + (ro == b.ro && pj == b.pj ? QString("ok") : ro + "/" + pj);
        return noviPodaci;
    };
    u.FiskalizirajNagradu = [&](const QString& pj, const QString& racun) {
        pozvano << "nagrada " + (pj == b.pj && racun == ceka ? QString("ok") : racun);
        return true;
    };
    u.PozoviWebApi = [&](const QString& operacija, const QString& metoda, const QMap<QString, QString>& p) {
        pozvano << operacija + " " + metoda + " " + p.value("narudzbaPreuzeta");
        return std::optional<QJsonObject>(odgovor);
    };
    u.PosaljiObavijesti = [&] { return obavijestiPoslane; };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();

    const struct {
        pos::prodaja::TimerProdaje timer;
        QCheckBox* box;
        int ms;
    } pokrenuti[] = {
        {pos::prodaja::TimerProdaje::FTPProvjeriUvozNaPos, f->cbPosProvjera, 120000},
        {pos::prodaja::TimerProdaje::ProvjeraFiskalizacijeNagrada, f->cbProvjeraFisNapojnica, 5000},
        {pos::prodaja::TimerProdaje::ProvjeraWelmoServiceNarudzbi, f->cbWelmoServisi, 7000},
        {pos::prodaja::TimerProdaje::PonistavanjePozicije, f->cbWelmoWebServisi, 60000},
    };
    for (const auto& p : pokrenuti) {
        SCOPED_TRACE(pos::prodaja::Timer(p.timer).naziv);
        EXPECT_TRUE(f->timeri[p.timer]->isActive());
        EXPECT_EQ(f->timeri[p.timer]->interval(), p.ms);
        EXPECT_TRUE(p.box->isChecked());
    }
    EXPECT_FALSE(f->timeri[pos::prodaja::TimerProdaje::KeksPay]->isActive());
    EXPECT_FALSE(f->cbKeksPay->isEnabled());

    f->timerFTPProvjeriUvozNaPosTimer();
    EXPECT_FALSE(f->imgFTPProvjeriUvozNaPos->isHidden());
    noviPodaci = false;
    f->timerFTPProvjeriUvozNaPosTimer();
    EXPECT_TRUE(f->imgFTPProvjeriUvozNaPos->isHidden());
    f->cbPosProvjera->setChecked(false);
    f->timerFTPProvjeriUvozNaPosTimer();

    f->timerProvjeraFiskalizacijeNagradaTimer();
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Fiskalizirane su nagrade: \r\n\r\nNa računu: 8/\r\n") +
                                       QString(57, '-') + "\r\nKartice: 5,00");

    // An answer with an empty object is no order; one with a filled object is.
    odgovor = QJsonDocument::fromJson(R"({"narudzbe":[{}]})").object();
    f->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_TRUE(f->imgNovaNarudzba->isHidden());
    odgovor = QJsonDocument::fromJson(R"({"narudzbe":[{"id":12}]})").object();
    f->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_FALSE(f->imgNovaNarudzba->isHidden());
    // A press on the picture takes it away (the orders window comes with the online orders).
    QMouseEvent pritisak(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->imgNovaNarudzba, &pritisak);
    EXPECT_TRUE(f->imgNovaNarudzba->isHidden());

    f->timerPonistavanjePozicijeTimer();
    EXPECT_TRUE(f->timeri[pos::prodaja::TimerProdaje::PonistavanjePozicije]->isActive());
    obavijestiPoslane = true;
    f->timerPonistavanjePozicijeTimer();
    EXPECT_FALSE(f->timeri[pos::prodaja::TimerProdaje::PonistavanjePozicije]->isActive());

    EXPECT_EQ(pozvano, (QStringList{"ftp ok", "ftp ok", "nagrada ok", "getorders POST False",
                                    "getorders POST False"}));
    f.reset();
    u.NoviPodaciNaFTPu = nullptr;
    u.FiskalizirajNagradu = nullptr;
    u.PozoviWebApi = nullptr;
    u.PosaljiObavijesti = nullptr;
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
    postest::izmijeniJedinicuURegistru(b.ro, b.pj,
                                       {{"FTPProvjeriUvozNaPos_IntervalMinuta", QVariant()},
                                        {"ProvjeraFiskalizacijeNapojnice_IntervalMinuta", QVariant()},
                                        {"ProvjeraWelmoServiceNarudzbi_IntervalMinuta", QVariant()}});
}

TEST_F(ZaslonProdaje, KeksPayRunsEveryIntervalOfTheUnitAndPausesAfterAnError) {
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
    c.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET KeksPayTid = 'T1', FTPProvjeriKeksPayUpit_IntervalMinuta = "
        "30, KeksPayAktivan = 1 WHERE ID = " +
        g(b.pj));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    QTimer* keks = f->timeri[pos::prodaja::TimerProdaje::KeksPay];
    QTimer* ponovo = f->timeri[pos::prodaja::TimerProdaje::KeksErrorCheck];
    EXPECT_TRUE(f->cbKeksPay->isEnabled());
    EXPECT_TRUE(f->cbKeksPay->isChecked());
    EXPECT_TRUE(keks->isActive());
    EXPECT_EQ(keks->interval(), 30000);
    // Switching it on frees the unit's busy flag of an interrupted check.
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT ISNULL(KeksPayAktivan, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj))
                  .toInt(),
              0);

    // A check with news shows it; the filter is the till's, from its working day on.
    rezultat = "Plaćen račun 7.";
    f->timerKeksPayTimer();
    ASSERT_EQ(provjere.size(), 1);
    EXPECT_EQ(provjere[0].FPOSBlagajnaID, b.blagajna);
    EXPECT_TRUE(provjere[0].FTimestampFilter);
    EXPECT_EQ(provjere[0].Ftimestamp_from.date(), f->datum);
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Plaćen račun 7."));
    // A failing service switches the check off for five minutes, then on again.
    rezultat.clear();
    greska = "timeout";
    f->timerKeksPayTimer();
    EXPECT_FALSE(f->cbKeksPay->isChecked());
    EXPECT_FALSE(keks->isActive());
    EXPECT_EQ(ponovo->interval(), 300000);
    EXPECT_TRUE(ponovo->isActive());
    f->timerKeksErrorCheckTimer();
    EXPECT_TRUE(f->cbKeksPay->isChecked());
    EXPECT_TRUE(keks->isActive());
    EXPECT_FALSE(ponovo->isActive());
    // Unticked, nothing is asked.
    f->cbKeksPay->click();
    EXPECT_FALSE(keks->isActive());
    f->timerKeksPayTimer();
    EXPECT_EQ(provjere.size(), 2);
    // A unit without an interval: the message, and the box stays off.
    postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"FTPProvjeriKeksPayUpit_IntervalMinuta", QVariant()}});
    f->cbKeksPay->click();
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("U poslovnim jedinicama nije postavljen Keks-Pay interval."));
    EXPECT_FALSE(f->cbKeksPay->isChecked());
    EXPECT_FALSE(keks->isActive());
    f->close();
    f.reset();
    // Passive in the settings file: the box is off and cannot be ticked.
    pasivan = true;
    f = otvori();
    EXPECT_FALSE(f->cbKeksPay->isEnabled());
    EXPECT_FALSE(f->cbKeksPay->isChecked());
    u.KeksPayPasivan = nullptr;
    u.ProvjeriKeksPay = nullptr;
}

TEST_F(ZaslonProdaje, ReportsOfTheMenuPanelNeedTheirRights) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    // The start hides the menu panel and its button; the last receipt's amount starts at 0.
    EXPECT_TRUE(f->btnIzbornik->isHidden());
    EXPECT_TRUE(f->mnuPnlIzbornik->isHidden());
    EXPECT_EQ(f->edIznosZadnjegRacuna->text(), "0,00");
    // The stock report stands in for its window.
    QStringList otvoreno;
    framework::FormRegistry::instance().registerForm(
        "TfrmSkladisnoIspisStanjeZaliha", [&](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            otvoreno << a.Modul;
            return new QDialog(owner);
        });
    QStringList prava, autorizacija;
    QSet<QString> dana;
    auto pravo = framework::shellHooks().ProvjeriPravoModula;
    framework::shellHooks().ProvjeriPravoModula = [&](const QString& modul, const QString& p, bool poruka) {
        prava << modul + "/" + p + (poruka ? "/poruka" : "");
        return dana.contains(p);
    };
    bool odobreno = false;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& filter, const QString& fm,
                                                             const QString& n, const QString& o) {
        autorizacija = QStringList{filter, fm, n, o};
        return odobreno;
    };
    const struct {
        const char* opis;
        QSet<QString> dana;
        bool odobreno;
        QStringList prava;
        bool autorizacija;
        bool otvoren;
    } slucajevi[] = {
        {"report right",
         {"Pregled", "Pristup"},
         false,
         {"POS blagajna/Pregled", "POS blagajna/Pristup/poruka"},
         false,
         true},
        {"another user authorises",
         {"Pristup"},
         true,
         {"POS blagajna/Pregled", "POS blagajna/Pristup/poruka"},
         true,
         true},
        {"nobody authorises", {"Pristup"}, false, {"POS blagajna/Pregled"}, true, false},
        {"no access to the till",
         {"Pregled"},
         false,
         {"POS blagajna/Pregled", "POS blagajna/Pristup/poruka"},
         false,
         false},
    };
    for (const auto& s : slucajevi) {
        prava.clear();
        autorizacija.clear();
        otvoreno.clear();
        dana = s.dana;
        odobreno = s.odobreno;
        if (s.otvoren)
            dijalozi.onDialog([](QDialog&) { return int(QDialog::Accepted); });
        f->btnIzbornikClick();
        f->btnStanjeZaliha->click();
        EXPECT_TRUE(f->mnuPnlIzbornik->isHidden()) << s.opis;
        EXPECT_EQ(prava, s.prava) << s.opis;
        EXPECT_EQ(autorizacija.isEmpty(), !s.autorizacija) << s.opis;
        if (s.autorizacija) {
            EXPECT_EQ(autorizacija, (QStringList{"", "Modul='POS blagajna' AND Pristup=1",
                                                 "Autorizacija korisnika za pristup izvješćima",
                                                 "Pravo pristupa izvješćima u POS blagajni"}))
                << s.opis;
        }
        EXPECT_EQ(otvoreno, s.otvoren ? QStringList{"POS blagajna"} : QStringList{}) << s.opis;
    }
    // The till balance asks the access right alone.
    prava.clear();
    dana = {};
    f->btnSaldozakljucakBlagajne->click();
    EXPECT_EQ(prava, QStringList{"POS blagajna/Pristup/poruka"});
    framework::shellHooks().ProvjeriPravoModula = pravo;
    framework::FormRegistry::instance().unregister("TfrmSkladisnoIspisStanjeZaliha");
}

// The day closed from the screen's own menu, as in the program: the screen is a window of the
// main window's work area; the closing's "Da" closes it, and the closing window, a window of the
// main window, goes on, closes the day and stays open with its report.
TEST_F(ZaslonProdaje, TheDayClosedFromTheScreensMenuClosesTheScreenAndKeepsTheClosingWindow) {
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    c.Execute("DELETE FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " + g(b.blagajna));
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena, "
              "IznosPologa) VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE, 0, 50)");
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    QMainWindow glavni;
    auto* radno = new QMdiArea(&glavni);
    glavni.setCentralWidget(radno);
    glavni.show();
    const QPointer<pos::prodaja::TfrmPOSKnjizenjeNovo> zaslon = otvori().release();
    ASSERT_TRUE(zaslon);
    radno->addSubWindow(zaslon)->setAttribute(Qt::WA_DeleteOnClose);
    zaslon->show();
    framework::ShellHooks& h = framework::shellHooks();
    const auto otvorene = h.OtvoreneForme;
    ado::TADOConnection* glavna = h.connMain;
    h.connMain = &c;
    // The main window's forms: those of its work area.
    h.OtvoreneForme = [&] {
        QList<QWidget*> l;
        for (QMdiSubWindow* s : radno->subWindowList())
            if (s->widget())
                l << s->widget();
        return l;
    };
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajStanjeGlavnogProzora = [this] {
        pos::prodaja::StanjeGlavnogProzora s;
        s.RadnaOrganizacijaID = b.ro;
        s.kontekst.DefaultPOSBlagajnaID = b.blagajna;
        s.kontekst.IndexPosPrintera = -1;
        return s;
    };
    pos::zakljucak::RegistrirajZakljucak(framework::FormRegistry::instance());
    QPointer<QDialog> zakljucak;
    bool zaslonZatvoren = false;
    dijalozi.onShownDialog([&](QDialog& d) {
        auto& z = dynamic_cast<pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne&>(d);
        zakljucak = &z;
        EXPECT_EQ(z.parentWidget(), &glavni);
        z.rbNaslovZakljucak->setChecked(true);
        dijalozi.answer(QMessageBox::Yes,
                        QString::fromUtf8("Prije zaključka blagajne morate izaći iz POS blagajne."));
        dijalozi.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
        z.btnPrikaziClick();
        // What the window's own event loop does next: the screen closed by the closing goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zaslonZatvoren = zaslon.isNull();
        EXPECT_TRUE(zakljucak) << "the closing window went with the screen";
    });
    zaslon->btnSaldozakljucakBlagajne->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_TRUE(zaslonZatvoren);
    EXPECT_TRUE(zaslon.isNull());
    EXPECT_EQ(c.ExecuteScalar("SELECT COALESCE(Zakljucena, 0) FROM POSBlagajnaStatusiBlagajne WHERE "
                              "POSBlagajnaID = " +
                              g(b.blagajna))
                  .toInt(),
              1);
    framework::izvjestaj::RepClose(nullptr, false);
    framework::FormRegistry::instance().unregister("TfrmPOSIspisSaldoZakljucakBlagajne");
    u.DajStanjeGlavnogProzora = nullptr;
    h.OtvoreneForme = otvorene;
    h.connMain = glavna;
    env = staro;
}

TEST_F(ZaslonProdaje, StartIsRefusedForATillThatIsNotThere) {
    struct {
        int oznaka;
        const char* poruka;
    } const slucajevi[] = {
        {0, "U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n"},
        {-1, "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = -1\r\n"},
        {99, "U matičnim podacima nije definirana POS blagajna s oznakom 99.\r\n"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        auto f = otvori(true, s.oznaka);
        EXPECT_TRUE(f->formaPrekinuta);
        EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(s.poruka));
    }
}

// A unit that archives its receipts into a folder that is not there stops the start; one whose
// folder is there, or that does not archive, opens the screen.
TEST_F(ZaslonProdaje, TheStartNeedsTheUnitsReceiptArchiveFolder) {
    QTemporaryDir arhiva;
    const QString nema = arhiva.path() + "/nema";
    const QString poruka = QString::fromUtf8(
        "U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je arhiviranje računa u mapu koja ne "
        "postoji.\r\n\r\nAko fiskalizaciju za istu blagajnu radite s dva ili više računala\r\ntada pod "
        "putanju "
        "za arhiviranje izaberite zajedničku mrežnu mapu.\r\n\r\nMorate ažurirati ove podatke kako bi "
        "nastavili s radom.");
    const struct {
        int arhivira;
        QString mapa;
        bool otvoren;
    } slucajevi[] = {{1, nema, false}, {1, arhiva.path(), true}, {0, nema, true}};
    const auto vrati = qScopeGuard([&] {
        postest::izmijeniJedinicuURegistru(
            b.ro, b.pj, {{"RobnoRadiExportRacuna", 0}, {"RobnoPutanjaZaExportRacuna", QVariant()}});
    });
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.mapa.toStdString() + (s.arhivira ? " archived" : ""));
        c.Execute(QString("UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = %1, "
                          "RobnoPutanjaZaExportRacuna = ")
                      .arg(s.arhivira) +
                  rtl::QuotedStr(s.mapa) + " WHERE ID = " + g(b.pj));
        dijalozi.clear();
        if (s.otvoren) {
            auto f = otvori();
            EXPECT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
        } else {
            auto f = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, c, pokretanje(), 0, true,
                                                                          b.t.Zaglavlja, true);
            f->RunCreate();
            f->show();
            QApplication::processEvents();
            EXPECT_TRUE(f->formaPrekinuta);
            EXPECT_EQ(dijalozi.lastText(), poruka);
        }
    }
}

TEST_F(ZaslonProdaje, StartTakesTheChosenShiftAndTheShiftButtonChangesIt) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(spremljenaSmjena, 1);
    EXPECT_EQ(spremljeniDatum, QDate::currentDate());
    const QStringList napredak = {
        "Otvaranje konekcije...",      "Inicijalizacija blagajne...", "Provjera statusa blagajne...",
        "Inicijalizacija računa...",   "Provjera ispravnosti...",     "Provjera normativa...",
        "Inicijalizacija postavki...", "Inicijalizacija naslova...",  "Zapis aktivnosti...",
        "Inicijalizacija fokusa...",   "Inicijalizacija timera...",   "Inicijalizacija panela..."};
    EXPECT_EQ(f->tekstoviNapretka, napredak);
    const QString smjena = "SELECT PosBlagajnaSmjenaOZNAKA || '/' || PosBlagajnaSmjenaID FROM " +
                           b.t.Zaglavlja + " WHERE Pozicija = " + QString::number(f->pozicija);
    EXPECT_EQ(c.ExecuteScalar(smjena).toString(), "1/" + b.smjena.mid(1, 36).toLower());

    const QString druga = id(c, "INSERT INTO POSBlagajnaSmjene (Oznaka, Naziv) VALUES ('2', 'Druga smjena')");
    dijalozi.onDialog([druga](QDialog& d) {
        auto* s = dynamic_cast<pos::prodaja::TfrmIzborPOSSmjeneIDatuma*>(&d);
        EXPECT_TRUE(s);
        if (!s)
            return int(QDialog::Rejected);
        s->POSSmjenaID = druga;
        s->POSSmjenaOZNAKA = 2;
        return int(QDialog::Accepted);
    });
    f->btnIzborSmjene->click();
    EXPECT_EQ(c.ExecuteScalar(smjena).toString(), "2/" + druga.mid(1, 36).toLower());
    EXPECT_EQ(spremljenaSmjena, 2);

    // The position is held while the screen works on it, and free once it is closed.
    const QString aktivan =
        "SELECT Aktivan FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + QString::number(f->pozicija);
    EXPECT_EQ(c.ExecuteScalar(aktivan).toInt(), 1);
    f->close();
    EXPECT_EQ(c.ExecuteScalar(aktivan).toInt(), 0);
}

TEST_F(ZaslonProdaje, CancelledShiftChoiceClosesTheScreenSilently) {
    dijalozi.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    auto f = std::make_unique<pos::prodaja::TfrmPOSKnjizenjeNovo>(nullptr, c, pokretanje(), 0, true,
                                                                  b.t.Zaglavlja, true);
    f->RunCreate();
    f->show();
    QApplication::processEvents();
    EXPECT_TRUE(f->formaPrekinuta);
    EXPECT_TRUE(dijalozi.shown().isEmpty());
}

TEST_F(ZaslonProdaje, TheDaysFloatIsAskedForOnceAndItsCancelStopsTheStart) {
    const QString dan = QDate::currentDate().toString("dd.MM.yyyy");
    QStringList naslovi;
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne =
        [&](QWidget*, const QString& naslov, rtl::Currency,
            const QDate&) -> std::optional<pos::prodaja::UnosPologa> {
        naslovi << naslov;
        return std::nullopt;
    };
    auto f = otvori();
    EXPECT_TRUE(f->formaPrekinuta);
    EXPECT_EQ(naslovi, QStringList{"POLOG BLAGAJNE 3 na dan " + dan});
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Nije potvrđen upis pologa za POS blagajnu.\r\n"));
    f.reset();
    // Confirmed, the day has its float; the next opening does not ask again.
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = [&](QWidget*, const QString& naslov,
                                                           rtl::Currency inicijalni, const QDate&) {
        naslovi << naslov;
        return std::optional<pos::prodaja::UnosPologa>(pos::prodaja::UnosPologa{inicijalni, {}, {}});
    };
    f = otvori();
    EXPECT_FALSE(f->formaPrekinuta);
    f->close();
    f.reset();
    f = otvori();
    EXPECT_FALSE(f->formaPrekinuta);
    EXPECT_EQ(naslovi.size(), 2);
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " +
                              g(b.blagajna) + " AND CAST(Datum AS date) = CURRENT_DATE")
                  .toInt(),
              1);
}

TEST_F(ZaslonProdaje, StartCorrectsTheEntityAndAsksForAnotherStart) {
    bool osvjezeno = false;
    pos::prodaja::uslugeProdaje().OsvjeziRadnuOrganizaciju = [&osvjezeno] { osvjezeno = true; };
    const struct {
        const char* izmjena;
        const char* poruka;
    } slucajevi[] = {
        {"RobnoStanjeIZaPrethodnuGodinu = 0",
         "Program će podesiti podatak\r\n\"Kod prikaza stanja zaliha uzmi u obzir i prethodnu godinu\" "
         "\r\n\r\nPonovite otvaranje i ulazak u POS blagajnu\r\n"},
        {"USustavuPDVa = NULL", "Došlo je do promjene podataka \"U sustavu PDV-a\".\r\nPonovite otvaranje i "
                                "ulazak u POS blagajnu. \r\n"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.izmjena);
        osvjezeno = false;
        testsupport::vlasnikVeze(c).Execute("UPDATE RadneOrganizacije SET " + QString(s.izmjena) +
                                            " WHERE ID = " + g(b.ro));
        {
            auto f = otvori();
            EXPECT_TRUE(f->formaPrekinuta);
            EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(s.poruka));
            EXPECT_TRUE(osvjezeno);
        }
        // Corrected: the next start goes through.
        auto f = otvori();
        EXPECT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    }
}

TEST_F(ZaslonProdaje, PremisesWithoutConfirmedWorkingHoursRefuseTheTillOutsideTestMode) {
    // Working hours registered at the tax administration, never confirmed, after the deadline.
    postest::izmijeniJedinicuURegistru(
        b.ro, b.pj,
        {{"FisDatumVrijemeSlanja", QVariant()}, {"FisDatumVrijemePrijaveNovogRadnogVremena", QVariant()}});
    int upita = 0;
    pos::prodaja::uslugeProdaje().DohvatiRadnoVrijeme =
        [&upita](const pos::prodaja::ZahtjevRadnogVremena& z) {
            ++upita;
            EXPECT_EQ(z.OznPosPr, "PP1");
            EXPECT_EQ(z.VrstaRadnogVremena, "SVE");
            pos::prodaja::OdgovorRadnogVremena o;
            o.prazan = false;
            o.pronadjeno = true;
            return o;
        };
    {
        auto f = otvori();
        EXPECT_TRUE(f->formaPrekinuta);
        EXPECT_EQ(upita, 1);
        EXPECT_EQ(dijalozi.lastText(),
                  "Nije obavljena potvrda radnog vremena i dok se to ne napravi ne možete izdavati račune.");
    }
    EXPECT_FALSE(c.ExecuteScalar(
                      "SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = " + g(b.pj))
                     .isNull());

    pos::prodaja::uslugeProdaje().FiskalniTestniNacin = [] { return true; };
    auto t = otvori();
    EXPECT_FALSE(t->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(upita, 1);
}

TEST_F(ZaslonProdaje, StockOfTheCurrentItemAndItsWindowPerUnit) {
    QStringList pregledi;
    pos::prodaja::uslugeProdaje().PregledStanja = [&pregledi](QWidget*, const QString& ro,
                                                              const QString& roba, int godina) {
        pregledi << ro + " " + roba + " " + QString::number(godina);
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    EXPECT_FALSE(f->LabelStanje->isHidden());
    f->LabelStanje->click(); // no item yet: nothing to show
    EXPECT_TRUE(pregledi.isEmpty());
    pritisni(gumbRobe(*f, "Torta"));
    const pos::prodaja::RobaProdaje* torta = f->RobaPoID(f->qTempStavke->FieldByName("RobaID").AsString());
    ASSERT_TRUE(torta);
    // The goods list may be read again while the screen works: keep the key, not the entry.
    const QString tortaID = torta->ID;
    EXPECT_EQ(f->dbeStanjeVeleprodaje->text(), "0,00 ");
    f->LabelStanje->click();
    EXPECT_EQ(pregledi,
              QStringList{b.ro + " " + tortaID + " " + QString::number(QDate::currentDate().year())});

    // A till that hides stock shows neither the label nor the figure (the screen opened again,
    // once the first has let its table go).
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"NePrikazStanjaZaliha", 1}}, b.ro);
    f.reset();
    auto s = otvori(false);
    EXPECT_TRUE(s->LabelStanje->isHidden());
    EXPECT_TRUE(s->dbeStanjeVeleprodaje->isHidden());
}

TEST_F(ZaslonProdaje, CoursesFilterTotalAndMoveTheItemsOfAPosition) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(f->dbeSlijed->text(), "1");
    pritisni(gumbRobe(*f, "Kava s mlijekom")); // 1,60 in course 1
    f->btnSlijedPlusPoredak->click();
    EXPECT_EQ(f->dbeSlijed->text(), "2");
    pritisni(gumbRobe(*f, "Sok od naranče")); // 2,99 in course 2
    EXPECT_EQ(f->qTempStavke->FieldByName("Slijed").AsInteger(), 2);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");

    // Only the current course, with its own total; pressed again, the whole position.
    f->btnFiltrirajSlijed->click();
    EXPECT_TRUE(f->filtriranSlijed);
    EXPECT_EQ(f->qTempStavke->RecordCount(), 1);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "2,99");
    f->btnFiltrirajSlijed->click();
    EXPECT_EQ(f->qTempStavke->RecordCount(), 2);
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");

    // The course totals from the extra menu; windows not in the program yet stay off.
    f->btnDodatno->click();
    EXPECT_TRUE(f->mnuPnlDodatno->isVisible());
    testsupport::SlikaProzora(*f, "pos-prodaja-dodatno.png", QSize(1024, 768));
    EXPECT_FALSE(f->findChild<QPushButton*>("mnuBtnStoniranjeIzdanogRacuna")->isEnabled());
    dijalozi.answer(QMessageBox::Ok, "Slijed 1: 1,60\r\nSlijed 2: 2,99");
    f->findChild<QPushButton*>("mnuBtnRekapitulacijaSlijeda")->click();
    EXPECT_FALSE(f->mnuPnlDodatno->isVisible());
    EXPECT_TRUE(dijalozi.lastText().endsWith("Ukupno: 4,59"));
    // The position's recapitulation: its columns in a font of fixed width, Enter not printing.
    f->btnDodatno->click();
    dijalozi.answer(QMessageBox::No, "Želite ispisati rekapitulaciju pozicije?");
    f->findChild<QPushButton*>("mnuBtnRekapitulacijaPozicije")->click();
    ASSERT_FALSE(dijalozi.shown().isEmpty());
    const framework::MessageRequest& rekapitulacija = dijalozi.shown().last().request;
    EXPECT_EQ(rekapitulacija.defaultButton, QMessageBox::No);
    EXPECT_EQ(rekapitulacija.fontFamily, "Courier New");
    EXPECT_EQ(rekapitulacija.fontPointSize, 9);
    EXPECT_EQ(rekapitulacija.width, 500);

    // Both items go to table 7, chosen on the floor plan.
    const int prva = f->pozicija;
    c.Execute("DELETE FROM POSBlagajnaPozicije");
    c.Execute("INSERT INTO POSBlagajnaPozicije (prName, prOznaka, stName, stOznaka, stLeft, stTop, stWidth, "
              "stHeight) VALUES ('soba1', 'Terasa', 'stol7', 7, 100, 10, 80, 60)");
    dijalozi.onShownDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::dijalozi::TfrmPOSPozicijeIzborNovo*>(&d);
        ASSERT_TRUE(izbor);
        izbor->KontrolaDblClick(izbor->PanelStola("stol7"));
    });
    f->btnPrebaciNaNovuPoziciju->click();
    EXPECT_EQ(f->pozicija, 7);
    EXPECT_EQ(b.stavke(7), (QStringList{"1: 1.60", "2: 2.99"}));
    EXPECT_TRUE(b.stavke(prva).isEmpty());
    EXPECT_EQ(f->dbeUkupanIznos->text(), "4,59");
}

TEST_F(ZaslonProdaje, OrdersGoToTheKitchenAndTheBarOnceAndStayWhenThePrintingIsMissing) {
    c.Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1 WHERE Oznaka = '201'");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"NeIspisujNarudzbeniceKuhinji", 0},
                                   {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 0},
                                   {"IspisujNarudzbeniceSanku", 1},
                                   {"POSRacunIspisiKaoHTML", 0}},
                                  b.ro);
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 0;
        p.IndexPosPrinteraKuhinje = 1;
        p.IndexPosPrinteraSanka = 2;
        return p;
    };
    std::vector<pos::prodaja::Narudzbenica> slipovi;
    u.IspisiNarudzbenicu = [&slipovi](const pos::prodaja::Narudzbenica& n) { slipovi.push_back(n); };
    c.Execute("INSERT INTO POSBlagajnaPozicije (prName, prOznaka, stName, stOznaka, stLeft, stTop, stWidth, "
              "stHeight) VALUES ('soba1', 'Terasa', 'stol1', 1, 10, 10, 80, 60)");
    auto f = otvori(true, 3, "stol1");
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    pritisni(gumbRobe(*f, "Torta"));
    const auto poslano = [&] {
        QStringList out;
        for (f->qTempStavke->First(); !f->qTempStavke->Eof(); f->qTempStavke->Next())
            out << f->qTempStavke->FieldByName("NarudzbaKuhinji").AsString();
        return out;
    };
    EXPECT_EQ(poslano(), (QStringList{"False", "False"}));

    // "Narudžba": the cake on the kitchen printer, the coffee on the bar's; the grid shows both sent.
    f->btnNarudzbenicaKuhinji->click();
    ASSERT_EQ(slipovi.size(), 2U);
    EXPECT_EQ(slipovi[0].vrsta, pos::prodaja::VrstaNarudzbenice::Kuhinja);
    EXPECT_EQ(slipovi[0].indexPrintera, 1);
    EXPECT_EQ(slipovi[0].pozicija, f->pozicija);
    EXPECT_EQ(slipovi[1].vrsta, pos::prodaja::VrstaNarudzbenice::Sank);
    EXPECT_EQ(slipovi[1].indexPrintera, 2);
    EXPECT_EQ(poslano(), (QStringList{"True", "True"}));
    // Once: Alt+N finds nothing new.
    int n = Qt::Key_N;
    f->FormKeyDown(n, Qt::AltModifier);
    EXPECT_EQ(slipovi.size(), 2U);

    // Without the till's printing the cashier is told, and the new cake stays unsent for the
    // next try when the position is left with F4 (the chooser then cancelled).
    const char* nijeIspisano = "Printer kuhinje nije dostupan.";
    u.IspisiNarudzbenicu = [nijeIspisano](const pos::prodaja::Narudzbenica&) {
        throw std::runtime_error(nijeIspisano);
    };
    pritisni(gumbRobe(*f, "Torta"));
    dijalozi.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    tipka(*f, Qt::Key_F4);
    EXPECT_EQ(dijalozi.lastText(), nijeIspisano);
    EXPECT_EQ(poslano(), (QStringList{"True", "True", "False"}));
    u.IspisiNarudzbenicu = nullptr;
}

TEST_F(ZaslonProdaje, PlantProtectionChecksRunFromTheFisMenuOfAnEntityThatSellsThem) {
    {
        auto f = otvori();
        EXPECT_FALSE(f->btnFis->isVisibleTo(f.get()));
    }
    postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}});
    std::vector<std::pair<QString, net::TParametriFis>> pozivi;
    pos::prodaja::uslugeProdaje().PozoviFisApi = [&pozivi](const QString& op, const net::TParametriFis& p,
                                                           net::TOdgovorList&, QString& poruka) {
        pozivi.emplace_back(op, p);
        poruka = "Odgovor za " + p.value("type");
    };
    auto f = otvori();
    ASSERT_TRUE(f->btnFis->isVisibleTo(f.get()));
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    testsupport::SlikaProzora(*f, "pos-prodaja-narudzba-fis-1024x768.png", QSize(1024, 768));
    testsupport::SlikaProzora(*f, "pos-prodaja-narudzba-fis-1920x1080.png", QSize(1920, 1080));
    const auto naredba = [&](const char* ime) {
        QAction* a = f->mnuFis->findChild<QAction*>(ime);
        EXPECT_TRUE(a) << ime;
        return a;
    };
    EXPECT_FALSE(naredba("mnuPrijavaProdaje")->isEnabled());
    naredba("mnuVerifikacijaNarudzbe")->trigger();
    EXPECT_EQ(dijalozi.lastText(), "Nije pronađen validirani OIB kupca.");
    // The buyer's OIB read in the dialog is kept on the position and checked.
    dijalozi.onDialog([](QDialog& d) {
        auto* v = dynamic_cast<net::TfrmFisValidacijaKupca*>(&d);
        EXPECT_TRUE(v);
        if (!v)
            return int(QDialog::Rejected);
        v->OibValidacijeKorisnika = "12345678903";
        return int(QDialog::Accepted);
    });
    naredba("mnuValidacijaKupca")->trigger();
    ASSERT_EQ(pozivi.size(), 1U);
    EXPECT_EQ(pozivi[0].first, "Participant");
    EXPECT_EQ(pozivi[0].second.value("oib"), "12345678903");
    EXPECT_EQ(dijalozi.lastText(), "Odgovor za customer");
    EXPECT_EQ(c.ExecuteScalar("SELECT Opis4 FROM " + b.t.Zaglavlja +
                              " WHERE Pozicija = " + QString::number(f->pozicija))
                  .toString(),
              "12345678903");
    pos::prodaja::uslugeProdaje().PozoviFisApi = nullptr;
}

// The receipt discounts asked on the screen: discount 1 without the user's right goes to another
// user's authorisation (refused here); discount 2 with the right takes the typed percentage on
// the items of the course shown. Juice 2,99 × 0,9 = 2,691, to the cent 2,69.
TEST_F(ZaslonProdaje, ReceiptDiscountsNeedTheirRightAndTakeTheItemsShown) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    f->btnSlijedPlusPoredak->click();
    pritisni(gumbRobe(*f, "Sok od naranče"));
    ASSERT_EQ(b.stavke(f->pozicija), (QStringList{"1: 1.60", "2: 2.99"}));
    f->btnFiltrirajSlijed->click();

    QStringList autorizacije;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& filter, const QString&,
                                                             const QString&, const QString&) {
        autorizacije << filter;
        return false;
    };
    const auto prikazano = dijalozi.shown().size();
    EXPECT_FALSE(f->UnosPopustaNaRacun(1));
    EXPECT_EQ(autorizacije, QStringList{"POSDozvoliUnosPopust1NaRacun = 1"});
    EXPECT_EQ(dijalozi.shown().size(), prikazano); // no percentage asked

    pos::prodaja::uslugeProdaje().PravoKorisnika = [](const QString& pravo) {
        return pravo == QLatin1String("POSDozvoliUnosPopust2NaRacun");
    };
    dijalozi.onDialog([](QDialog& d) {
        auto* unos = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
        EXPECT_TRUE(unos);
        if (!unos)
            return int(QDialog::Rejected);
        EXPECT_EQ(unos->windowTitle(), "UNOS DODATNOG POPUSTA NA RAČUN");
        EXPECT_EQ(unos->labPoruka->text(), "Postotak dodatnog popusta:");
        EXPECT_EQ(unos->edtPoruka->text(), "0");
        unos->edtPoruka->setText("10");
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(f->UnosPopustaNaRacun(2));
    EXPECT_EQ(b.stavke(f->pozicija), (QStringList{"1: 1.60", "2: 2.69"}));
    EXPECT_EQ(f->dbeUkupanIznos->text(), "2,69");
    EXPECT_EQ(c.ExecuteScalar("SELECT Popust2::float8 FROM " + b.t.Zaglavlja +
                              " WHERE Pozicija = " + QString::number(f->pozicija))
                  .toDouble(),
              10);
}

TEST_F(ZaslonProdaje, LaterFiscalizationIsSwitchedOnOnlyWhenConfirmedAndTipsStartIn2024) {
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    dijalozi.answer(QMessageBox::No, "Želite uključiti naknadno fiskaliziranje računa?");
    f->btnPreskociFiskalizaciju->click();
    EXPECT_FALSE(f->btnPreskociFiskalizaciju->isChecked());
    EXPECT_EQ(f->btnPreskociFiskalizaciju->toolTip(), "Račune fiskaliziraj KASNIJE");
    dijalozi.answer(QMessageBox::Yes, "Želite uključiti naknadno fiskaliziranje računa?");
    f->btnPreskociFiskalizaciju->click();
    EXPECT_TRUE(f->btnPreskociFiskalizaciju->isChecked());
    EXPECT_EQ(f->btnPreskociFiskalizaciju->toolTip(), "Račune fiskaliziraj ODMAH");
    f->btnPreskociFiskalizaciju->click(); // released without a question
    EXPECT_EQ(f->btnPreskociFiskalizaciju->toolTip(), "Račune fiskaliziraj KASNIJE");

    QStringList nagrade;
    pos::prodaja::uslugeProdaje().OtvoriNagradu = [&nagrade](QWidget*, const QString& blagajna,
                                                             const QString&, const QString&,
                                                             const QString&) { nagrade << blagajna; };
    f->btnNagrada->click();
    EXPECT_EQ(nagrade, QStringList{b.blagajna});
    c.Execute("UPDATE " + b.t.Zaglavlja +
              " SET Datum = '2023-12-31' WHERE Pozicija = " + QString::number(f->pozicija));
    dijalozi.answer(QMessageBox::Ok, "Ova opcija dostupna je od 1.1.2024");
    f->btnNagrada->click();
    EXPECT_EQ(nagrade.size(), 1);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    pos::prodaja::uslugeProdaje().OtvoriNagradu = nullptr;
}

TEST_F(ZaslonProdaje, AnotherClerkSignsInAndTakesThePositionOverWhenAsked) {
    c.Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903', Oznaka = Identifikator");
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta);
    pritisni(gumbRobe(*f, "Torta"));
    const QString poz = QString::number(f->pozicija);
    // "Identifikacija djelatnika": the identifier typed and confirmed, or the dialog given up.
    const auto identifikator = [this](const QString& tekst, bool odustao = false) {
        dijalozi.onDialog([tekst, odustao](QDialog& d) {
            auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
            EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
            if (!izbor || odustao)
                return int(QDialog::Rejected);
            izbor->edtIdentifikator->setText(tekst);
            izbor->btnPotvrdi->click();
            return izbor->result();
        });
    };
    identifikator("", true); // cancelled: asked whether to leave; "Ne" signs in again
    dijalozi.answer(QMessageBox::No, "Da li želite izaći iz izdavanja računa ?");
    identifikator("99"); // unknown: said so and asked again
    dijalozi.answer(QMessageBox::Ok, "Neispravan identifikator.");
    identifikator("22");
    dijalozi.answer(QMessageBox::Yes,
                    "Pozicija " + poz + " je Ana. \r\nDa li želite nastaviti rad na poziciji " + poz + "? ");
    EXPECT_TRUE(f->IzaberiDjelatnika());
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_EQ(
        c.ExecuteScalar("SELECT FakturiraIME FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + poz).toString(),
        "Ivo");
    EXPECT_FALSE(f->izbrDjelatnikID.isEmpty());
    EXPECT_NE(f->izbrDjelatnikID, b.djelatnik);
}

// On a till set to identify by card, "Izbor djelatnika" opens with "Magnetna identifikacija"
// chosen: the clerk swipes the card and takes the empty position over.
TEST_F(ZaslonProdaje, OnATillInCardModeTheClerkSignsInWithTheCard) {
    c.Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903', Oznaka = Identifikator");
    c.Execute(
        "UPDATE FakturiranjeDjelatnici SET IdentifikatorMagnetni = 'K-IVO-22' WHERE Identifikator = '22'");
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"InicijalnoUkljuciMagnetniIdentifikatorDjelatnika", 1}}, b.ro);
    const auto vrati = qScopeGuard([&] {
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                      {{"InicijalnoUkljuciMagnetniIdentifikatorDjelatnika", 0}}, b.ro);
    });
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    bool karticom = false;
    dijalozi.onDialog([&karticom](QDialog& d) {
        auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
        EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
        if (!izbor)
            return int(QDialog::Rejected);
        izbor->show(); // as the modal run shows it
        karticom = izbor->rbMagnetnaIdentifikacija->isChecked();
        izbor->edtIdentifikator->setText("K-IVO-22");
        if (izbor->result() == 0)
            izbor->btnPotvrdi->click();
        return izbor->result();
    });
    // A refused card: told so, the cashier gives up and leaves.
    dijalozi.answer(QMessageBox::Ok, "Neispravan identifikator.");
    dijalozi.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    dijalozi.answer(QMessageBox::Yes, "Da li želite izaći iz izdavanja računa ?");
    EXPECT_TRUE(f->IzaberiDjelatnika()) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(karticom);
    EXPECT_EQ(dijalozi.pendingAnswers(), 2) << dijalozi.lastText().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " + g(f->izbrDjelatnikID))
                  .toString(),
              "Ivo");
}

} // namespace

namespace {

// A whole sale at a table as a waiter does it: the table from the floor plan, one item by its
// button and one by the search box, a quantity changed and an item cancelled, the kitchen slip
// printed raw on the kitchen printer (a network printer on a TCP port), the receipt closed.
TEST_F(ZaslonProdaje, AWholeSaleAtATablePrintsTheKitchenSlipAndGoesToThePayment) {
    testsupport::FakeRawPrinter kuhinja;
    shell::PostaviRawPrintere({{"Kuhinja", kuhinja.uri()}, {"Blagajna", "/dev/null"}});
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    dvaStolaNaTerasi();
    b.printerKuhinje("201");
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
    QList<int> placanje;
    u.OtvoriNacinPlacanja = [&placanje](pos::prodaja::TfrmPOSKnjizenjeNovo&,
                                        const pos::prodaja::OtvaranjePlacanja& o) {
        placanje << o.pozicija;
        return false;
    };

    auto f = otvori(true, 3, "stol2");
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    ASSERT_EQ(f->pozicija, 2);

    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    f->edtRoba->setText("201");
    emit f->edtRoba->returnPressed();
    ASSERT_EQ(b.stavke(2), (QStringList{"1: 1.60", "2: 3.45"}));
    upisi("2", "Količina:");
    tipka(*f, Qt::Key_Asterisk);
    ASSERT_TRUE(f->qTempStavke->Locate("RedniBroj", 1));
    dijalozi.answer(QMessageBox::Yes, "[Kava s mlijekom]");
    tipka(*f, Qt::Key_Minus);
    // Two cakes at 3.45: 6.90.
    ASSERT_EQ(b.stavke(2), (QStringList{"1: 6.90"}));

    testsupport::SlikaProzora(*f, "pos-prodaja-stol-1024x768.png", QSize(1024, 768));
    testsupport::SlikaProzora(*f, "pos-prodaja-stol-1920x1080.png", QSize(1920, 1080));
    f->btnNarudzbenicaKuhinji->click();
    const QList<QByteArray> poslovi = kuhinja.waitForJobs(1);
    ASSERT_EQ(poslovi.size(), 1);
    // The printer's reset and code page 1250 (ESC @, ESC t 45; Ž is 0x8E); the item line: number
    // in 3, name in 10, quantity in 10 with three decimals; the total right-aligned in 10.
    EXPECT_EQ(poslovi[0], QByteArray("\x1B@\x1Bt-NARUD\x8E"
                                     "BA KUHINJI\r\n"
                                     "  1 Torta           2,000\r\n"
                                     "UKUPNO:       6,90\r\n"
                                     "\r\n"));
    EXPECT_EQ(c.ExecuteScalar("SELECT NarudzbaKuhinji FROM " + b.t.Stavke + " WHERE Pozicija = 2").toInt(),
              1);

    tipka(*f, Qt::Key_F12);
    EXPECT_EQ(placanje, QList<int>{2});
    EXPECT_DOUBLE_EQ(
        c.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM " + b.t.Zaglavlja + " WHERE Pozicija = 2")
            .toDouble(),
        6.90);

    u.OtvoriNacinPlacanja = nullptr;
    u.IspisiNarudzbenicu = nullptr;
    shell::PostaviRawPrintere({});
    env = staro;
    c.Execute("DELETE FROM POSBlagajnaPozicije");
}

} // namespace

// The extra menu's buyer limit and buyer change are windows of the program: registered by the
// module, their buttons are on; the limit opens on the buyer of the position's receipt, and a
// buyer change nobody authorises opens nothing and says nothing more.
TEST_F(ZaslonProdaje, TheBuyerLimitAndBuyerChangeOfTheMenuAreTheModulesWindows) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    auto polog = pos::prodaja::uslugeProdaje().UnosPologaBlagajne;
    pos::nakon::RegistrirajIspravke(registar);
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = polog; // the fixture's till has its float
    ado::TADOConnection* glavna = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &c;
    auto pravo = framework::shellHooks().ProvjeriPravoModula;
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return false; };
    QStringList autorizacija;
    pos::prodaja::uslugeProdaje().AutorizirajKorisnika = [&](const QString& filter, const QString& fm,
                                                             const QString& n, const QString& o) {
        autorizacija = QStringList{filter, fm, n, o};
        return false;
    };
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    auto* limit = f->findChild<QPushButton*>("mnuBtnProvjeriLimitNaDokumentZaKupca");
    auto* promjena = f->findChild<QPushButton*>("mnuBtnPromjenaPoslovnogPartnera");
    ASSERT_TRUE(limit && promjena);
    EXPECT_TRUE(limit->isEnabled());
    EXPECT_TRUE(promjena->isEnabled());

    pritisni(gumbRobe(*f, "Sok od naranče"));
    const QString partner = id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Obrt Vesna', "
                                  "'vl. Vesna Kralj')");
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET PoslovniPartnerID = " + g(partner) +
              " WHERE Pozicija = " + QString::number(f->pozicija));
    QString naslov, naziv, odabran;
    dijalozi.onShownDialog([&](QDialog& d) {
        auto* p = dynamic_cast<pos::nakon::TfrmPOSProvjeraPoslovnogPartnera*>(&d);
        ASSERT_TRUE(p);
        naslov = p->windowTitle();
        naziv = p->lblNaziv2->text();
        odabran = p->cmbPartner->currentText();
        p->reject();
    });
    f->btnDodatno->click();
    limit->click();
    EXPECT_EQ(naslov, "POS - Provjera poslovnog partnera");
    EXPECT_EQ(odabran, "Obrt Vesna");
    EXPECT_EQ(naziv, "vl. Vesna Kralj");

    const int prikazano = dijalozi.shown().size();
    f->btnDodatno->click();
    promjena->click();
    EXPECT_EQ(autorizacija,
              (QStringList{"POSNeDozvoliUnosKolicine = 0 AND RobnoDozvoliOdlazakRobeUMinus = 1 ",
                           "Modul='POS blagajna' AND Dodavanje=1", "Autorizacija korisnika",
                           "Pravo dodavanja - POS blagajne"}));
    EXPECT_EQ(dijalozi.shown().size(), prikazano);

    f->close();
    framework::shellHooks().ProvjeriPravoModula = pravo;
    framework::shellHooks().connMain = glavna;
    for (const char* ime :
         {"TfrmPOSStornirajDokumentPromjenaNacinaPlacanja", "TfrmPOSProvjeraPoslovnogPartnera",
          "TfrmPOSPromjenaPoslovnogPartnera", "TfrmPologBlagajneDodatno"})
        registar.unregister(ime);
    pos::prodaja::uslugeProdaje().UnosPologaBlagajne = polog;
}

// A till with a card terminal starts with "PayPOS" on, and closing the receipt hands its card part
// to the terminal (before, the box was never ticked and no payment reached the terminal).
TEST_F(ZaslonProdaje, TheTillsCardTerminalTakesTheCardPartOfTheClosing) {
    const QString terminal =
        id(testsupport::vlasnikVeze(c),
           "INSERT INTO PostavkePaymentPOS (Oznaka, Naziv, TCP, TCP_IP, TCP_Port) VALUES ('ePay', 'Šank "
           "terminal', 1, '127.0.0.1', 9)");
    ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
        b.blagajna, {{"PaymentPosID", terminal}, {"OdmahIspisiRacun", 0}}, b.ro));
    auto f = otvori();
    ASSERT_FALSE(f->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(f->cbPayPOSTerminal->isChecked());
    EXPECT_TRUE(f->cbPayPOSTerminal->isEnabled());
    pritisni(gumbRobe(*f, "Kava s mlijekom"));
    QList<bool> naTerminal;
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = [&](pos::prodaja::TfrmPOSKnjizenjeNovo& z,
                                                            const pos::prodaja::OtvaranjePlacanja&) {
        naTerminal << z.epay_posterminal_aktivan;
        return false;
    };
    tipka(*f, Qt::Key_F12);
    // Switched off by hand, the closing leaves the terminal out.
    f->cbPayPOSTerminal->setChecked(false);
    tipka(*f, Qt::Key_F12);
    pos::prodaja::uslugeProdaje().OtvoriNacinPlacanja = nullptr;
    EXPECT_EQ(naTerminal, (QList<bool>{true, false}));
    EXPECT_FALSE(f->epay_posterminal_aktivan);
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PaymentPosID", QVariant()}}, b.ro);
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS WHERE ID = " + g(terminal));
}

// At 1024x768 the screen, maximised in the main window, is about 1016 wide: its top bar keeps
// the position and receipt number whole beside eleven receipts waiting for fiscalization, their
// count and the Fiskaliziraj button, and nothing of the bar is pushed past its right edge.
TEST_F(ZaslonProdaje, TheTopBarFitsA1024PixelScreenWithReceiptsToFiscalize) {
    ASSERT_NO_FATAL_FAILURE(fiskalneOznake());
    for (int broj = 1; broj <= 11; ++broj)
        c.Execute("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "PosBlagajnaBlagajnaID, Datum, Broj, FisZastitniKodIzdavatelja) VALUES (" +
                  g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", '2026-03-13', " +
                  QString::number(broj) + ", 'a1b2c3')");
    auto f = otvori();
    f->resize(1016, 620);
    QApplication::processEvents();
    ASSERT_EQ(f->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 11");
    ASSERT_TRUE(f->btnNaknadnaFiskalizacija->isVisible());
    EXPECT_TRUE(f->lbPozicija->text().contains("Račun: 1")) << f->lbPozicija->text().toStdString();
    EXPECT_LE(f->minimumSizeHint().width(), 1016);
    // Room is left in the bar for a receipt number of four digits.
    EXPECT_LE(f->pnlGore->minimumSizeHint().width() + f->lbPozicija->fontMetrics().horizontalAdvance("000"),
              1016);
    EXPECT_GE(f->lbPozicija->width(), f->lbPozicija->sizeHint().width()) << "the position and receipt whole";
    for (QObject* o : f->pnlGore->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) {
            EXPECT_LE(w->geometry().right(), f->pnlGore->width()) << w->objectName().toStdString();
            if (auto* gumb = qobject_cast<QPushButton*>(w)) {
                EXPECT_GE(gumb->width(), gumb->fontMetrics().horizontalAdvance(gumb->text().remove('&')))
                    << gumb->text().toStdString() << " shows its whole caption";
            }
        }
    testsupport::SlikaProzora(*f, "kafic-prodaja-1024x768.png", QSize(1016, 620));
    f.reset();
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
}
