/*
 * Runs the voucher screen of a ledger: one page lists the vouchers, one their items, and the
 * non-profit ledger gets two more, for matching open items and for taking matches apart. Edits
 * travel through the dataset events: the Before handlers ask PravilaTemeljnice and leave through
 * EAbort on a refusal, the After handlers refresh sums, open the VAT books, offer a template and
 * ask whether the voucher is finished. The chosen document kind in qFilter and the settings in
 * Postavke steer most branches. The header list is computed from the items, so StavkeMijenjane
 * records that it must be read again. Page changes made by the program itself go through
 * idiNaStranicu, which lifts the checks a user's tab change must pass.
 */
#include "ledger/neprofitno/TfrmKnjizenjeTemeljnica.h"

#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/ProvjereDokumenata.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "ledger/knjizenje/KarticaPartnera.h"
#include "ledger/knjizenje/KnjigePDV.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "ledger/neprofitno/IspisTemeljnice.h"
#include "ledger/neprofitno/Predlosci.h"
#include "ledger/neprofitno/TfrmNeprofitnoKopirajDokument.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ledger::neprofitno {

using framework::ShowMessage;

namespace {

// Keys arrive both with and without braces, and they are compared as plain text, as in
// btnPotvrdiClick where the counter item must differ from the item itself. "{1A-2B}" and "1A-2B"
// both come out as "1A-2B". The argument is taken by value, so the caller's text is left alone.
QString bezZagrada(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// A null field reads as an empty text, so callers test for a missing account, partner or key with
// isEmpty() alone.
QString tekst(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? QString() : f.AsString();
}

// The open parts are the matching's: the grid shows them, only the rules write them.
void otvoreniDio(ado::TDataSet& d, const char* polje, const QVariant& v) {
    // The lock is lifted for this single write and always set again afterwards, whatever it was
    // before, so the field is read-only to the user once this returns.
    ado::TField& f = d.FieldByName(QLatin1String(polje));
    f.SetReadOnly(false);
    f.SetValue(v);
    f.SetReadOnly(true);
}

// Control does not come back from here, so the statements after a call run only when nothing was
// refused. The message is shown before the abort; those who catch EAbort around a Post therefore
// add no message of their own.
[[noreturn]] void odbij(const QString& poruka) {
    ShowMessage(poruka);
    framework::Abort();
}

// Null counts as zero, which lets the comparisons of open and full amounts work on rows whose
// amounts were not filled in.
rtl::Currency iznosPolja(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

// The form the user sees and types: 1234.5 becomes "1.234,50". The matching page puts this text in
// its edit boxes, and btnPotvrdiClick reads it back with ProcitajIznos.
QString tekstIznosa(rtl::Currency c) {
    return QLocale(QLocale::Croatian, QLocale::Croatia).toString(c.toDouble(), 'f', 2);
}

// Auto-default is switched off so that Enter goes to the button made default on purpose; the
// matching page moves that role between btnTrazi and btnPotvrdi. In a panel without a layout the
// button is only parented, not placed.
QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    if (panel->layout())
        panel->layout()->addWidget(b);
    return b;
}

} // namespace

// The non-profit ledger is told from the craftsmen's books by address: Knjiga_ must refer to the
// very object that Neprofitno() returns, since a copy with the same contents would get the
// craftsmen's screen. The constructor hangs SQL and handlers on the datasets; what depends on the
// chosen kind or on the data is done in those handlers, at each opening.
TfrmKnjizenjeTemeljnica::TfrmKnjizenjeTemeljnica(QWidget* owner, const QString& modul, const QString& filter,
                                                 const Knjiga& knjiga)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, filter), Knjiga_(knjiga),
      RadnaOrganizacijaID(
          bezZagrada(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))) {
    setObjectName(QStringLiteral("frm%1Knjizenje").arg(QString::fromLatin1(knjiga.prefiks)));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    // Read before the handlers below are set up, because they take the posting period and the fund
    // setting from it. They reach it through this, so a later re-reading, as in
    // OsvjeziStavkeZaZatvaranje, counts for them too.
    Postavke = knjizenje::UcitajPostavke(*qZaglavlja->Connection(), Knjiga_);

    qFilter->SQL.SetText(pravila().SqlVrsteDokumenata());
    // The vouchers of the kind in the posting period with their partner, description and sums
    // taken from their items.
    qZaglavlja->SQL.SetText(pravila().SqlZaglavlja());
    // Filled at every opening, so the list follows the kind now chosen in the filter. Without a
    // chosen kind the parameter is a null value.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        knjizenje::ParametriPopisaTemeljnica(
            qZaglavlja->Parameters, RadnaOrganizacijaID,
            qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
            Postavke.KnjizenjeOdDatuma, Postavke.KnjizenjeDoDatuma);
    };
    // This lambda is the hook itself, so the base's handler has to be called by name, and first.
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        // The list opens on its last voucher.
        if (&Knjiga_ == &Neprofitno() && !d.IsEmpty())
            d.Last();
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"DokumentKnjizenjaID", ""},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Profitni centar / mjesto troška"},
                     {"Potrazni", "Potražni"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // These columns are drawn from the voucher's items by the query and are not the header's
        // own, so there is nowhere to save a value typed into them.
        for (const char* f : {"PoslovniPartner", "MjestoTroska", "Opis", "Dugovni", "Potrazni"})
            d.FieldByName(QLatin1String(f)).SetReadOnly(true);
        // The partner and profit centre of a voucher are shown for the invoice kinds only.
        // (the craftsmen's books keep their list as it was, without the profit centre).
        if (&Knjiga_ == &Neprofitno())
            RasporediStupceZaglavlja();
        else
            d.FieldByName("MjestoTroska").SetVisible(false);
    };

    qKonta = Query(QStringLiteral("qKonta"), pravila().SqlKonta());
    if (knjiga.fondovi)
        qFondovi = Query(QStringLiteral("qFondovi"), pravila().SqlFondovi());
    qPoslovniPartneri = Query(QStringLiteral("qPoslovniPartneri"), PravilaTemeljnice::SqlPoslovniPartneri());
    qMjestaTroska = Query(QStringLiteral("qMjestaTroska"), PravilaTemeljnice::SqlMjestaTroska());
    // The entity is fixed when the form is built, so this parameter is set once, while those of
    // the header list are filled at each opening.
    qMjestaTroska->Parameters.ParamByName("ro").SetValue(RadnaOrganizacijaID);
    qStavke->SQL.SetText(pravila().SqlStavke());
    // A lookup field shows the text found in another dataset under the key the item stores: here
    // the code of the account whose ID equals KontoID. What is saved is the key, so the rules
    // below read and lock the key fields and treat the shown ones as their partners.
    qStavke->AddLookupField("Konto", ado::ftString, "KontoID", qKonta, "ID", "Konto").SetDisplayWidth(10);
    qStavke->AddLookupField("NazivKonta", ado::ftString, "KontoID", qKonta, "ID", "Naziv")
        .SetDisplayWidth(30);
    if (qFondovi)
        qStavke->AddLookupField("Fond", ado::ftString, "FondID", qFondovi, "ID", "Oznaka").SetDisplayWidth(8);
    qStavke
        ->AddLookupField("PoslovniPartner", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                         "Naziv1")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("MjestoTroska", ado::ftString, "MjestoTroskaID", qMjestaTroska, "ID", "Naziv")
        .SetDisplayWidth(20);
    // The lookup fields need their datasets open before the first item is shown. Those already
    // open are left as they are, and qFondovi is null in a ledger without funds.
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        for (ado::TADOQuery* q : {qKonta, qFondovi, qPoslovniPartneri, qMjestaTroska})
            if (q && !q->Active())
                q->Open();
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        // A ledger without funds has no FondID column, so its entry names KontoID a second time;
        // that repeats the same empty caption and asks for no missing field.
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"KontoID", ""},
                     // The fund's key, where the ledger keeps funds.
                     {Knjiga_.fondovi ? "FondID" : "KontoID", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"NazivKonta", "Naziv konta"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Profitni centar / mjesto troška"},
                     {"Potrazni", "Potražni"},
                     {"DugovniOtvoren", "Dug. otv."},
                     {"PotrazniOtvoren", "Pot. otv."},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // Typing into the open parts would part them from the stored matches. otvoreniDio lifts
        // this lock when the rules themselves write them.
        d.FieldByName("DugovniOtvoren").SetReadOnly(true);
        d.FieldByName("PotrazniOtvoren").SetReadOnly(true);
        if (&Knjiga_ == &Neprofitno()) {
            const ado::TFieldLayoutBatch jednom(d);
            // The fields take the positions 0 to 9 in the order listed: Fond 0, Konto 1,
            // NazivKonta 2, PoslovniPartner 3 and so on. grdStavkeKeyUp relies on it when it
            // searches for the next writable column from position 3, so a change of this order
            // must be carried over there.
            int i = 0;
            for (const char* polje : {"Fond", "Konto", "NazivKonta", "PoslovniPartner", "MjestoTroska",
                                      "Opis", "Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"})
                d.FieldByName(QLatin1String(polje)).SetIndex(i++);
            for (const char* polje : {"Fond", "FondID"})
                d.FieldByName(QLatin1String(polje)).SetReadOnly(!Postavke.UnosFonda);
            // Runs for an account typed or picked and also for one written by the code, which is
            // how a new item or a template row gets its partner and profit centre locked or
            // opened. The handler is set at each opening of the items.
            d.FieldByName("KontoID").OnChange = [this](ado::TField&) { PostaviPoljaPoVrstiKonta(); };
        }
        OsvjeziSume();
    };
    if (&knjiga == &Neprofitno()) {
        // The chart by name for F8 on the account's name: the list searches its second field.
        qKontaPoNazivu = Query(QStringLiteral("qKontaPoNazivu"), pravila().SqlKontaPoNazivu());
        grdStavke->OnKeyUp = [this](QKeyEvent* e) { grdStavkeKeyUp(e->key(), e->modifiers()); };
        lblFilter->setText(QStringLiteral("Dokumenti:"));
        // Connected after the base's check of a change, so that the check still sees the page left.
        prethodnaStranica_ = pcZaglavljaStavke->currentWidget();
        // Coming back to the vouchers after items were saved or deleted, the list is read again,
        // because its sums, partner and description come from the items. Without a change the list
        // is left alone and no query is spent.
        framework::On(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this] {
            prethodnaStranica_ = pcZaglavljaStavke->currentWidget();
            if (prethodnaStranica_ == tsZaglavlja && StavkeMijenjane)
                procitajZaglavljaNaIstojTemeljnici();
        });
        btnIspisZaglavlja = gumb(pnlZaglavljaCommand, "btnIspisZaglavlja", QStringLiteral("Pregled"));
        btnIspisStavki = gumb(pnlStavkeCommand, "btnIspisStavki", QStringLiteral("Pregled"));
        for (QPushButton* b : {btnIspisZaglavlja, btnIspisStavki})
            framework::On(b, &QPushButton::clicked, this, [this] { btnIspisClick(); });
        // These labels exist in the non-profit ledger only. A null lblSumaDugovni is what tells
        // OsvjeziSume that there is nothing to fill, so all four must be made together.
        auto zbroj = [this](const char* ime) {
            auto* l = new QLabel(QStringLiteral("0,00"), pnlSume);
            l->setObjectName(QLatin1String(ime));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(90);
            if (pnlSume->layout())
                pnlSume->layout()->addWidget(l);
            return l;
        };
        lblSumaDugovni = zbroj("lblSumaDugovni");
        lblSumaPotrazni = zbroj("lblSumaPotrazni");
        lblSumaDugovniOtvoren = zbroj("lblSumaDugovniOtvoren");
        lblSumaPotrazniOtvoren = zbroj("lblSumaPotrazniOtvoren");
        if (auto* l = qobject_cast<QBoxLayout*>(pnlSume->layout()))
            l->addStretch();
    }

    btnURA = new QPushButton(QStringLiteral("URA"), pnlStavkeCommand);
    btnURA->setObjectName(QStringLiteral("btnURA"));
    btnIRA = new QPushButton(QStringLiteral("IRA"), pnlStavkeCommand);
    btnIRA->setObjectName(QStringLiteral("btnIRA"));
    for (QPushButton* b : {btnURA, btnIRA}) {
        b->setAutoDefault(false);
        if (pnlStavkeCommand->layout())
            pnlStavkeCommand->layout()->addWidget(b);
    }
    framework::On(btnURA, &QPushButton::clicked, this, [this] { OtvoriKnjigu(true); });
    framework::On(btnIRA, &QPushButton::clicked, this, [this] { OtvoriKnjigu(false); });

    // "Kopiraj temeljnicu  u novu", also Ctrl+C on the vouchers' page.
    btnKopirajTemeljnicu = new QPushButton(QStringLiteral("Kopiraj temeljnicu  u novu"), pnlZaglavljaCommand);
    btnKopirajTemeljnicu->setObjectName(QStringLiteral("btnKopirajTemeljnicu"));
    btnKopirajTemeljnicu->setAutoDefault(false);
    if (pnlZaglavljaCommand->layout())
        pnlZaglavljaCommand->layout()->addWidget(btnKopirajTemeljnicu);
    framework::On(btnKopirajTemeljnicu, &QPushButton::clicked, this, [this] { KopirajTemeljnicuClick(); });
    auto* kopiraj = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), tsZaglavlja);
    // The key works while the focus is on the vouchers' page or a control inside it. On the items'
    // page Ctrl+C keeps its ordinary meaning.
    kopiraj->setContext(Qt::WidgetWithChildrenShortcut);
    framework::On(kopiraj, &QShortcut::activated, this, [this] { KopirajTemeljnicuClick(); });
    if (&Knjiga_ == &Neprofitno()) {
        // In the non-profit ledger the copy is the one entry of the menu of "Zaključi" (the button
        // itself does nothing), opened by its arrow or by a right click in the vouchers' list.
        btnKopirajTemeljnicu->hide();
        pmZakljuci = new QMenu(this);
        pmZakljuci->setObjectName(QStringLiteral("pmZakljuci"));
        // The text after the tab is only displayed in the menu's shortcut column. The key itself
        // is served by the QShortcut above; a second shortcut on the action would make Ctrl+C
        // ambiguous, and Qt would then trigger neither in the normal way.
        actKopirajTemeljnicu = pmZakljuci->addAction(QStringLiteral("Kopiraj temeljnicu  u novu\tCtrl+C"));
        actKopirajTemeljnicu->setObjectName(QStringLiteral("actKopirajTemeljnicu"));
        framework::On(actKopirajTemeljnicu, &QAction::triggered, this, [this] { KopirajTemeljnicuClick(); });
        btnZakljuci = new QPushButton(QString::fromUtf8("Zaključi"), pnlZaglavljaCommand);
        btnZakljuci->setObjectName(QStringLiteral("btnZakljuci"));
        btnZakljuci->setAutoDefault(false);
        btnZakljuciIzbornik = new QToolButton(pnlZaglavljaCommand);
        btnZakljuciIzbornik->setObjectName(QStringLiteral("btnZakljuciIzbornik"));
        btnZakljuciIzbornik->setArrowType(Qt::DownArrow);
        btnZakljuciIzbornik->setPopupMode(QToolButton::InstantPopup);
        btnZakljuciIzbornik->setMenu(pmZakljuci);
        if (pnlZaglavljaCommand->layout()) {
            pnlZaglavljaCommand->layout()->addWidget(btnZakljuci);
            pnlZaglavljaCommand->layout()->addWidget(btnZakljuciIzbornik);
        }
        // Qt emits customContextMenuRequested only under this policy. The point comes relative to
        // the widget while popup wants screen coordinates, hence the mapping.
        grdZaglavlja->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(grdZaglavlja, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
            framework::Guard([&] { pmZakljuci->popup(grdZaglavlja->mapToGlobal(p)); });
        });
    }

    // The names deDatum and dbeBroj are used again: qZaglavljaBeforePost finds the editors by them
    // to put the focus on the refused field. Renaming one silently loses that.
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("deDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:")->setObjectName(QStringLiteral("dbeBroj"));
    // The craftsmen's books close their items through their own dialogs.
    if (&Knjiga_ == &Neprofitno())
        napraviZatvaranje();
}

