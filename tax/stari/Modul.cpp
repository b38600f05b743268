/*
 * Fills a form registry with factories that build the VAT return windows by class name. Each class
 * goes through one of two templates: forma, for windows that need just a parent widget, and
 * zajednicki, for the shared return, whose window also takes the ledger and the form kind from the
 * call's arguments. Registration builds no window; that happens when a factory runs.
 */
#include "tax/stari/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

namespace tax::stari {

namespace {

template <class F> void forma(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(klasa, [](QWidget* o, const framework::FormArgs&) { return new F(o); });
}

// The shared return: the ledger by the action's module, the form kind by its mode word.
template <class F> void zajednicki(framework::FormRegistry& r, const char* klasa) {
    r.registerForm(klasa, [](QWidget* o, const framework::FormArgs& a) {
        // An empty value or another mode name falls back to "PDV". Otherwise the word reaches the
        // window unchanged, so "Obrazac" with the value "PDVK" opens the kind "PDVK".
        const QString obrazac = a.nazivNacina == QLatin1String("Obrazac") && !a.vrijednostNacina.isEmpty()
                                    ? a.vrijednostNacina
                                    : QStringLiteral("PDV");
        return new F(o, a.Modul, obrazac);
    });
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    // The class and its string are written separately and the compiler does not compare them, so a
    // new line must repeat the name exactly or the window is filed under a different one.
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
    zajednicki<TfrmZajednickiIspis_ObrazacPDV_v201501>(r, "TfrmZajednickiIspis_ObrazacPDV_v201501");
    zajednicki<TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401>(r, "TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401");
    zajednicki<TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307>(r, "TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307");
}

} // namespace tax::stari
