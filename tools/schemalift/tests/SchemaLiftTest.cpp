// SchemaLift as the administrator runs it: a database of an older schema brought to the
// reference's (a table, columns, a length, NULL settings, a default, keys, an index, a check, a
// foreign key and a function), after which the two compare equal; a run that fails half-way
// leaves the target as it was; the login transfer script.
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"
#include "tools/schemalift/TfrmSchemaLiftMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace schemalift;

namespace {

const char* const kReferentna =
    "CREATE TABLE Grupe (ID uuid PRIMARY KEY, Naziv varchar(40) NOT NULL); "
    "CREATE TABLE Artikli (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Sifra varchar(20) NOT NULL, "
    "Naziv varchar(80), Cijena numeric(19,4) NOT NULL DEFAULT 0, GrupaID uuid, "
    "CONSTRAINT CK_ArtikliCijena CHECK (Cijena >= 0), "
    "CONSTRAINT FK_Artikli_Grupe FOREIGN KEY (GrupaID) REFERENCES Grupe (ID)); "
    "CREATE INDEX IX_ArtikliNaziv ON Artikli (Naziv); "
    "CREATE FUNCTION fn_CijenaSPdv(c numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT c * 1.25 $$;";
const char* const kStara =
    "CREATE TABLE Artikli (ID uuid PRIMARY KEY, Sifra varchar(10), Naziv varchar(80), Stari int); "
    "CREATE FUNCTION fn_CijenaSPdv(c numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT c * 1.23 $$; "
    "INSERT INTO Artikli VALUES (gen_random_uuid(), 'A1', 'Vijak', 5), (gen_random_uuid(), 'A2', 'Matica', "
    "6);";

// A database of the administrator on the test server, made as the set-up makes one, with the
// given schema.
QString baza(const QString& sufiks, const QString& shema) {
    // The plain reference is made once; the other databases anew for each test.
    static QString referentna;
    const bool obicnaReferentna = sufiks == "ref" && shema == kReferentna;
    if (obicnaReferentna && !referentna.isEmpty())
        return referentna;
    const QString n = testsupport::suiteDatabaseName() + "_" + sufiks + (shema == kReferentna ? "" : "2");
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + n);
    su.Execute("CREATE DATABASE " + n + " OWNER " + testsupport::kOwnerName);
    ado::ConnectionParams p = testsupport::ownerParams();
    p.Database = n;
    ado::TADOConnection v;
    v.Open(p);
    v.Execute(shema);
    if (obicnaReferentna)
        referentna = n;
    return n;
}

std::unique_ptr<ado::TADOConnection> veza(const QString& baza) {
    auto v = std::make_unique<ado::TADOConnection>();
    ado::ConnectionParams p = testsupport::ownerParams();
    p.Database = baza;
    v->Open(p);
    return v;
}

class SchemaLiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        ASSERT_TRUE(mapa.isValid());
        QDir::setCurrent(mapa.path());
    }
    void izaberi(const QString& cilj, const QString& ref) {
        const ado::ConnectionParams p = testsupport::ownerParams();
        for (auto [s, b] : {std::pair{&w.stara, cilj}, std::pair{&w.nova, ref}}) {
            s->server->setEditText(p.Server + "," + QString::number(p.Port));
            s->login->setText(testsupport::kOwnerName);
            s->pass->setText(testsupport::kOwnerPassword);
            w.cmbBazaEnter(*s);
            s->baza->setCurrentText(b);
            w.cmbBazaChange(*s);
        }
    }
    QTemporaryDir mapa;
    testsupport::ScriptedDialogs dialogs;
    TfrmSchemaLiftMain w;
};

Brojaci usporedi(const QString& ref, const QString& cilj, QList<Korak>& koraci) {
    Brojaci b;
    auto c = veza(cilj);
    koraci = NaredbeNadogradnje(ProcitajShemu(*veza(ref)), ProcitajShemu(*c), Opcije{}, MjereVeze(*c), b);
    return b;
}

} // namespace

TEST_F(SchemaLiftTest, UpgradesAnOlderSchemaUntilBothCompareEqual) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 1);
    w.pcMain->setCurrentIndex(4);
    EXPECT_EQ(w.btnDalje->text(), "&Pokreni");
    w.opcije["cbBrisiSuvisneKolone"]->setChecked(true);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();

    // The summary as counted by hand: one new table with its primary key, two new columns of
    // one table, a longer code made NOT NULL, the key's default, the index, the check, the
    // relation and the changed function; the surplus column dropped.
    const QString info = w.info->memoInfoGreske->toPlainText();
    for (const char* linija :
         {" - Nove tablice: 1", " - Nove kolone: 2 (Tablice: 1) ", " - Primarni ključevi: 1", " - Indeksi: 1",
          " - Defaulti: 1", " - Check constraint: 1", " - Relacije: 1", " - Podešeno NULL: 1",
          " - Promjena duljine: 1", " - Suvišna polja: 1", " - Dodano storanih / funkcija: 1"})
        EXPECT_TRUE(info.contains(linija)) << linija;
    EXPECT_TRUE(info.contains("ALTER TABLE public.artikli ALTER COLUMN sifra TYPE character varying(20)"));
    QFile log(mapa.filePath("SchemaLift.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("Provjera koje TABLICE nedostaju\r\n"));

    QList<Korak> koraci;
    usporedi(ref, cilj, koraci);
    EXPECT_TRUE(koraci.isEmpty()) << (koraci.isEmpty() ? ""
                                                       : (koraci[0].sql + koraci[0].poruka).toStdString());
    auto c = veza(cilj);
    EXPECT_EQ(c->ExecuteScalar("SELECT string_agg(Sifra || '=' || Cijena, ',' ORDER BY Sifra) FROM Artikli")
                  .toString(),
              "A1=0.0000,A2=0.0000");
    EXPECT_EQ(c->ExecuteScalar("SELECT fn_CijenaSPdv(100)").toString(), "125.00");
}

// What the tables are made of: a missing extension, domain and composite type are made before
// the table that uses them, a sequence of another step altered; an enum that lacks a value is
// told, not rebuilt (its columns hold its values). Afterwards only that report remains.
TEST_F(SchemaLiftTest, BringsSequencesDomainsTypesAndExtensionsBeforeTheTables) {
    const char* const referentna =
        "CREATE EXTENSION IF NOT EXISTS pg_trgm; "
        "CREATE SEQUENCE BrojRacuna AS integer INCREMENT BY 2 START WITH 100; "
        "CREATE DOMAIN Postotak AS numeric(5,2) DEFAULT 0 CHECK (VALUE BETWEEN 0 AND 100); "
        "CREATE TYPE Stanje AS ENUM ('otvoren', 'zatvoren'); CREATE TYPE Adresa AS (Ulica text, Mjesto "
        "text); "
        "CREATE TABLE Racuni (ID int PRIMARY KEY DEFAULT nextval('BrojRacuna'), Popust Postotak, Status "
        "Stanje, "
        "Dostava Adresa);";
    const QString ref = baza("ref_tipovi", referentna);
    const QString cilj = baza("stara_tipovi", "CREATE SEQUENCE BrojRacuna AS integer START WITH 100; "
                                              "CREATE TYPE Stanje AS ENUM ('otvoren');");
    QList<Korak> koraci;
    const Brojaci prije = usporedi(ref, cilj, koraci);
    QStringList naredbe;
    for (const Korak& k : koraci)
        naredbe << (k.sql.isEmpty() ? k.poruka : k.sql);
    EXPECT_EQ(
        naredbe.mid(0, 5),
        QStringList({"CREATE EXTENSION IF NOT EXISTS pg_trgm",
                     "ALTER SEQUENCE public.brojracuna AS integer INCREMENT BY 2 MINVALUE 1 MAXVALUE "
                     "2147483647 START WITH 100 CACHE 1 NO CYCLE",
                     "CREATE DOMAIN public.postotak AS numeric(5,2) DEFAULT 0 CONSTRAINT postotak_check "
                     "CHECK (((VALUE >= (0)::numeric) AND (VALUE <= (100)::numeric)))",
                     "CREATE TYPE public.adresa AS (ulica text, mjesto text)",
                     "*--- PROMIJENITI TIP public.stanje (AS ENUM ('otvoren') -> AS ENUM ('otvoren', "
                     "'zatvoren'))"}))
        << naredbe.join('\n').toStdString();
    EXPECT_EQ(prije.prosirenja + prije.sekvence + prije.domene + prije.tipovi, 4);
    izaberi(cilj, ref);
    w.btnDalje->click();
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_TRUE(w.info->memoInfoGreske->toPlainText().contains(" - Domene: 1"));
    usporedi(ref, cilj, koraci);
    ASSERT_EQ(koraci.size(), 1) << (koraci.isEmpty() ? "" : koraci[1].sql.toStdString());
    EXPECT_TRUE(koraci[0].poruka.startsWith("*--- PROMIJENITI TIP public.stanje"));
    EXPECT_EQ(veza(cilj)->ExecuteScalar("SELECT nextval('BrojRacuna') + nextval('BrojRacuna')").toInt(),
              100 + 102);
}

namespace {

// The reference without its foreign key, and an article of a group that does not exist.
QString bezRelacije() {
    return QString(kReferentna)
               .replace(", CONSTRAINT FK_Artikli_Grupe FOREIGN KEY (GrupaID) REFERENCES Grupe (ID)", "") +
           " INSERT INTO Grupe VALUES ('00000000-0000-4000-8000-000000000001', 'Alati');"
           " INSERT INTO Artikli (Sifra, GrupaID) VALUES ('A1', '00000000-0000-4000-8000-000000000001'),"
           " ('A2', '00000000-0000-4000-8000-000000000002');";
}

const char* const kUpitZaDohvat =
    " SELECT grupaid FROM public.artikli WHERE grupaid NOT IN (SELECT id FROM grupe) ";

} // namespace

// A foreign key the target's rows break: the administrator is asked, with the query of those
// rows; "No" stops the run, the target as it was and the query in the information window; the
// bar went through the stages and is hidden again.
TEST_F(SchemaLiftTest, ABrokenForeignKeyAsksAndNoStopsTheRun) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("bez_relacije", bezRelacije());
    EXPECT_EQ(UpitZaDohvatRelacije("ALTER TABLE public.artikli ADD CONSTRAINT fk_artikli_grupe FOREIGN KEY "
                                   "(grupaid) REFERENCES grupe(id)"),
              kUpitZaDohvat);
    izaberi(cilj, ref);
    w.btnDalje->click();
    w.pcMain->setCurrentIndex(4);
    dialogs.answer(QMessageBox::No, QString("SQL za dohvat:\r\n") + kUpitZaDohvat +
                                        "\r\n\r\nŽelite nastaviti nakon što ste problem riješili ručno?");
    dialogs.answer(QMessageBox::Ok);
    w.btnDalje->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown().first().request.title, "Greška (formiranje relacija)");
    EXPECT_EQ(dialogs.shown().last().request.title, "Greška (formiranje relacija)");
    EXPECT_EQ(w.pcMain->currentIndex(), 4);
    EXPECT_TRUE(
        w.info->memoInfoGreske->toPlainText().contains(QString("     SQL za dohvat:\n") + kUpitZaDohvat));
    // The foreign keys are the 17th of the run's 18 stages; position 1 is the start.
    EXPECT_EQ(w.najvecaPozicija, 18);
    EXPECT_TRUE(w.pbProgress->isHidden());
    EXPECT_EQ(veza(cilj)
                  ->ExecuteScalar("SELECT count(*) FROM pg_constraint WHERE conname = 'fk_artikli_grupe'")
                  .toInt(),
              0);
}

