/*
 * Builds and drives a window that compares one table in two PostgreSQL databases, a reference and
 * a destination, and carries rows or IDs from one to the other. Each side logs in over its own
 * connection; the table and column lists come from the reference, and a chosen table fills the
 * column, condition, sort, index and cascade lists. PrikaziPodatke brings the destination's rows
 * into the reference session and runs both queries there to fill the two grids. The import, ID and
 * blank-to-NULL actions work only from a view shown in the matching way, which prikazan_ and
 * prikazanNacin_ record, and then read the views again. A change of database, table or way of
 * showing goes through zatvoriPrikaze, so old rows cannot be acted on.
 */
#include "tools/tabloimport/TfrmUvozTablica.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tabloimport {

namespace {

// The name under which the queries find the destination's rows. The schema pg_temp belongs to one
// database session, so SQL that uses this name has to run on the connection that DodajLinkedServer
// was given first, referentna.veza; on another connection the name would not resolve.
const QString kOdrediste = "pg_temp." + alati::Ime(kLinkedServerOdrediste);

// Makes a button as a child of the page, so Qt deletes it with the page and the caller may drop
// the pointer. The object name is the handle by which findChild reaches buttons that have no
// member of their own, such as the "?" ones.
QPushButton* gumb(QWidget* roditelj, QLayout* raspored, const QString& naslov, const char* ime) {
    auto* b = new QPushButton(naslov, roditelj);
    b->setObjectName(ime);
    raspored->addWidget(b);
    return b;
}

// The widths of a list's columns after each fill.
void PodesiKoloneGrida(QTableWidget& grid, std::initializer_list<int> sirine) {
    // Widths beyond the grid's columns are dropped, so a grid left without columns after a failed
    // read is no problem: {120, 180} on a grid of one column sets 120 and stops.
    int c = 0;
    for (int sirina : sirine)
        if (c < grid.columnCount())
            grid.setColumnWidth(c++, sirina);
}

// Reads a timeout field, falling back to inace when the text is empty, is not a whole number or is
// 0: " 45 " gives 45, while "" and "abc" give 30 with the callers' fallback. The fields start at
// 120, so 30 comes into play only after the user has emptied or spoiled the text.
int broj(const QLineEdit* e, int inace) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    return ok && n != 0 ? n : inace;
}

} // namespace

