/*
 * Runs the entry of travel orders: the header, its advances, and four further pages for routes,
 * per diems, costs and the description of the completed trip, all built by napraviStranicu. An
 * action on such a page passes KontrolaOgranicenja, pripremiUnos opens the entry, the OnChange
 * handlers recalculate while the row is being edited, and stranicaPCBeforeAction checks, posts and
 * closes through zavrsiUnos. One entry at a time may be open on the form. The dates and times of
 * routes and per diems live in unbound pickers, filled when the entry starts and copied to the
 * fields on save.
 */
#include "payroll/putni/TfrmPutniNaloziKnjizenje.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "payroll/putni/IspisPutnogNaloga.h"
#include "payroll/putni/Izracuni.h"
#include "payroll/putni/PutniNalozi.h"
#include "payroll/putni/UpisniPicker.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <algorithm>
#include <array>

namespace payroll::putni {

using framework::Abort;
using framework::Guard;
using framework::On;
using framework::ShowMessage;
using framework::TNavigateBtn;

namespace {

QString tekst(ado::TDataSet& d, const char* stupac) {
    return d.FieldByName(QString::fromLatin1(stupac)).AsString();
}

// A text made only of blanks counts as empty, the same as a null.
bool prazno(ado::TDataSet& d, const char* stupac) {
    return d.FieldByName(QString::fromLatin1(stupac)).IsNull() || tekst(d, stupac).trimmed().isEmpty();
}

// Keeps a missing number apart from zero. Null or blank gives nullopt, so a caller can skip a
// calculation, while an opening odometer of 0 still counts as a reading.
std::optional<double> broj(ado::TDataSet& d, const char* stupac) {
    const ado::TField& f = d.FieldByName(QString::fromLatin1(stupac));
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
        return std::nullopt;
    return f.AsFloat();
}

// The counterpart of broj for money: it reads through AsCurrency, so the amount does not pass
// through a double.
std::optional<rtl::Currency> iznos(ado::TDataSet& d, const char* stupac) {
    const ado::TField& f = d.FieldByName(QString::fromLatin1(stupac));
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
        return std::nullopt;
    return f.AsCurrency();
}

// Rebuilds the time from hour, minute and second, so that milliseconds left in the picker are
// dropped and the result carries exactly the ms asked for. The stored values use 0 and povratak
// uses 1.
QDateTime spoji(const QDateEdit* d, const QTimeEdit* t, int ms = 0) {
    QTime v = t->time();
    v = QTime(v.hour(), v.minute(), v.second(), ms);
    return QDateTime(d->date(), v);
}

// Fills a pair of pickers without their signals. On the per diems page a signal would run
// IzracunDnevnica between the two assignments, with a new date and an old time, and could
// overwrite the count in the row.
void postaviPickere(QDateEdit* d, QTimeEdit* t, const QDateTime& v) {
    const QSignalBlocker b1(d), b2(t);
    d->setDate(v.date());
    t->setTime(v.time());
}

// Needs a panel that already has a layout, since the button is added to it at once.
QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    // Keeps Enter in an entry field from clicking the button.
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

// Two fields of one row side by side (an employee's first name and surname, a route's start and
// end, a per diem's mark and name): two lookup edits over one list and one key, either found by
// its own field and filling the other; each list button carries its own name. With a caption of
// its own the second takes the next row.
void par(framework::TKWLookupEdit* prvi, const QString& drugoPolje, const QString& nazivDrugog,
         const QString& gumbPrvog, const QString& gumbDrugog = {}, const QString& natpisDrugog = {}) {
    // The first edit must already stand in a QFormLayout on its parent. After the side by side
    // branch its parent is the new inner widget, so this can be done only once for an edit.
    QWidget* panel = prvi->parentWidget();
    auto* drugi = new framework::TKWLookupEdit(panel);
    drugi->setObjectName(nazivDrugog);
    // Both edits share one list and, further down, one data set and field. Whichever of them finds
    // the row, the same key is written.
    drugi->LookupDataSet = prvi->LookupDataSet;
    drugi->LookupResultField = drugoPolje;
    drugi->LookupResultField2 = prvi->LookupResultField;
    drugi->SetDataSet(prvi->DataSet());
    drugi->SetFieldName(prvi->FieldName());
    prvi->LookupResultField2 = drugoPolje;
    // Each edit knows the other one, so the link has to be set in both directions.
    prvi->Pair = drugi;
    drugi->Pair = prvi;
    prvi->GumbPopisa()->setObjectName(gumbPrvog);
    if (!gumbDrugog.isEmpty())
        drugi->GumbPopisa()->setObjectName(gumbDrugog);
    auto* forma = qobject_cast<QFormLayout*>(panel->layout());
    int redak = -1;
    QFormLayout::ItemRole uloga = QFormLayout::FieldRole;
    // The row has to be asked for while the first edit is still in the layout; after removeWidget
    // it could no longer be found.
    forma->getWidgetPosition(prvi, &redak, &uloga);
    if (!natpisDrugog.isEmpty()) {
        forma->insertRow(redak + 1, natpisDrugog, drugi);
        return;
    }
    // removeWidget takes the edit out of the layout without deleting it. Its row and caption stay,
    // and the widget holding both edits is put into the freed place.
    forma->removeWidget(prvi);
    auto* oba = new QWidget(panel);
    auto* l = new QHBoxLayout(oba);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(prvi);
    l->addWidget(drugi);
    forma->setWidget(redak, QFormLayout::FieldRole, oba);
}

// Adds a captioned row and returns the widget with its own type, so that a control can be created,
// placed and kept in a member in one expression. The panel's layout must be a QFormLayout.
template <class T> T* red(QWidget* panel, const QString& natpis, T* w) {
    qobject_cast<QFormLayout*>(panel->layout())->addRow(natpis, w);
    return w;
}

} // namespace

TfrmPutniNaloziKnjizenje::TfrmPutniNaloziKnjizenje(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmInheritZaglavljaStavke(owner, modul), ro_(ro) {
    setObjectName(QStringLiteral("frmPutniNaloziKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Putni nalozi"));
    Filter = false;
    RedniBrojeviStavaka = false;
    pnlZaglavljaFilter->hide();
    pnlZaglavljaFilter->setEnabled(false);
    btnKnjizi->show();
    btnKnjizi->setEnabled(false);
    btnKnjiziMenu->show();
    // Travel orders are not posted, cancelled, copied, recalculated or closed in bulk.
    for (QAction* a : {mnuZakljucViseDokumenata, mnuKnjiziUFinancijsko, mnuStornirajDokument,
                       mnuKonacniRacunKodStornoPredujma, mnuKopirajDokumentUNovi, mnuPreracunZbogKorekcije})
        a->setVisible(false);
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsZaglavlja), QStringLiteral("&Zaglavlja"));
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsStavke), QStringLiteral("&Predujam"));

    // The handlers below are set before FormShow opens the pages' queries, so the first opening
    // already runs them.
    qZaglavlja->SQL.SetText(upiti::Zaglavlja());
    // The entity is supplied before each opening. An empty ro_ goes in as a null of the GUID type,
    // not as an empty text.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        qZaglavlja->Parameters.ParamByName(QStringLiteral("ro"))
            .SetValue(ro_.isEmpty() ? QVariant() : QVariant(ro_), ado::ftGuid);
    };
    qStavke->SQL.SetText(upiti::Predujmovi());
    qStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"IznosPredujma", "Predujam"},
                     {"PredujamValuta", "Valuta"},
                     {"IsplaceniPredujam", "Isplaćeno"},
                     {"IsplacenoValuta", "Valuta"},
                     {"VraceniPredujam", "Vraćeno"},
                     {"VracenoValuta", "Valuta"},
                     {"IznosPredujmaValutaID", ""},
                     {"IsplaceniPredujamValutaID", ""},
                     {"VraceniPredujamValutaID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // The three amounts are shown with thousands separators but edited without them.
        for (const char* c : {"IznosPredujma", "IsplaceniPredujam", "VraceniPredujam"}) {
            d.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("#,##0.00"));
            d.FieldByName(QString::fromLatin1(c)).SetEditFormat(QStringLiteral("##0.00"));
        }
    };

    // The pages must be built before the menu further down, which copies their pointers. The order
    // of the calls is also the order of the tabs after the advances.
    napraviZaglavlje();
    napraviRelacije();
    napraviDnevnice();
    napraviTroskove();
    napraviIzvrsenje();

    // The advances' entry panel.
    const QString valuta = upiti::Valute();
    Edit(pnlStavkeUnos, dsStavke, QStringLiteral("IznosPredujma"), QStringLiteral("Predujam:"))
        ->setObjectName(QStringLiteral("dbeIznosPredujma"));
    {
        auto* v = Lookup(pnlStavkeUnos, dsStavke, QStringLiteral("IznosPredujmaValutaID"), QString(),
                         {valuta, QStringLiteral("Oznaka")});
        v->setObjectName(QStringLiteral("leValutaPredujma"));
        v->GumbPopisa()->setObjectName(QStringLiteral("lbValutaPredujam"));
    }
    Edit(pnlStavkeUnos, dsStavke, QStringLiteral("IsplaceniPredujam"), QStringLiteral("Isplaćeno:"))
        ->setObjectName(QStringLiteral("dbeIznosIsplaceno"));
    {
        auto* v = Lookup(pnlStavkeUnos, dsStavke, QStringLiteral("IsplaceniPredujamValutaID"), QString(),
                         {valuta, QStringLiteral("Oznaka")});
        v->setObjectName(QStringLiteral("leValutaIsplaceno"));
        v->GumbPopisa()->setObjectName(QStringLiteral("lbValutaIsplaceno"));
    }
    Edit(pnlStavkeUnos, dsStavke, QStringLiteral("VraceniPredujam"), QStringLiteral("Vraćeno:"))
        ->setObjectName(QStringLiteral("dbeIznosVraceno"));
    {
        auto* v = Lookup(pnlStavkeUnos, dsStavke, QStringLiteral("VraceniPredujamValutaID"), QString(),
                         {valuta, QStringLiteral("Oznaka")});
        v->setObjectName(QStringLiteral("leValutaVraceno"));
        v->GumbPopisa()->setObjectName(QStringLiteral("lbValutaVraceno"));
    }
    btnStavkePregledMenu = nullptr;
    auto* pregledPredujma = gumb(pnlStavkeCommand, "btnStavkeIspisi", QStringLiteral("Pregled"));
    On(pregledPredujma, &QPushButton::clicked, this, [this] { Ispis(true, true); });

    // The header page's buttons and the menus of every page.
    btnZaglavljaIspisi = gumb(pnlZaglavljaCommand, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    btnStavkePregledMenu = gumb(pnlZaglavljaCommand, "btnStavkePregledMenu", QStringLiteral("▼"));
    btnSveStavkeMenu = gumb(pnlZaglavljaCommand, "btnSveStavkeMenu", QStringLiteral("Stavke"));
    mnuSveStavke = new QMenu(this);
    for (auto [naziv, stranica] :
         std::initializer_list<std::pair<const char*, QWidget*>>{{"Predujam", tsStavke},
                                                                 {"Relacije", tsRelacije},
                                                                 {"Dnevnice", tsDnevnice},
                                                                 {"Troškovi", tsTroskovi},
                                                                 {"Opis izvršenja", tsOpisIzvrsenja}})
        On(mnuSveStavke->addAction(QString::fromUtf8(naziv)), &QAction::triggered, this,
           [this, s = stranica] {
               pcZaglavljaStavke->setCurrentWidget(s);
               // The description is shown locked; pripremiUnos unlocks it when an edit is started.
               if (s == tsOpisIzvrsenja)
                   dbmOpisIzvsenja->setEnabled(false);
           });
    mnuPregled = new QMenu(this);
    On(mnuPregled->addAction(QStringLiteral("Pregled putnog naloga")), &QAction::triggered, this,
       [this] { PregledPutnogNalogaClick(); });
    On(mnuPregled->addAction(QStringLiteral("Pregled putnog računa")), &QAction::triggered, this,
       [this] { PregledPutnogRacunaClick(); });
    On(mnuPregled->addAction(QStringLiteral("Pregled putnog naloga i računa")), &QAction::triggered, this,
       [this] { PregledPutnogNalogaIRacunaClick(); });
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { Ispis(true, true); });
    // The menu is raised by its own height, so that it opens above the button at the bottom of the
    // page instead of below it.
    On(btnStavkePregledMenu, &QPushButton::clicked, this, [this] {
        mnuPregled->popup(btnStavkePregledMenu->mapToGlobal(QPoint(0, -mnuPregled->sizeHint().height())));
    });
    On(btnSveStavkeMenu, &QPushButton::clicked, this, [this] {
        mnuSveStavke->popup(btnSveStavkeMenu->mapToGlobal(QPoint(0, -mnuSveStavke->sizeHint().height())));
    });
    On(btnKnjiziMenu, &QPushButton::clicked, this,
       [this] { mnuKnjizi->popup(btnKnjiziMenu->mapToGlobal(QPoint(0, -mnuKnjizi->sizeHint().height()))); });
    // The hook runs before the navigator's own action, which lets it replace the post by its own
    // and stop the navigator with Abort.
    dbnZaglavljaPC->BeforeAction = [this](TNavigateBtn b) { dbnZaglavljaPCBeforeAction(b); };
}

