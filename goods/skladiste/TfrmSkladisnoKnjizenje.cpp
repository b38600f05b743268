/*
 * Drives the stock posting form, where a list of document headers and the lines of the chosen one
 * are entered, checked, costed and posted. The document kind chosen in the filter steers nearly
 * everything: its class and its input flag decide which edits and columns show, which checks run
 * and which follow-up work a save does. Dataset events carry the flow from defaults on insert,
 * through recalculation on field changes and checks before posting, to costing after it. The flag
 * Go mutes the recalculation while code itself writes line fields, and ZaglavljaRequery remembers
 * that changed lines call for fresh headers. Rules and SQL come from PravilaSkladisnogDokumenta.
 */
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

#include "documents/TfrmNabavaPregledPozicija.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/NabavnaCijena.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ProvjereRobnihDokumenata.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "goods/skladiste/IspisSkladisnogDokumenta.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "goods/skladiste/TfrmProizvodnjaGeneriranjeInternePrimke.h"
#include "goods/skladiste/TfrmSkladisnoGeneriranjeDokumentaProdaje.h"
#include "goods/skladiste/TfrmSkladisnoUnosRabata.h"
#include "masterdata/PravilaVrsteDokumenta.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"
#include "shell/UslugeMreze.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUuid>
#include <algorithm>

namespace goods::skladiste {

using framework::Guard;
using framework::ShowMessage;

namespace {

// Turns an ID text into the value of a GUID parameter; the queries here that take an entity or a
// goods item pass it with ftGuid.
QVariant guidKnjizenja(const QString& id) {
    return documents::GuidParametar(id);
}

} // namespace

// The building steps depend on one another. The unit filter's query must exist before
// izgradiZaglavlje, which gives it the entity parameter, and the unit lookup must exist before
// izgradiStavke, which borrows its BeforeOpen for the goods list.
TfrmSkladisnoKnjizenje::TfrmSkladisnoKnjizenje(QWidget* owner, const QString& modul,
                                               const QString& vrijednostFiltera,
                                               const ProfilKnjizenja& profil)
    : TfrmInheritZaglavljaStavke(owner, modul, vrijednostFiltera), profil_(profil) {
    setObjectName(QStringLiteral("frmSkladisnoKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    izgradiUpite();
    izgradiFilterJedinica();
    izgradiZaglavlje();
    izgradiAkcije();
    izgradiStavke();
}

// A new rules object on the headers' connection for each call. The form keeps no copy, so a method
// needing several answers takes one object and asks it repeatedly.
PravilaSkladisnogDokumenta TfrmSkladisnoKnjizenje::model() const {
    return PravilaSkladisnogDokumenta(*qZaglavlja->Connection());
}

void TfrmSkladisnoKnjizenje::izgradiUpite() {
    qFilter->SQL.SetText(PravilaSkladisnogDokumenta::SqlVrsta(profil_.klase));
    // The statement without any added condition is kept aside. postaviVrstuDokumenta starts from
    // it each time, so switching from one class to another replaces the condition instead of
    // piling a second one on the first.
    sqlVrsta_ = qFilter->SQL.Text();
    qZaglavlja->SQL.SetText(PravilaSkladisnogDokumenta::SqlZaglavlja());
    // The parameters are read at the moment of opening, so changing the unit, the kind or the
    // period takes no more than closing and opening the query. Without a chosen kind a null value
    // is passed for it.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        PravilaSkladisnogDokumenta::PostaviParametreZaglavlja(
            *qZaglavlja,
            {radnaOrganizacija(), cmbPoslovnaJedinica->currentData().toString(),
             qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
             OdDatuma, DoDatuma, profil_.sviDatumi});
    };
    // The event set here stands in for the base class's handler, which is why that one is called
    // first. The OnChange handlers go on last, to the fields of the dataset just opened.
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovnaJedinicaID", ""},
                     {"DokumentFakturiranjaID", ""},
                     {"Datum", "Datum"},
                     {"Broj", "Broj"},
                     {"Godina", ""},
                     {"StatusKnjizenjaID", ""},
                     {"StatusKnjizenja", "Status"},
                     {"RezerviraoKorisnik", ""},
                     {"PreuzeoPravoVlasnistvaKorisnik", ""},
                     {"PoslovniPartnerID", ""},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"UlazniDokumentID", ""},
                     {"UlazniDokumentBroj", "Ul. dok. broj"},
                     {"UlazniDokumentDatum", "Ul. dok. datum"},
                     {"URUkupniIznos", "Ul. dok. iznos"},
                     {"DatumDopreme", ""},
                     {"NacinDopremeID", ""},
                     {"MjestoTroskaID", ""},
                     {"NosiocTroskaID", ""},
                     {"FakturiraID", ""},
                     {"PoNaloguID", ""},
                     {"NaTemelju", ""},
                     {"NacinPlacanjaID", ""},
                     {"Valuta", ""},
                     {"Opis", ""},
                     {"Napomena", ""},
                     {"Provizija", ""},
                     {"Popust1", ""},
                     {"Popust2", ""},
                     {"IznosUkupnoPotrazuje", ""},
                     {"DatumIzdavanja", ""},
                     {"FiskalniBroj", ""},
                     {"Zakljucen", ""},
                     {"InsertServer", ""},
                     {"InsertUser", "Unio"},
                     {"InsertTime", "Vrijeme unosa"},
                     {"UpdateUser", "Ažurirao"},
                     {"UpdateTime", "Vrijeme ažuriranja"},
                     {"NeInicijalizirajDobavljacaURobi", ""}});
        vratiHandlereZaglavlja();
    };
    qStavke->SQL.SetText(PravilaSkladisnogDokumenta::SqlStavki());
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        // The grid lays out its columns once for all the fields set here.
        {
            const ado::TFieldLayoutBatch jednom(d);
            Columns(&d, {{"ID", ""},
                         {"ZaglavljeID", ""},
                         {"RedniBroj", "Rbr"},
                         {"RobaID", ""},
                         {"RobaOznaka", "Oznaka"},
                         {"Roba", "Roba"},
                         {"RobaNaziv", ""},
                         {"RobaNaziv1", ""},
                         {"RobaNaziv2", ""},
                         {"RobaNaziv3", ""},
                         {"RobaKataloskaOznaka", ""},
                         {"RobaBarCode", ""},
                         {"RobaInicijalnaPozicijaID", ""},
                         {"RobaInicijalnaPozicija", ""},
                         {"RobaUnosPozicije", ""},
                         {"RobaDobavljacID", ""},
                         {"RobaDobavljacNaziv", ""}});
            // Quantities, prices and amounts of the lines are shown with four decimals.
            for (const QString& f : PravilaSkladisnogDokumenta::PoljaBrojki()) {
                d.FieldByName(f).SetVisible(false);
                d.FieldByName(f).SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
            }
            for (const char* f : {"PorezNaDodanuVrijednostID", "StanjeNabavno", "UlazKomada", "IzlazKomada",
                                  "LOTBroj", "Napomena", "DatumUsluge", "Opis", "NamjenaID", "InsertServer",
                                  "PorezNaDodanuVrijednostPosto"})
                d.FieldByName(QLatin1String(f)).SetVisible(false);
            // The audit columns titled as in the header list.
            for (const auto& [f, natpis] : {std::pair{"InsertUser", "Unio"},
                                            {"InsertTime", "Vrijeme unosa"},
                                            {"UpdateUser", "Ažurirao"},
                                            {"UpdateTime", "Vrijeme ažuriranja"}})
                d.FieldByName(QLatin1String(f)).SetDisplayLabel(QString::fromUtf8(natpis));
        }
        // The fit to the kind runs after the general layout above and overrides it: the number
        // columns hidden there are shown again for the side, input or output, that the kind uses.
        PrilagodiFormuVrstiDokumenta();
        vratiHandlereStavki();
    };
}

// The combo is filled only in NapuniPoslovneJedinice. It reacts to activated, which Qt raises for
// a user's choice but not for setCurrentIndex, so filling it or preselecting a unit from code does
// not reopen the lists.
void TfrmSkladisnoKnjizenje::izgradiFilterJedinica() {
    cmbPoslovnaJedinica = new QComboBox(pnlZaglavljaFilter);
    cmbPoslovnaJedinica->setObjectName(QStringLiteral("cmbPoslovnaJedinica"));
    pnlZaglavljaFilter->layout()->addWidget(
        new QLabel(QStringLiteral("Poslovna jedinica:"), pnlZaglavljaFilter));
    pnlZaglavljaFilter->layout()->addWidget(cmbPoslovnaJedinica);
    On(cmbPoslovnaJedinica, &QComboBox::activated, this, [this] { cmbPoslovnaJedinicaChange(); });
    qFilterPoslovneJedinice =
        Query(QStringLiteral("qFilterPoslovneJedinice"),
              PravilaSkladisnogDokumenta::SqlPoslovnihJedinica(profil_.zastavicaJedinice));
}

