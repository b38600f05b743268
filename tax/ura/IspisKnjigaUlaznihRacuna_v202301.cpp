/*
 * Builds the tabbed options form for printing the book of incoming invoices, checks what was
 * chosen, then fetches the rows, writes the report and, if asked, saves the XML file. The ledger
 * description k_ and the edition izdanje_ decide which controls show and which branches run. The
 * constructor builds the pages before it connects their signals, and FormShow fills them from the
 * database. btnPrikaziClick turns the widgets into OpcijeURA and IzgledURA and passes these to the
 * fetching and printing functions. The XML path, invoices, header and lines are static, so the
 * windows of this form share them.
 */
#include "tax/ura/IspisKnjigaUlaznihRacuna_v202301.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/MaticniPodaciPDV.h"
#include "tax/ura/DonosPlaceni.h"
#include "tax/ura/IspisKnjigePDV.h"
#include "tax/ura/KnjigaURAHtml.h"
#include "tax/ura/KnjigaURAVarijante.h"
#include "tax/ura/NumeriranjeURA.h"
#include "tax/ura/OdabirURA.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>
#include <utility>

namespace tax::ura {

// One set for all windows of the form. FormShow sets the folder; the print replaces the file name,
// the invoices, the header and the lines. The print lock at the top of btnPrikaziClick keeps two
// windows from filling them at the same time.
QString TfrmIspisKnjigaUlaznihRacuna_v202301::XmlPutanja;
QString TfrmIspisKnjigaUlaznihRacuna_v202301::XmlDatoteka;
RacuniXml TfrmIspisKnjigaUlaznihRacuna_v202301::XmlRacuni;
ZaglavljeURA TfrmIspisKnjigaUlaznihRacuna_v202301::XmlZaglavlje;
XmlRedovi TfrmIspisKnjigaUlaznihRacuna_v202301::XmlLinije;

namespace {

// The button gets no parent here; the layout it is put in later hands it to its page. The group
// makes the choice exclusive, so buttons of separate questions need separate groups even when they
// sit on one page.
QRadioButton* radio(const QString& natpis, const char* ime, QButtonGroup* grupa) {
    auto* r = new QRadioButton(natpis);
    r->setObjectName(QLatin1String(ime));
    grupa->addButton(r);
    return r;
}

QCheckBox* kvacica(const QString& natpis, const char* ime) {
    auto* c = new QCheckBox(natpis);
    c->setObjectName(QLatin1String(ime));
    return c;
}

framework::TKWDateEdit* datumskoPolje(const char* ime) {
    auto* d = new framework::TKWDateEdit;
    d->setObjectName(QLatin1String(ime));
    return d;
}

QLineEdit* polje(const char* ime, const QString& tekst = {}) {
    auto* e = new QLineEdit(tekst);
    e->setObjectName(QLatin1String(ime));
    return e;
}

// Selecting from code runs the click handler as the user's click does; deselecting runs nothing.
void odaberi(QRadioButton* r) {
    // The test ends the handlers that select one another. Clicking rbNeplaceniSvi selects
    // rbNeplaceni, whose handler asks for rbNeplaceniSvi again; that one is already checked, so
    // the chain stops there.
    if (!r->isChecked())
        r->click();
}
// click() toggles the box, so it may be called only when the state differs from the wanted one. It
// works on a hidden box too, but does nothing on a disabled one.
void oznaci(QCheckBox* c, bool da) {
    if (c->isChecked() != da)
        c->click();
}
// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the one
// call and then restored. The button must belong to a group, as those made by radio() do.
void ponisti(QRadioButton* r) {
    if (!r->isChecked())
        return;
    QButtonGroup* g = r->group();
    g->setExclusive(false);
    r->setChecked(false);
    g->setExclusive(true);
}

// A mouse event of one kind on one widget runs the action (the form's own filter sees the
// whole application's events, so the widget gets a filter of its own).
class FilterDogadaja : public QObject {
public:
    // The watched widget becomes the filter's parent, so the filter lives as long as the widget
    // and needs no other owner.
    FilterDogadaja(QWidget* w, QEvent::Type vrsta, std::function<void(QMouseEvent*)> akcija)
        : QObject(w), vrsta_(vrsta), akcija_(std::move(akcija)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The event is cast to QMouseEvent without a check, so vrsta must be one of the mouse
        // event types.
        if (o == parent() && e->type() == vrsta_)
            framework::Guard([this, e] { akcija_(static_cast<QMouseEvent*>(e)); });
        // False lets the event go on to the widget, which therefore behaves as it would without
        // the filter.
        return false;
    }

private:
    QEvent::Type vrsta_;
    std::function<void(QMouseEvent*)> akcija_;
};

// The pointer is dropped on purpose: the constructor has already given the filter to the widget.
// Useful for widgets with no click signal of their own, such as a label or a plain panel.
void naDogadaj(QWidget* w, QEvent::Type vrsta, std::function<void(QMouseEvent*)> akcija) {
    new FilterDogadaja(w, vrsta, std::move(akcija));
}

// The report writer as the book's output.
class IzlazIzvjestaja : public IzlazKnjige {
public:
    void Pisi(const QString& r) override { framework::izvjestaj::RepWrite(r, true); }
    void Parametar(const QString& t) override { framework::izvjestaj::RepAppend(t); }
    void Zaglavlje(const QString& v, const QString& n) override { framework::izvjestaj::RepHeader(v, n); }
    // Runs the waiting events in the middle of printing, so the windows stay alive during a long
    // book. The user can therefore click while the rows are being written, which is why the print
    // button is disabled and the print lock held until the print is over.
    bool Korak() override {
        QCoreApplication::processEvents();
        return framework::izvjestaj::RepStep();
    }
    void Upozorenje(const QString& t) override { framework::ShowMessage(t); }
};

// Drops the time part. The result can be an invalid date, so a caller that needs a real one must
// test it, as ispravan does.
QDate datum(const framework::TKWDateEdit* e) {
    return e->Date().toDate();
}

// A valid date or the empty mask, and not empty where a date is needed.
bool ispravan(const framework::TKWDateEdit* e) {
    // Both tests are needed: DateValid also accepts the empty mask, which datum then turns into an
    // invalid date.
    return e->DateValid() && datum(e).isValid();
}

} // namespace

// Later code recognises the 2013.07 edition by comparing the address of izdanje_ with that of
// Izdanje201307(), so the caller must pass that very object; a copy with equal content would count
// as another edition. The XML form is fixed here for the life of the window: version "1.0" takes
// ObrazacURA_v10, any other value ObrazacURA_v20.
TfrmIspisKnjigaUlaznihRacuna_v202301::TfrmIspisKnjigaUlaznihRacuna_v202301(QWidget* owner,
                                                                           const KnjigovodstvoURA& k,
                                                                           const IzdanjeURA& izdanje)
    : TfrmInheritForm(owner), k_(k), izdanje_(izdanje),
      obrazac_(izdanje.verzijaObrasca == QLatin1String("1.0") ? ObrazacURA_v10() : ObrazacURA_v20()) {
    setObjectName(QStringLiteral("frm%1IspisKnjigaUlaznihRacuna_%2").arg(k.prefiks, izdanje.sufiks));
    SetCaption(k.modul + QStringLiteral(" - Knjiga ulaznih računa (v.%1)").arg(izdanje.oznaka));
    qKnjigeURA = AddQuery(QStringLiteral("qKnjigeURA"));
    // The descriptions are the ledger's own constants.
    QStringList opisi;
    // Two descriptions A and B become IN ('A', 'B'). They go into the text as they are, so a
    // description must not contain an apostrophe. The list needs at least one entry, since
    // standard SQL does not accept an empty IN ().
    for (const QString& o : k.opisi)
        opisi << QLatin1Char('\'') + o + QLatin1Char('\'');
    // The condition on OpisiPoreznihKnjiga.Naziv makes the LEFT JOIN act as an inner one: a book
    // without a description has a null there and drops out of the look-up.
    qKnjigeURA->SQL.SetText(QStringLiteral("SELECT PorezneKnjige.ID AS ID, PorezneKnjige.Naziv AS Naziv, "
                                           "OpisiPoreznihKnjiga.Naziv AS Opis FROM PorezneKnjige LEFT JOIN "
                                           "OpisiPoreznihKnjiga ON PorezneKnjige.OpisPorezneKnjigeID = "
                                           "OpisiPoreznihKnjiga.ID WHERE OpisiPoreznihKnjiga.Naziv IN (%1) "
                                           "ORDER BY PorezneKnjige.Naziv")
                                .arg(opisi.join(QStringLiteral(", "))));
    qDokumentiKnjizenja = AddQuery(QStringLiteral("qDokumentiKnjizenja"));
    // The prefix is part of a table name, which cannot be passed as a query parameter, so it goes
    // through Identifikator before it enters the text.
    qDokumentiKnjizenja->SQL.SetText(QStringLiteral("SELECT ID, Naziv, KratkiNaziv FROM %1DokumentiKnjizenja")
                                         .arg(framework::Identifikator(k.prefiks)));

    auto* v = new QVBoxLayout(this);
    pcOpcije = new QTabWidget;
    v->addWidget(pcOpcije, 1);

    // The order counts. The pages become tabs in the order they are built, and the bottom panel
    // lands under them. poveziAkcije uses widgets of all the pages, so it must come last; because
    // nothing is connected until then, the initial setChecked calls in the builders run none of
    // the handlers.
    izgradiOsnovno();
    izgradiKriterij();
    izgradiOstalo();
    izgradiObrazacURA();
    izgradiDno(v);
    poveziAkcije();
}

// Builds the first page: period, book, document, order of rows and numbering. Parts the ledger
// does not use are built as well and then hidden, so the rest of the form can read them without
// testing for null.
void TfrmIspisKnjigaUlaznihRacuna_v202301::izgradiOsnovno() {
    const KnjigovodstvoURA& k = k_;
    // Osnovno
    tsOsnovno = new QWidget;
    tsOsnovno->setObjectName(QStringLiteral("tsOsnovno"));
    auto* os = new QVBoxLayout(tsOsnovno);
    auto* gPeriod = new QGroupBox(QStringLiteral("&Period:"));
    auto* gp = new QGridLayout(gPeriod);
    dtpOdDatuma = datumskoPolje("dtpOdDatuma");
    dtpDoDatuma = datumskoPolje("dtpDoDatuma");
    gp->addWidget(new QLabel(QStringLiteral("Od datuma:")), 0, 0);
    gp->addWidget(dtpOdDatuma, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Do datuma:")), 1, 0);
    gp->addWidget(dtpDoDatuma, 1, 1);
    auto* gumbi = new QHBoxLayout;
    // The buttons line up in the order of the calls below. Without a focus policy a click on one
    // of them leaves the cursor in the field where it was, so the date field is not left by that
    // click.
    const auto gumb = [&](const char* ime, const char* natpis, const char* savjet) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        b->setObjectName(QLatin1String(ime));
        b->setToolTip(QString::fromUtf8(savjet));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(28);
        gumbi->addWidget(b);
        return b;
    };
    btnDatumDanasnji = gumb("btnDatumDanasnji", "D", "Današnji datum");
    btnDatumJucerasnji = gumb("btnDatumJucerasnji", "J", "Jučerašnji datum");
    btnDatumGodinaKnjizenja = gumb("btnDatumGodinaKnjizenja", "G", "Cijela godina knjiženja");
    btnDatumGodinaTekuca = gumb("btnDatumGodinaTekuca", "T", "Cijela tekuća godina");
    btnDatumProslaGodina = gumb("btnDatumProslaGodina", "P", "Prošla godina");
    btnDatumProsliMjesec = gumb("btnDatumProsliMjesec", "M", "Prošli mjesec");
    gumbi->addStretch();
    gp->addLayout(gumbi, 1, 2);
    for (QPushButton* b : {btnDatumDanasnji, btnDatumJucerasnji, btnDatumGodinaKnjizenja,
                           btnDatumGodinaTekuca, btnDatumProslaGodina, btnDatumProsliMjesec})
        b->setVisible(k.gumbiDatuma);
    os->addWidget(gPeriod);

    auto* gKnjiga = new QGroupBox(QStringLiteral("&Knjiga URA:"));
    auto* gk = new QGridLayout(gKnjiga);
    auto* grKnjiga = new QButtonGroup(this);
    rbKnjigaSve = radio(QStringLiteral("Sve redovne knjige URA"), "rbKnjigaSve", grKnjiga);
    rbKnjigaJedna = radio({}, "rbKnjigaJedna", grKnjiga);
    // The edit and the button look into the same query. A choice made through either one therefore
    // concerns the same current row, which knjigaID later reads.
    leKnjigaNaziv = new framework::TKWLookupEdit;
    leKnjigaNaziv->setObjectName(QStringLiteral("leKnjigaNaziv"));
    leKnjigaNaziv->LookupDataSet = qKnjigeURA;
    leKnjigaNaziv->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga = new framework::TKWLookupButton;
    lbKnjiga->setObjectName(QStringLiteral("lbKnjiga"));
    lbKnjiga->setText(QStringLiteral("..."));
    lbKnjiga->setFocusPolicy(Qt::NoFocus);
    lbKnjiga->LookupDataSet = qKnjigeURA;
    lbKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga->Edit1 = leKnjigaNaziv;
    gk->addWidget(rbKnjigaSve, 0, 0, 1, 3);
    gk->addWidget(rbKnjigaJedna, 1, 0);
    gk->addWidget(leKnjigaNaziv, 1, 1);
    gk->addWidget(lbKnjiga, 1, 2);
    // "All books" is the state in which knjigaID returns an empty string, so a fresh form filters
    // by no single book.
    rbKnjigaSve->setChecked(true);
    os->addWidget(gKnjiga);

    auto* gDokument = new QGroupBox(QStringLiteral("Dokument:"));
    auto* gd = new QGridLayout(gDokument);
    auto* grDokument = new QButtonGroup(this);
    rbDokumentSvi = radio(QStringLiteral("Svi dokumenti"), "rbDokumentSvi", grDokument);
    rbDokumentJedan = radio({}, "rbDokumentJedan", grDokument);
    // The same arrangement as for the book, over the posting documents' own query.
    leDokumentNaziv = new framework::TKWLookupEdit;
    leDokumentNaziv->setObjectName(QStringLiteral("leDokumentNaziv"));
    leDokumentNaziv->LookupDataSet = qDokumentiKnjizenja;
    leDokumentNaziv->LookupResultField = QStringLiteral("Naziv");
    lbDokument = new framework::TKWLookupButton;
    lbDokument->setObjectName(QStringLiteral("lbDokument"));
    lbDokument->setText(QStringLiteral("..."));
    lbDokument->setFocusPolicy(Qt::NoFocus);
    lbDokument->LookupDataSet = qDokumentiKnjizenja;
    lbDokument->LookupResultField = QStringLiteral("Naziv");
    lbDokument->Edit1 = leDokumentNaziv;
    gd->addWidget(rbDokumentSvi, 0, 0, 1, 3);
    gd->addWidget(rbDokumentJedan, 1, 0);
    gd->addWidget(leDokumentNaziv, 1, 1);
    gd->addWidget(lbDokument, 1, 2);
    rbDokumentSvi->setChecked(true);
    os->addWidget(gDokument);
    // When the group is hidden, rbDokumentSvi stays checked, dokumentID returns an empty string
    // and no single document is asked for.
    gDokument->setVisible(k.dokumenti);

    auto* gPoredak = new QGroupBox(QStringLiteral("Poredak:"));
    auto* gpo = new QVBoxLayout(gPoredak);
    auto* grPoredak = new QButtonGroup(this);
    rbSortPoRednomBrojuIzKnjigeURA =
        radio(QStringLiteral("Po rednom broju iz Knjige URA"), "rbSortPoRednomBrojuIzKnjigeURA", grPoredak);
    rbSortPoRednomBrojuIzKnjizenja =
        radio(QStringLiteral("Po rednom broju iz knjiženja"), "rbSortPoRednomBrojuIzKnjizenja", grPoredak);
    rbSortPoDatumu = radio(k.poDatumu, "rbSortPoDatumu", grPoredak);
    rbSortPoPoslovnomPartneru =
        radio(QStringLiteral("Po poslovnom partneru"), "rbSortPoPoslovnomPartneru", grPoredak);
    // The group returns its buttons in the order they were added, so the order of the radio calls
    // above is the order on the screen.
    for (QAbstractButton* b : grPoredak->buttons())
        gpo->addWidget(b);
    // This choice and rbRedniBrojIzKnjizenja below are both passed to ProvjeriOdabirZaXml when an
    // XML file is asked for, so changing either default also changes what a fresh form offers for
    // the XML.
    rbSortPoRednomBrojuIzKnjigeURA->setChecked(true);
    os->addWidget(gPoredak);

    auto* gRbr = new QGroupBox(QStringLiteral("Redni broj:"));
    auto* gr = new QVBoxLayout(gRbr);
    auto* grRbr = new QButtonGroup(this);
    rbRedniBrojIzKnjizenja =
        radio(QStringLiteral("Redni broj uzeti iz knjiženja"), "rbRedniBrojIzKnjizenja", grRbr);
    rbRedniBrojAutomatski =
        radio(QStringLiteral("Redni broj generirati automatski"), "rbRedniBrojAutomatski", grRbr);
    gr->addWidget(rbRedniBrojIzKnjizenja);
    gr->addWidget(rbRedniBrojAutomatski);
    rbRedniBrojIzKnjizenja->setChecked(true);
    os->addWidget(gRbr);
    os->addStretch();
    pcOpcije->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
}

// Builds the page with the choice of paid or unpaid invoices and the conditions on due and posting
// dates. The handlers that keep these choices consistent are in poveziAkcije; here the controls
// just get their first state.
void TfrmIspisKnjigaUlaznihRacuna_v202301::izgradiKriterij() {
    const KnjigovodstvoURA& k = k_;
    // Kriterij
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* kr = new QGridLayout(TabSheet5);
    auto* grKriterij = new QButtonGroup(this);
    // The criterion, the due date and the additional condition have separate groups. In one group,
    // choosing a due date would uncheck "Neplaćeni", to which the due date belongs.
    rbSvi = radio(QStringLiteral("Svi"), "rbSvi", grKriterij);
    rbPlaceni = radio(QStringLiteral("Plaćeni"), "rbPlaceni", grKriterij);
    rbNeplaceni = radio(QStringLiteral("Neplaćeni"), "rbNeplaceni", grKriterij);
    (k.placeniNaPocetku ? rbPlaceni : rbSvi)->setChecked(true);
    auto* grRok = new QButtonGroup(this);
    // None of the three is checked at first. opcije reads that state as RokPlacanja::Svi, and the
    // handler of rbNeplaceni checks rbNeplaceniSvi once the unpaid invoices are chosen.
    rbNeplaceniSvi = radio(QStringLiteral("Svi"), "rbNeplaceniSvi", grRok);
    rbNeplaceniDoDatuma = radio(QStringLiteral("Do datuma valute:"), "rbNeplaceniDoDatuma", grRok);
    rbNeplaceniOdDoDatuma = radio(QStringLiteral("Od datuma valute:"), "rbNeplaceniOdDoDatuma", grRok);
    dtpDoDatumaValute1 = datumskoPolje("dtpDoDatumaValute1");
    dtpOdDatumaValute = datumskoPolje("dtpOdDatumaValute");
    dtpDoDatumaValute = datumskoPolje("dtpDoDatumaValute");
    cbNeplaceniDodatno = kvacica(
        QStringLiteral("Dodatno (podrazumijevani poredak je po poslovnom partneru):"), "cbNeplaceniDodatno");
    auto* grDodatno = new QButtonGroup(this);
    rbNeplaceniDodatnoBrojNeplacenih =
        radio(QStringLiteral("Broj neplaćenih računa:"), "rbNeplaceniDodatnoBrojNeplacenih", grDodatno);
    rbNeplaceniDodatnoUkupanIznos =
        radio(QStringLiteral("Ukupan iznos:"), "rbNeplaceniDodatnoUkupanIznos", grDodatno);
    // The number that counts is the text of this edit, which both the check and the layout read.
    // The spin box beside it merely writes into the edit, so the two must start with the same
    // value, here 5.
    edtBrojNeplacenih = polje("edtBrojNeplacenih", QStringLiteral("5"));
    edtBrojNeplacenih->setAlignment(Qt::AlignRight);
    updownBrojNeplacenih = new QSpinBox;
    updownBrojNeplacenih->setObjectName(QStringLiteral("updownBrojNeplacenih"));
    updownBrojNeplacenih->setRange(1, 32000);
    updownBrojNeplacenih->setValue(5);
    updownBrojNeplacenih->setFixedWidth(18);
    updownBrojNeplacenih->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The amount stays text in the local notation, with a point for thousands and a comma for
    // decimals. ProvjeriDodatno gets it as typed, and so does the layout of the print.
    edtUkupniIznos = polje("edtUkupniIznos", QStringLiteral("1.000,00"));
    edtUkupniIznos->setAlignment(Qt::AlignRight);
    cbNeplaceniIspisiSamoUkupnoZaPP =
        kvacica(QStringLiteral("Ispiši samo ukupno (rekapitulacija po poslovnom partneru)"),
                "cbNeplaceniIspisiSamoUkupnoZaPP");
    cbAnalizaPoSvimKnjigama = kvacica(QStringLiteral("Analiza po svim knjigama"), "cbAnalizaPoSvimKnjigama");
    cbOdDoDatumaIzdavanja = kvacica(QStringLiteral("Datumi knjiženja od / do:"), "cbOdDoDatumaIzdavanja");
    dtpOdDatumaIzdavanja = datumskoPolje("dtpOdDatumaIzdavanja");
    dtpDoDatumaIzdavanja = datumskoPolje("dtpDoDatumaIzdavanja");
    // FormShow leaves these two dates alone; the previous month's button sets them. They are
    // copied into the options at any time, but checked just when cbOdDoDatumaIzdavanja is ticked.
    dtpOdDatumaIzdavanja->SetText(QStringLiteral("23.08.2006."));
    dtpDoDatumaIzdavanja->SetText(QStringLiteral("23.08.2006."));
    cbNeIspisujNeplacene =
        kvacica(QStringLiteral("Ne ispisuj stavke računa koji nisu plaćeni"), "cbNeIspisujNeplacene");
    // Cells that share a row use red as it is, and the last cell of the row advances it. rbSvi
    // takes row 0 and rbNeplaceniSvi row 3; rbNeplaceniDoDatuma and its date field then share row
    // 4, and the due-date period begins in row 5.
    int red = 0;
    kr->addWidget(rbSvi, red++, 0, 1, 4);
    kr->addWidget(rbPlaceni, red++, 0, 1, 4);
    kr->addWidget(rbNeplaceni, red++, 0, 1, 4);
    kr->addWidget(rbNeplaceniSvi, red++, 1, 1, 3);
    kr->addWidget(rbNeplaceniDoDatuma, red, 1);
    kr->addWidget(dtpDoDatumaValute1, red++, 2);
    kr->addWidget(rbNeplaceniOdDoDatuma, red, 1);
    kr->addWidget(dtpOdDatumaValute, red, 2);
    auto* doValute = new QHBoxLayout;
    doValute->addWidget(new QLabel(QStringLiteral("do:")));
    doValute->addWidget(dtpDoDatumaValute);
    kr->addLayout(doValute, red++, 3);
    kr->addWidget(cbNeplaceniDodatno, red++, 1, 1, 3);
    kr->addWidget(rbNeplaceniDodatnoBrojNeplacenih, red, 1);
    auto* brojLay = new QHBoxLayout;
    brojLay->addWidget(edtBrojNeplacenih);
    brojLay->addWidget(updownBrojNeplacenih);
    auto* iliViseBroj = new QLabel(QStringLiteral("(ili više)"));
    brojLay->addWidget(iliViseBroj);
    kr->addLayout(brojLay, red++, 2, 1, 2);
    kr->addWidget(rbNeplaceniDodatnoUkupanIznos, red, 1);
    auto* iznosLay = new QHBoxLayout;
    iznosLay->addWidget(edtUkupniIznos);
    auto* iliViseIznos = new QLabel(QStringLiteral("(ili više)"));
    iznosLay->addWidget(iliViseIznos);
    kr->addLayout(iznosLay, red++, 2, 1, 2);
    kr->addWidget(cbNeplaceniIspisiSamoUkupnoZaPP, red++, 1, 1, 3);
    kr->addWidget(cbAnalizaPoSvimKnjigama, red++, 0, 1, 4);
    kr->addWidget(cbOdDoDatumaIzdavanja, red, 0, 1, 2);
    kr->addWidget(dtpOdDatumaIzdavanja, red, 2);
    kr->addWidget(dtpDoDatumaIzdavanja, red++, 3);
    kr->addWidget(cbNeIspisujNeplacene, red++, 0, 1, 4);
    // What the ledger's form does not have.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbNeplaceniDodatno, rbNeplaceniDodatnoBrojNeplacenih, rbNeplaceniDodatnoUkupanIznos,
             edtBrojNeplacenih, updownBrojNeplacenih, edtUkupniIznos, iliViseBroj, iliViseIznos})
        w->setVisible(k.dodatno);
    // A hidden box keeps its state and the handlers go on setting it.
    cbAnalizaPoSvimKnjigama->setVisible(k.analiza);
    // Where these are hidden, the box stays unticked, so datumiKnjizenja in the options is false
    // and the two dates do not count.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbOdDoDatumaIzdavanja, dtpOdDatumaIzdavanja, dtpDoDatumaIzdavanja})
        w->setVisible(k.datumiKnjizenja);
    cbNeIspisujNeplacene->setVisible(k.neIspisujNeplacene);
    // red already points past the last filled row, so this empty row takes the spare height and
    // keeps the controls together at the top.
    kr->setRowStretch(red, 1);
    pcOpcije->addTab(TabSheet5, QStringLiteral("&Kriterij"));
}

