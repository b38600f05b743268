#pragma once

namespace pos {

// The classic sale screen's payment step: the payment dialog over its receipt.
void PostaviUslugeKlasicneProdaje();

} // namespace pos
