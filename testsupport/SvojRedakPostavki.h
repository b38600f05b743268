#pragma once

// A user's own settings row of a module (the ledgers' FinancijskoPostavke, NeprofitnoPostavke,
// ObrtniciPostavke: periods, default documents and books, posting accounts) is his alone. The
// steps the three ledgers' tests share: another program user of the module, over his own plain
// login, neither reads nor changes, deletes or adds that row, nor moves his own row onto its
// user; a user given the settings right alone keeps every user's row.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace testsupport {

struct TudjiRedakPostavki {
    QString tablica;     // the settings table
    QString uid;         // the user whose row it is
    QStringList izmjene; // SET lists another user tries on it ("ZatvaranjeOdstupanje = 999" ...)
    // A column and value an insert in the user's name, and a row moved onto him, would carry.
    QString stupac;
    QString vrijednost;
};

// Over the other user's connection `napadac` (his own row made first, as his first start makes
// it): he sees none of the rows of other users, his updates and deletes of the user's row touch
// nothing, a row in the user's name and his own row moved onto the user are refused (42501).
// Each failure is the test's, with its statement.
void provjeriTudjiRedakPostavki(ado::TADOConnection& napadac, const TudjiRedakPostavki& r);

// A user made by KreirajKorisnika and given the general right `pravo` ("Postavke": that alone, no
// module right; "Korisnici": beside the access of the sales module, where he works), over his own
// login: whether he reads the user's row, and the rows his update of it (the SET list `izmjena`)
// touched.
int izmjenaNositeljaPostavki(const TudjiRedakPostavki& r, const QString& izmjena, bool* vidi = nullptr,
                             const QString& pravo = QStringLiteral("Postavke"));

} // namespace testsupport