// Builds the page with the page layout of the print and the totals for a business partner. Except
// for the two groups' visibility it asks nothing of the ledger but captions and the default
// numbers of rows.
void TfrmIspisKnjigaUlaznihRacuna_v202301::izgradiOstalo() {
    const KnjigovodstvoURA& k = k_;
    // Ostalo
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* ost = new QVBoxLayout(TabSheet6);
    auto* gIspis = new QGroupBox(QStringLiteral("Ispis:"));
    auto* gi = new QGridLayout(gIspis);
    cbZaPrijenos =
        kvacica(QStringLiteral("Ispis iznosa ZA PRIJENOS na kraju svake stranice"), "cbZaPrijenos");
    cbZaPrijenos->setChecked(true);
    auto* grOrijentacija = new QButtonGroup(this);
    rbIspisPortret = radio(QStringLiteral("Portret"), "rbIspisPortret", grOrijentacija);
    rbIspisPejzaz = radio(QStringLiteral("Pejzaž"), "rbIspisPejzaz", grOrijentacija);
    rbIspisPortret->setChecked(true);
    // The numbers of rows per page come from the ledger as text and travel as text into IzgledURA;
    // this form does not convert or check them.
    edtIspisPortretBrojStavki = polje("edtIspisPortretBrojStavki", k.stavkiPortret);
    edtIspisPejzazBrojStavki = polje("edtIspisPejzazBrojStavki", k.stavkiPejzaz);
    // The box's state reaches both the fetch and the layout as samoKolonePrometa, so the fetched
    // data and the printed columns follow one choice.
    cbIspisKolonaPoreza = kvacica(k.naslovKolonaPoreza, "cbIspisKolonaPoreza");
    cbIspisKolonaPoreza->setChecked(true);
    btnHelp = new QPushButton(QStringLiteral("?"));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setFocusPolicy(Qt::NoFocus);
    btnHelp->setMaximumWidth(24);
    btnHelp->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    gi->addWidget(cbZaPrijenos, 0, 0, 1, 4);
    gi->addWidget(new QLabel(QStringLiteral("Orijentacija papira za ispis:")), 1, 0, 1, 4);
    gi->addWidget(rbIspisPortret, 2, 0);
    gi->addWidget(new QLabel(QStringLiteral("[ispisuj")), 2, 1);
    gi->addWidget(edtIspisPortretBrojStavki, 2, 2);
    gi->addWidget(new QLabel(QStringLiteral("stavke po A4 stranici]")), 2, 3);
    gi->addWidget(btnHelp, 2, 4);
    gi->addWidget(rbIspisPejzaz, 3, 0);
    gi->addWidget(new QLabel(QStringLiteral("[ispisuj")), 3, 1);
    gi->addWidget(edtIspisPejzazBrojStavki, 3, 2);
    gi->addWidget(new QLabel(QStringLiteral("stavki po A4 stranici]")), 3, 3);
    gi->addWidget(cbIspisKolonaPoreza, 4, 0, 1, 4);
    ost->addWidget(gIspis);
    auto* gOstalo = new QGroupBox(QStringLiteral("Ostalo:"));
    auto* go = new QVBoxLayout(gOstalo);
    cbUkupnoZaPP = kvacica(QStringLiteral("Prikaži ukupno za poslovnog partnera"), "cbUkupnoZaPP");
    auto* grPP = new QButtonGroup(this);
    rbUkupnoZaPPsaStavkama = radio(QStringLiteral("sa stavkama"), "rbUkupnoZaPPsaStavkama", grPP);
    rbUkupnoZaPPbezStavki = radio(QStringLiteral("bez stavki"), "rbUkupnoZaPPbezStavki", grPP);
    rbUkupnoZaPPsaStavkama->setChecked(true);
    go->addWidget(cbUkupnoZaPP);
    go->addWidget(rbUkupnoZaPPsaStavkama);
    go->addWidget(rbUkupnoZaPPbezStavki);
    ost->addWidget(gOstalo);
    // With the group hidden, cbUkupnoZaPP stays unticked and the layout asks for no partner
    // totals. The help button goes by the same flag although it stands in the other group.
    gOstalo->setVisible(k.ostalo);
    btnHelp->setVisible(k.ostalo);
    ost->addStretch();
    pcOpcije->addTab(TabSheet6, QStringLiteral("O&stalo"));
}

