#pragma once

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/skladiste/ObracunPrimke.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "goods/skladiste/TfrmProizvodnjaGeneriranjeInternePrimke.h"

#include <QDate>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace framework {
class TDBEdit;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::skladiste {

// What a module's document form of the same kind keeps apart: the document classes it offers,
// the user's settings table, the entity's default unit column and the unit flag of the module.
// The program's own constants, never typed input.
struct ProfilKnjizenja {
    QStringList klase{QStringLiteral("Primke"), QStringLiteral("Izdatnice"),
                      QStringLiteral("Inventurne primke"), QStringLiteral("Inventurne izdatnice")};
    QString postavke = QStringLiteral("SkladisnoPostavke");
    QString zadanaJedinica = QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID");
    QString zastavicaJedinice = QStringLiteral("Skladisno");
    // A header of these classes is saved only with its business partner.
    bool partnerObavezan = true;
    // The header list shows the documents of every date, not only the user's posting period
    // (the stock-taking entry, whose counts the card and the processing reach by date).
    bool sviDatumi = false;
    // A new header is numbered within its date over all units (the stock-taking), not within
    // its unit and year.
    bool brojPoDatumu = false;
};

// "Knjiženje" of stock documents: receipts, issue notes, opening stock, stock-taking surpluses
// and shortages, loss and write-off, one stock class at a time, on the goods-document tables
// that sales shares. The header/items base does the lifecycle (numbering of lines, rights,
// status, change checks, closing); this form adds the stock header and the input-side line. Its
// statements, lookups, checks and numbering are the model's, PravilaSkladisnogDokumenta; the line's
// figures are ObracunPrimke's. The form keeps the layout, the focus and its questions.
class TfrmSkladisnoKnjizenje : public framework::TfrmInheritZaglavljaStavke,
                               public framework::DocumentKindPreset {
    Q_OBJECT
public:
    TfrmSkladisnoKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {},
                           const ProfilKnjizenja& profil = ProfilKnjizenja());

    QComboBox* cmbPoslovnaJedinica;
    ado::TADOQuery* qFilterPoslovneJedinice;
    // The header's lists (the lookups' rows).
    ado::TDataSet* qUlazniDokumenti;
    ado::TDataSet* qNaciniDopreme;
    ado::TDataSet* qMjestaTroska;
    ado::TDataSet* qNosiociTroska;
    ado::TDataSet* qDjelatnici;
    ado::TDataSet* qPoslovniPartneri;
    framework::TDBEdit* dbeBroj;
    framework::TKWDateEdit* meDatum;
    framework::TKWLookupEdit* lePoslovnaJedinica;
    framework::TKWLookupEdit* lePoslovniPartner;
    QLabel* lblPoslovniPartner;
    QPushButton* btnNoviPoslovniPartner;
    QWidget* pnlUlazniDokument;
    QLabel* lblUlazniDokument;
    framework::TKWLookupEdit* leUlazniDokument;
    framework::TDBEdit* dbeUDBroj;
    framework::TKWDateEdit* meUDDatum;
    framework::TDBEdit* dbeURUkupniIznos;
    QWidget* pnlDoprema;
    QLabel* lblDoprema;
    framework::TKWDateEdit* meDatumDopreme;
    framework::TKWLookupEdit* leNacinDopreme;
    framework::TKWLookupEdit* leMjestoTroska;
    framework::TKWLookupEdit* leNosiocTroska;
    framework::TKWLookupEdit* leFakturira;
    QPushButton* btnPregled;
    QAction* mnuOsvjeziZaglavljeDokumenta;
    QAction* mnuGenerirajInternuPrimku;
    QAction* mnuGenerirajDokumentProdaje;

    // The line entry.
    QLineEdit* edtRoba;
    framework::TKWLookupEdit* leRobaOznaka;
    framework::TKWLookupEdit* leRobaNaziv;
    framework::TDBEdit* dbeKolicina;
    QLineEdit* edtCijena;
    QWidget* pnlUlazniBrojke;
    framework::TDBEdit* dbeRabatPosto;
    framework::TDBEdit* dbeRabatCijena;
    framework::TDBEdit* dbeRabatIznos;
    // The prices panel: the figures derived from the price and discount.
    QWidget* pnlCijene;
    framework::TDBEdit* dbeCijenaBezPDVa;
    framework::TDBEdit* dbeIznosBezPDVa;
    framework::TDBEdit* dbePDVPosto;
    framework::TDBEdit* dbePDVCijena;
    framework::TDBEdit* dbePDVIznos;
    framework::TDBEdit* dbeCijenaSPDVom;
    framework::TDBEdit* dbeIznosSPDVom;
    framework::TDBEdit* dbeNabavnaCijena;
    framework::TDBEdit* dbeNabavnaCijenaIznos;
    framework::TDBEdit* dbeNapomena;
    framework::TDBEdit* dbeUlazKomada;
    framework::TDBEdit* dbeIzlazKomada;
    framework::TDBEdit* dbeLOTBroj;
    QPushButton* btnUnosRabata;
    QPushButton* btnPregledStanja;
    QLabel* lblStanje;
    QLabel* lblVeleprodaja;
    // The lines page's "Dodatno" menu and "Pregled pozicija" (none in a descendant with its own).
    QPushButton* btnStavkeDodatno = nullptr;
    QMenu* pmStavkeDodatno = nullptr;
    QAction* actStavkeSerijskiBrojevi = nullptr;
    QAction* actStavkePozicije = nullptr;
    QPushButton* btnStavkePregledPozicija = nullptr;

