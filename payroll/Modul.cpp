#include "payroll/Modul.h"

#include "payroll/hr/Modul.h"
#include "payroll/parametri/Modul.h"

namespace payroll {

void registriraj(framework::FormRegistry& registar) {
    hr::registriraj(registar);
    parametri::registriraj(registar);
}

} // namespace payroll
