#pragma once

// The payment-order forms of payroll and other income: one frame (the runs, merged by JOPPD
// mark; the payer's account and execution date; the check list of what to pay; the HUB-3 slip
// layout; the tab of the SEPA file) with the contribution, tax and surtax, loan, deduction,
// net-pay and crisis-tax forms on it, and the payout list by current account with the banks'
// aggregate-order files.

#include "ledger/nalozi/IspisNaloga.h"
#include "payroll/izvjestaji/TfrmPlaceIspis.h"
#include "payroll/nalozi/NaloziPlaca.h"
#include "payroll/nalozi/ZbrojniNalog.h"

#include <functional>
#include <memory>

class QFormLayout;
class QListWidget;
class QWidget;
namespace ado {
class TADOQuery;
}
namespace framework {
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework
class QSpinBox;
class QTabWidget;

namespace payroll::nalozi {

// What a SEPA file of orders is written with: its folder and name, the message identifier, the
// payment block's identifier, the payer's account, BIC and currency, the ultimate debtor, and
// whether one total is debited (then the block carries its category purpose).
struct ParametriSepaDatoteke {
    QString mapa, naziv, msgId, pmtInfId, valuta, iban, bic, ctgyPurp, ultmtDbtr;
    QDate datum;
    bool provjeriAdresu = true, ukupno = false;
    // The caller's own check of each order (empty: the common completeness check).
    std::function<QString(const Nalog&)> provjera;
};

// Writes the orders as one SEPA file after refusing those that cannot move money, tells the user
// the result (the summary, or what the file lacks) and gives its path (empty: none written).
QString PisiSepaDatoteku(const Platitelj& p, const QList<Nalog>& nalozi, const ParametriSepaDatoteke& d);

// The information box of a kind's page ("Korisne informacije ..."): how runs are merged, where the
// payees' data are kept and, for net pay, which payment codes are used.
QString PomocNaloga(VrstaNaloga v);

// The user's slip layout of his settings: the last of the three layouts that is set wins; with
// HUB 3A the PDF and barcode choices.
void PostaviIspisKorisnika(QRadioButton* rbHUB3, QRadioButton* rbHUB3_1plus1, QRadioButton* rbHUB3A,
                           QCheckBox* cbFormirajPDF, QCheckBox* cbFormirajPdfSaMaskom,
                           QCheckBox* cbIspisi2DBarkod);
// The refusals of a SEPA file of the entity's orders, each a line for razlog: the file name, the
// entity's name, address, post and OIB, the execution date, the payer's IBAN and BIC, the currency.
void ProvjeriDatotekuXML(const Platitelj& p, const QString& naziv, const QDate& izvrsenje,
                         const QStringList& racun, const QString& valuta,
                         const std::function<void(const QString&)>& razlog);
// The next free file name of the day in the folder (UN, the date, the number, the document
// source), its number put into the spin edit; also the message identifier.
QString SljedeciNazivXML(const QString& mapa, const QString& izvor, QSpinBox* redni);

// The net pay's payment codes and garnishment data of the forms that pay each employee: the
// initial code, the printed description from the code, the codes of a pay split by a protected
// account, and the garnishment a run may stand for (its kind and the OIB of its actual payer).
struct PodaciNetoPlace {
    QLineEdit* edtPlaceOznakaOsobnihPrimanja = nullptr;
    QCheckBox* cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja = nullptr;
    QRadioButton *rbPlaceVrstaOsobnogPrimanja110 = nullptr, *rbPlaceVrstaOsobnogPrimanja110IzVrste = nullptr,
                 *rbPlaceVrstaOsobnogPrimanja120 = nullptr, *rbPlaceVrstaOsobnogPrimanja120IzVrste = nullptr;
    QCheckBox* cbPlaceUstega = nullptr;
    framework::TKWLookupEdit *lePlaceNaloziVrsteUstegaOznaka = nullptr,
                             *lePlaceNaloziVrsteUstegaNaziv = nullptr;
    framework::TKWLookupButton* lbPlaceNaloziVrsteUstega = nullptr;
    QLineEdit* edtPlaceOibStvarnogUplatitelja = nullptr;
    std::shared_ptr<ado::TADOQuery> qPlaceNaloziVrsteUstega;

    // The codes' controls and the group "Podaci za ustege", each on its own widget.
    QWidget* GradiOznake(QWidget* roditelj);
    QWidget* GradiUstege(QWidget* roditelj);
    // On show: the defaults and the garnishment kinds.
    void Otvori();
    // Before a SEPA file: a garnishment needs its payer's OIB and its kind; without one both are
    // emptied.
    void Provjeri(const std::function<void(const QString&)>& razlog);
    void Opcije(OpcijeNaloga& o) const;
    QString StvarniUplatitelj() const;
};

// The bank filter "Banka djelatnika:" of the net-pay forms of payroll: every bank ("Sve") or the
// one chosen in the list. Choosing a bank picks the second button, "Sve" empties the choice; either
// refills the employees.
struct FiltarBanaka {
    QRadioButton *rbPlaceBankeSve = nullptr, *rbPlaceBankeJedna = nullptr;
    QComboBox* lePlaceBanke = nullptr;

