/*
 * Runs a document form of two pages, the headers on one and the lines of a document on the other,
 * each with a grid, command buttons and an entry panel. The data-set events drive it: the Before
 * handlers check rights, unit, changes and status and stop the operation with Abort, the After
 * handlers show or hide the panels and remember the update times for the next check. Status
 * commands write the header through the same data set, so they detach its edit handlers first and
 * must attach them again on every way out. Larger commands are handed to the dialogs of
 * dokumentServisi().
 */
#include "framework/TfrmInheritZaglavljaStavke.h"

#include "framework/Brojac.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/NumberText.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace framework {

// One instance serves all forms and is created at the first call. The reference is not const, so
// whoever fills or changes it does so for every open form.
DokumentServisi& dokumentServisi() {
    static DokumentServisi s;
    return s;
}

namespace {

const QColor kSiva(226, 226, 226);

// The frame of a long entry panel: it asks for the whole panel and, when the window is shorter,
// scrolls it instead of squeezing its rows below their text (a squeezed edit clips the text's
// lower part, and "0,3333" reads "0.3333"). It shows and hides with the panel.
class OkvirPanela : public QScrollArea {
public:
    OkvirPanela(QWidget* panel, QWidget* roditelj) : QScrollArea(roditelj) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area takes ownership of the panel, which is why the constructor of the form
        // creates both entry panels without a parent.
        setWidget(panel);
        panel->installEventFilter(this);
    }
    // Asks for the panel's full height and for the width of the vertical bar on top of its own, so
    // the bar does not cover the controls. A panel wanting 400 x 900 with a bar of 15 gives 415 x
    // 900.
    QSize sizeHint() const override {
        const QSize s = widget() ? widget()->sizeHint() : QSize();
        return {s.width() + verticalScrollBar()->sizeHint().width(), s.height()};
    }
    QSize minimumSizeHint() const override {
        // Four text lines are enough as a minimum: the window can be made low and the rest is
        // reached by scrolling.
        return {QScrollArea::minimumSizeHint().width(), fontMetrics().height() * 4};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // ShowToParent and HideToParent come only when the panel itself is shown or hidden. Plain
        // Show and Hide also come when the page is switched, and following those would leave the
        // frame hidden explicitly after a change of page.
        if (o == widget() && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
            setVisible(e->type() == QEvent::ShowToParent);
        return QScrollArea::eventFilter(o, e);
    }
};

// Drops the keypad flag and compares only the real modifiers, so Ctrl with a keypad key still
// equals Ctrl alone, while Ctrl+Shift does not.
Qt::KeyboardModifiers exact(Qt::KeyboardModifiers m) {
    return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

TfrmInheritZaglavljaStavke::TfrmInheritZaglavljaStavke(QWidget* owner, const QString& modul,
                                                       const QString& vrijednostFiltera)
    : TfrmInheritZaglavljaStavkeOsnova(owner, modul, vrijednostFiltera) {
    SetCaption(modul + QStringLiteral(" - Zaglavlja - stavke"));
    qStatusiKnjizenja = AddQuery(QStringLiteral("qStatusiKnjizenja"));
    qStatusiKnjizenja->SQL.SetText(
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM StatusiKnjizenja ORDER BY Oznaka"));

    PostaviStranice();

    auto* z = new QVBoxLayout(tsZaglavlja);
    pnlZaglavljaFilter = new QWidget(tsZaglavlja);
    lblFilter = new QLabel(QStringLiteral("Filter:"), pnlZaglavljaFilter);
    cmbFilter = new QComboBox(pnlZaglavljaFilter);
    cmbFilter->setMaxVisibleItems(15);
    Redak(pnlZaglavljaFilter)->addWidget(lblFilter);
    pnlZaglavljaFilter->layout()->addWidget(cmbFilter);
    z->addWidget(pnlZaglavljaFilter);
    NapraviGridZaglavlja(z);
    pnlZaglavljaCommand = new QWidget(tsZaglavlja);
    auto* zc = Redak(pnlZaglavljaCommand);
    btnStavke = new QPushButton(QStringLiteral("&Stavke"), pnlZaglavljaCommand);
    btnZaglavljaTrazi = new QPushButton(QStringLiteral("&Traži"), pnlZaglavljaCommand);
    btnKnjizi = new QPushButton(QStringLiteral("&Knjiži"), pnlZaglavljaCommand);
    // The hidden state of this button is also a switch: while it is hidden, FormKeyUp ignores the
    // Ctrl status keys and qZaglavljaAfterScroll leaves the caption alone. A form that wants the
    // status commands has to show it.
    btnKnjizi->hide();
    NapraviNavigatore(pnlZaglavljaCommand, dsZaglavlja, dbnZaglavljaCommand, dbnZaglavljaPC,
                      [this] { return PotvrdjenoBrisanje(); });
    btnKnjiziMenu = new QPushButton(QStringLiteral("▼"), pnlZaglavljaCommand);
    btnKnjiziMenu->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{btnStavke, btnZaglavljaTrazi, btnKnjizi,
                                                      dbnZaglavljaCommand, dbnZaglavljaPC, btnKnjiziMenu})
        zc->addWidget(w);
    z->addWidget(pnlZaglavljaCommand);
    // The header's entry panel scrolls as the lines' one does: a long header (the invoice's has
    // some thirty rows) would otherwise make the window taller than a 1000-pixel screen's work
    // area and push its own last rows, and afterwards the lines' buttons, below the screen.
    pnlZaglavljaUnos = new QWidget;
    z->addWidget(new OkvirPanela(pnlZaglavljaUnos, tsZaglavlja));
    // Hidden only after the frame has taken it and listens to it, so that the empty frame
    // disappears too and leaves its room to the grid.
    pnlZaglavljaUnos->hide();

    auto* s = new QVBoxLayout(tsStavke);
    pnlStavkeZaglavlje = new QWidget(tsStavke);
    s->addWidget(pnlStavkeZaglavlje);
    pnlStavkeGrid = new QWidget(tsStavke);
    grdStavke = new TDBGrid(pnlStavkeGrid);
    // The grid only shows the lines; they are typed in pnlStavkeUnos, which the insert and edit
    // handlers open.
    grdStavke->SetEditing(false);
    grdStavke->SetDataSource(dsStavke);
    Redak(pnlStavkeGrid)->addWidget(grdStavke);
    s->addWidget(pnlStavkeGrid, 1);
    pnlStavkeCommand = new QWidget(tsStavke);
    auto* sc = Redak(pnlStavkeCommand);
    btnZaglavlja = new QPushButton(QStringLiteral("&Zaglavlja"), pnlStavkeCommand);
    btnStavkeTrazi = new QPushButton(QStringLiteral("&Traži"), pnlStavkeCommand);
    NapraviNavigatore(pnlStavkeCommand, dsStavke, dbnStavkeCommand, dbnStavkePC,
                      [this] { return PotvrdjenoBrisanje(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnZaglavlja, btnStavkeTrazi, dbnStavkeCommand, dbnStavkePC})
        sc->addWidget(w);
    s->addWidget(pnlStavkeCommand);
    pnlStavkeUnos = new QWidget;
    s->addWidget(new OkvirPanela(pnlStavkeUnos, tsStavke));
    pnlStavkeUnos->hide();
    // In a dialog Enter presses an auto-default button. Turned off here, it cannot switch the page
    // or start a status command while data is being typed.
    for (QPushButton* b :
         {btnStavke, btnZaglavljaTrazi, btnKnjizi, btnKnjiziMenu, btnZaglavlja, btnStavkeTrazi})
        b->setAutoDefault(false);

    mnuKnjizi = new QMenu(this);
    auto item = [this](const QString& caption, const QString& shortcut,
                       void (TfrmInheritZaglavljaStavke::*handler)()) {
        QAction* a = mnuKnjizi->addAction(caption);
        if (!shortcut.isEmpty())
            a->setShortcut(QKeySequence(shortcut));
        // Limits the shortcut to the menu itself. FormKeyUp handles Ctrl+Z, R, S, X and C on its
        // own, so a shortcut valid for the whole window could run the same command twice.
        a->setShortcutContext(Qt::WidgetShortcut);
        On(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuZakljuciDokument = item(QStringLiteral("Zaključi dokument"), QStringLiteral("Ctrl+Z"),
                               &TfrmInheritZaglavljaStavke::mnuZakljuciDokumentClick);
    mnuZakljucViseDokumenata = item(QStringLiteral("Zaključi više dokumenata"), {},
                                    &TfrmInheritZaglavljaStavke::mnuZakljucViseDokumenataClick);
    mnuKnjiziUFinancijsko = item(QStringLiteral("Knjiži dokument u financijsko"), QStringLiteral("Ctrl+K"),
                                 &TfrmInheritZaglavljaStavke::mnuKnjiziUFinancijskoClick);
    mnuRezervirajDokument = item(QStringLiteral("Rezerviraj dokument"), QStringLiteral("Ctrl+R"),
                                 &TfrmInheritZaglavljaStavke::mnuRezervirajDokumentClick);
    mnuStornirajDokument = item(QStringLiteral("Storniraj dokument"), QStringLiteral("Ctrl+S"),
                                &TfrmInheritZaglavljaStavke::mnuStornirajDokumentClick);
    mnuKonacniRacunKodStornoPredujma =
        item(QStringLiteral("Konačni račun kod storno predujma"), {},
             &TfrmInheritZaglavljaStavke::mnuKonacniRacunKodStornoPredujmaClick);
    mnuPonistiStatusDokumenta = item(QStringLiteral("Poništi status dokumenta"), QStringLiteral("Ctrl+X"),
                                     &TfrmInheritZaglavljaStavke::mnuPonistiStatusDokumentaClick);
    mnuKopirajDokumentUNovi = item(QStringLiteral("Kopiraj dokument u novi"), QStringLiteral("Ctrl+C"),
                                   &TfrmInheritZaglavljaStavke::mnuKopirajDokumentUNoviClick);
    mnuPreracunZbogKorekcije = item(QStringLiteral("Preračunaj zbog korekcije"), {},
                                    &TfrmInheritZaglavljaStavke::mnuPreracunZbogKorekcijeClick);

    PoveziKontrole();
    On(btnKnjizi, &QPushButton::clicked, this, [this] { btnKnjiziClick(); });
    On(btnKnjiziMenu, &QPushButton::clicked, this, [this] { btnKnjiziMenuClick(); });
    grdStavke->OnDrawColumnCell = [this](TDBGridCell& c) { grdStavkeDrawColumnCell(c); };
    grdZaglavlja->OnMouseUp = [this](QMouseEvent* e) { grdZaglavljaMouseUp(e->button(), e->pos()); };
    PoveziPromjenuStranice([this] { pcZaglavljaStavkeChange(); });
    PoveziFokusPanela(pnlStavkeUnos, [this] { pnlStavkeUnosEnter(); });
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) { qZaglavljaAfterOpen(d); };
    bindHandlers(true);
}

// Called with false it detaches only the header's edit handlers; the others stay. Called with true
// it also runs PoveziOstaleDogadaje, so that one runs again after every status write and not just
// once per form.
void TfrmInheritZaglavljaStavke::bindHandlers(bool attach) {
    // The four header handlers that the status commands detach while they write the header.
    PoveziUredjivanjeZaglavlja(attach);
    if (attach)
        PoveziOstaleDogadaje();
}

// An empty string covers a closed query, an empty one and one without an ID column. Callers use it
// as the test for "no record chosen".
QString TfrmInheritZaglavljaStavke::idOf(ado::TDataSet* d) const {
    if (!d->Active() || d->IsEmpty())
        return {};
    ado::TField* f = d->FindField(QStringLiteral("ID"));
    return f ? f->AsString() : QString();
}

// An empty letter means no status. It is also returned when the query is closed or has no such
// column, so forms without statuses take the same path as open documents.
QString TfrmInheritZaglavljaStavke::status() const {
    ado::TField* f =
        qZaglavlja->Active() ? qZaglavlja->FindField(QStringLiteral("StatusKnjizenja")) : nullptr;
    return f ? f->AsString() : QString();
}

// Rights come as text. "True" in any letter case grants the right; every other value, the empty
// one included, denies it.
bool TfrmInheritZaglavljaStavke::pravo(const QString& kolona) const {
    const auto& s = dokumentServisi();
    return s.PravoKorisnika(kolona).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// A document of a unit this workstation may not change is left as it is.
void TfrmInheritZaglavljaStavke::provjeriPravoJedinice() {
    // A document without a unit, or a query without that column, passes. The service is asked only
    // when there is a unit to ask about.
    ado::TField* pj =
        qZaglavlja->Active() ? qZaglavlja->FindField(QStringLiteral("PoslovnaJedinicaID")) : nullptr;
    if (pj && !pj->IsNull() && !dokumentServisi().ProvjeriPravoAzuriranjaPJ(pj->AsString()))
        Abort();
}

// Does not return: Abort leaves by an exception. Callers rely on that and write no return after
// it.
void TfrmInheritZaglavljaStavke::odbij(const QString& poruka) {
    ShowMessage(poruka);
    Abort();
}

void TfrmInheritZaglavljaStavke::FormShow() {
    TfrmInheritForm::FormShow();
    // The name of the lines' table is read from the query's text, so the SQL must be set before
    // the form is shown. Numbering and the deletion of invoice lines depend on this name.
    TablicaStavke = TablicaStavkeIzSQL(qStavke->SQL.Text());
    if (Filter) {
        qFilter->Close();
        qFilter->Open();
        cmbFilter->clear();
        // The first field of qFilter is the key and the second the caption. The key is stored as
        // the item's data, so a row can be found again by it and not by its text.
        for (const QString& id : NapuniListuIzSkupa(qFilter, false))
            cmbFilter->addItem(
                qFilter->Lookup(qFilter->Fields(0).FieldName(), id, qFilter->Fields(1).FieldName())
                    .toString(),
                id);
        // A combo box selects the first item added to it. The selection is removed so that a kind
        // is chosen only by the passed filter value or by being the only one.
        cmbFilter->setCurrentIndex(-1);
        qFilter->First();
        if (!FVrijednostFiltera.isEmpty() && qFilter->Locate(QStringLiteral("Naziv"), FVrijednostFiltera))
            cmbFilter->setCurrentIndex(cmbFilter->findData(qFilter->Fields(0).AsString()));
        else if (cmbFilter->count() == 1)
            cmbFilter->setCurrentIndex(0); // the only document kind, on which the list stands
        SrediCaptione();
    }
    try {
        qParametri->Open();
        qZaglavlja->Open();
        qStavke->Open();
    } catch (const ado::EAbort&) {
        // An abort goes on to the caller without a message. Any other failure is reported here,
        // and the form still finishes its set-up and stays open.
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Greška u InheritZaglavljaStavke!\r\n\r\n") + ado::messageOf(e));
    }
    grdZaglavlja->setFocus();
    // The skip flags start cleared at each show, after the queries are open, so none left set from
    // earlier use can silence a handler.
    PreskociBeforeEdit = PreskociBeforePost = PreskociAfterEdit = PreskociAfterPost = PreskociAfterCancel =
        false;
    NePrelaziNaUnosStavaka = DozvoliPostZakljucanogZaglavlja = false;
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
    NormalCursor();
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(ado::TDataSet& d) {
    d.Last();
}

void TfrmInheritZaglavljaStavke::cmbFilterChange() {
    // The previous filter is removed first, so the new choice is applied to the full list and not
    // to what the last one left.
    qZaglavlja->SetFiltered(false);
    qZaglavlja->SetFilter(QString());
    PrimijeniOdabraniFilter();
}

void TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChange() {
    // The grid gets the focus only when nothing is being edited on the page; during entry the
    // focus stays where it is.
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja && qZaglavlja->State() == ado::dsBrowse)
        grdZaglavlja->setFocus();
    else if (pcZaglavljaStavke->currentWidget() == tsStavke && qStavke->State() == ado::dsBrowse)
        grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavke::btnStavkeClick() {
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavke::btnZaglavljaClick() {
    // There is no way back to the headers while a line is being entered or changed. It has to be
    // saved or cancelled first, since the line belongs to the current header.
    if (qStavke->State() != ado::dsBrowse)
        return;
    pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
    grdZaglavlja->setFocus();
}

void TfrmInheritZaglavljaStavke::pnlStavkeUnosEnter() {
    // Reached with no edit under way, the panel sends the focus back to the grid, so nothing is
    // typed into it by accident.
    if (qStavke->State() == ado::dsBrowse)
        grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavke::pnlStavkeZaglavljeEnter() {
    grdStavke->setFocus();
}

// Goes through all child widgets and has the lookup and date edits of this data set show their
// field again. These two kinds are bound to the data set and not to a data source. After an insert
// they show the new row's values in place of the previous row's.
void TfrmInheritZaglavljaStavke::isprazniKontrole(ado::TDataSet& d) {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<TKWLookupEdit*>(w); l && l->BoundDataSet() == &d)
            l->PrikaziPolje();
        else if (auto* e = qobject_cast<TKWDateEdit*>(w); e && e->BoundDataSet() == &d)
            e->PrikaziPolje();
    }
}

// The same pass for an edit: osvjeziRedak may just have re-read the row, and the controls must
// show those values before typing starts.
void TfrmInheritZaglavljaStavke::osvjeziKontrole(ado::TDataSet& d) {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<TKWLookupEdit*>(w); l && l->BoundDataSet() == &d)
            l->PrikaziPolje();
        else if (auto* e = qobject_cast<TKWDateEdit*>(w); e && e->BoundDataSet() == &d)
            e->PrikaziPolje();
    }
}

// Built anew for each check, so a change of the exclusion setting in the services takes effect at
// once.
PromjeneDokumenta TfrmInheritZaglavljaStavke::Promjene() const {
    PromjeneDokumenta p(*qZaglavlja->Connection(), TablicaRobnihZaglavlja, TablicaRobnihStavki);
    p.Iskljuceno = dokumentServisi().NeProvjeravajRobnoUpdate;
    return p;
}

// Remembers the stored times of the header and its lines as the state the user has seen. It has to
// run after a check and never before it, and again after each write of the form's own, or that
// write would look like a change made elsewhere. Forms without the flag keep no times.
void TfrmInheritZaglavljaStavke::ucitajVremena() {
    if (!RobnoKnjizenjeFakturiranjeZaglavljaStavke)
        return;
    const PromjeneDokumenta::Vremena v = Promjene().Ucitaj(idOf(qZaglavlja));
    fzZadnjeUpdateTime = v.zaglavlje;
    fsZadnjeUpdateTime = v.stavke;
}

void TfrmInheritZaglavljaStavke::provjeriPromjene(PromjeneDokumenta::Operacija op, bool dozvoliZakljucano,
                                                  bool bezUsporedbe) {
    if (!RobnoKnjizenjeFakturiranjeZaglavljaStavke)
        return;
    // The check answers with the reason for a refusal, and an empty text lets the operation go on.
    // A refusal is shown and ends in Abort, so the calling Before handler stops the data set's
    // operation.
    const QString poruka = Promjene().Provjeri(op, idOf(qZaglavlja), idOf(qStavke), Zapamceno(),
                                               dozvoliZakljucano, bezUsporedbe);
    if (!poruka.isEmpty())
        odbij(poruka);
}

// Reads again just the current row. When the query is closed or empty, or the read fails with a
// database error, it falls back to comparing times, which may re-read the whole list. For the
// first line of an empty document the line ID is empty, so only the header can be compared.
void TfrmInheritZaglavljaStavke::osvjeziRedak(ado::TADOQuery* q) {
    bool ok = false;
    try {
        if (q->Active() && !q->IsEmpty()) {
            q->RefreshRecord();
            ok = true;
        }
    } catch (const ado::EDatabaseError&) {
    }
    if (!ok)
        ProvjeriIzmjeneUBazi(idOf(qZaglavlja), idOf(qStavke));
}

void TfrmInheritZaglavljaStavke::qZaglavljaBeforeInsert(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), true))
        Abort();
    dokumentServisi().ProvjeriOkidanjeTrigera();
    // With a filter in use, the new header takes its kind from the chosen filter row, so there
    // must be one.
    if (Filter && idOf(qFilter).isEmpty())
        odbij(QStringLiteral("Nije definiran dokument."));
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(ado::TDataSet& d) {
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke) {
        // The same value goes into the record and into the remembered time; two separate readings
        // of the clock could differ.
        fzZadnjeUpdateTime = QDateTime::currentDateTime();
        d.FieldByName(QStringLiteral("UpdateTime")).SetAsDateTime(fzZadnjeUpdateTime);
    }
    isprazniKontrole(d);
    // The key is made here and not by the database, so it is known before the first save and the
    // lines can refer to it.
    d.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    prikaziPanelZaglavlja(true);
    FokusirajPrvuKontrolu(pnlZaglavljaUnos);
}

void TfrmInheritZaglavljaStavke::qZaglavljaBeforeEdit(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        Abort();
    provjeriPravoJedinice();
    if (!PreskociBeforeEdit)
        osvjeziRedak(qZaglavlja);
    // The order matters: the row is refreshed, then compared with the remembered times, and only
    // then are the new times taken. Taken earlier, they would match by themselves and the check
    // would find nothing.
    provjeriPromjene(PromjeneDokumenta::Operacija::IzmjenaZaglavlja, false, PreskociBeforeEdit);
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterEdit(ado::TDataSet& d) {
    // The controls are refreshed even when PreskociAfterEdit is set; the flag only keeps the panel
    // closed and the focus in place.
    osvjeziKontrole(d);
    if (PreskociAfterEdit)
        return;
    prikaziPanelZaglavlja(true);
    FokusirajPrvuKontrolu(pnlZaglavljaUnos);
}

void TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(ado::TDataSet&) {
    // Moving the focus makes the current control lose it, so one that writes its field on leaving
    // does so before the checks and the save.
    if (!PreskociBeforePost && pnlZaglavljaUnos->isVisible())
        FokusirajPrvuKontrolu(pnlZaglavljaUnos);
    dokumentServisi().ProvjeriOkidanjeTrigera();
    provjeriPravoJedinice(); // the unit the header is saved with
    provjeriPromjene(PromjeneDokumenta::Operacija::SpremanjeZaglavlja, DozvoliPostZakljucanogZaglavlja);
    // A changed header carries the time of its change, as a new one does: another workstation that
    // has the document open is told of it by its own check before it saves over it.
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke && qZaglavlja->State() == ado::dsEdit)
        qZaglavlja->FieldByName(QStringLiteral("UpdateTime")).SetAsDateTime(QDateTime::currentDateTime());
}

// There are three ways on from a saved header. NePrelaziNaUnosStavaka closes the panel and stays
// on the page, PreskociAfterPost changes nothing on screen, and otherwise the form goes on to the
// lines. The times are taken again in all three.
void TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(ado::TDataSet&) {
    if (NePrelaziNaUnosStavaka) {
        prikaziPanelZaglavlja(false);
    } else if (!PreskociAfterPost) {
        prikaziPanelZaglavlja(false);
        pcZaglavljaStavke->setCurrentWidget(tsStavke);
        grdStavke->setFocus();
        if (qStavke->IsEmpty()) {
            // The line's own handlers compare with the remembered times, so the header just saved
            // has to be in them before the edit begins.
            ucitajVremena();
            qStavke->Edit();
        }
    }
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterCancel(ado::TDataSet&) {
    if (PreskociAfterCancel)
        return;
    prikaziPanelZaglavlja(false);
    grdZaglavlja->setFocus();
}

void TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        Abort();
    provjeriPravoJedinice();
    osvjeziRedak(qZaglavlja);
    provjeriPromjene(PromjeneDokumenta::Operacija::BrisanjeZaglavlja);
    // Shift+Ctrl, noted in FormKeyDown, lifts only the demand that the document has no lines.
    // Rights, unit, changes and status are checked either way.
    if (!ShiftCtrl && qStavke->Active() && !qStavke->IsEmpty())
        odbij(QStringLiteral("Brisanje nije dozvoljeno dok postoje stavke."));
    if (!StatusKnjizenjaOK())
        Abort();
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterDelete(ado::TDataSet&) {
    pnlZaglavljaUnos->hide();
}

void TfrmInheritZaglavljaStavke::qZaglavljaAfterScroll(ado::TDataSet&) {
    if (!btnKnjizi->isHidden()) {
        const QString s = status();
        if (s.isEmpty())
            btnKnjizi->setText(QStringLiteral("Zaključi"));
        else if (s == QLatin1String("Z"))
            btnKnjizi->setText(QStringLiteral("Knjiži"));
    }
    // The remembered times belong to one document, so a move to another row replaces them.
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qZaglavljaDeleteError(ado::TDataSet&, ado::EDatabaseError& e,
                                                       ado::TDataAction& action) {
    ShowMessage(QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message());
    // The reason has been shown already, so the action ends the delete without a second message
    // from the data set.
    action = ado::daAbort;
}

void TfrmInheritZaglavljaStavke::qStavkeBeforeInsert(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), true))
        Abort();
    // Without a header there is nothing to write into ZaglavljeID, so the insert ends quietly.
    if (idOf(qZaglavlja).isEmpty())
        Abort();
    provjeriPravoJedinice();
    dokumentServisi().ProvjeriOkidanjeTrigera();
    osvjeziRedak(qStavke);
    provjeriPromjene(PromjeneDokumenta::Operacija::DodavanjeStavke);
    if (!StatusKnjizenjaOK())
        Abort();
    // Taken last, when all checks have passed, as the state the save of this line will be compared
    // with.
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qStavkeAfterInsert(ado::TDataSet& d) {
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke) {
        d.FieldByName(QStringLiteral("UpdateTime")).SetAsDateTime(QDateTime::currentDateTime());
        ucitajVremena();
    }
    isprazniKontrole(d);
    pnlStavkeUnos->show();
    const QString header = idOf(qZaglavlja);
    d.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    d.FieldByName(QStringLiteral("ZaglavljeID")).SetAsString(header);
    // Shows the next number during entry: with 7 as the highest stored number the row gets 8, in
    // an empty document 0 + 1 = 1. On saving, qStavkeBeforePost hands the row to NumerirajStavku.
    if (RedniBrojeviStavaka)
        d.FieldByName(QStringLiteral("RedniBroj")).SetAsInteger(DohvatiRedniBroj(header) + 1);
    // Searching would move away from the row being entered. The button comes back in
    // qStavkeAfterPost and qStavkeAfterCancel.
    btnStavkeTrazi->setEnabled(false);
    FokusirajPrvuKontrolu(pnlStavkeUnos);
}

