/*
 * Draws a plan of rooms and tables from the database and lets the user pick a position by clicking
 * a table or typing its number. FormShow sizes the window and builds the plan once; prostori owns
 * the plan data, while redovi_ is a flat list of pointers to its tables and red_ the current row.
 * Clicks and typing both go through idiNaRed, which puts the number in edtPozicija and moves the
 * frame of the current table. btnPotvrdiClick then judges just the text in edtPozicija. Each panel
 * carries its state in the properties "boja" and "tekuci", from which ObojiPanel makes the style.
 */
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"

#include "pos/dijalozi/BrojeviUnosa.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "funkcije/FormeIUpiti.h"
#include "funkcije/PozicijeIPopusti.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace pos::dijalozi {

namespace {

// Red marks a position open in a POS form and lime a free one; the legend uses the same constants,
// so plan and legend stay in step.
const QColor kCrvena(Qt::red);
const QColor kLimeta(0, 255, 0);
const QColor kInfoPozadina(255, 255, 225);

// Finds a form's query by its component name and returns null when there is none; callers must
// check.
ado::TDataSet* upitForme(QWidget* forma, const QString& naziv) {
    for (ado::TDataSet* ds : ado::registry::dataSetsOf(forma))
        if (ds->Name() == naziv)
            return ds;
    return nullptr;
}

// Adds one colour sample with its text. The two borders repeat those in ObojiPanel and have to be
// changed together with them: the current table is told by its border, not by its colour.
QFrame* legenda(QWidget* roditelj, QBoxLayout* l, const QColor& boja, bool tekuci, const QString& tekst) {
    auto* p = new QFrame(roditelj);
    p->setFixedSize(24, 18);
    p->setStyleSheet(QStringLiteral("QFrame { background: %1; border: %2 }")
                         .arg(boja.name(), tekuci ? QStringLiteral("3px outset gray")
                                                  : QStringLiteral("1px solid black")));
    l->addWidget(p);
    l->addWidget(new QLabel(tekst, roditelj));
    l->addSpacing(12);
    return p;
}

} // namespace

// Builds the frame of the dialog without touching the database. The plan is loaded at the first
// show, so what the caller sets in between, such as TekucaPozicija, still takes effect.
TfrmPOSPozicijeIzbor::TfrmPOSPozicijeIzbor(QWidget* owner, ado::TADOConnection& conn,
                                           const QString& blagajnaID, const QString& radnaOrganizacijaID)
    : TPOSDijalog(owner), conn_(conn), blagajnaID_(blagajnaID), radnaOrganizacijaID_(radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPOSPozicijeIzbor"));
    setWindowTitle(QStringLiteral("POS - Izbor pozicije"));
    resize(900, 640);
    auto* l = new QVBoxLayout(this);
    sbPozicije = new QScrollArea(this);
    sbPozicije->setObjectName(QStringLiteral("sbPozicije"));
    plan = new QWidget;
    plan->setObjectName(QStringLiteral("sbPozicijeSadrzaj"));
    // Without the automatic fill the palette colour set below would not be painted.
    plan->setAutoFillBackground(true);
    QPalette pal = plan->palette();
    pal.setColor(QPalette::Window, kInfoPozadina);
    plan->setPalette(pal);
    sbPozicije->setWidget(plan);
    // The plan has no layout; its panels sit at fixed coordinates. The scroll area must leave its
    // size alone, or a plan larger than the window could not be scrolled.
    sbPozicije->setWidgetResizable(false);
    l->addWidget(sbPozicije, 1);
    pnlDno = new QFrame(this);
    pnlDno->setObjectName(QStringLiteral("pnlDno"));
    auto* d = new QHBoxLayout(pnlDno);
    legenda(pnlDno, d, kLimeta, true, QStringLiteral("tekuća pozicija"));
    legenda(pnlDno, d, kCrvena, false, QStringLiteral("pozicija s prometom"));
    legenda(pnlDno, d, kLimeta, false, QStringLiteral("slobodna pozicija"));
    d->addStretch();
    d->addWidget(new QLabel(QStringLiteral("Pozicija:"), pnlDno));
    edtPozicija = new QLineEdit(pnlDno);
    edtPozicija->setObjectName(QStringLiteral("edtPozicija"));
    edtPozicija->setMinimumWidth(80);
    edtPozicija->setMaximumWidth(90);
    edtPozicija->setMinimumHeight(40);
    d->addWidget(edtPozicija);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), pnlDno);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), pnlDno);
    for (QPushButton* b : {btnPotvrdi, btnOdustani}) {
        b->setMinimumHeight(48);
        b->setMinimumWidth(110);
        d->addWidget(b);
    }
    // Enter in edtPozicija confirms the typed number.
    btnPotvrdi->setDefault(true);
    l->addWidget(pnlDno);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    // textEdited reports typing but not setText. With textChanged, the texts written by idiNaRed
    // and edtPozicijaChange would call the handler again.
    framework::On(edtPozicija, &QLineEdit::textEdited, this, [this] { edtPozicijaChange(); });
}