// Builds the matching page and the review page with their queries and buttons. The pages are only
// created here; FormShow adds them to the page control and hides them until they are asked for. In
// the other ledgers this is not called, and a null tsZatvaranje is the sign by which FormShow,
// grdStavkeColExit and pcZaglavljaStavkeChanging skip the matching.
void TfrmKnjizenjeTemeljnica::napraviZatvaranje() {
    qZatvaranjeStavka = Query(QStringLiteral("qZatvaranjeStavka"), QString());
    qOtvoreneStavke =
        Query(QStringLiteral("qOtvoreneStavke"), pravila().SqlOtvoreneStavke(true, std::nullopt));
    qPregledStavka = Query(QStringLiteral("qPregledStavka"), QString());
    qPregled = Query(QStringLiteral("qPregled"), QString());

    btnZatvori = gumb(pnlStavkeCommand, "btnZatvori", QStringLiteral("Zatvori"));
    btnPregledZatvorenosti = gumb(pnlStavkeCommand, "btnPregledZatvorenosti", QStringLiteral("Pregled"));
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    framework::On(btnPregledZatvorenosti, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    // The hook may already hold a handler. It is kept in a copy and run first, since the
    // assignment below would otherwise drop it.
    auto nakonPomaka = qStavke->AfterScroll;
    qStavke->AfterScroll = [this, nakonPomaka](ado::TDataSet& d) {
        if (nakonPomaka)
            nakonPomaka(d);
        // Both buttons need a stored item at rest. "Zatvori" wants something still open, "Pregled"
        // wants an open part that differs from the amount. An item of 100 with 100 open enables
        // the first, with 0 open the second, and with 40 open both, as 40 is neither 0 nor 100.
        const bool ima = d.Active() && !d.IsEmpty() && d.State() == ado::dsBrowse;
        const rtl::Currency nula;
        btnZatvori->setEnabled(
            ima && (iznosPolja(d, "DugovniOtvoren") != nula || iznosPolja(d, "PotrazniOtvoren") != nula));
        btnPregledZatvorenosti->setEnabled(ima &&
                                           (iznosPolja(d, "DugovniOtvoren") != iznosPolja(d, "Dugovni") ||
                                            iznosPolja(d, "PotrazniOtvoren") != iznosPolja(d, "Potrazni")));
        // A stored item is typed into as its own account allows, not as the item left did.
        if (ima)
            PostaviPoljaPoVrstiKonta();
    };

    // "Za&tvaranje".
    tsZatvaranje = new QWidget;
    tsZatvaranje->setObjectName(QStringLiteral("tsZatvaranje"));
    auto* lz = new QVBoxLayout(tsZatvaranje);
    pnlZatvaranjeStavka = new framework::TDBGrid(tsZatvaranje);
    pnlZatvaranjeStavka->setObjectName(QStringLiteral("pnlZatvaranjeStavka"));
    pnlZatvaranjeStavka->SetDataSource(AddDataSource(qZatvaranjeStavka));
    pnlZatvaranjeStavka->SetEditing(false);
    pnlZatvaranjeStavka->setMaximumHeight(60);
    lz->addWidget(pnlZatvaranjeStavka);
    grdOtvoreneStavke = new framework::TDBGrid(tsZatvaranje);
    grdOtvoreneStavke->setObjectName(QStringLiteral("grdOtvoreneStavke"));
    grdOtvoreneStavke->SetDataSource(AddDataSource(qOtvoreneStavke));
    grdOtvoreneStavke->SetEditing(false);
    lz->addWidget(grdOtvoreneStavke, 1);
    auto* red = new QWidget(tsZatvaranje);
    auto* lr = new QHBoxLayout(red);
    pnlFilter = new QWidget(red);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    auto* lf = new QHBoxLayout(pnlFilter);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addWidget(new QLabel(QStringLiteral("Iznos:"), pnlFilter));
    rbJednako = new QRadioButton(QStringLiteral("Jednak"), pnlFilter);
    rbPriblizno = new QRadioButton(QStringLiteral("Približan"), pnlFilter);
    rbSve = new QRadioButton(QStringLiteral("Svi"), pnlFilter);
    rbJednako->setObjectName(QStringLiteral("rbJednako"));
    rbPriblizno->setObjectName(QStringLiteral("rbPriblizno"));
    rbSve->setObjectName(QStringLiteral("rbSve"));
    rbJednako->setChecked(true);
    for (QRadioButton* rb : {rbJednako, rbPriblizno, rbSve}) {
        lf->addWidget(rb);
        // Listening to clicked rather than toggled runs the search once per choice; toggled would
        // fire for the button switched off as well as for the one switched on. The candidates are
        // read first, because the amounts are proposed from the row that is then current.
        framework::On(rb, &QRadioButton::clicked, this, [this] {
            OsvjeziStavkeZaZatvaranje();
            PredloziIznoseZatvaranja();
        });
    }
    lr->addWidget(pnlFilter);
    lr->addWidget(new QLabel(QStringLiteral("Opis:"), red));
    edtOpis = new QLineEdit(red);
    edtOpis->setObjectName(QStringLiteral("edtOpis"));
    // The focus moving in and out of this box decides which button Enter presses; eventFilter does
    // the switching.
    edtOpis->installEventFilter(this);
    lr->addWidget(edtOpis);
    btnTrazi = gumb(red, "btnTrazi", QStringLiteral("T&raži"));
    framework::On(btnTrazi, &QPushButton::clicked, this, [this] { btnTraziClick(); });
    edtDugovni = new QLineEdit(QStringLiteral("0,00"), red);
    edtDugovni->setObjectName(QStringLiteral("edtDugovni"));
    edtPotrazni = new QLineEdit(QStringLiteral("0,00"), red);
    edtPotrazni->setObjectName(QStringLiteral("edtPotrazni"));
    lr->addWidget(new QLabel(QStringLiteral("Dugovni:"), red));
    lr->addWidget(edtDugovni);
    lr->addWidget(new QLabel(QStringLiteral("Potražni:"), red));
    lr->addWidget(edtPotrazni);
    for (QLineEdit* e : {edtDugovni, edtPotrazni})
        e->setAlignment(Qt::AlignRight);
    // A second search beside btnTrazi: this one opens the general search dialog over the
    // candidates, starting from the description, while btnTrazi looks for the text typed in
    // edtOpis. Their captions differ in the marked letter, so each keeps its own Alt key.
    btnZatvaranjeTrazi = gumb(red, "btnZatvaranjeTrazi", QStringLiteral("&Traži"));
    framework::On(btnZatvaranjeTrazi, &QPushButton::clicked, this, [this] {
        framework::TfrmTrazenje dlg(this, QStringLiteral("Opis"));
        dlg.AQuery = qOtvoreneStavke;
        framework::ShowModal(dlg);
    });
    btnPotvrdi = gumb(red, "btnPotvrdi", QStringLiteral("&Potvrdi"));
    btnPotvrdi->setDefault(true);
    btnOdustani = gumb(red, "btnOdustani", QStringLiteral("&Odustani"));
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    lz->addWidget(red);
    // The two amounts always belong to the candidate under the cursor, so each move to another row
    // proposes them anew and replaces what was typed.
    qOtvoreneStavke->AfterScroll = [this](ado::TDataSet&) { PredloziIznoseZatvaranja(); };
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), tsZatvaranje);
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    framework::On(f8, &QShortcut::activated, this, [this] { edtOpis->setFocus(); });

    // "&Pregled zatvorenosti".
    tsPregled = new QWidget;
    tsPregled->setObjectName(QStringLiteral("tsPregled"));
    auto* lp = new QVBoxLayout(tsPregled);
    auto* gps = new framework::TDBGrid(tsPregled);
    gps->setObjectName(QStringLiteral("grdPregledStavka"));
    gps->SetDataSource(AddDataSource(qPregledStavka));
    gps->SetEditing(false);
    gps->setMaximumHeight(60);
    lp->addWidget(gps);
    auto* gp = new framework::TDBGrid(tsPregled);
    gp->setObjectName(QStringLiteral("grdPregled"));
    gp->SetDataSource(AddDataSource(qPregled));
    gp->SetEditing(false);
    lp->addWidget(gp, 1);
    auto* redP = new QWidget(tsPregled);
    new QHBoxLayout(redP);
    btnOtvoriJednuStavku = gumb(redP, "btnOtvoriJednuStavku", QStringLiteral("&Otvori jednu stavku"));
    btnOtvoriSveStavke = gumb(redP, "btnOtvoriSveStavke", QStringLiteral("&Otvori sve stavke"));
    btnPregledZatvori = gumb(redP, "btnPregledZatvori", QStringLiteral("&Zatvori"));
    lp->addWidget(redP);
    framework::On(btnOtvoriJednuStavku, &QPushButton::clicked, this, [this] { btnOtvoriJednuStavkuClick(); });
    framework::On(btnOtvoriSveStavke, &QPushButton::clicked, this, [this] { btnOtvoriSveStavkeClick(); });
    framework::On(btnPregledZatvori, &QPushButton::clicked, this, [this] {
        idiNaStranicu(tsStavke);
        sakrij(tsPregled);
    });
    // Escape presses the button instead of repeating its work, so both ways of leaving the review
    // also hide the page.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), tsPregled);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    framework::On(esc, &QShortcut::activated, this, [this] { btnPregledZatvori->click(); });
}

