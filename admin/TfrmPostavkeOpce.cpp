/*
 * Builds and runs the dialog for settings shared by all users, driven by tables of pages, groups
 * and fields rather than by hand-written controls. The constructor turns the tables into boxes
 * named after their database columns, loads the row into them, then switches off the columns the
 * user may not change and remembers those in bezPrava_. The button handlers find boxes again by
 * column name and mostly change only what is on screen. btnPotvrdiClick reads the boxes back,
 * checks them and writes the rows. Backup locations and settings-file sections go their own way:
 * their buttons write at once, so cancelling the dialog does not undo them.
 */
#include "admin/TfrmPostavkeOpce.h"

#include "admin/PomocPostavki.h"
#include "admin/ProvjerePostavki.h"
#include "admin/SekcijePostavki.h"
#include "admin/TfrmInfoEmailSMTP.h"
#include "admin/TfrmPostavkeBackup.h"
#include "framework/Guard.h"
#include "framework/PoljaPostavki.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TajniStupci.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/EMail.h"
#include "funkcije/PomocniTekstovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/KWFunctions.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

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

// The backup page's groups of fields.
const struct {
    // The title is also the key that dodajGumbe receives, so a group whose buttons depend on its
    // title needs the same text in both places.
    const char* naslov;
    QList<PoljePostavke> polja;
} kGrupeBackupa[] = {
    {"Mapa na SQL serveru u koju će SQL server obaviti privremeni backup:",
     {{"PutanjaBackupDatotekeNaSQLServeruLokalna", "LOKALNA putanja do mape:", VrstaPolja::Tekst},
      {"PutanjaBackupDatotekeNaSQLServeruMrezna", "MREŽNA putanja do mape:", VrstaPolja::Tekst}}},
    {"Po zaključku blagajne ili klikom na zaštitu podataka spremi backup na ove lokacije:",
     {{"PutanjaZaBackupPoZakljuckuBlagajne", "Lokacija 1:", VrstaPolja::Tekst},
      {"PutanjaZaBackupPoZakljuckuBlagajne2", "Lokacija 2:", VrstaPolja::Tekst},
      {"BrojKopijaZaBackupPoZakljuckuBlagajne", "Broj kopija za lokaciju 1 i 2:", VrstaPolja::Broj},
      {"PutanjaZaZadnjiBackupPoZakljuckuBlagajne", "Lokacija za zadnji backup:", VrstaPolja::Tekst},
      {"BrojDanaZaZadnjiBackupPoZakljuckuBlagajne", "- radi zadnji backup svakih (dana)", VrstaPolja::Broj}}},
    {"Ostale postavke backupa:", {{"BackupTimeout", "Timeout (sek.):", VrstaPolja::Broj}}},
};
// Kept apart from the backup groups because it fills the second tab, but svaPolja includes it, so
// it is loaded and saved with the same row.
const QList<PoljePostavke> kPoljaVracanja = {
    {"BackupRestorePutanja", "Pretpostavljena putanja za vraćanje sigurnosne kopije:", VrstaPolja::Tekst},
};

// The first column is the key that gets stored, the second the text to show. concat_ws skips a
// NULL part together with its separator: "R1" and "Račun" give "R1 - Račun", while a NULL Oznaka
// gives just "Račun".
const char* const kDokumenti =
    "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeDokumenti ORDER BY Naziv";
// Offers only documents with OmogucenaProdajaNaTransakcijski = 1, so a document without that flag
// is missing from this list though it appears in the lists built on kDokumenti.
const char* const kDokumentiTransakcijski =
    "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeDokumenti "
    "WHERE OmogucenaProdajaNaTransakcijski = 1 ORDER BY Naziv";
// Sorted by Oznaka, the leading part of the shown text, whereas the document lists are sorted by
// Naziv.
const char* const kJedinice =
    "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjePoslovneJedinice ORDER BY Oznaka";
const char* const kRoba = "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv";

// One block of fields on a page; the constructor gives each its own widget and form layout.
struct Grupa {
    // Some titles are compared byte for byte in the constructor and in dodajGumbe to add buttons,
    // the password box or a visibility rule. Rewording such a title here without changing the
    // comparison silently drops the extra.
    const char* naslov; // empty: the fields sit on the page itself
    QList<PoljePostavke> polja;
};
// One tab. The order of kStranice is the order of the tabs, which follow the two backup tabs.
struct Stranica {
    // Compared with the page names in kSekcije and with a few names in the constructor, so it is a
    // key as well as a caption; an "&" in it counts in the comparison.
    const char* naslov;
    // May be empty: such a page gets its whole content from kSekcije.
    QList<Grupa> grupe;
};

