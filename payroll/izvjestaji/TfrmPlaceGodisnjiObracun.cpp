/*
 * Runs the annual tax reconciliation of pay from a form: the user picks a year, then one of the
 * runs paid out in its December, and calculates, cancels or checks the reconciliation for it.
 * GodisnjiObracun does the work on the data; the form gathers the options, guards the steps and
 * shows the results. The actions take their run from the current grid row through Obracun() and
 * DatumIsplate(), and imaLjestvicu_, set anew when the current row changes, tells whether the year
 * has tax rates. A successful calculation or cancelling reloads the grid, so that its flag column
 * shows the stored state.
 */
#include "payroll/izvjestaji/TfrmPlaceGodisnjiObracun.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"
#include <QLabel>
#include <QProgressBar>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace payroll::izvjestaji {

namespace {

const QString kNoviRed = QStringLiteral("\r\n");
const QString kForma = QStringLiteral("Godišnji obračun plaće");

// Column numbers of grdObracun. The order must match the header labels in the constructor and the
// values in cbGodinaChange, which are placed by position. The last name is the number of columns,
// now 7, so a new column goes before it.
enum Stupac { sID, sDatum, sGodina, sMjesec, sBroj, sIsplata, sGodisnji, sBrojStupaca };

// The box is created without a parent. Adding it to a layout that already belongs to a group box,
// as lf and lp do, makes that group its owner.
QCheckBox* KvacicaGodisnjeg(QFormLayout* l, const char* ime, const QString& natpis, bool oznaceno) {
    auto* c = new QCheckBox(natpis);
    c->setObjectName(QString::fromLatin1(ime));
    c->setChecked(oznaceno);
    l->addRow(c);
    return c;
}

// The button has no owner yet, so the caller must put it into a layout, which gives it one.
QPushButton* GumbGodisnjeg(const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

// The text behind btnHelp. Its last entry reverses the first: underpaid tax must be corrected too,
// in line with the box that the constructor leaves checked and disabled. The empty last item makes
// the text end with a line break.
QString Napomena1() {
    return QStringList{QStringLiteral("NAPOMENA"),
                       QStringLiteral("------------------"),
                       QStringLiteral("01.12.2010."),
                       QStringLiteral("   Prema tumačenju Porezne uprave, ako je pri redovitim"),
                       QStringLiteral("   i ispravnim isplatama plaća uplaćeno manje poreza"),
                       QStringLiteral("   ne radi se korekcija i ne podnosi porezna prijava."),
                       QString(),
                       QStringLiteral("30.11.2012."),
                       QStringLiteral("   Dodana mogućnost izbora za slučaj pogrešno obračunatog"),
                       QStringLiteral("   poreza tijekom godine."),
                       QString(),
                       QStringLiteral("01.12.2014."),
                       QStringLiteral("   Prema tumačenju Porezne uprave, mora se raditi korekcija"),
                       QStringLiteral("   i za manje uplaćenog poreza."),
                       QString()}
        .join(kNoviRed);
}

// The text behind BitBtn1, on why edtMinIznosKorekcije is offered. It speaks of differences of 1
// or 2 cents, and the field's starting value of 0,05 lies above both.
QString Napomena2() {
    return QStringList{QStringLiteral(" NAPOMENA"),
                       QStringLiteral("------------------"),
                       QStringLiteral("   Ako se strogo pridržavate Zakona o porezu na dohodak"),
                       QStringLiteral("   iznos treba biti 0.00 eura!"),
                       QStringLiteral("  "),
                       QStringLiteral("   No, tada će zbog matematike doći do vrlo malih iznosa razlike"),
                       QStringLiteral("   od 1 ili 2 centa, pa ćete imati posla sa JOPPD i SNU uskladama..."),
                       QStringLiteral("  "),
                       QStringLiteral("   Da bi to izbjegli preporuka je da se za tako male iznose ipak"),
                       QStringLiteral("   NE RADI korekcija poreza kod konačnog godišnjeg obračuna"),
                       QString(),
                       QStringLiteral("  "),
                       QStringLiteral("   Bitno je da vi sami možete izabrati što mislite da je najbolje!"),
                       QString()}
        .join(kNoviRed);
}

// The text behind labHelpJOPPD. Its rule is that the year's forms and the reconciliation together
// may not add up to less than 0.00. With 12.30 reported and a correction of -12.31 the sum would
// be -0.01, so by this text the correction is reduced by 0.01. The summary in btnObracunajClick
// refers to this explanation.
QString Napomena3() {
    return QStringList{
        QStringLiteral("Tumačenje Porezne uprave od 04.12.2014. godine:"),
        QString(),
        QStringLiteral("Zbrojni iznosi svih obrazaca podnesenih tijekom godine i godišnjeg obračuna"),
        QStringLiteral("NE SMIJU rezultirati negativnim iznosom dohotka, odbitka, osnovice, poreza"),
        QStringLiteral("ili prireza, već iznos tih veličina može biti najmanje 0,00."),
        QString(),
        QStringLiteral("Ukoliko zbroj navedenih veličina rezultira negativnim iznosom,"),
        QStringLiteral("pri predaji JOPPD obrasca javlja se restriktivna greška:"),
        QStringLiteral("\"za oznaku primitka, zbroj iznosa u koloni __ na svim podnesenim obrascima"),
        QStringLiteral("ne može biti manji od 0\"."),
        QString(),
        QStringLiteral("U tome slučaju obveznici su dužni uskladiti obračune i podnesene"),
        QStringLiteral("Obrasce JOPPD tijekom godine te izvršiti ispravak JOPPD obrasca."),
        QString(),
        QStringLiteral("Zbog toga u godišnjem obračunu provjeravamo postoji li sporna razlika"),
        QStringLiteral("u minusu i takav iznos umanjujemo za tu razliku."),
        QString(),
        QStringLiteral("POZOR:"),
        QStringLiteral("   Ovo će u spornim slučajevima rezultirati neispravnim iznosom"),
        QStringLiteral("   poreza ili prireza u odnosu na osnovicu (razlike su na razini decimale)"),
        QStringLiteral("   ali kako Porezna ne daje toleranciju drugačije nije izvedivo.")}
        .join(kNoviRed);
}

// A number typed with the user's decimal comma and thousands points.
bool UpisaniBroj(const QString& tekst, double& v) {
    QString t = shell::UkloniTocke(tekst.trimmed());
    t.replace(',', '.');
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// The progress window of a pass, closed with the normal cursor back however the pass ends (a
// database error included, which the handler's guard then shows).
struct ZatvoriNapredak {
    // Expects a window that is already shown, and never null. The window is only closed here, not
    // deleted; Napredak gives it the form as its parent.
    explicit ZatvoriNapredak(framework::TfrmProgress* napredak) : p(napredak) {}
    framework::TfrmProgress* p;
    // Copying is barred because each copy would close the window and reset the cursor once more.
    ZatvoriNapredak(const ZatvoriNapredak&) = delete;
    ZatvoriNapredak& operator=(const ZatvoriNapredak&) = delete;
    ~ZatvoriNapredak() {
        p->close();
        framework::NormalCursor();
    }
};

} // namespace

// Builds both tabs and the row of buttons with their default choices; the years and runs arrive
// only in FormShow. The signals are connected at the end, so setting the defaults starts no
// handler.
TfrmPlaceGodisnjiObracun::TfrmPlaceGodisnjiObracun(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmInheritForm(owner), FModul(modul), RadnaOrganizacijaID(ro) {
    setObjectName(QStringLiteral("frmPlaceGodisnjiObracun"));
    SetCaption(kForma);
    // Looked up by name once, as the key is needed in the grid's query and for each
    // GodisnjiObracun made here. The connection must therefore be open before the form is created.
    FVrstaDohotkaID =
        Veza()
            .ExecuteScalar(QStringLiteral("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = "
                                          "'Plaća' LIMIT 1"))
            .toString();
    auto* glavni = new QVBoxLayout(this);
    pcGodisnjiObracun = new QTabWidget(this);
    pcGodisnjiObracun->setObjectName(QStringLiteral("pcGodisnjiObracun"));
    glavni->addWidget(pcGodisnjiObracun);

    auto* tsObracun = new QWidget;
    tsObracun->setObjectName(QStringLiteral("tsObracun"));
    auto* obr = new QVBoxLayout(tsObracun);
    pcGodisnjiObracun->addTab(tsObracun, QStringLiteral("&Obračun"));
    auto* godina = new QFormLayout;
    cbGodina = new QComboBox;
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    godina->addRow(QStringLiteral("Godina za godišnji obračun plaće:"), cbGodina);
    obr->addLayout(godina);
    auto* gObracuni = new QGroupBox(QStringLiteral("Obračuni u 12. mjesecu izabrane godine:"));
    auto* lo = new QVBoxLayout(gObracuni);
    grdObracun = new QTableWidget(0, sBrojStupaca);
    grdObracun->setObjectName(QStringLiteral("grdObracun"));
    grdObracun->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Datum"), QStringLiteral("Godina"), QStringLiteral("Mjesec"),
         QStringLiteral("Broj"), QStringLiteral("Isplata"), QStringLiteral("God. obr.")});
    // The hidden column carries the run's key, which Obracun() reads back. It is hidden rather
    // than left out, so the positions still match Stupac.
    grdObracun->setColumnHidden(sID, true);
    // The grid serves only for choosing: cells cannot be edited, and a click marks one whole row.
    // The handlers go by currentRow(), so allowing several marked rows would leave it unclear
    // which run is meant.
    grdObracun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdObracun->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdObracun->setSelectionMode(QAbstractItemView::SingleSelection);
    grdObracun->verticalHeader()->hide();
    lo->addWidget(grdObracun);
    obr->addWidget(gObracuni);

    auto* gNacin =
        new QGroupBox(QStringLiteral("Način korekcije kada je iznos povrata veći od poreza u zadnjem obr.:"));
    auto* ln = new QVBoxLayout(gNacin);
    rbKorekcijaDoIznosa =
        new QRadioButton(QStringLiteral("Korekcija do visine iznosa poreza u zadnjem obračunu "));
    rbKorekcijaDoIznosa->setObjectName(QStringLiteral("rbKorekcijaDoIznosa"));
    rbKorekcijaPrekoIznosa =
        new QRadioButton(QStringLiteral("Korekcija preko visine iznosa poreza u zadnjem obračunu"));
    rbKorekcijaPrekoIznosa->setObjectName(QStringLiteral("rbKorekcijaPrekoIznosa"));
    // Both buttons become children of gNacin, so checking one clears the other. Only
    // rbKorekcijaDoIznosa is read later, and this default passes korekcijaDoIznosa as false.
    rbKorekcijaPrekoIznosa->setChecked(true);
    ln->addWidget(rbKorekcijaDoIznosa);
    ln->addWidget(rbKorekcijaPrekoIznosa);
    obr->addWidget(gNacin);

    auto* gOstale = new QGroupBox(QStringLiteral("Ostale opcije:"));
    auto* lf = new QFormLayout(gOstale);
    cbRadiKorekcijuZaManjeUplacenogPoreza =
        KvacicaGodisnjeg(lf, "cbRadiKorekcijuZaManjeUplacenogPoreza",
                         QStringLiteral("Radi korekciju za manje uplaćenog poreza"), true);
    // Fixed on: the user sees the rule but cannot switch it off. Napomena1 gives the reason in its
    // last entry.
    cbRadiKorekcijuZaManjeUplacenogPoreza->setEnabled(false);
    btnHelp = GumbGodisnjeg("btnHelp", QStringLiteral("?"));
    lf->addRow(btnHelp);
    auto* minRed = new QHBoxLayout;
    // Written with a decimal comma, the form that UpisaniBroj reads.
    edtMinIznosKorekcije = new QLineEdit(QStringLiteral("0,05"));
    edtMinIznosKorekcije->setObjectName(QStringLiteral("edtMinIznosKorekcije"));
    BitBtn1 = GumbGodisnjeg("BitBtn1", QStringLiteral("?"));
    minRed->addWidget(new QLabel(QStringLiteral("Ne radi korekciju za iznos razlike od:")));
    minRed->addWidget(edtMinIznosKorekcije);
    minRed->addWidget(new QLabel(QStringLiteral("Euro")));
    minRed->addWidget(BitBtn1);
    lf->addRow(minRed);
    cbPrikaziDjelatnikeSKorekcijom1Decimale =
        KvacicaGodisnjeg(lf, "cbPrikaziDjelatnikeSKorekcijom1Decimale",
                         QStringLiteral("Prikaži djelatnike s korekcijom +/- 1 cent"), true);
    cbRadiKorekcijuZaRazliciteStopePrireza =
        KvacicaGodisnjeg(lf, "cbRadiKorekcijuZaRazliciteStopePrireza",
                         QStringLiteral("Radi korekciju i djelatnicima s različitim stopama prireza"), false);
    auto* kfc = new QHBoxLayout;
    // Must hold a whole number of 0 or more, or btnObracunajClick refuses to calculate.
    edtBrojDecimalaZaokruzenjaKfcPrireza = new QLineEdit(QStringLiteral("3"));
    edtBrojDecimalaZaokruzenjaKfcPrireza->setObjectName(
        QStringLiteral("edtBrojDecimalaZaokruzenjaKfcPrireza"));
    kfc->addWidget(new QLabel(QStringLiteral("Zaokruži koeficijent prireza na ")));
    kfc->addWidget(edtBrojDecimalaZaokruzenjaKfcPrireza);
    kfc->addWidget(new QLabel(QStringLiteral("decimale")));
    lf->addRow(kfc);
    cbPrikaziDjelatnikeSaStopomPorezaIOpcinom =
        KvacicaGodisnjeg(lf, "cbPrikaziDjelatnikeSaStopomPorezaIOpcinom",
                         QStringLiteral("Prikaži djelatnike s stopom poreza i općinom"), false);
    cbPodnosenjePoreznePrijave =
        KvacicaGodisnjeg(lf, "cbPodnosenjePoreznePrijave",
                         QStringLiteral("Prikaži djelatnike koji trebaju podnijeti poreznu prijavu"), false);
    labHelpJOPPD = new QLabel(QStringLiteral("<u>Objašnjenje za JOPPD obrazac</u>"));
    labHelpJOPPD->setObjectName(QStringLiteral("labHelpJOPPD"));
    labHelpJOPPD->setStyleSheet(QStringLiteral("color: maroon"));
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    labHelpJOPPD->installEventFilter(this);
    lf->addRow(labHelpJOPPD);
    obr->addWidget(gOstale);

    auto* tsDodatno = new QWidget;
    tsDodatno->setObjectName(QStringLiteral("tsDodatno"));
    auto* dod = new QVBoxLayout(tsDodatno);
    pcGodisnjiObracun->addTab(tsDodatno, QStringLiteral("Dodatno"));
    auto* gProvjera =
        new QGroupBox(QStringLiteral("Provjera matičnih podataka djelatnika za izabrani obračun:"));
    auto* lp = new QFormLayout(gProvjera);
    // This and the four checks after it start switched on, so a plain press of btnProvjeri asks
    // for all five.
    cbProvjeriKontinuitetRada = KvacicaGodisnjeg(
        lp, "cbProvjeriKontinuitetRada",
        QStringLiteral("Djelatnici koji su u poreznom periodu imali prekid rada u firmi"), true);
    cbProvjeriKontinuitetPostotkaPrireza = KvacicaGodisnjeg(
        lp, "cbProvjeriKontinuitetPostotkaPrireza",
        QStringLiteral("Djelatnici koji su u traženoj godini imali različit postotak prireza"), true);
    cbProvjeriKontinuitetOpcine =
        KvacicaGodisnjeg(lp, "cbProvjeriKontinuitetOpcine",
                         QStringLiteral("Djelatnici koji su u traženoj godini mijenjali općinu"), true);
    cbProvjeriKontinuitetZaHRVI = KvacicaGodisnjeg(
        lp, "cbProvjeriKontinuitetZaHRVI",
        QStringLiteral(
            "Djelatnici koji su u poreznom periodu imali različit postotak umanjenja poreza za HRVI"),
        true);
    cbProvjeriKontinuitetZaPPDS = KvacicaGodisnjeg(
        lp, "cbProvjeriKontinuitetZaPPDS",
        QStringLiteral(
            "Djelatnici koji su u poreznom periodu imali različit  postotak umanjenja poreza za PPDS"),
        true);
    btnProvjeri = GumbGodisnjeg("btnProvjeri", QStringLiteral("Provjeri"));
    btnProvjeri->setFlat(true);
    lp->addRow(btnProvjeri);
    dod->addWidget(gProvjera);
    btnPrikaziSveDjelatnikeIzObracuna = GumbGodisnjeg(
        "btnPrikaziSveDjelatnikeIzObracuna", QStringLiteral("Prikaži sve djelatnike iz izabranog obračuna"));
    btnPrikaziSveDjelatnikeIzObracuna->setFlat(true);
    dod->addWidget(btnPrikaziSveDjelatnikeIzObracuna);
    dod->addStretch();

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    // A plain QWidget has no signal for a double click either; eventFilter uses it to toggle the
    // display of queries.
    pnlBottom->installEventFilter(this);
    auto* gumbi = new QHBoxLayout(pnlBottom);
    btnPonistiGodisnjiObracun =
        GumbGodisnjeg("btnPonistiGodisnjiObracun", QStringLiteral("&Poništi obračun"));
    btnPonistiGodisnjiObracun->setDefault(true);
    btnObracunaj = GumbGodisnjeg("btnObracunaj", QStringLiteral("&Obračunaj"));
    btnZatvori = GumbGodisnjeg("btnZatvori", QStringLiteral("&Kraj rada"));
    gumbi->addWidget(btnPonistiGodisnjiObracun);
    gumbi->addStretch();
    gumbi->addWidget(btnObracunaj);
    gumbi->addWidget(btnZatvori);
    glavni->addWidget(pnlBottom);

    framework::On(cbGodina, &QComboBox::currentIndexChanged, this, [this] { cbGodinaChange(); });
    // Also fires when only the column changes within a row, so the tax scale is then looked up
    // again for the same run.
    framework::On(grdObracun, &QTableWidget::currentCellChanged, this,
                  [this] { DohvatiGodisnjePorezneStope(); });
    framework::On(btnObracunaj, &QPushButton::clicked, this, [this] { btnObracunajClick(); });
    framework::On(btnPonistiGodisnjiObracun, &QPushButton::clicked, this,
                  [this] { btnPonistiGodisnjiObracunClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnProvjeri, &QPushButton::clicked, this, [this] { btnProvjeriClick(); });
    framework::On(btnPrikaziSveDjelatnikeIzObracuna, &QPushButton::clicked, this,
                  [this] { btnPrikaziSveDjelatnikeIzObracunaClick(); });
    framework::On(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    framework::On(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Returning true ends the event here, and whatever is not handled goes on to the base class. The
// filter sits on the panel itself, so a double click on one of its buttons is the button's own and
// toggles nothing.
bool TfrmPlaceGodisnjiObracun::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlBottom && e->type() == QEvent::MouseButtonDblClick) {
        pnlBottomDblClick();
        return true;
    }
    if (o == labHelpJOPPD && e->type() == QEvent::MouseButtonRelease) {
        labHelpJOPPDClick();
        return true;
    }
    return TfrmInheritForm::eventFilter(o, e);
}

void TfrmPlaceGodisnjiObracun::FormShow() {
    TfrmInheritForm::FormShow();
    pcGodisnjiObracun->setCurrentIndex(0);
    SetCaption(FModul + " - " + kForma);
    {
        // Filling the box would fire currentIndexChanged and start cbGodinaChange, with its query
        // and messages, before the list is complete. The block ends with the braces, and the
        // handler is then called once directly.
        const QSignalBlocker b(cbGodina);
        cbGodina->clear();
        const int sada = QDate::currentDate().year();
        // The current year and the ten before it, newest first, which makes eleven entries: in
        // 2030 they would run from 2030 down to 2020.
        for (int g = sada; g >= sada - 10; --g)
            cbGodina->addItem(QString::number(g));
        cbGodina->setCurrentIndex(0);
    }
    cbGodinaChange();
    grdObracun->setFocus();
    // Opening is logged here; calculating and cancelling are logged only after they have
    // succeeded.
    framework::UpisiAktivnost(QStringLiteral("Plaće"), kForma, QStringLiteral("Pristup"), QString());
}

// Returns a window that is already shown and that the caller must close. Both callers pass it
// straight to ZatvoriNapredak.
framework::TfrmProgress* TfrmPlaceGodisnjiObracun::Napredak(const QString& tekst) {
    auto* p = new framework::TfrmProgress(this);
    p->setWindowTitle(kForma);
    p->Label1->setText(tekst);
    // With the usual minimum of 0, a maximum of 0 turns the bar into a busy indicator, as the
    // length of the work is not known.
    p->Progress->setMaximum(0);
    p->show();
    return p;
}

QString TfrmPlaceGodisnjiObracun::PorukaNemaIsplata() const {
    return "Ne postoje evidentirane isplate u 12. mjesecu " + cbGodina->currentText() + ". godine [" +
           FModul + "].";
}

void TfrmPlaceGodisnjiObracun::cbGodinaChange() {
    // Emptying and refilling the grid moves the current cell, and each move would look up the tax
    // rates and perhaps show a message. The signals are held back, and DohvatiGodisnjePorezneStope
    // is called once at the end, when the current row is settled.
    const QSignalBlocker b(grdObracun);
    grdObracun->setRowCount(0);
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    // Runs are chosen by their date of payment, not by the month they were calculated for: a run
    // for November paid in December is listed, one for December paid in January is not. The year
    // passes through toInt, so the statement gets a number, 0 if no year is chosen.
    q.SQL.SetText(
        "SELECT ID::text AS ID, DatumObracuna, GodinaObracuna, MjesecObracuna, BrojObracunaUGodini, "
        "DatumIsplate, "
        "coalesce(GodisnjiObracunPlace, 0) AS GodisnjiObracunPlace FROM PlacaObracunParametri WHERE "
        "RadnaOrganizacijaID = " +
        Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
        " AND extract(year FROM DatumIsplate) = " + QString::number(cbGodina->currentText().toInt()) +
        " AND extract(month FROM DatumIsplate) = 12 ORDER BY GodinaObracuna DESC, MjesecObracuna DESC, "
        "BrojObracunaUGodini DESC");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int r = grdObracun->rowCount();
        grdObracun->insertRow(r);
        // Six values in the order of Stupac, for columns 0 to 5. Column sGodisnji is added
        // separately below, because it holds a tick and not text.
        const QStringList v{q.FieldByName("ID").AsString(),
                            DatumTekst(q.FieldByName("DatumObracuna").AsDateTime()),
                            q.FieldByName("GodinaObracuna").AsString(),
                            q.FieldByName("MjesecObracuna").AsString(),
                            q.FieldByName("BrojObracunaUGodini").AsString(),
                            DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())};
        for (int c = 0; c < v.size(); ++c)
            grdObracun->setItem(r, c, new QTableWidgetItem(v[c]));
        auto* g = new QTableWidgetItem;
        g->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // shows the flag; the reconciliation sets it
        g->setCheckState(q.FieldByName("GodisnjiObracunPlace").AsInteger() == 1 ? Qt::Checked
                                                                                : Qt::Unchecked);
        // The payment date is also kept as a real date, so DatumIsplate() need not read it back
        // from the displayed text.
        g->setData(Qt::UserRole, q.FieldByName("DatumIsplate").AsDateTime().date());
        grdObracun->setItem(r, sGodisnji, g);
    }
    // The query sorts newest first, so the newest run becomes current. The cell is in sDatum
    // because sID is hidden. Without rows there is no current row, and Obracun() is empty.
    if (grdObracun->rowCount() > 0)
        grdObracun->setCurrentCell(0, sDatum);
    DohvatiGodisnjePorezneStope();
}

// The key of the current run, or empty text when no row is current. Handlers test this first,
// since the values read from the row mean nothing without one.
QString TfrmPlaceGodisnjiObracun::Obracun() const {
    const int r = grdObracun->currentRow();
    return r >= 0 && grdObracun->item(r, sID) ? grdObracun->item(r, sID)->text() : QString();
}

// Gives a null date when no row is current. Its year would be 0, so callers first make sure that
// Obracun() is not empty.
QDate TfrmPlaceGodisnjiObracun::DatumIsplate() const {
    const int r = grdObracun->currentRow();
    return r >= 0 ? grdObracun->item(r, sGodisnji)->data(Qt::UserRole).toDate() : QDate();
}

// Reads the tick that cbGodinaChange took from the database. The user cannot change it, so it
// tells what was stored at the last reload.
bool TfrmPlaceGodisnjiObracun::GodisnjiObracunPlace() const {
    const int r = grdObracun->currentRow();
    return r >= 0 && grdObracun->item(r, sGodisnji)->checkState() == Qt::Checked;
}

void TfrmPlaceGodisnjiObracun::DohvatiGodisnjePorezneStope() {
    // Cleared first, so that an early return or a failed query leaves calculating and checking
    // barred.
    imaLjestvicu_ = false;
    if (Obracun().isEmpty()) {
        // While the form is not yet visible, the lack of a run is passed over silently.
        if (isVisible())
            framework::ShowMessage(PorukaNemaIsplata());
        return;
    }
    GodisnjaLjestvica l;
    try {
        // Only the answer whether the payment year has a scale matters here; l itself is dropped.
        // A database error is reported on the spot instead of passed on, so the caller, FormShow
        // for one, can finish its work.
        imaLjestvicu_ = GodisnjiObracun(Veza(), FVrstaDohotkaID).Ljestvica(DatumIsplate().year(), l);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspio dohvat godišnjih poreznih stopa za izabranu godinu." + kNoviRed +
                               kNoviRed + e.message());
        return;
    }
    if (!imaLjestvicu_)
        framework::ShowMessage("Nisu ažurirane godišnje porezne stope." + kNoviRed +
                               "[Plaće -> Matični podaci -> Djelatnici -> Godišnje porezne stope]");
}

