/*
 * Shows a register of receipts as a filtered list of headers with the items of the current one,
 * and starts printing, buyer and description entry and new receipts from it. The combos and the
 * period make up the filter: uvjeti() collects them, the model is opened with them, and a change
 * of the current header row reads that receipt's items and total. Commands reach the receipt
 * through TekuceZaglavljeID(), so they act on the row current at that moment. Printing passes from
 * the command through the rights checks to an HTML or text route. Entering a buyer, a description
 * or a new receipt reads the list again and looks the receipt up by number, since its row may have
 * moved.
 */
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIspisOmotnice.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/IspisRacuna.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/prodaja/IspisIzdanihRacuna.h"
#include "pos/prodaja/IspisIzlaznihRacuna.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/registar/NoviRacunEvidencije.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace pos::registar {

namespace {

// The query must return columns named Naziv (shown) and ID (kept as item data), which is why
// callers alias other columns to Naziv. Rows are appended; what the combo already holds is not
// cleared.
void napuniEvidenciju(ado::TADOConnection& conn, QComboBox* cb, const QString& sql, bool prazan) {
    // The blank row takes index 0 and carries an empty key, so in such a combo the first real
    // record is at index 1. The constructor counts on this when it picks a till.
    if (prazan)
        cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cb->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
}

// With no current row currentData() is an invalid variant, so the key comes out as an empty
// string, the same as for the blank row.
QString kljucEvidencije(const QComboBox* cb) {
    return cb->currentData().toString();
}

// Keys are compared without braces and letter case, because the same GUID may be written either
// way: "{AB12}" finds a row stored as "ab12". An empty id matches nothing, not even the blank row,
// and gives -1 like an unknown one.
int indeksEvidencije(const QComboBox* cb, const QString& id) {
    const auto bez = [](QString s) { return s.remove('{').remove('}').toLower(); };
    for (int i = 0; i < cb->count(); ++i)
        if (!id.isEmpty() && bez(cb->itemData(i).toString()) == bez(id))
            return i;
    return -1;
}

} // namespace

