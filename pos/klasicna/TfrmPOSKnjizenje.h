#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/rtl/Hook.h"
#include "pos/dijalozi/KupacRacuna.h"
#include "pos/klasicna/AutomatskiPrikazPozicija.h"
#include "pos/klasicna/KlasicniRacun.h"
#include "pos/prodaja/BrojNarudzbe.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/KeksPayZaslona.h"
#include "pos/prodaja/ObracunStavkePOS.h"
#include "pos/prodaja/PaneliProdaje.h"
#include "pos/prodaja/RobaProdaje.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/ZaslonProdaje.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

namespace pos::klasicna {

class TfrmPOSKnjizenje;

// What the classic sale screen hands on: the payment dialog over the receipt of a position of
// its tables (true when the receipt was issued), and the opener of a new screen for a table
// position.
struct UslugeKlasicneProdaje {
    rtl::Hook<bool(TfrmPOSKnjizenje& zaslon, const prodaja::OtvaranjePlacanja& o)> OtvoriNacinPlacanja{
        "pos::klasicna::UslugeKlasicneProdaje::OtvoriNacinPlacanja"};
    rtl::Hook<void(int pozicija)> OtvoriPoziciju{"pos::klasicna::UslugeKlasicneProdaje::OtvoriPoziciju"};
};
UslugeKlasicneProdaje& uslugeKlasicneProdaje();

// Why the register row of the screen cannot serve (empty when it can): not found by its number,
// no business unit or default document, or the same document for sales on document and on
// credit. `nadena` tells whether the register's row was found.
QString GreskaBlagajneKlasicneProdaje(bool nadena, int oznaka, const QString& poslovnaJedinicaID,
                                      const QString& dokumentID, const QString& dokumentNaKreditID);

// The position of a classic screen read from its caption ("... Poz: 7 Rač: 3"); 0 without one.
int PozicijaIzNaslova(const QString& naslov);

// "POS Izdavanje računa", the classic sale screen: one receipt of one register in its own set
// of temporary tables (the header holds one row), at the table position the screen holds (0
// without one). The item, discount, course, order and closing rules are the till's
// (UpisStavke, PopustNaRacunPOS, PozicijeProdaje, NarudzbeKuhinjiISanku, BrojNarudzbe, the
// phytosanitary checks); the screen only wires them.
class TfrmPOSKnjizenje : public framework::TfrmInheritForm, public prodaja::ZaslonProdaje {
    Q_OBJECT
public:
    TfrmPOSKnjizenje(QWidget* owner, ado::TADOConnection& conn, prodaja::PokretanjeProdaje pokretanje,
                     int InicPozicija, bool UnosPozicije, const QString& NazivTabliceZaglavlja,
                     bool NoviRacun);

    // What the opener gave the screen (the payment dialog reads the workstation's delivery switch).
    const prodaja::PokretanjeProdaje& Pokretanje() const { return p_; }

    void FormShow() override;
    void FormActivate() override;
    void FormClose(framework::TCloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QChar& key) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;

    prodaja::KontekstZaslonaProdaje KontekstProdaje() const override;
    void OsvjeziNakonProzora() override;
    // A storno or replacement receipt that a window built beside this screen's own receipt is
    // paid at its position; one not paid is taken out of the tables again, so the screen keeps
    // its own receipt only and the issued receipt may be cancelled later.
    bool PlatiPoziciju(const prodaja::OtvaranjePlacanja& o) override;