void TfrmPutniNaloziKnjizenje::PregledPutnogNalogaClick() {
    Ispis(true, false);
}

void TfrmPutniNaloziKnjizenje::PregledPutnogRacunaClick() {
    Ispis(false, true);
}

void TfrmPutniNaloziKnjizenje::PregledPutnogNalogaIRacunaClick() {
    Ispis(true, true);
}

// The header's post and cancel: the buttons the entry disabled are enabled again; a saved header
// keeps its year and number unless they are another header's, a new one takes its year's next.
void TfrmPutniNaloziKnjizenje::dbnZaglavljaPCBeforeAction(TNavigateBtn b) {
    // The same four buttons are disabled in dbnZaglavljaCommandBeforeAction; a button added to one
    // list belongs in the other too.
    for (QWidget* w : std::initializer_list<QWidget*>{btnZaglavljaIspisi, btnStavkePregledMenu,
                                                      btnSveStavkeMenu, btnKnjiziMenu})
        w->setEnabled(true);
    // Cancel ends here, and so does a post when the header is not being edited. The navigator then
    // carries on by itself.
    if (b != framework::nbPost || !ado::InEditModes(qZaglavlja->State()))
        return;
    // Moving the focus ends the editing in the control the user was typing in before the fields
    // are read below.
    framework::FokusirajPrvuKontrolu(pnlZaglavljaUnos);
    const QString id = tekst(*qZaglavlja, "ID");
    const QDateTime datum = qZaglavlja->FieldByName(QStringLiteral("DatumNaloga")).AsDateTime();
    const int godina = datum.date().year();
    const int brojNaloga = qZaglavlja->FieldByName(QStringLiteral("BrojNaloga")).AsInteger();
    // Year and number are joined as text, so number 15 of 2024 gives 202415. kljucNaPocetku_ is
    // built the same way when an edit starts, and the two forms must stay alike to be comparable.
    const QString kljuc = QString::number(godina) + QString::number(brojNaloga);
    const bool novi = qZaglavlja->State() == ado::dsInsert;
    // An existing order whose year and number are unchanged needs no check for duplicates, and the
    // navigator posts it.
    if (!novi && kljuc == kljucNaPocetku_)
        return;
    // A number the user typed over the proposed one is his choice: a taken one is refused.
    if (!(novi && NoviDokument) || brojNaloga != predlozeniBroj_) {
        // Reached by an edited order with a new year or number and by a new one whose number is
        // not the proposed one. The text returned is the refusal; an empty one means that the
        // number may be used.
        const QString poruka = ProvjeraDuplogBroja(*qZaglavlja->Connection(), ro_, id, godina, brojNaloga);
        if (!poruka.isEmpty()) {
            // The message comes first, then the header page is brought forward, and Abort keeps
            // the row in its edit state so that the number can be corrected.
            ShowMessage(poruka);
            pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
            grdZaglavlja->setFocus();
            Abort();
        }
        // Only a new order goes on to the saving under the counter. An edited one has passed the
        // check and is posted by the navigator.
        if (!(novi && NoviDokument))
            return;
    }
    // A new order takes its number under the counter of its year; a number another
    // workstation saved meanwhile gives way to the next free one.
    SpremiNoviNalog(*qZaglavlja->Connection(), ro_, godina, brojNaloga, [this](int broj) {
        // The number comes from SpremiNoviNalog and may differ from the one on the screen, so it
        // is written to the field before each post.
        qZaglavlja->FieldByName(QStringLiteral("BrojNaloga")).SetAsInteger(broj);
        qZaglavlja->Post();
    });
    // The order was posted in the callback above, so the navigator must not post it again.
    Abort();
}

