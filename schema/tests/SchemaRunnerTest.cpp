#include "schema/SchemaRunner.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QMap>
#include <gtest/gtest.h>

using testsupport::connMain;

namespace {

// A database of its own, empty (no schema), for runs of the script runner.
class EmptyDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        admin.Open(testsupport::superuserParams());
        name = testsupport::suiteDatabaseName() + "_empty";
        admin.Execute("DROP DATABASE IF EXISTS " + name);
        admin.Execute("CREATE DATABASE " + name + " TEMPLATE template0");
        conn.Open(testsupport::superuserParams(name));
    }
    void TearDown() override {
        conn.Close();
        admin.Execute("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        for (const QString& u : uloge)
            admin.Execute("DROP ROLE IF EXISTS " + u);
    }
    // A program user of this database as its administrator makes one (the user administration
    // set up first, as the installation does), with the password "Blagajna-1"; the login and the
    // group of the database's users are dropped with the database.
    ado::ConnectionParams korisnikPrograma(const QString& ime) {
        schema::secureUserAdministration(conn);
        schema::grantProgramUsers(conn);
        uloge << "welmo_baza_" +
                     conn.ExecuteScalar("SELECT oid FROM pg_database WHERE datname = current_database()")
                         .toString()
              << ime;
        admin.Execute("DROP ROLE IF EXISTS " + ime);
        conn.Execute("SELECT KreirajKorisnika('" + ime + "', 'Blagajna-1')");
        ado::ConnectionParams p = testsupport::superuserParams(name);
        p.User = ime;
        p.Password = "Blagajna-1";
        return p;
    }
    ado::TADOConnection admin;
    ado::TADOConnection conn;
    QString name;
    QStringList uloge;
};

} // namespace

TEST(SchemaScripts, BundledScriptsAreNumberedInOrder) {
    const auto scripts = schema::bundledScripts();
    ASSERT_FALSE(scripts.isEmpty());
    EXPECT_EQ(scripts.first().number, 1);
    for (int i = 1; i < scripts.size(); ++i)
        EXPECT_LT(scripts[i - 1].number, scripts[i].number) << scripts[i].name.toStdString();
}

TEST(SchemaScripts, TemplateHasEveryBundledScript) {
    const auto scripts = schema::bundledScripts();
    EXPECT_EQ(schema::schemaVersion(connMain()), scripts.last().number);
    EXPECT_EQ(connMain().ExecuteScalar("SELECT VerzijaSheme FROM PostavkeOpce").toInt(),
              scripts.last().number);
    EXPECT_EQ(connMain().ExecuteScalar("SELECT count(*) FROM PostavkeOpce").toInt(), 1);
}

TEST_F(EmptyDatabase, AppliesAllOnceThenNothing) {
    EXPECT_EQ(schema::schemaVersion(conn), 0);
    QStringList seen;
    const QStringList applied = schema::applyBundled(conn, [&](const QString& n) { seen << n; });
    EXPECT_EQ(applied.size(), schema::bundledScripts().size());
    EXPECT_EQ(seen, applied);
    EXPECT_TRUE(schema::applyBundled(conn).isEmpty());
    EXPECT_EQ(schema::schemaVersion(conn), schema::bundledScripts().last().number);
}

TEST_F(EmptyDatabase, FailingScriptLeavesNothingAndStops) {
    schema::applyBundled(conn);
    const int before = schema::schemaVersion(conn);
    const QList<schema::Script> later = {
        {before + 1, "9001_ok.sql", "CREATE TABLE Dobra (ID int)"},
        {before + 2, "9002_bad.sql", "CREATE TABLE Losa (ID int); INSERT INTO Nepostojeca VALUES (1)"},
        {before + 3, "9003_never.sql", "CREATE TABLE Nikad (ID int)"},
    };
    try {
        schema::applyScripts(conn, later);
        FAIL() << "the bad script must raise";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("9002_bad.sql: ")) << e.message().toStdString();
        EXPECT_EQ(e.category(), ado::ErrorCategory::UndefinedObject);
    }
    EXPECT_EQ(schema::schemaVersion(conn), before + 1);
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_regclass('losa') IS NULL").toString(), "t");
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_regclass('nikad') IS NULL").toString(), "t");
    EXPECT_FALSE(conn.InTransaction());
}

// A script numbered below one the database already took (two lines of work that met in another
// order) is applied, and the stored version stays the highest taken.
TEST_F(EmptyDatabase, AnEarlierNumberAppliedLaterKeepsTheHighestVersion) {
    schema::applyBundled(conn);
    const int before = schema::schemaVersion(conn);
    schema::applyScripts(conn, {{before + 2, "9002_kasnija.sql", "CREATE TABLE Kasnija (ID int)"}});
    const QStringList applied =
        schema::applyScripts(conn, {{before + 1, "9001_ranija.sql", "CREATE TABLE Ranija (ID int)"},
                                    {before + 2, "9002_kasnija.sql", "CREATE TABLE Kasnija (ID int)"}});
    EXPECT_EQ(applied, QStringList{"9001_ranija.sql"});
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_regclass('ranija') IS NOT NULL").toString(), "t");
    EXPECT_EQ(conn.ExecuteScalar("SELECT VerzijaSheme FROM PostavkeOpce").toInt(), before + 2);
}

// Money, prices, quantities, rebates and rates are exact decimals: a double rounds amounts in
// binary and keeps NaN. What may stay a double is physical data and print layout.
TEST(SchemaScripts, MoneyAndQuantityColumnsAreDecimal) {
    const QStringList nijeNovac = {"fakturiranjeroba.koeficijentgrupeproizvoda",
                                   "fakturiranjeroba.koeficijentpojedinicimjere",
                                   "fakturiranjeroba.masa",
                                   "fakturiranjeroba.masapojedinicimjere",
                                   "fakturiranjerobavozila.dopustenanosivost",
                                   "fakturiranjerobavozila.masapraznog",
                                   "fakturiranjerobavozila.najvecadopustenamasa",
                                   "fakturiranjerobavozila.nosivostprednjeosovine",
                                   "fakturiranjerobavozila.nosivostsrednjeosovine",
                                   "fakturiranjerobavozila.nosivoststraznjeosovine",
                                   "posblagajnablagajne.keybnumpad_zoom"};
    const QString dvostruki =
        connMain()
            .ExecuteScalar("SELECT string_agg(table_name || '.' || column_name, ' ' ORDER BY 1) "
                           "FROM information_schema.columns WHERE table_schema = 'public' "
                           "AND data_type IN ('double precision', 'real') AND table_name <> 'postavke'")
            .toString();
    QStringList ostali;
    for (const QString& s : dvostruki.split(' ', Qt::SkipEmptyParts))
        if (!nijeNovac.contains(s))
            ostali << s;
    EXPECT_TRUE(ostali.isEmpty()) << ostali.join(", ").toStdString();
    // The scale each kind of value needs: amounts and quantities 4, unit prices and percents 6.
    const struct {
        const char* stupac;
        int skala;
    } slucajevi[] = {
        {"fakturiranjestavke.izlaznakolicina", 4},   {"fakturiranjestavkepozicije.kolicina", 4},
        {"fakturiranjestavke.izlaznacijena", 6},     {"fakturiranjestavke.izlaznirabatposto", 6},
        {"fakturiranjestavke.popust1", 6},           {"fakturiranjerabatneskupinestavke.rabat1", 6},
        {"porezinadodanuvrijednoststavke.stopa", 6}, {"fakturiranjetecajevi.tecaj", 6}};
    for (const auto& c : slucajevi) {
        const QStringList tc = QString(c.stupac).split('.');
        EXPECT_EQ(
            connMain()
                .ExecuteScalar(QString("SELECT data_type || '(' || numeric_precision || ',' || numeric_scale "
                                       "|| ')' FROM information_schema.columns WHERE table_schema = 'public' "
                                       "AND table_name = '%1' AND column_name = '%2'")
                                   .arg(tc[0], tc[1]))
                .toString(),
            QString("numeric(19,%1)").arg(c.skala))
            << c.stupac;
    }
}

// A database made before the decimal columns keeps its values; a NaN that a double held
// becomes empty, and a price with more decimals than its column keeps is rounded half up.
TEST_F(EmptyDatabase, DoubleMoneyColumnsBecomeDecimalWithTheirValues) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 962 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    ASSERT_EQ(conn.ExecuteScalar("SELECT data_type FROM information_schema.columns WHERE table_name = "
                                 "'fakturiranjestavke' AND column_name = 'izlaznacijena'")
                  .toString(),
              "double precision");
    conn.Execute("INSERT INTO FakturiranjeZaglavlja (ID) VALUES ('a0000000-0000-4000-8000-000000000001')");
    conn.Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena, IzlazniRabatPosto) VALUES "
        "('a0000000-0000-4000-8000-000000000001', 1, 12.3456785, 33.3333333333), "
        "('a0000000-0000-4000-8000-000000000001', 2, 'NaN', '-Infinity')");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(coalesce(IzlaznaCijena::text, '-') || ' ' || "
                                 "coalesce(IzlazniRabatPosto::text, '-'), '; ' ORDER BY RedniBroj) "
                                 "FROM FakturiranjeStavke")
                  .toString(),
              "12.345679 33.333333; - -");
}

// A year has one annual income-tax scale. An installation holding two scales of a year (2030)
// stops the upgrade with that year, the one-scale year 2031 not named; once one of them goes the
// upgrade passes, and a second scale of 2031 is refused by the database from then on.
TEST_F(EmptyDatabase, TwoTaxScalesOfAYearStopTheUpgradeAndAreRefusedAfterIt) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 5127 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute("INSERT INTO PlacaPoreziGodisnjeStope (ZaGodinu, PrvaPoreznaStopa) VALUES (2030, 20), "
                 "(2030, 25), (2031, 20)");
    try {
        schema::applyScripts(conn, poslije);
        FAIL() << "two scales of a year must stop the upgrade";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("5127_place_godisnje_stope_jedna_godina.sql: "))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(
            QString::fromUtf8("Godišnje porezne stope upisane su više puta za iste godine (2030). Ostavite "
                              "jedne stope za svaku godinu pa ponovite nadogradnju.")))
            << e.message().toStdString();
    }
    EXPECT_EQ(schema::schemaVersion(conn), prije.last().number);

    conn.Execute("DELETE FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = 2030 AND PrvaPoreznaStopa = 25");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(schema::schemaVersion(conn), poslije.last().number);
    try {
        conn.Execute("INSERT INTO PlacaPoreziGodisnjeStope (ZaGodinu, PrvaPoreznaStopa) VALUES (2031, 30)");
        FAIL() << "a second scale of 2031 must be refused";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.category(), ado::ErrorCategory::UniqueViolation) << e.message().toStdString();
    }
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PlacaPoreziGodisnjeStope").toInt(), 2);
}

