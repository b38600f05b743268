/*
 * Builds the window in which compensations are entered, printed and posted. qMain holds the
 * headers of one entity, and two mirrored sides, Ulazi and Izlazi, each hold a query of candidate
 * open items and a query of the items already chosen. Moving to or saving a header leads to
 * OsvjeziStrane, which reopens the four side queries with the header's key, partner and period and
 * then brings the totals and buttons up to date. Items enter only through DodajStavku, never by
 * inserting in the grid. Printing and posting both first require equal sums on the two sides.
 */
#include "ledger/izvodi/TfrmFinancijskoKompenzacije.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/NoviPoslovniPartner.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacijeKnjizenje.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace ledger::izvodi {

using framework::ShowMessage;

namespace {

// Names the module whose rights are asked before printing, posting and changing the flag; the
// journal window is opened with it as well.
const QString kModul = QStringLiteral("Financijsko knjigovodstvo");
const QString kProknjizena = QStringLiteral("Kompenzacija je već proknjižena.");

// The place of issue printed before the date of the statement.
const QString kMjestoIzdavanja = QStringLiteral("Zagrebu");

// Dates are written to the fields and parameters as midnight of the day, so the period bounds of
// the candidate query compare whole days.
QDateTime ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

// Creates the controls and wires the queries without opening any of them; the side queries are
// first opened by OsvjeziStrane. Both sides must be built before their queries, grids and buttons
// are used further down.
TfrmFinancijskoKompenzacije::TfrmFinancijskoKompenzacije(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmFinancijskoKompenzacije"));
    SetCaption(modul + QStringLiteral(" - Kompenzacije"));
    // The two periods are read when the window is made. The posting period limits the header's
    // date on saving and deleting, while the display period only fills in the dates of a new
    // header.
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(*framework::shellHooks().connMain);
    KnjizenjeOdDatuma = p.KnjizenjeOdDatuma;
    KnjizenjeDoDatuma = p.KnjizenjeDoDatuma;
    PrikazOdDatuma = p.PrikazOdDatuma;
    PrikazDoDatuma = p.PrikazDoDatuma;
    qMain->SQL.SetText(QStringLiteral(
        "SELECT k.ID, k.RadnaOrganizacijaID, k.Broj, k.Datum, k.PoslovniPartnerID, k.OdDatuma, k.DoDatuma, "
        "k.Opis, "
        "k.Proknjizeno, k.TemeljnicaID, k.InsertTime, k.InsertUser, k.UpdateTime, k.UpdateUser FROM "
        "FinancijskoKompenzacijeZaglavlja k WHERE k.RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY k.Broj, "
        "EXTRACT(YEAR FROM k.Datum)"));
    // Set on every opening, so the code that closes and reopens qMain to refresh it need not
    // repeat the parameter.
    qMain->BeforeOpen = [this](ado::TDataSet&) {
        qMain->Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    };
    qMain->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovniPartnerID", ""},
                     {"OdDatuma", "Od datuma"},
                     {"DoDatuma", "Do datuma"},
                     {"Proknjizeno", "Proknjiženo"},
                     {"TemeljnicaID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    DateEdit(tsOpcenito, dsMain, QStringLiteral("Datum"), QStringLiteral("Datum:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Broj"), QStringLiteral("Broj:"));
    lePoslovniPartner =
        Lookup(tsOpcenito, dsMain, QStringLiteral("PoslovniPartnerID"), QStringLiteral("Poslovni partner:"),
               {QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"),
                QStringLiteral("Naziv1")});
    btnNoviPoslovniPartner = Row(tsOpcenito, new QPushButton(QStringLiteral("+"), tsOpcenito));
    btnNoviPoslovniPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPoslovniPartner->setToolTip(QStringLiteral("Dodavanje novog poslovnog partnera"));
    btnNoviPoslovniPartner->setMaximumWidth(30);
    framework::On(btnNoviPoslovniPartner, &QPushButton::clicked, this,
                  [this] { btnNoviPoslovniPartnerClick(); });
    // The header list shows the partner's name.
    qMain
        ->AddLookupField(QStringLiteral("PoslovniPartner"), ado::ftString,
                         QStringLiteral("PoslovniPartnerID"), lePoslovniPartner->LookupDataSet,
                         QStringLiteral("ID"), QStringLiteral("Naziv1"))
        .SetDisplayWidth(30);
    // PoslovniPartner is the lookup field added just above and not a column of the query, which
    // carries only the partner's key.
    grdMain->SetColumns({{QStringLiteral("Broj"), QString()},
                         {QStringLiteral("Datum"), QString()},
                         {QStringLiteral("PoslovniPartner"), QStringLiteral("Poslovni partner")},
                         {QStringLiteral("OdDatuma"), QStringLiteral("Od datuma")},
                         {QStringLiteral("DoDatuma"), QStringLiteral("Do datuma")},
                         {QStringLiteral("Opis"), QString()},
                         {QStringLiteral("Proknjizeno"), QStringLiteral("Proknjiženo")},
                         {QStringLiteral("InsertTime"), QString()},
                         {QStringLiteral("InsertUser"), QString()},
                         {QStringLiteral("UpdateTime"), QString()},
                         {QStringLiteral("UpdateUser"), QString()}});
    DateEdit(tsOpcenito, dsMain, QStringLiteral("OdDatuma"), QStringLiteral("Od datuma:"));
    DateEdit(tsOpcenito, dsMain, QStringLiteral("DoDatuma"), QStringLiteral("Do datuma:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Opis"), QStringLiteral("Opis:"));

    tsStavke = new QWidget(pcUnos);
    tsStavke->setObjectName(QStringLiteral("tsStavke"));
    // Made without a parent on purpose: given tsStavke it would become the layout of the page, and
    // a widget can have only one. The page's layout is stranica below, which takes this one in as
    // its upper part.
    auto* sl = new QHBoxLayout;
    pcUnos->addTab(tsStavke, QStringLiteral("Stavke"));
    // Fills the pointers of the side, so it has to run before the layout, the aliases and the
    // button connections that follow.
    izgradiStranu(Ulazi, tsStavke, QStringLiteral("Ulazi"));
    izgradiStranu(Izlazi, tsStavke, QStringLiteral("Izlazi"));
    // The group box of a side is not kept in StranaProzora; it is reached as the parent of the
    // candidate grid. The equal stretch gives both sides the same width.
    sl->addWidget(Ulazi.grdRacuni->parentWidget(), 1);
    sl->addWidget(Izlazi.grdRacuni->parentWidget(), 1);
    // Second names for the queries of the two sides. They point to the same objects, so whatever
    // is done through one name shows under the other.
    qUlazi = Ulazi.qStavke;
    qIzlazi = Izlazi.qStavke;
    qUlazniRacuni = Ulazi.qRacuni;
    qIzlazniRacuni = Izlazi.qRacuni;
    framework::On(Ulazi.btnDodaj, &QPushButton::clicked, this, [this] { btnUlazniDodajClick(); });
    framework::On(Ulazi.btnDodajSve, &QPushButton::clicked, this, [this] { btnUlazniDodajSveClick(); });
    framework::On(Izlazi.btnDodaj, &QPushButton::clicked, this, [this] { btnIzlazniDodajClick(); });
    framework::On(Izlazi.btnDodajSve, &QPushButton::clicked, this, [this] { btnIzlazniDodajSveClick(); });
    // A double click on a candidate row has a handler of its own for each side, like the buttons.
    framework::On(Ulazi.grdRacuni, &QAbstractItemView::doubleClicked, this,
                  [this] { grdUlazniRacuniDblClick(); });
    framework::On(Izlazi.grdRacuni, &QAbstractItemView::doubleClicked, this,
                  [this] { grdIzlazniRacuniDblClick(); });
    // The items page's own bar: the same commands as on the header page.
    auto* traka = new QHBoxLayout;
    btnStavkeIspisi = new QPushButton(QStringLiteral("Ispiši"), tsStavke);
    btnStavkeIspisi->setObjectName(QStringLiteral("btnStavkeIspisi"));
    btnStavkeProknjizi = new QPushButton(QStringLiteral("&Proknjiži"), tsStavke);
    btnStavkeProknjizi->setObjectName(QStringLiteral("btnStavkeProknjizi"));
    btnStavkeTemeljnica = new QPushButton(QStringLiteral("&Temeljnica"), tsStavke);
    btnStavkeTemeljnica->setObjectName(QStringLiteral("btnStavkeTemeljnica"));
    traka->addStretch();
    traka->addWidget(btnStavkeIspisi);
    traka->addWidget(btnStavkeProknjizi);
    traka->addWidget(btnStavkeTemeljnica);
    auto* stranica = new QVBoxLayout(tsStavke);
    stranica->addLayout(sl, 1);
    stranica->addLayout(traka);
    framework::On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { btnStavkeIspisiClick(); });
    framework::On(btnStavkeProknjizi, &QPushButton::clicked, this, [this] { btnStavkeProknjiziClick(); });
    framework::On(btnStavkeTemeljnica, &QPushButton::clicked, this, [this] { btnStavkeTemeljnicaClick(); });

    btnIspisi->setText(QStringLiteral("Ispiši"));
    btnProknjizi = new QPushButton(QStringLiteral("&Proknjiži"), pnlBottom);
    btnProknjizi->setObjectName(QStringLiteral("btnZaglavljaProknjizi"));
    btnProknjizi->setToolTip(QStringLiteral("Koristite Ctrl+K za promjenu statusa knjiženja"));
    btnTemeljnica = new QPushButton(QStringLiteral("&Temeljnica"), pnlBottom);
    btnTemeljnica->setObjectName(QStringLiteral("btnZaglavljaTemeljnica"));
    btnTemeljnica->setToolTip(QStringLiteral("Koristite Ctrl+K za promjenu statusa knjiženja"));
    // The buttons are children of pnlBottom in any case; they are placed in a row only when the
    // panel has a box layout, which is why the cast is tested.
    if (auto* bl = qobject_cast<QBoxLayout*>(pnlBottom->layout())) {
        bl->addWidget(btnProknjizi);
        bl->addWidget(btnTemeljnica);
    }
    framework::On(btnProknjizi, &QPushButton::clicked, this, [this] { btnZaglavljaProknjiziClick(); });
    framework::On(btnTemeljnica, &QPushButton::clicked, this, [this] { btnZaglavljaTemeljnicaClick(); });
}

// Builds one side from its value in s.strana: that picks the candidate SQL, the item table and the
// object names. The handlers keep s by reference, so it must be a member that lives as long as the
// queries, never a local copy.
void TfrmFinancijskoKompenzacije::izgradiStranu(StranaProzora& s, QWidget* roditelj, const QString& naslov) {
    // Two word forms are needed for the object names: the incoming side has qUlazniRacuni and
    // grdUlazniRacuni for the candidates, but qUlazi and grdUlazi for the chosen items.
    const QString ime = s.strana == Strana::Ulazi ? QStringLiteral("Ulazni") : QStringLiteral("Izlazni");
    const QString ime2 = s.strana == Strana::Ulazi ? QStringLiteral("Ulazi") : QStringLiteral("Izlazi");
    auto* g = new QGroupBox(naslov, roditelj);
    auto* l = new QVBoxLayout(g);
    s.qRacuni = AddQuery(QStringLiteral("q%1Racuni").arg(ime));
    s.qRacuni->SQL.SetText(SqlKandidata(s.strana));
    // Takes the partner and the period from the current header at the moment of opening. The
    // candidates therefore do not follow a changed header until the query is closed and opened
    // again.
    s.qRacuni->BeforeOpen = [this, &s](ado::TDataSet&) {
        const auto polje = [this](const char* f) -> ado::TField& {
            return qMain->FieldByName(QString::fromLatin1(f));
        };
        const bool ima = qMain->Active() && !qMain->IsEmpty();
        s.qRacuni->Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
        s.qRacuni->Parameters.ParamByName(QStringLiteral("partner"))
            .SetValue(ima ? qMain->FieldByName(QStringLiteral("PoslovniPartnerID")).AsString() : QString());
        // A blank date falls back to 1 January 1900, each end on its own. Without a start the
        // period begins in 1900; without an end it also ends there, so it is not open towards the
        // present.
        const QDate od =
            ima && !polje("OdDatuma").IsNull() ? polje("OdDatuma").AsDateTime().date() : QDate(1900, 1, 1);
        const QDate do_ =
            ima && !polje("DoDatuma").IsNull() ? polje("DoDatuma").AsDateTime().date() : QDate(1900, 1, 1);
        s.qRacuni->Parameters.ParamByName(QStringLiteral("od")).SetValue(ponoc(od));
        // The upper bound is the day after the last one. A period to 31 December passes midnight
        // of 1 January, so that items with a time of day on 31 December can still fall below it.
        s.qRacuni->Parameters.ParamByName(QStringLiteral("do1")).SetValue(ponoc(do_.addDays(1)));
    };
    s.qRacuni->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""}, {"NazivKonta", "Naziv konta"}, {"Datum", ""}, {"Godina", ""}, {"Broj", ""}});
        d.FieldByName(QStringLiteral("Iznos")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
        d.FieldByName(QStringLiteral("Otvoreno")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    };
    s.dsRacuni = AddDataSource(s.qRacuni);
    s.grdRacuni = new framework::TDBGrid(g);
    s.grdRacuni->setObjectName(QStringLiteral("grd%1Racuni").arg(ime));
    s.grdRacuni->SetDataSource(s.dsRacuni);
    l->addWidget(s.grdRacuni, 1);
    auto* gumbi = new QHBoxLayout;
    s.btnDodaj = new QPushButton(QStringLiteral("Dodaj"), g);
    s.btnDodaj->setObjectName(QStringLiteral("btn%1Dodaj").arg(ime));
    s.btnDodajSve = new QPushButton(QStringLiteral("Dodaj sve"), g);
    s.btnDodajSve->setObjectName(QStringLiteral("btn%1DodajSve").arg(ime));
    s.lbUkupnoOtvoreno = new QLabel(g);
    s.lbUkupnoOtvoreno->setObjectName(QStringLiteral("lb%1UkupnoOtvoreno").arg(ime2));
    gumbi->addWidget(s.btnDodaj);
    gumbi->addWidget(s.btnDodajSve);
    gumbi->addStretch();
    gumbi->addWidget(s.lbUkupnoOtvoreno);
    l->addLayout(gumbi);
    s.qStavke = AddQuery(QStringLiteral("q%1").arg(ime2));
    // NULLIF turns an empty key into NULL: the list is then simply empty, where a cast of '' to
    // uuid would fail. The LEFT JOIN keeps an item in the list even if its account is not found in
    // KontniPlan.
    s.qStavke->SQL.SetText(
        QStringLiteral("SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.StavkaID, s.KontoID, kp.Konto, "
                       "kp.Naziv AS NazivKonta, s.Opis, s.Iznos, s.Otvoreno, s.Kompenzirati, s.Datum "
                       "FROM %1 s LEFT JOIN KontniPlan kp ON kp.ID = s.KontoID WHERE s.ZaglavljeID = "
                       "CAST(NULLIF(:z, '') AS uuid) ORDER BY s.RedniBroj")
            .arg(TablicaStrane(s.strana)));
    // An unsaved new header gives an empty key, so its item lists open empty and do not show those
    // of the previous compensation.
    s.qStavke->BeforeOpen = [this, &s](ado::TDataSet&) {
        s.qStavke->Parameters.ParamByName(QStringLiteral("z")).SetValue(TrenutnaKompenzacija());
    };
    s.qStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"StavkaID", ""},
                     {"KontoID", ""},
                     {"NazivKonta", "Naziv konta"},
                     {"Datum", ""}});
        // Of the amounts only Kompenzirati may be typed. Otvoreno has to stay as it is because
        // BeforePost measures the typed amount against it.
        for (const char* f : {"Konto", "NazivKonta", "Opis", "Iznos", "Otvoreno"})
            d.FieldByName(QString::fromLatin1(f)).SetReadOnly(true);
        for (const char* f : {"Iznos", "Otvoreno", "Kompenzirati"})
            d.FieldByName(QString::fromLatin1(f)).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    };
    // Asks through the connection and does not rely on the flag in qMain, whose row may have been
    // read before another workstation posted the compensation.
    s.qStavke->BeforeEdit = [this](ado::TDataSet&) {
        if (Proknjizena(*qMain->Connection(), TrenutnaKompenzacija())) {
            ShowMessage(kProknjizena);
            framework::Abort();
        }
    };
    // Copies the handler as it stands, so it must come after the assignment above. Deleting an
    // item is thereby refused under the same condition as changing it.
    s.qStavke->BeforeDelete = s.qStavke->BeforeEdit;
    // A row typed into the grid would have no ledger item behind it. Rows are added by
    // DodajStavku, which works outside this dataset.
    s.qStavke->BeforeInsert = [](ado::TDataSet&) { framework::Abort(); };
    // The last check before an amount is written: a message from PorukaIznosaZaKompenzaciju stops
    // the save. With 100.00 open, 60.00 can be saved and 120.00 cannot; with -50.00 open, -30.00
    // can be saved and 30.00 cannot.
    s.qStavke->BeforePost = [](ado::TDataSet& d) {
        const QString poruka =
            PorukaIznosaZaKompenzaciju(d.FieldByName(QStringLiteral("Otvoreno")).AsCurrency(),
                                       d.FieldByName(QStringLiteral("Kompenzirati")).AsCurrency());
        if (!poruka.isEmpty()) {
            ShowMessage(poruka);
            framework::Abort();
        }
    };
    s.qStavke->AfterPost = [this](ado::TDataSet&) { OsvjeziZbrojeve(); };
    // The proposal shown beside the totals belongs to the current item, so it is worked out again
    // on each move. Outside browse state it is left alone until the row is saved.
    s.qStavke->AfterScroll = [this](ado::TDataSet& d) {
        if (d.State() == ado::dsBrowse)
            OsvjeziZbrojeve();
    };
    s.qStavke->AfterDelete = [this](ado::TDataSet&) { OsvjeziZbrojeve(); };
    s.dsStavke = AddDataSource(s.qStavke);
    s.grdStavke = new framework::TKWDBGrid(g);
    s.grdStavke->setObjectName(QStringLiteral("grd%1").arg(ime2));
    s.grdStavke->SetEditing(true);
    s.grdStavke->SetDataSource(s.dsStavke);
    l->addWidget(s.grdStavke, 1);
    // Offers delete, save and cancel only; there is no insert button, in line with the refusal of
    // inserts above.
    auto* nav = new framework::TDBNavigator({framework::nbDelete, framework::nbPost, framework::nbCancel}, g);
    nav->setObjectName(QStringLiteral("dbn%1").arg(ime2));
    nav->SetDataSource(s.dsStavke);
    s.dbnStavke = nav;
    auto* dno = new QHBoxLayout;
    dno->addWidget(nav);
    dno->addStretch();
    s.lbRazlika = new QLabel(g);
    s.lbRazlika->setObjectName(QStringLiteral("lb%1Razlika").arg(ime2));
    s.lbUkupno = new QLabel(g);
    s.lbUkupno->setObjectName(QStringLiteral("lb%1Ukupno").arg(ime2));
    s.lbNovaVrijednost = new QLabel(g);
    s.lbNovaVrijednost->setObjectName(QStringLiteral("lb%1NovaVrijednost").arg(ime2));
    dno->addWidget(s.lbNovaVrijednost);
    dno->addWidget(s.lbRazlika);
    dno->addWidget(new QLabel(QStringLiteral("Ukupno:"), g));
    dno->addWidget(s.lbUkupno);
    l->addLayout(dno);
}

