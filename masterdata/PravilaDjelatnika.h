#pragma once

// The save checks of a clerk (OIB unique and valid, identifiers not held by another active
// clerk) and the facsimile password, which the server keeps as a digest: the program sets it
// and checks a typed one, never reads it.

#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>

namespace masterdata {

class PravilaDjelatnika {
public:
    explicit PravilaDjelatnika(ado::TADOConnection& conn) : conn_(conn) {}

    // Every reason the row (columns ID, OIB, Identifikator, IdentifikatorMagnetni,
    // NijeAktivan as text) cannot be saved, in the order of the checks. The OIB check shows
    // its own message as well when prikaziPorukuOIB is set.
    QList<Greska> ProvjeriSpremanje(const Zapis& z, bool prikaziPorukuOIB) const;
    // "POZOR!" and the lines; empty when there is none.
    static QString PorukaSpremanja(const QList<Greska>& greske);
    // The warning on opening the register when active clerks share an identifier; empty
    // otherwise.
    QString UpozorenjeDuplihIdentifikatora() const;

    // Sets the clerk's facsimile password (an empty one removes it); the server refuses a
    // user without the right to maintain users.
    void PostaviLozinkuFaksimila(const QString& djelatnikID, const QString& lozinka) const;
    bool ProvjeriLozinkuFaksimila(const QString& djelatnikID, const QString& lozinka) const;
    bool ImaLozinkuFaksimila(const QString& djelatnikID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