// VAT and consumption tax rates are percentages from 0 to 100 (a price with tax is divided by 100
// plus both). Rates already out of range stop the upgrade, listed, with nothing changed; once
// they are mended the upgrade passes, and the tables refuse such rates from then on.
TEST_F(EmptyDatabase, TaxRatesOutsideZeroToHundredStopTheUpgradeAndAreRefusedAfterIt) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 963 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    const QString pdv = "'a0000000-0000-4000-8000-000000000001'";
    conn.Execute("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (ID, Oznaka) VALUES (" + pdv + ", 'PDV25')");
    conn.Execute("INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" + pdv +
                 ", '2013-01-01', 25), (" + pdv + ", '2020-07-01', -100), (" + pdv +
                 ", '2021-01-01', 100.5)");
    conn.Execute("INSERT INTO PoreziNaPotrosnjuStavke (OdDatuma, Stopa) VALUES ('2015-01-01', 3), "
                 "('2016-01-01', -2.5)");
    try {
        schema::applyScripts(conn, poslije);
        FAIL() << "rates out of range must stop the upgrade";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("0963_stope_poreza_u_rasponu.sql: ")) << e.message().toStdString();
        for (const char* redak :
             {"Stope poreza moraju biti od 0 do 100 %, a ove nisu:", "- PDV \"PDV25\" od 01.07.2020.: -100\n",
              "- PDV \"PDV25\" od 01.01.2021.: 100.5\n", "- porez na potrošnju \"\" od 01.01.2016.: -2.5\n",
              "Ispravite ih pa ponovite nadogradnju."})
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(redak))) << redak << "\n"
                                                                        << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(": 25\n")) << "a rate in range is not listed";
        EXPECT_FALSE(e.message().contains(": 3\n")) << "a rate in range is not listed";
    }
    EXPECT_EQ(schema::schemaVersion(conn), prije.last().number);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PoreziNaDodanuVrijednostStavke").toInt(), 3);

    conn.Execute("UPDATE PoreziNaDodanuVrijednostStavke SET Stopa = 25 WHERE Stopa <> 25;"
                 "UPDATE PoreziNaPotrosnjuStavke SET Stopa = 2.5 WHERE Stopa < 0");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(schema::schemaVersion(conn), poslije.last().number);

    const struct {
        const char* stopa;
        bool odbijena;
    } slucajevi[] = {{"-100", true},       {"-0.000001", true}, {"0", false},   {"100", false},
                     {"100.000001", true}, {"'NaN'", true},     {"NULL", false}};
    for (const char* tablica : {"PoreziNaDodanuVrijednostStavke", "PoreziNaPotrosnjuStavke"})
        for (const auto& c : slucajevi) {
            SCOPED_TRACE(std::string(tablica) + " " + c.stopa);
            bool odbijena = false;
            try {
                conn.Execute(QString("INSERT INTO %1 (OdDatuma, Stopa) VALUES ('2026-01-01', %2)")
                                 .arg(tablica, c.stopa));
            } catch (const ado::EDatabaseError& e) {
                EXPECT_EQ(e.category(), ado::ErrorCategory::CheckViolation) << e.message().toStdString();
                odbijena = true;
            }
            EXPECT_EQ(odbijena, c.odbijena);
        }
    // A rate in range is not changed into one out of range either.
    EXPECT_THROW(conn.Execute("UPDATE PoreziNaDodanuVrijednostStavke SET Stopa = -100 WHERE Stopa = 25"),
                 ado::EDatabaseError);
}

// Links stored before the closing functions marked them the way every reader takes them: in
// each ledger the bookkeeper's closings of an invoice by a payment (then marked 0) and by a
// credit note (then marked 1) get the marks 1 and 0; a link that came with its right mark and
// one whose payment is reported to the tax administration stay as they were, audit columns
// and all; a second run of the upgrade's script changes nothing.
TEST_F(EmptyDatabase, TheUpgradeMarksTheStoredLinksAsTheirReadersTakeThem) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 1474 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    const QString ime = "welmo_test_knjigovoda_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection knjigovoda;
    knjigovoda.Open(korisnikPrograma(ime));

    const QString ro =
        conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Knjige d.o.o.') RETURNING ID")
            .toString();
    const QString vrsta =
        conn.ExecuteScalar("INSERT INTO VrsteKonta (Oznaka, Naziv) VALUES ('A', 'Analitički') RETURNING ID")
            .toString();
    const struct {
        const char* prefiks;
        const char* kontniPlan;
        const char* zatvori;
    } knjige[] = {{"Financijsko", "KontniPlan", "sp_Zatvori_Stavku"},
                  {"Neprofitno", "NeprofitnoKontniPlan", "sp_Neprofitno_Zatvori_Stavku"},
                  {"Obrtnici", "ObrtniciKontniPlan", "sp_Obrtnici_Zatvori_Stavku"}};
    QMap<QString, QString> ostale;
    for (const auto& k : knjige) {
        const QString p = QString::fromLatin1(k.prefiks);
        const QString konto = conn.ExecuteScalar(QString("INSERT INTO %1 (Konto, Naziv, VrstaKontaID) VALUES "
                                                         "('1200', 'Kupci', '%2') RETURNING ID")
                                                     .arg(k.kontniPlan, vrsta))
                                  .toString();
        const QString z =
            conn.ExecuteScalar(QString("INSERT INTO %1Zaglavlja (RadnaOrganizacijaID, Datum, Broj) "
                                       "VALUES ('%2', '2026-02-10', 1) RETURNING ID")
                                   .arg(p, ro))
                .toString();
        const auto stavka = [&](const char* opis, const char* d, const char* pot) {
            return conn
                .ExecuteScalar(QString("INSERT INTO %1Stavke (ZaglavljeID, KontoID, Opis, Dugovni, Potrazni) "
                                       "VALUES ('%2', '%3', '%4', %5, %6) RETURNING ID")
                                   .arg(p, z, konto, opis, d, pot))
                .toString();
        };
        const auto zatvori = [&](const QString& s1, const QString& s2, const char* dug, const char* pot) {
            knjigovoda.Execute(QString("SELECT %1('%2', '%3', %4, %5)").arg(k.zatvori, s1, s2, dug, pot));
        };
        const QString racun = stavka("Račun", "100", "0");
        zatvori(racun, stavka("Uplata", "0", "60"), "0", "60");
        zatvori(racun, stavka("Odobrenje", "-40", "0"), "-40", "0");
        // A credit note paired with its invoice, reported as a payment under the old mark.
        const QString prijavljeni = stavka("Račun prijavljeni", "50", "0");
        zatvori(prijavljeni, stavka("Prijavljeno", "-50", "0"), "-50", "0");
        // The versions before the fix stored every mark the wrong way round.
        conn.Execute(QString("UPDATE %1Veze SET Iks = 1 - Iks").arg(p));
        conn.Execute(QString("UPDATE %1Veze SET StatusPrijave = 'PRIJAVLJEN U PU' WHERE Stavka1ID = '%2'")
                         .arg(p, prijavljeni));
        // A payment link that came with its right mark.
        conn.Execute(QString("INSERT INTO %1Veze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES ('%2', "
                             "'%3', 0, 25, 1)")
                         .arg(p, stavka("Račun uvezeni", "25", "0"), stavka("Uvezena", "0", "25")));
        ostale[p] = conn.ExecuteScalar(QString("SELECT string_agg(v::text, ';' ORDER BY v.Iks, v.ID) FROM "
                                               "%1Veze v WHERE v.StatusPrijave IS NOT NULL OR v.Iznos2 = 25")
                                           .arg(p))
                        .toString();
        ASSERT_EQ(conn.ExecuteScalar(QString("SELECT string_agg(s.Opis || '=' || v.Iks, ' ' ORDER BY s.Opis) "
                                             "FROM %1Veze v JOIN %1Stavke s ON s.ID = v.Stavka2ID")
                                         .arg(p))
                      .toString()
                      .toStdString(),
                  "Odobrenje=1 Prijavljeno=1 Uplata=0 Uvezena=1")
            << k.prefiks;
    }

    schema::applyScripts(conn, poslije);
    QMap<QString, QString> nakon;
    for (const auto& k : knjige) {
        const QString p = QString::fromLatin1(k.prefiks);
        EXPECT_EQ(conn.ExecuteScalar(QString("SELECT string_agg(s.Opis || '=' || v.Iks, ' ' ORDER BY s.Opis) "
                                             "FROM %1Veze v JOIN %1Stavke s ON s.ID = v.Stavka2ID")
                                         .arg(p))
                      .toString()
                      .toStdString(),
                  "Odobrenje=0 Prijavljeno=1 Uplata=1 Uvezena=1")
            << k.prefiks;
        EXPECT_EQ(conn.ExecuteScalar(QString("SELECT string_agg(v::text, ';' ORDER BY v.Iks, v.ID) FROM "
                                             "%1Veze v WHERE v.StatusPrijave IS NOT NULL OR v.Iznos2 = 25")
                                         .arg(p))
                      .toString(),
                  ostale[p])
            << k.prefiks;
        nakon[p] =
            conn.ExecuteScalar(QString("SELECT string_agg(v::text, ';' ORDER BY v.ID) FROM %1Veze v").arg(p))
                .toString();
    }
    for (const schema::Script& s : poslije)
        if (s.number == 1474)
            conn.Execute(schema::withDefinitions(s.sql));
    for (const auto& k : knjige)
        EXPECT_EQ(conn.ExecuteScalar(QString("SELECT string_agg(v::text, ';' ORDER BY v.ID) FROM %1Veze v")
                                         .arg(QString::fromLatin1(k.prefiks)))
                      .toString(),
                  nakon[QString::fromLatin1(k.prefiks)])
            << k.prefiks;
}

