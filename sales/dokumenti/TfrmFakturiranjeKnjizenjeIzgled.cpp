/*
 * Puts together the sales document form: its queries, its header and item panels, its menus, and
 * the handlers that show values or open dialogs. Building it only wires things up; FormShow opens
 * the first lists, and several queries take their parameters in BeforeOpen handlers that read the
 * current header and item at that moment. Opening the headers or items attaches the field change
 * handlers, which pass a changed value to the rules; prikaziVrijednosti then writes the results
 * kept in prikaz_ into the edits. Preracun switches the item handlers off where code writes fields
 * that must not recalculate. Dialogs of other modules are reached by a registered name, with some
 * data handed over in this form's properties or members.
 */
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmUnosDodatnoStavke.h"
#include "framework/Upit.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/Cijene.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/NabavnaCijena.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/CijenaRobeZaStavku.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/PoredakStavaka.h"
#include "sales/dokumenti/ProvjeraStanjaStavke.h"
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"
#include "sales/dokumenti/RobaZaStavku.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosRabataUzStavke.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita.h"
#include "sales/dokumenti/TfrmLOTBrojInic.h"
#include "sales/dokumenti/UvjetiProdajePartnera.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

// The sales form's set-up: its queries, the header and item panels and the commands, each
// built by its own function in the order the constructor calls them.

namespace sales::dokumenti {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// A yes/no text as the settings store it.
bool istina(const QString& d) {
    // The match is exact and case-sensitive: "True" and "1" count as yes, while "true", "Da" or an
    // empty text count as no.
    return d == QLatin1String("True") || d == QLatin1String("1");
}

// A yes/no datum of the business entity.
bool podatakDa(const QString& kljuc) {
    // Goes through istina, so an entity datum that is empty reads as no and the feature it
    // switches on stays off.
    return istina(dokumentServisi().PodatakRadneOrganizacije(kljuc));
}

// The stock of goods also counts the previous year.
bool stanjeIZaPrethodnuGodinu() {
    // Kept in one place because the goods list and the stock per unit both ask it: the two must
    // count the same years, or their stock figures would disagree on the same panel.
    return podatakDa(QStringLiteral("RobnoStanjeIZaPrethodnuGodinu"));
}

// The combo box item of a unit ID, whatever its braces and case; -1 when none.
int indeksJedinice(const QComboBox* cmb, const QString& id) {
    // Both sides are stripped of braces and put in upper case, so "{ab-1}" and "AB-1" meet as
    // "AB-1". The parameter is taken by value, which leaves the caller's text untouched.
    auto goli = [](QString g) { return g.remove('{').remove('}').toUpper(); };
    // An empty ID must leave before the loop: the chooser's blank first item carries an empty ID
    // too, and would match at index 0 as if a unit had been found.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < cmb->count(); ++i)
        if (goli(cmb->itemData(i).toString()) == goli(id))
            return i;
    // cmbFilterChange turns this -1 into item 0, the blank one, with std::max.
    return -1;
}

} // namespace

// The parts run in a fixed order because later ones use pointers that earlier ones set, and
// because rows and buttons land in their panels in the order they are added. No query is opened by
// these functions; that waits for FormShow, when the module and the entity's settings decide what
// to read.
TfrmFakturiranjeKnjizenje::TfrmFakturiranjeKnjizenje(QWidget* owner, const QString& modul,
                                                     const QString& vrijednostFiltera)
    : TfrmInheritZaglavljaStavke(owner, modul, vrijednostFiltera) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    pripremiUpite();
    izgradiZaglavlje();
    // Has to come before izgradiStavke: the goods lookup edits there copy the qRoba pointer as it
    // stands at that moment, and it has no value until this call sets it.
    pripremiUpiteRobe();
    izgradiStavke();
    izgradiNaredbeKnjizenja();
    izgradiPreglede();
    izgradiDodatnoStavki();
    izgradiERacun();
    btnKnjizi->show();
    btnKnjiziMenu->show();
}

void TfrmFakturiranjeKnjizenje::pripremiUpite() {
    qFilter->SQL.SetText(DokumentProdaje::SqlVrsta());
    // Read back from the query instead of calling SqlVrsta again, so the kept text has the very
    // form the query holds. It is the starting point when an opening command narrows the kinds,
    // which keeps one condition from piling up on another.
    sqlVrsta_ = qFilter->SQL.Text();
    // Created with empty SQL: the text depends on the module, and FormShow sets it together with
    // the entity parameter before opening.
    qFilterPoslovneJedinice = Query(QStringLiteral("qFilterPoslovneJedinice"), {});
    qNamjene = Query(QStringLiteral("qNamjene"), DokumentProdaje::SqlNamjena());
    qZaglavlja->SQL.SetText(DokumentProdaje::SqlZaglavlja());
    // The lambda calls a virtual method when the query opens, not now, so a descendant's own
    // qZaglavljaBeforeOpen takes effect although the handler is attached in this constructor.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet& d) { qZaglavljaBeforeOpen(d); };
    qStavke->SQL.SetText(DokumentProdaje::SqlStavaka());
    // The items in the order the user chose (read once per form).
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        // The optional tells "not read yet" apart from an order already read, so the user's
        // setting is fetched at the first opening of the items and not again. A setting changed
        // while the form is open therefore takes effect in a form opened later.
        if (!poredakStavaka_)
            poredakStavaka_ =
                PoredakStavaka(postavkaKorisnika(QStringLiteral("RobnoPoredakStavaka")).toString());
        const QString sql = qStavke->SQL.Text();
        // The last ORDER BY is the one replaced, so one inside an earlier subquery survives. The
        // search is case-sensitive and wants a single space on both sides, which the item SQL has
        // to respect.
        const int kraj = sql.lastIndexOf(QStringLiteral(" ORDER BY "));
        // Whatever follows the found ORDER BY is dropped, so the item SQL must end with its sort
        // clause. With "SELECT ... ORDER BY X" and the chosen order "Y" the text becomes "SELECT
        // ... ORDER BY Y".
        const QString novi = sql.left(kraj) + QStringLiteral(" ORDER BY ") + *poredakStavaka_;
        // With no ORDER BY found, kraj is -1 and left(-1) gives the whole text back, so novi would
        // be the query with a clause tacked on; the test throws that away and leaves the SQL
        // alone. An unchanged text is not set again.
        if (kraj >= 0 && novi != sql)
            qStavke->SQL.SetText(novi);
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Rbr"},
                     {"RobaID", ""},
                     {"Roba", "Roba"},
                     {"RobaNaziv", ""},
                     {"NamjenaID", ""},
                     {"IzlaznaKolicina", "Količina"},
                     {"IzlaznaCijena", "Cijena"},
                     {"IzlazniRabatPosto", "Rabat %"},
                     {"IzlazniRabatCijena", ""},
                     {"IzlazniRabatIznos", "Rabat iznos"},
                     {"PorezNaDodanuVrijednostID", ""},
                     {"PorezNaDodanuVrijednostPosto", "PDV %"},
                     {"PorezNaPotrosnjuPosto", ""},
                     {"PovratnaNaknadaCijena", "P. N . - Cijena"},
                     {"PovratnaNaknadaIznos", "P. N . - Iznos"},
                     {"IzlazniIznos", "Iznos"},
                     {"StanjeNabavno", ""},
                     {"IzlazniRabat1Posto", ""},
                     {"IzlazniRabat2Posto", ""},
                     {"UlaznaKolicina", ""},
                     {"UlazniKaloPostotak", ""},
                     {"UlaznaVlagaZitaPosto", ""},
                     {"PostotakPrimjeseZita", ""},
                     {"IzlaznaKolicinaZita", ""},
                     {"UlaznaCijenaValutaID", ""},
                     {"UlaznaCijenaUStranojValuti", ""},
                     {"UlaznaCijenaTecaj", ""},
                     {"PorezNaPotrosnjuID", ""},
                     {"IzlaznaCijenaCjenik", ""},
                     {"IzlaznaOsnovnaCijena", ""},
                     {"IzlaznaCijenaCjenikSPDVom", ""},
                     {"IzlaznaOsnovnaCijenaSPDVom", ""},
                     {"IzlaznaNabavnaCijena", ""},
                     {"IzlaznaNabavnaCijenaIznos", ""},
                     {"UpdateTime", ""},
                     {"LOTBroj", ""},
                     {"IzlazKomada", ""},
                     {"Opis", ""}});
        // The change handlers hang on the fields of the open set, so each opening attaches them
        // anew. It could not be done in the constructor: StavkeVratiEventHandlere returns at once
        // while the items are closed.
        StavkeVratiEventHandlere();
    };
}

