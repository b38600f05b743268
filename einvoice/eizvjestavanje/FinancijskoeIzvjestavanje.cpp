/*
 * Builds the e-reporting form and runs its work: the filter controls are turned into one filter
 * value, that value into SQL for the three payment lists, and the marked rows of the active list
 * into records for sending. Opening the form, the show button, F5 and a finished send all end in
 * the same reload. The tab index ties the parts together: it picks the active grid and query, the
 * kind of record built and whether a page may be reported at all. The two open-item pages ignore
 * the filter and stay hidden until a reload finds rows for them. All queries run on the shared
 * connection that the posrednici module supplies.
 */
#include "einvoice/eizvjestavanje/FinancijskoeIzvjestavanje.h"

#include "einvoice/posrednici/Posrednici.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace einvoice::eizvjestavanje {

namespace {

// Reads a date typed the local way, with or without the closing dot: "5.3.2025." loses its last
// character and parses as 5 March 2025. Empty or unparsable text gives nullopt, so a mistyped
// bound reaches the filter exactly like one left blank.
std::optional<QDate> datumIzvjestavanja(const QLineEdit* e) {
    QString t = e->text().trimmed();
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<double> iznosIzvjestavanja(const QCheckBox* cb, const QLineEdit* e) {
    if (!cb->isChecked())
        return std::nullopt;
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// Reads a cell by row number without moving the query's current record, unlike the SetRecNo used
// when rows are collected for sending. A column the query lacks gives an empty string.
QString poljeRetka(ado::TADOQuery* q, int red, const char* polje) {
    ado::TField* f = q->FindField(QLatin1String(polje));
    return f ? q->ValueAt(red, f->Index()).toString() : QString();
}

} // namespace

TfrmeIzvjestavanje::TfrmeIzvjestavanje(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), PrefiksTablice(PrefiksEIzvjestavanja(modul)) {
    setObjectName(QStringLiteral("TfrmeIzvjestavanje"));
    SetCaption(QStringLiteral("eIzvještavanje"));
    auto* glavni = new QVBoxLayout(this);

    pcFilter = new QTabWidget(this);
    auto* osnovno = new QWidget(pcFilter);
    auto* mreza = new QGridLayout(osnovno);
    auto* gPartner = new QGroupBox(QStringLiteral("Poslovni partner:"), osnovno);
    auto* lp = new QHBoxLayout(gPartner);
    // Radio buttons exclude each other among siblings of one parent, so each group box forms its
    // own independent choice without a QButtonGroup.
    rbSviPartneri = new QRadioButton(QStringLiteral("&Svi"), gPartner);
    rbJedanPartner = new QRadioButton(gPartner);
    cmbPartner = new QComboBox(gPartner);
    lp->addWidget(rbSviPartneri);
    lp->addWidget(rbJedanPartner);
    lp->addWidget(cmbPartner, 1);
    rbSviPartneri->setChecked(true);
    mreza->addWidget(gPartner, 0, 0, 1, 2);
    // Builds one date-range group and hands the new widgets back through the reference parameters,
    // which are bound to the form's members. The members are therefore set only once the call has
    // run.
    auto period = [osnovno](const QString& naslov, QRadioButton*& svi, QRadioButton*& od, QLineEdit*& e1,
                            QLineEdit*& e2) {
        auto* g = new QGroupBox(naslov, osnovno);
        auto* l = new QHBoxLayout(g);
        svi = new QRadioButton(QStringLiteral("&Svi"), g);
        od = new QRadioButton(QStringLiteral("&Od datuma:"), g);
        e1 = new QLineEdit(g);
        e2 = new QLineEdit(g);
        for (QWidget* w :
             std::initializer_list<QWidget*>{svi, od, e1, new QLabel(QStringLiteral("Do datuma:"), g), e2})
            l->addWidget(w);
        svi->setChecked(true);
        // Typing in either date box switches the group to the range choice. textEdited fires for
        // user input only, so dates set from code do not move the radio button. The handler copies
        // the pointer, which must already be assigned at this point.
        for (QLineEdit* e : {e1, e2})
            QObject::connect(e, &QLineEdit::textEdited, od, [od] { od->setChecked(true); });
        return g;
    };
    mreza->addWidget(period(QStringLiteral("Datum računa:"), rbRacunSvi, rbRacunOd, edtRacunOd, edtRacunDo),
                     1, 0);
    mreza->addWidget(period(QStringLiteral("Datum knjiženja:"), rbKnjizenjeSvi, rbKnjizenjeOd, edtKnjizenjeOd,
                            edtKnjizenjeDo),
                     2, 0);
    mreza->addWidget(
        period(QStringLiteral("Datum naplate:"), rbNaplataSvi, rbNaplataOd, edtNaplataOd, edtNaplataDo), 3,
        0);
    auto* gStatus = new QGroupBox(QStringLiteral("Status:"), osnovno);
    auto* ls = new QVBoxLayout(gStatus);
    rbStatusSve = new QRadioButton(QStringLiteral("&Sve"), gStatus);
    rbPrijavljeno = new QRadioButton(QStringLiteral("&Prijavljeno"), gStatus);
    rbNijePrijavljeno = new QRadioButton(QStringLiteral("Nije prijavljeno"), gStatus);
    for (QRadioButton* b : {rbStatusSve, rbPrijavljeno, rbNijePrijavljeno})
        ls->addWidget(b);
    rbStatusSve->setChecked(true);
    mreza->addWidget(gStatus, 1, 1);
    auto* gIznos = new QGroupBox(QStringLiteral("Iznos:"), osnovno);
    auto* li = new QGridLayout(gIznos);
    cbVeciOd = new QCheckBox(QStringLiteral("Veći od:"), gIznos);
    cbManjiOd = new QCheckBox(QStringLiteral("Manji od:"), gIznos);
    edtVeciOd = new QLineEdit(QStringLiteral("0,00"), gIznos);
    edtManjiOd = new QLineEdit(QStringLiteral("0,00"), gIznos);
    // Accepts digits, plus, minus and comma while typing, so a dot cannot be entered. The pattern
    // does not ensure a well-formed number: "1,2,3" passes here and later converts to 0.
    for (QLineEdit* e : {edtVeciOd, edtManjiOd})
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+,\\-]*")), e));
    li->addWidget(cbVeciOd, 0, 0);
    li->addWidget(edtVeciOd, 0, 1);
    li->addWidget(cbManjiOd, 1, 0);
    li->addWidget(edtManjiOd, 1, 1);
    mreza->addWidget(gIznos, 2, 1, 2, 1);
    pcFilter->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* vrh = new QHBoxLayout;
    vrh->addWidget(pcFilter, 1);
    btnPrikazi = new QPushButton(QStringLiteral("Prikaži"), this);
    vrh->addWidget(btnPrikazi, 0, Qt::AlignBottom);
    glavni->addLayout(vrh);

    pcPopisi = new QTabWidget(this);
    // Creates a query, its read-only grid and its tab in one go, storing both pointers in the
    // members passed by reference. The three payment lists share these columns, so their SQL has
    // to deliver the same field names.
    auto grid = [this](const QString& naslov, ado::TADOQuery*& q, framework::TDBGrid*& g, const char* ime) {
        q = AddQuery(QString::fromLatin1(ime));
        q->SetConnection(&posrednici::vezaPosrednika());
        g = new framework::TDBGrid(pcPopisi);
        g->SetEditing(false);
        // Extended selection allows several rows to be marked with Ctrl or Shift; sending works on
        // that selection.
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->SetDataSource(AddDataSource(q));
        g->SetColumns({{QStringLiteral("NazivDokIRA"), QStringLiteral("Dokument IRA")},
                       {QStringLiteral("DatumKnjizenja"), QStringLiteral("Datum knjiženja")},
                       {QStringLiteral("BrojDokIRA"), QStringLiteral("Broj IRA")},
                       {QStringLiteral("BrojDokumenta"), QStringLiteral("Broj računa")},
                       {QStringLiteral("DatumIzdavanja"), QStringLiteral("Datum računa")},
                       {QStringLiteral("OibPrimatelja"), QStringLiteral("Oib kupca")},
                       {QStringLiteral("DatumNaplate"), QStringLiteral("Datum naplate")},
                       {QStringLiteral("NaplaceniIznos"), QStringLiteral("Naplaćeno")},
                       {QStringLiteral("NacinPlacanja"), QStringLiteral("NP")},
                       {QStringLiteral("NazivDokPlacanja"), QStringLiteral("Dokument naplate")},
                       {QStringLiteral("BrojDokPlacanja"), QStringLiteral("Broj naplate")},
                       {QStringLiteral("StatusPrijave"), QStringLiteral("Status")},
                       {QStringLiteral("DatumPrijave"), QStringLiteral("Datum prijave")},
                       {QStringLiteral("PrijavaID"), QStringLiteral("Referenca")},
                       {QStringLiteral("NazivPrimatelja"), QStringLiteral("Poslovni partner")}});
        pcPopisi->addTab(g, naslov);
        // A click on a refused status shows the tax administration's text of its code.
        connect(g, &QAbstractItemView::clicked, this, [q](const QModelIndex& i) {
            const QString status = poljeRetka(q, i.row(), "StatusPrijave");
            // "NEUSPJEH" is 8 characters long, so mid(9) skips the word and one separator and
            // leaves the code that follows. This relies on the status starting with that word.
            if (status.contains(QLatin1String("NEUSPJEH")))
                framework::ShowMessage(PrikaziGreskuNeuspjehaPrijave(status.mid(9)));
        });
    };
    // The order of these calls and of the two further down fixes the tab indexes 0 to 4. The
    // active grid and query lookups, the reload, the row collection and the progress titles all
    // use those numbers, so a page moved or inserted here must be changed there too.
    grid(QStringLiteral("Veze"), qMain, grdMain, "qMain");
    grid(QStringLiteral("Veze Iks"), qMainIks, grdMainIks, "qMainIks");
    grid(QStringLiteral("Odveze"), qMainOdveze, grdMainOdveze, "qMainOdveze");
    // The open-item pages have their own columns and no click handler. The caption of the amount
    // column is a parameter because one page shows the open debit and the other the open credit.
    auto otvorene = [this](const QString& naslov, const QString& iznos, ado::TADOQuery*& q,
                           framework::TDBGrid*& g, const char* ime) {
        q = AddQuery(QString::fromLatin1(ime));
        q->SetConnection(&posrednici::vezaPosrednika());
        g = new framework::TDBGrid(pcPopisi);
        g->SetEditing(false);
        g->SetDataSource(AddDataSource(q));
        g->SetColumns({{QStringLiteral("OtvoreniIznos"), iznos},
                       {QStringLiteral("NazivDokumenta"), QStringLiteral("Dokument")},
                       {QStringLiteral("BrojDokumenta"), QStringLiteral("Zaglavlje")},
                       {QStringLiteral("DatumDokumenta"), QStringLiteral("Datum zaglavlja")},
                       {QStringLiteral("BrojStavke"), QStringLiteral("Stavka")},
                       {QStringLiteral("Opis"), QStringLiteral("Opis")},
                       {QStringLiteral("PoslovniPartner"), QStringLiteral("Poslovni partner")}});
        // addTab returns the index of the new page, which is hidden at once. A hidden tab keeps
        // its index, so 3 and 4 stay valid whether or not the pages are visible.
        pcPopisi->setTabVisible(pcPopisi->addTab(g, naslov), false);
    };
    otvorene(QStringLiteral("Otvoreni URA"), QStringLiteral("Dugovni otvoren"), qOtvoreniURA, grdOtvoreniURA,
             "qOtvoreniURA");
    otvorene(QStringLiteral("Otvoreni IRA"), QStringLiteral("Potražni otvoren"), qOtvoreniIRA, grdOtvoreniIRA,
             "qOtvoreniIRA");
    glavni->addWidget(pcPopisi, 1);

    auto* dno = new QHBoxLayout;
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), this);
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), this);
    btnPrijaviNaplate = new QPushButton(QStringLiteral("Prijavi naplate u eIzvještavaje"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnSelecAll);
    dno->addWidget(btnUnselectAll);
    dno->addWidget(new QLabel(QStringLiteral("Ctrl + Klik"), this));
    dno->addWidget(new QLabel(QStringLiteral("- označuje / odoznačuje"), this));
    dno->addStretch();
    dno->addWidget(btnPrijaviNaplate);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { OnFilterChange(false); });
    framework::On(btnPrijaviNaplate, &QPushButton::clicked, this, [this] { btnPrijaviNaplateClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnSelecAll, &QPushButton::clicked, this, [this] {
        // Select-all acts only on an open query with rows; on a closed or empty list the button
        // does nothing.
        if (aktivniUpit()->Active() && !aktivniUpit()->IsEmpty())
            aktivniGrid()->selectAll();
    });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { aktivniGrid()->clearSelection(); });
    resize(1100, 700);
}

