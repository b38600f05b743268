// The document classes and kinds as the administration keeps them: a kind's class, its till's
// fiscal mark, its direction and its posting are important data, which a clerk of the modules that
// write documents of them reads but does not change; the keeper of the important data changes them
// in the kinds' register.
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QStringList kTabliceVrsta = {"FakturiranjeDokumenti", "FakturiranjeKlaseDokumenata",
                                   "FakturiranjeUlazniDokumenti"};

QString vlasnikovSkalar(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql).toString();
}

} // namespace

// A clerk with every right of sales, purchasing, stock and production changes, adds and deletes no
// document kind or class over his own login: not the shipped invoices' fiscal mark, class or
// direction, no class's modules, no kind of incoming documents. In the kinds' register, which his
// access right opens, he is told he only reads them, and no change starts. The routines that add a
// missing kind for his documents change no kind that exists, and a login without any module's right
// is refused them. The keeper of the important data changes the invoices' till mark in the same
// register, and it is saved.
TEST(VrsteDokumenataVazniPodaci, AClerkChangesNoKindAndTheKeeperChangesOneInTheRegister) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::postaviNeutralneKuke();
    const QString referent = "vrste_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(referent, "Vrste-1");
    for (const char* modul : {"Prodaja", "Nabava", "Skladišno poslovanje", "Proizvodnja"})
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(referent, QString::fromUtf8(modul), QString::fromLatin1(o));
    // The shipped rows are there to be attacked.
    ASSERT_EQ(vlasnikovSkalar("SELECT Oznaka || '|' || Izlazni || Potrazni FROM FakturiranjeDokumenti WHERE "
                              "Naziv = 'Računi'"),
              "R|11");
    ASSERT_NE(vlasnikovSkalar("SELECT count(*) FROM FakturiranjeUlazniDokumenti"), "0");

    testsupport::provjeriOdbijenePromjene(
        *veza,
        {"UPDATE FakturiranjeDokumenti SET FiskalnaOznakaBlagajne = '999' WHERE Naziv = 'Računi'",
         "UPDATE FakturiranjeDokumenti SET KlasaID = (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv "
         "= "
         "'Primke' LIMIT 1) WHERE Naziv = 'Računi'",
         "UPDATE FakturiranjeDokumenti SET Ulazni = 1, Izlazni = 0, Dugovni = 1, Potrazni = 0",
         "DELETE FROM FakturiranjeDokumenti WHERE Naziv = 'Ponude'",
         "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Izlazni) VALUES ('Računi', 'R', 1)",
         "TRUNCATE FakturiranjeDokumenti CASCADE",
         "UPDATE FakturiranjeKlaseDokumenata SET Prodaja = 0, Skladisno = 1 WHERE Naziv = 'Računi'",
         "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1)",
         "DELETE FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Inventura'",
         "UPDATE FakturiranjeUlazniDokumenti SET Naziv = 'Primka', Oznaka = 'P'",
         "INSERT INTO FakturiranjeUlazniDokumenti (Oznaka, Naziv) VALUES ('IP2', 'Interna prijenosnica 2')",
         "DELETE FROM FakturiranjeUlazniDokumenti"},
        kTabliceVrsta);

    // The owner's routines that add a missing kind for a clerk's document: for a kind that exists
    // they find it and change nothing, whatever the call names; a login without any module's right
    // is refused them.
    const QString prije = testsupport::sazetakRedova(kTabliceVrsta);
    EXPECT_EQ(
        veza->ExecuteScalar("SELECT DodajVrstuDokumenta('Računi', 'X', 'Primke', 1, 1, 1, 1, 1, 0, 1, 0, 1)")
            .toString(),
        vlasnikovSkalar("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'"));
    EXPECT_EQ(
        veza->ExecuteScalar("SELECT DodajUlazniDokument('X', 'Interna prijenosnica')").toString(),
        vlasnikovSkalar("SELECT ID FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Interna prijenosnica'"));
    EXPECT_EQ(testsupport::sazetakRedova(kTabliceVrsta), prije);
    auto bezPrava = testsupport::vezaNovogKorisnika(
        "vrste_bez_" + QString::number(QCoreApplication::applicationPid()), "Vrste-3");
    testsupport::provjeriOdbijenePromjene(
        *bezPrava,
        {"SELECT DodajVrstuDokumenta('Računi napadača', 'RN', 'Klasa napadača', 0, 0, 1, 0, 0, 1, 0, 1, 0)",
         "SELECT DodajUlazniDokument('UN', 'Ulazni napadača')"},
        kTabliceVrsta);

    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prijasnja = h.connMain;
    {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        h.connMain = veza.get();
        masterdata::TfrmSkladisnoDokumenti f(nullptr, QStringLiteral("Prodaja"), {});
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate("Naziv", QString::fromUtf8("Računi"), {}));
        ASSERT_TRUE(f.lblSamoPregled);
        EXPECT_TRUE(f.lblSamoPregled->isVisible());
        for (framework::TNavigateBtn b : {framework::nbInsert, framework::nbEdit, framework::nbDelete})
            EXPECT_FALSE(f.dbnCommand->Button(b)->isEnabled()) << int(b);
        // Asked of the list itself, as a typed key would ask it: each refused with the notice.
        for (const auto& pocni : std::vector<std::function<void()>>{
                 [&] { f.qMain->Edit(); }, [&] { f.qMain->Append(); }, [&] { f.qMain->Delete(); }}) {
            const qsizetype bilo = poruke.shown().size();
            EXPECT_THROW(pocni(), ado::EAbort);
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
            ASSERT_EQ(poruke.shown().size(), bilo + 1);
            EXPECT_EQ(
                poruke.shown().at(bilo).text,
                QString::fromUtf8("Vrste dokumenata mijenja administrator ili korisnik s pravom ažuriranja "
                                  "važnih matičnih i fiskalnih podataka: ovdje ih možete samo pregledati."));
        }
        h.connMain = prijasnja;
    }
    EXPECT_EQ(testsupport::sazetakRedova(kTabliceVrsta), prije);

    // The keeper of the important data, in the same register: the till's mark of the invoices.
    EXPECT_EQ(
        salestest::postaviVrstuDokumenta(QString::fromUtf8("Računi"), {{"FiskalnaOznakaBlagajne", "7"}}), "");
    EXPECT_EQ(
        vlasnikovSkalar("SELECT FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'"),
        "7");
    EXPECT_NE(testsupport::sazetakRedova(kTabliceVrsta), prije);
}
