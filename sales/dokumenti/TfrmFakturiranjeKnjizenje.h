#pragma once

#include "framework/FormRegistry.h"
#include "framework/Odbijanje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "sales/dokumenti/CijenaRobeZaStavku.h"
#include "sales/dokumenti/ObracunStavke.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace framework {
class TDBEdit;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace sales::dokumenti {

// "Knjiženje": the one form on which every kind of sales document is written (offers,
// orders, pro-forma invoices, delivery and issue notes, transfers, returns, invoices and
// invoicing orders) in the modules "Prodaja", "Recepcija" and "Proizvodnja". The header/items
// base does the lifecycle; this form calls the sales rules, which live in plain classes:
// DokumentProdaje (the queries it opens, the header's save and delete checks, the item's change
// check), ObracunStavke (item amounts), PravilaZaglavljaProdaje (numbering, save checks, fiscal
// number, header refresh). Its set-up, what it shows and its dialogs are in
// TfrmFakturiranjeKnjizenjeIzgled.cpp.
class TfrmFakturiranjeKnjizenje : public framework::TfrmInheritZaglavljaStavke,
                                  public framework::DocumentKindPreset {
    Q_OBJECT
    // Read by the work-kind dialog that other modules register ("UnosVrstePosla").
    Q_PROPERTY(QString vrstaPosla MEMBER vrstaPosla)
public:
    TfrmFakturiranjeKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});

    // The header's kind of work when its editing began; empty for a new header.
    QString vrstaPosla;

    // State shared by all open instances.
    static inline QDate PeriodOdDatuma;
    static inline QDate PeriodDoDatuma;
    static inline bool PreracunUkljucen = false;
    static inline bool StavkePromijenjene = false;

    // Goods and quantity of the item when its editing began.
    QString StaraRobaID;
    double StaraKolicina = 0;

    QComboBox* cmbPoslovnaJedinica;
    QLabel* labPeriod_Vrijedi;
    QLabel* lbDatum;
    QLabel* lbBroj;
    framework::TDBEdit* dbeBroj;
    framework::TKWDateEdit* meDatum;
    framework::TKWLookupEdit* lePoslovniPartner;
    QLineEdit* edtValuta;
    framework::TKWDateEdit* meValuta;
    framework::TKWLookupEdit* leFakturira;
    framework::TKWLookupEdit* leNacinPlacanja;
    framework::TDBEdit* dbeFiskalniBroj;
    framework::TDBEdit* dbeDatumIzdavanja;
    // The rest of the sales header: VAT treatment, reference, description, contact, on whose
    // order, cost centre, header discounts and commission, delivery date, billing frequency,
    // e-invoice process and kind. A descendant with a header of its own hides their rows.
    framework::TKWLookupEdit* leObracunPDVa;
    framework::TDBEdit* dbeVeza;
    framework::TDBEdit* dbeOpisZaglavlja;
    framework::TKWLookupEdit* leKontakt;
    framework::TKWLookupEdit* lePoNaloguProdaje;
    framework::TKWLookupEdit* leMjestoTroska;
    framework::TDBEdit* dbePopust1;
    framework::TDBEdit* dbePopust2;
    framework::TDBEdit* dbeProvizija;
    framework::TKWDateEdit* meIsporukaDo;
    QRadioButton* rbTjedno;
    QRadioButton* rbMjesecno;
    QRadioButton* rbTromjesecno;
    QRadioButton* rbGodisnje;
    QRadioButton* rbNeaktivno;
    framework::TKWLookupEdit* lePoslovniProces;
    framework::TKWLookupEdit* leERacunVrstaDokumenta;
    framework::TKWLookupEdit* leVrstaPosla;
    QList<QWidget*> poljaZaglavljaProdaje;
    // "+" beside the partner: the partner quick-add; "<" the document's currency and rate.
    QPushButton* btnNoviPoslovniPartner;
    QPushButton* btnTecajZaglavlje;
    // "&Filtriraj": the period of the header list; the list of F2 e-invoices not fiscalized.
    QPushButton* btnFiltriraj;
    QPushButton* btnNefiskalizirani;
    // Goods of the item: the search field and the lookup edits over the goods list, each
    // showing its own column.
    QLineEdit* edtRoba;
    framework::TKWLookupEdit* leRobaOznaka;
    framework::TKWLookupEdit* leRobaBarKod;
    framework::TKWLookupEdit* leRobaKataloskaOznaka;
    framework::TKWLookupEdit* leRobaKlasifikator;
    framework::TKWLookupEdit* leRobaNaziv;
    framework::TKWLookupEdit* leRobaNaziv2;
    framework::TKWLookupEdit* leRobaNaziv3;
    QLabel* labJedinicaMjere;
    QLabel* lblKPD;
    // "+" beside the goods (F4): the goods quick-add; the goods picture of the item.
    QPushButton* btnNovaRoba;
    QLabel* imgRobaSlika;
    // ">" the item's purchase price in a currency; the LOT number row (by the entity's setting).
    QPushButton* btnTecajStavke;
    QWidget* pnlLOTBroj;
    framework::TDBEdit* dbeLOTBroj;
    QWidget* pnlPlacanje = nullptr;     // the billing frequency buttons, for invoicing orders
    framework::TDBEdit* dbeIzlazKomada; // "Komada:", shown for kinds that enter pieces
    QLabel* labIzlazKomada = nullptr;
    QPushButton* btnInitLotBroj;
    QLineEdit* dbeStanje;
    QLineEdit* dbeVeleprodaja;
    QLineEdit* edtZadnjaIzlaznaCijena;
    QLineEdit* edtZadnjiIzlazniRabatPosto;
    QPushButton* btnZadnjiProdajniUvjetiPrikaz;
    QPushButton* btnPregledStanja;
    framework::TDBEdit* dbeKolicina;
    framework::TDBEdit* dbeCijena;
    framework::TDBEdit* dbeRabatPosto;
    framework::TDBEdit* dbeCijenaSPDVIznos;
    QLineEdit* eCijenaSRabatom;
    QLineEdit* eCijenaSRabatomIznos;
    QLineEdit* ePDV;
    QLineEdit* ePDVIznos;
    QLineEdit* eCijenaSPDV;
    framework::TDBEdit* dbeRabat;
    framework::TDBEdit* dbeRabatIznos;
    QLabel* lblPovratnaNaknada;
    QWidget* pnlPovratnaNaknada;
    framework::TDBEdit* dbePovratnaNaknadaCijena;
    framework::TDBEdit* dbePovratnaNaknadaIznos;
    framework::TDBEdit* dbePDVPosto;
    QLabel* lblPorezNaPotrosnjuPosto;
    framework::TDBEdit* dbePNPPosto;
    QLabel* lblPorezNaPotrosnju;
    QWidget* pnlPorezNaPotrosnju;
    QLineEdit* ePNP;
    QLineEdit* ePNPIznos;
    QLabel* lblRucPosto;
    QLineEdit* eRUCPosto;
    // The goods' purchase price and margin in the sales price list, and the item's margin per unit.
    QLineEdit* dbeNabavnaCijenaIzCjenika;
    QLineEdit* dbeRUCOsnovni;
    QLineEdit* dbeRUCProdajni;
    framework::TDBEdit* dbmStavkeOpis;
    QRadioButton* rbNamjenaNeoporezivo;
    QRadioButton* rbNamjenaPorezNijeUCijeni;
    QRadioButton* rbNamjenaPorezJeUCijeni;
    QPushButton* btnUnosRabataUzStavke;
    QPushButton* btnVlagaZita;
    QPushButton* btnPregled;
    QPushButton* btnERacun;
    QPushButton* btnPregledMenu;
    QMenu* mnuPregled;
    QPushButton* btnStavkeDodatno;
    QMenu* mnuStavkeMenuUnosi;
    QAction* mnuOsvjeziStanjeZalihaZaTekucuRobu;
    QAction* mnuOsvjeziStanjeZalihaZaSvuRobu;
    QAction* mnuUkljuciFaksimil;
    QAction* mnuUkljuciFaksimilNaViseDokumenata;
    QAction* mnuIskljuciFaksimil;
    QAction* mnuUnosVrstePosla;
    QAction* mnuUnosOpisa;
    QAction* mnuGenerirajDokumentZaERacun;
    // The employee authorised for the facsimile on several documents, for that dialog.
    QString FTekuciDjelatnikID;
    QAction* mnuGenerirajFisBrojDatumIzdavanja;
    QAction* mnuOsvjeziZaglavljeDokumenta;
    QMenu* mnuERacun;
    QAction* mnuSlanjeERacuna;
    QAction* mnuERacunInbox = nullptr;
    QAction* mnuERacunOutbox = nullptr;
    QAction* mnuERacunProvjeraStatusa = nullptr;
    QAction* mnuDodatnaProvjeraERacuna = nullptr;
    QAction* mnuPregledERacuna;
    ado::TADOQuery* qFilterPoslovneJedinice;
    ado::TADOQuery* qNamjene;
    ado::TADOQuery* qRoba;
    ado::TADOQuery* qStanjePoJedinicama;
    ado::TADOQuery* qZadnjiProdajniUvjetiPrikaz;

    // The opening commands narrow the kinds by a condition and preselect one by name (or by
    // the user's setting naming it).
    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                               const QString& zadanaPostavka) override;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void cmbFilterChange() override;
    virtual void cmbPoslovnaJedinicaChange();
    // "Vrijedi do:" or "Period obračuna:" by the kind.
    void PodesiLabeluPeriod_Vrijedi();
    // The header grid's "Isporuka do" column, shown only for production orders.
    virtual void PrikaziStupacIsporukaDo();
    // The VAT calculation kinds the current document kind offers.
    void PostaviObracuniPDVaDokument();
    // The query of those kinds, by the purposes the document kind allows.
    QString SqlObracunaPDVaVrste() const;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaAfterEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    // After the base handling, the lines of the header's kind of work (when it has one).
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    // Whether a saved header goes on to the lines of its kind of work.
    virtual bool UnosVrstePoslaNakonSpremanja() const { return true; }
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qStavkeAfterCancel(ado::TDataSet& d) override;
    // Leaving the items page saves an item being written (a failed save keeps the page) and,
    // after items changed, reads the header list again on the same header.
    bool pcZaglavljaStavkeChanging() override;
    void btnZaglavljaClick() override;
    void pnlStavkeUnosEnter() override;

    virtual void qZaglavljaDatumChange();
    virtual void qZaglavljaPoslovnaJedinicaIDChange();
    virtual void qZaglavljaPoslovniPartnerIDChange();
    // The amount in a foreign currency or its rate typed: the amount in home currency follows.
    virtual void qZaglavljaURUkupniIznosChange();
    void qZaglavljaURUkupniIznosUStranojValutiChange();
    void qZaglavljaURUkupniIznosTecajChange();
    // The due date typed: the due-days edit shows the days from the date.
    virtual void qZaglavljaValutaChange();
    // The due days typed: the due date follows the date (unless the kind keeps its own).
    void edtValutaChange();
    // The header list's parameters; over a remote-desktop connection the listed unit must be one
    // the workstation may see.
    virtual void qZaglavljaBeforeOpen(ado::TDataSet& d);
    virtual void qZaglavljaURUkupniIznosValutaIDChange();
    // The VAT treatment chosen: its text for the documents becomes the note (asked over a note).
    virtual void qZaglavljaFakturiranjeObracunPDVaIDChange();
    // A billing frequency button: the frequency of that name; after an edit begins, the
    // button of the header's frequency is checked.
    void rbTjednoClick(QRadioButton* gumb);
    void prikaziFrekvenciju();
    // A new header's unit brings its own buyer and contact (each refused with a message when it is
    // gone) and, when it restricts the buyer, locks the partner and contact edits.
    void PostaviPartneraJedinice();
    // The item's foreign price or its rate typed: the price in home currency follows.
    virtual void qStavkeUlaznaCijenaChange();
    void qStavkeUlaznaCijenaUStranojValutiChange();
    void qStavkeUlaznaCijenaTecajChange();
    virtual void qStavkeUlaznaCijenaValutaIDChange();
    virtual void qStavkeKolicinaChange();
    virtual void qStavkeIznosChange();
    virtual void qStavkeIzlazniRabatCijenaChange();
    virtual void qStavkeIzlazniRabatIznosChange();
    virtual void qStavkePovratnaNaknadaCijenaChange();
    virtual void qStavkePovratnaNaknadaIznosChange();
    virtual void qStavkeRobaIDChange();
    virtual void eCijenaSPDVExit();
    virtual void eCijenaSRabatomExit();
    virtual void eCijenaSRabatomIznosExit();
    virtual void rbNamjenaClick(bool porezUCijeni, bool oporezivo);
    void rbNamjenaNeoporezivoClick();
    void rbNamjenaPorezNijeUCijeniClick();
    void rbNamjenaPorezJeUCijeniClick();

    void mnuKnjiziUFinancijskoClick() override;
    void mnuZakljuciDokumentClick() override;
    void btnKnjiziClick() override;
    virtual void mnuGenerirajFisBrojDatumIzdavanjaClick();
    virtual void mnuOsvjeziZaglavljeDokumentaClick();
    virtual void btnPregledClick();
    // A preview variant or another dialog over the current document that a module registers by
    // name ("PregledDokumenta" ..., "OmotnicaDokumenta", the item dialogs); until it is there the
    // command says so. Previews need the right ("Prodaja", "Pregled").
    void Pregledaj(const QString& dijalog);
    // Facsimile on or off for the current header, under an employee authorised for it.
    void PostaviFaksimil(bool ukljuci);
    void mnuUkljuciFaksimilNaViseDokumenataClick();
    // "Osvježi stanje zaliha": the stock rows of the header's unit rebuilt for the item's goods
    // or for all goods.
    void OsvjeziStanjeZaliha(bool tekucaRoba);
    virtual void btnUnosRabataUzStavkeClick();
    virtual void btnVlagaZitaClick();
    // "Tečaj" over the header being written (Alt+E) or the current item: currency and rate.
    void UnosTecajaIValute(bool izZaglavlja);
    // The entry control of a new ("Dodavanje") or edited ("Izmjena") item named by the user's
    // setting; answers the control focused, none when the setting names none.
    virtual QWidget* PostaviFokus(const QString& vrsta);
    // "+": a new partner into the header being written, a new goods item into the item.
    void btnNoviPoslovniPartnerClick();
    // The quick add of a partner over `vlasnik`: the new partner goes into the partner list and
    // into the header being written (its name into naziv); false when none was added (a failure
    // shown as its message).
    bool DodajNovogPoslovnogPartnera(QWidget* vlasnik, QString* naziv = nullptr);
    void btnNovaRobaClick();
    // "<": the initial LOT number of the item, from the LOT dialog.
    void btnInitLotBrojClick();
    // "&Filtriraj": the period of the header list changed by the filter dialog reloads the list.
    void btnFiltrirajPeriodClick();
    // "Nefiskalizirani F2 eRačuni": the entity's F2 e-invoices still to fiscalize, listed.
    void btnNefiskaliziraniClick();
    // The goods picture of the item shown (cleared when it has none or the panel is left).
    void PrikaziSlikuRobe();
    // Leaving the goods search field: the typed code, bar code or name resolved into the item.
    virtual void edtRobaExit();
    virtual void btnZadnjiProdajniUvjetiPrikazClick();
    virtual void btnPregledStanjaClick();
    void qStavkeAfterScroll(ado::TDataSet& d) override;

    // The goods list requeried for the current header when its partner, unit, entity or date
    // changed since the last time, keeping its row.
    void OsvjeziListuRobe();
    // The last sales of the current item's goods (20 newest, any buyer).
    void OtvoriZadnjiProdajniUvjetiPrikaz();
    // The goods row, its lookup edits, unit of measure, classification, stock and last sale
    // of the current item.
    void PrikaziRobu();

    void ZaglavljaMakniEventHandlere();
    void ZaglavljaVratiEventHandlere();
    void StavkeMakniEventHandlere();
    void StavkeVratiEventHandlere();
    // The next number of the current header by its kind, entity, unit and year.
    void PostaviIduciBroj();
    // A new header keeps the proposed number only when it is still free (see
    // PravilaZaglavljaProdaje::BrojNovogZaglavlja); run before the save checks.
    void DodijeliBrojNovomZaglavlju(ado::TDataSet& d);
    // The negative-stock check of an item being saved: a question under strict control (Yes
    // needs an authorised user), else a warning; a refusal aborts the save.
    void ProvjeriStanje(ado::TDataSet& d);
    // The purchase price of the item (planned list for products, none for services, else the
    // sales list\'s) and the sale below it.
    void ProvjeriNabavnuCijenu(ado::TDataSet& d);
    // After an item is saved under the entity's "POSUnosiStavkeAtributi": the attribute values of
    // changed goods removed, and the goods' attributes asked when it has any.
    void OtvoriAtributeRobe(bool nova);
    // A registered dialog of the current item ("UnosSerijskihBrojeva", "PozicijeStavke" ...),
    // which needs the item saved first.
    void UnosUzSpremljenuStavku(const QString& dijalog);
    // "Unos opisa": the description and note of the current item; the row read again after OK.
    void mnuUnosOpisaClick();
    // The buyer's overdue open items: the question whether to go on; false stops the save.
    bool ProvjeriOtvoreneStavkeINastavi();
    // Ctrl+Shift+B: the headers of the current header's kind, unit and year numbered anew.
    void Prenumeriraj();
    // Its question, and whether the date orders the headers before their old number.
    virtual QString PitanjePrenumeriranja(int godina) const;
    virtual bool PrenumerirajPoDatumu() const { return true; }
    // How the current item is computed: its purpose, the header's unit, the entity.
    NacinObracunaStavke NacinStavke() const;

    // Why the posting and e-invoice commands are not offered while their subsystems are missing.
    static QString RazlogNedostupnostiKnjizenja();
    static QString RazlogNedostupnostiERacuna();
    // Why the item's positions and goods attributes are not offered while purchasing is missing.
    static QString RazlogNedostupnostiNabave();

