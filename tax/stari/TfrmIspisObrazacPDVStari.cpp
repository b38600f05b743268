/*
 * Builds and drives the window of a VAT return, monthly or annual, in a layout and for a ledger
 * fixed at construction. izgradi creates the widgets and files the amount edits by name in polja_;
 * the fill, the totals, the print and the XML file find amounts through those names. A fill writes
 * the amounts read from the database into the edits, then DajZbrojeve works out the totals from
 * their text. The print totals again, takes one snapshot with Sadrzaj, writes the XML file if it
 * is ticked, and then the page. Folder and file name for e-filing belong to the window class, so
 * FormShow has to set them before the print or the copy. Layouts for which Zajednicki is true
 * branch off early to their own header, footer, show and print methods.
 */
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/ZbrojeviPDV.h"
#include "tax/stari/IspisObrascaPDVStari.h"
#include "tax/stari/PunjenjeObrascaPDVStari.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <initializer_list>
#include <stdexcept>
#include <tuple>

namespace tax::stari {

namespace {

// Stands in a cell where the row has no base or no tax amount; such a cell gets no edit and so no
// entry in polja_.
const char* const kXX = "X  X  X  X  X";

// The copy and the print join the two by plain concatenation, so putanja has to end in a
// separator.
struct DatotekaKlase {
    QString putanja, naziv;
};
// The e-filing folder and file name of each window class, shared by its open windows.
QHash<QString, DatotekaKlase>& datotekeKlasa() {
    // Created on first use and kept until the program ends, so the values outlive the windows,
    // which are freed on close.
    static QHash<QString, DatotekaKlase> d;
    return d;
}

// Fetches the connection anew on each call and throws when there is none, so callers can use the
// reference without a null test.
ado::TADOConnection& veza() {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the VAT return needs the program's connection");
    return *c;
}

// The label has no parent yet: it gets one when the caller's layout is installed on a panel, so a
// label that is not put in a layout would leak.
QLabel* labela(const QString& tekst, bool podebljano = false) {
    auto* l = new QLabel(tekst);
    l->setWordWrap(true);
    if (podebljano)
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

// Makes an amount edit without a parent and without registering it. The caller must add it to a
// layout and insert it in polja_ under the same name, or Polje will not find it. A disabled edit
// still takes setText, which is how computed cells get their value.
framework::TKWEdit* iznos(const QString& naziv, bool omogucen) {
    auto* e = new framework::TKWEdit;
    e->setObjectName(naziv);
    e->SetAlignment(Qt::AlignRight);
    e->setEnabled(omogucen);
    return e;
}

// Accepts surrounding spaces and leading zeros (" 07 " gives 7). Empty or non-numeric text returns
// false and leaves n at 0, so the result must be tested before n is used.
bool cijeliBroj(const QString& t, int& n) {
    bool ok = false;
    n = t.trimmed().toInt(&ok);
    return ok;
}

} // namespace

// klasa_ is the key under which the e-filing folder and name are stored, so windows built with the
// same klasa share them. izgradi runs last because it reads izgled and knjigovodstvo to choose the
// widgets.
TfrmIspisObrazacPDVStari::TfrmIspisObrazacPDVStari(QWidget* owner, Knjigovodstvo k, Izgled i,
                                                   const char* klasa, const char* naslov)
    : TfrmInheritForm(owner), knjigovodstvo(k), izgled(i), klasa_(QLatin1String(klasa)) {
    // Drops the leading letter of the class name: "TfrmX" gives the object name "frmX".
    setObjectName(klasa_.mid(1));
    SetCaption(QString::fromUtf8(naslov));
    // The shared return's title and file name name the form kind, which its layout gives.
    if (Zajednicki(i))
        FObrazac = Godisnji(i) ? QStringLiteral("PDV-K") : QStringLiteral("PDV");
    izgradi();
}

// The entry is created empty on first access. The reference points into a hash that may move its
// entries when another class is added, so use it at once and do not keep it.
QString& TfrmIspisObrazacPDVStari::PutanjaDoXmlDatoteke() {
    return datotekeKlasa()[klasa_].putanja;
}

// Holds the bare file name between prints, because the copy puts the folder in front of it.
// FormShow sets the default and a print replaces it with the name the user typed.
QString& TfrmIspisObrazacPDVStari::NazivXmlDatoteke() {
    return datotekeKlasa()[klasa_].naziv;
}

// A name without an edit throws instead of giving null, so a disagreement between the tables of
// rows, totals and fills shows up at the first lookup and not as a null pointer later.
framework::TKWEdit* TfrmIspisObrazacPDVStari::Polje(const QString& naziv) const {
    framework::TKWEdit* e = polja_.value(naziv);
    if (!e)
        throw std::out_of_range("the VAT return has no edit " + naziv.toStdString());
    return e;
}

// The order matters. Header, rows and footer come first because they create the fill button, the
// amount edits and the e-filing controls that the connections below use. The lookups through Polje
// at the end would throw if the rows were not yet built.
void TfrmIspisObrazacPDVStari::izgradi() {
    resize(1100, 800);
    auto* glavni = new QVBoxLayout(this);
    auto* podrucje = new QScrollArea(this);
    podrucje->setWidgetResizable(true);
    auto* sadrzaj = new QWidget;
    auto* v = new QVBoxLayout(sadrzaj);
    const bool zajednicki = Zajednicki(izgled);
    v->addWidget(zajednicki ? izgradiZaglavljeZajednickog() : izgradiZaglavlje());
    v->addWidget(izgradiRetke());
    if (Godisnji(izgled) || zajednicki) {
        // The shared return's section VIII is shown where the layout files it.
        pnlPDVK = izgradiRetkeVII();
        // Where a shared layout has no section VIII the panel is hidden, not left out, so its
        // edits are still in polja_ and lookups by name keep working.
        pnlPDVK->setVisible(!zajednicki || ImaOdjeljakVIII(izgled));
        v->addWidget(pnlPDVK);
    }
    v->addWidget(zajednicki ? izgradiPodnozjeZajednickog() : izgradiPodnozje());
    podrucje->setWidget(sadrzaj);
    glavni->addWidget(podrucje, 1);

    const bool datoteka = ImaDatoteku(izgled);
    pnlDolje = new QWidget;
    pnlDolje->setObjectName(QStringLiteral("pnlDolje"));
    auto* dolje = new QHBoxLayout(pnlDolje);
    dolje->setContentsMargins(0, 0, 0, 0);
    if (MjesecniIzgled(izgled) == Izgled::v201401)
        pnlDolje->installEventFilter(this);
    if (zajednicki) {
        btnPopuniObrazac = new QPushButton(QStringLiteral("&Popuni obrazac"));
        btnPopuniObrazac->setObjectName(QStringLiteral("btnPopuniObrazac"));
        btnPreracunaj = new QPushButton(QStringLiteral("&Izračunaj sume"));
        btnPomoc = new QPushButton(QStringLiteral("Po&moć"));
        dolje->addWidget(btnPopuniObrazac);
        dolje->addWidget(btnPreracunaj);
        dolje->addWidget(btnPomoc);
    } else if (datoteka) {
        // A second fill button in the bottom strip; it runs the same btnOkClick as the one beside
        // the period.
        Button1 = new QPushButton(QStringLiteral("&Popuni obrazac"));
        btnPreracunaj = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                        QStringLiteral("&Izračunaj sume"));
        dolje->addWidget(Button1);
        dolje->addStretch();
        dolje->addWidget(btnPreracunaj);
    }
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    dolje->addStretch();
    dolje->addWidget(btnPrikazi);
    dolje->addWidget(btnZatvori);
    glavni->addWidget(pnlDolje);

