/*
 * Lets a cashier choose a table on a floor plan while the display follows the receipt tables in
 * the database. FormShow locks position 0, has the base class build the plan through the hooks
 * PrijeGradnje, NacrtanProstor, NatpisStola and BojaStola, then adds the room bar and starts the
 * polling timers. From then on the timers repaint single panels instead of rebuilding the plan. A
 * confirmed position, a timer that finds the header table gone and a confirmed exit end in done,
 * which stops the timers and gives the lock back. The caller must set both table names before the
 * dialog is shown, because FormShow already uses them.
 */
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"

#include "pos/dijalozi/UslugeDijaloga.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace pos::dijalozi {

// Static, so the seconds left belong to the program and not to one window: a chooser opened later
// works on the same countdown object.
OdbrojavanjeOdjave TfrmPOSPozicijeIzborNovo::odbrojavanje;

namespace {

// The plan's colour code: red for a position with items, lime for one without, blue for a table
// with an online order, and aqua for the room last chosen on the room bar.
const QColor kStolSPrometom(Qt::red);
const QColor kStolSlobodan(0, 255, 0);
const QColor kPlava(Qt::blue);
const QColor kAqua(0, 255, 255);

// PostgreSQL prints a uuid as text in lower case and without braces, so an ID must be brought to
// that form before it is compared with ID::text. For example "{AB12}" becomes "ab12"; without this
// the WHERE clauses would find no row.
QString bezZagrada(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

// "Greška u <korak>:", a line break and the error.
void greska(const char* korak, const std::exception& e) {
    framework::ErrorBox(QString::fromUtf8(korak) + "\r\n" + QString::fromUtf8(e.what()));
}

} // namespace

// One object for the whole program, created at the first call. It is handed out by reference, so a
// change made through it is seen by every chooser.
UslugeDijaloga& uslugeDijaloga() {
    static UslugeDijaloga u;
    return u;
}

// Adds the sign-out button, the order notice and three timers to the base dialog, then reads the
// till's row. The timers are only created here; starting them is left to FormShow and
// IzborOdjaveDjelatnika, since the caller sets the table names after construction.
TfrmPOSPozicijeIzborNovo::TfrmPOSPozicijeIzborNovo(QWidget* owner, ado::TADOConnection& conn,
                                                   const QString& blagajnaID,
                                                   const QMap<QString, QString>& ekran)
    : TfrmPOSPozicijeIzbor(owner, conn, blagajnaID) {
    setObjectName(QStringLiteral("frmPOSPozicijeIzborNovo"));
    btnOdjava = new QPushButton(QStringLiteral("Odjava"), pnlDno);
    btnOdjava->setObjectName(QStringLiteral("btnOdjava"));
    btnOdjava->setMinimumHeight(48);
    btnOdjava->setMinimumWidth(110);
    // The cast relies on the base class having given pnlDno a box layout. Index 0 puts the button
    // in front of the base class's own buttons, and the order notice follows at index 1.
    static_cast<QBoxLayout*>(pnlDno->layout())->insertWidget(0, btnOdjava);
    imgNovaNarudzba = new QLabel(QStringLiteral("Nove narudžbe"), this);
    imgNovaNarudzba->setObjectName(QStringLiteral("imgNovaNarudzba"));
    imgNovaNarudzba->setToolTip(QStringLiteral("Postoje nove narudžbe"));
    imgNovaNarudzba->setAlignment(Qt::AlignCenter);
    imgNovaNarudzba->setStyleSheet(QStringLiteral(
        "QLabel { background: orange; color: white; font-weight: bold; border-radius: 8px; }"));
    imgNovaNarudzba->setFixedSize(140, 48);
    imgNovaNarudzba->hide();
    // A QLabel has no clicked signal, so a touch on the notice is picked up in eventFilter.
    imgNovaNarudzba->installEventFilter(this);
    static_cast<QBoxLayout*>(pnlDno->layout())->insertWidget(1, imgNovaNarudzba);
    timerOdjava = new QTimer(this);
    timerOdjava->setObjectName(QStringLiteral("timerOdjava"));
    timerOdjava->setInterval(1000);
    TimerProvjeraAktivnihPozicija = new QTimer(this);
    TimerProvjeraAktivnihPozicija->setObjectName(QStringLiteral("TimerProvjeraAktivnihPozicija"));
    TimerProvjeraAktivnihPozicija->setInterval(5000);
    timerProvjeraWelmoServiceNarudzbi = new QTimer(this);
    timerProvjeraWelmoServiceNarudzbi->setObjectName(QStringLiteral("timerProvjeraWelmoServiceNarudzbi"));
    framework::On(btnOdjava, &QPushButton::clicked, this, [this] { IzborOdjaveDjelatnika(); });
    framework::On(timerOdjava, &QTimer::timeout, this, [this] { timerOdjavaTimer(); });
    framework::On(TimerProvjeraAktivnihPozicija, &QTimer::timeout, this,
                  [this] { TimerProvjeraAktivnihPozicijaTimer(); });
    framework::On(timerProvjeraWelmoServiceNarudzbi, &QTimer::timeout, this,
                  [this] { timerProvjeraWelmoServiceNarudzbiTimer(); });
    // Typing a number selects its table when the edit is finished (Enter or loss of focus), not at
    // each digit, so entering 12 does not first jump to table 1.
    framework::On(edtPozicija, &QLineEdit::editingFinished, this, [this] { edtPozicijaChange(); });
    // Without a till there is no row to read: the organisation and unit IDs stay empty, the
    // magnetic identification stays off and no window size is set here.
    if (blagajnaID.isEmpty())
        return;
    // The till's row, then the settings file's [SCREEN] keys before its own.
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ID, RadnaOrganizacijaID, PoslovnaJedinicaID, PostavkeIzgledaVisina, "
                      "PostavkeIzgledaSirina, PostavkeIzgledaCijeliEkran, "
                      "ISNULL(InicijalnoUkljuciMagnetniIdentifikatorDjelatnika, 0) AS Magnetni FROM "
                      "POSBlagajnaBlagajne WHERE ID::text = " +
                      rtl::QuotedStr(bezZagrada(blagajnaID)));
        q.Open();
        if (!q.IsEmpty()) {
            radnaOrganizacijaID_ = q.FieldByName("RadnaOrganizacijaID").AsString();
            poslovnaJedinicaID_ = q.FieldByName("PoslovnaJedinicaID").AsString();
            magnetniIdentifikator_ = q.FieldByName("Magnetni").AsInteger() != 0;
        }
        // An absent row counts as "not full screen, 0 by 0". The values are kept in the ini fields
        // because the size itself is applied later, in FormShow.
        const ProzorPozicija p = PostavkeProzoraPozicija(
            ekran, !q.IsEmpty() && q.FieldByName("PostavkeIzgledaCijeliEkran").AsInteger() != 0,
            q.IsEmpty() ? 0 : q.FieldByName("PostavkeIzgledaVisina").AsInteger(),
            q.IsEmpty() ? 0 : q.FieldByName("PostavkeIzgledaSirina").AsInteger());
        iniZaslonPozicijeCijeliEkran = p.cijeliEkran;
        iniZaslonPozicijeVisina = p.visina;
        iniZaslonPozicijeSirina = p.sirina;
        if (p.cijeliEkran)
            setWindowState(windowState() | Qt::WindowMaximized);
    } catch (const std::exception& e) {
        greska("Greška u FormCreate:", e);
    }
}

