#pragma once

// A stock-taking document read from one sheet of a workbook (.xlsx or .xls): the first row names
// the columns OZNAKA, NAZIV, CIJENA, STANJE and KOLICINA (in any order and case), every further
// row until the first empty one is a counted item: its code, its name (for the messages), its
// selling price with VAT, a stock figure that is not written, and the counted quantity. The whole
// sheet is checked before anything is written: a missing column, a text in a number cell, a row
// without a code and a code the goods register does not know are each reported by their row, and
// then nothing is imported. A sound sheet becomes one header with one line per row in one
// transaction; the purchase price, the taxes and the packaging fee come from the system.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace goods::inventura {

struct UvjetiUvozaInventure {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString DokumentID; // the kind "Inventura"
    QDate Datum;
    QString Datoteka;
    QString Tablica = QStringLiteral("Uvoz");
    bool SamoSKolicinom = true; // "Učitaj samo robu s količinom <> 0"
};

struct RedUvoza {
    int red = 0;                             // the sheet's row number
    QString oznaka, naziv, cijena, kolicina; // numbers as decimal text with "."
    QString stanje;                          // as the sheet holds it (shown, not written)
};

class UvozInventure {
public:
    UvozInventure(ado::TADOConnection& conn, UvjetiUvozaInventure u) : conn_(conn), u_(std::move(u)) {}

    static QString Pomoc();
    // The rows of the sheet, checked; throws Odbijeno with every fault by its row.
    QList<RedUvoza> Procitaj() const;
    // Writes the document from the checked rows; obrisiPostojece: the unit's stock-taking documents
    // of the date go first, in the same transaction. The new header's ID; its line count to stavki.
    QString Pokreni(const QList<RedUvoza>& redovi, bool obrisiPostojece, int* stavki = nullptr);

private:
    ado::TADOConnection& conn_;
    UvjetiUvozaInventure u_;
};

} // namespace goods::inventura
