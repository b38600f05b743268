/*
 * Runs the window for receipts kept at selling prices, on top of the general stock form. A change
 * in an item field starts a price rule: Preracunaj reads the row into a StavkaPoProdajnojCijeni,
 * lets ObracunPrimkePoProdajnojCijeni work on it and writes the differing figures back. The flag
 * Go is false while code writes fields, so that those writes do not start further rules, and Nacin
 * holds the price mode of the header's unit. Saving an item passes through qStavkeBeforePost,
 * which notes what changed, and qStavkeAfterPost, which uses those notes for attributes, the sales
 * price list and the goods' supplier.
 */
#include "goods/nabava/TfrmNabavaPrimkePoProdajnojCijeni.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/TfrmNabavaPregledPozicija.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/CjenikIzPrimkePoProdajnojCijeni.h"
#include "goods/nabava/DijaloziStavke.h"
#include "goods/nabava/IspisPrimkePoProdajnojCijeni.h"
#include "goods/nabava/NapredakNabave.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/nabava/PrimkaPoProdajnojCijeni.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"
#include "goods/nabava/TfrmNabavaKnjizenjeDijalozi.h"
#include "goods/nabava/TfrmNabavaUnosAtributaRobe.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace goods::nabava {

using framework::ShowMessage;

namespace {

// The settings that make the general stock form serve this document class; partnerObavezan is
// false, so a receipt may be entered without a partner.
goods::skladiste::ProfilKnjizenja profilPrimki() {
    goods::skladiste::ProfilKnjizenja p;
    p.klase = {QString::fromUtf8(PrimkaPoProdajnojCijeni::kKlasa)};
    p.postavke = QStringLiteral("NabavaPostavke");
    p.zadanaJedinica = QStringLiteral("NabavaDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Nabava");
    p.partnerObavezan = false;
    return p;
}

// The item's figures and the columns that hold them.
struct PoljeStavke {
    const char* polje;
    // A pointer to member lets izSloga and uSlog walk one table in both directions, so a figure
    // added to the table is read and written without further code.
    long double StavkaPoProdajnojCijeni::*clan;
};
// The names are looked up with FieldByName, which gives a reference and not a pointer, so the item
// query must return all of these columns.
const PoljeStavke kPoljaPrimke[] = {
    {"UlaznaKolicina", &StavkaPoProdajnojCijeni::q},
    {"UlaznaCijena", &StavkaPoProdajnojCijeni::C},
    {"UlazniRabatPosto", &StavkaPoProdajnojCijeni::r},
    {"UlazniRabatCijena", &StavkaPoProdajnojCijeni::RC},
    {"UlazniRabatIznos", &StavkaPoProdajnojCijeni::RI},
    {"ProdajnaCijenaBezPDVa", &StavkaPoProdajnojCijeni::N},
    {"ProdajniIznosBezPDVa", &StavkaPoProdajnojCijeni::IN},
    {"ProdajnaCijenaSPDVom", &StavkaPoProdajnojCijeni::G},
    {"ProdajniIznosSPDVom", &StavkaPoProdajnojCijeni::IG},
    {"PorezNaDodanuVrijednostPosto", &StavkaPoProdajnojCijeni::v},
    {"PorezNaPotrosnjuPosto", &StavkaPoProdajnojCijeni::p},
    {"PovratnaNaknadaCijena", &StavkaPoProdajnojCijeni::F},
    {"PovratnaNaknadaIznos", &StavkaPoProdajnojCijeni::IF},
};

// The field a change of which runs a price rule.
struct PraviloPolja {
    const char* polje;
    TfrmNabavaPrimkePoProdajnojCijeni::Polje pravilo;
};
// Quantity and discount percent share one rule. The tax rates and the fee columns are absent on
// purpose of this table: typing in them starts no rule through a field handler, and the
// consumption-tax rate has its own handler on the edit.
const PraviloPolja kPravilaPrimke[] = {
    {"UlaznaCijena", TfrmNabavaPrimkePoProdajnojCijeni::Polje::UlaznaCijena},
    {"UlaznaKolicina", TfrmNabavaPrimkePoProdajnojCijeni::Polje::KolicinaIliRabat},
    {"UlazniRabatPosto", TfrmNabavaPrimkePoProdajnojCijeni::Polje::KolicinaIliRabat},
    {"UlazniRabatCijena", TfrmNabavaPrimkePoProdajnojCijeni::Polje::RabatCijena},
    {"UlazniRabatIznos", TfrmNabavaPrimkePoProdajnojCijeni::Polje::RabatIznos},
    {"ProdajnaCijenaBezPDVa", TfrmNabavaPrimkePoProdajnojCijeni::Polje::CijenaBezPDVa},
    {"ProdajnaCijenaSPDVom", TfrmNabavaPrimkePoProdajnojCijeni::Polje::CijenaSPDVom},
    {"ProdajniIznosBezPDVa", TfrmNabavaPrimkePoProdajnojCijeni::Polje::IznosBezPDVa},
    {"ProdajniIznosSPDVom", TfrmNabavaPrimkePoProdajnojCijeni::Polje::IznosSPDVom},
};

// The item grid's columns in order.
const std::pair<const char*, const char*> kStupciGridaPrimke[] = {{"RedniBroj", "Rbr"},
                                                                  {"RobaNaziv", "Naziv robe/usluge"},
                                                                  {"RobaOznaka", "Oznaka"},
                                                                  {"RobaBarCode", "Bar kod"},
                                                                  {"RobaKataloskaOznaka", "Kat.oznaka"},
                                                                  {"UlaznaKolicina", "Količina"},
                                                                  {"JedinicaMjere", "JM"},
                                                                  {"UlaznaCijena", "Ulazna cijena"},
                                                                  {"UlazniRabatPosto", "Rabat %"},
                                                                  {"ProdajnaCijenaSPDVom", "Cijena s PDV-om"},
                                                                  {"PorezNaDodanuVrijednostPosto", "PDV%"},
                                                                  {"ProdajniIznosSPDVom", "Iznos"}};

// The header grid's columns in order.
const std::pair<const char*, const char*> kStupciZaglavljaPrimke[] = {
    {"StatusKnjizenja", "SK"},
    {"PoslovnaJedinicaNaziv", "Poslovna jedinica"},
    {"Datum", "Datum"},
    {"Broj", "Broj"},
    {"PoslovniPartner", "Poslovni partner"},
    {"UlazniDokumentNaziv", "Ulazni dokument"},
    {"UlazniDokumentBroj", "Broj dokumenta"}};

} // namespace

