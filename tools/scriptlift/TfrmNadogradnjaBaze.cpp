/*
 * Builds and drives the ScriptLift window: a page that upgrades one database by script, one with
 * service tasks and one with checks of module and user settings. FormShow fills in the servers and
 * proposes a database; choosing a database reads its tables, its version and the script files, and
 * the version decides which script lands in the editor. What the editor holds is what
 * btnPokreniClick runs. Service tasks pass through btnServisClick and checks through
 * ObaviProvjeru, which both lock pages and show a small busy window while the work blocks the
 * interface. Each connection takes its login from the fields at the moment it is opened.
 */
#include "tools/scriptlift/TfrmNadogradnjaBaze.h"

#include "admin/nadogradnja/SkripteNadogradnje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"
#include "tools/scriptlift/NadogradnjaJedneBaze.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace scriptlift {

namespace {

// Reads the timeout in seconds and corrects the field when it can't be used: "abc", an empty field
// and "0" all become 120, both in the result and on the screen. " 300 " gives 300. A negative
// number is returned unchanged, and the routines that run the SQL replace it with 120.
int timeoutPolja(QLineEdit* e) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    if (!ok || n == 0) {
        e->setText("120");
        return 120;
    }
    return n;
}

} // namespace

// Builds the three pages first and connects the signals at the end, so that filling the widgets
// here starts no handler. No server or database is contacted yet; FormShow supplies the data.
TfrmNadogradnjaBaze::TfrmNadogradnjaBaze(QWidget* parent) : QWidget(parent) {
    setObjectName("TfrmNadogradnjaBaze");
    setWindowTitle("ScriptLift – nadogradnja baze skriptom");
    setMinimumSize(750, 550);
    resize(900, 650);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget;
    glavni->addWidget(pcMain);

    // "Baza".
    auto* baza = new QWidget;
    auto* lb = new QVBoxLayout(baza);
    auto* gore = new QHBoxLayout;
    auto* gbBaza = new QGroupBox("BAZA ZA NADOGRADNJU: ");
    auto* f = new QFormLayout(gbBaza);
    cmbStaraServer = new QComboBox;
    cmbStaraServer->setEditable(true);
    cmbStaraServer->setObjectName("cmbStaraServer");
    edtStaraLogin = new QLineEdit("sa");
    edtStaraLogin->setObjectName("edtStaraLogin");
    edtStaraPass = new QLineEdit;
    edtStaraPass->setObjectName("edtStaraPass");
    edtStaraPass->setEchoMode(QLineEdit::Password);
    cmbStaraBaza = new QComboBox;
    cmbStaraBaza->setObjectName("cmbStaraBaza");
    auto* popis = new QPushButton("...");
    auto* red = new QHBoxLayout;
    red->addWidget(cmbStaraBaza, 1);
    red->addWidget(popis);
    edtStaraCommandTimeout = new QLineEdit("120");
    edtStaraCommandTimeout->setObjectName("edtStaraCommandTimeout");
    auto* t = new QHBoxLayout;
    t->addWidget(edtStaraCommandTimeout);
    t->addWidget(new QLabel("sekundi"));
    f->addRow("Server:", cmbStaraServer);
    f->addRow("Login:", edtStaraLogin);
    f->addRow("Pass:", edtStaraPass);
    f->addRow("Baza:", red);
    f->addRow("Timeout:", t);
    gore->addWidget(gbBaza);
    auto* gbVerzija = new QGroupBox("VERZIJA SERVERA");
    auto* lv = new QVBoxLayout(gbVerzija);
    lbVerzijaServeraNadogradnja = new QListWidget;
    lbVerzijaServeraNadogradnja->setObjectName("lbVerzijaServeraNadogradnja");
    lbVerzijaServeraNadogradnja->setFont(QFont("Monospace"));
    lv->addWidget(lbVerzijaServeraNadogradnja);
    gore->addWidget(gbVerzija);
    lb->addLayout(gore);
    auto* verzije = new QHBoxLayout;
    // The loop works on the addresses of the label members, so each new label is stored in its
    // member as well as in the layout. The zeros stand there until FormShow and
    // UcitajSkripteZaBazu put in real versions.
    for (auto [l, naslov] :
         {std::pair{&lbZadnjaVerzijaPrveNadogradnje, "Zadnja verzija prve nadogradnje: "},
          std::pair{&lbZadnjaVerzijaDrugeNadogradnje, "Zadnja verzija druge nadogradnje: "},
          std::pair{&lbTrenutnaVerzijaBaze, "Trenutna verzija baze:"}}) {
        verzije->addWidget(new QLabel(naslov));
        *l = new QLabel("00.00.00.0000");
        verzije->addWidget(*l);
    }
    lb->addLayout(verzije);
    auto* gbDatoteka = new QGroupBox("Datoteka za nadogradnju: ");
    auto* ld = new QHBoxLayout(gbDatoteka);
    cbSveDatotekaZaNadogradnju = new QCheckBox("Sve");
    cbJednaDatotekeZaNadogradnju = new QCheckBox("Jedna:");
    cmbNazivDatotekeZaNadogradnju = new QComboBox;
    ld->addWidget(cbSveDatotekaZaNadogradnju);
    ld->addWidget(cbJednaDatotekeZaNadogradnju);
    ld->addWidget(cmbNazivDatotekeZaNadogradnju, 1);
    lb->addWidget(gbDatoteka);
    lb->addWidget(new QLabel("SQL KOJI ĆE SE OBAVITI NAD BAZOM:"));
    memoNadogradnja = new QPlainTextEdit;
    memoNadogradnja->setObjectName("memoNadogradnja");
    memoNadogradnja->setLineWrapMode(QPlainTextEdit::NoWrap);
    lb->addWidget(memoNadogradnja, 1);
    pcMain->addTab(baza, "Baza");

    // "Servis".
    auto* servis = new QWidget;
    auto* ls = new QVBoxLayout(servis);
    cmbServisReindeksTablica = new QComboBox;
    cmbServisStatistikaTablica = new QComboBox;
    // These fields are disabled because they only mirror the database chosen on page "Baza"; the
    // handler of currentTextChanged below keeps them in step.
    const auto nazivBaze = [](const char* ime) {
        auto* e = new QLineEdit;
        e->setObjectName(ime);
        e->setEnabled(false);
        return e;
    };
    edtServisShrinkBaza = nazivBaze("edtServisShrinkBaza");
    edtServisReindeksBaza = nazivBaze("edtServisReindeksBaza");
    edtServisStatistikaBaza = nazivBaze("edtServisStatistikaBaza");
    edtDodatnoBaza = nazivBaze("edtDodatnoBaza");
    // The table copies the widget pointers, so the name fields and both table lists must be
    // created before it.
    const std::tuple<const char*, const char*, QWidget*, void (TfrmNadogradnjaBaze::*)()> zadaci[] = {
        {"btnServisShrinkBaza", "Sažimanje baze:", edtServisShrinkBaza,
         &TfrmNadogradnjaBaze::btnServisShrinkBazaClick},
        {"btnServisReindeksBaza", "Reindeksiranje baze:", edtServisReindeksBaza,
         &TfrmNadogradnjaBaze::btnServisReindeksBazaClick},
        {"btnServisReindeksTablica", "Reindeksiranje tablice:", cmbServisReindeksTablica,
         &TfrmNadogradnjaBaze::btnServisReindeksTablicaClick},
        {"btnServisStatistikaBaza", "Ažur. statistike baze:", edtServisStatistikaBaza,
         &TfrmNadogradnjaBaze::btnServisStatistikaBazaClick},
        {"btnServisStatistikaTablica", "Ažur. statistike tablice:", cmbServisStatistikaTablica,
         &TfrmNadogradnjaBaze::btnServisStatistikaTablicaClick},
    };
    for (const auto& [ime, naslov, polje, zadatak] : zadaci) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(naslov));
        r->addWidget(polje, 1);
        auto* b = new QPushButton("Pokreni");
        b->setObjectName(ime);
        r->addWidget(b);
        ls->addLayout(r);
        // The member pointer is copied into the lambda because the array ends with the
        // constructor, while the button can be clicked much later.
        framework::On(b, &QPushButton::clicked, this, [this, rutina = zadatak] { (this->*rutina)(); });
    }
    ls->addStretch();
    pcMain->addTab(servis, "Servis");

    // "Dodatno".
    auto* dodatno = new QWidget;
    auto* ldd = new QVBoxLayout(dodatno);
    auto* redBaze = new QHBoxLayout;
    redBaze->addWidget(new QLabel("Baza:"));
    redBaze->addWidget(edtDodatnoBaza, 1);
    ldd->addLayout(redBaze);
    ldd->addWidget(new QLabel("PROVJERE POSTAVKI MODULA, KORISNIKA I PRAVA"));
    // Works like the table of service tasks: a new check needs a row here and a handler that takes
    // no arguments and returns nothing.
    const std::pair<const char*, void (TfrmNadogradnjaBaze::*)()> provjere[] = {
        {"Provjeri postojanje modula navedenih u tablici Postavke:",
         &TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPostavkamaClick},
        {"Provjeri postojanje modula navedenih u tablici PravaModuli:",
         &TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPravaModuliClick},
        {"Provjeri korisnike navedene u tablicama Postavke i PravaModuli:",
         &TfrmNadogradnjaBaze::btnDodatnoProvjerKorisnikeUPostavkeIPravaModuliClick},
    };
    for (const auto& [naslov, rutina] : provjere) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(naslov));
        auto* b = new QPushButton("Provjeri");
        r->addWidget(b);
        ldd->addLayout(r);
        framework::On(b, &QPushButton::clicked, this, [this, rutina = rutina] { (this->*rutina)(); });
    }
    ldd->addStretch();
    pcMain->addTab(dodatno, "Dodatno");

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPokreni = new QPushButton("&Pokreni");
    btnKrajRada = new QPushButton("&Kraj rada");
    dno->addWidget(btnPokreni);
    dno->addWidget(btnKrajRada);
    glavni->addLayout(dno);

    framework::On(popis, &QPushButton::clicked, this, [this] { cmbStaraBazaEnter(); });
    // activated comes from the user's choice and not from changes made in code. Code that sets the
    // database itself therefore has to call cmbStaraBazaChange, as cmbStaraBazaEnter and FormShow
    // do.
    framework::On(cmbStaraBaza, &QComboBox::activated, this, [this] { cmbStaraBazaChange(); });
    // The database the tasks run on is named where they start from the moment it is chosen or
    // proposed by the data folder, before its list is read.
    framework::On(cmbStaraBaza, &QComboBox::currentTextChanged, this, [this] {
        for (QLineEdit* e :
             {edtServisShrinkBaza, edtServisReindeksBaza, edtServisStatistikaBaza, edtDodatnoBaza})
            e->setText(cmbStaraBaza->currentText());
    });
    // clicked, unlike toggled, isn't sent by setChecked. Each handler can thus set the other box
    // without starting that box's handler in turn.
    framework::On(cbSveDatotekaZaNadogradnju, &QCheckBox::clicked, this,
                  [this] { cbSveDatotekaZaNadogradnjuClick(); });
    framework::On(cbJednaDatotekeZaNadogradnju, &QCheckBox::clicked, this,
                  [this] { cbJednaDatotekeZaNadogradnjuClick(); });
    framework::On(cmbNazivDatotekeZaNadogradnju, &QComboBox::activated, this,
                  [this] { cmbNazivDatotekeZaNadogradnjuChange(); });
    framework::On(pcMain, &QTabWidget::currentChanged, this, [this, servis] {
        // The run button belongs to the upgrade page alone; the other two pages have a button
        // beside each task.
        btnPokreni->setVisible(pcMain->currentIndex() == 0);
        // The proposed database's tables are read when page "Servis" is first opened with a
        // password typed: its list on page "Baza" need not have been read for a table's task.
        if (pcMain->currentWidget() == servis && cmbServisReindeksTablica->count() == 0 &&
            !edtStaraPass->text().isEmpty() && !cmbStaraBaza->currentText().isEmpty())
            NapuniTabliceServisa();
    });
    // The button leads to the upgrade alone, whichever script choice is set, since the choice has
    // already been turned into the editor's text.
    framework::On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    framework::On(btnKrajRada, &QPushButton::clicked, this, [this] { close(); });
}

