/*
 * Forwards registration to RegistrirajRegistre, supplying its link to hr.
 */
#include "payroll/parametri/Modul.h"

#include "payroll/hr/Modul.h"
#include "payroll/parametri/Registri.h"

namespace payroll::parametri {

void registriraj(framework::FormRegistry& registar) {
    // The address is passed, so no value is read here.
    RegistrirajRegistre(registar, &hr::TrenutnaRadnaOrganizacija);
}

} // namespace payroll::parametri