// The base constructor has already built the form and its queries, so the body reworks them: it
// hides what does not apply, wraps the SQL and the open handlers, and adds the selling-price
// fields and the item dialogs.
TfrmNabavaPrimkePoProdajnojCijeni::TfrmNabavaPrimkePoProdajnojCijeni(QWidget* owner, const QString& modul,
                                                                     const QString& vrijednostFiltera)
    : TfrmSkladisnoKnjizenje(owner, modul, vrijednostFiltera, profilPrimki()) {
    setObjectName(QStringLiteral("frmNabavaPrimkePoProdajnojCijeni"));
    SetCaption(modul + QStringLiteral(" - Primke po prodajnoj cijeni"));
    mnuGenerirajInternuPrimku->setVisible(false);
    if (mnuPreracunZbogKorekcije)
        mnuPreracunZbogKorekcije->setText(
            QStringLiteral("Preračunaj dokument zbog korekcije prodajnih cijena"));
    // Disconnects everything from the action's triggered signal, the base form's handler included;
    // without this one click would run both that handler and the one connected next.
    QObject::disconnect(mnuGenerirajDokumentProdaje, &QAction::triggered, nullptr, nullptr);
    On(mnuGenerirajDokumentProdaje, &QAction::triggered, this, [this] { GenerirajDokumentProdaje(*this); });
    mnuGenerirajIzdatniceTemeljemSastavnica =
        mnuKnjizi->addAction(QStringLiteral("Generiraj izdatnice temeljem sastavnica"));
    mnuGenerirajIzdatniceTemeljemSastavnica->setObjectName(
        QStringLiteral("mnuGenerirajIzdatniceTemeljemSastavnica"));
    On(mnuGenerirajIzdatniceTemeljemSastavnica, &QAction::triggered, this,
       [this] { mnuGenerirajIzdatniceTemeljemSastavnicaClick(); });

    // The kind list carries the marks the ribbon's conditions and the price list read.
    PostaviUpitVrsta(PrimkaPoProdajnojCijeni::SqlVrsta(qFilter->SQL.Text()));
    // The new SQL is made from the text the base form has already set, so these two calls must
    // come after the base constructor and run once; a second run would wrap the wrapped text.
    qStavke->SQL.SetText(PrimkaPoProdajnojCijeni::SqlStavaka(qStavke->SQL.Text()));
    qZaglavlja->SQL.SetText(PrimkaPoProdajnojCijeni::SqlZaglavlja(qZaglavlja->SQL.Text()));
    // The base handler is copied before AfterOpen is replaced, and the new handler calls it first.
    // Calling AfterOpen from inside the new handler instead would call itself without end.
    const auto zaglavljaOtvorena = qZaglavlja->AfterOpen;
    qZaglavlja->AfterOpen = [this, zaglavljaOtvorena](ado::TDataSet& d) {
        zaglavljaOtvorena(d);
        PrilagodiFormuVrstiDokumenta();
    };
    const auto stavkeOtvorene = qStavke->AfterOpen;
    qStavke->AfterOpen = [this, stavkeOtvorene](ado::TDataSet& d) {
        stavkeOtvorene(d);
        PrilagodiFormuVrstiDokumenta();
        // The formats are set at each opening of the items, after the base handler, so four
        // decimals win over a format set there: 12.5 is shown with 5000 after the decimal sign.
        for (const PoljeStavke& p : kPoljaPrimke)
            d.FieldByName(QLatin1String(p.polje)).SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    };

    // The item: the entered price, then the selling side by the unit's mode.
    auto* brojke = qobject_cast<QFormLayout*>(pnlUlazniBrojke->layout());
    // The stock form's own price and discount controls are hidden, not deleted, because base code
    // may still hold pointers to them.
    brojke->setRowVisible(edtCijena, false);
    brojke->setRowVisible(btnUnosRabata, false);
    pnlCijene->setVisible(false);
    dbeUlaznaCijena = new framework::TDBEdit(pnlUlazniBrojke);
    dbeUlaznaCijena->setObjectName(QStringLiteral("dbeUlaznaCijena"));
    dbeUlaznaCijena->SetDataSource(dsStavke);
    dbeUlaznaCijena->SetDataField(QStringLiteral("UlaznaCijena"));
    // Row 0 puts the entered price above the rows the base form has already placed in this layout.
    brojke->insertRow(0, QStringLiteral("Cijena:"), dbeUlaznaCijena);
    dbeRabatPosto->setToolTip(QStringLiteral("Rabat %"));
    pnlProdajneCijene = Row(pnlUlazniBrojke, new QWidget(pnlUlazniBrojke));
    pnlProdajneCijene->setObjectName(QStringLiteral("pnlProdajneCijene"));
    (new QFormLayout(pnlProdajneCijene))->setContentsMargins(0, 0, 0, 0);
    dbeProdajnaCijenaBezPDVa =
        Edit(pnlProdajneCijene, dsStavke, "ProdajnaCijenaBezPDVa", "Prodajna cijena bez PDV-a:");
    dbeProdajniIznosBezPDVa = Edit(pnlProdajneCijene, dsStavke, "ProdajniIznosBezPDVa", "Iznos bez PDV-a:");
    // The VAT rate is read-only because it comes from the goods in promjenaRobe and has no rule
    // that would recompute the prices after typing.
    Edit(pnlProdajneCijene, dsStavke, "PorezNaDodanuVrijednostPosto", "PDV:")->setReadOnly(true);
    lblProdajniPDV = Row(pnlProdajneCijene, new QLabel(pnlProdajneCijene));
    lblProdajniPDV->setObjectName(QStringLiteral("lblProdajniPDV"));
    dbeProdajnaCijenaSPDVom =
        Edit(pnlProdajneCijene, dsStavke, "ProdajnaCijenaSPDVom", "Prodajna cijena s PDV-om:");
    dbeProdajniIznosSPDVom = Edit(pnlProdajneCijene, dsStavke, "ProdajniIznosSPDVom", "Iznos s PDV-om:");
    dbePovratnaNaknadaCijena =
        Edit(pnlProdajneCijene, dsStavke, "PovratnaNaknadaCijena", "Povratna naknada:");
    dbePovratnaNaknadaIznos = Edit(pnlProdajneCijene, dsStavke, "PovratnaNaknadaIznos", "Naknada iznos:");
    dbePorezNaPotrosnjuPosto =
        Edit(pnlProdajneCijene, dsStavke, "PorezNaPotrosnjuPosto", "Porez na potrošnju:");
    lblProdajniPNP = Row(pnlProdajneCijene, new QLabel(pnlProdajneCijene));
    lblProdajniPNP->setObjectName(QStringLiteral("lblProdajniPNP"));
    // The consumption-tax rate runs its rule only as typed into its edit.
    On(dbePorezNaPotrosnjuPosto, &QLineEdit::editingFinished, this, [this] {
        framework::Guard([this] {
            // The rule needs three things: no code write in progress, a row being inserted or
            // edited, and a unit that has consumption tax. editingFinished also fires when the
            // focus merely leaves the edit, so browsing must not start a calculation.
            if (Go && ado::InEditModes(qStavke->State()) && Nacin.porezNaPotrosnju)
                Preracunaj(Polje::StopaPNP);
        });
    });

    // "Dodatno": the item dialogs.
    // In the items' command row, so that the dialogs of a saved item are at hand.
    btnStavkeMenuUnosi = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    pnlStavkeCommand->layout()->addWidget(btnStavkeMenuUnosi);
    btnStavkeMenuUnosi->setObjectName(QStringLiteral("btnStavkeMenuUnosi"));
    btnStavkeMenuUnosi->setAutoDefault(false);
    pmStavkeUnosi = new QMenu(this);
    pmStavkeUnosi->setObjectName(QStringLiteral("pmStavkeUnosi"));
    mnuUnosAtributaRobe = pmStavkeUnosi->addAction(QStringLiteral("Unos atributa robe"));
    mnuUnosAtributaRobe->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    // With this context the shortcut works while the focus is in the form or a child of it, and
    // for that the action must also be added to the form itself, as the next line does; being in
    // the popup menu is not enough.
    mnuUnosAtributaRobe->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mnuUnosAtributaRobe);
    On(mnuUnosAtributaRobe, &QAction::triggered, this, [this] { mnuUnosAtributaRobeClick(); });
    mnuUnosSerijskihBrojeva = pmStavkeUnosi->addAction(QStringLiteral("Unos serijskih brojeva"));
    On(mnuUnosSerijskihBrojeva, &QAction::triggered, this,
       [this] { ::goods::nabava::OtvoriDijalogStavke(*this, QStringLiteral("UnosSerijskihBrojeva")); });
    mnuUnosPozicija = pmStavkeUnosi->addAction(QStringLiteral("Unos pozicija"));
    On(mnuUnosPozicija, &QAction::triggered, this,
       [this] { ::goods::nabava::OtvoriDijalogStavke(*this, QStringLiteral("PozicijeStavke")); });
    On(btnStavkeMenuUnosi, &QPushButton::clicked, this, [this] {
        // The menu opens upwards: its top is placed its own height above the button, so a menu 80
        // pixels high starts at y = -80 in the button's coordinates and ends at the button's top
        // edge.
        pmStavkeUnosi->popup(btnStavkeMenuUnosi->mapToGlobal(QPoint(0, -pmStavkeUnosi->sizeHint().height())));
    });
    btnPregledPozicija = new QPushButton(QStringLiteral("Pregled pozicija"), pnlStavkeCommand);
    pnlStavkeCommand->layout()->addWidget(btnPregledPozicija);
    btnPregledPozicija->setObjectName(QStringLiteral("btnPregledPozicija"));
    btnPregledPozicija->setAutoDefault(false);
    On(btnPregledPozicija, &QPushButton::clicked, this,
       [this] { ::goods::nabava::PregledPozicijaStavke(*this, radnaOrganizacija()); });
}