TfrmPOSPozicijeIzborNovo::~TfrmPOSPozicijeIzborNovo() {
    // The edit loses the focus while the window goes: its check must not run then.
    QObject::disconnect(edtPozicija, nullptr, this, nullptr);
}

// Read from the database at each call, so a changed setting takes effect at the next confirmation.
// MAX gives NULL on an empty table, which ISNULL turns into 0, meaning off; with several rows one
// that is switched on is enough. The cast to int is there because PostgreSQL has no MAX for
// booleans.
bool TfrmPOSPozicijeIzborNovo::provjeraAktivnihPozicija() const {
    return conn_.ExecuteScalar("SELECT ISNULL(MAX(POSProvjeraAktivnihPozicija::int), 0) FROM PostavkeOpce")
               .toInt() != 0;
}

void TfrmPOSPozicijeIzborNovo::FormShow() {
    izlazIzIzboraDjelatnika = false;
    InitCjenik = 0;
    try {
        // A size is applied only when both dimensions are positive and the window is not full
        // screen; a height of 600 with a width of 0 leaves the size alone.
        if (!blagajnaID_.isEmpty() && !iniZaslonPozicijeCijeliEkran && iniZaslonPozicijeVisina > 0 &&
            iniZaslonPozicijeSirina > 0)
            resize(iniZaslonPozicijeSirina, iniZaslonPozicijeVisina);
    } catch (const std::exception& e) {
        greska("Greška u FormShow Postavke izgleda zaslona:", e);
    }
    // The result is remembered so that done releases position 0 only if this chooser obtained the
    // lock.
    zakljucanaNula_ = funkcije::ZakljucajPoziciju(conn_, FNazivTabliceZaglavlja, 0, true);
    UcitajProstoreIStolove();
    // Must follow the loading of the plan: the room bar is made from the list that NacrtanProstor
    // fills while the rooms are drawn.
    FokusProstora();
    if (provjeraAktivnihPozicija())
        TimerProvjeraAktivnihPozicija->start();
    // Online orders: the unit's interval counts seconds.
    try {
        const QString interval =
            conn_
                .ExecuteScalar(
                    "SELECT ProvjeraWelmoServiceNarudzbi_IntervalMinuta FROM FakturiranjePoslovneJedinice "
                    "WHERE ID::text = " +
                    rtl::QuotedStr(bezZagrada(poslovnaJedinicaID_)))
                .toString();
        const QString api =
            conn_.ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1")
                .toString();
        const int ms = IntervalProvjereNarudzbi(interval, api);
        timerProvjeraWelmoServiceNarudzbi->setInterval(ms);
        // A result of 0 or less means no polling. The timer must then be stopped explicitly,
        // because a running QTimer with interval 0 would fire on every pass of the event loop.
        if (ms > 0)
            timerProvjeraWelmoServiceNarudzbi->start();
        else
            timerProvjeraWelmoServiceNarudzbi->stop();
    } catch (const std::exception& e) {
        greska("Greška u FormShow:", e);
    }
    edtPozicija->clear();
    edtPozicija->setFocus();
}

