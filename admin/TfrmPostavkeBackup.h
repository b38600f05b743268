#pragma once

// "Zaštitna kopija": one backup folder (a row of PostavkeBackup), added or changed.

#include <QDialog>

class QLineEdit;
class QCheckBox;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeBackup : public QDialog {
public:
    // id: the row to change, empty for a new one.
    TfrmPostavkeBackup(QWidget* owner, ado::TADOConnection& conn, QString id);

    void btnPotvrdiClick();
    // The folder changed: "&Potvrdi" only for a full path of a folder.
    void stvMainChange(const QString& mapa);

    QLineEdit* edtMapa = nullptr;
    QLineEdit* edtBroj = nullptr;
    QCheckBox* cbAutomatski = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* btnPotvrdi_ = nullptr;
    ado::TADOConnection& conn_;
    QString id_;
};

} // namespace admin
