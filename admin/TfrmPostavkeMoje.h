#pragma once

// "Moje postavke": the logged-in user's own row of Postavke (posting year and periods, the
// background and information switches).

#include <QDialog>

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeMoje : public QDialog {
public:
    TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn);
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace admin
