#pragma once

#include "fiskal/modul/RadnoVrijemeZahtjevi.h"
#include "platform/rtl/Hook.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/ribbon/GotovinskiRacuni.h"

class QCheckBox;

namespace sales {

// What the cash invoice form reads of the main window: the member of staff the opening command
// identified (the main window's DefaultFakturiraDjelatnikID), the fiscalization of one receipt
// (the receipt builder of the shared functions, with the unit's certificate loaded), and the
// program's fiscal object for the premises check (its test mode, the working-hours fetch).
struct GotovinskiServisi {
    rtl::Hook<QString()> IdentificiraniDjelatnik{"GotovinskiServisi::IdentificiraniDjelatnik"};
    rtl::Hook<bool(const QString& poslovnaJedinicaID, const QString& zaglavljeID)> FiskalizirajRacun{
        "GotovinskiServisi::FiskalizirajRacun"};
    rtl::Hook<bool()> FiskalniTestniNacin{"GotovinskiServisi::FiskalniTestniNacin"};
    rtl::Hook<QString(const fiskal::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev&)>
        DohvatiRadnoVrijeme{"GotovinskiServisi::DohvatiRadnoVrijeme"};
    // The ribbon's opener: the main window's "/GOT" unit and kind and its identified clerk, the
    // clerk it identified written back, and the main window's notice before cash invoices.
    rtl::Hook<ribbon::GotovinskiKontekst()> KontekstOtvaranja{"GotovinskiServisi::KontekstOtvaranja"};
    rtl::Hook<void(const QString& djelatnikID)> PostaviDjelatnika{"GotovinskiServisi::PostaviDjelatnika"};
    rtl::Hook<void()> Obavijest{"GotovinskiServisi::Obavijest"};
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

    QString IgnoreID;
    bool FormActivated = false;

    QLabel* labNefiskaliziranih;
    QPushButton* btnNaknadnaFiskalizacija;
    QCheckBox* cbUvijekIdentificirajDjelatnika;
    QLabel* lblUkupanIznos;
    QPushButton* btnZaglavljaNacinPlacanja;
    QPushButton* btnStavkeNacinPlacanja;
    QAction* mnuUnosPoslovnogPartneraZaR1R2;
    QAction* mnuZaglavljaUnosPopusta;
    QAction* mnuUnosOpisaNapomene;
    QAction* IspisiNaPOSPrinter;
    ado::TADOQuery* qFakturira;
    ado::TADOQuery* qKartice;
    ado::TADOQuery* qPoslovniPartneri;

    void FormShow() override;
    void FormActivate() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void cmbFilterChange() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qZaglavljaDatumChange() override;
    void qZaglavljaPoslovniPartnerIDChange() override;
    void qStavkeRobaIDChange() override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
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
    void osvjeziUkupanIznos();
    // The opening float of the register day (the first receipt of a day); false: refused.
    bool UnesiPologBlagajne(const QDate& datum);
};

} // namespace sales
