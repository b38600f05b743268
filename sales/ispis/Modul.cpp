#include "sales/ispis/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/report/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/IspisDokumentaProdaje.h"

#include <stdexcept>

namespace sales::ispis {

void registriraj(framework::FormRegistry& registar) {
    // The preview of the document under the cursor of a header/items form.
    registar.registerDocumentDialog(QStringLiteral("IspisDokumentaProdaje"), [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("IspisDokumentaProdaje: the form has no document header");
        ado::TADOQuery* z = f->qZaglavlja;
        if (!z || !z->Active() || z->IsEmpty())
            return false;
        OsvjeziOkruzenjeIspisa();
        ado::TADOConnection* conn = z->Connection() ? z->Connection() : framework::reportConnection();
        return PregledDokumentaProdaje(&forma, *conn, z->FieldByName("ID").AsString()) != nullptr;
    });
}

} // namespace sales::ispis
