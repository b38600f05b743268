/*
 * Builds the entry form of the annual statement in either of two older layouts, told apart by
 * izgled_, and moves its figures between the books, the controls and the printout. The constructor
 * makes the whole page and registers its edits, lists and check boxes by object name in editi_,
 * liste_ and kvacice_, so those names tie building, loading, summing and printing together. The
 * first show fills the year box and then loads the entity's general data. Amounts live in the
 * edits: filling writes a complete IznosiGfiPod into them, while summing reads them out, computes
 * on that copy and writes it back. Printing checks the general data, recomputes the sums and
 * passes names, amounts and data to the v2009 writer.
 */
#include "ledger/gfipod/TfrmGfiPodStariIzgled.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/gfipod/IspisGfiPodV2009.h"
#include "ledger/gfipod/ObrazacPomocno.h"
#include "ledger/gfipod/PunjenjeV2009.h"
#include "ledger/gfipod/ZaposleniIzPlaca.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::gfipod {

namespace {

using v2009::Izgled;

// The header's edits in the page's order: name, label, maximum length.
struct PoljeZaglavlja {
    // Becomes the object name and the key in editi_, so DajOpcePodatke must use the same spelling.
    const char* ime;
    const char* natpis;
    // Zero sets no limit and lets the edit stretch. From 1 to 12 it also fixes the width of the
    // edit.
    int duljina;
};

// The vector's order is the order on the page. Entries with an empty label depend on the one
// before them, so moving a labelled entry away from its followers would attach them to another
// line.
std::vector<PoljeZaglavlja> poljaZaglavlja(Izgled izgled) {
    const bool stari = izgled == Izgled::v200903;
    std::vector<PoljeZaglavlja> p = {
        {"edtEvidencijskiBroj", "Evidencijski broj (popunjava Registar)", 0},
        {"edtMaticniBroj", "Matični broj (MB): (dodijeljen od Državnoga zavoda za statistiku)", 8},
        {"edtMBS",
         stari ? "Matični broj subjekta (MBS):" : "Matični broj suda (MBS): (dodijeljen od Trgovačkog suda)",
         9},
        {"edtOIB", stari ? "Osobni identifikacijski broj:" : "Osobni identif. broj (OIB):", 11},
        {"edtNaziv", "Naziv obveznika: (skraćeni naziv)", 0},
        {"edtBrojPoste", "Poštanski broj i mjesto:", 5},
        {"edtNazivPoste", "", 0},
        {"edtAdresa", "Ulica i kućni broj:", 0},
        {"edtEmail", "Adresa e-pošte:", 0},
        {"edtWeb", "Internet adresa:", 0}};
    // The older layout puts the representative here and the county before the municipality. The
    // newer one swaps the two codes and has the representative as the last entry, under another
    // control name.
    if (stari) {
        p.push_back({"edtZastupnik", "Ovlašteni zastupnik: (ime i prezime)", 0});
        p.push_back({"edtSifraZupanije", "Šifra županije:", 2});
        p.push_back({"edtSifraOpcine", "Šifra općine/grada:", 3});
    } else {
        p.push_back({"edtSifraOpcine", "Šifra općine/grada:", 3});
        p.push_back({"edtSifraZupanije", "Šifra županije:", 2});
    }
    // This middle part is common to both layouts, so a change here affects both.
    const std::vector<PoljeZaglavlja> ostala = {
        {"edtSifraNKD", "Šifra NKD:", 4},
        {"edtPorijekloKapitalaDomaci", "Porijeklo kapitala: (domaći, %)", 3},
        {"edtPorijekloKapitalaStrani", "(strani, %)", 3},
        {"edtBrojZaposlenihKrajemRazdobljaPrethodneGodine",
         "Broj zaposlenih (krajem razdoblja): (prethodne godine)", 5},
        {"edtBrojZaposlenihKrajemRazdobljaTekuceGodine", "(tekuće godine)", 5},
        {"edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", "Broj zaposlenih (temeljem sati rada):", 5},
        {"edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", "", 5},
        {"edtBrojMjeseciPoslovanjaPrethodneGodine", "Broj mjeseci poslovanja:", 2},
        {"edtBrojMjeseciPoslovanjaTekuceGodine", "", 2},
        {"edtMBPripojenihSubjekata1", "Matični brojevi (MB) (pripojenih subjekata):", 8},
        {"edtMBPripojenihSubjekata2", "", 8},
        {"edtMBPripojenihSubjekata3", "", 8},
        {"edtMBSudionikaSpajanja1", "Matični brojevi (MB) (sudionika spajanja):", 8},
        {"edtMBSudionikaSpajanja2", "", 8},
        {"edtMBSudionikaSpajanja3", "", 8},
        {"edtKnjigovodstveniServisMB", "Knjigovodstveni servis (MB i naziv servisa):", 8},
        {"edtKnjigovodstveniServisNaziv", "", 0}};
    p.insert(p.end(), ostala.begin(), ostala.end());
    // The contact controls carry different names in the two layouts although their labels agree.
    // DajOpcePodatke branches in the same way, and a name changed here must be changed there too.
    if (stari) {
        p.push_back({"edtOsobaZaKontakt", "Osoba za kontaktiranje (prezime i ime):", 0});
        p.push_back({"edtTelefon", "Telefon:", 12});
        p.push_back({"edtTelefax", "Telefaks:", 12});
        p.push_back({"edtEmailOsobeZaKontakt", "Adresa e-pošte (osobe za kontakt):", 0});
    } else {
        p.push_back({"edtImeKontaktOsobeKnjigovodstvo", "Osoba za kontaktiranje (prezime i ime):", 0});
        p.push_back({"edtTelefonKontaktOsobeKnjigovodstvo", "Telefon:", 12});
        p.push_back({"edtTelefaxKontaktOsobeKnjigovodstvo", "Telefaks:", 12});
        p.push_back({"edtEmailKontaktOsobeKnjigovodstvo", "Adresa e-pošte (osobe za kontakt):", 0});
        p.push_back({"edtImeOdgovorneOsobe", "Ovlašteni zastupnik: (ime i prezime)", 0});
    }
    return p;
}

// The position in this array gives the check box its name: index 0 becomes cbPopis1, index 8
// cbPopis9. The loop that builds them has its own fixed bound of 9, which must follow a change in
// length.
const char* const kPopisiStranice[] = {"Bilanca i Račun dobiti i gubitka",
                                       "Dopunski podaci",
                                       "Bilješke uz financijske izvještaje",
                                       "Izvještaj o novčanom tijeku",
                                       "Izvještaj o promjenama kapitala",
                                       "Revizorsko izvješće",
                                       "Godišnje izvješće",
                                       "Odluka o raspodjeli dobiti ili pokriću gubitka",
                                       "Odluka o utvrđivanju godišnjeg financ. izvještaja"};

// The static panels that stand before a position's row: name and texts.
struct Naslovnica {
    // Number of the position whose row the panel precedes. Several entries may share a number and
    // then appear in table order, as the two for 105 do.
    int prije;
    const char* ime;
    const char* tekst;
};
const Naslovnica kTrakeStarogIzgleda[] = {
    {1, "PanelBilancaAktiva", "A K T I V A"},
    {62, "PanelBilancaPasiva", "P A S I V A"},
    {105, "PanelBilancaDodatakObjasnjenje",
     "DODATAK BILANCI      (popunjava poduzetnik koji  sastavlja konsolidirani godišnji financijski "
     "izvještaj)"},
    {105, "PanelBilancaDodatak", "KAPITAL I REZERVE"},
    {149, "PanelRacunDodatak",
     "DODATAK RDG-u      (popunjava poduzetnik koji sastavlja konsolidirani godišnji financijski izvještaj)"},
    {153, "PanelDodatnoAktiva", "B I L A N C A  -  A K T I V A"},
    {209, "PanelDodatnoPasiva", "B I L A N C A  - P A S I V A"},
    {220, "PanelDodatnoRacun", "RAČUN DOBITI I GUBITKA"},
    {269, "PanelDodatnoOstalo", "OSTALI PODACI"},
};

} // namespace

