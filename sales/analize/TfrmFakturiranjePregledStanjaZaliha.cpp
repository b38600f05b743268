/*
 * Shows the stock of one unit in a grid, with prices, purchase prices and supplier, narrowed by
 * classifier, supplier, goods item or search texts. PostaviFiltere turns the widgets into a
 * FilterPregledaZaliha, and prikazi reads the rows of the unit's first valid price list and keeps
 * those that pass it. PostaviZadano chooses the unit, hides the purchase-price columns where
 * needed and does the first filling. A chosen goods item and the search texts replace each other,
 * with Skip muting the handler while the code changes the lists.
 */
#include "sales/analize/TfrmFakturiranjePregledStanjaZaliha.h"

#include "framework/Cursor.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "masterdata/PravaKorisnika.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales::analize {

namespace {

// The grid's columns: title, width, right-aligned, decimals (-1: a text).
struct StupacPregleda {
    const char* polje;
    const char* naslov;
    // A width of 0 means that none is set; the last column has it and stretches instead.
    int sirina;
    // Here only the sign counts: 0 or more right-aligns the header and the cells. The decimals
    // shown are given separately where prikazi formats the values, so a change must be made in
    // both places.
    int decimala;
};
// The order must match the array of values in prikazi, which is read by the same index.
constexpr StupacPregleda kStupciPregleda[] = {
    {"RobaNaziv", "Naziv robe/usluge", 325, -1},
    {"RobaOznaka", "Oznaka", 50, -1},
    {"RobaKataloskaOznaka", "Kat. oznaka", 70, -1},
    {"JedinicaMjere", "JM", 27, -1},
    {"RobaPorez", "PDV %", 38, 0},
    {"Cijena", "Cijena", 70, 2},
    {"CijenaSPDV", "Cijena s PDV", 70, 2},
    {"RobaStanje", "Stanje", 55, 3},
    {"RobaUkupno", "Ukupno", 55, 3},
    {"NabavnaCijena", "Nabavna cij.", 70, 2},
    {"RUC", "RUC", 70, 2},
    {"RUCPostotak", "RUC %", 60, 2},
    {"NazivDobavljaca", "Dobavljač", 0, -1},
};
// Zero-based index of NabavnaCijena, followed by RUC at 10 and RUCPostotak at 11. A column
// inserted before them moves this number.
constexpr int kPrviNabavni = 9; // the three purchase-price columns from here

// A missing value gives an empty cell, so it can be told from a real zero.
QString brojIliPrazno(const std::optional<rtl::Currency>& v, int decimala) {
    return v ? reports::Iznos(*v, decimala) : QString();
}

// EnterFiltrira in a search edit narrows the grid.
class EnterFiltrira : public QObject {
public:
    // The filter is a child of the edit passed as parent and goes away with it.
    EnterFiltrira(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                f_();
                // The key is consumed here; passed on, it could also press the default button of a
                // dialog and run the action twice.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};

// What the window reads as it opens, under the reading window and the hourglass.
class CitanjePriOtvaranju {
public:
    // Ties the reading window and the hourglass to a scope: the window is made first, then the
    // cursor changes.
    explicit CitanjePriOtvaranju(QWidget* vlasnik)
        : prozor_(vlasnik, QStringLiteral("Pregled stanja zaliha"),
                  QStringLiteral("Dohvat podataka u tijeku...")) {
        framework::HourglassCursor();
    }
    // Runs on an exception too, so a failed read does not leave the hourglass on. The window goes
    // after the cursor, when the member is destroyed.
    ~CitanjePriOtvaranju() { framework::NormalCursor(); }
    // A copy would put the cursor back a second time, so copying is ruled out.
    CitanjePriOtvaranju(const CitanjePriOtvaranju&) = delete;
    CitanjePriOtvaranju& operator=(const CitanjePriOtvaranju&) = delete;

private:
    ProzorDohvata prozor_;
};

} // namespace

// The object that holds the reading window lives to the end of the constructor, so the building of
// the grid falls under it as well. No rows are read here; PostaviZadano does that.
TfrmFakturiranjePregledStanjaZaliha::TfrmFakturiranjePregledStanjaZaliha(QWidget* owner,
                                                                         ado::TADOConnection& conn,
                                                                         const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Pregled stanja zaliha"), QString(),
                                  reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjePregledStanjaZaliha"));
    PageControl1->setTabText(0, QStringLiteral("Osnovno"));
    // The lists of units, classifiers, suppliers and goods are read under the window.
    CitanjePriOtvaranju citanje(owner);
    // One unit always: there is no choice of all units.
    DodajPoslovnuJedinicu(tsOsnovno);
    // With both buttons hidden the user cannot leave the choice of one unit, which is checked in
    // code instead.
    grpPoslovnaJedinica->rbSve->hide();
    grpPoslovnaJedinica->rbJedna->hide();
    grpPoslovnaJedinica->rbJedna->setChecked(true);
    grpKlasifikator = DodajGrupu(
        tsOsnovno, QStringLiteral("Klasifikatori:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka"), {},
        {QStringLiteral("rbSviKlasifikatori"), QStringLiteral("rbJedanKlasifikator"),
         QStringLiteral("leKlasifikatorNaziv"), QStringLiteral("lbKlasifikator"),
         QStringLiteral("qKlasifikatori")});
    grpDobavljac = DodajGrupu(
        tsOsnovno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        {},
        {QStringLiteral("rbSviDobavljaci"), QStringLiteral("rbJedanDobavljac"),
         QStringLiteral("leDobavljacNaziv"), QStringLiteral("lbDobavljac"), QStringLiteral("qDobavljaci")});
    // Offers goods only, no services, and only those with status 0. A NULL counts as 0 in both
    // columns, so a row with neither value filled in is still listed.
    grpRoba = DodajGrupu(
        tsOsnovno, QStringLiteral("Roba/usluga:"), QStringLiteral("Sva/sve"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba WHERE isnull(Usluga, 0) <> 1 "
                       "AND isnull(StatusAktivnosti, 0) = 0 ORDER BY Naziv"),
        {},
        {QStringLiteral("rbRobaSva"), QStringLiteral("rbRobaJedna"), QStringLiteral("leRoba"),
         QStringLiteral("lbRoba"), QStringLiteral("qRobaUsluge")});
    auto* g = static_cast<QGridLayout*>(grpRoba->gb->layout());
    // Places four label and edit pairs, two to a row, below the first two rows of the group. For
    // red = 3 the row is 2 + 3 / 2 = 3, the label goes into column 2 and the edit into column 3.
    const auto trazi = [&](const char* ime, const char* natpis, int red) {
        auto* e = new QLineEdit(grpRoba->gb);
        e->setObjectName(QLatin1String(ime));
        g->addWidget(new QLabel(QString::fromUtf8(natpis), grpRoba->gb), 2 + red / 2, (red % 2) * 2);
        g->addWidget(e, 2 + red / 2, (red % 2) * 2 + 1);
        // Enter goes through the button's click, so it takes the same path as the mouse. The
        // button is looked up when the key is pressed, not now.
        e->installEventFilter(new EnterFiltrira(e, [this] { btnPrikazi->click(); }));
        return e;
    };
    edtRobaNaziv = trazi("edtRobaNaziv", "Dio naziva:", 0);
    edtRobaOznaka = trazi("edtRobaOznaka", "Oznaka:", 1);
    edtRobaKataloskaOznaka = trazi("edtRobaKataloskaOznaka", "Dio kat.oznake:", 2);
    edtRobaBarKod = trazi("edtRobaBarKod", "Bar kod:", 3);
    // Choosing one goods item clears the search texts.
    connect(grpRoba->le, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 must not clear the texts: PostaviFiltere drops the chosen item because of
        // a search text and reads that text afterwards.
        if (i >= 0 && !Skip)
            for (QLineEdit* e : {edtRobaNaziv, edtRobaOznaka, edtRobaKataloskaOznaka, edtRobaBarKod})
                e->clear();
    });

