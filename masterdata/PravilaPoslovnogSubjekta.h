#pragma once

// The save, delete and OIB rules of a business entity, as plain code over a row's values and
// the connection, so that the register, an import and the tests apply them alike.

#include "platform/ado/TADOConnection.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace masterdata {

// A row of RadneOrganizacije as text values by column name (the columns the rules read).
using Zapis = QHash<QString, QString>;

// Names pass through this before a save: outer blanks go, runs of blanks become one, an
// ampersand stands between single blanks, and the result is cut to the column width.
QString NormalizirajNaziv(const QString& naziv, int sirina);

// One failed check: its error line and the page and column to show.
struct Greska {
    QString redak;
    QString stranica;
    QString polje;
};

class PravilaPoslovnogSubjekta {
public:
    explicit PravilaPoslovnogSubjekta(ado::TADOConnection& conn) : conn_(conn) {}

    // Normalises the row's names and trims its other texts (in place, as the register keeps
    // them even when the save is refused), then collects every reason the row cannot be saved.
    QList<Greska> ProvjeriSpremanje(Zapis& z) const;
    // The error dialog text of the collected reasons; empty when there is none.
    static QString PorukaSpremanja(const QList<Greska>& greske);

    // More than one main account of the entity in the database.
    bool ViseGlavnihRacuna(const QString& ROID) const;
    // The warning about other entities with the same OIB; empty when there is none.
    QString UpozorenjeIstiOIB(const QString& OIB, const QString& ID) const;
    // Why the entity cannot be deleted (it is the one the user works in); empty otherwise.
    static QString ZabranaBrisanja(const QString& ID, const QString& trenutniID, int brojSubjekata);

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
