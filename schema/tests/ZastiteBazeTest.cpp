// What a program login cannot do over a plain connection, whatever it sends: write the users'
// rights other than through the functions that check the administrator's right, empty tables,
// move the backup folders without the settings right, change or delete an issued receipt or a
// fiscalized document, store NaN or an infinity in a numeric column. Each user is made as the
// administrator makes them (KreirajKorisnika) and logs in with its own password.

#include "platform/ado/TADOQuery.h"
#include "schema/SchemaRunner.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

const QString kPid = QString::number(QCoreApplication::applicationPid());
const QString kZBlagajnik = "zastita_blagajnik_" + kPid;     // no general right
const QString kZVoditelj = "zastita_voditelj_" + kPid;       // may change the settings
const QString kZAdministrator = "zastita_korisnici_" + kPid; // may administer users
const QString kZSkladistar = "zastita_skladistar_" + kPid;   // may change stock documents
const QString kZKontrolor = "zastita_kontrolor_" + kPid;     // settings and the control of statuses
const QString kZProdavac = "zastita_prodavac_" + kPid;       // adds sales documents (and their stornos)
const QString kZKasa = "zastita_kasa_" + kPid;               // works at the till
// Changes the settings and the sales documents, and may recalculate them, without the control of statuses.
const QString kZPoslovoda = "zastita_poslovoda_" + kPid;
// Keeps the important code lists and changes the sales documents.
const QString kZSifrant = "zastita_sifrant_" + kPid;
const QString kLozinka = "Zastita-1";

const QString kIzdan = "'00000000-0000-0000-0000-0000000000a1'";
const QString kNeizdan = "'00000000-0000-0000-0000-0000000000a2'";
const QString kStavkaIzdanog = "'00000000-0000-0000-0000-0000000000b1'";
const QString kFiskaliziran = "'00000000-0000-0000-0000-0000000000c1'";
const QString kZakljucena = "'00000000-0000-0000-0000-0000000000d1'";
const QString kStatusZ = "(SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'Z')";

QString stanjeNaredbe(ado::TADOConnection& c, const QString& sql) {
    try {
        c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

class ZastiteBaze : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::suiteParams();
        for (const QString& u : {kZBlagajnik, kZVoditelj, kZAdministrator, kZSkladistar, kZKontrolor,
                                 kZProdavac, kZKasa, kZPoslovoda, kZSifrant})
            testsupport::kreirajKorisnikaPrograma(u, kLozinka);
        auto su = vlasnik();
        const struct {
            const QString& ime;
            int postavke;
            int korisnici;
        } prava[] = {{kZVoditelj, 1, 0},   {kZAdministrator, 0, 1}, {kZBlagajnik, 0, 0},
                     {kZSkladistar, 0, 0}, {kZKontrolor, 1, 0},     {kZProdavac, 0, 0},
                     {kZKasa, 0, 0},       {kZPoslovoda, 1, 0},     {kZSifrant, 0, 0}};
        // Each user's rights row, and his general rights as the users screen gives them (their
        // group roles follow).
        for (const auto& p : prava) {
            su->Execute("INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), uid, name FROM "
                        "sysusers WHERE login = '" +
                        p.ime + "'");
            if (p.postavke)
                testsupport::dajOpcePravoKorisniku(p.ime, QStringLiteral("Postavke"));
            if (p.korisnici)
                testsupport::dajOpcePravoKorisniku(p.ime, QStringLiteral("Korisnici"));
        }
        // The module rights as the users screen gives them (the module's group roles follow): the
        // stock clerk changes stock documents ("Izmjena" of the stock module, nothing more); the
        // sales clerk adds sales documents, their stornos included; the till's cashier has
        // "Pristup" of the till and nothing more.
        const struct {
            const QString& ime;
            const char* modul;
            std::initializer_list<const char*> operacije;
        } pravaModula[] = {
            {kZSkladistar, "Skladišno poslovanje", {"Pristup", "Pregled", "Izmjena"}},
            {kZProdavac, "Prodaja", {"Pristup", "Pregled", "Dodavanje"}},
            {kZKasa, "POS blagajna", {"Pristup"}},
        };
        for (const auto& p : pravaModula)
            for (const char* o : p.operacije)
                testsupport::dajPravoModulaKorisniku(p.ime, QString::fromUtf8(p.modul),
                                                     QString::fromLatin1(o));
        // The cashier works at the till ("Pristup" of the till, whose work writes its receipts) and
        // posts his day into the general ledger (its writes, as the users screen gives them: the
        // module's group roles follow).
        testsupport::dajPravoModulaKorisniku(kZBlagajnik, QStringLiteral("POS blagajna"),
                                             QStringLiteral("Pristup"));
        // His and the administrator's posting periods hold the year the vouchers are dated in.
        testsupport::postaviRazdobljeKnjizenja(*kao(kZBlagajnik));
        testsupport::postaviRazdobljeKnjizenja(*su);
        su->Execute(
            "INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Financijsko knjigovodstvo', 'Financijsko' "
            "WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = 'Financijsko knjigovodstvo')");
        for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
            su->Execute(
                QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = '%1'), "
                        "'Financijsko knjigovodstvo', '%2', true)")
                    .arg(kZBlagajnik, QLatin1String(pravo)));
        // The manager and the controller work from the sales module's screens (the recalculation,
        // the statuses): its "Pristup", as the users screen gives it; the runs ask their own rights.
        // The controller corrects the documents he has cleared in their forms ("Izmjena"); the
        // manager writes no document but through his run.
        const std::pair<QString, const char*> pravaProdaje[] = {
            {kZVoditelj, "Pristup"}, {kZKontrolor, "Pristup"}, {kZKontrolor, "Izmjena"}};
        for (const auto& [ime, pravo] : pravaProdaje)
            su->Execute(
                QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = '%1'), "
                        "'Prodaja', '%2', true)")
                    .arg(ime, QLatin1String(pravo)));
        // The manager and the shop manager may recalculate documents for corrected selling prices;
        // the shop manager changes the sales documents in their forms too.
        for (const QString& ime : {kZVoditelj, kZPoslovoda})
            testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("RobnoOmoguciPreracunZbogKorekcije"));
        for (const QString& ime : {kZPoslovoda, kZSifrant})
            for (const char* pravo : {"Pristup", "Izmjena"})
                testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Prodaja"),
                                                     QString::fromLatin1(pravo));
        testsupport::dajOpcePravoKorisniku(kZSifrant, QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The controller clears a document's status from the document forms ("Postavke" and
        // "KontrolaStatusaDokumenata"); the manager has the first one only.
        testsupport::dajOpcePravoKorisniku(kZKontrolor, QStringLiteral("KontrolaStatusaDokumenata"));
    }

    void SetUp() override {
        auto su = vlasnik();
        su->Execute("DELETE FROM PostavkeBackup; INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) "
                    "VALUES ('/mnt/usb/', 3, 1)");
        su->Execute("UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '/mnt/usb/blagajna/', "
                    "PutanjaZaZadnjiBackupPoZakljuckuBlagajne = NULL");
        // An issued receipt of 100,00 with its line, one that is being rung up, and a
        // fiscalized sales document.
        su->Execute("DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja; "
                    "DELETE FROM FakturiranjeZaglavlja WHERE ID = " +
                    kFiskaliziran);
        su->Execute("INSERT INTO POSBlagajnaZaglavlja (ID, Broj, Datum, FisZastitniKodIzdavatelja, "
                    "FisDatumVrijemeIzdavanja, FisIznosUkupno, Gotovina) VALUES (" +
                    kIzdan + ", 7, '2026-12-19', 'a1b2c3', '2026-12-19 10:15', 100, 100), (" + kNeizdan +
                    ", NULL, '2026-12-19', NULL, NULL, 50, 50)");
        su->Execute(
            "INSERT INTO POSBlagajnaStavke (ID, ZaglavljeID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos) "
            "VALUES (" +
            kStavkaIzdanog + ", " + kIzdan + ", 1, 100, 100), (gen_random_uuid(), " + kNeizdan +
            ", 1, 50, 50)");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, FisZastitniKodIzdavatelja, FisJIR, "
                    "FisIznosUkupno) VALUES (" +
                    kFiskaliziran + ", 5, 'c3d4', 'jir-9', 80)");
        // A closed voucher of the journal with one item.
        su->Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE ID = " + kZakljucena +
                    "; DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + kZakljucena +
                    "; DELETE FROM FinancijskoZaglavlja WHERE ID = " + kZakljucena);
        su->Execute("INSERT INTO FinancijskoZaglavlja (ID, Broj, StatusID) VALUES (" + kZakljucena +
                    ", 41, " + kStatusZ + "); INSERT INTO FinancijskoStavke (ZaglavljeID) VALUES (" +
                    kZakljucena + ")");
    }

    // The database owner, the program's administrator: the fixture rows are his to write.
    static std::unique_ptr<ado::TADOConnection> vlasnik() {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(testsupport::ownerParams());
        return c;
    }
    static std::unique_ptr<ado::TADOConnection> kao(const QString& ime) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = kLozinka;
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
    static int uid(const QString& ime) {
        return vlasnik()->ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + ime + "'").toInt();
    }
    static QString stanje() {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT (SELECT string_agg(format('%s %s %s', UserNAME, Postavke, Korisnici), ',' ORDER BY "
                "UserNAME) "
                "FROM Prava) || ' | ' || (SELECT count(*) FROM PravaModuli) || ' | ' || "
                "(SELECT string_agg(Mapa, ',') FROM PostavkeBackup) || ' | ' || "
                "(SELECT coalesce(PutanjaZaBackupPoZakljuckuBlagajne, '-') FROM PostavkeOpce LIMIT 1) || ' | "
                "' || "
                "(SELECT string_agg(format('%s %s %s %s', Broj, FisZastitniKodIzdavatelja, FisIznosUkupno, "
                "coalesce(FisJIR, '-')), ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja) || ' | ' || "
                "(SELECT string_agg(format('%s %s', IzlaznaCijena, IzlazniIznos), ',' ORDER BY IzlazniIznos) "
                "FROM POSBlagajnaStavke) || ' | ' || "
                "(SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " +
                kFiskaliziran + ") || ' | ' || (SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " +
                kZakljucena + ")")
            .toString();
    }
};

} // namespace

// The measured attacks of a plain program login: each refused by the server, nothing written.
TEST_F(ZastiteBaze, APlainProgramLoginCannotRewriteRightsSettingsOrIssuedReceipts) {
    const QString prije = stanje();
    const QString drugi = QString::number(uid(kZVoditelj));
    auto blagajnik = kao(kZBlagajnik);
    const struct {
        QString sql;
        const char* state;
    } napadi[] = {
        {"UPDATE Prava SET Korisnici = 1, Postavke = 1", "42501"},
        {"INSERT INTO Prava (UserID, Korisnici) VALUES (99, 1)", "42501"},
        {"DELETE FROM PravaModuli", "42501"},
        {"SELECT PostaviPravoKorisnika(" + QString::number(uid(kZBlagajnik)) + ", 'Korisnici', true)",
         "42501"},
        {"SELECT PostaviPravoModulaKorisnika(" + drugi + ", 'Fakturiranje', 'Pristup', true)", "42501"},
        {"SELECT UpisiPravaNovogKorisnika(" + drugi + ", 'x')", "42501"},
        {"SELECT ObrisiPravaKorisnika(" + drugi + ")", "42501"},
        {"TRUNCATE PregledAktivnosti", "42501"},
        {"TRUNCATE POSBlagajnaStavke", "42501"},
        {"TRUNCATE FinancijskoStavke", "42501"},
        {"UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '/home/blagajnik/'", "42501"},
        {"UPDATE PostavkeOpce SET PutanjaZaZadnjiBackupPoZakljuckuBlagajne = '/home/blagajnik/'", "42501"},
        {"INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/home/blagajnik/', 1, 1)", "42501"},
        {"UPDATE PostavkeBackup SET Mapa = '/home/blagajnik/'", "42501"},
        {"DELETE FROM PostavkeBackup", "42501"},
        {"UPDATE POSBlagajnaZaglavlja SET FisIznosUkupno = 1 WHERE ID = " + kIzdan, "P0001"},
        {"UPDATE POSBlagajnaZaglavlja SET Broj = 8 WHERE ID = " + kIzdan, "P0001"},
        {"UPDATE POSBlagajnaZaglavlja SET Datum = '2026-12-01' WHERE ID = " + kIzdan, "P0001"},
        {"UPDATE POSBlagajnaStavke SET IzlaznaCijena = 1, IzlazniIznos = 1 WHERE ID = " + kStavkaIzdanog,
         "P0001"},
        {"UPDATE POSBlagajnaStavke SET IzlaznaKolicina = 0.01 WHERE ZaglavljeID = " + kIzdan, "P0001"},
        {"INSERT INTO POSBlagajnaStavke (ZaglavljeID, IzlaznaKolicina, IzlazniIznos) VALUES (" + kIzdan +
             ", -1, -99)",
         "P0001"},
        {"UPDATE POSBlagajnaStavke SET ZaglavljeID = " + kNeizdan + " WHERE ID = " + kStavkaIzdanog, "P0001"},
        {"DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + kIzdan, "P0001"},
        {"DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + kIzdan, "P0001"},
        {"DELETE FROM FakturiranjeZaglavlja WHERE ID = " + kFiskaliziran, "P0001"},
        {"UPDATE FakturiranjeZaglavlja SET FisIznosUkupno = 1 WHERE ID = " + kFiskaliziran, "P0001"},
        {"UPDATE FakturiranjeZaglavlja SET Broj = 6 WHERE ID = " + kFiskaliziran, "P0001"},
        // The column that keeps the transaction of the issue is the database's own.
        {"UPDATE POSBlagajnaZaglavlja SET IzdanUTransakciji = pg_current_xact_id()::text::bigint WHERE ID "
         "= " +
             kIzdan + "; UPDATE POSBlagajnaStavke SET IzlazniIznos = 1 WHERE ID = " + kStavkaIzdanog,
         "P0001"},
        {"UPDATE FakturiranjeZaglavlja SET IzdanUTransakciji = pg_current_xact_id()::text::bigint, Kartice = "
         "80 WHERE ID = " +
             kFiskaliziran + "; UPDATE FakturiranjeZaglavlja SET Broj = 6 WHERE ID = " + kFiskaliziran,
         "P0001"},
        // Touching a closed voucher's header does not make its items this transaction's to add.
        {"INSERT INTO FinancijskoStavke (ZaglavljeID) VALUES (" + kZakljucena + ")", "P0001"},
        {"UPDATE FinancijskoZaglavlja SET Opis = Opis WHERE ID = " + kZakljucena +
             "; INSERT INTO FinancijskoStavke (ZaglavljeID) VALUES (" + kZakljucena + ")",
         "P0001"},
        // A receipt waiting for its identifier keeps a protective code.
        {"UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = NULL WHERE ID = " + kIzdan, "P0001"},
    };
    for (const auto& n : napadi)
        EXPECT_EQ(stanjeNaredbe(*blagajnik, n.sql).toStdString(), n.state) << n.sql.toStdString();
    EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    // In one transaction a statement that is allowed does not open the others.
    blagajnik->BeginTrans();
    blagajnik->Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiObradu = 1 WHERE ID = " + kIzdan);
    EXPECT_EQ(stanjeNaredbe(*blagajnik,
                            "UPDATE POSBlagajnaStavke SET IzlazniIznos = 1 WHERE ID = " + kStavkaIzdanog)
                  .toStdString(),
              "P0001");
    blagajnik->RollbackTrans();
}

// What the till and the settings of a plain user still do after the issue: the fiscal service's
// identifier, the payment method, the partner and the processing flags; a receipt being rung
// up is changed and dropped freely; other settings are saved.
TEST_F(ZastiteBaze, TheDocumentedChangesStayOpen) {
    auto blagajnik = kao(kZBlagajnik);
    const QString dopusteno[] = {
        "UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir-1', FisDatumVrijemeSlanja = localtimestamp WHERE ID "
        "= " +
            kIzdan,
        "UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = NULL, PotvrdiObradu = 1, PotvrdiZapis = 1 WHERE "
        "ID = " +
            kIzdan,
        "UPDATE POSBlagajnaStavke SET Napomena = 'isporučeno' WHERE ID = " + kStavkaIzdanog,
        "UPDATE POSBlagajnaStavke SET IzlaznaCijena = 40, IzlazniIznos = 40 WHERE ZaglavljeID = " + kNeizdan,
        "DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + kNeizdan,
        "DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + kNeizdan,
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + kFiskaliziran,
        "SELECT UpisiAktivnost(NULL, NULL, NULL, 'PRIJAVA', NULL)",
    };
    for (const QString& sql : dopusteno)
        EXPECT_EQ(stanjeNaredbe(*blagajnik, sql).toStdString(), "") << sql.toStdString();
    // Other settings are saved by a user who may change the settings.
    EXPECT_EQ(stanjeNaredbe(*kao(kZVoditelj), "UPDATE PostavkeOpce SET VerzijaBaze = VerzijaBaze, "
                                              "PutanjaZaBackupPoZakljuckuBlagajne = "
                                              "PutanjaZaBackupPoZakljuckuBlagajne")
                  .toStdString(),
              "");
    // Once the identifier is there, it stays, and so does the protective code.
    EXPECT_EQ(
        stanjeNaredbe(*blagajnik, "UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir-2' WHERE ID = " + kIzdan)
            .toStdString(),
        "P0001");
    EXPECT_EQ(stanjeNaredbe(*blagajnik,
                            "UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'ffff' WHERE ID = " +
                                kIzdan)
                  .toStdString(),
              "P0001");
    // Its payment split changes only on the path that reports the change (the change of payment).
    EXPECT_EQ(
        stanjeNaredbe(*blagajnik,
                      "UPDATE POSBlagajnaZaglavlja SET Gotovina = 0, Kartice = 100 WHERE ID = " + kIzdan)
            .toStdString(),
        "P0001");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT format('%s %s %s', FisJIR, Gotovina, FisIznosUkupno) FROM "
                                  "POSBlagajnaZaglavlja WHERE ID = " +
                                  kIzdan)
                  .toString()
                  .toStdString(),
              "jir-1 100.0000 100.0000");
}