    QWidget* Gradi(QWidget* roditelj, QObject* vlasnik, const std::function<void()>& promijenjeno);
    // Every bank, none chosen.
    void Napuni(const QList<StavkaListe>& banke);
    // The chosen bank's key; empty with "Sve".
    QString BankaID() const;
    // One bank asked for and none chosen.
    bool BankaNijeOdabrana() const;
};

class TfrmPlaceIspisNalozi : public izvjestaji::TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisNalozi(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID,
                         VrstaNaloga vrsta);

    VrstaNaloga Vrsta;
    NaloziPlaca Pravila;
    // The net-pay form of the 2016 layout: one total may be debited, every transfer of individual
    // debits carries the category purpose SALA.
    bool Izgled2016 = false;
    // The net pay of payroll: its codes (page "Dodatno") and garnishment data, used by the 2016 layout.
    PodaciNetoPlace Neto;
    // The 2016 layout of payroll: the employees of every bank or of one.
    FiltarBanaka Banke;
    QLineEdit* edtPlaceOpisPrimatelja = nullptr;
    // Other income's net pay: the printed description from the run's wage kind, the payment type
    // of the wage kind (the rule's own), or "Drugi dohodak za" and the month.
    QRadioButton *rbOpisPlacanjaVrstaZarade = nullptr, *rbOpisPlacanjaVrstaOsobnogPrimanja = nullptr,
                 *rbOpisPlacanjaDefaultTekst = nullptr;

    QListWidget* chklbStavke;           // the items to pay
    QListWidget* chklbSkupni = nullptr; // net pay: banks paid with aggregate orders
    QComboBox* leRacunPlatitelja;
    QLineEdit* dtpDatumIzvrsenja;
    QCheckBox* cbUkljuciIspisDatumaIzvrsenja;
    QCheckBox* cbOdvojeniNaloziZaPorezIPrirez = nullptr;
    QRadioButton *rbHUB3, *rbHUB3_1plus1, *rbHUB3A;
    QCheckBox *cbFormirajPDF, *cbFormirajPdfSaMaskom, *cbIspisi2DBarkod;
    // The SEPA tab (not on the crisis-tax form).
    QCheckBox* cbFormirajXmlDatoteku = nullptr;
    QLineEdit *edtIBANPlatiteljaXml = nullptr, *edtOIBPlatiteljaXml = nullptr,
              *edtBICBankePlatiteljaXml = nullptr, *edtValutaPlacanjaXml = nullptr;
    QRadioButton *rbNacinTerecenjaPojedinacnoXML = nullptr, *rbNacinTerecenjaUkupnoXML = nullptr;
    QSpinBox* seRedniBrojDatotekeXML = nullptr;
    QComboBox* cbIzvorDokumentaXML = nullptr;
    QCheckBox* cbUpisiSifruNamjene = nullptr;
    QLineEdit *edtSifraNamjene = nullptr, *edtDatotekaNazivXML = nullptr, *edtDatotekaExtXML = nullptr;

    // Coming to the front proposes the next free file name again (another form, or this one,
    // may have written UN + today + 0001 meanwhile).
    void FormActivate() override;
    void FormShow() override;
    void btnPrikaziClick() override;

    // The folder of the SEPA files and the next free name of the day (the file-name rule).
    QString MapaXML() const;
    void NazivDatotekeXML();
    QString MsgId() const { return msgId_; }

    // What the last run made: the orders, the file written (empty: none), the slips' result.
    QList<Nalog> Nalozi;
    QString ZadnjaDatoteka;
    ledger::nalozi::RezultatIspisaNaloga Ispis;

protected:
    void obracunPromijenjen() override;

private:
    void popuniListu();
    void oznaciObracune();
    void btnOtvoriMapuDatotekaXMLClick();
    // The payer's account chosen: its IBAN and BIC go to the SEPA page.
    void leRacunPlatiteljaChange();
    QStringList oznaceni() const;
    bool pisiXml(const Platitelj& p);
    QString msgId_;
    QTabWidget* tabovi_ = nullptr;
    QWidget *tsDodatno_ = nullptr, *gbUstege_ = nullptr, *gbBanke_ = nullptr;
    QFormLayout* osnovno_ = nullptr;
    bool popunjavajListe = true;
};

} // namespace payroll::nalozi
