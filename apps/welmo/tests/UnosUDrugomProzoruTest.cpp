// What the rest of the running program does while one window's entry is unsaved, as a program
// user made by KreirajKorisnika: the HR clerk's newcomer holds the session's transaction from
// "Dodaj" to its save or cancel; the main window's timers wait for it without a word to him, the
// activity log of his other windows is written once the entry ends, another window's failed start
// does not end it, and a window's own timer waits for it too. And the status bar's posting period
// after the settings of each module that has one are saved.
#include "apps/welmo/Sesija.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "payroll/obracun/DokumentObracunaPlace.h"
#include "platform/ado/ActingScope.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "razmjena/TfrmPostavkeWebAPI.h"
#include "reception/TfrmRecepcijaPregledSmjestaja.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace shelltest;
using framework::Guard;

namespace {

const QString kLozinkaUreda = "Referent-13";

QString referentUreda() {
    static const QString ime = uloga("referent");
    return ime;
}

QString vlasnikUredaVidi(const QString& upit) {
    return testsupport::connOwner().ExecuteScalar(upit).toString();
}

} // namespace

class UnosUDrugomProzoru : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(referentUreda(), kLozinkaUreda);
        ro() = subjekt("Kadrovski ured");
        const int uid =
            db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(referentUreda())).toInt();
        postavke(uid, ro(), QString());
    }
    static QString& ro() {
        static QString id;
        return id;
    }
    void SetUp() override {
        rtl::resetHooks();
        dialogs.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }
    static void prava(const char* modul) {
        for (const char* operacija : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(referentUreda(), QString::fromUtf8(modul), operacija);
    }
    void prijavi() {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
        rtl::resetHooks();
        sesija = std::make_unique<welmo::Sesija>(
            QStringList{ini.sw(), "/login", referentUreda(), kLozinkaUreda, "/nobg"}, false);
        sesija->glavniProzor().FormShow();
        sesija->glavniProzor().show();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen()) << poruke();
    }
    shell::vrpca::Ribbon& vrpca() { return *sesija->glavniProzor().ribbonTabs(); }
    void stranicaVrpce(const char* naziv) {
        QTabWidget* stranice = sesija->glavniProzor().pcRibbon;
        QWidget* s = stranice->findChild<QWidget*>(QString::fromLatin1(naziv));
        ASSERT_TRUE(s) << naziv;
        stranice->setCurrentWidget(s);
    }
    // The window the ribbon command opened among the main window's windows.
    template <class T> T* otvori(const char* akcija) {
        EXPECT_TRUE(vrpca().izvrsi(akcija)) << akcija << " " << poruke();
        T* nadjen = nullptr;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<T*>(w))
                nadjen = f;
        return nadjen;
    }
    static bool otvoreni(const QString& naslov) {
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (w->windowTitle() == naslov)
                return true;
        return false;
    }
    static ado::TADOConnection& veza() { return *framework::shellHooks().connMain; }
    // The HR form opened from the ribbon with a newcomer typed ("Dodaj") and his work place row
    // saved through its navigator: the newcomer is posted into the transaction the form holds.
    payroll::hr::TfrmKadrovskaDjelatnici* novakSRadnimMjestom(const QString& prezime) {
        auto* f = otvori<payroll::hr::TfrmKadrovskaDjelatnici>("actKadrovskaMaticnaKnjiga");
        if (!f)
            return nullptr;
        f->dbnCommand->Button(framework::nbInsert)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsInsert) << poruke();
        Guard([&] {
            f->qMain->FieldByName("Ime").SetAsString("Ana");
            f->qMain->FieldByName("Prezime").SetAsString(prezime);
            f->qMain->FieldByName("OIB").SetAsString("74125896300");
        });
        auto* nav = f->findChild<framework::TDBNavigator*>("dbnRadnaMjesta");
        EXPECT_TRUE(nav);
        if (!nav)
            return nullptr;
        nav->Button(framework::nbInsert)->click();
        EXPECT_EQ(f->qRadnaMjesta->State(), ado::dsInsert) << poruke();
        Guard([&] {
            f->qRadnaMjesta->FieldByName("OdDatuma").SetAsVariant(QDateTime(QDate(2026, 1, 2), QTime()));
            f->qRadnaMjesta->FieldByName("NemaPrimanja").SetAsVariant(1);
        });
        nav->Button(framework::nbPost)->click();
        EXPECT_FALSE(ado::InEditModes(f->qRadnaMjesta->State())) << poruke();
        EXPECT_TRUE(veza().InTransaction());
        return f;
    }
    std::string poruke() const {
        QStringList t;
        for (const auto& p : dialogs.shown())
            t << p.text;
        return t.join(" | ").toStdString();
    }
    QString zapisnik() {
        shell::IsprazniZapisnik();
        QFile f(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini{{{"WebAPI/Aktivan", "1"}}};
    std::unique_ptr<welmo::Sesija> sesija;
};

// The clerk's newcomer is open in the employee form ("Dodaj", not yet saved) when the main
// window's order timer ticks and he opens the work places' register beside it: the tick does
// nothing and tells him nothing (the program log says it waited), the register opens, and its
// entry in the activity log is not written into the newcomer's transaction. Cancelled, the
// newcomer leaves no row, the register's entry and the clerk's own "Dodaj" are in the log, and the
// next tick does the timer's work (it says the automatic download is not there yet and stops).
TEST_F(UnosUDrugomProzoru, TimersAndTheActivityLogWaitForTheNewcomersEntry) {
    prava("Kadrovska evidencija");
    // The clerk also keeps the web shop's settings: the orders come down by themselves.
    testsupport::dajOpcePravoKorisniku(referentUreda(), "VazniMaticniIFiskalniPodaci");
    const auto vrati = qScopeGuard([] { testsupport::vlasnikVeze(db()).Execute("DELETE FROM WebAPI"); });
    ASSERT_NO_FATAL_FAILURE(prijavi());
    {
        razmjena::TfrmPostavkeWebAPI f(nullptr, ro());
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert) << poruke();
        Guard([&] {
            f.qMain->FieldByName("WebApiAccessCode").SetValue("pristup");
            f.qMain->FieldByName("WebApiUserCode").SetValue("korisnik");
            f.qMain->FieldByName("WebApiURLImport").SetValue("https://trgovina.example.hr/api");
            f.qMain->FieldByName("WebApiAutoImportRobe").SetValue(0);
            f.qMain->FieldByName("WebApiAutoImportRobeIntervalSec").SetValue(60);
            f.qMain->FieldByName("WebApiAutoExportNarudzbe").SetValue(1);
            f.qMain->FieldByName("WebApiAutoExportNarudzbeIntervalSec").SetValue(90);
        });
        f.rbMarker->setChecked(true);
        f.rbNacinPrijenosaAPI->setChecked(true);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke();
    }
    // The timers are set at sign-in.
    ASSERT_NO_FATAL_FAILURE(prijavi());
    shell::TfrmMain& glavni = sesija->glavniProzor();
    ASSERT_TRUE(glavni.timerWebApiExportSaWeba->isActive());

    auto* djelatnici = otvori<payroll::hr::TfrmKadrovskaDjelatnici>("actKadrovskaMaticnaKnjiga");
    ASSERT_TRUE(djelatnici) << poruke();
    djelatnici->dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(djelatnici->qMain->State(), ado::dsInsert) << poruke();
    Guard([&] {
        djelatnici->qMain->FieldByName("Ime").SetAsString("Ivo");
        djelatnici->qMain->FieldByName("Prezime").SetAsString("Novak-Timer");
    });
    ASSERT_TRUE(veza().InTransaction());
    // The clerk's focus stays in the newcomer's window.
    QApplication::setActiveWindow(&glavni);
    djelatnici->setFocus();

    const QString pristupi =
        "SELECT count(*) FROM PregledAktivnosti WHERE Forma = 'Radna mjesta' AND Akcija = "
        "'Pristup' AND Korisnik = " +
        sql(referentUreda());
    const QString prije = vlasnikUredaVidi(pristupi);
    dialogs.clear();
    for (int tik = 0; tik < 2; ++tik)
        QMetaObject::invokeMethod(glavni.timerWebApiExportSaWeba, "timeout");
    EXPECT_TRUE(dialogs.shown().isEmpty()) << poruke();
    EXPECT_TRUE(glavni.timerWebApiExportSaWeba->isActive());
    EXPECT_EQ(
        zapisnik().count(QString::fromUtf8("timerWebApiExportSaWeba: preskočeno dok je u drugom prozoru "
                                           "u tijeku unos")),
        2);
    // The register's command clicked on the ribbon.
    const QList<QAction*> radnaMjesta = vrpca().stavke("actKadrovskaRadnaMjesta");
    ASSERT_FALSE(radnaMjesta.isEmpty());
    radnaMjesta.first()->trigger();
    ASSERT_TRUE(otvoreni("Kadrovska evidencija - Radna mjesta")) << poruke();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << poruke();
    EXPECT_EQ(djelatnici->qMain->State(), ado::dsInsert) << "the newcomer's entry goes on";
    EXPECT_EQ(vlasnikUredaVidi(pristupi), prije);
    // Opening a window is not what the program log records, waiting or not.
    EXPECT_FALSE(zapisnik().contains("Radna mjesta: Pristup")) << zapisnik().right(600).toStdString();

    dialogs.answer(QMessageBox::No, "spremiti");
    djelatnici->dbnPC->Button(framework::nbCancel)->click();
    ASSERT_EQ(djelatnici->qMain->State(), ado::dsBrowse) << poruke();
    EXPECT_FALSE(veza().InTransaction());
    EXPECT_EQ(vlasnikUredaVidi("SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = 'Novak-Timer'"),
              "0");
    const int odgodjeno = vlasnikUredaVidi(pristupi).toInt() - prije.toInt();
    // The clerk's own "Dodaj" is in the usage log though its newcomer was cancelled.
    EXPECT_EQ(
        vlasnikUredaVidi("SELECT count(*) FROM PregledAktivnosti WHERE Forma = 'Djelatnici' AND Akcija = "
                         "'Dodavanje zapisa' AND Korisnik = " +
                         sql(referentUreda())),
        "1");

    dialogs.clear();
    QMetaObject::invokeMethod(glavni.timerWebApiExportSaWeba, "timeout");
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Web API autoexport narudžbi s weba je u fazi izrade..."));
    EXPECT_FALSE(glavni.timerWebApiExportSaWeba->isActive());

    // The register opened again with no entry held writes the same entries at once.
    for (QWidget* w : framework::shellHooks().OtvoreneForme())
        if (w->windowTitle() == "Kadrovska evidencija - Radna mjesta")
            w->close();
    const int prijeSlobodno = vlasnikUredaVidi(pristupi).toInt();
    radnaMjesta.first()->trigger();
    const int slobodno = vlasnikUredaVidi(pristupi).toInt() - prijeSlobodno;
    EXPECT_GT(slobodno, 0);
    EXPECT_EQ(odgodjeno, slobodno);
}