// "Yes" after the rows were repaired at another connection makes the foreign key, and the run
// completes.
TEST_F(SchemaLiftTest, ABrokenForeignKeyIsMadeOnceTheRowsAreRepaired) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("bez_relacije", bezRelacije());
    auto c = veza(cilj);
    auto r = veza(ref);
    QStringList upiti;
    QList<int> pozicije;
    const RezultatNadogradnje rez = IzvrsiNadogradnjuSheme(
        *c, *r, Opcije{}, BrisanjePodataka{}, {}, {}, [](const QString&) {}, {},
        [&](int p) { pozicije << p; },
        [&](const QString& greska, const QString& upit) {
            upiti << upit;
            EXPECT_TRUE(greska.contains("FK_Artikli_Grupe")) << greska.toStdString();
            // The other tool's repair, while the question is open.
            veza(cilj)->Execute("DELETE FROM Artikli WHERE Sifra = 'A2'");
            return true;
        });
    EXPECT_TRUE(rez.uspjelo) << rez.greska.toStdString();
    EXPECT_EQ(upiti, QStringList{kUpitZaDohvat});
    EXPECT_EQ(pozicije, QList<int>({1, 18, 24}));
    EXPECT_EQ(
        c->ExecuteScalar("SELECT count(*) FROM pg_constraint WHERE conname = 'fk_artikli_grupe'").toInt(), 1);
    EXPECT_EQ(c->ExecuteScalar("SELECT string_agg(Sifra, ',') FROM Artikli").toString(), "A1");
}

// A unique index that the target's rows break stops the run, and the target keeps its old schema.
TEST_F(SchemaLiftTest, AFailedRunLeavesTheTargetAsItWas) {
    const QString ref =
        baza("ref", QString(kReferentna) + " CREATE UNIQUE INDEX IX_ArtikliStari ON Artikli (Sifra);");
    const QString cilj =
        baza("stara", QString(kStara) + " INSERT INTO Artikli VALUES (gen_random_uuid(), 'A1', 'Dupli', 7);");
    QList<Korak> prije;
    const Brojaci b = usporedi(ref, cilj, prije);
    EXPECT_EQ(b.noveTablice, 1);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbInfo"]->setChecked(false);
    dialogs.answer(QMessageBox::Ok, "Takav zapis već postoji");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 4);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().request.title, "Greška (formiranje indexa)");
    QList<Korak> poslije;
    usporedi(ref, cilj, poslije);
    EXPECT_EQ(poslije.size(), prije.size());
    EXPECT_EQ(veza(cilj)->ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'grupe'").toInt(), 0);
}

// The SQL before the upgrade runs first, and the target is compared as that SQL left it: a
// column it adds is not added a second time, and the run ends with both schemas equal.
TEST_F(SchemaLiftTest, ComparesTheTargetAsTheSqlBeforeLeftIt) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbBrisiSuvisneKolone"]->setChecked(true);
    w.opcije["cbNadogradnjaIzvrsiSQLPrije"]->setChecked(true);
    w.memoNadogradnjaPrije->setPlainText("ALTER TABLE Artikli ADD COLUMN GrupaID uuid");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    // Of the two missing columns, Cijena is the only one the upgrade still adds.
    EXPECT_TRUE(w.info->memoInfoGreske->toPlainText().contains(" - Nove kolone: 1 (Tablice: 1) "));
    QList<Korak> koraci;
    usporedi(ref, cilj, koraci);
    EXPECT_TRUE(koraci.isEmpty()) << (koraci.isEmpty() ? ""
                                                       : (koraci[0].sql + koraci[0].poruka).toStdString());
}

// A failing SQL before the upgrade is reported and the run goes on to the end.
TEST_F(SchemaLiftTest, AFailingSqlBeforeIsReportedAndTheRunGoesOn) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbBrisiSuvisneKolone"]->setChecked(true);
    w.opcije["cbNadogradnjaIzvrsiSQLPrije"]->setChecked(true);
    w.memoNadogradnjaPrije->setPlainText("ALTER TABLE Nepostojeca ADD COLUMN x int");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_TRUE(w.info->memoInfoGreske->toPlainText().contains(
        "*--- GREŠKA (izvršenje upisanog SQL-a prije nadogradnje): "));
    QList<Korak> koraci;
    usporedi(ref, cilj, koraci);
    EXPECT_TRUE(koraci.isEmpty());
}

// The database choice's refusals.
TEST_F(SchemaLiftTest, RefusesTheSameOrAnUnnamedDatabase) {
    dialogs.answer(QMessageBox::Ok, "- Nije izabrana baza za nadogradnju.\n- Nije izabrana referentna baza.");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 0);
    const QString ref = baza("ref", kReferentna);
    izaberi(ref, ref);
    dialogs.answer(QMessageBox::Ok, "- Baza za nadogradnju mora biti različita od referentne.");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 0);
    // The same name with blanks around it, typed for a new database, is the same database.
    w.cbKreiraj->setChecked(true);
    w.stara.baza->setEditText(" " + ref + " ");
    dialogs.answer(QMessageBox::Ok, "- Baza za nadogradnju mora biti različita od referentne.");
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 0);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The transfer script makes the program's logins with their groups, never a superuser, never
// with a password.
TEST_F(SchemaLiftTest, LoginTransferScriptHasNoSuperuserAndNoPassword) {
    const QString ref = baza("ref", kReferentna);
    izaberi(ref, ref);
    w.btnKorisniciGenerirajSQLZaTransferClick();
    const QString t = w.info->memoInfoGreske->toPlainText();
    EXPECT_TRUE(t.startsWith("SKRIPTA ZA TRANSFER LOGINA SA SQL SERVERA USPJEŠNO JE FORMIRANA."));
    EXPECT_TRUE(t.contains(QString("CREATE ROLE ") + testsupport::kProgramUserName + " LOGIN;"));
    EXPECT_TRUE(t.contains(QString("GRANT ")));
    EXPECT_FALSE(t.contains("CREATE ROLE postgres"));
    EXPECT_FALSE(t.contains(testsupport::kProgramUserPassword));
    EXPECT_FALSE(t.contains("PASSWORD '" + QString(testsupport::kOwnerPassword)));
}

// A login whose name holds a dollar quote, a quote and the text of statements stays one name:
// the script run line by line, as a new server's console runs it, makes nothing but logins.
TEST_F(SchemaLiftTest, LoginTransferScriptKeepsAStrangeNameOneName) {
    const QString ime = "t176$$'; END IF; END $$; CREATE TABLE ubaceno176 (); --";
    const QString ident = "\"" + QString(ime).replace("\"", "\"\"") + "\"";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ident);
    su.Execute("CREATE ROLE " + ident + " LOGIN");
    const QString ref = baza("ref", kReferentna);
    izaberi(ref, ref);
    w.btnKorisniciGenerirajSQLZaTransferClick();
    su.Execute("DROP ROLE " + ident);
    const QStringList linije = w.info->memoInfoGreske->toPlainText().split("\n");
    int izvrseno = 0;
    ado::TADOConnection cilj;
    cilj.Open(testsupport::superuserParams(ref));
    for (const QString& l : linije)
        if (l.startsWith("DO ")) {
            EXPECT_NO_THROW(cilj.Execute(l)) << l.toStdString();
            ++izvrseno;
        }
    EXPECT_GE(izvrseno, 2);
    EXPECT_EQ(cilj.ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'ubaceno176'").toInt(), 0);
    EXPECT_EQ(
        cilj.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = " + rtl::QuotedStr(ime)).toInt(),
        1);
    cilj.Execute("DROP ROLE IF EXISTS " + ident);
}

namespace {

// Two modules' tables and their links: a till line of the till's own module, an invoice of
// another module with a nullable link to the till, a stock card with a required one, and the
// chart of accounts beside a ledger line.
const char* const kModuli =
    "CREATE TABLE BlagajnaZaglavlja (ID int PRIMARY KEY); "
    "CREATE TABLE BlagajnaStavke (ID int PRIMARY KEY, ZaglavljeID int NOT NULL REFERENCES "
    "BlagajnaZaglavlja); "
    "CREATE TABLE FakturiranjeZaglavlja (ID int PRIMARY KEY, BlagajnaID int REFERENCES BlagajnaZaglavlja); "
    "CREATE TABLE SkladisnoKartice (ID int PRIMARY KEY, BlagajnaID int NOT NULL REFERENCES "
    "BlagajnaZaglavlja); "
    "CREATE TABLE KontniPlan (Konto varchar(10) PRIMARY KEY); "
    "CREATE TABLE FinancijskoStavke (ID int PRIMARY KEY, Konto varchar(10) REFERENCES KontniPlan); ";
const char* const kModuliPodaci =
    "INSERT INTO BlagajnaZaglavlja VALUES (1), (2); INSERT INTO BlagajnaStavke VALUES (1, 1), (2, 2); "
    "INSERT INTO FakturiranjeZaglavlja VALUES (1, 1), (2, NULL); INSERT INTO SkladisnoKartice VALUES (1, 2); "
    "INSERT INTO KontniPlan VALUES ('1000'); INSERT INTO FinancijskoStavke VALUES (1, '1000');";
const char* const kBrojeviRedova =
    "SELECT (SELECT count(*) FROM BlagajnaZaglavlja) || ',' || (SELECT count(*) FROM BlagajnaStavke) || ',' "
    "|| "
    "(SELECT count(*) FROM FakturiranjeZaglavlja) || '/' || (SELECT count(BlagajnaID) FROM "
    "FakturiranjeZaglavlja) "
    "|| ',' || (SELECT count(*) FROM SkladisnoKartice) || ',' || (SELECT count(*) FROM KontniPlan) || ',' || "
    "(SELECT count(*) FROM FinancijskoStavke)";

} // namespace

