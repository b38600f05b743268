/*
 * Ties each class name to a factory that builds the matching form on demand, so a book can be
 * opened by name alone; registering builds no form itself.
 */
#include "tax/popartneru/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/popartneru/KnjigePoPoslovnomPartneru.h"

namespace tax::popartneru {

namespace {

// The type and its name arrive separately and nothing compares them, so a renamed class needs both
// changed in registriraj. The factory ignores the FormArgs and passes only the owner on to the new
// form.
template <class Forma> void forma(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(QString::fromLatin1(klasa),
                   [](QWidget* o, const framework::FormArgs&) { return new Forma(o); });
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    forma<TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru>(
        r, "TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru");
    forma<TfrmNeprofitnoIspisKnjigaURAPoPoslovnomPartneru>(r,
                                                           "TfrmNeprofitnoIspisKnjigaURAPoPoslovnomPartneru");
    forma<TfrmObrtniciIspisKnjigaURAPoPoslovnomPartneru>(r, "TfrmObrtniciIspisKnjigaURAPoPoslovnomPartneru");
    forma<TfrmFinancijskoIspisKnjigaIRAPoPoslovnomPartneru>(
        r, "TfrmFinancijskoIspisKnjigaIRAPoPoslovnomPartneru");
    forma<TfrmNeprofitnoIspisKnjigaIRAPoPoslovnomPartneru>(r,
                                                           "TfrmNeprofitnoIspisKnjigaIRAPoPoslovnomPartneru");
    forma<TfrmObrtniciIspisKnjigaIRAPoPoslovnomPartneru>(r, "TfrmObrtniciIspisKnjigaIRAPoPoslovnomPartneru");
}

} // namespace tax::popartneru
