#pragma once

namespace pos::klasicna {

// The classic sale screen's payment step: the payment dialog over its receipt.
void PostaviUslugeKlasicneProdaje();

} // namespace pos::klasicna
