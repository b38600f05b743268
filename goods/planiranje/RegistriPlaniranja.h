#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::planiranje {

// "Načini dostave", "Periodi rada" and "Radna mjesta": the code lists the plans point to.
void RegistrirajRegistrePlaniranja(framework::FormRegistry& registar);

} // namespace goods::planiranje