// An installation from before the paths checked their keys keeps, for the till's booking and the
// charge generator, the documents their runs had made: the sales documents till receipts were
// booked into while still closed, and the generated documents a receipt or a document is linked
// to as their charge. Later runs of the booking go on writing such a day's document, and no other.
TEST_F(EmptyDatabase, TheUpgradeHandsThePathsTheDocumentsTheirRunsHadMade) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 1585 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    ASSERT_EQ(conn.ExecuteScalar("SELECT to_regclass('welmo_putevi.dokumentiputeva') IS NULL").toString(),
              "t");

    // The documents: booked-into and closed (a), booked-into and posted since (b), closed with no
    // receipt (c), generated from a receipt (d), generated from a document (e), generated and
    // linked to nothing (g) or only as the source of (e) (f).
    const QString a = "00000000-0000-4000-8000-00000000000a", b = "00000000-0000-4000-8000-00000000000b",
                  c = "00000000-0000-4000-8000-00000000000c", d = "00000000-0000-4000-8000-00000000000d",
                  e = "00000000-0000-4000-8000-00000000000e", f = "00000000-0000-4000-8000-00000000000f",
                  g = "00000000-0000-4000-8000-000000000010";
    const auto kljuc = [](const QString& k) { return "'" + k + "'"; };
    for (const char* oznaka : {"Z", "K", "A"})
        conn.Execute(QString("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%1' "
                             "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                         .arg(oznaka));
    const auto status = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    conn.Execute("INSERT INTO FakturiranjeZaglavlja (ID, StatusKnjizenjaID) VALUES (" + kljuc(a) + ", " +
                 status("Z") + "), (" + kljuc(b) + ", " + status("K") + "), (" + kljuc(c) + ", " +
                 status("Z") + "), (" + kljuc(d) + ", " + status("A") + "), (" + kljuc(e) + ", " +
                 status("A") + "), (" + kljuc(f) + ", " + status("A") + "), (" + kljuc(g) + ", " +
                 status("A") + ")");
    // Two receipts of the day booked into (a), one into (b); the first is charged into (d).
    const QString r1 = "'10000000-0000-4000-8000-000000000001'",
                  r2 = "'10000000-0000-4000-8000-000000000002'",
                  r3 = "'10000000-0000-4000-8000-000000000003'";
    conn.Execute("INSERT INTO POSBlagajnaZaglavlja (ID, GeneriranFakturiranjeZaglavljaID) VALUES (" + r1 +
                 ", " + kljuc(a) + "), (" + r2 + ", " + kljuc(a) + "), (" + r3 + ", " + kljuc(b) + ")");
    conn.Execute("INSERT INTO POSBlagajnaZaduzenjaVeze (NaTemeljuID, RacunID) VALUES (" + r1 + ", " +
                 kljuc(d) + ")");
    conn.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (" + kljuc(f) + ", " + kljuc(e) +
                 ")");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(schema::schemaVersion(conn), poslije.last().number);
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Put || ' ' || Kljuc::text, ', ' ORDER BY Put, Kljuc) "
                                 "FROM welmo_putevi.DokumentiPuteva")
                  .toString()
                  .toStdString(),
              "generiranje_zaduzenja 00000000-0000-4000-8000-00000000000d, "
              "generiranje_zaduzenja 00000000-0000-4000-8000-00000000000e, "
              "knjizenje_racuna_blagajne 00000000-0000-4000-8000-00000000000a");

    // A cashier (the till's access, nothing more) books the next receipt's line into (a) only,
    // each try one transaction over the cashier's own connection.
    const QString ime = "welmo_test_blagajnica_" + QString::number(QCoreApplication::applicationPid());
    const ado::ConnectionParams blagajnica = korisnikPrograma(ime);
    conn.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'POS blagajna', 'POS' "
                 "WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = 'POS blagajna')");
    conn.Execute("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = '" + ime +
                 "'), 'POS blagajna', 'Pristup', true)");
    ado::TADOConnection veza;
    veza.Open(blagajnica);
    const struct {
        QString kljuc;
        const char* otvoren;
        const char* stanje;
    } slucajevi[] = {{a, "t", ""}, {b, "f", "P0001"}, {c, "f", "P0001"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.kljuc.toStdString());
        const QString otvori =
            "SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne', ARRAY[" + kljuc(s.kljuc) + "::uuid])";
        EXPECT_EQ(veza.ExecuteScalar(otvori).toString().toStdString(), s.otvoren);
        QString stanje;
        try {
            veza.Execute(otvori +
                         "; INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlaznaCijena) "
                         "VALUES (" +
                         kljuc(s.kljuc) + ", 1, 7)");
        } catch (const ado::EDatabaseError& e) {
            stanje = e.sqlState();
        }
        EXPECT_EQ(stanje.toStdString(), s.stanje);
    }
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(ZaglavljeID::text, ' ') FROM FakturiranjeStavke")
                  .toString()
                  .toStdString(),
              "00000000-0000-4000-8000-00000000000a");
}

// The shipped document kinds of an older database take their goods-ledger side: a sale moves from
// the debit to the credit side, an output or input of no side takes its own, a price-change record
// the debit side; a kind whose flags were set by hand keeps them.
TEST_F(EmptyDatabase, TheUpgradePutsTheShippedKindsOnTheirLedgerSide) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 4950 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Ulazni, Izlazni, Dugovni, Potrazni) VALUES "
        "('Računi', 'R', NULL, 1, 1, NULL), ('Otpremnice', 'O', NULL, 1, NULL, NULL), "
        "('Primke', 'PRI', 1, NULL, NULL, NULL), ('Zapisnik o promjeni cijena', 'ZPC', NULL, NULL, "
        "NULL, NULL), ('Računi krajnja potrošnja', 'RKP', 0, 1, 1, 1), ('Otpis', 'OT', 0, 1, 0, 0), "
        "('Rashod', 'RA', 0, 1, 1, 0), ('Ponude', 'P', NULL, NULL, NULL, NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Oznaka || ' ' || coalesce(Ulazni, 0) || coalesce(Izlazni, 0) "
                           "|| coalesce(Dugovni, 0) || coalesce(Potrazni, 0), ', ' ORDER BY Oznaka) "
                           "FROM FakturiranjeDokumenti")
            .toString(),
        // The settlement records' kind (6420), the VAT-change records' kind (6540) and the invoice
        // kind of delivery notes (6541) join the shipped kinds of an older database.
        "O 0101, OT 0101, P 0000, PRI 1010, R 0101, RA 0110, RKP 0111, RPO 0000, ZFI 0010, ZOPP 0010, ZPC "
        "0010");
}

// An older database whose shipped kinds came without the financial-settlement records' kind gets
// it, once, debit, in the class of the price-change records.
TEST_F(EmptyDatabase, TheUpgradeGivesAnOlderDatabaseTheSettlementRecordsKind) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6420 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi'), ('Zapisnik o promjeni cijena'); "
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Dugovni) VALUES ('Zapisnik o promjeni cijena', "
        "'ZPC', 1)");
    schema::applyScripts(conn, poslije);
    const QString upit = QStringLiteral(
        "SELECT string_agg(d.Oznaka || ' ' || coalesce(d.Ulazni, 0) || coalesce(d.Izlazni, 0) || "
        "coalesce(d.Dugovni, 0) || coalesce(d.Potrazni, 0) || ' ' || coalesce(k.Naziv, '-'), ', ' ORDER BY "
        "d.Oznaka) FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "WHERE d.Naziv = 'Zapisnik o financijskom izravnanju'");
    EXPECT_EQ(conn.ExecuteScalar(upit).toString(), "ZFI 0010 Zapisnik o promjeni cijena");
}

// An older database whose shipped kinds came without them gets the VAT-change records' kind of its
// own class and the invoice kind of delivery notes, which takes the database's "Računi" settings but
// no goods direction and not its till mark; a second run adds nothing.
TEST_F(EmptyDatabase, TheUpgradeGivesAnOlderDatabaseTheVatRecordsAndTheNotesInvoiceKinds) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        if (s.number < 6770)
            (s.number < 6540 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1), "
        "('Zapisnik o promjeni cijena', 1); "
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Dugovni) VALUES ('Zapisnik o promjeni cijena', "
        "'ZPC', 1); "
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Izlazni, Potrazni, KnjizenjeOpis, "
        "FiskalnaOznakaBlagajne, KlasaID) SELECT 'Računi', 'R', 1, 1, 'Račun ', '1', ID FROM "
        "FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi'");
    schema::applyScripts(conn, poslije);
    schema::applyScripts(conn, poslije);
    const QString upit = QStringLiteral(
        "SELECT string_agg(d.Naziv || ': ' || coalesce(d.Oznaka, '-') || ' ' || coalesce(d.Ulazni, 0) || "
        "coalesce(d.Izlazni, 0) || coalesce(d.Dugovni, 0) || coalesce(d.Potrazni, 0) || ' ' || "
        "coalesce(k.Naziv, '-') || ' ' || coalesce(k.Prodaja, 0) || ' [' || coalesce(d.KnjizenjeOpis, '') || "
        "'] ' || coalesce(d.FiskalnaOznakaBlagajne, '-'), ', ' ORDER BY d.Naziv) FROM FakturiranjeDokumenti "
        "d "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Naziv IN ('Računi po "
        "otpremnicama', 'Zapisnik o promjeni PDV-a')");
    EXPECT_EQ(conn.ExecuteScalar(upit).toString(),
              QString::fromUtf8("Računi po otpremnicama: RPO 0000 Računi 1 [Račun ] -, Zapisnik o promjeni "
                                "PDV-a: ZOPP 0010 Zapisnik o promjeni PDV-a 1 [] -"));
}