void TfrmInheritZaglavljaStavke::qStavkeBeforeEdit(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        Abort();
    if (idOf(qZaglavlja).isEmpty())
        Abort();
    provjeriPravoJedinice();
    osvjeziRedak(qStavke);
    // Runs on the row just refreshed and before the times are taken anew, in the same order as for
    // the header.
    provjeriPromjene(PromjeneDokumenta::Operacija::IzmjenaStavke);
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qStavkeAfterEdit(ado::TDataSet& d) {
    osvjeziKontrole(d);
    pnlStavkeUnos->show();
    btnStavkeTrazi->setEnabled(false);
    FokusirajPrvuKontrolu(pnlStavkeUnos);
}

void TfrmInheritZaglavljaStavke::qStavkeBeforePost(ado::TDataSet& d) {
    // Kept because the data set is back in browse state once the post is over, and an insert could
    // then no longer be told from an edit.
    qStavkeState = d.State();
    // True means the row cannot be saved. It is given up with Cancel, whose handler closes the
    // panel, and Abort then stops the post.
    if (ProvjeriObaveznaPoljaGrida(grdStavke)) {
        d.Cancel();
        Abort();
    }
    dokumentServisi().ProvjeriOkidanjeTrigera();
    provjeriPromjene(PromjeneDokumenta::Operacija::SpremanjeStavke);
    // A changed line carries the time of its change, as the header does: another workstation that
    // has the document open is told of it by its own check before it saves over it.
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke && d.State() == ado::dsEdit)
        if (ado::TField* f = d.FindField(QStringLiteral("UpdateTime")))
            f->SetAsDateTime(QDateTime::currentDateTime());
    // Comes last, after every check that can stop the save. Numbering begun here must be ended by
    // ZavrsiNumeriranje, with true after the post and with false after a cancel or a failed post.
    if (d.State() == ado::dsInsert && RedniBrojeviStavaka)
        NumerirajStavku(d, TablicaStavke, QStringLiteral("ZaglavljeID"));
}

