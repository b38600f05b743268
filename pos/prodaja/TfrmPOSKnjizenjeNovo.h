#pragma once

// "POS Izdavanje računa": the touch sale screen. Receipts live per table position in the
// till's temporary tables (TempTablice), so the screen can be closed and opened again, or
// another screen can take a position over. Goods are rung up by buttons (classifiers, goods,
// favourites), by the search box or by code; every item is written by UpisStavke and the
// grid re-reads the table. Closing a receipt hands the position to the payment dialog. The
// till, clerk and item checks and the receipt's queries are the receipt model's (POSRacun).

#include "framework/TfrmInheritForm.h"
#include "pos/prodaja/BrojNarudzbe.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/POSRacun.h"
#include "pos/prodaja/PaneliProdaje.h"
#include "pos/prodaja/PravaStavki.h"
#include "pos/prodaja/RobaProdaje.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/TimeriProdaje.h"
#include "pos/prodaja/ZaslonProdaje.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
class TfrmProgressMali;
} // namespace framework

namespace pos::prodaja {

class KeksPayZaslona;

class StartProdaje;
class UpisStavke;

// What the opener knows when it opens the screen (the main window's till context).
struct PokretanjeProdaje {
    int DefaultPOSBlagajna = 0;                 // the till's mark
    QString RadnaOrganizacijaID;                // the current business entity, whose till it is
    QString DefaultFakturiraDjelatnikID;        // the signed-in clerk
    QDate DefaultPOSDatum;                      // the POS date (today when empty)
    bool TouchScreen = false;                   // the main window's touch mode
    QMap<QString, QString> ekran;               // the settings file's "SCREEN" section
    bool posHttpServerAktivan = false;          // [POSHttpServer] Active
    QString korisnik;                           // the user's name for the questions
    bool UvijekIdentificirajDjelatnika = false; // the till identifies the clerk after every receipt
    bool DefaultDostava = false;                // the payment dialog offers "Dosta&va (PDV 25%)"
};

// The check at a sale screen's start that the business unit's premises and working hours are
// registered with the tax administration (the service asked through the screen's hooks); the
// messages are shown over `zaslon`. False when receipts may not be issued.
bool ProvjeraPrijavePoslovnogProstora(QWidget* zaslon, ado::TADOConnection& conn,
                                      const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      bool welmoWebServisi, bool noviZaslon);

class TfrmPOSKnjizenjeNovo : public framework::TfrmInheritForm, public ZaslonProdaje {
    Q_OBJECT
public:
    TfrmPOSKnjizenjeNovo(QWidget* owner, ado::TADOConnection& conn, PokretanjeProdaje pokretanje,
                         int InicPozicija, bool UnosPozicije, const QString& NazivTabliceZaglavlja,
                         bool NoviRacun);
    ~TfrmPOSKnjizenjeNovo() override;

    // What the opener gave the screen (the payment dialog reads the workstation's delivery switch).
    const PokretanjeProdaje& Pokretanje() const { return p_; }

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QChar& key) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose(framework::TCloseAction& action) override;

    // The start sequence; false when it was abandoned (the message was shown).
    bool Pokreni();
    // The receipt's model over the screen's tables.
    POSRacun racun() const { return POSRacun(conn_, t_); }
    // The progress window of the start: its text and step (the texts are kept in order).
    void Napredak(int korak, const QString& tekst);
    QStringList tekstoviNapretka;
    // Receipts may be issued in the till's premises (the message shown when not).
    bool ProvjeraPrijavePoslovnogProstora();
    // The stock of the current item's goods beside "Stanje:", and its window per business unit.
    void PrikaziStanje();
    void LabelStanjeClick();

    KontekstZaslonaProdaje KontekstProdaje() const override;
    void OsvjeziNakonProzora() override { OsvjeziStavke(); }
    bool PlatiPoziciju(const OtvaranjePlacanja& o) override;

