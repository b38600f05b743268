#pragma once

#include <QString>

namespace shell {

// Server, database and credentials of the login; the one instance lives for the run.
class TParametri {
public:
    // Reads SQLServer and Name of [Database] from the settings file (errors ignored).
    TParametri();
    QString SQLServer;
    QString Database;
    QString User;
    QString Pass; // kept in memory only
};
extern TParametri* GlobalniParametri;

// How to find the database through the product web service ([DatabaseIpAdresa]).
class TDatabaseIpAdresaParametri {
public:
    TDatabaseIpAdresaParametri();
    bool ConnectIpAdresa = false;
    QString LoginNameIpAdresa;
    int LoginPortIpAdresa = 0;
};
extern TDatabaseIpAdresaParametri* GlobalniDatabaseIpAdresa;

// The module right of the logged-in user ("Pristup", "Pregled", "Dodavanje", "Izmjena",
// "Brisanje"); on refusal, when asked, shows "Niste ovlašteni.". An empty module passes.
bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool prikaziPoruku = true);

// One row of the activity log; never raises, a failure is swallowed.
void UpisiAktivnost(const QString& RadnaOrganizacija, const QString& Modul, const QString& Forma,
                    const QString& Akcija, const QString& Podatak);

// One row of the e-mail log for the current business entity.
void EvidentirajSlanjeEmaila(const QString& EmailPrimatelja, const QString& Poruka,
                             const QString& LokacijaINazivPrivitka);

// Start-up load of the shared settings and rights; true when every query opened. A failure
// is shown with "Nadogradi" (opens the program update) and "Zatvori".
bool UcitajPostavke();
// The program-update window, modally; a warning when this installation has none.
void OtvoriNadogradnjuPrograma();

// Remote-desktop session and its client's name.
bool JeUdaljenaSesija();
QString NazivRDPKlijenta();

// Folder of the running program, with the trailing separator.
QString PutanjaPrograma();

// List items are built as visible text, 390 blanks, then a braced GUID.
QString TekstDoPraznina(const QString& tekst);
QString IDSKrajaTeksta(const QString& tekst);

} // namespace shell
