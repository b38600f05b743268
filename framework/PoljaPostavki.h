#pragma once

// Settings fields described as data: a column of a single settings row with its caption and
// kind, read into and written from a form's boxes by one mechanism.

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
class QFormLayout;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace framework {

// Sifra: the ID of a row picked from the list that `popis` selects (ID and shown name);
// Iznos: a decimal number (comma or point, dots before a comma grouping thousands), shown with
// the decimal comma and two to four decimals ("0,50") and written as typed, the column rounding
// it to its own decimals; Memo: several lines of text; Popis: one of the
// texts that `popis` selects (stored as text, the first choice empty); Gumbi: the ID of a row
// that `popis` selects (ID and name), one radio button per row, the first one chosen while
// the stored ID names none of them.
enum class VrstaPolja { Tekst, Broj, Datum, DaNe, Sifra, Iznos, Memo, Popis, Gumbi };

struct PoljePostavke {
    const char* stupac;
    const char* natpis;
    VrstaPolja vrsta;
    const char* popis = nullptr;
    // The field's title where a message names it; without one, its caption without the colon.
    const char* naslov = nullptr;
};

// The name a message gives the field: its title, else its caption without the closing colon.
QString NaslovPolja(const PoljePostavke& p);

// A typed decimal number as the SQL literal of exactly its digits ("1.234,5" -> "1234.5",
// "0,50" -> "0.50": dots before a comma group thousands); empty when the text is no number.
QString DecimalniLiteral(const QString& tekst);

// Reads the columns of the row that the condition selects (a missing row reads as empty).
QList<QVariant> UcitajPostavke(ado::TADOConnection& conn, const QString& tablica, const QString& uvjet,
                               const QList<PoljePostavke>& polja);
// Writes the values into that row, in one statement; a number box that holds no number
// raises with a Croatian message naming the field (`NaslovPolja`) and writes nothing, and so
// does an empty condition (a window whose opening found no row of the user).
void SpremiPostavke(ado::TADOConnection& conn, const QString& tablica, const QString& uvjet,
                    const QList<PoljePostavke>& polja, const QList<QVariant>& vrijednosti);

// Tells the session that the user's settings row of that table is saved, once it holds (at once,
// or after the commit of the transaction it was written in; a rollback tells nothing), so that
// its windows and the status bar show the saved values (ShellHooks::PostavkeModulaSpremljene).
// SpremiPostavke does it; a window that saves its row otherwise calls it after the save.
void NajaviPostavkeModula(ado::TADOConnection& conn, const QString& tablica);

// The boxes of the fields on a form layout, each named after its column; the lists of the
// Sifra fields are read through the connection.
void DodajPolja(QFormLayout* forma, const QList<PoljePostavke>& polja, ado::TADOConnection* conn = nullptr);
void PostaviVrijednosti(QWidget* forma, const QList<PoljePostavke>& polja,
                        const QList<QVariant>& vrijednosti);
QList<QVariant> ProcitajVrijednosti(QWidget* forma, const QList<PoljePostavke>& polja);

// Pages of settings fields in groups (a group without a title puts its fields on the page).
struct GrupaPostavki {
    const char* naslov;
    QList<PoljePostavke> polja;
};
struct StranicaPostavki {
    const char* naslov;
    QList<GrupaPostavki> grupe;
};
// Adds the pages to the tab widget; every field of them, in order.
QList<PoljePostavke> DodajStranice(QTabWidget* stranice, const QList<StranicaPostavki>& opis,
                                   ado::TADOConnection* conn = nullptr);

} // namespace framework
