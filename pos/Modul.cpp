#include "pos/Modul.h"

#include "framework/FormRegistry.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/sale/TfrmIzborPOSBojaZaInicijalizaciju.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos {

void registriraj(framework::FormRegistry& registar) {
    RegistrirajRegistrePOS(registar);
    registar.registerForm("TfrmIzborPOSBojaZaInicijalizaciju", [](QWidget* owner,
                                                                  const framework::FormArgs&) {
        if (!shell::dmMain)
            throw std::logic_error("TfrmIzborPOSBojaZaInicijalizaciju: no data module");
        return static_cast<QWidget*>(new TfrmIzborPOSBojaZaInicijalizaciju(owner, shell::dmMain->connMain));
    });
}

} // namespace pos