// The clerk's newcomer and his work place row are held unsaved when, in the work places' register
// beside it, a payroll run is locked: its routine cannot begin its transaction and, as it does on
// every failure, rolls back and reports. The newcomer's entry goes on untouched (the program log
// says the rollback was not done) and his save writes him and his row whole.
TEST_F(UnosUDrugomProzoru, AnotherWindowsFailedStartLeavesTheNewcomerWhole) {
    prava("Kadrovska evidencija");
    ASSERT_NO_FATAL_FAILURE(prijavi());
    auto* djelatnici = novakSRadnimMjestom("Kovač-Cijela");
    ASSERT_TRUE(djelatnici) << poruke();
    const QList<QAction*> radnaMjesta = vrpca().stavke("actKadrovskaRadnaMjesta");
    ASSERT_FALSE(radnaMjesta.isEmpty());
    radnaMjesta.first()->trigger();
    QWidget* registar = nullptr;
    for (QWidget* w : framework::shellHooks().OtvoreneForme())
        if (w->windowTitle() == "Kadrovska evidencija - Radna mjesta")
            registar = w;
    ASSERT_TRUE(registar) << poruke();
    zapisnik();
    QString greska;
    {
        const ado::ActingScope uRegistru(registar);
        payroll::obracun::DokumentObracunaPlace obracuni(veza(), ro());
        const framework::Odbijanje odbijeno =
            obracuni.Zakljucaj(QUuid::createUuid().toString(QUuid::WithoutBraces), true);
        EXPECT_TRUE(odbijeno);
        greska = odbijeno.poruka;
    }
    EXPECT_TRUE(greska.startsWith(QString::fromUtf8("U drugom prozoru je u tijeku nespremljen unos")))
        << greska.toStdString();
    EXPECT_TRUE(veza().InTransaction());
    EXPECT_EQ(djelatnici->qMain->State(), ado::dsEdit) << "the newcomer's entry goes on";
    EXPECT_TRUE(zapisnik().contains(QString::fromUtf8("Poništavanje transakcije nije izvršeno")))
        << zapisnik().right(600).toStdString();

    dialogs.clear();
    djelatnici->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(djelatnici->qMain->State(), ado::dsBrowse) << poruke();
    EXPECT_FALSE(veza().InTransaction());
    EXPECT_EQ(vlasnikUredaVidi("SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = 'Kovač-Cijela' AND "
                               "OIB = '74125896300'"),
              "1");
    EXPECT_EQ(
        vlasnikUredaVidi("SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta R JOIN KadrovskaDjelatnici "
                         "D ON D.ID = R.DjelatnikID WHERE D.Prezime = 'Kovač-Cijela' AND R.NemaPrimanja = 1 "
                         "AND R.OdDatuma = '2026-01-02'"),
        "1");
}

