/*
 * Maintains the sales price lists of one entity: headers in qMain, their items in qStavke and the
 * goods that items refer to in qRoba. Moving to another list refreshes qRoba when its unit or date
 * differs, and the items draw article values from it through lookup fields. A change of a price or
 * margin runs cijenaStavke, which recalculates the related values behind a guard flag. New items
 * get their number in BeforePost inside a transaction closed by zavrsiTransakcijuStavke. Copying a
 * list spans two steps: btnKopirajClick remembers the source and starts a new header, and
 * qMainAfterPost copies the items once that header is saved.
 */
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa.h"
#include "shell/MdiRegistry.h"

#include "framework/Cursor.h"
#include "framework/DialogSeam.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/Roba.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>
#include <algorithm>

namespace masterdata {

namespace {

// Gives both the columns of the header query and the edits bound to them. The :RO in the unit
// lookup is replaced by the entity's literal through Zamjene.
const Polje kPoljaCjenika[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Oznaka", "Oznaka:"},
    {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY "
     "Naziv"},
    {"Općenito", "Datum", "Datum:", Vrsta::Datum},
    {"Općenito", "ValutaID", "Valuta:", Vrsta::Lookup, "SELECT ID, Oznaka, Naziv FROM Valute ORDER BY Naziv"},
    {"Općenito", "Vazeci", "Važeći:", Vrsta::Zastavica},
};

// Used twice: for the item edits and, through Stupci, for the column list of UpitStavki. Each name
// must therefore be a real column of the items table.
const Polje kPoljaStavki[] = {
    {"Stavke", "NabavnaCijena", "Nabavna cijena:"},
    {"Stavke", "Cijena", "Cijena:"},
    {"Stavke", "CijenaSPDV", "Cijena s PDV-om:"},
    {"Stavke", "RUC", "RUC:"},
    {"Stavke", "CijenaSPDVExtra", "Ekstra cijena:"},
    {"Stavke", "CijenaSPDVParty", "Akcijska cijena:"},
    {"Stavke", "CijenaSPDV3", "Cijena 3:"},
    {"Stavke", "CijenaSPDV4", "Cijena 4:"},
    {"Stavke", "CijenaSPDV5", "Cijena 5:"},
    {"Stavke", "CijenaSPDV6", "Cijena 6:"},
    {"Stavke", "CijenaSPDV7", "Cijena 7:"},
    {"Stavke", "Rabat", "Rabat %:"},
    {"Stavke", "Rabat_VP", "Rabat VP %:"},
    {"Stavke", "Rabat_akcija", "Rabat akcija %:"},
    {"Stavke", "Akcija", "Akcija:", Vrsta::Zastavica},
    {"Stavke", "BestBuy", "Best-buy:", Vrsta::Zastavica},
    {"Stavke", "PosebnaPonuda", "Posebna ponuda:", Vrsta::Zastavica},
};

// The article edits of an item: the goods-list column each looks up, and its caption.
const std::pair<const char*, const char*> kRobaEditi[] = {{"Oznaka", "Oznaka:"},
                                                          {"BarCode", "Bar kod:"},
                                                          {"KataloskaOznaka", "Kataloška oznaka:"},
                                                          {"Klasifikator", "Klasifikator:"},
                                                          {"Naziv", "Naziv:"},
                                                          {"Naziv2", "Naziv 2:"},
                                                          {"Naziv3", "Naziv 3:"}};

// The item's values taken from its article's row of the goods list.
const struct {
    // Name of the lookup field added to the items; it must not clash with a column of the item
    // query.
    const char* polje;
    ado::TFieldType vrsta;
    // Column of qRoba the value is read from.
    const char* stupac;
    const char* naslov; // empty: not a grid column
} kPoljaRobe[] = {
    {"RobaOznaka", ado::ftString, "Oznaka", "Oznaka"},
    {"RobaPorez", ado::ftFloat, "Porez", "PDV %"},
    {"RobaCijena", ado::ftFloat, "Cijena", "Stara cijena"},
    {"RobaCijenaSPDVom", ado::ftFloat, "CijenaSPDV", "Stara cijena s PDV-om"},
    {"RobaSlika", ado::ftString, "Slika", ""},
    {"NabCijena", ado::ftFloat, "NabavnaCijena", ""},
};

// The prices shown again in the display currency of the list date, and their decimals.
const std::pair<const char*, int> kIskazCijena[] = {
    {"Cijena", 4}, {"CijenaSPDV", 2}, {"CijenaSPDVExtra", 2}, {"CijenaSPDVParty", 2}};

} // namespace

TfrmFakturiranjeProdajniCjenik::TfrmFakturiranjeProdajniCjenik(QWidget* owner, const QString& modul,
                                                               const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID), stranice_(this, pcUnos) {
    setObjectName("frmFakturiranjeProdajniCjenik");
    SetCaption("Prodajni cjenik");
    UseTransactions = true;
    const QString ro = funkcije::GuidLiteral(RadnaOrganizacijaID);
    // Items are added to a list as soon as it is saved, without opening it for a change.
    StavkeSpremljenogZapisa = true;
    // Set before Vezi is handed the field table whose unit lookup contains :RO.
    stranice_.Zamjene.insert(":RO", ro);
    qMain->SQL.SetText(
        "SELECT " + Stupci(kPoljaCjenika) +
        ", RadnaOrganizacijaID FROM FakturiranjeProdajniCjenikZaglavlja WHERE RadnaOrganizacijaID = " + ro +
        " ORDER BY Datum");
    // The :ID in the item query is supplied by the current header through dsMain, so moving to
    // another list brings its own items.
    qStavke = Query("qStavke", UpitStavki(false), dsMain);
    dsStavke = AddDataSource(qStavke);
    stranice_.Dodaj("Općenito", tsOpcenito);
    stranice_.Vezi(dsMain, kPoljaCjenika);
    btnOznaciVazecim = Row(tsOpcenito, new QPushButton("&Označi kao važeći"));
    framework::On(btnOznaciVazecim, &QPushButton::clicked, this, [this] { OznaciCjenikVazecim(); });
    btnKopiraj = Row(tsOpcenito, new QPushButton("Kopiraj u novi cjenik"));
    btnKopiraj->setObjectName("btnKopiraj");
    btnKopiraj->setToolTip("Inicijalizacija cjenika na osnovu izabranog cjenika");
    framework::On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
    btnIspisiCjenik = Row(tsOpcenito, new QPushButton(QString::fromUtf8("Ispiši")));
    btnIspisiCjenik->setObjectName("btnIspisiCjenik");
    framework::On(btnIspisiCjenik, &QPushButton::clicked, this, [this] { IspisCjenika(); });
    // The currency depends on the list date, so it is looked up again when the date edit is left.
    if (auto* datum = findChild<framework::TKWDateEdit*>("edtDatum"))
        connect(datum, &framework::TKWDateEdit::exited, this,
                [this] { framework::Guard([this] { qZaglavljaInicirajValutu(); }); });
    // Created without SQL because its text depends on the unit and date of the list; OsvjeziRobu
    // fills and opens it. The object has to exist here already, as the lookup fields and article
    // edits below keep a reference to it.
    qRoba = Query("qRoba", QString());
    // These fields are not stored with the item: its RobaID is matched to ID in qRoba and the
    // value is read from the row found. They show nothing useful until qRoba is open.
    for (const auto& r : kPoljaRobe)
        qStavke->AddLookupField(r.polje, r.vrsta, "RobaID", qRoba, "ID", r.stupac);
    QWidget* s = stranice_.Stranica("Stavke");
    Grid(s, dsStavke, "grdStavke")->setMinimumHeight(180);
    // The classifier filter of the items.
    auto* filter = Row(s, new QWidget);
    auto* fl = new QHBoxLayout(filter);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new QLabel("Klasifikator:", filter));
    edtFilterKlasifikator = new framework::TKWLookupEdit(filter);
    edtFilterKlasifikator->setObjectName("edtFilterKlasifikator");
    edtFilterKlasifikator->LookupDataSet =
        Query("qKlasifikatoriFiltera", "SELECT ID, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv");
    edtFilterKlasifikator->LookupResultField = "Naziv";
    fl->addWidget(edtFilterKlasifikator, 1);
    btnFiltriraj = new QPushButton("Filtriraj", filter);
    btnFiltriraj->setObjectName("btnFiltriraj");
    btnPonistiFilter = new QPushButton(QString::fromUtf8("Poništi filter"), filter);
    btnPonistiFilter->setObjectName("btnPonistiFilter");
    fl->addWidget(btnFiltriraj);
    fl->addWidget(btnPonistiFilter);
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { Filtriraj(); });
    framework::On(btnPonistiFilter, &QPushButton::clicked, this, [this] { PonistiFilter(); });
    // Takes effect just while the data set is filtered. FilterKlasifikatorID is read anew for each
    // row, so Filtriraj must set it before switching the filter on.
    qStavke->OnFilterRecord = [this](ado::TDataSet& d, bool& prihvati) {
        prihvati = d.FieldByName("RobaKlasifikatorID").AsString() == FilterKlasifikatorID;
    };
    // The article of an item, by any of seven columns of the goods list, and its picture.
    auto* roba = Row(s, new QGroupBox("Roba/usluga:"));
    roba->setObjectName("grpRoba");
    auto* rl = new QGridLayout(roba);
    int i = 0;
    // Two edits to a row, label and box side by side: the fourth, Klasifikator with i = 3, lands
    // in row 1, columns 2 and 3. The seventh takes row 3 on the left, which leaves i = 7 and the
    // right half of that row for the "..." button.
    for (const auto& [stupac, natpis] : kRobaEditi) {
        auto* e = new framework::TKWLookupEdit(roba);
        e->setObjectName(QStringLiteral("edtRoba") + stupac);
        e->LookupDataSet = qRoba;
        e->LookupResultField = stupac;
        // The seven edits share the one field RobaID, so picking an article by its bar code also
        // changes what the other six show.
        e->SetDataSet(qStavke);
        e->SetFieldName("RobaID");
        auto* l = new QLabel(QString::fromUtf8(natpis), roba);
        l->setBuddy(e);
        rl->addWidget(l, i / 2, (i % 2) * 2);
        rl->addWidget(e, i / 2, (i % 2) * 2 + 1);
        // The position in RobaEditi follows kRobaEditi and is used by number elsewhere: 0 is the
        // code and 4 the name. Reordering the table changes where the focus goes and which pick
        // list "..." opens.
        RobaEditi.push_back(e);
        ++i;
    }
    btnOdaberiRobu = new QPushButton("...", roba);
    btnOdaberiRobu->setObjectName("btnOdaberiRobu");
    rl->addWidget(btnOdaberiRobu, i / 2, (i % 2) * 2 + 1, Qt::AlignLeft);
    // "..." opens the pick list of the name edit.
    framework::On(btnOdaberiRobu, &QPushButton::clicked, this,
                  [this] { RobaEditi[4]->GumbPopisa()->trigger(); });
    imgRobaSlika = new QLabel(roba);
    imgRobaSlika->setObjectName("imgRobaSlika");
    imgRobaSlika->setFixedSize(120, 90);
    imgRobaSlika->setScaledContents(true);
    rl->addWidget(imgRobaSlika, 0, 4, 4, 1);
    stranice_.Vezi(dsStavke, kPoljaStavki);
    // Beside each of those prices a read-only box with the price in the display currency.
    for (const auto& [stupac, decimale] : kIskazCijena) {
        auto* cijena = findChild<QWidget*>(QStringLiteral("edt") + stupac);
        auto* red = new QWidget;
        auto* h = new QHBoxLayout(red);
        h->setContentsMargins(0, 0, 0, 0);
        // The price edit's place in the page is given to the new row widget, and the edit then
        // moves into that row. replaceWidget hands back the old layout item, which now belongs to
        // the caller and has to be deleted.
        delete cijena->parentWidget()->layout()->replaceWidget(cijena, red);
        auto* iskaz = new QLineEdit(red);
        iskaz->setObjectName(QStringLiteral("edtIskaz") + stupac);
        iskaz->setReadOnly(true);
        iskaz->setFocusPolicy(Qt::NoFocus);
        h->addWidget(cijena, 1);
        h->addWidget(iskaz, 1);
    }
    // The classifier filter lasts for one visit: any change of page removes it, so a list is not
    // later taken for complete while part of it is hidden. Entering the items page also brings the
    // goods up to date with the header, whose unit or date may have been altered on the first
    // page.
    framework::On(pcUnos, &QTabWidget::currentChanged, this, [this] {
        if (!FilterKlasifikatorID.isEmpty())
            PonistiFilter();
        if (pcUnos->currentWidget() == stranice_.Stranica("Stavke"))
            OsvjeziRobu();
    });
    Navigator(s, dsStavke,
              {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
               framework::nbCancel});
    edtTraziRobu = Row(s, new QLineEdit);
    edtTraziRobu->setObjectName("edtTraziRobu");
    edtTraziRobu->setPlaceholderText("Roba/usluga: broj, #kataloška oznaka, naziv ili %dio%dio");
    // editingFinished comes both on Enter and on loss of focus, so one search can raise it twice;
    // the handler copes by emptying the box before it searches.
    connect(edtTraziRobu, &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtTraziRobuExit(); }); });
    btnSveCijene = Row(s, new QPushButton("Prikaži sve cijene"));
    btnSveCijene->setObjectName("btnSveCijene");
    framework::On(btnSveCijene, &QPushButton::clicked, this, [this] { PrikaziSveCijene(!SveCijene); });
    btnOtvoriDokument = Row(s, new QPushButton("&Otvori dokument"));
    btnOtvoriDokument->setObjectName("btnOtvoriDokument");
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    btnPromjenaCijena = Row(s, new QPushButton("&Promjena cijena"));
    btnPregledCjenika = Row(s, new QPushButton("Pregled"));
    btnPregledCjenika->setObjectName("btnPregledCjenika");
    framework::On(btnPregledCjenika, &QPushButton::clicked, this, [this] { IspisCjenika(); });
    framework::On(btnPromjenaCijena, &QPushButton::clicked, this, [this] { btnPromjenaCijenaClick(); });
    // Proposes the next number: with 12 as the highest in the list the new item shows 13, and in
    // an empty list 1. The count is taken from the table and not from the grid, which may hide
    // older prices.
    qStavke->AfterInsert = [this](ado::TDataSet& d) {
        d.FieldByName("RedniBroj")
            .SetValue(qMain->Connection()->ExecuteScalar(
                "SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM FakturiranjeProdajniCjenikStavke WHERE "
                "ZaglavljeID = " +
                funkcije::GuidLiteral(qMain->FieldByName("ID").AsString())));
        d.FieldByName("Cijena").SetAsFloat(0);
        d.FieldByName("CijenaSPDV").SetAsFloat(0);
        fokusNoveStavke();
    };
    qStavke->AfterScroll = [this](ado::TDataSet&) { prikaziSlikuRobe(); };
    // The number shown on insert is only a proposal: the saved one is taken under the list's
    // counter lock in the transaction that writes the item (one of its own while the header is
    // not being edited), so two workstations adding items at once never share a number.
    qStavke->BeforePost = [this](ado::TDataSet& d) {
        // An edited item keeps its number. Since the highest number marks an article's current
        // price, renumbering on edit could make an old price current.
        if (d.State() != ado::dsInsert)
            return;
        ado::TADOConnection& c = *qMain->Connection();
        // While the header is being edited a transaction may already be open; the item then joins
        // it and leaves its end to whoever began it. The flag records that this one was begun
        // here, so that it is also closed here.
        if (!c.InTransaction()) {
            c.BeginTrans();
            vlastitaTransakcijaStavke_ = true;
        }
        // Replaces the number proposed on insert, which another workstation may have used in the
        // meantime.
        d.FieldByName("RedniBroj").SetValue(SljedeciRedniBrojStavke(c, qMain->FieldByName("ID").AsString()));
    };
    // A saved item: the items are read again (its article's name and classifier with them) and
    // the cursor returns to it.
    qStavke->AfterPost = [this](ado::TDataSet& d) {
        // Committed before the items are read again, so the numbering lock is not held during the
        // query. The ID is kept because Requery loses the position.
        zavrsiTransakcijuStavke(true);
        const QString id = d.FieldByName("ID").AsString();
        qStavke->Requery();
        qStavke->Locate("ID", id, {});
    };
    // Covers an item given up after its transaction was begun; without one of its own the call
    // does nothing.
    qStavke->AfterCancel = [this](ado::TDataSet&) { zavrsiTransakcijuStavke(false); };
    // A failed post must not leave the transaction open, as it would keep the counter locked for
    // other workstations and swallow later saves.
    qStavke->OnPostError = [this](ado::TDataSet&, ado::EDatabaseError&, ado::TDataAction&) {
        zavrsiTransakcijuStavke(false);
    };
    // Attached in AfterOpen because PrikaziSveCijene closes the query and opens it again with
    // other SQL; the handlers are then set on the fields of the new result.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        d.FieldByName("RobaID").OnChange = [this](ado::TField&) { robaStavkePromijenjena(); };
        for (const char* c : {"Cijena", "CijenaSPDV", "RUC"}) {
            const QString stupac = c;
            d.FieldByName(stupac).OnChange = [this, stupac](ado::TField&) {
                // CijenaGuard is true when a recalculation may start. The values written by
                // cijenaStavke come back through this handler with the flag down, so they do not
                // start another round, yet the currency boxes are still refreshed.
                if (CijenaGuard)
                    cijenaStavke(stupac);
                // RUC has no box in the display currency.
                if (stupac != QLatin1String("RUC"))
                    IskaziCijenu(stupac);
            };
        }
        for (const char* c : {"CijenaSPDVExtra", "CijenaSPDVParty"}) {
            const QString stupac = c;
            d.FieldByName(stupac).OnChange = [this, stupac](ado::TField&) { IskaziCijenu(stupac); };
        }
    };
    // Fills the currency boxes from the stored prices when an edit starts, since the change
    // handlers fire just for values that are altered.
    qStavke->BeforeEdit = [this](ado::TDataSet&) {
        for (const auto& [stupac, decimale] : kIskazCijena)
            IskaziCijenu(QString::fromLatin1(stupac));
    };
}

