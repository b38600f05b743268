/*
 * Master and detail form for other-income runs: one dataset holds the runs of an entity, the other
 * the persons paid in the chosen run. A typed gross or amount paid goes through izracunaj to the
 * calculation functions and comes back as the item's other amounts. Saving an item opens a
 * transaction before the post, and Pravila.SpremiStavku writes the dependent lines after it.
 * ucitavanje_ silences the field handlers while the program writes fields; vlastitoSpremanje_ and
 * the Preskoci flags let the form's own operations pass the checks meant for the clerk.
 */
#include "payroll/drugidohodak/TfrmDrugiDohociObracun.h"

#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll::drugidohodak {

using framework::On;
using framework::ShowMessage;

namespace {

// Brings a key to one spelling, without braces and in lower case, so "{AB12-CD}" becomes
// "ab12-cd". ro_ and run() both hold keys in this form.
QString KljucBezZagrada(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

// Makes a button that Enter does not press by accident (autoDefault is off) and appends it to the
// panel's layout. A panel without a layout still becomes the parent, but the button is then not
// placed by any layout.
QPushButton* Gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    if (panel->layout())
        panel->layout()->addWidget(b);
    return b;
}

// Sets a flag for the scope and gives it back its value after.
class Zastava {
public:
    // Keeps the value found, not simply false, so nested guards on one flag work: the inner one
    // gives back true and only the outermost gives back false.
    explicit Zastava(bool& z) : z_(z), staro_(z) { z_ = true; }
    // Runs on an exception too, so a handler left through framework::Abort() does not leave its
    // flag raised.
    ~Zastava() { z_ = staro_; }
    Zastava(const Zastava&) = delete;
    Zastava& operator=(const Zastava&) = delete;

private:
    // A reference to the caller's flag, which therefore has to outlive the guard; the flags used
    // here are members of the form.
    bool& z_;
    bool staro_;
};

// Croatian notation with two decimals for the totals label: 1234.5 is shown as 1.234,50.
QString Iznos(double x) {
    return QLocale(QLocale::Croatian).toString(x, 'f', 2);
}

// Item fields that the clerk sees but may not type into. Code that writes them first lifts their
// read-only mark and sets it again afterwards. BrutoUkupno and IznosIsplataNaRuke are left out on
// purpose of the calculation: they are the two amounts it can start from.
const char* const kIznosi[] = {"NetoUkupno",           "IznosObustava",      "PoreznaOsnovicaIznos",
                               "PorezIznos",           "PrirezPostotak",     "PrirezIznos",
                               "PriznatiIzdatakIznos", "DodatniIzdatakIznos"};

} // namespace

