#pragma once

#include "documents/Kontrole.h"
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

namespace goods::nabava {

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
    // The grid's columns and their titles, in the order of the proposal's columns.
    void PodesiGrid();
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
// and supplier of the order made from the proposal table. The unit (of purchasing), the kind and
// the partner are chosen with their look-ups: each choice is its list's current row, and the
// number is proposed anew when the unit, the kind or the date changes.
class TfrmNabavaGeneriranjeDokumentaNarudzbenice : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaGeneriranjeDokumentaNarudzbenice(QWidget* owner);

    QString DefPoslovnaJedinicaID, DefDokumentOznaka, DefDatum, DefPoslovniPartnerID, DefNazivTempTablice;
    QString GeneriranoZaglavljeID;
    ado::TADOQuery* qPoslovneJedinice;
    ado::TADOQuery* qDokumenti;
    ado::TADOQuery* qPoslovniPartneri;
    framework::TKWDateEdit* dtpDatum;
    QSpinBox* edtBroj;
    documents::Izbor PoslovnaJedinica, Dokument, PoslovniPartner;
    QPushButton* btnPrikazi;
    QPushButton* btnOdustani;

    void Otvori();
    void PostaviSljedeciBroj();
    void btnPrikaziClick();
    // Shown in the middle of the screen, not over the proposal form.
    void FormShow() override;

private:
    // The row of the list the edits show: the current one when its name is the edit's text, else
    // the row of that name; empty when no row has it.
    QString Odabrani(const documents::Izbor& izbor) const;
    bool otvaranje_ = false;
};

} // namespace goods::nabava