void TfrmPlaceGodisnjiObracun::btnObracunajClick() {
    // Both conditions are tested again here, although a change of run has already reported them,
    // because that message does not disable the button.
    if (Obracun().isEmpty()) {
        prikaziSqlText = false;
        framework::ShowMessage(PorukaNemaIsplata());
        return;
    }
    if (!imaLjestvicu_) {
        prikaziSqlText = false;
        framework::ShowMessage("Nisu ažurirane godišnje porezne stope za " + cbGodina->currentText() +
                               ". godinu." + kNoviRed +
                               "[Plaće -> Matični podaci -> Djelatnici -> Godišnje porezne stope]");
        return;
    }
    const int y = DatumIsplate().year();
    bool ok = false;
    // Blank, non-numeric or negative input stops the calculation, while 0 is allowed. The number
    // read is written back to the field, so 03 becomes 3.
    const int n = edtBrojDecimalaZaokruzenjaKfcPrireza->text().trimmed().toInt(&ok);
    if (!ok || n < 0) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan podatak u Zaokruži koeficijent prireza..."));
        return;
    }
    edtBrojDecimalaZaokruzenjaKfcPrireza->setText(QString::number(n));
    double minimum = 0;
    // Unlike the number of decimals, an unreadable minimum does not stop the work but counts as 0.
    // The field is then rewritten from the value taken, so the user can see what was used.
    if (!UpisaniBroj(edtMinIznosKorekcije->text(), minimum))
        minimum = 0;
    edtMinIznosKorekcije->setText(shell::FormatirajIznos(static_cast<long double>(minimum), 2));
    // The choices are gathered into o before the work starts, so GodisnjiObracun does not depend
    // on the form's widgets.
    OpcijeGodisnjegObracuna o;
    o.korekcijaDoIznosa = rbKorekcijaDoIznosa->isChecked();
    o.minIznosKorekcije = minimum;
    o.razliciteStopePrireza = cbRadiKorekcijuZaRazliciteStopePrireza->isChecked();
    o.decimaleKfcPrireza = n;
    o.prikaziStopeIOpcine = cbPrikaziDjelatnikeSaStopomPorezaIOpcinom->isChecked();
    o.prikaziUpite = prikaziSqlText;
    // Tax parameters without a tax group are strays of old data; a failure here does not matter.
    try {
        Veza().Execute(QStringLiteral("DELETE FROM PlacaPorezi WHERE GrupaPorezaID IS NULL"));
    } catch (const std::exception&) {
    }
    framework::HourglassCursor();
    const PrikazUpita prikaz(prikaziSqlText);
    RezultatGodisnjegObracuna r;
    {
        // The braces close the progress window and bring the normal cursor back before any message
        // below appears. The object needs its name: an unnamed temporary would close the window at
        // once, before the calculation.
        const ZatvoriNapredak napredak{Napredak(QStringLiteral("Obračun u tijeku..."))};
        r = GodisnjiObracun(Veza(), FVrstaDohotkaID).Obracunaj(Obracun(), y, o);
    }
    // With an error text nothing more is reported or logged, and the grid is not reloaded.
    if (!r.greska.isEmpty()) {
        prikaziSqlText = false;
        framework::ShowMessage(r.greska);
        return;
    }
    // Refused employees are reported but do not end the handler; the summary follows.
    if (!r.odbijeni.isEmpty())
        framework::ShowMessage(r.odbijeni);
    QString sazetak = "Podaci su obrađeni za ukupno " + QString::number(r.obradjeno) + " djelatnika." +
                      kNoviRed + "Korekcija poreza i prireza obavljena je za " +
                      QString::number(r.korigirano) + " djelatnika.";
    // One box governs both lists, the JOPPD differences and those of one cent. It is not among the
    // options in o, so it decides only what is shown, not what is corrected.
    if (cbPrikaziDjelatnikeSKorekcijom1Decimale->isChecked()) {
        if (!r.joppd.isEmpty())
            sazetak +=
                kNoviRed + kNoviRed +
                "Kod ovih djelatnika pojavila se nedozvoljena razlika za JOPPD obrazac " +
                "pa je obavljena korekcija te razlike (vidi \"Objašnjenje za JOPPD obrazac\"):" + kNoviRed +
                kNoviRed + r.joppd;
        if (!r.cent.isEmpty())
            sazetak += kNoviRed + kNoviRed + "Kod ovih djelatnika pojavila se razlika od 1 decimale " +
                       "pa je obavljena korekcija te razlike:" + kNoviRed + kNoviRed + r.cent;
    }
    framework::ShowMessage(sazetak);
    // The display of queries is switched off again after the calculation; another double click on
    // the panel is needed to turn it on for the next one.
    prikaziSqlText = false;
    // Shown only when asked for and not empty. This choice is not passed in o either, whereas the
    // one for rates and municipalities below is also sent as prikaziStopeIOpcine.
    if (cbPodnosenjePoreznePrijave->isChecked() && !r.prijava.isEmpty())
        framework::ShowMessage("Ovi djelatnici trebaju podnijeti godišnju poreznu prijavu:" + kNoviRed +
                               r.prijava);
    if (cbPrikaziDjelatnikeSaStopomPorezaIOpcinom->isChecked() && !r.stope.isEmpty())
        framework::ShowMessage("Pregled djelatnika sa stopom poreza:" + kNoviRed + r.stope);
    framework::UpisiAktivnost(QStringLiteral("Plaće"), kForma, QStringLiteral("Ažuriranje"), QString());
    // Reloading shows the new flag but puts the user on the first row, so the row number is kept
    // and restored. Going back to row 2 fires currentCellChanged, as the signals are no longer
    // blocked, and looks up the scale for that run. For row 0 nothing changes, and cbGodinaChange
    // has already looked it up.
    const int red = grdObracun->currentRow();
    cbGodinaChange();
    if (red >= 0 && red < grdObracun->rowCount())
        grdObracun->setCurrentCell(red, sDatum);
}