    // The user's stock posting period.
    QDate OdDatuma, DoDatuma;
    bool ppNijeUSustavuPDVa = true;
    bool roUSustavuPDV = true;
    bool Go = false;
    bool ZaglavljaRequery = false;

    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                               const QString& zadanaPostavka) override;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void cmbFilterChange() override;
    void cmbPoslovnaJedinicaChange();
    virtual void PrilagodiFormuVrstiDokumenta();
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void btnZaglavljaClick() override;
    void btnKnjiziClick() override;
    void mnuKnjiziUFinancijskoClick() override;
    void mnuOsvjeziZaglavljeDokumentaClick();
    void btnNoviPoslovniPartnerClick();
    void mnuGenerirajInternuPrimkuClick();
    // How "Generiraj internu primku" writes the receipt: the stock rule, unless a descendant's own.
    virtual NacinInternePrimke NacinInternePrimkeForme() const;
    void mnuGenerirajDokumentProdajeClick();
    virtual void btnPregledClick();
    void btnUnosRabataClick();
    void btnPregledStanjaClick();
    // "Pregled pozicija": the storage positions of the line's goods on the entity's input documents.
    void PregledPozicijaStavke();
    // A dialog of the saved current line by its registered name ("UnosSerijskihBrojeva",
    // "PozicijeStavke").
    void OtvoriDijalogStavke(const QString& dijalog);
    // A descendant whose lines page has dialogs of its own answers true: the stock form's "Dodatno"
    // and "Pregled pozicija" are then not added.
    virtual bool ImaVlastiteDijalogeStavki() const;
    // Ctrl+Shift+B: the year's documents of the kind and unit numbered anew.
    void Prenumeriraj();
    void PostaviBrojDokumenta();
    void LocirajPoslovnogPartnera();
    // The header carries an accompanying document (number, date, delivery). A descendant without
    // one answers false: its dates then neither follow nor warn, and its number is checked by nobody.
    virtual bool ImaPrateciDokument() const;
    // Leaving the posting date: this year's date is also the delivery's; another year's is warned
    // about. A descendant with dates of its own follows its own rule.
    virtual void meDatumExit();
    // Leaving the accompanying document's date: of the posting year it is also the delivery's; of
    // another year it is warned about.
    virtual void meUDDatumExit();
    // Leaving the accompanying document's number: a warning when the partner's number is booked.
    void dbeUDBrojExit();
    // Before a header is entered or changed: the partners the kind's partner flag names, or all.
    void SuziPoslovnePartnere();
    // After a line's save: the purchase price of the products made of the line's basic goods or
    // raw material, from their bills of materials.
    void ObradiProizvodeSastavnica(const QString& roba);
    // After an input line's save: the header's partner offered as the goods' initial supplier
    // (unless the kind keeps it). A descendant that offers it in its own step answers false.
    virtual bool NudiInicijalnogDobavljaca() const;
    void PonudiInicijalnogDobavljaca(const QString& roba);
    // At a header's save: the maker's service is told of posting and document dates of two years.
    void ObavijestiRazliciteGodine(ado::TDataSet& d);

    // The recalculation of the line from what the user changed.
    enum class Promjena {
        Cijena,
        CijenaBezPDVa,
        CijenaSPDVom,
        IznosBezPDVa,
        IznosSPDVom,
        RabatCijena,
        RabatIznos,
        StopaPDVa
    };
    // A descendant with other price rules on the line runs its own.
    virtual void Preracunaj(Promjena p);
    void qStavkeRobaIDChange();
    // The recalculation from the price (quantity, supplier price or discount changed).
    void IzracunajZaKolicinu();
    // The line control the user's setting names for a new ("Dodavanje") or edited ("Izmjena") line.
    virtual QWidget* FokusirajKontroluStavke(const QString& akcija);
    // That setting of the user (RobnoStavkeDodavanjeFokusiranaKontrola or ...IzmjenaFokusiranaKontrola).
    QString PostavkaFokusa(const QString& akcija) const;

    QString klasa() const;
    bool ulazni() const;
    bool izlazni() const;

protected:
    QString radnaOrganizacija() const;
    virtual void vratiHandlereStavki();
    virtual void vratiHandlereZaglavlja();
    void odbij(const QString& poruka, QWidget* fokus);
    void osvjeziZaglavlja();
    // A descendant's kind list: the statement the kind conditions of the ribbon filter.
    void PostaviUpitVrsta(const QString& sql);
    // The unit filter filled from qFilterPoslovneJedinice, the entity's unit in that column chosen.
    void NapuniPoslovneJedinice(const QString& zadanaKolona);
    const ProfilKnjizenja profil_;

    // The stock panel of the current line's goods item.
    void prikaziStanje();

    // The model of the form's connection.
    PravilaSkladisnogDokumenta model() const;

private:
    // The constructor's steps: the statements, the unit filter, the header, its commands, the line.
    void izgradiUpite();
    void izgradiFilterJedinica();
    void izgradiZaglavlje();
    void izgradiAkcije();
    void izgradiStavke();
    void DodajDijalogeStavki();
    // The header is being entered or changed on its entry panel (the date edits' rules run then).
    bool zaglavljeSeUnosi() const;
    // The date is also the delivery's when of the year, else the warning.
    void dopremaIliUpozorenje(ado::TField& datum, int godina, const QString& upozorenje);
    void ucitajPeriod();
    void provjeriPrijenosPodataka(ado::TDataSet& d);
    long double cijena() const;
    QString sqlVrsta_;
    bool prikazana_ = false;
    // The price and discount rows are hidden for a stock-taking receipt.
    bool skriveniUnosCijene_ = false;
    int predlozeniBroj_ = 0;
};

} // namespace goods::skladiste
