/*
 * Builds and runs three fixed-asset dialogs: one deletes depreciation entries up to a chosen date,
 * one initialises a euro book from a kuna book, and one gathers the parameters of six kinds of
 * printed report. Each constructor creates just the controls; the first FormShow fills them from
 * the database, and the main button checks the input, calls the data functions and reports the
 * outcome. The report dialog chooses its controls by kind, so controls a kind lacks stay null and
 * later code tests for that. Combo rows carry the record's ID as item data, with empty data
 * standing for no choice. In several radio groups the button's position is itself the value handed
 * on, which ties the order on screen to the enums.
 */
#include "assets/TfrmOsnovnaDijalozi.h"

#include "assets/Amortizacija.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "tax/XmlEPorezne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace assets {

namespace {

// Dereferences the connection held by the shell hooks at each call, so connMain has to be set
// before a dialog is shown or a button pressed. The dialogs borrow the connection and don't own
// it.
ado::TADOConnection& Veza() {
    return *framework::shellHooks().connMain;
}

// Refills a combo from a query. The query has to return columns called Naziv and ID, which is why
// computed texts are aliased to Naziv. Rows keep the query's order, and repeated calls are fine
// because the old rows are cleared first.
void PopuniListu(QComboBox* c, const QString& sql, bool prazan, const QString& sve = {}) {
    c->clear();
    // The optional first row has an empty string as its data. Callers test
    // currentData().toString().isEmpty(), which is also true for a combo without rows, so one test
    // covers both "nothing chosen" and "nothing to choose". Handlers that reset a choice rely on
    // this row being index 0.
    if (prazan)
        c->addItem(sve, QString());
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                   q.FieldByName(QStringLiteral("ID")).AsString());
}

// A null edit gives an invalid date. That lets btnPrikaziClick read date edits which the current
// kind of report doesn't build, and the caller has to check isValid() wherever the date matters.
// Text that is no real day, such as 31.2.2024, is invalid too.
QDate Dan(const QLineEdit* e) {
    return e ? QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy")) : QDate();
}

// Writes day and month with two digits, so 1 March 2024 becomes 01.03.2024, a text that Dan reads
// back. An invalid date gives an empty string.
QString Tekst(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Every ID joined into SQL text in these dialogs passes through here. Keep to that when adding a
// query, so the form of a key literal is decided in one place.
QString Literal(const QString& id) {
    return funkcije::KljucLiteral(id);
}

// The button is owned by the parent widget w; the layout just places it. The object name is set as
// well as the member, so the control can also be found by name.
QPushButton* NoviGumb(QWidget* w, QLayout* l, const QString& ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, w);
    b->setObjectName(ime);
    l->addWidget(b);
    return b;
}

// The optional text is the starting value, set before the caller connects anything, so it triggers
// no handler.
QLineEdit* NoviEdit(QWidget* w, QFormLayout* f, const QString& ime, const QString& natpis,
                    const QString& tekst = {}) {
    auto* e = new QLineEdit(tekst, w);
    e->setObjectName(ime);
    f->addRow(natpis, e);
    return e;
}

// A choice with its caption, the caption named after it ("leOsnovnaKnjige" beside "lbOsnovnaKnjige").
QComboBox* NoviIzbor(QWidget* w, QFormLayout* f, const QString& ime, const QString& natpis) {
    auto* c = new QComboBox(w);
    c->setObjectName(ime);
    // Without a caption the row gets no label widget, so there is no "lb" object to look up for
    // it.
    if (natpis.isEmpty()) {
        f->addRow(QString(), c);
        return c;
    }
    auto* l = new QLabel(natpis, w);
    // mid(2) drops the first two characters whatever they are, so the combo's name has to start
    // with a two-letter prefix. A three-letter one would leave its last letter inside the
    // caption's name.
    l->setObjectName(QStringLiteral("lb") + ime.mid(2));
    f->addRow(l, c);
    return c;
}

// Builds a titled group of radio buttons and returns them in the order of stavke. Callers depend
// on that order: they cast the position of the checked button to an enum or pass it on as a
// number, so an inserted or moved entry changes the meaning of those after it.
QList<QRadioButton*> NovaRadija(QWidget* w, QVBoxLayout* glavni, const QString& naslov,
                                const QList<std::pair<const char*, const char*>>& stavke, int odabran) {
    auto* g = new QGroupBox(naslov, w);
    auto* l = new QVBoxLayout(g);
    QList<QRadioButton*> r;
    for (const auto& [ime, natpis] : stavke) {
        // All buttons get the group box as parent. Qt makes radio buttons with the same parent
        // exclude each other, so the parent is what forms the group, not the layout.
        auto* b = new QRadioButton(QString::fromUtf8(natpis), g);
        b->setObjectName(QString::fromLatin1(ime));
        l->addWidget(b);
        r << b;
    }
    // odabran has to be a valid index of stavke, as at() does no fallback. The default is checked
    // before the caller can connect to the buttons, so handlers depending on it must be run once
    // by hand.
    r.at(odabran)->setChecked(true);
    glavni->addWidget(g);
    return r;
}

// The default state is set before the caller gets the box and can connect to it, so building a
// dialog runs no click logic.
QCheckBox* NovaKvacica(QWidget* w, QLayout* l, const QString& ime, const QString& natpis, bool zadano) {
    auto* c = new QCheckBox(natpis, w);
    c->setObjectName(ime);
    c->setChecked(zadano);
    l->addWidget(c);
    return c;
}

} // namespace