// The order of the steps matters: the combos are filled and preset before their change signals are
// connected, the model is set on the grid before its selection model is used, and the first load
// comes last, when every widget that it writes to exists.
TfrmPOSEvidencijaRacuna::TfrmPOSEvidencijaRacuna(QWidget* owner, ado::TADOConnection& conn,
                                                 const QString& Modul, const QString& VrijednostFiltera,
                                                 const QString& RadnaOrganizacijaID,
                                                 const QString& DefaultPOSBlagajnaID,
                                                 const QString& PoredakStavaka)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(RadnaOrganizacijaID), poredak_(PoredakStavaka),
      modul_(Modul) {
    setObjectName(QStringLiteral("frmPOSEvidencijaRacuna"));
    // The register opens on today alone; FormShow tells the user so, and the period is widened
    // through PostaviRazdoblje.
    FilterOdDatuma = FilterDoDatuma = QDate::currentDate();
    const QString ro = funkcije::KljucLiteral(ro_);
    cmbFilter = new QComboBox(this);
    cmbPoslovnaJedinica = new QComboBox(this);
    cmbPOSBlagajna = new QComboBox(this);
    // The LEFT JOIN keeps document kinds without a class, which can still qualify by either of the
    // two flags. There is no blank row, so a document kind is selected whenever the list has one.
    napuniEvidenciju(
        conn_, cmbFilter,
        "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON "
        "k.ID = d.KlasaID WHERE k.Naziv = 'Gotovinski računi' OR d.PrikazUPOSBlagajni = 1 OR "
        "d.OmogucenaProdajaNaTransakcijski = 1 ORDER BY d.Naziv",
        false);
    napuniEvidenciju(conn_, cmbPoslovnaJedinica,
                     "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + ro +
                         " AND Prodaja = 1 ORDER BY Naziv",
                     true);
    // Oznaka is cast to text because the combo reads it as Naziv, while the ORDER BY on Oznaka
    // still sorts by the column itself and not by its text form.
    napuniEvidenciju(
        conn_, cmbPOSBlagajna,
        "SELECT ID, CAST(Oznaka AS text) AS Naziv FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = " +
            ro + " ORDER BY Oznaka, Naziv",
        true);
    // findText gives -1 for a name not in the list; the first document kind is taken then.
    cmbFilter->setCurrentIndex(std::max(0, cmbFilter->findText(VrijednostFiltera)));
    // The workstation's till (else the first), its unit and its default document kind.
    int blagajna = indeksEvidencije(cmbPOSBlagajna, DefaultPOSBlagajnaID);
    // Index 0 is the blank row, so a count above 1 means that there is at least one till, and the
    // first of them is at index 1. With no tills the value stays -1 and both the till and the unit
    // remain blank.
    if (blagajna < 0 && cmbPOSBlagajna->count() > 1)
        blagajna = 1;
    if (blagajna > 0) {
        cmbPOSBlagajna->setCurrentIndex(blagajna);
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT PoslovnaJedinicaID, DefDokumentFakturiranjaID FROM POSBlagajnaBlagajne WHERE ID = " +
            funkcije::KljucLiteral(kljucEvidencije(cmbPOSBlagajna)));
        q.Open();
        if (!q.Eof()) {
            // A till whose unit is not among the listed ones (for instance one without Prodaja =
            // 1) leaves the unit on the blank row, as max() turns -1 into 0.
            cmbPoslovnaJedinica->setCurrentIndex(std::max(
                0, indeksEvidencije(cmbPoslovnaJedinica, q.FieldByName("PoslovnaJedinicaID").AsString())));
            // The till's default document kind takes precedence over VrijednostFiltera, but only
            // when it is in the list; otherwise the kind chosen above stays.
            const int dok =
                indeksEvidencije(cmbFilter, q.FieldByName("DefDokumentFakturiranjaID").AsString());
            if (dok >= 0)
                cmbFilter->setCurrentIndex(dok);
        }
    }

    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnTrazi = new QPushButton(QStringLiteral("&Traži"), this);
    btnNacinPlacanja = new QPushButton(QStringLiteral("Način plaćanja"), this);
    btnIspisIzdanihRacuna = new QPushButton(QStringLiteral("Ispis izdanih računa"), this);
    btnOsvjezi = new QPushButton(QStringLiteral("Osvježi zaglavlje dokumenta"), this);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Dokument:"), this));
    filter->addWidget(cmbFilter);
    filter->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), this));
    filter->addWidget(cmbPoslovnaJedinica);
    filter->addWidget(new QLabel(QStringLiteral("POS blagajna:"), this));
    filter->addWidget(cmbPOSBlagajna);
    filter->addWidget(btnFiltriraj);
    filter->addStretch();
    btnPregled = new QPushButton(QStringLiteral("Pregled"), this);
    btnPregledMeni = new QPushButton(QStringLiteral("▲"), this);
    btnPregledMeni->setMaximumWidth(28);
    btnKnjizenje = new QPushButton(QString::fromUtf8("Knjiženje"), this);
    pmIspis = new QMenu(this);
    pmKnjizenje = new QMenu(this);
    // Adds a menu entry whose handler runs inside Guard, since Qt does not support an exception
    // leaving a slot. The handler is copied into the connection, so it may capture `this` and
    // values but no locals of the constructor by reference. The action is returned so that the
    // caller can hide it.
    const auto naredba = [this](QMenu* m, const char* naziv, auto f, const QKeySequence& tipka = {}) {
        QAction* a = m->addAction(QString::fromUtf8(naziv));
        a->setObjectName(QString::fromUtf8(naziv));
        // An action that belongs just to a closed popup menu gets no key presses. Adding it to the
        // form as well lets Ctrl+P work while the focus is on the form or one of its children.
        if (!tipka.isEmpty()) {
            a->setShortcut(tipka);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [f] { framework::Guard(f); });
        return a;
    };
    naredba(
        pmIspis, "Pregled dokumenta", [this] { Ispisi(NaredbaIspisaEvidencije::Pregled); },
        QKeySequence(Qt::CTRL | Qt::Key_P));
    // The two flags are prices with VAT and amounts in foreign currency: this entry gives (false,
    // false), the plain currency entry (true, true), and currency without VAT (false, true).
    naredba(pmIspis, "Pregled dokumenata - cijene bez PDV-a", [this] { Pregledaj(false, false); });
    naredba(pmIspis, "Pregled dokumenata u valuti", [this] { Pregledaj(true, true); });
    naredba(pmIspis, "Pregled dokumenata u valuti - cijene bez PDV-a", [this] { Pregledaj(false, true); });
    naredba(pmIspis, "Generiraj omotnicu za dokument", [this] { Omotnica(); });
    naredba(pmIspis, "Ispiši na POS printer", [this] { Ispisi(NaredbaIspisaEvidencije::NaPOSPrinter); });
    naredba(pmIspis, "Ispiši kao HTML", [this] { Ispisi(NaredbaIspisaEvidencije::KaoHTML); });
    // The entry clicks the button instead of repeating its code. The button's handler is connected
    // further down, which is early enough because the click happens when the entry is chosen.
    naredba(pmIspis, "Ispis izdanih računa", [this] { btnIspisIzdanihRacuna->click(); });
    // Ctrl+I prints receipt text on the receipt printer without showing it.
    auto* ctrlI = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(ctrlI, &QShortcut::activated, this,
            [this] { framework::Guard([this] { Ispisi(NaredbaIspisaEvidencije::TekstNaPOS); }); });
    naredba(pmKnjizenje, "Osvježi zaglavlje dokumenta", [this] { btnOsvjezi->click(); });
    naredba(pmKnjizenje, "Unos poslovnog partnera za R1/R2 račune", [this] { UnosKupca(); });
    naredba(pmKnjizenje, "Unos opisa i napomene", [this] { UnosOpisa(); });
    naredba(pmKnjizenje, "Generiraj novi dokument", [this] { GenerirajNoviDokument(); })->setVisible(false);
    // A hidden entry answers no key: Ctrl+G is its own shortcut.
    auto* ctrlG = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(ctrlG, &QShortcut::activated, this,
            [this] { framework::Guard([this] { GenerirajNoviDokument(); }); });
    // The base form's status commands that the register does not allow.
    const struct {
        const char *naziv, *poruka;
    } kOdbijene[] = {{"Storniranje izdanog računa", kStorniranjeNijeOmoguceno},
                     {"Poništi status dokumenta", kPonistavanjeNijeOmoguceno},
                     {"Kopiraj dokument u novi", kKopiranjeNijeOmoguceno}};
    // The message pointer is copied into the handler by its own capture, because kOdbijene is a
    // local array that is gone once the constructor returns.
    for (const auto& o : kOdbijene)
        naredba(pmKnjizenje, o.naziv, [poruka = o.poruka] {
            framework::ShowMessage(QString::fromUtf8(poruka));
        })->setVisible(false);
    connect(btnPregled, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { Ispisi(NaredbaIspisaEvidencije::Pregled); }); });
    connect(btnPregledMeni, &QPushButton::clicked, this, [this] {
        // Opens 120 pixels above the button's middle.
        const QPoint sredina = btnPregledMeni->mapToGlobal(btnPregledMeni->rect().center());
        pmIspis->popup(sredina - QPoint(0, 120));
    });
    connect(btnKnjizenje, &QPushButton::clicked, this,
            [this] { pmKnjizenje->popup(btnKnjizenje->mapToGlobal(QPoint(0, btnKnjizenje->height()))); });
    auto* gumbi = new QHBoxLayout;
    for (QPushButton* b : {btnTrazi, btnOsvjezi, btnKnjizenje, btnPregled, btnPregledMeni, btnNacinPlacanja,
                           btnIspisIzdanihRacuna})
        gumbi->addWidget(b);
    gumbi->addStretch();

    // The model has to be set on the grid before selectionModel() is connected below: setModel()
    // creates a new selection model, and a connection made earlier would listen to the old one.
    model = new ModelZaglavljaEvidencije(conn_, this);
    grdZaglavlja = new QTableView(this);
    grdZaglavlja->setModel(model);
    grdZaglavlja->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZaglavlja->setSelectionMode(QAbstractItemView::SingleSelection);
    grdZaglavlja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStavke = new QTableWidget(this);
    grdStavke->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto ukupno = [this] {
        auto* l = new QLabel(this);
        l->setStyleSheet(QStringLiteral("color: blue; font-size: 20px; font-weight: bold;"));
        return l;
    };
    // Both pages carry the same total of the current receipt; stavke() writes the two labels
    // together.
    lblUkupno = ukupno();
    lblUkupnoStavke = ukupno();
    pcMain = new QTabWidget(this);
    auto* strZaglavlja = new QWidget(pcMain);
    auto* vz = new QVBoxLayout(strZaglavlja);
    vz->addWidget(grdZaglavlja);
    vz->addWidget(lblUkupno, 0, Qt::AlignRight);
    auto* strStavke = new QWidget(pcMain);
    auto* vs = new QVBoxLayout(strStavke);
    vs->addWidget(grdStavke);
    vs->addWidget(lblUkupnoStavke, 0, Qt::AlignRight);
    pcMain->addTab(strZaglavlja, QStringLiteral("Zaglavlja"));
    pcMain->addTab(strStavke, QStringLiteral("Stavke"));
    // Back on the headers after items were changed: the list is read again on the same receipt.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int strana) {
        // Page 0 is the headers page. The flag is cleared before the reload, so a reload that
        // fails is not tried again at each later page change.
        if (strana == 0 && ZaglavljeTrebaOsvjeziti) {
            ZaglavljeTrebaOsvjeziti = false;
            framework::Guard([this] { OsvjeziZaglavlje(); });
        }
    });
    auto* v = new QVBoxLayout(this);
    v->addLayout(filter);
    v->addLayout(gumbi);
    v->addWidget(pcMain);

    // The counterpart of `naredba` for buttons: the handler is copied and run inside Guard.
    const auto veza = [this](QPushButton* b, auto f) {
        connect(b, &QPushButton::clicked, this, [f] { framework::Guard(f); });
    };
    veza(btnFiltriraj, [this] { filtriraj(); });
    veza(btnTrazi, [this] {
        bool ok = false;
        // Cancelling is told by `ok`, not by the returned number, since 0 is within the accepted
        // range. A number that is not found leaves the current receipt as it is.
        const int broj = QInputDialog::getInt(this, QStringLiteral("Traži"), QStringLiteral("Broj:"), 1, 0,
                                              999999999, 1, &ok);
        if (ok)
            Trazi(broj);
    });
    veza(btnNacinPlacanja, [] { framework::ShowMessage(QString::fromUtf8(kNacinPlacanjaNijeOmogucen)); });
    veza(btnOsvjezi, [this] { OsvjeziZaglavlje(); });
    veza(btnIspisIzdanihRacuna, [this] {
        framework::FormArgs a;
        a.Modul = QStringLiteral("POS blagajna");
        a.nazivNacina = QStringLiteral("ZaRacun");
        a.vrijednostNacina = QStringLiteral("0");
        // The window is created through the registry by its class name; when nothing comes back,
        // the command simply ends. window() makes the top-level window its owner, not this form.
        if (QWidget* w = framework::FormRegistry::instance().create(
                QStringLiteral("TfrmPOSIspisIzlaznihRacuna"), window(), a))
            w->show();
    });
    // F10, Ctrl+O and Alt+R click the buttons, so a key and its button share one handler, and a
    // disabled button stops its key too.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, btnNacinPlacanja, &QPushButton::click);
    auto* ctrlO = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(ctrlO, &QShortcut::activated, btnOsvjezi, &QPushButton::click);
    auto* altR = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(altR, &QShortcut::activated, btnIspisIzdanihRacuna, &QPushButton::click);
    // Connected after the combos got their first values. Made earlier, each setCurrentIndex above
    // would call ucitaj(), the first ones while `model` did not yet exist.
    for (QComboBox* cb : {cmbFilter, cmbPoslovnaJedinica, cmbPOSBlagajna})
        connect(cb, &QComboBox::currentIndexChanged, this,
                [this] { framework::Guard([this] { ucitaj(); }); });
    // The keys that change receipts: for the database owner on a receipt without a protective code.
    auto* plus = new QShortcut(QKeySequence(Qt::Key_Plus), grdZaglavlja);
    // The key acts while the focus is in the headers grid or its children. The items grid has its
    // own Plus, Asterisk and Minus, so the focused grid decides which record the key is meant for.
    plus->setContext(Qt::WidgetWithChildrenShortcut);
    connect(plus, &QShortcut::activated, this, [this] {
        if (VlasnikBaze && tekuciRacun().ZKI.trimmed().isEmpty())
            framework::Guard([this] { NoviRacun(); });
    });
    // Minus deletes the receipt; with Ctrl+Shift held its items go with it.
    for (const bool iStavke : {false, true}) {
        auto* minus = new QShortcut(iStavke ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)
                                            : QKeySequence(Qt::Key_Minus),
                                    grdZaglavlja);
        minus->setContext(Qt::WidgetWithChildrenShortcut);
        connect(minus, &QShortcut::activated, this, [this, iStavke] {
            if (VlasnikBaze && tekuciRacun().ZKI.trimmed().isEmpty())
                framework::Guard([this, iStavke] { ObrisiRacun(iStavke); });
        });
    }
    // Plus, asterisk and minus on the items page: a new item, the current one changed or deleted.
    const struct {
        Qt::Key tipka;
        int naredba;
    } kTipkeStavki[] = {{Qt::Key_Plus, 0}, {Qt::Key_Asterisk, 1}, {Qt::Key_Minus, 2}};
    for (const auto& t : kTipkeStavki) {
        auto* sc = new QShortcut(QKeySequence(t.tipka), grdStavke);
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, [this, n = t.naredba] {
            // The owner and the protective code are checked at each key press and not when the
            // shortcut is made, since the current receipt changes in between. A refused key is
            // ignored without a message.
            if (!VlasnikBaze || !tekuciRacun().ZKI.trimmed().isEmpty())
                return;
            framework::Guard([this, n] {
                if (n == 2)
                    ObrisiStavku();
                else
                    UnosStavke(n == 0);
            });
        });
    }
    connect(grdZaglavlja->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::Guard([this] { stavke(); }); });
    // This first load is not inside Guard, so an error here leaves the constructor and reaches the
    // code that creates the form.
    ucitajUzNapredak(QString::fromUtf8("POS evidencija računa"));
}