// Looks up the tax number of the current organisation in the database on every call. Callers that
// need it for many rows fetch it once beforehand.
QString TfrmeIzvjestavanje::oibSubjekta() const {
    return framework::Skalar(posrednici::vezaPosrednika(),
                             QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                             {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
        .toString();
}

// Must stay in step with aktivniUpit: the same index has to give a grid and the query that feeds
// it, since selected row numbers from one are used as record numbers in the other. Index 0, and -1
// for no page, fall to the default.
framework::TDBGrid* TfrmeIzvjestavanje::aktivniGrid() const {
    switch (pcPopisi->currentIndex()) {
    case 1:
        return grdMainIks;
    case 2:
        return grdMainOdveze;
    case 3:
        return grdOtvoreniURA;
    case 4:
        return grdOtvoreniIRA;
    default:
        return grdMain;
    }
}

ado::TADOQuery* TfrmeIzvjestavanje::aktivniUpit() const {
    switch (pcPopisi->currentIndex()) {
    case 1:
        return qMainIks;
    case 2:
        return qMainOdveze;
    case 3:
        return qOtvoreniURA;
    case 4:
        return qOtvoreniIRA;
    default:
        return qMain;
    }
}

// The order matters: the partner list, the default payment period and its radio button are set
// first, because the closing reload reads its filter from these controls.
void TfrmeIzvjestavanje::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - eIzvještavanje"));
    pcPopisi->setCurrentIndex(0);
    pcFilter->setCurrentIndex(0);
    // The partners of the entity's e-reporting payments.
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    // Wraps the first list's own query, built with an empty filter, as a subquery. The box thus
    // offers partners that occur in that list, whatever the filter controls say.
    q.SQL.SetText(QStringLiteral("SELECT DISTINCT PoslovniPartnerID, NazivPrimatelja FROM (") +
                  UpitVeza(PrefiksTablice, {}, posrednici::radnaOrganizacijaPosrednika()) +
                  QStringLiteral(") v WHERE PoslovniPartnerID IS NOT NULL ORDER BY NazivPrimatelja"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cmbPartner->addItem(q.FieldByName(QStringLiteral("NazivPrimatelja")).AsString(),
                            q.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString());
    // A combo box selects the first item added to it. Clearing that leaves no partner chosen,
    // which filter() recognises by the negative index.
    cmbPartner->setCurrentIndex(-1);
    // The previous calendar month (December of last year in January).
    const QDate prosli = QDate::currentDate().addMonths(-1);
    // addMonths shortens the day where needed, so 31 March 2025 becomes 28 February 2025 and the
    // month is still right. The two boxes then hold 01.02.2025. and 28.02.2025.
    edtNaplataOd->setText(
        shell::PrviDanMjeseca(prosli.month(), prosli.year()).toString(QStringLiteral("dd.MM.yyyy.")));
    edtNaplataDo->setText(
        shell::ZadnjiDanMjeseca(prosli.month(), prosli.year()).toString(QStringLiteral("dd.MM.yyyy.")));
    // Has to be set explicitly, since setText does not emit textEdited and so does not trigger the
    // automatic switch to the range.
    rbNaplataOd->setChecked(true);
    OnFilterChange(true);
}

void TfrmeIzvjestavanje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (key == Qt::Key_F5)
        OnFilterChange(false);
}

FilterNaplata TfrmeIzvjestavanje::filter() const {
    FilterNaplata f;
    // With the single-partner choice set but nothing picked, both partner fields keep their
    // defaults, as if all partners were chosen. Otherwise the ID and the tax number are filled
    // together.
    if (rbJedanPartner->isChecked() && cmbPartner->currentIndex() >= 0) {
        f.partnerID = cmbPartner->currentData().toString();
        f.partnerOib =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = :id"),
                              {{QStringLiteral("id"), f.partnerID}})
                .toString();
    }
    // The boxes count only while the range choice is set. Each bound is read on its own, so a
    // range may be open at either end.
    if (rbRacunOd->isChecked()) {
        f.racunOd = datumIzvjestavanja(edtRacunOd);
        f.racunDo = datumIzvjestavanja(edtRacunDo);
    }
    if (rbKnjizenjeOd->isChecked()) {
        f.knjizenjeOd = datumIzvjestavanja(edtKnjizenjeOd);
        f.knjizenjeDo = datumIzvjestavanja(edtKnjizenjeDo);
    }
    if (rbNaplataOd->isChecked()) {
        f.naplataOd = datumIzvjestavanja(edtNaplataOd);
        f.naplataDo = datumIzvjestavanja(edtNaplataDo);
    }
    f.status = rbPrijavljeno->isChecked()       ? FilterNaplata::Status::Prijavljeno
               : rbNijePrijavljeno->isChecked() ? FilterNaplata::Status::NijePrijavljeno
                                                : FilterNaplata::Status::Sve;
    f.veciOd = iznosIzvjestavanja(cbVeciOd, edtVeciOd);
    f.manjiOd = iznosIzvjestavanja(cbManjiOd, edtManjiOd);
    return f;
}

// Reloads all five lists, not just the visible one. Init is true only when the form opens, and it
// affects nothing but the notice at the end.
void TfrmeIzvjestavanje::OnFilterChange(bool Init) {
    const FilterNaplata f = filter();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    // The filter is read once, and all three statements are built before the first query is
    // closed, so the lists share the same criteria. The third takes the organisation's tax number
    // where the other two take its ID.
    for (auto [q, sql] : {std::pair{qMain, UpitVeza(PrefiksTablice, f, ro)},
                          std::pair{qMainIks, UpitVezaIks(PrefiksTablice, f, ro)},
                          std::pair{qMainOdveze, UpitOdveza(PrefiksTablice, f, oibSubjekta())}}) {
        q->Close();
        q->SQL.SetText(sql);
        q->Open();
    }
    // Items still open on the URA and IRA accounts up to the end of the previous month: a page
    // with rows is shown (and stays shown) and named in the notice.
    const QDate prosli = QDate::currentDate().addMonths(-1);
    // The cut-off follows today's date and not the period in the filter: on any day in March 2025
    // it is 28 February 2025.
    const QDate doDana = shell::ZadnjiDanMjeseca(prosli.month(), prosli.year());
    QString obavijest;
    // Pairs each query with its ledger book, its tab index and its notice text. The indexes 3 and
    // 4 depend on the order in which the constructor adds the pages.
    const struct {
        ado::TADOQuery* q;
        QString knjiga;
        int stranica;
        QString tekst;
    } otvoreni[] = {
        {qOtvoreniURA, QStringLiteral("URA"), 3, QStringLiteral("Postoje otvorene stavke sa kontom URA.")},
        {qOtvoreniIRA, QStringLiteral("IRA"), 4, QStringLiteral("Postoje otvorene stavke sa kontom IRA.")},
    };
    for (const auto& o : otvoreni) {
        o.q->Close();
        o.q->SQL.SetText(UpitOtvorenihStavki(PrefiksTablice, o.knjiga, ro, doDana));
        o.q->Open();
        if (!o.q->IsEmpty()) {
            pcPopisi->setTabVisible(o.stranica, true);
            obavijest += QStringLiteral("\r\n\r\n") + o.tekst;
        }
    }
    // Each text is appended with blank lines in front, so two notices come out separated and
    // trimming removes the leading gap. Later reloads still reveal pages but show no message.
    if (Init && !obavijest.trimmed().isEmpty())
        framework::ShowMessage(obavijest.trimmed());
}

// Turns the selection into records for sending, with the field names and record kind depending on
// the page. Although const, it moves the current record of the active query. A closed query or an
// open-item page gives an empty list.
QList<NaplataZaPrijavu> TfrmeIzvjestavanje::OznaceneNaplate() const {
    QList<NaplataZaPrijavu> r;
    ado::TADOQuery* q = aktivniUpit();
    const int stranica = pcPopisi->currentIndex();
    // The open items are only shown: nothing of them is reported.
    if (!q->Active() || stranica > 2)
        return r;
    const QString oib = oibSubjekta();
    for (const QModelIndex& i : aktivniGrid()->selectionModel()->selectedRows()) {
        // The row is made current so that its fields are read with their types.
        q->SetRecNo(i.row() + 1);
        auto polje = [q](const char* ime) {
            ado::TField* f = q->FindField(QLatin1String(ime));
            return f ? f->AsString() : QString();
        };
        NaplataZaPrijavu p;
        p.id = polje(stranica == 2 ? "OdvezeID" : "VezaID");
        // On the third page every row is "Odveza". On the second, a row whose Prvi is false
        // becomes "Veza2" and one with Prvi true stays "Veza", as does everything on the first
        // page. The page test comes before the Prvi test, so that field is read only on the second
        // page.
        p.vrsta = stranica == 2 ? QStringLiteral("Odveza")
                  : stranica == 1 && !q->FieldByName(QStringLiteral("Prvi")).AsBoolean()
                      ? QStringLiteral("Veza2")
                      : QStringLiteral("Veza");
        p.status = polje("StatusPrijave");
        const double iznos = q->FieldByName(QStringLiteral("NaplaceniIznos")).AsFloat();
        // The values are matched by position, so their order must follow the fields of the target
        // structure. Dates are passed as ISO text, such as 2025-02-28, whatever format the grid
        // shows.
        p.naplata = {polje("BrojDokumenta"),
                     q->FieldByName(QStringLiteral("DatumIzdavanja"))
                         .AsDateTime()
                         .toString(QStringLiteral("yyyy-MM-dd")),
                     oib,
                     polje("OibPrimatelja"),
                     q->FieldByName(QStringLiteral("DatumNaplate"))
                         .AsDateTime()
                         .toString(QStringLiteral("yyyy-MM-dd")),
                     IznosNaplate(stranica == 2 ? -iznos : iznos),
                     polje("NacinPlacanja")};
        r << p;
    }
    return r;
}

void TfrmeIzvjestavanje::btnPrijaviNaplateClick() {
    // The rows are copied out before anything else, since the reload further down closes the
    // queries they come from.
    const QList<NaplataZaPrijavu> retci = OznaceneNaplate();
    QString poruka;
    {
        // The inner block limits the life of the progress window: it is destroyed before the lists
        // reload and the message box opens. With nothing marked no window is created, but the call
        // below still runs and supplies the message.
        std::unique_ptr<framework::TfrmProgressKruzni> zauzeto;
        if (!retci.isEmpty()) {
            zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
            const QString naslovi[] = {QStringLiteral("eIzvještavanje - Veze"),
                                       QStringLiteral("eIzvještavanje - VezeIks"),
                                       QStringLiteral("eIzvještavanje - Odveze")};
            zauzeto->setWindowTitle(naslovi[qBound(0, pcPopisi->currentIndex(), 2)]);
            zauzeto->labPoruka->setText(QStringLiteral("Prijava naplata u eIzvještavanje"));
            // Lets the new window paint itself before the sending call occupies this thread.
            QCoreApplication::processEvents();
        }
        poruka = PrijaviOznacene(PrefiksTablice, retci, oibSubjekta());
    }
    // Reloading first means the lists behind the message already come from a fresh query. The
    // current filter still applies, so a row whose status has changed may drop out of the list.
    OnFilterChange(false);
    framework::ShowMessage(poruka);
}

} // namespace einvoice::eizvjestavanje
