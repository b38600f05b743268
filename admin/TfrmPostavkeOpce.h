#pragma once

// "Postavke opće": the settings that hold for every user. Its backup page lists the backup
// folders (PostavkeBackup, changed at once through TfrmPostavkeBackup) and holds the backup
// settings of PostavkeOpce; the restore page the default restore folder. "&Potvrdi" saves the
// settings row, "&Odustani" drops its edits.

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeOpce : public QDialog {
public:
    TfrmPostavkeOpce(QWidget* owner, ado::TADOConnection& conn);

    void OsvjeziLokacije();
    void btnDodajClick();
    void btnIzmijeniClick();
    void btnObrisiClick();
    void btnPotvrdiClick();

    QTableWidget* grdLokacije = nullptr;
    QPushButton* btnPotvrdi = nullptr;

private:
    void urediLokaciju(const QString& id);

    ado::TADOConnection& conn_;
    QList<QString> lokacijeID_;
};

} // namespace admin