void TfrmPutniNaloziKnjizenje::napraviZaglavlje() {
    // One list text serves both employee lookups, the issuer and the traveller.
    const QString djelatnici = upiti::DjelatniciDanas(ro_);
    auto* datum =
        DateEdit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("DatumNaloga"), QStringLiteral("Datum:"));
    datum->setObjectName(QStringLiteral("meDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("BrojNaloga"), QStringLiteral("Broj:"))
        ->setObjectName(QStringLiteral("dbeBroj"));
    auto* mjesto = Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("MjestoIzdavanjaID"),
                          QStringLiteral("Mjesto izdavanja:"), {upiti::MjestaIzdavanja()});
    mjesto->setObjectName(QStringLiteral("leMjestoIzdavanja"));
    mjesto->GumbPopisa()->setObjectName(QStringLiteral("lbMjestoIzdavanja"));
    auto* izdao = Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("NalogIzdaoDjelatnikID"),
                         QStringLiteral("Nalog izdao:"), {djelatnici, QStringLiteral("Ime")});
    izdao->setObjectName(QStringLiteral("leNalogIzdaoIme"));
    // The surname edit writes the same key as the first name, here NalogIzdaoDjelatnikID, so the
    // pair cannot point at two employees.
    par(izdao, QStringLiteral("Prezime"), QStringLiteral("leNalogIzdaoPrezime"),
        QStringLiteral("lbNalogIzdaoImeIPrezime"));
    auto* putnik = Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("DjelatnikID"),
                          QStringLiteral("Djelatnik:"), {djelatnici, QStringLiteral("Ime")});
    putnik->setObjectName(QStringLiteral("leDjelatnikIme"));
    par(putnik, QStringLiteral("Prezime"), QStringLiteral("leDjelatnikPrezime"),
        QStringLiteral("lbDjelatnikImeIPrezime"));
    // This box is not bound to a field. qZaglavljaDjelatnikIDChange fills it and
    // qZaglavljaBeforePost copies it to RadnoMjesto.
    leRadnoMjesto = red(pnlZaglavljaUnos, QStringLiteral("Radno mjesto:"), new QLineEdit(pnlZaglavljaUnos));
    leRadnoMjesto->setObjectName(QStringLiteral("leRadnoMjesto"));
    leRadnoMjesto->setReadOnly(true);
    auto* vozilo = Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("VoziloID"),
                          QStringLiteral("Vozilo:"), {upiti::Vozila()});
    vozilo->setObjectName(QStringLiteral("leVozilo"));
    vozilo->GumbPopisa()->setObjectName(QStringLiteral("lbVozilo"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("PredvidenoVrijeme"),
         QStringLiteral("Predviđeno vrijeme:"))
        ->setObjectName(QStringLiteral("dbePredvidenoVrijeme"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Zadatak"), QStringLiteral("Zadatak:"))
        ->setObjectName(QStringLiteral("dbmZadatakOpis"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("MjestoIzvrsenja"),
         QStringLiteral("Mjesto izvršenja:"))
        ->setObjectName(QStringLiteral("dbeMjestoIzvrsenja"));
    // btnNoviPoslovniPartnerClick looks this edit up by its object name, so the name has to stay
    // the same in both places.
    Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("PoslovniPartnerID"),
           QStringLiteral("Poslovni partner:"), {upiti::PoslovniPartneri(), QStringLiteral("Naziv1")})
        ->setObjectName(QStringLiteral("lePoslovniPartner"));
    btnNoviPoslovniPartner =
        red(pnlZaglavljaUnos, QString(), new QPushButton(QStringLiteral("+"), pnlZaglavljaUnos));
    btnNoviPoslovniPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPoslovniPartner->setAutoDefault(false);
    On(btnNoviPoslovniPartner, &QPushButton::clicked, this, [this] { btnNoviPoslovniPartnerClick(); });
    // This box and the next one only show the partner's details; qZaglavljaPoslovniPartnerIDChange
    // fills and clears them.
    dbtPoslovniPartnerPodaci = red(pnlZaglavljaUnos, QString(), new QLineEdit(pnlZaglavljaUnos));
    dbtPoslovniPartnerPodaci->setObjectName(QStringLiteral("dbtPoslovniPartnerPodaci"));
    dbtPoslovniPartnerPodaci->setReadOnly(true);
    dbtPoslovniPartnerPodatak2 = red(pnlZaglavljaUnos, QString(), new QLineEdit(pnlZaglavljaUnos));
    dbtPoslovniPartnerPodatak2->setObjectName(QStringLiteral("dbtPoslovniPartnerPodatak2"));
    dbtPoslovniPartnerPodatak2->setReadOnly(true);
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("DatumIzvrsenja"),
             QStringLiteral("Datum izvršenja:"))
        ->setObjectName(QStringLiteral("meDatumIzvrsenja"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Upute"), QStringLiteral("Upute:"))
        ->setObjectName(QStringLiteral("dbmUputeOpis"));
}

// Builds one page: its query as a detail of the header, the grid, the two navigators and the entry
// panel. The caller then adds the fields and the query's events. The page's pointers land in s,
// through which the other methods handle all four pages alike.
void TfrmPutniNaloziKnjizenje::napraviStranicu(StranicaStavki& s, QWidget* stranica, const QString& naziv,
                                               const QString& sql) {
    s.stranica = stranica;
    pcZaglavljaStavke->addTab(stranica, naziv);
    // Each page's query, grid and entry panel by the page.
    struct Imena {
        const char *stranica, *upit, *grid, *unos, *potvrda;
    };
    static constexpr Imena kImena[] = {
        {"tsRelacije", "qRelacije", "grdRelacije", "pnlRelacijeUnos", "dbnRelacijaPC"},
        {"tsDnevnice", "qDnevnice", "grdDnevnice", "pnlDnevniceUnos", "dbnDnevnicePC"},
        {"tsTroskovi", "qTroskovi", "grdTroskovi", "pnlTroskoviUnos", "dbnTroskoviPC"},
        {"tsOpisIzvrsenja", "qOpisIzvrsenja", "", "", ""}};
    // The row is found by the page's object name, so the caller must name the page before calling
    // this.
    const Imena* imena = std::find_if(std::begin(kImena), std::end(kImena), [stranica](const Imena& i) {
        return stranica->objectName() == QLatin1String(i.stranica);
    });
    Q_ASSERT(imena != std::end(kImena));
    // The header's data source is the master, so the page holds the lines of the current order.
    s.q = Query(QString::fromLatin1(imena->upit), sql, dsZaglavlja);
    s.ds = AddDataSource(s.q);
    auto* l = new QVBoxLayout(stranica);
    // The description is one text of the order and not a list, so that page has no grid. Code that
    // touches s.grid must leave Izvrsenje out first.
    if (&s != &Izvrsenje) {
        s.grid = new framework::TDBGrid(stranica);
        s.grid->setObjectName(QString::fromLatin1(imena->grid));
        s.grid->SetEditing(false);
        s.grid->SetDataSource(s.ds);
        l->addWidget(s.grid, 1);
    }
    auto* naredbe = new QWidget(stranica);
    auto* n = new QHBoxLayout(naredbe);
    n->setContentsMargins(0, 0, 0, 0);
    s.btnZaglavlja = new QPushButton(QStringLiteral("&Zaglavlja"), naredbe);
    s.btnZaglavlja->setAutoDefault(false);
    n->addWidget(s.btnZaglavlja);
    // The description can be edited but not added or deleted, so its command navigator has the
    // edit button only.
    if (&s == &Izvrsenje) {
        s.command = new framework::TDBNavigator({framework::nbEdit}, naredbe);
        s.command->SetDataSource(s.ds);
        s.pc = new framework::TDBNavigator({framework::nbPost, framework::nbCancel}, naredbe);
        s.pc->SetDataSource(s.ds);
    } else {
        NapraviNavigatore(naredbe, s.ds, s.command, s.pc);
    }
    s.pc->setObjectName(QString::fromLatin1(imena->potvrda));
    s.command->SetCaptions(framework::NavigatorCaptions());
    s.pc->SetCaptions(framework::NavigatorCaptions());
    n->addWidget(s.command);
    n->addWidget(s.pc);
    s.btnTrazi = new QPushButton(QStringLiteral("&Traži"), naredbe);
    s.btnTrazi->setAutoDefault(false);
    s.btnTrazi->setEnabled(&s != &Izvrsenje);
    // Inserted at position 1, the search button stands between the header button and the navigator
    // although it is created after both.
    n->insertWidget(1, s.btnTrazi);
    s.btnPregled = new QPushButton(QStringLiteral("Pregled"), naredbe);
    s.btnPregled->setAutoDefault(false);
    n->addWidget(s.btnPregled);
    s.btnPregledMenu = new QPushButton(QStringLiteral("▼"), naredbe);
    s.btnPregledMenu->setAutoDefault(false);
    n->addWidget(s.btnPregledMenu);
    n->addStretch();
    l->addWidget(naredbe);
    s.unos = new QWidget(stranica);
    s.unos->setObjectName(QString::fromLatin1(imena->unos));
    new QFormLayout(s.unos);
    l->addWidget(s.unos);
    // Post and cancel are closed until pripremiUnos opens an entry; zavrsiUnos closes them again.
    s.pc->setEnabled(false);
    // The panels of the line pages appear only during an entry. pcZaglavljaStavkeChanging relies
    // on this, as it takes a visible panel for an open entry.
    if (&s != &Izvrsenje)
        s.unos->hide();
    // The lambdas outlive this call, so they hold a pointer to the page structure, which is a
    // member of the form and lives as long as the form does.
    StranicaStavki* p = &s;
    s.command->BeforeAction = [this, p](TNavigateBtn b) { KontrolaOgranicenja(p, b); };
    s.pc->BeforeAction = [this, p](TNavigateBtn b) { stranicaPCBeforeAction(*p, b); };
    On(s.btnZaglavlja, &QPushButton::clicked, this, [this] {
        pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
        grdZaglavlja->setFocus();
    });
    On(s.btnPregled, &QPushButton::clicked, this, [this] { Ispis(true, true); });
    On(s.btnPregledMenu, &QPushButton::clicked, this, [this, p] {
        mnuPregled->popup(p->btnPregledMenu->mapToGlobal(QPoint(0, -mnuPregled->sizeHint().height())));
    });
    // The search works on the page's own query and is disabled during an entry, so it cannot move
    // away from a row being edited.
    On(s.btnTrazi, &QPushButton::clicked, this, [this, p] {
        framework::TfrmTrazenje dlg(this);
        dlg.AQuery = p->q;
        framework::ShowModal(dlg);
    });
}

void TfrmPutniNaloziKnjizenje::napraviRelacije() {
    // Created without a parent; the tab widget takes ownership when napraviStranicu adds the page.
    tsRelacije = new QWidget;
    tsRelacije->setObjectName(QStringLiteral("tsRelacije"));
    napraviStranicu(Relacije, tsRelacije, QStringLiteral("Relacije"), upiti::Relacije());
    QWidget* p = Relacije.unos;
    auto* relacija = Lookup(p, Relacije.ds, QStringLiteral("RelacijaID"), QStringLiteral("Relacija od:"),
                            {upiti::RegistarRelacija(), QStringLiteral("OdMjesta")});
    relacija->setObjectName(QStringLiteral("leRelacijaOd"));
    // With a caption of its own the destination gets the row below the start instead of sharing
    // one. Both edits still write RelacijaID.
    par(relacija, QStringLiteral("DoMjesta"), QStringLiteral("leRelacijaDo"), QStringLiteral("lbRelacijaOd"),
        QStringLiteral("lbRelacijaDo"), QStringLiteral("Relacija do: "));
    dbtRelacijeOpis = red(p, QString(), new QLineEdit(p));
    dbtRelacijeOpis->setObjectName(QStringLiteral("dbtRelacijeOpis"));
    dbtRelacijeOpis->setReadOnly(true);
    Edit(p, Relacije.ds, QStringLiteral("BrojKm"), QStringLiteral("Broj kilometara: "))
        ->setObjectName(QStringLiteral("dbeBrojKm"));
    Edit(p, Relacije.ds, QStringLiteral("CijenaPoKm"), QStringLiteral("Cijena po kilometru:"))
        ->setObjectName(QStringLiteral("dbeCijenaPoKilometru"));
    Edit(p, Relacije.ds, QStringLiteral("PocetnoStanjeBrojila"), QStringLiteral("Početno stanje:"))
        ->setObjectName(QStringLiteral("dbePocetnoStanjeBrojila"));
    auto* zavrsno =
        Edit(p, Relacije.ds, QStringLiteral("ZavrsnoStanjeBrojila"), QStringLiteral("Završno stanje:"));
    zavrsno->setObjectName(QStringLiteral("dbeZavrsnoStanjeBrojila"));
    CheckBox(p, Relacije.ds, QStringLiteral("PovratakNazad"), QStringLiteral("Povratak nazad:"))
        ->setObjectName(QStringLiteral("dbcbPovratakNazad"));
    Edit(p, Relacije.ds, QStringLiteral("Ukupno"), QStringLiteral("Iznos:"))
        ->setObjectName(QStringLiteral("dbeRelacijeUkupanIznos"));
    // The check box and the vehicle text only repeat what the header says. prikaziVozilo fills
    // them when an entry opens.
    DBCheckBox1 = red(p, QStringLiteral("Osobno vozilo: "), new QCheckBox(p));
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setEnabled(false);
    dbeRelacijeVozilo = red(p, QStringLiteral("Vozilo:"), new QLineEdit(p));
    dbeRelacijeVozilo->setObjectName(QStringLiteral("dbeRelacijeVozilo"));
    dbeRelacijeVozilo->setReadOnly(true);
    // The four pickers are not bound to the data set. AfterEdit and qRelacijeAfterInsert fill
    // them, and spremiRelaciju joins each date with its time into one field.
    dtpRelacijeDatumPolaska =
        red(p, QStringLiteral("Datum i vrijeme polaska:"), new UpisniPicker<QDateEdit>(p));
    dtpRelacijeVrijemePolaska = red(p, QString(), new UpisniPicker<QTimeEdit>(p));
    dtpRelacijeDatumDolaska =
        red(p, QStringLiteral("Datum i vrijeme dolaska:"), new UpisniPicker<QDateEdit>(p));
    dtpRelacijeVrijemeDolaska = red(p, QString(), new UpisniPicker<QTimeEdit>(p));
    for (QTimeEdit* t : {dtpRelacijeVrijemePolaska, dtpRelacijeVrijemeDolaska})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    dtpRelacijeDatumPolaska->setObjectName(QStringLiteral("dtpRelacijeDatumPolaska"));
    dtpRelacijeVrijemePolaska->setObjectName(QStringLiteral("dtpRelacijeVrijemePolaska"));
    dtpRelacijeDatumDolaska->setObjectName(QStringLiteral("dtpRelacijeDatumDolaska"));
    dtpRelacijeVrijemeDolaska->setObjectName(QStringLiteral("dtpRelacijeVrijemeDolaska"));
    // editingFinished comes when the field is left or Enter is pressed, so the kilometres are not
    // recalculated at each typed digit.
    On(zavrsno, &QLineEdit::editingFinished, this, [this, zavrsno] { dbeZavrsnoStanjeBrojilaExit(zavrsno); });
    Relacije.q->AfterInsert = [this](ado::TDataSet& d) { Guard([&] { qRelacijeAfterInsert(d); }); };
    // Opening a saved route loads its departure and arrival into the pickers. Without this a save
    // would write the times left from the row edited before.
    Relacije.q->AfterEdit = [this](ado::TDataSet& d) {
        postaviPickere(dtpRelacijeDatumPolaska, dtpRelacijeVrijemePolaska,
                       d.FieldByName(QStringLiteral("DatumIVrijemeOdlaska")).AsDateTime());
        postaviPickere(dtpRelacijeDatumDolaska, dtpRelacijeVrijemeDolaska,
                       d.FieldByName(QStringLiteral("DatumIVrijemePovratka")).AsDateTime());
        const ado::TField& z = d.FieldByName(QStringLiteral("ZavrsnoStanjeBrojila"));
        // The closing reading found at the start is remembered, so that merely passing through the
        // field does not recalculate the kilometres. A null counts as 0.
        zavrsnoNaUlazu_ = z.IsNull() ? 0 : z.AsInteger();
    };
    Relacije.q->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RelacijaID", ""},
                     {"ValutaID", ""},
                     {"PutniNaloziOpis", ""},
                     {"DatumIVrijemeOdlaska", "Polazak"},
                     {"DatumIVrijemePovratka", "Dolazak"},
                     {"PutniNaloziRelacijeOd", "Relacija od"},
                     {"PutniNaloziRelacijeDo", "do"},
                     {"PovratakNazad", "Povratak"},
                     {"BrojKm", "Km"},
                     {"CijenaPoKm", "Cijena"},
                     {"PocetnoStanjeBrojila", "Poč. stanje"},
                     {"ZavrsnoStanjeBrojila", "Zak. stanje"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName(QStringLiteral("BrojKm")).SetDisplayFormat(QStringLiteral("###########0.00"));
        d.FieldByName(QStringLiteral("Ukupno")).SetDisplayFormat(QStringLiteral("###########0.00"));
        d.FieldByName(QStringLiteral("CijenaPoKm")).SetDisplayFormat(QStringLiteral("##0.00"));
        // The handlers form a chain. A route or the way back sets the kilometres, the kilometres
        // set the closing reading, and each step ends in IzracunRelacija, which writes the amount.
        d.FieldByName(QStringLiteral("RelacijaID")).OnChange = [this](ado::TField& f) {
            qRelacijeRelacijaIDChange(f);
        };
        d.FieldByName(QStringLiteral("PovratakNazad")).OnChange = [this](ado::TField& f) {
            qRelacijePovratakNazadChange(f);
        };
        d.FieldByName(QStringLiteral("BrojKm")).OnChange = [this](ado::TField& f) {
            qRelacijeBrojKmChange(f);
        };
        d.FieldByName(QStringLiteral("PocetnoStanjeBrojila")).OnChange = [this](ado::TField& f) {
            qRelacijePocetnoStanjeBrojilaChange(f);
        };
        d.FieldByName(QStringLiteral("CijenaPoKm")).OnChange = [this](ado::TField& f) {
            qRelacijeCijenaPoKmChange(f);
        };
    };
}

void TfrmPutniNaloziKnjizenje::napraviDnevnice() {
    tsDnevnice = new QWidget;
    tsDnevnice->setObjectName(QStringLiteral("tsDnevnice"));
    napraviStranicu(Dnevnice, tsDnevnice, QStringLiteral("Dnevnice"), upiti::Dnevnice());
    QWidget* p = Dnevnice.unos;
    dtpDatumOdlaska = red(p, QStringLiteral("Datum i vrijeme odlaska:"), new UpisniPicker<QDateEdit>(p));
    dtpVrijemeOdlaska = red(p, QString(), new UpisniPicker<QTimeEdit>(p));
    dtpDatumPovratka = red(p, QStringLiteral("Datum i vrijeme povratka:"), new UpisniPicker<QDateEdit>(p));
    dtpVrijemePovratka = red(p, QString(), new UpisniPicker<QTimeEdit>(p));
    dtpDatumOdlaska->setObjectName(QStringLiteral("dtpDatumOdlaska"));
    dtpVrijemeOdlaska->setObjectName(QStringLiteral("dtpVrijemeOdlaska"));
    dtpDatumPovratka->setObjectName(QStringLiteral("dtpDatumPovratka"));
    dtpVrijemePovratka->setObjectName(QStringLiteral("dtpVrijemePovratka"));
    for (QTimeEdit* t : {dtpVrijemeOdlaska, dtpVrijemePovratka})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    // The hours are calculated and shown here, not typed; the BrojSati field is written on save.
    dbeBrojSati = red(p, QStringLiteral("Broj sati: "), new QLineEdit(p));
    dbeBrojSati->setObjectName(QStringLiteral("dbeBrojSati"));
    dbeBrojSati->setReadOnly(true);
    // spremiDnevnicu and IzracunDnevnica find this edit by its object name to read the text as it
    // was typed.
    auto* brojDnevnica =
        Edit(p, Dnevnice.ds, QStringLiteral("BrojDnevnica"), QStringLiteral("Broj dnevnica:"));
    brojDnevnica->setObjectName(QStringLiteral("dbeBrojDnevnica"));
    auto* oznaka =
        Lookup(p, Dnevnice.ds, QStringLiteral("OznakaDnevnica"), QStringLiteral("Oznaka dnevnice:"),
               {upiti::CjenikDnevnica(), QStringLiteral("Oznaka")});
    oznaka->setObjectName(QStringLiteral("leOznakaDnevnice"));
    par(oznaka, QStringLiteral("Naziv"), QStringLiteral("leNazivDnevnice"),
        QStringLiteral("lbOznakaDnevnice"));
    Edit(p, Dnevnice.ds, QStringLiteral("IznosDnevnice"), QStringLiteral("Iznos dnevnice:"))
        ->setObjectName(QStringLiteral("dbeIznosDnevnice"));
    Lookup(p, Dnevnice.ds, QStringLiteral("ValutaID"), QString(), {upiti::Valute(), QStringLiteral("Oznaka")})
        ->setObjectName(QStringLiteral("leValutaDnevnice"));
    // This box does more than show the rate: IzracunDnevnica reads the rate back from its text, so
    // the format written by tecajValute and the parsing there must agree.
    dbeIznosTecaja = red(p, QStringLiteral("Iznos tečaja:"), new QLineEdit(p));
    dbeIznosTecaja->setObjectName(QStringLiteral("dbeIznosTecaja"));
    dbeIznosTecaja->setReadOnly(true);
    Edit(p, Dnevnice.ds, QStringLiteral("UkupanIznos"), QStringLiteral("Ukupan iznos:"))
        ->setObjectName(QStringLiteral("dbeUkupanIznos"));
    auto* djelatnik = Lookup(p, Dnevnice.ds, QStringLiteral("DjelatnikID"), QStringLiteral("Djelatnik:"),
                             {upiti::DjelatniciDanas(ro_), QStringLiteral("Ime")});
    djelatnik->setObjectName(QStringLiteral("leDnevniceDjelatnikIme"));
    par(djelatnik, QStringLiteral("Prezime"), QStringLiteral("leDnevniceDjelatnikPrezime"),
        QStringLiteral("lbDnevniceDjelatnikIme"));

    // Changing a date or a time drops a count typed by hand and returns to the one calculated from
    // the hours. postaviPickere blocks these signals when the form itself fills the pickers.
    for (QDateEdit* d : {dtpDatumOdlaska, dtpDatumPovratka})
        On(d, &QDateEdit::dateChanged, this, [this] {
            RucniBrojDnevnica = false;
            IzracunDnevnica();
        });
    for (QTimeEdit* t : {dtpVrijemeOdlaska, dtpVrijemePovratka})
        On(t, &QTimeEdit::timeChanged, this, [this] {
            RucniBrojDnevnica = false;
            IzracunDnevnica();
        });
    // textEdited reports typing by the user only. With textChanged, the count that IzracunDnevnica
    // writes through the field would look like a typed one and switch the automatic calculation
    // off.
    On(brojDnevnica, &QLineEdit::textEdited, this, [this] { dbeBrojDnevnicaChange(); });
    Dnevnice.q->AfterInsert = [this](ado::TDataSet& d) { Guard([&] { qDnevniceAfterInsert(d); }); };
    Dnevnice.q->AfterEdit = [this](ado::TDataSet& d) { qDnevniceAfterEdit(d); };
    Dnevnice.q->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"DjelatnikID", ""},
                     {"OznakaDnevnica", ""},
                     {"ValutaID", ""},
                     {"TecajID", ""},
                     {"DatumIVrijemeOdlaska", ""},
                     {"DatumIVrijemePovratka", ""},
                     {"DatumOdlaska", "Datum odlaska"},
                     {"VrijemeOdlaska", "Vrijeme odlaska"},
                     {"DatumPovratka", "DatumPovratka"},
                     {"VrijemePovratka", "Vrijeme povratka"},
                     {"CjenikDnevniceNaziv", ""},
                     {"CjenikDnevniceIznos", ""},
                     {"BrojSati", "Broj sati"},
                     {"BrojDnevnica", "Broj dnevnica"},
                     {"Oznaka", "Dnevnica oznaka"},
                     {"DjelatnikImePrezime", "Djelatnik"},
                     {"IznosDnevnice", "Iznos dnevnice"},
                     {"Valuta", "Valuta"},
                     {"UkupanIznos", "Ukupan iznos"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // The rate, the per diem mark and the currency each lead to a new total. The mark also
        // writes the other two fields, so their handlers run as part of its own.
        d.FieldByName(QStringLiteral("IznosDnevnice")).OnChange = [this](ado::TField& f) {
            qDnevniceIznosDnevniceChange(f);
        };
        d.FieldByName(QStringLiteral("OznakaDnevnica")).OnChange = [this](ado::TField& f) {
            qDnevniceOznakaDnevnicaChange(f);
        };
        d.FieldByName(QStringLiteral("ValutaID")).OnChange = [this](ado::TField& f) {
            qDnevniceValutaIDChange(f);
        };
    };
}

void TfrmPutniNaloziKnjizenje::napraviTroskove() {
    tsTroskovi = new QWidget;
    tsTroskovi->setObjectName(QStringLiteral("tsTroskovi"));
    napraviStranicu(Troskovi, tsTroskovi, QStringLiteral("Troškovi"), upiti::Troskovi());
    QWidget* p = Troskovi.unos;
    Edit(p, Troskovi.ds, QStringLiteral("Opis"), QStringLiteral("Opis troška:"))
        ->setObjectName(QStringLiteral("dbeOpisTroska"));
    Edit(p, Troskovi.ds, QStringLiteral("Iznos"), QStringLiteral("Iznos:"))
        ->setObjectName(QStringLiteral("dbeIznosTroska"));
    {
        auto* v = Lookup(p, Troskovi.ds, QStringLiteral("ValutaID"), QString(),
                         {upiti::Valute(), QStringLiteral("Oznaka")});
        v->setObjectName(QStringLiteral("leValutaIznosaTroska"));
        v->GumbPopisa()->setObjectName(QStringLiteral("lbValuaIznosaTroska"));
    }
    // Only the insert needs a hook here: a cost has no unbound controls to fill when it is opened
    // for editing.
    Troskovi.q->AfterInsert = [this](ado::TDataSet& d) { Guard([&] { qTroskoviAfterInsert(d); }); };
    Troskovi.q->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"ValutaID", ""},
                     {"Opis", "Troškovi"},
                     {"ValutaTroska", "Valuta"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
}

void TfrmPutniNaloziKnjizenje::napraviIzvrsenje() {
    tsOpisIzvrsenja = new QWidget;
    tsOpisIzvrsenja->setObjectName(QStringLiteral("tsOpisIzvrsenja"));
    napraviStranicu(Izvrsenje, tsOpisIzvrsenja, QStringLiteral("Opis izvršenja"), upiti::Izvrsenje());
    dbmOpisIzvsenja =
        red(Izvrsenje.unos, QStringLiteral("Opis izvršenja:"), new QPlainTextEdit(Izvrsenje.unos));
    dbmOpisIzvsenja->setObjectName(QStringLiteral("dbmOpisIzvsenja"));
    dbmOpisIzvsenja->setEnabled(false);
    // The memo is not bound to the field, so it is filled whenever the current row changes.
    // Without an active query or without a row it is emptied.
    Izvrsenje.q->AfterScroll = [this](ado::TDataSet& d) {
        // The memo's textChanged handler writes into the field; blocking it keeps a mere display
        // from being taken for typing.
        const QSignalBlocker b(dbmOpisIzvsenja);
        dbmOpisIzvsenja->setPlainText(d.Active() && !d.IsEmpty() ? tekst(d, "OpisIzvrsenja") : QString());
    };
    // The first row after an opening needs the same display, so both events share one handler.
    Izvrsenje.q->AfterOpen = Izvrsenje.q->AfterScroll;
    // Each change is copied to the field at once, so the post finds the whole text there. Outside
    // an edit the memo does not touch the data.
    On(dbmOpisIzvsenja, &QPlainTextEdit::textChanged, this, [this] {
        if (ado::InEditModes(Izvrsenje.q->State()))
            Izvrsenje.q->FieldByName(QStringLiteral("OpisIzvrsenja"))
                .SetAsString(dbmOpisIzvsenja->toPlainText());
    });
}

// --- the form ---

void TfrmPutniNaloziKnjizenje::FormCreate() {
    // The constructor sets both flags too. They are set again after the base's FormCreate, so the
    // form runs with false whatever that call leaves in them.
    TfrmInheritZaglavljaStavke::FormCreate();
    // No document kinds and no numbered lines.
    Filter = false;
    RedniBrojeviStavaka = false;
}

void TfrmPutniNaloziKnjizenje::FormShow() {
    // The base comes first, since the pages opened below are details of the header.
    TfrmInheritZaglavljaStavke::FormShow();
    for (StranicaStavki* s : {&Relacije, &Dnevnice, &Troskovi, &Izvrsenje})
        Guard([s] { s->q->Open(); });
    dbmOpisIzvsenja->setEnabled(false);
    // Numbers used more than once are reported when the form opens, one message for each text
    // returned; nothing is changed here.
    for (const QString& poruka : DupliBrojevi(*qZaglavlja->Connection(), ro_))
        ShowMessage(poruka);
}

// An empty string means that there is no current order. KontrolaOgranicenja and Prenumeriraj rely
// on this to stop before they touch any data.
QString TfrmPutniNaloziKnjizenje::sifraZaglavlja() const {
    return qZaglavlja->Active() && !qZaglavlja->IsEmpty() ? tekst(*qZaglavlja, "ID") : QString();
}

// Null stands for the header and advances pages, which the base form handles itself.
TfrmPutniNaloziKnjizenje::StranicaStavki* TfrmPutniNaloziKnjizenje::trenutnaStranica() {
    QWidget* w = pcZaglavljaStavke->currentWidget();
    for (StranicaStavki* s : {&Relacije, &Dnevnice, &Troskovi, &Izvrsenje})
        if (s->stranica == w)
            return s;
    return nullptr;
}

// Answers whether the page may be left. An open entry on any line page forbids it, and so does the
// lack of an order, since the other pages would have nothing to show.
bool TfrmPutniNaloziKnjizenje::pcZaglavljaStavkeChanging() {
    // The line pages are judged by their visible panel. The panel of the description is always
    // shown, so there the state of the query decides.
    if (pnlStavkeUnos->isVisible() || Relacije.unos->isVisible() || Dnevnice.unos->isVisible() ||
        Troskovi.unos->isVisible() || ado::InEditModes(Izvrsenje.q->State()))
        return false;
    return qZaglavlja->Active() && !qZaglavlja->IsEmpty();
}

void TfrmPutniNaloziKnjizenje::pcZaglavljaStavkeChange() {
    TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChange();
    QWidget* w = pcZaglavljaStavke->currentWidget();
    // Routes or per diems still being edited on a page that is no longer shown are cancelled, so
    // that no entry stays open out of sight. The rows are not read again, as nothing was saved.
    for (StranicaStavki* s : {&Relacije, &Dnevnice})
        if (s->stranica != w && ado::InEditModes(s->q->State())) {
            s->q->Cancel();
            zavrsiUnos(*s, false);
        }
    if (w == tsRelacije && Relacije.q->State() == ado::dsBrowse)
        Relacije.grid->setFocus();
    else if (w == tsDnevnice && Dnevnice.q->State() == ado::dsBrowse)
        Dnevnice.grid->setFocus();
    else if (w == tsOpisIzvrsenja)
        Guard([this] {
            if (Izvrsenje.q->Active())
                Izvrsenje.q->Requery();
            else
                Izvrsenje.q->Open();
        });
}

// The gate in front of insert, edit and delete on every page; other buttons pass straight through.
// A null s stands for the header or the advances, for which only the open entries are checked
// here. Each refusal ends in Abort, which stops the navigator before it touches the data.
void TfrmPutniNaloziKnjizenje::KontrolaOgranicenja(StranicaStavki* s, TNavigateBtn button) {
    if (button != framework::nbInsert && button != framework::nbEdit && button != framework::nbDelete)
        return;
    // The line pages' actions are logged before anything is refused.
    if (s && s != &Izvrsenje) {
        // Insert, delete and edit of each page, as the activity log names them.
        static const QHash<StranicaStavki*, std::array<const char*, 3>> akcije = {
            {&Relacije, {"Dodavanje relacije", "Brisanje relacije", "Ažuriranje relacije"}},
            {&Dnevnice, {"Dodavanje dnevnice", "Brisanje dnevnice", "Ažuriranje dnevnice"}},
            {&Troskovi, {"Dodavanje troška", "Brisanje troška", "Ažuriranje troška"}}};
        const auto& a = akcije.value(s);
        const char* akcija = button == framework::nbInsert   ? a[0]
                             : button == framework::nbDelete ? a[1]
                                                             : a[2];
        // An insert has no row yet and an empty page has none to name, so the log then gets an
        // empty ID.
        const QString id = button == framework::nbInsert || s->q->IsEmpty() ? QString() : tekst(*s->q, "ID");
        ZapisiAktivnost(QString::fromUtf8(akcija), QStringLiteral("ID: ") + id);
    }
    // The header comes before the advances and the other pages. Lines need a saved order to belong
    // to, and an insert on one page must not begin while another row is unfinished.
    if (ado::InEditModes(qZaglavlja->State())) {
        ShowMessage(QStringLiteral("Prvo završite ažuriranje tekućeg zaglavlja."));
        Abort();
    }
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Prvo završite ažuriranje tekuće stavke."));
        Abort();
    }
    for (StranicaStavki* o : {&Relacije, &Dnevnice, &Troskovi, &Izvrsenje})
        if (ado::InEditModes(o->q->State())) {
            ShowMessage(QStringLiteral("Prvo završite ažuriranje tekuće relacije."));
            Abort();
        }
    // The header and the advances go on to their base handlers, which
    // dbnZaglavljaCommandBeforeAction and dbnStavkeCommandBeforeAction call after this returns.
    if (!s)
        return;
    // Without a current order the action stops silently, as a line would get an empty ZaglavljeID.
    if (sifraZaglavlja().isEmpty())
        Abort();
    if (!StatusKnjizenjaOK())
        Abort();
    const QString pravo = button == framework::nbInsert   ? QStringLiteral("Dodavanje")
                          : button == framework::nbDelete ? QStringLiteral("Brisanje")
                                                          : QStringLiteral("Izmjena");
    if (!framework::ProvjeriPravoModula(FModul, pravo, true))
        Abort();
    if (button == framework::nbInsert) {
        if (s == &Izvrsenje)
            Abort();
        // The panel is opened before Append because the AfterInsert handlers fill its controls and
        // set the focus in one of them.
        pripremiUnos(*s);
        s->q->Append();
        // The row has been appended here, so the navigator must not insert a second one.
        Abort();
    }
    if (button == framework::nbEdit) {
        // The description page is left out of this check; the message speaks of lines.
        if (s != &Izvrsenje && s->q->IsEmpty()) {
            ShowMessage(QStringLiteral("Ne postoji niti jedna stavka."));
            Abort();
        }
        // Only the controls are prepared. The navigator starts the edit after this returns, and
        // the page's AfterEdit then fills the pickers. A delete likewise falls through to the
        // navigator.
        pripremiUnos(*s);
    }
}

// Copies the vehicle's name and the private car mark from the header to the routes page, where the
// mark decides how IznosRelacije gets the amount. Without an order both are emptied.
void TfrmPutniNaloziKnjizenje::prikaziVozilo() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
    dbeRelacijeVozilo->setText(ima ? tekst(*qZaglavlja, "PrijevoznoSredstvo") : QString());
    DBCheckBox1->setChecked(osobnoVozilo());
}