    // Table names.
    const NaziviTempTablica& tablice() const { return t_; }
    QString FNazivTempPosBlagajnaFavorite;

    // Screen state.
    bool FNoviRacun = true;
    bool FUnosPozicije = true;
    int FInicPozicija = 0;
    // The start position is chosen on the floor plan (position entry on, no start position given).
    bool izborNaStartu_ = false;
    int pozicija = 0;
    bool formaPrekinuta = false;
    bool filtriranSlijed = false;
    bool roUSustavuPDV = true;
    bool obracunajPorezNaPotrosnju = false;
    bool obracunajPovratnuNaknadu = false;
    // The entity's stock check and the user's wish not to be warned, read at the start.
    bool kontrolaMinusa_ = false;
    bool neUpozoriNaMinus_ = false;
    bool fokusNaDugmeRobe = false;
    bool dugmeRobeFokusirano = false;
    QString nazivPrvogDugmetaRobe;
    bool izabranaKartica = false;
    bool epay_posterminal_aktivan = false;
    // The payment dialog keeps away the till's default payment method (a receipt printed at once).
    bool neinicijaliziraj_postavke = false;
    bool timerPrikazaPozicijeAktivan = false;
    QString izbrDjelatnikID; // the clerk working on the positions
    // The price list was chosen by hand: the sales conditions leave it alone.
    bool rucniOdabirCjenika = false;
    // The course given to new items; one value for every touch sale screen.
    static inline int trenutniSlijed = 1;
    // The order numbers of the unit, one set for every open screen of this kind.
    static inline BrojeviNarudzbe brojeviNarudzbe;
    QMap<QString, QVariant> ini; // the screen settings by field name (PostavkeZaslona)
    int sekundiDoPrikazaPozicija = 0;

    // The till's register row.
    BlagajnaRacuna blagajna;
    QString smjenaID;
    int smjenaOznaka = 0;
    QDate datum;

    // Data.
    ado::TADOQuery* qTempStavke = nullptr;
    ado::TDataSource* dsTempStavke = nullptr;
    QList<RobaProdaje> roba;
    using Klasifikator = KlasifikatorProdaje;
    QList<Klasifikator> klasifikatori;
    QString tekuciKlasifikatorID; // the goods buttons show this classifier's goods (empty: all)
    QString filterNaziva;         // the goods buttons show goods whose name holds this text
    using Favorit = FavoritProdaje;
    QList<Favorit> favoriti;
    using Kartica = KarticaProdaje;
    QList<Kartica> kartice;