// Builds the page for the XML form. The name fields are more than a display: the XML header takes
// the names from here, so the user can correct for one file what FormShow read from the database.
void TfrmIspisKnjigaUlaznihRacuna_v202301::izgradiObrazacURA() {
    // Obrazac URA
    tsObrazacURA = new QWidget;
    tsObrazacURA->setObjectName(QStringLiteral("tsObrazacURA"));
    auto* ob = new QVBoxLayout(tsObrazacURA);
    auto* gEP = new QGroupBox(QStringLiteral("e-Porezna"));
    auto* ge = new QVBoxLayout(gEP);
    cbFormirajXmlDatoteku =
        kvacica(QStringLiteral("Formiranje xml datoteke za e-Poreznu"), "cbFormirajXmlDatoteku");
    ge->addWidget(cbFormirajXmlDatoteku);
    pnlDatoteka = new QWidget;
    pnlDatoteka->setObjectName(QStringLiteral("pnlDatoteka"));
    auto* pd = new QHBoxLayout(pnlDatoteka);
    edtDatotekaNaziv = polje("edtDatotekaNaziv", QStringLiteral("ObrazacURA"));
    edtDatotekaEXT = polje("edtDatotekaEXT", QStringLiteral("xml"));
    edtDatotekaEXT->setMaxLength(3);
    // The extension is shown but cannot be edited; the file name is still put together from this
    // field, so its text must stay a plain extension without the point.
    edtDatotekaEXT->setEnabled(false);
    edtDatotekaEXT->setMaximumWidth(50);
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"));
    btnKopirajDatoteku->setObjectName(QStringLiteral("btnKopirajDatoteku"));
    // The button needs two things to be usable: its own enabled state, set after a print with XML,
    // and an enabled pnlDatoteka, since a disabled panel disables its children too.
    btnKopirajDatoteku->setEnabled(false);
    pd->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    pd->addWidget(edtDatotekaNaziv, 1);
    pd->addWidget(new QLabel(QStringLiteral(" . ")));
    pd->addWidget(edtDatotekaEXT);
    pd->addWidget(btnKopirajDatoteku);
    ge->addWidget(pnlDatoteka);
    ob->addWidget(gEP);
    auto* gKontakt = new QGroupBox(QStringLiteral("Kontakt osoba za knjigovodstvo u poslovnom subjektu:"));
    auto* gkf = new QFormLayout(gKontakt);
    edtObrazacSastavioIme = polje("edtObrazacSastavioIme");
    edtObrazacSastavioPrezime = polje("edtObrazacSastavioPrezime");
    gkf->addRow(QStringLiteral("Ime:"), edtObrazacSastavioIme);
    gkf->addRow(QStringLiteral("Prezime:"), edtObrazacSastavioPrezime);
    ob->addWidget(gKontakt);
    gbFizickaOsoba = new QGroupBox(QStringLiteral("Ime i prezime fizičke osobe poslovnog subjekta:"));
    gbFizickaOsoba->setObjectName(QStringLiteral("gbFizickaOsoba"));
    auto* gff = new QFormLayout(gbFizickaOsoba);
    edtFizickaOsobaIme = polje("edtFizickaOsobaIme");
    edtFizickaOsobaPrezime = polje("edtFizickaOsobaPrezime");
    gff->addRow(QStringLiteral("Ime:"), edtFizickaOsobaIme);
    gff->addRow(QStringLiteral("Prezime:"), edtFizickaOsobaPrezime);
    ob->addWidget(gbFizickaOsoba);
    gbKnjigovodstvoVodiServis = new QGroupBox(QStringLiteral("Knjigovodstvo vodi servis:"));
    gbKnjigovodstvoVodiServis->setObjectName(QStringLiteral("gbKnjigovodstvoVodiServis"));
    // Hidden until FormShow learns from the entity's data that a service keeps its books.
    gbKnjigovodstvoVodiServis->setVisible(false);
    auto* gsf = new QFormLayout(gbKnjigovodstvoVodiServis);
    labNazivKnjigovodstvenogServisa = new QLabel(QStringLiteral("Naziv servisa:"));
    labNazivKnjigovodstvenogServisa->setObjectName(QStringLiteral("labNazivKnjigovodstvenogServisa"));
    labNazivKnjigovodstvenogServisa->setStyleSheet(
        QStringLiteral("color: maroon; text-decoration: underline"));
    labNazivKnjigovodstvenogServisa->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the explanation is hung on the release of the mouse button.
    naDogadaj(labNazivKnjigovodstvenogServisa, QEvent::MouseButtonRelease, [](QMouseEvent*) {
        framework::ShowMessage(
            QStringLiteral("Naziv knjigovodstvenog "
                           "servisa\r\n---------------------------------------------------------\r\nAko "
                           "je servis pravna osoba, upisuje se Naziv servisa.\r\nAko servis vodi fizička "
                           "osoba upisuje se Ime i "
                           "Prezime fizičke osobe."));
    });
    edtIzvjesceSastavioServis_Naziv = polje("edtIzvjesceSastavioServis_Naziv");
    edtIzvjesceSastavioServis_Ime = polje("edtIzvjesceSastavioServis_Ime");
    edtIzvjesceSastavioServis_Prezime = polje("edtIzvjesceSastavioServis_Prezime");
    gsf->addRow(labNazivKnjigovodstvenogServisa, edtIzvjesceSastavioServis_Naziv);
    gsf->addRow(QStringLiteral("Ime fizičke osobe:"), edtIzvjesceSastavioServis_Ime);
    gsf->addRow(QStringLiteral("Prezime fizičke osobe:"), edtIzvjesceSastavioServis_Prezime);
    ob->addWidget(gbKnjigovodstvoVodiServis);
    ob->addStretch();
    pcOpcije->addTab(tsObrazacURA, QStringLiteral("Obrazac URA"));
}