// Shows the partner and profit centre for kinds described "URA" or "IRA" and otherwise hands their
// room to the description. With measured widths of 200, 150 and 100 the description gets 200 for
// an invoice kind and 450 for the rest, so the list keeps its overall width. Until FormShow has
// measured the columns sirinaOpisa_ is not positive and only the visibility is set.
void TfrmKnjizenjeTemeljnica::RasporediStupceZaglavlja() {
    if (!qZaglavlja->Active())
        return;
    const QString opis = opisDokumenta();
    const bool racuni = opis == QStringLiteral("URA") || opis == QStringLiteral("IRA");
    qZaglavlja->FieldByName("MjestoTroska").SetVisible(racuni);
    qZaglavlja->FieldByName("PoslovniPartner").SetVisible(racuni);
    if (sirinaOpisa_ <= 0)
        return;
    for (int c = 0; c < grdZaglavlja->ColumnCount(); ++c) {
        const ado::TField* f = grdZaglavlja->ColumnField(c);
        if (!f)
            continue;
        if (f->FieldName() == QLatin1String("Opis"))
            grdZaglavlja->SetColumnWidth(c, racuni ? sirinaOpisa_
                                                   : sirinaOpisa_ + sirinaPartnera_ + sirinaMjesta_);
        else if (f->FieldName() == QLatin1String("PoslovniPartner"))
            grdZaglavlja->SetColumnWidth(c, sirinaPartnera_);
        else if (f->FieldName() == QLatin1String("MjestoTroska"))
            grdZaglavlja->SetColumnWidth(c, sirinaMjesta_);
    }
}

// May run more than once in the life of the form. The widths are measured and the pages added the
// first time only, while the two matching pages are hidden at each showing.
void TfrmKnjizenjeTemeljnica::FormShow() {
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    if (!tsZatvaranje)
        return;
    // The layout's widths of the partner, profit-centre and description columns, taken once
    // with all three shown.
    if (sirinaOpisa_ <= 0 && qZaglavlja->Active()) {
        // Both columns must be visible for the measuring, although the current kind may hide them;
        // RasporediStupceZaglavlja puts the right state back straight after.
        qZaglavlja->FieldByName("MjestoTroska").SetVisible(true);
        qZaglavlja->FieldByName("PoslovniPartner").SetVisible(true);
        for (int c = 0; c < grdZaglavlja->ColumnCount(); ++c)
            if (const ado::TField* f = grdZaglavlja->ColumnField(c)) {
                if (f->FieldName() == QLatin1String("Opis"))
                    sirinaOpisa_ = grdZaglavlja->ColumnWidth(c);
                else if (f->FieldName() == QLatin1String("PoslovniPartner"))
                    sirinaPartnera_ = grdZaglavlja->ColumnWidth(c);
                else if (f->FieldName() == QLatin1String("MjestoTroska"))
                    sirinaMjesta_ = grdZaglavlja->ColumnWidth(c);
            }
        RasporediStupceZaglavlja();
    }
    // The pages join the page control here, before they are hidden below, since a tab can be
    // hidden only once it has an index. The test keeps a second showing from adding them again.
    if (pcZaglavljaStavke->indexOf(tsZatvaranje) < 0) {
        pcZaglavljaStavke->addTab(tsZatvaranje, QStringLiteral("Za&tvaranje"));
        pcZaglavljaStavke->addTab(tsPregled, QStringLiteral("&Pregled zatvorenosti"));
    }
    sakrij(tsZatvaranje);
    sakrij(tsPregled);
}

// While sam_ is set, pcZaglavljaStavkeChanging lets any change through without checks or
// questions. The earlier value is put back rather than false, so that a move made within another
// one does not end the outer one's permission.
void TfrmKnjizenjeTemeljnica::idiNaStranicu(QWidget* stranica) {
    const bool bilo = sam_;
    sam_ = true;
    pcZaglavljaStavke->setCurrentWidget(stranica);
    sam_ = bilo;
}

// The page and its contents stay alive; only the tab goes. Hiding the tab that is current makes Qt
// choose another one by itself, so the callers that care where the user lands move to that page
// first.
void TfrmKnjizenjeTemeljnica::sakrij(QWidget* stranica) {
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(stranica), false);
}

// Answers whether the user may leave the current page. The order matters: the program's own moves
// pass first, then the matching page refuses, the review page hides itself and passes, and the
// non-profit items page saves the open item and asks about an unbalanced voucher. The page being
// left is known from prethodnaStranica_, which is updated only after this check.
bool TfrmKnjizenjeTemeljnica::pcZaglavljaStavkeChanging() {
    if (sam_)
        return true;
    // The matching page is left by its own buttons only; the review page by a tab too. The page
    // control already shows the page asked for, so the page left is the one kept before.
    if (tsZatvaranje &&
        (pcZaglavljaStavke->currentWidget() == tsZatvaranje || prethodnaStranica_ == tsZatvaranje))
        return false;
    // Leaving the review by a tab must do what its button does and hide the page, or its tab would
    // stay with the matches of an item no longer chosen.
    if (tsPregled && (pcZaglavljaStavke->currentWidget() == tsPregled || prethodnaStranica_ == tsPregled)) {
        sakrij(tsPregled);
        return true;
    }
    if (&Knjiga_ == &Neprofitno() && prethodnaStranica_ == tsStavke &&
        pcZaglavljaStavke->currentWidget() != tsStavke) {
        if (ado::InEditModes(qStavke->State())) {
            // An empty new item is dropped by its save; a refused one keeps the page.
            try {
                // A row without an account is cancelled in qStavkeBeforePost before the abort, so
                // it is no longer in entry and the page may be left. A row refused by a check is
                // still in entry, and the user stays with it.
                qStavke->Post();
            } catch (const framework::EAbort&) {
                if (ado::InEditModes(qStavke->State()))
                    return false;
            }
        }
        // The question comes only for a voucher whose debit and credit differ; answering no keeps
        // the user on the items.
        return Uparena() ||
               framework::AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    }
    return TfrmInheritZaglavljaStavkeGrid::pcZaglavljaStavkeChanging();
}

