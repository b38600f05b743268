#pragma once

// The VAT recapitulation of a printed sales document: one element per VAT rate that occurs
// on a taxable line, kept sorted by rate, with the bases and taxes split into the advance
// lines and the others. Amounts are in the print currency.

#include <QVector>

namespace sales::ispis {

struct recUkPDVSFakturiranjeIspis {
    double Stopa = 0;
    double Osnovica = 0;
    double OsnovicaPredujma = 0;
    double OsnovicaBezPredujma = 0;
    double Porez = 0;
    double PorezPredujma = 0;
    double PorezBezPredujma = 0;
    double OsnovicaNakonPopusta = 0;
    double PorezNakonPopusta = 0;
};

using arrUkPDVSFakturiranjeIspis = QVector<recUkPDVSFakturiranjeIspis>;

void OcistiRekapitulacijuPDV(arrUkPDVSFakturiranjeIspis& rek);
int BrojStopaRekapitulacije(const arrUkPDVSFakturiranjeIspis& rek);
// The index of the element whose rate equals the given one exactly. When there is none and
// dodaj is set, a zeroed element of that rate is inserted at its sorted place and its index
// answered; without dodaj the number of elements is answered.
int PronadjiIliDodajStopu(arrUkPDVSFakturiranjeIspis& rek, bool dodaj, double stopa);

} // namespace sales::ispis