// Calls ucitaj() under a small notice window and a wait cursor. The window is a local object, so
// it disappears when the method ends, also when the load throws. A change in a combo calls
// ucitaj() directly, without the notice.
void TfrmPOSEvidencijaRacuna::ucitajUzNapredak(const QString& naslov) {
    framework::TfrmProgress napredak(this);
    napredak.setWindowTitle(naslov);
    napredak.Label1->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    // The load reports no steps, so the bar is hidden and the text alone is shown.
    napredak.Progress->hide();
    napredak.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack, and each set needs one restore. The destructor of this local
    // does it on every way out; without it an exception from ucitaj() would leave the whole
    // application with the wait cursor.
    const struct Kursor {
        ~Kursor() { QApplication::restoreOverrideCursor(); }
    } kursor;
    ucitaj();
}

void TfrmPOSEvidencijaRacuna::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Only when the register opens: a window shown again (after the viewer over it) says nothing.
    if (otvoren_)
        return;
    // Set before the message is shown, so that another FormShow arriving while it is open returns
    // at once.
    otvoren_ = true;
    framework::ShowMessage("Inicijalno će biti prikazani samo računi za današnji datum " +
                           QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                           "\r\n\r\nPrikaz ostalih računa možete dobiti preko dugmeta \"Filtriraj\".");
}

