#pragma once

// The item-level phytosanitary marks of a receipt whose entity sells plant-protection products
// (RadneOrganizacije.OpasneKemikalije): whether goods may be added for the validated buyer,
// whether goods still wait for verification before the receipt may be closed, and the
// verified mark (NarudzbaKuhinji) set on the paired items. Works on the items of a receipt
// without a table position (or of the position given).

#include "pos/prodaja/TempTablice.h"

#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::klasicna {

class FitoProvjereStavki {
public:
    FitoProvjereStavki(ado::TADOConnection& conn, prodaja::NaziviTempTablica tablice,
                       QString radnaOrganizacijaID, std::optional<int> pozicija = std::nullopt);

    bool OpasneKemikalije() const;
    // May the goods be added? The refusals' messages go to `poruke` (both category messages
    // may come together).
    bool FitoVerifikacijaStavkeOK(const QString& robaID, QStringList& poruke) const;
    // Goods that need verification and are not marked are on the receipt.
    bool PotrebnaFitoVerifikacijaRobe() const;
    // Any item is marked.
    bool PostojiFitoVerificiranaRoba() const;
    // Marks every item whose goods are paired with a catalogue product; with exceptions the
    // listed products (and, when given, only with the listed packagings) are left out.
    void Set_FitoVerifikacija(int oznaka, bool sIznimkama, const QString& packagingIds,
                              const QString& pppIds);

private:
    QString uvjet(const QString& alias) const;
    ado::TADOConnection& conn_;
    prodaja::NaziviTempTablica t_;
    QString ro_;
    std::optional<int> pozicija_;
};

} // namespace pos::klasicna
