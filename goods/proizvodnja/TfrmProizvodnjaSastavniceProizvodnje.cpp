/*
 * Maintains bills of materials, each with a header (product, unit, start date, base quantity) and
 * its components, and shows what the product costs and earns. Preracunaj is the centre: it costs
 * the current bill, keeps the component prices in cijene_ and prodajne_, writes the totals line
 * and reads the items again, so that their calculated columns pick the prices up from those maps.
 * Moving to another header, saving a header, and saving or deleting an item all end there. Copying
 * runs in two steps: btnKopirajClick remembers the source in kopijaIzvor_, and the items are
 * copied once the new header has been saved.
 */
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnje.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/PretragaRobe.h"
#include "goods/proizvodnja/PravilaSastavnice.h"
#include "goods/proizvodnja/TfrmProizvodnjaIspisSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnjeFilter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>

namespace goods::proizvodnja {

using framework::On;
using framework::ShowMessage;

namespace {

// The panel must already have a layout, since the button is added to it directly. Auto-default is
// switched off so that Enter in an edit field of the dialog does not press the button.
QPushButton* gumbSastavnice(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

QString iznosSastavnice(Currency c) {
    return shell::FormatirajIznos(c, 2);
}

// An event of one kind (a click on a label, F8 in the search field) runs the given work; the
// work's true swallows the event.
class NaDogadaj : public QObject {
public:
    // The filter is a child of the object given here. Where it is used below that is the watched
    // widget itself, so the two are destroyed together.
    NaDogadaj(QObject* roditelj, std::function<bool(QEvent*)> posao)
        : QObject(roditelj), posao_(std::move(posao)) {}

protected:
    // The work runs inside Guard and progutano starts as false, so work that ends without a result
    // leaves the event to its usual course.
    bool eventFilter(QObject* o, QEvent* e) override {
        bool progutano = false;
        framework::Guard([&] { progutano = posao_(e); });
        return progutano || QObject::eventFilter(o, e);
    }

private:
    std::function<bool(QEvent*)> posao_;
};

} // namespace

// The entity's ID is read once, when the form is made, and then serves the queries, the lookups
// and new headers alike. The datasets are given their SQL and handlers here, before anything opens
// them.
TfrmProizvodnjaSastavniceProizvodnje::TfrmProizvodnjaSastavniceProizvodnje(QWidget* owner,
                                                                           const QString& modul,
                                                                           const QString& robaID)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, {}, robaID),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmProizvodnjaSastavniceProizvodnje"));
    SetCaption(modul + QStringLiteral(" - Sastavnice proizvodnje"));
    // The kind filter of the base gives way to the production units of the entity.
    lblFilter->setText(QStringLiteral("Poslovna jedinica:"));
    cmbFilter->hide();
    cmbPoslovnaJedinica = new QComboBox(pnlZaglavljaFilter);
    cmbPoslovnaJedinica->setObjectName(QStringLiteral("cmbPoslovnaJedinica"));
    cmbPoslovnaJedinica->setMinimumWidth(250);
    pnlZaglavljaFilter->layout()->addWidget(cmbPoslovnaJedinica);
    // The unit lookup further down is built as SQL text, so the ID goes in as a quoted literal.
    // Without an entity the condition becomes "= NULL", which is valid SQL and matches no row.
    const QString ro = RadnaOrganizacijaID.isEmpty() ? QStringLiteral("NULL")
                                                     : rtl::QuotedStr(RadnaOrganizacijaID) + "::uuid";
    // A NULL unit switches the unit condition off, so all the entity's bills are listed. The
    // parameter is cast because the server cannot tell the type of a bare NULL in "IS NULL".
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, pj.Naziv AS PoslovnaJedinica, "
        "z.ProizvodID, "
        "r.Naziv AS Proizvod, r.Oznaka AS OznakaProizvoda, r.KataloskaOznaka AS KatOznakaProizvoda, "
        "z.BaznaKolicina, z.OdDatuma, r.Oznaka AS FilterProizvodOznaka, r.Naziv AS FilterProizvodNaziv, "
        "r.Naziv2 AS FilterProizvodNaziv2, r.Naziv3 AS FilterProizvodNaziv3, r.KataloskaOznaka AS "
        "FilterProizvodKataloskaOznaka, r.KlasifikatorID AS FilterProizvodKlasifikatorID, z.InsertTime, "
        "z.InsertUser, z.UpdateTime, z.UpdateUser "
        "FROM ProizvodnjaSastavniceZaglavlja z LEFT JOIN FakturiranjeRoba r ON r.ID = z.ProizvodID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = "
        "CAST(:pj AS uuid)) ORDER BY r.Naziv, z.OdDatuma"));
    // The parameters are taken from the form at the moment of opening, so a change of unit needs
    // no more than closing and opening the headers.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        qZaglavlja->Parameters.ParamByName("ro").SetValue(
            RadnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(RadnaOrganizacijaID), ado::ftGuid);
        const QString pj = cmbPoslovnaJedinica->currentData().toString();
        qZaglavlja->Parameters.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj));
    };
    // This assignment takes the place of any handler the dataset had, which is why the base's work
    // is called from inside it.
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovnaJedinicaID", ""},
                     {"ProizvodID", ""},
                     {"Proizvod", "Naziv proizvoda"},
                     {"OznakaProizvoda", "Oznaka"},
                     {"KatOznakaProizvoda", "Kat.oznaka"},
                     {"BaznaKolicina", "Bazna količina"},
                     {"OdDatuma", "Od datuma"},
                     {"PoslovnaJedinica", "Poslovna jedinica"},
                     {"FilterProizvodOznaka", ""},
                     {"FilterProizvodNaziv", ""},
                     {"FilterProizvodNaziv2", ""},
                     {"FilterProizvodNaziv3", ""},
                     {"FilterProizvodKataloskaOznaka", ""},
                     {"FilterProizvodKlasifikatorID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT ID, ZaglavljeID, RedniBroj, RobaID, Kolicina, Komada, InsertTime, InsertUser, UpdateTime, "
        "UpdateUser FROM ProizvodnjaSastavniceStavke WHERE ZaglavljeID = :ID ORDER BY RedniBroj"));
    // The items' lookup fields read from this list, and it is not limited by the kind of goods. An
    // item therefore keeps its name and marks even when its goods are no longer flagged as a
    // possible component.
    qRoba = Query(QStringLiteral("qRoba"),
                  QStringLiteral("SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, jm.Oznaka AS JM FROM "
                                 "FakturiranjeRoba r LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = "
                                 "r.JedinicaMjereID ORDER BY r.Naziv"));
    // F8's pick list: the goods that may be components.
    qKomponente =
        Query(QStringLiteral("qKomponente"),
              QStringLiteral("SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, jm.Oznaka AS JM FROM "
                             "FakturiranjeRoba r LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = "
                             "r.JedinicaMjereID WHERE ISNULL(r.Repromaterijal, 0) = 1 OR "
                             "ISNULL(r.Poluproizvod, 0) = 1 OR ISNULL(r.OsnovnaRoba, 0) = 1 ORDER BY "
                             "r.Naziv"));
    qStavke->AddLookupField("Roba", ado::ftString, "RobaID", qRoba, "ID", "Naziv").SetDisplayWidth(30);
    qStavke->AddLookupField("RobaOznaka", ado::ftString, "RobaID", qRoba, "ID", "Oznaka").SetDisplayWidth(10);
    qStavke->AddLookupField("KatOznaka", ado::ftString, "RobaID", qRoba, "ID", "KataloskaOznaka")
        .SetDisplayWidth(10);
    qStavke->AddLookupField("JM", ado::ftString, "RobaID", qRoba, "ID", "JM").SetDisplayWidth(5);
    // These four columns do not come from the database. OnCalcFields fills them from the price
    // maps, so they are only as fresh as the last run of Preracunaj or OdaberiKomponentu.
    qStavke->AddCalculatedField("NabavnaCijena", ado::ftCurrency).SetDisplayWidth(12);
    qStavke->AddCalculatedField("NabavniIznos", ado::ftCurrency).SetDisplayWidth(12);
    qStavke->AddCalculatedField("ProdajnaCijena", ado::ftCurrency).SetDisplayWidth(12);
    qStavke->AddCalculatedField("ProdajniIznos", ado::ftCurrency).SetDisplayWidth(12);
    // The maps are asked with the ID in braces and capitals, so whatever fills them must use that
    // form; a key written otherwise is simply not found and shows as a price of 0. Prices are
    // shown as they are and amounts are rounded to the cent: 1.2345 times 3 is 3.7035 and shows as
    // 3.70.
    qStavke->OnCalcFields = [this](ado::TDataSet& d) {
        const QString roba = QUuid(d.FieldByName("RobaID").AsString()).toString(QUuid::WithBraces).toUpper();
        const double kolicina = d.FieldByName("Kolicina").AsFloat();
        const Currency c = cijene_.value(roba);
        d.FieldByName("NabavnaCijena").SetAsCurrency(c);
        d.FieldByName("NabavniIznos")
            .SetAsCurrency(Currency::fromDouble(c.toDouble() * kolicina).roundedTo(2));
        const double p = prodajne_.value(roba);
        d.FieldByName("ProdajnaCijena").SetAsCurrency(Currency::fromDouble(p));
        d.FieldByName("ProdajniIznos").SetAsCurrency(Currency::fromDouble(p * kolicina).roundedTo(2));
    };
    // The lookup fields need the goods list open before the first item is read. It then stays
    // open, which is why OdaberiKomponentu has to read it again for goods registered later.
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        if (!qRoba->Active())
            qRoba->Open();
    };
    qStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Rbr"},
                     {"RobaID", ""},
                     {"Roba", "Roba/Repromaterijal"},
                     {"RobaOznaka", "Oznaka"},
                     {"KatOznaka", "Kat.oznaka"},
                     {"JM", "JM"},
                     {"Kolicina", "Količina"},
                     {"Komada", "Komada"},
                     {"NabavnaCijena", "Nabavna cijena"},
                     {"NabavniIznos", "Nabavni iznos"},
                     {"ProdajnaCijena", "Prodajna cijena"},
                     {"ProdajniIznos", "Prodajni iznos"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // These columns follow from the chosen goods or from the costing, so typing in them would
        // have nowhere to go.
        for (const char* f : {"RobaOznaka", "KatOznaka", "JM", "NabavnaCijena", "NabavniIznos",
                              "ProdajnaCijena", "ProdajniIznos"})
            d.FieldByName(QLatin1String(f)).SetReadOnly(true);
    };

    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
           {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + ro +
                " AND Proizvodnja = 1 ORDER BY Naziv",
            "Naziv", "Oznaka"});
    // Besides products and semi-products, goods marked IzvedenaRoba may also have a bill.
    // edtProizvodExit searches this lookup's own dataset, so a product outside this condition is
    // not found there either.
    leProizvod =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "ProizvodID", "Proizvod:",
               {"SELECT r.ID, r.Naziv, r.Oznaka, r.Naziv2, r.Naziv3, r.BarCode, r.KataloskaOznaka, k.Naziv "
                "AS Klasifikator FROM FakturiranjeRoba r LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = "
                "r.KlasifikatorID WHERE ISNULL(r.Proizvod, 0) = 1 OR ISNULL(r.Poluproizvod, 0) = 1 OR "
                "ISNULL(r.IzvedenaRoba, 0) = 1 ORDER BY r.Naziv",
                "Naziv", "Oznaka"});
    // The search field and its "..." stand beside the product's lookup edit, in its row.
    edtProizvod = new QLineEdit(pnlZaglavljaUnos);
    edtProizvod->setObjectName(QStringLiteral("edtProizvod"));
    edtProizvod->setToolTip(funkcije::DohvatiUputeZaPretraguRobe());
    edtProizvod->setMaximumWidth(160);
    btnProizvodBrisi = new QPushButton(QStringLiteral("..."), pnlZaglavljaUnos);
    btnProizvodBrisi->setObjectName(QStringLiteral("btnProizvodBrisi"));
    btnProizvodBrisi->setAutoDefault(false);
    btnProizvodBrisi->setMaximumWidth(30);
    if (auto* forma = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())) {
        int red = -1;
        QFormLayout::ItemRole uloga;
        // The row stays -1 if the lookup is not in this layout, and then nothing is rearranged.
        forma->getWidgetPosition(leProizvod, &red, &uloga);
        if (red >= 0) {
            QWidget* natpis = forma->itemAt(red, QFormLayout::LabelRole)
                                  ? forma->itemAt(red, QFormLayout::LabelRole)->widget()
                                  : nullptr;
            auto* redak = new QWidget(pnlZaglavljaUnos);
            auto* hl = new QHBoxLayout(redak);
            hl->setContentsMargins(0, 0, 0, 0);
            // The lookup is taken out of its cell first, because QFormLayout does not put a widget
            // into a cell that is occupied. The label keeps its place, so the new row widget
            // appears beside the same caption.
            forma->removeWidget(leProizvod);
            hl->addWidget(edtProizvod);
            hl->addWidget(btnProizvodBrisi);
            hl->addWidget(leProizvod, 1);
            forma->setWidget(red, QFormLayout::FieldRole, redak);
            if (natpis)
                natpis->installEventFilter(new NaDogadaj(natpis, [](QEvent* e) {
                    // A click on the caption shows the search instructions. The work returns
                    // false, so the label still receives the event.
                    if (e->type() == QEvent::MouseButtonRelease)
                        ShowMessage(funkcije::DohvatiUputeZaPretraguRobe());
                    return false;
                }));
        }
    }
    // F8 in the search field is the product lookup's own pick list.
    edtProizvod->installEventFilter(new NaDogadaj(edtProizvod, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F8)
            return false;
        // Focus goes to the lookup before the key is sent, so that F8 arrives there. Returning
        // true keeps the original key press from the search field.
        leProizvod->setFocus();
        framework::PosaljiTipku(Qt::Key_F8);
        return true;
    }));
    // Qt emits editingFinished both on Enter and when the field loses focus, so the search starts
    // either way and must cope with being called twice.
    On(edtProizvod, &QLineEdit::editingFinished, this, [this] { edtProizvodExit(); });
    On(btnProizvodBrisi, &QPushButton::clicked, this, [this] { edtProizvod->clear(); });
    dbeBaznaKolicina = Edit(pnlZaglavljaUnos, dsZaglavlja, "BaznaKolicina", "Bazna količina:");
    // The key is passed on from any column; OdaberiKomponentu itself decides whether the column
    // and the state of the item allow a choice.
    grdStavke->OnKeyUp = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F8)
            OdaberiKomponentu();
    };
    // The name given here is what qZaglavljaBeforePost looks up when it puts the focus on a
    // missing date.
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "OdDatuma", "Od datuma:")
        ->setObjectName(QStringLiteral("meOdDatuma"));

    btnKopiraj =
        gumbSastavnice(pnlZaglavljaCommand, "btnKopiraj", QStringLiteral("Kopiraj u novu sastavnicu"));
    btnFiltriraj = gumbSastavnice(pnlZaglavljaCommand, "btnFiltriraj", QStringLiteral("&Filtriraj"));
    btnIspisi = gumbSastavnice(pnlStavkeCommand, "btnIspisi", QStringLiteral("Ispiši"));
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
    On(btnIspisi, &QPushButton::clicked, this, [this] { btnIspisiClick(); });
    // The activated signal comes only from a choice made by the user, so filling the box in
    // FormShow does not reload the list.
    On(cmbPoslovnaJedinica, &QComboBox::activated, this, [this] { cmbPoslovnaJedinicaChange(); });
}