void TfrmInheritZaglavljaStavke::qStavkeAfterPost(ado::TDataSet&) {
    ZavrsiNumeriranje(true);
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke) {
        // The header row is re-read before the times are taken, so both its display and the
        // remembered state include the effect of the line just saved.
        osvjeziRedak(qZaglavlja);
        ucitajVremena();
    }
    pnlStavkeUnos->hide();
    btnStavkeTrazi->setEnabled(true);
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavke::qStavkeAfterDelete(ado::TDataSet&) {
    if (RobnoKnjizenjeFakturiranjeZaglavljaStavke) {
        // A deleted line changes the document as a saved one does, so the header and the times are
        // taken again here too.
        osvjeziRedak(qZaglavlja);
        ucitajVremena();
    }
    pnlStavkeUnos->hide();
}

void TfrmInheritZaglavljaStavke::qStavkeAfterCancel(ado::TDataSet&) {
    // Runs for a cancelled edit as well, where no numbering was begun, so ZavrsiNumeriranje has to
    // accept that.
    ZavrsiNumeriranje(false);
    pnlStavkeUnos->hide();
    btnStavkeTrazi->setEnabled(true);
    grdStavke->setFocus();
}

void TfrmInheritZaglavljaStavke::qStavkeBeforeDelete(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        Abort();
    provjeriPravoJedinice();
    osvjeziRedak(qStavke);
    // Read after the refresh, which may have re-read the list and changed the current row.
    const QString stavka = idOf(qStavke);
    provjeriPromjene(PromjeneDokumenta::Operacija::BrisanjeStavke);
    if (TablicaStavke == QLatin1String("FakturiranjeStavke")) {
        const QString q = QuotedStr(stavka);
        try {
            // Contacts can point to an invoice line from three columns, and those links are
            // cleared before the line goes. The replace puts a semicolon before each UPDATE that
            // follows a space, which separates the three statements; the first stands at the start
            // and gets none. A database error here does not stop the delete.
            qStavke->Connection()->Execute(
                QStringLiteral("UPDATE PoslovniPartneriKontakti SET RacunSmjestajStavkaID  = null WHERE "
                               "RacunSmjestajStavkaID = %1 UPDATE PoslovniPartneriKontakti SET "
                               "RacunPristojbaStavkaID  = "
                               "null WHERE RacunPristojbaStavkaID = %1 UPDATE PoslovniPartneriKontakti SET "
                               "RacunPredujamStavkaID  = null WHERE RacunPredujamStavkaID = %1")
                    .arg(q)
                    .replace(QLatin1String(" UPDATE"), QLatin1String("; UPDATE")));
        } catch (const ado::EDatabaseError&) {
        }
    }
    if (!StatusKnjizenjaOK())
        Abort();
}

