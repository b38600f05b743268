#pragma once

#include "sales/dokumenti/ObracunStavke.h"

namespace sales {

// The item rules of a cash invoice: the retail variant of the sales item rules. The gross price
// and the amount always have 2 decimals and the intermediate values 4, whatever the unit; nothing
// is fitted back after the forward computation (the discount amount stays Q x RC); a typed amount
// computes the discount back; the VAT-purpose switch takes the gross price to 6 decimals. The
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
};

} // namespace sales
