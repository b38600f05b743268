/*
 * Fills the form registry with factories, so that a form can be created later from its class name.
 * Two templates produce them and differ only in whether the caller's arguments reach the
 * constructor; no form is constructed during registration.
 */
#include "tax/izjave2013/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/izjave2013/TfrmIzjavaEU_v201307.h"
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512.h"
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacPPO_v201504.h"

namespace tax::izjave2013 {

namespace {

// For forms whose class already fixes the ledger, so the arguments are ignored.
template <class Forma> void forma(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(QString::fromLatin1(klasa),
                   [](QWidget* o, const framework::FormArgs&) { return new Forma(o); });
}

// Hands the module caption to the constructor, since the class alone does not say which ledger is
// meant.
template <class Forma> void zajednicka(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(QString::fromLatin1(klasa),
                   [](QWidget* o, const framework::FormArgs& a) { return new Forma(o, a.Modul); });
}

} // namespace

// Template argument and name are written separately and must be kept equal by hand.
void registriraj(framework::FormRegistry& r) {
    forma<TfrmFinancijskoIspisObrazacZP_v201307>(r, "TfrmFinancijskoIspisObrazacZP_v201307");
    forma<TfrmNeprofitnoIspisObrazacZP_v201307>(r, "TfrmNeprofitnoIspisObrazacZP_v201307");
    forma<TfrmObrtniciIspisObrazacZP_v201307>(r, "TfrmObrtniciIspisObrazacZP_v201307");
    forma<TfrmFinancijskoIspisObrazacPDVS_v201307>(r, "TfrmFinancijskoIspisObrazacPDVS_v201307");
    forma<TfrmNeprofitnoIspisObrazacPDVS_v201307>(r, "TfrmNeprofitnoIspisObrazacPDVS_v201307");
    forma<TfrmObrtniciIspisObrazacPDVS_v201307>(r, "TfrmObrtniciIspisObrazacPDVS_v201307");
    zajednicka<TfrmZajednickiIspis_ObrazacPPO_v201504>(r, "TfrmZajednickiIspis_ObrazacPPO_v201504");
    zajednicka<TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512>(r, "TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512");
}

} // namespace tax::izjave2013
