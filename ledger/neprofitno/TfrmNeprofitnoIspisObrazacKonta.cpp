/*
 * Builds the dialog that maps chart accounts to one statement position and carries out its
 * changes. The constructor only creates and wires the widgets; showing the form runs osvjezi(),
 * which reads the mapped and the free accounts through mapiranje_ and keeps them in dodijeljena_
 * and slobodna_. The buttons turn a grid row or a combo index back into an account id through
 * those two vectors, so widgets and vectors have to be filled together. After an accepted change
 * everything is read again rather than patched.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazacKonta.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/ValutaZaDatum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::neprofitno {

namespace {

// Called from the constructor's initialiser list, so a missing connection ends in an exception
// before any of the dialog's own widgets are created.
ado::TADOConnection& vezaMapiranja() {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the statement's mapping needs the program's connection");
    return *c;
}

// Croatian format whatever the system's locale: 1234.5 becomes "1.234,50".
QString iznosKonta(double v) {
    return QLocale(QLocale::Croatian).toString(v, 'f', 2);
}

// Hands the same pointer back, so a widget can be created, named and assigned in one expression.
// It takes no ownership; the widgets get their parent from the layouts.
template <class T> T* imenovan(T* w, const char* ime) {
    w->setObjectName(QString::fromLatin1(ime));
    return w;
}

} // namespace

TfrmNeprofitnoIspisObrazacKonta::TfrmNeprofitnoIspisObrazacKonta(QWidget* owner, const OpisObrasca& opis,
                                                                 const QString& aop, const QDate& od,
                                                                 const QDate& doDatuma)
    : TfrmInheritForm(owner), AOP(aop), mapiranje_(vezaMapiranja(), opis, aop), od_(od), do_(doDatuma) {
    // mid(1) drops the first character of the class name: "TfrmAbc" would give the object name
    // "frmAbc".
    setObjectName(QString::fromLatin1(opis.klasaKonta).mid(1));
    SetCaption(QString::fromUtf8(opis.naslovKonta));
    auto* lo = new QVBoxLayout(this);
    grdKonta = imenovan(new QTableWidget(0, 5), "KWDBGrid1");
    // The filter sees the grid's keys before the grid does; without it nothing here would call
    // DBGrid1KeyDown().
    grdKonta->installEventFilter(this);
    grdKonta->setHorizontalHeaderLabels({QStringLiteral("Konto"), QStringLiteral("Naziv"),
                                         QStringLiteral("Dugovni"), QStringLiteral("Potražni"),
                                         QStringLiteral("Saldo")});
    grdKonta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKonta->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at a time lets currentRow() stand for the account to remove.
    grdKonta->setSelectionMode(QAbstractItemView::SingleSelection);
    const int sirine[] = {90, 291, 70, 70, 70};
    for (int k = 0; k < 5; ++k)
        grdKonta->setColumnWidth(k, sirine[k]);
    lo->addWidget(grdKonta, 1);
    auto* konto = new QHBoxLayout;
    konto->addWidget(new QLabel(QStringLiteral("Konto:")));
    leKonto = imenovan(new QComboBox, "leKonto");
    leNazivKonta = imenovan(new QComboBox, "leNazivKonta");
    lbKonto = imenovan(new QPushButton(QStringLiteral("...")), "lbKonto");
    lbKonto->setFixedWidth(24);
    konto->addWidget(leKonto, 2);
    konto->addWidget(leNazivKonta, 3);
    konto->addWidget(lbKonto);
    lo->addLayout(konto);
    // The pair follows each other; "..." opens the list.
    connect(leKonto, &QComboBox::currentIndexChanged, leNazivKonta, &QComboBox::setCurrentIndex);
    // The two connections do not run in circles: setting an index that is already current emits no
    // signal, so the echo stops after one round.
    connect(leNazivKonta, &QComboBox::currentIndexChanged, leKonto, &QComboBox::setCurrentIndex);
    connect(lbKonto, &QPushButton::clicked, leKonto, &QComboBox::showPopup);
    auto* nacin = new QHBoxLayout;
    nacin->addWidget(new QLabel(QStringLiteral("Način obračuna:")));
    cbDugovni = imenovan(new QCheckBox(QStringLiteral("Dugovni")), "cbDugovni");
    cbPotrazni = imenovan(new QCheckBox(QStringLiteral("Potražni")), "cbPotrazni");
    cbSaldo = imenovan(new QCheckBox(QStringLiteral("Saldo")), "cbSaldo");
    for (QCheckBox* c : {cbDugovni, cbPotrazni, cbSaldo})
        nacin->addWidget(c);
    nacin->addStretch(1);
    btnDodaj = imenovan(new QPushButton(QStringLiteral("&Dodaj")), "btnDodaj");
    btnUkloni = imenovan(new QPushButton(QStringLiteral("&Ukloni")), "btnUkloni");
    nacin->addWidget(btnDodaj);
    nacin->addWidget(btnUkloni);
    lo->addLayout(nacin);
    resize(640, 480);
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    framework::On(btnUkloni, &QPushButton::clicked, this, [this] { btnUkloniClick(); });
}

bool TfrmNeprofitnoIspisObrazacKonta::eventFilter(QObject* o, QEvent* e) {
    if (o == grdKonta && e->type() == QEvent::KeyPress)
        return DBGrid1KeyDown(*static_cast<QKeyEvent*>(e));
    return TfrmInheritForm::eventFilter(o, e);
}

// Only the Control bit is tested, so Ctrl+Shift+Delete is swallowed too, while a plain Delete goes
// on to the base form's filter.
bool TfrmNeprofitnoIspisObrazacKonta::DBGrid1KeyDown(const QKeyEvent& e) {
    // Ctrl+Delete does nothing: no chart account is deleted from this dialog.
    return e.key() == Qt::Key_Delete && (e.modifiers() & Qt::ControlModifier);
}

void TfrmNeprofitnoIspisObrazacKonta::FormShow() {
    TfrmInheritForm::FormShow();
    // The test keeps the position from being appended a second time when the form is shown again.
    if (!windowTitle().contains(QLatin1String(" - AOP: ")))
        SetCaption(Caption() + QStringLiteral(" - AOP: ") + AOP);
    osvjezi();
    // The free accounts' turnover is shown as stored: a period across a change of the home
    // currency is named (the dialog opens all the same).
    funkcije::RazdobljeUKunama(*framework::izvjestaj::reportConnection(), QDateTime(od_, QTime(0, 0)),
                               QDateTime(do_, QTime(0, 0)));
}

// Rebuilds the grid and both combos from freshly read lists. Grid row r is dodijeljena_[r] and
// combo index i is slobodna_[i]; the button handlers rely on this, so neither widget may be sorted
// or filtered on its own.
void TfrmNeprofitnoIspisObrazacKonta::osvjezi() {
    dodijeljena_ = mapiranje_.Dodijeljena();
    grdKonta->setRowCount(int(dodijeljena_.size()));
    for (int r = 0; r < int(dodijeljena_.size()); ++r) {
        const KontoMapiranja& k = dodijeljena_[size_t(r)];
        const QString stupci[] = {k.konto, k.naziv, k.dugovni ? QStringLiteral("DA") : QString(),
                                  k.potrazni ? QStringLiteral("DA") : QString(),
                                  k.saldo ? QStringLiteral("DA") : QString()};
        // The table owns its items and deletes the one being replaced, so refilling the same rows
        // leaks nothing.
        for (int c = 0; c < 5; ++c)
            grdKonta->setItem(r, c, new QTableWidgetItem(stupci[c]));
    }
    if (!dodijeljena_.empty())
        grdKonta->selectRow(0);
    slobodna_ = mapiranje_.Slobodna(framework::izvjestaj::reportEntityId(), od_, do_);
    // With signals on, the first item added to leKonto would become current and move leNazivKonta,
    // which is still empty. The blockers last to the end of the method, so the resets to -1 below
    // have to be made on both combos.
    const QSignalBlocker b1(leKonto), b2(leNazivKonta);
    leKonto->clear();
    leNazivKonta->clear();
    for (const KontoMapiranja& k : slobodna_) {
        // The sums are added when at least one of the four is not zero: a debit of 1200 alone
        // shows "Dugovni 1.200,00, Potražni 0,00" and so on, while an account without amounts
        // shows its number only.
        leKonto->addItem(
            k.dug != 0 || k.pot != 0 || k.dugOtvoren != 0 || k.potOtvoren != 0
                ? QStringLiteral("%1  (Dugovni %2, Potražni %3, Dugovni otvoren %4, Potražni otvoren %5)")
                      .arg(k.konto, iznosKonta(k.dug), iznosKonta(k.pot), iznosKonta(k.dugOtvoren),
                           iznosKonta(k.potOtvoren))
                : k.konto);
        leNazivKonta->addItem(k.naziv);
    }
    // No account is preselected, so a new one has to be chosen before each "&Dodaj".
    leKonto->setCurrentIndex(-1);
    leNazivKonta->setCurrentIndex(-1);
    for (QCheckBox* c : {cbDugovni, cbPotrazni, cbSaldo})
        c->setChecked(false);
}

// Text returned by Dodaj() means a refusal: it is shown, and the chosen account and boxes stay as
// they were for another try. Only an accepted account leads to osvjezi(), which clears them.
void TfrmNeprofitnoIspisObrazacKonta::btnDodajClick() {
    const int i = leKonto->currentIndex();
    // An index of -1 (nothing chosen) or one beyond the list becomes an empty id, which leaves the
    // answer to Dodaj().
    const QString kontoID = i >= 0 && i < int(slobodna_.size()) ? slobodna_[size_t(i)].id : QString();
    const QString poruka =
        mapiranje_.Dodaj(kontoID, cbDugovni->isChecked(), cbPotrazni->isChecked(), cbSaldo->isChecked());
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        return;
    }
    osvjezi();
}

// With an empty grid there is no valid current row, and the method leaves before asking anything.
void TfrmNeprofitnoIspisObrazacKonta::btnUkloniClick() {
    const int r = grdKonta->currentRow();
    if (r < 0 || r >= int(dodijeljena_.size()))
        return;
    if (!framework::AskedYes(QStringLiteral("Želite ukloniti ovaj konto?")))
        return;
    // The id comes from the vector, as the grid shows only the number and the name.
    mapiranje_.Ukloni(dodijeljena_[size_t(r)].id);
    osvjezi();
}

} // namespace ledger::neprofitno