// The pages after backup and restore whose fields are columns of the settings row. The
// e-mail password and the settings-file sections are added by the form itself.
const QList<Stranica> kStranice = {
    {"I&zvještaji", {{"", {{"IzvjestajZaglavlje", "Zaglavlje izvještaja:", VrstaPolja::Memo}}}}},
    {"E-mail",
     {{"Podaci o izlanom e-mailu:",
       {{"EMailServer", "SMTP server:", VrstaPolja::Tekst},
        {"EMailAdresa", "E-mail FROM:", VrstaPolja::Tekst},
        {"EMail_SMTP_Port", "Port:", VrstaPolja::Broj},
        {"EMail_SMTP_Secure", "Sigurna veza [SSL/TLS]", VrstaPolja::DaNe},
        {"EMail_User", "Korisnik:", VrstaPolja::Tekst}}},
      {"Inicijalni tekst:", {{"email_text", "", VrstaPolja::Memo}}}}},
    {"Izvoz / uvoz podataka",
     {{"",
       {{"IzvozUvozPutanja",
         "Pretpostavljena putanja za izvoz i uvoz podataka na disk:", VrstaPolja::Tekst}}},
      {"Knjiženje u financijsko knjigovodstvo:",
       {{"UkljuciKnjizenjeUFinancijskoKnjigovodstvo", "Uključi knjiženje u financijsko knjigovodstvo",
         VrstaPolja::DaNe}}}}},
    {"Fiskalizacija",
     {{"Postavke za PRODUKCIJU:",
       {{"FisSOAP_URL", "- URL:", VrstaPolja::Tekst},
        {"FisSOAP_Port", "- Port:", VrstaPolja::Broj},
        {"FisSOAP_Action", "- Action:", VrstaPolja::Tekst},
        {"FisSOAP_Timeout", "- Timeout: (ms)", VrstaPolja::Broj}}},
      {"Sigurna veza:",
       {{"FisSOAP_CAFile", "Datoteka izdavatelja certifikata servisa (CA, PEM):", VrstaPolja::Tekst}}},
      {"Ostale postavke:",
       {{"FisTrenutnoArhiviranjeXMLuZIP", "Trenutno arhiviranje XML-a:", VrstaPolja::DaNe},
        {"FisAdresaRutera", "Adresa routera:", VrstaPolja::Tekst},
        {"FisTimeoutZatvaranjaForme", "Timeout zatvaranja forme: (ms)", VrstaPolja::Broj},
        {"FisTimeoutStatusa", "Timeout prikaza statusa: (ms)", VrstaPolja::Broj}}},
      {"Postavke za TESTIRANJE:",
       {{"FisSOAP_URL_Test", "- URL:", VrstaPolja::Tekst},
        {"FisSOAP_Port_Test", "- Port:", VrstaPolja::Broj},
        {"FisSOAP_Action_Test", "- Action:", VrstaPolja::Tekst},
        {"FisSOAP_Timeout_Test", "- Timeout: (ms)", VrstaPolja::Broj}}},
      {"Razno:",
       {{"DatumPocetkaIspisaFiskalnogQrKoda",
         "Datum početka ispisa fiskalnog QR koda:", VrstaPolja::Datum}}}}},
    {"Robno knjigovodstvo",
     {{"",
       {{"DefDokumentRacunaID", "Inicijalni dokument računa:", VrstaPolja::Sifra, kDokumenti},
        {"DefDokumentRacunaKodGenPoOtpID",
         "Inicijalni dokument računa kod generiranja po otpremnicama:", VrstaPolja::Sifra, kDokumenti},
        {"DefDokumentGotRacunaID", "Inicijalni dokument gotovinskih računa:", VrstaPolja::Sifra, kDokumenti},
        {"DefDokumentUvidRecepcijaID", "Inicijalni dokument uvida u recepciji:", VrstaPolja::Sifra,
         kDokumenti},
        {"DefDokumentZapisnikOOdobrenomPopustuID",
         "Inicijalni dokument zapisnika o odobrenom popustu:", VrstaPolja::Sifra, kDokumenti},
        {"DefDokumentTransakcijskiID", "Inicijalni dokument krajnja potrošnja - Transakcijski:",
         VrstaPolja::Sifra, kDokumentiTransakcijski},
        {"RobnoNeNoviRacunAkoImaOtvorenih", "Ne dozvoli izdavanje novih računa ako ima otvorenih računa",
         VrstaPolja::DaNe},
        {"NeKontrolirajSistemskoVrijeme", "Ne kontroliraj sistemski datum i vrijeme", VrstaPolja::DaNe}}},
      {"Parametri za ispis QR koda:",
       {{"QRKodSirinaA4", "Širina QR koda na A4 papiru: (piksela)", VrstaPolja::Broj},
        {"QRKodSirinaPOS", "Širina QR koda na POS printeru u HTML-u: (piksela)", VrstaPolja::Broj}}}}},
    {"POS",
     {{"POS uvoz i izvoz podataka:",
       {{"POSOgraniciIzvozNaDokumenteOznaceneZaIzvoz",
         "Ograniči izvoz podataka na dokumente označene za izvoz", VrstaPolja::DaNe},
        {"POSDefPutanjaZaPrijenosPodataka",
         "Pretpostavljena putanja za prijenos podataka:", VrstaPolja::Tekst},
        {"POSDefPoslovnaJedinicaZaPrijenosPodatakaID",
         "Pretpostavljena poslovna jedinica za prijenos podataka:", VrstaPolja::Sifra, kJedinice},
        {"POSDefPutanjaZaPrijenosPodatakaUSB",
         "Pretpostavljena putanja do USB memorije za prijenos:", VrstaPolja::Tekst}}},
      {"",
       {{"POSDefIskljuciPrikazStorniranihRacuna",
         "Isključen prikaz storniranih računa kod salda/zaključka blagajne", VrstaPolja::DaNe}}},
      {"Ostalo:",
       {{"POSZadnjiSatZaIzdavanjeRacunaSljedecegDana",
         "Izdavanje računa sljedećeg dana dozvoljeno do: sati [0-23]", VrstaPolja::Broj},
        {"POSNovaFormaZaUnosPoPozicijama", "Nova forma za unos po pozicijama", VrstaPolja::DaNe},
        {"POSPrikazNaCijeliEkran", "Prikaz zaslona na cijeli ekran", VrstaPolja::DaNe},
        {"POSProvjeraAktivnihPozicija", "Provjera aktivnih pozicija", VrstaPolja::DaNe}}},
      {"Automatsko slanje emaila pri izradi salda i zaključka blagajne:",
       {{"POSBlagajnaEmailZaSaldoZakljucak", "E-mail na koji se šalje:", VrstaPolja::Tekst},
        {"POSBlagajnaZakljucakSaljiNaEmail", "Šalji zaključak blagajne na e-mail", VrstaPolja::DaNe},
        {"POSBlagajnaSaldoSaljiNaEmail", "Šalji saldo blagajne na e-mail", VrstaPolja::DaNe}}},
      {"Izdavanje računa:",
       {{"IzdavanjeRacunaSamoPrijavljenimDjelatnicima", "Izdavanje računa samo prijavljenim djelatnicima",
         VrstaPolja::DaNe}}}}},
    {"KeksPay", {}},
    {"Obrtnici",
     {{"",
       {{"ObrtniciDatumPDVPoIzdanimPrimljenimRacunima",
         "Datum od kada se PDV obračunava temeljem izdanih/primljenih računa:", VrstaPolja::Datum},
        {"NeKoristi_IX_ObrtniciZaglavljaRadnaOrg",
         "Ne koristi unikatni indeks IX_ObrtniciZaglavljaRadnaOrg u tablici PostavkeOpce",
         VrstaPolja::DaNe}}}}},
    {"Ostalo",
     {{"Nadogradnja baze i Welmoa (format: [gg.mm.dd.hhmi]):",
       {{"VerzijaBaze", "Verzija baze:", VrstaPolja::Tekst},
        {"VerzijaWelmoa", "Verzija Welmoa:", VrstaPolja::Tekst}}},
      {"",
       {{"DatumAktiviranjaNovogKontnogPlana", "Datum aktiviranja novog kontnog plana:", VrstaPolja::Datum},
        {"InitPrikazMalihIkona", "Prikaži male ikone", VrstaPolja::DaNe}}},
      {"Zadnje verzije Welmoa po modulima (format: [gg.mm.dd.hhmi]):",
       {{"ZadnjaVerzijaWelmoaRobno", "Verzija Robnog:", VrstaPolja::Tekst},
        {"ZadnjaVerzijaWelmoaUgostiteljstvo", "Verzija Ugostiteljstva:", VrstaPolja::Tekst},
        {"ZadnjaVerzijaWelmoaKnjigovodstvo", "Verzija Knjigovodstva:", VrstaPolja::Tekst}}},
      {"",
       {{"ProvjeravajTrigere", "Stalno provjeravaj okidanje trigera", VrstaPolja::DaNe},
        {"DravikWebServisAktivan", "Dravik web servis aktivan", VrstaPolja::DaNe}}},
      {"Recepcija:",
       {{"RecepcijaNoviPrikazStatusaSoba", "Novi prikaz statusa soba", VrstaPolja::DaNe},
        {"BoravisnaPristojbaID", "Boravišna pristojba:", VrstaPolja::Sifra, kRoba},
        {"PredujamID", "Predujam:", VrstaPolja::Sifra, kRoba},
        {"AutoeVisitorPrijava", "Automatska prijava na eVisitor", VrstaPolja::DaNe}}}}},
    {"Http server",
     {{"Welmo web obavjesti:",
       {{"IskljuciSlanjeObavjestiWelmoWeb", "Isključi slanje obavjesti na Welmo web servis",
         VrstaPolja::DaNe}}}}},
    {"IP povezivanje sa bazom", {}},
};

