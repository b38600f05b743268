/*
 * Gives the stock tools a cancellable progress window and a dialog base with choosers, dates and
 * two buttons. A long run calls Tekst, Korak or Koraci between its steps; they move the text or
 * the bar, let Qt handle waiting clicks, and throw Prekinuto once the user has cancelled. A dialog
 * builds its page through grupa, which must come before the unit chooser and the date field
 * because those add rows to the group's form layout. Choosers keep IDs as item data behind an
 * empty first entry, and an empty ID stands for no choice.
 */
#include "goods/alati/OsnovaAlata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

namespace goods::alati {

// Parsing first makes braced and bare input give the same text. Text that is no UUID, empty
// included, comes out as the null UUID rather than empty, so a caller with an optional key must
// test it for empty beforehand.
QString BezZagrada(const QString& id) {
    return QUuid(id).toString(QUuid::WithoutBraces);
}

NapredakAlata::NapredakAlata(const QString& naslov, const QString& tekst, int koraka)
    : w_(new framework::TfrmProgress(nullptr)) {
    w_->setWindowTitle(naslov);
    w_->Progress->setVisible(koraka > 0);
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so a run without a count gets
    // 0 to 1 and a hidden bar.
    w_->Progress->setRange(0, koraka > 0 ? koraka : 1);
    w_->Progress->setValue(0);
    w_->Label1->setText(tekst);
    w_->show();
    QCoreApplication::processEvents();
}

NapredakAlata::~NapredakAlata() {
    if (w_)
        w_->close();
}

void NapredakAlata::provjeri() {
    // Events are handled before the flag is read, so a click made during the last step counts now.
    // Handling them may also destroy the window; the QPointer is then null, and that too ends the
    // run.
    QCoreApplication::processEvents();
    if (!w_ || w_->FAbrt)
        throw Prekinuto();
}

void NapredakAlata::Tekst(const QString& tekst) {
    if (w_)
        w_->Label1->setText(tekst);
    provjeri();
}

void NapredakAlata::Korak() {
    if (w_)
        w_->Progress->setValue(w_->Progress->value() + 1);
    provjeri();
}

void NapredakAlata::Koraci(int n) {
    // QProgressBar ignores a value outside its range, so the sum is capped: at 8 of 10, five more
    // steps give 10 instead of leaving the bar at 8.
    if (w_)
        w_->Progress->setValue(std::min(w_->Progress->maximum(), w_->Progress->value() + n));
    provjeri();
}

Javi NapredakAlata::javi() {
    // The function holds a bare pointer to this object, so it must not be called after the object
    // is gone.
    return [this](const QString& t) { Tekst(t); };
}

TfrmAlat::TfrmAlat(QWidget* owner, const QString& ime, const QString& naslov, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(ime);
    SetCaption(naslov);
    glavni_ = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni_->addWidget(kartice);
    auto* stranica = new QWidget(kartice);
    kartice->addTab(stranica, QStringLiteral("&Osnovno"));
    osnovno_ = new QVBoxLayout(stranica);
}

QGroupBox* TfrmAlat::grupa(const QString& naslov) {
    auto* g = new QGroupBox(naslov, this);
    new QFormLayout(g);
    osnovno_->addWidget(g);
    return g;
}

QComboBox* TfrmAlat::izbor(QWidget* roditelj, const QString& sql, const QString& ime) {
    auto* c = new QComboBox(roditelj);
    c->setObjectName(ime);
    napuni(c, sql);
    return c;
}

void TfrmAlat::napuni(QComboBox* c, const QString& sql) {
    const QString prije = odabrano(c);
    // A refill must not look like a choice by the user, since izborJedinice checks "Jedna:" on an
    // index change. The former state is put back at the end, not plain false, so a caller's own
    // blocking survives.
    const bool b = c->blockSignals(true);
    c->clear();
    c->addItem(QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qIzbor"));
    q.SetConnection(&veza());
    q.SQL.SetText(sql);
    if (sql.contains(QLatin1String(":ro")))
        q.Parameters.ParamByName("ro").SetValue(radnaOrganizacija(), ado::ftGuid);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // An ID that the new list lacks leaves the empty entry current, which Qt selected when it was
    // added first.
    odaberi(c, prije);
    c->blockSignals(b);
}

QComboBox* TfrmAlat::izborJedinice(QGroupBox* g, QRadioButton** sve, QRadioButton** jedna) {
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    if (sve) {
        *sve = new QRadioButton(QStringLiteral("Sve"), g);
        (*sve)->setObjectName(QStringLiteral("rbPoslovnaJedinicaSve"));
        (*sve)->setChecked(true);
        l->addRow(*sve);
    }
    *jedna = new QRadioButton(QStringLiteral("Jedna:"), g);
    (*jedna)->setObjectName(QStringLiteral("rbPoslovnaJedinicaJedna"));
    QComboBox* c = izbor(g,
                         QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                        "RadnaOrganizacijaID = :ro ORDER BY Naziv"),
                         QStringLiteral("lePoslovnaJedinica"));
    l->addRow(*jedna, c);
    QRadioButton* j = *jedna;
    QRadioButton* s = sve ? *sve : nullptr;
    if (!s)
        j->setChecked(true);
    framework::On(c, &QComboBox::currentIndexChanged, this, [j, c] {
        // A click on "Sve" sets the index to 0; without this test that change would check "Jedna:"
        // again.
        if (c->currentIndex() > 0)
            j->setChecked(true);
    });
    if (s)
        framework::On(s, &QRadioButton::clicked, this, [c] { c->setCurrentIndex(0); });
    framework::On(j, &QRadioButton::clicked, this, [c] { c->setFocus(); });
    return c;
}

framework::TKWDateEdit* TfrmAlat::datum(QGroupBox* g, const QString& natpis, const QString& ime) {
    auto* d = new framework::TKWDateEdit(g);
    d->setObjectName(ime);
    qobject_cast<QFormLayout*>(g->layout())->addRow(natpis, d);
    return d;
}

void TfrmAlat::gumbi(const QString& potvrdi, bool sPrekidacem) {
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* red = new QHBoxLayout(pnlBottom);
    red->setContentsMargins(0, 0, 0, 0);
    red->addStretch();
    btnPrikazi = new QPushButton(potvrdi, pnlBottom);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlBottom);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    red->addWidget(btnPrikazi);
    red->addWidget(btnZatvori);
    glavni_->addWidget(pnlBottom);
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    if (sPrekidacem)
        pnlBottom->installEventFilter(this);
}

