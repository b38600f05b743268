/*
 * Edits the business units of one organisation: a main list whose tabbed pages are generated from
 * a field table, with a detail grid of margin periods for the current unit. The constructor builds
 * queries and controls, FormShow opens the detail and hooks the partner lookup, and the dataset
 * events apply the checks of PravilaPoslovneJedinice and PeriodiPDV. A save passes qMainBeforePost
 * and then qMainAfterPost, or qMainPostError when the database refuses it. Controls without a
 * bound column are refreshed on each scroll of the main list, and the folder pickers write into
 * the current row, which the user then saves.
 */
#include "masterdata/TfrmPoslovneJedinice.h"

#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/KWFPodaciCertifikata.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TajniStupci.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/Upiti.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PeriodiPDV.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>

namespace masterdata {

namespace {

const char* const kPoste = "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj";
// The documents of automatic charging at the till: receipts at the sales price.
const char* const kPrimkePoProdajnoj =
    "SELECT d.ID, d.Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID "
    "= "
    "d.KlasaID WHERE k.Naziv = 'Primke po prodajnoj cijeni' ORDER BY d.Naziv";

// The services a reception proposes for its reservations and gives the stays imported from Rentl.
const char* const kUslugeSmjestaja =
    "SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba WHERE coalesce(Usluga, 0) = 1 ORDER BY Naziv";

// The unit's fields, page by page.
const Polje kPoljaJedinica[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Oznaka", "Oznaka:"},
    {"Općenito", "WebOznaka", "Web API oznaka:"},
    {"Općenito", "ERacunOznaka", "e-Račun oznaka:"},
    {"Općenito", "PovratnaNaknada", "Povratna naknada:", Vrsta::Zastavica},
    {"Općenito", "PoCijeniSaPDVom", "Po cijeni sa PDV-om:", Vrsta::Zastavica},
    {"Općenito", "PorezNaPotrosnju", "Porez na potrošnju:", Vrsta::Zastavica},
    {"Općenito", "PoNabavnojCijeni", "Po nabavnoj cijeni:", Vrsta::Zastavica},
    {"Općenito", "OsnovnaCijenaNaDvijeDecimale", "Osnovna cijena na 2 decimale:", Vrsta::Zastavica},
    {"Općenito", "Nabava", "Moduli: Nabava", Vrsta::Zastavica},
    {"Općenito", "Prodaja", "Prodaja", Vrsta::Zastavica},
    {"Općenito", "Skladisno", "Skladišno", Vrsta::Zastavica},
    {"Općenito", "Proizvodnja", "Proizvodnja", Vrsta::Zastavica},
    {"Općenito", "Servis", "Servis", Vrsta::Zastavica},
    {"Općenito", "MjestoTroskaID", "Mjesto troška:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Općenito", "DefFakturiraID", "Inicijalni djelatnik:", Vrsta::Lookup,
     "SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE isnull(NijeAktivan, 0) = 0 ORDER BY Ime", "Ime"},
    {"Općenito", "WebGlavnoSkladiste", "Glavno skladište", Vrsta::Zastavica},
    {"Adresa", "UlicaIBroj", "Ulica i broj:"},
    {"Adresa", "PostaID", "HR PTT broj:", Vrsta::Lookup, kPoste, "Broj", "Naziv"},
    {"Adresa", "Mjesto", "Mjesto:"},
    {"Adresa", "OpcinaID", "Općina:", Vrsta::Lookup, "SELECT ID, Naziv FROM Opcine ORDER BY Naziv"},
    {"Adresa", "Telefon", "Telefon:"},
    {"Adresa", "KontaktOsoba", "Kontakt osoba:"},
    {"Poslovni partner", "PoslovniPartnerID", "Poslovni partner:", Vrsta::Lookup,
     "SELECT ID, Naziv1, Naziv2, Oznaka FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
    {"Poslovni partner", "PoslovniPartnerKontaktID", "Poslovna jedinica:", Vrsta::Lookup,
     "SELECT ID, ImeIPrezime, OrganizacijskaJedinica, Oznaka FROM PoslovniPartneriKontakti "
     "WHERE PoslovniPartnerID = CAST(:PoslovniPartnerID AS uuid) ORDER BY ImeIPrezime",
     "OrganizacijskaJedinica"},
    {"Poslovni partner", "PoslovniPartnerStrogoOgranici", "Strogo ograniči:", Vrsta::Zastavica},
    {"Proizvodnja", "RobnoPlanskiCjenikID", "Planski cjenik:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv, Datum, Vazeci FROM FakturiranjeUgovorniCjenikZaglavlja "
     "WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Proizvodnja", "RobnoProdajniCjenikID", "Prodajni cjenik:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv, Datum, Vazeci FROM FakturiranjeProdajniCjenikZaglavlja "
     "WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Proizvodnja", "ProizvodnjaDokumentZaduzenjaID", "U istoj jedinici:", Vrsta::Lookup, kPrimkePoProdajnoj,
     "Oznaka", "Naziv"},
    {"Proizvodnja", "ProizvodnjaDokumentZaduzenjaSklReproID", "U PJ repromat:", Vrsta::Lookup,
     kPrimkePoProdajnoj, "Oznaka", "Naziv"},
    {"Proizvodnja", "RobnoGenDokIzlazaPutanjaDoXMLDatoteke", "Putanja do XML datoteke:"},
    {"Proizvodnja", "RobnoGenDokIzlazaBrojcanaOznakaXMLDatoteke", "Brojčana oznaka XML dat.:"},
    {"Proizvodnja", "RobnoGenDokIzlazaPreuzmiSaFtpServera", "Preuzmi XML datoteke s FTP servera",
     Vrsta::Zastavica},
    {"Prijenos podataka", "IniOdDatumaKnjizenja", "Od datuma knjiženja:", Vrsta::Datum},
    {"Prijenos podataka", "NeIzvoziDokumenteZaduzenjaUDBF", "Ne izvozi dokument zaduženja u .DBF",
     Vrsta::Zastavica},
    {"Prijenos podataka", "OznakaDatotekeIzvoza", "Oznaka datoteke izvoza:"},
    {"Prijenos podataka", "FTPDatumVrijemeZadnjegPreuzimanja",
     "Datum zadnjeg preuzimanja sa servera:", Vrsta::Datum},
    {"Prijenos podataka", "FTPProvjeriUvozNaPos_IntervalMinuta", "Provjera uvoza na POS (min):"},
    {"Prijenos podataka", "DatumVrijemeSlanjaUpitaNaKeksPay", "Datum zadnje provjere:", Vrsta::Datum},
    {"Prijenos podataka", "StrogaKontrolaPrijenosaPodataka", "Stroga kontrola prijenosa podataka",
     Vrsta::Zastavica},
    {"Prijenos podataka", "StrogaKontrolaUpdateServer",
     "Ne dozvoli mijenjanje dokumenta koji je generirao drugi server", Vrsta::Zastavica},
    {"Prijenos podataka", "FTPProvjeriKeksPayUpit_IntervalMinuta", "Provjera Keks Pay (s):"},
    {"Prijenos podataka", "ProvjeraWelmoServiceNarudzbi_IntervalMinuta", "Provjera narudžbi (s):"},
    {"Prijenos podataka", "ProvjeraFiskalizacijeNapojnice_IntervalMinuta",
     "Provjera fiskalizacije napojnica (s):"},
    {"Prijenos podataka", "ProvjeraFiskalizacijeRacuna_IntervalMinuta", "Provjera fiskalizacije računa (s):"},
    {"Ostalo", "RobnoRadiExportRacuna", "Radi arhiviranje računa", Vrsta::Zastavica},
    {"Ostalo", "RobnoPutanjaZaExportRacuna", "Putanja za arhiviranje:"},
    {"Ostalo", "RobnoRadiExportRacunaUXML", "Radi izvoz u XML formatu (ako nije označeno ide u ADTG)",
     Vrsta::Zastavica},
    {"Ostalo", "FisNacinPlacanjaZaOstalo", "Fiskalna oznaka načina plaćanja za ostalo: "},
    {"Ostalo", "PrikaziNacinPlacanjaOstaloKao", "Prikaži način plaćanja ostalo kao: "},
    {"Ostalo", "NazivEVisitorUsluge", "Naziv eVisitor usluge:"},
    {"Ostalo", "IznosBoravisnePristojbe", "Iznos boravišne pristojbe:"},
    {"Ostalo", "RezervacijeUslugaID", "Usluga smještaja rezervacija:", Vrsta::Lookup, kUslugeSmjestaja,
     "Oznaka", "Naziv"},
    {"Ostalo", "RentlioVrstaUslugeID", "Usluga smještaja iz Rentla:", Vrsta::Lookup, kUslugeSmjestaja,
     "Oznaka", "Naziv"},
    {"Ostalo", "IniciraSeEuroCjenik", "Inicira se Euro cjenik (ažurira se automatski!)", Vrsta::Zastavica},
    {"Ostalo", "StatusNijeAktivna", "Poslovna jedinica nije aktivna", Vrsta::Zastavica},
    {"Ostalo", "PrikaziAkcijskiCjenikKao", "Akcijski cjenik:"},
    {"Ostalo", "PrikaziEkstraCjenikKao", "Ekstra cjenik:"},
    {"Ostalo", "PrikaziCjenik3Kao", "Cjenik 3:"},
    {"Ostalo", "PrikaziCjenik4Kao", "Cjenik 4:"},
    {"Ostalo", "PrikaziCjenik5Kao", "Cjenik 5:"},
    {"Ostalo", "PrikaziCjenik6Kao", "Cjenik 6:"},
    {"Ostalo", "PrikaziCjenik7Kao", "Cjenik 7:"},
    {"Ostalo", "KeksPayCid", "Keks Pay CID:"},
    {"Ostalo", "KeksPayTid", "Keks Pay TID:"},
    {"Ostalo", "KeksPayNaGotovinskiRacun", "Keks Pay na gotovinski račun", Vrsta::Zastavica},
    {"Ostalo", "KeksPayOIBFirmenaQRCode", "Keks Pay OIB firme QR-code", Vrsta::Zastavica},
    {"Ostalo", "BrojeviNarudzbeAktivni", "Brojevi narudžbe aktivni", Vrsta::Zastavica},
    {"Ostalo", "StartniBrojNarudzbe", "Startni broj:"},
    {"Ostalo", "KrajnjiBrojNarudzbe", "Zadnji broj:"},
    {"Komisija", "SkladisteKupciKomisija", "Kupac komisija - komisiono skladište", Vrsta::Zastavica},
    {"Komisija", "CijenaIzProdajnogCjenika", "Dohvati cijenu iz prodajnog cjenika", Vrsta::Zastavica},
    {"Prodaja", "UgovorniRabatiCjenikID", "PJ ugovorni rabati cjenik:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Prodaja", "ProdajniCjenikID", "PJ prodajni cjenik:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Fiskalizacija", "FiskalnaOznakaPJ", "Oznaka posl. prostora:"},
    {"Fiskalizacija", "FisAdresaUlica", "- ulica:"},
    {"Fiskalizacija", "FisAdresaKucniBroj", "- kućni broj:"},
    {"Fiskalizacija", "FisAdresaDodatakKucnomBroju", "- dodatak kbr:"},
    {"Fiskalizacija", "FisAdresaBrojPoste", "- broj pošte:"},
    {"Fiskalizacija", "FisAdresaNaselje", "- naselje:"},
    {"Fiskalizacija", "FisAdresaOpcina", "- općina:"},
    {"Fiskalizacija", "FisOstaliTipPoslovnogProstora", "Ostali tip. posl. prost:"},
    {"Fiskalizacija", "FisRadnoVrijeme", "Radno vrijeme:"},
    {"Fiskalizacija", "FisDatumPocetkaPrimjene", "Datum počet. primjene:", Vrsta::Datum},
    {"Fiskalizacija", "FisDatumPocetkaRada", "Datum početka rada:", Vrsta::Datum},
    {"Fiskalizacija", "FisOznakaZatvaranja", "Oznaka zatvaranja:"},
    {"Fiskalizacija", "FisOznakaSlijednosti", "Oznaka slijednosti:"},
    {"Fiskalizacija", "FisSpecificnaNamjena", "Specifična namjena:"},
    {"Fiskalizacija", "FisDatumVrijemeSlanjaInfoNaFTP", "Datum slanja info na FTP:", Vrsta::Datum},
    {"Fiskalizacija", "FisPutanjaCertifikat", "Certifikat:"},
    {"Fiskalizacija", "FisCertifikatFile", "Datoteka:"},
    {"Fiskalizacija", "FisPutanjaZahtjevXML", "XML zahtjev:"},
    {"Fiskalizacija", "FisPutanjaOdgovorXML", "XML odgovor:"},
    {"Fiskalizacija", "FisNoviEncodeDecodePass", "Novi način kodiranja lozinke", Vrsta::Zastavica},
};

// Margin periods of the shown unit.
const Polje kPoljaRUCa[] = {
    {"Postotak RUC-a", "OdDatuma", "Od datuma:", Vrsta::Datum},
    {"Postotak RUC-a", "DoDatuma", "Do datuma:", Vrsta::Datum},
    {"Postotak RUC-a", "PostotakProsjecnogRUCa", "Postotak prosječnog RUC-a:"},
};

// Columns the rules read besides the bound ones.
const char* const kDodatniStupci = ", RadnaOrganizacijaID, AutomatskaOdjavaTurista, FisDatumVrijemeSlanja, "
                                   "FisDatumVrijemePrijaveNovogRadnogVremena";

// Names the columns copied into the record that ProvjeriSpremanje checks: the two keys, then each
// column of kPoljaJedinica. A field added to that table thus reaches the save rules with no change
// here. FisCertifikatPass, AutomatskaOdjavaTurista and the two registration times are not in the
// list, so they do not travel through the copy and are written directly where needed.
QStringList stupciPravilaJedinica() {
    QStringList s = {"ID", "RadnaOrganizacijaID"};
    for (const Polje& p : kPoljaJedinica)
        s << p.polje;
    return s;
}

} // namespace

// Danas is read once, so a window left open past midnight keeps the date it was created with. KWF
// may be null; PrijaviPoslovniProstor tests it before use. In the body the order counts: the
// queries come first, then the pages bound to them, and only then the code that looks up the
// generated controls by name.
TfrmPoslovneJedinice::TfrmPoslovneJedinice(QWidget* owner, const QString& modul,
                                           const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID),
      Danas(QDate::currentDate()), KWF(shell::FiskalniObjekt), stranice_(this, pcUnos) {
    setObjectName("frmPoslovneJedinice");
    MapaPodataka = shell::PutanjaPodataka();
    SetCaption("Poslovne jedinice");
    // qMainAfterPost relies on this: the signing key it stores has to succeed or fail together
    // with the unit's row.
    UseTransactions = true;
    const QString ro = funkcije::GuidLiteral(RadnaOrganizacijaID);
    // Must be registered before Vezi works through the table, because lookups such as
    // MjestoTroskaID carry :RO in their SQL. The other placeholder, :PoslovniPartnerID, is not
    // replaced here: it stays a query parameter that KontaktiPartnera fills.
    stranice_.Zamjene.insert(":RO", ro);
    // The certificate password is withheld from users without the right to the stored
    // credentials: for them the list carries it empty and the password controls are off.
    ImaLozinkuCertifikata = framework::SmijeTajniStupac(*qMain->Connection(), "FakturiranjePoslovneJedinice",
                                                        "FisCertifikatPass");
    // The column list comes from the same table as the controls, so the two cannot drift apart.
    // kDodatniStupci adds columns that have no control but are used by the code, such as
    // FisDatumVrijemeSlanja, which btnPoslovniProstorClick reads to tell whether the premises are
    // already registered.
    qMain->SQL.SetText(
        "SELECT " + Stupci(kPoljaJedinica) + kDodatniStupci + ", " +
        framework::TajniStupac(*qMain->Connection(), "FakturiranjePoslovneJedinice", "FisCertifikatPass") +
        " FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + ro + " ORDER BY Naziv");
    // A detail of dsMain: :ID is the key of the current unit. The order by OdDatuma is more than
    // cosmetic, since AfterOpen jumps to the last row and BeforeEdit judges a row by its position.
    qPostotakRUCa =
        Query("qPostotakRUCa",
              "SELECT " + Stupci(kPoljaRUCa) +
                  ", PoslovnaJedinicaID, RadnaOrganizacijaID FROM FakturiranjePoslovneJedinicePostotakRUCa "
                  "WHERE PoslovnaJedinicaID = :ID ORDER BY OdDatuma",
              dsMain);
    dsPostotakRUCa = AddDataSource(qPostotakRUCa);
    // The first rows of the field table name this page, so the existing sheet is registered under
    // that name before Vezi places the fields.
    stranice_.Dodaj("Općenito", tsOpcenito);
    stranice_.Vezi(dsMain, kPoljaJedinica);
    QWidget* fis = stranice_.Stranica("Fiskalizacija");
    // Has to follow Vezi: it finds the edits by object name and uses the certificate folder's edit
    // without a null test.
    DodajIzboreMapa();
    // Not bound to a column. Its state is derived from FisOstaliTipPoslovnogProstora on each
    // scroll of the main list, and saving with it unticked clears that column.
    chkBezFizickeAdrese = Row(fis, new QCheckBox("PP bez fizičke adrese:"));
    chkBezFizickeAdrese->setObjectName("chkBezFizickeAdrese");
    // A plain edit, not bound to FisCertifikatPass. qMainAfterScroll puts a mask or nothing into
    // it, and qMainBeforePost hands its text to PohranaLozinkeCertifikata to learn what, if
    // anything, is to be stored.
    edtLozinkaCertifikata = Row(fis, new QLineEdit);
    edtLozinkaCertifikata->setObjectName("edtLozinkaCertifikata");
    edtLozinkaCertifikata->setEchoMode(QLineEdit::Password);
    edtLozinkaCertifikata->setPlaceholderText("Lozinka certifikata");
    btnProvjeraCertifikata = Row(fis, new QPushButton("Provjera certifikata"));
    btnLozinka = Row(fis, new QPushButton("Prikaži lozinku"));
    // The caption is set in FormShow, because it depends on Danas.
    btnPoslovniProstor = Row(fis, new QPushButton);
    btnPoslovniProstor->setObjectName("btnPoslovniProstor");
    btnRadnoVrijeme = Row(fis, new QPushButton("Potvrdi radno vrijeme"));
    btnRadnoVrijeme->setObjectName("btnRadnoVrijeme");
    QWidget* ruc = stranice_.Stranica("Postotak RUC-a");
    Grid(ruc, dsPostotakRUCa, "grdPostotakRUCa");
    stranice_.Vezi(dsPostotakRUCa, kPoljaRUCa);
    Navigator(ruc, dsPostotakRUCa,
              {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
               framework::nbCancel});

    framework::On(btnProvjeraCertifikata, &QPushButton::clicked, this,
                  [this] { btnProvjeraCertifikataClick(); });
    framework::On(btnLozinka, &QPushButton::clicked, this, [this] { btnLozinkaClick(); });
    framework::On(btnPoslovniProstor, &QPushButton::clicked, this, [this] { btnPoslovniProstorClick(); });
    framework::On(btnRadnoVrijeme, &QPushButton::clicked, this, [this] { btnRadnoVrijemeClick(); });
    // The boxes are found by object name, "chk" plus the column, so each name here must also be a
    // flag in kPoljaJedinica. The signal is clicked and not toggled: it comes from the user's
    // click and not from setChecked, so filling the boxes from another row does not start the
    // handler. The column name is passed on because the handler must know which flag was changed
    // last.
    for (const char* z : {"PovratnaNaknada", "PorezNaPotrosnju", "PoNabavnojCijeni",
                          "OsnovnaCijenaNaDvijeDecimale", "StatusNijeAktivna"})
        framework::On(findChild<framework::TDBCheckBox*>(QStringLiteral("chk") + z), &QCheckBox::clicked,
                      this, [this, z] { ZastaviceNaknade(z); });
    framework::On(findChild<framework::TDBCheckBox*>("chkFisNoviEncodeDecodePass"), &QCheckBox::clicked, this,
                  [this] { chkNoviEncodeClick(); });
    // Here toggled is needed: it also fires when qMainAfterScroll changes the box, so the edits
    // follow the row as well as the user. The two groups exclude each other: ticking turns the six
    // address edits off and the other-type edit on, and unticking does the reverse.
    connect(chkBezFizickeAdrese, &QCheckBox::toggled, this, [this](bool bez) {
        for (const char* a : {"FisAdresaUlica", "FisAdresaKucniBroj", "FisAdresaDodatakKucnomBroju",
                              "FisAdresaBrojPoste", "FisAdresaNaselje", "FisAdresaOpcina"})
            if (auto* e = findChild<QWidget*>(QStringLiteral("edt") + a))
                e->setEnabled(!bez);
        if (auto* e = findChild<QWidget*>("edtFisOstaliTipPoslovnogProstora"))
            e->setEnabled(bez);
    });
    // The rows run by start date, so the last one is the latest period, and the grid stands on it
    // after each opening.
    qPostotakRUCa->AfterOpen = [](ado::TDataSet& d) { d.Last(); };
    // This only warns, and editing goes on afterwards. Whether there is a warning depends on the
    // row's number and the number of rows, so the sort order of the query must be kept.
    qPostotakRUCa->BeforeEdit = [](ado::TDataSet& d) {
        const QString u = PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
        if (!u.isEmpty())
            framework::WarningBox(u);
    };
    // Runs for inserted and edited periods alike. The organisation is filled in only when it is
    // empty, so a new row gets the window's organisation and an existing one keeps its own.
    qPostotakRUCa->BeforePost = [this](ado::TDataSet& d) {
        if (d.FieldByName("RadnaOrganizacijaID").IsNull())
            d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
        // The period is judged within the unit now current in qMain, not within the whole
        // organisation. The insert state and the row's own key are passed too, so that an edited
        // period can be told apart from a new one. An empty text means that the period may be
        // saved.
        const QString poruka =
            PeriodiPDV(*qMain->Connection(), "FakturiranjePoslovneJedinicePostotakRUCa", "PoslovnaJedinicaID")
                .ProvjeriPeriod(d.State() == ado::dsInsert, d.FieldByName("ID").AsString(),
                                qMain->FieldByName("ID").AsString(),
                                d.FieldByName("OdDatuma").AsVariant().toDate(),
                                d.FieldByName("DoDatuma").AsVariant().toDate());
        if (poruka.isEmpty())
            return;
        framework::ErrorBox(poruka);
        // Abort leaves by an exception, which stops the post. It comes after the message, as
        // nothing behind it would run.
        framework::Abort();
    };
}

// The base runs first, and the lines below count on qMain being open by then: they read its
// fields, and the detail takes its :ID from the current row.
void TfrmPoslovneJedinice::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    qPostotakRUCa->Open();
    Columns(qMain, {{"ID", ""}, {"RadnaOrganizacijaID", ""}, {"FisCertifikatPass", ""}});
    stranice_.Prikazi("Općenito");
    // The button shows the certificate password in clear, so it is there only for the owner of the
    // database.
    btnLozinka->setVisible(JeVlasnikBaze(*qMain->Connection()));
    // Users without the right still see these controls, but disabled and with the reason as a
    // tooltip. The third one comes from findChild and may be null, hence the test in the loop.
    for (QWidget* w :
         {static_cast<QWidget*>(edtLozinkaCertifikata), static_cast<QWidget*>(btnProvjeraCertifikata),
          findChild<QWidget*>("chkFisNoviEncodeDecodePass")})
        if (w) {
            w->setEnabled(ImaLozinkuCertifikata);
            if (!ImaLozinkuCertifikata)
                w->setToolTip(framework::kBezPravaNaTajne);
        }
    // The caption follows the same cut-off date as btnPoslovniProstorClick: before it the button
    // sends a registration, from that day on it records a confirmation. The two tests must be
    // changed together.
    btnPoslovniProstor->setText(Danas >= QDate(2017, 7, 1) ? "Potvrda prijave poslovnog prostora"
                                                           : "Prijava poslovnog prostora");
    // Called directly, to bring the password edit, the address box and the contact lookup in line
    // with the row already current.
    qMainAfterScroll(*qMain);
    // From here on, choosing another partner reloads the contacts at once, without waiting for a
    // scroll. The field must exist when this is attached, so it is done here and not in the
    // constructor.
    qMain->FieldByName("PoslovniPartnerID").OnChange = [this](ado::TField&) { KontaktiPartnera(); };
}

// The new row gets the window's organisation; without it the unit would fall outside the WHERE
// condition of the list. AutomatskaOdjavaTurista has no control on this form, so its starting
// value is set in code. Clearing the edit removes the mask or text left by the unit shown before.
void TfrmPoslovneJedinice::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("AutomatskaOdjavaTurista").SetAsBoolean(true);
    edtLozinkaCertifikata->clear();
}

// Refreshes what the data binding does not cover: the password mask, the contact lookup and the
// box for premises without an address.
void TfrmPoslovneJedinice::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The base hands the detail lists' scrolls to this handler too.
    if (&d != qMain || !d.Active())
        return;
    // Only the fact that a password is stored reaches the edit: any stored value gives kMaska, an
    // empty one gives an empty edit. The mask must be the same constant that the save puts back
    // after storing a password.
    edtLozinkaCertifikata->setText(d.FieldByName("FisCertifikatPass").AsString().isEmpty()
                                       ? QString()
                                       : QString(PravilaPoslovneJedinice::kMaska));
    KontaktiPartnera();
    // A unit with text in the other-type column counts as one without an address. Spaces alone do
    // not count: a value of two blanks leaves the box unticked, and the next save then clears the
    // column.
    chkBezFizickeAdrese->setChecked(
        !d.FieldByName("FisOstaliTipPoslovnogProstora").AsString().trimmed().isEmpty());
}

