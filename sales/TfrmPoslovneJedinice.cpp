/*
 * Runs the window for the entity's business units, with their margin periods as a detail list, and
 * handles the unit's fiscal certificate and premises registration. The password box and the check
 * box for premises without an address are bound to no column: qMainAfterScroll fills them from the
 * row and qMainBeforePost turns them back into column values. Registration works on a saved row,
 * checks the address, then depending on Danas either stores a confirmation time or sends a request
 * through the fiscal object. Both ways write their result with an ordinary save of qMain, so the
 * save rules apply there too.
 */
#include "sales/TfrmPoslovneJedinice.h"

#include "fiskal/dijalozi/KWFProgress.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "framework/TajniStupci.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/PeriodiPDV.h"
#include "sales/PravaKorisnika.h"
#include "sales/PravilaPoslovneJedinice.h"
#include "shell/dmMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace sales {

namespace {

const char* const kPosteJedinice = "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj";

// The unit's fields, page by page.
const Polje kPoljaJedinice[] = {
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
    {"Adresa", "PostaID", "HR PTT broj:", Vrsta::Lookup, kPosteJedinice, "Broj", "Naziv"},
    {"Adresa", "Mjesto", "Mjesto:"},
    {"Adresa", "OpcinaID", "Općina:", Vrsta::Lookup, "SELECT ID, Naziv FROM Opcine ORDER BY Naziv"},
    {"Adresa", "Telefon", "Telefon:"},
    {"Adresa", "KontaktOsoba", "Kontakt osoba:"},
    {"Poslovni partner", "PoslovniPartnerID", "Poslovni partner:", Vrsta::Lookup,
     "SELECT ID, Naziv1, Naziv2, Oznaka FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
    {"Poslovni partner", "PoslovniPartnerKontaktID", "Poslovna jedinica:", Vrsta::Lookup,
     "SELECT ID, ImeIPrezime, OrganizacijskaJedinica, Oznaka FROM PoslovniPartneriKontakti ORDER BY "
     "ImeIPrezime",
     "OrganizacijskaJedinica"},
    {"Poslovni partner", "PoslovniPartnerStrogoOgranici", "Strogo ograniči:", Vrsta::Zastavica},
    {"Proizvodnja", "RobnoPlanskiCjenikID", "Planski cjenik:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv, Datum, Vazeci FROM FakturiranjeUgovorniCjenikZaglavlja "
     "WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Proizvodnja", "RobnoProdajniCjenikID", "Prodajni cjenik:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv, Datum, Vazeci FROM FakturiranjeProdajniCjenikZaglavlja "
     "WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Proizvodnja", "RobnoGenDokIzlazaPutanjaDoXMLDatoteke", "Putanja do XML datoteke:"},
    {"Proizvodnja", "RobnoGenDokIzlazaBrojcanaOznakaXMLDatoteke", "Brojčana oznaka XML dat.:"},
    {"Proizvodnja", "RobnoGenDokIzlazaPreuzmiSaFtpServera", "Preuzmi XML datoteke s FTP servera",
     Vrsta::Zastavica},
    {"Prijenos podataka", "IniOdDatumaKnjizenja", "Od datuma knjiženja:", Vrsta::Datum},
    {"Prijenos podataka", "NeIzvoziDokumenteZaduzenjaUDBF", "Ne izvozi dokument zaduženja u .DBF",
     Vrsta::Zastavica},
    {"Prijenos podataka", "OznakaDatotekeIzvoza", "Oznaka datoteke izvoza:"},
    {"Prijenos podataka", "FTPProvjeriUvozNaPos_IntervalMinuta", "Provjera uvoza na POS (min):"},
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
    {"Ostalo", "IniciraSeEuroCjenik", "Inicira se Euro cjenik (ažurira se automatski!)", Vrsta::Zastavica},
    {"Ostalo", "StatusNijeAktivna", "Poslovna jedinica nije aktivna", Vrsta::Zastavica},
    {"Ostalo", "PrikaziAkcijskiCjenikKao", "Akcijski cjenik:"},
    {"Ostalo", "PrikaziEkstraCjenikKao", "Ekstra cjenik:"},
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

// FisCertifikatPass is not among these columns, so the rules do not get the password and Upisi
// does not write it; qMainBeforePost handles it separately. ID and RadnaOrganizacijaID are added
// because the page table lacks them.
QStringList stupciPravilaJedinice() {
    QStringList s = {"ID", "RadnaOrganizacijaID"};
    for (const Polje& p : kPoljaJedinice)
        s << p.polje;
    return s;
}

} // namespace

// Danas is taken once, so the caption set in FormShow and the branch in btnPoslovniProstorClick
// rest on the same date even if the window stays open past midnight. KWF is what
// shell::FiskalniObjekt holds at this moment and may be null, which PrijaviPoslovniProstor tests.
TfrmPoslovneJedinice::TfrmPoslovneJedinice(QWidget* owner, const QString& modul,
                                           const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID),
      Danas(QDate::currentDate()), KWF(shell::FiskalniObjekt), stranice_(this, pcUnos) {
    setObjectName("frmPoslovneJedinice");
    SetCaption("Poslovne jedinice");
    UseTransactions = true;
    const QString ro = funkcije::GuidLiteral(RadnaOrganizacijaID);
    // Has to be in place before Vezi goes through the table, because several lookup queries there
    // carry :RO as text standing for the entity's ID, such as the cost centres and the price
    // lists.
    stranice_.Zamjene.insert(":RO", ro);
    // The certificate password is withheld from users without the right to the stored
    // credentials: for them the list carries it empty and the password controls are off.
    ImaLozinkuCertifikata = framework::SmijeTajniStupac(*qMain->Connection(), "FakturiranjePoslovneJedinice",
                                                        "FisCertifikatPass");
    qMain->SQL.SetText(
        "SELECT " + Stupci(kPoljaJedinice) + kDodatniStupci + ", " +
        framework::TajniStupac(*qMain->Connection(), "FakturiranjePoslovneJedinice", "FisCertifikatPass") +
        " FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + ro + " ORDER BY Naziv");
    // :ID comes from the current row of dsMain, so the list follows the shown unit. The sort by
    // OdDatuma matters beyond display: AfterOpen goes to the last row as the latest period, and
    // BeforeEdit judges a period by its position.
    qPostotakRUCa =
        Query("qPostotakRUCa",
              "SELECT " + Stupci(kPoljaRUCa) +
                  ", PoslovnaJedinicaID, RadnaOrganizacijaID FROM FakturiranjePoslovneJedinicePostotakRUCa "
                  "WHERE PoslovnaJedinicaID = :ID ORDER BY OdDatuma",
              dsMain);
    dsPostotakRUCa = AddDataSource(qPostotakRUCa);
    stranice_.Dodaj("Općenito", tsOpcenito);
    stranice_.Vezi(dsMain, kPoljaJedinice);
    QWidget* fis = stranice_.Stranica("Fiskalizacija");
    // Stands for a filled FisOstaliTipPoslovnogProstora and has no column of its own.
    chkBezFizickeAdrese = Row(fis, new QCheckBox("PP bez fizičke adrese:"));
    chkBezFizickeAdrese->setObjectName("chkBezFizickeAdrese");
    // Unbound, so typed text does not land in FisCertifikatPass as it stands; qMainBeforePost
    // first turns it into the form that is stored.
    edtLozinkaCertifikata = Row(fis, new QLineEdit);
    edtLozinkaCertifikata->setObjectName("edtLozinkaCertifikata");
    edtLozinkaCertifikata->setEchoMode(QLineEdit::Password);
    edtLozinkaCertifikata->setPlaceholderText("Lozinka certifikata");
    btnProvjeraCertifikata = Row(fis, new QPushButton("Provjera certifikata"));
    btnLozinka = Row(fis, new QPushButton("pwd"));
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
    // One handler serves these flags and needs the name of the clicked one. The boxes are found as
    // chk plus the column name, so the unit's fields must be bound before this loop.
    for (const char* z : {"PovratnaNaknada", "PorezNaPotrosnju", "PoNabavnojCijeni",
                          "OsnovnaCijenaNaDvijeDecimale", "StatusNijeAktivna"})
        framework::On(findChild<framework::TDBCheckBox*>(QStringLiteral("chk") + z), &QCheckBox::clicked,
                      this, [this, z] { ZastaviceNaknade(z); });
    framework::On(findChild<framework::TDBCheckBox*>("chkFisNoviEncodeDecodePass"), &QCheckBox::clicked, this,
                  [this] { chkNoviEncodeClick(); });
    // Unlike clicked, toggled also fires when qMainAfterScroll changes the box from code, so the
    // fields follow the record as well as the user. Ticking it disables the six address fields and
    // enables the one for another type of premises; unticking does the reverse. No column changes
    // here; qMainBeforePost clears the type if the box is unticked.
    connect(chkBezFizickeAdrese, &QCheckBox::toggled, this, [this](bool bez) {
        for (const char* a : {"FisAdresaUlica", "FisAdresaKucniBroj", "FisAdresaDodatakKucnomBroju",
                              "FisAdresaBrojPoste", "FisAdresaNaselje", "FisAdresaOpcina"})
            if (auto* e = findChild<QWidget*>(QStringLiteral("edt") + a))
                e->setEnabled(!bez);
        if (auto* e = findChild<QWidget*>("edtFisOstaliTipPoslovnogProstora"))
            e->setEnabled(bez);
    });
    qPostotakRUCa->AfterOpen = [](ado::TDataSet& d) { d.Last(); };
    // This warns without aborting, so the edit goes on once the box is closed. RecNo and
    // RecordCount tell the rule where the period stands: row 2 of 5 is an earlier one, row 5 of 5
    // the latest.
    qPostotakRUCa->BeforeEdit = [](ado::TDataSet& d) {
        const QString u = PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
        if (!u.isEmpty())
            framework::WarningBox(u);
    };
    // A text from ProvjeriPeriod refuses the save: it is shown and Abort stops the post. The check
    // gets the row's own ID besides the unit's, and an empty date reaches it as an invalid QDate.
    qPostotakRUCa->BeforePost = [this](ado::TDataSet& d) {
        if (d.FieldByName("RadnaOrganizacijaID").IsNull())
            d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
        const QString poruka =
            PeriodiPDV(*qMain->Connection(), "FakturiranjePoslovneJedinicePostotakRUCa", "PoslovnaJedinicaID")
                .ProvjeriPeriod(d.State() == ado::dsInsert, d.FieldByName("ID").AsString(),
                                qMain->FieldByName("ID").AsString(),
                                d.FieldByName("OdDatuma").AsVariant().toDate(),
                                d.FieldByName("DoDatuma").AsVariant().toDate());
        if (poruka.isEmpty())
            return;
        framework::ErrorBox(poruka);
        framework::Abort();
    };
}

// The base call comes first, then the detail list, which depends on the current unit. The scroll
// handler is called by hand at the end, so that the password box and the address check box match
// the row the window opens on.
void TfrmPoslovneJedinice::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    qPostotakRUCa->Open();
    Columns(qMain, {{"ID", ""}, {"RadnaOrganizacijaID", ""}, {"FisCertifikatPass", ""}});
    stranice_.Prikazi("Općenito");
    // This button shows the stored password in clear, so it is visible to the database owner
    // alone.
    btnLozinka->setVisible(JeVlasnikBaze(*qMain->Connection()));
    for (QWidget* w :
         {static_cast<QWidget*>(edtLozinkaCertifikata), static_cast<QWidget*>(btnProvjeraCertifikata),
          findChild<QWidget*>("chkFisNoviEncodeDecodePass")})
        if (w) {
            w->setEnabled(ImaLozinkuCertifikata);
            if (!ImaLozinkuCertifikata)
                w->setToolTip(framework::kBezPravaNaTajne);
        }
    // The same boundary as in btnPoslovniProstorClick, and the two must change together: on
    // 30.6.2017 the button registers, from 1.7.2017 it confirms.
    btnPoslovniProstor->setText(Danas >= QDate(2017, 7, 1) ? "Potvrda prijave poslovnog prostora"
                                                           : "Prijava poslovnog prostora");
    qMainAfterScroll(*qMain);
}

// RadnaOrganizacijaID keeps the new unit in this list, since the main query selects by it.
// AutomatskaOdjavaTurista has no control on the pages, so its starting value is given here. The
// password box would otherwise keep what it held for the previous unit.
void TfrmPoslovneJedinice::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("AutomatskaOdjavaTurista").SetAsBoolean(true);
    edtLozinkaCertifikata->clear();
}

void TfrmPoslovneJedinice::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The base hands the detail lists' scrolls to this handler too.
    if (&d != qMain || !d.Active())
        return;
    // A stored password is shown as the mask, so moving through the list does not put it on
    // screen. A user without the right gets the column empty and sees an empty box, as for a unit
    // with no password.
    edtLozinkaCertifikata->setText(d.FieldByName("FisCertifikatPass").AsString().isEmpty()
                                       ? QString()
                                       : QString(PravilaPoslovneJedinice::kMaska));
    // Blanks count as empty: a value of two spaces leaves the box unticked.
    chkBezFizickeAdrese->setChecked(
        !d.FieldByName("FisOstaliTipPoslovnogProstora").AsString().trimmed().isEmpty());
}

