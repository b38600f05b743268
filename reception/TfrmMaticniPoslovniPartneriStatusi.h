#pragma once

// "Statusi": the statuses a room can carry, each with the picture the planner shows in the room's
// header (a file of the folder "Ikone" beside the program) and the flags the automatic status
// changes look for.

#include "framework/TfrmInheritAzuriranje.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace reception {

// A chosen picture taken into the icon folder: the bare file name, or the message that refuses
// it. A file of that name already in the folder is kept.
struct SlikaStatusa {
    QString naziv, poruka;
};
SlikaStatusa PreuzmiSlikuStatusa(const QString& datoteka, const QString& mapaIkona);

class TfrmMaticniPoslovniPartneriStatusi : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmMaticniPoslovniPartneriStatusi(QWidget* owner, const QString& modul);

    QLabel* imgSlika;
    QPushButton *btnOdaberi, *btnUkloni;
    // The picture file chosen by the user; empty when cancelled.
    std::function<QString()> OdaberiDatoteku;

    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void btnOdaberiClick();
    void btnUkloniClick();
    static QString MapaIkona();

private:
    void prikaziSliku();
};

} // namespace reception
