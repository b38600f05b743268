#pragma once

// "Obrazac RSm": the runs of the module's income kind, the copies of page A, pages B, the error
// lists on a page of their own, and for delivery on a medium the RS file with its SHA-1 digest
// printed on page A, which a second button copies to the medium.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacRSm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacRSm : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacRSm(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QLineEdit *edtIspisBrojStranicaA, *edtREGOSnazivDatotekeIME, *edtREGOSnazivDatotekeEXT;
    QCheckBox *cbPrikazStranicaB, *cbIspisGresaka, *cbDostavaNaMediju;
    QWidget* pnlMedij;
    QPushButton *btnKopiraj, *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void btnKopirajClick();

    QString DatotekaRS() const;
    const RezultatRSm& Rezultat() const { return rezultat_; }
    // The texts the progress window showed during the last print, in their order.
    const QStringList& Napredak() const { return napredak_; }
    const QString& Sha1() const { return sha1_; }
    const std::vector<ObracunRSm>& Obracuni() const { return obracuni_; }

private:
    ObrazacRSm obrazac_;
    std::vector<ObracunRSm> obracuni_;
    RezultatRSm rezultat_;
    QStringList napredak_;
    QString sha1_, nazivRS_;
};

} // namespace payroll::obrasci