// The key under which the items are stored, or an empty text when there is nothing to work on:
// qMain closed, no headers, or a new header not yet saved. Callers take the empty text as the sign
// to do nothing.
QString TfrmFinancijskoKompenzacije::TrenutnaKompenzacija() const {
    if (!qMain->Active() || qMain->IsEmpty() || qMain->State() == ado::dsInsert)
        return {};
    return qMain->FieldByName(QStringLiteral("ID")).AsString();
}

// The side queries get their parameters only when they open, so each is closed and opened again.
// The totals come after both sides, since they read the rows just loaded, and the buttons last.
void TfrmFinancijskoKompenzacije::OsvjeziStrane() {
    for (StranaProzora* s : {&Ulazi, &Izlazi}) {
        s->qRacuni->Close();
        s->qRacuni->Open();
        s->qStavke->Close();
        s->qStavke->Open();
    }
    OsvjeziZbrojeve();
    omoguciGumbe();
}

// The two sums of amounts to set off come from Ukupno, so an amount still being typed is not in
// them until it is saved. The open total of a side is added up from the candidate rows loaded in
// the window.
void TfrmFinancijskoKompenzacije::OsvjeziZbrojeve() {
    const QString z = TrenutnaKompenzacija();
    ado::TADOConnection& conn = *qMain->Connection();
    const rtl::Currency u = z.isEmpty() ? rtl::Currency() : Ukupno(conn, z, Strana::Ulazi);
    const rtl::Currency i = z.isEmpty() ? rtl::Currency() : Ukupno(conn, z, Strana::Izlazi);
    for (StranaProzora* s : {&Ulazi, &Izlazi}) {
        rtl::Currency otvoreno;
        // The query may be closed here: moving through one side's items calls this method too, and
        // that can happen while the other side has not been opened yet.
        if (s->qRacuni->Active())
            for (s->qRacuni->First(); !s->qRacuni->Eof(); s->qRacuni->Next())
                otvoreno += s->qRacuni->FieldByName(QStringLiteral("Otvoreno")).AsCurrency();
        if (s->qRacuni->Active())
            s->qRacuni->First();
        s->lbUkupnoOtvoreno->setText(shell::FormatirajIznos(otvoreno, 2));
        const bool prazna = !s->qStavke->Active() || s->qStavke->IsEmpty();
        const rtl::Currency ova = s->strana == Strana::Ulazi ? u : i;
        const rtl::Currency druga = s->strana == Strana::Ulazi ? i : u;
        s->lbUkupno->setText(prazna ? QString() : shell::FormatirajIznos(ova, 2));
        // Negative on the side that is too large. With 500.00 incoming and 420.00 outgoing it is
        // -80.00 for Ulazi, which shows it, and 80.00 for Izlazi, whose label stays blank.
        const rtl::Currency razlika = druga - ova;
        s->lbRazlika->setText(razlika < rtl::Currency() ? shell::FormatirajIznos(razlika, 2) : QString());
        // What the current item would have to be for the sides to balance, and what it is.
        QString prijedlog;
        // The whole difference is put on the current item. If that item stands at 200.00 and the
        // side is 80.00 too large, the label gives 120.00 followed by 200.00 in brackets. It is a
        // hint only: nothing is written, and an amount typed from it still goes through
        // BeforePost.
        if (razlika < rtl::Currency() && !prazna) {
            const rtl::Currency k = s->qStavke->FieldByName(QStringLiteral("Kompenzirati")).AsCurrency();
            prijedlog = shell::FormatirajIznos(k + razlika, 2) + QStringLiteral(" (") +
                        shell::FormatirajIznos(k, 2) + QLatin1Char(')');
        }
        s->lbNovaVrijednost->setText(prijedlog);
    }
}

