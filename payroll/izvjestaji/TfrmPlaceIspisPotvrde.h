#pragma once

// The payroll report dialogs of a year's payouts per person (certificate of paid income, form
// DNR, breakdown by wage kinds: the year-based choice of payouts and persons), of one
// employee's months (certificate of pay), of a month of payment (form IPP) and of one run (the
// payout list, the signature list, the gross base and the crisis tax breakdowns).

#include "payroll/izvjestaji/TfrmPlaceIspis.h"

class QLabel;
class QPushButton;

namespace payroll::izvjestaji {

struct UvjetiGodisnjeg;
struct UvjetiListe;

// The year-based choice: the year box, all payouts of a year marked, the persons of the entity
// (and unit) who receive the module's income, searched and marked.
class TfrmPlaceIspisGodisnjiOdabir : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisGodisnjiOdabir(QWidget* owner, const QString& modul, const QString& naslov,
                                 const QString& radnaOrganizacijaID, bool godinaNaPrethodnu);

    QComboBox* cbGodina;
    QPushButton *btnOznaciSveIsplate, *btnTrazi, *btnOznaciSveDjelatnike;
    QLineEdit* edtTrazi;
    QTableWidget* grdDjelatnici;
    QTabWidget* PageControl1;

    void FormShow() override;
    void UcitajDjelatnike() override;
    void btnOznaciSveIsplateClick();
    void btnOznaciSveDjelatnikeClick();
    void btnTraziClick();
    void Reset();
    // The marked payouts and persons in grid order.
    QStringList OznaceneIsplate() const;
    QStringList OznaceniDjelatnici() const;
    // The checks before a report; fills the choice's lists and the report year. False when the
    // report is not to be written.
    bool Provjeri(UvjetiGodisnjeg& u, bool provjeraGodine, bool poStavkama);

protected:
    void obracunPromijenjen() override {}
    QWidget* dodatno_ = nullptr;

private:
    bool godinaNaPrethodnu_;
    bool prvaPretraga_ = true;
    int godinaIsplate(int red) const;
};

// "Potvrda isplaćenog primitka": other income's payouts of a year per person.
class TfrmPlaceIspisPotvrdaIsplacenogPrimitka : public TfrmPlaceIspisGodisnjiOdabir {
    Q_OBJECT
public:
    TfrmPlaceIspisPotvrdaIsplacenogPrimitka(QWidget* owner, const QString& modul,
                                            const QString& radnaOrganizacijaID);
    QCheckBox *cbIspisOporezivihIsplata, *cbIspisNeoporezivihIsplata;
    QRadioButton *rbVrsteZaradaSve, *rbVrsteZaradaJedna;
    QComboBox* leVrsteZarada;
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Obrazac DNR": employment income of a year per employee.
class TfrmPlaceIspisObrazacDNR : public TfrmPlaceIspisGodisnjiOdabir {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacDNR(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    void btnPrikaziClick() override;
};

// "Specifikacija po vrstama zarada": the chosen persons' pay by wage kind and its recapitulation.
class TfrmPlaceIspisSpecifikacijaPoVrstamaZarada : public TfrmPlaceIspisGodisnjiOdabir {
    Q_OBJECT
public:
    TfrmPlaceIspisSpecifikacijaPoVrstamaZarada(QWidget* owner, const QString& modul,
                                               const QString& radnaOrganizacijaID);
    QCheckBox *cbIspisRekapitulacije, *cbIspisSpecifikacije;
    void btnPrikaziClick() override;
};

// "Potvrda o plaći": one employee's months of calculation, the last six of a year marked at once.
class TfrmPlaceIspisPotvrdaOPlaci : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisPotvrdaOPlaci(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    QComboBox* cbGodina;
    QPushButton* btnOznaciIsplate;
    QCheckBox* cbIspisiDatumIsplateOdDo;
    QLineEdit *dtpDatumIsplateOd, *dtpDatumIsplateDo;
    void FormShow() override;
    void UcitajDjelatnike() override;
    // The months of the employee named in the lookup; all unmarked.
    void lePrezimeChange();
    void btnOznaciIsplateClick();
    // The printed period from the marked months.
    void grdObracunExit();
    void btnPrikaziClick() override;

protected:
    void obracunPromijenjen() override {}
};

// "Obrazac IPP": the special tax of a month of payment.
class TfrmPlaceIspisObrazacIPP : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacIPP(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    void FormShow() override;
    void btnPrikaziClick() override;

protected:
    void obracunPromijenjen() override {}
};

// The dialogs of one run's lists.
class TfrmPlaceIspisListaObracuna : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    enum class Vrsta { IsplatnaLista, PotpisnaLista, BrutoOsnovica, KrizniPorez };
    TfrmPlaceIspisListaObracuna(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID,
                                Vrsta v);
    QTabWidget* PageControl1;
    QRadioButton *rbSortPrezime, *rbSortIme, *rbSortOznaka = nullptr;
    QRadioButton *rbPrezimeIme = nullptr, *rbImePrezime = nullptr;
    QCheckBox *cbOrgJedinica = nullptr, *cbIspisUkupno = nullptr, *cbIspisOznake = nullptr,
              *cbIspisZvanja = nullptr, *cbIspisIznosa = nullptr, *cbLinija = nullptr, *cbRazmak = nullptr,
              *cbNeisplataPlace = nullptr, *cbIspisIznosNula = nullptr;
    QPlainTextEdit* MemoNeisplataTekst = nullptr;
    void FormShow() override;
    void btnPrikaziClick() override;

protected:
    void obracunPromijenjen() override;

private:
    Vrsta vrsta_;
    // The zero-row choice names the current run's currency.
    void natpisNule();
};

} // namespace payroll::izvjestaji
