/*
 * Extends receipt templates with second-currency lines and sends finished HTML receipts to a
 * printer. The two template methods differ in the tag they look for and the lines they add, and
 * share one helper that rewrites the text line by line. For printing, a till's variant is read
 * from the database and then chooses between the given printer index and the default printer; an
 * unknown variant prints nothing.
 */
#include "funkcije/IspisRacuna.h"

#include "framework/izvjestaj/PrinterList.h"
#include "funkcije/Upiti.h"

#include <QRegularExpression>

namespace funkcije {
namespace {

// The template's lines, each followed by CR LF, with the extra lines after each line that
// holds the tag.
QString umetniNakonOznake(const QString& predlozak, const QString& oznaka, const QStringList& dodatni) {
    // CR LF comes first in the pattern so that it counts as one break; otherwise it would be cut
    // twice and leave an empty line between. "a\r\nb\n" splits into "a", "b" and "", and the last
    // piece is dropped below.
    QStringList retci = predlozak.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!retci.isEmpty() && retci.last().isEmpty())
        retci.removeLast(); // a final line break ends the last line, it opens no new one
    QString rezultat;
    for (const QString& redak : retci) {
        // Extra lines go only to the result and are not searched for the tag themselves.
        rezultat += redak + kCRLF;
        if (redak.contains(oznaka))
            for (const QString& d : dodatni)
                rezultat += d + kCRLF;
    }
    return rezultat;
}

} // namespace

QString FormirajRedakIznosaDV(const QString& predlozak, const QString& oznaka) {
    // The closing # matters: "#IzlazniIznos#" matches neither "#IzlazniIznosDV#" nor the footer's
    // "#ukIzlazniIznos#".
    return umetniNakonOznake(
        predlozak, QStringLiteral("#IzlazniIznos#"),
        {QString(12, QLatin1Char(' ')) + oznaka + ": #IzlaznaCijenaDV# = #IzlazniIznosDV#"});
}

QString FormirajUkupnoDV(const QString& predlozak, const QString& oznaka, int, bool manjimSlovima) {
    const QStringList dodatni =
        manjimSlovima ? QStringList{QString(), "UKUPNO " + oznaka + "#ukIzlazniIznosDV#", "#TecajDV#"}
                      : QStringList{QString(), "#EpsonDW#UKUPNO " + oznaka + "#ukIzlazniIznosDV##/EpsonDW#",
                                    "#EpsonDW##TecajDV##/EpsonDW#"};
    return umetniNakonOznake(predlozak, QStringLiteral("#ukIzlazniIznos#"), dodatni);
}

// A null value becomes 0 through toInt(), and 0 falls into the default branch of
// IspisiHtmlRacunPoVarijanti, so nothing is printed.
int DohvatiVarijantuIspisaHtmlRacuna(ado::TADOConnection& conn, const QString& POSBlagajnaZaglavljeID) {
    if (POSBlagajnaZaglavljeID.isEmpty())
        return 0;
    return VrijednostIliNull(conn,
                             "SELECT b.VarijantaIspisaHtmlRacuna FROM POSBlagajnaZaglavlja z"
                             " JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID WHERE z.ID = " +
                                 GuidLiteral(POSBlagajnaZaglavljeID))
        .toInt();
}

bool IspisiHTMLDatoteku(const QString& datoteka, int indeksPrintera) {
    return framework::izvjestaj::IspisiHTMLDatoteku(datoteka, indeksPrintera);
}

bool IspisiDatotekuNaZadaniPisac(const QString& datoteka) {
    // The index -1 asks for the default printer instead of an entry of the printer list.
    return framework::izvjestaj::IspisiHTMLDatoteku(datoteka, -1);
}

bool IspisiDatotekuNaIzabraniPisac(const QString& datoteka, int indeksPrintera) {
    return framework::izvjestaj::IspisiHTMLDatoteku(datoteka, indeksPrintera);
}

// Variants 1 and 3 end in the same call with the same index; variant 2 ignores the index.
bool IspisiHtmlRacunPoVarijanti(int varijanta, int indeksPrintera, const QString& datoteka) {
    switch (varijanta) {
    case 1:
        return IspisiHTMLDatoteku(datoteka, indeksPrintera);
    case 2:
        return IspisiDatotekuNaZadaniPisac(datoteka);
    case 3:
        return IspisiDatotekuNaIzabraniPisac(datoteka, indeksPrintera);
    default:
        return false;
    }
}

} // namespace funkcije