void TfrmInheritZaglavljaStavke::qStavkeAfterScroll(ado::TDataSet&) {
    ucitajVremena();
}

void TfrmInheritZaglavljaStavke::qStavkePostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                  ado::TDataAction& action) {
    // The number is released first, before the error is dealt with. If ObradiGreskuSpremanja
    // reports it handled, the data set shows no message of its own; otherwise the action stays as
    // it came.
    ZavrsiNumeriranje(false);
    if (ObradiGreskuSpremanja(pnlStavkeUnos, &d, e.message()))
        action = ado::daAbort;
}

// Gives the highest number stored for the document, read over the shell's main connection when
// there is one. A failure gives 0, so an error in counting does not prevent entry of the line.
int TfrmInheritZaglavljaStavke::DohvatiRedniBroj(const QString& tablica_id) {
    try {
        ado::TADOConnection* conn = shellHooks().connMain ? shellHooks().connMain : qStavke->Connection();
        return Brojac(TablicaStavke, QStringLiteral("RedniBroj"),
                      {{QStringLiteral("ZaglavljeID"), tablica_id}})
            .Najveci(*conn);
    } catch (const std::exception&) {
        return 0;
    }
}

void TfrmInheritZaglavljaStavke::ProvjeriIzmjeneUBazi(const QString& zaglavljeID, const QString& stavkaID) {
    // Compares the stored time of one row with the time shown and re-reads the query only when
    // they differ. Nothing is done without a table name, an ID or an open query, or when the query
    // has no UpdateTime column.
    auto provjeri = [&](const QString& tablica, const QString& id, ado::TADOQuery* q) {
        if (tablica.isEmpty() || id.isEmpty() || !q->Active())
            return;
        ado::TField* f = q->FindField(QStringLiteral("UpdateTime"));
        const QVariant stored =
            Skalar(*q->Connection(),
                   QStringLiteral("SELECT UpdateTime FROM %1 WHERE ID = :ID").arg(Identifikator(tablica)),
                   {{QStringLiteral("ID"), id}});
        if (f && stored.toDateTime() != f->AsDateTime()) {
            // The controls are frozen so the list does not jump to another row between the re-read
            // and the return to the old one. Each disable needs its enable, on failure too, or the
            // grid would stay frozen.
            q->DisableControls();
            try {
                q->Requery();
                q->Locate(QStringLiteral("ID"), id);
            } catch (...) {
                q->EnableControls();
                throw;
            }
            q->EnableControls();
        }
    };
    provjeri(FTablicaZaglavlja, zaglavljeID, qZaglavlja);
    provjeri(FTablicaStavki, stavkaID, qStavke);
}

