/*
 * Builds a tabbed dialog of posting defaults out of one static description, grupe(), and uses the
 * same description to load and to save them. The constructor lays the groups out as pages, makes
 * sure the e-invoice and ERP rows exist, then fills the fields table by table. Edits stay in the
 * widgets until btnPotvrdiClick reads them back and writes each of the three tables in kRedci.
 * Fields are tied to columns by name: the column name is also the object name by which the
 * constructor looks up widgets. Values travel as plain lists parallel to the field lists from
 * poljaTablice, so the two must keep the same order.
 */
#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"

#include "framework/Guard.h"
#include "framework/PoljaPostavki.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

using framework::PoljePostavke;
using framework::VrstaPolja;

namespace {

// Tells which settings table holds a group's columns. It is independent of the page: the
// "e-Računi" page mixes four ERacuni groups with two Opce groups, so the page cannot be used to
// find the table.
enum class Tablica { Opce, ERacuni, ERP };

// One titled box of fields: stranica is the caption of its tab, naslov the title of the box. All
// fields in polja must be columns of the one table named by tablica, because loading and saving
// pick whole groups by that tag.
struct GrupaKnjizenja {
    const char* stranica;
    const char* naslov;
    Tablica tablica;
    QList<PoljePostavke> polja;
};

// The choice lists return the ID to store first and the text to show second. COALESCE is needed
// because in SQL joining NULL with || gives NULL: account 1200 without a name shows as "1200 "
// instead of losing its text altogether.
const char* const kKonta = "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan ORDER BY Konto";
const char* const kKontaNeprofitno =
    "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM NeprofitnoKontniPlan ORDER BY Konto";
const char* const kKontaObrtnici =
    "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM ObrtniciKontniPlan ORDER BY Konto";
// The kind of a tax book is found through the name of its description row, not through a fixed ID,
// since IDs can differ between databases. A description that is no longer named exactly 'URA'
// leaves this list empty; the other lists filtered through a description depend on its name in the
// same way.
const char* const kURA = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                         "k.OpisPorezneKnjigeID WHERE o.Naziv = 'URA' ORDER BY k.Naziv";
const char* const kIRA = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                         "k.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY k.Naziv";
const char* const kDokURA =
    "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
    "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'URA' ORDER BY d.Naziv";
const char* const kDokIRA =
    "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
    "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv";
const char* const kDokIRABLA =
    "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
    "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('IRA', 'BLA') ORDER BY d.Naziv";
const char* const kDokSvi = "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv";
const char* const kDokObrtnici =
    "SELECT d.ID, d.Naziv FROM ObrtniciDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
    "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv";
// Non-profit rules offer documents of both kinds, 'IRA' and 'BLA', while the craftsmen's list
// above takes 'IRA' alone. Each bookkeeping type has its own document table, so an ID from one
// list means nothing in another.
const char* const kDokNeprofitno =
    "SELECT d.ID, d.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
    "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('IRA', 'BLA') ORDER BY d.Naziv";
// The two names matter beyond this query: the constructor looks for a radio button called by the
// column name plus "_Potražna". A change of the wording here has to be made there too.
const char* const kStrane =
    "SELECT ID, Naziv FROM Strane WHERE Naziv IN ('Dugovna', 'Potražna') ORDER BY Naziv";
// concat_ws leaves out NULL parts together with their separator: 'PRI' and 'Primka' give "PRI -
// Primka", while a document without Oznaka shows just "Primka". Plain || would need COALESCE and
// would leave a stray dash.
const char* const kDokumentiRobe =
    "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeDokumenti ORDER BY Naziv";
const char* const kJediniceKnjizenja =
    "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjePoslovneJedinice ORDER BY Oznaka";
const char* const kRobaKnjizenja = "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv";
const char* const kPartneri = "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1";

// Short names keep the table below readable. Rows marked S or G carry the query that supplies
// their choices; T rows are free text and have none.
constexpr auto S = VrstaPolja::Sifra;
constexpr auto G = VrstaPolja::Gumbi;
constexpr auto T = VrstaPolja::Tekst;

// The list is built on the first call and shared by reference afterwards, so the constructor and
// poljaTablice see the same groups in the same order. A new setting needs only a row here to be
// shown, loaded and saved, provided its column exists in the table the group is tagged with.
const QList<GrupaKnjizenja>& grupe() {
    // Groups of the same page must stand next to each other, because the constructor compares a
    // group only with the page it opened last; a group placed apart would open a second tab with
    // the same caption. The sides (G) have an empty caption and stand right after the account they
    // belong to, or they would seem to qualify another one.
    static const QList<GrupaKnjizenja> g = {
        {"e-Računi",
         "Ulazni eRačuni - inicijalno:",
         Tablica::ERacuni,
         {{"DefDokumentKnjizenjaERacunaID_URA", "Dokument:", S, kDokURA},
          {"DefKontoERacunaID_URA", "Konto:", S, kKonta},
          {"DefKnjigaERacunaID_URA", "Knjiga:", S, kURA}}},
        {"e-Računi",
         "Ulazni eRačuni konto pretporeza - inicijalno:",
         Tablica::ERacuni,
         {{"DefKontoPretporeza13ERacunaID_URA", "Konto 13%:", S, kKonta},
          {"DefKontoPretporeza25ERacunaID_URA", "Konto 25%:", S, kKonta},
          {"DefKontoPretporeza5ERacunaID_URA", "Konto 5%:", S, kKonta}}},
        {"e-Računi",
         "Izlazni eRačuni - inicijalno:",
         Tablica::ERacuni,
         {{"DefDokumentKnjizenjaERacunaID_IRA", "Dokument:", S, kDokIRA},
          {"DefKontoERacunaID_IRA", "Konto:", S, kKonta},
          {"DefKnjigaERacunaID_IRA", "Knjiga:", S, kIRA}}},
        {"e-Računi",
         "Izlazni eRačuni konto poreza - inicijalno:",
         Tablica::ERacuni,
         {{"DefKontoPoreza13ERacunaID_IRA", "Konto 13%:", S, kKonta},
          {"DefKontoPoreza25ERacunaID_IRA", "Konto 25%:", S, kKonta},
          {"DefKontoPoreza5ERacunaID_IRA", "Konto 5%:", S, kKonta}}},
        {"e-Računi",
         "Ulazni eRačuni konto predujma - inicijalno:",
         Tablica::Opce,
         {{"UlazniRacuniDokumentPredujmaID", "Dokument:", S, kDokURA},
          {"UlazniRacuniKontoPrviPredujmaID", "Konto:", S, kKonta},
          {"UlazniRacuniKnjigaPredujmaID", "Knjiga:", S, kURA},
          {"UlazniRacuniKontoPredujmaID", "Konto predujma:", S, kKonta}}},
        {"e-Računi",
         "Izlazni eRačuni konto predujma - inicijalno:",
         Tablica::Opce,
         {{"IzlazniRacuniDokumentPredujmaID", "Dokument:", S, kDokIRA},
          {"IzlazniRacuniKontoPrviPredujmaID", "Konto:", S, kKonta},
          {"IzlazniRacuniKnjigaPredujmaID", "Knjiga:", S, kIRA},
          {"IzlazniRacuniKontoPredujmaID", "Konto predujma:", S, kKonta}}},
        {"Temeljnica R2 računa",
         "Neplaćeni:",
         Tablica::Opce,
         {{"R2R2IznosKontoID", "Konto računa:", S, kKonta},
          {"R2R2PretporezKontoID", "Konto pretporeza 25%:", S, kKonta},
          {"R2R2Pretporez13KontoID", "Konto pretporeza 13%:", S, kKonta},
          {"R2R2Pretporez5KontoID", "Konto pretporeza 5%:", S, kKonta}}},
        {"Temeljnica R2 računa",
         "Plaćeni:",
         Tablica::Opce,
         {{"R2IznosKontoID", "Konto računa:", S, kKonta},
          {"R2PretporezKontoID", "Konto pretporeza 25%:", S, kKonta},
          {"R2Pretporez13KontoID", "Konto pretporeza 13%:", S, kKonta},
          {"R2Pretporez5KontoID", "Konto pretporeza 5%:", S, kKonta},
          {"R2KnjigaURAID", "Knjiga URA:", S, kURA},
          {"R2DokumentID", "Dokument:", S, kDokURA}}},
        {"Temeljnica TPPO",
         "Ulazni TPPO:",
         Tablica::Opce,
         {{"KontoUlazniRacunTPPOID", "Konto računa:", S, kKonta},
          {"KontoUlazniRacunPorezaTPPOID", "Konto poreza:", S, kKonta},
          {"KontoUlazniRacunPretporezaTPPOID", "Konto pretporeza:", S, kKonta},
          {"KnjigaURATPPOID", "Knjiga URA:", S, kURA},
          {"DokumentURATPPOID", "Dokument URA:", S, kDokURA}}},
        {"Temeljnica TPPO",
         "Izlazni TPPO:",
         Tablica::Opce,
         {{"KontoIzlazniRacunTPPOID", "Konto računa:", S, kKonta},
          {"KnjigaIRATPPOID", "Knjiga IRA:", S, kIRA},
          {"DokumentIRATPPOID", "Dokument IRA:", S, kDokIRA}}},
        {"F1 računi",
         "Ulazni F1 računi - inicijalno:",
         Tablica::Opce,
         {{"UlazniRacuniF1DokumentID", "Dokument:", S, kDokURA},
          {"UlazniRacuniF1KnjigaID", "Knjiga:", S, kURA},
          {"UlazniRacuniF1KontoID", "Konto:", S, kKonta}}},
        {"Obrtnici",
         "Ulazni eRačuni - inicijalno:",
         Tablica::ERacuni,
         {{"DefObrtniciKnjigaERacunaID_URA", "Knjiga:", S, kURA}}},
        {"Obrtnici",
         "Izlazni eRačuni - inicijalno:",
         Tablica::ERacuni,
         {{"DefObrtniciKnjigaERacunaID_IRA", "Knjiga:", S, kIRA}}},
        {"Obrtnici",
         "Ulazni eRačuni - PPO:",
         Tablica::Opce,
         {{"ObrtniciKnjigaURAPPOID", "Knjiga:", S, kURA}}},
        {"Obrtnici",
         "Izlazni eRačuni - PPO:",
         Tablica::Opce,
         {{"ObrtniciKnjigaIRAPPOID", "Knjiga:", S, kIRA}}},
        {"Obrtnici",
         "Pravila knjiženja - Računi krajnja potrošnja:",
         Tablica::Opce,
         {{"ObrtniciPravilaKPDokumentID", "Dokument:", S, kDokObrtnici},
          {"ObrtniciPravilaKPKontoUkupnoID", "Ukupan iznos:", S, kKontaObrtnici},
          {"ObrtniciPravilaKPjaKontoUkupnoStranaID", "", G, kStrane},
          {"ObrtniciPravilaKPOpis", "Opis:", T},
          {"ObrtniciPravilaKPKnjigaIRAID", "Knjga IRA:", S, kIRA}}},
        {"Neprofitno",
         "Pravila knjiženja - Računi krajnja potrošnja:",
         Tablica::Opce,
         {{"NeprofitnoPKDokumentID", "Dokument:", S, kDokNeprofitno},
          {"NeprofitnoPKOpis", "Opis:", T},
          {"NeprofitnoPKKnjigaIRAID", "Knjga IRA:", S, kIRA},
          {"NeprofitnoPKUkupnoKontoID", "Ukupan iznos:", S, kKontaNeprofitno},
          {"NeprofitnoPKUkupnoStranaID", "", G, kStrane},
          {"NeprofitnoPKPrihodKontoID", "Prihod:", S, kKontaNeprofitno},
          {"NeprofitnoPKPrihodStranaID", "", G, kStrane},
          {"NeprofitnoPKPDV25KontoID", "PDV 25%:", S, kKontaNeprofitno},
          {"NeprofitnoPKPDV25StranaID", "", G, kStrane},
          {"NeprofitnoPKPDV13KontoID", "PDV 13%:", S, kKontaNeprofitno},
          {"NeprofitnoPKPDV13StranaID", "", G, kStrane},
          {"NeprofitnoPKPDV5KontoID", "PDV 5%:", S, kKontaNeprofitno},
          {"NeprofitnoPKPDV5StranaID", "", G, kStrane}}},
        {"Esculap integracija",
         "Izlazni računi - inicijalno:",
         Tablica::ERP,
         {{"DefDokumentKnjizenjaID_IRA", "Dokument:", S, kDokIRA},
          {"DefKontoID_IRA", "Konto:", S, kKonta},
          {"DefKnjigaID_IRA", "Knjiga:", S, kIRA}}},
        {"Esculap integracija",
         "Ulazni računi - inicijalno:",
         Tablica::ERP,
         {{"DefDokumentKnjizenjaID_URA", "Dokument:", S, kDokURA},
          {"DefKontoID_URA", "Konto:", S, kKonta},
          {"DefKnjigaID_URA", "Knjiga:", S, kURA}}},
        {"Esculap integracija",
         "Neutvrđeni podaci:",
         Tablica::ERP,
         {{"NeutvrdeniPoslovniPartnerID", "Poslovni partner: ", S, kPartneri}}},
        {"Esculap integracija",
         "Dnevni prometi - inicijalno:",
         Tablica::ERP,
         {{"DefDokumentKnjizenjaID_DnevniPrometi", "Dokument:", S, kDokSvi},
          {"DefKontoPrometaID_DnevniPrometi", "Konto prometa:", S, kKonta},
          {"DefKnjigaIRAID_DnevniPrometi", "Knjiga IRA:", S, kIRA},
          {"DefKontoGotovineID_DnevniPrometi", "Konto gotovine:", S, kKonta},
          {"DefKontoKarticeID_DnevniPrometi", "Konto kartice:", S, kKonta},
          {"DefKontoPDV25ID_DnevniPrometi", "Konto pdv 25%:", S, kKonta},
          {"DefKontoPDV13ID_DnevniPrometi", "Konto pdv 13%:", S, kKonta},
          {"DefKontoPDV5ID_DnevniPrometi", "Konto pdv 5%:", S, kKonta},
          {"DefKontoSudjelovanjaID_DnevniPrometi", "Konto sudjelovanja:", S, kKonta},
          {"DefKontoPrihodaID_DnevniPrometi", "Konto prihoda:", S, kKonta},
          {"DefKontoPovratneNaknadeID_DnevniPrometi", "Konto pov. naknade:", S, kKonta},
          {"DefKontoOstaloID_DnevniPrometi", "Konto ostalo:", S, kKonta}}},
        {"Nabava",
         "Knjiženje eRačuna u Nabavi (Primke) - inicijalno:",
         Tablica::ERacuni,
         {{"DefDokumentKnjizenjaERacunaID_PRI", "Dokument:", S, kDokumentiRobe}}},
        {"Web shop",
         "Narudžbe web shopa:",
         Tablica::ERacuni,
         {{"WebNarudzbaDokumentID", "Dokument narudžbe:", S, kDokumentiRobe},
          {"WebNarudzbaDostavaRobaID", "Roba dostave:", S, kRobaKnjizenja},
          {"WebNarudzbaB2BDokumentID", "Dok. narudžbe B2B:", S, kDokumentiRobe},
          {"WebNarudzbaRobaID", "Roba web shop:", S, kRobaKnjizenja}}},
        {"Obračun prirasta",
         "Prodaja:",
         Tablica::Opce,
         {{"RobnoPrirastProdajaDokumentID", "Dokument:", S, kDokumentiRobe},
          {"RobnoPrirastProdajaPoslovnaJedinicaID", "Posl. jedinica:", S, kJediniceKnjizenja}}},
        {"Obračun prirasta",
         "Predatnice:",
         Tablica::Opce,
         {{"RobnoPrirastPredatnicaDokumentID", "Dokument:", S, kDokumentiRobe},
          {"RobnoPrirastPredatnicaPoslovnaJedinicaID", "Posl. jedinica:", S, kJediniceKnjizenja}}},
        {"Obračun prirasta",
         "Repromaterijal:",
         Tablica::Opce,
         {{"RobnoPrirastRepromaterijalDokumentID", "Dokument:", S, kDokumentiRobe},
          {"RobnoPrirastRepromaterijalPoslovnaJedinicaID", "Posl. jedinica:", S, kJediniceKnjizenja}}},
        {"Obračun prirasta",
         "Prirast:",
         Tablica::Opce,
         {{"RobnoPrirastIzdatnicaDokumentID", "Dok. izdatnice:", S, kDokumentiRobe},
          {"RobnoPrirastPoslovnaJedinicaID", "Posl. jedinica:", S, kJediniceKnjizenja},
          {"RobnoPrirastPrimkaDokumentID", "Dok. primke:", S, kDokumentiRobe}}},
    };
    return g;
}

// Where one Tablica value is stored: the table name, the condition that picks its row, and the
// text put before the reason when saving it fails.
struct Redak {
    Tablica tablica;
    const char* ime;
    const char* uvjet;
    const char* greska;
};
// The condition takes the ID from the table itself, so callers need not know it. On an empty table
// the subquery gives NULL, "ID = NULL" matches nothing, and there would be no row to read or
// update; that is why the constructor inserts the e-invoice and ERP rows before it loads. The
// order here is also the order of loading and saving.
const Redak kRedci[] = {
    {Tablica::Opce, "PostavkeOpce", "ID = (SELECT ID FROM PostavkeOpce LIMIT 1)",
     "Greška pri dmMain.qPostavkeOpce.Post:\r\n"},
    {Tablica::ERacuni, "PostavkeOpceERacuni", "ID = (SELECT ID FROM PostavkeOpceERacuni LIMIT 1)",
     "Greška pri dmMain.qPostavkeOpceERacuni.Post:\r\n"},
    {Tablica::ERP, "PostavkeOpceERP", "ID = (SELECT ID FROM PostavkeOpceERP LIMIT 1)",
     "Greška pri dmMain.qPostavkeOpceERP.Post:\r\n"},
};

// Joins the fields of every group tagged with the table, across pages, in the order of grupe().
// Value i belongs to field i in both loading and saving, so the order must not depend on anything
// else. For ERP the groups give 3 + 3 + 1 + 12 = 19 fields; the import folder is not among them
// and is handled separately.
QList<PoljePostavke> poljaTablice(Tablica t) {
    QList<PoljePostavke> l;
    for (const GrupaKnjizenja& g : grupe())
        if (g.tablica == t)
            l << g.polja;
    return l;
}

} // namespace