// The order inside matters. Widgets are made first, then the handlers are connected, and the
// start-up values are set last, because some of those values set off handlers that touch widgets
// on several pages.
TfrmUvozTablica::TfrmUvozTablica(QWidget* parent) : QWidget(parent) {
    setObjectName("TfrmUvozTablica");
    setWindowTitle("TabloImport – usporedba i uvoz podataka tablica");
    resize(1000, 680);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    glavni->addWidget(pcMain);

    // Page "Izbor baze".
    auto* baze = new QWidget;
    auto* lb = new QVBoxLayout(baze);
    auto* strane = new QHBoxLayout;
    strane->addWidget(strana(referentna, "REFERENTNA BAZA NA LOKALNOM SQL SERVERU:"));
    strane->addWidget(strana(odrediste, "ODREDIŠNA BAZA NA LOKALNOM ILI DRUGOM SQL SERVERU:"));
    lb->addLayout(strane);
    auto* verzije = new QHBoxLayout;
    for (auto [s, naslov] : {std::pair{&referentna, "VERZIJA REFERENTNOG SERVERA:"},
                             std::pair{&odrediste, "VERZIJA ODREDIŠNOG SERVERA:"}}) {
        auto* g = new QGroupBox(naslov);
        auto* l = new QVBoxLayout(g);
        // strana() leaves verzija unset, so it has to be made here, before the start-up part fills
        // the server lists: that fires cmbServerChange, which clears this list.
        s->verzija = new QListWidget(g);
        s->verzija->setFont(QFont("Monospace"));
        l->addWidget(s->verzija);
        verzije->addWidget(g);
    }
    referentna.verzija->setObjectName("lbVerzijaServeraReferentni");
    odrediste.verzija->setObjectName("lbVerzijaServeraOdrediste");
    lb->addLayout(verzije);
    auto* pomocBaze = gumb(baze, lb, "?", "btnPomocIzborBaze");
    pcMain->addTab(baze, "Izbor baze");

    // Page "Izbor tablice".
    auto* tablice = new QWidget;
    auto* lt = new QHBoxLayout(tablice);
    auto* lijevo = new QVBoxLayout;
    lijevo->addWidget(new QLabel("TABLICA ZA OBRADU:"));
    auto* trazi = new QHBoxLayout;
    auto* traziNatpis = new QLabel("&Traži tablicu:");
    trazi->addWidget(traziNatpis);
    edtTraziTablicu = new QLineEdit;
    edtTraziTablicu->setObjectName("edtTraziTablicu");
    traziNatpis->setBuddy(edtTraziTablicu);
    trazi->addWidget(edtTraziTablicu);
    lijevo->addLayout(trazi);
    dbgridReferentniPopisTablica = new QListWidget;
    dbgridReferentniPopisTablica->setObjectName("dbgridReferentniPopisTablica");
    lijevo->addWidget(dbgridReferentniPopisTablica);
    lt->addLayout(lijevo);
    auto* sredina = new QVBoxLayout;
    sredina->addWidget(new QLabel("POPIS KOLONA ZA PRIKAZ I OBRADU:"));
    dbgridReferentniPopisKolona = new QTableWidget;
    dbgridReferentniPopisKolona->setObjectName("dbgridReferentniPopisKolona");
    sredina->addWidget(dbgridReferentniPopisKolona);
    cbOznaciSveKolone = new QCheckBox("Označi sve kolone");
    cbOznaciSveKolone->setObjectName("cbOznaciSveKolone");
    sredina->addWidget(cbOznaciSveKolone);
    sredina->addWidget(new QLabel("POPIS KOLONA UNIQUE INDEKSA:"));
    dbGridListaKolonaUniqueIndexa = new QTableWidget;
    dbGridListaKolonaUniqueIndexa->setObjectName("dbGridListaKolonaUniqueIndexa");
    sredina->addWidget(dbGridListaKolonaUniqueIndexa);
    sredina->addWidget(new QLabel("POPIS TABLICA VEZANIH KAO \"ON DELETE CASCADE\":"));
    dbGridListaVezanihTablicaOnDeleteCascade = new QListWidget;
    dbGridListaVezanihTablicaOnDeleteCascade->setObjectName("dbGridListaVezanihTablicaOnDeleteCascade");
    sredina->addWidget(dbGridListaVezanihTablicaOnDeleteCascade);
    auto* pomocTablice = gumb(tablice, sredina, "?", "btnPomocIzborTablice");
    lt->addLayout(sredina, 2);
    pcMain->addTab(tablice, "Izbor tablice");

    // Page "Uparivanje podataka".
    auto* uparivanje = new QWidget;
    auto* lu = new QHBoxLayout(uparivanje);
    auto* lijevi = new QVBoxLayout;
    auto* gbNacin = new QGroupBox("NAČIN PRIKAZA PODATAKA:");
    auto* ln = new QVBoxLayout(gbNacin);
    // The position of a button in this list is its meaning: nacin() casts the index of the checked
    // one to NacinPrikaza. A new or moved entry must be moved in that enumeration too, or a
    // caption would run another query and the actions would check for the wrong view.
    const std::pair<const char*, const char*> gumbi[] = {
        {"rbPrikaziSvePodatke", "Prikaži sve podatke u obje tablice"},
        {"rbPrikaziReferentneKojiNePostojeUOdredisnoj",
         "Prikaži podatke u referentnoj tablici koji NE POSTOJE u odredišnoj, temeljem kolona ->"},
        {"rbPrikaziIstePodatke", "Prikaži podatke koji su u obje tablice ISTI temeljem izabranih kolona ->"},
        {"rbPrikaziOdredisneKojiNePostojeUReferentnoj",
         "Prikaži podatke u odredišnoj tablici koji NE POSTOJE u referentnoj, temeljem kolona ->"},
        {"rbPrikaziIstePodatkeRazlicitogIDa",
         "Prikaži podatke koji su u obje tablice ISTI temeljem izabranih kolona ali različitog ID-a ->"},
        {"rbPrikaziSvePodatkeSaPrazninom",
         "Prikaži sve podatke u obje tablice koje u izabranim kolonama imaju ' ' umjesto NULL ->"},
        {"rbPrikaziSveDuplePodatke", "Prikaži sve DUPLE podatke u obje tablice temeljem izabranih kolona ->"},
    };
    for (const auto& [ime, naslov] : gumbi) {
        auto* rb = new QRadioButton(naslov);
        rb->setObjectName(ime);
        ln->addWidget(rb);
        nacini << rb;
    }
    // Checked before the toggled handlers are connected; zatvoriPrikaze works on grids and labels
    // that are made only further down.
    nacini[0]->setChecked(true);
    lijevi->addWidget(gbNacin);
    lijevi->addWidget(new QLabel("KOLONE ZA UVJET:"));
    dbgridReferentniPopisKolonaZaUvjet = new QListWidget;
    dbgridReferentniPopisKolonaZaUvjet->setObjectName("dbgridReferentniPopisKolonaZaUvjet");
    // A QListWidget lets one row be selected by default. A condition may take several columns, and
    // the box that marks them all relies on selectAll, which needs a mode with multiple selection.
    dbgridReferentniPopisKolonaZaUvjet->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijevi->addWidget(dbgridReferentniPopisKolonaZaUvjet);
    cbOznaciSveKoloneZaUvjet = new QCheckBox("Označi sve kolone za uvjet");
    cbOznaciSveKoloneZaUvjet->setObjectName("cbOznaciSveKoloneZaUvjet");
    lijevi->addWidget(cbOznaciSveKoloneZaUvjet);
    auto* sortRed = new QHBoxLayout;
    sortRed->addWidget(new QLabel("Sortiraj po koloni:"));
    cmbKolonaZaSort = new QComboBox;
    cmbKolonaZaSort->setObjectName("cmbKolonaZaSort");
    cmbNacinSorta = new QComboBox;
    cmbNacinSorta->setObjectName("cmbNacinSorta");
    // The empty first entry means that no direction was chosen; PrikaziPodatke passes it on as an
    // empty text.
    cmbNacinSorta->addItems({"", "ASC", "DESC"});
    sortRed->addWidget(cmbKolonaZaSort);
    sortRed->addWidget(cmbNacinSorta);
    lijevi->addLayout(sortRed);
    btnPrikaziPodatke = gumb(uparivanje, lijevi, "PRIKAŽI PODATKE", "btnPrikaziPodatke");
    btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj =
        gumb(uparivanje, lijevi, "Uvezi podatke iz referentne kojih nema u odredišnoj tablici",
             "btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj");
    btnUveziPodatkeIzOdredisneKojihNemaUReferentnoj =
        gumb(uparivanje, lijevi, "Uvezi podatke iz odredišne kojih nema u referentnoj tablici",
             "btnUveziPodatkeIzOdredisneKojihNemaUReferentnoj");
    btnAzurirajIDuOdredisnojTablici =
        gumb(uparivanje, lijevi, "Ažuriraj ID u odredišnoj tablici ID-om iz referentne tablice",
             "btnAzurirajIDuOdredisnojTablici");
    btnAzurirajPraznineSaNullZaIzabraneKolone =
        gumb(uparivanje, lijevi, "Ažuriraj praznine s NULL u izabranim kolonama u obje tablice",
             "btnAzurirajPraznineSaNullZaIzabraneKolone");
    btnPrikaziSQL = gumb(uparivanje, lijevi, "Prikaži zadnji SQL", "btnPrikaziSQL");
    btnPrikaziSQL->setToolTip("Prikaži SQL.Text");
    auto* pomocUparivanje = gumb(uparivanje, lijevi, "?", "btnPomocUparivanje");
    auto* kraj = gumb(uparivanje, lijevi, "&KRAJ RADA", "btnKrajRada");
    lu->addLayout(lijevi, 1);
    auto* desni = new QVBoxLayout;
    // Both data panels are built by one loop, so they stay alike. The tuples hold the addresses of
    // the member pointers, because the widgets are created in the loop and stored through them;
    // the members have no usable value before this point.
    for (auto [grupa, grid, info, oznaci, ime, oznakaNaslov] :
         {std::tuple{&gbReferentniPodaci, &dbGridReferentniPodaci, &labInfoReferentnaTablica,
                     &cbOznaciSveReferentneStavke, "dbGridReferentniPodaci", "Označi sve referentne stavke"},
          std::tuple{&gbOdredisniPodaci, &dbGridOdredisniPodaci, &labInfoOdredisnaTablica,
                     &cbOznaciSveOdredisneStavke, "dbGridOdredisniPodaci", "Označi sve odredišne stavke"}}) {
        *grupa = new QGroupBox;
        auto* l = new QVBoxLayout(*grupa);
        *grid = new QTableWidget;
        (*grid)->setObjectName(ime);
        l->addWidget(*grid);
        auto* red = new QHBoxLayout;
        *info = new QLabel;
        *oznaci = new QCheckBox(oznakaNaslov);
        red->addWidget(*info);
        red->addWidget(*oznaci);
        l->addLayout(red);
        desni->addWidget(*grupa);
    }
    lu->addLayout(desni, 3);
    pcMain->addTab(uparivanje, "Uparivanje podataka");

    // Page "Dodatno".
    auto* dodatno = new QWidget;
    auto* ld = new QVBoxLayout(dodatno);
    auto* gbFK = new QGroupBox("POPIS ISKLJUČENIH FOREIGN_KEY_CONSTRAINT U ODREDIŠNOJ BAZI:");
    auto* lf = new QVBoxLayout(gbFK);
    dbGridPopisIskljucenihFK = new QListWidget;
    dbGridPopisIskljucenihFK->setObjectName("dbGridPopisIskljucenihFK");
    lf->addWidget(dbGridPopisIskljucenihFK);
    ld->addWidget(gbFK);
    btnPrikaziPopisIskljucenihFK =
        gumb(dodatno, ld, "Prikaži popis isključenih FK-a", "btnPrikaziPopisIskljucenihFK");
    btnUkljuciIskljuceneFKuBazi =
        gumb(dodatno, ld, "UKLJUČI SVE ISKLJUČENE FK U BAZI", "btnUkljuciIskljuceneFKuBazi");
    auto* pomocFK = gumb(dodatno, ld, "?", "btnPomocFK");
    pcMain->addTab(dodatno, "Dodatno");

    // The handlers.
    for (QRadioButton* rb : nacini)
        framework::On(rb, &QRadioButton::toggled, this, [this] { zatvoriPrikaze(); });
    // The activated signal comes only from the user's choice, not from setCurrentIndex. Proposing
    // a database at start-up therefore does not try to log in without a password, and cmbBazaEnter
    // has to call cmbBazaChange itself after choosing one in code.
    framework::On(referentna.baza, &QComboBox::activated, this, [this] { cmbReferentnaBazaChange(); });
    framework::On(odrediste.baza, &QComboBox::activated, this, [this] { cmbOdredisteBazaChange(); });
    // The server box is editable, so this signal comes with each typed character as well as with a
    // pick from the list, and also when the start-up code fills the box.
    framework::On(referentna.server, &QComboBox::currentTextChanged, this,
                  [this] { cmbReferentniServerChange(); });
    framework::On(odrediste.server, &QComboBox::currentTextChanged, this,
                  [this] { cmbOdredisteServerChange(); });
    framework::On(dbgridReferentniPopisTablica, &QListWidget::currentTextChanged, this,
                  [this] { qReferentniPopisTablicaAfterScroll(); });
    // textEdited reports the user's typing only. TraziTablicu and edtTraziTablicuKeyPress change
    // the text in code, and with textChanged those changes would start the search again.
    framework::On(edtTraziTablicu, &QLineEdit::textEdited, this, [this] { edtTraziTablicuChange(); });
    framework::On(edtTraziTablicu, &QLineEdit::returnPressed, this, [this] { edtTraziTablicuKeyPress(); });
    framework::On(cbOznaciSveKolone, &QCheckBox::toggled, this, [this] { cbOznaciSveKoloneClick(); });
    framework::On(cbOznaciSveKoloneZaUvjet, &QCheckBox::toggled, this,
                  [this] { cbOznaciSveKoloneZaUvjetClick(); });
    framework::On(cbOznaciSveReferentneStavke, &QCheckBox::toggled, this,
                  [this] { cbOznaciSveReferentneStavkeClick(); });
    framework::On(cbOznaciSveOdredisneStavke, &QCheckBox::toggled, this,
                  [this] { cbOznaciSveOdredisneStavkeClick(); });
    framework::On(btnPrikaziPodatke, &QPushButton::clicked, this, [this] { PrikaziPodatke(); });
    framework::On(btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj, &QPushButton::clicked, this,
                  [this] { btnUveziPodatkeIzReferentneKojihNemaUOdredisnojClick(); });
    framework::On(btnUveziPodatkeIzOdredisneKojihNemaUReferentnoj, &QPushButton::clicked, this,
                  [this] { btnUveziPodatkeIzOdredisneKojihNemaUReferentnojClick(); });
    framework::On(btnAzurirajIDuOdredisnojTablici, &QPushButton::clicked, this,
                  [this] { btnAzurirajIDuOdredisnojTabliciClick(); });
    framework::On(btnAzurirajPraznineSaNullZaIzabraneKolone, &QPushButton::clicked, this,
                  [this] { btnAzurirajPraznineSaNullZaIzabraneKoloneClick(); });
    framework::On(btnPrikaziPopisIskljucenihFK, &QPushButton::clicked, this,
                  [this] { btnPrikaziPopisIskljucenihFKClick(); });
    framework::On(btnUkljuciIskljuceneFKuBazi, &QPushButton::clicked, this,
                  [this] { btnUkljuciIskljuceneFKuBaziClick(); });
    framework::On(btnPrikaziSQL, &QPushButton::clicked, this, [this] { btnPrikaziSQLClick(); });
    framework::On(kraj, &QPushButton::clicked, this, [this] { btnKrajRadaClick(); });
    framework::On(pomocBaze, &QPushButton::clicked, this, &TfrmUvozTablica::btnPomocIzborBazeClick);
    framework::On(pomocTablice, &QPushButton::clicked, this, &TfrmUvozTablica::btnPomocIzborTabliceClick);
    framework::On(pomocUparivanje, &QPushButton::clicked, this, &TfrmUvozTablica::btnPomocUparivanjeClick);
    framework::On(pomocFK, &QPushButton::clicked, this, &TfrmUvozTablica::btnPomocFKClick);

    // Start-up: the servers offered on both sides, the data folder's chosen with its login; its
    // database proposed as the reference.
    const alati::PostavkeMape mapa = alati::ProcitajPostavkeMape();
    QStringList serveri;
    alati::DohvatiPopisSQLServera(serveri);
    serveri.prepend("(local)");
    if (!mapa.server.isEmpty() && !serveri.contains(mapa.server))
        serveri.prepend(mapa.server);
    for (Strana* s : {&referentna, &odrediste}) {
        s->server->addItems(serveri);
        s->server->setCurrentIndex(0);
        // Replaces the login "sa" that strana() puts in. The password is left for the user to
        // type, so neither side is connected when the window opens.
        if (!mapa.login.isEmpty())
            s->login->setText(mapa.login);
    }
    // Must come after the servers are filled: the change of the server text clears the side's
    // database list, and a name added earlier would be lost. The descriptions are written after
    // this for the same reason, so that they can name the proposed database.
    if (!mapa.baza.isEmpty()) {
        referentna.baza->addItem(mapa.baza);
        referentna.baza->setCurrentIndex(0);
    }
    for (Strana* s : {&referentna, &odrediste})
        PrikaziOpis(*s);
    PostaviNasloveTablica();
}