// The clerk's newcomer is unsaved when the work places' register is opened beside it (its
// activity-log entries wait for the entry's end), and the session signs in again as another
// program user without the HR form being closed: the waiting entries are written before the
// connection closes, under the clerk who made them, and none of them later under the next user.
TEST_F(UnosUDrugomProzoru, WaitingLogEntriesStayWithTheUserWhoLeaves) {
    prava("Kadrovska evidencija");
    const QString sljedeci = uloga("sljedeci");
    testsupport::kreirajKorisnikaPrograma(sljedeci, kLozinkaUreda);
    ASSERT_NO_FATAL_FAILURE(prijavi());
    auto* djelatnici = novakSRadnimMjestom("Babić-Odjava");
    ASSERT_TRUE(djelatnici) << poruke();
    const QString pristupi =
        "SELECT count(*) FROM PregledAktivnosti WHERE Forma = 'Radna mjesta' AND Akcija = 'Pristup' AND "
        "Korisnik = ";
    const int prije = vlasnikUredaVidi(pristupi + sql(referentUreda())).toInt();
    const QList<QAction*> radnaMjesta = vrpca().stavke("actKadrovskaRadnaMjesta");
    ASSERT_FALSE(radnaMjesta.isEmpty());
    radnaMjesta.first()->trigger();
    ASSERT_TRUE(otvoreni("Kadrovska evidencija - Radna mjesta")) << poruke();
    ASSERT_EQ(vlasnikUredaVidi(pristupi + sql(referentUreda())).toInt(), prije) << "the entries wait";

    const ado::ConnectionParams p = veza().Params();
    ASSERT_TRUE(
        shell::dmMain->Login(p.Server + "," + QString::number(p.Port), p.Database, sljedeci, kLozinkaUreda))
        << poruke();
    EXPECT_FALSE(veza().InTransaction());
    EXPECT_GT(vlasnikUredaVidi(pristupi + sql(referentUreda())).toInt(), prije);
    EXPECT_EQ(vlasnikUredaVidi("SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = 'Babić-Odjava'"),
              "0");
    // The next user's first transaction ends with nothing of the clerk's left to write.
    veza().BeginTrans();
    veza().Execute("SET LOCAL lock_timeout = '5s'");
    veza().CommitTrans();
    EXPECT_EQ(vlasnikUredaVidi(pristupi + sql(sljedeci)), "0");
}