// The order of the steps counts: the pages are built first, because later steps find widgets in
// them by name, then missing rows are inserted, and only then are values read into the fields.
TfrmPostavkeAutomatskogKnjizenja::TfrmPostavkeAutomatskogKnjizenja(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmPostavkeAutomatskogKnjizenja"));
    setWindowTitle(QStringLiteral("Postavke automatskog knjiženja"));
    auto* l = new QVBoxLayout(this);
    auto* naslov = new QLabel(QStringLiteral("Podešavanje postavki koje se odnose na sve korisnike"), this);
    QFont f = naslov->font();
    f.setBold(true);
    naslov->setFont(f);
    l->addWidget(naslov);
    stranice = new QTabWidget(this);
    stranice->setObjectName(QStringLiteral("stranice"));
    l->addWidget(stranice, 1);
    QList<framework::StranicaPostavki> opis;
    for (const GrupaKnjizenja& g : grupe()) {
        // A new page starts when the caption differs from that of the last page, which turns the
        // 27 groups into 10 tabs. QByteArray makes this a comparison of text; comparing the two
        // const char pointers would compare addresses, and equal literals are not guaranteed to
        // share one.
        if (opis.isEmpty() || QByteArray(opis.last().naslov) != g.stranica)
            opis.append(framework::StranicaPostavki{g.stranica, {}});
        opis.last().grupe.append(framework::GrupaPostavki{g.naslov, g.polja});
    }
    // Has to come before the findChild calls below and before the values are set, since the field
    // widgets do not exist until the pages are added.
    framework::DodajStranice(stranice, opis, &conn_);
    // The ERP import folder: shown only, stored by "..." alone.
    auto* putanja = new QWidget(this);
    auto* pl = new QHBoxLayout(putanja);
    pl->setContentsMargins(0, 0, 0, 0);
    edtPutanja = new QLineEdit(putanja);
    edtPutanja->setObjectName(QStringLiteral("DefPutanjaZaUvoz"));
    edtPutanja->setReadOnly(true);
    btnPutanja = new QPushButton(QStringLiteral("..."), putanja);
    btnPutanja->setObjectName(QStringLiteral("btnPutanja"));
    btnPutanja->setFixedWidth(36);
    pl->addWidget(edtPutanja, 1);
    pl->addWidget(btnPutanja);
    // The folder belongs with the ERP import fields, so it is hung under the unidentified partner,
    // found by its column name. The edit itself is created outside this condition, because loading
    // and saving use edtPutanja whether or not the row was placed.
    if (QWidget* partner = findChild<QWidget*>(QStringLiteral("NeutvrdeniPoslovniPartnerID"))) {
        auto* fl = qobject_cast<QFormLayout*>(partner->parentWidget()->layout());
        // Caption and path share one inner widget with a form of its own, so they enter the
        // group's form as a single row across both columns. Zero margins keep them in line with
        // the fields above.
        auto* grupa = new QWidget(partner->parentWidget());
        auto* gl = new QFormLayout(grupa);
        gl->setContentsMargins(0, 0, 0, 0);
        gl->addRow(new QLabel(QStringLiteral("Inicijalna putanja za uvoz podataka:"), grupa));
        gl->addRow(QStringLiteral("Putanja: "), putanja);
        if (fl)
            fl->addRow(grupa);
    }
    connect(btnPutanja, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPutanjaClick(); }); });
    // The caption "Roba web shop:" explains the goods of unknown web-shop items.
    if (QWidget* roba = findChild<QWidget*>(QStringLiteral("WebNarudzbaRobaID")))
        if (auto* fl = qobject_cast<QFormLayout*>(roba->parentWidget()->layout()))
            if ((lblRobaWebShop_ = fl->labelForField(roba))) {
                lblRobaWebShop_->setObjectName(QStringLiteral("lblRobaWebShop"));
                // A label has no click signal, so the dialog watches its events and eventFilter
                // answers the mouse. The member stays null when the field or its label is not
                // found, and then the filter matches nothing.
                lblRobaWebShop_->installEventFilter(this);
            }

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    // Cancelling needs no undo, because picks live only in the widgets until they are confirmed.
    // Rows inserted below on opening remain even then.
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);

    // The e-invoice and ERP rows are made on the first opening; the form opens anyway.
    try {
        // Inserts one row with a fresh ID only while the table is empty: with no row it adds one,
        // with one row it adds none, so every later opening leaves the table as it is. The other
        // columns are not named and get their defaults.
        conn_.Execute("INSERT INTO PostavkeOpceERacuni (ID) SELECT gen_random_uuid() WHERE NOT EXISTS "
                      "(SELECT 1 FROM PostavkeOpceERacuni)");
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pridmMain.qPostavkeOpceERacuni.Insert/Post:\r\n") +
                               QString::fromUtf8(e.what()));
    }
    // A try block of its own lets the ERP row be made even when the e-invoice row above could not
    // be.
    try {
        conn_.Execute("INSERT INTO PostavkeOpceERP (ID) SELECT gen_random_uuid() WHERE NOT EXISTS "
                      "(SELECT 1 FROM PostavkeOpceERP)");
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pridmMain.qPostavkeOpceERP: \r\n") +
                               QString::fromUtf8(e.what()));
    }
    for (const Redak& r : kRedci) {
        const QList<PoljePostavke> polja = poljaTablice(r.tablica);
        // The values are expected in the order of polja. The check below reads them with value(i),
        // which gives a null QVariant past the end of the list, so a short or empty result skips
        // the query on sides instead of running out of range.
        const QList<QVariant> vrijednosti =
            framework::UcitajPostavke(conn_, QString::fromLatin1(r.ime), QString::fromLatin1(r.uvjet), polja);
        framework::PostaviVrijednosti(this, polja, vrijednosti);
        // A side is "Dugovna" only when its row is named so: a stored side of any other row of
        // Strane shows (and is saved as) "Potražna"; no row at all shows "Dugovna".
        for (int i = 0; i < polja.size(); ++i)
            if (polja[i].vrsta == VrstaPolja::Gumbi && !vrijednosti.value(i).isNull() &&
                framework::Skalar(conn_,
                                  "SELECT count(*) FROM Strane WHERE ID = CAST(:id AS uuid) AND Naziv NOT IN "
                                  "('Dugovna', 'Potražna')",
                                  {{"id", vrijednosti.value(i).toString()}})
                        .toInt() > 0)
                if (auto* b = findChild<QRadioButton*>(QString::fromLatin1(polja[i].stupac) +
                                                       QStringLiteral("_Potražna")))
                    b->setChecked(true);
    }
    // The folder is not described in grupe(), so the loop above does not load it.
    edtPutanja->setText(
        conn_.ExecuteScalar("SELECT DefPutanjaZaUvoz FROM PostavkeOpceERP LIMIT 1").toString());
    stranice->setCurrentIndex(0);
    // Logged last, so an exception that leaves the constructor earlier records no access.
    framework::UpisiAktivnost(QStringLiteral("Program"), QStringLiteral("Postavke automatskog knjiženja"),
                              QStringLiteral("Pristup"), QString());
}