void TfrmPutniNaloziKnjizenje::btnNoviPoslovniPartnerClick() {
    const auto novi = masterdata::DodajPoslovnogPartnera(this);
    if (!novi)
        return;
    const QString id = novi->id;
    const QString ime = novi->naziv1;
    auto* partner =
        pnlZaglavljaUnos->findChild<framework::TKWLookupEdit*>(QStringLiteral("lePoslovniPartner"));
    if (partner && partner->LookupDataSet) {
        // A list that is already active must be read again, otherwise it would not hold the
        // partner just added; a closed one is simply opened.
        if (auto* q = dynamic_cast<ado::TADOQuery*>(partner->LookupDataSet); q && q->Active())
            q->Requery();
        else
            partner->LookupDataSet->Open();
        partner->LookupDataSet->Locate(QStringLiteral("ID"), id);
    }
    // Writing the key runs qZaglavljaPoslovniPartnerIDChange, which fills the partner's details
    // and the place of the trip. Outside an edit the header stays as it is.
    if (ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->FieldByName(QStringLiteral("PoslovniPartnerID")).SetAsString(id);
    if (partner) {
        partner->setText(ime);
        partner->setFocus();
    }
}

// Switches a page from browsing to entry. What is disabled here zavrsiUnos enables again, so the
// two methods have to be changed together.
void TfrmPutniNaloziKnjizenje::pripremiUnos(StranicaStavki& s) {
    s.command->setEnabled(false);
    s.btnZaglavlja->setEnabled(false);
    s.btnPregled->setEnabled(false);
    s.btnPregledMenu->setEnabled(false);
    s.btnTrazi->setEnabled(false);
    s.pc->setEnabled(true);
    if (&s == &Izvrsenje) {
        dbmOpisIzvsenja->setEnabled(true);
        dbmOpisIzvsenja->setFocus();
        // Puts the cursor after the existing text, so that typing continues it.
        dbmOpisIzvsenja->moveCursor(QTextCursor::End);
        return;
    }
    s.grid->setEnabled(false);
    s.unos->show();
    // On an insert this still shows the route browsed before. qRelacijeAfterInsert refreshes the
    // description when it sets PovratakNazad on the new row.
    if (&s == &Relacije) {
        prikaziVozilo();
        prikaziOpisRelacije();
    }
    // A typed count belongs to one entry and must not carry over into the next.
    if (&s == &Dnevnice)
        RucniBrojDnevnica = false;
}

// Returns a page to browsing after a save, a cancel or a refused post. With ponovnoCitaj the rows
// are read again, which brings in calculated and joined columns; F5 uses this as a plain refresh.
void TfrmPutniNaloziKnjizenje::zavrsiUnos(StranicaStavki& s, bool ponovnoCitaj) {
    s.command->setEnabled(true);
    s.btnZaglavlja->setEnabled(true);
    s.btnPregled->setEnabled(true);
    s.btnPregledMenu->setEnabled(true);
    // The search stays closed on the description page, which has a single text and nothing to
    // search.
    s.btnTrazi->setEnabled(&s != &Izvrsenje);
    s.pc->setEnabled(false);
    if (&s == &Izvrsenje)
        dbmOpisIzvsenja->setEnabled(false);
    else {
        s.grid->setEnabled(true);
        s.unos->hide();
    }
    if (ponovnoCitaj) {
        // The key is taken before Requery because reading again loses the position. Locate then
        // returns to the same line if it still exists.
        const QString id = s.q->IsEmpty() ? QString() : tekst(*s.q, "ID");
        s.q->Requery();
        if (!id.isEmpty())
            s.q->Locate(QStringLiteral("ID"), id);
    }
}

// Takes over post and cancel on the four pages. Each way through ends in Abort or an exception, so
// the navigator does not repeat the action on a row that is already finished.
void TfrmPutniNaloziKnjizenje::stranicaPCBeforeAction(StranicaStavki& s, TNavigateBtn button) {
    if (button == framework::nbCancel) {
        if (ado::InEditModes(s.q->State()))
            s.q->Cancel();
        // Routes and per diems are not read again after a cancel; costs and the description are.
        zavrsiUnos(s, &s == &Troskovi || &s == &Izvrsenje);
        Abort();
    }
    if (button != framework::nbPost)
        return;
    // The page's own checks come first and also copy the unbound controls into the fields. A
    // refusal leaves through Abort before Post, so the entry stays open for a correction.
    if (&s == &Relacije)
        spremiRelaciju();
    else if (&s == &Dnevnice)
        spremiDnevnicu();
    else if (&s == &Troskovi)
        spremiTrosak();
    try {
        // The state is asked for again because a page with nothing being edited has nothing to
        // post; the entry is then merely closed.
        if (ado::InEditModes(s.q->State()))
            s.q->Post();
    } catch (const ado::EDatabaseError& e) {
        // A line the database refuses is discarded.
        s.q->Cancel();
        zavrsiUnos(s, true);
        // The page is back to browsing before the error goes on, so the message does not leave
        // disabled buttons behind.
        throw;
    }
    zavrsiUnos(s, true);
    Abort();
}

// --- headers ---

void TfrmPutniNaloziKnjizenje::dbnZaglavljaCommandBeforeAction(TNavigateBtn button) {
    // The null page limits the check to entries open elsewhere on the form.
    KontrolaOgranicenja(nullptr, button);
    if (button == framework::nbInsert || button == framework::nbEdit) {
        // Tells the later handlers that the row comes from the insert button. They propose a
        // number and save under the year's counter only when this is true.
        NoviDokument = button == framework::nbInsert;
        // The printing, lines and posting menus work on a saved order, so they are closed while
        // the header is in entry. dbnZaglavljaPCBeforeAction opens them again.
        for (QWidget* w : std::initializer_list<QWidget*>{btnZaglavljaIspisi, btnStavkePregledMenu,
                                                          btnSveStavkeMenu, btnKnjiziMenu})
            w->setEnabled(false);
        // Remembers year and number as they were before the edit, 202415 for number 15 of 2024.
        // The post compares its own key with this one; a new order has an empty key.
        kljucNaPocetku_ =
            button == framework::nbEdit && !qZaglavlja->IsEmpty()
                ? QString::number(
                      qZaglavlja->FieldByName(QStringLiteral("DatumNaloga")).AsDateTime().date().year()) +
                      tekst(*qZaglavlja, "BrojNaloga")
                : QString();
    }
    TfrmInheritZaglavljaStavke::dbnZaglavljaCommandBeforeAction(button);
}

void TfrmPutniNaloziKnjizenje::dbnStavkeCommandBeforeAction(TNavigateBtn button) {
    // An advance, too, must not be started while another page has an entry open.
    KontrolaOgranicenja(nullptr, button);
    TfrmInheritZaglavljaStavke::dbnStavkeCommandBeforeAction(button);
}

void TfrmPutniNaloziKnjizenje::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
    Columns(&d, {{"ID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"StatusKnjizenjaID", ""},
                 {"RezerviraoKorisnik", ""},
                 {"StatusKnjizenja", "SK"},
                 {"DatumNaloga", "Datum"},
                 {"BrojNaloga", "Broj"},
                 {"Djelatnik", "Djelatnik"},
                 {"Mjesto", "Mjesto"},
                 {"PrijevoznoSredstvo", "Prijevozno sredstvo"},
                 {"DatumIzvrsenja", "Datum izvršenja"},
                 {"MjestoIzdavanjaID", ""},
                 {"NalogIzdaoDjelatnikID", ""},
                 {"DjelatnikID", ""},
                 {"Zvanje", ""},
                 {"RadnoMjesto", ""},
                 {"PoslovniPartnerID", ""},
                 {"MjestoIzvrsenja", ""},
                 {"Zadatak", ""},
                 {"Upute", ""},
                 {"VoziloID", ""},
                 {"PredvidenoVrijeme", ""},
                 {"OpisIzvrsenja", ""},
                 {"OsobnoVozilo", ""},
                 {"InsertTime", ""},
                 {"InsertUser", ""},
                 {"UpdateTime", ""},
                 {"UpdateUser", ""}});
    // These three handlers fill dependent header data: the date brings a number, the employee a
    // workplace, and the partner an address and a place.
    d.FieldByName(QStringLiteral("DatumNaloga")).OnChange = [this](ado::TField& f) {
        qZaglavljaDatumNalogaChange(f);
    };
    d.FieldByName(QStringLiteral("DjelatnikID")).OnChange = [this](ado::TField& f) {
        qZaglavljaDjelatnikIDChange(f);
    };
    d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [this](ado::TField& f) {
        qZaglavljaPoslovniPartnerIDChange(f);
    };
}

void TfrmPutniNaloziKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    ado::TADOConnection& conn = *qZaglavlja->Connection();
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    // Setting the date already runs qZaglavljaDatumNalogaChange, which proposes a number and sets
    // the date of the trip. The lines below write the same values again.
    d.FieldByName(QStringLiteral("DatumNaloga")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    if (NoviDokument) {
        // The proposed number is kept beside the field so that the post can tell an untouched
        // proposal from a number the user typed.
        predlozeniBroj_ = InicijalizirajBroj(conn, ro_, QDate::currentDate().year());
        d.FieldByName(QStringLiteral("BrojNaloga")).SetAsInteger(predlozeniBroj_);
    }
    d.FieldByName(QStringLiteral("DatumIzvrsenja")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    // The unbound boxes still show the order viewed before, so they are emptied by hand.
    dbtPoslovniPartnerPodaci->clear();
    dbtPoslovniPartnerPodatak2->clear();
    leRadnoMjesto->clear();
    // Closed until qZaglavljaAfterPost, because lines cannot be added to an order that is not
    // saved.
    btnSveStavkeMenu->setEnabled(false);
    const Postavke p = VazecePostavke(conn);
    // Writes a key from the settings, or a null when the setting is empty, so that an empty text
    // does not reach a key column.
    auto kljuc = [&d](const char* stupac, const QString& v) {
        if (v.isEmpty())
            d.FieldByName(QString::fromLatin1(stupac)).Clear();
        else
            d.FieldByName(QString::fromLatin1(stupac)).SetAsString(v);
    };
    kljuc("MjestoIzdavanjaID", p.MjestoIzdavanjaID);
    kljuc("NalogIzdaoDjelatnikID", p.NalogIzdaoDjelatnikID);
    kljuc("VoziloID", p.VoziloID);
    // The title stored here belongs to the issuer from the settings, not to the traveller.
    d.FieldByName(QStringLiteral("Zvanje"))
        .SetAsString(p.NalogIzdaoDjelatnikID.isEmpty() ? QString()
                                                       : ZvanjeDjelatnika(conn, p.NalogIzdaoDjelatnikID));
    d.FieldByName(QStringLiteral("OpisIzvrsenja")).SetAsString(QString());
    // The keys were written by code, so the lookups are told to show their fields again.
    for (auto* l : pnlZaglavljaUnos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
}

void TfrmPutniNaloziKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The workplace box is unbound, so its text is moved to the field just before the post and cut
    // to 50 characters.
    const QString mjesto = leRadnoMjesto->text().trimmed();
    if (mjesto.isEmpty())
        d.FieldByName(QStringLiteral("RadnoMjesto")).SetAsString(QString());
    else
        d.FieldByName(QStringLiteral("RadnoMjesto")).SetAsString(mjesto.left(50));
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
}

void TfrmPutniNaloziKnjizenje::qZaglavljaAfterPost(ado::TDataSet& d) {
    // The names shown beside the saved order (traveller, place, vehicle) are read again with it.
    qZaglavlja->RefreshRecord();
    // The flag is up only during the base call and is lowered straight after it; the steps that
    // follow take care of the buttons and the page.
    PreskociAfterPost = true;
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
    PreskociAfterPost = false;
    btnSveStavkeMenu->setEnabled(true);
    btnStavke->setEnabled(true);
    btnZaglavljaTrazi->setEnabled(true);
    // After a save the entry panel is closed and the advances come forward, so that the lines of
    // the new or changed order can follow at once.
    prikaziPanelZaglavlja(false);
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
    grdStavke->setFocus();
}

void TfrmPutniNaloziKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    // The text returned is the reason for a refusal, and an empty one allows the deletion. The
    // check stands before the base handler, so a refused order has nothing of its own removed.
    const QString zabrana = ZabranaBrisanja(*qZaglavlja->Connection(), sifraZaglavlja());
    if (!zabrana.isEmpty()) {
        ShowMessage(zabrana);
        Abort();
    }
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(d);
}

// Renumbers all orders of one year for the entity, the year being that of the current order. It
// starts with Ctrl+Shift+B on the header page and asks for consent first.
void TfrmPutniNaloziKnjizenje::Prenumeriraj() {
    if (sifraZaglavlja().isEmpty())
        return;
    const int godina = qZaglavlja->FieldByName(QStringLiteral("DatumNaloga")).AsDateTime().date().year();
    if (!framework::AskedYes(QStringLiteral("Da li želite da se brojevi generiraju ponovo za ") +
                             QString::number(godina) + QStringLiteral(". godinu?")))
        return;
    framework::HourglassCursor();
    // The destructor restores the cursor on each way out, also when the renumbering or the reading
    // throws.
    struct Kursor {
        ~Kursor() { framework::NormalCursor(); }
    } kursor;
    // The numbers change but the keys do not, so the ID is what brings the user back to the same
    // order after the reading.
    const QString id = sifraZaglavlja();
    PrenumerirajGodinu(*qZaglavlja->Connection(), ro_, godina);
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
}

void TfrmPutniNaloziKnjizenje::Ispis(bool nalog, bool racun) {
    // The namespace is written out because the member function of the same name hides the free
    // function that does the printing.
    putni::Ispis(this, *qZaglavlja->Connection(), ro_, sifraZaglavlja(), nalog, racun);
}

void TfrmPutniNaloziKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // The mask drops the keypad bit, so the comparison with Ctrl+Shift sees just the three real
    // modifiers. The tests below use the full shift, since the asterisk counts only from the
    // keypad.
    const Qt::KeyboardModifiers m = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget* w = pcZaglavljaStavke->currentWidget();
    if (w == tsZaglavlja && m == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_B) {
        Prenumeriraj();
        return;
    }
    if (w == tsZaglavlja && qZaglavlja->State() == ado::dsBrowse) {
        // A new header and an edit go through the navigator, as its buttons do.
        if (JePlus(key, shift)) {
            // BtnClick runs the navigator's BeforeAction as a mouse click would, so rights and
            // open entries are checked for the key as well.
            dbnZaglavljaCommand->BtnClick(framework::nbInsert);
            return;
        }
        if (key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier)) {
            dbnZaglavljaCommand->BtnClick(framework::nbEdit);
            return;
        }
    }
    StranicaStavki* s = trenutnaStranica();
    if (!s) {
        TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
        return;
    }
    // The four pages skip the key handling of TfrmInheritZaglavljaStavke and call the form above
    // it; their own keys follow below.
    TfrmInheritForm::FormKeyUp(key, shift);
    if (s->q->State() == ado::dsBrowse) {
        // Plus and minus are not taken on the description page, which has no insert or delete.
        if (JePlus(key, shift) && s != &Izvrsenje)
            s->command->BtnClick(framework::nbInsert);
        else if (key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier))
            s->command->BtnClick(framework::nbEdit);
        else if (key == Qt::Key_Minus && s != &Izvrsenje) {
            if (framework::AskedYes(QStringLiteral("Želite obrisati zapis?")))
                s->command->BtnClick(framework::nbDelete);
        } else if (key == Qt::Key_F5 && s != &Izvrsenje) {
            // Used here only for its second part, the reading of the rows with a return to the
            // current one; in browse state the buttons are already as it sets them.
            zavrsiUnos(*s, true);
        } else if (key == Qt::Key_F9) {
            pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
            grdZaglavlja->setFocus();
        }
    } else if (ado::InEditModes(s->q->State()) && key == Qt::Key_Escape) {
        if (framework::AskedYes(QStringLiteral("Prekid unosa podataka ?")))
            s->pc->BtnClick(framework::nbCancel);
        else
            framework::FokusirajPrvuKontrolu(s->unos);
    }
}

