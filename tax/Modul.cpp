/*
 * Registers the module's three forms under their class names, each with a function that builds the
 * form when the registry calls it. The two VAT layouts also receive the form name taken from the
 * opening arguments.
 */
#include "tax/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202301.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "tax/TfrmZajednickiIspis_ObrazacZP_v202001.h"

namespace tax {

namespace {

// The ribbon's actions give the form name as the mode word "Obrazac=PDV".
QString obrazac(const framework::FormArgs& a) {
    // Both conditions must hold: another mode word, or "Obrazac" with an empty value, gives "PDV".
    return a.nazivNacina == QLatin1String("Obrazac") && !a.vrijednostNacina.isEmpty() ? a.vrijednostNacina
                                                                                      : QStringLiteral("PDV");
}

} // namespace

void registriraj(framework::FormRegistry& r) {
    r.registerForm("TfrmZajednickiIspis_ObrazacPDV_v202301", [](QWidget* o, const framework::FormArgs& a) {
        return new TfrmZajednickiIspis_ObrazacPDV_v202301(o, a.Modul, obrazac(a));
    });
    r.registerForm("TfrmZajednickiIspis_ObrazacPDV_v202601", [](QWidget* o, const framework::FormArgs& a) {
        return new TfrmZajednickiIspis_ObrazacPDV_v202601(o, a.Modul, obrazac(a));
    });
    // This form takes no form name, so the mode word is ignored here.
    r.registerForm("TfrmZajednickiIspis_ObrazacZP_v202001", [](QWidget* o, const framework::FormArgs& a) {
        return new TfrmZajednickiIspis_ObrazacZP_v202001(o, a.Modul);
    });
}

} // namespace tax
