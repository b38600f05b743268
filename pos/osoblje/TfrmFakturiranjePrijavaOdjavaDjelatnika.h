#pragma once

#include "framework/ModalResult.h"
#include "framework/TfrmInheritForm.h"
#include "funkcije/PrijavaDjelatnika.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pos::osoblje {

// "Prijava/odjava djelatnika": the staff signed in, and signing in or out by swiping a card
// through a reader that types like a keyboard. The window sees every key first: the first
// character of a swipe arrives while the card entry is still disabled and is kept.
class TfrmFakturiranjePrijavaOdjavaDjelatnika : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjePrijavaOdjavaDjelatnika(QWidget* owner, ado::TADOConnection& conn,
                                            const QString& radnaOrganizacijaID);

    void FormShow() override;
    void FormKeyPress(QChar& key) override;
    void edtIdentifikatorEnter();
    // Enter in the card entry.
    void edtIdentifikatorKeyPress(QChar& key);
    void MagnetniIndetifikator();
    void btnPrijavaOdjavaClick();
    // Reads the signed-in list again.
    void OsvjeziPrijavljene();

    QTableWidget* grdMain;
    QLabel* labUputa;
    QLineEdit* edtIdentifikator;
    QLabel* labInfo;
    QPushButton* btnPrijavaOdjava;
    QPushButton* btnZatvori;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ado::TADOConnection& conn_;
    funkcije::PrijavaDjelatnika prijava_;
    QString roID_;
    bool cekaPrviZnak_ = true;
    QString prviZnak_;
};

// "Prijava/odjava": sign-in or sign-out of a member without a card, who chooses his name and
// gives his till password.
class TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika(QWidget* owner, ado::TADOConnection& conn,
                                                 const QString& radnaOrganizacijaID);

    // Member -> his open sign-in row, filled by the window before showing.
    QMap<QString, QString> PRDjelatnici;

    void FormShow();
    void qMainDjelatnikIDChange();
    void btnPrijavaClick();
    void btnOdjavaClick();
    bool provjeraLozinke();
    void podesiMain(const QString& status);
    QString djelatnikID() const;

    QComboBox* leDjelatnik;
    QLineEdit* edtLozinka;
    QPushButton* btnPrijava;
    QPushButton* btnOdjava;
    QPushButton* btnOdustani;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    funkcije::PrijavaDjelatnika prijava_;
    QString roID_;
    QList<funkcije::DjelatnikPrijave> djelatnici_;
};

} // namespace pos::osoblje