// Reloads the contact lookup for the partner of the current row. It returns quietly when the
// lookup is not found, when its dataset is not a TADOQuery, or while the main list is closed, so
// callers need not check any of this.
void TfrmPoslovneJedinice::KontaktiPartnera() {
    auto* e = findChild<framework::TKWLookupEdit*>("edtPoslovniPartnerKontaktID");
    auto* q = e ? dynamic_cast<ado::TADOQuery*>(e->LookupDataSet) : nullptr;
    if (!q || !qMain->Active())
        return;
    // The SQL casts the parameter from text to uuid, and the key is passed in its plain form
    // without braces. A unit without a partner passes null, and since a comparison with null
    // matches no row, the list is then empty.
    const QString partner = qMain->FieldByName("PoslovniPartnerID").AsString();
    // Only the contacts of the unit's own partner; none without a partner.
    q->Parameters.ParamByName("PoslovniPartnerID")
        .SetValue(partner.isEmpty() ? QVariant() : QVariant(QUuid(partner).toString(QUuid::WithoutBraces)));
    // A new parameter value does not refetch by itself, so the query is closed and opened again.
    // PrikaziPolje comes last, when the new rows are there for the edit to take its text from.
    q->Close();
    q->Open();
    e->PrikaziPolje();
}

// Gives two refusals of the database their own message and leaves the rest to the base. Setting
// daAbort and returning keeps the base handler from reporting the same error again. The uniqueness
// error is recognised by the name of the constraint in its text, so a clash on another constraint
// still goes to the base, and renaming that constraint would lose this message.
void TfrmPoslovneJedinice::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                          ado::TDataAction& action) {
    // The user's rights give him only some of the unit's columns (a receptionist its reception
    // data): the refusal says which he may change and who changes the rest.
    if (&d == qMain && e.sqlState() == QLatin1String("42501")) {
        // The kind of statement follows the state of the dataset, as inserting and updating are
        // separate rights. The captions are passed along so that the message can name the fields
        // as the form shows them. When no text comes back, the error goes on to the tests below.
        const QString zabrana =
            PravilaPoslovneJedinice(*qMain->Connection())
                .ZabranaPrava(d.State() == ado::dsInsert ? "INSERT" : "UPDATE", natpisiPolja());
        if (!zabrana.isEmpty()) {
            // The ordinary cursor is restored before the message box waits for the user.
            framework::NormalCursor();
            framework::ShowMessage(zabrana);
            action = ado::daAbort;
            return;
        }
    }
    // Another workstation gave its unit the same premises mark after this save's check.
    if (e.category() == ado::ErrorCategory::UniqueViolation &&
        e.message().contains("FakturiranjePoslovneJedinice_FiskalnaOznakaPJ", Qt::CaseInsensitive)) {
        framework::NormalCursor();
        // The page and the column are named so that the user is taken to the mark that has to be
        // changed.
        stranice_.PrikaziGresku(
            {PravilaPoslovneJedinice::kPostojiFiskalnaOznaka, "Fiskalizacija", "FiskalnaOznakaPJ"});
        framework::ShowMessage(PravilaPoslovneJedinice::kPostojiFiskalnaOznaka);
        action = ado::daAbort;
        return;
    }
    TfrmInheritAzuriranje::qMainPostError(d, e, action);
}