// --- advances ---

void TfrmPutniNaloziKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    // The default currency of the settings goes into all three amounts of the advance. Without one
    // the columns are made null instead of getting an empty text.
    const QString valuta = VazecePostavke(*qStavke->Connection()).ValutaID;
    for (const char* s : {"IznosPredujmaValutaID", "IsplaceniPredujamValutaID", "VraceniPredujamValutaID"})
        if (valuta.isEmpty())
            d.FieldByName(QString::fromLatin1(s)).Clear();
        else
            d.FieldByName(QString::fromLatin1(s)).SetAsString(valuta);
    for (auto* l : pnlStavkeUnos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
    d.FieldByName(QStringLiteral("IznosPredujma")).OnChange = [this](ado::TField& f) {
        qStavkeIznosPredujmaChange(f);
    };
    d.FieldByName(QStringLiteral("IznosPredujmaValutaID")).OnChange = [this](ado::TField& f) {
        qStavkeIznosPredujmaValutaIDChange(f);
    };
}

// The closing odometer typed: the kilometres follow it, unless it is what the route came with.
void TfrmPutniNaloziKnjizenje::dbeZavrsnoStanjeBrojilaExit(QLineEdit* zavrsno) {
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    bool ok = false;
    // A text that is not a whole number leaves ok false, and the typed reading is then not used
    // for the kilometres.
    const int z = zavrsno->text().trimmed().toInt(&ok);
    const auto poc = broj(*Relacije.q, "PocetnoStanjeBrojila");
    // The kilometres need an opening reading, and an unchanged closing one has nothing to tell.
    // For a new route the remembered value is 0, so leaving the 0 there starts no calculation.
    if (!ok || !poc || z == zavrsnoNaUlazu_)
        return;
    // The new reading is remembered, so leaving the field a second time does not repeat the work.
    zavrsnoNaUlazu_ = z;
    Relacije.q->FieldByName(QStringLiteral("ZavrsnoStanjeBrojila")).SetAsInteger(z);
    // Writing the kilometres runs qRelacijeBrojKmChange, which sets the closing reading from them
    // once more and recalculates the amount.
    Relacije.q->FieldByName(QStringLiteral("BrojKm")).SetAsFloat(KmIzBrojila(static_cast<int>(*poc), z));
}

