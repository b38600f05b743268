#pragma once

// The report form of the general ledger, written once: the filter panel is assembled from the
// control groups a report names (period with its six buttons, accounts of the old or new
// chart, project, cost centre, partner, posting document, payment currency, debit and credit
// conditions), its own check boxes and dates are data, and "Prikaži" checks the filters,
// collects them and runs the report (Izvjestaj). Each report form is this class with the
// report's description.

#include "framework/TfrmInheritForm.h"
#include "ledger/izvjestaji/Filteri.h"

#include <QList>
#include <QMap>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace ledger::izvjestaji {

class Izvjestaj;

enum Grupa : unsigned {
    gPeriod = 1u << 0,             // the period with the six buttons
    gIzlazDoDatuma = 1u << 1,      // leaving the to-date chooses the chart
    gKonta = 1u << 2,              // all accounts or a range
    gKontniPlan = 1u << 3,         // old or new chart
    gProjekt = 1u << 4,            // all projects or one
    gMjestoTroska = 1u << 5,       // shown cost centre, all or one, ordering
    gPartner = 1u << 6,            // all partners or one
    gDokument = 1u << 7,           // all posting documents or one
    gValuta = 1u << 8,             // the payment currency
    gStanje = 1u << 9,             // debit and credit conditions
    gRasponMjesta = 1u << 10,      // a range of cost-centre codes
    gJednoMjesto = 1u << 11,       // exactly one cost centre (the cost-centre card)
    gBezProvjereValute = 1u << 12, // no home-currency period check
    gFond = 1u << 13,              // all funds or one (the non-profit ledger's)
    gKnjigaKPI = 1u << 14,         // all items or those of one receipts-and-expenses book (the craftsmen's)
};

// A check box of the report, optionally with a date edit beside it.
struct Opcija {
    QString ime; // control name, the key in Filteri::Opcije
    QString natpis;
    QString stranica; // the page's caption ("&Osnovno", "&Dodatno")
    bool zadano = false;
    QString datum;        // name of the date edit beside it (the key in Filteri::Datumi), or none
    QString porukaDatuma; // message when the box is checked and the date is not valid
    // The date's default when the form is shown: the to-date, or, when not negative, 1 January
    // of the year so many years before the to-date's year.
    int godinaPrije = -1;
    // The group box it sits in on its page (boxes of one caption share one), or none: on the page.
    QString grupa = QStringLiteral("Mogućnosti:");
};
inline Opcija opcija(const QString& ime, const QString& natpis, const QString& stranica, bool zadano,
                     const QString& datum = {}, const QString& porukaDatuma = {}) {
    Opcija o;
    o.ime = ime;
    o.natpis = natpis;
    o.stranica = stranica;
    o.zadano = zadano;
    o.datum = datum;
    o.porukaDatuma = porukaDatuma;
    return o;
}

struct OpisForme {
    QString klasa;  // the form's class name, as the ribbon opens it
    QString naslov; // the caption ("Financijsko knjigovodstvo - " is put before one without it)
    unsigned grupe = 0;
    QList<Opcija> opcije;
    QString rbRaspon = QStringLiteral("rbOdDo"); // the name of the account-range radio
    QString porukaMjesta = QStringLiteral("Niste odabrali mjesto troška.");
    QString porukaDokumenta = QStringLiteral("Niste odabrali dokument.");
    // A date that is not valid stops the run without a message (the date edit has the focus).
    bool periodBezPoruke = false;
    // A from-date after the to-date is taken as it stands (the report then holds no rows).
    bool obrnutiPeriod = false;
    // The from-date the form opens with is 1 January of its to-date's year, not the start of the
    // display period.
    bool odPocetkaGodine = false;
    // When set, a database error of the run is shown with this message, an empty line and the
    // error's text (the part of the report written is closed); otherwise it goes on up.
    QString porukaGreske;
    // With porukaGreske: a run the report itself stops (after its own message) ends silently.
    bool tihiPrekid = false;
    // When set, shown (as an error) after a cancel in the progress window ended the run.
    QString porukaPrekida;
    // The names of the document group's "all" radio, "one" radio and edit.
    QStringList imenaDokumenta{QStringLiteral("rbSviDokumenti"), QStringLiteral("rbJedanDokument"),
                               QStringLiteral("leDokumenti")};
    // A radio group of the first page ("Oznaka pri ispisu:"): control name and caption, the
    // first checked; the chosen one is true in Filteri::Opcije.
    QList<QPair<QString, QString>> oznake;
    QString naslovOznaka = QStringLiteral("Oznaka pri ispisu:");
    QString naslovValute = QStringLiteral("Valuta:");  // the payment currency's group
    QString prvaStranica = QStringLiteral("&Osnovno"); // the caption of the first page
    // The display of the next run's statement text, switched on the bottom panel: none, a click
    // (shown in a message box) or a double click (said when switched, put on the clipboard).
    enum class PrikazUpita { Nema, Klik, DvostrukiKlik };
    PrikazUpita prikazUpita = PrikazUpita::Nema;
    std::function<std::unique_ptr<Izvjestaj>()> izvjestaj;
    // The ledger the form reports on (null: the general ledger): its module in the caption, its
    // chart in the account lists, its user's settings and its tables in the statement.
    const Knjiga* knjiga = nullptr;
};

