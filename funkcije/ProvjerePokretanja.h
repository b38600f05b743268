#pragma once

// The start-up steps of the shared functions that the main window's start-up sequence runs
// through the routines funkcije registers (Modul.cpp): the environment before the login, the
// database after it, and the notices at the end.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Names of the routines in the form registry.
inline constexpr const char* kRutinaProvjeraOkruzenja = "ProvjeraOkruzenjaPriPokretanju";
inline constexpr const char* kRutinaProvjereNakonPrijave = "ProvjereNakonPrijave";
inline constexpr const char* kRutinaObavijestiPriPokretanju = "ObavijestiPriPokretanju";
// Loads the fiscal service settings of the general settings into the session's fiscal object.
inline constexpr const char* kRutinaFiskalnePostavke = "UcitajFiskalnePostavke";

// Before the login: the disk space warning, the character set of the locale (a warning) and the
// TLS libraries. False (the reasons shown) when the program must end.
bool ProvjeraOkruzenjaPriPokretanju(const QString& putanjaPrograma);
// After the login: the connection context reset,
// the trigger test (a silent abort when the program must end) and the POS import flag: with
// other users connected the warning, otherwise the stale flag is cleared.
void ProvjereNakonPrijave(ado::TADOConnection& conn, const QString& nazivRadneOrganizacije);
// The notices of the start: the expiry of the units' fiscal certificates, then the unfiscalized
// receipts of the till and of sales, the cash invoices in preparation and, when the entity works
// in the second fiscalization scheme today, its unfiscalized e-invoices. Shown in one warning
// box when there is any; answers the text. With the product web service in use this run, the
// e-invoices older than five days and a till selling on a bank account are reported to it.
QString ObavijestiPriPokretanju(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                bool webServisAktivan);

} // namespace funkcije