// Full screen wins over a stored size. A size counts when both numbers are above 0: height 0 with
// width 800 leaves the designed 900 x 640.
void TfrmPOSPozicijeIzbor::PostaviProzor(const ProzorPozicija& p) {
    if (p.cijeliEkran) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (p.visina > 0 && p.sirina > 0)
        resize(p.sirina, p.visina);
}

// Qt can send further show events, for instance when a minimised window is restored. The flag
// keeps those from rebuilding the plan and erasing the typed number; it is set before FormShow, so
// a failed load is not repeated either.
void TfrmPOSPozicijeIzbor::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    if (prikazan_)
        return;
    prikazan_ = true;
    framework::Guard([this] { FormShow(); });
}

// Sets the window size first and then builds the plan, which is stretched to the visible area. The
// entry starts empty even when a current table is marked, so confirming at once does nothing.
void TfrmPOSPozicijeIzbor::FormShow() {
    {
        if (!blagajnaID_.isEmpty()) {
            // The till's window settings; unreadable ones leave the designed size.
            try {
                ado::TADOQuery q;
                q.SetConnection(&conn_);
                // The ID is compared as text, so braces are removed and letters lowered first:
                // "{AB-1}" is looked up as "ab-1".
                q.SQL.SetText(
                    "SELECT PostavkeIzgledaCijeliEkran, PostavkeIzgledaVisina, PostavkeIzgledaSirina "
                    "FROM POSBlagajnaBlagajne WHERE ID::text = " +
                    rtl::QuotedStr(QString(blagajnaID_).remove('{').remove('}').toLower()));
                q.Open();
                if (!q.IsEmpty())
                    PostaviProzor({q.FieldByName("PostavkeIzgledaCijeliEkran").AsInteger() != 0,
                                   q.FieldByName("PostavkeIzgledaVisina").AsInteger(),
                                   q.FieldByName("PostavkeIzgledaSirina").AsInteger()});
            } catch (const std::exception&) {
            }
        }
        UcitajProstoreIStolove();
        edtPozicija->clear();
        edtPozicija->setFocus();
    }
}

// Each side just grows here: a plan of 800 x 600 in a visible area of 1000 x 500 becomes 1000 x
// 600.
void TfrmPOSPozicijeIzbor::resizeEvent(QResizeEvent* e) {
    TPOSDijalog::resizeEvent(e);
    // The plan's background fills the visible area at least.
    plan->resize(plan->size().expandedTo(sbPozicije->viewport()->size()));
}

// Null when no row is current, as with an empty plan. The pointer leads into prostori and is valid
// until the plan is loaded again.
const StolPlana* TfrmPOSPozicijeIzbor::TekuciStol() const {
    return red_ >= 0 && red_ < redovi_.size() ? redovi_.at(red_) : nullptr;
}