void TfrmPlaceGodisnjiObracun::btnPonistiGodisnjiObracunClick() {
    if (Obracun().isEmpty()) {
        framework::ShowMessage("Ne postoje evidentirane isplate u 12. mjesecu tekuće godine [" + FModul +
                               "].");
        return;
    }
    // Only a run marked as annual can be cancelled. The mark comes from the grid and is as old as
    // its last reload.
    if (!GodisnjiObracunPlace()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali godišnji obračun plaće."));
        return;
    }
    const QString upozorenje =
        QStringList{QStringLiteral("Izabrani obračun je označen kao godišnji obračun poreza."),
                    QString(),
                    QStringLiteral("Ako ste za njega već dostavili JOPPD obrazac"),
                    QStringLiteral("NEMOJTE GA PONIŠTAVATI I RADITI NOVI GODIŠNJI OBRAČUN"),
                    QStringLiteral("već prije toga napravite izmjenu tog JOPPD obrasca"),
                    QStringLiteral("na način da sve unose nulirate."),
                    QString(),
                    QStringLiteral("Tek nakon toga možete obrisati godišnji obračun,"),
                    QStringLiteral("ponovo ga izraditi i dostaviti dopunu JOPPD obrasca."),
                    QString(),
                    QStringLiteral("Želite ipak poništiti ovaj godišnji obračun poreza?")}
            .join(kNoviRed);
    // Anything but a clear Yes leaves the run as it is.
    if (framework::AskYesNo(upozorenje, framework::MessageKind::Warning) != QMessageBox::Yes)
        return;
    // Both are declared outside the braces because they are needed after the progress window has
    // closed. The text in greska is shown only when Ponisti returns false.
    QString greska;
    bool ponisteno = false;
    {
        const ZatvoriNapredak napredak{Napredak(QStringLiteral("Poništavanje obračuna u tijeku..."))};
        ponisteno =
            GodisnjiObracun(Veza(), FVrstaDohotkaID).Ponisti(Obracun(), DatumIsplate().year(), greska);
    }
    if (!ponisteno) {
        framework::ShowMessage(greska);
        return;
    }
    framework::UpisiAktivnost(QStringLiteral("Plaće"), kForma, QStringLiteral("Poništavanje"), QString());
    // Reads the flags again after the cancelling. The newest run becomes current, which need not
    // be the one just cancelled.
    cbGodinaChange();
}