// Sets the SQL, the inputs, the buttons and the event handlers; neither main dataset is opened
// here. The main connection must already exist, since Pravila takes a reference to it. Pravila
// gets the entity's key as it was passed, while ro_ keeps it without braces.
TfrmDrugiDohociObracun::TfrmDrugiDohociObracun(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul), Pravila(*framework::shellHooks().connMain, ro),
      ro_(KljucBezZagrada(ro)) {
    setObjectName(QStringLiteral("frmDrugiDohociObracun"));
    SetCaption(modul + QStringLiteral(" - Obračun"));
    pnlZaglavljaFilter->hide();
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsZaglavlja), QStringLiteral("&Zaglavlja"));
    pcZaglavljaStavke->setTabText(pcZaglavljaStavke->indexOf(tsStavke), QStringLiteral("&Stavke"));
    // The entity and the income kind are written into the text once, so the form stays with one
    // entity for its lifetime. Runs of other income kinds share this table, and without the second
    // condition they would show here and could be edited.
    qZaglavlja->SQL.SetText(
        "SELECT O.ID, O.RadnaOrganizacijaID, O.VrstaDohotkaID, O.PlacaObracunata, O.GodinaObracuna, "
        "O.MjesecObracuna, "
        "O.BrojObracunaUMjesecu, O.BrojObracunaUGodini, O.OznakaObrascaJOPPD, O.DatumObracuna, "
        "O.DatumIsplate, "
        "O.PriznatiIzdatak, O.DodatniIzdatak, O.BrojcanaOznaka, O.KolonaZaObrazacIDD, O.ObradaObustava, "
        "O.ObradaPoreza, O.ObradaDoprinosa, O.NePorezIzOpcina, O.VrstaObveznikaID, O.VrstaObracunaID, "
        "O.VrstaZaradeID, O.VrstaIzvjescaID, O.PodnositeljIzvjescaID, O.PlacaIdentifikatorIsplateID, "
        "O.InsertTime, "
        "O.InsertUser, O.UpdateTime, O.UpdateUser FROM PlacaObracunParametri O WHERE O.RadnaOrganizacijaID "
        "= " +
        funkcije::NullIli(funkcije::KljucLiteral(ro_)) +
        " AND O.VrstaDohotkaID = " + funkcije::NullIli(funkcije::KljucLiteral(Pravila.VrstaDohotkaID())) +
        " ORDER BY O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu");
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT Z.ID, Z.ObracunID, Z.RedniBroj, Z.RadnaOrganizacijaID, Z.DjelatnikID, Z.NacinIsplateID, "
        "Z.PriznatiIzdatakPostotak, Z.DodatniIzdatakPostotak, Z.NetoUkupno, Z.BrutoUkupno, Z.PrirezPostotak, "
        "Z.PrirezIznos, Z.IznosIsplataNaRuke, Z.PriznatiIzdatakIznos, Z.DodatniIzdatakIznos, "
        "Z.PoreznaOsnovicaIznos, "
        "Z.PorezIznos, Z.IznosObustava, Z.OpcinaID, Z.OpcinaPorezID, Z.PoreziID, Z.DoprinosiID, "
        "Z.PlacaIdentifikatorObrazacIPID, Z.BrojcanaOznaka, Z.KolonaZaObrazacIDD, "
        "Z.OznakaNacinaUmanjenjaOsnoviceMIO1, Z.PZ_PrvaPoreznaStopa, Z.PZ_PrvaPoreznaGranica, "
        "Z.PZ_DrugaPoreznaStopa, Z.PZ_DrugaPoreznaGranica, Z.IskoristenePremijeIznos, Z.KrizniPorezOsnovica, "
        "Z.KrizniPorezStopa, Z.KrizniPorezIznos, Z.KrizniPorezID, Z.InsertTime, Z.InsertUser, Z.UpdateTime, "
        "Z.UpdateUser FROM PlacaZaglavlja Z WHERE Z.ObracunID = :ID ORDER BY Z.RedniBroj"));
    // Kept in a member as well, because the F8 list reuses its SQL and saving an item rereads it.
    // The coalesce calls keep a person whose first name or surname is null from getting a null
    // display name. The list is not narrowed to the entity.
    auto* qOsobe = qOsobe_ =
        Query(QStringLiteral("qDjelatniciSvi"),
              QStringLiteral("SELECT ID, coalesce(Prezime, '') || ', ' || coalesce(Ime, '') AS Djelatnik "
                             "FROM KadrovskaDjelatnici ORDER BY 2"));
    auto* qNacini = Query(QStringLiteral("qNaciniIsplate"),
                          QStringLiteral("SELECT ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka"));
    // The grid shows the name while the row stores only DjelatnikID; the same holds for the
    // payment method below.
    qStavke->AddLookupField("Djelatnik", ado::ftString, "DjelatnikID", qOsobe, "ID", "Djelatnik")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("NacinIsplate", ado::ftString, "NacinIsplateID", qNacini, "ID", "Oznaka")
        .SetDisplayWidth(5);
    // The persons are reread at each opening of the items, so newly added ones get their names,
    // while the payment methods are read once and kept. Both lists must be open before the items,
    // whose lookup fields take their text from them.
    qStavke->BeforeOpen = [qOsobe, qNacini](ado::TDataSet&) {
        qOsobe->Close();
        qOsobe->Open();
        if (!qNacini->Active())
            qNacini->Open();
    };
    grdStavke->OnKeyUp = [this](QKeyEvent* e) { grdStavkeKeyUp(e->key()); };
    // The field settings below need the fields of an open dataset, so they are made here and not
    // in the constructor, and are made again at each opening.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ObracunID", ""},
                     {"RedniBroj", "Rbr."},
                     {"RadnaOrganizacijaID", ""},
                     {"DjelatnikID", ""},
                     {"NacinIsplateID", ""},
                     {"NacinIsplate", "NI"},
                     {"PriznatiIzdatakPostotak", "Priznati izdatak %"},
                     {"DodatniIzdatakPostotak", "Dodatni izdatak %"},
                     {"NetoUkupno", "Neto"},
                     {"BrutoUkupno", "Bruto"},
                     {"PrirezPostotak", "Prirez %"},
                     {"PrirezIznos", "Prirez"},
                     {"IznosIsplataNaRuke", "Iznos za isplatu"},
                     {"PriznatiIzdatakIznos", "Priznati izdatak"},
                     {"DodatniIzdatakIznos", "Dodatni izdatak"},
                     {"PoreznaOsnovicaIznos", "Porezna osnovica"},
                     {"PorezIznos", "Porez"},
                     {"IznosObustava", "Obustave"},
                     {"OpcinaID", ""},
                     {"OpcinaPorezID", ""},
                     {"PoreziID", ""},
                     {"DoprinosiID", ""},
                     {"PlacaIdentifikatorObrazacIPID", ""},
                     {"BrojcanaOznaka", ""},
                     {"KolonaZaObrazacIDD", ""},
                     {"OznakaNacinaUmanjenjaOsnoviceMIO1", ""},
                     {"PZ_PrvaPoreznaStopa", ""},
                     {"PZ_PrvaPoreznaGranica", ""},
                     {"PZ_DrugaPoreznaStopa", ""},
                     {"PZ_DrugaPoreznaGranica", ""},
                     {"IskoristenePremijeIznos", ""},
                     {"KrizniPorezOsnovica", ""},
                     {"KrizniPorezStopa", ""},
                     {"KrizniPorezIznos", ""},
                     {"KrizniPorezID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // The person and the payment method after the line number, as the clerk reads an item.
        d.FieldByName(QStringLiteral("Djelatnik"))
            .SetIndex(d.FieldByName(QStringLiteral("RedniBroj")).Index() + 1);
        // Depends on the move just above: with RedniBroj at position 2 the person goes to 3 and
        // the payment method to 4.
        d.FieldByName(QStringLiteral("NacinIsplate"))
            .SetIndex(d.FieldByName(QStringLiteral("Djelatnik")).Index() + 1);
        // Locked here for the clerk; osobaPromijenjena and izracunaj unlock them for their own
        // writes.
        for (const char* s : kIznosi)
            d.FieldByName(QString::fromLatin1(s)).SetReadOnly(true);
        d.FieldByName(QStringLiteral("DjelatnikID")).SetRequired(true);
        // The person decides the municipality, the tax group and the contributions, so a change of
        // person throws away the amounts calculated for the previous one.
        d.FieldByName(QStringLiteral("DjelatnikID")).OnChange = [this](ado::TField&) { osobaPromijenjena(); };
        // The two handlers work in opposite directions, and each calculation writes the field that
        // the other one watches. The flags tested at the start of izracunaj keep them from calling
        // each other without end.
        d.FieldByName(QStringLiteral("BrutoUkupno")).OnChange = [this](ado::TField&) { izracunaj(false); };
        d.FieldByName(QStringLiteral("IznosIsplataNaRuke")).OnChange = [this](ado::TField&) {
            izracunaj(true);
        };
        osvjeziSume();
    };

    Edit(pnlZaglavljaUnos, dsZaglavlja, "GodinaObracuna", "Godina:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "MjesecObracuna", "Mjesec:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "BrojObracunaUMjesecu", "Broj u mjesecu:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "BrojObracunaUGodini", "Broj obračuna/god:")
        ->setToolTip(QStringLiteral("Redni broj R-Sm obrasca u godini"));
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "DatumObracuna", "Datum obračuna:")
        ->setToolTip(QStringLiteral(
            "Datum obračuna:\r\n---------------------------------------------------------\r\nGenerira se iz "
            "Godine "
            "obračuna i Mjeseca obračuna te je vezan za te podatke.\r\nInicijalno se postavlja na zadnji dan "
            "u "
            "mjesecu ali se dan može i izmijeniti.\r\n\r\nAko plaću obračunavate za cijeli mjesec obavezno "
            "stavite "
            "zadnji dan u mjesecu\r\njer se na osnovu tog datuma dohvaćaju matični podaci koji se vode Od-Do "
            "datuma.\r\n"));
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "DatumIsplate", "Datum isplate:");
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaObveznikaID", "Vrsta obveznika:",
           {"SELECT ID, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra", "Naziv", "Sifra"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaObracunaID", "Vrsta obračuna:",
           {"SELECT ID, Sifra, Naziv FROM PlacaVrsteObracuna ORDER BY Sifra", "Naziv", "Sifra"});
    // Only wage kinds of this income kind are offered. The choice is more than a label: the
    // OnChange handler of VrstaZaradeID copies the kind's percents and processing flags into the
    // run.
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaZaradeID", "Vrsta zarade:",
           {"SELECT ID, Sifra, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
                funkcije::NullIli(funkcije::KljucLiteral(Pravila.VrstaDohotkaID())) +
                " ORDER BY Sifra, Naziv",
            "Naziv", "Sifra"});
    Edit(pnlZaglavljaUnos, dsZaglavlja, "PriznatiIzdatak", "Priznati izdatak:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "DodatniIzdatak", "Dodatni izdatak:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "BrojcanaOznaka", "Brojčana oznaka:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "KolonaZaObrazacIDD", "Kolona za obrazac IDD:");
    auto* vrstaIzvjesca =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaIzvjescaID", "Vrsta izvješća:",
               {"SELECT ID, Oznaka, Naziv FROM PlacaVrsteIzvjesca ORDER BY Oznaka", "Naziv", "Oznaka"});
    // The clerk cannot change it; a new run gets the report kind with the mark '1', which FormShow
    // has read.
    vrstaIzvjesca->setEnabled(false);
    vrstaIzvjesca->setToolTip(QStringLiteral(
        "Vrsta izvješća:\r\n---------------------------------------------------------\r\nVrsta izvješća je "
        "uvijek "
        "\"1 - Prvo\" i ne može se mijenjati\r\npošto se izmjene i dopune izabiru u samom JOPPD izvješću!"));
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PodnositeljIzvjescaID", "Podnositelj izvješća:",
           {"SELECT ID, Oznaka, Naziv FROM PlacaPodnositeljiIzvjesca ORDER BY Oznaka", "Naziv", "Oznaka"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PlacaIdentifikatorIsplateID", "Identifikator isplate:",
           {"SELECT ID, Oznaka, Naziv FROM PlacaIdentifikatoriIsplate ORDER BY Oznaka", "Naziv", "Oznaka"})
        ->setToolTip(QStringLiteral(
            "Identifikator isplate:\r\n---------------------------------------------------------"
            "\r\nInicijalni identifikator možete postaviti u sekciji\r\nPoslovni subjekti -> "
            "Plaće -> [Drugi dohoci]: Inicijalni identifikator isplate."));
    CheckBox(pnlZaglavljaUnos, dsZaglavlja, "ObradaObustava", "Obrada obustava:");
    CheckBox(pnlZaglavljaUnos, dsZaglavlja, "ObradaPoreza", "Obrada poreza:");
    CheckBox(pnlZaglavljaUnos, dsZaglavlja, "ObradaDoprinosa", "Obrada doprinosa:");

    btnZakljucaj = Gumb(pnlZaglavljaCommand, "btnZakljucaj", QStringLiteral("Zaključaj"));
    btnOtkljucaj = Gumb(pnlZaglavljaCommand, "btnOtkljucaj", QStringLiteral("Otključaj"));
    btnZavrsi = Gumb(pnlStavkeCommand, "btnZavrsi", QStringLiteral("Završi"));
    // Filled by osvjeziSume with the totals of the run, as one line of text.
    lblSume = new QLabel(pnlStavkeCommand);
    lblSume->setObjectName(QStringLiteral("lblSume"));
    if (pnlStavkeCommand->layout())
        pnlStavkeCommand->layout()->addWidget(lblSume);
    On(btnZakljucaj, &QPushButton::clicked, this, [this] { btnZakljucajClick(); });
    On(btnOtkljucaj, &QPushButton::clicked, this, [this] { btnOtkljucajClick(); });
    On(btnZavrsi, &QPushButton::clicked, this, [this] { btnZavrsiClick(); });

    // The group page, shown only between a new run and its fill.
    tsSkupine = new QWidget;
    // Made without a parent and not added to the tabs here; prikaziSkupine puts it in and takes it
    // out.
    tsSkupine->setObjectName(QStringLiteral("tsSkupine"));
    auto* l = new QVBoxLayout(tsSkupine);
    grdSkupine = new QListWidget(tsSkupine);
    grdSkupine->setObjectName(QStringLiteral("grdSkupine"));
    // A plain click adds a group to the selection or takes it out, so several groups can be marked
    // without holding a key.
    grdSkupine->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addWidget(grdSkupine);
    auto* gumbi = new QWidget(tsSkupine);
    gumbi->setLayout(new QHBoxLayout);
    l->addWidget(gumbi);
    btnOznaciSve = Gumb(gumbi, "btnOznaciSve", QStringLiteral("&Označi sve"));
    btnOdznaciSve = Gumb(gumbi, "btnOdznaciSve", QStringLiteral("&Odznači sve"));
    btnPotvrdi = Gumb(gumbi, "btnPotvrdi", QStringLiteral("&Potvrdi"));
    btnOdustani = Gumb(gumbi, "btnOdustani", QStringLiteral("&Odustani"));
    On(btnOznaciSve, &QPushButton::clicked, this, [this] { grdSkupine->selectAll(); });
    On(btnOdznaciSve, &QPushButton::clicked, this, [this] { grdSkupine->clearSelection(); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
}

// The key of the current run, read anew from the header row at each call, so it follows the clerk
// when he moves to another run.
QString TfrmDrugiDohociObracun::run() const {
    return KljucBezZagrada(qZaglavlja->FieldByName(QStringLiteral("ID")).AsString());
}

// The base is set up first and its settings are changed after that.
void TfrmDrugiDohociObracun::FormCreate() {
    TfrmInheritZaglavljaStavkeGrid::FormCreate();
    Filter = false;
    RedniBrojeviStavaka = false; // the items are numbered within the run (ObracunID) by the form
}

void TfrmDrugiDohociObracun::FormShow() {
    // Read before the base's FormShow, so the value is already there for the first new run. It
    // stays empty if no report kind has the mark '1'.
    vrstaIzvjesca_ = framework::shellHooks()
                         .connMain
                         ->ExecuteScalar(QStringLiteral(
                             "SELECT ID::text FROM PlacaVrsteIzvjesca WHERE Oznaka = '1' LIMIT 1"))
                         .toString();
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    // izracunaj does nothing while this is false, so typed amounts start the calculation only from
    // here on.
    PreracunajUOnChange = true;
    // The clerk's own edits and posts are to pass the full checks; only zakljucaj raises these
    // flags for a short time.
    PreskociBeforeEdit = PreskociAfterEdit = PreskociBeforePost = PreskociAfterPost = false;
    osvjeziGumbe();
}

void TfrmDrugiDohociObracun::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
    Columns(&d, {{"ID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"VrstaDohotkaID", ""},
                 {"PlacaObracunata", "Završen"},
                 {"GodinaObracuna", "Godina"},
                 {"MjesecObracuna", "Mjesec"},
                 {"BrojObracunaUMjesecu", "Broj"},
                 {"BrojObracunaUGodini", "R-Sm"},
                 {"OznakaObrascaJOPPD", "JOPPD"},
                 {"DatumObracuna", "Dat. obračuna"},
                 {"DatumIsplate", "Dat. isplate"},
                 {"PriznatiIzdatak", "Priznati izdatak"},
                 {"DodatniIzdatak", "Dodatni izdatak"},
                 {"BrojcanaOznaka", "Brojčana oznaka"},
                 {"KolonaZaObrazacIDD", ""},
                 {"ObradaObustava", "Obrada obustava"},
                 {"ObradaPoreza", "Obrada poreza"},
                 {"ObradaDoprinosa", "Obrada doprinosa"},
                 {"NePorezIzOpcina", ""},
                 {"VrstaObveznikaID", ""},
                 {"VrstaObracunaID", ""},
                 {"VrstaZaradeID", ""},
                 {"VrstaIzvjescaID", ""},
                 {"PodnositeljIzvjescaID", ""},
                 {"PlacaIdentifikatorIsplateID", ""},
                 {"InsertTime", ""},
                 {"InsertUser", ""},
                 {"UpdateTime", ""},
                 {"UpdateUser", ""}});
    // A new year moves the calculation date to the last day of the chosen month and gives the run
    // a new yearly number. Year 2024 with month 2 starts from 1 February 2024, adds a month and
    // takes away a day: 29 February 2024. Going through the next month's first day gets leap years
    // right.
    d.FieldByName(QStringLiteral("GodinaObracuna")).OnChange = [this](ado::TField& f) {
        // Values written by the program, as for a new run, must not set off the handler, or the
        // defaults would be replaced while they are being filled in. An emptied year changes
        // nothing.
        if (ucitavanje_ || !ado::InEditModes(qZaglavlja->State()) || f.IsNull())
            return;
        Zastava g(ucitavanje_);
        const int godina = f.AsInteger(),
                  mjesec = qZaglavlja->FieldByName(QStringLiteral("MjesecObracuna")).AsInteger();
        if (mjesec >= 1 && mjesec <= 12 &&
            !qZaglavlja->FieldByName(QStringLiteral("DatumObracuna")).IsNull()) {
            // The first day of the month is valid for the months let through above, so an invalid
            // date here comes from the year; QDate has no year 0, for instance.
            const QDate dan(godina, mjesec, 1);
            if (!dan.isValid()) {
                ShowMessage(QStringLiteral("Neispravna godina obračuna."));
                framework::Abort();
            }
            qZaglavlja->FieldByName(QStringLiteral("DatumObracuna"))
                .SetValue(QDateTime(dan.addMonths(1).addDays(-1), {}));
        }
        // The yearly numbering runs over the entity's runs of every income kind, so the number can
        // jump between two runs seen in this form.
        qZaglavlja->FieldByName(QStringLiteral("BrojObracunaUGodini"))
            .SetAsInteger(Pravila.BrojUGodini(godina));
    };
    // Works like the year's handler, but gives the run a new number within the month, one above
    // the largest already used there. A number typed earlier is replaced.
    d.FieldByName(QStringLiteral("MjesecObracuna")).OnChange = [this](ado::TField& f) {
        if (ucitavanje_ || !ado::InEditModes(qZaglavlja->State()))
            return;
        Zastava g(ucitavanje_);
        const int godina = qZaglavlja->FieldByName(QStringLiteral("GodinaObracuna")).AsInteger(),
                  mjesec = f.AsInteger();
        // An emptied month or a missing year is refused without a message, because no month can be
        // numbered without both.
        if (f.IsNull() || godina == 0)
            framework::Abort();
        // Checked before the number is looked up and the date is built, since QDate would give an
        // invalid date for month 13.
        if (mjesec < 1 || mjesec > 12) {
            ShowMessage(QStringLiteral("Neispravan mjesec obračuna."));
            framework::Abort();
        }
        qZaglavlja->FieldByName(QStringLiteral("BrojObracunaUMjesecu"))
            .SetAsInteger(Pravila.BrojUMjesecu(godina, mjesec));
        // A calculation date that has been cleared stays empty; otherwise it moves to the end of
        // the new month, and a day typed before is lost.
        if (!qZaglavlja->FieldByName(QStringLiteral("DatumObracuna")).IsNull())
            qZaglavlja->FieldByName(QStringLiteral("DatumObracuna"))
                .SetValue(QDateTime(QDate(godina, mjesec, 1).addMonths(1).addDays(-1), {}));
    };
    // The wage kind brings its percents, marks and processing flags into the run, over what was
    // typed there. The processing of deductions is not part of it and stays as it was.
    d.FieldByName(QStringLiteral("VrstaZaradeID")).OnChange = [this](ado::TField& f) {
        if (ucitavanje_ || !ado::InEditModes(qZaglavlja->State()))
            return;
        Zastava g(ucitavanje_);
        const VrstaZarade v = Pravila.Vrsta(f.AsString());
        qZaglavlja->FieldByName(QStringLiteral("PriznatiIzdatak")).SetAsFloat(v.PriznatiIzdatak);
        qZaglavlja->FieldByName(QStringLiteral("DodatniIzdatak")).SetAsFloat(v.DodatniIzdatak);
        qZaglavlja->FieldByName(QStringLiteral("BrojcanaOznaka")).SetAsString(v.BrojcanaOznaka);
        qZaglavlja->FieldByName(QStringLiteral("KolonaZaObrazacIDD")).SetAsString(v.Kolona);
        qZaglavlja->FieldByName(QStringLiteral("ObradaPoreza")).SetValue(v.ObracunPoreza ? 1 : 0);
        qZaglavlja->FieldByName(QStringLiteral("ObradaDoprinosa")).SetValue(v.ObracunDoprinosa ? 1 : 0);
        // This flag has no input on the form; in this form it gets its value only from the wage
        // kind.
        qZaglavlja->FieldByName(QStringLiteral("NePorezIzOpcina")).SetValue(v.NePorezIzOpcina ? 1 : 0);
    };
}

void TfrmDrugiDohociObracun::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeInsert(d);
}