// Reads the combos and the period at the moment of the call, so ucitaj(), OsvjeziZaglavlje() and
// NoviRacun() open the model on the same terms. A combo on its blank row hands over an empty key.
UvjetiEvidencije TfrmPOSEvidencijaRacuna::uvjeti() const {
    UvjetiEvidencije u;
    u.RadnaOrganizacijaID = ro_;
    u.DokumentFakturiranjaID = kljucEvidencije(cmbFilter);
    u.OdDatuma = FilterOdDatuma;
    u.DoDatuma = FilterDoDatuma;
    u.PoslovnaJedinicaID = kljucEvidencije(cmbPoslovnaJedinica);
    u.BlagajnaID = kljucEvidencije(cmbPOSBlagajna);
    return u;
}

// Reads the list anew for the current filter. The caption joins the module and the document kind:
// "POS blagajna" and "Računi" give "POS blagajna - Evidencija računa: Računi"; with an empty
// module the part with the dash is left out.
void TfrmPOSEvidencijaRacuna::ucitaj() {
    SetCaption((modul_.isEmpty() ? QString() : modul_ + " - ") + QStringLiteral("Evidencija računa: ") +
               cmbFilter->currentText());
    model->Otvori(uvjeti());
    // The last receipt read becomes current.
    if (model->rowCount() > 0)
        grdZaglavlja->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    // An empty list sets no current row, so the selection signal cannot be relied on here. The
    // direct call clears the items and the total of the receipt shown before.
    stavke();
}