// Creates controls and connections but reads nothing from the database; the list of books and the
// proposed date come with the first FormShow.
TfrmOsnovnaBrisanjeAmortizacijeNaDatum::TfrmOsnovnaBrisanjeAmortizacijeNaDatum(QWidget* owner,
                                                                               const QString& ro)
    : TfrmInheritForm(owner), ro_(ro) {
    setObjectName(QStringLiteral("frmOsnovnaBrisanjeAmortizacijeNaDatum"));
    SetCaption(QStringLiteral("Brisanje amortizacije na datum"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    dtpNaDatum = NoviEdit(this, f, QStringLiteral("dtpNaDatum"), QStringLiteral("Na datum:"));
    leOsnovnaKnjige =
        NoviIzbor(this, f, QStringLiteral("leOsnovnaKnjige"), QStringLiteral("Inventarna knjiga:"));
    cbBrisiBezDokumenta = NovaKvacica(this, v, QStringLiteral("cbBrisiBezDokumenta"),
                                      QStringLiteral("Briši i stavke koje nemaju popunjen dokument"), false);
    auto* d = new QHBoxLayout;
    v->addLayout(d);
    btnPotvrdi = NoviGumb(this, d, QStringLiteral("btnPotvrdi"), QStringLiteral("&Potvrdi"));
    btnOdustani = NoviGumb(this, d, QStringLiteral("btnOdustani"), QStringLiteral("&Odustani"));
    // A framed label serves as the bottom panel; it carries no text and has a minimum height so
    // that it stays visible and can be clicked.
    pnlDno = new QLabel(this);
    pnlDno->setObjectName(QStringLiteral("pnlDno"));
    pnlDno->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlDno->setMinimumHeight(18);
    // A click on the bottom panel switches the display of the run's statements.
    prikazUpita = new framework::PrikazUpita(pnlDno, false);
    v->addWidget(pnlDno);
    // The handler works on the database and may throw, and Qt doesn't support an exception leaving
    // a slot, so the call goes through framework::Guard. Cancelling merely closes the dialog and
    // is connected directly.
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

// The form may be shown more than once, but the lists and the date are filled on the first showing
// alone, so that what the user has chosen isn't overwritten.
void TfrmOsnovnaBrisanjeAmortizacijeNaDatum::FormShow() {
    TfrmInheritForm::FormShow();
    if (postavljeno_)
        return;
    postavljeno_ = true;
    // No blank row here: the deletion needs a book, so the first one by name is preselected. The
    // choice is then empty just when the table holds no books, which btnPotvrdiClick checks for.
    PopuniListu(leOsnovnaKnjige, QStringLiteral("SELECT ID, Naziv FROM OsnovnaKnjige ORDER BY Naziv"), false);
    if (leOsnovnaKnjige->count() == 0)
        framework::ShowMessage(QStringLiteral("Nisu definirane knjige osnovnih sredstava!"));
    // Proposes the date of the entity's latest entry. The query doesn't filter by book, so the
    // proposal stays the same whichever book is chosen.
    const QVariant d = Veza().ExecuteScalar(
        "SELECT MAX(OsnovnaStavke.Datum) FROM OsnovnaStavke INNER JOIN OsnovnaZaglavlja ON "
        "OsnovnaStavke.ZaglavljeID = OsnovnaZaglavlja.ID WHERE RadnaOrganizacijaID = " +
        Literal(ro_));
    // MAX over no rows still returns one row, holding NULL. The edit is then left blank and
    // btnPotvrdiClick goes no further until a date is typed.
    dtpNaDatum->setText(d.isNull() ? QString() : Tekst(d.toDateTime().date()));
}

// Checks the right, the book and the date in that order and deletes only once all three hold. Each
// failed check leaves the dialog open with nothing changed.
void TfrmOsnovnaBrisanjeAmortizacijeNaDatum::btnPotvrdiClick() {
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Osnovna sredstva"),
                                                     QStringLiteral("Brisanje"), true))
        return;
    const QString knjiga = leOsnovnaKnjige->currentData().toString();
    if (knjiga.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali Inventarnu knjigu."));
        leOsnovnaKnjige->setFocus();
        return;
    }
    // Dan returns an invalid date for blank or malformed text; the cursor then goes back to the
    // edit and the deletion isn't started.
    const QDate datum = Dan(dtpNaDatum);
    if (!datum.isValid()) {
        dtpNaDatum->setFocus();
        return;
    }
    // The query text and the deletion take the same entity, book, date and checkbox. Keep the two
    // argument lists equal, or the statement on display would describe other rows than the ones
    // deleted.
    const QString upit = UpitStavkiZaBrisanje(ro_, knjiga, datum, cbBrisiBezDokumenta->isChecked());
    // Handed to the display before the deletion runs, so the statement can be seen even if the run
    // throws.
    prikazUpita->Prikazi(QStringLiteral("-- SQL.Text za dohvat:\r\n") + upit, false);
    // If this throws, the activity record, the message and accept() below are skipped, and the
    // dialog stays open with its inputs.
    const int n = ObrisiAmortizacijuNaDatum(Veza(), ro_, knjiga, datum, cbBrisiBezDokumenta->isChecked());
    prikazUpita->Prikazi(QStringLiteral("-- SQL.Text za brisanje:\r\n") + NaredbaBrisanja(upit));
    // The activity is recorded for a run that found nothing too, with a count of 0.
    framework::UpisiAktivnost(QStringLiteral("Osnovna sredstva"),
                              QStringLiteral("Brisanje amortizacije na datum"),
                              QStringLiteral("Brisanje na datum ") + dtpNaDatum->text(),
                              QStringLiteral("Ukupno obrisanih stavki: %1").arg(n));
    framework::ShowMessage(n == 0 ? QStringLiteral("Nije bilo stavki za brisanje.")
                                  : QStringLiteral("Ukupno obrisanih stavki: %1").arg(n));
    accept();
}

// Sets up the two book choices and the buttons. The lists stay empty until FormShow, and the
// window closes through btnZatvori, not after a successful run, so a further pair of books can be
// processed.
TfrmOsnovnaInicijalizacijaEuroKnjiga::TfrmOsnovnaInicijalizacijaEuroKnjiga(QWidget* owner, const QString& ro)
    : TfrmInheritForm(owner), ro_(ro) {
    setObjectName(QStringLiteral("frmOsnovnaInicijalizacijaEuroKnjiga"));
    SetCaption(QStringLiteral("Osnovna sredstva - Inicijalizacija euro knjiga"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    leIzKnjige = NoviIzbor(this, f, QStringLiteral("leIzKnjige"), QStringLiteral("Iz knjige:"));
    leUKnjigu = NoviIzbor(this, f, QStringLiteral("leUKnjigu"), QStringLiteral("U knjigu:"));
    auto* d = new QHBoxLayout;
    v->addLayout(d);
    btnInicijaliziraj =
        NoviGumb(this, d, QStringLiteral("btnInicijaliziraj"), QStringLiteral("&Inicijaliziraj"));
    btnZatvori = NoviGumb(this, d, QStringLiteral("btnZatvori"), QStringLiteral("&Zatvori"));
    connect(btnInicijaliziraj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnInicijalizirajClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// Fills both lists once, on the first showing, so later showings keep the chosen pair.
void TfrmOsnovnaInicijalizacijaEuroKnjiga::FormShow() {
    TfrmInheritForm::FormShow();
    if (postavljeno_)
        return;
    postavljeno_ = true;
    // One statement serves both lists, with the currency's name put in for %1. The name has to
    // equal Valute.Naziv exactly. As a book has a single ValutaID, the two lists share no book,
    // and source and target can't be the same one.
    const QString sql =
        QStringLiteral("SELECT K.ID, K.Naziv FROM OsnovnaKnjige K JOIN Valute V ON V.ID = K.ValutaID WHERE "
                       "V.Naziv = '%1' ORDER BY K.Naziv");
    PopuniListu(leIzKnjige, sql.arg(QStringLiteral("Kuna")), true);
    PopuniListu(leUKnjigu, sql.arg(QStringLiteral("Euro")), true);
    // findText gives -1 when no book has the expected name, and qMax(0, -1) then selects row 0,
    // the blank one. So a missing default means the user has to choose, and no arbitrary book is
    // proposed.
    leIzKnjige->setCurrentIndex(qMax(0, leIzKnjige->findText(QStringLiteral("Osnovna sredstva - kune"))));
    leUKnjigu->setCurrentIndex(qMax(0, leUKnjigu->findText(QStringLiteral("Osnovna sredstva u upotrebi"))));
}

// Starts the run after checking the right to add and that both books are chosen; the blank row in
// either list ends the click before the progress window appears.
void TfrmOsnovnaInicijalizacijaEuroKnjiga::btnInicijalizirajClick() {
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Osnovna sredstva"),
                                                     QStringLiteral("Dodavanje"), true))
        return;
    const QString iz = leIzKnjige->currentData().toString();
    const QString u = leUKnjigu->currentData().toString();
    if (iz.isEmpty() || u.isEmpty())
        return;
    // The progress window of the run, owned by the main window; the run is one transaction, so it
    // offers no cancel. It goes also when the run fails.
    QWidget* glavni =
        framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr;
    // The main window owns the progress window and may delete it, and events are processed during
    // the run. QPointer turns null when the window is destroyed, so each later use tests it first.
    // Without a main-window hook the parent is null and the window stands alone.
    QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(glavni);
    napredak->setWindowTitle(QStringLiteral("Inicijalizacija euro knjiga"));
    napredak->btnOdustani->setEnabled(false);
    napredak->show();
    // Runs on every way out of the function, including an exception the catch below doesn't take.
    // It holds napredak by reference, so it has to be declared after it: it is then destroyed
    // first, while the pointer still exists.
    const auto zatvori = qScopeGuard([&napredak] {
        if (napredak)
            napredak->close();
    });
    // The progress callback passed to InicijalizirajEuroKnjigu. It captures a local by reference,
    // so it is valid just for the duration of this click and mustn't be stored by its receiver.
    const Napredak javi = [&napredak](const QString& tekst, int korak, int koraka) {
        // The window may have been destroyed while an earlier step processed events; the run then
        // goes on without a display.
        if (!napredak)
            return;
        napredak->Label1->setText(tekst);
        // The range comes before the value, because a progress bar ignores a value outside its
        // range. At step 7 of 12, setting 7 while the range still ended at 5 would leave the bar
        // where it was.
        napredak->Progress->setRange(0, koraka);
        napredak->Progress->setValue(korak);
        // Shown at once; what the user types meanwhile waits for the end of the run.
        napredak->repaint();
        // Keeping user input out also means that a second click on btnInicijaliziraj can't start
        // another run inside this one, on the same connection.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        const int n = InicijalizirajEuroKnjigu(Veza(), ro_, iz, u, javi);
        // Closed before the result is shown, so the message box doesn't appear over a progress
        // window that has finished. The scope guard closes it again later, which has no further
        // effect.
        if (napredak)
            napredak->close();
        framework::UpisiAktivnost(
            QStringLiteral("Osnovna sredstva"), QStringLiteral("Inicijalizacija euro knjige"),
            QStringLiteral("Inicijalizacija"), QStringLiteral("Inicijalizirano zaglavlja: %1").arg(n));
        framework::ShowMessage(QStringLiteral("Inicijalizirano zaglavlja: %1").arg(n));
    } catch (const std::exception& e) {
        // When InicijalizirajEuroKnjigu throws, the count is given as 0 because the run is a
        // single transaction. The exception ends here, so the window stays open and the user can
        // try again.
        framework::ShowMessage(
            QStringLiteral("Inicijalizirano zaglavlja: 0\r\n\r\nDošlo je do greške: \r\n") +
            QString::fromUtf8(e.what()));
    }
}

namespace {

// Returns the window title as UTF-8 bytes, so callers have to convert it with fromUtf8. The switch
// has no default, which lets a compiler warn when a new VrstaIspisa is added without a title; the
// empty string covers values outside the enum.
const char* Naslov(VrstaIspisa v) {
    switch (v) {
    case VrstaIspisa::DugotrajnaImovina:
        return "Osnovna sredstva - Popis dugotrajne imovine";
    case VrstaIspisa::Inventar:
        return "Popis inventara";
    case VrstaIspisa::InventarPoNosiocu:
        return "Popis inventara po nosiocu";
    case VrstaIspisa::KnjigaInventara:
        return "Osnovna sredstva - Knjiga inventara";
    case VrstaIspisa::InventarnaKartica:
        return "Osnovna sredstva - Inventarna kartica";
    case VrstaIspisa::PregledKnjizenja:
        return "Osnovna sredstva - Pregled knjiženja inventara";
    }
    return "";
}

// A double click on a date edit puts today into it.
class DanasNaDvostrukiKlik : public QObject {
public:
    // Makes itself a child of the edit it watches. It is deleted together with the edit, so e_
    // can't outlive its target, and the caller can create it with a bare new and keep no pointer.
    explicit DanasNaDvostrukiKlik(QLineEdit* e) : QObject(e), e_(e) { e->installEventFilter(this); }

protected:
    // Returning true ends the handling of the double click, so the edit doesn't go on to select a
    // word in the new date. Other events go to the base class unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == e_ && e->type() == QEvent::MouseButtonDblClick) {
            e_->setText(Tekst(QDate::currentDate()));
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QLineEdit* e_;
};

} // namespace

// Builds one of six dialogs from shared and kind-specific parts: the book, then
// izgradiDugotrajnuImovinu or izgradiPopis, then izgradiInventar for the two inventory lists, then
// the buttons. Pointers to controls that a kind doesn't build have to be null, because FormShow,
// PodesiMaxBroj, PotvrdiKonto and Dan tell the kinds apart by testing them.
TfrmOsnovnaIspis::TfrmOsnovnaIspis(QWidget* owner, VrstaIspisa vrsta, const QString& ro)
    : TfrmInheritForm(owner), Vrsta(vrsta), ro_(ro) {
    // The name ends in the number of the enum value, so the kind with value 2 is frmOsnovnaIspis2.
    // Reordering VrstaIspisa would rename the windows.
    setObjectName(QStringLiteral("frmOsnovnaIspis%1").arg(static_cast<int>(vrsta)));
    SetCaption(QString::fromUtf8(Naslov(vrsta)));
    // The parameters on the left, the buttons below them. The long-term assets list and the
    // inventory lists keep what is chosen less often on their second page ("Dodatno": the order,
    // the grouping and the options of the form; the lists' grouping, order and columns), so that
    // each dialog fits the main window's workspace on a screen of 1000 points.
    const bool inventar = vrsta == VrstaIspisa::Inventar || vrsta == VrstaIspisa::InventarPoNosiocu;
    auto* okvir = new QVBoxLayout(this);
    auto* stupci = new QHBoxLayout;
    // These two columns exist just for the kinds with a second page. They are passed to
    // izgradiDugotrajnuImovinu and izgradiInventar, which run for exactly those kinds, so neither
    // receives a null layout.
    QVBoxLayout* dodatno = nullptr;
    QVBoxLayout* dodatnoDesno = nullptr;
    if (vrsta == VrstaIspisa::DugotrajnaImovina || inventar) {
        pcStranice = new QTabWidget(this);
        pcStranice->setObjectName(QStringLiteral("pcStranice"));
        auto* osnovno = new QWidget(pcStranice);
        // The still empty layout is given to the page and filled later. Controls created with the
        // dialog as parent move to the page when they are added, since a layout gives its widgets
        // the parent widget it belongs to.
        osnovno->setLayout(stupci);
        pcStranice->addTab(osnovno, QStringLiteral("&Osnovno"));
        auto* druga = new QWidget(pcStranice);
        auto* dvaStupca = new QHBoxLayout(druga);
        dodatno = new QVBoxLayout;
        dodatnoDesno = new QVBoxLayout;
        dvaStupca->addLayout(dodatno);
        dvaStupca->addLayout(dodatnoDesno);
        pcStranice->addTab(druga, QStringLiteral("&Dodatno"));
        okvir->addWidget(pcStranice);
    } else {
        okvir->addLayout(stupci);
    }
    auto* v = new QVBoxLayout;
    stupci->addLayout(v);
    auto* desno = new QVBoxLayout;
    stupci->addLayout(desno);
    auto* f = new QFormLayout;
    v->addLayout(f);
    const QDate danas = QDate::currentDate();
    // The default period is the whole current calendar year: a dialog opened on 15 March 2024
    // proposes 01.01.2024 to 31.12.2024.
    const QString pocetak = Tekst(QDate(danas.year(), 1, 1));
    const QString kraj = Tekst(QDate(danas.year(), 12, 31));
    leOsnovnaKnjige =
        NoviIzbor(this, f, QStringLiteral("leOsnovnaKnjige"), QStringLiteral("Inventarna knjiga:"));
    // The inventory book and the card have no filter by depreciation group. The pointer stays null
    // for them; FormShow tests it, and btnPrikaziClick reads it in the branches of the other kinds
    // alone.
    if (vrsta != VrstaIspisa::KnjigaInventara && vrsta != VrstaIspisa::InventarnaKartica)
        leOsnovnaAmortizacijskeSkupine = NoviIzbor(this, f, QStringLiteral("leOsnovnaAmortizacijskeSkupine"),
                                                   QStringLiteral("Amortizacijska skupina:"));
    if (vrsta == VrstaIspisa::DugotrajnaImovina)
        izgradiDugotrajnuImovinu(f, v, dodatno, pocetak, kraj);
    else
        izgradiPopis(f, v, danas, pocetak, kraj);
    // Comes after izgradiPopis, which has already made the number, date and item choices of these
    // lists. The rows added here go below those on the same form.
    if (inventar)
        izgradiInventar(f, v, dodatno, dodatnoDesno, pocetak, kraj);
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* d = new QHBoxLayout(pnlBottom);
    d->setContentsMargins(0, 0, 0, 0);
    okvir->addWidget(pnlBottom);
    btnPrikazi = NoviGumb(pnlBottom, d, QStringLiteral("btnPrikazi"), QStringLiteral("&Prikaži"));
    btnZatvori = NoviGumb(pnlBottom, d, QStringLiteral("btnZatvori"), QStringLiteral("&Zatvori"));
    // The long-term assets list and the posting overview: a double click on the bottom panel
    // switches the display of the statement.
    if (vrsta == VrstaIspisa::DugotrajnaImovina || vrsta == VrstaIspisa::PregledKnjizenja)
        prikazUpita = new framework::PrikazUpita(pnlBottom, true);
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    // Connected before the list is filled, so filling would fire it for the first row added.
    // FormShow blocks the signal while it fills and calls PodesiMaxBroj itself afterwards.
    connect(leOsnovnaKnjige, &QComboBox::currentIndexChanged, this,
            [this] { framework::Guard([this] { qOsnovnaKnjigeAfterScroll(); }); });
    // The lists and the book: the number edits serve the number criterion only, the dates the
    // date criterion; the inventory list's write-off dates serve their own choice only.
    if (inventar || vrsta == VrstaIspisa::KnjigaInventara) {
        for (QRadioButton* r : {rbPoBroju, rbPoDatumu})
            connect(r, &QRadioButton::toggled, this, [this] { rbPoBrojuClick(); });
        // The default button was checked before these connections existed, so the handler is run
        // once to bring the edits into line. Switching fires it twice, once per button, which does
        // no harm because it works out the state afresh.
        rbPoBrojuClick();
    }
    // These edits exist for the plain inventory list alone, so the pointer doubles as the test for
    // the kind. The call at the end sets the first state, as above.
    if (dtpOdDatumaRasknjizenja) {
        for (QRadioButton* r : rbStavke)
            connect(r, &QRadioButton::toggled, this, [this] { rbPoDatumuRasknjizenjaClick(); });
        rbPoDatumuRasknjizenjaClick();
    }
}

// The long-term assets list: the acquisition period and account, the form and its e-filing file.
void TfrmOsnovnaIspis::izgradiDugotrajnuImovinu(QFormLayout* f, QVBoxLayout* v, QVBoxLayout* dodatno,
                                                const QString& pocetak, const QString& kraj) {
    // The period is that of the acquisition dates.
    auto* lbDatumNabave = new QLabel(QStringLiteral("Datum nabave:"), this);
    lbDatumNabave->setObjectName(QStringLiteral("lbDatumNabave"));
    // A single widget given to addRow spans both columns, so the label acts as a heading over the
    // two dates.
    f->addRow(lbDatumNabave);
    dtpOdDatuma = NoviEdit(this, f, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"), pocetak);
    dtpDoDatuma = NoviEdit(this, f, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"), kraj);
    auto* gumbi = new QHBoxLayout;
    btnDatumGodinaTekuca = NoviGumb(this, gumbi, QStringLiteral("btnDatumGodinaTekuca"), QStringLiteral("T"));
    btnDatumGodinaTekuca->setToolTip(QStringLiteral("Cijela tekuća godina"));
    btnDatumProslaGodina = NoviGumb(this, gumbi, QStringLiteral("btnDatumProslaGodina"), QStringLiteral("P"));
    btnDatumProslaGodina->setToolTip(QStringLiteral("Prošla godina"));
    f->addRow(QString(), gumbi);
    connect(btnDatumGodinaTekuca, &QPushButton::clicked, this, [this] { btnDatumGodinaTekucaClick(); });
    connect(btnDatumProslaGodina, &QPushButton::clicked, this, [this] { btnDatumProslaGodinaClick(); });
    // The acquisition account by its number (typed or chosen) and by its name, each choosing
    // the other, over the whole chart of accounts.
    leKonto = new QComboBox(this);
    leKonto->setObjectName(QStringLiteral("leKonto"));
    // Editable, so the number can be typed, but NoInsert keeps typed text from becoming a new row.
    // An extra row would shift this list against leNazivKonta, and the two are matched by
    // position.
    leKonto->setEditable(true);
    leKonto->setInsertPolicy(QComboBox::NoInsert);
    leNazivKonta = new QComboBox(this);
    leNazivKonta->setObjectName(QStringLiteral("leNazivKonta"));
    auto* konto = new QHBoxLayout;
    konto->addWidget(leKonto, 1);
    konto->addWidget(leNazivKonta, 3);
    auto* lbKonto = new QLabel(QStringLiteral("Konto nabave:"), this);
    lbKonto->setObjectName(QStringLiteral("lbKonto"));
    f->addRow(lbKonto, konto);
    // The two lists follow each other by row index, so row 5 has to be the same account in both;
    // FormShow adds the rows in pairs for that. The mutual connection comes to rest because
    // setting an index that is already current emits no signal.
    connect(leKonto, &QComboBox::currentIndexChanged, leNazivKonta, &QComboBox::setCurrentIndex);
    connect(leNazivKonta, &QComboBox::currentIndexChanged, leKonto, &QComboBox::setCurrentIndex);
    // lineEdit() exists just because the combo was made editable above. editingFinished comes on
    // Enter and on losing focus, so a typed number is matched to a row when the user leaves the
    // field.
    connect(leKonto->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { PotvrdiKonto(); }); });
    // btnPrikaziClick casts the position of the checked button straight to IzborStavki, so these
    // four have to stand in the order of that enum. The other kinds show a different set and
    // translate it instead.
    rbStavke = NovaRadija(
        this, v, QStringLiteral("Stavke:"),
        {{"rbInventarNerasknjizeni", "nerasknjižene - uključivo rasknjižene u traženom periodu"},
         {"rbInventarIskljucivoNerasknjizeni", "nerasknjižene - bez rasknjiženih u traženom periodu"},
         {"rbInventarRasknjizeni", "rasknjižene"},
         {"rbInventarSav", "sve stavke"}},
        0);
    const QList<QRadioButton*> obrazac =
        NovaRadija(this, v, QStringLiteral("Obrazac:"),
                   {{"rbObrazacStandardni", "standardni"}, {"rbObrazacProsireni", "prošireni"}}, 0);
    // Just the second button is kept: the standard form is simply the case where it isn't checked.
    rbObrazacProsireni = obrazac.at(1);
    // The position is cast to PoredakDI. Position 4, the acquisition date, is both the default and
    // the order that the XML checkbox selects by index.
    rbPoredak = NovaRadija(this, dodatno, QStringLiteral("Poredak:"),
                           {{"rbSortSkupina", "po amortizacijskoj skupini"},
                            {"rbSortNaziv", "po nazivu"},
                            {"rbSortInvOznaka", "po inventarnoj oznaci"},
                            {"rbSortInvBroj", "po inventarnom broju"},
                            {"rbSortDatum", "po datumu nabavke"}},
                           4);
    // The position is cast to Grupiranje; the posting overview has the same three buttons in the
    // same order and uses the same cast.
    rbGrupiranje = NovaRadija(this, dodatno, QStringLiteral("Grupiranje:"),
                              {{"rbBezGrupiranja", "Bez grupiranja"},
                               {"rbGrupirajPoKontuNabave", "Po kontu nabave"},
                               {"rbGrupirajPoKontuIspravka", "Po kontu ispravka"}},
                              0);
    auto* g = new QGroupBox(QStringLiteral("e-Porezna:"), this);
    auto* gl = new QVBoxLayout(g);
    cbFormirajXmlDatoteku = NovaKvacica(this, gl, QStringLiteral("cbFormirajXmlDatoteku"),
                                        QStringLiteral("Formiranje xml datoteke za e-Poreznu"), false);
    // Holds the bare file name: PutanjaXml adds the folder in front and ".xml" behind. FormShow
    // replaces this text with one that carries the entity's suffix.
    edtDatotekaNaziv = new QLineEdit(QStringLiteral("ObrazacDI"), g);
    edtDatotekaNaziv->setObjectName(QStringLiteral("edtDatotekaNaziv"));
    gl->addWidget(edtDatotekaNaziv);
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"), g);
    btnKopirajDatoteku->setObjectName(QStringLiteral("btnKopirajDatoteku"));
    // Stays disabled until a run with the XML option on has gone through, because before that
    // there is no file of this dialog to copy.
    btnKopirajDatoteku->setEnabled(false);
    gl->addWidget(btnKopirajDatoteku);
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajDatotekuClick(); }); });
    v->addWidget(g);
    // Ticking the box opens the name for editing and switches the order to acquisition date.
    // clicked reports user action alone, and unticking leaves the order as it is.
    connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this, [this](bool da) {
        edtDatotekaNaziv->setEnabled(da);
        if (da)
            rbPoredak.at(4)->setChecked(true);
    });
    cbMjestoDatum = NovaKvacica(this, dodatno, QStringLiteral("cbMjestoDatum"),
                                QStringLiteral("uključi ispis mjesta i datuma na kraju obrasca"), true);
    cbDirektor = NovaKvacica(this, dodatno, QStringLiteral("cbDirektor"),
                             QStringLiteral("uključi ispis potpisa na kraju obrasca"), true);
    cbIspisKnjigVrijednostNaKrajuGodineJeRazlika = NovaKvacica(
        this, dodatno, QStringLiteral("cbIspisKnjigVrijednostNaKrajuGodineJeRazlika"),
        QStringLiteral("Knjig. vrij. na kraju god. = knjig. vrijednost - otpis (ne iz baze)"), false);
    cbPrikaziStavkeKolicinaNulaKnjVrijednost =
        NovaKvacica(this, dodatno, QStringLiteral("cbPrikaziStavkeKolicinaNulaKnjVrijednost"),
                    QStringLiteral("Prikaži samo stavke sa količinom 0 i sa knj.vrijednošću"), false);
    cbPrikaziNeuskladeneStavke =
        NovaKvacica(this, dodatno, QStringLiteral("cbPrikaziNeuskladeneStavke"),
                    QStringLiteral("Prikaži samo stavke koje nisu usklađene"), false);
    cbNabavnaVrijednostSamoDugovno =
        NovaKvacica(this, dodatno, QStringLiteral("cbNabavnaVrijednostSamoDugovno"),
                    QStringLiteral("Nabavnu vrijednost uzmi samo dugovne iznose"), false);
    dodatno->addStretch();
}

