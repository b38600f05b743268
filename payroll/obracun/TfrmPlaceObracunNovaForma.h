#pragma once

// "Obračun - Nova forma": the payroll runs of the current entity, the employees of a run with
// their amounts and the run's sums, and the earnings lines of one employee. Putting employees
// into a run, adding a line and "Izračunaj" go through the calculation (ObracunPlace); a closed
// run is not changed. "Predložak" holds the entity's earnings template, which "Koristi predložak"
// copies into every employee put into a run without lines of his own.

#include "payroll/obracun/DokumentObracunaPlace.h"
#include "payroll/obracun/ObracunPlace.h"
#include "payroll/obracun/PredlozakPlace.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace payroll::obracun {

class PanelObracuna;
class UredjivacPredloska;

class TfrmPlaceObracunNovaForma : public QWidget {
    Q_OBJECT
public:
    TfrmPlaceObracunNovaForma(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    // The runs of the entity and income kind "Plaća" paid in the window (all until it is
    // filtered), newest payment first.
    void OtvoriObracune();
    // "&Filtriraj": another payment-date window from "Filtriranje".
    void btnFiltrirajClick();
    // A new run proposed in the run panel (the right "Dodavanje"); the list is disabled until
    // it is saved or cancelled.
    void qObracuniAfterInsert();
    // The current run into the run panel (the right "Izmjena" and an open run).
    void qObracuniAfterEdit();
    // The run panel's checks and the JOPPD mark, then the run saved; an edited run's employees
    // recalculated when the run asks it. False when the run stays in the panel.
    bool qObracuniBeforePost();
    // The panel's save button: a new run goes on to the choice of its employees, an edited one
    // shows "&Pregled".
    void dbnObracuniPCClick();
    void qObracuniAfterCancel();
    // Deletes the current run (the right "Brisanje", an open run; a run with employees only
    // after the question).
    void qObracuniBeforeDelete();
    // Leaving the monthly hours of a run being entered asks whether the run is finished.
    void dbeMjesecnaSatnicaExit();
    // The run panel's mode: "Insert", "Edit" or empty.
    const QString& Mod() const { return mod_; }

    // The employees of the current run with their amounts, and the run's sums.
    void DjelatniciPrikaz();
    // The lines of the current employee, with his protected account and his gross at all
    // employers when he has them.
    void Unos();

    // The employees the user picks for the current run ("Izbor djelatnika") put into it, from the
    // template when it is used.
    void btnDodajDjelatnikeClick();
    // The recalculation of every employee of the current run.
    bool PreracunPlaceZaSveDjelatnike();
    void btnZakljucajClick();
    void btnOtkljucajClick();
    // Adds the line of the chosen wage kind, period, JOPPD marks and amount to the current
    // employee and calculates him (the line's checks first).
    void btnDodajStavkuClick();
    // Deletes the current line (the right "Brisanje", an open run) and calculates the employee.
    void btnObrisiStavkuClick();
    // An input of a saved line changed in the grid (the right "Izmjena", an open run): a new wage
    // kind is warned of, a payment method "0" and a coefficient other than the kind's are
    // confirmed, dates over two years warned of; the line saved and the employee calculated
    // (ObracunPlace::PromijeniPolje), the grid shown again, a refusal with its message.
    void qUnosPoljeChange(int red, int stupac, const QString& vrijednost);
    // Deletes the current payroll of the review with its lines (the right "Brisanje", an open
    // run, after the question).
    void btnObrisiDjelatnikaClick();
    // "&Idući" and "&Prethodni": the current payroll closed (a payout after deductions below 0
    // refused, a payroll without lines dropped, its empty lines deleted) and the next or the
    // previous employee of the review taken.
    virtual void btnUnosIduciClick();
    void btnUnosPrethodniClick();
    // "Odustani" of the entry, after the question: a payroll without lines dropped, its empty
    // lines deleted, the review shown.
    virtual void btnUnosOdustaniClick();
    // The payroll's contributions from and on the pay, its deductions and loans, each list with
    // its total, and the payout after deductions ("Za banku:").
    void IspisiDoprinoseIKredite();
    // Leaving the line's last day: a period over two years is warned of (the line is kept).
    void DoDatumaExit();
    // Leaving "Unos": the payrolls of an open run without hours, net, gross and allowances are
    // deleted, their employees named.
    void tsUnosExit();
    // "Više poslodavaca": the current payroll's first-pillar base reduction reviewed and changed
    // ("Pregled"); confirmed, the payroll is calculated again and its reduction shown.
    void btnVisePoslodavacaUnosClick();
    // "Izračun obustava i kredita": the payroll's deduction rows and loan instalments made anew,
    // then the payroll calculated.
    void btnUnosIzracunObustavaClick();
    // The chosen wage kind's JOPPD marks into the line being entered; chosen by the user, a
    // period outside the month that counts for the kind (the payment month or the run's) is
    // offered to be set to that month.
    void VrstaZaradeChange(bool odabrana = false);
    // The totals row under the lines: the hours of the kinds counted into hours, the net, the
    // gross basis and the gross of the current payroll.
    void ZbrojiUkupno();
    // F8 on a line's wage kind or JOPPD mark: the list ("Vrste zarada", "Oznake mjeseca u
    // osiguranju", "Načini isplate") opened on the first row beginning with the cell's text; the
    // row chosen is the line's new value.
    void grdUnosKeyUp(int key);
    // The template brought into the current run's month, its lines and totals.
    void Predlozak();
    // "Predložak" opened for the current run before employees are put in with the template;
    // its result (accepted or not).
    int OtvoriTPlaceObracunPredlozak();
    // The template copied into a payroll without lines, under the progress window.
    void DodajPredlozak(const QString& zaglavljeID);

    QString AktivniObracunID() const;
    QString AktivnoZaglavljeID() const;

    QTabWidget* pcMain = nullptr;
    QTableWidget* grdObracuni = nullptr;
    QTableWidget* grdPregled = nullptr;
    QTableWidget* grdUnos = nullptr;
    QLabel* labSume = nullptr;
    // The employees taxed by the general rates: their municipality has none of its own.
    QLabel* labOpceStope = nullptr;
    QComboBox* cmbVrstaZarade = nullptr;
    QComboBox* cmbOznakaMjesecaUOsiguranju = nullptr;
    QComboBox* cmbNacinIsplate = nullptr;
    QLineEdit* edtOdDatuma = nullptr;
    QLineEdit* edtDoDatuma = nullptr;
    QLineEdit* edtIznos = nullptr;
    PanelObracuna* pnlObracuniUnos = nullptr;
    QPushButton* btnNovi = nullptr;
    QPushButton* btnIspravi = nullptr;
    QPushButton* btnObrisi = nullptr;
    QPushButton* btnSpremi = nullptr;
    QPushButton* btnOdustani = nullptr;
    QPushButton* btnDodajDjelatnike = nullptr;
    QPushButton* btnFiltriraj = nullptr;
    QPushButton* btnObracuniTrazi = nullptr;
    QPushButton* btnPregled = nullptr;
    QPushButton* btnObrisiDjelatnika = nullptr;
    QLabel* lblBrojStavki = nullptr;
    QPushButton* btnIzracunaj = nullptr;
    QPushButton* btnZakljucaj = nullptr;
    QPushButton* btnOtkljucaj = nullptr;
    QPushButton* btnDodajStavku = nullptr;
    QPushButton* btnObrisiStavku = nullptr;
    QPushButton* btnVisePoslodavacaUnos = nullptr;
    QPushButton* btnUnosIzracunObustava = nullptr;
    QPushButton* btnUnosPrethodni = nullptr;
    QPushButton* btnUnosIduci = nullptr;
    QPushButton* btnUnosOdustani = nullptr;
    QLabel* labSumaSati = nullptr;
    QLabel* labSumaNeto = nullptr;
    QLabel* labSumaBrutoOsnovica = nullptr;
    QLabel* labSumaBruto = nullptr;
    QLabel* labStaz = nullptr;
    QLabel* labNeoporeziviDio = nullptr;
    QTableWidget* sbDoprinosiIz = nullptr;
    QTableWidget* sbDoprinosiNa = nullptr;
    QTableWidget* sbKrediti = nullptr;
    QLabel* lblZaBanku = nullptr;
    QLabel* labSamostalniPoduzetnik = nullptr;
    QLabel* lbZasticeniRacun = nullptr;
    QLabel* lbBrojZasticenogRacuna = nullptr;
    QLabel* labIznosNetoIsplateNaZasticeniRacun = nullptr;
    QLabel* lbBrutoViseIsplata = nullptr;
    QLabel* labIznosBrutoPlaceSvihPoslodavaca = nullptr;
    QLabel* lbPostotakOsnoviceMIO1 = nullptr;
    QLabel* labPostotakPrimjeneOsnoviceMIO1 = nullptr;
    QCheckBox* cPredlozak = nullptr;
    QTableWidget* grdPredlozak = nullptr;
    QComboBox* cmbPredlozakVrstaZarade = nullptr;
    QLineEdit* edtPredlozakSati = nullptr;
    QLineEdit* edtPredlozakDani = nullptr;
    QLineEdit* edtPredlozakNaRuke = nullptr;
    QLineEdit* edtPredlozakNeto = nullptr;
    QLineEdit* edtPredlozakBruto = nullptr;
    QPushButton* btnPredlozakDodaj = nullptr;
    QPushButton* btnPredlozakObrisi = nullptr;
    QLabel* labPredlozakUkupno = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    // The module's right, the user's right to change runs and the run's lock; the message when
    // one refuses.
    bool ProvjeraObracunZakljucen(const char* pravo);
    void PanelSkriven();
    // The statements of the runs' list (as filtered) and of a run's review, each column named.
    QString UpitObracuna() const;
    QString UpitPregleda(const QString& run) const;
    // Closes the current payroll before moving to another; false when it must stay open.
    bool ZatvoriPlacu();
    // A payroll opened for entry (the first after the picker, the next on "Idući"): an employee
    // working for several employers has his first-pillar reduction reviewed, then the payroll's
    // deductions and loan instalments are made when it has none yet.
    void PripremiUnos();
    void Obracunata(int vrijednost);
    // The first day of the month a line of the wage kind counts in (the payment month or the
    // run's) when the line's dates lie outside it and the user lets them be set to it; invalid
    // otherwise.
    QDate MjesecVrsteZarade(const QString& vrstaZaradeID, const QDate& od, const QDate& doDatuma);
    // Before a line's input is changed in the grid (the older window writes it to its log).
    virtual void PrijeIzmjeneUnosa() {}

    QString ro_;
    ObracunPlace calc_;
    DokumentObracunaPlace obracuni_;
    PredlozakPlace predlozak_;
    UredjivacPredloska* uredjivacPredloska_ = nullptr;

private:
    QDate odDatuma_;
    QDate doDatuma_;
    QString mod_;
    int prethodnaStranica_ = 0;
};

} // namespace payroll::obracun