// Shows the chosen route's description from the list behind the route lookup. It reads data only,
// so it also works outside an edit; without a route or a matching row the box is emptied.
void TfrmPutniNaloziKnjizenje::prikaziOpisRelacije() {
    const ado::TField& relacija = Relacije.q->FieldByName(QStringLiteral("RelacijaID"));
    auto* popis = Relacije.unos->findChild<framework::TKWLookupEdit*>(QStringLiteral("leRelacijaOd"));
    QString opis;
    if (!relacija.IsNull() && popis && popis->LookupDataSet) {
        // The list may not have been opened yet when a saved route is shown, so it is opened on
        // demand.
        if (!popis->LookupDataSet->Active())
            popis->LookupDataSet->Open();
        opis = popis->LookupDataSet->Lookup(QStringLiteral("ID"), relacija.Value(), QStringLiteral("Opis"))
                   .toString();
    }
    dbtRelacijeOpis->setText(opis);
}

void TfrmPutniNaloziKnjizenje::qRelacijeRelacijaIDChange(ado::TField&) {
    prikaziOpisRelacije();
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    // The order matters: the closing reading is taken from the new kilometres and the amount from
    // the new kilometres and price. The reverse order would work with values of the former route.
    PostavkaKm();
    zavrsnoStanje();
    IzracunRelacija();
}

