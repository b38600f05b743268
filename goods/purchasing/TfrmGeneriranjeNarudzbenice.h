#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace purchasing {

// "Generiranje narudžbenice": the purchase-order proposal of the user (PrijedlogNarudzbe) over a
// business unit's price list, its filters, the quantities to order typed into "Za narudžbu" and
// "Generiraj narudžbenicu".
class TfrmGeneriranjeNarudzbenice : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmGeneriranjeNarudzbenice(QWidget* owner, const QString& modul);

    QString FModul;
    QString nazivTempTablice;
    QString PoslovnaJedinicaID;
    QString DobavljacID;
    QLineEdit* lePoslovnaJedinicaOznaka;
    QLineEdit* leDobavljacNaziv;
    QLineEdit* edtDioNaziva;
    QLineEdit* edtOznaka;
    QLineEdit* edtDioKatOznake;
    QLineEdit* edtBarKod;
    QMap<QString, QCheckBox*> Uvjeti; // "Dodatno" by caption
    QTableWidget* grid;
    QPushButton* btnNovaNarudzbenica;
    QPushButton* btnFiltriraj;
    QPushButton* btnGenerirajNarudzbenicu;
    QPushButton* btnZatvori;

    void FormShow() override;
    void UcitajPodatke(bool formiraj);
    void PostaviFilter();
    void btnNovaNarudzbenicaClick();
    void btnGenerirajNarudzbenicuClick();

private:
    bool puni_ = false;
};

// "Generiranje dokumenta narudžbenice": the date, number, unit, kind (locked to the order kind)
// and supplier of the order made from the proposal table.
class TfrmNabavaGeneriranjeDokumentaNarudzbenice : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaGeneriranjeDokumentaNarudzbenice(QWidget* owner);

    QString DefPoslovnaJedinicaID, DefDokumentOznaka, DefDatum, DefPoslovniPartnerID, DefNazivTempTablice;
    QString PoslovnaJedinicaID, DokumentID, PoslovniPartnerID;
    QString GeneriranoZaglavljeID;
    framework::TKWDateEdit* dtpDatum;
    QSpinBox* edtBroj;
    QLineEdit* lePoslovnaJedinica;
    QLineEdit* leDokument;
    QLineEdit* lePoslovniPartner;
    QPushButton* btnPrikazi;
    QPushButton* btnOdustani;

    void Otvori();
    void PostaviSljedeciBroj();
    void btnPrikaziClick();
};

} // namespace purchasing