// Adds the rows to the header panel from top to bottom, so moving a block here moves it on screen
// and in the Tab order. The edits are bound to dsZaglavlja by field name; edtValuta, the frequency
// buttons and the labels are not, and need code to fill them.
void TfrmFakturiranjeKnjizenje::izgradiZaglavlje() {
    // The unit chooser above the headers; its empty first item stands for all units.
    cmbPoslovnaJedinica = new QComboBox(pnlZaglavljaFilter);
    pnlZaglavljaFilter->layout()->addWidget(
        new QLabel(QStringLiteral("Poslovna jedinica:"), pnlZaglavljaFilter));
    pnlZaglavljaFilter->layout()->addWidget(cmbPoslovnaJedinica);
    // The activated signal comes from a choice made by the user, not from setCurrentIndex.
    // FormShow and cmbFilterChange can therefore set the unit without running
    // cmbPoslovnaJedinicaChange.
    On(cmbPoslovnaJedinica, &QComboBox::activated, this, [this] { cmbPoslovnaJedinicaChange(); });

    // Header entry panel.
    dbeBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:");
    meDatum = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:");
    lePoslovniPartner = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerID",
                               "Poslovni partner:", {DokumentProdaje::SqlPartnera(), "Naziv1"});
    // The button shares a container with the partner edit from here on, so the edit's parent is no
    // longer the panel. eventFilter relies on that to find the row to show or hide.
    btnNoviPoslovniPartner = masterdata::GumbUzPolje(lePoslovniPartner, QStringLiteral("+"),
                                                     QStringLiteral("btnNoviPoslovniPartner"));
    On(btnNoviPoslovniPartner, &QPushButton::clicked, this, [this] { btnNoviPoslovniPartnerClick(); });
    // A descendant that hides the partner hides its whole row with the "+".
    lePoslovniPartner->installEventFilter(this);
    // The payment term in days, which sets the due date below it.
    edtValuta = new QLineEdit(pnlZaglavljaUnos);
    // This edit has no field behind it. The header holds the due date; the days typed here are
    // turned into it by edtValutaChange, and qZaglavljaValutaChange fills the days when the date
    // changes.
    edtValuta->setObjectName(QStringLiteral("edtValuta"));
    edtValuta->setMaximumWidth(80);
    // The panel has to carry a QFormLayout: rows are added through the cast result directly, here
    // and further down.
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Rok plaćanja (dana):"), edtValuta);
    // Bound to the field "Valuta", which is the due date of the document; the currency of the
    // header is in URUkupniIznosValutaID.
    meValuta = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Valuta", "Valuta:");
    leFakturira = Lookup(pnlZaglavljaUnos, dsZaglavlja, "FakturiraID",
                         "Fakturira:", {DokumentProdaje::SqlDjelatnika(), "Ime"});
    leNacinPlacanja = Lookup(pnlZaglavljaUnos, dsZaglavlja, "NacinPlacanjaID",
                             "Način plaćanja:", {DokumentProdaje::SqlNacinaPlacanja()});
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Napomena", "Napomena:");
    // This is just a starting list. cmbFilterChange calls PostaviObracuniPDVaDokument, which fits
    // the choices to the document kind selected.
    leObracunPDVa =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "FakturiranjeObracunPDVaID", "Način obračuna PDV-a:",
               {documents::PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(false, false, false)});
    dbeVeza = Edit(pnlZaglavljaUnos, dsZaglavlja, "NaTemelju", "Veza:");
    dbeOpisZaglavlja = Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis:");
    // The buyer's contacts only: the list follows the header's partner.
    leKontakt = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerKontaktID", "Kontakt:",
                       {DokumentProdaje::SqlKontakataPartnera(), "OrganizacijskaJedinica", "ImeIPrezime"});
    lePoNaloguProdaje = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoNaloguID",
                               "Po nalogu:", {DokumentProdaje::SqlDjelatnika(), "Ime"});
    leMjestoTroska = Lookup(pnlZaglavljaUnos, dsZaglavlja, "MjestoTroskaID",
                            "Mjesto troška:", {DokumentProdaje::SqlMjestaTroskaPartnera()});
    // Contacts and cost centres share one handler because both queries take the same "partner"
    // parameter. It is read when the list opens, so a list already open has to be opened again
    // before it shows the people of another partner.
    for (ado::TDataSet* popis : {leKontakt->LookupDataSet, leMjestoTroska->LookupDataSet})
        popis->BeforeOpen = [this](ado::TDataSet& d) {
            // With the headers closed or empty there is no row to read from, so the partner stays
            // an empty text.
            const QString partner = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                                        ? qZaglavlja->FieldByName("PoslovniPartnerID").AsString()
                                        : QString();
            // The cast is unchecked: the data sets that Lookup makes for these two edits must be
            // TADOQuery objects with a parameter named "partner".
            static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("partner").SetValue(
                documents::GuidParametar(partner), ado::ftGuid);
        };
    dbePopust1 = Edit(pnlZaglavljaUnos, dsZaglavlja, "Popust1", "Popust 1 %:");
    dbePopust2 = Edit(pnlZaglavljaUnos, dsZaglavlja, "Popust2", "Popust 2 %:");
    dbeProvizija = Edit(pnlZaglavljaUnos, dsZaglavlja, "Provizija", "Provizija %:");
    meIsporukaDo = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "DatumDopreme", "Isporuka do:");
    // The billing frequency, shown for invoicing orders.
    pnlPlacanje = new QWidget(pnlZaglavljaUnos);
    pnlPlacanje->setObjectName(QStringLiteral("pnlPlacanje"));
    // The buttons get a parent of their own for two reasons: radio buttons of one parent exclude
    // each other, so these five form a group apart from others, and cmbFilterChange can show or
    // hide the whole row through one widget.
    auto* frekvencije = pnlPlacanje;
    auto* fl = new QHBoxLayout(frekvencije);
    fl->setContentsMargins(0, 0, 0, 0);
    rbTjedno = new QRadioButton(QStringLiteral("Tjedno"), frekvencije);
    rbMjesecno = new QRadioButton(QStringLiteral("Mjesečno"), frekvencije);
    rbTromjesecno = new QRadioButton(QStringLiteral("Tromjesečno"), frekvencije);
    rbGodisnje = new QRadioButton(QStringLiteral("Godišnje"), frekvencije);
    rbNeaktivno = new QRadioButton(QStringLiteral("Neaktivno"), frekvencije);
    for (QRadioButton* b : {rbTjedno, rbMjesecno, rbTromjesecno, rbGodisnje, rbNeaktivno}) {
        fl->addWidget(b);
        // The clicked signal comes from the user, not from setChecked, so prikaziFrekvenciju can
        // mark the header's frequency without writing it back into the header.
        On(b, &QRadioButton::clicked, this, [this, b] { framework::Guard([this, b] { rbTjednoClick(b); }); });
    }
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Frekvencija fakturiranja:"), frekvencije);
    lePoslovniProces =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniProcesID",
               "Poslovni proces:", {DokumentProdaje::SqlPoslovnihProcesa(), "Oznaka", "Naziv"});
    leERacunVrstaDokumenta =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "eRacunVrstaDokumentaID",
               "Vrsta e-računa:", {DokumentProdaje::SqlVrstaERacuna(), "Oznaka", "Opis"});
    leVrstaPosla = Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaPoslaID",
                          "Vrsta posla:", {DokumentProdaje::SqlVrstaPosla(), "Naziv"});
    // Descendants with their own header hide the rows of this list, so a new field of the sales
    // header belongs here as well, or it stays visible there. For the billing frequency the list
    // holds the panel and not its buttons, since the panel is what the form row contains.
    poljaZaglavljaProdaje = {leVrstaPosla,     leObracunPDVa,         dbeVeza,        dbeOpisZaglavlja,
                             leKontakt,        lePoNaloguProdaje,     leMjestoTroska, dbePopust1,
                             dbePopust2,       dbeProvizija,          meIsporukaDo,   frekvencije,
                             lePoslovniProces, leERacunVrstaDokumenta};
    dbeFiskalniBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "FiskalniBroj", "Fiskalni broj:");
    // The fiscal number and the issue date are shown but not typed. PrikaziFiskalnaPolja shows
    // both rows for document kinds of the class "Računi" and hides them for the others.
    dbeFiskalniBroj->setReadOnly(true);
    dbeDatumIzdavanja = Edit(pnlZaglavljaUnos, dsZaglavlja, "DatumIzdavanja", "Datum izdavanja:");
    dbeDatumIzdavanja->setObjectName(QStringLiteral("dbeDatumIzdavanja"));
    dbeDatumIzdavanja->setReadOnly(true);
    btnTecajZaglavlje = new QPushButton(QStringLiteral("<"), pnlZaglavljaUnos);
    btnTecajZaglavlje->setObjectName(QStringLiteral("btnTecajZaglavlje"));
    btnTecajZaglavlje->setAutoDefault(false);
    btnTecajZaglavlje->setToolTip(QStringLiteral("Unos tečaja i valute"));
    btnTecajZaglavlje->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Tečaj:"), btnTecajZaglavlje);
    // The flag picks the row the currency and rate go to: true is the header, and the item's ">"
    // button passes false to the same method, which does nothing unless that row is being written.
    On(btnTecajZaglavlje, &QPushButton::clicked, this, [this] { UnosTecajaIValute(true); });
    // The delivery date and the fiscal number explain themselves when their captions are clicked.
    masterdata::PomocNatpisa(
        meDatum,
        QStringLiteral("Datum DVO/isporuke/obavljene usluge/otpreme\r\n"
                       "---------------------------------------------------------\r\n"
                       "Ovaj podatak koristimo kod dokumenata klase Računi\r\n"
                       "To je Datum Dužničko Vjerovničkog Odnosa.\r\n"
                       "Ako postoji izvorni dokument npr. Otpremnica, uzima se sa izvornog dokumenata"));
    masterdata::PomocNatpisa(
        dbeFiskalniBroj, QStringLiteral("Od 1.1.2026 stupa na snagu novi Zakon o fiskalizaciji\r\n"
                                        "---------------------------------------------------------\r\n"
                                        "Ovo je novi fiskalni broj računa\r\n"
                                        "i koristimo ga kao privremeni broj eRačuna\r\n"
                                        "sve do trenutka kada se krene u slanje eRačuna\r\n"
                                        "U trenutku slanja eRačuna se inicijalizira konačni fiskalni broj"));
    labPeriod_Vrijedi = Row(pnlZaglavljaUnos, new QLabel(pnlZaglavljaUnos));
    // The caption label was made inside Edit and is not handed back, so it is looked up through
    // the form layout. An edit that sits in a container of its own would have no form layout as
    // its parent's layout, and the lambda then answers null.
    auto* oznaka = [](QWidget* kontrola) {
        auto* f = qobject_cast<QFormLayout*>(kontrola->parentWidget()->layout());
        return f ? qobject_cast<QLabel*>(f->labelForField(kontrola)) : nullptr;
    }(dbeBroj);
    // A spare label stands in when no caption is found, because FormShow sets the text of lbBroj
    // and lbDatum without testing them.
    lbBroj = oznaka ? oznaka : new QLabel(this);
    auto* oznakaDatuma = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout());
    lbDatum = oznakaDatuma ? qobject_cast<QLabel*>(oznakaDatuma->labelForField(meDatum)) : nullptr;
    if (!lbDatum)
        lbDatum = new QLabel(this);
    // textEdited reports typing and not setText. The due days and the due date update each other,
    // and this choice of signal keeps a value set by code from running back round the circle.
    On(edtValuta, &QLineEdit::textEdited, this, [this] { framework::Guard([this] { edtValutaChange(); }); });
}

// Prepares three queries without opening them. The first two take their parameters in BeforeOpen
// from whatever header and item are current, so after a change of header or goods they must be
// closed and opened again to show the right rows.
void TfrmFakturiranjeKnjizenje::pripremiUpiteRobe() {
    // Item entry panel: goods, purpose, quantity, price, discount, and the values shown.
    // The goods offered for the current header, its stock per unit and the last sales of the goods.
    qRoba = Query(QStringLiteral("qRoba"), SqlRobeZaStavku());
    qRoba->BeforeOpen = [this](ado::TDataSet&) {
        auto& conn = *qRoba->Connection();
        // Without a header row the goods list can still open: unit and partner are then empty
        // texts and the date is today's.
        const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
        auto polje = [&](const char* ime) {
            return ima ? qZaglavlja->FieldByName(QLatin1String(ime)).AsString() : QString();
        };
        const QDate datum = ima ? qZaglavlja->FieldByName("Datum").AsDate() : QDate::currentDate();
        PostaviParametreRobe(*qRoba,
                             ParametriRobeZaglavlja(conn, radnaOrganizacija(), polje("PoslovnaJedinicaID"),
                                                    polje("PoslovniPartnerID"), datum),
                             stanjeIZaPrethodnuGodinu());
    };
    // The lookup shows the goods by the columns the seller reads, the purchase ones only to a user
    // allowed to see purchase prices.
    qRoba->AfterOpen = [](ado::TDataSet& d) {
        // The right is worded as a ban: the exact text "True" means the user may not see purchase
        // prices, so this argument is true for a barred user. PrikaziNabavneCijene reads the same
        // right for the panel.
        PostaviStupceListeRobe(d, dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) ==
                                      QLatin1String("True"));
    };
    qStanjePoJedinicama = Query(QStringLiteral("qStanjePoJedinicama"), SqlStanjaPoJedinicama());
    qStanjePoJedinicama->BeforeOpen = [this](ado::TDataSet&) {
        // Stock is kept to the year of the document, not of today, so a document dated in an
        // earlier year shows the stock of that year.
        const int godina = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                               ? qZaglavlja->FieldByName("Datum").AsDate().year()
                               : QDate::currentDate().year();
        auto& p = qStanjePoJedinicama->Parameters;
        p.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
        // With the items closed the goods parameter is built from an empty text, so the query can
        // be opened without a current item.
        p.ParamByName("roba").SetValue(
            documents::GuidParametar(qStavke->Active() ? qStavke->FieldByName("RobaID").AsString()
                                                       : QString()),
            ado::ftGuid);
        // The year range is inclusive at both ends as set here. For a header in 2024 the query
        // gets 2024 to 2024, or 2023 to 2024 when the entity also counts the previous year.
        p.ParamByName("od").SetValue(stanjeIZaPrethodnuGodinu() ? godina - 1 : godina);
        p.ParamByName("do").SetValue(godina);
    };
    qZadnjiProdajniUvjetiPrikaz =
        Query(QStringLiteral("qZadnjiProdajniUvjetiPrikaz"), SqlZadnjihProdaja(false));
}

