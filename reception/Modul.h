#pragma once

// The hotel reception's one registration entry point: the planner, the overview, the room
// statuses registry join the registry the ribbon opens them through.

namespace framework {
class FormRegistry;
}

namespace reception {

void registriraj(framework::FormRegistry& registar);

} // namespace reception