void TfrmFakturiranjeProdajniCjenik::IspisCjenika() {
    if (!framework::ProvjeriPravoModula("Prodaja", "Pregled", true))
        return;
    // Raises when no module registered the print.
    framework::FormRegistry::instance().runDocumentDialog("IspisProdajnogCjenika", *this, 0);
}

void TfrmFakturiranjeProdajniCjenik::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The goods are loaded before the items are opened, so the lookup fields have rows to read
    // from at the first display.
    OsvjeziRobu();
    qStavke->Open();
    // The grids show names, not the keys behind them (the article by its name).
    for (ado::TADOQuery* q : {qMain, qStavke})
        for (int i = 0; i < q->FieldCount(); ++i)
            if (q->Fields(i).FieldName().endsWith(QLatin1String("ID"), Qt::CaseInsensitive))
                q->Fields(i).SetVisible(false);
    qStavke->FieldByName("Roba").SetDisplayLabel("Roba/usluga");
    for (const auto& r : kPoljaRobe) {
        ado::TField& f = qStavke->FieldByName(r.polje);
        // An empty caption marks a value needed by the code but not by the reader of the grid,
        // such as the picture name; the field is hidden and can still be read.
        f.SetVisible(*r.naslov != 0);
        f.SetDisplayLabel(QString::fromUtf8(r.naslov));
    }
    for (const auto& [stupac, naslov] :
         {std::pair{"CijenaSPDVExtra", "Extra cijena"}, std::pair{"CijenaSPDVParty", "Party cijena"},
          std::pair{"CijenaSPDV3", "Cijena 3"}, std::pair{"CijenaSPDV4", "Cijena 4"},
          std::pair{"CijenaSPDV5", "Cijena 5"}, std::pair{"CijenaSPDV6", "Cijena 6"},
          std::pair{"CijenaSPDV7", "Cijena 7"}, std::pair{"Rabat", "Rabat %"},
          std::pair{"Rabat_VP", "Rabat VP %"}, std::pair{"Rabat_akcija", "Rabat akcija %"}})
        qStavke->FieldByName(stupac).SetDisplayLabel(QString::fromUtf8(naslov));
    // A user barred from purchase prices sees neither the purchase price nor the margin and
    // cannot type them; the price rules still keep them.
    BezNabavnihCijena = ImaZabranu(*qMain->Connection(), "NeUvidNabavneCijene");
    for (const char* c : {"NabavnaCijena", "RUC"}) {
        // The grid column and the edit are handled separately, as hiding one does not affect the
        // other. Read-only is set as well, so the box cannot be typed into even if its row were
        // shown again.
        qStavke->FieldByName(c).SetVisible(!BezNabavnihCijena);
        if (auto* e = findChild<QWidget*>(QStringLiteral("edt") + c)) {
            if (auto* t = qobject_cast<QLineEdit*>(e))
                t->setReadOnly(BezNabavnihCijena);
            // In a form layout the whole row is hidden, label included; hiding the edit alone
            // would leave a caption with nothing beside it.
            if (auto* l = qobject_cast<QFormLayout*>(e->parentWidget()->layout()))
                l->setRowVisible(e, !BezNabavnihCijena);
            else
                e->setVisible(!BezNabavnihCijena);
        }
    }
}