// The clerk signs out from the ribbon with his newcomer unsaved and the work places' register open:
// the HR form asks whether to save (here not) and cancels the newcomer although the sign-out, not
// the form, closes it; the register's waiting entries are written under him before the login
// dialog asks for the next user (the clerk again).
TEST_F(UnosUDrugomProzoru, SigningOutCancelsTheNewcomerAndWritesTheWaitingEntries) {
    prava("Kadrovska evidencija");
    ASSERT_NO_FATAL_FAILURE(prijavi());
    auto* djelatnici = novakSRadnimMjestom("Jurić-Odjava");
    ASSERT_TRUE(djelatnici) << poruke();
    const QString pristupi =
        "SELECT count(*) FROM PregledAktivnosti WHERE Forma = 'Radna mjesta' AND Akcija = "
        "'Pristup' AND Korisnik = " +
        sql(referentUreda());
    const int prije = vlasnikUredaVidi(pristupi).toInt();
    const QList<QAction*> radnaMjesta = vrpca().stavke("actKadrovskaRadnaMjesta");
    ASSERT_FALSE(radnaMjesta.isEmpty());
    radnaMjesta.first()->trigger();
    ASSERT_TRUE(otvoreni("Kadrovska evidencija - Radna mjesta")) << poruke();
    ASSERT_FALSE(zapisnik().contains(QString::fromUtf8("Poništavanje transakcije nije izvršeno")));

    dialogs.answer(QMessageBox::No, "spremiti");
    QString prijePrijave;
    dialogs.onDialog([&](QDialog& d) {
        auto& prijava = dynamic_cast<shell::TfrmPrijava&>(d);
        prijePrijave = QString("%1 %2 %3")
                           .arg(veza().InTransaction())
                           .arg(vlasnikUredaVidi(pristupi).toInt() > prije)
                           .arg(vlasnikUredaVidi(
                               "SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = 'Jurić-Odjava'"));
        prijava.show();
        prijava.edtKorisnickoIme->setText(referentUreda());
        prijava.edtLozinka->setText(kLozinkaUreda);
        prijava.btnPotvrdi->click();
        return prijava.result();
    });
    dialogs.onDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        izbor.show();
        EXPECT_TRUE(izbor.odaberi(ro()));
        izbor.btnPotvrdi->click();
        return izbor.result();
    });
    // Clicked on the ribbon.
    const QList<QAction*> odjava = vrpca().stavke("actOdjaviSe");
    ASSERT_FALSE(odjava.isEmpty());
    odjava.first()->trigger();
    EXPECT_EQ(prijePrijave, "0 1 0") << poruke();
    EXPECT_FALSE(otvoreni("Kadrovska evidencija - Radna mjesta"));
    // The form's own cancel is no other window's rollback refused.
    EXPECT_FALSE(zapisnik().contains(QString::fromUtf8("Poništavanje transakcije nije izvršeno")))
        << zapisnik().right(600).toStdString();
}

