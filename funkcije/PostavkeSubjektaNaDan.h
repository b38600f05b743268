#pragma once

// What held for a business entity's tax position on a date: the dated periods of
// RadneOrganizacijePravnostIPDV, with the entity's own flags when no period is valid. Each
// call reads afresh, so a period edited a moment ago applies at once. Database errors of
// the readers reach the caller; the two setters swallow theirs and answer false.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace funkcije {

// RadnaOrganizacijaID is the braced ID of the entity asked about (the program passes the
// current entity). The time of day of the date is dropped; both period limits are
// inclusive and of overlapping periods the earliest-starting one decides.
bool USustavuPDVaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QDateTime& datum);
// Whether the entity's VAT position on the date is known at all: a period valid on the date
// (page "Pravnost i PDV") or, without one, the entity's own flag (page "Općenito") filled in.
bool USustavuPDVaOdredenNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QDateTime& datum);
// The refusal of a bill while the entity's VAT position today is not known (the words of the
// cash bills' opening), naming where the administrator enters it.
QString PorukaPDVNijeOdreden();
// "Pravna osoba" of the period valid on the date; none when no period is valid (the caller then
// takes the entity's own flag, which the main window holds).
std::optional<bool> PravnaOsobaRazdobljaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QDateTime& datum);
bool ObracunPremaNaplacenimNaknadamaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QDateTime& datum);
bool FiskalizacijaF2NaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QDateTime& datum);
// The period's VAT statement; empty when no period is valid.
QString DohvatiIzjavuOPDVu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QDateTime& datum);
// DatumPrimjeneFiskalizacije is not later than the date-time (an empty one counts as reached).
bool FiskalizacijaPrimijenjenaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                    const QDateTime& datumVrijeme);

bool PostaviUSustavuPDVa(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, bool vrijednost);
bool PostaviRobnoStanjeZaPrethodnuGodinu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         bool vrijednost);

} // namespace funkcije
