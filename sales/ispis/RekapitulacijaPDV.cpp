/*
 * Keeps the recapitulation sorted by rate by inserting each new rate at its place, so no separate
 * sort is needed.
 */
#include "sales/ispis/RekapitulacijaPDV.h"

namespace sales::ispis {

void OcistiRekapitulacijuPDV(arrUkPDVSFakturiranjeIspis& rek) {
    rek.clear();
}

int BrojStopaRekapitulacije(const arrUkPDVSFakturiranjeIspis& rek) {
    return static_cast<int>(rek.size());
}

int PronadjiIliDodajStopu(arrUkPDVSFakturiranjeIspis& rek, bool dodaj, double stopa) {
    int mjesto = 0;
    for (int i = 0; i < rek.size(); ++i) {
        if (rek[i].Stopa == stopa)
            return i;
        // Ends just past the last smaller rate: 13 goes to index 1 between 5 and 25.
        if (rek[i].Stopa < stopa)
            mjesto = i + 1;
    }
    if (!dodaj)
        return static_cast<int>(rek.size());
    recUkPDVSFakturiranjeIspis novi;
    novi.Stopa = stopa;
    rek.insert(mjesto, novi);
    return mjesto;
}

} // namespace sales::ispis
