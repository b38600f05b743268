/*
 * Decides whether a till's day status may be closed or deleted, and fills in the defaults of a new
 * status row. Both checks start with the same search for interrupted receipts, stop at the first
 * obstacle and return one failure with its text, page and column; an empty list means no
 * objection. The functions for new rows share pocetneVrijednosti and write to the dataset they are
 * given, using the form's main query only for its connection.
 */
#include "pos/postavke/StatusiBlagajne.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"

#include <QDate>

namespace pos::postavke {

namespace {

const QString kStranicaStatusa = QStringLiteral("Općenito");

// The count is asked for twice with only the fourth argument changed, and one positive answer is
// enough; the second query is skipped when the first finds something. Datum has to be ISO text
// such as "2023-05-31", as other text gives an invalid date that is passed on.
bool imaPrekinutihDana(ado::TADOConnection& conn, const ZapisPOS& z) {
    const QDate dan = QDate::fromString(z.value("Datum"), Qt::ISODate);
    return funkcije::BrojPrekinutihPOSRacuna(conn, z.value("POSBlagajnaID"), false, false, dan) > 0 ||
           funkcije::BrojPrekinutihPOSRacuna(conn, z.value("POSBlagajnaID"), false, true, dan) > 0;
}

// Nothing here switches d to edit mode, so the caller must already have the new row open.
void pocetneVrijednosti(TfrmRegistarPOS& forma, ado::TDataSet& d) {
    const QString pj = funkcije::TekstIliPrazno(
        *forma.qMain->Connection(),
        "SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = " +
            funkcije::GuidLiteral(forma.RadnaOrganizacijaID));
    if (!pj.isEmpty())
        d.FieldByName("PoslovnaJedinicaID").SetAsString(pj);
    // The time is set to midnight so that the row holds the day alone.
    d.FieldByName("Datum").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

} // namespace

std::vector<GreskaPOS> ProvjeriStatusBlagajne(ado::TADOConnection& conn, const ZapisPOS& z) {
    // Only a row being saved as closed is checked; any other value, empty included, passes without
    // a query.
    if (z.value("Zakljucena") != QLatin1String("1"))
        return {};
    if (imaPrekinutihDana(conn, z))
        return {
            {"Za izabranu POS blagajnu i datum postoje nezavršeni računi!\r\n\r\nZaključak POS blagajne nije "
             "omogućen.\r\n\r\nPrije zaključka blagajne završite prekinute račune\r\nili ih obrišite [POS - "
             "Posebne obrade - Oslobodi pozicije].",
             kStranicaStatusa, "Zakljucena"}};
    // Answers true when every receipt of the day is posted.
    if (!funkcije::SviPOSRacuniZakljuceni(conn, z.value("#RO"), z.value("PoslovnaJedinicaID"),
                                          z.value("POSBlagajnaID"),
                                          QDate::fromString(z.value("Datum"), Qt::ISODate)))
        return {{"Za izabranu POS blagajnu i datum nisu zaključeni svi računi!\r\n\r\nZaključak POS blagajne "
                 "nije "
                 "omogućen.",
                 kStranicaStatusa, "Datum"}};
    return {};
}

// Unlike the check on saving, this one ignores Zakljucena, so an open day with interrupted
// receipts is refused as well.
std::vector<GreskaPOS> ProvjeriBrisanjeStatusaBlagajne(ado::TADOConnection& conn, const ZapisPOS& z) {
    if (imaPrekinutihDana(conn, z))
        return {{"Za izabranu POS blagajnu i datum postoje nezavršeni računi!\r\n\r\nBrisanje statusa POS "
                 "blagajne "
                 "nije moguće.\r\n\r\nIzađite iz POS knjiženja prije brisanja statusa blagajne \r\nili "
                 "otvorite POS "
                 "knjiženje da bi učitali i završili prekinute račune.",
                 kStranicaStatusa, "Datum"}};
    const QDate dan = QDate::fromString(z.value("Datum"), Qt::ISODate);
    if (funkcije::POSBlagajnaImaPromet(conn, z.value("PoslovnaJedinicaID"), z.value("POSBlagajnaID"), dan,
                                       z.value("DokumentFakturiranjaID")))
        return {{"Za ovu POS blagajnu i dokument na datum " + funkcije::KratkiDatum(dan) +
                     " već postoji promet.\r\n\r\nBrisanje statusa POS blagajne nije moguće.",
                 kStranicaStatusa, "Datum"}};
    return {};
}

void NoviStatusPOSBlagajne(TfrmRegistarPOS& forma, ado::TDataSet& d) {
    pocetneVrijednosti(forma, d);
}

void NoviStatusBlagajne(TfrmRegistarPOS& forma, ado::TDataSet& d) {
    pocetneVrijednosti(forma, d);
    const QString dok = funkcije::TekstIliPrazno(*forma.qMain->Connection(),
                                                 "SELECT DefDokumentGotRacunaID FROM PostavkeOpce LIMIT 1");
    // Without a configured document the field keeps what it had.
    if (!dok.isEmpty())
        d.FieldByName("DokumentID").SetAsString(dok);
}

} // namespace pos::postavke
