#pragma once

// "Recepcija - Odjava": the end of one guest's stay, its check-out moment and flag, with the
// check-in moment, the guest-book entry, the names and the accommodation open to correction.
// Modal; OK after a save.

#include "reception/DijalogBoravka.h"

namespace reception {

class TfrmRecepcijaUvidOdjava : public TDijalogBoravka {
    Q_OBJECT
public:
    TfrmRecepcijaUvidOdjava(QWidget* owner, ado::TADOConnection& conn, const QString& odjavaID);

    QString TOdjavaID;

    void FormShow() override;
    void btnPotvrdiClick() override;
};

} // namespace reception