// The header.
void TfrmSkladisnoKnjizenje::izgradiZaglavlje() {
    dbeBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:");
    meDatum = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:");
    lePoslovnaJedinica = Lookup(
        pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
        {PravilaSkladisnogDokumenta::SqlPoslovnihJedinica(profil_.zastavicaJedinice), "Naziv", "Oznaka"});
    lePoslovniPartner =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerID",
               "Poslovni partner:", {PravilaSkladisnogDokumenta::SqlPoslovnihPartnera(), "Naziv1"});
    // The caption label is looked up through the form layout so that it can be shown and hidden
    // together with its edit. It may be null when the row has no label, and
    // PrilagodiFormuVrstiDokumenta tests for that.
    lblPoslovniPartner = qobject_cast<QLabel*>(
        qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())->labelForField(lePoslovniPartner));
    btnNoviPoslovniPartner = new QPushButton(QStringLiteral("+"), pnlZaglavljaUnos);
    btnNoviPoslovniPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPoslovniPartner->setToolTip(QStringLiteral("Dodavanje novog poslovnog partnera"));
    btnNoviPoslovniPartner->setAutoDefault(false);
    Row(pnlZaglavljaUnos, btnNoviPoslovniPartner);
    On(btnNoviPoslovniPartner, &QPushButton::clicked, this, [this] { btnNoviPoslovniPartnerClick(); });
    // Accompanying document and delivery each sit in a panel of their own, so that one call can
    // show or hide the whole group for a kind.
    pnlUlazniDokument = Row(pnlZaglavljaUnos, new QWidget(pnlZaglavljaUnos));
    pnlUlazniDokument->setObjectName(QStringLiteral("pnlUlazniDokument"));
    leUlazniDokument = Lookup(pnlUlazniDokument, dsZaglavlja, "UlazniDokumentID",
                              "Ulazni dokument:", {PravilaSkladisnogDokumenta::SqlUlaznihDokumenata()});
    lblUlazniDokument = qobject_cast<QLabel*>(
        qobject_cast<QFormLayout*>(pnlUlazniDokument->layout())->labelForField(leUlazniDokument));
    dbeUDBroj = Edit(pnlUlazniDokument, dsZaglavlja, "UlazniDokumentBroj", "Broj:");
    meUDDatum = DateEdit(pnlUlazniDokument, dsZaglavlja, "UlazniDokumentDatum", "Datum:");
    dbeURUkupniIznos = Edit(pnlUlazniDokument, dsZaglavlja, "URUkupniIznos", "Iznos računa:");
    On(meDatum, &framework::TKWDateEdit::exited, this, [this] { meDatumExit(); });
    On(meUDDatum, &framework::TKWDateEdit::exited, this, [this] { meUDDatumExit(); });
    On(dbeUDBroj, &QLineEdit::editingFinished, this, [this] { dbeUDBrojExit(); });
    pnlDoprema = Row(pnlZaglavljaUnos, new QWidget(pnlZaglavljaUnos));
    pnlDoprema->setObjectName(QStringLiteral("pnlDoprema"));
    meDatumDopreme = DateEdit(pnlDoprema, dsZaglavlja, "DatumDopreme", "Doprema:");
    lblDoprema = qobject_cast<QLabel*>(
        qobject_cast<QFormLayout*>(pnlDoprema->layout())->labelForField(meDatumDopreme));
    leNacinDopreme = Lookup(pnlDoprema, dsZaglavlja, "NacinDopremeID",
                            "Način:", {PravilaSkladisnogDokumenta::SqlNacinaDopreme()});
    leMjestoTroska = Lookup(pnlZaglavljaUnos, dsZaglavlja, "MjestoTroskaID",
                            "Mjesto troška:", {PravilaSkladisnogDokumenta::SqlMjestaTroska()});
    leNosiocTroska = Lookup(pnlZaglavljaUnos, dsZaglavlja, "NosiocTroskaID",
                            "Nosioc troška:", {PravilaSkladisnogDokumenta::SqlNositeljaTroska()});
    leFakturira = Lookup(pnlZaglavljaUnos, dsZaglavlja, "FakturiraID",
                         "Djelatnik:", {PravilaSkladisnogDokumenta::SqlDjelatnika(), "Ime"});
    // The lookups own their data sets; these members are shortcuts to them, not further queries.
    qUlazniDokumenti = leUlazniDokument->LookupDataSet;
    qNaciniDopreme = leNacinDopreme->LookupDataSet;
    qMjestaTroska = leMjestoTroska->LookupDataSet;
    qNosiociTroska = leNosiocTroska->LookupDataSet;
    qDjelatnici = leFakturira->LookupDataSet;
    qPoslovniPartneri = lePoslovniPartner->LookupDataSet;
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Napomena", "Napomena:");
    // These three lists are limited to the working entity, so its ID is put in just before each
    // opening. The cast is unchecked and needs the lookup data sets to be TADOQuery objects with a
    // parameter named ro.
    for (framework::TKWLookupEdit* e : {lePoslovnaJedinica, leMjestoTroska, leNosiocTroska})
        e->LookupDataSet->BeforeOpen = [this](ado::TDataSet& d) {
            static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(
                guidKnjizenja(radnaOrganizacija()), ado::ftGuid);
        };
    // The unit filter runs the same statement as the header's unit lookup and so needs the same
    // parameter. Without this handler it would open with no entity given.
    qFilterPoslovneJedinice->BeforeOpen = lePoslovnaJedinica->LookupDataSet->BeforeOpen;
}

// The header's commands and the posting menu's actions.
void TfrmSkladisnoKnjizenje::izgradiAkcije() {
    btnPregled = new QPushButton(QStringLiteral("Pregled"), pnlZaglavljaCommand);
    btnPregled->setObjectName(QStringLiteral("btnPregled"));
    // Qt makes buttons in a dialog auto-default, which would let Enter in an edit press them. The
    // buttons added to this form switch that off.
    btnPregled->setAutoDefault(false);
    pnlZaglavljaCommand->layout()->addWidget(btnPregled);
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    auto* btnPregledStavke = new QPushButton(QStringLiteral("Pregled"), pnlStavkeCommand);
    btnPregledStavke->setAutoDefault(false);
    pnlStavkeCommand->layout()->addWidget(btnPregledStavke);
    On(btnPregledStavke, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    btnKnjizi->show();
    btnKnjiziMenu->show();
    mnuKnjizi->addSeparator();
    // Adds a menu item that calls a method of this form without arguments. The object name is set
    // so that the item can be found by it, and the action is returned for the members that keep
    // it.
    auto stavka = [this](const QString& naslov, const QString& ime, void (TfrmSkladisnoKnjizenje::*h)()) {
        QAction* a = mnuKnjizi->addAction(naslov);
        a->setObjectName(ime);
        On(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    mnuOsvjeziZaglavljeDokumenta =
        stavka(QStringLiteral("Osvježi zaglavlje dokumenta"), QStringLiteral("mnuOsvjeziZaglavljeDokumenta"),
               &TfrmSkladisnoKnjizenje::mnuOsvjeziZaglavljeDokumentaClick);
    mnuGenerirajInternuPrimku =
        stavka(QStringLiteral("Generiraj internu primku"), QStringLiteral("mnuGenerirajInternuPrimku"),
               &TfrmSkladisnoKnjizenje::mnuGenerirajInternuPrimkuClick);
    mnuGenerirajDokumentProdaje =
        stavka(QStringLiteral("Generiraj dokument prodaje"), QStringLiteral("mnuGenerirajDokumentProdaje"),
               &TfrmSkladisnoKnjizenje::mnuGenerirajDokumentProdajeClick);
}

// The line.
void TfrmSkladisnoKnjizenje::izgradiStavke() {
    // The search edit is set in a row of its own and is not bound to any field. The panel gets its
    // form layout before the first lookup is added, since the rows that follow are placed in that
    // layout.
    auto* red = new QWidget(pnlStavkeUnos);
    auto* rl = new QHBoxLayout(red);
    rl->setContentsMargins(0, 0, 0, 0);
    edtRoba = new QLineEdit(red);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    rl->addWidget(edtRoba);
    new QFormLayout(pnlStavkeUnos);
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QStringLiteral("Traži:"), red);
    leRobaNaziv = Lookup(pnlStavkeUnos, dsStavke, "RobaID",
                         "Roba/usluga:", {PravilaSkladisnogDokumenta::SqlRobe(), "Naziv", "Oznaka"});
    leRobaNaziv->setObjectName(QStringLiteral("leRobaNaziv"));
    leRobaNaziv->LookupDataSet->BeforeOpen = lePoslovnaJedinica->LookupDataSet->BeforeOpen;
    // Code and name are two views of one choice: both edits share a list and write RobaID, one
    // showing Oznaka first and the other Naziv. Picking goods in either one therefore runs the
    // same OnChange.
    leRobaOznaka = new framework::TKWLookupEdit(pnlStavkeUnos);
    leRobaOznaka->setObjectName(QStringLiteral("leRobaOznaka"));
    leRobaOznaka->LookupDataSet = leRobaNaziv->LookupDataSet;
    leRobaOznaka->LookupResultField = QStringLiteral("Oznaka");
    leRobaOznaka->LookupResultField2 = QStringLiteral("Naziv");
    leRobaOznaka->SetDataSet(qStavke);
    leRobaOznaka->SetFieldName(QStringLiteral("RobaID"));
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QStringLiteral("&Oznaka:"), leRobaOznaka);
    // Bound to the input quantity only to begin with; PrilagodiFormuVrstiDokumenta moves it to the
    // output quantity for kinds that are not input.
    dbeKolicina = Edit(pnlStavkeUnos, dsStavke, "UlaznaKolicina", "Količina:");
    dbeUlazKomada = Edit(pnlStavkeUnos, dsStavke, "UlazKomada", "Komada:");
    dbeIzlazKomada = Edit(pnlStavkeUnos, dsStavke, "IzlazKomada", "Komada:");
    dbeLOTBroj = Edit(pnlStavkeUnos, dsStavke, "LOTBroj", "LOT broj / Serija:");
    pnlUlazniBrojke = Row(pnlStavkeUnos, new QWidget(pnlStavkeUnos));
    pnlUlazniBrojke->setObjectName(QStringLiteral("pnlUlazniBrojke"));
    // The price is a plain edit with no field behind it. Its text is the price that Preracunaj
    // starts from, so code that loads or changes a line has to set this text as well as the field
    // UlaznaCijena.
    edtCijena = new QLineEdit(pnlUlazniBrojke);
    edtCijena->setObjectName(QStringLiteral("edtCijena"));
    edtCijena->setAlignment(Qt::AlignRight);
    (new QFormLayout(pnlUlazniBrojke))->addRow(QStringLiteral("Cijena:"), edtCijena);
    dbeRabatPosto = Edit(pnlUlazniBrojke, dsStavke, "UlazniRabatPosto", "Rabat [F3]:");
    dbeRabatPosto->setToolTip(QStringLiteral("%"));
    btnUnosRabata = Row(pnlUlazniBrojke, new QPushButton(QStringLiteral(">"), pnlUlazniBrojke));
    btnUnosRabata->setToolTip(QStringLiteral("Unos rabata 1 i 2 uz stavke"));
    btnUnosRabata->setAutoDefault(false);
    On(btnUnosRabata, &QPushButton::clicked, this, [this] { btnUnosRabataClick(); });
    dbeRabatCijena = Edit(pnlUlazniBrojke, dsStavke, "UlazniRabatCijena", "Rabat po jedinici:");
    dbeRabatIznos = Edit(pnlUlazniBrojke, dsStavke, "UlazniRabatIznos", "Rabat iznos:");
    pnlCijene = Row(pnlUlazniBrojke, new QWidget(pnlUlazniBrojke));
    pnlCijene->setObjectName(QStringLiteral("pnlCijene"));
    (new QFormLayout(pnlCijene))->setContentsMargins(0, 0, 0, 0);
    dbeCijenaBezPDVa = Edit(pnlCijene, dsStavke, "UlaznaCijenaBezPDVa", "Cijena bez PDV-a:");
    dbeIznosBezPDVa = Edit(pnlCijene, dsStavke, "UlazniIznosBezPDVa", "Iznos bez PDV-a:");
    dbePDVPosto = Edit(pnlCijene, dsStavke, "PorezNaDodanuVrijednostPosto", "PDV %:");
    dbePDVCijena = Edit(pnlCijene, dsStavke, "UlaznaPDVCijena", "PDV po jedinici:");
    dbePDVIznos = Edit(pnlCijene, dsStavke, "UlazniPDVIznos", "PDV iznos:");
    dbeCijenaSPDVom = Edit(pnlCijene, dsStavke, "UlaznaCijenaSPDVom", "Cijena s PDV-om:");
    dbeIznosSPDVom = Edit(pnlCijene, dsStavke, "UlazniIznosSPDVom", "Iznos s PDV-om:");
    dbeNabavnaCijena = Edit(pnlCijene, dsStavke, "UlaznaNabavnaCijena", "Nabavna cijena:");
    dbeNabavnaCijenaIznos = Edit(pnlCijene, dsStavke, "UlaznaNabavnaCijenaIznos", "Nabavna vrijednost:");
    // VAT amounts and purchase values are results of the calculation. Typing into them would be
    // lost at the next recalculation, so they are read-only.
    for (framework::TDBEdit* e : {dbePDVCijena, dbePDVIznos, dbeNabavnaCijena, dbeNabavnaCijenaIznos})
        e->setReadOnly(true);
    dbeNapomena = Edit(pnlStavkeUnos, dsStavke, "Napomena", "Napomena:");
    btnPregledStanja = Row(pnlStavkeUnos, new QPushButton(QStringLiteral("Pregled stanja"), pnlStavkeUnos));
    btnPregledStanja->setAutoDefault(false);
    On(btnPregledStanja, &QPushButton::clicked, this, [this] { btnPregledStanjaClick(); });
    lblStanje = Row(pnlStavkeUnos, new QLabel(pnlStavkeUnos));
    lblStanje->setObjectName(QStringLiteral("lblStanje"));
    lblVeleprodaja = Row(pnlStavkeUnos, new QLabel(pnlStavkeUnos));
    lblVeleprodaja->setObjectName(QStringLiteral("lblVeleprodaja"));
    // Leaving the edit recalculates the line, but not while Go is off or the line is merely
    // browsed. The recalculation can abort on a text that is no number, and an exception must not
    // travel out through Qt's signal delivery, hence the Guard.
    On(edtCijena, &QLineEdit::editingFinished, this, [this] {
        Guard([this] {
            if (Go && ado::InEditModes(qStavke->State()))
                IzracunajZaKolicinu();
        });
    });
}

// Both the query and the kept base statement are replaced; changing the query alone would be
// undone by the next postaviVrstuDokumenta, which builds from sqlVrsta_.
void TfrmSkladisnoKnjizenje::PostaviUpitVrsta(const QString& sql) {
    qFilter->SQL.SetText(sql);
    sqlVrsta_ = sql;
}

void TfrmSkladisnoKnjizenje::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    RedniBrojeviStavaka = true;
    Filter = true;
    RobnoKnjizenjeFakturiranjeZaglavljaStavke = true;
}