// Works from the flag in the current row of qMain, so after a posting or a change of the flag
// qMain has to be reopened first. Posting is offered only for a compensation that is not posted,
// and the way to the voucher only for a posted one.
void TfrmFinancijskoKompenzacije::omoguciGumbe() {
    const bool ima = !TrenutnaKompenzacija().isEmpty();
    // The field is read only when there is a saved row, hence the order of the two conditions.
    const bool proknjizena = ima && qMain->FieldByName(QStringLiteral("Proknjizeno")).AsInteger() == 1;
    // The items' navigators work while the header is browsed (the base turns detail navigators off).
    for (StranaProzora* s : {&Ulazi, &Izlazi})
        s->dbnStavke->setEnabled(ima);
    for (QPushButton* b : {btnProknjizi, btnStavkeProknjizi})
        b->setEnabled(ima && !proknjizena);
    for (QPushButton* b : {btnTemeljnica, btnStavkeTemeljnica})
        b->setEnabled(ima && proknjizena);
}

void TfrmFinancijskoKompenzacije::pcUnosEnter() {
    // The items page is worked on while the header is only browsed: its grids keep the focus.
    if (pcUnos->currentWidget() == tsStavke)
        return;
    TfrmInheritAzuriranje::pcUnosEnter();
}

// The sides are refreshed explicitly after the move to the last header, so they are filled even
// when that move does not change the row.
void TfrmFinancijskoKompenzacije::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    qMain->Last();
    OsvjeziStrane();
}