    // Inside izgradi this lambda hides the function veza() that returns the connection. Handlers
    // may throw, for example from veza() or Polje(), so the click runs them inside
    // framework::Guard.
    const auto veza = [this](QPushButton* b, void (TfrmIspisObrazacPDVStari::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { framework::Guard([this, f] { (this->*f)(); }); });
    };
    veza(btnPrikazi, &TfrmIspisObrazacPDVStari::btnPrikaziClick);
    veza(btnZatvori, &TfrmIspisObrazacPDVStari::btnZatvoriClick);
    if (zajednicki) {
        veza(btnPopuniObrazac, &TfrmIspisObrazacPDVStari::btnPopuniObrazacClick);
        veza(btnPreracunaj, &TfrmIspisObrazacPDVStari::btnPreracunajClick);
        veza(btnPomoc, &TfrmIspisObrazacPDVStari::btnPomocClick);
        veza(btnKopirajDatoteku, &TfrmIspisObrazacPDVStari::btnKopirajDatotekuClick);
        connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this,
                [this] { framework::Guard([this] { cbFormirajXmlDatotekuClick(); }); });
        connect(dtpDatumDo, &framework::TKWDateEdit::exited, this,
                [this] { framework::Guard([this] { dtpDatumDoExit(); }); });
        // The checkbox exists only if the layout has a row of kind Kvacica, hence the null test.
        if (cb870)
            connect(cb870, &QCheckBox::clicked, this, [this] { framework::Guard([this] { cb870Click(); }); });
        // 2015.01 marks a typed amount of lines 101 to 315 for the print.
        if (izgled == Izgled::v201501)
            for (const RedObrasca& r : RedoviObrasca(izgled))
                if (!r.racuna && r.knjiga != Knjiga::Nijedna)
                    for (const QString& n : {r.izPoreza(), r.porez()})
                        if (polja_.contains(n))
                            connect(polja_.value(n), &QLineEdit::textChanged, this, [this] {
                                // textChanged also fires on setText, so code that writes amounts
                                // from the database must hold upisIzBaze true meanwhile, or its
                                // amounts would count as typed.
                                if (!upisIzBaze)
                                    rucnoMijenjano = true;
                            });
    } else
        veza(gumbPunjenja(), &TfrmIspisObrazacPDVStari::btnOkClick);
    if (datoteka && !zajednicki) {
        veza(Button1, &TfrmIspisObrazacPDVStari::btnOkClick);
        veza(btnPreracunaj, &TfrmIspisObrazacPDVStari::btnPreracunajClick);
        veza(btnKopirajDatoteku, &TfrmIspisObrazacPDVStari::btnKopirajDatotekuClick);
        connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this,
                [this] { framework::Guard([this] { cbFormirajXmlDatotekuClick(); }); });
    }
    // The set holds the pointers that eventFilter compares with the object losing focus. An edit
    // missing from it can still be typed in, but leaving it does not recompute the totals.
    for (const QString& naziv : UnosnaPolja(izgled))
        unosnaPolja_.insert(Polje(naziv));
}

