/*
 * Two forms that turn a proposal of goods to reorder into a purchase order. The first has
 * PrijedlogNarudzbe build a working table, shows it filtered in a grid and writes quantities typed
 * there straight back to the table. The second asks for the header data and generates the order
 * from that same table, known to it by name. The Def fields carry values into the second form and
 * must be set before Otvori; GeneriranoZaglavljeID carries the result back and is empty when no
 * order was made. puni_ and otvaranje_ quiet the change handlers while code, not the user, fills
 * the controls.
 */
#include "goods/nabava/TfrmGeneriranjeNarudzbenice.h"

#include "documents/UslugeDokumenata.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "goods/nabava/PrijedlogNarudzbe.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace goods::nabava {

namespace {

// Dereferences the shell's main connection, so connMain has to be set before either form works
// with the database.
ado::TADOConnection& vezaNarudzbe() {
    return *framework::shellHooks().connMain;
}

// Fetched at each call and not kept, so a query or write uses the organisation current at that
// moment.
QString roNarudzbe() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// The check boxes of "Dodatno" and the row condition each adds.
const struct {
    // The caption is also the key of the check box in Uvjeti, so no two entries may share one.
    const char* natpis;
    // A ready SQL condition over the working table's columns, added to the filter as it stands.
    // PostaviFilter picks entries 7 and 8, the minimum and optimum tests, by index, so inserting
    // an entry ahead of them shifts that rule.
    const char* uvjet;
} kUvjetiNarudzbe[] = {
    {"Prikaži stavke sa stanjem = 0", "Ukupno = 0"},
    {"Prikaži stavke sa prodajom u zadnjih 7 dana", "ProdajaZadnjih7Dana > 0"},
    {"Prikaži stavke sa prodajom u zadnjih 30 dana", "ProdajaZadnjih30Dana > 0"},
    {"Prikaži stavke sa prodajom u zadnjih 90 dana", "ProdajaZadnjih90Dana > 0"},
    {"Prikaži stavke sa prodajom u tekućoj godini", "ProdajaTekucaGodina > 0"},
    {"Prikaži stavke sa prodajom u prošloj godini", "ProdajaProslaGodina > 0"},
    {"Prikaži stavke sa unešenom količinom za narudžbu", "COALESCE(KolicinaZaNarudzbu, 0) <> 0"},
    {"Prikaži stavke sa stanjem manjim od minimalnog",
     "RobaMinimalnaKolicina > Ukupno AND RobaMinimalnaKolicina <> 0"},
    {"Prikaži stavke sa stanjem manjim od optimalnog",
     "RobaOptimalnaKolicina > Ukupno AND RobaOptimalnaKolicina <> 0"},
    {"Prikaži stavke koje imaju stanje/zalihu", "Ukupno <> 0"},
};

// The grid's columns: the table's column and its title ("Za narudžbu" is the only one typed in).
const struct {
    // PostaviFilter selects these columns in this order after ID, so entry n is query field n + 1.
    // KolicinaZaNarudzbu has to stay entry 6, the column number tested where the grid is filled
    // and edited.
    const char* stupac;
    const char* naslov;
} kStupciNarudzbe[] = {
    {"RobaNaziv", "Naziv robe/usluge"},
    {"RobaOznaka", "Oznaka"},
    {"JedinicaMjere", "JM"},
    {"NabavnaCijena", "Nab.cijena"},
    {"Stanje", "Stanje"},
    {"Ukupno", "Ukupno"},
    {"KolicinaZaNarudzbu", "Za narudžbu"},
    {"Cijena", "Cijena"},
    {"CijenaSPDV", "Cijena s PDV"},
    {"RUC", "RUC"},
    {"RUCPostotak", "RUC %"},
    {"ProdajaZadnjih7Dana", "Prodaja 7"},
    {"ProdajaZadnjih30Dana", "Prodaja 30"},
    {"ProdajaZadnjih90Dana", "Prodaja 90"},
    {"ProdajaTekucaGodina", "Prodaja TG"},
    {"ProdajaProslaGodina", "Prodaja PG"},
    {"RobaMinimalnaKolicina", "Min.kol"},
    {"RobaOptimalnaKolicina", "Opt.kol"},
    {"RobaKolicinaZaNarudzbu", "Kol.narudžba"},
    {"NazivDobavljaca", "Dobavljač"},
};

} // namespace