// Goes through close() so that closeEvent runs and removes what the window left in the reference
// session.
void TfrmUvozTablica::btnKrajRadaClick() {
    close();
}

// The text is stored before the queries run, so the SQL of a view that failed can be read here
// too. Before the first view it is empty and the button does nothing.
void TfrmUvozTablica::btnPrikaziSQLClick() {
    if (!zadnjiSqlText.isEmpty())
        framework::ShowMessage(zadnjiSqlText);
}

void TfrmUvozTablica::btnPomocIzborBazeClick() {
    framework::ShowMessage("Referentni SQL server bi trebao biti lokalni SQL server\n"
                           "kako bi se izbjegli ev. problemi s definiranjem linked\n"
                           "SQL  servera u slučaju da je isti naknadno preimenovan.\n\n"
                           "Odredišni SQL server može biti bilo koji dostupan\n"
                           "server koji se može definirati kao linked SQL server.");
}

void TfrmUvozTablica::btnPomocIzborTabliceClick() {
    framework::ShowMessage("Ovdje treba izabrati tablicu i kolone za prikaz.\n\n"
                           "Inicijalno su izabrane sve kolone.\n\n"
                           "Za ručni izbor više stavki koristite CTRL + klik.\n"
                           "Za poništavanje izabranih ili izbor svih stavki\n"
                           "kliknite na \"Označi sve kolone\"");
}

void TfrmUvozTablica::btnPomocUparivanjeClick() {
    framework::ShowMessage("Nakon izbora željenog načina prikaza podataka s lijeve strane\n"
                           "morate kliknuti na dugme \"PRIKAŽI PODATKE\" na desnoj strani.\n\n"
                           "Za svaki prikaz morate izabrati barem jednu KOLONU ZA UVJET\n"
                           "koja ujedno služi i za sortiranje prikazanih podataka.\n"
                           "Ako je kolona za sortiranje izabrana pod \"Sortiraj po koloni:\"\n"
                           "onda sortiranje ide po toj koloni a ne po KOLONI ZA UVJET.\n\n"
                           "Za bilo koju obradu podataka morate izabrati barem po jednu\n"
                           "stavku u svakoj tablici s tim da izabrane stavke moraju biti\n"
                           "na istoj poziciji u oba grida, što omogućuje fleksibilnost\n"
                           "u obradi podataka.\n\n"
                           "Za ručni izbor više stavki koristite CTRL + klik.\n"
                           "Za poništavanje izabranih ili izbor svih stavki\n"
                           "kliknite na \"Označi sve stavke\".");
}