// The data deletion of a run, by hand: rows per table as "till headers, till lines, invoices /
// their till links, stock cards, accounts, ledger lines" (before: 2,2,2/1,1,1,1). The till's
// own lines go with their headers, the invoice only loses its link, the stock card (a required
// link) is emptied; "Financijsko" takes the chart of accounts too; no module ticked deletes nothing.
TEST_F(SchemaLiftTest, DeletesTheChosenModulesDataAndClearsTheirReferences) {
    struct Slucaj {
        bool sve;
        QStringList moduli;
        const char* redovi;
    };
    const Slucaj slucajevi[] = {
        {false, {"cbBrisiPodatkeBlagajna"}, "0,0,2/0,0,1,1"},
        {false, {"cbBrisiPodatkeFinancijsko"}, "2,2,2/1,1,0,0"},
        {false, {}, "2,2,2/1,1,1,1"},
        {true, {}, "0,0,0/0,0,0,0"},
    };
    const QString ref = baza("refmoduli", QString(kModuli) + "SELECT 1;");
    // One target for all cases: each run leaves its schema as the reference's, the rows are put back.
    const QString cilj = baza("stara", QString(kModuli) + kModuliPodaci);
    // Both hold the schema runner's record of one applied script, as every database of the program.
    const schema::Script skripta{1, "0001_probna.sql",
                                 "CREATE TABLE PostavkeOpce (VerzijaSheme int, "
                                 "NeKoristi_IX_ObrtniciZaglavljaRadnaOrg smallint)"};
    for (const QString& b : {ref, cilj})
        ASSERT_EQ(schema::applyScripts(*veza(b), {skripta}, QList<schema::Definition>{}),
                  QStringList{"0001_probna.sql"});
    for (const Slucaj& s : slucajevi) {
        veza(cilj)->Execute(
            "DELETE FROM FinancijskoStavke; DELETE FROM KontniPlan; DELETE FROM SkladisnoKartice; "
            "DELETE FROM FakturiranjeZaglavlja; DELETE FROM BlagajnaStavke; "
            "DELETE FROM BlagajnaZaglavlja; " +
            QString(kModuliPodaci));
        izaberi(cilj, ref);
        w.pcMain->setCurrentIndex(2);
        // Data deletion and the SQL after the upgrade never run together.
        w.opcije["cbNadogradnjaIzvrsiSQLNakon"]->setChecked(true);
        dialogs.answer(QMessageBox::Ok,
                       "Pošto ste izabrali brisanje podataka, isključeno je izvršenje SQL upita.");
        w.cbBrisiPodatke->click();
        EXPECT_FALSE(w.opcije["cbNadogradnjaIzvrsiSQLNakon"]->isChecked());
        EXPECT_FALSE(w.opcije["cbNadogradnjaIzvrsiSQLNakon"]->isEnabled());
        EXPECT_TRUE(w.gbBrisanje->isEnabled());
        (s.sve ? w.rbBrisiPodatkeSve : w.findChild<QRadioButton*>("rbBrisiPodatkeModula"))->click();
        for (QCheckBox* cb : w.moduliBrisanja)
            cb->setChecked(false);
        for (const QString& m : s.moduli)
            w.findChild<QCheckBox*>(m)->setChecked(true);
        w.pcMain->setCurrentIndex(4);
        w.btnDalje->click();
        EXPECT_EQ(w.pcMain->currentIndex(), 5) << s.redovi << dialogs.lastText().toStdString();
        EXPECT_EQ(veza(cilj)->ExecuteScalar(kBrojeviRedova).toString(), s.redovi);
        const QString info = w.info->memoInfoGreske->toPlainText();
        EXPECT_TRUE(info.contains("*--- OBRISANI PODACI IZ TABLICA BAZE ZA NADOGRADNJU [" + cilj + "]"))
            << s.redovi;
        EXPECT_EQ(info.contains("*--- NULIRANI PODACI U RELACIJSKIM TABLICAMA"), !s.sve) << s.redovi;
        // Even "all data" leaves the record: the program does not run its scripts again.
        EXPECT_EQ(veza(cilj)->ExecuteScalar("SELECT string_agg(Naziv, ',') FROM ShemaSkripte").toString(),
                  "0001_probna.sql")
            << s.redovi;
        // The keys came back: the target still compares equal to the reference.
        QList<Korak> koraci;
        usporedi(ref, cilj, koraci);
        EXPECT_TRUE(koraci.isEmpty()) << s.redovi;
        w.cbBrisiPodatke->click();
        EXPECT_TRUE(w.opcije["cbNadogradnjaIzvrsiSQLNakon"]->isEnabled());
    }
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The backup before the upgrade: a file of the target in the program's folder, or, when the
// target cannot be read whole, a stop before any change.
TEST_F(SchemaLiftTest, BacksTheTargetUpFirstAndStopsWhenTheBackupFails) {
    const QString ref = baza("ref", kReferentna);
    // The target first holds a table of the superuser's, then no more.
    const QString cilj = baza("stara", kStara);
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams(cilj));
    su.Execute("CREATE TABLE tudja (x int)");
    for (bool citljiva : {false, true}) {
        if (citljiva)
            su.Execute("DROP TABLE tudja");
        izaberi(cilj, ref);
        w.cbBackup->setChecked(true);
        w.pcMain->setCurrentIndex(4);
        if (!citljiva)
            dialogs.answer(QMessageBox::Ok, "tudja");
        w.btnDalje->click();
        const QStringList kopije = QDir(mapa.path()).entryList({cilj + "_*.bak"});
        if (citljiva) {
            EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
            ASSERT_EQ(kopije.size(), 1);
            EXPECT_FALSE(kopije[0].mid(cilj.size() + 1).chopped(4).contains(QRegularExpression("[.:/ -]")));
            EXPECT_GT(QFileInfo(mapa.filePath(kopije[0])).size(), 0);
            EXPECT_TRUE(w.info->memoInfoGreske->toPlainText().contains(
                "*--- BACKUP BAZE ZA NADOGRADNJU OBAVLJEN U MAPU: " + mapa.filePath(kopije[0])));
            QFile::remove(mapa.filePath(kopije[0]));
        } else {
            EXPECT_EQ(w.pcMain->currentIndex(), 4);
            EXPECT_EQ(dialogs.shown().last().request.title, "Greška (backup baze za nadogradnju)");
            EXPECT_TRUE(kopije.isEmpty());
            EXPECT_EQ(
                veza(cilj)->ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'grupe'").toInt(),
                0);
        }
    }
}

// A copy made within the same minute as an earlier one (a run that deleted data, then another)
// leaves the earlier one as it was.
TEST_F(SchemaLiftTest, ABackupOfTheSameMinuteKeepsTheEarlierCopy) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", kStara);
    // The earlier copies of this minute and of the next, should the minute turn during the run.
    const QDateTime sada = QDateTime::currentDateTime();
    QStringList ranije;
    for (const QDateTime& t : {sada, sada.addSecs(60)}) {
        ranije << mapa.filePath(NazivKopijeZaNadogradnju(cilj, t));
        QFile f(ranije.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ranija kopija");
    }
    izaberi(cilj, ref);
    w.cbBackup->setChecked(true);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    for (const QString& r : ranije) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "ranija kopija");
    }
    const QStringList kopije = QDir(mapa.path()).entryList({cilj + "_*.bak"});
    EXPECT_EQ(kopije.size(), 3) << kopije.join(", ").toStdString();
}

// A database name may hold "/": the copy still goes into the program's folder, under a name that
// names no other folder.
TEST_F(SchemaLiftTest, BackupOfADatabaseNamedWithSlashesStaysInTheProgramsFolder) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = "../" + testsupport::suiteDatabaseName() + "_kopija";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + alati::Ime(cilj));
    su.Execute("CREATE DATABASE " + alati::Ime(cilj) + " OWNER " + testsupport::kOwnerName);
    veza(cilj)->Execute(kStara);
    const QDir iznad(mapa.path() + "/..");
    const QString uzorak = testsupport::suiteDatabaseName() + "_kopija_*.bak";
    izaberi(cilj, ref);
    w.cbBackup->setChecked(true);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    const QStringList vani = iznad.entryList({uzorak});
    for (const QString& f : vani)
        QFile::remove(iznad.filePath(f));
    EXPECT_TRUE(vani.isEmpty()) << vani.join(", ").toStdString();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    const QStringList kopije = QDir(mapa.path()).entryList({"*_kopija_*.bak"});
    ASSERT_EQ(kopije.size(), 1);
    // "../x" is written "-x", not hidden.
    EXPECT_TRUE(kopije[0].startsWith("-" + testsupport::suiteDatabaseName() + "_kopija_"))
        << kopije[0].toStdString();
    EXPECT_GT(QFileInfo(mapa.filePath(kopije[0])).size(), 0);
    su.Execute("DROP DATABASE IF EXISTS " + alati::Ime(cilj) + " WITH (FORCE)");
}

// A database name that reads like connection settings is still the name: the copy is of that
// database, taken where the target's server is.
TEST_F(SchemaLiftTest, BackupOfADatabaseNamedLikeConnectionSettings) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = testsupport::suiteDatabaseName() + "_ime port=1";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + alati::Ime(cilj));
    su.Execute("CREATE DATABASE " + alati::Ime(cilj) + " OWNER " + testsupport::kOwnerName);
    veza(cilj)->Execute(kStara);
    izaberi(cilj, ref);
    w.cbBackup->setChecked(true);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    const QStringList kopije = QDir(mapa.path()).entryList({"*_ime port=1_*.bak"});
    ASSERT_EQ(kopije.size(), 1);
    EXPECT_GT(QFileInfo(mapa.filePath(kopije[0])).size(), 0);
    su.Execute("DROP DATABASE IF EXISTS " + alati::Ime(cilj) + " WITH (FORCE)");
}