// Builds the filter tabs, the grid and the buttons. The lists behind the look-ups are opened
// later, in FormShow.
TfrmGeneriranjeNarudzbenice::TfrmGeneriranjeNarudzbenice(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmGeneriranjeNarudzbenice"));
    SetCaption(QStringLiteral("Generiranje narudžbenice"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    o->addWidget(izbor(osnovno, QStringLiteral("Poslovna jedinica:"), QStringLiteral("Svi"),
                       QStringLiteral("PoslovnaJedinicaID"), PrijedlogNarudzbe::SqlJedinica(), true,
                       rbPoslovnaJedinicaSve, rbPoslovnaJedinica, &lePoslovnaJedinicaOznaka,
                       lePoslovnaJedinicaNaziv, lbPoslovnaJedinica));
    // Setting the parameter in BeforeOpen gives each opening of the list, a later one too, the
    // organisation of that moment. The cast holds because izbor put a TADOQuery behind the edit.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d)
            .Parameters.ParamByName(QStringLiteral("ro"))
            .SetValue(roNarudzbe(), ado::ftGuid);
    };
    o->addWidget(izbor(osnovno, QStringLiteral("Klasifikatori:"), QStringLiteral("Svi"),
                       QStringLiteral("KlasifikatorID"), PrijedlogNarudzbe::SqlKlasifikatora(), true,
                       rbKlasifikatoriSvi, rbKlasifikator, &leKlasifikatorOznaka, leKlasifikatorNaziv,
                       lbKlasifikator));
    o->addWidget(izbor(osnovno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
                       QStringLiteral("DobavljacID"), PrijedlogNarudzbe::SqlDobavljaca(), false,
                       rbDobavljacSvi, rbDobavljac, nullptr, leDobavljacNaziv, lbDobavljac));
    auto* gRoba =
        izbor(osnovno, QStringLiteral("Roba/usluga:"), QStringLiteral("Sva/sve"), QStringLiteral("RobaID"),
              PrijedlogNarudzbe::SqlRobe(), false, rbRobaSva, rbRoba, nullptr, leRobaNaziv, lbRoba);
    o->addWidget(gRoba);
    auto* tekstovi = new QFormLayout;
    // Relies on izbor giving its group box a QVBoxLayout; with another layout the cast would give
    // null. The four texts then stand below the look-up line.
    qobject_cast<QVBoxLayout*>(gRoba->layout())->addLayout(tekstovi);
    edtDioNaziva = new QLineEdit(gRoba);
    edtOznaka = new QLineEdit(gRoba);
    edtDioKatOznake = new QLineEdit(gRoba);
    edtBarKod = new QLineEdit(gRoba);
    tekstovi->addRow(QStringLiteral("Dio naziva:"), edtDioNaziva);
    tekstovi->addRow(QStringLiteral("Oznaka:"), edtOznaka);
    tekstovi->addRow(QStringLiteral("Dio kat.oznake:"), edtDioKatOznake);
    tekstovi->addRow(QStringLiteral("Bar kod:"), edtBarKod);
    // A goods item chosen in the look-up stands for the goods alone: the four texts go.
    On(leRobaNaziv, &QLineEdit::textChanged, this, [this] {
        // An emptied look-up must leave the texts alone. PostaviFilter itself empties it when a
        // text is filled in, and without this test that would wipe the text just typed.
        if (leRobaNaziv->text().trimmed().isEmpty() || puni_)
            return;
        for (QLineEdit* e : {edtDioNaziva, edtOznaka, edtDioKatOznake, edtBarKod})
            e->clear();
    });
    o->addStretch();
    auto* dodatno = new QWidget(kartice);
    kartice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* d = new QVBoxLayout(dodatno);
    for (const auto& u : kUvjetiNarudzbe) {
        auto* c = new QCheckBox(QString::fromUtf8(u.natpis), dodatno);
        d->addWidget(c);
        Uvjeti.insert(QString::fromUtf8(u.natpis), c);
    }
    grid = new QTableWidget(this);
    PodesiGrid();
    glavni->addWidget(grid);
    auto* gumbi = new QHBoxLayout;
    btnNovaNarudzbenica = new QPushButton(QStringLiteral("Nova narudžbenica"), this);
    btnFiltriraj = new QPushButton(QStringLiteral("Filtriraj"), this);
    btnGenerirajNarudzbenicu = new QPushButton(QStringLiteral("Generiraj narudžbenicu"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    for (QPushButton* b : {btnNovaNarudzbenica, btnFiltriraj, btnGenerirajNarudzbenicu, btnZatvori})
        gumbi->addWidget(b);
    glavni->addLayout(gumbi);
    On(btnNovaNarudzbenica, &QPushButton::clicked, this, [this] { btnNovaNarudzbenicaClick(); });
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { UcitajPodatke(true); });
    On(btnGenerirajNarudzbenicu, &QPushButton::clicked, this, [this] { btnGenerirajNarudzbenicuClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    for (QLineEdit* e : {edtDioNaziva, edtOznaka, edtDioKatOznake, edtBarKod})
        On(e, &QLineEdit::returnPressed, this, [this] { UcitajPodatke(true); });
    // "Za narudžbu" typed into the grid goes straight into the table.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // Filling the grid emits itemChanged too. puni_ is true during the fill, so loaded values
        // are not written back to the table; column 6 is the quantity.
        if (puni_ || i->column() != 6)
            return;
        framework::Guard([&] {
            bool ok = false;
            // Comma and dot both serve as the decimal mark, so "2,5" is written as 2.5. Empty or
            // unreadable text is passed on as an empty QVariant and not as zero.
            const double k = i->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            // The table row is identified by the ID stored in the user data of column 0, not by
            // its place in the grid, which changes with the filter.
            PrijedlogNarudzbe(vezaNarudzbe())
                .UpisiKolicinu(nazivTempTablice, grid->item(i->row(), 0)->data(Qt::UserRole),
                               ok ? QVariant(k) : QVariant());
        });
    });
}

void TfrmGeneriranjeNarudzbenice::PodesiGrid() {
    // The column count and the titles come from the same array as the select list, so a new entry
    // there reaches both.
    grid->setColumnCount(static_cast<int>(std::size(kStupciNarudzbe)));
    QStringList naslovi;
    for (const auto& s : kStupciNarudzbe)
        naslovi << QString::fromUtf8(s.naslov);
    grid->setHorizontalHeaderLabels(naslovi);
}

// Builds one filter group: a choice of all, a choice of one, the look-up edits and their button,
// all over a single query kept in liste_ under polje. The widgets go back through the reference
// parameters. leOznaka is written only when oznaka is true, so null may be passed without it.
QGroupBox* TfrmGeneriranjeNarudzbenice::izbor(QWidget* roditelj, const QString& naslov, const QString& svi,
                                              const QString& polje, const QString& sql, bool oznaka,
                                              QRadioButton*& rbSvi, QRadioButton*& rbJedan,
                                              framework::TKWLookupEdit** leOznaka,
                                              framework::TKWLookupEdit*& leNaziv,
                                              framework::TKWLookupButton*& lb) {
    auto* g = new QGroupBox(naslov, roditelj);
    auto* v = new QVBoxLayout(g);
    auto* red = new QHBoxLayout;
    v->addLayout(red);
    rbSvi = new QRadioButton(svi, g);
    rbJedan = new QRadioButton(g);
    rbSvi->setChecked(true);
    red->addWidget(rbSvi);
    red->addWidget(rbJedan);
    ado::TADOQuery* lista = Query(QStringLiteral("q") + polje + QStringLiteral("Lista"), sql);
    leNaziv = new framework::TKWLookupEdit(g);
    // Object names are made from polje: "RobaID" gives the edit "leRobaNaziv" and the query
    // "qRobaIDLista". remove changes its string in place, hence the copy.
    leNaziv->setObjectName(QStringLiteral("le") + QString(polje).remove(QStringLiteral("ID")) +
                           QStringLiteral("Naziv"));
    liste_.insert(polje, lista);
    leNaziv->LookupDataSet = lista;
    leNaziv->LookupResultField = QStringLiteral("Naziv");
    framework::TKWLookupEdit* kod = nullptr;
    if (oznaka) {
        kod = new framework::TKWLookupEdit(g);
        kod->setObjectName(QStringLiteral("le") + QString(polje).remove(QStringLiteral("ID")) +
                           QStringLiteral("Oznaka"));
        kod->setMaximumWidth(90);
        kod->LookupDataSet = lista;
        kod->LookupResultField = QStringLiteral("Oznaka");
        kod->LookupResultField2 = QStringLiteral("Naziv");
        // Code and name are tied both ways: each is the other's Pair and has the other's column as
        // its second result field. Both work on the same query, so they stand on the same row.
        kod->Pair = leNaziv;
        leNaziv->LookupResultField2 = QStringLiteral("Oznaka");
        leNaziv->Pair = kod;
        red->addWidget(kod);
        *leOznaka = kod;
    }
    red->addWidget(leNaziv, 1);
    lb = new framework::TKWLookupButton(g);
    lb->LookupDataSet = lista;
    lb->LookupResultField = QStringLiteral("Naziv");
    lb->Edit1 = leNaziv;
    if (kod) {
        lb->LookupResultField2 = QStringLiteral("Oznaka");
        lb->Edit2 = kod;
    }
    red->addWidget(lb);
    // Typing or picking a row ticks the one-row choice; that choice leads to its first edit; "Svi"
    // empties the group.
    QRadioButton* jedan = rbJedan;
    // The handlers run long after this call, so they hold copies of the pointers and not the
    // reference parameters. kod may be null in a group without a code.
    QRadioButton* sviRb = rbSvi;
    framework::TKWLookupEdit* nazivE = leNaziv;
    // textEdited reports typing only, so clearing the edits from code does not tick the one-row
    // choice.
    for (framework::TKWLookupEdit* e : {kod, leNaziv})
        if (e)
            On(e, &QLineEdit::textEdited, this, [jedan] { jedan->setChecked(true); });
    On(lb, &QPushButton::clicked, this, [jedan] { jedan->setChecked(true); });
    On(rbJedan, &QRadioButton::clicked, this, [kod, nazivE] { (kod ? kod : nazivE)->setFocus(); });
    On(rbSvi, &QRadioButton::clicked, this, [this, kod, nazivE, sviRb] {
        puni_ = true;
        for (framework::TKWLookupEdit* e : {kod, nazivE})
            if (e)
                e->clear();
        puni_ = false;
        // Ticked once more at the end, so that the group stays on "Svi" whatever the clearing has
        // set off.
        sviRb->setChecked(true);
    });
    return g;
}

// Gives the id of the row chosen in the group of polje. An empty result means no restriction:
// "Svi" is ticked, the name is empty, the list is closed or has no rows, or the edits name no row.
// An unknown polje also gives an empty id.
QString TfrmGeneriranjeNarudzbenice::Izabrano(const QString& polje) const {
    const struct {
        const char* polje;
        QRadioButton* jedan;
        QLineEdit* oznaka;
        QLineEdit* naziv;
    } grupe[] = {
        {"PoslovnaJedinicaID", rbPoslovnaJedinica, lePoslovnaJedinicaOznaka, lePoslovnaJedinicaNaziv},
        {"KlasifikatorID", rbKlasifikator, leKlasifikatorOznaka, leKlasifikatorNaziv},
        {"DobavljacID", rbDobavljac, nullptr, leDobavljacNaziv},
        {"RobaID", rbRoba, nullptr, leRobaNaziv}};
    for (const auto& g : grupe) {
        if (polje != QLatin1String(g.polje))
            continue;
        ado::TADOQuery* l = liste_.value(polje);
        const QString naziv = g.naziv->text();
        if (!g.jedan->isChecked() || naziv.trimmed().isEmpty() || !l || !l->Active() || l->IsEmpty())
            return {};
        // The row the look-up left the list on (typed or picked), else the first of that name.
        const auto odgovara = [&] {
            // The comparison is exact, and in a group with a code edit the code must match as
            // well, which tells apart rows of the same name.
            return l->FieldByName(QStringLiteral("Naziv")).AsString() == naziv &&
                   (!g.oznaka || l->FieldByName(QStringLiteral("Oznaka")).AsString() == g.oznaka->text());
        };
        // Locate ignores case, but the row it finds is compared exactly once more: typed "vijak"
        // leads to the row "Vijak" and still gives no id. The search can leave the list on another
        // row.
        if (odgovara() || (l->Locate(QStringLiteral("Naziv"), naziv, ado::loCaseInsensitive) && odgovara()))
            return l->FieldByName(QStringLiteral("ID")).AsString();
        return {};
    }
    return {};
}

// Works out the table's name and the starting unit, opens the four lists and shows a proposal that
// already exists. The table's name must be known before UcitajPodatke, which looks the table up by
// it.
void TfrmGeneriranjeNarudzbenice::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - Generiranje narudžbenice"));
    auto& s = framework::dokumentServisi();
    const int uid = framework::UidKorisnika(vezaNarudzbe());
    nazivTempTablice =
        PrijedlogNarudzbe::NazivTablice(s.PodatakRadneOrganizacije(QStringLiteral("PorezniBroj")), uid);
    // "Prodaja" starts with the default unit for sales, and every other module name with the one
    // for purchasing. It holds until a unit is chosen in the filter.
    PoslovnaJedinicaID = s.PodatakRadneOrganizacije(FModul == QLatin1String("Prodaja")
                                                        ? QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")
                                                        : QStringLiteral("NabavaDefaultPoslovnaJedinicaID"));
    try {
        // Four openings are enough: the code edits share the query of their name edit.
        for (QLineEdit* e :
             {static_cast<QLineEdit*>(lePoslovnaJedinicaNaziv), static_cast<QLineEdit*>(leKlasifikatorNaziv),
              static_cast<QLineEdit*>(leDobavljacNaziv), static_cast<QLineEdit*>(leRobaNaziv)})
            static_cast<framework::TKWLookupEdit*>(e)->LookupDataSet->Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri dohvatu podataka:\n\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // With false, a table left from earlier work is shown but a missing one is not built; that
    // waits for a button or for Enter in one of the texts.
    UcitajPodatke(false);
    edtDioNaziva->setFocus();
}

// Builds the working table only when it does not exist, then filters it. On an existing table
// another unit or supplier merely narrows the rows already there; btnNovaNarudzbenicaClick is what
// builds it again.
void TfrmGeneriranjeNarudzbenice::UcitajPodatke(bool formiraj) {
    PrijedlogNarudzbe p(vezaNarudzbe());
    // With no unit chosen the last one stays, at first the default. The supplier is different:
    // without a choice DobavljacID becomes empty and the proposal is built without one.
    if (const QString pj = Izabrano(QStringLiteral("PoslovnaJedinicaID")); !pj.isEmpty())
        PoslovnaJedinicaID = pj;
    DobavljacID = Izabrano(QStringLiteral("DobavljacID"));
    try {
        if (!p.Postoji(nazivTempTablice)) {
            if (!formiraj)
                return;
            p.Formiraj(nazivTempTablice, roNarudzbe(), PoslovnaJedinicaID, DobavljacID,
                       PrijedlogNarudzbe(vezaNarudzbe()).DatumStanja());
            // A proposal of one supplier keeps that supplier until it is built anew.
            for (QWidget* w : std::initializer_list<QWidget*>{rbDobavljac, leDobavljacNaziv, lbDobavljac})
                w->setEnabled(DobavljacID.isEmpty());
        }
    } catch (const GreskaPrijedlogaNarudzbe& e) {
        // This exception brings a finished message, while other errors get the table's name put in
        // front. Both end here with the grid unchanged.
        framework::ShowMessage(e.poruka);
        return;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje tablice ") + nazivTempTablice +
                               QStringLiteral(".\n") + ado::messageOf(e));
        return;
    }
    PostaviFilter();
}

// Turns the controls into conditions, runs the query and refills the grid. Typed texts and chosen
// ids travel as parameters collected in v; the conditions themselves are fixed texts from this
// file.
void TfrmGeneriranjeNarudzbenice::PostaviFilter() {
    QStringList uvjeti;
    QVariantMap v;
    const struct {
        QLineEdit* e;
        const char* uvjet;
    } tekstovi[] = {{edtDioNaziva, "RobaNaziv ILIKE '%' || :naziv || '%'"},
                    {edtOznaka, "RobaOznaka = :oznaka"},
                    {edtBarKod, "RobaBarKod = :barkod"},
                    {edtDioKatOznake, "RobaKataloskaOznaka ILIKE '%' || :kat || '%'"}};
    // Runs parallel to tekstovi and must keep its order: entry 2 there is the bar code with
    // :barkod, so entry 2 here is "barkod". The names must also match those inside the conditions.
    const char* imena[] = {"naziv", "oznaka", "barkod", "kat"};
    // A goods text stands for the goods: the goods look-up goes back to "Sva/sve".
    if (std::any_of(std::begin(tekstovi), std::end(tekstovi),
                    [](const auto& t) { return !t.e->text().trimmed().isEmpty(); }) &&
        !rbRobaSva->isChecked())
        rbRobaSva->click();
    // The click above has already emptied the goods look-up, so a typed text and a chosen item do
    // not filter together. A text such as " vij " is trimmed and, as part of the name, also finds
    // "Vijak", since ILIKE ignores case.
    for (int i = 0; i < 4; ++i)
        if (!tekstovi[i].e->text().trimmed().isEmpty()) {
            uvjeti << QString::fromLatin1(tekstovi[i].uvjet);
            v.insert(QLatin1String(imena[i]), tekstovi[i].e->text().trimmed());
        }
    for (const auto& [polje, parametar] :
         {std::pair{"PoslovnaJedinicaID", "pj"}, std::pair{"RobaID", "roba"},
          std::pair{"KlasifikatorID", "kls"}, std::pair{"DobavljacID", "dob"}})
        if (const QString id = Izabrano(QLatin1String(polje)); !id.isEmpty()) {
            // A chosen unit gives "PoslovnaJedinicaID = CAST(:pj AS uuid)". The id is held as
            // text, and PostgreSQL does not compare a uuid column with a text value without the
            // cast.
            uvjeti << QStringLiteral("%1 = CAST(:%2 AS uuid)")
                          .arg(QLatin1String(polje), QLatin1String(parametar));
            v.insert(QLatin1String(parametar), id);
        }
    // Entry 8 is the optimum test and entry 7 the minimum test. With stock 15, minimum 10 and
    // optimum 20 a row passes the first but not the second, so leaving out entry 7 keeps such a
    // row from being ruled out.
    const bool optimalno = Uvjeti.value(QString::fromUtf8(kUvjetiNarudzbe[8].natpis))->isChecked();
    for (const auto& u : kUvjetiNarudzbe)
        // Below the optimum decides alone when both stock tests are ticked.
        if (Uvjeti.value(QString::fromUtf8(u.natpis))->isChecked() &&
            !(optimalno && u.uvjet == kUvjetiNarudzbe[7].uvjet))
            uvjeti << QString::fromUtf8(u.uvjet);
    // ID goes first and is not shown, which is why grid column c reads field c + 1 below.
    QStringList stupci{QStringLiteral("ID")};
    for (const auto& s : kStupciNarudzbe)
        stupci << QString::fromLatin1(s.stupac);
    ado::TADOQuery q(nullptr, QStringLiteral("qTemp"));
    q.SetConnection(&vezaNarudzbe());
    q.SQL.SetText(PrijedlogNarudzbe::SqlRedova(nazivTempTablice, stupci, uvjeti));
    for (auto i = v.begin(); i != v.end(); ++i)
        if (ado::TParameter* p = q.Parameters.FindParam(i.key()))
            p->SetValue(i.value());
    try {
        q.Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška u postavljanju filtera.\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // The grid is emptied only after the query has opened, so a failed filter leaves the earlier
    // rows in place. From here until the last row is in, puni_ holds back the handler that writes
    // quantities.
    puni_ = true;
    grid->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* i = new QTableWidgetItem(q.Fields(c + 1).AsString());
            // Only the quantity can be edited; the other cells lose the flag before they enter the
            // grid.
            if (c != 6)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            // Keeps the table's ID with the row, for the handler that saves a typed quantity.
            if (c == 0)
                i->setData(Qt::UserRole, q.Fields(0).AsString());
            grid->setItem(r, c, i);
        }
    }
    puni_ = false;
}