// The one column of the ERP settings row.
const QList<PoljePostavke> kPoljaERP = {{"KW_ERP", "KW-ERP uključi funkcionalnost", VrstaPolja::DaNe}};

// Collects the columns of the PostavkeOpce row in a fixed order: backup groups, restore path, then
// the pages. Loading and filling use separate calls, and their values line up by position only
// because the order is the same each time. kPoljaERP stays out because it belongs to another
// table, and EMail_Pass because it is handled by hand.
QList<PoljePostavke> svaPolja() {
    QList<PoljePostavke> r;
    for (const auto& g : kGrupeBackupa)
        r += g.polja;
    r += kPoljaVracanja;
    for (const Stranica& s : kStranice)
        for (const Grupa& g : s.grupe)
            r += g.polja;
    return r;
}

// The settings-file sections the form writes, each by its own button; the page they sit on.
const struct {
    // Must equal the naslov of an entry in kStranice exactly; a section that matches no page is
    // never built. Several sections may name one page, as the two for "Http server" do, and they
    // appear in the order given here.
    const char* stranica;
    const char* naslov;
    // Section name in the settings file, and the tail of the write button's object name.
    const char* sekcija;
    QList<PoljeSekcije> polja;
    // Text for the program log when the write fails; it is not shown to the user.
    const char* greska;
    const char* gumb;
} kSekcije[] = {
    {"Izvoz / uvoz podataka",
     "Podaci FTP servera klijenta za prijenos podataka:",
     "FTPPrijenos",
     {{"Host", "Adresa servera", VrstaPolja::Tekst, "192.168.1.100"},
      {"Username", "Korisničko ime:", VrstaPolja::Tekst, "FTP_User"},
      {"Password", "Lozinka:", VrstaPolja::Tekst, "", true},
      {"Port", "TCP port", VrstaPolja::Broj, "21"},
      {"Passive", "Pasivni mod konekcije", VrstaPolja::DaNe, "1"}},
     "FTP postavke nisu upisane",
     "Upiši sekciju [FTPPrijenos] u POSTAVKE.INI"},
    {"Izvoz / uvoz podataka",
     "Podaci Welmo service narudžbi:",
     "Narudzbe",
     {{"username", "Naziv korisnika:", VrstaPolja::Tekst, ""},
      {"poslovnajedinica", "Poslovna jedinica:", VrstaPolja::Tekst, ""}},
     "Postavke za narudžbe nisu upisane",
     "Upiši sekciju [Narudzbe] u POSTAVKE.INI"},
    {"KeksPay",
     "POS KeksPay:",
     "KeksPay",
     {{"Passive", "Nije aktivno", VrstaPolja::DaNe, "0"}},
     "KeksPay postavke nisu upisane",
     "Upiši sekciju [KeksPay] u POSTAVKE.INI"},
    {"Http server",
     "Podaci POS Http servera:",
     "POSHttpServer",
     {{"Active", "Http server aktivan", VrstaPolja::DaNe, "0"},
      {"Port", "TCP port", VrstaPolja::Broj, "5055"},
      {"Adresa", "Adresa na kojoj server sluša (127.0.0.1 = samo ovo računalo):", VrstaPolja::Tekst,
       "127.0.0.1"},
      {"TLS", "Šifrirana veza (HTTPS s certifikatom web servera)", VrstaPolja::DaNe, "0"}},
     "POS Http server postavke nisu upisane",
     "Upiši sekciju [POSHttpServer] u POSTAVKE.INI"},
    {"Http server",
     "Podaci web servera:",
     "WebServer",
     {{"Active", "Web server aktivan", VrstaPolja::DaNe, "0"},
      {"Port", "TCP port", VrstaPolja::Broj, "8081"}},
     "Web server postavke nisu upisane",
     "Upiši sekciju [WebServer] u POSTAVKE.INI"},
    {"IP povezivanje sa bazom",
     "Podaci za slanje IP adrese baze na welmo web servis:",
     "UpdateIpAdreseBaze",
     {{"Email", "Email:", VrstaPolja::Tekst, ""},
      {"IntervalOsvjezavanjaUSekundama",
       "Interval provjere u sekundama (0 ili prazno = isključeno):", VrstaPolja::Broj, "1000"}},
     "KW Welmo service postavke nisu upisane",
     "Upiši sekciju [UpdateIpAdreseBaze] u POSTAVKE.INI"},
    {"IP povezivanje sa bazom",
     "Podaci za dohvat IP adrese baze sa welmo web servisa:",
     "DatabaseIpAdresa",
     {{"LoginNameIpAdresa", "Email:", VrstaPolja::Tekst, ""},
      {"LoginPortIpAdresa", "Port:", VrstaPolja::Broj, "5055"},
      {"ConnectIpAdresa", "Povezivanje preko ip adrese", VrstaPolja::DaNe, "0"},
      {"KWWelmoApiRootUrl", "Welmo api root url:", VrstaPolja::Tekst, "https://api.welmo.hr/"}},
     "KW Welmo service postavke za povezivanje baze nisu upisane",
     "Upiši sekciju [DatabaseIpAdresa] u POSTAVKE.INI"},
};