// Header of the layouts that are not shared. It creates the period edits, whose presence FormKeyUp
// uses to tell these layouts from the shared ones.
QWidget* TfrmIspisObrazacPDVStari::izgradiZaglavlje() {
    auto* pnl = new QWidget;
    auto* g = new QGridLayout(pnl);
    memoPorezniObveznik = new QPlainTextEdit;
    memoPorezniObveznik->setObjectName(QStringLiteral("memoPorezniObveznik"));
    memoPorezniObveznik->setFixedSize(473, 57);
    memoPoreznaUprava = new QPlainTextEdit;
    memoPoreznaUprava->setObjectName(QStringLiteral("memoPoreznaUprava"));
    memoPoreznaUprava->setFixedSize(473, 41);
    // The object name is more than a label: Sadrzaj hands the text of a named edit to the print
    // under it. A width of 0 keeps the default width and the default alignment.
    const auto edit = [](const char* naziv, int sirina = 0) {
        auto* e = new framework::TKWEdit;
        e->setObjectName(QLatin1String(naziv));
        if (sirina) {
            e->setFixedWidth(sirina);
            e->SetAlignment(Qt::AlignRight);
        }
        return e;
    };
    edtSifraDjelatnosti = edit("edtSifraDjelatnosti");
    edtOIB = edit("edtOIB");
    edtOdDana = edit("edtOdDana", 30);
    edtOdMjeseca = edit("edtOdMjeseca", 30);
    edtDoDana = edit("edtDoDana", 30);
    edtDoMjeseca = edit("edtDoMjeseca", 30);
    edtGodina = edit("edtGodina", 50);
    // The general ledger's monthly header is the entity's own and is not edited here; the
    // annual return's header is the user's to correct in every ledger.
    const bool uredivo = knjigovodstvo != Knjigovodstvo::Financijsko || Godisnji(izgled);
    for (QWidget* w :
         std::initializer_list<QWidget*>{memoPorezniObveznik, memoPoreznaUprava, edtSifraDjelatnosti, edtOIB})
        w->setEnabled(uredivo);
    // The fill button beside the period has the name its ledger and layout give it.
    const bool ucitaj = Godisnji(izgled)
                            ? sivaTijekomIspisa()
                            : (knjigovodstvo == Knjigovodstvo::Neprofitno && izgled != Izgled::v201203) ||
                                  (knjigovodstvo == Knjigovodstvo::Obrtnici && izgled == Izgled::v201301);
    (ucitaj ? btnUcitaj : btnOk) = new QPushButton(QStringLiteral("&Popuni obrazac"));
    // One of btnUcitaj and btnOk is created, and the choice has an effect beyond the name:
    // btnOkClick greys btnUcitaj while a fill runs, but not btnOk. For example, Obrtnici with
    // v201301 gets btnUcitaj, and Obrtnici with v201001 gets btnOk.
    gumbPunjenja()->setObjectName(ucitaj ? QStringLiteral("btnUcitaj") : QStringLiteral("btnOk"));

    g->addWidget(labela(NazivObrasca(izgled), true), 0, 2, Qt::AlignRight);
    g->addWidget(
        labela(QStringLiteral("Porezni obveznik (naziv / ime i prezime i adresa: mjesto, ulica i broj)")), 1,
        0);
    g->addWidget(memoPorezniObveznik, 2, 0);
    g->addWidget(labela(QStringLiteral("Nadležna ispostava porezne uprave")), 1, 1);
    g->addWidget(memoPoreznaUprava, 2, 1);
    g->addWidget(
        labela(QStringLiteral("Brojčana oznaka (šifra) djelatnosti prema nacionalnoj klasifikaciji")), 3, 0);
    g->addWidget(edtSifraDjelatnosti, 4, 0);
    g->addWidget(labela(QStringLiteral("O I B")), 3, 1);
    if (izgled == Izgled::K200903) {
        // The registration number beside the OIB, as wide, before the period.
        edtMB = edit("edtMB");
        edtMB->setFixedWidth(160);
        edtOIB->setFixedWidth(160);
        auto* brojevi = new QHBoxLayout;
        brojevi->addWidget(edtOIB);
        brojevi->addWidget(labela(QStringLiteral("MB ili JMBG")));
        brojevi->addWidget(edtMB);
        g->addLayout(brojevi, 4, 1);
    } else
        g->addWidget(edtOIB, 4, 1);
    g->addWidget(labela(QStringLiteral("PRIJAVA POREZA NA DODANU VRIJEDNOST ZA RAZDOBLJE"), true), 5, 0, 1,
                 2);
    auto* razdoblje = new QHBoxLayout;
    razdoblje->addWidget(labela(QStringLiteral("Od")));
    razdoblje->addWidget(edtOdDana);
    razdoblje->addWidget(edtOdMjeseca);
    razdoblje->addWidget(labela(QStringLiteral("Do")));
    razdoblje->addWidget(edtDoDana);
    razdoblje->addWidget(edtDoMjeseca);
    razdoblje->addWidget(labela(QStringLiteral("Godine")));
    razdoblje->addWidget(edtGodina);
    razdoblje->addWidget(gumbPunjenja());
    razdoblje->addStretch();
    g->addLayout(razdoblje, 6, 0, 1, 3);
    return pnl;
}

// Turns the layout's table of rows into a grid: the caption in column 0, the value or the base
// with its tax in columns 1 to 3. A row marked racuna gets disabled edits, since its amounts come
// from the program.
QWidget* TfrmIspisObrazacPDVStari::izgradiRetke() {
    auto* pnl = new QWidget;
    auto* g = new QGridLayout(pnl);
    g->setSpacing(1);
    g->addWidget(labela(QStringLiteral("OPIS"), true), 0, 0);
    if (Zajednicki(izgled)) {
        g->addWidget(labela(QStringLiteral("POREZNA OSNOVICA\n(u kunama i lipama)"), true), 0, 1, 1, 2);
        g->addWidget(labela(QStringLiteral("IZNOS PDV-a\n(u kunama i lipama)"), true), 0, 3);
    } else {
        g->addWidget(labela(QStringLiteral("VRIJEDNOST ISPORUKE (iznos u kunama i lipama)"), true), 0, 1, 1,
                     2);
        g->addWidget(labela(NaslovStupcaPoreza(izgled), true), 0, 3);
    }
    // Grid row 0 holds the headings, so the table's rows start at 1.
    int red = 1;
    for (const RedObrasca& r : RedoviObrasca(izgled)) {
        const bool unos = !r.racuna;
        auto* natpis = labela(NatpisRetka(r, izgled), r.vrsta == VrstaRetka::Ukupno);
        natpis->setAutoFillBackground(true);
        // Appended to the style labela may have set, because replacing it would lose the bold of
        // the total rows. Odd rows get the bluish background, even rows the yellowish one.
        natpis->setStyleSheet(natpis->styleSheet() + (red % 2 ? QStringLiteral(";background: #f4f7fb")
                                                              : QStringLiteral(";background: #fbf8ef")));
        g->addWidget(natpis, red, 0);
        // Creates the edit, registers it and places it in one step, so that an edit on the grid
        // can also be found by name. A name repeated in the layout would replace the earlier edit
        // in the map.
        const auto dodaj = [this, g, red](const QString& naziv, bool omogucen, int stupac, int raspon = 1) {
            framework::TKWEdit* e = iznos(naziv, omogucen);
            polja_.insert(naziv, e);
            g->addWidget(e, red, stupac, 1, raspon);
        };
        switch (r.stupci) {
        case Stupci::Vrijednost:
            // The single value spans columns 1 and 2, which a row of kind Tri uses for two
            // separate edits.
            dodaj(r.vrijednost(), unos, 1, 2);
            // Line 700 (a percentage) has no tax column at all: it is left empty, not crossed.
            if (r.imena != Imena::Golo)
                g->addWidget(labela(QString::fromUtf8(kXX), true), red, 3, Qt::AlignCenter);
            break;
        case Stupci::Tri:
            // The base is disabled even in a row open to typing; the user enters the other two
            // amounts and the program sets this one.
            dodaj(r.osnovica(), false, 1);
            dodaj(r.izPoreza(), unos, 2);
            dodaj(r.porez(), unos, 3);
            break;
        case Stupci::Porez:
            g->addWidget(labela(QString::fromUtf8(kXX), true), red, 1, 1, 2, Qt::AlignCenter);
            dodaj(r.porez(), unos, 3);
            break;
        }
        ++red;
    }
    g->setColumnStretch(0, 3);
    return pnl;
}