void TfrmNabavaPrimkePoProdajnojCijeni::FormShow() {
    // Without a document kind in this class there is nothing to enter, so the user is told and the
    // base FormShow, which loads the data, is not run.
    if (!PrimkaPoProdajnojCijeni(*qZaglavlja->Connection()).ImaVrsta()) {
        ShowMessage(QStringLiteral("Prvo morate definirati dokumente za klasu dokumenata \"Primke po "
                                   "prodajnoj cijeni\"."));
        return;
    }
    {
        // The inner block limits the life of the progress window: it is gone as soon as the base
        // FormShow returns or throws.
        NapredakNabave napredak(QStringLiteral("Knjiženje"), QStringLiteral("Dohvat podataka u tijeku..."));
        TfrmSkladisnoKnjizenje::FormShow();
    }
    // The notes of the last saved item are cleared, so that the attribute dialog does not act on
    // changes from before the window was shown.
    qStavkeLastStateInsert = qStavkeRobaIDPromijenjen = qStavkeKolicinaPromijenjena = false;
    // The label is reached through the layout row of its edit; both casts are tested, so with
    // another kind of layout the caption simply stays as it was.
    if (auto* redovi = qobject_cast<QFormLayout*>(leMjestoTroska->parentWidget()->layout()))
        if (auto* l = qobject_cast<QLabel*>(redovi->labelForField(leMjestoTroska)))
            l->setText(QStringLiteral("Mje. (prof. cent.):"));
}