// "<<" on the fiscalization page: the tax administration's services and the usual time-outs.
const struct {
    // Matched against the columns of svaPolja; an entry that matches none is skipped without a
    // message.
    const char* stupac;
    // Held as text whatever the kind of field; btnFiskalneZadanoClick turns it into a boolean for
    // yes/no fields, where only "1" means yes.
    const char* vrijednost;
} kFiskalneZadano[] = {
    {"FisSOAP_Timeout", "8500"},
    {"FisSOAP_URL", "https://cis.porezna-uprava.hr:8449/FiskalizacijaService"},
    {"FisSOAP_Port", "8449"},
    {"FisSOAP_Action", "FiskalizacijaService"},
    {"FisSOAP_Timeout_Test", "6000"},
    {"FisSOAP_URL_Test", "https://cistest.apis-it.hr:8449/FiskalizacijaServiceTest"},
    {"FisSOAP_Port_Test", "8449"},
    {"FisSOAP_Action_Test", "FiskalizacijaServiceTest"},
    {"FisAdresaRutera", "192.168.1.1"},
    {"FisTrenutnoArhiviranjeXMLuZIP", "1"},
    {"FisTimeoutZatvaranjaForme", "2000"},
    {"FisTimeoutStatusa", "10000"},
};

// The folders with a "..." button that picks one.
const char* const kMapeSGumbom[] = {
    "PutanjaBackupDatotekeNaSQLServeruLokalna", "PutanjaBackupDatotekeNaSQLServeruMrezna",
    "PutanjaZaBackupPoZakljuckuBlagajne",       "PutanjaZaBackupPoZakljuckuBlagajne2",
    "PutanjaZaZadnjiBackupPoZakljuckuBlagajne", "POSDefPutanjaZaPrijenosPodataka",
    "POSDefPutanjaZaPrijenosPodatakaUSB"};

// The last program version taken per module family, each with "<" and "X".
const char* const kVerzijeModula[] = {"ZadnjaVerzijaWelmoaRobno", "ZadnjaVerzijaWelmoaUgostiteljstvo",
                                      "ZadnjaVerzijaWelmoaKnjigovodstvo"};

// The field's box in a row with buttons beside it.
void dodajGumbeUzPolje(QFormLayout* fl, QWidget* polje, const QList<QPushButton*>& gumbi) {
    // Stays or becomes -1 when the widget is not a direct item of this layout. A box already moved
    // into a button row is such a case, so a second call for it leaves the form as it is.
    int red = -1;
    QFormLayout::ItemRole uloga;
    fl->getWidgetPosition(polje, &red, &uloga);
    if (red < 0)
        return;
    // The label is noted now because its layout item is deleted below. A field without a label in
    // the label column gives null here and is put back with an empty one.
    QLayoutItem* natpis = fl->itemAt(red, QFormLayout::LabelRole);
    QWidget* natpisW = natpis ? natpis->widget() : nullptr;
    // takeRow hands the row's items over and leaves the widgets alive; removeRow would delete the
    // box and its label as well.
    const QFormLayout::TakeRowResult stari = fl->takeRow(red);
    // Deletes only the layout items that wrapped the widgets. The widgets themselves go on living
    // and are placed again below.
    delete stari.labelItem;
    delete stari.fieldItem;
    auto* h = new QHBoxLayout;
    h->addWidget(polje, 1);
    for (QPushButton* b : gumbi)
        h->addWidget(b);
    // Goes back in at the same row number, so the fields below keep their places: a box taken from
    // row 2 returns to row 2 with its buttons at the right.
    if (natpisW)
        fl->insertRow(red, natpisW, h);
    else
        fl->insertRow(red, QString(), h);
}

// Picks the settings row without knowing its ID. There is no ORDER BY, so it relies on the table
// holding one row. On an empty table the subquery yields NULL, the comparison is never true and an
// UPDATE with this condition changes nothing.
const QString kRedak = QStringLiteral("ID = (SELECT ID FROM PostavkeOpce LIMIT 1)");
// Same pattern for the ERP row, which the constructor makes before it first uses this condition.
const QString kRedakERP = QStringLiteral("ID = (SELECT ID FROM PostavkeOpceERP LIMIT 1)");

} // namespace

