/*
 * Ties the class name of each of the three book forms to a factory that creates the form for a
 * given owner; the form arguments are ignored.
 */
#include "tax/ura/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/ura/KnjigeUlaznihRacuna_v202301.h"

namespace tax::ura {

namespace {

// Nothing checks klasa against Forma, so a renamed class needs its text changed too.
template <class Forma> void forma(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(QString::fromLatin1(klasa),
                   [](QWidget* o, const framework::FormArgs&) { return new Forma(o); });
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    forma<TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301>(r,
                                                           "TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301");
    forma<TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301>(r,
                                                          "TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301");
    forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301>(r, "TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301");
}

} // namespace tax::ura
