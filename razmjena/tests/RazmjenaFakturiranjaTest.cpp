// The sales data of a year exported from one installation and merged into another through the
// two dialogs: headers and items come out as the source holds them (a hand-written table), a
// second import adds nothing, a header whose key is missing stops the export, and a package of
// another entity or without its headers is refused with nothing written.
#include "razmjena/RazmjenaFakturiranja.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/TfrmFinancijskoIzvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodataka.h"

#include "razmjena/tests/FiksturaRazmjene.h"

#include "fiskal/TKWF.h"
#include "net/FTPPrijenos.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"
#include "shell/dmMain.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeFtpServer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace razmjenatest;

namespace {

// Given to the entity in both databases. The package file is named after it, "Fakturiranje_" plus
// this number, and it is what the two installations share, since their row identifiers are their
// own.
const QString kOIBTrgovine = QStringLiteral("53056966535");

// Two installations, source a and destination b, are built once and keep their contents from test
// to test. The tests therefore lean on the order in which they stand: those comparing the
// destination with dokumenti2026() come before the one that imports last year's invoice too, and a
// new test must leave the shared rows as later tests expect them.
class RazmjenaFakturiranja : public ::testing::Test {
protected:
    // Null when there is no test cluster, which is why TearDownTestSuite checks them before use.
    static inline std::unique_ptr<Instalacija> a, b;
    // The same entity under the identifier of each database; roA belongs with a and roB with b,
    // and mixing them finds no entity.
    static inline QString roA, roB;
    static inline QString prodavac_; // a login made by a test, dropped with the destination

    // Appends RETURNING itself, so the caller passes a bare INSERT of one row and gets its new
    // identifier as text.
    static QString id(ado::TADOConnection& c, const QString& s) {
        return c.ExecuteScalar(s + " RETURNING ID").toString();
    }

    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        // The process number in the database names keeps test programs running side by side on one
        // cluster from meeting in the same database.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        a = izvor("prodaja_a_" + pid);
        b = odrediste("prodaja_b_" + pid);
        // Adds a server name if the table has no row, and leaves a name already present alone.
        a->owner().Execute(
            "INSERT INTO PostavkeServer (Naziv) SELECT 'Centrala' WHERE NOT EXISTS (SELECT 1 FROM "
            "PostavkeServer)");
        roA = id(a->owner(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Trgovina', "
                             "'Trgovina d.o.o.', " +
                                 sql(kOIBTrgovine) + ")");
        roB = id(b->owner(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Trgovina', "
                             "'Trgovina d.o.o.', " +
                                 sql(kOIBTrgovine) + ")");
        // The destination knows the buyer by name only, and the goods under an old name.
        b->owner().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Kupac d.o.o.', 'Osijek')");
        // The outdated name makes an update visible: after the import the same code A-100 must
        // read "Čekić 500 g".
        b->owner().Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES ('A-100', 'Stari naziv')");
        // The source's sales as the sales clerk saves them.
        ado::TADOConnection& c = *a->knjigovoda;
        const QString pj =
            id(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                      sql(roA) + ", 'PJ1', 'Prodavaonica Centar')");
        const QString dok =
            id(a->owner(), "INSERT INTO FakturiranjeDokumenti (Oznaka, Naziv) VALUES ('R1', 'Račun R1')");
        // The source knows the buyer's tax number and the destination does not, so the number in
        // the destination's lines can come from nowhere but the package.
        const QString kupac =
            id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj) VALUES ('Kupac "
                  "d.o.o.', 'Osijek', '33392005961')");
        // The unit and the VAT rate are the installation's shipped rows.
        const QString jm =
            c.ExecuteScalar("SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = 'KOM'").toString();
        // This classifier is made in the source alone. The destination gets it from the package,
        // and the goods must then point at the destination's own row of it.
        const QString kl =
            id(c, "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('ALAT', 'Alati')");
        const QString pdv =
            c.ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                .toString();
        // cijena goes into the statement as a bare number, so it must be written with a dot. The
        // lambda captures the unit, classifier and tax rate by reference, so those must be looked
        // up before it is called.
        const auto roba = [&](const QString& oznaka, const QString& naziv, const QString& cijena) {
            return id(c,
                      "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, Cijena, JedinicaMjereID, KlasifikatorID, "
                      "PorezNaDodanuVrijednostID) VALUES (" +
                          sql(oznaka) + ", " + sql(naziv) + ", " + cijena + ", " + sql(jm) + ", " + sql(kl) +
                          ", " + sql(pdv) + ")");
        };
        const QString cekic = roba("A-100", "Čekić 500 g", "8.00"),
                      klijesta = roba("A-200", "Kliješta", "12.50");
        // The year is cut from the first four characters of the date, so the date must be written
        // as 2026-02-10; that one gives Godina 2026.
        const auto racun = [&](int broj, const QString& datum, const QString& opis) {
            return id(c, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Godina, Broj, Datum, PoslovniPartnerID, Opis) VALUES (" +
                             sql(roA) + ", " + sql(pj) + ", " + sql(dok) + ", " + datum.left(4) + ", " +
                             QString::number(broj) + ", " + sql(datum) + ", " + sql(kupac) + ", " +
                             sql(opis) + ")");
        };
        // The database works out the amount from the same two numbers: "3" and "8.00" give 3 *
        // 8.00 = 24.00. Quantity and price are unquoted SQL numbers here.
        const auto stavka = [&](const QString& z, int rb, const QString& r, const QString& kol,
                                const QString& cij) {
            c.Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, Opis, IzlaznaKolicina, "
                "IzlaznaCijena, IzlazniIznos) VALUES (" +
                sql(z) + ", " + QString::number(rb) + ", " + sql(r) + ", 'stavka', " + kol + ", " + cij +
                ", " + kol + " * " + cij + ")");
        };
        // The third invoice lies two days before the year 2026. An export limited to 2026 must
        // leave it out, while one with sviDatumi must carry it.
        const QString r1 = racun(1, "2026-02-10", "Veljača"), r2 = racun(2, "2026-03-05", "Ožujak"),
                      r0 = racun(9, "2025-12-30", "Prošla godina");
        stavka(r1, 1, cekic, "3", "8.00");
        stavka(r1, 2, klijesta, "1", "12.50");
        stavka(r2, 1, klijesta, "2", "12.50");
        stavka(r0, 1, cekic, "1", "8.00");
    }
    // The installations go before the login: PostgreSQL refuses to drop a role that still has
    // rights or objects in a database. prodavac_ is empty unless the test that makes the login has
    // run.
    static void TearDownTestSuite() {
        if (a)
            ukloni(*a);
        if (b)
            ukloni(*b);
        if (!prodavac_.isEmpty()) {
            // A connection of its own with the superuser's parameters, because those of the two
            // installations belong to databases that have just been removed.
            ado::TADOConnection su;
            su.Open(testsupport::superuserParams());
            su.Execute("DROP ROLE IF EXISTS " + ident(prodavac_));
        }
        a.reset();
        b.reset();
    }
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
    }

    // Hand-worked: the two invoices of 2026 with their items; the goods take the package's name,
    // the buyer found by both names takes its tax number.
    static QStringList dokumenti2026() {
        // The lines are compared letter for letter with dokumenti(), so they must follow its
        // format, with two decimals, and its order of year, number and line.
        return {"PJ1 R1 2026/1 2026-02-10 Veljača 33392005961 #1 A-100 Čekić 500 g 3.00 x 8.00 = 24.00",
                "PJ1 R1 2026/1 2026-02-10 Veljača 33392005961 #2 A-200 Kliješta 1.00 x 12.50 = 12.50",
                "PJ1 R1 2026/2 2026-03-05 Ožujak 33392005961 #1 A-200 Kliješta 2.00 x 12.50 = 25.00"};
    }

    // The destination's documents of the entity, one line each, in key order.
    static QStringList dokumenti(ado::TADOConnection& c) {
        // Serves both installations: the entity is chosen by the name of the connection's
        // database. Inner joins mean that a document without items, or whose unit, kind or goods
        // do not resolve, gives no line, while a missing partner shows as "-". Since || with NULL
        // yields NULL, a document without a description would give an empty line.
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(
            "SELECT pj.Oznaka || ' ' || d.Oznaka || ' ' || z.Godina || '/' || z.Broj || ' ' || "
            "to_char(z.Datum, 'YYYY-MM-DD') || ' ' || z.Opis || ' ' || COALESCE(p.PorezniBroj, '-') || ' #' "
            "|| s.RedniBroj || ' ' || g.Oznaka || ' ' || g.Naziv || ' ' || s.IzlaznaKolicina::numeric(9,2) "
            "|| ' x ' || s.IzlaznaCijena::numeric(9,2) || ' = ' || s.IzlazniIznos::numeric(9,2) AS r FROM "
            "FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN PoslovniPartneri p ON "
            "p.ID = z.PoslovniPartnerID JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN "
            "FakturiranjeRoba g ON g.ID = s.RobaID WHERE z.RadnaOrganizacijaID = " +
            sql(c.Params().Database == a->baza ? roA : roB) + " ORDER BY z.Godina, z.Broj, s.RedniBroj");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }
};

