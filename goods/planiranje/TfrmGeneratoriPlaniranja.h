#pragma once

// The parameter forms of the planning runs (PlaniranjeProizvodnje): each collects its inputs,
// runs nothing while one is missing, asks what the run asks and shows its count message.

#include "goods/planiranje/TfrmParametriPlaniranja.h"

class QRadioButton;
class QTabWidget;
class QLineEdit;

namespace framework {
class PrikazUpita;
}

namespace goods::planiranje {

// "Proizvodnja - Generiranje generalnih narudžbenica": general orders of one kind of day copied
// for the ticked kinds of day.
class TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice(QWidget* owner);
    framework::TKWDateEdit* dtpDatum;
    QList<QAbstractButton*> rbIzvorniDan;
    QList<QAbstractButton*> cbCiljniDani;
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Inicijalizacija dnevnih narudžbenica po generalnim narudžbenicama proizvodnje".
class TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku(QWidget* owner);
    framework::TKWDateEdit* dtpDatum;
    QList<QAbstractButton*> rbDan;
    void FormShow() override;
    void btnPrikaziClick() override;
    // The weekday of a valid date chooses its radio button.
    void dtpDatumKeyUp();
};

// "Proizvodnja - Inicijalizacija dostavnica/otpremnica po narudžbenicama": delivery notes of the
// day's daily orders (page "Osnovno") and the deletion of documents of a kind (page "Dodatno").
class TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama(QWidget* owner);
    QTabWidget* pcStranice;
    framework::TKWDateEdit* dtpDatum;
    QRadioButton* rbPeriodDostaveSvi;
    QRadioButton* rbPeriodDostaveJedan;
    framework::TKWLookupEdit* leDokumentZaBrisanje;
    QLineEdit* edtPJOznaka;
    QLineEdit* edtPJNaziv;
    framework::TKWDateEdit* dtpOdDatumaZaBrisanje;
    framework::TKWDateEdit* dtpDoDatumaZaBrisanje;
    QPushButton* btnObrisi;
    void FormShow() override;
    void btnPrikaziClick() override;
    void btnObrisiClick();
    // The delivery-note kind of the chosen order kind and the unit, proposed for deletion.
    void InicijalizirajDokumentZaBrisanje();
    // The deletion dates: today, or the latest date of the kind in the unit when that is later.
    void PodesiDatumeBrisanja(const QString& dostavnica);
    // The bottom panel's query display: the source statement of the next run on the clipboard.
    framework::PrikazUpita* prikazUpita = nullptr;
};

// "Proizvodnja - Inicijalizacija dokumenata zaduženja za vlastite proizvode".
class TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja(QWidget* owner);
    QRadioButton* rbDokumentSvi;
    QRadioButton* rbDokumentJedan;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    void FormShow() override;
    void btnPrikaziClick() override;
    void PodesiDatume();
};

} // namespace goods::planiranje