// Collects the occupied positions once, before the first table is drawn, so that BojaStola needs
// only a set lookup instead of a query per table. With no items table name, or after a failed
// query, the set stays empty and the plan is still built, with every table lime.
void TfrmPOSPozicijeIzborNovo::PrijeGradnje() {
    arrPopisProstora.clear();
    promet_.clear();
    if (FNazivTabliceStavke.isEmpty())
        return;
    try {
        promet_ = PozicijeSPrometom(conn_, FNazivTabliceStavke);
    } catch (const std::exception& e) {
        greska("Greška u FormShow Ukupan iznos:", e);
    }
}

// Remembers the panel name and caption of each room in drawing order; FokusProstora turns them
// into buttons.
void TfrmPOSPozicijeIzborNovo::NacrtanProstor(const ProstorPlana& p) {
    arrPopisProstora << recPanelPodaci{p.prName, p.prOznaka};
}

// Shows the bare table number, in place of the receipt total that the classic chooser writes.
QString TfrmPOSPozicijeIzborNovo::NatpisStola(const StolPlana& s) {
    return QString::number(s.stOznaka);
}

QColor TfrmPOSPozicijeIzborNovo::BojaStola(const StolPlana& s) {
    return promet_.contains(s.stOznaka) ? kStolSPrometom : kStolSlobodan;
}