    grdStavke = new QTableWidget(this);
    grdStavke->setObjectName(QStringLiteral("grdStavke"));
    grdStavke->setColumnCount(int(std::size(kStupciPregleda)));
    grdStavke->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStavke->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < int(std::size(kStupciPregleda)); ++i) {
        auto* h = new QTableWidgetItem(QString::fromUtf8(kStupciPregleda[i].naslov));
        if (kStupciPregleda[i].decimala >= 0)
            h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdStavke->setHorizontalHeaderItem(i, h);
        if (kStupciPregleda[i].sirina > 0)
            grdStavke->setColumnWidth(i, kStupciPregleda[i].sirina);
    }
    grdStavke->horizontalHeader()->setStretchLastSection(true);
    // The grid goes in at position 1 of the dialog's vertical layout, and its stretch factor lets
    // it take the spare height.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, grdStavke, 1);

    // Both names point to one button, so what is connected to btnPrikazi still runs under the new
    // caption. The object name changes with it, and a lookup by name has to use the new one.
    btnFiltriraj = btnPrikazi;
    btnFiltriraj->setText(QStringLiteral("&Filtriraj"));
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    btnPrikaziSve = new QPushButton(QStringLiteral("Prikaži &sve"), pnlBottom);
    btnPrikaziSve->setObjectName(QStringLiteral("btnPrikaziSve"));
    static_cast<QHBoxLayout*>(pnlBottom->layout())->insertWidget(2, btnPrikaziSve);
    connect(btnPrikaziSve, &QPushButton::clicked, this, [this] { btnPrikaziSveClick(); });
}

