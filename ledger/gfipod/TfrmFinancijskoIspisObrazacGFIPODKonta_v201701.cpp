/*
 * Lets the user edit which accounts feed one AOP position and with which method flags. osvjezi is
 * the centre: it reads the assigned and the free accounts through mapiranje_ and fills the grid
 * and the two linked boxes from them. The add and remove buttons look up the account in those
 * lists by row or index, change the mapping and call osvjezi again. Grid rows and box entries must
 * therefore keep the order of dodijeljena_ and slobodna_.
 */
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/knjizenje/Postavke.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::gfipod {

namespace {

// Called while the first constructor initialises its members, so without a connection the form
// fails before its controls are built.
ado::TADOConnection& veza() {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the AOP mapping needs the program's connection");
    return *c;
}

// Zero becomes an empty text; 1234.5 becomes 1.234,50.
QString iznos(double v) {
    return v == 0 ? QString() : QLocale(QLocale::Croatian).toString(v, 'f', 2);
}

} // namespace

// The variant for the financial ledger, which builds its own mapping on the program's connection.
TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(
    QWidget* owner, const QString& aopOznaka, const QString& godinaObrasca)
    : TfrmInheritForm(owner), AopOznaka(aopOznaka), mapiranje_(veza(), aopOznaka), godina_(godinaObrasca),
      knjiga_(Financijsko()) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPODKonta_v201701"));
    izgradi(QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD - Konta (v.2017.01)"));
}

// Takes the mapping, the ledger and the title from the caller, so the same controls and handlers
// serve another ledger. No object name is set here.
TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(
    QWidget* owner, const QString& aopOznaka, const QString& godinaObrasca, const QString& naslov,
    const MapiranjeAop& mapiranje, const Knjiga& knjiga)
    : TfrmInheritForm(owner), AopOznaka(aopOznaka), mapiranje_(mapiranje), godina_(godinaObrasca),
      knjiga_(knjiga) {
    izgradi(naslov);
}

// Controls are created without a parent and get the form as theirs once their layout is attached
// to it, so one that is left out of a layout would be neither shown nor deleted with the form.
void TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::izgradi(const QString& naslov) {
    SetCaption(naslov);
    auto* lo = new QVBoxLayout(this);
    grdKonta = new QTableWidget(0, 5);
    grdKonta->setObjectName(QStringLiteral("grdKonta"));
    grdKonta->setHorizontalHeaderLabels({QStringLiteral("Konto"), QStringLiteral("Naziv"),
                                         QStringLiteral("Dugovni"), QStringLiteral("Potražni"),
                                         QStringLiteral("Saldo")});
    grdKonta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKonta->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKonta->setSelectionMode(QAbstractItemView::SingleSelection);
    grdKonta->setColumnWidth(0, 90);
    grdKonta->setColumnWidth(1, 291);
    for (int k = 2; k < 5; ++k)
        grdKonta->setColumnWidth(k, 70);
    lo->addWidget(grdKonta, 1);
    btnUkloni = new QPushButton(QStringLiteral("&Ukloni"));
    btnUkloni->setObjectName(QStringLiteral("btnUkloni"));
    lo->addWidget(btnUkloni, 0, Qt::AlignLeft);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Konto:")));
    leKonto = new QComboBox;
    leKonto->setObjectName(QStringLiteral("leKonto"));
    leKonto->setEditable(true);
    // Typed text must not become an entry of its own, or the box's indexes would no longer match
    // slobodna_.
    leKonto->setInsertPolicy(QComboBox::NoInsert);
    red->addWidget(leKonto, 1);
    leNazivKonta = new QComboBox;
    leNazivKonta->setObjectName(QStringLiteral("leNazivKonta"));
    red->addWidget(leNazivKonta, 2);
    lbKonto = new QPushButton(QStringLiteral("..."));
    lbKonto->setObjectName(QStringLiteral("lbKonto"));
    lbKonto->setFixedWidth(24);
    red->addWidget(lbKonto);
    lo->addLayout(red);
    // Each of the pair fills the other.
    connect(leKonto, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (leNazivKonta->currentIndex() != i)
            leNazivKonta->setCurrentIndex(i);
    });
    // Comparing the indexes first ends the exchange after one step, as the other box already
    // stands on i when it answers.
    connect(leNazivKonta, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (leKonto->currentIndex() != i)
            leKonto->setCurrentIndex(i);
    });
    connect(lbKonto, &QPushButton::clicked, this, [this] { leKonto->showPopup(); });
    auto* nacin = new QHBoxLayout;
    nacin->addWidget(new QLabel(QStringLiteral("Način obračuna:")));
    cbDugovni = new QCheckBox(QStringLiteral("Dugovni"));
    cbDugovni->setObjectName(QStringLiteral("cbDugovni"));
    cbPotrazni = new QCheckBox(QStringLiteral("Potražni"));
    cbPotrazni->setObjectName(QStringLiteral("cbPotrazni"));
    cbSaldo = new QCheckBox(QStringLiteral("Saldo"));
    cbSaldo->setObjectName(QStringLiteral("cbSaldo"));
    for (QCheckBox* c : {cbDugovni, cbPotrazni, cbSaldo})
        nacin->addWidget(c);
    btnDodaj = new QPushButton(QStringLiteral("&Dodaj"));
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    nacin->addStretch(1);
    nacin->addWidget(btnDodaj);
    lo->addLayout(nacin);
    resize(640, 480);
    connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    connect(btnUkloni, &QPushButton::clicked, this, [this] { btnUkloniClick(); });
}

