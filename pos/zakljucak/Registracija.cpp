/*
 * Registers a factory that opens the till balance and closing window; connection, access right and
 * till state are looked up at each opening, not at registration.
 */
#include "pos/zakljucak/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"

#include <stdexcept>

namespace pos::zakljucak {

void RegistrirajZakljucak(framework::FormRegistry& registar) {
    // The main window's POS action; the window reads the till it stands on from the main window.
    registar.registerForm("TfrmPOSIspisSaldoZakljucakBlagajne", [](QWidget* owner,
                                                                   const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSIspisSaldoZakljucakBlagajne: no main connection");
        // Without the right the factory gives no window, so a null result here means refusal,
        // while a missing connection throws.
        if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
            return static_cast<QWidget*>(nullptr);
        const prodaja::StanjeGlavnogProzora s = prodaja::uslugeProdaje().DajStanjeGlavnogProzora();
        // The casts make every return a QWidget*, which a lambda without a declared return type
        // needs.
        return static_cast<QWidget*>(new TfrmPOSIspisSaldoZakljucakBlagajne(
            owner, *conn, s.RadnaOrganizacijaID, s.kontekst.DefaultPOSBlagajnaID,
            s.kontekst.IndexPosPrintera));
    });
}

} // namespace pos::zakljucak
