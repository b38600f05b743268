// System and environment checks, the web-shop transfer timers and the Linux equivalents of the
// service, printer and settings-page routines.
#include "funkcije/Okruzenje.h"
#include "funkcije/Servisi.h"

#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace funkcije;

TEST(ZauzeceDiska, WarnsAbove90Percent) {
    const QString kraj = "\r\nOslobodite prostor na disku.";
    struct Case {
        double sistemski, program;
        QString tekst;
    } cases[] = {
        {90.00, 90.00, ""},
        {90.01, 10, "POZOR\r\n\r\n- Sistemski disk / je zauzet 90,01%\r\n" + kraj},
        {12, 99.5, "POZOR\r\n\r\n- Disk Welmoa /home je zauzet 99,50%\r\n" + kraj},
        {95.456, 95.456,
         "POZOR\r\n\r\n- Sistemski disk / je zauzet 95,46%\r\n- Disk Welmoa /home je zauzet 95,46%\r\n" +
             kraj},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sistemski);
        EXPECT_EQ(TekstZauzecaDiska("/", c.sistemski, "/home", c.program).toStdString(),
                  c.tekst.toStdString());
    }
}

TEST(ZauzeceDiska, SizesAgreeWithDf) {
    constexpr double gib = 1024.0 * 1024 * 1024;
    // Other work writes to the disk while the figures are read one after the other: they are read
    // again, a few times at most, until one reading agrees with df and with itself.
    double ukupno = 0, slobodno = 0, zauzeto = 0, dfUkupno = 0, dfSlobodno = 0;
    for (int pokusaj = 0; pokusaj < 10; ++pokusaj) {
        QProcess df;
        df.start("df", {"-B1", "--output=size,avail", "/"});
        ASSERT_TRUE(df.waitForFinished());
        const QStringList redak =
            QString::fromLatin1(df.readAllStandardOutput()).split('\n')[1].simplified().split(' ');
        dfUkupno = redak[0].toDouble() / gib;
        dfSlobodno = redak[1].toDouble() / gib;
        ukupno = DohvatiProstorNaDisku("/", "ukupno");
        slobodno = DohvatiProstorNaDisku("/", "slobodno");
        zauzeto = DohvatiProstorNaDisku("/", "zauzeto");
        if (std::abs(slobodno - dfSlobodno) <= 0.05 && std::abs(zauzeto - (ukupno - slobodno)) <= 0.05)
            break;
    }
    EXPECT_NEAR(ukupno, dfUkupno, 1e-6);
    EXPECT_NEAR(slobodno, dfSlobodno, 0.05);
    EXPECT_NEAR(zauzeto, ukupno - slobodno, 0.05);
    EXPECT_EQ(DohvatiProstorNaDisku("/", "ostalo"), 0.0);
    EXPECT_EQ(DohvatiProstorNaDisku("/nema/te/mape", "ukupno"), 0.0);
}