// The order matters: boxes are built first, then filled from the database, then disabled by
// rights, and the ERP row is made before it is read. stranice_ and stranicaEmail_ are set here for
// btnPotvrdiClick, which uses them to lead the user to the page with a wrong entry.
TfrmPostavkeOpce::TfrmPostavkeOpce(QWidget* owner, ado::TADOConnection& conn) : QDialog(owner), conn_(conn) {
    setObjectName("frmPostavkeOpce");
    setWindowTitle(QStringLiteral("Postavke opće"));
    resize(760, 560);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Podešavanje postavki koje se odnose na sve korisnike"), this));
    auto* stranice = new QTabWidget(this);
    l->addWidget(stranice, 1);

    auto* backup = new QWidget;
    auto* bl = new QVBoxLayout(backup);
    bl->addWidget(new QLabel(QStringLiteral("Mape u kojima se čuvaju sigurnosne kopije:")));
    // Rows are filled by OsvjeziPopisBackupLokacija, which keeps the matching IDs in lokacijeID_.
    // Sorting the grid by itself would break that pairing.
    grdLokacije = new QTableWidget(0, 3);
    grdLokacije->setObjectName("grdLokacije");
    grdLokacije->setHorizontalHeaderLabels({"Mapa", "Broj kopija", "Automatski"});
    grdLokacije->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdLokacije->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLokacije->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is only a view; a location is changed through the buttons below, which work on the
    // database.
    grdLokacije->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bl->addWidget(grdLokacije, 1);
    auto* gumbiLokacija = new QHBoxLayout;
    // Pairs each caption with its handler as a member pointer, so the three buttons share one
    // connection. The handler is captured by value because the loop variable is gone when the
    // click comes.
    for (auto [natpis, radnja] : {std::pair{"&Dodaj", &TfrmPostavkeOpce::btnDodajClick},
                                  std::pair{"&Izmijeni", &TfrmPostavkeOpce::btnIzmijeniClick},
                                  std::pair{"&Obriši", &TfrmPostavkeOpce::btnObrisiClick}}) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        connect(b, &QPushButton::clicked, this,
                [this, radnja = radnja] { framework::Guard([&] { (this->*radnja)(); }); });
        gumbiLokacija->addWidget(b);
    }
    gumbiLokacija->addStretch();
    bl->addLayout(gumbiLokacija);
    for (const auto& g : kGrupeBackupa) {
        auto* grupa = new QGroupBox(QString::fromUtf8(g.naslov));
        auto* fl = new QFormLayout(grupa);
        DodajPolja(fl, g.polja);
        PoveziPomocPolja(fl, PomocOpcihPostavki());
        // Must follow DodajPolja, since it looks the boxes up by name inside this group's widget
        // in order to set buttons beside them.
        dodajGumbe(fl, g.naslov);
        bl->addWidget(grupa);
    }
    // Has to stay the first tab: btnPotvrdiClick goes to index 0 when backup paths clash.
    stranice->addTab(backup, QStringLiteral("&Izrada sigurnosne kopije"));

    auto* vracanje = new QWidget;
    auto* fv = new QFormLayout(vracanje);
    DodajPolja(fv, kPoljaVracanja);
    stranice->addTab(vracanje, QStringLiteral("&Vraćanje sigurnosne kopije"));

    // Only the database owner sees the FTP section, the ERP switch and the web notices.
    const bool vlasnik = framework::UidKorisnika(conn_) == 1;
    // The fiscalization page is shown when the user has at least one Prava row with this flag;
    // with no such row the count is 0 and the tab is hidden.
    const bool fiskalnaPrava =
        conn_
            .ExecuteScalar("SELECT count(*) FROM Prava WHERE VazniMaticniIFiskalniPodaci = 1 AND UserID = " +
                           QString::number(framework::UidKorisnika(conn_)))
            .toInt() > 0;
    for (const Stranica& st : kStranice) {
        auto* stranica = new QWidget;
        auto* sl = new QVBoxLayout(stranica);
        for (const Grupa& g : st.grupe) {
            // Holder of the group's form layout; both branches below replace the starting value
            // with a widget of the group's own.
            QWidget* okvir = stranica;
            // Tests the first character, so an empty title means no frame.
            if (*g.naslov) {
                auto* grupa = new QGroupBox(QString::fromUtf8(g.naslov));
                // Hiding affects only the display. The group's column is still in svaPolja, so its
                // value is loaded and passed on for saving like the others.
                if (QByteArray(g.naslov) == "Welmo web obavjesti:")
                    grupa->setVisible(vlasnik);
                okvir = grupa;
            } else {
                // A separate widget is needed because the page already has its own layout and a
                // widget can hold only one. It also keeps the name lookups in dodajGumbe within
                // this group.
                okvir = new QWidget;
            }
            auto* fl = new QFormLayout(okvir);
            // The connection is passed here because these pages contain fields whose choices come
            // from a SELECT; the backup and restore fields have none.
            DodajPolja(fl, g.polja, &conn_);
            PoveziPomocPolja(fl, PomocOpcihPostavki());
            dodajGumbe(fl, g.naslov);
            // The password box is created only when this title is met, yet edtLozinka is used
            // later in the constructor and in btnPotvrdiClick without a test. The title here and
            // in kStranice must therefore stay the same.
            if (QByteArray(g.naslov) == "Podaci o izlanom e-mailu:") {
                // Opens empty even when a password is stored, and nothing in this dialog puts the
                // stored one into it.
                edtLozinka = new QLineEdit;
                edtLozinka->setObjectName("edtEMailLozinka");
                edtLozinka->setEchoMode(QLineEdit::Password);
                auto* prikazi = new QPushButton(QStringLiteral("Prikaži"));
                connect(prikazi, &QPushButton::clicked, this, [this, prikazi] {
                    // The state is read before it is flipped, so that the caption names the next
                    // action: after the first click the text is visible and the button says
                    // "Sakrij".
                    const bool skriveno = edtLozinka->echoMode() == QLineEdit::Password;
                    edtLozinka->setEchoMode(skriveno ? QLineEdit::Normal : QLineEdit::Password);
                    prikazi->setText(skriveno ? QStringLiteral("Sakrij") : QStringLiteral("Prikaži"));
                });
                auto* red = new QHBoxLayout;
                red->addWidget(edtLozinka, 1);
                red->addWidget(prikazi);
                fl->addRow(QStringLiteral("Lozinka:"), red);
            }
            sl->addWidget(okvir);
        }
        // Adds the sections of this page below its column groups, going through the whole table
        // for each page.
        for (const auto& sek : kSekcije) {
            if (QByteArray(sek.stranica) != st.naslov)
                continue;
            const QString sekcija = QString::fromLatin1(sek.sekcija);
            auto* grupa = new QGroupBox(QString::fromUtf8(sek.naslov));
            auto* fl = new QFormLayout(grupa);
            // Both the group box and the section name go along, since keys repeat: "Active" and
            // "Port" occur in both sections of the "Http server" page and must not be mixed up.
            DodajPoljaSekcije(fl, sekcija, sek.polja);
            UcitajSekciju(grupa, sekcija, sek.polja);
            auto* upisi = new QPushButton(QString::fromUtf8(sek.gumb));
            // For example "btnUpisiFTPPrijenos"; being built from the section name, it is unique
            // only while each section appears once in the table.
            upisi->setObjectName("btnUpisi" + sekcija);
            const QList<PoljeSekcije> polja = sek.polja;
            const QString greska = QString::fromUtf8(sek.greska);
            // Writes this section alone, at the moment of the click. btnPotvrdiClick does not
            // write sections, so edits here are lost if the dialog is confirmed without pressing
            // this button. The group pointer stays usable because the button is a child of that
            // group.
            connect(upisi, &QPushButton::clicked, this, [grupa, sekcija, polja, greska] {
                // The user sees no message either way; a failure goes to the program log.
                if (!UpisiSekciju(grupa, sekcija, polja))
                    shell::ZapisiDogadaj("Postavke", greska);
            });
            fl->addRow(upisi);
            if (sekcija == "Narudzbe")
                fl->addRow(GumbPomoci(PomocNarudzbi(), "btnPomocNarudzbe"));
            // For everyone but the owner the section is built and loaded but not shown, and its
            // write button is hidden with it.
            if (sekcija == "FTPPrijenos")
                grupa->setVisible(vlasnik);
            sl->addWidget(grupa);
        }
        // This switch lives in PostavkeOpceERP, so it is built outside kStranice and loaded and
        // saved by separate calls with kPoljaERP.
        if (QByteArray(st.naslov) == "Ostalo") {
            auto* erp = new QGroupBox(QStringLiteral("KW-ERP:"));
            DodajPolja(new QFormLayout(erp), kPoljaERP);
            erp->setVisible(vlasnik);
            sl->addWidget(erp);
        }
        sl->addStretch();
        auto* klizno = new QScrollArea;
        // Lets the page follow the width of the tab and scroll only when it is too tall; otherwise
        // it would keep its own size inside the scroll area.
        klizno->setWidgetResizable(true);
        klizno->setWidget(stranica);
        // The index is taken from addTab instead of being fixed: the backup tabs are 0 and 1, the
        // report page 2, and so the e-mail page is 3 with the present table. Adding a page before
        // it needs no change elsewhere.
        const int indeks = stranice->addTab(klizno, QString::fromUtf8(st.naslov));
        if (QByteArray(st.naslov) == "Fiskalizacija")
            stranice->setTabVisible(indeks, fiskalnaPrava);
        if (QByteArray(st.naslov) == "E-mail")
            stranicaEmail_ = indeks;
    }
    stranice_ = stranice;

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    // Drops the edits in the boxes. Backup locations added, changed or deleted and sections
    // already written remain.
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the pages are built, because the boxes that receive the values must exist. Both
    // svaPolja calls give the same order, so value i belongs to field i.
    PostaviVrijednosti(this, svaPolja(), UcitajPostavke(conn_, "PostavkeOpce", kRedak, svaPolja()));
    // Where the e-mail password and the fiscal requests go is changed only by those who may
    // change the stored credentials: for everyone else those boxes are off and left unsaved.
    QStringList stupci{QStringLiteral("EMail_Pass")};
    // Asks about the password and the ordinary columns in one call.
    for (const PoljePostavke& p : svaPolja())
        stupci << QString::fromLatin1(p.stupac);
    // Kept for as long as the dialog lives, because btnPotvrdiClick uses the same list to leave
    // these columns out of the save.
    bezPrava_ = framework::StupciBezPravaPromjene(conn_, "PostavkeOpce", stupci);
    for (const PoljePostavke& p : svaPolja())
        if (bezPrava_.contains(QString::fromLatin1(p.stupac), Qt::CaseInsensitive))
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(p.stupac))) {
                w->setEnabled(false);
                w->setToolTip(framework::kBezPravaNaTajne);
            }
    // Unlike the loop above, this test is case-sensitive, so it relies on the list holding the
    // name in lower case.
    if (bezPrava_.contains(QStringLiteral("email_pass"))) {
        // A disabled box also stays empty, and an empty box makes btnPotvrdiClick skip the
        // password UPDATE.
        edtLozinka->setEnabled(false);
        edtLozinka->setToolTip(framework::kBezPravaNaTajne);
    }
    // The e-invoice and ERP settings rows are made on first opening; the form opens anyway.
    try {
        // Inserts only into an empty table: the first opening makes one row with a new ID, and
        // later openings insert nothing.
        conn_.Execute("INSERT INTO PostavkeOpceERacuni (ID) SELECT gen_random_uuid() WHERE NOT EXISTS "
                      "(SELECT 1 FROM PostavkeOpceERacuni)");
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pridmMain.qPostavkeOpceERacuni.Insert/Post:\r\n") +
                               QString::fromUtf8(e.what()));
    }
    try {
        // Runs before the ERP values are loaded just below, as kRedakERP matches nothing until a
        // row exists. It has a try of its own, so a failure with the e-invoice row does not
        // prevent it.
        conn_.Execute("INSERT INTO PostavkeOpceERP (ID) SELECT gen_random_uuid() WHERE NOT EXISTS "
                      "(SELECT 1 FROM PostavkeOpceERP)");
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pridmMain.qPostavkeOpceERP: \r\n") +
                               QString::fromUtf8(e.what()));
    }
    PostaviVrijednosti(this, kPoljaERP, UcitajPostavke(conn_, "PostavkeOpceERP", kRedakERP, kPoljaERP));
    OsvjeziPopisBackupLokacija();
}