void TfrmFakturiranjeKnjizenje::izgradiStavke() {
    // The shared item search finds the panel, the search field, the goods list, the lookup edits
    // and the quantity by their names.
    pnlStavkeUnos->setObjectName(QStringLiteral("pnlStavkeUnos"));
    edtRoba = Row(pnlStavkeUnos, new QLineEdit(pnlStavkeUnos));
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    edtRoba->setPlaceholderText(QStringLiteral("Roba/usluga:"));
    edtRoba->setToolTip(funkcije::DohvatiUputeZaPretraguRobe());
    // editingFinished comes on Enter as well as on leaving the field, so edtRobaExit has to cope
    // with being called for a text it has already resolved.
    On(edtRoba, &QLineEdit::editingFinished, this, [this] { framework::Guard([this] { edtRobaExit(); }); });
    btnNovaRoba = masterdata::GumbUzPolje(edtRoba, QStringLiteral("+"), QStringLiteral("btnNovaRoba"));
    btnNovaRoba->setToolTip(QStringLiteral("Dodavanje nove robe/usluge (F4)"));
    On(btnNovaRoba, &QPushButton::clicked, this, [this] { btnNovaRobaClick(); });
    // The seven edits made here differ only in the column they display. They share the item's
    // field "RobaID" and the list qRoba, so a choice in one sets the goods for the rest, and
    // moving the cursor of qRoba moves it for all seven. Captions go through fromUtf8 because they
    // may hold Croatian letters.
    const auto robaLookup = [this](const char* ime, const char* natpis, const char* stupac) {
        auto* le = new framework::TKWLookupEdit(pnlStavkeUnos);
        le->setObjectName(QString::fromLatin1(ime));
        qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString::fromUtf8(natpis), le);
        le->SetDataSet(qStavke);
        le->SetFieldName(QStringLiteral("RobaID"));
        le->LookupDataSet = qRoba;
        le->LookupResultField = QString::fromLatin1(stupac);
        // The typed goods are looked up in the list of the header as it stands now.
        On(le, &framework::TKWLookupEdit::keyUp, this, [this] { PrikaziRobu(); });
        // The goods list depends on partner, unit, entity and date, which may have changed since
        // it was opened; OsvjeziListuRobe compares them and reads again only after a change, so
        // calling it on each typed character is affordable.
        On(le, &QLineEdit::textEdited, this, [this] { framework::Guard([this] { OsvjeziListuRobe(); }); });
        return le;
    };
    leRobaOznaka = robaLookup("leRobaOznaka", "Oznaka:", "Oznaka");
    leRobaBarKod = robaLookup("leRobaBarKod", "Bar kod:", "BarCode");
    leRobaKataloskaOznaka = robaLookup("leRobaKataloskaOznaka", "Kat. oznaka:", "KataloskaOznaka");
    leRobaKlasifikator = robaLookup("leRobaKlasifikator", "Klasifikator:", "Klasifikator");
    leRobaNaziv = robaLookup("leRobaNaziv", "Roba:", "Naziv");
    leRobaNaziv2 = robaLookup("leRobaNaziv2", "Naziv 2:", "Naziv2");
    leRobaNaziv3 = robaLookup("leRobaNaziv3", "Naziv 3:", "Naziv3");
    leRobaNaziv->ColumnWidths = QStringLiteral("250, 40, 60");
    labJedinicaMjere = new QLabel(pnlStavkeUnos);
    labJedinicaMjere->setObjectName(QStringLiteral("labJedinicaMjere"));
    lblKPD = new QLabel(pnlStavkeUnos);
    lblKPD->setObjectName(QStringLiteral("lblKPD"));
    // The unit of measure is placed where a caption would be and the KPD classification beside it,
    // so the two labels share one row. PrikaziRobu fills both.
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(labJedinicaMjere, lblKPD);
    imgRobaSlika = new QLabel(pnlStavkeUnos);
    imgRobaSlika->setObjectName(QStringLiteral("imgRobaSlika"));
    imgRobaSlika->setFixedSize(160, 120);
    // The picture is stretched to the fixed 160 by 120 box whatever its own proportions, so the
    // panel does not change its layout from one item to the next.
    imgRobaSlika->setScaledContents(true);
    Row(pnlStavkeUnos, imgRobaSlika);
    // Stays hidden until PrikaziSlikuRobe has a picture to show, so goods without one leave no
    // empty frame.
    imgRobaSlika->hide();
    // Builds a read-only row with no field binding. The user cannot type here and no data source
    // refreshes it, so the code that changes the item must also fill or clear these edits.
    const auto samoZaCitanje = [this](const char* ime, const QString& natpis) {
        auto* e = new QLineEdit(pnlStavkeUnos);
        e->setObjectName(QLatin1String(ime));
        e->setReadOnly(true);
        qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(natpis, e);
        return e;
    };
    // In spite of their prefix these two are plain edits. PrikaziRobu writes them from the goods
    // list: the column "Stanje" is the entity's total and the column "Veleprodaja" the stock of
    // the header's unit.
    dbeStanje = samoZaCitanje("dbeStanje", QStringLiteral("Stanje ukupno:"));
    dbeVeleprodaja = samoZaCitanje("dbeVeleprodaja", QStringLiteral("Stanje jedinice:"));
    btnPregledStanja = new QPushButton(QStringLiteral("Pregled stanja"), pnlStavkeUnos);
    btnPregledStanja->setAutoDefault(false);
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString(), btnPregledStanja);
    On(btnPregledStanja, &QPushButton::clicked, this, [this] { btnPregledStanjaClick(); });
    edtZadnjaIzlaznaCijena =
        samoZaCitanje("edtZadnjaIzlaznaCijena", QStringLiteral("Zadnji prodajni uvjeti od kupca:"));
    edtZadnjiIzlazniRabatPosto =
        samoZaCitanje("edtZadnjiIzlazniRabatPosto", QStringLiteral("Zadnji rabat %:"));
    btnZadnjiProdajniUvjetiPrikaz = new QPushButton(QStringLiteral(">"), pnlStavkeUnos);
    btnZadnjiProdajniUvjetiPrikaz->setAutoDefault(false);
    btnZadnjiProdajniUvjetiPrikaz->setToolTip(QStringLiteral("Zadnji prodajni uvjeti od kupca"));
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString(), btnZadnjiProdajniUvjetiPrikaz);
    On(btnZadnjiProdajniUvjetiPrikaz, &QPushButton::clicked, this,
       [this] { btnZadnjiProdajniUvjetiPrikazClick(); });
    // A separate parent widget keeps the three purposes exclusive among themselves and puts them
    // on one row.
    auto* namjene = new QWidget(pnlStavkeUnos);
    auto* nl = new QHBoxLayout(namjene);
    nl->setContentsMargins(0, 0, 0, 0);
    rbNamjenaNeoporezivo = new QRadioButton(QStringLiteral("Neoporezivo"), namjene);
    rbNamjenaPorezNijeUCijeni = new QRadioButton(QStringLiteral("Porez nije u cijeni"), namjene);
    rbNamjenaPorezJeUCijeni = new QRadioButton(QStringLiteral("Porez je u cijeni"), namjene);
    for (QRadioButton* b : {rbNamjenaNeoporezivo, rbNamjenaPorezNijeUCijeni, rbNamjenaPorezJeUCijeni})
        nl->addWidget(b);
    Row(pnlStavkeUnos, namjene);
    // As with the billing frequency, clicked is used so that marking a button from code does not
    // run the purpose rules and recalculate the item.
    On(rbNamjenaNeoporezivo, &QRadioButton::clicked, this, [this] { rbNamjenaNeoporezivoClick(); });
    On(rbNamjenaPorezNijeUCijeni, &QRadioButton::clicked, this, [this] { rbNamjenaPorezNijeUCijeniClick(); });
    On(rbNamjenaPorezJeUCijeni, &QRadioButton::clicked, this, [this] { rbNamjenaPorezJeUCijeniClick(); });
    dbeKolicina = Edit(pnlStavkeUnos, dsStavke, "IzlaznaKolicina", "Količina:");
    dbeKolicina->setObjectName(QStringLiteral("dbeKolicina"));
    dbeCijena = Edit(pnlStavkeUnos, dsStavke, "IzlaznaCijena", "Cijena:");
    btnTecajStavke =
        masterdata::GumbUzPolje(dbeCijena, QStringLiteral(">"), QStringLiteral("btnTecajStavke"));
    btnTecajStavke->setToolTip(QStringLiteral("Unos tečaja i valute"));
    On(btnTecajStavke, &QPushButton::clicked, this, [this] { UnosTecajaIValute(false); });
    dbeRabatPosto = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatPosto", "Rabat:");
    auto* obrazac = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout());
    btnUnosRabataUzStavke = new QPushButton(QStringLiteral(">"), pnlStavkeUnos);
    obrazac->addRow(QStringLiteral("Rabat 1 i 2:"), btnUnosRabataUzStavke);
    btnUnosRabataUzStavke->setToolTip(QStringLiteral("Unos rabata 1 i 2 uz stavke"));
    On(btnUnosRabataUzStavke, &QPushButton::clicked, this, [this] { btnUnosRabataUzStavkeClick(); });
    btnVlagaZita = new QPushButton(QStringLiteral("<"), pnlStavkeUnos);
    obrazac->addRow(QStringLiteral("Sušenje žita:"), btnVlagaZita);
    btnVlagaZita->setToolTip(QStringLiteral("Unos ulazne količine i vlage žita"));
    On(btnVlagaZita, &QPushButton::clicked, this, [this] { btnVlagaZitaClick(); });
    dbeLOTBroj = Edit(pnlStavkeUnos, dsStavke, "LOTBroj", "LOT broj / Serija:");
    btnInitLotBroj =
        masterdata::GumbUzPolje(dbeLOTBroj, QStringLiteral("<"), QStringLiteral("btnInitLotBroj"));
    btnInitLotBroj->setToolTip(QStringLiteral("LOT broj - inicijalno"));
    On(btnInitLotBroj, &QPushButton::clicked, this, [this] { btnInitLotBrojClick(); });
    // Taken after the "<" button is added, when the edit already sits in the container of its row.
    // FormShow hides the LOT row through this widget; read earlier, the parent would be the whole
    // item panel.
    pnlLOTBroj = dbeLOTBroj->parentWidget();
    // The pieces, for kinds that enter them.
    dbeIzlazKomada = Edit(pnlStavkeUnos, dsStavke, "IzlazKomada", "Komada:");
    dbeIzlazKomada->setObjectName(QStringLiteral("dbeIzlazKomada"));
    labIzlazKomada = qobject_cast<QLabel*>(obrazac->labelForField(dbeIzlazKomada));
    // Hidden to begin with; cmbFilterChange shows the row for document kinds whose "UnoseSeKomadi"
    // is 1.
    obrazac->setRowVisible(dbeIzlazKomada, false);
    // Unlike samoZaCitanje this makes an editable row, again with no field behind it. Those that
    // just display a result are set read-only one by one below; the price and amount after rebate
    // and the price with VAT stay open for typing.
    auto prikazano = [this, obrazac](const char* ime, const QString& natpis) {
        auto* e = new QLineEdit(pnlStavkeUnos);
        e->setObjectName(QLatin1String(ime));
        obrazac->addRow(natpis, e);
        return e;
    };
    eCijenaSRabatom = prikazano("eCijenaSRabatom", QStringLiteral("Cijena s rabatom:"));
    eCijenaSRabatomIznos = prikazano("eCijenaSRabatomIznos", QStringLiteral("Iznos s rabatom:"));
    ePDV = prikazano("ePDV", QStringLiteral("PDV:"));
    ePDVIznos = prikazano("ePDVIznos", QStringLiteral("PDV iznos:"));
    ePDV->setReadOnly(true);
    ePDVIznos->setReadOnly(true);
    // The discount per unit and in total, the return fee, the taxes and the margin of the item.
    dbeRabat = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatCijena", "Rabat po jedinici:");
    dbeRabatIznos = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatIznos", "Rabat iznos:");
    lblPovratnaNaknada = new QLabel(QStringLiteral("Povratna naknada:"), pnlStavkeUnos);
    // Built by hand and not through Edit, which would give it a row of its own. Both fee edits go
    // into one widget, so prikaziRedoveIMarzu can switch the row with a single call.
    dbePovratnaNaknadaCijena = new framework::TDBEdit(pnlStavkeUnos);
    dbePovratnaNaknadaCijena->setObjectName(QStringLiteral("dbePovratnaNaknadaCijena"));
    dbePovratnaNaknadaCijena->SetDataSource(dsStavke);
    dbePovratnaNaknadaCijena->SetDataField(QStringLiteral("PovratnaNaknadaCijena"));
    dbePovratnaNaknadaIznos = new framework::TDBEdit(pnlStavkeUnos);
    dbePovratnaNaknadaIznos->setObjectName(QStringLiteral("dbePovratnaNaknadaIznos"));
    dbePovratnaNaknadaIznos->SetDataSource(dsStavke);
    dbePovratnaNaknadaIznos->SetDataField(QStringLiteral("PovratnaNaknadaIznos"));
    {
        auto* red = new QWidget(pnlStavkeUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(dbePovratnaNaknadaCijena);
        l->addWidget(dbePovratnaNaknadaIznos);
        obrazac->addRow(lblPovratnaNaknada, red);
        pnlPovratnaNaknada = red;
    }
    dbePDVPosto = Edit(pnlStavkeUnos, dsStavke, "PorezNaDodanuVrijednostPosto", "PDV %:");
    dbePDVPosto->setObjectName(QStringLiteral("dbePDVPosto"));
    dbePDVPosto->setReadOnly(true);
    lblPorezNaPotrosnjuPosto = new QLabel(QStringLiteral("PNP %:"), pnlStavkeUnos);
    dbePNPPosto = new framework::TDBEdit(pnlStavkeUnos);
    dbePNPPosto->setObjectName(QStringLiteral("dbePNPPosto"));
    dbePNPPosto->SetDataSource(dsStavke);
    dbePNPPosto->SetDataField(QStringLiteral("PorezNaPotrosnjuPosto"));
    dbePNPPosto->setReadOnly(true);
    obrazac->addRow(lblPorezNaPotrosnjuPosto, dbePNPPosto);
    lblPorezNaPotrosnju = new QLabel(QStringLiteral("Porez na potrošnju:"), pnlStavkeUnos);
    // The consumption tax per unit and in total have no fields in the item; their texts come from
    // prikaz_ through prikaziVrijednosti. The rate in dbePNPPosto above, by contrast, is bound to
    // a field.
    ePNP = new QLineEdit(pnlStavkeUnos);
    ePNP->setObjectName(QStringLiteral("ePNP"));
    ePNPIznos = new QLineEdit(pnlStavkeUnos);
    ePNPIznos->setObjectName(QStringLiteral("ePNPIznos"));
    {
        auto* red = new QWidget(pnlStavkeUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(ePNP);
        l->addWidget(ePNPIznos);
        obrazac->addRow(lblPorezNaPotrosnju, red);
        pnlPorezNaPotrosnju = red;
    }
    for (QLineEdit* e : {ePNP, ePNPIznos})
        e->setReadOnly(true);
    lblRucPosto = new QLabel(QStringLiteral("RUC %:"), pnlStavkeUnos);
    eRUCPosto = new QLineEdit(pnlStavkeUnos);
    eRUCPosto->setObjectName(QStringLiteral("eRUCPosto"));
    eRUCPosto->setReadOnly(true);
    obrazac->addRow(lblRucPosto, eRUCPosto);
    dbeNabavnaCijenaIzCjenika =
        prikazano("dbeNabavnaCijenaIzCjenika", QStringLiteral("Nabavna cijena iz cjenika:"));
    dbeRUCOsnovni = prikazano("dbeRUCOsnovni", QStringLiteral("RUC iz cjenika:"));
    dbeRUCProdajni = prikazano("dbeRUCProdajni", QStringLiteral("RUC po jedinici:"));
    for (QLineEdit* e : {dbeNabavnaCijenaIzCjenika, dbeRUCOsnovni, dbeRUCProdajni}) {
        e->setReadOnly(true);
        // Read-only edits still take the focus; this takes the three out of the Tab order too, so
        // entry runs on to the next field that can be filled.
        e->setFocusPolicy(Qt::NoFocus);
    }
    eCijenaSPDV = prikazano("eCijenaSPDV", QStringLiteral("Prodajna cijena s PDV-om:"));
    dbeCijenaSPDVIznos = Edit(pnlStavkeUnos, dsStavke, "IzlazniIznos", "Iznos:");
    dbmStavkeOpis = Edit(pnlStavkeUnos, dsStavke, "Opis", "Opis stavke:");
    dbmStavkeOpis->setObjectName(QStringLiteral("dbmStavkeOpis"));
    // The three fields show the line's values rounded; one the user only passes through keeps
    // the line as it is (read back, 11,111110 of 12,345678 would turn a 10 % rebate into
    // 10,000002 %).
    using Izlaz = void (TfrmFakturiranjeKnjizenje::*)();
    for (const std::pair<QLineEdit*, Izlaz>& p : std::initializer_list<std::pair<QLineEdit*, Izlaz>>{
             {eCijenaSPDV, &TfrmFakturiranjeKnjizenje::eCijenaSPDVExit},
             {eCijenaSRabatom, &TfrmFakturiranjeKnjizenje::eCijenaSRabatomExit},
             {eCijenaSRabatomIznos, &TfrmFakturiranjeKnjizenje::eCijenaSRabatomIznosExit}}) {
        // The widget and the method pointer are copied out and captured by value, because the list
        // of pairs is gone once the loop ends while the handlers live as long as the form.
        QLineEdit* polje = p.first;
        const Izlaz izlaz = p.second;
        // The call goes through a pointer to a virtual method, so a descendant that overrides one
        // of the three exits gets its own version run.
        On(polje, &QLineEdit::editingFinished, this, [this, polje, izlaz] {
            // isModified turns true when the user types and false again when setText is called. As
            // prikaziVrijednosti refreshes the fields with setText, a field merely passed through
            // does not have its rounded text read back.
            if (polje->isModified())
                framework::Guard([this, izlaz] { (this->*izlaz)(); });
        });
    }
}

// Fills the posting menu, which the base owns. Entries bound to methods of this form are kept as
// members; those that just open a registered dialog are made from a table and kept in
// naredbeDijaloga_.
void TfrmFakturiranjeKnjizenje::izgradiNaredbeKnjizenja() {
    // Commands.
    // The inherited document commands under the sales form's own captions.
    mnuStornirajDokument->setText(QStringLiteral("Storniraj dokument / Storno računa za predujam"));
    mnuKopirajDokumentUNovi->setText(QStringLiteral("Kopiraj dokument u novi dokument"));
    mnuPreracunZbogKorekcije->setText(QStringLiteral("Preračunaj dokument zbog korekcije prodajnih cijena"));
    mnuKonacniRacunKodStornoPredujma->setText(
        QStringLiteral("Generiraj konačni račun iz dokumenta storno predujma"));
    mnuOsvjeziZaglavljeDokumenta = mnuKnjizi->addAction(QStringLiteral("Osvježi zaglavlje dokumenta"));
    On(mnuOsvjeziZaglavljeDokumenta, &QAction::triggered, this,
       [this] { mnuOsvjeziZaglavljeDokumentaClick(); });
    mnuGenerirajFisBrojDatumIzdavanja =
        mnuKnjizi->addAction(QStringLiteral("Generiraj fiskalni broj i datum izdavanja"));
    On(mnuGenerirajFisBrojDatumIzdavanja, &QAction::triggered, this,
       [this] { mnuGenerirajFisBrojDatumIzdavanjaClick(); });
    // Operations on the whole document that other sales modules register as document dialogs;
    // the generators work over a saved current document, the others make their own.
    struct NaredbaDijaloga {
        const char* naziv;
        const char* dijalog;
        bool trebaDokument;
    };
    // Each row needs a caption, the registered dialog name and whether a document must exist. The
    // handler copies the name and the flag, so nothing refers to the table after the loop.
    for (const NaredbaDijaloga& n :
         {NaredbaDijaloga{"Generiraj dokument zaduženja", "GeneriranjeDokumentaZaduzenja", true},
          NaredbaDijaloga{"Generiraj dokument prodaje", "GeneriranjeDokumentaProdaje", true},
          NaredbaDijaloga{"Rezervacije: generiraj dokument zaduženja i generiraj dokument prodaje",
                          "StornirajIGenerirajDokumentProdaje", false},
          NaredbaDijaloga{"Generiranje računa za predujam iz temeljnog dokumenta (ponude)", "RacunZaPredujam",
                          false},
          NaredbaDijaloga{"Generiraj dokument izlaza iz XML datoteke", "DokumentIzlazaIzXml", false}}) {
        QAction* a = mnuKnjizi->addAction(QString::fromUtf8(n.naziv));
        // Filed under the dialog name, by which naredbaDijaloga finds the action again, so a
        // descendant that has its own command for the same work can hide this one. Renaming a
        // dialog here breaks that lookup.
        naredbeDijaloga_.insert(QString::fromUtf8(n.dijalog), a);
        On(a, &QAction::triggered, this, [this, d = QString::fromUtf8(n.dijalog), treba = n.trebaDokument] {
            // The two generators work from the current document and do nothing, without a message,
            // when there is no header row or it has no ID yet. The other three skip this test and
            // open even over an empty list.
            if (treba &&
                (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->FieldByName("ID").IsNull()))
                return;
            dokumentServisi().OtvoriDijalog(*this, d, 0);
        });
    }
    // Facsimile of the current document (and of several), under an authorised employee.
    mnuUkljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Uključi ispis faksimila na dokumentu"));
    On(mnuUkljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(true); });
    mnuUkljuciFaksimilNaViseDokumenata =
        mnuKnjizi->addAction(QStringLiteral("Uključi ispis faksimila na više dokumenata"));
    On(mnuUkljuciFaksimilNaViseDokumenata, &QAction::triggered, this,
       [this] { mnuUkljuciFaksimilNaViseDokumenataClick(); });
    mnuIskljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Isključi ispis faksimila na dokumentu"));
    On(mnuIskljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(false); });
    mnuUnosVrstePosla = mnuKnjizi->addAction(QStringLiteral("Unos vrste posla /zadatak /task"));
    // The item page offers the same dialog by the same name, so whatever is registered under it
    // serves both places.
    On(mnuUnosVrstePosla, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("UnosVrstePosla")); });
    // The e-invoice of the document is sent by the e-invoice module (see FormShow).
    mnuGenerirajDokumentZaERacun =
        mnuKnjizi->addAction(QStringLiteral("Generiraj dokument za XML datoteke eRačuna"));
}

