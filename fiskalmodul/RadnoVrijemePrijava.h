#pragma once

// The fetch of a premises' registered working hours and the registration of new hours, as
// the working-hours form runs them (plain routines, so the till and tests reach them too):
// service errors are shown and reported to the product web service; an accepted
// registration is stored with the unit's confirmation.

#include "fiskalmodul/RadnoVrijeme.h"

namespace fiskalmodul {

struct RezultatDohvataRadnogVremena {
    bool inicijalizirano = false; // an answer without errors (an empty one included)
    QString greska;               // the service's errors, one per line
    radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor odgovor;
};

RezultatDohvataRadnogVremena DohvatiRadnoVrijemeJedinice(fiskal::TKWF* kwf, ado::TADOConnection& veza,
                                                         const QString& oib, const QString& pjID);

struct RezultatPrijaveRadnogVremena {
    bool prijavljeno = false;
    QString greska;
    QString poruka;
    QString idPrijave; // the stored registration row
};

RezultatPrijaveRadnogVremena PrijaviNovoRadnoVrijeme(fiskal::TKWF* kwf, ado::TADOConnection& veza,
                                                     const QString& radnaOrganizacijaID, const QString& oib,
                                                     const QString& pjID, const QString& oznPosPr,
                                                     const PodaciRadnogVremena& novo);

// The error lines of an answer ("\r\n" before each non-empty message).
QString TekstGresaka(const std::vector<radnovrijeme::TGreska>& greske);

} // namespace fiskalmodul