void TfrmFakturiranjeProdajniCjenik::pcUnosEnter() {
    // The items' classifier filter, search box and grid serve a list being viewed: the focus
    // stays there; any other control of the pages waits for the list to be edited.
    QWidget* fokus = QApplication::focusWidget();
    // The focus may sit on an inner part of a control, such as the grid's viewport, hence the test
    // for an ancestor as well as for the control itself.
    for (const char* ime : {"edtFilterKlasifikator", "edtTraziRobu", "grdStavke"})
        if (QWidget* w = findChild<QWidget*>(ime); w && fokus && (w == fokus || w->isAncestorOf(fokus)))
            return;
    TfrmInheritAzuriranje::pcUnosEnter();
}

void TfrmFakturiranjeProdajniCjenik::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // The key commands of the lists ("+" new, "*" edit, "-" delete, F5) act on the list in
    // view; while an item is typed on the items page its keys are the item's ("-" in a code
    // or a price must not offer to delete the whole list).
    if (tipkaStavke_) {
        // Calls the handler of the class above the direct base on purpose, which leaves out the
        // list commands the direct base adds. tipkaStavke_ was set by eventFilter from the widget
        // that got the key release.
        framework::TfrmInheritForm::FormKeyUp(key, shift);
        return;
    }
    TfrmInheritAzuriranje::FormKeyUp(key, shift);
}