// A target that is not there yet is made by the server's administrator as the installation's set-up
// makes one (owned by the reference's owner, the program's schema and rights applied as that owner)
// and then brought to the reference; the database owner and a login that may only make databases
// are told who may, and the run stops before anything is made.
TEST_F(SchemaLiftTest, MakesAMissingTargetAsTheSetUpMakesADatabase) {
    // The reference is an installation's database: this suite's own, with two tables of its own.
    const QString ref = testsupport::suiteDatabaseName();
    ado::TADOConnection vlasnikRef;
    vlasnikRef.Open(testsupport::ownerParams());
    vlasnikRef.Execute(QString(kReferentna)
                           .replace("CREATE FUNCTION", "CREATE OR REPLACE FUNCTION")
                           .replace("CREATE TABLE", "CREATE TABLE IF NOT EXISTS")
                           .replace("CREATE INDEX", "CREATE INDEX IF NOT EXISTS"));
    const QString nova = testsupport::suiteDatabaseName() + "_kreirana";
    const QString kreator = "t176_kreator";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + nova);
    if (su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = " + rtl::QuotedStr(kreator)).toInt() >
        0)
        su.Execute("DROP OWNED BY " + kreator);
    su.Execute("DROP ROLE IF EXISTS " + kreator);
    testsupport::createLoginRole(kreator, "Kreator.176");
    su.Execute("ALTER ROLE " + kreator + " CREATEDB");
    izaberi(ref, ref);
    w.cbKreiraj->setChecked(true);
    const ado::ConnectionParams administrator = testsupport::superuserParams();
    const struct {
        QString login, lozinka;
        bool smije;
    } prijave[] = {{testsupport::kOwnerName, testsupport::kOwnerPassword, false},
                   {kreator, "Kreator.176", false},
                   {administrator.User, administrator.Password, true}};
    for (const auto& pr : prijave) {
        w.stara.login->setText(pr.login);
        w.stara.pass->setText(pr.lozinka);
        w.stara.baza->setEditText(" " + nova + " ");
        w.pcMain->setCurrentIndex(4);
        if (!pr.smije)
            dialogs.answer(QMessageBox::Ok, "Prijava " + pr.login +
                                                " ne smije stvarati baze podataka na ovom poslužitelju.\r\n"
                                                "Novu bazu napravi administrator poslužitelja baze podataka");
        w.btnDalje->click();
        const int ima =
            su.ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = " + rtl::QuotedStr(nova))
                .toInt();
        EXPECT_EQ(ima, pr.smije ? 1 : 0) << pr.login.toStdString();
        EXPECT_EQ(w.pcMain->currentIndex(), pr.smije ? 5 : 4) << dialogs.lastText().toStdString();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        if (!pr.smije) {
            EXPECT_EQ(dialogs.shown().last().request.title, "Greška (formiranje nove baze)");
        }
    }
    const alati::Redovi d = alati::Procitaj(
        su, "SELECT pg_encoding_to_char(encoding), datlocprovider::text, daticulocale, datcollate, "
            "pg_get_userbyid(datdba) FROM pg_database WHERE datname = " +
                rtl::QuotedStr(nova));
    EXPECT_EQ(d.redovi.value(0), QStringList({"UTF8", "i", "hr-HR", "C.UTF-8", testsupport::kOwnerName}));
    ado::TADOConnection n;
    n.Open(testsupport::superuserParams(nova));
    // The program's whole schema with its rights: every script, the users' administration the
    // owner's only, and then the reference's tables brought in.
    EXPECT_EQ(schema::schemaVersion(n), schema::bundledScripts().last().number);
    EXPECT_EQ(n.ExecuteScalar(
                   "SELECT has_function_privilege('public', 'welmo_uprava.kreirajkorisnika(text, text)', "
                   "'EXECUTE')::text")
                  .toString(),
              "false");
    EXPECT_EQ(n.ExecuteScalar("SELECT count(*) FROM pg_namespace WHERE nspname = 'welmo_uprava'").toInt(), 1);
    EXPECT_EQ(n.ExecuteScalar("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public' "
                              "AND table_name IN ('grupe', 'artikli')")
                  .toInt(),
              7);
    n.Close();
    vlasnikRef.Execute("DROP TABLE Artikli; DROP TABLE Grupe; DROP FUNCTION fn_CijenaSPdv(numeric)");
    su.Execute("DROP DATABASE IF EXISTS " + nova);
    su.Execute("DROP OWNED BY " + kreator);
    su.Execute("DROP ROLE IF EXISTS " + kreator);
}

// Page "Korisnici" on an installation's database: a login made (a quote in its name), refused
// when it exists, taken back into the database's users, dropped; "sa" refused before any
// connection; a login that is not this database's program user stays.
TEST_F(SchemaLiftTest, LoginsPageAddsAndDropsLoginsAndDatabaseUsers) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = testsupport::suiteDatabaseName();
    const QString ime = "t176_lo'gin";
    izaberi(cilj, ref);
    auto& l = w.loginiNadogradnja;
    auto& k = w.korisniciNadogradnja;
    EXPECT_EQ(k.baza->text(), cilj);
    const auto redovi = [](QListWidget* p) {
        QStringList t;
        for (int i = 0; i < p->count(); ++i)
            t << p->item(i)->text().section(". ", 1);
        return t;
    };
    const auto klikni = [&](QPushButton* b, const QString& poruka) {
        dialogs.answer(QMessageBox::Ok, poruka);
        b->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0)
            << poruka.toStdString() << " / " << dialogs.lastText().toStdString();
    };
    l.na->setText(ime);
    klikni(l.dodaj, "Upišite lozinku za login.");
    l.pw->setText("Lozinka.176");
    klikni(l.dodaj, "LOGIN NA SERVER JE USPJEŠNO FORMIRAN.");
    EXPECT_TRUE(redovi(l.popis).contains(ime));
    EXPECT_TRUE(redovi(k.popis).contains(ime));
    EXPECT_NO_THROW(testsupport::vezaNovogKorisnika(ime, "Lozinka.176"));
    l.pw->setText("Druga.176");
    klikni(l.dodaj, "Već postoji takav login [" + ime + "] na serveru.");

    veza(cilj)->Execute("SELECT welmo_uprava.odvojikorisnika(" + rtl::QuotedStr(ime) + ")");
    w.PrikaziKorisnike();
    EXPECT_FALSE(redovi(k.popis).contains(ime));
    k.na->setText(ime);
    klikni(k.dodaj, "Upišite lozinku za usera.");
    k.pw->setText("x");
    klikni(k.dodaj, "USER NA BAZU JE USPJEŠNO DODAN.");
    EXPECT_TRUE(redovi(k.popis).contains(ime));
    k.pw->setText("x");
    klikni(k.dodaj, "Već postoji korisnik [" + ime + "] na bazi.");

    l.popis->setCurrentRow(static_cast<int>(redovi(l.popis).indexOf(testsupport::kOwnerName)));
    klikni(l.obrisi, "LOGIN NA SERVER NIJE UKLONJEN.\n\nGREŠKA: \n");
    l.popis->setCurrentRow(static_cast<int>(redovi(l.popis).indexOf(ime)));
    klikni(l.obrisi, "LOGIN NA SERVER JE USPJEŠNO UKLONJEN.");
    EXPECT_FALSE(redovi(l.popis).contains(ime));
    EXPECT_TRUE(redovi(l.popis).contains(testsupport::kOwnerName));
    EXPECT_EQ(veza(cilj)
                  ->ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = " + rtl::QuotedStr(ime))
                  .toInt(),
              0);

    l.popis->addItem("99. sa");
    l.popis->setCurrentRow(l.popis->count() - 1);
    w.stara.server->setEditText("127.0.0.1,1");
    klikni(l.obrisi, "Ne možete brisati 'sa' login.");
}

// SchemaLift runs without Welmo's session: its own start-up sets none of the shell's hooks, so a
// window of Welmo's shell asking for one would stop the program as it starts.
class BezKukaLjuske {
public:
    BezKukaLjuske() : prije_(framework::shellHooks()) { framework::shellHooks() = framework::ShellHooks{}; }
    ~BezKukaLjuske() { framework::shellHooks() = prije_; }
    BezKukaLjuske(const BezKukaLjuske&) = delete;
    BezKukaLjuske& operator=(const BezKukaLjuske&) = delete;

private:
    framework::ShellHooks prije_;
};

// Started in a data folder as the program starts, without Welmo's session, the window offers
// that folder's server and login on both sides and its database as the one to upgrade; once the
// password is typed, reading the list keeps that database chosen, and a service task runs under
// its window. Each side names its server, port and database, and so do the labels of page
// "SP i funkcije", so the reference and the target are told apart.
TEST(SchemaLiftMapa, OffersTheDataFoldersDatabase) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    const BezKukaLjuske bezLjuske;
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const ado::ConnectionParams p = testsupport::ownerParams();
    const QString server = p.Server + "," + QString::number(p.Port);
    {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/SQLServer", server);
        ini.setValue("Database/Name", testsupport::suiteDatabaseName());
        ini.setValue("User/Name", testsupport::kOwnerName);
    }
    const QString prije = QDir::currentPath();
    QDir::setCurrent(mapa.path());
    testsupport::ScriptedDialogs dialogs;
    TfrmSchemaLiftMain w;
    QDir::setCurrent(prije);
    const QString opis = "Server: " + p.Server + ", port: " + QString::number(p.Port) + ", baza: ";
    EXPECT_EQ(w.windowTitle(), "SchemaLift – prijenos sheme iz referentne baze");
    for (auto* s : {&w.stara, &w.nova}) {
        EXPECT_EQ(s->server->currentText(), server);
        EXPECT_EQ(s->login->text(), testsupport::kOwnerName);
    }
    EXPECT_EQ(w.stara.baza->currentText(), testsupport::suiteDatabaseName());
    EXPECT_EQ(w.stara.opis->text(), opis + testsupport::suiteDatabaseName());
    EXPECT_EQ(w.nova.opis->text(), opis + "nije izabrana");
    // The proposed database is named on the other pages too before its list is read, and a
    // service task of the whole database runs on it (it was an empty name the server refused).
    EXPECT_EQ(w.edtStoraneBazaZaNadogradnju->text(), "[" + opis + testsupport::suiteDatabaseName() + "]");
    // Named, not typed: the fields take neither the focus nor a keystroke.
    for (QLineEdit* e : {w.edtServisReindeksBaza, w.edtServisStatistikaBaza, w.edtServisShrinkBaza}) {
        EXPECT_EQ(e->text(), testsupport::suiteDatabaseName());
        EXPECT_FALSE(e->isEnabled());
    }

    w.stara.pass->setText(testsupport::kOwnerPassword);
    QList<QPushButton*> pokreni; // the page's "Pokreni": database and table reindexing, statistics, shrinking
    for (QPushButton* b : w.findChild<QWidget*>("tsServis")->findChildren<QPushButton*>())
        if (b->text() == "Pokreni")
            pokreni << b;
    ASSERT_EQ(pokreni.size(), 5);
    dialogs.answer(QMessageBox::Ok, "Reindeksiranje baze je završeno!");
    pokreni[0]->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // Opening page "Servis" reads the proposed database's tables for the table tasks.
    w.pcMain->setCurrentWidget(w.findChild<QWidget*>("tsServis"));
    EXPECT_GE(w.cmbServisReindeksTablica->findText("kontniplan"), 1);
    EXPECT_GE(w.cmbServisStatistikaTablica->findText("kontniplan"), 1);
    w.cmbServisStatistikaTablica->setCurrentText("kontniplan");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje statistike tablice kontniplan je završeno!");
    pokreni[3]->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    w.findChild<QGroupBox*>("gbBazaZaNadogradnju")->findChild<QPushButton*>()->click();
    EXPECT_EQ(w.stara.baza->currentText(), testsupport::suiteDatabaseName());
    EXPECT_EQ(w.edtStoraneBazaZaNadogradnju->text(), "[" + opis + testsupport::suiteDatabaseName() + "]");
    EXPECT_EQ(w.edtServisReindeksBaza->text(), testsupport::suiteDatabaseName());
    EXPECT_EQ(w.edtStoraneBazaReferentna->text(), "[ baza nije izabrana ]");

    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    // A database the server's list does not hold is not replaced by the list's first one; with no
    // login of its own the folder's settings propose the administrator the set-up wrote.
    {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/Name", "nema_te_baze");
        ini.remove("User/Name");
        ini.setValue("Database/Administrator", testsupport::kOwnerName);
    }
    QDir::setCurrent(mapa.path());
    TfrmSchemaLiftMain w2;
    QDir::setCurrent(prije);
    EXPECT_EQ(w2.stara.login->text(), testsupport::kOwnerName);
    EXPECT_EQ(w2.nova.login->text(), testsupport::kOwnerName);
    w2.stara.pass->setText(testsupport::kOwnerPassword);
    w2.findChild<QGroupBox*>("gbBazaZaNadogradnju")->findChild<QPushButton*>()->click();
    EXPECT_EQ(w2.stara.baza->currentText(), "");
    EXPECT_EQ(w2.edtStoraneBazaZaNadogradnju->text(), "[ baza nije izabrana ]");
}