// Builds the bar of room buttons and uses up arrPopisProstora. A second call without a fresh plan
// therefore just removes the old bar.
void TfrmPOSPozicijeIzborNovo::FokusProstora() {
    // The old bar is deleted at once, not with deleteLater, so two bars with the same object name
    // do not exist side by side. findChildren returns its own list, which makes deleting inside
    // the loop possible.
    for (QFrame* p : findChildren<QFrame*>())
        if (p->objectName().startsWith(QLatin1String("pnlIzborProstora")))
            delete p;
    if (arrPopisProstora.isEmpty())
        return;
    auto* pnl = new QFrame(this);
    pnl->setObjectName(QStringLiteral("pnlIzborProstora"));
    pnl->hide();
    int top = 3;
    int zadnji = 3;
    QSet<QString> imena;
    for (const recPanelPodaci& r : std::as_const(arrPopisProstora)) {
        // The button's name carries the room panel's name after a three-letter prefix;
        // btnNazivProstoraOnClick cuts the prefix off to find the panel again.
        const QString ime = "btn" + r.PanelName;
        if (imena.contains(ime))
            continue; // a name clash: that button is left out
        imena.insert(ime);
        auto* b = new QPushButton(r.PanelCaption, pnl);
        b->setObjectName(ime);
        b->setGeometry(3, top, 86, 36);
        framework::On(b, &QPushButton::clicked, this, [this, ime] { btnNazivProstoraOnClick(ime); });
        zadnji = top;
        // A button is 36 high and followed by a gap of 3. Three rooms sit at 3, 42 and 81, so
        // zadnji ends at 81 and the bar becomes 81 + 36 + 3 = 120 high.
        top += 39;
    }
    const QRect plan = sbPozicije->geometry();
    // The bar is a child of the dialog and not of the scrolled plan, so it stays in place while
    // the plan scrolls. Its right edge lies 26 pixels inside the scroll area, and raise keeps it
    // above the plan.
    pnl->setGeometry(plan.left() + plan.width() - 92 - 26, plan.top() + 12, 92, zadnji + 36 + 3);
    pnl->show();
    pnl->raise();
    arrPopisProstora.clear();
}

