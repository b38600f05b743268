#pragma once

#include "sales/dokumenti/PravilaGotovinskogRacuna.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace framework {
class TDBEdit;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace sales::dokumenti {

class TfrmFakturiranjeGotovinskiRacuni;

// "Prodaja - Način plaćanja": the payment of one cash invoice. It edits the owner's current
// header row (payment split, card kind, buyer, paragon mark, description and dates); "&Potvrdi"
// checks the entries (PlacanjeGotovinskogRacuna::Provjeri) and closes the receipt
// (PravilaGotovinskogRacuna::Zakljuci: final fiscal number, issue time, status "Z", all in one
// transaction), then fiscalizes it; "&Ispiši" also prints it. "&Odustani" drops the entries.
class TfrmFakturiranjeKnjizenjeNacinPlacanja : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKnjizenjeNacinPlacanja(TfrmFakturiranjeGotovinskiRacuni* owner);
    ~TfrmFakturiranjeKnjizenjeNacinPlacanja() override;

    QTabWidget* pcNacinPlacanja;
    QLabel* lblIznos;
    QLabel* lblUkupno;
    QLabel* lblZaVratiti;
    framework::TDBEdit* dbeGotovina;
    framework::TDBEdit* dbeKartice;
    framework::TDBEdit* dbeKredit;
    framework::TDBEdit* dbeOstalo;
    framework::TDBEdit* dbeTransakcijski;
    framework::TDBEdit* dbeUplata;
    framework::TKWLookupEdit* leKartica;
    framework::TKWLookupEdit* lePoslovniPartner;
    framework::TKWLookupEdit* lePoslovniPartnerKontakt; // "PJ/Naziv:", the buyer's contacts
    QLabel* PoslovniPartnerPodaci;
    QLabel* PoslovniPartnerOIB;
    QLabel* PoslovniPartnerPodatak2;
    bool PPKupacGradanin = false; // the buyer shown is a citizen buyer
    QCheckBox* cbParagon;
    framework::TDBEdit* dbeOznakaParagona;
    QCheckBox* cbPlaceno;
    QPushButton* btnIspisi;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    QPushButton* btnUnosPopusta;
    QPushButton* btnNoviPoslovniPartner;

    // The current split as the header row holds it.
    PlacanjeRacuna Placanje() const;
    // "<" and "x" beside a payment kind.
    void Popuni(VrstaPlacanja v);
    void Ponisti(VrstaPlacanja v);
    // The checks before confirming; a failure shows them all and answers false.
    bool ProvjeriUpisano();
    // Closes and fiscalizes the receipt; false (the message shown) when the closing failed.
    bool Obradi();
    // Prints the closed receipt; false when a receipt of class "Gotovinski računi" has no ZKI.
    bool Ispisi();
    void btnPotvrdiClick();
    void btnIspisiClick();
    // "+" beside the buyer: a partner added by the quick add becomes the buyer.
    void btnNoviPoslovniPartnerClick();
    // The discount on the whole receipt, then the whole new amount into cash.
    void UnesiPopustNaRacun();
    // The whole amount into cash and handed over, the other kinds 0; errors are ignored.
    void PopuniNacinePlacanja();
    // The buyer's data lines and contact list follow the header's partner; a contact that is
    // not one of his is emptied.
    void PodesiLePoslovniPartnerKontakt();
    void done(int rezultat) override;

private:
    // What the closing writes: the entries of the header row.
    ZakljucenjeRacuna zakljucenje() const;
    void upisi(const PlacanjeRacuna& p);
    void osvjeziIznose();
    void urediZaglavlje();
    void odustaniOdUredjivanja();

    TfrmFakturiranjeGotovinskiRacuni* forma_;
    QVariant datumDopreme_, valuta_;
};

} // namespace sales::dokumenti
