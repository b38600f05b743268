/*
 * Turns the general stock-posting form into the purchasing one, with the supplier's invoice,
 * dependent costs and selling prices. The constructor extends the inherited queries and panels;
 * field change handlers then carry a typed figure through PromjenaStavke and preracunajStavku into
 * LanacNabavneCijene, and upisiStavku puts the recalculated row back. Two flags, Go and
 * uPromjeni_, keep those writes from starting the handlers again. Once an item is posted,
 * qStavkeAfterPost updates the price list, the product costs and the goods' supplier. Rules that
 * need the database are asked of PravilaNabavnogDokumenta, while the form puts the questions to
 * the user and shows the answers.
 */
#include "goods/nabava/TfrmNabavaKnjizenje.h"

#include "framework/izvjestaj/TfrmIzvjestaj.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/DijaloziStavke.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"
#include "goods/nabava/TfrmNabavaKnjizenjeDijalozi.h"
#include "goods/nabava/TfrmNabavaKnjizenjeTroskovi.h"
#include "goods/nabava/TfrmNabavaKnjizenjeURA.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace goods::nabava {

using framework::ShowMessage;

namespace {

// The document classes and setting names that make the shared stock form work for purchasing. The
// three-argument constructor passes this profile; the other one accepts a different profile.
goods::skladiste::ProfilKnjizenja profilNabave() {
    goods::skladiste::ProfilKnjizenja p;
    p.klase = KlaseNabavnihDokumenata();
    p.postavke = QStringLiteral("NabavaPostavke");
    p.zadanaJedinica = QStringLiteral("NabavaDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Nabava");
    return p;
}

// The item fields the user types, with the link each one is.
struct PoljeLanca {
    // The field name is the key in both directions: it is looked up in the item dataset to attach
    // a handler and again to read the typed value.
    const char* polje;
    Karika karika;
};
// vratiHandlereStavki goes through this table from field to link, PromjenaStavke from link back to
// field. The cost fields are not here because their names are built from PrefiksTroska. A new link
// of the chain needs its row, else typing in its field recalculates nothing.
const PoljeLanca kPoljaLanca[] = {
    {"UlaznaKolicina", Karika::Kolicina},
    {"UlaznaCijenaUStranojValuti", Karika::CijenaUStranojValuti},
    {"UlaznaCijenaTecaj", Karika::Tecaj},
    {"UlaznaCijena", Karika::Cijena},
    {"UlazniRabatPosto", Karika::RabatPosto},
    {"UlazniRabatCijena", Karika::RabatCijena},
    {"UlazniRabatIznos", Karika::RabatIznos},
    {"UlaznaCijenaBezPDVa", Karika::CijenaBezPDVa},
    {"UlazniIznosBezPDVa", Karika::IznosBezPDVa},
    {"UlaznaCijenaSPDVom", Karika::CijenaSPDVom},
    {"UlazniIznosSPDVom", Karika::IznosSPDVom},
    {"PovratnaNaknadaCijena", Karika::PovratnaNaknadaCijena},
    {"PovratnaNaknadaIznos", Karika::PovratnaNaknadaIznos},
    {"RUCPosto", Karika::RUCPosto},
    {"RUCCijena", Karika::RUCCijena},
    {"RUCIznos", Karika::RUCIznos},
    {"ProdajnaCijenaBezPDVa", Karika::ProdajnaCijenaBezPDVa},
    {"ProdajniIznosBezPDVa", Karika::ProdajniIznosBezPDVa},
    {"ProdajnaCijenaSPDVom", Karika::ProdajnaCijenaSPDVom},
    {"ProdajniIznosSPDVom", Karika::ProdajniIznosSPDVom},
};

// Links whose value is a rate and not money: PromjenaStavke reads them as floating point and hands
// them to UpisiPosto, the others go through Currency and Upisi. The exchange rate Tecaj belongs
// here although it is no percentage. The input VAT rate is absent, as edtUlazniPDVPostoExit writes
// it directly.
bool postotnaKarika(Karika k) {
    return k == Karika::RabatPosto || k == Karika::TrosakPosto || k == Karika::RUCPosto || k == Karika::Tecaj;
}

} // namespace

TfrmNabavaKnjizenje::TfrmNabavaKnjizenje(QWidget* owner, const QString& modul,
                                         const QString& vrijednostFiltera)
    : TfrmNabavaKnjizenje(owner, modul, vrijednostFiltera, profilNabave()) {}

TfrmNabavaKnjizenje::TfrmNabavaKnjizenje(QWidget* owner, const QString& modul,
                                         const QString& vrijednostFiltera,
                                         const goods::skladiste::ProfilKnjizenja& profil)
    : TfrmSkladisnoKnjizenje(owner, modul, vrijednostFiltera, profil) {
    setObjectName(QStringLiteral("frmNabavaKnjizenje"));
    if (vrijednostFiltera == QLatin1String("Inventura"))
        SetCaption(modul + QStringLiteral(" - Unos inventurnog stanja"));
    // The sales document of a closed purchase document: the purchasing dialog, not the stock one.
    QObject::disconnect(mnuGenerirajDokumentProdaje, &QAction::triggered, nullptr, nullptr);
    // The disconnect above removes every receiver of the signal, the inherited one included.
    // Without it one click would open both the stock dialog and this one.
    On(mnuGenerirajDokumentProdaje, &QAction::triggered, this, [this] { GenerirajDokumentProdaje(*this); });
    // The order matters: izgradiDruguValutu places its heading at the row of dbeRUCPosto, and
    // izgradiDodatnoStavki connects btnTecaj, both of which are created in izgradiStavke.
    izgradiUpite();
    izgradiZaglavlje();
    izgradiStavke();
    izgradiDruguValutu();
    izgradiUlazniPDV();
    izgradiDodatnoStavki();
}

// Made anew for each call on the header's connection, so the rules object carries no state between
// calls; the values kept over several calls are in masaPravila and svojstvaJedinice.
PravilaNabavnogDokumenta TfrmNabavaKnjizenje::dokument() const {
    return PravilaNabavnogDokumenta(*qZaglavlja->Connection());
}

// The kind list, headers and items with the purchase columns; the columns added stay out of the
// grids except the selling figures.
void TfrmNabavaKnjizenje::izgradiUpite() {
    // Each statement is the inherited text passed through a rule that extends it, so a change in
    // the stock form's SQL reaches this form too. The method must run once only: a second run
    // would extend the extended text and wrap the open handlers again.
    PostaviUpitVrsta(PravilaNabavnogDokumenta::UpitVrsta(qFilter->SQL.Text()));
    qZaglavlja->SQL.SetText(PravilaNabavnogDokumenta::UpitZaglavlja(qZaglavlja->SQL.Text()));
    qStavke->SQL.SetText(PravilaNabavnogDokumenta::UpitStavki(qStavke->SQL.Text()));
    // The inherited handler is copied and called first. Assigning without the copy would lose its
    // work, and calling it last would let it override the captions and visibility set here.
    const auto zaglavljaOtvorena = qZaglavlja->AfterOpen;
    qZaglavlja->AfterOpen = [zaglavljaOtvorena](ado::TDataSet& d) {
        zaglavljaOtvorena(d);
        // The grid lays out its columns once for all the fields set here.
        const ado::TFieldLayoutBatch jednom(d);
        // Hiding comes before showing, so a column that is in the added list and also in the list
        // below ends up visible.
        for (const QString& f : PravilaNabavnogDokumenta::DodanaPoljaZaglavlja())
            d.FieldByName(f).SetVisible(false);
        for (auto [f, n] : {std::pair{"URBroj", "UR - Broj"}, std::pair{"URDatum", "UR - Datum"},
                            std::pair{"UlazniDokumentBroj", "Ulazni dok. br."},
                            std::pair{"UlazniDokumentDatum", "Ulazni dok. datum"}}) {
            // The field is looked up with a null test, so a header statement without one of these
            // columns still opens.
            if (ado::TField* polje = d.FindField(QLatin1String(f))) {
                polje->SetDisplayLabel(QString::fromUtf8(n));
                polje->SetVisible(true);
            }
        }
        if (ado::TField* polje = d.FindField(QStringLiteral("UlazniDokumentNaziv")))
            polje->SetDisplayLabel(QStringLiteral("Ulazni dok."));
    };
    const auto stavkeOtvorene = qStavke->AfterOpen;
    qStavke->AfterOpen = [stavkeOtvorene](ado::TDataSet& d) {
        stavkeOtvorene(d);
        const ado::TFieldLayoutBatch jednom(d);
        for (const QString& f : PravilaNabavnogDokumenta::DodanaPoljaStavki())
            d.FieldByName(f).SetVisible(false);
        for (int i = 0; i < kBrojTroskova; ++i) {
            const Trosak t = static_cast<Trosak>(i);
            d.FieldByName(PrefiksTroska(t) + QStringLiteral("Posto"))
                .SetDisplayLabel(NatpisTroska(t, PoljeTroskaStavke::Posto));
            d.FieldByName(PrefiksTroska(t) + QStringLiteral("Cijena"))
                .SetDisplayLabel(NatpisTroska(t, PoljeTroskaStavke::Cijena));
            d.FieldByName(PrefiksTroska(t) + QStringLiteral("Iznos"))
                .SetDisplayLabel(NatpisTroska(t, PoljeTroskaStavke::Iznos));
        }
        // These three are shown only after the loop that hides the added columns; the other way
        // round they would disappear again.
        for (auto [f, n] : {std::pair{"RUCPosto", "RUC %"}, std::pair{"ProdajnaCijenaSPDVom", "MPC"},
                            std::pair{"ProdajniIznosSPDVom", "Prodajni iznos s PDV-om"}}) {
            d.FieldByName(QLatin1String(f)).SetDisplayLabel(QString::fromUtf8(n));
            d.FieldByName(QLatin1String(f)).SetVisible(true);
        }
    };
}