void TfrmUvozTablica::btnPomocFKClick() {
    framework::ShowMessage("Ukoliko tijekom uparivanja dođe do nepredviđene greške\n"
                           "moguće je da u bazi ostanu isključene neke realcije.\n\n"
                           "Ovo možete provjeriti klikom na \"Prikaži popis isključenih FK-a\"\n"
                           "te ih uključiti pomoću dugmeta \"UKLJUČI SVE ISKLJUČENE FK U BAZI\".\n\n"
                           "POZOR:\nPo završetku obrade ne smiju postojati isključene relacije!");
}

// Without a current row nothing is read, since tablica() would give an empty name to look up in
// the catalogue.
void TfrmUvozTablica::qReferentniPopisTablicaAfterScroll() {
    if (dbgridReferentniPopisTablica->currentItem())
        IzaberiTablicu(tablica());
}

// Enter ends the search: the field clears and the table list takes the focus.
void TfrmUvozTablica::edtTraziTablicuKeyPress() {
    // Clearing in code does not emit textEdited, so no new search starts and the table found stays
    // the current one.
    edtTraziTablicu->clear();
    dbgridReferentniPopisTablica->setFocus();
}

// Takes the common base class so that it serves both the tables and the plain lists. The state
// lies in the grid's selection, not in the check box: marking rows by hand does not change the
// box, and the actions read the selection alone.
void TfrmUvozTablica::OznaciSveRetke(QAbstractItemView* grid, bool oznaci) {
    if (oznaci)
        grid->selectAll();
    else
        grid->clearSelection();
}

void TfrmUvozTablica::cbOznaciSveKoloneClick() {
    OznaciSveRetke(dbgridReferentniPopisKolona, cbOznaciSveKolone->isChecked());
}

void TfrmUvozTablica::cbOznaciSveKoloneZaUvjetClick() {
    OznaciSveRetke(dbgridReferentniPopisKolonaZaUvjet, cbOznaciSveKoloneZaUvjet->isChecked());
}

void TfrmUvozTablica::cbOznaciSveReferentneStavkeClick() {
    OznaciSveRetke(dbGridReferentniPodaci, cbOznaciSveReferentneStavke->isChecked());
}

void TfrmUvozTablica::cbOznaciSveOdredisneStavkeClick() {
    OznaciSveRetke(dbGridOdredisniPodaci, cbOznaciSveOdredisneStavke->isChecked());
}

TfrmUvozTablica::~TfrmUvozTablica() = default;

// Builds the login panel of one side and stores its widgets in s. It makes everything in the panel
// but does not make verzija, which the constructor adds in a separate row. The group box is
// returned without a parent; the layout it is put into takes it over.
QGroupBox* TfrmUvozTablica::strana(Strana& s, const QString& naslov) {
    auto* g = new QGroupBox(naslov);
    auto* f = new QFormLayout(g);
    // The side is told by the address of s, so the caller must pass the member itself. A copy of
    // referentna would get the destination's object names, and its button would log in the
    // destination.
    const bool ref = &s == &referentna;
    g->setObjectName(ref ? "gbReferentna" : "gbOdrediste");
    s.server = new QComboBox;
    s.server->setEditable(true);
    s.server->setObjectName(ref ? "cmbReferentniServer" : "cmbOdredisteServer");
    s.login = new QLineEdit("sa");
    s.login->setObjectName(ref ? "edtReferentniLogin" : "edtOdredisteLogin");
    s.pass = new QLineEdit;
    s.pass->setEchoMode(QLineEdit::Password);
    s.pass->setObjectName(ref ? "edtReferentniPass" : "edtOdredistePass");
    s.baza = new QComboBox;
    s.baza->setObjectName(ref ? "cmbReferentnaBaza" : "cmbOdredisteBaza");
    s.timeout = new QLineEdit("120");
    s.timeout->setObjectName(ref ? "edtReferentniCommandTimeout" : "edtOdredisteCommandTimeout");
    auto* ucitaj = new QPushButton("...");
    auto* bazaRed = new QHBoxLayout;
    bazaRed->addWidget(s.baza, 1);
    bazaRed->addWidget(ucitaj);
    auto* timeoutRed = new QHBoxLayout;
    timeoutRed->addWidget(s.timeout);
    timeoutRed->addWidget(new QLabel("sekundi"));
    f->addRow("Server:", s.server);
    f->addRow("Login:", s.login);
    f->addRow("Pass:", s.pass);
    f->addRow("Baza:", bazaRed);
    f->addRow("CommandTimeout:", timeoutRed);
    s.opis = new QLabel;
    s.opis->setObjectName(ref ? "lblReferentnaBaza" : "lblOdredisnaBaza");
    s.opis->setWordWrap(true);
    f->addRow(s.opis);
    // Entering the pick list logs the side in and lists its databases.
    framework::On(ucitaj, &QPushButton::clicked, this,
                  [this, ref] { ref ? cmbReferentnaBazaEnter() : cmbOdredisteBazaEnter(); });
    return g;
}

// Describes the side from its widgets and its connection as they are now, so it has to be called
// after each change of either. Connected, it gives the server and database; with no database
// named, just the server; a name without a connection gets " (nije spojena)" added.
void TfrmUvozTablica::PrikaziOpis(Strana& s) {
    // A database proposed or chosen but not yet logged into is named as such.
    const QString baza = s.baza->currentText();
    s.opis->setText(s.veza.Connected() || baza.isEmpty()
                        ? alati::OpisStrane(s.server->currentText(), s.veza.Connected() ? baza : QString())
                        : alati::OpisStrane(s.server->currentText(), baza) + " (nije spojena)");
}