// Builds the bottom panel with its two buttons and the hidden switch for the SQL text. v is the
// form's main layout, in which the tabs already have the stretch, so the panel keeps its own
// height.
void TfrmIspisKnjigaUlaznihRacuna_v202301::izgradiDno(QVBoxLayout* v) {
    const KnjigovodstvoURA& k = k_;
    pnlBottom = new QWidget;
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* dolje = new QHBoxLayout(pnlBottom);
    auto* desno = new QWidget;
    desno->setObjectName(QStringLiteral("pnlGumbi"));
    auto* dl = new QHBoxLayout(desno);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dl->addWidget(btnPrikazi);
    dl->addWidget(btnZatvori);
    dolje->addStretch();
    dolje->addWidget(desno);
    v->addWidget(pnlBottom);
    // Only the panel's free area: a double click on the buttons' panel reaches it too.
    // The SQL-text switch: a double click on the bottom panel (a single one in the non-profit and
    // craftsmen's forms).
    naDogadaj(pnlBottom,
              k.vrsta == VrstaKnjigovodstva::Financijsko ? QEvent::MouseButtonDblClick
                                                         : QEvent::MouseButtonPress,
              [this](QMouseEvent* e) {
                  // A mouse event that a child does not handle climbs to its parent with the
                  // position recalculated for that parent. childAt therefore finds the child it
                  // came from, and just a hit on the bare panel gives null and flips the switch.
                  if (!pnlBottom->childAt(e->position().toPoint()))
                      sqlTextPrikazi = !sqlTextPrikazi;
              });
}