void TfrmInheritZaglavljaStavke::logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what) {
    // An empty action means the button is not one to be recorded, and nothing goes into the
    // activity log.
    const QString akcija = AkcijaNaredbe(q, button, what);
    if (akcija.isEmpty())
        return;
    ZapisiAktivnost(akcija, QStringLiteral("ID: ") + idOf(q));
}

bool TfrmInheritZaglavljaStavke::PotvrdjenoBrisanje() {
    // A user without the right is told so before he is asked to confirm.
    return ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true) &&
           AskYesNo(QStringLiteral("Želite obrisati zapis?")) == QMessageBox::Yes;
}

void TfrmInheritZaglavljaStavke::dbnZaglavljaCommandBeforeAction(TNavigateBtn button) {
    // Covers both an insert and an edit under way: no command of this navigator starts until the
    // header is saved or cancelled.
    if (ado::InEditModes(qZaglavlja->State()))
        odbij(QStringLiteral("Prvo završite ažuriranje tekućeg zapisa."));
    logCommand(qZaglavlja, button, QStringLiteral("zaglavlja"));
}

void TfrmInheritZaglavljaStavke::dbnStavkeCommandBeforeAction(TNavigateBtn button) {
    logCommand(qStavke, button, QStringLiteral("stavke"));
}

