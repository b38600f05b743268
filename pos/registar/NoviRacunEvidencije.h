#pragma once

// A receipt header entered directly in the receipt register (the database owner's repair of a
// receipt never issued at the till): the notice of a receipt left without a payment method,
// the defaults of a new header, its number (one sequence per unit, document kind and year,
// across the unit's tills), the buyer's discounts and lines, the checks before it is saved and
// the header written in one statement. The day's cash float is the till's start rule
// (StartProdaje::UpisPologa).

#include "pos/dijalozi/KupacRacuna.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::registar {

struct NoviRacunEvidencije {
    QString RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, BlagajnaID, FakturiraID;
    QDate Datum;
    int Broj = 0;
    double Popust1 = 0, Popust2 = 0;
    dijalozi::KupacR1R2 kupac; // the partner and the six buyer lines
};

// Only the database owner enters headers.
inline constexpr char kNijeDozvoljenoDodavanje[] = "Nije dozvoljeno dodavanje podataka.";

// The receipt of the unit and till of the kind without any payment method, for "Računi krajnja
// potrošnja": its notice (empty when there is none) and whether the general setting
// `RobnoNeNoviRacunAkoImaOtvorenih` stops the new one.
struct OtvoreniRacunEvidencije {
    QString poruka;
    bool prekini = false;
};
OtvoreniRacunEvidencije OtvoreniRacunBezPlacanja(ado::TADOConnection& conn, const NoviRacunEvidencije& z,
                                                 const QString& nazivDokumenta);

// Today when it lies within the list's period, else the period's end.
QDate DatumNovogRacuna(const QDate& danas, const QDate& od, const QDate& doDatuma);
// 1 + the highest number of the kind, entity and unit (or of no unit) in the year of the date.
int IduciBrojRacuna(ado::TADOConnection& conn, const NoviRacunEvidencije& z);
// The partner's two discounts of its sales conditions on the header's date and its buyer lines
// (none: all cleared).
void PostaviPartnera(ado::TADOConnection& conn, NoviRacunEvidencije& z, const QString& partnerID);

// The refusal of the save, empty when it may go on: the number taken, the date outside the
// posting period, no buyer on a kind other than "Gotovinski računi", the till's day closed, an
// earlier day of the unit and kind still open.
QString ProvjeriNoviRacun(ado::TADOConnection& conn, const NoviRacunEvidencije& z, const QString& klasa,
                          const QDate& knjizenjeOd, const QDate& knjizenjeDo);
// Whether the day of the unit, till and kind has no status row yet (the float is asked first).
bool TrebaPologDana(ado::TADOConnection& conn, const NoviRacunEvidencije& z);
// Writes the header; its key.
QString UpisiNoviRacun(ado::TADOConnection& conn, const NoviRacunEvidencije& z);

} // namespace pos::registar