// Adds the current candidate to the side and tells whether it went in. False covers no candidate,
// no saved header, an item that DodajStavku turns down, and a refusal shown as a message.
bool TfrmFinancijskoKompenzacije::Dodaj(StranaProzora& s) {
    if (!s.qRacuni->Active() || s.qRacuni->IsEmpty() || TrenutnaKompenzacija().isEmpty())
        return false;
    try {
        if (!DodajStavku(*qMain->Connection(), TrenutnaKompenzacija(), s.strana,
                         s.qRacuni->FieldByName(QStringLiteral("ID")).AsString()))
            return false;
    } catch (const ado::EDatabaseError&) {
        // A database error goes on to the caller. Other runtime errors, such as the refusal for a
        // posted compensation, are expected answers and are shown as a message below.
        throw;
    } catch (const std::runtime_error& e) {
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // DodajStavku writes the row past the dataset, so the query is reopened to see it. Last then
    // moves to the item with the highest RedniBroj.
    s.qStavke->Close();
    s.qStavke->Open();
    s.qStavke->Last();
    OsvjeziZbrojeve();
    return true;
}

void TfrmFinancijskoKompenzacije::DodajSve(StranaProzora& s) {
    if (!s.qRacuni->Active())
        return;
    for (s.qRacuni->First(); !s.qRacuni->Eof(); s.qRacuni->Next())
        if (!Dodaj(s))
            return;
}

// Fills a new header. It stays unsaved until the user posts it, so during that time
// TrenutnaKompenzacija is empty and no items can be added.
void TfrmFinancijskoKompenzacije::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(RadnaOrganizacijaID);
    const QDate danas = QDate::currentDate();
    // Today is proposed only when it lies in the posting period, both ends included; otherwise the
    // last day of the period is taken. With a period from 1 January to 31 December of last year
    // the proposal is that 31 December.
    const QDate datum = danas < KnjizenjeOdDatuma || danas > KnjizenjeDoDatuma ? KnjizenjeDoDatuma : danas;
    d.FieldByName(QStringLiteral("Datum")).SetAsDateTime(ponoc(datum));
    d.FieldByName(QStringLiteral("OdDatuma")).SetAsDateTime(ponoc(PrikazOdDatuma));
    d.FieldByName(QStringLiteral("DoDatuma")).SetAsDateTime(ponoc(PrikazDoDatuma));
    d.FieldByName(QStringLiteral("Proknjizeno")).SetAsInteger(0);
    // Numbers run by calendar year, so the year is that of the proposed date and not always the
    // current one.
    d.FieldByName(QStringLiteral("Broj"))
        .SetAsInteger(SljedeciBrojKompenzacije(*qMain->Connection(), RadnaOrganizacijaID, datum.year()));
}

