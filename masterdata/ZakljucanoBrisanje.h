#pragma once

// The delete of a register's record that rows without a foreign key may still name. The check
// locks the record to the end of a transaction that the delete itself ends, so no row naming
// the record is written between the check and the delete: a writer that came first is seen by
// the check, one that comes after waits and is then refused by the check on write.

#include <QString>

#include <functional>

namespace ado {
class TADOConnection;
}

namespace masterdata {

class ZakljucanoBrisanje {
public:
    // Before the delete: opens a transaction (unless the connection is in one) and asks
    // `zabrana` inside it; a refusal ends the transaction, is shown and aborts the delete, as
    // does a failure of the check itself.
    void Provjeri(ado::TADOConnection& conn, const std::function<QString()>& zabrana);
    // After the delete: commits the transaction opened here.
    void Potvrdi(ado::TADOConnection& conn);
    // The delete failed: rolls back the transaction opened here.
    void Odustani(ado::TADOConnection& conn);

private:
    bool vlastita_ = false;
};

} // namespace masterdata