// The invoice kind of delivery notes of an older database gets the till mark a new installation
// ships with it (5) only where it has none and no other kind or till holds 5. The runner applies
// the script once per database, so each further case runs the script's text on the state it leaves.
TEST_F(EmptyDatabase, TheUpgradeGivesTheNotesInvoiceKindItsTillMarkOnlyWhereItHasNone) {
    QList<schema::Script> prije, oznaka;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6770 ? prije : oznaka) << s;
    ASSERT_EQ(oznaka.value(0).number, 6770);
    schema::applyScripts(conn, prije);
    conn.Execute("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka) VALUES ('Računi po otpremnicama', "
                 "'RPO'), ('Gotovinski računi', 'GR')");
    const struct {
        const char* slucaj;
        const char* stanje;
        const char* oznaka; // of "Računi po otpremnicama" after the upgrade; "-" for none
    } slucajevi[] = {
        {"5 held by another kind",
         "UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = '5' WHERE Oznaka = 'GR'", "-"},
        {"5 held by a till",
         "UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = NULL; INSERT INTO POSBlagajnaBlagajne "
         "(Naziv, FiskalnaOznakaBlagajne) VALUES ('Kasa 1', ' 5 ')",
         "-"},
        {"no mark, 5 free", "DELETE FROM POSBlagajnaBlagajne", "5"},
        {"an empty mark",
         "UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = '  ' WHERE Oznaka = 'RPO'", "5"},
        {"a mark of its own",
         "UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = '7' WHERE Oznaka = 'RPO'", "7"},
    };
    bool prvi = true;
    for (const auto& c : slucajevi) {
        conn.Execute(QString::fromUtf8(c.stanje));
        if (prvi)
            EXPECT_TRUE(schema::applyScripts(conn, oznaka).contains(oznaka.value(0).name));
        else
            conn.Execute(oznaka.value(0).sql);
        prvi = false;
        EXPECT_EQ(conn.ExecuteScalar("SELECT coalesce(FiskalnaOznakaBlagajne::text, '-') FROM "
                                     "FakturiranjeDokumenti WHERE Oznaka = 'RPO'")
                      .toString()
                      .trimmed()
                      .toStdString(),
                  c.oznaka)
            << c.slucaj;
    }
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT coalesce(FiskalnaOznakaBlagajne::text, '-') FROM FakturiranjeDokumenti "
                           "WHERE Oznaka = 'GR'")
            .toString()
            .toStdString(),
        "-");
}

// The shipped tax books of an older database take the craftsmen's posting document and account,
// from the craftsmen's shipped kinds and chart; a book set up by hand keeps its own, and a book
// the craftsmen do not post into stays as it was.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedBooksTheCraftsmensDocumentAndAccount) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 4952 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO ObrtniciDokumentiKnjizenja (Naziv) VALUES ('Ulazni računi'), ('Izlazni računi'), "
        "('Bankovni izvod'); "
        "INSERT INTO ObrtniciKontniPlan (Konto, Naziv) VALUES ('1000', 'Žiro račun'), "
        "('1200', 'Kupci u zemlji'), ('2200', 'Dobavljači u zemlji'), ('2210', 'Dobavljači R2'), "
        "('9999', 'Ručno'); "
        "INSERT INTO PorezneKnjige (Naziv, DokumentKnjizenjaID, KontoID) VALUES "
        "('Knjiga ulaznih računa', NULL, NULL), ('Knjiga ulaznih računa - R2 dobavljači', NULL, NULL), "
        "('Knjiga izlaznih računa', (SELECT ID FROM ObrtniciDokumentiKnjizenja WHERE Naziv = 'Bankovni "
        "izvod'), (SELECT ID FROM ObrtniciKontniPlan WHERE Konto = '9999')), "
        "('Knjiga primitaka i izdataka', NULL, NULL), ('Knjiga dnevnih prometa', NULL, NULL), "
        "('Knjiga ulaznih računa - donos', NULL, NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(k.Naziv || ': ' || coalesce(d.Naziv, '-') || ' ' || "
                           "coalesce(kp.Konto, '-'), '; ' ORDER BY k.Naziv) FROM PorezneKnjige k LEFT JOIN "
                           "ObrtniciDokumentiKnjizenja d ON d.ID = k.DokumentKnjizenjaID LEFT JOIN "
                           "ObrtniciKontniPlan kp ON kp.ID = k.KontoID")
            .toString()
            .toStdString(),
        "Knjiga dnevnih prometa: - -; Knjiga izlaznih računa: Bankovni izvod 9999; "
        "Knjiga primitaka i izdataka: Bankovni izvod 1000; Knjiga ulaznih računa: Ulazni računi 2200; "
        "Knjiga ulaznih računa - donos: - -; Knjiga ulaznih računa - R2 dobavljači: Ulazni računi 2210");
}

// A non-profit database installed when its shipped document kinds had no type takes the type of
// the same kind in the general ledger; a kind set up by hand, and a shipped kind that already has
// a type, keep what they have.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedNonProfitKindsTheirType) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 5110 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute("INSERT INTO TipoviDokumenataKnjizenja (Naziv) SELECT n FROM (VALUES ('Dugovni'), "
                 "('Potražni')) v(n) WHERE NOT EXISTS (SELECT 1 FROM TipoviDokumenataKnjizenja t WHERE "
                 "t.Naziv = v.n); "
                 "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, TipDokumentaKnjizenjaID) VALUES "
                 "('Početno stanje', NULL), ('Bankovni izvod', NULL), ('Izlazni računi', NULL), "
                 "('Temeljnica', (SELECT ID FROM TipoviDokumenataKnjizenja WHERE Naziv = 'Dugovni')), "
                 "('Donacije', NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(d.Naziv || ': ' || coalesce(t.Naziv, '-'), '; ' ORDER BY "
                                 "d.Naziv) FROM NeprofitnoDokumentiKnjizenja d LEFT JOIN "
                                 "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID")
                  .toString()
                  .toStdString(),
              "Bankovni izvod: Potražni; Donacije: -; Izlazni računi: Dugovni; Početno stanje: Dugovni; "
              "Temeljnica: Dugovni");
}

// An older database whose shipped daily-turnover kind "Dnevni prometi" came described "DP" gets the
// daily turnover's description "BLA" in each of the three ledgers; a kind of that name the
// administrator described otherwise, and the other kinds, keep theirs.
TEST_F(EmptyDatabase, TheUpgradeDescribesTheShippedDailyTurnoverKindsAsDailyTurnover) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6780 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6780);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT n FROM (VALUES ('BLA'), ('DP'), ('IRA')) "
        "v(n) WHERE NOT EXISTS (SELECT 1 FROM OpisiDokumenataKnjizenja o WHERE o.Naziv = v.n)");
    const auto opis = [](const char* naziv) {
        return QStringLiteral("(SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = '%1')").arg(naziv);
    };
    conn.Execute("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES "
                 "('Dnevni prometi', " +
                 opis("DP") + "), ('Temeljnica DP', " + opis("DP") +
                 "); "
                 "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES "
                 "('Dnevni prometi', " +
                 opis("DP") +
                 "); "
                 "INSERT INTO ObrtniciDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES "
                 "('Dnevni prometi', " +
                 opis("IRA") + "), ('Blagajna', " + opis("DP") + ")");
    schema::applyScripts(conn, poslije);
    const auto opisi = [this](const char* knjigovodstvo) {
        return conn
            .ExecuteScalar(QStringLiteral("SELECT string_agg(d.Naziv || ': ' || coalesce(o.Naziv, '-'), '; ' "
                                          "ORDER BY d.Naziv) FROM %1DokumentiKnjizenja d LEFT JOIN "
                                          "OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID")
                               .arg(QLatin1String(knjigovodstvo)))
            .toString()
            .toStdString();
    };
    EXPECT_EQ(opisi("Financijsko"), "Dnevni prometi: BLA; Temeljnica DP: DP");
    EXPECT_EQ(opisi("Neprofitno"), "Dnevni prometi: BLA");
    EXPECT_EQ(opisi("Obrtnici"), "Blagajna: DP; Dnevni prometi: IRA");
}

// An older database whose country list came with eight countries gets the other member states of
// the EU (Greece under its VAT prefix EL), a country it has by its code keeping its own row; a new
// database, whose list the first run fills, gets none.
TEST_F(EmptyDatabase, TheUpgradeGivesAnOlderCountryListTheMemberStatesOfTheEu) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6781 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6781);
    schema::applyScripts(conn, prije);
    conn.Execute(poslije.value(0).sql);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM Drzave").toInt(), 0) << "a new database";
    conn.Execute("INSERT INTO Drzave (Naziv, OznakaDvoslovna, OznakaVAT) VALUES ('Hrvatska', 'HR', 'HR'), "
                 "('Srbija', 'RS', ''), ('Nizozemska (naša)', 'nl ', 'NL')");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM Drzave").toInt(), 3 + 20);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Naziv || ' ' || OznakaTroslovna || ' ' || OznakaBrojcana "
                           "|| ' ' || OznakaVAT, '; ' ORDER BY Naziv) FROM Drzave WHERE OznakaDvoslovna "
                           "IN ('GR', 'BE', 'SE')")
            .toString()
            .toStdString(),
        "Belgija BEL 056 BE; Grčka GRC 300 EL; Švedska SWE 752 SE");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM Drzave WHERE upper(trim(OznakaDvoslovna)) = 'NL'").toInt(),
        1);
}

// The shipped VAT books of EU and third-country supplies, of the reverse charge, of own consumption,
// of acquisitions, of services from third countries and of imports of an older database get the
// carry-over book of their kind that stays out of the return, under either kind of accounting; a
// carry-over book already chosen, a book set up by hand and the R2 suppliers' book keep theirs.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedBooksTheirCarryOverBooks) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6782 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6782);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO PorezneKnjige (Naziv) VALUES ('Knjiga izlaznih računa - donos'), ('Knjiga ulaznih "
        "računa - "
        "donos'), ('Moj donos'), ('Knjiga izlaznih računa - EU i treće zemlje'), ('Knjiga izlaznih računa - "
        "tuzemni prijenos porezne obveze'), ('Knjiga izlaznih računa - vlastita potrošnja'), ('Knjiga "
        "ulaznih "
        "računa - stjecanje dobara i usluge iz EU'), ('Knjiga ulaznih računa - usluge iz trećih zemalja'), "
        "('Knjiga ulaznih računa - tuzemni prijenos porezne obveze'), ('Knjiga ulaznih računa - R2 "
        "dobavljači'), ('Knjiga EU ručno'); "
        "INSERT INTO PorezneKnjige (Naziv, DonosID) SELECT 'Knjiga ulaznih računa - uvoz', ID FROM "
        "PorezneKnjige WHERE Naziv = 'Moj donos'");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(k.Naziv || ': ' || coalesce(d.Naziv, '-') || ' / ' || coalesce(n.Naziv, "
                "'-'), '; ' ORDER BY k.Naziv) FROM PorezneKnjige k LEFT JOIN PorezneKnjige d ON d.ID = "
                "k.DonosID LEFT JOIN PorezneKnjige n ON n.ID = k.DonosPremaNaplacenojNaknadiID WHERE "
                "k.Naziv NOT LIKE '%donos'")
            .toString()
            .toStdString(),
        "Knjiga EU ručno: - / -; "
        "Knjiga izlaznih računa - EU i treće zemlje: Knjiga izlaznih računa - donos / Knjiga izlaznih "
        "računa - donos; "
        "Knjiga izlaznih računa - tuzemni prijenos porezne obveze: Knjiga izlaznih računa - donos / "
        "Knjiga izlaznih računa - donos; "
        "Knjiga izlaznih računa - vlastita potrošnja: Knjiga izlaznih računa - donos / Knjiga izlaznih "
        "računa - donos; "
        "Knjiga ulaznih računa - R2 dobavljači: - / -; "
        "Knjiga ulaznih računa - stjecanje dobara i usluge iz EU: Knjiga ulaznih računa - donos / Knjiga "
        "ulaznih računa - donos; "
        "Knjiga ulaznih računa - tuzemni prijenos porezne obveze: Knjiga ulaznih računa - donos / "
        "Knjiga ulaznih računa - donos; "
        "Knjiga ulaznih računa - usluge iz trećih zemalja: Knjiga ulaznih računa - donos / Knjiga "
        "ulaznih računa - donos; "
        "Knjiga ulaznih računa - uvoz: Moj donos / Knjiga ulaznih računa - donos");
}