// Builds the extra section of the annual and shared layouts: a caption and one value cell per row,
// with the kind of row deciding what the cell holds. The edits join the same polja_ map, so fills
// and totals treat them like those of the main grid.
QWidget* TfrmIspisObrazacPDVStari::izgradiRetkeVII() {
    auto* pnl = new QWidget;
    auto* g = new QGridLayout(pnl);
    g->setSpacing(1);
    int red = 0;
    for (const RedObrascaVII& r : RedoviObrascaVII(izgled)) {
        const bool naslov = r.vrsta == VrstaRetkaVII::Naslov;
        auto* natpis = labela(QString::fromUtf8(r.natpis), naslov || r.vrsta == VrstaRetkaVII::Stavka);
        natpis->setObjectName(r.oznaka());
        if (r.vrsta == VrstaRetkaVII::Podstavka)
            natpis->setContentsMargins(20, 0, 0, 0);
        g->addWidget(natpis, red, 0);
        // A heading in a shared layout meets none of these branches, so its row has a caption and
        // an empty value cell.
        if (naslov && !Zajednicki(izgled))
            g->addWidget(labela(QStringLiteral("VRIJEDNOST ISPORUKE (iznos u kunama i lipama)"), true), red,
                         1);
        else if (r.vrsta == VrstaRetkaVII::Kvacica) {
            // The checkbox is not in polja_; its state reaches the print through naplaceneNaknade
            // in Sadrzaj.
            cb870 = new QCheckBox;
            cb870->setObjectName(QStringLiteral("cb870"));
            g->addWidget(cb870, red, 1);
        } else if (r.vrsta == VrstaRetkaVII::Nekretnine) {
            // This row has two entries, an amount and a number of properties, each under its own
            // name in polja_.
            framework::TKWEdit* e = iznos(r.polje(), true);
            framework::TKWEdit* b = iznos(r.broj(), true);
            polja_.insert(r.polje(), e);
            polja_.insert(r.broj(), b);
            auto* h = new QHBoxLayout;
            h->addWidget(e);
            h->addWidget(labela(QStringLiteral("broj nekretnina:")));
            h->addWidget(b);
            g->addLayout(h, red, 1);
        } else if (!naslov) {
            // The remaining kinds share this branch: computed rows are disabled, and text rows are
            // aligned left because they hold no amount.
            framework::TKWEdit* e = iznos(r.polje(), !r.racuna);
            if (r.vrsta == VrstaRetkaVII::Tekst)
                e->SetAlignment(Qt::AlignLeft);
            polja_.insert(r.polje(), e);
            g->addWidget(e, red, 1);
        }
        ++red;
    }
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
    return pnl;
}

// Tells whether btnPrikazi is greyed during a print. izgradiZaglavlje also uses the annual half to
// choose between btnUcitaj and btnOk, so a change to the annual cases changes that button too. For
// Financijsko the result is false in both halves.
bool TfrmIspisObrazacPDVStari::sivaTijekomIspisa() const {
    if (Godisnji(izgled))
        return (knjigovodstvo == Knjigovodstvo::Neprofitno && izgled == Izgled::K201001) ||
               (knjigovodstvo == Knjigovodstvo::Obrtnici && izgled == Izgled::K201301);
    return (knjigovodstvo != Knjigovodstvo::Financijsko && izgled == Izgled::v201301) ||
           (knjigovodstvo == Knjigovodstvo::Neprofitno && izgled == Izgled::v201001);
}

// Footer of the layouts that are not shared: three amounts, each with a short edit in front, then
// the signature fields and, where the layout has a file, the e-filing box.
QWidget* TfrmIspisObrazacPDVStari::izgradiPodnozje() {
    auto* pnl = new QWidget;
    auto* g = new QGridLayout(pnl);
    const auto edit = [](const char* naziv, int sirina = 0) {
        auto* e = new framework::TKWEdit;
        e->setObjectName(QLatin1String(naziv));
        if (sirina)
            e->setFixedWidth(sirina);
        return e;
    };
    edtPovratA = edit("edtPovratA", 24);
    edtPovrat = edit("edtPovrat");
    edtPredujamA = edit("edtPredujamA", 24);
    edtPredujam = edit("edtPredujam");
    edtUstupA = edit("edtUstupA", 24);
    edtUstup = edit("edtUstup");
    int stupac = 0;
    for (const auto& [oznaka, iznosPolja, natpis] :
         {std::tuple{edtPovratA, edtPovrat, "Povrat"}, std::tuple{edtPredujamA, edtPredujam, "Predujam"},
          std::tuple{edtUstupA, edtUstup, "Ustup povrata"}}) {
        iznosPolja->SetAlignment(Qt::AlignRight);
        auto* h = new QHBoxLayout;
        h->addWidget(oznaka);
        h->addWidget(iznosPolja);
        h->addWidget(labela(QStringLiteral("kn")));
        g->addLayout(h, 0, stupac);
        // The column is advanced after the caption is placed, so the caption lies under its own
        // amount: Povrat in column 0, Predujam in 1, Ustup povrata in 2.
        g->addWidget(labela(QString::fromUtf8(natpis)), 1, stupac++, Qt::AlignCenter);
    }
    edtSastavio = edit("edtSastavio");
    edtNadnevak = edit("edtNadnevak");
    g->addWidget(labela(QStringLiteral("Obračun sastavio:")), 2, 0);
    g->addWidget(edtSastavio, 2, 1);
    // A layout without a file ends here, so edtTelefon, edtPorezniZastupnik and the e-filing
    // controls are not created. Code that uses them has to test ImaDatoteku first, as FormShow and
    // btnPrikaziClick do.
    if (!ImaDatoteku(izgled)) {
        g->addWidget(labela(QStringLiteral("Nadnevak primitka:")), 3, 0);
        g->addWidget(edtNadnevak, 3, 1);
        return pnl;
    }
    edtTelefon = edit("edtTelefon");
    edtPorezniZastupnik = edit("edtPorezniZastupnik");
    g->addWidget(labela(QStringLiteral("Kontakt telefon:")), 3, 0);
    g->addWidget(edtTelefon, 3, 1);
    g->addWidget(labela(QStringLiteral("Porezni zastupnik:")), 4, 0);
    g->addWidget(edtPorezniZastupnik, 4, 1);
    g->addWidget(labela(QStringLiteral("Nadnevak primitka:")), 5, 0);
    g->addWidget(edtNadnevak, 5, 1);

    g->addWidget(izgradiEPoreznu(), 2, 2, 4, 1);
    return pnl;
}