    // The top bar: the price list of the goods, goods or classifier search.
    void cbNacinObracunaClick();
    void PodesiNacinObracuna(bool qRobaRequery, bool postavitiFokus);
    void cbNacinPretrageClick();
    void PodesiNacinPretrage();
    void btnNacinPretrageClick();
    // Re-reads the items and the goods on sale.
    void btnOsvjeziRobuClick();
    // The search box's keys: Down and Up move in the items, Esc empties it; in classifier search
    // a letter is a classifier's quick key. True when the key was used.
    bool edtRobaKeyDown(int key);
    bool edtRobaKeyPress(QChar key);
    // The receipt's buyer and cost centre: each change writes the receipt's description lines.
    void qTempZaglavljaPoslovniPartnerIDChange();
    void qTempZaglavljaMjestoTroskaIDChange();
    // The item commands of the list's navigator, logged before they act.
    enum class AkcijaNavigatora { Dodaj, Obrisi, Azuriraj };
    void dbnCommandBeforeAction(AkcijaNavigatora akcija);

    // Item commands.
    void edtRobaTrazi();
    void DodajStavku(double kolicina);
    void ObrisiStavku();
    void btnPonistiSveStavkeClick();
    void btnUnosKolicineClick();
    void btnUnosRabataClick();
    void btnUnosCijeneClick();
    void btnUnosIznosaClick();
    // "&Traži": the find dialog over the receipt's items (of the course shown); the item found
    // becomes the current one.
    void btnStavkeTraziClick();
    // The total entered (clicked): goods buttons holding the focus go and the focus returns.
    void dbeUkupanIznosEnter();
    // The panels: entering the classifiers while a goods button holds the focus takes the goods
    // buttons away; entering the goods or pressing the top or the command bar closes the extra
    // menu and the card panel; a double click on the top bar puts the window back at 0, 0.
    void ScrollBoxKlasifikatoriEnter();
    void ScrollBoxRobaEnter();
    void pnlGoreClick();
    void pnlStavkeCommandClick();
    void pnlGoreDblClick();
    void ZatvoriDodatniIzbornik();
    QFrame* pnlGore;
    QFrame* pnlStavkeCommand;
    bool IzaberiDjelatnika();
    void btnIzborDjelatnikaClick() { IzaberiDjelatnika(); }
    // The clerk identification box: a click takes away goods buttons that hold the focus; ticked,
    // the clerk is identified after every issued receipt.
    void cbUvijekIdentificirajDjelatnikaClick();
    // The stock of the current item's goods, and its stock per business unit ("Stanje:").
    void PrikaziStanje();
    void LabelStanjeClick();
    // Receipt discounts.
    void IzracunajPopust(int kojiPopust, double popustPosto);
    bool UnosPopustaNaRacun(int kojiPopust);
    void InicijalizirajPopust1NaRacun();
    // Closing: the payment step.
    void btnNacinPlacanjaClick();
    // "&Način plaćanja" (a touch till that prints at once): the payment dialog without printing,
    // the till's default buyer's receipt discounts first when the receipt has no buyer.
    void btnNacinPlacanja2Click();
    void OsvjeziStavke();
    // After an issued receipt: a new header (the next number) for the next one.
    void SljedeciRacun();

    // Table positions, serving courses, order numbers, kitchen and bar slips.
    void IzborPozicije();
    void PostaviNaslovRacuna();
    bool UpravljanjeSlijedom(const QString& znak);
    void FiltrirajStavkePremaSlijedu();
    void btnRekapitulacijaSlijedaClick();
    void btnSlijedPlusClick();
    void btnSlijedMinusClick();
    void btnSlijedPlusPoredakClick();
    void btnSlijedMinusPoredakClick();
    void btnFiltrirajSlijedClick();
    // Runs the automatic position display only in the classic screen whose receipt stands at
    // that position.
    void PodesiTimerPozicije(int pozicijaZaTimer);
    void timerPozicijeIzborTimer();
    void InicBrojNarudzbe();
    void PovecajBrojNarudzbe();
    void btnNarudzbenicaKuhinjiClick();
    void IspisNarudzbeniceKuhinji();
    void IspisNarudzbeniceSanku();
    // "Rekapitulacija pozicije": the receipt's recapitulation shown, printed on Yes.
    void mnuBtnRekapitulacijaPozicijeClick();
    // The classic screen that holds the position, other than this one.
    TfrmPOSKnjizenje* ZaslonPozicije(int pozicija) const;
    // Another open classic screen with its shift chosen; none when this is the only one.
    const TfrmPOSKnjizenje* OtvoreniKlasicniZaslon() const;

