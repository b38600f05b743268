// The default users' module rights taken away for a scope and given again: every right they held,
// the sales clerk's and those a test gave them, through the users screen's rights routine.
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The default user's write rights of sales and of the general ledger: "module operation 0/1",
// one per line; a module without a row of his shows none.
std::string prava() {
    const QString login = QString("'%1'").arg(testsupport::suiteParams().User);
    return testsupport::connOwner()
        .ExecuteScalar("SELECT string_agg(m.Naziv || ' ' || o.operacija || ' ' || o.ima, E'\\n' ORDER BY "
                       "m.Naziv, o.operacija) FROM Moduli m JOIN PravaModuli pm ON pm.ModulID = m.ID AND "
                       "pm.UserID = (SELECT uid FROM sysusers WHERE login = " +
                       login +
                       ") CROSS JOIN LATERAL (VALUES ('Dodavanje', pm.Dodavanje), ('Izmjena', pm.Izmjena), "
                       "('Brisanje', pm.Brisanje)) o(operacija, ima) WHERE m.Naziv IN ('Prodaja', "
                       "'Financijsko knjigovodstvo')")
        .toString()
        .toStdString();
}

} // namespace

TEST(ZadanaPrava, TheScopeWithoutThemTakesEveryRightAndGivesEachBack) {
    testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"), QStringLiteral("Dodavanje"));
    const std::string sPravima = "Financijsko knjigovodstvo Brisanje 0\n"
                                 "Financijsko knjigovodstvo Dodavanje 1\n"
                                 "Financijsko knjigovodstvo Izmjena 0\n"
                                 "Prodaja Brisanje 1\n"
                                 "Prodaja Dodavanje 1\n"
                                 "Prodaja Izmjena 1";
    ASSERT_EQ(prava(), sPravima);
    {
        const testsupport::BezZadanihPrava bez;
        EXPECT_EQ(prava(), "");
    }
    // The ledger's right the test gave him comes back with the sales clerk's.
    EXPECT_EQ(prava(), sPravima);
}