bool TfrmAlat::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlBottom && e->type() == QEvent::MouseButtonRelease) {
        framework::Guard([this] { pnlBottomClick(); });
        return true;
    }
    return TfrmInheritForm::eventFilter(o, e);
}

void TfrmAlat::pnlBottomClick() {
    prikaziSqlText = !prikaziSqlText;
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

void TfrmAlat::PrikaziUpit(const QString& sql) {
    if (!prikaziSqlText)
        return;
    QApplication::clipboard()->setText(sql);
    framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    prikaziSqlText = false;
}

QString TfrmAlat::odabrano(const QComboBox* c) {
    return c->currentData().toString();
}

void TfrmAlat::odaberi(QComboBox* c, const QString& id) {
    if (id.isEmpty()) {
        c->setCurrentIndex(0);
        return;
    }
    const QUuid trazeni(id);
    // Entry 0 is the empty one. Comparing as UUIDs makes braces and letter case irrelevant; with
    // no match the current choice stays.
    for (int i = 1; i < c->count(); ++i)
        if (QUuid(c->itemData(i).toString()) == trazeni) {
            c->setCurrentIndex(i);
            return;
        }
}

ado::TADOConnection& TfrmAlat::veza() {
    return *framework::shellHooks().connMain;
}

QString TfrmAlat::radnaOrganizacija() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace goods::alati
