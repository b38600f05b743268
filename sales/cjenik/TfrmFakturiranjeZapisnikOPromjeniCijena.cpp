/*
 * Runs the posting form for price-change records: headers, items with a new and an old price
 * group, and the transfer of posted items to the price lists. An edited price goes through
 * qStavkeCijenaChange, which reads the whole item into a CijeneZapisnika, lets PromjenaPolja work
 * out the rest and writes the result back. As writing a field fires its OnChange, such writes
 * stand between StavkeMakniEventHandlere and StavkeVratiEventHandlere. The goods list depends on
 * the header's unit and date, so it is reopened when the header is posted or changed by scrolling.
 */
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/cjenik/AzuriranjeCjenika.h"
#include "sales/cjenik/PodaciZapisnika.h"
#include "sales/cjenik/PregledStanjaRobe.h"
#include "sales/cjenik/VrsteZapisnika.h"
#include "sales/ispis/IspisZapisnika.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales::cjenik {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// Grouped thousands and four decimals, for display. The edit format set next to it has no
// grouping, so no separators get in the way while a number is typed.
const char* const kIznos = "###,###,###,##0.0000";

// The old rate and the consumption tax of a VAT-change record, where the items carry them.
void stopeZapisnika(const ado::TDataSet& d, CijeneZapisnika& c) {
    // This rate is required and read with FieldByName; the other two are optional and read with
    // FindField. The item query set in the constructor selects neither of them, so with it their
    // members keep the initial values of CijeneZapisnika.
    c.V = static_cast<long double>(d.FieldByName(QStringLiteral("PorezNaDodanuVrijednostPosto")).AsFloat());
    if (const ado::TField* f = d.FindField(QStringLiteral("StariPDVPosto")))
        c.Vs = static_cast<long double>(f->AsFloat());
    if (const ado::TField* f = d.FindField(QStringLiteral("PorezNaPotrosnjuPosto")))
        c.P = static_cast<long double>(f->AsFloat());
}

// Start of the day. As an upper bound it would leave out the rest of that day, which is why the
// header query builds its end bound separately.
QDateTime ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Widening a double to long double is exact. upisiCijene relies on this when it compares with !=
// to find the values that have not changed.
long double broj(const ado::TDataSet& d, const char* polje) {
    return static_cast<long double>(d.FieldByName(QString::fromLatin1(polje)).AsFloat());
}

} // namespace

