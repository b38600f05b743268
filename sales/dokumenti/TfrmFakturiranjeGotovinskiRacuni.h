#pragma once

#include "fiskalmodul/RadnoVrijemeZahtjevi.h"
#include "platform/rtl/Hook.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/vrpca/GotovinskiRacuni.h"

class QCheckBox;

namespace sales::dokumenti {

// What the cash invoice form reads of the main window: the member of staff the opening command
// identified (the main window's DefaultFakturiraDjelatnikID), the fiscalization of one receipt
// (the receipt builder of the shared functions, with the unit's certificate loaded), and the
// program's fiscal object for the premises check (its test mode, the working-hours fetch).
struct GotovinskiServisi {
    rtl::Hook<QString()> IdentificiraniDjelatnik{"GotovinskiServisi::IdentificiraniDjelatnik"};
    rtl::Hook<bool(const QString& poslovnaJedinicaID, const QString& zaglavljeID)> FiskalizirajRacun{
        "GotovinskiServisi::FiskalizirajRacun"};
    rtl::Hook<bool()> FiskalniTestniNacin{"GotovinskiServisi::FiskalniTestniNacin"};
    rtl::Hook<QString(const fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev&)>
        DohvatiRadnoVrijeme{"GotovinskiServisi::DohvatiRadnoVrijeme"};
    // The ribbon's opener: the main window's "/GOT" unit and kind and its identified clerk, the
    // clerk it identified written back, and the main window's notice before cash invoices.
    rtl::Hook<shell::vrpca::GotovinskiKontekst()> KontekstOtvaranja{"GotovinskiServisi::KontekstOtvaranja"};
    rtl::Hook<void(const QString& djelatnikID)> PostaviDjelatnika{"GotovinskiServisi::PostaviDjelatnika"};
    rtl::Hook<void()> Obavijest{"GotovinskiServisi::Obavijest"};
    // The tip of a receipt reported to the tax administration with the unit's certificate
    // loaded; true when the service confirmed it.
    rtl::Hook<bool(const QString& poslovnaJedinicaID, const QString& zaglavljeID)> FiskalizirajNagradu{
        "GotovinskiServisi::FiskalizirajNagradu"};
};
GotovinskiServisi& gotovinskiServisi();

// "Knjiženje" of cash invoices: receipts to end buyers (kinds of class "Gotovinski računi" and
// kinds that allow a sale on a transaction account). A short descendant of the sales document
// form: the same header/items base and the same rules, with the cash register's own demands
// (the register day and its float, the identified clerk, registered premises), the retail item
// rules (ObracunGotovinskeStavke) and the closing through the payment-method dialog, which gives
// the final fiscal number, the status "Z" and fiscalizes the receipt.
class TfrmFakturiranjeGotovinskiRacuni : public TfrmFakturiranjeKnjizenje {
    Q_OBJECT
public:
    TfrmFakturiranjeGotovinskiRacuni(QWidget* owner, const QString& modul,
                                     const QString& vrijednostFiltera = {}, const QString& ignoreID = {});
    ~TfrmFakturiranjeGotovinskiRacuni() override;

    QString IgnoreID;
    bool FormActivated = false;