// No voucher counts as balanced, so leaving or closing an empty list raises no question.
bool TfrmKnjizenjeTemeljnica::Uparena() const {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return true;
    return pravila().Uparena(tekst(*qZaglavlja, "ID"));
}

// Answering no to the question sets caNone, which keeps the form open, and returns before the
// base's closing work.
void TfrmKnjizenjeTemeljnica::FormClose(framework::TCloseAction& action) {
    if (&Knjiga_ == &Neprofitno() && !Uparena() &&
        !framework::AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?"))) {
        action = framework::caNone;
        return;
    }
    // Placed after the question, so a closing the user takes back reports nothing.
    if (&Knjiga_ == &Neprofitno() && BankovniIzvodi)
        framework::PrijaviPlacanjaERacunaPosredniku(
            *framework::shellHooks().connMain,
            framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
            QStringLiteral("Neprofitno"));
    TfrmInheritZaglavljaStavkeGrid::FormClose(action);
}

// Empty when there is no item or when it is still being inserted, since a new item has no stored
// row that could be matched or reviewed. An item in ordinary editing still gives its key.
QString TfrmKnjizenjeTemeljnica::idStavke() const {
    return qStavke->Active() && !qStavke->IsEmpty() && qStavke->State() != ado::dsInsert
               ? bezZagrada(tekst(*qStavke, "ID"))
               : QString();
}

// Trimmed because it is compared letter for letter with "Dugovni" and "Potražni" and with the type
// of an account.
QString TfrmKnjizenjeTemeljnica::tipDokumentaFiltera() const {
    return qFilter->Active() && !qFilter->IsEmpty()
               ? qFilter->FieldByName("TipDokumentaKnjizenja").AsString().trimmed()
               : QString();
}

// Reads the current item afresh from the database into the one-row grid above the matching or the
// review. The query is closed before its statement is prepared, and the columns are named after
// each opening. For an item still in entry the key handed over is empty.
void TfrmKnjizenjeTemeljnica::citajStavku(ado::TADOQuery& q) {
    q.Close();
    knjizenje::PostaviOdabranuStavku(q, idStavke(), Knjiga_);
    q.Open();
    Columns(&q, {{"ID", ""},
                 {"DokumentKnjizenjaID", ""},
                 {"Potrazni", "Potražni"},
                 {"DugovniOtvoren", "Dug. otv."},
                 {"PotrazniOtvoren", "Pot. otv."}});
}

// Only watches the focus; the event goes on to the base, whose answer is returned, so the box
// itself still reacts to it.
bool TfrmKnjizenjeTemeljnica::eventFilter(QObject* o, QEvent* e) {
    if (o == edtOpis && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // In the search box Enter searches; elsewhere on the page it confirms.
        const bool trazi = e->type() == QEvent::FocusIn;
        btnTrazi->setDefault(trazi);
        btnPotvrdi->setDefault(!trazi);
    }
    return TfrmInheritZaglavljaStavkeGrid::eventFilter(o, e);
}

// Leaving the partner's column offers the counter items by itself. It takes an account and a
// partner, a kind of type "Potražni" and an item with nothing matched yet: a fresh item with 0
// against 0 passes, one of 100 with 60 open does not.
void TfrmKnjizenjeTemeljnica::grdStavkeColExit() {
    TfrmInheritZaglavljaStavkeGrid::grdStavkeColExit();
    if (!tsZatvaranje)
        return;
    const ado::TField* polje = grdStavke->SelectedField();
    if (!polje || polje->FieldName() != QStringLiteral("PoslovniPartner") || !qStavke->Active() ||
        tekst(*qStavke, "PoslovniPartnerID").isEmpty() || tekst(*qStavke, "KontoID").isEmpty())
        return;
    if (iznosPolja(*qStavke, "DugovniOtvoren") != iznosPolja(*qStavke, "Dugovni") ||
        iznosPolja(*qStavke, "PotrazniOtvoren") != iznosPolja(*qStavke, "Potrazni") ||
        tipDokumentaFiltera() != QStringLiteral("Potražni"))
        return;
    OtvoriZatvaranjeIzUnosa();
}

// Tells whether the matching page was opened. ZatvaranjeIzUnosa is set before the search because
// it limits the candidates to those of another document type, and it is taken back when there are
// none, with the user left where he was. The strip with the chosen item is hidden, as an item in
// entry is not stored yet.
bool TfrmKnjizenjeTemeljnica::OtvoriZatvaranjeIzUnosa() {
    ZatvaranjeIzUnosa = true;
    OsvjeziStavkeZaZatvaranje();
    if (qOtvoreneStavke->IsEmpty()) {
        ZatvaranjeIzUnosa = false;
        ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
        return false;
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), true);
    pnlZatvaranjeStavka->setVisible(false);
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
    return true;
}

// Opens the matching for a stored item. Unlike the way from entry it shows the page even when
// there are no candidates, so the user can try another mode of amount.
void TfrmKnjizenjeTemeljnica::btnZatvoriClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (idStavke().isEmpty())
        return;
    // qStavkeAfterPost takes dsInsert together with number 1 as a new first item and may then
    // offer a template; matching a stored item must not look like that.
    qStavkeState = ado::dsEdit;
    ZatvaranjeIzUnosa = false;
    pnlZatvaranjeStavka->setVisible(true);
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), true);
    OsvjeziStavkeZaZatvaranje();
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
}

// Reads the item and then the candidates it may be matched with. Both the mode of amount and its
// tolerance apply only while the stored item has an open part; for an item in entry the mode stays
// empty and the candidates are not narrowed by amount.
void TfrmKnjizenjeTemeljnica::OsvjeziStavkeZaZatvaranje() {
    citajStavku(*qZatvaranjeStavka);
    // The item's open parts as stored (an item in entry has none).
    knjizenje::OtvoreniIznosi x;
    if (!qZatvaranjeStavka->IsEmpty())
        x = {iznosPolja(*qZatvaranjeStavka, "DugovniOtvoren"),
             iznosPolja(*qZatvaranjeStavka, "PotrazniOtvoren")};
    std::optional<knjizenje::NacinZatvaranja> uvjet;
    const bool otvorena = x.Dugovni.raw() != 0 || x.Potrazni.raw() != 0;
    // The three modes compare with the item's open amount, so without one there is nothing to
    // choose and the panel disappears.
    pnlFilter->setVisible(otvorena);
    rtl::Currency tolerancija;
    if (otvorena) {
        const knjizenje::NacinZatvaranja nacin = rbSve->isChecked() ? knjizenje::NacinZatvaranja::Svi
                                                 : rbPriblizno->isChecked()
                                                     ? knjizenje::NacinZatvaranja::Priblizan
                                                     : knjizenje::NacinZatvaranja::Jednak;
        // Without a tolerance in the settings the user is told so, and the search still runs with
        // a tolerance of 0.
        if (nacin == knjizenje::NacinZatvaranja::Priblizan) {
            if (Postavke.ZatvaranjeOdstupanje)
                tolerancija = *Postavke.ZatvaranjeOdstupanje;
            else
                ShowMessage(QStringLiteral(
                    "Nije definirana tolernacija kod zatvaranja.\r\nMatični podaci -> Postavke -> Razno"));
        }
        uvjet = nacin;
    }
    qOtvoreneStavke->Close();
    // The candidate parameters are read afresh each time.
    Postavke = knjizenje::UcitajPostavke(*qZaglavlja->Connection(), Knjiga_);
    PravilaTemeljnice::KandidatiZatvaranja k;
    k.IzUnosa = ZatvaranjeIzUnosa;
    k.Nacin = uvjet;
    k.RadnaOrganizacijaID = RadnaOrganizacijaID;
    // The account and partner come from the row in the items grid, not from the re-read one,
    // because in entry they exist only as typed there.
    k.KontoID = tekst(*qStavke, "KontoID");
    k.PartnerID = tekst(*qStavke, "PoslovniPartnerID");
    if (qFilter->Active() && !qFilter->IsEmpty())
        k.TipDokumentaID = tekst(*qFilter, "TipDokumentaKnjizenjaID");
    k.Od = Postavke.KnjizenjeOdDatuma;
    k.Do = Postavke.KnjizenjeDoDatuma;
    k.X = x;
    k.Tolerancija = tolerancija;
    pravila().PripremiOtvoreneStavke(*qOtvoreneStavke, k);
    qOtvoreneStavke->Open();
    Columns(qOtvoreneStavke, {{"ID", ""},
                              {"Potrazni", "Potražni"},
                              {"DugovniOtvoren", "Dug. otv."},
                              {"PotrazniOtvoren", "Pot. otv."}});
}

// Proposes the two amounts from the open parts of the item and of the current candidate. An item
// in entry has none and goes in as zeros, which leaves the candidate to decide. Without a
// candidate both sides are zeros, so an old proposal does not stay in the boxes.
void TfrmKnjizenjeTemeljnica::PredloziIznoseZatvaranja() {
    knjizenje::OtvoreniIznosi x, y;
    if (qStavke->State() != ado::dsInsert && !qStavke->IsEmpty())
        x = {iznosPolja(*qStavke, "DugovniOtvoren"), iznosPolja(*qStavke, "PotrazniOtvoren")};
    if (qOtvoreneStavke->Active() && !qOtvoreneStavke->IsEmpty())
        y = {iznosPolja(*qOtvoreneStavke, "DugovniOtvoren"), iznosPolja(*qOtvoreneStavke, "PotrazniOtvoren")};
    else
        x = {};
    const knjizenje::IznosiZatvaranja i = knjizenje::PredloziIznoseZatvaranja(x, y);
    edtDugovni->setText(tekstIznosa(i.A));
    edtPotrazni->setText(tekstIznosa(i.B));
}