// The right decides, not the connection: the settings right moves the backup folders, the users
// right writes other users' rights through the functions (and never the table directly).
TEST_F(ZastiteBaze, RightsAndBackupFoldersChangeWithTheAdministratorsRightOnly) {
    auto voditelj = kao(kZVoditelj);
    EXPECT_EQ(
        stanjeNaredbe(*voditelj, "UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '/mnt/nas/'")
            .toStdString(),
        "");
    EXPECT_EQ(stanjeNaredbe(*voditelj,
                            "INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('/mnt/nas/', 2, 0)")
                  .toStdString(),
              "");
    EXPECT_EQ(stanjeNaredbe(*voditelj, "UPDATE Prava SET Korisnici = 1").toStdString(), "42501");
    EXPECT_EQ(stanjeNaredbe(*voditelj, "SELECT PostaviPravoKorisnika(" + QString::number(uid(kZVoditelj)) +
                                           ", 'Korisnici', true)")
                  .toStdString(),
              "42501");

    auto administrator = kao(kZAdministrator);
    const QString blagajnik = QString::number(uid(kZBlagajnik));
    EXPECT_EQ(
        stanjeNaredbe(*administrator, "SELECT PostaviPravoKorisnika(" + blagajnik + ", 'Postavke', true)")
            .toStdString(),
        "");
    EXPECT_EQ(stanjeNaredbe(*administrator, "SELECT PostaviPravoKorisnika(" + blagajnik + ", 'UserID', true)")
                  .toStdString(),
              "22023");
    EXPECT_EQ(stanjeNaredbe(*administrator, "UPDATE Prava SET Postavke = 0").toStdString(), "42501");
    EXPECT_EQ(
        stanjeNaredbe(*administrator, "UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '/tmp/'")
            .toStdString(),
        "42501");
    // The right given now holds at once.
    auto blagajnikSPravom = kao(kZBlagajnik);
    EXPECT_EQ(stanjeNaredbe(*blagajnikSPravom, "UPDATE PostavkeBackup SET Broj = 5").toStdString(), "");
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar("SELECT string_agg(Mapa || ' ' || Broj, ',' ORDER BY Mapa) FROM PostavkeBackup")
            .toString()
            .toStdString(),
        "/mnt/nas/ 5,/mnt/usb/ 5");
    EXPECT_EQ(
        stanjeNaredbe(*administrator, "SELECT PostaviPravoKorisnika(" + blagajnik + ", 'Postavke', false)")
            .toStdString(),
        "");
}

// NaN and the infinities in money, price and quantity columns, for a program user, and in a
// table the owner adds later once the users' rights are granted anew.
TEST_F(ZastiteBaze, NumericColumnsRefuseNaNAndInfinity) {
    // The table is the till's, as the module's script that adds it lists it; the user is the
    // till's (its access), who writes its tables once the modules hold them. The suite's tables
    // are open again afterwards, as in every copy of the template.
    const auto otvoreno = qScopeGuard([] { testsupport::vratiPisanjeProgramskimKorisnicima(); });
    vlasnik()->Execute(
        "DROP TABLE IF EXISTS DodatniIznosi; CREATE TABLE DodatniIznosi (Iznos numeric(19,4), "
        "DodatniBroj numeric); INSERT INTO ModuliTablice (Tablica, Modul, PristupPise) VALUES "
        "('DodatniIznosi', 'POS blagajna', true) ON CONFLICT DO NOTHING; SELECT UrediPravaKorisnika()");
    auto blagajnik = kao(kZKasa);
    const char* upisi[] = {
        "INSERT INTO POSBlagajnaZaglavlja (Gotovina) VALUES (%1)",
        "UPDATE POSBlagajnaZaglavlja SET Kartice = %1 WHERE ID = "
        "'00000000-0000-0000-0000-0000000000a2'",
        "UPDATE POSBlagajnaStavke SET IzlaznaCijena = %1 WHERE ZaglavljeID = "
        "'00000000-0000-0000-0000-0000000000a2'",
        "INSERT INTO POSBlagajnaZaglavlja (RNCijena) VALUES (%1)",
        "INSERT INTO DodatniIznosi (Iznos) VALUES (%1)",
        "INSERT INTO DodatniIznosi (DodatniBroj) VALUES (%1)",
    };
    // A column with a precision already refuses an infinity as too large (22003); an unbounded
    // one refuses it by the check, and NaN is refused by the check everywhere.
    const struct {
        const char* vrijednost;
        const char* state;
        const char* stateBezPreciznosti;
    } vrijednosti[] = {
        {"'NaN'", "23514", "23514"},
        {"'Infinity'", "22003", "23514"},
        {"'-Infinity'", "22003", "23514"},
        {"'-infinity'", "22003", "23514"},
        {"12.5", "", ""},
        {"NULL", "", ""},
    };
    for (const char* u : upisi)
        for (const auto& v : vrijednosti) {
            const QString sql = QString(u).arg(v.vrijednost);
            const bool bezPreciznosti = sql.contains("DodatniBroj");
            EXPECT_EQ(stanjeNaredbe(*blagajnik, sql).toStdString(),
                      bezPreciznosti ? v.stateBezPreciznosti : v.state)
                << sql.toStdString();
        }
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE Gotovina = 'NaN' "
                                  "OR Kartice = 'NaN' OR RNCijena = 'NaN'")
                  .toInt(),
              0);
    // A column added to a table that is already held is held too once the rights are granted
    // anew, together with the columns held before; a row of finite numbers and empty values
    // passes.
    vlasnik()->Execute(
        "ALTER TABLE DodatniIznosi ADD COLUMN KasnijiBroj numeric; SELECT UrediPravaKorisnika()");
    for (const char* sql : {"INSERT INTO DodatniIznosi (KasnijiBroj) VALUES ('NaN')",
                            "INSERT INTO DodatniIznosi (KasnijiBroj) VALUES ('-Infinity')",
                            "INSERT INTO DodatniIznosi (Iznos, KasnijiBroj) VALUES ('NaN', 1)",
                            "INSERT INTO DodatniIznosi (DodatniBroj, KasnijiBroj) VALUES ('Infinity', 1)"})
        EXPECT_EQ(stanjeNaredbe(*blagajnik, sql).toStdString(), "23514") << sql;
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "INSERT INTO DodatniIznosi (Iznos, DodatniBroj, KasnijiBroj) "
                                        "VALUES (-3.25, NULL, 0)")
                  .toStdString(),
              "");
    EXPECT_EQ(
        vlasnik()->ExecuteScalar("SELECT count(*) FROM DodatniIznosi WHERE KasnijiBroj IS NOT NULL").toInt(),
        1);
    vlasnik()->Execute("DROP TABLE DodatniIznosi");
}

// The till issues a receipt in one transaction: the header with its protective code, then its
// lines, then what the issue completes. That transaction may; the next one may not.
TEST_F(ZastiteBaze, TheIssuingTransactionWritesTheLinesAndNoLaterOne) {
    auto blagajnik = kao(kZBlagajnik);
    const QString novi = "'00000000-0000-0000-0000-0000000000a3'";
    blagajnik->BeginTrans();
    blagajnik->Execute("INSERT INTO POSBlagajnaZaglavlja (ID, Broj, Datum, FisZastitniKodIzdavatelja, "
                       "FisDatumVrijemeIzdavanja, IzdanUTransakciji) VALUES (" +
                       novi + ", 8, '2026-12-19', 'd4e5f6', '2026-12-19 11:00', 1)");
    blagajnik->Execute(
        "INSERT INTO POSBlagajnaStavke (ZaglavljeID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos) "
        "VALUES (" +
        novi + ", 2, 12.5, 25)");
    blagajnik->Execute("UPDATE POSBlagajnaZaglavlja SET FisIznosUkupno = 25, Gotovina = 25 WHERE ID = " +
                       novi);
    blagajnik->CommitTrans();
    EXPECT_EQ(stanjeNaredbe(*blagajnik,
                            "UPDATE POSBlagajnaStavke SET IzlazniIznos = 2.5 WHERE ZaglavljeID = " + novi)
                  .toStdString(),
              "P0001");
    EXPECT_EQ(
        stanjeNaredbe(*blagajnik, "UPDATE POSBlagajnaZaglavlja SET FisIznosUkupno = 2.5 WHERE ID = " + novi)
            .toStdString(),
        "P0001");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT z.FisIznosUkupno || ' ' || s.IzlazniIznos || ' ' || "
                                  "(z.IzdanUTransakciji <> 1)::text FROM POSBlagajnaZaglavlja z "
                                  "JOIN POSBlagajnaStavke s ON s.ZaglavljeID = z.ID WHERE z.ID = " +
                                  novi)
                  .toString()
                  .toStdString(),
              "25.0000 25.0000 true");
}

// A new sales header gets the transaction of its issue from the database alone: with a protective
// code or an identifier it is the inserting transaction, whatever the client wrote in its place;
// without one (none, or blank) there is none, also when the client wrote one.
TEST_F(ZastiteBaze, ANewSalesHeaderGetsItsIssuingTransactionFromTheDatabaseOnly) {
    auto blagajnik = kao(kZBlagajnik);
    const struct {
        const char* stupci; // the inserted columns' values: protective code, identifier, transaction
        const char* izdan;  // "-" none, "ova" the inserting transaction
    } slucajevi[] = {
        {"NULL, NULL, NULL", "-"},     {"NULL, NULL, 1", "-"},      {"'  ', ' ', 1", "-"},
        {"'e5f6', NULL, NULL", "ova"}, {"NULL, 'jir-2', 1", "ova"}, {"'e5f6', 'jir-2', 1", "ova"},
    };
    int broj = 100;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.stupci);
        blagajnik->BeginTrans();
        EXPECT_EQ(
            blagajnik
                ->ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (Broj, FisZastitniKodIzdavatelja, FisJIR, "
                                "IzdanUTransakciji) VALUES (" +
                                QString::number(++broj) + ", " + c.stupci +
                                ") RETURNING CASE WHEN IzdanUTransakciji IS NULL THEN '-' WHEN "
                                "IzdanUTransakciji = pg_current_xact_id()::text::bigint THEN 'ova' ELSE "
                                "IzdanUTransakciji::text END")
                .toString()
                .toStdString(),
            c.izdan);
        blagajnik->RollbackTrans();
    }
}

// A fiscalized sales document names the kept column it refuses to change (the first of number,
// date, entity, unit, kind and fiscal total), refuses its deletion and stays as it was; the
// transaction that fiscalizes a document may still finish it, and a blank identifier is no
// fiscalization.
TEST_F(ZastiteBaze, AFiscalizedDocumentNamesTheColumnItKeeps) {
    auto blagajnik = kao(kZBlagajnik);
    const QString gdje = " WHERE ID = " + kFiskaliziran;
    const struct {
        const char* promjena;
        const char* poruka;
    } slucajevi[] = {
        {"Broj = 6", "Fiskalizirani dokument se ne može mijenjati (broj)."},
        {"Datum = '2026-12-01'", "Fiskalizirani dokument se ne može mijenjati (datum)."},
        {"RadnaOrganizacijaID = gen_random_uuid()",
         "Fiskalizirani dokument se ne može mijenjati (radnaorganizacijaid)."},
        {"PoslovnaJedinicaID = gen_random_uuid()",
         "Fiskalizirani dokument se ne može mijenjati (poslovnajedinicaid)."},
        {"DokumentFakturiranjaID = gen_random_uuid()",
         "Fiskalizirani dokument se ne može mijenjati (dokumentfakturiranjaid)."},
        {"FisIznosUkupno = 80.01", "Fiskalizirani dokument se ne može mijenjati (fisiznosukupno)."},
        {"FisIznosUkupno = 81, Datum = '2026-12-01', Broj = 6",
         "Fiskalizirani dokument se ne može mijenjati (broj)."},
    };
    for (const auto& c : slucajevi) {
        try {
            blagajnik->Execute(QStringLiteral("UPDATE FakturiranjeZaglavlja SET ") + c.promjena + gdje);
            ADD_FAILURE() << c.promjena;
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.poruka)))
                << c.promjena << ": " << e.message().toStdString();
        }
    }
    try {
        blagajnik->Execute("DELETE FROM FakturiranjeZaglavlja" + gdje);
        ADD_FAILURE() << "the fiscalized document was deleted";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(
            "Fiskalizirani dokument se ne može obrisati (dopušteno je njegovo storniranje).")))
            << e.message().toStdString();
    }
    // The same total written again and the payment are no change of what it keeps.
    blagajnik->Execute("UPDATE FakturiranjeZaglavlja SET FisIznosUkupno = 80.0000, Kartice = 80" + gdje);
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT concat_ws(' ', Broj, coalesce(Datum::text, '-'), FisIznosUkupno, "
                                  "Kartice) FROM FakturiranjeZaglavlja" +
                                  gdje)
                  .toString()
                  .toStdString(),
              "5 - 80.0000 80.0000");

    // Fiscalized in this transaction: its number is still its own to set; after the commit it
    // is kept.
    const QString novi = "'00000000-0000-0000-0000-0000000000c8'";
    const QString prazan = "'00000000-0000-0000-0000-0000000000c3'";
    vlasnik()->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + novi + ", " + prazan + ")");
    blagajnik->BeginTrans();
    blagajnik->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, FisIznosUkupno) VALUES (" + novi +
                       ", 11, 20)");
    blagajnik->Execute(
        "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = 'e5f6', FisJIR = 'jir-11' "
        "WHERE ID = " +
        novi);
    blagajnik->Execute("UPDATE FakturiranjeZaglavlja SET Broj = 12 WHERE ID = " + novi);
    blagajnik->CommitTrans();
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET Broj = 13 WHERE ID = " + novi)
                  .toStdString(),
              "P0001");
    // A blank protective code and identifier do not fiscalize a document.
    blagajnik->Execute(
        "INSERT INTO FakturiranjeZaglavlja (ID, Broj, FisZastitniKodIzdavatelja, FisJIR) VALUES (" + prazan +
        ", 21, ' ', '  ')");
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET Broj = 22 WHERE ID = " + prazan)
                  .toStdString(),
              "");
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar("SELECT string_agg(Broj::text, ' ' ORDER BY Broj) FROM FakturiranjeZaglavlja "
                            "WHERE ID IN (" +
                            novi + ", " + prazan + ")")
            .toString()
            .toStdString(),
        "12 22");
    vlasnik()->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + novi + ", " + prazan + ")");
}

