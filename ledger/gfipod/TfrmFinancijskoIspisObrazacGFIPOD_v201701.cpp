/*
 * Builds and runs the 2017.01 form: one page of general data and three pages of positions, each
 * position a row of edits. Edits, lists and check boxes are registered by object name in editi_,
 * liste_ and kvacice_, the state that loading, summing, checking and printing share. Amounts
 * travel as a copy taken by Iznosi and reach the screen again through PostaviIznose. The first
 * showing fills the year list before the general data, because the dates depend on the year.
 * Printing checks the copies, writes them back, then builds the report and, if ticked, the
 * workbook.
 */
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/gfipod/IspisGfiPod.h"
#include "ledger/gfipod/IzvozGfiPod.h"
#include "ledger/gfipod/ObrazacPomocno.h"
#include "ledger/gfipod/Punjenje.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"
#include "ledger/gfipod/ZaposleniIzPlaca.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ledger::gfipod {

namespace {

// The file chooser of a workbook follows the kind of the one named: an .xlsx name offers .xlsx
// files first and adds that extension, any other the official .xls.
void PostaviVrstuRadneKnjige(QFileDialog& dlg, const QString& ime) {
    // The suffix is compared without regard to case, so a name ending in .XLSX counts as well. An
    // empty name has no suffix and falls to the .xls side.
    const bool xlsx = QFileInfo(ime).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
    const QString xls = QStringLiteral("XLS datoteke (*.xls)");
    const QString novi = QStringLiteral("XLSX datoteke (*.xlsx)");
    dlg.setNameFilters(xlsx ? QStringList{novi, xls} : QStringList{xls, novi});
    dlg.setDefaultSuffix(xlsx ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

// A list of the form changes only on a click or a key: the mouse wheel over it scrolls the page
// (turned over the accounting standard it would silently change HSFI to MSFI).
class ListaBezKotacica : public QComboBox {
protected:
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

// Section headings, each keyed by the number of the position it stands above: izgradiStranicu puts
// the heading of 67 between the rows of 66 and 67. A key outside the range of a page is simply not
// met there, so one table serves all three pages.
const char* const kNaslovnice[][2] = {
    {"1", "A K T I V A"},
    {"67", "P A S I V A"},
    {"186", "PREKINUTO POSLOVANJE (popunjava poduzetnik obveznika MSFI-a samo ako ima prekinuto poslovanje)"},
    {"192", "UKUPNO POSLOVANJE (popunjava samo poduzetnik obveznik MSFI-a koji ima prekinuto poslovanje)"},
    {"199",
     "DODATAK RDG-u (popunjava poduzetnik koji sastavlja konsolidirani godišnji financijski izvještaj)"},
    {"202", "IZVJEŠTAJ O OSTALOJ SVEOBUHVATNOJ DOBITI (popunjava poduzetnik obveznik primjene MSFI-a)"},
    {"215", "DODATAK Izvještaju o  ostaloj sveobuhvatnoj dobiti (popunjava poduzetnik koji sastavlja "
            "konsolidirani izvještaj)"},
    {"218", "B I L A N C A  -  A K T I V A"},
    {"225", "B I L A N C A  - P A S I V A"},
    {"230", "Račun dobiti i gubitka - poslovni prihodi"},
    {"231", "Prihodi od prodaje prema djelatnostima"},
    {"242", "Prihodi od prodaje prema rezidentnosti kupca"},
    {"244", "Prihodi na temelju upotrebe vlastitih proizvoda, robe i usluga"},
    {"245", "Ostali poslovni prihodi"},
    {"251", "Poslovni rashodi"},
    {"274", "Financijski prihodi i rashodi"},
    {"278", "Investicije"},
    {"287", "Podaci o zaposlenima"},
};

// The general-data edits that the form reads back, with their maximum lengths (0: none).
const std::pair<const char*, int> kEditi[] = {{"edtVrstaPosla", 0},
                                              {"edtEvidencijskiBroj", 0},
                                              {"edtMaticniBroj", 8},
                                              {"edtMBS", 9},
                                              {"edtOIB", 11},
                                              {"edtNaziv", 0},
                                              {"edtBrojPoste", 5},
                                              {"edtNazivPoste", 0},
                                              {"edtAdresa", 0},
                                              {"edtEmail", 0},
                                              {"edtWeb", 0},
                                              {"edtSifraOpcine", 3},
                                              {"edtSifraZupanije", 2},
                                              {"edtSifraNKD", 4},
                                              {"edtZemljaSjedistaNMD", 4},
                                              {"edtMBNadredenogMD", 8},
                                              {"edtPorijekloKapitalaDomaci", 3},
                                              {"edtPorijekloKapitalaStrani", 3},
                                              {"edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", 5},
                                              {"edtBrojZaposlenihKrajemRazdobljaTekuceGodine", 5},
                                              {"edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", 5},
                                              {"edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", 5},
                                              {"edtBrojMjeseciPoslovanjaPrethodneGodine", 2},
                                              {"edtBrojMjeseciPoslovanjaTekuceGodine", 2},
                                              {"edtMBPripojenihSubjekata1", 8},
                                              {"edtMBPripojenihSubjekata2", 8},
                                              {"edtMBPripojenihSubjekata3", 8},
                                              {"edtMBSudionikaSpajanja1", 8},
                                              {"edtMBSudionikaSpajanja2", 8},
                                              {"edtMBSudionikaSpajanja3", 8},
                                              {"edtKnjigovodstveniServisMB", 8},
                                              {"edtKnjigovodstveniServisNaziv", 0},
                                              {"edtImeKontaktOsobeKnjigovodstvo", 0},
                                              {"edtTelefonKontaktOsobeKnjigovodstvo", 12},
                                              {"edtTelefaxKontaktOsobeKnjigovodstvo", 12},
                                              {"edtEmailKontaktOsobeKnjigovodstvo", 0},
                                              {"edtImeOdgovorneOsobe", 0}};

// Captions of the check boxes cbPopis1 to cbPopis9, where entry k belongs to the box numbered k +
// 1. The loop in izgradiOpcePodatke runs to a fixed 9, so adding or removing an entry means
// changing that bound too.
const char* const kPopisi[] = {"Bilanca i Račun dobiti i gubitka",
                               "Dopunski podaci",
                               "Bilješke uz financijske izvještaje",
                               "Izvještaj o novčanom tijeku",
                               "Izvještaj o promjenama kapitala",
                               "Revizorsko izvješće",
                               "Godišnje izvješće",
                               "Odluka o raspodjeli dobiti ili pokriću gubitka",
                               "Odluka o utvrđivanju godišnjeg financ. izvještaja"};

} // namespace

// Builds every page before connecting a signal, because the connected controls are created by the
// page builders: edtNaziv and edtOIB by izgradiOpcePodatke, the workbook controls by the last
// izgradiStranicu call. Connecting earlier would use pointers that are not set yet. The data is
// not read here but on the first FormShow.
TfrmFinancijskoIspisObrazacGFIPOD_v201701::TfrmFinancijskoIspisObrazacGFIPOD_v201701(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPOD_v201701"));
    SetCaption(QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD (v.2017.01)"));
    auto* lo = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    auto* naslov = new QLabel(QStringLiteral("GODIŠNJI FINANCIJSKI IZVJEŠTAJ PODUZETNIKA"));
    naslov->setStyleSheet(QStringLiteral("font-weight: bold"));
    vrh->addWidget(naslov);
    vrh->addWidget(new QLabel(QStringLiteral("ZA ")));
    cbGodina = new QComboBox;
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    // The year may be typed as well as picked, so the text can be anything and btnUcitajClick has
    // to validate it.
    cbGodina->setEditable(true);
    vrh->addWidget(cbGodina);
    vrh->addWidget(new QLabel(QStringLiteral("GODINU")));
    btnUcitaj = Gumb("btnUcitaj", "&Popuni obrasce");
    vrh->addWidget(btnUcitaj);
    vrh->addStretch(1);
    lo->addLayout(vrh);

    pcObrazac = new QTabWidget;
    pcObrazac->setObjectName(QStringLiteral("pcObrazac"));
    // The order of the tabs matters: SirineStupaca addresses the position pages by their index 1
    // to 3, with the general data at 0. The three ranges join without a gap, so each position from
    // 1 to kBrojPozicija has its row, which btnPrikaziClick relies on when it looks up the labels.
    pcObrazac->addTab(izgradiOpcePodatke(), QStringLiteral("Opći podaci"));
    pcObrazac->addTab(izgradiStranicu(1, 124, false), QStringLiteral("Obrazac POD-BIL"));
    pcObrazac->addTab(izgradiStranicu(125, 217, false), QStringLiteral("Obrazac POD-RDG"));
    pcObrazac->addTab(izgradiStranicu(218, kBrojPozicija, true), QStringLiteral("Obrazac POD-DOP"));
    lo->addWidget(pcObrazac, 1);
    // Needs the headers and the edits of all three pages, so it can only follow the last addTab.
    SirineStupaca();

    auto* dno = new QHBoxLayout;
    btnUcitaj1 = Gumb("btnUcitaj1", "&Popuni obrasce");
    btnPreracunaj = Gumb("btnPreracunaj", "&Izračunaj sume");
    btnPrikazi = Gumb("btnPrikazi", "&Prikaži");
    btnZatvori = Gumb("btnZatvori", "&Zatvori");
    dno->addWidget(btnUcitaj1);
    dno->addStretch(1);
    for (QPushButton* b : {btnPreracunaj, btnPrikazi, btnZatvori})
        dno->addWidget(b);
    lo->addLayout(dno);

    framework::On(btnUcitaj, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnUcitaj1, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnPreracunaj, &QPushButton::clicked, this, [this] { btnPreracunajClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // This signal also comes with every character typed into the year, not just with a pick from
    // the list, so the handler can meet half a year such as 20.
    framework::On(cbGodina, &QComboBox::currentTextChanged, this, [this] { cbGodinaChange(); });
    framework::On(cbUpisUXLSdatoteku, &QCheckBox::clicked, this, [this] { cbUpisUXLSdatotekuClick(); });
    framework::On(btnPotraziDatoteku, &QPushButton::clicked, this, [this] { btnPotraziDatotekuClick(); });
    framework::On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
    framework::On(Edit(QStringLiteral("edtNaziv")), &QLineEdit::textChanged, this,
                  [this] { edtNazivChange(); });
    framework::On(Edit(QStringLiteral("edtOIB")), &QLineEdit::textChanged, this, [this] { edtOIBChange(); });
}

// Carries the filer's name to the title panels of the three statement pages, whose edits are
// disabled and so change only through code. It runs on each change of edtNaziv, whether typed or
// set by DajOpcePodatke.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::edtNazivChange() {
    for (const char* k : {"edtBilancaObveznikNaziv", "edtRacunObveznikNaziv", "edtDodatnoObveznikNaziv"})
        Edit(QString::fromLatin1(k))->setText(Edit(QStringLiteral("edtNaziv"))->text());
}

// Does for the OIB what edtNazivChange does for the name. A new page showing the filer needs its
// edit added to both lists.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::edtOIBChange() {
    for (const char* k : {"edtBilancaObveznikOIB", "edtRacunObveznikOIB", "edtDodatnoObveznikOIB"})
        Edit(QString::fromLatin1(k))->setText(Edit(QStringLiteral("edtOIB"))->text());
}

// Creates an edit and registers it under its object name. A second edit of the same name would
// replace the first in editi_, leaving the first on screen but out of reach of loading and
// printing, so names must be unique across all pages. A length of 0 leaves the control's own
// limit. The edit has no parent until a layout takes it.
QLineEdit* TfrmFinancijskoIspisObrazacGFIPOD_v201701::edit(const char* ime, int duljina) {
    auto* e = new framework::TKWEdit;
    e->setObjectName(QString::fromLatin1(ime));
    if (duljina > 0)
        e->setMaxLength(duljina);
    editi_.insert(e->objectName(), e);
    return e;
}

// Creates a list that ignores the wheel and registers it in liste_. An odabrana of -1 leaves the
// list with nothing chosen, and any other value is the index of the entry selected at the start.
QComboBox* TfrmFinancijskoIspisObrazacGFIPOD_v201701::lista(const char* ime, const QStringList& s,
                                                            int odabrana) {
    auto* c = new ListaBezKotacica;
    c->setObjectName(QString::fromLatin1(ime));
    c->addItems(s);
    c->setCurrentIndex(odabrana);
    liste_.insert(c->objectName(), c);
    return c;
}

// A name that was never registered yields a null pointer. Callers that use the result at once must
// therefore pass a name already created by edit(), spelled in the same case.
QLineEdit* TfrmFinancijskoIspisObrazacGFIPOD_v201701::Edit(const QString& ime) const {
    return editi_.value(ime);
}

// Lays out the general data in a grid in three steps: the edits of kEditi in table order, the
// lists below them, and the document checklist beside the lists. A name added to kEditi also needs
// an entry in natpisi, since a missing one counts as an empty caption and the edit joins the row
// before it.
QWidget* TfrmFinancijskoIspisObrazacGFIPOD_v201701::izgradiOpcePodatke() {
    auto* sadrzaj = new QWidget;
    auto* g = new QGridLayout(sadrzaj);
    const QHash<QString, const char*> natpisi = {
        {"edtVrstaPosla", "Vrsta posla:"},
        {"edtEvidencijskiBroj", "Evidencijski broj (popunjava Registar)"},
        {"edtMaticniBroj", "Matični broj (MB):"},
        {"edtMBS", "Matični broj suda (MBS):"},
        {"edtOIB", "Osobni identif. broj (OIB):"},
        {"edtNaziv", "Naziv obveznika:"},
        {"edtBrojPoste", "Poštanski broj i mjesto:"},
        {"edtNazivPoste", ""},
        {"edtAdresa", "Ulica i kućni broj:"},
        {"edtEmail", "Adresa e-pošte:"},
        {"edtWeb", "Internet adresa:"},
        {"edtSifraOpcine", "Šifra općine/grada:"},
        {"edtSifraZupanije", "Šifra županije:"},
        {"edtSifraNKD", "Šifra NKD:"},
        {"edtZemljaSjedistaNMD", "Šifra zemlje sjedišta nad. mat. društva:"},
        {"edtMBNadredenogMD", "Matični broj (MB) (nadređenog m. d.):"},
        {"edtPorijekloKapitalaDomaci", "Porijeklo kapitala: (domaći, %)"},
        {"edtPorijekloKapitalaStrani", "(strani, %)"},
        {"edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", "Broj zaposlenih (krajem razdoblja):"},
        {"edtBrojZaposlenihKrajemRazdobljaTekuceGodine", ""},
        {"edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", "Broj zaposlenih (temeljem sati rada):"},
        {"edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", ""},
        {"edtBrojMjeseciPoslovanjaPrethodneGodine", "Broj mjeseci poslovanja:"},
        {"edtBrojMjeseciPoslovanjaTekuceGodine", ""},
        {"edtMBPripojenihSubjekata1", "Matični brojevi (MB) (pripojenih subjekata):"},
        {"edtMBPripojenihSubjekata2", ""},
        {"edtMBPripojenihSubjekata3", ""},
        {"edtMBSudionikaSpajanja1", "Matični brojevi (MB) (sudionika spajanja):"},
        {"edtMBSudionikaSpajanja2", ""},
        {"edtMBSudionikaSpajanja3", ""},
        {"edtKnjigovodstveniServisMB", "Knjigovodstveni servis (MB i naziv servisa):"},
        {"edtKnjigovodstveniServisNaziv", ""},
        {"edtImeKontaktOsobeKnjigovodstvo", "Osoba za kontaktiranje (prezime i ime):"},
        {"edtTelefonKontaktOsobeKnjigovodstvo", "Telefon:"},
        {"edtTelefaxKontaktOsobeKnjigovodstvo", "Telefaks:"},
        {"edtEmailKontaktOsobeKnjigovodstvo", "Adresa e-pošte (osobe za kontakt):"},
        {"edtImeOdgovorneOsobe", "Ovlašteni zastupnik: (ime i prezime)"}};
    int red = 0;
    // Each control takes two grid columns, the caption in the even one and the control in the odd
    // one, so stupac 2 means grid columns 4 and 5.
    const auto dodaj = [&](const QString& natpis, QWidget* w, int stupac) {
        g->addWidget(new QLabel(natpis), red, stupac * 2);
        g->addWidget(w, red, stupac * 2 + 1);
    };
    int stupac = 0;
    for (const auto& [ime, duljina] : kEditi) {
        QLineEdit* e = edit(ime, duljina);
        const QString natpis = QString::fromUtf8(natpisi.value(QString::fromLatin1(ime), ""));
        // A caption begins a new row unless the row is still empty, while an edit without a
        // caption continues the current one. So edtBrojPoste opens a row at column 0 and
        // edtNazivPoste, having an empty caption, lands beside it at column 1.
        if (!natpis.isEmpty() && stupac != 0) {
            ++red;
            stupac = 0;
        }
        dodaj(natpis, e, stupac);
        // Three controls fill a row. After edtMBPripojenihSubjekata3 the counter is back at 0 on
        // the next row, so the captioned edtMBSudionikaSpajanja1 does not skip a further one.
        if (++stupac == 3) {
            ++red;
            stupac = 0;
        }
    }
    // DajOpcePodatke does not set this edit, so the value given here stays until the user or the
    // check before printing changes it.
    Edit(QStringLiteral("edtVrstaPosla"))->setText(QStringLiteral("777"));
    Edit(QStringLiteral("edtEvidencijskiBroj"))->setEnabled(false);
    // The last edit has a caption and stands alone in its row, so red still points at that row and
    // has to move on before the lists begin.
    ++red;
    // lr runs on with each list while red keeps the first list row. Their difference, 8 for the
    // eight lists, is later the height of the checklist.
    int lr = red;
    const auto dodajListu = [&](const char* natpis, QComboBox* c) {
        g->addWidget(new QLabel(QString::fromUtf8(natpis)), lr, 0);
        // The list spans grid columns 1 to 5, the full width of the three caption and edit pairs
        // above, which leaves column 6 free for the checklist.
        g->addWidget(c, lr++, 1, 1, 5);
    };
    dodajListu(
        "Vrsta izvještaja:",
        lista(
            "cbVrstaIzvjestaja",
            Stavke({"10 - obveznik kome je kalendarska godina jednaka poslovnoj godini i kod kojeg nije bilo "
                    "statusnih promjena",
                    "11 - obveznik kome se poslovna godina razlikuje od kalendarske",
                    "20 - obveznik u stečaju",
                    "21 - obveznik za razdoblje od početka godine do dana koji prethodi danu početka "
                    "stečajnog postupka",
                    "30 - obveznik likvidaciji",
                    "31 - obveznik za razdoblje od početka godine do dana koji prethodi danu početka "
                    "likvidacijskog postupka",
                    "32 - obveznik nad kojim je tijekom poslovne godine otvoren likvidacijski postupak "
                    "(počet. likvid. izvješće)",
                    "40 - obveznika koji zbog statusnih promjena gubi pravnu osobnost",
                    "50 - obveznik koji u tekućoj godini mijenja razdoblje poslovne godine (od početka "
                    "godine do novog razdoblja"}),
            0));
    dodajListu("Primjena računovodstvenih standarda:",
               lista("cbPrimjenaRacunovodstvenihStandarda", Stavke({"HSFI", "MSFI"}), 0));
    // The only list that starts with nothing chosen. The numbers in its texts skip 4 and 8, so the
    // index of an entry cannot be turned into its code by adding one.
    dodajListu("Status autonomnosti:",
               lista("cbStatusAutonomnosti",
                     Stavke({"1 - Autonomno društvo, nije bilo član grupe u izvještajnom razdoblju",
                             "2 - Ovisno društvo (nema kontrolu nad drugim društvima), sa maticom u RH",
                             "3 - Ovisno društvo (nema kontrolu nad drugim društvima), sa maticom izvan RH",
                             "5 - Matično društvo, i samo pod kontrolom nadređenog društva iz RH",
                             "6 - Matično društvo, i samo pod kontrolom nadređenog društva izvan RH",
                             "7 - Krajnje matično društvo u grupi (nema nadređeno društvo)",
                             "9 - Autonomno društvo, bilo je u sastavu grupe u dijelu izvještajnog razdoblja",
                             "10 - Ostali obveznici poreza na dobit"}),
                     -1));
    dodajListu("Konsolidirani izvještaj:", lista("cbKonsolidiraniIzvjestaj", Stavke({"DA", "NE"}), 1));
    dodajListu("Obveza revizije:", lista("cbObvezaRevizije", Stavke({"DA", "NE"}), 1));
    dodajListu("Šifra svrhe predaje:", lista("cbSifraSvrhePredaje",
                                             Stavke({"1 - statističke potrebe", "2 - javna objava",
                                                     "3 - statističke svrhe i javna objava"}),
                                             0));
    // DajOpcePodatke selects by position, taking size 1 to 4 as index 0 to 3, so these entries
    // must stay in the order of their numbers.
    dodajListu("Oznaka veličine:", lista("cbOznakaVelicine",
                                         Stavke({"1 - za mikro poduzetnike", "2 - za male poduzetnike",
                                                 "3 - za srednje poduzetnike", "4 - za velike poduzetnike"}),
                                         0));
    // Index 3 is the entry beginning with 21, the same code the query in DajOpcePodatke falls back
    // to. That method finds an entry by its code followed by a blank, a hyphen and a blank, so the
    // texts must keep that shape.
    dodajListu(
        "Oznaka vlasništva:",
        lista("cbOznakaVlasnistva",
              Stavke({"11 - državno - javno, komunalno i sl.", "12 - državno - proces pretvorbe u tijeku",
                      "13 - državno - pretvorba nije započeta", "21 - privatno - od osnivanja",
                      "22 - privatno - nakon pretvorbe", "31 - združeno vlasništvo",
                      "41 - Mješovito vlasništvo s preko 50% privatnog kapitala",
                      "42 - Mješovito vlasništvo s preko 50% državnog kapitala"}),
              3));
    // The members are shortcuts to the widgets held in liste_. A name that differs from the one
    // given to lista() would leave a null member.
    cbVrstaIzvjestaja = liste_.value("cbVrstaIzvjestaja");
    cbPrimjenaRacunovodstvenihStandarda = liste_.value("cbPrimjenaRacunovodstvenihStandarda");
    cbStatusAutonomnosti = liste_.value("cbStatusAutonomnosti");
    cbKonsolidiraniIzvjestaj = liste_.value("cbKonsolidiraniIzvjestaj");
    cbObvezaRevizije = liste_.value("cbObvezaRevizije");
    cbSifraSvrhePredaje = liste_.value("cbSifraSvrhePredaje");
    cbOznakaVelicine = liste_.value("cbOznakaVelicine");
    cbOznakaVlasnistva = liste_.value("cbOznakaVlasnistva");

    auto* popis = new QGroupBox(QStringLiteral("Popis dokumentacije (označite):"));
    auto* pl = new QVBoxLayout(popis);
    for (int k = 0; k < 9; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(kPopisi[k]));
        c->setObjectName(QStringLiteral("cbPopis%1").arg(k + 1));
        kvacice_.insert(c->objectName(), c);
        pl->addWidget(c);
    }
    // Stands to the right of the lists and is exactly as high as they are together, because lr is
    // by now one past the last list row.
    g->addWidget(popis, red, 6, lr - red, 2);
    // The empty row below the lists takes up spare height, so the rows above keep together when
    // the window grows.
    g->setRowStretch(lr, 1);
    auto* sa = new QScrollArea;
    sa->setWidgetResizable(true);
    sa->setWidget(sadrzaj);
    return sa;
}

// A row of a page's title or signature panel: captions and the edits named, in their order.
QWidget* TfrmFinancijskoIspisObrazacGFIPOD_v201701::redPanela(
    std::initializer_list<std::pair<const char*, const char*>> dijelovi) {
    // Either half of a part may be null: a null name gives a bare caption such as the layout's
    // name, a null caption an edit standing right after the one before it. The name decides the
    // rest: Obveznik in it disables the edit, and ObveznikNaziv lets it stretch over the free
    // width, while other edits are held to 160 pixels.
    auto* red = new QWidget;
    auto* l = new QHBoxLayout(red);
    l->setContentsMargins(8, 2, 8, 2);
    for (const auto& [natpis, ime] : dijelovi) {
        if (natpis)
            l->addWidget(new QLabel(QString::fromUtf8(natpis)));
        if (ime) {
            QLineEdit* e = edit(ime);
            // The filer's OIB and name follow the general data.
            if (QString::fromLatin1(ime).contains(QLatin1String("Obveznik")))
                e->setEnabled(false);
            else
                e->setMaximumWidth(160);
            l->addWidget(e, QString::fromLatin1(ime).contains(QLatin1String("ObveznikNaziv")) ? 1 : 0);
        }
    }
    l->addStretch(1);
    return red;
}

// The title panel of a page: its title, its date or period, its layout's name and the filer.
QWidget* TfrmFinancijskoIspisObrazacGFIPOD_v201701::naslovStranice(int od) {
    // The page is recognised by its first position: up to 124 it is the balance sheet, up to 217
    // the profit and loss account, above that the additional data. The names of the edits created
    // here are the ones DajOpcePodatke and the change handlers fill, so they must match on both
    // sides.
    auto* panel = new QWidget;
    panel->setObjectName(od <= 124   ? QStringLiteral("pnlNaslovBilanca")
                         : od <= 217 ? QStringLiteral("pnlNaslovRacun")
                                     : QStringLiteral("pnlNaslovDodatno"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 6);
    const char* naslov = od <= 124   ? "B    I    L    A    N    C    A"
                         : od <= 217 ? "R A Č U N    D O B I T I    I    G U B I T K A"
                                     : "D O D A T N I    P O D A C I";
    auto* t = new QLabel(QString::fromUtf8(naslov));
    t->setStyleSheet(QStringLiteral("font-weight: bold"));
    t->setAlignment(Qt::AlignHCenter);
    v->addWidget(t);
    if (od <= 124) {
        v->addWidget(redPanela({{"stanje na dan", "edtBilancaNaDan"}, {"Obrazac POD-BIL", nullptr}}));
        v->addWidget(
            redPanela({{"Obveznik:", "edtBilancaObveznikOIB"}, {nullptr, "edtBilancaObveznikNaziv"}}));
    } else if (od <= 217) {
        v->addWidget(redPanela({{"za razdoblje", "edtRacunOdDatuma"},
                                {"do", "edtRacunDoDatuma"},
                                {"Obrazac POD-RDG", nullptr}}));
        v->addWidget(redPanela({{"Obveznik:", "edtRacunObveznikOIB"}, {nullptr, "edtRacunObveznikNaziv"}}));
    } else {
        v->addWidget(redPanela({{"za razdoblje", "edtDodatnoOdDatuma"},
                                {"do", "edtDodatnoDoDatuma"},
                                {"Obrazac POD-DOP", nullptr}}));
        v->addWidget(
            redPanela({{"Obveznik:", "edtDodatnoObveznikOIB"}, {nullptr, "edtDodatnoObveznikNaziv"}}));
    }
    return panel;
}

// Builds one page with a row for each position from od to doPozicije. The object names carry the
// data: for the code 012 they are edtAOP012 for the code itself, edtAOPBilj012 for the note,
// edtAOP012a for the previous year and edtAOP012b for the current one. SirineStupaca rebuilds the
// same names, and btnPrikaziClick reads the labAOP labels, so a change of the pattern has to be
// made everywhere at once.
QWidget* TfrmFinancijskoIspisObrazacGFIPOD_v201701::izgradiStranicu(int od, int doPozicije, bool medij) {
    auto* sadrzaj = new QWidget;
    auto* v = new QVBoxLayout(sadrzaj);
    v->setSpacing(0);
    if (od == 1 || od == 125 || od == 218)
        v->addWidget(naslovStranice(od));
    // The header drops its note column by page, whereas the rows drop theirs after
    // kZadnjaSBiljeskom. The two must agree, or the headers no longer stand over their edits.
    const bool dodatni = od >= 218;
    // The column headers stand in a row of the positions' own shape: over the name, the "K"
    // button's place, and each column of edits at that column's width, wrapped within it.
    auto* zaglavlje = new QWidget;
    zaglavlje->setObjectName(QStringLiteral("pnlStupci"));
    auto* stupci = new QHBoxLayout(zaglavlje);
    stupci->setContentsMargins(8, 1, 8, 1);
    const auto naslovStupca = [](const QString& tekst, const char* ime) {
        auto* l = new QLabel(tekst);
        l->setObjectName(QString::fromLatin1(ime));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return l;
    };
    auto* naziv = naslovStupca(QStringLiteral("Naziv pozicije"), "labStupacNaziv");
    naziv->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    stupci->addWidget(naziv, 1);
    // Holds the place of the K button, which is 17 pixels wide in the rows.
    stupci->addSpacing(17);
    stupci->addWidget(naslovStupca(QStringLiteral("AOP oznaka"), "labStupacAOP"));
    if (!dodatni)
        stupci->addWidget(naslovStupca(QString::fromUtf8("Rbr. bilješke"), "labStupacBiljeska"));
    auto* prethodna = naslovStupca(od <= 124 ? QStringLiteral("Prethodna godina   (neto)")
                                   : dodatni ? QStringLiteral("Prethodna godina")
                                             : QStringLiteral("Prethodno razdoblje"),
                                   "labStupacPrethodna");
    stupci->addWidget(prethodna);
    auto* tekuca = naslovStupca(od <= 124 ? QString::fromUtf8("Tekuća godina    (neto)")
                                : dodatni ? QString::fromUtf8("Tekuća godina")
                                          : QString::fromUtf8("Tekuće razdoblje"),
                                "labStupacTekuca");
    stupci->addWidget(tekuca);
    v->addWidget(zaglavlje);
    // A heading whose key equals n goes in just before the row, so it scrolls with the positions
    // it introduces.
    for (int n = od; n <= doPozicije; ++n) {
        for (const auto& nn : kNaslovnice)
            if (QString::fromLatin1(nn[0]).toInt() == n) {
                auto* t = new QLabel(QString::fromUtf8(nn[1]));
                t->setStyleSheet(QStringLiteral("font-weight: bold; background: #d0d0d0; padding: 4px"));
                t->setWordWrap(true);
                v->addWidget(t);
            }
        const QString o = Oznaka(n);
        auto* panel = new QWidget;
        panel->setObjectName("Panel" + o);
        auto* r = new QHBoxLayout(panel);
        r->setContentsMargins(8, 1, 8, 1);
        auto* lab = new QLabel(NazivPozicije(n));
        lab->setObjectName("labAOP" + o);
        lab->setWordWrap(true);
        lab->setMinimumWidth(360);
        if (JeZbroj(n))
            lab->setStyleSheet(QStringLiteral("font-weight: bold"));
        r->addWidget(lab, 1);
        // Positions that are sums get no accounts of their own: they have no K button, and their
        // amounts are disabled further down. Code can still write to a disabled edit, which is how
        // PostaviIznose shows the sums.
        if (!JeZbroj(n)) {
            auto* k = new QPushButton(QStringLiteral("K"));
            k->setObjectName("btnKonta" + o);
            k->setFixedSize(17, 17);
            // n is captured by value, so each button keeps the number of its own position. A
            // reference would point at the loop variable, which is gone by the time of a click.
            framework::On(k, &QPushButton::clicked, this, [this, n] { KontaAOPClick(n); });
            r->addWidget(k);
        } else {
            // Without this gap the edits of a sum row would sit further right than those of its
            // neighbours and leave the header columns.
            r->addSpacing(17);
        }
        // The cast holds because edit() creates a TKWEdit every time, although it returns the base
        // type. The temporary byte array behind the name lasts until the call returns, which is
        // enough since edit() copies it into a QString.
        auto* kod = static_cast<framework::TKWEdit*>(edit(("edtAOP" + o).toLatin1().constData()));
        kod->setText(o);
        kod->setEnabled(false);
        kod->setFixedWidth(50);
        kod->SetAlignment(Qt::AlignHCenter);
        r->addWidget(kod);
        if (n <= kZadnjaSBiljeskom) {
            auto* b = static_cast<framework::TKWEdit*>(edit(("edtAOPBilj" + o).toLatin1().constData()));
            b->setFixedWidth(50);
            b->SetAlignment(Qt::AlignHCenter);
            r->addWidget(b);
        }
        // The letter a stands for the previous year and b for the current one, in the order of the
        // two header columns.
        for (const char s : {'a', 'b'}) {
            auto* e = static_cast<framework::TKWEdit*>(
                edit(("edtAOP" + o + QLatin1Char(s)).toLatin1().constData()));
            e->setFixedWidth(120);
            e->SetAlignment(Qt::AlignRight);
            e->setEnabled(!JeZbroj(n));
            r->addWidget(e);
        }
        v->addWidget(panel);
    }
    // The signatures: after the profit and loss account, and after the additional data beside the
    // workbook of the filing.
    if (doPozicije == 217 || medij) {
        // The names are spelled out for each page because DajOpcePodatke fills them.
        // edtRacunpotpisDatum has a small p here and there alike, and the lookup distinguishes
        // case, so a change of one needs the other. The list type is written out since a
        // conditional expression cannot choose between two bare brace lists.
        auto* potpis = redPanela(
            medij
                ? std::initializer_list<std::pair<const char*, const char*>>{{"U", "edtDodatnoPotpisMjesto"},
                                                                             {"dana",
                                                                              "edtDodatnoPotpisDatum"},
                                                                             {"Osoba ovlaštena za zastupanje",
                                                                              "edtDodatnoPotpisOsoba"}}
                : std::initializer_list<std::pair<const char*, const char*>>{
                      {"U", "edtRacunPotpisMjesto"},
                      {"dana", "edtRacunpotpisDatum"},
                      {"Osoba ovlaštena za zastupanje", "edtRacunPotpisOsoba"}});
        potpis->setObjectName(medij ? QStringLiteral("pnlPotpisDodatno") : QStringLiteral("pnlPotpisRacun"));
        v->addWidget(potpis);
    }
    // The workbook controls are members that the constructor connects and FormShow fills, so one
    // page, and only one, must be built with medij set.
    if (medij) {
        auto* g = new QGroupBox(QStringLiteral("Magnetni medij:"));
        g->setObjectName(QStringLiteral("gbMedij"));
        auto* gl = new QVBoxLayout(g);
        cbUpisUXLSdatoteku = new QCheckBox(QStringLiteral("Upis podataka u XLS datoteku"));
        cbUpisUXLSdatoteku->setObjectName(QStringLiteral("cbUpisUXLSdatoteku"));
        gl->addWidget(cbUpisUXLSdatoteku);
        pnlMedij = new QWidget;
        pnlMedij->setObjectName(QStringLiteral("pnlMedij"));
        auto* ml = new QVBoxLayout(pnlMedij);
        ml->addWidget(new QLabel(QStringLiteral("Izaberite XLS datoteku u koju će se podaci upisati:")));
        auto* red = new QHBoxLayout;
        red->addWidget(new QLabel(QStringLiteral("Datoteka:")));
        edtNazivDatoteke = edit("edtNazivDatoteke");
        red->addWidget(edtNazivDatoteke, 1);
        btnPotraziDatoteku = Gumb("btnPotraziDatoteku", "Potraži");
        red->addWidget(btnPotraziDatoteku);
        ml->addLayout(red);
        btnKopiraj = Gumb("btnKopiraj", "Kopiraj datoteku na medij");
        ml->addWidget(btnKopiraj, 0, Qt::AlignLeft);
        gl->addWidget(pnlMedij);
        // Each control is disabled in its own right, not just through pnlMedij. Enabling the panel
        // alone would therefore leave them grey, which is why cbUpisUXLSdatotekuClick enables them
        // one by one.
        for (QWidget* w :
             std::initializer_list<QWidget*>{pnlMedij, edtNazivDatoteke, btnPotraziDatoteku, btnKopiraj})
            w->setEnabled(false);
        v->addWidget(g);
    }
    v->addStretch(1);
    auto* sa = new QScrollArea;
    sa->setWidgetResizable(true);
    sa->setWidget(sadrzaj);
    return sa;
}

// Gives the connection as a reference and throws std::logic_error when there is none, so callers
// need no null test. It is asked for on the first showing and whenever the amounts are loaded.
ado::TADOConnection& TfrmFinancijskoIspisObrazacGFIPOD_v201701::Veza() const {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the annual statement needs the program's connection");
    return *c;
}

// Each column of a statement page as wide as its edits need (a code of three digits, an amount)
// and its header's longest word in the form's letters, its header and its edits alike; run again
// once the user's display scale has enlarged the letters.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::SirineStupaca() {
    // The tab index of each position page with its range. These repeat the constructor's
    // izgradiStranicu calls and have to change together with them.
    const struct {
        int stranica, od, doPozicije;
    } stranice[] = {{1, 1, 124}, {2, 125, 217}, {3, 218, kBrojPozicija}};
    // Measured in the form's present font, so widths computed before a change of font are out of
    // date until this method runs again.
    const QFontMetrics slova(font());
    for (const auto& s : stranice) {
        QWidget* strana = pcObrazac->widget(s.stranica);
        const struct {
            const char* naslov;
            int najmanje;
            QString prije, poslije;
        } stupci[] = {{"labStupacAOP", 50, QStringLiteral("edtAOP"), QString()},
                      {"labStupacBiljeska", 50, QStringLiteral("edtAOPBilj"), QString()},
                      {"labStupacPrethodna", 120, QStringLiteral("edtAOP"), QStringLiteral("a")},
                      {"labStupacTekuca", 120, QStringLiteral("edtAOP"), QStringLiteral("b")}};
        for (const auto& st : stupci) {
            // The search starts at the page, not at the form, because the header labels bear the
            // same names on all three pages. The page of additional data has no labStupacBiljeska,
            // and that column is skipped there.
            auto* naslov = strana->findChild<QLabel*>(QString::fromLatin1(st.naslov));
            if (!naslov)
                continue;
            int w = st.najmanje;
            // Headers wrap only between words, so the widest single word sets the least width.
            // "Prethodna godina   (neto)" is measured as three words, the run of blanks giving
            // empty parts that are dropped. Six pixels are added to each word as slack, and the
            // result never falls below najmanje.
            for (const QString& rijec : naslov->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                w = std::max(w, slova.horizontalAdvance(rijec) + 2 * naslov->margin() + 6);
            naslov->setFixedWidth(w);
            // Not every name built here has an edit, since notes end at kZadnjaSBiljeskom, hence
            // the test for null.
            for (int n = s.od; n <= s.doPozicije; ++n)
                if (QLineEdit* e = editi_.value(st.prije + Oznaka(n) + st.poslije))
                    e->setFixedWidth(w);
        }
    }
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201701::FormShow() {
    TfrmInheritForm::FormShow();
    SirineStupaca();
    // Shown again it keeps the year and the data the user chose or typed.
    if (postavljeno_)
        return;
    // Set before the filling starts, so a further showing takes the early return above, even if
    // the reading of the data failed with an exception.
    postavljeno_ = true;
    const int danas = QDate::currentDate().year();
    {
        // Filling the list would fire currentTextChanged for each new text and run cbGodinaChange
        // over a form not yet filled. The inner braces end the block of signals as soon as the
        // year is chosen.
        const QSignalBlocker blok(cbGodina);
        cbGodina->clear();
        // Offers eleven years, newest first, and index 1 preselects the year before the present
        // one: in 2017 the list runs from 2017 to 2007 and 2016 is chosen.
        for (int g = danas; g >= danas - 10; --g)
            cbGodina->addItem(QString::number(g));
        cbGodina->setCurrentIndex(1);
    }
    // Must follow the choice of the year, which it turns into the dates, and precede the next
    // line, because it also works out predlozak_.
    DajOpcePodatke();
    edtNazivDatoteke->setText(predlozak_);
    btnUcitaj->setFocus();
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201701::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Assigned after the base call, so it replaces whatever action the base class settled on.
    action = framework::caFree;
}

// Fills the general data, dates, signatures and head counts from the entity's row in
// RadneOrganizacije, and proposes the workbook's path. Whatever stands in those edits is
// overwritten, which is why FormShow calls it only the first time.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::DajOpcePodatke() {
    ado::TADOQuery q(nullptr, QStringLiteral("qOpciPodaci"));
    q.SetConnection(&Veza());
    // The outer joins keep the entity's row even when it has no post office, municipality or
    // county; those columns then come back empty. The municipality code is cut to three
    // characters, the length its edit accepts. Missing size and ownership become 1 and 21.
    q.SQL.SetText(QStringLiteral(
        "SELECT RO.Naziv, RO.MaticniBroj, RO.MBS, RO.PorezniBroj, RO.Adresa, RO.Adresa_KucniBroj, "
        "RO.Adresa_DodatakKucnomBroju, RO.EMail, RO.Web, RO.Mjesto, RO.SifraDjelatnosti, RO.Telefax, "
        "RO.ImeOdgovorneOsobe, coalesce(RO.KnjigovodstvoVodiServis, 0) AS Servis, "
        "RO.MaticniBrojKnjigovodstvenogServisa, RO.NazivKnjigovodstvenogServisa, "
        "RO.ImeKontaktOsobeKnjigovodstvo, RO.PrezimeKontaktOsobeKnjigovodstvo, "
        "RO.TelefonKontaktOsobeKnjigovodstvo, RO.EmailKontaktOsobeKnjigovodstvo, "
        "coalesce(RO.OznakaVelicineFinancijskiIzvjestaj, '1') AS Velicina, "
        "coalesce(RO.OznakaVlasnistvaFinancijskiIzvjestaj, '21') AS Vlasnistvo, "
        "RO.EPoreznaPutanjaDoObrazaca, RO.EPoreznaSufiksNazivaObrazaca, P.Broj AS PostaBroj, "
        "P.Naziv AS PostaNaziv, left(O.SifraOpcineREGOS::text, 3) AS Opcina, Z.Sifra AS Zupanija "
        "FROM RadneOrganizacije RO LEFT JOIN Poste P ON P.ID = RO.PostaID "
        "LEFT JOIN Opcine O ON O.ID = RO.OpcinaID LEFT JOIN Zupanije Z ON Z.ID = RO.ZupanijaID "
        "WHERE RO.ID = :RO"));
    q.Parameters.ParamByName("RO").SetValue(framework::izvjestaj::reportEntityId());
    q.Open();
    // With no row for the entity each field reads as an empty text, so the code below can run
    // through without further tests.
    const auto t = [&](const char* polje) {
        return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(polje)).AsString();
    };
    // Also handed to PopuniBrojeveZaposlenih, which fills its edits through it. The name must be
    // one registered in editi_.
    const auto postavi = [&](const char* kontrola, const QString& v) {
        Edit(QString::fromLatin1(kontrola))->setText(v);
    };
    postavi("edtMaticniBroj", t("MaticniBroj"));
    postavi("edtMBS", t("MBS"));
    postavi("edtOIB", t("PorezniBroj"));
    postavi("edtNaziv", t("Naziv"));
    postavi("edtBrojPoste", t("PostaBroj"));
    postavi("edtNazivPoste", t("PostaNaziv"));
    // The house number follows a blank, its addition follows directly: a street with number 12 and
    // addition a ends in 12a. Without a number the blank is left out too.
    QString adresa = t("Adresa");
    if (!t("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + t("Adresa_KucniBroj");
    postavi("edtAdresa", adresa + t("Adresa_DodatakKucnomBroju"));
    postavi("edtEmail", t("EMail"));
    postavi("edtWeb", t("Web"));
    postavi("edtSifraOpcine", t("Opcina"));
    postavi("edtSifraZupanije", t("Zupanija"));
    // The register holds the class of activity as the classification writes it ("62.01"); the
    // form takes its four digits.
    postavi("edtSifraNKD", t("SifraDjelatnosti").remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    // A text that is no number turns into 0 and fails the range test, so the list keeps its entry.
    // Size 3 selects index 2.
    const int velicina = t("Velicina").toInt();
    if (velicina >= 1 && velicina <= 4)
        cbOznakaVelicine->setCurrentIndex(velicina - 1);
    // The separator belongs to the search text, so that a code of 2 cannot match the entry of 21.
    // An unknown or empty code finds nothing and leaves the preset entry.
    const int vlasnistvo = cbOznakaVlasnistva->findText(t("Vlasnistvo") + " - ", Qt::MatchStartsWith);
    if (vlasnistvo >= 0)
        cbOznakaVlasnistva->setCurrentIndex(vlasnistvo);
    // These four are fixed starting values, not taken from the register: wholly domestic capital
    // and twelve months of business in both years.
    postavi("edtPorijekloKapitalaDomaci", QStringLiteral("100"));
    postavi("edtPorijekloKapitalaStrani", QStringLiteral("0"));
    postavi("edtBrojMjeseciPoslovanjaPrethodneGodine", QStringLiteral("12"));
    postavi("edtBrojMjeseciPoslovanjaTekuceGodine", QStringLiteral("12"));
    // Surname first, as the caption asks. The trim removes the blank left over when either part is
    // missing.
    postavi("edtImeKontaktOsobeKnjigovodstvo",
            (t("PrezimeKontaktOsobeKnjigovodstvo") + ' ' + t("ImeKontaktOsobeKnjigovodstvo")).trimmed());
    postavi("edtTelefonKontaktOsobeKnjigovodstvo", t("TelefonKontaktOsobeKnjigovodstvo"));
    postavi("edtTelefaxKontaktOsobeKnjigovodstvo", t("Telefax"));
    postavi("edtEmailKontaktOsobeKnjigovodstvo", t("EmailKontaktOsobeKnjigovodstvo"));
    // Only an entity marked as served by a bookkeeping service shows the service's number and
    // name; otherwise both edits are emptied, even if the register still holds values.
    const bool servis = t("Servis") == QLatin1String("1");
    postavi("edtKnjigovodstveniServisMB", servis ? t("MaticniBrojKnjigovodstvenogServisa") : QString());
    postavi("edtKnjigovodstveniServisNaziv", servis ? t("NazivKnjigovodstvenogServisa") : QString());
    postavi("edtImeOdgovorneOsobe", t("ImeOdgovorneOsobe"));
    // The period is the full calendar year, so 2016 gives 1 January to 31 December 2016, and the
    // balance sheet takes the last day. A text that is no number would give year 0, for which
    // QDate is invalid; on the first showing the year comes from the list just filled.
    const int godina = cbGodina->currentText().trimmed().toInt();
    const QDate pocetak(godina, 1, 1), kraj(godina, 12, 31);
    postavi("edtBilancaNaDan", DatumObrasca(kraj));
    postavi("edtRacunOdDatuma", DatumObrasca(pocetak));
    postavi("edtRacunDoDatuma", DatumObrasca(kraj));
    postavi("edtDodatnoOdDatuma", DatumObrasca(pocetak));
    postavi("edtDodatnoDoDatuma", DatumObrasca(kraj));
    for (const char* k : {"edtRacunPotpisMjesto", "edtDodatnoPotpisMjesto"})
        postavi(k, t("Mjesto"));
    for (const char* k : {"edtRacunpotpisDatum", "edtDodatnoPotpisDatum"})
        postavi(k, DatumObrasca(QDate::currentDate()));
    for (const char* k : {"edtRacunPotpisOsoba", "edtDodatnoPotpisOsoba"})
        postavi(k, t("ImeOdgovorneOsobe"));
    // Without the entity's post office its number and place stay empty: said once, as the form
    // is made, over the general data already filled.
    if (!postaJavljena_ && t("PostaBroj").trimmed().isEmpty()) {
        // Set before the message appears, so that another call cannot raise it again while it is
        // still open.
        postaJavljena_ = true;
        framework::ShowMessage(PorukaBezPoste());
    }
    // The head counts of both years from the entity's payroll runs.
    // Without the right to view payroll the counts stay empty, with the reason.
    PopuniBrojeveZaposlenih(Veza(), framework::izvjestaj::reportEntityId(), godina, postavi);
    // The spreadsheet: the entity's e-filing folder when it exists, else the data folder's files
    // the user hands on (made when it is first proposed; never the program's folder); the
    // program's reports only where no data folder is set up.
    QString mapa = t("EPoreznaPutanjaDoObrazaca").trimmed();
    // An empty path would make QDir mean the current directory, which exists, so the length is
    // tested first. That also turns away a bare drive such as C:, which has two characters. A path
    // that is set but does not exist is passed over in the same way.
    if (mapa.length() < 3 || !QDir(mapa).exists())
        mapa = !framework::izvjestaj::reportEnvironment().filingFolder.isEmpty()
                   ? QDir(framework::izvjestaj::reportEnvironment().xmlFolder()).path()
                   : QDir(framework::izvjestaj::reportEnvironment().programFolder.isEmpty()
                              ? shell::PutanjaPrograma()
                              : framework::izvjestaj::reportEnvironment().programFolder)
                         .filePath(QStringLiteral("izvjestaji"));
    // The official workbook is an .xls one; a folder holding only its .xlsx form proposes that.
    const QString ime = "ObrazacGFI-POD303" + t("EPoreznaSufiksNazivaObrazaca");
    // The .xls path is proposed even when neither workbook is there. With both present the .xls
    // one wins.
    predlozak_ = QDir(mapa).filePath(ime + ".xls");
    if (!QFileInfo::exists(predlozak_) && QFileInfo::exists(QDir(mapa).filePath(ime + ".xlsx")))
        predlozak_ = QDir(mapa).filePath(ime + ".xlsx");
}

// Takes a snapshot of the amounts and notes from the edits. Changing the copy does nothing on
// screen until it goes back through PostaviIznose, so a step that alters amounts has to do both.
IznosiGfiPod TfrmFinancijskoIspisObrazacGFIPOD_v201701::Iznosi() const {
    return IznosiIzEdita(editi_, kBrojPozicija, kZadnjaSBiljeskom);
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201701::PostaviIznose(const IznosiGfiPod& i) {
    IznosiUEdite(i, editi_, kBrojPozicija, kZadnjaSBiljeskom);
}

// Gathers the general data from all three maps and the year text into one copy, which printing can
// correct without touching the controls.
OpciPodaci TfrmFinancijskoIspisObrazacGFIPOD_v201701::Podaci() const {
    return PodaciIzKontrola(editi_, liste_, kvacice_, cbGodina->currentText());
}

// Writes checked general data back to the edits. A key without an edit of that name is skipped, so
// lists and check boxes stay as they are. Equal texts are left alone, because setText would move
// the cursor and drop the undo history.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::postaviPodatke(const OpciPodaci& p) {
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (QLineEdit* e = editi_.value(it.key()); e && e->text() != it.value())
            e->setText(it.value());
}

// Writes a default IznosiGfiPod over the edits of the positions. The general data is not touched.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::ObrisiPodatke() {
    IznosiGfiPod prazno;
    PostaviIznose(prazno);
}

// Runs the check on a copy and shows the result. The gfipod:: prefix is needed here and in
// DajZbrojeve: the bare name would find the method itself, which takes no argument.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::ProvjeriUpisaneIznose() {
    IznosiGfiPod i = Iznosi();
    gfipod::ProvjeriUpisaneIznose(i);
    PostaviIznose(i);
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201701::DajZbrojeve() {
    IznosiGfiPod i = Iznosi();
    gfipod::DajZbrojeve(i);
    PostaviIznose(i);
}

// Reloads the amounts from the ledger for the chosen year. Amounts typed by hand are lost, since
// the edits are cleared first, but a year that fails GodinaObrasca returns before anything is
// cleared.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::btnUcitajClick() {
    const auto godina = GodinaObrasca(cbGodina->currentText());
    if (!godina) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina"));
        cbGodina->setFocus();
        return;
    }
    framework::HourglassCursor();
    // The destructor brings the normal cursor back on each way out, including an exception from
    // the database.
    struct Kursor {
        ~Kursor() { framework::NormalCursor(); }
    } kursor;
    ObrisiPodatke();
    // Read after the clearing, so the copy starts without the old amounts. In the other order,
    // positions that PopuniIzKnjiga does not set could keep figures of another year.
    IznosiGfiPod i = Iznosi();
    PopuniIzKnjiga(Veza(), framework::izvjestaj::reportEntityId(), *godina, i);
    PostaviIznose(i);
    // Runs once the amounts are on screen. A text returned here is a warning only and leaves the
    // loaded amounts in place.
    const QString rezultat = NeprenesenRezultat(Veza(), framework::izvjestaj::reportEntityId(), *godina);
    if (!rezultat.isEmpty())
        framework::WarningBox(rezultat);
}

// Checks, prints and, if asked, exports the form. A message from the check does not stop the
// print; an unbalanced sheet holds back only the workbook, and a failed export ends the print
// without a preview.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::btnPrikaziClick() {
    OpciPodaci podaci = Podaci();
    IznosiGfiPod iznosi = Iznosi();
    const NalazKontrole nalaz = ProvjeriObrazac(podaci, iznosi);
    // The check may correct its copies, so they go back to the screen before the message, and the
    // user reads it over the same values that are printed.
    postaviPodatke(podaci);
    PostaviIznose(iznosi);
    if (!nalaz.poruka.isEmpty())
        framework::ShowMessage(nalaz.poruka);
    btnPrikazi->setEnabled(false);
    // Enabled again however the print ends, a write error included.
    struct Omoguci {
        QPushButton* gumb;
        ~Omoguci() { gumb->setEnabled(true); }
    } omoguci{btnPrikazi};
    // The printed names are read from the labels on the pages, so print and screen agree. The
    // index is the position number itself, starting at 1. A position without its label would give
    // a null pointer here.
    NaziviPozicija nazivi;
    for (int n = 1; n <= kBrojPozicija; ++n)
        nazivi[size_t(n)] = findChild<QLabel*>("labAOP" + Oznaka(n))->text();
    framework::izvjestaj::RepBegin(kBrojPozicija, false);
    UpisiHtmlGfiPod(podaci, iznosi, nazivi);
    if (cbUpisUXLSdatoteku->isChecked()) {
        // An unbalanced sheet skips SpremiXLS altogether, so the chosen workbook is left
        // unchanged, while the preview below still opens.
        if (nalaz.bilancaNijeUskladjena) {
            framework::WarningBox(
                QStringLiteral("Aktiva i pasiva (ili izvanbilančni zapisi) nisu jednake: podaci se "
                               "ne upisuju u XLS datoteku."));
        } else {
            const IshodIzvoza ishod = SpremiXLS(edtNazivDatoteke->text(), podaci, iznosi);
            framework::ShowMessage(ishod.poruka);
            // A workbook that could not be filled ends the print: no preview as if it were done.
            if (ishod.neuspjelo) {
                // Closes the report begun by RepBegin, since this way out never reaches RepEnd.
                // The button is enabled again by omoguci.
                framework::izvjestaj::RepClose();
                return;
            }
        }
    }
    // RepEnd may hand back no preview, so the header and footer are set only when there is one.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

// Opens the accounts of position n for the year text in the list. Nothing on the form is refreshed
// afterwards, so the amounts shown stay as they were until they are loaded again.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::KontaAOPClick(int n) {
    TfrmFinancijskoIspisObrazacGFIPODKonta_v201701 dlg(this, Oznaka(n), cbGodina->currentText());
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

// Switches the workbook controls with the check box. Unticking also clears the file name, so after
// a new tick the copy button stays disabled until btnPotraziDatotekuClick leaves a name in the
// edit.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::cbUpisUXLSdatotekuClick() {
    const bool da = cbUpisUXLSdatoteku->isChecked();
    pnlMedij->setEnabled(da);
    btnPotraziDatoteku->setEnabled(da);
    edtNazivDatoteke->setEnabled(da);
    if (!da)
        edtNazivDatoteke->clear();
    btnKopiraj->setEnabled(da && !edtNazivDatoteke->text().isEmpty());
}

// Lets the user choose the workbook to fill, starting in the folder and with the file type of the
// name already there.
void TfrmFinancijskoIspisObrazacGFIPOD_v201701::btnPotraziDatotekuClick() {
    const QString sada = edtNazivDatoteke->text();
    QFileDialog dlg(this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"),
                    QFileInfo(sada).absolutePath());
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    PostaviVrstuRadneKnjige(dlg, sada);
    if (!sada.isEmpty())
        dlg.selectFile(QFileInfo(sada).fileName());
    // Cancelling keeps the earlier name.
    if (framework::ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        edtNazivDatoteke->setText(dlg.selectedFiles().first());
    // Tests the name and not the outcome of the dialog, so a name that was there before enables
    // copying even after a cancel.
    if (!edtNazivDatoteke->text().isEmpty()) {
        edtNazivDatoteke->setEnabled(true);
        btnKopiraj->setEnabled(true);
    }
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201701::btnKopirajClick() {
    const QString izvor = edtNazivDatoteke->text();
    // The button stays enabled when the name is deleted by hand, so an empty name has to be caught
    // here.
    if (izvor.isEmpty())
        return;
    QFileDialog dlg(this, QStringLiteral("Spremanje XLS datoteke na magnetni medij"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Going by the source's name keeps the copy in the same kind: for an .xlsx source, a target
    // typed without an extension gets .xlsx.
    PostaviVrstuRadneKnjige(dlg, izvor);
    dlg.selectFile(QFileInfo(izvor).fileName());
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    // A failed copy ends in a message and the form stays usable. The text of the exception is not
    // shown, so the user learns only that the copy did not succeed.
    try {
        shell::KopirajDatoteku(izvor, dlg.selectedFiles().first());
        framework::ShowMessage(QStringLiteral("Datoteka je uspješno kopirana."));
    } catch (const std::exception&) {
        framework::ShowMessage(QStringLiteral("Kopiranje datoteke nije uspjelo."));
    }
}

} // namespace ledger::gfipod
