// The script that makes the document classes and kinds the administration's important data, run on
// a database from before it, whose modules' roles hold the kinds' writes.
#include "platform/ado/TADOConnection.h"
#include "schema/SchemaRunner.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QStringList kTabliceVrsta = {"FakturiranjeDokumenti", "FakturiranjeKlaseDokumenata",
                                   "FakturiranjeUlazniDokumenti"};

} // namespace

// The older database lists the kinds and classes as sales' and the incoming documents' kinds as
// purchasing's, and its rights routine gave their writes to those modules' roles: a clerk with
// every right of both changes a kind there. Its owner runs the script, as the runner runs it, and
// the rights routine after it: the clerk's every change, addition and deletion is refused, the rows
// unchanged, and the three tables are listed as the administration's important data alone.
TEST(VrsteDokumenataStarijeBaze, TheScriptTakesTheKindsFromTheModulesRolesOfAnOlderDatabase) {
    if (!testsupport::haveTestCluster() || !testsupport::drziPravaModula())
        GTEST_SKIP();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString referent = "vrste_stari_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(referent, "Vrste-2");
    for (const char* modul : {"Prodaja", "Nabava"})
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(referent, QString::fromUtf8(modul), QString::fromLatin1(o));
    const QString tablice =
        "('FakturiranjeDokumenti', 'FakturiranjeKlaseDokumenata', 'FakturiranjeUlazniDokumenti')";
    vlasnik.Execute(
        "DELETE FROM ModuliTablice WHERE Tablica IN " + tablice +
        "; INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjeDokumenti', "
        "'Prodaja', true), ('FakturiranjeKlaseDokumenata', 'Prodaja', true), "
        "('FakturiranjeUlazniDokumenti', 'Nabava', true)");
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    ASSERT_EQ(veza->Execute("UPDATE FakturiranjeDokumenti SET Oznaka = Oznaka WHERE Naziv = 'Ponude'"), 1)
        << "the older database lets the sales clerk write a kind";

    const QList<schema::Script> skripte = schema::bundledScripts();
    const auto skripta = std::find_if(skripte.begin(), skripte.end(), [](const schema::Script& s) {
        return s.name == QLatin1String("6871_vrste_dokumenata_vazni_podaci.sql");
    });
    ASSERT_NE(skripta, skripte.end());
    vlasnik.Execute(schema::withDefinitions(skripta->sql));
    vlasnik.Execute("SELECT UrediPravaKorisnika()");

    testsupport::provjeriOdbijenePromjene(
        *veza,
        {"UPDATE FakturiranjeDokumenti SET Oznaka = Oznaka WHERE Naziv = 'Ponude'",
         "UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = '999'",
         "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi napadača')",
         "DELETE FROM FakturiranjeDokumenti WHERE Naziv = 'Ponude'",
         "UPDATE FakturiranjeKlaseDokumenata SET Prodaja = 0",
         "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Klasa napadača')",
         "DELETE FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Inventura'",
         "UPDATE FakturiranjeUlazniDokumenti SET Oznaka = 'X'",
         "INSERT INTO FakturiranjeUlazniDokumenti (Naziv) VALUES ('Ulazni napadača')",
         "DELETE FROM FakturiranjeUlazniDokumenti"},
        kTabliceVrsta);
    EXPECT_EQ(
        vlasnik
            .ExecuteScalar("SELECT string_agg(Tablica || ':' || Modul || ':' || VazniPodaci, ' ' ORDER BY "
                           "Tablica) FROM ModuliTablice WHERE Tablica IN " +
                           tablice)
            .toString()
            .toStdString(),
        "FakturiranjeDokumenti::true FakturiranjeKlaseDokumenata::true FakturiranjeUlazniDokumenti::true");
}