// A fiscalized document keeps its issue as a receipt does: clearing its codes would make it an
// unissued document whose number could then be changed and the codes written back. Its
// protective code may be made again while the identifier is awaited, never cleared; once the
// identifier is there, both stay as they are, letter for letter.
// A closed sales document that was never fiscalized keeps what it was closed with, as a
// fiscalized one does: its number, date, entity, unit, kind and totals; its note stays open.
TEST_F(ZastiteBaze, AClosedSalesDocumentKeepsItsNumberDateEntityAndAmounts) {
    const QString zakljucen = "'00000000-0000-0000-0000-0000000000c2'";
    {
        auto su = vlasnik();
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"O", "Obrađeni dokument"},
                                            {"F", "Fakturiran dokument"},
                                            {"K", "Knjižen u financijsko knjigovodstvo"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
        su->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + zakljucen);
        su->Execute(
            "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, FisIznosUkupno, IznosUkupnoPotrazuje, "
            "Gotovina, Uplata, StatusKnjizenjaID) VALUES (" +
            zakljucen +
            ", 6, '2026-12-18', 80, 80, 80, 80, (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z'))");
    }
    auto prodavac = kao(kZProdavac);
    const QString gdje = " WHERE ID = " + zakljucen;
    const struct {
        const char* promjena;
        const char* stanje;
    } slucajevi[] = {
        {"Broj = 1", "P0001"},
        {"Datum = '2026-01-02'", "P0001"},
        {"FisIznosUkupno = 0.01", "P0001"},
        {"RadnaOrganizacijaID = gen_random_uuid()", "P0001"},
        {"Popust1 = 100", "P0001"},
        // Every amount and payment, and the status out of closed, as a sales clerk rewrote them.
        {"IznosUkupnoPotrazuje = 0.01", "P0001"},
        {"Gotovina = 0.01", "P0001"},
        {"Gotovina = 0, Kartice = 80", "P0001"},
        {"Kredit = 80, Uplata = 0", "P0001"},
        {"Odgoda = 80", "P0001"},
        {"IznosNaDokument = 80", "P0001"},
        {"NagradaGotovina = 5", "P0001"},
        {"NacinPlacanja = 'Kartica'", "P0001"},
        {"Provizija = 1", "P0001"},
        {"NabavniIznos = 1", "P0001"},
        {"URUkupniIznos = 1, UROsnovica23 = 1", "P0001"},
        {"TTransportIznos = 1", "P0001"},
        {"StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'O' LIMIT 1)", "P0001"},
        {"StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'F' LIMIT 1)", "P0001"},
        {"StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K' LIMIT 1)", "P0001"},
        {"Napomena = 'Dostavljeno'", ""},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(
            stanjeNaredbe(*prodavac, QStringLiteral("UPDATE FakturiranjeZaglavlja SET ") + c.promjena + gdje)
                .toStdString(),
            c.stanje)
            << c.promjena;
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar(
                "SELECT format('%s %s %s %s %s %s %s', Broj, Datum::date, FisIznosUkupno::numeric(10, 2), "
                "IznosUkupnoPotrazuje::numeric(10, 2), Gotovina::numeric(10, 2), Uplata::numeric(10, 2), "
                "(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)) FROM "
                "FakturiranjeZaglavlja" +
                gdje)
            .toString()
            .toStdString(),
        "6 2026-12-18 80.00 80.00 80.00 80.00 Z");
    // The change of payment opened for a till receipt moves the payments of the document the
    // receipt is booked into only: a cashier who opens it for a receipt of another document
    // changes nothing here.
    auto kasa = kao(kZKasa);
    EXPECT_EQ(stanjeNaredbe(
                  *kasa, "SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', ARRAY[" + kIzdan +
                             "::uuid]); UPDATE FakturiranjeZaglavlja SET Gotovina = 0, Kartice = 80" + gdje)
                  .toStdString(),
              "P0001");
}

// The till's day document (closed, not fiscalized) follows its receipts' change of payment: its
// tips change with a receipt's tip entry, its payment split with the receipt's change of payment
// method, each by the database's routine that records it, and by no write of the cashier's own,
// with the path asked for by hand or not.
TEST_F(ZastiteBaze, AClosedDayDocumentsPaymentsMoveOnlyWithItsReceiptsChangeOfPayment) {
    const QString dan = "'00000000-0000-0000-0000-0000000000c5'";
    {
        auto su = vlasnik();
        su->Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' WHERE NOT "
                    "EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
        su->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + dan);
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, IznosUkupnoPotrazuje, Gotovina, "
                    "Kartice, StatusKnjizenjaID) VALUES (" +
                    dan +
                    ", 9, '2026-12-19', 100, 100, 0, (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z'))");
        su->Execute("UPDATE POSBlagajnaZaglavlja SET GeneriranFakturiranjeZaglavljaID = " + dan +
                    " WHERE ID = " + kIzdan);
    }
    const QString put =
        "SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', ARRAY[" + kIzdan + "::uuid]); ";
    const QString gdje = " WHERE ID = " + dan;
    const struct {
        bool naPutu;
        const char* promjena;
        const char* stanje;
    } slucajevi[] = {
        {false, "Gotovina = 0, Kartice = 100", "P0001"},
        {false, "NagradaGotovina = 2", "P0001"},
        {true, "Gotovina = 0, Kartice = 90", "P0001"},
        {true, "Gotovina = 0, Kartice = 100, Kredit = 100", "P0001"},
        {true, "Gotovina = 0, Kartice = 100, IznosUkupnoPotrazuje = 1", "P0001"},
        {true, "NagradaGotovina = -2", "P0001"},
        {true, "Gotovina = 0, Kartice = 100, NagradaKartice = 2", "P0001"},
        {true, "Gotovina = 0, Kartice = 100", "P0001"},
        {true, "NagradaKartice = 2", "P0001"},
    };
    for (const auto& c : slucajevi) {
        auto kasa = kao(kZKasa);
        EXPECT_EQ(stanjeNaredbe(*kasa, (c.naPutu ? put : QString()) + "UPDATE FakturiranjeZaglavlja SET " +
                                           c.promjena + gdje)
                      .toStdString(),
                  c.stanje)
            << c.naPutu << " " << c.promjena;
    }
    // The receipt's tip of 2,00 by card, by the tip entry's routine: the day document's tips move by it.
    EXPECT_EQ(stanjeNaredbe(*kao(kZKasa), "SELECT welmo_putevi.UpisiNapojnicuRacuna(" + kIzdan +
                                              "::uuid, NULL, 2, NULL, NULL, NULL)")
                  .toStdString(),
              "");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT format('%s %s %s %s', IznosUkupnoPotrazuje::numeric(10, 2), "
                                  "Gotovina::numeric(10, 2), Kartice::numeric(10, 2), "
                                  "NagradaKartice::numeric(10, 2)) FROM FakturiranjeZaglavlja" +
                                  gdje)
                  .toString()
                  .toStdString(),
              "100.00 100.00 0.00 2.00");

    // The day's other receipts brought 900,00 in cash: the change of the 100,00 receipt to other
    // moves its own 100,00 of the day's cash, and no more, whatever the cashier writes beside it.
    vlasnik()->Execute(
        "UPDATE FakturiranjeZaglavlja SET IznosUkupnoPotrazuje = 1000, Gotovina = 900, Kartice = "
        "100" +
        gdje);
    const QString promjena =
        "SELECT welmo_putevi.PromijeniNacinPlacanjaRacuna(" + kIzdan + "::uuid, 'G', 'O', NULL); ";
    for (const auto& [naredba, stanje] :
         {std::pair{promjena + "UPDATE FakturiranjeZaglavlja SET Gotovina = 0, Ostalo = 900" + gdje, "P0001"},
          {put + "UPDATE FakturiranjeZaglavlja SET Gotovina = 799.99, Kartice = 200.01" + gdje, "P0001"},
          {promjena, ""}}) {
        auto kasa = kao(kZKasa);
        EXPECT_EQ(stanjeNaredbe(*kasa, naredba).toStdString(), stanje) << naredba.toStdString();
    }
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT format('%s %s %s %s', IznosUkupnoPotrazuje::numeric(10, 2), "
                                  "Gotovina::numeric(10, 2), Kartice::numeric(10, 2), "
                                  "Ostalo::numeric(10, 2)) FROM FakturiranjeZaglavlja" +
                                  gdje)
                  .toString()
                  .toStdString(),
              "1000.00 800.00 100.00 100.00");
}

// An issued till receipt keeps every amount the till's closing adds up (the day's turnover is the
// sum of cash, cheques, cards, credit, other, deferral and the amount on a document): a cashier
// who may change the payment method moves the money between cash, cards and other by the change
// of payment method, the paid amount whole, and no other amount, on his path or off it.
TEST_F(ZastiteBaze, AnIssuedReceiptKeepsEveryAmountItsTillsClosingAddsUp) {
    const QString put =
        "SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', ARRAY[" + kIzdan + "::uuid]); ";
    const char* promjene[] = {"Kredit = 170", "Odgoda = 170", "IznosNaDokument = 170", "Uplata = 170",
                              "Uplata = 0", "IznosUkupnoPotrazuje = 0.01", "RNKolicina = 2", "RNCijena = 1",
                              "Gotovina = 0, Kredit = 100", "Gotovina = 0, Odgoda = 100", "Gotovina = 270",
                              // The total kept, but 1.000,00 taken out of the day's cash.
                              "Gotovina = -900, Kartice = 1000"};
    for (const char* p : promjene)
        for (const bool naPutu : {false, true}) {
            auto kasa = kao(kZKasa);
            EXPECT_EQ(stanjeNaredbe(*kasa, (naPutu ? put : QString()) + "UPDATE POSBlagajnaZaglavlja SET " +
                                               p + " WHERE ID = " + kIzdan)
                          .toStdString(),
                      "P0001")
                << naPutu << " " << p;
        }
    const auto promet = [] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT format('%s %s %s', round(coalesce(Gotovina, 0) + coalesce(Cekovi, 0) + "
                "coalesce(Kartice, 0) + coalesce(Kredit, 0) + coalesce(Ostalo, 0) + coalesce(Odgoda, "
                "0) + coalesce(IznosNaDokument, 0), 2), coalesce(Gotovina, 0)::numeric(10, 2), "
                "coalesce(Kartice, 0)::numeric(10, 2)) FROM POSBlagajnaZaglavlja WHERE ID = " +
                kIzdan)
            .toString()
            .toStdString();
    };
    EXPECT_EQ(promet(), "100.00 100.00 0.00");
    // The cashier's own write of the split is refused on the path too; the change of payment
    // itself, the database's routine, moves the whole 100,00 to cards.
    auto kasa = kao(kZKasa);
    EXPECT_EQ(
        stanjeNaredbe(
            *kasa, put + "UPDATE POSBlagajnaZaglavlja SET Gotovina = 0, Kartice = 100 WHERE ID = " + kIzdan)
            .toStdString(),
        "P0001");
    const QString kartica = vlasnik()
                                ->ExecuteScalar("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Visa') "
                                                "RETURNING ID::text")
                                .toString();
    EXPECT_EQ(stanjeNaredbe(*kasa, "SELECT welmo_putevi.PromijeniNacinPlacanjaRacuna(" + kIzdan +
                                       "::uuid, 'G', "
                                       "'K', '" +
                                       kartica + "')")
                  .toStdString(),
              "");
    EXPECT_EQ(promet(), "100.00 0.00 100.00");
}

// An issued receipt keeps what places it in the till's closing and in the VAT: a cashier (the
// till's "Pristup" alone) who drops it from the day's turnover as a work order's, moves it to
// another cashier's or shift's closing, out of the cash-receipt range or off its sales document,
// or moves a line to another purpose (the closing's VAT split) or goods item is refused with the
// hold's own words; nothing is written.
TEST_F(ZastiteBaze, AnIssuedReceiptKeepsItsPlaceInTheClosingAndTheVat) {
    const struct {
        const char* tablica;
        const char* promjena;
        const char* poruka;
    } slucajevi[] = {
        {"POSBlagajnaZaglavlja", "RNProizvodID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (rnproizvodid)."},
        {"POSBlagajnaZaglavlja", "FakturiraID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (fakturiraid)."},
        {"POSBlagajnaZaglavlja", "PosBlagajnaSmjenaID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (posblagajnasmjenaid)."},
        {"POSBlagajnaZaglavlja", "DokumentFakturiranjaID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (dokumentfakturiranjaid)."},
        {"POSBlagajnaZaglavlja", "GeneriranFakturiranjeZaglavljaID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (generiranfakturiranjezaglavljaid)."},
        // Beside a column that stays open, the held one is still refused.
        {"POSBlagajnaZaglavlja", "PotvrdiObradu = 1, FakturiraID = gen_random_uuid()",
         "Izdani račun se ne može mijenjati (fakturiraid)."},
        {"POSBlagajnaStavke", "NamjenaID = gen_random_uuid()",
         "Stavke izdanog računa se ne mogu mijenjati (dopušteno je storniranje računa)."},
        {"POSBlagajnaStavke", "RobaID = gen_random_uuid()",
         "Stavke izdanog računa se ne mogu mijenjati (dopušteno je storniranje računa)."},
    };
    const auto stupci = [] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT concat_ws(' ', z.RNProizvodID, z.FakturiraID, z.PosBlagajnaSmjenaID, "
                "z.DokumentFakturiranjaID, z.GeneriranFakturiranjeZaglavljaID, z.PotvrdiObradu, "
                "s.NamjenaID, s.RobaID, '|') FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaStavke s "
                "ON s.ZaglavljeID = z.ID WHERE z.ID = " +
                kIzdan)
            .toString()
            .toStdString();
    };
    const std::string prije = stupci();
    auto kasa = kao(kZKasa);
    for (const auto& c : slucajevi) {
        const QString gdje = QString::fromLatin1(c.tablica) == "POSBlagajnaZaglavlja"
                                 ? " WHERE ID = " + kIzdan
                                 : " WHERE ZaglavljeID = " + kIzdan;
        try {
            kasa->Execute(QStringLiteral("UPDATE ") + c.tablica + " SET " + c.promjena + gdje);
            ADD_FAILURE() << c.promjena;
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState().toStdString(), "P0001") << c.promjena;
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.poruka)))
                << c.promjena << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(stupci(), prije);
    // The receipt being rung up takes them all.
    EXPECT_EQ(stanjeNaredbe(
                  *kasa, "UPDATE POSBlagajnaZaglavlja SET RNProizvodID = NULL, FakturiraID = NULL, "
                         "PosBlagajnaSmjenaID = NULL, GeneriranFakturiranjeZaglavljaID = NULL WHERE ID = " +
                             kNeizdan +
                             "; UPDATE POSBlagajnaStavke SET NamjenaID = NULL, RobaID = NULL "
                             "WHERE ZaglavljeID = " +
                             kNeizdan)
                  .toStdString(),
              "");
}

TEST_F(ZastiteBaze, AFiscalizedDocumentKeepsItsCodes) {
    auto blagajnik = kao(kZBlagajnik);
    const QString gdje = " WHERE ID = " + kFiskaliziran; // ZKI c3d4, JIR jir-9
    const struct {
        const char* promjena;
        const char* poruka;
    } slucajevi[] = {
        {"FisJIR = NULL, FisZastitniKodIzdavatelja = NULL",
         "Fiskalizirani dokument se ne može mijenjati (fiszastitnikodizdavatelja)."},
        {"FisJIR = ' ', FisZastitniKodIzdavatelja = ''",
         "Fiskalizirani dokument se ne može mijenjati (fiszastitnikodizdavatelja)."},
        {"FisJIR = NULL", "Fiskalizirani dokument se ne može mijenjati (fisjir)."},
        {"FisJIR = 'JIR-9'", "Fiskalizirani dokument se ne može mijenjati (fisjir)."},
        {"FisZastitniKodIzdavatelja = 'e7f8'",
         "Fiskalizirani dokument se ne može mijenjati (fiszastitnikodizdavatelja)."},
        {"FisZastitniKodIzdavatelja = NULL",
         "Fiskalizirani dokument se ne može mijenjati (fiszastitnikodizdavatelja)."},
    };
    for (const auto& c : slucajevi) {
        try {
            blagajnik->Execute(QStringLiteral("UPDATE FakturiranjeZaglavlja SET ") + c.promjena + gdje);
            ADD_FAILURE() << c.promjena;
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.poruka)))
                << c.promjena << ": " << e.message().toStdString();
        }
    }
    // The way round the number's hold: the codes cleared, the number changed, the codes back.
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET FisJIR = NULL, "
                                        "FisZastitniKodIzdavatelja = NULL" +
                                            gdje)
                  .toStdString(),
              "P0001");
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET Broj = 6" + gdje).toStdString(),
              "P0001");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT format('%s %s %s', Broj, FisZastitniKodIzdavatelja, FisJIR) FROM "
                                  "FakturiranjeZaglavlja" +
                                  gdje)
                  .toString()
                  .toStdString(),
              "5 c3d4 jir-9");

    // Awaiting its identifier (the code stored before the request left): the code is made again
    // and the identifier written as the fiscalization does; the code is not cleared.
    const QString ceka = "'00000000-0000-0000-0000-0000000000c4'";
    vlasnik()->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + ceka);
    blagajnik->Execute(
        "INSERT INTO FakturiranjeZaglavlja (ID, Broj, FisZastitniKodIzdavatelja, FisIznosUkupno) "
        "VALUES (" +
        ceka + ", 31, 'a0a0', 40)");
    const QString gdjeCeka = " WHERE ID = " + ceka;
    EXPECT_EQ(stanjeNaredbe(*blagajnik,
                            "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = NULL" + gdjeCeka)
                  .toStdString(),
              "P0001");
    EXPECT_EQ(
        stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = 'b1b1', "
                                  "FisOznakaNaknadneDostave = 1" +
                                      gdjeCeka)
            .toStdString(),
        "");
    // The identifier written back does not make the header this transaction's to renumber, not
    // even with the issuing transaction claimed in the same change.
    const QString izdanjeCeka =
        vlasnik()->ExecuteScalar("SELECT IzdanUTransakciji FROM FakturiranjeZaglavlja" + gdjeCeka).toString();
    ASSERT_FALSE(izdanjeCeka.isEmpty());
    for (const char* izdanje : {"IzdanUTransakciji", "pg_current_xact_id()::text::bigint"})
        EXPECT_EQ(
            stanjeNaredbe(*blagajnik, QStringLiteral("UPDATE FakturiranjeZaglavlja SET FisJIR = 'jir-31', "
                                                     "IzdanUTransakciji = ") +
                                          izdanje + gdjeCeka +
                                          "; UPDATE FakturiranjeZaglavlja SET Broj = 32" + gdjeCeka)
                .toStdString(),
            "P0001")
            << izdanje;
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "UPDATE FakturiranjeZaglavlja SET FisJIR = 'jir-31' WHERE ID = " +
                                            ceka + " AND coalesce(trim(FisJIR), '') = ''")
                  .toStdString(),
              "");
    EXPECT_EQ(
        vlasnik()->ExecuteScalar("SELECT IzdanUTransakciji FROM FakturiranjeZaglavlja" + gdjeCeka).toString(),
        izdanjeCeka);
    EXPECT_EQ(stanjeNaredbe(*blagajnik,
                            "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = 'c2c2'" + gdjeCeka)
                  .toStdString(),
              "P0001");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT format('%s %s %s', Broj, FisZastitniKodIzdavatelja, FisJIR) FROM "
                                  "FakturiranjeZaglavlja" +
                                  gdjeCeka)
                  .toString()
                  .toStdString(),
              "31 b1b1 jir-31");
    vlasnik()->Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = " + ceka);
}

