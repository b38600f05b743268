#pragma once

#include <QString>
#include <QVariant>

namespace ado {
class TField;
}

namespace framework {

// The caption a bookkeeper reads for a column that a screen left without a label: the
// field name split into words ("DatumDospijeca" -> "Datum dospijeća"), abbreviations kept
// ("IznosPDV" -> "Iznos PDV-a", "CijenaSPDV" -> "Cijena s PDV-om"), a key's "ID" dropped
// ("KlasifikatorID" -> "Klasifikator"), and the Croatian letters the names leave out.
QString NatpisPolja(const QString& imePolja);

// The caption of a field: its own display label, else NatpisPolja of its name.
QString NatpisPolja(const ado::TField& f);

// An amount or quantity (a numeric field) as forms and grids show it: at least two and at
// most four decimals, the decimal comma, thousands grouped by dots when asked.
// Empty for a null value.
QString TekstIznosa(const QVariant& vrijednost, bool grupiranje);

// True for a numeric field (an amount or a quantity) without a display format or a text
// handler of its own: grids and edits show its value as TekstIznosa.
bool JeIznos(const ado::TField& f);

} // namespace framework
