#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOQuery;
}

namespace shell {

// "Autorizacija korisnika": another user who holds a right signs in with his password so
// that an operation of the logged-in user may go on. Results: Accepted (authorized),
// Rejected (cancelled) and kAbort (refused, the message already shown).
class TfrmIzborAutorizacijaKorisnika : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAbort = 3;

    explicit TfrmIzborAutorizacijaKorisnika(QWidget* owner = nullptr);
    ~TfrmIzborAutorizacijaKorisnika() override;

    QString filterKorisnici;
    QString filterPravaModuli;
    bool filterKorisniciSamoDBO = false;
    QString opisPrava;

    QComboBox* cmbKorisnici = nullptr;
    QLineEdit* edtPass = nullptr;
    QLabel* lOdgovor = nullptr;
    QPushButton* btnIzaberi = nullptr;
    QPushButton* btnZatvori = nullptr;
    QPushButton* btnPomoc = nullptr;

    void FormShow();
    void btnIzaberiClick();
    // A temporary connection to the login's server and database with that user and
    // password opens; nothing of it is kept.
    static bool ProvjeriLozinkuKorisnika(const QString& server, const QString& baza, const QString& lozinka,
                                         const QString& korisnik);
    QString ZahtjevID() const { return zahtjevID_; }

    // The remote path ("Zatraži pomoć"): the request for help goes out over the administration
    // socket, and is withdrawn when the dialog goes away. The network module sets both.
    static inline std::function<void(const QString& zahtjevID, const QString& naslov, const QString& opis)>
        ZatraziPomocNaDaljinu;
    static inline std::function<void(const QString& zahtjevID)> OtkaziPomocNaDaljinu;
    // Whether the administration connection is there now; without it the button is hidden.
    static inline std::function<bool()> PomocNaDaljinuDostupna;
    void btnPomocClick();
    // Where the users' window gives a right of Prava: its page and caption there ("stranica
    // \"Robno\", pravo \"Dozvoli odlazak robe u minus\""), empty for a column it does not show. The
    // administration module sets it; a refusal for want of a holder names that place.
    static inline std::function<QString(const QString& stupac)> MjestoPrava;
    // The administrator granted the request sent for help: the dialog closes as authorized.
    void SocketIoAccepted() { accept(); }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString porukaNemaKorisnika() const;
    std::unique_ptr<ado::TADOQuery> qKorisnici;
    std::unique_ptr<ado::TADOQuery> qPravaModuli;
    bool flagESC = false;
    QString zahtjevID_;
    bool prikazan_ = false;
    bool pomocZatrazena_ = false;
};

} // namespace shell