// Puts its own SQL into the base class's queries and builds the entry panels on the base class's
// panels. Parameters are bound in BeforeOpen handlers, so each opening takes the header, unit and
// period current at that moment.
TfrmFakturiranjeZapisnikOPromjeniCijena::TfrmFakturiranjeZapisnikOPromjeniCijena(
    QWidget* owner, const QString& modul, const QString& vrijednostFiltera)
    : TfrmInheritZaglavljaStavke(owner, modul, vrijednostFiltera) {
    setObjectName(QStringLiteral("frmFakturiranjeZapisnikOPromjeniCijena"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    // Only kinds of this one document class are offered. The name selected here also steers the
    // form's behaviour, through NazivDokumenta.
    qFilter->SQL.SetText(
        QStringLiteral("SELECT d.ID, d.Naziv, d.Ulazni, d.Izlazni FROM FakturiranjeDokumenti d "
                       "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                       "WHERE k.Naziv = 'Zapisnik o promjeni cijena' ORDER BY d.Naziv"));
    // The PovratnaNaknada flag is what pravoNaknade looks up; a null counts as 0, that is, not
    // charged. This data set also supplies the unit's name for the stock label.
    qFilterPoslovneJedinice =
        Query(QStringLiteral("qFilterPoslovneJedinice"),
              QStringLiteral("SELECT ID, Oznaka, Naziv, ISNULL(PovratnaNaknada, 0) AS PovratnaNaknada, "
                             "ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju "
                             "FROM FakturiranjePoslovneJedinice "
                             "WHERE RadnaOrganizacijaID = :ro AND Nabava = 1 ORDER BY Naziv"));
    qFilterPoslovneJedinice->BeforeOpen = [this](ado::TDataSet&) {
        qFilterPoslovneJedinice->Parameters.ParamByName("ro").SetValue(
            documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
    };
    // A null :pj means all units. The cast gives the parameter a type, which the IS NULL test
    // alone would not. The order by year and number puts the newest record last, where
    // cmbPoslovnaJedinicaChange places the cursor.
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, pj.Oznaka AS PoslovnaJedinicaOznaka, "
        "pj.Naziv AS PoslovnaJedinicaNaziv, z.DokumentFakturiranjaID, z.Datum, z.Broj, z.FakturiraID, "
        "dj.Ime AS Fakturira, z.NaTemelju, z.Opis, z.Napomena, z.DatumIzdavanja, z.FiskalniBroj, "
        "z.Zakljucen, "
        "z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser FROM FakturiranjeZaglavlja z "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok "
        "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = :pj) AND z.Datum BETWEEN :od AND :do "
        "ORDER BY year(z.Datum), z.Broj"));
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        auto& p = qZaglavlja->Parameters;
        p.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
        // With no document kind selected the parameter is null, and comparing with null matches
        // nothing, so the header list is empty.
        p.ParamByName("dok").SetValue(
            qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
            ado::ftGuid);
        p.ParamByName("pj").SetValue(documents::GuidParametar(cmbPoslovnaJedinica->currentData().toString()),
                                     ado::ftGuid);
        p.ParamByName("od").SetValue(ponoc(KnjizenjeOdDatuma));
        // The bound reaches the end of the last day. With a period ending on 31 December, a header
        // stamped 14:30 that day is still listed; a bound at midnight would drop it.
        p.ParamByName("do").SetValue(QDateTime(KnjizenjeDoDatuma, QTime(23, 59, 59)));
    };
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.RobaID, s.RobaNaziv, r.Oznaka AS RobaOznaka, "
        "jm.Naziv AS JedinicaMjere, s.Opis, s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, "
        "s.UlaznaKolicina, s.UlaznaNabavnaCijena, s.RUCPosto, s.RUCCijena, s.ProdajnaCijenaBezPDVa, "
        "s.PovratnaNaknadaCijena, s.ProdajnaCijenaSPDVom, s.StaraNabavnaCijena, s.StariRUCPosto, "
        "s.StaraRUCCijena, "
        "s.StaraProdajnaCijenaBezPDVa, s.StaraPovratnaNaknadaCijena, s.StaraProdajnaCijenaSPDVom, "
        "s.ProdajniIznosSPDVom, s.InsertTime, s.InsertUser, s.UpdateTime, s.UpdateUser FROM "
        "FakturiranjeStavke s "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj"));
    // These exist only in the data set and are filled by qStavkeCalcFields.
    // GridProdajniIznosSPDVom is the amount shown in the grid and is not the stored column
    // ProdajniIznosSPDVom.
    for (const char* polje : {"ProdajniPDV", "StariProdajniPDV", "RazlikaUCijeni", "RazlikaUCijeniIznos",
                              "GridProdajniIznosSPDVom", "StariProdajniIznosSPDVom"})
        qStavke->AddCalculatedField(QString::fromLatin1(polje), ado::ftFloat);
    qStavke->OnCalcFields = [this](ado::TDataSet& d) { qStavkeCalcFields(d); };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Rbr"},
                     {"RobaID", ""},
                     {"RobaNaziv", "Naziv robe/usluge"},
                     {"RobaOznaka", "Oznaka"},
                     {"UlaznaKolicina", "Količina"},
                     {"JedinicaMjere", "JM"},
                     {"ProdajnaCijenaSPDVom", "Nova cijena"},
                     {"GridProdajniIznosSPDVom", "Iznos"},
                     {"StaraProdajnaCijenaSPDVom", "Stara cijena"},
                     {"StariProdajniIznosSPDVom", "Iznos"},
                     {"RazlikaUCijeni", "Razlika"},
                     {"RazlikaUCijeniIznos", "Iznos"},
                     {"Opis", ""},
                     {"PorezNaDodanuVrijednostID", ""},
                     {"PorezNaDodanuVrijednostPosto", ""},
                     {"UlaznaNabavnaCijena", ""},
                     {"RUCPosto", ""},
                     {"RUCCijena", ""},
                     {"ProdajnaCijenaBezPDVa", ""},
                     {"PovratnaNaknadaCijena", ""},
                     {"StaraNabavnaCijena", ""},
                     {"StariRUCPosto", ""},
                     {"StaraRUCCijena", ""},
                     {"StaraProdajnaCijenaBezPDVa", ""},
                     {"StaraPovratnaNaknadaCijena", ""},
                     {"ProdajniIznosSPDVom", ""},
                     {"ProdajniPDV", ""},
                     {"StariProdajniPDV", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        for (const QString& polje :
             PovezanaPolja() + QStringList{"UlaznaNabavnaCijena", "StaraNabavnaCijena", "ProdajniPDV",
                                           "StariProdajniPDV", "RazlikaUCijeni", "RazlikaUCijeniIznos",
                                           "GridProdajniIznosSPDVom", "StariProdajniIznosSPDVom"}) {
            d.FieldByName(polje).SetDisplayFormat(QString::fromLatin1(kIznos));
            d.FieldByName(polje).SetEditFormat(QStringLiteral("##0.0000"));
        }
        // The VAT rate and its ID come from the goods item and not from typing. Code that writes
        // them has to lift the lock first, as qStavkeRobaIDChange does.
        d.FieldByName("PorezNaDodanuVrijednostPosto").SetReadOnly(true);
        d.FieldByName("PorezNaDodanuVrijednostID").SetReadOnly(true);
        // The OnChange handlers hang on the field objects, so they are attached once the set is
        // open and its fields can be found.
        StavkeVratiEventHandlere();
    };

    // The goods list of the current header's unit, date and home currency.
    qRoba = Query(QStringLiteral("qRoba"), SqlListeRobe());
    qRoba->BeforeOpen = [this](ado::TDataSet&) {
        // With no header the list is made for today's date and without a unit.
        const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
        const QDate datum = ima ? qZaglavlja->FieldByName("Datum").AsDate() : QDate::currentDate();
        auto& conn = *qRoba->Connection();
        auto& p = qRoba->Parameters;
        p.ParamByName("datum").SetValue(ponoc(datum));
        p.ParamByName("pj").SetValue(
            documents::GuidParametar(ima ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString()
                                         : QString()),
            ado::ftGuid);
        // The home currency is asked for by the header's date and not by today's, so an older
        // record gets the currency of its own day.
        p.ParamByName("valuta").SetValue(
            documents::GuidParametar(funkcije::IDDomaceValute(conn, ponoc(datum))), ado::ftGuid);
        p.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
        p.ParamByName("god").SetValue(datum.year());
        // The setting is text: only "True" gives 1, and an empty or other value gives 0.
        p.ParamByName("prethodna")
            .SetValue(dokumentServisi().PodatakRadneOrganizacije(
                          QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True")
                          ? 1
                          : 0);
    };

    // The unit chooser above the headers; its empty first item stands for all units.
    cmbPoslovnaJedinica = new QComboBox(pnlZaglavljaFilter);
    cmbPoslovnaJedinica->setObjectName(QStringLiteral("cmbPoslovnaJedinica"));
    pnlZaglavljaFilter->layout()->addWidget(
        new QLabel(QStringLiteral("Poslovna jedinica:"), pnlZaglavljaFilter));
    pnlZaglavljaFilter->layout()->addWidget(cmbPoslovnaJedinica);
    On(cmbPoslovnaJedinica, &QComboBox::activated, this, [this] { cmbPoslovnaJedinicaChange(); });

    // Header entry panel.
    lePoslovnaJedinicaOznaka =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
               {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE Nabava = 1 ORDER BY Naziv",
                "Oznaka", "Naziv"});
    lePoslovnaJedinicaOznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznaka"));
    meDatum = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:");
    meDatum->setObjectName(QStringLiteral("meDatum"));
    dbeBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:");
    dbeBroj->setObjectName(QStringLiteral("dbeBroj"));
    // The number is proposed by DodijeliSljedeciBroj, so Tab passes over this field; a click still
    // reaches it for a manual change.
    dbeBroj->setFocusPolicy(Qt::ClickFocus);
    leDjelatnik = Lookup(pnlZaglavljaUnos, dsZaglavlja, "FakturiraID",
                         "Djelatnik:", {"SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime", "Ime"});
    leDjelatnik->setObjectName(QStringLiteral("leDjelatnik"));
    dbeNaTemelju = Edit(pnlZaglavljaUnos, dsZaglavlja, "NaTemelju", "Na temelju:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Napomena", "Napomena:");

    btnZaglavljaIspisi = new QPushButton(QStringLiteral("Pregled"), pnlZaglavljaCommand);
    btnZaglavljaIspisi->setObjectName(QStringLiteral("btnZaglavljaIspisi"));
    pnlZaglavljaCommand->layout()->addWidget(btnZaglavljaIspisi);
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });
    btnStavkeIspisi = new QPushButton(QStringLiteral("Pregled"), pnlStavkeCommand);
    btnStavkeIspisi->setObjectName(QStringLiteral("btnStavkeIspisi"));
    pnlStavkeCommand->layout()->addWidget(btnStavkeIspisi);
    // The same handler as the header's button, because the preview shows the whole record
    // whichever panel it is asked from.
    On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });

    // Item entry panel: the goods, the stock, the quantity and the two price groups.
    edtRoba = Row(pnlStavkeUnos, new QLineEdit(pnlStavkeUnos));
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    edtRoba->setPlaceholderText(QStringLiteral("Roba/usluga:"));
    // editingFinished comes on Enter and on loss of focus, so both start the search. Clearing the
    // edit from code does not raise it, so the post and scroll handlers can empty it without
    // starting a search.
    On(edtRoba, &QLineEdit::editingFinished, this,
       [this] { framework::Guard([this] { funkcije::PronadjiRobuZaStavku(this); }); });
    // Three edits over the one goods list, each showing its own column.
    const auto robaLookup = [this](const char* ime, const char* natpis, const char* stupac) {
        auto* red = Row(pnlStavkeUnos, new QWidget(pnlStavkeUnos));
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QString::fromUtf8(natpis), red));
        auto* le = new framework::TKWLookupEdit(red);
        l->addWidget(le);
        le->setObjectName(QString::fromLatin1(ime));
        // All three edits write the same RobaID. Choosing goods in one of them runs
        // qStavkeRobaIDChange, and prikaziRobu then brings the other two in step.
        le->SetDataSet(qStavke);
        le->SetFieldName(QStringLiteral("RobaID"));
        le->LookupDataSet = qRoba;
        le->LookupResultField = QString::fromLatin1(stupac);
        le->ColumnWidths = QStringLiteral("250;40;40;80");
        return le;
    };
    leRobaNaziv = robaLookup("leRobaNaziv", "Naziv:", "Naziv");
    leRobaOznaka = robaLookup("leRobaOznaka", "Oznaka:", "Oznaka");
    leRobaBarKod = robaLookup("leRobaBarKod", "Bar kod:", "BarCode");
    lbStanjeUJedinici = Row(pnlStavkeUnos, new QLabel(pnlStavkeUnos));
    lbStanjeUkupno = Row(pnlStavkeUnos, new QLabel(pnlStavkeUnos));
    btnPregledStanja = Row(pnlStavkeUnos, new QPushButton(QStringLiteral("Pregled stanja"), pnlStavkeUnos));
    btnPregledStanja->setAutoDefault(false);
    On(btnPregledStanja, &QPushButton::clicked, this, [this] { btnPregledStanjaClick(); });
    dbeKolicina = Edit(pnlStavkeUnos, dsStavke, "UlaznaKolicina", "Količina:");
    dbeKolicina->setObjectName(QStringLiteral("dbeKolicina"));

    // Two columns, "Nova cijena" and "Stara cijena"; the purchase and margin rows on a panel of
    // their own that the discount kind and users without purchase prices do not see.
    auto* cijene = Row(pnlStavkeUnos, new QWidget(pnlStavkeUnos));
    auto* stupci = new QVBoxLayout(cijene);
    stupci->setContentsMargins(0, 0, 0, 0);
    pnlEditi1 = new QWidget(cijene);
    auto* gornja = new QGridLayout(pnlEditi1);
    gornja->setContentsMargins(0, 0, 0, 0);
    auto* donjiPanel = new QWidget(cijene);
    auto* donja = new QGridLayout(donjiPanel);
    donja->setContentsMargins(0, 0, 0, 0);
    stupci->addWidget(pnlEditi1);
    stupci->addWidget(donjiPanel);
    lbNovaCijena = new QLabel(QStringLiteral("Nova cijena"), pnlEditi1);
    lbStaraCijena = new QLabel(QStringLiteral("Stara cijena"), pnlEditi1);
    gornja->addWidget(lbNovaCijena, 0, 1);
    gornja->addWidget(lbStaraCijena, 0, 2);
    glCijene = donja;
    // Puts a bound edit into the grid; by convention column 0 holds the label, 1 the new value and
    // 2 the old one. The object name comes from the field, so RUCPosto gives dbeRUCPosto.
    const auto polje = [this](QWidget* panel, QGridLayout* l, int red, int stupac, const char* ime) {
        auto* e = new framework::TDBEdit(panel);
        e->SetDataSource(dsStavke);
        e->SetDataField(QString::fromLatin1(ime));
        e->setObjectName(QStringLiteral("dbe") + QString::fromLatin1(ime));
        l->addWidget(e, red, stupac);
        return e;
    };
    const auto oznaka = [](QWidget* panel, QGridLayout* l, int red, const QString& tekst) {
        l->addWidget(new QLabel(tekst, panel), red, 0);
    };
    oznaka(pnlEditi1, gornja, 1, QStringLiteral("Nabavna cijena:"));
    dbeUlaznaNabavnaCijena = polje(pnlEditi1, gornja, 1, 1, "UlaznaNabavnaCijena");
    dbeStaraNabavnaCijena = polje(pnlEditi1, gornja, 1, 2, "StaraNabavnaCijena");
    oznaka(pnlEditi1, gornja, 2, QStringLiteral("Razlika u cijeni %:"));
    dbeRUCPosto = polje(pnlEditi1, gornja, 2, 1, "RUCPosto");
    dbeStariRUCPosto = polje(pnlEditi1, gornja, 2, 2, "StariRUCPosto");
    oznaka(pnlEditi1, gornja, 3, QStringLiteral("Razlika u cijeni:"));
    dbeRUCCijena = polje(pnlEditi1, gornja, 3, 1, "RUCCijena");
    dbeStaraRUCCijena = polje(pnlEditi1, gornja, 3, 2, "StaraRUCCijena");
    oznaka(donjiPanel, donja, 0, QStringLiteral("Prodajna cijena bez PDV-a:"));
    dbeProdajnaCijenaBezPDVa = polje(donjiPanel, donja, 0, 1, "ProdajnaCijenaBezPDVa");
    dbeStaraProdajnaCijenaBezPDVa = polje(donjiPanel, donja, 0, 2, "StaraProdajnaCijenaBezPDVa");
    lbPDV = new QLabel(QStringLiteral("PDV:"), donjiPanel);
    donja->addWidget(lbPDV, 1, 0);
    dbePDV = polje(donjiPanel, donja, 1, 1, "PorezNaDodanuVrijednostPosto");
    dbePDV->setReadOnly(true);
    // The values worked out from the prices are shown as they change.
    const auto prikazano = [](QWidget* panel, QGridLayout* l, int red, int stupac, const char* ime) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(ime));
        e->setReadOnly(true);
        l->addWidget(e, red, stupac);
        return e;
    };
    oznaka(donjiPanel, donja, 2, QStringLiteral("PDV iznos:"));
    eProdajniPDV = prikazano(donjiPanel, donja, 2, 1, "eProdajniPDV");
    eStariProdajniPDV = prikazano(donjiPanel, donja, 2, 2, "eStariProdajniPDV");
    oznaka(donjiPanel, donja, 3, QStringLiteral("Povratna naknada:"));
    dbePovratnaNaknadaCijena = polje(donjiPanel, donja, 3, 1, "PovratnaNaknadaCijena");
    // Locked until pravoNaknade finds that the header's unit charges the fee. qStavkeRobaIDChange
    // also looks at this lock to decide whether it may clear the value.
    dbePovratnaNaknadaCijena->setReadOnly(true);
    dbeStaraPovratnaNaknadaCijena = polje(donjiPanel, donja, 3, 2, "StaraPovratnaNaknadaCijena");
    oznaka(donjiPanel, donja, 4, QStringLiteral("Prodajna cijena s PDV (F7):"));
    dbeProdajnaCijenaSPDVom = polje(donjiPanel, donja, 4, 1, "ProdajnaCijenaSPDVom");
    dbeStaraProdajnaCijenaSPDVom = polje(donjiPanel, donja, 4, 2, "StaraProdajnaCijenaSPDVom");
    oznaka(donjiPanel, donja, 5, QStringLiteral("Razlika u cijeni:"));
    eRazlikaUCijeni = prikazano(donjiPanel, donja, 5, 1, "eRazlikaUCijeni");
    eRazlikaUCijeniIznos = prikazano(donjiPanel, donja, 5, 2, "eRazlikaUCijeniIznos");
    Edit(pnlStavkeUnos, dsStavke, "Opis", "Opis:");
    // After the quantity the focus goes to the new price if the old one is known, otherwise to the
    // old price. With an old price of 0 the user thus types the old one first, and
    // qStavkeCijenaChange then moves on to the new one. Outside editing the focus is left alone.
    On(dbeKolicina, &QLineEdit::editingFinished, this, [this] {
        if (!ado::InEditModes(qStavke->State()))
            return;
        (qStavke->FieldByName("StaraProdajnaCijenaSPDVom").AsFloat() != 0 ? dbeProdajnaCijenaSPDVom
                                                                          : dbeStaraProdajnaCijenaSPDVom)
            ->setFocus();
    });
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
    Columns(&d, {{"ID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"PoslovnaJedinicaID", ""},
                 {"PoslovnaJedinicaOznaka", "Oznaka PJ"},
                 {"PoslovnaJedinicaNaziv", "Naziv PJ"},
                 {"DokumentFakturiranjaID", ""},
                 {"Datum", "Datum"},
                 {"Broj", "Broj"},
                 {"FakturiraID", ""},
                 {"Fakturira", "Djelatnik"},
                 {"NaTemelju", "Na temelju"},
                 {"Opis", ""},
                 {"Napomena", ""},
                 {"DatumIzdavanja", ""},
                 {"FiskalniBroj", ""},
                 {"Zakljucen", ""},
                 {"InsertTime", ""},
                 {"InsertUser", ""},
                 {"UpdateTime", ""},
                 {"UpdateUser", ""}});
    // Both handlers propose a new document number, as the unit and the date are part of the key
    // from which it is found. They differ in which states they act on.
    d.FieldByName("Datum").OnChange = [this](ado::TField&) { qZaglavljaDatumChange(); };
    d.FieldByName("PoslovnaJedinicaID").OnChange = [this](ado::TField&) {
        qZaglavljaPoslovnaJedinicaIDChange();
    };
}