// The craftsmen's shipped receipts book of an older database, marked out of the VAT return, is
// taken into it (the return by collected fees counts the payments entered in it); a book of another
// kind of that name, and another receipts book, keep their marks.
TEST_F(EmptyDatabase, TheUpgradeTakesTheShippedReceiptsBookIntoTheVatReturn) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6783 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6783);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiPoreznihKnjiga (Naziv) SELECT n FROM (VALUES ('KPI'), ('TEM')) v(n) WHERE NOT "
        "EXISTS (SELECT 1 FROM OpisiPoreznihKnjiga o WHERE o.Naziv = v.n); "
        "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, NeUlaziUPDVObrazac) VALUES "
        "('Knjiga primitaka i izdataka', (SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = 'KPI'), 1), "
        "('Knjiga primitaka i izdataka', (SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = 'TEM'), 1), "
        "('Primici izvan obrasca', (SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = 'KPI'), 1)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(k.Naziv || ' ' || o.Naziv || ' ' || k.NeUlaziUPDVObrazac, "
                           "'; ' ORDER BY k.Naziv, o.Naziv) FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o "
                           "ON o.ID = k.OpisPorezneKnjigeID")
            .toString()
            .toStdString(),
        "Knjiga primitaka i izdataka KPI 0; Knjiga primitaka i izdataka TEM 1; Primici izvan obrasca KPI 1");
}

// The non-profit ledger's shipped voucher kinds of an older database get their short names; a
// short name typed and a kind set up by hand keep theirs.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedNonProfitKindsTheirShortNames) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6784 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6784);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES ('Ulazni računi', NULL), "
        "('Bankovni izvod', ' '), ('Temeljnica', 'T'), ('Donacije', NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Naziv || ': ' || coalesce(KratkiNaziv::text, '-'), '; ' ORDER "
                           "BY Naziv) FROM NeprofitnoDokumentiKnjizenja")
            .toString()
            .toStdString(),
        "Bankovni izvod: BI; Donacije: -; Temeljnica: T; Ulazni računi: URA");
}

// An older database's shipped "Usluge" gets the services' revenue account of its chart, and so do its
// services that name no revenue account of their own; an account chosen by hand, another classifier
// and goods of the classifier keep theirs.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedServicesTheirRevenueAccount) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6840 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6840);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO KontniPlan (Konto, Naziv) VALUES ('7510', 'Prihodi od prodaje usluga u zemlji'), "
        "('7600', 'Prihodi od prodaje robe u zemlji'); "
        "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, DefUsluga) VALUES ('1', 'Roba', NULL), "
        "('2', 'Usluge', 1), ('3', 'Najam', 1); "
        "INSERT INTO FakturiranjeRoba (Naziv, Usluga, KlasifikatorID, KontoID) VALUES "
        "('Montaža', 1, (SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = '2'), NULL), "
        "('Dostava', 1, (SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = '2'), "
        "(SELECT ID FROM KontniPlan WHERE Konto = '7600')), "
        "('Vijak', 0, (SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = '2'), NULL), "
        "('Skela', 1, (SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = '3'), NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(k.Naziv || ' ' || coalesce(p.Konto::text, '-'), '; ' ORDER BY "
                           "k.Oznaka) FROM FakturiranjeKlasifikatori k LEFT JOIN KontniPlan p ON p.ID = "
                           "k.DefKontoID")
            .toString()
            .toStdString(),
        "Roba -; Usluge 7510; Najam -");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || coalesce(p.Konto::text, '-'), '; ' ORDER BY "
                           "r.Naziv) FROM FakturiranjeRoba r LEFT JOIN KontniPlan p ON p.ID = r.KontoID")
            .toString()
            .toStdString(),
        "Dostava 7600; Montaža 7510; Skela -; Vijak -");
}

// The shipped R2 suppliers' book of an older database gets the carry-over book a new installation
// ships with it, under either kind of accounting, once; a carry-over book the administrator chose
// is kept, and a book of that name that is not an R2 book gets none. The runner applies the
// script once per database, so the further case runs the script's text on the state it leaves.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedR2BookItsCarryOverBook) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6830 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6830);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiPoreznihKnjiga (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiPoreznihKnjiga WHERE Naziv = 'URA'); "
        "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA, NeUlaziUPDVObrazac, KnjigaR2) "
        "SELECT "
        "n, ID, 1, 1, r FROM OpisiPoreznihKnjiga, (VALUES ('Knjiga ulaznih računa - R2 dobavljači', 1), "
        "('Moj donos', 0)) v(n, r) WHERE Naziv = 'URA'; "
        "INSERT INTO PorezneKnjige (Naziv, KnjigaR2) VALUES ('Knjiga ulaznih računa - R2 dobavljači', 0)");
    const QString knjige = QStringLiteral(
        "SELECT string_agg(k.Naziv || ' ' || coalesce(k.KnjigaR2, 0) || ': ' || coalesce(d.Naziv, '-') || ' "
        "/ "
        "' || coalesce(n.Naziv, '-'), '; ' ORDER BY k.Naziv, k.KnjigaR2) FROM PorezneKnjige k LEFT JOIN "
        "PorezneKnjige d ON d.ID = k.DonosID LEFT JOIN PorezneKnjige n ON n.ID = "
        "k.DonosPremaNaplacenojNaknadiID WHERE k.Naziv LIKE '%R2%'");
    EXPECT_TRUE(schema::applyScripts(conn, poslije).contains(poslije.value(0).name));
    EXPECT_EQ(
        conn.ExecuteScalar(knjige).toString().toStdString(),
        "Knjiga ulaznih računa - R2 dobavljači 0: - / -; "
        "Knjiga ulaznih računa - R2 dobavljači 1: Knjiga ulaznih računa - R2 dobavljači - donos / Knjiga "
        "ulaznih računa - R2 dobavljači - donos; "
        "Knjiga ulaznih računa - R2 dobavljači - donos 1: - / -");
    // The carry-over book: described "URA", out of the VAT return and of the URA form, an R2 book.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT o.Naziv || ' ' || k.ObrazacURA || k.NeUlaziUPDVObrazac || k.KnjigaEU "
                           "|| k.KnjigaTPPO || k.KnjigaR2 FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o "
                           "ON o.ID = k.OpisPorezneKnjigeID WHERE k.Naziv LIKE '%R2 dobavljači - donos'")
            .toString()
            .toStdString(),
        "URA 01001");
    conn.Execute(
        "UPDATE PorezneKnjige SET DonosID = (SELECT ID FROM PorezneKnjige WHERE Naziv = 'Moj donos'), "
        "DonosPremaNaplacenojNaknadiID = NULL WHERE KnjigaR2 = 1 AND Naziv = 'Knjiga ulaznih računa - "
        "R2 dobavljači'");
    conn.Execute(poslije.value(0).sql);
    EXPECT_EQ(conn.ExecuteScalar(knjige).toString().toStdString(),
              "Knjiga ulaznih računa - R2 dobavljači 0: - / -; "
              "Knjiga ulaznih računa - R2 dobavljači 1: Moj donos / Knjiga ulaznih računa - R2 dobavljači - "
              "donos; "
              "Knjiga ulaznih računa - R2 dobavljači - donos 1: - / -");
}

