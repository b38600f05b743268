#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ado {
class TADOQuery;
}

namespace framework {
class TKWDateEdit;
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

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
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinica;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    framework::TKWLookupButton* lbPoslovnaJedinica;
    QRadioButton* rbKlasifikatoriSvi;
    QRadioButton* rbKlasifikator;
    framework::TKWLookupEdit* leKlasifikatorOznaka;
    framework::TKWLookupEdit* leKlasifikatorNaziv;
    framework::TKWLookupButton* lbKlasifikator;
    QRadioButton* rbDobavljacSvi;
    QRadioButton* rbDobavljac;
    framework::TKWLookupEdit* leDobavljacNaziv;
    framework::TKWLookupButton* lbDobavljac;
    QRadioButton* rbRobaSva;
    QRadioButton* rbRoba;
    framework::TKWLookupEdit* leRobaNaziv;
    framework::TKWLookupButton* lbRoba;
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
    // The row a group's look-up stands on ("PoslovnaJedinicaID", "KlasifikatorID", "DobavljacID",
    // "RobaID"): empty while "Svi" is ticked or its name edit is empty.
    QString Izabrano(const QString& polje) const;
    void btnNovaNarudzbenicaClick();
    void btnGenerirajNarudzbenicuClick();

private:
    // A group "Svi" / one row of a list, with the code edit when `oznaka`.
    QGroupBox* izbor(QWidget* roditelj, const QString& naslov, const QString& svi, const QString& polje,
                     const QString& sql, bool oznaka, QRadioButton*& rbSvi, QRadioButton*& rbJedan,
                     framework::TKWLookupEdit** leOznaka, framework::TKWLookupEdit*& leNaziv,
                     framework::TKWLookupButton*& lb);
    bool puni_ = false;
    // The look-ups' lists by the column they choose.
    QMap<QString, ado::TADOQuery*> liste_;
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