// Connects the buttons and the rules between the options. The rules lean on one distinction:
// clicked is emitted by the user's click and by click(), but not by setChecked(). Code that wants
// a handler to run uses odaberi or oznaci; code that wants a silent change uses setChecked.
void TfrmIspisKnjigaUlaznihRacuna_v202301::poveziAkcije() {
    // The form is the context object of the connection, so the connection ends with the form and
    // the captured this cannot outlive it. The action is copied into the slot, which makes
    // short-lived lambdas fine as arguments.
    const auto na = [this](QAbstractButton* b, auto&& f) {
        connect(b, &QAbstractButton::clicked, this, [f] { framework::Guard(f); });
    };
    na(btnPrikazi, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    na(btnKopirajDatoteku, [this] { btnKopirajDatotekuClick(); });
    na(btnHelp, [] {
        framework::ShowMessage(QStringLiteral(
            "Broj stavki na stranici ovisi o više faktora,\r\nkao što su postavke vašeg preglednika i "
            "printera.\r\n\r\nAko podaci za prijenos nisu na dnu stranice, smanjite broj stavki.\r\n\r\nAko "
            "dokument izvozite u PDF, svakako smanjite broj stavki u odnosu na HTML.\r\nNpr. ako je za "
            "portret "
            "HTML broj stavki 40, za PDF postavite na 25.\r\n"));
    });
    // The cash-basis scheme is looked up for the end date, so leaving that field is the moment to
    // look again.
    connect(dtpDoDatuma, &framework::TKWDateEdit::exited, this,
            [this] { framework::Guard([this] { dtpDoDatumaExit(); }); });

    // The period buttons.
    const auto godina = [](int g) { return std::pair{QDate(g, 1, 1), QDate(g, 12, 31)}; };
    na(btnDatumDanasnji,
       [this] { postaviPeriod(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate()); });
    na(btnDatumJucerasnji,
       [this] { postaviPeriod(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate().addDays(-1)); });
    // A missing start falls back to the current year and a missing end to the year of the start.
    // With a start in 2022 and no end, the period becomes 1 January to 31 December 2022. Whole
    // years are taken, whatever days the settings hold.
    na(btnDatumGodinaKnjizenja, [this] {
        const int od =
            postavke_.knjizenjeOd.isValid() ? postavke_.knjizenjeOd.year() : QDate::currentDate().year();
        const int do_ = postavke_.knjizenjeDo.isValid() ? postavke_.knjizenjeDo.year() : od;
        postaviPeriod(QDate(od, 1, 1), QDate(do_, 12, 31));
    });
    na(btnDatumGodinaTekuca, [this, godina] {
        const auto [od, do_] = godina(QDate::currentDate().year());
        postaviPeriod(od, do_);
    });
    na(btnDatumProslaGodina, [this, godina] {
        // The craftsmen's 2013.07 book: the previous year up to today's day and month.
        const QDate danas = QDate::currentDate();
        if (&izdanje_ == &Izdanje201307() && k_.vrsta == VrstaKnjigovodstva::Obrtnici) {
            // addYears keeps the date valid: from 29 February it goes to 28 February of the
            // previous year.
            postaviPeriod(QDate(danas.year() - 1, 1, 1), danas.addYears(-1));
            return;
        }
        const auto [od, do_] = godina(danas.year() - 1);
        postaviPeriod(od, do_);
    });
    // January wraps to December of the year before. The end is found as one day before the first
    // of the following month, which gives the right length for any month: from 1 February 2024 to
    // 1 March and back to 29 February. The posting dates get the same month, ticked or not.
    na(btnDatumProsliMjesec, [this] {
        const QDate d = QDate::currentDate();
        const QDate od = d.month() == 1 ? QDate(d.year() - 1, 12, 1) : QDate(d.year(), d.month() - 1, 1);
        const QDate do_ = od.addMonths(1).addDays(-1);
        postaviPeriod(od, do_);
        dtpOdDatumaIzdavanja->SetDate(od);
        dtpDoDatumaIzdavanja->SetDate(do_);
    });

    // The interlocks of the options.
    na(rbSvi, [this] { kriterijSviIliPlaceni(); });
    na(rbPlaceni, [this] { kriterijSviIliPlaceni(); });
    // Runs after the button has become checked. Without a due-date choice it takes all due dates;
    // a choice already made stays. The tick on the analysis is set silently, so its own handler
    // does not run.
    na(rbNeplaceni, [this] {
        if (!rbNeplaceniDoDatuma->isChecked() && !rbNeplaceniOdDoDatuma->isChecked()) {
            odaberi(rbNeplaceniSvi);
            cbAnalizaPoSvimKnjigama->setChecked(true);
        }
    });
    // A due-date choice has a meaning just for unpaid invoices, so it selects them. When
    // rbNeplaceniDoDatuma is clicked, the handler of rbNeplaceni finds a due date already chosen
    // and does not replace it with "Svi".
    for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
        na(r, [this] { odaberi(rbNeplaceni); });
    // Ticking selects the unpaid invoices; unticking leaves the criterion as it is.
    na(cbAnalizaPoSvimKnjigama, [this] {
        if (cbAnalizaPoSvimKnjigama->isChecked())
            odaberi(rbNeplaceni);
    });
    // Ticking needs one of the two conditions, so the number of invoices is taken unless the
    // amount is already chosen. Unticking must clear both, because opcije reads the two radio
    // buttons and not this box: one left checked would still be applied.
    na(cbNeplaceniDodatno, [this] {
        if (cbNeplaceniDodatno->isChecked()) {
            odaberi(rbNeplaceni);
            if (!rbNeplaceniDodatnoUkupanIznos->isChecked())
                odaberi(rbNeplaceniDodatnoBrojNeplacenih);
        } else {
            ponisti(rbNeplaceniDodatnoBrojNeplacenih);
            ponisti(rbNeplaceniDodatnoUkupanIznos);
        }
    });
    // The reverse direction: picking a condition ticks the box. The box's handler then finds the
    // picked button checked and keeps it, so a click on the amount is not turned back into the
    // number.
    for (QRadioButton* r : {rbNeplaceniDodatnoBrojNeplacenih, rbNeplaceniDodatnoUkupanIznos})
        na(r, [this] { oznaci(cbNeplaceniDodatno, true); });
    // The recapitulation goes without the carried-over totals at the foot of the page. Unticking
    // turns them on again whatever their state was before, since the former state is not kept.
    na(cbNeplaceniIspisiSamoUkupnoZaPP, [this] {
        if (cbNeplaceniIspisiSamoUkupnoZaPP->isChecked()) {
            odaberi(rbNeplaceni);
            oznaci(cbZaPrijenos, false);
        } else {
            oznaci(cbZaPrijenos, true);
        }
    });
    // Connected to toggled, not clicked, so that silent changes from code count as well. The
    // orientation and the rows per page can be chosen just while the totals are carried from page
    // to page; their values stay as they were.
    connect(cbZaPrijenos, &QCheckBox::toggled, this, [this](bool da) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 rbIspisPortret, rbIspisPejzaz, edtIspisPortretBrojStavki, edtIspisPejzazBrojStavki})
            w->setEnabled(da);
    });
    // One direction only: a number typed into the edit does not move the spin box.
    connect(updownBrojNeplacenih, &QSpinBox::valueChanged, this,
            [this](int n) { edtBrojNeplacenih->setText(QString::number(n)); });
    // Clearing a filled edit emits textChanged, whose handler checks rbKnjigaJedna. The button
    // must therefore be checked again after the clearing; in the reverse order the click would end
    // with the single book selected.
    na(rbKnjigaSve, [this] {
        leKnjigaNaziv->clear();
        rbKnjigaSve->setChecked(true);
    });
    na(rbKnjigaJedna, [this] { leKnjigaNaziv->setFocus(); });
    // Any change of the name, typed or set from code, means that a single book is wanted. checking
    // is done silently, so the cursor stays where it is.
    connect(leKnjigaNaziv, &QLineEdit::textChanged, this, [this] { rbKnjigaJedna->setChecked(true); });
    connect(lbKnjiga, &QPushButton::clicked, this, [this] { rbKnjigaJedna->setChecked(true); });
    // The same order as for the book: clear first, then check again, because the clearing selects
    // the single document.
    na(rbDokumentSvi, [this] {
        leDokumentNaziv->clear();
        rbDokumentSvi->setChecked(true);
    });
    na(rbDokumentJedan, [this] { leDokumentNaziv->setFocus(); });
    connect(leDokumentNaziv, &QLineEdit::textChanged, this, [this] { rbDokumentJedan->setChecked(true); });
    connect(lbDokument, &QPushButton::clicked, this, [this] { rbDokumentJedan->setChecked(true); });
    // The file name can be edited just while an XML file is asked for. btnPrikaziClick sets the
    // same state once more after a print.
    na(cbFormirajXmlDatoteku, [this] { pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked()); });
    // The craftsmen's "Ne ispisuj stavke računa koji nisu plaćeni" runs the recapitulation's handler.
    na(cbNeIspisujNeplacene, [this] {
        // Ticking and unticking do the same thing here: the carried-over totals come back on,
        // unless the recapitulation, which goes without them, is still ticked.
        if (!cbNeplaceniIspisiSamoUkupnoZaPP->isChecked())
            oznaci(cbZaPrijenos, true);
    });
}

// Clears what belongs to unpaid invoices when all or the paid ones are chosen. The calls through
// oznaci run further handlers: unticking cbNeplaceniDodatno clears its two conditions, and
// unticking the recapitulation turns the carried-over totals on again. None of these selects
// "Neplaćeni", so the choice just made stands.
void TfrmIspisKnjigaUlaznihRacuna_v202301::kriterijSviIliPlaceni() {
    // The craftsmen's 2013.07 book keeps the due-date choice, which filters every criterion.
    if (&izdanje_ == &Izdanje201307() && k_.vrsta == VrstaKnjigovodstva::Obrtnici) {
        // Even here the recapitulation is switched off, which also brings back the carried-over
        // totals if it was ticked.
        oznaci(cbNeplaceniIspisiSamoUkupnoZaPP, false);
        return;
    }
    ponisti(rbNeplaceniSvi);
    ponisti(rbNeplaceniDoDatuma);
    ponisti(rbNeplaceniOdDoDatuma);
    oznaci(cbNeplaceniDodatno, false);
    oznaci(cbNeplaceniIspisiSamoUkupnoZaPP, false);
    // Ticked without its handler, so that it does not select "Neplaćeni".
    cbAnalizaPoSvimKnjigama->setChecked(true);
}

void TfrmIspisKnjigaUlaznihRacuna_v202301::postaviPeriod(const QDate& od, const QDate& do_) {
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(do_);
}

// Loads the entity and the ledger settings and fills the form from them, replacing what was typed
// earlier. The later steps depend on the earlier ones: the due dates are derived from the end
// date, and the cash-basis check at the end reads that date too, so the period has to be set
// before both.
void TfrmIspisKnjigaUlaznihRacuna_v202301::FormShow() {
    TfrmInheritForm::FormShow();
    pcOpcije->setCurrentIndex(0);
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    subjekt_ = DohvatiSubjektURA(conn, framework::izvjestaj::reportEntityId());
    postavke_ = DohvatiPostavkeURA(conn, k_.prefiks);
    // The offered name joins "ObrazacURA", the ledger's prefix and, if the entity has one, its
    // suffix, so files of different ledgers get different names.
    edtDatotekaNaziv->setText(QStringLiteral("ObrazacURA") + k_.prefiks +
                              (subjekt_.imaSufiks ? subjekt_.sufiks : QString()));
    MaticniPodaciPDV mapa;
    mapa.imaPutanju = subjekt_.imaPutanju;
    mapa.putanjaObrazaca = subjekt_.putanja;
    // The entity's own folder and the report environment's folder both go in, and MapaEPorezne
    // returns the one path to use. btnPrikaziClick puts the file name right behind it without
    // adding a separator, so the path must already end with one.
    XmlPutanja = MapaEPorezne(mapa, framework::izvjestaj::reportEnvironment().xmlFolder());
    const bool obrt = subjekt_.Obrt();
    // The fields are emptied as well as hidden when they do not apply, so no name of an earlier
    // entity stays in them.
    gbFizickaOsoba->setVisible(obrt);
    edtFizickaOsobaIme->setText(obrt ? subjekt_.fizickaOsobaIme : QString());
    edtFizickaOsobaPrezime->setText(obrt ? subjekt_.fizickaOsobaPrezime : QString());
    edtObrazacSastavioIme->setText(subjekt_.kontaktIme);
    edtObrazacSastavioPrezime->setText(subjekt_.kontaktPrezime);
    gbKnjigovodstvoVodiServis->setVisible(subjekt_.vodiServis);
    edtIzvjesceSastavioServis_Naziv->setText(subjekt_.vodiServis ? subjekt_.servisNaziv : QString());
    edtIzvjesceSastavioServis_Ime->setText(subjekt_.vodiServis ? subjekt_.servisIme : QString());
    edtIzvjesceSastavioServis_Prezime->setText(subjekt_.vodiServis ? subjekt_.servisPrezime : QString());

    const QDate danas = QDate::currentDate();
    // The ledger decides which of the two periods in the settings is offered. Either end may be
    // missing: the start then becomes 1 January of the current year and the end today.
    const QDate pocetak = k_.prikazniPeriod ? postavke_.prikazOd : postavke_.knjizenjeOd;
    const QDate zavrsetak = k_.prikazniPeriod ? postavke_.prikazDo : postavke_.knjizenjeDo;
    const QDate od = pocetak.isValid() ? pocetak : QDate(danas.year(), 1, 1);
    const QDate kraj = zavrsetak.isValid() ? zavrsetak : danas;
    dtpOdDatuma->SetDate(od);
    // Today is offered as the end while it lies inside the period, otherwise the period's last
    // day. For a period covering 2023, opening the form on 15 May 2023 gives 15 May; opening it in
    // February 2024 gives 31 December 2023.
    dtpDoDatuma->SetDate(od <= danas && danas <= kraj ? danas : kraj);
    // The due dates start from the day after the end date, and the year is taken from that day.
    // With the end on 31 December 2023 the day is 1 January 2024, so the due-date period begins
    // and ends on 1 January 2024.
    const QDate valuta = datum(dtpDoDatuma).addDays(1);
    dtpDoDatumaValute1->SetDate(valuta);
    dtpDoDatumaValute->SetDate(valuta);
    dtpOdDatumaValute->SetDate(QDate(valuta.year(), 1, 1));

    // Closing first makes the query read the table again, so books entered since the last showing
    // appear in the look-up.
    qKnjigeURA->Close();
    qKnjigeURA->Open();
    qDokumentiKnjizenja->Close();
    qDokumentiKnjizenja->Open();
    // Must precede the cash-basis check below, which may put the choice back to "Svi"; in the
    // reverse order this click would undo it. It is a real click, so the options of the unpaid
    // invoices are cleared too.
    if (k_.placeniNaPocetku && !rbPlaceni->isChecked())
        rbPlaceni->click();
    PodesiZaObracunPremaNaplacenimNaknadama();
    dtpOdDatuma->setFocus();
}