// Reached by Ctrl+G, and ends silently unless there is a document kind, a current receipt, and a
// kind marked as an output one.
void TfrmPOSEvidencijaRacuna::GenerirajNoviDokument() {
    const QString dokument = kljucEvidencije(cmbFilter);
    if (dokument.isEmpty() || TekuceZaglavljeID().isEmpty())
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qIzlazni"));
    q.SetConnection(&conn_);
    // A null Izlazni counts as 0, so a kind where it was not filled in is treated as not being an
    // output kind.
    q.SQL.SetText(
        QStringLiteral("SELECT COALESCE(Izlazni, 0) AS Izlazni FROM FakturiranjeDokumenti WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(dokument, ado::ftGuid);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("Izlazni")).AsInteger() != 1)
        return;
    framework::FormRegistry::instance().runDocumentDialog(
        QStringLiteral("GeneriranjeDokumentaZaduzenjaIzRacunaBlagajne"), *this, 0);
}

// Empty when the grid has no current row, for example after a filter that finds nothing. Methods
// here test for that before they write or open a dialog on the receipt.
QString TfrmPOSEvidencijaRacuna::TekuceZaglavljeID() const {
    const QModelIndex i = grdZaglavlja->currentIndex();
    return i.isValid() ? model->red(i.row()).value(QStringLiteral("ID")).toString() : QString();
}

// Rebuilds the items grid and both totals for the current receipt. It runs on each change of the
// current row and at the end of ucitaj(), so it has to leave a consistent empty state when there
// is no receipt.
void TfrmPOSEvidencijaRacuna::stavke() {
    // clear() removes the cells and the header texts but keeps the row count, so the rows are set
    // to 0 separately. This is also why the headings are written again below on each call.
    grdStavke->clear();
    grdStavke->setRowCount(0);
    const QString id = TekuceZaglavljeID();
    // Without a receipt the total is a zero Currency and UkupanIznosRacuna is not asked. The
    // labels are written before the early return so that they do not keep the previous receipt's
    // amount.
    const QString ukupno =
        "Ukupno: " + shell::FormatirajIznos(id.isEmpty() ? rtl::Currency() : UkupanIznosRacuna(conn_, id), 2);
    lblUkupno->setText(ukupno);
    lblUkupnoStavke->setText(ukupno);
    if (id.isEmpty())
        return;
    // The order of the lines is the order of the columns, and `polje` must be a field that
    // SqlStavkiEvidencije returns. A column is added by adding a line here; count, headings and
    // cells all follow the array.
    static const struct {
        const char *polje, *naslov;
    } kStupciStavki[] = {{"RobaNaziv", "Naziv robe/usluge"},
                         {"Oznaka", "Oznaka"},
                         {"BarCode", "Bar kod"},
                         {"KataloskaOznaka", "Kat.oznaka"},
                         {"IzlaznaKolicina", "Količina"},
                         {"JedinicaMjere", "JM"},
                         {"IzlaznaCijena", "Cijena"},
                         {"IzlazniRabatPosto", "Rabat %"},
                         {"PorezNaDodanuVrijednostPosto", "PDV %"},
                         {"IzlazniIznos", "Iznos"},
                         {"Napomena", "Napomena"}};
    grdStavke->setColumnCount(static_cast<int>(std::size(kStupciStavki)));
    QStringList naslovi;
    for (const auto& s : kStupciStavki)
        naslovi << QString::fromUtf8(s.naslov);
    grdStavke->setHorizontalHeaderLabels(naslovi);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(SqlStavkiEvidencije(id, poredak_));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grdStavke->rowCount();
        grdStavke->insertRow(r);
        for (int c = 0; c < static_cast<int>(std::size(kStupciStavki)); ++c)
            grdStavke->setItem(
                r, c,
                new QTableWidgetItem(q.FieldByName(QString::fromLatin1(kStupciStavki[c].polje)).AsString()));
        // The first cell of the row carries the item's key and, under the next role, the row
        // version read with it. Keeping that version with the row preserves the state the user was
        // looking at, so a later change by another workstation can be told from it.
        grdStavke->item(r, 0)->setData(Qt::UserRole, q.FieldByName("ID").AsString());
        grdStavke->item(r, 0)->setData(Qt::UserRole + 1, q.FieldByName("Verzija").AsString());
    }
}

// An invalid date or the period already in force changes nothing and reads nothing. Setting 01.03.
// to 05.03. twice, for example, loads the list once.
void TfrmPOSEvidencijaRacuna::PostaviRazdoblje(const QDate& od, const QDate& doDatuma) {
    if (!od.isValid() || !doDatuma.isValid() || (od == FilterOdDatuma && doDatuma == FilterDoDatuma))
        return;
    FilterOdDatuma = od;
    FilterDoDatuma = doDatuma;
    ucitajUzNapredak(QStringLiteral("Filtriranje podataka"));
}

// Asks for the two dates and nothing else; document kind, unit and till are filtered by their
// combos, which reload the list at once. Cancel leaves the period untouched.
void TfrmPOSEvidencijaRacuna::filtriraj() {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Filtriraj"));
    auto* od = new QDateEdit(FilterOdDatuma, &d);
    auto* doD = new QDateEdit(FilterDoDatuma, &d);
    for (QDateEdit* e : {od, doD}) {
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
    }
    auto* f = new QFormLayout(&d);
    f->addRow(new QLabel(QStringLiteral("Filter: Nije postavljen."), &d));
    f->addRow(QStringLiteral("Od datuma:"), od);
    f->addRow(QStringLiteral("Do datuma:"), doD);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(bb);
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (framework::ShowModal(d) == QDialog::Accepted)
        PostaviRazdoblje(od->date(), doD->date());
}

// Reads the list again and returns to the same receipt. Without a current row there is nothing to
// return to, and the list is not read at all.
void TfrmPOSEvidencijaRacuna::OsvjeziZaglavlje() {
    const QModelIndex i = grdZaglavlja->currentIndex();
    if (!i.isValid())
        return;
    // The receipt is remembered by its number, because after the reading the same row index may
    // belong to another receipt.
    const int broj = model->red(i.row()).value(QStringLiteral("Broj")).toInt();
    // The form takes no input while the model is being replaced, so no command can start on a row
    // that is about to go.
    setEnabled(false);
    model->Otvori(uvjeti());
    setEnabled(true);
    Trazi(broj);
}

// Looks for the number in the rows read so far and then reads further ones until it turns up or
// the model has no more. It searches within the current filter only: a receipt of another day or
// till gives false, and the current row is left alone. On success the new current row brings its
// items through stavke().
bool TfrmPOSEvidencijaRacuna::Trazi(int broj) {
    int r = model->redIzBroja(broj);
    // redIzBroja gives a negative row for a number not among the rows already read, which does not
    // yet mean that it is missing from the list. The search is therefore repeated after each
    // fetchMore.
    while (r < 0 && model->canFetchMore({})) {
        model->fetchMore({});
        r = model->redIzBroja(broj);
    }
    if (r < 0)
        return false;
    grdZaglavlja->setCurrentIndex(model->index(r, 0));
    return true;
}

// Fetched again at each call and not kept in the form, so a check made just before a command does
// not rest on data from when the list was read.
RacunZaIspisEvidencije TfrmPOSEvidencijaRacuna::tekuciRacun() const {
    return DohvatiRacunZaIspis(conn_, TekuceZaglavljeID());
}

// Checks made before a report is built, in the order in which they answer: an interrupted
// fiscalization is refused with a message, no receipt is refused silently, and then the user's
// rights decide.
bool TfrmPOSEvidencijaRacuna::ProvjeriPravaIspisa() {
    const RacunZaIspisEvidencije r = tekuciRacun();
    if (FiskalizacijaPrekinuta(r.ZKI)) {
        framework::ShowMessage(QString::fromUtf8(kPrvoFiskalizirati));
        return false;
    }
    if (r.ID.isEmpty())
        return false;
    prodaja::UslugeProdaje& u = prodaja::uslugeProdaje();
    // The second right is a prohibition, so it must be absent. A user with Pregled and without
    // POSOnemoguciIspisKopijeRacuna passes at once; with either condition failing, the
    // authorization below decides, and its conditions ask for the same two things.
    if (framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pregled"), true) &&
        !u.PravoKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna")))
        return true;
    return u.AutorizirajKorisnika(
        QStringLiteral("POSOnemoguciIspisKopijeRacuna = 0"),
        QStringLiteral("Modul = 'POS blagajna' AND Pregled = 1"),
        QString::fromUtf8("Autorizacija korisnika za ispis kopije računa"),
        QString::fromUtf8("Pravo pregleda i pravo ispisa kopije računa u POS blagajni"));
}

// Sends a print command to its route. The route is chosen by NacinIspisa from the command, the
// presence of a receipt printer and the till's HTML setting, so one command may end as a page on
// one workstation and as text on another.
void TfrmPOSEvidencijaRacuna::Ispisi(NaredbaIspisaEvidencije n) {
    const RacunZaIspisEvidencije r = tekuciRacun();
    // TekstNaPOS (Ctrl+I) passes over these checks and meets those of ProvjeriPravaIspisa inside
    // ispisiTekst. For the other commands a missing right ends here with a message, without
    // offering the authorization of another user.
    if (n != NaredbaIspisaEvidencije::TekstNaPOS) {
        if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pregled"),
                                            false)) {
            framework::ShowMessage(QStringLiteral("Nemate pravo pregleda u POS blagajni"));
            return;
        }
        if (prodaja::uslugeProdaje().PravoKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna"))) {
            framework::ShowMessage(QString::fromUtf8("Nemate pravo ispisa kopije računa u POS blagajni"));
            return;
        }
        // Pregled has its own message for an interrupted fiscalization; the remaining commands get
        // theirs from ProvjeriPravaIspisa.
        if (n == NaredbaIspisaEvidencije::Pregled && FiskalizacijaPrekinuta(r.ZKI)) {
            framework::ShowMessage(QString::fromUtf8(kPrekinutaFiskalizacija));
            return;
        }
    }
    switch (
        NacinIspisa(n, framework::izvjestaj::reportEnvironment().indexPosPrintera >= 0, r.blagajnaKaoHTML)) {
    case NacinIspisaEvidencije::HTMLNaPOS:
        ispisiKaoHTML(true);
        break;
    case NacinIspisaEvidencije::HTMLNaA4:
        ispisiKaoHTML(false);
        break;
    case NacinIspisaEvidencije::TekstPregled:
        ispisiTekst(true);
        break;
    case NacinIspisaEvidencije::TekstNaPrinter:
        ispisiTekst(false);
        break;
    case NacinIspisaEvidencije::Nista:
        break;
    }
}

