#pragma once

#include "goods/alati/OsnovaAlata.h"

class QCheckBox;
class QLineEdit;

namespace goods::alati {

// "Ažuriranje stanja zaliha": the stock-level table rebuilt from the documents for everything,
// one unit, one goods item or both, every correction listed in a report.
class TfrmAzuriranjeStanjaZaliha : public TfrmAlat {
    Q_OBJECT
public:
    TfrmAzuriranjeStanjaZaliha(QWidget* owner, const QString& PoslovnaJedinicaID = {},
                               const QString& RobaID = {});

    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinica;
    QRadioButton* rbRobaSva;
    QRadioButton* rbRobaJedna;
    QLineEdit* leRobaNaziv;
    QLineEdit* leRobaOznaka;
    QLineEdit* leRobaKataloskaOznaka;
    QLineEdit* leRobaBarKod;
    QCheckBox* cbInicijalizirajPraznuTablicu;
    // The changes of the last run (for the report and the caller).
    int Promijenjeno = 0;

    void FormShow() override;
    // Runs the rebuild; false when the choice was incomplete or the run failed. Opened on a
    // business unit (by a till) the dialog then closes with OK, whatever the run did.
    bool btnPrikaziClick();
    void PodesiIzborRobe(const QString& vrsta);

private:
    bool obnovi();
    QString poslovnaJedinica_, roba_;
    bool skip_ = false;
};

} // namespace goods::alati
