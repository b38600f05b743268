#pragma once

// The prints of the two records that change the value of goods on stock: the price-change
// record and the VAT-change record. Each body writer appends one record's header block and
// item table to the open report; the page wrapper puts one body on a page of its own.

#include <QString>
#include <QStringList>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::ispis {

// The price-change record (20 columns: PNP, old, new and the difference with their taxes).
// A failing item query shows its message and aborts silently.
void IspisiZapisnikOPromjeniCijena(ado::TADOConnection& conn, const QString& zaglavljeID,
                                   const QString& nazivDokumenta);
// The VAT-change record (18 columns).
void IspisiZapisnikOPromjeniPDVa(ado::TADOConnection& conn, const QString& zaglavljeID,
                                 const QString& nazivDokumenta);

// The "Pregled" of a record form: the right ("Prodaja", "Pregled"), the page head, the body of
// the record's class and the viewer. False when nothing was shown.
bool PregledZapisnika(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivDokumenta, bool promjenaPDVa);

// The batch print of records of one kind: one page with each record's body, a page break
// between records, shown in the viewer. False when there is none.
bool IspisiZapisnikeDokumenata(QWidget* forma, ado::TADOConnection& conn, const QStringList& dokumenti,
                               const QString& nazivDokumenta, bool promjenaPDVa);

} // namespace sales::ispis
