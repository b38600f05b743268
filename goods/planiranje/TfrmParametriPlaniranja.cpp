/*
 * Builds the common parameter frame of the planning windows and the progress window their runs
 * show. The choices live in one editable row, qParametri, and the lookups are bound to its key
 * fields. A derived constructor adds its groups with the dodaj... methods and finishes with
 * dodajGumbe. FormShow then opens the row, puts it in edit mode and fills in the defaults, and the
 * run button calls the derived btnPrikaziClick. The key getters answer from both the row and the
 * edit's text, so a key counts only while its name edit shows something.
 */
#include "goods/planiranje/TfrmParametriPlaniranja.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/proizvodnja/PostavkeProizvodnje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <tuple>

namespace goods::planiranje {

namespace {

// A key of the parameter row as text, empty when none is chosen.
QString kljuc(ado::TADOQuery* q, const char* polje) {
    // Until FormShow opens the parameter row there are no fields to read, so a getter called
    // earlier gets an empty key.
    if (!q->Active())
        return {};
    ado::TField& f = q->FieldByName(QString::fromUtf8(polje));
    return f.IsNull() ? QString() : f.AsString();
}

// The entity is put into :ro at the moment the list opens, not when the window is built, so each
// opening asks for the entity current then. The lookup's data set must be a TADOQuery whose text
// has :ro, because the cast does not check it.
void veziNaRadnuOrganizaciju(framework::TKWLookupEdit* e) {
    e->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d)
            .Parameters.ParamByName(QStringLiteral("ro"))
            .SetValue(TfrmParametriPlaniranja::RadnaOrganizacijaID(), ado::ftGuid);
    };
}

} // namespace

// The window has no parent and is held by a QPointer, which turns null if the window is destroyed
// elsewhere; that is why the public methods test w_ first. The bar stays hidden until Traka is
// called.
ProzorNapretka::ProzorNapretka(const QString& naslov, const QString& tekst)
    : w_(new framework::TfrmProgress(nullptr)) {
    w_->Progress->setVisible(false);
    // A run is one transaction on the interface's thread and cannot be stopped half-way.
    w_->btnOdustani->setVisible(false);
    w_->show();
    if (!naslov.isEmpty() || !tekst.isEmpty())
        Faza(naslov, tekst);
    else
        osvjezi();
}

ProzorNapretka::~ProzorNapretka() {
    Zatvori();
}

void ProzorNapretka::Zatvori() {
    if (w_)
        w_->close();
}

// The text is replaced on each call, even by an empty one, while an empty title leaves the
// previous title standing. A run can therefore name itself once and then send only stage texts.
void ProzorNapretka::Faza(const QString& naslov, const QString& tekst) {
    if (!w_)
        return;
    w_->Label1->setText(tekst);
    if (!naslov.isEmpty())
        w_->setWindowTitle(naslov);
    osvjezi();
}

void ProzorNapretka::Traka(int pozicija, int ukupno) {
    if (!w_)
        return;
    // The range goes in before the value because QProgressBar ignores a value outside its current
    // range: with 0 to 100 still set, position 150 of 200 would be dropped. A total of 0 makes Qt
    // show a busy bar instead of a share.
    w_->Progress->setRange(0, ukupno);
    w_->Progress->setValue(pozicija);
    w_->Progress->setVisible(true);
    osvjezi();
}

void ProzorNapretka::osvjezi() {
    // The runs hold the interface's thread: the window is painted before the stage starts. Only
    // the painting: neither the user's input nor a timer (another window's refresh on the same
    // connection) runs in the middle of a run.
    w_->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

// The callback holds a bare pointer to this object, so it must not be called after the
// ProzorNapretka is gone. Copying is disabled, so the pointer stays with the one object that owns
// the window.
std::function<void(const QString&, const QString&)> ProzorNapretka::napredak() {
    return [this](const QString& naslov, const QString& tekst) { Faza(naslov, tekst); };
}

TfrmParametriPlaniranja::TfrmParametriPlaniranja(QWidget* owner, const QString& objekt, const QString& naslov)
    : TfrmInheritForm(owner) {
    setObjectName(objekt);
    SetCaption(naslov);
    // One row of typed NULLs, with no table behind it, serves as the store of the choices. As the
    // statement has no FROM, a derived constructor can append further key columns to its text,
    // provided it does so before FormShow opens it.
    qParametri =
        Query(QStringLiteral("qParametri"),
              QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                             "DokumentID, CAST(NULL AS uuid) AS PeriodDostaveID"));
    dsParametri = AddDataSource(qParametri);
    glavni = new QVBoxLayout(this);
}