    // Controls.
    QFrame* pnlGore;
    QLabel* lbPozicija;
    QLabel* lbBrojNarudzbe;
    QLabel* labNacinObracuna;
    QComboBox* cbNacinObracuna;
    QComboBox* cbNacinPretrage;
    QLineEdit* edtRoba;
    QPushButton* btnPonudiRobu;
    QLabel* dbeTimerPozicije;
    QLabel* imgPOSHttpServer;
    QFrame* pnlFavoriteBar;
    QScrollArea* ScrollBoxFavoriteBar;
    QFrame* pnlKlasifikatori;
    QScrollArea* ScrollBoxKlasifikatori;
    QFrame* pnlRoba;
    QScrollArea* ScrollBoxRoba;
    QFrame* pnlStavke;
    framework::TDBGrid* grdRacun;
    QLabel* dbeUkupanIznos;
    QFrame* pnlStavkeCommand;
    QPushButton* btnUnosKolicine;
    QPushButton* btnUnosCijene;
    QPushButton* btnUnosIznosa;
    QPushButton* btnUnosRabata;
    QPushButton* btnObrisiStavku;
    QPushButton* btnPonistiSveStavke;
    QPushButton* btnIzborPozicije;
    QPushButton* btnNapomena;
    QPushButton* mnuBtnUnosPoslovnogPartneraZaR1R2racune;
    QPushButton* btnIzborKartica;
    QPushButton* btnIzborSmjene;
    QPushButton* btnNacinPlacanja;
    QPushButton* btnNacinPlacanja2;
    QPushButton* btnNarudzbenicaKuhinji;
    QFrame* pnlIzborKartica;
    QFrame* pnlServisi;
    QCheckBox* cbPayPOSTerminal;
    QCheckBox* cbProdajniUvjeti;
    QCheckBox* cbProvjeraFisRacuna;
    QCheckBox* cbPosProvjera;
    QCheckBox* cbKeksPay;
    QCheckBox* cbProvjeraFisNapojnica;
    QCheckBox* cbWelmoServisi;
    QCheckBox* cbWelmoWebServisi;
    QLabel* imgFTPProvjeriUvozNaPos;
    QLabel* imgNovaNarudzba;
    QLabel* labNefiskaliziranih;
    QPushButton* btnNaknadnaFiskalizacija;
    QPushButton* btnNacinPretrage;
    QPushButton* LabelStanje;
    QLabel* dbeSlijed;
    QPushButton* btnSlijedMinusPoredak;
    QPushButton* btnSlijedPlusPoredak;
    QPushButton* btnSlijedMinus;
    QPushButton* btnSlijedPlus;
    QPushButton* btnFiltrirajSlijed;
    QPushButton* btnPrebaciNaNovuPoziciju;
    QPushButton* btnDodatno;
    QPushButton* btnNagrada;
    QPushButton* btnIzborDjelatnika;
    // Down: the receipts closed now are fiscalized later (the payment dialog reads it).
    QPushButton* btnPreskociFiskalizaciju;
    QCheckBox* cbUvijekIdentificirajDjelatnika;
    QCheckBox* cbKwOrder;
    QFrame* mnuPnlDodatno;
    QPushButton* btnIzbornik;
    QFrame* mnuPnlIzbornik;
    QPushButton *btnSaldozakljucakBlagajne, *btnPregledProdaje, *btnStanjeZaliha;
    QLineEdit* edIznosZadnjegRacuna;
    QLabel* dbeStanjeVeleprodaje;
    QMap<TimerProdaje, QTimer*> timeri;

    // Panels (goods, classifier, favourite, card and attribute buttons).
    void UcitajDugmadRobe();
    void UcitajDugmadKlasifikatora();
    void UcitajFavoriteBar();
    void UcitajPanelIzboraKartica();
    void UkloniDugmadRobe();
    void UkloniDugmadKlasifikatora();
    void UkloniAtributeRobe();
    void KreirajAtributiRobe(const QString& robaID);
    void PodesiBojuIzabranogDugmetaKlasifikatora(int rbr, bool naglasi);
    void PodesiPaneleZaTouchScreen();
    void PodesiGridRacuna(const QString& vrsta);
    void PostaviFokus(const QString& nazivObjekta = {});
    // While a goods button holds the focus (keyboard mode) the commands are locked.
    void PodesiPristupObjektima(bool pristupOmogucen);
    // Closes the pop-ups over the screen (the card panel) and restarts the countdown.
    void ZatvoriDodatniIzbornik();
    void UkloniDugmadFavoriteBara();
    void UkloniDugmadIzboraKartica();
    void PodesiFilterRobeZaTekuciKlasifikator();
    void PodesiLabNefiskalizirano();
    // The unit's order numbering read at the start; the number shown in `lbBrojNarudzbe`.
    void InicBrojNarudzbe();
    // After a receipt was issued: the next order number.
    void PovecajBrojNarudzbe();
    void btnNaknadnaFiskalizacijaClick();
    // Panel handlers.
    void ScrollBoxKlasifikatoriEnter();
    void ScrollBoxRobaEnter();
    void pnlGoreDblClick();
    void cbProdajniUvjetiClick();
    // KEKS Pay on: its check runs every interval of the unit (off without one); off: stopped.
    void cbKeksPayClick();
    void timerKeksPayTimer();
    void timerKeksErrorCheckTimer();
    void cbUvijekIdentificirajDjelatnikaClick();
    // The new-orders picture: hidden, and the online orders checked.
    void imgNovaNarudzbaClick();
    void PostaviNaslovRacuna();
    // The position's header read again (a position chosen, a receipt closed): the receipt's title
    // and the count of receipts still to be fiscalized, which a receipt just issued may have
    // changed. A failed count is shown and leaves the label as it was.
    void OsvjeziZaglavlje();
    // The header row of a position in the temporary tables; false (the error shown) when it fails.
    bool DodajZaglavljePozicije(const QString& operater, int poz);

