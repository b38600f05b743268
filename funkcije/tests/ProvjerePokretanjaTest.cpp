// The start-up steps of the shared functions: registered for the main window by name, and the
// POS import flag after the login, on the test database.
#include "funkcije/ProvjerePokretanja.h"
#include "testsupport/SqlKratice.h"

#include "framework/FormRegistry.h"
#include "funkcije/Modul.h"
#include "funkcije/PomocniTekstovi.h"
#include "platform/ado/TADOConnection.h"
#include "shell/UslugeMreze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>
#include <QThread>
#include <gtest/gtest.h>

using namespace funkcije;

TEST(ProvjerePokretanja, TheStepsAreRegisteredByTheModule) {
    framework::FormRegistry registar;
    funkcije::registriraj(registar);
    for (const char* r : {kRutinaProvjeraOkruzenja, kRutinaProvjereNakonPrijave,
                          kRutinaObavijestiPriPokretanju, kRutinaFiskalnePostavke})
        EXPECT_TRUE(registar.hasRoutine(r)) << r;
}

TEST(ProvjerePokretanja, PosImportFlagAfterTheLogin) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    auto zastavica = [&] {
        return conn.ExecuteScalar("SELECT ISNULL(POSUvozTrenutnoAktivan, 0) FROM PostavkeOpce LIMIT 1")
            .toInt();
    };
    // The settings as the administrator left them; his connection closed, since the step counts the
    // other logins.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET ProvjeravajTrigere = 0, POSUvozTrenutnoAktivan = 1");
    testsupport::zatvoriVezuVlasnika();
    ASSERT_EQ(zastavica(), 1);

    // Another user is connected: the import may be running, the flag stays.
    const QString drugi = QString("funk_pokr_%1").arg(QCoreApplication::applicationPid());
    testsupport::createLoginRole(drugi, "tajna1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "tajna1";
    {
        ado::TADOConnection druga;
        druga.Open(p);
        dialogs.answer(QMessageBox::Ok, "U tijeku je uvoz i sinhronizacija podataka sa POS-a.");
        ProvjereNakonPrijave(conn, "Subjekt d.o.o.");
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(zastavica(), 1);
    }
    // Nobody else: a stale flag is cleared. The other's closed session leaves the server's list a
    // moment later; a loaded machine may take seconds.
    for (int i = 0;
         i < 1200 &&
         conn.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + drugi + "'").toInt() >
             0;
         ++i)
        QThread::msleep(50);
    dialogs.clear();
    ProvjereNakonPrijave(conn, "Subjekt d.o.o.");
    EXPECT_EQ(zastavica(), 0);
    for (const auto& s : dialogs.shown())
        EXPECT_FALSE(s.text.contains("POS-a")) << s.text.toStdString();
}

// The steps after the login never show the Windows regional-settings warning, whatever the
// system locale says: the program's number and date formats are its own.
TEST(ProvjerePokretanja, NoWindowsRegionalWarningAfterTheLogin) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET ProvjeravajTrigere = 0, POSUvozTrenutnoAktivan = 0");
    const QLocale sistemski = QLocale::system();
    SCOPED_TRACE(sistemski.name().toStdString());
    ProvjereNakonPrijave(conn, "Subjekt d.o.o.");
    for (const auto& s : dialogs.shown()) {
        EXPECT_FALSE(s.text.contains("Windows")) << s.text.toStdString();
        EXPECT_FALSE(s.text.contains("REGIONALNE POSTAVKE")) << s.text.toStdString();
    }
}