// Keeps PovratnaNaknada and PorezNaPotrosnju from both being set, with the flag just ticked
// winning. If PorezNaPotrosnju is on and the user ticks PovratnaNaknada, the first is cleared; if
// PovratnaNaknada is on and PorezNaPotrosnju is ticked, PovratnaNaknada is cleared. Unticking
// either one leaves the other as it is.
void TfrmPoslovneJedinice::ZastaviceNaknade(const QString& kliknuta) {
    // Fields can be written only while the row is being edited or inserted.
    if (!ado::InEditModes(qMain->State()))
        return;
    // A null flag counts as not set.
    auto zastavica = [this](const char* s) {
        return !qMain->FieldByName(s).IsNull() && qMain->FieldByName(s).AsBoolean();
    };
    if (kliknuta == "PovratnaNaknada") {
        if (zastavica("PovratnaNaknada"))
            qMain->FieldByName("PorezNaPotrosnju").SetAsBoolean(false);
    } else if (zastavica("PorezNaPotrosnju")) {
        qMain->FieldByName("PovratnaNaknada").SetAsBoolean(false);
    }
}

// The steps run in a fixed order: the unused other-type text is cleared, the rules are checked,
// the password is stored and the archive folder is tested. An Abort at any of these stops the
// save, and the changes made to the row so far stay in it.
void TfrmPoslovneJedinice::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // Only a change is written: a user may hold the right to some of the unit's columns only.
    if (!chkBezFizickeAdrese->isChecked() && !d.FieldByName("FisOstaliTipPoslovnogProstora").IsNull())
        d.FieldByName("FisOstaliTipPoslovnogProstora").Clear();
    // The rules work on a copy of the row. The copy is written back before the result is tested,
    // so a value adjusted by the rules stands in the row whether the check passes or fails.
    Zapis z = Procitaj(d, stupciPravilaJedinica());
    const Greska g = PravilaPoslovneJedinice(*qMain->Connection()).ProvjeriSpremanje(z);
    Upisi(d, z);
    // An empty redak means there is no error. Otherwise it is the text to show, and the rest of
    // the Greska tells which page and field to open.
    if (!g.redak.isEmpty()) {
        stranice_.PrikaziGresku(g);
        framework::ShowMessage(g.redak);
        framework::Abort();
    }
    // Taken after the check, so that the premises mark passed along is the one that will be saved.
    const QString lozinka = PravilaPoslovneJedinice::PohranaLozinkeCertifikata(edtLozinkaCertifikata->text(),
                                                                               z.value("FiskalnaOznakaPJ"));
    if (!lozinka.isEmpty() && ImaLozinkuCertifikata) {
        // The value and the flag are set together, since LozinkaCertifikata needs the flag to know
        // how the stored value is to be read. The mask then replaces the typed text, so the
        // password does not stay in the edit.
        d.FieldByName("FisCertifikatPass").SetAsString(lozinka);
        d.FieldByName("FisNoviEncodeDecodePass").SetAsBoolean(true);
        edtLozinkaCertifikata->setText(PravilaPoslovneJedinice::kMaska);
    }
    // The folder matters only while archiving is switched on. A missing one is a question and not
    // an error, since the folder may be on a network drive that is not reachable now: only Yes
    // lets the save go on, and any other answer leads to the field and aborts.
    if (z.value("RobnoRadiExportRacuna") == "1" && !QDir(z.value("RobnoPutanjaZaExportRacuna")).exists() &&
        framework::AskYesNo(
            "Navedena putanja za arhiviranje računa ne postoji.\r\n\r\nAko fiskalizaciju za istu blagajnu "
            "radite s "
            "dva ili više računala\r\ntada pod putanju za arhiviranje izaberite zajedničku mrežnu mapu.\r\nU "
            "suprotnom fiskalni računi se neće arhivirati.\r\n\r\nŽelite ipak spremiti ove izmjene?") !=
            QMessageBox::Yes) {
        // The error text is left empty because the question has already told the user what is
        // wrong; only the jump to the field is wanted.
        stranice_.PrikaziGresku({QString(), "Ostalo", "RobnoPutanjaZaExportRacuna"});
        framework::Abort();
    }
}

