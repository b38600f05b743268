#pragma once

// The initialisation of credits from ledger items: the debit items posted on a credit account
// by one document kind in a period, summed per customer and cost centre (credit user), each sum
// proposed as a credit whose count of instalments follows the minimum monthly instalment and
// the maximum count (the customer's own, else the user's settings), then written with its plan.

#include "ledger/planovi/Rate.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger::planovi {

struct PrijedlogKredita {
    QString KupacID, KupacNaziv1, MjestoTroskaID, MjestoTroskaNaziv;
    QString Naziv, Oznaka, KontoID, PeriodOtplateID, PeriodOtplateNaziv;
    QDate Datum, DatumPocetkaOtplate;
    IznosiRata Iznosi;
};

struct UvjetiInicijalizacije {
    QString RadnaOrganizacijaID, DokumentID, KontoID;
    QDate Od, Do, NaDatum;
    QString Oznaka; // the period's code ("11/2025")
};

// The count of instalments of a sum: its whole quotient by the minimum, at least 1, at most the
// maximum.
int BrojRataKredita(rtl::Currency ukupno, rtl::Currency minimalnaRata, int maksimalnoRata);
// The code of the period of a from-date: "11/2025".
QString OznakaRazdoblja(const QDate& od);
// The previous calendar month of a day: its first and last day.
std::pair<QDate, QDate> PrethodniMjesec(const QDate& danas);

// The proposals, or the refusal in poruka (the settings' limits missing, no sums).
std::vector<PrijedlogKredita> PredloziKredite(ado::TADOConnection& conn, const UvjetiInicijalizacije& u,
                                              QString& poruka);
// Writes the proposals not written before (a credit of the entity with the same name is
// refused with its message in poruke); each credit and its plan in one transaction. The count
// written.
int ZapisiKredite(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                  const std::vector<PrijedlogKredita>& prijedlozi, QStringList& poruke);
// The closing message of a run.
QString PorukaInicijalizacije(int broj);

} // namespace ledger::planovi