    // The extra menu's commands.
    void IspisIzdanihRacuna();
    void mnuBtnIspisIzdanihRacunaClick() { IspisIzdanihRacuna(); }
    // "Zaključi račun - načini plaćanja (F12)": the closing as F12 does it.
    void mnuBtnZakljuciRacunNaciniPlacanjaClick() { btnNacinPlacanjaClick(); }
    void mnuBtnStoniranjeIzdanogRacunaClick();
    void mnuBtnPromjenaNacinaPlacanjaClick();
    void mnuBtnPromjenaPoslovnogPartneraClick();
    // "Nagrada (napojnica)" and "Nagrada": the tip of an issued receipt of this till (receipts of
    // 1 January 2024 on).
    void mnuBtnNagradaClick();
    void mnuBtnProvjeriLimitNaDokumentZaKupcaClick();
    void mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick();
    // "Račune fiskaliziraj KASNIJE": pressed after the question, the receipts closed meanwhile
    // are not fiscalized at once (nor the tips); released, they are again. Each choice is logged.
    void btnPreskociFiskalizacijuClick();
    // Ctrl+B and "Unos serijskih brojeva (Ctrl+B)" (`bezuvjetno`), and after an added item for
    // goods that take serial numbers: the current item's serial numbers.
    void OtvoriUnosSerijskihBrojeva(bool bezuvjetno);
    void mnuBtnUnosSerijskihBrojevaClick() { OtvoriUnosSerijskihBrojeva(true); }
    // Alt+L and "Otvori ladicu (Alt+L)": the cash drawer of the receipt printer.
    void mnuBtnOtvoriLadicuClick();
    // "Izbor smjene": the receipt's shift (and the main window's shift and date) chosen again.
    void btnIzborSmjeneClick();
    // "Kartica": with the till's card terminal ticked the receipt is closed on cards at once;
    // else the panel of the active payment cards opens above the button, and a card pressed
    // there closes the receipt on that card.
    void btnIzborKarticaClick();
    void UcitajPanelIzboraKartica();
    void btnDugmeIzboraKarticaClick(const QString& karticaID);
    void mnuBtnAzurirajStanjeZalihaClick();
    void AzurirajStanjeZaliha();
    void btnRekapitulacijaRacunaClick();
    void btnKeksPayProvjeraPlacanjaClick();
    void btnIzradiRacunIzDokumenataClick();
    void IzradiRacunIzDokumenata();
    void btnInicijalizirajBojeGumbovaClick();
    void OtvoriFormuIzbornika(const QString& forma, const char* nacin = nullptr);

    // The classifier grid, the goods buttons and the favourites bar: what they offer is the
    // till's (PaneliProdaje), an item is added through DodajStavku.
    void UcitajKlasifikatore();
    void UcitajFavoriteBar();
    void PonudiRobu(const QString& klasifikatorID, const QString& filterNaziva = {});
    void UkloniDugmadRobe();
    void UcitajDugmadKlasifikatora();
    void btnDugmeKlasifikatoraClick(int rbr);
    void btnDugmeRobeClick(int rbr);
    // Keyboard mode (the goods buttons of a till that hides them after a choice take the focus):
    // the entered button is emphasised and the other controls wait; a typed letter goes to the
    // first button of that letter, Up and Down move a row of the grid.
    void btnDugmeRobeEnter(int rbr);
    bool btnDugmeRobeKeyPress(const QChar& znak);
    bool btDugmeRobeKeyDown(int key);
    int PotraziDugmeRobe(const QString& prvoSlovo);
    void PodesiBojuFokusiranogDugmetaRobe(int rbr, bool naglasi);
    static int IndexInParent(const QWidget* kontrola);
    bool dugmeRobeFokusirano = false;
    void btnDugmeFavoriteBaraClick(const QString& robaID);
    void btnPonudiRobuClick();
    void btnServisiClick();
    void btnPovratakClick();
    void grdKlasifikatoriEnter();
    // Entering the item list closes the menus; a key there returns to the search box.
    void grdRacunEnter();
    void grdRacunKeyDown();
    void grdKlasifikatoriDblClick();
    // Enter offers the current classifier's goods, Esc returns to the search box; true when
    // the key was used.
    bool grdKlasifikatoriKeyPress(int key);

