#include "sales/servis/Modul.h"

#include "framework/FormRegistry.h"
#include "sales/servis/TfrmServisKnjizenjeRadnihNaloga.h"

namespace sales::servis {

void registriraj(framework::FormRegistry& registar) {
    // Opened by the sales and service ribbons with the module; the ribbon then keeps the
    // work-order kinds and preselects "Radni nalozi".
    registar.registerForm("TfrmServisKnjizenjeRadnihNaloga",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmServisKnjizenjeRadnihNaloga>(
                                  owner, args.Modul, args.VrijednostFiltera);
                          });
}

} // namespace sales::servis