void TfrmProizvodnjaSastavniceProizvodnje::FormCreate() {
    TfrmInheritZaglavljaStavkeGrid::FormCreate();
    Filter = false; // the bills of the entity in use, no document kinds
}

// The unit box is filled before the base's FormShow, because opening the headers reads the
// selected unit from it. Its first entry is empty and stands for all units. The part after the
// base call applies only when the form was opened for one product.
void TfrmProizvodnjaSastavniceProizvodnje::FormShow() {
    cmbPoslovnaJedinica->clear();
    cmbPoslovnaJedinica->addItem(QString(), QString());
    ado::TADOQuery jedinice(nullptr, QStringLiteral("qFilterPoslovneJedinice"));
    jedinice.SetConnection(qZaglavlja->Connection());
    jedinice.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                       "RadnaOrganizacijaID = CAST(:ro AS uuid) AND Proizvodnja = 1 ORDER BY "
                       "Naziv"));
    jedinice.Parameters.ParamByName("ro").SetValue(
        RadnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(RadnaOrganizacijaID));
    jedinice.Open();
    for (jedinice.First(); !jedinice.Eof(); jedinice.Next())
        cmbPoslovnaJedinica->addItem(jedinice.FieldByName("Naziv").AsString(),
                                     jedinice.FieldByName("ID").AsString());
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    if (FRobaID.isEmpty())
        return;
    // Opened for one product: its bill in the default production unit, a new empty one when it has none.
    auto& conn = *qZaglavlja->Connection();
    const QString pj = framework::dokumentServisi().PodatakRadneOrganizacije(
        QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID"));
    if (pj.isEmpty())
        return;
    // The bill with the latest start date is taken, and the ID settles equal dates so that the
    // choice is the same each time. With bills starting on 1 January 2023 and 1 June 2024 the
    // second one is shown.
    QString id =
        framework::Skalar(conn,
                          QStringLiteral("SELECT ID FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID = "
                                         "CAST(:p AS uuid) AND PoslovnaJedinicaID = CAST(:pj AS uuid) "
                                         "ORDER BY OdDatuma DESC, ID LIMIT 1"),
                          {{"p", FRobaID}, {"pj", pj}})
            .toString();
    if (id.isEmpty()) {
        try {
            // The header is inserted directly in the database, so the events of qZaglavlja do not
            // run for it and its defaults are not those of qZaglavljaAfterInsert: the base
            // quantity is left to the table. RETURNING gives the new ID, and the list must be read
            // again before that row can be found.
            id = framework::Skalar(
                     conn,
                     QStringLiteral("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, "
                                    "PoslovnaJedinicaID, ProizvodID, OdDatuma) VALUES (CAST(:ro AS "
                                    "uuid), CAST(:pj AS uuid), CAST(:p AS uuid), :d) RETURNING ID"),
                     {{"ro", RadnaOrganizacijaID},
                      {"pj", pj},
                      {"p", FRobaID},
                      {"d", QDateTime(QDate::currentDate(), QTime(0, 0))}})
                     .toString();
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("Greška u formiranju sastavnice.\r\n") + ado::messageOf(e));
            return;
        }
        qZaglavlja->Requery();
    }
    // The ID is brought to the form with braces and capitals before it is compared with the
    // field's text.
    qZaglavlja->Locate(QStringLiteral("ID"), QUuid(id).toString(QUuid::WithBraces).toUpper());
    btnStavkeClick();
}