// One package passes through the real windows from button to database. The destination is compared
// after each of two imports with the same hand-written list, so a row added twice would appear as
// an extra line.
TEST_F(RazmjenaFakturiranja, TheClerkExportsAYearToADiskAndImportsItElsewhereEqualTwice) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    // program stands for the program's folder, usb for the stick, and lokalna for the folder given
    // to the import as its local one.
    QTemporaryDir program, usb, lokalna;
    QPointer<razmjena::TfrmFakturiranjeIzvozPodataka> pi =
        new razmjena::TfrmFakturiranjeIzvozPodataka(nullptr, *a->knjigovoda, roA, program.path());
    pi->RunCreate();
    pi->show();
    // The dialog opens on the current year, XML, the transfer server and every business unit.
    EXPECT_EQ(pi->windowTitle(), QStringLiteral("Izvoz podataka"));
    EXPECT_EQ(pi->dtpOdDatuma->date(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_EQ(pi->dtpDoDatuma->date(), QDate(QDate::currentDate().year(), 12, 31));
    EXPECT_TRUE(pi->rbFormatXML->isChecked());
    EXPECT_TRUE(pi->rbMjestoFTP->isChecked());
    EXPECT_TRUE(pi->rbPoslovnaJedinicaSve->isChecked());
    EXPECT_EQ(pi->cbPoslovnaJedinica->itemText(0), QStringLiteral("PJ1 - Prodavaonica Centar"));
    // The dialog's default depends on the clock, while the seeded invoices have fixed dates, so
    // the year is set by hand.
    pi->dtpOdDatuma->setDate(QDate(2026, 1, 1));
    pi->dtpDoDatuma->setDate(QDate(2026, 12, 31));
    // The folder button: the chosen folder with its "/", the location then the disk; a choice that
    // fails is told with the program folder and clears the field.
    QString naslov;
    // Registered before the click, because the click opens the folder dialog and does not return
    // until the dialog ends. The script takes the user's part: it notes the title, picks the
    // folder and accepts. The cast relies on the button opening a QFileDialog.
    dijalozi.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        static_cast<QFileDialog&>(d).selectFile(usb.path());
        return int(QDialog::Accepted);
    });
    pi->btnMjestoUSB->click();
    EXPECT_EQ(naslov, QStringLiteral("Izbor mape"));
    EXPECT_EQ(pi->edtMjestoUSB->text(), usb.path() + "/");
    // The dialog opened with the transfer server selected; choosing a folder must move the choice
    // to the disk.
    EXPECT_TRUE(pi->rbMjestoUSB->isChecked());
    // An exception out of the dialog stands for a folder that cannot be chosen. It must end as a
    // message to the clerk and not leave the button's handler.
    dijalozi.onDialog([](QDialog&) -> int { throw std::runtime_error("Mapa nije dostupna."); });
    pi->btnMjestoUSB->click();
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Izbor putanje nije uspio!\r\n\r\nPutanja: ") +
                                       program.path() + QStringLiteral("\r\n\r\nMapa nije dostupna."));
    EXPECT_TRUE(pi->edtMjestoUSB->text().isEmpty());
    // Typed without the closing "/" that the folder button adds; the package must still land
    // directly in the folder.
    pi->edtMjestoUSB->setText(usb.path());
    {
        // Must exist before the click, since it gathers the titles and texts of the progress
        // window while the export runs. The block ends it before the import sets up its own.
        Napredci n;
        pi->btnPrikazi->click();
        // The steps of the export in one window: the list, each table counted on the bar, the
        // packing, the copy to the stick counted from 0.
        EXPECT_EQ(n.naslovi, QStringList{"Izvoz podataka"});
        // Three texts from the start and five from the end are compared next; with fewer than
        // eight the two parts would overlap.
        ASSERT_GE(n.tekstovi.size(), 8);
        EXPECT_EQ(n.tekstovi.mid(0, 3).join('|').toStdString(),
                  "Dohvat veznih tablica...|Izvoz podataka...|Izvoz tablice Poste... [1/28]");
        EXPECT_EQ(n.tekstovi.mid(n.tekstovi.size() - 5).join('|').toStdString(),
                  "Izvoz tablice FakturiranjeZaglavlja... [27/28]|Izvoz tablice FakturiranjeStavke... "
                  "[28/28]|Sažimanje podataka|Prijenos podataka na USB...|Prijenos podataka na USB... (0/1)");
        // One text per table: 28 of them, matching the total shown in the brackets.
        EXPECT_EQ(n.tekstovi.filter(QRegularExpression("^Izvoz tablice ")).size(), 28);
    }
    EXPECT_EQ(dijalozi.lastText(), QString::fromUtf8("Prijenos podataka na zadanu lokaciju je obavljen."));
    const QString zip = usb.path() + "/Fakturiranje_" + kOIBTrgovine + ".zip";
    ASSERT_TRUE(QFile::exists(zip));
    // The copy goes into another folder under the same name, since the import checks the name
    // against the entity's tax number.
    const QString kopija = usb.path() + "/kopija/Fakturiranje_" + kOIBTrgovine + ".zip";
    QDir().mkpath(usb.path() + "/kopija");
    ASSERT_TRUE(QFile::copy(zip, kopija));

    const QStringList ocekivano = dokumenti2026();
    // The first pass fills the destination; the second meets rows that are already there and must
    // leave the same documents.
    for (const QString& paket : {zip, kopija}) {
        QPointer<razmjena::TfrmFakturiranjeUvozPodataka> pu =
            new razmjena::TfrmFakturiranjeUvozPodataka(nullptr, *b->knjigovoda, roB, program.path());
        pu->RunCreate();
        pu->show();
        EXPECT_EQ(pu->windowTitle(), QStringLiteral("Uvoz podataka"));
        QStringList grupe;
        for (const QGroupBox* g : pu->findChildren<QGroupBox*>())
            grupe << g->title();
        EXPECT_TRUE(grupe.contains(QStringLiteral("Datoteka i oznaka za uvoz na :")))
            << grupe.join('|').toStdString();
        pu->rbMjestoUSB->setChecked(true);
        pu->edtZipDatoteka->setText(paket);
        pu->edtMapaLokalna->setText(lokalna.path());
        // The dialogs shown so far. The import is expected to add none, so the number must be
        // unchanged afterwards.
        const qsizetype prije = dijalozi.shown().size();
        Napredci n;
        // Set up before the click because it watches the clerk's connection for timer ticks that
        // fall inside a transaction.
        TikoviUTransakciji tikovi(*b->knjigovoda);
        pu->btnPrikazi->click();
        // The window repaints; no timer of the program runs inside the import's transaction.
        EXPECT_EQ(tikovi.uTransakciji, 0) << paket.toStdString();
        // Unpacked, then each table updated and added to, placed on the bar by its place in the
        // package's list (the goods after the code lists they name).
        EXPECT_EQ(n.naslovi, QStringList{"Uvoz podataka"});
        // Three texts from the start and two from the end are compared, which needs at least five.
        ASSERT_GE(n.tekstovi.size(), 5);
        EXPECT_EQ(
            n.tekstovi.mid(0, 3).join('|').toStdString(),
            "Raspakiranje podataka...|Ažuriranje tablice Poste [1/28]|Dodavanje u tablicu Poste [1/28]");
        EXPECT_TRUE(n.tekstovi.contains("Dodavanje u tablicu FakturiranjeRoba [23/28]"));
        EXPECT_EQ(
            n.tekstovi.mid(n.tekstovi.size() - 2).join('|').toStdString(),
            "Ažuriranje tablice FakturiranjeStavke [28/28]|Dodavanje u tablicu FakturiranjeStavke [28/28]");
        // The import closes without a message.
        EXPECT_EQ(dijalozi.shown().size(), prije) << dijalozi.lastText().toStdString();
        // The finished import closes its window. The deletion posted by that is delivered here,
        // and a null QPointer then proves that the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pu.isNull());
        // Joined into one text so that a failure prints the whole list, readable line by line.
        EXPECT_EQ(dokumenti(*b->knjigovoda).join("\n").toStdString(), ocekivano.join("\n").toStdString());
    }
    // The buyer was matched by both names and completed. Had the match failed, the import would
    // have added a second row of that name.
    EXPECT_EQ(
        b->knjigovoda->ExecuteScalar("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = 'Kupac d.o.o.'")
            .toInt(),
        1);
    // The goods found their unit, classifier and VAT rate by code.
    EXPECT_EQ(b->knjigovoda
                  ->ExecuteScalar(
                      "SELECT j.Oznaka || ' ' || k.Oznaka || ' ' || v.Oznaka FROM FakturiranjeRoba g JOIN "
                      "FakturiranjeJediniceMjere j ON j.ID = g.JedinicaMjereID JOIN "
                      "FakturiranjeKlasifikatori k ON k.ID = g.KlasifikatorID JOIN "
                      "PoreziNaDodanuVrijednostZaglavlja v ON v.ID = g.PorezNaDodanuVrijednostID WHERE "
                      "g.Oznaka = 'A-200'")
                  .toString(),
              QStringLiteral("KOM ALAT PDV25"));
}

