#pragma once

// The work tables the program makes while it runs (the till's receipt sets and work orders,
// the e-invoice box, the till's notifications), shared by every workstation under their names.
// Program users may not create tables; the database owner's routines of the schema
// welmo_radne make a table of one of their fixed layouts under a name of that layout's form,
// and drop one. The layouts' names are the ones below.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

namespace izgled {
inline const QString POSZaglavlja = QStringLiteral("POSZaglavlja");
inline const QString POSZaglavljaPozicija = QStringLiteral("POSZaglavljaPozicija");
inline const QString POSStavke = QStringLiteral("POSStavke");
inline const QString POSStavkePozicija = QStringLiteral("POSStavkePozicija");
inline const QString POSSerijskiBrojevi = QStringLiteral("POSSerijskiBrojevi");
inline const QString POSAtributi = QStringLiteral("POSAtributi");
inline const QString POSKljucStavke = QStringLiteral("POSKljucStavke");
inline const QString RadniNalogZaglavlja = QStringLiteral("RadniNalogZaglavlja");
inline const QString RadniNalogStavke = QStringLiteral("RadniNalogStavke");
inline const QString PretinacERacuna = QStringLiteral("PretinacERacuna");
inline const QString ObavijestiBlagajne = QStringLiteral("ObavijestiBlagajne");
} // namespace izgled

// The statement that makes the table `naziv` of the layout (with its related table where the
// layout has one: the header of an item table's triggers, the items a key points at).
QString NaredbaRadneTablice(const QString& izgled, const QString& naziv, const QString& povezana = {});

// Makes the table; a refusal or failure is thrown (ado::EDatabaseError) with its reason.
void KreirajRadnuTablicu(ado::TADOConnection& conn, const QString& izgled, const QString& naziv,
                         const QString& povezana = {});

// Drops the work table when it exists; true when it was dropped. A name that is not a work
// table's is refused (thrown).
bool ObrisiRadnuTablicu(ado::TADOConnection& conn, const QString& naziv);

} // namespace funkcije
