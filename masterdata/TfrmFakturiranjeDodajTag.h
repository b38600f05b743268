#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace masterdata {

// The tags of the classifiers to pick from for an article: a read-only list of the
// classifiers' names and tags; "&Potvrdi" closes with OK and hands back the chosen
// classifier's tags in Tagovi (empty when it has none).
class TfrmFakturiranjeDodajTag : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeDodajTag(QWidget* owner = nullptr);

    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;
    framework::TDBGrid* grdMain;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    QString Tagovi;

    void FormShow() override;
    void btnPotvrdiClick();
};

} // namespace masterdata
