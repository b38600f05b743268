// The administration's data tools driven through their screens as the clerk who does the work:
// the repair of Croatian letters, the merge of duplicate partners (refused for a partner on an
// issued receipt), the SQL console on the clerk's own login, the date repair of till receipts,
// the usage log report, and the small support screens.
#include "admin/AlatiPodataka.h"
#include "admin/MaleFormeAdministracije.h"
#include "admin/Modul.h"
#include "admin/PaketiPodataka.h"
#include "admin/TfrmAdministratorskeInformacije.h"
#include "admin/TfrmAdministriranjeIzvrsavanjeSQLUpita.h"
#include "admin/TfrmAdministriranjeKonverzijaSlova.h"
#include "admin/TfrmIzvozUvozPodataka.h"
#include "admin/TfrmSpajanjeZapisa.h"
#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/DodavanjePoslovnogPartnera.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/Servisi.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZaglavljeDana.h"
#include "net/FTPPrijenos.h"
#include "net/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonFiles.h"
#include "shell/CommonForms.h"
#include "shell/CommonRights.h"
#include "shell/RawPrint.h"
#include "shell/SettingsPassword.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/POSProbniRacuni.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFtpServer.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>

using namespace admin;

TEST(PopravakSlova, PairsAppliedInTheirOrder) {
    const struct {
        int vrsta;
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {1, "Æaæ Èe èe ðak", "Ćać Če če đak"},
        {2, "[ibenik {kola ]evapi ^ovjek ~a~ @ena `aba \\uro |ak",
         "Šibenik škola Ćevapi Čovjek čač Žena žaba Đuro đak"},
        // An "Š" already right becomes "ć"; an "Ő" becomes "Š" on the first run ...
        {3, "ŠŐ", "ćŠ"},
        // ... and "ć" on the second.
        {3, "ćŠ", "ćć"},
        {4, "ć†", "Šć"},
        {4, "Ńak Źup ¬ep §ut çuma źep", "Đak Ćup Čep žut šuma čep"},
        {6, "Ä‡", "ć"},
        {6, "Ä", "Đ"},
        {6, "Ĺ\u00A0ibenik ÄŚakovec", "Šibenik Čakovec"},
        {5, "[ibenik ¦ena", "Šibenik Žena"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(popraviSlova(s.vrsta, QString::fromUtf8(s.ulaz)), QString::fromUtf8(s.izlaz))
            << s.vrsta << " " << s.ulaz;
}

TEST(EvidencijaKoristenja, PeriodAndChoicesChecked) {
    const QDate d(2026, 3, 1);
    const struct {
        QDateTime od, do_;
        bool jedanKorisnik;
        QString korisnik;
        const char* poruka;
    } slucajevi[] = {
        {{d, QTime(8, 0)}, {d.addDays(1), QTime(7, 0)}, false, {}, "Period nije ispravno upisan."},
        {{d, QTime(8, 0)}, {d.addDays(1), QTime(9, 0)}, false, {}, ""},
        {{d, QTime(8, 0)}, {d.addDays(-1), QTime(9, 0)}, false, {}, "Period nije ispravno upisan."},
        {{d, QTime(8, 0)}, {d, QTime(9, 0)}, true, {}, "Niste odabrali korisnika."},
        {{d, QTime(8, 0)}, {d, QTime(9, 0)}, true, "ana", ""},
    };
    for (const auto& s : slucajevi) {
        ParametriEvidencije p;
        p.od = s.od;
        p.do_ = s.do_;
        p.korisnik = s.korisnik;
        EXPECT_EQ(provjeriEvidenciju(p, s.jedanKorisnik, false), QString::fromUtf8(s.poruka));
    }
}

namespace {

class AlatiAdministracije : public ::testing::Test {
protected:
    static inline testsupport::POSProbniRacuni f;
    static inline bool napunjeno = false;

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
        if (!napunjeno) {
            testsupport::oslobodiJedinstvenePodatke(conn());
            // The till's master data and its issued receipts, as the administrator and the
            // till's cashiers left them: the clerk who works with the tools finds them there.
            f = testsupport::NapuniPOSProbneRacune(testsupport::connOwner(), 12, 12, QDate(2026, 3, 10));
            // The merges move a partner's and an article's references in every module's tables and
            // delete what hangs on the one merged away: the clerk who does that work holds each
            // module's edit and delete rights.
            for (const QString& modul :
                 conn().ExecuteScalar("SELECT string_agg(Naziv, '|') FROM Moduli").toString().split('|'))
                for (const char* pravo : {"Izmjena", "Brisanje"})
                    testsupport::dajPravoModula(modul, QString::fromLatin1(pravo));
            napunjeno = true;
        }
        framework::shellHooks().UpisiAktivnost =
            [this](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                   const QString&) { aktivnosti << modul + "/" + forma + "/" + akcija; };
        dijalozi.allowUnscriptedNotices(true);
    }
    // The clerk's own connection, as the program logs in.
    static ado::TADOConnection& conn() { return testsupport::connMain(); }
    static int broj(const QString& sql) { return conn().ExecuteScalar(sql).toInt(); }
    static QString lit(const QString& s) { return "'" + s + "'"; }
    // A receipt the fiscal service answered: its protective code and identifier recorded.
    static QString izdajRacun(const QString& partner) {
        const QString id =
            conn()
                .ExecuteScalar("SELECT ID FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " +
                               lit(partner) + " ORDER BY Broj LIMIT 1")
                .toString();
        testsupport::vlasnikVeze(conn()).Execute(
            "UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'a1b2c3', FisJIR = "
            "'0b1c2d3e-0000-4000-8000-000000000001' WHERE ID = " +
            lit(id));
        return id;
    }

    // Reports of this test go into the folder's "izvjestaji".
    static framework::izvjestaj::ReportEnvironment& izvjestajiU(const QTemporaryDir& program) {
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn();
        return env;
    }

    testsupport::ScriptedDialogs dijalozi;
    QStringList aktivnosti;
};

} // namespace

namespace {

// A partner as the partner screen adds one, by its bare key.
QString noviPartnerPaketa(ado::TADOConnection& veza, const QString& naziv) {
    return QUuid::fromString(funkcije::DodajPoslovnogPartnera(veza, naziv, "", "", "", "", "", "", ""))
        .toString(QUuid::WithoutBraces);
}

} // namespace

// A contact written with the tables it references, which come first; the till's import takes none
// of them, as its own export never writes them.
TEST_F(AlatiAdministracije, PackageWritesReferencedTablesFirstAndTheTillsImportRefusesThem) {
    QString tekst;
    {
        QTextStream izlaz(&tekst);
        IzveziTablicuSVezama(conn(), izlaz, "PoslovniPartneriKontakti", false, "ID = " + lit(f.jankomir),
                             f.ro);
    }
    const QStringList linije = tekst.split("\r\n", Qt::SkipEmptyParts);
    const qsizetype glavna = linije.indexOf("poslovnipartnerikontakti");
    ASSERT_GE(glavna, 0) << tekst.toStdString();
    ASSERT_EQ(linije.size(), glavna + 2) << tekst.toStdString();
    // A partner's first name is unique only with the second: the contact names him by his key.
    EXPECT_TRUE(linije.last().contains("PoslovniPartnerID:poslovnipartneri.id:\"" + f.alfa + "\""))
        << tekst.toStdString();
    EXPECT_TRUE(linije.last().endsWith("; "));

    QTemporaryDir mapa;
    const QString naziv = nazivPaketa("Probna tvrtka", "Blagajna");
    EXPECT_EQ(naziv, "Probna tvrtka Blagajna.welmo");
    const QString novi = QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QFile t(mapa.filePath(naziv + "_"));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        // The contact under a key this database does not have, so that a row written would show.
        t.write(QString(tekst).replace(f.jankomir, novi, Qt::CaseInsensitive).toUtf8());
    }
    ASSERT_TRUE(shell::KomprimirajDatoteke(mapa.filePath(naziv + "_"), mapa.filePath(naziv), false));
    TfrmUvozPodataka uvoz(nullptr, conn(), "disk", "Blagajna", "Probna tvrtka", mapa.path());
    uvoz.IzborDatoteke = [&](const QString& predlozeno) {
        EXPECT_EQ(predlozeno, mapa.filePath(naziv));
        return predlozeno;
    };
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti uvoz podataka?");
    uvoz.TimerTimer();
    // The till's export writes neither contacts nor the countries this package begins with: the
    // package is refused at its first line, and nothing of it is written.
    ASSERT_EQ(linije.first(), "drzave");
    const QString odbijeno = QString::fromUtf8("Nije moguće uvesti odabrane podatke.\r\n\r\nTablica "
                                               "\"drzave\" (redak 1) nije dio izvoza kartice \"Blagajna\"; "
                                               "ništa nije uvezeno.");
    EXPECT_EQ(dijalozi.lastText(), odbijeno);
    const QString kontakt = "SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = " + lit(novi);
    EXPECT_EQ(broj(kontakt), 0);
    // A second try is refused the same; a package of another entity is refused by its name.
    EXPECT_EQ(uveziPaket(conn(), mapa.filePath(naziv), "Probna tvrtka", "Blagajna"), odbijeno);
    EXPECT_EQ(broj(kontakt), 0);
    QFile::copy(mapa.filePath(naziv), mapa.filePath("Druga tvrtka Blagajna.welmo"));
    EXPECT_EQ(uveziPaket(conn(), mapa.filePath("Druga tvrtka Blagajna.welmo"), "Probna tvrtka", "Blagajna"),
              "Nije moguće uvesti odabrane podatke.");
}

