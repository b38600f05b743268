// A suite's database that holds the module rights is an installation after its first run: the
// shipped modules are in, and the sales clerk the suites play writes the tables of his module's
// work and no others until the administrator gives him the right.
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Whether the default user may write the table so (a held column aside: an update or insert of
// its other columns counts).
bool smije(const QString& tablica, const QString& pisanje) {
    const QString provjera =
        pisanje == QLatin1String("DELETE") ? "has_table_privilege" : "has_any_column_privilege";
    return testsupport::connMain()
               .ExecuteScalar(QString("SELECT %1(current_user, '%2', '%3')").arg(provjera, tablica, pisanje))
               .toString() == QLatin1String("t");
}

} // namespace

TEST(PravaModula, TheDatabaseHasTheShippedModules) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    // The twenty modules of the initial data's [Moduli], sales under its shipped key.
    EXPECT_EQ(testsupport::connMain().ExecuteScalar("SELECT count(*) FROM Moduli").toInt(), 20);
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar("SELECT ID::text FROM Moduli WHERE Naziv = 'Prodaja'")
                  .toString(),
              "b8e3de62-62ce-423b-aa8c-a0a8d913b92b");
}

TEST(PravaModula, TheClerkWritesOnlyWhatHisRightsGive) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    struct Slucaj {
        const char* tablica;
        const char* pisanje;
        bool prodavac;     // the sales clerk's rights alone
        const char* modul; // the module right that gives it (none: a general right)
        const char* operacija;
    };
    // From the tables' owners in the list of the modules' tables: units of measure and partners
    // are sales' (among others), the journal the general ledger's, the entities and VAT rates the
    // important master data's.
    const Slucaj slucajevi[] = {
        {"fakturiranjejedinicemjere", "INSERT", true, nullptr, nullptr},
        {"poslovnipartneri", "UPDATE", true, nullptr, nullptr},
        {"financijskozaglavlja", "INSERT", false, "Financijsko knjigovodstvo", "Dodavanje"},
        {"financijskozaglavlja", "DELETE", false, "Financijsko knjigovodstvo", "Brisanje"},
        {"radneorganizacije", "UPDATE", false, nullptr, "VazniMaticniIFiskalniPodaci"},
        {"porezinadodanuvrijednostzaglavlja", "INSERT", false, nullptr, "VazniMaticniIFiskalniPodaci"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(smije(s.tablica, s.pisanje), s.prodavac) << s.tablica << ' ' << s.pisanje;
    // A refused write is the database's refusal, not a rule of the screen.
    try {
        testsupport::connMain().Execute("INSERT INTO FinancijskoZaglavlja (Opis) VALUES ('bez prava')");
        ADD_FAILURE() << "the clerk wrote a voucher without the ledger's right";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "42501") << e.message().toStdString();
    }
    for (const Slucaj& s : slucajevi) {
        if (s.prodavac)
            continue;
        if (s.modul)
            testsupport::dajPravoModula(QString::fromUtf8(s.modul), QString::fromLatin1(s.operacija));
        else
            testsupport::dajOpcePravo(QString::fromLatin1(s.operacija));
        EXPECT_TRUE(smije(s.tablica, s.pisanje)) << s.tablica << ' ' << s.pisanje << " after " << s.operacija;
    }
}
