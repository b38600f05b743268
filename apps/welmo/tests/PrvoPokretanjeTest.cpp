// A new installation as its first administrator meets it, offscreen through the dialog seam:
// an empty database, its initial data, the entity chooser, its register (with the register's
// own window), the first entity with its form of organisation, and the main window of the
// same run with the modules' tabs and the shell's own commands; then a production worker the
// administrator made, whose production windows offer the document kinds the initial data ships.
#include "apps/welmo/Sesija.h"
#include "apps/welmo/tests/DatotekaKonstanti.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace shelltest;

namespace {

const QString kLozinkaPrvoPokretanje = "Prvi-1";

QString administrator() {
    static const QString ime = uloga("admin");
    return ime;
}

QString proizvodjac() {
    static const QString ime = uloga("proizvodjac");
    return ime;
}

// The names of the kinds a document window's kind list offers, in its order.
QStringList ponudjeneVrste(const QComboBox& c) {
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        if (!c.itemText(i).isEmpty())
            out << c.itemText(i);
    return out;
}

int prava() {
    return db().ExecuteScalar("SELECT count(*) FROM Prava").toInt();
}

// Tabs of the ribbon the user sees, in order.
QStringList vidljiveKartice(shell::TfrmMain& main) {
    QStringList out;
    for (int i = 0; i < main.pcRibbon->count(); ++i)
        if (main.pcRibbon->isTabVisible(i))
            out << main.pcRibbon->tabText(i);
    return out;
}

} // namespace

class PrvoPokretanje : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The installation's administrator owns the database (so it is "dbo", user 1, whom
        // the initial data gives its rights and settings). Its modules and rights come from the
        // initial data only.
        testsupport::oduzmiZadanaPrava();
        // A copy after a first run is new again: its rights rows go, and program users write
        // every table as the set-up leaves them until the first start holds the writes.
        testsupport::connOwner().Execute("DELETE FROM PravaModuli; DELETE FROM Prava");
        testsupport::otvoriPisanjeProgramskimKorisnicima();
        korisnik(administrator(), kLozinkaPrvoPokretanje);
        testsupport::connSuperuser().Execute("ALTER DATABASE \"" + testsupport::suiteDatabaseName() +
                                             "\" OWNER TO \"" + administrator() + "\"");
        // The suite's owner, who made the copy, still works in it beside the new owner.
        testsupport::connSuperuser().Execute("GRANT CONNECT ON DATABASE \"" +
                                             testsupport::suiteDatabaseName() + "\" TO \"" +
                                             QString(testsupport::kOwnerName) + "\"");
        ASSERT_TRUE(postaviDatotekuKonstanti());
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    static void TearDownTestSuite() {
        testsupport::connSuperuser().Execute("DROP OWNED BY \"" + proizvodjac() +
                                             "\"; DROP ROLE IF EXISTS \"" + proizvodjac() + "\"");
    }
    void SetUp() override { rtl::resetHooks(); }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    // One run of the program as main.cpp makes it, its start-up sequence included.
    void pokreni() {
        delete shell::GlobalniParametri;
        shell::GlobalniParametri = nullptr;
        delete shell::GlobalniDatabaseIpAdresa;
        shell::GlobalniDatabaseIpAdresa = nullptr;
        sesija.reset();
        sesija = std::make_unique<welmo::Sesija>(
            QStringList{ini.sw(), "/login", administrator(), kLozinkaPrvoPokretanje, "/nobg"}, false);
        sesija->glavniProzor().FormShow();
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini;
    std::unique_ptr<welmo::Sesija> sesija;
};