void TfrmDrugiDohociObracun::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    // Keeps the handlers of year, month and wage kind quiet; otherwise setting the year and month
    // below would number and date the run a second time.
    Zastava g(ucitavanje_);
    const NoviObracun n = Pravila.Zadano();
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    d.FieldByName(QStringLiteral("VrstaDohotkaID")).SetAsString(Pravila.VrstaDohotkaID());
    d.FieldByName(QStringLiteral("GodinaObracuna")).SetAsInteger(n.Godina);
    d.FieldByName(QStringLiteral("MjesecObracuna")).SetAsInteger(n.Mjesec);
    // Zadano gives the number of the last run in the month, so one is added: after run 3 comes run
    // 4. The yearly number on the next line is used as it comes.
    d.FieldByName(QStringLiteral("BrojObracunaUMjesecu")).SetAsInteger(n.BrojUMjesecu + 1);
    d.FieldByName(QStringLiteral("BrojObracunaUGodini")).SetAsInteger(n.BrojUGodini);
    // The last day of the month, also across the year's end: 1 December 2024 plus a month is 1
    // January 2025, less a day 31 December 2024.
    d.FieldByName(QStringLiteral("DatumObracuna"))
        .SetValue(QDateTime(QDate(n.Godina, n.Mjesec, 1).addMonths(1).addDays(-1), {}));
    d.FieldByName(QStringLiteral("DatumIsplate")).SetValue(QDateTime(QDate::currentDate(), {}));
    d.FieldByName(QStringLiteral("PriznatiIzdatak")).SetAsFloat(n.PriznatiIzdatak);
    d.FieldByName(QStringLiteral("DodatniIzdatak")).SetAsFloat(n.DodatniIzdatak);
    d.FieldByName(QStringLiteral("BrojcanaOznaka")).SetAsString(n.BrojcanaOznaka);
    d.FieldByName(QStringLiteral("KolonaZaObrazacIDD")).SetAsString(n.Kolona);
    d.FieldByName(QStringLiteral("ObradaObustava")).SetValue(n.ObradaObustava ? 1 : 0);
    d.FieldByName(QStringLiteral("ObradaPoreza")).SetValue(n.ObradaPoreza ? 1 : 0);
    d.FieldByName(QStringLiteral("ObradaDoprinosa")).SetValue(n.ObradaDoprinosa ? 1 : 0);
    // Without a default the field is left alone, not filled with an empty text in place of a key.
    if (!n.VrstaObracunaID.isEmpty())
        d.FieldByName(QStringLiteral("VrstaObracunaID")).SetAsString(n.VrstaObracunaID);
    d.FieldByName(QStringLiteral("VrstaIzvjescaID")).SetAsString(vrstaIzvjesca_);
    // The entity's defaults of other income: the kind of payer, the submitter, the payout identifier.
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    // The left join keeps the entity's row when it has no payout identifier, so its other two
    // defaults still arrive. The coalesce calls turn a missing key into an empty text, which the
    // loop below skips.
    q.SQL.SetText("SELECT coalesce(R.DrugiDohociVrstaObveznikaID::text, '') AS VO, "
                  "coalesce(R.PodnositeljIzvjescaID::text, '') AS PI, coalesce(I.ID::text, '') AS II "
                  "FROM RadneOrganizacije R LEFT JOIN PlacaIdentifikatoriIsplate I ON I.ID = "
                  "R.DrugiDohodakIdentifikatorIsplateID WHERE R.ID = " +
                  funkcije::NullIli(funkcije::KljucLiteral(ro_)));
    q.Open();
    if (!q.Eof()) {
        // Pairs a header field with the alias of its default in the query; an empty default leaves
        // the field as the insert made it.
        for (const auto& [stupac, polje] : {std::pair<const char*, const char*>{"VrstaObveznikaID", "VO"},
                                            {"PodnositeljIzvjescaID", "PI"},
                                            {"PlacaIdentifikatorIsplateID", "II"}})
            if (!q.FieldByName(QString::fromLatin1(polje)).AsString().isEmpty())
                d.FieldByName(QString::fromLatin1(stupac))
                    .SetAsString(q.FieldByName(QString::fromLatin1(polje)).AsString());
    }
    for (const char* s : {"VrstaZaradeID", "PriznatiIzdatak", "DodatniIzdatak", "BrojcanaOznaka",
                          "KolonaZaObrazacIDD", "ObradaObustava", "ObradaPoreza", "ObradaDoprinosa"})
        d.FieldByName(QString::fromLatin1(s)).SetReadOnly(false);
}