// Shown, the dialog forms the package's table list in the clerk's session and opens it empty, the
// table's name shown as "Vezna tablica". A list that cannot be formed stops the showing with the
// reason (the location is then not preset); one that cannot be read names the list query.
TEST_F(RazmjenaFakturiranja, TheDialogFormsItsTableListWhenShown) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    QTemporaryDir program;
    {
        // A local object, so the window and its open query are gone at the end of the block,
        // before the temporary table beneath them is dropped.
        razmjena::TfrmFakturiranjeIzvozPodataka f(nullptr, *a->knjigovoda, roA, program.path());
        f.RunCreate();
        f.show();
        // Stops the test here, because the field read two lines on needs an open query.
        ASSERT_TRUE(f.qVezneTablice.Active()) << dijalozi.lastText().toStdString();
        EXPECT_EQ(f.qVezneTablice.RecordCount(), 0);
        EXPECT_EQ(f.qVezneTablice.FieldByName("NazivVezneTablice").DisplayLabel(), "Vezna tablica");
        // This text shows that the step which presets the location was reached; in the second
        // block, where the list fails, the field stays empty.
        EXPECT_EQ(f.edtMjestoUSB->text(), "nedostupan");
    }
    // The table lives in the session of this connection, so it has to be dropped over the same
    // one. IF EXISTS allows for its being gone already.
    a->knjigovoda->Execute("DROP TABLE IF EXISTS pg_temp.xTempFakturiranjeIzvoz");
    // A view now holds the name, so the dialog's attempt to form a table under it fails.
    a->knjigovoda->Execute("CREATE TEMP VIEW xTempFakturiranjeIzvoz AS SELECT 1 AS x");
    {
        dijalozi.clear();
        razmjena::TfrmFakturiranjeIzvozPodataka f(nullptr, *a->knjigovoda, roA, program.path());
        f.RunCreate();
        f.show();
        EXPECT_TRUE(
            dijalozi.lastText().startsWith("Neuspjelo formiranje tablice xTempFakturiranjeIzvoz.\r\n"))
            << dijalozi.lastText().toStdString();
        // The message must go on after its fixed first line, with the reason for the failure.
        EXPECT_GT(dijalozi.lastText().size(),
                  QString("Neuspjelo formiranje tablice xTempFakturiranjeIzvoz.\r\n").size());
        EXPECT_FALSE(f.qVezneTablice.Active());
        EXPECT_EQ(f.edtMjestoUSB->text(), "");
    }
    // Leaves nothing under the name. The list below therefore has nothing to read, and later tests
    // can form the table again in this session.
    a->knjigovoda->Execute("DROP VIEW pg_temp.xTempFakturiranjeIzvoz");
    razmjena::ListaTablica lista(*a->knjigovoda, "xTempFakturiranjeIzvoz", true);
    ado::TADOQuery q;
    try {
        // The query is opened without forming the table first, which is the failure wanted here.
        lista.OtvoriListu(q);
        ADD_FAILURE() << "opened a list that is not there";
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(e.poruka().startsWith("Neuspjelo otvaranje qVezneTablice.\r\n"))
            << e.poruka().toStdString();
    }
}

