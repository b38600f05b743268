#pragma once

// "Knjiga gostiju" printout: the guests of a period (of all units or one), each once with the
// statutory columns, written as an HTML report into the report viewer.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

class TfrmRecepcijaIspisKnjigaGostiju : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisKnjigaGostiju(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QComboBox* cbPoslovnaJedinica; // the empty entry: "Sve"
    QCheckBox* chkDokumentIzradjen;
    QPushButton* btnPrikazi;

    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