// The general ledger of an older database on the shipped chart and kinds gets the kind and the
// account of the paid R2 invoices and the ten rules of its general settings; a database with an
// account 2201 of its own gets neither that account nor the rules, and rules the administrator set
// stay as they are. Further cases run the script's text on the state the one before left.
TEST_F(EmptyDatabase, TheUpgradeGivesTheGeneralLedgerThePaidR2RulesOnTheShippedChart) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6831 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6831);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiDokumenataKnjizenja WHERE Naziv = 'URA'); "
        "INSERT INTO TipoviDokumenataKnjizenja (Naziv) SELECT 'Dugovni' WHERE NOT EXISTS (SELECT 1 FROM "
        "TipoviDokumenataKnjizenja WHERE Naziv = 'Dugovni'); "
        "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, "
        "OpisDokumentaKnjizenjaID) SELECT 'Ulazni računi', 'URA', (SELECT ID FROM TipoviDokumenataKnjizenja "
        "WHERE Naziv = 'Dugovni'), ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'URA'; "
        "INSERT INTO VrsteKonta (Naziv) SELECT 'Analitički' WHERE NOT EXISTS (SELECT 1 FROM VrsteKonta WHERE "
        "Naziv = 'Analitički'); "
        "INSERT INTO PorezneKnjige (Naziv) VALUES ('Knjiga ulaznih računa'), ('Knjiga ulaznih računa - R2 "
        "dobavljači'); "
        "INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto, AopOznakaGfiPodBil, "
        "KontoPotrazni) "
        "SELECT '2200', 'Dobavljači u zemlji', ID, 0, '115', 1 FROM VrsteKonta WHERE Naziv = 'Analitički'; "
        "INSERT INTO KontniPlan (Konto, Naziv, NijeOsnovniKonto) VALUES ('1400', 'Pretporez 25%', 0), "
        "('1401', "
        "'Pretporez 13%', 0), ('1402', 'Pretporez 5%', 0); "
        "INSERT INTO KontniPlan (Konto, Naziv, NijeOsnovniKonto, KnjigaID) SELECT '1405', 'Pretporez R2', 0, "
        "ID "
        "FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - R2 dobavljači'");
    const QString pravila = QStringLiteral(
        "SELECT concat_ws(' ', (SELECT Konto FROM KontniPlan WHERE ID = p.R2R2IznosKontoID), (SELECT Konto "
        "FROM "
        "KontniPlan WHERE ID = p.R2R2PretporezKontoID), (SELECT Konto FROM KontniPlan WHERE ID = "
        "p.R2R2Pretporez13KontoID), (SELECT Konto FROM KontniPlan WHERE ID = p.R2R2Pretporez5KontoID), "
        "(SELECT "
        "Konto FROM KontniPlan WHERE ID = p.R2IznosKontoID), (SELECT Konto FROM KontniPlan WHERE ID = "
        "p.R2PretporezKontoID), (SELECT Konto FROM KontniPlan WHERE ID = p.R2Pretporez13KontoID), (SELECT "
        "Konto "
        "FROM KontniPlan WHERE ID = p.R2Pretporez5KontoID), (SELECT Naziv FROM PorezneKnjige WHERE ID = "
        "p.R2KnjigaURAID), (SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = p.R2DokumentID)) FROM "
        "PostavkeOpce p");
    EXPECT_TRUE(schema::applyScripts(conn, poslije).contains(poslije.value(0).name));
    EXPECT_EQ(conn.ExecuteScalar(pravila).toString().toStdString(),
              "2201 1405 1405 1405 2200 1400 1401 1402 Knjiga ulaznih računa Plaćeni R2 računi");
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT d.KratkiNaziv || ' ' || o.Naziv || ' ' || t.Naziv FROM FinancijskoDokumentiKnjizenja "
                "d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID JOIN "
                "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Plaćeni "
                "R2 računi'")
            .toString()
            .toStdString(),
        "R2 URA Dugovni");
    // The unpaid invoices' account takes the suppliers' kind and balance sheet position, and the
    // R2 suppliers' book.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT k.Naziv || ' ' || v.Naziv || ' ' || k.AopOznakaGfiPodBil || ' ' || "
                           "k.KontoPotrazni || ' ' || b.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = "
                           "k.VrstaKontaID JOIN PorezneKnjige b ON b.ID = k.KnjigaID WHERE k.Konto = '2201'")
            .toString()
            .toStdString(),
        "Dobavljači u zemlji - neplaćeni R2 računi Analitički 115 1 Knjiga ulaznih računa - R2 dobavljači");

    conn.Execute("UPDATE PostavkeOpce SET R2R2IznosKontoID = NULL, R2R2PretporezKontoID = NULL, "
                 "R2R2Pretporez13KontoID = NULL, R2R2Pretporez5KontoID = NULL, R2IznosKontoID = NULL, "
                 "R2PretporezKontoID = NULL, R2Pretporez13KontoID = NULL, R2Pretporez5KontoID = NULL, "
                 "R2KnjigaURAID = NULL, R2DokumentID = NULL; "
                 "UPDATE KontniPlan SET Naziv = 'Moj konto', KnjigaID = NULL WHERE Konto = '2201'");
    conn.Execute(poslije.value(0).sql);
    EXPECT_EQ(conn.ExecuteScalar(pravila).toString().toStdString(), "") << "an account 2201 of its own";
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Naziv, ', ') FROM KontniPlan WHERE Konto = '2201'")
                  .toString()
                  .toStdString(),
              "Moj konto");

    conn.Execute(
        "UPDATE KontniPlan SET Naziv = 'Dobavljači R2', KnjigaID = (SELECT ID FROM PorezneKnjige WHERE "
        "Naziv = 'Knjiga ulaznih računa - R2 dobavljači') WHERE Konto = '2201'; "
        "UPDATE PostavkeOpce SET R2DokumentID = (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE "
        "Naziv = 'Ulazni računi')");
    conn.Execute(poslije.value(0).sql);
    EXPECT_EQ(conn.ExecuteScalar(pravila).toString().toStdString(), "Ulazni računi")
        << "a rule the administrator set";
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Plaćeni R2 "
                           "računi'")
            .toInt(),
        1);
}

// The craftsmen's settings rows of an older database that name no rule of the paid R2 invoices get
// the shipped chart's rules a new row starts with; a row with a rule of its own keeps its rules, and
// no row's automatic posting changes.
TEST_F(EmptyDatabase, TheUpgradeGivesTheCraftsmensRowsThePaidR2RulesOnTheShippedChart) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6832 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6832);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO ObrtniciKontniPlan (Konto, Naziv) VALUES ('1400', 'Pretporez'), ('1409', 'Pretporez "
        "R2'), "
        "('2210', 'Dobavljači - neplaćeni R2 računi'), ('2211', 'Dobavljači - plaćeni R2 računi'), ('2299', "
        "'Moj R2'); "
        "INSERT INTO ObrtniciDokumentiKnjizenja (Naziv) VALUES ('Plaćeni R2 računi'); "
        // The rows as an older database holds them, written before its rows took any rule.
        "ALTER TABLE ObrtniciPostavke DISABLE TRIGGER USER; "
        "INSERT INTO ObrtniciPostavke (UserID, R2R2IznosKontoID, AutomatskoKnjizenjeR2Racuna) VALUES (101, "
        "NULL, "
        "0), (102, (SELECT ID FROM ObrtniciKontniPlan WHERE Konto = '2299'), 1); "
        "ALTER TABLE ObrtniciPostavke ENABLE TRIGGER USER");
    schema::applyScripts(conn, poslije);
    const auto konto = [](const char* stupac) {
        return QStringLiteral("coalesce((SELECT Konto FROM ObrtniciKontniPlan WHERE ID = p.%1), '-')")
            .arg(QLatin1String(stupac));
    };
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(p.UserID || ': ' || concat_ws(' ', " + konto("R2R2IznosKontoID") + ", " +
                konto("R2R2PretporezKontoID") + ", " + konto("R2R2Pretporez13KontoID") + ", " +
                konto("R2R2Pretporez5KontoID") + ", " + konto("R2IznosKontoID") + ", " +
                konto("R2PretporezKontoID") + ", " + konto("R2Pretporez13KontoID") + ", " +
                konto("R2Pretporez5KontoID") +
                ", coalesce((SELECT Naziv FROM ObrtniciDokumentiKnjizenja WHERE ID = p.R2DokumentID), '-'), "
                "coalesce(p.AutomatskoKnjizenjeR2Racuna, 0)), '; ' ORDER BY p.UserID) FROM ObrtniciPostavke "
                "p")
            .toString()
            .toStdString(),
        "101: 2210 1409 1409 1409 2211 1400 1400 1400 Plaćeni R2 računi 0; "
        "102: 2299 - - - - - - - - 1");
}

