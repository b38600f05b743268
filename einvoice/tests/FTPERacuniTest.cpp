// The pickup of partners' e-invoice files from their FTP servers (Debian's pyftpdlib on
// loopback): the files of the entity's mask downloaded, imported and deleted on the server;
// other files, hostile names and folders left alone; a refused login and an entity without
// business units; the two runs of the additional check in the inbox download.

#include "einvoice/razmjena/FTPERacuni.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/IzborParametaraPretinca.h"
#include "einvoice/razmjena/PreuzimanjePretinca.h"
#include "einvoice/tests/DokumentUvoza.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/ModalResult.h"
#include "net/FTPPrijenos.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFtpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;
using einvoice::test::DokumentUvoza;
using einvoice::test::xmlUvoza;

namespace {

// Runs the FTP import and the inbox download against a loopback server and the test database.
// SetUp ties together an entity with its incoming folder, a business unit marked PJ1 and a partner
// whose FTP settings point at the fake server. A test then puts files into the server's root,
// queues a handler for each transfer window it expects and calls the import. The outcome is read
// from the returned message, the register of incoming invoices and the files left on the server or
// saved locally.
ado::TADOConnection& bazaFTP() {
    return shell::dmMain->connMain;
}

// Appends RETURNING ID, so the statement must be a single INSERT with no closing semicolon and no
// RETURNING of its own.
QString redakFTP(const QString& sql) {
    return bazaFTP().ExecuteScalar(sql + " RETURNING ID").toString();
}

QString vrijednostFTP(const QString& sql) {
    return bazaFTP().ExecuteScalar(sql).toString();
}

class FTPERacuniTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    testsupport::FakeFtpServer ftp{"partner", "Ftp-Lozinka"};
    QTemporaryDir lokalno;
    QString mapa; // the entity's folder of incoming files, inside `lokalno`
    const QString oib = "12345678903";
    const QString dobavljac = "98765432106";
    QString ro, partner;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, where
        // resetting the empty dm does nothing.
        ASSERT_GT(ftp.port(), 0) << "python3-pyftpdlib server did not start";
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        // Only the path is set; SetUp does not create the folder.
        mapa = lokalno.filePath("ura");
        // Only this test's partner has a server.
        bazaFTP().Execute("UPDATE PoslovniPartneri SET eRacunFTP_server = NULL");
        // PorezniBroj is the number that must open the file names, and ERacunPutanjaDoURA is where
        // the downloaded files are later looked for.
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, ERacunPutanjaDoURA) VALUES "
            "('Kupac d.o.o.', 'Kupac d.o.o.', '" +
            oib + "', '" + mapa + "')");
        bazaFTP().Execute(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, ERacunOznaka) "
            "VALUES ('" +
            ro + "', 'PJ1', 'PJ1')");
        // The password is stored as SifrirajTekst gives it. Its output may contain an apostrophe,
        // which would end the SQL literal early, so apostrophes are doubled.
        partner =
            redakFTP("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, eRacunFTP_server, eRacunFTP_user, "
                     "eRacunFTP_pass, "
                     "eRacunFTP_port, eRacunFTP_passive, eRacunFTP_autologin) VALUES ('Dobavljač d.d.', '" +
                     dobavljac + "', '127.0.0.1', 'partner', '" +
                     QString::fromLatin1(shell::SifrirajTekst("Ftp-Lozinka")).replace("'", "''") + "', " +
                     QString::number(ftp.port()) + ", 1, 1)");
        // The import calls are given no entity, so the dataset is reopened to include the new row
        // and positioned on it.
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
    }

    // The intermediary settings are released while the data module and its connection still exist.
    void TearDown() override {
        posrednici::OslobodiPostavkePosrednika();
        dm.reset();
    }

    // The file is closed when f goes out of scope, so its content is complete before the import
    // starts. A failed assertion leaves only this helper, not the calling test.
    void naPosluzitelj(const QString& ime, const QByteArray& sadrzaj) {
        QFile f(ftp.root.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
    }

    // Supplier and buyer match the partner and entity of SetUp; only the number varies, so a
    // number in the register points back to one file.
    QByteArray racun(const QString& broj) {
        DokumentUvoza d;
        d.broj = broj;
        d.dobavljac = dobavljac;
        d.kupac = oib;
        return xmlUvoza(d).toUtf8();
    }

    // The next transfer window runs its queue as it does when shown.
    void prenesiKadSePokaze() {
        // Each call prepares one window, so a test expecting two transfers calls this twice. The
        // cast to a reference throws if a different dialog appears.
        dijalozi.onDialog([](QDialog& d) {
            auto& f = dynamic_cast<net::TfrmFTPPrijenos&>(d);
            EXPECT_EQ(f.labRazno->text(), QString::fromUtf8("Uvoz eRačuna za Dobavljač d.d."));
            return f.Prenesi() ? framework::mrOk : framework::mrCancel;
        });
    }

    // Sorting makes the result independent of the import order. With no rows string_agg gives
    // NULL, which reads as an empty string.
    QString registar() {
        return vrijednostFTP(
            "SELECT string_agg(BrojRacuna, ',' ORDER BY BrojRacuna) FROM FinancijskoUlazniERacuni "
            "WHERE RadnaOrganizacijaID = '" +
            ro + "'");
    }

    QStringList naPosluzitelju() const {
        return QDir(ftp.root.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// An empty mark leaves two adjacent underscores, so that mask does not match files carrying a mark
// such as 001.
TEST(MaskaERacunaSFTPa, NamesOibAndMark) {
    EXPECT_EQ(MaskaERacunaSFTPa("12345678903", ""), "12345678903__*.*");
    EXPECT_EQ(MaskaERacunaSFTPa("12345678903", "001"), "12345678903_001_*.*");
}

TEST_F(FTPERacuniTest, TheEntitysFilesAreImportedAndDeletedTheRestStays) {
    naPosluzitelj(oib + "_PJ1_racun1.xml", racun("R-1"));
    // Differs from the first file in the case of both mark and extension, and must still be taken.
    naPosluzitelj(oib + "_pj1_racun2.XML", racun("R-2"));
    naPosluzitelj(oib + "_PJ1_nevaljan.xml", "ovo nije XML");
    naPosluzitelj(oib + "_PJ2_drugi.xml", racun("R-3"));
    naPosluzitelj("99999999999_PJ1_tudji.xml", racun("R-4"));
    // On Linux a backslash is an ordinary character, so this is one file in the root whose name
    // fits the mask. It must stay on the server and not be imported.
    naPosluzitelj(oib + "_PJ1_..\\..\\bijeg.xml", racun("R-5"));
    // The mask ends in *.*, so a name without a dot does not match.
    naPosluzitelj(oib + "_PJ1_bez_tocke", racun("R-6"));
    // The folder's name fits the mask, dot included, so only its being a folder keeps it out.
    ASSERT_TRUE(QDir(ftp.root.path()).mkdir(oib + "_PJ1_mapa.d"));
    prenesiKadSePokaze();

    // The spaces around the mark must not matter: the PJ1 files are still found.
    const QString rezultat = UveziERacuneSFTPa(" PJ1 ");
    EXPECT_TRUE(rezultat.startsWith(QString::fromUtf8("Uvoz eRačuna s FTP servera je obavljen.")))
        << rezultat.toStdString();
    // The file that is no e-invoice is named with the import's refusal.
    EXPECT_TRUE(rezultat.contains("[" + oib + "_PJ1_nevaljan.xml] ")) << rezultat.toStdString();
    EXPECT_EQ(registar(), "R-1,R-2");
    EXPECT_EQ(naPosluzitelju(),
              QStringList({oib + "_PJ1_..\\..\\bijeg.xml", oib + "_PJ1_bez_tocke", oib + "_PJ1_mapa.d",
                           oib + "_PJ2_drugi.xml", "99999999999_PJ1_tudji.xml"}));
    // The invalid file is kept locally although it has gone from the server, so its content is not
    // lost when the import refuses it.
    EXPECT_EQ(QDir(mapa).entryList(QDir::Files, QDir::Name),
              QStringList({oib + "_PJ1_nevaljan.xml", oib + "_PJ1_racun1.xml", oib + "_pj1_racun2.XML"}));
    // The parent of the incoming folder must hold no files, which shows that no name led a
    // download out of its folder.
    EXPECT_EQ(QDir(lokalno.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(
        vrijednostFTP(QString::fromUtf8("SELECT string_agg(Akcija || ' ' || Podatak, '; ' ORDER BY Akcija) "
                                        "FROM PregledAktivnosti WHERE Modul LIKE '%eRačuna s FTP-a'")),
        "Brisanje obavljeno FTP Host: 127.0.0.1; Uvoz obavljen FTP Host: 127.0.0.1");

    // Nothing left for the mark: nobody is asked to transfer anything.
    EXPECT_EQ(UveziERacuneSFTPa("PJ1"), QString::fromUtf8("Na FTP serveru nije bilo novih eRačuna."));
}

TEST_F(FTPERacuniTest, ARefusedLoginIsShownAndNothingChanges) {
    bazaFTP().Execute("UPDATE PoslovniPartneri SET eRacunFTP_pass = '" +
                      QString::fromLatin1(shell::SifrirajTekst("kriva")).replace("'", "''") +
                      "' WHERE ID = '" + partner + "'");
    naPosluzitelj(oib + "_PJ1_racun1.xml", racun("R-1"));
    // A refused login returns the same message as a server with nothing new, so the failure shows
    // only in the dialog checked next.
    EXPECT_EQ(UveziERacuneSFTPa("PJ1"), QString::fromUtf8("Na FTP serveru nije bilo novih eRačuna."));
    EXPECT_TRUE(dijalozi.lastText().startsWith(
        QString::fromUtf8("Neuspjela konekcija i logiranje na FTP za eRačune za Dobavljač d.d..\r\n")))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(naPosluzitelju(), QStringList({oib + "_PJ1_racun1.xml"}));
    EXPECT_EQ(registar(), "");
}

TEST_F(FTPERacuniTest, WithoutBusinessUnitsOrCompleteSettingsNoServerIsAsked) {
    naPosluzitelj(oib + "_PJ1_racun1.xml", racun("R-1"));
    bazaFTP().Execute("UPDATE PoslovniPartneri SET eRacunFTP_port = NULL WHERE ID = '" + partner + "'");
    // An empty result means that no server was asked, unlike the message about no new invoices. No
    // transfer window is prepared either.
    EXPECT_EQ(UveziERacuneSFTPa("PJ1"), "");
    // The port is put back so that the missing business unit is the only cause of the second empty
    // result.
    bazaFTP().Execute("UPDATE PoslovniPartneri SET eRacunFTP_port = " + QString::number(ftp.port()) +
                      " WHERE ID = '" + partner + "'");
    bazaFTP().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = '" + ro + "'");
    EXPECT_EQ(UveziERacuneSFTPa("PJ1"), "");
    EXPECT_EQ(naPosluzitelju(), QStringList({oib + "_PJ1_racun1.xml"}));
}

TEST_F(FTPERacuniTest, TheAdditionalCheckTakesFilesWithoutMarkAndThenOfMark001) {
    naPosluzitelj(oib + "__bez.xml", racun("R-1"));
    naPosluzitelj(oib + "_001_prva.xml", racun("R-2"));
    naPosluzitelj(oib + "_PJ1_ostaje.xml", racun("R-3"));
    // The inbox download without an intermediary: its message, then both FTP runs.
    dijalozi.onDialog([](QDialog& d) {
        // The handler fills the result fields directly instead of using the controls, so the mark
        // and the check are set independently of the dialog's own rules.
        auto& p = dynamic_cast<TfrmIzborParametaraERacunPretinac&>(d);
        p.FOdDatuma = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        p.FOutERacunOznaka = "001";
        p.FProvjeriDodatnoIzuzetak = true;
        return framework::mrOk;
    });
    // One window for the files without a mark and one for those marked 001.
    prenesiKadSePokaze();
    prenesiKadSePokaze();
    const QString poruka = PreuzmiUlazniPretinac();
    EXPECT_EQ(poruka.count(QString::fromUtf8("Rezultat uvoza eRačuna:")), 2) << poruka.toStdString();
    // The intermediary's refusal (none is set up) stands apart from the heading.
    EXPECT_TRUE(poruka.contains(QString::fromUtf8("posrednik.\r\n\r\nRezultat uvoza eRačuna:")))
        << poruka.toStdString();
    EXPECT_TRUE(poruka.endsWith(QString::fromUtf8("Rezultat uvoza eRačuna:\r\n\r\n\r\n- Uvoz eRačuna s FTP "
                                                  "servera je obavljen.\r\n- Uvoz eRačuna s FTP servera je "
                                                  "obavljen.")))
        << poruka.toStdString();
    EXPECT_EQ(registar(), "R-1,R-2");
    // The PJ1 file stays although the entity has that unit, because neither run asks for its mark.
    EXPECT_EQ(naPosluzitelju(), QStringList({oib + "_PJ1_ostaje.xml"}));
}

} // namespace