void TfrmPoslovneJedinice::qMainAfterPost(ado::TDataSet& d) {
    // Every save by who may set the certificate: the key the users who may not read it sign with
    // is stored again from the file, or deleted when the certificate is cleared or unreadable, in
    // the save's own transaction (the base commits it).
    QString obavijest;
    // For users without the right the password in the row is empty whatever is stored, so bringing
    // the key in line from such a row could remove a good one.
    if (ImaLozinkuCertifikata)
        obavijest = PravilaPoslovneJedinice(*qMain->Connection())
                        .UskladiKljucCertifikata(d.FieldByName("ID").AsString(),
                                                 d.FieldByName("FisPutanjaCertifikat").AsString(),
                                                 d.FieldByName("FisCertifikatFile").AsString(),
                                                 d.FieldByName("FisCertifikatPass").AsString());
    // The base commits here, so the key must be stored before this call. The notice is shown only
    // afterwards, so that no transaction stays open while a message waits for the user.
    TfrmInheritAzuriranje::qMainAfterPost(d);
    if (!obavijest.isEmpty())
        framework::ShowMessage(obavijest);
}

// Checks in two steps around the base handler: first whether this particular unit may be deleted
// at all, then whether the user has the right to delete. Since Abort raises an exception, a unit
// refused by the first check never reaches the base handler.
void TfrmPoslovneJedinice::qMainBeforeDelete(ado::TDataSet& d) {
    const QString zabrana =
        PravilaPoslovneJedinice(*qMain->Connection()).ZabranaBrisanja(d.FieldByName("ID").AsString());
    if (!zabrana.isEmpty()) {
        framework::ShowMessage(zabrana);
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    // The list of captions is empty because a delete concerns the whole row and not single fields.
    const QString bezPrava = PravilaPoslovneJedinice(*qMain->Connection()).ZabranaPrava("DELETE", {});
    if (!bezPrava.isEmpty()) {
        framework::ShowMessage(bezPrava);
        framework::Abort();
    }
}

// The right is checked before the new row is opened, so the user does not fill in all the pages
// only to be refused at the save. A refusal that comes only from the database is handled in
// qMainPostError.
void TfrmPoslovneJedinice::qMainBeforeInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
    const QString bezPrava = PravilaPoslovneJedinice(*qMain->Connection()).ZabranaPrava("INSERT", {});
    if (!bezPrava.isEmpty()) {
        framework::ShowMessage(bezPrava);
        framework::Abort();
    }
}