// izgled_ is set before the body runs because izgradiOpcePodatke reads it to choose the controls.
// That call also creates btnUcitaj and cbGodina, so the handlers can be connected only after it.
TfrmGfiPodStariIzgled::TfrmGfiPodStariIzgled(QWidget* owner, v2009::Izgled izgled)
    : TfrmInheritForm(owner), izgled_(izgled) {
    auto* lo = new QVBoxLayout(this);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // Lets the page follow the width of the window; otherwise it would keep its own size inside
    // the scroll area.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(izgradiOpcePodatke());
    lo->addWidget(ScrollBox1, 1);
    auto* dno = new QHBoxLayout;
    btnUcitaj1 = Gumb("btnUcitaj1", "&Popuni obrasce");
    btnPreracunaj = Gumb("btnPreracunaj", "&Izračunaj sume");
    btnPrikazi = Gumb("btnPrikazi", "&Prikaži");
    btnZatvori = Gumb("btnZatvori", "&Zatvori");
    dno->addWidget(btnUcitaj1);
    dno->addStretch(1);
    dno->addWidget(btnPreracunaj);
    dno->addStretch(1);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    lo->addLayout(dno);
    // The button beside the year and the one in the bottom row start the same filling, so the user
    // need not scroll back on the long page.
    framework::On(btnUcitaj, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnUcitaj1, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnPreracunaj, &QPushButton::clicked, this, [this] { btnPreracunajClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(cbGodina, &QComboBox::currentTextChanged, this, [this] { cbGodinaChange(); });
}

// The new edit has no parent until a layout places it in a widget, which then owns it. The hash
// holds a plain pointer, and a second edit with the same name would replace the first one there,
// leaving it on the page but out of reach by name.
QLineEdit* TfrmGfiPodStariIzgled::edit(const QString& ime, int duljina) {
    auto* e = new framework::TKWEdit;
    e->setObjectName(ime);
    if (duljina > 0)
        e->setMaxLength(duljina);
    editi_.insert(ime, e);
    return e;
}

QComboBox* TfrmGfiPodStariIzgled::lista(const char* ime, const QStringList& s, int odabrana) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(ime));
    c->addItems(s);
    c->setCurrentIndex(odabrana);
    liste_.insert(c->objectName(), c);
    return c;
}

// An unknown name gives a null pointer, because value() returns a default-made entry. Callers
// either test for it or ask for a name that both layouts create.
QLineEdit* TfrmGfiPodStariIzgled::Edit(const QString& ime) const {
    return editi_.value(ime);
}

