#pragma once

// The issue notes of raw material that production records consume: each unprocessed record (a
// document whose kind has ZapisnikOProizvodnji) is exploded through the bills of materials of its
// products in force on its date into one issue note, one item per component, LOT and base
// quantity; the record is linked to its note (ProizvodnjaZapisniciIzdatniceVeze) and marked "O".
// The whole run is one transaction, each note numbered under the shared counter's lock; a record
// already linked is never selected again, also by a run of another workstation meanwhile.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

// What one run is asked to do: one record (zapisnikID) or every unprocessed record of the unit,
// optionally within a date range (both ends inclusive).
struct ZahtjevIzdatnica {
    QString zapisnikID;
    QString poslovnaJedinicaID;
    bool zaPeriod = false;
    QDate odDatuma, doDatuma;
    // Before each query is opened its text goes to the clipboard, and the user is told so.
    bool prikaziSQL = false;
    // Livestock growth: the records are the unit's documents of the period holding a growth product
    // (of kind dokumentID, else of every outgoing kind with izdatnicaPrirasta, every incoming kind
    // without), and the issue notes go to the growth settings' unit and kind: the growth issue
    // notes (izdatnicaPrirasta) carry the weight gained, the feed issue notes the weight of the LOT
    // the animals came in with.
    bool obracunPrirasta = false;
    bool izdatnicaPrirasta = false;
    QString dokumentID = {};
    // The feed issue notes value the LOT first in, first out: the weight per piece and the price of
    // what the LOT's goods issued in the unit up to the note's day (else as without it).
    bool obradiPoFifoMetodi = false;
};

struct RezultatIzdatnica {
    bool uspjeh = false;
    int odabranihZapisnika = 0;   // records selected
    int obradjenihDokumenata = 0; // records that got an issue note
    QString zadnjiZapisnikID;     // the last record processed
    QString greska;               // the message of a failure (nothing is written then)
    // "Obrada je završena." with the counts and the issue note of the record, as shown.
    QString poruka;
};

class IzdatniceIzSastavnica {
public:
    explicit IzdatniceIzSastavnica(ado::TADOConnection& conn) : conn_(conn) {}

    RezultatIzdatnica Generiraj(const ZahtjevIzdatnica& z);

private:
    ado::TADOConnection& conn_;
};

// The routine as the production screens call it; shows the closing message (poruka) or the
// failure, and gives true when no step failed.
bool GenerirajIzdatniceTemeljemSastavnica(ado::TADOConnection& conn, const QString& zapisnikID,
                                          const QString& pjID, bool zaPeriod, const QDate& odDatuma,
                                          const QDate& doDatuma, bool poruka, bool prikaziSQL = false);
bool GenerirajIzdatniceTemeljemSastavnica(ado::TADOConnection& conn, const ZahtjevIzdatnica& z, bool poruka);

} // namespace goods::proizvodnja