void TfrmPlaceGodisnjiObracun::btnProvjeriClick() {
    if (Obracun().isEmpty()) {
        framework::ShowMessage(PorukaNemaIsplata());
        return;
    }
    if (!imaLjestvicu_) {
        framework::ShowMessage("Nisu ažurirane godišnje porezne stope za " + cbGodina->currentText() +
                               ". godinu." + kNoviRed +
                               "[Plaće -> Matični podaci -> Djelatnici -> Godišnje porezne stope]");
        return;
    }
    const int y = DatumIsplate().year();
    GodisnjiObracun g(Veza(), FVrstaDohotkaID);
    // Tells a run without employees apart from one in which the checks find nothing, which has its
    // own message below.
    if (g.Djelatnici(Obracun(), QStringLiteral("provjeri"), y, false).isEmpty()) {
        framework::ShowMessage(QStringLiteral("U izabranom obračunu ne postoje djelatnici."));
        return;
    }
    const QString tekst =
        g.Provjeri(Obracun(), y,
                   {cbProvjeriKontinuitetRada->isChecked(), cbProvjeriKontinuitetPostotkaPrireza->isChecked(),
                    cbProvjeriKontinuitetOpcine->isChecked(), cbProvjeriKontinuitetZaHRVI->isChecked(),
                    cbProvjeriKontinuitetZaPPDS->isChecked()});
    framework::ShowMessage(tekst.isEmpty() ? QStringLiteral("Ne postoje podaci pod tim uvjetima.")
                                           : "KONTROLA MATIČNIH PODATAKA" + kNoviRed + tekst);
}

