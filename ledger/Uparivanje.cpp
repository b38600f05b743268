#include "ledger/Uparivanje.h"

#include "framework/Upit.h"

namespace ledger {

void ZatvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavka1ID,
                   const QString& stavka2ID, rtl::Currency iznosDug, rtl::Currency iznosPot) {
    framework::Skalar(
        conn,
        "SELECT " + QString::fromLatin1(knjiga.zatvori) +
            "(CAST(:S1 AS uuid), CAST(:S2 AS uuid), CAST(:D AS numeric), CAST(:P AS numeric))",
        {{"S1", stavka1ID}, {"S2", stavka2ID}, {"D", iznosDug.toSqlString()}, {"P", iznosPot.toSqlString()}});
}

bool OtvoriVezu(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& vezaID) {
    return framework::Skalar(conn, "SELECT " + QString::fromLatin1(knjiga.otvoriVezu) + "(CAST(:V AS uuid))",
                             {{"V", vezaID}})
               .toInt() == 1;
}

int OtvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavkaID) {
    return framework::Skalar(conn, "SELECT " + QString::fromLatin1(knjiga.otvoriSve) + "(CAST(:S AS uuid))",
                             {{"S", stavkaID}})
        .toInt();
}

} // namespace ledger