// The reception's overview is open beside the HR form while the clerk's newcomer is unsaved: the
// overview's cleaning timer (it writes the rooms' statuses) skips its tick without a box to the
// clerk, the program log says so, and the newcomer's entry goes on.
TEST_F(UnosUDrugomProzoru, TheReceptionsCleaningTimerWaitsForTheNewcomer) {
    prava("Kadrovska evidencija");
    ASSERT_NO_FATAL_FAILURE(prijavi());
    auto* djelatnici = novakSRadnimMjestom("Horvat-Recepcija");
    ASSERT_TRUE(djelatnici) << poruke();
    reception::TfrmRecepcijaPregledSmjestaja recepcija(nullptr, veza());
    recepcija.RunCreate();
    recepcija.show();
    QApplication::setActiveWindow(&sesija->glavniProzor());
    djelatnici->setFocus();
    zapisnik();
    dialogs.clear();
    QMetaObject::invokeMethod(&recepcija.tmrCiscenje, "timeout");
    EXPECT_TRUE(dialogs.shown().isEmpty()) << poruke();
    EXPECT_EQ(
        zapisnik().count(QString::fromUtf8("tmrCiscenje: preskočeno dok je u drugom prozoru u tijeku unos")),
        1);
    EXPECT_TRUE(veza().InTransaction());
    EXPECT_EQ(djelatnici->qMain->State(), ado::dsEdit);
    dialogs.answer(QMessageBox::No, "spremiti");
    djelatnici->dbnPC->Button(framework::nbCancel)->click();
    EXPECT_FALSE(veza().InTransaction());
    EXPECT_EQ(vlasnikUredaVidi("SELECT count(*) FROM KadrovskaDjelatnici WHERE Prezime = 'Horvat-Recepcija'"),
              "0");
}