QWidget* TfrmIspisObrazacPDVStari::izgradiEPoreznu() {
    gbEPorezna = new QGroupBox(QStringLiteral("e-Porezna"));
    gbEPorezna->setObjectName(QStringLiteral("gbEPorezna"));
    auto* e = new QVBoxLayout(gbEPorezna);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    cbFormirajXmlDatoteku->setObjectName(QStringLiteral("cbFormirajXmlDatoteku"));
    e->addWidget(cbFormirajXmlDatoteku);
    pnlDatoteka = new QWidget;
    pnlDatoteka->setObjectName(QStringLiteral("pnlDatoteka"));
    auto* d = new QHBoxLayout(pnlDatoteka);
    edtDatotekaNaziv = new QLineEdit;
    edtDatotekaNaziv->setObjectName(QStringLiteral("edtDatotekaNaziv"));
    // The extension is shown but cannot be edited; its text is still read when the file name is
    // put together.
    edtDatotekaEXT = new QLineEdit(QStringLiteral("xml"));
    edtDatotekaEXT->setObjectName(QStringLiteral("edtDatotekaEXT"));
    edtDatotekaEXT->setMaxLength(3);
    edtDatotekaEXT->setEnabled(false);
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"));
    btnKopirajDatoteku->setObjectName(QStringLiteral("btnKopirajDatoteku"));
    // Two switches govern this button in the layouts that are not shared: its own flag, raised by
    // a print with the XML box ticked, and pnlDatoteka, which follows the box. Both must be on
    // before it can be clicked, so ticking the box alone is not enough.
    btnKopirajDatoteku->setEnabled(false);
    d->addWidget(labela(QStringLiteral("Naziv datoteke:")));
    d->addWidget(edtDatotekaNaziv);
    d->addWidget(labela(QStringLiteral(" . ")));
    d->addWidget(edtDatotekaEXT);
    d->addWidget(btnKopirajDatoteku);
    e->addWidget(pnlDatoteka);
    return gbEPorezna;
}

void TfrmIspisObrazacPDVStari::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    // The shared return's period is two date edits: no focus moves.
    if (!edtOdDana)
        return;
    // The edit is recognised by the focus at the moment the key is released, so the step to the
    // next edit happens after the typed digit is already in the text.
    const QWidget* w = focusWidget();
    if (w == edtOdDana)
        edtOdDanaKeyUp(key);
    else if (w == edtOdMjeseca)
        edtOdMjesecaKeyUp(key);
    else if (w == edtDoDana)
        edtDoDanaKeyUp(key);
    else if (w == edtDoMjeseca)
        edtDoMjesecaKeyUp(key);
}

void TfrmIspisObrazacPDVStari::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    // "&Zatvori" is the window's cancel button.
    if (key == Qt::Key_Escape) {
        // key is passed by reference and cleared before the close, so the caller finds no key left
        // to act on.
        key = 0;
        btnZatvoriClick();
    }
}

// Moves on once two characters are in the edit: "12" jumps, "1" stays until the user leaves it.
// Tab and Backtab are excluded because their release arrives in the edit just entered; if that one
// already held "12", the focus would jump a second time.
void TfrmIspisObrazacPDVStari::pomakniFokus(framework::TKWEdit* iz, QWidget* na, int key) {
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && iz->text().size() == 2)
        na->setFocus();
}

// The four handlers form a chain: day and month from, day and month to, then the year, where the
// chain ends.
void TfrmIspisObrazacPDVStari::edtOdDanaKeyUp(int key) {
    pomakniFokus(edtOdDana, edtOdMjeseca, key);
}
void TfrmIspisObrazacPDVStari::edtOdMjesecaKeyUp(int key) {
    pomakniFokus(edtOdMjeseca, edtDoDana, key);
}
void TfrmIspisObrazacPDVStari::edtDoDanaKeyUp(int key) {
    pomakniFokus(edtDoDana, edtDoMjeseca, key);
}
void TfrmIspisObrazacPDVStari::edtDoMjesecaKeyUp(int key) {
    pomakniFokus(edtDoMjeseca, edtGodina, key);
}

