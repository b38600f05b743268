/*
 * Takes a checksum of the tables over the owner's connection, lets the other login try its
 * statements, and compares with a second checksum.
 */
#include "testsupport/OdbijenePromjene.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace testsupport {

QString sazetakRedova(const QStringList& tablice) {
    QStringList dijelovi;
    // The table name goes into the SQL unquoted as well. Sorting by row text makes the sum
    // independent of storage order. Without coalesce an empty table would turn the whole text into
    // NULL.
    for (const QString& t : tablice)
        dijelovi << connOwner()
                        .ExecuteScalar("SELECT " + rtl::QuotedStr(t) +
                                       " || ':' || count(*) || ':' || md5(coalesce(string_agg(r::text, "
                                       "E'\\n' ORDER BY r::text), '')) FROM " +
                                       t + " r")
                        .toString();
    return dijelovi.join(' ');
}

void provjeriOdbijenePromjene(ado::TADOConnection& napadac, const QStringList& naredbe,
                              const QStringList& tablice) {
    const QString prije = sazetakRedova(tablice);
    for (const QString& n : naredbe) {
        SCOPED_TRACE(n.toStdString());
        try {
            const int redaka = napadac.Execute(n);
            // Records the failure without stopping, so the remaining statements and the final
            // comparison still run.
            ADD_FAILURE() << "ran, " << redaka << " rows";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState().toStdString(), "42501") << e.message().toStdString();
        }
    }
    EXPECT_EQ(sazetakRedova(tablice).toStdString(), prije.toStdString());
}

} // namespace testsupport
