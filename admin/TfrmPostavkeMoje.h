#pragma once

// "Moje postavke": the logged-in user's own row of Postavke (posting year and periods and the
// modules they are applied to, background, ribbon modules, information switches,
// payment-slip forms and offsets, goods-entry, keyboard and e-mail preferences).

#include <QDialog>
#include <QList>

class QCheckBox;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeMoje : public QDialog {
public:
    TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn);
    void btnPotvrdiClick();
    // Copies the default posting dates into the settings row of each ticked module (making
    // the row when the user has none); the modules that fail are listed in one message.
    void PostaviDatumeKnjizenjaUModule();

private:
    ado::TADOConnection& conn_;
    QTabWidget* stranice_ = nullptr;
    int stranicaEmail_ = 0;
    int stranicaNaloga_ = 0;
    QList<std::pair<QCheckBox*, QString>> moduliBoxes_;
};

} // namespace admin