// red is the next free grid row and is advanced by each block that adds something. Labels stand in
// column 0 and controls span columns 1 to 3, while full-width items span all four.
QWidget* TfrmGfiPodStariIzgled::izgradiOpcePodatke() {
    auto* stranica = new QWidget;
    auto* g = new QGridLayout(stranica);
    int red = 0;
    auto* naslov = new QLabel(QStringLiteral("GODIŠNJI FINANCIJSKI IZVJEŠTAJ PODUZETNIKA"));
    naslov->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    g->addWidget(naslov, red++, 0, 1, 4, Qt::AlignHCenter);
    auto* godina = new QHBoxLayout;
    godina->addStretch(1);
    godina->addWidget(new QLabel(QStringLiteral("ZA ")));
    cbGodina = new QComboBox;
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    cbGodina->setEditable(true);
    godina->addWidget(cbGodina);
    godina->addWidget(new QLabel(QStringLiteral("GODINU")));
    btnUcitaj = Gumb("btnUcitaj", "&Popuni obrasce");
    godina->addSpacing(20);
    godina->addWidget(btnUcitaj);
    godina->addStretch(1);
    g->addLayout(godina, red++, 0, 1, 4);
    // The label uses the current row and the control's call then advances it, so the two
    // statements must stay in this order.
    const auto dodaj = [&](const QString& natpis, QWidget* w) {
        g->addWidget(new QLabel(natpis), red, 0);
        g->addWidget(w, red++, 1, 1, 3);
    };
    QLineEdit* vrsta = edit(QStringLiteral("edtVrstaPosla"));
    vrsta->setText(QStringLiteral("777"));
    vrsta->setAlignment(Qt::AlignHCenter);
    vrsta->setFocusPolicy(Qt::ClickFocus);
    // Can be edited in the 2010.01 layout only; the older one shows the preset text disabled.
    vrsta->setEnabled(izgled_ == Izgled::v201001);
    dodaj(QStringLiteral("Vrsta posla:"), vrsta);
    dodaj(QStringLiteral("Vrsta izvještaja:"),
          lista("cbVrstaIzvjestaja",
                Stavke({"10 - obveznik kome je kalendarska godina jednaka poslovnoj godini i kod kojeg nije "
                        "bilo statusnih promjena",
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
    // The edits of one line share it: a label starts a new line, an empty one continues it.
    QHBoxLayout* linija = nullptr;
    // Walks the header table of the chosen layout and places the edits, sharing a line where the
    // label is empty. For example edtBrojPoste opens a line with its label and edtNazivPoste,
    // without one, lands beside it.
    for (const PoljeZaglavlja& p : poljaZaglavlja(izgled_)) {
        QLineEdit* e = edit(QString::fromLatin1(p.ime), p.duljina);
        const QString natpis = QString::fromUtf8(p.natpis);
        // The test on linija covers a table that begins with an empty label, where there would be
        // no line to continue yet.
        if (!natpis.isEmpty() || !linija) {
            linija = new QHBoxLayout;
            g->addWidget(new QLabel(natpis), red, 0);
            g->addLayout(linija, red++, 1, 1, 3);
        }
        // Short coded fields get no stretch and a width of 20 + 10 pixels per character, so a
        // length of 8 gives 100 and 11 gives 130. Longer or unlimited fields take the remaining
        // space of the line.
        linija->addWidget(e, p.duljina > 0 && p.duljina <= 12 ? 0 : 1);
        if (p.duljina > 0 && p.duljina <= 12)
            e->setFixedWidth(20 + 10 * p.duljina);
        if (QString::fromLatin1(p.ime) == QLatin1String("edtSifraNKD") ||
            QString::fromLatin1(p.ime) == QLatin1String("edtWeb")) {
            // The added stretch takes up free space at the end of the line: it keeps the narrow
            // activity code at the left and leaves the web address only part of the width.
            linija->addStretch(1);
        }
    }
    // The label says that the register fills this number in, so the user cannot type here and
    // DajOpcePodatke does not set it.
    Edit(QStringLiteral("edtEvidencijskiBroj"))->setEnabled(false);
    Edit(QStringLiteral("edtEvidencijskiBroj"))->setAlignment(Qt::AlignRight);
    dodaj(QStringLiteral("Konsolidirani izvještaj:"),
          lista("cbKonsolidiraniIzvjestaj", Stavke({"DA", "NE"}), 1));
    dodaj(QStringLiteral("Obveza revizije:"), lista("cbObvezaRevizije", Stavke({"DA", "NE"}), 1));
    dodaj(QStringLiteral("Šifra svrhe predaje:"), lista("cbSifraSvrhePredaje",
                                                        Stavke({"1 - statističke potrebe", "2 - javna objava",
                                                                "3 - statističke svrhe i javna objava"}),
                                                        0));
    // The order of the items matters: DajOpcePodatke turns the stored code 1 to 3 into index 0 to
    // 2 by subtracting one.
    dodaj(
        QStringLiteral("Oznaka veličine:"),
        lista("cbOznakaVelicine",
              Stavke({"1 - za male poduzetnike", "2 - za srednje poduzetnike", "3 - za velike poduzetnike"}),
              0));
    // The items must begin with their code followed by " - ", because DajOpcePodatke finds the
    // stored code by that prefix. The preset index 3 is the item with code 21, the same value the
    // query falls back to.
    dodaj(QStringLiteral("Oznaka vlasništva:"),
          lista("cbOznakaVlasnistva",
                Stavke({"11 - državno - javno, komunalno i sl.", "12 - državno - proces pretvorbe u tijeku",
                        "13 - državno - pretvorba nije započeta", "21 - privatno - od osnivanja",
                        "22 - privatno - nakon pretvorbe", "31 - združeno vlasništvo",
                        "41 - mješovito - pretežno privatni kapital",
                        "42 - mješovito - pretežno državni kapital"}),
                3));
    for (QComboBox* c : liste_)
        c->setEditable(false);
    // The members are taken from the hash by name. A name that differs from the one given to lista
    // above would leave the member null without any message.
    cbVrstaIzvjestaja = liste_.value(QStringLiteral("cbVrstaIzvjestaja"));
    cbKonsolidiraniIzvjestaj = liste_.value(QStringLiteral("cbKonsolidiraniIzvjestaj"));
    cbObvezaRevizije = liste_.value(QStringLiteral("cbObvezaRevizije"));
    cbSifraSvrhePredaje = liste_.value(QStringLiteral("cbSifraSvrhePredaje"));
    cbOznakaVelicine = liste_.value(QStringLiteral("cbOznakaVelicine"));
    cbOznakaVlasnistva = liste_.value(QStringLiteral("cbOznakaVlasnistva"));
    g->addWidget(new QLabel(QStringLiteral("Popis dokumentacije (označite):")), red++, 0);
    for (int k = 0; k < 9; ++k) {
        // Both layouts show the same list; only the 2010.01 print names the second "Dodatni podaci".
        auto* c = new QCheckBox(QString::fromUtf8(kPopisiStranice[k]));
        c->setObjectName(QStringLiteral("cbPopis%1").arg(k + 1));
        // The first two documents, the balance sheet with the profit and loss account and the
        // additional data, start out ticked; the other seven start unticked.
        c->setChecked(k < 2);
        kvacice_.insert(c->objectName(), c);
        g->addWidget(c, red++, 1, 1, 3);
    }
    // Receives red by reference and moves it past the rows it adds, so the stretch below falls on
    // the first free row and spare height collects under the content.
    izgradiStavke(g, red);
    g->setRowStretch(red, 1);
    return stranica;
}

// Adds the section titles, column headings, strips and one row per position, numbered from 1 to
// kBrojPozicija. The numbers that open a section are written into the branches and the strip
// table, so both belong to this numbering of positions and must change together with it.
void TfrmGfiPodStariIzgled::izgradiStavke(QGridLayout* g, int& red) {
    // Makes a full-width bold panel with optional parts to its right. A part starting with '#'
    // becomes a plain label without that sign, and any other part is the name of a new edit that
    // is registered like the rest. "#za" thus shows "za", while "edtDodatnoZaGodinu" creates an
    // edit.
    const auto naslovPanel = [&](const char* ime, const QString& tekst, const QStringList& polja = {}) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(ime));
        auto* l = new QHBoxLayout(p);
        auto* lab = new QLabel(tekst);
        lab->setStyleSheet(QStringLiteral("font-weight: bold"));
        lab->setWordWrap(true);
        l->addWidget(lab, 1);
        for (const QString& polje : polja) {
            if (polje.startsWith(QLatin1Char('#')))
                l->addWidget(new QLabel(polje.mid(1)));
            else
                l->addWidget(edit(polje));
        }
        g->addWidget(p, red++, 0, 1, 4);
    };
    // The column headings and, below them, the column numbers (1 to 5, on the additional data 1 to 4).
    const auto stupci = [&](const char* ime, const char* brojeviIme, bool biljeska, const char* prethodna,
                            const char* tekuca) {
        QStringList t = {QStringLiteral("Naziv pozicije"), QStringLiteral("AOP oznaka")};
        if (biljeska)
            t << QStringLiteral("Rbr. bilješke");
        t << QString::fromUtf8(prethodna) << QString::fromUtf8(tekuca);
        naslovPanel(ime, t.join(QStringLiteral("   |   ")));
        QStringList brojevi;
        for (int k = 1; k <= t.size(); ++k)
            brojevi << QString::number(k);
        naslovPanel(brojeviIme, brojevi.join(QStringLiteral("   |   ")));
    };
    // Makes the signature line in the fixed order place, date, person. The three names passed in
    // become edits that DajOpcePodatke later fills.
    const auto potpis = [&](const char* ime, const char* mjesto, const char* dana, const char* osoba) {
        naslovPanel(ime, QStringLiteral("U"),
                    {QString::fromLatin1(mjesto), QStringLiteral("#dana"), QString::fromLatin1(dana),
                     QStringLiteral("#Osoba ovlaštena za zastupanje"), QString::fromLatin1(osoba)});
    };
    // Before a position's row come first the section title and headings from the branches, then
    // the strips from the table. At 1 this gives the balance sheet title, the column headings, the
    // column numbers, the strip for the assets and finally the row itself.
    for (int n = 1; n <= v2009::kBrojPozicija; ++n) {
        if (n == 1) {
            naslovPanel("PanelBilancaNaslov", QStringLiteral("B    I    L    A    N    C    A"),
                        {QStringLiteral("#stanje na dan"), QStringLiteral("edtBilancaNaDan"),
                         QStringLiteral("#Obrazac POD-BIL")});
            stupci("PanelBilancaAktivaKolone", "PanelBilancaAktivaBrojevi", true, "Prethodna godina   (neto)",
                   "Tekuća godina    (neto)");
        } else if (n == 62) {
            stupci("PanelBilancaPasivaKolone", "PanelBilancaPasivaBrojevi", true, "Prethodna godina",
                   "Tekuća godina");
        } else if (n == 107) {
            g->addItem(new QSpacerItem(1, 50), red++, 0);
            naslovPanel("PanelRacunNaslov", QStringLiteral("R A Č U N    D O B I T I    I    G U B I T K A"),
                        {QStringLiteral("edtRacunOdDatuma"), QStringLiteral("edtRacunDoDatuma"),
                         QStringLiteral("#Obrazac POD-RDG")});
            stupci("PanelRacunKolone", "PanelRacunBrojevi", true, "Prethodno razdoblje", "Tekuće razdoblje");
        } else if (n == 153) {
            // Position 153 opens the additional data, so the signature of the section before it
            // has to be placed first. The date's name has a small p in "potpis", and since the
            // lookup is case-sensitive DajOpcePodatke uses exactly the same spelling.
            potpis("PanelRacunPotpis", "edtRacunPotpisMjesto", "edtRacunpotpisDatum", "edtRacunPotpisOsoba");
            g->addItem(new QSpacerItem(1, 50), red++, 0);
            naslovPanel("PanelDodatnoNaslov", QStringLiteral("D O D A T N I    P O D A C I"),
                        {QStringLiteral("#za"), QStringLiteral("edtDodatnoZaGodinu"),
                         QStringLiteral("#godinu"), QStringLiteral("#Obrazac POD-DOP")});
            stupci("PanelDodatnoAktivaKolone", "PanelDodatnoAktivaBrojevi", false, "Prethodna godina",
                   "Tekuća godina");
        } else if (n == 209) {
            stupci("PanelDodatnoPasivaKolone", "PanelDodatnoPasivaBrojevi", false, "Prethodna godina",
                   "Tekuća godina");
        } else if (n == 220) {
            stupci("PanelDodatnoRacunKolone", "PanelDodatnoRacunBrojevi", false, "Prethodna godina",
                   "Tekuća godina");
        }
        // The whole table is scanned for each position so that several strips can stand before one
        // row; at 105 the explanation comes first and the heading for capital and reserves second.
        for (const Naslovnica& ns : kTrakeStarogIzgleda)
            if (ns.prije == n)
                naslovPanel(ns.ime, QString::fromUtf8(ns.tekst));
        // This code is the common part of the names of the row's controls. Printing builds
        // "labAOP" plus the same code to find the label again.
        const QString o = Oznaka(n);
        auto* panel = new QWidget;
        panel->setObjectName("Panel" + o);
        panel->setAutoFillBackground(true);
        // The selector names this panel alone, so the background is not passed on to the edits and
        // the button inside it.
        panel->setStyleSheet(QStringLiteral("#Panel%1 { background: rgb(244, 243, 234) }").arg(o));
        panel->setFixedHeight(32);
        auto* r = new QHBoxLayout(panel);
        r->setContentsMargins(8, 3, 8, 3);
        auto* lab = new QLabel(v2009::NazivPozicije(n));
        lab->setObjectName("labAOP" + o);
        lab->setWordWrap(true);
        lab->setMinimumWidth(360);
        if (v2009::JeZbroj(n))
            lab->setStyleSheet(QStringLiteral("font-weight: bold"));
        r->addWidget(lab, 1);
        // Only positions that can be mapped to accounts get the button. The others get an empty
        // space of the same 17 pixels, which keeps the columns to the right in line.
        if (v2009::ImaMapiranje(n)) {
            auto* k = new QPushButton(QStringLiteral("K"));
            k->setObjectName("btnKonta" + o);
            k->setFixedSize(17, 17);
            // n is captured by value because the click comes long after the loop has ended; each
            // button thus keeps its own position.
            framework::On(k, &QPushButton::clicked, this, [this, n] { KontaAOPClick(n); });
            r->addWidget(k);
        } else {
            r->addSpacing(17);
        }
        // The bare code is the name of this disabled edit, and the amounts add a letter to it, so
        // the three stay distinct in editi_.
        QLineEdit* kod = edit("edtAOP" + o);
        kod->setText(o);
        kod->setEnabled(false);
        kod->setFixedWidth(50);
        kod->setAlignment(Qt::AlignHCenter);
        r->addWidget(kod);
        // Later positions have no note edit. Iznosi and PostaviIznose pass the same limit on, so
        // the bound used here and there must stay the same.
        if (n <= v2009::kZadnjaSBiljeskom) {
            QLineEdit* b = edit("edtAOPBilj" + o);
            b->setFixedWidth(50);
            b->setAlignment(Qt::AlignHCenter);
            b->setText(QStringLiteral(" "));
            r->addWidget(b);
        }
        // The suffix a stands under the previous year and b under the current one, matching the
        // order of the column headings.
        for (const char s : {'a', 'b'}) {
            QLineEdit* e = edit("edtAOP" + o + QLatin1Char(s));
            e->setFixedWidth(120);
            e->setAlignment(Qt::AlignRight);
            e->setText(QStringLiteral(" "));
            // Computed positions cannot be typed into; DajZbrojeve writes their amounts. They are
            // also the rows with a bold name.
            e->setEnabled(!v2009::JeZbroj(n));
            r->addWidget(e);
        }
        g->addWidget(panel, red++, 0, 1, 4);
    }
    // The signature of the last section has no following position to trigger it, so it is added
    // after the loop.
    potpis("PanelDodatnoPotpis", "edtDodatnoPotpisMjesto", "edtDodatnoPotpisDatum", "edtDodatnoPotpisOsoba");
    auto* linija = new QFrame;
    linija->setObjectName(QStringLiteral("LinijaDolje"));
    linija->setFrameShape(QFrame::HLine);
    g->addWidget(linija, red++, 0, 1, 4);
}

// Returns the program's shared connection without taking ownership. When there is none it throws,
// so callers can use the reference without testing it.
ado::TADOConnection& TfrmGfiPodStariIzgled::Veza() const {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the annual statement needs the program's connection");
    return *c;
}

void TfrmGfiPodStariIzgled::FormShow() {
    // A repeated show returns here, so the year and whatever the user has entered stay as they
    // are.
    if (izgradjeno_)
        return;
    izgradjeno_ = true;
    const int danas = QDate::currentDate().year();
    {
        // Clearing and refilling the box changes its text, which would run the year handler while
        // the list is still incomplete. With the signals blocked the general data is loaded once,
        // by the call after this block.
        const QSignalBlocker blok(cbGodina);
        cbGodina->clear();
        // Offers eleven years, the current one first. In 2010 the list would run from 2010 down to
        // 2000, and index 1 then preselects 2009, the last completed year.
        for (int g = danas; g >= danas - 10; --g)
            cbGodina->addItem(QString::number(g));
        cbGodina->setCurrentIndex(1);
    }
    DajOpcePodatke();
    // The page is long, so it is brought back to the top, where the general data and the focused
    // button are.
    ScrollBox1->verticalScrollBar()->setValue(0);
    btnUcitaj->setFocus();
}

void TfrmGfiPodStariIzgled::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Set after the inherited handler so that this choice stands whatever action that handler has
    // set: the form is freed on closing.
    action = framework::caFree;
}

// Overwrites the general data with the entity's record, including values the user has typed over
// it. Fields that do not depend on the year come first, so they are refreshed even when the year
// cannot be read.
void TfrmGfiPodStariIzgled::DajOpcePodatke() {
    const bool stari = izgled_ == Izgled::v200903;
    ado::TADOQuery q(nullptr, QStringLiteral("qOpciPodaci"));
    q.SetConnection(&Veza());
    // Left joins keep the entity's row when its post office, municipality or county is not set;
    // those fields then come back empty. The coalesce calls supply size 1 and ownership 21 when
    // nothing is stored, and keep a missing first or last name from turning the whole contact name
    // into null.
    q.SQL.SetText(QStringLiteral(
        "SELECT RO.Naziv, RO.MaticniBroj, RO.MBS, RO.PorezniBroj, RO.Adresa, RO.Adresa_KucniBroj, "
        "RO.Adresa_DodatakKucnomBroju, RO.EMail, RO.Web, RO.Mjesto, RO.SifraDjelatnosti, RO.Telefon, "
        "RO.Telefax, RO.ImeOdgovorneOsobe, coalesce(RO.KnjigovodstvoVodiServis, 0) AS Servis, "
        "RO.MaticniBrojKnjigovodstvenogServisa, RO.NazivKnjigovodstvenogServisa, "
        "RO.ImeKontaktOsobeKnjigovodstvo, RO.PrezimeKontaktOsobeKnjigovodstvo, "
        "RO.TelefonKontaktOsobeKnjigovodstvo, RO.EmailKontaktOsobeKnjigovodstvo, "
        "coalesce(RO.PrezimeKontaktOsobeKnjigovodstvo, '') || ' ' || "
        "coalesce(RO.ImeKontaktOsobeKnjigovodstvo, '') "
        "AS OsobaZaKontakt, RO.EmailKontaktOsobeKnjigovodstvo AS EmailOsobeZaKontakt, "
        "coalesce(RO.OznakaVelicineFinancijskiIzvjestaj, '1') AS Velicina, "
        "coalesce(RO.OznakaVlasnistvaFinancijskiIzvjestaj, '21') AS Vlasnistvo, P.Broj AS PostaBroj, "
        "P.Naziv AS PostaNaziv, left(O.SifraOpcineREGOS::text, 3) AS Opcina, Z.Sifra AS Zupanija "
        "FROM RadneOrganizacije RO LEFT JOIN Poste P ON P.ID = RO.PostaID "
        "LEFT JOIN Opcine O ON O.ID = RO.OpcinaID LEFT JOIN Zupanije Z ON Z.ID = RO.ZupanijaID "
        "WHERE RO.ID = :RO"));
    q.Parameters.ParamByName("RO").SetValue(framework::izvjestaj::reportEntityId());
    q.Open();
    // An entity that is not found gives empty strings, so the text fields are cleared instead of
    // the read failing.
    const auto t = [&](const char* polje) {
        return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(polje)).AsString();
    };
    // A name that the current layout lacks is skipped silently. This keeps the helper usable for
    // both layouts, but a misspelt name shows up only as a field that stays unfilled.
    const auto postavi = [&](const char* kontrola, const QString& v) {
        if (QLineEdit* e = Edit(QString::fromLatin1(kontrola)))
            e->setText(v);
    };
    postavi("edtMaticniBroj", t("MaticniBroj"));
    postavi("edtMBS", t("MBS"));
    postavi("edtOIB", t("PorezniBroj"));
    postavi("edtNaziv", t("Naziv"));
    postavi("edtBrojPoste", t("PostaBroj"));
    postavi("edtNazivPoste", t("PostaNaziv"));
    // The house number follows the street after a space, and its addition is joined directly:
    // street "Ulica", number 5 and addition "A" give "Ulica 5A".
    QString adresa = t("Adresa");
    if (!t("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + t("Adresa_KucniBroj");
    postavi("edtAdresa", adresa + t("Adresa_DodatakKucnomBroju"));
    postavi("edtEmail", t("EMail"));
    postavi("edtWeb", t("Web"));
    postavi("edtSifraOpcine", t("Opcina"));
    postavi("edtSifraZupanije", t("Zupanija"));
    // The four digits of the class of activity, however the register holds it ("62.01").
    postavi("edtSifraNKD", t("SifraDjelatnosti").remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    postavi(stari ? "edtZastupnik" : "edtImeOdgovorneOsobe", t("ImeOdgovorneOsobe"));
    // Text that is not a number turns into 0 and fails the range test, so the list keeps its
    // present choice for an empty or unknown size.
    const int velicina = t("Velicina").toInt();
    if (velicina >= 1 && velicina <= 3)
        cbOznakaVelicine->setCurrentIndex(velicina - 1);
    // Including " - " in the search makes the whole code match: "21" finds "21 - privatno - od
    // osnivanja" at index 3. With an empty code nothing starts with " - ", the result is -1 and
    // the choice stays.
    const int vlasnistvo = cbOznakaVlasnistva->findText(t("Vlasnistvo") + " - ", Qt::MatchStartsWith);
    if (vlasnistvo >= 0)
        cbOznakaVlasnistva->setCurrentIndex(vlasnistvo);
    // The shares of capital and the months of business are not read from the record but preset, as
    // wholly domestic capital and two full years. An entity that differs has to correct them after
    // the load.
    postavi("edtPorijekloKapitalaDomaci", QStringLiteral("100"));
    postavi("edtPorijekloKapitalaStrani", QStringLiteral("0"));
    postavi("edtBrojMjeseciPoslovanjaPrethodneGodine", QStringLiteral("12"));
    postavi("edtBrojMjeseciPoslovanjaTekuceGodine", QStringLiteral("12"));
    const QString kontakt = t("PrezimeKontaktOsobeKnjigovodstvo") + ' ' + t("ImeKontaktOsobeKnjigovodstvo");
    // The older layout shows the entity's own telephone, the newer one that of the contact person.
    // The fax comes from the entity in both.
    if (stari) {
        postavi("edtOsobaZaKontakt", t("OsobaZaKontakt"));
        postavi("edtTelefon", t("Telefon"));
        postavi("edtTelefax", t("Telefax"));
        postavi("edtEmailOsobeZaKontakt", t("EmailOsobeZaKontakt"));
    } else {
        postavi("edtImeKontaktOsobeKnjigovodstvo", kontakt);
        postavi("edtTelefonKontaktOsobeKnjigovodstvo", t("TelefonKontaktOsobeKnjigovodstvo"));
        postavi("edtTelefaxKontaktOsobeKnjigovodstvo", t("Telefax"));
        postavi("edtEmailKontaktOsobeKnjigovodstvo", t("EmailKontaktOsobeKnjigovodstvo"));
    }
    // The bookkeeping service is shown only when the record says one keeps the books; otherwise
    // the two fields keep their present content.
    if (t("Servis") == QLatin1String("1")) {
        postavi("edtKnjigovodstveniServisMB", t("MaticniBrojKnjigovodstvenogServisa"));
        postavi("edtKnjigovodstveniServisNaziv", t("NazivKnjigovodstvenogServisa"));
    }
    // A year box on its way to a number stops the refresh here (2010.01 first dates the balance
    // sheet at the end of this year).
    bool ok = false;
    const int godina = cbGodina->currentText().trimmed().toInt(&ok);
    if (!ok) {
        // On this way out the period of the profit and loss account, the signatures and the
        // employee counts keep their earlier values. In the older layout the date of the balance
        // sheet does too.
        if (!stari)
            postavi("edtBilancaNaDan", DatumObrasca(QDate(QDate::currentDate().year(), 12, 31)));
        return;
    }
    // The business year is taken as the calendar year: 2009 gives 31 December 2009 for the balance
    // sheet and 1 January to 31 December 2009 for the profit and loss account.
    postavi("edtBilancaNaDan", DatumObrasca(QDate(godina, 12, 31)));
    postavi("edtRacunOdDatuma", DatumObrasca(QDate(godina, 1, 1)));
    postavi("edtRacunDoDatuma", DatumObrasca(QDate(godina, 12, 31)));
    // Both signature lines get the same place, date and person: the entity's town, today's date
    // rather than one from the chosen year, and the responsible person.
    for (const char* k : {"edtRacunPotpisMjesto", "edtDodatnoPotpisMjesto"})
        postavi(k, t("Mjesto"));
    for (const char* k : {"edtRacunpotpisDatum", "edtDodatnoPotpisDatum"})
        postavi(k, DatumObrasca(QDate::currentDate()));
    for (const char* k : {"edtRacunPotpisOsoba", "edtDodatnoPotpisOsoba"})
        postavi(k, t("ImeOdgovorneOsobe"));
    postavi("edtDodatnoZaGodinu", cbGodina->currentText());
    // Without the right to view payroll the counts stay empty, with the reason.
    PopuniBrojeveZaposlenih(Veza(), framework::izvjestaj::reportEntityId(), godina, postavi);
}

// Collects the amounts from the edits anew at every call, so the result is a copy; changes to it
// reach the form only through PostaviIznose.
IznosiGfiPod TfrmGfiPodStariIzgled::Iznosi() const {
    return IznosiIzEdita(editi_, v2009::kBrojPozicija, v2009::kZadnjaSBiljeskom);
}

void TfrmGfiPodStariIzgled::PostaviIznose(const IznosiGfiPod& i) {
    IznosiUEdite(i, editi_, v2009::kBrojPozicija, v2009::kZadnjaSBiljeskom);
}

OpciPodaci TfrmGfiPodStariIzgled::Podaci() const {
    return PodaciIzKontrola(editi_, liste_, kvacice_, cbGodina->currentText());
}

// Empties the amounts by writing a newly made set over them; the general data is not touched.
void TfrmGfiPodStariIzgled::ObrisiPodatke() {
    PostaviIznose(IznosiGfiPod{});
}

// Works on a copy: the amounts are read from the form, passed through the v2009 check and written
// back as it leaves them.
void TfrmGfiPodStariIzgled::ProvjeriUpisaneIznose() {
    IznosiGfiPod i = Iznosi();
    v2009::ProvjeriUpisaneIznose(i);
    PostaviIznose(i);
}

// The sums come from what the edits hold at this moment, typed corrections included. Writing back
// also reaches the sum edits, since being disabled stops typing but not setText.
void TfrmGfiPodStariIzgled::DajZbrojeve() {
    IznosiGfiPod i = Iznosi();
    v2009::DajZbrojeve(i);
    PostaviIznose(i);
}

void TfrmGfiPodStariIzgled::btnUcitajClick() {
    const auto godina = GodinaObrasca(cbGodina->currentText());
    // A year that cannot be used is refused before the books are read, and the amounts in the form
    // stay unchanged.
    if (!godina) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina"));
        cbGodina->setFocus();
        return;
    }
    framework::HourglassCursor();
    // The destructor restores the cursor on leaving the method, also when reading the books
    // throws.
    struct Kursor {
        ~Kursor() { framework::NormalCursor(); }
    } kursor;
    // Starts from an empty set and not from Iznosi(), so amounts typed earlier do not mix with
    // those from the books. If the filling throws, PostaviIznose is not reached and the form keeps
    // what it had.
    IznosiGfiPod i;
    v2009::PopuniIzKnjiga(Veza(), framework::izvjestaj::reportEntityId(), *godina, i);
    PostaviIznose(i);
}

void TfrmGfiPodStariIzgled::btnPrikaziClick() {
    // A copy that the check below can change. The registration number is then put back into its
    // edit, so that the form shows the same value as the print.
    OpciPodaci podaci = Podaci();
    const QString poruka = v2009::ProvjeriOpcePodatke(podaci, izgled_);
    Edit(QStringLiteral("edtMaticniBroj"))->setText(podaci.value(QStringLiteral("edtMaticniBroj")));
    // The message informs but does not stop anything; the statement is printed after it is closed.
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    btnPrikazi->setEnabled(false);
    // Enables the button again on leaving the method, also after an exception. While the print is
    // being made it stays disabled, so a second click cannot start another one.
    struct Omoguci {
        QPushButton* gumb;
        ~Omoguci() { gumb->setEnabled(true); }
    } omoguci{btnPrikazi};
    // Has to come before Iznosi() is read for the print, otherwise a correction typed after the
    // last summing would appear beside outdated sums.
    DajZbrojeve();
    NaziviPozicija nazivi;
    // The names are read from the labels, so the print carries the wording on the screen. They are
    // stored from index 1, like the positions. The label is used without a test, which relies on
    // izgradiStavke having named one for each position.
    for (int n = 1; n <= v2009::kBrojPozicija; ++n)
        nazivi[size_t(n)] = findChild<QLabel*>("labAOP" + Oznaka(n))->text();
    // The report is opened here and closed by RepEnd, so whatever belongs in it must be written
    // between the two calls.
    framework::izvjestaj::RepBegin(v2009::kBrojPozicija, false);
    v2009::UpisiHtml(podaci, Iznosi(), nazivi, izgled_);
    // RepEnd may return no preview, hence the test. When there is one, its header is emptied and
    // its footer set to a single blank.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

// The mapping is opened by the position's code, the same text that names its row, and not by its
// number.
void TfrmGfiPodStariIzgled::KontaAOPClick(int n) {
    OtvoriMapiranje(Oznaka(n));
}

} // namespace ledger::gfipod