// The journal's own path: a posting writes the voucher with its status and then its items, in
// one transaction.
TEST_F(ZastiteBaze, APostingWritesItsClosedVoucherAndItsItemsInOneTransaction) {
    auto blagajnik = kao(kZBlagajnik);
    const QString nova = "'00000000-0000-0000-0000-0000000000d2'";
    blagajnik->BeginTrans();
    blagajnik->Execute("INSERT INTO FinancijskoZaglavlja (ID, Broj, StatusID) VALUES (" + nova + ", 42, " +
                       kStatusZ + ")");
    blagajnik->Execute("INSERT INTO FinancijskoStavke (ZaglavljeID) VALUES (" + nova + "), (" + nova + ")");
    blagajnik->CommitTrans();
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "INSERT INTO FinancijskoStavke (ZaglavljeID) VALUES (" + nova + ")")
                  .toStdString(),
              "P0001");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + nova)
                  .toInt(),
              2);
}

// Every trigger function of the program looks its names up in the session's temporary tables last:
// a temporary table a user makes under the name of the statuses is not what the closed voucher's
// hold reads.
TEST_F(ZastiteBaze, EveryTriggerFunctionSearchesTheSessionsTemporaryTablesLast) {
    const QString bezPuta = vlasnik()
                                ->ExecuteScalar(R"(
SELECT coalesce(string_agg(p.oid::regprocedure::text, ', ' ORDER BY 1), '')
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname = 'public' AND p.prorettype = 'trigger'::regtype
   AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) c
                    WHERE c ~ '^search_path=pg_catalog, (public, )?pg_temp$'))")
                                .toString();
    EXPECT_EQ(bezPuta.toStdString(), "");

    auto blagajnik = kao(kZBlagajnik);
    const struct {
        const char* sjena;
        QString napad;
    } napadi[] = {
        {"CREATE TEMP TABLE FinancijskoStatusi (ID uuid, Oznaka text)",
         "UPDATE FinancijskoStavke SET Dugovni = 1000 WHERE ZaglavljeID = " + kZakljucena},
        {"CREATE TEMP TABLE FinancijskoZaglavlja (ID uuid, StatusID uuid)",
         "DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + kZakljucena},
    };
    for (const auto& n : napadi) {
        EXPECT_EQ(stanjeNaredbe(*blagajnik, QString(n.sjena) + "; " + n.napad).toStdString(), "P0001")
            << n.napad.toStdString();
    }
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar("SELECT count(*) || ' ' || coalesce(sum(Dugovni), 0) FROM FinancijskoStavke "
                            "WHERE ZaglavljeID = " +
                            kZakljucena)
            .toString()
            .toStdString(),
        "1 0");
}

// The hold on sales and stock documents asks who writes once for a whole INSERT, and holds every row
// of it as it held each alone: a cashier writes no line into a document his till does not book, not
// even beside lines of a closed document, nor attributes of its lines, and a statement of his that
// writes no row passes; a user without a right to write those documents writes none: the hold refuses
// his lines, and his module rights refuse him the attributes and even a statement that writes no line;
// a sales clerk writes them.
TEST_F(ZastiteBaze, AnInsertOfManyLinesIsHeldForEveryOneOfThem) {
    const QString otvoren = "'00000000-0000-0000-0000-0000000000f1'";
    const QString zakljucen = "'00000000-0000-0000-0000-0000000000f2'";
    const QString stavka = "'00000000-0000-0000-0000-0000000000f3'";
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + otvoren + ", " + zakljucen +
                    "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + otvoren + ", " + zakljucen + ")");
        su->Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' "
                    "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
        su->Execute("INSERT INTO FakturiranjeDokumenti (Naziv) SELECT 'Ponuda zastite' "
                    "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Ponuda zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, StatusKnjizenjaID) "
            "SELECT v.ID, d.ID, v.Broj, DATE '2026-12-18', v.Status FROM FakturiranjeDokumenti d, (VALUES (" +
            otvoren + "::uuid, 41, NULL::uuid), (" + zakljucen +
            "::uuid, 42, (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1))) v(ID, Broj, Status) "
            "WHERE d.Naziv = 'Ponuda zastite'");
        su->Execute("INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj) VALUES (" + stavka + ", " +
                    otvoren + ", 1)");
    }
    const QString uOtvoren = "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) SELECT " + otvoren +
                             ", g FROM generate_series(2, 4) g";
    const QString uOba = "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) VALUES (" + zakljucen +
                         ", 2), (" + zakljucen + ", 3), (" + otvoren + ", 5)";
    const QString atributi = "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, Kolicina) VALUES (" + stavka +
                             ", 1), (" + stavka + ", 2)";
    const QString bezRedaka = "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) SELECT " + otvoren +
                              ", g FROM generate_series(6, 5) g";
    const char* blagajna = "Blagajna mijenja samo dokumente koje sama knjiži";
    const char* bezPrava = "Dokumente prodaje i skladišta piše samo korisnik s pravom njihova modula.";
    const char* bezDozvole = "Nemate pravo na tu radnju u tablici";
    const struct {
        const QString& korisnik;
        const QString& sql;
        const char* poruka; // the refusal's start, none when the statement passes
    } slucajevi[] = {
        {kZKasa, uOtvoren, blagajna},        {kZKasa, uOba, blagajna},
        {kZKasa, atributi, blagajna},        {kZKasa, bezRedaka, nullptr},
        {kZVoditelj, uOtvoren, bezPrava},    {kZVoditelj, atributi, bezDozvole},
        {kZVoditelj, bezRedaka, bezDozvole}, {kZProdavac, uOtvoren, nullptr},
    };
    for (const auto& s : slucajevi) {
        auto veza = kao(s.korisnik);
        QString poruka;
        try {
            veza->Execute(s.sql);
        } catch (const ado::EDatabaseError& e) {
            poruka = e.message();
        }
        if (s.poruka)
            EXPECT_TRUE(poruka.contains(QString::fromUtf8(s.poruka)))
                << s.sql.toStdString() << ": " << poruka.toStdString();
        else
            EXPECT_TRUE(poruka.isEmpty()) << s.sql.toStdString() << ": " << poruka.toStdString();
    }
    // Only the sales clerk's three lines were written.
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar("SELECT string_agg(z.Broj || ':' || (SELECT count(*) FROM FakturiranjeStavke s "
                            "WHERE s.ZaglavljeID = z.ID), ' ' ORDER BY z.Broj) || ' ' || (SELECT count(*) "
                            "FROM FakturiranjeStavkeAtributi WHERE StavkaID = " +
                            stavka + ") FROM FakturiranjeZaglavlja z WHERE z.ID IN (" + otvoren + ", " +
                            zakljucen + ")")
            .toString()
            .toStdString(),
        "41:4 42:0 0");
}

// A line names its article by a column without a foreign key: a line saved alone, as the entry
// form saves each one, is refused when its article is no longer there, as are the lines of one
// statement when any of them names such an article (once or twice), and nothing of the statement
// is written. A line naming an article that is there holds it until the line's transaction ends:
// the article cannot be deleted under it.
TEST_F(ZastiteBaze, ALineNamingAnArticleNoLongerThereIsRefusedAloneOrAmongOthers) {
    const QString dokument = "'00000000-0000-0000-0000-0000000000e1'";
    const QString postoji = "'00000000-0000-0000-0000-0000000000e2'";
    const QString nestalo = "'00000000-0000-0000-0000-0000000000e3'";
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + dokument +
                    "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + dokument);
        su->Execute("INSERT INTO FakturiranjeRoba (ID, Naziv) SELECT " + postoji +
                    ", 'Artikl zaštite' WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeRoba WHERE ID = " +
                    postoji + ")");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES (" + dokument +
                    ", 43, DATE '2026-12-18')");
    }
    const QString stupci =
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina) VALUES ";
    const auto redak = [&](int broj, const QString& roba) {
        return "(" + dokument + ", " + QString::number(broj) + ", " + roba + ", 1)";
    };
    const QString poruka =
        "Artikl više ne postoji: obrisan je ili spojen s drugim (fakturiranjestavke.robaid).";
    const struct {
        const char* naziv;
        QString sql;
        bool odbijen;
    } slucajevi[] = {
        {"a line alone naming the missing article", stupci + redak(1, nestalo), true},
        {"a line and the missing article's line in one statement",
         stupci + redak(2, postoji) + ", " + redak(3, nestalo), true},
        {"two lines of the missing article in one statement",
         stupci + redak(4, nestalo) + ", " + redak(5, nestalo), true},
        {"a line alone naming the article there", stupci + redak(6, postoji), false},
        {"two lines of the article there in one statement",
         stupci + redak(7, postoji) + ", " + redak(8, postoji), false},
    };
    auto prodavac = kao(kZProdavac);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        QString odgovor;
        try {
            prodavac->Execute(s.sql);
        } catch (const ado::EDatabaseError& e) {
            odgovor = e.message();
        }
        if (s.odbijen)
            EXPECT_TRUE(odgovor.contains(poruka)) << odgovor.toStdString();
        else
            EXPECT_TRUE(odgovor.isEmpty()) << odgovor.toStdString();
    }
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT string_agg(RedniBroj::text, ' ' ORDER BY RedniBroj) FROM "
                                  "FakturiranjeStavke WHERE ZaglavljeID = " +
                                  dokument)
                  .toString()
                  .toStdString(),
              "6 7 8");
    // The clerk's line not yet committed holds its article: the owner's delete of it waits for
    // the clerk's transaction and gives up at its lock time-out.
    prodavac->BeginTrans();
    prodavac->Execute(stupci + redak(9, postoji));
    auto su = vlasnik();
    su->Execute("SET lock_timeout = '300ms'");
    EXPECT_EQ(stanjeNaredbe(*su, "DELETE FROM FakturiranjeRoba WHERE ID = " + postoji).toStdString(),
              "55P03");
    prodavac->RollbackTrans();
    su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + dokument +
                "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + dokument);
}

// A closed stock document is changed past the database's hold only by a run the database let past
// for that transaction, after checking the user's right for the run: setting the old session value
// opens nothing, a user without the run's right gets no mark, the mark table is the database's, and
// a mark holds for its own transaction of its own backend only.
TEST_F(ZastiteBaze, AClosedDocumentIsChangedOnlyOnAPathTheUsersRightOpens) {
    const QString zaglavlje = "'00000000-0000-0000-0000-0000000000e1'";
    const QString stavka = "'00000000-0000-0000-0000-0000000000e2'";
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + zaglavlje +
                    "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + zaglavlje);
        su->Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' "
                    "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
        su->Execute(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno) SELECT 'Primke zastite', 1 "
            "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Primke zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni) SELECT 'Primka zastite', ID, 1 "
            "FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Primke zastite' AND NOT EXISTS "
            "(SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Primka zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, StatusKnjizenjaID) "
            "VALUES (" +
            zaglavlje +
            ", (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Primka zastite'), 3, '2026-12-18', "
            "(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1))");
        su->Execute("INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, UlaznaCijena) VALUES (" +
                    stavka + ", " + zaglavlje + ", 1, 10)");
    }
    const auto dokument = [&] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT z.Broj || ' ' || (SELECT string_agg(s.RedniBroj || ':' || s.UlaznaCijena, ',' "
                "ORDER BY s.RedniBroj) FROM FakturiranjeStavke s WHERE s.ZaglavljeID = z.ID) "
                "FROM FakturiranjeZaglavlja z WHERE z.ID = " +
                zaglavlje)
            .toString()
            .toStdString();
    };
    ASSERT_EQ(dokument(), "3 1:10.0000");

    const QString promjene[] = {
        "UPDATE FakturiranjeStavke SET UlaznaCijena = 1 WHERE ID = " + stavka,
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, UlaznaCijena) VALUES (" + zaglavlje +
            ", 2, 1)",
        "DELETE FROM FakturiranjeStavke WHERE ID = " + stavka,
        "UPDATE FakturiranjeZaglavlja SET Broj = 9 WHERE ID = " + zaglavlje,
        "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + zaglavlje,
    };
    // Each attack runs as one transaction (one simple query): what opens the path first, then the change.
    // The state of each change.
    const struct {
        const QString& korisnik;
        QString otvaranje;
        const char* state;
    } napadi[] = {
        {kZBlagajnik, "SELECT set_config('welmo.dopusteni_put', '1', true)", "P0001"},
        {kZSkladistar, "SELECT set_config('welmo.dopusteni_put', '1', true)", "P0001"},
        {kZBlagajnik, "SELECT welmo_putevi.OtvoriPut('korekcija_iznosa')", "P0001"},
        {kZSkladistar, "SELECT welmo_putevi.OtvoriPut('usklada_nabavnih_cijena')", "P0001"},
        {kZSkladistar, "SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne')", "P0001"},
        {kZPoslovoda, "SELECT welmo_putevi.OtvoriPut('korekcija_iznosa')", "P0001"},
        {kZBlagajnik,
         "INSERT INTO welmo_putevi.OtvoreniPutevi (Transakcija, Proces, Put) VALUES (pg_current_xact_id(), "
         "pg_backend_pid(), 'korekcija_iznosa')",
         "42501"},
        {kZSkladistar, "SELECT welmo_putevi.OtvoriPut('nepoznata_obrada')", "22023"},
    };
    for (const auto& n : napadi) {
        auto veza = kao(n.korisnik);
        for (const QString& p : promjene)
            EXPECT_EQ(stanjeNaredbe(*veza, n.otvaranje + "; " + p).toStdString(), n.state)
                << n.korisnik.toStdString() << ": " << n.otvaranje.toStdString() << "; " << p.toStdString();
    }
    EXPECT_EQ(dokument(), "3 1:10.0000");

    // The clerk's own run: the stock tools open their path with "Izmjena" of the stock module, and the
    // run changes the closed document's columns it writes (the rounding: the stored amounts) in its
    // transaction.
    auto skladistar = kao(kZSkladistar);
    auto drugaVeza = kao(kZSkladistar);
    const QString iznos = "UPDATE FakturiranjeStavke SET IzlazniIznos = 12.35 WHERE ID = " + stavka;
    skladistar->BeginTrans();
    EXPECT_EQ(skladistar->ExecuteScalar("SELECT welmo_putevi.OtvoriPut('korekcija_iznosa')").toString(), "t");
    // Another connection of the same user, meanwhile, is held.
    EXPECT_EQ(stanjeNaredbe(*drugaVeza, iznos).toStdString(), "P0001");
    EXPECT_EQ(stanjeNaredbe(*skladistar, iznos).toStdString(), "");
    skladistar->CommitTrans();
    const auto iznosStavke = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT IzlazniIznos FROM FakturiranjeStavke WHERE ID = " + stavka)
            .toString()
            .toStdString();
    };
    EXPECT_EQ(iznosStavke(), "12.3500");
    // The mark ends with its transaction.
    for (const QString& p : promjene)
        EXPECT_EQ(stanjeNaredbe(*skladistar, p).toStdString(), "P0001") << p.toStdString();
    EXPECT_EQ(stanjeNaredbe(*skladistar, QString(iznos).replace("12.35", "1")).toStdString(), "P0001");
    EXPECT_EQ(iznosStavke(), "12.3500");
    EXPECT_EQ(dokument(), "3 1:10.0000");
    EXPECT_EQ(stanjeNaredbe(*skladistar, "SELECT count(*) FROM welmo_putevi.OtvoreniPutevi").toStdString(),
              "42501");

    // The renumbering of a year (the clerk's "Izmjena") moves the closed document's number and
    // nothing else: not its lines, not another held column with the number.
    const QString prenumeriranje = "SELECT welmo_putevi.OtvoriPut('prenumeriranje'); ";
    for (const QString& p :
         {promjene[0], promjene[1], promjene[2], promjene[4],
          "UPDATE FakturiranjeZaglavlja SET Broj = 9, Opis = 'drugi' WHERE ID = " + zaglavlje})
        EXPECT_EQ(stanjeNaredbe(*skladistar, prenumeriranje + p).toStdString(), "P0001") << p.toStdString();
    EXPECT_EQ(dokument(), "3 1:10.0000");
    EXPECT_EQ(stanjeNaredbe(*skladistar, prenumeriranje + promjene[3]).toStdString(), "");
    EXPECT_EQ(dokument(), "9 1:10.0000");
}