// The sales package sent to the transfer server of [FTPPrijenos] as N + " " + K + ".welmo" and
// taken back from it into a database that lost the document; a package the server does not have
// is told by the transfer window and nothing is imported.
TEST_F(AlatiAdministracije, PackageGoesByTheTransferServerAndComesBackFromIt) {
    testsupport::FakeFtpServer ftp("prijenos", "Prijenos-1");
    ASSERT_GT(ftp.port(), 0) << "python3-pyftpdlib server did not start";
    QTemporaryDir program, mapa;
    {
        QFile ini(program.filePath("postavke.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[FTPPrijenos]\nHost=127.0.0.1\nPort=%1\nUsername=prijenos\nPassword=%2\n"
                                 "Passive=1\n")
                      .arg(ftp.port())
                      .arg(shell::sakrijLozinkuZaPostavke("Prijenos-1"))
                      .toUtf8());
    }
    fiskal::TKWF kwf(QStringList{program.path() + "/welmo"}, program.path() + "/welmo", "postavke.ini");
    kwf.SakrijLozinku = shell::sakrijLozinkuZaPostavke;
    kwf.OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
    fiskal::TKWF* prijasnji = shell::FiskalniObjekt;
    shell::FiskalniObjekt = &kwf;
    const auto vrati = qScopeGuard([prijasnji] { shell::FiskalniObjekt = prijasnji; });
    // The transfer hooks as the program's start-up sets them.
    net::registriraj(framework::FormRegistry::instance());
    QStringList nasloviVlasnika;
    // Whether the hourglass was on while each transfer window showed.
    QList<bool> pjescanik;
    // What each transfer window told when its run ended: its state, then its error.
    QStringList stanja, greske;
    // The transfer window of the next run, closed once it ends.
    const auto prenesi = [&] {
        dijalozi.onShownDialog([&nasloviVlasnika, &pjescanik, &stanja, &greske](QDialog& d) {
            auto& p = static_cast<net::TfrmFTPPrijenos&>(d);
            nasloviVlasnika << (p.parentWidget() ? p.parentWidget()->windowTitle() : QString());
            pjescanik << (QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            testsupport::posluzujDok(
                [&p] {
                    return p.labStanje->text() == QString::fromUtf8("Prijenos je uspješno završen") ||
                           p.labStanje->text() == QString::fromUtf8("Prijenos je prekinut zbog greške") ||
                           !p.isVisible();
                },
                10000);
            stanja << p.labStanje->text();
            greske << p.labGreska->text() + "|" + p.edStatus->text();
            if (p.isVisible())
                p.btnZatvori->click();
        });
    };

    const QString kupac = noviPartnerPaketa(conn(), "!Kupac s poslužitelja");
    const QString racuni = testsupport::vlasnikVeze(conn())
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) "
                                              "VALUES ('Računi poslužitelja', 1) RETURNING ID")
                               .toString();
    const QDateTime datum(QDate(QDate::currentDate().year(), 2, 11), QTime(8, 0));
    QString racun;
    funkcije::DodajZaglavljeDokumenta(conn(), f.ro, f.centar, racuni, kupac, "", "", datum, datum, false,
                                      racun, datum);
    ASSERT_FALSE(racun.isEmpty());
    racun = QUuid::fromString(racun).toString(QUuid::WithoutBraces);

    TfrmIzvozPodataka izvoz(nullptr, conn(), "FTP", "Prodaja", f.ro, "Probna tvrtka", mapa.path());
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izvoz podataka?");
    prenesi();
    izvoz.TimerTimer();
    ASSERT_EQ(nasloviVlasnika, QStringList{"Izvoz podataka - Slanje podataka na Internet"});
    const QString naServeru = ftp.root.filePath("Probna tvrtka Prodaja.welmo");
    ASSERT_TRUE(QFile::exists(naServeru)) << dijalozi.lastText().toStdString();
    QStringList imena;
    ASSERT_TRUE(shell::PopisZipDatoteka(naServeru, imena));
    EXPECT_EQ(imena.size(), 1);

    conn().Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun));
    const QString vratilo = "SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun) +
                            " AND PoslovniPartnerID = " + lit(kupac);
    ASSERT_EQ(broj(vratilo), 0);
    TfrmUvozPodataka uvoz(nullptr, conn(), "FTP", "Prodaja", "Probna tvrtka", mapa.path());
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti uvoz podataka?");
    prenesi();
    uvoz.TimerTimer();
    EXPECT_EQ(nasloviVlasnika.value(1), "Uvoz podataka - Preuzimanje podataka s Interneta");
    EXPECT_EQ(dijalozi.lastText(), "Podaci su uspješno uveženi.");
    EXPECT_EQ(broj(vratilo), 1);

    // Another entity's package is not on the server: the transfer window tells it, no message
    // follows and nothing is imported.
    TfrmUvozPodataka druga(nullptr, conn(), "FTP", "Prodaja", "Druga tvrtka", mapa.path());
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti uvoz podataka?");
    prenesi();
    druga.TimerTimer();
    EXPECT_EQ(nasloviVlasnika.size(), 3);
    EXPECT_EQ(dijalozi.lastText(), "Želite pokrenuti uvoz podataka?");
    EXPECT_EQ(druga.result(), QDialog::Rejected);
    // The hourglass stays while each transfer runs and is gone once its window closes.
    EXPECT_EQ(pjescanik, (QList<bool>{true, true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The missing package is the transfer window's failure, and no text of it shows the password.
    EXPECT_EQ(stanja, (QStringList{"Prijenos je uspješno završen", "Prijenos je uspješno završen",
                                   "Prijenos je prekinut zbog greške"}));
    EXPECT_FALSE(greske.value(2).startsWith("|")) << greske.join("\n").toStdString();
    EXPECT_FALSE(greske.join(" ").contains("Prijenos-1")) << greske.join("\n").toStdString();
}

// The package on disk, opened as the ribbon opens it: the export proposes the package in the data
// folder and writes it where the user confirms, and the import looks for it there; nothing is
// written beside the program.
TEST_F(AlatiAdministracije, ThePackageOnDiskIsProposedInTheDataFolder) {
    QTemporaryDir podaci;
    framework::izvjestaj::reportEnvironment().dataFolder = podaci.path() + "/";
    const auto vrati = qScopeGuard([] { framework::izvjestaj::reportEnvironment().dataFolder.clear(); });
    shell::TdmMain dm;
    dm.connMain.Open(testsupport::suiteParams());
    dm.qRadneOrganizacije.Close();
    dm.qRadneOrganizacije.Open();
    ASSERT_TRUE(dm.qRadneOrganizacije.Locate("ID", f.ro));
    const QString naziv = dm.qRadneOrganizacije.FieldByName("Naziv").AsString() + " Blagajna.welmo";
    const QString uProgramu = QDir(shell::PutanjaPrograma()).filePath(naziv);
    QFile::remove(uProgramu);
    admin::registriraj(framework::FormRegistry::instance());
    framework::FormArgs a;
    a.Modul = "Blagajna";
    a.vrijednostNacina = "disk";

    std::unique_ptr<TfrmIzvozPodataka> izvoz(qobject_cast<TfrmIzvozPodataka*>(
        framework::FormRegistry::instance().create("TfrmIzvozPodataka", nullptr, a)));
    ASSERT_TRUE(izvoz);
    QString predlozeno;
    izvoz->IzborDatoteke = [&predlozeno](const QString& p) {
        predlozeno = p;
        return p;
    };
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izvoz podataka?");
    izvoz->TimerTimer();
    EXPECT_EQ(predlozeno, podaci.filePath(naziv));
    EXPECT_EQ(dijalozi.lastText(), "Podaci su spremljeni na disk.");
    EXPECT_TRUE(QFile::exists(podaci.filePath(naziv)));
    EXPECT_FALSE(QFile::exists(uProgramu));

    std::unique_ptr<TfrmUvozPodataka> uvoz(qobject_cast<TfrmUvozPodataka*>(
        framework::FormRegistry::instance().create("TfrmUvozPodataka", nullptr, a)));
    ASSERT_TRUE(uvoz);
    predlozeno.clear();
    uvoz->IzborDatoteke = [&predlozeno](const QString& p) {
        predlozeno = p;
        return QString();
    };
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti uvoz podataka?");
    uvoz->TimerTimer();
    EXPECT_EQ(predlozeno, podaci.filePath(naziv));
    EXPECT_EQ(uvoz->result(), QDialog::Rejected);
}

// A sales package taken into a database that has neither the buyer nor the article of its
// document: the package brings both along with their keys, so the document and its item come in
// whole and name them, and nothing is left out behind the success message; the document's date
// comes back as it was (the fifth of March, not the third of May).
TEST_F(AlatiAdministracije, PackageBringsThePartnerAndTheArticleItsDocumentNames) {
    const QString kupac = noviPartnerPaketa(conn(), "!Kupac paketa");
    ASSERT_FALSE(kupac.isEmpty());
    const QString artikl =
        conn()
            .ExecuteScalar("INSERT INTO FakturiranjeRoba (RadnaOrganizacijaID, Naziv, Oznaka) "
                           "VALUES (" +
                           lit(f.ro) + ", '!Artikl paketa', 'PK1') RETURNING ID")
            .toString();
    const QString racuni = testsupport::vlasnikVeze(conn())
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) "
                                              "VALUES ('Računi paketa', 1) RETURNING ID")
                               .toString();
    // The package holds this year's documents; the fifth of March can also be read as a month.
    const int godina = QDate::currentDate().year();
    const QDateTime datum(QDate(godina, 3, 5), QTime(9, 30));
    QString racun;
    funkcije::DodajZaglavljeDokumenta(conn(), f.ro, f.centar, racuni, kupac, "", "", datum, datum, false,
                                      racun, datum);
    ASSERT_FALSE(racun.isEmpty());
    racun = QUuid::fromString(racun).toString(QUuid::WithoutBraces);
    ASSERT_TRUE(
        funkcije::DodajStavkuDokumenta(conn(), false, false, racun, 0, artikl, 2, "", 0, "", 0, 0, 10, 4));
    QTemporaryDir mapa;
    QString paket;
    ASSERT_EQ(izveziPaket(conn(), "Prodaja", f.ro, "Probna tvrtka", mapa.path(), &paket), "");

    // The other database: the document, its buyer and its article are not there.
    conn().Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(racun));
    conn().Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun));
    // (The stock rows are the owner's: no program user deletes them.)
    testsupport::vlasnikVeze(conn()).Execute("DELETE FROM FakturiranjeStanje WHERE RobaID = " + lit(artikl));
    conn().Execute("DELETE FROM FakturiranjeRoba WHERE ID = " + lit(artikl));
    conn().Execute("DELETE FROM PoslovniPartneri WHERE ID = " + lit(kupac));

    EXPECT_EQ(uveziPaket(conn(), paket, "Probna tvrtka", "Prodaja"), "");
    EXPECT_EQ(
        conn()
            .ExecuteScalar(
                "SELECT z.PoslovniPartnerID || ' ' || p.Naziv1 || ' ' || "
                "to_char(z.Datum, 'DD.MM.YYYY') || ' ' || to_char(z.DatumIzdavanja, 'DD.MM.YYYY HH24:MI') "
                "FROM FakturiranjeZaglavlja z "
                "JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID WHERE z.ID = " +
                lit(racun))
            .toString()
            .toStdString(),
        (kupac + " !Kupac paketa 05.03." + QString::number(godina) + " 05.03." + QString::number(godina) +
         " 09:30")
            .toStdString());
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT s.RobaID || ' ' || r.Naziv || ' ' || s.UlaznaKolicina FROM "
                                 "FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                                 "WHERE s.ZaglavljeID = " +
                                 lit(racun))
                  .toString()
                  .toStdString(),
              (artikl + " !Artikl paketa 2.0000").toStdString());
}

// A sales package taken into a database where its document's unit and buyer are under other keys,
// beside a unit of the same name in another entity (made first) and a partner of the same first
// name (made first): the document comes in on its own entity's unit and on the buyer of both its
// names.
TEST_F(AlatiAdministracije, PackageFindsTheUnitWithinItsEntityAndThePartnerByBothNames) {
    const QString nazivRO =
        conn().ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + lit(f.ro)).toString();
    ASSERT_FALSE(nazivRO.isEmpty());
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const auto jedinica = [&](const QString& ro) {
        return vlasnik
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" +
                           lit(ro) + ", '!Istok paketa') RETURNING ID::text")
            .toString();
    };
    const auto partner = [](const char* naziv2) {
        return QUuid::fromString(funkcije::DodajPoslovnogPartnera(conn(), "!Kupac dvaju imena",
                                                                  QString::fromUtf8(naziv2), "", "", "", "",
                                                                  "", ""))
            .toString(QUuid::WithoutBraces);
    };
    const QString druga =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv) VALUES ('!Druga tvrtka paketa') RETURNING ID::text")
            .toString();
    const QString tudji = jedinica(druga);
    const QString zagreb = partner("Zagreb");
    const QString istok = jedinica(f.ro);
    const QString split = partner("Split");
    ASSERT_FALSE(zagreb.isEmpty());
    ASSERT_FALSE(split.isEmpty());
    const QString racuni = vlasnik
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) "
                                              "VALUES ('Računi dviju tvrtki', 1) RETURNING ID")
                               .toString();
    const QDateTime datum(QDate(QDate::currentDate().year(), 2, 14), QTime(8, 0));
    QString racun;
    funkcije::DodajZaglavljeDokumenta(conn(), f.ro, istok, racuni, split, "", "", datum, datum, false, racun,
                                      datum);
    ASSERT_FALSE(racun.isEmpty());
    racun = QUuid::fromString(racun).toString(QUuid::WithoutBraces);
    QTemporaryDir mapa;
    QString paket;
    ASSERT_EQ(izveziPaket(conn(), "Prodaja", f.ro, nazivRO, mapa.path(), &paket), "");

    // The other database: no such document; its unit and its buyer are there under other keys.
    conn().Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun));
    vlasnik.Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(istok));
    conn().Execute("DELETE FROM PoslovniPartneri WHERE ID = " + lit(split));
    const QString istokOvdje = jedinica(f.ro);
    const QString splitOvdje = partner("Split");
    ASSERT_NE(istokOvdje, istok);
    ASSERT_NE(splitOvdje, split);

    EXPECT_EQ(uveziPaket(conn(), paket, nazivRO, "Prodaja").toStdString(), "");
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT PoslovnaJedinicaID || ' ' || PoslovniPartnerID || ' ' || "
                                 "RadnaOrganizacijaID FROM FakturiranjeZaglavlja WHERE ID = " +
                                 lit(racun))
                  .toString()
                  .toStdString(),
              (istokOvdje + " " + splitOvdje + " " + f.ro).toStdString())
        << "unit of the other entity " << tudji.toStdString() << ", other partner " << zagreb.toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE Naziv = '!Istok paketa'"), 2);
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = '!Kupac dvaju imena'"), 2);
}

// A package imported under another entity's name (its file renamed) never names a unit of the
// entity it came from: the unit's key is that entity's here, so the invoice comes in under the
// other entity without a unit, as for a unit not here, and the unit stays the first entity's.
TEST_F(AlatiAdministracije, PackageOfOneEntityImportedForAnotherNamesNoUnitOfTheFirst) {
    const QString nazivRO =
        conn().ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + lit(f.ro)).toString();
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const QString zapad = vlasnik
                              .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, "
                                             "Naziv) VALUES (" +
                                             lit(f.ro) + ", '!Zapad paketa') RETURNING ID::text")
                              .toString();
    const QString druga = vlasnik
                              .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('!Treća tvrtka "
                                             "paketa') RETURNING ID::text")
                              .toString();
    const QString kupac = QUuid::fromString(funkcije::DodajPoslovnogPartnera(conn(), "!Kupac zapada", "", "",
                                                                             "", "", "", "", ""))
                              .toString(QUuid::WithoutBraces);
    const QString racuni = vlasnik
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) "
                                              "VALUES ('Računi zapada', 1) RETURNING ID")
                               .toString();
    const QDateTime datum(QDate(QDate::currentDate().year(), 3, 2), QTime(8, 0));
    QString racun;
    funkcije::DodajZaglavljeDokumenta(conn(), f.ro, zapad, racuni, kupac, "", "", datum, datum, false, racun,
                                      datum);
    ASSERT_FALSE(racun.isEmpty());
    racun = QUuid::fromString(racun).toString(QUuid::WithoutBraces);
    QTemporaryDir mapa;
    QString paket;
    ASSERT_EQ(izveziPaket(conn(), "Prodaja", f.ro, nazivRO, mapa.path(), &paket), "");
    conn().Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun));
    // The user names the file for the other entity.
    const QString drugiPaket = mapa.filePath(nazivPaketa("!Treća tvrtka paketa", "Prodaja"));
    ASSERT_TRUE(QFile::copy(paket, drugiPaket));

    EXPECT_EQ(uveziPaket(conn(), drugiPaket, "!Treća tvrtka paketa", "Prodaja").toStdString(), "");
    EXPECT_EQ(
        broj("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice j ON j.ID = "
             "z.PoslovnaJedinicaID WHERE z.RadnaOrganizacijaID = " +
             lit(druga) + " AND j.RadnaOrganizacijaID <> z.RadnaOrganizacijaID"),
        0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun) +
                   " AND RadnaOrganizacijaID = " + lit(druga) + " AND PoslovnaJedinicaID IS NULL"),
              1);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE Naziv = '!Zapad paketa' AND "
                   "RadnaOrganizacijaID = " +
                   lit(f.ro)),
              1);
}

// An entity whose name holds a folder separator still gets its package in the chosen folder, and
// the import takes that package back.
TEST_F(AlatiAdministracije, PackageOfAnEntityNamedWithASeparatorStaysInItsFolder) {
    EXPECT_EQ(nazivPaketa("Obrt A/B", "Blagajna"), "Obrt A-B Blagajna.welmo");
    QTemporaryDir gore;
    const QString mapa = gore.filePath("paketi");
    ASSERT_TRUE(QDir().mkpath(mapa));
    QString paket;
    EXPECT_EQ(izveziPaket(conn(), "Blagajna", f.ro, "../Izvan", mapa, &paket), "");
    EXPECT_EQ(QFileInfo(paket).absolutePath(), QFileInfo(mapa).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(QDir(mapa).filePath("..-Izvan Blagajna.welmo")));
    EXPECT_FALSE(QFileInfo::exists(gore.filePath("Izvan Blagajna.welmo")));
    EXPECT_EQ(uveziPaket(conn(), paket, "../Izvan", "Blagajna"), "");
}

// A value that holds a line break comes back whole; a package whose table line is no table name is
// refused with the reason, not thrown at the screen.
TEST_F(AlatiAdministracije, PackageKeepsAValueWithALineBreakAndRefusesABadTableLine) {
    // A partner, whose rows the till's package takes along, named over two lines.
    const QString partner = noviPartnerPaketa(conn(), "!Partner u dva reda");
    const QString prezime = QString::fromUtf8("Jankomir\r\nml. (drugi red)");
    conn().Execute("UPDATE PoslovniPartneri SET Naziv1 = " + rtl::QuotedStr(prezime) +
                   " WHERE ID = " + lit(partner));
    QString tekst;
    {
        QTextStream izlaz(&tekst);
        IzveziTablicuSVezama(conn(), izlaz, "PoslovniPartneri", true, "ID = " + lit(partner), f.ro);
    }
    QTemporaryDir mapa;
    const QString naziv = nazivPaketa("Probna tvrtka", "Blagajna");
    const auto zapakiraj = [&](const QString& sadrzaj) {
        QFile t(mapa.filePath(naziv + "_"));
        EXPECT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
        t.write(sadrzaj.toUtf8());
        t.close();
        QFile::remove(mapa.filePath(naziv));
        EXPECT_TRUE(shell::KomprimirajDatoteke(mapa.filePath(naziv + "_"), mapa.filePath(naziv), false));
    };
    zapakiraj(tekst);
    conn().Execute("DELETE FROM PoslovniPartneri WHERE ID = " + lit(partner));
    EXPECT_EQ(uveziPaket(conn(), mapa.filePath(naziv), "Probna tvrtka", "Blagajna"), "");
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT Naziv1::text FROM PoslovniPartneri WHERE ID = " + lit(partner))
                  .toString(),
              prezime);

    zapakiraj("poslovni partneri; DROP\r\nNaziv1:\"X\"; \r\n");
    const QString greska = uveziPaket(conn(), mapa.filePath(naziv), "Probna tvrtka", "Blagajna");
    EXPECT_TRUE(greska.startsWith("Nije moguće uvesti odabrane podatke.\r\n\r\n")) << greska.toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = 'X'"), 0);
}