// Keeps PovratnaNaknada and PorezNaPotrosnju from both staying set. With PovratnaNaknada set,
// ticking PorezNaPotrosnju takes the second branch and clears PovratnaNaknada; ticking
// PovratnaNaknada afterwards clears PorezNaPotrosnju. The other connected flags take the second
// branch too. Outside insert or edit mode nothing changes.
void TfrmPoslovneJedinice::ZastaviceNaknade(const QString& kliknuta) {
    if (!ado::InEditModes(qMain->State()))
        return;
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

// The steps depend on each other: the type of premises is settled first, the rules then see and
// may change the record, the password is prepared with the premises mark the rules left, and the
// archive folder is asked about last.
void TfrmPoslovneJedinice::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // Comes before Procitaj, so the rules do not see a type the user has unticked. Left in the
    // row, it would also tick the box again on the next scroll.
    if (!chkBezFizickeAdrese->isChecked())
        d.FieldByName("FisOstaliTipPoslovnogProstora").Clear();
    Zapis z = Procitaj(d, stupciPravilaJedinice());
    const Greska g = PravilaPoslovneJedinice(*qMain->Connection()).ProvjeriSpremanje(z);
    // Written back before the error test, so values the rules adjusted stay in the row even when
    // the save is refused.
    Upisi(d, z);
    if (!g.redak.isEmpty()) {
        stranice_.PrikaziGresku(g);
        framework::ShowMessage(g.redak);
        framework::Abort();
    }
    const QString lozinka = PravilaPoslovneJedinice::PohranaLozinkeCertifikata(edtLozinkaCertifikata->text(),
                                                                               z.value("FiskalnaOznakaPJ"));
    // An empty result leaves the stored password as it is. Otherwise the password and its encoding
    // flag change in the same save, whatever the flag's check box showed, and the box returns to
    // the mask so that the typed text does not stay in it.
    if (!lozinka.isEmpty() && ImaLozinkuCertifikata) {
        d.FieldByName("FisCertifikatPass").SetAsString(lozinka);
        d.FieldByName("FisNoviEncodeDecodePass").SetAsBoolean(true);
        edtLozinkaCertifikata->setText(PravilaPoslovneJedinice::kMaska);
    }
    // A set flag stands in the Zapis as the text "1". The folder is looked up only when archiving
    // is on, and answering Yes saves the unit although the folder was not found.
    if (z.value("RobnoRadiExportRacuna") == "1" && !QDir(z.value("RobnoPutanjaZaExportRacuna")).exists() &&
        framework::AskYesNo(
            "Navedena putanja za arhiviranje računa ne postoji.\r\n\r\nAko fiskalizaciju za istu blagajnu "
            "radite s "
            "dva ili više računala\r\ntada pod putanju za arhiviranje izaberite zajedničku mrežnu mapu.\r\nU "
            "suprotnom fiskalni računi se neće arhivirati.\r\n\r\nŽelite ipak spremiti ove izmjene?") !=
            QMessageBox::Yes) {
        // The text is left empty because the question has just been answered; this call serves to
        // lead the user to the path.
        stranice_.PrikaziGresku({QString(), "Ostalo", "RobnoPutanjaZaExportRacuna"});
        framework::Abort();
    }
}