// The buttons of a group beside or below its fields.
void TfrmPostavkeOpce::dodajGumbe(QFormLayout* fl, const QByteArray& grupa) {
    // Makes a narrow button. The action is a generic parameter stored by value, since it is called
    // long after this function has returned.
    const auto gumb = [this](const QString& natpis, const QString& naziv, const QString& savjet,
                             auto radnja) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(naziv);
        b->setToolTip(savjet);
        b->setFixedWidth(36);
        connect(b, &QPushButton::clicked, this, [radnja] { framework::Guard(radnja); });
        return b;
    };
    if (grupa == "Postavke za PRODUKCIJU:") {
        auto* h = new QHBoxLayout;
        h->addWidget(gumb("<<", "btnFiskalneZadano", QStringLiteral("Upisivanje predodređenih vrijednosti"),
                          [this] { btnFiskalneZadanoClick(); }));
        QPushButton* pomoc = GumbPomoci(funkcije::DohvatiPomocZaFiskalizaciju(), "btnPomocFiskalizacija");
        pomoc->setToolTip(QStringLiteral("Pregled postavki za fiskalizaciju"));
        h->addWidget(pomoc);
        h->addStretch();
        fl->addRow(h);
    } else if (fl->parentWidget()->findChild<QWidget*>("EMailServer") &&
               !fl->parentWidget()->findChild<QWidget*>("btnInfoSMTP")) {
        // The providers' SMTP servers and ports.
        auto* info = new QPushButton(QStringLiteral("Info"));
        // The branch condition looks for this very name, so a group that already has the button
        // does not get another.
        info->setObjectName(QStringLiteral("btnInfoSMTP"));
        info->setToolTip(QStringLiteral("Podaci o SMTP serverima i portovima providera"));
        connect(info, &QPushButton::clicked, this, [this] {
            framework::Guard([this] {
                // Lives on the stack for the length of the modal call, so there is nothing to
                // release afterwards.
                TfrmInfoEmailSMTP dlg(this);
                framework::ShowModal(dlg);
            });
        });
        fl->addRow(info);
    } else if (grupa == "Parametri za ispis QR koda:") {
        fl->addRow(GumbPomoci(PomocQRKoda(), "btnPomocQRKod"));
    } else if (grupa == "Zadnje verzije Welmoa po modulima (format: [gg.mm.dd.hhmi]):") {
        // Gives each version box two buttons that share one handler: "<" passes the running
        // program's version, "X" passes an empty string to clear the box.
        for (const char* stupac : kVerzijeModula) {
            const QString s = QString::fromLatin1(stupac);
            if (QWidget* polje = fl->parentWidget()->findChild<QWidget*>(s))
                dodajGumbeUzPolje(
                    fl, polje,
                    {gumb("<", "btnVerzija" + s, QStringLiteral("Upis tekuće verzija Welmoa"),
                          [this, s] { btnVerzijaClick(s, QCoreApplication::applicationVersion()); }),
                     gumb("X", "btnIsprazni" + s, QStringLiteral("Isprazni podatak"),
                          [this, s] { btnVerzijaClick(s, QString()); })});
        }
    }
    // Tried for the whole list on each group; names not found inside the group are skipped. The
    // first backup group thus gets two buttons and the second three. The lookup needs the exact
    // name, so the path ending in "2" is not confused with the one without it.
    for (const char* stupac : kMapeSGumbom) {
        const QString s = QString::fromLatin1(stupac);
        if (QWidget* polje = fl->parentWidget()->findChild<QWidget*>(s))
            dodajGumbeUzPolje(fl, polje,
                              {gumb("...", "btnMapa" + s, QString(), [this, s] { btnMapaClick(s); })});
    }
    // The group has no title, so it is recognised by one of its columns.
    if (grupa.isEmpty() &&
        fl->parentWidget()->findChild<QWidget*>("NeKoristi_IX_ObrtniciZaglavljaRadnaOrg")) {
        fl->addRow(GumbPomoci(PomocObrtnika(), "btnPomocObrtnici"));
    }
}