// May run more than once for a form, so the position is added to the caption only if it is not
// there yet.
void TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::FormShow() {
    TfrmInheritForm::FormShow();
    if (!windowTitle().contains(QLatin1String(" - AOP: ")))
        SetCaption(Caption() + QStringLiteral(" - AOP: ") + AopOznaka);
    osvjezi();
    // A period across the change of the home currency is pointed out; the lists stay as read.
    const knjizenje::PostavkeKnjizenja postavke = knjizenje::UcitajPostavke(veza(), knjiga_);
    const auto [od, do_] =
        RazdobljeMapiranja(godina_, postavke.KnjizenjeOdDatuma, postavke.KnjizenjeDoDatuma);
    funkcije::RazdobljeUKunama(veza(), QDateTime(od, QTime(0, 0)), QDateTime(do_, QTime(0, 0)));
}

// Rereads everything and drops whatever was typed or ticked, so it is called only after a
// successful change or on showing.
void TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::osvjezi() {
    dodijeljena_ = mapiranje_.Dodijeljena();
    grdKonta->setRowCount(int(dodijeljena_.size()));
    for (int r = 0; r < int(dodijeljena_.size()); ++r) {
        // Row r of the grid is entry r of dodijeljena_, which btnUkloniClick relies on; sorting
        // the grid would make it remove a different account.
        const KontoMapiranja& k = dodijeljena_[size_t(r)];
        const QString oznake[] = {k.konto, k.naziv, k.dugovni ? QStringLiteral("DA") : QString(),
                                  k.potrazni ? QStringLiteral("DA") : QString(),
                                  k.saldo ? QStringLiteral("DA") : QString()};
        for (int c = 0; c < 5; ++c)
            grdKonta->setItem(r, c, new QTableWidgetItem(oznake[c]));
    }
    if (!dodijeljena_.empty())
        grdKonta->selectRow(0);
    const knjizenje::PostavkeKnjizenja postavke = knjizenje::UcitajPostavke(veza(), knjiga_);
    const auto [od, do_] =
        RazdobljeMapiranja(godina_, postavke.KnjizenjeOdDatuma, postavke.KnjizenjeDoDatuma);
    // The free accounts are read for the current entity and for the period worked out from the
    // form's year and the posting dates in the settings.
    slobodna_ = mapiranje_.Slobodna(framework::izvjestaj::reportEntityId(), od, do_);
    leKonto->clear();
    leNazivKonta->clear();
    // Both boxes are filled from slobodna_ in the same order, since their handlers pass bare
    // indexes to each other.
    for (const KontoMapiranja& k : slobodna_)
        leNazivKonta->addItem(k.naziv);
    // Turnover is appended only when the debit or the credit is not zero. The account number stays
    // first, before a space, because btnDodajClick cuts it out there.
    for (const KontoMapiranja& k : slobodna_)
        leKonto->addItem(
            k.konto + QStringLiteral(" - ") + k.naziv +
            (k.dug != 0 || k.pot != 0
                 ? QStringLiteral("  (Dugovni %1, Potražni %2, Dugovni otvoren %3, Potražni otvoren %4)")
                       .arg(iznos(k.dug), iznos(k.pot), iznos(k.dugOtvoren), iznos(k.potOtvoren))
                 : QString()));
    // Qt selects the first entry when an empty box is filled. Without taking that back, the add
    // button would act on an account nobody chose.
    leKonto->setCurrentIndex(-1);
    leKonto->setEditText(QString());
    leNazivKonta->setCurrentIndex(-1);
    for (QCheckBox* c : {cbDugovni, cbPotrazni, cbSaldo})
        c->setChecked(false);
}

void TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::btnDodajClick() {
    // The account chosen in the list, or typed by its number.
    QString kontoID;
    const int i = leKonto->currentIndex();
    // The first word is the account number, so "1000 - Naziv" gives "1000".
    const QString upisano = leKonto->currentText().section(QLatin1Char(' '), 0, 0).trimmed();
    // Editing the text leaves the index of the box as it was. The index therefore counts only
    // while the text is still that entry's; otherwise the typed number is looked up, regardless of
    // case. If nothing matches, kontoID goes to Dodaj empty.
    if (i >= 0 && i < int(slobodna_.size()) && leKonto->itemText(i) == leKonto->currentText())
        kontoID = slobodna_[size_t(i)].id;
    else if (!upisano.isEmpty())
        for (const KontoMapiranja& k : slobodna_)
            if (k.konto.compare(upisano, Qt::CaseInsensitive) == 0)
                kontoID = k.id;
    const QString poruka =
        mapiranje_.Dodaj(kontoID, cbDugovni->isChecked(), cbPotrazni->isChecked(), cbSaldo->isChecked());
    // A text returned by Dodaj is shown and the form is left as it is, so the account and the
    // ticks can be corrected without entering them again.
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        return;
    }
    osvjezi();
}

void TfrmFinancijskoIspisObrazacGFIPODKonta_v201701::btnUkloniClick() {
    if (!framework::AskedYes(QStringLiteral("Želite ukloniti ovaj konto?")))
        return;
    // The current row is -1 when nothing is selected, as in an empty grid, and then nothing is
    // removed even after a yes.
    const int r = grdKonta->currentRow();
    if (r < 0 || r >= int(dodijeljena_.size()))
        return;
    // The id is taken from dodijeljena_ before osvjezi replaces that list.
    mapiranje_.Ukloni(dodijeljena_[size_t(r)].id);
    osvjezi();
}

} // namespace ledger::gfipod
