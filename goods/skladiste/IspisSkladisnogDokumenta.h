#pragma once

// The stock form of one goods document (a header of FakturiranjeZaglavlja with its items): as
// HTML into the open report (the parameter block, the company header, the items with their
// codes, pieces, LOT and text rows, the totals, the note, the signatures), and as fixed-width
// text with the control codes of a dot-matrix printer (pages of 89 lines, the narrow layout of an
// output kind, the wide one with prices otherwise). Ulazni switches on the input quantity (and
// the prices, unless the user may not see purchase prices), Izlazni the output quantity. Both
// only read; the caller opens and closes the report.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

// What the HTML routine writes: the parameter text for the report header and the body after it.
struct IspisSkladisnogHTML {
    QString parametri;
    QString tijelo;
};

// The HTML of the copies; vidiNabavne: the purchase prices are shown (the user's right).
IspisSkladisnogHTML SkladisniDokumentHTML(ado::TADOConnection& conn, const QString& zaglavljeID,
                                          const QString& nazivDokumenta, int kopija, bool ulazni,
                                          bool izlazni, bool vidiNabavne);
// The printer text of the copies (empty for a document without items); texts from the data are
// converted for the code page of the printer with that number.
QString SkladisniDokumentTekst(ado::TADOConnection& conn, const QString& zaglavljeID,
                               const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni,
                               bool vidiNabavne, int oznakaPrintera);

// Both as the stock forms call them: into the open report, with the user's right to see purchase
// prices and the main window's receipt printer.
void IspisiSkladisniDokumentHTML(ado::TADOConnection& conn, const QString& zaglavljeID,
                                 const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni);
void IspisiSkladisniDokumentTekst(ado::TADOConnection& conn, const QString& zaglavljeID,
                                  const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni);

} // namespace goods::skladiste
