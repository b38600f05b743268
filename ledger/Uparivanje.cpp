#include "ledger/Uparivanje.h"

#include "framework/Upit.h"

namespace ledger {

namespace {

QString funkcija(const Knjiga& k, const char* ime) {
    return QStringLiteral("sp_") + QString::fromLatin1(k.funkcije) + QString::fromLatin1(ime);
}

} // namespace

void ZatvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavka1ID,
                   const QString& stavka2ID, rtl::Currency iznosDug, rtl::Currency iznosPot) {
    framework::Skalar(
        conn,
        "SELECT " + funkcija(knjiga, "Zatvori_Stavku") +
            "(CAST(:S1 AS uuid), CAST(:S2 AS uuid), CAST(:D AS numeric), CAST(:P AS numeric))",
        {{"S1", stavka1ID}, {"S2", stavka2ID}, {"D", iznosDug.toSqlString()}, {"P", iznosPot.toSqlString()}});
}

bool OtvoriVezu(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& vezaID) {
    return framework::Skalar(conn, "SELECT " + funkcija(knjiga, "Otvori_Jednu_Stavku") + "(CAST(:V AS uuid))",
                             {{"V", vezaID}})
               .toInt() == 1;
}

int OtvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavkaID) {
    return framework::Skalar(conn, "SELECT " + funkcija(knjiga, "Otvori_Stavku") + "(CAST(:S AS uuid))",
                             {{"S", stavkaID}})
        .toInt();
}

} // namespace ledger