QString TfrmParametriPlaniranja::RadnaOrganizacijaID() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// "Sve" wins over any key still in the row. An empty result thus means either all units or none
// chosen, and a caller that needs to tell them apart must look at the radio buttons.
QString TfrmParametriPlaniranja::PoslovnaJedinicaID() const {
    if (rbPoslovnaJedinicaSve && rbPoslovnaJedinicaSve->isChecked())
        return {};
    return lePoslovnaJedinicaNaziv && !lePoslovnaJedinicaNaziv->text().trimmed().isEmpty()
               ? kljuc(qParametri, "PoslovnaJedinicaID")
               : QString();
}
// Blanking the edit is enough to drop the choice: the text is tested first, so a key left behind
// in the row is not returned.
QString TfrmParametriPlaniranja::DokumentID() const {
    return leDokument && !leDokument->text().trimmed().isEmpty() ? kljuc(qParametri, "DokumentID")
                                                                 : QString();
}
QString TfrmParametriPlaniranja::PeriodDostaveID() const {
    return lePeriodDostaveNaziv && !lePeriodDostaveNaziv->text().trimmed().isEmpty()
               ? kljuc(qParametri, "PeriodDostaveID")
               : QString();
}

// Both edits share one data set and one key field, so whatever is set on the name lookup's list,
// such as the BeforeOpen hook for :ro, serves the code edit too. The name lookup must already sit
// in its panel.
framework::TKWLookupEdit* TfrmParametriPlaniranja::dodajOznaku(framework::TKWLookupEdit* naziv,
                                                               const QString& polje, const QString& ime) {
    QWidget* panel = naziv->parentWidget();
    auto* e = new framework::TKWLookupEdit(panel);
    e->setObjectName(ime);
    e->LookupDataSet = naziv->LookupDataSet;
    e->LookupResultField = QStringLiteral("Oznaka");
    e->LookupResultField2 = QStringLiteral("Naziv");
    e->SetDataSet(qParametri);
    e->SetFieldName(polje);
    // The code before the name, in the name's row under its caption.
    if (auto* l = qobject_cast<QFormLayout*>(panel->layout())) {
        int red = 0;
        QFormLayout::ItemRole uloga;
        // The row is looked up before the name edit leaves the layout, since its position cannot
        // be asked afterwards. The caption stays in that row, and a container with both edits
        // takes the field place. From then on the name edit's parent is the container, not the
        // panel.
        l->getWidgetPosition(naziv, &red, &uloga);
        l->removeWidget(naziv);
        auto* par = new QWidget(panel);
        auto* h = new QHBoxLayout(par);
        h->setContentsMargins(0, 0, 0, 0);
        e->setMaximumWidth(90);
        h->addWidget(e);
        h->addWidget(naziv, 1);
        l->setWidget(red, QFormLayout::FieldRole, par);
    }
    return e;
}

// The parent must already have a layout, as the panel is added to it directly.
QWidget* TfrmParametriPlaniranja::dodajJedinicu(QWidget* roditelj, bool sveJedinice, bool izbor) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    QWidget* mjesto = panel;
    if (izbor) {
        // "Sve" or one unit: choosing a unit selects the one, "Sve" clears the edits.
        auto* g = new QGroupBox(QStringLiteral("Poslovna jedinica:"), panel);
        auto* v = new QVBoxLayout(panel);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(g);
        auto* gv = new QVBoxLayout(g);
        rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), g);
        rbPoslovnaJedinicaSve->setObjectName(QStringLiteral("rbPoslovnaJedinicaSve"));
        rbPoslovnaJedinicaJedna = new QRadioButton(g);
        rbPoslovnaJedinicaJedna->setObjectName(QStringLiteral("rbPoslovnaJedinicaJedna"));
        rbPoslovnaJedinicaSve->setChecked(true);
        gv->addWidget(rbPoslovnaJedinicaSve);
        gv->addWidget(rbPoslovnaJedinicaJedna);
        mjesto = new QWidget(g);
        gv->addWidget(mjesto);
    }
    // With the radio buttons the group box carries the caption, so the lookup gets none. Without
    // sveJedinice only units marked Proizvodnja = 1 are listed.
    lePoslovnaJedinicaNaziv = Lookup(
        mjesto, dsParametri, QStringLiteral("PoslovnaJedinicaID"),
        izbor ? QString() : QStringLiteral("Poslovna jedinica:"),
        {QStringLiteral(
             "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro") +
             (sveJedinice ? QString() : QStringLiteral(" AND Proizvodnja = 1")) +
             QStringLiteral(" ORDER BY Naziv"),
         QStringLiteral("Naziv"), QStringLiteral("Oznaka")});
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    // Set before the code edit is made, on the data set that edit will share, so one hook fills
    // :ro for both.
    veziNaRadnuOrganizaciju(lePoslovnaJedinicaNaziv);
    lePoslovnaJedinicaOznaka = dodajOznaku(lePoslovnaJedinicaNaziv, QStringLiteral("PoslovnaJedinicaID"),
                                           QStringLiteral("lePoslovnaJedinicaOznaka"));
    if (izbor)
        IzborJednog(rbPoslovnaJedinicaSve, rbPoslovnaJedinicaJedna,
                    {lePoslovnaJedinicaOznaka, lePoslovnaJedinicaNaziv},
                    QStringLiteral("PoslovnaJedinicaID"));
    return panel;
}