// The order counts: the unit must be chosen before the first filling, because prikazi looks for
// the price list by it.
void TfrmFakturiranjePregledStanjaZaliha::PostaviZadano() {
    // The unit of the sales or purchasing default, else the first by name, in every module (the
    // till's own unit is no default here).
    reports::GrupaFiltera& pj = *grpPoslovnaJedinica;
    pj.rbJedna->setChecked(true);
    // With an empty unit list the index stays at -1, and prikazi then looks for a price list of
    // any unit.
    if ((pj.le->currentIndex() < 0 || FModul == QLatin1String("POS blagajna")) && pj.le->count() > 0)
        pj.le->setCurrentIndex(0);
    // The right is one that forbids, so having it hides the columns. For the till the answer is
    // settled by the module name and the right is not looked up.
    bezNabavnih_ = FModul == QLatin1String("POS blagajna") ||
                   masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene"));
    for (int i = kPrviNabavni; i < kPrviNabavni + 3; ++i)
        grdStavke->setColumnHidden(i, bezNabavnih_);
    // The handlers that test Skip must be active again before the user can work in the window.
    Skip = false;
    {
        // The first filling of the grid reads the price list's rows and the stock.
        CitanjePriOtvaranju citanje(this);
        PostaviFiltere();
    }
    // The block above has ended, so the reading window and the hourglass are gone before the focus
    // goes to the name search.
    edtRobaNaziv->setFocus();
}

// Builds the filter from the current widgets and refills the grid. Nothing is remembered between
// calls.
void TfrmFakturiranjePregledStanjaZaliha::PostaviFiltere() {
    // A search text replaces the choice of one goods item.
    const bool trazi = !(edtRobaNaziv->text().isEmpty() && edtRobaOznaka->text().isEmpty() &&
                         edtRobaKataloskaOznaka->text().isEmpty() && edtRobaBarKod->text().isEmpty());
    // Any one of the four texts is enough. Dropping the goods item here makes RobaID empty below,
    // so an earlier choice does not narrow the search.
    if (trazi) {
        Skip = true;
        grpRoba->le->setCurrentIndex(-1);
        grpRoba->rbSve->setChecked(true);
        Skip = false;
    }
    FilterPregledaZaliha f;
    // A group narrows whenever its edit holds a choice.
    f.RobaID = grpRoba->le->currentIndex() >= 0 ? grpRoba->le->currentData().toString() : QString();
    f.dioNaziva = edtRobaNaziv->text();
    f.oznaka = edtRobaOznaka->text();
    f.barKod = edtRobaBarKod->text();
    f.dioKataloskeOznake = edtRobaKataloskaOznaka->text();
    f.KlasifikatorID =
        grpKlasifikator->le->currentIndex() >= 0 ? grpKlasifikator->le->currentData().toString() : QString();
    f.DobavljacID =
        grpDobavljac->le->currentIndex() >= 0 ? grpDobavljac->le->currentData().toString() : QString();
    prikazi(f);
}