QString TfrmSkladisnoKnjizenje::radnaOrganizacija() const {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// Empty without a chosen kind. Class tests then simply do not match, so the callers need no check
// of their own.
QString TfrmSkladisnoKnjizenje::klasa() const {
    return qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Klasa").AsString() : QString();
}

// False both for a kind that is not input and for no kind at all. Code testing !ulazni() therefore
// takes the output branch in either case.
bool TfrmSkladisnoKnjizenje::ulazni() const {
    return qFilter->Active() && !qFilter->IsEmpty() && qFilter->FieldByName("Ulazni").AsInteger() == 1;
}

bool TfrmSkladisnoKnjizenje::izlazni() const {
    return qFilter->Active() && !qFilter->IsEmpty() && qFilter->FieldByName("Izlazni").AsInteger() == 1;
}

void TfrmSkladisnoKnjizenje::ucitajPeriod() {
    const PeriodKnjizenja p = model().Period(profil_.postavke);
    OdDatuma = p.od;
    DoDatuma = p.do_;
}

// Runs its work on the first showing only. The period and the units are loaded before the base
// class shows its lists, because the header query reads both when it opens.
void TfrmSkladisnoKnjizenje::FormShow() {
    if (prikazana_)
        return;
    prikazana_ = true;
    framework::HourglassCursor();
    ucitajPeriod();
    NapuniPoslovneJedinice(profil_.zadanaJedinica);
    // The dialog buttons for lines are added here and not in the constructor, where a virtual call
    // would not yet reach a derived form's answer.
    if (!ImaVlastiteDijalogeStavki())
        DodajDijalogeStavki();
    TfrmInheritZaglavljaStavke::FormShow();
    // From here on field changes recalculate the line. The refresh mark is cleared, as the headers
    // have just been read.
    Go = true;
    ZaglavljaRequery = false;
    if (qFilter->IsEmpty()) {
        ShowMessage(PravilaSkladisnogDokumenta::PorukaBezVrsta(profil_.klase));
        return;
    }
    // The kind located by name (or the first) decides the class the list is kept to.
    const QString kl = klasa();
    // For a kind of class Primke the condition becomes Klasa = 'Primke', so the filter keeps all
    // kinds of that class, and the kind the form opened on stays selected by its name.
    postaviVrstuDokumenta(QStringLiteral("Klasa = ") + rtl::QuotedStr(kl),
                          qFilter->FieldByName("Naziv").AsString(), {});
}

// With false here FormShow adds the buttons for serial numbers and storage positions. True leaves
// them out, for a form that brings its own.
bool TfrmSkladisnoKnjizenje::ImaVlastiteDijalogeStavki() const {
    return false;
}

void TfrmSkladisnoKnjizenje::DodajDijalogeStavki() {
    // "Dodatno": the saved line's serial numbers and storage positions, popped up above the button.
    btnStavkeDodatno = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    btnStavkeDodatno->setObjectName(QStringLiteral("btnStavkeDodatno"));
    btnStavkeDodatno->setAutoDefault(false);
    pnlStavkeCommand->layout()->addWidget(btnStavkeDodatno);
    pmStavkeDodatno = new QMenu(this);
    pmStavkeDodatno->setObjectName(QStringLiteral("pmStavkeDodatno"));
    // One action serves both the popup menu and the keyboard. It is added to the lines page as
    // well, because a shortcut with this context works only while the widget holding the action,
    // or one of its children, has the focus.
    const auto dijalog = [this](const QString& naslov, const char* tipke, const QString& dijalog) {
        QAction* a = pmStavkeDodatno->addAction(naslov);
        a->setShortcut(QKeySequence(QLatin1String(tipke)));
        // The keys belong to the lines page: on the headers page Ctrl+S cancels the document.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tsStavke->addAction(a);
        On(a, &QAction::triggered, this, [this, dijalog] { OtvoriDijalogStavke(dijalog); });
        return a;
    };
    actStavkeSerijskiBrojevi =
        dijalog(QStringLiteral("Unos serijskih brojeva"), "Ctrl+S", QStringLiteral("UnosSerijskihBrojeva"));
    actStavkePozicije = dijalog(QStringLiteral("Unos pozicija"), "Ctrl+P", QStringLiteral("PozicijeStavke"));
    On(btnStavkeDodatno, &QPushButton::clicked, this, [this] {
        // The menu opens upwards: with a size hint 60 pixels high its top is placed 60 pixels
        // above the button's top edge, so its lower end meets the button.
        pmStavkeDodatno->popup(
            btnStavkeDodatno->mapToGlobal(QPoint(0, -pmStavkeDodatno->sizeHint().height())));
    });
    btnStavkePregledPozicija = new QPushButton(QStringLiteral("Pregled pozicija"), pnlStavkeCommand);
    btnStavkePregledPozicija->setObjectName(QStringLiteral("btnStavkePregledPozicija"));
    btnStavkePregledPozicija->setAutoDefault(false);
    pnlStavkeCommand->layout()->addWidget(btnStavkePregledPozicija);
    On(btnStavkePregledPozicija, &QPushButton::clicked, this,
       [this] { Guard([this] { PregledPozicijaStavke(); }); });
}

// The dialogs work on a saved line, so an open edit is refused first, then an absent line is
// passed over silently. A dialog that is not registered gives a message instead of a call that
// would find nothing to run.
void TfrmSkladisnoKnjizenje::OtvoriDijalogStavke(const QString& dijalog) {
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return;
    }
    if (!qStavke->Active() || qStavke->IsEmpty())
        return;
    auto& registar = framework::FormRegistry::instance();
    if (!registar.hasDocumentDialog(dijalog)) {
        ShowMessage(QStringLiteral("Dijalog \"") + dijalog + QStringLiteral("\" nije dostupan u programu."));
        return;
    }
    registar.runDocumentDialog(dijalog, *this, 0);
}

// Shows the storage positions of the line's goods for the working entity. Without a line the query
// still opens, with an empty goods ID, and the dialog gets empty texts.
void TfrmSkladisnoKnjizenje::PregledPozicijaStavke() {
    const bool ima = qStavke->Active() && !qStavke->IsEmpty();
    // The query is declared before the dialog that uses it, so it is destroyed after the dialog
    // and stays valid for as long as the dialog lives.
    ado::TADOQuery q(nullptr, QStringLiteral("qPregledPozicija"));
    q.SetConnection(qStavke->Connection());
    q.SQL.SetText(documents::SqlPregledaPozicija());
    q.Parameters.ParamByName("roba").SetValue(
        guidKnjizenja(ima ? qStavke->FieldByName("RobaID").AsString() : QString()), ado::ftGuid);
    q.Parameters.ParamByName("ro").SetValue(guidKnjizenja(radnaOrganizacija()), ado::ftGuid);
    q.Open();
    documents::TfrmNabavaPregledPozicija d(q, this);
    d.PostaviStavku(ima ? qStavke->FieldByName("RobaNaziv").AsString() : QString(),
                    ima ? qStavke->FieldByName(ulazni() ? "UlaznaKolicina" : "IzlaznaKolicina").AsString()
                        : QString());
    framework::ShowModal(d);
}

// Refills the unit combo and preselects the user's default unit from the given settings column.
// The first entry is blank with an empty ID, and stands for no particular unit.
void TfrmSkladisnoKnjizenje::NapuniPoslovneJedinice(const QString& zadanaKolona) {
    const QString zadana = model().ZadanaJedinica(zadanaKolona, radnaOrganizacija());
    qFilterPoslovneJedinice->Close();
    qFilterPoslovneJedinice->Open();
    cmbPoslovnaJedinica->clear();
    cmbPoslovnaJedinica->addItem(QString(), QString());
    for (qFilterPoslovneJedinice->First(); !qFilterPoslovneJedinice->Eof(); qFilterPoslovneJedinice->Next())
        cmbPoslovnaJedinica->addItem(qFilterPoslovneJedinice->FieldByName("Naziv").AsString(),
                                     qFilterPoslovneJedinice->FieldByName("ID").AsString());
    // The search compares texts, so the default's GUID is first brought to the form with braces
    // and capital letters. A stored value without braces or in small letters is found all the
    // same.
    const int z = zadana.isEmpty()
                      ? -1
                      : cmbPoslovnaJedinica->findData(QUuid(zadana).toString(QUuid::WithBraces).toUpper());
    // A missing or unknown default gives -1 and falls back to entry 0, the blank one.
    cmbPoslovnaJedinica->setCurrentIndex(z > 0 ? z : 0);
}

