/*
 * Shows the options form for printing the book of outgoing invoices and runs the printing, in
 * three variants fixed at construction: craftsmen, general ledger and non-profit. The constructor
 * builds the tabs and then wires the interlocks between the options; FormShow loads the settings
 * and sets the dates. btnPrikaziClick is the main path: it checks the input, renumbers the book if
 * asked, takes a snapshot of the form with opcije, fetches the rows into PodaciIRA and writes them
 * through IzlazIzvjestaja. Widgets that a variant does not use are hidden but still created, so
 * handlers and opcije can read them without null checks.
 */
#include "tax/knjige2013/TfrmIspisKnjigaIzlaznihRacuna_v201307.h"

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
#include "tax/knjige2013/KnjigaIRA.h"
#include "tax/ura/IspisKnjigePDV.h"
#include "tax/ura/NumeriranjeURA.h"
#include "tax/ura/OdabirURA.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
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

namespace tax::knjige2013 {

namespace {

// The result can be an invalid QDate, which raises no error by itself. btnPrikaziClick therefore
// tests the period with ispravan before it uses these values.
QDate datum(const framework::TKWDateEdit* e) {
    return e->Date().toDate();
}

// Both tests are needed: the edit must accept its own content, and that content must convert to a
// real calendar date.
bool ispravan(const framework::TKWDateEdit* e) {
    return e->DateValid() && datum(e).isValid();
}

// Selects by click() rather than setChecked(), because the interlocks in poveziAkcije hang on the
// clicked signal, which setChecked() does not emit. The test in front ends the chains in which two
// handlers select each other's buttons.
void odaberi(QRadioButton* r) {
    if (!r->isChecked())
        r->click();
}

// Goes through click() so that the box's own handler runs. A click flips the state, so without the
// comparison a box already in the wanted state would be turned the wrong way.
void oznaci(QCheckBox* c, bool da) {
    if (c->isChecked() != da)
        c->click();
}

// Clears a radio button without running any handler. Qt refuses to uncheck the checked button of
// an exclusive group, so exclusivity is lifted for the one call and then restored. The button must
// belong to a group, since the pointer is used untested.
void ponisti(QRadioButton* r) {
    QButtonGroup* g = r->group();
    g->setExclusive(false);
    r->setChecked(false);
    g->setExclusive(true);
}

// The book output as the report writer.
class IzlazIzvjestaja : public tax::ura::IzlazKnjige {
public:
    // The class keeps no state of its own: every call goes on to the report writer's free
    // functions. An instance is therefore of use between RepBegin and RepEnd, as in
    // btnPrikaziClick.
    void Pisi(const QString& r) override { framework::izvjestaj::RepWrite(r, true); }
    void Parametar(const QString& t) override { framework::izvjestaj::RepAppend(t); }
    void Zaglavlje(const QString& v, const QString& n) override { framework::izvjestaj::RepHeader(v, n); }
    bool Korak() override { return framework::izvjestaj::RepStep(); }
    void Upozorenje(const QString& t) override { framework::ShowMessage(t); }
};

// A double click on the bottom panel's free area turns the SQL-text switch.
class DvostrukiKlik : public QObject {
public:
    // The widget becomes the parent, which gives the filter its lifetime and also the identity
    // that eventFilter compares against. The creator need not keep a pointer.
    DvostrukiKlik(QWidget* w, std::function<void()> akcija) : QObject(w), akcija_(std::move(akcija)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // childAt takes coordinates relative to the panel, which is what position() gives for an
        // event sent to that panel. A null result means that no child widget lies under the
        // cursor, so a double click on a button does not run the action.
        if (o == parent() && e->type() == QEvent::MouseButtonDblClick &&
            !static_cast<QWidget*>(o)->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            akcija_();
        // False lets the event travel on, so the panel handles its mouse events as it would
        // without the filter.
        return false;
    }

private:
    std::function<void()> akcija_;
};

// Captions are read as UTF-8 because they hold Croatian letters, while object names are plain
// ASCII. The group does not own the button; ownership comes when a layout places it on a widget.
// The order of calls is also the order in which the group lists its buttons, which izgradiOsnovno
// relies on.
QRadioButton* radio(QButtonGroup* g, const char* ime, const char* natpis) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis));
    r->setObjectName(QLatin1String(ime));
    g->addButton(r);
    return r;
}

QCheckBox* kvacica(const char* ime, const char* natpis) {
    auto* c = new QCheckBox(QString::fromUtf8(natpis));
    c->setObjectName(QLatin1String(ime));
    return c;
}

framework::TKWDateEdit* datumsko(const char* ime) {
    auto* d = new framework::TKWDateEdit;
    d->setObjectName(QLatin1String(ime));
    return d;
}

} // namespace

