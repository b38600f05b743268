#pragma once

// "Skladišno - Knjiga popisa po nabavnoj cijeni": the period, the unit and the goods kinds; the
// book itself is KnjigaPopisa's.

#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::izvjestaji {

class TfrmSkladisnoIspisKnjigaPopisa : public TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisKnjigaPopisa(QWidget* owner, ado::TADOConnection& conn);

protected:
    void Izvrsi() override;
};

} // namespace goods::izvjestaji
