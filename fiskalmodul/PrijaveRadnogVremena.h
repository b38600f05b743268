#pragma once

// The working hours the fiscalization service returned, shown beside a message (the sale
// screens ask for their confirmation with it), and the report of the working-hours
// registrations recorded for one business unit.

#include "fiskalmodul/RadnoVrijemeZahtjevi.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace fiskalmodul {

class TfrmPorukaRadnoVrijemeGrid : public QDialog {
public:
    explicit TfrmPorukaRadnoVrijemeGrid(QWidget* owner = nullptr);

    radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor FDohvatAktivnihRadnihVremenaPPOdgovor;
    QString glavna_poruka;

    QLabel *stPoruka = nullptr, *labVrsta = nullptr, *labNapomena = nullptr;
    QTableWidget* grdRadnoVrijeme = nullptr;
    QPushButton* btnZatvori = nullptr;

    void FormShow();
    void PopuniRadnoVrijemeGrid();

protected:
    void showEvent(QShowEvent* e) override;
};

// The day name of a day code "1".."8" (each ends with a blank); empty for another code.
QString NazivDanaRadnogVremena(const QString& kod);

// Writes the registrations report of one unit into the open report file: the page, the
// unit in the header parameter, the company header, one row per registration (oldest
// first). The caller opens the report and closes it into the viewer.
void PisiPrijaveRadnogVremena(ado::TADOConnection& veza, const QString& poslovnaJedinicaID,
                              const QString& nazivJedinice);

// "Prijave radnog vremena": the unit chooser and "Prikaži".
class TfrmDijeljeniMaticniPrijaveRadnogVremena : public QWidget {
public:
    TfrmDijeljeniMaticniPrijaveRadnogVremena(QWidget* owner, ado::TADOConnection& veza,
                                             const QString& radnaOrganizacijaID,
                                             const QString& defaultPoslovnaJedinicaID);
    ~TfrmDijeljeniMaticniPrijaveRadnogVremena() override;

    QComboBox* lePoslovnaJedinica = nullptr; // mark and name; -1: none chosen
    QPushButton *btnPrikazi = nullptr, *btnZatvori = nullptr;

    void FormShow();
    // Builds the report and shows it in the viewer; false when refused.
    bool btnPrikaziClick();

private:
    ado::TADOConnection& veza_;
    QString ro_, defaultPJ_;
    std::unique_ptr<ado::TADOQuery> qPoslovneJedinice_;
};

} // namespace fiskalmodul