// Prepares a newly shown window in a fixed order: the e-filing file name and folder, the default
// period, then the taxpayer's header from the database. Shared layouts return first because they
// have none of the edits written below.
void TfrmIspisObrazacPDVStari::FormShow() {
    TfrmInheritForm::FormShow();
    if (Zajednicki(izgled)) {
        DohvatiMaticnePodatke();
        return;
    }
    const QString ro = framework::izvjestaj::reportEntityId();
    if (ImaDatoteku(izgled)) {
        pnlDatoteka->setEnabled(false);
        const MaticniPodaciPDV p = DohvatiMaticnePodatkePDV(veza(), ro);
        edtDatotekaNaziv->setText(KorijenDatoteke(izgled) + p.sufiksObrazaca);
        // Written to the entry shared by the window class, so the window shown last sets the
        // folder for other open windows of that class.
        PutanjaDoXmlDatoteke() = MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
        NazivXmlDatoteke() = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    }

    // The whole previous month.
    const QDate danas = QDate::currentDate();
    // In January the year steps back as well: on 10 January 2014 the period becomes 1.12. to
    // 31.12.2013. od is the first of the month, and daysInMonth gives its last day, so February of
    // a leap year ends on 29.
    const QDate od =
        danas.month() == 1 ? QDate(danas.year() - 1, 12, 1) : QDate(danas.year(), danas.month() - 1, 1);
    edtOdDana->setText(QStringLiteral("1"));
    edtOdMjeseca->setText(QString::number(od.month()));
    edtDoDana->setText(QString::number(od.daysInMonth()));
    edtDoMjeseca->setText(QString::number(od.month()));
    edtGodina->setText(QString::number(od.year()));

    ado::TADOQuery q(nullptr, QStringLiteral("qZaglavlje"));
    q.SetConnection(&veza());
    // The LEFT JOINs keep the entity's row when no tax office branch is set for it; with inner
    // joins a blank link would leave the whole header without data.
    q.SQL.SetText(
        QStringLiteral("SELECT RadneOrganizacije.Naziv, RadneOrganizacije.Adresa, RadneOrganizacije.Mjesto, "
                       "RadneOrganizacije.SifraDjelatnosti, RadneOrganizacije.PorezniBroj, "
                       "RadneOrganizacije.ImeKontaktOsobeKnjigovodstvo, "
                       "RadneOrganizacije.PrezimeKontaktOsobeKnjigovodstvo, "
                       "RadneOrganizacije.ImeOdgovorneOsobeZaPDVObrazac, "
                       "RadneOrganizacije.TelefonKontaktOsobeKnjigovodstvo, RadneOrganizacije.MaticniBroj, "
                       "RadneOrganizacije.ImeOdgovorneOsobe, PorezneUprave.Naziv AS "
                       "PoreznaUprava FROM "
                       "RadneOrganizacije LEFT JOIN PorezneUpraveIspostave ON "
                       "RadneOrganizacije.PoreznaUpravaIspostavaID = PorezneUpraveIspostave.ID LEFT JOIN "
                       "PorezneUprave ON PorezneUpraveIspostave.PoreznaUpravaID = PorezneUprave.ID WHERE "
                       "RadneOrganizacije.ID = ") +
        shell::QuotedStr(ro));
    q.Open();
    const auto t = [&q](const char* polje) { return q.FieldByName(QLatin1String(polje)).AsString(); };
    // The lines are joined with a bare line feed here; Sadrzaj changes them to CR LF for the
    // print.
    memoPorezniObveznik->setPlainText(t("Naziv") + "\n" + t("Adresa") + "\n" + t("Mjesto"));
    edtSifraDjelatnosti->setText(t("SifraDjelatnosti"));
    edtOIB->setText(t("PorezniBroj"));
    memoPoreznaUprava->setPlainText(t("PoreznaUprava"));
    // edtMB is created just for K200903, so its presence marks that form. The other branch writes
    // to edtPorezniZastupnik and edtTelefon, which exist only in layouts with a file, so a layout
    // without one has to come with edtMB.
    if (edtMB) {
        // 2009.03: the registration number, and the responsible person as the preparer.
        edtMB->setText(t("MaticniBroj"));
        edtSastavio->setText(t("ImeOdgovorneOsobe"));
    } else {
        edtSastavio->setText(t("ImeKontaktOsobeKnjigovodstvo") + " " + t("PrezimeKontaktOsobeKnjigovodstvo"));
        edtPorezniZastupnik->setText(t("ImeOdgovorneOsobeZaPDVObrazac"));
        edtTelefon->setText(t("TelefonKontaktOsobeKnjigovodstvo"));
    }
    // Ok records that the craftsmen's fill button was pressed since the window was shown;
    // btnPrikaziClick warns while it is false.
    Ok = false;
}

void TfrmIspisObrazacPDVStari::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Asks for the window to be freed on close, so a pointer to it must not be used afterwards.
    action = framework::caFree;
}

void TfrmIspisObrazacPDVStari::btnZatvoriClick() {
    close();
}

void TfrmIspisObrazacPDVStari::cbFormirajXmlDatotekuClick() {
    pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked());
}

// Copies the file the window class has on record. The folder is put in front here, so
// NazivXmlDatoteke must be a bare name by now; with a full path in it the folder would appear
// twice.
void TfrmIspisObrazacPDVStari::btnKopirajDatotekuClick() {
    KopirajXmlDatoteku(this, PutanjaDoXmlDatoteke(), PutanjaDoXmlDatoteke() + NazivXmlDatoteke());
}

// Named after one edit, but eventFilter calls it for whichever edit of unosnaPolja_ loses the
// focus.
void TfrmIspisObrazacPDVStari::edtI1Exit() {
    DajZbrojeve();
}

void TfrmIspisObrazacPDVStari::btnPreracunajClick() {
    DajZbrojeve();
}

// Removes the thousands dots, so "1.234,56" becomes "1234,56" before DajBroj reads it. A dot does
// not count as a decimal mark: "12.50" becomes "1250".
QString TfrmIspisObrazacPDVStari::OblikujBroj(const QString& Podatak) {
    QString t = Podatak;
    t.remove(QLatin1Char('.'));
    return t;
}