// Recalculates the item after one of its prices or its margin was changed; stupac names the one
// the user typed, and PromjenaCijeneStavke derives the others from it. The VAT rate and the
// packaging deposit of the article are read from the database for the list's date.
void TfrmFakturiranjeProdajniCjenik::cijenaStavke(const QString& stupac) {
    // Lowered before the fields are written, because each write raises OnChange again and the
    // calculation would otherwise call itself.
    CijenaGuard = false;
    try {
        auto broj = [this](const char* c) { return qStavke->FieldByName(c).AsFloat(); };
        const QString roba = funkcije::GuidLiteral(qStavke->FieldByName("RobaID").AsString());
        const QString datum =
            rtl::QuotedStr(qMain->FieldByName("Datum").AsDateTime().date().toString(Qt::ISODate));
        // Picks the latest rate that had started by the list date, not today's. With 22 valid from
        // January and 25 from March, a list dated in February gets 22 and one dated on the first
        // day of March gets 25. An article without a matching rate is calculated with 0.
        const double stopa =
            qMain->Connection()
                ->ExecuteScalar(
                    "SELECT isnull((SELECT s.Stopa FROM FakturiranjeRoba r JOIN "
                    "PoreziNaDodanuVrijednostStavke s ON s.ZaglavljeID = r.PorezNaDodanuVrijednostID WHERE "
                    "r.ID = " +
                    roba + " AND s.OdDatuma <= " + datum + " ORDER BY s.OdDatuma DESC LIMIT 1), 0)")
                .toDouble();
        // The deposit is kept in two columns, one for kuna lists and one for euro lists; the
        // domestic currency on the list date decides which is read, so old lists keep their own
        // amounts.
        const bool kuna =
            funkcije::OznakaDomaceValute(*qMain->Connection(), qMain->FieldByName("Datum").AsDateTime())
                .compare("HRK", Qt::CaseInsensitive) == 0;
        const double depozit =
            qMain->Connection()
                ->ExecuteScalar(
                    QString("SELECT isnull(%1, 0) FROM FakturiranjeRoba WHERE ID = ")
                        .arg(kuna ? "AmbalazaIznosPovratneNaknade" : "AmbalazaIznosPovratneNaknadeEUR") +
                    roba)
                .toDouble();
        // The purchase price goes in as a basis for the margin but is not among the values written
        // back.
        const CijeneStavke c = PromjenaCijeneStavke(
            stupac, {broj("Cijena"), broj("CijenaSPDV"), broj("NabavnaCijena"), broj("RUC")}, stopa, depozit);
        qStavke->FieldByName("Cijena").SetAsFloat(c.Cijena);
        qStavke->FieldByName("CijenaSPDV").SetAsFloat(c.CijenaSPDV);
        qStavke->FieldByName("RUC").SetAsFloat(c.RUC);
    } catch (...) {
        // Without this a single failed query would leave the flag down, and later price changes
        // would no longer recalculate anything until the form was reopened.
        CijenaGuard = true;
        throw;
    }
    CijenaGuard = true;
}

// Writes one price, converted for the list date, into the box beside its edit. The table gives the
// decimals: 1.23456 is shown as 1.2346 for Cijena and as 1.23 for the other three. A column that
// is not in the table is ignored.
void TfrmFakturiranjeProdajniCjenik::IskaziCijenu(const QString& stupac) {
    for (const auto& [c, decimale] : kIskazCijena) {
        if (stupac != QLatin1String(c))
            continue;
        const double iznos = funkcije::PretvoriIznosUValutuIskaza(*qMain->Connection(), false,
                                                                  qStavke->FieldByName(stupac).AsFloat(),
                                                                  qMain->FieldByName("Datum").AsDateTime());
        // Fixed notation with the user's decimal separator.
        findChild<QLineEdit*>(QStringLiteral("edtIskaz") + stupac)
            ->setText(
                rtl::FormatFloat(decimale == 4 ? u"0.0000" : u"0.00", shell::ZaokruziNa(decimale, iznos)));
    }
}

