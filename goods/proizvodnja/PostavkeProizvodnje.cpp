/*
 * Reads production settings from one shared dataset owned by the shell's data module.
 */
#include "goods/proizvodnja/PostavkeProizvodnje.h"

#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"

namespace goods::proizvodnja {

ado::TADOQuery* PostavkeProizvodnje() {
    return shell::dmProizvodnja ? &shell::dmProizvodnja->qPostavke : nullptr;
}

QVariant PostavkaProizvodnje(const QString& stupac) {
    ado::TADOQuery* q = PostavkeProizvodnje();
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    // An unknown column gives the same null as an empty one, so callers cannot tell them apart.
    const ado::TField* f = q->FindField(stupac);
    return f && !f->IsNull() ? f->Value() : QVariant();
}

} // namespace goods::proizvodnja
