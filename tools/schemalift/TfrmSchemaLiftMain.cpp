/*
 * Lets a user bring the schema of one PostgreSQL database to that of a reference database, through
 * a tabbed window whose pages gather the choices. Two Strana records, stara for the target and
 * nova for the reference, hold each side's connection fields, and spoji opens a fresh connection
 * from them when a handler needs the server. The constructor builds the pages in a fixed order,
 * then connects the signals, then proposes servers and a database. Pokreni turns the choices into
 * a run of IzvrsiNadogradnjuSheme and cleans up after a failure. The service and user pages work
 * through the same connection fields, apart from that run.
 */
#include "tools/schemalift/TfrmSchemaLiftMain.h"

#include "admin/SigurnosnaKopija.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace schemalift {

namespace {

// Stands in the read-only fields of page "SP i funkcije" while a side has no database;
// PrikaziIzabranuBazu puts it back when the name becomes empty.
const QString kNijeIzabrana = "[ baza nije izabrana ]";

// The change history of page "Verzije", newest first.
const char* const kVerzije[][2] = {
    {"15.06.2021.", "Provjera da naziv baze ne sadrži znak \"-\"."},
    {"", "            - Ako baza za nadogradnju nema kolonu "
         "PostavkeOpce.NeKoristi_IX_ObrtniciZaglavljaRadnaOrg, dodaje je"},
    {"08.01.2020.", "Dorada za izvoz logina na SQL serveru verzije 9 i veće."},
    {"13.12.2019.", "Dorada dohvata za SQL server 2014 (sysdiagrams)"},
    {"", "            - Dorada za PostavkeOpce.NeKoristi_IX_ObrtniciZaglavljaRadnaOrg"},
    {"21.12.2012.", "Dorada za obradu tipova char, nchar i varbinary (bili samo varchar i nvarchar)"},
    {"", "              te obradu novih tipova nvarchar(MAX), varchar(MAX) i varbinary(MAX) u SQL2008."},
    {"28.08.2012.", "U sekciji Servis dodano ažuriranje kolona UpdateServer koje su NULL."},
    {"19.06.2012.", "U sekciji Servis dodano ažuriranje kolona UpdateTime koje su NULL."},
    {"05.04.2012.", "Dorada i pomoć za transfer logina s jednog na drugi server."},
    {"21.09.2011.", "Zaštita pokretanja programa lozinkom."},
    {"", "            - Podešen raspored servisnih rutina."},
    {"08.09.2011.", "Detekcija SQL servera i instanci."},
    {"03.08.2011.", "Provjera da li su baze na istom serveru pri obradi storanih procedura i funkcija."},
    {"20.04.2011.", "Dodana mogućnost ponavljanja upita nakon ručnog ispravka podataka (kod relacija)."},
    {"01.04.2011.", "Dorada konekcije na baze, ispravljen problem s logiranjem zbog prazne lozinke."},
    {"29.09.2010.", "Uvedene datoteke za definiranje SQL-a:"},
    {"", "              SchemaLiftReferentna.txt - za SQL nad referentnom bazom"},
    {"", "              SchemaLiftPrije.txt      - za SQL prije nadogradnje"},
    {"", "              SchemaLiftNakon.txt      - za SQL nakon nadogradnje"},
    {"28.09.2010.", "Dodana mogućnost izvršenja SQL-a prije nadogradnje."},
    {"11.07.2010.", "Dodana detekcija korisnika na serveru i bazi."},
    {"08.07.2010.", "Dodana detekcija verzija servera."},
    {"20.06.2010.", "Riješena uporedba i nadogradnja storanih procedura i funkcija."},
    {"19.06.2010.", "Riješena detekcija redosljeda kolona."},
    {"16.06.2010.", "Riješena detekcija identity kolona (autoincrement)."},
    {"23.04.2010.", "Riješena detekcija i obrada indeksa."},
    {"19.04.2010.", "Dodana sekcija za servisiranje baze."},
    {"17.02.2010.", "Dodana mogućnost definiranja CommandTimeout nad odredišnom bazom."},
    {"06.05.2009.", "Dodana mogućnost izvršenja upisanog SQL-a nad referentnom bazom."},
    {"26.02.2009.", "Dodana mogućnost brisanja podataka iz TEMP tablica."},
    {"20.12.2008.", "Dodana mogućnost brisanja podataka iz pojedinih modula."},
    {"11.12.2008.", "Dorađena detekcija Unique/neUnique i Clustered/NonClustered indeksa."},
    {"08.12.2008.", "Dodana mogućnost brisanja svih podataka iz tablica baze za nadogradnju."},
    {"24.09.2008.",
     "Riješen problem s formiranjem novih kolona označenih kao NOT NULL u tablicama koje imaju stavke."},
    {"29.08.2008.",
     "Izvršenje ručno upisanog SQL-a nakon nadogradnje ili SQL-a upisanog u datoteku SchemaLift.txt."},
    {"22.08.2008.", "Detekcija i obrada Check Constraint (provjera Enforce for Replication i Enforce for "
                    "Insert or Update)."},
    {"21.08.2008.", "Dorada Indexa i razlikovanje od Primary Key i Unique Key."},
    {"30.05.2008.", "Detekcija i obrada computed kolona."},
    {"08.01.2008.", "Riješen problem s formiranjem novih kolona označenih kao NOT NULL."},
    {"30.05.2007.", "Detekcija i obrada Triggera."},
    {"21.03.2007.", "Brisanje svih Relacija, Primary Key PK_, Unique Key IX_, Index IX_."},
};

// The run options of page "Nadogradnja": name, caption, default.
struct OpcijaRada {
    // Both the widget's object name and its key in the map opcije. Handlers look the boxes up by
    // the same literal, and a key that is not there gives a null pointer, so a rename has to be
    // made in those lookups too.
    const char* ime;
    const char* naslov;
    // The state of the box at start-up; it is not kept from one start of the program to the next
    // here.
    bool ukljucena;
};
// The order here is the order of the boxes on the page. The entries cbNadogradnjaIzvrsiSQLPrije
// and cbNadogradnjaIzvrsiSQLNakon must stay, because izgradiNadogradnju makes the two SQL memos
// only when it meets these names and uses both memos afterwards.
const OpcijaRada kOpcije[] = {
    {"cbLog", "Zapiši log", true},
    {"cbRezi", "Ako je nova duljina polja manja od upisanih podataka, odreži višak teksta", false},
    {"cbBrisiSuvisneKolone",
     "Obriši suvišna polja u bazi za nadogradnju (koja ne postoje u referentnoj bazi)", false},
    {"cbBrisiSuvisneTablice",
     "Obriši suvišne tablice u bazi za nadogradnju (koje ne postoje u referentnoj bazi)", false},
    {"cbInfo", "Prikaži info prozor", true},
    {"cbNadogradiStoraneIFunkcije", "Nadogradi storane procedure i funkcije", true},
    {"cbProvjeriRedosljedKolona", "Provjeri redosljed kolona ", false},
    {"cbNadogradnjaIzvrsiSQLPrije", "PRIJE nadogradnje obavi ovaj SQL nad bazom za nadogradnju:", false},
    {"cbNadogradnjaIzvrsiSQLNakon", "NAKON nadogradnje obavi ovaj SQL nad bazom za nadogradnju:", false},
};

// Looks in the current working directory, not beside the program. A file that is missing or cannot
// be opened gives an empty text without any message, so the memo it feeds simply starts empty. The
// bytes are read as UTF-8.
QString procitajDatoteku(const QString& naziv) {
    QFile f(QDir::current().filePath(naziv));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The button is made without a parent; it gets one from the layout, at once or when that layout is
// set into a widget. The caller uses the returned pointer only to connect or rename the button.
QPushButton* gumb(QLayout* l, const QString& naslov) {
    auto* b = new QPushButton(naslov);
    l->addWidget(b);
    return b;
}

} // namespace

// Made once by izgradiServis and then shown and closed by PocniServis and ZavrsiServis for each
// task. The flags name a title bar but no close button, and WA_DeleteOnClose must not be set here,
// or the second task would use a freed window.
TfrmSchemaLiftProgress::TfrmSchemaLiftProgress(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmSchemaLiftProgress");
    // The one window serves every task: closing it only hides it.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("SERVIS BAZE");
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel("Obrada baze je u tijeku...", this);
    Label1->setAlignment(Qt::AlignCenter);
    l->addWidget(Label1);
    setFixedSize(217, 95);
}

// Shows the course of a run as well as the login transfer script. It frees itself when closed, so
// a new one is made for each use and whoever keeps a pointer to it has to allow for the window
// being gone.
TfrmSchemaLiftInfoGreske::TfrmSchemaLiftInfoGreske(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmSchemaLiftInfoGreske");
    setWindowTitle("INFORMACIJE O NADOGRADNJI BAZE");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(700, 500);
    auto* l = new QVBoxLayout(this);
    memoInfoGreske = new QPlainTextEdit;
    memoInfoGreske->setReadOnly(true);
    // Without wrapping, each logged statement or script line stays on one line, as it was written.
    memoInfoGreske->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(memoInfoGreske);
    auto* zatvori = new QPushButton("&Zatvori");
    zatvori->setDefault(true);
    l->addWidget(zatvori);
    connect(zatvori, &QPushButton::clicked, this, &QDialog::close);
}

// Builds the connection box of one side and stores its widgets in `s`. The lambdas below keep a
// reference to `s`, so it has to be one of the window's own members, which live as long as the
// widgets do; a local Strana would leave them dangling.
QWidget* TfrmSchemaLiftMain::strana(Strana& s, bool ciljna) {
    auto* g = new QGroupBox(ciljna ? "BAZA ZA NADOGRADNJU: " : "REFERENTNA BAZA: ");
    g->setObjectName(ciljna ? "gbBazaZaNadogradnju" : "gbReferentnaBaza");
    auto* f = new QFormLayout(g);
    s.server = new QComboBox;
    s.server->setEditable(true);
    s.server->setObjectName(ciljna ? "edtStaraServer" : "edtNovaServer");
    s.login = new QLineEdit("sa");
    s.login->setObjectName(ciljna ? "edtStaraLogin" : "edtNovaLogin");
    s.pass = new QLineEdit;
    s.pass->setEchoMode(QLineEdit::Password);
    s.pass->setObjectName(ciljna ? "edtStaraPass" : "edtNovaPass");
    s.baza = new QComboBox;
    s.baza->setObjectName(ciljna ? "cmbStaraBaza" : "cmbNovaBaza");
    auto* popis = new QPushButton("...");
    auto* red = new QHBoxLayout;
    red->addWidget(s.baza, 1);
    red->addWidget(popis);
    f->addRow("Server:", s.server);
    f->addRow("Login:", s.login);
    f->addRow("Pass:", s.pass);
    f->addRow("Baza:", red);
    s.opis = new QLabel;
    s.opis->setObjectName(ciljna ? "lblBazaZaNadogradnju" : "lblReferentnaBaza");
    s.opis->setWordWrap(true);
    f->addRow(s.opis);
    if (ciljna) {
        // A database that is not there yet is typed in and made at the start of the run.
        cbKreiraj = new QCheckBox("Ako baza ne postoji kreiraj je i spoji");
        cbKreiraj->setObjectName("cbKreiraj");
        f->addRow(cbKreiraj);
        // Only while the box is ticked may a name be typed that the list does not hold. Unticked,
        // the combo box takes names from its list alone.
        framework::On(cbKreiraj, &QCheckBox::toggled, this,
                      [this] { stara.baza->setEditable(cbKreiraj->isChecked()); });
        // Only the target has a timeout. The text is free, so it is read through vrijemeNaredbe,
        // which replaces what cannot be used.
        edtStaraCommandTimeout = new QLineEdit("120");
        edtStaraCommandTimeout->setObjectName("edtStaraCommandTimeout");
        auto* t = new QHBoxLayout;
        t->addWidget(edtStaraCommandTimeout);
        t->addWidget(new QLabel("sekundi"));
        f->addRow("CommandTimeout:", t);
    }
    // The list of databases is read only on request, since it needs a connection with the login
    // and password typed so far.
    framework::On(popis, &QPushButton::clicked, this, [this, &s] { cmbBazaEnter(s); });
    // The signal `activated` comes from the user's choice alone. Clearing and refilling the list
    // in cmbBazaEnter therefore does not start the server reads of cmbBazaChange for every
    // intermediate state.
    framework::On(s.baza, &QComboBox::activated, this, [this, &s] { cmbBazaChange(s); });
    // A new database's name typed in is the side's database too.
    framework::On(s.baza, &QComboBox::editTextChanged, this, [this, &s] { PrikaziOpis(s); });
    return g;
}

// The order of the izgradi calls is the order of the tabs, and page numbers are used as such
// elsewhere: 0 for "Baze", 4 for "Nadogradnja", 5 for "Servis". A page put in between would shift
// the checks in btnDaljeClick, PodesiNaziveKontrola and Pokreni.
TfrmSchemaLiftMain::TfrmSchemaLiftMain(QWidget* parent) : QWidget(parent) {
    setObjectName("TfrmSchemaLiftMain");
    setWindowTitle("SchemaLift – prijenos sheme iz referentne baze");
    setMinimumSize(750, 550);
    resize(900, 650);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget;
    glavni->addWidget(pcMain);

    izgradiBaze();
    izgradiPripremu();
    izgradiBrisanje();
    izgradiStorane();
    izgradiNadogradnju();
    izgradiServis();
    izgradiKorisnike();
    izgradiVerzije();
    izgradiDno(glavni);
    // Needs all the pages and the bottom bar, because it connects widgets that they create.
    poveziAkcije();
    // Comes after the pages, because PrikaziIzabranuBazu writes the proposed name into fields of
    // "SP i funkcije" and "Servis".
    ponudiBaze();
    pcMain->setCurrentIndex(0);
    // The first tab is already current, so setCurrentIndex(0) sends no currentChanged; without
    // this direct call the buttons of the bottom bar would not be set for the first page.
    PodesiNaziveKontrola(0);
}

void TfrmSchemaLiftMain::izgradiBaze() {
    // "Baze": the two connection sets and the servers' properties.
    auto* baze = new QWidget;
    auto* lb = new QVBoxLayout(baze);
    auto* setovi = new QHBoxLayout;
    setovi->addWidget(strana(stara, true));
    setovi->addWidget(strana(nova, false));
    lb->addLayout(setovi);
    auto* verzije = new QHBoxLayout;
    // Each side gets its own list of server properties, stored through the pointer `s`.
    // cmbBazaEnter fills it, and PrikaziKorisnike later copies rows from it to page "Korisnici".
    for (auto [s, naslov, ime] :
         {std::tuple{&stara, "VERZIJA SERVERA NADOGRADNJE:", "lbVerzijaServeraNadogradnja"},
          std::tuple{&nova, "VERZIJA REFERENTNOG SERVERA:", "lbVerzijaServeraReferentni"}}) {
        auto* g = new QGroupBox(naslov);
        auto* l = new QVBoxLayout(g);
        s->verzija = new QListWidget;
        s->verzija->setObjectName(ime);
        s->verzija->setFont(QFont("Monospace"));
        l->addWidget(s->verzija);
        verzije->addWidget(g);
    }
    lb->addLayout(verzije);
    baze->setObjectName("tsBaze");
    pcMain->addTab(baze, "Baze");
}

void TfrmSchemaLiftMain::izgradiPripremu() {
    // "Priprema".
    auto* priprema = new QWidget;
    auto* lp = new QVBoxLayout(priprema);
    cbPripremaReferentnaBaza = new QCheckBox("Prije nadogradnje obavi ovaj SQL nad REFERENTNOM bazom:");
    cbPripremaReferentnaBaza->setObjectName("cbPripremaReferentnaBaza");
    // The file is read once, when the window is built. Its text does not run by itself: the box
    // above starts unticked and is ticked either by the user or by btnDaljeClick when it adds a
    // statement of its own.
    memoPriprema = new QPlainTextEdit(procitajDatoteku("SchemaLiftReferentna.txt"));
    memoPriprema->setObjectName("memoPriprema");
    lp->addWidget(cbPripremaReferentnaBaza);
    lp->addWidget(memoPriprema);
    priprema->setObjectName("tsPriprema");
    pcMain->addTab(priprema, "Priprema");
}

void TfrmSchemaLiftMain::izgradiBrisanje() {
    // "Brisanje": the data deleted from the target, its backup and the temporary tables' rows.
    auto* brisanje = new QWidget;
    auto* lbr = new QVBoxLayout(brisanje);
    cbBrisiPodatke = new QCheckBox("UKLJUČI BRISANJE PODATAKA IZ BAZE ZA NADOGRADNJU");
    cbBrisiPodatke->setObjectName("cbBrisiPodatke");
    lbr->addWidget(cbBrisiPodatke);
    gbBrisanje = new QGroupBox;
    gbBrisanje->setObjectName("gbBrisanje");
    // Greyed until cbBrisiPodatke is ticked; cbBrisiPodatkeClick keeps the two in step. The boxes
    // inside keep their ticks while the group is greyed.
    gbBrisanje->setEnabled(false);
    auto* lg = new QVBoxLayout(gbBrisanje);
    rbBrisiPodatkeSve = new QRadioButton("Obriši sve podatke iz svih tablica");
    rbBrisiPodatkeSve->setObjectName("rbBrisiPodatkeSve");
    auto* rbModula = new QRadioButton("Obriši podatke iz pojedinih modula:");
    rbModula->setObjectName("rbBrisiPodatkeModula");
    // The choice by modules is the starting one, so ticking the deletion alone selects neither
    // every table nor any module.
    rbModula->setChecked(true);
    lg->addWidget(rbBrisiPodatkeSve);
    lg->addWidget(rbModula);
    pnlModuli = new QWidget;
    auto* lm = new QGridLayout(pnlModuli);
    // The boxes are added in the order of ModuliBrisanja, and brisanjeRada pairs box and module by
    // index, so nothing may be skipped or sorted here. The grid position comes from the number of
    // boxes already made: the fifth one finds 4 and goes to row 4 / 3 = 1, column 4 % 3 = 1.
    for (const ModulBrisanja& m : ModuliBrisanja()) {
        auto* cb = new QCheckBox(QString::fromUtf8(m.naslov));
        cb->setObjectName(m.ime);
        lm->addWidget(cb, static_cast<int>(moduliBrisanja.size()) / 3,
                      static_cast<int>(moduliBrisanja.size()) % 3);
        moduliBrisanja << cb;
    }
    lg->addWidget(pnlModuli);
    lbr->addWidget(gbBrisanje);
    // Stands outside the greyed group, so a backup can be asked for when no data is to be deleted.
    cbBackup = new QCheckBox("Napravi BACKUP baze za nadogradnju:");
    cbBackup->setObjectName("cbBackup");
    lbr->addWidget(cbBackup);
    lbr->addWidget(new QLabel("Obriši podatke iz TEMP tablica baze za nadogradnju:"));
    cbBrisiTempOsnovnaObracunAmortizacije = new QCheckBox("OsnovnaObracunAmortizacije");
    cbBrisiTempOsnovnaObracunAmortizacije->setObjectName("cbBrisiTempOsnovnaObracunAmortizacije");
    // Ticked from the start and outside gbBrisanje, so this choice is passed to the run as
    // brisiTemp whether or not the data deletion is switched on.
    cbBrisiTempOsnovnaObracunAmortizacije->setChecked(true);
    lbr->addWidget(cbBrisiTempOsnovnaObracunAmortizacije);
    lbr->addStretch();
    brisanje->setObjectName("tsBrisanje");
    pcMain->addTab(brisanje, "Brisanje");
}

void TfrmSchemaLiftMain::izgradiStorane() {
    // "SP i funkcije".
    auto* storane = new QWidget;
    auto* ls = new QVBoxLayout(storane);
    auto* fs = new QFormLayout;
    edtStoraneBazaReferentna = new QLineEdit(kNijeIzabrana);
    edtStoraneBazaZaNadogradnju = new QLineEdit(kNijeIzabrana);
    for (QLineEdit* e : {edtStoraneBazaReferentna, edtStoraneBazaZaNadogradnju})
        e->setReadOnly(true);
    fs->addRow("Referentna baza:", edtStoraneBazaReferentna);
    fs->addRow("Baza za nadogradnju:", edtStoraneBazaZaNadogradnju);
    ls->addLayout(fs);
    auto* liste = new QHBoxLayout;
    // The pairs hold the addresses of the member pointers, so the loop can store each new list
    // into its member while it builds the two boxes alike.
    for (auto [lista, naslov] :
         {std::pair{&lbStoraneSP, "STORANE PROCEDURE:"}, std::pair{&lbStoraneFN, "FUNKCIJE:"}}) {
        auto* g = new QGroupBox(naslov);
        auto* l = new QVBoxLayout(g);
        *lista = new QListWidget;
        l->addWidget(*lista);
        liste->addWidget(g);
    }
    ls->addLayout(liste);
    auto* gbPregled = new QGroupBox("Pregled storanih procedura i funkcija:");
    auto* lpr = new QHBoxLayout(gbPregled);
    // Only this radio button is kept. The other one is its sole neighbour in the group, so "not
    // checked" here is read as the choice of surplus routines in btnStoraneProvjeriClick.
    rbStoraneRazlicite = new QRadioButton("koje su različite [R] ili nedostaju [N] u bazi za nadogradnju");
    rbStoraneRazlicite->setChecked(true);
    lpr->addWidget(rbStoraneRazlicite);
    lpr->addWidget(new QRadioButton("koje su suvišne [S] u bazi za nadogradnju"));
    auto* provjeri = gumb(lpr, "Pr&ovjeri");
    ls->addWidget(gbPregled);
    storane->setObjectName("tsStorane");
    pcMain->addTab(storane, "SP i funkcije");
    framework::On(provjeri, &QPushButton::clicked, this, [this] { btnStoraneProvjeriClick(); });
}

void TfrmSchemaLiftMain::izgradiNadogradnju() {
    // "Nadogradnja": the run's options and the SQL before and after.
    auto* nadogradnja = new QWidget;
    auto* ln = new QVBoxLayout(nadogradnja);
    ln->addWidget(new QLabel("<b>NADOGRADNJA BAZE</b>"));
    for (const OpcijaRada& o : kOpcije) {
        auto* cb = new QCheckBox(QString::fromUtf8(o.naslov));
        cb->setObjectName(o.ime);
        cb->setChecked(o.ukljucena);
        // From here on the boxes are reached through the map by name, not through members of their
        // own.
        opcije.insert(o.ime, cb);
        ln->addWidget(cb);
        // Each SQL memo goes right under the box that switches it on. Its text is passed to the
        // run only when that box is ticked, even if the file filled it.
        if (QString(o.ime) == "cbNadogradnjaIzvrsiSQLPrije")
            ln->addWidget(memoNadogradnjaPrije = new QPlainTextEdit(procitajDatoteku("SchemaLiftPrije.txt")));
        if (QString(o.ime) == "cbNadogradnjaIzvrsiSQLNakon")
            ln->addWidget(memoNadogradnjaNakon = new QPlainTextEdit(procitajDatoteku("SchemaLiftNakon.txt")));
    }
    memoNadogradnjaPrije->setObjectName("memoNadogradnjaPrije");
    memoNadogradnjaNakon->setObjectName("memoNadogradnjaNakon");
    nadogradnja->setObjectName("tsNadogradnja");
    pcMain->addTab(nadogradnja, "Nadogradnja");
}

void TfrmSchemaLiftMain::izgradiServis() {
    // "Servis": the service tasks on the target database.
    auto* servis = new QWidget;
    auto* lsv = new QVBoxLayout(servis);
    lsv->addWidget(new QLabel("<b>SERVISIRANJE BAZE</b>"));
    // Makes one titled row with a label, the given field and a button, and returns the button so
    // that its action can be connected below, after all the rows exist.
    auto red = [&](const QString& grupa, const QString& naslov, QWidget* polje) {
        auto* g = new QGroupBox(grupa);
        auto* l = new QHBoxLayout(g);
        l->addWidget(new QLabel(naslov));
        l->addWidget(polje, 1);
        lsv->addWidget(g);
        return gumb(l, "Pokreni");
    };
    edtServisReindeksBaza = new QLineEdit;
    cmbServisReindeksTablica = new QComboBox;
    edtServisStatistikaBaza = new QLineEdit;
    cmbServisStatistikaTablica = new QComboBox;
    edtServisShrinkBaza = new QLineEdit;
    // The database the tasks run on is named here, not typed: the fields are greyed, as the rest
    // of the page while a task runs.
    for (QLineEdit* e : {edtServisReindeksBaza, edtServisStatistikaBaza, edtServisShrinkBaza})
        e->setEnabled(false);
    auto* reindeksBaze = red("REINDEKSIRANJE: ", "Reindeksiranje baze:", edtServisReindeksBaza);
    auto* reindeksTablice = red("REINDEKSIRANJE: ", "Reindeksiranje tablice:", cmbServisReindeksTablica);
    auto* statistikaBaze = red("AŽURIRANJE STATISTIKE: ", "Ažur. statistike baze:", edtServisStatistikaBaza);
    auto* statistikaTablice =
        red("AŽURIRANJE STATISTIKE: ", "Ažur. statistike tablice:", cmbServisStatistikaTablica);
    auto* sazimanje = red("SAŽIMANJE BAZE:", "Sažimanje baze:", edtServisShrinkBaza);
    auto* ostalo = new QGroupBox("OSTALO:");
    auto* lo = new QGridLayout(ostalo);
    dtpServisAzurirajUpdateTime = new framework::TKWDateEdit;
    dtpServisAzurirajUpdateTime->setObjectName("dtpServisAzurirajUpdateTime");
    dtpServisAzurirajUpdateTime->setText("01.01.2010");
    edtServisAzurirajUpdateServer = new QLineEdit;
    edtServisAzurirajUpdateServer->setObjectName("edtServisAzurirajUpdateServer");
    lo->addWidget(
        new QLabel("U bazi za nadogradnju sve kolone UpdateTime koje su NULL ažuriraj s ovim datumom:"), 0,
        0);
    lo->addWidget(dtpServisAzurirajUpdateTime, 0, 1);
    auto* azurirajVrijeme = new QPushButton("Ažuriraj");
    azurirajVrijeme->setObjectName("btnServisAzurirajUpdateTime");
    lo->addWidget(azurirajVrijeme, 0, 2);
    lo->addWidget(
        new QLabel("U bazi za nadogradnju sve kolone UpdateServer koje su NULL ažuriraj s nazivom servera:"),
        1, 0);
    lo->addWidget(edtServisAzurirajUpdateServer, 1, 1);
    auto* azurirajServer = new QPushButton("Ažuriraj");
    azurirajServer->setObjectName("btnServisAzurirajUpdateServer");
    lo->addWidget(azurirajServer, 1, 2);
    auto* ucitajServer = new QPushButton("R");
    ucitajServer->setObjectName("btnServisUcitajUpdateServer");
    ucitajServer->setToolTip("Učitaj naziv SQL servera iz PostavkeServer");
    lo->addWidget(ucitajServer, 1, 3);
    lsv->addWidget(ostalo);
    lsv->addStretch();
    servis->setObjectName("tsServis");
    pcMain->addTab(servis, "Servis");
    // Kept so that IzvrsiServisnuNaredbu can grey the whole page while a task runs.
    tsServis = servis;
    // One window for all the tasks, owned by the main window through its parent.
    frmSchemaLiftProgress = new TfrmSchemaLiftProgress(this);
    framework::On(reindeksBaze, &QPushButton::clicked, this, [this] {
        // PostgreSQL accepts in REINDEX DATABASE only the name of the database the connection is
        // in, so this field has to name the database that spoji(stara) opens. The name goes
        // through alati::Ime for the statement, while the title shows it plain.
        const QString baza = edtServisReindeksBaza->text();
        IzvrsiServisnuNaredbu("REINDEX DATABASE " + alati::Ime(baza), "REINDEX DATABASE " + baza,
                              "Reindeksiranje baze je završeno!");
    });
    framework::On(reindeksTablice, &QPushButton::clicked, this, [this] {
        const QString tablica = cmbServisReindeksTablica->currentText();
        if (tablica.isEmpty()) {
            framework::WarningBox("Nije izabrana tablica za reindeksiranje!");
            return;
        }
        // The table's name is put into the statement as it stands. It comes from the server as
        // regclass text in NapuniTabliceServisa, which already carries quotes and a schema where
        // the name needs them; quoting it again would change the name.
        IzvrsiServisnuNaredbu("REINDEX TABLE " + tablica, "REINDEX TABLE " + tablica,
                              "Reindeksiranje tablice " + tablica + " je završeno!");
        // Back to the blank first entry, so another press asks for a table instead of repeating
        // the same one.
        cmbServisReindeksTablica->setCurrentIndex(0);
    });
    framework::On(statistikaBaze, &QPushButton::clicked, this, [this] {
        // ANALYZE without a table covers the database of the connection, so the name appears only
        // in the title of the progress window.
        IzvrsiServisnuNaredbu("ANALYZE", "ANALYZE " + edtServisStatistikaBaza->text(),
                              "Ažuriranje statistike baze je završeno!");
    });
    framework::On(statistikaTablice, &QPushButton::clicked, this, [this] {
        const QString tablica = cmbServisStatistikaTablica->currentText();
        if (tablica.isEmpty()) {
            framework::WarningBox("Nije izabrana tablica za ažuriranje statistike!");
            return;
        }
        IzvrsiServisnuNaredbu("ANALYZE " + tablica, "ANALYZE " + tablica,
                              "Ažuriranje statistike tablice " + tablica + " je završeno!");
        cmbServisStatistikaTablica->setCurrentIndex(0);
    });
    framework::On(sazimanje, &QPushButton::clicked, this, [this] {
        // Like ANALYZE it works on the connected database and takes no name. PostgreSQL refuses
        // VACUUM inside a transaction block, so the connection used for it must not have one open.
        IzvrsiServisnuNaredbu("VACUUM FULL", "VACUUM FULL " + edtServisShrinkBaza->text(),
                              "Sažimanje baze je završeno!");
    });
    framework::On(azurirajVrijeme, &QPushButton::clicked, this,
                  [this] { btnServisAzurirajUpdateTimeClick(); });
    framework::On(azurirajServer, &QPushButton::clicked, this,
                  [this] { btnServisAzurirajUpdateServerClick(); });
    framework::On(ucitajServer, &QPushButton::clicked, this, [this] { btnServisUcitajUpdateServerClick(); });
}

void TfrmSchemaLiftMain::izgradiKorisnike() {
    // "Korisnici": the logins of both servers, the users of both databases, the transfer script.
    auto* korisnici = new QWidget;
    auto* lk = new QGridLayout(korisnici);
    // Describes one of the four boxes of the page, so that a single loop can build them. `g`
    // points at the member that receives the widgets; the strings are the caption and the object
    // names.
    struct OpisGrupe {
        GrupaKorisnika* g;
        const char* naslov;
        const char* popis;
        const char* baza; // the users' groups: the database's field; the logins': the server lines
    };
    const OpisGrupe grupe[] = {
        {&loginiNadogradnja, "LOGIN NA NADOGRAĐENOM (NOVOM) SERVERU:", "lbKorisniciServerNadogradnjaPopis",
         "lbKorisniciServerNadogradnja"},
        {&loginiReferentni, "LOGIN NA REFERENTNOM (STAROM) SERVERU:", "lbKorisniciServerReferentniPopis",
         "lbKorisniciServerReferentni"},
        {&korisniciNadogradnja, "KORISNICI NADOGRAĐENE (NOVE) BAZE:", "lbKorisniciBazaNadogradnjaPopis",
         "edtKorisniciBazaNadogradnja"},
        {&korisniciReferentni, "KORISNICI REFERENTNE (STARE) BAZE:", "lbKorisniciBazaReferentnaPopis",
         "edtKorisniciBazaReferentna"},
    };
    int mjesto = 0;
    // The first two boxes fill row 0 and the other two row 1: the third has mjesto 2 and goes to
    // row 2 / 2 = 1, column 2 % 2 = 0. The transfer box below takes row 2 across both columns.
    for (const OpisGrupe& o : grupe) {
        auto* box = new QGroupBox(QString::fromUtf8(o.naslov));
        auto* l = new QVBoxLayout(box);
        // The group is told by its address. The login boxes get `serveri` and no `baza`, the user
        // boxes the reverse, so code that handles a group may touch only the one that its kind
        // has; PrikaziKorisnike and the button handlers keep to this.
        if (o.g == &loginiNadogradnja || o.g == &loginiReferentni) {
            l->addWidget(o.g->serveri = new QListWidget);
            o.g->serveri->setObjectName(o.baza);
            o.g->serveri->setMaximumHeight(48);
            o.g->serveri->setFont(QFont("Monospace"));
        } else {
            auto* b = new QHBoxLayout;
            b->addWidget(new QLabel("Baza:"));
            b->addWidget(o.g->baza = new QLineEdit);
            o.g->baza->setReadOnly(true);
            o.g->baza->setObjectName(o.baza);
            l->addLayout(b);
        }
        l->addWidget(o.g->popis = new QListWidget);
        o.g->popis->setObjectName(o.popis);
        auto* red = new QHBoxLayout;
        red->addWidget(new QLabel("Na:"));
        red->addWidget(o.g->na = new QLineEdit);
        red->addWidget(new QLabel("Pw:"));
        red->addWidget(o.g->pw = new QLineEdit);
        o.g->pw->setEchoMode(QLineEdit::Password);
        o.g->dodaj = gumb(red, "Dodaj");
        o.g->obrisi = gumb(red, "Obriši");
        l->addLayout(red);
        lk->addWidget(box, mjesto / 2, mjesto % 2);
        ++mjesto;
    }
    // A database user is a login of the server taken into the database's users; taking one out
    // is the users screen's work in the program.
    korisniciNadogradnja.obrisi->setEnabled(false);
    korisniciReferentni.obrisi->setEnabled(false);
    auto* gbTransfer = new QGroupBox("Transfer logina na server:");
    auto* lt = new QHBoxLayout(gbTransfer);
    auto* generiraj = gumb(lt, "&Generiraj SQL za transfer");
    auto* pomoc = gumb(lt, "?");
    auto* osvjezi = gumb(lt, "&Osvježi podatke");
    lk->addWidget(gbTransfer, 2, 0, 1, 2);
    korisnici->setObjectName("tsKorisnici");
    pcMain->addTab(korisnici, "Korisnici");
    framework::On(generiraj, &QPushButton::clicked, this,
                  [this] { btnKorisniciGenerirajSQLZaTransferClick(); });
    framework::On(osvjezi, &QPushButton::clicked, this, [this] { PrikaziKorisnike(); });
    framework::On(pomoc, &QPushButton::clicked, this, [this] { btnHelpTransferLoginaClick(); });
}

void TfrmSchemaLiftMain::izgradiVerzije() {
    // "Verzije".
    auto* verzijeStr = new QWidget;
    auto* lv = new QVBoxLayout(verzijeStr);
    lv->addWidget(new QLabel("Verzije programa:"));
    QStringList povijest;
    // An entry without a date continues the one above it: only its text is added, with the indent
    // it already has. A dated one becomes "20.04.2011. - " followed by its text.
    for (const auto& v : kVerzije)
        povijest << (QString(v[0]).isEmpty() ? QString::fromUtf8(v[1])
                                             : QString(v[0]) + " - " + QString::fromUtf8(v[1]));
    auto* memoVerzije = new QPlainTextEdit(povijest.join('\n') + "\n");
    memoVerzije->setReadOnly(true);
    lv->addWidget(memoVerzije);
    verzijeStr->setObjectName("tsVerzije");
    pcMain->addTab(verzijeStr, "Verzije");
}

void TfrmSchemaLiftMain::izgradiDno(QVBoxLayout* glavni) {
    // The bottom bar.
    auto* dno = new QHBoxLayout;
    labProgress = new QLabel;
    dno->addWidget(labProgress, 1);
    pbProgress = new QProgressBar;
    // The scale matches the stages 1 to 24 that the run reports; 0 is the idle state. The bar is
    // visible only during IzvrsiNadogradnjuSheme.
    pbProgress->setRange(0, 24);
    pbProgress->hide();
    dno->addWidget(pbProgress);
    btnPovratak = gumb(dno, "&Povratak");
    btnDalje = gumb(dno, "&Dalje");
    btnKrajRada = gumb(dno, "&Kraj rada");
    glavni->addLayout(dno);
}

void TfrmSchemaLiftMain::poveziAkcije() {
    // The three boxes share one check, since the conflict can arise by ticking them in any order:
    // SQL that runs after the upgrade might read columns or tables that the upgrade has removed by
    // then.
    for (const char* ime : {"cbNadogradnjaIzvrsiSQLNakon", "cbBrisiSuvisneKolone", "cbBrisiSuvisneTablice"})
        framework::On(opcije[ime], &QCheckBox::clicked, this, [this] {
            if (opcije["cbNadogradnjaIzvrsiSQLNakon"]->isChecked() &&
                (opcije["cbBrisiSuvisneKolone"]->isChecked() ||
                 opcije["cbBrisiSuvisneTablice"]->isChecked()) &&
                framework::AskYesNo(
                    "Istovremeno je uključeno brisanje suvišnih kolona/tablica i izvršenje SQL upita.\r\n\r\n"
                    "Ako SQL obavlja ažuriranje iz starih kolona/tablica\r\n"
                    "iste će biti obrisane prije nego se ažuriranje obavi!\r\n\r\n"
                    "Želite isključiti brisanje suvišnih kolona/tablica?",
                    framework::MessageKind::Information) == QMessageBox::Yes) {
                // Only a Yes changes anything; otherwise both choices stand. The boxes are
                // connected by `clicked`, which setChecked does not send, so this does not ask the
                // question again.
                opcije["cbBrisiSuvisneKolone"]->setChecked(false);
                opcije["cbBrisiSuvisneTablice"]->setChecked(false);
            }
        });
    // The handler sets the state from the boxes and not from the click itself, so calling it for
    // the backup box too does no more than apply the same state again.
    for (QCheckBox* cb : {cbBrisiPodatke, cbBackup})
        framework::On(cb, &QCheckBox::clicked, this, [this] { cbBrisiPodatkeClick(); });
    // With everything to be deleted, single modules have no meaning: their ticks are removed as
    // well as greyed, so brisanjeRada returns no prefixes next to `sve`. Going back to the modules
    // leaves them unticked.
    framework::On(rbBrisiPodatkeSve, &QRadioButton::toggled, this, [this] {
        const bool sve = rbBrisiPodatkeSve->isChecked();
        if (sve)
            for (QCheckBox* cb : moduliBrisanja)
                cb->setChecked(false);
        pnlModuli->setEnabled(!sve);
    });
    framework::On(btnDalje, &QPushButton::clicked, this, [this] { btnDaljeClick(); });
    framework::On(btnPovratak, &QPushButton::clicked, this, [this] { btnPovratakClick(); });
    framework::On(btnKrajRada, &QPushButton::clicked, this, [this] { btnKrajRadaClick(); });
    // Serves both the tabs and the buttons of the bottom bar, since both change pages through
    // pcMain. The bar is set anew for each page, however it was reached.
    framework::On(pcMain, &QTabWidget::currentChanged, this, [this] {
        PodesiNaziveKontrola(pcMain->currentIndex());
        // The proposed database's tables are read when its page is first opened with a password
        // typed: its list on page "Baze" need not have been read for a table's task.
        if (pcMain->currentWidget()->objectName() == QLatin1String("tsServis") &&
            cmbServisReindeksTablica->count() == 0 && !stara.pass->text().isEmpty())
            NapuniTabliceServisa();
    });
    // The lambdas take `ciljna` by value, because the loop variable is gone when a button is
    // pressed. The group is chosen again inside the handlers.
    for (bool ciljna : {true, false}) {
        GrupaKorisnika& l = ciljna ? loginiNadogradnja : loginiReferentni;
        framework::On(l.dodaj, &QPushButton::clicked, this, [this, ciljna] { btnLoginDodajClick(ciljna); });
        framework::On(l.obrisi, &QPushButton::clicked, this, [this, ciljna] { btnLoginObrisiClick(ciljna); });
        framework::On((ciljna ? korisniciNadogradnja : korisniciReferentni).dodaj, &QPushButton::clicked,
                      this, [this, ciljna] { btnKorisnikBazeDodajClick(ciljna); });
    }
}

void TfrmSchemaLiftMain::ponudiBaze() {
    // Start-up: the servers offered on both sides, the data folder's chosen with its login (else
    // "(local)"), its database proposed as the one to upgrade.
    const alati::PostavkeMape mapa = alati::ProcitajPostavkeMape();
    // "(local)" is added after the servers found, and the data folder's server only when it is not
    // in the list yet, so it is not offered twice.
    QStringList serveri;
    alati::DohvatiPopisSQLServera(serveri);
    serveri << "(local)";
    if (!mapa.server.isEmpty() && !serveri.contains(mapa.server))
        serveri << mapa.server;
    // With no server in the data folder the last entry is chosen, which is then "(local)": for two
    // found servers that is index 3 - 1 = 2. Otherwise indexOf finds the name, because it was
    // added above if it was missing. The description is connected only after the choice is set, so
    // filling the list does not call it.
    for (Strana* s : {&stara, &nova}) {
        s->server->addItems(serveri);
        s->server->setCurrentIndex(
            static_cast<int>(mapa.server.isEmpty() ? serveri.size() - 1 : serveri.indexOf(mapa.server)));
        if (!mapa.login.isEmpty())
            s->login->setText(mapa.login);
        framework::On(s->server, &QComboBox::currentTextChanged, this, [this, s] { PrikaziOpis(*s); });
    }
    // The proposal goes to the target alone. The reference starts without a database, so
    // ProvjeriIzborBaza holds the user on the first page until one is chosen.
    if (!mapa.baza.isEmpty()) {
        stara.baza->addItem(mapa.baza);
        stara.baza->setCurrentIndex(0);
    }
    // The proposed database is the one the pages name until another is chosen: a service task
    // started without opening the list works on it.
    for (Strana* s : {&stara, &nova})
        PrikaziIzabranuBazu(*s);
}

// Page 0 shows only "Dalje", pages 1 to 3 "Povratak" and "Dalje", page 4 all three buttons, and
// pages 5 to 7 "Povratak" and "Kraj rada". On page 4 "Dalje" reads "Pokreni" in bold, which is
// where btnDaljeClick starts the run instead of turning the page.
void TfrmSchemaLiftMain::PodesiNaziveKontrola(int stranica) {
    // Baze, Priprema, Brisanje, SP i funkcije, Nadogradnja, Servis, Korisnici, Verzije.
    btnPovratak->setVisible(stranica > 0);
    btnDalje->setVisible(stranica <= 4);
    btnKrajRada->setVisible(stranica >= 4);
    btnDalje->setText(stranica == 4 ? "&Pokreni" : "&Dalje");
    QFont f = btnDalje->font();
    f.setBold(stranica == 4);
    btnDalje->setFont(f);
}

// Opens a new connection from the fields as they are at this moment and hands its ownership to the
// caller; it ends with the returned pointer. Nothing is cached, so a changed server or password
// counts from the next call on. Callers that must go on after a failed connection catch the
// exception around this call.
std::unique_ptr<alati::Veza> TfrmSchemaLiftMain::spoji(const Strana& s, bool sTimeoutom) {
    auto v = std::make_unique<alati::Veza>();
    v->Open(alati::ParametriVeze(s.server->currentText(), s.baza->currentText(), s.login->text(),
                                 s.pass->text()));
    // Asked for with `sTimeoutom` where long statements run on the target. Other connections,
    // among them those to the reference, keep the default of alati::Veza, since the field belongs
    // to the target's side.
    if (sTimeoutom)
        v->CommandTimeout = vrijemeNaredbe();
    return v;
}

// Returns the timeout in seconds, at least 1. " 300 " gives 300; an empty text, "abc", "0", "-5"
// or a number too large for int gives 120, and the field is rewritten so that the user sees the
// value in force.
int TfrmSchemaLiftMain::vrijemeNaredbe() {
    bool ok = false;
    const int sekundi = edtStaraCommandTimeout->text().trimmed().toInt(&ok);
    if (ok && sekundi > 0)
        return sekundi;
    edtStaraCommandTimeout->setText("120");
    return 120;
}

// Collects every objection before it shows one box, so two empty sides are reported together. Each
// line starts with a line break and trimmed() drops the first of them. Returns true only when
// there was no objection.
bool TfrmSchemaLiftMain::ProvjeriIzborBaza() {
    QString prigovor;
    // Each side connects to its name trimmed: the two are compared so too.
    const QString s = stara.baza->currentText().trimmed(), n = nova.baza->currentText().trimmed();
    if (s.isEmpty())
        prigovor += "\n- Nije izabrana baza za nadogradnju.";
    if (n.isEmpty())
        prigovor += "\n- Nije izabrana referentna baza.";
    // The same database name is allowed on two different servers. Two empty names are equal too,
    // but they are already reported above, hence the test for an empty name.
    if (!s.isEmpty() && s == n &&
        stara.server->currentText().trimmed() == nova.server->currentText().trimmed())
        prigovor += "\n- Baza za nadogradnju mora biti različita od referentne.";
    // A name such as "firma-2021" is refused on either side, also when it is only being typed in
    // for a database yet to be made.
    if (s.contains('-') || n.contains('-'))
        prigovor += "\n- Naziv baze ne može sadržavati znak \"-\".";
    if (!prigovor.isEmpty())
        framework::WarningBox(prigovor.trimmed());
    return prigovor.isEmpty();
}

void TfrmSchemaLiftMain::btnDaljeClick() {
    const int stranica = pcMain->currentIndex();
    // Page 4 is "Nadogradnja", where this button carries the caption "Pokreni". Pokreni decides
    // itself whether to move on, so the page is not turned here.
    if (stranica == 4) {
        Pokreni();
        return;
    }
    if (stranica == 0 && !ProvjeriIzborBaza()) {
        stara.pass->setFocus();
        return;
    }
    // bazaJosNePostoji is asked before spoji, and the order matters: a database that is still to
    // be made cannot be connected to. to_regclass gives NULL instead of an error when there is no
    // such table, so the test yields 0 and the whole step is passed by.
    if (stranica == 0 && !bazaJosNePostoji() &&
        spoji(stara)->ExecuteScalar("SELECT (to_regclass('postavkeopce') IS NOT NULL)::int").toInt() == 1) {
        // An installation that switched the craftsmen's unique key off has it removed from the
        // reference before the upgrade, so that the upgrade does not bring it back.
        auto v = spoji(stara, true);
        // IF NOT EXISTS lets the page be passed again, or a database that already has the column
        // go through, without an error. When the column cannot be added the page stays, because
        // the query below needs it.
        try {
            v->Execute("ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS "
                       "NeKoristi_IX_ObrtniciZaglavljaRadnaOrg smallint");
        } catch (const std::exception&) {
            framework::WarningBox(
                "Neuspjelo dodavanje kolone PostavkeOpce.NeKoristi_IX_ObrtniciZaglavljaRadnaOrg u bazu za "
                "nadogradnju.");
            return;
        }
        if (v->ExecuteScalar("SELECT NeKoristi_IX_ObrtniciZaglavljaRadnaOrg FROM PostavkeOpce LIMIT 1")
                .toInt() == 1) {
            // The statement goes into the memo and not straight to the server, so the user sees it
            // and it runs only with the upgrade. IF EXISTS lets it pass when the reference has no
            // such key, or when the line stands in the memo twice after going back and forth.
            memoPriprema->appendPlainText(
                "ALTER TABLE ObrtniciZaglavlja DROP CONSTRAINT IF EXISTS IX_ObrtniciZaglavljaRadnaOrg;");
            // Without the tick Pokreni would leave the memo's text unused.
            cbPripremaReferentnaBaza->setChecked(true);
        }
    }
    pcMain->setCurrentIndex(stranica + 1);
}

// Tells whether the target is one that the run is to make. Without the tick the answer is false
// and the server is not asked, so a missing database then shows up as a failed connection.
bool TfrmSchemaLiftMain::bazaJosNePostoji() {
    if (!cbKreiraj->isChecked())
        return false;
    auto v = std::make_unique<alati::Veza>();
    // Connects to "postgres", since the target itself may not be there. The name is compared
    // exactly, upper and lower case included, with the blanks around it removed as Pokreni does
    // before it makes the database.
    v->Open(alati::ParametriVeze(stara.server->currentText(), "postgres", stara.login->text(),
                                 stara.pass->text()));
    return v->ExecuteScalar("SELECT count(*) FROM pg_catalog.pg_database WHERE datname = " +
                            rtl::QuotedStr(stara.baza->currentText().trimmed()))
               .toInt() == 0;
}

// Keeps the deletion and the SQL after the upgrade from being on together: turning the deletion on
// unticks the SQL and greys its box until the deletion is turned off. The tick is not brought back
// then. The message appears only when a tick was really removed.
void TfrmSchemaLiftMain::cbBrisiPodatkeClick() {
    QCheckBox* nakon = opcije["cbNadogradnjaIzvrsiSQLNakon"];
    if (cbBrisiPodatke->isChecked() && nakon->isChecked()) {
        nakon->setChecked(false);
        framework::ShowMessage("Pošto ste izabrali brisanje podataka, isključeno je izvršenje SQL upita.");
    }
    nakon->setEnabled(!cbBrisiPodatke->isChecked());
    gbBrisanje->setEnabled(cbBrisiPodatke->isChecked());
}

// Reads the deletion page into the form that the run takes. `sve` and the prefixes are filled even
// when brisiPodatke is false, because the boxes of a greyed group keep their state.
BrisanjePodataka TfrmSchemaLiftMain::brisanjeRada() const {
    BrisanjePodataka b;
    b.brisiPodatke = cbBrisiPodatke->isChecked();
    b.sve = rbBrisiPodatkeSve->isChecked();
    // Box `i` belongs to module `i`, as izgradiBrisanje added them. A module may cover several
    // prefixes, and the lists of all ticked modules are joined into one.
    for (int i = 0; i < moduliBrisanja.size(); ++i)
        if (moduliBrisanja[i]->isChecked())
            b.prefiksi << ModuliBrisanja()[i].prefiksi;
    b.brisiTemp = cbBrisiTempOsnovnaObracunAmortizacije->isChecked();
    return b;
}

void TfrmSchemaLiftMain::btnKrajRadaClick() {
    close();
}

void TfrmSchemaLiftMain::btnPovratakClick() {
    if (pcMain->currentIndex() > 0)
        pcMain->setCurrentIndex(pcMain->currentIndex() - 1);
}

// Reads the databases and the version from the server into the side, then restores the choice. The
// choice has to be saved first, because clear() would lose it. A name that is no longer in a list
// without typing gives findText -1, so the side ends with no database and its fields show
// kNijeIzabrana.
void TfrmSchemaLiftMain::cmbBazaEnter(Strana& s) {
    const QString izabrana = s.baza->currentText();
    s.baza->clear();
    s.baza->addItems(
        alati::NapuniPopisBaza(s.server->currentText(), s.login->text(), s.pass->text(), false, false));
    // A list that is not edited takes only a database it holds: none other is chosen in its place.
    if (s.baza->isEditable())
        s.baza->setCurrentText(izabrana);
    else
        s.baza->setCurrentIndex(s.baza->findText(izabrana));
    // Row positions in this list matter, since PrikaziKorisnike takes two of them for page
    // "Korisnici". Setting the choice above sends no `activated`, which is why cmbBazaChange is
    // called directly at the end.
    s.verzija->clear();
    s.verzija->addItems(
        alati::PrikaziVerzijuServera(s.server->currentText(), s.pass->text(), s.login->text()));
    // The database chosen before (or proposed by the data folder) stays chosen.
    cmbBazaChange(s);
}

// Called for each change of the typed text, so it sets the label and nothing more; the server is
// read in cmbBazaChange, when a name is chosen.
void TfrmSchemaLiftMain::PrikaziOpis(Strana& s) {
    s.opis->setText(alati::OpisStrane(s.server->currentText(), s.baza->currentText()));
}

// Copies the chosen name to the pages that show it, without a connection, so that ponudiBaze can
// use it at start-up before a password is typed. The side is told by address, so `s` has to be
// stara or nova itself, not a copy.
void TfrmSchemaLiftMain::PrikaziIzabranuBazu(Strana& s) {
    const QString naziv = s.baza->currentText();
    PrikaziOpis(s);
    const QString oznaka =
        naziv.isEmpty() ? kNijeIzabrana : "[" + alati::OpisStrane(s.server->currentText(), naziv) + "]";
    (&s == &stara ? edtStoraneBazaZaNadogradnju : edtStoraneBazaReferentna)->setText(oznaka);
    if (&s == &stara)
        for (QLineEdit* e : {edtServisReindeksBaza, edtServisStatistikaBaza, edtServisShrinkBaza})
            e->setText(naziv);
}

// The routines listed before belong to the former pair of databases and are cleared. For the
// target the tables of the service page are read again, also for an empty name, which empties
// them. The user lists are refreshed only when there is a database to read.
void TfrmSchemaLiftMain::cmbBazaChange(Strana& s) {
    const QString naziv = s.baza->currentText();
    PrikaziIzabranuBazu(s);
    lbStoraneSP->clear();
    lbStoraneFN->clear();
    if (&s == &stara)
        NapuniTabliceServisa();
    if (!naziv.isEmpty())
        PrikaziKorisnike();
}

// Carries only the options that concern the schema. The log, the info window and the two SQL boxes
// are read by Pokreni itself, so a new option has to be added here or there, depending on who uses
// it.
Opcije TfrmSchemaLiftMain::opcijeRada() const {
    Opcije o;
    o.rezi = opcije["cbRezi"]->isChecked();
    o.brisiSuvisneKolone = opcije["cbBrisiSuvisneKolone"]->isChecked();
    o.brisiSuvisneTablice = opcije["cbBrisiSuvisneTablice"]->isChecked();
    o.nadogradiStoraneIFunkcije = opcije["cbNadogradiStoraneIFunkcije"]->isChecked();
    o.provjeriRedosljedKolona = opcije["cbProvjeriRedosljedKolona"]->isChecked();
    return o;
}

// Runs the stages in order: log and info window, a new database if asked for, connections, SQL on
// the reference, backup, upgrade. Up to the upgrade a failing stage leaves through prekini, except
// the SQL on the reference, which is only logged. The upgrade reports its failure in its result
// instead. The method returns when the run is over, so the window does not react meanwhile.
void TfrmSchemaLiftMain::Pokreni() {
    // Checked again, because the tabs let the user reach this page without passing btnDaljeClick.
    if (!ProvjeriIzborBaza())
        return;
    // Called for its effect on the field: an unusable timeout is replaced by 120 before the work
    // begins.
    vrijemeNaredbe();
    if (opcije["cbInfo"]->isChecked()) {
        info = new TfrmSchemaLiftInfoGreske(this);
        info->show();
        info->memoInfoGreske->appendPlainText("Nadogradnja baze u tijeku... [" +
                                              QTime::currentTime().toString("HH:mm:ss") + "]");
        info->memoInfoGreske->appendPlainText(QString(64, '-'));
    }
    // The log lies in the current directory and is emptied at the start of each run, so it holds
    // the last run only. When it cannot be opened the user is warned and the run goes on without
    // it.
    QFile log(QDir::current().filePath("SchemaLift.log"));
    if (opcije["cbLog"]->isChecked() &&
        !log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        framework::WarningBox("Datoteku SchemaLift.log nije moguće otvoriti u mapi " + QDir::currentPath() +
                              ".");
    QTextStream zapis(&log);
    // The one way for the run and its stages to report. A line goes to the file if it is open and
    // to the info window if there is one, so either can be absent without a check by the caller.
    const auto zapisi = [&](const QString& linija) {
        if (log.isOpen())
            zapis << linija << "\r\n";
        if (info)
            info->memoInfoGreske->appendPlainText(linija);
    };
    const QString baza = stara.baza->currentText().trimmed();
    // Becomes true only after this run has made the database itself. It decides whether a failure
    // may remove the database, so one that was there before must never set it.
    bool napravljena = false;
    // Declared ahead of the lambdas, because the end of a failed run has to close both
    // connections, whichever stage it came from.
    std::unique_ptr<alati::Veza> cilj, ref;
    // A separate connection to "postgres", because a database can be neither made before nor
    // dropped while one is connected to it.
    const auto posluzitelj = [this] {
        auto v = std::make_unique<alati::Veza>();
        v->Open(alati::ParametriVeze(stara.server->currentText(), "postgres", stara.login->text(),
                                     stara.pass->text()));
        return v;
    };
    // The end of a run that failed: a database it made is removed, the closing line written.
    const auto zavrsiNeuspjeh = [&] {
        // The run's own sessions are closed first: PostgreSQL does not drop a database that still
        // has sessions.
        cilj.reset();
        ref.reset();
        // A failure of the removal is caught and logged here, so that it does not replace the
        // error that stopped the run.
        if (napravljena)
            try {
                UkloniNapravljenuBazu(*posluzitelj(), baza, zapisi);
                zapisi("Baza " + baza + " koju je nadogradnja napravila je uklonjena.");
            } catch (const std::exception& e) {
                zapisi("*--- GREŠKA (uklanjanje nove baze): " + QString::fromUtf8(e.what()));
            }
        zapisi("Nadogradnja baze prekinuta [" + QTime::currentTime().toString("HH:mm:ss") +
               "]: baza za nadogradnju je ostala kakva je bila.");
    };
    // A stage that stops the run: its caption over the server's text, the info line.
    const auto prekini = [&](const QString& naslovGreske, const QString& infoLinija,
                             const std::exception& e) {
        // The cause is written before the closing lines, and the box comes last, after the log is
        // closed. The file is thus complete while the box still waits for an answer.
        if (!infoLinija.isEmpty())
            zapisi(infoLinija + QString::fromUtf8(e.what()));
        zavrsiNeuspjeh();
        log.close();
        labProgress->clear();
        framework::WarningBox(QString::fromUtf8(e.what()), naslovGreske);
    };
    if (cbKreiraj->isChecked()) {
        try {
            // The new database belongs to the program's administrator who owns the reference.
            ref = spoji(nova);
            // The owner of the connected reference database, by name. The connection is opened
            // here already and kept for the upgrade, which is why the next stage opens `ref` only
            // when it is still empty.
            const QString vlasnik =
                ref->ExecuteScalar("SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database "
                                   "WHERE datname = pg_catalog.current_database()")
                    .toString();
            // If this raises, napravljena stays false and the failed run does not try to remove
            // anything; KreirajBazuAkoNePostoji takes away its own half-made database. When a
            // database of that name exists it returns false, and the run goes on with that one.
            napravljena = KreirajBazuAkoNePostoji(*posluzitelj(), baza, vlasnik, zapisi);
        } catch (const std::exception& e) {
            prekini("Greška (formiranje nove baze)", "*--- GREŠKA (formiranje nove baze): ", e);
            return;
        }
    }
    try {
        // Must follow the making of the database. This connection carries the timeout from the
        // page and is the one on which the upgrade's transaction runs.
        cilj = spoji(stara, true);
        if (!ref)
            ref = spoji(nova);
    } catch (const std::exception& e) {
        prekini("Greška (spajanje na baze)", "*--- GREŠKA (spajanje na baze): ", e);
        return;
    }
    if (cbPripremaReferentnaBaza->isChecked() && !memoPriprema->toPlainText().trimmed().isEmpty()) {
        zapisi("Izvršenje upisanog SQL-a nad referentnom bazom: " + memoPriprema->toPlainText());
        try {
            // Runs before the upgrade compares the schemas, so a change made here, such as a
            // dropped key, is part of what the target is compared with. An error is written down
            // and the run continues.
            ref->Execute(memoPriprema->toPlainText());
        } catch (const std::exception& e) {
            zapisi("*--- GREŠKA (izvršenje upisanog SQL-a nad referentnom bazom): " +
                   QString::fromUtf8(e.what()));
        }
    }
    // Taken after the target is connected and before the first change to it, so the copy holds the
    // data that the deletion is about to remove.
    if (cbBackup->isChecked()) {
        zapisi("Backup baze za nadogradnju [" + baza + "]...");
        const QString naziv = NazivKopijeZaNadogradnju(baza, QDateTime::currentDateTime());
        QString putanja = QDir::current().filePath(naziv);
        // A copy of the same minute (the one taken before an earlier run's deletion) is kept.
        for (int n = 2; QFileInfo::exists(putanja); ++n)
            putanja = QDir::current().filePath(naziv.chopped(4) + "_" + QString::number(n) + ".bak");
        try {
            admin::SigurnosnaKopija kopija(alati::ParametriVeze(stara.server->currentText(), baza,
                                                                stara.login->text(), stara.pass->text()));
            // A backup can last as long as any statement on the target, so it gets the same limit.
            kopija.TimeoutSekundi = vrijemeNaredbe();
            kopija.IzradiKopiju(baza, putanja);
        } catch (const std::exception& e) {
            // Without the copy that was asked for the run stops here, before the upgrade has
            // touched the target.
            prekini("Greška (backup baze za nadogradnju)", "*--- GREŠKA (backup baze za nadogradnju): ", e);
            return;
        }
        const QString crta(18, '-');
        zapisi(crta + "\r\n*--- BACKUP BAZE ZA NADOGRADNJU OBAVLJEN U MAPU: " + putanja + "\r\n" + crta);
    }
    // Holds the highest stage reached in this run. The reported stage itself may go back, so the
    // maximum is taken in the callback below.
    najvecaPozicija = 0;
    pbProgress->setValue(0);
    pbProgress->show();
    // Each SQL memo is passed only when its box is ticked; an empty string stands for no SQL. The
    // callbacks are called from inside this call and use the window directly, so the call has to
    // stay on the thread of the user interface.
    const RezultatNadogradnje r = IzvrsiNadogradnjuSheme(
        *cilj, *ref, opcijeRada(), brisanjeRada(),
        opcije["cbNadogradnjaIzvrsiSQLPrije"]->isChecked() ? memoNadogradnjaPrije->toPlainText() : QString(),
        opcije["cbNadogradnjaIzvrsiSQLNakon"]->isChecked() ? memoNadogradnjaNakon->toPlainText() : QString(),
        zapisi,
        [this](const QString& oznaka) {
            labProgress->setText(oznaka);
            // repaint() draws at once. An ordinary update would wait for the event loop, which
            // does not run until the upgrade returns.
            labProgress->repaint();
        },
        [this](int pozicija) {
            pbProgress->setValue(pozicija);
            najvecaPozicija = std::max(najvecaPozicija, pozicija);
            pbProgress->repaint();
        },
        [](const QString& greska, const QString& upit) {
            // The box stays open while the user repairs the rows with another tool, with the query
            // of those rows in its text. Yes has the same foreign key tried again; No or closing
            // the box stops the run, which then rolls back.
            return framework::AskYesNo(greska + "\r\n\r\nSQL za dohvat:\r\n" + upit +
                                           "\r\n\r\nŽelite nastaviti nakon što ste problem riješili ručno?",
                                       framework::MessageKind::Warning,
                                       "Greška (formiranje relacija)") == QMessageBox::Yes;
        });
    pbProgress->setValue(0);
    pbProgress->hide();
    // Comes before the log is closed, since it writes the last lines of the log and may have to
    // remove the new database.
    if (!r.uspjelo)
        zavrsiNeuspjeh();
    // Closing the file also writes out what the text stream still holds.
    log.close();
    labProgress->clear();
    if (!r.uspjelo) {
        framework::WarningBox(r.greska, r.naslovGreske);
        return;
    }
    if (info)
        info->memoInfoGreske->appendPlainText("Nadogradnja baze završena [" +
                                              QTime::currentTime().toString("HH:mm:ss") + "]");
    // Goes on to "Servis", page 5. The change of page calls the handler in poveziAkcije, which
    // reads the tables there if they have not been read yet.
    pcMain->setCurrentIndex(5);
}

// Fills the two table lists from the target. They are emptied first, so after an early return or a
// failed connection no tables of another database can be chosen.
void TfrmSchemaLiftMain::NapuniTabliceServisa() {
    const QString baza = stara.baza->currentText();
    for (QLineEdit* e : {edtServisReindeksBaza, edtServisStatistikaBaza, edtServisShrinkBaza})
        e->setText(baza);
    cmbServisReindeksTablica->clear();
    cmbServisStatistikaTablica->clear();
    if (stara.server->currentText().trimmed().isEmpty() || stara.login->text().trimmed().isEmpty() ||
        baza.isEmpty())
        return;
    try {
        auto v = spoji(stara);
        // Takes the tables that have a primary key, one row for each, leaving out the system
        // catalogue. The cast to regclass and text makes the server write each name ready for use
        // in a statement, with quotes and schema only where they are needed.
        const alati::Redovi r = alati::Procitaj(
            *v, "SELECT c.conrelid::pg_catalog.regclass::text AS Tablica FROM pg_catalog.pg_constraint c "
                "WHERE c.contype = 'p' AND c.connamespace <> 'pg_catalog'::regnamespace ORDER BY Tablica");
        for (QComboBox* c : {cmbServisReindeksTablica, cmbServisStatistikaTablica}) {
            // A blank entry first, so that no table is chosen until the user picks one; the
            // handlers treat the empty text as "not chosen".
            c->addItem(QString());
            for (const QStringList& red : r.redovi)
                c->addItem(red[0]);
        }
    } catch (const std::exception&) {
        framework::WarningBox("Logiranje na bazu nije uspjelo!");
    }
}

// The password is not demanded: an empty one is left for the server to accept or refuse. The
// server's and login's names count as missing when they hold only blanks.
bool TfrmSchemaLiftMain::ImaPodatkeZaServis() {
    if (stara.server->currentText().trimmed().isEmpty() || stara.login->text().trimmed().isEmpty() ||
        stara.baza->currentText().isEmpty()) {
        framework::WarningBox("Nisu upisani svi potrebni podaci za logiranje na bazu!");
        return false;
    }
    return true;
}

// Has to be called after the connection is open and right before the long statement, since the
// program does not react from then until ZavrsiServis.
void TfrmSchemaLiftMain::PocniServis(const QString& naslov) {
    frmSchemaLiftProgress->setWindowTitle(naslov);
    frmSchemaLiftProgress->show();
    // Centred on the main window, a little above its middle while the task runs.
    frmSchemaLiftProgress->move(geometry().center() - frmSchemaLiftProgress->rect().center() -
                                QPoint(0, 100));
    // The statement holds the program until the server answers: the window is painted first, as
    // soon as the display has mapped it (a window never painted is an empty box). Input waits.
    QElapsedTimer cekanje;
    cekanje.start();
    // Events are handled without user input, so that a click cannot start a second task between
    // the showing of the window and the statement.
    const auto osvjezi = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
    };
    osvjezi();
    // Waits until the window is really on the screen, but at most 1000 milliseconds, so a display
    // that never reports it as exposed delays the task by a second and does not stop it.
    while (!(frmSchemaLiftProgress->windowHandle() && frmSchemaLiftProgress->windowHandle()->isExposed()) &&
           cekanje.elapsed() < 1000)
        osvjezi();
    frmSchemaLiftProgress->Label1->repaint();
    osvjezi();
}

void TfrmSchemaLiftMain::ZavrsiServis() {
    // Takes back the 100 pixels by which PocniServis raised the window above the middle.
    frmSchemaLiftProgress->move(frmSchemaLiftProgress->pos() + QPoint(0, 100));
    frmSchemaLiftProgress->close();
}

// Runs one maintenance statement on the target and reports its end. `naredba` goes to the server
// as given, `naslov` is the title of the progress window and `zavrsna` the message after success.
// The page is greyed for the whole time and enabled again on every way out after that point.
void TfrmSchemaLiftMain::IzvrsiServisnuNaredbu(const QString& naredba, const QString& naslov,
                                               const QString& zavrsna) {
    if (!ImaPodatkeZaServis())
        return;
    tsServis->setEnabled(false);
    bool uspjelo = true;
    try {
        // The connection is opened before the progress window, so a refused login shows its error
        // without that window.
        auto v = spoji(stara, true);
        PocniServis(naslov);
        // An error of the statement is caught here, inside the life of the connection; the outer
        // handler is for the connection and the progress window. Each error is thus shown once.
        try {
            v->Execute(naredba);
        } catch (const std::exception& e) {
            framework::ErrorBox("GREŠKA: " + QString::fromUtf8(e.what()));
            uspjelo = false;
        }
    } catch (const std::exception& e) {
        framework::ErrorBox("GREŠKA: " + QString::fromUtf8(e.what()));
        uspjelo = false;
    }
    // Visible only when PocniServis was reached, so after a failed connection there is nothing to
    // close.
    if (frmSchemaLiftProgress->isVisible())
        ZavrsiServis();
    tsServis->setEnabled(true);
    // A failed task shows its error alone, never the text of a finished one.
    if (uspjelo)
        framework::ShowMessage(zavrsna);
}

// Here `vrijednost` is placed into SQL as a literal, so the callers quote it with rtl::QuotedStr
// first. The outcome has three forms: an error shows only its own box, tables that refused the
// update are named in a warning, and otherwise the closing message appears.
void TfrmSchemaLiftMain::PopuniKolonuServisa(const QString& kolona, const QString& vrijednost,
                                             const QString& naslov, const QString& zavrsna) {
    bool uspjelo = true;
    QStringList neuspjele;
    try {
        auto v = spoji(stara, true);
        PocniServis(naslov);
        PopuniPraznuKolonu(*v, kolona, vrijednost, &neuspjele);
    } catch (const std::exception& e) {
        framework::ErrorBox("GREŠKA: " + QString::fromUtf8(e.what()));
        uspjelo = false;
    }
    if (frmSchemaLiftProgress->isVisible())
        ZavrsiServis();
    // A table whose rows refused the update (a locked document's trigger) is named, so the task
    // is not told as done where it was not.
    if (uspjelo && !neuspjele.isEmpty())
        framework::WarningBox("Kolone " + kolona + " nisu popunjene u tablicama:\n" + neuspjele.join('\n') +
                              "\nU ostalim tablicama su popunjene.");
    else if (uspjelo)
        framework::ShowMessage(zavrsna);
}

void TfrmSchemaLiftMain::btnServisAzurirajUpdateTimeClick() {
    if (!ImaPodatkeZaServis())
        return;
    // An empty or impossible date is refused before anything is connected to.
    const QDate datum = dtpServisAzurirajUpdateTime->Date().toDate();
    if (!datum.isValid()) {
        framework::WarningBox("Upišite datum kojim se popunjavaju prazne kolone UpdateTime.");
        dtpServisAzurirajUpdateTime->setFocus();
        return;
    }
    // The date is written as year, month and day whatever the field displays: 01.01.2010 becomes
    // '2010-01-01', which the server reads the same under any date style.
    PopuniKolonuServisa("UpdateTime", rtl::QuotedStr(datum.toString("yyyy-MM-dd")),
                        "Ažuriranje kolone UpdateTime", "Ažuriranje UpdateTime kolona je obavljeno.");
}

void TfrmSchemaLiftMain::btnServisAzurirajUpdateServerClick() {
    if (!ImaPodatkeZaServis())
        return;
    // Trimmed before the check, so a name of blanks alone is refused and the stored name has none
    // around it.
    const QString server = edtServisAzurirajUpdateServer->text().trimmed();
    if (server.isEmpty()) {
        framework::WarningBox("Niste upisali naziv servera.");
        edtServisAzurirajUpdateServer->setFocus();
        return;
    }
    PopuniKolonuServisa("UpdateServer", rtl::QuotedStr(server), "Ažuriranje kolone UpdateServer",
                        "Ažuriranje UpdateServer kolona je obavljeno.");
}

void TfrmSchemaLiftMain::btnServisUcitajUpdateServerClick() {
    if (!ImaPodatkeZaServis())
        return;
    try {
        auto v = spoji(stara);
        // Only fills the field; nothing is written to the database until "Ažuriraj" is pressed.
        const QString naziv = NazivServeraIzPostavki(*v).trimmed();
        // A new installation's table holds no row: the name typed stays, and the user is told.
        if (naziv.isEmpty())
            framework::WarningBox("U tablici PostavkeServer nije upisan naziv servera.");
        else
            edtServisAzurirajUpdateServer->setText(naziv);
    } catch (const std::exception&) {
        framework::WarningBox("Tablica PostavkeServer ne postoji.");
    }
}

// Lists routines by comparing the definitions on the two sides; it changes neither database. The
// lists are emptied first, so an old result does not remain when the check of the databases stops
// it.
void TfrmSchemaLiftMain::btnStoraneProvjeriClick() {
    lbStoraneSP->clear();
    lbStoraneFN->clear();
    if (!ProvjeriIzborBaza())
        return;
    Shema ref, cilj;
    try {
        // The connection is a temporary that lives to the end of this statement. ProcitajShemu
        // therefore has to return a result that needs the connection no longer.
        ref = ProcitajShemu(*spoji(nova));
        cilj = ProcitajShemu(*spoji(stara));
    } catch (const std::exception& e) {
        // Each side is read on its own server, so the two need not share one.
        framework::WarningBox((rbStoraneRazlicite->isChecked()
                                   ? QString("Nije moguć dohvatu različitih storanih procedura i funkcija.")
                                   : QString("Nije moguć dohvat suvišnih storanih procedura i funkcija.")) +
                              "\r\n\r\n" + QString::fromUtf8(e.what()));
        return;
    }
    // The kind is read from the definition: one that contains "CREATE OR REPLACE PROCEDURE" goes
    // to the procedures, all others to the functions. An item is the mark and the name, such as
    // "[N] " followed by the key.
    auto dodaj = [this](const QString& ime, const QString& oznaka, const QString& definicija) {
        (definicija.contains("CREATE OR REPLACE PROCEDURE") ? lbStoraneSP : lbStoraneFN)
            ->addItem(oznaka + " " + ime);
    };
    if (rbStoraneRazlicite->isChecked()) {
        // Goes through the reference. A routine the target lacks is [N], one whose definition
        // differs is [R], and an equal one is not listed. The texts are compared exactly, so a
        // difference in blanks or comments counts as well. Routines that only the target has do
        // not show up in this direction.
        for (auto f = ref.funkcije.begin(); f != ref.funkcije.end(); ++f)
            if (!cilj.funkcije.contains(f.key()))
                dodaj(f.key(), "[N]", f.value());
            else if (cilj.funkcije[f.key()] != f.value())
                dodaj(f.key(), "[R]", f.value());
    } else {
        // The reverse direction: goes through the target and lists what the reference does not
        // have, with the target's own definition deciding the list.
        for (auto f = cilj.funkcije.begin(); f != cilj.funkcije.end(); ++f)
            if (!ref.funkcije.contains(f.key()))
                dodaj(f.key(), "[S]", f.value());
    }
    // Nothing to list is said in both lists.
    if (lbStoraneSP->count() == 0 && lbStoraneFN->count() == 0)
        for (QListWidget* l : {lbStoraneSP, lbStoraneFN})
            l->addItem(rbStoraneRazlicite->isChecked() ? "[Nema različitih]" : "[Nema suvišnih]");
}

// Refreshes both sides each time, whichever one changed. All lists of a side are emptied before it
// is read, and a side with missing data or a failed connection is left empty while the loop goes
// on with the other.
void TfrmSchemaLiftMain::PrikaziKorisnike() {
    for (bool ciljna : {true, false}) {
        Strana& s = ciljna ? stara : nova;
        GrupaKorisnika& loginI = ciljna ? loginiNadogradnja : loginiReferentni;
        GrupaKorisnika& korisnici = ciljna ? korisniciNadogradnja : korisniciReferentni;
        loginI.popis->clear();
        korisnici.popis->clear();
        // The server's version and name, as page "Baze" read them.
        loginI.serveri->clear();
        // Takes rows 0 and 6 of the properties read on page "Baze", each only if the list is long
        // enough. An empty result means that the list was never read, and btnLoginDodajClick
        // relies on this to tell that no server is chosen.
        for (int i : {0, 6})
            if (i < s.verzija->count())
                loginI.serveri->addItem(s.verzija->item(i)->text());
        korisnici.baza->setText(s.baza->currentText());
        if (s.server->currentText().trimmed().isEmpty() || s.login->text().trimmed().isEmpty() ||
            s.baza->currentText().isEmpty())
            continue;
        // The lists stay empty when the server cannot be read.
        try {
            auto v = spoji(s);
            korisnici.popis->addItems(PopisKorisnikaBaze(*v));
            loginI.popis->addItems(PopisLogina(*v));
        } catch (const std::exception&) {
        }
    }
}

// Checks from the general to the particular and stops at the first thing missing, so only one
// message appears at a time and the field concerned gets the cursor.
void TfrmSchemaLiftMain::btnLoginDodajClick(bool ciljna) {
    Strana& s = ciljna ? stara : nova;
    GrupaKorisnika& g = ciljna ? loginiNadogradnja : loginiReferentni;
    if (g.serveri->count() == 0) {
        framework::WarningBox(ciljna ? "Izaberite server nadogradnje." : "Izaberite referentni server.");
        return;
    }
    // The password is trimmed only for this check. It is later passed on as typed, so blanks at
    // its ends are part of it, while the login's name is trimmed.
    for (auto [polje, poruka] :
         {std::pair{g.na, "Upišite naziv logina."}, std::pair{g.pw, "Upišite lozinku za login."}})
        if (polje->text().trimmed().isEmpty()) {
            framework::WarningBox(poruka);
            polje->setFocus();
            return;
        }
    if (s.baza->currentText().isEmpty()) {
        framework::WarningBox(ciljna ? "Izaberite bazu za nadogradnju." : "Izaberite referentnu bazu.");
        return;
    }
    const QString poruka = DodajLogin(*spoji(s), g.na->text().trimmed(), g.pw->text());
    // Removes the password from the window as soon as the login is dealt with. The lists are read
    // again before the message, so they already show the result behind it.
    g.pw->clear();
    PrikaziKorisnike();
    framework::ShowMessage(poruka);
}

void TfrmSchemaLiftMain::btnLoginObrisiClick(bool ciljna) {
    GrupaKorisnika& g = ciljna ? loginiNadogradnja : loginiReferentni;
    if (!g.popis->currentItem())
        return;
    // An entry has the form "n. name", and section takes everything after the first ". ": "3. ana"
    // gives "ana", and "3. ana. b" gives "ana. b", so a name that contains the separator stays
    // whole.
    const QString ime = g.popis->currentItem()->text().section(". ", 1);
    // Passes a way to connect and not an open connection, so that ObrisiLogin can turn a name down
    // without one.
    const QString poruka = ObrisiLogin([this, ciljna] { return spoji(ciljna ? stara : nova); }, ime);
    PrikaziKorisnike();
    framework::ShowMessage(poruka);
}

// Adds a login to the users of the side's database. Of the objections below only the first that
// applies is shown; an empty user list is taken as a server that has not been read.
void TfrmSchemaLiftMain::btnKorisnikBazeDodajClick(bool ciljna) {
    GrupaKorisnika& g = ciljna ? korisniciNadogradnja : korisniciReferentni;
    QString prigovor;
    if (g.popis->count() == 0)
        prigovor = ciljna ? "Izaberite server nadogradnje." : "Izaberite referentni server.";
    else if (g.na->text().trimmed().isEmpty())
        prigovor = "Upišite naziv usera.";
    else if (g.pw->text().isEmpty())
        prigovor = "Upišite lozinku za usera.";
    else if (g.baza->text().isEmpty())
        prigovor = ciljna ? "Izaberite bazu nadogradnje." : "Izaberite referentnu bazu.";
    if (!prigovor.isEmpty()) {
        framework::WarningBox(prigovor);
        return;
    }
    // The password is asked for, as for a login, but a database user has none of its own.
    const QString poruka = DodajKorisnikaBaze(*spoji(ciljna ? stara : nova), g.na->text().trimmed());
    g.pw->clear();
    PrikaziKorisnike();
    framework::ShowMessage(poruka);
}

// The steps match the code of the script button: it reads the logins from the reference side, so
// the old database has to be chosen as the reference. The new passwords of the last step are
// needed because the script carries none.
void TfrmSchemaLiftMain::btnHelpTransferLoginaClick() {
    framework::ShowMessage(
        "POSTUPAK ZA TRANSFER LOGINA S JEDNOG NA DRUGI SERVER\r\n\r\n"
        "1. U sekciji \"Baze\" pod \"Referentna baza\" izaberite staru bazu.\r\n\r\n"
        "2. Pod \"Transfer logina na server\" kliknite na dugme \"Generiraj SQL za transfer\".\r\n\r\n"
        "3. Na novom serveru napravite restore baze pod istim imenom,\r\n"
        "   a zatim pokrenite dobivenu skriptu.\r\n\r\n"
        "4. Na kraju na novom serveru za svaki login upišite novu lozinku.");
}

// Reads from nova, the reference side, and changes nothing on the server. Success and failure both
// end in the same text window, so `tekst` is always set, in one branch or the other.
void TfrmSchemaLiftMain::btnKorisniciGenerirajSQLZaTransferClick() {
    QString tekst;
    const QString naslov = "SKRIPTA ZA TRANSFER LOGINA SA SQL SERVERA ";
    try {
        tekst = naslov + "USPJEŠNO JE FORMIRANA.\r\n\r\n" + SkriptaZaTransferLogina(*spoji(nova)) +
                "\r\n\r\n1. SKRIPTU POKRENITE NA NOVOM SERVERU NAKON RESTORE BAZE."
                "\r\n2. ZA SVAKI LOGIN UPIŠITE NOVU LOZINKU.";
    } catch (const std::exception& e) {
        tekst = naslov + "NIJE FORMIRANA.\r\n\r\nGREŠKA: \r\n" + QString::fromUtf8(e.what());
    }
    // A new window for each script, which does not block the main one, so the user can copy the
    // text and go on working. It is freed when closed.
    info = new TfrmSchemaLiftInfoGreske(this);
    info->memoInfoGreske->setPlainText(tekst);
    info->show();
    info->activateWindow();
}

} // namespace schemalift
