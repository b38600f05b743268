#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace framework {
class TKruzniIndikator;
}

namespace shell {

// The login dialog: user name and password (and on request the server and database). It
// runs the login of the data module itself and stays open on failure with the classified
// error; OK leaves the program logged in.
class TfrmPrijava : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrijava(QWidget* owner = nullptr);

    QString greskaKodPrijave;
    bool fokusNaLozinku = false;
    bool PrijavaFlagWelmoWebService = true;
    bool sqlStopiran = false;
    bool sqlPauziran = false;

    QLineEdit* edtKorisnickoIme = nullptr;
    QLineEdit* edtLozinka = nullptr;
    QLineEdit* edtSQLServer = nullptr;
    QComboBox* cmbBaza = nullptr;
    QLabel* lblSQLServer = nullptr;
    QLabel* lblBaza = nullptr;
    QLabel* labGreska = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;
    QPushButton* btnStartSQL = nullptr;
    // Turns while the database server is being started; hidden otherwise.
    framework::TKruzniIndikator* AdvCircularProgress1 = nullptr;
    QTimer* Timer1 = nullptr;

    void FormShow();
    void btnPotvrdiClick();
    void btnStartSQLClick();
    void PrikaziGresku(const QString& e);
    void PodesiPrikazServeraIBaze();
    // Category of a login failure: network, database name or authorization (empty when
    // none applies); database errors test the database name before the authorization.
    static QString kategorijaGreske(const QString& poruka, bool greskaBaze);
    // Whether the server of the login is this computer.
    static bool lokalniPosluzitelj(const QString& server);

protected:
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    bool prikazan_ = false;
};

} // namespace shell