// Limits the offered kinds by a condition, refills the kind combo and selects a kind by name. The
// given name is used unless a setting is passed and yields one, which then takes its place.
void TfrmSkladisnoKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                   const QString& zadanaPostavka) {
    QString trazeni = naziv;
    if (!zadanaPostavka.isEmpty()) {
        // "SkladisnoPostavke.DefaultUlazniDokument": the user's kind for the action.
        const QString kolona = zadanaPostavka.section('.', 1, 1) + QStringLiteral("ID");
        const QString ime = model().VrstaIzPostavke(kolona, profil_.postavke);
        if (!ime.isEmpty())
            trazeni = ime;
    }
    qFilter->SQL.SetText(PravilaSkladisnogDokumenta::SqlVrstaUzUvjet(sqlVrsta_, uvjet));
    qFilter->Close();
    qFilter->Open();
    cmbFilter->clear();
    QString odabrani;
    for (qFilter->First(); !qFilter->Eof(); qFilter->Next()) {
        cmbFilter->addItem(qFilter->FieldByName("Naziv").AsString(), qFilter->FieldByName("ID").AsString());
        if (qFilter->FieldByName("Naziv").AsString() == trazeni)
            odabrani = qFilter->FieldByName("ID").AsString();
    }
    // A name that is not among the kinds selects the first one, and an empty list selects nothing
    // (-1).
    cmbFilter->setCurrentIndex(odabrani.isEmpty() ? (cmbFilter->count() ? 0 : -1)
                                                  : cmbFilter->findData(odabrani));
    // Called directly so that the unit, the lists and the look of the form follow the new kind
    // even if the combo's index did not change.
    cmbFilterChange();
}

void TfrmSkladisnoKnjizenje::cmbFilterChange() {
    // The kind query is moved to the chosen row first, because klasa(), ulazni() and the header
    // query's parameters all read its current row.
    if (cmbFilter->currentIndex() >= 0)
        qFilter->Locate(QStringLiteral("ID"), cmbFilter->currentData().toString());
    const QString vezana = qFilter->Active() && !qFilter->IsEmpty()
                               ? qFilter->FieldByName("PoslovnaJedinicaID").AsString()
                               : QString();
    // A kind tied to a unit brings that unit along and locks it, both in the filter and in the
    // header. This comes before the base handler, as the header query takes its unit from the
    // combo when it opens. A kind without a unit unlocks both again.
    if (!vezana.isEmpty()) {
        const int i = cmbPoslovnaJedinica->findData(QUuid(vezana).toString(QUuid::WithBraces).toUpper());
        if (i >= 0)
            cmbPoslovnaJedinica->setCurrentIndex(i);
    }
    cmbPoslovnaJedinica->setEnabled(vezana.isEmpty());
    lePoslovnaJedinica->setEnabled(vezana.isEmpty());
    TfrmInheritZaglavljaStavke::cmbFilterChange();
    PrilagodiFormuVrstiDokumenta();
}

// Lines are closed before their headers and opened after them, with the parameters read anew in
// between, so no line query runs against a header of the unit just left. The view ends on the last
// header.
void TfrmSkladisnoKnjizenje::cmbPoslovnaJedinicaChange() {
    qFilterPoslovneJedinice->Locate(QStringLiteral("ID"), cmbPoslovnaJedinica->currentData().toString());
    SrediCaptione();
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    qZaglavlja->Last();
}

// Fits edits, captions and grid columns to the current kind. It is called on a change of kind, on
// each opening of the lines and on a new header, so it must give the same result when repeated;
// each visibility is therefore set both ways and not just switched off.
void TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta() {
    const bool ul = ulazni();
    const QString kl = klasa();
    const bool inventurna = InventurnaKlasa(kl);
    const bool komadi =
        qFilter->Active() && !qFilter->IsEmpty() && qFilter->FieldByName("UnoseSeKomadi").AsInteger() == 1;
    const bool lot = framework::dokumentServisi().PodatakRadneOrganizacije(
                         QStringLiteral("RobnoUnosLOTBroja")) == QLatin1String("True");
    dbeKolicina->SetDataField(ul ? QStringLiteral("UlaznaKolicina") : QStringLiteral("IzlaznaKolicina"));
    // A stock-taking receipt and a stock-taking count take no price, discount or note. The rows it
    // hides come back when the form moves to another class (the search switches an open form to
    // the class of the document it opens); only the rows hidden here are shown again, so the
    // purchase form keeps the typed price's row it hides for its own.
    const bool inventurnaPrimka = KlasaBezUnosaCijene(kl);
    pnlUlazniBrojke->setVisible(ul);
    if (inventurnaPrimka != skriveniUnosCijene_) {
        for (QWidget* w : std::initializer_list<QWidget*>{edtCijena, dbeRabatPosto, btnUnosRabata,
                                                          dbeRabatCijena, dbeRabatIznos})
            qobject_cast<QFormLayout*>(pnlUlazniBrojke->layout())->setRowVisible(w, !inventurnaPrimka);
        skriveniUnosCijene_ = inventurnaPrimka;
    }
    pnlCijene->setEnabled(!inventurnaPrimka);
    auto* redovi = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout());
    redovi->setRowVisible(dbeNapomena, !inventurnaPrimka);
    // Pieces show on one side only, and only for kinds with UnoseSeKomadi. An input kind with it
    // shows UlazKomada, any other kind with it shows IzlazKomada; the LOT row also needs the
    // entity's setting to be True.
    redovi->setRowVisible(dbeUlazKomada, ul && komadi);
    redovi->setRowVisible(dbeIzlazKomada, !ul && komadi);
    redovi->setRowVisible(dbeLOTBroj, komadi && lot);
    // Stock-taking classes lose partner, accompanying document and delivery altogether. For the
    // rest the accompanying document is shown for input kinds and for Izdatnice, and the other
    // widgets are always shown.
    for (QWidget* w : std::initializer_list<QWidget*>{pnlUlazniDokument, lePoslovniPartner,
                                                      btnNoviPoslovniPartner, pnlDoprema})
        w->setVisible(!inventurna && (w != pnlUlazniDokument || ul || kl == QLatin1String("Izdatnice")));
    if (lblPoslovniPartner)
        lblPoslovniPartner->setVisible(!inventurna);
    // The wording depends on the class, while the fields used for quantity and price depend on the
    // kind's input flag. The two tests are separate on purpose of use and should not be swapped.
    const bool izlaz = IzlaznaKlasa(kl);
    if (lblUlazniDokument)
        lblUlazniDokument->setText(izlaz ? QStringLiteral("Izlazni dokument:")
                                         : QStringLiteral("Ulazni dokument:"));
    if (lblDoprema)
        lblDoprema->setText(izlaz ? QStringLiteral("Otprema:") : QStringLiteral("Doprema:"));
    // Fields can be reached only in an open data set, and this method also runs while the lists
    // are closed. The batch object lets the grid lay out its columns once for all the changes in
    // the block.
    if (qZaglavlja->Active()) {
        const ado::TFieldLayoutBatch jednom(*qZaglavlja);
        for (const char* f :
             {"PoslovniPartner", "UlazniDokumentBroj", "UlazniDokumentDatum", "URUkupniIznos"})
            qZaglavlja->FieldByName(QLatin1String(f)).SetVisible(!inventurna);
        qZaglavlja->FieldByName("PoslovniPartner")
            .SetDisplayLabel(inventurna ? QString() : QStringLiteral("Poslovni partner"));
        qZaglavlja->FieldByName("UlazniDokumentBroj")
            .SetDisplayLabel(inventurna ? QString()
                             : izlaz    ? QStringLiteral("Izl. dok. broj")
                                        : QStringLiteral("Ul. dok. broj"));
        qZaglavlja->FieldByName("UlazniDokumentDatum")
            .SetDisplayLabel(inventurna ? QString()
                             : izlaz    ? QStringLiteral("Izl. dok. datum")
                                        : QStringLiteral("Ul. dok. datum"));
        qZaglavlja->FieldByName("URUkupniIznos")
            .SetDisplayLabel(inventurna ? QString()
                             : izlaz    ? QStringLiteral("Izl. dok. iznos")
                                        : QStringLiteral("Ul. dok. iznos"));
    }
    if (qStavke->Active()) {
        const ado::TFieldLayoutBatch jednom(*qStavke);
        auto naslov = [&](const char* f, const char* n) {
            qStavke->FieldByName(QLatin1String(f)).SetDisplayLabel(QString::fromUtf8(n));
            qStavke->FieldByName(QLatin1String(f)).SetVisible(true);
        };
        // All quantity and amount columns of both sides are hidden first, then the ones of the
        // current side are titled and shown. Otherwise columns of the previous kind would stay in
        // the grid.
        for (const char* f :
             {"UlaznaKolicina", "UlaznaCijena", "UlazniRabatPosto", "UlaznaNabavnaCijenaIznos",
              "IzlaznaKolicina", "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos"})
            qStavke->FieldByName(QLatin1String(f)).SetVisible(false);
        if (ul) {
            naslov("UlaznaKolicina", "Količina");
            naslov("UlaznaCijena", "Cijena");
            naslov("UlazniRabatPosto", "Rabat %");
            naslov("UlaznaNabavnaCijenaIznos", "Iznos");
        } else {
            naslov("IzlaznaKolicina", "Količina");
            naslov("IzlaznaNabavnaCijena", "Cijena");
            naslov("IzlaznaNabavnaCijenaIznos", "Iznos");
        }
    }
}

// Document numbers are counted by unit, among other things, so a new unit in a header being
// entered gets a newly proposed number. Changes outside insert or edit are ignored.
void TfrmSkladisnoKnjizenje::vratiHandlereZaglavlja() {
    if (!qZaglavlja->Active())
        return;
    qZaglavlja->FieldByName("PoslovnaJedinicaID").OnChange = [this](ado::TField&) {
        if (ado::InEditModes(qZaglavlja->State()))
            PostaviBrojDokumenta();
    };
}

