#pragma once

namespace framework {
class FormRegistry;
}

namespace sales::dokumenti {

// The ribbon routine "GotovinskiRacuni" of the sales and reception tabs: the opener of the
// application shell over this module's data and staff sign-in; the cash invoice form it opens
// reads the clerk the opener identified.
void registrirajRutinuGotovinskihRacuna(framework::FormRegistry& registar);

} // namespace sales::dokumenti
