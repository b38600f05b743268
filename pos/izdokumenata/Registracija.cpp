#include "pos/izdokumenata/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/izdokumenata/TfrmPOSIzradiRacunIzDokumenata.h"
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"

#include <QDialog>
#include <stdexcept>

namespace pos {

void RegistrirajRacunIzDokumenata(framework::FormRegistry& registar) {
    // The sale screen's "Izradi račun iz dokumenata": its item table and position; after OK the
    // screen shows the appended items.
    registar.registerForm("TfrmPOSIzradiRacunIzDokumenata", [](QWidget* owner, const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSIzradiRacunIzDokumenata: no main connection");
        auto* zaslon = qobject_cast<TfrmPOSKnjizenjeNovo*>(owner);
        if (!zaslon)
            throw std::logic_error("TfrmPOSIzradiRacunIzDokumenata: no sale screen");
        UvjetiBlagajne u;
        u.RadnaOrganizacijaID = zaslon->blagajna.RadnaOrganizacijaID;
        u.PoslovnaJedinicaID = zaslon->blagajna.PoslovnaJedinicaID;
        u.roUSustavuPDV = zaslon->roUSustavuPDV;
        auto* d = new TfrmPOSIzradiRacunIzDokumenata(zaslon, *conn, u, zaslon->tablice(), zaslon->pozicija,
                                                     zaslon->blagajna.ID);
        QObject::connect(d, &QDialog::accepted, zaslon, [zaslon] { zaslon->OsvjeziStavke(); });
        return static_cast<QWidget*>(d);
    });
}

} // namespace pos