// Ties each editable number to the calculation that starts from it. Quantity, price and discount
// rate share one direction; net price, gross price, both amounts and both discount forms each have
// their own, so the typed value is kept and the others are worked out from it.
void TfrmSkladisnoKnjizenje::vratiHandlereStavki() {
    if (!qStavke->Active())
        return;
    // The handler does nothing while Go is off. Preracunaj writes these same fields, and without
    // the guard each of its writes would start another calculation in another direction.
    const auto preracun = [this](Promjena p) {
        return [this, p](ado::TField&) {
            if (Go && ado::InEditModes(qStavke->State()))
                Preracunaj(p);
        };
    };
    for (const char* f : {"UlaznaKolicina", "UlaznaCijena", "UlazniRabatPosto"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = preracun(Promjena::Cijena);
    qStavke->FieldByName("UlaznaCijenaBezPDVa").OnChange = preracun(Promjena::CijenaBezPDVa);
    qStavke->FieldByName("UlaznaCijenaSPDVom").OnChange = preracun(Promjena::CijenaSPDVom);
    qStavke->FieldByName("UlazniIznosBezPDVa").OnChange = preracun(Promjena::IznosBezPDVa);
    qStavke->FieldByName("UlazniIznosSPDVom").OnChange = preracun(Promjena::IznosSPDVom);
    qStavke->FieldByName("UlazniRabatCijena").OnChange = preracun(Promjena::RabatCijena);
    qStavke->FieldByName("UlazniRabatIznos").OnChange = preracun(Promjena::RabatIznos);
    // The typed VAT rate runs whatever the guard.
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").OnChange = [this](ado::TField&) {
        if (ado::InEditModes(qStavke->State()))
            Preracunaj(Promjena::StopaPDVa);
    };
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { qStavkeRobaIDChange(); };
}

// A text that cannot be read counts as 0 here. The callers that must not take it for a price check
// the text first with ProvjeriCijenu or ProvjeriStavku.
long double TfrmSkladisnoKnjizenje::cijena() const {
    long double c = 0;
    if (!PravilaSkladisnogDokumenta::CijenaIzTeksta(edtCijena->text(), c))
        return 0;
    return c;
}

// Recalculates the whole line from the value that was changed: fields are copied into v, the
// calculation for p works on v, and the results are written back. The price comes from the edit's
// text and not from UlaznaCijena, so that text must be current before a call.
void TfrmSkladisnoKnjizenje::Preracunaj(Promjena p) {
    // A typed price that is no number is refused where it stands, rather than read as 0.
    if (const Odbijanje o = PravilaSkladisnogDokumenta::ProvjeriCijenu(edtCijena->text()))
        odbij(o.poruka, edtCijena);
    auto f = [this](const char* n) -> ado::TField& { return qStavke->FieldByName(QLatin1String(n)); };
    // The previous state of Go is restored, not simply true, because calls also arrive while it is
    // off: a new VAT rate recalculates even inside qStavkeRobaIDChange. The catch block does the
    // same, or one failed calculation would leave the line without any recalculation afterwards.
    // The price check stands before this point, so its refusal leaves Go untouched.
    const bool staroGo = Go;
    Go = false;
    try {
        VrijednostiPrimke v;
        v.P = cijena();
        v.Q = f("UlaznaKolicina").AsFloat();
        v.r = f("UlazniRabatPosto").AsFloat();
        v.v = f("PorezNaDodanuVrijednostPosto").AsFloat();
        v.UlaznaCijena = f("UlaznaCijena").AsFloat();
        v.UlazniRabatCijena = f("UlazniRabatCijena").AsFloat();
        v.UlazniRabatIznos = f("UlazniRabatIznos").AsFloat();
        v.UlaznaCijenaBezPDVa = f("UlaznaCijenaBezPDVa").AsFloat();
        v.UlazniIznosBezPDVa = f("UlazniIznosBezPDVa").AsFloat();
        v.UlaznaPDVCijena = f("UlaznaPDVCijena").AsFloat();
        v.UlazniPDVIznos = f("UlazniPDVIznos").AsFloat();
        v.UlaznaCijenaSPDVom = f("UlaznaCijenaSPDVom").AsFloat();
        v.UlazniIznosSPDVom = f("UlazniIznosSPDVom").AsFloat();
        // Whether the entity is in the VAT system is asked for the header's date, so an older
        // document is reckoned by the state of its own day. The partner's side was read when the
        // line was opened for entry.
        roUSustavuPDV = funkcije::USustavuPDVaNaDan(*qStavke->Connection(), radnaOrganizacija(),
                                                    qZaglavlja->FieldByName("Datum").AsDateTime());
        // The calculation keeps working on v itself, which is why the results are read from v
        // after the switch.
        ObracunPrimke o(v, ppNijeUSustavuPDVa, roUSustavuPDV);
        switch (p) {
        case Promjena::Cijena:
            o.IzCijene();
            break;
        case Promjena::CijenaBezPDVa:
            o.IzCijeneBezPDVa();
            break;
        case Promjena::CijenaSPDVom:
            o.IzCijeneSPDVom();
            break;
        case Promjena::IznosBezPDVa:
            o.IzIznosaBezPDVa();
            break;
        case Promjena::IznosSPDVom:
            o.IzIznosaSPDVom();
            break;
        case Promjena::RabatCijena:
            o.IzRabataPoJedinici();
            break;
        case Promjena::RabatIznos:
            o.IzIznosaRabata();
            break;
        case Promjena::StopaPDVa:
            o.IzStopePDVa();
            break;
        }
        auto pisi = [&](const char* n, long double x) { f(n).SetAsFloat(static_cast<double>(x)); };
        edtCijena->setText(PravilaSkladisnogDokumenta::TekstCijene(v.P));
        pisi("UlaznaCijena", v.UlaznaCijena);
        // The discount rate is kept with six decimals. A rate worked back from an amount seldom
        // comes out even: 33.33333333 is written as 33.333333.
        pisi("UlazniRabatPosto", ObracunPrimke::Zaokruzi(v.r, 6));
        pisi("UlazniRabatCijena", v.UlazniRabatCijena);
        pisi("UlazniRabatIznos", v.UlazniRabatIznos);
        pisi("UlaznaCijenaBezPDVa", v.UlaznaCijenaBezPDVa);
        pisi("UlazniIznosBezPDVa", v.UlazniIznosBezPDVa);
        pisi("UlaznaPDVCijena", v.UlaznaPDVCijena);
        pisi("UlazniPDVIznos", v.UlazniPDVIznos);
        pisi("UlaznaCijenaSPDVom", v.UlaznaCijenaSPDVom);
        pisi("UlazniIznosSPDVom", v.UlazniIznosSPDVom);
        // The purchase price and value are results only. They are not loaded into v above, so what
        // the fields held before has no influence.
        pisi("UlaznaNabavnaCijena", v.UlaznaNabavnaCijena);
        pisi("UlaznaNabavnaCijenaIznos", v.UlaznaNabavnaCijenaIznos);
    } catch (...) {
        Go = staroGo;
        throw;
    }
    Go = staroGo;
}

// Reads the partner's VAT state once for the line about to be entered. It has to run before the
// first recalculation, so both opening events of the lines, insert and edit, call it.
void TfrmSkladisnoKnjizenje::LocirajPoslovnogPartnera() {
    ppNijeUSustavuPDVa =
        model().PartnerNijeUSustavuPDVa(qZaglavlja->FieldByName("PoslovniPartnerID").AsString());
}

// Fills a line from the goods just chosen: VAT, quantity 1 and a price as of the header's date. On
// input documents of certain classes the latest booked price then replaces the general one. Goods
// that are not found leave the line as it was.
void TfrmSkladisnoKnjizenje::qStavkeRobaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    const bool staroGo = Go;
    // Goods taken out of the line set the net price to 0 with the recalculation muted, and the
    // stock labels are emptied, as they told of the former goods.
    if (roba.isEmpty()) {
        Go = false;
        qStavke->FieldByName("UlaznaCijenaBezPDVa").SetAsFloat(0);
        Go = staroGo;
        lblStanje->clear();
        lblVeleprodaja->clear();
        return;
    }
    const PravilaSkladisnogDokumenta m = model();
    const std::optional<RobaNaDan> r = m.Roba(roba, qZaglavlja->FieldByName("Datum").AsDateTime());
    if (!r)
        return;
    Go = false;
    try {
        qStavke->FieldByName("PorezNaDodanuVrijednostID").SetValue(r->porezID);
        // The handler of this field ignores Go, so a calculation runs right here, still with the
        // old price text. For input documents the pass further down runs over it once quantity and
        // price are set.
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(r->porezPosto);
        const rtl::Currency c = r->cijena;
        if (!ulazni()) {
            qStavke->FieldByName("IzlaznaKolicina").SetAsFloat(1);
            qStavke->FieldByName("IzlaznaCijena").SetAsCurrency(c);
        } else {
            qStavke->FieldByName("UlaznaKolicina").SetAsFloat(1);
            qStavke->FieldByName("UlaznaCijena").SetAsCurrency(c);
            // Field and text are set together while Go is off, then one calculation runs for all.
            // Written with Go on, the quantity alone would already start a calculation with the
            // price of the previous goods.
            edtCijena->setText(PravilaSkladisnogDokumenta::TekstCijene(c.toDouble()));
            Go = staroGo;
            Preracunaj(Promjena::Cijena);
            const QString kl = klasa();
            if (KlasaNudiZadnjuCijenu(kl)) {
                // The latest non-zero price and discount of the goods on documents of the kind and unit.
                const std::optional<ZadnjaCijena> z = m.ZadnjaCijenaRobe(
                    roba, qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                    qFilter->FieldByName("ID").AsString(), qStavke->FieldByName("ID").AsString());
                // The second pass overrides the first. If the goods carry a price of 10 and were
                // last booked at 8.50 with 5 % discount, the line ends up calculated from 8.50 and
                // 5 %. With no earlier booking the first result stays.
                if (z) {
                    Go = false;
                    qStavke->FieldByName("UlaznaCijena").SetAsCurrency(z->cijena);
                    qStavke->FieldByName("UlazniRabatPosto").SetAsFloat(z->rabatPosto);
                    edtCijena->setText(PravilaSkladisnogDokumenta::TekstCijene(z->cijena.toDouble()));
                    Go = staroGo;
                    Preracunaj(Promjena::Cijena);
                }
            }
        }
    } catch (...) {
        Go = staroGo;
        throw;
    }
    Go = staroGo;
    // Comes after the line is filled; the labels depend on the goods and the header, not on the
    // numbers just written.
    prikaziStanje();
}

// Shows the stock of the line's goods, in total and for the header's unit. Without goods or
// without a header both labels are emptied, so no figure of another line stays on view.
void TfrmSkladisnoKnjizenje::prikaziStanje() {
    const QString roba =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("RobaID").AsString() : QString();
    if (roba.isEmpty() || !qZaglavlja->Active() || qZaglavlja->IsEmpty()) {
        lblStanje->clear();
        lblVeleprodaja->clear();
        return;
    }
    // The one calculated row the stock queries read: the header's entity and unit, the line's
    // goods item and the year of the header's date.
    const struct {
        QString RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID;
        int Godina;
    } qStanjeParametri{radnaOrganizacija(), qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), roba,
                       qZaglavlja->FieldByName("Datum").AsDateTime().date().year()};
    const bool prethodna = framework::dokumentServisi().PodatakRadneOrganizacije(
                               QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True");
    const StanjeRobe s =
        model().Stanje(qStanjeParametri.RadnaOrganizacijaID, qStanjeParametri.PoslovnaJedinicaID,
                       qStanjeParametri.RobaID, qStanjeParametri.Godina, prethodna);
    lblStanje->setText(QStringLiteral("Stanje ukupno: ") + shell::FormatirajIznos(s.ukupno, 4));
    lblVeleprodaja->setText(QStringLiteral("Stanje jedinice: ") + shell::FormatirajIznos(s.jedinice, 4));
}

