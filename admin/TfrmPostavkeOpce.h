#pragma once

// "Postavke opće": the settings that hold for every user. Its backup page lists the backup
// folders (PostavkeBackup, changed at once through TfrmPostavkeBackup) and holds the backup
// settings of PostavkeOpce; the restore page the default restore folder; the other pages the
// columns of the settings row (e-mail, fiscalization, POS, ...) and the sections of the
// settings file, each written by its own button. "&Potvrdi" checks and saves the settings
// rows, "&Odustani" drops their edits.

#include <QDialog>
#include <QStringList>
#include <functional>

class QTableWidget;
class QPushButton;
class QLineEdit;
class QTabWidget;
class QFormLayout;

namespace ado {
class TADOConnection;
}

namespace admin {

// A program version (major.minor.release.build) as the update compares them: two digits
// each, the build four (24.11.30.1499).
QString VerzijaZaModul(const QString& verzijaPrograma);

class TfrmPostavkeOpce : public QDialog {
public:
    TfrmPostavkeOpce(QWidget* owner, ado::TADOConnection& conn);

    void OsvjeziPopisBackupLokacija();
    void btnDodajClick();
    void btnIzmijeniClick();
    void btnObrisiClick();
    void btnPotvrdiClick();
    // "<<": the fiscalization service's default settings into the page's boxes.
    void btnFiskalneZadanoClick();
    // "<" beside a module's version (the running program's version) and "X" (empty).
    void btnVerzijaClick(const QString& stupac, const QString& verzijaPrograma);
    // "..." beside a folder column.
    void btnMapaClick(const QString& stupac);
    // Picks a folder starting in the given one (empty: cancelled); unset, the folder dialog.
    std::function<QString(const QString& pocetak)> IzborMape;

    QTableWidget* grdLokacije = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    // The e-mail password: masked, empty on every opening, stored scrambled.
    QLineEdit* edtLozinka = nullptr;

private:
    void urediLokaciju(const QString& id);
    void dodajGumbe(QFormLayout* fl, const QByteArray& grupa);

    ado::TADOConnection& conn_;
    QList<QString> lokacijeID_;
    QTabWidget* stranice_ = nullptr;
    int stranicaEmail_ = 0;
    // The columns of the settings row this user may not change (lower case).
    QStringList bezPrava_;
};

} // namespace admin