QString TfrmFakturiranjeZapisnikOPromjeniCijena::radnaOrganizacija() const {
    return dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// Empty when no kind is selected. Layout, quantity, old prices, price-list transfer and preview
// all depend on this text, so renaming a kind in the database can change how the form treats it.
QString TfrmFakturiranjeZapisnikOPromjeniCijena::NazivDokumenta() const {
    return qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Naziv").AsString() : QString();
}

// The posting period and the unit chooser must be set before the headers are opened, because
// BeforeOpen of qZaglavlja reads them; hence the base FormShow comes only after them. The goods
// list follows the base call, as it takes its unit and date from the current header.
void TfrmFakturiranjeZapisnikOPromjeniCijena::FormShow() {
    framework::HourglassCursor();
    auto& conn = *qFilter->Connection();
    const QVariant od = framework::Skalar(
        conn, "SELECT p.KnjizenjeOdDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid",
        {{"uid", framework::UidKorisnika(conn)}});
    const QVariant doD = framework::Skalar(
        conn, "SELECT p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid",
        {{"uid", framework::UidKorisnika(conn)}});
    KnjizenjeOdDatuma = od.toDate();
    KnjizenjeDoDatuma = doD.toDate();
    // If either bound is missing, both are replaced by the current calendar year. A stored start
    // without an end is therefore not used; in 2024 the period becomes 1 January to 31 December
    // 2024.
    if (!KnjizenjeOdDatuma.isValid() || !KnjizenjeDoDatuma.isValid()) {
        const QDate danas = QDate::currentDate();
        KnjizenjeOdDatuma = QDate(danas.year(), 1, 1);
        KnjizenjeDoDatuma = QDate(danas.year(), 12, 31);
    }
    qFilterPoslovneJedinice->Open();
    cmbPoslovnaJedinica->clear();
    // This item keeps index 0 for "all units". qZaglavljaAfterInsert depends on that when it
    // copies a unit into a new header only for an index above 0.
    cmbPoslovnaJedinica->addItem(QString(), QString());
    for (qFilterPoslovneJedinice->First(); !qFilterPoslovneJedinice->Eof(); qFilterPoslovneJedinice->Next())
        cmbPoslovnaJedinica->addItem(qFilterPoslovneJedinice->FieldByName("Naziv").AsString(),
                                     qFilterPoslovneJedinice->FieldByName("ID").AsString());
    // In a remote-desktop session the unit is the client's, and there must be one.
    QString zadana =
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    if (shell::JeUdaljenaSesija()) {
        zadana = framework::Skalar(conn,
                                   "SELECT ProdajaDefaultPoslovnaJedinicaID FROM RemoteDesktopKlijenti "
                                   "WHERE RadnaOrganizacijaID = :ro AND Naziv = :n LIMIT 1",
                                   {{"ro", radnaOrganizacija()}, {"n", shell::NazivRDPKlijenta()}})
                     .toString();
        if (zadana.isEmpty()) {
            ShowMessage(
                QStringLiteral("Morate definirati pretpostavljenu poslovnu jedinicu za remote desktop "
                               "pristup.\r\n\r\n[Program - Matični podaci - Remote desktop klijenti - ") +
                FModul + "...]");
            // The form is still being shown, so the close is queued and takes effect once control
            // is back in the event loop. The rest of this method runs before that.
            QMetaObject::invokeMethod(
                this, [this] { close(); }, Qt::QueuedConnection);
        }
    }
    // A default unit that is empty or not in the list ends at index 0, that is, all units.
    const int i = framework::IndeksKljuca(cmbPoslovnaJedinica, zadana);
    cmbPoslovnaJedinica->setCurrentIndex(i > 0 ? i : 0);
    for (framework::TKWLookupEdit* l : {lePoslovnaJedinicaOznaka, leDjelatnik})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();

    TfrmInheritZaglavljaStavke::FormShow();

    osvjeziRobu();
    DohvatiZadnjuCijenuZaRobu(false, QString());
    PostaviIzgledPremaVrstiDokumenta();
    // PostaviIzgledPremaVrstiDokumenta leaves the panel unchanged for some kinds, so the user's
    // right is applied once more here. The right is a denial: "True" hides the purchase prices.
    if (dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) == QLatin1String("True"))
        pnlEditi1->hide();
    framework::NormalCursor();
}