// Selects "Svi" if the entity is not in the cash-basis scheme on the end date. It works in this
// direction only: being in the scheme does not select "Plaćeni". Ledgers without the
// naplaceneNaknade flag and an empty or invalid end date leave the choice untouched.
void TfrmIspisKnjigaUlaznihRacuna_v202301::PodesiZaObracunPremaNaplacenimNaknadama() {
    if (!k_.naplaceneNaknade)
        return;
    const QDate do_ = datum(dtpDoDatuma);
    if (!do_.isValid())
        return;
    // The scheme is asked for at midnight of the end date. The selection goes through odaberi so
    // that the handler of rbSvi clears the due-date and additional conditions as after a click.
    if (!funkcije::ObracunPremaNaplacenimNaknadamaNaDan(*framework::izvjestaj::reportConnection(),
                                                        framework::izvjestaj::reportEntityId(),
                                                        QDateTime(do_, QTime())))
        odaberi(rbSvi);
}

void TfrmIspisKnjigaUlaznihRacuna_v202301::dtpDoDatumaExit() {
    PodesiZaObracunPremaNaplacenimNaknadama();
}

// Returns the ID of the chosen book, or an empty string when all books are wanted or the look-up
// has no rows. Though const, it may open qKnjigeURA and moves its current row; izgled relies on
// that move for the name of the book.
QString TfrmIspisKnjigaUlaznihRacuna_v202301::knjigaID() const {
    if (!rbKnjigaJedna->isChecked())
        return {};
    if (!qKnjigeURA->Active())
        qKnjigeURA->Open();
    // The book named in the edit; else the row the look-up left current.
    qKnjigeURA->Locate(QStringLiteral("Naziv"), leKnjigaNaziv->text(), 0);
    return qKnjigeURA->IsEmpty() ? QString() : qKnjigeURA->FieldByName("ID").AsString();
}

// Works as knjigaID does, over the posting documents: it may open the query, moves its current row
// and returns an empty string when all documents are wanted.
QString TfrmIspisKnjigaUlaznihRacuna_v202301::dokumentID() const {
    if (!rbDokumentJedan->isChecked())
        return {};
    if (!qDokumentiKnjizenja->Active())
        qDokumentiKnjizenja->Open();
    qDokumentiKnjizenja->Locate(QStringLiteral("Naziv"), leDokumentNaziv->text(), 0);
    return qDokumentiKnjizenja->IsEmpty() ? QString() : qDokumentiKnjizenja->FieldByName("ID").AsString();
}

// Turns the state of the widgets into the options of the fetch. It checks nothing, so
// btnPrikaziClick has to do its checks first. Each call reads the widgets anew, moves the look-up
// queries and may ask the database about the cash-basis scheme; a print calls it once for the
// fetch and once more through izgled.
OpcijeURA TfrmIspisKnjigaUlaznihRacuna_v202301::opcije() const {
    OpcijeURA o;
    o.prefiks = k_.prefiks;
    o.radnaOrganizacijaID = framework::izvjestaj::reportEntityId();
    o.od = datum(dtpOdDatuma);
    o.do_ = datum(dtpDoDatuma);
    // The last branch is also the answer when no button of the group is checked, so the result is
    // defined in any state. The due date below and the order of the rows are read in the same way.
    o.kriterij = rbPlaceni->isChecked()     ? Kriterij::Placeni
                 : rbNeplaceni->isChecked() ? Kriterij::Neplaceni
                                            : Kriterij::Svi;
    o.rok = rbNeplaceniDoDatuma->isChecked()     ? RokPlacanja::DoDatuma
            : rbNeplaceniOdDoDatuma->isChecked() ? RokPlacanja::OdDoDatuma
                                                 : RokPlacanja::Svi;
    // All the dates are copied, whether or not they were chosen, and an unused one may be invalid.
    // Code that uses them must go by rok, and for the posting dates by datumiKnjizenja.
    o.doDatumaValute1 = datum(dtpDoDatumaValute1);
    o.odDatumaValute = datum(dtpOdDatumaValute);
    o.doDatumaValute = datum(dtpDoDatumaValute);
    o.knjigaID = knjigaID();
    o.dokumentID = dokumentID();
    o.datumiKnjizenja = cbOdDoDatumaIzdavanja->isChecked();
    o.odDatumaKnjizenja = datum(dtpOdDatumaIzdavanja);
    o.doDatumaKnjizenja = datum(dtpDoDatumaIzdavanja);
    o.poredak = rbSortPoPoslovnomPartneru->isChecked()        ? Poredak::PoPartneru
                : rbSortPoRednomBrojuIzKnjizenja->isChecked() ? Poredak::PoRbrKnjizenja
                : rbSortPoDatumu->isChecked()                 ? Poredak::PoDatumu
                                                              : Poredak::PoRbrKnjigeURA;
    // These two come from the radio buttons themselves, not from cbNeplaceniDodatno, whose handler
    // keeps them unchecked while the box is unticked.
    o.dodatnoBrojNeplacenih = rbNeplaceniDodatnoBrojNeplacenih->isChecked();
    o.dodatnoUkupanIznos = rbNeplaceniDodatnoUkupanIznos->isChecked();
    o.samoKolonePrometa = cbIspisKolonaPoreza->isChecked();
    o.bezKnjigaR2 = izdanje_.bezKnjigaR2;
    // Under cash-basis VAT an invoice of an earlier year paid in the period is deducted now: the
    // general ledger's and the craftsmen's paid books (rows of the year) take it as well, and the
    // non-profit ledger's (rows of the period) an invoice of any earlier day.
    o.placenoUPerioduSvihGodina =
        o.kriterij == Kriterij::Placeni && o.do_.isValid() &&
        funkcije::ObracunPremaNaplacenimNaknadamaNaDan(*framework::izvjestaj::reportConnection(),
                                                       o.radnaOrganizacijaID, QDateTime(o.do_, QTime()));
    return o;
}

// Collects what the printing needs to know about the look of the book. naplacene is passed in, so
// the print uses the same answer about the cash-basis scheme that the checks before it used.
IzgledURA TfrmIspisKnjigaUlaznihRacuna_v202301::izgled(bool naplacene) const {
    // Has to come before the name of the book is read: opcije calls knjigaID, which moves
    // qKnjigeURA to the chosen book.
    const OpcijeURA o = opcije();
    IzgledURA i;
    i.od = o.od;
    i.do_ = o.do_;
    // The currency label is the one for the last day of the period, not for the day of printing.
    i.valuta =
        funkcije::OznakaDomaceValute(*framework::izvjestaj::reportConnection(), QDateTime(o.do_, QTime()));
    i.naplacene = naplacene;
    // True for any form version except "1.0", the same test by which the constructor chooses the
    // XML form.
    i.osnovica0 = izdanje_.verzijaObrasca != QLatin1String("1.0");
    i.kriterij = o.kriterij;
    i.rok = o.rok;
    i.doDatumaValute1 = o.doDatumaValute1;
    i.odDatumaValute = o.odDatumaValute;
    i.doDatumaValute = o.doDatumaValute;
    i.dodatno = cbNeplaceniDodatno->isChecked();
    i.dodatnoBrojNeplacenih = o.dodatnoBrojNeplacenih;
    i.dodatnoUkupanIznos = o.dodatnoUkupanIznos;
    i.brojNeplacenih = edtBrojNeplacenih->text();
    i.ukupanIznos = edtUkupniIznos->text();
    i.samoUkupnoZaPP = cbNeplaceniIspisiSamoUkupnoZaPP->isChecked();
    i.sveKnjige = rbKnjigaSve->isChecked();
    // The name comes from the query's current row, and from the edit just when the query is closed
    // or empty. With all books chosen it is whatever row is current, so sveKnjige has to be asked
    // first.
    i.nazivKnjige = qKnjigeURA->Active() && !qKnjigeURA->IsEmpty()
                        ? qKnjigeURA->FieldByName("Naziv").AsString()
                        : leKnjigaNaziv->text();
    i.rbrIzKnjizenja = rbRedniBrojIzKnjizenja->isChecked();
    i.poPartneru = rbSortPoPoslovnomPartneru->isChecked();
    i.datumiKnjizenja = o.datumiKnjizenja;
    i.odDatumaKnjizenja = o.odDatumaKnjizenja;
    i.doDatumaKnjizenja = o.doDatumaKnjizenja;
    i.portret = rbIspisPortret->isChecked();
    i.stavkiPortret = edtIspisPortretBrojStavki->text();
    i.stavkiPejzaz = edtIspisPejzazBrojStavki->text();
    i.zaPrijenos = cbZaPrijenos->isChecked();
    i.samoKolonePrometa = o.samoKolonePrometa;
    i.ukupnoZaPP = cbUkupnoZaPP->isChecked();
    i.ukupnoZaPPbezStavki = rbUkupnoZaPPbezStavki->isChecked();
    i.neIspisujNeplacene = cbNeIspisujNeplacene->isChecked();
    return i;
}

