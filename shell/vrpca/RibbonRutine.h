#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// Routines of the ribbon's own actions that need more than a window: data backup on request,
// releasing the till positions, refreshing the public address, remote support. Their
// outside services are passed in, so the decisions are tested without them.

namespace framework {
class IRibbonHost;
class FormRegistry;
} // namespace framework

namespace shell::vrpca {

using framework::FormRegistry;
using framework::IRibbonHost;

// Data backup from the sales, POS and reception tabs (after the module right).
class IZastitaPodataka {
public:
    virtual ~IZastitaPodataka() = default;
    virtual QString lokacija1() = 0;                     // PutanjaZaBackupPoZakljuckuBlagajne of PostavkeOpce
    virtual QString lokacija2() = 0;                     // PutanjaZaBackupPoZakljuckuBlagajne2
    virtual void PokreniBackupPoZakljuckuBlagajne() = 0; // automatic, till-closing folders
};
// modul "Recepcija" asks only when a location is set and otherwise does nothing; the sales
// and POS tabs tell the user that a location is needed.
void zastitaPodataka(IZastitaPodataka& env, const QString& modul);

// "Oslobodi pozicije" (after the till right): closes this workstation's sale screens when the
// user agrees, then opens the release window.
void oslobodiPozicije(IRibbonHost& host, FormRegistry& registry, bool zaslonProdajeOtvoren);

// "Osvježi IP adresu na Dravik web serveru": starts the program named by [DUCUpdate]
// Lokacija when it names an existing file; otherwise nothing happens.
void osvjeziIPAdresu(const QString& lokacija, const std::function<void(const QString&)>& pokreni);

// Remote support.
class IUdaljenaPodrska {
public:
    virtual ~IUdaljenaPodrska() = default;
    virtual QString PutanjaPrograma() = 0; // with its trailing separator
    virtual bool mapaPostoji(const QString& mapa) = 0;
    // Last-modified time of the file, invalid when it is missing.
    virtual QDateTime vrijemeDatoteke(const QString& datoteka) = 0;
    virtual void preuzmiPodrsku() = 0;                // the update window in its support mode
    virtual bool UgasiProces(const QString& ime) = 0; // true when it ended one
    virtual void UgasiProces2(const QString& ime) = 0;
    virtual void pokreni(const QString& datoteka) = 0; // shell "open"
};
void udaljenaPodrska(IUdaljenaPodrska& env);

// Logout and change of business entity from the program tab, over the main window's parts.
class IPrijavaOkruzenje {
public:
    virtual ~IPrijavaOkruzenje() = default;
    // Every window of the user, each with its own closing; false when one refused to close.
    virtual bool zatvoriSveProzore() = 0;
    // The sign-out of the user now leaving, into the activity log.
    virtual void zapisiOdjavu() = 0;
    virtual bool prijava() = 0;             // the login dialog; false when cancelled
    virtual void zatvoriGlavniProzor() = 0; // ends the program by its normal shutdown
    virtual void UcitajPostavke() = 0;
    virtual bool izborRadneOrganizacije() = 0;            // the entity choice; false when cancelled
    virtual QString korisnickoIme() = 0;                  // of the login parameters
    virtual void postaviStatus(const QString& tekst) = 0; // first status bar panel
    // The status bar's user, entity and period emptied and the modules' tabs hidden: no one is
    // signed in until the next login.
    virtual void ocistiStatus() = 0;
    virtual bool bezPozadine() = 0;    // first command-line argument is "/nobg"
    virtual void ucitajPozadinu() = 0; // may fail; the old picture stays
    virtual void UcitajWebApiParametre() = 0;
    virtual void PostaviVidljivostKartica() = 0;
    virtual int BrojNefiskaliziranihRacuna() = 0; // of the active entity, no filters
};
void odjaviSe(IPrijavaOkruzenje& env);
void promjenaRadneOrganizacije(IPrijavaOkruzenje& env);

} // namespace shell::vrpca