// Shows the explanation when a mouse button is released over the watched label and returns true,
// which ends the handling of that event. Everything else goes on to QDialog.
bool TfrmPostavkeAutomatskogKnjizenja::eventFilter(QObject* o, QEvent* e) {
    if (o == lblRobaWebShop_ && e->type() == QEvent::MouseButtonRelease) {
        framework::ShowMessage(QStringLiteral("Ako u bazi Welmoa ne postoji roba navedena u narudžbi web "
                                              "shopa tada će kod uvoza s web shopa ta "
                                              "roba biti zapisana pod robom koja je ovdje definirana."));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmPostavkeAutomatskogKnjizenja::btnPutanjaClick() {
    const QString transfer = QStringLiteral("C:\\TRANSFER\\");
    // The picker opens in the transfer folder when this computer has one, otherwise in the folder
    // where reports are saved.
    const QString pocetak =
        QDir(transfer).exists() ? transfer : framework::izvjestaj::reportEnvironment().saveFolder();
    // A set IzborMape replaces the dialog, so the method can run without a user. Both ways return
    // an empty string on cancel, and then the shown path stays. The pick only changes the text;
    // the database gets it on confirmation.
    const QString mapa =
        IzborMape ? IzborMape(pocetak)
                  : QFileDialog::getExistingDirectory(
                        this, QStringLiteral("Izbor mape za inicijalnu putanju uvoza podataka."), pocetak);
    if (!mapa.isEmpty())
        edtPutanja->setText(mapa);
}

// Reads each table's fields back from the widgets with the same field list that loaded them, and
// writes them to the row chosen by the same condition.
void TfrmPostavkeAutomatskogKnjizenja::btnPotvrdiClick() {
    for (const Redak& r : kRedci) {
        QList<PoljePostavke> polja = poljaTablice(r.tablica);
        QList<QVariant> vrijednosti = framework::ProcitajVrijednosti(this, polja);
        // The field and its value are appended together so the lists stay parallel: 19 ERP fields
        // become 20. An empty path is passed as a null QVariant, not as an empty text.
        if (r.tablica == Tablica::ERP) {
            polja << PoljePostavke{"DefPutanjaZaUvoz", "", VrstaPolja::Tekst};
            vrijednosti << (edtPutanja->text().isEmpty() ? QVariant() : QVariant(edtPutanja->text()));
        }
        // The try block stands inside the loop, so a failure in one table shows its message and
        // the loop goes on to the next.
        try {
            framework::SpremiPostavke(conn_, QString::fromLatin1(r.ime), QString::fromLatin1(r.uvjet), polja,
                                      vrijednosti);
        } catch (const std::exception& e) {
            // The prefix holds "š", so it must be read as UTF-8; the table names and conditions
            // are plain ASCII, for which fromLatin1 is enough.
            framework::ShowMessage(QString::fromUtf8(r.greska) + QString::fromUtf8(e.what()));
        }
    }
    // The running program takes the saved settings (the QR widths, the fiscalization service).
    framework::shellHooks().OpcePostavkeSpremljene();
    // Closes the dialog with the accepted result but does not leave the method, so the log entry
    // below is still written.
    accept();
    framework::UpisiAktivnost(QStringLiteral("Program"), QStringLiteral("Opće postavke"),
                              QStringLiteral("Ažuriranje obavljeno"), QString());
}

} // namespace admin
