#include "einvoice/Modul.h"

#include "einvoice/TfrmPregledERacuna.h"
#include "framework/FormRegistry.h"

namespace einvoice {

void registriraj(framework::FormRegistry& registar) {
    // The sales document form's "Pregled eRačuna (XML)".
    registar.registerDocumentDialog(QStringLiteral("PregledERacuna"),
                                    [](QWidget& forma, double) { return PrikaziERacunDokumenta(forma); });
}

} // namespace einvoice
