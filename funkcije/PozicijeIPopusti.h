#pragma once

// The till's open positions among the sale screens, the clock check of a ledger's headers and a
// business partner's discount valid on a date.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace funkcije {

// The open sale screen (TfrmPOSKnjizenje or a kind of it) furthest right in the tabs whose open
// receipt (qTempZaglavlja) belongs to the position comes forward with the focus in its edtRoba.
bool AktivirajPOSFormuPozicije(int pozicija);
// An open sale screen holds a receipt of the position with at least one item (qTempStavke).
bool PozicijaOtvorenaUPOSFormi(int pozicija);
// Hours by which the latest change of the ledger's headers ("POSBlagajna", "Fakturiranje")
// lies ahead of this workstation's clock; 0 after a failure (the message shown).
int RazlikaSatiSistemskoVrijeme(ado::TADOConnection& conn, const QString& prefiks,
                                fiskal::TKWF* kwf = nullptr);
// The partner's "Rabat1", "Rabat2", "Provizija" or "PopustUzStavku" from the rebate group of
// its sales conditions valid on the date (the group's latest row not after it); 0 otherwise.
double DohvatiPopustPoslovnogPartnera(ado::TADOConnection& conn, const QString& PoslovniPartnerID,
                                      const QString& kolona, const QDate& datum);

} // namespace funkcije
