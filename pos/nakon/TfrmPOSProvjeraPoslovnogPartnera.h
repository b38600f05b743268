#pragma once

// "POS - Provjera poslovnog partnera": a buyer's per-document limit valid today, the turnover and
// what remains, and a new limit approved from today by a user with the right to change important
// master data. The figures and the approval are LimitPartnera's.

#include "pos/dijalozi/TPOSDijalog.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ado {
class TADOConnection;
}

namespace pos::nakon {

class TfrmPOSProvjeraPoslovnogPartnera : public dijalozi::TPOSDijalog {
    Q_OBJECT
public:
    TfrmPOSProvjeraPoslovnogPartnera(QWidget* owner, ado::TADOConnection& conn);

    QString FPoslovniPartnerID; // the partner shown at start; empty for none
    // The authorisation of a user with the right (user filter, module filter, caption, right).
    std::function<bool(const QString&, const QString&, const QString&, const QString&)> autoriziraj;

    QComboBox* cmbPartner;
    QLabel* lblNaziv1;
    QLabel* lblNaziv2;
    QLabel* lblAdresa;
    QLabel* lblKontakt;
    QLabel* lblLimit;
    QLabel* lblPrekoracenje;
    QLabel* lblIskoristeno;
    QLabel* lblOstalo;
    QPushButton* btnOdobri;
    QGroupBox* gbNoviLimit;
    QLineEdit* edtNoviLimit;
    QPushButton* btnPotvrdiLimit;
    QPushButton* btnZatvori;

    void PodesiLabeleIznosa();
    void PonistiLabeleIznosa();
    void btnOdobriClick();
    void btnPotvrdiLimitClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString partner() const;
    ado::TADOConnection& conn_;
    bool skipEvent = true;
};

} // namespace pos::nakon