// The general ledger of an older database on the shipped chart, books and kinds gets the book, the
// two accounts and the kind of the paid import invoices, and every ledger settings row that names no
// rule of them the six rules, its automatic posting left as it was; a row with a rule of its own
// keeps it. A row a new user gets afterwards starts with the rules and the posting on. With an
// account 2211 of the database's own neither that account nor any rule is taken, and a new row's
// posting stays off. Further cases run the script's text on the state the one before left.
TEST_F(EmptyDatabase, TheUpgradeGivesTheLedgerRowsThePaidImportRulesOnTheShippedChart) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6865 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6865);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiDokumenataKnjizenja WHERE Naziv = 'URA'); "
        "INSERT INTO TipoviDokumenataKnjizenja (Naziv) SELECT 'Dugovni' WHERE NOT EXISTS (SELECT 1 FROM "
        "TipoviDokumenataKnjizenja WHERE Naziv = 'Dugovni'); "
        "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, "
        "OpisDokumentaKnjizenjaID) SELECT 'Ulazni računi', 'URA', (SELECT ID FROM TipoviDokumenataKnjizenja "
        "WHERE Naziv = 'Dugovni'), ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'URA'; "
        "INSERT INTO OpisiPoreznihKnjiga (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiPoreznihKnjiga WHERE Naziv = 'URA'); "
        "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA, NeUlaziUPDVObrazac) SELECT n, "
        "ID, "
        "0, u FROM OpisiPoreznihKnjiga, (VALUES ('Knjiga ulaznih računa - uvoz', 0), ('Knjiga ulaznih računa "
        "- donos', 1)) v(n, u) WHERE Naziv = 'URA'; "
        "INSERT INTO VrsteKonta (Naziv) SELECT n FROM (VALUES ('Analitički'), ('Sintetički')) v(n) WHERE NOT "
        "EXISTS (SELECT 1 FROM VrsteKonta WHERE Naziv = n); "
        "INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto, AopOznakaGfiPodBil, "
        "KontoDugovni, KontoPotrazni, KnjigaID) SELECT v.k, v.n, (SELECT ID FROM VrsteKonta WHERE Naziv = "
        "v.vrsta), 0, v.aop, v.d, v.p, (SELECT ID FROM PorezneKnjige WHERE Naziv = v.knjiga) FROM (VALUES "
        "('1404', 'Pretporez pri uvozu', 'Sintetički', '051', 1, 0, 'Knjiga ulaznih računa - uvoz'), "
        "('2210', 'Dobavljači u inozemstvu', 'Analitički', '115', 0, 1, NULL)) v(k, n, vrsta, aop, d, p, "
        "knjiga); "
        // The rows as an older database holds them, written before any row took an import rule.
        "ALTER TABLE FinancijskoPostavke DISABLE TRIGGER USER; "
        "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina, UvozPlacenoIznosKontoID, "
        "AutomatskoKnjizenjeUvozRacuna) VALUES (101, 2026, NULL, 0), (102, 2026, (SELECT ID FROM KontniPlan "
        "WHERE Konto = '1404'), 1); "
        "ALTER TABLE FinancijskoPostavke ENABLE TRIGGER USER");
    const auto konto = [](const char* stupac) {
        return QStringLiteral("coalesce((SELECT Konto FROM KontniPlan WHERE ID = p.%1), '-')")
            .arg(QLatin1String(stupac));
    };
    const QString pravila =
        "SELECT string_agg(p.UserID || ': ' || concat_ws(' ', " + konto("UvozIznosKontoID") + ", " +
        konto("UvozPretporezKontoID") + ", " + konto("UvozPlacenoPretporezKontoID") +
        ", coalesce((SELECT Naziv FROM PorezneKnjige WHERE ID = p.UvozPlacenoKnjigaURAID), '-'), " +
        konto("UvozPlacenoIznosKontoID") +
        ", coalesce((SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = p.UvozPlacenoDokumentID), "
        "'-'), coalesce(p.AutomatskoKnjizenjeUvozRacuna::text, '-')), '; ' ORDER BY p.UserID) FROM "
        "FinancijskoPostavke p";
    const auto tekst = [&](const QString& sql) { return conn.ExecuteScalar(sql).toString().toStdString(); };
    EXPECT_TRUE(schema::applyScripts(conn, poslije).contains(poslije.value(0).name));
    EXPECT_EQ(tekst(pravila),
              "101: 2211 1406 1404 Knjiga ulaznih računa - uvoz 2210 Plaćeni uvozni računi 0; "
              "102: - - - - 1404 - 1");
    // The book of unpaid imports: described "URA", out of the VAT return and of the URA form,
    // carried over into the incoming invoices' carry-over book under either kind of accounting.
    EXPECT_EQ(
        tekst("SELECT o.Naziv || ' ' || k.ObrazacURA || k.NeUlaziUPDVObrazac || k.KnjigaEU || "
              "k.KnjigaTPPO || k.KnjigaR2 || ' ' || d.Naziv || ' / ' || n.Naziv FROM PorezneKnjige k JOIN "
              "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID JOIN PorezneKnjige d ON d.ID = "
              "k.DonosID JOIN PorezneKnjige n ON n.ID = k.DonosPremaNaplacenojNaknadiID WHERE k.Naziv = "
              "'Knjiga ulaznih računa - neplaćeni uvoz'"),
        "URA 01000 Knjiga ulaznih računa - donos / Knjiga ulaznih računa - donos");
    // Each new account takes the kind, sides and balance sheet position of the account it stands
    // beside (1404, 2210), and the book of unpaid imports.
    EXPECT_EQ(
        tekst("SELECT string_agg(k.Konto || ' ' || k.Naziv || ' ' || v.Naziv || ' ' || "
              "k.AopOznakaGfiPodBil || ' ' || k.KontoDugovni || k.KontoPotrazni || ' ' || b.Naziv, '; ' "
              "ORDER BY k.Konto) FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID JOIN "
              "PorezneKnjige b ON b.ID = k.KnjigaID WHERE k.Konto IN ('1406', '2211')"),
        "1406 Pretporez pri uvozu (nije plaćeno) Sintetički 051 10 Knjiga ulaznih računa - neplaćeni uvoz; "
        "2211 Dobavljači u inozemstvu - neplaćeni uvozni računi Analitički 115 01 Knjiga ulaznih računa - "
        "neplaćeni uvoz");
    EXPECT_EQ(
        tekst("SELECT d.KratkiNaziv || ' ' || o.Naziv || ' ' || t.Naziv FROM FinancijskoDokumentiKnjizenja "
              "d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID JOIN "
              "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Plaćeni "
              "uvozni računi'"),
        "UV URA Dugovni");
    // A new user's row: the rules, the posting on, and his default kind of incoming invoices the
    // invoices' own kind, not the paid imports' kind that sorts before it.
    conn.Execute("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (103, 2026)");
    EXPECT_EQ(tekst(pravila + " WHERE p.UserID = 103"),
              "103: 2211 1406 1404 Knjiga ulaznih računa - uvoz 2210 Plaćeni uvozni računi 1");
    EXPECT_EQ(
        tekst("SELECT d.Naziv FROM FinancijskoPostavke p JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
              "p.DefDokUlazniRacuniID WHERE p.UserID = 103"),
        "Ulazni računi");

    conn.Execute(
        "UPDATE FinancijskoPostavke SET UvozIznosKontoID = NULL, UvozPretporezKontoID = NULL, "
        "UvozPlacenoPretporezKontoID = NULL, UvozPlacenoKnjigaURAID = NULL, UvozPlacenoIznosKontoID = "
        "NULL, UvozPlacenoDokumentID = NULL WHERE UserID = 101; "
        "UPDATE KontniPlan SET Naziv = 'Moj konto', KnjigaID = NULL WHERE Konto = '2211'");
    conn.Execute(poslije.value(0).sql);
    conn.Execute("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (104, 2026)");
    EXPECT_EQ(tekst(pravila + " WHERE p.UserID IN (101, 104)"), "101: - - - - - - 0; 104: - - - - - - -")
        << "an account 2211 of its own";
    EXPECT_EQ(tekst("SELECT string_agg(Naziv, ', ') FROM KontniPlan WHERE Konto = '2211'"), "Moj konto");
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Plaćeni "
                                 "uvozni računi'")
                  .toInt(),
              1);
}

// The non-profit ledger of an older database on the shipped chart, books and kinds gets the kind of
// the paid R2 invoices, and every non-profit settings row that names no rule of them the seven
// rules, its automatic posting left as it was; a row with a rule of its own keeps it. A row a new
// user gets afterwards starts with the rules, the posting on and the invoices' own kind as his
// default kind of incoming invoices. With an account 1292 of the database's own no rule is taken
// and a new row's posting stays off. Further cases run the script's text on the state the one
// before left.
TEST_F(EmptyDatabase, TheUpgradeGivesTheNonProfitRowsThePaidR2RulesOnTheShippedChart) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 6866 ? prije : poslije) << s;
    ASSERT_EQ(poslije.value(0).number, 6866);
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiDokumenataKnjizenja WHERE Naziv = 'URA'); "
        "INSERT INTO TipoviDokumenataKnjizenja (Naziv) SELECT 'Dugovni' WHERE NOT EXISTS (SELECT 1 FROM "
        "TipoviDokumenataKnjizenja WHERE Naziv = 'Dugovni'); "
        "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, "
        "OpisDokumentaKnjizenjaID) SELECT 'Ulazni računi', 'URA', (SELECT ID FROM TipoviDokumenataKnjizenja "
        "WHERE Naziv = 'Dugovni'), ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'URA'; "
        "INSERT INTO OpisiPoreznihKnjiga (Naziv) SELECT 'URA' WHERE NOT EXISTS (SELECT 1 FROM "
        "OpisiPoreznihKnjiga WHERE Naziv = 'URA'); "
        "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA, NeUlaziUPDVObrazac, KnjigaR2) "
        "SELECT n, ID, 1, u, r FROM OpisiPoreznihKnjiga, (VALUES ('Knjiga ulaznih računa', 0, 0), ('Knjiga "
        "ulaznih računa - R2 dobavljači', 1, 1)) v(n, u, r) WHERE Naziv = 'URA'; "
        "INSERT INTO NeprofitnoKontniPlan (Konto, Naziv) VALUES ('1291', 'Potraživanja za pretporez'), "
        "('1292', 'Potraživanja za pretporez iz neplaćenih R2 računa'), ('2321', 'Obveze prema "
        "dobavljačima'); "
        // The rows as an older database holds them, written before any row took an R2 rule.
        "ALTER TABLE NeprofitnoPostavke DISABLE TRIGGER USER; "
        "INSERT INTO NeprofitnoPostavke (UserID, KnjizenjeGodina, R2PretporezKontoID, "
        "AutomatskoKnjizenjeR2Racuna) VALUES (201, 2026, NULL, 0), (202, 2026, (SELECT ID FROM "
        "NeprofitnoKontniPlan WHERE Konto = '2321'), 1); "
        "ALTER TABLE NeprofitnoPostavke ENABLE TRIGGER USER");
    const auto konto = [](const char* stupac) {
        return QStringLiteral("coalesce((SELECT Konto FROM NeprofitnoKontniPlan WHERE ID = p.%1), '-')")
            .arg(QLatin1String(stupac));
    };
    const auto knjiga = [](const char* stupac) {
        return QStringLiteral("coalesce((SELECT Naziv FROM PorezneKnjige WHERE ID = p.%1), '-')")
            .arg(QLatin1String(stupac));
    };
    const QString pravila =
        "SELECT string_agg(p.UserID || ': ' || concat_ws(' ', " + konto("R2R2IznosKontoID") + ", " +
        konto("R2R2PretporezKontoID") + ", " + knjiga("R2R2KnjigaURAID") + ", " + konto("R2IznosKontoID") +
        ", " + konto("R2PretporezKontoID") + ", " + knjiga("R2KnjigaURAID") +
        ", coalesce((SELECT Naziv FROM NeprofitnoDokumentiKnjizenja WHERE ID = p.R2DokumentID), '-'), "
        "coalesce(p.AutomatskoKnjizenjeR2Racuna::text, '-')), '; ' ORDER BY p.UserID) FROM "
        "NeprofitnoPostavke p";
    const auto tekst = [&](const QString& sql) { return conn.ExecuteScalar(sql).toString().toStdString(); };
    EXPECT_TRUE(schema::applyScripts(conn, poslije).contains(poslije.value(0).name));
    EXPECT_EQ(
        tekst(pravila),
        "201: 2321 1292 Knjiga ulaznih računa - R2 dobavljači 2321 1291 Knjiga ulaznih računa Plaćeni R2 "
        "računi 0; 202: - - - - 2321 - - 1");
    EXPECT_EQ(
        tekst("SELECT d.KratkiNaziv || ' ' || o.Naziv || ' ' || t.Naziv FROM NeprofitnoDokumentiKnjizenja d "
              "JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID JOIN "
              "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Plaćeni R2 "
              "računi'"),
        "R2 URA Dugovni");
    conn.Execute("INSERT INTO NeprofitnoPostavke (UserID, KnjizenjeGodina) VALUES (203, 2026)");
    EXPECT_EQ(
        tekst(pravila + " WHERE p.UserID = 203"),
        "203: 2321 1292 Knjiga ulaznih računa - R2 dobavljači 2321 1291 Knjiga ulaznih računa Plaćeni R2 "
        "računi 1");
    EXPECT_EQ(tekst("SELECT d.Naziv FROM NeprofitnoPostavke p JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = "
                    "p.DefDokUlazniRacuniID WHERE p.UserID = 203"),
              "Ulazni računi");

    conn.Execute(
        "UPDATE NeprofitnoPostavke SET R2R2IznosKontoID = NULL, R2R2PretporezKontoID = NULL, "
        "R2R2KnjigaURAID = NULL, R2IznosKontoID = NULL, R2PretporezKontoID = NULL, R2KnjigaURAID = NULL, "
        "R2DokumentID = NULL WHERE UserID = 201; "
        "UPDATE NeprofitnoKontniPlan SET Naziv = 'Moj konto' WHERE Konto = '1292'");
    conn.Execute(poslije.value(0).sql);
    conn.Execute("INSERT INTO NeprofitnoPostavke (UserID, KnjizenjeGodina) VALUES (204, 2026)");
    EXPECT_EQ(tekst(pravila + " WHERE p.UserID IN (201, 204)"), "201: - - - - - - - 0; 204: - - - - - - - -")
        << "an account 1292 of its own";
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = 'Plaćeni R2 "
                           "računi'")
            .toInt(),
        1);
}

