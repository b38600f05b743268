#pragma once

#include <QString>

class QWidget;

namespace goods::skladiste {
class TfrmSkladisnoKnjizenje;
} // namespace goods::skladiste

namespace goods::nabava {

// The dialogs of a purchasing form's current item that other modules register by name
// ("UnosSerijskihBrojeva", "PozicijeStavke", "AtributiRobeStavke"): refused with "Prvo spremite
// izmjene za tekuću stavku." while the item is being edited, and named when the program lacks one.
// False when nothing was opened.
bool OtvoriDijalogStavke(goods::skladiste::TfrmSkladisnoKnjizenje& forma, const QString& dijalog);

// "Pregled pozicija": the positions of the current item's goods on the entity's input documents.
void PregledPozicijaStavke(goods::skladiste::TfrmSkladisnoKnjizenje& forma,
                           const QString& radnaOrganizacijaID);

} // namespace goods::nabava