    // The background checks the unit switches on (their boxes ticked on the services panel):
    // tips and receipts still to be fiscalized, the timed sales conditions.
    void PokreniPozadinskeProvjere();
    void timerProvjeraFiskalizacijeNagradaTimer();
    void timerProvjeraFiskalizacijeRacunaTimer();
    QTimer* timerProvjeraFiskalizacijeNagrada = nullptr;
    QTimer* timerProvjeraFiskalizacijeRacuna = nullptr;
    // The till's timed sales conditions switch the price list (unless it was chosen by hand;
    // ticking "Prodajni uvjeti" again gives it back to them).
    void timerProdajniUvjetiTimer();
    QTimer* timerProdajniUvjeti = nullptr;
    // A cancelled receipt told to the web service, or kept for the notification timer, which
    // sends the kept notices every minute until they are gone.
    void ObavijestiPonistenje();
    void timerPonistavanjePozicijeTimer();
    QTimer* timerPonistavanjePozicije = nullptr;
    // New data waiting on the transfer server show the sign beside the search box.
    void timerFTPProvjeriUvozNaPosTimer();
    QTimer* timerFTPProvjeriUvozNaPos = nullptr;
    QLabel* imgFTPProvjeriUvozNaPos;
    // Web orders waiting on the product's web service show their sign beside the search box
    // (it stays until the screen closes).
    void timerProvjeraWelmoServiceNarudzbiTimer();
    void PrikaziPnlWelmoServiceInfo();
    QTimer* timerProvjeraWelmoServiceNarudzbi = nullptr;
    QLabel* imgNovaNarudzba;
    // KEKS Pay: the till's payments checked every interval of the unit ("Keks PAY aktivan").
    std::unique_ptr<prodaja::KeksPayZaslona> keksPay;

    // The phytosanitary checks (shown when the entity sells plant-protection goods).
    void mnuValidacijaKupcaClick();
    void mnuValidacijaProdavateljaClick();
    void mnuVerifikacijaNarudzbeClick();
    void mnuPrikazZahtjevaClick();
    // "Preuzimanje Fis kataloga" shows the period panel; "&Uvezi" downloads the catalogue of the
    // period, "&Zatvori" hides the panel.
    void mnuPreuzimanjeFisKatalogaClick();
    void btnUveziClick();
    // The receipt at the position is to be reported to the phytosanitary system once issued: the
    // entity sells plant-protection goods and some of its items were verified for the buyer.
    bool FitoPotrebnaPrijavaProdaje(int pozicija) const;

    const prodaja::NaziviTempTablica& tablice() const { return t_; }
    QString blagajnaID() const { return blagajnaID_; }
    double IznosUkupno() const;