TEST_F(AlatiAdministracije, PartnersMergedEveryReferencePointsToTheSurvivor) {
    const int alfa =
        broj("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " + lit(f.alfa));
    const int beta =
        broj("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " + lit(f.beta));
    ASSERT_GT(beta, 0);
    TfrmSpajanjeZapisa frm(nullptr, conn(), "TfrmSpajanjePoslovnihPartnera");
    for (const char* naziv : {"Alfa d.o.o.", "Beta obrt", "Alfa d.o.o."}) {
        frm.lePoslovniPartner->setCurrentIndex(frm.lePoslovniPartner->findText(naziv));
        frm.btnDodaj->click();
    }
    ASSERT_EQ(frm.clbPoslovniPartneri->count(), 2);
    // Nothing ticked: nothing to keep.
    frm.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.lastText(), "Niste označili poslovnog partnera kojeg želite zadržati.");
    frm.clbPoslovniPartneri->item(1)->setCheckState(Qt::Checked);
    frm.clbPoslovniPartneri->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(frm.oznaceni(), 0);
    frm.clbPoslovniPartneri->setCurrentRow(1);
    frm.btnProvjeri->click();
    const QStringList prije = frm.memoInfo->toPlainText().split('\n');
    EXPECT_TRUE(prije.contains("posblagajnazaglavlja: " + QString::number(beta)));
    EXPECT_EQ(prije.at(prije.size() - 2), QString(38, '-'));
    frm.cbObrisi->setChecked(true);
    frm.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.lastText(), "Spajanje je završeno.");
    EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " + lit(f.alfa)),
              alfa + beta);
    EXPECT_EQ(pojavljivanjaPartnera(conn(), f.beta).last(), "UKUPNO POJAVLJIVANJA: 0");
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(f.beta)), 0);
    EXPECT_EQ(frm.clbPoslovniPartneri->count(), 0);
    EXPECT_TRUE(aktivnosti.contains("Posebne obrade/Spajanje poslovnih partnera/Spajanje obavljeno"));
}

// A table that holds partners but that the clerk may not read is still a place of the merge: the
// counting and the merge are refused with the database's reason, and no reference is left pointing
// at a partner merged away.
TEST_F(AlatiAdministracije, MergeRefusedWhereTheClerkCannotReachAReference) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(conn());
    vlasnik.Execute("CREATE TABLE zzSkriveniPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                    "PoslovniPartnerID uuid)");
    // From everyone and from every role the clerk holds here (new tables are granted to the program's
    // role). The groups of other databases on the cluster are left out: they come and go with those
    // databases, and a right on this table is no use to them.
    vlasnik.Execute(
        "REVOKE ALL ON zzSkriveniPartneri FROM PUBLIC, " +
        conn()
            .ExecuteScalar("SELECT string_agg(quote_ident(rolname), ', ') FROM pg_roles "
                           "WHERE pg_has_role(current_user, oid, 'MEMBER') AND (rolname NOT LIKE "
                           "'welmo\\_baza\\_%' OR rolname = 'welmo_baza_' || (SELECT oid FROM pg_database "
                           "WHERE datname = current_database()))")
            .toString());
    vlasnik.Execute("INSERT INTO zzSkriveniPartneri (PoslovniPartnerID) VALUES (" + lit(f.gama) + ")");
    ASSERT_EQ(broj("SELECT has_table_privilege('zzskrivenipartneri', 'SELECT')::int"), 0);
    TfrmSpajanjeZapisa frm(nullptr, conn(), "TfrmSpajanjePoslovnihPartnera");
    for (const char* naziv : {"Alfa d.o.o.", "Gama j.d.o.o."}) {
        frm.lePoslovniPartner->setCurrentIndex(frm.lePoslovniPartner->findText(naziv));
        frm.btnDodaj->click();
    }
    ASSERT_EQ(frm.clbPoslovniPartneri->count(), 2);
    frm.clbPoslovniPartneri->setCurrentRow(1);
    frm.btnProvjeri->click();
    ASSERT_FALSE(dijalozi.shown().isEmpty());
    EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Error);
    frm.clbPoslovniPartneri->item(0)->setCheckState(Qt::Checked);
    frm.cbObrisi->setChecked(true);
    frm.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Error);
    EXPECT_TRUE(dijalozi.lastText().endsWith("Spajanje nije obavljeno, podaci nisu promijenjeni."))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(f.gama)), 1);
    EXPECT_EQ(
        vlasnik
            .ExecuteScalar("SELECT count(*) FROM zzSkriveniPartneri WHERE PoslovniPartnerID = " + lit(f.gama))
            .toInt(),
        1);
    vlasnik.Execute("DROP TABLE zzSkriveniPartneri");
}

TEST_F(AlatiAdministracije, MergeTouchingAnIssuedReceiptRefusedNothingChanged) {
    izdajRacun(f.gama);
    const int gama =
        broj("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " + lit(f.gama));
    const QString greska = spojiPartnere(conn(), f.alfa, {f.alfa, f.gama}, true);
    EXPECT_TRUE(greska.startsWith("Poslovni partner ")) << greska.toStdString();
    EXPECT_TRUE(greska.contains("izdanom (fiskaliziranom) dokumentu (posblagajnazaglavlja)"))
        << greska.toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE PoslovniPartnerID = " + lit(f.gama)),
              gama);
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(f.gama)), 1);
}

// The goods merge looks at the documents its items belong to: goods sold on an issued receipt are
// not moved to another article, and nothing changes.
TEST_F(AlatiAdministracije, GoodsMergeRefusedForAnItemOfAnIssuedReceipt) {
    const QString racun = izdajRacun(f.alfa);
    const QString roba =
        conn()
            .ExecuteScalar("SELECT RobaID FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(racun) +
                           " LIMIT 1")
            .toString();
    ASSERT_FALSE(roba.isEmpty());
    const QString drugi = roba == f.kruh ? f.sok : f.kruh;
    const QString naStavkama = "SELECT count(*) FROM POSBlagajnaStavke WHERE RobaID = " + lit(roba);
    const int prije = broj(naStavkama);
    const QString greska = spojiZapise(conn(), "TfrmSpajanjeRoba", drugi, {drugi, roba}, true);
    EXPECT_EQ(greska.toStdString(),
              "Zapis nalazi se na izdanom (fiskaliziranom) dokumentu (posblagajnastavke).\r\n"
              "Spajanje nije obavljeno, podaci nisu promijenjeni.");
    EXPECT_EQ(broj(naStavkama), prije);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(roba)), 1);
}

TEST_F(AlatiAdministracije, SqlConsoleRunsAsTheClerkAndShowsTheDatabasesRefusal) {
    const QString id = izdajRacun(f.alfa);
    const int brojRacuna = broj("SELECT Broj FROM POSBlagajnaZaglavlja WHERE ID = " + lit(id));
    TfrmAdministriranjeIzvrsavanjeSQLUpita frm(nullptr, conn());
    frm.mSQL->setPlainText("SELECT Naziv1, Mjesto FROM PoslovniPartneri WHERE Naziv1 LIKE 'Alfa%'");
    frm.btnIzvrsi->click();
    ASSERT_EQ(frm.grdMain->rowCount(), 1);
    EXPECT_EQ(frm.grdMain->item(0, 0)->text(), "Alfa d.o.o.");
    EXPECT_EQ(frm.grdMain->item(0, 1)->text(), "Zagreb");
    EXPECT_EQ(aktivnosti, QStringList{"Administriranje/Izvršavanje SQL upita/Izvršen SQL upit"});

    frm.mSQL->setPlainText("UPDATE POSBlagajnaZaglavlja SET Broj = Broj + 1000 WHERE ID = " + lit(id));
    frm.btnIzvrsi->click();
    ASSERT_FALSE(dijalozi.shown().isEmpty());
    EXPECT_EQ(dijalozi.shown().last().kind, framework::MessageKind::Error);
    EXPECT_TRUE(dijalozi.lastText().contains("Izdani račun se ne može mijenjati"))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(broj("SELECT Broj FROM POSBlagajnaZaglavlja WHERE ID = " + lit(id)), brojRacuna);
    EXPECT_EQ(aktivnosti.size(), 1);

    frm.btnGotovi[0]->click();
    EXPECT_TRUE(frm.mSQL->toPlainText().startsWith("-- PROVJERA VELIČINE, STATUSA I LOKACIJE BAZE\n"));
    EXPECT_TRUE(frm.mSQL->toPlainText().contains(conn().Params().Database));
}