// The way back doubles the route's kilometres as another route does.
void TfrmPutniNaloziKnjizenje::qRelacijePovratakNazadChange(ado::TField& f) {
    qRelacijeRelacijaIDChange(f);
}

void TfrmPutniNaloziKnjizenje::qRelacijeBrojKmChange(ado::TField&) {
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    const auto km = broj(*Relacije.q, "BrojKm");
    const auto poc = broj(*Relacije.q, "PocetnoStanjeBrojila");
    // Without kilometres or an opening reading the closing one stays as it is; the amount is
    // recalculated in either case.
    if (km && poc)
        Relacije.q->FieldByName(QStringLiteral("ZavrsnoStanjeBrojila"))
            .SetAsInteger(ZavrsnoStanjeBrojila(static_cast<int>(*poc), *km));
    IzracunRelacija();
}

void TfrmPutniNaloziKnjizenje::qRelacijePocetnoStanjeBrojilaChange(ado::TField&) {
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    // A changed opening reading moves the closing one and leaves the kilometres alone. This is the
    // opposite of dbeZavrsnoStanjeBrojilaExit, where a typed closing reading changes the
    // kilometres.
    zavrsnoStanje();
    IzracunRelacija();
}

void TfrmPutniNaloziKnjizenje::qRelacijeCijenaPoKmChange(ado::TField&) {
    if (ado::InEditModes(Relacije.q->State()))
        IzracunRelacija();
}

void TfrmPutniNaloziKnjizenje::qDnevniceIznosDnevniceChange(ado::TField&) {
    IzracunDnevnica();
}

void TfrmPutniNaloziKnjizenje::qDnevniceOznakaDnevnicaChange(ado::TField& f) {
    // An emptied mark leaves the rate and the currency as they were, so a rate typed by hand is
    // not lost.
    if (!ado::InEditModes(Dnevnice.q->State()) || f.AsString().isEmpty())
        return;
    const CijenaDnevnice c = CitajCijenuDnevnice(*Dnevnice.q->Connection(), f.AsString());
    ado::TField& iznosDnevnice = Dnevnice.q->FieldByName(QStringLiteral("IznosDnevnice"));
    ado::TField& valuta = Dnevnice.q->FieldByName(QStringLiteral("ValutaID"));
    // A price list row without an amount or a currency clears the field, so the former mark's
    // value does not remain under the new one.
    if (c.iznos)
        iznosDnevnice.SetAsCurrency(*c.iznos);
    else
        iznosDnevnice.Clear();
    if (c.valutaID.isEmpty())
        valuta.Clear();
    else
        valuta.SetAsString(c.valutaID);
    // The assignments above may already have recalculated with only one of the two values in
    // place; this call makes the total from both.
    IzracunDnevnica();
}

void TfrmPutniNaloziKnjizenje::qDnevniceValutaIDChange(ado::TField&) {
    // The rate must be refreshed first, as IzracunDnevnica takes it from the box that tecajValute
    // fills.
    tecajValute();
    IzracunDnevnica();
}

void TfrmPutniNaloziKnjizenje::qZaglavljaDatumNalogaChange(ado::TField& f) {
    // Only a new order follows the date. Changing the date of a saved one leaves its number and
    // the date of the trip as they are.
    if (qZaglavlja->State() != ado::dsInsert || f.IsNull())
        return;
    if (NoviDokument) {
        // Numbers run by year, so moving a new order from 2025 to 2024 proposes the next number of
        // 2024. A number typed before the change of date is replaced.
        predlozeniBroj_ = InicijalizirajBroj(*qZaglavlja->Connection(), ro_, f.AsDateTime().date().year());
        qZaglavlja->FieldByName(QStringLiteral("BrojNaloga")).SetAsInteger(predlozeniBroj_);
    }
    qZaglavlja->FieldByName(QStringLiteral("DatumIzvrsenja")).SetAsDateTime(f.AsDateTime());
}

void TfrmPutniNaloziKnjizenje::qZaglavljaDjelatnikIDChange(ado::TField& f) {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    if (f.IsNull()) {
        leRadnoMjesto->clear();
        return;
    }
    // The workplace is looked up for the current day and goes into the unbound box; the field gets
    // it in qZaglavljaBeforePost.
    if (const auto mjesto = RadnoMjestoDanas(*qZaglavlja->Connection(), f.AsString(), ro_))
        leRadnoMjesto->setText(*mjesto);
}

void TfrmPutniNaloziKnjizenje::qZaglavljaPoslovniPartnerIDChange(ado::TField& f) {
    if (f.IsNull()) {
        dbtPoslovniPartnerPodaci->clear();
        dbtPoslovniPartnerPodatak2->clear();
        // Without a partner the place of the trip is cleared with the details, but only in an
        // edit. The event also only shows data when the header is being browsed.
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->FieldByName(QStringLiteral("MjestoIzvrsenja")).Clear();
        return;
    }
    const PodaciPartnera p = CitajPartnera(*qZaglavlja->Connection(), f.AsString());
    const QString& podaci = p.podaci;
    dbtPoslovniPartnerPodaci->setText(podaci);
    dbtPoslovniPartnerPodatak2->setText(p.podatak2);
    // The partner's details are proposed as the place of the trip, cut to 50 characters. A partner
    // without details leaves the place already entered.
    if (ado::InEditModes(qZaglavlja->State()) && !podaci.isEmpty())
        qZaglavlja->FieldByName(QStringLiteral("MjestoIzvrsenja")).SetAsString(podaci.left(50));
}

void TfrmPutniNaloziKnjizenje::qStavkeIznosPredujmaChange(ado::TField& f) {
    // The paid out amount follows the advance, rounded to two decimals: 100.456 gives 100.46. The
    // user can still change it afterwards, and an emptied advance does not change it.
    if (ado::InEditModes(qStavke->State()) && !f.IsNull())
        qStavke->FieldByName(QStringLiteral("IsplaceniPredujam")).SetAsCurrency(f.AsCurrency().roundedTo(2));
}

void TfrmPutniNaloziKnjizenje::qStavkeIznosPredujmaValutaIDChange(ado::TField& f) {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // One choice of currency serves all three amounts; a cleared currency clears the other two as
    // well.
    for (const char* s : {"IsplaceniPredujamValutaID", "VraceniPredujamValutaID"})
        qStavke->FieldByName(QString::fromLatin1(s))
            .SetValue(f.IsNull() ? QVariant() : QVariant(f.AsString()));
    for (auto* l : pnlStavkeUnos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
}

void TfrmPutniNaloziKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    // Empty amounts are replaced before the base handler runs, so an advance is not posted with a
    // null among the three.
    for (const char* s : {"IznosPredujma", "IsplaceniPredujam", "VraceniPredujam"})
        if (prazno(d, s))
            d.FieldByName(QString::fromLatin1(s)).SetAsCurrency(rtl::Currency());
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
}

// --- routes ---

bool TfrmPutniNaloziKnjizenje::osobnoVozilo() const {
    // An order without a vehicle counts as not travelled by a private car.
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() ||
        qZaglavlja->FieldByName(QStringLiteral("VoziloID")).IsNull())
        return false;
    return OsobnoVozilo(*qZaglavlja->Connection(), tekst(*qZaglavlja, "VoziloID"));
}

void TfrmPutniNaloziKnjizenje::IzracunRelacija() {
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    // A missing distance or price is passed on as missing and not as zero; IznosRelacije decides
    // what it means for the amount.
    Relacije.q->FieldByName(QStringLiteral("Ukupno"))
        .SetAsCurrency(
            IznosRelacije(osobnoVozilo(), broj(*Relacije.q, "BrojKm"), iznos(*Relacije.q, "CijenaPoKm")));
}

// Takes the kilometres of the chosen route from the register and hands them to KmRelacije with the
// mark for the way back. Kilometres typed by hand are overwritten.
void TfrmPutniNaloziKnjizenje::PostavkaKm() {
    if (!ado::InEditModes(Relacije.q->State()))
        return;
    const QString relacija = tekst(*Relacije.q, "RelacijaID");
    std::optional<double> km;
    bool cijela = false;
    if (!relacija.isEmpty())
        if (const auto r = CitajRelaciju(*Relacije.q->Connection(), relacija)) {
            km = r->km;
            cijela = r->cijela;
        }
    ado::TField& brojKm = Relacije.q->FieldByName(QStringLiteral("BrojKm"));
    // A route that is not found, or whose cijela is false, gives no kilometres, so those of the
    // former route are removed. With no route chosen the code goes on and writes what KmRelacije
    // returns for a missing distance.
    if (!relacija.isEmpty() && !cijela) {
        brojKm.Clear();
        Relacije.q->FieldByName(QStringLiteral("ZavrsnoStanjeBrojila")).Clear();
        return;
    }
    brojKm.SetAsFloat(KmRelacije(km, Relacije.q->FieldByName(QStringLiteral("PovratakNazad")).AsBoolean()));
}

// Sets the closing reading from the opening one and the kilometres. If either is missing, it
// becomes 0 once a route or kilometres are given, and otherwise stays untouched. The decimals of
// the opening reading are dropped.
void TfrmPutniNaloziKnjizenje::zavrsnoStanje() {
    const auto poc = broj(*Relacije.q, "PocetnoStanjeBrojila");
    const auto km = broj(*Relacije.q, "BrojKm");
    ado::TField& zavrsno = Relacije.q->FieldByName(QStringLiteral("ZavrsnoStanjeBrojila"));
    if (poc && km)
        zavrsno.SetAsInteger(ZavrsnoStanjeBrojila(static_cast<int>(*poc), *km));
    else if (!tekst(*Relacije.q, "RelacijaID").isEmpty() || km)
        zavrsno.SetAsInteger(0);
}

