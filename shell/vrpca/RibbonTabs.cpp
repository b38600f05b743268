/*
 * Holds the fixed list of ribbon tabs and finds a tab by either of its two texts.
 */
#include "shell/vrpca/RibbonData.h"

#include <cstring>

namespace shell::vrpca {

std::span<const Kartica* const> kartice() {
    // Static, because the returned span merely points at the array.
    static const Kartica* const sve[] = {
        &karticaProgram(),         &karticaFinancijsko(),   &karticaObrtnici(),  &karticaNeprofitno(),
        &karticaKamate(),          &karticaNabava(),        &karticaSkladisno(), &karticaProizvodnja(),
        &karticaServis(),          &karticaProdaja(),       &karticaPOS(),       &karticaBlagajna(),
        &karticaOsnovnaSredstva(), &karticaKadrovska(),     &karticaPlace(),     &karticaHonorari(),
        &karticaNalozi(),          &karticaPreraspodjela(), &karticaUredsko(),   &karticaPutniNalozi(),
        &karticaRecepcija()};
    return sve;
}

const Kartica* kartica(const char* listIliNatpis) {
    // The comparison is exact and case-sensitive, the first match in list order wins, and the
    // argument must not be null because strcmp reads it.
    for (const Kartica* k : kartice())
        if (std::strcmp(k->list, listIliNatpis) == 0 || std::strcmp(k->natpis, listIliNatpis) == 0)
            return k;
    return nullptr;
}

} // namespace shell::vrpca