// The package by the transfer server of the settings file: the source's clerk sends it there,
// the destination's clerk takes it from there (the destination had lost an item meanwhile).
TEST_F(RazmjenaFakturiranja, ThePackageGoesByTheTransferServerAndComesBackFromIt) {
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    // The server accepts the login given here, and the settings file written below must hold the
    // same one.
    testsupport::FakeFtpServer ftp("prijenos", "Prijenos-1");
    // One program folder per installation. The destination's starts empty, so the package it reads
    // must have come over the server.
    QTemporaryDir izvorna, odredisna;
    {
        // The block closes the file at its end, so the settings are fully on disk before they are
        // read.
        QFile ini(izvorna.path() + "/postavke.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The port is asked from the running server. The password goes into the file in its hidden
        // form, which the OtkrijLozinku function set below turns back.
        ini.write(QStringLiteral("[FTPPrijenos]\nHost=127.0.0.1\nPort=%1\nUsername=prijenos\nPassword=%2\n"
                                 "Passive=1\n")
                      .arg(ftp.port())
                      .arg(shell::sakrijLozinkuZaPostavke("Prijenos-1"))
                      .toUtf8());
    }
    fiskal::TKWF kwf(QStringList{izvorna.path() + "/welmo"}, izvorna.path() + "/welmo", "postavke.ini");
    kwf.SakrijLozinku = shell::sakrijLozinkuZaPostavke;
    kwf.OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
    fiskal::TKWF* prijasnji = shell::FiskalniObjekt;
    shell::FiskalniObjekt = &kwf;
    // The program-wide pointer is made to point at a local object and must be put back before that
    // object ends. The guard is declared after kwf, so it runs before kwf is destroyed, also when
    // an assertion leaves the test early.
    const auto vrati = qScopeGuard([prijasnji] { shell::FiskalniObjekt = prijasnji; });
    // Prepares the script for the transfer window that the next click opens, so it is called again
    // before each transfer that is expected to finish.
    const auto prenesi = [&] {
        // The transfer window closes itself a moment after its end; the clerk does not wait for it.
        dijalozi.onShownDialog([](QDialog& d) {
            auto& f = static_cast<net::TfrmFTPPrijenos&>(d);
            // Keeps events running so the transfer can go on, until the label reports the end or
            // the window has closed by itself, for at most 10,000 ms.
            testsupport::posluzujDok(
                [&f] {
                    return f.labStanje->text() == QString::fromUtf8("Prijenos je uspješno završen") ||
                           !f.isVisible();
                },
                10000);
            // Calls the window's closing timer at once. A window that has already closed is left
            // alone.
            if (f.isVisible())
                f.Timer1Timer();
        });
    };
    const QString ime = "Fakturiranje_" + kOIBTrgovine + ".zip";

    QPointer<razmjena::TfrmFakturiranjeIzvozPodataka> pi =
        new razmjena::TfrmFakturiranjeIzvozPodataka(nullptr, *a->knjigovoda, roA, izvorna.path());
    pi->RunCreate();
    pi->show();
    // The transfer server is the choice the dialog opens with, so no location is set here.
    EXPECT_TRUE(pi->rbMjestoFTP->isChecked());
    pi->dtpOdDatuma->setDate(QDate(2026, 1, 1));
    pi->dtpDoDatuma->setDate(QDate(2026, 12, 31));
    prenesi();
    pi->btnPrikazi->click();
    ASSERT_TRUE(QFile::exists(ftp.root.path() + "/" + ime)) << dijalozi.lastText().toStdString();
    // The file on the server must equal, byte for byte, the one the export left in the source's
    // izvjestaji folder.
    EXPECT_EQ(procitaj(ftp.root.path() + "/" + ime), procitaj(izvorna.path() + "/izvjestaji/" + ime));

    b->owner().Execute("DELETE FROM FakturiranjeStavke WHERE RedniBroj = 2 AND Opis = 'stavka'");
    QPointer<razmjena::TfrmFakturiranjeUvozPodataka> pu =
        new razmjena::TfrmFakturiranjeUvozPodataka(nullptr, *b->knjigovoda, roB, odredisna.path());
    pu->RunCreate();
    pu->show();
    EXPECT_TRUE(pu->rbMjestoFTP->isChecked());
    // Counted before the import: a successful one adds no message, and if it does, the check below
    // prints its text.
    const qsizetype prije = dijalozi.shown().size();
    prenesi();
    pu->btnPrikazi->click();
    EXPECT_EQ(dijalozi.shown().size(), prije) << dijalozi.lastText().toStdString();
    EXPECT_EQ(dokumenti(*b->knjigovoda).join("\n").toStdString(), dokumenti2026().join("\n").toStdString());

    // A package on the server above the 1 GB a reader takes (1,073,741,825 bytes, a sparse file)
    // is not downloaded: the package taken before is not read again in its place.
    {
        // ReadWrite keeps the contents, and resize() lengthens the file from there: 1024 x 1024 x
        // 1024 + 1 bytes is one byte above the limit.
        QFile velik(ftp.root.path() + "/" + ime);
        ASSERT_TRUE(velik.open(QIODevice::ReadWrite));
        ASSERT_TRUE(velik.resize(1024LL * 1024 * 1024 + 1));
    }
    // The QPointer is reused for a new window. It owns nothing, so assigning it does not destroy
    // the earlier one.
    pu = new razmjena::TfrmFakturiranjeUvozPodataka(nullptr, *b->knjigovoda, roB, odredisna.path());
    pu->RunCreate();
    pu->show();
    prenesi();
    pu->btnPrikazi->click();
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("Nije uspjelo raspakiranje podataka.\r\nDatoteka ") + ime +
                  QString::fromUtf8(" na poslužitelju veća je od 1024 MB i nije preuzeta."));
    // The local package is still the small one from the first download, so the large file did not
    // replace it.
    EXPECT_LT(QFileInfo(odredisna.path() + "/izvjestaji/" + ime).size(), 1024LL * 1024 * 1024);

    // A server that refuses the login brings nothing either: the package kept from the first
    // download is not read in its place (it would bring the lost item back), and the clerk reads
    // why. The transfer window stays open with its error until the clerk closes it.
    ASSERT_TRUE(QFile::exists(odredisna.path() + "/izvjestaji/" + ime));
    // The line is removed once more: if the kept package were read after the failed login, it
    // would come back and give the mistake away.
    b->owner().Execute("DELETE FROM FakturiranjeStavke WHERE RedniBroj = 2 AND Opis = 'stavka'");
    const QStringList bezStavke = dokumenti(*b->knjigovoda);
    // Makes sure the deletion had an effect; otherwise the last comparison of this test would
    // prove nothing.
    ASSERT_NE(bezStavke, dokumenti2026());
    {
        QFile ini(izvorna.path() + "/postavke.ini");
        // Truncated so that nothing of the earlier settings remains. kwf is not built again, so
        // the test relies on the login being read from the file anew for the transfer.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[FTPPrijenos]\nHost=127.0.0.1\nPort=%1\nUsername=prijenos\nPassword=%2\n"
                                 "Passive=1\n")
                      .arg(ftp.port())
                      .arg(shell::sakrijLozinkuZaPostavke("Kriva-1"))
                      .toUtf8());
    }
    QString greskaPrijenosa;
    // A script of its own, because prenesi() waits for a successful end. The error text is copied
    // before the window is closed, since the label belongs to the window.
    dijalozi.onShownDialog([&greskaPrijenosa](QDialog& d) {
        auto& f = static_cast<net::TfrmFTPPrijenos&>(d);
        testsupport::posluzujDok(
            [&f] { return f.labStanje->text() == QString::fromUtf8("Prijenos je prekinut zbog greške"); },
            10000);
        greskaPrijenosa = f.labGreska->text();
        f.btnZatvori->click();
    });
    pu = new razmjena::TfrmFakturiranjeUvozPodataka(nullptr, *b->knjigovoda, roB, odredisna.path());
    pu->RunCreate();
    pu->show();
    pu->btnPrikazi->click();
    EXPECT_FALSE(greskaPrijenosa.isEmpty());
    // The clerk's message is a fixed first line followed by the same text the transfer window
    // showed.
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("Nije uspjelo raspakiranje podataka.\r\n") + greskaPrijenosa);
    // Two lines before and two after: the refused login changed nothing.
    EXPECT_EQ(dokumenti(*b->knjigovoda), bezStavke);
}