// "...": a folder picked (the data folder proposed) goes into the column, unless refused.
void TfrmPostavkeOpce::btnMapaClick(const QString& stupac) {
    // Only the starting folder of the choice; it is not written anywhere unless the user picks it.
    const QString pocetak = framework::izvjestaj::reportEnvironment().saveFolder();
    // When IzborMape is set it answers in place of the system's folder dialog, with the same
    // meaning: an empty result is a cancelled choice.
    const QString mapa = IzborMape
                             ? IzborMape(pocetak)
                             : QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), pocetak);
    // Cancelled, so the box keeps its present path.
    if (mapa.isEmpty())
        return;
    // The check returns the reason for a refusal, and an empty text means the folder is accepted.
    if (const QString odbijeno = ProvjeriOdabranuMapu(stupac, mapa); !odbijeno.isEmpty()) {
        framework::ShowMessage(odbijeno);
        return;
    }
    // Changes the box alone; the path reaches the database with btnPotvrdiClick. The lookup
    // expects a line edit, so a column added to kMapeSGumbom has to be a text field.
    findChild<QLineEdit*>(stupac)->setText(mapa);
}

// Joins svaPolja with kFiskalneZadano by column name and puts the matches into the boxes,
// replacing what is there. Nothing is stored until the dialog is confirmed, and fiscal fields
// without a default, such as FisSOAP_CAFile, keep their content.
void TfrmPostavkeOpce::btnFiskalneZadanoClick() {
    QList<PoljePostavke> polja;
    QList<QVariant> vrijednosti;
    for (const PoljePostavke& p : svaPolja())
        for (const auto& z : kFiskalneZadano)
            if (QByteArray(p.stupac) == z.stupac) {
                // The two lists grow together, so that each value stands at its field's position.
                polja << p;
                // A yes/no field needs a boolean: "1" for FisTrenutnoArhiviranjeXMLuZIP becomes
                // true, while "8500" for a time-out stays text.
                vrijednosti << (p.vrsta == VrstaPolja::DaNe ? QVariant(QByteArray(z.vrijednost) == "1")
                                                            : QVariant(QString::fromUtf8(z.vrijednost)));
            }
    PostaviVrijednosti(this, polja, vrijednosti);
}

// Fills or clears one version box without saving it. An empty version clears the box directly,
// because VerzijaZaModul would turn it into "00.00.00.0000".
void TfrmPostavkeOpce::btnVerzijaClick(const QString& stupac, const QString& verzijaPrograma) {
    if (auto* e = findChild<QLineEdit*>(stupac))
        e->setText(verzijaPrograma.isEmpty() ? QString() : VerzijaZaModul(verzijaPrograma));
}

QString VerzijaZaModul(const QString& verzijaPrograma) {
    const QStringList d = verzijaPrograma.split('.');
    const auto dio = [&](int i, int sirina) {
        // A missing or non-numeric part counts as 0, so "24.3" gives "24.03.00.0000". The width
        // only pads and never cuts: a first part of 2024 stays four digits long.
        return QStringLiteral("%1").arg(d.value(i).toInt(), sirina, 10, QLatin1Char('0'));
    };
    return dio(0, 2) + '.' + dio(1, 2) + '.' + dio(2, 2) + '.' + dio(3, 4);
}

// Rebuilds the grid from the database; called on opening and after each accepted change.
void TfrmPostavkeOpce::OsvjeziPopisBackupLokacija() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Mapa, Broj, Automatski FROM PostavkeBackup ORDER BY Mapa");
    q.Open();
    // The grid and the ID list are emptied together and filled in the same loop, so that row r of
    // one always belongs to entry r of the other.
    grdLokacije->setRowCount(0);
    lokacijeID_.clear();
    for (; !q.Eof(); q.Next()) {
        const int r = grdLokacije->rowCount();
        grdLokacije->insertRow(r);
        grdLokacije->setItem(r, 0, new QTableWidgetItem(q.FieldByName("Mapa").AsString()));
        auto* broj = new QTableWidgetItem(q.FieldByName("Broj").AsString());
        broj->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdLokacije->setItem(r, 1, broj);
        // Only the value 1 reads as "Da"; other values are shown as "Ne".
        grdLokacije->setItem(
            r, 2, new QTableWidgetItem(q.FieldByName("Automatski").AsInteger() == 1 ? "Da" : "Ne"));
        // The ID is not visible in the grid; editing and deleting take it from here by row number.
        lokacijeID_.append(q.FieldByName("ID").AsString());
    }
}

// Serves both adding, where the ID is empty, and editing. The list is read again only when the
// inner dialog was accepted, so a cancelled one leaves the grid and its selection alone.
void TfrmPostavkeOpce::urediLokaciju(const QString& id) {
    TfrmPostavkeBackup d(this, conn_, id);
    if (framework::ShowModal(d) == QDialog::Accepted)
        OsvjeziPopisBackupLokacija();
}

void TfrmPostavkeOpce::btnDodajClick() {
    urediLokaciju(QString());
}

void TfrmPostavkeOpce::btnIzmijeniClick() {
    // currentRow is -1 when no row is current, for instance in an empty list; the click then does
    // nothing.
    const int r = grdLokacije->currentRow();
    if (r >= 0 && r < lokacijeID_.size())
        urediLokaciju(lokacijeID_[r]);
}