// Runs before the insert because afterwards qMain stands on the new, empty row and the unit of the
// list that was in view can no longer be read. The result waits in jedinicaPrijeUnosa_ for
// InicirajNoviCjenik.
void TfrmFakturiranjeProdajniCjenik::qMainBeforeInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
    // The unit of the list in view, else the entity's first unit by name (where the unit list
    // of an empty window stands).
    jedinicaPrijeUnosa_ =
        !qMain->IsEmpty()
            ? qMain->FieldByName("PoslovnaJedinicaID").AsString()
            : framework::Skalar(*qMain->Connection(),
                                "SELECT ID FROM FakturiranjePoslovneJedinice "
                                "WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) "
                                "ORDER BY Naziv LIMIT 1",
                                {{"ro", QUuid(RadnaOrganizacijaID).toString(QUuid::WithoutBraces)}})
                  .toString();
}

void TfrmFakturiranjeProdajniCjenik::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    InicirajNoviCjenik();
}

// Fills a new header with its defaults, both for a plain new list and for a copy, since
// btnKopirajClick also comes through the insert handlers.
void TfrmFakturiranjeProdajniCjenik::InicirajNoviCjenik() {
    // A new row's date edit holds no date, so the list starts tomorrow.
    const QDate datum = QDate::currentDate().addDays(1);
    // The name and the mark carry the list date, so a list begun on 30 April is named after 1 May.
    // They are not rewritten if the user then changes the date.
    const QString tekst = datum.toString("dd.MM.yyyy.");
    ado::TDataSet& d = *qMain;
    d.FieldByName("Datum").SetValue(QDateTime(datum, QTime(0, 0)));
    d.FieldByName("Naziv").SetAsString("Prodajni cjenik " + tekst);
    d.FieldByName("Oznaka").SetAsString("PC " + tekst);
    // Without any unit the field is left as it is, so no empty key is written.
    if (!jedinicaPrijeUnosa_.isEmpty())
        d.FieldByName("PoslovnaJedinicaID").SetAsString(jedinicaPrijeUnosa_);
    // The domestic currency is asked for on the list date and not today, which matters for a list
    // that starts on the day the currency changes.
    d.FieldByName("ValutaID")
        .SetAsString(funkcije::IDDomaceValute(*qMain->Connection(), QDateTime(datum, QTime(0, 0))));
    qZaglavljaAzurirajInicijalno();
    // Valid at once; other valid lists of the unit and currency stay valid.
    d.FieldByName("Vazeci").SetAsBoolean(true);
}

void TfrmFakturiranjeProdajniCjenik::qZaglavljaAzurirajInicijalno() {
    ado::TDataSet& d = *qMain;
    // Writing to a field outside an edit would raise an error, so the call is harmless when the
    // header is merely being viewed.
    if (!ado::InEditModes(d.State()))
        return;
    // qMain selects by this column, so a header saved without it would vanish from the window at
    // the next reading.
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    // Spaces around the code and name are removed; a value that is already trimmed is not written
    // again, which spares needless change events.
    for (const char* c : {"Oznaka", "Naziv"}) {
        const QString v = d.FieldByName(c).AsString();
        if (v != v.trimmed())
            d.FieldByName(c).SetAsString(v.trimmed());
    }
}

void TfrmFakturiranjeProdajniCjenik::qZaglavljaInicirajValutu() {
    ado::TDataSet& d = *qMain;
    if (!ado::InEditModes(d.State()) || d.FieldByName("Datum").IsNull())
        return;
    const QString valuta =
        funkcije::IDDomaceValute(*qMain->Connection(), d.FieldByName("Datum").AsDateTime());
    // The currency is replaced just when the date leads to a different one, and an unknown
    // currency does not wipe the one already chosen.
    if (!valuta.isEmpty() && valuta != d.FieldByName("ValutaID").AsString())
        d.FieldByName("ValutaID").SetAsString(valuta);
    qZaglavljaAzurirajInicijalno();
}

void TfrmFakturiranjeProdajniCjenik::qMainAfterScroll(ado::TDataSet& d) {
    // The base routes the items' scrolls here too (and on to their own handler).
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // Skips the scrolls of the items and a header under edit; in the latter case the goods are
    // refreshed on entering the items page, on a key in an article edit or after the save.
    if (&d == qMain && !ado::InEditModes(d.State()))
        OsvjeziRobu();
}

// Loads the goods for the unit and date of the current list. The parameters of the last load are
// remembered, and equal ones end the call at once, which is why it can be called freely from
// scrolls, page changes and key presses.
void TfrmFakturiranjeProdajniCjenik::OsvjeziRobu() {
    ParametriRobeCjenika p;
    p.radnaOrganizacijaID = RadnaOrganizacijaID;
    if (qMain->Active() && !qMain->IsEmpty()) {
        p.poslovnaJedinicaID = qMain->FieldByName("PoslovnaJedinicaID").AsString();
        p.datum = qMain->FieldByName("Datum").AsDateTime().date();
    }
    if (qRoba->Active() && p == ParametriRobe)
        return;
    // Reopening would put qRoba on its first row, so the article it stood on is remembered and
    // looked up again; if the new list does not contain it, the position is simply lost.
    const QString roba =
        qRoba->Active() && !qRoba->IsEmpty() ? qRoba->FieldByName("ID").AsString() : QString();
    OtvoriRobuCjenika(*qRoba, p);
    ParametriRobe = p;
    if (!roba.isEmpty())
        qRoba->Locate("ID", roba, {});
    // The item values taken from the goods list are shown anew.
    if (qStavke->Active() && !ado::InEditModes(qStavke->State())) {
        // Nothing happens between the two calls: switching the controls off and on makes them read
        // the lookup values again.
        qStavke->DisableControls();
        qStavke->EnableControls();
    }
}

void TfrmFakturiranjeProdajniCjenik::robaStavkePromijenjena() {
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    // The field can be written just during an edit. The picture below is refreshed in either case.
    if (ado::InEditModes(qStavke->State())) {
        // The article's purchase price from its row of the goods list (0 without one).
        const bool nadena = !roba.isEmpty() && qRoba->Active() && qRoba->Locate("ID", roba, {});
        // Writes the purchase price alone, and that field has no change handler here. cijenaStavke
        // picks the new value up at the next change of a price or margin.
        qStavke->FieldByName("NabavnaCijena")
            .SetAsFloat(nadena ? qRoba->FieldByName("NabavnaCijena").AsFloat() : 0);
    }
    prikaziSlikuRobe();
}

