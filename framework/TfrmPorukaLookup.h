#pragma once

#include "framework/ModalResult.h"

class QGroupBox;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {

class TDBEdit;

// Pick a row of the caller's query: a data-bound edit of one field and a "..." button that
// opens the generic lookup over the query. The caller frees it and reads the query's row.
class TfrmPorukaLookup : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaLookup(QWidget* owner = nullptr);

    ado::TADOQuery* qLookup = nullptr;
    ado::TDataSource* dsLookup = nullptr;
    QString Field;
    QString gbLookupCaption;

    QGroupBox* gbLookup;
    TDBEdit* dbedtLookup;
    QPushButton* btnLookup;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

    virtual void btnLookupClick();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace framework
