#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::nakon {

// The dialogs of the corrections after the sale, by class name: the storno and payment-change
// dialog of the sale screen (its mode from the opener's mode word "SamoStorniraj"), the buyer's
// limit (of the sale screen's receipt, or of the partner the opener's mode word
// "PoslovniPartnerID" names), the buyer change and the cash float dialog. A window refused for
// want of a right ends its opening silently. Called once from pos::registriraj.
void RegistrirajIspravke(framework::FormRegistry& registar);

} // namespace pos::nakon