    bool FNoviRacun;
    bool FUnosPozicije;
    int FInicPozicija;
    int tekucaPozicija = 0;
    bool formaPrekinuta = false;
    // The start ran: the work area hides and shows the screen again when another window comes
    // over it, which must not start the sale anew.
    bool pokrenuto_ = false;
    bool roUSustavuPDV = true;
    bool filtriranSlijed = false;
    // Set while the closing of the receipt hands its card part to the till's card terminal.
    bool epay_posterminal_aktivan = false;
    // Set while the closing runs: the cashier chose card payment (the whole total starts on
    // cards), and the payment dialog is not to apply the till's default payment method.
    bool izabranaKartica = false;
    bool neinicijaliziraj_postavke = false;
    // Shared by all classic screens: the course new items get, the unit's order numbers.
    static inline int trenutniSlijed = 1;
    // Shared by all classic screens: the price list was chosen by hand.
    static inline bool rucniOdabirCjenika = false;
    bool fokusNaDugmeRobe = false;
    bool obracunajPorezNaPotrosnju = false;
    bool obracunajPovratnuNaknadu = false;
    // The entity's stock check and the user's wish not to be warned, read at the start.
    bool kontrolaMinusa_ = false;
    bool neUpozoriNaMinus_ = false;
    // The automatic position display: the register's seconds, the idle count, the pointer.
    AutomatskiPrikazPozicija prikazPozicija;
    QPointer<QWidget> fokusiranaForma;
    // The form that has the focus: an open modal dialog, else the form of the focused control.
    static QWidget* FokusiranaFormaSada();
    static inline prodaja::BrojeviNarudzbe brojeviNarudzbe;

    // From the register: the goods buttons go once an item is chosen (with the back button
    // shown); the favourites bar is shown.
    bool SakrijDugmadRobePoIzboruRobe = false;
    bool PrikazFavoriteBar = false;

    QLabel* labNacinObracuna;
    QComboBox* cbNacinObracuna;
    QComboBox* cbNacinPretrage;
    QPushButton* btnNacinPretrage;
    QComboBox* lePoslovniPartner;
    QComboBox* leMjestoTroska;
    QTimer* timerPozicijeIzbor;
    QLabel* dbeTimerPozicije;
    QLineEdit* edtRoba;
    QPushButton* btnPonudiRobu;
    QPushButton* btnPovratak;
    QPushButton* btnServisi;
    QFrame* pnlServisi;
    QCheckBox* cbPayPOSTerminal;
    QTableWidget* grdKlasifikatori;
    QScrollArea* ScrollBoxRoba;
    // Touch mode: the classifiers as buttons instead of the grid.
    QScrollArea* ScrollBoxKlasifikatori;
    QFrame* pnlFavoriteBar;
    QTableWidget* grdRacun;
    QLabel* dbeUkupanIznos;
    QCheckBox* cbUvijekIdentificirajDjelatnika;
    QPushButton* LabelStanje;
    QLabel* dbeStanjeVeleprodaje;
    QPushButton* btnUnosRabata;
    QPushButton* btnStavkeTrazi;
    QPushButton* btnUnosCijene;
    QPushButton* btnUnosIznosa;
    QPushButton* btnUnosKolicine;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnPonistiSveStavke;
    QPushButton* btnIzborDjelatnika;
    QPushButton* btnNacinPlacanja;
    QPushButton* btnNacinPlacanja2;
    QPushButton* btnNagrada;
    QPushButton* btnIzborSmjene;
    QPushButton* btnIzborKartica;
    QFrame* pnlIzborKartica;
    QPushButton* btnIzborPozicije;
    QLabel* dbeSlijed;
    QPushButton* btnSlijedMinusPoredak;
    QPushButton* btnSlijedPlusPoredak;
    QPushButton* btnSlijedMinus;
    QPushButton* btnSlijedPlus;
    QPushButton* btnFiltrirajSlijed;
    QPushButton* btnRekapitulacijaSlijeda;
    QPushButton* btnNarudzbenicaKuhinji;
    QLabel* lbBrojNarudzbe;
    QPushButton* btnDodatno;
    QMenu* mnuDodatno;
    QFrame* pnlSlijed;
    QFrame* pnlFito;
    QPushButton* btnVerifikacijaKupca;
    QPushButton* btnVerifikacijaNarudzbe;
    QLineEdit* dbeKategorijaKupca;
    QPushButton* btnFis;
    QPushButton* btnPreskociFiskalizaciju;
    QMenu* mnuFis;
    QFrame* pnlOdDoDatuma;
    QDateEdit* edtOdDatuma;
    QDateEdit* edtDoDatuma;
    QPushButton* btnUvezi;
    QPushButton* btnZatvoriDatum;

private:
    prodaja::UvjetiBlagajne uvjeti() const;
    // The screen's receipt: its queries over the till and its temporary tables.
    KlasicniRacun racun() const { return KlasicniRacun(conn_, t_); }
    QString tekucaStavka() const;
    // Whether the item (every item, when none is named) was already sent to the kitchen.
    bool poslanaKuhinji(const QString& stavkaID) const;
    // The item's column as the entry dialog shows it ("," before the decimals).
    QString vrijednostStavke(const QString& stavkaID, const QString& stupac) const;
    // A column of the current item through the value entry, after the goods' locks.
    void promijeniStavku(prodaja::PromijenjenaKolona kolona, const QString& stupac, const QString& natpis);
    // The extended entry unless the register keeps the old way (false then: nothing was done).
    bool prosireniUnos(const QString& fokusPolje);
    QString tekucaRobaStavke() const;
    void prekini(const QString& razlog);
    QString filterSlijeda() const;
    bool upisPologa();
    bool upisiZaglavlje();
    bool izaberiPocetnuPoziciju();
    // The closing of the receipt (F12, the menu, a card, "&Način plaćanja"): the checks, the
    // total and the payment dialog; with `kartica` the cashier chose cards (`karticaID`: that
    // card on the header); with `naciniPlacanja` the dialog neither prints at once nor takes
    // the till's defaults.
    void zakljuciRacun(bool kartica, const QString& karticaID, bool naciniPlacanja = false);
    // The till's default buyer's discounts 1 and 2 on every item of a receipt without a buyer.
    void popustZadanogKupca();
    // The notification timer started (made at its first start): kept notices go out every minute.
    void pokreniTimerObavijesti();
    bool opasneKemikalije() const;
    bool prazanRacun();
    void izgradiDodatniIzbornik();
    void izgradiFis();
    void izgradiPanele();
    void dodajRobu(int indeks);
    // The activity log's text of the receipt, with no item line, the current item's or all.
    enum class StavkeAktivnosti { Bez, Tekuca, Sve };
    QString tekstAktivnosti(StavkeAktivnosti stavke) const;
    void izgradiOpcije();
    void poveziTipke();
    void napredak(int polozaj, const QString& tekst);
    void ucitajKupce();
    void ucitajMjestaTroska();
    void prikaziKupca();
    void spremiOpise(const dijalozi::KupacR1R2& k, const QString& mjestoTroskaID);
    bool fokusiranZaslon() const;

