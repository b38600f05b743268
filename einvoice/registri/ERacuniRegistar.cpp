/*
 * Builds and runs the e-invoice register window for both directions, incoming and outgoing; the
 * register description passed to the constructor supplies the table, the captions and the posting
 * column. The constructor builds widgets without opening a query; FormShow then fills the look-up
 * lists, sets the default period, opens the list and schedules the mailbox download. After that,
 * filter() turns the widgets into a filter record, and OnFilterChange() turns the record into SQL
 * and reopens qMain. Commands that change rows finish with ponovnoCitaj(), which runs the same
 * path and goes back to the row. Bulk commands read the IDs kept in oznaceni_ by the selection
 * handler, while the single-row ones read the current row through trenutnoPolje().
 */
#include "einvoice/registri/ERacuniRegistar.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/LikvidacijaERacuna.h"
#include "einvoice/razmjena/OdbijanjeDokumenta.h"
#include "einvoice/razmjena/PonovniDohvatERacuna.h"
#include "einvoice/razmjena/PreuzimanjePretinca.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "einvoice/registri/TfrmFinancijskoUvozERacuniKnjizenje.h"
#include "einvoice/registri/UvozXMLERacuna.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>
#include <tuple>

namespace einvoice::registri {

// One shared object, built at the first call and returned by reference, so a service assigned to
// it at one place is the one this window later calls for goods receipts, chat, open communications
// and payments.
UslugeRegistara& uslugeRegistara() {
    static UslugeRegistara u;
    return u;
}

namespace {

// Reads a date box written the local way, with or without the closing dot. Empty and unreadable
// text both give nullopt, so a caller cannot tell a blank bound from a mistyped one.
std::optional<QDate> datumPolja(const QLineEdit* e) {
    QString t = e->text().trimmed();
    // One closing dot is dropped because the pattern below has none: "01.02.2025.", the form
    // FormShow writes, becomes "01.02.2025" and then 1 February 2025.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // The single d and M take one or two digits, so "1.2.2025" and "01.02.2025" are the same day;
    // the year needs four.
    const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The first column of every row of an open query (a look-up list handed to a combo box whole).
QStringList prviStupac(ado::TADOQuery& q) {
    QStringList l;
    l.reserve(q.RecordCount());
    for (int i = 0; i < q.RecordCount(); ++i)
        l << q.ValueAt(i, 0).toString();
    return l;
}

// Reads an amount bound. The tick decides whether there is a bound at all; the text decides just
// its value, so an amount left in an unticked row has no effect on the filter.
std::optional<double> iznosPolja(const QCheckBox* cb, const QLineEdit* e) {
    if (!cb->isChecked())
        return std::nullopt;
    QString t = e->text().trimmed();
    // The grouping dots must go before the comma turns into the decimal point. "1.234,50" becomes
    // "1234,50" and then "1234.50"; in the other order the decimal point would be removed too and
    // the result would be 123450.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // With the tick on, text that is not a number, an empty box included, counts as a bound of 0
    // and not as a missing bound.
    return ok ? std::optional<double>(v) : std::optional<double>(0.0);
}

// Makes a titled group box with a vertical layout already installed, owned by roditelj. Callers
// cast layout() to QVBoxLayout to add nested rows, so the layout made here has to stay of that
// type.
QGroupBox* grupa(const QString& naslov, QWidget* roditelj) {
    auto* g = new QGroupBox(naslov, roditelj);
    new QVBoxLayout(g);
    return g;
}

// An answer of Moj-eRačun or ePoslovanje to a status change counts as success when it is
// empty or an object with a status.
bool uspjesanOdgovorStatusa(const QString& odgovor) {
    // An empty answer has to be accepted before parsing, since an empty text is not valid JSON and
    // would otherwise count as a failure.
    if (odgovor.trimmed().isEmpty())
        return true;
    // The last argument turns parser exceptions off, so an answer that is not JSON, such as an
    // HTML error page, gives a discarded value and counts as failure. Only the presence of the key
    // is tested: {"status": 5} and {"status": "x"} both pass.
    const auto j = nlohmann::json::parse(odgovor.toStdString(), nullptr, false);
    return !j.is_discarded() && j.is_object() &&
           (j.contains("status") || j.contains("DokumentProcessStatus"));
}

} // namespace

// Builds the whole window but reads nothing from the database; that waits for FormShow. The
// description is kept in opis, and its primke flag is what separates the incoming register from
// the outgoing one throughout the class.
TfrmERacuniRegistar::TfrmERacuniRegistar(QWidget* owner, const QString& modul, const OpisRegistra& o)
    : TfrmInheritForm(owner), opis(o), FModul(modul) {
    const bool ulazni = opis.primke;
    setObjectName(ulazni ? QStringLiteral("TfrmUlazniERacuni") : QStringLiteral("TfrmIzlazniERacuni"));
    SetCaption(opis.natpis);
    // The prefix follows the module the window was opened from. It later selects the settings
    // table for the default period, the module whose right to add is checked before posting, and
    // the ledger named in the payments refresh.
    PrefiksTablice = FModul.trimmed() == QLatin1String("Knjigovodstvo obrtnika")
                         ? QStringLiteral("Obrtnici")
                         : QStringLiteral("Financijsko");
    auto* glavni = new QVBoxLayout(this);
    pcFilter = new QTabWidget(this);

    // The order of these steps matters. The tabs appear in the order they are added, the menus
    // need the grid for their context menu, and the bottom row attaches the finished menus to its
    // buttons and wires up combo boxes and date boxes made by the first two steps.
    izgradiOsnovno();
    izgradiDodatno();
    izgradiPoredak(glavni);
    izgradiPopis(glavni);
    izgradiIzbornike();
    izgradiDno(glavni);
}

// Builds the first filter tab. Radio buttons exclude one another among siblings of one parent, so
// each set is created with its own group box as parent. The partner and date choices get their
// starting state later, in izgradiDno() and FormShow().
void TfrmERacuniRegistar::izgradiOsnovno() {
    const bool ulazni = opis.primke;
    // "&Osnovno"
    auto* osnovno = new QWidget(pcFilter);
    auto* mreza = new QGridLayout(osnovno);
    auto* gPartner = grupa(QStringLiteral("Poslovni partner:"), osnovno);
    rbSviPartneri = new QRadioButton(QStringLiteral("&Svi"), gPartner);
    rbJedanPartner = new QRadioButton(gPartner);
    cmbPartner = new QComboBox(gPartner);
    // Editable, because filter() takes the text as it stands and that text need not be one of the
    // listed names.
    cmbPartner->setEditable(true);
    auto* redPartner = new QHBoxLayout;
    redPartner->addWidget(rbJedanPartner);
    redPartner->addWidget(cmbPartner, 1);
    gPartner->layout()->addWidget(rbSviPartneri);
    // The cast is needed because layout() returns a plain QLayout, which has no addLayout; it
    // holds because grupa() installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(gPartner->layout())->addLayout(redPartner);
    auto* gDatum = grupa(QStringLiteral("Datum eRačuna:"), osnovno);
    rbSviDatumi = new QRadioButton(QStringLiteral("&Svi"), gDatum);
    rbOdDatuma = new QRadioButton(QStringLiteral("&Od datuma:"), gDatum);
    edtOdDatuma = new QLineEdit(gDatum);
    edtDoDatuma = new QLineEdit(gDatum);
    auto* redDatum = new QHBoxLayout;
    redDatum->addWidget(rbOdDatuma);
    redDatum->addWidget(edtOdDatuma);
    redDatum->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    redDatum->addWidget(edtDoDatuma);
    gDatum->layout()->addWidget(rbSviDatumi);
    static_cast<QVBoxLayout*>(gDatum->layout())->addLayout(redDatum);
    auto* gKnjizeno =
        grupa(ulazni ? QStringLiteral("Knjiženo URA:") : QStringLiteral("Knjiženo IRA:"), osnovno);
    rbKnjizenoSve = new QRadioButton(QStringLiteral("&Sve"), gKnjizeno);
    rbKnjizeno = new QRadioButton(QStringLiteral("&Knjiženo"), gKnjizeno);
    rbNijeKnjizeno = new QRadioButton(QStringLiteral("&Nije knjiženo"), gKnjizeno);
    for (QRadioButton* b : {rbKnjizenoSve, rbKnjizeno, rbNijeKnjizeno})
        gKnjizeno->layout()->addWidget(b);
    rbKnjizenoSve->setChecked(true);
    // Check boxes rather than radio buttons: the three states go into the filter as separate
    // flags, so several can be on together, and with none ticked all three flags are false.
    auto* gERacun = grupa(QStringLiteral("eRačun:"), osnovno);
    cbLikvidirano = new QCheckBox(QStringLiteral("Likvidirano"), gERacun);
    cbNijeLikvidirano = new QCheckBox(QStringLiteral("Nije likvidirano"), gERacun);
    cbOdbijeno = new QCheckBox(QStringLiteral("Odbijeno"), gERacun);
    for (QCheckBox* c : {cbLikvidirano, cbNijeLikvidirano, cbOdbijeno})
        gERacun->layout()->addWidget(c);
    mreza->addWidget(gPartner, 0, 0);
    mreza->addWidget(gDatum, 1, 0);
    mreza->addWidget(gKnjizeno, 0, 1);
    mreza->addWidget(gERacun, 0, 2);
    // Goods receipts exist just for incoming invoices. filter() later takes rbPrimkeSve being set
    // as the sign that this group was built, so the pointer has to stay null on the outgoing
    // register.
    if (ulazni) {
        auto* gPrimke = grupa(QStringLiteral("Primke:"), osnovno);
        rbPrimkeSve = new QRadioButton(QStringLiteral("&Sve"), gPrimke);
        rbPrimkeKnjizeno = new QRadioButton(QStringLiteral("&Knjiženo"), gPrimke);
        rbPrimkeNijeKnjizeno = new QRadioButton(QStringLiteral("&Nije knjiženo"), gPrimke);
        for (QRadioButton* b : {rbPrimkeSve, rbPrimkeKnjizeno, rbPrimkeNijeKnjizeno})
            gPrimke->layout()->addWidget(b);
        rbPrimkeSve->setChecked(true);
        mreza->addWidget(gPrimke, 1, 1);
    }
    auto* gKomunikacija = grupa(QStringLiteral("Komunikacija:"), osnovno);
    rbKomunikacijaSve = new QRadioButton(QStringLiteral("Sve"), gKomunikacija);
    rbKomunikacijaOtvorena = new QRadioButton(QStringLiteral("Otvorena"), gKomunikacija);
    rbKomunikacijaOtvorena->setObjectName(QStringLiteral("rbKomunikacijaOtvorena"));
    gKomunikacija->layout()->addWidget(rbKomunikacijaSve);
    gKomunikacija->layout()->addWidget(rbKomunikacijaOtvorena);
    rbKomunikacijaSve->setChecked(true);
    // Hidden with "Sve" checked, so the group has no effect on the filter until FormShow finds
    // that the intermediary is Dravik and shows it.
    gKomunikacija->setVisible(false);
    // FormShow looks the group up by this name, so the two places have to change together.
    gKomunikacija->setObjectName(QStringLiteral("gbKomunikacija"));
    mreza->addWidget(gKomunikacija, 1, 2);
    pcFilter->addTab(osnovno, QStringLiteral("&Osnovno"));
}

// Builds the second filter tab with import and delivery periods, amount and invoice number, and
// for incoming invoices a third one with the cost centre.
void TfrmERacuniRegistar::izgradiDodatno() {
    const bool ulazni = opis.primke;
    // "Dodatno"
    auto* dodatno = new QWidget(pcFilter);
    auto* mrezaD = new QGridLayout(dodatno);
    // Builds one period group. The button and edit parameters are references to pointers, so the
    // widgets created inside land directly in the form's own fields; the group starts on "Svi",
    // which leaves the period out of the filter.
    auto period = [dodatno](const QString& naslov, QRadioButton*& svi, QRadioButton*& od, QLineEdit*& e1,
                            QLineEdit*& e2) {
        auto* g = grupa(naslov, dodatno);
        svi = new QRadioButton(QStringLiteral("&Svi"), g);
        od = new QRadioButton(QStringLiteral("&Od datuma:"), g);
        e1 = new QLineEdit(g);
        e2 = new QLineEdit(g);
        auto* red = new QHBoxLayout;
        red->addWidget(od);
        red->addWidget(e1);
        red->addWidget(new QLabel(QStringLiteral("Do datuma:"), g));
        red->addWidget(e2);
        g->layout()->addWidget(svi);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(red);
        svi->setChecked(true);
        return g;
    };
    mrezaD->addWidget(period(QStringLiteral("Datum uvoza:"), rbSviUvoz, rbUvozOd, edtUvozOd, edtUvozDo), 0,
                      0);
    mrezaD->addWidget(
        period(QStringLiteral("Datum isporuke:"), rbSviIsporuka, rbIsporukaOd, edtIsporukaOd, edtIsporukaDo),
        1, 0);
    auto* gIznos = grupa(QStringLiteral("Iznos:"), dodatno);
    cbVeciOd = new QCheckBox(QStringLiteral("Veći od:"), gIznos);
    cbManjiOd = new QCheckBox(QStringLiteral("Manji od:"), gIznos);
    edtVeciOd = new QLineEdit(QStringLiteral("0,00"), gIznos);
    edtManjiOd = new QLineEdit(QStringLiteral("0,00"), gIznos);
    // Typing is limited to digits, plus, minus and comma, so "1234,50" can be entered but a
    // grouping dot cannot. The pattern checks characters and not the shape of a number: "--" is
    // accepted here and ends up as 0 in iznosPolja().
    const QRegularExpression znakoviIznosa(QStringLiteral("[0-9+,\\-]*"));
    for (QLineEdit* e : {edtVeciOd, edtManjiOd})
        e->setValidator(new QRegularExpressionValidator(znakoviIznosa, e));
    auto* fIznos = new QFormLayout;
    fIznos->addRow(cbVeciOd, edtVeciOd);
    fIznos->addRow(cbManjiOd, edtManjiOd);
    static_cast<QVBoxLayout*>(gIznos->layout())->addLayout(fIznos);
    mrezaD->addWidget(gIznos, 0, 1);
    auto* gBroj = grupa(QStringLiteral("Broj računa:"), dodatno);
    rbSviBrojevi = new QRadioButton(QStringLiteral("&Svi"), gBroj);
    rbJedanBroj = new QRadioButton(gBroj);
    cmbBrojRacuna = new QComboBox(gBroj);
    cmbBrojRacuna->setEditable(true);
    auto* redBroj = new QHBoxLayout;
    redBroj->addWidget(rbJedanBroj);
    redBroj->addWidget(cmbBrojRacuna, 1);
    gBroj->layout()->addWidget(rbSviBrojevi);
    static_cast<QVBoxLayout*>(gBroj->layout())->addLayout(redBroj);
    mrezaD->addWidget(gBroj, 1, 1);
    pcFilter->addTab(dodatno, QStringLiteral("Dodatno"));

    // The cost centre box is not editable, unlike the partner and number boxes; its items carry
    // the e-invoice code as data, and the code is what the filter uses. Later code tests
    // cmbMjestoTroska for null to learn whether this tab exists.
    if (ulazni) {
        auto* mjesta = new QWidget(pcFilter);
        auto* l = new QVBoxLayout(mjesta);
        rbSvaMjesta = new QRadioButton(QStringLiteral("&Svi"), mjesta);
        rbJednoMjesto = new QRadioButton(mjesta);
        cmbMjestoTroska = new QComboBox(mjesta);
        auto* red = new QHBoxLayout;
        red->addWidget(rbJednoMjesto);
        red->addWidget(cmbMjestoTroska, 1);
        l->addWidget(rbSvaMjesta);
        l->addLayout(red);
        l->addStretch();
        rbSvaMjesta->setChecked(true);
        pcFilter->addTab(mjesta, QStringLiteral("Mjesta troška"));
    }
}

// Builds the sort tab and the button that applies the filter. A click on a sort order reloads the
// list at once, while changes on the other tabs wait for "Prikaži".
void TfrmERacuniRegistar::izgradiPoredak(QVBoxLayout* glavni) {
    auto* poredak = new QWidget(pcFilter);
    auto* gPoredak = grupa(QStringLiteral("Po datumu:"), poredak);
    rbPoDatumuUvoza = new QRadioButton(QStringLiteral("&Po datumu uvoza podataka"), gPoredak);
    rbPoDatumuIsporuke = new QRadioButton(QStringLiteral("&Po datumu isporuke"), gPoredak);
    rbPoDatumuERacuna = new QRadioButton(QStringLiteral("&Po datumu eRačuna"), gPoredak);
    for (QRadioButton* b : {rbPoDatumuUvoza, rbPoDatumuIsporuke, rbPoDatumuERacuna}) {
        gPoredak->layout()->addWidget(b);
        framework::On(b, &QRadioButton::clicked, this, [this] { OnFilterChange(); });
    }
    // Checked after the handlers are connected, yet no query runs: clicked is emitted for a user's
    // click and not for setChecked. A switch to toggled would open the list before FormShow has
    // prepared it.
    rbPoDatumuUvoza->setChecked(true);
    (new QVBoxLayout(poredak))->addWidget(gPoredak);
    pcFilter->addTab(poredak, QStringLiteral("Poredak"));

    auto* vrh = new QHBoxLayout;
    vrh->addWidget(pcFilter, 1);
    auto* btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    vrh->addWidget(btnPrikazi, 0, Qt::AlignBottom);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { OnFilterChange(); });
    glavni->addLayout(vrh);
}

// Builds the list: the main query with its computed and looked-up columns, the grid over it, and
// the row of marking buttons. The queries are set up here but stay closed.
void TfrmERacuniRegistar::izgradiPopis(QVBoxLayout* glavni) {
    const bool ulazni = opis.primke;
    qMain = AddQuery(QStringLiteral("qMain"));
    qMain->SetConnection(&posrednici::vezaPosrednika());
    qMain->FetchKey = QStringLiteral("ID");
    // The ordinal number is not a database column; OnCalcFields below fills it in for each row.
    qMain->AddCalculatedField(QStringLiteral("Rbr"), ado::ftInteger);
    if (ulazni) {
        qMjestaTroska = AddQuery(QStringLiteral("qMjestaTroska"));
        qMjestaTroska->SetConnection(&posrednici::vezaPosrednika());
        // Cost centres without an e-invoice code are left out, since the invoice rows store that
        // code and could not refer to them. The :ro parameter is filled in and the query opened in
        // FormShow.
        qMjestaTroska->SQL.SetText(
            QStringLiteral("SELECT ID, Naziv, eOznaka FROM MjestaTroska WHERE RadnaOrganizacijaID"
                           " = :ro AND trim(ISNULL(eOznaka, '')) <> '' ORDER BY Naziv"));
        // Shows a name in place of a code: the row's MjestoTroska is looked up among the eOznaka
        // values of qMjestaTroska and the matching Naziv is displayed.
        qMain->AddLookupField(QStringLiteral("MjestoTroskaNaziv"), ado::ftString,
                              QStringLiteral("MjestoTroska"), qMjestaTroska, QStringLiteral("eOznaka"),
                              QStringLiteral("Naziv"));
    }
    // Asks redniBrojevi_ for the number by the row's ID and record position. OnFilterChange() has
    // to prepare redniBrojevi_ before it opens qMain, or the rows would be numbered from the
    // previous filter.
    qMain->OnCalcFields = [this](ado::TDataSet& ds) {
        ds.FieldByName(QStringLiteral("Rbr"))
            .SetAsInteger(
                redniBrojevi_.RedniBroj(ds.FieldByName(QStringLiteral("ID")).AsString(), ds.RowRecNo()));
    };
    grdMain = new framework::TDBGrid(this);
    grdMain->SetEditing(false);
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMain->setContextMenuPolicy(Qt::CustomContextMenu);
    grdMain->SetDataSource(AddDataSource(qMain));
    // Columns are appended in display order, and the incoming register slips its own ones in
    // between the shared ones. Moving a block moves its columns on the screen.
    QList<framework::TColumn> stupci = {{QStringLiteral("Rbr"), QStringLiteral("Rbr")}};
    if (ulazni)
        stupci << framework::TColumn{QStringLiteral("NaplacenaNaknada"), QStringLiteral("NN")}
               << framework::TColumn{QStringLiteral("PrijenostPorezneObveze"), QStringLiteral("PPO")};
    stupci << framework::TColumn{QStringLiteral("DatumUvoza"), QStringLiteral("Datum uvoza")}
           << framework::TColumn{QStringLiteral("PoslovniPartnerNaziv"), QStringLiteral("Poslovni partner")}
           << framework::TColumn{QStringLiteral("Datum"), QStringLiteral("Datum eRačuna")}
           << framework::TColumn{QStringLiteral("DatumIsporuke"), QStringLiteral("Datum isporuke")}
           << framework::TColumn{QStringLiteral("BrojRacuna"), QStringLiteral("Broj računa")}
           << framework::TColumn{QStringLiteral("IznosRacuna"), QStringLiteral("Iznos")};
    if (ulazni)
        stupci << framework::TColumn{QStringLiteral("NacinPlacanja"), QStringLiteral("NP")}
               << framework::TColumn{QStringLiteral("eVrstaDokumenta"), QStringLiteral("eDok")}
               << framework::TColumn{QStringLiteral("PoslovniProces"), QStringLiteral("PP")}
               << framework::TColumn{QStringLiteral("MjestoTroskaNaziv"), QStringLiteral("Mjesto troška")};
    // The field and the heading of the posting column come from opis, so the same line serves both
    // the URA and the IRA book; incoming invoices add a second posting column for goods receipts.
    stupci << framework::TColumn{QStringLiteral("NazivDatoteke"), QStringLiteral("Naziv datoteke")}
           << framework::TColumn{opis.knjizenje, opis.knjiga};
    if (ulazni)
        stupci << framework::TColumn{QStringLiteral("KnjizenjePRI"), QStringLiteral("PRI")};
    stupci << framework::TColumn{QStringLiteral("DatumLikvidacije"), QStringLiteral("Likvidirano")}
           << framework::TColumn{QStringLiteral("Odbijeno"), QStringLiteral("Odb")}
           << framework::TColumn{QStringLiteral("Napomena"), QStringLiteral("Napomena")};
    grdMain->SetColumns(stupci);
    glavni->addWidget(grdMain, 1);
    // Connected after the data source is set, because a Qt view receives a new selection model
    // along with a new model and a connection to the earlier one would no longer fire.
    connect(grdMain->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selekcijaPromijenjena(); });