// The incoming invoice and the header's dependent costs, the print variants.
void TfrmNabavaKnjizenje::izgradiZaglavlje() {
    dbeURBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "URBroj", "Ulazni račun broj:");
    meURDatum = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "URDatum", "Datum računa:");
    On(meURDatum, &framework::TKWDateEdit::exited, this, [this] { meURDatumExit(); });
    // The number in the column name is not the rate on the screen: UROsnovica22 and
    // URPretporez22MSO are labelled 25 %, and UROsnovica10 and URPretporez10MSO below are labelled
    // 13 %.
    dbeUROsnovica22 = Edit(pnlZaglavljaUnos, dsZaglavlja, "UROsnovica22", "Osnovica 25%:");
    dbeURPretporez22 = Edit(pnlZaglavljaUnos, dsZaglavlja, "URPretporez22MSO", "Pretporez 25%:");
    // An invoice of goods at 13 % beside those at 25 % is entered on the header too.
    dbeUROsnovica10 = Edit(pnlZaglavljaUnos, dsZaglavlja, "UROsnovica10", "Osnovica 13%:");
    dbeURPretporez10 = Edit(pnlZaglavljaUnos, dsZaglavlja, "URPretporez10MSO", "Pretporez 13%:");
    dbeNabavniIznos = Edit(pnlZaglavljaUnos, dsZaglavlja, "NabavniIznos", "Nabavni iznos:");
    dbeNabavniIznos->setReadOnly(true);
    // The print variants beside the plain "Pregled".
    auto* varijante = new QMenu(this);
    varijante->setObjectName(QStringLiteral("pmIspis"));
    // The three flags stand for purchase figures, margin and selling figures, in that order. With
    // all of them off only the quantities are printed.
    const struct {
        const char* naslov;
        VarijantaIspisa v;
    } kVarijante[] = {{"Pregled dokumenta s iznosima", {true, true, true}},
                      {"Pregled dokumenta s prodajnim iznosima", {false, false, true}},
                      {"Pregled dokumenta s nabavnom cijenom", {true, false, false}},
                      {"Pregled dokumenta samo s količinama", {false, false, false}}};
    for (const auto& k : kVarijante) {
        QAction* a = varijante->addAction(QString::fromUtf8(k.naslov));
        if (k.v.nabavne && k.v.marza && k.v.prodajne)
            a->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
        a->setShortcutContext(Qt::WidgetShortcut); // shown beside the entry only, as the key is not bound
        // A copy for the lambda: the table is a local of this method and is gone when the menu
        // entry is used.
        const VarijantaIspisa v = k.v;
        On(a, &QAction::triggered, this, [this, v] { Ispisi(v); });
    }
    // A button of its own beside "Pregled" pops the variants up.
    btnPregledVarijante = new QToolButton(pnlZaglavljaCommand);
    btnPregledVarijante->setObjectName(QStringLiteral("btnPregledVarijante"));
    btnPregledVarijante->setText(QStringLiteral("..."));
    btnPregledVarijante->setMenu(varijante);
    btnPregledVarijante->setPopupMode(QToolButton::InstantPopup);
    pnlZaglavljaCommand->layout()->addWidget(btnPregledVarijante);
    btKnjigaURA = Row(pnlZaglavljaUnos, new QPushButton(QStringLiteral("Knjiga URA"), pnlZaglavljaUnos));
    btKnjigaURA->setObjectName(QStringLiteral("btKnjigaURA"));
    btKnjigaURA->setAutoDefault(false);
    On(btKnjigaURA, &QPushButton::clicked, this, [this] { btKnjigaURAClick(); });
    btZavisniTroskovi =
        Row(pnlZaglavljaUnos, new QPushButton(QStringLiteral("Zavisni troškovi: ..."), pnlZaglavljaUnos));
    btZavisniTroskovi->setObjectName(QStringLiteral("btZavisniTroskovi"));
    btZavisniTroskovi->setAutoDefault(false);
    // One method serves both cost buttons: true opens the costs of the header, and false, passed
    // by the item's button, those of the current item.
    On(btZavisniTroskovi, &QPushButton::clicked, this, [this] { btZavisniTroskoviClick(true); });
    auto* dodatno = Row(pnlZaglavljaUnos, new QPushButton(QStringLiteral("Dodatno"), pnlZaglavljaUnos));
    dodatno->setObjectName(QStringLiteral("btnDodatno"));
    dodatno->setAutoDefault(false);
    // The dialog lives on the stack for the length of the modal call and works on the form's own
    // data source, so what it edits is the current header row.
    On(dodatno, &QPushButton::clicked, this, [this] {
        TfrmNabavaKnjizenjeDodatno dlg(this, dsZaglavlja, false);
        dlg.setWindowTitle(NaslovDijaloga(dlg.windowTitle()));
        framework::ShowModal(dlg);
    });
}

// The item: the supplier price as a field of the chain, the selling side and the costs.
void TfrmNabavaKnjizenje::izgradiStavke() {
    auto* brojke = qobject_cast<QFormLayout*>(pnlUlazniBrojke->layout());
    // The inherited price edit is only hidden, so base code that refers to it still finds it. Its
    // replacement is bound to the UlaznaCijena field, which lets typing start the chain through
    // the field's change handler.
    brojke->setRowVisible(edtCijena, false);
    dbeUlaznaCijena = new framework::TDBEdit(pnlUlazniBrojke);
    dbeUlaznaCijena->setObjectName(QStringLiteral("dbeUlaznaCijena"));
    dbeUlaznaCijena->SetDataSource(dsStavke);
    dbeUlaznaCijena->SetDataField(QStringLiteral("UlaznaCijena"));
    // The item's exchange-rate dialog, beside the purchase price.
    auto* redCijene = new QWidget(pnlUlazniBrojke);
    auto* redCijeneLayout = new QHBoxLayout(redCijene);
    redCijeneLayout->setContentsMargins(0, 0, 0, 0);
    redCijeneLayout->addWidget(dbeUlaznaCijena);
    btnTecaj = new QPushButton(QStringLiteral("<"), redCijene);
    btnTecaj->setObjectName(QStringLiteral("btnTecaj"));
    btnTecaj->setToolTip(QStringLiteral("Tečaj"));
    btnTecaj->setAutoDefault(false);
    redCijeneLayout->addWidget(btnTecaj);
    brojke->insertRow(0, QStringLiteral("Cijena:"), redCijene);
    btnZavisniTroskovi =
        Row(pnlUlazniBrojke, new QPushButton(QStringLiteral("Zavisni troškovi: ..."), pnlUlazniBrojke));
    btnZavisniTroskovi->setObjectName(QStringLiteral("btnZavisniTroskovi"));
    btnZavisniTroskovi->setAutoDefault(false);
    On(btnZavisniTroskovi, &QPushButton::clicked, this, [this] { btZavisniTroskoviClick(false); });
    dbeRUCPosto = Edit(pnlUlazniBrojke, dsStavke, "RUCPosto", "RUC %:");
    dbeRUCCijena = Edit(pnlUlazniBrojke, dsStavke, "RUCCijena", "RUC po jedinici:");
    dbeProdajnaCijenaBezPDVa =
        Edit(pnlUlazniBrojke, dsStavke, "ProdajnaCijenaBezPDVa", "Prodajna cijena bez PDV-a:");
    dbeProdajnaCijenaSPDVom =
        Edit(pnlUlazniBrojke, dsStavke, "ProdajnaCijenaSPDVom", "Prodajna cijena s PDV-om:");
    btnUnosProdajniRabat = Row(pnlUlazniBrojke, new QPushButton(QStringLiteral(">"), pnlUlazniBrojke));
    btnUnosProdajniRabat->setObjectName(QStringLiteral("btnUnosProdajniRabat"));
    btnUnosProdajniRabat->setToolTip(QStringLiteral("Unos prodajnog rabata"));
    btnUnosProdajniRabat->setAutoDefault(false);
    On(btnUnosProdajniRabat, &QPushButton::clicked, this, [this] { btnUnosProdajniRabatClick(); });
    btnKaloZita = Row(pnlStavkeUnos, new QPushButton(QStringLiteral("<"), pnlStavkeUnos));
    btnKaloZita->setObjectName(QStringLiteral("btnKaloZita"));
    btnKaloZita->setToolTip(QStringLiteral("SUŠENJE ŽITA - unos količine i kala"));
    btnKaloZita->setAutoDefault(false);
    // The setting is read once, while the form is built, so a change of it shows in forms opened
    // later.
    btnKaloZita->setVisible(framework::dokumentServisi().PodatakRadneOrganizacije(
                                QStringLiteral("SusenjeZita")) == QLatin1String("True"));
    On(btnKaloZita, &QPushButton::clicked, this, [this] { btnKaloZitaClick(); });
    auto* dodatnoStavke = Row(pnlStavkeUnos, new QPushButton(QStringLiteral("Dodatno"), pnlStavkeUnos));
    dodatnoStavke->setObjectName(QStringLiteral("btnDodatnoStavke"));
    dodatnoStavke->setAutoDefault(false);
    On(dodatnoStavke, &QPushButton::clicked, this, [this] {
        TfrmNabavaKnjizenjeDodatnoStavke dlg(this, dsStavke);
        dlg.setWindowTitle(NaslovDijaloga(dlg.windowTitle()));
        framework::ShowModal(dlg);
    });
    pnlZadnjaCijena = Row(pnlStavkeUnos, new QGroupBox(QStringLiteral("Zadnja cijena"), pnlStavkeUnos));
    pnlZadnjaCijena->setObjectName(QStringLiteral("pnlZadnjaCijena"));
    lblZadnjaCijena = new QLabel(pnlZadnjaCijena);
    lblZadnjaCijena->setObjectName(QStringLiteral("lblZadnjaCijena"));
    (new QFormLayout(pnlZadnjaCijena))->addRow(lblZadnjaCijena);
}

// The heading of the new prices and the item's prices in the display currency.
void TfrmNabavaKnjizenje::izgradiDruguValutu() {
    auto* brojke = qobject_cast<QFormLayout*>(pnlUlazniBrojke->layout());
    pnlNovaCijena = new QGroupBox(QStringLiteral("Nova cijena"), pnlUlazniBrojke);
    pnlNovaCijena->setObjectName(QStringLiteral("pnlNovaCijena"));
    pnlNovaCijena->setFlat(true);
    int redNoveCijene = -1;
    QFormLayout::ItemRole uloga;
    brojke->getWidgetPosition(dbeRUCPosto, &redNoveCijene, &uloga);
    // getWidgetPosition leaves the row at -1 when the widget is not in this layout; the heading
    // then goes to the end instead of above the margin.
    brojke->insertRow(redNoveCijene < 0 ? brojke->rowCount() : redNoveCijene, pnlNovaCijena);
    pnlUDrugojValuti = Row(pnlStavkeUnos, new QGroupBox(QStringLiteral("Konverzija (€)"), pnlStavkeUnos));
    pnlUDrugojValuti->setObjectName(QStringLiteral("pnlUDrugojValuti"));
    // Sends the panel's mouse presses to eventFilter, which refills the converted prices.
    pnlUDrugojValuti->installEventFilter(this);
    auto* drVal = new QFormLayout(pnlUDrugojValuti);
    const struct {
        QLineEdit** edit;
        const char* ime;
        const char* natpis;
    } kDrVal[] = {{&drValUlaznaCijena, "drValUlaznaCijena", "Cijena:"},
                  {&drValUlazniRabatCijena, "drValUlazniRabatCijena", "Rabat:"},
                  {&drValUlaznaCijenaBezPDVa, "drValUlaznaCijenaBezPDVa", "Cijena bez PDV-a:"},
                  {&drValUlaznaCijenaSPDVom, "drValUlaznaCijenaSPDVom", "Cijena s PDV-om:"},
                  {&drValTUkupnoCijena, "drValTUkupnoCijena", "Zavisni troškovi:"},
                  {&drValRUCCijena, "drValRUCCijena", "RUC:"},
                  {&drValUlaznaNabavnaCijena, "drValUlaznaNabavnaCijena", "Nabavna cijena:"},
                  {&drValProdajnaCijenaBezPDVa, "drValProdajnaCijenaBezPDVa", "Prodajna cijena bez PDV-a:"},
                  {&drValProdajniPDV, "drValProdajniPDV", "PDV:"},
                  {&drValProdajniPNP, "drValProdajniPNP", "PNP:"},
                  {&drValProdajnaCijenaSPDVom, "drValProdajnaCijenaSPDVom", "Prodajna cijena s PDV-om:"}};
    // OcistiCijeneUDrugojValuti later finds these edits as children of the panel and not through
    // this table, so an edit added to the panel by other means is cleared with them.
    for (const auto& e : kDrVal) {
        *e.edit = new QLineEdit(pnlUDrugojValuti);
        (*e.edit)->setObjectName(QLatin1String(e.ime));
        (*e.edit)->setAlignment(Qt::AlignRight);
        // Only the two selling prices are typed here.
        (*e.edit)->setReadOnly(*e.edit != drValProdajnaCijenaBezPDVa && *e.edit != drValProdajnaCijenaSPDVom);
        drVal->addRow(QString::fromUtf8(e.natpis), *e.edit);
    }
    // editingFinished comes on Enter or on loss of focus and not at each key, so a price is
    // converted once the whole figure is typed.
    On(drValProdajnaCijenaBezPDVa, &QLineEdit::editingFinished, this,
       [this] { drValProdajnaCijenaBezPDVaExit(); });
    On(drValProdajnaCijenaSPDVom, &QLineEdit::editingFinished, this,
       [this] { drValProdajnaCijenaSPDVomExit(); });
}

