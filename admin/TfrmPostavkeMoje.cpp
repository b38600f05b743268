/*
 * Builds and runs the dialog where the logged-in user edits his own row of Postavke. Constant
 * tables describe the pages. The constructor turns them into editors, loads the row, fills empty
 * dates and ticks the modules that already hold the same dates. Confirming checks the input, saves
 * the row and then copies the posting dates from that saved row into each ticked module's settings
 * table. The methods share the widget tree, finding editors with findChild by column name, so a
 * name used in the code must also stand in the tables. The [SCREEN] page is separate: its own
 * button writes it to the settings file.
 */
#include "admin/TfrmPostavkeMoje.h"
#include "framework/ShellHooks.h"

#include "admin/PomocPostavki.h"
#include "admin/SekcijePostavki.h"
#include "framework/Guard.h"
#include "framework/PoljaPostavki.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/EMail.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace admin {

// The settings fields of the form framework.
using framework::DodajPolja;
using framework::PoljePostavke;
using framework::PostaviVrijednosti;
using framework::ProcitajVrijednosti;
using framework::SpremiPostavke;
using framework::UcitajPostavke;
using framework::VrstaPolja;

namespace {

// A block of fields inside a page. The constructor reads the first character of naslov, so it must
// never be null; an empty text gives a plain widget instead of a titled box. Where naslov equals a
// grupa in kObrasciZadano, the block also gets the default and help buttons.
struct GrupaMoje {
    const char* naslov;
    QList<PoljePostavke> polja;
};
// A tab of the dialog. The constructor compares naslov, with its "&", against fixed texts to
// decide which extra controls the page gets, so a title changed here must be changed there too.
// Pages with an empty grupe get their whole content from those branches.
struct StranicaMoje {
    const char* naslov;
    QList<GrupaMoje> grupe;
};

// Both result columns carry the same text, so the value and its caption cannot differ. WITH
// ORDINALITY numbers the array elements and ORDER BY r keeps them in the written order, which SQL
// does not promise otherwise.
const char* const kPozicije =
    "SELECT v, v FROM unnest(ARRAY['Oznaka', 'Kataloša oznaka', 'Klasifikator + naziv', "
    "'Bar kod', 'Naziv', 'Količina']) WITH ORDINALITY AS t(v, r) ORDER BY r";
// Built like kPozicije: the order of the array is the order of the choices, so a new entry goes
// where it should appear.
const char* const kPoredak =
    "SELECT v, v FROM unnest(ARRAY['Redni broj', 'Oznaka klasifikatora, naziv robe, redni broj', "
    "'Naziv robe, redni broj', 'Oznaka robe, redni broj', 'Kataloška oznaka robe, redni broj']) "
    "WITH ORDINALITY AS t(v, r) ORDER BY r";
const char* const kOblici =
    "SELECT v, v FROM unnest(ARRAY['Pravne osobe', 'Neprofitne organizacije', 'Obrti', "
    "'Svi oblici']) WITH ORDINALITY AS t(v, r) ORDER BY r";

// The columns of the user's row, page by page; the module boxes and the module-dates boxes
// are added by the form itself.
const QList<StranicaMoje> kStraniceMoje = {
    {"&Datumi knjiženja",
     {{"", {{"DefKnjizenjeGodina", "Godina:", VrstaPolja::Broj}}},
      {"Period u kojem je dozvoljeno knjiženje:",
       {{"DefKnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
        {"DefKnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}},
      {"Period iz kojeg se prikazuju podaci:",
       {{"DefPrikazOdDatuma", "Od datuma:", VrstaPolja::Datum},
        {"DefPrikazDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}},
    {"&Pozadina", {{"", {{"SlikaUPozadini", "Slika u pozadini:", VrstaPolja::Tekst}}}}},
    {"&Moduli", {}},
    {"&Info",
     {{"Odaberite informacije koje želite u pozadini:",
       {{"Vrijeme", "Vrijeme", VrstaPolja::DaNe},
        {"TecajnaLista", "Tečajna lista", VrstaPolja::DaNe},
        {"VrijemeLokacija1", "Lokacija:", VrstaPolja::Tekst},
        {"VrijemeLokacija2", "Alternativna lokacija:", VrstaPolja::Tekst}}}}},
    {"&Nalozi za plaćanje",
     {{"Pretpostavljeni obrazac:",
       {{"NaloziHUB1", "HUB 3:", VrstaPolja::DaNe},
        {"NaloziHUB11", "HUB 3A:", VrstaPolja::DaNe},
        {"NaloziHUB3_1plus1", "HUB 3 1+1:", VrstaPolja::DaNe}}},
      {"Parametri za HUB 3",
       {{"NaloziHUB11L", "Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziHUB11T", "Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziHUB11H", "Visina (H):", VrstaPolja::Iznos}}},
      {"Parametri za HUB 3A",
       {{"NaloziIspisL1", "Prvi: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT1", "Prvi: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH1", "Prvi: Visina (H):", VrstaPolja::Iznos},
        {"NaloziIspisL2", "Drugi: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT2", "Drugi: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH2", "Drugi: Visina (H):", VrstaPolja::Iznos},
        {"NaloziIspisL3", "Treći: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT3", "Treći: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH3", "Treći: Visina (H):", VrstaPolja::Iznos}}},
      {"Parametri za HUB 3 1+1",
       {{"NaloziHUB3_1plus1_L", "Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziHUB3_1plus1_T", "Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziHUB3_1plus1_H", "Visina (H):", VrstaPolja::Iznos}}},
      {"Razno:",
       {{"NaloziOpisNaTalonu", "Opis plaćanja na talonu na HUB 3A:", VrstaPolja::DaNe},
        {"NaloziVelicinaSlova", "Veličina slova za ispis (3-5): (mm)", VrstaPolja::Iznos},
        {"NaloziNeIspisujBarkodNaHUB3A", "Ne ispisuj barkod na HUB 3A:", VrstaPolja::DaNe},
        {"NaloziHUB3A_PDF_ispisSaMaskom", "HUB 3A za PDF formiraj sa obrascem:", VrstaPolja::DaNe}}}}},
    {"Ispis izvješća",
     {{"Skladišno poslovanje - Knjiženje - Ispis Ulaz i Izlaz:",
       {{"SkladisnoKnjizenjeIspisTXTformat", "Ispis u TXT formatu", VrstaPolja::DaNe}}}}},
    {"&Robno knjigovodstvo",
     {{"Inicijalne pozicije:",
       {{"RobnoStavkeDodavanjeFokusiranaKontrola", "Kod unosa nove stavke:", VrstaPolja::Popis, kPozicije},
        {"RobnoStavkeIzmjenaFokusiranaKontrola", "Kod izmjene stavke:", VrstaPolja::Popis, kPozicije}}},
      {"Poredak stavaka:", {{"RobnoPoredakStavaka", "Kolone:", VrstaPolja::Popis, kPoredak}}},
      {"Način pretrage robe:",
       {{"InicijalnoTraziPoKataloskojOznaci",
         "Numerički podatak inicijalno traži po kataloškoj oznaci robe:", VrstaPolja::DaNe},
        {"PretragaRobeTretirajRazmakKaoAND", "U pretrazi robe po nazivu tretiraj razmak kao AND",
         VrstaPolja::DaNe}}},
      {"Ne upozoravaj na odlazak robe u minus:",
       {{"RobnoNeUpozoriNaMinus", "Nemoj poslati upozorenje o odlasku robe u minus:", VrstaPolja::DaNe}}}}},
    {"&Općenito",
     {{"Tipkovnica:",
       {{"EnterKaoTab", "Koristi tipku \"Enter\" za prijelaz na sljedeću kontrolu:", VrstaPolja::DaNe}}},
      {"Tablice:",
       {{"StandardniLookupEditGrida", "Koristi standardni način ažuriranja tablica:", VrstaPolja::DaNe},
        {"InicijalnaPozicijaKodIzboraRadneOrganizacije",
         "Inicijalna pozicija kod izbora poslovnog subjekta:", VrstaPolja::Popis, kOblici}}}}},
    {"Postavke zaslona", {}},
    {"E-mail", {{"Podaci o izlanom e-mailu:", {{"EMail_From", "E-mail FROM:", VrstaPolja::Tekst}}}}},
};

// The modules whose settings row takes the default posting dates: the box, the prefix of its
// line in the failure message, the table, and its columns with the default each takes.
const struct {
    // Caption of the module's check box on the posting-dates page.
    const char* natpis;
    // Ends with an open bracket that PostaviDatumeKnjizenjaUModule closes after the error text,
    // giving a line such as "- Nabava [error text]".
    const char* prefiks;
    // Used in three ways: as the table name put unquoted into the SQL, as the argument of the
    // existence and privilege checks, and as the tail of the box's object name, for example
    // "cbDatumiNabavaPostavke". It must therefore be unique in this table.
    const char* tablica;
    // Pairs of the module's own column and the Postavke column that feeds it. The second name must
    // also be a field in kStraniceMoje, or the comparison that ticks the box gets NULL and never
    // matches. A second name containing "Datuma" marks the pair as a date.
    QList<std::pair<const char*, const char*>> stupci;
    // The module's settings data set that its forms and the status bar read since the login.
    shell::TdmPostavkeModula* const* dm = nullptr;
} kModuliDatuma[] = {
    {"Financijsko knjigovodstvo",
     "- Financijsko [",
     "FinancijskoPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"},
      {"PrikazOdDatuma", "DefPrikazOdDatuma"},
      {"PrikazDoDatuma", "DefPrikazDoDatuma"}},
     &shell::dmFinancijsko},
    {"Neprofitno knjigovodstvo",
     "- Neprofitno [",
     "NeprofitnoPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmNeprofitno},
    {"Knjigovodstvo obrtnika",
     "- Obrtnici [",
     "ObrtniciPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmObrtnici},
    {"Glavna blagajna",
     "- Blagajna [",
     "BlagajnaPostavke",
     {{"Godina", "DefKnjizenjeGodina"}},
     &shell::dmBlagajna},
    {"Kamate",
     "- Kamate [",
     "KamatePostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"},
      {"PrikazOdDatuma", "DefPrikazOdDatuma"},
      {"PrikazDoDatuma", "DefPrikazDoDatuma"}},
     &shell::dmKamate},
    {"Skladišno poslovanje",
     "- Skladišno [",
     "SkladisnoPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmSkladisno},
    {"Nabava",
     "- Nabava [",
     "NabavaPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmNabava},
    {"Proizvodnja",
     "- Proizvodnja [",
     "ProizvodnjaPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmProizvodnja},
    {"Prodaja",
     "- Prodaja [",
     "FakturiranjePostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}},
     &shell::dmFakturiranje},
};

// The screen layout of this workstation, section [SCREEN] of the settings file; every value text.
const struct {
    // Title of the group box. "Ostale postavke:" is also compared in the constructor, which adds a
    // help button to that group.
    const char* naslov;
    // Keys of the section with their editors. Loading goes group by group, while the write button
    // passes each group's list together with the widget that holds the whole page.
    QList<PoljeSekcije> polja;
} kZaslon[] = {
    {"Postavke izgleda zaslona:",
     {{"DPI", "Rezolucija (DPI):", VrstaPolja::Tekst, ""},
      {"WIDTH", "Širina forme:", VrstaPolja::Tekst, ""},
      {"HEIGHT", "Visina forme:", VrstaPolja::Tekst, ""},
      {"TOP", "Gornja pozicija forme:", VrstaPolja::Tekst, ""},
      {"LEFT", "Lijeva pozicija forme:", VrstaPolja::Tekst, ""},
      {"IzbornikKlasifikatoraNaDesnojStrani", "Izbornik klasifikatora na desnoj strani:", VrstaPolja::DaNe,
       "0", false, true},
      {"PrikazFavoriteBar", "Prikaz favorite bar-a:", VrstaPolja::DaNe, "0", false, true},
      {"NePrikazujDodatniPanel", "Ne prikazuj dodatni panel:", VrstaPolja::DaNe, "0", false, true}}},
    {"Dugme robe:",
     {{"RobaVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"RobaSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"RobaBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""},
      {"RobaRazmak", "Razmak:", VrstaPolja::Tekst, ""}}},
    {"Dugme klasifikatora:",
     {{"KlasifikatorVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"KlasifikatorSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"KlasifikatorBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""},
      {"KlasifikatorRazmak", "Razmak:", VrstaPolja::Tekst, ""}}},
    {"Dugme favorite bara:",
     {{"FavoriteBarVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"FavoriteBarSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"FavoriteBarRazmak", "Razmak:", VrstaPolja::Tekst, ""},
      {"FavoriteBarBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""}}},
    {"Postavke izgleda zaslona pozicije:",
     {{"ZaslonPozicijeVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"ZaslonPozicijeSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"ZaslonPozicijeAutoPrikazSekundi", "Auto prikaz (sekundi):", VrstaPolja::Tekst, ""},
      {"ZaslonPozicijeCijeliEkran", "Proširi na cijeli ekran:", VrstaPolja::DaNe, "0", false, true}}},
    {"Ostale postavke:",
     {{"PodrskaZaTouchScreen", "Uključi podršku za TouchScreen:", VrstaPolja::DaNe, "0", false, true},
      {"SakriDugmadRobePoIzboruRobe", "Sakrij dugmad robe po izboru robe:", VrstaPolja::DaNe, "0", false,
       true},
      {"VelicinaVirtualneTipkovnice", "Veličina virtualne tipkovnice:", VrstaPolja::Tekst, ""},
      {"SirinaKoloneNazivaRobe", "Širina kolone naziva robe:", VrstaPolja::Tekst, ""}}},
};

// "Pretpostavljeno" on each slip page: its offsets and heights in millimetres.
const struct {
    // Must equal the naslov of a group in kStraniceMoje. The constructor uses the match to place
    // the buttons, and btnPretpostavljenoClick uses it to find the values.
    const char* grupa;
    // The help text repeats the default offsets and heights in words, so it has to change together
    // with vrijednosti.
    const char* pomoc;
    // Pairs of a field name and the text put into its editor. Each name must belong to a field
    // with a line edit, because the result of the lookup is used without a null test.
    QList<std::pair<const char*, const char*>> vrijednosti;
} kObrasciZadano[] = {
    {"Parametri za HUB 3",
     "HUB 3 - (perforirani obrasci u 2 ili 3 primjerka)\r\n\r\n"
     "Matrični pisač postavite na traktorsko uvlačenje papira s obrascem papira \"Virman perforirani\" "
     "veličine 8,5 x 4 inča (21,59 x 10,16 cm).\r\n"
     "Obrazac papira definirajte u postavkama pisača operacijskog sustava (novi obrazac papira s tim "
     "imenom i veličinom).\r\n\r\n"
     "\"Pretpostavljeno\" postavlja gornji i lijevi pomak na 0 mm i visinu na 90 mm.",
     {{"NaloziHUB11L", "0"}, {"NaloziHUB11T", "0"}, {"NaloziHUB11H", "90"}}},
    {"Parametri za HUB 3A",
     "HUB 3A - (obrasci s talonom na formatu A4, po 3 obrasca)\r\n\r\n"
     "Koristi se papir A4 (210 x 297 mm).\r\n\r\n"
     "\"Pretpostavljeno\" postavlja pomake na 0 mm, visine prva dva obrasca na 99 mm, a trećeg na 90 mm.\r\n"
     "Ako zbog vlastitih margina pisača tri obrasca ne stanu na stranicu, visinu trećeg smanjite na 89 mm "
     "ili manje (ali ne ispod 80 mm).",
     {{"NaloziIspisL1", "0"},
      {"NaloziIspisT1", "0"},
      {"NaloziIspisH1", "99"},
      {"NaloziIspisL2", "0"},
      {"NaloziIspisT2", "0"},
      {"NaloziIspisH2", "99"},
      {"NaloziIspisL3", "0"},
      {"NaloziIspisT3", "0"},
      {"NaloziIspisH3", "90"}}},
    {"Parametri za HUB 3 1+1",
     "HUB 3 1+1 - (pojedinačni obrasci, u dva primjerka, za ručni upis)\r\n\r\n"
     "Matrični pisač postavite na traktorsko uvlačenje papira s obrascem papira \"Virman perforirani\" "
     "veličine 8,5 x 4 inča (21,59 x 10,16 cm).\r\n"
     "Obrazac papira definirajte u postavkama pisača operacijskog sustava (novi obrazac papira s tim "
     "imenom i veličinom).\r\n\r\n"
     "\"Pretpostavljeno\" postavlja gornji i lijevi pomak na 0 mm i visinu na 90 mm.",
     {{"NaloziHUB3_1plus1_L", "0"}, {"NaloziHUB3_1plus1_T", "0"}, {"NaloziHUB3_1plus1_H", "90"}}},
};

// Hints of the captions of the screen and e-mail pages.
const QList<PomocPolja> kPomoc = {
    {"SCREEN/DPI", "DPI [nnn] \r\n-------------------------------------------------\r\nNova rezolucija.\r\n"
                   "(Preporučeno: od 72 do 146)"},
    {"SCREEN/WIDTH", "WIDTH [nnnn] \r\n-------------------------------------------------\r\nŠirina prikaza "
                     "forme.\r\n(Preporučeno: od 500 do 3024)"},
    {"SCREEN/HEIGHT", "HEIGHT [nnnn] \r\n-------------------------------------------------\r\nVisina "
                      "prikaza forme.\r\n(Preporučeno: od 300 do 1000)"},
    {"SCREEN/TOP", "TOP [nnn] \r\n-------------------------------------------------\r\nPozicija forme u "
                   "odnosu na gornju stranu zaslona.\r\n(Preporučeno: od 0 do 1000)"},
    {"SCREEN/LEFT", "LEFT [nnn] \r\n-------------------------------------------------\r\nPozicija forme u "
                    "odnosu na lijevu stranu zaslona.\r\n(Preporučeno: od 0 do 1000)"},
    {"SCREEN/VelicinaVirtualneTipkovnice",
     "Veličina virtualne tipkovnice.\r\n\r\n1 - defaultna veličina.\r\n1,1 - povećanje za 10%.\r\n"
     "1,2 - povećanje za 20%.\r\n1,3 - povećanje za 30%.\r\n... itd."},
    {"EMail_From",
     "E-mail FROM\r\n\r\nAdresa koja stoji u FROM sekciji e-maila.\r\n\r\n* Ako nije upisana, uzima se "
     "adresa iz općih postavki.\r\n\r\n* Ovu opciju možete koristiti samo ako je SMTP server\r\n"
     "  konfiguriran da dozvoljava slanje bez sigurne veze."},
};

// Shown by a button of its own in the last screen group, not as a caption hint from kPomoc.
const char* const kPomocSakrijDugmad =
    "Sakrij dugmad robe po izboru robe.\r\n\r\n"
    "Opcija radi samo uz uključenu podršku za TouchScreen i pretragu po klasifikatoru: klasifikator se "
    "tada ne inicijalizira i pri otvaranju se ne učitava dugmad robe dok se ne odabere klasifikator; "
    "nakon izbora robe dugmad robe se ponovo skriva.";

// Flattens the pages into one list in table order. Loading, reading and saving all use this list,
// so the value at index i belongs to the field at index i. Pages without groups add nothing, which
// is why the module list and the screen section are read and written by separate code.
QList<PoljePostavke> svaPoljaMoje() {
    QList<PoljePostavke> r;
    for (const StranicaMoje& s : kStraniceMoje)
        for (const GrupaMoje& g : s.grupe)
            r += g.polja;
    return r;
}

} // namespace

// The order of the steps matters: the editors must exist before values are loaded, empty dates
// must be filled before the module boxes are compared with them, and the year's signals are
// connected last so that loading does not move the periods. redakMoje_ is built from uid_, and
// members are initialised in the order of their declaration, so uid_ must be declared first.
TfrmPostavkeMoje::TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn), uid_(QString::number(framework::UidKorisnika(conn))),
      redakMoje_("UserID = " + uid_) {
    setObjectName("frmPostavkeMoje");
    setWindowTitle(QStringLiteral("Moje postavke"));
    auto* l = new QVBoxLayout(this);
    stranice_ = new QTabWidget(this);
    // The chosen modules are stored as one text of IDs written one after another without a
    // separator. A NULL becomes an empty text, and then no module box is ticked.
    const QString moduli = conn_.ExecuteScalar("SELECT Moduli FROM Postavke WHERE " + redakMoje_).toString();
    for (const StranicaMoje& st : kStraniceMoje) {
        auto* stranica = new QWidget;
        auto* sl = new QVBoxLayout(stranica);
        for (const GrupaMoje& g : st.grupe) {
            // Created without a parent; adding it to the page's layout gives it one, so Qt deletes
            // it with the dialog.
            QWidget* okvir = *g.naslov ? new QGroupBox(QString::fromUtf8(g.naslov)) : new QWidget;
            auto* fl = new QFormLayout(okvir);
            DodajPolja(fl, g.polja, &conn_);
            PoveziPomocPolja(fl, kPomoc);
            // At most one entry matches a given title, so the other groups get no extra row.
            for (const auto& o : kObrasciZadano)
                if (QByteArray(o.grupa) == g.naslov)
                    dodajGumbeObrasca(fl, o.grupa, QString::fromUtf8(o.pomoc));
            sl->addWidget(okvir);
        }
        const QByteArray naslov(st.naslov);
        // A module whose table is missing gets no box at all. The later loops over kModuliDatuma
        // rely on this: a lookup that returns null means the module is skipped.
        if (naslov == "&Datumi knjiženja") {
            // Only the modules whose settings table this database has.
            auto* grupa = new QGroupBox(QStringLiteral("Moduli u kojima će se navedeni datumi primijeniti:"));
            auto* gl = new QVBoxLayout(grupa);
            for (const auto& m : kModuliDatuma) {
                const QString tablica = QString::fromLatin1(m.tablica);
                // A boolean comes back as its text, "t" or "f".
                if (conn_.ExecuteScalar("SELECT to_regclass(" + rtl::QuotedStr(tablica) + ") IS NOT NULL")
                        .toString() == QLatin1String("t")) {
                    auto* c = new QCheckBox(QString::fromUtf8(m.natpis));
                    // CekirajModulePremaDatumimaKnjizenja and PostaviDatumeKnjizenjaUModule find
                    // the box again by this name, so all three places must build it in the same
                    // way.
                    c->setObjectName("cbDatumi" + tablica);
                    // A module whose settings row the user may not write is shown, not offered.
                    if (!smijePisatiPostavke(tablica)) {
                        c->setEnabled(false);
                        c->setToolTip(QStringLiteral("Nemate prava u tom modulu; prava daje administrator u "
                                                     "prozoru \"Korisnici\" (prava modula)."));
                    }
                    gl->addWidget(c);
                }
            }
            sl->addWidget(grupa);
        } else if (naslov == "&Moduli") {
            sl->addWidget(new QLabel(QStringLiteral("Odaberite module koje želite na izborniku:")));
            auto* mreza = new QGridLayout;
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            // A module without a short name is listed under its full one. PostgreSQL takes a bare
            // name in ORDER BY as the output column first, so modules with an equal RedniBroj are
            // sorted by the name shown, not by the full name.
            q.SQL.SetText(
                "SELECT ID, coalesce(KratkiNaziv, Naziv) AS Naziv FROM Moduli ORDER BY RedniBroj, Naziv");
            q.Open();
            // Boxes fill the grid downwards, ten to a column: the module with i = 23 lands in row
            // 3 of column 2, both counted from 0.
            for (int i = 0; !q.Eof(); q.Next(), ++i) {
                const QString id = q.FieldByName("ID").AsString();
                auto* c = new QCheckBox(q.FieldByName("Naziv").AsString());
                // The ID is searched for as a part of the joined text, ignoring case. This needs
                // IDs that cannot turn up inside another ID or across the join of two. The test
                // for an empty ID is required because every text contains the empty text, which
                // would tick the box.
                c->setChecked(!id.isEmpty() && moduli.contains(id, Qt::CaseInsensitive));
                mreza->addWidget(c, i % 10, i / 10);
                // Keeps the box together with its ID; btnPotvrdiClick joins the IDs of the ticked
                // boxes in this same order.
                moduliBoxes_.append({c, id});
            }
            sl->addLayout(mreza);
        } else if (naslov == "Postavke zaslona") {
            // A single parent for all screen groups, so the button's handler needs to capture only
            // this pointer.
            auto* zaslon = new QWidget;
            auto* zl = new QVBoxLayout(zaslon);
            for (const auto& g : kZaslon) {
                auto* grupa = new QGroupBox(QString::fromUtf8(g.naslov));
                auto* fl = new QFormLayout(grupa);
                DodajPoljaSekcije(fl, "SCREEN", g.polja);
                UcitajSekciju(grupa, "SCREEN", g.polja);
                PoveziPomocPolja(fl, kPomoc);
                if (QByteArray(g.naslov) == "Ostale postavke:")
                    fl->addRow(GumbPomoci(QString::fromUtf8(kPomocSakrijDugmad), "btnPomocSakrijDugmad"));
                zl->addWidget(grupa);
            }
            auto* upisi = new QPushButton(QStringLiteral("Upiši sekciju [SCREEN] u POSTAVKE.INI"));
            upisi->setObjectName("btnUpisiSCREEN");
            // Writes the section at once and independently of "&Potvrdi", which does not touch
            // these fields. Leaving the dialog with "&Odustani" afterwards does not take the
            // written values back.
            connect(upisi, &QPushButton::clicked, this, [zaslon] {
                bool upisano = true;
                // UpisiSekciju stands to the left of && so that it runs for every group. With the
                // operands swapped, the first failure would make the remaining groups be skipped.
                for (const auto& g : kZaslon)
                    upisano = UpisiSekciju(zaslon, "SCREEN", g.polja) && upisano;
                if (!upisano)
                    shell::ZapisiDogadaj("Postavke",
                                         QStringLiteral("Sekcija [SCREEN] nije upisana u POSTAVKE.INI"));
            });
            zl->addWidget(upisi);
            sl->addWidget(zaslon);
        } else if (naslov == "&Pozadina") {
            slika_ = new QLabel;
            slika_->setObjectName("imgPozadina");
            // With scaled contents the picture is stretched to exactly 320 x 200, so its
            // proportions may differ from those of the file.
            slika_->setFixedSize(320, 200);
            slika_->setScaledContents(true);
            slika_->setFrameShape(QFrame::Box);
            sl->addWidget(slika_);
            auto* gumbiSlike = new QHBoxLayout;
            auto* odaberi = new QPushButton(QStringLiteral("Odaberi..."));
            auto* ukloni = new QPushButton(QStringLiteral("Ukloni"));
            // KopirajSlikuPozadine, reached from here, throws when the copy fails, so the whole
            // step runs inside framework::Guard.
            connect(odaberi, &QPushButton::clicked, this, [this] {
                framework::Guard([this] {
                    const QString izbor = QFileDialog::getOpenFileName(
                        this, QStringLiteral("Odabir slike za pozadinu WELMO-a."), QString(),
                        QStringLiteral("Slike (*.jpg *.jpeg *.bmp)"));
                    // The file dialog returns an empty text when the user cancels; the present
                    // picture then stays.
                    if (!izbor.isEmpty())
                        btnOdaberiSlikuClick(izbor);
                });
            });
            connect(ukloni, &QPushButton::clicked, this, [this] { btnUkloniSlikuClick(); });
            gumbiSlike->addWidget(odaberi);
            gumbiSlike->addWidget(ukloni);
            gumbiSlike->addStretch();
            sl->addLayout(gumbiSlike);
        } else if (naslov == "&Info") {
            sl->addWidget(new QLabel(
                QStringLiteral("Napomena: Promjene će se vidjeti nakon ponovnog pokretanja programa.")));
        }
        sl->addStretch();
        // The scroll area takes ownership of the page and the tab widget takes the scroll area.
        // findChild searches at every depth, so the editors are still found from the dialog.
        auto* klizno = new QScrollArea;
        klizno->setWidgetResizable(true);
        klizno->setWidget(stranica);
        // The indexes of two pages are kept so that btnPotvrdiClick can bring forward the page
        // with the rejected entry. They come from addTab, so pages can be reordered in
        // kStraniceMoje without changing numbers here.
        const int indeks = stranice_->addTab(klizno, QString::fromUtf8(st.naslov));
        if (naslov == "E-mail")
            stranicaEmail_ = indeks;
        if (naslov == "&Nalozi za plaćanje")
            stranicaNaloga_ = indeks;
    }
    // Choosing one payment-slip form clears the other two.
    const QStringList obrasci = {"NaloziHUB1", "NaloziHUB11", "NaloziHUB3_1plus1"};
    // Connected before the values are loaded, so a row with more than one form marked also ends
    // with just the box ticked last. Clearing another box raises toggled(false), which returns at
    // once, so the handlers do not chase each other. Unticking the last box is possible here and
    // is caught when confirming.
    for (const QString& o : obrasci)
        connect(findChild<QCheckBox*>(o), &QCheckBox::toggled, this, [this, o, obrasci](bool ukljuceno) {
            if (!ukljuceno)
                return;
            for (const QString& drugi : obrasci)
                if (drugi != o)
                    findChild<QCheckBox*>(drugi)->setChecked(false);
        });
    l->addWidget(stranice_);
    auto* gumbi = new QHBoxLayout;
    gumbi->addWidget(new QLabel("UID: " + uid_));
    gumbi->addStretch();
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    // Saving goes through the database and can throw, so it runs inside Guard.
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // The same field list is given to the loading and to the filling, which keeps each value with
    // its own editor.
    PostaviVrijednosti(this, svaPoljaMoje(), UcitajPostavke(conn_, "Postavke", redakMoje_, svaPoljaMoje()));
    // A user who has chosen no payment-slip form yet starts with HUB 3A, so that his first
    // settings can be saved.
    if (!findChild<QCheckBox*>("NaloziHUB1")->isChecked() &&
        !findChild<QCheckBox*>("NaloziHUB11")->isChecked() &&
        !findChild<QCheckBox*>("NaloziHUB3_1plus1")->isChecked())
        findChild<QCheckBox*>("NaloziHUB11")->setChecked(true);
    // The background: the stored name is read only and changed by its two buttons.
    auto* slikaPolje = findChild<QLineEdit*>("SlikaUPozadini");
    // Only a name returned by KopirajSlikuPozadine belongs here, because prikaziSliku looks for it
    // in the backgrounds folder; a typed name might have no file there.
    slikaPolje->setReadOnly(true);
    prikaziSliku();
    // Must run before the module boxes are ticked. For a user with no dates stored, the modules
    // are then compared with the current year and not with empty editors.
    PostaviZadaneDatume(QDate::currentDate());
    CekirajModulePremaDatumimaKnjizenja();
    // The year's up-down beside its box: a step moves both periods to the new year; a year
    // typed into the box moves only the posting period.
    auto* godina = findChild<QLineEdit*>("DefKnjizenjeGodina");
    updGodina = new QSpinBox;
    updGodina->setObjectName("updGodina");
    updGodina->setRange(1900, 2100);
    updGodina->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    updGodina->setFixedWidth(20);
    // Set before valueChanged is connected. Otherwise opening the dialog would call updGodinaClick
    // and replace both loaded periods with whole years: a display period stored from 2020-01-01
    // with the year 2024 would become 2024-01-01 to 2024-12-31. A text that is not a number gives
    // 0, which the range raises to 1900.
    updGodina->setValue(godina->text().toInt());
    // The row is rebuilt so that the box and the up-down share its field cell. The row's number is
    // noted first, so that the new row goes back to the same place.
    if (auto* fl = qobject_cast<QFormLayout*>(godina->parentWidget()->layout())) {
        int red = -1;
        QFormLayout::ItemRole uloga;
        fl->getWidgetPosition(godina, &red, &uloga);
        // takeRow hands over the layout items but leaves the widgets alive. The label is fetched
        // before its item is deleted, and the two items are deleted here because the layout no
        // longer owns them.
        const QFormLayout::TakeRowResult stari = fl->takeRow(red);
        QWidget* natpis = stari.labelItem ? stari.labelItem->widget() : nullptr;
        delete stari.labelItem;
        delete stari.fieldItem;
        auto* h = new QHBoxLayout;
        h->addWidget(godina);
        h->addWidget(updGodina);
        h->addStretch();
        fl->insertRow(red, natpis, h);
    }
    // setValue in code raises this signal as well as a click, so code that must not move the
    // display period has to block it, as edtGodinaKeyUp does.
    connect(updGodina, &QSpinBox::valueChanged, this, [this](int g) { updGodinaClick(g); });
    // textEdited is raised by the user's typing and not by setText, so updGodinaClick can write
    // the year into the box without starting edtGodinaKeyUp.
    connect(godina, &QLineEdit::textEdited, this, [this] { edtGodinaKeyUp(); });
    // The starting page and control are only noted here; showEvent applies them when the window
    // appears.
    ActivePage = stranice_->widget(0);
    FocusedControl = findChild<QWidget*>("DefKnjizenjeGodina");
}

// The page is switched before the focus is set, because a control on a hidden page cannot receive
// the keyboard. Either pointer may be null, and its step is then left out.
void TfrmPostavkeMoje::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ActivePage)
        stranice_->setCurrentWidget(ActivePage);
    if (FocusedControl)
        FocusedControl->setFocus();
}

// Sets whole calendar years: 2025 gives 2025-01-01 to 2025-12-31. With iPrikaz false the display
// period keeps the dates it has.
void TfrmPostavkeMoje::postaviPeriode(int godina, bool iPrikaz) {
    findChild<QDateEdit*>("DefKnjizenjeOdDatuma")->setDate(QDate(godina, 1, 1));
    findChild<QDateEdit*>("DefKnjizenjeDoDatuma")->setDate(QDate(godina, 12, 31));
    if (iPrikaz) {
        findChild<QDateEdit*>("DefPrikazOdDatuma")->setDate(QDate(godina, 1, 1));
        findChild<QDateEdit*>("DefPrikazDoDatuma")->setDate(QDate(godina, 12, 31));
    }
}

// A step of the up-down inside 1900-2100 (the bounds themselves change nothing).
void TfrmPostavkeMoje::updGodinaClick(int godina) {
    // 1901 to 2099 pass. The typed year in edtGodinaKeyUp is looser and takes 1900 and 2100 too.
    if (godina <= 1900 || godina >= 2100)
        return;
    // setText does not raise textEdited, so the typed-year handler stays quiet and both periods
    // are set just once, below.
    findChild<QLineEdit*>("DefKnjizenjeGodina")->setText(QString::number(godina));
    postaviPeriode(godina, true);
}

// A year typed into the box: the up-down follows and only the posting period moves.
void TfrmPostavkeMoje::edtGodinaKeyUp() {
    bool ok = false;
    const int godina = findChild<QLineEdit*>("DefKnjizenjeGodina")->text().trimmed().toInt(&ok);
    // Runs after each keystroke, so unfinished years pass through here: while 2025 is being typed,
    // 2, 20 and 202 are out of range and change nothing, and the last digit moves the period.
    if (!ok || godina < 1900 || godina > 2100)
        return;
    // Without the blocker setValue would raise valueChanged, and updGodinaClick would move the
    // display period as well, which a typed year must leave alone.
    const QSignalBlocker b(updGodina);
    updGodina->setValue(godina);
    postaviPeriode(godina, false);
}

// Empty defaults: the current year, the whole year as posting and display period.
void TfrmPostavkeMoje::PostaviZadaneDatume(const QDate& danas) {
    auto* godina = findChild<QLineEdit*>("DefKnjizenjeGodina");
    // Only empty editors are filled, so stored values stay. The filled values reach the database
    // when the user confirms.
    if (godina->text().trimmed().isEmpty())
        godina->setText(QString::number(danas.year()));
    for (const char* stupac :
         {"DefKnjizenjeOdDatuma", "DefPrikazOdDatuma", "DefKnjizenjeDoDatuma", "DefPrikazDoDatuma"}) {
        auto* d = findChild<QDateEdit*>(stupac);
        // An editor standing at its minimum date counts as empty. The match on "Od" respects case,
        // so "DefPrikazOdDatuma" gets the first day of the year, while "DefPrikazDoDatuma", which
        // has no capital O, gets the last one.
        if (d->date() == d->minimumDate())
            d->setDate(QByteArray(stupac).contains("Od") ? QDate(danas.year(), 1, 1)
                                                         : QDate(danas.year(), 12, 31));
    }
}

// A module's box starts ticked when its settings row already holds the default dates.
void TfrmPostavkeMoje::CekirajModulePremaDatumimaKnjizenja() {
    // Compares with what the editors now hold, including dates just filled in by
    // PostaviZadaneDatume, and not with the saved row.
    const QList<PoljePostavke> polja = svaPoljaMoje();
    const QList<QVariant> vrijednosti = ProcitajVrijednosti(this, polja);
    // Turns the editor's value for a Postavke column into SQL: a date becomes '2025-01-01'::date
    // and a year becomes a plain number. An empty or unreadable value, or an unknown column,
    // becomes NULL. A comparison with NULL is never true in SQL, so such a module stays unticked.
    const auto literal = [&](const char* stupac) -> QString {
        for (int i = 0; i < polja.size(); ++i)
            if (QByteArray(polja[i].stupac) == stupac) {
                const QVariant& v = vrijednosti[i];
                if (polja[i].vrsta == VrstaPolja::Datum)
                    return v.toDate().isValid() ? rtl::QuotedStr(v.toDate().toString(Qt::ISODate)) + "::date"
                                                : QStringLiteral("NULL");
                bool ok = false;
                const int n = v.toString().trimmed().toInt(&ok);
                return ok ? QString::number(n) : QStringLiteral("NULL");
            }
        return QStringLiteral("NULL");
    };
    for (const auto& m : kModuliDatuma) {
        const QString tablica = QString::fromLatin1(m.tablica);
        auto* c = findChild<QCheckBox*>("cbDatumi" + tablica);
        // No box was made because the table does not exist, and a query on it would fail.
        if (!c)
            continue;
        // Dates are cast to date on the module's side, so a column that also holds a time is
        // compared by day. For Glavna blagajna with the year 2025 the only condition is "Godina =
        // 2025".
        QStringList uvjeti;
        for (const auto& [stupac, izvor] : m.stupci)
            uvjeti << (QByteArray(izvor).contains("Datuma") ? QString::fromLatin1(stupac) + "::date"
                                                            : QString::fromLatin1(stupac)) +
                          " = " + literal(izvor);
        // All conditions must hold in the user's own row. For a disabled box the query is not run
        // and the box stays clear, so PostaviDatumeKnjizenjaUModule passes over a module the user
        // may not write.
        c->setChecked(c->isEnabled() &&
                      conn_.ExecuteScalar("SELECT count(*) FROM " + tablica + " WHERE UserID = " + uid_ +
                                          " AND " + uvjeti.join(" AND "))
                              .toInt() > 0);
    }
}

// Adds one row under the group's fields with the button for the defaults and the button for help.
// It has to run after DodajPolja for the row to stand below them.
void TfrmPostavkeMoje::dodajGumbeObrasca(QFormLayout* fl, const char* grupa, const QString& pomoc) {
    auto* red = new QHBoxLayout;
    auto* zadano = new QPushButton(QStringLiteral("Pretpostavljeno"));
    // The name joins the current number of rows with the trimmed last four characters of the
    // title: "UB 3", "B 3A" and "1+1". These endings already differ, so the three buttons have
    // different names.
    zadano->setObjectName(QStringLiteral("btnPretpostavljeno") + QString::number(fl->rowCount()) +
                          QString::fromUtf8(grupa).right(4).trimmed());
    // The lambda keeps the bare pointer grupa. That holds because the text is a literal in
    // kObrasciZadano, which lives as long as the program.
    connect(zadano, &QPushButton::clicked, this, [this, grupa] { btnPretpostavljenoClick(grupa); });
    red->addWidget(zadano);
    red->addWidget(GumbPomoci(pomoc, QStringLiteral("btnPomoc") + QString::fromUtf8(grupa).remove(' ')));
    red->addStretch();
    fl->addRow(red);
}

// Overwrites just the editors of the given group; the row in the database changes when the user
// confirms. A title that is not in kObrasciZadano changes nothing.
void TfrmPostavkeMoje::btnPretpostavljenoClick(const QString& grupa) {
    for (const auto& o : kObrasciZadano)
        if (QString::fromUtf8(o.grupa) == grupa)
            for (const auto& [stupac, vrijednost] : o.vrijednosti)
                findChild<QLineEdit*>(QString::fromLatin1(stupac))->setText(QString::fromLatin1(vrijednost));
}

// Shows the picture named in the field. With an empty name, or a file that cannot be loaded, the
// pixmap stays null and the label is emptied, so an older picture does not remain on view.
void TfrmPostavkeMoje::prikaziSliku() {
    const QString ime = findChild<QLineEdit*>("SlikaUPozadini")->text();
    QPixmap p;
    if (!ime.isEmpty())
        p.load(QDir(MapaPozadina()).filePath(ime), "JPG");
    slika_->setPixmap(p);
}

void TfrmPostavkeMoje::btnOdaberiSlikuClick(const QString& datoteka) {
    // The file is copied at once, but its name is saved only on confirming. The name that comes
    // back may differ from the chosen one. If the copy throws, setText is not reached and the old
    // name stays in the field.
    findChild<QLineEdit*>("SlikaUPozadini")->setText(KopirajSlikuPozadine(datoteka, MapaPozadina()));
    prikaziSliku();
}

void TfrmPostavkeMoje::btnUkloniSlikuClick() {
    // Clears the name only. The file stays in the shared folder, where another user's row may name
    // it.
    findChild<QLineEdit*>("SlikaUPozadini")->clear();
    slika_->setPixmap(QPixmap());
}

QString MapaPozadina() {
    return QDir(shell::PutanjaPodataka()).filePath(QStringLiteral("pozadine"));
}

// Makes sure the picture is in mapa and returns its bare file name there, which is what Postavke
// stores. Throws std::runtime_error when the copy fails.
QString KopirajSlikuPozadine(const QString& datoteka, const QString& mapa) {
    const QFileInfo izvor(datoteka);
    QString ime = izvor.fileName();
    QDir d(mapa);
    // Another picture of the same name gets "_" before its first point until the name is free or
    // holds a file of the same size (taken as the same picture).
    while (d.exists(ime) && QFileInfo(d.filePath(ime)).size() != izvor.size()) {
        // If "more.jpg" is taken by a file of another size, "more_.jpg" is tried, then
        // "more__.jpg"; a name without a point gets "_" in front. Each pass makes the name longer,
        // so names do not repeat.
        const int tocka = ime.indexOf('.');
        ime = tocka < 0 ? "_" + ime : ime.left(tocka) + "_" + ime.mid(tocka);
    }
    // A file still present under this name has the same size, so it is used again without copying.
    if (!d.exists(ime)) {
        // QFile::copy does not create folders, so the folder is made here if it is not there yet.
        d.mkpath(QStringLiteral("."));
        if (!QFile::copy(datoteka, d.filePath(ime)))
            throw std::runtime_error(("Slika " + datoteka + " nije kopirana u " + mapa + ".").toStdString());
    }
    return ime;
}

// All checks come before the first write, so a rejected entry leaves the database as it was and
// the dialog open. After the checks the order is fixed: the row of Postavke is saved first,
// because the modules' dates are copied from it inside the database.
void TfrmPostavkeMoje::btnPotvrdiClick() {
    const QList<PoljePostavke> polja = svaPoljaMoje();
    const QList<QVariant> vrijednosti = ProcitajVrijednosti(this, polja);
    if (findChild<QCheckBox*>("Vrijeme")->isChecked() &&
        findChild<QLineEdit*>("VrijemeLokacija1")->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste upisali lokaciju."));
        return;
    }
    // An empty address is allowed; a filled one must pass ProvjeriEMailAdresu.
    const QString from = findChild<QLineEdit*>("EMail_From")->text().trimmed();
    if (!from.isEmpty() && !funkcije::ProvjeriEMailAdresu(from)) {
        stranice_->setCurrentIndex(stranicaEmail_);
        findChild<QWidget*>("EMail_From")->setFocus();
        framework::ShowMessage(QStringLiteral("Neispravna e-mail from adresa [kartica E-mail]"));
        return;
    }
    const QString slova = findChild<QLineEdit*>("NaloziVelicinaSlova")->text().trimmed();
    if (!slova.isEmpty()) {
        bool ok = false;
        const long velicina = std::lround(QString(slova).replace(',', '.').toDouble(&ok));
        if (!ok || velicina < 3 || velicina > 5) {
            stranice_->setCurrentIndex(stranicaNaloga_);
            findChild<QWidget*>("NaloziVelicinaSlova")->setFocus();
            framework::ShowMessage(QStringLiteral("Veličina slova mora biti broj između 3 i 5."));
            return;
        }
    }
    // The toggle handlers keep at most one form ticked; this makes sure there is at least one.
    const bool obrazac = findChild<QCheckBox*>("NaloziHUB1")->isChecked() ||
                         findChild<QCheckBox*>("NaloziHUB11")->isChecked() ||
                         findChild<QCheckBox*>("NaloziHUB3_1plus1")->isChecked();
    if (!obrazac) {
        stranice_->setCurrentIndex(stranicaNaloga_);
        framework::ShowMessage(QStringLiteral("Morate odabrati HUB3, HUB3A ili HUB3 1+1."));
        return;
    }
    SpremiPostavke(conn_, "Postavke", redakMoje_, polja, vrijednosti);
    // Joins the IDs without a separator, the form in which the constructor searches them. With no
    // box ticked the column is set to NULL instead of an empty text.
    QString ids;
    for (const auto& [box, id] : moduliBoxes_)
        if (box->isChecked())
            ids += id;
    conn_.Execute("UPDATE Postavke SET Moduli = " + (ids.isEmpty() ? QString("NULL") : rtl::QuotedStr(ids)) +
                  " WHERE " + redakMoje_);
    // Reads the dates from the row saved above, so it must not move before SpremiPostavke. A
    // module that fails is reported to the user but does not stop the dialog from closing with
    // accept.
    PostaviDatumeKnjizenjaUModule();
    framework::UpisiAktivnost(QString(), QStringLiteral("Moje postavke"),
                              QStringLiteral("Ažuriranje obavljeno"), QString());
    accept();
}

// Both rights are needed because PostaviDatumeKnjizenjaUModule may have to insert the user's row
// before updating it. Call it only for a table that exists: has_table_privilege raises an error
// for an unknown name, which is why the constructor checks to_regclass first.
bool TfrmPostavkeMoje::smijePisatiPostavke(const QString& tablica) {
    // A boolean comes back as its text, "t" or "f".
    return conn_
               .ExecuteScalar("SELECT has_table_privilege(" + rtl::QuotedStr(tablica) +
                              ", 'INSERT') AND has_table_privilege(" + rtl::QuotedStr(tablica) +
                              ", 'UPDATE')")
               .toString() == QLatin1String("t");
}

// Every ticked module is written in a transaction of its own, so an error in one leaves the others
// written. Two lists keep the outcomes apart: neuspjelo for modules whose dates were not written,
// neucitano for those written but not read again.
void TfrmPostavkeMoje::PostaviDatumeKnjizenjaUModule() {
    QString neuspjelo, neucitano;
    for (const auto& m : kModuliDatuma) {
        const QString tablica = QString::fromLatin1(m.tablica);
        auto* c = findChild<QCheckBox*>("cbDatumi" + tablica);
        if (!c || !c->isChecked())
            continue;
        // Builds the SET list from the column pairs; for Glavna blagajna it is "Godina =
        // p.DefKnjizenjeGodina". The values go from table to table inside the database, so empty
        // dates arrive as NULL and no text conversion is needed.
        QStringList dodjele;
        for (const auto& [stupac, izvor] : m.stupci)
            dodjele << QString::fromLatin1(stupac) + " = p." + QString::fromLatin1(izvor);
        try {
            conn_.BeginTrans();
            // Adds the user's row if the module has none yet; without it the UPDATE below would
            // match nothing and report no error.
            conn_.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + uid_ +
                          " WHERE NOT EXISTS (SELECT 1 FROM " + tablica + " WHERE UserID = " + uid_ + ")");
            // redakMoje_ begins with the bare column name, so the "p." in front turns it into,
            // say, "p.UserID = 7". A condition of another shape there would break this statement,
            // since UserID exists in both tables.
            conn_.Execute("UPDATE " + tablica + " t SET " + dodjele.join(", ") + " FROM Postavke p WHERE p." +
                          redakMoje_ + " AND t.UserID = p.UserID");
            conn_.CommitTrans();
        } catch (const std::exception& e) {
            // After an error PostgreSQL refuses further statements until the rollback, so without
            // it the next module would fail too.
            conn_.RollbackTrans();
            neuspjelo += QString::fromUtf8(m.prefiks) + QString::fromUtf8(e.what()) + "]\n";
            // Nothing was written for this module, so its data set needs no new reading.
            continue;
        }
        // Read again, so that the module's windows opened from now on take the copied dates.
        if (m.dm && *m.dm && (*m.dm)->qPostavke.Active() && (*m.dm)->qPostavke.State() == ado::dsBrowse) {
            // Reached only for a data set that is open and not being edited. It has its own try
            // because the dates are already committed: a failure to reopen must not be reported as
            // a failed update.
            try {
                (*m.dm)->qPostavke.Close();
                (*m.dm)->qPostavke.Open();
            } catch (const std::exception& e) {
                neucitano += QString::fromUtf8(m.prefiks) + QString::fromUtf8(e.what()) + "]\n";
            }
        }
    }
    // The status bar shows the period of its ribbon page as the modules now read it.
    framework::shellHooks().PostavkeModulaSpremljene(QString());
    // Both messages wait until every module is done and the status bar has been told, so the user
    // gets at most two windows, each listing all the modules concerned.
    if (!neucitano.isEmpty())
        framework::ShowMessage(
            QStringLiteral(
                "Datumi knjiženja su upisani, ali ih ovi moduli čitaju tek nakon ponovne prijave:\n") +
            neucitano);
    if (!neuspjelo.isEmpty())
        framework::ShowMessage(
            QStringLiteral("Ažuriranje datuma knjiženja nije obavljeno u ovim modulima:\n") + neuspjelo);
}

} // namespace admin