// The craftsmen flag wins: with both arguments true, financijsko_ becomes false and the prefix is
// "Obrtnici". With both false the form is the non-profit one. The prefix is computed from the
// member financijsko_, so the class must declare financijsko_ before prefiks_. The prefix later
// forms the name of the document table and is handed to the settings and numbering calls.
TfrmIspisKnjigaIzlaznihRacuna_v201307::TfrmIspisKnjigaIzlaznihRacuna_v201307(QWidget* owner, bool obrtnici,
                                                                             bool financijsko)
    : TfrmInheritForm(owner), obrtnici_(obrtnici), financijsko_(financijsko && !obrtnici),
      prefiks_(obrtnici ? QStringLiteral("Obrtnici")
                        : (financijsko_ ? QStringLiteral("Financijsko") : QStringLiteral("Neprofitno"))) {
    setObjectName(QStringLiteral("frm%1IspisKnjigaIzlaznihRacuna_v201307").arg(prefiks_));
    SetCaption(obrtnici ? QStringLiteral("Knjigovodstvo obrtnika - Knjiga izlaznih računa (v.2013.07)")
               : financijsko_
                   ? QStringLiteral("Financijsko knjigovodstvo - Knjiga izlaznih računa (v.2013.07)")
                   : QStringLiteral("Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2013.07)"));
    // The text is only set here; FormShow opens the query. The condition on
    // OpisiPoreznihKnjiga.Naziv drops books without a description despite the LEFT JOIN, because
    // NULL never matches IN. The Opis column is needed later, when opcije tells a "BLA" book from
    // an "IRA" one.
    qKnjigeIRA = AddQuery(QStringLiteral("qKnjigeIRA"));
    qKnjigeIRA->SQL.SetText(
        QStringLiteral(
            "SELECT PorezneKnjige.ID AS ID, PorezneKnjige.Naziv AS Naziv, OpisiPoreznihKnjiga.Naziv AS "
            "Opis FROM PorezneKnjige LEFT JOIN OpisiPoreznihKnjiga ON PorezneKnjige.OpisPorezneKnjigeID = "
            "OpisiPoreznihKnjiga.ID WHERE OpisiPoreznihKnjiga.Naziv IN (%1) ORDER BY PorezneKnjige.Naziv")
            .arg(obrtnici ? QStringLiteral("'IRA', 'BLA'") : QStringLiteral("'IRA'")));

    auto* v = new QVBoxLayout(this);
    pcMain = new QTabWidget;
    v->addWidget(pcMain, 1);

    // The order of these calls matters. Each of the first three adds its page to pcMain, so they
    // set the order of the tabs and need pcMain to exist. poveziAkcije comes last because it
    // connects widgets that the others create, and because the defaults set while building must
    // not run the interlocks.
    izgradiOsnovno();
    izgradiKriterij();
    izgradiOstalo();
    izgradiDno(v);
    poveziAkcije();
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::izgradiOsnovno() {
    const bool obrtnici = obrtnici_;
    // "&Osnovno"
    tsOsnovno = new QWidget;
    tsOsnovno->setObjectName(QStringLiteral("tsOsnovno"));
    auto* os = new QVBoxLayout(tsOsnovno);
    auto* gPeriod = new QGroupBox(obrtnici ? QStringLiteral("Period:") : QStringLiteral("&Period:"));
    auto* gp = new QGridLayout(gPeriod);
    dtpOdDatuma = datumsko("dtpOdDatuma");
    dtpDoDatuma = datumsko("dtpDoDatuma");
    gp->addWidget(new QLabel(QStringLiteral("Od datuma:")), 0, 0);
    gp->addWidget(dtpOdDatuma, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Do datuma:")), 1, 0);
    gp->addWidget(dtpDoDatuma, 1, 1);
    auto* gumbi = new QHBoxLayout;
    // Creates one of the small date buttons. NoFocus keeps a click from taking the keyboard focus
    // away from the date fields. In the non-profit form the buttons exist but stay hidden, so
    // poveziAkcije can connect them in every variant.
    const auto gumb = [&](const char* ime, const char* natpis, const char* savjet) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        b->setObjectName(QLatin1String(ime));
        b->setToolTip(QString::fromUtf8(savjet));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(28);
        b->setVisible(obrtnici || financijsko_);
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
    os->addWidget(gPeriod);

    auto* gKnjiga = new QGroupBox(QStringLiteral("&Knjiga IRA:"));
    auto* gk = new QGridLayout(gKnjiga);
    // Each set of choices gets its own button group, so selecting in one set never clears another.
    // The group's parent is the form, which deletes it.
    auto* grKnjiga = new QButtonGroup(this);
    rbKnjigaSve = radio(grKnjiga, "rbKnjigaSve", "Sve redovne knjige IRA");
    // The caption is empty because the edit placed beside the button serves as its label.
    rbKnjigaJedna = radio(grKnjiga, "rbKnjigaJedna", "");
    leKnjigaNaziv = new framework::TKWLookupEdit;
    leKnjigaNaziv->setObjectName(QStringLiteral("leKnjigaNaziv"));
    // The edit and the "..." button share one query and one result field. The chosen book is kept
    // as its name in the edit, and knjigaID turns that name back into an ID.
    leKnjigaNaziv->LookupDataSet = qKnjigeIRA;
    leKnjigaNaziv->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga = new framework::TKWLookupButton;
    lbKnjiga->setObjectName(QStringLiteral("lbKnjiga"));
    lbKnjiga->setText(QStringLiteral("..."));
    lbKnjiga->setFocusPolicy(Qt::NoFocus);
    lbKnjiga->LookupDataSet = qKnjigeIRA;
    lbKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga->Edit1 = leKnjigaNaziv;
    lbKnjiga->setVisible(obrtnici || financijsko_);
    gk->addWidget(rbKnjigaSve, 0, 0, 1, 3);
    gk->addWidget(rbKnjigaJedna, 1, 0);
    gk->addWidget(leKnjigaNaziv, 1, 1);
    gk->addWidget(lbKnjiga, 1, 2);
    rbKnjigaSve->setChecked(true);
    os->addWidget(gKnjiga);

    // The prefix selects the table, for example "Financijsko" gives FinancijskoDokumentiKnjizenja.
    // The query is set up in all variants, but the group is hidden outside the general ledger, and
    // both FormShow and dokumentID leave the query closed there.
    qDokumentiKnjizenja = AddQuery(QStringLiteral("qDokumentiKnjizenja"));
    qDokumentiKnjizenja->SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, KratkiNaziv FROM %1DokumentiKnjizenja").arg(prefiks_));
    auto* gDokument = new QGroupBox(QStringLiteral("Dokument:"));
    auto* gd = new QGridLayout(gDokument);
    auto* grDokument = new QButtonGroup(this);
    rbDokumentSvi = radio(grDokument, "rbDokumentSvi", "Svi");
    rbDokumentJedan = radio(grDokument, "rbDokumentJedan", "");
    leNazivDokumenta = new framework::TKWLookupEdit;
    leNazivDokumenta->setObjectName(QStringLiteral("leNazivDokumenta"));
    leNazivDokumenta->LookupDataSet = qDokumentiKnjizenja;
    leNazivDokumenta->LookupResultField = QStringLiteral("Naziv");
    lbDokument = new framework::TKWLookupButton;
    lbDokument->setObjectName(QStringLiteral("lbDokument"));
    lbDokument->setText(QStringLiteral("..."));
    lbDokument->setFocusPolicy(Qt::NoFocus);
    lbDokument->LookupDataSet = qDokumentiKnjizenja;
    lbDokument->LookupResultField = QStringLiteral("Naziv");
    lbDokument->Edit1 = leNazivDokumenta;
    gd->addWidget(rbDokumentSvi, 0, 0, 1, 3);
    gd->addWidget(rbDokumentJedan, 1, 0);
    gd->addWidget(leNazivDokumenta, 1, 1);
    gd->addWidget(lbDokument, 1, 2);
    rbDokumentSvi->setChecked(true);
    gDokument->setVisible(financijsko_);
    os->addWidget(gDokument);

    auto* gPoredak = new QGroupBox(QStringLiteral("Poredak:"));
    auto* gpo = new QVBoxLayout(gPoredak);
    auto* grPoredak = new QButtonGroup(this);
    rbSortPoRednomBrojuIzKnjigeIRA =
        radio(grPoredak, "rbSortPoRednomBrojuIzKnjigeIRA", "Po rednom broju iz Knjige IRA");
    rbSortPoRednomBroju = radio(grPoredak, "rbSortPoRednomBroju", "Po rednom broju");
    rbSortPoDatumu =
        radio(grPoredak, "rbSortPoDatumu",
              obrtnici || financijsko_ ? "Po datumu (datum knjiženja, dokument, datum dokumenta, broj)"
                                       : "Po datumu");
    rbSortPoPoslovnomPartneru = radio(grPoredak, "rbSortPoPoslovnomPartneru", "Po poslovnom partneru");
    // buttons() returns the buttons in the order they were added to the group, so the order of the
    // radio() calls above is the order on screen.
    for (QAbstractButton* b : grPoredak->buttons())
        gpo->addWidget(b);
    rbSortPoRednomBrojuIzKnjigeIRA->setChecked(true);
    os->addWidget(gPoredak);
    auto* gRbr = new QGroupBox(QStringLiteral("Redni broj:"));
    auto* gr = new QVBoxLayout(gRbr);
    auto* grRbr = new QButtonGroup(this);
    rbRedniBrojIzKnjizenja =
        radio(grRbr, "rbRedniBrojIzKnjizenja",
              obrtnici ? "Redni broj uzeti iz knjiženja" : "Redni broj uzeti iz knjiženja (stavka)");
    rbRedniBrojAutomatski = radio(grRbr, "rbRedniBrojAutomatski", "Redni broj generirati automatski");
    gr->addWidget(rbRedniBrojIzKnjizenja);
    gr->addWidget(rbRedniBrojAutomatski);
    rbRedniBrojIzKnjizenja->setChecked(true);
    os->addWidget(gRbr);
    auto* gGen = new QGroupBox(QStringLiteral("Generiranje rednih brojeva:"));
    auto* gg = new QVBoxLayout(gGen);
    // Off until the user ticks it. When it is on, btnPrikaziClick first insists on a fixed set of
    // options and then renumbers the book before it reads any rows.
    cbGenerirajRedneBrojeve = kvacica("cbGenerirajRedneBrojeve", "Generiraj redne brojeve u knjigama IRA");
    gg->addWidget(cbGenerirajRedneBrojeve);
    os->addWidget(gGen);
    os->addStretch();
    pcMain->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::izgradiKriterij() {
    const bool obrtnici = obrtnici_;
    // "&Kriterij"
    tsKriterij = new QWidget;
    tsKriterij->setObjectName(QStringLiteral("tsKriterij"));
    auto* kv = new QVBoxLayout(tsKriterij);
    auto* gKriterij = new QGroupBox(obrtnici ? QStringLiteral("Kriterij:") : QString());
    auto* kr = new QGridLayout(gKriterij);
    auto* grKriterij = new QButtonGroup(this);
    rbSvi = radio(grKriterij, "rbSvi", "Svi");
    rbPlaceni = radio(grKriterij, "rbPlaceni", "Plaćeni");
    rbNeplaceni = radio(grKriterij, "rbNeplaceni", "Neplaćeni");
    rbPlaceni->setChecked(true);
    // The due-date choice is a group separate from the criterion. The craftsmen's form starts with
    // "Svi" selected here. The other two start with none selected, because their interlocks tie
    // these buttons to the unpaid criterion and the form opens on the paid one.
    auto* grRok = new QButtonGroup(this);
    rbNeplaceniSvi = radio(grRok, "rbNeplaceniSvi", "Svi");
    // The general ledger's book limits the unpaid by the due date ("dospjeće").
    rbNeplaceniDoDatuma =
        radio(grRok, "rbNeplaceniDoDatuma", financijsko_ ? "Do datuma dospjeća:" : "Do datuma valute:");
    rbNeplaceniOdDoDatuma =
        radio(grRok, "rbNeplaceniOdDoDatuma", financijsko_ ? "Od datuma dospjeća:" : "Od datuma valute:");
    if (obrtnici)
        rbNeplaceniSvi->setChecked(true);
    dtpDoDatumaValute1 = datumsko("dtpDoDatumaValute1");
    dtpOdDatumaValute = datumsko("dtpOdDatumaValute");
    dtpDoDatumaValute = datumsko("dtpDoDatumaValute");
    cbNeplaceniIspisiSamoUkupnoZaPP = kvacica("cbNeplaceniIspisiSamoUkupnoZaPP",
                                              "Ispiši samo ukupno (rekapitulacija po poslovnom partneru)");
    cbNeIspisujNeplacene = kvacica("cbNeIspisujNeplacene", "Ne ispisuj stavke računa koji nisu plaćeni");
    cbNeIspisujNeplacene->setVisible(obrtnici);
    kr->addWidget(rbSvi, 0, 0);
    kr->addWidget(rbPlaceni, 1, 0);
    kr->addWidget(rbNeplaceni, 2, 0);
    kr->addWidget(rbNeplaceniSvi, 3, 1);
    kr->addWidget(rbNeplaceniDoDatuma, 4, 1);
    kr->addWidget(dtpDoDatumaValute1, 4, 2);
    kr->addWidget(rbNeplaceniOdDoDatuma, 5, 1);
    kr->addWidget(dtpOdDatumaValute, 5, 2);
    kr->addWidget(new QLabel(QStringLiteral("do:")), 5, 3);
    kr->addWidget(dtpDoDatumaValute, 5, 4);
    kr->addWidget(cbNeplaceniIspisiSamoUkupnoZaPP, 6, 0, 1, 5);
    kr->addWidget(cbNeIspisujNeplacene, 7, 0, 1, 5);
    cbAnalizaPoSvimKnjigama = kvacica("cbAnalizaPoSvimKnjigama", "Analiza po svim knjigama");
    cbOdDoDatumaIzdavanja = kvacica("cbOdDoDatumaIzdavanja", "Datumi knjiženja od / do:");
    dtpOdDatumaIzdavanja = datumsko("dtpOdDatumaIzdavanja");
    dtpDoDatumaIzdavanja = datumsko("dtpDoDatumaIzdavanja");
    kr->addWidget(cbAnalizaPoSvimKnjigama, 8, 0, 1, 5);
    kr->addWidget(cbOdDoDatumaIzdavanja, 9, 0, 1, 2);
    kr->addWidget(dtpOdDatumaIzdavanja, 9, 2);
    kr->addWidget(dtpDoDatumaIzdavanja, 9, 4);
    // Hiding does not reset these controls, so opcije combines the posting range switch with
    // financijsko_ before it uses it.
    for (QWidget* w : std::initializer_list<QWidget*>{cbAnalizaPoSvimKnjigama, cbOdDoDatumaIzdavanja,
                                                      dtpOdDatumaIzdavanja, dtpDoDatumaIzdavanja})
        w->setVisible(financijsko_);
    kv->addWidget(gKriterij);
    auto* pnlDodatno = new QWidget;
    auto* kd = new QGridLayout(pnlDodatno);
    cbNeplaceniDodatno =
        kvacica("cbNeplaceniDodatno", "Dodatno (podrazumijevani poredak je po poslovnom partneru):");
    auto* grDodatno = new QButtonGroup(this);
    // With exclusivity off both buttons can be clear at once, which is the state while no extra
    // limit is wanted. The handlers in poveziAkcije therefore have to clear the other button
    // themselves when one is clicked.
    grDodatno->setExclusive(false);
    rbNeplaceniDodatnoBrojNeplacenih =
        radio(grDodatno, "rbNeplaceniDodatnoBrojNeplacenih", "Broj neplaćenih računa:");
    rbNeplaceniDodatnoUkupanIznos = radio(grDodatno, "rbNeplaceniDodatnoUkupanIznos", "Ukupan iznos:");
    // The edit holds the value that is checked and read; the spin box only writes into it. The
    // starting 5 stands in both places because the spin box is set before its signal is connected,
    // so a change to one default needs the same change to the other.
    edtBrojNeplacenih = new QLineEdit(QStringLiteral("5"));
    edtBrojNeplacenih->setObjectName(QStringLiteral("edtBrojNeplacenih"));
    edtBrojNeplacenih->setAlignment(Qt::AlignRight);
    updownBrojNeplacenih = new QSpinBox;
    updownBrojNeplacenih->setObjectName(QStringLiteral("updownBrojNeplacenih"));
    // The range binds the spin box alone. Text typed into the edit does not pass through it and is
    // examined by ProvjeriDodatno when the book is requested.
    updownBrojNeplacenih->setRange(1, 32000);
    updownBrojNeplacenih->setValue(5);
    // The amount is in Croatian notation, with a dot for thousands and a comma for decimals, and
    // IznosIzUnosa reads it from that text.
    edtUkupniIznos = new QLineEdit(QStringLiteral("1.000,00"));
    edtUkupniIznos->setObjectName(QStringLiteral("edtUkupniIznos"));
    edtUkupniIznos->setAlignment(Qt::AlignRight);
    kd->addWidget(cbNeplaceniDodatno, 0, 0, 1, 4);
    kd->addWidget(rbNeplaceniDodatnoBrojNeplacenih, 1, 0);
    kd->addWidget(edtBrojNeplacenih, 1, 1);
    kd->addWidget(updownBrojNeplacenih, 1, 2);
    kd->addWidget(new QLabel(QStringLiteral("(ili više)")), 1, 3);
    kd->addWidget(rbNeplaceniDodatnoUkupanIznos, 2, 0);
    kd->addWidget(edtUkupniIznos, 2, 1);
    kd->addWidget(new QLabel(QStringLiteral("(ili više)")), 2, 3);
    pnlDodatno->setVisible(!obrtnici);
    kv->addWidget(pnlDodatno);
    kv->addStretch();
    pcMain->addTab(tsKriterij, QStringLiteral("&Kriterij"));
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::izgradiOstalo() {
    const bool obrtnici = obrtnici_;
    // "O&stalo"
    tsOstalo = new QWidget;
    tsOstalo->setObjectName(QStringLiteral("tsOstalo"));
    auto* ov = new QVBoxLayout(tsOstalo);
    auto* gIspis = new QGroupBox(QStringLiteral("Ispis:"));
    auto* gi = new QGridLayout(gIspis);
    // Ticked before its signal is connected. That is consistent, because the orientation and row
    // count controls start enabled, which is the state that goes with a ticked box.
    cbZaPrijenos = kvacica("cbZaPrijenos", "Ispis iznosa ZA PRIJENOS na kraju svake stranice");
    cbZaPrijenos->setChecked(true);
    auto* grOrijentacija = new QButtonGroup(this);
    rbIspisPortret = radio(grOrijentacija, "rbIspisPortret", "Portret");
    rbIspisPejzaz = radio(grOrijentacija, "rbIspisPejzaz", "Pejzaž");
    rbIspisPortret->setChecked(true);
    // The default row count per page depends on the variant: 41, 45 or 24 in portrait and 20, 24
    // or 10 in landscape, in the order craftsmen, general ledger, non-profit. The values stay text
    // all the way into the options.
    edtIspisPortretBrojStavki = new QLineEdit(
        obrtnici ? QStringLiteral("41") : (financijsko_ ? QStringLiteral("45") : QStringLiteral("24")));
    edtIspisPortretBrojStavki->setObjectName(QStringLiteral("edtIspisPortretBrojStavki"));
    edtIspisPejzazBrojStavki = new QLineEdit(
        obrtnici ? QStringLiteral("20") : (financijsko_ ? QStringLiteral("24") : QStringLiteral("10")));
    edtIspisPejzazBrojStavki->setObjectName(QStringLiteral("edtIspisPejzazBrojStavki"));
    for (QLineEdit* e : {edtIspisPortretBrojStavki, edtIspisPejzazBrojStavki})
        e->setMaximumWidth(60);
    gi->addWidget(cbZaPrijenos, 0, 0, 1, 4);
    gi->addWidget(new QLabel(QStringLiteral("Orijentacija papira za ispis:")), 1, 0, 1, 4);
    gi->addWidget(rbIspisPortret, 2, 0);
    gi->addWidget(new QLabel(QStringLiteral("[ispisuj")), 2, 1);
    gi->addWidget(edtIspisPortretBrojStavki, 2, 2);
    gi->addWidget(new QLabel(QStringLiteral("stavke po A4 stranici]")), 2, 3);
    gi->addWidget(rbIspisPejzaz, 3, 0);
    gi->addWidget(new QLabel(QStringLiteral("[ispisuj")), 3, 1);
    gi->addWidget(edtIspisPejzazBrojStavki, 3, 2);
    gi->addWidget(new QLabel(QStringLiteral("stavki po A4 stranici]")), 3, 3);
    cbIspisiSamoKoloneSPrometom =
        kvacica("cbIspisiSamoKoloneSPrometom",
                obrtnici || financijsko_ ? "Ispiši samo kolone poreza koje imaju promet"
                                         : "Prikaži stupac OPOREZIVO samo za poreze različite od 0");
    cbIspisiSamoKoloneSPrometom->setChecked(true);
    cbIspisKolonaPorezNaPotrosnju =
        kvacica("cbIspisKolonaPorezNaPotrosnju", "Ispiši kolonu porez na potrošnju");
    cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju = kvacica("cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju",
                                                        "Prikaži ukupan iznos umanjen za porez na potrošnju");
    cbIspisKolonaPorezNaPotrosnju->setVisible(obrtnici || financijsko_);
    btnHelp = new QPushButton(QStringLiteral("?"));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setMaximumWidth(28);
    btnHelp->setVisible(financijsko_);
    gi->addWidget(btnHelp, 2, 4);
    cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setVisible(obrtnici || financijsko_);
    gi->addWidget(cbIspisiSamoKoloneSPrometom, 4, 0, 1, 4);
    gi->addWidget(cbIspisKolonaPorezNaPotrosnju, 5, 0, 1, 4);
    gi->addWidget(cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju, 6, 0, 1, 4);
    ov->addWidget(gIspis);
    // The general ledger's partner totals, with or without the rows.
    auto* gOstalo = new QGroupBox(QStringLiteral("Ostalo:"));
    auto* go = new QHBoxLayout(gOstalo);
    // The two radio buttons beside this box count only while it is ticked: opcije sets
    // ukupnoZaPPbezStavki from both together.
    cbUkupnoZaPP = kvacica("cbUkupnoZaPP", "Prikaži ukupno za poslovnog partnera");
    auto* grUkupnoZaPP = new QButtonGroup(this);
    rbUkupnoZaPPsaStavkama = radio(grUkupnoZaPP, "rbUkupnoZaPPsaStavkama", "sa stavkama");
    rbUkupnoZaPPbezStavki = radio(grUkupnoZaPP, "rbUkupnoZaPPbezStavki", "bez stavki");
    rbUkupnoZaPPsaStavkama->setChecked(true);
    go->addWidget(cbUkupnoZaPP);
    go->addWidget(rbUkupnoZaPPsaStavkama);
    go->addWidget(rbUkupnoZaPPbezStavki);
    go->addStretch();
    gOstalo->setVisible(financijsko_);
    ov->addWidget(gOstalo);
    ov->addStretch();
    pcMain->addTab(tsOstalo, QStringLiteral("O&stalo"));
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::izgradiDno(QVBoxLayout* v) {
    pnlBottom = new QWidget;
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* dolje = new QHBoxLayout(pnlBottom);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dolje->addStretch();
    dolje->addWidget(btnPrikazi);
    dolje->addWidget(btnZatvori);
    v->addWidget(pnlBottom);
    // The panel owns the filter, so the pointer is not kept. The switch governs whether sqlTekst
    // and the numbering callback copy their SQL to the clipboard.
    new DvostrukiKlik(pnlBottom, [this] { sqlTextPrikazi = !sqlTextPrikazi; });
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::poveziAkcije() {
    const bool obrtnici = obrtnici_;
    // Connects a button to an action run inside framework::Guard. It listens to clicked, so
    // actions start on user clicks and on click() calls from odaberi and oznaci, but not on
    // setChecked(). The action is copied into the connection, which lets local lambdas such as
    // period be used after this method has ended.
    const auto na = [this](QAbstractButton* b, auto&& f) {
        connect(b, &QAbstractButton::clicked, this, [f] { framework::Guard(f); });
    };
    na(btnPrikazi, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    const auto period = [this](const QDate& od, const QDate& do_) {
        dtpOdDatuma->SetDate(od);
        dtpDoDatuma->SetDate(do_);
    };
    na(btnDatumDanasnji,
       [period] { period(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate()); });
    na(btnDatumJucerasnji,
       [period] { period(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate().addDays(-1)); });
    // Takes whole calendar years from the posting settings. If posting starts on 1 March 2012 and
    // has no valid end, the period is 1 January to 31 December 2012; without a valid start the
    // current year is used.
    na(btnDatumGodinaKnjizenja, [this, period] {
        const int od =
            postavke_.knjizenjeOd.isValid() ? postavke_.knjizenjeOd.year() : QDate::currentDate().year();
        period(QDate(od, 1, 1),
               QDate(postavke_.knjizenjeDo.isValid() ? postavke_.knjizenjeDo.year() : od, 12, 31));
    });
    na(btnDatumGodinaTekuca, [period] {
        period(QDate(QDate::currentDate().year(), 1, 1), QDate(QDate::currentDate().year(), 12, 31));
    });
    na(btnDatumProslaGodina, [this, period] {
        const QDate d = QDate::currentDate();
        // The general ledger's book takes the whole previous year.
        const QDate prosle =
            financijsko_ ? QDate(d.year() - 1, 12, 31)
                         : QDate(d.year() - 1, d.month(), d.month() == 2 && d.day() == 29 ? 28 : d.day());
        period(QDate(d.year() - 1, 1, 1), prosle);
    });
    na(btnDatumProsliMjesec, [this, period] {
        const QDate d = QDate::currentDate();
        // Counting from the first of the month avoids trouble with month lengths and the turn of
        // the year. On 15 March 2012 this gives 1 to 29 February 2012; in January it gives
        // December of the previous year.
        const QDate od = QDate(d.year(), d.month(), 1).addMonths(-1);
        period(od, od.addMonths(1).addDays(-1));
        // The general ledger's second posting range takes the same month.
        if (financijsko_) {
            dtpOdDatumaIzdavanja->SetDate(od);
            dtpDoDatumaIzdavanja->SetDate(od.addMonths(1).addDays(-1));
        }
    });
    na(btnHelp, [] {
        framework::ShowMessage(QStringLiteral(
            "Broj stavki na stranici ovisi o više faktora,\r\nkao što su postavke vašeg preglednika i "
            "printera.\r\n\r\nAko podaci za prijenos nisu na dnu stranice, smanjite broj stavki.\r\n\r\nAko "
            "dokument izvozite u PDF, svakako smanjite broj stavki u odnosu na HTML.\r\nNpr. ako je za "
            "portret "
            "HTML broj stavki 25, za PDF postavite na 23.\r\n"));
    });
    // The interlocks of the options.
    const auto sviIliPlaceni = [this] {
        // Leaving the unpaid criterion clears what belongs to it. The due-date buttons are cleared
        // with ponisti, without clicks, since a click would lead back to rbNeplaceni. The two
        // boxes go through oznaci on purpose: their handlers then clear the extra limits and turn
        // the carry-over option back on.
        if (!obrtnici_) {
            for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
                ponisti(r);
            oznaci(cbNeplaceniDodatno, false);
        }
        oznaci(cbNeplaceniIspisiSamoUkupnoZaPP, false);
    };
    na(rbSvi, sviIliPlaceni);
    na(rbPlaceni, sviIliPlaceni);
    // Picks "Svi" as the due-date choice unless a date limit is already selected. When the user
    // starts with a date limit, its handler selects rbNeplaceni, and this test then leaves the
    // limit in place.
    na(rbNeplaceni, [this] {
        if (!obrtnici_ && !rbNeplaceniDoDatuma->isChecked() && !rbNeplaceniOdDoDatuma->isChecked())
            odaberi(rbNeplaceniSvi);
    });
    // In these two variants picking a due-date choice implies the unpaid criterion. The
    // craftsmen's form keeps the two independent, and opcije there ignores the due-date choice
    // unless the criterion is unpaid.
    if (!obrtnici)
        for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
            na(r, [this] { odaberi(rbNeplaceni); });
    // Ticking the box leads to the unpaid criterion and, unless the amount limit is already on, to
    // the count limit. If the user clicks the amount limit first, its handler ticks this box, and
    // the test keeps the amount from being replaced by the count.
    na(cbNeplaceniDodatno, [this] {
        if (cbNeplaceniDodatno->isChecked()) {
            odaberi(rbNeplaceni);
            if (!rbNeplaceniDodatnoUkupanIznos->isChecked())
                odaberi(rbNeplaceniDodatnoBrojNeplacenih);
        } else {
            rbNeplaceniDodatnoBrojNeplacenih->setChecked(false);
            rbNeplaceniDodatnoUkupanIznos->setChecked(false);
        }
    });
    // One of the two limits at a time.
    na(rbNeplaceniDodatnoBrojNeplacenih, [this] {
        rbNeplaceniDodatnoUkupanIznos->setChecked(false);
        oznaci(cbNeplaceniDodatno, true);
    });
    na(rbNeplaceniDodatnoUkupanIznos, [this] {
        rbNeplaceniDodatnoBrojNeplacenih->setChecked(false);
        oznaci(cbNeplaceniDodatno, true);
    });
    connect(updownBrojNeplacenih, &QSpinBox::valueChanged, this,
            [this](int n) { edtBrojNeplacenih->setText(QString::number(n)); });
    // The recapitulation by partner goes with the unpaid criterion and without carry-over amounts.
    // Turning it off ticks the carry-over again. Selecting rbNeplaceni does not untick the
    // recapitulation, because only the handler of the other two criteria does that.
    const auto rekapitulacija = [this] {
        if (cbNeplaceniIspisiSamoUkupnoZaPP->isChecked()) {
            odaberi(rbNeplaceni);
            oznaci(cbZaPrijenos, false);
        } else {
            oznaci(cbZaPrijenos, true);
        }
    };
    na(cbNeplaceniIspisiSamoUkupnoZaPP, rekapitulacija);
    na(cbAnalizaPoSvimKnjigama, [this] {
        if (cbAnalizaPoSvimKnjigama->isChecked())
            odaberi(rbNeplaceni);
    });
    na(cbNeIspisujNeplacene, rekapitulacija);
    // Uses toggled rather than clicked, so the controls follow the box even if code changes it
    // with setChecked().
    connect(cbZaPrijenos, &QCheckBox::toggled, this, [this](bool da) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 rbIspisPortret, rbIspisPejzaz, edtIspisPortretBrojStavki, edtIspisPejzazBrojStavki})
            w->setEnabled(da);
    });
    // The order matters. Clearing a filled edit emits textChanged, whose handler selects
    // rbKnjigaJedna, so rbKnjigaSve has to be selected again afterwards.
    na(rbKnjigaSve, [this] {
        leKnjigaNaziv->clear();
        rbKnjigaSve->setChecked(true);
    });
    na(rbKnjigaJedna, [this] { leKnjigaNaziv->setFocus(); });
    // Any change of the text selects the single book, whether it is typed or set by code. The
    // lookup button does the same as soon as it is clicked, even if no book is then chosen.
    connect(leKnjigaNaziv, &QLineEdit::textChanged, this, [this] { rbKnjigaJedna->setChecked(true); });
    connect(lbKnjiga, &QPushButton::clicked, this, [this] { rbKnjigaJedna->setChecked(true); });
    // Works as for the book: the edit is cleared first and "Svi" restored after the text handler
    // has switched to the single document.
    na(rbDokumentSvi, [this] {
        leNazivDokumenta->clear();
        rbDokumentSvi->setChecked(true);
    });
    na(rbDokumentJedan, [this] { leNazivDokumenta->setFocus(); });
    connect(leNazivDokumenta, &QLineEdit::textChanged, this, [this] { rbDokumentJedan->setChecked(true); });
    connect(lbDokument, &QPushButton::clicked, this, [this] { rbDokumentJedan->setChecked(true); });
    // The accounting mode is looked up for the last day of the period, so it is looked up again
    // when the user leaves that field.
    connect(dtpDoDatuma, &framework::TKWDateEdit::exited, this,
            [this] { PodesiZaObracunPremaNaplacenimNaknadama(); });
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::FormShow() {
    TfrmInheritForm::FormShow();
    pcMain->setCurrentIndex(0);
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    // Kept in the member because the button for the posting year reads it later.
    postavke_ = tax::ura::DohvatiPostavkeURA(conn, prefiks_);
    const QDate danas = QDate::currentDate();
    // The general ledger's book opens on the user's display period, the others on the posting period.
    const QDate pocetak = financijsko_ ? postavke_.prikazOd : postavke_.knjizenjeOd;
    const QDate zavrsetak = financijsko_ ? postavke_.prikazDo : postavke_.knjizenjeDo;
    // A missing limit falls back to the current year: 1 January for the start and today for the
    // end.
    const QDate od = pocetak.isValid() ? pocetak : QDate(danas.year(), 1, 1);
    const QDate kraj = zavrsetak.isValid() ? zavrsetak : danas;
    dtpOdDatuma->SetDate(od);
    // The end is today while today lies inside the period, otherwise the period's last day. For a
    // period of 1 January to 31 December 2012 the form shows 15 June when opened on 15 June 2012,
    // and 31 December when opened in 2013.
    dtpDoDatuma->SetDate(od <= danas && danas <= kraj ? danas : kraj);
    // The craftsmen's due-date limit starts one day after the period, the others' on its last day.
    // A period ending on 30 June 2013 gives 1 July and 30 June respectively. This has to follow
    // the line that sets dtpDoDatuma.
    const QDate valuta = obrtnici_ ? datum(dtpDoDatuma).addDays(1) : datum(dtpDoDatuma);
    dtpDoDatumaValute1->SetDate(valuta);
    dtpDoDatumaValute->SetDate(valuta);
    dtpOdDatumaValute->SetDate(QDate(valuta.year(), 1, 1));
    // Closing before opening makes the query read the books afresh, so a form shown again sees
    // changes made in the meantime.
    qKnjigeIRA->Close();
    qKnjigeIRA->Open();
    if (financijsko_) {
        qDokumentiKnjizenja->Close();
        qDokumentiKnjizenja->Open();
    }
    if (obrtnici_ || financijsko_) {
        // The entity's own setting decides whether the consumption tax column starts ticked; a
        // NULL setting counts as no.
        const bool potrosnja =
            framework::Skalar(
                conn,
                QStringLiteral("SELECT coalesce(PorezNaPotrosnju, 0) = 1 FROM RadneOrganizacije "
                               "WHERE ID = CAST(:RO AS uuid)"),
                {{"RO", framework::izvjestaj::reportEntityId()}})
                .toBool();
        cbIspisKolonaPorezNaPotrosnju->setChecked(potrosnja);
        // The general ledger's book opens with the total as it is.
        cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setChecked(potrosnja && obrtnici_);
    }
    // Must follow the setting of the dates, since it reads the end of the period from dtpDoDatuma.
    PodesiZaObracunPremaNaplacenimNaknadama();
    dtpOdDatuma->setFocus();
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::PodesiZaObracunPremaNaplacenimNaknadama() {
    // The general ledger's book: an entity that does not account VAT by collected fees on the
    // period's end lists every invoice ("Svi"); one that does keeps the criterion.
    if (!financijsko_)
        return;
    // An invalid date leaves the criterion untouched. Selecting "Svi" goes through odaberi, so the
    // click also clears the due-date limits and extra options of the unpaid criterion. Nothing
    // here selects the paid criterion again if a later end date brings the other mode.
    const QDate do_ = datum(dtpDoDatuma);
    if (do_.isValid() && !funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                             *framework::izvjestaj::reportConnection(),
                             framework::izvjestaj::reportEntityId(), QDateTime(do_, QTime())))
        odaberi(rbSvi);
}

// An empty result stands for all regular books. Although the method is const, it moves the cursor
// of the shared query, and opcije depends on that to read the description from the same row.
QString TfrmIspisKnjigaIzlaznihRacuna_v201307::knjigaID() const {
    if (!rbKnjigaJedna->isChecked())
        return {};
    if (!qKnjigeIRA->Active())
        qKnjigeIRA->Open();
    qKnjigeIRA->Locate(QStringLiteral("Naziv"), leKnjigaNaziv->text(), 0);
    return qKnjigeIRA->IsEmpty() ? QString() : qKnjigeIRA->FieldByName("ID").AsString();
}

// An empty result stands for all documents. The other two variants return before touching the
// query, which FormShow does not open for them.
QString TfrmIspisKnjigaIzlaznihRacuna_v201307::dokumentID() const {
    if (!financijsko_ || !rbDokumentJedan->isChecked())
        return {};
    if (!qDokumentiKnjizenja->Active())
        qDokumentiKnjizenja->Open();
    qDokumentiKnjizenja->Locate(QStringLiteral("Naziv"), leNazivDokumenta->text(), 0);
    return qDokumentiKnjizenja->IsEmpty() ? QString() : qDokumentiKnjizenja->FieldByName("ID").AsString();
}

// Turns the form into plain values that the fetch and the writing both use. It does no validation:
// unreadable limits would come out as 0, so btnPrikaziClick runs its checks first. Options that a
// variant hides are combined with the variant flags here, so a hidden control cannot affect the
// result.
OpcijeIRA TfrmIspisKnjigaIzlaznihRacuna_v201307::opcije() const {
    OpcijeIRA o;
    o.obrtnici = obrtnici_;
    o.financijsko = financijsko_;
    o.ro = framework::izvjestaj::reportEntityId();
    o.od = datum(dtpOdDatuma);
    o.do_ = datum(dtpDoDatuma);
    o.knjigaID = knjigaID();
    // Has to come after knjigaID, which places the query on the chosen book. The empty test comes
    // first, so no row is read when all books are wanted. Only the craftsmen's query lists "BLA"
    // books.
    o.knjigaBLA = !o.knjigaID.isEmpty() && qKnjigeIRA->FieldByName("Opis").AsString() == QLatin1String("BLA");
    o.dokumentID = dokumentID();
    o.odDoKnjizenja = financijsko_ && cbOdDoDatumaIzdavanja->isChecked();
    o.ukupnoZaPP = financijsko_ && cbUkupnoZaPP->isChecked();
    o.ukupnoZaPPbezStavki = o.ukupnoZaPP && rbUkupnoZaPPbezStavki->isChecked();
    // The posting dates are copied even when the range is off; odDoKnjizenja is the flag that says
    // whether they apply.
    o.odKnjizenja = datum(dtpOdDatumaIzdavanja);
    o.doKnjizenja = datum(dtpDoDatumaIzdavanja);
    o.nazivKnjige = leKnjigaNaziv->text();
    o.kriterij = rbPlaceni->isChecked()     ? tax::ura::Kriterij::Placeni
                 : rbNeplaceni->isChecked() ? tax::ura::Kriterij::Neplaceni
                                            : tax::ura::Kriterij::Svi;
    // The due-date limits apply to the unpaid ones.
    if (o.kriterij == tax::ura::Kriterij::Neplaceni)
        o.rok = rbNeplaceniDoDatuma->isChecked()     ? tax::ura::RokPlacanja::DoDatuma
                : rbNeplaceniOdDoDatuma->isChecked() ? tax::ura::RokPlacanja::OdDoDatuma
                                                     : tax::ura::RokPlacanja::Svi;
    o.doDatumaValute1 = datum(dtpDoDatumaValute1);
    o.odDatumaValute = datum(dtpOdDatumaValute);
    o.doDatumaValute = datum(dtpDoDatumaValute);
    using P = OpcijeIRA::Poredak;
    // The first match wins, and the order by the number in the book is what remains when none of
    // the three other buttons is selected.
    o.poredak = rbSortPoPoslovnomPartneru->isChecked() ? P::Partner
                : rbSortPoDatumu->isChecked()          ? P::Datum
                : rbSortPoRednomBroju->isChecked()     ? P::RedniBroj
                                                       : P::RbrKnjige;
    o.rbrIzKnjizenja = rbRedniBrojIzKnjizenja->isChecked();
    o.samoUkupnoZaPP = cbNeplaceniIspisiSamoUkupnoZaPP->isChecked();
    // The extra limits need the unpaid criterion as well as the ticked box. When this is false,
    // both limits keep the defaults of OpcijeIRA.
    o.dodatno = !obrtnici_ && o.kriterij == tax::ura::Kriterij::Neplaceni && cbNeplaceniDodatno->isChecked();
    if (o.dodatno && rbNeplaceniDodatnoBrojNeplacenih->isChecked())
        o.brojNeplacenih = edtBrojNeplacenih->text().toInt();
    if (o.dodatno && rbNeplaceniDodatnoUkupanIznos->isChecked())
        o.ukupanIznos = tax::ura::IznosIzUnosa(edtUkupniIznos->text()).value_or(rtl::Currency());
    o.neIspisujNeplacene = obrtnici_ && cbNeIspisujNeplacene->isChecked();
    o.zaPrijenos = cbZaPrijenos->isChecked();
    o.pejzaz = rbIspisPejzaz->isChecked();
    o.stavkiPortret = edtIspisPortretBrojStavki->text();
    o.stavkiPejzaz = edtIspisPejzazBrojStavki->text();
    o.samoKoloneSPrometom = cbIspisiSamoKoloneSPrometom->isChecked();
    o.kolonaPorezNaPotrosnju = (obrtnici_ || financijsko_) && cbIspisKolonaPorezNaPotrosnju->isChecked();
    o.umanjenoZaPorezNaPotrosnju =
        (obrtnici_ || financijsko_) && cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked();
    // The currency label is taken as of the last day of the period, not as of today.
    o.valuta =
        funkcije::OznakaDomaceValute(*framework::izvjestaj::reportConnection(), QDateTime(o.do_, QTime()));
    return o;
}

void TfrmIspisKnjigaIzlaznihRacuna_v201307::sqlTekst(const QString& sql, const QString& oznaka) {
    // The craftsmen's form shows its data reads by these names; the non-profit form none.
    static const QHash<QString, QString> poruke = {
        {QStringLiteral("qPlacenoKPI"), QStringLiteral("SQL.Text je u Clipboardu (dohvat plaćeno KPI)...")},
        {QStringLiteral("Donos"), QStringLiteral("SQL.Text je u Clipboardu (dohvat donosa)...")},
        {QStringLiteral("DONOS PLAĆENI STAVKE"),
         QStringLiteral("SQL.Text je u Clipboardu (DONOS PLAĆENI STAVKE)...")},
        {QStringLiteral("provjera prometa"),
         QStringLiteral("SQL.Text je u Clipboardu (provjera prometa za ispis kolona u periodu)...")},
        {QStringLiteral("STAVKE"), QStringLiteral("SQL.Text je u Clipboardu (dohvat stavki)...")}};
    // The general ledger's form names them its own way; its column read has none.
    static const QHash<QString, QString> porukeFinancijsko = {
        {QStringLiteral("qPlaceno"), QStringLiteral("SQL.Text je u Clipboardu (-- qPlaceno)...")},
        {QStringLiteral("Donos"), QStringLiteral("SQL.Text je u Clipboardu (-- DONOS)...")},
        {QStringLiteral("DonosPlaceni"), QStringLiteral("SQL.Text je u Clipboardu (-- DONOS PLAĆENI)...")},
        {QStringLiteral("STAVKE"), QStringLiteral("SQL.Text je u Clipboardu (-- DOHVAT STAVKI)...")}};
    // The labels in the tables must match those the fetch reports, letter for letter. A label
    // without an entry is passed over silently, and the non-profit form is turned away by the
    // variant test. Each SQL text shown replaces the previous one on the clipboard.
    const QHash<QString, QString>& p = financijsko_ ? porukeFinancijsko : poruke;
    if (!sqlTextPrikazi || !(obrtnici_ || financijsko_) || !p.contains(oznaka))
        return;
    QApplication::clipboard()->setText(sql);
    framework::ShowMessage(p.value(oznaka));
}

// Returns false when the numbering failed, after telling the user why; the caller then stops
// before reading any rows. The window is held by QPointer, which becomes null if the window is
// destroyed, so both the callback and the closing guard test it before use.
bool TfrmIspisKnjigaIzlaznihRacuna_v201307::AzurirajRbrKnjigeIRA() {
    // The numbering's window: its bar moves on at each of its reads, and it closes in every case.
    QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(this);
    napredak->Label1->setText(QStringLiteral("Ažuriranje Rbr. Knjige IRA..."));
    napredak->Progress->setRange(1, 3);
    napredak->Progress->setValue(1);
    napredak->show();
    const auto zatvori = qScopeGuard([napredak] {
        if (napredak)
            napredak->close();
    });
    const tax::ura::RezultatNumeriranja r = tax::ura::AzurirajRbrKnjige(
        *framework::izvjestaj::reportConnection(), prefiks_, true, framework::izvjestaj::reportEntityId(),
        datum(dtpOdDatuma), datum(dtpDoDatuma),
        [this, napredak](const QString& sql, const QString& poruka) {
            // The bar starts at 1 of 3, so the first two reads fill it and further ones leave it
            // full.
            if (napredak && napredak->Progress->value() < napredak->Progress->maximum())
                napredak->Progress->setValue(napredak->Progress->value() + 1);
            // Here the numbering supplies the message itself, so the tables of sqlTekst are not
            // used and the switch works in all three variants.
            if (sqlTextPrikazi) {
                QApplication::clipboard()->setText(sql);
                framework::ShowMessage(poruka);
            }
        },
        false);
    if (!r.uspjeh) {
        framework::ShowMessage(r.poruka);
        // A refused period sends the user back to the start date; other failures leave the tab and
        // focus as they are.
        if (r.odbijenPeriod) {
            pcMain->setCurrentWidget(tsOsnovno);
            dtpOdDatuma->setFocus();
        }
    }
    return r.uspjeh;
}

// Runs the whole job in a fixed order: claim the printing, check the input, renumber, snapshot the
// options, fetch, write. The checks come first because each can end the method before anything has
// been renumbered or written.
void TfrmIspisKnjigaIzlaznihRacuna_v201307::btnPrikaziClick() {
    // A named local lives until the method returns, so the claim covers the checks, the fetch and
    // the writing. When Zauzet() is false the method leaves without doing anything else.
    const tax::ura::IspisKnjigePDV ispis(
        QStringLiteral("Knjiga izlaznih računa se upravo ispisuje u drugom "
                       "prozoru.\r\nPričekajte da ispis završi pa ponovite."));
    if (!ispis.Zauzet())
        return;
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    // The craftsmen's form shows no message and just moves to the faulty field. Focus goes to the
    // start date if it is invalid, otherwise to the end date, so with both wrong the user begins
    // at the start.
    if (!ispravan(dtpOdDatuma) || !ispravan(dtpDoDatuma)) {
        if (!obrtnici_)
            framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        pcMain->setCurrentWidget(tsOsnovno);
        (ispravan(dtpOdDatuma) ? dtpDoDatuma : dtpOdDatuma)->setFocus();
        return;
    }
    const QDate od = datum(dtpOdDatuma), do_ = datum(dtpDoDatuma);
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    if (rbNeplaceniOdDoDatuma->isChecked()) {
        if (!ispravan(dtpOdDatumaValute) || !ispravan(dtpDoDatumaValute)) {
            framework::ShowMessage(financijsko_
                                       ? QStringLiteral("Period dospjeća valute nije ispravno upisan.")
                                       : QStringLiteral("Period datuma valute nije ispravno upisan."));
            return;
        }
        if (!funkcije::RazdobljeUKunama(conn, QDateTime(datum(dtpOdDatumaValute), QTime()),
                                        QDateTime(datum(dtpDoDatumaValute), QTime())))
            return;
    }
    // knjigaID finds the book by this text, so a single book without a name is refused here.
    if (rbKnjigaJedna->isChecked() && leKnjigaNaziv->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali Knjigu."));
        pcMain->setCurrentWidget(tsOsnovno);
        leKnjigaNaziv->setFocus();
        return;
    }
    if (financijsko_ && rbDokumentJedan->isChecked() && leNazivDokumenta->text().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali Dokument."));
        pcMain->setCurrentWidget(tsOsnovno);
        leNazivDokumenta->setFocus();
        return;
    }
    // A limit typed that is no whole number or amount is refused, not read as 0.
    const QString dodatno = tax::ura::ProvjeriDodatno(
        !obrtnici_ && rbNeplaceniDodatnoBrojNeplacenih->isChecked(), edtBrojNeplacenih->text(),
        !obrtnici_ && rbNeplaceniDodatnoUkupanIznos->isChecked(), edtUkupniIznos->text());
    if (!dodatno.isEmpty()) {
        framework::ShowMessage(dodatno);
        pcMain->setCurrentWidget(tsKriterij);
        return;
    }
    if (cbGenerirajRedneBrojeve->isChecked()) {
        // The numbering asks for the book's statutory options.
        QString nedostaje;
        // Craftsmen are held to the paid criterion without a lookup. For the others the mode on
        // the last day decides: with VAT by collected fees "Plaćeni" is required, otherwise "Svi".
        // The two tests below exclude each other, so at most one of them adds a line.
        bool naplacene = true;
        if (!obrtnici_)
            naplacene = funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                conn, framework::izvjestaj::reportEntityId(), QDateTime(do_, QTime()));
        if (naplacene && !rbPlaceni->isChecked())
            nedostaje += QStringLiteral("- u sekciji Kriterij mora biti označeno Plaćeni\r\n");
        if (!naplacene && !rbSvi->isChecked())
            nedostaje += QStringLiteral("- u sekciji Kriterij mora biti označeno Svi\r\n");
        // Every unmet condition is added to the same text, so the user sees the complete list at
        // once instead of meeting the conditions one by one.
        if (!rbKnjigaSve->isChecked())
            nedostaje += QStringLiteral("- u sekciji Osnovno mora biti označeno Sve redovne knjige IRA\r\n");
        if (financijsko_ && !rbDokumentSvi->isChecked())
            nedostaje += QStringLiteral("- u sekciji Osnovno mora biti označeno Svi dokumenti\r\n");
        if (!rbSortPoRednomBrojuIzKnjigeIRA->isChecked())
            nedostaje +=
                QStringLiteral("- u sekciji Osnovno mora biti označeno Po rednom broju iz Knjige IRA\r\n");
        if (!rbRedniBrojIzKnjizenja->isChecked())
            nedostaje +=
                QStringLiteral("- u sekciji Osnovno mora biti označeno Redni broj uzeti iz knjiženja\r\n");
        if (!nedostaje.isEmpty()) {
            // The heading explains which accounting mode led to the required criterion. The
            // craftsmen's form leaves it out, since its requirement does not depend on a lookup.
            const QString naslov =
                obrtnici_
                    ? QString()
                    : (naplacene
                           ? QStringLiteral("a označen je obračun PDV-a prema naplaćenim naknadama,\r\n")
                           : QStringLiteral("a nije označen obračun PDV-a prema naplaćenim naknadama,\r\n"));
            framework::ShowMessage(
                QStringLiteral("Kada je izabrano Generiraj redne brojeve u knjigama IRA\r\n") + naslov +
                QStringLiteral("moraju biti izabrane ove opcije:\r\n\r\n") + nedostaje);
            return;
        }
        // For example, 1 December 2012 to 31 January 2013 is refused for numbering, though the
        // same period can be printed without it.
        if (od.year() != do_.year()) {
            framework::ShowMessage(
                QStringLiteral("Ako je izabrano Generiraj redne brojeve u knjigama IRA\r\nmorate "
                               "izabrati datume u istoj kalendarskoj godini."));
            pcMain->setCurrentWidget(tsOsnovno);
            dtpOdDatuma->setFocus();
            return;
        }
    }
    btnPrikazi->setEnabled(false);
    // The guard enables the button again on every way out, including the early returns below and
    // an exception.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    // The numbering runs before the fetch, so the rows are read after the numbers have been
    // renewed. A failure also turns the SQL switch off, so the next attempt starts without it.
    if (cbGenerirajRedneBrojeve->isChecked() && !AzurirajRbrKnjigeIRA()) {
        sqlTextPrikazi = false;
        return;
    }
    // Taken once, so the fetch and the writing work with the same options even if the form changes
    // in between.
    const OpcijeIRA o = opcije();
    PodaciIRA podaci;
    {
        auto* napredak = new framework::TfrmProgressKruzni(nullptr);
        napredak->setWindowTitle(QStringLiteral("Izvješće"));
        // The block ends before the report is written, so the guard closes the window once the
        // data is in. It does the same when an exception other than GreskaDohvata leaves the
        // block; that one goes on to the Guard around the button's action.
        const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
        napredak->labPoruka->setText(QStringLiteral("Dohvat podataka [stavke]..."));
        // The general ledger's window names each read before it runs.
        static const QHash<QString, QString> koraci = {
            {QStringLiteral("qPlaceno"), QStringLiteral("Dohvat podataka [plaćeno]...")},
            {QStringLiteral("Donos"), QStringLiteral("Dohvat podataka [donos]...")},
            {QStringLiteral("DonosPlaceni"), QStringLiteral("Dohvat podataka [donos plaćeni]...")},
            {QStringLiteral("provjera prometa"), QStringLiteral("Dohvat podataka [broj kolona]...")},
            {QStringLiteral("STAVKE"), QStringLiteral("Dohvat podataka [stavke]...")}};
        try {
            // The same callback serves two purposes: it updates the progress text for the general
            // ledger, and it offers the SQL to sqlTekst, which decides by itself whether to show
            // it.
            podaci = DohvatiPodatkeIRA(conn, o, [this, napredak](const QString& sql, const QString& oznaka) {
                if (financijsko_ && koraci.contains(oznaka))
                    napredak->labPoruka->setText(koraci.value(oznaka));
                sqlTekst(sql, oznaka);
            });
        } catch (const tax::ura::GreskaDohvata& g) {
            // Closed before the error box, so the progress window is not left standing while the
            // user reads the message.
            napredak->close();
            const QString oznaka = financijsko_ && g.oznaka == QLatin1String("provjera prometa")
                                       ? QStringLiteral("kolonaPorez")
                                       : g.oznaka;
            // The box names the failed read in brackets, for example "(Donos)". A failure of the
            // main read, "STAVKE", is reported without a name. The general ledger shows its column
            // read under the name "kolonaPorez".
            framework::ErrorBox((oznaka == QLatin1String("STAVKE")
                                     ? QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n")
                                     : QStringLiteral("Došlo je do greške u dohvatu podataka (") + oznaka +
                                           QStringLiteral("): \r\n\r\n")) +
                                g.tekst);
            return;
        }
        // The general ledger's diagnostics go off by themselves once the rows are read.
        if (financijsko_)
            sqlTextPrikazi = false;
    }
    // The three calls belong together: RepBegin opens the report with the row count,
    // IspisiKnjiguIRA writes through izlaz, and RepEnd closes it and hands back the viewer. The
    // pointer can be null, so it is tested before use.
    framework::izvjestaj::RepBegin(static_cast<int>(podaci.redovi.size()), false);
    IzlazIzvjestaja izlaz;
    IspisiKnjiguIRA(podaci, o, izlaz);
    framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false);
    // The craftsmen's book prints without the viewer's header and footer, within 10 mm at the
    // sides and 5 mm at the top and bottom.
    if (v && obrtnici_) {
        v->FHeader.clear();
        v->FFooter.clear();
        // The margins are text in inches: 10 mm / 25.4 = 0.39370 and 5 mm / 25.4 = 0.19685.
        v->FMarginLeft = v->FMarginRight = QStringLiteral("0.39370");
        v->FMarginTop = v->FMarginBottom = QStringLiteral("0.19685");
    }
}

} // namespace tax::knjige2013