// The program's own database, whose tables stamp every change with the time and the server of
// the connection: page "Servis" fills a row's empty UpdateTime and UpdateServer with the values
// written, and a row whose UpdateTime holds a time keeps it while its empty UpdateServer is
// filled. Any other change stamps the row as ever, under the fill's mark too.
TEST(SchemaLiftMapa, TheFillOfEmptyAuditColumnsIsNoChangeTheTriggersStamp) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const ado::ConnectionParams p = testsupport::ownerParams();
    {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/SQLServer", p.Server + "," + QString::number(p.Port));
        ini.setValue("Database/Name", testsupport::suiteDatabaseName());
        ini.setValue("User/Name", testsupport::kOwnerName);
    }
    auto c = veza(testsupport::suiteDatabaseName());
    // Rows of an older database whose audit columns were never filled.
    const QString prazan =
        c->ExecuteScalar("INSERT INTO KPD (Sektor, Oznaka, Naziv, UpdateTime, UpdateServer) "
                         "VALUES ('T', 'T.99.91', 'Prazna revizija', NULL, NULL) RETURNING ID")
            .toString();
    const QString sVremenom =
        c->ExecuteScalar("INSERT INTO KPD (Sektor, Oznaka, Naziv, UpdateTime, UpdateServer) VALUES ('T', "
                         "'T.99.92', 'Samo vrijeme', '2020-02-02 10:00', NULL) RETURNING ID")
            .toString();
    const auto revizija = [&](const QString& id) {
        return c
            ->ExecuteScalar(
                "SELECT to_char(UpdateTime, 'DD.MM.YYYY HH24:MI') || '/' || coalesce(UpdateServer, "
                "'-') FROM KPD WHERE ID = " +
                rtl::QuotedStr(id))
            .toString();
    };
    const QString prije = QDir::currentPath();
    QDir::setCurrent(mapa.path());
    testsupport::ScriptedDialogs dialogs;
    TfrmSchemaLiftMain w;
    QDir::setCurrent(prije);
    w.stara.pass->setText(testsupport::kOwnerPassword);
    w.dtpServisAzurirajUpdateTime->setText("05.03.2012");
    w.edtServisAzurirajUpdateServer->setText("SRV-PROBA");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje UpdateServer kolona je obavljeno.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateServer")->click();
    dialogs.answer(QMessageBox::Ok, "Ažuriranje UpdateTime kolona je obavljeno.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(revizija(prazan), "05.03.2012 00:00/SRV-PROBA");
    EXPECT_EQ(revizija(sVremenom), "02.02.2020 10:00/SRV-PROBA");

    // A change of the row's data is stamped, with the fill's mark or without it.
    const auto promijenjen = [&](const QString& id) {
        return c->ExecuteScalar("SELECT UpdateTime > '2024-01-01' FROM KPD WHERE ID = " + rtl::QuotedStr(id))
            .toBool();
    };
    c->Execute("SELECT set_context_info('\\x011111'::bytea)");
    c->Execute("UPDATE KPD SET Naziv = 'Promijenjena uz oznaku' WHERE ID = " + rtl::QuotedStr(prazan));
    EXPECT_TRUE(promijenjen(prazan));
    c->Execute("SELECT set_context_info(''::bytea)");
    c->Execute("UPDATE KPD SET Naziv = 'Promijenjena' WHERE ID = " + rtl::QuotedStr(sVremenom));
    EXPECT_TRUE(promijenjen(sVremenom));
    c->Execute("DELETE FROM KPD WHERE ID IN (" + rtl::QuotedStr(prazan) + ", " + rtl::QuotedStr(sVremenom) +
               ")");
}

namespace {

QString procitajLog(const QTemporaryDir& mapa) {
    QFile log(mapa.filePath("SchemaLift.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The "Pokreni" buttons of page "Servis", in the page's order: reindexing of the database and of
// a table, statistics of the database and of a table, shrinking.
QList<QPushButton*> gumbiServisa(TfrmSchemaLiftMain& w) {
    QList<QPushButton*> gumbi;
    for (QPushButton* b : w.findChild<QWidget*>("tsServis")->findChildren<QPushButton*>())
        if (b->text() == "Pokreni")
            gumbi << b;
    return gumbi;
}

// Calls a function whenever the object it watches is shown (or gets the event named).
class NaPrikaz : public QObject {
public:
    explicit NaPrikaz(std::function<void()> f, QEvent::Type vrsta = QEvent::Show)
        : f_(std::move(f)), vrsta_(vrsta) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == vrsta_)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
    QEvent::Type vrsta_;
};

// The scripted dialogs that look at the window first whenever a message comes.
class DijaloziSPogledom : public testsupport::ScriptedDialogs {
public:
    std::function<void()> pogled;
    int message(const framework::MessageRequest& request) override {
        if (pogled)
            pogled();
        return ScriptedDialogs::message(request);
    }
};

} // namespace

// The statements that add columns and drop a surplus table and column are written after their
// headings; a column nullable in the reference is added to a table with rows without a request to
// fill it.
TEST_F(SchemaLiftTest, TheLogHeadsTheAddedAndDroppedObjects) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", QString(kStara) + " CREATE TABLE Suvisna (ID int);");
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbBrisiSuvisneKolone"]->setChecked(true);
    w.opcije["cbBrisiSuvisneTablice"]->setChecked(true);
    w.btnDalje->click();
    ASSERT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    const QString log = procitajLog(mapa);
    EXPECT_TRUE(log.contains("\r\n*--- DODANE NOVE KOLONE: ALTER TABLE public.artikli ADD COLUMN cijena "
                             "numeric(19,4) DEFAULT 0 NOT NULL, ADD COLUMN grupaid uuid\r\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n*--- OBRISANA TABLICA: DROP TABLE public.suvisna\r\n"));
    EXPECT_TRUE(log.contains("\r\n*--- OBRISANE KOLONE: ALTER TABLE public.artikli DROP COLUMN stari\r\n"));
    EXPECT_FALSE(log.contains("POPUNITI KOLONU"));
    EXPECT_FALSE(log.contains("Podaci o greškama"));
    EXPECT_EQ(veza(cilj)->ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'suvisna'").toInt(),
              0);
}

// The routines, checks and triggers are logged under their headings. A routine the server will not
// replace (its result type changed) and a surplus one it will not drop (a table of the target
// uses it) are reported under their names and left as they are, while the run goes on: the
// routine that differs only in its body is replaced, an unused surplus one dropped, the upgrade
// committed, and the summary points to the log.
TEST_F(SchemaLiftTest, ARoutineTheServerRefusesIsReportedUnderItsNameAndTheRunGoesOn) {
    const QString ref = baza(
        "rutine", QString(kReferentna) +
                      " CREATE FUNCTION fn_Broj() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$;"
                      " CREATE FUNCTION fn_Oznaci() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; "
                      "END $$; CREATE TRIGGER trg_Grupe BEFORE INSERT ON Grupe FOR EACH ROW EXECUTE FUNCTION "
                      "fn_Oznaci();");
    const QString cilj =
        baza("stara", QString(kStara) +
                          " CREATE FUNCTION fn_Broj() RETURNS text LANGUAGE sql AS $$ SELECT 'x' $$;"
                          " CREATE FUNCTION fn_Visak() RETURNS int LANGUAGE sql AS $$ SELECT 2 $$;"
                          " CREATE TABLE Dodatna (ID int DEFAULT fn_Visak());"
                          " CREATE FUNCTION fn_Suvisna() RETURNS int LANGUAGE sql AS $$ SELECT 3 $$;");
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    ASSERT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    const QString log = procitajLog(mapa);
    const QString formiranje = "storane procedure / funkcije u bazi za nadogradnju";
    const QString brisanje = "storane procedure / funkcije iz baze za nadogradnju";
    for (const QString& redak : {
             "\r\nFormiranje " + formiranje +
                 ": [public.fn_cijenaspdv(c numeric)]\r\nCREATE OR REPLACE FUNCTION public.fn_cijenaspdv(c "
                 "numeric)",
             "\r\nFormiranje " + formiranje +
                 ": [public.fn_broj()]\r\nCREATE OR REPLACE FUNCTION public.fn_broj()",
             "\r\n*--- GREŠKA (formiranje " + formiranje + "): [public.fn_broj()]\r\n",
             "\r\nBrisanje " + brisanje + ": [public.fn_visak()]\r\nDROP ROUTINE public.fn_visak()\r\n",
             "\r\n*--- GREŠKA (brisanje " + brisanje + "): [public.fn_visak()]\r\n",
             "\r\nBrisanje " + brisanje + ": [public.fn_suvisna()]\r\nDROP ROUTINE public.fn_suvisna()\r\n",
             QString("\r\nKreira CK: ALTER TABLE public.artikli ADD CONSTRAINT ck_artiklicijena CHECK "),
             QString("\r\nFormira trigger: CREATE TRIGGER trg_grupe BEFORE INSERT ON public.grupe "),
             QString::fromUtf8(" * Podaci o greškama nalaze se u .LOG datoteci!"),
         })
        EXPECT_TRUE(log.contains(redak)) << redak.toStdString() << "\n---\n" << log.toStdString();
    EXPECT_FALSE(log.contains("*--- GREŠKA (formiranje " + formiranje + "): [public.fn_cijenaspdv"));
    EXPECT_FALSE(log.contains("*--- GREŠKA (brisanje " + brisanje + "): [public.fn_suvisna()]"));
    auto c = veza(cilj);
    EXPECT_EQ(
        c->ExecuteScalar("SELECT fn_CijenaSPdv(100)::numeric(9,2)::text || ' ' || fn_Broj() || ' ' || "
                         "fn_Visak() || ' ' || (to_regprocedure('fn_suvisna()') IS NULL)::text || ' ' || "
                         "(SELECT count(*) FROM pg_trigger WHERE tgname = 'trg_grupe')")
            .toString(),
        "125.00 x 2 true 1");
}

// A check of the reference that a row of the target breaks is reported with its condition and
// the query that finds the rows, and made for the rows to come: the run goes on, the query of the
// log finds the breaking row, and a new such row is refused.
TEST_F(SchemaLiftTest, ACheckTheTargetsRowsBreakIsReportedWithTheirQueryAndHoldsForNewRows) {
    const QString ref =
        baza("provjera", QString(kReferentna) +
                             " ALTER TABLE Artikli ADD CONSTRAINT CK_ArtikliNaziv CHECK (Naziv <> "
                             "'Matica');");
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    ASSERT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    const QString log = procitajLog(mapa);
    const QString naslov =
        QString::fromUtf8("\r\n*--- GREŠKA (formiranje CT_ s provjerom podataka):\r\n     ");
    ASSERT_TRUE(log.contains(naslov)) << log.toStdString();
    const QString izvjesce = log.mid(log.indexOf(naslov) + naslov.size()).section("\r\n", 0, 5);
    const QStringList redovi = izvjesce.split("\r\n");
    ASSERT_EQ(redovi.size(), 6) << izvjesce.toStdString();
    EXPECT_EQ(redovi[1],
              QString::fromUtf8("     Provjerite da li su podaci u tablici public.artikli usklađeni s "
                                "uvjetom:"));
    EXPECT_TRUE(redovi[2].startsWith("     (") && redovi[2].contains("Matica")) << redovi[2].toStdString();
    EXPECT_EQ(redovi[3], "     SQL za dohvat:");
    EXPECT_EQ(redovi[4], "     SELECT * FROM public.artikli WHERE NOT " + redovi[2].trimmed());
    EXPECT_TRUE(
        log.contains("\r\nKreira CK: ALTER TABLE public.artikli ADD CONSTRAINT ck_artiklinaziv CHECK "));
    EXPECT_TRUE(log.contains(" NOT VALID\r\n"));
    EXPECT_TRUE(log.contains(QString::fromUtf8(" * Podaci o greškama nalaze se u .LOG datoteci!")));
    auto c = veza(cilj);
    EXPECT_EQ(
        c->ExecuteScalar("SELECT string_agg(Sifra, ',') FROM (" + redovi[4].trimmed() + ") x").toString(),
        "A2");
    EXPECT_EQ(
        c->ExecuteScalar("SELECT convalidated::text FROM pg_constraint WHERE conname = 'ck_artiklinaziv'")
            .toString(),
        "false");
    EXPECT_THROW(
        c->Execute("INSERT INTO Artikli (ID, Sifra, Naziv) VALUES (gen_random_uuid(), 'A3', 'Matica')"),
        std::exception);
}

// A new database made by a login that may make databases gets the installation's encoding and
// collation and every schema of the reference, with the tables in them; a run that then fails
// removes the database it made, and says the run stopped. The first administrator, who may not
// make databases, is told who can.
TEST_F(SchemaLiftTest, ANewDatabaseIsMadeWholeOrNotAtAll) {
    // The reference is an installation's database (this suite's own) with two schemas more.
    const QString ref = testsupport::suiteDatabaseName();
    ado::TADOConnection vlasnikRef;
    vlasnikRef.Open(testsupport::ownerParams());
    vlasnikRef.Execute(
        "CREATE SCHEMA t203_oznake; CREATE TABLE t203_oznake.Oznake (ID int PRIMARY KEY, Naziv "
        "text NOT NULL); CREATE SCHEMA t203_radne;");
    const QString nova = testsupport::suiteDatabaseName() + "_cijela";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + nova);
    const auto ima = [&] {
        return su.ExecuteScalar("SELECT count(*) FROM pg_database WHERE datname = " + rtl::QuotedStr(nova))
            .toInt();
    };
    izaberi(ref, ref);
    w.cbKreiraj->setChecked(true);
    const ado::ConnectionParams administrator = testsupport::superuserParams();
    const auto pokreni = [&] {
        w.stara.login->setText(administrator.User);
        w.stara.pass->setText(administrator.Password);
        w.stara.baza->setEditText(nova);
        EXPECT_TRUE(w.stara.opis->text().endsWith(", baza: " + nova)) << w.stara.opis->text().toStdString();
        w.pcMain->setCurrentIndex(4);
        w.btnDalje->click();
    };