// The notices of the start: the e-invoices of the second fiscalization scheme when the entity
// works in it today, and the reports to the product web service (only while it is in use).
TEST(ProvjerePokretanja, EInvoiceNoticeAndReportsToTheWebService) {
    // The suite's user also sets up the document kinds it works on, which are the
    // administration's important data: he holds that right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    auto id = [&](const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); };
    const QString ro =
        noviAdministratora("INSERT INTO RadneOrganizacije (Naziv, FiskalizacijaF2) VALUES ('F2 d.o.o.', 1)");
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
    const QString vrsta =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalizacijaF2) VALUES ('Račun R1', '" +
           klasa + "', 1)");
    const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac')");
    // Open e-invoices: two days old and six days old; one sent (closed with its electronic ID)
    // does not count.
    struct Racun {
        int dana;
        int zakljucen;
        const char* electronicID;
    };
    // Each with its own number: one counter never carries a number twice.
    int broj = 0;
    for (const Racun& r : {Racun{2, 0, ""}, Racun{6, 0, ""}, Racun{6, 1, "E-77"}})
        conn.Execute(
            QString("INSERT INTO FakturiranjeZaglavlja (Broj, RadnaOrganizacijaID, DokumentFakturiranjaID, "
                    "PoslovniPartnerID, Datum, DatumIzdavanja, Zakljucen, ElectronicID, InsertTime) "
                    "VALUES (%7, '%1', '%2', '%3', current_date, current_date, %4, '%5', "
                    "now() - interval '%6 days')")
                .arg(ro, vrsta, partner)
                .arg(r.zakljucen)
                .arg(QString::fromLatin1(r.electronicID))
                .arg(r.dana)
                .arg(++broj));
    // One cash-sales document of 2026 fiscalized and never closed.
    const QString gotovinski =
        id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
    const QString vrstaGot =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES "
           "('Gotovinski račun', '" +
           gotovinski + "', '3')");
    conn.Execute(
        "INSERT INTO FakturiranjeZaglavlja (Broj, Godina, RadnaOrganizacijaID, DokumentFakturiranjaID, "
        "Datum, FisJIR, Zakljucen, Gotovina, Kartice, Kredit, Cekovi, Ostalo) VALUES (9, 2026, '" +
        ro + "', '" + vrstaGot + "', current_date, 'jir', 0, 10, 0, 0, 0, 0)");
    // One till sells to the bank account: the administrator's rows (his tills' register belongs to
    // the till's module, above these functions).
    testsupport::connOwner().Execute("UPDATE POSBlagajnaBlagajne SET OmogucenaProdajaNaTransakcijski = 0");
    testsupport::connOwner().Execute(
        "INSERT INTO POSBlagajnaBlagajne (Oznaka, OmogucenaProdajaNaTransakcijski) VALUES ('77', 1)");

    QStringList pozivi;
    shell::uslugeMreze().PozoviWebApi = [&](const QString& op, const QString&,
                                            const QMap<QString, QString>& p) {
        QStringList dijelovi{op};
        for (auto it = p.begin(); it != p.end(); ++it)
            dijelovi << it.key() + "=" + it.value();
        pozivi << dijelovi.join('|');
        return std::optional<QJsonObject>(QJsonObject{});
    };
    const QString obavijest =
        QString::fromUtf8("OBAVIJEST O NEFISKALIZIRANIM ERAČUNIMA U FISKALIZACIJI F2:\r\n"
                          "- Imate ukupno 2 nefiskaliziranih F2 eRačuna.");
    const QString izvjesce = QString::fromUtf8("nefiskaliziraniracuni|L_CodeGreske=004|L_OpisGreske="
                                               "Nefiskalizirani F2 eRačuni stariji od 5 dana: 1");
    const QString nezakljuceni = QString::fromUtf8(
        "nefiskaliziraniracuni|L_CodeGreske=005|L_OpisGreske=Postoji problem s fiskaliziranim računima koji "
        "nisu zaključeni. Postoji 1 nezaključenih gotovinskih računa");
    const QString transakcijski =
        QString::fromUtf8("welmoobavjesti|Obavjest=POS - uključena je prodaja na transakcijski račun");
    const struct {
        const char* naziv;
        int f2;
        bool webServis;
        QString tekst;
        QStringList pozivi;
    } slucajevi[] = {
        {"F2, web service in use", 1, true, obavijest, {izvjesce, nezakljuceni, transakcijski}},
        {"F2, web service off", 1, false, obavijest, {}},
        {"no F2, web service in use", 0, true, QString(), {nezakljuceni, transakcijski}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        testsupport::connOwner().Execute(
            QString("UPDATE RadneOrganizacije SET FiskalizacijaF2 = %1 WHERE ID = '%2'").arg(c.f2).arg(ro));
        pozivi.clear();
        dialogs.clear();
        EXPECT_EQ(ObavijestiPriPokretanju(conn, '{' + ro.toUpper() + '}', c.webServis), c.tekst);
        EXPECT_EQ(pozivi, c.pozivi);
        if (c.tekst.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        } else {
            EXPECT_EQ(dialogs.lastText(), c.tekst);
        }
    }

    // A clerk made in "Korisnici" without the access to the stored passwords gets the same
    // notice: the check of the fiscal certificates, which needs their passwords, is left out for
    // him, and the start's other notices go on.
    const QString ime = "referent_obavijesti_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Referent-1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Referent-1";
    ado::TADOConnection referent;
    referent.Open(p);
    testsupport::connOwner().Execute(
        QString("UPDATE RadneOrganizacije SET FiskalizacijaF2 = 1 WHERE ID = '%1'").arg(ro));
    dialogs.clear();
    EXPECT_EQ(ObavijestiPriPokretanju(referent, '{' + ro.toUpper() + '}', false), obavijest);
    EXPECT_EQ(dialogs.lastText(), obavijest);
    shell::uslugeMreze().PozoviWebApi.reset();
}