void TfrmFakturiranjeKnjizenje::izgradiPreglede() {
    // FormShow recognises period filter buttons by this exact caption, the ampersand included, to
    // tell whether a descendant added one of its own. A change of the text has to be made in both.
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), pnlZaglavljaCommand);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    pnlZaglavljaCommand->layout()->addWidget(btnFiltriraj);
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajPeriodClick(); });
    btnNefiskalizirani = new QPushButton(QStringLiteral("Nefiskalizirani F2 eRačuni"), pnlZaglavljaCommand);
    btnNefiskalizirani->setObjectName(QStringLiteral("btnNefiskalizirani"));
    pnlZaglavljaCommand->layout()->addWidget(btnNefiskalizirani);
    On(btnNefiskalizirani, &QPushButton::clicked, this, [this] { btnNefiskaliziraniClick(); });
    btnPregled = new QPushButton(QStringLiteral("&Pregled"), pnlZaglavljaCommand);
    pnlZaglavljaCommand->layout()->addWidget(btnPregled);
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    // The other previews, each a switch set of the sales print, and the envelope.
    btnPregledMenu = new QPushButton(QStringLiteral("Pregled ..."), pnlZaglavljaCommand);
    btnPregledMenu->setObjectName(QStringLiteral("btnPregledMenu"));
    pnlZaglavljaCommand->layout()->addWidget(btnPregledMenu);
    mnuPregled = new QMenu(this);
    struct Pregled {
        const char* naziv;
        const char* dijalog;
    };
    // A further preview takes one more row here and a dialog registered under its name. They all
    // open through Pregledaj, so the user's right and the case of a name not registered are
    // handled there and not per entry.
    for (const Pregled& pr :
         {Pregled{"Pregled dokumenta", "PregledDokumenta"},
          Pregled{"Pregled dokumenta - cijene s PDV-om", "PregledDokumentaCijenasPDVom"},
          Pregled{"Pregled dokumenta samo s količinama", "PregledDokumentaSamoSaKolicinama"},
          Pregled{"Pregled dokumenata s nabavnim iznosima", "PregledDokumenataSNabavnimIznosima"},
          Pregled{"Pregled dokumenta u valuti / na engleskom", "PregledDokumentaUValuti"},
          Pregled{"Pregled dokumenata u valuti - cijene s PDV-om / na engleskom",
                  "PregledDokumenataUValutiCijeneSPDVom"},
          Pregled{"Generiraj omotnicu za dokument", "OmotnicaDokumenta"}})
        On(mnuPregled->addAction(QString::fromUtf8(pr.naziv)), &QAction::triggered, this,
           [this, d = QString::fromLatin1(pr.dijalog)] { Pregledaj(d); });
    // popup returns at once and does not wait for a choice; the chosen action runs its own
    // handler. The menu opens with its corner at the top left of the button.
    On(btnPregledMenu, &QPushButton::clicked, this,
       [this] { mnuPregled->popup(btnPregledMenu->mapToGlobal(QPoint(0, 0))); });
}

void TfrmFakturiranjeKnjizenje::izgradiDodatnoStavki() {
    // The item page's "Dodatno": stock rebuilds and the item's dialogs.
    btnStavkeDodatno = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    btnStavkeDodatno->setObjectName(QStringLiteral("btnStavkeDodatno"));
    pnlStavkeCommand->layout()->addWidget(btnStavkeDodatno);
    mnuStavkeMenuUnosi = new QMenu(this);
    mnuOsvjeziStanjeZalihaZaTekucuRobu =
        mnuStavkeMenuUnosi->addAction(QStringLiteral("Osvježi stanje zaliha za tekuću robu"));
    // The flag limits the rebuild to the goods of the current item; the command below passes false
    // and rebuilds the stock rows of all goods in the header's unit.
    On(mnuOsvjeziStanjeZalihaZaTekucuRobu, &QAction::triggered, this, [this] { OsvjeziStanjeZaliha(true); });
    mnuOsvjeziStanjeZalihaZaSvuRobu =
        mnuStavkeMenuUnosi->addAction(QStringLiteral("Osvježi stanje zaliha za svu robu"));
    On(mnuOsvjeziStanjeZalihaZaSvuRobu, &QAction::triggered, this, [this] { OsvjeziStanjeZaliha(false); });
    // The item dialogs are built in their own files and registered by name; a saved item first.
    struct DijalogStavke {
        const char* naziv;
        const char* dijalog;
        bool spremljena;
    };
    // The last column says whether the item must be saved before its dialog opens. Only the
    // kind-of-work dialog does without that, since it works over the document and is offered on
    // the posting menu as well.
    for (const DijalogStavke& ds :
         {DijalogStavke{"Unos serijskih brojeva", "UnosSerijskihBrojeva", true},
          DijalogStavke{"Unos pozicija", "PozicijeStavke", true},
          DijalogStavke{"Unos vrste posla /zadatak /task", "UnosVrstePosla", false},
          DijalogStavke{"Unos atributa robe", "AtributiRobeStavke", true},
          DijalogStavke{"Unos datuma i roka upotrebe", "UnosDatumaIRokaUpotrebe", true}}) {
        QAction* a = mnuStavkeMenuUnosi->addAction(QString::fromUtf8(ds.naziv));
        // FormShow reads the dialog name back from the action's data to decide which entries to
        // disable while no module has registered them.
        a->setData(QString::fromLatin1(ds.dijalog));
        On(a, &QAction::triggered, this, [this, d = QString::fromLatin1(ds.dijalog), sp = ds.spremljena] {
            // UnosUzSpremljenuStavku insists on a saved item before it opens the dialog, whereas
            // Pregledaj opens it over the document as it stands.
            if (sp)
                UnosUzSpremljenuStavku(d);
            else
                Pregledaj(d);
        });
    }
    // Carries no dialog name, since its dialog is part of this form's own handler; the check of
    // registered names in FormShow therefore passes it by.
    mnuUnosOpisa = mnuStavkeMenuUnosi->addAction(QStringLiteral("Unos opisa"));
    On(mnuUnosOpisa, &QAction::triggered, this, [this] { mnuUnosOpisaClick(); });
    // A Qt menu does not show the tooltips of its actions unless told to, and the tooltip is where
    // a disabled entry gives its reason.
    mnuStavkeMenuUnosi->setToolTipsVisible(true);
    On(btnStavkeDodatno, &QPushButton::clicked, this,
       [this] { mnuStavkeMenuUnosi->popup(btnStavkeDodatno->mapToGlobal(QPoint(0, 0))); });
}