    auto* oznaci = new QHBoxLayout;
    btnOznaciSve = new QPushButton(QStringLiteral("Označi sve"), this);
    btnOdznaciSve = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznaci->addWidget(btnOznaciSve);
    oznaci->addWidget(btnOdznaciSve);
    oznaci->addWidget(new QLabel(QStringLiteral("Ctrl + Klik"), this));
    oznaci->addWidget(new QLabel(QStringLiteral("- označuje / odoznačuje"), this));
    oznaci->addStretch();
    glavni->addLayout(oznaci);
    // Selecting everything makes sense just for an open list with rows; the selection handler then
    // adds the rows not yet marked to oznaceni_.
    framework::On(btnOznaciSve, &QPushButton::clicked, this, [this] {
        if (qMain->Active() && !qMain->IsEmpty())
            grdMain->selectAll();
    });
    framework::On(btnOdznaciSve, &QPushButton::clicked, this, [this] { grdMain->clearSelection(); });
}

// Builds the posting, context and additional menus from one table of commands, then the display
// menu by hand. A command that stands in two menus gets two separate actions with the same
// handler.
void TfrmERacuniRegistar::izgradiIzbornike() {
    const bool ulazni = opis.primke;
    // Commands as data: caption, menus it stands in, handler, and why it is off (empty: on).
    enum Izbornik { Knjizi = 1, Registar = 2, Dodatno = 4 };
    // izbornici is a sum of the bits above. natpisRegistra replaces the caption in the context
    // menu alone and is left empty when both captions are the same.
    struct Naredba {
        QString natpis, natpisRegistra;
        int izbornici;
        std::function<void()> rad;
        QString nedostupno;
    };
    // Copied into a local so that the handlers below can hold it by value; they run long after
    // this method has returned.
    const QString ko = opis.knjizenje;
    QList<Naredba> naredbe;
    if (ulazni) {
        // The four marking commands share one method: false clears the mark and true sets it. The
        // URA pair works on the column named in opis, the PRI pair on the fixed KnjizenjePRI
        // column, so the two marks of an incoming invoice change independently.
        naredbe = {
            {QStringLiteral("Knjiži eRačun u knjigovodstvo - Knjige URA"),
             {},
             Knjizi | Registar,
             [this] { KnjiziUKnjige(); },
             {}},
            {QStringLiteral("Knjiženje eRačuna u Nabavi - Primke"),
             QStringLiteral("Knjiži eRačun u Nabavi - Primke"),
             Knjizi | Registar,
             [this] { KnjiziPrimke(); },
             {}},
            {QStringLiteral("Poništi status eRačuna URA"),
             {},
             Knjizi | Registar,
             [this, ko] { OznaciKnjizenoRucno(ko, false); },
             {}},
            {QStringLiteral("Poništi status eRačuna PRI"),
             {},
             Knjizi | Registar,
             [this] { OznaciKnjizenoRucno(QStringLiteral("KnjizenjePRI"), false); },
             {}},
            {QStringLiteral("Označi kao knjiženo u financijsko URA"),
             {},
             Knjizi | Registar,
             [this, ko] { OznaciKnjizenoRucno(ko, true); },
             {}},
            {QStringLiteral("Označi kao knjiženo u nabavi - Primke"),
             {},
             Knjizi | Registar,
             [this] { OznaciKnjizenoRucno(QStringLiteral("KnjizenjePRI"), true); },
             {}},
            {QStringLiteral("Uvoz XML eRačuna"), {}, Dodatno, [this] { UvozXML(); }, {}},
            {QStringLiteral("Izvezi označene eRačune"), {}, Dodatno, [this] { Izvoz(); }, {}},
            {QStringLiteral("Odobri eRačun"), {}, Registar | Dodatno, [this] { Odobri(); }, {}},
            {QStringLiteral("Odbij eRačun"), {}, Registar | Dodatno, [this] { Odbij(); }, {}},
            {QStringLiteral("Odaberi mjesto troška"),
             {},
             Registar | Dodatno,
             [this] { OdaberiMjestoTroska(); },
             {}},
        };
    } else {
        // The outgoing register has no goods receipts, approval, rejection or cost centre, so its
        // table is shorter; the shared commands keep the same handlers.
        naredbe = {
            {QStringLiteral("Knjiži eRačun u Financijsko - Knjige IRA"),
             {},
             Knjizi | Registar,
             [this] { KnjiziUKnjige(); },
             {}},
            {QStringLiteral("Poništi status eRačuna IRA"),
             {},
             Knjizi | Registar,
             [this, ko] { OznaciKnjizenoRucno(ko, false); },
             {}},
            {QStringLiteral("Označi kao knjiženo u financijsko IRA"),
             {},
             Knjizi | Registar,
             [this, ko] { OznaciKnjizenoRucno(ko, true); },
             {}},
            {QStringLiteral("Uvoz XML eRačuna"), {}, Dodatno, [this] { UvozXML(); }, {}},
            {QStringLiteral("Izvezi označene eRačune"), {}, Dodatno, [this] { Izvoz(); }, {}},
        };
    }
    mnuKnjizi = new QMenu(this);
    mnuKnjizi->setObjectName(QStringLiteral("mnuKnjizi"));
    mnuRegistar = new QMenu(this);
    mnuRegistar->setObjectName(ulazni ? QStringLiteral("mnuUlazniERacuni")
                                      : QStringLiteral("mnuIzlazniERacuni"));
    mnuDodatno = new QMenu(this);
    mnuDodatno->setObjectName(QStringLiteral("mnuDodatno"));
    for (const Naredba& n : naredbe) {
        // Each menu is tried against the command's bits. For Registar | Dodatno the value is 2 + 4
        // = 6: 6 & 1 is 0, so the posting menu is skipped, while 6 & 2 and 6 & 4 are not 0 and
        // both other menus get an action.
        for (auto [bit, izbornik] : {std::pair{int(Knjizi), mnuKnjizi}, std::pair{int(Registar), mnuRegistar},
                                     std::pair{int(Dodatno), mnuDodatno}}) {
            if (!(n.izbornici & bit))
                continue;
            QAction* a = izbornik->addAction(bit == Registar && !n.natpisRegistra.isEmpty() ? n.natpisRegistra
                                                                                            : n.natpis);
            // A command with a reason stays visible but grey, explains itself in the tooltip and
            // status line, and gets no handler.
            if (!n.nedostupno.isEmpty()) {
                a->setEnabled(false);
                a->setToolTip(n.nedostupno);
                a->setStatusTip(n.nedostupno);
            } else {
                framework::On(a, &QAction::triggered, this, n.rad);
            }
        }
    }
    // QMenu does not show the tooltips of its actions unless told to, and the reason for a
    // disabled command is given there.
    for (QMenu* m : {mnuKnjizi, mnuRegistar, mnuDodatno})
        m->setToolTipsVisible(true);
    // "Odbij eRačun" is off for a row already rejected.
    for (QMenu* m : {mnuRegistar, mnuDodatno})
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            // Evaluated each time the menu opens, so it follows the current row. The action is
            // recognised by its caption, which therefore has to match the command table above
            // letter for letter. The field is compared with both "1" and "true", as its text may
            // take either form; an empty list leaves the command on, and Odbij() then returns at
            // once.
            for (QAction* a : m->actions())
                if (a->text() == QStringLiteral("Odbij eRačun"))
                    a->setEnabled(trenutnoPolje(QStringLiteral("Odbijeno")) != QLatin1String("1") &&
                                  trenutnoPolje(QStringLiteral("Odbijeno"))
                                          .compare(QLatin1String("true"), Qt::CaseInsensitive) != 0);
        });
    // The point arrives in viewport coordinates, as Qt defines for scrollable widgets, so it is
    // mapped from the viewport and not from the grid, which would shift the menu by the headers.
    connect(grdMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuRegistar->popup(grdMain->viewport()->mapToGlobal(p)); });

    // The number passed to Prikaz() picks the mode: 0 for the visualisation, 1 for the XML and 2
    // for the PDF or attachments.
    mnuVizualizacija = new QMenu(this);
    framework::On(mnuVizualizacija->addAction(QStringLiteral("Vizualizacija eRačuna")), &QAction::triggered,
                  this, [this] { Prikaz(0); });
    framework::On(mnuVizualizacija->addAction(QStringLiteral("Prikaži XML eRačuna")), &QAction::triggered,
                  this, [this] { Prikaz(1); });
    framework::On(mnuVizualizacija->addAction(QStringLiteral("Prikaz PDF / priloga")), &QAction::triggered,
                  this, [this] { Prikaz(2); });
}

