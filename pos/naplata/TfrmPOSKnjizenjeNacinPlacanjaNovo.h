#pragma once

// "POS - Način plaćanja", the payment dialog of the touch sale screen: the receipt total split
// over cash, cards, sales document, credit, deferral, other and transaction account, the money
// handed over and the change, delivery and the paragon mark, the buyer (partner, its business
// unit or buyer, and the buyer's data printed on the receipt), and the confirm buttons. It
// works on a copy of the position's header row: confirming writes it back and issues the
// receipt (ObradaRacuna); cancelling leaves the row as it was.

#include "platform/rtl/Hook.h"
#include "pos/naplata/NaciniPlacanja.h"
#include "pos/naplata/ObradaRacuna.h"
#include "pos/naplata/ProvjeraPlacanja.h"
#include "pos/prodaja/NaplataPOSRacuna.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/uredaji/NaplataTerminalom.h"

#include <QDateTime>
#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos::naplata {

class TfrmPOSKnjizenjeNacinPlacanjaNovo : public QDialog {
public:
    TfrmPOSKnjizenjeNacinPlacanjaNovo(QWidget* owner, ado::TADOConnection& conn,
                                      prodaja::NaziviTempTablica tablice, int pozicija, fiskal::TKWF* kwf);

    // Set by the opener before the dialog is shown.
    bool OdmahIspisiRacun = false;
    // The sale screen's "Račune fiskaliziraj KASNIJE" is down: the receipt gets its protective
    // code and is left to the subsequent fiscalization.
    bool fiskalizirajKasnije = false;
    // The workstation was started with "/dostava": "Dosta&va (PDV 25%)" is offered; otherwise
    // it is hidden and never applied.
    bool ponudiDostavu = false;
    // The classic screen sells without table positions at position 0: its slips are printed
    // from there when the receipt is paid.
    bool NarudzbeBezPozicije = false;
    bool izborKartice = false;
    bool PozivIzStorniranjaRacuna = false;
    bool PromjenaNacinaPlacanjaRacuna = false;
    bool epay_posterminal = false;
    bool Ne_Inicijaliziraj_Postavke_Placanja = false;
    int FBrojNarudzbe = 0;
    // The till's print forms (read with the till's settings).
    bool RacunNaDokumentIspisiKaoHTML = false;
    bool POSRacunIspisiKaoHTML = false;
    QString POSBlagajnaZaglavljaPaymentPOS_ID;
    // The on-screen letter keyboard is up (the buyer section is open).
    bool AktivanKeybQWERTZ = false;
    // The sale screen shows the items of one course (`slijed`) only.
    bool filtriranSlijed = false;
    int slijed = 0;
    // The receipt holds plant-protection goods verified for the buyer: its sale is to be reported
    // (the classic screen's receipts).
    bool FitoPotrebnaPrijavaProdaje = false;

    // The sale screen's operations the dialog calls; the opener sets them.
    rtl::Hook<bool(int kojiPopust)> UnosPopustaNaRacun{
        "TfrmPOSKnjizenjeNacinPlacanjaNovo::UnosPopustaNaRacun"};
    rtl::Hook<void()> InicijalizirajPopust1NaRacun{
        "TfrmPOSKnjizenjeNacinPlacanjaNovo::InicijalizirajPopust1NaRacun"};
    rtl::Hook<void()> FiltrirajStavkePremaSlijedu{
        "TfrmPOSKnjizenjeNacinPlacanjaNovo::FiltrirajStavkePremaSlijedu"};

    // The position paid.
    const int PozicijaNacinPlacanja;
    // The screen showed one course when the dialog opened; `slijedPlacanja` is the course
    // paid alone (none: the whole position).
    bool samoFiltriraneStavke = false;
    std::optional<int> slijedPlacanja;
    // The receipt was written (after a confirm), and what it was written as.
    bool RacunKorektan = false;
    QString POSBlagajnaZaglavljeID, POSBlagajnaDokumentID, POSBlagajnaPoslovnaJedinicaID;
    QDateTime POSBlagajnaDatum;
    IshodObrade ishod;