void TfrmParametriPlaniranja::IzborJednog(QRadioButton* svi, QRadioButton* jedan,
                                          const QList<framework::TKWLookupEdit*>& edits,
                                          const QString& polje) {
    for (framework::TKWLookupEdit* e : edits)
        framework::On(e, &QLineEdit::textChanged, this, [e, jedan] {
            // Only non-blank text selects "one"; emptying an edit does not switch back to "all".
            // Checking the button in code emits no clicked, so the focus handler below stays quiet
            // and the cursor remains where the user types.
            if (!e->text().trimmed().isEmpty()) {
                const QSignalBlocker b(jedan);
                jedan->setChecked(true);
            }
        });
    // The edits are cleared with their signals blocked, so nothing listening to them reacts, and
    // the key has to be cleared separately. That is done only while the row is in edit mode, as a
    // field cannot be changed otherwise.
    framework::On(svi, &QRadioButton::clicked, this, [this, edits, polje] {
        for (framework::TKWLookupEdit* e : edits) {
            const QSignalBlocker b(e);
            e->clear();
        }
        if (qParametri->Active() && ado::InEditModes(qParametri->State()))
            qParametri->FieldByName(polje).Clear();
    });
    framework::On(jedan, &QRadioButton::clicked, this, [edits] { edits.first()->setFocus(); });
}

void TfrmParametriPlaniranja::dodajDokument(QWidget* roditelj, const QString& oznaka, const QString& izvor,
                                            const QString& zadana) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    leDokument = Lookup(panel, dsParametri, QStringLiteral("DokumentID"), oznaka, {izvor});
    leDokument->setObjectName(QStringLiteral("leDokument"));
    // Only remembered here: the setting can be applied no sooner than FormShow, when the parameter
    // row is open.
    zadanaVrsta_ = zadana;
}

void TfrmParametriPlaniranja::dodajPeriodDostave(QWidget* roditelj, const QString& oznaka) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    lePeriodDostaveNaziv =
        Lookup(panel, dsParametri, QStringLiteral("PeriodDostaveID"), oznaka,
               {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Naziv")});
    lePeriodDostaveNaziv->setObjectName(QStringLiteral("lePeriodDostaveNaziv"));
    lePeriodDostaveOznaka = dodajOznaku(lePeriodDostaveNaziv, QStringLiteral("PeriodDostaveID"),
                                        QStringLiteral("lePeriodDostaveOznaka"));
}

framework::TKWDateEdit* TfrmParametriPlaniranja::dodajDatum(QWidget* roditelj, const QString& oznaka,
                                                            const QString& ime) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    auto* f = new QFormLayout(panel);
    auto* e = new framework::TKWDateEdit(panel);
    e->setObjectName(ime);
    f->addRow(oznaka, e);
    return e;
}

QList<QAbstractButton*> TfrmParametriPlaniranja::dodajDane(QWidget* roditelj, const QString& naslov,
                                                           bool radio) {
    auto* g = new QGroupBox(naslov, roditelj);
    roditelj->layout()->addWidget(g);
    auto* l = new QGridLayout(g);
    QList<QAbstractButton*> r;
    // A button's place in the list equals its place in DaniProizvodnje(), which is what lets
    // OdabraniDan and OznaceniDani return indexes into that table. The grid fills downwards in two
    // columns of five: day 7 lands in row 2, column 1, counted from 0.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::fromUtf8(DaniProizvodnje()[i].naziv);
        QAbstractButton* b =
            radio ? static_cast<QAbstractButton*>(new QRadioButton(n, g)) : new QCheckBox(n, g);
        l->addWidget(b, i % 5, i / 5);
        r << b;
    }
    // With one button chosen from the start, OdabraniDan finds a day in a radio group. Check boxes
    // start with none.
    if (radio)
        r.first()->setChecked(true);
    return r;
}