// Searches the descriptions from the first row for the typed text anywhere in them, without regard
// to case. Moving through the rows moves the cursor itself: when row 4 matches, the loop ends and
// the cursor stays on 4. Every search begins at the top, so repeating a text finds the same row
// again.
void TfrmKnjizenjeTemeljnica::btnTraziClick() {
    btnPotvrdi->setDefault(true);
    const QString t = edtOpis->text().trimmed();
    if (!t.isEmpty() && qOtvoreneStavke->Active()) {
        bool nadjeno = false;
        const int pocetak = qOtvoreneStavke->RecNo();
        for (int r = 1; r <= qOtvoreneStavke->RecordCount() && !nadjeno; ++r) {
            qOtvoreneStavke->SetRecNo(r);
            nadjeno = qOtvoreneStavke->FieldByName("Opis").AsString().contains(t, Qt::CaseInsensitive);
        }
        if (!nadjeno) {
            // Nothing found: the cursor goes back to where it stood. A position of 0 would mean no
            // current row to return to.
            if (pocetak > 0)
                qOtvoreneStavke->SetRecNo(pocetak);
            ShowMessage(QStringLiteral("Nema takvog podatka."));
        }
    }
    edtOpis->clear();
    grdOtvoreneStavke->setFocus();
}

// Matches the item with the current candidate for the typed amounts. Everything that can be
// refused is checked first, then an item in entry is saved, then the match is stored, and last the
// lists are read again. A failure before ZatvoriStavku therefore leaves no match behind.
void TfrmKnjizenjeTemeljnica::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qOtvoreneStavke->Active() || qOtvoreneStavke->IsEmpty()) {
        ShowMessage(QStringLiteral("Niste odabrali niti jednu stavku."));
        return;
    }
    const QString protu = bezZagrada(tekst(*qOtvoreneStavke, "ID"));
    const bool unos = qStavke->State() == ado::dsInsert;
    if (!unos && protu == idStavke()) {
        ShowMessage(QStringLiteral("Stavka se ne može zatvoriti sama sa sobom."));
        return;
    }
    // x stays zero for an item in entry. The test near the end, after the matching, uses that zero
    // to tell the two cases apart.
    knjizenje::OtvoreniIznosi x,
        y{iznosPolja(*qOtvoreneStavke, "DugovniOtvoren"), iznosPolja(*qOtvoreneStavke, "PotrazniOtvoren")};
    if (!unos)
        x = {iznosPolja(*qStavke, "DugovniOtvoren"), iznosPolja(*qStavke, "PotrazniOtvoren")};
    const std::optional<rtl::Currency> a = knjizenje::ProcitajIznos(edtDugovni->text().trimmed()),
                                       b = knjizenje::ProcitajIznos(edtPotrazni->text().trimmed());
    if (!a || !b) {
        ShowMessage(QStringLiteral("Iznos nije ispravno upisan."));
        return;
    }
    // A new item is saved before it is matched: amounts the counter item cannot take are refused
    // now, or the payment would be stored without its matching.
    if (const QString m = unos ? knjizenje::ProvjeriIznoseNoveStavke(y, {*a, *b})
                               : knjizenje::ProvjeriIznoseZatvaranja(x, y, {*a, *b});
        !m.isEmpty()) {
        ShowMessage(m);
        return;
    }
    rtl::Currency dug = *a, pot = *b;
    if (unos) {
        // The new item's debit closes the candidate's credit and its credit the debit.
        qStavke->FieldByName("Opis").SetValue(qOtvoreneStavke->FieldByName("Opis").Value());
        qStavke->FieldByName("Dugovni").SetAsCurrency(*a);
        qStavke->FieldByName("Potrazni").SetAsCurrency(*b);
        // With 100 typed as debit and 0 as credit, the new item is saved with a debit of 100 and
        // the matching is called with 0 and 100. For a stored item the same boxes are passed as
        // typed, 100 and 0.
        dug = *b;
        pot = *a;
    }
    if (ado::InEditModes(qStavke->State())) {
        try {
            // A refusal has already shown its message; the item stays in entry on this page and
            // nothing is matched.
            qStavke->Post();
        } catch (const framework::EAbort&) {
            return;
        }
    }
    // Asked only after the save, since until then a new item has no key. Without a key there is
    // nothing to match.
    const QString stavka = idStavke();
    if (stavka.isEmpty())
        return;
    ledger::ZatvoriStavku(*qStavke->Connection(), Knjiga_, stavka, protu, dug, pot);
    // The matching changes the open parts in the database, so the items are read again, and the
    // cursor, which the reading may move, is put back on the item.
    qStavke->Requery();
    qStavke->Locate(QStringLiteral("ID"), stavka, {});
    if (unos) {
        // The save above may have asked whether the voucher is finished and moved to its header
        // page. A next item is begun only if the user is still here, and that must be asked before
        // the tab is hidden, because hiding it changes the current page.
        const bool naZatvaranju = pcZaglavljaStavke->currentWidget() == tsZatvaranje;
        sakrij(tsZatvaranje);
        if (naZatvaranju) {
            idiNaStranicu(tsStavke);
            qStavke->Last();
            qStavke->Append();
        }
    } else {
        citajStavku(*qZatvaranjeStavka);
        // The candidates are read by the same method as before, so the mode of amount is now held
        // against what is still open after this match.
        knjizenje::ProcitajNaSljedecemRetku(*qOtvoreneStavke, QStringLiteral("ID"),
                                            [this] { OsvjeziStavkeZaZatvaranje(); });
        PredloziIznoseZatvaranja();
        // The page stays for another match while something is open and candidates remain. An item
        // of 100 matched for 60 keeps 40 open and stays; once the other 40 are matched it returns
        // to the items.
        const bool zatvorena = iznosPolja(*qStavke, "DugovniOtvoren").raw() == 0 &&
                               iznosPolja(*qStavke, "PotrazniOtvoren").raw() == 0;
        if (zatvorena || qOtvoreneStavke->IsEmpty()) {
            idiNaStranicu(tsStavke);
            sakrij(tsZatvaranje);
        }
    }
    if (Postavke.AutomatskoKnjizenjeR2Racuna) {
        const rtl::Currency nula;
        // True when the match joined opposite sides. For an item with open parts, its debit met
        // the candidate's credit or the reverse. An item that was in entry has x at zero, so the
        // typed amounts stand in for it: a candidate with 100 open on credit and 100 typed as
        // debit is a pair. Both x and y are the open parts from before the matching, which is why
        // they are not read again here.
        const bool parovi =
            x.Dugovni != nula || x.Potrazni != nula
                ? (x.Dugovni != nula && y.Potrazni != nula) || (x.Potrazni != nula && y.Dugovni != nula)
                : (y.Dugovni != nula && *b != nula) || (y.Potrazni != nula && *a != nula);
        if (parovi) {
            automatsko::OkruzenjeKnjizenja ok{.conn = *qStavke->Connection(),
                                              .RadnaOrganizacijaID = RadnaOrganizacijaID,
                                              .Korisnik = framework::dokumentServisi().Korisnik(),
                                              .Danas = QDate::currentDate(),
                                              .Poruka = [](const QString& t) { ShowMessage(t); },
                                              .Napredak = nullptr};
            automatsko::ZatvaranjePlacenihRacuna(ok).KnjiziPlaceniR2Racun(stavka, protu, *a + *b);
        }
    }
}

// Only the page is left; an item in entry stays as typed and can be finished or cancelled in the
// grid.
void TfrmKnjizenjeTemeljnica::btnOdustaniClick() {
    idiNaStranicu(tsStavke);
    sakrij(tsZatvaranje);
}

// Shows the items matched with the current one. The item itself is read from the database for the
// strip on top, and both queries are filled before the tab becomes visible.
void TfrmKnjizenjeTemeljnica::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (idStavke().isEmpty())
        return;
    citajStavku(*qPregledStavka);
    qPregled->Close();
    knjizenje::PostaviPregledZatvorenosti(*qPregled, idStavke(), true, Knjiga_);
    qPregled->Open();
    Columns(qPregled, {{"VezaID", ""},
                       {"ID", ""},
                       {"Potrazni", "Potražni"},
                       {"DugovniOtvoren", "Dug. otv."},
                       {"PotrazniOtvoren", "Pot. otv."}});
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), true);
    idiNaStranicu(tsPregled);
}

void TfrmKnjizenjeTemeljnica::btnOtvoriJednuStavkuClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka za otvaranje."));
        return;
    }
    // Kept before anything is read again, because the key is needed to find the item once the
    // cursor has moved.
    const QString stavka = idStavke();
    knjizenje::OtvoriJednuVezu(*qStavke->Connection(), RadnaOrganizacijaID,
                               bezZagrada(tekst(*qPregled, "VezaID")), Knjiga_);
    citajStavku(*qPregledStavka);
    knjizenje::ProcitajNaSljedecemRetku(*qPregled, QStringLiteral("VezaID"), [this] { qPregled->Requery(); });
    // The review closes when nothing is matched any more. For an item of 100 matched for 60 and
    // 40, undoing the 60 leaves 60 open against 100 and the page stays; undoing the 40 brings 100
    // against 100, so the items are read again and the page is left.
    const bool otvorena =
        !qPregledStavka->IsEmpty() &&
        iznosPolja(*qPregledStavka, "Dugovni") == iznosPolja(*qPregledStavka, "DugovniOtvoren") &&
        iznosPolja(*qPregledStavka, "Potrazni") == iznosPolja(*qPregledStavka, "PotrazniOtvoren");
    if (otvorena || qPregled->IsEmpty()) {
        qStavke->Requery();
        qStavke->Locate(QStringLiteral("ID"), stavka, {});
        btnPregledZatvori->click();
    }
}

