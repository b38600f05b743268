#pragma once

// The rules of an account of a chart of accounts, which the chart screen asks before it saves
// or deletes: the VAT-return positions, the calculation method and the AOP marks of the
// statutory reports, the correction account, a number that another account has already, and
// the deletion of an account that items use.

#include "framework/Odbijanje.h"
#include "ledger/Knjige.h"

#include <QHash>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger {

// The account's columns as text ("1"/"0" for flags, empty for none).
using RedakKonta = QHash<QString, QString>;

// A refused account: the message, and the column whose control takes the focus.
using OdbijanjeKonta = framework::Odbijanje;

// Trims the two VAT-position columns of the row (in place) and checks their positions: the
// ranges of the July 2013 and January 2014 returns and the positions the 2014 return merged.
OdbijanjeKonta ProvjeriPDVPozicije(RedakKonta& r);

// Trims the two VAT-position columns of the row (in place) and checks the row in the order
// the bookkeeper meets the fields; the first refusal, or an empty one.
OdbijanjeKonta ProvjeriKonto(RedakKonta& r);

class PravilaKonta {
public:
    PravilaKonta(ado::TADOConnection& conn, const Knjiga& knjiga) : conn_(conn), knjiga_(knjiga) {}

    // Another account of the chart with this number (compared without regard to case) refuses
    // the save. Inside the saving transaction the check holds the chart's lock to its end, so
    // two workstations cannot both add one number.
    QString ProvjeriBroj(const QString& konto, const QString& id);
    // An account that items of the ledger use is not deleted.
    QString ProvjeriBrisanje(const QString& id);

private:
    ado::TADOConnection& conn_;
    const Knjiga& knjiga_;
};

} // namespace ledger