// A unit without its code stops the export, named once: by its name, or, with no name either,
// by the word of each check that meets it (the headers' check after the units').
TEST_F(RazmjenaFakturiranja, AUnitWithoutItsCodeStopsTheExportNamedOnce) {
    const struct {
        // Put into the UPDATE as it stands, so a text carries its own quotes and NULL stays the
        // SQL keyword.
        const char* naziv;
        QString izvjestaj;
    } slucajevi[] = {
        {"'Prodavaonica Centar'", QString::fromUtf8("\r\n- Nedostaje oznaka za: Prodavaonica Centar")},
        {"NULL",
         QString::fromUtf8("\r\n- Pogreška u dohvaćanju informacija. Nedostaje oznaka. \r\n- Pogreška u "
                           "dohvaćanju informacija. Nedostaje oznaka poslovne jedinice. ")},
    };
    for (const auto& s : slucajevi) {
        // Code and name change together. The row is found by 'PJ1', so the code must have been
        // restored after the previous case.
        a->knjigovoda->Execute(
            QStringLiteral("UPDATE FakturiranjePoslovneJedinice SET Oznaka = NULL, Naziv = ") + s.naziv +
            " WHERE Oznaka = 'PJ1'");
        QTemporaryDir radna;
        razmjena::OpcijeIzvozaFakturiranje o;
        o.radnaOrganizacijaID = roA;
        o.odDatuma = QDate(2026, 1, 1);
        o.doDatuma = QDate(2026, 12, 31);
        o.radnaMapa = radna.path();
        // The export function is called directly here, without the dialog, so its exception can be
        // read as it is thrown.
        try {
            razmjena::IzveziFakturiranje(*a->knjigovoda, o);
            ADD_FAILURE() << "exported headers without their unit's code";
        } catch (const razmjena::EPaket& e) {
            // Compared whole: the heading, a rule of 57 dashes, a line break, then the report. The
            // report begins with a line break of its own, which gives an empty line in between. An
            // exact match also shows that the unit is named once.
            EXPECT_EQ(e.poruka().toStdString(),
                      (QString::fromUtf8("Izvoz nije uspio.\r\n") + QString(57, '-') + "\r\n" + s.izvjestaj)
                          .toStdString());
        }
        // A stopped export leaves no package behind.
        EXPECT_TRUE(QDir(radna.path()).entryList({"*.zip"}, QDir::Files).isEmpty());
        // The code is gone, so the unit is found by its missing code within the entity. The next
        // case and the later tests need 'PJ1' back.
        a->knjigovoda->Execute(
            "UPDATE FakturiranjePoslovneJedinice SET Oznaka = 'PJ1', Naziv = 'Prodavaonica "
            "Centar' WHERE Oznaka IS NULL AND RadnaOrganizacijaID = " +
            sql(roA));
    }
}

// A line whose goods or document cannot be placed here, and a document whose unit or kind does not
// resolve, would leave documents short of lines: the package is refused naming the document and
// the line, with nothing written (the goods of the package neither).
TEST_F(RazmjenaFakturiranja, AnUnplaceableLineOrDocumentRefusesThePackageNamingIt) {
    // One export is unpacked once. Each case then edits one table's file, packs the files again
    // and expects the import to refuse the result.
    QTemporaryDir radna, lokalna, rasp;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    // With every date included, invoice 2025/9 is in the package and comes first in key order,
    // which is why the two header cases name it.
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    razmjena::RaspakirajPaket(zip, rasp.path() + "/", "XML");
    // The destination holds what earlier tests brought in, so the check is that its state stays
    // the same, not that it is empty.
    const QStringList prije = dokumenti(*b->knjigovoda);
    const QString robaPrije =
        b->knjigovoda
            ->ExecuteScalar("SELECT string_agg(Oznaka || ' ' || Naziv, ', ' ORDER BY Oznaka) FROM "
                            "FakturiranjeRoba")
            .toString();
    // Hand-worked: the first line or document in key order (2025/9, 2026/1 #1, #2, 2026/2 #1)
    // that the edit leaves unplaceable.
    const struct {
        // Printed with a failure to tell which row of the table it came from.
        const char* slucaj;
        const char* tablica;
        // The bracketed group keeps the attribute's name, and \1 in zamjena puts it back:
        // RobaOznaka='A-200' becomes RobaOznaka='Z-999'.
        const char* uzorak;
        const char* zamjena;
        QString poruka;
    } slucajevi[] = {
        {"goods unknown here and in the package", "FakturiranjeStavke", "(RobaOznaka=')A-200'", "\\1Z-999'",
         QString::fromUtf8("Stavka 2 dokumenta PJ1 R1 2026/1: roba šifre 'Z-999' ne postoji")},
        {"no goods code", "FakturiranjeStavke", "(RobaOznaka=')A-200'", "\\1'",
         QString::fromUtf8("Stavka 2 dokumenta PJ1 R1 2026/1: nema šifre robe")},
        {"a line of no document", "FakturiranjeStavke", "([^a-z]Broj=)'2'", "\\1'7'",
         QString::fromUtf8("Stavka 1 dokumenta PJ1 R1 2026/7: dokument ne postoji ni ovdje ni u paketu")},
        {"a unit unknown", "FakturiranjeZaglavlja", "(FPJOznaka=')PJ1'", "\\1PJ9'",
         QString::fromUtf8("Dokument PJ9 R1 2025/9: poslovna jedinica 'PJ9' ne postoji")},
        {"a document kind unknown", "FakturiranjeZaglavlja", "(FDOznaka=')R1'", "\\1R7'",
         QString::fromUtf8("Dokument PJ1 R7 2025/9: vrsta dokumenta 'R7' ne postoji")},
    };
    for (const auto& s : slucajevi) {
        const QString datoteka = QLatin1String(s.tablica) + QStringLiteral(".XML");
        // Read afresh from the unpacked folder, which is not written to, so each case starts from
        // the package as exported and holds one kind of edit.
        const QString izvorno = QString::fromUtf8(procitaj(rasp.path() + "/" + datoteka));
        QString izmijenjeno = izvorno;
        // Matching ignores case, so [^a-z] before Broj excludes capital letters as well:
        // RedniBroj='2' is left alone and Broj='2' is changed. The edit strikes every match in the
        // file, yet the message names the first place in key order.
        izmijenjeno.replace(
            QRegularExpression(QLatin1String(s.uzorak), QRegularExpression::CaseInsensitiveOption),
            QLatin1String(s.zamjena));
        // Fails if the pattern found nothing, since an unedited package would not test the
        // refusal.
        ASSERT_NE(izmijenjeno, izvorno) << s.slucaj;
        QList<std::pair<QString, QByteArray>> datoteke;
        for (const QString& t : QDir(rasp.path()).entryList(QDir::Files))
            datoteke.append({t, t == datoteka ? izmijenjeno.toUtf8() : procitaj(rasp.path() + "/" + t)});
        // The place of s in the array, 0 to 4, names the folder. This needs s to be a reference to
        // the array's element and not a copy. Separate folders are needed because the package's
        // file name must stay the same.
        const QString mapa = radna.path() + "/" + QString::number(&s - slucajevi);
        QDir().mkpath(mapa);
        const QString paket = mapa + "/Fakturiranje_" + kOIBTrgovine + ".zip";
        zapakiraj(paket, datoteke);
        // The options name the destination's entity, whose tax number agrees with the file name,
        // so the refusal comes from the edited contents.
        razmjena::OpcijeUvozaFinancijsko u;
        u.radnaOrganizacijaID = roB;
        u.zip = paket;
        u.mapa = lokalna.path();
        try {
            razmjena::UveziFakturiranje(*b->knjigovoda, u);
            ADD_FAILURE() << s.slucaj << ": imported";
        } catch (const razmjena::EPaket& e) {
            EXPECT_TRUE(e.poruka().startsWith(s.poruka + QString::fromUtf8("; paket se ne može uvesti.")))
                << s.slucaj << ": " << e.poruka().toStdString();
        }
        // Documents and goods are compared separately: goods come before the items in the package,
        // so a refusal at the items could otherwise leave changed goods behind.
        EXPECT_EQ(dokumenti(*b->knjigovoda), prije) << s.slucaj;
        EXPECT_EQ(b->knjigovoda
                      ->ExecuteScalar("SELECT string_agg(Oznaka || ' ' || Naziv, ', ' ORDER BY Oznaka) FROM "
                                      "FakturiranjeRoba")
                      .toString(),
                  robaPrije)
            << s.slucaj;
    }
}