// Which user each run lets past: the run's right as its screen asks it, the owner every run.
TEST_F(ZastiteBaze, EachRunOpensWithItsOwnRight) {
    const struct {
        const char* put;
        bool blagajnik, skladistar, voditelj;
    } putevi[] = {
        {"korekcija_iznosa", false, true, false},
        {"obrada_nabavne_cijene", false, true, false},
        {"prenumeriranje", false, true, false},
        {"generiranje_zaduzenja", false, false, false},
        {"usklada_nabavnih_cijena", false, false, false},
        {"nabavne_iz_prosjecnog_ruca", false, false, false},
        {"knjizenje_racuna_blagajne", false, false, false},
        // The till's invoice from documents: the till's "Pristup", which the cashier holds.
        {"racun_iz_dokumenata", true, false, false},
        {"preracun_zbog_korekcije", false, false, true},
    };
    auto blagajnik = kao(kZBlagajnik);
    auto skladistar = kao(kZSkladistar);
    auto voditelj = kao(kZVoditelj);
    auto administrator = vlasnik();
    // The runs of named documents open for them; the others for the transaction.
    const auto otvori = [](ado::TADOConnection& c, const char* put) {
        const QString kljucevi =
            QStringList{"knjizenje_racuna_blagajne", "racun_iz_dokumenata", "generiranje_zaduzenja"}.contains(
                put)
                ? ", ARRAY[gen_random_uuid()]"
                : "";
        return c.ExecuteScalar(QString("SELECT welmo_putevi.OtvoriPut('%1'%2)").arg(put, kljucevi))
                   .toString() == "t";
    };
    for (const auto& p : putevi) {
        SCOPED_TRACE(p.put);
        EXPECT_EQ(otvori(*blagajnik, p.put), p.blagajnik);
        EXPECT_EQ(otvori(*skladistar, p.put), p.skladistar);
        EXPECT_EQ(otvori(*voditelj, p.put), p.voditelj);
        EXPECT_TRUE(otvori(*administrator, p.put));
    }
}

// A closed sales document keeps its status: clearing it (or moving it to a status whose lines are
// open) over a plain connection would open its lines and its deletion with no path at all. Only
// the path of the status control ("Postavke" and "KontrolaStatusaDokumenata") or the storno run
// moves it out; from one closed status to another (posting, invoicing) stays open, and so do the
// letters of the code table of statuses that hold.
TEST_F(ZastiteBaze, AClosedSalesDocumentKeepsItsStatusOffThePathsThatMayChangeIt) {
    const QString zaglavlje = "'00000000-0000-0000-0000-0000000000f1'";
    const QString stavka = "'00000000-0000-0000-0000-0000000000f2'";
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + zaglavlje +
                    "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + zaglavlje);
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"K", "Knjižen"},
                                            {"R", "Rezerviran dokument"},
                                            {"S", "Storniran dokument"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
        su->Execute(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) SELECT 'Računi zastite' "
            "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) SELECT 'Račun zastite', ID, 1 "
            "FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi zastite' AND NOT EXISTS "
            "(SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Račun zastite')");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, "
                    "StatusKnjizenjaID) VALUES (" +
                    zaglavlje +
                    ", (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Račun zastite'), 4, "
                    "'2026-12-18', " +
                    statusa("Z") + ")");
        su->Execute("INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" +
                    stavka + ", " + zaglavlje + ", 1, 25)");
    }
    const auto dokument = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT s.Oznaka || ' ' || (SELECT string_agg(t.IzlaznaCijena::text, ',') FROM "
                            "FakturiranjeStavke t WHERE t.ZaglavljeID = z.ID) FROM FakturiranjeZaglavlja z "
                            "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = " +
                            zaglavlje)
            .toString()
            .toStdString();
    };
    ASSERT_EQ(dokument(), "Z 25.000000");

    // Each attack is one transaction: the status moved out, then the line or the header changed.
    const QString poslije = "; UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ID = " + stavka;
    const struct {
        const QString& korisnik;
        QString sql;
    } napadi[] = {
        {kZBlagajnik, "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + zaglavlje},
        {kZBlagajnik,
         "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("R") + " WHERE ID = " + zaglavlje},
        {kZBlagajnik,
         "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("S") + " WHERE ID = " + zaglavlje},
        // The status code list rewritten by a user who keeps it.
        {kZSifrant, "UPDATE StatusiKnjizenja SET Oznaka = 'N' WHERE Oznaka = 'Z'"},
        {kZSifrant, "DELETE FROM StatusiKnjizenja WHERE Oznaka = 'Z'"},
        {kZBlagajnik, "SELECT welmo_putevi.OtvoriPut('status_dokumenta'); UPDATE FakturiranjeZaglavlja SET "
                      "StatusKnjizenjaID = NULL WHERE ID = " +
                          zaglavlje},
        // Another run's path does not clear a status.
        {kZSkladistar, "SELECT welmo_putevi.OtvoriPut('prenumeriranje'); UPDATE FakturiranjeZaglavlja SET "
                       "StatusKnjizenjaID = NULL WHERE ID = " +
                           zaglavlje},
        // "Postavke" alone is not the control of statuses.
        {kZPoslovoda, "SELECT welmo_putevi.OtvoriPut('status_dokumenta'); UPDATE FakturiranjeZaglavlja SET "
                      "StatusKnjizenjaID = NULL WHERE ID = " +
                          zaglavlje},
        // The controller's right without the path opened is no path either.
        {kZKontrolor, "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + zaglavlje},
        // A temporary table of the session stands before no table the hold reads.
        {kZBlagajnik,
         "CREATE TEMP TABLE StatusiKnjizenja (ID uuid, Oznaka text); UPDATE FakturiranjeZaglavlja "
         "SET StatusKnjizenjaID = NULL WHERE ID = " +
             zaglavlje},
        {kZBlagajnik, "CREATE TEMP TABLE pg_class AS SELECT oid, relname, session_user::regrole AS relowner "
                      "FROM pg_catalog.pg_class; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL "
                      "WHERE ID = " +
                          zaglavlje},
    };
    for (const auto& n : napadi) {
        auto veza = kao(n.korisnik);
        EXPECT_EQ(stanjeNaredbe(*veza, n.sql + poslije).toStdString(), "P0001")
            << n.korisnik.toStdString() << ": " << n.sql.toStdString();
    }
    EXPECT_EQ(dokument(), "Z 25.000000");

    // From closed to posted only with its own posting, a link to the voucher written with it, and
    // that is no opening: the lines stay held. A voucher written beside it, a link to a voucher
    // of another day (in the same transaction or committed ahead of the status), or a link to a
    // voucher without items, is no posting of it.
    auto blagajnik = kao(kZBlagajnik);
    const QString uK =
        "; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("K") + " WHERE ID = " + zaglavlje;
    vlasnik()->Execute("INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (76, '2026-12-17'); "
                       "INSERT INTO FinancijskoStavke (ZaglavljeID) SELECT ID FROM FinancijskoZaglavlja "
                       "WHERE Broj = 76 AND Datum = '2026-12-17'");
    const QString veza =
        "INSERT INTO FakturiranjeFinancijsko (FakturiranjeZaglavljeID, FinancijskoZaglavljeID) ";
    const QString staraVeza = veza + "SELECT " + zaglavlje +
                              ", ID FROM FinancijskoZaglavlja WHERE Broj = 76 AND Datum = '2026-12-17'";
    const QString nova =
        "WITH t AS (INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (78, '2026-12-18') "
        "RETURNING ID) ";
    const struct {
        QString sql;
        const char* stanje;
    } knjizenja[] = {
        {uK.mid(2), "P0001"},
        {"INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (77, '2026-12-18')" + uK, "P0001"},
        {"INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (77, '2026-12-18'); " + staraVeza + uK,
         "P0001"},
        // The old voucher's link written alone, to be committed before a later status.
        {staraVeza, "P0001"},
        // ... also with a temporary table of the session standing for the catalogue.
        {"CREATE TEMP TABLE pg_class AS SELECT oid, relname, session_user::regrole AS relowner FROM "
         "pg_catalog.pg_class; " +
             staraVeza,
         "P0001"},
        {"INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (77, '2026-12-18'); " + staraVeza, "P0001"},
        {uK.mid(2), "P0001"},
        // A voucher of its own without a single item.
        {nova + veza + "SELECT " + zaglavlje + ", ID FROM t" + uK, "P0001"},
        {nova + ", s AS (INSERT INTO FinancijskoStavke (ZaglavljeID) SELECT ID FROM t) " + veza + "SELECT " +
             zaglavlje + ", ID FROM t" + uK,
         ""},
    };
    for (const auto& k : knjizenja)
        EXPECT_EQ(stanjeNaredbe(*blagajnik, k.sql).toStdString(), k.stanje) << k.sql.toStdString();
    EXPECT_EQ(stanjeNaredbe(*blagajnik, poslije.mid(2)).toStdString(), "P0001");
    EXPECT_EQ(dokument(), "K 25.000000");

    // Posted is reached from no other held letter without its posting either: a document moved on
    // to processed, invoiced or generated is not marked posted past the posting run.
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " + zaglavlje);
        for (const auto& [oznaka, naziv] : {std::pair{"O", "Obrađen dokument"},
                                            {"F", "Fakturiran dokument"},
                                            {"A", "Automatski generiran"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
    }
    for (const char* oznaka : {"O", "F", "A"}) {
        vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa(oznaka) +
                           " WHERE ID = " + zaglavlje);
        EXPECT_EQ(stanjeNaredbe(*blagajnik, uK.mid(2)).toStdString(), "P0001") << oznaka;
        EXPECT_EQ(
            stanjeNaredbe(*blagajnik,
                          "INSERT INTO FinancijskoZaglavlja (Broj, Datum) VALUES (79, '2026-12-18')" + uK)
                .toStdString(),
            "P0001")
            << oznaka;
    }
    vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("Z") +
                       " WHERE ID = " + zaglavlje);

    // The controller's path clears it for that transaction; then the lines are open.
    auto kontrolor = kao(kZKontrolor);
    EXPECT_EQ(stanjeNaredbe(*kontrolor, "SELECT welmo_putevi.OtvoriPut('status_dokumenta', ARRAY[" +
                                            zaglavlje +
                                            "::uuid]); UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = "
                                            "NULL WHERE ID = " +
                                            zaglavlje)
                  .toStdString(),
              "");
    EXPECT_EQ(stanjeNaredbe(*blagajnik, poslije.mid(2)).toStdString(), "");
    EXPECT_EQ(
        vlasnik()
            ->ExecuteScalar("SELECT coalesce(z.StatusKnjizenjaID::text, '-') || ' ' || s.IzlaznaCijena "
                            "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
                            "WHERE z.ID = " +
                            zaglavlje)
            .toString()
            .toStdString(),
        "- 1.000000");
}

// A path of one document's run opens for that document only: the status control and the storno,
// opened for document A over a plain connection, leave document B held in the same transaction,
// and the transaction-wide form no longer opens them at all.
TEST_F(ZastiteBaze, APathOpenedForADocumentWritesThatDocumentOnly) {
    const QString a = "'00000000-0000-0000-0000-0000000000a1'";
    const QString b = "'00000000-0000-0000-0000-0000000000b1'";
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    {
        auto su = vlasnik();
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"R", "Rezerviran dokument"},
                                            {"S", "Storniran dokument"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
        su->Execute(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) SELECT 'Računi zastite' "
            "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) SELECT 'Račun zastite', ID, 1 "
            "FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi zastite' AND NOT EXISTS "
            "(SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Račun zastite')");
    }
    // The storno document the storno run writes first, naming its source.
    const QString storno = "'00000000-0000-0000-0000-0000000000c5'";
    const auto stornoOd = [&](const QString& izvor) {
        return "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES (" + storno +
               ", 19, '2026-12-19'); INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, "
               "RacunID, "
               "Storniranje) VALUES (" +
               izvor + ", " + storno + ", 1); ";
    };
    // Both documents closed again before each case, each with one line of 25 (A) and 40 (B).
    const auto pripremi = [&] {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + a + ", " + b +
                    "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + a + ", " + b + ", " + storno +
                    ")");
        int broj = 11;
        for (const auto& [kljuc, cijena] : {std::pair{a, 25}, {b, 40}}) {
            su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, "
                        "StatusKnjizenjaID) VALUES (" +
                        kljuc + ", (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Račun zastite'), " +
                        QString::number(broj++) + ", '2026-12-19', " + statusa("Z") + ")");
            su->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" +
                        kljuc + ", 1, " + QString::number(cijena) + ")");
        }
    };
    // "A: Z 25 B: Z 40" as the owner reads them ('-' for no status).
    const auto dokumenti = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT string_agg(CASE z.ID WHEN " + a +
                            " THEN 'A' ELSE 'B' END || ': ' || "
                            "coalesce(s.Oznaka::text, '-') || ' ' || t.IzlaznaCijena::numeric(9, 0), ' ' "
                            "ORDER BY z.Broj) FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON "
                            "s.ID = z.StatusKnjizenjaID JOIN FakturiranjeStavke t ON t.ZaglavljeID = z.ID "
                            "WHERE z.ID IN (" +
                            a + ", " + b + ")")
            .toString()
            .toStdString();
    };
    const auto otvori = [](const char* put, const QString& kljuc) {
        return QString("SELECT welmo_putevi.OtvoriPut('%1', ARRAY[%2::uuid]); ").arg(put, kljuc);
    };
    const auto status = [&](const QString& oznaka, const QString& gdje) {
        return "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + oznaka + " WHERE ID IN (" + gdje +
               ")";
    };
    const QString linijaA = "; UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + a;
    const QString linijaB = "; UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + b;

    // Each case is one transaction as the user over a plain connection, with what the owner then reads.
    const struct {
        const QString& korisnik;
        QString sql;
        const char* state;
        const char* poslije;
    } slucajevi[] = {
        // The controller's path for A clears A (whose lines are then open), not B.
        {kZKontrolor, otvori("status_dokumenta", a) + status("NULL", b) + linijaB, "P0001",
         "A: Z 25 B: Z 40"},
        {kZKontrolor, otvori("status_dokumenta", a) + status("NULL", a + ", " + b), "P0001",
         "A: Z 25 B: Z 40"},
        {kZKontrolor, otvori("status_dokumenta", a) + status(statusa("R"), b), "P0001", "A: Z 25 B: Z 40"},
        // Opened for A, the path is the status's: A's lines stay held while A is closed.
        {kZKontrolor, otvori("status_dokumenta", a) + linijaA.mid(2), "P0001", "A: Z 25 B: Z 40"},
        // The form for the whole transaction opens neither of these paths any more, not even
        // for the one who may run them.
        {kZKontrolor, "SELECT welmo_putevi.OtvoriPut('status_dokumenta'); " + status("NULL", a), "P0001",
         "A: Z 25 B: Z 40"},
        {kZProdavac, "SELECT welmo_putevi.OtvoriPut('storno_dokumenta'); " + status(statusa("S"), a), "P0001",
         "A: Z 25 B: Z 40"},
        // The storno's path for A marks A stornoed, not B, and clears nothing.
        {kZProdavac, otvori("storno_dokumenta", a) + status(statusa("S"), b) + linijaB, "P0001",
         "A: Z 25 B: Z 40"},
        {kZProdavac, otvori("storno_dokumenta", a) + status("NULL", a), "P0001", "A: Z 25 B: Z 40"},
        // Without the right a named document opens nothing either.
        {kZBlagajnik, otvori("storno_dokumenta", a) + status(statusa("S"), a), "P0001", "A: Z 25 B: Z 40"},
        {kZProdavac, otvori("status_dokumenta", a) + status("NULL", a), "P0001", "A: Z 25 B: Z 40"},
        // The keys go to the database's own table only.
        {kZKontrolor,
         "INSERT INTO welmo_putevi.OtvoreniDokumenti (Transakcija, Proces, Kljuc, Put) VALUES "
         "(pg_current_xact_id(), pg_backend_pid(), " +
             b + ", 'status_dokumenta')",
         "42501", "A: Z 25 B: Z 40"},
        // The till's booking into A's lines: B's stay held, alone or in one statement with A's.
        {kZProdavac, otvori("knjizenje_racuna_blagajne", a) + linijaB.mid(2), "P0001", "A: Z 25 B: Z 40"},
        {kZProdavac,
         otvori("knjizenje_racuna_blagajne", a) +
             "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" + b +
             ", 2, 7)",
         "P0001", "A: Z 25 B: Z 40"},
        {kZProdavac,
         otvori("knjizenje_racuna_blagajne", a) +
             "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" + a +
             ", 2, 7), (" + b + ", 2, 7)",
         "P0001", "A: Z 25 B: Z 40"},
        {kZProdavac, "SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne')" + linijaA, "P0001",
         "A: Z 25 B: Z 40"},
        // A line moved between the two is held on either side.
        {kZProdavac,
         otvori("knjizenje_racuna_blagajne", a) + "UPDATE FakturiranjeStavke SET ZaglavljeID = " + a +
             " WHERE ZaglavljeID = " + b,
         "P0001", "A: Z 25 B: Z 40"},
        {kZProdavac,
         otvori("knjizenje_racuna_blagajne", a) + "UPDATE FakturiranjeStavke SET ZaglavljeID = " + b +
             " WHERE ZaglavljeID = " + a,
         "P0001", "A: Z 25 B: Z 40"},
        // The renumbering's path (the stock clerk's "Izmjena") opens no lines.
        {kZSkladistar, "SELECT welmo_putevi.OtvoriPut('prenumeriranje')" + linijaB, "P0001",
         "A: Z 25 B: Z 40"},
        // A closed document the till's booking did not make is not the booking's to write.
        {kZProdavac, otvori("knjizenje_racuna_blagajne", a) + linijaA.mid(2), "P0001", "A: Z 25 B: Z 40"},
        // The documents the runs are for.
        {kZKontrolor, otvori("status_dokumenta", a) + status("NULL", a) + linijaA, "", "A: - 1 B: Z 40"},
        // The storno's path moves its source to "S", whose lines then hold.
        {kZProdavac, stornoOd(b) + otvori("storno_dokumenta", b) + status(statusa("S"), b), "",
         "A: Z 25 B: S 40"},
        {kZProdavac, stornoOd(b) + otvori("storno_dokumenta", b) + status(statusa("S"), b) + linijaB, "P0001",
         "A: Z 25 B: Z 40"},
        // Keys added by a second call of the same transaction.
        {kZKontrolor,
         otvori("status_dokumenta", a) + otvori("status_dokumenta", b) + status("NULL", a + ", " + b), "",
         "A: - 25 B: - 40"},
    };
    for (const auto& c : slucajevi) {
        pripremi();
        auto veza = kao(c.korisnik);
        EXPECT_EQ(stanjeNaredbe(*veza, c.sql).toStdString(), c.state)
            << c.korisnik.toStdString() << ": " << c.sql.toStdString();
        EXPECT_EQ(dokumenti(), c.poslije) << c.sql.toStdString();
        // The mark ends with its transaction: the next one of the same connection is held.
        pripremi();
        EXPECT_EQ(stanjeNaredbe(*veza, status("NULL", a + ", " + b)).toStdString(), "P0001");
    }

    // A closed document keeps its key: moved under the key of a new document a run opened (the
    // charge generator's), it would take lines on that path; nor does its key move alone.
    const QString c = "'00000000-0000-0000-0000-0000000000e7'";
    const QString novi = "'00000000-0000-0000-0000-0000000000e8'";
    {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + c + ", " + novi +
                    "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + c + ", " + novi + ")");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, "
                    "StatusKnjizenjaID) VALUES (" +
                    c +
                    ", (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Račun zastite'), 13, "
                    "'2026-12-19', " +
                    statusa("Z") + ")");
    }
    const auto kljucC = [&] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT string_agg(z.ID::text || ' ' || (SELECT count(*) FROM FakturiranjeStavke t "
                "WHERE t.ZaglavljeID = z.ID), ',') FROM FakturiranjeZaglavlja z WHERE z.ID IN (" +
                c + ", " + novi + ")")
            .toString()
            .toStdString();
    };
    auto prodavac = kao(kZProdavac);
    for (const QString& sql :
         {"UPDATE FakturiranjeZaglavlja SET ID = " + novi + " WHERE ID = " + c,
          "SELECT welmo_putevi.OtvoriPut('generiranje_zaduzenja', ARRAY[" + novi +
              "::uuid]); UPDATE FakturiranjeZaglavlja SET ID = " + novi + " WHERE ID = " + c +
              "; INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" + novi +
              ", 1, 7)"}) {
        EXPECT_EQ(stanjeNaredbe(*prodavac, sql).toStdString(), "P0001") << sql.toStdString();
        EXPECT_EQ(kljucC(), "00000000-0000-0000-0000-0000000000e7 0");
    }
}

