#pragma once

// The received-invoice book as an HTML report: page head, parameter table, the three-row
// column head repeated on every printed page, the carry-forward row, one row per invoice with
// its payment and storno lines or its unpaid rest, the carry-over rows at forced page breaks,
// the partner boxes and subtotals and the closing sums. While it writes it collects the rows
// of the ObrazacURA file. It writes through an output, so the report writer and a test or a
// benchmark take the same lines.

#include "tax/ura/ObrazacURA.h"
#include "tax/ura/OdabirURA.h"

#include <QDate>
#include <QString>

namespace tax::ura {

// The options of the layout, as the form holds them.
struct IzgledURA {
    QDate od, do_;
    QString valuta;         // the home currency of the to-date
    bool naplacene = false; // cash-basis VAT on the to-date
    Kriterij kriterij = Kriterij::Svi;
    RokPlacanja rok = RokPlacanja::Svi;
    QDate doDatumaValute1, odDatumaValute, doDatumaValute;
    bool dodatno = false, dodatnoBrojNeplacenih = false, dodatnoUkupanIznos = false;
    QString brojNeplacenih = QStringLiteral("5"), ukupanIznos = QStringLiteral("1.000,00");
    bool samoUkupnoZaPP = false; // "Ispiši samo ukupno (rekapitulacija po poslovnom partneru)"
    bool sveKnjige = true;
    QString nazivKnjige;
    bool rbrIzKnjizenja = true;
    bool poPartneru = false;
    bool datumiKnjizenja = false;
    QDate odDatumaKnjizenja, doDatumaKnjizenja;
    bool portret = true;
    QString stavkiPortret = QStringLiteral("54"), stavkiPejzaz = QStringLiteral("24");
    bool zaPrijenos = true;
    bool samoKolonePrometa = true;
    bool ukupnoZaPP = false, ukupnoZaPPbezStavki = false;
    bool neIspisujNeplacene = false; // the craftsmen's "Ne ispisuj stavke računa koji nisu plaćeni"
    // The layout has a 0 % base: a column of the book and of the file (R19), where it alone makes a
    // row (from the 2023.01 books on).
    bool osnovica0 = true;
};

class IzlazKnjige {
public:
    virtual ~IzlazKnjige() = default;
    virtual void Pisi(const QString& redak) = 0;      // one line of the page
    virtual void Parametar(const QString& tekst) = 0; // into the report header
    virtual void Zaglavlje(const QString& vrsta, const QString& naziv) = 0;
    virtual bool Korak() = 0;                          // false: the user cancelled
    virtual void Upozorenje(const QString& tekst) = 0; // a message box
};

QString NaslovKnjigeURA(const IzgledURA& i);

// The head of a book's page, line by line: the document type, the character set, the style sheet,
// the title and the six padding rules of the cells (each indented by two blanks with uvlaka), and
// the opening of the body.
void PisiGlavuKnjige(IzlazKnjige& izlaz, const QString& naslov, bool uvlaka);

// Writes the book; false when the user cancelled before a row. xml gains the file's rows.
bool IspisiKnjiguURA(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& izlaz, RacuniXml& xml);

} // namespace tax::ura
