#pragma once

// Registers of this module are written as tables of their fields: page, column, caption,
// kind of control and, for a lookup, the rows it looks up. One helper builds the pages and
// binds the controls, and reads and writes the row as the rule classes see it.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QHash>
#include <QString>
#include <initializer_list>

class QTabWidget;
class QWidget;

namespace ado {
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TfrmInheritForm;
}

namespace masterdata {

enum class Vrsta { Tekst, Datum, Lookup, Zastavica, Boja, Vrijeme };

// A field of a register (Boja: a colour kept as text, chosen with a colour picker; Vrijeme: a
// time of day typed as "hh:nn", shown so in the list too): stranica is
// the page caption, or "page|group" for a group box on the
// page; an empty caption puts the control beside the one above it, under that row's caption.
struct Polje {
    const char* stranica;
    const char* polje;
    const char* natpis;
    Vrsta vrsta = Vrsta::Tekst;
    const char* lookupSql = nullptr;
    const char* prikaz = "Naziv";
    const char* prikaz2 = "";
};

// The columns of a field table, "ID" first, for a SELECT list.
template <size_t N> QString Stupci(const Polje (&polja)[N]) {
    QString s = "ID";
    for (const Polje& p : polja)
        s += QStringLiteral(", ") + p.polje;
    return s;
}

// The pages of a form's tab widget by caption, made on first use, and the binding of fields.
class Stranice {
public:
    Stranice(framework::TfrmInheritForm* forma, QTabWidget* kartice);
    // The page with that caption (an existing first page can be named with Dodaj).
    QWidget* Stranica(const QString& naziv);
    // "page|group": the group box of that caption on the page, made on first use; a plain
    // page caption: the page.
    QWidget* Grupa(const QString& mjesto);
    void Dodaj(const QString& naziv, QWidget* stranica);
    void Vezi(ado::TDataSource* ds, const Polje& p);
    template <size_t N> void Vezi(ado::TDataSource* ds, const Polje (&polja)[N]) {
        for (const Polje& p : polja)
            Vezi(ds, p);
    }
    // Shows the page with that caption.
    void Prikazi(const QString& naziv);
    // Shows a failed check: its page, the focus in its field's control (named "edt" or
    // "chk" + column).
    void PrikaziGresku(const Greska& g);

    // Texts replaced in the lookups' SQL before binding (":RO" -> the entity's literal ...).
    QHash<QString, QString> Zamjene;

private:
    framework::TfrmInheritForm* forma_;
    QTabWidget* kartice_;
    QHash<QString, QWidget*> stranice_;
};

// A time-of-day box ("hh:nn") bound to a date-time column of the data source, named "edt" + column.
QWidget* VrijemeUPolju(QWidget* roditelj, ado::TDataSource* ds, const char* polje);

// The row's columns as text ("1"/"0" for Boolean fields, empty for NULL).
Zapis Procitaj(ado::TDataSet& d, std::initializer_list<const char*> stupci);
Zapis Procitaj(ado::TDataSet& d, const QStringList& stupci);
// Writes back the columns whose text changed (empty text stores NULL).
void Upisi(ado::TDataSet& d, const Zapis& z);

} // namespace masterdata
