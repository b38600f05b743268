#pragma once

// "Autorizacija djelatnika": an employee picks his name and types the password with which he
// switches the facsimile on documents. Results: Accepted (authorised, FaksimilDjelatnikID set),
// kAbort (wrong password, the message shown), kZatvori (Odustani) and Rejected (the window's
// close box).

#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace funkcije {

class TfrmIzborDjelatnikaZaFaksimil : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAbort = 3;
    static constexpr int kZatvori = 8;

    TfrmIzborDjelatnikaZaFaksimil(ado::TADOConnection& conn, QWidget* owner = nullptr);
    ~TfrmIzborDjelatnikaZaFaksimil() override;

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cmbDjelatnici = nullptr;
    QLineEdit* edtFaksimil_LozinkaZaUkljucenje = nullptr;
    QPushButton* btnIzaberi = nullptr;
    QPushButton* btnZatvori = nullptr;

    QString FaksimilDjelatnikID() const { return FFaksimilDjelatnikID; }

    void FormShow();
    void btnIzaberiClick();
    void btnZatvoriClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    ado::TADOConnection& conn_;
    std::unique_ptr<ado::TADOQuery> qDjelatnici;
    QString FFaksimilDjelatnikID;
    bool flagESC = false;
    bool prikazan_ = false;
};

} // namespace funkcije