// Put together anew on each call, so a changed server, login or password counts from the next
// connection on.
ado::ConnectionParams TfrmNadogradnjaBaze::prijava() const {
    return alati::ParametriVeze(cmbStaraServer->currentText(), cmbStaraBaza->currentText(),
                                edtStaraLogin->text(), edtStaraPass->text());
}

// The two script choices exclude each other; the script shown follows the choice.
void TfrmNadogradnjaBaze::cbSveDatotekaZaNadogradnjuClick() {
    // Unticking a box ticks the other, so one of the two stays chosen: when "Sve" is cleared,
    // "Jedna" is set, the file list is enabled and the single script is loaded. Loading replaces
    // the editor's text, including changes typed by hand.
    cbJednaDatotekeZaNadogradnju->setChecked(!cbSveDatotekaZaNadogradnju->isChecked());
    cmbNazivDatotekeZaNadogradnju->setEnabled(cbJednaDatotekeZaNadogradnju->isChecked());
    UcitajMemoSQL(cbJednaDatotekeZaNadogradnju->isChecked());
}

void TfrmNadogradnjaBaze::cbJednaDatotekeZaNadogradnjuClick() {
    cbSveDatotekaZaNadogradnju->setChecked(!cbJednaDatotekeZaNadogradnju->isChecked());
    cmbNazivDatotekeZaNadogradnju->setEnabled(cbJednaDatotekeZaNadogradnju->isChecked());
    UcitajMemoSQL(cbJednaDatotekeZaNadogradnju->isChecked());
}

