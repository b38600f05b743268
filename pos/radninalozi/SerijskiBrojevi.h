#pragma once

// The serial numbers of one item of a receipt or work order being rung up, in the set's
// serial-number table; they travel with the item when it is issued and go with it when it
// is deleted. The same serial number may be entered twice.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

struct SerijskiBroj {
    QString ID;
    QString SerijskiBroj;
    int Kolicina = 1;
    QString Opis;
};

class SerijskiBrojeviStavke {
public:
    // `tablica`: the set's serial-number table (a till working table, else refused).
    SerijskiBrojeviStavke(ado::TADOConnection& conn, const QString& tablica, const QString& stavkaID);

    // The item's rows in serial-number order.
    QList<SerijskiBroj> Ucitaj() const;
    // A new row (empty ID) or a changed one; a row without a serial number is not written.
    // The row's ID.
    QString Spremi(const SerijskiBroj& s);
    void Obrisi(const QString& id);
    // The sum of the rows' quantities.
    int DajBrojUpisanih() const;

private:
    ado::TADOConnection& conn_;
    QString tablica_;
    QString stavkaID_;
};

} // namespace pos::radninalozi