// The input VAT rate of the supplier's invoice in place of the goods' selling rate, which the
// item keeps; and the return fee, typed only in a unit that keeps one.
void TfrmNabavaKnjizenje::izgradiUlazniPDV() {
    auto* cijene = qobject_cast<QFormLayout*>(pnlCijene->layout());
    int redPDVa = -1;
    QFormLayout::ItemRole ulogaPDVa;
    cijene->getWidgetPosition(dbePDVPosto, &redPDVa, &ulogaPDVa);
    cijene->setRowVisible(dbePDVPosto, false);
    edtUlazniPDVPosto = new QLineEdit(pnlCijene);
    edtUlazniPDVPosto->setObjectName(QStringLiteral("edtUlazniPDVPosto"));
    edtUlazniPDVPosto->setAlignment(Qt::AlignRight);
    // The new edit goes directly below the hidden one and so takes its place on the screen. If the
    // position was not found, redPDVa is -1 and the edit lands in row 0.
    cijene->insertRow(redPDVa + 1, QStringLiteral("PDV %:"), edtUlazniPDVPosto);
    On(edtUlazniPDVPosto, &QLineEdit::editingFinished, this,
       [this] { framework::Guard([this] { edtUlazniPDVPostoExit(); }); });
    dbePovratnaNaknadaCijena = Edit(pnlCijene, dsStavke, "PovratnaNaknadaCijena", "Povratna naknada:");
    dbePovratnaNaknadaIznos = Edit(pnlCijene, dsStavke, "PovratnaNaknadaIznos", "Naknada iznos:");
    dbePorezNaPotrosnjuPosto = Edit(pnlCijene, dsStavke, "PorezNaPotrosnjuPosto", "Porez na potrošnju:");
    dbePorezNaPotrosnjuPosto->setReadOnly(true);
    // Stays hidden until prikaziUlazniPDV meets a unit with consumption tax and shows this row in
    // place of the two return-fee rows.
    cijene->setRowVisible(dbePorezNaPotrosnjuPosto, false);
}

// The item's rate dialog, new goods, the items' "Dodatno" and "Pregled pozicija", the facsimile.
void TfrmNabavaKnjizenje::izgradiDodatnoStavki() {
    On(btnTecaj, &QPushButton::clicked, this, [this] { btnTecajClick(true); });
    // A new goods item from the line.
    btnNovaRoba = new QPushButton(QStringLiteral("+"), edtRoba->parentWidget());
    btnNovaRoba->setObjectName(QStringLiteral("btnNovaRoba"));
    btnNovaRoba->setToolTip(QStringLiteral("Nova roba/usluga [F4]"));
    btnNovaRoba->setAutoDefault(false);
    // The button is a child of that widget in any case; the layout is tested because a parent
    // without one has nothing to place the button in.
    if (auto* red = edtRoba->parentWidget()->layout())
        red->addWidget(btnNovaRoba);
    On(btnNovaRoba, &QPushButton::clicked, this, [this] { btnNovaRobaClick(); });
    // "Dodatno" of the items: serial numbers, positions and attributes of the saved item.
    btnStavkeMenuUnosi = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    btnStavkeMenuUnosi->setObjectName(QStringLiteral("btnStavkeMenuUnosi"));
    btnStavkeMenuUnosi->setAutoDefault(false);
    pnlStavkeCommand->layout()->addWidget(btnStavkeMenuUnosi);
    pmStavkeUnosi = new QMenu(this);
    pmStavkeUnosi->setObjectName(QStringLiteral("pmStavkeUnosi"));
    const struct {
        QAction** akcija;
        const char* naslov;
        const char* tipke;
        const char* dijalog;
    } kDijaloziStavke[] = {
        {&mnuUnosSerijskihBrojeva, "Unos serijskih brojeva", "Ctrl+S", "UnosSerijskihBrojeva"},
        {&mnuUnosPozicija, "Unos pozicija", "Ctrl+P", "PozicijeStavke"},
        {&mnuUnosAtributaRobe, "Unos atributa robe", "Ctrl+A", "AtributiRobeStavke"}};
    // The table fills the action members through pointers. FormKeyUp later reads the key from
    // those same actions, so a key changed here changes on the lines page too.
    for (const auto& d : kDijaloziStavke) {
        *d.akcija = pmStavkeUnosi->addAction(QString::fromUtf8(d.naslov));
        // Shown in the menu; the keys act on the lines page through the form's key handling.
        (*d.akcija)->setShortcut(QKeySequence(QLatin1String(d.tipke)));
        (*d.akcija)->setShortcutContext(Qt::WidgetShortcut);
        // Captured by value as a QString, so the entry keeps its dialog name after this loop has
        // ended.
        const QString dijalog = QLatin1String(d.dijalog);
        On(*d.akcija, &QAction::triggered, this,
           [this, dijalog] { ::goods::nabava::OtvoriDijalogStavke(*this, dijalog); });
    }
    On(btnStavkeMenuUnosi, &QPushButton::clicked, this, [this] {
        // popup returns at once, unlike exec; the chosen entry's triggered signal does the rest.
        pmStavkeUnosi->popup(btnStavkeMenuUnosi->mapToGlobal(btnStavkeMenuUnosi->rect().center()));
    });
    btnPregledPozicija =
        Row(pnlStavkeUnos, new QPushButton(QStringLiteral("Pregled pozicija"), pnlStavkeUnos));
    btnPregledPozicija->setObjectName(QStringLiteral("btnPregledPozicija"));
    btnPregledPozicija->setAutoDefault(false);
    On(btnPregledPozicija, &QPushButton::clicked, this,
       [this] { ::goods::nabava::PregledPozicijaStavke(*this, radnaOrganizacija()); });
    // The facsimile of the printed document.
    mnuKnjizi->addSeparator();
    mnuUkljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Uključi ispis faksimila na dokumentu"));
    mnuUkljuciFaksimil->setObjectName(QStringLiteral("mnuUkljuciFaksimil"));
    On(mnuUkljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(true); });
    mnuIskljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Isključi ispis faksimila na dokumentu"));
    mnuIskljuciFaksimil->setObjectName(QStringLiteral("mnuIskljuciFaksimil"));
    On(mnuIskljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(false); });
}

// The button beside the price passes true and Ctrl+D passes false. The item is put into edit mode
// first because the dialog works on dsStavke. Without a header, or without an item when nothing is
// being edited, the call does nothing.
void TfrmNabavaKnjizenje::btnTecajClick(bool izGumba) {
    if (!qStavke->Active() || !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!ado::InEditModes(qStavke->State())) {
        if (qStavke->IsEmpty())
            return;
        qStavke->Edit();
    }
    // Only an item with no currency of its own takes the invoice's. One that already has a
    // currency goes to the dialog with its own figures.
    if (qStavke->FieldByName("UlaznaCijenaValutaID").IsNull() &&
        !qZaglavlja->FieldByName("URUkupniIznosValutaID").IsNull()) {
        // A line without a currency takes the invoice's: from the button with its rate as it is,
        // from Ctrl+D through the line's currency rule, which fetches the rate.
        if (izGumba) {
            // With Go off promjenaValuteStavke returns at once, so no rate is fetched and the
            // invoice's rate stands. An invoice entered at 1.0850 gives the item 1.0850, even if
            // the rate found for the document's date would be 1.0900.
            const bool staroGo = Go;
            Go = false;
            qStavke->FieldByName("UlaznaCijenaValutaID")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosValutaID").Value());
            qStavke->FieldByName("UlaznaCijenaTecaj")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosTecaj").Value());
            Go = staroGo;
        } else {
            // Go is left alone here, so the field's change handler runs and fills in the rate for
            // the document's date.
            qStavke->FieldByName("UlaznaCijenaValutaID")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosValutaID").Value());
        }
    }
    TfrmNabavaKnjizenjeURATecaj dlg(this, dsStavke, kTecajStavke);
    framework::ShowModal(dlg);
}

// The dialog is looked up by name in the registry, so this form does not depend on the class
// behind it. When nothing is registered under the name, the user gets a message and the item stays
// as it is.
void TfrmNabavaKnjizenje::btnNovaRobaClick() {
    auto& registar = framework::FormRegistry::instance();
    if (!registar.hasDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"))) {
        ShowMessage(QStringLiteral("Dijalog \"DodavanjeRobeUsluge\" nije dostupan u programu."));
        return;
    }
    registar.runDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"), *this, 0);
}

// Two conditions come before the write: the user's right, stored as the text True or 1, and an
// authorised employee. An empty employee ID ends the call with the document unchanged.
void TfrmNabavaKnjizenje::PostaviFaksimil(bool ukljuci) {
    const QString pravo = framework::dokumentServisi().PravoKorisnika(QStringLiteral("Faksimil_Ukljuci"));
    if (pravo != QLatin1String("True") && pravo != QLatin1String("1")) {
        ShowMessage(
            QStringLiteral("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QString djelatnik = funkcije::AutorizirajDjelatnikaZaFaksimil(conn);
    if (!djelatnik.isEmpty())
        funkcije::PostaviFaksimilNaDokumentu(conn, ukljuci, qZaglavlja->FieldByName("ID").AsString(),
                                             djelatnik);
}

void TfrmNabavaKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // Reduced to the three modifiers that count here, so that others, such as the keypad flag, do
    // not spoil the comparisons below.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (pcZaglavljaStavke->currentWidget() != tsZaglavlja) {
        if (mods == Qt::ControlModifier) {
            // Ctrl+S, Ctrl+P and Ctrl+A are handled here because the menu shortcuts have widget
            // context only. Returning after the trigger keeps the inherited handler from acting on
            // the same key, which on the header page still reaches it.
            for (QAction* a : {mnuUnosSerijskihBrojeva, mnuUnosPozicija, mnuUnosAtributaRobe})
                if (a->shortcut() == QKeySequence(Qt::ControlModifier | Qt::Key(key))) {
                    a->trigger();
                    return;
                }
            // isHidden asks whether the panel itself was switched off and not whether it can be
            // seen right now; without the purchase figures there is no rate to edit.
            if (key == Qt::Key_D && !pnlUlazniBrojke->isHidden()) {
                btnTecajClick(false);
                return;
            }
        }
        if (mods == Qt::NoModifier && key == Qt::Key_F4) {
            btnNovaRobaClick();
            return;
        }
    }
    TfrmSkladisnoKnjizenje::FormKeyUp(key, shift);
}

bool TfrmNabavaKnjizenje::eventFilter(QObject* o, QEvent* e) {
    // The press only causes a refresh. The event still goes to the inherited filter, whose answer
    // is returned, so the click is not swallowed here.
    if (o == pnlUDrugojValuti && e->type() == QEvent::MouseButtonPress)
        framework::Guard([this] { PrikaziCijeneUDrugojValuti(); });
    return TfrmSkladisnoKnjizenje::eventFilter(o, e);
}

// Without onemoguci the texts and the title go but the edits stay enabled; with it the edits and
// the panel are disabled too. PrikaziCijeneUDrugojValuti enables both again when there is
// something to convert.
void TfrmNabavaKnjizenje::OcistiCijeneUDrugojValuti(bool onemoguci) {
    pnlUDrugojValuti->setTitle(QString());
    for (QLineEdit* e : pnlUDrugojValuti->findChildren<QLineEdit*>()) {
        e->clear();
        if (onemoguci)
            e->setEnabled(false);
    }
    if (onemoguci)
        pnlUDrugojValuti->setEnabled(false);
}

// Converts the current item's prices for display and writes nothing to the dataset. It runs after
// a scroll, after upisiStavku and on a click on the panel; without an open header it leaves the
// panel as it is.
void TfrmNabavaKnjizenje::PrikaziCijeneUDrugojValuti() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || !qStavke->Active())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QDateTime datum = qZaglavlja->FieldByName("Datum").AsDateTime();
    pnlNovaCijena->setTitle(QStringLiteral("Nova cijena (") + funkcije::KraticaDomaceValute(conn, datum) +
                            QStringLiteral(")"));
    // Whether a second currency is shown depends on the document's date, so two documents in the
    // same list can differ. Old figures are cleared so that they are not taken for this item's.
    if (!funkcije::IskazUDrugojValuti(conn, true, datum)) {
        OcistiCijeneUDrugojValuti(false);
        return;
    }
    pnlUDrugojValuti->setEnabled(true);
    pnlUDrugojValuti->setTitle(QStringLiteral("Konverzija (") +
                               funkcije::KraticaValuteIskaza(conn, true, datum) + QStringLiteral(")"));
    const double tecaj = funkcije::TecajValuteIskaza(conn, true, datum);
    const QString oper = funkcije::OperatorPretvaranjaIskaza(conn, true, datum);
    const CijeneStavke c = CijeneIzSloga(*qStavke);
    // The VAT amount is what remains of the gross price after the return fee and the net price:
    // 12.60 - 0.10 - 10.00 = 2.50. The fee is taken off first, else it would be counted as tax.
    const Currency pdv = c.ProdajnaCijenaSPDVom - c.PovratnaNaknadaCijena - c.ProdajnaCijenaBezPDVa;
    const std::pair<QLineEdit*, Currency> vrijednosti[] = {
        {drValUlaznaCijena, c.UlaznaCijena},
        {drValUlazniRabatCijena, c.UlazniRabatCijena},
        {drValUlaznaCijenaBezPDVa, c.UlaznaCijenaBezPDVa},
        {drValUlaznaCijenaSPDVom, c.UlaznaCijenaSPDVom},
        {drValTUkupnoCijena, c.TUkupnoCijena()},
        {drValRUCCijena, c.RUCCijena},
        {drValUlaznaNabavnaCijena, c.UlaznaNabavnaCijena},
        {drValProdajnaCijenaBezPDVa, c.ProdajnaCijenaBezPDVa},
        {drValProdajniPDV, pdv},
        {drValProdajniPNP, Currency()},
        {drValProdajnaCijenaSPDVom, c.ProdajnaCijenaSPDVom}};
    for (const auto& [e, v] : vrijednosti) {
        e->setEnabled(true);
        // The gross selling price is shown with two decimals like a shelf price, the others with
        // four; the values themselves are not rounded here for later use.
        e->setText(
            shell::FormatirajIznos(UDrugojValuti(v, tecaj, oper), e == drValProdajnaCijenaSPDVom ? 2 : 4));
    }
}