// Shows the message, puts the focus where the mistake is and then aborts the running event.
// Callers rely on it not returning: the code after a refusal goes on as if the check had passed. A
// null fokus leaves the focus alone.
void TfrmSkladisnoKnjizenje::odbij(const QString& poruka, QWidget* fokus) {
    ShowMessage(poruka);
    if (fokus)
        fokus->setFocus();
    ado::Abort();
}

// Proposes the next number for kind, entity, unit and date, counted up to the date or in general
// as the profile says. Without a valid date or a kind nothing changes. The proposal is remembered,
// because the save hands it over together with the number then in the field.
void TfrmSkladisnoKnjizenje::PostaviBrojDokumenta() {
    const KljucBroja k{qFilter->FieldByName("ID").AsString(), radnaOrganizacija(),
                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                       qZaglavlja->FieldByName("Datum").AsDate()};
    if (!k.datum.isValid() || k.dokumentID.isEmpty())
        return;
    const PravilaSkladisnogDokumenta p = model();
    predlozeniBroj_ = profil_.brojPoDatumu ? p.IduciBrojNaDan(k) : p.IduciBroj(k);
    qZaglavlja->FieldByName("Broj").SetAsInteger(predlozeniBroj_);
}

// The right is checked for the unit chosen in the filter, the one a new header will get. The
// partner list is narrowed only once the insert is allowed.
void TfrmSkladisnoKnjizenje::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeInsert(d);
    if (!framework::dokumentServisi().ProvjeriPravoAzuriranjaPJ(
            cmbPoslovnaJedinica->currentData().toString()))
        ado::Abort();
    SuziPoslovnePartnere();
}

// An existing header must pass two gates before it can be edited: its posting status and the data
// exchange of its unit. The partner list is narrowed afterwards, so a refused edit costs no query.
void TfrmSkladisnoKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeEdit(d);
    if (!StatusKnjizenjaOK())
        ado::Abort();
    provjeriPrijenosPodataka(d);
    SuziPoslovnePartnere();
}

// Narrows the partners to the status that the kind names in InitStatusPoslovnogPartnera. An empty
// status, or no kind, passes an empty text for it.
void TfrmSkladisnoKnjizenje::SuziPoslovnePartnere() {
    auto* q = dynamic_cast<ado::TADOQuery*>(qPoslovniPartneri);
    if (!q)
        return;
    const QString sql = PravilaSkladisnogDokumenta::SqlPoslovnihPartnera(
        qFilter->Active() && !qFilter->IsEmpty()
            ? qFilter->FieldByName("InitStatusPoslovnogPartnera").AsString()
            : QString());
    // An open list with the same statement is left alone, so entering several documents of one
    // kind does not read all partners again each time.
    if (q->Active() && q->SQL.Text() == sql)
        return;
    try {
        q->Close();
        q->SQL.SetText(sql);
        q->Open();
    } catch (const std::exception&) {
        // A kind naming a column the partners do not have keeps the whole list.
        q->Close();
        q->SQL.SetText(PravilaSkladisnogDokumenta::SqlPoslovnihPartnera());
        framework::Guard([q] { q->Open(); });
    }
}

// Leaving the booking date passes it on as the delivery date if it lies in the current calendar
// year; for another year a warning is shown instead. Nothing happens outside header entry or with
// an empty date.
void TfrmSkladisnoKnjizenje::meDatumExit() {
    if (!zaglavljeSeUnosi() || qZaglavlja->FieldByName("Datum").IsNull())
        return;
    dopremaIliUpozorenje(
        qZaglavlja->FieldByName("Datum"), QDate::currentDate().year(),
        QStringLiteral(
            "Pazite da pravilno unesete datum ulaznog računa, jer se on u ovom slučaju ne inicijalizira "
            "automatski!\r\nAko je datum računa iz tekuće godine onda trebate prebaciti datume knjiženja u "
            "postavkama na tekuću godinu:\r\nProgram - Program - Moje postavke i podignite godinu i datume "
            "knjiženja\r\nKnjiženje ulaznih računa iz tekuće godine sa datumom iz prošle godine nije "
            "korektno!"));
}

// The same step for the accompanying document's date, measured against the year of the booking
// date and not against today. Since both exits write DatumDopreme, the date left last decides.
void TfrmSkladisnoKnjizenje::meUDDatumExit() {
    ado::TField& datum = qZaglavlja->FieldByName("Datum");
    // An unreadable date has left the field empty: nothing to follow.
    if (!zaglavljeSeUnosi() || datum.IsNull() || qZaglavlja->FieldByName("UlazniDokumentDatum").IsNull())
        return;
    dopremaIliUpozorenje(
        qZaglavlja->FieldByName("UlazniDokumentDatum"), datum.AsDateTime().date().year(),
        QStringLiteral(
            "Datum ulaznog računa je različit od datuma knjiženja!\r\nAko je datum računa iz tekuće godine "
            "onda trebate prebaciti datume knjiženja u postavkama na tekuću godinu:\r\nProgram - Program - "
            "Moje postavke i podignite godinu i datume knjiženja\r\nKnjiženje ulaznih računa iz tekuće "
            "godine sa datumom iz prošle godine nije korektno!"));
}

// True keeps the exit handlers of the accompanying document and the notice about differing years
// at work; false switches all of them off at once.
bool TfrmSkladisnoKnjizenje::ImaPrateciDokument() const {
    return true;
}

// Exit signals also come when the focus leaves during browsing or while the panel is being hidden.
// Only a header in insert or edit on a visible panel counts as entry, so the handlers cannot write
// to a record nobody is editing.
bool TfrmSkladisnoKnjizenje::zaglavljeSeUnosi() const {
    return ImaPrateciDokument() && qZaglavlja->Active() && ado::InEditModes(qZaglavlja->State()) &&
           pnlZaglavljaUnos->isVisible();
}

// With godina 2024 a date in 2024 is copied to DatumDopreme, while one in 2023 brings the warning
// and leaves DatumDopreme as it was. The edit is told to show the field, as the value was written
// by code.
void TfrmSkladisnoKnjizenje::dopremaIliUpozorenje(ado::TField& datum, int godina, const QString& upozorenje) {
    if (datum.AsDateTime().date().year() != godina) {
        ShowMessage(upozorenje);
        return;
    }
    qZaglavlja->FieldByName("DatumDopreme").SetValue(datum.Value());
    meDatumDopreme->PrikaziPolje();
}

// The number is taken from the edit, trimmed, and not from the field. The header's own ID goes
// along with the rest of the key, as the header may already be stored.
void TfrmSkladisnoKnjizenje::dbeUDBrojExit() {
    if (!zaglavljeSeUnosi())
        return;
    // A warning only: the same supplier's document may be booked again on purpose.
    funkcije::ProvjeriDupliUlazniDokument(
        *qZaglavlja->Connection(), radnaOrganizacija(), qZaglavlja->FieldByName("ID").AsString(),
        qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(),
        qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
        qZaglavlja->FieldByName("PoslovniPartnerID").AsString(), QString(), dbeUDBroj->text().trimmed(),
        qZaglavlja->FieldByName("Datum").AsDate(), QStringLiteral("skladisno"));
}

void TfrmSkladisnoKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(d);
    provjeriPrijenosPodataka(d);
}

// The data exchange of the header's unit holds a header or line already sent to the server, or
// made by another server (by the row's InsertServer and InsertTime).
void TfrmSkladisnoKnjizenje::provjeriPrijenosPodataka(ado::TDataSet& d) {
    if (!funkcije::ProvjeriKontroluPrijenosaPodataka(
            *qZaglavlja->Connection(), qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
            d.FieldByName("InsertServer").AsString(), d.FieldByName("InsertTime").AsDateTime()))
        ado::Abort();
}

// Gives a new header its defaults. The number comes last, because it depends on the kind, the unit
// and the date set before it.
void TfrmSkladisnoKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    PrilagodiFormuVrstiDokumenta();
    d.FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacija());
    d.FieldByName("DokumentFakturiranjaID").SetValue(qFilter->FieldByName("ID").Value());
    const QDate danas = QDate::currentDate();
    // The date for a new header is chosen from the posting period and today, so it need not be
    // today's. The delivery and document dates below start at today in any case.
    const QDate datum = PravilaSkladisnogDokumenta::DatumNovogZaglavlja({OdDatuma, DoDatuma}, danas);
    d.FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
    // Values written by code are shown by asking the date edits to display their field again; the
    // same is done for the other two dates.
    meDatum->PrikaziPolje();
    d.FieldByName("DatumDopreme").SetAsDateTime(QDateTime(danas, QTime(0, 0)));
    d.FieldByName("UlazniDokumentDatum").SetAsDateTime(QDateTime(danas, QTime(0, 0)));
    meDatumDopreme->PrikaziPolje();
    meUDDatum->PrikaziPolje();
    // The user's employee of new documents, when it is an existing employee; the employee edit
    // shows its name (DefaultDjelatnik).
    if (const auto djelatnik = model().Djelatnik(profil_.postavke)) {
        d.FieldByName("FakturiraID").SetValue(djelatnik->id);
        leFakturira->PrikaziPolje();
        if (leFakturira->text() != djelatnik->ime)
            leFakturira->setText(djelatnik->ime);
    }
    // A blank choice in the filter leaves the unit empty for the user to fill in, and choosing it
    // later proposes the number again through the field's OnChange.
    if (!cmbPoslovnaJedinica->currentData().toString().isEmpty())
        d.FieldByName("PoslovnaJedinicaID").SetAsString(cmbPoslovnaJedinica->currentData().toString());
    for (const char* f : {"Popust1", "Popust2", "Provizija"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    PostaviBrojDokumenta();
}

// Checks the header, then completes it: number, partner name, notice and fiscal fields, in that
// order. A refusal at the top stops the save before anything has been changed.
void TfrmSkladisnoKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    ZaglavljeSkladisno z;
    z.datum = d.FieldByName("Datum").AsDate();
    z.poslovnaJedinicaID = d.FieldByName("PoslovnaJedinicaID").AsString();
    z.poslovniPartnerID = d.FieldByName("PoslovniPartnerID").AsString();
    z.klasa = klasa();
    z.knjizenjeOd = OdDatuma;
    z.knjizenjeDo = DoDatuma;
    z.partnerObavezan = profil_.partnerObavezan;
    const Odbijanje o = PravilaSkladisnogDokumenta::ProvjeriZaglavlje(z);
    // The check names the field at fault and the focus goes to its edit; any field other than date
    // or unit leads to the partner.
    if (o)
        odbij(o.poruka, o.polje == QLatin1String("Datum") ? static_cast<QWidget*>(meDatum)
                        : o.polje == QLatin1String("PoslovnaJedinicaID")
                            ? static_cast<QWidget*>(lePoslovnaJedinica)
                            : static_cast<QWidget*>(lePoslovniPartner));
    auto& conn = *qZaglavlja->Connection();
    // The number is settled again only for a new header, with the date and unit as they now stand,
    // because both may have changed since the proposal and others may have saved meanwhile. A
    // stored document keeps its number when edited.
    if (d.State() == ado::dsInsert) {
        const KljucBroja k{d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                           z.poslovnaJedinicaID, z.datum};
        const int upisani = d.FieldByName("Broj").AsInteger();
        const int broj = model().BrojZaSpremanje(k, upisani, predlozeniBroj_, profil_.brojPoDatumu);
        if (broj != upisani)
            d.FieldByName("Broj").SetAsInteger(broj);
    }
    if (!z.poslovniPartnerID.isEmpty())
        d.FieldByName("PoslovniPartner").SetValue(model().NazivPartnera(z.poslovniPartnerID));
    // Stands after the number and the partner's name have been written, because the notice quotes
    // both from the record.
    ObavijestiRazliciteGodine(d);
    // The fiscal-number fields of a goods document by the numbering rule of the sales documents
    // (the counter's lock when the save runs in a transaction), the closed flag off.
    fiskal::ZakljuciDokumentFiskalnimBrojem(conn, radnaOrganizacija(), &d, false);
}