void TfrmKnjizenjeTemeljnica::btnOtvoriSveStavkeClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Stavka nije zatvorena niti jednom drugom stavkom."));
        return;
    }
    // The key is taken first, as the Requery below may move the cursor. All matches of the item go
    // in one call, so there is no remainder to test and the page is left at once.
    const QString stavka = idStavke();
    knjizenje::OtvoriSveVeze(*qStavke->Connection(), RadnaOrganizacijaID, stavka, Knjiga_);
    qStavke->Requery();
    qStavke->Locate(QStringLiteral("ID"), stavka, {});
    btnPregledZatvori->click();
}

// Follows the saving of a voucher's first item. If a template exists for its kind, account and
// partner, the remaining rows can be added from it. If none exists, PamtimPredlozak notes that
// this voucher is to become one when the user calls it finished in pitajZavrseno.
void TfrmKnjizenjeTemeljnica::PonudiPredlozakNeprofitno() {
    ado::TADOConnection& conn = *qStavke->Connection();
    const std::optional<knjizenje::Predlozak> p =
        NadjiPredlozak(conn, Knjiga_, tekst(*qFilter, "ID"), tekst(*qStavke, "KontoID"),
                       tekst(*qStavke, "PoslovniPartnerID"));
    if (!p || p->Linije.isEmpty()) {
        PamtimPredlozak = true;
        return;
    }
    if (!framework::AskedYes(QStringLiteral("Želite dodati ostale stavke po predlošku?")))
        return;
    // Read now, because Append below makes another row current and these amounts belong to the
    // first one.
    const rtl::Currency dug = iznosPolja(*qStavke, "Dugovni"), pot = iznosPolja(*qStavke, "Potrazni");
    // Each row added here runs through qStavkeAfterPost, which under this flag stops before
    // opening books or asking questions. The scope guard clears it on every way out, the refused
    // row included. The question whether the voucher is finished then comes once, after the whole
    // template.
    DodajemPoPredlosku = true;
    const auto kraj = qScopeGuard([this] { DodajemPoPredlosku = false; });
    for (const knjizenje::LinijaPredloska& l : p->Linije) {
        // A line is worked out from the first item's debit or credit, as the line itself says; the
        // same base serves both of its sides.
        const rtl::Currency prvi = l.Dugovna ? dug : pot;
        qStavke->Last();
        qStavke->Append();
        // Writing the account also sets which of partner and profit centre are open for this row,
        // through the field's OnChange.
        qStavke->FieldByName("KontoID").SetAsString(bezZagrada(l.KontoID));
        qStavke->FieldByName("Dugovni").SetAsCurrency(knjizenje::IznosLinije(l.Dugovni, prvi));
        qStavke->FieldByName("Potrazni").SetAsCurrency(knjizenje::IznosLinije(l.Potrazni, prvi));
        // A row its checks refuse (their message shown) stops here and stays in entry.
        try {
            qStavke->Post();
        } catch (const framework::EAbort&) {
            return;
        }
    }
}

void TfrmKnjizenjeTemeljnica::pitajZavrseno() {
    // A voucher of description "TEM" is never asked whether it is finished; any other is asked
    // each time a save leaves it balanced.
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || opisDokumenta() == QStringLiteral("TEM"))
        return;
    const QString id = bezZagrada(tekst(*qZaglavlja, "ID"));
    if (!Uparena() || !framework::AskedYes(QStringLiteral("Temeljnica je uparena. Da li ste završili?")))
        return;
    if (PamtimPredlozak) {
        // Cleared before the storing, so a failure is not tried again with the next voucher. The
        // flag survives a no to the question and waits for the voucher to be called finished.
        PamtimPredlozak = false;
        try {
            ZapamtiPredlozak(*qStavke->Connection(), Knjiga_, id, true);
        } catch (const std::exception&) {
            // A template that cannot be stored is simply not written.
        }
    }
    // The header list read again (its sums and partner) on this voucher, the item kept current,
    // and the header page shown.
    procitajZaglavljaNaIstojTemeljnici();
    // Goes through idiNaStranicu so that the check of a page change does not run on top of the
    // question just answered.
    idiNaStranicu(tsZaglavlja);
    grdZaglavlja->setFocus();
}

// Reads the vouchers again without losing the user's place. Both keys are taken before the
// reading; then the voucher is found first and its item second, as the items shown are those of
// the current voucher.
void TfrmKnjizenjeTemeljnica::procitajZaglavljaNaIstojTemeljnici() {
    // Cleared first, so that the move to the vouchers' page which may follow finds nothing changed
    // and does not read the list a second time.
    StavkeMijenjane = false;
    if (!qZaglavlja->Active())
        return;
    const QString id = qZaglavlja->IsEmpty() ? QString() : bezZagrada(tekst(*qZaglavlja, "ID"));
    const QString stavka = idStavke();
    qZaglavlja->Requery();
    if (!id.isEmpty())
        qZaglavlja->Locate(QStringLiteral("ID"), id, {});
    if (!stavka.isEmpty())
        qStavke->Locate(QStringLiteral("ID"), stavka, {});
}

QString TfrmKnjizenjeTemeljnica::NazivZadanogDokumenta(ado::TADOConnection& conn,
                                                       const QString& zadanaPostavka, const Knjiga& knjiga) {
    return PravilaTemeljnice(conn, knjiga).NazivZadanogDokumenta(zadanaPostavka);
}

// Turns the name of a setting into the message for a missing default document. With the settings
// table named "NeprofitnoPostavke", "NeprofitnoPostavke.DefDokBlagajnaID" splits into table and
// column, loses its "ID" and finds the text for "DefDokBlagajna". A name without exactly one dot,
// of another ledger's table or of an unlisted column gives an empty text.
QString TfrmKnjizenjeTemeljnica::PorukaBezZadanogDokumenta(const QString& zadanaPostavka,
                                                           const Knjiga& knjiga) {
    const QStringList dijelovi = zadanaPostavka.split(QLatin1Char('.'));
    if (dijelovi.size() != 2 || dijelovi[0] != knjiga.Tablica("Postavke"))
        return {};
    QString stupac = dijelovi[1];
    if (stupac.endsWith(QStringLiteral("ID")))
        stupac.chop(2);
    static const std::pair<const char*, const char*> dokumenti[] = {
        {"DefDokBankovniIzvodi",
         "Nije definiran pretpostavljeni dokument bankovnih izvoda.\r\nMatični podaci -> "
         "Postavke -> Pretpostavljeni dokumenti"},
        {"DefDokDnevniPrometi",
         "Nije definiran pretpostavljeni dokument dnevnih prometa.\r\nMatični podaci -> "
         "Postavke -> Pretpostavljeni dokumenti"},
        {"DefDokBlagajna",
         "Nije definiran pretpostavljeni dokument blagajne.\r\nMatični podaci -> Postavke -> "
         "Pretpostavljeni dokumenti"},
        {"DefDokTemeljnice",
         "Nije definiran pretpostavljeni dokument temeljnica.\r\nMatični podaci -> Postavke "
         "-> Pretpostavljeni dokumenti"},
        {"DefDokUlazniRacuni", "Nije definiran pretpostavljeni dokument ulaznih računa.\r\nMatični podaci -> "
                               "Postavke -> Pretpostavljeni dokumenti"},
        {"DefDokIzlazniRacuni",
         "Nije definiran pretpostavljeni dokument izlaznih računa.\r\nMatični podaci -> "
         "Postavke -> Pretpostavljeni dokumenti"}};
    for (const auto& [polje, poruka] : dokumenti)
        if (stupac == QLatin1String(polje))
            return QString::fromUtf8(poruka);
    return {};
}

QString TfrmKnjizenjeTemeljnica::opisKonta(const QString& kontoID) const {
    return pravila().OpisKonta(kontoID);
}

QString TfrmKnjizenjeTemeljnica::tipKonta(const QString& kontoID) const {
    return pravila().TipKonta(kontoID);
}

// Serves F8, which opens the pick list for an item in entry, and Tab, which carries the entry
// along the row. It acts on the column selected when the key is released; Shift+Tab and a row
// without an account are left to the grid.
void TfrmKnjizenjeTemeljnica::grdStavkeKeyUp(int key, Qt::KeyboardModifiers shift) {
    if (!qStavke->Active())
        return;
    if (key == Qt::Key_F8) {
        if (ado::InEditModes(qStavke->State()))
            OdaberiIzPopisa();
        return;
    }
    const ado::TField* polje = grdStavke->SelectedField();
    if (key != Qt::Key_Tab || (shift & Qt::ShiftModifier) || !polje || tekst(*qStavke, "KontoID").isEmpty())
        return;
    const QString stupac = polje->FieldName();
    if (stupac == QLatin1String("NazivKonta")) {
        // Position 3 is the first column after the account's name, as laid out when the items
        // open. Locked columns are passed over: with the partner locked and the profit centre
        // open, the cursor lands on the profit centre.
        for (int c = 3; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && !grdStavke->ColumnField(c)->ReadOnly()) {
                grdStavke->SetSelectedIndex(c);
                return;
            }
        return;
    }
    const QString tip = tipKonta(tekst(*qStavke, "KontoID"));
    if (tip.isEmpty())
        return;
    // An account whose type equals that of the document kind is entered on its debit, so reaching
    // the credit column ends the item and begins the next. For the other accounts the debit column
    // is passed over and the cursor goes on to the next column.
    const bool svojaStrana = tip == tipDokumentaFiltera();
    if (svojaStrana && stupac == QLatin1String("Potrazni")) {
        // The item is saved first; a refused save keeps it in entry with its message. A voucher
        // the user has just called finished shows its header page, where no item is begun.
        if (ado::InEditModes(qStavke->State()))
            qStavke->Post();
        if (pcZaglavljaStavke->currentWidget() == tsStavke)
            qStavke->Append();
    } else if (!svojaStrana && stupac == QLatin1String("Dugovni") &&
               grdStavke->SelectedIndex() + 1 < grdStavke->ColumnCount()) {
        grdStavke->SetSelectedIndex(grdStavke->SelectedIndex() + 1);
    }
}