// Costs the current bill from scratch and refreshes all that depends on it. The maps and totals
// are emptied first, so prices of the previous bill cannot remain when there is no bill to cost or
// its header is being edited; the totals line then shows only its caption.
void TfrmProizvodnjaSastavniceProizvodnje::Preracunaj() {
    cijene_.clear();
    prodajne_.clear();
    UkupanProdajniIznos = {};
    kalkulacija = {};
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty() && qZaglavlja->State() == ado::dsBrowse) {
        auto& conn = *qZaglavlja->Connection();
        kalkulacija = KalkulacijaSastavnice(conn).IzracunajSastavnicu(
            qZaglavlja->FieldByName("ID").AsString(), qZaglavlja->FieldByName("OdDatuma").AsDate(),
            qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), 1);
        // Only rows of the first level are this bill's own components. Deeper rows come from the
        // bills of its semi-products and have no item to show a price on.
        for (const RedKalkulacije& r : kalkulacija.redovi)
            if (r.razina == 1)
                cijene_.insert(r.robaID, r.cijena);
        // The sales side: each component's price with VAT, its amount to the cent, their sum.
        prodajne_ =
            PravilaSastavnice(conn).ProdajneCijeneKomponenata(qZaglavlja->FieldByName("ID").AsString());
        // Each amount is rounded before it is added, so the total agrees with the ProdajniIznos
        // column: three components of 0.333 show 0.33 each and make 0.99, not 1.00.
        for (const RedKalkulacije& r : kalkulacija.redovi)
            if (r.razina == 1)
                UkupanProdajniIznos +=
                    Currency::fromDouble(prodajne_.value(r.robaID) * r.kolicinaUSastavnici).roundedTo(2);
        // When the costing reports an error, its text takes the place of the totals. Prices
        // already found stay in the maps and are still shown on the items.
        if (!kalkulacija.greska.isEmpty()) {
            lblUkupno->setText(kalkulacija.greska);
        } else {
            const double baza = qZaglavlja->FieldByName("BaznaKolicina").AsFloat();
            // The cost of the base quantity, as the components are given for it, and the margin of one unit.
            const Currency ukupno =
                Currency::fromDouble(kalkulacija.ukupno.toDouble() * (baza == 0 ? 1 : baza)).roundedTo(2);
            const auto [cijena, cijenaSPDV] = PravilaSastavnice(conn).CijeneProizvoda(
                qZaglavlja->FieldByName("ProizvodID").AsString(),
                qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                qZaglavlja->FieldByName("OdDatuma").AsDateTime());
            // The margin compares one unit with one unit, both without the base quantity: a net
            // price of 4.00 and a cost of 2.50 give 1.50. Each arg call fills the lowest-numbered
            // markers still left, so the calls must follow the numbers and not the order in the
            // text; %6 stands second but is filled last.
            lblUkupno->setText(
                QStringLiteral("Ukupno: %1 / %6    RUC: %2    Razina sastavnice: %3    Cijena bez PDV-a/sa "
                               "PDV-om: %4 / %5")
                    .arg(iznosSastavnice(ukupno),
                         iznosSastavnice(Currency::fromDouble(cijena) - kalkulacija.ukupno.roundedTo(2)))
                    .arg(kalkulacija.dubina)
                    .arg(iznosSastavnice(Currency::fromDouble(cijena)),
                         iznosSastavnice(Currency::fromDouble(cijenaSPDV)))
                    .arg(iznosSastavnice(UkupanProdajniIznos)));
        }
    } else {
        lblUkupno->setText(QStringLiteral("Ukupno:"));
    }
    // Reading the items again makes OnCalcFields run with the new prices. An item being entered or
    // edited is left alone, because a requery would lose what has been typed. The requery also
    // moves the cursor, so the item is found again by its ID.
    if (qStavke->Active() && qStavke->State() == ado::dsBrowse) {
        const QString id = qStavke->IsEmpty() ? QString() : qStavke->FieldByName("ID").AsString();
        qStavke->Requery();
        if (!id.isEmpty())
            qStavke->Locate(QStringLiteral("ID"), id);
    }
}