TEST(ProvjereOkruzenja, TlsLibraryAndLocale) {
    struct Case {
        unsigned long verzija;
        bool curl;
        QString razlozi;
    } cases[] = {
        {0x30000020UL, true, ""},
        {0x10101000UL, true, ""},
        {0x1000207fUL, true,
         "\r\n- Imate zastarjelu TLS biblioteku OpenSSL 1.0.2g (potrebna je OpenSSL 1.1.1 ili novija)."},
        {0, false,
         "\r\n- Za ispravan rad Welmoa morate instalirati TLS biblioteku OpenSSL (libssl3)."
         "\r\n- Biblioteka libcurl nema podršku za TLS (instalirajte libcurl4 s OpenSSL-om)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verzija);
        EXPECT_EQ(RazloziTLSBiblioteke(c.verzija, "OpenSSL 1.0.2g", c.curl), c.razlozi);
    }
    // The program's own libraries pass.
    testsupport::ScriptedDialogs dialogs;
    EXPECT_TRUE(ProvjeriSSLDLLDatoteke());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    EXPECT_EQ(RazlogRegionalnihPostavki("UTF-8"), "");
    EXPECT_EQ(RazlogRegionalnihPostavki("utf8"), "");
    EXPECT_EQ(
        RazlogRegionalnihPostavki("ANSI_X3.4-1968"),
        "- Regionalne postavke koriste skup znakova ANSI_X3.4-1968; za ispravan rad Welmoa postavite jezik"
        " sustava s UTF-8 (npr. LANG=hr_HR.UTF-8).");
}

TEST(UgasiProces, EndsOnlyTheNamedProcesses) {
    QTemporaryDir dir;
    const QString ime = QString("welmotest_spavac_%1").arg(getpid());
    const QString program = dir.filePath(ime);
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QProcess prvi, drugi, ostali;
    prvi.start(program, {"60"});
    drugi.start(program, {"60"});
    ostali.start("/bin/sleep", {"60"});
    ASSERT_TRUE(prvi.waitForStarted() && drugi.waitForStarted() && ostali.waitForStarted());

    EXPECT_FALSE(UgasiProces(ime + "_nema"));
    EXPECT_EQ(UgasiProces2(ime + "_nema"), 0);
    EXPECT_TRUE(UgasiProces(ime.toUpper())); // case ignored; every match is ended
    EXPECT_TRUE(prvi.waitForFinished(5000));
    EXPECT_TRUE(drugi.waitForFinished(5000));
    EXPECT_EQ(prvi.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(ostali.state(), QProcess::Running);
    ostali.kill();
    ostali.waitForFinished();

    QProcess treci;
    treci.start(program, {"60"});
    ASSERT_TRUE(treci.waitForStarted());
    EXPECT_EQ(UgasiProces2(program), 1); // the full path matches too
    EXPECT_TRUE(treci.waitForFinished(5000));
}

TEST(Okruzenje, DatabasesAndPublicConnection) {
    const QStringList baze = DohvatiListuBaza(testsupport::connMain());
    EXPECT_TRUE(baze.contains("kwbaza_template"));
    EXPECT_FALSE(baze.contains("postgres"));

    QString server = "x", baza = "y";
    QMap<QString, QString> poslano;
    QString operacija;
    auto poziv = [&](const QString& op, const QString& metoda, const QMap<QString, QString>& p) {
        operacija = op + " " + metoda;
        poslano = p;
        return QJsonObject{{"ipadresa", " 10.0.0.5"}, {"databasename", "KWBaza1 "}};
    };
    EXPECT_FALSE(DohvatiJavnuKonekciju(false, "a@b.hr", 1433, poziv, server, baza));
    EXPECT_EQ(server + baza, "");
    EXPECT_TRUE(operacija.isEmpty());
    EXPECT_TRUE(DohvatiJavnuKonekciju(true, "a@b.hr", 1433, poziv, server, baza));
    EXPECT_EQ(server, "10.0.0.5,1433");
    EXPECT_EQ(baza, "KWBaza1");
    EXPECT_EQ(operacija, "getkwwelmokwpublicconnection POST");
    EXPECT_EQ(poslano, (QMap<QString, QString>{{"Email", "a@b.hr"}, {"UcitajIzIniPostavki", "True"}}));
    auto prazno = [](const QString&, const QString&, const QMap<QString, QString>&) { return QJsonObject(); };
    EXPECT_TRUE(DohvatiJavnuKonekciju(true, "a@b.hr", 1433, prazno, server, baza));
    EXPECT_EQ(server + baza, "");
}

TEST(Okruzenje, LocalAddressIsOneOfTheHosts) {
    const QString adresa = DohvatiLokalnuIPAdresu();
    QProcess p;
    p.start("hostname", {"-I"});
    ASSERT_TRUE(p.waitForFinished());
    const QStringList adrese =
        QString::fromLatin1(p.readAllStandardOutput()).simplified().split(' ', Qt::SkipEmptyParts);
    if (adrese.isEmpty())
        EXPECT_EQ(adresa, "");
    else
        EXPECT_TRUE(adrese.contains(adresa)) << adresa.toStdString();
}

TEST(Okruzenje, WebShopTimers) {
    QTimer uvoz, izvoz;
    bool uvozUkljucen = true, izvozUkljucen = true;
    WebApiPostavke p;
    p.postoji = true;
    p.WebApiAccessCode = "A";
    p.WebApiUserCode = "U";
    p.WebApiURLImport = "https://shop/";
    p.WebApiAutoImportRobe = true;
    p.WebApiAutoImportRobeIntervalSec = 0;
    p.WebApiAutoExportNarudzbe = true;
    p.WebApiAutoExportNarudzbeIntervalSec = 90;
    UcitajWebApiParametre(true, p, uvoz, izvoz, uvozUkljucen, izvozUkljucen);
    EXPECT_FALSE(uvoz.isActive()); // interval 0: that timer stays stopped
    EXPECT_FALSE(uvozUkljucen);
    EXPECT_TRUE(izvoz.isActive());
    EXPECT_EQ(izvoz.interval(), 90000);
    EXPECT_TRUE(izvozUkljucen);

    p.WebApiUserCode.clear();
    UcitajWebApiParametre(true, p, uvoz, izvoz, uvozUkljucen, izvozUkljucen);
    EXPECT_FALSE(izvoz.isActive());
    EXPECT_FALSE(izvozUkljucen);
    p.WebApiUserCode = "U";
    UcitajWebApiParametre(false, p, uvoz, izvoz, uvozUkljucen, izvozUkljucen);
    EXPECT_FALSE(izvoz.isActive());

    // The entity's row as the start-up reads it.
    ado::TADOConnection& conn = testsupport::connMain();
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Web') RETURNING ID::text")
            .toString();
    EXPECT_FALSE(UcitajWebApiPostavke(conn, ro).postoji);
    testsupport::connOwner().Execute(
        "INSERT INTO WebAPI (RadnaOrganizacijaID, WebApiAccessCode, WebApiUserCode, WebApiURLImport,"
        " WebApiAutoImportRobe, WebApiAutoImportRobeIntervalSec) VALUES ('" +
        ro + "', 'A', 'U', 'https://shop/', 1, 30)");
    const WebApiPostavke procitano = UcitajWebApiPostavke(conn, ro);
    UcitajWebApiParametre(true, procitano, uvoz, izvoz, uvozUkljucen, izvozUkljucen);
    EXPECT_TRUE(uvoz.isActive());
    EXPECT_EQ(uvoz.interval(), 30000);
    EXPECT_FALSE(izvoz.isActive());

    QTimer t;
    t.start(60000);
    PonovnoPokreniTimer(t);
    EXPECT_TRUE(t.isActive());
    EXPECT_GT(t.remainingTime(), 59000);
}

TEST(Servisi, ServiceNamesAndStates) {
    EXPECT_EQ(DohvatiNazivSQLServisa("racunalo"), "postgresql");
    EXPECT_EQ(DohvatiNazivSQLServisa("racunalo\\15-main"), "postgresql@15-main");
    EXPECT_EQ(DohvatiNazivSQLServisa("racunalo\\a\\b"), "postgresql@a\\b");

    EXPECT_EQ(DohvatiStatusServisa(testsupport::suiteParams()), 4);
    ado::ConnectionParams nitko = testsupport::suiteParams();
    nitko.Server = "127.0.0.1";
    nitko.Port = 1; // nobody listens there
    EXPECT_EQ(DohvatiStatusServisa(nitko), 1);
    ado::ConnectionParams krivo = testsupport::suiteParams();
    krivo.User = "nepostojeci_korisnik"; // the server runs, it refuses this login
    EXPECT_EQ(DohvatiStatusServisa(krivo), 4);
}

TEST(Servisi, PrinterErrorsAndSettingsPages) {
    EXPECT_EQ(TekstGreskePrintera("", ""), "");
    EXPECT_EQ(TekstGreskePrintera("cupsGetDests failed", "x"),
              "Greška u dohvatu naziva printera.\r\ncupsGetDests failed");
    EXPECT_EQ(TekstGreskePrintera("", "Connection refused"),
              "Greška u pristupu printerima.\r\nServis za ispis (CUPS) je stopiran ili ne radi ispravno.\r\n"
              "Zatvorite Welmo i pokrenite navedeni servis ili napravite restart računala.\r\n\r\nConnection "
              "refused");
    EXPECT_EQ(TekstGreskePrintera("", "There is no default printer currently selected (no default)"),
              "Greška u pristupu printerima.\r\nZatvorite Welmo i potom ga ponovo pokrenite.\r\n\r\n"
              "There is no default printer currently selected (no default)");
    EXPECT_EQ(TekstGreskePrintera("", "other"), "Greška u pristupu printerima.\r\n\r\nother");

    EXPECT_EQ(NaredbaUpravljackePloce(""), QStringList{"gnome-control-center"});
    EXPECT_EQ(NaredbaUpravljackePloce("printers"), (QStringList{"gnome-control-center", "printers"}));
    EXPECT_EQ(NaredbaUpravljackePloce("date/time"), (QStringList{"gnome-control-center", "datetime"}));
    EXPECT_EQ(NaredbaUpravljackePloce("Printers"), QStringList{}); // keywords are compared exactly
    EXPECT_EQ(NaredbaUpravljackePloce("registry"), QStringList{});
    EXPECT_TRUE(OtvoriUpravljackuPlocu("Printers")); // does nothing
}

} // namespace