// The ban is checked before the base handler, so nothing the base does for a deletion runs when
// the unit has to stay.
void TfrmPoslovneJedinice::qMainBeforeDelete(ado::TDataSet& d) {
    const QString zabrana =
        PravilaPoslovneJedinice(*qMain->Connection()).ZabranaBrisanja(d.FieldByName("ID").AsString());
    if (!zabrana.isEmpty()) {
        framework::ShowMessage(zabrana);
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
}

// The decoded text replaces the mask, and qMainBeforePost then treats it like a newly typed
// password. Outside editing, or with no stored password, the box keeps its content.
void TfrmPoslovneJedinice::chkNoviEncodeClick() {
    // The stored password is shown in clear, so that the next save stores it under the
    // encoding now chosen.
    if (ado::InEditModes(qMain->State()) && !qMain->FieldByName("FisCertifikatPass").AsString().isEmpty())
        edtLozinkaCertifikata->setText(
            PravilaPoslovneJedinice::LozinkaCertifikata(qMain->FieldByName("FisCertifikatPass").AsString()));
}

// Needs a saved row, since a typed password reaches FisCertifikatPass only in qMainBeforePost and
// a check during editing would use the old one. With no folder or no file name it ends without a
// message.
void TfrmPoslovneJedinice::btnProvjeraCertifikataClick() {
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Prvo spremite podatke pa onda obavite provjeru certifikata.");
        return;
    }
    const QString mapa = qMain->FieldByName("FisPutanjaCertifikat").AsString();
    const QString datoteka = qMain->FieldByName("FisCertifikatFile").AsString();
    if (mapa.isEmpty() || datoteka.isEmpty())
        return;
    framework::ShowMessage(PravilaPoslovneJedinice::ProvjeriCertifikat(
        mapa, datoteka, qMain->FieldByName("FisCertifikatPass").AsString(), QDateTime::currentDateTime()));
}