// Logs a side in afresh and fills its database list. The old connection is closed and the lists
// are emptied first, so a failed login leaves the side visibly without a database instead of
// showing the lists of an earlier login.
void TfrmUvozTablica::cmbBazaEnter(Strana& s) {
    zatvoriPrikaze();
    // The database proposed or chosen before is chosen again when the server still has it.
    const QString prije = s.baza->currentText();
    s.veza.Close();
    s.baza->clear();
    s.verzija->clear();
    PrikaziOpis(s);
    // A temporary connection to the database "postgres" tests the login, since the user has not
    // yet picked a database to connect to. s.veza is opened later, in cmbBazaChange, and this one
    // ends with the method.
    alati::Veza provjera;
    if (!alati::SpojiNaSQLServer(provjera, broj(s.timeout, 30), s.server->currentText(), s.pass->text(),
                                 s.login->text(), "postgres"))
        return;
    s.baza->addItems(
        alati::NapuniPopisBaza(s.server->currentText(), s.login->text(), s.pass->text(), true, true));
    // Filling an empty box makes its first entry current, so the choice is set outright: -1 when
    // the former name is gone, which leaves no database chosen rather than a random first one. The
    // case-sensitive match is needed because PostgreSQL can hold both "Prodaja" and "prodaja".
    s.baza->setCurrentIndex(s.baza->findText(prije, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    s.verzija->addItems(
        alati::PrikaziVerzijuServera(s.server->currentText(), s.pass->text(), s.login->text()));
    // setCurrentIndex does not emit activated, so the connection to the kept database is opened by
    // this call.
    if (s.baza->currentIndex() >= 0)
        cmbBazaChange(s);
}

// Connects the side to its chosen database, then reads the table list again. That list comes from
// the reference whichever side has changed, so a new destination also starts the choice of table
// over, and choosing the destination first brings the warning to pick the reference too. A failed
// connection returns before the list is touched.
void TfrmUvozTablica::cmbBazaChange(Strana& s) {
    zatvoriPrikaze();
    // Each side's connection works in its chosen database.
    const bool spojena = alati::SpojiNaSQLServer(s.veza, broj(s.timeout, 30), s.server->currentText(),
                                                 s.pass->text(), s.login->text(), s.baza->currentText());
    PrikaziOpis(s);
    if (!spojena)
        return;
    NapuniPopisTablica();
    PostaviNasloveTablica();
}

void TfrmUvozTablica::NapuniPopisTablica() {
    dbgridReferentniPopisTablica->clear();
    if (!referentna.veza.Connected()) {
        framework::WarningBox("Izaberite i referentnu bazu.");
        return;
    }
    try {
        // INFORMATION_SCHEMA lists only what the login has some right on, so the result depends on
        // the reference login. In the last filter the backslash makes the underscore a plain
        // character; without it the pattern would match any name of one character or more and the
        // list would be empty.
        const alati::Redovi r = alati::Procitaj(
            referentna.veza,
            "SELECT TABLE_NAME AS TABLICA FROM INFORMATION_SCHEMA.TABLES WHERE table_schema = 'public' "
            "  AND NOT TABLE_NAME IN ('dtproperties', 'razno', 'datoteke', 'sysdiagrams') "
            "  AND TABLE_NAME NOT LIKE 'v_%' "
            "  AND TABLE_NAME NOT LIKE 'x%' "
            "  AND TABLE_NAME NOT LIKE 'admin%' "
            "  AND TABLE_NAME NOT LIKE 'uvoz%' "
            "  AND TABLE_NAME NOT LIKE '\\_%' ORDER BY TABLE_NAME",
            10);
        for (const QStringList& red : r.redovi)
            dbgridReferentniPopisTablica->addItem(red[0]);
    } catch (const std::exception& e) {
        framework::WarningBox("Nije uspio dohvat popisa tablica!\n\n" + QString::fromUtf8(e.what()));
    }
}

// Fills all the lists that depend on the table, from the reference's catalogue. It starts by
// closing the views, because their rows belong to the table chosen before and an action would
// otherwise apply them to the new one.
void TfrmUvozTablica::IzaberiTablicu(const QString& t) {
    zatvoriPrikaze();
    const QString kao = rtl::QuotedStr(t);
    // Two forms of the same name: kao is compared as text with names in the catalogue, while klasa
    // is cast to regclass, which reads its text as an SQL identifier and folds unquoted letters to
    // lower case. A table named Artikli therefore needs the quotes from alati::Ime inside the
    // literal, or the cast would look for artikli.
    const QString klasa = rtl::QuotedStr(alati::Ime(t));
    // A failed read shows its message with the SQL and gives back an empty result, so the caller's
    // list ends up empty and the remaining lists are still read.
    auto citaj = [&](const QString& poruka, const QString& sql) {
        try {
            return alati::Procitaj(referentna.veza, sql, 10);
        } catch (const std::exception& e) {
            framework::WarningBox(poruka + "\n\n" + QString::fromUtf8(e.what()) + "\n\n" + sql);
            return alati::Redovi{};
        }
    };
    // These columns are kept out of both the shown and the condition list, so they cannot be
    // picked for a view, a condition, a sort or an import.
    const QString audit =
        "  AND NOT ISC.COLUMN_NAME IN ('inserttime', 'insertuser', 'updatetime', 'updateuser', "
        "'insertserver', 'updateserver') ";
    // The name must stay the first column of the query, since DohvatiIzabraneKolone reads cell 0.
    // Generated columns are left out because PostgreSQL refuses values written to them, and the
    // columns picked here are also those an import uses. Types without a length show 0.
    alati::PrikaziUGridu(
        *dbgridReferentniPopisKolona,
        citaj("Nije uspio dohvat kolona tablica!",
              "SELECT   ISC.COLUMN_NAME,   ISC.DATA_TYPE,   COALESCE(ISC.CHARACTER_MAXIMUM_LENGTH, 0) AS "
              "LENGHT,   ISC.IS_NULLABLE FROM information_schema.columns AS ISC WHERE "
              "ISC.table_schema = 'public' AND   ISC.TABLE_NAME = " +
                  kao + audit + "  AND ISC.is_generated = 'NEVER' ORDER BY ISC.ordinal_position"));
    PodesiKoloneGrida(*dbgridReferentniPopisKolona, {200, 90, 50, 70});
    const alati::Redovi zaUvjet = citaj(
        "Nije uspio dohvat kolona za uvjet!",
        "SELECT ISC.COLUMN_NAME FROM information_schema.columns AS ISC WHERE ISC.table_schema = 'public' AND "
        "  ISC.TABLE_NAME = " +
            kao + audit + "  AND NOT ISC.DATA_TYPE IN ('text', 'bytea') ORDER BY ISC.ordinal_position");
    dbgridReferentniPopisKolonaZaUvjet->clear();
    cmbKolonaZaSort->clear();
    // The empty entry stands for no sort column; PrikaziPodatke tests for it before quoting the
    // name.
    cmbKolonaZaSort->addItem(QString());
    for (const QStringList& red : zaUvjet.redovi) {
        dbgridReferentniPopisKolonaZaUvjet->addItem(red[0]);
        cmbKolonaZaSort->addItem(red[0]);
    }
    // WITH ORDINALITY keeps the place of each column in the index key, so an index on (Sifra,
    // Godina) is listed in that order even if the table has Godina first. A key part that is an
    // expression has the number 0, matches no column and does not appear.
    alati::PrikaziUGridu(
        *dbGridListaKolonaUniqueIndexa,
        citaj("Nije uspio dohvat kolona unique indexa!",
              "SELECT a.attname AS ColumnName, i.relname AS IndexName FROM pg_catalog.pg_index x "
              "JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
              "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid "
              "CROSS JOIN LATERAL pg_catalog.unnest(x.indkey::int2[]) WITH ORDINALITY AS k(stupac, rbr) "
              "JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.stupac "
              "WHERE t.relname = " +
                  kao +
                  " AND x.indisunique "
                  "ORDER BY IndexName, k.rbr"));
    PodesiKoloneGrida(*dbGridListaKolonaUniqueIndexa, {120, 180});
    dbGridListaVezanihTablicaOnDeleteCascade->clear();
    // A table is listed only when its foreign key cascades both on delete and on update; one that
    // cascades on delete alone is not shown. DISTINCT keeps a table with two such keys from
    // appearing twice.
    for (const QStringList& red :
         citaj("Nije uspio dohvat vezanih tablica s ON DELETE CASCADE!",
               "SELECT DISTINCT c.conrelid::pg_catalog.regclass::text AS VezanaTablica FROM "
               "pg_catalog.pg_constraint c "
               "WHERE c.contype = 'f' AND c.confdeltype = 'c' AND c.confupdtype = 'c' AND c.confrelid = " +
                   klasa + "::pg_catalog.regclass ORDER BY VezanaTablica")
             .redovi)
        dbGridListaVezanihTablicaOnDeleteCascade->addItem(red[0]);
    // Unchecked and checked again on purpose: toggled fires only on a change. If the box were
    // still checked from the previous table, setChecked(true) alone would do nothing and the new
    // table's columns would stay unmarked.
    cbOznaciSveKolone->setChecked(false);
    cbOznaciSveKolone->setChecked(true);
    // The condition starts with no column marked, so each way of showing except Sve is refused
    // until the user picks at least one.
    cbOznaciSveKoloneZaUvjet->setChecked(false);
    dbgridReferentniPopisKolonaZaUvjet->clearSelection();
    PostaviNasloveTablica();
}

void TfrmUvozTablica::edtTraziTablicuChange() {
    TraziTablicu();
}

// Makes the first table whose name begins with the typed text current, letter case aside; that
// change of row loads the table through IzaberiTablicu. An empty text or a lone "%" searches
// nothing and leaves the current table.
void TfrmUvozTablica::TraziTablicu() {
    const QString tekst = edtTraziTablicu->text();
    if (tekst.isEmpty() || tekst == "%")
        return;
    for (int i = 0; i < dbgridReferentniPopisTablica->count(); ++i)
        if (dbgridReferentniPopisTablica->item(i)->text().startsWith(tekst, Qt::CaseInsensitive)) {
            dbgridReferentniPopisTablica->setCurrentRow(i);
            return;
        }
    // With no match the last character is taken back, so "artx" becomes "art" when no table begins
    // with "artx" and the user can type on from there. A text ending in a small n or l stays as
    // typed. The row chosen earlier remains current.
    if (!tekst.endsWith('n') && !tekst.endsWith('l'))
        edtTraziTablicu->setText(tekst.chopped(1));
}

// The index of the checked button is the value of NacinPrikaza, which holds only while the buttons
// were added in the enumeration's order.
NacinPrikaza TfrmUvozTablica::nacin() const {
    for (int i = 0; i < nacini.size(); ++i)
        if (nacini[i]->isChecked())
            return static_cast<NacinPrikaza>(i);
    return NacinPrikaza::Sve;
}

// Gives an empty text when no table is current, as after NapuniPopisTablica has emptied the list;
// the panel titles then show an empty table name.
QString TfrmUvozTablica::tablica() const {
    return dbgridReferentniPopisTablica->currentItem() ? dbgridReferentniPopisTablica->currentItem()->text()
                                                       : QString();
}

// The names come back as the catalogue has them, without quotes. PrikaziPodatke quotes them for
// its SQL, while btnUveziClick hands them on as they are, so quoting them here would reach both.
QStringList TfrmUvozTablica::DohvatiIzabraneKolone() const {
    QStringList kolone;
    for (int r : alati::OznaceniRedovi(*dbgridReferentniPopisKolona))
        kolone << dbgridReferentniPopisKolona->item(r, 0)->text();
    return kolone;
}

// Walks the list from the top, so the columns come in the order of the table and not in the order
// they were clicked.
QStringList TfrmUvozTablica::uvjet() const {
    QStringList kolone;
    for (int i = 0; i < dbgridReferentniPopisKolonaZaUvjet->count(); ++i)
        if (dbgridReferentniPopisKolonaZaUvjet->item(i)->isSelected())
            kolone << dbgridReferentniPopisKolonaZaUvjet->item(i)->text();
    return kolone;
}

// Collects the reasons and shows them together. An empty database box counts as not chosen even
// while the connection is open, which covers the time after the server text was changed. The two
// sides are compared only once both are connected: the same database name is accepted if the
// server texts differ, and refused if both are equal.
bool TfrmUvozTablica::ProvjeriIzborBaza() {
    QStringList razlozi;
    if (referentna.baza->currentText().isEmpty() || !referentna.veza.Connected())
        razlozi << "- Nije izabrana referentna baza.";
    if (odrediste.baza->currentText().isEmpty() || !odrediste.veza.Connected())
        razlozi << "- Nije izabrana odredišna baza.";
    if (razlozi.isEmpty() && referentna.baza->currentText() == odrediste.baza->currentText() &&
        referentna.server->currentText() == odrediste.server->currentText())
        razlozi << "- Referentna baza mora biti različita od odredišne.";
    if (!razlozi.isEmpty())
        framework::WarningBox(razlozi.join('\n'));
    return razlozi.isEmpty();
}

// Fills both grids for the chosen way of showing and records that way for the actions. The checks
// run from the cheapest on, so the destination's rows are fetched only when the choice can give a
// view. The actions call this again at their end to show the new state.
void TfrmUvozTablica::PrikaziPodatke() {
    // Unticked before the checks, because new rows come in unmarked and a box left ticked would
    // not match them. The user would also have to click it twice to mark all of the new rows.
    cbOznaciSveReferentneStavke->setChecked(false);
    cbOznaciSveOdredisneStavke->setChecked(false);
    if (!ProvjeriIzborBaza())
        return;
    const QStringList kolone = DohvatiIzabraneKolone();
    if (kolone.isEmpty()) {
        framework::WarningBox("Niste izabrali kolone za prikaz.");
        return;
    }
    // Sve is the one way that compares nothing, so it is the only one allowed without a condition
    // column.
    if (nacin() != NacinPrikaza::Sve && uvjet().isEmpty()) {
        framework::WarningBox("Niste izabrali kolone za uvjet.");
        return;
    }
    // Without the destination's rows every view would compare with nothing.
    if (!alati::DodajLinkedServer(referentna.veza, odrediste.veza, kLinkedServerOdrediste, tablica()))
        return;
    // The catalogue's names, quoted where they must be.
    const auto imena = [](const QStringList& nazivi) {
        QStringList l;
        for (const QString& n : nazivi)
            l << alati::Ime(n);
        return l;
    };
    // An empty choice is passed on empty and does not go through alati::Ime, so that the SQL
    // builder can tell it from the name of a column.
    const QString sort = cmbKolonaZaSort->currentText();
    const SQLPrikaza sql =
        FormirajSQLPrikaza(nacin(), imena(kolone), imena(uvjet()), sort.isEmpty() ? sort : alati::Ime(sort),
                           cmbNacinSorta->currentText(), alati::Ime(tablica()), kOdrediste);
    // Stored before the queries run, so that btnPrikaziSQLClick can show the text of a query that
    // fails.
    zadnjiSqlText = "-- SQL REFERENTNI \n" + sql.referentni + "\n\n-- SQL ODREDISNI \n" + sql.odredisni;
    QString greska;
    try {
        alati::PrikaziUGridu(*dbGridReferentniPodaci, alati::Procitaj(referentna.veza, sql.referentni));
    } catch (const std::exception& e) {
        const QString t = QString::fromUtf8(e.what());
        greska = "Nije uspio dohvat referentnih podataka!\n\n" + t + "\n" + sql.referentni;
    }
    // This query runs over referentna.veza as well, although it shows the destination: its rows
    // lie in the reference session's pg_temp. A try block of its own lets one grid be filled when
    // the other query fails, and both messages are gathered in greska and shown once at the end.
    try {
        alati::PrikaziUGridu(*dbGridOdredisniPodaci, alati::Procitaj(referentna.veza, sql.odredisni));
    } catch (const std::exception& e) {
        greska += "\n\nNije uspio dohvat odredišnih podataka!\n\n" + QString::fromUtf8(e.what()) + "\n\n" +
                  sql.odredisni;
    }
    // The two fields belong together. zatvoriPrikaze resets only prikazan_, so prikazanNacin_ may
    // still hold the way of a closed view and means something only while prikazan_ is true. The
    // counts below also depend on prikazan_ being set first.
    prikazan_ = true;
    prikazanNacin_ = nacin();
    PostaviNasloveTablica();
    PrikaziBrojStavki();
    if (!greska.isEmpty())
        framework::WarningBox(greska.trimmed());
}

void TfrmUvozTablica::PostaviNasloveTablica() {
    gbReferentniPodaci->setTitle("PODACI U REFERENTNOJ TABLICI: [" + referentna.server->currentText() + "." +
                                 referentna.baza->currentText() + "." + tablica() + "]");
    gbOdredisniPodaci->setTitle("PODACI U ODREDIŠNOJ TABLICI: [" + odrediste.server->currentText() + "." +
                                odrediste.baza->currentText() + "." + tablica() + "]");
}

// A closed view shows no text at all, which sets it apart from a view that was read and found
// nothing, shown as "Broj stavki: 0".
void TfrmUvozTablica::PrikaziBrojStavki() {
    labInfoReferentnaTablica->setText(
        prikazan_ ? "Broj stavki: " + QString::number(dbGridReferentniPodaci->rowCount()) : QString());
    labInfoOdredisnaTablica->setText(
        prikazan_ ? "Broj stavki: " + QString::number(dbGridOdredisniPodaci->rowCount()) : QString());
}

// Called when the way of showing, the database or the table changes, since the rows on screen then
// no longer answer the current choice. Dropping prikazan_ blocks the import, ID and blank actions
// until PrikaziPodatke runs again; it must be dropped before PrikaziBrojStavki, which reads it.
void TfrmUvozTablica::zatvoriPrikaze() {
    prikazan_ = false;
    dbGridReferentniPodaci->setRowCount(0);
    dbGridOdredisniPodaci->setRowCount(0);
    PrikaziBrojStavki();
}

// Gives the IDs of the marked rows in the order in which alati::OznaceniRedovi returns the rows.
// That order counts, because AzurirajIDove gets one such list from each grid. The column is found
// by its heading, in any letter case; a grid without it gives an empty list even when rows are
// marked.
QStringList TfrmUvozTablica::idovi(QTableWidget* grid) const {
    QStringList ids;
    int stupac = -1;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c)->text().compare("ID", Qt::CaseInsensitive) == 0)
            stupac = c;
    if (stupac >= 0)
        for (int r : alati::OznaceniRedovi(*grid))
            ids << grid->item(r, stupac)->text();
    return ids;
}

