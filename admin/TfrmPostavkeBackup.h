#pragma once

// "Zaštitna kopija": one backup folder (a row of PostavkeBackup), added or changed.

#include <QDialog>

class QLineEdit;
class QCheckBox;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeBackup : public QDialog {
public:
    // id: the row to change, empty for a new one.
    TfrmPostavkeBackup(QWidget* owner, ado::TADOConnection& conn, QString id);

    void btnPotvrdiClick();

    QLineEdit* edtMapa = nullptr;
    QLineEdit* edtBroj = nullptr;
    QCheckBox* cbAutomatski = nullptr;

private:
    ado::TADOConnection& conn_;
    QString id_;
};

} // namespace admin
