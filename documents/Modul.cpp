/*
 * Registers two item dialogs by name, each as a callback that casts the calling form to the base
 * class with header and items before opening the dialog. The callbacks ignore their numeric
 * argument.
 */
#include "documents/Modul.h"

#include "documents/TfrmFakturiranjeKnjizenjeDodatnoStavke.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace documents {

void registriraj(framework::FormRegistry& registar) {
    // "Unos serijskih brojeva" of a document form's current item.
    registar.registerDocumentDialog("UnosSerijskihBrojeva", [](QWidget& forma, double) {
        // The cast is made on a pointer, so a form of another class gives null and an error naming
        // the dialog, not a bare std::bad_cast.
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("UnosSerijskihBrojeva: the form has no items");
        return documents::OtvoriUnosSerijskihBrojeva(*f);
    });
    // "Unos datuma i roka upotrebe" of the current item.
    registar.registerDocumentDialog(QStringLiteral("UnosDatumaIRokaUpotrebe"), [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("UnosDatumaIRokaUpotrebe: the form has no document header and items");
        return documents::UnosDatumaIRokaUpotrebe(&forma, *f->qStavke);
    });
}

} // namespace documents