    // Presses.
    void btnDugmeRobeClick(int rbr);
    void btnDugmeKlasifikatoraClick(int rbr);
    void btnDugmeFavoriteBaraClick(const QString& robaID);
    void btnDugmeIzboraKarticaClick(const QString& karticaID);
    void btnAtributiRobeClick(const QString& atribut);
    void btnIzborKarticaClick();
    void LociranjeZaFavBar(const QString& RobaIDinfo);
    void btnMouseMove() { RestartOdbrojavanja(); }
    void PotraziKlasifikator(const QString& BrziPristup);
    void PonudiRobu(const QString& klasifikatorID);

    // Items.
    bool DodajStavku(double kolicina, const RobaProdaje& r);
    void PotraziRobu(const QString& tekst);
    void btnUnosKolicineClick();
    void btnUnosCijeneClick();
    void btnUnosIznosaClick();
    void btnUnosRabataClick();
    void ObrisiStavku();
    void btnPonistiSveStavkeClick();
    void btnNacinPlacanjaClick();
    // "&Način plaćanja" and the menu's "Zaključi račun - načini plaćanja": the payment dialog with
    // the choice of methods, never printed at once.
    void btnNacinPlacanja2Click();
    // The checks before a receipt is closed and its total written into the header, which the
    // payment dialog starts from; false when the closing stops.
    bool PripremiZakljucakRacuna();
    // The payment dialog on a position; true when it issued the receipt, after which the screen
    // is ready for the next one (NakonIzdanogRacuna).
    bool OtvoriNacinPlacanja(const OtvaranjePlacanja& o);
    // After an issued receipt: the next order number, the kitchen-order application told the
    // table was paid, the sales price list again where the till returns to it, the position
    // emptied (or its course filtered again) and the goods' stock read again, the position
    // chooser on a till with a floor plan, the goods buttons of the classifier built again.
    void NakonIzdanogRacuna(const OtvaranjePlacanja& o);
    // Position entry on a till that has a floor plan.
    bool RadiSPozicijama();
    void OsvjeziNakonPlacanja();
    void btnIzborPozicijeClick();
    // The shift and working-day choice for a proposed day; false when cancelled.
    bool IzaberiSmjenu(const QDate& prijedlog);
    // "Izbor smjene": the chosen shift goes into the position's header.
    void btnIzborSmjeneClick();
    // The position chosen becomes current: a new one gets its header, another clerk's is taken
    // over, the position is held, its course is set.
    void IzborPozicije(int novaPozicija);
    bool OtvorenePozicije(int TrPozicija);
    // The screen holds the current position's lock; released when another is chosen, while the
    // chooser is open and when the screen closes.
    bool DrziPoziciju() const { return drziPoziciju_; }
    void OtpustiPoziciju();
    void AutomatskaInicijalizacijaSljedecegPoredkaSlijeda(int PozicijaZaInicijalizaciju);
    bool UpravljanjeSlijedom(const QString& znak);
    void FiltrirajStavkePremaSlijedu();
    // Receipt discount 1 or 2 asked for and applied to the items shown (with the user's right
    // or another user's authorisation); false when refused or cancelled.
    bool UnosPopustaNaRacun(int kojiPopust);
    // The till's initial discount as discount 1, when the till applies it on payment.
    void InicijalizirajPopust1NaRacun();
    void IspisiRekapitulacijuSlijeda(int pozicijaRekapitulacijeSlijeda);
    void btnPrebaciNaNovuPozicijuClick();
    // "Izbor djelatnika": the clerk signs in and takes the position over; false when the
    // cashier leaves the screen instead.
    bool IzaberiDjelatnika();
    // The extra menu: opened above its button; a window of another part opened by its class.
    void btnDodatnoClick();
    // A window of the extra menu; `nacin` is its mode word ("SamoStorniraj" with value "1": storno only).
    void OtvoriFormuIzbornika(const QString& forma, const char* nacin = nullptr);
    // The menu panel of the till's reports: shown or hidden; each report hides it first.
    void btnIzbornikClick();
    void btnSaldozakljucakBlagajneClick();
    void btnPregledProdajeClick();
    void btnStanjeZalihaClick();
    // A report of the menu panel after its rights: the report right (or another user's
    // authorisation) when asked, then the module's access right.
    void OtvoriIzvjestajIzbornika(const QString& forma, bool pravoIzvjestaja);
    void mnuBtnRekapitulacijaSlijedaClick();
    // The tip of an issued receipt (receipts from 2024 on).
    void mnuBtnNagradaClick();
    void btnPreskociFiskalizacijuClick();
    // Orders (TfrmPOSKnjizenjeNovoNarudzbe.cpp): "&Narudžba" sends the position's new items to
    // KWOrder (with the waiters' server section on and `kwOrder`) and on the kitchen and bar
    // slips; leaving a position sends them before the chooser opens.
    void btnNarudzbenicaKuhinjiClick();
    void PosaljiNarudzbe(bool kwOrder);
    bool PosaljiNarudzbeniceKWOrder(int stol);
    void IspisNarudzbeniceKuhinji();
    void IspisNarudzbeniceSanku();
    void mnuBtnIspisNarudzbeniceKuhinjiISankuClick();
    void mnuBtnRekapitulacijaPozicijeClick();
    void NapustiPoziciju();
    // The till commands of the keys and the extra menu: the cash drawer, the stock update, the
    // issued receipts, the orders (Alt+N sends to KWOrder whatever its box shows), the
    // receipt recapitulation.
    void mnuBtnOtvoriLadicuClick();
    void AzurirajStanjeZaliha();
    void IspisIzdanihRacuna();
    void IspisNarudzbeniceTipkom();
    void btnRelapitulacijaRacunaClick();
    // The keys' other commands: F3, F5, F10, numeric *, + and -.
    void PromijeniNacinPretrage();
    void OsvjeziRobu();
    void PonistiRacunTipkom();
    void UnosKolicineTipkom();
    void PonudiSvuRobuTipkom();
    void ObrisiStavkuTipkom();
    // Plant-protection products (TfrmPOSKnjizenjeNovoFis.cpp), for an entity that sells them:
    // "FIS" opens the menu of the buyer, seller and order checks of the current position.
    QPushButton* btnFis;
    QMenu* mnuFis;
    void btnFisClick();
    void mnuValidacijaKupcaClick();
    void mnuValidacijaProdavateljaClick();
    void mnuVerifikacijaNarudzbeClick();
    // The dialogs (TfrmPOSKnjizenjeNovoDijalozi.cpp): the position chosen on the floor plan (0:
    // none), one value of the current item (none when cancelled), the extended entry, the
    // item's note, its attributes and the receipt's R1/R2 buyer.
    int IzaberiPoziciju();
    std::optional<double> NaknadniUnos(const QString& natpis, const QString& stupac, const QString& tekst,
                                       const RobaProdaje* r);
    bool NaknadniUnosProsireni(const QString& fokusPolje, bool NeUvidNabavnihCijena);
    void btnNapomenaClick();
    void OtvoriUnosAtributaRobe();
    void mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick();
    void PodesiNacinPretrage();
    void PodesiNacinObracuna(bool qRobaRequery, bool postavitiFokus);

