/*
 * Produces a printable list of payroll payments to current accounts, grouped by bank, and on
 * request one payment order file per bank. The constructor builds the pages and prepares the code
 * list queries, and FormShow opens those queries and proposes values from the payer, the current
 * run and the code lists. btnPrikaziClick copies the fields into one data object, checks it if
 * files are wanted, and loads the banks once through Isplata. One loop then writes each bank's
 * file and adds its HTML table, so files and report come from the same data. The finished HTML
 * goes to Prikazi for display.
 */
#include "payroll/nalozi/TfrmPlaceIspisPoTekRacunima.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/nalozi/IspisNaloga.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/TextClean.h"
#include "shell/CommonSql.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <tuple>

namespace payroll::nalozi {

namespace {

// The shared main connection, dereferenced without a test: it has to exist before the dialog is
// constructed, because Isplata and the three code list queries use it.
ado::TADOConnection& VezaIsplate() {
    return *framework::shellHooks().connMain;
}

// The column of the payment date in the runs' grid of the dialog frame.
constexpr int kStupacDanaIsplate = 6;
// Used for writing dates into the fields. DanPolja reads them with the looser "d.M.yyyy", so both
// the proposed "05.03.2024" and a typed "5.3.2024" give the same day.
const char* const kFormatDana = "dd.MM.yyyy";

// An empty or unreadable field gives an invalid QDate. btnPrikaziClick tests the sending date with
// isValid before it builds a file name from it.
QDate DanPolja(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

// The help labels of the aggregate-order tab, each with its text.
const struct {
    // The object name is ASCII; the caption and the text are UTF-8 and have to be decoded as such.
    // The constructor makes one button per row, so a new help topic needs no more than a new row.
    const char* ime;
    const char* natpis;
    const char* tekst;
} kPomocZbrojnog[] = {
    {"labMaticniBroj", "Matični broj plat.:",
     "MATIČNI BROJ PLATITELJA:\r\n\r\nSastoji se od 11 znamenki, bez razmaka:\r\n   - prvih 8 znamenki je "
     "matični broj (s vodećom 0 ako je 7-znamenkasti)\r\n   - ostale 3 znamenke su dodatni matični broj (ili "
     "nule ako ga nema)\r\n"},
    {"labNacinIzvrsenja", "Način izvršenja:",
     "NAČIN IZVRŠENJA:\r\n\r\n1 - specifikacija\r\n          Ako se dostavlja putem interneta ili donosi u "
     "poslovnicu banke.\r\n          Podnosi se na izvršenje banci u kojoj primatelj ima otvoren "
     "račun.\r\n\r\n2 - zbrojni nalog (\r\n          Ako se dostavlja putem e-servisa banke.\r\n          "
     "Podnosi se na izvršenje banci u kojoj i platitelj i primatelji imaju otvoren račun.\r\n\r\n"},
    {"labNazivDatoteke", "Naziv datoteke:",
     "NAZIV DATOTEKE ZBROJNOG NALOGA:\r\n\r\nPreporučeni naziv datoteke je UNggggmmdd.TXT\r\ngdje ggggmmdd "
     "predstavlja datum slanja.\r\n\r\nKako se za svaku banku formira zasebna datoteka,\r\ngornjem nazivu se "
     "automatski dodaje sufiks oznake banke\r\nkako bi osigurali prepoznavanje datoteka po bankama, npr:\r\n "
     "  UN20141228_ZABA.txt\r\n\r\nZbog toga ažurirajte oznake banaka.\r\n\r\nPOZOR:\r\nU slučaju problema s "
     "nazivom datoteke kontaktirajte dotičnu banku\r\ni tražite propisani format naziva, obzirom da unatoč "
     "dogovorenim\r\nstandardima u Hrvatskoj udruzi banaka svaka banka radi po svome\r\npa u takvim "
     "okolnostima nismo u mogućnosti pratiti promjene pravila\r\nobzirom da ih banke nigdje ne "
     "objavljuju.\r\n"},
    {"labVrstaNaloga", "Vrsta naloga:",
     "OZNAKA VRSTE NALOGA:\r\n\r\n1 - nacionalna plaćanja u valuti plaćanja\r\n2 - međunarodna plaćanja u "
     "eurima ili stranoj valuti (devizni platni promet)\r\n3 - nacionalna plaćanja u stranim valutama\r\n4 - "
     "plaće, ostala redovna i povremena primanja\r\n5 - ustege\r\n\r\nVrstu naloga 5 (ustege) banke nisu "
     "obvezne koristiti!\r\nAko banka koristi ovu vrstu naloga ažurirajte to\r\nu matičnim podacima Banke u "
     "sekciji Plaće.\r\n"},
    {"labVrstaPrimanja", "Vrsta primanja:",
     "OZNAKA VRSTE OSOBNIH PRIMANJA:\r\n\r\nUnosi se samo ako je izabrana vrsta naloga 4 "
     "(plaće).\r\n\r\nOznaka vrste primanja različita od 100 i 110 koristi se\r\nsamo kada se druge vrste "
     "primanje isplaćuju samostalno.\r\n\r\nU slučaju mjesečnog obračuna koji uključuje redovnu plaću\r\ni "
     "npr. naknadu za prijevoz, bolovanje ili terenski dodatak\r\nnije potrebno razdvajati isplate u posebne "
     "vrste primanja.\r\n"},
    {"labVrstaUstege", "Vrsta ustege:",
     "OZNAKA VRSTE USTEGE:\r\n\r\nUnosi se samo ako je izabrana vrsta naloga 5 (ustege).\r\n\r\nPOZOR:\r\n   "
     "       Za sada je zbrojni nalog za ustege moguće formirati\r\n          samo ako je ustega zasebno "
     "obračunata za jednog djelatnika.\r\n          Ujedno se mora popuniti OIB stvarnog platitelja ustege "
     "(fizičke osobe).\r\n"},
};

} // namespace

// Builds the widgets and prepares the queries without opening them. Data is loaded in FormShow,
// which can run again for a later showing.
TfrmPlaceIspisPoTekRacunima::TfrmPlaceIspisPoTekRacunima(QWidget* owner, const QString& modul,
                                                         const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Specifikacija isplate po tekućim računima"), ro,
                            Elementi{false, true, false, false}),
      Isplata(VezaIsplate(), ro, modul) {
    setObjectName(QStringLiteral("TfrmPlaceIspisPoTekRacunima"));
    auto* tabovi = new QTabWidget(this);
    glavni_->addWidget(tabovi);
    auto* osnovno = new QWidget(tabovi);
    auto* lo = new QFormLayout(osnovno);
    tabovi->addTab(osnovno, QStringLiteral("Osnovno"));
    leBanke = new QComboBox(osnovno);
    leBanke->setObjectName(QStringLiteral("leBanke"));
    lo->addRow(QStringLiteral("Banka:"), leBanke);
    // The three radio buttons share a parent and so exclude each other. Surname first is the
    // initial order, and it is also what btnPrikaziClick falls back to when neither of the other
    // two is ticked.
    rbSortPrezime = new QRadioButton(QStringLiteral("Prezime, ime"), osnovno);
    rbSortPrezime->setChecked(true);
    rbSortIme = new QRadioButton(QStringLiteral("Ime, prezime"), osnovno);
    rbSortBrojTR = new QRadioButton(QStringLiteral("Broj tekućeg računa"), osnovno);
    lo->addRow(QStringLiteral("Poredak:"), rbSortPrezime);
    lo->addRow(QString(), rbSortIme);
    lo->addRow(QString(), rbSortBrojTR);
    cbIspisIznosNula = new QCheckBox(osnovno);
    // Sets the caption, which contains the currency of the current run. The check box has to be
    // created before this call.
    natpisNule();
    cbIspisRekapitulacije =
        new QCheckBox(QStringLiteral("Ispis rekapitulacije po bankama na kraju"), osnovno);
    cbIspisRekapitulacije->setChecked(true);
    lo->addRow(cbIspisIznosNula);
    lo->addRow(cbIspisRekapitulacije);
    edtOznakaOsobnihPrimanja = new QLineEdit(osnovno);
    edtOznakaOsobnihPrimanja->setObjectName(QStringLiteral("edtOznakaOsobnihPrimanja"));
    edtOznakaOsobnihPrimanja->setMaxLength(21);
    lo->addRow(QStringLiteral("Inicijalna oznaka vrste osobnih primanja:"), edtOznakaOsobnihPrimanja);
    auto* zn = new QWidget(tabovi);
    auto* lz = new QFormLayout(zn);
    tabovi->addTab(zn, QStringLiteral("Zbrojni nalog"));
    lz->addRow(new QLabel(QStringLiteral("Od 06.06.2016. se ovaj format više ne koristi!"), zn));
    lz->addRow(
        new QLabel(QStringLiteral("Ubuduće koristite: Plaće -> Izvještaji -> Nalozi za plaćanje -> Nalozi za "
                                  "plaćanje za banku [v.2016.06]"),
                   zn));
    cbDatoteka = new QCheckBox(QStringLiteral("Formiraj datoteke zbrojnog naloga"), zn);
    cbDatoteka->setObjectName(QStringLiteral("cbDatoteka"));
    lz->addRow(cbDatoteka);
    // Makes each field a child of the page, which is how cbDatotekaClick later finds it for
    // enabling and disabling. The rows appear in the order of the calls. The lambda refers to
    // locals and is used within the constructor only.
    const auto edit = [&](const char* ime, const QString& natpis, int najvise) {
        auto* e = new QLineEdit(zn);
        e->setObjectName(QString::fromLatin1(ime));
        e->setMaxLength(najvise);
        lz->addRow(natpis, e);
        return e;
    };
    dtp300DatumSlanja = edit("dtp300DatumSlanja", QStringLiteral("Datum slanja:"), 10);
    dtp301DatumIzvrsenja = edit("dtp301DatumIzvrsenja", QStringLiteral("Datum izvršenja:"), 10);
    edt300VrstaNaloga = edit("edt300VrstaNaloga", QStringLiteral("Vrsta naloga:"), 1);
    edt301ValutaPlacanja = edit("edt301ValutaPlacanja", QStringLiteral("Valuta plaćanja:"), 3);
    edt301IBANPlatitelja = edit("edt301IBANPlatitelja", QStringLiteral("IBAN platitelja:"), 21);
    // A code and its name, each completing from the code list as typed and filling the other; the
    // button and the edit's arrow open the list. Only a row of the list can be picked.
    const auto par = [&](std::shared_ptr<ado::TADOQuery>& upit, const char* tablica, const char* sifra,
                         const char* naziv, const QString& natpis, framework::TKWLookupEdit*& leSifra,
                         framework::TKWLookupEdit*& leNaziv, framework::TKWLookupButton*& gumb) {
        const QString t = QString::fromLatin1(tablica), s = QString::fromLatin1(sifra),
                      n = QString::fromLatin1(naziv);
        // The widgets below get the raw pointer from get(), which does not keep the query alive.
        // The form's shared_ptr member therefore has to hold it for as long as the edits and the
        // button may use it.
        upit = std::make_shared<ado::TADOQuery>();
        upit->SetConnection(&VezaIsplate());
        // Table and column names cannot be bound as query parameters, so the text is put together
        // from the literals passed in this constructor. The first call gives "SELECT ID, Sifra,
        // Opis FROM NaloziOpisiPlacanja ORDER BY Sifra".
        upit->SQL.SetText("SELECT ID, " + s + ", " + n + " FROM " + t + " ORDER BY " + s);
        leSifra = new framework::TKWLookupEdit(zn);
        leNaziv = new framework::TKWLookupEdit(zn);
        gumb = new framework::TKWLookupButton(zn);
        // Object names are derived from the table and column, for example
        // "leNaloziOpisiPlacanjaSifra" and "lbNaloziOpisiPlacanja", so renaming a column in a call
        // also renames the widget.
        leSifra->setObjectName("le" + t + s);
        leNaziv->setObjectName("le" + t + n);
        gumb->setObjectName("lb" + t);
        // Sets up both edits with mirrored roles: the code edit returns the code and fills the
        // name, the name edit does the reverse. Each one points to the other as its pair, and both
        // share one query and so one current row.
        for (const auto& [e, polje, drugo, drugi] :
             {std::tuple{leSifra, s, n, leNaziv}, std::tuple{leNaziv, n, s, leSifra}}) {
            e->LookupDataSet = upit.get();
            e->LookupResultField = polje;
            e->LookupResultField2 = drugo;
            e->Pair = drugi;
        }
        gumb->LookupDataSet = upit.get();
        gumb->LookupResultField = s;
        gumb->LookupResultField2 = n;
        gumb->Edit1 = leSifra;
        gumb->Edit2 = leNaziv;
        auto* red = new QHBoxLayout;
        red->addWidget(leSifra, 1);
        red->addWidget(leNaziv, 4);
        red->addWidget(gumb);
        auto* l = new QLabel(natpis, zn);
        l->setBuddy(leSifra);
        lz->addRow(l, red);
    };
    // The positions of these calls between the edit calls decide where the three lookup rows
    // appear on the page.
    par(qNaloziOpisiPlacanja, "NaloziOpisiPlacanja", "Sifra", "Opis", QStringLiteral("Šifra namjene:"),
        leNaloziOpisiPlacanjaSifra, leNaloziOpisiPlacanjaOpis, lbNaloziOpisiPlacanja);
    edt300NacinIzvrsenja = edit("edt300NacinIzvrsenja", QStringLiteral("Način izvršenja:"), 1);
    edt300OibPlatitelja = edit("edt300OibPlatitelja", QStringLiteral("OIB platitelja:"), 11);
    edt300MaticniBrojPlatitelja =
        edit("edt300MaticniBrojPlatitelja", QStringLiteral("Matični broj plat.:"), 11);
    par(qNaloziVrsteUstega, "NaloziVrsteUstega", "Oznaka", "Naziv", QStringLiteral("Vrsta ustege:"),
        leNaloziVrsteUstegaOznaka, leNaloziVrsteUstegaNaziv, lbNaloziVrsteUstega);
    par(qNaloziVrsteOsobnihPrimanja, "NaloziVrsteOsobnihPrimanja", "Oznaka", "Naziv",
        QStringLiteral("Vrsta primanja:"), leNaloziVrsteOsobnihPrimanjaOznaka,
        leNaloziVrsteOsobnihPrimanjaNaziv, lbNaloziVrsteOsobnihPrimanja);
    edt309OibStvarnogUplatiteljaUstege =
        edit("edt309OibStvarnogUplatiteljaUstege", QStringLiteral("OIB stvarnog platitelja ustege:"), 11);
    cbUpisiModeleIPoziveNaBroj = new QCheckBox(
        QStringLiteral("Upiši Model i Poziv na broj platitelja i primatelja (nije obavezno)"), zn);
    cbUpisiModeleIPoziveNaBroj->setObjectName(QStringLiteral("cbUpisiModeleIPoziveNaBroj"));
    lz->addRow(cbUpisiModeleIPoziveNaBroj);
    edtDatotekaNaziv = edit("edtDatotekaNaziv", QStringLiteral("Naziv datoteke:"), 100);
    edtDatotekaExt = edit("edtDatotekaExt", QStringLiteral("Ekstenzija:"), 3);
    // Each text is decoded once into a QString that the button's lambda holds by value, so a click
    // needs neither the loop variable nor the table.
    for (const auto& p : kPomocZbrojnog) {
        auto* b = new QPushButton(QString::fromUtf8(p.natpis) + " ?", zn);
        b->setObjectName(QString::fromLatin1(p.ime));
        b->setFlat(true);
        lz->addRow(b);
        const QString tekst = QString::fromUtf8(p.tekst);
        framework::On(b, &QPushButton::clicked, this, [tekst] { framework::ShowMessage(tekst); });
    }
    auto* mapa = new QPushButton(QStringLiteral("Otvori mapu s datotekama"), zn);
    mapa->setObjectName(QStringLiteral("btnOtvoriMapuDatoteka"));
    // Stays disabled until a run has written at least one file. btnPrikaziClick finds the button
    // through its object name, so the name has to match there.
    mapa->setEnabled(false);
    lz->addRow(mapa);
    framework::On(mapa, &QPushButton::clicked, this, [this] { btnOtvoriMapuDatotekaClick(); });
    // Must be set before cbDatotekaClick runs, because that method searches this page for the
    // fields to switch.
    gbZbrojniNalog_ = zn;
    framework::On(cbDatoteka, &QCheckBox::toggled, this, [this] { cbDatotekaClick(); });
    // Called by hand because a box that starts unticked emits no toggled signal; without it the
    // fields would be enabled at first although no file is requested.
    cbDatotekaClick();
    dodajGumbe();
}

void TfrmPlaceIspisPoTekRacunima::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    {
        // Keeps the combo box quiet while it is refilled. "Sve" carries an empty ID, and
        // btnPrikaziClick passes that on as the bank condition when no single bank is chosen.
        const QSignalBlocker b(leBanke);
        leBanke->clear();
        leBanke->addItem(QStringLiteral("Sve"), QString());
        for (const auto& [id, naziv] : Isplata.SveBanke())
            leBanke->addItem(naziv, id);
    }
    const IsplataPoTekucimRacunima::PlatiteljIsplate platitelj = Isplata.Platitelj();
    edt300OibPlatitelja->setText(platitelj.oib);
    // A missing OIB or registration number is reported but does not stop the dialog, since the
    // printed list can be made without them.
    if (edt300OibPlatitelja->text().isEmpty())
        framework::ShowMessage(QStringLiteral("Ažurirajte OIB poslovnog subjekta"));
    edt300MaticniBrojPlatitelja->setText(platitelj.maticniBroj);
    if (platitelj.maticniBroj.isEmpty())
        framework::ShowMessage(QStringLiteral("Ažurirajte matični broj poslovnog subjekta"));
    const QString danas = QDate::currentDate().toString(QString::fromLatin1(kFormatDana));
    dtp300DatumSlanja->setText(danas);
    // The current run's payment date is proposed for execution; without a current row or a date
    // cell, today is used. The sending date above is today in either case.
    const int r = grdObracun->currentRow();
    dtp301DatumIzvrsenja->setText(r >= 0 && grdObracun->item(r, kStupacDanaIsplate)
                                      ? grdObracun->item(r, kStupacDanaIsplate)->text()
                                      : danas);
    // The proposals agree with the help texts above: order type 4 is salaries and other receipts,
    // and execution 1 is the specification.
    edt300VrstaNaloga->setText(QStringLiteral("4"));
    edt300NacinIzvrsenja->setText(QStringLiteral("1"));
    edt301ValutaPlacanja->setText(funkcije::OznakaDomaceValute(VezaIsplate(), QDateTime::currentDateTime()));
    // Closing first makes each showing read the code lists afresh. The queries have to be open
    // before the proposals below, which search them with Locate.
    for (ado::TADOQuery* q :
         {qNaloziOpisiPlacanja.get(), qNaloziVrsteUstega.get(), qNaloziVrsteOsobnihPrimanja.get()}) {
        q->Close();
        q->Open();
    }
    // The proposed receipt kind and purpose code are shown as the rows of their code lists.
    const auto predlozi = [](ado::TADOQuery& q, const QString& sifra, const QString& naziv,
                             const QString& vrijednost, QLineEdit* leSifra, QLineEdit* leNaziv) {
        const bool ima = q.Locate(sifra, vrijednost);
        leSifra->setText(ima ? q.FieldByName(sifra).AsString() : QString());
        leNaziv->setText(ima ? q.FieldByName(naziv).AsString() : QString());
        return ima;
    };
    // No kind of garnishment is proposed, and a choice left from an earlier showing is removed.
    leNaloziVrsteUstegaOznaka->clear();
    leNaloziVrsteUstegaNaziv->clear();
    // The module decides the proposal: "Plaće" gets 100, any other module 130. Whichever it is, it
    // has to exist in the code list, or the message appears.
    if (!predlozi(*qNaloziVrsteOsobnihPrimanja, QStringLiteral("Oznaka"), QStringLiteral("Naziv"),
                  FModul == QStringLiteral("Plaće") ? QStringLiteral("100") : QStringLiteral("130"),
                  leNaloziVrsteOsobnihPrimanjaOznaka, leNaloziVrsteOsobnihPrimanjaNaziv))
        framework::ShowMessage(QStringLiteral("Ažurirajte vrste osobnih primanja u nalozima"));
    if (!predlozi(*qNaloziOpisiPlacanja, QStringLiteral("Sifra"), QStringLiteral("Opis"),
                  QStringLiteral("SALA"), leNaloziOpisiPlacanjaSifra, leNaloziOpisiPlacanjaOpis))
        framework::ShowMessage(QStringLiteral("Ažurirajte opise plaćanja u nalozima"));
    const QString& racun = platitelj.racun;
    // The field is limited to 21 characters and would silently cut a longer number, so an account
    // of another length leaves it blank. A number typed with spaces, say 26 characters long, is
    // shown whole in the message instead.
    edt301IBANPlatitelja->setText(racun.size() == 21 ? racun : QString());
    if (racun.size() != 21)
        framework::ShowMessage("Ažurirajte žiro-račun poslovnog subjekta.\r\n[" + racun +
                               "]\r\nIsti mora biti duljine 21, bez razmaka i crtica.");
    // The fallback code for the printed list. It is independent of the receipt kind chosen above
    // from the code list, which goes into the file.
    edtOznakaOsobnihPrimanja->setText(QStringLiteral("100"));
    // Proposes a name of the form UN20240305 for 5 March 2024. btnPrikaziClick builds it again
    // from the sending date if that date can be read.
    edtDatotekaNaziv->setText("UN" + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    edtDatotekaExt->setText(QStringLiteral("TXT"));
    natpisNule();
}

void TfrmPlaceIspisPoTekRacunima::obracunPromijenjen() {
    // The base class handles the change first; the caption is then rewritten because the newly
    // chosen run may be in another currency.
    TfrmPlaceIspisDijalog::obracunPromijenjen();
    natpisNule();
}

void TfrmPlaceIspisPoTekRacunima::cbDatotekaClick() {
    // The lookup edits are line edits too, so this search covers them along with the plain fields.
    // The lookup buttons are a separate type and need their own loop. The help buttons and the
    // folder button match neither search and keep their state.
    for (QLineEdit* e : gbZbrojniNalog_->findChildren<QLineEdit*>())
        e->setEnabled(cbDatoteka->isChecked());
    for (framework::TKWLookupButton* b : gbZbrojniNalog_->findChildren<framework::TKWLookupButton*>())
        b->setEnabled(cbDatoteka->isChecked());
    cbUpisiModeleIPoziveNaBroj->setEnabled(cbDatoteka->isChecked());
}

void TfrmPlaceIspisPoTekRacunima::btnOtvoriMapuDatotekaClick() {
    // Opens the same folder that btnPrikaziClick writes to. fromLocalFile turns the path into a
    // proper file URL, so spaces and special characters in it are handled.
    QDesktopServices::openUrl(QUrl::fromLocalFile(framework::izvjestaj::reportEnvironment().xmlFolder()));
}

void TfrmPlaceIspisPoTekRacunima::natpisNule() {
    // The caption is rebuilt whole each time, so calling this repeatedly does not pile up currency
    // marks.
    if (cbIspisIznosNula)
        cbIspisIznosNula->setText("Ispis djelatnika s 0,00" + ValutaTekucegObracuna() + " za isplatu");
}

void TfrmPlaceIspisPoTekRacunima::btnPrikaziClick() {
    // Drops the file names of the previous run first, so that after a refused run the list does
    // not name old files.
    Datoteke.clear();
    // The fields are gathered whether or not files are wanted, but the object is checked and used
    // only if the file box is ticked.
    PodaciZbrojnogNaloga d;
    d.DatumSlanja = DanPolja(dtp300DatumSlanja);
    d.DatumIzvrsenja = DanPolja(dtp301DatumIzvrsenja);
    d.VrstaNaloga = edt300VrstaNaloga->text().trimmed();
    d.NacinIzvrsenja = edt300NacinIzvrsenja->text().trimmed();
    d.OibPlatitelja = edt300OibPlatitelja->text().trimmed();
    d.MaticniBrojPlatitelja = edt300MaticniBrojPlatitelja->text().trimmed();
    d.IBANPlatitelja = edt301IBANPlatitelja->text().trimmed();
    d.Valuta = edt301ValutaPlacanja->text().trimmed();
    d.SifraNamjene = leNaloziOpisiPlacanjaSifra->text().trimmed();
    d.VrstaPrimanja = leNaloziVrsteOsobnihPrimanjaOznaka->text().trimmed();
    d.VrstaUstege = leNaloziVrsteUstegaOznaka->text().trimmed();
    d.OibStvarnogUplatitelja = edt309OibStvarnogUplatiteljaUstege->text().trimmed();
    d.ModeliIPozivi = cbUpisiModeleIPoziveNaBroj->isChecked();
    // This has to come before the name is read in the lines below. A valid sending date replaces a
    // typed name: 3.3.2024 gives UN20240303. With an invalid date the existing name stays.
    if (d.DatumSlanja.isValid())
        edtDatotekaNaziv->setText("UN" + d.DatumSlanja.toString(QStringLiteral("yyyyMMdd")));
    d.NazivDatoteke = edtDatotekaNaziv->text().trimmed();
    d.Ekstenzija = edtDatotekaExt->text().trimmed();
    const bool datoteke = cbDatoteka->isChecked();
    if (datoteke) {
        // Two sets of findings are joined into one message: the static check sees the entered data
        // alone, while ProvjeraSifara is called on Isplata. Any finding stops the run before a
        // file or a report is made.
        const QStringList r = IsplataPoTekucimRacunima::Provjera(d) + Isplata.ProvjeraSifara(d);
        if (!r.isEmpty()) {
            framework::ShowMessage(r.join(QStringLiteral("\r\n")) + "\r\n");
            return;
        }
        // The combination is refused because the option adds employees with nothing to be paid,
        // whereas files are meant for actual payments. The printed list alone may include them.
        if (cbIspisIznosNula->isChecked()) {
            framework::ShowMessage(
                "Ne možete izabrati dostavu na magnetnom mediju i ispis djelatnika s 0,00" +
                ValutaTekucegObracuna() + " za isplatu.");
            return;
        }
    }
    // Without a current run the method ends quietly. For a run with files, the field checks above
    // have already been reported by then.
    if (TekuciObracun().isEmpty())
        return;
    UvjetiIsplate u;
    u.Obracun = TekuciObracun();
    u.Nule = cbIspisIznosNula->isChecked();
    u.Jedinica = Jedinica();
    u.Banka = leBanke->currentData().toString();
    u.Poredak = rbSortIme->isChecked()      ? PoredakIsplate::ImePrezime
                : rbSortBrojTR->isChecked() ? PoredakIsplate::BrojRacuna
                                            : PoredakIsplate::PrezimeIme;
    // One load serves the files, the tables and the recapitulation, so their bank totals come from
    // the same values.
    const QList<BankaIsplate> banke = Isplata.Banke(u);
    if (banke.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral("Ne postoje evidentirane isplate za banke pod zadanim uvjetima."));
        return;
    }
    // The file name is appended directly to this path, so the folder has to come with its trailing
    // separator.
    const QString mapa = framework::izvjestaj::reportEnvironment().xmlFolder();
    QStringList html;
    html << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\"><title>" +
                FModul.toHtmlEscaped() +
                " - SPECIFIKACIJA ISPLATE PO TEKUĆIM RAČUNIMA</title><style>td { padding: 1mm "
                "}</style></head><body>";
    // Adds up the bank totals for the recapitulation. It is kept up to date in the loop even if
    // the recapitulation is not printed.
    rtl::Currency sveUkupno;
    for (int i = 0; i < banke.size(); ++i) {
        const BankaIsplate& b = banke[i];
        // A bank whose total is zero or less gets no file but still gets its table in the report.
        if (datoteke && b.Ukupno.raw() > 0) {
            // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
            // write leaves an existing file of that name as it was.
            QSaveFile f(mapa + IsplataPoTekucimRacunima::NazivDatoteke(b, d));
            const QByteArray sadrzaj = IsplataPoTekucimRacunima::Datoteka(Isplata.Zapisi(b, d));
            // The conditions run in order: open, write every byte, commit. The first failure ends
            // the whole run without a report. If the second of three banks fails, the first bank's
            // file has already been committed and stays on disk and in Datoteke.
            if (!f.open(QIODevice::WriteOnly) || f.write(sadrzaj) != sadrzaj.size() || !f.commit()) {
                framework::ShowMessage("Datoteka zbrojnog naloga nije formirana.\n" + f.errorString() +
                                       "\nLokacija: " + f.fileName());
                return;
            }
            Datoteke << f.fileName();
        }
        // Each bank after the first starts on a new page; a break before the first would print an
        // empty sheet.
        if (i > 0)
            html << QStringLiteral("<div style=\"page-break-before: always\"></div>");
        html << "<table width=\"100%\"><tr><td class=\"fontSrednji bojaSiva\">SPECIFIKACIJA ISPLATE PO "
                "TEKUĆIM "
                "RAČUNIMA</td><td align=\"right\" class=\"fontSrednji\"><b>" +
                    b.Naziv.toHtmlEscaped() + "</b></td></tr></table>";
        html << QStringLiteral(
            "<table width=\"100%\" style=\"font-size: 4mm\"><thead><tr><td class=\"bojaSiva "
            "okvirRB\">Rbr.</td><td class=\"bojaSiva okvirRB\">DJELATNIK</td><td class=\"bojaSiva "
            "okvirRB\">PARTIJA</td><td class=\"bojaSiva okvirRB\">Model i poziv na broj</td><td "
            "class=\"bojaSiva okvirRB\">IZNOS</td></tr></thead>");
        // Row numbers start again at 1 for each bank and count employees, not printed rows,
        // because the second row of a split payment has no number.
        int rb = 0;
        for (const StavkaIsplate& s : b.Stavke) {
            // The name is written first name first just for that sort order. Sorting by account
            // number prints "Prezime, Ime", the same as sorting by surname.
            const QString ime = rbSortIme->isChecked() ? s.Ime + " " + s.Prezime : s.Prezime + ", " + s.Ime;
            // The entered code is passed along as the initial one; SifraPrimanja gives the code
            // that ends up at the end of the reference in this row.
            const QString sifra = Isplata.SifraPrimanja(s, edtOznakaOsobnihPrimanja->text().trimmed());
            // With an active protected account the main row shows the rest: from 1000,00 to be
            // paid with 300,00 protected, 700,00 stands here. The 300,00 follow in a row of their
            // own when the payment counts as split.
            const rtl::Currency iznos = s.ZasticeniAktivan ? s.ZaIsplatu - s.ZasticeniIznos : s.ZaIsplatu;
            html << "<tr><td>" + QString::number(++rb) + ".</td><td>" + ime.toHtmlEscaped() + "</td><td>" +
                        s.Racun.toHtmlEscaped() + "</td><td>" +
                        (s.Model + "  " + s.PozivNaBroj + "-" + sifra).toHtmlEscaped() +
                        "</td><td align=\"right\">" + shell::FormatirajIznos(iznos, 2) + "</td></tr>";
            // The protected part gets its own account, model and reference, with the fixed ending
            // 110 in place of the code used in the main row.
            if (s.Podijeljena())
                html << "<tr><td></td><td></td><td>" + s.ZasticeniRacun.toHtmlEscaped() + "</td><td>" +
                            (s.ZasticeniModel + "  " + s.ZasticeniPoziv + "-110").toHtmlEscaped() +
                            "</td><td align=\"right\">" + shell::FormatirajIznos(s.ZasticeniIznos, 2) +
                            "</td></tr>";
        }
        // The total is the bank's own figure, not a sum of the rows just written, and it is the
        // same one that decides whether the bank gets a file.
        html << "<tr><td colspan=\"4\" class=\"bojaSiva okvirT\">UKUPNO:</td><td align=\"right\" "
                "class=\"bojaSiva "
                "okvirT\">" +
                    shell::FormatirajIznos(b.Ukupno, 2) + "</td></tr></table>";
        sveUkupno = sveUkupno + b.Ukupno;
    }
    // The closing page repeats the banks in the order of their tables, numbered from 1, with the
    // grand total collected in the loop.
    if (cbIspisRekapitulacije->isChecked()) {
        html << QStringLiteral(
            "<div style=\"page-break-before: always\"></div><table width=\"100%\"><tr><td "
            "class=\"fontSrednji bojaSiva\">SPECIFIKACIJA ISPLATE PO BANKAMA</td></tr></table>"
            "<table width=\"100%\"><tr><td>Rbr.</td><td>BANKA</td><td>UKUPNO</td></tr>");
        for (int i = 0; i < banke.size(); ++i)
            html << "<tr><td>" + QString::number(i + 1) + ".</td><td>" + banke[i].Naziv.toHtmlEscaped() +
                        "</td><td align=\"right\">" + shell::FormatirajIznos(banke[i].Ukupno, 2) +
                        "</td></tr>";
        html << "<tr><td></td><td>U K U P N O :</td><td align=\"right\">" +
                    shell::FormatirajIznos(sveUkupno, 2) + "</td></tr></table>";
    }
    html << QStringLiteral("</body></html>");
    // Reached after each bank has been handled, so the message appears when all the files are in
    // place. If no bank had a positive total, there is no message and the folder button keeps its
    // state.
    if (!Datoteke.isEmpty()) {
        if (auto* b = findChild<QPushButton*>(QStringLiteral("btnOtvoriMapuDatoteka")))
            b->setEnabled(true);
        framework::ShowMessage("Datoteke zbrojnog naloga su formirane.\r\n[Lokacija: " +
                               framework::izvjestaj::reportEnvironment().xmlFolder() + "]");
    }
    // The number passed along is the number of banks; the recapitulation page is not counted in
    // it.
    Prikazi(html, static_cast<int>(banke.size()));
}

} // namespace payroll::nalozi