// A full close and open, because the unit, date and currency parameters are bound only in
// BeforeOpen.
void TfrmFakturiranjeZapisnikOPromjeniCijena::osvjeziRobu() {
    qRoba->Close();
    qRoba->Open();
}

// The items are closed before the headers and opened after them, since their query needs the ID of
// a header row. The unit itself is not passed on here; BeforeOpen reads it from the chooser.
void TfrmFakturiranjeZapisnikOPromjeniCijena::cmbPoslovnaJedinicaChange() {
    SrediCaptione();
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    qZaglavlja->Last();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::cmbFilterChange() {
    TfrmInheritZaglavljaStavke::cmbFilterChange();
    PostaviIzgledPremaVrstiDokumenta();
}

// Kinds that work on stock show the purchase panel unless the user is denied purchase prices, and
// the approved discount hides it. With any other name, the empty one included, the panel keeps its
// present state.
void TfrmFakturiranjeZapisnikOPromjeniCijena::PostaviIzgledPremaVrstiDokumenta() {
    const QString naziv = NazivDokumenta();
    if (PromjenaCijenaPoZalihi(naziv))
        pnlEditi1->setVisible(dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) !=
                              QLatin1String("True"));
    else if (naziv == kOdobreniPopust)
        pnlEditi1->hide();
}

