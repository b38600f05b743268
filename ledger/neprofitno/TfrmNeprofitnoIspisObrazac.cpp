/*
 * Builds one statement form at run time from an OpisObrasca: the header, one panel per position
 * and the buttons differ by the flags and lists of that description, not by subclasses. The edits
 * made for the header and the amounts are registered by object name in editi_, and the handlers
 * reach them through Edit. Amounts travel as text in an IznosiObrasca: Iznosi reads the screen,
 * functions outside the class clear, fill, sum or index the copy, and PostaviIznose writes it
 * back. FormShow sets the year and period, loads the entity's data and adds the "K" buttons, so it
 * relies on the panels the constructor built. Loading takes amounts from the books; printing
 * checks the header, recalculates and only then collects what goes to the report and the workbook.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"

#include "framework/Cursor.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/Knjige.h"
#include "ledger/gfipod/IzvozGfiPod.h"
#include "ledger/gfipod/Pozicije.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/neprofitno/IspisObrasca.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazacKonta.h"
#include "ledger/neprofitno/UpitiIspisa.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace ledger::neprofitno {

namespace {

// The button has no parent here; the layout it is added to gives it one. The caption is read as
// UTF-8 because it holds letters such as "ž", while the object name is plain Latin-1.
QPushButton* gumbObrasca(const char* ime, const char* natpis) {
    auto* b = new QPushButton(QString::fromUtf8(natpis));
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

// A year as the forms take it: a whole number above 0 of exactly four characters.
bool ispravnaGodina(const QString& t) {
    // The text is not trimmed, so "2024 " fails on its length. The comparison sets ok before it is
    // read: "12a4" gives 0 and fails, and "0000" fails because the year must be above 0.
    bool ok = false;
    return t.length() == 4 && t.toInt(&ok) > 0 && ok;
}

// A year of GFI-POD and TSI-POD: a whole number from 2000 to 2099 (a text that is none counts 0).
bool godinaPoduzetnika(const QString& t) {
    // Blanks around the year are accepted here, unlike in ispravnaGodina: " 2024 " passes. Code
    // that uses a year checked by this function therefore has to trim it as well.
    const int g = t.trimmed().toInt();
    return g >= 2000 && g <= 2099;
}

} // namespace

// The header and the positions are built before the signals are connected, because
// izgradiZaglavlje creates btnUcitaj, edtGodina and, for some statements, cbRazdoblje. No data is
// read here; that waits for FormShow.
TfrmNeprofitnoIspisObrazac::TfrmNeprofitnoIspisObrazac(QWidget* owner, const OpisObrasca& opis)
    : TfrmInheritForm(owner), Opis(opis) {
    // Drops the first character of the class name, so "TfrmAbc" gives the object name "frmAbc".
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    SetCaption(opis.naslovForme
                   ? QString::fromUtf8(opis.naslovForme)
                   : QStringLiteral("Neprofitno knjigovodstvo - Obrazac ") + QString::fromUtf8(opis.oznaka));
    auto* lo = new QVBoxLayout(this);
    sbPozicije = new QScrollArea;
    sbPozicije->setObjectName(QStringLiteral("sbPozicije"));
    sbPozicije->setWidgetResizable(true);
    auto* sadrzaj = new QWidget;
    auto* loSadrzaj = new QVBoxLayout(sadrzaj);
    loSadrzaj->addWidget(izgradiZaglavlje());
    loSadrzaj->addWidget(opis.slovniStupci ? izgradiSlovnePozicije() : izgradiPozicije());
    sbPozicije->setWidget(sadrzaj);
    lo->addWidget(sbPozicije, 1);

    // The group is built for statements that hide it too, since btnPrikaziClick reads
    // cbUpisUXLSdatoteku without a null test. Hidden, the box stays unticked and the workbook step
    // is passed over.
    auto* medij = new QGroupBox(QStringLiteral("Magnetni medij:"));
    auto* loMedij = new QHBoxLayout(medij);
    cbUpisUXLSdatoteku = new QCheckBox(QStringLiteral("Upis podataka u XLS datoteku"));
    cbUpisUXLSdatoteku->setObjectName(QStringLiteral("cbUpisUXLSdatoteku"));
    loMedij->addWidget(cbUpisUXLSdatoteku);
    pnlMedij = new QWidget;
    pnlMedij->setObjectName(QStringLiteral("pnlMedij"));
    pnlMedij->setToolTip(QStringLiteral("Izaberite XLS datoteku za upis podataka"));
    auto* loPanel = new QHBoxLayout(pnlMedij);
    loPanel->addWidget(new QLabel(QStringLiteral("Datoteka:")));
    edtNazivDatoteke = new QLineEdit;
    edtNazivDatoteke->setObjectName(QStringLiteral("edtNazivDatoteke"));
    edtNazivDatoteke->setReadOnly(true);
    edtNazivDatoteke->setEnabled(false);
    loPanel->addWidget(edtNazivDatoteke, 1);
    btnPotraziDatoteku = gumbObrasca("btnPotraziDatoteku", "Potraži");
    btnKopiraj = gumbObrasca("btnKopiraj", "Kopiraj datoteku na medij");
    // Both start disabled: ticking cbUpisUXLSdatoteku enables the search, and a print that writes
    // the workbook enables the copy.
    btnPotraziDatoteku->setEnabled(false);
    btnKopiraj->setEnabled(false);
    loPanel->addWidget(btnPotraziDatoteku);
    loPanel->addWidget(btnKopiraj);
    loMedij->addWidget(pnlMedij, 1);
    lo->addWidget(medij);
    // GFI-POD and TSI-POD write no spreadsheet and have no "&Izračunaj sume".
    medij->setVisible(opis.provjeraIIndeksi);

    auto* dno = new QHBoxLayout;
    btnUcitaj1 = gumbObrasca("btnUcitaj1", "&Popuni obrazac");
    btnPreracunaj = gumbObrasca("btnPreracunaj", "&Izračunaj sume");
    btnPrikazi = gumbObrasca("btnPrikazi", "&Prikaži");
    btnZatvori = gumbObrasca("btnZatvori", "&Zatvori");
    for (QPushButton* b : {btnUcitaj1, btnPreracunaj, btnPrikazi})
        dno->addWidget(b);
    dno->addStretch(1);
    dno->addWidget(btnZatvori);
    lo->addLayout(dno);
    btnPreracunaj->setVisible(opis.provjeraIIndeksi);
    resize(900, 700);

    // The button in the header and the one at the bottom run the same load, so a long statement
    // can be filled from either end.
    framework::On(btnUcitaj, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnUcitaj1, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnPreracunaj, &QPushButton::clicked, this, [this] { btnPreracunajClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(cbUpisUXLSdatoteku, &QCheckBox::clicked, this, [this] { cbUpisUXLSdatotekuClick(); });
    framework::On(btnPotraziDatoteku, &QPushButton::clicked, this, [this] { btnPotraziDatotekuClick(); });
    framework::On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
    // A statement dated 31 December has no list of periods, so the pointer is tested here and
    // wherever else the period is optional.
    if (cbRazdoblje)
        framework::On(cbRazdoblje, &QComboBox::currentIndexChanged, this, [this] { cbRazdobljeChange(); });
    framework::On(edtGodina, &QLineEdit::editingFinished, this, [this] { edtGodinaExit(); });
}

// Lays the header out in a grid of four columns, with red as the current row. The period line has
// three shapes: from-to with two years (godinaDo), a fixed day for the other lettered statements,
// and a period list or "na 31. prosinca" for the rest. A widget the description does not ask for
// is not created, so its pointer has to be tested before use.
QWidget* TfrmNeprofitnoIspisObrazac::izgradiZaglavlje() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("pnlZaglavlje"));
    auto* g = new QGridLayout(w);
    int red = 0;
    auto* naslov = new QLabel("<b>" + QString::fromUtf8(Opis.naslov1) + "<br>" +
                              QString::fromUtf8(Opis.naslov2) + "</b>");
    g->addWidget(naslov, red, 0, 1, 3);
    g->addWidget(new QLabel("<b>Obrazac " + QString::fromUtf8(Opis.oznaka) + "</b>"), red, 3);
    auto* verzija = new QLabel(QString::fromUtf8(Opis.verzija));
    verzija->setObjectName(QStringLiteral("labVerzijaObrasca"));
    g->addWidget(verzija, ++red, 3);
    // The list is created empty; FormShow fills it from the description.
    if (!Opis.vrsteIzvjestaja.empty()) {
        g->addWidget(new QLabel(QStringLiteral("Vrsta izvještaja:")), ++red, 0);
        cbVrstaIzvjestaja = new QComboBox;
        cbVrstaIzvjestaja->setObjectName(QStringLiteral("cbVrstaIzvjestaja"));
        g->addWidget(cbVrstaIzvjestaja, red, 1, 1, 3);
    }
    auto* razdoblje = new QHBoxLayout;
    // Makes a narrow edit for a day, a month or a year. The caller must name it before it goes
    // into editi_, because the object name is the key there.
    const auto godina = [&] {
        auto* e = new QLineEdit;
        e->setMaximumWidth(60);
        return e;
    };
    edtGodina = godina();
    // The name comes from the description because it becomes the key of the year in editi_, and
    // later in the header values handed to the print.
    edtGodina->setObjectName(QString::fromLatin1(Opis.poljeGodine));
    if (Opis.godinaDo) {
        // TSI-POD: from 1 January of the year to the quarter's end in the second year edit.
        razdoblje->addWidget(new QLabel(QStringLiteral("od")));
        // Day and month are fixed at "01" and stay out of editi_, so the print does not receive
        // them as header values. RazdobljeMapiranja reads them to form the first day of the
        // period.
        edtDatumOdDan = godina();
        edtDatumOdDan->setObjectName(QStringLiteral("edtDatumOdDan"));
        edtDatumOdMjesec = godina();
        edtDatumOdMjesec->setObjectName(QStringLiteral("edtDatumOdMjesec"));
        for (QLineEdit* e : {edtDatumOdDan, edtDatumOdMjesec}) {
            e->setText(QStringLiteral("01"));
            e->setEnabled(false);
            razdoblje->addWidget(e);
        }
        razdoblje->addWidget(edtGodina);
        razdoblje->addWidget(new QLabel(QStringLiteral("do")));
        cbRazdoblje = new QComboBox;
        cbRazdoblje->setObjectName(QString::fromLatin1(Opis.poljeRazdoblja));
        razdoblje->addWidget(cbRazdoblje);
        edtDatumDoGodina = godina();
        edtDatumDoGodina->setObjectName(QStringLiteral("edtDatumDoGodina"));
        editi_.insert(edtDatumDoGodina->objectName(), edtDatumDoGodina);
        razdoblje->addWidget(edtDatumDoGodina);
        razdoblje->addWidget(new QLabel(QStringLiteral("godine")));
    } else if (Opis.slovniStupci) {
        razdoblje->addWidget(new QLabel(QStringLiteral("STANJE NA DAN 31.12.")));
        razdoblje->addWidget(edtGodina);
        razdoblje->addWidget(new QLabel(QStringLiteral("GODINE")));
    } else {
        if (!Opis.razdoblja.empty()) {
            razdoblje->addWidget(new QLabel(QStringLiteral("za razdoblje")));
            cbRazdoblje = new QComboBox;
            cbRazdoblje->setObjectName(QString::fromLatin1(Opis.poljeRazdoblja));
            razdoblje->addWidget(cbRazdoblje);
        } else {
            razdoblje->addWidget(new QLabel(QStringLiteral("na 31. prosinca")));
        }
        razdoblje->addWidget(edtGodina);
        razdoblje->addWidget(new QLabel(QStringLiteral("godine")));
    }
    btnUcitaj = gumbObrasca("btnUcitaj", "&Popuni obrazac");
    razdoblje->addWidget(btnUcitaj);
    // Where the statement has no such box, the load and the recalculation behave as if it were
    // ticked (!cbStupac4 || cbStupac4->isChecked()).
    if (Opis.racunajStupac4) {
        cbStupac4 = new QCheckBox(QStringLiteral("Računaj stupac 4"));
        cbStupac4->setObjectName(QStringLiteral("cbStupac4"));
        cbStupac4->setChecked(true);
        razdoblje->addWidget(cbStupac4);
    }
    razdoblje->addStretch(1);
    g->addLayout(razdoblje, ++red, 0, 1, 4);
    // The header holds it also where it is not shown (a statement with lettered columns).
    edtAopRazdoblja = new QLineEdit(w);
    edtAopRazdoblja->setObjectName(QStringLiteral("edtAopRazdoblja"));
    edtAopRazdoblja->setEnabled(false);
    editi_.insert(edtAopRazdoblja->objectName(), edtAopRazdoblja);
    editi_.insert(edtGodina->objectName(), edtGodina);
    if (!Opis.slovniStupci) {
        g->addWidget(new QLabel(QStringLiteral("AOP oznaka razdoblja:")), ++red, 0);
        g->addWidget(edtAopRazdoblja, red, 1);
    } else {
        edtAopRazdoblja->setVisible(false);
    }
    // k is the place within the row, 0 or 1, and each place takes two grid columns: label at k *
    // 2, edit at k * 2 + 1. The first field uses columns 0 and 1, the second 2 and 3, and the
    // third starts a new row.
    int k = 0;
    ++red;
    for (const PoljeZaglavlja& p : Opis.zaglavlje) {
        // The positions' edits the entity's data fill are on their rows.
        if (QString::fromLatin1(p.ime).startsWith(QLatin1String("edtAOP")))
            continue;
        // The heading on status changes takes a whole row before this field. If the current row
        // holds one field already, it is closed first so that the heading does not land on top of
        // it.
        if (QString::fromLatin1(p.ime) == QLatin1String("edtMBPripojenih01")) {
            if (k) {
                k = 0;
                ++red;
            }
            g->addWidget(
                new QLabel(QStringLiteral(
                    "Ako je došlo do statusnih promjena (pripajanja, spajanja) potrebno je navesti:")),
                red++, 0, 1, 4);
        }
        // The field is registered under p.ime, the name by which dajPodatkeSubjekta and
        // ProvjeriZaglavlje look it up.
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(p.ime));
        // The fixed texts (the kind of work) are not typed over in the statements of entrepreneurs.
        e->setEnabled(!Opis.slovniStupci || !QString::fromLatin1(p.izvor).startsWith(QLatin1Char('"')));
        editi_.insert(e->objectName(), e);
        g->addWidget(new QLabel(QString::fromUtf8(p.natpis)), red, k * 2);
        g->addWidget(e, red, k * 2 + 1);
        if (++k == 2) {
            k = 0;
            ++red;
        }
    }
    // The three buttons share one parent, so Qt keeps them exclusive. "nema obveze" is ticked at
    // the start, which means one of them is set from the beginning.
    if (Opis.revizija) {
        auto* rev = new QHBoxLayout;
        rev->addWidget(new QLabel(QStringLiteral("Obveza revizije:")));
        rbRevizijaGodisnja = new QRadioButton(QStringLiteral("godišnje"));
        rbRevizijaGodisnja->setObjectName(QStringLiteral("rbRevizijaGodisnja"));
        rbRevizijaTrogodisnja = new QRadioButton(QStringLiteral("svake tri godine"));
        rbRevizijaTrogodisnja->setObjectName(QStringLiteral("rbRevizijaTrogodisnja"));
        rbRevizijaNema = new QRadioButton(QStringLiteral("nema obveze"));
        rbRevizijaNema->setObjectName(QStringLiteral("rbRevizijaNema"));
        rbRevizijaNema->setChecked(true);
        for (QRadioButton* r : {rbRevizijaGodisnja, rbRevizijaTrogodisnja, rbRevizijaNema})
            rev->addWidget(r);
        rev->addStretch(1);
        g->addLayout(rev, ++red, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("godine.")), ++red, 3);
    }
    return w;
}

// Builds the rows of a statement whose amounts stand in the columns a, b and c. The edits are
// named "edtAOP" + number + letter, and Iznosi and PostaviIznose put the same names together, so a
// change of the pattern has to be made in all three.
QWidget* TfrmNeprofitnoIspisObrazac::izgradiSlovnePozicije() {
    auto* w = new QWidget;
    auto* lo = new QVBoxLayout(w);
    lo->setSpacing(0);
    const int lijevo = Opis.lijevoGumba;
    bool svijetli = false;
    for (const PozicijaObrasca& p : Opis.pozicije) {
        // A section's text is cut at "|": the first part is the heading, the rest are column
        // titles. "Naslov|Prva|Druga" gives a bold "Naslov" and below it "POZICIJA | AOP oznaka |
        // Prva | Druga".
        for (const auto& [prije, tekst] : Opis.odjeljci)
            if (prije == p.red) {
                // The section's heading and the titles of its columns.
                const QStringList dijelovi = QString::fromUtf8(tekst).split(QLatin1Char('|'));
                auto* o = new QLabel("<b>" + dijelovi.value(0) + "</b>");
                lo->addWidget(o);
                QStringList glava{QStringLiteral("POZICIJA"), QStringLiteral("AOP oznaka")};
                glava += dijelovi.mid(1);
                lo->addWidget(new QLabel(glava.join(QStringLiteral(" | "))));
            }
        const QString broj = Opis.Broj(p.red);
        auto* panel = new QWidget;
        panel->setObjectName("pnlAOP" + broj);
        panel->setFixedHeight(26);
        panel->setMinimumWidth(lijevo + 350);
        panel->setAutoFillBackground(true);
        QPalette boje = panel->palette();
        // Two background shades alternate from position to position. Headings do not take part, so
        // the alternation runs on across sections.
        boje.setColor(QPalette::Window, svijetli ? QColor(0xF4, 0xF3, 0xEA) : QColor(0xE0, 0xDE, 0xC5));
        panel->setPalette(boje);
        svijetli = !svijetli;
        auto* naziv = new QLabel(QString::fromUtf8(p.naziv), panel);
        naziv->setObjectName("labAOP" + broj);
        naziv->setToolTip(naziv->text());
        if (p.vrsta == VrstaPozicije::Zbroj)
            naziv->setStyleSheet(QStringLiteral("font-weight: bold"));
        // A name longer than its column wraps, and its row grows to show it whole.
        naziv->setWordWrap(true);
        // The bold style has to be applied before the height is measured; otherwise the height
        // would be worked out for the normal font and a long bold name could be cut off. A name
        // needing 40 pixels gives a label of 40 and a row of 44; a short one gives 22 and 26.
        naziv->ensurePolished();
        const int visina = std::max(22, naziv->heightForWidth(lijevo - 50));
        naziv->setGeometry(4, 2, lijevo - 50, visina);
        panel->setFixedHeight(visina + 4);
        // Shows the position's number and cannot be edited. It is not put in editi_, where the
        // amounts have the same name with a letter added.
        auto* oznaka = new QLineEdit(broj, panel);
        oznaka->setObjectName("edtAOP" + broj);
        oznaka->setGeometry(lijevo - 42, 2, 38, 22);
        oznaka->setEnabled(false);
        // Sum positions are locked because DajZbrojeve is what sets them; the others can be typed
        // over after a load.
        const bool upis = p.vrsta != VrstaPozicije::Zbroj;
        const bool tsiBezA = !Opis.decimale && p.posebno == PosebnoPunjenje::PodatakSubjekta;
        int x = lijevo + 20;
        for (const char slovo : {'a', 'b', 'c'}) {
            // Column c exists up to row zadnjiSTrecim. Code that asks for a "c" edit must make the
            // same test, since Edit returns null for the rows below.
            if (slovo == 'c' && p.red > Opis.zadnjiSTrecim)
                break;
            auto* e = new QLineEdit(panel);
            e->setObjectName("edtAOP" + broj + QLatin1Char(slovo));
            e->setGeometry(x, 2, 110, 22);
            e->setAlignment(Qt::AlignRight);
            e->setEnabled(upis);
            // TSI-POD's marks of size and ownership have column b only.
            e->setVisible(!(tsiBezA && slovo == 'a'));
            // A column a that is hidden is registered too, because Iznosi and PostaviIznose use
            // the edits a and b of each position without a null test.
            editi_.insert(e->objectName(), e);
            x += 114;
        }
        lo->addWidget(panel);
    }
    lo->addStretch(1);
    return w;
}

// Builds the rows with account, name, AOP mark, two amounts and index. The edits are named by a
// prefix and the row's three-digit number, for instance "preAOP007", and Iznosi and PostaviIznose
// rebuild those names.
QWidget* TfrmNeprofitnoIspisObrazac::izgradiPozicije() {
    auto* w = new QWidget;
    auto* lo = new QVBoxLayout(w);
    lo->setSpacing(0);
    auto* glava = new QLabel(QStringLiteral("Račun iz rač. plana | O P I S | AOP oznaka | ") +
                             QString::fromUtf8(Opis.naslovStupca4) + QStringLiteral(" | ") +
                             QString::fromUtf8(Opis.naslovStupca5) + QStringLiteral(" | Index (5/4)"));
    lo->addWidget(glava);
    // The columns of a row panel, the "K" button at the place of the statement.
    const int lijevo = Opis.lijevoGumba;
    for (const PozicijaObrasca& p : Opis.pozicije) {
        for (const auto& [prije, tekst] : Opis.odjeljci)
            if (prije == p.red) {
                auto* o = new QLabel("<b>" + QString::fromUtf8(tekst) + "</b>");
                lo->addWidget(o);
            }
        // Subheadings written for the screen replace those of the print when the description has
        // them. A "|" in the text is shown with blanks around it.
        for (const auto& [prije, tekst] :
             Opis.podnasloviEkrana.empty() ? Opis.podnaslovi : Opis.podnasloviEkrana)
            if (prije == p.red)
                lo->addWidget(new QLabel(
                    "<b>" + QString::fromUtf8(tekst).split(QLatin1Char('|')).join(" | ") + "</b>"));
        // Row 7 becomes "007". FormShow looks for the same panel by Opis.Broj(p.red), so that
        // function has to give the same text for these statements, or the "K" button would find no
        // panel.
        const QString broj = QString::number(p.red).rightJustified(3, QLatin1Char('0'));
        auto* panel = new QWidget;
        panel->setObjectName("pnlAOP" + broj);
        panel->setFixedHeight(26);
        panel->setMinimumWidth(lijevo + 270);
        // Places an edit in the row and registers it. It has no layout: x and the width are pixels
        // within the panel, counted from lijevo for the columns right of the name.
        const auto edit = [&](const char* prefiks, int x, int sirina, bool omogucen) {
            auto* e = new QLineEdit(panel);
            e->setObjectName(QString::fromLatin1(prefiks) + broj);
            e->setGeometry(x, 2, sirina, 22);
            e->setEnabled(omogucen);
            editi_.insert(e->objectName(), e);
            return e;
        };
        edit("racAOP", 0, 50, false)->setText(QString::fromUtf8(p.racun));
        auto* naziv = new QLabel(QString::fromUtf8(p.naziv), panel);
        naziv->setObjectName("labAOP" + broj);
        naziv->setGeometry(54, 2, lijevo - 100, 22);
        naziv->setToolTip(naziv->text());
        // Black marks a sum, blue a position that can be filled or typed.
        naziv->setStyleSheet(p.vrsta == VrstaPozicije::Zbroj ? QStringLiteral("color: black")
                                                             : QStringLiteral("color: blue"));
        // The mark shown is p.Aop(), while object names and amounts go by p.red. The two may
        // differ, so the text of this edit must not be used to find a row.
        edit("oznAOP", lijevo - 42, 38, false)
            ->setText(QString::number(p.Aop()).rightJustified(3, QLatin1Char('0')));
        const bool upis = p.vrsta != VrstaPozicije::Zbroj;
        edit("preAOP", lijevo + 20, 100, upis)->setAlignment(Qt::AlignRight);
        edit("tekAOP", lijevo + 124, 100, upis)->setAlignment(Qt::AlignRight);
        // The index is locked here and comes from IzracunajIndekse.
        edit("indAOP", lijevo + 228, 40, false)->setAlignment(Qt::AlignCenter);
        lo->addWidget(panel);
    }
    lo->addStretch(1);
    return w;
}

// An unknown name gives null. Callers that build the name from a position of Opis use the result
// directly, so each position must have had its edits created.
QLineEdit* TfrmNeprofitnoIspisObrazac::Edit(const QString& ime) const {
    return editi_.value(ime);
}

// Returns the program's shared connection by reference. Without one it throws, so callers need no
// null test of their own.
ado::TADOConnection& TfrmNeprofitnoIspisObrazac::veza() const {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the statement needs the program's connection");
    return *c;
}

// Sets the starting year and period, then the header, then the "K" buttons. It copes with being
// run again: the period list is refilled from empty, and the types of report and the buttons are
// added once.
void TfrmNeprofitnoIspisObrazac::FormShow() {
    TfrmInheritForm::FormShow();
    const QDate danas = QDate::currentDate();
    int godina = danas.year(), razdoblje = 0;
    if (Opis.slovniStupci) {
        // The statements of entrepreneurs open on the current year and its first period.
        if (cbVrstaIzvjestaja && cbVrstaIzvjestaja->count() == 0) {
            for (const char* v : Opis.vrsteIzvjestaja)
                cbVrstaIzvjestaja->addItem(QString::fromUtf8(v));
            cbVrstaIzvjestaja->setCurrentIndex(0);
        }
        if (cbRazdoblje) {
            const QSignalBlocker blok(cbRazdoblje);
            cbRazdoblje->clear();
            for (const RazdobljeObrasca& r : Opis.razdoblja)
                cbRazdoblje->addItem(QString::fromUtf8(r.naziv));
            cbRazdoblje->setCurrentIndex(0);
        }
        // Both years start equal, which is what godinaUcitavanja asks for before a load.
        if (edtDatumDoGodina)
            edtDatumDoGodina->setText(QString::number(godina));
    } else if (cbRazdoblje) {
        // Clearing and filling the list changes its index, which would run cbRazdobljeChange
        // before edtGodina has a year and bring up its message. The signals stay blocked to the
        // end of this branch, and the period's mark is set explicitly further down.
        const QSignalBlocker blok(cbRazdoblje);
        cbRazdoblje->clear();
        for (const RazdobljeObrasca& r : Opis.razdoblja)
            cbRazdoblje->addItem(QString::fromUtf8(r.naziv));
        // The last period closed before today's quarter or half-year: early in the year the
        // whole year before.
        const int proslih = (danas.month() - 1) * int(Opis.razdoblja.size()) / 12;
        if (proslih == 0) {
            razdoblje = int(Opis.razdoblja.size()) - 1;
            --godina;
        } else {
            razdoblje = proslih - 1;
        }
        cbRazdoblje->setCurrentIndex(razdoblje);
    } else {
        // A statement without periods is drawn up for a full year, so it opens on the last one
        // that has ended.
        --godina;
    }
    edtGodina->setText(QString::number(godina));
    edtAopRazdoblja->setText(OznakaRazdoblja(Opis, godina, razdoblje));
    dajPodatkeSubjekta();
    sbPozicije->ensureVisible(0, 0);
    // The buttons share one name, and finding one means an earlier show has added them; without
    // the test a second set would lie on top of the first.
    if (findChildren<QToolButton*>(QStringLiteral("btnKontaAOP")).isEmpty())
        for (const PozicijaObrasca& p : Opis.pozicije) {
            // A "K" opens the accounts behind a position, so it goes to mapped positions unless
            // the description asks for one on each row.
            if (p.vrsta != VrstaPozicije::Mapirana && !Opis.gumbNaSvakomRedu)
                continue;
            auto* panel = findChild<QWidget*>("pnlAOP" + Opis.Broj(p.red));
            auto* k = new QToolButton(panel);
            k->setObjectName(QStringLiteral("btnKontaAOP"));
            k->setText(QStringLiteral("K"));
            k->setGeometry(Opis.lijevoGumba, Opis.vrhGumba / 2, 17, 17);
            k->setProperty("Tag", p.KodMapiranja());
            // The code is copied to a local so that the click handler holds the number itself and
            // not a reference to the loop's position.
            const int kod = p.KodMapiranja();
            framework::On(k, &QToolButton::clicked, this, [this, kod] { KontaAOPClick(kod); });
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            k->show();
        }
}

// Closing frees the form instead of hiding it, so pointers to it must not be kept past that point.
void TfrmNeprofitnoIspisObrazac::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    action = framework::caFree;
}

// Fills the header from the entity's record. p.izvor says how: a text in quotes is taken
// literally, some names stand for a composed or trimmed value, and any other name is read as a
// field of the query. What was typed in a field that has a source is overwritten.
void TfrmNeprofitnoIspisObrazac::dajPodatkeSubjekta() {
    ado::TADOQuery q(nullptr, QStringLiteral("qRadnaOrganizacija"));
    q.SetConnection(&veza());
    UpitiIspisa::PripremiPodatkeSubjekta(q, framework::izvjestaj::reportEntityId());
    q.Open();
    // If the query finds no entity, fields read as empty text and the header is cleared rather
    // than read from a missing record.
    const auto t = [&](const char* polje) {
        return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(polje)).AsString();
    };
    // Drops blanks, slashes and dashes: "01/234-567" becomes "01234567". The dash stands last in
    // the brackets so that it counts as a character and not as a range.
    const auto bezZnakova = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("[ /-]"))); };
    // The order of Opis.zaglavlje matters: the source "Mjesto" copies the text edtMjesto holds at
    // that moment. The field edtMjesto therefore has to come earlier in the list, or the copy
    // would take its old content.
    for (const PoljeZaglavlja& p : Opis.zaglavlje) {
        const QString izvor = QString::fromLatin1(p.izvor);
        QString v;
        if (izvor.startsWith(QLatin1Char('"')))
            v = izvor.mid(1, izvor.length() - 2);
        else if (izvor == QLatin1String("Adresa") || izvor == QLatin1String("AdresaPosta")) {
            // The addition follows the house number without a blank: "Ulica", "10" and "a" give
            // "Ulica 10a". With the place, and for AdresaPosta the post office, the result reads
            // "Ulica 10a, Mjesto, 10000 Pošta".
            v = t("Adresa");
            if (!t("KucniBroj").isEmpty())
                v += QLatin1Char(' ') + t("KucniBroj");
            v += t("Dodatak");
            // The street, the place and the post office, each only when the entity has it: no
            // comma before or after a part that is missing.
            QStringList dijelovi{v.trimmed(), t("Mjesto").trimmed()};
            if (izvor == QLatin1String("AdresaPosta"))
                dijelovi << (t("PostaBroj") + QLatin1Char(' ') + t("PostaNaziv")).trimmed();
            dijelovi.removeAll(QString());
            v = dijelovi.join(QStringLiteral(", "));
        } else if (izvor == QLatin1String("MjestoSubjekta"))
            v = t("Mjesto");
        else if (izvor.isEmpty())
            continue;
        else if (izvor == QLatin1String("Racun"))
            v = t("Racun").remove(QLatin1Char('-'));
        else if (izvor == QLatin1String("SifraDjelatnosti4"))
            // The four digits of the class of activity, however the register holds it ("62.01").
            v = t("SifraDjelatnosti").remove(QRegularExpression(QStringLiteral("[^0-9]"))).right(4);
        else if (izvor == QLatin1String("Kontakt"))
            v = t("ImeKontakta") + QLatin1Char(' ') + t("PrezimeKontakta");
        else if (izvor == QLatin1String("TelefonKontakta") || izvor == QLatin1String("Telefax"))
            // The NPF forms write the telephones without blanks, "/" and "-"; GFI-POD and TSI-POD
            // take them as the entity has them.
            v = Opis.slovniStupci ? t(p.izvor) : bezZnakova(t(p.izvor));
        else if (izvor == QLatin1String("Mjesto"))
            v = Edit(QStringLiteral("edtMjesto")) ? Edit(QStringLiteral("edtMjesto"))->text() : QString();
        else if (izvor == QLatin1String("Danas"))
            v = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        else
            v = t(p.izvor);
        // The edit is used without a null test, so a field with a source needs one made by the
        // header or, for the "edtAOP" names, by the positions.
        Edit(QString::fromLatin1(p.ime))->setText(v);
    }
}

// Gives a usable year in any case: a text that ispravnaGodina refuses counts as the current year.
// The edit itself is left unchanged.
int TfrmNeprofitnoIspisObrazac::Godina() const {
    const QString t = edtGodina->text();
    return ispravnaGodina(t) ? t.toInt() : QDate::currentDate().year();
}

// The period the account mapping is shown for. With godinaDo it runs to the end of the chosen
// quarter; otherwise it is the whole year, whatever period is chosen. If either date is not valid,
// the posting period from the book's settings takes its place.
std::pair<QDate, QDate> TfrmNeprofitnoIspisObrazac::RazdobljeMapiranja() const {
    QDate od, doD;
    if (Opis.godinaDo) {
        const QString kraj = cbRazdoblje->currentText();
        od =
            QDate(edtGodina->text().toInt(), edtDatumOdMjesec->text().toInt(), edtDatumOdDan->text().toInt());
        // Day and month are cut from the text of the chosen period, which must therefore begin
        // with "dd.MM": "31.03." gives left(2) = 31 and mid(3, 2) = 3. A text that is not a number
        // gives 0, and so an invalid date that leads to the settings below.
        doD = QDate(edtDatumDoGodina->text().toInt(), kraj.mid(3, 2).toInt(), kraj.left(2).toInt());
    } else {
        bool ok = false;
        int g = edtGodina->text().trimmed().toInt(&ok);
        if (!ok)
            g = QDate::currentDate().year();
        od = QDate(g, 1, 1);
        doD = QDate(g, 12, 31);
    }
    if (od.isValid() && doD.isValid())
        return {od, doD};
    const auto p = knjizenje::UcitajPostavke(veza(), Opis.knjiga ? *Opis.knjiga : Neprofitno());
    return {p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma};
}

// Brings the period's AOP mark up to date after a change of period, and also serves
// godinaUcitavanja as the check of the year. Lettered statements do not show the mark, so nothing
// is done for them.
void TfrmNeprofitnoIspisObrazac::cbRazdobljeChange() {
    if (Opis.slovniStupci)
        return;
    if (!ispravnaGodina(edtGodina->text())) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina razdoblja!"));
        // The refused year is replaced by the current one, and the mark below is worked out from
        // the replacement. Setting the text from code does not raise editingFinished, so the check
        // does not start itself again.
        edtGodina->setText(QString::number(QDate::currentDate().year()));
        edtGodina->setFocus();
    }
    edtAopRazdoblja->setText(OznakaRazdoblja(Opis, Godina(), cbRazdoblje ? cbRazdoblje->currentIndex() : 0));
}

// Takes a copy of the amounts on the screen, keyed by row number and kept as text exactly as
// typed. For lettered statements pre, tek and net are the columns a, b and c; for the others pre
// and tek are the two amounts and ind the index.
IznosiObrasca TfrmNeprofitnoIspisObrazac::Iznosi() const {
    IznosiObrasca i;
    if (Opis.slovniStupci) {
        for (const PozicijaObrasca& p : Opis.pozicije) {
            const QString broj = "edtAOP" + Opis.Broj(p.red);
            i.pre[p.red] = Edit(broj + "a")->text();
            i.tek[p.red] = Edit(broj + "b")->text();
            if (p.red <= Opis.zadnjiSTrecim)
                i.net[p.red] = Edit(broj + "c")->text();
        }
        return i;
    }
    for (const PozicijaObrasca& p : Opis.pozicije) {
        const QString broj = QString::number(p.red).rightJustified(3, QLatin1Char('0'));
        i.pre[p.red] = Edit("preAOP" + broj)->text();
        i.tek[p.red] = Edit("tekAOP" + broj)->text();
        i.ind[p.red] = Edit("indAOP" + broj)->text();
    }
    return i;
}

// The counterpart of Iznosi, with the same names and the same limit on column c. A row missing
// from the maps gets an empty text, so a partly filled IznosiObrasca would wipe the other rows;
// callers start from Iznosi for that reason.
void TfrmNeprofitnoIspisObrazac::PostaviIznose(const IznosiObrasca& i) {
    if (Opis.slovniStupci) {
        for (const PozicijaObrasca& p : Opis.pozicije) {
            const QString broj = "edtAOP" + Opis.Broj(p.red);
            Edit(broj + "a")->setText(i.pre.value(p.red));
            Edit(broj + "b")->setText(i.tek.value(p.red));
            if (p.red <= Opis.zadnjiSTrecim)
                Edit(broj + "c")->setText(i.net.value(p.red));
        }
        return;
    }
    for (const PozicijaObrasca& p : Opis.pozicije) {
        const QString broj = QString::number(p.red).rightJustified(3, QLatin1Char('0'));
        Edit("preAOP" + broj)->setText(i.pre.value(p.red));
        Edit("tekAOP" + broj)->setText(i.tek.value(p.red));
        Edit("indAOP" + broj)->setText(i.ind.value(p.red));
    }
}

void TfrmNeprofitnoIspisObrazac::ObrisiPodatke() {
    IznosiObrasca i = Iznosi();
    // The namespace is needed: the method of the same name hides the free function, and a plain
    // call with two arguments would not compile.
    neprofitno::ObrisiPodatke(Opis, i);
    PostaviIznose(i);
}

void TfrmNeprofitnoIspisObrazac::DajZbrojeve() {
    IznosiObrasca i = Iznosi();
    neprofitno::DajZbrojeve(Opis, i);
    PostaviIznose(i);
}

// Decides whether a load may start, and tells the user why when it may not. Three rules apply: two
// years for godinaDo, one year from 2000 to 2099 where the description has its own message, and
// four characters for the rest.
bool TfrmNeprofitnoIspisObrazac::godinaUcitavanja() {
    if (Opis.godinaDo) {
        if (!godinaPoduzetnika(edtGodina->text())) {
            framework::ShowMessage(QStringLiteral("Neispravno upisana godina OD"));
            return false;
        }
        if (!godinaPoduzetnika(edtDatumDoGodina->text())) {
            framework::ShowMessage(QStringLiteral("Neispravno upisana godina DO"));
            return false;
        }
        // The period must lie within one year: 2024 to 2024 passes, 2024 to 2025 is refused.
        if (edtGodina->text().trimmed().toInt() != edtDatumDoGodina->text().trimmed().toInt()) {
            framework::ShowMessage(QStringLiteral("Neispravno upisane godine OD-DO"));
            return false;
        }
        return true;
    }
    if (Opis.porukaGodine) {
        if (!godinaPoduzetnika(edtGodina->text())) {
            framework::ShowMessage(QString::fromUtf8(Opis.porukaGodine));
            return false;
        }
        return true;
    }
    // A year typed and not left is checked as on leaving the edit; the load waits for a sound one.
    if (!ispravnaGodina(edtGodina->text())) {
        // Shows the message and puts in the current year. The load is still refused, so the user
        // sees the replaced year before asking again.
        cbRazdobljeChange();
        return false;
    }
    return true;
}

// Fills the amounts from the books. The year is checked before the cursor, the button or the
// progress window is touched, so a refusal leaves nothing to restore.
void TfrmNeprofitnoIspisObrazac::btnUcitajClick() {
    if (!godinaUcitavanja())
        return;
    btnUcitaj->setEnabled(false);
    framework::HourglassCursor();
    // The load's progress window ("Generiranje izvještaja") over the positions, owned by the main
    // window; its cancel button is not consulted. The fill reads all positions of a column at once,
    // so the bar reaches its end when they are written.
    QWidget* glavni =
        framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr;
    // The pointer turns null when the window is destroyed, for instance together with its owner,
    // so it is tested before the later uses.
    QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(glavni);
    napredak->Progress->setRange(1, int(Opis.pozicije.size()));
    napredak->Progress->setValue(1);
    napredak->btnOdustani->setEnabled(false);
    napredak->show();
    // Draws the window at once, since the load below runs without returning to the event loop.
    napredak->repaint();
    // Restores the cursor and the button and closes the progress window on the way out, also when
    // the query throws. It refers to napredak, which is declared earlier and so outlives it.
    struct Vrati {
        QPushButton* gumb;
        QPointer<framework::TfrmProgress>& napredak;
        ~Vrati() {
            if (napredak)
                napredak->close();
            framework::NormalCursor();
            gumb->setEnabled(true);
        }
    } vrati{btnUcitaj, napredak};
    // Clearing must come before Iznosi below, or the old amounts would be carried into the new
    // load.
    if (Opis.provjeraIIndeksi)
        ObrisiPodatke();
    if (Opis.podaciPriUcitavanju)
        dajPodatkeSubjekta();
    // The load works on a copy of the present amounts, so a position that PopuniIzKnjiga does not
    // touch keeps its text.
    IznosiObrasca i = Iznosi();
    // For lettered statements the check accepts blanks around the year, so it is trimmed here.
    // Godina() would reject " 2024" for its length and quietly load the current year.
    const int godina = Opis.slovniStupci ? edtGodina->text().trimmed().toInt() : Godina();
    PopuniIzKnjiga(veza(), framework::izvjestaj::reportEntityId(), Opis,
                   Rasponi(Opis, godina, cbRazdoblje ? cbRazdoblje->currentIndex() : 0), i,
                   !cbStupac4 || cbStupac4->isChecked());
    PostaviIznose(i);
    if (napredak)
        napredak->Progress->setValue(napredak->Progress->maximum());
}

// The order matters: typed amounts are checked first, sums are built from them, and indices come
// last because they also cover the sums. The screen is written once, at the end.
void TfrmNeprofitnoIspisObrazac::btnPreracunajClick() {
    IznosiObrasca i = Iznosi();
    ProvjeriUpisaneIznose(Opis, i, !cbStupac4 || cbStupac4->isChecked());
    neprofitno::DajZbrojeve(Opis, i);
    IzracunajIndekse(Opis, i);
    PostaviIznose(i);
}

// Goes through the whole list and returns the messages together, each ended by a line break; an
// empty result means no complaint. It also corrects some edits on the way, so it must run before
// the header is read for the print.
QString TfrmNeprofitnoIspisObrazac::ProvjeriZaglavlje() {
    QString poruke;
    for (const ProvjeraZaglavlja& p : Opis.provjere) {
        QLineEdit* e = Edit(QString::fromLatin1(p.ime));
        if (!e)
            continue;
        bool greska = false;
        switch (p.vrsta) {
        // OblikujBroj is asked for a fixed width with a blank as filler, and a blank left in front
        // means too few characters. With p.nula and a width of 8, a result of " 1234567" is one
        // short, becomes "01234567" and passes; two short stays an error.
        case ProvjeraZaglavlja::Oblik: {
            QString t = OblikujBroj(e->text(), p.znakova, QLatin1Char(' '));
            if (p.nula && t.trimmed().length() == p.znakova - 1)
                t = QLatin1Char('0') + t.trimmed();
            e->setText(t);
            greska = t.startsWith(QLatin1Char(' '));
            break;
        }
        // The same leading zero, but applied to the text as typed: with a width of 8, "1234567"
        // becomes "01234567". After that the length must match exactly, so a longer text is an
        // error too.
        case ProvjeraZaglavlja::Duljina:
            if (p.nula && e->text().trimmed().length() == p.znakova - 1)
                e->setText(QLatin1Char('0') + e->text().trimmed());
            greska = e->text().trimmed().length() != p.znakova;
            break;
        // A refused year is replaced by the current one and still reported, so the user learns
        // that the text has changed.
        case ProvjeraZaglavlja::Godina:
            greska = !godinaPoduzetnika(e->text());
            if (greska)
                e->setText(QString::number(QDate::currentDate().year()));
            break;
        case ProvjeraZaglavlja::NajmanjeZnakova:
            greska = e->text().trimmed().length() < p.znakova;
            break;
        case ProvjeraZaglavlja::Upisano:
            greska = e->text().trimmed().isEmpty();
            break;
        }
        if (greska)
            poruke += QString::fromUtf8(p.poruka) + QStringLiteral("\r\n");
    }
    return poruke;
}

// Prints what is on the screen after checking and recalculating it. Complaints about the header
// are shown but do not stop the print; a workbook that could not be written does.
void TfrmNeprofitnoIspisObrazac::btnPrikaziClick() {
    const QString poruke = ProvjeriZaglavlje();
    if (Opis.provjeraIIndeksi) {
        btnPreracunajClick();
    } else {
        // GFI-POD turns every amount into its whole part (the codes of 162 and 163 left as they
        // are), then sums; TSI-POD sums the amounts as they are and shapes them in its print only.
        IznosiObrasca i = Iznosi();
        if (Opis.decimale)
            for (const PozicijaObrasca& p : Opis.pozicije) {
                if (p.red == 162 || p.red == 163)
                    continue;
                i.pre[p.red] = OblikujBroj(i.pre.value(p.red));
                i.tek[p.red] = OblikujBroj(i.tek.value(p.red));
                if (p.red <= Opis.zadnjiSTrecim)
                    i.net[p.red] = OblikujBroj(i.net.value(p.red));
            }
        // Summing after the cut keeps a printed sum equal to the printed parts: 10.60 and 10.60 go
        // in as 10 and 10 and give 20, not 21.
        neprofitno::DajZbrojeve(Opis, i);
        PostaviIznose(i);
    }
    if (!poruke.isEmpty())
        framework::ShowMessage(poruke);
    btnPrikazi->setEnabled(false);
    // Enables the button again on whichever way the method ends, including the early returns below
    // and an exception.
    struct Omoguci {
        QPushButton* gumb;
        ~Omoguci() { gumb->setEnabled(true); }
    } omoguci{btnPrikazi};
    // Collects the header for the print, keyed by object name. Names containing "AOP" belong to
    // the positions and are left out, as their amounts go separately in iznosi.
    ZaglavljeObrasca z;
    for (auto it = editi_.cbegin(); it != editi_.cend(); ++it)
        if (!it.key().contains(QLatin1String("AOP")) || it.key() == QLatin1String("edtAopRazdoblja"))
            z.insert(it.key(), it.value()->text());
    // The lists and the radio buttons are not in editi_, so they are added by hand, and only where
    // the statement has them.
    if (cbRazdoblje)
        z.insert(QStringLiteral("cbRazdoblje"), cbRazdoblje->currentText());
    if (cbVrstaIzvjestaja)
        z.insert(QStringLiteral("cbVrstaIzvjestaja"), cbVrstaIzvjestaja->currentText());
    for (QRadioButton* r : {rbRevizijaGodisnja, rbRevizijaTrogodisnja, rbRevizijaNema})
        if (r)
            z.insert(r->objectName(), r->isChecked() ? QStringLiteral("X") : QString());
    // Both ends of the period go into one text, divided by "|": for the year 2024 and a do5 of 31
    // March it is "01.01.2024|31.03.2024".
    if (Opis.godinaDo)
        z.insert(QStringLiteral("Razdoblje"),
                 QDate(Godina(), 1, 1).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('|') +
                     Rasponi(Opis, edtDatumDoGodina->text().toInt(), cbRazdoblje->currentIndex())
                         .do5.toString(QStringLiteral("dd.MM.yyyy")));
    // Read again from the screen, so that the print and the workbook get the amounts after the
    // recalculation above.
    const IznosiObrasca iznosi = Iznosi();
    // Opens the report. It has to be ended by RepEnd or, when the print is given up, by RepClose.
    framework::izvjestaj::RepBegin(1, false);
    if (Opis.ispis)
        Opis.ispis(Opis, z, iznosi);
    else
        UpisiHtmlObrasca(Opis, z, iznosi);
    // The workbook is filled before the print is shown: one that could not be filled ends the
    // print, with its reason, rather than a preview as if the data were written.
    if (cbUpisUXLSdatoteku->isChecked() && !edtNazivDatoteke->text().isEmpty()) {
        // Copying is allowed from here on, whatever the outcome of the write below.
        btnKopiraj->setEnabled(true);
        const IshodUpisa ishod = SpremiXLSObrasca(edtNazivDatoteke->text(), CelijeObrasca(Opis, z, iznosi));
        framework::ShowMessage(ishod.poruka);
        // The message has already been shown; the report opened above is closed without a preview.
        if (ishod.neuspjelo) {
            framework::izvjestaj::RepClose();
            return;
        }
    }
    // RepEnd may give no preview, and then there is nothing to adjust. Statements with decimale
    // keep the preview's own header, footer and margins.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        if (Opis.decimale)
            return;
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
        if (Opis.racunajStupac4 && !Opis.ispisSazetka) {
            pregled->FMarginTop = QStringLiteral("0.8");
            pregled->FMarginBottom = QStringLiteral("0.8");
        }
    }
}

// Opens the accounts mapped to a position. The number received is the mapping code, not the row,
// and is turned into text by Opis.Broj. The dialog lives on the stack, so it is gone once
// ShowModal returns.
void TfrmNeprofitnoIspisObrazac::KontaAOPClick(int kodMapiranja) {
    const auto [od, doD] = RazdobljeMapiranja();
    TfrmNeprofitnoIspisObrazacKonta dlg(this, Opis, Opis.Broj(kodMapiranja), od, doD);
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

void TfrmNeprofitnoIspisObrazac::cbUpisUXLSdatotekuClick() {
    const bool da = cbUpisUXLSdatoteku->isChecked();
    pnlMedij->setEnabled(da);
    btnPotraziDatoteku->setEnabled(da);
    // Unticking forgets the chosen file. With an empty name the print skips the workbook and
    // btnKopirajClick does nothing.
    if (!da)
        edtNazivDatoteke->clear();
}

void TfrmNeprofitnoIspisObrazac::btnPotraziDatotekuClick() {
    QFileDialog dlg(this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"),
                    QFileInfo(edtNazivDatoteke->text()).absolutePath(),
                    QStringLiteral("XLS datoteke (*.xlsx *.xls)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // A name typed without an extension gets ".xlsx".
    dlg.setDefaultSuffix(QStringLiteral("xlsx"));
    // Cancelling leaves the file chosen before in place.
    if (framework::ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        edtNazivDatoteke->setText(dlg.selectedFiles().first());
        edtNazivDatoteke->setEnabled(true);
    }
}

void TfrmNeprofitnoIspisObrazac::btnKopirajClick() {
    // The source is the path that RadnaKopija gives for the chosen file, so it can differ from the
    // path shown in the edit.
    const QString izvor = gfipod::RadnaKopija(edtNazivDatoteke->text());
    if (edtNazivDatoteke->text().isEmpty())
        return;
    QFileDialog dlg(this, QStringLiteral("Spremanje XLS datoteke na magnetni medij"), QString(),
                    QStringLiteral("XLS datoteke (*.xlsx *.xls)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("xlsx"));
    // Proposes the source's own file name, so the user needs to pick just the folder.
    dlg.selectFile(QFileInfo(izvor).fileName());
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    // A failed copy ends in a message and leaves the form open; the user can try again with
    // another target.
    try {
        shell::KopirajDatoteku(izvor, dlg.selectedFiles().first());
        framework::ShowMessage(QStringLiteral("Datoteka je uspješno kopirana."));
    } catch (const std::exception&) {
        framework::ShowMessage(QStringLiteral("Kopiranje datoteke nije uspjelo."));
    }
}

// Registers one factory per description under its class name, so the same form class serves all of
// these statements. The factories run later and keep the pointer to the description, which must
// therefore stay alive as long as the registry; the local vector may go, since the lambda copies
// the pointer.
void RegistrirajObrasce(framework::FormRegistry& registar) {
    std::vector<const OpisObrasca*> obrasci = ObrasciNeprofitnih();
    obrasci.push_back(&ObrazacTSIPODFinancijsko());
    for (const OpisObrasca* o : obrasci)
        registar.registerForm(o->klasa, [o](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The right is checked when the form is opened, not when it is registered, against the
            // module of the statement's book or of Neprofitno() if it names none. Without the
            // right the factory returns null, and callers have to expect that.
            if (!framework::ProvjeriPravoModula(
                    QString::fromLatin1((o->knjiga ? *o->knjiga : Neprofitno()).modul),
                    QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f = new TfrmNeprofitnoIspisObrazac(owner, *o);
            // RunCreate comes after the constructor and before the form is handed over, in the
            // same order as for the dialog in KontaAOPClick.
            f->RunCreate();
            return f;
        });
}

} // namespace ledger::neprofitno
