/*
 * Hands the caller's one registry in turn to the nine payroll subsystems, which each register
 * through a function of their own.
 */
#include "payroll/Modul.h"

#include "payroll/drugidohodak/Modul.h"
#include "payroll/hr/Modul.h"
#include "payroll/izvjestaji/Modul.h"
#include "payroll/nalozi/Modul.h"
#include "payroll/obracun/Modul.h"
#include "payroll/obrasci/Modul.h"
#include "payroll/parametri/Modul.h"
#include "payroll/putni/Modul.h"
#include "payroll/uredsko/Modul.h"

namespace payroll {

void registriraj(framework::FormRegistry& registar) {
    // The namespace prefix is needed: unqualified, registriraj(registar) would find this function
    // and recurse.
    hr::registriraj(registar);
    parametri::registriraj(registar);
    obracun::registriraj(registar);
    obrasci::registriraj(registar);
    izvjestaji::registriraj(registar);
    nalozi::registriraj(registar);
    drugidohodak::registriraj(registar);
    putni::registriraj(registar);
    uredsko::registriraj(registar);
}

} // namespace payroll