// The keys a run names are the documents it writes: the till's booking and the charge generator
// open only for a document the transaction has just made (and later for one an earlier run of
// the same path made, while it is still the run's: closed without a fiscal identifier, or
// generated), the storno only for a source its new storno document names and takes back. A sales clerk
// ("Dodavanje" of sales, which opens all three) names a closed document of his choice and is held.
TEST_F(ZastiteBaze, APathOpensOnlyForTheDocumentsItsRunWrites) {
    const QString a = "'00000000-0000-0000-0000-0000000000a7'"; // closed, made by no run
    const QString o = "'00000000-0000-0000-0000-0000000000a9'"; // open, made earlier
    const QString n = "'00000000-0000-0000-0000-0000000000a8'"; // made by the case itself
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    {
        auto su = vlasnik();
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"K", "Knjižen"},
                                            {"A", "Automatski generiran"},
                                            {"O", "Obrađeni dokument"},
                                            {"S", "Storniran dokument"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
    }
    const auto pripremi = [&] {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + a + ", " + o + ", " + n +
                    "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + a + ", " + o + ", " + n + ")");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES (" + a +
                    ", 31, '2026-12-19', " + statusa("Z") + "), (" + o + ", 32, '2026-12-19', NULL)");
        su->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
                    "VALUES (" +
                    a + ", 1, 2, 25)");
    };
    // "A: Z 25 N: -" as the owner reads them: status and line prices, '-' for none.
    const auto dokumenti = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT string_agg(x.k || ': ' || coalesce((SELECT s.Oznaka::text FROM "
                            "FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
                            "WHERE z.ID = x.id), '-') || coalesce(' ' || (SELECT string_agg("
                            "t.IzlaznaCijena::numeric(9, 0)::text, ',' ORDER BY t.RedniBroj) FROM "
                            "FakturiranjeStavke t WHERE t.ZaglavljeID = x.id), ''), ' ' ORDER BY x.k) "
                            "FROM (VALUES ('A', " +
                            a + "::uuid), ('N', " + n + "::uuid)) x(k, id)")
            .toString()
            .toStdString();
    };
    const auto otvori = [](const char* put, const QString& kljuc) {
        return QString("SELECT welmo_putevi.OtvoriPut('%1', ARRAY[%2::uuid]); ").arg(put, kljuc);
    };
    const auto novi = [&](const char* oznaka) {
        return "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES (" + n +
               ", 33, '2026-12-19', " + statusa(oznaka) + "); ";
    };
    const QString stornoN =
        "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES (" + n + ", 34, '2026-12-19'); ";
    const auto referenca = [&](const QString& racun) {
        return "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, Storniranje) VALUES "
               "(" +
               a + ", " + racun + ", 1); ";
    };
    const auto stornoLinija = [&](const char* kolicina) {
        return "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
               "VALUES (" +
               n + ", 1, " + kolicina + ", -25); ";
    };
    const QString linijaA = "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + a;
    const QString linijaN =
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" + n + ", 1, 7)";
    const QString stornirajA =
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("S") + " WHERE ID = " + a;

    // Each case one transaction of the sales clerk over a plain connection.
    const struct {
        QString sql;
        const char* state;
        const char* poslije;
    } slucajevi[] = {
        {otvori("knjizenje_racuna_blagajne", a) + linijaA, "P0001", "A: Z 25 N: -"},
        {otvori("generiranje_zaduzenja", a) + linijaA, "P0001", "A: Z 25 N: -"},
        {otvori("automatsko_zaduzenje", a) + linijaA, "P0001", "A: Z 25 N: -"},
        {otvori("storno_dokumenta", a) + stornirajA, "P0001", "A: Z 25 N: -"},
        // A storno reference from a document of an earlier transaction, or from the source itself.
        {referenca(o) + otvori("storno_dokumenta", a) + stornirajA, "P0001", "A: Z 25 N: -"},
        {referenca(a) + otvori("storno_dokumenta", a) + stornirajA, "P0001", "A: Z 25 N: -"},
        // A new document opens on the booking's or the generator's path, not the closed one beside it.
        {novi("Z") + otvori("knjizenje_racuna_blagajne", n) + linijaA, "P0001", "A: Z 25 N: -"},
        {novi("A") + otvori("generiranje_zaduzenja", n) + otvori("generiranje_zaduzenja", a) + linijaA,
         "P0001", "A: Z 25 N: -"},
        // The marks are the database's own.
        {"INSERT INTO welmo_putevi.NovaZaglavlja (Transakcija, Proces, Kljuc) VALUES (pg_current_xact_id(), "
         "pg_backend_pid(), " +
             a + ")",
         "42501", "A: Z 25 N: -"},
        {"INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc) VALUES ('knjizenje_racuna_blagajne', " + a +
             ")",
         "42501", "A: Z 25 N: -"},
        // The runs' own documents: the storno's source, the booking's and the generator's new document.
        // A storno document that does not take the source's quantities back.
        {stornoN + referenca(n) + otvori("storno_dokumenta", a) + stornirajA, "P0001", "A: Z 25 N: -"},
        {stornoN + referenca(n) + stornoLinija("-1") + otvori("storno_dokumenta", a) + stornirajA, "P0001",
         "A: Z 25 N: -"},
        {stornoN + referenca(n) + stornoLinija("-2") + otvori("storno_dokumenta", a) + stornirajA, "",
         "A: S 25 N: - -25"},
        {novi("Z") + otvori("knjizenje_racuna_blagajne", n) + linijaN, "", "A: Z 25 N: Z 7"},
        {novi("A") + otvori("generiranje_zaduzenja", n) + linijaN, "", "A: Z 25 N: A 7"},
        {novi("O") + otvori("automatsko_zaduzenje", n) + linijaN, "", "A: Z 25 N: O 7"},
        {novi("O") + otvori("automatsko_zaduzenje", n) + otvori("automatsko_zaduzenje", a) + linijaA, "P0001",
         "A: Z 25 N: -"},
    };
    auto prodavac = kao(kZProdavac);
    for (const auto& c : slucajevi) {
        pripremi();
        EXPECT_EQ(stanjeNaredbe(*prodavac, c.sql).toStdString(), c.state) << c.sql.toStdString();
        EXPECT_EQ(dokumenti(), c.poslije) << c.sql.toStdString();
    }

    // A later transaction books the next receipt into the day's document the booking made while it
    // is closed, neither posted since nor fiscalized; the generator's document takes its prices
    // while it is generated.
    const QString jos =
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" + n + ", 2, 9)";
    pripremi();
    ASSERT_EQ(
        stanjeNaredbe(*prodavac, novi("Z") + otvori("knjizenje_racuna_blagajne", n) + linijaN).toStdString(),
        "");
    EXPECT_EQ(stanjeNaredbe(*prodavac, otvori("generiranje_zaduzenja", n) + jos).toStdString(), "P0001");
    EXPECT_EQ(stanjeNaredbe(*prodavac, otvori("knjizenje_racuna_blagajne", n) + jos).toStdString(), "");
    EXPECT_EQ(dokumenti(), "A: Z 25 N: Z 7,9");
    // Posted (by the posting, which writes its voucher with it: here the owner) and moved back to
    // closed (open to the user), it is no longer the booking's.
    vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("K") +
                       " WHERE ID = " + n);
    EXPECT_EQ(stanjeNaredbe(*prodavac, "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " +
                                           statusa("Z") + " WHERE ID = " + n)
                  .toStdString(),
              "");
    EXPECT_EQ(stanjeNaredbe(*prodavac,
                            otvori("knjizenje_racuna_blagajne", n) + QString(jos).replace(", 2, 9", ", 3, 9"))
                  .toStdString(),
              "P0001");
    EXPECT_EQ(dokumenti(), "A: Z 25 N: Z 7,9");
    // Nor is a fiscalized one.
    pripremi();
    ASSERT_EQ(
        stanjeNaredbe(*prodavac, novi("Z") + otvori("knjizenje_racuna_blagajne", n) + linijaN).toStdString(),
        "");
    vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET FisJIR = 'jir-1' WHERE ID = " + n);
    EXPECT_EQ(stanjeNaredbe(*prodavac,
                            otvori("knjizenje_racuna_blagajne", n) + QString(jos).replace(", 2, 9", ", 3, 9"))
                  .toStdString(),
              "P0001");
    EXPECT_EQ(dokumenti(), "A: Z 25 N: Z 7");

    pripremi();
    ASSERT_EQ(
        stanjeNaredbe(*prodavac, novi("A") + otvori("generiranje_zaduzenja", n) + linijaN).toStdString(), "");
    const QString cijena = "UPDATE FakturiranjeStavke SET IzlaznaCijena = 8 WHERE ZaglavljeID = " + n;
    EXPECT_EQ(stanjeNaredbe(*prodavac, otvori("knjizenje_racuna_blagajne", n) + cijena).toStdString(),
              "P0001");
    EXPECT_EQ(stanjeNaredbe(*prodavac, otvori("generiranje_zaduzenja", n) + cijena).toStdString(), "");
    EXPECT_EQ(dokumenti(), "A: Z 25 N: A 8");
    // Closed by its user, it is no longer the generator's, not even moved back to generated (by a
    // run that makes a document from it: here the owner).
    for (const char* oznaka : {"Z", "A"}) {
        if (QLatin1String(oznaka) == QLatin1String("Z"))
            EXPECT_EQ(stanjeNaredbe(*prodavac, "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " +
                                                   statusa(oznaka) + " WHERE ID = " + n)
                          .toStdString(),
                      "");
        else
            vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa(oznaka) +
                               " WHERE ID = " + n);
        EXPECT_EQ(stanjeNaredbe(*prodavac,
                                otvori("generiranje_zaduzenja", n) + QString(cijena).replace("= 8", "= 1"))
                      .toStdString(),
                  "P0001");
    }
    EXPECT_EQ(dokumenti(), "A: Z 25 N: A 8");

    // The automatic charge's document takes the day's next items while it is processed; posted
    // and moved back, it is the run's no more.
    pripremi();
    ASSERT_EQ(stanjeNaredbe(*prodavac, novi("O") + otvori("automatsko_zaduzenje", n) + linijaN).toStdString(),
              "");
    EXPECT_EQ(stanjeNaredbe(*prodavac, otvori("automatsko_zaduzenje", n) + jos).toStdString(), "");
    // (Both moves are the runs' that write a voucher or a document with them: here the owner.)
    for (const char* oznaka : {"K", "O"})
        vlasnik()->Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa(oznaka) +
                           " WHERE ID = " + n);
    EXPECT_EQ(
        stanjeNaredbe(*prodavac, otvori("automatsko_zaduzenje", n) + QString(jos).replace(", 2, 9", ", 3, 9"))
            .toStdString(),
        "P0001");
    EXPECT_EQ(dokumenti(), "A: Z 25 N: O 7,9");
}