// The common gate before a run or its items are changed or deleted. It shows the reason itself, so
// callers only stop and add no second message.
bool TfrmDrugiDohociObracun::promjenaDopustena() {
    if (!Pravila.PravoIzmjeneObracuna()) {
        ShowMessage(QStringLiteral(
            "Niste ovlašteni za izmjenu niti brisanje obračuna.\r\n\r\nPravo \"Izmjena obračuna plaća\" daje "
            "administrator programa."));
        return false;
    }
    // Looks at the header row as it is loaded in the form; the table is not read again.
    if (qZaglavlja->FieldByName(QStringLiteral("PlacaObracunata")).AsBoolean()) {
        ShowMessage(QStringLiteral("Obračun je zaključan i ne može se mijenjati niti brisati."));
        return false;
    }
    return true;
}

void TfrmDrugiDohociObracun::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    // zakljucaj raises this flag. Without it a locked run could not be unlocked, because the gate
    // below refuses an edit of a locked run.
    if (PreskociBeforeEdit)
        return;
    // Abort ends the edit before the base's handler has run, so the refused run is not prepared
    // for editing.
    if (!promjenaDopustena())
        framework::Abort();
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeEdit(d);
    // What the run was saved with stays.
    for (const char* s : {"VrstaZaradeID", "PriznatiIzdatak", "DodatniIzdatak", "BrojcanaOznaka",
                          "KolonaZaObrazacIDD", "ObradaObustava", "ObradaPoreza", "ObradaDoprinosa"})
        d.FieldByName(QString::fromLatin1(s)).SetReadOnly(true);
}

