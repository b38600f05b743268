#pragma once

// "POS blagajna - Izrada računa iz dokumenata": the sale screen's open receipt filled from the
// marked sales documents (RacunIzDokumenata). The caller sets the item table and the position,
// shows it modally and, after OK, reads its receipt again.

#include "pos/izdokumenata/RacunIzDokumenata.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

namespace pos::izdokumenata {

class TfrmPOSIzradiRacunIzDokumenata : public QDialog {
public:
    TfrmPOSIzradiRacunIzDokumenata(QWidget* owner, ado::TADOConnection& conn,
                                   const prodaja::UvjetiBlagajne& uvjeti,
                                   const prodaja::NaziviTempTablica& tablice, int FPozicija,
                                   const QString& blagID);

    QComboBox* cbDokument;
    QDateEdit *dtpOd, *dtpDo;
    QCheckBox* cbOtvoreniDokumenti;
    QTableWidget* grdDokumenti;
    QPushButton *btnPrikazi, *btnOznaciSve, *btnOdznaciSve, *btnPotvrdi, *btnOdustani;

    void DohvatiDokumente();
    void btnPotvrdiClick();
    const QList<DokumentZaRacun>& dokumenti() const { return dokumenti_; }

private:
    ado::TADOConnection& conn_;
    prodaja::UvjetiBlagajne uvjeti_;
    prodaja::NaziviTempTablica t_;
    int pozicija_;
    QString pjID_;
    QList<DokumentZaRacun> dokumenti_;
    bool eventiAktivni = false;
};

} // namespace pos::izdokumenata