// The number is found from document kind, organisation, unit and date; without a valid date
// nothing is proposed. The proposal is also kept in predlozeniBroj_, so that qZaglavljaBeforePost
// can hand over both it and the number then in the field, which the user may have changed.
void TfrmFakturiranjeZapisnikOPromjeniCijena::DodijeliSljedeciBroj() {
    const documents::KljucBroja k{qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(),
                                  qZaglavlja->FieldByName("RadnaOrganizacijaID").AsString(),
                                  qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                  qZaglavlja->FieldByName("Datum").AsDate()};
    if (!k.datum.isValid())
        return;
    predlozeniBroj_ = documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection()).IduciBroj(k);
    qZaglavlja->FieldByName("Broj").SetAsInteger(predlozeniBroj_);
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacija());
    d.FieldByName("DokumentFakturiranjaID").SetValue(qFilter->FieldByName("ID").Value());
    // The starting date is worked out from today and the posting period, because
    // qZaglavljaBeforePost refuses a date outside that period.
    if (KnjizenjeOdDatuma.isValid() && KnjizenjeDoDatuma.isValid())
        d.FieldByName("Datum").SetAsDateTime(ponoc(documents::PravilaZaglavljaProdaje::PocetniDatum(
            QDate::currentDate(), KnjizenjeOdDatuma, KnjizenjeDoDatuma)));
    auto& conn = *qZaglavlja->Connection();
    const QString djelatnik =
        framework::Skalar(conn, "SELECT p.DefFakturiraID FROM FakturiranjePostavke p WHERE p.UserID = :uid",
                          {{"uid", framework::UidKorisnika(conn)}})
            .toString();
    // The default from the user's settings is taken only if that employee still exists; otherwise
    // the field is left for the user to fill.
    if (!djelatnik.isEmpty() && funkcije::PostojiDjelatnik(conn, djelatnik))
        d.FieldByName("FakturiraID").SetAsString(djelatnik);
    if (cmbPoslovnaJedinica->currentIndex() > 0)
        d.FieldByName("PoslovnaJedinicaID").SetAsString(cmbPoslovnaJedinica->currentData().toString());
    // Comes last because the number needs the kind, organisation, date and unit set above. The
    // change handlers may already have proposed one from a partly filled key, and this call
    // replaces it.
    DodijeliSljedeciBroj();
}

// Only a header being inserted gets a new number with a new date; an existing one keeps its number
// when its date is edited.
void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaDatumChange() {
    if (qZaglavlja->State() == ado::dsInsert)
        DodijeliSljedeciBroj();
}

// Unlike a change of date, a change of unit also renumbers an existing header that is being
// edited.
void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaPoslovnaJedinicaIDChange() {
    if (ado::InEditModes(qZaglavlja->State()))
        DodijeliSljedeciBroj();
}

// Checks the header, settles its number and closes it fiscally, in that order. Each failed check
// shows a message, moves the focus to the field concerned and aborts, which stops the post.
void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    const QDate datum = d.FieldByName("Datum").AsDate();
    // Both ends of the period are allowed: with a period from 1 January to 31 December, those two
    // days pass and the following 1 January does not.
    if (!datum.isValid() || datum < KnjizenjeOdDatuma || datum > KnjizenjeDoDatuma) {
        ShowMessage(QStringLiteral("Datum je izvan perioda."));
        meDatum->setFocus();
        framework::Abort();
    }
    if (d.FieldByName("PoslovnaJedinicaID").IsNull()) {
        ShowMessage(QStringLiteral("Niste izabrali poslovnu jedinicu."));
        lePoslovnaJedinicaOznaka->setFocus();
        framework::Abort();
    }
    // The number of a new header is settled again at posting, from the key, the number in the
    // field and the earlier proposal. An edited header skips this step. The field is written only
    // when the result differs.
    if (d.State() == ado::dsInsert) {
        const int upisani = d.FieldByName("Broj").AsInteger();
        const int broj = documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
                             .BrojNovogZaglavlja({d.FieldByName("DokumentFakturiranjaID").AsString(),
                                                  d.FieldByName("RadnaOrganizacijaID").AsString(),
                                                  d.FieldByName("PoslovnaJedinicaID").AsString(), datum},
                                                 upisani, predlozeniBroj_);
        if (broj != upisani)
            d.FieldByName("Broj").SetAsInteger(broj);
    }
    // Runs last, so that it works on a header that has passed the checks and carries its final
    // number.
    fiskal::ZakljuciDokumentFiskalnimBrojem(*qZaglavlja->Connection(), radnaOrganizacija(), &d, false);
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
    // The posted header may have a new unit or date, and the goods list depends on both.
    osvjeziRobu();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterScroll(d);
    // While the headers are first being opened the goods list is still closed, and FormShow opens
    // it itself. Later each move to another header reloads it.
    if (qRoba->Active())
        osvjeziRobu();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(d);
    // Asks separately about each price of this record that is still in force. One "no" aborts the
    // whole deletion: with three such prices, answers of yes, yes and no leave the record as it
    // was.
    for (const QString& naziv :
         VazeceCijeneZaglavlja(*qZaglavlja->Connection(), d.FieldByName("ID").AsString()))
        if (!framework::AskedYes(QStringLiteral("Brišete važeću cijenu za: ") + naziv + "\r\n" +
                                 QStringLiteral("Želite obrisati ovu cijenu?")))
            framework::Abort();
}