// Turns the typed text into a product of the bill. ProtumaciPretraguRobe decides between two ways:
// a direct search that takes the goods it finds, or a pick list narrowed by the text, from which
// the user chooses.
void TfrmProizvodnjaSastavniceProizvodnje::edtProizvodExit() {
    const QString tekst = edtProizvod->text();
    if (tekst.isEmpty() || !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // The field is emptied before anything else happens. A message or a change of focus further
    // down can fire editingFinished once more, and that second call then finds no text and
    // returns.
    edtProizvod->clear();
    ado::TDataSet* proizvodi = leProizvod->LookupDataSet;
    if (!proizvodi)
        return;
    if (!proizvodi->Active())
        proizvodi->Open();
    funkcije::PostavkePretrageRobe postavke;
    // The setting belongs to the current database login. Without a row for it max gives NULL,
    // coalesce turns that into 0, and the search does not start with the catalogue mark.
    postavke.InicijalnoTraziPoKataloskojOznaci =
        framework::Skalar(
            *qZaglavlja->Connection(),
            QStringLiteral("SELECT coalesce(max(CAST(InicijalnoTraziPoKataloskojOznaci AS int)), 0) "
                           "FROM Postavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
                           "current_user)"),
            {})
            .toInt() == 1;
    const funkcije::PretragaRobe p = funkcije::ProtumaciPretraguRobe(tekst, postavke);
    // The found product becomes the bill's, and the base quantity follows.
    const auto postavi = [this, proizvodi] {
        // A header already being entered or edited stays in that state; one that is merely shown
        // is opened for editing. The product is not saved here, that is left to the user's post.
        if (!ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->Edit();
        qZaglavlja->FieldByName("ProizvodID").SetValue(proizvodi->FieldByName("ID").Value());
        leProizvod->PrikaziPolje();
        dbeBaznaKolicina->setFocus();
    };
    if (p.nacin == funkcije::PretragaRobe::Trazi) {
        if (funkcije::PronadjiRobu(*proizvodi, p)) {
            postavi();
        } else {
            ShowMessage(p.Poruka);
            edtProizvod->setFocus();
        }
        return;
    }
    // The pick list works on the lookup's own dataset and narrows it with a filter. The row it
    // stood on is remembered, so that it can be restored if the user chooses nothing.
    const QString bio = proizvodi->IsEmpty() ? QString() : proizvodi->FieldByName("ID").AsString();
    QString odabrani;
    try {
        if (!funkcije::PronadjiRobu(*proizvodi, p)) {
            ShowMessage(p.Poruka);
            edtProizvod->setFocus();
        } else {
            // LookupModul is shared by the lookup dialogs, so it is set just before the dialog is
            // made; OdaberiKomponentu clears it for its own list.
            framework::LookupModul = QStringLiteral("FakturiranjeRobaUsluge");
            framework::TfrmLookup dlg(this);
            dlg.setWindowTitle(QStringLiteral("Izbor artikla - robe/usluge"));
            dlg.SetLookupDataSet(proizvodi);
            if (framework::ShowModal(dlg) == QDialog::Accepted && !proizvodi->IsEmpty()) {
                // The ID is read while the filter is still on, since lifting it may move the
                // dataset to another row.
                odabrani = proizvodi->FieldByName("ID").AsString();
                postavi();
            } else {
                edtProizvod->setFocus();
            }
        }
    } catch (...) {
        // The filter has to go on a failure as well, otherwise the product lookup would go on
        // offering just the goods that matched this search.
        proizvodi->SetFiltered(false);
        throw;
    }
    proizvodi->SetFiltered(false);
    // With the filter lifted, the lookup is put on the chosen product, or back on the earlier one
    // if the choice was given up.
    const QString na = odabrani.isEmpty() ? bio : odabrani;
    if (!na.isEmpty())
        proizvodi->Locate(QStringLiteral("ID"), na);
}

// Lets the user pick a component for the item being entered and shows its prices at once, before
// the item is saved. It acts only in the Roba column and only while an item is in edit or insert.
void TfrmProizvodnjaSastavniceProizvodnje::OdaberiKomponentu() {
    ado::TField* f = grdStavke->SelectedField();
    if (!f || f->FieldName() != QLatin1String("Roba") || !ado::InEditModes(qStavke->State()))
        return;
    // What was typed in the cell becomes the starting point of the list: the search ignores case
    // and accepts the beginning of a name, so "vij" lands on "Vijak M6".
    const QString upisano = grdStavke->GridSearch();
    // The list is closed and opened for each choice, so goods registered while the form is open
    // are offered too.
    if (qKomponente->Active())
        qKomponente->Close();
    qKomponente->Open();
    if (!upisano.isEmpty())
        qKomponente->Locate(QStringLiteral("Naziv"), upisano, ado::loCaseInsensitive | ado::loPartialKey);
    framework::LookupModul.clear();
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("Roba"));
    dlg.SetLookupDataSet(qKomponente);
    if (framework::ShowModal(dlg) != QDialog::Accepted || qKomponente->IsEmpty())
        return;
    const QString roba = qKomponente->FieldByName("ID").AsString();
    // Goods registered since the items' list was read: read it again, so that the item shows its name.
    if (!qRoba->Active() || !qRoba->Locate(QStringLiteral("ID"), roba)) {
        qRoba->Close();
        qRoba->Open();
    }
    // Until the bill is costed again: the component's last receipt price in the bill's unit.
    cijene_.insert(QUuid(roba).toString(QUuid::WithBraces).toUpper(),
                   Currency::fromDouble(funkcije::DajZadnjuNabavnuCijenuPoKlasama(
                                            *qStavke->Connection(), roba,
                                            qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                            {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje")},
                                            qZaglavlja->FieldByName("OdDatuma").AsDateTime()))
                       .roundedTo(4));
    // And its sales price, as the bill's components have theirs.
    prodajne_.insert(PravilaSastavnice(*qStavke->Connection())
                         .ProdajneCijeneKomponenata(qZaglavlja->FieldByName("ID").AsString(), roba));
    // The goods are set after both maps have been filled, because the calculated columns look the
    // prices up by this field.
    qStavke->FieldByName("RobaID").SetValue(roba);
    // The typed search text is cleared so that it does not remain in the cell beside the chosen
    // goods, and Tab then carries the user on to the next column.
    grdStavke->SetGridSearch(QString());
    framework::PosaljiTipku(Qt::Key_Tab);
}

void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    // A new bill is made on the whole list.
    qZaglavlja->SetFiltered(false);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeInsert(d);
}

// Reloads the form for another unit, but not while a header or an item is open for editing, since
// closing the datasets would lose the entry. The items are closed before the headers and opened
// after them, so they are read for a header of the new list.
void TfrmProizvodnjaSastavniceProizvodnje::cmbPoslovnaJedinicaChange() {
    if (ado::InEditModes(qZaglavlja->State()) || ado::InEditModes(qStavke->State()))
        return;
    qZaglavlja->SetFiltered(false);
    qStavke->Close();
    qZaglavlja->Close();
    qZaglavlja->Open();
    qStavke->Open();
    Preracunaj();
}

// Fills a new header so that it can be saved once a product is chosen: today's date at midnight, a
// base quantity of 1, and the unit selected above the list. With all units shown, the unit is left
// for the user to enter.
void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    if (const QString pj = cmbPoslovnaJedinica->currentData().toString(); !pj.isEmpty())
        d.FieldByName("PoslovnaJedinicaID").SetAsString(pj);
    d.FieldByName("OdDatuma").SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    d.FieldByName("BaznaKolicina").SetAsFloat(1);
}

