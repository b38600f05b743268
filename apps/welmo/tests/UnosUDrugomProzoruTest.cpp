// What the rest of the running program does while one window's entry is unsaved, as a program
// user made by KreirajKorisnika: the HR clerk's newcomer holds the session's transaction from
// "Dodaj" to its save or cancel; the main window's timers wait for it without a word to him, the
// activity log of his other windows is written once the entry ends. And the status bar's posting
// period after the settings of each module that has one are saved.
#include "apps/welmo/Sesija.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "razmjena/TfrmPostavkeWebAPI.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/frmMain.h"
#include "shell/ribbon/Ribbon.h"
#include "shell/tests/ShellTestDb.h"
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
    ribbon::Ribbon& vrpca() { return *sesija->glavniProzor().ribbonTabs(); }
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

// A clerk of the goods, purchasing, sales, interest and cash-book modules saves each module's
// settings from its ribbon page with a new posting period (the cash book: a year): the status bar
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
                w->findChild<QWidget*>(s.godina ? "Godina" : "KnjizenjeOdDatuma"))
                prozor = w;
        ASSERT_TRUE(prozor) << poruke();
        if (s.godina) {
            auto* godina = prozor->findChild<QLineEdit*>("Godina");
            ASSERT_TRUE(godina);
            godina->setText(QString::fromLatin1(s.godina));
        } else {
            auto* od = prozor->findChild<QDateEdit*>("KnjizenjeOdDatuma");
            auto* doDatuma = prozor->findChild<QDateEdit*>("KnjizenjeDoDatuma");
            ASSERT_TRUE(od && doDatuma);
            od->setDate(s.od);
            doDatuma->setDate(s.doDatuma);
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