// Works through the layout's list of totals in its given order. A total that another one adds up
// must stand earlier in the list, or the later one would read the text left from the previous run.
void TfrmIspisObrazacPDVStari::DajZbrojeve() {
    // Each total is read back from its text by the totals after it, so they add rounded sums.
    for (const Zbroj& z : ZbrojeviObrasca(izgled)) {
        rtl::Currency s;
        // The summands are edit names, and a leading minus means subtract. With 100 in A and 130
        // in B, the list "A", "-B" gives -30; p + 1 skips the sign to reach the name.
        for (const char* p : z.pribrojnici) {
            const bool oduzmi = *p == '-';
            const rtl::Currency n = DajBroj(OblikujBroj(Polje(QLatin1String(oduzmi ? p + 1 : p))->text()));
            s = oduzmi ? s - n : s + n;
        }
        // The sign is dropped before the text is made, so the -30 above is shown as 30 where the
        // total is marked apsolutno. A zero result then becomes empty text if praznoNaNuli is set,
        // and a formatted zero otherwise.
        if (z.apsolutno && s < rtl::Currency())
            s = rtl::Currency() - s;
        Polje(QLatin1String(z.cilj))
            ->setText(z.praznoNaNuli && s == rtl::Currency() ? QString() : shell::FormatirajIznos(s, 2));
    }
}

// Reads the period from the five edits; both dates share the one year edit, so a period cannot
// cross into another year. It returns false for text that is not a number and for days that do not
// exist, such as 31.2. The dates may be used only when the result is true.
bool TfrmIspisObrazacPDVStari::Razdoblje(QDate& od, QDate& do_) const {
    int godina = 0, odM = 0, odD = 0, doM = 0, doD = 0;
    if (!cijeliBroj(edtGodina->text(), godina) || !cijeliBroj(edtOdMjeseca->text(), odM) ||
        !cijeliBroj(edtOdDana->text(), odD) || !cijeliBroj(edtDoMjeseca->text(), doM) ||
        !cijeliBroj(edtDoDana->text(), doD) || godina < 1 || godina > 9999)
        return false;
    od = QDate(godina, odM, odD);
    do_ = QDate(godina, doM, doD);
    return od.isValid() && do_.isValid();
}

// Fills the return from the database: checks the period, shows the wait state, reads the amounts,
// writes them into the edits and recomputes the totals. An impossible period ends it before the
// cursor or a button is touched.
void TfrmIspisObrazacPDVStari::btnOkClick() {
    if (knjigovodstvo == Knjigovodstvo::Obrtnici)
        Ok = true;
    QDate od, do_;
    if (!Razdoblje(od, do_))
        return;
    // The button greyed while the fill runs, by ledger and layout.
    QPushButton* sivi = nullptr;
    // The general ledger blocks printing during the fill and other ledgers block the fill button
    // itself. Where the window has btnOk instead of btnUcitaj, sivi stays null and nothing is
    // greyed.
    if (knjigovodstvo == Knjigovodstvo::Financijsko)
        sivi = btnPrikazi;
    else if (btnUcitaj)
        sivi = btnUcitaj;
    if (sivi)
        sivi->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on each way out, including the returns in the loop and a rethrown error. Override
    // cursors stack, so one restore matches the one set above.
    const auto vrati = qScopeGuard([sivi] {
        QApplication::restoreOverrideCursor();
        if (sivi)
            sivi->setEnabled(true);
    });
    // The craftsmen's annual fill may wait five minutes, and five more each time the user asks;
    // an error of the read is told and leaves the return as it was.
    const bool pitaj = Godisnji(izgled) && knjigovodstvo == Knjigovodstvo::Obrtnici;
    QMap<QString, QString> iznosi;
    // The limits run 300, 600, 900 seconds and so on. The loop ends by break after a successful
    // read, by return when the user declines or the read fails otherwise, or by the rethrow for
    // returns that do not ask.
    for (int vrijeme = 300;; vrijeme += 300) {
        try {
            iznosi = pitaj ? NapuniObrazac(veza(), izgled, knjigovodstvo,
                                           {framework::izvjestaj::reportEntityId(), od, do_}, vrijeme)
                           : NapuniObrazac(veza(), izgled, knjigovodstvo,
                                           {framework::izvjestaj::reportEntityId(), od, do_});
            break;
        } catch (const ado::EDatabaseError& e) {
            if (!pitaj)
                throw;
            if (e.category() != ado::ErrorCategory::Timeout) {
                framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                                       e.message());
                return;
            }
            if (framework::AskYesNo(QStringLiteral("Zadano vrijeme dohvata podataka je isteklo.\r\n\r\n"
                                                   "Želite pokušati ponovni dohvat podataka?")) !=
                QMessageBox::Yes)
                return;
        }
    }
    // Reached only after a complete read, so a failed one leaves the edits untouched. Keys must be
    // names of existing edits, since Polje throws otherwise; an edit without a key keeps its text.
    for (auto i = iznosi.cbegin(); i != iznosi.cend(); ++i)
        Polje(i.key())->setText(i.value());
    // Comes after the writing because the totals are computed from the text of the edits.
    DajZbrojeve();
}