// Deletion has no flag that passes the gate: a locked run has to be unlocked first.
void TfrmDrugiDohociObracun::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    if (!promjenaDopustena())
        framework::Abort();
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
}

// Checks the run and then settles its JOPPD mark. The early return lets zakljucaj write the locked
// state without the checks and without a question about the mark.
void TfrmDrugiDohociObracun::qZaglavljaBeforePost(ado::TDataSet& d) {
    if (PreskociBeforePost)
        return;
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
    const QString greska =
        DrugiDohodak::ProvjeriObracun(d.FieldByName(QStringLiteral("VrstaZaradeID")).AsString(),
                                      d.FieldByName(QStringLiteral("KolonaZaObrazacIDD")).AsString(),
                                      d.FieldByName(QStringLiteral("DatumObracuna")).AsDateTime().date(),
                                      d.FieldByName(QStringLiteral("GodinaObracuna")).AsInteger(),
                                      d.FieldByName(QStringLiteral("MjesecObracuna")).AsInteger());
    if (!greska.isEmpty()) {
        ShowMessage(greska);
        framework::Abort();
    }
    // The mark comes from the payout date, not from the calculation date. A run calculated for
    // January and paid in February therefore carries the mark of a day in February.
    const QString oznaka = funkcije::DajOznakuIzvjescaIzDatuma(
        d.FieldByName(QStringLiteral("DatumIsplate")).AsDateTime().date());
    const QString stara = d.FieldByName(QStringLiteral("OznakaObrascaJOPPD")).AsString().trimmed();
    // Three cases: an empty mark is filled in silently, an equal one is left alone, and a
    // different one is replaced only after the clerk agrees. On refusal the post stops and the
    // changed date is still in the edit.
    if (stara.isEmpty()) {
        d.FieldByName(QStringLiteral("OznakaObrascaJOPPD")).SetAsString(oznaka);
    } else if (stara != oznaka) {
        if (framework::AskYesNo(
                QStringLiteral("Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.\r\nTo može "
                               "rezultirati neusklađenim podacima, npr. u virmanama.\r\n\r\nŽelite "
                               "spremiti ove promjene?")) != QMessageBox::Yes)
            framework::Abort();
        d.FieldByName(QStringLiteral("OznakaObrascaJOPPD")).SetAsString(oznaka);
    }
}

// Only a newly inserted run is offered the fill from groups. The state is taken from
// qZaglavljaState, because after the post the dataset itself is no longer inserting. The answer
// No, like a post of an existing run, takes the base's usual way.
void TfrmDrugiDohociObracun::qZaglavljaAfterPost(ado::TDataSet& d) {
    const bool novi = qZaglavljaState == ado::dsInsert;
    if (novi && !PreskociAfterPost &&
        framework::AskYesNo(QStringLiteral("Želite inicijalizirati stavke?")) == QMessageBox::Yes) {
        // The run's items come from groups: no first item is started.
        prikaziPanelZaglavlja(false);
        prikaziSkupine(true);
    } else {
        // The items page with a first item started (the base's own).
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterPost(d);
    }
    osvjeziGumbe();
}

// Moving to another run can change which of the two lock buttons applies.
void TfrmDrugiDohociObracun::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    osvjeziGumbe();
}

// At most one of the two buttons is enabled. While a run is being typed or changed both are off,
// so locking cannot interfere with an unfinished edit.
void TfrmDrugiDohociObracun::osvjeziGumbe() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty() && qZaglavlja->State() == ado::dsBrowse;
    // The field is read only if there is a current run; the && stops before it on a closed or
    // empty dataset.
    const bool zakljucan = ima && qZaglavlja->FieldByName(QStringLiteral("PlacaObracunata")).AsBoolean();
    btnZakljucaj->setEnabled(ima && !zakljucan);
    btnOtkljucaj->setEnabled(ima && zakljucan);
}