    QLabel* labNefiskaliziranih;
    QPushButton* btnNaknadnaFiskalizacija;
    QCheckBox* cbUvijekIdentificirajDjelatnika;
    QPushButton* btnIzborDjelatnika;
    QLabel* lblUkupanIznos;
    QPushButton* btnZaglavljaNacinPlacanja;
    QPushButton* btnStavkeNacinPlacanja;
    QAction* mnuUnosPoslovnogPartneraZaR1R2;
    QAction* mnuZaglavljaUnosPopusta;
    QAction* mnuUnosOpisaNapomene;
    QAction* IspisiNaPOSPrinter;
    QAction* mnuGenerirajNoviDokument;
    // "Unos vrste posla /zadatak /task" of the posting menu: the kind of work picked from its list
    // first (the sales form's item of that caption, which only opens the dialog, is hidden here).
    QAction* Unosvrsteposlazadataktask1;
    QAction* mnuNagrada;
    // The receipt's preview menu, popped up by the arrows beside "Pregled" on both pages. The
    // sales form's preview menu (mnuPregled) and its button stay hidden on this form.
    QPushButton* btnZaglavljaPregledMenu;
    QPushButton* btnStavkePregledMenu;
    QMenu* mnuPregledRacuna;
    QAction* PregledDokumenta;
    QAction* PregleddokumenatasacijenamabezPDVa1;
    QAction* PregledDokumenataUValuti;
    QAction* PregledDokumenataUValutiCijeneBezPDVa;
    QAction* GenerirajOmotnicu;
    // The receipt's items menu ("Dodatno" of the items page). It carries the sales form's two
    // stock-refresh items (mnuOsvjeziStanjeZalihaZaTekucuRobu, mnuOsvjeziStanjeZalihaZaSvuRobu)
    // beside its own; the sales form's items menu (mnuStavkeMenuUnosi) stays hidden here.
    QPushButton* btnStavkeMenuUnosi;
    QMenu* mnuStavkeRacuna;
    QAction* mnuUnosSerijskihBrojeva;
    QAction* mnuUnosAtributaRobe;
    QAction* mnuUnosPozicija;
    QAction* mnuUnosDatumaIRokaUpotrebe;
    QAction* mnuStavkeUnosPopusta;
    QAction* mnuStavkeUnosOpisa;
    // Beside the goods: "..." (the goods list of the header, as typed) and "Pregled pozicija"
    // (where the goods were put on input documents of the entity).
    QPushButton* lbRoba;
    framework::TDBEdit* dbeOsnovnaCijenaIzCjenika;
    QPushButton* btnPregledPozicija;
    ado::TADOQuery* qPregledPozicija;
    ado::TADOQuery* qFakturira;
    ado::TADOQuery* qKartice;
    ado::TADOQuery* qPoslovniPartneri;

    void FormShow() override;
    void FormActivate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QChar& key) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void cmbFilterChange() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    // A receipt's kind of work is entered by its own command (Ctrl+T), not after each save.
    bool UnosVrstePoslaNakonSpremanja() const override { return false; }
    // Ctrl+Shift+B numbers the receipts of the year anew in the order of their old numbers.
    QString PitanjePrenumeriranja(int godina) const override;
    bool PrenumerirajPoDatumu() const override { return false; }
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qZaglavljaDatumChange() override;
    void qZaglavljaPoslovniPartnerIDChange() override;
    void qStavkeRobaIDChange() override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    void mnuZakljuciDokumentClick() override;
    void mnuPonistiStatusDokumentaClick() override;
    void mnuKnjiziUFinancijskoClick() override;
    // "Pregled" (Ctrl+P): a receipt of class "Gotovinski računi" without its protective code
    // is not shown.
    void btnPregledClick() override;
    // "Ispiši na POS printer" (Ctrl+I): the text receipt straight to the workstation's receipt
    // printer; HTML (as "Pregled") without a receipt printer or for a kind that prints HTML there.
    void IspisiNaPOSPrinterClick();
    // The text receipt on the receipt printer in the user's number of copies; nothing without
    // a receipt printer.
    void IspisiKaoTxtNaPOSPrinter();