    // The position's items and total, read again; the item with the ID stays current.
    void OsvjeziStavke(const QString& stavkaID = {});
    rtl::Currency UkupanIznos() const { return ukupno_; }
    // The current item's ID, empty when the position has none.
    QString TekucaStavka() const;
    const RobaProdaje* RobaPoID(const QString& id) const;

    // Timers.
    void PodesiTimere();
    void timerPozicijeVrijemeTimer();
    void timerProdajniUvjetiTimer();
    void timerProvjeraFiskalizacijeRacunaTimer();
    void timerFTPProvjeriUvozNaPosTimer();
    void timerProvjeraFiskalizacijeNagradaTimer();
    void timerProvjeraWelmoServiceNarudzbiTimer();
    void timerPonistavanjePozicijeTimer();
    // Tells the web service that the receipt was cancelled, or keeps the notice for later.
    void ObavijestiPonistenje();
    void RestartOdbrojavanja();
    // Stops the position timers while a command runs (true) and starts them again (false).
    void PodesiTimerPozicije(bool zaustavi);
    // Keyboard mode: the goods button under the mouse is emphasised and holds the screen.
    void btnDugmeRobeEnter(int rbr);
    // Keyboard mode: the first goods button whose caption begins with the typed letter is
    // emphasised; its number, 0 when none.
    int PotraziDugmeRobe(const QString& prvoSlovo);
    void PodesiBojuFokusiranogDugmetaRobe(int rbr, bool naglasi);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The layout (TfrmPOSKnjizenjeNovoIzgled.cpp): the bars, the receipt, the commands, the
    // services panel, and the buttons' connections.
    void izgradiZaslon();
    void izgradiGornjuTraku(QVBoxLayout* glavni);
    void izgradiStavke(QVBoxLayout* glavni);
    void izgradiKomande(QVBoxLayout* glavni);
    void izgradiServise(QVBoxLayout* glavni);
    void poveziAkcije();
    // The start's sections in their order; each false when the start ends there (the message shown).
    bool ProvjeriSatNaStartu();
    bool UcitajBlagajnuNaStartu();
    bool PripremiNastavak(bool nastavak);
    bool UskladiPostavkeDana(const StartProdaje& start);
    bool UpisiPologNaStartu(const StartProdaje& start, bool nastavak);
    bool PreuzmiPrekinuteRacune(bool nastavak);
    bool PripremiTabliceIPoziciju(QString& identifikator);
    bool UcitajPodatkeJedinice(PostavkeTimera& pt, QString& keksPayTid);
    bool ZauzmiPocetnuPoziciju(const StartProdaje& start);
    void PodesiZaslonNaStartu();
    void PokreniTimereNaStartu(const PostavkeTimera& pt, const QString& keksPayTid);
    void PodesiPaneleNaStartu();
    void izgradiDodatniIzbornik();
    void izgradiIzbornik();
    bool promijeniStavku(PromijenjenaKolona kolona, const QString& stupac, const QString& natpis);
    // The item's discount %, combined with the receipt's discounts into its rebate.
    void upisiPopustStavke(UpisStavke& upis, const QString& stavka, double popust);
    bool pozicijaUklonjena();
    bool dozvoljeno(KomandaStavke k) const;
    void ucitajPodatke();
    UvjetiBlagajne uvjeti() const;
    QToolButton* noviGumb(QWidget* roditelj, const QString& naziv, const RasporedMreze& r, int n,
                          const QString& panelNaziv, const QString& boja);
    QSize velicinaSadrzaja(const RasporedMreze& r, int broj) const;

    ado::TADOConnection& conn_;
    PokretanjeProdaje p_;
    NaziviTempTablica t_;
    rtl::Currency ukupno_;
    bool pokrenuto_ = false;
    bool drziPoziciju_ = false;
    QPointer<framework::TfrmProgressMali> napredak_;
    std::unique_ptr<KeksPayZaslona> keksPay_;
};

} // namespace pos::prodaja