TEST_F(PrvoPokretanje, FromAnEmptyDatabaseToTheMainWindowOfTheModulesInOneRun) {
    ASSERT_EQ(prava(), 0);
    ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM RadneOrganizacije").toInt(), 0);

    // The chooser is empty; "Ažuriranje" opens the entity register, where the administrator
    // adds the first entity with its form of organisation (the initial data is already
    // there), and the chooser lists it on return.
    bool registarOtvoren = false;
    dialogs.onShownDialog([&](QDialog& d) {
        auto& izbor = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        EXPECT_EQ(izbor.lstRadneOrganizacije->count(), 0);
        EXPECT_GT(prava(), 0) << "the initial data is filled before the entity choice";
        dialogs.onDialog([&](QDialog& r) {
            auto& registar = dynamic_cast<framework::TfrmInheritAzuriranje&>(r);
            registar.show();
            registarOtvoren = true;
            EXPECT_EQ(registar.windowTitle(), "Poslovni subjekti");
            QPushButton* dodaj = registar.dbnPC->Button(framework::nbInsert);
            auto* naziv = registar.findChild<framework::TDBEdit*>("edtNaziv");
            framework::TKWLookupEdit* oblik = nullptr;
            for (auto* e : registar.findChildren<framework::TKWLookupEdit*>())
                if (e->FieldName() == "OblikRadneOrganizacijeID")
                    oblik = e;
            if (!registar.qMain->Active() || !dodaj->isEnabled() || !naziv || !oblik) {
                ADD_FAILURE() << "the register opens on its rows, with Dodaj, Naziv and Oblik";
                return int(QDialog::Rejected);
            }
            EXPECT_EQ(registar.qMain->FieldByName("Naziv").AsString(), "NOVA");
            dodaj->click();
            naziv->setFocus();
            QTest::keyClicks(naziv, "Probna d.o.o.");
            oblik->setFocus();
            QTest::keyClicks(oblik, "Podu");
            EXPECT_EQ(oblik->text(), QString::fromUtf8("Poduzeće")) << "typing completes the form";
            registar.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(registar.qMain->State(), ado::dsBrowse);
            registar.close(); // the window's close button: it frees itself
            return int(QDialog::Rejected);
        });
        izbor.btnAzuriranje->click();
        QStringList nazivi;
        for (int i = 0; i < izbor.lstRadneOrganizacije->count(); ++i)
            nazivi << izbor.lstRadneOrganizacije->item(i)->data(Qt::UserRole + 1).toString();
        nazivi.sort();
        EXPECT_EQ(nazivi, (QStringList{"NOVA", "Probna d.o.o."}));
        const QString probna =
            db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM RadneOrganizacije WHERE Naziv = "
                               "'Probna d.o.o.'")
                .toString();
        ASSERT_TRUE(izbor.odaberi(probna));
        izbor.btnPotvrdi->click();
    });
    pokreni();
    EXPECT_TRUE(registarOtvoren);
    EXPECT_EQ(db().ExecuteScalar("SELECT o.Naziv FROM RadneOrganizacije r JOIN ObliciRadnihOrganizacija o ON "
                                 "o.ID = r.OblikRadneOrganizacijeID WHERE r.Naziv = 'Probna d.o.o.'")
                  .toString(),
              QString::fromUtf8("Poduzeće"));

    // The same run goes on to the main window: no restart, and the tabs of every module the
    // initial data gave the administrator, the bookkeeping tab of a company among them.
    shell::TfrmMain& main = sesija->glavniProzor();
    EXPECT_FALSE(shell::ProgramSePonovoPokrece());
    ASSERT_TRUE(main.prijavljen());
    for (const auto& s : dialogs.shown()) {
        EXPECT_FALSE(s.text.contains("se ne nalazi u popisu korisnika")) << s.text.toStdString();
        EXPECT_FALSE(s.text.contains("ponovo pokrenete")) << s.text.toStdString();
        EXPECT_NE(s.text, "Za poslovni subjekt nije definiran oblik radne organizacije!");
    }
    QStringList kartice = vidljiveKartice(main);
    kartice.sort();
    QStringList ocekivane{
        "Program",     "Financijsko",  "Kamate",        "Nabava",       "Skladišno",
        "Proizvodnja", "Servis",       "Prodaja",       "POS",          "Blagajna",
        "Osnovna",     "Kadrovska",    "Plaće",         "Drugi dohoci", "Nalozi za plaćanje",
        "Uredsko",     "Putni nalozi", "Preraspodjela", "Recepcija"};
    ocekivane.sort();
    EXPECT_EQ(kartice, ocekivane);
    // The first administrator holds the general rights that gate the ribbon's registers
    // (goods, users, important master and fiscal data ...), may let goods go below zero
    // stock (the sales documents ask for a user with that right) and control the documents'
    // and tills' day statuses, and none of the refusing ones.
    for (const char* pravo : {"MaticniPodaci", "VazniMaticniIFiskalniPodaci", "Korisnici", "Postavke",
                              "RadneOrganizacije", "InicijalizacijaPodataka", "PrikazEvidencijeAktivnosti",
                              "RobnoDozvoliOdlazakRobeUMinus", "KontrolaStatusaDokumenata"})
        EXPECT_TRUE(main.posebnoPravo(pravo)) << pravo;
    for (const char* pravo :
         {"NeUvidNabavneCijene", "POSOnemoguciUvidUEvidencijuRacuna", "POSNeDozvoliUnosCijene"})
        EXPECT_FALSE(main.posebnoPravo(pravo)) << pravo;
    // Goods going below zero stock ask for a user with that right: the first administrator
    // (the database owner) is offered under the login it signed in with and authorizes with the
    // password.
    {
        shell::TfrmIzborAutorizacijaKorisnika dlg(&main);
        dlg.filterKorisnici = "RobnoDozvoliOdlazakRobeUMinus = 1";
        dlg.opisPrava = "Pravo za odlazak robe u minus";
        dlg.show();
        ASSERT_EQ(dlg.cmbKorisnici->count(), 1);
        EXPECT_EQ(dlg.cmbKorisnici->currentText(), administrator());
        dlg.edtPass->setText(kLozinkaPrvoPokretanje);
        dlg.btnIzaberi->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    shell::vrpca::Ribbon& vrpca = *main.ribbonTabs();
    for (const char* akcija : {"actIzlaz", "actOdjaviSe", "actRadnaOrganizacija", "actPomocOProgramu"})
        EXPECT_TRUE(vrpca.omogucena(akcija)) << akcija;
    main.show();
    dialogs.answer(QMessageBox::Yes, "Želite izaći iz programa?");
    vrpca.izvrsi("actIzlaz");
    EXPECT_FALSE(main.isVisible());

    // A production worker: a program user with the production module and its rights in the new
    // entity, as the administrator gives them. The ribbon's production windows open on the kinds
    // the initial data ships, each window listing the kinds of its own side.
    testsupport::connOwner().Execute("SELECT KreirajKorisnika(" + sql(proizvodjac()) + ", " +
                                     sql(kLozinkaPrvoPokretanje) + ")");
    testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + proizvodjac() + "\"");
    const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(proizvodjac())).toInt();
    const QString probna =
        db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM RadneOrganizacije WHERE Naziv = "
                           "'Probna d.o.o.'")
            .toString();
    const QString proizvodnja =
        db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM Moduli WHERE Naziv = 'Proizvodnja'")
            .toString();
    ASSERT_FALSE(proizvodnja.isEmpty()) << "the initial data ships the production module";
    postavke(uid, probna, proizvodnja);
    pravoModula(uid, proizvodnja, true, true);
    sesija.reset();
    sesija = std::make_unique<welmo::Sesija>(
        QStringList{ini.sw(), "/login", proizvodjac(), kLozinkaPrvoPokretanje, "/nobg"}, false);
    dialogs.clear();
    dialogs.allowUnscriptedNotices(true);
    shell::TfrmMain& radnik = sesija->glavniProzor();
    radnik.FormShow();
    radnik.show();
    ASSERT_TRUE(radnik.prijavljen());
    shell::vrpca::Ribbon& vrpcaRadnika = *radnik.ribbonTabs();
    const auto zadnji = [](auto* vrsta) {
        decltype(vrsta) f = nullptr;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* t = dynamic_cast<decltype(vrsta)>(w))
                f = t;
        return f;
    };
    const QString izdatnice = QString::fromUtf8("Izdatnice reporomaterijala proizvodnje");
    const struct {
        const char* akcija;
        QString vrsta;
    } izdavanja[] = {{"actProizvodnjaIzdatniceRepromaterijalaProizvodnje", izdatnice},
                     {"actRadniNalogZaObradu", "Nalog za obradu"}};
    for (const auto& a : izdavanja) {
        ASSERT_TRUE(vrpcaRadnika.izvrsi(a.akcija)) << a.akcija;
        auto* f = zadnji(static_cast<goods::proizvodnja::TfrmProizvodnjaKnjizenje*>(nullptr));
        ASSERT_TRUE(f) << a.akcija;
        EXPECT_EQ(f->qFilter->FieldByName("Naziv").AsString(), a.vrsta) << a.akcija;
        EXPECT_EQ(ponudjeneVrste(*f->cmbFilter), (QStringList{izdatnice, "Nalog za obradu"})) << a.akcija;
        f->close();
    }
    // The production receipts open on the purchase form on their own kind.
    ASSERT_TRUE(vrpcaRadnika.izvrsi("actProizvodnjaPrijemniListoviProizvodnje"));
    auto* primke = zadnji(static_cast<goods::nabava::TfrmNabavaKnjizenje*>(nullptr));
    ASSERT_TRUE(primke);
    EXPECT_EQ(primke->qFilter->FieldByName("Naziv").AsString(), "Prijemni list proizvodnje");
    for (const auto& s : dialogs.shown())
        EXPECT_FALSE(s.text.startsWith("Prvo morate definirati dokumente")) << s.text.toStdString();
}