// The console's search through its menu: the first match from the start, the next ones after the
// caret, the end said so; every occurrence replaced in one step that one undo takes back.
TEST_F(AlatiAdministracije, SqlConsoleFindsAndReplacesInTheEditor) {
    TfrmAdministriranjeIzvrsavanjeSQLUpita frm(nullptr, conn());
    const QString upit = "SELECT Naziv1 FROM PoslovniPartneri;\nselect Naziv FROM FakturiranjeRoba";
    frm.mSQL->setPlainText(upit);
    QStringList natpisi;
    QMenu* trazenje = nullptr;
    for (QAction* a : frm.mnuGlavni->actions()) {
        natpisi << a->text();
        if (a->text() == "&Traženje")
            trazenje = a->menu();
    }
    EXPECT_EQ(natpisi, QStringList({"&Upit", "&Traženje"}));
    ASSERT_TRUE(trazenje);
    QHash<QString, QAction*> akcije;
    for (QAction* a : trazenje->actions())
        akcije.insert(a->text(), a);
    ASSERT_EQ(akcije.size(), 4);
    EXPECT_EQ(akcije.value("Traži &idućeg")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(akcije.value("&Traži...")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

    akcije.value("&Traži...")->trigger();
    EXPECT_FALSE(frm.pnlTrazenje->isHidden());
    frm.edtTrazi->setText("select");
    // Both statements' keyword, whatever its case: at 0 and after the first line (37 characters).
    const struct {
        const char* akcija;
        int pocetak; // -1: not found
    } koraci[] = {{"T&raži prvog", 0}, {"Traži &idućeg", 37}, {"Traži &idućeg", -1}, {"T&raži prvog", 0}};
    for (const auto& k : koraci) {
        SCOPED_TRACE(k.akcija);
        const int prije = static_cast<int>(dijalozi.shown().size());
        akcije.value(QString::fromUtf8(k.akcija))->trigger();
        if (k.pocetak < 0) {
            EXPECT_EQ(dijalozi.lastText(), "Traženi tekst nije pronađen:\r\nselect");
        } else {
            EXPECT_EQ(static_cast<int>(dijalozi.shown().size()), prije);
            EXPECT_EQ(frm.mSQL->textCursor().selectionStart(), k.pocetak);
            EXPECT_EQ(frm.mSQL->textCursor().selectedText().toLower(), "select");
        }
    }

    frm.edtTrazi->setText(" FROM ");
    akcije.value("&Zamijeni")->trigger();
    EXPECT_FALSE(frm.pnlZamjena->isHidden());
    frm.edtZamijeni->setText(" FROM public.");
    EXPECT_EQ(frm.actZamijeniExecute(), 2);
    EXPECT_EQ(frm.mSQL->toPlainText(),
              "SELECT Naziv1 FROM public.PoslovniPartneri;\nselect Naziv FROM public.FakturiranjeRoba");
    frm.mSQL->undo();
    EXPECT_EQ(frm.mSQL->toPlainText(), upit);
    frm.edtTrazi->setText("DELETE");
    EXPECT_EQ(frm.actZamijeniExecute(), 0);
    EXPECT_EQ(dijalozi.lastText(), "Traženi tekst nije pronađen:\r\nDELETE");
    EXPECT_EQ(frm.mSQL->toPlainText(), upit);
}

// A transaction the clerk opens in the console stays in the console's session: the program's
// connection goes on committing its own work, and what the console left open ends with its window.
TEST_F(AlatiAdministracije, SqlConsoleTransactionStaysOutOfTheProgramsConnection) {
    const QString kojeg = " WHERE ID = " + lit(f.alfa);
    const QString uKonzoli = "SELECT count(*) FROM PoslovniPartneri" + kojeg + " AND Mjesto = 'Konzola'";
    const auto uTransakciji = [] {
        return !conn().ExecuteScalar("SELECT statement_timestamp() = transaction_timestamp()").toBool();
    };
    {
        TfrmAdministriranjeIzvrsavanjeSQLUpita frm(nullptr, conn());
        frm.mSQL->setPlainText("BEGIN");
        frm.btnIzvrsi->click();
        frm.mSQL->setPlainText("UPDATE PoslovniPartneri SET Mjesto = 'Konzola'" + kojeg);
        frm.btnIzvrsi->click();
        const bool ostalaOtvorena = uTransakciji();
        if (ostalaOtvorena)
            conn().Execute("ROLLBACK");
        EXPECT_FALSE(ostalaOtvorena);
        EXPECT_EQ(broj(uKonzoli), 0);
    }
    EXPECT_EQ(broj(uKonzoli), 0);
    EXPECT_EQ(aktivnosti.size(), 0);

    // A statement run by itself is the database's at once, for the program as for everyone.
    TfrmAdministriranjeIzvrsavanjeSQLUpita frm(nullptr, conn());
    frm.mSQL->setPlainText("SELECT Mjesto FROM PoslovniPartneri" + kojeg);
    frm.btnIzvrsi->click();
    ASSERT_EQ(frm.grdMain->rowCount(), 1);
    const QString mjesto = frm.grdMain->item(0, 0)->text();
    frm.mSQL->setPlainText("UPDATE PoslovniPartneri SET Mjesto = 'Konzola'" + kojeg);
    frm.btnIzvrsi->click();
    EXPECT_EQ(broj(uKonzoli), 1);
    conn().Execute("UPDATE PoslovniPartneri SET Mjesto = " + lit(mjesto) + kojeg);
}

TEST_F(AlatiAdministracije, DamagedLettersRepairedInTheChosenTable) {
    conn().Execute(QString::fromUtf8("UPDATE PoslovniPartneri SET Naziv1 = 'Ĺ\u00A0ibenik ÄŚakovec', "
                                     "Naziv2 = ' ÄŚ ostaje' WHERE ID = ") +
                   lit(f.alfa));
    conn().Execute(QString::fromUtf8("UPDATE PoslovniPartneri SET Naziv2 = 'Ispravno ime' WHERE ID = ") +
                   lit(f.beta));
    TfrmAdministriranjeKonverzijaSlova frm(nullptr, conn());
    frm.btnPokreniKonverziju->click();
    EXPECT_EQ(dijalozi.lastText(), "Niste izabrali niti jednu tablicu.");
    frm.rbVrstaKonverzije[5]->setChecked(true);
    const auto nadjene = frm.qTablice->findItems("poslovnipartneri", Qt::MatchExactly);
    ASSERT_EQ(nadjene.size(), 1);
    nadjene.first()->setSelected(true);
    frm.btnPokreniKonverziju->click();
    EXPECT_EQ(dijalozi.lastText().toStdString(),
              "Konverzija je obavljena:\r\n\r\n- tablica: 1\r\n- kolona: 1");
    EXPECT_EQ(
        conn()
            .ExecuteScalar("SELECT Naziv1 || '|' || Naziv2 FROM PoslovniPartneri WHERE ID = " + lit(f.alfa))
            .toString(),
        QString::fromUtf8("Šibenik Čakovec| ÄŚ ostaje"));
    frm.btnPokreniKonverziju->click();
    EXPECT_EQ(dijalozi.lastText(), "Nije bilo podataka za konverziju");
}

TEST_F(AlatiAdministracije, TimePartOfReceiptDatesFoundAndCutOff) {
    conn().Execute(
        "UPDATE POSBlagajnaZaglavlja SET Datum = Datum + interval '13 hours 5 minutes' WHERE ID IN "
        "(SELECT ID FROM POSBlagajnaZaglavlja WHERE RadnaOrganizacijaID = " +
        lit(f.ro) + " AND FisJIR IS NULL ORDER BY Broj LIMIT 2)");
    TfrmRobnoAzuriranjeDatumaUZaglavljima frm(nullptr, conn(), f.ro);
    frm.rbProvjeriPBZ->setChecked(true);
    frm.btnPokreniClick();
    EXPECT_EQ(dijalozi.lastText(),
              "Rezultat obrade:\r\n\r\n- Broj neispravnih datuma u tablici POSBlagajnaZaglavlja: 2.");
    frm.cbAzurirajPBZ->setChecked(true);
    frm.btnPokreniClick();
    EXPECT_EQ(dijalozi.lastText(),
              "Rezultat obrade:\r\n\r\n- Broj ažuriranih datuma u tablici POSBlagajnaZaglavlja: 2.");
    frm.btnPokreniClick();
    EXPECT_EQ(dijalozi.lastText(),
              "Rezultat obrade:\r\n\r\n- U tablici POSBlagajnaZaglavlja nema neispravnih datuma.");
    EXPECT_TRUE(aktivnosti.contains(
        "Posebne obrade/Kontrola i ažuriranje neispravnih datuma u robnom/Ažuriranje neispravnih datuma"));
}

TEST_F(AlatiAdministracije, UsageLogShowsWhoDidWhatWithTheServersTimeAndLogin) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = izvjestajiU(program);
    testsupport::vlasnikVeze(conn()).Execute(
        "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
    // The rows as the shell's activity log writes them (the clerk's through the log's routine), one
    // of the owner's naming another login.
    conn().Execute("SELECT UpisiAktivnost('Alfa', 'Robno', 'Primka', 'Dodavanje', "
                   "'prva linija' || chr(13) || chr(10) || 'druga linija')");
    testsupport::vlasnikVeze(conn()).Execute(
        "INSERT INTO PregledAktivnosti (ID, RadnaOrganizacija, Modul, Forma, Akcija, Podatak, Korisnik) "
        "VALUES (gen_random_uuid(), 'Alfa', 'Robno', 'Primka', 'Dodavanje', 'vlasnikov upis', 'netko')");
    const QString clerk = conn().Params().User;
    EXPECT_EQ(broj("SELECT count(*) FROM PregledAktivnosti WHERE Korisnik = 'netko'"), 0);

    TfrmEvidencijaKoristenjaPrograma frm(nullptr, conn());
    const auto html = [&] {
        QFile file(env.reportFile(false));
        return file.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(file.readAll()) : QString();
    };
    ASSERT_TRUE(frm.btnPrikaziClick());
    const QString svi = html();
    EXPECT_TRUE(svi.contains(">Korisnik</th>"));
    EXPECT_TRUE(svi.contains(">Poslovni subjekt</th>"));
    EXPECT_TRUE(svi.contains(">" + clerk + "</td>"));
    EXPECT_TRUE(svi.contains("vlasnikov upis"));
    EXPECT_TRUE(svi.contains("prva linija<br>druga linija&nbsp;</td>"));

    frm.rbKorisnik->setChecked(true);
    ASSERT_FALSE(frm.btnPrikaziClick());
    EXPECT_EQ(dijalozi.lastText(), "Niste odabrali korisnika.");
    frm.leKorisnik->setEditText(clerk);
    frm.rbKorisnik->setChecked(true);
    ASSERT_TRUE(frm.btnPrikaziClick());
    const QString jedan = html();
    EXPECT_FALSE(jedan.contains(">Korisnik</th>"));
    EXPECT_TRUE(jedan.contains("<b>Korisnik:</b>"));
    EXPECT_FALSE(jedan.contains("vlasnikov upis"));
    EXPECT_TRUE(jedan.contains("prva linija"));
}

TEST_F(AlatiAdministracije, EmailLogShowsTheSenderAndTheAttachmentsFileName) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = izvjestajiU(program);
    conn().Execute("SELECT UpisiSlanjeMaila(" + lit(f.ro) +
                   "::uuid, 'kupac@primjer.hr', 'Račun 7', 'C:\\Temp\\racun.pdf')");
    TfrmEvidencijaSlanjaMailova frm(nullptr, conn());
    ASSERT_EQ(frm.leSubjekt->count(), 1);
    ASSERT_TRUE(frm.btnPrikaziClick());
    QFile file(env.reportFile(false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(file.readAll());
    EXPECT_TRUE(html.contains(">racun.pdf&nbsp;</td>")) << html.toStdString();
    EXPECT_FALSE(html.contains("Temp"));
    EXPECT_TRUE(html.contains(">" + conn().Params().User + "</td>"));
    EXPECT_TRUE(html.contains(">Email primatelja</th>"));
}

// Two entities of one name each sent a mail: the row chosen in the list is the one whose mails are
// shown, by its key.
TEST_F(AlatiAdministracije, EmailLogTakesTheChosenRowOfTwoEntitiesOfOneName) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = izvjestajiU(program);
    QStringList dvojnici;
    for (const char* primatelj : {"prvi@primjer.hr", "drugi@primjer.hr"}) {
        dvojnici << testsupport::vlasnikVeze(conn())
                        .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Dvojnik d.o.o.') "
                                       "RETURNING ID::text")
                        .toString();
        conn().Execute("SELECT UpisiSlanjeMaila(" + lit(dvojnici.last()) + "::uuid, " +
                       lit(QString::fromLatin1(primatelj)) + ", 'Ponuda', 'C:\\Temp\\ponuda.pdf')");
    }
    TfrmEvidencijaSlanjaMailova frm(nullptr, conn());
    const int drugi = frm.leSubjekt->findData(dvojnici[1]);
    ASSERT_GE(drugi, 0);
    ASSERT_EQ(frm.leSubjekt->itemText(drugi), "Dvojnik d.o.o.");
    frm.rbSubjekt->setChecked(true);
    frm.leSubjekt->setCurrentIndex(drugi);
    ASSERT_TRUE(frm.btnPrikaziClick());
    QFile file(env.reportFile(false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(file.readAll());
    EXPECT_TRUE(html.contains("drugi@primjer.hr")) << html.toStdString();
    EXPECT_FALSE(html.contains("prvi@primjer.hr"));
    EXPECT_TRUE(html.contains("<b>Poslovni subjekt:</b>"));
}

// Each refusal of the e-mail log names what is missing and puts the cursor in its field.
TEST_F(AlatiAdministracije, EmailLogRefusalFocusesTheFieldToCorrect) {
    const struct {
        const char* slucaj;
        bool period, korisnik, subjekt;
        const char* tekstSubjekta;
        const char* poruka;
    } slucajevi[] = {
        {"period unatrag", true, false, false, "", "Period nije ispravno upisan."},
        {"korisnik bez imena", false, true, false, "", "Niste odabrali korisnika."},
        {"subjekt bez imena", false, false, true, "", "Niste odabrali poslovni subjekt."},
        {"subjekt kojeg nema na popisu", false, false, true, "Nepostojeća tvrtka",
         "Niste odabrali poslovni subjekt."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        TfrmEvidencijaSlanjaMailova frm(nullptr, conn());
        if (s.period)
            frm.dtDo->setDate(frm.dtOd->date().addDays(-1));
        if (s.korisnik)
            frm.rbKorisnik->setChecked(true);
        if (s.subjekt) {
            frm.rbSubjekt->setChecked(true);
            frm.leSubjekt->setEditText(QString::fromUtf8(s.tekstSubjekta));
        }
        // The cursor starts elsewhere than in the field the refusal names.
        (s.period ? static_cast<QWidget*>(frm.leSubjekt) : frm.dtOd)->setFocus();
        const int prije = static_cast<int>(dijalozi.shown().size());
        EXPECT_FALSE(frm.btnPrikaziClick());
        EXPECT_EQ(static_cast<int>(dijalozi.shown().size()), prije + 1);
        EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8(s.poruka));
        QWidget* ocekivano = s.period     ? static_cast<QWidget*>(frm.dtOd)
                             : s.korisnik ? static_cast<QWidget*>(frm.leKorisnik)
                                          : static_cast<QWidget*>(frm.leSubjekt);
        QWidget* fokus = frm.focusWidget();
        EXPECT_TRUE(fokus == ocekivano || ocekivano->isAncestorOf(fokus));
    }
}

// The goods of the centre unit it cannot sell or make, by hand: price lists of the centre (valid,
// home currency: coffee), of the north unit (juice), of the centre in a foreign currency (diesel)
// and an invalid one of the centre (bread); coffee and bread are products, coffee has a bill of
// materials in the centre, bread only in the north; juice is derived goods without any.
TEST_F(AlatiAdministracije, GoodsCoverageListsWhatTheUnitCannotSellOrMake) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = izvjestajiU(program);
    ado::TADOConnection& v = testsupport::vlasnikVeze(conn());
    const QString domaca = funkcije::IDDomaceValute(conn(), QDateTime::currentDateTime());
    ASSERT_FALSE(domaca.isEmpty());
    QString strana =
        v.ExecuteScalar("SELECT ID FROM Valute WHERE ID <> " + lit(domaca) + " ORDER BY Oznaka LIMIT 1")
            .toString();
    if (strana.isEmpty())
        strana = v.ExecuteScalar(
                      "INSERT INTO Valute (Oznaka, Naziv) VALUES ('USD', 'Američki dolar') RETURNING ID")
                     .toString();
    const auto cjenik = [&](const QString& pj, const QString& valuta, int vazeci, const QString& roba) {
        const QString z =
            v.ExecuteScalar("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                            "PoslovnaJedinicaID, ValutaID, Vazeci, Datum) VALUES (" +
                            lit(f.ro) + ", " + lit(pj) + ", " + lit(valuta) + ", " + QString::number(vazeci) +
                            ", DATE '2026-01-01') RETURNING ID")
                .toString();
        v.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, CijenaSPDV) "
                  "VALUES (" +
                  lit(z) + ", " + lit(roba) + ", 1, 2.5)");
    };
    cjenik(f.centar, domaca, 1, f.kava);
    cjenik(f.sjever, domaca, 1, f.sok);
    cjenik(f.centar, strana, 1, f.dizel);
    cjenik(f.centar, domaca, 0, f.kruh);
    v.Execute("UPDATE FakturiranjeRoba SET Proizvod = 1 WHERE ID IN (" + lit(f.kava) + ", " + lit(f.kruh) +
              ")");
    v.Execute("UPDATE FakturiranjeRoba SET IzvedenaRoba = 1 WHERE ID = " + lit(f.sok));
    for (const auto& [pj, roba] : {std::pair{f.centar, f.kava}, std::pair{f.sjever, f.kruh}})
        v.Execute("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "ProizvodID, "
                  "OdDatuma, BaznaKolicina) VALUES (" +
                  lit(f.ro) + ", " + lit(pj) + ", " + lit(roba) + ", DATE '2026-01-01', 1)");

    TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama frm(nullptr, conn(), f.ro, f.centar);
    EXPECT_EQ(frm.lePoslovnaJedinica->currentData().toString(), f.centar);
    struct Slucaj {
        int vrsta;
        QStringList ima, nema;
        const char* naslov;
    };
    const Slucaj slucajevi[] = {
        {0,
         {"Sok", "Plavi dizel", "Kruh"},
         {"Kava"},
         "Pregled artikala kojih nema u važećem prodajnom cjeniku"},
        {1, {"Kruh"}, {"Kava", "Sok", "Plavi dizel"}, "Pregled proizvoda koji nemaju sastavnice proizvodnje"},
        {2,
         {"Sok"},
         {"Kava", "Kruh", "Plavi dizel"},
         "Pregled izvedenih artikala koji nemaju sastavnice proizvodnje"},
    };
    for (const Slucaj& s : slucajevi) {
        frm.rbVrsta[s.vrsta]->setChecked(true);
        ASSERT_TRUE(frm.btnPrikaziClick());
        QFile file(env.reportFile(false));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = framework::izvjestaj::fromCp1250(file.readAll());
        EXPECT_TRUE(html.contains(QString::fromUtf8(s.naslov))) << s.vrsta;
        EXPECT_TRUE(html.contains(">Katal. ozn.</th>")) << s.vrsta;
        for (const QString& n : s.ima)
            EXPECT_TRUE(html.contains(">" + n + "&nbsp;</td>")) << s.vrsta << n.toStdString();
        for (const QString& n : s.nema)
            EXPECT_FALSE(html.contains(">" + n + "&nbsp;</td>")) << s.vrsta << n.toStdString();
    }
    frm.lePoslovnaJedinica->setCurrentIndex(0);
    EXPECT_FALSE(frm.btnPrikaziClick());
    EXPECT_EQ(dijalozi.lastText(), "Morate izabrati poslovnu jedinicu.");
}