// Builds the e-invoice menu from names of dialogs that the e-invoice module registers. Whether an
// entry can be used is decided later, in FormShow, from the name stored as its data, so an entry
// added here must store one or be exempted there.
void TfrmFakturiranjeKnjizenje::izgradiERacun() {
    btnERacun = new QPushButton(QStringLiteral("eRačun"), pnlZaglavljaCommand);
    pnlZaglavljaCommand->layout()->addWidget(btnERacun);
    mnuERacun = new QMenu(this);
    mnuSlanjeERacuna = mnuERacun->addAction(QStringLiteral("Slanje eRačuna"));
    mnuSlanjeERacuna->setStatusTip(QStringLiteral("Pošalji eRačun"));
    // The sending dialog of the e-invoice module, for the current invoice.
    mnuSlanjeERacuna->setData(QStringLiteral("SlanjeERacuna"));
    On(mnuSlanjeERacuna, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("SlanjeERacuna")); });
    // The intermediary's commands are the e-invoice module's document dialogs, by name; the
    // inbox listing stays hidden and off here (the registers of incoming e-invoices have it).
    struct NaredbaERacuna {
        // A reference to the member pointer, so the assignment in the loop sets mnuERacunInbox and
        // its siblings themselves; a plain pointer here would leave them null.
        QAction*& akcija;
        const char* naziv;
        const char* savjet;
        const char* dijalog;
    };
    // The inbox entry has an empty dialog name. FormShow disables entries with an empty name,
    // which together with the hiding below keeps it out of use.
    for (const NaredbaERacuna& n :
         {NaredbaERacuna{mnuERacunInbox, "Ulazni pretinac", "Dolazni dokumenti", ""},
          NaredbaERacuna{mnuERacunOutbox, "Provjera izlaznog pretinca", "Provjera poslanih dokumenata",
                         "ProvjeraIzlaznogPretinca"},
          NaredbaERacuna{mnuERacunProvjeraStatusa, "Dodatna provjera statusa", "Provjera dodatnih statusa",
                         "DodatnaProvjeraStatusaERacuna"},
          NaredbaERacuna{mnuDodatnaProvjeraERacuna, "Usklada ElectronicID eRačuna",
                         "Usklada i uparivanje eRačuna", "UskladaElectronicIDERacuna"}}) {
        n.akcija = mnuERacun->addAction(QString::fromUtf8(n.naziv));
        n.akcija->setStatusTip(QString::fromUtf8(n.savjet));
        // Both the handler and the check in FormShow need the name, and the check reads it from
        // here.
        n.akcija->setData(QString::fromLatin1(n.dijalog));
        On(n.akcija, &QAction::triggered, this, [this, d = QString::fromLatin1(n.dijalog)] {
            // Set at the click and not when the menu is built, because the period is filled in
            // FormShow and may be changed by the filter. The dialog knows this form just as a
            // widget, so the start date travels as a dynamic property.
            setProperty("eRacunPeriodOd", PeriodOdDatuma);
            Pregledaj(d);
        });
    }
    mnuERacunInbox->setVisible(false);
    // The document's e-invoice as XML, by the e-invoice module's document dialog.
    mnuPregledERacuna = mnuERacun->addAction(QStringLiteral("Pregled eRačuna (XML)"));
    // This entry stores no dialog name in its data. FormShow spares it by comparing the pointer;
    // without that it would be disabled like the inbox.
    On(mnuPregledERacuna, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("PregledERacuna")); });
    On(btnERacun, &QPushButton::clicked, this,
       [this] { mnuERacun->popup(btnERacun->mapToGlobal(QPoint(0, 0))); });
}
void TfrmFakturiranjeKnjizenje::showEvent(QShowEvent* e) {
    // The form has no default button: Enter in a field of the header or of the item never presses
    // one of the buttons (the rebate or the grain dialog beside the item's fields, the new subject
    // of a work order). Done on showing, so that the buttons of the cash invoice and the work
    // order forms are among them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // The base runs after the buttons have been changed, so whatever it does on showing already
    // meets a form without default buttons.
    TfrmInheritZaglavljaStavke::showEvent(e);
}

// Reacts to the partner edit itself being shown or hidden, which Qt reports with the ToParent
// events; hiding the window or changing the page does not send them, so the row keeps its state
// then. The row is switched only if the edit sits in a container of its own and not straight in
// the panel.
bool TfrmFakturiranjeKnjizenje::eventFilter(QObject* watched, QEvent* e) {
    // The partner shown or hidden by code takes its row (caption, "+") along.
    if (watched == lePoslovniPartner &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
            if (QWidget* red = lePoslovniPartner->parentWidget(); red && red != pnlZaglavljaUnos)
                f->setRowVisible(red, e->type() == QEvent::ShowToParent);
    // The event is passed on in every case, so the filter adds the row handling without swallowing
    // anything the base looks for.
    return TfrmInheritZaglavljaStavke::eventFilter(watched, e);
}

// Called on showing the form, on a change of kind and after each opening of the headers, since
// visibility belongs to the field of the open set and has to be set again with it.
void TfrmFakturiranjeKnjizenje::PrikaziStupacIsporukaDo() {
    if (!qZaglavlja->Active())
        return;
    // FindField is used because the kinds query may come without this column; no kind selected or
    // no such column both end in a hidden delivery date.
    const ado::TField* narudzbenice = qFilter->Active() && !qFilter->IsEmpty()
                                          ? qFilter->FindField(QStringLiteral("NarudzbeniceProizvodnje"))
                                          : nullptr;
    qZaglavlja->FieldByName("DatumDopreme").SetVisible(narudzbenice && narudzbenice->AsInteger() == 1);
}

// Takes off the same eight handlers that ZaglavljaVratiEventHandlere puts on. The two lists must
// stay alike: a field missing here would go on running its rule while code fills the header.
// FindField lets it pass over fields the set does not have.
void TfrmFakturiranjeKnjizenje::ZaglavljaMakniEventHandlere() {
    for (const char* f :
         {"Datum", "PoslovnaJedinicaID", "PoslovniPartnerID", "URUkupniIznosValutaID",
          "URUkupniIznosUStranojValuti", "URUkupniIznosTecaj", "FakturiranjeObracunPDVaID", "Valuta"})
        if (ado::TField* p = qZaglavlja->FindField(QLatin1String(f)))
            p->OnChange = nullptr;
}

// Puts back the handlers of the header fields, each through a method of the form so that an
// override in a descendant is honoured. It does nothing while the headers are closed, since there
// are no fields to attach to.
void TfrmFakturiranjeKnjizenje::ZaglavljaVratiEventHandlere() {
    if (!qZaglavlja->Active())
        return;
    qZaglavlja->FieldByName("Datum").OnChange = [this](ado::TField&) { qZaglavljaDatumChange(); };
    qZaglavlja->FieldByName("PoslovnaJedinicaID").OnChange = [this](ado::TField&) {
        qZaglavljaPoslovnaJedinicaIDChange();
    };
    qZaglavlja->FieldByName("PoslovniPartnerID").OnChange = [this](ado::TField&) {
        qZaglavljaPoslovniPartnerIDChange();
    };
    qZaglavlja->FieldByName("URUkupniIznosValutaID").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosValutaIDChange();
    };
    // The VAT treatment is the one column that may be absent from the header query, hence the
    // test; the other seven are taken for granted.
    if (ado::TField* obracun = qZaglavlja->FindField(QStringLiteral("FakturiranjeObracunPDVaID")))
        obracun->OnChange = [this](ado::TField&) { qZaglavljaFakturiranjeObracunPDVaIDChange(); };
    qZaglavlja->FieldByName("URUkupniIznosUStranojValuti").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosUStranojValutiChange();
    };
    qZaglavlja->FieldByName("URUkupniIznosTecaj").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosTecajChange();
    };
    qZaglavlja->FieldByName("Valuta").OnChange = [this](ado::TField&) { qZaglavljaValutaChange(); };
}

// Removes ten handlers but leaves those of "IzlaznaCijena" and "IzlazniRabatPosto", which still
// call qStavkeKolicinaChange. Taking handlers off is therefore not enough to write an item
// quietly: PreracunUkljucen has to be false too, and Preracun does both.
void TfrmFakturiranjeKnjizenje::StavkeMakniEventHandlere() {
    for (const char* f : {"IzlaznaKolicina", "IzlazniIznos", "RobaID", "UlaznaCijenaValutaID",
                          "UlaznaCijenaUStranojValuti", "UlaznaCijenaTecaj", "IzlazniRabatCijena",
                          "IzlazniRabatIznos", "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        if (ado::TField* p = qStavke->FindField(QLatin1String(f)))
            p->OnChange = nullptr;
}

// Called after each opening of the items and by the destructor of Preracun. Assigning a handler
// replaces the earlier one, so calling it twice does not make a rule run twice; on closed items it
// simply returns.
void TfrmFakturiranjeKnjizenje::StavkeVratiEventHandlere() {
    if (!qStavke->Active())
        return;
    // Price and discount keep their handlers always; the rules guard them with PreracunUkljucen.
    for (const char* f : {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = [this](ado::TField&) { qStavkeKolicinaChange(); };
    // The amount has its own handler because typing it works in the other direction from quantity,
    // price and rebate, which share one above.
    qStavke->FieldByName("IzlazniIznos").OnChange = [this](ado::TField&) { qStavkeIznosChange(); };
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { qStavkeRobaIDChange(); };
    qStavke->FieldByName("IzlazniRabatCijena").OnChange = [this](ado::TField&) {
        qStavkeIzlazniRabatCijenaChange();
    };
    qStavke->FieldByName("IzlazniRabatIznos").OnChange = [this](ado::TField&) {
        qStavkeIzlazniRabatIznosChange();
    };
    qStavke->FieldByName("PovratnaNaknadaCijena").OnChange = [this](ado::TField&) {
        qStavkePovratnaNaknadaCijenaChange();
    };
    qStavke->FieldByName("PovratnaNaknadaIznos").OnChange = [this](ado::TField&) {
        qStavkePovratnaNaknadaIznosChange();
    };
    qStavke->FieldByName("UlaznaCijenaValutaID").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaValutaIDChange();
    };
    qStavke->FieldByName("UlaznaCijenaUStranojValuti").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaUStranojValutiChange();
    };
    qStavke->FieldByName("UlaznaCijenaTecaj").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaTecajChange();
    };
}

// Writes the results already held in prikaz_ and computes none of them, so the rules must have run
// first. As setText also clears the modified flag, the exit handlers of the editable fields will
// not take these rounded texts for input.
void TfrmFakturiranjeKnjizenje::prikaziVrijednosti() {
    const bool bruto = NacinStavke().cijeneSPDVom;
    eCijenaSRabatom->setText(shell::FormatirajIznos(prikaz_.S, 6));
    eCijenaSRabatomIznos->setText(shell::FormatirajIznos(prikaz_.SA, 6));
    ePDV->setText(shell::FormatirajIznos4(prikaz_.VU));
    ePDVIznos->setText(shell::FormatirajIznos4(prikaz_.VA));
    // When the item's prices include VAT this price is shown with 2 decimals, otherwise with 6: a
    // value of 15.4321 reads 15,43 in the first case and 15,432100 in the second.
    eCijenaSPDV->setText(shell::FormatirajIznos(prikaz_.G, bruto ? 2 : 6));
    ePNP->setText(shell::FormatirajIznos4(prikaz_.PU));
    ePNPIznos->setText(shell::FormatirajIznos4(prikaz_.PA));
    prikaziRedoveIMarzu();
}

// Runs at the end of prikaziVrijednosti, so the rows and the margin follow each refresh of the
// values. The margin needs prikaz_ to be up to date and a purchase price, which comes from the
// goods list or from the item.
void TfrmFakturiranjeKnjizenje::prikaziRedoveIMarzu() {
    // Consumption-tax mode shows its taxes, return-fee mode the fee; purchase prices and the
    // margin stay hidden from a user without the right to see them.
    const NacinObracunaStavke n = NacinStavke();
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())) {
        f->setRowVisible(dbePNPPosto, n.porezNaPotrosnju);
        f->setRowVisible(pnlPorezNaPotrosnju, n.porezNaPotrosnju);
        // The return fee row is the exact opposite of the two rows above it, so an item shows
        // either the consumption tax or the fee, not both.
        f->setRowVisible(pnlPovratnaNaknada, !n.porezNaPotrosnju);
        PrikaziNabavneCijene(*f);
    }
    // The margin per unit and in percent: while the item is written, against the purchase price
    // of the goods in the sales list; a saved item against the purchase price it was saved with
    // (the percent only with a purchase price).
    const bool imaStavku = qStavke->Active() && (!qStavke->IsEmpty() || ado::InEditModes(qStavke->State()));
    // An item being inserted counts even if the list is still empty, which is why the edit state
    // is part of the test. Without an item or without goods both margins are cleared, so those of
    // the item before do not linger.
    if (!imaStavku || qStavke->FieldByName("RobaID").IsNull()) {
        eRUCPosto->clear();
        dbeRUCProdajni->clear();
        return;
    }
    // Starts from the price stored with the item; it stays in force for a saved item, and also for
    // one being written if its goods are not in the list.
    long double nabavna = qStavke->FieldByName("IzlaznaNabavnaCijena").AsFloat();
    if (ado::InEditModes(qStavke->State()) && qRoba->Active()) {
        const QString roba = qStavke->FieldByName("RobaID").AsString();
        // The current row is compared first, so qRoba is moved only when it stands on other goods;
        // its cursor is shared with the lookup edits and the picture.
        if ((!qRoba->IsEmpty() && qRoba->FieldByName("ID").AsString() == roba) ||
            qRoba->Locate(QStringLiteral("ID"), roba))
            nabavna = qRoba->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsFloat();
    }
    // Only the two tax rates and the fee are filled in. Quantity, price and rebate can stay at
    // their defaults because the displayed results are handed over in prikaz_ and nothing is
    // recalculated here.
    VrijednostiStavke v;
    v.V = qStavke->FieldByName("PorezNaDodanuVrijednostPosto").AsFloat();
    v.P = qStavke->FieldByName("PorezNaPotrosnjuPosto").AsFloat();
    v.N = qStavke->FieldByName("PovratnaNaknadaCijena").AsFloat();
    ObracunStavke o(NacinStavke(), v);
    // Gives the fresh calculator the values now on screen, so the margin matches the prices beside
    // it.
    o.prikaz = prikaz_;
    dbeRUCProdajni->setText(shell::FormatirajIznos4(o.RucProdajni(nabavna)));
    // With a purchase price of 0 a percentage has no base, so that field is left blank while the
    // margin per unit above is still shown.
    if (nabavna == 0)
        eRUCPosto->clear();
    else
        eRUCPosto->setText(shell::FormatirajIznos(o.RucPosto(nabavna), 2));
}