// Clears the search texts and the three groups, but leaves the unit alone: the grid then shows the
// whole price list of the same unit.
void TfrmFakturiranjePregledStanjaZaliha::btnPrikaziSveClick() {
    // Keeps the goods handler quiet while several widgets change; the grid is refilled once, at
    // the end.
    Skip = true;
    for (QLineEdit* e : {edtRobaNaziv, edtRobaOznaka, edtRobaKataloskaOznaka, edtRobaBarKod})
        e->clear();
    for (reports::GrupaFiltera* g : {grpKlasifikator, grpDobavljac, grpRoba}) {
        g->le->setCurrentIndex(-1);
        g->rbSve->setChecked(true);
    }
    Skip = false;
    prikazi({});
}

// Reads the rows anew on each call and filters them in memory, so a narrower filter saves rows in
// the grid but no reading.
void TfrmFakturiranjePregledStanjaZaliha::prikazi(const FilterPregledaZaliha& f) {
    // Emptied before anything is read, so a unit without a valid price list shows an empty grid
    // and not the rows of the former one.
    grdStavke->setRowCount(0);
    // The first valid list of the unit (of any unit while the unit's edit is empty).
    const QString pj =
        grpPoslovnaJedinica->le->currentIndex() >= 0 ? Izabrani(*grpPoslovnaJedinica) : QString();
    const std::vector<CjenikPregleda> cjenici = VazeciCjeniciPregleda(veza(), RadnaOrganizacijaID(), pj);
    // front() below needs at least one list. If there are several, only the first is shown.
    if (cjenici.empty())
        return;
    // The stock and VAT on the sales settings' to-date, else today.
    const QDate doDatuma =
        funkcije::RazdobljeKnjizenja(veza(), funkcije::PostavkeModula::Fakturiranje).second;
    // An invalid to-date in the settings falls back to the current day.
    const QDate datum = doDatuma.isValid() ? doDatuma : QDate::currentDate();
    for (const StavkaPregledaZaliha& s : StavkePregledaZaliha(veza(), cjenici.front(), datum)) {
        if (!ProlaziFilter(s, f))
            continue;
        // The row goes to the end, so the grid keeps the order in which the rows were read.
        const int r = grdStavke->rowCount();
        grdStavke->insertRow(r);
        // One text per column, in the order of kStupciPregleda. The loop below runs over the
        // number of columns, so a column added there without a value here would read past the end
        // of this array.
        const QString vrijednosti[] = {s.RobaNaziv,
                                       s.RobaOznaka,
                                       s.RobaKataloskaOznaka,
                                       s.JedinicaMjere,
                                       s.RobaPorez ? reports::Iznos(static_cast<long double>(*s.RobaPorez), 0)
                                                   : QString(),
                                       reports::Iznos(s.Cijena),
                                       reports::Iznos(s.CijenaSPDV),
                                       brojIliPrazno(s.RobaStanje, 3),
                                       brojIliPrazno(s.RobaUkupno, 3),
                                       reports::Iznos(s.NabavnaCijena),
                                       reports::Iznos(s.RUC),
                                       reports::Iznos(static_cast<long double>(s.RUCPostotak)),
                                       s.NazivDobavljaca};
        for (int i = 0; i < int(std::size(kStupciPregleda)); ++i) {
            auto* c = new QTableWidgetItem(vrijednosti[i]);
            if (kStupciPregleda[i].decimala >= 0)
                c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // setItem hands the item over to the grid, which deletes it when the rows are cleared.
            grdStavke->setItem(r, i, c);
        }
    }
}

} // namespace sales::analize