// The information screen's switches (the captions as the program reads them), the warning of a
// locale that is not Croatian, and the machine's memory.
TEST_F(AlatiAdministracije, InformationScreenShowsSwitchesLocaleAndMachine) {
    struct Slucaj {
        QLocale jezik;
        bool upozorenje;
    };
    for (const Slucaj& s : {Slucaj{QLocale(QLocale::Croatian, QLocale::Croatia), false},
                            Slucaj{QLocale(QLocale::English, QLocale::UnitedStates), true},
                            Slucaj{QLocale(QLocale::German, QLocale::Germany), true}}) {
        QLocale::setDefault(s.jezik);
        TfrmAdministratorskeInformacije frm(nullptr, conn());
        EXPECT_EQ(!frm.lblRegionalnoUpozorenje->isHidden(), s.upozorenje) << s.jezik.name().toStdString();
        ASSERT_EQ(frm.prekidaci.size(), 19);
        EXPECT_EQ(frm.prekidaci[0]->text(), "/NeProvjeravajNadogradnju");
        EXPECT_EQ(frm.prekidaci[12]->text(), "/GOT oznakaPJ=\"oznaka\" oznakaDOK=\"oznaka\"");
        EXPECT_GT(frm.lblMemorija->text().chopped(3).remove('.').replace(',', '.').toDouble(), 1.0)
            << frm.lblMemorija->text().toStdString();
        const QStringList upozorenje = frm.lblRegionalnoUpozorenje->text().split('\n');
        ASSERT_EQ(upozorenje.size(), 3);
        EXPECT_EQ(upozorenje[0], "REGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!");
        EXPECT_EQ(upozorenje[2], "- Decimalni separator mora biti zarez.");
    }
    QLocale::setDefault(QLocale::system());
}

// Page 7: the public address as the IP-information service gives it, shown once it comes (the
// window does not wait for it), nothing when the service does not answer; every disk once.
TEST_F(AlatiAdministracije, InformationScreenShowsThePublicAddressWhenItComesAndEachDiskOnce) {
    const auto prije = javnaIPAdresa();
    const auto vrati = qScopeGuard([&] { javnaIPAdresa() = prije; });
    for (const char* adresa : {"203.0.113.9", ""}) {
        SCOPED_TRACE(adresa);
        std::atomic<bool> pusti = false;
        javnaIPAdresa() = [&pusti, adresa](const QString&) {
            while (!pusti)
                QThread::msleep(5);
            return QString::fromLatin1(adresa);
        };
        TfrmAdministratorskeInformacije frm(nullptr, conn());
        EXPECT_EQ(frm.lblJavnaIPAdresa->text(), "");
        pusti = true;
        for (QDeadlineTimer rok(30000);
             !frm.lblJavnaIPAdresa->property("dohvaceno").toBool() && !rok.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(frm.lblJavnaIPAdresa->property("dohvaceno").toBool())
            << "the answer never reached the window";
        EXPECT_EQ(frm.lblJavnaIPAdresa->text(), QString::fromLatin1(adresa));
        QStringList diskovi;
        for (auto* g : frm.findChildren<QGroupBox*>())
            if (g->title() == "Zauzeće diskova:")
                for (auto* l : g->findChildren<QLabel*>())
                    diskovi << l->text();
        ASSERT_FALSE(diskovi.isEmpty());
        EXPECT_EQ(QSet<QString>(diskovi.begin(), diskovi.end()).size(), diskovi.size())
            << diskovi.join(", ").toStdString();
    }
}

TEST_F(AlatiAdministracije, InformationScreenClearsTheContextInformation) {
    TfrmAdministratorskeInformacije frm(nullptr, conn());
    EXPECT_EQ(frm.lblKorisnik->text(), conn().Params().User);
    EXPECT_EQ(frm.mIskljuceniTrigeri->toPlainText(), "SVI TRIGERI SU UKLJUČENI");
    // The server's lines under the columns' names, the user's computer last.
    const QStringList posluzitelj = frm.lblVerzijaServera->toPlainText().split('\n');
    EXPECT_TRUE(posluzitelj.first().startsWith("Version  : ")) << posluzitelj.first().toStdString();
    EXPECT_TRUE(posluzitelj.last().startsWith("User host: "));
    conn().Execute("SELECT set_context_info('\\x011111'::bytea)");
    frm.btnPonistiContextInfoClick();
    EXPECT_EQ(dijalozi.lastText(), "CONTEXT_INFO je bio setiran pa je sada poništen.");
    frm.btnPonistiContextInfoClick();
    EXPECT_EQ(dijalozi.lastText(), "CONTEXT_INFO je već bio poništen.");
}

TEST_F(AlatiAdministracije, SupportRequestTextDialogAndAuditColumnSwitch) {
    QList<QMap<QString, QString>> poslano;
    shell::uslugeMreze().PozoviWebApi = [&](const QString& op, const QString& metoda,
                                            const QMap<QString, QString>& p) {
        EXPECT_EQ(op, "welmoupiti");
        EXPECT_EQ(metoda, "POST");
        poslano << p;
        return std::optional<QJsonObject>(QJsonObject{});
    };
    TfrmZahtjevZaKorisnickuPodrsku z(nullptr);
    z.mUpit->setPlainText("   ");
    z.edtDjelatnik->setText("Ana");
    z.btnPosaljiClick();
    EXPECT_EQ(dijalozi.lastText(), "Nedostaje upit.");
    z.mUpit->setPlainText("  Ne radi ispis računa. ");
    z.edtDjelatnik->setText(" ");
    z.btnPosaljiClick();
    EXPECT_EQ(dijalozi.lastText(), "Nedostaje naziv djelatnika.");
    EXPECT_TRUE(poslano.isEmpty());
    z.edtDjelatnik->setText(" Ana Anić ");
    z.btnPosaljiClick();
    ASSERT_EQ(poslano.size(), 1);
    EXPECT_EQ(poslano[0].value("Upit"), "Ne radi ispis računa.");
    EXPECT_EQ(poslano[0].value("NazivKorisnika"), "Ana Anić");
    EXPECT_EQ(z.result(), QDialog::Accepted);
    shell::uslugeMreze().PozoviWebApi = {};

    TfrmTekstDijalog t(nullptr);
    t.lblPozdravClick();
    EXPECT_TRUE(t.memo->toPlainText().startsWith("Uspostavili ste udaljenu podršku"));
    t.memo->setPlainText("moj tekst");
    t.lblPozdravClick();
    EXPECT_EQ(t.memo->toPlainText(), "moj tekst");

    TfrmAdministriranjePrikazLogPolja l(nullptr);
    EXPECT_FALSE(l.cbPrikaz->isChecked());
    l.cbPrikaz->setChecked(true);
    EXPECT_TRUE(shell::PrikazLogPolja);
    l.cbPrikaz->setChecked(false);
    EXPECT_FALSE(shell::PrikazLogPolja);
    EXPECT_TRUE(aktivnosti.contains("Administriranje/Prikaz log polja/Prikaz uključen"));
}

// Page 2 shows the workstation's printers and till by their names in the database, the fixed
// texts where nothing is chosen; page 7 the form scale and the system-date control.
TEST_F(AlatiAdministracije, InformationScreenShowsPrintersTillScaleAndDateControl) {
    struct Slucaj {
        bool postavljeno;
        int skala;
        std::vector<std::pair<const char*, const char*>> redovi;
    };
    const Slucaj slucajevi[] = {
        {true,
         120,
         {{"racuni/printer", "2  Epson TM-T20"},
          {"racuni/oznaka", "3  [nije definirana]"},
          {"kuhinja/printer", "-1  "},
          {"kuhinja/oznaka", "[?]  [nije definirana]"},
          {"a4/printer", "0  4  HP LaserJet"},
          {"blagajna/oznaka", "1"},
          {"blagajna/jedinica", "Centar"},
          {"gotovinski/jedinica", "Sjever"},
          {"gotovinski/dokument", "Gotovinski račun"},
          // The employee by his Ime, which the fixture's cashier (a Naziv only) lacks.
          {"ostalo/djelatnik", "(nije definiran)"},
          {"ostalo/dostava", "uključena"},
          {"ostalo/minus", "isključena"}}},
        {false,
         0,
         {{"a4/printer", "-1  [?]  "},
          {"blagajna/oznaka", "(nije definirana)"},
          {"blagajna/jedinica", "(nije definirana)"},
          {"gotovinski/dokument", "(nije definiran)"},
          {"ostalo/djelatnik", "(nije definiran)"},
          {"ostalo/dostava", "isključena"},
          {"ostalo/minus", "uključena"}}},
    };
    for (const Slucaj& s : slucajevi) {
        stanjeRadnogMjesta() = {};
        if (s.postavljeno)
            stanjeRadnogMjesta() = [] {
                StanjeRadnogMjesta st;
                st.racuni = {2, "Epson TM-T20", 3};
                st.a4 = {0, "HP LaserJet", 4};
                st.oznakaBlagajne = 1;
                st.poslovnaJedinicaBlagajneID = f.centar;
                st.gotovinskaPoslovnaJedinicaID = f.sjever;
                st.gotovinskiDokumentID = f.gotovinski;
                st.djelatnikID = f.ana;
                st.dostava = true;
                st.kontrolaOdlaskaUMinus = false;
                return st;
            };
        shell::PostotakPrikaza = s.skala;
        TfrmAdministratorskeInformacije frm(nullptr, conn());
        for (const auto& [ime, tekst] : s.redovi) {
            auto* l = frm.pnlPOS->findChild<QLabel*>(ime);
            ASSERT_TRUE(l) << ime;
            EXPECT_EQ(l->text(), QString::fromUtf8(tekst)) << ime;
        }
        EXPECT_EQ(frm.pcMain->tabText(1), "&POS printer i blagajna");
        EXPECT_EQ(frm.lblSkaliranje->text(), s.skala ? "ScaledBy(120, 100)" : "Nije postavljeno skaliranje.");
        EXPECT_EQ(frm.lblKontrolaDatuma->text(), "DA");
    }
    shell::PostotakPrikaza = 0;
    stanjeRadnogMjesta() = {};
}

// Page 3 lists the program's printers by the indices the workstation stores: the receipt printer
// is found by its index, a missing one is an error, the index is read back, a click copies the
// name; the QR test prints on the printer a remote session's name stands for.
TEST_F(AlatiAdministracije, InformationScreenPrintersPageLocatesReadsAndTestsPrinters) {
    QTemporaryDir program;
    izvjestajiU(program);
    const QString hp = program.filePath("hp.prn"), preusmjereni = program.filePath("hp2.prn");
    shell::PostaviRawPrintere({{"Epson TM-T20", "file:" + program.filePath("epson.prn")},
                               {"HP LaserJet", "file:" + hp},
                               {"HP LaserJet (preusmjeren 2)", "file:" + preusmjereni}});
    const auto bezPrintera = qScopeGuard([] {
        shell::PostaviRawPrintere({});
        stanjeRadnogMjesta() = {};
    });
    stanjeRadnogMjesta() = [] {
        StanjeRadnogMjesta st;
        st.racuni = {1, "HP LaserJet", 0};
        st.kuhinja = {7, "Kuhinja", 0};
        return st;
    };
    TfrmAdministratorskeInformacije frm(nullptr, conn());
    EXPECT_EQ(frm.pcMain->tabText(2), "&Dostupni printeri");
    ASSERT_GE(frm.lbPrinteri->count(), 3);
    EXPECT_EQ(frm.lbPrinteri->item(0)->text(), "Epson TM-T20");
    frm.btnLocirajPrinterClick(0);
    ASSERT_TRUE(frm.lbPrinteri->currentItem());
    EXPECT_EQ(frm.lbPrinteri->currentItem()->text(), "HP LaserJet");
    frm.btnOcitajIndeksClick();
    EXPECT_EQ(dijalozi.lastText(), "Naziv printera: HP LaserJet\r\nIndex printera: 1");
    frm.btnLocirajPrinterClick(1);
    EXPECT_EQ(dijalozi.lastText(), "Greška u lociranju printera.\r\nPrinter s indeksom 7 ne postoji.");
    emit frm.lbPrinteri->itemClicked(frm.lbPrinteri->item(0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Epson TM-T20");
    frm.lbPrinteri->setCurrentRow(2);
    frm.btnTestQRKodaClick();
    QFile ispis(hp);
    ASSERT_TRUE(ispis.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ispis.readAll().startsWith("Test QR koda:\r\n"));
    EXPECT_FALSE(QFile::exists(preusmjereni));
    for (const auto& [naziv, bez] :
         {std::pair{"Epson (redirected 3)", "Epson"}, std::pair{"Kuhinja", "Kuhinja"},
          std::pair{"HP (preusmjeren 12) (redirected 1)", "HP (preusmjeren 12)"}})
        EXPECT_EQ(TfrmAdministratorskeInformacije::NazivBezPreusmjerenja(naziv), bez);
}

// The print system's state as the spooler button reads it from the service manager.
TEST(InformacijePrintera, SpoolerStateFromTheServiceManager) {
    struct Slucaj {
        const char* ucitan;
        const char* aktivan;
        int stanje;
    };
    for (const Slucaj& c :
         {Slucaj{"not-found", "inactive", 0}, Slucaj{"loaded", "active", 4}, Slucaj{"loaded", "inactive", 1},
          Slucaj{"loaded", "failed", 1}, Slucaj{"loaded", "activating", -1}})
        EXPECT_EQ(funkcije::StatusSpoolera(c.ucitan, c.aktivan), c.stanje) << c.ucitan << "/" << c.aktivan;
}

// The administrator's export of the logins: a file of the data folder's backup folder (made when
// missing; nothing is written beside the program) that only its owner reads, naming the users and
// asking for new passwords, with no password in it.
TEST_F(AlatiAdministracije, LoginsExportedWithoutPasswordsForTheOwnerAlone) {
    auto& vlasnik = testsupport::connOwner();
    QTemporaryDir podaci;
    framework::izvjestaj::reportEnvironment().dataFolder = podaci.path() + "/";
    const auto vrati = qScopeGuard([] { framework::izvjestaj::reportEnvironment().dataFolder.clear(); });
    const QString ime = "_" + vlasnik.Params().Database + "-LOGINI.txt";
    const QString uProgramu = shell::PutanjaPrograma() + "backup/" + ime;
    QFile::remove(uProgramu);
    TfrmAdministratorskeInformacije frm(nullptr, vlasnik);
    const QString datoteka = frm.datotekaLogina();
    EXPECT_EQ(datoteka, podaci.path() + "/backup/" + ime);
    frm.btnIzvozLoginaClick();
    EXPECT_FALSE(QFile::exists(uProgramu));
    EXPECT_EQ(dijalozi.lastText(),
              "Logini za " + vlasnik.Params().Database + " su izvezeni u datoteku:\r\n" + datoteka);
    QFile file(datoteka);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sadrzaj = QString::fromUtf8(file.readAll());
    EXPECT_EQ(file.permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions{});
    EXPECT_TRUE(sadrzaj.contains("user: " + conn().Params().User)) << sadrzaj.toStdString();
    EXPECT_TRUE(sadrzaj.contains("'<nova lozinka>'"));
    EXPECT_FALSE(sadrzaj.contains(conn().Params().Password));
    EXPECT_FALSE(sadrzaj.contains("SCRAM-SHA-256"));
    file.remove();
}

// The OIB fill: only partners with a 7- or 8-character registration number are looked up, each
// opening the search page with the number on the clipboard; a wrong OIB is refused, an empty
// one leaves the stored number, a new one is saved.
TEST_F(AlatiAdministracije, OibFillLooksUpRegistrationNumbersAndSavesCheckedOibs) {
    struct Slucaj {
        const char* naziv;
        const char* maticni;
        const char* oib;     // stored before
        const char* upisano; // typed (after a refused one where given)
        const char* odbijeno;
        const char* poslije; // stored after
        bool trazen;
    };
    const Slucaj slucajevi[] = {
        {"!OIB prvi", "1234567", "", "69435151530", "69435151531", "69435151530", true},
        {"!OIB drugi", "123456789", "", "", "", "", false},
        {"!OIB treći", "12345678", "94577403194", "", "", "94577403194", true},
        {"!OIB četvrti", "", "", "", "", "", false},
    };
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    for (const Slucaj& s : slucajevi)
        vlasnik.Execute(QString("INSERT INTO PoslovniPartneri (Naziv1, MaticniBroj, PorezniBroj) VALUES (%1, "
                                "NULLIF(%2, ''), NULLIF(%3, ''))")
                            .arg(lit(QString::fromUtf8(s.naziv)), lit(s.maticni), lit(s.oib)));
    TfrmAzuriranjeOIBaPoslovnihPartnera frm(nullptr, conn());
    QStringList trazeni;
    frm.otvoriStranicu = [&](const QUrl& u) {
        EXPECT_EQ(u.scheme(), "https");
        trazeni << QGuiApplication::clipboard()->text();
        return true;
    };
    frm.btnPrikaziClick();
    EXPECT_FALSE(frm.btnPokreni->isEnabled());
    while (frm.btnSpremi->isEnabled()) {
        const Slucaj* s = nullptr;
        for (const Slucaj& k : slucajevi)
            if (frm.lblNaziv->text().startsWith(QString::fromUtf8(k.naziv)))
                s = &k;
        if (s && *s->odbijeno) {
            frm.edtOIB->setText(s->odbijeno);
            frm.btnSpremiClick();
            EXPECT_TRUE(dijalozi.lastText().startsWith("Neispravan OIB:"))
                << dijalozi.lastText().toStdString();
            EXPECT_TRUE(frm.lblNaziv->text().startsWith(QString::fromUtf8(s->naziv)));
        }
        frm.edtOIB->setText(s ? s->upisano : "");
        frm.btnSpremiClick();
    }
    EXPECT_EQ(dijalozi.lastText(), "Ažuriranje je završeno.");
    EXPECT_TRUE(
        aktivnosti.contains("Robno/Ažuriranje OIB-a poslovnih partnera putem BizNeta/Ažuriranje završeno"));
    for (const Slucaj& s : slucajevi) {
        EXPECT_EQ(trazeni.contains(s.maticni), s.trazen) << s.naziv;
        EXPECT_EQ(
            conn()
                .ExecuteScalar("SELECT coalesce(PorezniBroj, '') FROM PoslovniPartneri WHERE Naziv1 = " +
                               lit(QString::fromUtf8(s.naziv)))
                .toString(),
            s.poslije)
            << s.naziv;
    }
    vlasnik.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE '!OIB %'");
}

// A save the database refuses is shown with the server's text and the partner stays current,
// its stored OIB unchanged; the next save of that partner goes through.
// With the business directory set up, each partner is looked up there in one session: the key
// after the 140th character of the results page's link, the OIB on the line after "OIB" without
// its first 42 and last 10 characters, saved; a number the directory does not know passes on
// unchanged; a directory that does not answer leaves the partner to the user's own search.
TEST_F(AlatiAdministracije, OibFillTakesTheOibFromTheBusinessDirectory) {
    netio::HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().caPem);
    testsupport::FakeHttpsServer imenik;
    const QString poveznica = "href=\"/HgkWeb/do/osnovniPodaci/view?claId=";
    // The results page of 1717171: the link's key begins at the 141st character.
    const QString redPoveznice =
        QString("<tr><td class=\"naziv\"><a ").leftJustified(140 - poveznica.size(), ' ') + poveznica +
        "A-4711\">!BizNet prvi d.o.o.</a></td></tr>";
    ASSERT_EQ(redPoveznice.indexOf("A-4711"), 140);
    imenik.on("GET", "/HgkWeb/do/extlogon", [](const testsupport::FakeHttpsServer::Request&) {
        auto r = testsupport::FakeHttpsServer::Reply{};
        r.contentType = "text/html; charset=utf-8";
        r.body = "<html><body>Prijava</body></html>";
        r.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("JSESSIONID=s1; Path=/"));
        return r;
    });
    imenik.on("GET", "/HgkWeb/do/simplesearch/results", [&](const testsupport::FakeHttpsServer::Request& z) {
        auto r = testsupport::FakeHttpsServer::Reply{};
        r.contentType = "text/html; charset=utf-8";
        bool sesija = false;
        for (const auto& [ime, vrijednost] : z.headers)
            sesija |= ime.toLower() == "cookie" && vrijednost.contains("JSESSIONID=s1");
        if (!sesija)
            r.body =
                "<html><body>\r\n<p>Nedovoljno unesenih podataka za pretraživanje.</p>\r\n</body></html>";
        else if (z.query == "jmbp=1717171")
            r.body = ("<html><body><table>\r\n" + redPoveznice + "\r\n</table></body></html>").toUtf8();
        else if (z.query == "jmbp=2727272")
            r.body = "<html><body>\r\n<p>Upitu ne odgovara niti jedan poslovni subjekt</p>\r\n</body></html>";
        else
            r.status = 503;
        return r;
    });
    imenik.on("GET", "/HgkWeb/do/osnovniPodaci/view", [](const testsupport::FakeHttpsServer::Request& z) {
        auto r = testsupport::FakeHttpsServer::Reply{};
        r.contentType = "text/html; charset=utf-8";
        r.body =
            z.query == "claId=A-4711"
                ? QByteArray("<table>\r\n<tr><td class=\"oznaka\">OIB</td>\r\n"
                             "<td class=\"podatak\">                      69435151530</td></tr>\r\n</table>")
                : QByteArray("<table></table>");
        return r;
    });
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    vlasnik.Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('BizNet', " +
                    lit(imenik.url() + "/") + ")");
    const struct {
        const char* naziv;
        const char* maticni;
        const char* poslije; // the OIB stored after the run
        bool rucno;          // left to the user's own search
    } slucajevi[] = {
        {"!BizNet prvi", "1717171", "69435151530", false},
        {"!BizNet drugi", "2727272", "", false},
        {"!BizNet treći", "37373737", "", true},
    };
    for (const auto& s : slucajevi)
        vlasnik.Execute(QString("INSERT INTO PoslovniPartneri (Naziv1, MaticniBroj) VALUES (%1, %2)")
                            .arg(lit(QString::fromUtf8(s.naziv)), lit(s.maticni)));
    const auto pospremi = qScopeGuard([&vlasnik] {
        vlasnik.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'BizNet'");
        vlasnik.Execute("UPDATE PoslovniPartneri SET MaticniBroj = NULL WHERE Naziv1 LIKE '!BizNet%'");
        netio::HttpClient::setDefaultCaFile({});
    });
    TfrmAzuriranjeOIBaPoslovnihPartnera frm(nullptr, conn());
    QStringList rucno;
    frm.otvoriStranicu = [&](const QUrl&) {
        rucno << frm.lblNaziv->text();
        return true;
    };
    frm.btnPrikaziClick();
    while (frm.btnSpremi->isEnabled())
        frm.btnSpremiClick();
    EXPECT_EQ(dijalozi.lastText(), "Ažuriranje je završeno.");
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        EXPECT_EQ(
            conn()
                .ExecuteScalar("SELECT coalesce(PorezniBroj, '') FROM PoslovniPartneri WHERE Naziv1 = " +
                               lit(QString::fromUtf8(s.naziv)))
                .toString()
                .toStdString(),
            s.poslije);
        EXPECT_EQ(rucno.contains(QString::fromUtf8(s.naziv) + " " + s.maticni), s.rucno)
            << rucno.join(", ").toStdString();
    }
}