// Belongs after the window's other groups, because the stretch and the button panel go to the end
// of the main layout. pnlBottom, btnPrikazi and btnZatvori are null until then.
void TfrmParametriPlaniranja::dodajGumbe(const QString& potvrdi, const QString& odustani) {
    glavni->addStretch();
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* dno = new QVBoxLayout(pnlBottom);
    dno->setContentsMargins(0, 0, 0, 0);
    glavni->addWidget(pnlBottom);
    std::tie(btnPrikazi, btnZatvori) = framework::DodajPrikaziZatvori(this, dno, potvrdi, odustani);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// Gives the first checked index, or -1 when none is checked, which must be ruled out before it is
// used as an index.
int TfrmParametriPlaniranja::OdabraniDan(const QList<QAbstractButton*>& dani) {
    for (int i = 0; i < dani.size(); ++i)
        if (dani[i]->isChecked())
            return i;
    return -1;
}

QList<int> TfrmParametriPlaniranja::OznaceniDani(const QList<QAbstractButton*>& dani) {
    QList<int> r;
    for (int i = 0; i < dani.size(); ++i)
        if (dani[i]->isChecked())
            r << i;
    return r;
}

void TfrmParametriPlaniranja::FormShow() {
    TfrmInheritForm::FormShow();
    // The row must be open and in edit mode before any default is written into its fields.
    qParametri->Open();
    qParametri->Edit();
    ado::TADOConnection& conn = *qParametri->Connection();
    if (lePoslovnaJedinicaNaziv) {
        // The join accepts the default only if that unit belongs to the entity itself; otherwise
        // the result is null and nothing is preset.
        const QVariant pj = framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN RadneOrganizacije ro ON ro.ID = "
                "pj.RadnaOrganizacijaID WHERE ro.ID = :ro AND pj.ID = "
                "ro.ProizvodnjaDefaultPoslovnaJedinicaID"),
            {{QStringLiteral("ro"), RadnaOrganizacijaID()}});
        if (!pj.isNull()) {
            qParametri->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(pj);
            // The edits are made to show the new key because PoslovnaJedinicaID() returns it only
            // while the name edit has text. "One" is then checked for the same reason, since "Sve"
            // would hide the key.
            lePoslovnaJedinicaNaziv->PrikaziPolje();
            lePoslovnaJedinicaOznaka->PrikaziPolje();
            if (rbPoslovnaJedinicaJedna)
                rbPoslovnaJedinicaJedna->setChecked(true);
        }
        // A remote workstation bound to one unit lists that unit alone and cannot choose all.
        ado::TDataSet& jedinice = *lePoslovnaJedinicaNaziv->LookupDataSet;
        if (!jedinice.Active())
            jedinice.Open();
        if (funkcije::FiltrirajPoPoslovnojJedinici(
                funkcije::PravilaOveRadneStanice(conn, RadnaOrganizacijaID()), jedinice)) {
            if (rbPoslovnaJedinicaSve) {
                rbPoslovnaJedinicaSve->setEnabled(false);
                rbPoslovnaJedinicaJedna->setChecked(true);
            }
            // Replaces the default set above with the first unit left by the filter. If none is
            // left the key becomes null, so the default does not survive as a unit outside the
            // list.
            jedinice.First();
            qParametri->FieldByName(QStringLiteral("PoslovnaJedinicaID"))
                .SetValue(jedinice.IsEmpty() ? QVariant()
                                             : jedinice.FieldByName(QStringLiteral("ID")).Value());
            lePoslovnaJedinicaNaziv->PrikaziPolje();
            lePoslovnaJedinicaOznaka->PrikaziPolje();
        }
    }
    if (leDokument && !zadanaVrsta_.isEmpty()) {
        const QVariant dok = proizvodnja::PostavkaProizvodnje(zadanaVrsta_);
        if (!dok.isNull() && leDokument->LookupDataSet) {
            leDokument->LookupDataSet->Open();
            // The default is taken only when this window's own list contains it. A setting that
            // names a kind from another list leaves the edit empty.
            if (leDokument->LookupDataSet->Locate(QStringLiteral("ID"), dok)) {
                qParametri->FieldByName(QStringLiteral("DokumentID")).SetValue(dok);
                leDokument->PrikaziPolje();
            }
        }
    }
}

} // namespace goods::planiranje