    // "Način plaćanja / zaključak dokumenta" (F10): the checks, the item total for the fiscal
    // request, then the payment-method dialog, which closes and fiscalizes the receipt.
    void UnesiNacinPlacanjaIZakljuci();
    // The receipt's due date: its date + the entity's payment term (15 when empty).
    void PostaviValutu();
    // The count of closed receipts without a JIR beside its button.
    void PodesiLabNefiskalizirano();
    void btnNaknadnaFiskalizacijaClick();
    void mnuUnosPoslovnogPartneraZaR1R2Click();
    // "Unos popusta na račun": one percentage into the items' discounts.
    void UnosPopustaNaRacun();
    void mnuUnosOpisaNapomeneClick();
    // The staff sign-in ("Izbor djelatnika", and after a confirmed payment while "Uvijek
    // identificiraj djelatnika" is ticked): another member of staff becomes the clerk of the next
    // receipt, with `uZaglavlje` also of the current one; a sign-in given up, or a member of
    // staff missing from the clerk list, closes the form to force a new sign-in.
    void IdentificirajDjelatnika(bool uZaglavlje);
    // Ctrl+Shift+Z on the headers page: the current receipt's status becomes "Z".
    void ZakljuciGotovinskiRacun();
    // "Generiraj novi dokument" (Ctrl+G): the charge document generated from an output receipt.
    void mnuGenerirajNoviDokumentClick();
    // "Unos vrste posla /zadatak /task" of the posting menu: the kind of work picked from its list
    // and written into the header; on OK its lines (mnuUnosVrstePoslaClick).
    void Unosvrsteposlazadataktask1Click();
    // Ctrl+T: the lines of the header's kind of work (the registered dialog "UnosVrstePosla").
    void mnuUnosVrstePoslaClick();
    // "Nagrada (napojnica)": the tip on a fiscalized receipt (TfrmPOSNagrada).
    void mnuNagradaClick();
    // The preview variants: prices without VAT, in the currency of the date's year with English
    // labels for the euro, and both.
    void PregledVarijanta(bool bezPDVa, bool uValuti);
    // "Generiraj omotnicu za dokument": the envelope with the buyer's address.
    void GenerirajOmotnicuClick();
    // The two menu arrows of the items page: refused while an item is being written or without
    // items; else the items menu, or the preview menu 120 pixels higher, centred on the arrow.
    void btnStavkeMenuUnosiClick();
    void btnStavkePregledMenuClick();
    // The item dialogs of the items menu (serial numbers, goods attributes, positions, date and
    // shelf life), each a document dialog of its module: refused while the item is being
    // edited ("Prvo spremite izmjene za tekuću stavku."); one whose module is not in the program
    // says why.
    void UnosUzStavku(const QString& dijalog);
    // Why an item dialog of the purchasing documents is not offered ("" when its module is there).
    static QString RazlogNedostupnostiUnosa(const QString& dijalog);
    // "Unos opisa": the current item's description (framework::TfrmUnosDodatnoStavke).
    void mnuStavkeUnosOpisaClick();
    // "Pregled pozicija": the goods' positions on input documents (TfrmNabavaPregledPozicija).
    void btnPregledPozicijaClick();
    // "...": the goods list of the header opened (as the lookup's key-down) and shown in the
    // goods edits (as their key-up); the focus then goes to "Pregled stanja".
    void lbRobaClick();
    // Leaving a goods lookup edit forward in tab order with something chosen: on to the quantity.
    void leRobaExit(QWidget* lookup, QWidget* sljedeci);
    // Fiscalizes a closed receipt through the shared receipt builder (result not looked at).
    void FiskalizirajZakljuceni(const QString& zaglavljeID);

    // The document kind allows a sale on a transaction account.
    bool Transakcijski() const;
    // The member of staff who issues this workstation's receipts.
    QString Djelatnik() const;

protected:
    std::unique_ptr<ObracunStavke> NoviObracun(NacinObracunaStavke nacin,
                                               const VrijednostiStavke& v) const override;
    void prikaziVrijednosti() override;

private:
    void PrikaziIzbornikStavki(QPushButton* gumb, QMenu* izbornik, int podigni);
    QMetaObject::Connection fokusRobe_;
    void osvjeziUkupanIznos();
    // The opening float of the register day (the first receipt of a day); false: refused.
    bool UnesiPologBlagajne(const QDate& datum);
};

} // namespace sales::dokumenti