// Deletes straight from the database after a confirmation, independently of the outer dialog's
// buttons.
void TfrmPostavkeOpce::btnObrisiClick() {
    const int r = grdLokacije->currentRow();
    if (r < 0 || r >= lokacijeID_.size())
        return;
    if (!framework::AskedYes(QStringLiteral("Želite obrisati ovu postavku?")))
        return;
    // The ID is held as text, so it is quoted and cast to match the uuid column.
    conn_.Execute("DELETE FROM PostavkeBackup WHERE ID = " + rtl::QuotedStr(lokacijeID_[r]) + "::uuid");
    OsvjeziPopisBackupLokacija();
}

// Works in a fixed order: path and address checks first, before anything is written, then the two
// settings rows, then the password, and last the check of the secure connection, which needs the
// stored password. Each early return leaves the dialog open.
void TfrmPostavkeOpce::btnPotvrdiClick() {
    QList<PoljePostavke> polja;
    // Leaves out the columns the user may not change, so their stored values are not touched by
    // this save.
    for (const PoljePostavke& p : svaPolja())
        if (!bezPrava_.contains(QString::fromLatin1(p.stupac), Qt::CaseInsensitive))
            polja << p;
    const QList<QVariant> vrijednosti = ProcitajVrijednosti(this, polja);
    // Looks a value up by column. A column left out for lack of rights gives an invalid QVariant,
    // which reads as empty text or false, so the checks below pass over it.
    auto vrijednost = [&](const char* stupac) {
        for (int i = 0; i < polja.size(); ++i)
            if (QByteArray(polja[i].stupac) == stupac)
                return vrijednosti[i];
        return QVariant();
    };

    // Gathers the five folders of the settings row, to be compared together with the locations in
    // the grid.
    QStringList mapeOpce;
    for (const char* stupac :
         {"PutanjaBackupDatotekeNaSQLServeruLokalna", "PutanjaBackupDatotekeNaSQLServeruMrezna",
          "PutanjaZaBackupPoZakljuckuBlagajne", "PutanjaZaBackupPoZakljuckuBlagajne2",
          "PutanjaZaZadnjiBackupPoZakljuckuBlagajne"})
        mapeOpce << vrijednost(stupac).toString();
    QStringList lokacije;
    // Column 0 is the folder; it is read from the grid, which mirrors the table, so no new query
    // is needed.
    for (int r = 0; r < grdLokacije->rowCount(); ++r)
        lokacije << grdLokacije->item(r, 0)->text();
    if (!ProvjeriPutanjeBackupa(mapeOpce, lokacije)) {
        stranice_->setCurrentIndex(0);
        framework::ShowMessage(QStringLiteral("Jedna ili više mapa za backup imaju iste putanje, što nije "
                                              "dozvoljeno.\r\nProvjerite i ispravite ove putanje kako bi "
                                              "omogućili ispravan backup."));
        return;
    }
    // An empty sender address is allowed; only a filled one is checked, after trimming blanks at
    // its ends.
    const QString emailFrom = vrijednost("EMailAdresa").toString().trimmed();
    if (!emailFrom.isEmpty() && !funkcije::ProvjeriEMailAdresu(emailFrom)) {
        stranice_->setCurrentIndex(stranicaEmail_);
        findChild<QWidget*>("EMailAdresa")->setFocus();
        framework::ShowMessage(QStringLiteral("Neispravna e-mail from adresa [kartica E-mail]"));
        return;
    }
    // A row that cannot be saved is named with the reason; the form stays open with the edits.
    const auto spremi = [&](const char* poruka, const QString& tablica, const QString& redak,
                            const QList<PoljePostavke>& p, const QList<QVariant>& v) {
        // Turns an exception into a message and a false result, so that the caller can stop
        // without closing the dialog.
        try {
            SpremiPostavke(conn_, tablica, redak, p, v);
            return true;
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(poruka) + QString::fromUtf8(e.what()));
            return false;
        }
    };
    // The || stops at the first failure: when the general row cannot be saved, the ERP row is not
    // attempted. When only the ERP row fails, the call for the general row has already succeeded.
    if (!spremi("Greška pri dmMain.qPostavkeOpce.Post:\r\n", "PostavkeOpce", kRedak, polja, vrijednosti) ||
        !spremi("Greška pri dmMain.qPostavkeOpceERP.Post:\r\n", "PostavkeOpceERP", kRedakERP, kPoljaERP,
                ProcitajVrijednosti(this, kPoljaERP)))
        return;
    // The password is stored scrambled; an empty box keeps the stored one.
    if (!edtLozinka->text().isEmpty())
        conn_.Execute(
            "UPDATE PostavkeOpce SET EMail_Pass = " +
            rtl::QuotedStr(QString::fromLatin1(shell::SifrirajTekst(edtLozinka->text().toLatin1()))) +
            " WHERE " + kRedak);
    // Runs after the saves because the password may be either newly typed or stored earlier, and
    // the database now answers for both. A return from here keeps the dialog open but does not
    // take back the rows already written.
    if (vrijednost("EMail_SMTP_Secure").toBool()) {
        // coalesce turns a NULL password into an empty one, so both count as having none.
        const bool imaLozinku =
            !conn_.ExecuteScalar("SELECT coalesce(EMail_Pass, '') FROM PostavkeOpce WHERE " + kRedak)
                 .toString()
                 .isEmpty();
        if (vrijednost("EMail_User").toString().isEmpty() || !imaLozinku) {
            stranice_->setCurrentIndex(stranicaEmail_);
            framework::ShowMessage(
                QStringLiteral("Ako je označena Sigurna veza morate upisati Korisnika i Lozinku."));
            return;
        }
        const QString port = vrijednost("EMail_SMTP_Port").toString().trimmed();
        // 465 and 587 pass without a question. Another port, say 25, or an empty one has to be
        // confirmed, and answering no returns to the e-mail page.
        if (port != "465" && port != "587" &&
            !framework::AskedYes(
                QStringLiteral("Ako je označena Sigurna veza koriste se portovi 465 i 587.\r\n"
                               "Da li ste sigurni da želite koristiti port ") +
                port + "?")) {
            stranice_->setCurrentIndex(stranicaEmail_);
            return;
        }
    }
    // Reached only when the saves and checks have passed, so listeners are told about settings
    // that are already in the database.
    framework::shellHooks().OpcePostavkeSpremljene();
    accept();
}

} // namespace admin