// Pairs each column with its caption for the messages of ZabranaPrava, skipping fields without
// one. All colons are removed, not just the last: "Naziv:" gives "Naziv", and "Moduli: Nabava"
// gives "Moduli Nabava". Column names are plain Latin text, but captions hold Croatian letters and
// must be read as UTF-8.
QList<QPair<QString, QString>> TfrmPoslovneJedinice::natpisiPolja() {
    QList<QPair<QString, QString>> n;
    for (const Polje& p : kPoljaJedinica)
        if (p.natpis && *p.natpis)
            n.append({QString::fromLatin1(p.polje), QString::fromUtf8(p.natpis).remove(QLatin1Char(':'))});
    return n;
}

void TfrmPoslovneJedinice::chkNoviEncodeClick() {
    // The stored password is shown in clear, so that the next save stores it under the
    // encoding now chosen.
    if (ado::InEditModes(qMain->State()) && !qMain->FieldByName("FisCertifikatPass").AsString().isEmpty())
        edtLozinkaCertifikata->setText(PravilaPoslovneJedinice::LozinkaCertifikata(
            qMain->FieldByName("FisCertifikatPass").AsString(),
            qMain->FieldByName("FisNoviEncodeDecodePass").AsBoolean()));
}

// Works on the saved certificate data. During an edit the row and the password edit may disagree,
// as a typed password enters the row only at the save, so the user is asked to save first.
void TfrmPoslovneJedinice::btnProvjeraCertifikataClick() {
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Prvo spremite podatke pa onda obavite provjeru certifikata.");
        return;
    }
    const QString mapa = qMain->FieldByName("FisPutanjaCertifikat").AsString();
    const QString datoteka = qMain->FieldByName("FisCertifikatFile").AsString();
    // Both parts are needed, because the path is put together from them. Blanks alone count as
    // empty.
    if (mapa.trimmed().isEmpty() || datoteka.trimmed().isEmpty()) {
        framework::ShowMessage(QString::fromUtf8(
            "Poslovna jedinica nema upisan certifikat: na stranici \"Fiskalizacija\" izaberite mapu i "
            "datoteku certifikata, upišite njegovu lozinku i spremite, pa ponovite provjeru."));
        return;
    }
    fiskal::dijalozi::TKWFPodaciCertifikata dlg(this);
    // The folder may be stored with or without its closing separator, which is added only for
    // joining: C:\cert and firma.p12 give C:\cert\firma.p12.
    dlg.CertifikatFileName = shell::DodajZavrsnuKosuCrtu(mapa) + datoteka;
    dlg.CertifikatLozinka = PravilaPoslovneJedinice::LozinkaCertifikata(
        qMain->FieldByName("FisCertifikatPass").AsString(),
        qMain->FieldByName("FisNoviEncodeDecodePass").AsBoolean());
    // Where the certificate lies is shown only to the owner of the database.
    dlg.PrikaziPutanju = JeVlasnikBaze(*qMain->Connection());
    framework::ShowModal(dlg);
}