// Builds the bottom row of buttons and ties the filter boxes to their radio buttons. It has to run
// last, since it uses the menus and the boxes made by the earlier steps.
void TfrmERacuniRegistar::izgradiDno(QVBoxLayout* glavni) {
    const bool ulazni = opis.primke;
    auto* dno = new QHBoxLayout;
    btnProvjeraPretinca = new QPushButton(ulazni ? QStringLiteral("Provjera ulaznog pretinca")
                                                 : QStringLiteral("Provjera izlaznog pretinca"),
                                          this);
    btnVizualizacija = new QPushButton(QStringLiteral("Vizualizacija eRačuna"), this);
    btnKnjizenje = new QPushButton(QStringLiteral("Knjiženje"), this);
    btnDodatno = new QPushButton(QStringLiteral("Dodatno"), this);
    btnOsvjeziPlacanja = new QPushButton(QStringLiteral("Osvježi plaćanja na web app"), this);
    // Shown by FormShow just for the Dravik intermediary, which is not known yet at this point.
    btnOsvjeziPlacanja->setVisible(false);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnVizualizacija->setMenu(mnuVizualizacija);
    btnKnjizenje->setMenu(mnuKnjizi);
    btnDodatno->setMenu(mnuDodatno);
    for (QPushButton* b :
         {btnProvjeraPretinca, btnVizualizacija, btnKnjizenje, btnDodatno, btnOsvjeziPlacanja})
        dno->addWidget(b);
    dno->addStretch();
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnProvjeraPretinca, &QPushButton::clicked, this, [this] { ProvjeriPretinac(); });
    framework::On(btnOsvjeziPlacanja, &QPushButton::clicked, this, [this] { OsvjeziPlacanja(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });

    // A typed choice selects its one-value button; clearing it selects "all".
    auto vezi = [](QComboBox* c, QRadioButton* svi, QRadioButton* jedan) {
        QObject::connect(c, &QComboBox::editTextChanged, c, [svi, jedan](const QString& t) {
            (t.trimmed().isEmpty() ? svi : jedan)->setChecked(true);
        });
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [c, svi, jedan](int) {
            (c->currentText().trimmed().isEmpty() ? svi : jedan)->setChecked(true);
        });
        // Clicking "all" clears the text. clicked is used so that the setChecked calls above do
        // not come back here. On the cost centre box setEditText does nothing and the choice stays
        // visible, but filter() ignores it while "all" is on.
        QObject::connect(svi, &QRadioButton::clicked, c, [c] { c->setEditText(QString()); });
    };
    vezi(cmbPartner, rbSviPartneri, rbJedanPartner);
    vezi(cmbBrojRacuna, rbSviBrojevi, rbJedanBroj);
    if (cmbMjestoTroska)
        vezi(cmbMjestoTroska, rbSvaMjesta, rbJednoMjesto);
    // Typing in either date box switches its period on. textEdited reacts to the user and not to
    // setText, so FormShow has to check the button itself when it fills in the dates. The
    // init-capture gumb = od is there because C++17 lambdas cannot capture a structured binding by
    // name.
    for (auto [e1, e2, od] :
         {std::tuple{edtOdDatuma, edtDoDatuma, rbOdDatuma}, std::tuple{edtUvozOd, edtUvozDo, rbUvozOd},
          std::tuple{edtIsporukaOd, edtIsporukaDo, rbIsporukaOd}})
        for (QLineEdit* e : {e1, e2})
            QObject::connect(e, &QLineEdit::textEdited, od, [gumb = od] { gumb->setChecked(true); });
    rbSviPartneri->setChecked(true);
    rbSviBrojevi->setChecked(true);
    resize(1100, 700);
}