void TfrmNabavaPrimkePoProdajnojCijeni::cmbFilterChange() {
    TfrmSkladisnoKnjizenje::cmbFilterChange();
}

// Called from the open handlers of both queries, so at a given call one of them may still be
// closed; that is why Active is tested for each grid separately.
void TfrmNabavaPrimkePoProdajnojCijeni::PrilagodiFormuVrstiDokumenta() {
    TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta();
    // The base call above decides visibility by its own rules, so the stock form's price controls
    // are hidden again after it and not before.
    pnlCijene->setVisible(false);
    auto* brojke = qobject_cast<QFormLayout*>(pnlUlazniBrojke->layout());
    brojke->setRowVisible(edtCijena, false);
    brojke->setRowVisible(btnUnosRabata, false);
    // The grids show the receipt's own columns in their order.
    const auto stupci = [](ado::TDataSet& d, const auto& popis) {
        // Shown first, the rest hidden after, so that the grid never stretches a lone column.
        QStringList vidljivi;
        // The position grows only for columns that are found, which leaves no gaps: if RobaBarCode
        // were missing from the items, RobaKataloskaOznaka would take index 3 and not 4.
        int mjesto = 0;
        for (const auto& [polje, naslov] : popis) {
            ado::TField* f = d.FindField(QLatin1String(polje));
            if (!f)
                continue;
            f->SetIndex(mjesto++);
            f->SetDisplayLabel(QString::fromUtf8(naslov));
            f->SetVisible(true);
            // Names are kept in lower case and compared in lower case below, so a column whose
            // case differs from the table is not hidden by mistake.
            vidljivi << f->FieldName().toLower();
        }
        for (int i = 0; i < d.FieldCount(); ++i)
            if (!vidljivi.contains(d.Fields(i).FieldName().toLower()))
                d.Fields(i).SetVisible(false);
    };
    // The list is applied only to a result that has the selling amount; an item result without it
    // keeps the columns the base form gave it.
    if (qStavke->Active() && qStavke->FindField(QStringLiteral("ProdajniIznosSPDVom")))
        stupci(*qStavke, kStupciGridaPrimke);
    if (qZaglavlja->Active())
        stupci(*qZaglavlja, kStupciZaglavljaPrimke);
}

// Attaches the price rules to the fields of the open item query. Both conditions in the handler
// matter: Go stops a rule's own writes from starting other rules, and the edit-mode test keeps
// rules away from rows that are just being read.
void TfrmNabavaPrimkePoProdajnojCijeni::vratiHandlereStavki() {
    if (!qStavke->Active())
        return;
    for (const PraviloPolja& p : kPravilaPrimke) {
        const Polje pravilo = p.pravilo;
        qStavke->FieldByName(QLatin1String(p.polje)).OnChange = [this, pravilo](ado::TField&) {
            if (Go && ado::InEditModes(qStavke->State()))
                Preracunaj(pravilo);
        };
    }
    // A change of the VAT rate starts nothing by itself; promjenaRobe writes the rate and then
    // calls Preracunaj on its own.
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").OnChange = nullptr;
    // This handler does not look at Go, so choosing goods from code has the same effect as
    // choosing them by hand, provided the row is in edit mode.
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { promjenaRobe(); };
}

