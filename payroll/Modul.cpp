#include "payroll/Modul.h"

#include "payroll/hr/Modul.h"

namespace payroll {

void registriraj(framework::FormRegistry& registar) {
    hr::registriraj(registar);
}

} // namespace payroll
