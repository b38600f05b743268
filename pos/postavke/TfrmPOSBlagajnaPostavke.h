#pragma once

// The user's POS settings: the clerk preset for his POS work, in his own row of
// POSBlagajnaPostavke, made when he first opens the window.

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QTabWidget;

namespace framework {
class TKWLookupEdit;
}

namespace pos::postavke {

class TfrmPOSBlagajnaPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // `uid`: the database user whose row is edited.
    TfrmPOSBlagajnaPostavke(QWidget* owner, const QString& modul, int uid);

    const int UserID;
    const QString Modul;
    ado::TADOQuery* qPostavke;
    ado::TDataSource* dsPostavke;
    QTabWidget* pcPostavke;
    framework::TKWLookupEdit* edtDefFakturiraID;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnPotvrdiClick();
};

} // namespace pos::postavke