// Puts buttons beside edits that Vezi has already made and makes two edits read-only. It is called
// once, from the constructor; a second call would add the buttons and the heading again.
void TfrmPoslovneJedinice::DodajIzboreMapa() {
    // An edit's object name is "edt" plus its column, so a column renamed in the field table must
    // be renamed in the calls below too.
    const auto polje = [this](const char* stupac) {
        return findChild<QWidget*>(QStringLiteral("edt") + stupac);
    };
    // The buttons get object names of their own, as several can stand beside one edit: the archive
    // folder has three.
    const auto gumb = [&](const char* stupac, const QString& natpis, const QString& ime, const QString& hint,
                          std::function<void()> klik) {
        QPushButton* b = GumbUzPolje(polje(stupac), natpis, ime);
        b->setToolTip(hint);
        framework::On(b, &QPushButton::clicked, this, std::move(klik));
        return b;
    };
    // The production certificate: its folder, file and the folders of the fiscal requests and
    // answers, picked or made beside the program.
    if (auto* l = qobject_cast<QFormLayout*>(polje("FisPutanjaCertifikat")->parentWidget()->layout())) {
        // The heading goes into the row now held by the certificate folder, which moves that field
        // and those below it down by one. The row is looked up and not fixed, so it follows
        // changes in the field table. getWidgetPosition also returns the role, which is not used.
        // This is done before the buttons are added, while the edit still has its own place in the
        // form layout.
        int redak = 0;
        QFormLayout::ItemRole uloga{};
        l->getWidgetPosition(polje("FisPutanjaCertifikat"), &redak, &uloga);
        auto* naslov = new QLabel("Produkcijski certifikat (testni je predefiniran u programu):");
        naslov->setObjectName("lblProdukcijskiCertifikat");
        l->insertRow(redak, naslov);
    }
    gumb("FisPutanjaCertifikat", "...", "btnMapaCertifikata", "Izbor mape s certifikatima",
         [this] { IzaberiMapu("FisPutanjaCertifikat", "Izbor mape s certifikatima"); });
    // Stands beside the certificate folder but fills all three folder columns: certificate,
    // requests and answers.
    gumb("FisPutanjaCertifikat", "<<", "btnZadaneMapeCertifikata",
         "Kreiraj, provjeri i napuni zadane putanje u mapi podataka", [this] { ZadaneMapeCertifikata(); });
    gumb("FisCertifikatFile", "...", "btnDatotekaCertifikata", "Izbor datoteke certifikata",
         [this] { IzaberiDatotekuCertifikata(); });
    gumb("FisPutanjaZahtjevXML", "...", "btnMapaZahtjeva", "Izbor mape s XML zahtjevima",
         [this] { IzaberiMapu("FisPutanjaZahtjevXML", "Izbor mape s XML zahtjevima"); });
    gumb("FisPutanjaOdgovorXML", "...", "btnMapaOdgovora", "Izbor mape s XML odgovorima",
         [this] { IzaberiMapu("FisPutanjaOdgovorXML", "Izbor mape s XML odgovorima"); });
    // The receipts' archive folder.
    gumb("RobnoPutanjaZaExportRacuna", "<<", "btnZadanaMapaArhive", "POS_racuni",
         [this] { ZadanaMapaArhive(); });
    gumb("RobnoPutanjaZaExportRacuna", "...", "btnMapaArhive", "Izbor mape za izvoz POS računa",
         [this] { IzaberiMapu("RobnoPutanjaZaExportRacuna", "Izbor mape za izvoz POS računa"); });
    // Shows a fixed help text and touches no data, so the handler does not capture the form.
    gumb("RobnoPutanjaZaExportRacuna", "?", "btnPomocArhive", QString(),
         [] { framework::ShowMessage(PravilaPoslovneJedinice::kPomocArhive); });
    // The folder of the colour-mixing program's XML files.
    gumb("RobnoGenDokIzlazaPutanjaDoXMLDatoteke", "...", "btnMapaXML", "Izbor mape",
         [this] { IzaberiMapuXML(); });
    // Written by the transfers and the checks, not typed.
    for (const char* c : {"FisDatumVrijemeSlanjaInfoNaFTP", "FTPDatumVrijemeZadnjegPreuzimanja"})
        if (auto* e = qobject_cast<QLineEdit*>(polje(c)))
            e->setReadOnly(true);
    PomocNatpisa(
        polje("FiskalnaOznakaPJ"),
        "Fiskalna oznaka poslovnog prostora.\r\nMože sadržavati samo znamenke (0-9) i slova (a-z/A-Z) bez "
        "razmaka\r\nte mora biti jedinstvena na razini OIB-a poslovnog subjekta.\r\nUkupne duljine 6 "
        "znakova.\r\n\r\nZa obveznike fiskalizacije je obavezna.");
}

