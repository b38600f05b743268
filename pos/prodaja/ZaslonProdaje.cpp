/*
 * Hides the shared number pad unless another open window is a sale screen, which dynamic_cast
 * tells for touch and classic alike.
 */
#include "pos/prodaja/ZaslonProdaje.h"

#include "framework/ShellHooks.h"
#include "framework/Tipkovnice.h"

#include <QWidget>

namespace pos::prodaja {

void SakrijTipkovnicuAkoJeZadnjiZaslon(const ZaslonProdaje* zaslon) {
    for (QWidget* w : framework::OtvoreneForme())
        if (const auto* drugi = dynamic_cast<const ZaslonProdaje*>(w); drugi && drugi != zaslon)
            return;
    framework::tipkovnice().SakrijNumerickuTipkovnicu();
}

} // namespace pos::prodaja