TEST_F(AlatiAdministracije, OibFillShowsARefusedSaveAndKeepsThePartner) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    vlasnik.Execute("INSERT INTO PoslovniPartneri (Naziv1, MaticniBroj) VALUES ('!OIB odbijen', '7654321')");
    vlasnik.Execute("CREATE FUNCTION odbij_oib_t() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                    "RAISE EXCEPTION 'Partner je zaključan za izmjene.'; END $$");
    vlasnik.Execute("CREATE TRIGGER odbij_oib BEFORE UPDATE OF PorezniBroj ON PoslovniPartneri FOR EACH ROW "
                    "WHEN (NEW.Naziv1 = '!OIB odbijen') EXECUTE FUNCTION odbij_oib_t()");
    const auto pospremi = qScopeGuard([&vlasnik] {
        vlasnik.Execute("DROP TRIGGER IF EXISTS odbij_oib ON PoslovniPartneri");
        vlasnik.Execute("DROP FUNCTION IF EXISTS odbij_oib_t()");
        vlasnik.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 = '!OIB odbijen'");
    });
    TfrmAzuriranjeOIBaPoslovnihPartnera frm(nullptr, conn());
    frm.otvoriStranicu = [](const QUrl&) { return true; };
    frm.btnPrikaziClick();
    while (frm.btnSpremi->isEnabled() && !frm.lblNaziv->text().startsWith("!OIB odbijen"))
        frm.btnSpremiClick();
    ASSERT_TRUE(frm.lblNaziv->text().startsWith("!OIB odbijen")) << frm.lblNaziv->text().toStdString();
    frm.edtOIB->setText("69435151530");
    EXPECT_NO_THROW(frm.btnSpremi->click());
    EXPECT_TRUE(dijalozi.lastText().contains("Partner je zaključan za izmjene."))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(frm.lblNaziv->text().startsWith("!OIB odbijen"));
    EXPECT_TRUE(frm.btnSpremi->isEnabled());
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT coalesce(PorezniBroj, '') FROM PoslovniPartneri WHERE Naziv1 = "
                                 "'!OIB odbijen'")
                  .toString(),
              "");
    vlasnik.Execute("DROP TRIGGER odbij_oib ON PoslovniPartneri");
    frm.btnSpremi->click();
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT coalesce(PorezniBroj, '') FROM PoslovniPartneri WHERE Naziv1 = "
                                 "'!OIB odbijen'")
                  .toString(),
              "69435151530");
}

// The header update through its window: for the chosen dates the partner's name, the total of
// the items and an empty payment (never a 0 already there); "Sva zaglavlja" then the rest; dates
// the wrong way round run nothing, whichever option is chosen.
TEST_F(AlatiAdministracije, HeaderUpdateRefreshesNamesTotalsAndEmptyPaymentsInThePeriod) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    // The partner's name as it stands (other tests of the suite rename it).
    const QString ime =
        conn().ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(f.alfa)).toString();
    const QString vrsta =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun ažuriranje') RETURNING ID")
            .toString();
    const auto zaglavlje = [&](const QDate& datum, const char* naziv, const char* uplata, const char* iznos) {
        const QString id =
            funkcije::DodajNumeriranoZaglavlje(conn(), f.ro, f.centar, vrsta, QDateTime(datum, QTime(0, 0)),
                                               {{"PoslovniPartnerID", lit(f.alfa)},
                                                {"PoslovniPartner", naziv},
                                                {"Uplata", uplata},
                                                {"IznosUkupnoPotrazuje", "0"}});
        vlasnik.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniIznos) VALUES (" + lit(id) +
                        ", " + iznos + ")");
        return id;
    };
    const QString a = zaglavlje(QDate(2026, 3, 10), "'Stari naziv'", "NULL", "100");
    const QString b = zaglavlje(QDate(2026, 3, 31), "NULL", "0", "50");
    const QString c = zaglavlje(QDate(2026, 5, 1), "'Stari naziv'", "NULL", "10");
    const auto stanje = [&](const QString& id) {
        return conn()
            .ExecuteScalar(
                "SELECT concat_ws('|', PoslovniPartner, IznosUkupnoPotrazuje, coalesce(Uplata::text, "
                "'-')) FROM FakturiranjeZaglavlja WHERE ID = " +
                lit(id))
            .toString();
    };
    TfrmAzuriranjePoslovnihPartneraUZaglavljima frm(nullptr, conn(), f.ro);
    frm.rbZaDatum->setChecked(true);
    frm.dtOd->setDate(QDate(2026, 3, 31));
    frm.dtDo->setDate(QDate(2026, 3, 1));
    frm.btnPokreniClick();
    EXPECT_EQ(stanje(a), "Stari naziv|0.0000|-");
    frm.dtOd->setDate(QDate(2026, 3, 10));
    frm.dtDo->setDate(QDate(2026, 3, 31));
    dijalozi.answer(QMessageBox::Ok, "Ažuriranje je završeno.");
    frm.btnPokreniClick();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_EQ(stanje(a), ime + "|100.0000|100.0000");
    EXPECT_EQ(stanje(b), ime + "|50.0000|0.0000");
    EXPECT_EQ(stanje(c), "Stari naziv|0.0000|-");
    EXPECT_TRUE(aktivnosti.contains("Robno/Ažuriranje poslovnih partnera u zaglavljima/Ažuriranje iznosa "
                                    "uplate u zaglavljima obavljeno"));
    frm.rbSvaZaglavlja->setChecked(true);
    frm.btnPokreniClick();
    EXPECT_EQ(stanje(c), ime + "|10.0000|10.0000");
    vlasnik.Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + lit(a) + ", " + lit(b) + ", " +
                    lit(c) + "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + lit(a) + ", " + lit(b) +
                    ", " + lit(c) + ")");
}