void TfrmPlaceGodisnjiObracun::btnPrikaziSveDjelatnikeIzObracunaClick() {
    // Without a run the list stays empty and ends in the same message as a run without employees.
    // A list with entries thus proves that a row is current, so the grid items read below exist.
    // No tax scale is required here.
    const QList<DjelatnikGodisnjeg> l =
        Obracun().isEmpty()
            ? QList<DjelatnikGodisnjeg>{}
            : GodisnjiObracun(Veza(), FVrstaDohotkaID)
                  .Djelatnici(Obracun(), QStringLiteral("provjeri"), DatumIsplate().year(), true);
    if (l.isEmpty()) {
        framework::ShowMessage(QStringLiteral("U izabranom obračunu ne postoje djelatnici."));
        return;
    }
    QString popis;
    for (int i = 0; i < l.size(); ++i)
        popis += QString::number(i + 1) + ". " + l[i].djelatnik + kNoviRed;
    const int r = grdObracun->currentRow();
    framework::ShowMessage("Datum obračuna: " + grdObracun->item(r, sDatum)->text() + kNoviRed +
                           "Datum isplate: " + grdObracun->item(r, sIsplata)->text() + kNoviRed +
                           "ObračunID: " + Obracun() + kNoviRed + kNoviRed + popis);
}

void TfrmPlaceGodisnjiObracun::btnHelpClick() {
    framework::ShowMessage(Napomena1());
}

void TfrmPlaceGodisnjiObracun::BitBtn1Click() {
    framework::ShowMessage(Napomena2());
}

void TfrmPlaceGodisnjiObracun::labHelpJOPPDClick() {
    framework::ShowMessage(Napomena3());
}

void TfrmPlaceGodisnjiObracun::pnlBottomDblClick() {
    // Takes effect at the next calculation, which passes the switch on as prikaziUpite. The
    // message is the only sign of the new state.
    prikaziSqlText = !prikaziSqlText;
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

} // namespace payroll::izvjestaji
