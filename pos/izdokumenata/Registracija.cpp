/*
 * Registers a factory that builds the dialog for the sale screen passed as its owner, handing over
 * that screen's receipt tables, position and till. Without a main connection or such an owner it
 * throws before anything is created.
 */
#include "pos/izdokumenata/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/izdokumenata/TfrmPOSIzradiRacunIzDokumenata.h"
#include "pos/prodaja/ZaslonProdaje.h"

#include <QWidget>

#include <QDialog>
#include <stdexcept>

namespace pos::izdokumenata {

void RegistrirajRacunIzDokumenata(framework::FormRegistry& registar) {
    // The sale screen's "Izradi račun iz dokumenata": its item table and position; after OK the
    // screen shows the appended items.
    registar.registerForm("TfrmPOSIzradiRacunIzDokumenata", [](QWidget* owner, const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSIzradiRacunIzDokumenata: no main connection");
        auto* zaslon = dynamic_cast<prodaja::ZaslonProdaje*>(owner);
        if (!zaslon)
            throw std::logic_error("TfrmPOSIzradiRacunIzDokumenata: no sale screen");
        // The context is read once, when the form is created, and the dialog keeps its own copies
        // of the tables and position.
        const prodaja::KontekstZaslonaProdaje k = zaslon->KontekstProdaje();
        prodaja::UvjetiBlagajne u;
        u.RadnaOrganizacijaID = k.RadnaOrganizacijaID;
        u.PoslovnaJedinicaID = k.PoslovnaJedinicaID;
        u.roUSustavuPDV = k.roUSustavuPDV;
        auto* d = new TfrmPOSIzradiRacunIzDokumenata(owner, *conn, u, k.tablice, k.pozicija, k.BlagajnaID);
        // Only acceptance triggers the refresh; cancelling leaves the screen as it was. With the
        // owner as context object, the connection ends with the screen that the lambda points to.
        QObject::connect(d, &QDialog::accepted, owner, [zaslon] { zaslon->OsvjeziNakonProzora(); });
        return static_cast<QWidget*>(d);
    });
}

} // namespace pos::izdokumenata
