#pragma once

// The one way a statutory XML file is saved: its bytes checked first, then written whole. The
// bytes must be well-formed XML (no control character a name or address brought in), and a file
// whose root element is of a namespace the program holds the official schema of (JOPPD, the VAT
// return ObrazacPDV 11.0, PDV-S, ZP, the SEPA credit transfer orders pain.001.001.03 and .09, the
// UBL e-invoice and credit note) must be valid against that schema. A file that fails is not
// written; the message names the element, its line and the reason, in Croatian. The schemas are
// compiled once per process and kept.

#include <QByteArray>
#include <QString>

namespace xml {

// Empty when the bytes hold; else the message: what is wrong, then one line per fault found
// (at most ten), each "- element <Nm> (redak 12): duljina je veća od dopuštenih 70 znakova".
QString Provjeri(const QByteArray& sadrzaj);

// Whether the program holds the official schema of the namespace, so that a file whose root
// element is of it is validated against that schema (false: checked for well-formedness only).
bool ImaSluzbenuShemu(const QString& imenskiProstor);

// Provjeri, then the file written whole (rtl::writeWholeFile). False with the message in
// `greska` when the bytes fail (no file is then written, an earlier one of the name stays) or
// the disk refuses them.
bool SpremiProvjereno(const QString& putanja, const QByteArray& sadrzaj, QString* greska);

} // namespace xml