// Builds the receipt as an HTML page, for the receipt printer or A4, and then either opens it in
// the viewer or prints its file directly. The rights are checked first, so a refused user causes
// no report to be built.
void TfrmPOSEvidencijaRacuna::ispisiKaoHTML(bool naPOSPrinter) {
    if (!ProvjeriPravaIspisa())
        return;
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const RacunZaIspisEvidencije r = tekuciRacun();
    StranicaEvidencije s;
    s.naPOS = naPOSPrinter;
    s.primjeraka = BrojPrimjerakaEvidencije(conn_, r);
    // The report has to be built before RepEnd or RepClose finishes it. The returned e-mail
    // address is needed only by the viewer.
    const QString email = FormirajIspisEvidencije(conn_, r, s);
    // A variant of 0 or less means the ordinary way through the viewer; a positive one prints the
    // finished file by that variant without showing it.
    const int varijanta = funkcije::DohvatiVarijantuIspisaHtmlRacuna(conn_, r.ID);
    if (varijanta <= 0) {
        // The viewer may be missing, so its settings are made only when a pointer comes back.
        if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false)) {
            v->FDefaultEmail = email;
            v->FIspisNaDefPrinter = true;
            v->FNeVracajPostavke = funkcije::DajNeVracajPostavkePrintera(
                conn_, naPOSPrinter ? QStringLiteral("POS") : QStringLiteral("A4"),
                naPOSPrinter ? env.oznakaPosPrintera : env.oznakaA4Printera);
        }
    } else {
        // The page is printed even when closing its file failed.
        framework::Guard([] { framework::izvjestaj::RepClose(nullptr, false); });
        // `false` names the HTML report file, matching RepClose above; the text route in
        // ispisiTekst passes `true` to the same functions.
        funkcije::IspisiHtmlRacunPoVarijanti(varijanta, env.indexPosPrintera, env.reportFile(false));
    }
    prodaja::PrijaviIspisKopije(conn_, ro_);
}

// Receipt text needs a receipt printer even when it is only shown, so with a negative index the
// method ends before it asks for any rights.
void TfrmPOSEvidencijaRacuna::ispisiTekst(bool prikazi) {
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    if (env.indexPosPrintera < 0 || !ProvjeriPravaIspisa())
        return;
    StranicaEvidencije s;
    s.html = false;
    FormirajIspisEvidencije(conn_, tekuciRacun(), s);
    if (prikazi) {
        framework::izvjestaj::RepEnd(this, true);
    } else {
        // The file must be closed before it is sent to the printer, or the end of the text might
        // not yet be in it.
        framework::izvjestaj::RepClose(nullptr, true);
        shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
    }
    prodaja::PrijaviIspisKopije(conn_, ro_);
}