// Tables are children of their room's frame, so the search goes down the whole tree, while
// PanelProstora looks at direct children. An empty name is refused first, since it could match an
// unrelated frame.
QFrame* TfrmPOSPozicijeIzbor::PanelStola(const QString& stName) const {
    return stName.isEmpty() ? nullptr : plan->findChild<QFrame*>(stName);
}

QFrame* TfrmPOSPozicijeIzbor::PanelProstora(const QString& prName) const {
    return prName.isEmpty() ? nullptr : plan->findChild<QFrame*>(prName, Qt::FindDirectChildrenOnly);
}

// The colour is read from the property because it cannot be had back from the style sheet in a
// usable form; a null panel gives an invalid colour.
QColor TfrmPOSPozicijeIzbor::BojaPanela(const QWidget* panel) {
    return panel ? panel->property("boja").value<QColor>() : QColor();
}

// Needs the object name and the "tekuci" property set beforehand: the style selects the panel by
// name, which keeps the border off the labels inside it, and the border depends on "tekuci".
void TfrmPOSPozicijeIzbor::ObojiPanel(QWidget* panel, const QColor& boja) {
    if (!panel)
        return;
    panel->setProperty("boja", boja);
    const bool tekuci = panel->property("tekuci").toBool();
    panel->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: %3; }")
            .arg(panel->objectName(), boja.name(),
                 tekuci ? QStringLiteral("3px outset gray") : QStringLiteral("1px solid black")));
}

// Repaints with the colour the panel already has, so moving the mark does not change whether a
// table looks free.
void TfrmPOSPozicijeIzbor::okvirStola(QFrame* stol, bool tekuci) {
    stol->setProperty("tekuci", tekuci);
    ObojiPanel(stol, BojaPanela(stol));
    if (auto* slika = stol->findChild<QLabel*>(stol->objectName() + "_IMG")) {
        // The picture keeps the size it got at the build and moves with the frame.
        QRect r = slika->geometry();
        r.moveLeft(tekuci ? 5 : 0);
        slika->setGeometry(r);
    }
}

