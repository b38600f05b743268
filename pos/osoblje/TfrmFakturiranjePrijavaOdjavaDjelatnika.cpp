/*
 * Signs employees in and out in two ways that share one list of open sign-ins. On the main form a
 * card swipe is collected key by key, and Enter hands the whole code to prijava_, which decides
 * what it means. The button opens a modal dialog instead, where an employee is picked and a
 * password checked before the sign-in or sign-out is written. The main form gives that dialog its
 * map of open sign-ins before showing it, and reads the grid again after either way.
 */
#include "pos/osoblje/TfrmFakturiranjePrijavaOdjavaDjelatnika.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pos::osoblje {

TfrmFakturiranjePrijavaOdjavaDjelatnika::TfrmFakturiranjePrijavaOdjavaDjelatnika(
    QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID)
    : framework::TfrmInheritForm(owner), conn_(conn), prijava_(conn), roID_(radnaOrganizacijaID) {
    SetCaption(QStringLiteral("Prijava/odjava djelatnika"));
    auto* l = new QVBoxLayout(this);
    grdMain = new QTableWidget(0, 2, this);
    grdMain->setHorizontalHeaderLabels({QStringLiteral("Djelatnik"), QStringLiteral("Datum prijave")});
    grdMain->horizontalHeader()->setStretchLastSection(true);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(grdMain);
    labUputa = new QLabel(this);
    labUputa->setWordWrap(true);
    l->addWidget(labUputa);
    edtIdentifikator = new QLineEdit(this);
    edtIdentifikator->setEchoMode(QLineEdit::Password);
    // The entry starts disabled so that the first key of a swipe goes to the form, where
    // FormKeyPress stores it and opens the entry for the rest.
    edtIdentifikator->setEnabled(false);
    edtIdentifikator->installEventFilter(this);
    l->addWidget(edtIdentifikator);
    labInfo = new QLabel(this);
    l->addWidget(labInfo);
    auto* gumbi = new QHBoxLayout;
    btnPrijavaOdjava = new QPushButton(QStringLiteral("Prijava / odjava"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    gumbi->addWidget(btnPrijavaOdjava);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(btnPrijavaOdjava, &QPushButton::clicked, this, [this] { btnPrijavaOdjavaClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmFakturiranjePrijavaOdjavaDjelatnika::OsvjeziPrijavljene() {
    const QList<funkcije::OtvorenaPrijava> p = prijava_.OtvorenePrijave();
    // Setting the row count drops surplus rows from the previous reading, and setItem replaces and
    // deletes the old cells, so repeated refreshes do not pile up items.
    grdMain->setRowCount(static_cast<int>(p.size()));
    for (int i = 0; i < p.size(); ++i) {
        grdMain->setItem(i, 0, new QTableWidgetItem(p[i].Naziv));
        grdMain->setItem(i, 1,
                         new QTableWidgetItem(p[i].Prijava.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"))));
    }
}

void TfrmFakturiranjePrijavaOdjavaDjelatnika::FormShow() {
    framework::TfrmInheritForm::FormShow();
    OsvjeziPrijavljene();
    edtIdentifikator->setEnabled(false);
    cekaPrviZnak_ = true;
    if (prijava_.DjelatniciZaPrijavu().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nisu definirani djelatnici u matičnim podacima."));
        // The close waits for the event loop, so the form is not closed while it is still handling
        // its own show.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    labUputa->setText(
        QStringLiteral("Za prijavu/odjavu provucite karticu. Ako se ne možete identificirati karticom "
                       "kliknite lijevo na Prijava / odjava. "));
}

// Starts the collection of a swipe. For the keys A, B, C, Enter: A is stored in prviZnak_ and
// nulled here, the entry is enabled, focused and emptied, B and C are typed into it, and Enter
// submits A + BC. An Enter that comes first is not stored as part of a code.
void TfrmFakturiranjePrijavaOdjavaDjelatnika::FormKeyPress(QChar& key) {
    framework::TfrmInheritForm::FormKeyPress(key);
    if (key.isNull())
        return;
    // Read before the entry is enabled, because only the key that opens it may clear it; clearing
    // on later keys would lose characters already typed.
    const bool bioOmogucen = edtIdentifikator->isEnabled();
    edtIdentifikator->setEnabled(true);
    if (cekaPrviZnak_ && key != QChar('\r')) {
        // The first character of a swipe is kept; the reader's further characters reach the entry.
        prviZnak_ = key;
        cekaPrviZnak_ = false;
        key = QChar();
    }
    if (!bioOmogucen) {
        edtIdentifikator->setFocus();
        edtIdentifikatorEnter();
    }
}

void TfrmFakturiranjePrijavaOdjavaDjelatnika::edtIdentifikatorEnter() {
    edtIdentifikator->clear();
    cekaPrviZnak_ = false;
}

// Ends a swipe on Enter; other keys pass through untouched. The code must be processed before
// prviZnak_ is cleared, since it is the code's first character. Afterwards the form is back in its
// waiting state for the next card.
void TfrmFakturiranjePrijavaOdjavaDjelatnika::edtIdentifikatorKeyPress(QChar& key) {
    if (key != QChar('\r'))
        return;
    key = QChar();
    MagnetniIndetifikator();
    cekaPrviZnak_ = true;
    prviZnak_.clear();
    // Focus is moved before the entry is disabled, because Qt would otherwise choose by itself
    // where the focus of a disabled widget goes.
    grdMain->setFocus();
    edtIdentifikator->setEnabled(false);
}

bool TfrmFakturiranjePrijavaOdjavaDjelatnika::eventFilter(QObject* watched, QEvent* e) {
    if (watched == edtIdentifikator && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Both the main and the keypad Enter end the code. Returning true keeps the key from the
        // line edit's own handling.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QChar c('\r');
            framework::Guard([&] { edtIdentifikatorKeyPress(c); });
            return true;
        }
    }
    return framework::TfrmInheritForm::eventFilter(watched, e);
}

void TfrmFakturiranjePrijavaOdjavaDjelatnika::MagnetniIndetifikator() {
    // The first character never reached the entry, so it is put back in front. An empty code, from
    // Enter alone, changes nothing.
    const QString kod = prviZnak_ + edtIdentifikator->text();
    if (kod.isEmpty())
        return;
    OsvjeziPrijavljene();
    const QString info = prijava_.MagnetniIdentifikator(kod, roID_);
    // An empty answer leaves the previous text on the label.
    if (!info.isEmpty())
        labInfo->setText(info);
    OsvjeziPrijavljene();
}

void TfrmFakturiranjePrijavaOdjavaDjelatnika::btnPrijavaOdjavaClick() {
    OsvjeziPrijavljene();
    TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika d(this, conn_, roID_);
    // The map must be set before the dialog is shown: its keys decide which button is enabled, and
    // its values are what Odjavi receives.
    d.PRDjelatnici = prijava_.PRDjelatnici();
    framework::ShowModal(d);
    OsvjeziPrijavljene();
}

TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika(
    QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID)
    : framework::TModalDialog(owner), conn_(conn), prijava_(conn), roID_(radnaOrganizacijaID) {
    setWindowTitle(QStringLiteral("Prijava/odjava"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Prijava - odjava: "), this);
    auto* f = new QFormLayout(grupa);
    leDjelatnik = new QComboBox(grupa);
    edtLozinka = new QLineEdit(grupa);
    edtLozinka->setEchoMode(QLineEdit::Password);
    f->addRow(QStringLiteral("Djelatnik: "), leDjelatnik);
    f->addRow(QStringLiteral("Lozinka: "), edtLozinka);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    btnPrijava = new QPushButton(QStringLiteral("Prijava"), this);
    btnOdjava = new QPushButton(QStringLiteral("Odjava"), this);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    gumbi->addWidget(btnPrijava);
    gumbi->addWidget(btnOdjava);
    gumbi->addStretch();
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    framework::On(leDjelatnik, &QComboBox::currentIndexChanged, this, [this] { qMainDjelatnikIDChange(); });
    framework::On(btnPrijava, &QPushButton::clicked, this, [this] { btnPrijavaClick(); });
    framework::On(btnOdjava, &QPushButton::clicked, this, [this] { btnOdjavaClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::btnPrijavaClick() {
    if (provjeraLozinke())
        podesiMain(QStringLiteral("Prijava"));
}

void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::btnOdjavaClick() {
    if (provjeraLozinke())
        podesiMain(QStringLiteral("Odjava"));
}

void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    framework::Guard([this] { FormShow(); });
}

void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::FormShow() {
    btnPrijava->setEnabled(false);
    btnOdjava->setEnabled(false);
    djelatnici_ = prijava_.DjelatniciZaPrijavu();
    // Blocks the change handler until the method ends, so filling the list does not enable a
    // button; both were disabled above for the same reason.
    const QSignalBlocker b(leDjelatnik);
    leDjelatnik->clear();
    for (const funkcije::DjelatnikPrijave& d : djelatnici_)
        leDjelatnik->addItem(d.Naziv);
    // Adding the first item to an empty combo box selects it, so the selection is removed and the
    // user has to pick an employee.
    leDjelatnik->setCurrentIndex(-1);
    framework::UpisiAktivnost(QStringLiteral("Fakturiranje"), QStringLiteral("Prijava i odjava djelatnika"),
                              QStringLiteral("Pristup"), QString());
}

// Rows of the combo box and of djelatnici_ share the same order, so the index is enough. No
// selection (-1) gives an empty id.
QString TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::djelatnikID() const {
    const int i = leDjelatnik->currentIndex();
    return i >= 0 && i < djelatnici_.size() ? djelatnici_[i].ID : QString();
}

// A password typed for one employee is not carried over to the next. At most one button is
// enabled: sign-out when the id is in PRDjelatnici, sign-in when it is not, neither without a
// selection.
void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::qMainDjelatnikIDChange() {
    edtLozinka->clear();
    const QString id = djelatnikID();
    btnPrijava->setEnabled(!id.isEmpty() && !PRDjelatnici.contains(id));
    btnOdjava->setEnabled(!id.isEmpty() && PRDjelatnici.contains(id));
}

bool TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::provjeraLozinke() {
    // ProvjeraLozinke answers with the text to show the user; an empty text means the password was
    // accepted.
    const QString poruka = prijava_.ProvjeraLozinke(djelatnikID(), edtLozinka->text());
    if (poruka.isEmpty())
        return true;
    framework::ShowMessage(poruka);
    edtLozinka->setFocus();
    return false;
}

void TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika::podesiMain(const QString& status) {
    const QString id = djelatnikID();
    if (id.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Odaberite djelatnika."));
        leDjelatnik->setFocus();
        return;
    }
    // The status texts must match those passed by the two button handlers. The map is checked
    // again here, so Odjavi gets a value only for an employee who has an entry.
    if (status == QLatin1String("Odjava") && PRDjelatnici.contains(id))
        prijava_.Odjavi(PRDjelatnici.value(id));
    else if (status == QLatin1String("Prijava") && !PRDjelatnici.contains(id) && !roID_.isEmpty())
        prijava_.Prijavi(id, roID_);
    done(framework::mrOk);
}

} // namespace pos::osoblje