// Serves the certificate, request, answer and archive folders. The dialog starts in the folder
// already stored if it still exists, otherwise in MapaPodataka. The choice goes into the row
// without a post, so the user can still cancel it together with the other changes.
void TfrmPoslovneJedinice::IzaberiMapu(const QString& stupac, const QString& naslov) {
    try {
        const QString sada = qMain->FieldByName(stupac).AsString().trimmed();
        QFileDialog dlg(this, naslov, !sada.isEmpty() && QDir(sada).exists() ? sada : MapaPodataka);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        // Edit mode starts only after a folder has been chosen, so cancelling the dialog leaves
        // the row untouched.
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
        // Stored with a closing separator, so that a file name can be appended directly.
        qMain->FieldByName(stupac).SetAsString(shell::DodajZavrsnuKosuCrtu(dlg.selectedFiles().constFirst()));
    } catch (const framework::EAbort&) {
        // EAbort is a quiet stop and not a failure, so it is passed on. Its handler must stand
        // before the one for std::exception, or the stop could be reported to the user as an
        // error.
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Izbor mape nije uspio!\r\n\r\n" + QString::fromUtf8(e.what()));
    }
}

// Starts in the unit's certificate folder when that exists, otherwise in MapaPodataka. The pattern
// *.p* lets through both .p12 and .pfx files.
void TfrmPoslovneJedinice::IzaberiDatotekuCertifikata() {
    try {
        const QString mapa = qMain->FieldByName("FisPutanjaCertifikat").AsString().trimmed();
        QFileDialog dlg(this, "Izbor datoteke certifikata",
                        !mapa.isEmpty() && QDir(mapa).exists() ? mapa : MapaPodataka, "Certifikati (*.p*)");
        dlg.setFileMode(QFileDialog::ExistingFile);
        if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        // As with the folders, a row that is only being viewed goes into edit mode once there is
        // something to write.
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
        // Only the name: the folder is the unit's certificate folder.
        qMain->FieldByName("FisCertifikatFile")
            .SetAsString(QFileInfo(dlg.selectedFiles().constFirst()).fileName());
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Izbor datoteke nije uspio!\r\n\r\n" + QString::fromUtf8(e.what()));
    }
}

void TfrmPoslovneJedinice::ZadaneMapeCertifikata() {
    // The folders are asked for before edit mode starts, so an exception here leaves the row as it
    // was.
    const QStringList mape = PravilaPoslovneJedinice::ZadaneMapeCertifikata(MapaPodataka);
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    // The order must match that of the list returned by ZadaneMapeCertifikata, as the two are
    // joined by index: the first path goes to the certificate folder, the second to the requests,
    // the third to the answers.
    const char* const stupci[] = {"FisPutanjaCertifikat", "FisPutanjaZahtjevXML", "FisPutanjaOdgovorXML"};
    // value(i) gives an empty text when the list is shorter than three, so a path that was not
    // returned empties its column instead of failing.
    for (int i = 0; i < 3; ++i)
        qMain->FieldByName(stupci[i]).SetAsString(mape.value(i));
}

// Writes the default archive folder over any path already there. The folder is prepared before
// edit mode starts, and the new path is kept only when the user saves the row.
void TfrmPoslovneJedinice::ZadanaMapaArhive() {
    const QString mapa = PravilaPoslovneJedinice::NapraviMapu(MapaPodataka, "POS_racuni");
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName("RobnoPutanjaZaExportRacuna").SetAsString(mapa);
}

