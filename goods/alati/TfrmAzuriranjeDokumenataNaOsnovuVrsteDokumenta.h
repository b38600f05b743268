#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::alati {

// "Ažuriranje dokumenata robnog knjigovodstva na osnovu vrste dokumenta": the consistency check of
// the kinds' flags, and one kind's lines cleared of the columns its flags exclude.
class TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta(QWidget* owner);

    QComboBox* leDokument;
    QPushButton* btnProvjeri;

    void btnProvjeriClick();
    bool btnPrikaziClick();
};

} // namespace goods::alati
