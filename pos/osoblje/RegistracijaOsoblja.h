#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::osoblje {

// "TfrmFakturiranjePrijavaOdjavaDjelatnika" of the POS tab's "Prijava/odjava djelatnika".
void RegistrirajPrijavuDjelatnika(framework::FormRegistry& registar);

} // namespace pos::osoblje
