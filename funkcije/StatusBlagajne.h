#pragma once

// The day state of a till (POSBlagajnaStatusiBlagajne) and of a cash-sales document kind
// (FakturiranjeStatusiBlagajne): open or closed, earlier days left open, receipts of the
// day still open, the headers' turnover against their items', and the cash and float of
// the day in kuna and euro.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Turnover of a till's day: the receipts' payments against their items.
struct recDnevniPrometPOSBlagajne {
    bool RazlikaPrometa = true;
    double PrometZaglavlja = 0;
    double PrometStavki = 0;
};

// The six cash amounts of a status row.
struct GotovinaBlagajne {
    rtl::Currency GotovinaHRK, GotovinaEUR;
    rtl::Currency IznosPologaHRK, IznosPologaEUR;
    rtl::Currency IznosPologaNaKrajuHRK, IznosPologaNaKrajuEUR;
};

// True when the day's status row exists and is not closed (NULL counts as open).
bool POSBlagajnaOtvorena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                         const QString& BlagajnaID, const QDate& Datum);
// Inside an open transaction: takes the lock of the till's day (exclusive for its closing,
// shared for issuing into it; held to the end of the transaction) and then tells whether the
// day is closed. An issue that waits on a closing reads the day as the closing left it.
bool ZakljucajDanPOSBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                             const QString& BlagajnaID, const QDate& Datum, bool zaZakljucak);
// True when the day's status row exists and is closed.
bool POSBlagajnaZakljucena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                           const QString& BlagajnaID, const QDate& Datum);
bool GotovinskaBlagajnaZakljucena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                  const QString& DokumentID, const QDate& Datum);
// The latest earlier day of the till still open, as a date text; empty when none.
QString ProvjeriZakljucenostPrethodnihDana(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                           const QString& BlagajnaID, const QDate& Datum);
// True when no receipt of the entity, unit, till and day has a status other than "Z". A
// database failure shows its message and ends in a silent abort (ado::EAbort).
bool SviPOSRacuniZakljuceni(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            const QString& PoslovnaJedinicaID, const QString& BlagajnaID, const QDate& Datum);
// True when the till has a receipt of that unit and day, of that document kind when one is given.
bool POSBlagajnaImaPromet(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                          const QString& BlagajnaID, const QDate& Datum, const QString& DokumentID = {});
// Payments of the day's receipts (work-order receipts left out) against their items, each
// rounded to 2 decimals by the database and compared exactly. A failure shows its message
// and ends in a silent abort.
recDnevniPrometPOSBlagajne DajDnevniPrometPOSBlagajne(ado::TADOConnection& conn,
                                                      const QString& RadnaOrganizacijaID,
                                                      const QString& PoslovnaJedinicaID,
                                                      const QString& BlagajnaID, const QDate& Datum);
// One column of the status row of the document kind or of the till (exactly one of the two
// given); 0 when there is no row or the arguments do not serve.
rtl::Currency DohvatiIznosIzStatusaBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                            const QString& DokumentID, const QString& BlagajnaID,
                                            const QString& Kolona, const QDate& Datum);
// Writes the six amounts into the existing status row (none is created); true when written.
bool UpisiGotovinuUStatuseBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                   const QString& DokumentID, const QString& BlagajnaID,
                                   const GotovinaBlagajne& g, const QDate& Datum);

} // namespace funkcije