    // Reads the header row and the till, sets the initial split and fills the controls.
    void Pripremi();
    // The confirm buttons: checks, then the issue; true when the receipt was issued.
    bool Potvrdi(bool ispis);
    // The checks before issue over what the dialog holds, with their boxes and questions;
    // nothing is written.
    bool ProvjeriUpisano();
    // What the checks read: the header row and items, overlaid with the dialog's entries.
    PodaciProvjere PodaciZaProvjeru();
    // The card part charged on the till's terminal before the receipt is written (pos/uredaji);
    // true when the receipt may be written.
    bool PayPOSTerminal(rtl::Currency kartice);
    // The transaction charged by this confirm, reversed on the terminal when its receipt was not
    // written; the text for the cashier (empty when nothing was charged or it was written).
    QString StornirajNaplatuBezRacuna();

    // The header's total and receipt discounts read again, the initial split and the till's
    // default method.
    void PopuniNacinePlacanja();
    // "Popust po rn. [F6]" and "Dodatni popust": the sale screen's receipt discount, then the
    // new total split again.
    void btnPopustPoRacunuClick(int kojiPopust);
    void btnPopust1PoRacunuClick();
    void btnPopust2PoRacunuClick();
    // The fiscal mode under the buttons: test in red, production in green.
    void PodesiLabModFiskalizatora();
    // The buyer's description lines and contact emptied (the zero buttons of on document and
    // credit).
    void PonistiOpise();
    void DodajNa(NacinPlacanja n);
    void Nuliraj(NacinPlacanja n);
    void FokusirajPP();
    void PodesiFilterZaPP(const QString& vrsta);
    // The chosen partner's second name, tax number and place under the partner box.
    void PodesiInfoPP();
    // Leaving the OIB box: the number checked, an unknown one offered as a new partner.
    void dbeOIBExit();
    // A new partner from the typed buyer data, chosen for the receipt.
    void DirektnoDodajPoslovnogPartnera();
    // A new partner through the quick-add form, chosen for the receipt.
    void PrikaziFormuZaDodavanjePoslovnogPartnera();
    // The hidden test buttons of the cloud terminal: a payment request of the receipt's card
    // part, and the token request.
    void btnTeyaTestClick();
    void btnTeyaTokenTestClick();

    // The controls' handlers.
    void btnDodajNaUplataClick();
    void dbeGotovinaExit();
    void dbeUplataExit();
    // The card amount proposes the till's card kind; a zero amount clears it.
    void dbeKarticeChange();
    void leDokumentExit();
    void cbFisOznakaParagonRacunaClick();
    void btnPoslovniPartnerClick();
    void btnDodajPPClick();
    void dbeOIBEnter();
    // A partner chosen from the list: the document or credit steps and the information labels;
    // leaving the box also rebuilds the contact list.
    void lbPoslovniPartnerClick();
    void lePoslovniPartnerExit();
    // A contact chosen from its list: on a document sale the document step and the contact's
    // receipt description; leaving the box also puts the description (or none) of a contact.
    void lbPoslovniPartnerKontaktClick();
    void lePoslovniPartnerKontaktExit();
    void btnPotvrdiSaIspisomClick();
    void btnPotvrdiBezIspisaClick();
    void pcNacinPlacanjaChange();
    // On-screen keyboards in use: the dialog beside the main window's left edge, the numeric
    // keyboard beside the dialog.
    void FormResize();
    // On-screen keyboards in use: the dialog takes the focus back.
    void FormDeactivate();

    prodaja::PlacanjaZaglavlja placanja;

