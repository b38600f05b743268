#pragma once

// Routines of the hotel reception: room occupancy in a date range, the automatic status of an
// accommodation unit after a check-in and the general-cleaning processing, and the HTML form
// of a screen colour. A room is a business partner (Naziv1 its name), a stay one of its
// contacts.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

namespace funkcije {

// True when a stay of the room clashes with the range; a stay that ends on the first day or
// starts on the last day of the range passes as free. False for an empty name (no query).
// Database errors reach the caller.
bool ProvjeriZauzetostSobe(ado::TADOConnection& conn, const QString& soba, const QDateTime& odDatuma,
                           const QDateTime& doDatuma);

// "#RRGGBB" of a colour value holding red in its lowest byte, then green, then blue.
QString PretvoriBojuUHtml(int boja);

// After a guest is saved on the day of arrival or departure (the server's date): the unit
// gets the status marked UpdateStatusNakonPrijave (none marked: no status). True without
// doing anything for a blank ID or while RecepcijaNoviPrikazStatusaSoba is off.
bool PromijeniStatusNakonPrijave(ado::TADOConnection& conn, const QString& PoslovniPartnerID);

// "GENERALNO CISCENJE" only: units whose guest leaves today and whose status mark is "z" get
// the status marked UpdateStatusNakonOdjave. True when at least one unit was found.
bool PostaviStatusGeneralnoCiscenje(ado::TADOConnection& conn, const QString& nazivObrade);

} // namespace funkcije