void TfrmUvozTablica::cmbReferentnaBazaEnter() {
    cmbBazaEnter(referentna);
}

void TfrmUvozTablica::cmbOdredisteBazaEnter() {
    cmbBazaEnter(odrediste);
}

void TfrmUvozTablica::cmbReferentnaBazaChange() {
    cmbBazaChange(referentna);
}

void TfrmUvozTablica::cmbOdredisteBazaChange() {
    cmbBazaChange(odrediste);
}

// Another server: the side's database list and server lines go until it is logged in again.
void TfrmUvozTablica::cmbServerChange(Strana& s) {
    s.baza->clear();
    s.verzija->clear();
    PrikaziOpis(s);
}

void TfrmUvozTablica::cmbReferentniServerChange() {
    cmbServerChange(referentna);
}

void TfrmUvozTablica::cmbOdredisteServerChange() {
    cmbServerChange(odrediste);
}

void TfrmUvozTablica::btnUveziPodatkeIzReferentneKojihNemaUOdredisnojClick() {
    btnUveziClick(true);
}

void TfrmUvozTablica::btnUveziPodatkeIzOdredisneKojihNemaUReferentnojClick() {
    btnUveziClick(false);
}

// Serves both directions; izReferentne chooses the source grid, the view that is required and
// which connection is source and which is target.
void TfrmUvozTablica::btnUveziClick(bool izReferentne) {
    QTableWidget* grid = izReferentne ? dbGridReferentniPodaci : dbGridOdredisniPodaci;
    // Each failed check replaces the text of the one before, so the user sees a single reason, the
    // last in order and the first to put right. With nothing shown yet, only "Prvo dohvatite i
    // prikažite podatke." appears, although no rows are marked either.
    QString prigovor;
    if (alati::OznaceniRedovi(*grid).isEmpty())
        prigovor = izReferentne ? "- Niste označili referentne stavke za uvoz u odredišnu tablicu.\n"
                                : "- Niste označili odredišne stavke za uvoz u referentnu tablicu.\n";
    if (!DohvatiIzabraneKolone().contains("id", Qt::CaseInsensitive))
        prigovor = "- Kolona ID mora biti izabrana za obradu [sekcija: \"Izbor tablice\"].\n";
    if (prikazanNacin_ !=
        (izReferentne ? NacinPrikaza::NePostojeUOdredisnoj : NacinPrikaza::NePostojeUReferentnoj))
        prigovor = izReferentne
                       ? "- Morate izabrati opciju\n    Prikaži podatke u referentnoj tablici... -->\n"
                         "    i kliknuti na dugme Prikaži podatke.\n"
                       : "- Morate izabrati opciju\n    Prikaži podatke u odredišnoj tablici... -->\n"
                         "    i kliknuti na dugme Prikaži podatke.\n";
    if (!prikazan_)
        prigovor = "- Prvo dohvatite i prikažite podatke.\n";
    if (!prigovor.isEmpty()) {
        framework::WarningBox(prigovor.trimmed());
        return;
    }
    int preneseno = 0;
    // The source connection goes first and the target second; swapping the two is all that turns
    // the import round. The IDs come from the same grid whose marks were checked above.
    const QString greska = izReferentne
                               ? UveziIzabraneStavke(referentna.veza, odrediste.veza, tablica(),
                                                     DohvatiIzabraneKolone(), idovi(grid), &preneseno)
                               : UveziIzabraneStavke(odrediste.veza, referentna.veza, tablica(),
                                                     DohvatiIzabraneKolone(), idovi(grid), &preneseno);
    framework::ShowMessage(greska.isEmpty() ? "Uvoz podataka je obavljen.\nBroj prenesenih redaka: " +
                                                  QString::number(preneseno) + "."
                                            : greska);
    // Read again after a failure too, so the views show what the two tables hold now and not what
    // they held before the attempt.
    PrikaziPodatke();
}

