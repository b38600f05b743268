#pragma once

// A till as the program makes it: typed into the tills' register (TfrmPOSBlagajne) and saved,
// changed or deleted with the register's buttons, as the administrator (the database's owner, or
// a user given the right to the important data over his own connection). A till is the
// administration's important data: the tests of every module make their tills here, never over a
// clerk's connection.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace testsupport {

// Columns of a till's row as the register's fields take them, in the order they are typed; a
// preset payment method ("InicNacinPlacanjaKartice", 1 ...) is the register's radio button.
using PoljaBlagajne = QList<QPair<QString, QVariant>>;

// A till of the entity `ro` typed into the register and saved: its ID as the database writes it
// (lower case, no braces); empty after a refusal, the register's message in the test's failure.
// Its receipts are booked into the shipped kind of the final consumers' receipts unless the fields
// name another (DefDokumentFakturiranjaID).
// Worked over `veza`, the administrator's connection unless given.
QString blagajnaIzRegistra(const PoljaBlagajne& polja, const QString& ro = {},
                           ado::TADOConnection* veza = nullptr);

// The till of that ID (of the entity `ro`) changed in the register, the fields typed in order, and
// saved; whether the register saved it (its message in the test's failure).
bool izmijeniBlagajnuURegistru(const QString& id, const PoljaBlagajne& polja, const QString& ro = {},
                               ado::TADOConnection* veza = nullptr);

// The till of that ID (of the entity `ro`) deleted in the register, the administrator confirming;
// whether it is gone.
bool obrisiBlagajnuURegistru(const QString& id, const QString& ro = {}, ado::TADOConnection* veza = nullptr);

} // namespace testsupport