// Takes a copy of the window's texts, so that the XML file and the page are written from fixed
// values and not from widgets. The period dates and the taxpayer are not filled in here;
// btnPrikaziClick adds them when an XML file is wanted.
SadrzajObrasca TfrmIspisObrazacPDVStari::Sadrzaj() const {
    SadrzajObrasca s;
    s.izgled = izgled;
    s.knjigovodstvo = knjigovodstvo;
    for (auto i = polja_.cbegin(); i != polja_.cend(); ++i)
        s.polja.insert(i.key(), i.value()->text());
    // Picks up the remaining line edits, such as those of the header and footer. Unnamed ones are
    // skipped, as they would all land under one empty key, and names already taken from polja_ are
    // not written again.
    for (const auto* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !s.polja.contains(e->objectName()))
            s.polja.insert(e->objectName(), e->text());
    // cb870 is tested first because layouts without that row have no checkbox; they report false.
    s.naplaceneNaknade = cb870 && cb870->isChecked();
    s.rucnoMijenjano = rucnoMijenjano;
    // Shared layouts leave here because the two memos read below are made only by
    // izgradiZaglavlje.
    if (Zajednicki(izgled))
        return s;
    // A memo's lines end in CR LF, as the print takes them.
    for (const QPlainTextEdit* m : {memoPorezniObveznik, memoPoreznaUprava})
        s.polja.insert(m->objectName(), m->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    return s;
}

bool TfrmIspisObrazacPDVStari::eventFilter(QObject* o, QEvent* e) {
    // Leaving a typed amount recomputes the totals every time, changed or not; a context menu
    // opened on the edit does not leave it. The form sees the application's events, so the
    // edits need no filter of their own.
    if (e->type() == QEvent::FocusOut && unosnaPolja_.contains(o) &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        framework::Guard([this] { edtI1Exit(); });
    // 2014.01 only. The form also filters the whole application's events, so the panel's double
    // click may pass here twice: it turns the switch once.
    if (o == pnlDolje && e->type() == QEvent::MouseButtonDblClick &&
        MjesecniIzgled(izgled) == Izgled::v201401) {
        // The same event passing twice has the same address and the same timestamp. The address
        // alone would not do, since a later event may be allocated at the same place. childAt
        // limits the switch to the bare panel, so a double click on one of its buttons does not
        // count.
        const auto* m = static_cast<QMouseEvent*>(e);
        if ((m != zadnjiDvostrukiKlik_ || m->timestamp() != vrijemeDvostrukogKlika_) &&
            !pnlDolje->childAt(m->position().toPoint()))
            pnlDoljeDblClick();
        // Kept for comparison only and not to be dereferenced, as the event is gone once its
        // handling ends.
        zadnjiDvostrukiKlik_ = m;
        vrijemeDvostrukogKlika_ = m->timestamp();
    }
    // Events are passed on to the base class whatever happened above, so leaving an edit and
    // double clicks keep their normal effect.
    return framework::TfrmInheritForm::eventFilter(o, e);
}

void TfrmIspisObrazacPDVStari::pnlDoljeDblClick() {
    sqlTextPrikazi = !sqlTextPrikazi;
}

// Prints the return. The steps depend on each other: the file name is recorded, the totals are
// refreshed, the snapshot is taken, the XML file is written from it if ticked, and the page comes
// last.
void TfrmIspisObrazacPDVStari::btnPrikaziClick() {
    if (Zajednicki(izgled)) {
        prikaziZajednicki();
        return;
    }
    if (!ImaDatoteku(izgled)) {
        // 2009.03 has no e-filing: the totals and the page only.
        DajZbrojeve();
        framework::izvjestaj::RepBegin(0, false);
        UpisiHtmlObrasca(Sadrzaj());
        // RepEnd may give no preview window, so the result is tested before its header and footer
        // are set.
        if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
            pregled->FHeader.clear();
            pregled->FFooter = QStringLiteral(" ");
        }
        return;
    }
    const bool xml = cbFormirajXmlDatoteku->isChecked();
    pnlDatoteka->setEnabled(xml);
    btnKopirajDatoteku->setEnabled(xml);
    // The name the user typed, kept inside the e-filing folder.
    const QString naziv = QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    // For a typed "arhiva/pdv" naziv is "pdv.xml", so the file goes directly into the folder of
    // the window class.
    const QString putanja = PutanjaDoXmlDatoteke() + naziv;
    // The monthly return holds the full path while it files; the annual one keeps the bare name.
    // A print that ends early (an impossible period) leaves the bare name too, so "Kopiraj
    // datoteku" still copies the last file written.
    NazivXmlDatoteke() = Godisnji(izgled) ? naziv : putanja;
    const auto vratiNaziv = qScopeGuard([this, naziv] { NazivXmlDatoteke() = naziv; });
    // A notice, not a stop: the print goes on with what the edits hold.
    if (knjigovodstvo == Knjigovodstvo::Obrtnici && !Ok)
        framework::ShowMessage(QStringLiteral("Niste upisali period i potvrdili."));
    const bool sivi = sivaTijekomIspisa();
    if (sivi)
        btnPrikazi->setEnabled(false);
    // Declared before the steps that can throw, so btnPrikazi is enabled again after an invalid
    // period or a failed query too.
    const auto ukljuci = qScopeGuard([this, sivi] {
        if (sivi)
            btnPrikazi->setEnabled(true);
    });
    // Has to precede Sadrzaj, which copies the text of the edits; otherwise the snapshot could
    // carry totals that do not match the amounts.
    DajZbrojeve();
    SadrzajObrasca s = Sadrzaj();
    if (xml) {
        // The dates are needed only for the XML file. A print without it does not parse the
        // period, so an impossible date stops the first kind of print and not the second.
        if (!Razdoblje(s.od, s.do_))
            throw std::runtime_error(
                "Razdoblje obrasca nije ispravan datum: upišite dan, mjesec i godinu brojevima.");
        // Read again at each print, so changes made to the taxpayer's data since the window opened
        // are taken into the file.
        s.obveznik = DohvatiMaticnePodatkePDV(veza(), framework::izvjestaj::reportEntityId());
        // What the check finds does not prevent the writing: the file is saved either way, and the
        // list is added to the message below.
        const QString nedostaci = ProvjeriObveznika(s.obveznik);
        QString greska;
        const bool spremljeno = XmlObrasca(s, MetapodaciObrasca(izgled)).Spremi(putanja, &greska);
        QString poruka = spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                    : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        if (!nedostaci.isEmpty()) {
            // The gap before the list differs by layout: v201301 and K201301 have one line break
            // in each ledger, v201001 has one in the general ledger and two in the others.
            const bool jedanRed = izgled == Izgled::v201301 || izgled == Izgled::K201301 ||
                                  (izgled == Izgled::v201001 && knjigovodstvo == Knjigovodstvo::Financijsko);
            poruka += (jedanRed ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\n")) +
                      QStringLiteral("Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n") +
                      nedostaci;
        }
        poruka += QStringLiteral("\r\nLokacija: ") + putanja;
        // The note about the schema concerns a file that exists, so it is left out when saving
        // failed.
        if (spremljeno)
            poruka += NapomenaBezSluzbeneSheme(ImenskiProstorObrasca(izgled));
        framework::ShowMessage(poruka);
    }
    // Puts the bare name back before the preview opens and not just at the end; the guard above
    // covers the exits that do not reach this line.
    NazivXmlDatoteke() = naziv;
    framework::izvjestaj::RepBegin(0, false);
    // Uses the same snapshot as the XML file, so the page and the file carry the same amounts.
    UpisiHtmlObrasca(s);
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

} // namespace tax::stari
