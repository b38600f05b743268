#pragma once

// The list of goods and services of the register as a report: filtered by classifier, VAT rate
// and kind of goods, with the chosen columns and order.

#include "platform/ado/TADOConnection.h"

#include <QSet>
#include <QString>

namespace sales::ispis {

struct OpcijeListeRobe {
    QString KlasifikatorID; // empty: all classifiers
    QString PDVID;          // empty: all VAT rates
    // Checked column parts by caption: "Oznaka", "Naziv", "Naziv 2", "Mjera", "Bar-Code",
    // "Kataloška oznaka", "PDV", "Klasifikator", "Napomena", "Opis 1", "Opis 2".
    QSet<QString> Kolone;
    // Checked kinds: "Usluga", "Roba", "Proizvod", "Poluproizvod", "Trgovačka roba",
    // "Repromaterijal", "Ambalaža", "KomisionaRoba", "Opasna kemikalija", "Osnovna roba",
    // "Izvedena roba", and "Neoznačeno" (none of these set). None checked: no kind filter.
    QSet<QString> Vrste;
    enum class Poredak { PoNazivu, PoKataloskojOznaci, PoOznaci } Red = Poredak::PoNazivu;
};

// The default columns and kinds of the form.
OpcijeListeRobe ZadaneOpcijeListeRobe();

struct ListaRobe {
    QString html; // the table (the caller writes the page head and the company header)
    int redova = 0;
};

ListaRobe FormirajListuRobe(ado::TADOConnection& conn, const OpcijeListeRobe& o);

// Writes the whole report (head, company header "Lista robe / usluga", table) and opens the
// viewer; false, writing nothing, when no goods item matches.
bool IspisiListuRobe(ado::TADOConnection& conn, const OpcijeListeRobe& o, QWidget* forma);

} // namespace sales::ispis