// A clerk of the goods, purchasing, sales, interest, production and cash-book modules saves each
// module's settings from its ribbon page with a new posting period (the cash book: a year): the status bar
// shows the saved one at once, before any other page is chosen. The clerk has no settings row
// of these modules before (each window makes his row as it opens).
TEST_F(UnosUDrugomProzoru, TheStatusBarShowsTheSavedPeriodOfEachModulesSettings) {
    const struct {
        const char* stranica;
        const char* akcija;
        const char* modul;
        const char* tablica;
        QDate od, doDatuma; // a posting period; none: a year
        const char* godina;
        const char* panel2;
        const char* panel3;
        const char* poljeOd = "KnjizenjeOdDatuma";
        const char* poljeDo = "KnjizenjeDoDatuma";
    } slucajevi[] = {
        {"tsSkladisno",
         "actSkladisnoPostavke",
         "Skladišno poslovanje",
         "SkladisnoPostavke",
         {2026, 2, 1},
         {2026, 11, 30},
         nullptr,
         "Od datuma: 01.02.2026",
         "Do datuma: 30.11.2026"},
        {"tsNabava",
         "actNabavaPostavke",
         "Nabava",
         "NabavaPostavke",
         {2026, 3, 1},
         {2026, 10, 31},
         nullptr,
         "Od datuma: 01.03.2026",
         "Do datuma: 31.10.2026"},
        {"tsFakturiranje",
         "actFakturiranjePostavke",
         "Prodaja",
         "FakturiranjePostavke",
         {2026, 4, 1},
         {2026, 9, 30},
         nullptr,
         "Od datuma: 01.04.2026",
         "Do datuma: 30.09.2026"},
        {"tsKamate",
         "actKamatePostavke",
         "Kamate",
         "KamatePostavke",
         {2026, 5, 1},
         {2026, 8, 31},
         nullptr,
         "Od datuma: 01.05.2026",
         "Do datuma: 31.08.2026"},
        {"tsProizvodnja",
         "actProizvodnjaPostavke",
         "Proizvodnja",
         "ProizvodnjaPostavke",
         {2026, 6, 1},
         {2026, 7, 31},
         nullptr,
         "Od datuma: 01.06.2026",
         "Do datuma: 31.07.2026",
         "meOdDatuma",
         "meDoDatuma"},
        {"tsGlavnaBlagajna",
         "actBlagajnaPostavke",
         "Glavna blagajna",
         "BlagajnaPostavke",
         {},
         {},
         "2026",
         "Godina: 2026",
         ""},
    };
    for (const auto& s : slucajevi)
        prava(s.modul);
    ASSERT_NO_FATAL_FAILURE(prijavi());
    shell::TfrmMain& glavni = sesija->glavniProzor();
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.akcija);
        ASSERT_EQ(
            vlasnikUredaVidi(QString("SELECT count(*) FROM %1 WHERE UserID = (SELECT uid FROM sysusers WHERE "
                                     "name = %2)")
                                 .arg(QString::fromLatin1(s.tablica), sql(referentUreda()))),
            "0");
        ASSERT_NO_FATAL_FAILURE(stranicaVrpce(s.stranica));
        EXPECT_NE(glavni.panel(2).toStdString(), s.panel2);
        dialogs.clear();
        // A window the command shows as a dialog stays open for the clerk's typing.
        dialogs.onShownDialog([](QDialog&) {});
        ASSERT_TRUE(vrpca().izvrsi(s.akcija)) << poruke();
        QWidget* prozor = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && w->inherits("framework::TfrmInheritForm") &&
                w->findChild<QWidget*>(s.godina ? "Godina" : s.poljeOd))
                prozor = w;
        ASSERT_TRUE(prozor) << poruke();
        if (s.godina) {
            auto* godina = prozor->findChild<QLineEdit*>("Godina");
            ASSERT_TRUE(godina);
            godina->setText(QString::fromLatin1(s.godina));
        } else if (auto* od = prozor->findChild<QDateEdit*>(s.poljeOd)) {
            auto* doDatuma = prozor->findChild<QDateEdit*>(s.poljeDo);
            ASSERT_TRUE(doDatuma);
            od->setDate(s.od);
            doDatuma->setDate(s.doDatuma);
        } else {
            auto* odUnos = prozor->findChild<framework::TKWDateEdit*>(s.poljeOd);
            auto* doUnos = prozor->findChild<framework::TKWDateEdit*>(s.poljeDo);
            ASSERT_TRUE(odUnos && doUnos);
            odUnos->SetDate(s.od);
            doUnos->SetDate(s.doDatuma);
        }
        QPushButton* potvrdi = nullptr;
        for (auto* b : prozor->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Potvrdi"))
                potvrdi = b;
        ASSERT_TRUE(potvrdi);
        const QPointer<QWidget> otvoren(prozor);
        potvrdi->click();
        EXPECT_EQ(glavni.panel(2).toStdString(), s.panel2) << poruke();
        EXPECT_EQ(glavni.panel(3).toStdString(), s.panel3);
        if (otvoren)
            otvoren->close();
        dialogs.clear();
    }
}
