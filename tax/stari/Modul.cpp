#include "tax/stari/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

namespace tax::stari {

namespace {

template <class F> void forma(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(klasa, [](QWidget* o, const framework::FormArgs&) { return new F(o); });
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    forma<TfrmFinancijskoIspisObrazacPDV_v201001>(r, "TfrmFinancijskoIspisObrazacPDV_v201001");
    forma<TfrmFinancijskoIspisObrazacPDV_v201203>(r, "TfrmFinancijskoIspisObrazacPDV_v201203");
    forma<TfrmFinancijskoIspisObrazacPDV_v201301>(r, "TfrmFinancijskoIspisObrazacPDV_v201301");
    forma<TfrmNeprofitnoIspisObrazacPDV_v201001>(r, "TfrmNeprofitnoIspisObrazacPDV_v201001");
    forma<TfrmNeprofitnoIspisObrazacPDV_v201203>(r, "TfrmNeprofitnoIspisObrazacPDV_v201203");
    forma<TfrmNeprofitnoIspisObrazacPDV_v201301>(r, "TfrmNeprofitnoIspisObrazacPDV_v201301");
    forma<TfrmObrtniciIspisObrazacPDV_v201001>(r, "TfrmObrtniciIspisObrazacPDV_v201001");
    forma<TfrmObrtniciIspisObrazacPDV_v201203>(r, "TfrmObrtniciIspisObrazacPDV_v201203");
    forma<TfrmObrtniciIspisObrazacPDV_v201301>(r, "TfrmObrtniciIspisObrazacPDV_v201301");
    forma<TfrmFinancijskoIspisObrazacPDVK_v201001>(r, "TfrmFinancijskoIspisObrazacPDVK_v201001");
    forma<TfrmFinancijskoIspisObrazacPDVK_v201301>(r, "TfrmFinancijskoIspisObrazacPDVK_v201301");
    forma<TfrmFinancijskoIspisObrazacPDVK_v200903>(r, "TfrmFinancijskoIspisObrazacPDVK_v200903");
    forma<TfrmNeprofitnoIspisObrazacPDVK_v201001>(r, "TfrmNeprofitnoIspisObrazacPDVK_v201001");
    forma<TfrmNeprofitnoIspisObrazacPDVK_v201301>(r, "TfrmNeprofitnoIspisObrazacPDVK_v201301");
    forma<TfrmObrtniciIspisObrazacPDVK_v201001>(r, "TfrmObrtniciIspisObrazacPDVK_v201001");
    forma<TfrmObrtniciIspisObrazacPDVK_v201301>(r, "TfrmObrtniciIspisObrazacPDVK_v201301");
}

} // namespace tax::stari