void TfrmFakturiranjeProdajniCjenik::prikaziSlikuRobe() {
    // The picture name is a lookup value, so qRoba has to be open too. Without an item the name is
    // empty, and the loader is still called with it and not skipped.
    const QString slika = qStavke->Active() && !qStavke->IsEmpty() && qRoba->Active()
                              ? qStavke->FieldByName("RobaSlika").AsString()
                              : QString();
    funkcije::UcitajSlikuRobe(slika, this);
}

void TfrmFakturiranjeProdajniCjenik::fokusNoveStavke() {
    // The user's choice of the article edit a new item starts in; the code edit without one.
    const QString postavka =
        framework::Skalar(
            *qMain->Connection(),
            "SELECT p.RobnoStavkeDodavanjeFokusiranaKontrola FROM Postavke p WHERE p.UserID = :uid LIMIT 1",
            {{"uid", framework::UidKorisnika(*qMain->Connection())}})
            .toString();
    // Pairs the setting's text with a position in RobaEditi, for example "Bar kod" with 1. A
    // missing setting or a text not listed leaves 0, the code edit.
    const std::pair<const char*, int> kontrole[] = {
        {"Oznaka", 0}, {"Kataloša oznaka", 2}, {"Klasifikator + naziv", 3}, {"Bar kod", 1}, {"Naziv", 4}};
    int i = 0;
    for (const auto& [tekst, k] : kontrole)
        if (postavka == QString::fromUtf8(tekst))
            i = k;
    RobaEditi[i]->setFocus();
}

void TfrmFakturiranjeProdajniCjenik::Filtriraj() {
    ado::TDataSet* k = edtFilterKlasifikator->LookupDataSet;
    const QString naziv = edtFilterKlasifikator->text().trimmed();
    // A filter applied during an edit could hide the very item being typed.
    if (naziv.isEmpty() || ado::InEditModes(qStavke->State()))
        return;
    if (!k->Active())
        k->Open();
    // A name that matches no classifier leaves the items as they were, with any earlier filter
    // still on. Case is ignored but the whole name must be given.
    if (!k->Locate("Naziv", naziv, ado::loCaseInsensitive))
        return;
    FilterKlasifikatorID = k->FieldByName("ID").AsString();
    // Switched off first so that a second filter is really applied: setting an already filtered
    // data set to filtered again might not test its rows against the new classifier.
    qStavke->SetFiltered(false);
    qStavke->SetFiltered(true);
}

void TfrmFakturiranjeProdajniCjenik::PonistiFilter() {
    // The ID is emptied even when no filter is on, because the page change handler takes a
    // non-empty ID as the sign of an active filter.
    FilterKlasifikatorID.clear();
    edtFilterKlasifikator->clear();
    if (qStavke->Filtered())
        qStavke->SetFiltered(false);
}

// Looks up the three-letter code of the chosen currency so the rule can compare it with the date.
// A missing date or currency is passed on as such and left for the rule to judge; any reason
// returned is shown and Abort stops the save.
void TfrmFakturiranjeProdajniCjenik::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    const QString valuta = d.FieldByName("ValutaID").AsString();
    const QString troslovna = valuta.isEmpty()
                                  ? QString()
                                  : qMain->Connection()
                                        ->ExecuteScalar("SELECT TroslovnaOznaka FROM Valute WHERE ID = " +
                                                        funkcije::GuidLiteral(valuta))
                                        .toString();
    const QString razlozi = ProvjeriZaglavljeCjenika(
        d.FieldByName("Datum").IsNull() ? QDate() : d.FieldByName("Datum").AsDateTime().date(),
        !valuta.isEmpty(), troslovna);
    if (!razlozi.isEmpty()) {
        framework::ErrorBox(kNeMozeteNastaviti + razlozi);
        framework::Abort();
    }
}

// Finds an item of the list by what was typed in the search box. UvjetPretrageRobe decides between
// two ways: one column with an exact value, which jumps straight to the item, or a filter, which
// offers the matching articles in a pick window.
void TfrmFakturiranjeProdajniCjenik::edtTraziRobuExit() {
    const QString tekst = edtTraziRobu->text().trimmed();
    if (tekst.isEmpty() || !qStavke->Active() || qStavke->IsEmpty())
        return;
    // Emptied before any message or window is opened: these take the focus from the box and raise
    // editingFinished again, which then finds no text and returns.
    edtTraziRobu->clear();
    const PretragaRobe p = UvjetPretrageRobe(tekst, InicijalnoTraziPoKataloskojOznaci);
    // The goods of the list's items, in name order; the first that matches is located.
    ado::TADOQuery roba;
    roba.SetConnection(qMain->Connection());
    // Limited to articles that occur in this list, so that the user is not offered one without an
    // item to go to.
    roba.SQL.SetText(
        "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM FakturiranjeRoba r WHERE "
        "EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s WHERE s.RobaID = r.ID AND "
        "s.ZaglavljeID = " +
        funkcije::GuidLiteral(qMain->FieldByName("ID").AsString()) + ") ORDER BY r.Naziv");
    roba.Open();
    // An empty filter means the exact search. In both cases roba is left standing on a matching
    // row, which the code below reads.
    const bool nadena = p.filter.isEmpty() ? roba.Locate(p.stupac, p.vrijednost, {}) : [&] {
        roba.SetFilter(p.filter);
        roba.SetFiltered(true);
        return !roba.IsEmpty();
    }();
    if (!nadena) {
        framework::ShowMessage(p.nema);
        edtTraziRobu->setFocus();
        return;
    }
    if (!p.filter.isEmpty()) {
        // A text finds a list of articles: the user picks one.
        framework::LookupModul = "FakturiranjeRobaUsluge";
        framework::TfrmLookup dlg(this);
        dlg.setWindowTitle("Izbor artikla - robe/usluge");
        dlg.BitBtn1->setText("F6 &Daj sve");
        dlg.SetLookupDataSet(&roba);
        const bool izabrano = framework::ShowModal(dlg) == QDialog::Accepted && !roba.IsEmpty();
        const QString id = izabrano ? roba.FieldByName("ID").AsString() : QString();
        // The ID has been read by this point, as lifting the filter may move roba to another row.
        roba.SetFiltered(false);
        if (!izabrano) {
            edtTraziRobu->setFocus();
            return;
        }
        qStavke->Locate("RobaID", id, {});
        return;
    }
    qStavke->Locate("RobaID", roba.FieldByName("ID").AsString(), {});
}

void TfrmFakturiranjeProdajniCjenik::btnKopirajClick() {
    // The copy begins a new header, which is not possible while the current one is unsaved.
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Niste završili upis zaglavlja.");
        return;
    }
    if (qMain->IsEmpty())
        return;
    // Remembered before Append, after which qMain no longer stands on the source. No items are
    // copied yet: that waits for the new header to be saved, when its ID exists, and a cancel
    // drops the request.
    KopijaIzvorID = qMain->FieldByName("ID").AsString();
    qMain->Append();
}