void TfrmInheritZaglavljaStavke::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    // Noted at each key press, since qZaglavljaBeforeDelete receives no key state of its own.
    ShiftCtrl = exact(shift) == (Qt::ShiftModifier | Qt::ControlModifier);
}

void TfrmInheritZaglavljaStavke::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    const bool headers = pcZaglavljaStavke->currentWidget() == tsZaglavlja;
    ado::TADOQuery* q = headers ? qZaglavlja : qStavke;
    if (headers && exact(shift) == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_X) {
        PostaviStatusKnjizenja(QString());
        return;
    }
    // These keys work only on the headers page and only where the posting button is in use. Each
    // one returns, so the key has no second meaning further down.
    if (headers && !btnKnjizi->isHidden() && exact(shift) == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Z:
            mnuZakljuciDokumentClick();
            return;
        case Qt::Key_R:
            mnuRezervirajDokumentClick();
            return;
        case Qt::Key_S:
            mnuStornirajDokumentClick();
            return;
        case Qt::Key_X:
            mnuPonistiStatusDokumentaClick();
            return;
        case Qt::Key_C:
            mnuKopirajDokumentUNoviClick();
            return;
        default:
            break;
        }
    }
    // The state of the current page's query decides what a key means: in browse it starts an
    // action, during entry it saves or cancels. F12 therefore does nothing in browse and F5
    // nothing during entry.
    const ado::TDataSetState state = q->State();
    if (state == ado::dsBrowse) {
        if (JePlus(key, shift)) {
            q->Insert();
        } else if (key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier)) {
            q->Edit();
        } else if (key == Qt::Key_Minus) {
            if (PotvrdjenoBrisanje())
                q->Delete();
        } else if (key == Qt::Key_F5) {
            // A re-read loses the current row, so its ID is kept and looked up afterwards. An
            // empty list has none to return to.
            const QString id = idOf(q);
            q->Requery();
            if (!id.isEmpty())
                q->Locate(QStringLiteral("ID"), id);
            ucitajVremena();
        } else if (key == Qt::Key_F9) {
            pcZaglavljaStavke->setCurrentWidget(headers ? tsStavke : tsZaglavlja);
            (headers ? grdStavke : grdZaglavlja)->setFocus();
        }
    } else if (ado::InEditModes(state)) {
        if (key == Qt::Key_F12 || key == Qt::Key_PageDown) {
            q->Post();
        } else if (key == Qt::Key_Escape) {
            if (AskYesNo(QStringLiteral("Prekid unosa podataka ?")) == QMessageBox::Yes) {
                q->Cancel();
                // Ends the handling of Escape here, so the caller does nothing further with the
                // key once the entry is cancelled.
                Abort();
            }
        }
    }
}

bool TfrmInheritZaglavljaStavke::StatusKnjizenjaOK() {
    // Documents without a status column have no status to forbid a change.
    if (!qZaglavlja->Active() || !qZaglavlja->FindField(QStringLiteral("StatusKnjizenja")))
        return true;
    const QString zabrana = StatusiKnjizenja::ZabranaPromjene(status());
    if (!zabrana.isEmpty()) {
        // The reason is shown here, so callers follow a false with a plain Abort and not with
        // odbij, which would show a second message.
        ShowMessage(zabrana);
        return false;
    }
    return true;
}

void TfrmInheritZaglavljaStavke::PostaviStatusKnjizenja(const QString& Oznaka) {
    // An unknown letter is an error in the calling code and not of the user, so it is thrown
    // before the database is touched. The empty letter is valid and clears the status.
    if (!Oznaka.isEmpty() && !StatusPoOznaci(Oznaka))
        throw std::invalid_argument("Unknown posting status letter");
    QString statusID;
    try {
        statusID = StatusiKnjizenja(*qZaglavlja->Connection()).IDStatusa(Oznaka);
    } catch (const EStatusKnjizenja& e) {
        // A failure in the code list carries a complete message. The other steps get an
        // introduction that says what failed, with the database's text under it. Either way odbij
        // leaves the method before any write.
        if (e.korak == EStatusKnjizenja::Sifarnik)
            odbij(e.greska);
        const char* uvod =
            e.korak == EStatusKnjizenja::Dodavanje    ? "Nije moguće dodavanje novog statusa knjiženja. "
            : e.korak == EStatusKnjizenja::Azuriranje ? "Nije moguće ažuriranje statusa knjiženja. "
                                                      : "Nije moguć dohvat statusa knjiženja. ";
        odbij(QString::fromUtf8(uvod) + QStringLiteral("\r\n\r\n") + e.greska);
    }
    qStatusiKnjizenja->SQL.SetText(
        QStringLiteral("SELECT   ID, Oznaka, Naziv FROM   StatusiKnjizenja ORDER BY   Oznaka "));
    qStatusiKnjizenja->Open();
    // A closed document's status leaves its closed letters only on the database's path of the
    // status control, opened in the transaction of the write (for a user without its rights the
    // database refuses the write with the document's reason). A status cleared goes the same
    // path whatever the letter: a user who may only look at the documents clears it on no other.
    ado::TADOConnection& veza = *qZaglavlja->Connection();
    const bool put =
        !StatusiKnjizenja::Drzi(Oznaka) && (StatusiKnjizenja::Drzi(status()) || Oznaka.isEmpty());
    // A transaction is begun only when the path is needed and none is open. One begun by the
    // caller is neither committed nor rolled back here.
    const bool vlastita = put && !veza.InTransaction();
    // With the handlers attached, Edit and Post would run the checks and page changes meant for
    // entry by hand.
    bindHandlers(false);
    try {
        if (vlastita)
            veza.BeginTrans();
        if (put)
            StatusiKnjizenja(veza).OtvoriPutStatusa(qZaglavlja->FieldByName(QStringLiteral("ID")).AsString());
        qZaglavlja->Edit();
        ado::TField& f = qZaglavlja->FieldByName(QStringLiteral("StatusKnjizenjaID"));
        if (statusID.isEmpty())
            f.Clear();
        else
            f.SetAsString(statusID);
        qZaglavlja->Post();
        if (vlastita)
            veza.CommitTrans();
        // The letter is shown through the header query's join: read the row again.
        try {
            // The status is already written at this point, so a failed re-read is not reported as
            // a failed change; the row just keeps showing the old letter until it is read again.
            qZaglavlja->RefreshRecord();
        } catch (const ado::EDatabaseError&) {
        }
        ucitajVremena();
    } catch (...) {
        // The transaction may already have ended through the failure itself, so its state is asked
        // first. The edit is then cancelled, so the header is not left in edit state, and the
        // handlers are attached before the error goes on.
        if (vlastita && veza.InTransaction())
            veza.RollbackTrans();
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->Cancel();
        bindHandlers(true);
        throw;
    }
    bindHandlers(true);
}

