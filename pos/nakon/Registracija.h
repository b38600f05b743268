#pragma once

namespace framework {
class FormRegistry;
}

namespace pos {

// The dialogs of the corrections after the sale, by class name: the storno and payment-change
// dialog of the sale screen (its mode from the opener's mode word "SamoStorniraj") and the cash
// float dialog. Called once from pos::registriraj.
void RegistrirajIspravke(framework::FormRegistry& registar);

} // namespace pos