    QTabWidget* pcNacinPlacanja;
    QMap<NacinPlacanja, QDoubleSpinBox*> iznosi;
    QMap<NacinPlacanja, QPushButton*> gumbiDodaj;
    QMap<NacinPlacanja, QPushButton*> gumbiNula;
    QMap<NacinPlacanja, QLabel*> oznake;
    QComboBox* leKartica;
    QComboBox* leDokument;
    QLabel* labUkupanIznos;
    QLabel* labIznosRacuna;
    QLabel* labUkupno;
    QDoubleSpinBox* dbeUplata;
    QPushButton* btnDodajNaUplata;
    QLabel* labZaVratiti;
    QPushButton* btnPopust1PoRacunu;
    QPushButton* btnPopust2PoRacunu;
    QLineEdit* dbePopust1;
    QLineEdit* dbePopust2;
    QLabel* labFakturira;
    QCheckBox* cbFisOznakaParagonRacuna;
    QLabel* labOznakaParagon;
    QLineEdit* dbeFisOznakaParagonRacuna;
    QCheckBox* cbDostava;
    QPushButton* btnPoslovniPartner;
    QGroupBox* gbPoslovniPartner;
    QComboBox* lePoslovniPartner;
    QPushButton *lbPoslovniPartner, *lbPoslovniPartnerKontakt, *lbMjestoTroska, *btnDodajPP;
    QLabel *labInfoPPNaziv2, *labInfoPPOIB, *labInfoPPMjesto;
    QComboBox* lePoslovniPartnerKontakt;
    QLabel* labKontakt;
    QComboBox* leMjestoTroskaNaziv;
    QLabel* labKupac;
    QLineEdit *dbeNaziv1, *dbeNaziv2, *dbeAdresa, *dbeMjesto, *dbeOIB, *dbeOpis;
    QPlainTextEdit *memOpis, *memNapomena;
    QLabel* labModFiskalizatora;
    QPushButton* btnPotvrdiSaIspisom;
    QPushButton* btnPotvrdiBezIspisa;
    QPushButton* btnOdustani;
    QPushButton* btnTeyaTest;
    QPushButton* btnTeyaTokenTest;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The dialog's own keys (F12 or Page Down issue and print, F6 the receipt discount, Alt+T/V/K/
    // D/U credit, delivery, card, on document, deferred; Enter as Tab when the user wants it): true
    // when the key was the dialog's.
    bool TipkaDijaloga(const QKeyEvent& e);
    // The kitchen and bar slips of the paid position's items not yet sent.
    void IspisiNarudzbenice();
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void izaberiNovogPartnera(const QString& id, const QString& naziv);
    void prikaziIznose();
    void citajIznose();
    void napuniPartnere(const QString& filter);
    void napuniKontakte();
    void odaberi(QComboBox* box, const QString& id);
    QString odabrano(const QComboBox* box) const;
    void spremiZaglavlje();
    void PodesiNaDokumentPP();
    void PodesiNaKreditPP();
    // A contact chosen for a sale on document: the header's document kind from it.
    void DokumentKontakta();
    // The keyboards placed beside the dialog again, the letter keyboard while it is up.
    void postaviTipkovnice();
    // The lookup box filled with the entries; the first entry is empty.
    static void napuni(QComboBox* box, const QList<prodaja::StavkaIzbora>& stavke);

    ado::TADOConnection& conn_;
    prodaja::NaziviTempTablica t_;
    prodaja::NaplataPOSRacuna naplata_; // the receipt's header, lookups and the partner's document kinds
    fiskal::TKWF* kwf_;
    QString poslovnaJedinicaID_; // the receipt's business unit (its fiscal certificate)
    QJsonObject blagajna_;       // the till's row, columns by lower-case name
    QString zaglavljeID_;        // the header row the dialog works on
    QString kartica_, dokument_, partner_, kontakt_, mjestoTroska_;
    QString filterPP_; // the partner list's filter of the sale kind
    bool punjenje_ = false;
    bool provjeraOIB_ = false;
    // The transaction charged now by the confirm under way (none: nothing was charged).
    QString naplacenaTransakcija_;
    uredaji::ZahtjevNaplateTerminalom zahtjevTerminalu(rtl::Currency kartice) const;
};

} // namespace pos::naplata