// Ends without a message while the row is being edited or when the password column is empty, which
// is also how it arrives for a user without the right to it.
void TfrmPoslovneJedinice::btnLozinkaClick() {
    if (ado::InEditModes(qMain->State()) || qMain->FieldByName("FisCertifikatPass").AsString().isEmpty())
        return;
    framework::ShowMessage("Lozinka certifikata: " + PravilaPoslovneJedinice::LozinkaCertifikata(
                                                         qMain->FieldByName("FisCertifikatPass").AsString()));
}

// Confirms, withdraws or registers the premises, depending on the date and on what the row holds.
// It starts an edit of its own and posts it, so it refuses to run while the user is editing. A
// missing address detail leads to its field and ends the action.
void TfrmPoslovneJedinice::btnPoslovniProstorClick() {
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Prvo spremite podatke pa onda obavite prijavu/promjenu poslovnog prostora.");
        return;
    }
    const Greska g = PravilaPoslovneJedinice::ProvjeriProstor(
        Procitaj(*qMain, {"FisOstaliTipPoslovnogProstora", "FisAdresaUlica", "FisAdresaKucniBroj",
                          "FisAdresaBrojPoste", "FisAdresaNaselje", "FisAdresaOpcina"}),
        chkBezFizickeAdrese->isChecked());
    if (!g.redak.isEmpty()) {
        stranice_.PrikaziGresku(g);
        framework::ShowMessage(g.redak);
        return;
    }
    // This is a note and not a condition: when the entity has no DatumPrimjeneFiskalizacije the
    // text is shown and the action goes on.
    if (qMain->Connection()
            ->ExecuteScalar("SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = " +
                            funkcije::GuidLiteral(RadnaOrganizacijaID))
            .isNull())
        framework::ShowMessage(PravilaPoslovneJedinice::NapomenaDatumaKontrole());
    if (Danas < QDate(2017, 7, 1)) {
        PrijaviPoslovniProstor();
        return;
    }
    // FisDatumVrijemeSlanja decides the direction. If it holds a time, Yes leaves novo as an
    // invalid QVariant, which empties both columns and withdraws the confirmation. If it is null,
    // Yes puts the present time into novo, and both columns get the same moment. Another answer
    // leaves the row untouched.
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
        qMain->Edit();
        for (const char* c : {"FisDatumVrijemeSlanja", "FisDatumVrijemePrijaveNovogRadnogVremena"})
            qMain->FieldByName(c).SetValue(novo);
        PostOk = true;
        // Post runs qMainBeforePost, so this save can be refused by the rules. That refusal
        // arrives as EAbort after its message was shown; it is passed on ahead of the general
        // handler, so the user does not get a second message.
        qMain->Post();
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška u potvrdi prijave poslovnog prostora!\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

