#pragma once

// The payroll report dialogs: one frame (the runs of the current entity and income kind in a
// grid, the unit and employee filters, "&Prikaži" and "&Zatvori") and the payslip,
// recapitulation and control-list dialogs built on it. The module given ("Plaće" or "Drugi
// dohoci") selects the income kind whose runs are offered.

#include "framework/TfrmInheritForm.h"
#include "payroll/izvjestaji/NeisplataPlace.h"
#include "payroll/izvjestaji/PlatniListici.h"

#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace payroll::izvjestaji {

// The columns of the frame's run grid.
enum StupacObracuna { cID, cGodina, cMjesec, cBroj, cJOPPD, cDatum, cIsplata, cBrojStupaca };

class TfrmPlaceIspisDijalog : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    struct Elementi {
        bool viseObracuna = false, jedinica = true, djelatnik = false, datumIspisa = false;
    };
    TfrmPlaceIspisDijalog(QWidget* owner, const QString& modul, const QString& naslov,
                          const QString& radnaOrganizacijaID, Elementi e);

    QString FModul, FVrstaDohotkaID, RadnaOrganizacijaID;
    bool Skip = false;
    // The query display, switched by a click (or a double click) on the button panel of the
    // dialogs that keep it.
    bool prikaziSqlText = false;
    QWidget* Panel1 = nullptr;
    void Panel1Click();

    QTableWidget* grdObracun;
    QRadioButton* rbOrganizacijskeJediniceSve = nullptr;
    QRadioButton* rbOrganizacijskeJediniceJedna = nullptr;
    QComboBox* leOrganizacijskaJedinica = nullptr;
    QRadioButton* rbDjelatniciSvi = nullptr;
    QRadioButton* rbDjelatniciJedan = nullptr;
    QComboBox* lePrezime = nullptr;
    QCheckBox* cbIspisDatum = nullptr;
    QLineEdit* dtpDatumIspisa = nullptr;

    void FormShow() override;
    virtual void btnPrikaziClick() = 0;

    // The run under the grid cursor and the selected runs (the current one alone unless several
    // are selected).
    QString TekuciObracun() const;
    // " EUR" (the home currency's mark of the current run's date, after a blank); empty without a run.
    QString ValutaTekucegObracuna() const;
    QStringList OdabraniObracuni() const;
    QString Jedinica() const;
    QString Djelatnik() const;
    // Reloads the employees of the current run (and unit).
    virtual void UcitajDjelatnike();
    // True when the runs' payout dates lie in one home-currency period; otherwise the refusal
    // "U traženom periodu datuma valuta nije ista." is shown.
    bool JednaValuta(const QStringList& obracuni) const;

    // A group of an "all" radio (checked), a "one" radio and its lookup list; wired, "all" clears
    // the list under Skip, choosing in the list checks "one" unless Skip, "one" focuses the list.
    struct Izbor {
        QRadioButton *sve, *jedna;
        QComboBox* popis;
    };
    Izbor grupaIzbora(const QString& naslov, const QString& imeSve, const QString& natpisSve,
                      const QString& imeJedna, const QString& imePopisa, bool povezi = true);

protected:
    QVBoxLayout* glavni_;
    QWidget* osnovno_;
    QGroupBox* grupa(const QString& naslov, QWidget* roditelj = nullptr);
    QCheckBox* kvacica(QGroupBox* g, const QString& ime, const QString& natpis, bool oznaceno);
    QRadioButton* radio(QGroupBox* g, const QString& ime, const QString& natpis);
    void dodajGumbe();
    // The unit and employee choices: "all" clears the list under Skip, choosing in a list selects
    // "one", "one" focuses its list.
    void leOrganizacijskaJedinicaChange();
    void rbOrganizacijskeJediniceSveClick();
    void rbOrganizacijskeJediniceJednaClick();
    void rbDjelatniciSviClick();
    void rbDjelatniciJedanClick();
    // Fills the run grid with rows of cells in its columns' order (a dialog listing months puts
    // theirs in the same columns); the first row current when asked.
    void PopuniObracune(const QList<QStringList>& redovi, bool prviTekuci);
    virtual void obracunPromijenjen();
    bool eventFilter(QObject* o, QEvent* e) override;
    // The panel's click that switches the query display: none, a single or a double click.
    enum class PrikazNaKlik { Nema, Klik, DvostrukiKlik } prikazNaKlik_ = PrikazNaKlik::Nema;
    // The page written as the report and shown in the viewer, without its page header.
    void Prikazi(const QStringList& html, int koraka);
    QString naslov_;

private:
    Elementi e_;
    QString klasa_;
};