// The marked rows of the two views pair by position: as many on each side.
bool TfrmUvozTablica::IstiBrojIzabranihStavki() {
    if (alati::OznaceniRedovi(*dbGridReferentniPodaci).size() !=
        alati::OznaceniRedovi(*dbGridOdredisniPodaci).size()) {
        framework::WarningBox("U obje tablice mora biti izabran isti broj stavki.");
        return false;
    }
    return true;
}

// The first pair that differs is shown, its rows current in both views.
bool TfrmUvozTablica::IzabraneStavkeIdenticne() {
    const QList<int> ref = alati::OznaceniRedovi(*dbGridReferentniPodaci);
    const QList<int> odr = alati::OznaceniRedovi(*dbGridOdredisniPodaci);
    // The pairs must agree in every condition column, letter case aside.
    auto vrijednost = [](QTableWidget* g, int red, const QString& kolona) {
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->text().compare(kolona, Qt::CaseInsensitive) == 0)
                return g->item(red, c)->text().toUpper();
        return QString();
    };
    // Indexing odr with i relies on the two lists being of equal length, so
    // IstiBrojIzabranihStavki must have passed before this method is called.
    for (int i = 0; i < ref.size(); ++i)
        for (const QString& c : uvjet())
            if (vrijednost(dbGridReferentniPodaci, ref[i], c) !=
                vrijednost(dbGridOdredisniPodaci, odr[i], c)) {
                // All the marks are dropped so that the differing pair stands out; the user has to
                // mark the rows anew before trying again.
                dbGridReferentniPodaci->clearSelection();
                dbGridOdredisniPodaci->clearSelection();
                dbGridReferentniPodaci->setCurrentCell(ref[i], 0);
                dbGridOdredisniPodaci->setCurrentCell(odr[i], 0);
                framework::WarningBox("Izabrane stavke nisu identične u obje tablice.\n"
                                      "U gridu su locirane prve različite stavke.");
                return false;
            }
    return true;
}