    pokreni();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    ASSERT_EQ(ima(), 1);
    ado::TADOConnection n;
    n.Open(testsupport::superuserParams(nova));
    EXPECT_EQ(n.ExecuteScalar("SELECT count(*) FROM pg_namespace WHERE nspname IN ('t203_oznake', "
                              "'t203_radne')")
                  .toInt(),
              2);
    EXPECT_EQ(
        n.ExecuteScalar("SELECT count(*) FROM pg_tables WHERE schemaname = 't203_oznake' AND tablename = "
                        "'oznake'")
            .toInt(),
        1);
    n.Close();
    su.Execute("DROP DATABASE " + nova);

    // A unique index the rows written by the SQL before the upgrade break stops the run: nothing of
    // the database it made stays.
    vlasnikRef.Execute(
        "CREATE TABLE t203_Sifre (Sifra text); CREATE UNIQUE INDEX IX_t203_Sifre ON t203_Sifre "
        "(Sifra)");
    w.opcije["cbNadogradnjaIzvrsiSQLPrije"]->setChecked(true);
    w.memoNadogradnjaPrije->setPlainText(
        "CREATE TABLE t203_Sifre (Sifra text); INSERT INTO t203_Sifre VALUES ('A'), ('A')");
    dialogs.answer(QMessageBox::Ok, "Takav zapis već postoji");
    pokreni();
    w.opcije["cbNadogradnjaIzvrsiSQLPrije"]->setChecked(false);
    vlasnikRef.Execute("DROP TABLE t203_Sifre; DROP SCHEMA t203_oznake CASCADE; DROP SCHEMA t203_radne");
    EXPECT_EQ(w.pcMain->currentIndex(), 4);
    EXPECT_EQ(ima(), 0);
    const QString log = procitajLog(mapa);
    EXPECT_TRUE(log.contains("DROP DATABASE IF EXISTS " + nova + " WITH (FORCE)\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("]: baza za nadogradnju je ostala kakva je bila.\r\n")) << log.toStdString();
    EXPECT_TRUE(w.info->memoInfoGreske->toPlainText().contains("Nadogradnja baze prekinuta ["));
}

// Page "Servis": each task ends with its own message; the empty audit columns of the tables keyed
// by a primary key are filled with the date (5 March 2012) and with the server's name read from
// PostavkeServer, the filled ones kept; a table without a key is passed by.
// A table whose rows refuse the fill (a locked document's trigger) is named with its reason, and the
// task is not told as done; the other tables are filled.
TEST_F(SchemaLiftTest, TheFillNamesATableWhoseRowsRefusedIt) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza(
        "servisodbijen",
        "CREATE TABLE Prva (ID int PRIMARY KEY, UpdateTime timestamp); INSERT INTO Prva VALUES (1, NULL); "
        "CREATE TABLE Zakljucana (ID int PRIMARY KEY, UpdateTime timestamp); INSERT INTO Zakljucana VALUES "
        "(1, NULL); "
        "CREATE FUNCTION odbij() RETURNS trigger LANGUAGE plpgsql AS "
        "$$BEGIN RAISE EXCEPTION 'Dokument je zaključan.'; END$$; "
        "CREATE TRIGGER zakljucana_odbij BEFORE UPDATE ON Zakljucana FOR EACH ROW EXECUTE FUNCTION odbij();");
    izaberi(cilj, ref);
    w.dtpServisAzurirajUpdateTime->setText("05.03.2012");
    dialogs.answer(QMessageBox::Ok, "Kolone UpdateTime nisu popunjene u tablicama:");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.contains("zakljucana: ")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains(QString::fromUtf8("Dokument je zaključan."))) << poruka.toStdString();
    EXPECT_FALSE(poruka.contains("obavljeno")) << poruka.toStdString();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    auto c = veza(cilj);
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM Prva WHERE UpdateTime = '2012-03-05'").toInt(), 1);
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM Zakljucana WHERE UpdateTime IS NULL").toInt(), 1);
}