// Takes a price typed in the display currency back to the domestic one and writes it to the item's
// field. Outside editing the panel is for display only, so the call ends before the text is read.
void TfrmNabavaKnjizenje::drValIzlaz(QLineEdit* e, const char* polje, int decimale) {
    if (!qStavke->Active() || !ado::InEditModes(qStavke->State()) || !e->isEnabled())
        return;
    // The text is read in the local form: dots group the thousands and the comma is the decimal
    // sign. "1.234,50" loses the dot, the comma becomes a dot, and the result is 1234.5.
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double procitano = t.toDouble(&ok);
    // Text that cannot be read counts as 0, also for the field written below, so an emptied edit
    // sets the price to 0.
    const long double broj = ok ? procitano : 0;
    e->setText(shell::FormatirajIznos(broj, 4));
    const double domaca = funkcije::PretvoriIznosIzValuteIskaza(
        *qStavke->Connection(), static_cast<double>(broj), qZaglavlja->FieldByName("Datum").AsDateTime());
    // Rounded after the conversion, to the decimals the target price keeps. The assignment fires
    // the field's OnChange, and so PromjenaStavke recalculates margin and amounts from the new
    // price.
    qStavke->FieldByName(QLatin1String(polje))
        .SetAsCurrency(LanacNabavneCijene::ZaokruziNa(decimale, domaca));
}

void TfrmNabavaKnjizenje::drValProdajnaCijenaBezPDVaExit() {
    drValIzlaz(drValProdajnaCijenaBezPDVa, "ProdajnaCijenaBezPDVa", 4);
}

void TfrmNabavaKnjizenje::drValProdajnaCijenaSPDVomExit() {
    drValIzlaz(drValProdajnaCijenaSPDVom, "ProdajnaCijenaSPDVom", 2);
}

// Remembers the last answer with the goods it belongs to, because uvjeti asks on each
// recalculation. The rules are asked again only when the current item's goods differ from the
// remembered ones.
long double TfrmNabavaKnjizenje::masaPravila() const {
    const QString roba =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("RobaID").AsString() : QString();
    if (roba != robaMase_) {
        robaMase_ = roba;
        masa_ = dokument().MasaPravila(radnaOrganizacija(), roba);
    }
    return masa_;
}

// Kept in the same way as masaPravila, with the document's business unit as the key. Scrolling
// between headers of one unit therefore causes no new query.
SvojstvaJediniceNabave TfrmNabavaKnjizenje::svojstvaJedinice() const {
    const QString pj = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                           ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString()
                           : QString();
    if (pj != jedinicaSvojstava_) {
        jedinicaSvojstava_ = pj;
        svojstva_ = dokument().SvojstvaJedinice(pj);
    }
    return svojstva_;
}

// Shows the form's own ulazniPDVPosto_, as the typed rate is not bound to a field. Any code that
// changes that member has to call this, or the edit shows the old rate.
void TfrmNabavaKnjizenje::prikaziUlazniPDV() {
    const bool ima = qStavke->Active() && !qStavke->IsEmpty();
    edtUlazniPDVPosto->setText(ima ? shell::FormatirajIznos(ulazniPDVPosto_, 2) : QString());
    // A consumption-tax unit shows the tax in place of the return fee; the fee is typed only in a
    // unit that keeps one.
    const SvojstvaJediniceNabave j = svojstvaJedinice();
    auto* cijene = qobject_cast<QFormLayout*>(pnlCijene->layout());
    // Visibility and write access follow two separate marks of the unit: the fee rows can be
    // visible and still read-only when the unit has neither consumption tax nor a return fee.
    for (framework::TDBEdit* e : {dbePovratnaNaknadaCijena, dbePovratnaNaknadaIznos}) {
        e->setReadOnly(!j.povratnaNaknada);
        cijene->setRowVisible(e, !j.porezNaPotrosnju);
    }
    cijene->setRowVisible(dbePorezNaPotrosnjuPosto, j.porezNaPotrosnju);
}

// Starts a recalculation from the typed input VAT rate. It must test the state itself, since this
// edit is not tied to the dataset and can be left while no item is being edited.
void TfrmNabavaKnjizenje::edtUlazniPDVPostoExit() {
    if (!Go || uPromjeni_ || !ado::InEditModes(qStavke->State()))
        return;
    bool ok = false;
    const long double p = QString(edtUlazniPDVPosto->text()).remove('.').replace(',', '.').toDouble(&ok);
    // Unreadable text is replaced by the current rate, and an unchanged rate is only formatted
    // again. So merely passing through the edit recalculates nothing: with 25 stored, "25" becomes
    // a two-decimal 25 and that is all.
    if (!ok || p == ulazniPDVPosto_) {
        prikaziUlazniPDV();
        return;
    }
    const QString upozorenje = LanacNabavneCijene::UpozorenjeStopePDVa(p);
    if (!upozorenje.isEmpty())
        ShowMessage(upozorenje);
    // The warning above does not stop the rate; it is written after the message.
    preracunajStavku([p](LanacNabavneCijene& lanac) { lanac.UpisiPosto(Karika::UlazniPDVPosto, p); });
}

// The common frame of a recalculation: read the row, let upis change one link, write the whole row
// back. The flag is raised before the first read and dropped on both ways out, since a flag left
// up would silence the later changes.
void TfrmNabavaKnjizenje::preracunajStavku(const std::function<void(LanacNabavneCijene&)>& upis) {
    uPromjeni_ = true;
    try {
        // Refreshed before uvjeti is called below, which reads this member. Membership of the VAT
        // system is judged on the document's date and not on today's.
        roUSustavuPDV = funkcije::USustavuPDVaNaDan(*qStavke->Connection(), radnaOrganizacija(),
                                                    qZaglavlja->FieldByName("Datum").AsDateTime());
        CijeneStavke c = CijeneIzSloga(*qStavke);
        // The typed rate is not part of the row, so it is handed to the chain separately and read
        // back after upis. For this to work the chain has to change c itself and not a copy.
        c.NoviUlazniPDVPosto = ulazniPDVPosto_;
        LanacNabavneCijene lanac(c, uvjeti());
        upis(lanac);
        ulazniPDVPosto_ = c.NoviUlazniPDVPosto;
        upisiStavku(c);
    } catch (...) {
        uPromjeni_ = false;
        throw;
    }
    uPromjeni_ = false;
}

// Recalculates the purchase price of products made from the posted goods. Goods that are neither
// basic goods nor raw material are passed over.
void TfrmNabavaKnjizenje::obradiCijeneProizvoda(const QString& roba) {
    if (roba.isEmpty() || !dokument().OsnovnaRobaIliRepromaterijal(roba))
        return;
    // The products are made in the kind's raw-material unit, else in the document's unit.
    QString pj = qFilter->FieldByName("PoslovnaJedinicaRepromaterijalaID").AsString();
    if (pj.isEmpty())
        pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    funkcije::ObradiNabavnuCijenuProizvoda(*qStavke->Connection(), radnaOrganizacija(), roba, pj,
                                           qZaglavlja->FieldByName("Datum").AsDateTime().date());
}

void TfrmNabavaKnjizenje::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterScroll(d);
    PrikaziCijeneUDrugojValuti();
    // While an item is being edited the rate may have been typed by the user, so it is worked out
    // again only for an item at rest.
    if (!ado::InEditModes(qStavke->State()))
        ucitajUlazniPDV();
    // The last-price panel (and the old prices of a price-change record) follow the current item;
    // a goods change while editing refills it, and a saved item's own prices refill it once its
    // price-list step is done (the panel keeps the prices from before the change until then).
    const QString id =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("ID").AsString() : QString();
    // The remembered ID saves the last-price queries when the same item is scrolled to again, as
    // after a refresh. promjenaRobe and qStavkeAfterPost set it as well, because they fill the
    // panel themselves.
    if (!ado::InEditModes(qStavke->State()) && id != zadnjaStavka_) {
        zadnjaStavka_ = id;
        PrikaziZadnjuCijenu();
    }
}

namespace {
// One list for locking in PodesiZakljucavanjeProdajneCijene and for the unlocking in upisiStavku.
// PromjenaStavke tests the matching links by name, so a field added here needs its link added
// there.
const char* const kProdajnaPolja[] = {"RUCPosto",
                                      "RUCCijena",
                                      "RUCIznos",
                                      "ProdajnaCijenaBezPDVa",
                                      "ProdajniIznosBezPDVa",
                                      "ProdajnaCijenaSPDVom",
                                      "ProdajniIznosSPDVom"};
} // namespace

// Decides from the unit, the goods, the date and the document kind whether selling prices may be
// typed, and records it for others: repromaterijal_ goes into uvjeti, StatusReadOnly into
// PromjenaStavke and upisiStavku. It has to run again when the goods change.
void TfrmNabavaKnjizenje::PodesiZakljucavanjeProdajneCijene() {
    if (!qStavke->Active())
        return;
    const ProdajnaPoljaStavke p = dokument().ProdajnaPolja(
        radnaOrganizacija(), qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
        qStavke->FieldByName("RobaID").AsString(), qZaglavlja->FieldByName("Datum").AsDateTime().date(),
        qFilter->FieldByName("ZaRepromaterijalNeIzracunavajProdajnuCijenu").AsInteger() == 1);
    repromaterijal_ = p.repromaterijal;
    const bool zakljucano = p.zakljucano;
    StatusReadOnly = zakljucano;
    // The lock is set on the fields and on the edits, so the grid and the entry panel behave
    // alike.
    for (const char* f : kProdajnaPolja)
        qStavke->FieldByName(QLatin1String(f)).SetReadOnly(zakljucano);
    for (framework::TDBEdit* e :
         {dbeRUCPosto, dbeRUCCijena, dbeProdajnaCijenaBezPDVa, dbeProdajnaCijenaSPDVom})
        e->setReadOnly(zakljucano);
    btnUnosProdajniRabat->setEnabled(!zakljucano);
}

// Collects what the chain has to know besides the row. It only reads members, so repromaterijal_
// and roUSustavuPDV must be up to date beforehand; preracunajStavku and promjenaRobe refresh the
// VAT mark just before calling it.
UvjetiLanca TfrmNabavaKnjizenje::uvjeti() const {
    UvjetiLanca u;
    u.bezProdajneCijene = repromaterijal_;
    u.partnerIzvanPDVa = ppNijeUSustavuPDVa;
    u.subjektUPDVu = roUSustavuPDV;
    u.decimaleProdajne = 2;
    u.povratnaNaknada = svojstvaJedinice().povratnaNaknada;
    u.masa = masaPravila();
    u.porezNaPotrosnju = svojstvaJedinice().porezNaPotrosnju;
    return u;
}