// Hiding the layout row, and not just the edit, takes the caption along and closes the gap in the
// panel.
void TfrmFakturiranjeKnjizenje::PrikaziFiskalnaPolja(bool prikazi) {
    if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
        for (QWidget* w : {dbeFiskalniBroj, dbeDatumIzdavanja})
            f->setRowVisible(w, prikazi);
}

// Called with each refresh of the item's values, so the rows are set again even after other code
// has shown them. The goods list hides its purchase columns separately when qRoba opens; a change
// to who may see these prices has to be made in both.
void TfrmFakturiranjeKnjizenje::PrikaziNabavneCijene(QFormLayout& obrazac) {
    // Purchase prices and margins stay hidden from a user barred from seeing them.
    const bool smije =
        dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) != QLatin1String("True");
    for (QWidget* w : {static_cast<QWidget*>(eRUCPosto), static_cast<QWidget*>(dbeNabavnaCijenaIzCjenika),
                       static_cast<QWidget*>(dbeRUCOsnovni), static_cast<QWidget*>(dbeRUCProdajni)})
        obrazac.setRowVisible(w, smije);
}

// The setting's name is put together from the argument: "Dodavanje" reads
// "RobnoStavkeDodavanjeFokusiranaKontrola". No setting at all means the goods search field; a
// stored text that is not in the table focuses nothing and answers null, which the caller has to
// expect.
QWidget* TfrmFakturiranjeKnjizenje::PostaviFokus(const QString& vrsta) {
    const QVariant postavka =
        postavkaKorisnika(QStringLiteral("RobnoStavke") + vrsta + QStringLiteral("FokusiranaKontrola"));
    QWidget* kontrola = nullptr;
    if (postavka.isNull()) {
        kontrola = edtRoba;
    } else {
        // The stored texts as the settings offer them (the catalogue code's without its "k").
        const QString naziv = postavka.toString();
        const std::pair<const char*, QWidget*> kontrole[] = {{"Oznaka", leRobaOznaka},
                                                             {"Kataloša oznaka", leRobaKataloskaOznaka},
                                                             {"Klasifikator + naziv", leRobaKlasifikator},
                                                             {"Bar kod", leRobaBarKod},
                                                             {"Naziv", leRobaNaziv},
                                                             {"Količina", dbeKolicina}};
        // The comparison is with the whole stored text, so these strings are keys shared with the
        // settings and not captions to be reworded.
        for (const auto& [tekst, k] : kontrole)
            if (naziv == QString::fromUtf8(tekst))
                kontrola = k;
    }
    if (kontrola)
        kontrola->setFocus();
    return kontrola;
}

// Looks only at the row qRoba stands on and does not search, so it must run after the list has
// been placed on the item's goods, as PrikaziRobu does. A list standing elsewhere counts as no
// picture.
void TfrmFakturiranjeKnjizenje::PrikaziSlikuRobe() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    QString slika;
    if (!roba.isEmpty() && qRoba->Active() && qRoba->FieldByName("ID").AsString() == roba)
        slika = qRoba->FieldByName("Slika").AsString();
    // The picture takes its place on the panel only while there is one to show.
    const bool ima = !slika.isEmpty() && funkcije::UcitajSlikuRobe(slika, this);
    if (!ima)
        imgRobaSlika->clear();
    imgRobaSlika->setVisible(ima);
}

// Completes at the first showing what the constructor could not know: the period, the entity's
// kind of ledger, the modules registered so far, the units and the date-dependent captions. The
// steps before the call to the base prepare what the form shows; the ones after it adjust the
// finished form.
void TfrmFakturiranjeKnjizenje::FormShow() {
    // Shown again (an MDI window restored) the form keeps its kind, unit and period as chosen.
    if (prikazana_)
        return;
    prikazana_ = true;
    const QDate danas = QDate::currentDate();
    const auto [od, doD] = DokumentProdaje(*qFilter->Connection()).PeriodKnjizenja();
    // Both ends must be valid for the stored period to be used; otherwise it is 1 January to 31
    // December of the current year. The two dates are static, so opening another form sets them
    // for those already open too.
    if (od.isValid() && doD.isValid()) {
        PeriodOdDatuma = od;
        PeriodDoDatuma = doD;
    } else {
        PeriodOdDatuma = QDate(danas.year(), 1, 1);
        PeriodDoDatuma = QDate(danas.year(), 12, 31);
    }
    // The non-profit test comes first because such an entity may be a legal person as well, and
    // would otherwise get the caption of the ordinary ledger. Whoever is neither gets the
    // craftsman's caption.
    mnuKnjiziUFinancijsko->setText(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral(
                                       "OblikRadneOrganizacije")) == QStringLiteral("Neprofitna organizacija")
                                       ? QStringLiteral("Knjiži dokument u neprofitno knjigovodstvo")
                                   : podatakDa(QStringLiteral("PravnaOsoba"))
                                       ? QStringLiteral("Knjiži dokument u financijsko knjigovodstvo")
                                       : QStringLiteral("Knjiži dokument u knjigovodstvo obrtnika"));
    // Posting into the general ledger serves a legal person; the other ledgers and e-invoice
    // generation belong to modules not built yet: shown, disabled, with the reason.
    const bool financijsko =
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")) !=
            QStringLiteral("Neprofitna organizacija") &&
        podatakDa(QStringLiteral("PravnaOsoba")) &&
        funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune.isSet();
    mnuKnjiziUFinancijsko->setEnabled(financijsko);
    // The reason appears only while the command is disabled; an available command gets empty
    // texts, and the status tip repeats the reason for the status bar.
    mnuKnjiziUFinancijsko->setToolTip(financijsko ? QString() : RazlogNedostupnostiKnjizenja());
    mnuKnjiziUFinancijsko->setStatusTip(financijsko ? QString() : RazlogNedostupnostiKnjizenja());
    mnuGenerirajDokumentZaERacun->setEnabled(false);
    mnuGenerirajDokumentZaERacun->setToolTip(RazlogNedostupnostiERacuna());
    mnuGenerirajDokumentZaERacun->setStatusTip(RazlogNedostupnostiERacuna());
    auto& registarERacuna = framework::FormRegistry::instance();
    // An entry stays enabled if its data names a dialog that is registered by now, so modules have
    // to register before the form is first shown. Entries with an empty or unknown name are
    // disabled and say why.
    for (QAction* a : mnuERacun->actions()) {
        if (a == mnuPregledERacuna)
            continue;
        const QString dijalog = a->data().toString();
        if (!dijalog.isEmpty() && registarERacuna.hasDocumentDialog(dijalog))
            continue;
        a->setEnabled(false);
        a->setToolTip(RazlogNedostupnostiERacuna());
        a->setStatusTip(RazlogNedostupnostiERacuna());
    }
    mnuERacun->setToolTipsVisible(true);
    mnuKnjizi->setToolTipsVisible(true);

    // The module decides two things: which units are offered and which of the entity's two default
    // units is preselected.
    const bool proizvodnja = FModul == QStringLiteral("Proizvodnja");
    // The text comes before the parameter, because "ro" exists only once the SQL that names it has
    // been set; the query was created empty.
    qFilterPoslovneJedinice->SQL.SetText(DokumentProdaje::SqlPoslovnihJedinica(proizvodnja));
    qFilterPoslovneJedinice->Parameters.ParamByName("ro").SetValue(
        documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
    qFilterPoslovneJedinice->Open();
    cmbPoslovnaJedinica->clear();
    // The blank item takes index 0, and the code below and cmbFilterChange count on it standing
    // there for all units.
    cmbPoslovnaJedinica->addItem(QString(), QString());
    for (qFilterPoslovneJedinice->First(); !qFilterPoslovneJedinice->Eof(); qFilterPoslovneJedinice->Next())
        cmbPoslovnaJedinica->addItem(qFilterPoslovneJedinice->FieldByName("Naziv").AsString(),
                                     qFilterPoslovneJedinice->FieldByName("ID").AsString());
    const QString zadana = dokumentServisi().PodatakRadneOrganizacije(
        proizvodnja ? QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")
                    : QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    // Index 0 is the blank item and a negative one means not found, so only a result above 0 is a
    // real default unit. A count of 2 below is the blank item plus a single unit, which sits at
    // index 1.
    int i = framework::IndeksKljuca(cmbPoslovnaJedinica, zadana);
    // The entity's only unit needs no choosing.
    if (i <= 0 && cmbPoslovnaJedinica->count() == 2)
        i = 1;
    cmbPoslovnaJedinica->setCurrentIndex(i > 0 ? i : 0);
    qNamjene->Open();
    for (framework::TKWLookupEdit* l : {lePoslovniPartner, leFakturira, leNacinPlacanja})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();

    // Comes after the period, the unit and the lookup lists are in place, so whatever the base
    // reads or selects while showing already finds them set.
    TfrmInheritZaglavljaStavke::FormShow();
    // Turned on once the base has finished, so that item rules may recalculate from here on. The
    // flag is static and holds for all open forms, which is why Preracun puts back the value it
    // found and does not simply set true.
    PreracunUkljucen = true;
    PodesiLabeluPeriod_Vrijedi();
    PrikaziStupacIsporukaDo();
    // The test is on today's date and not on the document's, so after the change of numbering
    // older documents are shown under the new captions too.
    const bool od2026 = danas >= fiskal::kDatumFiskalnogBrojenja;
    if (od2026) {
        lbDatum->setText(QStringLiteral("Datum isporuke:"));
        lbBroj->setText(QStringLiteral("Interni broj:"));
    }
    mnuGenerirajFisBrojDatumIzdavanja->setEnabled(od2026);
    btnVlagaZita->setVisible(podatakDa(QStringLiteral("SusenjeZita")));
    // The LOT row by the entity's setting; a descendant that builds its own LOT row keeps only that.
    const bool lot = podatakDa(QStringLiteral("RobnoUnosLOTBroja")) &&
                     findChildren<QPushButton*>(QStringLiteral("btnInitLotBroj")).size() == 1;
    // The setting alone is not enough: a second button named "btnInitLotBroj" means a descendant
    // has its own LOT row, and then this one is hidden.
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout()))
        f->setRowVisible(pnlLOTBroj, lot);
    // Likewise the period filter.
    int filtera = 0;
    // This form's own button is among those counted, so 1 means no other filter exists and 2 means
    // a descendant brought its own, in which case this one disappears.
    for (QPushButton* b : pnlZaglavljaCommand->findChildren<QPushButton*>())
        if (b->text() == btnFiltriraj->text())
            ++filtera;
    btnFiltriraj->setVisible(filtera == 1);
    // The item's positions and goods attributes belong to purchasing: shown, disabled with the
    // reason until a module registers their dialogs.
    auto& registar = framework::FormRegistry::instance();
    for (QAction* a : mnuStavkeMenuUnosi->actions()) {
        const QString d = a->data().toString();
        // Only these two dialogs depend on purchasing; the remaining entries, with another name or
        // none, are left as they were built.
        if (d != QLatin1String("PozicijeStavke") && d != QLatin1String("AtributiRobeStavke"))
            continue;
        const bool ima = registar.hasDocumentDialog(d);
        a->setEnabled(ima);
        a->setToolTip(ima ? QString() : RazlogNedostupnostiNabave());
        // Copied from the tooltip just set, so it is empty when the dialog is registered and gives
        // the reason when it is not.
        a->setStatusTip(a->toolTip());
    }
    // The F2 e-invoices still to fiscalize, counted at opening.
    const int f2 = funkcije::BrojNefiskaliziranihRacuna(*qFilter->Connection(), radnaOrganizacija(),
                                                        QStringLiteral("FiskalizacijaF2"), {}, {}, {}, 0);
    // Placed last so that the message comes up over a form that is already complete. Nothing is
    // said when the count is 0.
    if (f2 > 0)
        ShowMessage(QStringLiteral("OBAVIJEST O NEFISKALIZIRANIM ERAČUNIMA U FISKALIZACIJI F2:\r\n- Imate "
                                   "ukupno ") +
                    QString::number(f2) + QStringLiteral(" nefiskaliziranih F2 eRačuna."));
}