// Shows the receipt in the viewer with prices with or without VAT, and in foreign currency or not.
// The page is laid out for the receipt printer, so the printer settings taken are those under
// "POS".
void TfrmPOSEvidencijaRacuna::Pregledaj(bool cijeneSPDVom, bool uValuti) {
    if (!ProvjeriPravaIspisa())
        return;
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const RacunZaIspisEvidencije r = tekuciRacun();
    StranicaEvidencije s;
    s.pregled = true;
    s.naPOS = true;
    s.cijeneSPDVom = cijeneSPDVom;
    s.uValuti = uValuti;
    s.primjeraka = BrojPrimjerakaEvidencije(conn_, r);
    const QString email = FormirajIspisEvidencije(conn_, r, s);
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false)) {
        v->FDefaultEmail = email;
        v->FIspisNaDefPrinter = true;
        v->FNeVracajPostavke =
            funkcije::DajNeVracajPostavkePrintera(conn_, QStringLiteral("POS"), env.oznakaPosPrintera);
    }
}

// An envelope needs just the right of viewing: the user's own, or, when that is missing, one given
// by authorization. The && asks for the authorization only after the first check has failed.
void TfrmPOSEvidencijaRacuna::Omotnica() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pregled"), false) &&
        !prodaja::uslugeProdaje().AutorizirajKorisnika(
            QString(), QStringLiteral("Modul = 'POS blagajna' AND Pregled = 1"),
            QStringLiteral("Autorizacija korisnika"), QStringLiteral("Pravo pregleda POS blagajne")))
        return;
    framework::izvjestaj::TfrmIspisOmotnice d(this);
    // The address comes as a list of lines, and the memo gets one line for each. The user can
    // still change it in the dialog before printing.
    d.memoAdresa->setPlainText(AdresaZaOmotnicu(conn_, TekuceZaglavljeID()).join(QLatin1Char('\n')));
    framework::ShowModal(d);
}

// Lets the user enter the buyer of an issued receipt and then carries the chosen partner over to
// the document made from it. The dialog is opened only when OdbijanjeUnosaKupca has no objection.
void TfrmPOSEvidencijaRacuna::UnosKupca() {
    const QString id = TekuceZaglavljeID();
    if (id.isEmpty())
        return;
    // The buyer as it was before the dialog is kept, because the refusal, the restriction to the
    // description and the later transfer are all decided from that state.
    const KupacEvidencije prije = DohvatiKupcaEvidencije(conn_, id);
    const QString odbijeno = OdbijanjeUnosaKupca(
        prije, prodaja::uslugeProdaje().PravoKorisnika(QStringLiteral("KontrolaStatusaDokumenata")),
        QDate::currentDate());
    if (!odbijeno.isEmpty()) {
        framework::ShowMessage(odbijeno);
        return;
    }
    std::unique_ptr<dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2> d;
    // The dialog's constructor works with the database and may throw; the user then gets the
    // reason and nothing has been changed.
    try {
        d = std::make_unique<dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2>(
            this, conn_, dijalozi::RedKupca::IzdaniRacun(id));
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Nije moguće  otvoriti formu za izbor poslovnog partnera!\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return;
    }
    // The handler captures `this`, which is sound because the dialog is held by a local pointer
    // and ends before the form does.
    d->KupacIzPartnera = [this](const QString& partnerID) {
        return pos::prodaja::KupacIzPartnera(conn_, partnerID);
    };
    // When just the description may be entered, the partner search button is disabled as well, so
    // that no other buyer can be picked through it.
    if (SamoOpisKupca(prije)) {
        d->SamoOpis();
        d->btnPomoc->setEnabled(false);
    }
    if (framework::ShowModal(*d) != framework::mrOk)
        return;
    // The partner is read back from the receipt's row after the confirmation, not taken from the
    // dialog's fields. A failed transfer is reported, and the list is read again all the same,
    // since the receipt itself may already have changed.
    try {
        PrenesiKupcaNaDokument(
            conn_, prije,
            dijalozi::ProcitajKupca(conn_, dijalozi::RedKupca::IzdaniRacun(id)).PoslovniPartnerID);
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Nije uspjelo ažuriranje poslovnog partnera u FakturiranjeZaglavlja.\r\n") +
            QString::fromUtf8(e.what()));
    }
    OsvjeziZaglavlje();
}

// Opens the description and remark dialog, found by name in the registry, for the current receipt.
// The receipt is passed as the pair of table name and key in FormArgs.
void TfrmPOSEvidencijaRacuna::UnosOpisa() {
    const QString id = TekuceZaglavljeID();
    if (id.isEmpty())
        return;
    std::unique_ptr<QWidget> w;
    try {
        framework::FormArgs a;
        a.nazivNacina = QStringLiteral("POSBlagajnaZaglavlja");
        a.vrijednostNacina = id;
        w.reset(framework::FormRegistry::instance().create(QStringLiteral("TfrmUnosOpisaNapomene"), this, a));
        // qobject_cast gives null both for no window and for one that is not a dialog, so both
        // cases end in the same message as an error during creation.
        if (!qobject_cast<QDialog*>(w.get()))
            throw std::runtime_error("TfrmUnosOpisaNapomene nije ugrađen u program");
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Nije moguće  otvoriti formu za unos  opisa i napomene!\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return;
    }
    auto* d = qobject_cast<QDialog*>(w.get());
    // The unique_ptr owns the dialog. If it also deleted itself on closing, it would be destroyed
    // twice.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (framework::ShowModal(*d) != QDialog::Accepted)
        return;
    OsvjeziZaglavlje();
    if (pcMain->currentIndex() == 1)
        pcMain->setCurrentIndex(0);
}