void TfrmInheritZaglavljaStavke::btnKnjiziClick() {
    // The caption works as state: it is set by qZaglavljaAfterScroll and after closing, and a
    // click acts only while it reads "Zaključi". A change of the text has to be made in all these
    // places.
    if (btnKnjizi->text() == QStringLiteral("Zaključi"))
        mnuZakljuciDokumentClick();
}

void TfrmInheritZaglavljaStavke::btnKnjiziMenuClick() {
    // Opens the menu just below the middle of the button, in coordinates of the headers page. With
    // the panel at (0, 500) and a 24 x 24 button at (300, 4) the point is (0+300+12+5,
    // 500+4+12+12) = (317, 528).
    const QPoint p(pnlZaglavljaCommand->x() + btnKnjiziMenu->x() + btnKnjiziMenu->width() / 2 + 5,
                   pnlZaglavljaCommand->y() + btnKnjiziMenu->y() + btnKnjiziMenu->height() / 2 + 12);
    mnuKnjizi->popup(tsZaglavlja->mapToGlobal(p));
}

void TfrmInheritZaglavljaStavke::grdZaglavljaMouseUp(Qt::MouseButton button, const QPoint& pos) {
    // The right click offers the menu when at least one of the two posting buttons is in use.
    if (button != Qt::RightButton || (btnKnjizi->isHidden() && btnKnjiziMenu->isHidden()))
        return;
    mnuKnjizi->popup(grdZaglavlja->viewport()->mapToGlobal(pos + QPoint(6, 24)));
}

// The colour of the status comes first. Only a row without one is tested for a change after its
// entry: inserted at 10:00 and updated at 10:05, it turns grey. Lines are passed with false and
// have only the grey rule. A selected cell keeps the selection colour.
void TfrmInheritZaglavljaStavke::bojaRetka(TDBGridCell& cell, bool zaglavlje) {
    if (cell.Selected)
        return;
    try {
        const QString s = zaglavlje && cell.Value(QStringLiteral("StatusKnjizenja")).isValid()
                              ? cell.Value(QStringLiteral("StatusKnjizenja")).toString()
                              : QString();
        if (!s.isEmpty()) {
            if (const StatusKnjizenja* st = StatusPoOznaci(s))
                cell.Option.backgroundBrush = st->boja;
        } else if (cell.Value(QStringLiteral("InsertTime")) != cell.Value(QStringLiteral("UpdateTime"))) {
            cell.Option.backgroundBrush = kSiva;
        }
    } catch (const std::exception&) {
    }
}

void TfrmInheritZaglavljaStavke::grdZaglavljaDrawColumnCell(TDBGridCell& cell) {
    bojaRetka(cell, true);
}

void TfrmInheritZaglavljaStavke::grdStavkeDrawColumnCell(TDBGridCell& cell) {
    bojaRetka(cell, false);
}

void TfrmInheritZaglavljaStavke::mnuZakljuciDokumentClick() {
    if (idOf(qZaglavlja).isEmpty())
        return;
    // The status is tested before the rights, so a user gets no message about rights for a
    // document that cannot be closed anyway.
    if (StatusiKnjizenja::MozeZakljuciti(status())) {
        // Closing writes the document: a user who may only open or look at the module is told so
        // before anything is sent (the database refuses him the write all the same).
        if (!SmijePisatiDokumente())
            return;
        PostaviStatusKnjizenja(QStringLiteral("Z"));
        // Set directly, since the write does not move to another row and the caption is otherwise
        // changed on scrolling.
        btnKnjizi->setText(QStringLiteral("Knjiži"));
    }
}

bool TfrmInheritZaglavljaStavke::SmijePisatiDokumente() const {
    // Any one of the three rights is enough. Only the last test is asked to show a message, so the
    // user sees one message, and only when all three rights are missing. The order of the calls
    // therefore matters.
    return ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), false) ||
           ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), false) ||
           ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true);
}

void TfrmInheritZaglavljaStavke::mnuZakljucViseDokumenataClick() {
    // Closing several documents writes them, as closing one does.
    if (!SmijePisatiDokumente())
        return;
    dokumentServisi().OtvoriDijalog(*this, QStringLiteral("ZakljuciViseDokumenata"), 0);
}

void TfrmInheritZaglavljaStavke::mnuKnjiziUFinancijskoClick() {}

void TfrmInheritZaglavljaStavke::mnuRezervirajDokumentClick() {
    if (idOf(qZaglavlja).isEmpty())
        return;
    const QString korisnik = dokumentServisi().Korisnik();
    const QString s = status();
    // Writes the current user into one column of the header with the edit handlers detached, as
    // PostaviStatusKnjizenja does. On failure the edit is cancelled and the handlers are attached
    // before the error goes on.
    auto upisi = [&](const QString& kolona) {
        bindHandlers(false);
        try {
            qZaglavlja->Edit();
            qZaglavlja->FieldByName(kolona).SetAsString(korisnik);
            qZaglavlja->Post();
        } catch (...) {
            if (ado::InEditModes(qZaglavlja->State()))
                qZaglavlja->Cancel();
            bindHandlers(true);
            throw;
        }
        bindHandlers(true);
    };
    if (StatusiKnjizenja::MozeRezervirati(s)) {
        // The user is written first and the status second, as two separate saves. If the first
        // fails, its exception skips the second, so no reservation appears without its owner.
        upisi(QStringLiteral("RezerviraoKorisnik"));
        PostaviStatusKnjizenja(QStringLiteral("R"));
    } else if (StatusiKnjizenja::MozePreuzeti(s) && pravo(QStringLiteral("KontrolaStatusaDokumenata"))) {
        // An already reserved document can only be taken over: with the control right and after
        // the question, the new user goes into a column of his own, and both the first name and
        // the status stay.
        const QString rezervirao = qZaglavlja->FieldByName(QStringLiteral("RezerviraoKorisnik")).AsString();
        if (AskYesNo(QStringLiteral("Dokument je rezervirao djelatnik ") + rezervirao +
                     QStringLiteral(".\r\nŽelite preuzeti pravo vlasništva nad dokumentom?")) ==
            QMessageBox::Yes)
            upisi(QStringLiteral("PreuzeoPravoVlasnistvaKorisnik"));
    }
}