// Picks a value from the list that belongs to the current column and writes its key into the item.
// A column without a list, or one the account's kind has locked, does nothing. LookupModul is
// shared with the dialog, so it is cleared before and after; otherwise the module of the partners
// would stick to the next list.
void TfrmKnjizenjeTemeljnica::OdaberiIzPopisa() {
    const QString stupac = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
    ado::TDataSet* popis = nullptr;
    QString naslov, kljuc, trazi;
    framework::LookupModul.clear();
    if (stupac == QLatin1String("Konto") || stupac == QLatin1String("NazivKonta")) {
        // The lists by code and by name are separate datasets with the same key, because the pick
        // list searches its second field.
        const bool poNazivu = stupac == QLatin1String("NazivKonta");
        popis = poNazivu ? qKontaPoNazivu : qKonta;
        naslov = QStringLiteral("Kontni plan");
        kljuc = QStringLiteral("KontoID");
        trazi = poNazivu ? QStringLiteral("Naziv") : QStringLiteral("Konto");
    } else if (stupac == QLatin1String("PoslovniPartner")) {
        popis = qPoslovniPartneri;
        naslov = QStringLiteral("Poslovni partneri");
        kljuc = QStringLiteral("PoslovniPartnerID");
        trazi = QStringLiteral("Naziv1");
        framework::LookupModul = QStringLiteral("MaticniPoslovniPartneri");
    } else if (stupac == QLatin1String("MjestoTroska")) {
        popis = qMjestaTroska;
        naslov = QStringLiteral("Profitni centri / mjesta troška");
        kljuc = QStringLiteral("MjestoTroskaID");
        trazi = QStringLiteral("Naziv");
    }
    if (!popis || qStavke->FieldByName(kljuc).ReadOnly())
        return;
    if (!popis->Active())
        popis->Open();
    // A filter left from an earlier use would hide rows from the search below.
    popis->SetFiltered(false);
    const QString upisano = grdStavke->GridSearch();
    // What the user has begun to type places the list: "12" stops at the first account whose code
    // begins with 12. If nothing fits, the list simply opens.
    if (!upisano.isEmpty())
        popis->Locate(trazi, upisano, ado::loCaseInsensitive | ado::loPartialKey);
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(naslov);
    dlg.SetLookupDataSet(popis);
    const bool odabrano = framework::ShowModal(dlg) == QDialog::Accepted && !popis->IsEmpty();
    framework::LookupModul.clear();
    if (!odabrano)
        return;
    qStavke->FieldByName(kljuc).SetAsString(popis->FieldByName(QStringLiteral("ID")).AsString());
    // Sent as if the user had typed it, so the column is left in the usual way with the steps that
    // hang on that.
    framework::PosaljiTipku(Qt::Key_Tab);
}

QString TfrmKnjizenjeTemeljnica::opisDokumenta() const {
    return qFilter->Active() && !qFilter->IsEmpty()
               ? qFilter->FieldByName("OpisDokumentaKnjizenja").AsString().trimmed()
               : QString();
}

// Opens the book dialog for the current item, after a question where the kind and account call for
// one. Only a stored item at rest will do, since the dialog receives nothing but its key and reads
// the rest from the database.
void TfrmKnjizenjeTemeljnica::OtvoriKnjigu(bool ura) {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    const QString stavka = qStavke->Active() && !qStavke->IsEmpty() && qStavke->State() == ado::dsBrowse
                               ? tekst(*qStavke, "ID")
                               : QString();
    if (stavka.isEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    const QString pitanje = PitanjeKnjige(ura, opisDokumenta(), opisKonta(tekst(*qStavke, "KontoID")));
    if (!pitanje.isEmpty() && !framework::AskedYes(pitanje))
        return;
    // The book's own dialog reads the item, its account and voucher and the user's default book
    // itself, and comes back prepared, or nullptr after its message; nothing is read back.
    const QString forma = QStringLiteral("Tfrm") + QString::fromLatin1(Knjiga_.prefiks) +
                          (ura ? QStringLiteral("URA") : QStringLiteral("IRA"));
    if (!framework::FormRegistry::instance().hasForm(forma))
        throw std::logic_error(forma.toStdString() + " is not registered");
    framework::FormArgs args;
    args.Modul = QString::fromUtf8(Knjiga_.modul);
    args.VrijednostFiltera = stavka;
    // The form has this window as its parent, yet the pointer deletes it when the method ends; Qt
    // then takes it off its parent, so it is not deleted twice. A null result passes through the
    // cast and shows nothing.
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(forma, this, args));
    if (auto* dlg = qobject_cast<QDialog*>(w.get()))
        framework::ShowModal(*dlg);
}

// The steps after a save, in a fixed order: the sums, the books the item calls for, the template
// for a first item, and last the question whether the voucher is finished, since the earlier steps
// may still add items. Rows added from a template stop after the sums. The description is kept for
// the next new item.
void TfrmKnjizenjeTemeljnica::qStavkeAfterPost(ado::TDataSet& d) {
    // Taken before the base's handler and the dialogs below, which may change the state or move to
    // another row.
    const bool novaPrva = qStavkeState == ado::dsInsert && d.FieldByName("RedniBroj").AsInteger() == 1;
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    ZadnjiOpis = tekst(d, "Opis");
    OsvjeziSume();
    if (DodajemPoPredlosku)
        return;
    StavkeMijenjane = true;
    OtvoriKnjigeStavke(d);
    if (&Knjiga_ != &Neprofitno())
        return;
    if (novaPrva && !Postavke.Predlosci && tipDokumentaFiltera() == QStringLiteral("Dugovni"))
        PonudiPredlozakNeprofitno();
    pitajZavrseno();
}

// At most one book opens by itself, and the first test wins. The one for URA looks at the item's
// credit, the one for IRA at its debit.
void TfrmKnjizenjeTemeljnica::OtvoriKnjigeStavke(ado::TDataSet& d) {
    const QString konto = opisKonta(tekst(d, "KontoID"));
    auto iznos = [&d](const char* polje) {
        const ado::TField& f = d.FieldByName(QLatin1String(polje));
        return f.IsNull() ? rtl::Currency() : f.AsCurrency();
    };
    if (knjizenje::OtvaraURA(opisDokumenta(), konto, iznos("Potrazni")))
        OtvoriKnjigu(true);
    else if (knjizenje::OtvaraIRA(opisDokumenta(), konto, iznos("Dugovni")))
        OtvoriKnjigu(false);
}

void TfrmKnjizenjeTemeljnica::NatpisiGumbaKnjiga(const QString& ura, const QString& ira) {
    btnURA->setText(ura);
    btnIRA->setText(ira);
}

QString TfrmKnjizenjeTemeljnica::PitanjeKnjige(bool ura, const QString& dokument,
                                               const QString& konto) const {
    return ura ? knjizenje::PitanjeKnjigeURA(dokument, konto) : knjizenje::PitanjeKnjigeIRA(dokument, konto);
}

// Made anew for each call. It holds only references to the connection and the ledger, so it costs
// little and must not outlive them.
PravilaTemeljnice TfrmKnjizenjeTemeljnica::pravila() const {
    return PravilaTemeljnice(*qZaglavlja->Connection(), Knjiga_);
}

void TfrmKnjizenjeTemeljnica::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    const QString dok =
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").AsString() : QString();
    // The number proposed from the voucher the list stood on (its kind and year), 1 in an empty list.
    const QDate datum = Postavke.DatumNoveTemeljnice(QDate::currentDate());
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("DokumentKnjizenjaID").SetAsString(dok);
    d.FieldByName("Datum").SetValue(QDateTime(datum, QTime(0, 0)));
    // Needs the kind and the date above, because numbers run by kind and year: with 17 as the
    // highest in that year, 18 is proposed. The number is not reserved, so qZaglavljaBeforePost
    // checks it again on saving.
    d.FieldByName("Broj").SetValue(pravila().PredlozeniBroj(RadnaOrganizacijaID, dok, datum));
}

// A refused header does not reach the base's handler, as odbij leaves by an exception. The focus
// goes to the editor of the field at fault before the message: the date for "Datum", the number
// for anything else.
void TfrmKnjizenjeTemeljnica::qZaglavljaBeforePost(ado::TDataSet& d) {
    if (const framework::Odbijanje o = pravila().ProvjeriZaglavlje(
            tekst(d, "ID"), RadnaOrganizacijaID, tekst(d, "DokumentKnjizenjaID"),
            d.FieldByName("Broj").AsInteger(), d.FieldByName("Datum").AsDateTime().date())) {
        if (auto* w = findChild<QWidget*>(o.polje == QLatin1String("Datum") ? QStringLiteral("deDatum")
                                                                            : QStringLiteral("dbeBroj")))
            w->setFocus();
        odbij(o.poruka);
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

void TfrmKnjizenjeTemeljnica::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    // With the item's key empty the check covers every item of the voucher; qStavkeBeforeDelete
    // passes the keys the other way round, for a single item.
    if (const framework::Odbijanje o = pravila().ProvjeriBrisanje(tekst(d, "ID"), QString()))
        odbij(o.poruka);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
}

// Runs while the old row is still current; once the insert has happened its values can no longer
// be read. The memory is emptied first, so that a new item never starts from one remembered
// earlier when the setting is off or the list is empty.
void TfrmKnjizenjeTemeljnica::qStavkeBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(d);
    // The item current now is the one a new item may start from.
    PrethodnaStavka = {};
    if (Postavke.InicijalizacijaStavke && d.Active() && !d.IsEmpty() && d.State() == ado::dsBrowse)
        PrethodnaStavka = {Knjiga_.fondovi ? tekst(d, "FondID") : QString(), tekst(d, "KontoID"),
                           tekst(d, "PoslovniPartnerID")};
}

namespace {

// A column of the item opened or locked; a locked one is emptied first.
void otvoriPolje(ado::TDataSet& d, const char* kljuc, const char* prikaz, bool otvoreno) {
    ado::TField& f = d.FieldByName(QLatin1String(kljuc));
    // Clearing works only on a row in entry or editing, and only with the lock lifted for it. On a
    // stored row at rest the value stays and just the lock changes. The key and the column shown
    // for it are locked together, or the shown one would still accept a choice.
    if (!otvoreno && !f.IsNull() && ado::InEditModes(d.State())) {
        f.SetReadOnly(false);
        f.Clear();
    }
    f.SetReadOnly(!otvoreno);
    d.FieldByName(QLatin1String(prikaz)).SetReadOnly(!otvoreno);
}

} // namespace

