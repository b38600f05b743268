#pragma once

#include "sales/dokumenti/ObracunStavke.h"

namespace sales::dokumenti {

// The item rules of a cash invoice: the retail variant of the sales item rules. The gross price
// and the amount always have 2 decimals and the intermediate values 4, whatever the unit; nothing
// is fitted back after the forward computation (the discount amount stays Q x RC); a typed amount
// computes the discount back; the VAT-purpose switch takes the gross price to 6 decimals. The
// amount is the document rule's line (3 x 1,666625 = 5,00), not the shown gross price 1,67 times
// the quantity, so that the grid, the header total, the receipt and its fiscal record agree. The
// rules from the gross price, the discount per unit and the discount amount are the sales ones.
class ObracunGotovinskeStavke : public ObracunStavke {
public:
    ObracunGotovinskeStavke(NacinObracunaStavke nacin, VrijednostiStavke vrijednosti);

    void Naprijed() override;
    void IzIznosa(long double iznos) override;
    void IzCijeneSRabatom(long double cijena) override;
    void IzIznosaSRabatom(long double iznos) override;
    void IzNaknade(long double n) override;
    void IzNaknadeIznosa(long double ni) override;
    void PromjenaNamjene(bool porezUCijeni) override;

private:
    // The return fee is inside the price: taxes in the price, in return-fee mode.
    bool naknadaUCijeni() const { return nacin.porezUCijeni && !nacin.porezNaPotrosnju; }
    void cijenaIzIznosa(long double iznos);
    // The line amount with its taxes by the document amounts rule (IznosiDokumenta): quantity x
    // price less the discount, rounded once to the cent (on a price without the taxes, its VAT
    // and consumption tax each rounded on that amount), plus the return fee's cents.
    long double iznosPoPravilu() const;
};

} // namespace sales::dokumenti