    ado::TADOConnection& conn_;
    prodaja::PokretanjeProdaje p_;
    prodaja::NaziviTempTablica t_;
    QString blagajnaID_, pjID_, dokumentID_;
    QString paymentPosID_;          // the till's card terminal (PostavkePaymentPOS), empty without one
    bool odmahIspisiRacun_ = false; // the till prints the receipt at once on closing
    QString smjenaID_;
    int smjenaOznaka_ = 0;
    QDate datum_;
    QList<prodaja::RobaProdaje> roba_;
    QList<prodaja::KlasifikatorProdaje> klasifikatori_;
    QList<prodaja::FavoritProdaje> favoriti_;
    QList<prodaja::KarticaProdaje> kartice_;
    // The button grids by the register's columns (the defaults where they are empty).
    prodaja::RasporedMreze rasporedRobe_, rasporedKlasifikatora_, rasporedFavorita_;
    int tekucaRoba_ = -1;
    QPointer<QWidget> napredak_;
    bool punjenjeKupca_ = false;
    // The context of the program-wide focus watch that enters the button boxes: a member, so the
    // watch ends before the screen's controls go.
    QObject ulaziOkvira_;
    // A background check of any classic screen is running (a tick of each waits for the next).
    static inline bool pozadinaZauzeta_ = false;
};

} // namespace pos::klasicna