// A quantity of an item that is no number (NaN, an infinity, a word) is no value the package may
// leave out: the package is refused whole, with nothing written.
TEST_F(RazmjenaFakturiranja, AnItemQuantityThatIsNoNumberRefusesThePackageWhole) {
    QTemporaryDir radna, lokalna, rasp;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    razmjena::RaspakirajPaket(zip, rasp.path() + "/", "XML");
    const QString stavke = QString::fromUtf8(procitaj(rasp.path() + "/FakturiranjeStavke.XML"));
    // The state to be found again after each of the three refusals.
    const QStringList prije = dokumenti(*b->knjigovoda);
    // PostgreSQL takes 'NaN' as a value of its numeric type, so the refusal cannot be left to the
    // database's own conversion; the word "tri" stands for plain text.
    for (const char* los : {"NaN", "Infinity", "tri"}) {
        QString izmijenjeno = stavke;
        // Two kinds of "1" meet here: arg() replaces %1 with the word, while \1 remains for the
        // pattern's group. With "NaN" the result is IzlaznaKolicina='NaN'. The closing quote in
        // the pattern keeps a longer number that starts with 1 from matching.
        izmijenjeno.replace(
            QRegularExpression("(IzlaznaKolicina=')1'", QRegularExpression::CaseInsensitiveOption),
            QStringLiteral("\\1%1'").arg(QLatin1String(los)));
        // Also shows that the export writes the quantity 1 as '1', which the pattern depends on.
        ASSERT_NE(izmijenjeno, stavke);
        QList<std::pair<QString, QByteArray>> datoteke;
        for (const QString& t : QDir(rasp.path()).entryList(QDir::Files))
            datoteke.append({t, t == QLatin1String("FakturiranjeStavke.XML")
                                    ? izmijenjeno.toUtf8()
                                    : procitaj(rasp.path() + "/" + t)});
        // A folder for each word, since the three packages share one file name.
        const QString paket = radna.path() + "/" + los + "/Fakturiranje_" + kOIBTrgovine + ".zip";
        QDir().mkpath(radna.path() + "/" + los);
        zapakiraj(paket, datoteke);
        razmjena::OpcijeUvozaFinancijsko u;
        u.radnaOrganizacijaID = roB;
        u.zip = paket;
        u.mapa = lokalna.path();
        try {
            razmjena::UveziFakturiranje(*b->knjigovoda, u);
            ADD_FAILURE() << los << ": imported";
        } catch (const razmjena::EPaket& e) {
            EXPECT_TRUE(
                e.poruka().startsWith(QString::fromUtf8("Tablica FakturiranjeStavke paketa sadrži vrijednost "
                                                        "koja nije broj; paket se ne može uvesti.")))
                << e.poruka().toStdString();
            // The message must quote the offending value, so the clerk can look for it in the
            // package.
            EXPECT_TRUE(e.poruka().contains(QStringLiteral("'%1'").arg(QLatin1String(los))));
            EXPECT_TRUE(e.poruka().endsWith(QString::fromUtf8("Niti jedan podatak paketa nije uvezen.")));
        }
        // The other items of the package are sound, and still none of them may have changed the
        // documents.
        EXPECT_EQ(dokumenti(*b->knjigovoda), prije) << los;
    }
}

