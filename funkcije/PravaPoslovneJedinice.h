#pragma once

// Business-unit rights of a workstation bound to one unit (over a remote-desktop connection):
// which units' documents it may change or see, and the unit filter of its look-ups; and the
// posting date a till may still use after midnight.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TDataSet;
}

namespace funkcije {

// The workstation's row of RemoteDesktopKlijenti. Empty IUDPoslovnaJedinicaID: no restriction.
struct PravilaRadneStanice {
    QString IUDPoslovnaJedinicaID; // braced ID text, as the GUID field gives it
    bool UvidUOstalePoslovneJedinice = false;
};

// The row of the entity whose Naziv is the remote-desktop client's name; a missing row reads
// as no restriction.
PravilaRadneStanice UcitajPravilaRadneStanice(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QString& nazivRDPKlijenta);

// The rules of this workstation: its row when the program runs over a remote-desktop connection
// (shell::JeUdaljenaSesija, the client's name from shell::NazivRDPKlijenta), else none. What the
// forms pass to the three routines below.
PravilaRadneStanice PravilaOveRadneStanice(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

// May change documents of the unit; a refusal shows its warning when asked.
bool ProvjeriPravoAzuriranjaPJ(const PravilaRadneStanice& pravila, const QString& PoslovnaJedinicaID,
                               bool prikaziPoruku);
// May view documents of the unit; a refusal shows its warning when asked.
bool ProvjeriPravoUvidaPJ(const PravilaRadneStanice& pravila, const QString& PoslovnaJedinicaID,
                          bool prikaziPoruku);
// Restricts a query over business units (key column ID) to the workstation's unit; false and
// the query left alone when the workstation sees every unit.
bool FiltrirajPoPoslovnojJedinici(const PravilaRadneStanice& pravila, ado::TDataSet& upit);

// Whether a till may post with the date at the moment `sada`: today always; yesterday only
// before the hour `zadnjiSat` (POSZadnjiSatZaIzdavanjeRacunaSljedecegDana); any other date
// never. A refusal shows its error text when asked.
bool ProvjeriDatumKnjizenjaBlagajne(bool prikaziPoruku, const QDate& datumKnjizenja, int zadnjiSat,
                                    const QDateTime& sada);
// The same with the hour of the general settings and the clock of this computer.
bool ProvjeriDatumKnjizenjaBlagajne(ado::TADOConnection& conn, bool prikaziPoruku,
                                    const QDate& datumKnjizenja);

} // namespace funkcije