// Copies the current row's figures into a plain structure, so that a rule can work on them without
// touching the row until it has succeeded.
StavkaPoProdajnojCijeni TfrmNabavaPrimkePoProdajnojCijeni::izSloga() const {
    StavkaPoProdajnojCijeni s;
    for (const PoljeStavke& p : kPoljaPrimke)
        s.*p.clan = qStavke->FieldByName(QLatin1String(p.polje)).AsFloat();
    return s;
}

// Writes back only the figures that differ from the row, so untouched fields are not set again. It
// does not guard itself: the caller must hold Go at false, or each write would start the rule of
// its field.
void TfrmNabavaPrimkePoProdajnojCijeni::uSlog(const StavkaPoProdajnojCijeni& s) {
    const StavkaPoProdajnojCijeni staro = izSloga();
    for (const PoljeStavke& p : kPoljaPrimke)
        if (s.*p.clan != staro.*p.clan)
            qStavke->FieldByName(QLatin1String(p.polje)).SetAsFloat(static_cast<double>(s.*p.clan));
}

// Runs one rule on a copy of the row. The rule gives back an empty text on success or the reason
// for refusing; on refusal the message is shown and nothing is written, so the value the user
// typed stays in its field beside the old figures.
void TfrmNabavaPrimkePoProdajnojCijeni::Preracunaj(Polje p) {
    StavkaPoProdajnojCijeni s = izSloga();
    ObracunPrimkePoProdajnojCijeni o(s, Nacin);
    QString razlog;
    switch (p) {
    case Polje::UlaznaCijena:
        razlog = o.IzUlazneCijene();
        break;
    case Polje::KolicinaIliRabat:
        razlog = o.IzKolicineIliRabata();
        break;
    case Polje::RabatCijena:
        razlog = o.IzRabataPoJedinici();
        break;
    case Polje::RabatIznos:
        razlog = o.IzIznosaRabata();
        break;
    case Polje::CijenaBezPDVa:
        razlog = o.IzCijeneBezPDVa();
        break;
    case Polje::CijenaSPDVom:
        razlog = o.IzCijeneSPDVom();
        break;
    case Polje::IznosBezPDVa:
        razlog = o.IzIznosaBezPDVa();
        break;
    case Polje::IznosSPDVom:
        razlog = o.IzIznosaSPDVom();
        break;
    case Polje::StopaPNP:
        razlog = o.IzStopePNP();
        break;
    }
    if (!razlog.isEmpty()) {
        ShowMessage(razlog);
        return;
    }
    // Writing back changes several fields that have handlers of their own. Go must return to true
    // on failure too, otherwise later typing would no longer recompute anything.
    Go = false;
    try {
        uSlog(s);
    } catch (...) {
        Go = true;
        throw;
    }
    Go = true;
    // The tax labels are not bound to fields, so they have to be refreshed by hand after each
    // successful rule.
    prikaziPoreze();
}

// Computes the tax per unit and for the whole item from the current row for display; nothing is
// stored. An empty or closed item list clears both labels, since there is no row to read.
void TfrmNabavaPrimkePoProdajnojCijeni::prikaziPoreze() {
    if (!qStavke->Active() || qStavke->IsEmpty()) {
        lblProdajniPDV->clear();
        lblProdajniPNP->clear();
        return;
    }
    const auto z = ObracunPrimkePoProdajnojCijeni::Izracunaj(izSloga(), Nacin.porezNaPotrosnju);
    lblProdajniPDV->setText(QStringLiteral("PDV po jedinici: ") + shell::FormatirajIznos(z.PDV, 4) +
                            QStringLiteral("   iznos: ") + shell::FormatirajIznos(z.PDVIznos, 4));
    lblProdajniPNP->setText(Nacin.porezNaPotrosnju
                                ? QStringLiteral("PNP po jedinici: ") + shell::FormatirajIznos(z.PNP, 4) +
                                      QStringLiteral("   iznos: ") + shell::FormatirajIznos(z.PNPIznos, 4)
                                : QString());
}

// Reads the price mode from the unit of the current header and fits the fields to it. Rules use
// Nacin, so it must be set before the first calculation on a row; with the header query closed the
// mode is asked for an empty unit.
void TfrmNabavaPrimkePoProdajnojCijeni::postaviNacin() {
    Nacin = PrimkaPoProdajnojCijeni(*qStavke->Connection())
                .NacinJedinice(qZaglavlja->Active() ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString()
                                                    : QString());
    auto* redovi = qobject_cast<QFormLayout*>(pnlProdajneCijene->layout());
    // The returnable fee and the consumption tax exclude each other on screen: a unit with
    // consumption tax sees the tax rate and its label, other units see the two fee fields.
    for (QWidget* w : std::initializer_list<QWidget*>{dbePovratnaNaknadaCijena, dbePovratnaNaknadaIznos})
        redovi->setRowVisible(w, !Nacin.porezNaPotrosnju);
    for (QWidget* w : std::initializer_list<QWidget*>{dbePorezNaPotrosnjuPosto, lblProdajniPNP})
        redovi->setRowVisible(w, Nacin.porezNaPotrosnju);
    // Where the unit keeps no fee, the fields can still be visible but not typed in.
    dbePovratnaNaknadaCijena->setReadOnly(!Nacin.povratnaNaknada);
    dbePovratnaNaknadaIznos->setReadOnly(!Nacin.povratnaNaknada);
}

