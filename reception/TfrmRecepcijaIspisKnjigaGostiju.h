#pragma once

// "Knjiga gostiju" printout: the guests of a period (of all units or one), each once with the
// statutory columns, written as an HTML report into the report viewer.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class TKWDateEdit;
}

namespace reception {

class OdabirOznakeINaziva;

class TfrmRecepcijaIspisKnjigaGostiju : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisKnjigaGostiju(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna;
    // The entity's units by name (ID, Oznaka, Naziv), in lePoslovnaJedinicaOznaka/Naziv.
    ado::TADOQuery* qPoslovneJedinice;
    OdabirOznakeINaziva* poslovnaJedinica;
    QCheckBox* cbVrijemeIzradeDokumenta;
    QPushButton *btnPrikazi, *btnZatvori;

    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
    QString modul_;
};

} // namespace reception
