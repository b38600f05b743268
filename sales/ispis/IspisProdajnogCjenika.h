#pragma once

// The print of one selling price list: the columns the user chose from a fixed catalogue, in
// the user's order, grouped by goods classifier, as HTML for the report writer and, when asked,
// as a workbook (.xlsx) with the sheet "Prodajni cjenik".

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sales::ispis {

// One entry of the column catalogue: its caption in the check list, its column expression and
// the caption of its report column.
struct KolonaCjenika {
    QString naziv;
    QString izraz;
    QString zaglavlje;
    bool zadano = false;
};

// The 26 columns in their initial order.
const QVector<KolonaCjenika>& KatalogKolonaCjenika();
// The captions checked by default ("Oznaka", "Naziv", "Jedinica mjere", "Cijena s PDV-om").
QStringList ZadaneKoloneCjenika();

enum class LinijeCjenika { Bez, Donja, Sve };

struct OpcijeIspisaCjenika {
    QString CjenikID;   // FakturiranjeProdajniCjenikZaglavlja.ID
    QStringList Kolone; // captions of the checked catalogue entries, in report order
    bool RasponKlasifikatora = false;
    QString OdKlasifikatora, DoKlasifikatora; // classifier codes, both included
    bool Logotip = false;
    bool KlasifikatorNaSredini = false;
    bool SamoAktivni = true;
    bool CetiriDecimale = false;
    bool PodaciIzZaglavlja = true;
    LinijeCjenika Linije = LinijeCjenika::Bez;
    int SlikaSirina = 30;        // mm
    QString PutanjaPrograma;     // Logo/ and Roba/ folders
    QString RadnaOrganizacijaID; // the company of the header block
    QDate Danas;                 // the print date ("Datum ispisa:")
};

// The page in two parts: between them the report header of the company goes, with the header
// rows as its parameters, when the print takes the header data without the logo.
struct IspisCjenika {
    QString pocetak;   // head and the header block
    QString parametri; // the header rows for the report parameters (RepAppend), or empty
    QString html;      // the title and the table
    int redova = 0;    // goods rows
};

// The HTML of the price list. Throws the database error of the statement.
IspisCjenika FormirajProdajniCjenik(ado::TADOConnection& conn, const OpcijeIspisaCjenika& o);

// The same rows as a workbook with the sheet "Prodajni cjenik": a header row, the group rows and
// the data rows; false with a reason in *greska when the file cannot be written.
bool ZapisiProdajniCjenikXlsx(ado::TADOConnection& conn, const OpcijeIspisaCjenika& o,
                              const QString& datoteka, QString* greska);

// The picture width as the form reads it: 30 when not a number, 0 when negative.
int SirinaSlikeCjenika(const QString& tekst);

} // namespace sales::ispis
