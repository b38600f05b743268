#pragma once

// "Prijava": one guest's check-in on a stay row, in one of four modes: a new check-in, a
// reservation completed into a check-in, the further guests of a reservation one after another,
// and a walk-in from the planner. Modal; OK after a save.

#include "reception/DijalogBoravka.h"

#include <QDateTime>

class QLabel;
class QPushButton;

namespace reception {

class TfrmRecepcijaUvidPrijave : public TDijalogBoravka {
    Q_OBJECT
public:
    TfrmRecepcijaUvidPrijave(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                             const QString& prijavaID, const QString& akcija, int brojGostiZaPrijavu,
                             const QString& poslovniPartnerID);

    QString FModul, FPrijavaID, FAkcija, FPoslovniPartnerID;
    int FBrojGostiZaPrijavu = 0;
    // The walk-in's presets, set by the planner.
    QDateTime F_SmjestajOdDatuma, F_SmjestajDoDatuma, F_BoravakOdDatuma, F_BoravakDoDatuma,
        F_DatumRezervacije;
    QString F_SobaApartmanNaziv, F_Usluga, F_RobaID, F_popustPosto, F_Rezervacija;
    // The key of the stay saved last.
    QString SpremljeniID;

    void FormShow() override;
    void btnPotvrdiClick() override;
    // The guest's names and category after an edit of the names or the birth date.
    void PromjenaImena();
    void PromjenaDatumaRodjenja();
    // A walk-in's price after an edit of its persons.
    void PromjenaBrojaOsoba();
    // "...": an earlier guest chosen in "Traži" gives the stay his personal data.
    QPushButton* btnRanijiGost = nullptr;
    void btnRanijiGostClick();

private:
    void novaPrijava();
    void walkIn();
};

// Makes the caption "Kat. boravišne pristojbe:" a link that tells where the tourist tax's item
// and amount are set (the check-in and the guest book).
void NatpisKategorijePristojbe(QLabel* natpis);

} // namespace reception
