#pragma once

// "Vrste zarada - JOPPD": the JOPPD periods of all wage kinds of an income kind at once, a row
// saved as its box is ticked; rows are neither added nor deleted here.

#include <QDialog>

class QTableWidget;

namespace ado {
class TADOConnection;
}

namespace payroll::parametri {

class TfrmPlaceVrsteZarada_JOPPD : public QDialog {
    Q_OBJECT
public:
    TfrmPlaceVrsteZarada_JOPPD(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                               const QString& vrstaDohotkaID);

    QTableWidget* grdVrsteZarada;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void promjena(int red, int stupac);
    ado::TADOConnection& conn_;
    QString modul_;
    bool place_;
    bool puni_ = false;
};

} // namespace payroll::parametri