// Locks or unlocks the current run by writing PlacaObracunata through the header dataset. It asks
// for the module right "Izmjena" and does not call promjenaDopustena, which would refuse the very
// run that is to be unlocked.
void TfrmDrugiDohociObracun::zakljucaj(bool zakljucano) {
    if (!framework::shellHooks().ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        return;
    if (qZaglavlja->IsEmpty())
        return;
    // The guards give back the earlier values at the end of the method, after a failure too, so
    // the clerk's next edit is checked again.
    Zastava a(PreskociBeforeEdit), b(PreskociAfterEdit), c(PreskociBeforePost), e(PreskociAfterPost);
    // A run whose JOPPD was filed is unlocked for its correction only on the correction's path,
    // which the database opens with the right to change closed runs.
    ado::TADOConnection& veza = *qZaglavlja->Connection();
    // Opening the correction's path and writing the state belong to one transaction, so a failed
    // write does not leave half of the step done.
    veza.BeginTrans();
    try {
        if (!zakljucano)
            funkcije::OtvoriDopusteniPut(veza, funkcije::DopusteniPut::IspravakObracunaPlace,
                                         {qZaglavlja->FieldByName(QStringLiteral("ID")).AsString()});
        qZaglavlja->Edit();
        qZaglavlja->FieldByName(QStringLiteral("PlacaObracunata")).SetValue(zakljucano ? 1 : 0);
        qZaglavlja->Post();
        veza.CommitTrans();
    } catch (const std::exception& ex) {
        // The error may come after the transaction has ended, so its state is asked before the
        // rollback.
        if (veza.InTransaction())
            veza.RollbackTrans();
        // A failed post leaves the row in edit with the new state in it; Cancel brings back the
        // state that was loaded.
        if (qZaglavlja->State() != ado::dsBrowse)
            qZaglavlja->Cancel();
        ShowMessage(ado::messageOf(ex));
    }
    // Reached after success and after failure, so the buttons match the state the row really has.
    osvjeziGumbe();
}

// Adds the group page with a freshly read list, or takes it out of the tabs. Both may be repeated:
// a page already there is not added twice, and one not there is not removed.
void TfrmDrugiDohociObracun::prikaziSkupine(bool prikazi) {
    const int i = pcZaglavljaStavke->indexOf(tsSkupine);
    if (prikazi) {
        // Emptied first, so a second showing does not repeat the groups and starts with none
        // marked.
        grdSkupine->clear();
        for (const auto& [id, naziv] : Pravila.Skupine()) {
            auto* it = new QListWidgetItem(naziv, grdSkupine);
            // The group's key travels with the row, hidden from the clerk; btnPotvrdiClick
            // collects the keys, not the names.
            it->setData(Qt::UserRole, id);
        }
        if (i < 0)
            pcZaglavljaStavke->addTab(tsSkupine, QStringLiteral("Skupine djelatnika"));
        pcZaglavljaStavke->setCurrentWidget(tsSkupine);
    } else if (i >= 0) {
        // removeTab takes the page out without deleting it, so the same widget and its list can be
        // added again for the next run.
        pcZaglavljaStavke->removeTab(i);
    }
}

// Fills the run from the marked groups. With none marked, or after an error, the page stays open
// so the clerk can choose again or give up.
void TfrmDrugiDohociObracun::btnPotvrdiClick() {
    QStringList skupine;
    for (QListWidgetItem* it : grdSkupine->selectedItems())
        skupine << it->data(Qt::UserRole).toString();
    if (skupine.isEmpty()) {
        ShowMessage(QStringLiteral("Niste označili niti jednu skupinu djelatnika."));
        return;
    }
    QString greska;
    // The number of items made is not used here; failure is recognised by the text in greska.
    Pravila.PopuniIzSkupina(run(), skupine, &greska);
    // Reread before the error is looked at, so the grid shows what the table holds in either case.
    qStavke->Requery();
    if (!greska.isEmpty()) {
        ShowMessage(greska);
        return;
    }
    prikaziSkupine(false);
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
    osvjeziSume();
}

// Gives up the fill only: the run itself has been saved before this page appears and stays, and
// items can be typed into it by hand.
void TfrmDrugiDohociObracun::btnOdustaniClick() {
    prikaziSkupine(false);
    pcZaglavljaStavke->setCurrentWidget(tsStavke);
}

// Deletes the run's items that have no gross. It does not lock the run; PlacaObracunata is written
// by zakljucaj.
void TfrmDrugiDohociObracun::btnZavrsiClick() {
    // Both conditions must hold, the right to change an unlocked run and the module right
    // "Brisanje", and the second is asked only if the first is met.
    if (!promjenaDopustena() ||
        !framework::shellHooks().ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        return;
    Pravila.Zavrsi(run());
    qStavke->Requery();
    osvjeziSume();
}

void TfrmDrugiDohociObracun::qStavkeAfterInsert(ado::TDataSet& d) {
    // Silences the item handlers while the defaults are written, so no calculation starts before a
    // person has been chosen.
    Zastava g(ucitavanje_);
    // The key is given before the post, because the duplicate check and the saving of dependent
    // lines both look the item up by it.
    d.FieldByName(QStringLiteral("ID")).SetAsString(funkcije::NoviGUID());
    d.FieldByName(QStringLiteral("ObracunID")).SetAsString(run());
    // One above the largest number in the run, read from the table: after 1, 2 and 5 comes 6, so
    // gaps are not filled. The coalesce makes the first item of an empty run number 1.
    d.FieldByName(QStringLiteral("RedniBroj"))
        .SetAsInteger(framework::shellHooks()
                          .connMain
                          ->ExecuteScalar("SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaZaglavlja WHERE "
                                          "ObracunID = " +
                                          funkcije::NullIli(funkcije::KljucLiteral(run())))
                          .toInt());
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    // Both percents are copied from the run into the item, and the calculation reads the item's
    // copies. Changing them on one item does not touch the run or its other items.
    d.FieldByName(QStringLiteral("PriznatiIzdatakPostotak"))
        .SetAsFloat(qZaglavlja->FieldByName(QStringLiteral("PriznatiIzdatak")).AsFloat());
    d.FieldByName(QStringLiteral("DodatniIzdatakPostotak"))
        .SetAsFloat(qZaglavlja->FieldByName(QStringLiteral("DodatniIzdatak")).AsFloat());
    d.FieldByName(QStringLiteral("BrojcanaOznaka"))
        .SetAsString(qZaglavlja->FieldByName(QStringLiteral("BrojcanaOznaka")).AsString());
    d.FieldByName(QStringLiteral("KolonaZaObrazacIDD"))
        .SetAsString(qZaglavlja->FieldByName(QStringLiteral("KolonaZaObrazacIDD")).AsString());
    // The wage kind's payment method is only the first proposal; osobaPromijenjena replaces it
    // with the person's own when he has one.
    const VrstaZarade v = Pravila.Vrsta(qZaglavlja->FieldByName(QStringLiteral("VrstaZaradeID")).AsString());
    if (!v.NacinIsplateID.isEmpty())
        d.FieldByName(QStringLiteral("NacinIsplateID")).SetAsString(v.NacinIsplateID);
    d.FieldByName(QStringLiteral("OznakaNacinaUmanjenjaOsnoviceMIO1")).SetAsString(QStringLiteral("0"));
    // Opened for the new item, since the field is locked after an item has been saved.
    d.FieldByName(QStringLiteral("DjelatnikID")).SetReadOnly(false);
}

void TfrmDrugiDohociObracun::qStavkeBeforeInsert(ado::TDataSet& d) {
    // The form's own operations run under vlastitoSpremanje_ and pass without the gate and its
    // messages; the clerk's do not.
    if (!vlastitoSpremanje_ && !promjenaDopustena())
        framework::Abort();
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(d);
}

void TfrmDrugiDohociObracun::qStavkeBeforeEdit(ado::TDataSet& d) {
    if (!vlastitoSpremanje_ && !promjenaDopustena())
        framework::Abort();
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
}

void TfrmDrugiDohociObracun::qStavkeBeforeDelete(ado::TDataSet& d) {
    if (!promjenaDopustena())
        framework::Abort();
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeDelete(d);
}

// Loads what depends on the person and empties the gross, the net, the amount paid, the
// deductions, the tax base, the tax and the surtax. The clerk then types an amount anew, and
// izracunaj works with the new person's parameters.
void TfrmDrugiDohociObracun::osobaPromijenjena() {
    if (ucitavanje_ || !ado::InEditModes(qStavke->State()))
        return;
    // Emptying BrutoUkupno and IznosIsplataNaRuke below would otherwise start a calculation from
    // nothing.
    Zastava g(ucitavanje_);
    const QString osoba = qStavke->FieldByName(QStringLiteral("DjelatnikID")).AsString();
    const ParametriOsobe p = Pravila.Parametri(run(), osoba);
    for (const char* f : kIznosi)
        qStavke->FieldByName(QString::fromLatin1(f)).SetReadOnly(false);
    // A missing key is written as null, not as an empty text, because the column refers to another
    // row. The tax group and the identifier below are treated the same way.
    qStavke->FieldByName(QStringLiteral("OpcinaID"))
        .SetValue(p.osoba.OpcinaID.isEmpty() ? QVariant() : QVariant(p.osoba.OpcinaID));
    qStavke->FieldByName(QStringLiteral("PrirezPostotak")).SetAsFloat(p.osoba.PrirezPostotak);
    qStavke->FieldByName(QStringLiteral("PoreziID")).SetValue(p.imaPorez ? QVariant(p.porez.ID) : QVariant());
    qStavke->FieldByName(QStringLiteral("PlacaIdentifikatorObrazacIPID"))
        .SetValue(p.osoba.IdentifikatorIPID.isEmpty() ? QVariant() : QVariant(p.osoba.IdentifikatorIPID));
    for (const char* s : {"NetoUkupno", "BrutoUkupno", "IznosIsplataNaRuke", "IznosObustava",
                          "PoreznaOsnovicaIznos", "PorezIznos", "PrirezIznos"})
        qStavke->FieldByName(QString::fromLatin1(s)).SetValue(QVariant());
    for (const char* f : kIznosi)
        qStavke->FieldByName(QString::fromLatin1(f)).SetReadOnly(true);
    // A person without a payment method of his own keeps the one already in the item.
    if (!p.osoba.NacinIsplateID.isEmpty())
        qStavke->FieldByName(QStringLiteral("NacinIsplateID")).SetAsString(p.osoba.NacinIsplateID);
}

// F8 on the person or the payment method opens a list to choose from, and only while the item is
// being typed or changed; in other columns the key does nothing.
void TfrmDrugiDohociObracun::grdStavkeKeyUp(int key) {
    if (key != Qt::Key_F8 || !ado::InEditModes(qStavke->State()))
        return;
    const ado::TField* stupac = grdStavke->SelectedField();
    // A column counts as the wanted one by its own name or by the key field behind it, without
    // regard to case. With no column selected the answer is false, so the null pointer is not
    // followed.
    const auto je = [stupac](const char* polje, const char* kljuc) {
        return stupac && (stupac->FieldName().compare(QLatin1String(polje), Qt::CaseInsensitive) == 0 ||
                          stupac->KeyFields.compare(QLatin1String(kljuc), Qt::CaseInsensitive) == 0);
    };
    const bool osoba = je("Djelatnik", "DjelatnikID");
    if (!osoba && !je("NacinIsplate", "NacinIsplateID"))
        return;
    // A list that cannot be read or a refused choice leaves the item as it is.
    try {
        ado::TADOQuery lista;
        lista.SetConnection(qStavke->Connection());
        lista.SQL.SetText(
            osoba ? qOsobe_->SQL.Text()
                  : QStringLiteral("SELECT ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka"));
        lista.Open();
        // Letters already typed in the grid place the list on the first row beginning with them;
        // if none does, the list still opens in full.
        const QString trazi = grdStavke->GridSearch();
        if (!trazi.isEmpty())
            lista.Locate(osoba ? QStringLiteral("Djelatnik") : QStringLiteral("Oznaka"), trazi,
                         ado::TLocateOptions(ado::loCaseInsensitive | ado::loPartialKey));
        framework::LookupModul.clear();
        framework::TfrmLookup dijalog(this);
        dijalog.setWindowTitle(osoba ? QStringLiteral("Djelatnici") : QStringLiteral("Načini isplate"));
        dijalog.SetLookupDataSet(&lista);
        // A cancelled dialog or an empty list ends here, before the item is written.
        if (framework::ShowModal(dijalog) != QDialog::Accepted || lista.IsEmpty())
            return;
        // Writing the person's key sets off osobaPromijenjena, just as a choice made in the grid
        // does.
        qStavke->FieldByName(osoba ? QStringLiteral("DjelatnikID") : QStringLiteral("NacinIsplateID"))
            .SetAsString(lista.FieldByName(QStringLiteral("ID")).AsString());
        // The typed letters have served their purpose and are cleared before Tab is sent on.
        grdStavke->SetGridSearch(QString());
        framework::PosaljiTipku(Qt::Key_Tab);
    } catch (const std::exception&) {
    }
}

// Carries over only the item's two expense percents, the input of the calculation. The amounts
// start at zero, so nothing of an earlier result gets into the new one.
IznosiStavke TfrmDrugiDohociObracun::iznosiStavke() const {
    IznosiStavke s;
    s.PriznatiPostotak = qStavke->FieldByName(QStringLiteral("PriznatiIzdatakPostotak")).AsFloat();
    s.DodatniPostotak = qStavke->FieldByName(QStringLiteral("DodatniIzdatakPostotak")).AsFloat();
    return s;
}

// Recalculates the item from the amount paid if izNeta is true, otherwise from the gross, and
// writes the result into its fields. It needs a person, because the rates and contributions are
// his.
void TfrmDrugiDohociObracun::izracunaj(bool izNeta) {
    if (ucitavanje_ || !PreracunajUOnChange || !ado::InEditModes(qStavke->State()) ||
        qStavke->FieldByName(QStringLiteral("DjelatnikID")).IsNull())
        return;
    Zastava g(ucitavanje_);
    PreracunajUOnChange = false;
    const QString osoba = qStavke->FieldByName(QStringLiteral("DjelatnikID")).AsString();
    const ParametriOsobe p = Pravila.Parametri(run(), osoba);
    PostavkeObracuna o = Pravila.Postavke(run());
    // The date on the header row in the form takes the place of the one Postavke gave, and the
    // calculation chooses its rules by it.
    o.DatumIsplate = qZaglavlja->FieldByName(QStringLiteral("DatumIsplate")).AsDateTime().date();
    IznosiStavke s = iznosiStavke();
    QString greska;
    // The typed gross is first brought to the cent by R2, so 100.005 is calculated as 100.01. On
    // the way back from the amount paid, the gross is a result and not an input.
    const bool ok = izNeta
                        ? ObracunIzNeta(qStavke->FieldByName(QStringLiteral("IznosIsplataNaRuke")).AsFloat(),
                                        s, p, o, &greska)
                        : ObracunIzBruta(R2(qStavke->FieldByName(QStringLiteral("BrutoUkupno")).AsFloat()), s,
                                         p, o, &greska);
    for (const char* f : kIznosi)
        qStavke->FieldByName(QString::fromLatin1(f)).SetReadOnly(false);
    auto pisi = [this](const char* polje, double x) {
        qStavke->FieldByName(QString::fromLatin1(polje)).SetAsFloat(x);
    };
    // Written after a refusal too: the gross, the expenses and the net are worked out before the
    // tax, so they remain valid for the clerk to see.
    pisi("BrutoUkupno", s.Bruto);
    pisi("PriznatiIzdatakIznos", s.Priznati);
    pisi("DodatniIzdatakIznos", s.Dodatni);
    pisi("NetoUkupno", s.Neto);
    // After a refusal for missing municipal rates, the tax, the surtax and the amount paid keep
    // their earlier values in the row.
    if (ok) {
        // The base, the municipality and the rates are noted only if the run calculates tax and
        // the person has a tax group. The tax and surtax further down are written in either case.
        if (o.ObradaPoreza && p.imaPorez) {
            pisi("PoreznaOsnovicaIznos", s.Osnovica);
            qStavke->FieldByName(QStringLiteral("OpcinaPorezID"))
                .SetValue(s.OpcinaPorezID.isEmpty() ? QVariant() : QVariant(s.OpcinaPorezID));
            pisi("PrirezPostotak", s.PrirezPostotak);
            pisi("PZ_PrvaPoreznaStopa", s.PZ_PrvaStopa);
            pisi("PZ_PrvaPoreznaGranica", s.PZ_PrvaGranica);
            pisi("PZ_DrugaPoreznaStopa", s.PZ_DrugaStopa);
            pisi("PZ_DrugaPoreznaGranica", s.PZ_DrugaGranica);
        }
        pisi("PorezIznos", s.Porez);
        pisi("PrirezIznos", s.Prirez);
        pisi("IznosIsplataNaRuke", s.Isplata);
    }
    for (const char* f : kIznosi)
        qStavke->FieldByName(QString::fromLatin1(f)).SetReadOnly(true);
    PreracunajUOnChange = true;
    // The message comes last, when the amounts are locked again and recalculation is switched on,
    // so the next typed amount is calculated as usual. Abort then stops the field change.
    if (!ok) {
        ShowMessage(greska);
        framework::Abort();
    }
}

// Last checks before an item is written, ending with the start of its transaction. It is opened
// last, so a refused item does not leave a transaction open.
void TfrmDrugiDohociObracun::qStavkeBeforePost(ado::TDataSet& d) {
    if (vlastitoSpremanje_)
        return;
    // A run locked while the new item was being typed takes it no more.
    if (d.State() == ado::dsInsert && !promjenaDopustena()) {
        d.Cancel();
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
    // The row stays in edit, so the clerk can choose the payment method and save again.
    if (d.FieldByName(QStringLiteral("NacinIsplateID")).IsNull()) {
        ShowMessage(QStringLiteral("Morate izabrati način isplate."));
        framework::Abort();
    }
    // Counts the person's other items in this run. The item's own key is left out, otherwise
    // saving an existing item again would count itself and be refused.
    const QString broj =
        framework::shellHooks()
            .connMain
            ->ExecuteScalar(
                "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = " +
                funkcije::NullIli(funkcije::KljucLiteral(run())) + " AND DjelatnikID = " +
                funkcije::NullIli(
                    funkcije::KljucLiteral(d.FieldByName(QStringLiteral("DjelatnikID")).AsString())) +
                " AND ID <> " +
                funkcije::NullIli(funkcije::KljucLiteral(d.FieldByName(QStringLiteral("ID")).AsString())))
            .toString();
    // One person may have one item per run. Unlike a missing payment method, this cancels the
    // whole row, so what was typed into it is lost.
    if (broj.toInt() > 0) {
        ShowMessage(QStringLiteral("U istom obračunu ne može biti više isplata za istog djelatnika."));
        d.Cancel();
        framework::Abort();
    }
    // The item and the lines made from it are saved together, or neither.
    OtvoriTransakcijuStavke();
}

// Completes the save begun in qStavkeBeforePost: the row is written, now its dependent lines
// follow. The refreshes come after the base's handler, and messages are shown last.
void TfrmDrugiDohociObracun::qStavkeAfterPost(ado::TDataSet& d) {
    if (vlastitoSpremanje_)
        return;
    const QString id = d.FieldByName(QStringLiteral("ID")).AsString();
    // PorukaStavke receives a warning that does not prevent saving; the reason of a failure is
    // taken from Pravila.Greska().
    const bool spremljeno = Pravila.SpremiStavku(id, &PorukaStavke);
    // The failure has to be reported before the base's handler runs, so that the item is not
    // finished as a successful one.
    if (!spremljeno)
        ZavrsiNumeriranje(false);
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    if (!spremljeno) {
        ShowMessage(Pravila.Greska());
        // After a failure the grid still shows the row as typed; rereading shows what the table
        // really holds.
        Zastava g(vlastitoSpremanje_);
        qStavke->Requery();
        osvjeziSume();
        return;
    }
    // A saved item keeps its person, because its contribution and deduction lines were made for
    // him.
    d.FieldByName(QStringLiteral("DjelatnikID")).SetReadOnly(true);
    {
        Zastava g(vlastitoSpremanje_);
        qOsobe_->Requery(); // a person added since the list was read shows his name too
        qStavke->Requery();
        // Rereading loses the place in the grid, so the saved item is found again by its key.
        qStavke->Locate(QStringLiteral("ID"), id);
    }
    osvjeziSume();
    if (!PorukaStavke.isEmpty())
        ShowMessage(PorukaStavke);
}

// The totals come from the table, so they are read after the row has been deleted.
void TfrmDrugiDohociObracun::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterDelete(d);
    osvjeziSume();
}

// Shows the totals of the whole run, summed by the database. Amounts typed but not yet saved are
// therefore not in them.
void TfrmDrugiDohociObracun::osvjeziSume() {
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    // A sum over no rows is null in SQL; the coalesce calls make an empty run show 0,00.
    q.SQL.SetText(
        "SELECT coalesce(sum(NetoUkupno), 0) AS N, coalesce(sum(BrutoUkupno), 0) AS B, "
        "coalesce(sum(IznosIsplataNaRuke), 0) AS I, coalesce(sum(PorezIznos), 0) AS P, "
        "coalesce(sum(PrirezIznos), 0) AS PR, coalesce(sum(KrizniPorezIznos), 0) AS K FROM PlacaZaglavlja "
        "WHERE ObracunID = " +
        funkcije::NullIli(funkcije::KljucLiteral(run())));
    q.Open();
    sume_ = "Neto: " + Iznos(q.FieldByName("N").AsFloat()) +
            "  Bruto: " + Iznos(q.FieldByName("B").AsFloat()) +
            "  Isplata: " + Iznos(q.FieldByName("I").AsFloat()) +
            "  Porez: " + Iznos(q.FieldByName("P").AsFloat()) +
            "  Prirez: " + Iznos(q.FieldByName("PR").AsFloat()) +
            "  Poseban porez: " + Iznos(q.FieldByName("K").AsFloat());
    lblSume->setText(sume_);
}

} // namespace payroll::drugidohodak