// A new row starts with zero selling figures, so that the rules and the labels work with numbers.
// Go is off for these writes, and the mode is read before it is turned on again, so the first rule
// already uses the right unit.
void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterInsert(d);
    Go = false;
    for (const char* f : {"ProdajnaCijenaBezPDVa", "ProdajniIznosBezPDVa", "ProdajnaCijenaSPDVom",
                          "ProdajniIznosSPDVom", "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    postaviNacin();
    Go = true;
    prikaziPoreze();
}

void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterEdit(d);
    // The mode is read again at the start of each edit, because the header, and with it the unit,
    // may have changed since the last one.
    postaviNacin();
}

void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterScroll(d);
    // The goods search text is cleared while browsing; during insert or edit it is left alone, as
    // the user may still be typing in it.
    if (!ado::InEditModes(d.State()))
        edtRoba->clear();
    prikaziPoreze();
}

// Fills the item from the chosen goods in a fixed order: VAT, quantity 1 and its rule, consumption
// tax, entered price and its rule, then the fee. The taxes come before the price because the price
// rule reads them from the row.
void TfrmNabavaPrimkePoProdajnojCijeni::promjenaRobe() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    Go = false;
    if (roba.isEmpty()) {
        qStavke->FieldByName("ProdajnaCijenaBezPDVa").SetAsFloat(0);
        Go = true;
        lblStanje->clear();
        lblVeleprodaja->clear();
        return;
    }
    // The goods' taxes on the date, its fee and its price: the partner's valid contract list, else
    // the unit's valid sales list (with its price with VAT), else the goods' own price.
    const RobaPrimkePoProdajnojCijeni r = PrimkaPoProdajnojCijeni(*qStavke->Connection())
                                              .Roba(roba, qZaglavlja->FieldByName("Datum").AsDateTime(),
                                                    qZaglavlja->FieldByName("PoslovniPartnerID").AsString(),
                                                    qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString());
    // Unknown goods leave the row's figures as they are; Go is turned on again before leaving.
    if (!r.nadjena) {
        Go = true;
        return;
    }
    try {
        qStavke->FieldByName("PorezNaDodanuVrijednostID").SetValue(r.porezNaDodanuVrijednostID);
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(r.porez);
        qStavke->FieldByName("UlaznaKolicina").SetAsFloat(1);
        Go = true;
        Preracunaj(Polje::KolicinaIliRabat);
        // Preracunaj ends with Go at true, so it has to be switched off again before the next
        // direct writes. The same holds after the price rule below.
        Go = false;
        // The rate is replaced only when the goods bring another tax ID, so a rate typed by hand
        // survives choosing goods with the same consumption tax.
        if (Nacin.porezNaPotrosnju &&
            qStavke->FieldByName("PorezNaPotrosnjuID").AsString() != r.porezNaPotrosnjuID.toString()) {
            qStavke->FieldByName("PorezNaPotrosnjuID").SetValue(r.porezNaPotrosnjuID);
            qStavke->FieldByName("PorezNaPotrosnjuPosto").SetAsFloat(r.porezNaPotrosnju);
        }
        // A unit keeping gross prices starts from the list's price with VAT (0 without a list row).
        const rtl::Currency c = Nacin.poCijeniSaPDVom ? r.cijenaSPDV : r.cijena;
        qStavke->FieldByName("UlaznaCijena").SetValue(QVariant::fromValue(c));
        Go = true;
        // The price rule runs last of the two, when quantity and tax rates are already in the row,
        // and derives the selling side from the price just written.
        Preracunaj(Polje::UlaznaCijena);
        Go = false;
        // The fee applies only to units that keep it and have no consumption tax, matching the
        // fields postaviNacin shows. The amount is the row's quantity times the fee, passed
        // through R4; both writes happen with Go off and start no rule.
        if (Nacin.povratnaNaknada && !Nacin.porezNaPotrosnju) {
            const long double f = r.naknada;
            qStavke->FieldByName("PovratnaNaknadaCijena").SetAsFloat(static_cast<double>(f));
            qStavke->FieldByName("PovratnaNaknadaIznos")
                .SetAsFloat(static_cast<double>(ObracunPrimkePoProdajnojCijeni::R4(
                    qStavke->FieldByName("UlaznaKolicina").AsFloat() * f)));
        }
    } catch (...) {
        // An error in any write must not leave Go at false, or the price rules would stay off for
        // the rest of the window's life.
        Go = true;
        throw;
    }
    Go = true;
    prikaziPoreze();
}

