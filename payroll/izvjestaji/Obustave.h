#pragma once

// The reports of loans and deductions: "Specifikacija kredita i obustava" (what one run withheld
// per creditor and loan or deduction kind, with a recapitulation), "Rekapitulacija kredita" and
// "Rekapitulacija obustava" (the history of loans or deduction contracts over a period, by
// employee or by creditor, on the cross-filtered choice of employee, creditor and loan or
// deduction kind) and "Rekapitulacija s korekcijom po obustavi" (the contracts of one deduction
// kind with the correction a percentage gives).

#include "payroll/izvjestaji/TfrmPlaceIspis.h"

namespace framework {
class TKWDateEdit;
}

namespace payroll::izvjestaji {

class TfrmPlaceIspisSpecifikacijaObustava : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisSpecifikacijaObustava(QWidget* owner, const QString& modul,
                                        const QString& radnaOrganizacijaID);
    QRadioButton *rbKreditorSvi, *rbKreditorJedan, *rbKreditSvi, *rbKreditJedan, *rbObustavaSve,
        *rbObustavaJedna, *rbSortPrezime, *rbSortIme;
    QComboBox *leKreditor, *leKredit, *leObustava;
    QCheckBox *cbIspisSpecifikacije, *cbNoviListKreditor, *cbNoviListKredit, *cbIspisRekapitulacije;
    void FormShow() override;
    void btnPrikaziClick() override;
    void cbIspisSpecifikacijeClick();
    void cbNoviListKreditorClick();
};

// The loan ("Rekapitulacija kredita") and the deduction ("Rekapitulacija obustava") history: the
// three lists that narrow each other, the period and the layout.
class TfrmPlaceIspisRekapitulacijaKreditaObustava : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    enum class Vrsta { Krediti, Obustave };
    TfrmPlaceIspisRekapitulacijaKreditaObustava(QWidget* owner, const QString& modul,
                                                const QString& radnaOrganizacijaID, Vrsta v);
    QRadioButton *rbDjelatnikSvi, *rbDjelatnikJedan, *rbKreditorSvi, *rbKreditorJedan, *rbStavkaSve,
        *rbStavkaJedna;
    QComboBox *leIme, *leKreditor, *leStavka; // lePrezime is the frame's
    // rbKreditAktivanSvi / rbObustavaAktivnaSve, ...Aktivni / ...Aktivne, ...Neaktivni / ...Neaktivne
    QRadioButton *rbAktivnostSve, *rbAktivnostAktivne, *rbAktivnostNeaktivne;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QCheckBox* cbIspisNaNovomListu;
    QRadioButton *rbPrikazPoDjelatnicima, *rbPrikazPoKreditorima;

    void FormShow() override;
    void btnPrikaziClick() override;
    void UcitajDjelatnike() override;
    void UcitajKreditore();
    void UcitajStavke(); // UcitajKredite / UcitajObustave
    // A radio of the activity group: all three choices back to "all", the lists reloaded.
    void AktivnostClick();
    // The layout chosen: the caption of the page-break option follows it.
    void rbPrikazPoDjelatnicimaClick();
    void rbPrikazPoKreditorimaClick();

protected:
    void obracunPromijenjen() override {}

private:
    Vrsta vrsta_;
    QString Izabrani(QRadioButton* jedan, QComboBox* popis) const;
    QString FiltarAktivnosti(const QString& stupac) const;
    void PromjenaIzbora(int koji);
};

class TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi(QWidget* owner, const QString& modul,
                                                    const QString& radnaOrganizacijaID);
    QComboBox *leKreditor, *leObustava;
    QLineEdit* edtKorekcija;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    void FormShow() override;
    void UcitajKreditore();
    void UcitajObustave();
    // The entries of a request; the percentage read in postotak.
    bool ProvjeriUvjete(double& postotak);
    void btnPrikaziClick() override;

protected:
    void obracunPromijenjen() override {}
};

} // namespace payroll::izvjestaji