TEST_F(SchemaLiftTest, TheServicePageFillsTheEmptyAuditColumns) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj =
        baza("servis",
             "CREATE TABLE Prva (ID int PRIMARY KEY, UpdateTime timestamp, UpdateServer text); "
             "INSERT INTO Prva VALUES (1, NULL, NULL), (2, '2020-02-02 10:00', 'S1'); "
             "CREATE TABLE BezKljuca (ID int, UpdateTime timestamp); INSERT INTO BezKljuca VALUES (1, NULL); "
             "CREATE TABLE PostavkeServer (ID int PRIMARY KEY, Naziv text); "
             "INSERT INTO PostavkeServer VALUES (1, 'SRV-ZAGREB');");
    izaberi(cilj, ref);
    const QList<QPushButton*> gumbi = gumbiServisa(w);
    ASSERT_EQ(gumbi.size(), 5);
    dialogs.answer(QMessageBox::Ok, "Reindeksiranje baze je završeno!");
    gumbi[0]->click();
    dialogs.answer(QMessageBox::Ok, "Nije izabrana tablica za ažuriranje statistike!");
    gumbi[3]->click();
    w.cmbServisStatistikaTablica->setCurrentText("prva");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje statistike tablice prva je završeno!");
    gumbi[3]->click();
    EXPECT_EQ(w.cmbServisStatistikaTablica->currentText(), "");
    dialogs.answer(QMessageBox::Ok, "Sažimanje baze je završeno!");
    gumbi[4]->click();

    w.dtpServisAzurirajUpdateTime->setText("05.03.2012");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje UpdateTime kolona je obavljeno.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
    dialogs.answer(QMessageBox::Ok, "Niste upisali naziv servera.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateServer")->click();
    w.findChild<QPushButton*>("btnServisUcitajUpdateServer")->click();
    EXPECT_EQ(w.edtServisAzurirajUpdateServer->text(), "SRV-ZAGREB");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje UpdateServer kolona je obavljeno.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateServer")->click();
    auto c = veza(cilj);
    EXPECT_EQ(
        c->ExecuteScalar("SELECT string_agg(ID || '=' || to_char(UpdateTime, 'DD.MM.YYYY HH24:MI') || '/' "
                         "|| UpdateServer, ',' ORDER BY ID) FROM Prva")
            .toString(),
        "1=05.03.2012 00:00/SRV-ZAGREB,2=02.02.2020 10:00/S1");
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM BezKljuca WHERE UpdateTime IS NULL").toInt(), 1);

    // A table without a row (a new installation's) names no server: the name typed stays.
    c->Execute("DELETE FROM PostavkeServer");
    dialogs.answer(QMessageBox::Ok, "U tablici PostavkeServer nije upisan naziv servera.");
    w.findChild<QPushButton*>("btnServisUcitajUpdateServer")->click();
    EXPECT_EQ(w.edtServisAzurirajUpdateServer->text(), "SRV-ZAGREB");
    c->Execute("DROP TABLE PostavkeServer");
    dialogs.answer(QMessageBox::Ok, "Tablica PostavkeServer ne postoji.");
    w.findChild<QPushButton*>("btnServisUcitajUpdateServer")->click();
    w.dtpServisAzurirajUpdateTime->clear();
    dialogs.answer(QMessageBox::Ok, "Upišite datum kojim se popunjavaju prazne kolone UpdateTime.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// Page "Servis" while a task runs: the window "SERVIS BAZE" stands over SchemaLift with the task's
// caption in place of its own, 100 pixels above its place centred on SchemaLift, and page "Servis"
// waits while one of the five commands runs; the closing message comes once the window is back in
// its place and gone and the page free. A failed statement's error is shown while the window
// still stands and the page waits, and no closing message follows it.
TEST_F(SchemaLiftTest, AServiceTaskRunsUnderItsProgressWindowWhileThePageWaits) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza(
        "servisnapredak", "CREATE TABLE Prva (ID int PRIMARY KEY, UpdateTime timestamp, UpdateServer text); "
                          "CREATE TABLE Nestaje (ID int PRIMARY KEY);");
    izaberi(cilj, ref);
    TfrmSchemaLiftProgress* p = w.frmSchemaLiftProgress;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "SERVIS BAZE");
    EXPECT_EQ(p->Label1->text(), "Obrada baze je u tijeku...");
    EXPECT_EQ(p->size(), QSize(217, 95));
    EXPECT_FALSE(p->isVisible());
    QWidget* stranica = w.findChild<QWidget*>("tsServis");
    const QList<QPushButton*> gumbi = gumbiServisa(w);
    ASSERT_EQ(gumbi.size(), 5);
    w.edtServisAzurirajUpdateServer->setText("SRV-ZAGREB");

    struct Stanje {
        QString naslov;
        bool stranicaSlobodna = false;
    };
    QList<Stanje> prikazi;
    NaPrikaz filtar([&] { prikazi << Stanje{p->windowTitle(), stranica->isEnabled()}; });
    p->installEventFilter(&filtar);
    // The label is painted while the window stands, before the statement holds the program: a
    // window shown and never painted is an empty box on the screen.
    int bojanja = 0;
    NaPrikaz bojanje([&] { bojanja += p->isVisible() ? 1 : 0; }, QEvent::Paint);
    p->Label1->installEventFilter(&bojanje);
    DijaloziSPogledom dijalozi;
    QList<bool> prozorUzPoruku;
    QList<QPoint> mjestoUzPoruku;
    dijalozi.pogled = [&] {
        prozorUzPoruku << (p->isVisible() && !stranica->isEnabled());
        mjestoUzPoruku << p->pos();
    };
    // Its place: centred on SchemaLift's window.
    const QPoint srediste = w.geometry().center() - p->rect().center();

    struct Slucaj {
        const char* sto;
        QString tablica; // chosen for the table tasks
        QPushButton* gumb;
        QString naslov;
        bool stranicaCeka;
        QString poruka;
    };
    const QList<Slucaj> slucajevi = {
        {"reindex of the database", "", gumbi[0], "REINDEX DATABASE " + cilj, true,
         "Reindeksiranje baze je završeno!"},
        {"reindex of a table", "prva", gumbi[1], "REINDEX TABLE prva", true,
         "Reindeksiranje tablice prva je završeno!"},
        {"statistics of the database", "", gumbi[2], "ANALYZE " + cilj, true,
         "Ažuriranje statistike baze je završeno!"},
        {"statistics of a table", "prva", gumbi[3], "ANALYZE prva", true,
         "Ažuriranje statistike tablice prva je završeno!"},
        {"shrinking", "", gumbi[4], "VACUUM FULL " + cilj, true, "Sažimanje baze je završeno!"},
        {"UpdateTime", "", w.findChild<QPushButton*>("btnServisAzurirajUpdateTime"),
         "Ažuriranje kolone UpdateTime", false, "Ažuriranje UpdateTime kolona je obavljeno."},
        {"UpdateServer", "", w.findChild<QPushButton*>("btnServisAzurirajUpdateServer"),
         "Ažuriranje kolone UpdateServer", false, "Ažuriranje UpdateServer kolona je obavljeno."},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        prikazi.clear();
        prozorUzPoruku.clear();
        dijalozi.clear();
        bojanja = 0;
        if (!c.tablica.isEmpty()) {
            w.cmbServisReindeksTablica->setCurrentText(c.tablica);
            w.cmbServisStatistikaTablica->setCurrentText(c.tablica);
        }
        c.gumb->click();
        ASSERT_EQ(prikazi.size(), 1);
        EXPECT_EQ(prikazi[0].naslov, c.naslov);
        EXPECT_EQ(prikazi[0].stranicaSlobodna, !c.stranicaCeka);
        EXPECT_GE(bojanja, 1);
        ASSERT_EQ(dijalozi.shown().size(), 1);
        EXPECT_EQ(dijalozi.lastText(), c.poruka);
        EXPECT_EQ(prozorUzPoruku, QList<bool>{false});
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->pos(), srediste);
        EXPECT_TRUE(stranica->isEnabled());
    }

    w.cmbServisReindeksTablica->setCurrentText("nestaje");
    veza(cilj)->Execute("DROP TABLE Nestaje");
    prikazi.clear();
    prozorUzPoruku.clear();
    mjestoUzPoruku.clear();
    dijalozi.clear();
    gumbi[1]->click();
    ASSERT_EQ(prikazi.size(), 1);
    EXPECT_EQ(prikazi[0].naslov, "REINDEX TABLE nestaje");
    ASSERT_EQ(dijalozi.shown().size(), 1);
    EXPECT_TRUE(dijalozi.lastText().startsWith(QString::fromUtf8("GREŠKA: ")))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(prozorUzPoruku, QList<bool>{true});
    // While the task ran the window stood 100 pixels above its place, and went back.
    EXPECT_EQ(mjestoUzPoruku, QList<QPoint>{srediste - QPoint(0, 100)});
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->pos(), srediste);
    EXPECT_TRUE(stranica->isEnabled());
}

// The service tasks wait for the server as long as the page "Baze" says: a table whose update
// takes longer than one second is passed by under a time-out of 1 and named with its reason, while
// a time-out that is no number stands for 120 seconds, shown in its field, and the table is filled.
TEST_F(SchemaLiftTest, TheServiceTasksWaitAsLongAsTheCommandTimeOutSays) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj =
        baza("sporo", "CREATE TABLE Spora (ID int PRIMARY KEY, UpdateTime timestamp); "
                      "INSERT INTO Spora VALUES (1, NULL); "
                      "CREATE FUNCTION fn_Sporo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "PERFORM pg_sleep(1.5); RETURN NEW; END $$; "
                      "CREATE TRIGGER trg_Spora BEFORE UPDATE ON Spora FOR EACH ROW EXECUTE "
                      "FUNCTION fn_Sporo();");
    izaberi(cilj, ref);
    auto c = veza(cilj);
    const struct {
        const char* vrijeme;
        const char* polje; // the field after the task
        int prazno;        // rows left without UpdateTime
        const char* poruka;
    } slucajevi[] = {
        {"1", "1", 1, "Kolone UpdateTime nisu popunjene u tablicama:\nspora: Vrijeme izvršavanja"},
        {"nije broj", "120", 0, "Ažuriranje UpdateTime kolona je obavljeno."}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.vrijeme);
        w.edtStaraCommandTimeout->setText(s.vrijeme);
        dialogs.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
        EXPECT_EQ(w.edtStaraCommandTimeout->text(), s.polje);
        EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM Spora WHERE UpdateTime IS NULL").toInt(), s.prazno);
    }
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The administrator who owns the target put a trigger on a table the service page fills, which
// leaves any role it was set to and notes what it then may. The cluster's superuser logs in and
// fills the empty audit columns: the trigger runs as the owner, never with the superuser's
// rights, and the columns are filled.
TEST_F(SchemaLiftTest, TheOwnersPlantedTriggerDoesNotRunAsTheSuperuser) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("podmetnuto", R"(
CREATE TABLE Prva (ID int PRIMARY KEY, UpdateTime timestamp);
INSERT INTO Prva VALUES (1, NULL);
CREATE TABLE TragNapada (Uloga text, Superkorisnik boolean);
CREATE FUNCTION ZabiljeziUlogu() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RESET ROLE;
    INSERT INTO public.TragNapada SELECT current_user, rolsuper FROM pg_catalog.pg_roles
        WHERE rolname = current_user;
    RETURN NEW;
END $$;
CREATE TRIGGER Trag BEFORE UPDATE ON Prva FOR EACH ROW EXECUTE FUNCTION ZabiljeziUlogu();)");
    // The window asks for a password; the superuser's socket login needs none.
    ado::ConnectionParams su = testsupport::superuserParams();
    su.Password = "-";
    for (auto [s, b] : {std::pair{&w.stara, cilj}, std::pair{&w.nova, ref}}) {
        s->server->setEditText(su.Server + "," + QString::number(su.Port));
        s->login->setText(su.User);
        s->pass->setText(su.Password);
        w.cmbBazaEnter(*s);
        s->baza->setCurrentText(b);
        w.cmbBazaChange(*s);
    }
    w.dtpServisAzurirajUpdateTime->setText("05.03.2012");
    dialogs.answer(QMessageBox::Ok, "Ažuriranje UpdateTime kolona je obavljeno.");
    w.findChild<QPushButton*>("btnServisAzurirajUpdateTime")->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    auto c = veza(cilj);
    EXPECT_EQ(c->ExecuteScalar("SELECT to_char(UpdateTime, 'DD.MM.YYYY') FROM Prva").toString(),
              "05.03.2012");
    const alati::Redovi trag = alati::Procitaj(*c, "SELECT Uloga, Superkorisnik::text FROM TragNapada");
    ASSERT_EQ(trag.redovi.size(), 1);
    EXPECT_NE(trag.redovi[0][0], su.User);
    EXPECT_EQ(trag.redovi[0][1], "false");
}

