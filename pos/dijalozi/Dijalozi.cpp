/*
 * Registers the till's dialogs under their class names, each with a factory that builds the widget
 * when the form is opened. None of the factories reads the form arguments.
 */
#include "pos/dijalozi/Dijalozi.h"

#include "pos/dijalozi/TfrmPOSKnjizenjeNapomena.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"

#include <stdexcept>

namespace pos::dijalozi {

void RegistrirajDijalogePOS(framework::FormRegistry& registar) {
    registar.registerForm("TfrmPOSPozicijeIzbor", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        // The connection is looked up at opening, not at registration, so registering may run
        // before the main connection exists. The dialog keeps no fallback: it takes a reference,
        // hence the exception on null.
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSPozicijeIzbor: no main connection");
        return new TfrmPOSPozicijeIzbor(owner, *conn);
    });
    registar.registerForm("TfrmPOSKnjizenjeUnos", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmPOSKnjizenjeUnos(owner);
    });
    registar.registerForm("TfrmPOSKnjizenjeUnosNovi",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmPOSKnjizenjeUnosNovi(owner);
                          });
    registar.registerForm("TfrmPOSKnjizenjeNapomena",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmPOSKnjizenjeNapomena(owner);
                          });
}

} // namespace pos::dijalozi