void TfrmFakturiranjeProdajniCjenik::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // An ordinary save; the goods are refreshed because the unit or date may have changed.
    if (KopijaIzvorID.isEmpty()) {
        OsvjeziRobu();
        return;
    }
    const QString izvor = KopijaIzvorID, novi = d.FieldByName("ID").AsString();
    // Cleared before the copying starts, so the request is used once. Were it kept after a
    // failure, the next save of any header would copy the items into that one.
    KopijaIzvorID.clear();
    ado::TADOConnection& c = *qMain->Connection();
    const auto oznaka = [&c](const QString& id) {
        return c
            .ExecuteScalar(
                "SELECT upper(isnull(v.TroslovnaOznaka, '')) FROM FakturiranjeProdajniCjenikZaglavlja z "
                "LEFT JOIN Valute v ON v.ID = z.ValutaID WHERE z.ID = " +
                funkcije::GuidLiteral(id))
            .toString();
    };
    // True just for a copy from a kuna list into a euro list; the codes come upper-cased from the
    // query, so the comparison is exact.
    const bool uEure = oznaka(izvor) == "HRK" && oznaka(novi) == "EUR";
    if (PrikaziSQL) {
        // The switch is good for one copy. The SQL goes to the clipboard and the copy then goes on
        // as usual.
        PrikaziSQL = false;
        QGuiApplication::clipboard()->setText(UpitKopijeCjenika(c, izvor, novi));
        framework::ShowMessage("SQL.Text je u Clipboardu...");
    }
    // One statement copies the items; the window counts them when it is done.
    auto* napredak = new framework::TfrmProgress(this);
    napredak->setWindowTitle("Kopiranje u novi cjenik");
    napredak->Label1->setText("Kopiranje cjenika u tijeku...");
    // The copy is a single statement, so there is nothing to interrupt halfway.
    napredak->btnOdustani->setEnabled(false);
    int stavaka = 0;
    try {
        stavaka = BrojStavakaZaKopiju(c, izvor);
    } catch (const std::exception& e) {
        napredak->close();
        framework::ShowMessage("Kopiranje u novi cjenik nije uspjelo!\r\n\r\nGreška u dohvatu cjenika: \r\n" +
                               ado::messageOf(e));
        return;
    }
    // An empty source would give the range 0 to 0, which Qt shows as an endless busy bar; at least
    // 1 keeps it an ordinary one.
    napredak->Progress->setRange(0, std::max(1, stavaka));
    napredak->show();
    // The statement that follows blocks the event loop, so the window is given its chance to be
    // painted now.
    QApplication::processEvents();
    try {
        framework::HourglassCursor();
        napredak->Progress->setValue(KopirajCjenik(c, izvor, novi));
        framework::NormalCursor();
    } catch (const std::exception& e) {
        framework::NormalCursor();
        framework::ShowMessage("Dodavanje stavki u novi cjenik nije uspjelo!\r\n\r\n" + ado::messageOf(e));
    }
    napredak->close();
    // A converted euro list ends as the valid euro list of its unit.
    if (uEure) {
        // The new header was proposed as valid by InicirajNoviCjenik, so the mark is taken off
        // first and OznaciCjenikVazecim sets it on a list that does not carry it yet.
        c.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " +
                  funkcije::GuidLiteral(novi));
        masterdata::OznaciCjenikVazecim(c, novi);
    }
    // The header was changed by direct SQL, which the open data set does not know about, so it is
    // read again and put back on the new list.
    qMain->Requery();
    qMain->Locate("ID", novi, {});
}

void TfrmFakturiranjeProdajniCjenik::qMainAfterCancel(ado::TDataSet& d) {
    // Otherwise the next new list, started without copying, would be filled with the items of the
    // abandoned source.
    KopijaIzvorID.clear();
    TfrmInheritAzuriranje::qMainAfterCancel(d);
}

void TfrmFakturiranjeProdajniCjenik::OznaciCjenikVazecim() {
    // The right to change is checked first; an empty window or a header under edit also ends the
    // action, since the mark is written straight to the saved row.
    if (!framework::ProvjeriPravoModula(FModul, "Izmjena", false) || qMain->IsEmpty() ||
        ado::InEditModes(qMain->State()))
        framework::Abort();
    const QString id = qMain->FieldByName("ID").AsString();
    // The qualifier is needed: inside this method the plain name means the method itself, not the
    // free function that does the work.
    masterdata::OznaciCjenikVazecim(*qMain->Connection(), id);
    qMain->Requery();
    qMain->Locate("ID", id, {});
}

void TfrmFakturiranjeProdajniCjenik::btnPromjenaCijenaClick() {
    // The dialog works on the database through its own connection argument, so an item still being
    // typed has to be finished first.
    if (ado::InEditModes(qStavke->State())) {
        framework::ShowMessage("Niste završili izmjenu stavke.");
        return;
    }
    if (!JeVlasnikBaze(*qMain->Connection())) {
        framework::ShowMessage("Pristup ovoj obradi ima samo administrator!");
        return;
    }
    TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa dlg(
        this, *qMain->Connection(), qMain->FieldByName("ID").AsString(),
        qMain->FieldByName("PoslovnaJedinicaID").AsString(), qMain->FieldByName("Datum").AsDateTime().date(),
        true);
    if (framework::dialogSeam().showModal(dlg) != framework::mrOk)
        return;
    // Prices changed by the dialog are not in the open items, so these are read again; on any
    // other result they are left alone.
    qStavke->Requery();
}

bool TfrmFakturiranjeProdajniCjenik::eventFilter(QObject* watched, QEvent* e) {
    // The form watches every event of the application (its base installs it so).
    if (e->type() == QEvent::KeyRelease) {
        // Notes for FormKeyUp whether the released key belongs to the items page. It is worked out
        // at each key release, so the flag does not stay set after the focus moves elsewhere.
        auto* w = qobject_cast<QWidget*>(watched);
        tipkaStavke_ = w && stranice_.Stranica("Stavke")->isAncestorOf(w);
    }
    // A press on the bottom panel turns the display of the copy statement on or off.
    if (watched == pnlBottom && e->type() == QEvent::MouseButtonPress)
        framework::Guard([this] { PrekidacSQL(); });
    if (e->type() == QEvent::KeyPress &&
        std::find(RobaEditi.begin(), RobaEditi.end(), watched) != RobaEditi.end()) {
        // Brings the goods up to date before the key reaches the article edit, so the search runs
        // on the list for the current unit and date. With unchanged parameters it costs next to
        // nothing.
        framework::Guard([this] { OsvjeziRobu(); });
        // Leaving the code edit forward with a code goes on to the purchase price.
        auto* ke = static_cast<QKeyEvent*>(e);
        if (watched == RobaEditi[0] && ke->key() == Qt::Key_Tab && ke->modifiers() == Qt::NoModifier &&
            !RobaEditi[0]->text().trimmed().isEmpty())
            if (auto* nabavna = findChild<QWidget*>("edtNabavnaCijena")) {
                nabavna->setFocus(Qt::TabFocusReason);
                // The Tab is consumed here. If it were passed on, Qt would move the focus once
                // more and land one control past the purchase price. Shift+Tab and an empty code
                // keep the normal order.
                return true;
            }
    }
    return TfrmInheritAzuriranje::eventFilter(watched, e);
}