// Two ways a package can be wrong as a whole: a file name with another tax number, and a table
// that the package lists but does not contain.
TEST_F(RazmjenaFakturiranja, AForeignOrIncompletePackageIsRefusedWithNothingWritten) {
    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    // The same package without its headers.
    QTemporaryDir rasp;
    const QStringList tablice = razmjena::RaspakirajPaket(zip, rasp.path() + "/", "XML");
    // Gathers the unpacked files except the headers. The package's own list is copied unchanged
    // and so still names the missing table.
    QList<std::pair<QString, QByteArray>> bez;
    for (const QString& t : QDir(rasp.path()).entryList(QDir::Files))
        if (t != QLatin1String("FakturiranjeZaglavlja.XML"))
            bez.append({t, procitaj(rasp.path() + "/" + t)});
    const QString nepotpun = radna.path() + "/n/Fakturiranje_" + kOIBTrgovine + ".zip";
    QDir().mkpath(radna.path() + "/n");
    zapakiraj(nepotpun, bez);
    // The contents stay those of a good package; the number in the name alone makes it another
    // entity's.
    const QString tudi = radna.path() + "/t/Fakturiranje_12345678903.zip";
    QDir().mkpath(radna.path() + "/t");
    QFile::copy(zip, tudi);
    // The items are the last table of the package, so their number shows whether an import ran to
    // its end.
    const int prije = b->knjigovoda->ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke").toInt();
    const struct {
        const char* slucaj;
        QString paket, poruka;
    } slucajevi[] = {
        {"another entity's package", tudi,
         QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju.")},
        {"a listed table without its file", nepotpun, QString::fromUtf8("FakturiranjeZaglavlja")},
    };
    for (const auto& s : slucajevi) {
        razmjena::OpcijeUvozaFinancijsko u;
        u.radnaOrganizacijaID = roB;
        u.zip = s.paket;
        u.mapa = lokalna.path();
        try {
            razmjena::UveziFakturiranje(*b->knjigovoda, u);
            ADD_FAILURE() << s.slucaj << ": imported";
        } catch (const razmjena::EPaket& e) {
            // The message has to contain the given part; for the incomplete package that is the
            // name of the table without a file.
            EXPECT_TRUE(e.poruka().contains(s.poruka)) << s.slucaj << ": " << e.poruka().toStdString();
        }
    }
    EXPECT_EQ(b->knjigovoda->ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke").toInt(), prije);
}

// A business unit kept without an entity names none in the package (no tax number in its row):
// the package stays the entity's and its documents come in.
TEST_F(RazmjenaFakturiranja, AUnitOfNoEntityLeavesThePackageTheEntitys) {
    // The unit loses its entity in the source, while its invoices keep theirs, so the export still
    // finds them.
    a->knjigovoda->Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RadnaOrganizacijaID = NULL WHERE Oznaka = "
        "'PJ1'");
    // Gives the unit its entity back however the test ends, since later tests export the same
    // unit. The lambda captures nothing because a and roA are static members.
    const auto vrati = qScopeGuard([] {
        a->knjigovoda->Execute("UPDATE FakturiranjePoslovneJedinice SET RadnaOrganizacijaID = " + sql(roA) +
                               " WHERE Oznaka = 'PJ1'");
    });
    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.odDatuma = QDate(2026, 1, 1);
    o.doDatuma = QDate(2026, 12, 31);
    o.radnaMapa = radna.path();
    razmjena::OpcijeUvozaFinancijsko u;
    u.radnaOrganizacijaID = roB;
    u.mapa = lokalna.path();
    // Export and import share one try block, so a refusal by either is reported with its text.
    try {
        u.zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
        razmjena::UveziFakturiranje(*b->knjigovoda, u);
    } catch (const razmjena::EPaket& e) {
        ADD_FAILURE() << e.poruka().toStdString();
    }
    // The export was limited to 2026, and the destination has not yet been given last year's
    // invoice, so the list of the two invoices is the whole of it.
    EXPECT_EQ(dokumenti(*b->knjigovoda).join("\n").toStdString(), dokumenti2026().join("\n").toStdString());
}

// The file name is made to agree with the chosen entity, so the check of the name lets the package
// through and the refusal must come from what is inside it.
TEST_F(RazmjenaFakturiranja, APackageOfAnotherEntityGivenThisEntitysNameIsRefusedWhole) {
    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    // A second entity of the destination; the package of the first is renamed for it.
    const QString oibDruge = QStringLiteral("47281950366");
    const QString roDruga =
        id(b->owner(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Druga', 'Druga "
                       "d.o.o.', " +
                           sql(oibDruge) + ")");
    // Earlier imports gave the goods the package's name. The old name is set again so that an
    // update by this package would be seen.
    b->knjigovoda->Execute("UPDATE FakturiranjeRoba SET Naziv = 'Stari naziv' WHERE Oznaka = 'A-100'");
    // Compared at the end: an import that began with the units would raise this number.
    const int jedinice =
        b->knjigovoda->ExecuteScalar("SELECT count(*) FROM FakturiranjePoslovneJedinice").toInt();
    const QString preimenovan = radna.path() + "/d/Fakturiranje_" + oibDruge + ".zip";
    QDir().mkpath(radna.path() + "/d");
    ASSERT_TRUE(QFile::copy(zip, preimenovan));
    razmjena::OpcijeUvozaFinancijsko u;
    // The entity chosen for the import is the second one, matching the new file name but not the
    // package's rows.
    u.radnaOrganizacijaID = roDruga;
    u.zip = preimenovan;
    u.mapa = lokalna.path();
    try {
        razmjena::UveziFakturiranje(*b->knjigovoda, u);
        ADD_FAILURE() << "imported another entity's package";
    } catch (const razmjena::EPaket& e) {
        // Compared whole, so the sentence that nothing was imported is part of what is required.
        EXPECT_EQ(e.poruka(),
                  QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju.\r\n\r\n"
                                    "Niti jedan podatak paketa nije uvezen."));
    }
    // Neither the goods nor the business units of the other entity were touched.
    EXPECT_EQ(
        b->knjigovoda->ExecuteScalar("SELECT Naziv FROM FakturiranjeRoba WHERE Oznaka = 'A-100'").toString(),
        QStringLiteral("Stari naziv"));
    EXPECT_EQ(b->knjigovoda->ExecuteScalar("SELECT count(*) FROM FakturiranjePoslovneJedinice").toInt(),
              jedinice);
}

TEST_F(RazmjenaFakturiranja, AClerkWithTheRightsOfSalesAloneImportsThePackage) {
    // The sales clerk of the destination, made as the users screen makes one, with the sales and
    // master-data rights only (not those of the general ledger or payroll).
    const QString login = prodavac_ = "prodavac_" + QString::number(QCoreApplication::applicationPid());
    // Making the login and giving it rights goes over the owner's connection; the import itself
    // must use the clerk's.
    ado::TADOConnection& v = b->owner();
    v.Execute("SELECT KreirajKorisnika(" + sql(login) + ", 'Prodaja-26')");
    // Two modules with five operations each make ten calls. The login's uid is looked up by name
    // in every call.
    for (const char* modul : {"Prodaja", "Matični podaci"})
        for (const char* op : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            v.Execute("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = " +
                      sql(login) + "), " + sql(QString::fromUtf8(modul)) + ", " + sql(op) + ", true)");
    // Database and server are taken over from the destination's own connection; login and password
    // alone are changed.
    ado::ConnectionParams p = b->knjigovoda->Params();
    p.User = login;
    p.Password = "Prodaja-26";
    ado::TADOConnection prodavac;
    prodavac.Open(p);
    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    // The import gets a copy from another folder under the same file name, which must still carry
    // the entity's tax number.
    const QString kopija = radna.path() + "/p/Fakturiranje_" + kOIBTrgovine + ".zip";
    QDir().mkpath(radna.path() + "/p");
    ASSERT_TRUE(QFile::copy(zip, kopija));
    razmjena::OpcijeUvozaFinancijsko u;
    u.radnaOrganizacijaID = roB;
    u.zip = kopija;
    u.mapa = lokalna.path();
    try {
        // Runs with the clerk's session, so a table written without the right for it would appear
        // here as a refusal.
        razmjena::UveziFakturiranje(prodavac, u);
    } catch (const razmjena::EPaket& e) {
        ADD_FAILURE() << e.poruka().toStdString();
    }
    // Hand-worked: every date, so last year's invoice too.
    const QStringList ocekivano = {
        "PJ1 R1 2025/9 2025-12-30 Prošla godina 33392005961 #1 A-100 Čekić 500 g 1.00 x 8.00 = 8.00",
        "PJ1 R1 2026/1 2026-02-10 Veljača 33392005961 #1 A-100 Čekić 500 g 3.00 x 8.00 = 24.00",
        "PJ1 R1 2026/1 2026-02-10 Veljača 33392005961 #2 A-200 Kliješta 1.00 x 12.50 = 12.50",
        "PJ1 R1 2026/2 2026-03-05 Ožujak 33392005961 #1 A-200 Kliješta 2.00 x 12.50 = 25.00"};
    // From here on the destination also holds invoice 2025/9. A test that compares it with
    // dokumenti2026() must therefore stand before this one.
    EXPECT_EQ(dokumenti(*b->knjigovoda).join("\n").toStdString(), ocekivano.join("\n").toStdString());
    // Ends the login's session before TearDownTestSuite removes the installation and drops the
    // role.
    prodavac.Close();
}

// The package names the entity's currency and the documents' payment methods, the
// administration's important data, which a sales clerk's rights do not write. A sales clerk of the
// source's installation imports the package of his entity again: it is taken whole, and those
// code lists stay as this database has them, also the mark the administrator gave the euro after
// the package was made.
TEST_F(RazmjenaFakturiranja, AClerkImportsAPackageNamingTheCurrencyAndChangesNoImportantCodeList) {
    // The process number keeps the login apart from that of another test program on the same
    // cluster, since PostgreSQL's roles belong to the cluster.
    const QString login = "prodavac_vazni_" + QString::number(QCoreApplication::applicationPid());
    auto prodavac = testsupport::vezaNovogKorisnika(login, "Prodaja-27");
    // The five operations are given for sales alone; the module of the currencies and payment
    // methods is left out.
    for (const char* op : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Prodaja"), QString::fromLatin1(op));
    ado::TADOConnection& v = a->owner();
    const QString eur =
        v.ExecuteScalar("SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'EUR'").toString();
    ASSERT_FALSE(eur.isEmpty());
    // Which payment method it is does not matter; ordering by name makes the choice repeatable.
    const QString gotovina =
        v.ExecuteScalar("SELECT ID FROM FakturiranjeNaciniPlacanja ORDER BY Naziv LIMIT 1").toString();
    ASSERT_FALSE(gotovina.isEmpty());
    // The seeded entity and invoices name neither currency nor payment method, so without these
    // two updates the package would not touch the important code lists.
    v.Execute("UPDATE RadneOrganizacije SET RobnoInicijalnaValutaID = " + sql(eur) +
              " WHERE ID = " + sql(roA));
    v.Execute("UPDATE FakturiranjeZaglavlja SET NacinPlacanjaID = " + sql(gotovina) +
              " WHERE RadnaOrganizacijaID = " + sql(roA));
    // Kept so that the guard can put the euro's mark back.
    const QString oznaka =
        v.ExecuteScalar("SELECT Oznaka FROM FakturiranjeValute WHERE ID = " + sql(eur)).toString();
    // Undoes the three changes for the tests that follow. The two references return to NULL, as
    // the seed left them, and the mark to the value just read.
    const auto vrati = qScopeGuard([&] {
        v.Execute("UPDATE FakturiranjeValute SET Oznaka = " + sql(oznaka) + " WHERE ID = " + sql(eur));
        v.Execute("UPDATE FakturiranjeZaglavlja SET NacinPlacanjaID = NULL WHERE RadnaOrganizacijaID = " +
                  sql(roA));
        v.Execute("UPDATE RadneOrganizacije SET RobnoInicijalnaValutaID = NULL WHERE ID = " + sql(roA));
    });
    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roA;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(*a->knjigovoda, o);
    const QString kopija = radna.path() + "/p/Fakturiranje_" + kOIBTrgovine + ".zip";
    QDir().mkpath(radna.path() + "/p");
    ASSERT_TRUE(QFile::copy(zip, kopija));
    // Changed after the export, so the package still carries the earlier mark. An import that
    // wrote the code list would bring that one back.
    v.Execute("UPDATE FakturiranjeValute SET Oznaka = 'EUR' WHERE ID = " + sql(eur));
    const QStringList vazni = {"FakturiranjeValute", "FakturiranjeNaciniPlacanja"};
    // Taken after the mark was changed, so the summary covers the administrator's value and must
    // be the same after the import.
    const QString prije = testsupport::sazetakRedova(vazni);
    const QStringList dokumentiPrije = dokumenti(*a->knjigovoda);
    razmjena::OpcijeUvozaFinancijsko u;
    // The package returns to the database it came from, so the entity is the source's own.
    u.radnaOrganizacijaID = roA;
    u.zip = kopija;
    u.mapa = lokalna.path();
    try {
        // The clerk's connection is the one under test: the import must neither fail for the
        // missing right nor write these tables.
        razmjena::UveziFakturiranje(*prodavac, u);
    } catch (const razmjena::EPaket& e) {
        ADD_FAILURE() << e.poruka().toStdString();
    }
    EXPECT_EQ(testsupport::sazetakRedova(vazni).toStdString(), prije.toStdString());
    EXPECT_EQ(v.ExecuteScalar("SELECT Oznaka FROM FakturiranjeValute WHERE ID = " + sql(eur)).toString(),
              "EUR");
    // The documents are already here, and importing them again must neither double nor change
    // them.
    EXPECT_EQ(dokumenti(*a->knjigovoda).join("\n").toStdString(), dokumentiPrije.join("\n").toStdString());
    // Without this, two empty lists would also count as equal.
    EXPECT_FALSE(dokumentiPrije.isEmpty());
}

TEST_F(RazmjenaFakturiranja, TheDocumentsGoIntoTheUnitOfTheirEntityNotAnotherEntitysOfTheSameCode) {
    // A second entity of the source with a unit PJ7 and one invoice.
    const QString oibIzvora = QStringLiteral("81639204754"), oibTude = QStringLiteral("29501847366");
    ado::TADOConnection& c = *a->knjigovoda;
    // The source's main entity is left alone. This one has its own tax number, so its package gets
    // a name of its own and carries just its one invoice.
    const QString roIzvor =
        id(a->owner(),
           "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Jug', 'Jug d.o.o.', " +
               sql(oibIzvora) + ")");
    const QString pj =
        id(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                  sql(roIzvor) + ", 'PJ7', 'Prodavaonica Jug')");
    // The document kind is looked up by its code, and no partner is given, so dokumenti() would
    // show "-" for this invoice.
    const QString z = id(
        c,
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Godina, Broj, Datum, Opis) VALUES (" +
            sql(roIzvor) + ", " + sql(pj) +
            ", (SELECT ID FROM FakturiranjeDokumenti WHERE Oznaka = 'R1'), 2026, 1, '2026-04-01', 'Jug')");
    // The goods are those of the seed, found by code, so this package brings the item and its
    // master data together.
    c.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, Opis, IzlaznaKolicina, "
              "IzlaznaCijena, IzlazniIznos) VALUES (" +
              sql(z) +
              ", 1, (SELECT ID FROM FakturiranjeRoba WHERE Oznaka = 'A-200'), 'stavka', 1, 12.50, 12.50)");
    // The destination: the same entity without units, and another entity that has a unit PJ7.
    ado::TADOConnection& v = b->owner();
    // Matched with the source by the tax number. It has no unit yet, so the import has to create
    // PJ7 for it.
    const QString roOdrediste =
        id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Jug', 'Jug d.o.o.', " +
                  sql(oibIzvora) + ")");
    // Made with a different tax number; its unit is the trap, as a search by the code PJ7 alone
    // would find it.
    const QString roTuda = id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Tuđa', "
                                 "'Tuđa d.o.o.', " +
                                     sql(oibTude) + ")");
    v.Execute("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
              sql(roTuda) + ", 'PJ7', 'Tuđa jedinica')");

    QTemporaryDir radna, lokalna;
    razmjena::OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = roIzvor;
    o.sviDatumi = true;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzveziFakturiranje(c, o);
    // The name carries the tax number of this test's entity and not that of the suite's main one.
    const QString kopija = radna.path() + "/j/Fakturiranje_" + oibIzvora + ".zip";
    QDir().mkpath(radna.path() + "/j");
    ASSERT_TRUE(QFile::copy(zip, kopija));
    razmjena::OpcijeUvozaFinancijsko u;
    u.radnaOrganizacijaID = roOdrediste;
    u.zip = kopija;
    u.mapa = lokalna.path();
    // Called without a try block: a refusal would leave the test as an exception, which gtest
    // reports as a failure.
    razmjena::UveziFakturiranje(*b->knjigovoda, u);

    // The invoice is in a unit PJ7 of its own entity; the other entity's PJ7 is as it was.
    EXPECT_EQ(
        b->knjigovoda
            ->ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || pj.Oznaka || ' ' || pj.Naziv || ' ' || "
                            "z.Broj, ',') FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice pj "
                            "ON pj.ID = z.PoslovnaJedinicaID JOIN RadneOrganizacije r ON r.ID = "
                            "pj.RadnaOrganizacijaID WHERE z.RadnaOrganizacijaID = " +
                            sql(roOdrediste))
            .toString(),
        QStringLiteral("Jug PJ7 Prodavaonica Jug 1"));
    // Had the import matched by code alone, this unit would have been given the package's name,
    // "Prodavaonica Jug".
    EXPECT_EQ(
        b->knjigovoda
            ->ExecuteScalar("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                            sql(roTuda))
            .toString(),
        QString::fromUtf8("Tuđa jedinica"));
}

} // namespace
