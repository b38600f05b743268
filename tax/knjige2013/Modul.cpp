/*
 * Makes the six 2013.07 invoice book forms, received and issued, available by class name:
 * registriraj hands the registry one name and one factory per form, and a form is built only when
 * its factory is called.
 */
#include "tax/knjige2013/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/knjige2013/Knjige_v201307.h"

namespace tax::knjige2013 {

namespace {

// Forma and klasa are given separately and the compiler does not compare them, so a renamed class
// needs its text changed too.
template <class Forma> void forma(framework::FormRegistry& r, const char* klasa) {
    // The factory captures nothing and drops the FormArgs, so Forma must be constructible from the
    // owner widget alone.
    r.registerForm(QString::fromLatin1(klasa),
                   [](QWidget* o, const framework::FormArgs&) { return new Forma(o); });
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    forma<TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307>(r,
                                                           "TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307");
    forma<TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307>(
        r, "TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307");
    forma<TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307>(r,
                                                          "TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307");
    forma<TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307>(r, "TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307");
    forma<TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307>(r,
                                                           "TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307");
    forma<TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307>(r, "TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307");
}

} // namespace tax::knjige2013