// Abort leaves the method by an exception, which stops the post and keeps the header open with
// what was typed. The base's own handling is therefore reached only by a header that has both a
// product and a date.
void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaBeforePost(ado::TDataSet& d) {
    if (d.FieldByName("ProizvodID").IsNull()) {
        ShowMessage(QStringLiteral("Niste izabrali proizvod."));
        framework::Abort();
    }
    if (d.FieldByName("OdDatuma").IsNull()) {
        if (auto* datum = findChild<QWidget*>(QStringLiteral("meOdDatuma")))
            datum->setFocus();
        ShowMessage(QStringLiteral("Niste upisali datum."));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

// The saved header is read again, because the product and unit names come from joined tables. Its
// ID is taken before the requery, which moves the cursor. A waiting copy is carried out next, and
// the costing comes last so that it already includes the copied items.
void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaAfterPost(ado::TDataSet& d) {
    const QString id = d.FieldByName("ID").AsString();
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterPost(d);
    if (!kopijaIzvor_.isEmpty()) {
        // The source is moved to a local variable and cleared before the copying starts. If the
        // copy fails, the next save of a header does not try it again.
        const QString izvor = kopijaIzvor_;
        kopijaIzvor_.clear();
        framework::HourglassCursor();
        try {
            // A failure is reported and goes no further, so the new header remains saved. The
            // cursor is set back before the message, and the second call covers the successful
            // path.
            PravilaSastavnice(*qZaglavlja->Connection()).KopirajSastavnicuUNovuSastavnicu(izvor, id);
        } catch (const std::exception& e) {
            framework::NormalCursor();
            ShowMessage(QStringLiteral("Greška u dohvatu sastavnica za kopiranje: \r\n") + ado::messageOf(e));
        }
        framework::NormalCursor();
    }
    Preracunaj();
}

// A cancelled header also gives up the copy that was waiting for it; otherwise the next bill
// entered by hand would be filled with those items when saved.
void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaAfterCancel(ado::TDataSet& d) {
    kopijaIzvor_.clear();
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterCancel(d);
}

// The maps and the totals hold the figures of one bill, so moving to another header has to cost
// that one.
void TfrmProizvodnjaSastavniceProizvodnje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    Preracunaj();
}

// The selected column decides: editing that starts in Kolicina or Komada goes ahead, while in one
// of the goods columns Abort stops it. A new item is not affected, because inserting does not pass
// through this event.
void TfrmProizvodnjaSastavniceProizvodnje::qStavkeBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
    // A component is replaced by deleting it and adding another; quantity and pieces stay editable.
    if (ado::TField* f = grdStavke->SelectedField()) {
        const QString ime = f->FieldName();
        if (ime == QLatin1String("Roba") || ime == QLatin1String("RobaOznaka") ||
            ime == QLatin1String("KatOznaka")) {
            ShowMessage(QStringLiteral(
                "Izmjena robe/repromaterijala nije omogućena, obrišite tu stavku i unesite novu"));
            framework::Abort();
        }
    }
}