// Sends the registration itself, for dates before 1.7.2017. The certificate has to be loaded into
// KWF before the dialog uses it; with a null KWF or a failed load the method ends with a message
// and the row is not changed.
void TfrmPoslovneJedinice::PrijaviPoslovniProstor() {
    ado::TADOConnection& conn = *qMain->Connection();
    const QString id = qMain->FieldByName("ID").AsString();
    if (!KWF || !funkcije::UcitajFiskalniCertifikatPJ(conn, id, *KWF)) {
        framework::ShowMessage("Greška u iniciranju certifikata za poslovnu jedinicu.");
        return;
    }
    const QString oib = conn.ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                                           funkcije::GuidLiteral(RadnaOrganizacijaID))
                            .toString();
    const fiskal::TPoslovniProstorZahtjev zahtjev = PravilaPoslovneJedinice::ZahtjevPoslovnogProstora(
        Procitaj(*qMain, {"FiskalnaOznakaPJ", "FisOstaliTipPoslovnogProstora", "FisAdresaUlica",
                          "FisAdresaKucniBroj", "FisAdresaDodatakKucnomBroju", "FisAdresaBrojPoste",
                          "FisAdresaNaselje", "FisAdresaOpcina", "FisRadnoVrijeme", "FisOznakaZatvaranja"}),
        qMain->FieldByName("FisDatumPocetkaPrimjene").AsVariant().toDate(), oib,
        chkBezFizickeAdrese->isChecked());
    fiskal::TKWFProgressPP dlg(this);
    dlg.ObradiPProstorZahtjev(KWF, zahtjev, true);
    // A reference into dlg, valid while that object lives, so the answer must be used before the
    // method ends.
    const fiskal::TPoslovniProstorOdgovor& odgovor = dlg.PPOdgovor;
    // An answer with errors leaves the premises unregistered.
    const bool prijavljen = odgovor.Greske.empty() && odgovor.Zaglavlje.DatumVrijeme.isValid();
    // The row is written in both outcomes: a good answer stores the time from its header, another
    // one stores null and so also removes the time of an earlier registration.
    // FisDatumVrijemePrijaveNovogRadnogVremena is not touched here, unlike in the confirmation.
    try {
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

// Hands over the unit's ID and not its record, so working hours still unsaved in qMain are not
// passed on. The text that comes back is shown whatever the outcome, and an empty list ends the
// method at once.
void TfrmPoslovneJedinice::btnRadnoVrijemeClick() {
    if (qMain->IsEmpty())
        return;
    framework::ShowMessage(PravilaPoslovneJedinice(*qMain->Connection())
                               .PotvrdiRadnoVrijeme(qMain->FieldByName("ID").AsString()));
}

} // namespace sales