// Checks the item, notes what is about to change and fills the derived columns before the row is
// stored. The stock form's version is skipped by naming its base class, so the checks needed here
// are made below.
void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeBeforePost(ado::TDataSet& d) {
    // The stock line's own price edit is not this item's: its figures are already in the row.
    framework::TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    // Abort stops the post without a further error message, so the row stays in edit mode.
    if (!StatusKnjizenjaOK())
        ado::Abort();
    const QString roba = d.FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        odbij(QStringLiteral("Niste izabrali robu."), leRobaNaziv);
    // The test is for exactly zero; a negative quantity is not stopped here.
    if (d.FieldByName("UlaznaKolicina").AsFloat() == 0)
        odbij(QStringLiteral("Niste upisali količinu."), dbeKolicina);
    // These notes must be taken now: after the post the query is no longer in insert state and the
    // old values are gone. qStavkeAfterPost and OtvoriAtributeRobe read them.
    qStavkeLastStateInsert = d.State() == ado::dsInsert;
    qStavkeRobaIDPromijenjen = false;
    qStavkeKolicinaPromijenjena = false;
    // A new row has no earlier values to compare, so its two change marks stay false and
    // qStavkeLastStateInsert alone marks it as changed.
    if (!qStavkeLastStateInsert) {
        qStavkeRobaIDPromijenjen = d.FieldByName("RobaID").OldValue().toString() != roba;
        // Values are compared as text: changing the quantity from 2 to 3 sets the mark, while
        // typing 2 over 2 does not.
        qStavkeKolicinaPromijenjena = d.FieldByName("UlaznaKolicina").OldValue().toString() !=
                                      d.FieldByName("UlaznaKolicina").Value().toString();
    }
    Go = false;
    // The name is stored with the item from the goods' own record, replacing whatever the row
    // held.
    d.FieldByName("RobaNaziv").SetValue(PravilaNabavnogDokumenta(*qStavke->Connection()).NazivRobe(roba));
    for (const char* f :
         {"IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos", "UlazniIznos", "IzlaznaKolicina"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    // The stock columns above are stored as 0 and StanjeNabavno starts at the received quantity,
    // so an item of 12 pieces is stored with 12 here.
    d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("UlaznaKolicina").Value());
    Go = true;
}

// Follows a stored item with its attributes, the sales price list and the goods' initial supplier.
// ID, goods and name are read before the base call, so the later steps do not depend on which row
// is current after it.
void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeAfterPost(ado::TDataSet& d) {
    const QString id = d.FieldByName("ID").AsString();
    const QString roba = d.FieldByName("RobaID").AsString();
    const QString naziv = d.FieldByName("RobaNaziv").AsString();
    // A copy is needed, because OtvoriAtributeRobe resets the marks and the price list update
    // below still has to know whether the item was new.
    const bool nova = qStavkeLastStateInsert;
    const bool promjena = nova || qStavkeRobaIDPromijenjen || qStavkeKolicinaPromijenjena;
    TfrmSkladisnoKnjizenje::qStavkeAfterPost(d);
    auto& conn = *qStavke->Connection();
    // The attribute dialog opens by itself only for a new item or changed goods or quantity, and
    // only when the organisation's setting is exactly the text True.
    if (promjena && framework::dokumentServisi().PodatakRadneOrganizacije(
                        QStringLiteral("POSUnosiStavkeAtributi")) == QLatin1String("True"))
        OtvoriAtributeRobe();
    edtRoba->clear();
    bool zapisano = false;
    // The document kind can switch the price list update off with the value 1.
    if (qFilter->FieldByName("NeAzurirajCijenuUProdajnomCjeniku").AsInteger() != 1) {
        try {
            CjenikIzPrimkePoProdajnojCijeni cjenik(conn, id);
            // The price list class asks and reports through these functions, so it opens no
            // windows itself and the window decides how a question looks.
            CjenikIzPrimkePoProdajnojCijeni::Razgovor r;
            r.pitaj = [](const QString& p) { return framework::AskedYes(p); };
            r.obavijesti = [](const QString& p) { ShowMessage(p); };
            r.zapisnik = [this, &naziv](double predlozeno) -> std::optional<double> {
                TfrmPorukaInputZapisnik dlg(this);
                dlg.lblRoba->setText(QStringLiteral("Za ") + naziv);
                dlg.edtKolicina->setText(shell::FormatirajIznos(predlozeno, 3));
                // Closing the dialog in any way other than OK gives no value, which is different
                // from an entered quantity of 0.
                if (framework::ShowModal(dlg) != framework::mrOk)
                    return std::nullopt;
                return static_cast<double>(dlg.Kolicina());
            };
            zapisano = cjenik.Azuriraj(nova, r);
        } catch (const std::exception& e) {
            // The item is already stored at this point, so the error is shown and not passed on;
            // the supplier step and the refresh of open price lists are skipped.
            ShowMessage(ado::messageOf(e));
            return;
        }
    }
    // The header can switch off the supplier update with the value 1. It also needs goods, a
    // partner on the header and a supplier record found for the goods; a receipt without a partner
    // changes nothing.
    if (qZaglavlja->FieldByName("NeInicijalizirajDobavljaca").AsInteger() != 1 && !roba.isEmpty()) {
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        const PravilaNabavnogDokumenta pravila(conn);
        const DobavljacRobe dobavljac = pravila.Dobavljac(roba);
        if (dobavljac.ima && !partner.isEmpty())
            funkcije::AzurirajInicijalnogDobavljaca(conn, roba, naziv, dobavljac.dobavljacID,
                                                    dobavljac.dobavljac, partner,
                                                    pravila.NazivPartnera(partner));
    }
    // Open price lists are read again only if the update reported a write, which spares them a
    // needless reload after each item.
    if (zapisano)
        OsvjeziOtvoreneCjenike();
}

void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeBeforeDelete(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeBeforeDelete(d);
    // The price list class may ask the user before an item is removed; a refusal aborts, and the
    // delete does not happen.
    if (!CjenikIzPrimkePoProdajnojCijeni::MozeSeObrisati(
            *qStavke->Connection(), d.FieldByName("ID").AsString(),
            [](const QString& p) { return framework::AskedYes(p); }))
        ado::Abort();
}

void TfrmNabavaPrimkePoProdajnojCijeni::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterDelete(d);
    // Unlike after a save, no result says whether the price list was touched, so open lists are
    // refreshed after each delete.
    OsvjeziOtvoreneCjenike();
}