protected:
    // Switches the item recalculation and the item handlers off for its lifetime, restoring both
    // on every path.
    struct Preracun {
        TfrmFakturiranjeKnjizenje& f;
        bool stari;
        explicit Preracun(TfrmFakturiranjeKnjizenje& form) : f(form), stari(PreracunUkljucen) {
            PreracunUkljucen = false;
            f.StavkeMakniEventHandlere();
        }
        ~Preracun() {
            PreracunUkljucen = stari;
            f.StavkeVratiEventHandlere();
        }
        Preracun(const Preracun&) = delete;
        Preracun& operator=(const Preracun&) = delete;
    };

    void showEvent(QShowEvent* e) override;
    // The command of "Knjiži" that opens the document dialog of that name (a descendant with its
    // own command for the same work hides it).
    QAction* naredbaDijaloga(const QString& dijalog) const { return naredbeDijaloga_.value(dijalog); }
    // The item rules of this form: the sales ones; the cash invoice form takes the retail variant.
    virtual std::unique_ptr<ObracunStavke> NoviObracun(NacinObracunaStavke nacin,
                                                       const VrijednostiStavke& v) const;
    // The shown values of the current item, as rounded as their texts show them.
    virtual void prikaziVrijednosti();
    // The tax and fee rows of the item's mode, and the margin of the item against its purchase
    // price (hidden from users barred from purchase prices).
    void prikaziRedoveIMarzu();
    // The purchase-price and margin rows of the item panel, by the user's right to see them.
    void PrikaziNabavneCijene(QFormLayout& obrazac);
    // The rows of the fiscal number and the issue date, with their captions.
    void PrikaziFiskalnaPolja(bool prikazi);
    QString klasa() const;
    QString radnaOrganizacija() const;
    QString jedinica() const;
    void racunaj(const std::function<void(ObracunStavke&)>& pravilo);
    long double procitaj(QLineEdit* e) const;
    void odbij(const QString& poruka, QWidget* fokus);
    // A refusal of the header's save: its message, the focus on the control of its field.
    void odbijZaglavlje(const framework::Odbijanje& o);
    // The number PostaviIduciBroj last proposed.
    int predlozeniBroj_ = 0;
    void osvjeziUkupno();
    // The item's VAT rate and its key: the goods' rate on the document date for a taxable purpose
    // within the VAT system, else the zero rate.
    void postaviStopuPDVa(const UvjetiRobe& u, bool oporezivo);

    QVariant postavkaKorisnika(const QString& kolona) const;

    PrikazStavke prikaz_;
    // The sales form's own checks of a new invoice (fiscal marks, the unpaid retail receipt); the
    // cash invoice form checks a new receipt its own way.
    bool provjeriNoviRacunProdaje_ = true;
    QString kljucRobe_;                     // partner, unit, entity and date of the goods list as last opened
    QString sqlVrsta_;                      // the kinds of the form before an opening command narrows them
    std::optional<QString> poredakStavaka_; // ORDER BY of the items by the user's setting
    // What the item being saved changed, for the goods attributes after the save.
    bool qStavkeLastStateInsert = false;
    bool qStavkeRobaIDPromijenjen = false;
    bool qStavkeKolicinaPromijenjena = false;
    bool prikazana_ = false; // FormShow has run

private:
    // The constructor's parts, in their order: the queries of the kinds, units, headers and items;
    // the unit chooser and the header panel; the goods' queries; the item panel; the posting
    // menu's commands; the header's filter and previews; the item page's "Dodatno"; the e-invoice
    // menu.
    void pripremiUpite();
    void izgradiZaglavlje();
    void pripremiUpiteRobe();
    void izgradiStavke();
    void izgradiNaredbeKnjizenja();
    void izgradiPreglede();
    void izgradiDodatnoStavki();
    void izgradiERacun();

    QHash<QString, QAction*> naredbeDijaloga_;
};

} // namespace sales::dokumenti
