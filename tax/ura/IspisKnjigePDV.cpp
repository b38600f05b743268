#include "tax/ura/IspisKnjigePDV.h"

#include "framework/Poruke.h"

namespace tax::ura {

namespace {

// The message of the print that runs; empty when none does.
QString& tekuci() {
    static QString t;
    return t;
}

} // namespace

IspisKnjigePDV::IspisKnjigePDV(const QString& uTijeku) {
    if (!tekuci().isEmpty()) {
        framework::ShowMessage(tekuci());
        return;
    }
    tekuci() = uTijeku;
    zauzet_ = true;
}

IspisKnjigePDV::~IspisKnjigePDV() {
    if (zauzet_)
        tekuci().clear();
}

} // namespace tax::ura