void TfrmPutniNaloziKnjizenje::qRelacijeAfterInsert(ado::TDataSet& d) {
    d.FieldByName(QStringLiteral("ID")).SetAsString(framework::NoviGUID());
    d.FieldByName(QStringLiteral("ZaglavljeID")).SetAsString(sifraZaglavlja());
    // This already runs the route's change handler, which empties the description of the route
    // shown before. The fixed starting values are written after it and so have the last word.
    d.FieldByName(QStringLiteral("PovratakNazad")).SetAsBoolean(true);
    d.FieldByName(QStringLiteral("BrojKm")).SetAsFloat(0);
    d.FieldByName(QStringLiteral("ZavrsnoStanjeBrojila")).SetAsInteger(0);
    d.FieldByName(QStringLiteral("Ukupno")).SetAsCurrency(rtl::Currency());
    const auto cijena = CijenaPoKm(*Relacije.q->Connection(), QDate::currentDate());
    // The price valid on the current day is used, not the one of the order's date. Without a price
    // for that day the field stays empty for the user.
    if (cijena)
        d.FieldByName(QStringLiteral("CijenaPoKm")).SetAsCurrency(*cijena);
    const QDateTime dan = qZaglavlja->FieldByName(QStringLiteral("DatumNaloga")).AsDateTime();
    // Both ends start at midnight of the order's date, which leaves the user only the times to set
    // for a trip of one day.
    postaviPickere(dtpRelacijeDatumPolaska, dtpRelacijeVrijemePolaska, QDateTime(dan.date(), QTime(0, 0)));
    postaviPickere(dtpRelacijeDatumDolaska, dtpRelacijeVrijemeDolaska, QDateTime(dan.date(), QTime(0, 0)));
    zavrsnoNaUlazu_ = 0;
    for (auto* l : Relacije.unos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
    if (auto* e = Relacije.unos->findChild<QWidget*>(QStringLiteral("leRelacijaOd")))
        e->setFocus();
}

// A refusal of the model: its message, then the focus in the control of its column on the page's
// entry panel, and the action stops.
void TfrmPutniNaloziKnjizenje::odbij(const framework::Odbijanje& o, QWidget* unos) {
    if (!o)
        return;
    // Translates the column named by a check into the control that shows it. A new check that
    // refuses another column needs an entry here for the focus to follow.
    static const QHash<QString, QString> kontrole = {
        {QStringLiteral("PocetnoStanjeBrojila"), QStringLiteral("dbePocetnoStanjeBrojila")},
        {QStringLiteral("DatumIVrijemeOdlaska"), QStringLiteral("dtpDatumOdlaska")},
        {QStringLiteral("Opis"), QStringLiteral("dbeOpisTroska")}};
    ShowMessage(o.poruka);
    if (auto* e = unos->findChild<QWidget*>(kontrole.value(o.polje)))
        e->setFocus();
    // Abort also ends the saving method that called this, so nothing after a refused check is
    // carried out.
    Abort();
}

void TfrmPutniNaloziKnjizenje::spremiRelaciju() {
    if (ado::InEditModes(Relacije.q->State())) {
        // The pickers are written to the fields before the odometer check. A refusal leaves the
        // row in its edit state with the times already taken over.
        Relacije.q->FieldByName(QStringLiteral("DatumIVrijemeOdlaska"))
            .SetAsDateTime(spoji(dtpRelacijeDatumPolaska, dtpRelacijeVrijemePolaska));
        Relacije.q->FieldByName(QStringLiteral("DatumIVrijemePovratka"))
            .SetAsDateTime(spoji(dtpRelacijeDatumDolaska, dtpRelacijeVrijemeDolaska));
    }
    odbij(
        ProvjeriBrojilo(broj(*Relacije.q, "PocetnoStanjeBrojila"), broj(*Relacije.q, "ZavrsnoStanjeBrojila")),
        Relacije.unos);
}

// --- per diems ---

QDateTime TfrmPutniNaloziKnjizenje::odlazak() const {
    return spoji(dtpDatumOdlaska, dtpVrijemeOdlaska);
}

QDateTime TfrmPutniNaloziKnjizenje::povratak() const {
    // The extra millisecond makes a return at the same moment as the departure later than it:
    // 08:00:00.001 against 08:00:00.000. It serves the check of the order of times only; the hours
    // and the stored value are taken without it.
    return spoji(dtpDatumPovratka, dtpVrijemePovratka, 1);
}

void TfrmPutniNaloziKnjizenje::tecajValute() {
    if (!Dnevnice.q->Active() || Dnevnice.q->IsEmpty()) {
        dbeIznosTecaja->clear();
        return;
    }
    const auto t = NajnovijiTecaj(*Dnevnice.q->Connection(), tekst(*Dnevnice.q, "ValutaID"));
    // The rate is shown with two decimals and a decimal comma, so 7.5345 becomes 7,53. The
    // calculation reads this text, so it works with the rounded rate.
    dbeIznosTecaja->setText(t ? QString::number(rtl::Currency::fromDouble(*t).roundedTo(2).toDouble(), 'f', 2)
                                    .replace(QLatin1Char('.'), QLatin1Char(','))
                              : QString());
}

// The single place where hours, count and total of a per diem are worked out. It may be called at
// any time: outside an edit it refreshes the hours box and writes no field.
void TfrmPutniNaloziKnjizenje::IzracunDnevnica() {
    if (!Dnevnice.q->Active())
        return;
    const bool uredjivanje = ado::InEditModes(Dnevnice.q->State());
    const QDateTime od = odlazak();
    // The return is joined anew without the extra millisecond, so that it cannot affect the number
    // of hours.
    const int sati = SatiDnevnice(od, spoji(dtpDatumPovratka, dtpVrijemePovratka));
    double brojDnevnica = 0;
    if (!RucniBrojDnevnica) {
        dbeBrojSati->setText(QString::number(sati));
        brojDnevnica = BrojDnevnicaPoSatima(sati);
        if (uredjivanje)
            Dnevnice.q->FieldByName(QStringLiteral("BrojDnevnica")).SetAsFloat(brojDnevnica);
    } else {
        // With a typed count the hours no longer explain it, so they are emptied. The count is
        // read from the edit itself, which holds what the user has typed so far.
        dbeBrojSati->clear();
        if (auto* e = Dnevnice.unos->findChild<QLineEdit*>(QStringLiteral("dbeBrojDnevnica")))
            brojDnevnica = UpisaniBrojDnevnica(e->text());
    }
    QString t = dbeIznosTecaja->text().trimmed();
    // Turns the shown form into a plain number: the points between thousands go first and then the
    // comma becomes a point, so 1.234,56 is read as 1234.56. In the other order the decimal point
    // would be lost as well.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    const rtl::Currency tecaj = rtl::Currency::parse(t).value_or(rtl::Currency());
    // Whether the currency is the domestic one is judged on the day of departure, since that can
    // depend on the date.
    const bool domaca = DomacaValuta(*Dnevnice.q->Connection(), tekst(*Dnevnice.q, "ValutaID"), od.date());
    const IznosiDnevnice r =
        IzracunIznosaDnevnice(brojDnevnica, iznos(*Dnevnice.q, "IznosDnevnice"), domaca, tecaj);
    if (uredjivanje)
        Dnevnice.q->FieldByName(QStringLiteral("UkupanIznos")).SetAsCurrency(r.ukupno);
}

// A count typed by the clerk stands until the dates change again.
void TfrmPutniNaloziKnjizenje::dbeBrojDnevnicaChange() {
    // The flag must be set before the calculation, which would otherwise replace the typed count
    // by the one from the hours.
    RucniBrojDnevnica = true;
    IzracunDnevnica();
}

// A per diem opened for editing shows its dates, times, rate and hours; the count follows the dates.
void TfrmPutniNaloziKnjizenje::qDnevniceAfterEdit(ado::TDataSet& d) {
    RucniBrojDnevnica = false;
    // The pickers are filled without signals, so opening a per diem does not yet recalculate
    // anything.
    postaviPickere(dtpDatumOdlaska, dtpVrijemeOdlaska,
                   d.FieldByName(QStringLiteral("DatumIVrijemeOdlaska")).AsDateTime());
    postaviPickere(dtpDatumPovratka, dtpVrijemePovratka,
                   d.FieldByName(QStringLiteral("DatumIVrijemePovratka")).AsDateTime());
    tecajValute();
    dbeBrojSati->setText(d.FieldByName(QStringLiteral("BrojSati")).AsString());
}

void TfrmPutniNaloziKnjizenje::qDnevniceAfterInsert(ado::TDataSet& d) {
    d.FieldByName(QStringLiteral("ID")).SetAsString(framework::NoviGUID());
    d.FieldByName(QStringLiteral("ZaglavljeID")).SetAsString(sifraZaglavlja());
    const Postavke p = VazecePostavke(*Dnevnice.q->Connection());
    // Writing the mark runs its handler, which brings the rate and the currency from the price
    // list. That is why the exchange rate is read only further down.
    if (!p.OznakaDnevnicaID.isEmpty())
        d.FieldByName(QStringLiteral("OznakaDnevnica")).SetAsString(p.OznakaDnevnicaID);
    // The traveller of the order is proposed, but the per diem keeps its own employee, who may be
    // changed.
    if (!qZaglavlja->FieldByName(QStringLiteral("DjelatnikID")).IsNull())
        d.FieldByName(QStringLiteral("DjelatnikID")).SetAsString(tekst(*qZaglavlja, "DjelatnikID"));
    const ado::TField& datum = qZaglavlja->FieldByName(QStringLiteral("DatumNaloga"));
    // An order without a date starts from the present moment, otherwise from midnight of the
    // order's date. Departure and return begin equal.
    const QDateTime pocetak =
        datum.IsNull() ? QDateTime::currentDateTime() : QDateTime(datum.AsDateTime().date(), QTime());
    postaviPickere(dtpDatumOdlaska, dtpVrijemeOdlaska, pocetak);
    postaviPickere(dtpDatumPovratka, dtpVrijemePovratka, pocetak);
    RucniBrojDnevnica = false;
    tecajValute();
    for (auto* l : Dnevnice.unos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
    // The dates were set without signals, so the calculation has to be started by hand, after the
    // rate is in its box.
    IzracunDnevnica();
    if (auto* e = Dnevnice.unos->findChild<QWidget*>(QStringLiteral("leDnevniceDjelatnikIme")))
        e->setFocus();
}

void TfrmPutniNaloziKnjizenje::spremiDnevnicu() {
    // The order of the two times is checked first, because the comparison with other per diems
    // needs a sensible period.
    odbij(ProvjeriVrijemeDnevnice(odlazak(), povratak()), Dnevnice.unos);
    if (!ado::InEditModes(Dnevnice.q->State()))
        return;
    // Looks for another per diem of the same employee in the same time. The return is passed
    // without the millisecond, as it will be stored.
    odbij(ProvjeriPreklapanjeDnevnice(*Dnevnice.q->Connection(), ro_, sifraZaglavlja(),
                                      tekst(*Dnevnice.q, "DjelatnikID"), odlazak(),
                                      spoji(dtpDatumPovratka, dtpVrijemePovratka)),
          Dnevnice.unos);
    // Brings the count and the total up to date before the post, in line with the dates that are
    // written just below.
    IzracunDnevnica();
    Dnevnice.q->FieldByName(QStringLiteral("DatumIVrijemeOdlaska")).SetAsDateTime(odlazak());
    Dnevnice.q->FieldByName(QStringLiteral("DatumIVrijemePovratka"))
        .SetAsDateTime(spoji(dtpDatumPovratka, dtpVrijemePovratka));
    if (RucniBrojDnevnica) {
        // A typed count has no hours behind it, so the column is stored as null.
        // qDnevniceAfterEdit then shows an empty box.
        Dnevnice.q->FieldByName(QStringLiteral("BrojSati")).Clear();
        if (auto* e = Dnevnice.unos->findChild<framework::TDBEdit*>(QStringLiteral("dbeBrojDnevnica"))) {
            // The typed text first, so that the post does not write it over the normalised count.
            const QString upisano = e->text();
            e->UpdateRecord();
            Dnevnice.q->FieldByName(QStringLiteral("BrojDnevnica")).SetAsFloat(UpisaniBrojDnevnica(upisano));
        }
    } else {
        // Stores the same whole hours the count was calculated from.
        Dnevnice.q->FieldByName(QStringLiteral("BrojSati"))
            .SetAsInteger(SatiDnevnice(odlazak(), spoji(dtpDatumPovratka, dtpVrijemePovratka)));
    }
}

// --- costs ---

void TfrmPutniNaloziKnjizenje::qTroskoviAfterInsert(ado::TDataSet& d) {
    d.FieldByName(QStringLiteral("ID")).SetAsString(framework::NoviGUID());
    d.FieldByName(QStringLiteral("ZaglavljeID")).SetAsString(sifraZaglavlja());
    const QString valuta = VazecePostavke(*Troskovi.q->Connection()).ValutaID;
    // The currency of the settings is proposed for a new cost; without one the column is null and
    // the user chooses.
    if (valuta.isEmpty())
        d.FieldByName(QStringLiteral("ValutaID")).Clear();
    else
        d.FieldByName(QStringLiteral("ValutaID")).SetAsString(valuta);
    for (auto* l : Troskovi.unos->findChildren<framework::TKWLookupEdit*>())
        l->PrikaziPolje();
    if (auto* e = Troskovi.unos->findChild<QWidget*>(QStringLiteral("dbeOpisTroska")))
        e->setFocus();
}

void TfrmPutniNaloziKnjizenje::spremiTrosak() {
    // The description is the one thing checked here. A refusal puts the focus on it and ends the
    // saving before the amount is touched.
    odbij(ProvjeriTrosak(tekst(*Troskovi.q, "Opis")), Troskovi.unos);
    // An amount is stored with two decimals, so 12.346 becomes 12.35; a missing one stays missing
    // and is not turned into zero.
    if (ado::InEditModes(Troskovi.q->State()) && !prazno(*Troskovi.q, "Iznos"))
        Troskovi.q->FieldByName(QStringLiteral("Iznos"))
            .SetAsCurrency(Troskovi.q->FieldByName(QStringLiteral("Iznos")).AsCurrency().roundedTo(2));
}

} // namespace payroll::putni