// Reports a document whose own date falls in another year than its booking date. Either date
// missing or both in one year means no notice.
void TfrmSkladisnoKnjizenje::ObavijestiRazliciteGodine(ado::TDataSet& d) {
    const QDate datum = d.FieldByName("Datum").AsDate();
    const QDate dokument = d.FieldByName("UlazniDokumentDatum").AsDate();
    if (!ImaPrateciDokument() || !datum.isValid() || !dokument.isValid() || datum.year() == dokument.year())
        return;
    // Joined with hyphens: booking date, partner name, number of the accompanying document and the
    // form's own number. These are the details that leave the program with the notice.
    const QString opis = (datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("-") +
                          d.FieldByName("PoslovniPartner").AsString() + QStringLiteral("-") +
                          d.FieldByName("UlazniDokumentBroj").AsString() + QStringLiteral("-") +
                          d.FieldByName("Broj").AsString())
                             .trimmed();
    // The maker's service hears of it; the save does not wait on the answer or its failure.
    try {
        shell::uslugeMreze().PozoviWebApi(
            QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
            {{QStringLiteral("Obavjest"),
              QStringLiteral("[SkladisnoKnjizenje] Godine datuma knjiženja i dokumenta su različite: ") +
                  opis}});
    } catch (const std::exception&) {
    }
}

void TfrmSkladisnoKnjizenje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterScroll(d);
}

// A line may be added only while the header's status allows it. The partner's VAT state is then
// read before the new line's fields begin to change.
void TfrmSkladisnoKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeInsert(d);
    if (!StatusKnjizenjaOK())
        ado::Abort();
    LocirajPoslovnogPartnera();
}

// The same gates as for a header, asked for the line's own row. The price text is then loaded from
// the field, since the edit is not bound: without that the first recalculation would use the price
// left over from another line.
void TfrmSkladisnoKnjizenje::qStavkeBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeEdit(d);
    if (!StatusKnjizenjaOK())
        ado::Abort();
    provjeriPrijenosPodataka(d);
    LocirajPoslovnogPartnera();
    edtCijena->setText(PravilaSkladisnogDokumenta::TekstCijene(d.FieldByName("UlaznaCijena").AsFloat()));
}

// Sets up an empty line with Go off, so that the zeros written to the number fields do not each
// start a calculation. Go is on again before the focus is placed, when the user can begin to type.
void TfrmSkladisnoKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    Go = false;
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    for (const QString& f : PravilaSkladisnogDokumenta::PoljaBrojki())
        d.FieldByName(f).SetAsFloat(0);
    // The unbound edits and the labels do not follow the record, so they are reset by hand.
    edtCijena->setText(PravilaSkladisnogDokumenta::TekstCijene(0));
    edtRoba->clear();
    lblStanje->clear();
    lblVeleprodaja->clear();
    Go = true;
    FokusirajKontroluStavke(QStringLiteral("Dodavanje"));
}

// The stock is shown on opening a line for editing, as the goods do not change then and
// qStavkeRobaIDChange would not run.
void TfrmSkladisnoKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterEdit(d);
    prikaziStanje();
    FokusirajKontroluStavke(QStringLiteral("Izmjena"));
}

QString TfrmSkladisnoKnjizenje::PostavkaFokusa(const QString& akcija) const {
    return model().PostavkaFokusa(akcija);
}

// Chooses the first edit of a line by the user's setting for the action: Naziv leads to the name,
// Količina to the quantity, no setting to the search edit and anything else to the code. The edit
// chosen is also returned.
QWidget* TfrmSkladisnoKnjizenje::FokusirajKontroluStavke(const QString& akcija) {
    const QString postavka = PostavkaFokusa(akcija);
    // The code, catalogue-code, classifier and bar-code choices find the goods by the code edit.
    QWidget* w = postavka == QLatin1String("Naziv")       ? static_cast<QWidget*>(leRobaNaziv)
                 : postavka == QStringLiteral("Količina") ? static_cast<QWidget*>(dbeKolicina)
                 : postavka.isEmpty()                     ? static_cast<QWidget*>(edtRoba)
                                                          : static_cast<QWidget*>(leRobaOznaka);
    w->setFocus();
    return w;
}

void TfrmSkladisnoKnjizenje::IzracunajZaKolicinu() {
    Preracunaj(Promjena::Cijena);
}

// Checks the line and brings its stored values into their final state. Only what is left for the
// database to work out, such as the costing of an output line, waits for qStavkeAfterPost.
void TfrmSkladisnoKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    if (!StatusKnjizenjaOK())
        ado::Abort();
    const bool ul = ulazni();
    StavkaSkladisna s;
    s.robaID = d.FieldByName("RobaID").AsString();
    s.kolicina = d.FieldByName(ul ? "UlaznaKolicina" : "IzlaznaKolicina").AsFloat();
    // Output lines have no typed price, so an empty text is handed to the check for them.
    s.cijenaTekst = ul ? edtCijena->text() : QString();
    const Odbijanje o = PravilaSkladisnogDokumenta::ProvjeriStavku(s);
    if (o)
        odbij(o.poruka, o.polje == QLatin1String("RobaID")     ? static_cast<QWidget*>(leRobaNaziv)
                        : o.polje == QLatin1String("Kolicina") ? static_cast<QWidget*>(dbeKolicina)
                                                               : static_cast<QWidget*>(edtCijena));
    d.FieldByName("RobaNaziv").SetValue(model().NazivRobe(s.robaID));
    // The output cost is zeroed at every save. For output documents qStavkeAfterPost runs the
    // costing afresh, unless the entity has switched automatic costing off.
    d.FieldByName("IzlaznaNabavnaCijena").SetAsFloat(0);
    d.FieldByName("IzlaznaNabavnaCijenaIznos").SetAsFloat(0);
    if (ul) {
        // A receipt line starts with its whole quantity as StanjeNabavno, also when it is saved
        // again. That is why qStavkeAfterPost calls ZadrziUtrosenoPrimke for the line straight
        // after the save.
        d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("UlaznaKolicina").Value());
        d.FieldByName("UlazniIznos").SetAsFloat(0);
        // The stored line is the result of the typed price, discount and quantity.
        const bool staroGo = Go;
        // Go is switched on so that the price field behaves as if typed, and the calculation is
        // then called explicitly. The saved line thus agrees with the price text even if the user
        // never left that edit.
        Go = true;
        d.FieldByName("UlaznaCijena").SetAsFloat(static_cast<double>(cijena()));
        Preracunaj(Promjena::Cijena);
        Go = staroGo;
    }
}

// Does the work that needs the line to be stored: costing, the base class's part, products made
// from the goods, and a fresh reading of the lines. The line's values are taken at the start,
// because the reading below moves the data set off its row.
void TfrmSkladisnoKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    const QString id = d.FieldByName("ID").AsString();
    const QString roba = d.FieldByName("RobaID").AsString();
    const double kolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    auto& conn = *qStavke->Connection();
    // The setting is worded as a negative: only True switches the costing off, and an empty value
    // leaves it on.
    if (!ulazni() && framework::dokumentServisi().PodatakRadneOrganizacije(
                         QStringLiteral("RobnoNeObradjujNabavnuCijenuAutomatski")) != QLatin1String("True")) {
        // A line saved again is costed afresh: what it consumed before goes back to the
        // receipts first, in the same statement.
        funkcije::RobnoPonovoObradiNabavnuCijenu(conn, radnaOrganizacija(), id, roba,
                                                 qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                                 kolicina);
    }
    if (ulazni())
        model().ZadrziUtrosenoPrimke(id);
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    // Done before the lines are read again, so that the grid shows what the costing has written.
    ObradiProizvodeSastavnica(roba);
    framework::HourglassCursor();
    qStavke->Requery();
    // Reading again loses the place in the list, so the saved line is found by its ID.
    qStavke->Locate(QStringLiteral("ID"), id);
    framework::NormalCursor();
    // The question about the goods' supplier comes last, when the save and the refresh are
    // complete; whatever the answer, the line stays stored.
    if (ulazni() && NudiInicijalnogDobavljaca())
        PonudiInicijalnogDobavljaca(roba);
    // Headers are not read again for every line. The mark is redeemed in btnZaglavljaClick, when
    // the user goes back to them.
    ZaglavljaRequery = true;
}

// Saving goods that occur in a bill of materials can change the cost of what is made from them, so
// those products are costed again for the header's unit and date. Other goods end at the test and
// cost one query.
void TfrmSkladisnoKnjizenje::ObradiProizvodeSastavnica(const QString& roba) {
    if (roba.isEmpty())
        return;
    if (!model().RobaSastavnica(roba))
        return;
    funkcije::ObradiNabavnuCijenuProizvoda(*qStavke->Connection(), radnaOrganizacija(), roba,
                                           qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                           qZaglavlja->FieldByName("Datum").AsDate());
}

// True lets every saved receipt line go on to the supplier offer; false suppresses it for the
// whole form.
bool TfrmSkladisnoKnjizenje::NudiInicijalnogDobavljaca() const {
    return true;
}

// Nothing is offered when the rules find no case for it. Otherwise the present supplier of the
// goods and the header's partner are both passed on, so the step can name the old and the new one.
void TfrmSkladisnoKnjizenje::PonudiInicijalnogDobavljaca(const QString& roba) {
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    const auto r = model().DobavljacZaPonudu(roba, partner,
                                             qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString());
    if (!r)
        return;
    funkcije::AzurirajInicijalnogDobavljaca(*qStavke->Connection(), roba, r->roba, r->dobavljacID,
                                            r->dobavljac, partner, r->partner);
}

void TfrmSkladisnoKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeDelete(d);
    // The line's costing records go with the line: the database gives what it consumed back
    // to the receipts in the statement that deletes it.
    provjeriPrijenosPodataka(d);
}

void TfrmSkladisnoKnjizenje::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterDelete(d);
    ZaglavljaRequery = true;
}

// Reads the headers again and returns to the one that was current. The controls are cut off
// meanwhile, so the grid does not jump through the rows; the catch block reconnects them and
// resets the cursor, or a failed query would leave a dead grid.
void TfrmSkladisnoKnjizenje::osvjeziZaglavlja() {
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    qZaglavlja->DisableControls();
    framework::HourglassCursor();
    try {
        qZaglavlja->Requery();
        qZaglavlja->Locate(QStringLiteral("ID"), id);
    } catch (...) {
        qZaglavlja->EnableControls();
        framework::NormalCursor();
        throw;
    }
    qZaglavlja->EnableControls();
    framework::NormalCursor();
}

// The refresh waits until the headers are only being browsed, as reading again in the middle of an
// edit would disturb the open record. The mark is cleared after a successful refresh, so a failed
// one is tried again next time.
void TfrmSkladisnoKnjizenje::btnZaglavljaClick() {
    TfrmInheritZaglavljaStavke::btnZaglavljaClick();
    if (ZaglavljaRequery && qZaglavlja->State() == ado::dsBrowse && !qZaglavlja->IsEmpty()) {
        osvjeziZaglavlja();
        ZaglavljaRequery = false;
    }
}

void TfrmSkladisnoKnjizenje::btnKnjiziClick() {
    if (btnKnjizi->text() == QStringLiteral("Knjiži"))
        mnuKnjiziUFinancijskoClick();
    TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// Posts the current document to the financial books. The tests go from the cheap and local to the
// wider ones: a header present, its status closed, the user's right in the other module, a posting
// routine for the class, and that routine registered. A class without a routine ends silently.
void TfrmSkladisnoKnjizenje::mnuKnjiziUFinancijskoClick() {
    TfrmInheritZaglavljaStavke::mnuKnjiziUFinancijskoClick();
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (const Odbijanje o = PravilaSkladisnogDokumenta::ProvjeriZakljucen(
            qZaglavlja->FieldByName("StatusKnjizenja").AsString())) {
        ShowMessage(o.poruka);
        return;
    }
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    const QString rutina = RutinaKnjizenjaKlase(klasa());
    if (rutina.isEmpty())
        return;
    if (!funkcije::RutineKnjizenja::instance().Postoji(rutina)) {
        ShowMessage(funkcije::PorukaNedostupnogKnjizenja(rutina));
        return;
    }
    funkcije::ZahtjevKnjizenja z;
    z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
    z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    z.PrikaziPoruke = true;
    // Start and end are both the header's date, which together with the header ID confines the
    // request to this one document.
    z.OdDatuma = z.DoDatuma = qZaglavlja->FieldByName("Datum").AsDate();
    // The routine returns a count; above 0 means posted, and only then are the headers read again
    // to show the new state.
    const int proknjizeno = funkcije::RutineKnjizenja::instance().Pokreni(rutina, z);
    if (proknjizeno > 0) {
        ShowMessage(QStringLiteral("Dokument je proknjižen."));
        osvjeziZaglavlja();
    } else {
        ShowMessage(QStringLiteral("Dokument nije proknjižen."));
    }
}

// Has the stored header recomputed by the rules shared with the sales documents, then reads the
// list again. A database error is shown with its text and skips both the refresh and the success
// message.
void TfrmSkladisnoKnjizenje::mnuOsvjeziZaglavljeDokumentaClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    try {
        documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
            .OsvjeziZaglavlje(qZaglavlja->FieldByName("ID").AsString(), radnaOrganizacija());
    } catch (const ado::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Ažuriranje nije uspjelo!\r\n") + e.message());
        return;
    }
    osvjeziZaglavlja();
    ShowMessage(QStringLiteral("Ažuriranje je obavljeno."));
}

// Adds a partner without leaving the header, which must already be in insert or edit because its
// fields are written at the end. A cancelled dialog changes nothing.
void TfrmSkladisnoKnjizenje::btnNoviPoslovniPartnerClick() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    const auto novi = masterdata::DodajPoslovnogPartnera(this);
    if (!novi)
        return;
    const QString id = novi->id;
    const QString ime = novi->naziv1;
    // The list of partners read again, the new one written into the header.
    if (ado::TDataSet* lista = lePoslovniPartner->LookupDataSet) {
        // The list has to contain the new partner before the ID is written, or the lookup could
        // not find a name for it. An open list is read again, a closed one is opened.
        if (auto* q = dynamic_cast<ado::TADOQuery*>(lista); q && q->Active())
            q->Requery();
        else
            lista->Open();
        lista->Locate(QStringLiteral("ID"), id);
    }
    qZaglavlja->FieldByName("PoslovniPartnerID").SetAsString(id);
    qZaglavlja->FieldByName("PoslovniPartner").SetAsString(ime);
    lePoslovniPartner->setText(ime);
    lePoslovniPartner->setFocus();
}

// Offered for documents that are not input. The headers are read again after the dialog however it
// was closed.
void TfrmSkladisnoKnjizenje::mnuGenerirajInternuPrimkuClick() {
    if (ulazni() || !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    TfrmProizvodnjaGeneriranjeInternePrimke dlg(this, *qZaglavlja->Connection(), id,
                                                NacinInternePrimkeForme());
    framework::ShowModal(dlg);
    osvjeziZaglavlja();
}

NacinInternePrimke TfrmSkladisnoKnjizenje::NacinInternePrimkeForme() const {
    return NacinInternePrimkeSkladista();
}

// Needs a closed document that is not input. The status is tested first, so an open input document
// gets the status message, while a closed one is passed over silently.
void TfrmSkladisnoKnjizenje::mnuGenerirajDokumentProdajeClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (const Odbijanje o = PravilaSkladisnogDokumenta::ProvjeriZakljucen(
            qZaglavlja->FieldByName("StatusKnjizenja").AsString())) {
        ShowMessage(o.poruka);
        return;
    }
    if (ulazni())
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    TfrmSkladisnoGeneriranjeDokumentaProdaje dlg(this, *qZaglavlja->Connection(), id);
    framework::ShowModal(dlg);
    osvjeziZaglavlja();
}

// Prints the current document as plain text or as HTML, as the setting says. Both ways write into
// the report opened by RepBegin, so everything printed must stand between it and RepEnd.
void TfrmSkladisnoKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Skladišno poslovanje"), QStringLiteral("Pregled"),
                                        true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const bool txt = model().IspisUTekstu();
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    framework::izvjestaj::RepBegin(1, txt);
    if (txt) {
        IspisiSkladisniDokumentTekst(conn, id, naziv, 1, ulazni(), izlazni());
        // RepEnd may give no viewer, so footer and margins are set only when there is one.
        if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, true)) {
            v->FFooter = QStringLiteral(" ");
            v->FMarginTop = v->FMarginBottom = QStringLiteral("0.39370");
        }
        return;
    }
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Skladišno poslovanje - ") + naziv);
    IspisiSkladisniDokumentHTML(conn, id, naziv, 1, ulazni(), izlazni());
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

// The dialog starts from the line's present discount, rounded to four decimals, and returns one
// combined rate. Writing it to the field starts the recalculation through OnChange; cancelling
// writes nothing, so the six-decimal rate in the field is not cut down.
void TfrmSkladisnoKnjizenje::btnUnosRabataClick() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    TfrmSkladisnoUnosRabata dlg(this);
    dlg.PostaviRabat1(ObracunPrimke::Zaokruzi(qStavke->FieldByName("UlazniRabatPosto").AsFloat(), 4));
    if (framework::ShowModal(dlg) == framework::mrOk)
        qStavke->FieldByName("UlazniRabatPosto").SetAsFloat(static_cast<double>(dlg.UkupniRabat()));
    dbeRabatPosto->setFocus();
}

// Lists the goods' stock unit by unit with a sum below: units holding 5 and 7.5 give a total of
// 12.5. The year is taken from the header's date, as in prikaziStanje.
void TfrmSkladisnoKnjizenje::btnPregledStanjaClick() {
    const QString roba =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("RobaID").AsString() : QString();
    if (roba.isEmpty())
        return;
    // The previous year's rows count too when the entity carries its stock on without an opening.
    const QList<StanjeJedinice> redovi = model().StanjePoJedinicama(
        radnaOrganizacija(), roba, qZaglavlja->FieldByName("Datum").AsDateTime().date().year(),
        framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True"));
    QString t = QStringLiteral("Pregled stanja\r\n\r\n");
    double ukupno = 0;
    for (const StanjeJedinice& r : redovi) {
        t += r.jedinica + QStringLiteral(": ") + shell::FormatirajIznos(r.stanje, 4) + QStringLiteral("\r\n");
        ukupno += r.stanje;
    }
    t += QStringLiteral("\r\nUkupno: ") + shell::FormatirajIznos(ukupno, 4);
    ShowMessage(t);
}

// Numbers the documents anew after a question, for the current header's kind, unit and entity in
// the year of its date. It touches documents other than the current one, which is why the list is
// read again afterwards.
void TfrmSkladisnoKnjizenje::Prenumeriraj() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (!framework::AskedYes(QStringLiteral("Da li želite da se brojevi dokumenata generiraju ponovo za ") +
                             QString::number(datum.year()) + QStringLiteral(". godinu?")))
        return;
    framework::HourglassCursor();
    model().Prenumeriraj({qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                          qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), datum});
    osvjeziZaglavlja();
}

// Handles the form's keys and passes the rest to the base class. Renumbering works on both pages,
// status changes and posting only on the headers page, the discount dialog only on the lines page
// while its entry panel is visible.
void TfrmSkladisnoKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // Only Shift, Ctrl and Alt are compared. Other bits, such as the one Qt sets for keypad keys,
    // would make the exact comparisons below fail.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool zaglavlja = pcZaglavljaStavke->currentWidget() == tsZaglavlja;
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_B) {
        Prenumeriraj();
        return;
    }
    if (zaglavlja && mods == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_Z) {
        PostaviStatusKnjizenja(QStringLiteral("Z"));
        return;
    }
    if (zaglavlja && mods == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_O) {
        PostaviStatusKnjizenja(QStringLiteral("O"));
        return;
    }
    if (zaglavlja && mods == Qt::ControlModifier && key == Qt::Key_K) {
        mnuKnjiziUFinancijskoClick();
        return;
    }
    if (!zaglavlja && pnlStavkeUnos->isVisible() &&
        ((mods == Qt::NoModifier && key == Qt::Key_F3) || (mods == Qt::AltModifier && key == Qt::Key_R))) {
        btnUnosRabataClick();
        return;
    }
    TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
}

} // namespace goods::skladiste
