#pragma once

// The rights of the sale screen's item commands as data: which user right allows each, and
// the authorisation by another user (filter, caption, description) when the user lacks it.

#include <QString>
#include <functional>

namespace pos::prodaja {

enum class KomandaStavke {
    Cijena,
    Iznos,
    Popust,
    KolicinaPoslaneStavke, // quantity of an item already sent to the kitchen
    BrisanjeStavke,
    BrisanjePoslaneStavke,
    PonistenjeRacuna,
    PonistenjeRacunaSKuhinjom,
    Popust1NaRacun,
    Popust2NaRacun,
};

struct PravoKomande {
    KomandaStavke komanda;
    bool pravoModula;    // the module right "Pristup" of "POS blagajna" is needed too
    const char* stupac;  // the user's right (column of Prava)
    bool potrebno;       // the value the column must have
    const char* stupac2; // a second right that must be set, or empty
    const char* filter;  // another user who may authorise
    bool filterModula;   // the authorising user needs the module right as well
    const char* naslov;  // caption of the authorisation dialog
    const char* opis;    // the right's description
};
const PravoKomande& Pravo(KomandaStavke k);

// What the check asks: the user's right column, the module right (showing "Niste
// ovlašteni." when refused) and the authorisation dialog (filters, caption, description).
struct ProvjeraPrava {
    std::function<bool(const QString& stupac)> pravoKorisnika;
    std::function<bool(const QString& modul, const QString& pravo)> pravoModula;
    std::function<bool(const QString& filter, const QString& filterModula, const QString& naslov,
                       const QString& opis)>
        autoriziraj;
};

// True when the user may run the command, or another user authorised it.
bool DozvoljenaKomanda(KomandaStavke k, const ProvjeraPrava& p);

// The same as both sale screens ask it: the user's rights and another user's authorisation
// through the screens' hooks (`UslugeProdaje`), the module right of the signed-in user.
bool DozvoljenaKomandaProdaje(KomandaStavke k);

} // namespace pos::prodaja
