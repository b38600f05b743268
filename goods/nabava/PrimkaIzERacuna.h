#pragma once

// A goods receipt of purchasing made from an incoming e-invoice of the register: the reader
// lays the e-invoice out, each supplier line is proposed an own goods item (by its code as our
// barcode, else by the link codes kept for its name), and the receipt is written with the
// matches kept for next time, all in one transaction. Plain rules; the dialog
// "Uvoz eRačuna - Knjiženje primke" shows the proposals and takes the choices.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// One line of the e-invoice as the reader gave it (numbers as the document writes them).
struct StavkaERacuna {
    int redniBroj = 0;
    QString naziv, barCode;
    QString kolicina, iznos; // shown: the invoiced quantity and the line amount
    QString ulaznaKolicina, ulaznaCijena, jedinicnaKolicina, rabatIznos, iznosBezPDVa, postotakPoreza;
    QString robaID; // the own goods item proposed, then chosen; empty: the line is not written
    QString kom;    // own units per supplier unit; "0": none
};

struct VrijednostERacuna {
    QString tablica, polje, vrijednost;
};

struct ERacunZaPrimku {
    QString registarID;
    bool odobrenje = false; // a credit note: quantities and amounts with the opposite sign
    QList<StavkaERacuna> stavke;
    QList<VrijednostERacuna> mapiranje;
    QString greska; // the reader's error: nothing to write
};

// Reads the register row's e-invoice (the stored XML, else the file of the entity's folder of
// received e-invoices, else the program folder's "eRacun_URA"), with the proposals of goods and
// factors.
ERacunZaPrimku UcitajERacunZaPrimku(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                    const QString& registarID, const QString& mapaPrograma);

// The goods item proposed for a supplier line: the one whose barcode is the line's code, else the
// one the link codes tie to its name; empty when none.
QString PredlozenaRoba(ado::TADOConnection& conn, const QString& barCode, const QString& naziv);
// The factor kept for the supplier name, "0" when none.
QString ZadaniKom(ado::TADOConnection& conn, const QString& naziv);

struct PodaciPrimke {
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID;
    QDate datum;
    int broj = 0;
    QString korisnik;
    QDate danas = QDate::currentDate();
};

struct RezultatPrimke {
    QString id;
    int broj = 0;
    int stavki = 0;
};

// Refused before anything was written.
class EPrimkaOdbijena : public std::runtime_error {
public:
    explicit EPrimkaOdbijena(const QString& poruka)
        : std::runtime_error(poruka.toStdString()), poruka(poruka) {}
    QString poruka;
};

// The matches kept, the receipt written (number under the counter's lock, the next free one when
// the chosen one was taken meanwhile) and the register row marked, in one transaction. An
// e-invoice whose receipt is already written is refused.
RezultatPrimke KnjiziPrimkuIzERacuna(ado::TADOConnection& conn, const ERacunZaPrimku& e,
                                     const PodaciPrimke& p);

} // namespace goods::nabava