// Fills the look-up lists, sets the starting period and opens the list. The order counts: the
// lists and the period must be in place, and dravik known, before OnFilterChange() reads the
// filter.
void TfrmERacuniRegistar::FormShow() {
    TfrmInheritForm::FormShow();
    if (opis.primke)
        SetCaption(FModul + QStringLiteral(" - ") + opis.natpis);
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    pcFilter->setCurrentIndex(0);
    funkcije::ObrisiPrivremenuTablicu(c, QStringLiteral("#_tempERacunMapping"));

    ado::TADOQuery q;
    q.SetConnection(&c);
    // The partners' names, one step through the index of the lower-case names per name (few
    // names over many rows; a DISTINCT would compare every row's name), then put in order.
    q.SQL.SetText(QStringLiteral(
                      "WITH RECURSIVE p AS (SELECT min(lower(PoslovniPartnerNaziv::text) COLLATE \"C\") AS k"
                      " FROM %1 UNION ALL SELECT (SELECT min(lower(PoslovniPartnerNaziv::text) COLLATE \"C\")"
                      " FROM %1 WHERE lower(PoslovniPartnerNaziv::text) COLLATE \"C\" > p.k) FROM p WHERE"
                      " p.k IS NOT NULL) SELECT n FROM (SELECT (SELECT PoslovniPartnerNaziv FROM %1 WHERE"
                      " lower(PoslovniPartnerNaziv::text) COLLATE \"C\" = p.k LIMIT 1) AS n FROM p WHERE"
                      " p.k IS NOT NULL LIMIT 5000) x ORDER BY n")
                      .arg(opis.tablica));
    // Spellings that differ just in case appear once: "Alfa" and "ALFA" share the key "alfa", and
    // one of them is shown. The recursion ends when no greater key is left, since min() over no
    // rows is NULL; that last NULL row is filtered out, as is the one from an empty table.
    q.Open();
    cmbPartner->addItems(prviStupac(q));
    // Adding items to an empty combo box makes the first one current, which switches the filter to
    // "one partner". Clearing the text switches it back to "all" through the handler from
    // izgradiDno(); without this line the register would open with the first partner's invoices.
    cmbPartner->setEditText(QString());
    q.Close();
    q.SQL.SetText(
        QStringLiteral("SELECT DISTINCT BrojRacuna FROM %1 WHERE RadnaOrganizacijaID = :ro AND BrojRacuna"
                       " IS NOT NULL ORDER BY BrojRacuna LIMIT 5000")
            .arg(opis.tablica));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
    q.Open();
    cmbBrojRacuna->addItems(prviStupac(q));
    // Clears the automatically chosen first number for the same reason as with the partners.
    cmbBrojRacuna->setEditText(QString());
    if (cmbMjestoTroska && qMjestaTroska) {
        // Closed before the parameter changes, so that the open below reads the cost centres of
        // the current organisation.
        qMjestaTroska->Close();
        qMjestaTroska->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        qMjestaTroska->Open();
        // The name from column 1 is displayed and the code from column 2 travels as item data;
        // filter() and OdaberiMjestoTroska() read the code from there.
        for (int i = 0; i < qMjestaTroska->RecordCount(); ++i)
            cmbMjestoTroska->addItem(qMjestaTroska->ValueAt(i, 1).toString(),
                                     qMjestaTroska->ValueAt(i, 2).toString());
        // Drops the first item that became current on its own; the empty text that follows puts
        // the filter back on "Svi".
        cmbMjestoTroska->setCurrentIndex(-1);
        // ProvjeriJednuPJ: one business unit with an e-invoice mark preselects its cost centre.
        const QVariant oznaka =
            framework::Skalar(c,
                              QStringLiteral("SELECT CASE WHEN count(*) = 1 THEN max(ERacunOznaka) END FROM"
                                             " FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro"),
                              {{QStringLiteral("ro"), ro}});
        // No unit, or more than one, yields NULL from the query and so an empty text, and nothing
        // is preselected. A mark that none of the listed cost centres carries gives -1 with the
        // same outcome.
        const int i = cmbMjestoTroska->findData(oznaka.toString().trimmed());
        if (!oznaka.toString().trimmed().isEmpty() && i >= 0) {
            // The combo box is kept silent while the index changes, so its handler does not run
            // and the radio button is checked explicitly below.
            const QSignalBlocker b(cmbMjestoTroska);
            cmbMjestoTroska->setCurrentIndex(i);
            rbJednoMjesto->setChecked(true);
        }
    }
    // The period of the e-invoice date from the user's own ledger settings (the row of his login,
    // not another user's).
    const QString postavke =
        (PrefiksTablice == QLatin1String("Obrtnici")
             ? QStringLiteral("SELECT KnjizenjeOdDatuma, KnjizenjeDoDatuma FROM ObrtniciPostavke")
             : QStringLiteral("SELECT PrikazOdDatuma, PrikazDoDatuma FROM FinancijskoPostavke")) +
        QStringLiteral(" WHERE UserID = ") + QString::number(framework::UidKorisnika(c));
    // Chosen before the settings are read, so it stays in force when the row is missing, a bound
    // is empty or the query fails.
    rbSviDatumi->setChecked(true);
    try {
        ado::TADOQuery p;
        p.SetConnection(&c);
        p.SQL.SetText(postavke + QStringLiteral(" LIMIT 1"));
        p.Open();
        // Both ends have to be filled in; with just one of them the period is not used and the
        // register shows every date.
        if (!p.IsEmpty() && !p.Fields(0).IsNull() && !p.Fields(1).IsNull()) {
            // Written with the closing dot, a form datumPolja() reads back; rbOdDatuma is checked
            // separately because setText does not trigger the typing handler.
            edtOdDatuma->setText(p.Fields(0).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy.")));
            edtDoDatuma->setText(p.Fields(1).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy.")));
            rbOdDatuma->setChecked(true);
        }
    } catch (const std::exception&) {
        // Without the ledger's settings the register shows every date.
    }
    // Has to be known before the first OnFilterChange(), since filter() consults it for open
    // communications. Odobri() and Odbij() use the same flag to choose their route.
    dravik = posrednici::DohvatiNazivPosrednika() == QLatin1String("Dravik");
    if (dravik) {
        btnOsvjeziPlacanja->setVisible(true);
        findChild<QGroupBox*>(QStringLiteral("gbKomunikacija"))->setVisible(true);
        framework::On(mnuRegistar->addAction(QStringLiteral("Otvori komunikaciju prema web app")),
                      &QAction::triggered, this, [this] { OtvoriKomunikaciju(); });
    }
    OnFilterChange();
    // The box is downloaded once the first rows are on the screen.
    QTimer::singleShot(0, this, [this] { framework::Guard([this] { ProvjeriPretinac(); }); });
}

// F5 rereads the list with the filter as it stands now and returns to the current row. The base
// form handles the key first and, as key is a reference, may change it before the test.
void TfrmERacuniRegistar::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (key == Qt::Key_F5)
        ponovnoCitaj();
}

// Takes a snapshot of the filter widgets without changing them. The radio buttons and ticks
// decide: text left in a box whose group stands on "all" does not get into the filter.
FilterRegistra TfrmERacuniRegistar::filter() const {
    FilterRegistra f;
    if (rbJedanPartner->isChecked())
        f.partner = cmbPartner->currentText().trimmed();
    // The two bounds are read independently, so one can be set while the other stays nullopt.
    if (rbOdDatuma->isChecked()) {
        f.datumOd = datumPolja(edtOdDatuma);
        f.datumDo = datumPolja(edtDoDatuma);
    }
    if (rbUvozOd->isChecked()) {
        f.uvozOd = datumPolja(edtUvozOd);
        f.uvozDo = datumPolja(edtUvozDo);
    }
    if (rbIsporukaOd->isChecked()) {
        f.isporukaOd = datumPolja(edtIsporukaOd);
        f.isporukaDo = datumPolja(edtIsporukaDo);
    }
    if (rbJedanBroj->isChecked())
        f.brojRacuna = cmbBrojRacuna->currentText().trimmed();
    f.veciOd = iznosPolja(cbVeciOd, edtVeciOd);
    f.manjiOd = iznosPolja(cbManjiOd, edtManjiOd);
    f.knjizeno = rbKnjizeno->isChecked()       ? FilterRegistra::Knjizeno::Knjizeno
                 : rbNijeKnjizeno->isChecked() ? FilterRegistra::Knjizeno::NijeKnjizeno
                                               : FilterRegistra::Knjizeno::Sve;
    // On the outgoing register the goods receipt group was never built, so f.primke keeps its
    // default and the null buttons are not touched.
    if (rbPrimkeSve)
        f.primke = rbPrimkeKnjizeno->isChecked()       ? FilterRegistra::Knjizeno::Knjizeno
                   : rbPrimkeNijeKnjizeno->isChecked() ? FilterRegistra::Knjizeno::NijeKnjizeno
                                                       : FilterRegistra::Knjizeno::Sve;
    f.likvidirano = cbLikvidirano->isChecked();
    f.nijeLikvidirano = cbNijeLikvidirano->isChecked();
    f.odbijeno = cbOdbijeno->isChecked();
    // The index is tested as well, because the button can be checked by hand while no cost centre
    // is chosen. The filter gets the code held as item data, not the displayed name.
    if (cmbMjestoTroska && rbJednoMjesto->isChecked() && cmbMjestoTroska->currentIndex() >= 0)
        f.mjestoTroska = cmbMjestoTroska->currentData().toString();
    // Open communications come from an outside service and not from the register table, so they
    // are fetched when all three conditions hold: Dravik, "Otvorena" checked and the service
    // assigned. The service is asked by the organisation's own tax number, and again at each
    // reload.
    if (dravik && rbKomunikacijaOtvorena->isChecked() && uslugeRegistara().OtvoreneKomunikacije.isSet()) {
        const QString oib =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                              {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
                .toString();
        f.otvoreneKomunikacije = uslugeRegistara().OtvoreneKomunikacije(oib, opis.knjigaSocketa);
    }
    // The import date is the fallback, which matches the button checked when the tab is built.
    f.poredak = rbPoDatumuIsporuke->isChecked()  ? FilterRegistra::Poredak::DatumIsporuke
                : rbPoDatumuERacuna->isChecked() ? FilterRegistra::Poredak::DatumERacuna
                                                 : FilterRegistra::Poredak::DatumUvoza;
    return f;
}

// Reloads the list from the current filter. The filter is taken once and used for both the ordinal
// numbers and the rows, so the two queries cannot disagree if a widget changes in between.
void TfrmERacuniRegistar::OnFilterChange() {
    // The marks belong to the rows of the old list; keeping them would let a bulk command act on
    // invoices the new filter no longer shows.
    oznaceni_.clear();
    qMain->Close();
    const FilterRegistra f = filter();
    // Must come before Open(), because the calculated Rbr column asks for its numbers while rows
    // are read. The last argument is true when the list itself is sorted by import date.
    redniBrojevi_.Postavi(posrednici::vezaPosrednika(),
                          UpitRedoslijedaUvoza(opis, f, posrednici::radnaOrganizacijaPosrednika()),
                          f.poredak == FilterRegistra::Poredak::DatumUvoza);
    qMain->SQL.SetText(UpitRegistra(opis, f, posrednici::radnaOrganizacijaPosrednika()));
    {
        // The grid lays the list out once, with its formats.
        struct Zadrzi {
            // A scope guard: controls are switched off here and back on in the destructor, so the
            // grid comes back to life even when Open() throws. It closes after the display formats
            // are set.
            ado::TDataSet& d;
            explicit Zadrzi(ado::TDataSet& s) : d(s) { d.DisableControls(); }
            ~Zadrzi() { d.EnableControls(); }
        } zadrzi(*qMain);
        qMain->Open();
        if (ado::TField* polje = qMain->FindField(QStringLiteral("DatumUvoza")))
            polje->SetDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        if (ado::TField* polje = qMain->FindField(QStringLiteral("IznosRacuna")))
            polje->SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    }
    // Selecting the first row also marks it through the selection handler, so a bulk command
    // started right after a reload acts on that row and not on nothing.
    if (!qMain->IsEmpty())
        grdMain->selectRow(0);
}

// Reloads and returns to the row that was current. Earlier marks are not restored, as
// OnFilterChange() clears them.
void TfrmERacuniRegistar::ponovnoCitaj() {
    // The ID has to be read first, because OnFilterChange() closes the query and moves to another
    // row.
    const QString id = trenutnoPolje(QStringLiteral("ID"));
    OnFilterChange();
    if (!id.isEmpty())
        qMain->Locate(QStringLiteral("ID"), id);
}

// Keeps oznaceni_ in the order in which rows were marked, which the selection model does not
// preserve. With B and A marked in that order, adding C gives B, A, C; unmarking B then leaves A,
// C.
void TfrmERacuniRegistar::selekcijaPromijenjena() {
    // The selection can change while the query is closed during a reload; there are no rows to
    // read then.
    if (!qMain->Active())
        return;
    const int polje = qMain->FieldByName(QStringLiteral("ID")).Index();
    QStringList sada;
    for (const QModelIndex& i : grdMain->selectionModel()->selectedRows())
        sada << qMain->ValueAt(i.row(), polje).toString();
    QStringList nova;
    // Rows still selected keep their old place, and the ones that are gone drop out.
    for (const QString& id : oznaceni_)
        if (sada.contains(id))
            nova << id;
    // Newly selected rows go to the end, in the order the selection model lists them; the test
    // against nova keeps an ID from entering twice.
    for (const QString& id : sada)
        if (!nova.contains(id))
            nova << id;
    oznaceni_ = nova;
}

// The marked IDs in marking order, not in list order; bulk commands process the invoices in this
// order.
QStringList TfrmERacuniRegistar::OznaceniRedovi() const {
    return oznaceni_;
}

// Text of a field in the current row, which is not necessarily a marked one. A closed or empty
// list and an unknown field all give an empty text, so callers test the ID for emptiness before
// acting.
QString TfrmERacuniRegistar::trenutnoPolje(const QString& polje) const {
    if (!qMain->Active() || qMain->IsEmpty())
        return {};
    ado::TField* f = qMain->FindField(polje);
    return f ? f->AsString() : QString();
}

// Downloads the inbox or the outbox, depending on the register. The list is reread whether or not
// there was a message, since some invoices may have arrived before a problem was reported. It runs
// from the button and once after the window opens.
void TfrmERacuniRegistar::ProvjeriPretinac() {
    const QString poruka =
        opis.primke ? razmjena::PreuzmiUlazniPretinac() : razmjena::PreuzmiIzlazniPretinac();
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
    ponovnoCitaj();
}

// Hands over to goods receipts those marked invoices that have none posted yet. The table name is
// fixed because just the incoming register offers this command.
void TfrmERacuniRegistar::KnjiziPrimke() {
    QStringList bezPrimke;
    const QStringList oznaceni = OznaceniRedovi();
    if (!oznaceni.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        // One query for all the marked rows: the IDs travel as a single comma-separated parameter
        // and are split and cast to uuid on the server. A NULL mark counts as not posted.
        q.SQL.SetText(
            QStringLiteral("SELECT CAST(ID AS text) AS ID FROM FinancijskoUlazniERacuni WHERE ID = ANY "
                           "(CAST(string_to_array(:ids, ',') AS uuid[])) AND COALESCE(KnjizenjePRI, 0) = 0"));
        QStringList ids;
        // Braces are removed from a copy, so "{a}" and "{b}" are sent as "a,b" while the marked
        // IDs stay as they are.
        for (const QString& id : oznaceni)
            ids << QString(id).remove('{').remove('}');
        q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(ids.join(','));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            bezPrimke << q.FieldByName(QStringLiteral("ID")).AsString();
    }
    // Called with an empty list too, when nothing is marked or every marked invoice is already
    // posted.
    uslugeRegistara().KnjiziPrimkeIzERacuna(this, posrednici::radnaOrganizacijaPosrednika(), bezPrimke);
    ponovnoCitaj();
}

// Sets or clears a posting mark on the marked rows by hand, without posting anything itself.
// stupac is the column to change, so one method serves the URA, IRA and PRI marks.
void TfrmERacuniRegistar::OznaciKnjizenoRucno(const QString& stupac, bool knjizeno) {
    const QString greska = OznaciKnjizeno(opis, OznaceniRedovi(), stupac, knjizeno);
    if (!greska.isEmpty())
        framework::ShowMessage(greska);
    ponovnoCitaj();
}

// Posts the marked invoices to the URA or IRA book. Each one is first sorted: already posted
// (prvi), reverse charge not allowed (drugi), needs confirmation (zaPotvrdu) or ready
// (zaKnjizenje). The reports are then shown, and the posting dialog opens with just the ready and
// confirmed ones.
void TfrmERacuniRegistar::KnjiziUKnjige() {
    // Posting writes the VAT books of the ledger: its right to add.
    if (!framework::ProvjeriPravoModula(PrefiksTablice == QLatin1String("Obrtnici")
                                            ? QStringLiteral("Knjigovodstvo obrtnika")
                                            : QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    const bool ura = opis.primke;
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    QString prvi, drugi;
    QStringList zaKnjizenje, zaPotvrdu;
    QString popisPotvrde;
    for (const QString& id : OznaceniRedovi()) {
        ado::TADOQuery q;
        q.SetConnection(&c);
        // Each invoice is read from the database again rather than from the grid, so a mark set
        // since the list was loaded is seen. The table and column names come from opis through
        // arg(), because identifiers cannot be bound as parameters; the ID is bound.
        q.SQL.SetText(
            QStringLiteral("SELECT BrojRacuna, PoslovniPartnerNaziv, Datum, DatumIsporuke, "
                           "ISNULL(%1, 0)::int AS Knjizeno, ISNULL(PrijenostPorezneObveze, 0)::int AS PPO "
                           "FROM %2 WHERE ID = :id")
                .arg(opis.knjizenje, opis.tablica));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        // An invoice deleted since the list was loaded is passed over without a message.
        if (q.IsEmpty())
            continue;
        const QString broj = q.FieldByName(QStringLiteral("BrojRacuna")).AsString();
        const QString uvezen = posrednici::kCRLF + "[" + broj +
                               (ura ? QStringLiteral("] eRačun je već uvezen u knjigu URA. ")
                                    : QStringLiteral("] eRačun je već uvezen u knjigu IRA. "));
        if (q.FieldByName(QStringLiteral("Knjizeno")).AsInteger() == 1) {
            prvi += uvezen;
            continue;
        }
        const QDateTime datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime();
        // The mark can be missing although the book already holds the invoice with this number,
        // partner and date. It is then reported as posted and the mark is set, so the next attempt
        // stops at the simpler test above.
        if (!PostojiKnjizeno(opis, ro, broj, q.FieldByName(QStringLiteral("PoslovniPartnerNaziv")).AsString(),
                             datum.date())
                 .isEmpty()) {
            prvi += uvezen;
            OznaciKnjizeno(opis, {id}, opis.knjizenje, true);
            continue;
        }
        const QDateTime isporuka = q.FieldByName(QStringLiteral("DatumIsporuke")).AsDateTime();
        // Reverse charge (PPO) on an incoming invoice requires the entity to be in the VAT system
        // on the delivery date. The date is the invoice's own and not today's, since the status
        // can change over time.
        if (ura && q.FieldByName(QStringLiteral("PPO")).AsInteger() == 1 &&
            !funkcije::USustavuPDVaNaDan(c, ro, isporuka)) {
            drugi += posrednici::kCRLF + "[" + broj + QStringLiteral("] eRačun ne smije imati PPO. ");
            continue;
        }
        // An exact match of date and time: a delivery of 31.12.2025 at 00:00 waits for
        // confirmation, while 31.12.2025 at 10:15 or 1.1.2026 at 00:00 goes straight to the ready
        // ones.
        if (isporuka.date() == QDate(2025, 12, 31) && isporuka.time() == QTime(0, 0)) {
            zaPotvrdu << id;
            popisPotvrde +=
                broj + " (" + isporuka.toString(QStringLiteral("dd.MM.yyyy.")) + ") " + posrednici::kCRLF;
        } else {
            zaKnjizenje << id;
        }
    }
    // One question covers the whole group. A refusal leaves out just these invoices and the ready
    // ones go on; a yes appends them after the ready ones.
    if (!zaPotvrdu.isEmpty() &&
        framework::AskedYes(
            QStringLiteral("Da li želite proknjižiti račune (biti će knjiženi sa datumom isporuke): ") +
            posrednici::kCRLF + popisPotvrde.trimmed()))
        zaKnjizenje << zaPotvrdu;
    if (zaKnjizenje.isEmpty() && prvi.trimmed().isEmpty() && drugi.trimmed().isEmpty())
        prvi += posrednici::kCRLF + QStringLiteral("Nije označen niti jedan eRačun. ");
    // The two reasons are shown as separate messages; trimming removes the line break each report
    // starts with.
    for (const QString& izvjestaj : {prvi, drugi})
        if (!izvjestaj.trimmed().isEmpty())
            framework::ShowMessage(izvjestaj.trimmed());
    // With every invoice refused the reports have been shown and the posting dialog is not opened.
    if (zaKnjizenje.isEmpty())
        return;
    // The sort choices are set before Inicijaliziraj(), so they are in place when the dialog
    // receives its invoices. The list is reread afterwards whatever the dialog returns.
    TfrmFinancijskoUvozERacuniKnjizenje d(this, ura);
    d.PoredakPoDatumuUvoza = rbPoDatumuUvoza->isChecked();
    d.PoredakPoDatumuIsporuke = rbPoDatumuIsporuke->isChecked();
    d.PoredakPoDatumuERacuna = rbPoDatumuERacuna->isChecked();
    d.Inicijaliziraj(zaKnjizenje, FModul);
    framework::ShowModal(d);
    ponovnoCitaj();
}

// Approves the marked invoices. Dravik gets the whole list in one call; with the other
// intermediaries a command is sent per invoice and the failures are gathered into one report.
void TfrmERacuniRegistar::Odobri() {
    const QStringList ids = OznaceniRedovi();
    if (!framework::AskedYes(ids.size() < 2 ? QStringLiteral("Želite li odobriti odabrani dokument?")
                                            : QStringLiteral("Želite li odobriti odabrane dokumente?")))
        return;
    // The false argument means approval; Odbij() calls the same function with true and adds the
    // reason and the code.
    if (dravik) {
        const QString izvjestaj = razmjena::LikvidirajERacuneKodDravika(ids, false);
        if (!izvjestaj.isEmpty())
            framework::ShowMessage(izvjestaj);
        ponovnoCitaj();
        return;
    }
    // The intermediary's settings are loaded for the time of the sending and released on the way
    // out, also when loading reports an error. A new return added between here and the release
    // below must release them too.
    const QString greska = posrednici::UcitajPostavkePosrednika();
    if (!greska.trimmed().isEmpty()) {
        framework::ShowMessage(greska);
        posrednici::OslobodiPostavkePosrednika();
        return;
    }
    QString izvjestaj;
    for (const QString& id : ids) {
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        q.SQL.SetText(
            QStringLiteral("SELECT BrojRacuna, eRacunPosrednikElectronicId, ISNULL(Likvidirano, 0) AS L,"
                           " ISNULL(Odbijeno, 0) AS O FROM %1 WHERE ID = :id")
                .arg(opis.tablica));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        // Invoices already settled or rejected are skipped without a message, so a mixed selection
        // can be approved in one go. The state is read from the database and not from the grid.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("L")).AsBoolean() ||
            q.FieldByName(QStringLiteral("O")).AsBoolean())
            continue;
        posrednici::TeRacunPoljaFilterRec f;
        f.FPrikaziJson = false;
        f.FApiAction = posrednici::akcija::OdobriDokument;
        f.FElectronicId = q.FieldByName(QStringLiteral("eRacunPosrednikElectronicId")).AsString().toInt();
        // A failure is noted and the loop goes on, so one refused invoice does not stop the rest.
        if (!uspjesanOdgovorStatusa(posrednici::PosaljiNaredbuPosredniku(f)))
            izvjestaj += posrednici::kCRLF + QStringLiteral("[") +
                         q.FieldByName(QStringLiteral("BrojRacuna")).AsString() +
                         QStringLiteral("] Neuspješno likvidiran dokument.");
    }
    // Released before the message, so the settings are not held while the user reads it.
    posrednici::OslobodiPostavkePosrednika();
    if (!izvjestaj.trimmed().isEmpty())
        framework::ShowMessage(izvjestaj.trimmed());
    ponovnoCitaj();
}

// Rejects the current row alone, not the marked rows, as the reason and the code belong to one
// document.
void TfrmERacuniRegistar::Odbij() {
    const QString id = trenutnoPolje(QStringLiteral("ID"));
    if (id.isEmpty())
        return;
    // The dialog object lives until the method ends, so its reason and code can still be read
    // after it has closed.
    razmjena::TfrmERacunOdbijanjeDokumenta d(this);
    if (framework::ShowModal(d) != framework::mrOk)
        return;
    if (dravik) {
        const QString izvjestaj =
            razmjena::LikvidirajERacuneKodDravika({id}, true, d.edtRazlogOdbijanja->text(), d.KodOdbijanja());
        if (!izvjestaj.isEmpty())
            framework::ShowMessage(izvjestaj);
        ponovnoCitaj();
        return;
    }
    const QString greska = posrednici::UcitajPostavkePosrednika();
    if (!greska.trimmed().isEmpty()) {
        framework::ShowMessage(greska);
        posrednici::OslobodiPostavkePosrednika();
        return;
    }
    QString izvjestaj;
    const QString broj = trenutnoPolje(QStringLiteral("BrojRacuna"));
    // Settled or rejected invoices are not sent again. The state comes from the grid's text, which
    // may be "1" or "true" in any case, so both forms are tested for both fields.
    const bool gotov =
        trenutnoPolje(QStringLiteral("Likvidirano")) == QLatin1String("1") ||
        trenutnoPolje(QStringLiteral("Odbijeno")) == QLatin1String("1") ||
        trenutnoPolje(QStringLiteral("Likvidirano")).compare(QLatin1String("true"), Qt::CaseInsensitive) ==
            0 ||
        trenutnoPolje(QStringLiteral("Odbijeno")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (!gotov) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FPrikaziJson = false;
        f.FApiAction = posrednici::akcija::OdbijDokument;
        f.FElectronicId = trenutnoPolje(QStringLiteral("eRacunPosrednikElectronicId")).toInt();
        f.FRazlogOdbijanja = d.edtRazlogOdbijanja->text();
        f.FKodOdbijanja = d.KodOdbijanja();
        // Success is reported at once, while a failure goes into izvjestaj and is shown after the
        // settings are released.
        if (uspjesanOdgovorStatusa(posrednici::PosaljiNaredbuPosredniku(f)))
            framework::ShowMessage(QStringLiteral("[") + broj +
                                   QStringLiteral("] Uspješna promjena statusa na odbijeno."));
        else
            izvjestaj += posrednici::kCRLF + QStringLiteral("[") + broj +
                         QStringLiteral("] Neuspješna promjena statusa na odbijeno.");
    }
    posrednici::OslobodiPostavkePosrednika();
    if (!izvjestaj.trimmed().isEmpty())
        framework::ShowMessage(izvjestaj.trimmed());
    ponovnoCitaj();
}

// Assigns a cost centre to the current invoice. The choices are copied from the filter's combo
// box, so the dialog offers the same cost centres as the filter, and without any the command does
// nothing.
void TfrmERacuniRegistar::OdaberiMjestoTroska() {
    const QString id = trenutnoPolje(QStringLiteral("ID"));
    if (id.isEmpty() || !cmbMjestoTroska || cmbMjestoTroska->count() == 0)
        return;
    QStringList nazivi;
    for (int i = 0; i < cmbMjestoTroska->count(); ++i)
        nazivi << cmbMjestoTroska->itemText(i);
    // A small dialog built on the stack; its widgets have it as parent and go with it. done()
    // closes it and passes the result that ShowModal() returns.
    framework::TModalDialog d(this);
    d.setWindowTitle(QStringLiteral("Mjesto troška"));
    auto* l = new QVBoxLayout(&d);
    auto* izbor = new QComboBox(&d);
    izbor->addItems(nazivi);
    l->addWidget(new QLabel(QStringLiteral("Naziv"), &d));
    l->addWidget(izbor);
    auto* gumbi = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Prihvati"), &d);
    auto* ne = new QPushButton(QStringLiteral("Odustani"), &d);
    gumbi->addStretch();
    gumbi->addWidget(ok);
    gumbi->addWidget(ne);
    l->addLayout(gumbi);
    connect(ok, &QPushButton::clicked, &d, [&d] { d.done(framework::mrOk); });
    connect(ne, &QPushButton::clicked, &d, [&d] { d.done(framework::mrCancel); });
    if (framework::ShowModal(d) != framework::mrOk || izbor->currentIndex() < 0)
        return;
    // The dialog lists names in the same order as the filter's box, so the index chosen there
    // finds the code in cmbMjestoTroska. The code is stored and not the name, because the list's
    // look-up column matches on it; sorting one of the boxes would pair names with wrong codes.
    framework::Izvrsi(posrednici::vezaPosrednika(),
                      QStringLiteral("UPDATE FinancijskoUlazniERacuni SET MjestoTroska = :m WHERE ID = :id"),
                      {{QStringLiteral("m"), cmbMjestoTroska->itemData(izbor->currentIndex()).toString()},
                       {QStringLiteral("id"), id}});
    ponovnoCitaj();
}

// The table name tells the import window which register it serves. The list is reread however the
// window was closed.
void TfrmERacuniRegistar::UvozXML() {
    TfrmNabavaUvozPodatakaIzERacuna d(this, opis.tablica);
    framework::ShowModal(d);
    ponovnoCitaj();
}

// Exports the marked invoices into the "izvjestaji" folder. The path is joined by plain
// concatenation, so it relies on PutanjaPodataka() ending with a separator.
void TfrmERacuniRegistar::Izvoz() {
    const QStringList ids = OznaceniRedovi();
    if (ids.isEmpty())
        return;
    framework::ShowMessage(
        IzveziOznaceneERacune(opis, ids, shell::PutanjaPodataka() + QStringLiteral("izvjestaji")));
}

// Displays the current invoice in one of three modes: 0 visualisation, 1 XML, 2 PDF or
// attachments. It collects what identifies the document in o, and one call to UveziERacunUKnjige()
// does the rest.
void TfrmERacuniRegistar::Prikaz(int nacin) {
    const QString id = trenutnoPolje(QStringLiteral("ID"));
    const QString broj = trenutnoPolje(QStringLiteral("BrojRacuna"));
    if (id.isEmpty() || broj.trimmed().isEmpty())
        return;
    // Held by a unique_ptr so that it can be removed before the final message, and so that it also
    // goes away if something below throws.
    auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
    zauzeto->setWindowTitle(QStringLiteral("Obrada eRačuna"));
    zauzeto->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
    // Lets waiting events, painting among them, run now, because the work below holds up the event
    // loop.
    QCoreApplication::processEvents();
    posrednici::recObradaERacunDatoteke o;
    // Just one of the two ID fields is filled in, matching the table the invoice comes from.
    if (opis.primke)
        o.FFinancijskoUlazniERacuniID = id;
    else
        o.FFinancijskoIzlazniERacuniID = id;
    // These two values are collected for the attachments mode alone; in the other modes the Dravik
    // ID stays at its default.
    if (nacin == 2) {
        o.FUlazniPPOIB = opis.primke ? trenutnoPolje(QStringLiteral("PPOib")) : QString();
        o.FeRacunDravikElectronicId =
            framework::Skalar(
                posrednici::vezaPosrednika(),
                QStringLiteral("SELECT eRacunDravikElectronicId FROM %1 WHERE ID = :id").arg(opis.tablica),
                {{QStringLiteral("id"), id}})
                .toString();
    }
    const QString oib =
        framework::Skalar(posrednici::vezaPosrednika(),
                          QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                          {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
            .toString();
    const QDateTime datum = qMain->FieldByName(QStringLiteral("Datum")).AsDateTime();
    // The attachments are read from the file (the stored copy has none): found first, and
    // fetched again from the intermediary when it is lost.
    if (nacin == 2 && (!trenutnoPolje(QStringLiteral("eRacunPosrednikElectronicId")).trimmed().isEmpty() ||
                       !o.FeRacunDravikElectronicId.trimmed().isEmpty()))
        razmjena::PronadjiDatotekuERacuna(o, oib, id, datum, opis.tablica, QString(), broj);
    // The last three arguments are the mode spread over flags, so one of them is true: mode 1
    // gives false, false, true. The list of tables is filled in just for the visualisation of an
    // outgoing invoice and is empty otherwise.
    const QString poruka = razmjena::UveziERacunUKnjige(
        o, oib, broj, datum, nacin == 0 && !opis.primke ? QStringList{opis.tablica} : QStringList{},
        opis.tablica, o.FxmlLokacijaNazivERacunDatoteke, QString(), nacin == 0, nacin == 2, nacin == 1);
    // The progress window is removed first, so it does not stay on the screen behind or over the
    // message.
    zauzeto.reset();
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
}

// Opens the chat about the current invoice. It needs the Dravik electronic ID, so an invoice
// without one gets an explanation instead. opis.knjigaSocketa names the same book here as in the
// open communications of filter().
void TfrmERacuniRegistar::OtvoriKomunikaciju() {
    const QString id = trenutnoPolje(QStringLiteral("eRacunDravikElectronicId")).trimmed();
    if (id.isEmpty()) {
        framework::ShowMessage(QStringLiteral("eRačun nije uvezen preko Dravik eRačuni posrednika"));
        return;
    }
    uslugeRegistara().OtvoriChat(opis.knjigaSocketa, trenutnoPolje(QStringLiteral("BrojRacuna")), id);
}

// Sends the payment state of this module's book. An empty answer means there is nothing to report,
// so a completion message is shown in its place; the list is not reread.
void TfrmERacuniRegistar::OsvjeziPlacanja() {
    const QString poruka = uslugeRegistara().OsvjeziPlacanjaERacuna(PrefiksTablice, opis.knjiga);
    framework::ShowMessage(poruka.trimmed().isEmpty() ? QStringLiteral("- Završen izvoz otvorenosti računa.")
                                                      : poruka);
}

} // namespace einvoice::registri
