#pragma once

// The step the tests that play a hostile program user share: over his own plain login, each
// statement of a list is refused by the database's privileges (42501), and the rows of the tables
// they aimed at are, by a checksum read over the owner's connection, the same after as before.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace testsupport {

// The checksum of the tables' rows, whole, in one text ("Tablica:rows:md5 ..."), read over the
// owner's connection, which every row is visible to.
QString sazetakRedova(const QStringList& tablice);

// Over `napadac`: each statement of `naredbe` refused with 42501 (one that ran, or was refused
// with another state, is the test's failure, named with the statement), then the checksum of
// `tablice` the same as before the first statement.
void provjeriOdbijenePromjene(ado::TADOConnection& napadac, const QStringList& naredbe,
                              const QStringList& tablice);

} // namespace testsupport