// A database installed before the receipt codes were three digits, its initial data of that time
// (the ISO purpose codes as the codes, the wage kinds pointing at them) and with every later
// script already run, takes the script of the codes alone: its pay and other-income rows keep their
// IDs under the codes 100 and 130, so the wage kinds keep their links; 110 and 120 are added; a
// row the script does not rename stays; the garnishment kinds come with their three rows, and
// the later script that makes the payment orders' code lists the administration's (which such a
// database has not run either, as it follows this one) registers them there.
TEST_F(EmptyDatabase, TheUpgradeGivesTheReceiptKindsThreeDigitCodesAndKeepsTheirWageKinds) {
    QList<schema::Script> bez;
    for (const schema::Script& s : schema::bundledScripts())
        if (!s.name.startsWith("5055_") && !s.name.startsWith("6855_"))
            bez << s;
    ASSERT_EQ(bez.size() + 2, schema::bundledScripts().size());
    schema::applyScripts(conn, bez);
    conn.Execute("INSERT INTO NaloziVrsteOsobnihPrimanja (ID, Oznaka, Naziv, SifraOpisaPlacanja) VALUES "
                 "('00000000-0000-4000-8000-000000000001', 'SALA', 'Plaća', 'SALA'), "
                 "('00000000-0000-4000-8000-000000000002', 'PENS', 'Mirovina', 'PENS'), "
                 "('00000000-0000-4000-8000-000000000003', 'OTHR', 'Ostala primanja', 'OTHR'); "
                 "INSERT INTO PlacaVrsteZarada (Naziv, NaloziVrstaOsobnogPrimanjaID) VALUES "
                 "('Plaća', '00000000-0000-4000-8000-000000000001'), "
                 "('Ugovor o djelu', '00000000-0000-4000-8000-000000000003'), "
                 "('Mirovina', '00000000-0000-4000-8000-000000000002')");
    EXPECT_EQ(schema::applyScripts(conn, schema::bundledScripts()),
              (QStringList{"5055_place_nalozi_vrste_primanja_i_ustega.sql",
                           "6855_nalozi_sifrarnici_vazni_podaci.sql"}));
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Oznaka || ' ' || Naziv || ' ' || SifraOpisaPlacanja, '; ' "
                           "ORDER BY Oznaka) FROM NaloziVrsteOsobnihPrimanja")
            .toString()
            .toStdString(),
        "100 Plaća SALA; 110 Dio plaće izuzet od ovrhe (zaštićeni račun) SALA; "
        "120 Dio plaće koji nije izuzet od ovrhe (redovni račun) SALA; 130 Drugi dohodak OTHR; "
        "PENS Mirovina PENS");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(z.Naziv || ' ' || n.ID || ' ' || n.Oznaka, '; ' ORDER BY "
                           "z.Naziv) FROM PlacaVrsteZarada z JOIN NaloziVrsteOsobnihPrimanja n ON n.ID = "
                           "z.NaloziVrstaOsobnogPrimanjaID")
            .toString()
            .toStdString(),
        "Mirovina 00000000-0000-4000-8000-000000000002 PENS; "
        "Plaća 00000000-0000-4000-8000-000000000001 100; "
        "Ugovor o djelu 00000000-0000-4000-8000-000000000003 130");
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Oznaka || ' ' || Naziv, '; ' ORDER BY Oznaka) FROM "
                                 "NaloziVrsteUstega")
                  .toString()
                  .toStdString(),
              "01 Ovrha na plaći; 02 Administrativna zabrana; 03 Zakonsko uzdržavanje");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Modul || ':' || VazniPodaci, ',') FROM ModuliTablice WHERE "
                           "Tablica = 'NaloziVrsteUstega'")
            .toString()
            .toStdString(),
        ":true");
}

// The shipped wage kinds of salaries of an older database get their marks of form IP1, where
// they have none: the pay for regular work in VI.2 item 2.1, overtime 3.1, the compensation of
// the annual leave 5.1, the sick pay borne by the health insurance fund in VI.3 item 3.1. A mark
// the user gave stays, and so does a kind of other income of a salary kind's name.
TEST_F(EmptyDatabase, TheUpgradeGivesTheShippedSalaryKindsTheirIP1Marks) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        if (s.number <= 6875)
            (s.number < 6875 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute("INSERT INTO PlacaVrsteDohotka (Naziv) VALUES ('Plaća'), ('Drugi dohodak'); "
                 "INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, AopObrazacIP1) SELECT v.n, d.ID, "
                 "v.a FROM (VALUES ('Plaća', 'Plaća', NULL), ('Bruto plaća', 'Plaća', ' '), ('Prekovremeni "
                 "rad', 'Plaća', NULL), ('Naknada za godišnji odmor', 'Plaća', NULL), ('Naknada za "
                 "bolovanje na teret HZZO-a', 'Plaća', NULL), ('Rad noću', 'Plaća', '06.02.0209'), "
                 "('Stimulacija', 'Plaća', NULL)) v(n, k, a) JOIN PlacaVrsteDohotka d ON d.Naziv = v.k; "
                 "INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID) SELECT 'Rad nedjeljom', ID FROM "
                 "PlacaVrsteDohotka WHERE Naziv = 'Drugi dohodak'");
    EXPECT_EQ(schema::applyScripts(conn, poslije),
              QStringList(QStringLiteral("6875_place_vrste_zarada_oznake_ip1.sql")));
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Naziv || ' ' || coalesce(AopObrazacIP1, '-'), '; ' ORDER "
                                 "BY Naziv) FROM PlacaVrsteZarada")
                  .toString()
                  .toStdString(),
              "Bruto plaća 06.02.0201; Naknada za bolovanje na teret HZZO-a 06.03.0301; Naknada za godišnji "
              "odmor 06.02.0501; Plaća 06.02.0201; Prekovremeni rad 06.02.0301; Rad nedjeljom -; Rad noću "
              "06.02.0209; Stimulacija -");
}

// A database installed before the guests' identity data had a table of their own keeps them: the
// stays that held any of them have their row there with every value, a stay that held none gets
// no row, the contact table no longer has the columns, and the reception's view shows the stay
// with its data again.
TEST_F(EmptyDatabase, TheUpgradeMovesTheGuestsIdentityDataWithNothingLost) {
    QList<schema::Script> prije, poslije;
    for (const schema::Script& s : schema::bundledScripts())
        (s.number < 5070 ? prije : poslije) << s;
    schema::applyScripts(conn, prije);
    conn.Execute(
        "INSERT INTO Drzave (ID, Naziv) VALUES ('d0000000-0000-4000-8000-000000000001', 'Hrvatska')");
    conn.Execute("INSERT INTO VrsteOsobnihDokumenata (ID, Naziv) VALUES "
                 "('d0000000-0000-4000-8000-000000000002', 'Putovnica')");
    conn.Execute("INSERT INTO GranicniPrijelazi (ID, Naziv) VALUES "
                 "('d0000000-0000-4000-8000-000000000003', 'Bajakovo')");
    conn.Execute(
        "INSERT INTO PoslovniPartneriKontakti (ID, ImeIPrezime, Spol, DatumRodjenja, MjestoRodjenja, "
        "DrzavaRodjenjaID, DrzavljanstvoID, DrzavaPrebivalistaID, MjestoPrebivalista, AdresaPrebivalista, "
        "BrojOsobnogDokumenta, VrstaOsobnogDokumentaID, DatumUlaskaUEU, GranicniPrijelazID) VALUES "
        "('c0000000-0000-4000-8000-000000000001', 'Ana Horvat', 'Ž', '1984-02-29', 'Split', "
        "'d0000000-0000-4000-8000-000000000001', 'd0000000-0000-4000-8000-000000000001', "
        "'d0000000-0000-4000-8000-000000000001', 'Zadar', 'Obala 1', 'P1234567', "
        "'d0000000-0000-4000-8000-000000000002', '2026-06-28 10:15', "
        "'d0000000-0000-4000-8000-000000000003'), "
        "('c0000000-0000-4000-8000-000000000002', 'Ivo Kos', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, '2026-07-01', NULL), "
        "('c0000000-0000-4000-8000-000000000003', 'Prodaja Kontakt', NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL)");
    schema::applyScripts(conn, poslije);
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(concat_ws('|', right(KontaktID::text, 1), Spol, DatumRodjenja::date, "
                "MjestoRodjenja, right(DrzavaRodjenjaID::text, 1), right(DrzavljanstvoID::text, 1), "
                "right(DrzavaPrebivalistaID::text, 1), MjestoPrebivalista, AdresaPrebivalista, "
                "BrojOsobnogDokumenta, right(VrstaOsobnogDokumentaID::text, 1), DatumUlaskaUEU, "
                "right(GranicniPrijelazID::text, 1)), '; ' ORDER BY KontaktID) FROM "
                "RecepcijaOsobniPodaciGostiju")
            .toString(),
        QString::fromUtf8("1|Ž|1984-02-29|Split|1|1|1|Zadar|Obala 1|P1234567|2|2026-06-28 10:15:00|3; "
                          "2|2026-07-01 00:00:00"));
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM information_schema.columns WHERE table_name = "
                                 "'poslovnipartnerikontakti' AND column_name IN ('spol', 'datumrodjenja', "
                                 "'brojosobnogdokumenta', 'datumulaskaueu', 'granicniprijelazid')")
                  .toInt(),
              0);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT ImeIPrezime || ' ' || BrojOsobnogDokumenta || ' ' || MjestoPrebivalista "
                           "FROM RecepcijaGosti WHERE ID = 'c0000000-0000-4000-8000-000000000001'")
            .toString(),
        "Ana Horvat P1234567 Zadar");
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM RecepcijaGosti").toInt(), 3);
}