// A general-ledger report form given to another ledger: the same form under that ledger's class
// and caption ("<module> - <naziv>"), without the groups that ledger has not (the old chart,
// projects, payment currencies).
OpisForme OpisZaKnjigu(const OpisForme& opcaForma, const QString& klasa, const QString& naziv,
                       const Knjiga& knjiga);

// An editable choice of a lookup (the shown column in the list, the second column in its pair).
class Izbor {
public:
    QComboBox* edit = nullptr;
    QLineEdit* par = nullptr;
    // The rows' ID of the row whose shown text is exactly the edit's text; empty when none.
    QString id() const;
    QString tekst() const;
    QString drugi() const;
    bool prazan() const;
    void napuni(ado::TADOConnection& conn, const QString& sql);
    void ocisti();
    // Shows the row with that shown text; false when the list has none.
    bool postavi(const QString& tekst);
};

class TfrmFinancijskoIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoIspis(QWidget* owner, OpisForme opis);
    ~TfrmFinancijskoIspis() override;

    const OpisForme Opis;
    QTabWidget* pcMain;
    framework::TKWDateEdit *dtpOdDatuma = nullptr, *dtpDoDatuma = nullptr;
    QPushButton *btnDatumDanasnji = nullptr, *btnDatumJucerasnji = nullptr,
                *btnDatumGodinaKnjizenja = nullptr, *btnDatumGodinaTekuca = nullptr,
                *btnDatumProslaGodina = nullptr, *btnDatumProsliMjesec = nullptr;
    QRadioButton *rbSvaKonta = nullptr, *rbOdDo = nullptr;
    Izbor OdKonta, DoKonta;
    QRadioButton *rbKontniPlanNovi = nullptr, *rbKontniPlanStari = nullptr;
    QRadioButton *rbProjektSvi = nullptr, *rbProjektJedan = nullptr;
    Izbor Projekt;
    QCheckBox* cbPrikazProfitnogCentraMjestaTroska = nullptr;
    QRadioButton *rbMjestaTroskaSvi = nullptr, *rbMjestaTroskaJedan = nullptr;
    Izbor MjestoTroska;
    QCheckBox* cbPoredakPoMjestuTroska = nullptr;
    QRadioButton *rbSvaMjestaTroska = nullptr, *rbOdDoMjestaTroska = nullptr;
    Izbor OdMjestaTroska, DoMjestaTroska;
    QRadioButton *rbPoslovniPartnerSvi = nullptr, *rbPoslovniPartnerJedan = nullptr;
    Izbor PoslovniPartner;
    // "Fond:": "Svi" or one fund by its code (with its name beside).
    QRadioButton *RadioButton1 = nullptr, *rbJedanFond = nullptr;
    Izbor Fond;
    // "Knjiga:": "Sve knjige" or the items entered in one book of receipts and expenses or of the
    // auxiliary records.
    QRadioButton *rbKnjigaSve = nullptr, *rbKnjigaJedna = nullptr;
    Izbor KnjigaKPI;
    QRadioButton *rbSviDokumenti = nullptr, *rbJedanDokument = nullptr;
    Izbor Dokument;
    QCheckBox *cbIspisiValutu = nullptr, *cbIspisTecaja = nullptr;
    QLabel* lblIzborValute = nullptr;
    Izbor Valuta;
    QCheckBox *cbDugovni = nullptr, *cbPotrazni = nullptr;
    QComboBox *cbDugovniOperator = nullptr, *cbPotrazniOperator = nullptr;
    QLineEdit *edtDugovni = nullptr, *edtPotrazni = nullptr;
    QMap<QString, QCheckBox*> opcije;
    QMap<QString, QRadioButton*> oznake;
    QMap<QString, framework::TKWDateEdit*> datumi;
    QWidget* Panel1; // the bottom panel with the buttons
    QPushButton *btnPrikazi, *btnZatvori;
    // The next run shows its statement text (once).
    bool prikaziSqlText = false;

    void FormShow() override;
    // The period buttons: 'D', 'J', 'G', 'T', 'P', 'M'.
    void PostaviRazdoblje(char gumb, const QDate& danas);
    void dtpDoDatumaExit();
    // The handlers of the control groups (each bound to its control).
    void rbSvaMjestaTroskaClick();
    void rbOdDoMjestaTroskaClick();
    void leOdOznakeMjestaTroskaChange();
    void leDoOznakeMjestaTroskaChange();
    void rbSvaKontaClick();
    void rbOdDoClick();
    void leOdKontaChange();
    void leDoKontaChange();
    void rbKontniPlanNoviClick();
    void rbKontniPlanStariClick();
    void rbProjektSviClick();
    void rbProjektJedanClick();
    void leProjektOznakaChange();
    void rbMjestaTroskaSviClick();
    void rbMjestaTroskaJedanClick();
    void leMjestoTroskaChange();
    void rbPoslovniPartnerSviClick();
    void rbPoslovniPartnerJedanClick();
    void lePoslovniPartnerChange();
    void RadioButton1Click();
    void rbJedanFondClick();
    void leFondOznakaChange();
    void rbSviDokumentiClick();
    void rbJedanDokumentClick();
    void leDokumentiChange();
    void cbIspisiValutuClick();
    void cbPrikazProfitnogCentraMjestaTroskaClick();
    void btnDatumDanasnjiClick();
    void btnDatumJucerasnjiClick();
    void btnDatumGodinaKnjizenjaClick();
    void btnDatumGodinaTekucaClick();
    void btnDatumProslaGodinaClick();
    void btnDatumProsliMjesecClick();
    void cbDugovniClick();
    void cbPotrazniClick();
    void cbDugovniOperatorChange();
    void cbPotrazniOperatorChange();
    void PodesiQueryOdDoKonta(bool kontoStari);
    // Checks the filters and collects them; false (after the message and the focus) when one
    // is wrong or missing. Without the period (a form that selects otherwise) the dates and
    // their currency period are not looked at and the filters carry no period.
    bool Provjeri(Filteri& f, bool bezPerioda = false);
    void btnPrikaziClick();
    void Panel1Click();
    void Panel1DblClick();

private:
    void PrikaziUpit(const QString& sql);
    QWidget* Stranica(const QString& naslov);
    void IzgradiPeriod(QWidget* p);
    void IzgradiKonta(QWidget* p);
    void IzgradiKontniPlan();
    void IzgradiProjekt();
    void IzgradiMjestaTroska(QWidget* p);
    void IzgradiPartnera(QWidget* p);
    void IzgradiFond(QWidget* p);
    void IzgradiKnjiguKPI(QWidget* p);
    void IzgradiDokument(QWidget* p);
    void IzgradiValutu();
    void IzgradiStanje(QWidget* p);
    void IzgradiOpcije();
    void PostaviKontniPlanPoDatumu();
    bool Stop(QWidget* kontrola, const QString& poruka);

    QMap<QString, QWidget*> stranice_;
    QDate knjizenjeOd_, knjizenjeDo_, prikazOd_, prikazDo_, noviKontniPlan_;
    bool guard_ = false;
};

} // namespace ledger::izvjestaji