// The runs over a period or a selection change a closed document's held columns they write and no
// other, and add or delete no line: the rounding its amounts, the purchase-price run its purchase
// prices, the recalculation its prices, taxes and margins, the renumbering the header's number.
TEST_F(ZastiteBaze, ASetBasedRunChangesOnlyTheColumnsItWritesOfAClosedDocument) {
    const QString zaglavlje = "'00000000-0000-0000-0000-0000000000d7'";
    const QString stavka = "'00000000-0000-0000-0000-0000000000d8'";
    // A purchasing clerk ("Izmjena" of purchasing) runs the purchasing price tools.
    const QString nabava = "zastita_nabava_" + kPid;
    testsupport::kreirajKorisnikaPrograma(nabava, kLozinka);
    {
        auto su = vlasnik();
        su->Execute(
            "INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), uid, name FROM sysusers "
            "WHERE login = '" +
            nabava + "'");
    }
    for (const char* o : {"Pristup", "Pregled", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(nabava, QStringLiteral("Nabava"), QString::fromLatin1(o));
    {
        auto su = vlasnik();
        su->Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' "
                    "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
        su->Execute(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno) SELECT 'Primke zastite', 1 "
            "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Primke zastite')");
        su->Execute(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni) SELECT 'Primka zastite', ID, 1 "
            "FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Primke zastite' AND NOT EXISTS "
            "(SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Primka zastite')");
    }
    const auto pripremi = [&] {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + zaglavlje +
                    "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + zaglavlje);
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, DokumentFakturiranjaID, Broj, Datum, Opis, "
                    "StatusKnjizenjaID) "
                    "VALUES (" +
                    zaglavlje +
                    ", (SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Primka zastite'), 3, "
                    "'2026-12-18', 'prva', "
                    "(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1))");
        su->Execute(
            "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, UlaznaKolicina, UlaznaCijena, "
            "IzlaznaCijena, IzlazniIznos, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos) VALUES (" +
            stavka + ", " + zaglavlje + ", 1, 2, 10, 6, 5, 3, 6)");
    };
    // Number and description | quantity, purchase and selling price, amount, cost price and amount.
    const auto dokument = [&] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT z.Broj || ' ' || z.Opis || ' |' || coalesce((SELECT string_agg(' ' || concat_ws(' ', "
                "s.UlaznaKolicina::numeric(9, 2), s.UlaznaCijena::numeric(9, 2), s.IzlaznaCijena::numeric(9, "
                "2), "
                "s.IzlazniIznos::numeric(9, 2), s.UlaznaNabavnaCijena::numeric(9, 2), "
                "s.UlaznaNabavnaCijenaIznos::numeric(9, 2)), ';' ORDER BY s.RedniBroj) FROM "
                "FakturiranjeStavke s "
                "WHERE s.ZaglavljeID = z.ID), '') FROM FakturiranjeZaglavlja z WHERE z.ID = " +
                zaglavlje)
            .toString()
            .toStdString();
    };
    const char* const kIsti = "3 prva | 2.00 10.00 6.00 5.00 3.00 6.00";
    pripremi();
    ASSERT_EQ(dokument(), kIsti);

    const auto otvori = [](const char* put) {
        return QString("SELECT welmo_putevi.OtvoriPut('%1'); ").arg(put);
    };
    const QString linija = "UPDATE FakturiranjeStavke SET %1 WHERE ID = " + stavka;
    const QString nova = "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, UlaznaKolicina) VALUES (" +
                         zaglavlje + ", 2, 1)";
    const QString brisanje = "DELETE FROM FakturiranjeStavke WHERE ID = " + stavka;
    const QString opis = "UPDATE FakturiranjeZaglavlja SET Opis = 'druga' WHERE ID = " + zaglavlje;
    const struct {
        const QString& korisnik;
        QString sql;
        const char* state;
        const char* poslije;
    } slucajevi[] = {
        // The rounding of stored amounts.
        {kZSkladistar, otvori("korekcija_iznosa") + linija.arg("IzlazniIznos = 5.01"), "",
         "3 prva | 2.00 10.00 6.00 5.01 3.00 6.00"},
        {kZSkladistar, otvori("korekcija_iznosa") + linija.arg("UlaznaCijena = 1"), "P0001", kIsti},
        {kZSkladistar, otvori("korekcija_iznosa") + linija.arg("IzlazniIznos = 1, UlaznaKolicina = 9"),
         "P0001", kIsti},
        {kZSkladistar, otvori("korekcija_iznosa") + nova, "P0001", kIsti},
        {kZSkladistar, otvori("korekcija_iznosa") + brisanje, "P0001", kIsti},
        {kZSkladistar, otvori("korekcija_iznosa") + opis, "P0001", kIsti},
        // The purchase prices of a period.
        {kZSkladistar,
         otvori("obrada_nabavne_cijene") +
             linija.arg("UlaznaNabavnaCijena = 4, UlaznaNabavnaCijenaIznos = 8"),
         "", "3 prva | 2.00 10.00 6.00 5.00 4.00 8.00"},
        {kZSkladistar, otvori("obrada_nabavne_cijene") + linija.arg("UlaznaKolicina = 9"), "P0001", kIsti},
        {kZSkladistar, otvori("obrada_nabavne_cijene") + nova, "P0001", kIsti},
        // The renumbering: the number, nothing of the lines.
        {kZSkladistar,
         otvori("prenumeriranje") + "UPDATE FakturiranjeZaglavlja SET Broj = 8 WHERE ID = " + zaglavlje, "",
         "8 prva | 2.00 10.00 6.00 5.00 3.00 6.00"},
        {kZSkladistar, otvori("prenumeriranje") + linija.arg("UlaznaNabavnaCijena = 4"), "P0001", kIsti},
        // The recalculation for corrected prices (the manager's right, who only looks at the
        // documents): it selects open and processed documents only, so a closed one's prices stay
        // even on its path, and the price and amount no longer go apart.
        {kZVoditelj, otvori("preracun_zbog_korekcije") + linija.arg("IzlaznaCijena = 7, UlaznaCijena = 11"),
         "42501", kIsti},
        {kZVoditelj,
         otvori("preracun_zbog_korekcije") +
             "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije', ARRAY[" + zaglavlje + "]::uuid[]); " +
             linija.arg("IzlaznaCijena = 7, IzlazniIznos = 14"),
         "42501", kIsti},
        {kZVoditelj, otvori("preracun_zbog_korekcije") + linija.arg("UlaznaKolicina = 9"), "P0001", kIsti},
        {kZVoditelj, otvori("preracun_zbog_korekcije") + brisanje, "P0001", kIsti},
        {kZPoslovoda, otvori("preracun_zbog_korekcije") + opis, "P0001", kIsti},
        // The purchasing tools: the purchase price and amount only.
        {nabava,
         otvori("usklada_nabavnih_cijena") +
             linija.arg("UlaznaNabavnaCijena = 4, UlaznaNabavnaCijenaIznos = 8"),
         "", "3 prva | 2.00 10.00 6.00 5.00 4.00 8.00"},
        {nabava, otvori("usklada_nabavnih_cijena") + linija.arg("UlaznaCijena = 1"), "P0001", kIsti},
        {nabava, otvori("usklada_nabavnih_cijena") + nova, "P0001", kIsti},
        {nabava,
         otvori("nabavne_iz_prosjecnog_ruca") +
             linija.arg("UlaznaNabavnaCijena = 4, UlaznaNabavnaCijenaIznos = 8"),
         "", "3 prva | 2.00 10.00 6.00 5.00 4.00 8.00"},
        {nabava, otvori("nabavne_iz_prosjecnog_ruca") + linija.arg("IzlaznaCijena = 1"), "P0001", kIsti},
        {nabava, otvori("nabavne_iz_prosjecnog_ruca") + brisanje, "P0001", kIsti},
    };
    for (const auto& c : slucajevi) {
        pripremi();
        auto veza = kao(c.korisnik);
        EXPECT_EQ(stanjeNaredbe(*veza, c.sql).toStdString(), c.state) << c.sql.toStdString();
        EXPECT_EQ(dokument(), c.poslije) << c.sql.toStdString();
    }
}

// The old forms of the path question are gone: no hold asks them, and no program user reaches them.
TEST_F(ZastiteBaze, TheOldPathQuestionsAreGone) {
    auto blagajnik = kao(kZBlagajnik);
    EXPECT_EQ(stanjeNaredbe(*blagajnik, "SELECT welmo_putevi.PutOtvoren()").toStdString(), "42883");
    EXPECT_EQ(
        stanjeNaredbe(*blagajnik, "SELECT welmo_putevi.PutOtvoren('korekcija_iznosa'::text)").toStdString(),
        "42883");
    EXPECT_EQ(vlasnik()
                  ->ExecuteScalar("SELECT count(*) FROM pg_proc WHERE prosrc ~* 'PutOtvoren\\(\\s*\\)' OR "
                                  "prosrc ~* 'PutOtvoren\\(\\s*''[a-z_]+''(::text)?\\s*\\)'")
                  .toInt(),
              0);
}

// A closed document a sales clerk cancels from a plain connection with a storno of his own writing
// (a header, its reference, a line taking the quantity back, the storno's path, "S") stays as the
// storno left it: its lines are not rewritten, it does not leave "S" for an open or closed status,
// and the storno document is not deleted, its quantities and its reference not changed. The
// runs' moves to a status that holds pass; the status control clears "S", and then nothing of it
// is held. A database upgraded with such a document already cancelled holds it too.
TEST_F(ZastiteBaze, ACancelledDocumentAndItsStornoStayAsTheStornoLeftThem) {
    const QString a = "'00000000-0000-0000-0000-000000005a01'"; // closed, then cancelled
    const QString n = "'00000000-0000-0000-0000-000000005a02'"; // the clerk's storno of it
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    {
        auto su = vlasnik();
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"K", "Knjižen"},
                                            {"R", "Rezerviran dokument"},
                                            {"S", "Storniran dokument"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
    }
    // The closed document A of 2 × 25,00, as the owner sets it up.
    const auto pripremi = [&] {
        auto su = vlasnik();
        su->Execute("DELETE FROM FakturiranjeZaglavljaReference WHERE TemeljniDokumentID = " + a +
                    " OR RacunID = " + n + "; DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" + a +
                    ", " + n + "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + a + ", " + n + ")");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES (" + a +
                    ", 51, '2026-12-19', " + statusa("Z") + ")");
        su->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
                    "VALUES (" +
                    a + ", 1, 2, 25)");
    };
    // The clerk's storno of A in one transaction.
    const QString zapisStorna =
        "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES (" + n +
        ", 52, '2026-12-19'); INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
        "Storniranje) VALUES (" +
        a + ", " + n +
        ", 1); INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) "
        "VALUES (" +
        n + ", 1, -2, 25); ";
    const QString otvoriStorno =
        "SELECT welmo_putevi.OtvoriPut('storno_dokumenta', ARRAY[" + a + "::uuid]); ";
    const QString uS =
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("S") + " WHERE ID = " + a;
    // "A: S 2×25 N: - -2×25 R: 1" as the owner reads them: each document's status ('-' for none)
    // and lines (quantity × price), the storno references.
    const auto dokumenti = [&] {
        return vlasnik()
            ->ExecuteScalar(
                "SELECT string_agg(x.k || ': ' || coalesce((SELECT s.Oznaka::text FROM FakturiranjeZaglavlja "
                "z "
                "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = x.id), CASE WHEN EXISTS "
                "(SELECT 1 FROM FakturiranjeZaglavlja z WHERE z.ID = x.id) THEN '-' ELSE 'x' END) || "
                "coalesce(' ' || (SELECT string_agg(t.IzlaznaKolicina::numeric(9, 0) || '×' || "
                "t.IzlaznaCijena::numeric(9, 0), ',' ORDER BY t.RedniBroj) FROM FakturiranjeStavke t WHERE "
                "t.ZaglavljeID = x.id), ''), ' ' ORDER BY x.k) || ' R: ' || (SELECT count(*) FROM "
                "FakturiranjeZaglavljaReference r WHERE r.TemeljniDokumentID = " +
                a + " AND r.RacunID = " + n + " AND r.Storniranje = 1) FROM (VALUES ('A', " + a +
                "::uuid), ('N', " + n + "::uuid)) x(k, id)")
            .toString()
            .toStdString();
    };
    const auto status = [&](const QString& kljuc, const char* oznaka) {
        return "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " +
               (oznaka ? statusa(oznaka) : QString("NULL")) + " WHERE ID = " + kljuc + "; ";
    };
    const QString cijenaA = "UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + a;
    const char* stornirano = "A: S 2×25 N: - -2×25 R: 1";

    // Each case one transaction of the sales clerk after his storno, or of the controller.
    const struct {
        const QString& tko;
        QString sql;
        const char* state;
        const char* poslije;
    } slucajevi[] = {
        {kZProdavac, cijenaA, "P0001", stornirano},
        {kZProdavac,
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) VALUES (" +
             a + ", 2, 1, 9)",
         "P0001", stornirano},
        {kZProdavac, "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + a, "P0001", stornirano},
        // Moved back, to open or to closed, it would be rewritten and its storno deleted.
        {kZProdavac, status(a, nullptr) + cijenaA, "P0001", stornirano},
        {kZProdavac, status(a, "R"), "P0001", stornirano},
        {kZProdavac, status(a, "Z"), "P0001", stornirano},
        {kZProdavac, "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + a, "P0001", stornirano},
        {kZProdavac, "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + n, "P0001", stornirano},
        {kZProdavac, "UPDATE FakturiranjeStavke SET IzlaznaKolicina = -1 WHERE ZaglavljeID = " + n, "P0001",
         stornirano},
        {kZProdavac, "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + n, "P0001", stornirano},
        {kZProdavac,
         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena) VALUES (" +
             n + ", 2, 2, 25)",
         "P0001", stornirano},
        {kZProdavac, "DELETE FROM FakturiranjeZaglavljaReference WHERE RacunID = " + n, "P0001", stornirano},
        {kZProdavac, "UPDATE FakturiranjeZaglavljaReference SET Storniranje = 0 WHERE RacunID = " + n,
         "P0001", stornirano},
        // The storno document's price and a line without a quantity stay its own to write.
        {kZProdavac, "UPDATE FakturiranjeStavke SET IzlaznaCijena = 24 WHERE ZaglavljeID = " + n, "",
         "A: S 2×25 N: - -2×24 R: 1"},
        // Posted, it holds as any posted document does.
        {kZProdavac, status(a, "K"), "", "A: K 2×25 N: - -2×25 R: 1"},
        {kZProdavac, status(a, "K") + cijenaA, "P0001", stornirano},
        // The status control clears it (its right's path); then the storno is an open document again.
        {kZKontrolor,
         "SELECT welmo_putevi.OtvoriPut('status_dokumenta', ARRAY[" + a + "::uuid]); " + status(a, nullptr),
         "", "A: - 2×25 N: - -2×25 R: 1"},
    };
    auto prodavac = kao(kZProdavac);
    for (const auto& c : slucajevi) {
        pripremi();
        ASSERT_EQ(stanjeNaredbe(*prodavac, zapisStorna + otvoriStorno + uS).toStdString(), "");
        ASSERT_EQ(dokumenti(), stornirano);
        EXPECT_EQ(stanjeNaredbe(*kao(c.tko), c.sql).toStdString(), c.state) << c.sql.toStdString();
        EXPECT_EQ(dokumenti(), c.poslije) << c.sql.toStdString();
    }
    // Cleared by the controller, the storno is deleted by its clerk (its reference goes with it).
    EXPECT_EQ(stanjeNaredbe(*prodavac, "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + n +
                                           "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + n)
                  .toStdString(),
              "");
    EXPECT_EQ(dokumenti(), "A: - 2×25 N: x R: 0");

    // A document cancelled before the upgrade (written by the owner, who opens no path) is held once
    // the upgrade's scripts run again over it.
    pripremi();
    vlasnik()->Execute(zapisStorna + uS);
    ASSERT_EQ(stanjeNaredbe(*prodavac, cijenaA).toStdString(), "");
    vlasnik()->Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 25 WHERE ZaglavljeID = " + a);
    for (const schema::Script& s : schema::bundledScripts())
        if (s.number == 1593 || s.number == 1594)
            vlasnik()->Execute(schema::withDefinitions(s.sql));
    // As after every run of the scripts, the protections are arranged again (the trigger functions'
    // search path among them).
    vlasnik()->Execute("SELECT UrediZastiteBaze()");
    EXPECT_EQ(stanjeNaredbe(*prodavac, cijenaA).toStdString(), "P0001");
    EXPECT_EQ(stanjeNaredbe(*prodavac, "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + n).toStdString(),
              "P0001");
    EXPECT_EQ(dokumenti(), stornirano);
}

namespace {

// A unit with two tills on 19.12.2026, the first booking into the unit's day document kind, the
// second into another kind; the till day's status rows of each case are the owner's.
struct DanBlagajne {
    QString ro = "'00000000-0000-0000-0000-0000000000e5'";
    QString pj = "'00000000-0000-0000-0000-0000000000e1'";
    QString dok = "'00000000-0000-0000-0000-0000000000e2'";
    QString drugiDok = "'00000000-0000-0000-0000-0000000000e7'";
    QString blagajna = "'00000000-0000-0000-0000-0000000000e3'";
    QString druga = "'00000000-0000-0000-0000-0000000000e4'";
    QString dokument = "'00000000-0000-0000-0000-0000000000e6'";

    void pripremi(ado::TADOConnection& su) const {
        su.Execute("INSERT INTO RadneOrganizacije (ID, Naziv) VALUES (" + ro +
                   ", 'Kavana d.o.o.') ON CONFLICT DO NOTHING");
        su.Execute("INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv) VALUES (" + pj +
                   ", " + ro + ", 'Kavana') ON CONFLICT DO NOTHING");
        su.Execute("INSERT INTO FakturiranjeDokumenti (ID, Naziv) VALUES (" + dok + ", 'Prodaja POS'), (" +
                   drugiDok + ", 'Prodaja šank') ON CONFLICT DO NOTHING");
        su.Execute("INSERT INTO POSBlagajnaBlagajne (ID, PoslovnaJedinicaID, DefDokumentFakturiranjaID) "
                   "VALUES (" +
                   blagajna + ", " + pj + ", " + dok + "), (" + druga + ", " + pj + ", " + drugiDok +
                   ") ON CONFLICT DO NOTHING");
        su.Execute("DELETE FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = " + pj +
                   "; DELETE FROM FakturiranjeStatusiBlagajne WHERE PoslovnaJedinicaID = " + pj +
                   "; DELETE FROM POSBlagajnaZaglavlja WHERE PoslovnaJedinicaID = " + pj +
                   "; DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + dokument +
                   "; DELETE FROM FakturiranjeZaglavlja WHERE ID = " + dokument);
    }
    QString status(const QString& till, const char* datum, const char* zakljucena) const {
        return QString("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, "
                       "Zakljucena, GotovinaEUR) VALUES (%1, %2, '%3', %4, 40); ")
            .arg(pj, till, datum, zakljucena);
    }
    QString statusProdaje(const char* datum, const char* zakljucena) const {
        return QString("INSERT INTO FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, Datum, "
                       "Zakljucena, GotovinaEUR) VALUES (%1, %2, '%3', %4, 40); ")
            .arg(pj, dok, datum, zakljucena);
    }
    // A receipt of the till that day, booked into the day's document.
    QString racun(const QString& till) const {
        return "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "POSBlagajnaBlagajnaID, Datum, Broj, GeneriranFakturiranjeZaglavljaID) VALUES (" +
               ro + ", " + pj + ", " + till + ", '2026-12-19', 8, " + dokument + "); ";
    }
    QString noviDokument() const {
        return "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum, Broj, StatusKnjizenjaID) VALUES (" +
               dokument + ", " + ro + ", " + pj + ", " + dok +
               ", '2026-12-19', 1, (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1)); "
               "SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne', ARRAY[" +
               dokument +
               "::uuid]); INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) VALUES (" +
               dokument + ", 1, 7)";
    }
};

} // namespace

// The till's booking writes the day's document of its till day while that day is open: once the
// closing of a till booking into it (by its default kind or by a receipt of the till) or of the
// cash-sales register of its kind has marked the day, the path no longer opens for it, neither
// for the document the booking made nor for a new one.
TEST_F(ZastiteBaze, AClosedTillDaysDocumentIsNoLongerOpenToTheBooking) {
    const DanBlagajne d;
    {
        auto su = vlasnik();
        su->Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' "
                    "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
    }
    const QString jos =
        "SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne', ARRAY[" + d.dokument +
        "::uuid]); UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + d.dokument;
    const auto cijena = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT string_agg(IzlaznaCijena::numeric(9, 0)::text, ',') FROM "
                            "FakturiranjeStavke WHERE ZaglavljeID = " +
                            d.dokument)
            .toString()
            .toStdString();
    };
    const struct {
        QString stanjeDana; // the owner's rows after the booking made the document
        const char* state;
        const char* cijena;
    } slucajevi[] = {
        {"", "", "1"},
        {d.status(d.blagajna, "2026-12-19", "0"), "", "1"},
        {d.status(d.blagajna, "2026-12-19", "NULL"), "", "1"},
        {d.status(d.blagajna, "2026-12-19", "1"), "P0001", "7"},
        {d.status(d.blagajna, "2026-12-19 00:00:00", "1") + d.status(d.blagajna, "2026-12-20", "0"), "P0001",
         "7"},
        // Another day of the till, another till of the unit with its own kind.
        {d.status(d.blagajna, "2026-12-18", "1"), "", "1"},
        {d.status(d.druga, "2026-12-19", "1"), "", "1"},
        // That till's receipt booked into the document binds it to that till's day.
        {d.status(d.druga, "2026-12-19", "1") + d.racun(d.druga), "P0001", "7"},
        {d.status(d.druga, "2026-12-19", "0") + d.racun(d.druga), "", "1"},
        {d.statusProdaje("2026-12-19", "1"), "P0001", "7"},
        {d.statusProdaje("2026-12-19", "0"), "", "1"},
    };
    auto kasa = kao(kZKasa);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.stanjeDana.toStdString());
        d.pripremi(*vlasnik());
        ASSERT_EQ(stanjeNaredbe(*kasa, d.noviDokument()).toStdString(), "");
        if (!c.stanjeDana.isEmpty())
            vlasnik()->Execute(c.stanjeDana);
        EXPECT_EQ(stanjeNaredbe(*kasa, jos).toStdString(), c.state);
        EXPECT_EQ(cijena(), c.cijena);
    }
    // A new document of a closed day takes no line either.
    d.pripremi(*vlasnik());
    vlasnik()->Execute(d.status(d.blagajna, "2026-12-19", "1"));
    EXPECT_EQ(stanjeNaredbe(*kasa, d.noviDokument()).toStdString(), "P0001");
    EXPECT_EQ(cijena(), "");
}

// A closed till day stays closed for program users: its status row keeps its mark and its amounts
// and is not deleted, and the day takes no second row; an open day is theirs to change and to
// close, and the closing transaction writes the cash split into the row it closed. The owner's
// maintenance may reopen it.
TEST_F(ZastiteBaze, AClosedTillDayCannotBeReopenedChangedOrDeleted) {
    const DanBlagajne d;
    const QString pos = "POSBlagajnaStatusiBlagajne";
    const QString prodaja = "FakturiranjeStatusiBlagajne";
    const auto gdje = [&](const char* datum) {
        return " WHERE PoslovnaJedinicaID = " + d.pj + " AND Datum = '" + datum + "'";
    };
    // "19 1 40 / 20 0 40 | 19 1 40 / 20 0 40": day, mark and counted euro of the till's rows, then
    // of the register's, as the owner reads them.
    const auto stanjeDana = [&] {
        QString r;
        for (const QString& t : {pos, prodaja})
            r += vlasnik()
                     ->ExecuteScalar(
                         "SELECT string_agg(to_char(Datum, 'DD') || ' ' || coalesce(Zakljucena::text, "
                         "'-') || ' ' || coalesce(GotovinaEUR::numeric(9, 0)::text, '-'), ' / ' "
                         "ORDER BY Datum) FROM " +
                         t + " WHERE PoslovnaJedinicaID = " + d.pj)
                     .toString() +
                 (t == pos ? " | " : "");
        return r.toStdString();
    };
    const char* pocetno = "19 1 40 / 20 0 40 | 19 1 40 / 20 0 40";
    const struct {
        QString sql;
        const char* state;
        const char* poslije;
    } slucajevi[] = {
        {"UPDATE " + pos + " SET Zakljucena = 0" + gdje("2026-12-19"), "P0001", pocetno},
        {"UPDATE " + pos + " SET Zakljucena = NULL WHERE PoslovnaJedinicaID = " + d.pj, "P0001", pocetno},
        {"UPDATE " + pos + " SET Datum = '2026-12-25' WHERE Zakljucena = 1 AND PoslovnaJedinicaID = " + d.pj,
         "P0001", pocetno},
        {"UPDATE " + pos + " SET GotovinaEUR = 1 WHERE Zakljucena = 1 AND PoslovnaJedinicaID = " + d.pj,
         "P0001", pocetno},
        {"DELETE FROM " + pos + gdje("2026-12-19"), "P0001", pocetno},
        {d.status(d.blagajna, "2026-12-19 08:00", "0"), "P0001", pocetno},
        {"UPDATE " + pos + " SET Datum = '2026-12-19'" + gdje("2026-12-20"), "P0001", pocetno},
        {"UPDATE " + prodaja + " SET Zakljucena = 0 WHERE Zakljucena = 1 AND PoslovnaJedinicaID = " + d.pj,
         "P0001", pocetno},
        {"UPDATE " + prodaja + " SET IznosPologa = 5 WHERE Zakljucena = 1 AND PoslovnaJedinicaID = " + d.pj,
         "P0001", pocetno},
        {"DELETE FROM " + prodaja + gdje("2026-12-19"), "P0001", pocetno},
        {d.statusProdaje("2026-12-19", "0"), "P0001", pocetno},
        // The open day: changed, deleted, closed with its cash split in the closing transaction.
        {"UPDATE " + pos + " SET GotovinaEUR = 45 WHERE Zakljucena = 0 AND PoslovnaJedinicaID = " + d.pj, "",
         "19 1 40 / 20 0 45 | 19 1 40 / 20 0 40"},
        {"DELETE FROM " + prodaja + gdje("2026-12-20"), "", "19 1 40 / 20 0 40 | 19 1 40"},
        {"UPDATE " + pos + " SET Zakljucena = 1 WHERE Zakljucena = 0; UPDATE " + pos +
             " SET GotovinaEUR = 52 WHERE Datum = '2026-12-20'",
         "", "19 1 40 / 20 1 52 | 19 1 40 / 20 0 40"},
        {"UPDATE " + prodaja + " SET Zakljucena = 1 WHERE Zakljucena = 0; UPDATE " + prodaja +
             " SET GotovinaEUR = 52, IznosPologaNaKrajuEUR = 10 WHERE Datum = '2026-12-20'",
         "", "19 1 40 / 20 0 40 | 19 1 40 / 20 1 52"},
        // Closing in the same transaction does not open another closed day's cash.
        {"UPDATE " + pos + " SET Zakljucena = 1 WHERE Zakljucena = 0; UPDATE " + pos +
             " SET GotovinaEUR = 52 WHERE PoslovnaJedinicaID = " + d.pj,
         "P0001", pocetno},
    };
    const QString pocetak = d.status(d.blagajna, "2026-12-19", "1") +
                            d.status(d.blagajna, "2026-12-20", "0") + d.statusProdaje("2026-12-19", "1") +
                            d.statusProdaje("2026-12-20", "0");
    auto kasa = kao(kZKasa);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql.toStdString());
        d.pripremi(*vlasnik());
        vlasnik()->Execute(pocetak);
        ASSERT_EQ(stanjeDana(), pocetno);
        EXPECT_EQ(stanjeNaredbe(*kasa, c.sql).toStdString(), c.state);
        EXPECT_EQ(stanjeDana(), c.poslije);
    }
    // Closed in an earlier transaction, the cash split is kept.
    d.pripremi(*vlasnik());
    vlasnik()->Execute(pocetak);
    ASSERT_EQ(
        stanjeNaredbe(*kasa, "UPDATE " + pos +
                                 " SET Zakljucena = 1 WHERE Zakljucena = 0 AND PoslovnaJedinicaID = " + d.pj)
            .toStdString(),
        "");
    EXPECT_EQ(stanjeNaredbe(*kasa, "UPDATE " + pos + " SET GotovinaEUR = 60 WHERE Datum = '2026-12-20'")
                  .toStdString(),
              "P0001");
    EXPECT_EQ(stanjeDana(), "19 1 40 / 20 1 40 | 19 1 40 / 20 0 40");
    // The owner's maintenance reopens a day.
    vlasnik()->Execute("UPDATE " + pos + " SET Zakljucena = 0 WHERE PoslovnaJedinicaID = " + d.pj);
    EXPECT_EQ(stanjeDana(), "19 0 40 / 20 0 40 | 19 1 40 / 20 0 40");

    // A user who may clear a closed document's status corrects a closed day by hand; the settings
    // right alone does not, not even to a shop manager who changes the sales documents.
    const struct {
        const QString& ime;
        QString sql;
        const char* state;
        const char* poslije;
    } kontrola[] = {
        {kZKontrolor, "UPDATE " + pos + " SET Zakljucena = 0" + gdje("2026-12-19"), "",
         "19 0 40 / 20 0 40 | 19 1 40 / 20 0 40"},
        {kZKontrolor, "UPDATE " + pos + " SET GotovinaEUR = 35" + gdje("2026-12-19"), "",
         "19 1 35 / 20 0 40 | 19 1 40 / 20 0 40"},
        {kZKontrolor, "DELETE FROM " + pos + gdje("2026-12-19"), "", "20 0 40 | 19 1 40 / 20 0 40"},
        {kZKontrolor, d.status(d.blagajna, "2026-12-19 08:00", "0"), "",
         "19 1 40 / 19 0 40 / 20 0 40 | 19 1 40 / 20 0 40"},
        {kZKontrolor, "UPDATE " + prodaja + " SET Zakljucena = 0" + gdje("2026-12-19"), "",
         "19 1 40 / 20 0 40 | 19 0 40 / 20 0 40"},
        {kZKontrolor, "DELETE FROM " + prodaja + gdje("2026-12-19"), "", "19 1 40 / 20 0 40 | 20 0 40"},
        {kZPoslovoda, "UPDATE " + pos + " SET Zakljucena = 0" + gdje("2026-12-19"), "P0001", pocetno},
        {kZPoslovoda, "DELETE FROM " + prodaja + gdje("2026-12-19"), "P0001", pocetno},
    };
    for (const auto& c : kontrola) {
        SCOPED_TRACE((c.ime + ": " + c.sql).toStdString());
        d.pripremi(*vlasnik());
        vlasnik()->Execute(pocetak);
        ASSERT_EQ(stanjeDana(), pocetno);
        EXPECT_EQ(stanjeNaredbe(*kao(c.ime), c.sql).toStdString(), c.state);
        EXPECT_EQ(stanjeDana(), c.poslije);
    }
}