// The routine check of two databases whose routines agree says so in both lists.
TEST_F(SchemaLiftTest, TheRoutineCheckSaysWhenNothingDiffers) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("isti", kReferentna);
    izaberi(cilj, ref);
    w.btnStoraneProvjeriClick();
    for (QListWidget* l : {w.lbStoraneSP, w.lbStoraneFN}) {
        ASSERT_EQ(l->count(), 1);
        EXPECT_EQ(l->item(0)->text(), "[Nema različitih]");
    }
    w.findChild<QWidget*>("tsStorane")->findChildren<QRadioButton*>().value(1)->setChecked(true);
    w.btnStoraneProvjeriClick();
    EXPECT_EQ(w.lbStoraneFN->item(0)->text(), "[Nema suvišnih]");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The reference database cannot be read (its password was changed since it was chosen): either
// choice of the check says it could not read the routines, with the server's text, and both lists
// stay empty.
TEST_F(SchemaLiftTest, TheRoutineCheckTellsAReadItCouldNotMake) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.nova.pass->setText("kriva-lozinka");
    const struct {
        int izbor;
        const char* poruka;
    } slucajevi[] = {
        {0, "Nije moguć dohvatu različitih storanih procedura i funkcija.\r\n\r\n"},
        {1, "Nije moguć dohvat suvišnih storanih procedura i funkcija.\r\n\r\n"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.izbor);
        dialogs.clear();
        w.findChild<QWidget*>("tsStorane")->findChildren<QRadioButton*>().value(c.izbor)->setChecked(true);
        w.btnStoraneProvjeriClick();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8(c.poruka)))
            << dialogs.lastText().toStdString();
        EXPECT_TRUE(dialogs.lastText().endsWith(QString::fromUtf8("pogrešno korisničko ime ili lozinka.")))
            << dialogs.lastText().toStdString();
        EXPECT_EQ(w.lbStoraneSP->count(), 0);
        EXPECT_EQ(w.lbStoraneFN->count(), 0);
    }
}

// A column change the server refuses (a view of both databases reads the column) is reported
// under its heading with the statement, and the run goes on to its end; the summary then points
// to the log.
TEST_F(SchemaLiftTest, ARefusedColumnChangeIsReportedAndTheRunGoesOn) {
    const char* const pogled = " CREATE VIEW SifreArtikala AS SELECT Sifra FROM Artikli;";
    const QString ref = baza("pogled", QString(kReferentna) + pogled);
    const QString cilj = baza("stara", QString(kStara) + pogled);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    const QString log = procitajLog(mapa);
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_TRUE(log.contains("*--- GREŠKA: (promjena duljine kolone) ")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n     SQL: ALTER TABLE public.artikli ALTER COLUMN sifra TYPE character "
                             "varying(20)\r\n"));
    EXPECT_TRUE(log.contains(" * Podaci o greškama nalaze se u .LOG datoteci!"));
    auto c = veza(cilj);
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'grupe'").toInt(), 1);
    EXPECT_EQ(c->ExecuteScalar("SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = "
                               "'artikli'::regclass AND attname = 'sifra'")
                  .toString(),
              "character varying(10)");
}

// Shortening a column with "cut the texts" chosen: when the server refuses the shorter column (a
// view reads it), the texts are not cut either.
TEST_F(SchemaLiftTest, ARefusedShorterColumnLeavesItsTextsWhole) {
    const char* const pogled = " CREATE VIEW NaziviArtikala AS SELECT Naziv FROM Artikli;";
    const QString ref =
        baza("pogled", QString(kReferentna).replace("Naziv varchar(80)", "Naziv varchar(4)") + pogled);
    const QString cilj = baza("stara", QString(kStara) + pogled);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbRezi"]->setChecked(true);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_TRUE(procitajLog(mapa).contains("*--- GREŠKA: (promjena duljine kolone) "));
    EXPECT_EQ(
        veza(cilj)->ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY Naziv) FROM Artikli").toString(),
        "Matica,Vijak");
}

// A routine the reference keeps from everyone (PUBLIC's EXECUTE revoked) is kept so in the target
// too, made anew or replaced there; one everyone may call stays so.
TEST_F(SchemaLiftTest, ANewRoutineKeepsTheReferencesRefusalOfEveryone) {
    const QString ref =
        baza("zatvorena", QString(kReferentna) +
                              " CREATE FUNCTION fn_Tajna() RETURNS int LANGUAGE sql SECURITY "
                              "DEFINER AS $$ SELECT 7 $$; REVOKE ALL ON FUNCTION fn_Tajna() "
                              "FROM PUBLIC; CREATE FUNCTION fn_Javna() RETURNS int LANGUAGE sql "
                              "AS $$ SELECT 8 $$;");
    // The target has the closed one already, open to everyone and with another body.
    const QString cilj =
        baza("stara", QString(kStara) + " CREATE FUNCTION fn_Tajna() RETURNS int LANGUAGE sql "
                                        "SECURITY DEFINER AS $$ SELECT 6 $$;");
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_EQ(
        veza(cilj)
            ->ExecuteScalar("SELECT has_function_privilege('public', 'fn_tajna()', 'EXECUTE')::text || ' ' "
                            "|| has_function_privilege('public', 'fn_javna()', 'EXECUTE')::text")
            .toString(),
        "false true");
}

// The roles the reference lets call a routine and use a schema may do so in the target too, where
// SchemaLift makes or replaces them.
TEST_F(SchemaLiftTest, ARoutineAndASchemaMadeInTheTargetKeepTheReferencesGrants) {
    const QString uloga = "t203_korisnici_funkcije";
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    if (su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + uloga + "'").toInt() == 0)
        su.Execute("CREATE ROLE " + uloga + " NOLOGIN");
    const QString ref =
        baza("prava", QString(kReferentna) +
                          " CREATE SCHEMA t203_radna; GRANT USAGE ON SCHEMA "
                          "t203_radna TO " +
                          uloga +
                          "; CREATE FUNCTION t203_radna.fn_Radna() RETURNS int LANGUAGE sql AS "
                          "$$ SELECT 9 $$; REVOKE ALL ON FUNCTION t203_radna.fn_Radna() FROM "
                          "PUBLIC; GRANT EXECUTE ON FUNCTION t203_radna.fn_Radna() TO " +
                          uloga + ";");
    const QString cilj = baza("stara", kStara);
    izaberi(cilj, ref);
    w.pcMain->setCurrentIndex(4);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    EXPECT_EQ(veza(cilj)
                  ->ExecuteScalar("SELECT has_schema_privilege('" + uloga +
                                  "', 't203_radna', 'USAGE')::text || ' ' "
                                  "|| has_function_privilege('" +
                                  uloga +
                                  "', 't203_radna.fn_radna()', "
                                  "'EXECUTE')::text || ' ' || has_function_privilege('public', "
                                  "'t203_radna.fn_radna()', 'EXECUTE')::text")
                  .toString(),
              "true true false");
}

// A service task the server refuses (the chosen table is gone meanwhile) shows the server's reason
// in an error box and not the text of a finished task; the database's own task still ends as done.
TEST_F(SchemaLiftTest, AFailedServiceTaskShowsAnErrorAndNotItsFinishedText) {
    const QString ref = baza("ref", kReferentna);
    const QString cilj = baza("servisgreska", "CREATE TABLE Nestaje (ID int PRIMARY KEY);");
    izaberi(cilj, ref);
    const QList<QPushButton*> gumbi = gumbiServisa(w);
    ASSERT_EQ(gumbi.size(), 5);
    w.cmbServisReindeksTablica->setCurrentText("nestaje");
    ASSERT_EQ(w.cmbServisReindeksTablica->currentText(), "nestaje");
    veza(cilj)->Execute("DROP TABLE Nestaje");
    dialogs.clear();
    gumbi[1]->click();
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Error);
    EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8("GREŠKA: ")))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains("nestaje")) << dialogs.lastText().toStdString();
    EXPECT_FALSE(dialogs.lastText().contains(QString::fromUtf8("završeno")));

    dialogs.clear();
    gumbi[2]->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Information);
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Ažuriranje statistike baze je završeno!"));
}

// Two databases of the program as a new installation has them, the reference one table ahead: the
// upgrade brings the table to the target, whose modules are in, and ends with the program users'
// rights granted anew, so a clerk the users screen made with no right holds nothing on it (the
// table belongs to no module) while the administrator writes it.
TEST_F(SchemaLiftTest, ATableTheUpgradeMakesIsNotWritableByALoginWithoutRights) {
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    QStringList imena;
    for (const char* sufiks : {"_prava_ref", "_prava_cilj"}) {
        const QString n = testsupport::suiteDatabaseName() + sufiks;
        su.Execute("DROP DATABASE IF EXISTS " + n);
        su.Execute("CREATE DATABASE " + n + " TEMPLATE kwbaza_template OWNER " + testsupport::kOwnerName);
        imena << n;
    }
    veza(imena[0])->Execute("CREATE TABLE SkriptaNovaShema (ID int PRIMARY KEY)");
    auto cilj = veza(imena[1]);
    cilj->Execute(
        "INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) ON CONFLICT (Naziv) DO NOTHING");
    cilj->Execute("SELECT UrediPravaKorisnika()");
    const QString ime = "lift_shema_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, QStringLiteral("Lozinka.7"));

    izaberi(imena[1], imena[0]);
    w.pcMain->setCurrentIndex(4);
    w.opcije["cbInfo"]->setChecked(false);
    w.btnDalje->click();
    EXPECT_EQ(w.pcMain->currentIndex(), 5) << dialogs.lastText().toStdString();
    ASSERT_EQ(cilj->ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = 'skriptanovashema'").toInt(),
              1);
    QStringList stupci;
    for (const char* pravo : {"SELECT", "INSERT", "UPDATE", "DELETE", "TRUNCATE"})
        stupci << "has_table_privilege(" + rtl::QuotedStr(ime) + ", 'skriptanovashema', '" + pravo +
                      "')::int";
    EXPECT_EQ(cilj->ExecuteScalar("SELECT concat_ws('|', " + stupci.join(", ") + ")").toString(),
              "0|0|0|0|0");
    EXPECT_EQ(cilj->Execute("INSERT INTO SkriptaNovaShema VALUES (1)"), 1);
    cilj.reset();
    for (const QString& n : imena)
        su.Execute("DROP DATABASE IF EXISTS " + n + " WITH (FORCE)");
}
