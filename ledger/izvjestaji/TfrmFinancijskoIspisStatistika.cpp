/*
 * Provides the forms for statistics of expenses, revenue and a single customer, all built on one
 * common form with account selection and a comparison period. The common constructor creates those
 * controls, the derived constructors add ordering and chart choices, and FormShow sets the dates
 * and loads the accounts. On Prikazi a derived form has Provjeri fill the filters, calls
 * Zajednicko to copy the common choices into its own options, adds the rest and passes the report
 * to Pokreni. Small preview images follow the chart radios and have no part in the options.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspisStatistika.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/SlikeIzgleda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger::izvjestaji {

namespace {

// The default is set before the button joins the layout, while it has no parent. Checked
// afterwards, it would clear a default already set in the same box, because Qt makes sibling
// radios exclusive until they are put in button groups.
QRadioButton* Radio(QVBoxLayout* l, const char* ime, const char* natpis, bool zadano = false) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis));
    r->setObjectName(QString::fromLatin1(ime));
    r->setChecked(zadano);
    l->addWidget(r);
    return r;
}

QCheckBox* Kvacica(QVBoxLayout* l, const char* ime, const char* natpis, bool zadano = false) {
    auto* c = new QCheckBox(QString::fromUtf8(natpis));
    c->setObjectName(QString::fromLatin1(ime));
    c->setChecked(zadano);
    l->addWidget(c);
    return c;
}

// A group of radios of their own, exclusive among themselves.
void Skupina(QObject* vlasnik, std::initializer_list<QRadioButton*> r) {
    // The group has no place in a layout; its parent vlasnik keeps it alive and deletes it with
    // the form.
    auto* g = new QButtonGroup(vlasnik);
    for (QRadioButton* b : r)
        g->addButton(b);
}

// klasa must be plain Latin-1, while naslov is read as UTF-8 because titles such as "Statistika
// troškova" contain other letters.
OpisForme opisStatistike(const char* klasa, const char* naslov, unsigned dodatno) {
    OpisForme o;
    o.klasa = QString::fromLatin1(klasa);
    o.naslov = QString::fromUtf8(naslov);
    o.grupe = gPeriod | gKonta | dodatno;
    o.periodBezPoruke = true;
    o.obrnutiPeriod = true;
    return o;
}

} // namespace

// Needs the account radios rbSvaKonta and rbOdDo to exist once the base constructor is done, which
// is why opisStatistike includes gKonta for each form.
TfrmFinancijskoIspisStatistika::TfrmFinancijskoIspisStatistika(QWidget* owner, OpisForme o,
                                                               const QString& svaKonta)
    : TfrmFinancijskoIspisVlastiti(owner, std::move(o)) {
    rbSvaKonta->setText(svaKonta);
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Izbor konta:"));
    auto* h = new QHBoxLayout;
    rbIzbor = new QRadioButton(QStringLiteral("Izbor:"));
    rbIzbor->setObjectName(QStringLiteral("rbIzbor"));
    IzborKonta.edit = new QComboBox;
    IzborKonta.edit->setEditable(true);
    IzborKonta.edit->setObjectName(QStringLiteral("leIzborKonto"));
    IzborKonta.par = new QLineEdit;
    IzborKonta.par->setObjectName(QStringLiteral("leIzborNaziv"));
    IzborKonta.par->setReadOnly(true);
    h->addWidget(rbIzbor);
    h->addWidget(IzborKonta.edit);
    h->addWidget(IzborKonta.par, 1);
    g->addLayout(h);
    lstKonta = new QListWidget;
    lstKonta->setObjectName(QStringLiteral("lstKonta"));
    g->addWidget(lstKonta);
    auto* gumbi = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Dodaj"));
    Button2 = new QPushButton(QStringLiteral("Makni"));
    Button3 = new QPushButton(QStringLiteral("Makni sve"));
    for (QPushButton* b : {Button1, Button2, Button3})
        gumbi->addWidget(b);
    g->addLayout(gumbi);
    // Ties the new third choice to the two radios made by the base. Without a common button group,
    // radios with different parents could be checked together.
    Skupina(this, {rbSvaKonta, rbOdDo, rbIzbor});
    // Follows the index, so typing that selects no item changes neither the name nor the radio.
    // Index -1 clears the name.
    framework::On(IzborKonta.edit, &QComboBox::currentIndexChanged, this, [this] {
        const int i = IzborKonta.edit->currentIndex();
        IzborKonta.par->setText(i >= 0 ? IzborKonta.edit->itemData(i, Qt::UserRole + 1).toString()
                                       : QString());
        if (!IzborKonta.edit->currentText().isEmpty())
            rbIzbor->setChecked(true);
    });
    framework::On(rbIzbor, &QRadioButton::clicked, this, [this] { IzborKonta.edit->setFocus(); });
    // "Dodaj": the chosen account's line (code, blank, name); a repeated account comes again.
    framework::On(Button1, &QPushButton::clicked, this, [this] {
        if (!IzborKonta.id().isEmpty())
            lstKonta->addItem(IzborKonta.tekst() + QStringLiteral(" ") + IzborKonta.par->text());
    });
    // Deleting a QListWidgetItem also takes it out of its list. With no current line nothing
    // happens.
    framework::On(Button2, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* i = lstKonta->currentItem())
            delete i;
    });
    framework::On(Button3, &QPushButton::clicked, this, [this] { lstKonta->clear(); });

    g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Period za usporedbu:"));
    cbUsporedba = Kvacica(g, "cbUsporedba", "Napravi usporedbu:");
    dtpUsporedbaOdDatuma = new framework::TKWDateEdit;
    dtpUsporedbaOdDatuma->setObjectName(QStringLiteral("dtpUsporedbaOdDatuma"));
    dtpUsporedbaDoDatuma = new framework::TKWDateEdit;
    dtpUsporedbaDoDatuma->setObjectName(QStringLiteral("dtpUsporedbaDoDatuma"));
    h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Od datuma:")));
    h->addWidget(dtpUsporedbaOdDatuma);
    h->addWidget(new QLabel(QStringLiteral("Do datuma:")));
    h->addWidget(dtpUsporedbaDoDatuma);
    g->addLayout(h);
}

// An end date of 31.3.2024 gives 1.1.2024. Without a valid end date the result is a null QDate.
QDate TfrmFinancijskoIspisStatistika::PocetakRazdoblja() const {
    const QDate do_ = DatumIz(dtpDoDatuma);
    return do_.isValid() ? QDate(do_.year(), 1, 1) : QDate();
}

void TfrmFinancijskoIspisStatistika::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    PostaviDatumU(dtpOdDatuma, PocetakRazdoblja());
    // The comparison period: both dates twelve calendar months earlier.
    PostaviDatumU(dtpUsporedbaOdDatuma, DatumIz(dtpOdDatuma).addMonths(-12));
    PostaviDatumU(dtpUsporedbaDoDatuma, DatumIz(dtpDoDatuma).addMonths(-12));
    IzborKonta.napuni(Veza(), QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto"));
    pcMain->setCurrentIndex(0);
    dtpOdDatuma->setFocus();
}

// Expects a fresh o, since the account lines are appended to o.izbor and not assigned. It
// validates nothing: the comparison dates are copied even when cbUsporedba is unchecked or a date
// is invalid, so a reader has to look at o.usporedba first.
void TfrmFinancijskoIspisStatistika::Zajednicko(OpcijeStatistike& o) const {
    // IzborKonta before :: means the type, although the form has a member of the same name,
    // because C++ ignores objects when it looks up a name in that place.
    o.konta = rbIzbor->isChecked()  ? IzborKonta::Izbor
              : rbOdDo->isChecked() ? IzborKonta::OdDo
                                    : IzborKonta::Sva;
    // Filled in every mode, not just for rbIzbor. Each entry is the whole displayed line, with the
    // code first and the name after a blank.
    for (int i = 0; i < lstKonta->count(); ++i)
        o.izbor << lstKonta->item(i)->text();
    o.odTekst = dtpOdDatuma->text();
    o.doTekst = dtpDoDatuma->text();
    o.usporedba = cbUsporedba->isChecked();
    o.usporedbaOd = DatumIz(dtpUsporedbaOdDatuma);
    o.usporedbaDo = DatumIz(dtpUsporedbaDoDatuma);
    o.usporedbaOdTekst = dtpUsporedbaOdDatuma->text();
    o.usporedbaDoTekst = dtpUsporedbaDoDatuma->text();
}

// One class serves both reports. The base arguments use the parameter prihodi_, because the member
// prihodi is set only after the base has been constructed.
TfrmFinancijskoIspisStatistikaTroskova::TfrmFinancijskoIspisStatistikaTroskova(QWidget* owner, bool prihodi_)
    : TfrmFinancijskoIspisStatistika(
          owner,
          prihodi_ ? opisStatistike("TfrmFinancijskoIspisStatistikaPrihoda",
                                    "Financijsko knjigovodstvo - Statistika prihoda", 0)
                   : opisStatistike("TfrmFinancijskoIspisStatistikaTroskova",
                                    "Financijsko knjigovodstvo - Statistika troškova", 0),
          prihodi_ ? QStringLiteral("Sva konta prihoda") : QStringLiteral("Sva konta troškova")),
      prihodi(prihodi_) {
    QVBoxLayout* g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Mogućnosti:"));
    auto* h = new QHBoxLayout;
    cbPrikazPrvih = new QCheckBox(QStringLiteral("Prikaz samo prvih:"));
    cbPrikazPrvih->setObjectName(QStringLiteral("cbPrikazPrvih"));
    edtPrvih = new QLineEdit(QStringLiteral("10"));
    edtPrvih->setObjectName(QStringLiteral("edtPrvih"));
    edtPrvih->setAlignment(Qt::AlignRight);
    h->addWidget(cbPrikazPrvih);
    h->addWidget(edtPrvih);
    g->addLayout(h);
    g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("P&oredak:"));
    rbPoKontu = Radio(g, "rbPoKontu", "Po kontu", true);
    rbPoIznosu = Radio(g, "rbPoIznosu", "Po iznosu");
    rbRastuci = Radio(g, "rbRastuci", "Rastući", true);
    rbPadajuci = Radio(g, "rbPadajuci", "Padajući");
    // Both pairs sit in one box and each has a default, so without separate groups choosing a
    // direction would clear the sort key. The chart radios below have a box to themselves and need
    // no group.
    Skupina(this, {rbPoKontu, rbPoIznosu});
    Skupina(this, {rbRastuci, rbPadajuci});
    g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Izgled:"));
    rbStupcasti = Radio(g, "rbStupcasti", "Stupčasti", true);
    rbTortni = Radio(g, "rbTortni", "Tortni");
    auto* slike = new QHBoxLayout;
    imgBar = OznakaSlike("imgBar", VrstaSerije::Stupci, true);
    imgPie = OznakaSlike("imgPie", VrstaSerije::Torta, false);
    slike->addWidget(imgBar);
    slike->addWidget(imgPie);
    slike->addStretch();
    g->addLayout(slike);
    framework::On(rbStupcasti, &QRadioButton::toggled, this, [this] { rbStupcastiClick(); });
    framework::On(rbTortni, &QRadioButton::toggled, this, [this] { rbTortniClick(); });
    // The default radio was checked before its handler was connected, so the first image has to be
    // chosen by a direct call.
    rbStupcastiClick();
    framework::On(cbUsporedba, &QCheckBox::clicked, this, [this] { cbUsporedbaClick(); });
}

// A comparison excludes the pie: it is disabled and the bars are selected, which also updates the
// images through toggled. Ending the comparison enables the pie again but does not return to it.
void TfrmFinancijskoIspisStatistikaTroskova::cbUsporedbaClick() {
    rbTortni->setEnabled(!cbUsporedba->isChecked());
    if (cbUsporedba->isChecked())
        rbStupcasti->setChecked(true);
}

// Looks only at rbTortni, so exactly one image is chosen. A switch sends toggled from both radios
// and the last call sees the final state.
void TfrmFinancijskoIspisStatistikaTroskova::rbStupcastiClick() {
    imgBar->setVisible(!rbTortni->isChecked());
    imgPie->setVisible(rbTortni->isChecked());
}

void TfrmFinancijskoIspisStatistikaTroskova::rbTortniClick() {
    rbStupcastiClick();
}

void TfrmFinancijskoIspisStatistikaTroskova::Prikazi() {
    Filteri f;
    if (!Provjeri(f))
        return;
    StatistikaTroskova::Opcije o;
    Zajednicko(o);
    o.prihodi = prihodi;
    bool broj = false;
    // Zero and negative numbers count as no limit too: with the box checked, "10" gives 10, while
    // "0", "-3" and "abc" give 0.
    const int n = edtPrvih->text().trimmed().toInt(&broj);
    // A count that is no whole number is ignored: all rows are shown.
    o.prvih = cbPrikazPrvih->isChecked() && broj && n > 0 ? n : 0;
    o.poIznosu = rbPoIznosu->isChecked();
    o.padajuci = rbPadajuci->isChecked();
    // Repeats the rule of cbUsporedbaClick, which runs only on a user's click; a comparison set
    // from code is covered here.
    o.torta = rbTortni->isChecked() && !o.usporedba;
    Pokreni(std::make_unique<StatistikaTroskova>(o), f);
}

// Depends on gPartner for the partner radios and combo that it adapts instead of building its own.
TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca::
    TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca(QWidget* owner)
    : TfrmFinancijskoIspisStatistika(
          owner,
          opisStatistike("TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca", "Statistika kupaca",
                         gPartner),
          QStringLiteral("Sva konta IRA")) {
    // One customer, always.
    rbPoslovniPartnerSvi->hide();
    rbPoslovniPartnerJedan->setChecked(true);
    rbPoslovniPartnerJedan->setText(QStringLiteral("Naziv:"));
    PoslovniPartner.edit->setObjectName(QStringLiteral("leKupac"));
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Prikaz prometa:"));
    rbGodisnji = Radio(g, "rbGodisnji", "Godšnji", true);
    rbKvartalni = Radio(g, "rbKvartalni", "Kvartalini");
    rbMjesecni = Radio(g, "rbMjesecni", "Mjesečni");
    rbDnevni = Radio(g, "rbDnevni", "Dnevni");
    g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("P&oredak:"));
    rbPoDatumu = Radio(g, "rbPoDatumu", "Po datumu", true);
    rbPoPrometu = Radio(g, "rbPoPrometu", "Po prometu");
    rbPoNaplati = Radio(g, "rbPoNaplati", "Po naplati");
    rbRastuci = Radio(g, "rbRastuci", "Rastući", true);
    rbPadajuci = Radio(g, "rbPadajuci", "Padajući");
    // Sort key and direction share a box, so each set gets its own group and both defaults can
    // stay checked.
    Skupina(this, {rbPoDatumu, rbPoPrometu, rbPoNaplati});
    Skupina(this, {rbRastuci, rbPadajuci});
    g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Mogućnosti:"));
    cbPocetnoStanje = Kvacica(g, "cbPocetnoStanje", "Uključi početno stanje");
    cbAnalizaNaplate = Kvacica(g, "cbAnalizaNaplate", "Analiza naplate");
    cbTablica = Kvacica(g, "cbTablica", "Tablica s podacima", true);
    g = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Izgled:"));
    rbStupcasti = Radio(g, "rbStupcasti", "Stupčasti", true);
    rbLinijski = Radio(g, "rbLinijski", "Linijski");
    cb3D = Kvacica(g, "cb3D", "3D", true);
    auto* slike = new QHBoxLayout;
    imgBar = OznakaSlike("imgBar", VrstaSerije::Stupci, true);
    imgBar2D = OznakaSlike("imgBar2D", VrstaSerije::Stupci, false);
    imgLine = OznakaSlike("imgLine", VrstaSerije::Linije, true);
    imgLine2D = OznakaSlike("imgLine2D", VrstaSerije::Linije, false);
    for (QLabel* l : {imgBar, imgBar2D, imgLine, imgLine2D})
        slike->addWidget(l);
    slike->addStretch();
    g->addLayout(slike);
    for (QRadioButton* r : {rbStupcasti, rbLinijski, rbGodisnji})
        framework::On(r, &QRadioButton::toggled, this, [this] { rbStupcastiClick(); });
    framework::On(cb3D, &QCheckBox::toggled, this, [this] { rbStupcastiClick(); });
    rbStupcastiClick();
}

// Two independent choices select one of four images: bars with cb3D checked show imgBar, lines
// without it show imgLine2D. The constructor calls this once to match the defaults.
void TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca::rbStupcastiClick() {
    const bool stupci = !rbLinijski->isChecked(), prostorni = cb3D->isChecked();
    imgBar->setVisible(stupci && prostorni);
    imgBar2D->setVisible(stupci && !prostorni);
    imgLine->setVisible(!stupci && prostorni);
    imgLine2D->setVisible(!stupci && !prostorni);
}

// Uses today's year whatever dtpDoDatuma holds, so the result is always a valid date, unlike the
// base's calculation.
QDate TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca::PocetakRazdoblja() const {
    return QDate(QDate::currentDate().year(), 1, 1);
}

// The customer is tested before Provjeri, so a missing one is reported ahead of any problem with
// the period or accounts. The first page is brought forward before the combo is passed to
// Zaustavi.
void TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca::Prikazi() {
    if (PoslovniPartner.id().isEmpty()) {
        pcMain->setCurrentIndex(0);
        Zaustavi(PoslovniPartner.edit, QStringLiteral("Niste odabrali kupca."));
        return;
    }
    Filteri f;
    if (!Provjeri(f))
        return;
    StatistikaKupca::Opcije o;
    Zajednicko(o);
    // The yearly radio is not tested: it is the fallback when none of the other three is checked.
    // The same holds for PoDatumu in the ordering below.
    o.razdoblje = rbDnevni->isChecked()      ? Razdoblje::Dnevno
                  : rbMjesecni->isChecked()  ? Razdoblje::Mjesecno
                  : rbKvartalni->isChecked() ? Razdoblje::Kvartalno
                                             : Razdoblje::Godisnje;
    o.poredak = rbPoPrometu->isChecked()   ? PoredakKupca::PoPrometu
                : rbPoNaplati->isChecked() ? PoredakKupca::PoNaplati
                                           : PoredakKupca::PoDatumu;
    o.padajuci = rbPadajuci->isChecked();
    o.pocetnoStanje = cbPocetnoStanje->isChecked();
    o.analizaNaplate = cbAnalizaNaplate->isChecked();
    o.tablica = cbTablica->isChecked();
    o.linije = rbLinijski->isChecked();
    o.prostorni = cb3D->isChecked();
    Pokreni(std::make_unique<StatistikaKupca>(o), f);
}

} // namespace ledger::izvjestaji