// The base sees the key first, and since it gets it by reference, the tests below work with
// whatever value it leaves. The branches exclude each other, so one key press starts at most one
// command of this form.
void TfrmFakturiranjeKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
    // Masks out other modifier bits, such as the keypad's, so the exact comparisons below hold;
    // without it an extra bit would make a valid combination fail.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Key_B is 66; 98 is the code of the lower-case letter, accepted as well.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_B || key == 98))
        Prenumeriraj();
    else if (mods == Qt::ControlModifier && key == Qt::Key_P)
        Pregledaj(QStringLiteral("PregledDokumenta"));
    else if (mods == Qt::ControlModifier && key == Qt::Key_K)
        mnuKnjiziUFinancijskoClick();
    else if (mods == Qt::AltModifier && key == Qt::Key_E && ado::InEditModes(qZaglavlja->State()))
        UnosTecajaIValute(true);
    else if (mods == Qt::NoModifier && key == Qt::Key_F4 && pcZaglavljaStavke->currentWidget() == tsStavke &&
             pnlStavkeUnos->isVisible())
        btnNovaRobaClick();
}

// Keeps the form in step with the chosen document kind. The unit is set before the base handles
// the change, so what the base reads already belongs to the right unit; captions, columns and rows
// that depend on the kind are adjusted afterwards.
void TfrmFakturiranjeKnjizenje::cmbFilterChange() {
    const QString id = cmbFilter->currentData().toString();
    // With no kind chosen, or one missing from the list, the unit chooser keeps its selection and
    // stays enabled or locked as it was.
    if (!id.isEmpty() && qFilter->Locate(QStringLiteral("ID"), id)) {
        const QString pj = qFilter->FieldByName("PoslovnaJedinicaID").AsString();
        const bool vezana = !pj.isEmpty();
        // A kind tied to a unit selects it and the chooser is locked below; a kind without one
        // unlocks it and leaves the selection alone. If the tied unit is not in the list, -1
        // becomes 0 and the blank item is selected.
        if (vezana)
            cmbPoslovnaJedinica->setCurrentIndex(std::max(0, indeksJedinice(cmbPoslovnaJedinica, pj)));
        cmbPoslovnaJedinica->setEnabled(!vezana);
    }
    TfrmInheritZaglavljaStavke::cmbFilterChange();
    PodesiLabeluPeriod_Vrijedi();
    PrikaziStupacIsporukaDo();
    const bool racun = klasa() == QStringLiteral("Računi");
    PrikaziFiskalnaPolja(racun);
    // Invoicing orders are recognised by the name of the kind, while the pieces row below goes by
    // a column of it. Renaming that kind in the data would hide the frequency row.
    if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
        f->setRowVisible(pnlPlacanje, qFilter->Active() && !qFilter->IsEmpty() &&
                                          qFilter->FieldByName("Naziv").AsString() ==
                                              QStringLiteral("Nalozi za fakturiranje"));
    PostaviObracuniPDVaDokument();
    // Looked up with FindField because the kinds query may lack the column; the row then stays
    // hidden.
    const ado::TField* komadi = qFilter->Active() && !qFilter->IsEmpty()
                                    ? qFilter->FindField(QStringLiteral("UnoseSeKomadi"))
                                    : nullptr;
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout()))
        f->setRowVisible(dbeIzlazKomada, komadi && komadi->AsInteger() == 1);
}

void TfrmFakturiranjeKnjizenje::PodesiLabeluPeriod_Vrijedi() {
    // With no kind selected the rules are asked with an empty name, so the label is still set and
    // does not keep the text of the previous kind.
    labPeriod_Vrijedi->setText(documents::PravilaZaglavljaProdaje::LabelaPeriodVrijedi(
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Naziv").AsString() : QString()));
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
    Columns(&d, {{"ID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"PoslovnaJedinicaID", ""},
                 {"DokumentFakturiranjaID", ""},
                 {"StatusKnjizenjaID", ""},
                 {"StatusKnjizenja", "S"},
                 {"RezerviraoKorisnik", ""},
                 {"Datum", "Datum"},
                 {"Broj", "Broj"},
                 {"Godina", "Godina"},
                 {"PoslovniPartnerID", ""},
                 {"PoslovniPartner", "Poslovni partner"},
                 {"FakturiraID", ""},
                 {"NacinPlacanjaID", ""},
                 {"NaTemelju", "Veza"},
                 {"Valuta", "Valuta"},
                 {"Napomena", ""},
                 {"Popust1", ""},
                 {"Popust2", ""},
                 {"Provizija", ""},
                 {"FakturiranjeObracunPDVaID", ""},
                 {"PoslovniPartnerKontaktID", ""},
                 {"PoNaloguID", ""},
                 {"DatumDopreme", "Isporuka do"},
                 {"Opis", ""},
                 {"MjestoTroskaID", ""},
                 {"FrekvencijaFakturiranjaID", ""},
                 {"PoslovniProcesID", ""},
                 {"eRacunVrstaDokumentaID", ""},
                 {"PeriodDostaveID", ""},
                 {"DostavnoVrijeme", ""},
                 {"VrstaPoslaID", ""},
                 {"IznosUkupnoPotrazuje", "Iznos"},
                 {"DatumIzdavanja", "Datum izdavanja"},
                 {"FiskalniBroj", "Fiskalni broj"},
                 {"Zakljucen", ""},
                 {"FisDatumVrijemeIzdavanja", ""},
                 {"URUkupniIznosValutaID", ""},
                 {"URUkupniIznosUStranojValuti", ""},
                 {"URUkupniIznosTecaj", ""},
                 {"URUkupniIznos", ""},
                 {"InsertUser", ""},
                 {"InsertTime", ""},
                 {"UpdateUser", ""},
                 {"UpdateTime", ""}});
    // Follows Columns, which lists "DatumDopreme" with a caption for each kind, so the document
    // kind has the last word on whether that column shows.
    PrikaziStupacIsporukaDo();
    // Needed after each opening, as for the items: the handlers belong to the fields of the set
    // just opened.
    ZaglavljaVratiEventHandlere();
}

// Matches the stored frequency's name with the text on the buttons, so those captions double as
// keys to the frequency records and cannot be reworded alone. setChecked does not send clicked, so
// showing the value does not write to the header.
void TfrmFakturiranjeKnjizenje::prikaziFrekvenciju() {
    const QString naziv =
        DokumentProdaje(*qZaglavlja->Connection())
            .NazivFrekvencije(qZaglavlja->FieldByName("FrekvencijaFakturiranjaID").AsString());
    for (QRadioButton* b : {rbTjedno, rbMjesecno, rbTromjesecno, rbGodisnje, rbNeaktivno})
        b->setChecked(b->text() == naziv);
}

// Places qRoba on the item's goods and copies that row to the panel; this is the method to call
// after the goods of an item change. It also positions the list for the picture and the margin,
// which read its current row.
void TfrmFakturiranjeKnjizenje::PrikaziRobu() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    const bool ima = !roba.isEmpty() && qRoba->Active() && qRoba->Locate(QStringLiteral("ID"), roba);
    const std::pair<framework::TKWLookupEdit*, const char*> edits[] = {
        {leRobaOznaka, "Oznaka"},
        {leRobaBarKod, "BarCode"},
        {leRobaKataloskaOznaka, "KataloskaOznaka"},
        {leRobaKlasifikator, "Klasifikator"},
        {leRobaNaziv, "Naziv"},
        {leRobaNaziv2, "Naziv2"},
        {leRobaNaziv3, "Naziv3"}};
    // The edit being typed into keeps its text; the others show their own column.
    for (const auto& [e, stupac] : edits)
        if (!e->hasFocus())
            e->setText(ima ? qRoba->FieldByName(QLatin1String(stupac)).AsString() : QString());
    labJedinicaMjere->setText(ima ? qRoba->FieldByName("JedinicaMjere").AsString() : QString());
    const QString kpdOznaka = ima ? qRoba->FieldByName("KPDOznaka").AsString() : QString();
    const QString kpdNaziv = ima ? qRoba->FieldByName("KPDNaziv").AsString() : QString();
    // Code and name are shown together as "code: name"; if either is missing the label is emptied,
    // so no half classification appears.
    lblKPD->setText(!kpdOznaka.isEmpty() && !kpdNaziv.isEmpty() ? kpdOznaka + QStringLiteral(": ") + kpdNaziv
                                                                : QString());
    // After the Locate above, since the picture is taken from the row the list now stands on.
    PrikaziSlikuRobe();
    // Closes the stock query and empties the edits that nobody else refreshes, so the figures of
    // the goods shown before do not remain beside an item without goods.
    if (!ima) {
        qStanjePoJedinicama->Close();
        dbeStanje->clear();
        dbeVeleprodaja->clear();
        dbeNabavnaCijenaIzCjenika->clear();
        dbeRUCOsnovni->clear();
        return;
    }
    // Filled for a user barred from purchase prices as well; it is the hidden row from
    // PrikaziNabavneCijene that keeps it from view.
    dbeNabavnaCijenaIzCjenika->setText(shell::FormatirajIznos4(
        static_cast<long double>(qRoba->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsFloat())));
    dbeRUCOsnovni->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("RUCOsnovni").AsFloat())));
    // Stock of the goods: the entity's and the header's unit (4 decimals), and per unit.
    dbeStanje->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("Stanje").AsFloat())));
    dbeVeleprodaja->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("Veleprodaja").AsFloat())));
    // The goods and year parameters are read in BeforeOpen, so only closing and opening brings the
    // stock of the new goods.
    qStanjePoJedinicama->Close();
    qStanjePoJedinicama->Open();
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterScroll(d);
    // Nothing to do if the list is closed, the item has no goods, or the list already stands on
    // them. In the last case the fields cleared below keep their texts, so moving between two
    // items of the same goods leaves the last sale on display.
    if (!qRoba->Active() || d.FieldByName("RobaID").IsNull() ||
        qRoba->FieldByName("ID").AsString() == d.FieldByName("RobaID").AsString())
        return;
    qRoba->Locate(QStringLiteral("ID"), d.FieldByName("RobaID").Value());
    // The search text and the last sale belong to the goods of the row just left.
    edtRoba->clear();
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
}

// One dialog serves both rows, and the flag chooses which. A new currency and rate reach the item
// or header as field changes, so the home currency amount follows through the ordinary change
// handlers.
void TfrmFakturiranjeKnjizenje::UnosTecajaIValute(bool izZaglavlja) {
    // Only over a header or an item being written.
    ado::TADOQuery* red = izZaglavlja ? qZaglavlja : qStavke;
    if (!red->Active() || !ado::InEditModes(red->State()))
        return;
    try {
        // Only an item with no currency of its own, under a header that has one, takes over the
        // header's values; a currency already chosen for the item is left as it is.
        if (!izZaglavlja && red->FieldByName("UlaznaCijenaValutaID").IsNull() &&
            !qZaglavlja->FieldByName("URUkupniIznosValutaID").IsNull()) {
            // An item without a currency of its own starts from the document's currency and rate;
            // its price follows once the foreign price or the rate is written.
            Preracun p(*this);
            // The guard declared above covers just these two writes and ends with the block,
            // before the dialog opens, so what the user enters there does run the rules.
            red->FieldByName("UlaznaCijenaValutaID")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosValutaID").Value());
            red->FieldByName("UlaznaCijenaTecaj")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosTecaj").Value());
        }
        TfrmFakturiranjeKnjizenjeUnosTecajaIValute d(*red, izZaglavlja, this);
        framework::ShowModal(d);
    } catch (const ado::EAbort&) {
        // EAbort is the silent signal to stop, not an error to report or ignore. It has to get
        // past the general handler below so that the surrounding action stops too.
        throw;
    } catch (const std::exception&) {
        // The dialog is a help: its errors leave the row as it was.
    }
}

void TfrmFakturiranjeKnjizenje::btnUnosRabataUzStavkeClick() {
    // The dialog is given the data source of the live item row, so it makes sense only while that
    // row is being written.
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The dialog lives for its modal run and goes with this scope.
    TfrmFakturiranjeKnjizenjeUnosRabataUzStavke dijalog(this, dsStavke);
    framework::ShowModal(dijalog);
}

void TfrmFakturiranjeKnjizenje::btnVlagaZitaClick() {
    if (!qStavke->Active() || qStavke->IsEmpty() || qStavke->FieldByName("RobaID").IsNull())
        return;
    // The goods decide whether there is a dialog at all: without drying data for them the answer
    // is empty and the click has no effect. Otherwise the two values found are passed on to the
    // dialog.
    const auto zito =
        DokumentProdaje(*qStavke->Connection()).SusenjeZitaRobe(qStavke->FieldByName("RobaID").AsString());
    if (!zito)
        return;
    TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita dijalog(this, dsStavke, zito->first, zito->second);
    framework::ShowModal(dijalog);
}