// Fills the shared XML header: fixed data such as the OIB and the address from the database, names
// and contacts from the fields on the form. The result says whether all the basic data are there;
// if not, the user is told what is missing. btnPrikaziClick writes the file either way, so a false
// result is a warning and not a stop.
bool TfrmIspisKnjigaUlaznihRacuna_v202301::DohvatiXmlMetapodatkeIZaglavlje() {
    const SubjektURA s =
        DohvatiSubjektURA(*framework::izvjestaj::reportConnection(), framework::izvjestaj::reportEntityId());
    ZaglavljeURA& z = XmlZaglavlje;
    // The header is static and still holds the values of the last print, so it is reset before any
    // field is set. The service's fields depend on this: they are filled just in the branch below.
    z = ZaglavljeURA();
    z.od = datum(dtpOdDatuma);
    z.do_ = datum(dtpDoDatuma);
    z.oib = s.oib;
    z.pdvID = s.vatNumber;
    z.obrt = s.Obrt();
    // A craftsman is named by first and last name, any other entity by its title; the fields of
    // the other kind stay empty.
    z.naziv = z.obrt ? QString() : s.naziv;
    z.ime = z.obrt ? edtFizickaOsobaIme->text() : QString();
    z.prezime = z.obrt ? edtFizickaOsobaPrezime->text() : QString();
    z.mjesto = s.mjesto;
    z.ulica = s.ulica;
    // An address without a house number gets "bb" in its place.
    z.broj = s.broj.isEmpty() ? QStringLiteral("bb") : s.broj;
    z.dodatakBroju = s.dodatakBroju;
    z.podrucjeDjelatnosti = s.podrucjeDjelatnosti.trimmed();
    z.sifraDjelatnosti = s.sifraDjelatnosti.trimmed();
    z.kontaktIme = edtObrazacSastavioIme->text();
    z.kontaktPrezime = edtObrazacSastavioPrezime->text();
    z.vodiServis = s.vodiServis;
    if (z.vodiServis) {
        z.servisOIB = s.servisOIB;
        z.servisNaziv = edtIzvjesceSastavioServis_Naziv->text();
        z.servisIme = edtIzvjesceSastavioServis_Ime->text();
        z.servisPrezime = edtIzvjesceSastavioServis_Prezime->text();
    }
    const QString nedostaje = ProvjeriZaglavljeURA(z);
    if (nedostaje.isEmpty())
        return true;
    framework::ShowMessage(QStringLiteral("Za XML datoteku nedostaju osnovni podaci:\r\n\r\n") + nedostaje +
                           QStringLiteral("\r\n\r\nPodatke možete koristiti samo informativno!"));
    return false;
}

// Adds the metadata and the header to XmlLinije, from the XmlZaglavlje that
// DohvatiXmlMetapodatkeIZaglavlje must have filled before. An exception ends in a message and does
// not leave the method, so the body is still written after it.
void TfrmIspisKnjigaUlaznihRacuna_v202301::UpisiXmlMetapodatkeIZaglavlja() {
    try {
        UpisiZaglavljeObrascaURA(XmlLinije, XmlZaglavlje, MetapodaciObrascaURA(obrazac_), obrazac_);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška: \r\n") + QString::fromUtf8(e.what()));
    }
}

// Writes the invoices that the printing collected in XmlRacuni, so it makes sense only after the
// book has been printed. The check comes after the writing: missing invoice data are reported to
// the user but do not keep the file from being made.
void TfrmIspisKnjigaUlaznihRacuna_v202301::UpisiXmlTijelo() {
    UpisiTijeloObrascaURA(XmlLinije, XmlRacuni, obrazac_);
    const QString racuni = ProvjeriRacuneURA(XmlRacuni.racuni);
    if (!racuni.isEmpty())
        framework::ShowMessage(QStringLiteral("Za XML datoteku nedostaju podaci o računima:\r\n\r\n") +
                               racuni +
                               QStringLiteral("\r\n\r\nPodatke možete koristiti samo informativno!"));
}

// Puts the SQL text on the clipboard and says so, but just while the switch on the bottom panel is
// on. An empty message marks a step whose text is not offered. With several steps each text
// replaces the one before, and the message box gives the user time to paste it.
void TfrmIspisKnjigaUlaznihRacuna_v202301::sqlTekst(const QString& sql, const QString& poruka) {
    if (!sqlTextPrikazi || poruka.isEmpty())
        return;
    QApplication::clipboard()->setText(sql);
    framework::ShowMessage(poruka);
}

// Renumbers the invoices of the chosen period before an XML file is made and returns whether that
// succeeded. On failure the user has already been told why, so the caller just stops. The work is
// done by the free function of the same name; without the tax::ura:: in front, the call would find
// this method instead.
bool TfrmIspisKnjigaUlaznihRacuna_v202301::AzurirajRbrKnjigeURA() {
    auto* napredak = new framework::TfrmProgress(this);
    napredak->Label1->setText(QStringLiteral("Ažuriranje Rbr. Knjige URA..."));
    napredak->Progress->setRange(1, 3);
    napredak->Progress->setValue(1);
    napredak->show();
    napredak->repaint();
    // Closes the window on every way out, including an exception from the renumbering.
    const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
    const RezultatNumeriranja r = tax::ura::AzurirajRbrKnjigeURA(
        *framework::izvjestaj::reportConnection(), k_.prefiks, framework::izvjestaj::reportEntityId(),
        datum(dtpOdDatuma), datum(dtpDoDatuma),
        [this, napredak](const QString& sql, const QString& poruka) {
            // The bar has three steps and moves by one for each statement reported; qMin holds it
            // at the end if more statements come.
            napredak->Progress->setValue(
                qMin(napredak->Progress->value() + 1, napredak->Progress->maximum()));
            sqlTekst(sql, poruka);
        },
        izdanje_.bezKnjigaR2);
    if (r.uspjeh)
        return true;
    framework::ShowMessage(r.poruka);
    // If the period itself was refused, the user is taken back to the date fields to change it.
    if (r.odbijenPeriod) {
        pcOpcije->setCurrentWidget(tsOsnovno);
        dtpOdDatuma->setFocus();
    }
    return false;
}

// Ends a completed print. The SQL switch holds for one print, so it has to be clicked again before
// the next.
void TfrmIspisKnjigaUlaznihRacuna_v202301::zavrsi() {
    sqlTextPrikazi = false;
    btnPrikazi->setEnabled(true);
}