// The grid of employees to mark (several rows): the hidden key, "Prezime i ime", "Oznaka".
QTableWidget* MrezaDjelatnika(QWidget* roditelj);

// "Obrazac IP1 / NP1": the payslips of the chosen runs, classic or as the forms IP1 and NP1,
// and the notice of an unpaid wage of one employee.
class TfrmPlaceIspisPlatniListici : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisPlatniListici(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QTabWidget* PageControl1;
    QCheckBox* cbNeisplataPlace;
    QCheckBox *cbIspisOznake, *cbIspisZvanja, *cbIspisOIB, *cbBanka, *cbIspisDetaljiKredita,
        *cbIspisDatumaUrucenja;
    QLineEdit* dtpDatumUrucenja;
    QGroupBox* gbNoviIP1;
    QCheckBox *cbIspisiNoviIP1NP1, *cbIspisiOpcePodatke, *cbIspisiRazraduOsobnogOdbitka;
    QPlainTextEdit* MemoNeisplataTekst;
    QLineEdit *edtMjestoIzdavanja, *dtpDatumIzdavanja;
    QTableWidget* grdNeisplata = nullptr;
    QGroupBox* gbNeisplataTekst;
    QList<QRadioButton*> rbPoredak; // rbSortPrezime, rbSortIme, rbSortOznaka, rbSortOrgJedinica
    QRadioButton *rbImePrezime, *rbPrezimeIme;

    // The list of unpaid obligations as the grid holds it (ticks and edits included); empty
    // while it is not prepared.
    QList<StavkaNeisplate> Neisplata() const;
    bool NeisplataPripremljena() const { return qTempNeisplata && qTempNeisplata->Otvoren(); }
    // Entering the page "Neisplata plaće": the list rebuilt for the chosen employee and run.
    void tsNeisplataPlaceEnter();
    // The grid filled from the work table's rows, its columns laid out.
    void PodesiGridNeisplata();
    // The work table of the list (named nazivTempTablice), the session's own.
    QString nazivTempTablice;
    std::unique_ptr<TempNeisplata> qTempNeisplata;
    // The amount of the ticked unpaid net pay row after the unticked rows are deleted.
    double tempNeisplataIznos = 0;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnPrikaziClick() override;

    // The last request's payslips (what the prints read).
    QList<recListaDjelatnika> Lista;
    bool IspisNeisplate = false;
    QString EMailZaSlanje;

protected:
    void obracunPromijenjen() override;

private:
    void ZatvoriNeisplatu();
};

// "Rekapitulacija obračuna": a run or runs of one JOPPD form merged.
class TfrmPlaceIspisRekapitulacijaObracuna : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisRekapitulacijaObracuna(QWidget* owner, const QString& modul,
                                         const QString& radnaOrganizacijaID);
    QCheckBox *cbOrgJedinica, *cbIspisRekapitulacijeVrsteDohotka;
    void btnPrikaziClick() override;
    // Keeps a selection of several runs within the JOPPD form of the current one.
    void grdObracunCellClick();
};

// "Kontrolna lista": one line per employee of the run with his totals.
class TfrmPlaceIspisKontrolnaLista : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisKontrolnaLista(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    QList<QRadioButton*> rbPoredak; // rbSortPrezime, rbSortIme, rbSortOznaka
    QCheckBox *cbIspisOznake, *cbOrgJedinica;
    void btnPrikaziClick() override;
};

// "Kartica poduzeća": a year's payroll as the company's card or one card per employee. The grid
// lists the years (of calculation or of payment) with their number of runs.
class TfrmPlaceIspisRekapitulacijaPoduzeca : public TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisRekapitulacijaPoduzeca(QWidget* owner, const QString& modul,
                                         const QString& radnaOrganizacijaID);
    QRadioButton *rbPoGodiniObracuna, *rbPoGodiniIsplate;
    QCheckBox *cbFormirajIzvjescePrijelazno, *cbOsjencajPolja, *cbNePrikazujPoduzetnickuPlacu,
        *cbIspisiKarticeDjelatnika;
    QGroupBox* gbDjelatnik;

    void FormShow() override;
    void btnPrikaziClick() override;
    // The year list and the employees of the year for the current choices; back to "Svi".
    void PodesiVrstuIzvjesca();
    // The employee group enabled with the cards, and the caption.
    void cbIspisiKarticeDjelatnikaClick();
    // The year of the grid's current row (0 without one).
    int Godina() const;
    void UcitajDjelatnike() override;
    static QString HintPrijelazno();

private:
    QHash<QString, QString> imena_; // employee key -> "Ime Prezime"
};

} // namespace payroll::izvjestaji
