// The ribbon's own routines: backup on request, releasing till positions, refreshing the
// public address and remote support.
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "shell/vrpca/RibbonRutine.h"
#include "testsupport/ScriptedDialogs.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace shell::vrpca;
using namespace framework;

struct Backup : IZastitaPodataka {
    QString l1, l2;
    int runs = 0;
    QString lokacija1() override { return l1; }
    QString lokacija2() override { return l2; }
    void PokreniBackupPoZakljuckuBlagajne() override { ++runs; }
};

TEST(RibbonRoutines, BackupNeedsALocationAndAConfirmation) {
    struct Case {
        const char* modul;
        QString l1, l2;
        int answer; // 0: no question expected
        const char* message;
        int runs;
    };
    const Case cases[] = {
        {"Prodaja", "", "", 0,
         "Sigurnosna kopija podataka omogućena je samo ako je u općim postavkama definirana "
         "Lokacija 1 ili Lokacija 2 sigurnosne kopije.",
         0},
        {"Recepcija", "", "", 0, nullptr, 0},
        {"POS blagajna", "", "/backup2", QMessageBox::Yes, "Želite napraviti sigurnosnu kopiju podataka?", 1},
        {"Recepcija", "/backup", "", QMessageBox::No, "Želite napraviti sigurnosnu kopiju podataka?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modul);
        testsupport::ScriptedDialogs dialogs;
        if (c.answer)
            dialogs.answer(c.answer);
        Backup env;
        env.l1 = c.l1;
        env.l2 = c.l2;
        zastitaPodataka(env, c.modul);
        EXPECT_EQ(dialogs.lastText(), c.message ? QString::fromUtf8(c.message) : QString());
        EXPECT_EQ(env.runs, c.runs);
    }
}

class Host : public IRibbonHost {
public:
    QMdiArea mdi;
    QStringList closed;
    int opened = 0;
    QWidget* ownerWidget() override { return &mdi; }
    bool ProvjeriPravoModula(const QString&, const QString&, bool) override { return true; }
    bool posebnoPravo(const QString&) override { return true; }
    bool jeVlasnikBaze() override { return true; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return true;
    }
    void OtvoriMDIFormu(QWidget* w) override {
        ++opened;
        mdi.addSubWindow(w);
    }
    void ZatvoriOtvoreneForme(const QString& p, bool program) override {
        closed << p + (program ? "|Program" : "");
    }
};

TEST(RibbonRoutines, ReleasingPositionsLeavesOpenSaleScreensUnlessTheUserAgrees) {
    FormRegistry reg;
    reg.registerForm("TfrmPOSPozicijeOslobodi", [](QWidget* o, const FormArgs&) { return new QWidget(o); });
    {
        testsupport::ScriptedDialogs dialogs;
        dialogs.answer(QMessageBox::No, "Prije oslobađanja pozicija");
        Host host;
        oslobodiPozicije(host, reg, true);
        EXPECT_TRUE(host.closed.isEmpty());
        EXPECT_EQ(host.opened, 0);
    }
    {
        testsupport::ScriptedDialogs dialogs;
        dialogs.answer(QMessageBox::Yes);
        Host host;
        oslobodiPozicije(host, reg, true);
        EXPECT_EQ(host.closed, (QStringList{"POS:", "POS Izdavanje računa"}));
        EXPECT_EQ(host.opened, 1);
    }
    {
        testsupport::ScriptedDialogs dialogs;
        Host host;
        oslobodiPozicije(host, reg, false);
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_EQ(host.opened, 1);
    }
}

TEST(RibbonRoutines, AddressRefreshStartsOnlyAnExistingFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("osvjezi.sh");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    static QStringList started;
    started.clear();
    const auto pokreni = [](const QString& p) { started << p; };
    osvjeziIPAdresu("", pokreni);
    osvjeziIPAdresu(dir.filePath("nema.sh"), pokreni);
    osvjeziIPAdresu(dir.path(), pokreni); // a folder is not a program
    osvjeziIPAdresu(file, pokreni);
    EXPECT_EQ(started, QStringList{file});
}

struct Support : IUdaljenaPodrska {
    bool folder = true;
    QDateTime time;
    bool running = true;
    bool fetchFails = false;
    QStringList log;
    QString PutanjaPrograma() override { return "/opt/welmo/"; }
    bool mapaPostoji(const QString& m) override {
        log << "mapa:" + m;
        return folder;
    }
    QDateTime vrijemeDatoteke(const QString&) override { return time; }
    void preuzmiPodrsku() override {
        log << "preuzmi";
        if (fetchFails)
            throw std::runtime_error("nema veze");
    }
    bool UgasiProces(const QString& ime) override {
        log << "ugasi:" + ime;
        return running;
    }
    void UgasiProces2(const QString& ime) override { log << "ugasi2:" + ime; }
    void pokreni(const QString& d) override { log << "pokreni:" + d; }
};

TEST(RibbonRoutines, RemoteSupportFetchesAnOutdatedCopyAndStartsItWhatever) {
    const QString exe = "pokreni:/opt/welmo/TeamViewer/KWTeamViewerQS.exe";
    {
        testsupport::ScriptedDialogs dialogs;
        Support s;
        s.folder = false;
        udaljenaPodrska(s);
        EXPECT_EQ(dialogs.lastText(), "Udaljena korisnička podrška nije instalirana.");
        EXPECT_EQ(s.log, QStringList{"mapa:/opt/welmo/TeamViewer/"});
    }
    {
        Support s; // the copy of the cut-off day is current
        s.time = QDateTime(QDate(2021, 9, 6), QTime(0, 1));
        s.running = false;
        udaljenaPodrska(s);
        EXPECT_EQ(s.log, (QStringList{"mapa:/opt/welmo/TeamViewer/", "ugasi:TeamViewer.exe", exe}));
    }
    {
        Support s; // missing copy: fetched; a running full installation is ended twice
        udaljenaPodrska(s);
        EXPECT_EQ(s.log, (QStringList{"mapa:/opt/welmo/TeamViewer/", "preuzmi", "ugasi:TeamViewer.exe",
                                      "ugasi2:TeamViewer.exe", exe}));
    }
    {
        Support s; // a failing fetch is reported after the start
        s.time = QDateTime(QDate(2021, 9, 5), QTime(23, 59));
        s.fetchFails = true;
        EXPECT_THROW(udaljenaPodrska(s), std::runtime_error);
        EXPECT_EQ(s.log.last(), exe);
    }
}

struct Session : IPrijavaOkruzenje {
    QList<bool> logins;   // answers of the login dialog
    QList<bool> entities; // answers of the entity choice
    bool nobg = false;
    bool pictureFails = false;
    bool windowRefuses = false; // a window kept its unsaved changes

    int unfiscalized = 0;
    QStringList log;
    bool zatvoriSveProzore() override {
        log << "zatvori sve";
        return !windowRefuses;
    }
    void zapisiOdjavu() override { log << "odjava"; }
    bool prijava() override {
        log << "prijava";
        return logins.isEmpty() ? false : logins.takeFirst();
    }
    void zatvoriGlavniProzor() override { log << "kraj"; }
    void UcitajPostavke() override { log << "postavke"; }
    bool izborRadneOrganizacije() override {
        log << "subjekt";
        return entities.isEmpty() ? false : entities.takeFirst();
    }
    QString korisnickoIme() override { return "ana"; }
    void postaviStatus(const QString& t) override { log << t; }
    void ocistiStatus() override { log << "bez korisnika"; }
    bool bezPozadine() override { return nobg; }
    void ucitajPozadinu() override {
        log << "pozadina";
        if (pictureFails)
            throw std::runtime_error("nema slike");
    }
    void UcitajWebApiParametre() override { log << "webapi"; }
    void PostaviVidljivostKartica() override { log << "kartice"; }
    int BrojNefiskaliziranihRacuna() override { return unfiscalized; }
};

TEST(RibbonRoutines, LogoutLoopsUntilAnEntityIsChosenOrTheLoginIsCancelled) {
    Session s;
    s.logins = {true, true};
    s.entities = {false, true}; // the first entity choice is cancelled: back to the login
    s.pictureFails = true;
    odjaviSe(s);
    EXPECT_EQ(s.log, (QStringList{"zatvori sve", "odjava", "bez korisnika", "prijava", "postavke", "subjekt",
                                  "prijava", "postavke", "subjekt", "Korisnik: ana", "pozadina", "webapi",
                                  "kartice"}));

    Session cancelled;
    cancelled.logins = {false};
    odjaviSe(cancelled);
    EXPECT_EQ(cancelled.log, (QStringList{"zatvori sve", "odjava", "bez korisnika", "prijava", "kraj"}));

    Session nobg;
    nobg.logins = {true};
    nobg.entities = {true};
    nobg.nobg = true;
    odjaviSe(nobg);
    EXPECT_FALSE(nobg.log.contains("pozadina"));

    // A window that refused to close keeps its user signed in: no sign-out logged, no login, the
    // status bar as it was.
    Session kept;
    kept.logins = {true};
    kept.entities = {true};
    kept.windowRefuses = true;
    odjaviSe(kept);
    EXPECT_EQ(kept.log, QStringList{"zatvori sve"});
}

TEST(RibbonRoutines, ChangingTheEntityWarnsOfUnfiscalizedReceipts) {
    testsupport::ScriptedDialogs dialogs;
    Session s;
    s.entities = {true, true, false};
    s.unfiscalized = 3;
    dialogs.answer(QMessageBox::Ok);
    promjenaRadneOrganizacije(s);
    EXPECT_EQ(dialogs.lastText(), "POZOR!\r\n\r\nPostoje nefiskalizirani računi (ukupno 3).");
    s.unfiscalized = 0;
    promjenaRadneOrganizacije(s);
    EXPECT_EQ(dialogs.shown().size(), 1);
    s.log.clear();
    promjenaRadneOrganizacije(s); // cancelled
    EXPECT_EQ(s.log, QStringList{"subjekt"});
}

} // namespace
