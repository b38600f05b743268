#pragma once

// "Uredsko poslovanje - Ispis predmeta": the cases of a registry book with everything attached to
// them, by partner, status, urgency, order and date ranges.

#include "framework/TfrmInheritForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace payroll::uredsko {

class TfrmUredskoIspisPredmeta : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmUredskoIspisPredmeta(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             int razina);

    QComboBox* cbKnjiga;
    QComboBox* cbPoslovniPartner;
    QComboBox* cbStatus;
    QComboBox* cbHitnost;
    std::array<QRadioButton*, 4> rbPoredak{};
    // Document, deadline, reminder, completion and take-over dates, in that order.
    struct RasponDatuma {
        QCheckBox* chk = nullptr;
        QLineEdit* od = nullptr;
        QLineEdit* doDatuma = nullptr;
    };
    std::array<RasponDatuma, 5> Rasponi{};
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

private:
    QComboBox* lista(const QString& sql);
    ado::TADOConnection& conn_;
    QString ro_;
    int razina_;
};

} // namespace payroll::uredsko