// Writes the IDs of the marked reference rows over those of the marked destination rows, pair by
// pair. The first two objections can appear together, while each later one replaces what was
// gathered so far, because it has to be put right first. Only a view of equal rows is accepted,
// since the others do not set matching rows side by side.
void TfrmUvozTablica::btnAzurirajIDuOdredisnojTabliciClick() {
    QString prigovor;
    if (alati::OznaceniRedovi(*dbGridReferentniPodaci).isEmpty() ||
        alati::OznaceniRedovi(*dbGridOdredisniPodaci).isEmpty())
        prigovor += "- Niste označili stavke koje želite ažurirati.\n";
    if (uvjet().isEmpty())
        prigovor +=
            "- Morate izabrati jednu ili više kolona za uvjet\n    i kliknuti na dugme Prikaži podatke.\n";
    if (!DohvatiIzabraneKolone().contains("id", Qt::CaseInsensitive))
        prigovor = "- Kolona ID mora biti izabrana za obradu [sekcija: \"Izbor tablice\"].\n";
    if (prikazanNacin_ != NacinPrikaza::Iste && prikazanNacin_ != NacinPrikaza::IsteRazlicitogIDa)
        prigovor = "- Morate izabrati opciju\n    Prikaži podatke koji su u obje tablice ISTI...\n"
                   "    i kliknuti na dugme Prikaži podatke.\n";
    if (!prikazan_)
        prigovor = "- Prvo dohvatite i prikažite podatke.\n";
    if (!prigovor.isEmpty()) {
        framework::WarningBox(prigovor.trimmed());
        return;
    }
    // The order is needed: the comparison of pairs may index both lists only after their counts
    // were found equal.
    if (!IstiBrojIzabranihStavki() || !IzabraneStavkeIdenticne())
        return;
    // The reference's IDs go first and the destination's second. Only the destination's connection
    // is passed, so the reference table is not changed.
    const QString greska =
        AzurirajIDove(odrediste.veza, tablica(), idovi(dbGridReferentniPodaci), idovi(dbGridOdredisniPodaci));
    PrikaziPodatke();
    if (!greska.isEmpty())
        framework::WarningBox(greska);
}

// Works on the marked condition columns of the whole table in both databases. Rows marked in the
// grids play no part, as the SQL is built from the table and the columns alone.
void TfrmUvozTablica::btnAzurirajPraznineSaNullZaIzabraneKoloneClick() {
    QString prigovor;
    if (uvjet().isEmpty())
        prigovor +=
            "- Morate izabrati jednu ili više kolona za uvjet\n    i kliknuti na dugme Prikaži podatke.\n";
    if (prikazanNacin_ != NacinPrikaza::SaPrazninom)
        prigovor =
            "- Morate izabrati opciju\n    Prikaži sve podatke u obje tablice koje u\n"
            "    izabranim kolonama imaju \" \" umjesto NULL\n    i kliknuti na dugme Prikaži podatke.\n";
    if (!prikazan_)
        prigovor = "- Prvo dohvatite i prikažite podatke.\n";
    if (!prigovor.isEmpty()) {
        framework::WarningBox(prigovor.trimmed());
        return;
    }
    const QString ref = SQLPraznina(alati::Ime(tablica()), uvjet());
    zadnjiSqlText = "-- SQL REFERENTNI \n" + ref + "\n\n-- SQL ODREDISNI \n" + ref;
    QString greska;
    // The same statement runs on each side by itself, so a failure on the reference does not keep
    // the destination from being updated. One side may therefore be changed while the other is
    // not; the message names the side that failed.
    for (auto [veza, poruka] :
         {std::pair{&referentna.veza, "Nije uspjelo ažuriranje praznina u referentnoj tablici!"},
          std::pair{&odrediste.veza, "Nije uspjelo ažuriranje praznina u odredišnoj tablici!"}}) {
        try {
            veza->Execute(ref);
        } catch (const std::exception& e) {
            greska += QString("\n\n") + poruka + "\n\n" + QString::fromUtf8(e.what()) + "\n\n" + ref;
        }
    }
    PrikaziPodatke();
    if (!greska.isEmpty())
        framework::WarningBox(greska.trimmed());
}

// Lists the disabled foreign keys of the destination only. fkPrikazan_ is set after the read has
// succeeded, and it is what opens the way to enabling them.
void TfrmUvozTablica::btnPrikaziPopisIskljucenihFKClick() {
    dbGridPopisIskljucenihFK->clear();
    try {
        dbGridPopisIskljucenihFK->addItems(PrikaziIskljuceneFK(odrediste.veza));
        fkPrikazan_ = true;
    } catch (const std::exception& e) {
        framework::WarningBox("Nije uspio dohvat popisa isključenih FK-a!\n\n" + QString::fromUtf8(e.what()));
    }
}

// The list acts as a gate, not as the input: it has to have been shown and must not be empty, but
// the work is done from the destination's connection alone. Selecting single entries has no effect
// on it.
void TfrmUvozTablica::btnUkljuciIskljuceneFKuBaziClick() {
    if (!fkPrikazan_) {
        framework::WarningBox("Prvo prikažite popis isključenih FK-a u bazi.");
        return;
    }
    if (dbGridPopisIskljucenihFK->count() == 0) {
        framework::ShowMessage("Ne postoje isključeni FK u bazi.");
        return;
    }
    const QString greska = UkljuciSveIskljuceneFKuBazi(odrediste.veza);
    framework::ShowMessage(greska.isEmpty() ? QString("Uključivanje isključenih FK-a je obavljeno.")
                                            : greska.trimmed());
    // The list is read again after a failure as well, so any key that is still disabled remains in
    // view.
    btnPrikaziPopisIskljucenihFKClick();
}

// The destination's link was set up over the reference connection, so it is taken down there, and
// only if that connection is open. The event is accepted in either case, so the window closes.
void TfrmUvozTablica::closeEvent(QCloseEvent* event) {
    if (referentna.veza.Connected())
        alati::UkloniLinkedServer(referentna.veza, kLinkedServerOdrediste);
    event->accept();
}

} // namespace tabloimport
