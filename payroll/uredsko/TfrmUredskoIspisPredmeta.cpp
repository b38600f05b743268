/*
 * Builds the window of criteria for the case listing and turns what the user entered into the
 * conditions the report takes. The lists are filled from the database in the constructor, the
 * button handler checks the input and stops at the first refusal, and only then is the report
 * written and closed with RepEnd. The order buttons, the date ranges and the refusal texts are
 * matched by position, so their arrays must keep the same order.
 */
#include "payroll/uredsko/TfrmUredskoIspisPredmeta.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/uredsko/IspisPredmeta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace payroll::uredsko {

namespace {

// Tries the accepted spellings in turn and gives the first valid date, or none for empty or
// unreadable text. The last pattern lets a closing full stop through, so 5.3.2024. is read as 5
// March 2024.
std::optional<QDate> datum(const QString& t) {
    for (const char* oblik : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yyyy."})
        if (const QDate d = QDate::fromString(t.trimmed(), QString::fromLatin1(oblik)); d.isValid())
            return d;
    return std::nullopt;
}

// The refusals of a range's two dates, in the order the ranges are checked.
constexpr std::pair<const char*, const char*> kPoruke[] = {
    {"Neispravan podatak u polju Od datuma dokumenta", "Neispravan podatak u polju Do datuma dokumenta"},
    {"Neispravan podatak u polju Od datuma roka", "Neispravan podatak u polju Do datuma roka"},
    {"Neispravan podatak u polju Od datuma podsjetnika", "Neispravan podatak u polju Do datuma podsjetnika"},
    {"Neispravan podatak u polju Od datuma zavrsetka", "Neispravan podatak u polju Do datuma zavrsetka"},
    {"Neispravan podatak u polju Od datuma preuzimanja", "Neispravan podatak u polju Do datuma preuzimanja"}};

} // namespace

TfrmUredskoIspisPredmeta::TfrmUredskoIspisPredmeta(QWidget* owner, ado::TADOConnection& conn,
                                                   const QString& ro, int razina)
    : TfrmInheritForm(owner), conn_(conn), ro_(ro), razina_(razina) {
    setObjectName(QStringLiteral("frmUredskoIspisPredmeta"));
    SetCaption(QStringLiteral("Uredsko poslovanje - Ispis predmeta"));
    auto* glavni = new QVBoxLayout(this);
    auto* kriterij = new QGroupBox(QStringLiteral("Kriterij:"), this);
    auto* k = new QFormLayout(kriterij);
    cbKnjiga = lista(QStringLiteral("SELECT ID, Naziv FROM UredskoKnjige ORDER BY Naziv"));
    // lista reads a column called Naziv, so Naziv1 has to be renamed in the statement.
    cbPoslovniPartner =
        lista(QStringLiteral("SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"));
    // The blank entry carries no data, so choosing it gives an empty ID in the conditions. The
    // book's list gets no such entry, because a book must be chosen.
    cbPoslovniPartner->insertItem(0, QString());
    cbStatus = lista(QStringLiteral("SELECT ID, Naziv FROM UredskoStatusi ORDER BY Naziv"));
    cbStatus->insertItem(0, QString());
    cbHitnost = lista(QStringLiteral("SELECT ID, Naziv FROM UredskoHitnosti ORDER BY Naziv"));
    cbHitnost->insertItem(0, QString());
    // Inserting above the first entry moves the current index along with the old one, so the blank
    // has to be selected again.
    for (QComboBox* c : {cbPoslovniPartner, cbStatus, cbHitnost})
        c->setCurrentIndex(0);
    k->addRow(QStringLiteral("Uredska knjiga:"), cbKnjiga);
    k->addRow(QStringLiteral("Poslovni partner:"), cbPoslovniPartner);
    k->addRow(QStringLiteral("Status predmeta:"), cbStatus);
    k->addRow(QStringLiteral("Hitnost predmeta:"), cbHitnost);
    glavni->addWidget(kriterij);
    auto* poredak = new QGroupBox(QStringLiteral("Poredak:"), this);
    auto* p = new QVBoxLayout(poredak);
    // The positions match poretci in btnPrikaziClick: button 0 stands for the document date and
    // button 3 for the ordinal number, which is preselected below.
    const char* poretci[] = {"po datumu dokumenta", "po datumu roka", "po datumu završetka",
                             "po rednom broju"};
    for (int i = 0; i < 4; ++i) {
        rbPoredak[size_t(i)] = new QRadioButton(QString::fromUtf8(poretci[i]), poredak);
        p->addWidget(rbPoredak[size_t(i)]);
    }
    rbPoredak[3]->setChecked(true);
    glavni->addWidget(poredak);
    auto* datumi = new QGroupBox(QStringLiteral("Za datum:"), this);
    auto* g = new QGridLayout(datumi);
    const char* natpisi[] = {
        "Datum dokumenta:", "Datum roka:", "Datum podsjetnika:", "Datum završetka:", "Datum preuzimanja:"};
    // Row i is the range that kPoruke and rasponi in btnPrikaziClick also find under i; a new
    // range has to be added in all of them.
    for (int i = 0; i < 5; ++i) {
        RasponDatuma& r = Rasponi[size_t(i)];
        r.chk = new QCheckBox(QString::fromUtf8(natpisi[i]), datumi);
        r.od = new QLineEdit(datumi);
        r.doDatuma = new QLineEdit(datumi);
        r.od->setEnabled(false);
        r.doDatuma->setEnabled(false);
        g->addWidget(r.chk, i, 0);
        g->addWidget(new QLabel(QStringLiteral("od"), datumi), i, 1);
        g->addWidget(r.od, i, 2);
        g->addWidget(new QLabel(QStringLiteral("do"), datumi), i, 3);
        g->addWidget(r.doDatuma, i, 4);
        // The lambda keeps a copy of the three pointers, so the widgets must exist before this
        // line.
        connect(r.chk, &QCheckBox::toggled, this, [r](bool da) {
            r.od->setEnabled(da);
            r.doDatuma->setEnabled(da);
            // Ticking proposes the year so far, for instance 01.01.2024 to 14.05.2024 on 14 May
            // 2024. Unticking empties both fields, so typed dates are not kept for the next
            // ticking.
            r.od->setText(da ? QDate(QDate::currentDate().year(), 1, 1).toString(QStringLiteral("dd.MM.yyyy"))
                             : QString());
            r.doDatuma->setText(da ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
        });
    }
    glavni->addWidget(datumi);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the statement at once and keeps each row's ID as the entry's data behind the visible Naziv.
// The statement must therefore return columns with these two names; no rows give an empty list.
QComboBox* TfrmUredskoIspisPredmeta::lista(const QString& sql) {
    auto* c = new QComboBox(this);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                   q.FieldByName(QStringLiteral("ID")).AsString());
    return c;
}

void TfrmUredskoIspisPredmeta::FormShow() {
    TfrmInheritForm::FormShow();
    // The window stays open without books; btnPrikaziClick then refuses, as an empty list has no
    // current entry.
    if (cbKnjiga->count() == 0)
        framework::ShowMessage(QStringLiteral(
            "Ne možete generirati traženo izvješće\r\njer nije definirana niti jedna uredska knjiga."));
}

// Collects the conditions, checks the dates and writes the report. Each refusal shows its message,
// puts the focus on the field at fault and leaves before anything is written.
void TfrmUredskoIspisPredmeta::btnPrikaziClick() {
    if (cbKnjiga->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste izabrali Uredsku knjigu."));
        cbKnjiga->setFocus();
        return;
    }
    UvjetiIspisaPredmeta u;
    u.KnjigaID = cbKnjiga->currentData().toString();
    u.PoslovniPartnerID = cbPoslovniPartner->currentData().toString();
    u.StatusID = cbStatus->currentData().toString();
    u.HitnostID = cbHitnost->currentData().toString();
    using P = UvjetiIspisaPredmeta::Poredak;
    // Same order as the radio buttons made in the constructor.
    const P poretci[] = {P::PoDatumuDokumenta, P::PoDatumuRoka, P::PoDatumuZavrsetka, P::PoRednomBroju};
    for (size_t i = 0; i < 4; ++i)
        if (rbPoredak[i]->isChecked())
            u.poredak = poretci[i];
    // Pointers into u, so the loop below fills the condition that belongs to the row with the same
    // index.
    UvjetiIspisaPredmeta::Raspon* rasponi[] = {&u.dokument, &u.rok, &u.podsjetnik, &u.zavrsetak,
                                               &u.preuzimanje};
    // Checked in the order document, deadline, reminder, completion, take-over.
    for (size_t i : {0u, 1u, 2u, 3u, 4u}) {
        const RasponDatuma& r = Rasponi[i];
        // The dates of an unticked range are not read, and its ukljucen stays false.
        if (!r.chk->isChecked())
            continue;
        const auto od = datum(r.od->text());
        if (!od) {
            framework::ShowMessage(QString::fromLatin1(kPoruke[i].first));
            r.od->setFocus();
            return;
        }
        const auto doD = datum(r.doDatuma->text());
        if (!doD) {
            framework::ShowMessage(QString::fromLatin1(kPoruke[i].second));
            r.doDatuma->setFocus();
            return;
        }
        *rasponi[i] = {true, *od, *doD};
    }
    // Disabled so that a second click cannot start the report again while this one is running.
    btnPrikazi->setEnabled(false);
    // The destructor enables the button again on each way out, including the return for an empty
    // result and an exception from the report.
    struct Omoguci {
        QPushButton* b;
        ~Omoguci() { b->setEnabled(true); }
    } omoguci{btnPrikazi};
    // With no cases nothing has been written, so RepEnd must not be reached.
    if (PisiPregledPredmeta(conn_, ro_, u, razina_) == 0) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima nema stavki za prikaz izvješća."));
        return;
    }
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace payroll::uredsko
