#pragma once

// The file ObrazacPDV of the VAT return: the metadata block, the header and the body of
// every line, in the order of the tax administration's schema. The layout gives its schema
// version ("10-0", "11-0") and writes the elements it adds after Podatak660.

#include "tax/SadrzajObrascaPDV.h"
#include "tax/XmlEPorezne.h"

#include <functional>

namespace tax {

QString ImenskiProstorObrascaPDV(const QString& verzija);

XmlRedovi XmlObrascaPDV(const SadrzajObrascaPDV& s, const QString& verzija, const Metapodaci& m,
                        const std::function<void(XmlRedovi&)>& elementiIzgleda);

// Whether the file of the version is validated against an official schema the program holds. A
// file of a version without one is checked for well-formedness only: it is written, but its
// return is not recorded as filed (the message says so: NapomenaBezSluzbeneSheme).
bool ProvjeravaSeShemomObrascaPDV(const QString& verzija);

// The metadata values of a new ObrazacPDV file of the version.
Metapodaci MetapodaciObrascaPDV(const QString& verzija);

// The check lines of the header (taxpayer, office, contact), empty when all pass.
QString ProvjeriZaglavljeObrascaPDV(const SadrzajObrascaPDV& s);
// The refusal of a return whose header the check found wrong (its lines, as
// ProvjeriZaglavljeObrascaPDV gives them): each value named with who sets it; empty when the
// check found nothing.
QString OdbijanjeZaglavljaObrascaPDV(const QString& provjera);

} // namespace tax
