#pragma once

// "Postavke opće": the settings that hold for every user. Its backup page lists the backup
// folders (PostavkeBackup, changed at once through TfrmPostavkeBackup) and holds the backup
// settings of PostavkeOpce; the restore page the default restore folder; the other pages the
// columns of the settings row (e-mail, fiscalization, POS, ...) and the sections of the
// settings file, each written by its own button. "&Potvrdi" checks and saves the settings
// rows, "&Odustani" drops their edits.

#include <QDialog>
#include <QStringList>

class QTableWidget;
class QPushButton;
class QLineEdit;
class QTabWidget;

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
    // The e-mail password: masked, empty on every opening, stored scrambled.
    QLineEdit* edtLozinka = nullptr;

private:
    void urediLokaciju(const QString& id);

    ado::TADOConnection& conn_;
    QList<QString> lokacijeID_;
    QTabWidget* stranice_ = nullptr;
    int stranicaEmail_ = 0;
    // The columns of the settings row this user may not change (lower case).
    QStringList bezPrava_;
};

} // namespace admin