// The refusal comes before the base class's own handling, so a posted header never gets as far as
// edit state.
void TfrmFinancijskoKompenzacije::qMainBeforeEdit(ado::TDataSet& d) {
    if (d.FieldByName(QStringLiteral("Proknjizeno")).AsInteger() == 1) {
        ShowMessage(kProknjizena);
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeEdit(d);
}

void TfrmFinancijskoKompenzacije::qMainBeforePost(ado::TDataSet& d) {
    const ado::TField& datum = d.FieldByName(QStringLiteral("Datum"));
    // A blank date becomes an invalid QDate and is refused together with dates outside the period.
    // Both ends of the period are allowed.
    const QDate dan = datum.IsNull() ? QDate() : datum.AsDateTime().date();
    if (!dan.isValid() || dan < KnjizenjeOdDatuma || dan > KnjizenjeDoDatuma) {
        ShowMessage(QStringLiteral("Datum je izvan perioda."));
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforePost(d);
}

// Two refusals in order: a date outside the posting period, which nothing lifts, and then items on
// either side, which holding Shift and Ctrl lifts.
void TfrmFinancijskoKompenzacije::qMainBeforeDelete(ado::TDataSet& d) {
    const QDate dan = d.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    if (dan < KnjizenjeOdDatuma || dan > KnjizenjeDoDatuma) {
        ShowMessage(QStringLiteral("Datum je izvan perioda."));
        framework::Abort();
    }
    // The mask is compared with both keys and not merely tested for being non-zero, so Shift or
    // Ctrl alone does not count.
    const bool shiftCtrl = (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ==
                           (Qt::ShiftModifier | Qt::ControlModifier);
    if (!shiftCtrl && ((Ulazi.qStavke->Active() && !Ulazi.qStavke->IsEmpty()) ||
                       (Izlazi.qStavke->Active() && !Izlazi.qStavke->IsEmpty()))) {
        ShowMessage(QStringLiteral("Brisanje nije dozvoljeno."));
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
}

void TfrmFinancijskoKompenzacije::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The null test covers a move that arrives before the sides are built. During editing or
    // inserting the sides are left as they are; qMainAfterPost refreshes them once the header is
    // saved.
    if (!ado::InEditModes(qMain->State()) && Ulazi.qRacuni)
        OsvjeziStrane();
}

void TfrmFinancijskoKompenzacije::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // The saved header may have another partner or period than before, and a new one has only now
    // become usable as a key, so both sides are loaded again before the items page is shown.
    OsvjeziStrane();
    // After a save the items are entered.
    pcUnos->setCurrentWidget(tsStavke);
}

// Compares the saved sums, read again for each check. Two sides without items count as equal, both
// being 0.
bool TfrmFinancijskoKompenzacije::provjeriJednakeIznose() {
    const QString z = TrenutnaKompenzacija();
    if (Ukupno(*qMain->Connection(), z, Strana::Ulazi) != Ukupno(*qMain->Connection(), z, Strana::Izlazi)) {
        ShowMessage(QStringLiteral("Iznosi za kompenzaciju nisu jednaki."));
        return false;
    }
    return true;
}

void TfrmFinancijskoKompenzacije::btnIspisiClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Pregled"), true))
        return;
    const QString z = TrenutnaKompenzacija();
    // An empty key must be caught first, because the comparison of the sums needs a saved
    // compensation.
    if (z.isEmpty() || !provjeriJednakeIznose())
        return;
    // The report is written between RepBegin and RepEnd: IspisiKompenzaciju adds its HTML in the
    // middle, so the three calls have to stay in this order.
    framework::izvjestaj::RepBegin(0, false);
    IspisiKompenzaciju(*qMain->Connection(), z, RadnaOrganizacijaID, kMjestoIzdavanja);
    framework::izvjestaj::RepEnd(this, false);
}

void TfrmFinancijskoKompenzacije::btnZaglavljaProknjiziClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    // Kept in a variable because qMain is closed after the posting and its current row is lost;
    // Locate finds the same compensation again by this key.
    const QString z = TrenutnaKompenzacija();
    if (z.isEmpty() || !provjeriJednakeIznose())
        return;
    TfrmFinancijskoKompenzacijeKnjizenje dlg(this);
    // Only a dialog closed with OK leads to a refresh. The header then carries the posted flag and
    // the voucher, and the sides are reloaded because a posting changes the open amounts of the
    // ledger items.
    if (framework::ShowModal(dlg) == framework::mrOk) {
        qMain->Close();
        qMain->Open();
        qMain->Locate(QStringLiteral("ID"), z, {});
        OsvjeziStrane();
    }
}