// Deleting a room also deletes its tables and labels, as they are its children. Deletion is
// immediate so that the new panels, which may have the same names, are not confused with old ones.
// A room whose name does not start with "soba" or "stol" would stay on the plan.
void TfrmPOSPozicijeIzbor::UkloniSvePaneleProstoraIStolova() {
    for (QFrame* p : plan->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (p->objectName().startsWith(QLatin1String("soba")) ||
            p->objectName().startsWith(QLatin1String("stol")))
            delete p;
}

// Gives a place counted from 1, or 0 when not found. The count runs over all QFrames under the
// plan, and QLabel is one too: after a room (1) and its caption (2), the first table gets 3.
int TfrmPOSPozicijeIzbor::IndeksStolaUProstoru(const QString& stName) const {
    const QList<QFrame*> paneli = plan->findChildren<QFrame*>();
    for (int i = 0; i < paneli.size(); ++i)
        if (paneli.at(i)->objectName() == stName)
            return i + 1;
    return 0;
}

// Table 12 reads "12" without an amount, and "12: " followed by the amount when an open receipt
// has one.
QString TfrmPOSPozicijeIzbor::NatpisStola(const StolPlana& s) {
    const QString iznos = UkupniIznos(s.stOznaka);
    return iznos.isEmpty() ? QString::number(s.stOznaka) : QString::number(s.stOznaka) + ": " + iznos;
}

QColor TfrmPOSPozicijeIzbor::BojaStola(const StolPlana& s) {
    return funkcije::PozicijaOtvorenaUPOSFormi(s.stOznaka) ? kCrvena : kLimeta;
}

// Finds the running total of a position among the open sale forms; the result is empty when no
// form holds a receipt with items for it.
QString TfrmPOSPozicijeIzbor::UkupniIznos(int pozicija) const {
    framework::ShellHooks& h = framework::shellHooks();
    if (!h.OtvoreneForme.isSet())
        return {};
    QList<QWidget*> forme = h.OtvoreneForme();
    // The list is walked from its end, so if two forms hold the same position, the later one in
    // the list supplies the amount.
    std::reverse(forme.begin(), forme.end());
    for (QWidget* f : forme) {
        if (!f || !funkcije::JeKlaseForme(f, "TfrmPOSKnjizenje"))
            continue;
        ado::TDataSet* z = upitForme(f, QStringLiteral("qTempZaglavlja"));
        ado::TDataSet* s = upitForme(f, QStringLiteral("qTempStavke"));
        ado::TDataSet* u = upitForme(f, QStringLiteral("qUkupanIznos"));
        // Checked in this order because the position can be read just from an open header query
        // that has a row.
        if (!z || !z->Active() || z->IsEmpty() || z->FieldByName("Pozicija").AsInteger() != pozicija)
            continue;
        if (!s || !s->Active() || s->IsEmpty() || !u || !u->Active())
            continue;
        return TekstBrojaUnosa(u->FieldByName("IznosUkupno").AsFloat());
    }
    return {};
}

// Rebuilds the plan from the database: old panels go first, then the data is replaced, then the
// frames are made room by room. Pointers taken earlier from TekuciStol or redovi_ are invalid
// afterwards.
void TfrmPOSPozicijeIzbor::UcitajProstoreIStolove() {
    UkloniSvePaneleProstoraIStolova();
    // While this is set, idiNaRed changes the row but leaves the entry and the half-built panels
    // alone.
    gradnja_ = true;
    PrijeGradnje();
    prostori = UcitajPlanPozicija(conn_);
    redovi_.clear();
    red_ = -1;
    QSize opseg(0, 0);
    for (const ProstorPlana& p : std::as_const(prostori)) {
        auto* soba = new QFrame(plan);
        soba->setObjectName(p.prName);
        soba->setGeometry(p.okvir);
        ObojiPanel(soba, Qt::white);
        auto* natpis = new QLabel(p.prOznaka, soba);
        natpis->setAlignment(Qt::AlignCenter);
        natpis->setGeometry(0, p.okvir.height() - 20, p.okvir.width(), 18);
        natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
        // QRect's right() is left + width - 1, hence the + 1: a room at x = 10 with width 100 has
        // right() 109 and needs a plan 110 wide.
        opseg = opseg.expandedTo(QSize(p.okvir.right() + 1, p.okvir.bottom() + 1));
        for (const StolPlana& s : p.stolovi) {
            // Stores the address of the table inside prostori, so prostori must not be changed
            // without filling redovi_ again.
            redovi_ << &s;
            // 0 means no current position, so a table numbered 0 is not marked by mistake.
            const bool tekuci = TekucaPozicija > 0 && TekucaPozicija == s.stOznaka;
            auto* stol = new QFrame(soba);
            stol->setObjectName(s.stName);
            stol->setGeometry(s.okvir);
            stol->setProperty("tekuci", tekuci);
            stol->setProperty("stOznaka", s.stOznaka);
            ObojiPanel(stol, BojaStola(s));
            auto* n = new QLabel(NatpisStola(s), stol);
            n->setObjectName(s.stName + "_Natpis");
            n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            n->setGeometry(0, 2, s.okvir.width(), 20);
            // The caption lets the mouse through to the table's frame, which has the event filter.
            n->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* slika = new QLabel(stol);
            slika->setObjectName(s.stName + "_IMG");
            slika->setGeometry(OkvirSlikeStola(s.okvir.size(), tekuci));
            slika->setScaledContents(true);
            // Without a picture file the label stays empty but still takes clicks for its table.
            if (!s.stSlika.isEmpty() && QFileInfo::exists(s.stSlika))
                slika->setPixmap(QPixmap(s.stSlika));
            stol->installEventFilter(this);
            slika->installEventFilter(this);
            stol->show();
        }
        NacrtanProstor(p);
        // Made while the dialog is open: shown explicitly, with their tables.
        soba->show();
    }
    plan->resize(opseg.expandedTo(sbPozicije->viewport()->size()));
    // Set directly, not through idiNaRed, so the first row becomes current without being framed or
    // written to the entry.
    if (!redovi_.isEmpty())
        red_ = 0;
    gradnja_ = false;
}

// Goes through the tables of all rooms, framing the named one and unframing the rest. If
// BojaPriOznaci allows it, the others also get their colour anew, while the chosen table keeps its
// own.
void TfrmPOSPozicijeIzbor::ObojiStoloveUProstoru(const QString& stName) {
    for (const StolPlana* s : std::as_const(redovi_)) {
        QFrame* stol = PanelStola(s->stName);
        if (!stol)
            continue;
        okvirStola(stol, s->stName == stName);
        if (s->stName != stName && BojaPriOznaci())
            ObojiPanel(stol, funkcije::PozicijaOtvorenaUPOSFormi(s->stOznaka) ? kCrvena : kLimeta);
    }
}

// The one place where a choice reaches the entry and the frames. A row outside the list clears the
// entry.
void TfrmPOSPozicijeIzbor::idiNaRed(int red) {
    red_ = red;
    if (gradnja_)
        return;
    const StolPlana* s = TekuciStol();
    if (!s) {
        edtPozicija->clear();
        return;
    }
    edtPozicija->setText(QString::number(s->stOznaka));
    ObojiStoloveUProstoru(s->stName);
}

// Takes the first table with the number. When there is none, the entry is cleared, but the current
// row and its frame stay as they were.
bool TfrmPOSPozicijeIzbor::IdiNaPoziciju(int pozicija) {
    for (int i = 0; i < redovi_.size(); ++i)
        if (redovi_.at(i)->stOznaka == pozicija) {
            idiNaRed(i);
            return true;
        }
    edtPozicija->clear();
    return false;
}

bool TfrmPOSPozicijeIzbor::ImaPoziciju(int pozicija) const {
    for (const StolPlana* s : redovi_)
        if (s->stOznaka == pozicija)
            return true;
    return false;
}

// Runs on each edit; text that is not a number is searched as 0. The text is saved first because
// idiNaRed overwrites it: "07" selects table 7, which writes "7", and then "07" is put back so
// typing can go on.
void TfrmPOSPozicijeIzbor::edtPozicijaChange() {
    bool ok = false;
    const int n = edtPozicija->text().trimmed().toInt(&ok);
    const QString tekst = edtPozicija->text();
    if (IdiNaPoziciju(ok ? n : 0))
        edtPozicija->setText(tekst.trimmed());
}

void TfrmPOSPozicijeIzbor::KontrolaDblClick(QWidget* kontrola) {
    if (!kontrola || !kontrola->objectName().startsWith(QLatin1String("stol")))
        return;
    // A click on the picture "stol5_IMG" has to count for its parent "stol5", since redovi_ knows
    // tables by the frame's name.
    QWidget* panel =
        kontrola->objectName().endsWith(QLatin1String("_IMG")) ? kontrola->parentWidget() : kontrola;
    for (int i = 0; i < redovi_.size(); ++i)
        if (redovi_.at(i)->stName == panel->objectName()) {
            idiNaRed(i);
            edtPozicija->selectAll();
            // Confirms with the number that idiNaRed has just written to the entry.
            btnPotvrdiClick();
            return;
        }
}

// Accepts any whole number above 0; empty text, letters or 0 leave the dialog open without a
// message.
void TfrmPOSPozicijeIzbor::btnPotvrdiClick() {
    bool ok = false;
    const int n = edtPozicija->text().trimmed().toInt(&ok);
    if (ok && n > 0)
        done(framework::mrOk);
}

// A single release of a mouse button is enough to choose a table and confirm; a double click is
// handled alike. Both events are consumed here, and the rest go on to the base class.
bool TfrmPOSPozicijeIzbor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) {
        auto* w = qobject_cast<QWidget*>(o);
        framework::Guard([&] { KontrolaDblClick(w); });
        return true;
    }
    return TPOSDijalog::eventFilter(o, e);
}

} // namespace pos::dijalozi