// The refund fee can be typed only when the header's unit has the flag set to 1. If the unit list
// is closed or the flag is 0, the field stays locked.
void TfrmFakturiranjeZapisnikOPromjeniCijena::pravoNaknade() {
    const bool naknada =
        qFilterPoslovneJedinice->Active() &&
        qFilterPoslovneJedinice
                ->Lookup("ID", qZaglavlja->FieldByName("PoslovnaJedinicaID").Value(), "PovratnaNaknada")
                .toInt() == 1;
    dbePovratnaNaknadaCijena->setReadOnly(!naknada);
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    // Without this each zero written below would start a recalculation of the item and, through
    // it, further writes.
    StavkeMakniEventHandlere();
    for (const char* p : {"UlaznaKolicina", "UlaznaNabavnaCijena", "RUCPosto", "RUCCijena",
                          "ProdajnaCijenaBezPDVa", "PovratnaNaknadaCijena", "ProdajnaCijenaSPDVom"})
        d.FieldByName(QString::fromLatin1(p)).SetAsFloat(0);
    // With an empty goods ID this only drops the last prices kept from the previous item; nothing
    // is read from the database.
    DohvatiZadnjuCijenuZaRobu(false, QString());
    StavkeVratiEventHandlere();
    pravoNaknade();
    osvjeziRobu();
    prikaziIzracun();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterEdit(d);
    pravoNaknade();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    // The goods name is copied into the item, cut to 50 characters, so a name of 60 loses its last
    // 10. If the goods are not in the current list, the name already in the item stays.
    if (qRoba->Active() && qRoba->Locate(QStringLiteral("ID"), d.FieldByName("RobaID").Value()))
        d.FieldByName("RobaNaziv").SetAsString(qRoba->FieldByName("Naziv").AsString().left(50));
    // The stored column receives the amount of the price difference, the same value as the
    // calculated RazlikaUCijeniIznos. It is worked out again here so that it matches the prices
    // being posted.
    d.FieldByName("ProdajniIznosSPDVom")
        .SetAsFloat(static_cast<double>(IzracunajPrikaz(procitajCijene()).RazlikaUCijeniIznos));
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeAfterPost(ado::TDataSet& d) {
    // Taken before the base handler runs, so the answer does not depend on what that handler does
    // with qStavkeState.
    const bool izUnosa = qStavkeState == ado::dsInsert;
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    // The prices come from the item, but the unit and the date come from the current header, so
    // the header set must still stand on the item's own header here.
    StavkaZaCjenik s;
    s.ID = d.FieldByName("ID").AsString();
    s.RobaID = d.FieldByName("RobaID").AsString();
    s.UlaznaNabavnaCijena = broj(d, "UlaznaNabavnaCijena");
    s.RUCCijena = broj(d, "RUCCijena");
    s.ProdajnaCijenaBezPDVa = broj(d, "ProdajnaCijenaBezPDVa");
    s.ProdajnaCijenaSPDVom = broj(d, "ProdajnaCijenaSPDVom");
    s.RadnaOrganizacijaID = radnaOrganizacija();
    s.PoslovnaJedinicaID = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    s.Datum = qZaglavlja->FieldByName("Datum").AsDate();
    s.NazivDokumenta = NazivDokumenta();
    s.izUnosa = izUnosa;
    // Questions and messages are passed in as callbacks, which keeps the price-list code free of
    // the form. The open lists are reloaded only if the outcome asks for it.
    const IshodCjenika i = AzurirajCjenikIzZapisnika(
        *qStavke->Connection(), s,
        {[](const QString& p) { return framework::AskedYes(p); }, [](const QString& p) { ShowMessage(p); }});
    if (i.osvjezi)
        OsvjeziOtvoreneCjenike();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterDelete(d);
    // A deletion gives no outcome to consult as a post does, so the open price lists are reloaded
    // each time.
    OsvjeziOtvoreneCjenike();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterScroll(d);
    // The search text belongs to the item that was left, so it is cleared before the stock and the
    // derived values of the new item are shown.
    edtRoba->clear();
    prikaziStanje();
    prikaziIzracun();
}

// Goes through the open forms from the last to the first and reloads each price list whose items
// are open; other forms fail the cast and are skipped. It uses nothing of this form, so the
// generator dialog calls it without an instance.
void TfrmFakturiranjeZapisnikOPromjeniCijena::OsvjeziOtvoreneCjenike() {
    const QList<QWidget*> forme = framework::shellHooks().OtvoreneForme();
    for (auto it = forme.rbegin(); it != forme.rend(); ++it)
        if (auto* c = dynamic_cast<masterdata::TfrmFakturiranjeProdajniCjenik*>(*it))
            if (c->qStavke && c->qStavke->Active())
                c->qStavke->Requery();
}

// Reads the current item into the structure that PromjenaPolja and IzracunajPrikaz work on. The
// two lists in braces are filled by position, and all the values have the same type, so the
// compiler would not notice a swap. Their order must stay purchase price, margin percent, margin,
// price without VAT, fee, price with VAT.
CijeneZapisnika TfrmFakturiranjeZapisnikOPromjeniCijena::procitajCijene() const {
    const ado::TDataSet& d = *qStavke;
    CijeneZapisnika c;
    c.Q = broj(d, "UlaznaKolicina");
    stopeZapisnika(d, c);
    c.nova = {broj(d, "UlaznaNabavnaCijena"),
              broj(d, "RUCPosto"),
              broj(d, "RUCCijena"),
              broj(d, "ProdajnaCijenaBezPDVa"),
              broj(d, "PovratnaNaknadaCijena"),
              broj(d, "ProdajnaCijenaSPDVom")};
    c.stara = {broj(d, "StaraNabavnaCijena"),
               broj(d, "StariRUCPosto"),
               broj(d, "StaraRUCCijena"),
               broj(d, "StaraProdajnaCijenaBezPDVa"),
               broj(d, "StaraPovratnaNaknadaCijena"),
               broj(d, "StaraProdajnaCijenaSPDVom")};
    return c;
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::upisiCijene(const CijeneZapisnika& c) {
    // Only the values that changed are written, so a field keeps its null when untouched.
    const auto upisi = [this](const char* polje, long double v) {
        ado::TField& f = qStavke->FieldByName(QString::fromLatin1(polje));
        if (f.IsNull() || static_cast<long double>(f.AsFloat()) != v) {
            // Calculated values must also reach locked fields, such as the refund fee of a unit
            // that does not charge it. The lock is lifted for this one write and then put back as
            // it was, so what the user may edit does not change.
            const bool zakljucano = f.ReadOnly();
            f.SetReadOnly(false);
            f.SetAsFloat(static_cast<double>(v));
            f.SetReadOnly(zakljucano);
        }
    };
    upisi("UlaznaKolicina", c.Q);
    upisi("UlaznaNabavnaCijena", c.nova.N);
    upisi("RUCPosto", c.nova.MP);
    upisi("RUCCijena", c.nova.MC);
    upisi("ProdajnaCijenaBezPDVa", c.nova.B);
    upisi("PovratnaNaknadaCijena", c.nova.F);
    upisi("ProdajnaCijenaSPDVom", c.nova.G);
    upisi("StaraNabavnaCijena", c.stara.N);
    upisi("StariRUCPosto", c.stara.MP);
    upisi("StaraRUCCijena", c.stara.MC);
    upisi("StaraProdajnaCijenaBezPDVa", c.stara.B);
    upisi("StaraPovratnaNaknadaCijena", c.stara.F);
    upisi("StaraProdajnaCijenaSPDVom", c.stara.G);
}

// Differs from the free function PovezanaPolja only in its first letter. Attaching and detaching
// the handlers go through this method, while the formats in the constructor use the free function.
const QStringList& TfrmFakturiranjeZapisnikOPromjeniCijena::povezanaPolja() const {
    return PovezanaPolja();
}

// Must be followed by StavkeVratiEventHandlere on every path, exceptions included; otherwise later
// typing would no longer recalculate the item. Fields the query does not have are skipped.
void TfrmFakturiranjeZapisnikOPromjeniCijena::StavkeMakniEventHandlere() {
    for (const QString& p : povezanaPolja())
        if (ado::TField* f = qStavke->FindField(p))
            f->OnChange = nullptr;
    if (ado::TField* f = qStavke->FindField(QStringLiteral("RobaID")))
        f->OnChange = nullptr;
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::StavkeVratiEventHandlere() {
    if (!qStavke->Active())
        return;
    for (const QString& p : povezanaPolja()) {
        // The result is dereferenced directly, so each name in the list needs its PoljeZapisnika
        // value; a field added to one must be added to the other. The value is copied into the
        // handler, which is how qStavkeCijenaChange knows which field was edited.
        const PoljeZapisnika polje = *PoljeZapisnikaIzNaziva(p);
        qStavke->FieldByName(p).OnChange = [this, polje](ado::TField&) { qStavkeCijenaChange(polje); };
    }
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { qStavkeRobaIDChange(); };
}

// Recalculates the item from the one field that changed. The handlers are off while the results
// are written, as each write would otherwise call this method again; after an error they are
// attached before the exception goes on. Outside editing nothing is done.
void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeCijenaChange(PoljeZapisnika polje) {
    if (!ado::InEditModes(qStavke->State()))
        return;
    StavkeMakniEventHandlere();
    try {
        CijeneZapisnika c = procitajCijene();
        PromjenaPolja(polje, c);
        upisiCijene(c);
    } catch (...) {
        StavkeVratiEventHandlere();
        throw;
    }
    StavkeVratiEventHandlere();
    prikaziIzracun();
    // The old price is typed first when it was not found, so the entry goes on to the new price.
    if (polje == PoljeZapisnika::StaraProdajnaCijenaSPDVom)
        dbeProdajnaCijenaSPDVom->setFocus();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeCalcFields(ado::TDataSet& d) {
    // A row without an ID that is not being edited is an empty one and has nothing to calculate. A
    // row in editing is calculated even before it has an ID.
    if (d.FieldByName("ID").IsNull() && !ado::InEditModes(d.State()))
        return;
    // Only the quantity, the rates and the sales prices are filled in; the purchase price and the
    // margins keep their initial values. If IzracunajPrikaz ever comes to need those, they must be
    // read here too, or the grid would differ from the entry panel.
    CijeneZapisnika c;
    c.Q = broj(d, "UlaznaKolicina");
    stopeZapisnika(d, c);
    c.nova.B = broj(d, "ProdajnaCijenaBezPDVa");
    c.nova.F = broj(d, "PovratnaNaknadaCijena");
    c.nova.G = broj(d, "ProdajnaCijenaSPDVom");
    c.stara.B = broj(d, "StaraProdajnaCijenaBezPDVa");
    c.stara.F = broj(d, "StaraPovratnaNaknadaCijena");
    c.stara.G = broj(d, "StaraProdajnaCijenaSPDVom");
    const PrikazZapisnika p = IzracunajPrikaz(c);
    d.FieldByName("ProdajniPDV").SetAsFloat(static_cast<double>(p.ProdajniPDV));
    d.FieldByName("StariProdajniPDV").SetAsFloat(static_cast<double>(p.StariProdajniPDV));
    d.FieldByName("RazlikaUCijeni").SetAsFloat(static_cast<double>(p.RazlikaUCijeni));
    d.FieldByName("RazlikaUCijeniIznos").SetAsFloat(static_cast<double>(p.RazlikaUCijeniIznos));
    d.FieldByName("GridProdajniIznosSPDVom").SetAsFloat(static_cast<double>(p.GridProdajniIznosSPDVom));
    d.FieldByName("StariProdajniIznosSPDVom").SetAsFloat(static_cast<double>(p.StariProdajniIznosSPDVom));
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::DohvatiZadnjuCijenuZaRobu(bool dohvatIzCjenika,
                                                                        const QString& robaID) {
    // Dropped first, so that an empty goods ID, or an error during the reading, leaves no prices
    // of the previous goods behind.
    qZadnjeCijene.reset();
    if (robaID.isEmpty())
        return;
    qZadnjeCijene = DohvatiZadnjuCijenu(*qStavke->Connection(), dohvatIzCjenika,
                                        qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                        qZaglavlja->FieldByName("Datum").AsDate(), robaID);
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::prikaziStanje() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    // Without goods or a header there is no unit or year to ask about, and both labels are emptied
    // so that they do not show the stock of the previous item.
    if (roba.isEmpty() || !qZaglavlja->Active() || qZaglavlja->IsEmpty()) {
        lbStanjeUJedinici->clear();
        lbStanjeUkupno->clear();
        return;
    }
    // The stock is taken for the year of the header's date and not the current one, so a record
    // dated in 2023 shows the stock of 2023 even when opened in 2024.
    const StanjeRobe s = DohvatiStanje(*qStavke->Connection(), radnaOrganizacija(),
                                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), roba,
                                       qZaglavlja->FieldByName("Datum").AsDate().year());
    const QVariant jedinica = qFilterPoslovneJedinice->Active()
                                  ? qFilterPoslovneJedinice->Lookup(
                                        "ID", qZaglavlja->FieldByName("PoslovnaJedinicaID").Value(), "Naziv")
                                  : QVariant();
    lbStanjeUJedinici->setText(jedinica.toString() + ": " + shell::FormatirajIznos(s.uJedinici, 3));
    lbStanjeUkupno->setText(QStringLiteral("Stanje ukupno: ") + shell::FormatirajIznos(s.ukupno, 3));
}

// Fills the item from the goods just chosen: VAT rate, quantity and old prices. For kinds that
// work on stock the quantity is the unit's stock and the last prices are looked up; for the others
// it is 1. With a stock of 12.5 the item gets 12.5 in the first case and 1 in the second.
void TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeRobaIDChange() {
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    // The goods list is moved to the chosen item first, because the VAT rate and its ID are read
    // further down from its current row.
    if (!roba.isEmpty() && qRoba->Active())
        qRoba->Locate(QStringLiteral("ID"), roba);
    if (roba.isEmpty()) {
        qZadnjeCijene.reset();
        StavkeMakniEventHandlere();
        qStavke->FieldByName("UlaznaNabavnaCijena").SetAsFloat(0);
        // The fee is cleared only where the user cannot type it; in an unlocked field the value
        // may be the user's own and is kept.
        if (dbePovratnaNaknadaCijena->isReadOnly())
            qStavke->FieldByName("PovratnaNaknadaCijena").SetAsFloat(0);
        StavkeVratiEventHandlere();
        prikaziStanje();
        return;
    }
    // Bound controls are held still while many fields change. EnableControls must follow on both
    // paths, or the grid and the edits would stop showing the data set.
    qStavke->DisableControls();
    StavkeMakniEventHandlere();
    try {
        ado::TField& pdvID = qStavke->FieldByName("PorezNaDodanuVrijednostID");
        ado::TField& pdv = qStavke->FieldByName("PorezNaDodanuVrijednostPosto");
        // The constructor locks both VAT fields against typing, so they are opened for these two
        // writes and locked again at once.
        pdvID.SetReadOnly(false);
        pdv.SetReadOnly(false);
        pdvID.SetValue(qRoba->FieldByName("PorezNaDodanuVrijednostID").Value());
        pdv.SetValue(qRoba->FieldByName("Porez").Value());
        pdvID.SetReadOnly(true);
        pdv.SetReadOnly(true);
        const StanjeRobe stanje = DohvatiStanje(*qStavke->Connection(), radnaOrganizacija(),
                                                qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                                roba, qZaglavlja->FieldByName("Datum").AsDate().year());
        CijeneZapisnika c = procitajCijene();
        if (!PromjenaCijenaPoZalihi(NazivDokumenta())) {
            c.Q = 1;
            if (qZadnjeCijene)
                c.stara.F = qZadnjeCijene->PovratnaNaknadaCijena;
        } else {
            c.Q = stanje.uJedinici;
            // The first attempt asks with dohvatIzCjenika set. The second follows only if
            // something was found but its price with VAT is 0; if nothing was found, the old
            // prices in the item are left as they are.
            DohvatiZadnjuCijenuZaRobu(true, roba);
            if (qZadnjeCijene && qZadnjeCijene->ProdajnaCijenaSPDVom == 0)
                DohvatiZadnjuCijenuZaRobu(false, roba);
            if (qZadnjeCijene)
                PrimijeniZadnjuCijenu(*qZadnjeCijene, c);
        }
        // Everything is written in one go with the handlers off, so the quantity and the old
        // prices do not set off recalculations one after another.
        upisiCijene(c);
    } catch (...) {
        // The handlers and the controls are both restored before the error goes on, so the form
        // stays usable after a failed lookup.
        StavkeVratiEventHandlere();
        qStavke->EnableControls();
        throw;
    }
    StavkeVratiEventHandlere();
    qStavke->EnableControls();
    prikaziStanje();
    prikaziIzracun();
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::btnZaglavljaIspisiClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    sales::ispis::PregledZapisnika(this, *qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(),
                                   NazivDokumenta(), false);
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::prikaziRobu() {
    // The goods edits show the line's goods item from the goods list.
    const QString roba =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("RobaID").AsString() : QString();
    // Locate also moves the cursor of the goods list, which stays on this item afterwards. Goods
    // that are not in the current list leave the three edits empty.
    const bool ima = !roba.isEmpty() && qRoba->Active() && qRoba->Locate(QStringLiteral("ID"), roba);
    const std::pair<framework::TKWLookupEdit*, const char*> edits[] = {
        {leRobaNaziv, "Naziv"}, {leRobaOznaka, "Oznaka"}, {leRobaBarKod, "BarCode"}};
    for (const auto& [e, polje] : edits)
        e->setText(ima ? qRoba->FieldByName(QString::fromLatin1(polje)).AsString() : QString());
}

// Shows the results that are not bound to fields. They come from IzracunajPrikaz, as the grid's
// calculated fields do, so the panel and the grid agree. Without an item the edits are emptied,
// since zeros would look like a result.
void TfrmFakturiranjeZapisnikOPromjeniCijena::prikaziIzracun() {
    prikaziRobu();
    const bool ima = qStavke->Active() && !qStavke->IsEmpty();
    const PrikazZapisnika p = ima ? IzracunajPrikaz(procitajCijene()) : PrikazZapisnika{};
    const std::pair<QLineEdit*, long double> vrijednosti[] = {{eProdajniPDV, p.ProdajniPDV},
                                                              {eStariProdajniPDV, p.StariProdajniPDV},
                                                              {eRazlikaUCijeni, p.RazlikaUCijeni},
                                                              {eRazlikaUCijeniIznos, p.RazlikaUCijeniIznos}};
    for (const auto& [e, v] : vrijednosti)
        e->setText(ima ? shell::FormatirajIznos(v, 4) : QString());
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::btnPregledStanjaClick() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    // The same conditions as for the stock labels: without goods or a header there is nothing to
    // list. The year again comes from the header's date.
    if (roba.isEmpty() || !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    PrikaziPregledStanja(this, *qStavke->Connection(), radnaOrganizacija(), roba,
                         qZaglavlja->FieldByName("Datum").AsDate().year());
}

void TfrmFakturiranjeZapisnikOPromjeniCijena::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
    // F7 jumps to the new price with VAT, as its label says, but only while the item panel is
    // visible. The base class sees the key first and, as it gets it by reference, could change it.
    if (key == Qt::Key_F7 && pnlStavkeUnos->isVisible())
        dbeProdajnaCijenaSPDVom->setFocus();
}

} // namespace sales::cjenik