// Runs a whole print in a fixed order: the lock, the checks, the renumbering for XML, the fetch,
// the craftsmen's carry-forward, the report and at last the XML file. The checks all stand before
// the renumbering, the first step that changes data, so a refused choice leaves the database as it
// was. The XML comes last because its invoices are collected while the book is being printed.
void TfrmIspisKnjigaUlaznihRacuna_v202301::btnPrikaziClick() {
    // The windows of this form share the file's rows, and every VAT book the report file: one
    // print at a time.
    const IspisKnjigePDV ispis(QStringLiteral("Knjiga ulaznih računa se upravo ispisuje u drugom "
                                              "prozoru.\r\nPričekajte da ispis završi pa ponovite."));
    // The object is a local of the whole method, so it also covers the writing of the XML file
    // from the shared rows.
    if (!ispis.Zauzet())
        return;
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    const QString ro = framework::izvjestaj::reportEntityId();
    const auto naOsnovno = [this](QWidget* w) {
        pcOpcije->setCurrentWidget(tsOsnovno);
        w->setFocus();
    };
    // The cursor goes to the first wrong field: to the start date if that one is wrong, even when
    // both are, otherwise to the end date.
    if (!ispravan(dtpOdDatuma) || !ispravan(dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        naOsnovno(ispravan(dtpOdDatuma) ? dtpDoDatuma : dtpOdDatuma);
        return;
    }
    const QDate od = datum(dtpOdDatuma), do_ = datum(dtpDoDatuma);
    // A refused period ends the print here without a further message from this method.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    // The craftsmen's books call the due date by its own word.
    const QString porukaRoka = !k_.porukaRokaNeplacenih.isEmpty() ? k_.porukaRokaNeplacenih
                               : k_.vrsta == VrstaKnjigovodstva::Obrtnici
                                   ? QStringLiteral("Period datuma dospjeća nije ispravno upisan.")
                                   : QStringLiteral("Period datuma valute nije ispravno upisan.");
    // The due dates are checked just when they are going to be used, so an empty field of an
    // option not chosen does not block the print.
    if (rbNeplaceniOdDoDatuma->isChecked()) {
        if (!ispravan(dtpOdDatumaValute) || !ispravan(dtpDoDatumaValute)) {
            framework::ShowMessage(porukaRoka);
            return;
        }
        if (!funkcije::RazdobljeUKunama(conn, QDateTime(datum(dtpOdDatumaValute), QTime()),
                                        QDateTime(datum(dtpDoDatumaValute), QTime())))
            return;
    }
    // The single due date and the posting dates are checked as the due-date period is.
    if (rbNeplaceniDoDatuma->isChecked() && !ispravan(dtpDoDatumaValute1)) {
        framework::ShowMessage(porukaRoka);
        return;
    }
    if (cbOdDoDatumaIzdavanja->isChecked() &&
        (!ispravan(dtpOdDatumaIzdavanja) || !ispravan(dtpDoDatumaIzdavanja))) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        return;
    }
    // Needed because knjigaID falls back to the query's current row when the name is not found:
    // with an empty name the print could take a book that nobody chose.
    if (rbKnjigaJedna->isChecked() && leKnjigaNaziv->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali Knjigu."));
        naOsnovno(leKnjigaNaziv);
        return;
    }
    // The same reason as for the book: dokumentID would otherwise return the ID of the current
    // row.
    if (rbDokumentJedan->isChecked() && leDokumentNaziv->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali Dokument."));
        naOsnovno(leDokumentNaziv);
        return;
    }
    const QString dodatno =
        ProvjeriDodatno(rbNeplaceniDodatnoBrojNeplacenih->isChecked(), edtBrojNeplacenih->text(),
                        rbNeplaceniDodatnoUkupanIznos->isChecked(), edtUkupniIznos->text());
    // An empty text means that the conditions are in order or not used. Otherwise the page is
    // changed before the focus is set, since a field on a hidden page cannot take it.
    if (!dodatno.isEmpty()) {
        framework::ShowMessage(dodatno);
        pcOpcije->setCurrentWidget(TabSheet5);
        (rbNeplaceniDodatnoBrojNeplacenih->isChecked() ? edtBrojNeplacenih : edtUkupniIznos)->setFocus();
        return;
    }
    const bool xml = cbFormirajXmlDatoteku->isChecked();
    // The answer for the last day of the period serves the rest of the method: the checks for XML,
    // the invoices taken into the carry-forward, the layout and the closing message.
    const bool naplacene = funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn, ro, QDateTime(do_, QTime()));
    if (xml) {
        // The craftsmen's 2013.07 file always follows the payments; the later one, outside
        // cash-basis VAT, the invoices, which the craftsman is told.
        const bool placeniObrtnika2013 =
            k_.vrsta == VrstaKnjigovodstva::Obrtnici && &izdanje_ == &Izdanje201307();
        if (k_.vrsta == VrstaKnjigovodstva::Obrtnici && !placeniObrtnika2013 && !naplacene)
            framework::ShowMessage(
                QStringLiteral("Formira se XML Obrazac URA prema izdanim/primljenim računima"));
        // The six values are all of type bool, so the compiler would not notice two of them
        // swapped; their order has to follow the fields of the structure they fill.
        const QString odbijeno = ProvjeriOdabirZaXml(
            {rbSvi->isChecked(), rbPlaceni->isChecked(), rbKnjigaSve->isChecked(), rbDokumentSvi->isChecked(),
             rbSortPoRednomBrojuIzKnjigeURA->isChecked(), rbRedniBrojIzKnjizenja->isChecked()},
            naplacene, placeniObrtnika2013);
        if (!odbijeno.isEmpty()) {
            framework::ShowMessage(odbijeno);
            return;
        }
        // The entity is read anew from the database rather than taken from subjekt_, so a change
        // made since the form was shown already counts. The names checked are those typed on the
        // form, because the header takes them from there.
        if (DohvatiSubjektURA(conn, ro).vodiServis) {
            const QString servis =
                ProvjeriServis(edtIzvjesceSastavioServis_Naziv->text(), edtIzvjesceSastavioServis_Ime->text(),
                               edtIzvjesceSastavioServis_Prezime->text());
            if (!servis.isEmpty()) {
                framework::ShowMessage(servis);
                pcOpcije->setCurrentWidget(tsObrazacURA);
                edtIzvjesceSastavioServis_Naziv->setFocus();
                return;
            }
        }
        // A period from 1 December 2022 to 31 January 2023 can be printed but is refused when an
        // XML file is asked for.
        if (od.year() != do_.year()) {
            framework::ShowMessage(QStringLiteral(
                "Ako formirate XML datoteku morate izabrati datume u istoj kalendarskoj godini."));
            naOsnovno(dtpOdDatuma);
            return;
        }
    }

    // The button would otherwise accept a second click when events are handled during the print.
    // The guard enables it again on each of the returns below and on an exception.
    btnPrikazi->setEnabled(false);
    auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    // Only an XML file needs the numbers renewed, and they must be renewed before the fetch so
    // that the rows read below carry them.
    if (xml && !AzurirajRbrKnjigeURA()) {
        sqlTextPrikazi = false;
        return;
    }
    PodaciURA podaci;
    {
        // The block limits the life of the guard, so the window is closed before the carry-forward
        // is computed and the report is opened.
        auto* napredak = new framework::TfrmProgressKruzni(nullptr);
        napredak->setWindowTitle(QStringLiteral("Izvješće"));
        const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
        // The fetch runs in this same thread and no events are handled meanwhile, so repaint draws
        // the new step at once; a mere update would wait until the fetch is over.
        const auto korak = [napredak](const KorakDohvata& k) {
            napredak->Indikator->setPosition(k.polozaj);
            napredak->labPoruka->setText(k.natpis);
            napredak->repaint();
        };
        // Shows the first step before the first query is reported, so the window is not blank at
        // the start.
        korak(KoraciDohvata().front());
        const bool knjiga2013 = &izdanje_ == &Izdanje201307();
        try {
            podaci = DohvatiPodatkeURA(
                conn, opcije(), [this, korak, knjiga2013](const QString& sql, const QString& oznaka) {
                    // The label that comes with a query is the key to its progress step and to the
                    // message for the SQL switch; a new query in the fetch needs an entry for its
                    // label.
                    const KorakDohvata& k = KorakDohvataURA(oznaka);
                    // The book of 2013 passes the paid carry-forward's steps, which it does not
                    // read, before the columns' turnover.
                    if (oznaka == QLatin1String("provjera prometa") && knjiga2013) {
                        if (k_.vrsta != VrstaKnjigovodstva::Neprofitno)
                            korak(KorakDohvataURA(QStringLiteral("DonosPlaceni")));
                        korak({{}, 7, QStringLiteral("Dohvat podataka [broj plaćenih donosa]..."), {}, {}});
                    }
                    korak(k);
                    // The craftsmen's book of 2013 names its column check and its rows its own way.
                    QString poruka = k.porukaSql;
                    if (knjiga2013 && k_.vrsta == VrstaKnjigovodstva::Obrtnici) {
                        if (oznaka == QLatin1String("provjera prometa"))
                            poruka = QStringLiteral("SQL.Text je u Clipboardu (provjera kolona)...");
                        else if (oznaka == QLatin1String("STAVKE"))
                            poruka = QStringLiteral("SQL.Text je u Clipboardu (STAVKE)...");
                    }
                    sqlTekst(sql, poruka);
                });
        } catch (const GreskaDohvata& g) {
            // Closed before the error message, which waits for the user; otherwise the progress
            // window would stand open beside it.
            napredak->close();
            // The 2013 books of the non-profit and the craftsmen's ledgers name their column check
            // by its rate columns.
            framework::ErrorBox(
                g.oznaka == QLatin1String("provjera prometa") && knjiga2013 &&
                        k_.vrsta != VrstaKnjigovodstva::Financijsko
                    ? QStringLiteral("Došlo je do greške u dohvatu podataka (kolonaPorez): \r\n\r\n") +
                          g.tekst
                    : g.Poruka());
            return;
        }
    }
    // The craftsmen's paid carry-forward: what the year paid before the period.
    recDonosPlaceni donosPlaceni;
    if (k_.vrsta == VrstaKnjigovodstva::Obrtnici && rbPlaceni->isChecked()) {
        try {
            // The range runs from 1 January to the day before the period. A period starting on 1
            // April takes the payments of 1 January to 31 March. One starting on 1 January gives
            // an empty range, from 1 January to 31 December of the year before, and the sums come
            // back as 0. Under the cash-basis scheme invoices of earlier years count too.
            donosPlaceni = DonosPlaceni(
                conn, ro, knjigaID(), QDate(od.year(), 1, 1), od.addDays(-1), naplacene,
                [this](const QString& sql, const QString& oznaka) {
                    sqlTekst(sql, KorakDohvataURA(oznaka).porukaSql);
                },
                izdanje_.bezKnjigaR2);
        } catch (const GreskaDohvata& g) {
            framework::ErrorBox(g.Poruka());
            return;
        }
    }
    // The printing functions get this shared list to fill, so the invoices of the last print have
    // to go first.
    XmlRacuni.Isprazni();
    // Opens the report for the given number of rows. RepEnd below must follow on the normal way
    // out, whether or not the printing ran to its end.
    framework::izvjestaj::RepBegin(static_cast<int>(podaci.redovi.size()), false);
    IzlazIzvjestaja izlaz;
    const IzgledURA i = izgled(naplacene);
    // The craftsmen's function gives no result back, so for that ledger the value stays true and
    // the print counts as completed.
    bool dovrseno = true;
    switch (k_.vrsta) {
    case VrstaKnjigovodstva::Financijsko:
        dovrseno = IspisiKnjiguURA(podaci, i, izlaz, XmlRacuni);
        break;
    case VrstaKnjigovodstva::Neprofitno:
        dovrseno = IspisiKnjiguURANeprofitno(podaci, i, izlaz, XmlRacuni);
        break;
    case VrstaKnjigovodstva::Obrtnici:
        IspisiKnjiguURAObrtnici(podaci, i, donosPlaceni, izlaz, XmlRacuni);
        break;
    }
    // The report is ended before the result is looked at, so a print broken off by the user is
    // closed properly as well. In that case no XML file is made and the former file name stays.
    framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false);
    if (!dovrseno)
        return;
    // The craftsmen's book prints with its own margins (inches: 1 cm at the sides, 0.5 cm at
    // top and bottom) and no page header or footer text.
    if (pregled && k_.vrsta == VrstaKnjigovodstva::Obrtnici) {
        pregled->FHeader.clear();
        pregled->FFooter.clear();
        // The margins are text in inches: 1 / 2.54 = 0.39370 and 0.5 / 2.54 = 0.19685.
        pregled->FMarginLeft = pregled->FMarginRight = QStringLiteral("0.39370");
        pregled->FMarginTop = pregled->FMarginBottom = QStringLiteral("0.19685");
    }
    // The name and the copy button follow this print: after a print without XML both are switched
    // off, since the file name set below then belongs to no file written by it.
    pnlDatoteka->setEnabled(xml);
    btnKopirajDatoteku->setEnabled(xml);
    // Only a file name: the folder is the e-filing folder.
    XmlDatoteka = XmlPutanja + QFileInfo(edtDatotekaNaziv->text()).fileName() + QLatin1Char('.') +
                  edtDatotekaEXT->text();
    if (xml) {
        // The lines are shared and built up by appending, so they start empty, and the steps keep
        // the order of the file: header data, header, body.
        XmlLinije = XmlRedovi();
        DohvatiXmlMetapodatkeIZaglavlje();
        UpisiXmlMetapodatkeIZaglavlja();
        UpisiXmlTijelo();
        QString greska, poruka;
        // The text in greska is used just when saving fails. A file without invoices still counts
        // as saved; the user is told so, and outside the cash-basis scheme also where that setting
        // is found.
        const bool spremljeno = XmlLinije.Spremi(XmlDatoteka, &greska);
        if (!spremljeno) {
            poruka = QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        } else if (XmlRacuni.racuni.empty()) {
            poruka = QStringLiteral("XML datoteka je formirana ali ne postoje podaci o računima.");
            if (!naplacene)
                poruka += QStringLiteral("\r\n") + k_.uputaNaplacenih +
                          QStringLiteral("\r\n[Poslovni subjekti -> Pravnost i PDV]");
        } else {
            poruka = QStringLiteral("XML datoteka je formirana.");
        }
        framework::ShowMessage(
            poruka + QStringLiteral("\r\nLokacija: ") + XmlDatoteka +
            (spremljeno ? NapomenaBezSluzbeneSheme(ImenskiProstorURA(obrazac_)) : QString()));
        // The lines are not needed once the file is saved, and being static they would otherwise
        // stay in memory until the next XML print.
        XmlLinije = XmlRedovi();
    }
    zavrsi();
}

// Copies the file of the last print. The button is enabled only after a print with XML, so by then
// both shared paths have been set.
void TfrmIspisKnjigaUlaznihRacuna_v202301::btnKopirajDatotekuClick() {
    tax::KopirajXmlDatoteku(this, XmlPutanja, XmlDatoteka);
}

} // namespace tax::ura