void TfrmNabavaKnjizenje::upisiStavku(const CijeneStavke& c) {
    // The former value is put back instead of true, because promjenaRobe and other callers may
    // already have switched the handlers off.
    const bool staroGo = Go;
    Go = false;
    // The chain writes the locked selling fields too: the margin follows the kept selling price.
    for (const char* f : kProdajnaPolja)
        qStavke->FieldByName(QLatin1String(f)).SetReadOnly(false);
    // Restores the lock from StatusReadOnly, as last decided for this item. It is called on
    // success and on failure, so an exception does not leave locked prices open to typing.
    const auto zakljucaj = [this] {
        for (const char* f : kProdajnaPolja)
            qStavke->FieldByName(QLatin1String(f)).SetReadOnly(StatusReadOnly);
    };
    try {
        UpisiCijeneUSlog(*qStavke, c);
    } catch (...) {
        Go = staroGo;
        zakljucaj();
        throw;
    }
    zakljucaj();
    Go = staroGo;
    // Done after the row is complete, since both displays read the finished figures.
    PrikaziCijeneUDrugojValuti();
    prikaziUlazniPDV();
}

// The change handler of the item's price fields, with the link naming the field that was typed. It
// does nothing while the program itself writes the row or when no item is being edited.
void TfrmNabavaKnjizenje::PromjenaStavke(Karika k, Trosak t) {
    if (!Go || uPromjeni_ || !ado::InEditModes(qStavke->State()))
        return;
    // With the selling side locked a change there must not run the chain backwards from the
    // selling price to the margin.
    if (StatusReadOnly && (k == Karika::RUCPosto || k == Karika::RUCCijena || k == Karika::RUCIznos ||
                           k == Karika::ProdajnaCijenaBezPDVa || k == Karika::ProdajniIznosBezPDVa ||
                           k == Karika::ProdajnaCijenaSPDVom || k == Karika::ProdajniIznosSPDVom))
        return;
    QString polje;
    // Finds the field of the link. The cost links have no row in the table, so their name is put
    // together below, for instance PrefiksTroska(t) followed by Posto.
    for (const PoljeLanca& p : kPoljaLanca)
        if (p.karika == k)
            polje = QLatin1String(p.polje);
    if (k == Karika::TrosakPosto || k == Karika::TrosakCijena || k == Karika::TrosakIznos)
        polje = PrefiksTroska(t) + (k == Karika::TrosakPosto    ? QStringLiteral("Posto")
                                    : k == Karika::TrosakCijena ? QStringLiteral("Cijena")
                                                                : QStringLiteral("Iznos"));
    const ado::TField& f = qStavke->FieldByName(polje);
    // The value is read inside the callback, when the chain already holds the row, so the typed
    // figure is the last thing entered and the rest is derived from it.
    preracunajStavku([&](LanacNabavneCijene& lanac) {
        if (postotnaKarika(k))
            lanac.UpisiPosto(k, f.AsFloat(), t);
        else
            lanac.Upisi(k, f.AsCurrency(), t);
    });
}

// Attaches the item's change handlers to the fields of the open dataset; with the dataset closed
// there are none to attach to.
void TfrmNabavaKnjizenje::vratiHandlereStavki() {
    if (!qStavke->Active())
        return;
    for (const PoljeLanca& p : kPoljaLanca) {
        // Copied for the lambda, which outlives the loop; each field keeps its own link this way.
        const Karika k = p.karika;
        qStavke->FieldByName(QLatin1String(p.polje)).OnChange = [this, k](ado::TField&) {
            PromjenaStavke(k);
        };
    }
    // Three handlers for each cost, so it can be typed as a percentage, per unit or as a total,
    // and the link tells the chain which of them was meant.
    for (int i = 0; i < kBrojTroskova; ++i) {
        const Trosak t = static_cast<Trosak>(i);
        const QString p = PrefiksTroska(t);
        qStavke->FieldByName(p + QStringLiteral("Posto")).OnChange = [this, t](ado::TField&) {
            PromjenaStavke(Karika::TrosakPosto, t);
        };
        qStavke->FieldByName(p + QStringLiteral("Cijena")).OnChange = [this, t](ado::TField&) {
            PromjenaStavke(Karika::TrosakCijena, t);
        };
        qStavke->FieldByName(p + QStringLiteral("Iznos")).OnChange = [this, t](ado::TField&) {
            PromjenaStavke(Karika::TrosakIznos, t);
        };
    }
    // The typed input VAT rate: a rate that is none of the Croatian ones is questioned, not refused.
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").OnChange = nullptr;
    // Choosing goods does more than a price link: it fetches a proposal for the whole item, so it
    // has a method of its own, as does the currency below.
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { promjenaRobe(); };
    qStavke->FieldByName("UlaznaCijenaValutaID").OnChange = [this](ado::TField&) { promjenaValuteStavke(); };
}

void TfrmNabavaKnjizenje::promjenaValuteStavke() {
    if (!Go || uPromjeni_ || !ado::InEditModes(qStavke->State()))
        return;
    // Only the rate changes: the supplier price follows at the next change of the chain.
    const QVariant tecaj =
        TecajValuteNaDan(*qStavke->Connection(), qStavke->FieldByName("UlaznaCijenaValutaID").AsString(),
                         qZaglavlja->FieldByName("Datum").AsDate());
    // With Go off the write to UlaznaCijenaTecaj does not reach PromjenaStavke, whose table would
    // otherwise treat it as a typed rate and recalculate the item.
    const bool staroGo = Go;
    Go = false;
    qStavke->FieldByName("UlaznaCijenaTecaj").SetValue(tecaj);
    Go = staroGo;
}

void TfrmNabavaKnjizenje::vratiHandlereZaglavlja() {
    // The inherited handlers are set first, so for the fields named below the purchasing handlers
    // replace them.
    TfrmSkladisnoKnjizenje::vratiHandlereZaglavlja();
    if (!qZaglavlja->Active())
        return;
    for (int i = 0; i < kBrojTroskova; ++i) {
        const Trosak t = static_cast<Trosak>(i);
        const QString p = PrefiksTroska(t);
        // The index in this array is passed on as a number and cast to PoljeTroska in
        // PromjenaTroskaZaglavlja, so the order here must stay that of the enumeration.
        const char* const polja[3] = {"Posto", "Cijena", "Iznos"};
        for (int k = 0; k < 3; ++k)
            qZaglavlja->FieldByName(p + QLatin1String(polja[k])).OnChange = [this, t, k](ado::TField&) {
                PromjenaTroskaZaglavlja(t, k);
            };
    }
    qZaglavlja->FieldByName("URUkupniIznos").OnChange = [this](ado::TField&) { PromjenaUkupnogIznosa(); };
    // These columns share one handler, which is given the column's name. The invoice total has its
    // own handler above because it spreads downwards over the bases, costs and other columns.
    for (const char* p :
         {"URNeoporezivo", "UROsnovica0", "UROsnovica22", "UROsnovica10", "UROsnovica23", "URDatumDokumenta",
          "URUkupniIznosValutaID", "URUkupniIznosUStranojValuti", "URUkupniIznosTecaj"}) {
        const QString polje = QLatin1String(p);
        qZaglavlja->FieldByName(polje).OnChange = [this, polje](ado::TField&) {
            PromjenaUlaznogRacuna(polje);
        };
    }
}

bool TfrmNabavaKnjizenje::UvjetPDVa() const {
    return dokument().UvjetPDVa(qZaglavlja->FieldByName("URKnjigaID").AsString(), radnaOrganizacija(),
                                qZaglavlja->FieldByName("Datum").AsDateTime());
}

// The invoice total as the ledger needs it: when the VAT condition is not met the entered total
// stands, otherwise it is added up from the invoice's parts.
Currency TfrmNabavaKnjizenje::UkupnoURA() const {
    if (!UvjetPDVa())
        return qZaglavlja->FieldByName("URUkupniIznos").AsCurrency();
    return UlazniRacunIzSloga(*qZaglavlja).URUkupno();
}

void TfrmNabavaKnjizenje::PostaviBezHandlera(const QString& polje, const QVariant& vrijednost) {
    // The earlier state is kept and restored, so a call made while another method already holds
    // the flag does not release it too early.
    const bool prije = uPromjeni_;
    uPromjeni_ = true;
    try {
        qZaglavlja->FieldByName(polje).SetValue(vrijednost);
    } catch (...) {
        uPromjeni_ = prije;
        throw;
    }
    uPromjeni_ = prije;
}

void TfrmNabavaKnjizenje::PromjenaUlaznogRacuna(const QString& polje) {
    // Unlike the item handlers this one looks only at uPromjeni_. As the method leaves when the
    // flag is up, it was down on entry, and setting it to false at the end is right.
    if (uPromjeni_ || !ado::InEditModes(qZaglavlja->State()))
        return;
    uPromjeni_ = true;
    try {
        dokument().UpisiPromjenuUlaznogRacuna(*qZaglavlja, polje, radnaOrganizacija());
    } catch (...) {
        uPromjeni_ = false;
        throw;
    }
    uPromjeni_ = false;
}

// Before a receipt note is closed its invoice figures are written from the items. Other classes, a
// header still being edited, and headers outside the VAT condition go directly to the inherited
// closing.
void TfrmNabavaKnjizenje::mnuZakljuciDokumentClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    const bool zakljuciv = !id.isEmpty() && framework::StatusiKnjizenja::MozeZakljuciti(
                                                qZaglavlja->FieldByName("StatusKnjizenja").AsString());
    // The incoming invoice is written from the lines only for a user who may write the document.
    if (zakljuciv && !SmijePisatiDokumente())
        return;
    if (zakljuciv && qZaglavlja->State() == ado::dsBrowse && klasa() == QLatin1String("Prijemni list") &&
        UvjetPDVa()) {
        dokument().UpisiUlazniRacunIzStavaka(id);
        // The figures were written past the dataset, so the record is read again before the
        // inherited step works with it.
        qZaglavlja->RefreshRecord();
    }
    TfrmSkladisnoKnjizenje::mnuZakljuciDokumentClick();
}

void TfrmNabavaKnjizenje::btKnjigaURAClick() {
    if (!qZaglavlja->Active())
        return;
    TfrmNabavaKnjizenjeURA d(*this);
    d.setWindowTitle(NaslovDijaloga(d.windowTitle()));
    framework::ShowModal(d);
}

// Keeps a header cost consistent when one of its three figures is typed: the rule writes the
// others into the same row, and the raised flag stops those writes from coming back here.
void TfrmNabavaKnjizenje::PromjenaTroskaZaglavlja(Trosak t, int polje) {
    if (uPromjeni_ || !ado::InEditModes(qZaglavlja->State()))
        return;
    uPromjeni_ = true;
    try {
        PravilaNabavnogDokumenta::UpisiTrosakZaglavljaUSlog(*qZaglavlja, t, static_cast<PoljeTroska>(polje));
    } catch (...) {
        uPromjeni_ = false;
        throw;
    }
    uPromjeni_ = false;
}

// Spreads a typed invoice total over the header's columns, using the cost percentages and, where
// there are items, their VAT bases.
void TfrmNabavaKnjizenje::PromjenaUkupnogIznosa() {
    if (uPromjeni_ || !ado::InEditModes(qZaglavlja->State()))
        return;
    uPromjeni_ = true;
    try {
        const bool uvjet = UvjetPDVa();
        // Read before anything is written, so the split works with the percentages as they stood
        // when the total was typed.
        std::array<double, kBrojTroskova> posto{};
        for (int i = 0; i < kBrojTroskova; ++i)
            posto[i] =
                qZaglavlja->FieldByName(PrefiksTroska(static_cast<Trosak>(i)) + QStringLiteral("Posto"))
                    .AsFloat();
        // Bases come from saved items, found by the header's ID. A header still being inserted has
        // none yet, so the split gets an empty list.
        const QList<OsnovicaStope> osnovice =
            uvjet && qZaglavlja->State() != ado::dsInsert
                ? dokument().OsnoviceStavaka(qZaglavlja->FieldByName("ID").AsString())
                : QList<OsnovicaStope>();
        // The split is calculated once, in full, before the first column is set; the writes in the
        // loop cannot influence the later amounts.
        for (const IznosStupca& u : RazdiobaUkupnogIznosa(UlazniRacunIzSloga(*qZaglavlja), osnovice, uvjet,
                                                          qZaglavlja->FieldByName("Datum").AsDate(), posto))
            qZaglavlja->FieldByName(u.stupac).SetAsCurrency(u.iznos);
    } catch (...) {
        uPromjeni_ = false;
        throw;
    }
    uPromjeni_ = false;
}

void TfrmNabavaKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterInsert(d);
    // The lock is decided anew for the empty item; the one left in place belongs to the item that
    // was current before.
    PodesiZakljucavanjeProdajneCijene();
    const bool staroGo = Go;
    Go = false;
    CijeneStavke c;
    // No goods yet, no input VAT: the goods' choice gives the rate.
    c.NoviUlazniPDVPosto = ulazniPDVPosto_ = 0;
    prikaziUlazniPDV();
    // A new item takes the header's cost percentages: the invoice's costs spread by item value.
    for (int i = 0; i < kBrojTroskova; ++i)
        c.troskovi[i].posto =
            qZaglavlja->FieldByName(PrefiksTroska(static_cast<Trosak>(i)) + QStringLiteral("Posto"))
                .AsFloat();
    // Written with Go off, so filling the blank row does not start a recalculation for each field.
    UpisiCijeneUSlog(d, c);
    Go = staroGo;
    pnlZadnjaCijena->setTitle(QStringLiteral("Zadnja cijena"));
    lblZadnjaCijena->clear();
}

void TfrmNabavaKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qZaglavljaAfterInsert(d);
    const bool prije = uPromjeni_;
    // Defaults are not typed values: with the flag up, handlers such as PromjenaUlaznogRacuna
    // ignore them.
    uPromjeni_ = true;
    try {
        // The invoice is dated today when the period is complete, as the delivery is; its book is the
        // user's default one of the ledger, else the book of incoming invoices a new installation
        // ships.
        if (!d.FieldByName("DatumDopreme").IsNull())
            d.FieldByName("URDatum").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        d.FieldByName("URKnjigaID").SetValue(dokument().ZadanaKnjigaURA());
        // Asks the edit to show the field again, since the date was written to the dataset and not
        // typed into the edit.
        meURDatum->PrikaziPolje();
    } catch (...) {
        uPromjeni_ = prije;
        throw;
    }
    uPromjeni_ = prije;
}

// The invoice's own date and due date from the invoice date typed on the header ("Datum
// računa:"), written without their change rules.
void TfrmNabavaKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The inherited checks come first; if they stop the post by an exception, the invoice dates
    // are not touched.
    TfrmSkladisnoKnjizenje::qZaglavljaBeforePost(d);
    const bool prije = uPromjeni_;
    uPromjeni_ = true;
    try {
        PravilaNabavnogDokumenta::UpisiDatumeRacuna(d);
    } catch (...) {
        uPromjeni_ = prije;
        throw;
    }
    uPromjeni_ = prije;
}

// Copies the document date to the delivery and invoice dates when the user leaves the date edit.
// Exits that come while the entry panel is off screen are ignored, as nobody has typed then.
void TfrmNabavaKnjizenje::meDatumExit() {
    if (!qZaglavlja->Active() || !ado::InEditModes(qZaglavlja->State()) || !pnlZaglavljaUnos->isVisible())
        return;
    try {
        ado::TField& datum = qZaglavlja->FieldByName("Datum");
        if (datum.IsNull())
            return;
        // The test is against the year of today's clock. A date in the current year is copied; a
        // date in any other year changes nothing and shows the notice.
        if (datum.AsDateTime().date().year() == QDate::currentDate().year()) {
            qZaglavlja->FieldByName("DatumDopreme").SetValue(datum.Value());
            qZaglavlja->FieldByName("URDatum").SetValue(datum.Value());
            meDatumDopreme->PrikaziPolje();
            meURDatum->PrikaziPolje();
        } else {
            ShowMessage(QStringLiteral(
                "Pazite da pravilno unesete datum ulaznog računa, jer se on u ovom slučaju ne inicijalizira "
                "automatski!\r\nAko je datum računa iz tekuće godine onda trebate prebaciti datume knjiženja "
                "u "
                "postavkama na tekuću godinu:\r\nProgram - Program - Moje postavke i podignite godinu i "
                "datume "
                "knjiženja\r\nKnjiženje ulaznih računa iz tekuće godine sa datumom iz prošle godine nije "
                "korektno!"));
        }
    } catch (const std::exception&) {
        // The dates are only a convenience: a failure leaves them as they are.
    }
}

// The counterpart of meDatumExit, going from the invoice date to the delivery and
// accompanying-document dates.
void TfrmNabavaKnjizenje::meURDatumExit() {
    if (!qZaglavlja->Active() || !ado::InEditModes(qZaglavlja->State()) || !pnlZaglavljaUnos->isVisible())
        return;
    try {
        ado::TField& racun = qZaglavlja->FieldByName("URDatum");
        ado::TField& datum = qZaglavlja->FieldByName("Datum");
        if (racun.IsNull() || datum.IsNull())
            return;
        // Here the two dates of the document are compared with each other and the clock plays no
        // part. A December invoice posted in January falls into different years, so nothing is
        // copied and the notice appears.
        if (racun.AsDateTime().date().year() == datum.AsDateTime().date().year()) {
            qZaglavlja->FieldByName("DatumDopreme").SetValue(racun.Value());
            qZaglavlja->FieldByName("UlazniDokumentDatum").SetValue(racun.Value());
            meDatumDopreme->PrikaziPolje();
            meUDDatum->PrikaziPolje();
        } else {
            ShowMessage(QStringLiteral(
                "Datum ulaznog računa je različit od datuma knjiženja!\r\nAko je datum računa iz tekuće "
                "godine "
                "onda trebate prebaciti datume knjiženja u postavkama na tekuću godinu:\r\nProgram - Program "
                "- "
                "Moje postavke i podignite godinu i datume knjiženja\r\nKnjiženje ulaznih računa iz tekuće "
                "godine sa datumom iz prošle godine nije korektno!"));
        }
    } catch (const std::exception&) {
        // As above.
    }
}

void TfrmNabavaKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qStavkeAfterEdit(d);
    PodesiZakljucavanjeProdajneCijene();
    // qStavkeAfterScroll leaves the rate alone during editing, so it is loaded once here, at the
    // start, as the basis for what the user types next.
    ucitajUlazniPDV();
}

// Sets ulazniPDVPosto_ for the current item. The rate is worked out from the item's own prices,
// with the goods' rate on the document's date as further input, or none while no goods are chosen.
void TfrmNabavaKnjizenje::ucitajUlazniPDV() {
    if (qStavke->Active() && !qStavke->IsEmpty() && qZaglavlja->Active() && !qZaglavlja->IsEmpty()) {
        const QString roba = qStavke->FieldByName("RobaID").AsString();
        ulazniPDVPosto_ = UlazniPDVPostoStavke(
            CijeneIzSloga(*qStavke),
            roba.isEmpty() ? std::nullopt
                           : dokument().UlaznaStopaRobe(roba, qZaglavlja->FieldByName("Datum").AsDate()));
    }
    // Reached without a current row too, where the display method then empties the edit.
    prikaziUlazniPDV();
}

void TfrmNabavaKnjizenje::prikaziZadnju(const QString& naslov, const ZadnjaCijena& z) {
    pnlZadnjaCijena->setTitle(naslov);
    // All values go into one arg call, so they are inserted in a single pass and a percent sign in
    // the text is not taken for a place marker. The final trim removes the blank left when there
    // is no date.
    lblZadnjaCijena->setText(
        QStringLiteral("%1 cijena %2, rabat %3%, nabavna %4, RUC %5%, MPC %6")
            .arg(
                z.datum.isValid() ? z.datum.toString(QStringLiteral("d.M.yyyy.:")) : QString(),
                shell::FormatirajIznos(z.UlaznaCijena, 4),
                shell::FormatirajIznos(static_cast<long double>(z.UlazniRabatPosto), 2),
                shell::FormatirajIznos(z.UlaznaNabavnaCijena, 4),
                shell::FormatirajIznos(static_cast<long double>(z.RUCPosto), 2),
                shell::FormatirajIznos(z.CijenaSPDV != Currency() ? z.CijenaSPDV : z.ProdajnaCijenaSPDVom, 2))
            .trimmed());
}

// Empties the panel and zadnja_ first, so each early return leaves them blank and not filled from
// another item. zapisiCjenik later takes the old prices for the price-change record from zadnja_.
void TfrmNabavaKnjizenje::PrikaziZadnjuCijenu() {
    zadnja_ = {};
    pnlZadnjaCijena->setTitle(QStringLiteral("Zadnja cijena"));
    lblZadnjaCijena->clear();
    if (!qStavke->Active() || qStavke->IsEmpty() || !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    // The item's own ID goes along with the request, which lets the rules tell this item from
    // earlier ones with the same goods.
    const ZadnjeCijeneStavke z = dokument().ZadnjeCijene(
        qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), qFilter->FieldByName("ID").AsString(), roba,
        qZaglavlja->FieldByName("Datum").AsDateTime().date(), qStavke->FieldByName("ID").AsString());
    for (const QString& g : z.greske)
        ShowMessage(g);
    // Price list first, earlier items second: when both are found the items overwrite the title,
    // the text and zadnja_.
    if (z.izCjenika.nadjena) {
        zadnja_ = z.izCjenika;
        prikaziZadnju(QStringLiteral("Zadnja cijena (cjenik)"), z.izCjenika);
    }
    if (z.izStavki.nadjena) {
        zadnja_ = z.izStavki;
        prikaziZadnju(QStringLiteral("Zadnja cijena (stavke)"), z.izStavki);
    }
}

// Fills the item after a choice of goods: lock, last prices, tax, and a proposal of prices that
// has already been through the rules. The steps below build up the request from header, kind and
// item.
void TfrmNabavaKnjizenje::promjenaRobe() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // Marks this item's panel as handled, so a later scroll event for the same item does not query
    // again.
    zadnjaStavka_ = qStavke->FieldByName("ID").AsString();
    PodesiZakljucavanjeProdajneCijene();
    OdabirRobe o;
    o.robaID = qStavke->FieldByName("RobaID").AsString();
    // Emptied goods clear the last-price panel only; the prices typed so far stay in the row.
    if (o.robaID.isEmpty()) {
        zadnja_ = {};
        pnlZadnjaCijena->setTitle(QStringLiteral("Zadnja cijena"));
        lblZadnjaCijena->clear();
        return;
    }
    o.radnaOrganizacijaID = radnaOrganizacija();
    o.poslovnaJedinicaID = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    o.dokumentID = qFilter->FieldByName("ID").AsString();
    o.stavkaID = qStavke->FieldByName("ID").AsString();
    o.datum = qZaglavlja->FieldByName("Datum").AsDateTime();
    o.inventura = klasa() == QLatin1String("Inventura");
    o.jedinica = svojstvaJedinice();
    o.masa = masaPravila();
    // Must come before uvjeti two lines below, which copies this member into the request.
    roUSustavuPDV = funkcije::USustavuPDVaNaDan(*qStavke->Connection(), radnaOrganizacija(), o.datum);
    o.uvjeti = uvjeti();
    const PrijedlogStavke p = dokument().PredloziStavku(o, CijeneIzSloga(*qStavke));
    for (const QString& g : p.greske)
        ShowMessage(g);
    // Without a proposal the row and the last-price panel both stay as they were, which is why the
    // panel is cleared only after this test.
    if (!p.ima)
        return;
    zadnja_ = {};
    pnlZadnjaCijena->setTitle(QStringLiteral("Zadnja cijena"));
    lblZadnjaCijena->clear();
    if (p.izCjenika.nadjena) {
        zadnja_ = p.izCjenika;
        prikaziZadnju(QStringLiteral("Zadnja cijena (cjenik)"), p.izCjenika);
    }
    if (p.izStavki.nadjena) {
        zadnja_ = p.izStavki;
        prikaziZadnju(QStringLiteral("Zadnja cijena (stavke)"), p.izStavki);
    }
    // Only the tax references are written here; their change handlers have to stay quiet because
    // the proposed prices follow in one piece.
    const bool staroGo = Go;
    Go = false;
    qStavke->FieldByName("PorezNaDodanuVrijednostID").SetValue(p.porezNaDodanuVrijednostID);
    if (o.jedinica.porezNaPotrosnju)
        qStavke->FieldByName("PorezNaPotrosnjuID").SetValue(p.porezNaPotrosnjuID);
    Go = staroGo;
    // Set before upisiStavku, which ends by showing this member in the rate edit.
    ulazniPDVPosto_ = p.cijene.NoviUlazniPDVPosto;
    upisiStavku(p.cijene);
}

void TfrmNabavaKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    // The stock line's own price edit is not the purchase item's: the chain is already in the row.
    framework::TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    // Abort leaves by an exception, so the item is not posted when the document's status forbids
    // changes.
    if (!StatusKnjizenjaOK())
        ado::Abort();
    // Read from the row being posted, so the check sees what will be saved and not what the panel
    // shows.
    const CijeneStavke c = CijeneIzSloga(d);
    const framework::Odbijanje o =
        PravilaNabavnogDokumenta::ProvjeriStavku(d.FieldByName("RobaID").AsString(), c);
    // The refusal names a field; goods lead to the goods edit, and any other field leads to the
    // quantity.
    if (o)
        odbij(o.poruka, o.polje == QLatin1String("RobaID") ? static_cast<QWidget*>(leRobaNaziv)
                                                           : static_cast<QWidget*>(dbeKolicina));
    const bool staroGo = Go;
    Go = false;
    try {
        // Completes the row for saving, with the direction of the stock movement as input. Go is
        // off because the quantities and amounts set now are final and must not pass through the
        // chain again.
        dokument().PripremiStavku(d, povratDobavljacu(), ulazni());
    } catch (...) {
        Go = staroGo;
        throw;
    }
    Go = staroGo;
}

void TfrmNabavaKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    // Read before the inherited step, so the work below refers to the posted item even if that
    // step moves or refreshes the dataset.
    const QString id = d.FieldByName("ID").AsString();
    const QString roba = d.FieldByName("RobaID").AsString();
    const QString naziv = d.FieldByName("RobaNaziv").AsString();
    const Currency nova = d.FieldByName("ProdajnaCijenaSPDVom").AsCurrency();
    const Currency novaBez = d.FieldByName("ProdajnaCijenaBezPDVa").AsCurrency();
    TfrmSkladisnoKnjizenje::qStavkeAfterPost(d);
    // Stock-taking and returns to a supplier do not set selling prices, so both are kept away from
    // the price list and from the product costs.
    if (klasa() != QLatin1String("Inventura") && !povratDobavljacu()) {
        // The price list comes before the product costs and before the panel is refilled:
        // zapisiCjenik still needs the prices from before this change in zadnja_.
        zapisiCjenik(id, roba, naziv, nova, novaBez);
        obradiCijeneProizvoda(roba);
    }
    zadnjaStavka_ = id;
    PrikaziZadnjuCijenu();
    // The kind can switch off the work on the goods record; that also skips the commission check
    // further down, because both share this return.
    if (qFilter->FieldByName("NabavaNeInicijalizirajDobavljacaURobi").AsInteger() == 1 || roba.isEmpty())
        return;
    // The document's supplier as the goods' initial one, and the goods' commission mark against the kind's.
    auto& conn = *qStavke->Connection();
    const DobavljacRobe r = dokument().Dobavljac(roba);
    if (!r.ima)
        return;
    // A document without a partner leaves the goods' supplier alone, and the commission check
    // still takes place.
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    if (!partner.isEmpty())
        funkcije::AzurirajInicijalnogDobavljaca(conn, roba, naziv, r.dobavljacID, r.dobavljac, partner,
                                                dokument().NazivPartnera(partner));
    const bool komisionaRoba = r.komisiona;
    // On a commission receipt, goods without the mark go to the update; on any other kind, marked
    // goods only bring a warning and the item stays posted.
    if (qFilter->FieldByName("KomisioniPrijemniList").AsInteger() == 1) {
        if (!komisionaRoba)
            funkcije::AzurirajKomisionuRobu(conn, roba, naziv, false);
    } else if (komisionaRoba) {
        ShowMessage(
            QStringLiteral("Upozoravamo Vas da je izabrana roba u postavkama označena kao komisiona!"));
    }
}

// Decides with the user which price lists take the item's price, then writes prices and the
// optional price-change record together. The item is already posted by now, so declining or
// failing here does not undo it.
void TfrmNabavaKnjizenje::zapisiCjenik(const QString& id, const QString& roba, const QString& naziv,
                                       Currency nova, Currency novaBez) {
    auto& conn = *qStavke->Connection();
    const QString ro = radnaOrganizacija();
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDateTime().date();
    PravilaNabavnogDokumenta pravila(conn);
    const bool neAzuriraj = qFilter->FieldByName("NeAzurirajCijenuUProdajnomCjeniku").AsInteger() == 1;
    bool pisi = !neAzuriraj;
    // A kind that does not update the list still has to deal with goods that have no current
    // price. Goods with a price skip this block and get only their cost updated; for the rest the
    // user is asked, unless the kind treats them as raw material without a selling price.
    if (neAzuriraj && !pravila.TrenutnaCijenaUCjeniku(pj, roba, datum).ima) {
        const bool repromaterijal =
            qFilter->FieldByName("ZaRepromaterijalNeIzracunavajProdajnuCijenu").AsInteger() == 1 &&
            pravila.JeRepromaterijal(roba);
        pisi =
            !repromaterijal &&
            framework::AskedYes(QStringLiteral("Ovaj dokument ne ažurira cijenu u prodajnom cjeniku.\r\n\r\n"
                                               "Želite li ipak dodati cijenu za ") +
                                naziv + QStringLiteral(" u prodajni cjenik?"));
    }
    if (!pisi) {
        // The current price keeps its selling prices and takes this receipt's cost and margin.
        pravila.AzurirajNabavnuCijenuUCjeniku(pj, id);
        return;
    }
    // Newer lists not yet valid, each on its own answer; then the valid list.
    QStringList noviji;
    // One question for each newer list, so the user can take some and leave others. Only the lists
    // answered with yes are collected.
    for (const auto& c : pravila.NovijiCjenici(pj, datum))
        if (framework::AskedYes(
                QStringLiteral("Postoji cjenik novijeg datuma (") +
                c.datum.toString(QStringLiteral("dd.MM.yyyy")) +
                QStringLiteral(") od trenutno važećeg cjenika.\r\nŽelite zapisati cijenu i u taj "
                               "cjenik?")))
            noviji << c.id;
    // With no newer list chosen the valid list is taken without a question. Once at least one was
    // chosen, the valid list needs its own yes.
    bool uVazeci = noviji.isEmpty() ||
                   framework::AskedYes(QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u "
                                                      "važeći cjenik?"));
    if (uVazeci) {
        // Compares this item with the receipt behind the current price. Kasnija drops the valid
        // list, IstiDatum leaves it to the user, while Ranija and Nema let it through.
        const auto sukob = pravila.ProvjeriCijenuUCjeniku(pj, id);
        const QString stara = shell::FormatirajIznos(sukob.cijenaSPDV, 2) + QStringLiteral(" (") +
                              shell::FormatirajIznos(sukob.cijena, 2) + QStringLiteral(")");
        // Compared at two decimals, as the price is shown: 12.499 and 12.50 both round to 12.50,
        // so no message about a changed price appears.
        const bool razlikaSPDV = sukob.cijenaSPDV.roundedTo(2) != nova.roundedTo(2);
        switch (sukob.vrsta) {
        case PravilaNabavnogDokumenta::SukobCijene::Kasnija:
            // A later receipt set the current price: this one does not replace it.
            if (razlikaSPDV)
                ShowMessage(QStringLiteral(
                                "INFO:\r\n\r\nOvom promjenom niste promijenili trenutnu prodajnu cijenu koja "
                                "iznosi: ") +
                            stara);
            uVazeci = false;
            break;
        case PravilaNabavnogDokumenta::SukobCijene::IstiDatum:
            uVazeci = framework::AskedYes(
                QStringLiteral(
                    "Pozor!\r\nPostoji cijena sa istim datumom u cjeniku.\r\nTrenutna prodajna cijena je: ") +
                stara + QStringLiteral("\r\nŽelite da cijena s ove primke: ") +
                shell::FormatirajIznos(nova, 2) + QStringLiteral(" (") + shell::FormatirajIznos(novaBez, 2) +
                QStringLiteral(")\r\npostane nova prodajna cijena u cjeniku?"));
            break;
        case PravilaNabavnogDokumenta::SukobCijene::Ranija:
            // Replacing an older price needs no consent; the message only reports the old and the
            // new figure.
            if (razlikaSPDV)
                ShowMessage(QStringLiteral("Promijenili ste dosadašnju prodajnu cijenu!\r\nStara cijena: ") +
                            shell::FormatirajIznos(sukob.cijenaSPDV, 2) +
                            QStringLiteral("     -     NOVA cijena: ") + shell::FormatirajIznos(nova, 2));
            break;
        case PravilaNabavnogDokumenta::SukobCijene::Nema:
            break;
        }
    }
    // The valid list may have dropped out above. If a newer one was chosen the work goes on for it
    // alone, otherwise nothing is left to write.
    if (noviji.isEmpty() && !uVazeci)
        return;
    // The price-change record of the stock the old price applied to, asked before anything is
    // written so that the prices and the record are one transaction.
    std::optional<PravilaNabavnogDokumenta::ZapisnikPromjene> zapisnik;
    const auto staraUCjeniku = pravila.TrenutnaCijenaUCjeniku(pj, roba, datum);
    // A zero price asks for no record. Otherwise the rules compare the price in the valid list
    // with the new one and decide for this organisation and class.
    if (nova != Currency() && pravila.TrebaZapisnik(ro, klasa(), staraUCjeniku.CijenaSPDV, nova)) {
        TfrmPorukaInputZapisnik dlg(this);
        dlg.lblRoba->setText(QStringLiteral("Za ") + naziv);
        // The quantity found by the rules is only offered; the one in the dialog when it is
        // confirmed goes into the record.
        dlg.edtKolicina->setText(shell::FormatirajIznos(pravila.KolicinaZaZapisnik(ro, pj, id), 3));
        // Cancelling leaves zapisnik empty, and the prices are still written, just without a
        // record.
        if (framework::ShowModal(dlg) == framework::mrOk) {
            // The last-price panel's figures, else the valid list's.
            zapisnik = PravilaNabavnogDokumenta::ZapisnikIz(dlg.Kolicina(), zadnja_, staraUCjeniku);
        }
    }
    int zapisano = 0;
    try {
        const ZapisaneCijeneStavke z =
            pravila.ZapisiCijeneStavke(ro, pj, id, noviji, uVazeci, !neAzuriraj, zapisnik);
        // A refusal by the rules comes back as a value, a failure of the database as an exception.
        // Both end in the same message and skip the refresh of open lists.
        if (z.odbijanje) {
            ShowMessage(QStringLiteral("Greška pri upisu u prodajni cjenik!\r\n\r\n") + z.odbijanje.poruka);
            return;
        }
        zapisano = z.zapisano;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Greška pri upisu u prodajni cjenik!\r\n\r\n") +
                    QString::fromUtf8(e.what()));
        return;
    }
    if (zapisano > 0 && zapisnik) {
        auto* p = new framework::TfrmProgressMali(this);
        // The notice is not modal and deletes itself on closing. The timer is bound to the window,
        // so if the user closes it within the second, nothing is called on a deleted object.
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->setWindowTitle(QStringLiteral("WELMO - Generiranje zapisnika"));
        p->Label1->setText(QStringLiteral("Zapisnik o promjeni cijena je generiran"));
        p->Progress->setVisible(false);
        p->show();
        QTimer::singleShot(1000, p, &QWidget::close);
    }
    // Open price lists hold their rows in memory and would show the old prices until they are
    // queried again.
    if (zapisano > 0)
        OsvjeziOtvoreneCjenike();
    if (grdStavke)
        grdStavke->setFocus();
}

void TfrmNabavaKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    const PravilaNabavnogDokumenta pravila(*qStavke->Connection());
    // The question is asked only when the item supports a valid price. A no leaves by Abort before
    // the inherited step, so nothing has been changed by then.
    if (pravila.StavkaDrziVazecuCijenu(d.FieldByName("ID").AsString()) &&
        !framework::AskedYes(QStringLiteral("Brišete važeću cijenu.\r\nŽelite obrisati ovu cijenu?")))
        ado::Abort();
    TfrmSkladisnoKnjizenje::qStavkeBeforeDelete(d);
}

void TfrmNabavaKnjizenje::OsvjeziOtvoreneCjenike() {
    // Goes through the open windows and picks the price lists by their type. A list whose item
    // dataset is closed is passed over, as it reads the new prices when it is opened.
    const QList<QWidget*> forme = framework::shellHooks().OtvoreneForme();
    for (QWidget* w : forme)
        if (auto* c = dynamic_cast<masterdata::TfrmFakturiranjeProdajniCjenik*>(w))
            if (c->qStavke && c->qStavke->Active())
                c->qStavke->Requery();
}

// The class named "Nabava" is the return to the supplier; receipts carry the class "Prijemni
// list". Posting, the form's layout and the price list all depend on this test.
bool TfrmNabavaKnjizenje::povratDobavljacu() const {
    return klasa() == QLatin1String("Nabava");
}

// Runs after the inherited layout, since it corrects captions, columns and the quantity field
// which that step sets for stock documents.
void TfrmNabavaKnjizenje::PrilagodiFormuVrstiDokumenta() {
    TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta();
    if (povratDobavljacu()) {
        // A return is typed as a receipt is (supplier price, discount, VAT); it leaves the stock on save.
        dbeKolicina->SetDataField(QStringLiteral("UlaznaKolicina"));
        pnlUlazniBrojke->setVisible(true);
        if (qStavke->Active()) {
            const ado::TFieldLayoutBatch jednom(*qStavke);
            // The outgoing columns are hidden and the incoming ones shown in their place, because
            // a return is entered through the incoming fields and turned into an outgoing movement
            // by PripremiStavku.
            for (const char* f : {"IzlaznaKolicina", "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos"})
                qStavke->FieldByName(QLatin1String(f)).SetVisible(false);
            const std::pair<const char*, const char*> stupci[] = {{"UlaznaKolicina", "Količina"},
                                                                  {"UlaznaCijena", "Cijena"},
                                                                  {"UlazniRabatPosto", "Rabat %"},
                                                                  {"UlaznaNabavnaCijenaIznos", "Iznos"}};
            for (const auto& [polje, naslov] : stupci) {
                qStavke->FieldByName(QLatin1String(polje)).SetDisplayLabel(QString::fromUtf8(naslov));
                qStavke->FieldByName(QLatin1String(polje)).SetVisible(true);
            }
        }
    }
    if (!qZaglavlja->Active())
        return;
    // The purchasing header grid after the stock form's captions for the kind: the status letter,
    // date, number and supplier, the incoming invoice, the accompanying document; the audit
    // columns are not shown.
    const std::pair<const char*, const char*> stupci[] = {{"StatusKnjizenja", "SK"},
                                                          {"Datum", "Datum"},
                                                          {"Broj", "Broj"},
                                                          {"PoslovniPartner", "Poslovni partner"},
                                                          {"URBroj", "UR - Broj"},
                                                          {"URDatum", "UR - Datum"},
                                                          {"URUkupniIznos", "UR - Iznos"},
                                                          {"UlazniDokumentNaziv", "Ulazni dok."},
                                                          {"UlazniDokumentBroj", "Ulazni dok. br."},
                                                          {"UlazniDokumentDatum", "Ulazni dok. datum"}};
    int mjesto = 0;
    for (const auto& [polje, naslov] : stupci) {
        ado::TField* f = qZaglavlja->FindField(QLatin1String(polje));
        if (!f)
            continue;
        // The position advances only for columns that exist, so a column missing from the
        // statement leaves no gap. The order of the table is the order in the grid.
        f->SetIndex(mjesto++);
        f->SetDisplayLabel(QString::fromUtf8(naslov));
        f->SetVisible(true);
    }
    if (ado::TField* f = qZaglavlja->FindField(QStringLiteral("URUkupniIznos")))
        f->SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    for (const char* polje : {"InsertUser", "InsertTime", "UpdateUser", "UpdateTime"})
        if (ado::TField* f = qZaglavlja->FindField(QLatin1String(polje)))
            f->SetVisible(false);
}

// Only receipt notes are handled here; the other classes use the inherited posting. The checks run
// from cheap to costly: status, invoice data, the user's right, and then the ledger run.
void TfrmNabavaKnjizenje::mnuKnjiziUFinancijskoClick() {
    if (klasa() != QLatin1String("Prijemni list")) {
        TfrmSkladisnoKnjizenje::mnuKnjiziUFinancijskoClick();
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString status = qZaglavlja->FieldByName("StatusKnjizenja").AsString();
    // An empty status, Z or R may be posted. Any other status ends the command without a message.
    if (!status.isEmpty() && status != QLatin1String("Z") && status != QLatin1String("R"))
        return;
    KnjizenjeZaglavlja k;
    k.dokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    // The rules get only whether each piece is present and not its value, so a total of 0 that was
    // entered counts as present.
    k.imaKnjigu = !qZaglavlja->FieldByName("URKnjigaID").IsNull();
    k.imaDatum = !qZaglavlja->FieldByName("URDatum").IsNull();
    k.imaDatumDokumenta = !qZaglavlja->FieldByName("URDatumDokumenta").IsNull();
    k.imaUkupniIznos = !qZaglavlja->FieldByName("URUkupniIznos").IsNull();
    // Every missing piece of the invoice is named before the command ends.
    const QList<framework::Odbijanje> odbijanja = dokument().ProvjeriKnjizenje(k);
    for (const framework::Odbijanje& o : odbijanja)
        ShowMessage(o.poruka);
    if (!odbijanja.isEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    funkcije::ZahtjevKnjizenja z;
    z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
    z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    z.PrikaziPoruke = true;
    // Both ends of the period are the document's own date, and the header ID is given too, so the
    // request is for this single document.
    z.OdDatuma = z.DoDatuma = qZaglavlja->FieldByName("Datum").AsDate();
    // The receipt notes' run of the general ledger; unset, it names itself and nothing is posted.
    const int proknjizeno = funkcije::RutineKnjizenja::instance().Pokreni(
        QString::fromLatin1(funkcije::kKnjiziPrijemneListove), z);
    // Fewer than one posted document counts as failure. The headers are read again only after
    // success, since only then can their status have changed.
    if (proknjizeno < 1) {
        ShowMessage(QStringLiteral("Prijemni list nije proknjižen."));
        return;
    }
    ShowMessage(QStringLiteral("Prijemni list je proknjižen."));
    osvjeziZaglavlja();
}

void TfrmNabavaKnjizenje::btnPregledClick() {
    // The kind says how much the plain print shows.
    VarijantaIspisa v;
    if (qFilter->Active() && !qFilter->IsEmpty()) {
        // The quantity-only mark is tested first and wins when a kind carries both marks. With
        // neither, the variant's default values apply.
        if (qFilter->FieldByName("NabavaIspisSamoKolicineBezIznosa").AsInteger() == 1)
            v = {false, false, false};
        else if (qFilter->FieldByName("NabavaIspisSamoNabavneCijene").AsInteger() == 1)
            v = {true, false, false};
    }
    Ispisi(v);
}

// Builds the document as HTML and opens it in the report window. The right is checked before
// anything else, so a user without it does not get an empty report.
void TfrmNabavaKnjizenje::Ispisi(const VarijantaIspisa& v) {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Nabava"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    const PravilaNabavnogDokumenta p(*qZaglavlja->Connection());
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nabava - ") + naziv);
    // Filled by IspisHTML as a second result and handed to the report window below as its default
    // address.
    QString email;
    framework::izvjestaj::RepWrite(
        p.IspisHTML(qZaglavlja->FieldByName("ID").AsString(), naziv, v, OkruzenjeIspisaIzSesije(), &email));
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // RepEnd may return no window; the settings are made only when there is one to receive them.
    if (framework::izvjestaj::TfrmIzvjestaj* w = framework::izvjestaj::RepEnd(this, false)) {
        w->FDefaultEmail = email;
        w->FFooter = QStringLiteral(" ");
        w->FMarginTop = w->FMarginBottom = QStringLiteral("0.39370");
    }
}

void TfrmNabavaKnjizenje::btZavisniTroskoviClick(bool zaglavlje) {
    TfrmNabavaKnjizenjeTroskovi dlg(this, zaglavlje ? dsZaglavlja : dsStavke, !zaglavlje);
    dlg.setWindowTitle(NaslovDijaloga(dlg.windowTitle()));
    framework::ShowModal(dlg);
    // Only the header's button shows totals in its caption, so only that one has to be refreshed
    // after the dialog.
    if (zaglavlje)
        PrikaziTroskoveZaglavlja();
}

// Puts the sum of all costs on the button. Costs of 2 % with 0.50 and 3 % with 0.25 show as 5.00 %
// and 0.7500. Without a current header both sums stay at zero.
void TfrmNabavaKnjizenje::PrikaziTroskoveZaglavlja() {
    long double posto = 0;
    Currency cijena;
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty())
        for (int i = 0; i < kBrojTroskova; ++i) {
            const QString t = PrefiksTroska(static_cast<Trosak>(i));
            posto += qZaglavlja->FieldByName(t + QStringLiteral("Posto")).AsFloat();
            cijena += qZaglavlja->FieldByName(t + QStringLiteral("Cijena")).AsCurrency();
        }
    btZavisniTroskovi->setText(QStringLiteral("Zavisni troškovi: ") + shell::FormatirajIznos(posto, 2) +
                               QStringLiteral(" % / ") + shell::FormatirajIznos(cijena, 4) +
                               QStringLiteral(" ..."));
}

void TfrmNabavaKnjizenje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qZaglavljaAfterScroll(d);
    PrikaziTroskoveZaglavlja();
}

void TfrmNabavaKnjizenje::qZaglavljaAfterPost(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qZaglavljaAfterPost(d);
    // Saving changes the costs without any scrolling, so the caption is brought up to date here as
    // well.
    PrikaziTroskoveZaglavlja();
}

// Finds a selling price by way of a discount. The dialog gets the item's present gross price and
// the discount of the goods' classifier as its starting values.
void TfrmNabavaKnjizenje::btnUnosProdajniRabatClick() {
    if (!qStavke->Active())
        return;
    const double rabat = dokument().RabatKlasifikatora(qStavke->FieldByName("RobaID").AsString());
    TfrmNabavaKnjizenjeUnosProdajniRabat dlg(this, qStavke->FieldByName("ProdajnaCijenaSPDVom").AsFloat(),
                                             rabat);
    // The dialog can be opened on an item at rest, but its result is used only while the item is
    // being edited. The write passes through the field's handler, so the margin follows, unless
    // the selling side is locked.
    if (framework::ShowModal(dlg) == framework::mrOk && ado::InEditModes(qStavke->State()))
        qStavke->FieldByName("ProdajnaCijenaSPDVom")
            .SetAsCurrency(LanacNabavneCijene::ZaokruziNa(2, dlg.CijenaSPDVom()));
    dbeRabatPosto->setFocus();
}

// The grain dialog writes through dsStavke, so it needs an item already in edit mode. Goods for
// which the rules have no grain data end the call silently.
void TfrmNabavaKnjizenje::btnKaloZitaClick() {
    if (!qStavke->Active() || !ado::InEditModes(qStavke->State()))
        return;
    const ZitoRobe r = dokument().Zito(qStavke->FieldByName("RobaID").AsString());
    if (!r.ima)
        return;
    TfrmNabavaKnjizenjeUnosUlazneKolicineZita dlg(this, dsStavke, r.susenje, r.kaloKodPovrata,
                                                  r.jedinicaMjere);
    framework::ShowModal(dlg);
}

} // namespace goods::nabava