// Goes to the voucher of the compensation in the journal window: in those already open if there
// are any, otherwise in a new one.
void TfrmFinancijskoKompenzacije::btnZaglavljaTemeljnicaClick() {
    const QString z = TrenutnaKompenzacija();
    if (z.isEmpty())
        return;
    const QString temeljnica = qMain->FieldByName(QStringLiteral("TemeljnicaID")).AsString();
    const QString klasa = QStringLiteral("TfrmFinancijskoKnjizenje");
    // The voucher's document kind, by key and by name.
    QString dokumentID, KompenzacijeDokument;
    {
        ado::TADOQuery q;
        q.SetConnection(qMain->Connection());
        q.SQL.SetText(
            QStringLiteral("SELECT '{' || upper(d.ID::text) || '}', d.Naziv FROM FinancijskoZaglavlja z JOIN "
                           "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.ID = "
                           "CAST(NULLIF(:t, '') AS "
                           "uuid)"));
        // After a change by Ctrl+K the field holds the compensation's own key. If no voucher has
        // that key, both document variables stay empty and the filter of a journal is left alone.
        q.Parameters.ParamByName(QStringLiteral("t")).SetValue(temeljnica);
        q.Open();
        if (!q.IsEmpty()) {
            dokumentID = q.Fields(0).AsString();
            KompenzacijeDokument = q.Fields(1).AsString();
        }
    }
    // Puts a journal window on the voucher and returns whether it was found. A window that is not
    // of the expected base class is passed over.
    const auto naTemeljnicu = [&temeljnica, &dokumentID](QWidget* w) {
        auto* f = qobject_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        if (!f)
            return false;
        // A journal on another document kind is moved onto the voucher's kind first.
        const QUuid dokument = QUuid::fromString(dokumentID);
        // Keys are compared as QUuid and not as text, so braces and letter case make no
        // difference. Without a known document kind the filter is not touched.
        if (!dokument.isNull() && f->cmbFilter &&
            QUuid::fromString(f->cmbFilter->currentData().toString()) != dokument)
            for (int i = 0; i < f->cmbFilter->count(); ++i)
                if (QUuid::fromString(f->cmbFilter->itemData(i).toString()) == dokument) {
                    // The change handler is called explicitly after the index is set, so that the
                    // list has been filtered anew before Locate looks for the voucher in it.
                    f->cmbFilter->setCurrentIndex(i);
                    f->cmbFilterChange();
                    break;
                }
        // Locate searches only the rows loaded under the present filter, which is why the document
        // kind had to be set first.
        return f->qZaglavlja->Active() && f->qZaglavlja->Locate(QStringLiteral("ID"), temeljnica, {});
    };
    bool nadjen = false;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // Goes through the list from its end and raises every matching window, so the match nearest
    // the start of the list is raised last.
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it) {
        QWidget* w = *it;
        // The window is recognised by its class name without the namespace: the part after the
        // last "::" is compared, or the whole name when there is none.
        if (!w ||
            QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1) != klasa)
            continue;
        nadjen = true;
        w->raise();
        w->activateWindow();
        naTemeljnicu(w);
    }
    // An open journal ends the search even if the voucher was not found in it. Nothing is opened
    // either when no window is registered under that name.
    if (nadjen || !framework::FormRegistry::instance().hasForm(klasa))
        return;
    framework::FormArgs args;
    args.Modul = kModul;
    // The journal opens on the compensation document of the voucher (KompenzacijeDokument).
    args.VrijednostFiltera = KompenzacijeDokument;
    QWidget* w = framework::FormRegistry::instance().create(klasa, nullptr, args);
    if (!w)
        return;
    // The window is handed to the MDI area before it is moved to the voucher, since naTemeljnicu
    // can locate it only once qZaglavlja is active.
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
    naTemeljnicu(w);
}

