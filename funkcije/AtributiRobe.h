#pragma once

// Goods attributes (size, colour ...) whose values split a document line's quantity: the
// number of an item's attribute values, and the two statements through which the entry forms
// list an item's possible values and a line's recorded values (returned, not run).

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// Attribute values of the item's classifier; 0 for an empty ID or a database error.
int BrojAtributaRobe(ado::TADOConnection& conn, const QString& RobaID);
// AtributID, AtributStavkaID, Naziv, Vrijednost of the item's classifier, by Naziv, Vrijednost.
QString DohvatiAtributeRobe(const QString& RobaID);
// AtributID, AtributStavkaID, Naziv, Vrijednost and Kolicina (truncated to an integer) of the
// line, only the attribute when given, without zero quantities unless asked.
QString DohvatiAtributeStavke(const QString& StavkaID, const QString& AtributID, bool ukljuciNule);

} // namespace funkcije
