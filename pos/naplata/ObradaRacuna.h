#pragma once

// What confirming the payment dialog does after its checks: the delivery VAT on the items, the
// issue time stamped on the header, the issue (written, booked, fiscalized), and the stock
// confirmation of the written receipt. A plain sequence over the connection, the position's
// receipt set and the fiscal settings object; the dialog shows what it reports.

#include "pos/naplata/IzdavanjeRacuna.h"

#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos::naplata {

// The print after the issue: wanted ("&Ispiši"), and the till's print forms.
struct IspisObrade {
    bool ispisi = false;
    bool racunNaDokumentKaoHTML = false;
    bool posRacunKaoHTML = false;
};

struct IshodObrade {
    bool uspjeh = false;
    IshodIzdavanja izdavanje;
    QString poruka; // the box to show (empty when there is nothing to say)
};

class ObradaRacuna {
public:
    explicit ObradaRacuna(ado::TADOConnection& conn);

    // `dostava`: the sale is a delivery, every item of the position takes the 25 % VAT rate.
    // `kasnije`: the receipt gets its protective code but is sent by the subsequent
    // fiscalization. Without a fiscal settings object nothing is fiscalized. With `ispis` the
    // written receipt is printed once it has its protective code; a failed print is told and
    // the receipt stays issued.
    IshodObrade Obradi(const ZahtjevIzdavanja& z, bool dostava, fiskal::TKWF* kwf, bool kasnije,
                       const IspisObrade& ispis = {});

    IzdavanjeRacuna izdavanje;

private:
    // The VAT header of the 25 % rate valid last; empty when there is none.
    QString PDV25();
    void PotvrdiObradu(const IshodIzdavanja& i);
    ado::TADOConnection& conn_;
};

inline constexpr char kUpisNijeUspio[] = "Upis u POSBlagajnaZaglavlja/Stavke nije uspio!\r\n\r\n";
inline constexpr char kGreskaPDVaZaDostavu[] = "Greška u ažuriranju PDV-a za dostavu.\r\n\r\n";
inline constexpr char kIspisNijeUspio[] = "Ispis računa nije uspio.\r\n\r\n";
inline constexpr char kGreskaDohvataPDVa[] = "Greška u dohvatu PDV-a [Obradi].\r\n\r\n";

} // namespace pos::naplata