// The list is enabled only with "Jedna" ticked, so a choice in it means a single file.
void TfrmNadogradnjaBaze::cmbNazivDatotekeZaNadogradnjuChange() {
    UcitajMemoSQL(true);
}

// The five service handlers differ only in the task they name. It travels as an int and
// btnServisClick casts it back to Servis.
void TfrmNadogradnjaBaze::btnServisShrinkBazaClick() {
    btnServisClick(static_cast<int>(Servis::Sazimanje));
}

void TfrmNadogradnjaBaze::btnServisReindeksBazaClick() {
    btnServisClick(static_cast<int>(Servis::ReindeksBaze));
}

void TfrmNadogradnjaBaze::btnServisReindeksTablicaClick() {
    btnServisClick(static_cast<int>(Servis::ReindeksTablice));
}

void TfrmNadogradnjaBaze::btnServisStatistikaBazaClick() {
    btnServisClick(static_cast<int>(Servis::StatistikaBaze));
}

void TfrmNadogradnjaBaze::btnServisStatistikaTablicaClick() {
    btnServisClick(static_cast<int>(Servis::StatistikaTablice));
}

// Brings the window to its starting state and may run again on the same window, so the lists are
// cleared before they are filled. The login is replaced only when the settings file gives one, and
// a typed password is left alone.
void TfrmNadogradnjaBaze::FormShow() {
    VerzijaTrenutneBaze.clear();
    cmbNazivDatotekeZaNadogradnju->clear();
    cmbNazivDatotekeZaNadogradnju->addItems({scriptlift_sql_naziv_N1, scriptlift_sql_naziv_N2});
    cbJednaDatotekeZaNadogradnju->setChecked(true);
    cbSveDatotekaZaNadogradnju->setChecked(false);
    QStringList serveri;
    alati::DohvatiPopisSQLServera(serveri);
    cmbStaraServer->clear();
    cmbStaraServer->addItem("(local)");
    cmbStaraServer->addItems(serveri);
    // The server, database and login of the settings file in the current folder.
    const alati::PostavkeMape mapa = alati::ProcitajPostavkeMape();
    const QString server = mapa.server;
    const QString naziv = mapa.baza;
    if (!mapa.login.isEmpty())
        edtStaraLogin->setText(mapa.login);
    // A server from the settings file that the search didn't find is added to the list and then
    // chosen. With no server in the settings and no match the index stays -1, and neither branch
    // below proposes a database.
    int izabran = cmbStaraServer->findText(server, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (izabran < 0 && !server.isEmpty()) {
        cmbStaraServer->addItem(server);
        izabran = cmbStaraServer->count() - 1;
    }
    cmbStaraServer->setCurrentIndex(izabran);
    // Without a password nothing can be read yet, so the name is merely offered and no connection
    // is opened. With one, the full list is read and the name is looked up in it.
    if (izabran >= 0 && !naziv.isEmpty() && edtStaraPass->text().isEmpty()) {
        // Proposed until the database list is read with the password.
        cmbStaraBaza->clear();
        cmbStaraBaza->addItem(naziv);
        cmbStaraBaza->setCurrentIndex(0);
    } else if (izabran >= 0 && !edtStaraPass->text().isEmpty()) {
        cmbStaraBazaEnter();
        // The name may be missing from the list just read; the index is then -1, the text empty,
        // and cmbStaraBazaChange stops after clearing the server version.
        cmbStaraBaza->setCurrentIndex(
            cmbStaraBaza->findText(naziv, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        cmbStaraBazaChange();
    }
    lbZadnjaVerzijaPrveNadogradnje->setText(ZadnjaVerzijaPrveNadogradnje);
    lbZadnjaVerzijaDrugeNadogradnje->setText(ZadnjaVerzijaDrugeNadogradnje);
    // Leaving another page this way also sends currentChanged, which makes the run button visible
    // again.
    pcMain->setCurrentIndex(0);
}

void TfrmNadogradnjaBaze::UcitajSkripteZaBazu() {
    // For each database chosen the files are read anew (an edited file counts without a restart)
    // and its version chooses the script; a missing file leaves the other one chosen.
    if (!DohvatiVerzijuBaze())
        return;
    UcitejSQLDatotekeUListe();
    // The versions are compared as text, which follows their real order only while the parts have
    // a fixed width, as in 00.00.00.0000: "02.10" sorts after "02.09", but "2.10" would sort
    // before "2.9". A version equal to the first script's last one already counts as ready for the
    // second script.
    const bool druga = !VerzijaTrenutneBaze.isEmpty() && VerzijaTrenutneBaze >= ZadnjaVerzijaPrveNadogradnje;
    const bool imaPrve = !TextDatotekeZaNadogradnjuSQL_N1.isEmpty();
    const bool imaDruge = !TextDatotekeZaNadogradnjuSQL_N2.isEmpty();
    // The second script is taken when the version calls for it and its file has lines, or when the
    // first has none. A database ready for the second script whose file is empty gets the first
    // one; with both empty the second name is shown over an empty editor.
    cmbNazivDatotekeZaNadogradnju->setCurrentText((druga && imaDruge) || !imaPrve ? scriptlift_sql_naziv_N2
                                                                                  : scriptlift_sql_naziv_N1);
    // Setting the list's text in code doesn't send activated, so the editor has to be loaded
    // explicitly.
    UcitajMemoSQL(true);
    if (!VerzijaTrenutneBaze.isEmpty())
        lbTrenutnaVerzijaBaze->setText(VerzijaTrenutneBaze);
}

// Returns false without a message when a field is blank, since there is nothing to try yet, and
// with a warning when the login or the query fails. UcitajSkripteZaBazu goes on to the files only
// after true.
bool TfrmNadogradnjaBaze::DohvatiVerzijuBaze() {
    if (cmbStaraServer->currentText().trimmed().isEmpty() || edtStaraLogin->text().trimmed().isEmpty() ||
        cmbStaraBaza->currentText().trimmed().isEmpty())
        return false;
    try {
        alati::Veza veza;
        veza.Open(prijava());
        VerzijaTrenutneBaze = admin::nadogradnja::verzijaBaze(veza);
        return true;
    } catch (const std::exception&) {
        framework::WarningBox("Dohvat sa baze nije uspio!");
        return false;
    }
}

// Reads each file with a call of its own, so a missing one is reported by name and doesn't keep
// the other from being read. The result says whether both were read; UcitajSkripteZaBazu looks at
// the lists themselves instead.
bool TfrmNadogradnjaBaze::UcitejSQLDatotekeUListe() {
    bool sve = true;
    for (auto [naziv, lista] : {std::pair{scriptlift_sql_naziv_N1, &TextDatotekeZaNadogradnjuSQL_N1},
                                std::pair{scriptlift_sql_naziv_N2, &TextDatotekeZaNadogradnjuSQL_N2}}) {
        // The scripts are looked for in the current folder, the same one btnPokreniClick puts the
        // log in.
        const admin::nadogradnja::UcitaneSkripte s =
            admin::nadogradnja::ucitajSkripte(QDir::currentPath(), {naziv});
        if (!s.uspjelo()) {
            framework::WarningBox("Ne postoji datoteka " + naziv);
            sve = false;
        }
        *lista = s.linije;
    }
    return sve;
}

// With both files the first script comes before the second, as the second continues from the
// version where the first ends; the empty line keeps the last line of one apart from the first
// line of the other. With one file, the name in the list decides, and anything but the second name
// means the first.
void TfrmNadogradnjaBaze::UcitajMemoSQL(bool jednaDatoteka) {
    if (!jednaDatoteka)
        memoNadogradnja->setPlainText(TextDatotekeZaNadogradnjuSQL_N1.join('\n') + "\n\n" +
                                      TextDatotekeZaNadogradnjuSQL_N2.join('\n'));
    else
        memoNadogradnja->setPlainText((cmbNazivDatotekeZaNadogradnju->currentText() == scriptlift_sql_naziv_N2
                                           ? TextDatotekeZaNadogradnjuSQL_N2
                                           : TextDatotekeZaNadogradnjuSQL_N1)
                                          .join('\n'));
}

void TfrmNadogradnjaBaze::cmbStaraBazaEnter() {
    // Kept before clear(), which would empty the text as well.
    const QString izabrana = cmbStaraBaza->currentText();
    cmbStaraBaza->clear();
    cmbStaraBaza->addItems(alati::NapuniPopisBaza(cmbStaraServer->currentText(), edtStaraLogin->text(),
                                                  edtStaraPass->text(), false, false));
    // Adding items to an empty list selects the first of them. Setting the index from the search
    // undoes that: a name that isn't found gives -1, so no database is chosen by accident.
    cmbStaraBaza->setCurrentIndex(cmbStaraBaza->findText(izabrana));
    // The database chosen before (or proposed by the data folder) stays chosen.
    if (cmbStaraBaza->currentIndex() >= 0)
        cmbStaraBazaChange();
}

// Refreshes all that depends on the database: the table lists, the scripts with the version label,
// and the server's version. The old server version is cleared first, so it doesn't stay on the
// screen when no database is chosen.
void TfrmNadogradnjaBaze::cmbStaraBazaChange() {
    lbVerzijaServeraNadogradnja->clear();
    if (cmbStaraBaza->currentText().isEmpty())
        return;
    NapuniTabliceServisa();
    UcitajSkripteZaBazu();
    lbVerzijaServeraNadogradnja->addItems(alati::PrikaziVerzijuServera(
        cmbStaraServer->currentText(), edtStaraPass->text(), edtStaraLogin->text()));
}

// Fills both table lists with the tables that have a primary key, leaving out those of pg_catalog.
// The lists are cleared before the login, so after a failure they are empty and don't offer tables
// of the database chosen earlier.
void TfrmNadogradnjaBaze::NapuniTabliceServisa() {
    cmbServisReindeksTablica->clear();
    cmbServisStatistikaTablica->clear();
    try {
        alati::Veza veza;
        veza.Open(prijava());
        // The cast to regclass and then to text yields a name ready for use in a statement: quoted
        // when it has capitals or special characters, and with its schema when the search path
        // doesn't reach it. NaredbaServisa relies on this and adds no quotes.
        const alati::Redovi r = alati::Procitaj(
            veza, "SELECT c.conrelid::pg_catalog.regclass::text AS Tablica FROM pg_catalog.pg_constraint c "
                  "WHERE c.contype = 'p' AND c.connamespace <> 'pg_catalog'::regnamespace ORDER BY Tablica");
        for (QComboBox* c : {cmbServisReindeksTablica, cmbServisStatistikaTablica}) {
            // The empty first entry means that no table is chosen, and btnServisClick refuses to
            // run with it. It also keeps the count above zero after a successful read, so opening
            // page "Servis" again doesn't repeat the query.
            c->addItem(QString());
            for (const QStringList& red : r.redovi)
                c->addItem(red[0]);
        }
    } catch (const std::exception&) {
        framework::WarningBox("Logiranje na bazu nije uspjelo!");
    }
}

void TfrmNadogradnjaBaze::btnPokreniClick() {
    // A password is required here, while ImaPodatkeZaLogiranje lets the service tasks and checks
    // start without one.
    if (cmbStaraBaza->currentText().isEmpty() || cmbStaraServer->currentText().isEmpty() ||
        edtStaraLogin->text().isEmpty() || edtStaraPass->text().isEmpty()) {
        framework::WarningBox("Nisu upisani traženi podaci.");
        return;
    }
    if (memoNadogradnja->toPlainText().isEmpty()) {
        framework::WarningBox("Ne postoji SQL za nadogradnju baze.");
        return;
    }
    const int timeout = timeoutPolja(edtStaraCommandTimeout);
    // Locked before the busy window appears, because that window processes waiting events and a
    // second click could otherwise get through.
    pcMain->setEnabled(false);
    const TfrmNadogradnjaProgress napredak(
        this, "NADOGRADNJA BAZE", "Nadogradnja baze " + cmbStaraBaza->currentText() + " je u tijeku...");
    // The editor's text is run, not the files, so whatever was changed by hand is part of the
    // upgrade. The text is split into lines again because the batches are formed from lines.
    const IshodNadogradnje ishod =
        PokreniNadogradnju(prijava(), memoNadogradnja->toPlainText().split('\n'), timeout,
                           QDir::current().filePath(admin::nadogradnja::kDnevnik));
    pcMain->setEnabled(true);
    // A successful run can still carry status rows from the script. Its text then differs from the
    // plain success message, and it is shown as a warning.
    if (ishod.uspjelo && ishod.poruka == "Nadogradnja je obavljena.")
        framework::ShowMessage(ishod.poruka);
    else
        framework::WarningBox(ishod.poruka);
}

void TfrmNadogradnjaBaze::btnServisClick(int servis) {
    const auto s = static_cast<Servis>(servis);
    // Stays null for the tasks on the whole database, so the checks and the reset that concern a
    // table are skipped for them.
    QComboBox* tablica = s == Servis::ReindeksTablice     ? cmbServisReindeksTablica
                         : s == Servis::StatistikaTablice ? cmbServisStatistikaTablica
                                                          : nullptr;
    if (tablica && tablica->currentText().isEmpty()) {
        framework::WarningBox(s == Servis::ReindeksTablice
                                  ? "Nije izabrana tablica za reindeksiranje!"
                                  : "Nije izabrana tablica za ažuriranje statistike!");
        return;
    }
    if (!ImaPodatkeZaLogiranje())
        return;
    // The pages and the window's buttons wait while the task runs; the busy window is gone and
    // they are free again before its message is shown.
    pcMain->setEnabled(false);
    btnKrajRada->setEnabled(false);
    QString poruka;
    {
        const TfrmNadogradnjaProgress napredak(
            this, "SERVIS BAZE", "Servisiranje baze " + cmbStaraBaza->currentText() + " je u tijeku...");
        // Database errors come back as text rather than as exceptions, so the lines that free the
        // window are reached after a failed task too. An empty text means success.
        poruka = ServisirajBazu(
            prijava(),
            NaredbaServisa(s, cmbStaraBaza->currentText(), tablica ? tablica->currentText() : QString()),
            timeoutPolja(edtStaraCommandTimeout));
    }
    pcMain->setEnabled(true);
    btnKrajRada->setEnabled(true);
    // Back to the empty entry, so the next run needs a fresh choice of table.
    if (tablica)
        tablica->setCurrentIndex(0);
    if (poruka.isEmpty())
        framework::ShowMessage("Servisiranje je obavljeno.");
    else
        framework::ErrorBox(poruka);
}

// Asks only that the fields be filled; whether the login works is found out when the connection is
// opened.
bool TfrmNadogradnjaBaze::ImaPodatkeZaLogiranje() const {
    if (cmbStaraServer->currentText().isEmpty() || edtStaraLogin->text().isEmpty() ||
        cmbStaraBaza->currentText().isEmpty()) {
        framework::WarningBox("Nisu upisani svi potrebni podaci za logiranje na bazu!");
        return false;
    }
    return true;
}

// A busy window that lives as long as its object: the constructor shows it and the destructor
// takes it away, so callers set its duration with a block. It doesn't wait for the user, and
// control returns to the caller at once.
TfrmNadogradnjaProgress::TfrmNadogradnjaProgress(QWidget* parent, const QString& naslov,
                                                 const QString& poruka)
    : QDialog(parent) {
    setObjectName("TfrmNadogradnjaProgress");
    setWindowTitle(naslov);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    labPoruka = new QLabel(poruka);
    l->addWidget(labPoruka);
    pnlProgres = new QProgressBar;
    // Equal limits of zero make the bar a busy indicator, since the length of the work isn't
    // known.
    pnlProgres->setRange(0, 0);
    pnlProgres->setFixedSize(150, 10);
    pnlProgres->setTextVisible(false);
    l->addWidget(pnlProgres);
    show();
    // The caller's work blocks the event loop right after this, so the window is given its chance
    // to be drawn now.
    QApplication::processEvents();
}

// The common frame of the checks: it tests the login fields, locks the pages, opens a connection,
// runs the check it was given on it and shows the result. The check returns its findings and
// leaves the final message to this method, though it may ask the user questions while it runs.
void TfrmNadogradnjaBaze::ObaviProvjeru(const std::function<IshodProvjere(alati::Veza&)>& provjera) {
    if (!ImaPodatkeZaLogiranje())
        return;
    // The positions follow the order of the addTab calls in the constructor: 1 is "Servis" and 2
    // is "Dodatno". Moving or inserting a page means changing them.
    QWidget* const stranice[] = {pcMain->widget(1), pcMain->widget(2)};
    const auto oslobodi = [&stranice] {
        for (QWidget* s : stranice)
            s->setEnabled(true);
    };
    for (QWidget* s : stranice)
        s->setEnabled(false);
    // A failed login or statement frees the pages too; its error is shown by the button's guard.
    auto uGresci = qScopeGuard(oslobodi);
    // Declared outside the block, so the result outlives the connection and the busy window, which
    // are both gone before the message is shown.
    IshodProvjere ishod;
    {
        const TfrmNadogradnjaProgress napredak(this, "Provjera podataka", "Provjera u tijeku...");
        alati::Veza veza;
        veza.Open(prijava());
        ishod = provjera(veza);
    }
    // On the normal path the pages are freed by hand, before the message box waits for the user.
    // The guard is dismissed so that it doesn't do the same again on leaving.
    uGresci.dismiss();
    oslobodi();
    if (ishod.upozorenje)
        framework::WarningBox(ishod.poruka);
    else
        framework::ShowMessage(ishod.poruka.isEmpty() ? QString("Provjera obavljena.") : ishod.poruka);
}

// Collects the rows of Postavke that name a module missing from Moduli. The module is put in lower
// case because it is compared with the ID as text, where case counts. For a row that names A and
// B, with only A present, the row's ID is added once; with both missing it is added twice, which
// changes nothing in the IN list.
void TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPostavkamaClick() {
    ObaviProvjeru([](alati::Veza& veza) {
        QStringList idovi;
        const alati::Redovi postavke =
            alati::Procitaj(veza, "SELECT ID, UserID, Moduli FROM Postavke ORDER BY UserID");
        for (const QStringList& red : postavke.redovi)
            for (const QString& modul : ModuliPostavki(red[2]))
                if (alati::Procitaj(veza, "SELECT ID FROM Moduli WHERE ID::text = pg_catalog.lower(" +
                                              rtl::QuotedStr(modul.trimmed()) + ")")
                        .redovi.isEmpty())
                    idovi << rtl::QuotedStr(red[0]);
        if (idovi.isEmpty())
            return IshodProvjere{};
        // Deletes nothing: the DELETE is part of the message, for the user to run by hand as a
        // last resort. The IDs were quoted when collected, so they are only joined with commas,
        // and the final true selects the warning box.
        return IshodProvjere{
            "POZOR!\n\nU tablici Postavke u popisu modula imate navedene module\n"
            "koji ne postoje u popisu modula u tablici Moduli.\n\n"
            "Prvo pokušajte ponovno dodijeliti module korisnicima\ni zatim ponovite ovu provjeru.\n\n"
            "Ako to ne pomogne, obrišite i ponovno definirajte korisnike.\n\n"
            "Zadnja opcija je iskaz za ručno brisanje korisnika u tablici Postavke:\n"
            "DELETE FROM Postavke WHERE ID IN (" +
                idovi.join(",") + ")",
            true};
    });
}

// The question is asked only when the SELECT finds rows, and the DELETE repeats the same
// condition. A refusal leaves the table as it is.
void TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPravaModuliClick() {
    ObaviProvjeru([](alati::Veza& veza) {
        IshodProvjere ishod;
        if (!alati::Procitaj(veza, "SELECT ID, UserID, ModulID FROM PravaModuli WHERE ModulID NOT IN (SELECT "
                                   "ID FROM Moduli)")
                 .redovi.isEmpty() &&
            framework::AskYesNo("U tablici PravaModuli postoje moduli koji ne postoje u tablici Moduli.\n\n"
                                "Želite ukloniti nepostojeće module iz tablice PravaModuli?") ==
                QMessageBox::Yes) {
            try {
                veza.Execute("DELETE FROM PravaModuli WHERE ModulID NOT IN (SELECT ID FROM Moduli)");
            } catch (const std::exception& e) {
                // A failed DELETE becomes the message of the check, while an error in the SELECT
                // leaves through ObaviProvjeru, whose guard frees the pages.
                ishod.poruka = "GREŠKA PRI POKUŠAJU BRISANJA PODATAKA: \n" + QString::fromUtf8(e.what());
            }
        }
        return ishod;
    });
}

// Goes through the two tables one after the other with a question for each, so the user can clean
// one and keep the other. A table without stray users is passed over in silence.
void TfrmNadogradnjaBaze::btnDodatnoProvjerKorisnikeUPostavkeIPravaModuliClick() {
    ObaviProvjeru([](alati::Veza& veza) {
        QString poruka;
        const std::pair<QString, QString> tablice[] = {
            {"Postavke", "U tablici Postavke postoje korisnici koji ne postoje u tablici Prava.\n\n"
                         "Želite ukloniti nepostojeće korisnike iz tablice Postavke?"},
            {"PravaModuli", "U tablici PravaModuli postoje korisnici koji ne postoje u tablici Prava.\n\n"
                            "Želite ukloniti nepostojeće korisnike iz tablice PravaModuli?"},
        };
        for (const auto& [tablica, pitanje] : tablice) {
            if (alati::Procitaj(veza, "SELECT ID FROM " + tablica +
                                          " WHERE UserID  NOT IN (SELECT UserID FROM Prava)")
                    .redovi.isEmpty())
                continue;
            if (framework::AskYesNo(pitanje) != QMessageBox::Yes)
                continue;
            try {
                veza.Execute("DELETE FROM " + tablica + " WHERE UserID NOT IN (SELECT UserID FROM Prava)");
            } catch (const std::exception& e) {
                // Added to the text and not returned at once, so a failure in Postavke doesn't
                // keep PravaModuli from being checked.
                poruka += "\nGREŠKA PRI POKUŠAJU BRISANJA PODATAKA: \n" + QString::fromUtf8(e.what());
            }
        }
        // Trimming removes the line break that opens the first error. If both deletions fail, the
        // message holds both errors.
        return IshodProvjere{poruka.trimmed()};
    });
}

} // namespace scriptlift