// Lets the user type only what the account's kind carries: with "Mjesto troška" the partner is
// emptied and locked and the profit centre opened. It has to run whenever the account or the
// current row changes, because the locks belong to the column and not to the row; hence the calls
// on change, scroll, edit and cancel.
void TfrmKnjizenjeTemeljnica::PostaviPoljaPoVrstiKonta() {
    if (&Knjiga_ != &Neprofitno() || !qStavke->Active())
        return;
    std::optional<PravilaTemeljnice::PoljaStavke> polja =
        PravilaTemeljnice::PoljaPoVrstiKonta(pravila().VrstaKonta(tekst(*qStavke, "KontoID")));
    // In entry an account of another kind leaves the columns as they are; a stored item of such
    // an account has both open.
    if (!polja && ado::InEditModes(qStavke->State()))
        return;
    if (!polja)
        polja = PravilaTemeljnice::PoljaStavke{true, true};
    otvoriPolje(*qStavke, "PoslovniPartnerID", "PoslovniPartner", polja->Partner);
    otvoriPolje(*qStavke, "MjestoTroskaID", "MjestoTroska", polja->MjestoTroska);
}

// Fills a new item in layers, each overriding the one before: the default fund, then the previous
// item's fund, account and partner where the settings ask for it, then the last description, and
// for the first item the default account of its kind. The craftsmen's books get only the zero
// amounts.
void TfrmKnjizenjeTemeljnica::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(d);
    const bool neprofitno = &Knjiga_ == &Neprofitno();
    if (neprofitno) {
        // A new item starts with both open; the account written below sets them by its kind.
        otvoriPolje(d, "PoslovniPartnerID", "PoslovniPartner", true);
        otvoriPolje(d, "MjestoTroskaID", "MjestoTroska", true);
        if (Postavke.UnosFonda && !Postavke.DefFondID.isEmpty())
            d.FieldByName("FondID").SetAsString(Postavke.DefFondID);
        if (Postavke.InicijalizacijaStavke) {
            if (Postavke.UnosFonda && !PrethodnaStavka.FondID.isEmpty())
                d.FieldByName("FondID").SetAsString(PrethodnaStavka.FondID);
            // The account goes before the partner: writing it locks the partner when its kind
            // takes none, and the partner is then skipped below instead of being put into a locked
            // column.
            if (!PrethodnaStavka.KontoID.isEmpty())
                d.FieldByName("KontoID").SetAsString(PrethodnaStavka.KontoID);
            if (!PrethodnaStavka.PoslovniPartnerID.isEmpty() &&
                !d.FieldByName("PoslovniPartnerID").ReadOnly())
                d.FieldByName("PoslovniPartnerID").SetAsString(PrethodnaStavka.PoslovniPartnerID);
        }
        if (!ZadnjiOpis.isEmpty())
            d.FieldByName("Opis").SetAsString(ZadnjiOpis);
    }
    d.FieldByName("Dugovni").SetValue(0);
    d.FieldByName("Potrazni").SetValue(0);
    // An item in entry has nothing open yet; qStavkeBeforePost sets the open parts from the final
    // amounts.
    otvoreniDio(d, "DugovniOtvoren", 0);
    otvoreniDio(d, "PotrazniOtvoren", 0);
    if (!neprofitno)
        return;
    OsvjeziSume();
    // The first item of a voucher starts on its kind's default account.
    if (d.FieldByName("RedniBroj").AsInteger() == 1 && qFilter->Active() && !qFilter->IsEmpty() &&
        !qFilter->FieldByName("PretpostavljeniKontoID").IsNull())
        d.FieldByName("KontoID").SetAsString(qFilter->FieldByName("PretpostavljeniKontoID").AsString());
    // The cursor is placed only when the items are the page shown. It starts on the fund where
    // funds are entered, otherwise on the account.
    if (pcZaglavljaStavke->currentWidget() == tsStavke) {
        const QString stupac = Postavke.UnosFonda ? QStringLiteral("Fond") : QStringLiteral("Konto");
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == stupac)
                grdStavke->SetSelectedIndex(c);
    }
}

void TfrmKnjizenjeTemeljnica::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterDelete(d);
    OsvjeziSume();
    StavkeMijenjane = true;
}

// The abandoned row may have left the locks of another account behind, so they are set again for
// the row now current.
void TfrmKnjizenjeTemeljnica::qStavkeAfterCancel(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterCancel(d);
    if (d.Active() && !d.IsEmpty() && d.State() == ado::dsBrowse)
        PostaviPoljaPoVrstiKonta();
}

// The remembered description belongs to one voucher and must not be offered in the next.
void TfrmKnjizenjeTemeljnica::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    ZadnjiOpis.clear();
    OsvjeziSume();
}

void TfrmKnjizenjeTemeljnica::btnIspisClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back however the method ends, an exception from the printing included.
    const auto kraj = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    IspisiTemeljnicu(this, *qZaglavlja->Connection(), tekst(*qZaglavlja, "ID"),
                     framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
}

// The sums are read from the stored items, so amounts still being typed are not in them. Without a
// voucher all four show "0,00".
void TfrmKnjizenjeTemeljnica::OsvjeziSume() {
    if (!lblSumaDugovni)
        return;
    PravilaTemeljnice::SumeStavki s;
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty())
        s = pravila().Sume(tekst(*qZaglavlja, "ID"));
    lblSumaDugovni->setText(tekstIznosa(s.Dugovni));
    lblSumaPotrazni->setText(tekstIznosa(s.Potrazni));
    lblSumaDugovniOtvoren->setText(tekstIznosa(s.DugovniOtvoren));
    lblSumaPotrazniOtvoren->setText(tekstIznosa(s.PotrazniOtvoren));
}

// A matched item is refused before it enters editing. One that may be edited gets its columns
// opened or locked for its own account.
void TfrmKnjizenjeTemeljnica::qStavkeBeforeEdit(ado::TDataSet& d) {
    if (const framework::Odbijanje o = pravila().ProvjeriIzmjenuStavke(tekst(d, "ID")))
        odbij(o.poruka);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
    PostaviPoljaPoVrstiKonta();
}

// The last gate before an item is stored: it drops a row without an account, checks the rest by
// the account's kind, asks about a repeated description and sets the open parts. Leaving by an
// abort keeps the row in entry, except for the dropped one.
void TfrmKnjizenjeTemeljnica::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
    if (tekst(d, "KontoID").isEmpty()) {
        // No account: the row is not kept, without a word.
        d.Cancel();
        // The cancelled row must still not be posted, so the save ends here.
        // pcZaglavljaStavkeChanging recognises this case by the row no longer being in entry.
        framework::Abort();
    }
    // An amount left empty counts as 0, so that the check and the open parts below have numbers to
    // work with.
    for (const char* f : {"Dugovni", "Potrazni"})
        if (d.FieldByName(QLatin1String(f)).IsNull())
            d.FieldByName(QLatin1String(f)).SetValue(0);
    // A copy of the row for the check, which may empty the partner or the profit centre in it. The
    // fields themselves are brought into line further down, after the user can no longer refuse.
    StavkaTemeljnice s{tekst(d, "KontoID"),
                       tekst(d, "PoslovniPartnerID"),
                       tekst(d, "MjestoTroskaID"),
                       Knjiga_.fondovi ? tekst(d, "FondID") : QString(),
                       tekst(d, "Opis"),
                       d.FieldByName("Dugovni").AsCurrency().toSqlString(),
                       d.FieldByName("Potrazni").AsCurrency().toSqlString()};
    const PravilaTemeljnice::ProvjeraStavke p = pravila().ProvjeriStavku(s);
    if (p.Odbijanje)
        odbij(p.Odbijanje.poruka);
    // Another voucher of the year of this kind's book class with the same description and partner:
    // the item is saved only when the user confirms it (the craftsmen's screen asks it itself).
    if (QLatin1String(Knjiga_.prefiks) == QLatin1String("Neprofitno")) {
        const QString isti = funkcije::DohvatiDokumenteSIstimOpisom(
            *qStavke->Connection(), RadnaOrganizacijaID, QString::fromLatin1(Knjiga_.prefiks),
            bezZagrada(tekst(*qZaglavlja, "DokumentKnjizenjaID")), bezZagrada(s.PoslovniPartnerID), s.Opis,
            bezZagrada(tekst(*qZaglavlja, "ID")),
            qZaglavlja->FieldByName("Datum").AsDateTime().date().year());
        if (!isti.isEmpty() &&
            !framework::AskedYes(QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\n") +
                                 isti + QStringLiteral("\r\nIpak želite spremiti ovu stavku?")))
            framework::Abort();
    }
    // What the account's kind does not carry is emptied (a locked column is empty already).
    for (const auto& [polje, prazno] : {std::pair{"PoslovniPartnerID", s.PoslovniPartnerID.isEmpty()},
                                        std::pair{"MjestoTroskaID", s.MjestoTroskaID.isEmpty()}})
        if (ado::TField& f = d.FieldByName(QLatin1String(polje)); prazno && !f.IsNull()) {
            // The column may be locked or open at this point, so its own state is remembered and
            // put back instead of being fixed to one.
            const bool zakljucano = f.ReadOnly();
            f.SetReadOnly(false);
            f.Clear();
            f.SetReadOnly(zakljucano);
        }
    // The whole amount becomes open: a debit of 100 is stored with 100 open. For an item entered
    // from the matching page this comes before the match, which then works on the stored open
    // parts. An item that is not open keeps the values it has.
    if (p.Otvorena) {
        otvoreniDio(d, "DugovniOtvoren", d.FieldByName("Dugovni").Value());
        otvoreniDio(d, "PotrazniOtvoren", d.FieldByName("Potrazni").Value());
    }
}

void TfrmKnjizenjeTemeljnica::qStavkeBeforeDelete(ado::TDataSet& d) {
    if (const framework::Odbijanje o = pravila().ProvjeriBrisanje(QString(), tekst(d, "ID")))
        odbij(o.poruka);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeDelete(d);
}

// The button, the menu entry and Ctrl+C all arrive here, so the test for a current voucher and for
// the right to add one stands here once for all three. The copying itself is the dialog's.
void TfrmKnjizenjeTemeljnica::KopirajTemeljnicuClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(Knjiga_.modul), QStringLiteral("Dodavanje"),
                                        true))
        return;
    TfrmNeprofitnoKopirajDokument dlg(this);
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

} // namespace ledger::neprofitno