// Reloads the items of the open sales price lists, so they do not go on showing prices from before
// the change. Without the shell's list of open forms there is nothing to search and the method
// returns.
void TfrmNabavaPrimkePoProdajnojCijeni::OsvjeziOtvoreneCjenike() {
    if (!framework::shellHooks().OtvoreneForme)
        return;
    for (QWidget* w : framework::shellHooks().OtvoreneForme())
        if (auto* c = dynamic_cast<masterdata::TfrmFakturiranjeProdajniCjenik*>(w))
            if (c->qStavke && c->qStavke->Active())
                c->qStavke->Requery();
}

// Opens the attribute entry for the current item, both after a save and from the menu.
void TfrmNabavaPrimkePoProdajnojCijeni::OtvoriAtributeRobe() {
    if (qStavke->Active() && !qStavke->IsEmpty() && !qStavke->FieldByName("RobaID").IsNull()) {
        auto& conn = *qStavke->Connection();
        const QString stavka = qStavke->FieldByName("ID").AsString();
        // Attributes entered for the earlier goods do not fit the new ones, so they are deleted
        // first. A refusal is shown, but the entry dialog can still follow.
        if (qStavkeRobaIDPromijenjen)
            if (const framework::Odbijanje o = PrimkaPoProdajnojCijeni(conn).ObrisiAtributeStavke(stavka))
                ShowMessage(o.poruka);
        // Goods without attributes get no dialog, so saving such an item goes on without
        // interruption.
        if (funkcije::BrojAtributaRobe(conn, qStavke->FieldByName("RobaID").AsString()) > 0)
            OtvoriUnosAtributaRobe(*this);
    }
    // Clearing the marks ensures that opening the dialog again from the menu does not delete the
    // attributes just entered.
    qStavkeLastStateInsert = qStavkeRobaIDPromijenjen = qStavkeKolicinaPromijenjena = false;
}

void TfrmNabavaPrimkePoProdajnojCijeni::mnuUnosAtributaRobeClick() {
    // Attributes belong to the ID of a stored item, so a row still being inserted or edited must
    // be saved first.
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return;
    }
    if (qStavke->Active() && !qStavke->IsEmpty())
        OtvoriAtributeRobe();
}

// Opens a dialog by its registered name, so this window need not know the dialog's class; a name
// that is not registered gives a message in place of a call.
void TfrmNabavaPrimkePoProdajnojCijeni::otvoriDijalogStavke(const QString& dijalog) {
    auto& registar = framework::FormRegistry::instance();
    if (!registar.hasDocumentDialog(dijalog)) {
        ShowMessage(QStringLiteral("Dijalog \"") + dijalog + QStringLiteral("\" nije dostupan u programu."));
        return;
    }
    registar.runDocumentDialog(dijalog, *this, 0);
}

// Opens the dialog that makes issue documents from the bills of materials of the receipt's
// products. The header must have a unit.
void TfrmNabavaPrimkePoProdajnojCijeni::mnuGenerirajIzdatniceTemeljemSastavnicaClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() ||
        qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString().isEmpty())
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    // If even one product on the receipt has no bill of materials, the method ends here and no
    // dialog is opened.
    if (!funkcije::DohvatiProizvodeBezSastavnica(*qZaglavlja->Connection(), id).isEmpty())
        return;
    otvoriDijalogStavke(QStringLiteral("IzdatniceTemeljemSastavnica"));
    // The ID was read before the dialog, because the reload does not keep the place in the list;
    // Locate then returns to the same receipt.
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
}

void TfrmNabavaPrimkePoProdajnojCijeni::btnKnjiziClick() {
    // Closing only: the receipt's posting into the general ledger is the period posting's.
    TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// Prints the current receipt after a check of the module's print right; an empty list or a header
// without an ID prints nothing.
void TfrmNabavaPrimkePoProdajnojCijeni::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Nabava"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->FieldByName("ID").IsNull())
        return;
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    // The report calls must keep this order: begin, the page head, the receipt's content, the
    // closing tags and the end, which finishes the output for this window.
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nabava - ") + naziv);
    IspisiPrimkuPoProdajnojCijeni(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(), naziv,
                                  false, true, 1);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace goods::nabava