// The inventory lists, the book, the card and the posting overview: a number or a date criterion.
void TfrmOsnovnaIspis::izgradiPopis(QFormLayout* f, QVBoxLayout* v, const QDate& danas,
                                    const QString& pocetak, const QString& kraj) {
    const VrstaIspisa vrsta = Vrsta;
    // The buttons are the same for all these kinds; for the card the captions differ, since its
    // number and date work together and aren't alternatives.
    const QList<QRadioButton*> kriterij =
        NovaRadija(this, v, QStringLiteral("Kriterij:"),
                   {{"rbPoBroju", vrsta == VrstaIspisa::InventarnaKartica ? "Za inventarni broj:"
                                                                          : "Po inventarnom broju:"},
                    {"rbPoDatumu", vrsta == VrstaIspisa::InventarnaKartica ? "Do datuma knjiženja:"
                                                                           : "Po datumu nabavke:"}},
                   0);
    rbPoBroju = kriterij.at(0);
    rbPoDatumu = kriterij.at(1);
    edtOdInvBroja =
        NoviEdit(this, f, QStringLiteral("edtOdInvBroja"), QStringLiteral("Od broja:"), QStringLiteral("1"));
    // The 0 is a placeholder: PodesiMaxBroj puts in the highest inventory number of the chosen
    // book when the form is first shown.
    edtDoInvBroja =
        NoviEdit(this, f, QStringLiteral("edtDoInvBroja"), QStringLiteral("Do broja:"), QStringLiteral("0"));
    dtpOdDatuma = NoviEdit(this, f, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"), pocetak);
    // The card is printed as of a day, so it proposes today; the other kinds propose the end of
    // the year.
    dtpDoDatuma = NoviEdit(this, f, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"),
                           vrsta == VrstaIspisa::InventarnaKartica ? Tekst(danas) : kraj);
    if (vrsta == VrstaIspisa::InventarnaKartica) {
        // The card report: a number range or one card chosen by name; the date always applies.
        rbPoDatumu->setVisible(false);
        // The parent is the group box of rbPoBroju, which makes the two buttons exclude each other
        // although this one wasn't made by NovaRadija.
        rbZaInventarnuStavku =
            new QRadioButton(QStringLiteral("Za inventarnu stavku:"), rbPoBroju->parentWidget());
        rbZaInventarnuStavku->setObjectName(QStringLiteral("rbZaInventarnuStavku"));
        rbPoBroju->parentWidget()->layout()->addWidget(rbZaInventarnuStavku);
        leInventarnaStavka = NoviIzbor(this, f, QStringLiteral("leInventarnaStavka"), QString());
        leInventarnaStavka->setEnabled(false);
        // The member is shared by several kinds, but in the card dialog the control has its own
        // object name; a lookup by name has to take the kind into account.
        edtOdInvBroja->setObjectName(QStringLiteral("edtOdBroja"));
        // Both directions are handled by one signal: choosing a single card opens its list and
        // closes the number range. Going back clears the chosen card, so no hidden choice stays
        // behind.
        connect(rbZaInventarnuStavku, &QRadioButton::toggled, this, [this](bool stavka) {
            leInventarnaStavka->setEnabled(stavka);
            edtOdInvBroja->setEnabled(!stavka);
            edtDoInvBroja->setEnabled(!stavka);
            if (!stavka)
                leInventarnaStavka->setCurrentIndex(0);
        });
        // textEdited comes from typing and not from setText, so PodesiMaxBroj can refill the
        // number without changing the criterion.
        connect(edtOdInvBroja, &QLineEdit::textEdited, rbPoBroju, [this] { rbPoBroju->setChecked(true); });
        new DanasNaDvostrukiKlik(dtpDoDatuma);
    }
    // Positions 0, 1 and 2 mean not written off, written off and all. btnPrikaziClick translates
    // them one by one, because the long-term assets list has four choices in another order.
    QList<std::pair<const char*, const char*>> izbor = {{"rbInventarNerasknjizeni", "nerasknjižene"},
                                                        {"rbInventarRasknjizeni", "rasknjižene"},
                                                        {"rbInventarSav", "sve stavke"}};
    // The plain inventory list gets a fourth choice. It has to stay last:
    // rbPoDatumuRasknjizenjaClick looks at the last button and btnPrikaziClick tests for position
    // 3.
    if (vrsta == VrstaIspisa::Inventar)
        izbor.append(
            std::pair<const char*, const char*>{"rbPoDatumuRasknjizenja", "Po datumu rasknjiženja:"});
    // Index 2, all items, is the default, which exists whether or not the fourth choice was added.
    rbStavke = NovaRadija(this, v, QStringLiteral("Stavke:"), izbor, 2);
    if (vrsta == VrstaIspisa::Inventar) {
        dtpOdDatumaRasknjizenja = NoviEdit(this, f, QStringLiteral("dtpOdDatumaRasknjizenja"),
                                           QStringLiteral("Od datuma rasknjiženja:"), pocetak);
        dtpDoDatumaRasknjizenja = NoviEdit(this, f, QStringLiteral("dtpDoDatumaRasknjizenja"),
                                           QStringLiteral("Do datuma rasknjiženja:"), kraj);
    }
    if (vrsta == VrstaIspisa::InventarPoNosiocu) {
        // This kind has a second pair of dates, for posting, added by izgradiInventar. The object
        // names here say that the first pair is the acquisition period.
        dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatumaNabave"));
        dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatumaNabave"));
    }
    // The book has a simple combo for the cost centre. The inventory lists use the same member,
    // but build the combo next to a radio button in izgradiInventar.
    if (vrsta == VrstaIspisa::KnjigaInventara)
        leMjesto = NoviIzbor(this, f, QStringLiteral("leMjestoTroska"),
                             QStringLiteral("Profitni centar / mjesto troška:"));
    if (vrsta == VrstaIspisa::PregledKnjizenja) {
        leDokument =
            NoviIzbor(this, f, QStringLiteral("leOsnovnaDokumenti"), QStringLiteral("Dokument nabave:"));
        // Same order as in the long-term assets list, since btnPrikaziClick casts the position to
        // Grupiranje here as well.
        rbGrupiranje = NovaRadija(this, v, QStringLiteral("Grupiranje:"),
                                  {{"rbBezGrupiranja", "Bez grupiranja"},
                                   {"rbGrupirajPoKontuNabave", "Po kontu nabave"},
                                   {"rbGrupirajPoKontuIspravka", "Po kontu ispravka"}},
                                  0);
    }
}

// The inventory lists' cost centres (bearers), purpose, order and columns.
void TfrmOsnovnaIspis::izgradiInventar(QFormLayout* f, QVBoxLayout* v, QVBoxLayout* dodatno,
                                       QVBoxLayout* dodatnoDesno, const QString& pocetak,
                                       const QString& kraj) {
    const VrstaIspisa vrsta = Vrsta;
    // n is true for the list by cost bearer. It selects the names and captions below, while the
    // members are shared by both lists; the purpose choice is built for the other list alone.
    const bool n = vrsta == VrstaIspisa::InventarPoNosiocu;
    if (n) {
        dtpOdKnjizenja = NoviEdit(this, f, QStringLiteral("dtpOdDatumaKnjizenja"),
                                  QStringLiteral("Datum knjiženja od:"), pocetak);
        dtpDoKnjizenja = NoviEdit(this, f, QStringLiteral("dtpDoDatumaKnjizenja"),
                                  QStringLiteral("Datum knjiženja do:"), kraj);
    } else {
        // "Namjena:": all purposes, or the one picked in the box (picking one chooses it,
        // choosing all empties the box).
        const QList<QRadioButton*> namjena =
            NovaRadija(this, v, QStringLiteral("Namjena:"),
                       {{"rbNamjenaSve", "Sve namjene"}, {"rbNamjenaJedna", ""}}, 0);
        rbNamjenaSve = namjena.at(0);
        rbNamjenaJedna = namjena.at(1);
        auto* jedna = new QHBoxLayout;
        // NovaRadija has put the button straight into the group's vertical layout. It is taken out
        // and placed in a row with the combo, but its parent stays the group box, so it still
        // excludes the first button. The cast holds because NovaRadija creates a QVBoxLayout.
        auto* grupa = qobject_cast<QVBoxLayout*>(rbNamjenaJedna->parentWidget()->layout());
        grupa->removeWidget(rbNamjenaJedna);
        jedna->addWidget(rbNamjenaJedna);
        leNamjena = new QComboBox(rbNamjenaJedna->parentWidget());
        leNamjena->setObjectName(QStringLiteral("leNamjenaNaziv"));
        jedna->addWidget(leNamjena, 1);
        grupa->addLayout(jedna);
        // activated and clicked report user action alone. So when rbNamjenaSveClick sets the combo
        // back to row 0, leNamjenaNazivChange isn't called in turn, and the handlers can't chase
        // each other.
        connect(leNamjena, &QComboBox::activated, this, [this] { leNamjenaNazivChange(); });
        connect(rbNamjenaSve, &QRadioButton::clicked, this, [this] { rbNamjenaSveClick(); });
        connect(rbNamjenaJedna, &QRadioButton::clicked, this, [this] { rbNamjenaJednaClick(); });
    }
    cbGrupiranje =
        NovaKvacica(this, dodatno, n ? QStringLiteral("cbNosiocTroska") : QStringLiteral("cbMjestoTroska"),
                    n ? QStringLiteral("Uključi prikaz nosioca troška")
                      : QStringLiteral("Uključi prikaz profitnog centra / mjesta troška"),
                    true);
    // All cost centres (bearers), or the one picked in the box: picking one chooses it,
    // choosing all empties the box.
    const QList<QRadioButton*> mjesto =
        NovaRadija(this, dodatno,
                   n ? QStringLiteral("Nosioc troška:") : QStringLiteral("Profitni centar / mjesto troška:"),
                   {{n ? "rbNosiocTroskaSvi" : "rbMjestoTroskaSvi",
                     n ? "Svi nosioci troška" : "Svi profitni centri / mjesta troška"},
                    {n ? "rbNosiocTroskaJedno" : "rbMjestoTroskaJedno", ""}},
                   0);
    // The second button is moved into a row with its combo in the same way as for the purpose,
    // again keeping the group box as parent so that the pair stays exclusive. PrikazGrupa also
    // counts on that parent when it disables the whole group at once.
    rbMjestoSvi = mjesto.at(0);
    rbMjestoJedno = mjesto.at(1);
    auto* jedno = new QHBoxLayout;
    auto* grupaMjesta = qobject_cast<QVBoxLayout*>(rbMjestoJedno->parentWidget()->layout());
    grupaMjesta->removeWidget(rbMjestoJedno);
    jedno->addWidget(rbMjestoJedno);
    leMjesto = new QComboBox(rbMjestoJedno->parentWidget());
    leMjesto->setObjectName(n ? QStringLiteral("leNosiocTroska") : QStringLiteral("leMjestoTroska"));
    jedno->addWidget(leMjesto, 1);
    grupaMjesta->addLayout(jedno);
    // Each kind is wired to handlers with its own names, but both sets work on the same members
    // and have the same effect, so a change made for one kind has to be made for the other as
    // well.
    if (n) {
        connect(cbGrupiranje, &QCheckBox::clicked, this, [this] { cbNosiocTroskaClick(); });
        connect(leMjesto, &QComboBox::activated, this, [this] { leNosiocTroskaChange(); });
        connect(rbMjestoSvi, &QRadioButton::clicked, this, [this] { rbNosiocTroskaSviClick(); });
        connect(rbMjestoJedno, &QRadioButton::clicked, this, [this] { rbNosiocTroskaJednoClick(); });
    } else {
        connect(cbGrupiranje, &QCheckBox::clicked, this, [this] { cbMjestoTroskaClick(); });
        connect(leMjesto, &QComboBox::activated, this, [this] { leMjestoTroskaChange(); });
        connect(rbMjestoSvi, &QRadioButton::clicked, this, [this] { rbMjestoTroskaSviClick(); });
        connect(rbMjestoJedno, &QRadioButton::clicked, this, [this] { rbMjestoTroskaJednoClick(); });
    }
    cbNoviList = NovaKvacica(this, dodatno,
                             n ? QStringLiteral("cbIspisNosiocTroskaNoviList")
                               : QStringLiteral("cbIspisMjestoTroskaNoviList"),
                             n ? QStringLiteral("Nova stranica za svaki nosioc troška")
                               : QStringLiteral("Nova stranica za svaki profitni centar / mjesto troška"),
                             true);
    // The position is passed on as a plain number in ParametriInventara::poredak, so a new order
    // belongs at the end. Position 1, by name, is the default and the one PrikazGrupa falls back
    // to.
    rbPoredak = NovaRadija(this, dodatno, QStringLiteral("Poredak:"),
                           {{"rbSortAmortSkupina", "po amortizac. skupini"},
                            {"rbSortNaziv", "po nazivu"},
                            {"rbSortInvBroj", "po inventarnom broju"},
                            {"rbSortInvOzn", "po inventarnoj oznaci"},
                            {"rbSortDatum", "po datumu nabavke"},
                            {"rbSortVrijednost", "po nabavnoj vrijednosti"},
                            {"rbSortKolicina", "po trenutnoj količini"},
                            {"rbSortDatumRasknjizenja", "po datumu rasknjiženja"}},
                           1);
    auto* g = new QGroupBox(QStringLiteral("Podaci za ispis:"), this);
    auto* gl = new QVBoxLayout(g);
    // One checkbox per column, in the order of StupciInventara(n). btnPrikaziClick goes back from
    // the box's index to the column, so it has to ask for the same list with the same flag, and no
    // other box may be added to cbKolone.
    for (const StupacInventara& s : StupciInventara(n))
        cbKolone << NovaKvacica(g, gl, QString::fromLatin1(s.kontrola), QString::fromUtf8(s.natpis),
                                s.zadano);
    dodatnoDesno->addWidget(g);
    dodatnoDesno->addStretch();
    cbPotpis = NovaKvacica(this, dodatno, QStringLiteral("cbPotpis"), QStringLiteral("Potpis"), true);
    dodatno->addStretch();
}

// A change of book refreshes what depends on it. Numbers the user has typed into the range are
// replaced at that point.
void TfrmOsnovnaIspis::qOsnovnaKnjigeAfterScroll() {
    PodesiMaxBroj();
}

// Opens the pair of edits that belongs to the checked criterion and closes the other. The closed
// pair keeps its text, so switching back brings the earlier values up again.
void TfrmOsnovnaIspis::rbPoBrojuClick() {
    const bool poBroju = rbPoBroju->isChecked();
    edtOdInvBroja->setEnabled(poBroju);
    edtDoInvBroja->setEnabled(poBroju);
    dtpOdDatuma->setEnabled(!poBroju);
    dtpDoDatuma->setEnabled(!poBroju);
}

// Relies on the write-off date choice being the last button of the group. That holds for the plain
// inventory list, the one kind for which the constructor connects this handler.
void TfrmOsnovnaIspis::rbPoDatumuRasknjizenjaClick() {
    const bool da = rbStavke.last()->isChecked();
    dtpOdDatumaRasknjizenja->setEnabled(da);
    dtpDoDatumaRasknjizenja->setEnabled(da);
}

// Brings the controls that depend on grouping into line with the checkbox. Switching it off also
// resets them; switching it on just enables them, so an earlier cost centre or column choice has
// to be made again.
void TfrmOsnovnaIspis::PrikazGrupa() {
    const bool da = cbGrupiranje->isChecked();
    rbMjestoSvi->parentWidget()->setEnabled(da);
    cbNoviList->setEnabled(da);
    // The column checkbox is found by the object name taken from StupciInventara. The result is
    // used without a null test, so the column lists have to keep an entry with this control name
    // for each of the two kinds.
    auto* kolona = findChild<QCheckBox*>(Vrsta == VrstaIspisa::InventarPoNosiocu
                                             ? QStringLiteral("cbKolonaNosiocTroska")
                                             : QStringLiteral("cbKolonaMjestoTroska"));
    // A disabled control still has a value that btnPrikaziClick would read. Hence the choice goes
    // back to all cost centres, the order to "by name" and the column is unticked, so that nothing
    // of the grouping reaches the report.
    if (!da) {
        leMjesto->setCurrentIndex(0);
        rbMjestoSvi->setChecked(true);
        rbPoredak.at(1)->setChecked(true); // "po nazivu"
        kolona->setChecked(false);
    }
    kolona->setEnabled(da);
}

void TfrmOsnovnaIspis::cbMjestoTroskaClick() {
    PrikazGrupa();
}

void TfrmOsnovnaIspis::cbNosiocTroskaClick() {
    PrikazGrupa();
}

// Row 0 is the blank one, so the combo no longer shows a cost centre that isn't in use.
void TfrmOsnovnaIspis::rbMjestoTroskaSviClick() {
    leMjesto->setCurrentIndex(0);
}

void TfrmOsnovnaIspis::rbNosiocTroskaSviClick() {
    leMjesto->setCurrentIndex(0);
}

// Leads the user to the combo; checking the button alone doesn't choose a cost centre yet.
void TfrmOsnovnaIspis::rbMjestoTroskaJednoClick() {
    leMjesto->setFocus();
}

void TfrmOsnovnaIspis::rbNosiocTroskaJednoClick() {
    leMjesto->setFocus();
}

// Picking a row with an ID checks the button for a single cost centre. Picking the blank row
// leaves the buttons as they are.
void TfrmOsnovnaIspis::leMjestoTroskaChange() {
    if (!leMjesto->currentData().toString().isEmpty())
        rbMjestoJedno->setChecked(true);
}

// Both lists keep their choice in leMjesto, so the logic is the same for cost bearers.
void TfrmOsnovnaIspis::leNosiocTroskaChange() {
    leMjestoTroskaChange();
}

void TfrmOsnovnaIspis::rbNamjenaSveClick() {
    leNamjena->setCurrentIndex(0);
}

void TfrmOsnovnaIspis::rbNamjenaJednaClick() {
    leNamjena->setFocus();
}

// Picking a purpose checks its button as well; the blank row has no ID and changes nothing.
void TfrmOsnovnaIspis::leNamjenaNazivChange() {
    if (!leNamjena->currentData().toString().isEmpty())
        rbNamjenaJedna->setChecked(true);
}

// Settles what was typed as an account on a row of the list and returns whether that worked. It is
// called when editing ends and again before a run, since the text may not have been matched to a
// row by then. Kinds without the account field count as settled.
bool TfrmOsnovnaIspis::PotvrdiKonto() {
    if (!leKonto)
        return true;
    const QString upisano = leKonto->currentText().trimmed();
    // Blank text means row 0, no account. MatchFixedString compares the whole text without regard
    // to case, so typing 02 doesn't pick 0200; an unknown number gives -1.
    const int i = upisano.isEmpty() ? 0 : leKonto->findText(upisano, Qt::MatchFixedString);
    if (i >= 0) {
        leKonto->setCurrentIndex(i);
        // Setting an index that is already current doesn't refresh the edit, so the text is put
        // back explicitly. Typing blanks around the current number thus still ends with the row's
        // own text.
        leKonto->setEditText(leKonto->itemText(i));
        return true;
    }
    // The text returns to the last valid row before the message opens. The message takes the
    // focus, which can end the editing a second time; the text then matches a row and no second
    // message follows. upisano keeps the rejected text for the message.
    leKonto->setEditText(leKonto->itemText(leKonto->currentIndex()));
    framework::ShowMessage(QStringLiteral("Konto ") + upisano +
                           QStringLiteral(" nije u kontnom planu: upišite ili odaberite konto iz popisa."));
    leKonto->setFocus();
    return false;
}

// Fills the lists that this kind has, once. The book comes first and PodesiMaxBroj last, since the
// highest number and the list of cards depend on the chosen book.
void TfrmOsnovnaIspis::FormShow() {
    TfrmInheritForm::FormShow();
    if (postavljeno_)
        return;
    postavljeno_ = true;
    {
        // The numbers and cards follow the book once it is chosen, not while the list fills.
        const QSignalBlocker tiho(leOsnovnaKnjige);
        // Just the card gets a blank row: there, no book means cards from all books, while the
        // other kinds insist on one.
        PopuniListu(leOsnovnaKnjige, QStringLiteral("SELECT ID, Naziv FROM OsnovnaKnjige ORDER BY Naziv"),
                    Vrsta == VrstaIspisa::InventarnaKartica);
        if (leOsnovnaKnjige->count() == 0)
            framework::ShowMessage(QStringLiteral("Nisu definirane knjige osnovnih sredstava!"));
        // If no book has this name, row 0 is chosen: the blank row for the card, the first book by
        // name for the other kinds.
        leOsnovnaKnjige->setCurrentIndex(
            qMax(0, leOsnovnaKnjige->findText(QStringLiteral("Osnovna sredstva u upotrebi"))));
    }
    if (leOsnovnaAmortizacijskeSkupine)
        PopuniListu(leOsnovnaAmortizacijskeSkupine,
                    QStringLiteral("SELECT ID, Naziv FROM OsnovnaAmortizacijskeSkupine ORDER BY Naziv"),
                    true);
    if (leKonto) {
        // Both lists are blocked while they fill. The first row added changes the index, and the
        // mutual connection would then act on two lists of different length.
        const QSignalBlocker b1(leKonto), b2(leNazivKonta);
        leKonto->clear();
        leNazivKonta->clear();
        leKonto->addItem(QString(), QString());
        leNazivKonta->addItem(QString(), QString());
        ado::TADOQuery q;
        q.SetConnection(&Veza());
        q.SQL.SetText(QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // The same ID goes into both lists and the rows are added in pairs, so equal positions
            // mean the same account. That is what the connection by index needs.
            const QString id = q.FieldByName(QStringLiteral("ID")).AsString();
            leKonto->addItem(q.FieldByName(QStringLiteral("Konto")).AsString().trimmed(), id);
            leNazivKonta->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString().trimmed(), id);
        }
        // With the signals blocked one list doesn't follow the other, so both are set to the blank
        // row by hand.
        leKonto->setCurrentIndex(0);
        leNazivKonta->setCurrentIndex(0);
    }
    if (leDokument)
        PopuniListu(leDokument, QStringLiteral("SELECT ID, Naziv FROM OsnovnaDokumenti ORDER BY Naziv"),
                    true);
    if (leNamjena)
        PopuniListu(leNamjena, QStringLiteral("SELECT ID, Naziv FROM OsnovnaNamjene ORDER BY Naziv"), true);
    // Cost bearers and cost centres belong to an entity, so these lists are limited to the
    // dialog's own; the other lists are common to all entities. The blank first row stands for no
    // restriction.
    if (leMjesto)
        PopuniListu(leMjesto,
                    (Vrsta == VrstaIspisa::InventarPoNosiocu
                         ? QStringLiteral("SELECT ID, Naziv FROM OsnovnaNosiociTroska WHERE "
                                          "RadnaOrganizacijaID = %1 ORDER BY Naziv")
                         : QStringLiteral("SELECT ID, Naziv FROM MjestaTroska WHERE "
                                          "RadnaOrganizacijaID = %1 ORDER BY Naziv"))
                        .arg(Literal(ro_)),
                    true);
    if (edtDatotekaNaziv) {
        // The entity's suffix is added to the proposed name: with a suffix of _01 it would be
        // ObrazacDI_01. The edit then stays closed until the XML box is ticked.
        const PodaciTvrtke t = UcitajTvrtku(Veza(), ro_);
        edtDatotekaNaziv->setText(QStringLiteral("ObrazacDI") + t.sufiksObrasca);
        edtDatotekaNaziv->setEnabled(false);
    }
    // Called directly because the choice of book above was made with its signal blocked.
    PodesiMaxBroj();
}