void TfrmFakturiranjeKnjizenje::mnuUkljuciFaksimilNaViseDokumenataClick() {
    // The first of two gates: the logged-in user needs the right, and then an employee has to be
    // authorised below. Only a missing right is explained here; an empty header list just ends the
    // command.
    if (!istina(dokumentServisi().PravoKorisnika(QStringLiteral("Faksimil_Ukljuci")))) {
        ShowMessage(
            QStringLiteral("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString djelatnik = funkcije::AutorizirajDjelatnikaZaFaksimil(*qZaglavlja->Connection());
    // An empty ID means that nobody was authorised, and the command stops before the form's member
    // is touched.
    if (djelatnik.isEmpty())
        return;
    // The dialog over several documents reads the authorised employee from this form.
    FTekuciDjelatnikID = djelatnik;
    Pregledaj(QStringLiteral("FaksimilNaViseDokumenata"));
}

void TfrmFakturiranjeKnjizenje::mnuUnosOpisaClick() {
    // Works by the ID of the item's record, so with no items open or no ID there is nothing to
    // attach a description to.
    const QString id = qStavke->Active() ? qStavke->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    try {
        framework::TfrmUnosDodatnoStavke dijalog(this);
        // The dialog is shared by several tables, so it is told the table and the record and does
        // not get this form's data set. That is why the row has to be read again after OK.
        dijalog.stavkeTablica = QStringLiteral("FakturiranjeStavke");
        dijalog.StavkeID = id;
        if (framework::ShowModal(dijalog) == QDialog::Accepted)
            framework::Guard([this] { qStavke->RefreshRecord(); });
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Nije moguće  otvoriti formu za unos  opisa i napomene!\r\n\r\n") +
                    QString::fromUtf8(e.what()));
    }
}

void TfrmFakturiranjeKnjizenje::btnZadnjiProdajniUvjetiPrikazClick() {
    try {
        // The chosen price and rebate are written into the item, so the list opens only while it
        // is being written.
        if (!ado::InEditModes(qStavke->State()))
            return;
        OtvoriZadnjiProdajniUvjetiPrikaz();
        framework::TfrmLookup dlg(this);
        dlg.setWindowTitle(QStringLiteral("Zadnji prodajni uvjeti od kupca"));
        dlg.SetLookupDataSet(qZadnjiProdajniUvjetiPrikaz);
        // OK on an empty list is treated like a cancel, because there is no row to copy from.
        if (framework::ShowModal(dlg) != QDialog::Accepted || qZadnjiProdajniUvjetiPrikaz->IsEmpty())
            return;
        // The handlers are left on here on purpose: writing the price and then the rebate each
        // runs qStavkeKolicinaChange, so after the second write the amounts fit both new values.
        qStavke->FieldByName("IzlaznaCijena")
            .SetAsFloat(qZadnjiProdajniUvjetiPrikaz->FieldByName("IzlaznaCijena").AsFloat());
        qStavke->FieldByName("IzlazniRabatPosto")
            .SetAsFloat(qZadnjiProdajniUvjetiPrikaz->FieldByName("IzlazniRabatPosto").AsFloat());
        framework::PosaljiTipku(Qt::Key_Tab);
        // Without a current goods row the list price counts as 0, so the comparison below warns
        // about any other price.
        const double cjenik = qRoba->Active() && !qRoba->IsEmpty()
                                  ? qRoba->FieldByName("CijenaIzProdajnogCjenika").AsFloat()
                                  : 0;
        const double cijena = qStavke->FieldByName("IzlaznaCijena").AsFloat();
        // A notice and not a refusal: with a list price of 10 and a chosen price of 9.5 the user
        // is told, but the item keeps 9.5.
        if (cijena != cjenik)
            ShowMessage(QStringLiteral("PAZITE - izlazna cijena iz cjenika ") + QString::number(cjenik) +
                        QStringLiteral(" je različita od odabrane cijene: ") + QString::number(cijena));
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The list is a help: its errors leave the item as it was.
    }
}

void TfrmFakturiranjeKnjizenje::btnPregledStanjaClick() {
    if (!qStavke->Active() || qStavke->FieldByName("RobaID").IsNull())
        return;
    // PrikaziRobu normally leaves this query open for the current goods; it is opened here only if
    // it was closed, for example after an item without goods.
    if (!qStanjePoJedinicama->Active())
        qStanjePoJedinicama->Open();
    // The stock overview belongs to the print module, which registers it by name.
    dokumentServisi().OtvoriDijalog(*this, QStringLiteral("PregledStanja"), 0);
}

void TfrmFakturiranjeKnjizenje::btnNoviPoslovniPartnerClick() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    QString naziv;
    if (!DodajNovogPoslovnogPartnera(this, &naziv))
        return;
    lePoslovniPartner->setText(naziv);
    // The focus is put on the partner and a Tab sent after it, so entry continues as if the user
    // had typed the name and left the field.
    lePoslovniPartner->setFocus();
    framework::PosaljiTipku(Qt::Key_Tab);
}

// The steps have an order: the partner list is refreshed before the ID goes into the header,
// because that write starts the partner rules and they should find the new partner in the list.
// Callers may pass another widget as the dialog's owner; a false answer means the header was not
// changed.
bool TfrmFakturiranjeKnjizenje::DodajNovogPoslovnogPartnera(QWidget* vlasnik, QString* naziv) {
    if (!ado::InEditModes(qZaglavlja->State()))
        return false;
    const auto novi = masterdata::DodajPoslovnogPartnera(vlasnik);
    if (!novi)
        return false;
    const QString id = novi->id;
    const QString ime = novi->naziv1;
    // The list of partners read again, the new one written into the header (its rules run).
    if (ado::TDataSet* lista = lePoslovniPartner->LookupDataSet) {
        // An open query is read again to pick up the new record; a closed one is opened, which
        // reads it anyway.
        if (auto* q = dynamic_cast<ado::TADOQuery*>(lista); q && q->Active())
            q->Requery();
        else
            lista->Open();
        lista->Locate(QStringLiteral("ID"), id);
    }
    // Runs qZaglavljaPoslovniPartnerIDChange, the same as when the user picks a partner.
    qZaglavlja->FieldByName("PoslovniPartnerID").SetAsString(id);
    // The name column only displays the partner of the ID, and a descendant's header query may not
    // have it.
    if (ado::TField* f = qZaglavlja->FindField(QStringLiteral("PoslovniPartner")))
        f->SetAsString(ime);
    lePoslovniPartner->setText(ime);
    // The name is an optional extra for the caller: it is written on success only, and null means
    // it is not wanted.
    if (naziv)
        *naziv = ime;
    return true;
}

void TfrmFakturiranjeKnjizenje::btnNovaRobaClick() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The quick-add lives in the price-list module, registered by name; it reads the goods list of
    // this form again and hands the new code to a goods field.
    auto& registar = framework::FormRegistry::instance();
    // Tested first because a false answer from running the dialog would look the same as a cancel,
    // and the user would get no explanation.
    if (!registar.hasDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"))) {
        ShowMessage(QStringLiteral("Ova naredba još nije ugrađena u program."));
        return;
    }
    // Emptied so that a text found in it after the dialog can only be the new code and not what
    // was searched for before.
    edtRoba->clear();
    if (!registar.runDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"), *this, 0))
        return;
    // The code arrives in the search field or the code field; the item takes the goods by it.
    const QString oznaka = !edtRoba->text().trimmed().isEmpty() ? edtRoba->text() : leRobaOznaka->text();
    if (oznaka.trimmed().isEmpty())
        return;
    // The key tells OsvjeziListuRobe for which partner, unit, entity and date the list was read.
    // These have not changed, so without clearing it the list would not be read again and the new
    // goods would be missing from it.
    kljucRobe_.clear();
    OsvjeziListuRobe();
    // The goods are written only if they differ from those in the item, so qStavkeRobaIDChange
    // does not run again when the dialog has already set them. A code that is not found leaves the
    // item's goods as they were.
    if (qRoba->Locate(QStringLiteral("Oznaka"), oznaka.trimmed()) &&
        qStavke->FieldByName("RobaID").AsString() != qRoba->FieldByName("ID").AsString())
        qStavke->FieldByName("RobaID").SetValue(qRoba->FieldByName("ID").Value());
    edtRoba->clear();
    PrikaziRobu();
    dbeKolicina->setFocus();
}

void TfrmFakturiranjeKnjizenje::btnInitLotBrojClick() {
    if (!qStavke->Active() || !ado::InEditModes(qStavke->State()) || !qZaglavlja->Active() ||
        qZaglavlja->IsEmpty())
        return;
    try {
        // An edit the user has emptied counts as no current LOT even if the field still holds one;
        // otherwise the trimmed value of the field is passed.
        const QString trenutni = dbeLOTBroj->text().trimmed().isEmpty()
                                     ? QString()
                                     : qStavke->FieldByName("LOTBroj").AsString().trimmed();
        // Two conditions together: the document kind enters pieces, and this item has some. A kind
        // with pieces but 0 entered is handled as one without.
        const bool komadi = qFilter->FieldByName("UnoseSeKomadi").AsInteger() == 1 &&
                            qStavke->FieldByName("IzlazKomada").AsFloat() != 0;
        // The LOT is chosen for the item's goods, the header's unit and the year of the document's
        // date.
        const QString lot = OdaberiPocetniLot(this, *qStavke->Connection(), trenutni, komadi,
                                              qStavke->FieldByName("RobaID").AsString(),
                                              qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                              qZaglavlja->FieldByName("Datum").AsDate().year());
        // A cancelled or blank pick leaves the LOT number already in the item untouched.
        if (lot.trimmed().isEmpty())
            return;
        qStavke->FieldByName("LOTBroj").SetAsString(lot.trimmed());
        dbeLOTBroj->setText(lot.trimmed());
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The LOT pick is a help: its errors leave the item as it was.
    }
}

void TfrmFakturiranjeKnjizenje::btnFiltrirajPeriodClick() {
    // The filter dialog of the price-list module takes the period from this form's properties and
    // hands the dates of an OK back in them (1: the opener sets the dates, 2: sales headers).
    setProperty("PeriodOdDatuma", PeriodOdDatuma);
    // Dynamic properties carry the period both ways, because the dialog is found by name and knows
    // nothing of this class. They are set before each opening, so what is read back after OK
    // starts from the current period.
    setProperty("PeriodDoDatuma", PeriodDoDatuma);
    // The 3 is the sum of the two flags explained above, 1 for dates set by the opener and 2 for
    // sales headers.
    if (!dokumentServisi().OtvoriDijalog(*this, QStringLiteral("FiltriranjeDokumenata"), 3))
        return;
    const QDate od = property("PeriodOdDatuma").toDate();
    const QDate doDatuma = property("PeriodDoDatuma").toDate();
    // An incomplete period is ignored, and an unchanged one saves the reload; in both cases the
    // list and the current header stay as they are.
    if (!od.isValid() || !doDatuma.isValid() || (od == PeriodOdDatuma && doDatuma == PeriodDoDatuma))
        return;
    PeriodOdDatuma = od;
    PeriodDoDatuma = doDatuma;
    framework::TfrmProgress napredak(this);
    napredak.setWindowTitle(QStringLiteral("Filtriranje podataka"));
    napredak.Label1->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    napredak.Progress->hide();
    napredak.show();
    // Lets the progress window paint itself before the queries below block the event loop; without
    // it the window could stay blank for the whole reading.
    QApplication::processEvents();
    // Remembered before the headers are closed, since the row cannot be read afterwards.
    const QString id =
        qZaglavlja->Active() && !qZaglavlja->IsEmpty() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    // The items close before the headers they belong to and open after them, so they are read for
    // a header that exists. qParametri is opened again in between, ahead of the headers.
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    // Returns to the header the user was on. If the new period does not contain it, or there was
    // none, the last header of the list is taken.
    if (id.isEmpty() || !qZaglavlja->Locate(QStringLiteral("ID"), id))
        qZaglavlja->Last();
}

void TfrmFakturiranjeKnjizenje::btnNefiskaliziraniClick() {
    const QList<documents::NefiskaliziraniF2eRacun> racuni =
        documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
            .NefiskaliziraniF2eRacuni(radnaOrganizacija());
    // An empty result ends here with a good-news message, so the grid dialog below has at least
    // one row.
    if (racuni.isEmpty()) {
        ShowMessage(QStringLiteral("Svi F2 eRačuni su fiskalizirani"));
        return;
    }
    // The yes/no dialog with a grid is used here as a plain list: there is nothing to decide, so
    // its question text and both answer buttons are hidden and only closing remains.
    framework::TfrmPorukaDaNeGrid dlg(this);
    dlg.setWindowTitle(QStringLiteral("NEFISKALIZIRANI F2 ERAČUNI"));
    dlg.labNaslov->setText(QStringLiteral("Postoji ") + QString::number(racuni.size()) +
                           QStringLiteral(" nefiskaliziranih F2 eRačuna."));
    dlg.labNaslov->setStyleSheet(QStringLiteral("color: red; font-size: 14pt;"));
    dlg.labNaslov->setMinimumHeight(24);
    dlg.labPoruka->clear();
    dlg.labPoruka->hide();
    dlg.btnDa->hide();
    dlg.btnNe->hide();
    dlg.btnZatvori->show();
    dlg.nazivSlike = QStringLiteral("imgUsklicnik");
    dlg.kojiGrid = QStringLiteral("NefiskaliziraniF2eRacuni");
    // The values are given by position: number, unit, document, date. The order must match the
    // members of the dialog's row type.
    for (const documents::NefiskaliziraniF2eRacun& r : racuni)
        dlg.arrZaGridNefiskaliziraniF2eRacuni.push_back({r.broj, r.jedinica, r.dokument, r.datum});
    framework::ShowModal(dlg);
}

} // namespace sales::dokumenti