// The partner merge for a period: only the tables with a date take part, only the rows of the
// period move, and the partner merged away stays (it may not be deleted with dates); a period
// the wrong way round runs nothing.
TEST_F(AlatiAdministracije, PartnersMergedForAPeriodMoveOnlyThatPeriodsRows) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const QString delta =
        vlasnik.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('!Delta') RETURNING ID")
            .toString();
    const QString vrsta =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun razdoblje') RETURNING ID")
            .toString();
    const auto zaglavlje = [&](const QDate& datum) {
        return funkcije::DodajNumeriranoZaglavlje(conn(), f.ro, f.centar, vrsta,
                                                  QDateTime(datum, QTime(0, 0)),
                                                  {{"PoslovniPartnerID", lit(delta)}});
    };
    const QString ozujak = zaglavlje(QDate(2026, 3, 31)), lipanj = zaglavlje(QDate(2026, 6, 1));
    vlasnik.Execute("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, Ime) VALUES (" + lit(delta) +
                    ", 'Kontakt')");
    TfrmSpajanjeZapisa frm(nullptr, conn(), "TfrmSpajanjePoslovnihPartnera");
    const QString alfa =
        conn().ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(f.alfa)).toString();
    for (const QString& naziv : {alfa, QString("!Delta")}) {
        frm.lePoslovniPartner->setCurrentIndex(frm.lePoslovniPartner->findText(naziv));
        frm.btnDodaj->click();
    }
    ASSERT_EQ(frm.clbPoslovniPartneri->count(), 2);
    frm.cbObrisi->setChecked(true);
    frm.rbDatumOdDo->setChecked(true);
    EXPECT_FALSE(frm.cbObrisi->isChecked());
    EXPECT_FALSE(frm.lblPozor->isHidden());
    frm.cbObrisi->setChecked(true);
    EXPECT_FALSE(frm.cbObrisi->isChecked());
    frm.dtOd->setDate(QDate(2026, 3, 1));
    frm.dtDo->setDate(QDate(2026, 3, 31));
    frm.clbPoslovniPartneri->setCurrentRow(1);
    frm.btnProvjeri->click();
    const QStringList linije = frm.memoInfo->toPlainText().split('\n');
    EXPECT_TRUE(linije.contains("fakturiranjezaglavlja: 1")) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(linije.filter("poslovnipartnerikontakti").isEmpty());
    EXPECT_EQ(linije.last(), "UKUPNO POJAVLJIVANJA: 1");
    frm.clbPoslovniPartneri->item(0)->setCheckState(Qt::Checked);
    const auto partner = [&](const QString& z) {
        return conn()
            .ExecuteScalar("SELECT PoslovniPartnerID FROM FakturiranjeZaglavlja WHERE ID = " + lit(z))
            .toString();
    };
    frm.dtOd->setDate(QDate(2026, 4, 1));
    const int prije = static_cast<int>(dijalozi.shown().size());
    frm.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.shown().size(), prije);
    EXPECT_EQ(partner(ozujak), partner(lipanj));
    frm.dtOd->setDate(QDate(2026, 3, 1));
    frm.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.lastText(), "Spajanje je završeno.");
    EXPECT_EQ(partner(ozujak),
              conn().ExecuteScalar("SELECT ID FROM PoslovniPartneri WHERE ID = " + lit(f.alfa)).toString());
    EXPECT_NE(partner(ozujak), partner(lipanj));
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(delta)),
              1);
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(delta)), 1);
    vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + lit(ozujak) + ", " + lit(lipanj) +
                    "); DELETE FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(delta) +
                    "; DELETE FROM PoslovniPartneri WHERE ID = " + lit(delta));
}

// A read inside the merge that fails (here the partner's name of an issued row of a table whose
// partner column is text) ends the merge with its message and leaves no transaction open on the
// program's connection: what the user does next is committed as usual.
TEST_F(AlatiAdministracije, MergeFailingInsideItsTransactionLeavesNoneOpen) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const QString eta =
        vlasnik.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('!Eta tekst') RETURNING ID")
            .toString();
    vlasnik.Execute(
        "CREATE TABLE spajanje_tekst (ID serial PRIMARY KEY, PoslovniPartnerID text, FisJIR text)");
    const auto pospremi = qScopeGuard([&vlasnik, eta] {
        vlasnik.Execute("DROP TABLE IF EXISTS spajanje_tekst");
        vlasnik.Execute("DELETE FROM PoslovniPartneri WHERE ID = " + lit(eta));
    });
    vlasnik.Execute("GRANT SELECT, UPDATE ON spajanje_tekst TO welmo_program");
    TfrmSpajanjeZapisa frm(nullptr, conn(), "TfrmSpajanjePoslovnihPartnera");
    const QString alfa =
        conn().ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(f.alfa)).toString();
    for (const QString& naziv : {alfa, QString("!Eta tekst")}) {
        frm.lePoslovniPartner->setCurrentIndex(frm.lePoslovniPartner->findText(naziv));
        frm.btnDodaj->click();
    }
    ASSERT_EQ(frm.clbPoslovniPartneri->count(), 2);
    // The issued row names the partner by the same text the merge is given.
    const QString kljuc = frm.clbPoslovniPartneri->item(1)->data(Qt::UserRole).toString();
    vlasnik.Execute("INSERT INTO spajanje_tekst (PoslovniPartnerID, FisJIR) VALUES (" + lit(kljuc) +
                    ", '0b1c2d3e-0000-4000-8000-000000000003')");
    frm.clbPoslovniPartneri->item(0)->setCheckState(Qt::Checked);
    frm.btnPotvrdi->click();
    EXPECT_TRUE(dijalozi.lastText().endsWith("Spajanje nije obavljeno, podaci nisu promijenjeni."))
        << dijalozi.lastText().toStdString();
    const bool otvorena = conn().InTransaction();
    if (otvorena)
        conn().RollbackTrans();
    EXPECT_FALSE(otvorena);
    EXPECT_EQ(broj("SELECT count(*) FROM spajanje_tekst WHERE PoslovniPartnerID = " + lit(kljuc)), 1);
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(eta)), 1);
}

// A receipt of the partner being issued at another workstation while the merge starts: the merge
// waits for it and then refuses, the receipt keeping its partner.
TEST_F(AlatiAdministracije, MergeWaitsForAReceiptBeingIssuedAndThenRefuses) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const QString eta =
        vlasnik.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('!Eta') RETURNING ID")
            .toString();
    const QString racun = conn()
                              .ExecuteScalar("SELECT ID FROM POSBlagajnaZaglavlja WHERE FisJIR IS NULL AND "
                                             "PoslovniPartnerID IS NOT NULL ORDER BY Broj LIMIT 1")
                              .toString();
    ASSERT_FALSE(racun.isEmpty());
    vlasnik.Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = " + lit(eta) +
                    " WHERE ID = " + lit(racun));
    ado::TADOConnection blagajna;
    blagajna.Open(testsupport::ownerParams());
    blagajna.BeginTrans();
    blagajna.Execute("UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'a1b2c3', FisJIR = "
                     "'0b1c2d3e-0000-4000-8000-000000000002' WHERE ID = " +
                     lit(racun));
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = conn().ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString greska;
    const int cekali = testsupport::pustiKadCeka(
        nadzor, "pid = " + pid, [&] { blagajna.CommitTrans(); },
        [&] {
            greska = spojiPartnere(conn(), f.alfa, {f.alfa, eta}, true);
        });
    EXPECT_EQ(cekali, 1);
    EXPECT_TRUE(greska.contains("izdanom (fiskaliziranom) dokumentu (posblagajnazaglavlja)"))
        << greska.toStdString();
    EXPECT_EQ(
        conn()
            .ExecuteScalar("SELECT PoslovniPartnerID FROM POSBlagajnaZaglavlja WHERE ID = " + lit(racun))
            .toString(),
        eta);
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(eta)), 1);
}

// A workstation holds a receipt of the partner being merged away and his record, taking them in
// either order: the receipt's header and then the buyer's details, or the buyer's details and
// then the receipt. The merge never holds one while it waits for the other, so both finish, the
// workstation's change kept and the receipt moved to the survivor.
TEST_F(AlatiAdministracije, MergeAndAWorkstationHoldingAReceiptAndItsPartnerBothFinish) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    struct Slucaj {
        const char* naziv;
        bool zaglavljePrvo; // the receipt's header first, then the partner
    };
    for (const Slucaj& c : {Slucaj{"!Teta", true}, Slucaj{"!Jota", false}}) {
        SCOPED_TRACE(c.naziv);
        const QString partner = vlasnik
                                    .ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" +
                                                   lit(c.naziv) + ") RETURNING ID")
                                    .toString();
        const QString racun =
            conn()
                .ExecuteScalar("SELECT ID FROM POSBlagajnaZaglavlja WHERE FisJIR IS NULL AND "
                               "PoslovniPartnerID IS NOT NULL ORDER BY Broj DESC LIMIT 1")
                .toString();
        ASSERT_FALSE(racun.isEmpty());
        vlasnik.Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = " + lit(partner) +
                        " WHERE ID = " + lit(racun));
        const QString zaglavlje =
            "UPDATE POSBlagajnaZaglavlja SET BrojPratecegDokumenta = 77 WHERE ID = " + lit(racun);
        const QString kupac = "UPDATE PoslovniPartneri SET Naziv2 = 'Kupac' WHERE ID = " + lit(partner);
        ado::TADOConnection blagajna;
        blagajna.Open(testsupport::suiteParams());
        blagajna.BeginTrans();
        blagajna.Execute(c.zaglavljePrvo ? zaglavlje : kupac);
        ado::TADOConnection nadzor;
        nadzor.Open(testsupport::superuserParams());
        const QString pid = conn().ExecuteScalar("SELECT pg_backend_pid()").toString();
        QString greska, greskaBlagajne;
        const int cekali = testsupport::pustiKadCeka(
            nadzor, "pid = " + pid,
            [&] {
                try {
                    blagajna.Execute(c.zaglavljePrvo ? kupac : zaglavlje);
                    blagajna.CommitTrans();
                } catch (const std::exception& e) {
                    greskaBlagajne = ado::messageOf(e);
                }
            },
            [&] {
                greska = spojiPartnere(conn(), f.alfa, {f.alfa, partner}, true);
            },
            1000);
        // Header first: the merge waits for it; partner first: the merge tries again meanwhile.
        EXPECT_EQ(cekali, c.zaglavljePrvo ? 1 : 0);
        EXPECT_EQ(greskaBlagajne.toStdString(), "");
        EXPECT_EQ(greska.toStdString(), "");
        EXPECT_EQ(conn()
                      .ExecuteScalar("SELECT PoslovniPartnerID::text || ' ' || BrojPratecegDokumenta FROM "
                                     "POSBlagajnaZaglavlja "
                                     "WHERE ID = " +
                                     lit(racun))
                      .toString(),
                  f.alfa + " 77");
        EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(partner)), 0);
    }
}

// A workstation holds a receipt of the partner being merged away and, while the merge waits for
// it, writes the partner's invoice, which the merge took first: the two wait for each other and
// the server ends the merge's attempt. The merge lets everything go and begins again, so both
// finish: the workstation's changes kept, the receipt and the invoice moved to the survivor.
TEST_F(AlatiAdministracije, MergeBeginsAgainWhenTheServerEndsItForAWorkstationWaitingOnIt) {
    auto& vlasnik = testsupport::vlasnikVeze(conn());
    const QString kapa =
        vlasnik.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('!Kapa') RETURNING ID")
            .toString();
    const QString racun = conn()
                              .ExecuteScalar("SELECT ID FROM POSBlagajnaZaglavlja WHERE FisJIR IS NULL AND "
                                             "PoslovniPartnerID IS NOT NULL ORDER BY Broj DESC LIMIT 1")
                              .toString();
    ASSERT_FALSE(racun.isEmpty());
    vlasnik.Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = " + lit(kapa) +
                    " WHERE ID = " + lit(racun));
    const QString vrsta =
        vlasnik
            .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun ponovno') RETURNING ID")
            .toString();
    const QString faktura = funkcije::DodajNumeriranoZaglavlje(conn(), f.ro, f.centar, vrsta,
                                                               QDateTime(QDate(2026, 5, 4), QTime(0, 0)),
                                                               {{"PoslovniPartnerID", lit(kapa)}});
    ASSERT_FALSE(faktura.isEmpty());
    const auto pospremi = qScopeGuard([&vlasnik, faktura] {
        vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(faktura));
    });
    ado::TADOConnection blagajna;
    blagajna.Open(testsupport::suiteParams());
    blagajna.BeginTrans();
    blagajna.Execute("UPDATE POSBlagajnaZaglavlja SET BrojPratecegDokumenta = 78 WHERE ID = " + lit(racun));
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = conn().ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString greska, greskaBlagajne;
    const int cekali = testsupport::pustiKadCeka(
        nadzor, "pid = " + pid,
        [&] {
            try {
                blagajna.Execute("UPDATE FakturiranjeZaglavlja SET Napomena = 'Blagajna' WHERE ID = " +
                                 lit(faktura));
                blagajna.CommitTrans();
            } catch (const std::exception& e) {
                greskaBlagajne = ado::messageOf(e);
            }
        },
        [&] {
            greska = spojiPartnere(conn(), f.alfa, {f.alfa, kapa}, true);
        });
    EXPECT_EQ(cekali, 1);
    EXPECT_EQ(greskaBlagajne.toStdString(), "");
    EXPECT_EQ(greska.toStdString(), "");
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT PoslovniPartnerID::text || ' ' || BrojPratecegDokumenta FROM "
                                 "POSBlagajnaZaglavlja WHERE ID = " +
                                 lit(racun))
                  .toString(),
              f.alfa + " 78");
    EXPECT_EQ(
        conn()
            .ExecuteScalar("SELECT PoslovniPartnerID::text || ' ' || Napomena FROM FakturiranjeZaglavlja "
                           "WHERE ID = " +
                           lit(faktura))
            .toString(),
        f.alfa + " Blagajna");
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(kapa)), 0);
}

namespace {

// A partner as the partner screen adds one, by its bare key.
QString noviPartner(ado::TADOConnection& veza, const QString& naziv) {
    return QUuid::fromString(funkcije::DodajPoslovnogPartnera(veza, naziv, "", "", "", "", "", "", ""))
        .toString(QUuid::WithoutBraces);
}

} // namespace