// Differs from IzaberiMapu in two ways: it starts in MapaPodataka whatever is stored, and it
// writes the path with the system's own separators without adding a closing one. On Windows
// D:/boje is stored as D:\boje. Code that appends a file name to this column must add the
// separator itself.
void TfrmPoslovneJedinice::IzaberiMapuXML() {
    try {
        QFileDialog dlg(this, "Izbor mape", MapaPodataka);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
        qMain->FieldByName("RobnoGenDokIzlazaPutanjaDoXMLDatoteke")
            .SetAsString(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Izbor putanje nije uspio!\r\n\r\nPutanja: " + MapaPodataka + "\r\n\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

// Shows the password as last saved, so it does nothing during an edit, and nothing when none is
// stored. FormShow leaves the button visible only for the owner of the database.
void TfrmPoslovneJedinice::btnLozinkaClick() {
    if (ado::InEditModes(qMain->State()) || qMain->FieldByName("FisCertifikatPass").AsString().isEmpty())
        return;
    framework::ShowMessage("Lozinka certifikata: " +
                           PravilaPoslovneJedinice::LozinkaCertifikata(
                               qMain->FieldByName("FisCertifikatPass").AsString(),
                               qMain->FieldByName("FisNoviEncodeDecodePass").AsBoolean()));
}

// Registers the premises or confirms their registration, depending on the cut-off date. The steps
// narrow down: the row must be saved, the address or the other type must pass ProvjeriProstor, and
// only then does the date choose between sending a request and just recording the confirmation.
void TfrmPoslovneJedinice::btnPoslovniProstorClick() {
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Prvo spremite podatke pa onda obavite prijavu/promjenu poslovnog prostora.");
        return;
    }
    // Only the columns the check needs are read. The state of the box is passed along, as it
    // decides whether the address or the other-type text is what counts.
    const Greska g = PravilaPoslovneJedinice::ProvjeriProstor(
        Procitaj(*qMain, {"FisOstaliTipPoslovnogProstora", "FisAdresaUlica", "FisAdresaKucniBroj",
                          "FisAdresaBrojPoste", "FisAdresaNaselje", "FisAdresaOpcina"}),
        chkBezFizickeAdrese->isChecked());
    if (!g.redak.isEmpty()) {
        stranice_.PrikaziGresku(g);
        framework::ShowMessage(g.redak);
        return;
    }
    // A missing start date for the organisation brings only a note; the registration goes on after
    // it.
    if (qMain->Connection()
            ->ExecuteScalar("SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = " +
                            funkcije::GuidLiteral(RadnaOrganizacijaID))
            .isNull())
        framework::ShowMessage(PravilaPoslovneJedinice::NapomenaDatumaKontrole());
    if (Danas < QDate(2017, 7, 1)) {
        PrijaviPoslovniProstor();
        return;
    }
    // A stored time means the premises are already registered, and the question then offers to
    // withdraw that. novo stays an empty QVariant in this case and clears the columns below; in
    // the other case it becomes the current time.
    ado::TField& poslano = qMain->FieldByName("FisDatumVrijemeSlanja");
    QVariant novo;
    if (!poslano.IsNull()) {
        if (framework::AskYesNo("Poslovni prostor je prijavljen " + poslano.AsString() +
                                "\r\n\r\nŽelite li poništiti prijavu?") != QMessageBox::Yes)
            return;
    } else {
        if (framework::AskYesNo(
                "POZOR!\r\nOd 1.7.2017. prijavu poslovnog prostora\r\nklijent obavlja preko servisa "
                "e-porezne\r\ndok se ovdje samo potvrđuje ta prijava.\r\n\r\nŽelite potvrditi prijavu "
                "poslovnog prostora?") != QMessageBox::Yes)
            return;
        novo = QDateTime::currentDateTime();
    }
    try {
        // The row is posted at once, without waiting for the user's save. It still goes through
        // qMainBeforePost, so a unit that breaks a save rule cannot be confirmed here either.
        qMain->Edit();
        // Both times are set or cleared together, so withdrawing the registration also withdraws
        // the confirmation of the working hours.
        for (const char* c : {"FisDatumVrijemeSlanja", "FisDatumVrijemePrijaveNovogRadnogVremena"})
            qMain->FieldByName(c).SetValue(novo);
        PostOk = true;
        qMain->Post();
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška u potvrdi prijave poslovnog prostora!\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

// Sends the registration through KWF and records the outcome in the row. btnPoslovniProstorClick
// is its caller and has already made sure that the row is saved and the address data has passed
// the check.
void TfrmPoslovneJedinice::PrijaviPoslovniProstor() {
    ado::TADOConnection& conn = *qMain->Connection();
    const QString id = qMain->FieldByName("ID").AsString();
    // The unit's certificate must be loaded into KWF before a request is sent. The null test comes
    // first, because KWF is dereferenced in the same condition.
    if (!KWF || !funkcije::UcitajFiskalniCertifikatPJ(conn, id, *KWF)) {
        framework::ShowMessage("Greška u iniciranju certifikata za poslovnu jedinicu.");
        return;
    }
    // The tax number belongs to the organisation, not to the unit, so it is read from
    // RadneOrganizacije.
    const QString oib = conn.ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                                           funkcije::GuidLiteral(RadnaOrganizacijaID))
                            .toString();
    const fiskal::TPoslovniProstorZahtjev zahtjev = PravilaPoslovneJedinice::ZahtjevPoslovnogProstora(
        Procitaj(*qMain, {"FiskalnaOznakaPJ", "FisOstaliTipPoslovnogProstora", "FisAdresaUlica",
                          "FisAdresaKucniBroj", "FisAdresaDodatakKucnomBroju", "FisAdresaBrojPoste",
                          "FisAdresaNaselje", "FisAdresaOpcina", "FisRadnoVrijeme", "FisOznakaZatvaranja"}),
        qMain->FieldByName("FisDatumPocetkaPrimjene").AsVariant().toDate(), oib,
        chkBezFizickeAdrese->isChecked());
    // The dialog does the sending and keeps the answer. odgovor is a reference into it, so the
    // dialog must live until the end of the method.
    fiskal::dijalozi::TKWFProgressPP dlg(this);
    dlg.ObradiPProstorZahtjev(KWF, zahtjev, true);
    const fiskal::TPoslovniProstorOdgovor& odgovor = dlg.PPOdgovor;
    // An answer with errors leaves the premises unregistered.
    const bool prijavljen = odgovor.Greske.empty() && odgovor.Zaglavlje.DatumVrijeme.isValid();
    try {
        // The row is written after a failed attempt too: the time is then set to null, so a unit
        // registered earlier counts as unregistered after an answer with errors. On success the
        // time is the one in the answer's header, not the clock of this computer.
        qMain->Edit();
        qMain->FieldByName("FisDatumVrijemeSlanja")
            .SetValue(prijavljen ? QVariant(odgovor.Zaglavlje.DatumVrijeme) : QVariant());
        PostOk = true;
        qMain->Post();
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška u prijavi/izmjeni poslovnog prostora!\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

// The confirmation is done entirely by PotvrdiRadnoVrijeme, which returns the text to show
// whatever the outcome. An empty list has no unit to confirm, so the click is ignored.
void TfrmPoslovneJedinice::btnRadnoVrijemeClick() {
    if (qMain->IsEmpty())
        return;
    framework::ShowMessage(PravilaPoslovneJedinice(*qMain->Connection())
                               .PotvrdiRadnoVrijeme(qMain->FieldByName("ID").AsString()));
}

} // namespace masterdata
