#pragma once

#include "pos/prodaja/ZakljucakProdaje.h"

#include <QString>

class QWidget;

namespace sales::dokumenti {

// What the till asks of the sales module: its tip dialog and the premises' working hours.

// "Nagrada (napojnica)" over the till's issued receipts ("POSBlagajna"): the tip fiscalized as the
// till fiscalizes it and printed with the receipt as the till prints it.
void OtvoriNagraduBlagajne(QWidget* owner, const QString& blagajnaID, const QString& poslovnaJedinicaID,
                           const QString& dokumentID, const QString& radnaOrganizacijaID);

// The working hours registered for the till's premises, asked of the fiscalization service with the
// run's fiscal object. The answer is kept for PrikaziRadnoVrijemeBlagajne.
pos::prodaja::OdgovorRadnogVremena DohvatiRadnoVrijemeBlagajne(const pos::prodaja::ZahtjevRadnogVremena& z);

// The "Radno vrijeme" dialog with the last answer of DohvatiRadnoVrijemeBlagajne under the text.
void PrikaziRadnoVrijemeBlagajne(QWidget* owner, const QString& poruka);

} // namespace sales::dokumenti