// The base runs first in one case and last in the other, but in both it sees only an item that may
// go on. The component is checked against the bill's product, and a non-empty answer is shown and
// stops the post.
void TfrmProizvodnjaSastavniceProizvodnje::qStavkeBeforePost(ado::TDataSet& d) {
    // An item left with nothing typed is dropped by the base form; one with a quantity but no goods
    // is refused below, also when a new item is opened while it is still open.
    if (framework::ProvjeriObaveznaPoljaGrida(grdStavke)) {
        TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
        return;
    }
    const QString greska = PravilaSastavnice(*qStavke->Connection())
                               .ProvjeriKomponentu(qZaglavlja->FieldByName("ProizvodID").AsString(),
                                                   d.FieldByName("RobaID").AsString());
    if (!greska.isEmpty()) {
        ShowMessage(greska);
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
}

// The saved item changes the cost of the whole bill, so the costing follows the base's work. It
// also reads the items again and returns to the same one.
void TfrmProizvodnjaSastavniceProizvodnje::qStavkeAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    Preracunaj();
}

// After a deletion the remaining components are costed again, so the totals no longer contain the
// deleted one.
void TfrmProizvodnjaSastavniceProizvodnje::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterDelete(d);
    Preracunaj();
}

// Only prepares the copy: it notes the current bill and opens a new header for the user to
// complete. The items wait for qZaglavljaAfterPost, because they need the ID of a saved header.
void TfrmProizvodnjaSastavniceProizvodnje::btnKopirajClick() {
    if (ado::InEditModes(qZaglavlja->State())) {
        ShowMessage(QStringLiteral("Niste završili upis zaglavlja."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // The source must be read before Append, which leaves the current row. If Append fails no new
    // header exists, so the mark is removed and the error is passed on.
    kopijaIzvor_ = qZaglavlja->FieldByName("ID").AsString();
    try {
        qZaglavlja->Append();
    } catch (...) {
        kopijaIzvor_.clear();
        throw;
    }
}

// The headers are read again and the current one found before the dialog opens, so the filter
// starts from current rows. The dialog receives the header dataset itself, and
// qZaglavljaBeforeInsert and a change of unit later switch the filter off.
void TfrmProizvodnjaSastavniceProizvodnje::btnFiltrirajClick() {
    if (ado::InEditModes(qZaglavlja->State()))
        return;
    const QString id = qZaglavlja->IsEmpty() ? QString() : qZaglavlja->FieldByName("ID").AsString();
    qZaglavlja->Requery();
    if (!id.isEmpty())
        qZaglavlja->Locate(QStringLiteral("ID"), id);
    TfrmProizvodnjaSastavniceProizvodnjeFilter d(this, *qZaglavlja->Connection(), *qZaglavlja);
    framework::ShowModal(d);
}

// Needs the right to view production and a current bill. The print dialog receives just the bill's
// ID and the connection, not the rows or totals shown on this form.
void TfrmProizvodnjaSastavniceProizvodnje::btnIspisiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    TfrmProizvodnjaIspisSastavniceProizvodnje f(this, *qZaglavlja->Connection());
    f.SastavnicaID = qZaglavlja->FieldByName("ID").AsString();
    framework::ShowModal(f);
}

} // namespace goods::proizvodnja