// A missing or empty document kind and a failed query all count as "not an advance invoice", so
// the callers go on as for an ordinary one.
bool TfrmInheritZaglavljaStavke::racunZaPredujam() const {
    ado::TField* vrsta = qZaglavlja->FindField(QStringLiteral("DokumentFakturiranjaID"));
    if (!vrsta || vrsta->IsNull())
        return false;
    try {
        return Skalar(*qZaglavlja->Connection(),
                      QStringLiteral("SELECT RacuniZaPredujam FROM FakturiranjeDokumenti WHERE ID = :ID"),
                      {{QStringLiteral("ID"), vrsta->AsString()}})
                   .toInt() == 1;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

void TfrmInheritZaglavljaStavke::mnuStornirajDokumentClick() {
    const auto& srv = dokumentServisi();
    const QString id = idOf(qZaglavlja);
    bool potvrdjen = true;
    double iznos = 0;
    bool pitan = false;
    ado::TField* fIznos = qZaglavlja->FindField(QStringLiteral("Iznos"));
    // Only an advance invoice with a positive amount is asked how much to cancel. For every other
    // document the dialog receives 0.
    if (racunZaPredujam() && fIznos && fIznos->AsFloat() > 0) {
        const double predujmovi = srv.DohvatiIznosPredujmova(id);
        const double max = StatusiKnjizenja::NajveciStornoPredujma(predujmovi, fIznos->AsFloat());
        TfrmPorukaInputBroj dlg(this);
        dlg.labPoruka->setText(QStringLiteral("Iznos za storniranje:"));
        dlg.MaxStornoIznosPredujma = max;
        // The highest amount allowed is offered as the answer, with two decimals and a comma:
        // 1250.5 is shown as "1250,50". ParseLocalNumber reads the text back, and text that is not
        // a number counts as 0.
        dlg.edtPoruka->setText(QString::number(max, 'f', 2).replace('.', ','));
        pitan = true;
        potvrdjen = ShowModal(dlg) == mrOk;
        if (potvrdjen && !ParseLocalNumber(dlg.edtPoruka->text(), iznos))
            iznos = 0;
    }
    if (!potvrdjen || id.isEmpty())
        return;
    if (StatusiKnjizenja::MozeStornirati(status()))
        srv.OtvoriDijalog(*this, QStringLiteral("StornirajDokument"), pitan ? iznos : 0);
}

void TfrmInheritZaglavljaStavke::mnuKonacniRacunKodStornoPredujmaClick() {
    const auto& srv = dokumentServisi();
    ado::TField* fIznos = qZaglavlja->FindField(QStringLiteral("Iznos"));
    // The cancelling document of an advance invoice is known by its negative amount, so an amount
    // of zero is refused too.
    if (!racunZaPredujam() || !fIznos || !(fIznos->AsFloat() < 0)) {
        ShowMessage(QStringLiteral(
            "Za generiranje konačnog računa, odabrani račun mora biti storno Računa za predujam"));
        return;
    }
    if (AskYesNo(QStringLiteral("Da li radite konačni račun?")) != QMessageBox::Yes ||
        idOf(qZaglavlja).isEmpty())
        return;
    srv.OtvoriDijalog(*this, QStringLiteral("GeneriranjeDokumentaProdaje"), 0);
}

void TfrmInheritZaglavljaStavke::mnuPonistiStatusDokumentaClick() {
    // The message names the general rights that are missing, as the users' register calls them.
    QStringList nedostaju;
    // Both rights are needed and both are tested before the message, so a user lacking the two
    // reads them in one sentence, joined by " i ".
    if (!pravo(QStringLiteral("Postavke")))
        nedostaju << QStringLiteral("\"Ažuriranje postavki\"");
    if (!pravo(QStringLiteral("KontrolaStatusaDokumenata")))
        nedostaju << QStringLiteral("\"Kontrola statusa dokumenata\"");
    if (!nedostaju.isEmpty()) {
        ShowMessage(QStringLiteral("Nemate potrebna prava: nedostaje ") +
                    nedostaju.join(QStringLiteral(" i ")) +
                    QStringLiteral(" (Program -> Korisnici, dodjeljuje administrator)."));
        return;
    }
    if (idOf(qZaglavlja).isEmpty())
        return;
    // This right does not open anything by itself: for users who have it, the command asks for an
    // additional password first.
    if (pravo(QStringLiteral("DodatnaKontrolaStatusaDokumenata"))) {
        TfrmPorukaInput dlg(this);
        dlg.setWindowTitle(QStringLiteral("IDENTIFIKACIJA"));
        dlg.labPoruka->setText(QStringLiteral("Upišite lozinku za dodatnu identifikaciju:"));
        dlg.setPasswordChar(true);
        if (ShowModal(dlg) != mrOk)
            return;
        // The server compares the typed text with the digest it keeps; the client never sees it.
        if (Skalar(*qZaglavlja->Connection(),
                   QStringLiteral("SELECT ProvjeriIdentifikacijuStatusa(:lozinka)::integer"),
                   {{QStringLiteral("lozinka"), dlg.edtPoruka->text()}})
                .toInt() != 1) {
            ShowMessage(QStringLiteral("Identifikacija nije korektna."));
            return;
        }
    }
    // Tested after the identification. A status that cannot be undone is left as it is, without a
    // message.
    if (StatusiKnjizenja::MozePonistiti(status()))
        PostaviStatusKnjizenja(QString());
}

void TfrmInheritZaglavljaStavke::mnuKopirajDokumentUNoviClick() {
    if (!idOf(qZaglavlja).isEmpty())
        dokumentServisi().OtvoriDijalog(*this, QStringLiteral("KopirajDokument"), 0);
}

void TfrmInheritZaglavljaStavke::mnuPreracunZbogKorekcijeClick() {
    const auto& srv = dokumentServisi();
    // The recalculation is meant for a chosen document without a status, with no edit under way.
    // Otherwise the command ends quietly, as it does for a filter row without the two columns or
    // of a class that is not recalculated.
    if (qZaglavlja->State() != ado::dsBrowse || idOf(qZaglavlja).isEmpty() ||
        !qZaglavlja->FieldByName(QStringLiteral("StatusKnjizenjaID")).IsNull())
        Abort();
    ado::TField* ulazni = qFilter->FindField(QStringLiteral("Ulazni"));
    ado::TField* klasa = qFilter->FindField(QStringLiteral("Klasa"));
    if (!ulazni || !klasa)
        Abort();
    if (!StatusiKnjizenja::KlasaZaPreracun(ulazni->AsBoolean(), klasa->AsString()))
        Abort();
    // Two switches must both be on: the setting of the organisation, compared exactly with "True",
    // and the user's own right of the same name. The message does not say which one is missing.
    const bool entitet = srv.PodatakRadneOrganizacije(QStringLiteral("RobnoOmoguciPreracunZbogKorekcije")) ==
                         QLatin1String("True");
    if (!pravo(QStringLiteral("RobnoOmoguciPreracunZbogKorekcije")) || !entitet)
        odbij(QStringLiteral("Nemate potrebna prava za Preračun dokumenata zbog korekcije."));
    // Here the dialog's answer counts: false means it was broken off, and nothing is read again.
    if (!srv.OtvoriDijalog(*this, QStringLiteral("PreracunZbogKorekcije"), 0)) {
        ShowMessage(QStringLiteral("Preračun zbog korekcije je prekinut."));
        return;
    }
    // The ID is kept because both lists are read again after the recalculation. The times are
    // taken last, so the changes it made are not taken for another workstation's at the next edit.
    const QString id = idOf(qZaglavlja);
    qZaglavlja->Requery();
    qStavke->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
    ucitajVremena();
    ShowMessage(QStringLiteral("Preračun zbog korekcije je obavljen."));
}

} // namespace framework