// Sets the whole calendar year, the same period that the constructor proposes.
void TfrmOsnovnaIspis::btnDatumGodinaTekucaClick() {
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->setText(Tekst(QDate(danas.year(), 1, 1)));
    dtpDoDatuma->setText(Tekst(QDate(danas.year(), 12, 31)));
}

// The period starts on 1 January of last year but ends on today's day a year back, not on 31
// December. Pressed on 15 March 2024 it gives 01.01.2023 to 15.03.2023, and on 29 February 2024 it
// ends on 28.02.2023.
void TfrmOsnovnaIspis::btnDatumProslaGodinaClick() {
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->setText(Tekst(QDate(danas.year() - 1, 1, 1)));
    // 29 February has no day in the year before: its last day of February stands in.
    const QDate dan(danas.year() - 1, danas.month(),
                    qMin(danas.day(), QDate(danas.year() - 1, danas.month(), 1).daysInMonth()));
    dtpDoDatuma->setText(Tekst(dan));
}

// Refreshes the data that depends on the book: the list of cards for the card dialog, and the
// number range for the kinds that have one. An empty book ID leaves the cards unfiltered.
void TfrmOsnovnaIspis::PodesiMaxBroj() {
    if (leInventarnaStavka)
        PopuniListu(leInventarnaStavka,
                    QStringLiteral(
                        "SELECT ID, Naziv || ' (' || COALESCE(InventurniBroj::text, '') || ')' AS Naziv FROM "
                        "OsnovnaZaglavlja WHERE RadnaOrganizacijaID = %1%2 ORDER BY Naziv")
                        .arg(Literal(ro_), leOsnovnaKnjige->currentData().toString().isEmpty()
                                               ? QString()
                                               : QStringLiteral(" AND KnjigaID = ") +
                                                     Literal(leOsnovnaKnjige->currentData().toString())),
                    true);
    // The long-term assets list has no number range, so there is nothing more to set for it.
    if (!edtDoInvBroja)
        return;
    // The range is reset to cover everything: with 250 as the highest number the edits show 1 and
    // 250.
    edtOdInvBroja->setText(QStringLiteral("1"));
    edtDoInvBroja->setText(
        QString::number(NajveciInventurniBroj(Veza(), ro_, leOsnovnaKnjige->currentData().toString())));
}