// A workstation writes a document of the partner being merged away while the merge runs: the
// merge waits for the workstation's transaction and moves its document too; a document written
// after the merge for that partner is refused, so no row is left on a deleted partner.
TEST_F(AlatiAdministracije, MergeMovesADocumentWrittenMeanwhileAndALaterOneIsRefused) {
    const QString omega = noviPartner(conn(), "!Omega");
    ASSERT_FALSE(omega.isEmpty());
    const QString vrsta =
        testsupport::vlasnikVeze(conn())
            .ExecuteScalar(
                "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Ponuda spajanje') RETURNING ID")
            .toString();
    const QDateTime datum(QDate(2026, 5, 6), QTime(10, 0));
    const funkcije::StupciZaglavlja partner = {{"PoslovniPartnerID", rtl::QuotedStr(omega)}};
    auto blagajna = testsupport::newConnection();
    blagajna->BeginTrans();
    const QString ponuda =
        funkcije::DodajNumeriranoZaglavlje(*blagajna, f.ro, f.centar, vrsta, datum, partner);
    ASSERT_FALSE(ponuda.isEmpty());
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = conn().ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString greska;
    testsupport::pustiKadCeka(
        nadzor, "pid = " + pid, [&] { blagajna->CommitTrans(); },
        [&] {
            greska = spojiPartnere(conn(), f.alfa, {f.alfa, omega}, true);
        },
        1000);
    EXPECT_EQ(greska.toStdString(), "");
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT PoslovniPartnerID::text FROM FakturiranjeZaglavlja WHERE ID = " +
                                 lit(ponuda))
                  .toString()
                  .toStdString(),
              f.alfa.toStdString());
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(omega)), 0);

    // The workstation still shows the merged partner and writes another document for him.
    QString odbijeno;
    blagajna->BeginTrans();
    try {
        funkcije::DodajNumeriranoZaglavlje(*blagajna, f.ro, f.centar, vrsta, datum, partner);
    } catch (const std::exception& e) {
        odbijeno = ado::messageOf(e);
    }
    blagajna->RollbackTrans();
    EXPECT_TRUE(odbijeno.contains("Poslovni partner više ne postoji: obrisan je ili spojen s drugim "
                                  "(fakturiranjezaglavlja.poslovnipartnerid)."))
        << odbijeno.toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(omega)), 0);
}

// A workstation's document of the partner stays open longer than the merge tries: the merge
// refuses and changes nothing; the document is then saved on the partner, who is still there.
TEST_F(AlatiAdministracije, MergeRefusesWhileAWorkstationKeepsADocumentOfThePartnerOpen) {
    const QString sigma = noviPartner(conn(), "!Sigma");
    ASSERT_FALSE(sigma.isEmpty());
    const QString vrsta =
        testsupport::vlasnikVeze(conn())
            .ExecuteScalar(
                "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Ponuda odbijena') RETURNING ID")
            .toString();
    const QDateTime datum(QDate(2026, 5, 7), QTime(11, 0));
    const funkcije::StupciZaglavlja partner = {{"PoslovniPartnerID", rtl::QuotedStr(sigma)}};
    const QString spremljena =
        funkcije::DodajNumeriranoZaglavlje(conn(), f.ro, f.centar, vrsta, datum, partner);
    ASSERT_FALSE(spremljena.isEmpty());
    auto blagajna = testsupport::newConnection();
    blagajna->BeginTrans();
    const QString otvorena =
        funkcije::DodajNumeriranoZaglavlje(*blagajna, f.ro, f.centar, vrsta, datum, partner);
    ASSERT_FALSE(otvorena.isEmpty());
    const QString greska = spojiPartnere(conn(), f.alfa, {f.alfa, sigma}, true);
    blagajna->CommitTrans();
    EXPECT_EQ(greska.toStdString(),
              "Zapise koje spajate ili dokumente s njima upravo mijenja drugi korisnik.\r\n"
              "Spajanje nije obavljeno, podaci nisu promijenjeni. Pokušajte ponovo.");
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(sigma)), 1);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(sigma) +
                   " AND ID IN (" + lit(spremljena) + ", " + lit(otvorena) + ")"),
              2);
}

// An article merged away cannot be written on a receipt item afterwards (a workstation that
// still shows it): the item keeps its article.
TEST_F(AlatiAdministracije, GoodsMergedAwayIsRefusedOnAReceiptItemWrittenAfterwards) {
    const QString duplikat = testsupport::vlasnikVeze(conn())
                                 .ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES "
                                                "('!Kava duplikat', 'K9') RETURNING ID")
                                 .toString();
    EXPECT_EQ(spojiZapise(conn(), "TfrmSpajanjeRoba", f.kava, {f.kava, duplikat}, true).toStdString(), "");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeRoba WHERE ID = " + lit(duplikat)), 0);
    const QString stavka =
        conn()
            .ExecuteScalar("SELECT s.ID FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z "
                           "ON z.ID = s.ZaglavljeID WHERE z.FisJIR IS NULL ORDER BY z.Broj "
                           "DESC LIMIT 1")
            .toString();
    ASSERT_FALSE(stavka.isEmpty());
    const QString roba = "SELECT RobaID::text FROM POSBlagajnaStavke WHERE ID = " + lit(stavka);
    const QString prije = conn().ExecuteScalar(roba).toString();
    QString odbijeno;
    try {
        conn().Execute("UPDATE POSBlagajnaStavke SET RobaID = " + lit(duplikat) +
                       " WHERE ID = " + lit(stavka));
    } catch (const std::exception& e) {
        odbijeno = ado::messageOf(e);
    }
    EXPECT_TRUE(odbijeno.contains(
        "Artikl više ne postoji: obrisan je ili spojen s drugim (posblagajnastavke.robaid)."))
        << odbijeno.toStdString();
    EXPECT_EQ(conn().ExecuteScalar(roba).toString().toStdString(), prije.toStdString());
}

// Merging an article into another moves its stock with its items: the survivor's stock of the
// unit and year is the sum of both (hand-worked: 5 + 3 = 8; 5 where the survivor had none), and
// no stock row is left on the article merged away.
TEST_F(AlatiAdministracije, GoodsMergeMovesTheStockOnceAndLeavesNoneOnTheMergedArticle) {
    const QString primke = testsupport::vlasnikVeze(conn())
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Izlazni) "
                                              "VALUES ('Primke spajanje', 1, 0) RETURNING ID")
                               .toString();
    struct Slucaj {
        const char* oznaka;
        double kolicinaPreostalog;
        const char* ocekivano;
    };
    const Slucaj slucajevi[] = {{"S1", 3, "8.0000"}, {"S2", 0, "5.0000"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        const auto artikl = [&](const QString& oznaka) {
            return conn()
                .ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('!Spajanje " + oznaka +
                               "', " + lit(oznaka) + ") RETURNING ID")
                .toString();
        };
        const QString preostali = artikl(QString::fromLatin1(s.oznaka) + "P");
        const QString duplikat = artikl(QString::fromLatin1(s.oznaka) + "D");
        const QDateTime datum(QDate(2026, 4, 2), QTime(9, 0));
        QString primka;
        funkcije::DodajZaglavljeDokumenta(conn(), f.ro, f.centar, primke, "", "", "", datum, datum, false,
                                          primka);
        ASSERT_FALSE(primka.isEmpty());
        ASSERT_TRUE(funkcije::DodajStavkuDokumenta(conn(), false, false, primka, 0, duplikat, 5, "", 0, "", 0,
                                                   0, 0, 1));
        if (s.kolicinaPreostalog != 0) {
            ASSERT_TRUE(funkcije::DodajStavkuDokumenta(conn(), false, false, primka, 0, preostali,
                                                       s.kolicinaPreostalog, "", 0, "", 0, 0, 0, 1));
        }
        EXPECT_EQ(
            spojiZapise(conn(), "TfrmSpajanjeRoba", preostali, {preostali, duplikat}, true).toStdString(),
            "");
        const QString stanje = "SELECT string_agg(Godina || ' ' || Stanje, '; ') FROM FakturiranjeStanje "
                               "WHERE PoslovnaJedinicaID = " +
                               lit(f.centar) + " AND RobaID = ";
        EXPECT_EQ(conn().ExecuteScalar(stanje + lit(preostali)).toString().toStdString(),
                  std::string("2026 ") + s.ocekivano);
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStanje WHERE RobaID = " + lit(duplikat)), 0);
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE RobaID = " + lit(duplikat)), 0);
    }
}

// A package is taken only with the tables its tab's export writes: one that also names the general
// settings or the users' rights (a crafted or another program's file) is refused whole, naming the
// table and its line, and nothing of it is written, not even the document rows it holds; the
// genuine package of the same document comes in.
TEST_F(AlatiAdministracije, PackageNamingATableItsTabDoesNotExportIsRefusedWhole) {
    const QString kupac = noviPartnerPaketa(conn(), "!Kupac tuđeg paketa");
    const QString racuni = testsupport::vlasnikVeze(conn())
                               .ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) "
                                              "VALUES ('Računi tuđeg paketa', 1) RETURNING ID")
                               .toString();
    const QDateTime datum(QDate(QDate::currentDate().year(), 4, 7), QTime(10, 0));
    QString racun;
    funkcije::DodajZaglavljeDokumenta(conn(), f.ro, f.centar, racuni, kupac, "", "", datum, datum, false,
                                      racun, datum);
    ASSERT_FALSE(racun.isEmpty());
    racun = QUuid::fromString(racun).toString(QUuid::WithoutBraces);
    QTemporaryDir izvoz, mapa;
    QString paket;
    ASSERT_EQ(izveziPaket(conn(), "Prodaja", f.ro, "Probna tvrtka", izvoz.path(), &paket), "");
    QStringList imena;
    ASSERT_TRUE(shell::PopisZipDatoteka(paket, imena));
    ASSERT_EQ(imena.size(), 1);
    ASSERT_TRUE(shell::RaspakirajZip(paket, izvoz.path(), imena.first(), false));
    QString pravi;
    {
        QFile t(izvoz.filePath(QFileInfo(imena.first()).fileName()));
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        pravi = QString::fromUtf8(t.readAll());
    }
    ASSERT_TRUE(pravi.contains("fakturiranjezaglavlja\r\n")) << pravi.toStdString();
    ASSERT_TRUE(pravi.endsWith("\r\n"));

    conn().Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun));
    const QString dokument = "SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun);
    ASSERT_EQ(broj(dokument), 0);

    const QString naziv = nazivPaketa("Probna tvrtka", "Prodaja");
    const auto uvezi = [&](const QString& sadrzaj) {
        QFile t(mapa.filePath(naziv + "_"));
        EXPECT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
        t.write(sadrzaj.toUtf8());
        t.close();
        QFile::remove(mapa.filePath(naziv));
        EXPECT_TRUE(shell::KomprimirajDatoteke(mapa.filePath(naziv + "_"), mapa.filePath(naziv), false));
        TfrmUvozPodataka uvoz(nullptr, conn(), "disk", "Prodaja", "Probna tvrtka", mapa.path());
        uvoz.IzborDatoteke = [](const QString& predlozeno) { return predlozeno; };
        dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti uvoz podataka?");
        uvoz.TimerTimer();
        return dijalozi.lastText();
    };
    // The line of the foreign table: the first, or the one after the genuine text's last line.
    const int iza = static_cast<int>(pravi.count("\r\n")) + 1;
    const struct {
        const char* tablica;
        const char* red;
        bool naPocetku;
        int redak;
    } slucajevi[] = {
        {"PostavkeOpce", "ID:\"7c1e0a52-0b7d-4c1e-9a11-0000000000a1\", VerzijaSheme:\"0\"; ", true, 1},
        {"Prava", "ID:\"7c1e0a52-0b7d-4c1e-9a11-0000000000a2\", UserID:\"999999\", Korisnici:\"1\"; ", false,
         iza},
    };
    for (const auto& s : slucajevi) {
        const QString blok = QString::fromLatin1(s.tablica) + "\r\n" + QString::fromLatin1(s.red) + "\r\n";
        const QString poruka = uvezi(s.naPocetku ? blok + pravi : pravi + blok);
        EXPECT_EQ(poruka,
                  QString::fromUtf8("Nije moguće uvesti odabrane podatke.\r\n\r\nTablica \"%1\" (redak "
                                    "%2) nije dio izvoza kartice \"Prodaja\"; ništa nije uvezeno.")
                      .arg(s.tablica)
                      .arg(s.redak))
            << s.tablica;
        const QString id = QString::fromLatin1(s.red).section('"', 1, 1);
        EXPECT_EQ(testsupport::vlasnikVeze(conn())
                      .ExecuteScalar(QString("SELECT count(*) FROM %1 WHERE ID = '%2'").arg(s.tablica, id))
                      .toInt(),
                  0)
            << s.tablica;
        EXPECT_EQ(broj(dokument), 0) << s.tablica;
    }

    EXPECT_EQ(uvezi(pravi), "Podaci su uspješno uveženi.");
    EXPECT_EQ(broj(dokument + " AND PoslovniPartnerID = " + lit(kupac)), 1);
}

// The console's ready-made statements name a database whose name holds both quotes as the
// server reads it: the size check finds that database, and the reindex names it whole.
TEST_F(AlatiAdministracije, SqlConsoleReadyStatementsQuoteTheDatabasesName) {
    const QString ime = testsupport::suiteDatabaseName() + "_o\"ni' baza";
    // The name as the server takes it, written out by hand.
    const QString kaoIme = "\"" + testsupport::suiteDatabaseName() + "_o\"\"ni' baza\"";
    ado::TADOConnection& su = testsupport::connSuperuser();
    su.Execute("DROP DATABASE IF EXISTS " + kaoIme);
    su.Execute("CREATE DATABASE " + kaoIme + " TEMPLATE template0");
    const auto ukloni =
        qScopeGuard([&] { su.Execute("DROP DATABASE IF EXISTS " + kaoIme + " WITH (FORCE)"); });
    ado::ConnectionParams p = testsupport::suiteParams();
    p.Database = ime;
    {
        ado::TADOConnection veza;
        veza.Open(p);
        TfrmAdministriranjeIzvrsavanjeSQLUpita frm(nullptr, veza);
        frm.btnGotovi[0]->click();
        EXPECT_EQ(frm.mSQL->toPlainText(),
                  QString::fromUtf8("-- PROVJERA VELIČINE, STATUSA I LOKACIJE BAZE\nSELECT datname, "
                                    "pg_size_pretty(pg_database_size(datname)) AS velicina, datallowconn, "
                                    "pg_encoding_to_char(encoding) AS kodna_stranica FROM pg_database WHERE "
                                    "datname = '") +
                      testsupport::suiteDatabaseName() + "_o\"ni'' baza'");
        frm.btnIzvrsi->click();
        ASSERT_EQ(frm.grdMain->rowCount(), 1);
        EXPECT_EQ(frm.grdMain->item(0, 0)->text(), ime);
        frm.btnGotovi[2]->click();
        EXPECT_EQ(frm.mSQL->toPlainText(), "-- REINDEKS SVIH TABLICA\nREINDEX DATABASE " + kaoIme);
    }
}
