#pragma once

// Machine-readable codes of printed documents as image files in the folder "Bitmap/" beside
// the program, answered as an HTML image tag (or a table cell, or the file's path) that the
// calling print writes into its report: the receipt-verification QR code, the KEKS Pay QR
// code, QR and PDF417 codes of any text lines (HUB-3 payment slips) and the linear bar codes of goods
// (EAN-8, EAN-13, Code 128, Code 93).
// Rendering errors are silent: the answer is then empty and the page lacks the image; so is a
// file the disk refuses, of which nothing is left.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

namespace funkcije {

// What the code images need of the installation and the general settings.
struct PostavkeKodova {
    QString PutanjaPrograma; // program folder, with its trailing separator
    int QRKodSirinaA4 = 0;   // pixel widths of QR images; 0 or less: 177
    int QRKodSirinaPOS = 0;
    // Address of the tax administration's receipt verification (the path "/rn" follows).
    QString AdresaProvjereRacuna = QStringLiteral("https://porezna.gov.hr");
    // A word in the KEKS Pay API root address that marks the provider's acceptance-test host
    // (empty: never), and the tax number of the provider's test merchant used there.
    QString KeksPayOznakaTestnogPosluzitelja;
    QString KeksPayTestniOIB;
};

// The general settings' QR widths (PostavkeOpce) with the program folder.
PostavkeKodova UcitajPostavkeKodova(ado::TADOConnection& conn, const QString& PutanjaPrograma);

// The folder of the images: program folder + "Bitmap/".
QString MapaSlikaKodova(const PostavkeKodova& p);

// vrsta "QR" or "PDF417": the lines, each followed by a line feed (the payment slip's form);
// QR in UTF-8, PDF417 in the slip's code page ISO 8859-2. Without samoSlika the tag is wrapped
// in a table cell; with vratiPutanju the file's path is answered.
QString FormirajHtml2DKod(const PostavkeKodova& p, const QString& vrsta, const QString& naziv,
                          const QStringList& linije, bool samoSlika, bool vratiPutanju, bool zaA4);
// A QR code whose lines each end with CR LF.
QString FormirajHtmlQRSliku(const PostavkeKodova& p, const QString& naziv, const QStringList& linije,
                            bool samoSlika, bool vratiPutanju, bool zaA4);
// The QR image tag of one text, encoded as it stands; empty when the name or the text is empty.
QString FormirajHtmlQRKod(const PostavkeKodova& p, const QString& naziv, const QString& tekst, bool zaA4);
// An EAN-13 bar code of exactly 13 characters into a new file; with kontrolniBroj the last
// digit is computed from the first twelve, without it the given one must be right. The width
// is that of the 95 modules in pixels (95: one pixel a module, 190: two).
QString FormirajHtmlEAN13Kod(const PostavkeKodova& p, const QString& kod, int sirina, int visina,
                             bool vratiPutanju, bool kontrolniBroj, bool prikaziTekst);

// The linear bar codes of goods: EAN-8 and EAN-13 (digits only, the last one the check digit:
// with kontrolniBroj it is computed from the others, without it the given one must be right),
// Code 128 and Code 93 (ASCII text; their own check characters are always added and never
// printed). Each call draws a new file "<vrsta>_<GUID>.bmp" in the images' folder, pikselaModula
// pixels a narrow bar, visina pixels high (0: the encoder's own), the text below when asked;
// answered as the image tag or the file's path, empty for a code the kind cannot carry.
enum class LinijskiKod { EAN8, EAN13, Code128, Code93 };
QString FormirajHtmlLinijskiKod(const PostavkeKodova& p, LinijskiKod vrsta, const QString& kod,
                                int pikselaModula, int visina, bool vratiPutanju, bool kontrolniBroj,
                                bool prikaziTekst);

// The receipt-verification address of a fiscalized document (prefiks "Fakturiranje" or
// "POSBlagajna"): the JIR (or without it the protective code), the issue time as
// YYYYMMDD_HHMM and the total in cents as a plain whole number; or its QR image tag
// "QRcode" + header ID, whose content is the address and nothing else.
QString FormirajHtmlFiskalniQRKod(ado::TADOConnection& conn, const PostavkeKodova& p,
                                  const QString& ZaglavljeID, const QString& prefiks, bool samoAdresa,
                                  bool zaA4);
// The KEKS Pay payment address of a document, or its QR image tag "KP_" + header ID.
QString FormirajURLZaKeksPayQRKod(ado::TADOConnection& conn, const PostavkeKodova& p,
                                  const QString& ZaglavljeID, const QString& prefiks, bool samoAdresa,
                                  bool zaA4);

} // namespace funkcije