// Builds the proposal again even when the table exists, taking unit and supplier from the filter
// as they stand now. Quantities already typed would be lost, so the user is asked first.
void TfrmGeneriranjeNarudzbenice::btnNovaNarudzbenicaClick() {
    PrijedlogNarudzbe p(vezaNarudzbe());
    bool imaKolicina = false;
    try {
        imaKolicina = p.PostojiKolicinaZaNarudzbu(nazivTempTablice);
    } catch (const std::exception& e) {
        // A check that could not be made counts as no quantity typed.
        framework::ShowMessage(QStringLiteral("Greška u provjeri količine za narudžbu.\n") +
                               ado::messageOf(e));
    }
    // Without typed quantities there is nothing to lose and no question is asked. Any answer but
    // Yes leaves the table as it is.
    if (imaKolicina &&
        framework::AskYesNo(
            QStringLiteral("Formiranjem nove narudžbenice brišete postojeće podatke.\n\nŽelite formirati "
                           "novu narudžbenicu?"),
            framework::MessageKind::Warning) != QMessageBox::Yes)
        return;
    if (const QString pj = Izabrano(QStringLiteral("PoslovnaJedinicaID")); !pj.isEmpty())
        PoslovnaJedinicaID = pj;
    DobavljacID = Izabrano(QStringLiteral("DobavljacID"));
    try {
        p.Formiraj(nazivTempTablice, roNarudzbe(), PoslovnaJedinicaID, DobavljacID,
                   PrijedlogNarudzbe(vezaNarudzbe()).DatumStanja());
        // The supplier controls follow each build: locked when it was made for one supplier, free
        // when made for all. rbDobavljacSvi is not locked, so the user can tick it and build again
        // without a supplier.
        for (QWidget* w : std::initializer_list<QWidget*>{rbDobavljac, leDobavljacNaziv, lbDobavljac})
            w->setEnabled(DobavljacID.isEmpty());
    } catch (const GreskaPrijedlogaNarudzbe& e) {
        framework::ShowMessage(e.poruka);
        return;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje tablice ") + nazivTempTablice +
                               QStringLiteral(".\n") + ado::messageOf(e));
        return;
    }
    PostaviFilter();
}