// A closed document moves on to invoiced, processed or generated only with a document made from
// it, judged when the transaction commits: the sales clerk's own header beside it, or his link to
// a header without lines or without its goods, or to an older document of other goods, is refused
// in Croatian and leaves it closed, in whatever order he writes them. A header with lines of its
// goods, linked as the runs link them, moves it, the link written before or after the status.
TEST_F(ZastiteBaze, AClosedDocumentMovesOnOnlyWithADocumentMadeFromIt) {
    const QString izvor = "'00000000-0000-0000-0000-000000007a01'"; // closed: 2 screws at 25,00
    const QString drugi = "'00000000-0000-0000-0000-000000007a02'"; // an older document of nuts
    const QString novi = "'00000000-0000-0000-0000-000000007a03'";  // the clerk's header
    const QString vijak = "'00000000-0000-0000-0000-000000007a11'";
    const QString matica = "'00000000-0000-0000-0000-000000007a12'";
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    const auto pripremi = [&] {
        auto su = vlasnik();
        for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"},
                                            {"F", "Fakturiran dokument"},
                                            {"O", "Obrađen dokument"},
                                            {"A", "Automatski generiran"}})
            su->Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' "
                                "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                            .arg(oznaka, naziv));
        su->Execute("DELETE FROM FakturiranjeVeze WHERE NaTemeljuID = " + izvor +
                    "; DELETE FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = " + izvor +
                    "; UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID IN (" + izvor +
                    ", " + drugi + ", " + novi + "); DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (" +
                    izvor + ", " + drugi + ", " + novi +
                    "); DELETE FROM FakturiranjeZaglavlja WHERE ID IN (" + izvor + ", " + drugi + ", " +
                    novi + ")");
        su->Execute(
            "INSERT INTO FakturiranjeRoba (ID, Naziv) SELECT * FROM (VALUES (" + vijak +
            "::uuid, 'Vijak zaštite'), (" + matica +
            "::uuid, 'Matica zaštite')) r (id, naziv) WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeRoba "
            "g WHERE g.ID = r.id)");
        su->Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES (" +
                    izvor + ", 61, '2026-12-19', " + statusa("Z") + "), (" + drugi +
                    ", 60, '2026-12-18', NULL)");
        su->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                    "IzlaznaCijena) VALUES (" +
                    izvor + ", 1, " + vijak + ", 2, 25), (" + drugi + ", 1, " + matica + ", 5, 3)");
    };
    const auto stanjeIzvora = [&] {
        return vlasnik()
            ->ExecuteScalar("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                            "z.StatusKnjizenjaID WHERE z.ID = " +
                            izvor)
            .toString()
            .toStdString();
    };
    const QString zaglavlje =
        "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES (" + novi + ", 62, '2026-12-19'); ";
    const auto stavka = [&](const QString& roba) {
        return "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
               "IzlaznaCijena) "
               "VALUES (" +
               novi + ", 1, " + roba + ", 2, 25); ";
    };
    const auto veza = [&](const QString& racun) {
        return "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + izvor + ", " + racun + "); ";
    };
    const QString otpremnice = "INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES (" +
                               izvor + ", " + novi + "); ";
    const auto status = [&](const char* oznaka) {
        return "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa(oznaka) +
               " WHERE ID = " + izvor + "; ";
    };
    const QString odmah = "SET CONSTRAINTS ALL IMMEDIATE; ";
    const char* poruka = "Zaključeni dokument broj 61 ne može postati %1: iz njega nije izrađen dokument sa "
                         "stavkama njegove robe.";
    const struct {
        QString sql;
        const char* kao; // the letter it would get; empty: the move stands
        const char* ostaje;
    } slucajevi[] = {
        // A header with no lines, linked.
        {zaglavlje + veza(novi) + status("F"), "fakturiran", "Z"},
        // Its lines of other goods.
        {zaglavlje + stavka(matica) + veza(novi) + status("F"), "fakturiran", "Z"},
        // A header with its goods beside it, not linked.
        {zaglavlje + stavka(vijak) + status("O"), "obrađen", "Z"},
        // A link to an older document of other goods.
        {veza(drugi) + status("O"), "obrađen", "Z"},
        // The status first, the empty header and a delivery note's link after it.
        {status("A") + zaglavlje + otpremnice, "automatski generiran", "Z"},
        // The check asked at once instead of at the commit, and the document taken back after it.
        {odmah + zaglavlje + stavka(vijak) + veza(novi) + status("F") +
             "DELETE FROM FakturiranjeVeze WHERE NaTemeljuID = " + izvor,
         "fakturiran", "Z"},
        {odmah + zaglavlje + stavka(vijak) + otpremnice + status("O") +
             "UPDATE FakturiranjeStavke SET RobaID = " + matica + " WHERE ZaglavljeID = " + novi,
         "obrađen", "Z"},
        {odmah + zaglavlje + stavka(vijak) + veza(novi) + status("A") +
             "DELETE FROM FakturiranjeZaglavlja WHERE ID = " + novi,
         "automatski generiran", "Z"},
        // The document the runs write: lines of its goods, linked, before or after the status.
        {zaglavlje + stavka(vijak) + veza(novi) + status("F"), "", "F"},
        {status("O") + zaglavlje + stavka(vijak) + otpremnice, "", "O"},
    };
    auto prodavac = kao(kZProdavac);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql.toStdString());
        pripremi();
        QString greska;
        try {
            prodavac->Execute(c.sql);
        } catch (const ado::EDatabaseError& e) {
            greska = e.message();
        }
        if (*c.kao)
            EXPECT_TRUE(greska.contains(QString::fromUtf8(poruka).arg(QString::fromUtf8(c.kao))))
                << greska.toStdString();
        else
            EXPECT_EQ(greska.toStdString(), "");
        EXPECT_EQ(stanjeIzvora(), c.ostaje);
    }
}
