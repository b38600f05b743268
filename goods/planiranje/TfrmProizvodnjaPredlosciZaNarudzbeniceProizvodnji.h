#pragma once

#include "goods/proizvodnja/TfrmProizvodnjaNarudzbeniceProizvodnji.h"

class QRadioButton;

namespace goods::planiranje {

// "Generalne narudžbenice u proizvodnji": a customer's standing orders by kind of day, on the
// production order form kept to the class "Predlošci za narudžbenice proizvodnji" (the same header
// with its delivery period, time, running number and days, the same item chain), with the active
// flag; a new general order is active and first in its delivery route.
class TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji
    : public proizvodnja::TfrmProizvodnjaNarudzbeniceProizvodnji {
    Q_OBJECT
public:
    TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji(QWidget* owner, const QString& modul,
                                                      const QString& vrijednostFiltera = {});
    QRadioButton* rbAktivno;
    QRadioButton* rbNeaktivno;

    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
};

} // namespace goods::planiranje