void TfrmFakturiranjeProdajniCjenik::PrekidacSQL() {
    PrikaziSQL = !PrikaziSQL;
    framework::ShowMessage(PrikaziSQL ? "Prikaz upita aktiviran." : "Prikaz upita deaktiviran.");
}

void TfrmFakturiranjeProdajniCjenik::btnOtvoriDokumentClick() {
    if (!framework::ProvjeriPravoModula("Prodaja", "Pregled", true) || !qStavke->Active() ||
        qStavke->IsEmpty())
        return;
    // Holds the ID of a document's item, not of the document itself, so the header has to be found
    // through FakturiranjeStavke. It is empty for prices entered by hand.
    const QString primka = qStavke->FieldByName("PrimkaID").AsString();
    if (primka.isEmpty()) {
        framework::ShowMessage("Ova stavka nije nastala unošenjem primke ni zapisnika o promjeni cijena.");
        return;
    }
    ado::TADOQuery q;
    q.SetConnection(qMain->Connection());
    q.SQL.SetText(
        "SELECT z.ID, z.DokumentFakturiranjaID, d.Naziv FROM FakturiranjeStavke s JOIN "
        "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID WHERE s.ID = " +
        funkcije::GuidLiteral(primka));
    q.Open();
    if (q.IsEmpty())
        return;
    const QString dokument = q.FieldByName("ID").AsString(), vrsta = q.FieldByName("Naziv").AsString();
    const IzvorStavke izvor = IzvorStavkeCjenika(vrsta);
    // An open window of the class moves to the document, switching its kind when it shows
    // another; else a new window opens on the kind.
    for (QWidget* w : framework::OtvoreneForme()) {
        // className includes the namespace, so the end of the name is compared: a class
        // "masterdata::TfrmX" matches "TfrmX".
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        if (!f || !QString::fromLatin1(f->metaObject()->className()).endsWith(izvor.klasa))
            continue;
        shell::AktivirajFormu(f);
        // The kind is switched before the search, because the window's header query shows
        // documents of the chosen kind and Locate looks among those.
        if (f->cmbFilter->currentText() != vrsta) {
            const int i = f->cmbFilter->findText(vrsta);
            if (i >= 0)
                f->cmbFilter->setCurrentIndex(i);
        }
        f->qZaglavlja->Locate("ID", dokument, {});
        return;
    }
    // The new window is opened directly on the document's kind, so that the document is among the
    // rows it loads.
    framework::FormArgs args;
    args.Modul = izvor.modul;
    args.VrijednostFiltera = vrsta;
    auto* f =
        dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(framework::FormRegistry::instance().create(
            izvor.klasa, framework::izvjestaj::reportEnvironment().mainWindow, args));
    if (!f)
        return;
    shell::OtvoriMDIFormu(f);
    if (f->qZaglavlja->Active())
        f->qZaglavlja->Locate("ID", dokument, {});
}

// Builds the item query from the table of fields. Stupci begins with "ID", which mid(2) cuts off
// because s.ID is already written; the rest is prefixed by the replacement, so ", NabavnaCijena,
// Cijena" becomes ", s.NabavnaCijena, s.Cijena". Without the history, an article with items
// numbered 3 and 8 keeps just number 8, as the subquery finds a higher number for 3.
QString TfrmFakturiranjeProdajniCjenik::UpitStavki(bool sve) {
    // By default each article's current price (its item with the highest number); with the
    // history every item, the newest of an article first.
    // The article's name is the grid's first column.
    return "SELECT s.ID, (SELECT r.Naziv FROM FakturiranjeRoba r WHERE r.ID = s.RobaID) AS Roba" +
           Stupci(kPoljaStavki).mid(2).replace(", ", ", s.") +
           ", s.RobaID, s.ZaglavljeID, s.RedniBroj, s.PrimkaID, (SELECT r.KlasifikatorID FROM "
           "FakturiranjeRoba r WHERE r.ID = "
           "s.RobaID) AS RobaKlasifikatorID FROM FakturiranjeProdajniCjenikStavke s WHERE s.ZaglavljeID = "
           ":ID" +
           (sve ? QString()
                : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke n WHERE "
                                 "n.ZaglavljeID = s.ZaglavljeID AND n.RobaID = s.RobaID AND n.RedniBroj > "
                                 "s.RedniBroj)")) +
           " ORDER BY Roba, s.RedniBroj DESC";
}

void TfrmFakturiranjeProdajniCjenik::PrikaziSveCijene(bool sve) {
    // Closing the query would throw away an item that is still being typed.
    if (ado::InEditModes(qStavke->State()))
        return;
    const QString id =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("ID").AsString() : QString();
    SveCijene = sve;
    qStavke->Close();
    qStavke->SQL.SetText(UpitStavki(sve));
    qStavke->Open();
    // An older price kept from the history view does not exist in the view of last prices; the
    // search then finds nothing and the cursor stays where the opening left it.
    if (!id.isEmpty())
        qStavke->Locate("ID", id, {});
    // The caption names what the next click will do, not what is shown now.
    btnSveCijene->setText(sve ? "Prikaži zadnju cijenu" : "Prikaži sve cijene");
}

// Ends the transaction that BeforePost began for a new item, by commit or rollback. Called after a
// save, a cancel and a failed post alike, it returns at once when the item had joined a
// transaction begun elsewhere, which must not be ended here.
void TfrmFakturiranjeProdajniCjenik::zavrsiTransakcijuStavke(bool potvrdi) {
    if (!vlastitaTransakcijaStavke_)
        return;
    // Lowered before the commit, so that an error raised by it does not leave the form believing
    // it still owns a transaction.
    vlastitaTransakcijaStavke_ = false;
    ado::TADOConnection& c = *qMain->Connection();
    // The transaction may already be gone by now, for instance ended together with a failed
    // statement, and closing it twice would be an error.
    if (!c.InTransaction())
        return;
    if (potvrdi)
        c.CommitTrans();
    else
        c.RollbackTrans();
}

} // namespace masterdata