// Opens the header dialog and, when an order was made, shows that order and closes this form. An
// empty grid stops it, but otherwise the filter plays no part: the dialog gets the table's name
// and not the rows shown.
void TfrmGeneriranjeNarudzbenice::btnGenerirajNarudzbenicuClick() {
    if (grid->rowCount() == 0)
        return;
    TfrmNabavaGeneriranjeDokumentaNarudzbenice d(this);
    d.DefPoslovnaJedinicaID = PoslovnaJedinicaID;
    d.DefDokumentOznaka = QStringLiteral("ND");
    // Otvori reads this text back with the same pattern, so the two must be changed together.
    d.DefDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    d.DefPoslovniPartnerID = DobavljacID;
    d.DefNazivTempTablice = nazivTempTablice;
    // Has to come after the Def fields are set, since it copies them into the controls, and before
    // the dialog is shown.
    d.Otvori();
    framework::ShowModal(d);
    // Empty when the dialog was cancelled, also after a failed attempt; this form then stays open
    // with its proposal.
    if (d.GeneriranoZaglavljeID.isEmpty())
        return;
    documents::uslugeDokumenata().OtvoriDokumentUFormiKlase(vezaNarudzbe(), d.GeneriranoZaglavljeID);
    close();
}

// Sets up the controls and handlers; the lists are opened and the proposed values put in by
// Otvori, which the caller must call.
TfrmNabavaGeneriranjeDokumentaNarudzbenice::TfrmNabavaGeneriranjeDokumentaNarudzbenice(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaGeneriranjeDokumentaNarudzbenice"));
    SetCaption(QStringLiteral("Generiranje dokumenta narudžbenice"));
    qPoslovneJedinice = Query(QStringLiteral("qPoslovneJedinice"), PrijedlogNarudzbe::SqlJedinicaNabave());
    qDokumenti = Query(QStringLiteral("qDokumenti"), PrijedlogNarudzbe::SqlVrsta());
    qPoslovniPartneri = Query(QStringLiteral("qPoslovniPartneri"), PrijedlogNarudzbe::SqlPartnera());
    for (ado::TADOQuery* q : {qPoslovneJedinice, qDokumenti, qPoslovniPartneri})
        q->SetConnection(&vezaNarudzbe());
    auto* f = new QFormLayout(this);
    dtpDatum = new framework::TKWDateEdit(this);
    edtBroj = new QSpinBox(this);
    // The upper limit fits in an int, and setValue cuts a larger number down to it.
    edtBroj->setRange(0, 999999999);
    edtBroj->setAlignment(Qt::AlignRight);
    PoslovnaJedinica =
        documents::NapraviIzbor(this, qPoslovneJedinice, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    Dokument = documents::NapraviIzbor(this, qDokumenti, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    // Partners are chosen by name alone, from the column Naziv1, so this choice has no code
    // column.
    PoslovniPartner = documents::NapraviIzbor(this, qPoslovniPartneri, {}, QStringLiteral("Naziv1"));
    // The kind is passed over by the Tab key.
    for (QWidget* w : std::initializer_list<QWidget*>{Dokument.oznaka, Dokument.naziv, Dokument.gumb})
        w->setFocusPolicy(Qt::ClickFocus);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Broj:"), edtBroj);
    f->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinica.red);
    f->addRow(QStringLiteral("Dokument:"), Dokument.red);
    f->addRow(QStringLiteral("Poslovni partner:"), PoslovniPartner.red);
    btnPrikazi = new QPushButton(QStringLiteral("Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    btnPrikazi->setDefault(true);
    auto* gumbi = new QHBoxLayout;
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnOdustani);
    f->addRow(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    // Another unit or kind (typed, picked, or its edit emptied) and another date give another number.
    const auto broj = [this](ado::TDataSet&) {
        // Silent while Otvori moves through the lists, and as long as a list is closed or the date
        // is blank. Otherwise the number would be asked for several times over, from values only
        // half in place.
        if (!otvaranje_ && qDokumenti->Active() && qPoslovneJedinice->Active() &&
            dtpDatum->Text() != dtpDatum->PrazniTxtDate())
            framework::Guard([this] { PostaviSljedeciBroj(); });
    };
    qDokumenti->AfterScroll = broj;
    qPoslovneJedinice->AfterScroll = broj;
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(PoslovnaJedinica.oznaka), static_cast<QLineEdit*>(PoslovnaJedinica.naziv)})
        On(e, &QLineEdit::textChanged, this, [this] {
            // Emptying an edit need not move the list, in which case AfterScroll would not report
            // it. The number is then worked out again without a unit.
            if (!otvaranje_ && PoslovnaJedinica.Prazan())
                PostaviSljedeciBroj();
        });
    On(dtpDatum, &QLineEdit::textEdited, this, [this] {
        // Waits for a complete date, so the number is not asked for while the date is being typed.
        if (dtpDatum->DateValid() && !dtpDatum->Date().isNull())
            PostaviSljedeciBroj();
    });
}

// Opens the lists and puts the Def values into the controls. otvaranje_ holds back the handlers
// until everything is in place, and then the number is asked for once, at the end.
void TfrmNabavaGeneriranjeDokumentaNarudzbenice::Otvori() {
    otvaranje_ = true;
    qPoslovneJedinice->Parameters.ParamByName(QStringLiteral("ro")).SetValue(roNarudzbe());
    // A list that cannot be read leaves its choice empty.
    for (ado::TADOQuery* q : {qPoslovneJedinice, qDokumenti, qPoslovniPartneri})
        try {
            if (!q->Active())
                q->Open();
        } catch (const std::exception&) {
        }
    if (qPoslovniPartneri->Active())
        Columns(qPoslovniPartneri, {{QStringLiteral("ID"), QString()},
                                    {QStringLiteral("KontaktOsoba"), QStringLiteral("Kontakt osoba")}});
    // Without a unit from the caller the organisation's default unit for sales is proposed.
    PoslovnaJedinica.Postavi(DefPoslovnaJedinicaID.isEmpty()
                                 ? framework::dokumentServisi().PodatakRadneOrganizacije(
                                       QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"))
                                 : DefPoslovnaJedinicaID);
    // Locate also puts the list on the row found, which Prikazi then shows. For "ND" found in the
    // list the kind is displayed and its three controls are locked; when the code is not found the
    // choice is left empty and open to the user.
    const bool vrsta = !DefDokumentOznaka.isEmpty() && qDokumenti->Active() &&
                       qDokumenti->Locate(QStringLiteral("Oznaka"), DefDokumentOznaka);
    if (vrsta)
        Dokument.Prikazi();
    else
        Dokument.Isprazni();
    Dokument.oznaka->setReadOnly(vrsta);
    Dokument.naziv->setReadOnly(vrsta);
    Dokument.gumb->setEnabled(!vrsta);
    dtpDatum->SetDate(QDate::fromString(DefDatum, QStringLiteral("dd.MM.yyyy")));
    PoslovniPartner.Postavi(DefPoslovniPartnerID);
    otvaranje_ = false;
    PostaviSljedeciBroj();
}

void TfrmNabavaGeneriranjeDokumentaNarudzbenice::FormShow() {
    TfrmInheritForm::FormShow();
    if (const QScreen* s = screen()) {
        const QRect okvir = frameGeometry();
        // Moves the window by the distance between the two centres: with the screen's at (960,
        // 520) and the window's at (700, 400) it shifts by (260, 120). The frame is measured with
        // its title bar, and the available area leaves out the taskbar.
        move(pos() + s->availableGeometry().center() - okvir.center());
    }
}

// Gives an id only when the name in the edit belongs to a row of the list, else an empty one. The
// current row is tried first, so that among rows of the same name the picked one is kept. Unlike
// Izabrano it accepts a difference in case after Locate: "vijci" finds "Vijci".
QString TfrmNabavaGeneriranjeDokumentaNarudzbenice::Odabrani(const documents::Izbor& izbor) const {
    const QString naziv = izbor.naziv->text();
    if (izbor.Prazan() || !izbor.upit->Active() || izbor.upit->IsEmpty())
        return {};
    if (izbor.upit->FieldByName(izbor.stupacNaziva).AsString() == naziv ||
        (izbor.upit->Locate(izbor.stupacNaziva, naziv, ado::loCaseInsensitive) &&
         izbor.upit->FieldByName(izbor.stupacNaziva).AsString().compare(naziv, Qt::CaseInsensitive) == 0))
        return izbor.ID();
    return {};
}

// Puts the next number for the organisation, unit, kind and date into the spin box, over whatever
// was typed there. Without a valid date or a kind the number stays. The unit is not required and
// goes in as an empty id.
void TfrmNabavaGeneriranjeDokumentaNarudzbenice::PostaviSljedeciBroj() {
    const QDate d = dtpDatum->Date().toDate();
    const QString vrsta = Dokument.Prazan() ? QString() : Dokument.ID();
    if (!d.isValid() || vrsta.isEmpty())
        return;
    edtBroj->setValue(
        PrijedlogNarudzbe(vezaNarudzbe()).SljedeciBroj(roNarudzbe(), Odabrani(PoslovnaJedinica), vrsta, d));
}

// Checks the entries, generates the order and closes the dialog with accept. On each earlier
// return the dialog stays open with the entries as they are, so the user can correct them and try
// again.
void TfrmNabavaGeneriranjeDokumentaNarudzbenice::btnPrikaziClick() {
    const QDate d = dtpDatum->Date().toDate();
    // Date, unit and kind are required, and without them the button does nothing. The partner may
    // be left empty.
    if (!d.isValid() || PoslovnaJedinica.Prazan() || Dokument.Prazan())
        return;
    // What the edits show is what is written: a name no row of its list has is refused.
    const QString jedinica = Odabrani(PoslovnaJedinica), vrsta = Odabrani(Dokument),
                  partner = Odabrani(PoslovniPartner);
    const struct {
        const documents::Izbor& izbor;
        const QString& id;
        const char* poruka;
    } provjere[] = {
        {PoslovnaJedinica, jedinica,
         "Poslovna jedinica \"%1\" nije na popisu poslovnih jedinica nabave. Odaberite je s popisa."},
        {Dokument, vrsta, "Dokument \"%1\" nije na popisu dokumenata. Odaberite ga s popisa."},
        {PoslovniPartner, partner,
         "Poslovni partner \"%1\" nije na popisu poslovnih partnera. Odaberite ga s popisa."}};
    // An empty choice is passed over, which is how a missing partner gets through. A filled edit
    // with an empty id names no row of its list: the message quotes the name and the focus goes to
    // that edit. The first such entry ends the check.
    for (const auto& provjera : provjere)
        if (!provjera.izbor.Prazan() && provjera.id.isEmpty()) {
            framework::ShowMessage(
                QString::fromUtf8(provjera.poruka).arg(provjera.izbor.naziv->text().trimmed()));
            provjera.izbor.naziv->setFocus();
            return;
        }
    PrijedlogNarudzbe p(vezaNarudzbe());
    // The order is generated from this table, and the dialog holds only its name, so it is looked
    // up once more before the writing.
    if (!p.Postoji(DefNazivTempTablice)) {
        framework::ShowMessage(QStringLiteral("Ne postoji tablica ") + DefNazivTempTablice);
        return;
    }
    int broj = edtBroj->value(), stavki = 0;
    // GenerirajNarudzbenicu can change broj, so the entered number is kept for comparison: with 12
    // entered and 15 returned, the message names 15.
    const int upisani = broj;
    try {
        GeneriranoZaglavljeID = p.GenerirajNarudzbenicu(DefNazivTempTablice, roNarudzbe(), jedinica, vrsta,
                                                        partner, d, broj, stavki);
    } catch (const std::exception& e) {
        // The id is assigned only when the call returns, so after an error it is still empty and
        // the first form opens nothing.
        framework::ShowMessage(QStringLiteral("Greška, dokument nije generiran. \n\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    if (broj != upisani)
        framework::ShowMessage(QStringLiteral("Krivo uneseni broj. Novi broj je: ") + QString::number(broj));
    // The activity is recorded only when at least one line was written; the dialog is accepted in
    // both cases.
    if (stavki > 0)
        framework::UpisiAktivnost(QStringLiteral("Nabava"),
                                  QStringLiteral("Generiranje dokumenta narudžbenice"),
                                  QStringLiteral("Dokument je generiran"), QString());
    accept();
}

} // namespace goods::nabava