// Enters a new receipt header under the current filter. `z` gathers the values: first from the
// combos, then from the dialog, and it is written only after all checks have passed.
void TfrmPOSEvidencijaRacuna::NoviRacun() {
    if (!VlasnikBaze) {
        framework::ShowMessage(QString::fromUtf8(kNijeDozvoljenoDodavanje));
        return;
    }
    NoviRacunEvidencije z;
    z.RadnaOrganizacijaID = ro_;
    z.DokumentFakturiranjaID = kljucEvidencije(cmbFilter);
    z.PoslovnaJedinicaID = kljucEvidencije(cmbPoslovnaJedinica);
    z.BlagajnaID = kljucEvidencije(cmbPOSBlagajna);
    if (z.DokumentFakturiranjaID.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definiran dokument."));
        return;
    }
    // A receipt left open without payment brings up a message; `prekini` decides whether that ends
    // the entry or merely warns.
    const OtvoreniRacunEvidencije otvoreni = OtvoreniRacunBezPlacanja(conn_, z, cmbFilter->currentText());
    if (!otvoreni.poruka.isEmpty()) {
        framework::ShowMessage(otvoreni.poruka);
        if (otvoreni.prekini)
            return;
    }
    z.Datum = DatumNovogRacuna(QDate::currentDate(), FilterOdDatuma, FilterDoDatuma);
    QDialog d(this);
    d.setWindowTitle(QString::fromUtf8("Novi račun: ") + cmbFilter->currentText());
    auto* datum = new QDateEdit(z.Datum, &d);
    datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum->setCalendarPopup(true);
    auto* broj = new QLineEdit(&d);
    // The validator admits 1 to 999999999, but an empty field still reads as 0 through toInt().
    // Whatever the field gives is checked by ProvjeriNoviRacun on confirming.
    broj->setValidator(new QIntValidator(1, 999999999, broj));
    // The date is put into `z` first, because IduciBrojRacuna takes its terms from `z`. Each
    // change of the date proposes a number again and replaces one typed by hand.
    const auto noviBroj = [&] {
        z.Datum = datum->date();
        broj->setText(QString::number(IduciBrojRacuna(conn_, z)));
    };
    noviBroj();
    // The handlers of this dialog capture locals by reference. That holds because the dialog is
    // modal and their connections end with `d`, inside this method.
    connect(datum, &QDateEdit::dateChanged, &d, [&] { framework::Guard(noviBroj); });
    auto* djelatnik = new QComboBox(&d);
    // The blank row lets the receipt be saved without an employee being picked; the partner combo
    // has one for the same reason.
    napuniEvidenciju(conn_, djelatnik, "SELECT ID, Ime AS Naziv FROM FakturiranjeDjelatnici ORDER BY Ime",
                     true);
    auto* partner = new QComboBox(&d);
    napuniEvidenciju(conn_, partner, "SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1",
                     true);
    auto* f = new QFormLayout(&d);
    f->addRow(QStringLiteral("Datum:"), datum);
    f->addRow(QStringLiteral("Broj:"), broj);
    f->addRow(QStringLiteral("Djelatnik:"), djelatnik);
    f->addRow(QStringLiteral("Poslovni partner:"), partner);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Potvrdi"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Odustani"));
    f->addRow(bb);
    // The class name depends on the document kind alone, which cannot change while the dialog is
    // open, so it is read once and used at each confirmation.
    const QString klasa =
        conn_
            .ExecuteScalar("SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN "
                           "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = " +
                           funkcije::KljucLiteral(z.DokumentFakturiranjaID))
            .toString();
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // OK does not close the dialog by itself. d.accept() is the last step, so a refusal, a
    // cancelled float or an error leaves the dialog open with the entered values, and the user can
    // correct them and confirm again.
    connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        framework::Guard([&] {
            z.Datum = datum->date();
            z.Broj = broj->text().toInt();
            z.FakturiraID = kljucEvidencije(djelatnik);
            PostaviPartnera(conn_, z, kljucEvidencije(partner));
            // The receipt is checked before the float is asked for, so nobody enters a float for a
            // header that would then be refused.
            if (const QString odbijeno = ProvjeriNoviRacun(conn_, z, klasa, KnjizenjeOd, KnjizenjeDo);
                !odbijeno.isEmpty()) {
                framework::ShowMessage(odbijeno);
                return;
            }
            // The opening float of the till for the receipt's day is settled before the header is
            // written, since cancelling it must still be able to stop the save.
            if (TrebaPologDana(conn_, z)) {
                prodaja::DijaloziPologa dijalozi;
                dijalozi.unos = [this](const QString& naslov, rtl::Currency inicijalni, const QDate& dan) {
                    return prodaja::uslugeProdaje().UnosPologaBlagajne(this, naslov, inicijalni, dan);
                };
                dijalozi.pitaj = [](const QString& pitanje) { return framework::AskedYes(pitanje); };
                // Cancelled: the header is not saved; a different float not confirmed: saved
                // without the day's row (asked again with the next receipt of the day).
                if (prodaja::StartProdaje(conn_, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID)
                        .UpisPologa(z.BlagajnaID, z.DokumentFakturiranjaID, z.Datum,
                                    "POLOG BLAGAJNE na dan " + z.Datum.toString(QStringLiteral("dd.MM.yyyy")),
                                    dijalozi) == prodaja::StartProdaje::IshodPologa::Odustao) {
                    datum->setFocus();
                    return;
                }
            }
            UpisiNoviRacun(conn_, z);
            d.accept();
        });
    });
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    // The new receipt becomes current only if it falls within the filter; one dated outside the
    // period is saved but not found here.
    model->Otvori(uvjeti());
    Trazi(z.Broj);
}

} // namespace pos::registar