// Allowed only while the header is being edited or inserted, because the new partner's key is
// written straight into its field.
void TfrmFinancijskoKompenzacije::btnNoviPoslovniPartnerClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    const QString id = framework::DodajPoslovnogPartnera(this);
    if (id.isEmpty())
        return;
    // The new partner is not among the rows loaded earlier, so the lookup is reopened before the
    // key is set; PrikaziPolje afterwards shows the name that belongs to it.
    lePoslovniPartner->LookupDataSet->Close();
    lePoslovniPartner->LookupDataSet->Open();
    lePoslovniPartner->LookupDataSet->Locate(QStringLiteral("ID"), id, {});
    qMain->FieldByName(QStringLiteral("PoslovniPartnerID")).SetAsString(id);
    lePoslovniPartner->PrikaziPolje();
    lePoslovniPartner->setFocus();
}

void TfrmFinancijskoKompenzacije::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritAzuriranje::FormKeyUp(key, shift);
    // Needs Ctrl alone, so Ctrl+Shift+K does nothing here, and it does not work from the items
    // page.
    if (key == Qt::Key_K && shift == Qt::ControlModifier && pcUnos->currentWidget() != tsStavke) {
        if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
            return;
        const QString z = TrenutnaKompenzacija();
        if (z.isEmpty())
            return;
        // Changes the flag alone: no posting is made or undone by it. The right "Izmjena" is asked
        // beforehand, as for a regular posting.
        PromijeniStatusKompenzacije(*qMain->Connection(), z);
        // The flag was changed in the database and not in the dataset, so qMain is reopened and
        // put back on the same row before omoguciGumbe reads it.
        qMain->Close();
        qMain->Open();
        qMain->Locate(QStringLiteral("ID"), z, {});
        omoguciGumbe();
        grdMain->setFocus();
    }
}

} // namespace ledger::izvodi