// Copies the XML file of the last run to a place the user picks. The source path is worked out
// anew from the current name and folder, so the name in the edit has to be the one the file was
// written under.
void TfrmOsnovnaIspis::btnKopirajDatotekuClick() {
    const QString izvor = PutanjaXml();
    QFileDialog dlg(this, QStringLiteral("Kopiranje XML datoteke"), izvor,
                    QStringLiteral("XML datoteke (*.xml)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .xml, so "kopija" is saved as kopija.xml.
    dlg.setDefaultSuffix(QStringLiteral("xml"));
    dlg.selectFile(izvor);
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    try {
        // A failed copy comes back as an exception. It is turned into a message here, so the
        // success text below is shown just when the call returned normally.
        shell::KopirajDatoteku(izvor, dlg.selectedFiles().first());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Kopiranje datoteke nije uspjelo!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    framework::ShowMessage(QStringLiteral("Datoteka je uspješno kopirana!"));
}

// Used for both writing and copying, so both look in the same place. The entity's folder is read
// from the database at each call, and a change there takes effect without reopening the dialog.
QString TfrmOsnovnaIspis::PutanjaXml() const {
    const PodaciTvrtke t = UcitajTvrtku(Veza(), ro_);
    QString mapa = t.putanjaObrazaca.trimmed();
    // The folder is used if it exists and has at least three characters; a blank entry or a bare
    // "C:" goes to the report save folder instead. D:/obrasci becomes D:/obrasci/ObrazacDI.xml. No
    // slash is added to the save folder, so that one has to end with its own.
    if (mapa.size() >= 3 && QDir(mapa).exists()) {
        if (!mapa.endsWith(QLatin1Char('/')))
            mapa += QLatin1Char('/');
    } else
        mapa = framework::izvjestaj::reportEnvironment().saveFolder();
    return mapa + edtDatotekaNaziv->text() + QStringLiteral(".xml");
}

// Checks the input, collects the parameters of the kind, has the page built and then sends it to
// the report writer. It returns true just when the report was finished; a failed check or an empty
// result returns false before any output starts.
bool TfrmOsnovnaIspis::btnPrikaziClick() {
    ado::TADOConnection& c = Veza();
    const QString knjiga = leOsnovnaKnjige->currentData().toString();
    // Gives the position of the checked button, with 0 as the answer if none is checked. The
    // callers cast this position to an enum or compare it, so it has to follow the order in which
    // the group was built.
    const auto izbor = [](const QList<QRadioButton*>& r) {
        for (int i = 0; i < r.size(); ++i)
            if (r[i]->isChecked())
                return i;
        return 0;
    };
    StranicaIspisa stranica;
    // html refers to the body inside stranica. A branch can fill just html or assign a whole
    // stranica; the output below finds the body in the same place in both cases.
    QString& html = stranica.tijelo;
    int redaka = 0;
    if (Vrsta == VrstaIspisa::DugotrajnaImovina) {
        const QDate od = Dan(dtpOdDatuma), do_ = Dan(dtpDoDatuma);
        if (!od.isValid()) {
            framework::ShowMessage(QStringLiteral("Neispravan podatak u polju Od datuma"));
            dtpOdDatuma->setFocus();
            return false;
        }
        if (!do_.isValid()) {
            framework::ShowMessage(QStringLiteral("Neispravan podatak u polju Do datuma"));
            dtpDoDatuma->setFocus();
            return false;
        }
        if (!funkcije::RazdobljeUKunama(c, QDateTime(od, QTime()), QDateTime(do_, QTime())))
            return false;
        if (knjiga.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste izabrali Inventarnu knjigu."));
            leOsnovnaKnjige->setFocus();
            return false;
        }
        // The XML form can't be made from a list cut down to zero-quantity items, so the two
        // options are refused together before any data is read.
        if (cbPrikaziStavkeKolicinaNulaKnjVrijednost->isChecked() && cbFormirajXmlDatoteku->isChecked()) {
            framework::ShowMessage(
                QStringLiteral("Ne možete formirati xml datoteku pod uvjetom da tražite samo stavke koje "
                               "imaju količinu nula i neku knjigovodstvenu vrijednost!"));
            cbPrikaziStavkeKolicinaNulaKnjVrijednost->setFocus();
            return false;
        }
        ParametriDI p;
        p.knjigaID = knjiga;
        p.odDatuma = od;
        p.doDatuma = do_;
        p.grupaID = leOsnovnaAmortizacijskeSkupine->currentData().toString();
        // Has to come before the account's ID is read: a number still in the edit may not be
        // matched to a row yet, and currentData would then give the previous account.
        if (!PotvrdiKonto())
            return false;
        p.kontoID = leKonto->currentData().toString();
        // Here the position is the enum value itself, unlike in the branch for the other kinds,
        // which translates it.
        p.stavke = static_cast<IzborStavki>(izbor(rbStavke));
        p.prosireni = rbObrazacProsireni->isChecked();
        p.poredak = static_cast<PoredakDI>(izbor(rbPoredak));
        p.grupiranje = static_cast<Grupiranje>(izbor(rbGrupiranje));
        p.mjestoDatum = cbMjestoDatum->isChecked();
        p.direktor = cbDirektor->isChecked();
        p.knjigVrijednostRazlika = cbIspisKnjigVrijednostNaKrajuGodineJeRazlika->isChecked();
        p.samoKolicinaNulaSVrijednoscu = cbPrikaziStavkeKolicinaNulaKnjVrijednost->isChecked();
        p.samoNeuskladjene = cbPrikaziNeuskladeneStavke->isChecked();
        p.nabavnaSamoDugovno = cbNabavnaVrijednostSamoDugovno->isChecked();
        // Shown before the data is fetched, so the statement is there to look at when the fetch
        // fails or finds nothing.
        prikazUpita->Prikazi(UpitDI(ro_, p));
        const std::vector<StavkaDI> stavke = PodaciDI(c, ro_, p);
        if (stavke.empty()) {
            framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima nema stavki za ispis."));
            return false;
        }
        const PodaciTvrtke t = UcitajTvrtku(c, ro_);
        if (cbFormirajXmlDatoteku->isChecked()) {
            tax::XmlRedovi xml;
            QString greske;
            XmlDI(xml, stavke, t, p,
                  tax::NoviMetapodaci(QStringLiteral("Popis dugotrajne imovine"), QStringLiteral("Welmo"),
                                      QStringLiteral("ObrazacDI-v2-0")),
                  greske);
            // Invalid data doesn't stop the file: it is saved either way and the problems found
            // are listed in the message after the result of saving. The printed report follows in
            // each case.
            const QString putanja = PutanjaXml();
            QString greska;
            QString poruka = xml.Spremi(putanja, &greska)
                                 ? QStringLiteral("XML datoteka je formirana.")
                                 : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
            if (!greske.isEmpty())
                poruka +=
                    QStringLiteral("\r\n\r\nPronađeni su neispravni podaci za Obrazac DI:\r\n\r\n") + greske;
            framework::ShowMessage(poruka + QStringLiteral("\r\nLokacija: ") + putanja);
        }
        // The file of this run can be copied on; a run without it leaves nothing to copy.
        btnKopirajDatoteku->setEnabled(cbFormirajXmlDatoteku->isChecked());
        // The account and group captions are passed just for a real choice. Row 0 is the blank
        // one, so an index above 0 means a filter is in use, and an empty text means there is
        // none.
        html = HtmlDI(stavke, t, p,
                      leKonto->currentIndex() > 0
                          ? leKonto->currentText() + QLatin1Char(' ') + leNazivKonta->currentText()
                          : QString(),
                      leOsnovnaAmortizacijskeSkupine->currentIndex() > 0
                          ? leOsnovnaAmortizacijskeSkupine->currentText()
                          : QString(),
                      QDate::currentDate());
        redaka = static_cast<int>(stavke.size());
    } else {
        bool ok1 = false, ok2 = false;
        // toInt gives 0 for text that is no number and reports it through the flag. The flags
        // matter just where the number range applies, which is settled below.
        int od = edtOdInvBroja->text().trimmed().toInt(&ok1);
        int do_ = edtDoInvBroja->text().trimmed().toInt(&ok2);
        if (Vrsta == VrstaIspisa::InventarnaKartica) {
            // The card report takes a text that is no number as 0.
            edtOdInvBroja->setText(QString::number(od));
            edtDoInvBroja->setText(QString::number(do_));
            ok1 = ok2 = true;
        }
        // The card and the posting overview have no real choice between number and date, so for
        // them the number range counts whatever the buttons say. The date check below is then
        // skipped, and each of the two handles its date in its own branch.
        const bool poBroju = rbPoBroju->isChecked() || Vrsta == VrstaIspisa::InventarnaKartica ||
                             Vrsta == VrstaIspisa::PregledKnjizenja;
        if (poBroju && (!ok1 || !ok2))
            return false;
        if (!poBroju && (!Dan(dtpOdDatuma).isValid() || !Dan(dtpDoDatuma).isValid())) {
            framework::ShowMessage(Vrsta == VrstaIspisa::KnjigaInventara
                                       ? QStringLiteral("Neispravan podatak u polju Datum.")
                                       : QStringLiteral("Neispravan podatak u polju Datum nabave."));
            return false;
        }
        // The card can do without a book, as its list has a blank row for all books; the other
        // kinds can't.
        if (knjiga.isEmpty() && Vrsta != VrstaIspisa::InventarnaKartica) {
            framework::ShowMessage(Vrsta == VrstaIspisa::KnjigaInventara ||
                                           Vrsta == VrstaIspisa::PregledKnjizenja
                                       ? QStringLiteral("Izaberite Inventarnu knjigu")
                                       : QStringLiteral("Niste izabrali Inventarnu knjigu."));
            leOsnovnaKnjige->setFocus();
            return false;
        }
        // The button for a single purpose can be checked while the combo is still on its blank
        // row. Without this stop the purpose would go on as empty, just as if all purposes were
        // meant. Kinds without the purpose choice have a null pointer here.
        if (rbNamjenaJedna && rbNamjenaJedna->isChecked() && leNamjena->currentData().toString().isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste izabrali Namjenu."));
            leNamjena->setFocus();
            return false;
        }
        const int s = izbor(rbStavke);
        // Position 0 gives NR, 1 gives R, and both 2 and 3 give S. So the write-off date choice of
        // the inventory list starts from all items and is marked separately through
        // poDatumuRasknjizenja.
        const IzborStavki stavke = s == 0 ? IzborStavki::NR : s == 1 ? IzborStavki::R : IzborStavki::S;
        if (Vrsta == VrstaIspisa::PregledKnjizenja) {
            // The overview uses the dates as well as the numbers, so it checks them itself; the
            // earlier check was skipped for it.
            if (!Dan(dtpOdDatuma).isValid() || !Dan(dtpDoDatuma).isValid()) {
                framework::ShowMessage(QStringLiteral("Neispravan podatak u polju Datum."));
                return false;
            }
            ParametriPregleda p;
            p.knjigaID = knjiga;
            p.dokumentID = leDokument->currentData().toString();
            p.grupaID = leOsnovnaAmortizacijskeSkupine->currentData().toString();
            p.odBroja = od;
            p.doBroja = do_;
            p.odDatuma = Dan(dtpOdDatuma);
            p.doDatuma = Dan(dtpDoDatuma);
            p.stavke = stavke;
            p.grupiranje = static_cast<Grupiranje>(izbor(rbGrupiranje));
            prikazUpita->Prikazi(UpitPregledaKnjizenja(ro_, p));
            try {
                // The page and its row count come from one call. Errors are reported here with
                // their own text, whereas the other kinds let them pass to the Guard around the
                // click.
                stranica = HtmlPregledaKnjizenja(c, ro_, p, &redaka);
            } catch (const std::exception& e) {
                framework::ShowMessage(QStringLiteral("Greška u dohvatu podataka:\r\n\r\n") +
                                       QString::fromUtf8(e.what()));
                return false;
            }
        } else if (Vrsta == VrstaIspisa::KnjigaInventara) {
            ParametriKnjige p;
            p.knjigaID = knjiga;
            p.mjestoID = leMjesto->currentData().toString();
            p.poBroju = poBroju;
            p.odBroja = od;
            p.doBroja = do_;
            p.odDatuma = Dan(dtpOdDatuma);
            p.doDatuma = Dan(dtpDoDatuma);
            p.stavke = stavke;
            stranica = HtmlKnjigeInventara(c, ro_, p, &redaka);
        } else if (Vrsta == VrstaIspisa::InventarnaKartica) {
            int odBroja = od, doBroja = do_;
            // A single card is handled as a range of one: its inventory number becomes both ends,
            // so a card numbered 17 runs as 17 to 17 and takes the same path as a range. The order
            // of the typed numbers isn't checked in that case.
            if (rbZaInventarnuStavku->isChecked()) {
                const QString kartica = leInventarnaStavka->currentData().toString();
                if (kartica.isEmpty())
                    return false;
                odBroja = doBroja =
                    c.ExecuteScalar("SELECT InventurniBroj FROM OsnovnaZaglavlja WHERE ID = " +
                                    Literal(kartica))
                        .toInt();
            } else if (do_ < od)
                return false;
            // A blank or malformed date doesn't stop the card; today is used in its place.
            const QDate doDatuma = Dan(dtpDoDatuma).isValid() ? Dan(dtpDoDatuma) : QDate::currentDate();
            const QStringList kartice = KarticeZaIspis(c, ro_, knjiga, odBroja, doBroja, stavke, doDatuma);
            if (kartice.isEmpty()) {
                framework::ShowMessage(QStringLiteral("Nema stavki za ispis"));
                return false;
            }
            html = HtmlInventarneKartice(c, ro_, kartice, doDatuma, doDatuma, leOsnovnaKnjige->currentText());
            redaka = static_cast<int>(kartice.size());
        } else {
            if (Vrsta == VrstaIspisa::InventarPoNosiocu &&
                (!Dan(dtpOdKnjizenja).isValid() || !Dan(dtpDoKnjizenja).isValid())) {
                framework::ShowMessage(QStringLiteral("Neispravan podatak u polju Datum knjiženja."));
                return false;
            }
            ParametriInventara p;
            // This flag selects the column list in use below, so it has to agree with the one
            // izgradiInventar built the checkboxes from. Both come from Vrsta, which keeps them
            // equal.
            p.poNosiocu = Vrsta == VrstaIspisa::InventarPoNosiocu;
            p.knjigaID = knjiga;
            p.grupaID = leOsnovnaAmortizacijskeSkupine->currentData().toString();
            p.namjenaID = rbNamjenaJedna && rbNamjenaJedna->isChecked() ? leNamjena->currentData().toString()
                                                                        : QString();
            p.poBroju = poBroju;
            p.odBroja = od;
            p.doBroja = do_;
            p.odDatuma = Dan(dtpOdDatuma);
            p.doDatuma = Dan(dtpDoDatuma);
            // The plain inventory list has no posting dates and the list by bearer has no
            // write-off dates. Dan turns the null edits into invalid dates, so one block can fill
            // the parameters for both.
            p.odKnjizenja = Dan(dtpOdKnjizenja);
            p.doKnjizenja = Dan(dtpDoKnjizenja);
            p.stavke = stavke;
            p.poDatumuRasknjizenja = s == 3;
            p.odRasknjizenja = Dan(dtpOdDatumaRasknjizenja);
            p.doRasknjizenja = Dan(dtpDoDatumaRasknjizenja);
            p.noviList = cbNoviList->isChecked();
            p.poredak = izbor(rbPoredak);
            p.grupiranje = cbGrupiranje->isChecked();
            // The cost centre counts just while its button is checked; otherwise the ID is empty,
            // whatever the combo holds.
            p.mjestoID = rbMjestoJedno->isChecked() ? leMjesto->currentData().toString() : QString();
            p.potpis = cbPotpis->isChecked();
            const std::vector<StupacInventara>& stupci = StupciInventara(p.poNosiocu);
            // The box at index i belongs to column i, as izgradiInventar made one box per column
            // in this order. The chosen columns therefore keep the order of the list, not the
            // order of clicking.
            for (int i = 0; i < cbKolone.size(); ++i)
                if (cbKolone[i]->isChecked())
                    p.stupci << QString::fromLatin1(stupci[static_cast<size_t>(i)].ime);
            stranica = HtmlInventara(c, ro_, p, &redaka);
        }
    }
    // Disabled while the report is written, so a further click can't start a second report inside
    // this one. Every path below that leaves the function enables it again.
    btnPrikazi->setEnabled(false);
    // The number of rows sizes the run, and at least 1 is passed so that a page without rows
    // doesn't hand over 0.
    framework::izvjestaj::RepBegin(qMax(1, redaka), false);
    try {
        // The kinds that return a whole stranica go out with a head, parameters and a named header
        // ahead of the body. The long-term assets list and the card fill just html, so their naziv
        // is empty and the body is written directly.
        if (!stranica.naziv.isEmpty()) {
            framework::izvjestaj::RepWrite(stranica.glava);
            framework::izvjestaj::RepClear();
            framework::izvjestaj::RepAppend(stranica.parametri);
            framework::izvjestaj::RepHeader(stranica.vrsta, stranica.naziv);
        }
        framework::izvjestaj::RepWrite(html);
    } catch (const std::exception& e) {
        // The report begun above has to be ended on failure too, so RepClose takes the place of
        // RepEnd. It and the button come before the rethrow, because nothing after that would run.
        framework::izvjestaj::RepClose(this, false);
        btnPrikazi->setEnabled(true);
        // The posting overview shows the error itself and returns false; for the other kinds the
        // exception goes on to the Guard around the click.
        if (Vrsta != VrstaIspisa::PregledKnjizenja)
            throw;
        framework::ShowMessage(QStringLiteral("Greška u prikazu podataka:\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return false;
    }
    framework::izvjestaj::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
    return true;
}

} // namespace assets