void TfrmPOSPozicijeIzborNovo::btnNazivProstoraOnClick(const QString& nazivGumba) {
    // Rooms are direct children of the plan, so the search does not descend to the table panels
    // and their red, lime or blue stays untouched. All rooms go back to white first, which leaves
    // one highlighted room at most.
    for (QFrame* p : plan->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (p->objectName().startsWith(QLatin1String("soba")))
            ObojiPanel(p, Qt::white);
    if (QFrame* soba = PanelProstora(nazivGumba.mid(3))) {
        sbPozicije->ensureWidgetVisible(soba);
        ObojiPanel(soba, kAqua);
    }
}

// Ends the dialog with mrOk only for a positive number whose position is not locked. An empty
// edit, "abc", "0" or "-3" leaves the chooser open without a message.
void TfrmPOSPozicijeIzborNovo::btnPotvrdiClick() {
    // Taken over before any exit below, so the caller finds the price list of the selected table
    // in InitCjenik.
    if (const StolPlana* s = TekuciStol())
        InitCjenik = s->stInitCjenik;
    // Without the header table there is nothing to choose a position for, so the dialog closes as
    // cancelled before the typed number is even looked at.
    if (!funkcije::TablicaPostoji(conn_, FNazivTabliceZaglavlja)) {
        done(framework::mrCancel);
        return;
    }
    bool ok = false;
    const int pozicija = edtPozicija->text().trimmed().toInt(&ok);
    if (!ok || pozicija <= 0)
        return;
    // With the check for active positions switched off, locks are not consulted and the number is
    // accepted at once.
    if (!provjeraAktivnihPozicija()) {
        done(framework::mrOk);
        return;
    }
    int zakljucanih = 0;
    try {
        // If the lock state can't be read, the position is not accepted: the error is shown and
        // the cashier stays in the chooser.
        zakljucanih = BrojZakljucanihPozicija(conn_, FNazivTabliceZaglavlja, pozicija);
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće provjeriti zaključane pozicije. \r\n" + QString::fromUtf8(e.what()));
        return;
    }
    if (zakljucanih == 0) {
        done(framework::mrOk);
        return;
    }
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Information;
    r.title = QStringLiteral("Pozicija");
    r.text = QStringLiteral("Pozicija je zaključana.");
    r.customButtons = {QStringLiteral("Otključaj"), QStringLiteral("OK")};
    // The first custom button, "Otključaj", answers with kCustomButtonBase. Any other answer keeps
    // the lock and returns to the plan.
    if (framework::dialogSeam().message(r) != framework::kCustomButtonBase)
        return;
    funkcije::ZakljucajPoziciju(conn_, FNazivTabliceZaglavlja, pozicija, false);
    done(framework::mrOk);
}

// Runs at each tick while the chooser is open. It first asks for a header change newer than
// ZadnjiRefreshTime; an empty answer means nothing changed, and the heavier recolouring query is
// skipped.
void TfrmPOSPozicijeIzborNovo::TimerProvjeraAktivnihPozicijaTimer() {
    if (!funkcije::TablicaPostoji(conn_, FNazivTabliceZaglavlja)) {
        done(framework::mrCancel);
        return;
    }
    try {
        const QString zadnji = ZadnjaPromjenaZaglavlja(conn_, FNazivTabliceZaglavlja, ZadnjiRefreshTime);
        if (zadnji.isEmpty())
            return;
        ZadnjiRefreshTime = zadnji;
        ProvjeriUkupneIznose();
    } catch (const std::exception& e) {
        greska("Greška u TimerProvjeraAktivnihPozicija:", e);
    }
}

// Repaints only the positions changed since UkupnoZadnjiUpdateTime and tells whether there were
// any. An error is shown and reported as no change.
bool TfrmPOSPozicijeIzborNovo::ProvjeriUkupneIznose() {
    try {
        const QList<PromjenaPozicije> promjene =
            PromjenePozicija(conn_, FNazivTabliceZaglavlja, FNazivTabliceStavke, UkupnoZadnjiUpdateTime);
        if (promjene.isEmpty())
            return false;
        // The time in the first entry becomes the starting point of the next query, so this method
        // depends on the order in which PromjenePozicija returns its list.
        UkupnoZadnjiUpdateTime = promjene.first().zadnjiUpdateTime;
        for (const PromjenaPozicije& p : promjene)
            if (!p.stName.isEmpty())
                ObojiPanel(PanelStola(p.stName), p.imaStavki ? kStolSPrometom : kStolSlobodan);
        return true;
    } catch (const std::exception& e) {
        greska("Greška u ProvjeriUkupneIznose:", e);
        return false;
    }
}

// One second of the idle countdown. A limit of 0 or less switches it off; otherwise the window's
// active state is passed on, the button shows the seconds left, and when the time is up the
// cashier must identify again.
void TfrmPOSPozicijeIzborNovo::timerOdjavaTimer() {
    if (odbrojavanje.SekundeDoOdjave <= 0)
        return;
    try {
        const bool odjava = odbrojavanje.Sekunda(isActiveWindow());
        btnOdjava->setText(QString::number(odbrojavanje.PreostaloDoOdjave));
        if (odjava)
            IzborOdjaveDjelatnika();
    } catch (const std::exception& e) {
        greska("Greška u timerOdjavaTimer:", e);
    }
}

// Asks for a cashier until one is identified or leaving is confirmed. Returns false only for a
// confirmed exit, where izlazIzIzboraDjelatnika tells the caller that this was more than a
// cancelled choice; an exception is shown and gives true.
bool TfrmPOSPozicijeIzborNovo::IzborOdjaveDjelatnika() {
    try {
        for (;;) {
            // The countdown must rest while the identification is open, or it could run out and
            // call this method again on top of itself.
            if (timerOdjavaAktivan)
                timerOdjava->stop();
            bool izlaz = false;
            for (;;) {
                const IdentifikacijaDjelatnika d = uslugeDijaloga().IdentificirajDjelatnika(
                    this, magnetniIdentifikator_, radnaOrganizacijaID_);
                if (d.rezultat == framework::mrOk) {
                    izabraniDjelatnik = d.djelatnikID;
                    break;
                }
                // Cancel and kMrContinue both lead to the exit question. Any other result that is
                // not mrOk simply shows the identification again.
                if (d.rezultat == framework::mrCancel || d.rezultat == kMrContinue) {
                    izlaz = true;
                    break;
                }
            }
            if (timerOdjavaAktivan) {
                odbrojavanje.Pokreni();
                timerOdjava->start();
            }
            edtPozicija->setFocus();
            if (!izlaz)
                return true;
            // Stopped again for the time of the question. A "no" goes back to the start of the
            // outer loop and to a new identification, so the plan can't be used without a cashier.
            if (timerOdjavaAktivan)
                timerOdjava->stop();
            if (framework::AskYesNo(QStringLiteral("Da li želite izaći iz izdavanja računa ?"),
                                    framework::MessageKind::Confirmation) == QMessageBox::Yes) {
                izlazIzIzboraDjelatnika = true;
                done(framework::mrCancel);
                return false;
            }
        }
    } catch (const std::exception& e) {
        greska("Greška u IzborOdjaveDjelatnika:", e);
        return true;
    }
}

// Asks for orders neither taken nor refused, from one day back to one day ahead. No answer from
// the service ends the tick silently, and the next tick tries again.
void TfrmPOSPozicijeIzborNovo::timerProvjeraWelmoServiceNarudzbiTimer() {
    const QDateTime sada = QDateTime::currentDateTime();
    const QString oblik = QStringLiteral("MM.dd.yyyy. hh:mm:ss");
    const std::optional<QJsonObject> odgovor =
        uslugeDijaloga().PozoviWebApi(QStringLiteral("getorders"), QStringLiteral("POST"),
                                      {{QStringLiteral("narudzbaPreuzeta"), QStringLiteral("False")},
                                       {QStringLiteral("narudzbaOdbijena"), QStringLiteral("False")},
                                       {QStringLiteral("startdate"), sada.addDays(-1).toString(oblik)},
                                       {QStringLiteral("enddate"), sada.addDays(1).toString(oblik)}});
    if (!odgovor)
        return;
    const NarudzbeStolova n = ProcitajNarudzbeStolova(*odgovor);
    for (int stol : n.stolovi) {
        // An order for a number that is no position leaves the plan alone.
        if (!ImaPoziciju(stol) || !IdiNaPoziciju(stol))
            continue;
        // IdiNaPoziciju has just made the order's table the current row, which is why TekuciStol
        // gives the panel to paint. The blue lasts until ProvjeriUkupneIznose finds a change for
        // that position.
        if (const StolPlana* s = TekuciStol())
            ObojiPanel(PanelStola(s->stName), kPlava);
    }
    if (n.postoje)
        PrikaziPnlWelmoServiceInfo();
}

void TfrmPOSPozicijeIzborNovo::PrikaziPnlWelmoServiceInfo() {
    imgNovaNarudzba->hide();
    imgNovaNarudzba->show();
}

// Opens the order review and then behaves as if the cashier had typed the table number it returned
// and confirmed it, including the lock check.
void TfrmPOSPozicijeIzborNovo::imgNovaNarudzbaClick() {
    imgNovaNarudzba->hide();
    const QString FOutBrojStola = uslugeDijaloga().PregledajNarudzbe(
        this, PregledNarudzbi{FNazivTabliceZaglavlja, FNazivTabliceStavke, radnaOrganizacijaID_,
                              poslovnaJedinicaID_, blagajnaID_});
    // Hidden a second time because the order timer is not stopped for the review and may have
    // brought the notice back meanwhile.
    imgNovaNarudzba->hide();
    ProvjeriUkupneIznose();
    edtPozicija->setText(FOutBrojStola);
    // setText does not emit editingFinished, so the table has to be selected by hand before the
    // confirmation reads the current row.
    edtPozicijaChange();
    btnPotvrdiClick();
}

bool TfrmPOSPozicijeIzborNovo::eventFilter(QObject* o, QEvent* e) {
    if (o == imgNovaNarudzba) {
        if (e->type() == QEvent::MouseButtonRelease)
            framework::Guard([this] { imgNovaNarudzbaClick(); });
        // The event is not consumed, so the label still gets its normal handling after the click.
        return false;
    }
    return TfrmPOSPozicijeIzbor::eventFilter(o, e);
}

void TfrmPOSPozicijeIzborNovo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        framework::Guard([this] { IzborOdjaveDjelatnika(); });
        return;
    }
    TfrmPOSPozicijeIzbor::keyPressEvent(e);
}

// The dialog's own ways out pass through here. Timers stop first, so no tick can start work on a
// closing window, and the lock on position 0 is released before the base class ends the dialog.
// Clearing the flag keeps a repeated call from unlocking twice.
void TfrmPOSPozicijeIzborNovo::done(int r) {
    timerOdjava->stop();
    TimerProvjeraAktivnihPozicija->stop();
    timerProvjeraWelmoServiceNarudzbi->stop();
    if (zakljucanaNula_)
        funkcije::ZakljucajPoziciju(conn_, FNazivTabliceZaglavlja, 0, false);
    zakljucanaNula_ = false;
    TfrmPOSPozicijeIzbor::done(r);
}

} // namespace pos::dijalozi
