/*
 * Builds and runs the employee record form: the list query qMain holds the employees, and child
 * queries hanging on its current row hold addresses, family, leave, relief periods, work places,
 * contributions, taxes, loans and notices. Static field tables drive both sides, since the same
 * array yields a query's SELECT columns and the entry controls of its page. The constructor makes
 * queries, then pages, then extra controls, then event handlers; FormShow opens the children and
 * hooks what needs live fields. Saving passes through BeforePost handlers that call the rule
 * functions and abort with EAbort when one refuses. A new employee and his child rows share one
 * transaction, steered by UseTransactions and PreskociAfterPost.
 */
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "payroll/hr/Oslobodjenja.h"
#include "payroll/hr/PravilaDjelatnika.h"
#include "payroll/hr/RadnaMjesta.h"
#include "payroll/hr/SqlKadrovske.h"
#include "payroll/hr/TfrmPorukaInputOdDoDatum.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace payroll::hr {

namespace {

using masterdata::Polje;
// Short names for the field kinds, so that a row of the tables below stays readable. A row that
// gives no kind takes the default of Polje.
constexpr masterdata::Vrsta DatumD = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta PopisD = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaD = masterdata::Vrsta::Zastavica;

// Lookup lists used by more than one field. The ID column is what the field stores; the remaining
// columns are for the clerk to pick by.
const char* const kOpcine = "SELECT ID, Naziv FROM Opcine ORDER BY Naziv";
const char* const kDrzave = "SELECT ID, Naziv FROM Drzave ORDER BY Naziv";
const char* const kBanke = "SELECT ID, Naziv FROM Banke ORDER BY Naziv";
// Carries the number beside the name, because the address page names both columns, "Broj" and
// "Naziv", in its lookup.
const char* const kPoste = "SELECT ID, Broj, Naziv FROM Poste ORDER BY Naziv";

// One row is page or "page|group", column, label, kind, lookup SQL and, where given, the two
// lookup columns. The array is used twice: izgradiUpite turns it into the columns of the employee
// list and izgradiStranice into entry controls, so a column added here must exist in the list's
// source as well. The texts also serve as keys: "edtOIB" or "edtBrojRacunaHZZO" are looked up
// later by column name. ":RO" inside a lookup stands for the organisation key registered in
// Zamjene.
const Polje kPoljaDjelatnika[] = {
    {"Osnovno", "Prezime", "Prezime:"},
    {"Osnovno", "Ime", "Ime:"},
    {"Osnovno", "OznakaRadnika", "Oznaka radnika:"},
    {"Osnovno", "OIB", "OIB:"},
    {"Osnovno", "JMBG", "JMBG:"},
    {"Osnovno", "SpolID", "Spol:", PopisD, "SELECT ID, Naziv FROM Spolovi ORDER BY Naziv"},
    {"Osnovno", "ImeOca", "Ime oca:"},
    {"Osnovno", "ImeMajke", "Ime majke:"},
    {"Osnovno", "DjevojackoPrezime", "Djevojačko prezime:"},
    {"Osnovno", "DatumRodenja", "Datum rođenja:", DatumD},
    {"Osnovno", "MjestoRodenja", "Mjesto rođenja:"},
    {"Osnovno", "OpcinaRodenjaID", "Općina rođenja:", PopisD, kOpcine},
    {"Osnovno", "DrzavaRodenjaID", "Država rođenja:", PopisD, kDrzave},
    {"Osnovno", "Nacionalnost", "Narodnost:"},
    {"Osnovno", "Drzavljanstvo", "Državljanstvo:"},
    {"Osnovno", "RadnaDozvola", "Radna dozvola:"},
    {"Osnovno", "Slika", "Fotografija:"},
    {"Osnovno|Službeni kontakt:", "TelefonNaPoslu1", "Telefon 1:"},
    {"Osnovno|Službeni kontakt:", "TelefonNaPoslu2", "Telefon 2:"},
    {"Osnovno|Službeni kontakt:", "MobitelPoslovni1", "Mobitel 1:"},
    {"Osnovno|Službeni kontakt:", "MobitelPoslovni2", "Mobitel 2:"},
    {"Osnovno|Službeni kontakt:", "FaxPoslovni", "Fax:"},
    {"Osnovno|Službeni kontakt:", "EMailPoslovni", "E-mail:"},
    {"Osnovno|Osobni kontakt:", "TelefonOsobni", "Telefon:"},
    {"Osnovno|Osobni kontakt:", "MobitelOsobni", "Mobitel:"},
    {"Osnovno|Osobni kontakt:", "EMailOsobni", "E-mail:"},
    {"Osnovno|Financijsko knjigovodstvo:", "MjestoTroskaID", "Mjesto troška:", PopisD,
     "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Dodatno|Identifikacijska isprava:", "IdentifikacijskaIspravaID", "Naziv:", PopisD,
     "SELECT ID, Naziv FROM IdentifikacijskeIsprave ORDER BY Naziv"},
    {"Dodatno|Identifikacijska isprava:", "BrojIdentifikacijskeIsprave", "Broj:"},
    {"Dodatno|Identifikacijska isprava:", "IspravuIzdao", "Izdao:"},
    {"Dodatno|Identifikacijska isprava:", "DatumIzdavanjaIsprave", "Datum izdavanja:", DatumD},
    {"Dodatno|Radna knjižica:", "RKMjestoIzdavanja", "Mjesto izdavanja:"},
    {"Dodatno|Radna knjižica:", "RKSerijskiBroj", "Serijski broj:"},
    {"Dodatno|Radna knjižica:", "RKRegistarskiBroj", "Registarski broj:"},
    {"Dodatno|Radna knjižica:", "RKDatumIzdavanja", "Datum izdavanja:", DatumD},
    {"Dodatno|Stručnost:", "StrucnaSpremaID", "Stručna sprema:", PopisD,
     "SELECT ID, Oznaka, Naziv FROM KadrovskaStrucneSpreme ORDER BY Naziv", "Oznaka", "Naziv"},
    {"Dodatno|Stručnost:", "Zvanje", "Zvanje:"},
    {"Dodatno|Stručnost:", "Zanimanje", "Zanimanje:"},
    {"Dodatno|Stručnost:", "Specijalnost", "Posebne sposobnosti:"},
    {"Dodatno|Stručnost:", "Osposobljen", "Osposobljen:"},
    {"Dodatno|Stručnost:", "StrucnoObrazovanje", "Stručno obrazovanje:"},
    {"Dodatno|Radni odnos:", "DopunskiRad1", "Probni rad:"},
    {"Dodatno|Radni odnos:", "DopunskiRad2", "Pripravnički rad:"},
    {"Dodatno|Radni odnos:", "DopunskiRad3", "Rad u inozemstvu:"},
    {"Dodatno|Radni odnos:", "DrzavaIMjestoRadaUInozemstvu", "Država/mjesto rada u inozemstvu:"},
    {"Dodatno|Radni odnos:", "PodaciOStrucnomIspitu", "Stručni ispit:"},
    {"Dodatno|Isplata plaće:", "BrojRacunaHZZO", "Broj računa HZZO:"},
    {"Dodatno|Isplata plaće:", "BrojRacunaMIO", "Broj računa MIO:"},
    {"Dodatno|Isplata plaće:", "PlacaIdentifikatorObrazacIpID", "Ident. za plaće za IP:", PopisD,
     "SELECT ID, Sifra, Naziv FROM PlacaIdentifikatorObrazacIp ORDER BY Sifra", "Sifra", "Naziv"},
    {"Dodatno|Isplata plaće:", "DrugiDohociIdentifikatorObrazacIpID", "Ident. za druge doh. za IP:", PopisD,
     "SELECT ID, Sifra, Naziv FROM PlacaIdentifikatorObrazacIp ORDER BY Sifra", "Sifra", "Naziv"},
    {"Dodatno|Isplata plaće:", "PlacaIdentifikatorObrazacIdID", "Ident. za plaće za ID:", PopisD,
     "SELECT ID, Identifikator, Naziv FROM PlacaIdentifikatoriObrazacId ORDER BY Identifikator",
     "Identifikator", "Naziv"},
    {"Banke/računi|Plaće:", "PlaceBankaID", "Banka:", PopisD, kBanke},
    {"Banke/računi|Plaće:", "PlaceBrojTekucegRacuna", "Broj računa:"},
    {"Banke/računi|Plaće:", "PlaceModel", "Model i poz. na br.:"},
    {"Banke/računi|Plaće:", "PlacePozivNaBroj", ""},
    {"Banke/računi|Drugi dohoci:", "DrugiDohociBankaID", "Banka:", PopisD, kBanke},
    {"Banke/računi|Drugi dohoci:", "DrugiDohociBrojTekucegRacuna", "Broj računa:"},
    {"Banke/računi|Drugi dohoci:", "DrugiDohociModel", "Model i poz. na br.:"},
    {"Banke/računi|Drugi dohoci:", "DrugiDohociPozivNaBroj", ""},
    {"Banke/računi|Drugi dohoci:", "PlaceNacinIsplateID", "Način isplate: ", PopisD,
     "SELECT ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka", "Oznaka", "Opis"},
    {"Banke/računi|Zaštićeni račun:", "PlaceBrojZasticenogRacuna", "Broj računa:"},
    {"Banke/računi|Zaštićeni račun:", "PlacePostotakNetoZaIsplatuNaZasticeniRacun",
     "Postotak neto iznosa za isplatu %:"},
    {"Banke/računi|Zaštićeni račun:", "PlaceZasticeniRacunJeAktivan", "Zaštićeni račun je aktivan", KvacicaD},
    {"Banke/računi|Zaštićeni račun:", "PlaceModelZaZasticeniRacun", "Model i poz. na br.:"},
    {"Banke/računi|Zaštićeni račun:", "PlacePozivNaBrojZaZasticeniRacun", ""},
    {"Zaposlenja|Ukupan radni staž izvan radne organizacije:", "StazGodina", "Godina:"},
    {"Zaposlenja|Ukupan radni staž izvan radne organizacije:", "StazMjeseci", "Mjeseci:"},
    {"Zaposlenja|Ukupan radni staž izvan radne organizacije:", "StazDana", "Dana:"},
    {"Razno 1", "ReguliranaVojnaObveza", "Regulirana vojna obveza:", KvacicaD},
    {"Razno 1", "MirovanjeRadnogOdnosaOdDo", "Vrijeme mirovanja radnog odnosa [od-do]:"},
    {"Razno 1", "DopustiOdDo", "Vrijeme ostalih dopusta (rodiljnog, roditeljskog) [od-do]:"},
    {"Razno 1", "ZabranaNatjecanja", "Zabrana natjecanja:"},
    {"Razno 1", "MIOzaSezonce", "Uplata MIO za sezonce:"},
    {"Razno 1", "PrethodniZdravstveniPregled", "Preth. zdravstv. pregled:", KvacicaD},
    {"Razno 1", "PosebnaPravaIzRadnogOdnosa",
     "Posebna prava iz radnog odnosa (trudnoća, majčinstvo, prof. bolest, nesposobnosti i dr.):"},
    {"Razno 1", "PodaciOPovremenimRadnicima",
     "Podaci o povremenim radnicima (agencija, str. osposob., studentski centri, praktikanti i dr.):"},
    {"Razno 1", "OpisTrudnoce", "Trudnoća:"},
    {"Razno 1", "OpisRoditeljstva", "Roditeljstvo:"},
    {"Razno 1", "OpisPosvojiteljstva", "Posvojiteljstvo:"},
    {"Razno 1", "OpisProfesionalneBolesti", "Profesionalna bolest:"},
    {"Razno 1", "OpisOzljedaNaRadu", "Ozljede na radu:"},
    {"Razno 1", "OpisProfesionalneNesposobnosti", "Profesionalna nesposobnost za rad:"},
    {"Razno 1", "OpisOpasnostiOdNastankaInvalidnosti", "Opasnost od nastanka invalidnosti:"},
    {"Razno 1", "OpisInvalidnosti", "Opis invalidnosti:"},
    {"Razno 1", "DrugiPoslodavciZaNepunoRadnoVrijeme", "Drugi poslodavci za nepuno radno vrijeme:"},
    {"Razno 2", "UgovorSDrugimPoslodavcemDo8SatiTjedno", "Ugovor s drugim poslodavcem do 8 sati tjedno:"},
    {"Razno 2", "TrajanjePrivremenogUstupanjaRadnika",
     "Trajanje privremenog ustupanja radnika u povezano društvo:"},
    {"Razno 2", "DrzavaRadaUstupljenogRadnika", "Država poslovnog nastana povezanog društva:"},
    {"Razno 2", "StatusSamohranogRoditelja", "Status samohranog roditelja:"},
    {"Razno 2", "SmanjenjeRadneSposobnostiUzPreostaluSposobnost",
     "Smanjenje radne sposobnosti uz preostalu radnu sposobnost:"},
    {"Razno 2", "SmanjenjeRadneSposobnostiUzDjelomicniGubitakSposobnosti",
     "Smanjenje radne sposobnosti uz djelomični gubitak radne sposobnosti:"},
    {"Razno 2", "OpasnostOdNastankaSmanjenjaRadneSposobnosti",
     "Neposredna opasnost od nastanka smanjenja radne sposobnosti:"},
    {"Razno 2", "InvalidskaMirovinaZbogDjelomicnogGubitkaSposobnosti",
     "Invalidska mirovina zbog djelomičnog gubitka radne sposobnosti:"},
    {"Razno 2", "MjestoRadaUstupljenogRadnika", "Sjedište i mjesto rada ustupljenog radnika:"},
    {"Razno 2", "DojenjeDjeteta", "Dojenje djeteta:"},
};

// Rows of the address history, bound to qPrebivalista. The BeforePost handler reads Adresa,
// Mjesto, PostaID and both dates by these column names, so a renamed column has to be changed
// there too.
const Polje kPoljaPrebivalista[] = {
    {"Prebivališta", "OdDatuma", "Od datuma:", DatumD},
    {"Prebivališta", "DoDatuma", "Do datuma:", DatumD},
    {"Prebivališta", "Adresa", "Ulica i broj:"},
    {"Prebivališta", "Mjesto", "Mjesto:"},
    {"Prebivališta", "PostaID", "Pošta:", PopisD, kPoste, "Broj", "Naziv"},
    {"Prebivališta", "OpcinaID", "Općina:", PopisD, kOpcine},
    {"Prebivališta", "ZupanijaID", "Županija:", PopisD, "SELECT ID, Naziv FROM Zupanije ORDER BY Naziv"},
    {"Prebivališta", "DrzavaID", "Država:", PopisD, kDrzave},
    {"Prebivališta", "CijenaDnevneKarte", "Cijena dnevne karte:"},
};

// Family members. OIB, DatumRodjenja and the two dates are what ProvjeriClanaObitelji receives
// before a row is saved. The column here is DatumRodjenja, while the employee's own is
// DatumRodenja; the two spellings are not interchangeable.
const Polje kPoljaObitelji[] = {
    {"Obitelj", "OdDatuma", "Od datuma:", DatumD},
    {"Obitelj", "DoDatuma", "Do datuma:", DatumD},
    {"Obitelj", "Ime", "Ime:"},
    {"Obitelj", "Prezime", "Prezime:"},
    {"Obitelj", "OIB", "OIB:"},
    {"Obitelj", "JMBG", "JMBG:"},
    {"Obitelj", "DatumRodjenja", "Datum rođenja:", DatumD},
    {"Obitelj", "SrodstvoID", "Srodstvo:", PopisD, "SELECT ID, Naziv FROM KadrovskaSrodstva ORDER BY Naziv"},
    {"Obitelj", "Dijete", "Dijete:", KvacicaD},
    {"Obitelj", "InvalidniClan", "Invalidni član:", KvacicaD},
    {"Obitelj", "FaktorOsobnogOdbitka", "Faktor osobnog odbitka:"},
    {"Obitelj", "NosiocZdravstvenogOsiguranja", "Nosioc ZO:"},
};

// Annual leave, one row per stored year entry, with the parts of the entitlement in separate
// columns.
const Polje kPoljaGodisnjih[] = {
    {"Godišnji", "Godina", "Godina:"},   {"Godišnji", "Redovno", "Redovno:"},
    {"Godišnji", "Obitelj", "Obitelj:"}, {"Godišnji", "Minuli", "Minuli rad:"},
    {"Godišnji", "Ostalo", "Ostalo:"},
};

// Relief periods. The child columns follow a pattern the handlers rebuild from an ordinal: ordinal
// + "Dijete" for the flag and the same + "Postotak" for the share, for example "PrvoDijete" and
// "PrvoDijetePostotak". The nine pairs match the nine-element arrays in IzracunajFaktorDjece, so a
// tenth child would need a change in both places.
const Polje kPoljaOslobodjenja[] = {
    {"Osobni odbitak|Faktor osobni", "OdDatuma", "Od datuma:", DatumD},
    {"Osobni odbitak|Faktor osobni", "DoDatuma", "Do datuma:", DatumD},
    {"Osobni odbitak|Faktor osobni", "FaktorOsobni", "Faktor osobni:"},
    {"Osobni odbitak|Djeca", "PrvoDijete", "1. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "PrvoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "DrugoDijete", "2. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "DrugoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "TreceDijete", "3. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "TreceDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "CetvrtoDijete", "4. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "CetvrtoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "PetoDijete", "5. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "PetoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "SestoDijete", "6. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "SestoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "SedmoDijete", "7. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "SedmoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "OsmoDijete", "8. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "OsmoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "DevetoDijete", "9. dijete", KvacicaD},
    {"Osobni odbitak|Djeca", "DevetoDijetePostotak", "%"},
    {"Osobni odbitak|Djeca", "FaktorDjeca", "Faktor djeca:"},
    {"Osobni odbitak|Uzdržavani članovi", "UzdrzavaniClanoviBroj", "Broj članova: "},
    {"Osobni odbitak|Uzdržavani članovi", "UzdrzavaniClanoviPostotak", "%"},
    {"Osobni odbitak|Uzdržavani članovi", "FaktorObitelj", "Faktor obitelj:"},
    {"Osobni odbitak|Invalidni članovi", "InvalidnostBroj", "Broj članova: "},
    {"Osobni odbitak|Invalidni članovi", "InvalidnostBrojPostotak", "%"},
    {"Osobni odbitak|Invalidni članovi", "Invalidnost100PostoBroj", "Broj inv 100%:"},
    {"Osobni odbitak|Invalidni članovi", "Invalidnost100PostoPostotak", "%"},
    {"Osobni odbitak|Invalidni članovi", "FaktorInvalidnost", "Faktor invalidnost:"},
    {"Osobni odbitak|Postotak umanjenja poreza", "PostoUmanjenjaPorezaZaHRVI", "Za HRVI %:"},
    {"Osobni odbitak|Postotak umanjenja poreza", "PostoUmanjenjaPorezaZaPPDS", "Za PPDS %:"},
    {"Osobni odbitak", "PotvrdaPodatakaDjelatniciOslobodjenja", "Potvrda unosa", KvacicaD},
};

// Work places. An empty label belongs to the row before it: DoDatuma stands under "Od / Do
// datuma:". RadnaOrganizacijaID is not entered here; the query adds it and the AfterInsert handler
// fills it. PrimaPlacu, PrimaDrugiDohodak and NemaPrimanja are read together by the BeforePost
// check.
const Polje kPoljaRadnihMjesta[] = {
    {"Radna mjesta", "OdDatuma", "Od / Do datuma:", DatumD},
    {"Radna mjesta", "DoDatuma", "", DatumD},
    {"Radna mjesta", "StatusDjelatnikaID", "Status:", PopisD,
     "SELECT ID, Naziv FROM KadrovskaStatusiDjelatnika ORDER BY Naziv"},
    {"Radna mjesta", "RadnoMjestoID", "Radno mjesto:", PopisD,
     "SELECT ID, Naziv FROM KadrovskaRadnaMjesta ORDER BY Naziv"},
    {"Radna mjesta", "OpisRadnogMjesta", "Opis radnog mjesta:"},
    {"Radna mjesta", "OrganizacijskaJedinicaID", "Org. jedinica:", PopisD,
     "SELECT ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Radna mjesta", "OdjelID", "Odjel:", PopisD,
     "SELECT O.ID, O.Naziv FROM Odjeli O JOIN OrganizacijskeJedinice J ON J.ID = O.OrganizacijskaJedinicaID "
     "WHERE J.RadnaOrganizacijaID = :RO ORDER BY O.Naziv"},
    {"Radna mjesta", "KoeficijentRada", "Koeficijent rada:"},
    {"Radna mjesta", "UgovoreniBrojBodova", "Ugovorni br.bodova:"},
    {"Radna mjesta", "BrojBodova", "Broj bodova (MJESEC):"},
    {"Radna mjesta", "BenificiraniStazID", "Staž s povećanim tr.:", PopisD,
     "SELECT ID, Sifra, Naziv FROM KadrovskaBenificiraniStaz ORDER BY Sifra", "Sifra", "Naziv"},
    {"Radna mjesta", "Invalid", "Postotak invalidnosti:"},
    {"Radna mjesta", "PodnositeljInvaliditetID", "Ozn.invaliditeta JOPPD:", PopisD,
     "SELECT ID, Oznaka, Opis FROM PlacaPodnositeljiInvaliditet ORDER BY Oznaka", "Oznaka", "Opis"},
    {"Radna mjesta", "RadnoVrijemeID", "Radno vrijeme:", PopisD,
     "SELECT ID, Naziv FROM KadrovskaRadnaVremena ORDER BY Naziv"},
    {"Radna mjesta", "UgovoreniBrojRadnihSati", "Ugovorni br.radnih sati:"},
    {"Radna mjesta", "BrojRadnihSati", "TJEDNI broj radnih sati:"},
    {"Radna mjesta", "MjestoRada", "Mjesto rada:"},
    {"Radna mjesta", "OpcinaRadaID", "Općina rada:", PopisD, kOpcine},
    {"Radna mjesta", "DrzavaRadaID", "Država rada:", PopisD, kDrzave},
    {"Radna mjesta", "RazlogPrestanka", "Razlog prestanka rada:"},
    {"Radna mjesta", "SamostalniPoduzetnik", "Samostalni poduzetnik / obrtnik:", KvacicaD},
    {"Radna mjesta|Vrsta dohotka:", "PrimaPlacu", "Plaća", KvacicaD},
    {"Radna mjesta|Vrsta dohotka:", "PrimaDrugiDohodak", "Drugi doh.", KvacicaD},
    {"Radna mjesta|Vrsta dohotka:", "NemaPrimanja", "Nema primanja", KvacicaD},
    {"Radna mjesta", "DatumUgovoraORadu", "Datum ugovora o radu:", DatumD},
    {"Radna mjesta", "DokumentUgovoraORadu", "Dokum. ugovora o radu:"},
    {"Radna mjesta", "RadNaRazlicitimMjestima", "Rad na različ. mjestima", KvacicaD},
    {"Radna mjesta", "NeUlaziURadniStaz", "Ne ulazi u radni staž:", KvacicaD},
    {"Radna mjesta", "RadKodVisePoslodavaca", "Radi kod više poslodavaca", KvacicaD},
};

// Employment outside the organisation. It shares the page "Zaposlenja" with the years, months and
// days of StazGodina, StazMjeseci and StazDana, which belong to the employee row and not to this
// query.
const Polje kPoljaZaposlenja[] = {
    {"Zaposlenja|Zaposlenja izvan radne organizacije:", "OdDatuma", "Od datuma:", DatumD},
    {"Zaposlenja|Zaposlenja izvan radne organizacije:", "DoDatuma", "Do datuma:", DatumD},
    {"Zaposlenja|Zaposlenja izvan radne organizacije:", "RadnaOrganizacija", "Radna organizacija:"},
    {"Zaposlenja|Zaposlenja izvan radne organizacije:", "ObavljaoPoslove", "Obavljao poslove:"},
    {"Zaposlenja|Zaposlenja izvan radne organizacije:", "RazlogPrestanka", "Razlog prestanka:"},
};

// Template for the contribution groups of one kind of income. izgradiUpite puts the kind's name in
// place of %1, so "Plaća" gives a list with WHERE V.Naziv = 'Plaća' and keeps the other kind's
// groups out of it.
const char* const kGrupeDoprinosa = "SELECT G.ID, G.Naziv FROM PlacaGrupaDoprinosa G JOIN PlacaVrsteDohotka "
                                    "V ON V.ID = G.VrstaDohotkaID WHERE "
                                    "V.Naziv = '%1' ORDER BY G.Naziv";
// The same template for tax groups, read from PlacaGrupaPoreza.
const char* const kGrupePoreza =
    "SELECT G.ID, G.Naziv FROM PlacaGrupaPoreza G JOIN PlacaVrsteDohotka V ON V.ID = G.VrstaDohotkaID WHERE "
    "V.Naziv = '%1' ORDER BY G.Naziv";

// Contributions for pay. "PLACE_DOPRINOSI" is no SQL but a key of Zamjene that stands for the
// finished group query. There is a from-date and no to-date, so a row is placed in time by
// VaziOdDatuma alone. The four percentage and MIO1 columns are peculiar to pay and are missing
// from the table for other income.
const Polje kPoljaDoprinosaPlace[] = {
    {"Doprinosi|Doprinosi za plaće:", "VaziOdDatuma", "Od datuma:", DatumD},
    {"Doprinosi|Doprinosi za plaće:", "GrupaDoprinosaID", "Grupa doprinosa:", PopisD, "PLACE_DOPRINOSI"},
    {"Doprinosi|Doprinosi za plaće:", "PostotakUmanjenjaDoprinosaNaPlacu",
     "Postotak umanjenog doprinosa na plaću: "},
    {"Doprinosi|Doprinosi za plaće:", "PostotakPromjeneOsnoviceDoprinosaZaPlacu",
     "Postotak promjene osnovice doprinosa za plaću: "},
    {"Doprinosi|Doprinosi za plaće:", "PostotakPrimjeneOsnoviceMIO1",
     "Postotak primjene osnovice MIO1 za plaću: "},
    {"Doprinosi|Doprinosi za plaće:", "IznosBrutoPlaceSvihPoslodavaca",
     "Bruto plaća i oznaka  umanjenja MIO1 osn.:"},
    {"Doprinosi|Doprinosi za plaće:", "OznakaNacinaUmanjenjaOsnoviceMIO1", ""},
};
// The same database table as for pay, with fewer columns: other income has a date and a group.
// Handlers shared by both queries therefore must not take the MIO1 columns for granted.
const Polje kPoljaDoprinosaDrugih[] = {
    {"Doprinosi|Doprinosi za druge dohotke:", "VaziOdDatuma", "Od datuma:", DatumD},
    {"Doprinosi|Doprinosi za druge dohotke:", "GrupaDoprinosaID", "Grupa doprinosa:", PopisD,
     "DRUGI_DOPRINOSI"},
};
// Tax groups for pay, and below them those for other income. Both sets live in PlacaDjelatnikPorez
// and are told apart by VrstaDohotkaID, which is not an entry field.
const Polje kPoljaPorezaPlace[] = {
    {"Porezi|Porezi za plaće:", "VaziOdDatuma", "Od datuma:", DatumD},
    {"Porezi|Porezi za plaće:", "GrupaPorezaID", "Grupa poreza:", PopisD, "PLACE_POREZI"},
};
const Polje kPoljaPorezaDrugih[] = {
    {"Porezi|Porezi za druge dohotke:", "VaziOdDatuma", "Od datuma:", DatumD},
    {"Porezi|Porezi za druge dohotke:", "GrupaPorezaID", "Grupa poreza:", PopisD, "DRUGI_POREZI"},
};

// Loans. KreditAktivan is more than information: the loans page filters on it, so a row whose flag
// is not 1 is hidden while "Samo aktivni" is ticked.
const Polje kPoljaKredita[] = {
    {"Krediti", "Datum", "Datum:", DatumD},
    {"Krediti", "KreditorID", "Kreditor:", PopisD, "SELECT ID, Naziv FROM PlacaKreditori ORDER BY Naziv"},
    {"Krediti", "Naziv", "Naziv kredita:"},
    {"Krediti", "UkupanIznos", "Ukupan iznos:"},
    {"Krediti", "BrojRata", "Broj rata:"},
    {"Krediti", "IznosPrveRate", "Iznos prve rate:"},
    {"Krediti", "IznosOstaleRate", "Iznos ostale rate:"},
    {"Krediti", "DonosSaldaKredita", "Otplaćeni iznos kredita:"},
    {"Krediti", "KreditAktivan", "Kredit aktivan:", KvacicaD},
    {"Krediti", "Model", "Model:"},
    {"Krediti", "BrojPartijeKredita", "Broj partije kredita:"},
};

// Notices for an employee. Both dates are needed for a row to be kept, as its BeforePost handler
// drops one that lacks either.
const Polje kPoljaObavijesti[] = {
    {"Obavijesti", "OdDatuma", "Od datuma:", DatumD},
    {"Obavijesti", "DoDatuma", "Do datuma:", DatumD},
    {"Obavijesti", "TekstObavijesti", "Obavijest:"},
    {"Obavijesti", "ObavijestiPrijePerioda", "Prije perioda:", KvacicaD},
    {"Obavijesti", "ObavijestiUnutarPerioda", "Unutar perioda:", KvacicaD},
    {"Obavijesti", "ObavijestiIzvanPerioda", "Izvan perioda:", KvacicaD},
};

// Builds the column list of a child query from its field table, so that the query and the entry
// controls cannot drift apart. For kPoljaGodisnjih the result is "ID, DjelatnikID, Godina,
// Redovno, Obitelj, Minuli, Ostalo". Taking the array by reference keeps its length N, which the
// range loop needs.
template <size_t N> QString StupciDjeteta(const Polje (&polja)[N]) {
    // Both keys come first because they are not in the field tables, yet the checks read ID and
    // DjelatnikID from the row.
    QString s = QStringLiteral("ID, DjelatnikID");
    for (const Polje& p : polja)
        s += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    return s;
}

// Selects a prefilled edit's text when it takes the focus, so that typing replaces the value; a
// mouse press places the cursor after the focus arrives, so the selection waits for it.
class OznakaNaFokus : public QObject {
public:
    using QObject::QObject;
    // Zero delay queues the selection behind the events already waiting. The edit is the context
    // object of the timer, so Qt drops the call if the edit is destroyed before it runs.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        // The filter just watches: returning false lets the edit handle the focus event itself.
        return false;
    }
};

// Installs the filter once per edit. The dynamic property remembers it, so a further call for the
// same edit adds no second filter.
void OznaciNaFokus(QLineEdit* e) {
    if (!e->property("oznakaNaFokus").toBool()) {
        // The edit is the parent of the filter, so Qt deletes the filter along with it and nobody
        // else has to keep the pointer.
        e->installEventFilter(new OznakaNaFokus(e));
        e->setProperty("oznakaNaFokus", true);
    }
}

// Turns an empty date column into an invalid QDate instead of some default day. The rules receive
// "no date" that way, and BezOdDatuma tests it with isValid.
QDate DanPolja(ado::TDataSet& d, const char* polje) {
    const QVariant v = d.FieldByName(QString::fromLatin1(polje)).AsVariant();
    return v.isNull() ? QDate() : v.toDate();
}

QString TekstPolja(ado::TDataSet& d, const char* polje) {
    return d.FieldByName(QString::fromLatin1(polje)).AsString();
}

// A flag counts as set when its value is 1. NULL and 0 both read as not set, so a row whose box
// was never touched behaves like an unticked one.
bool Zastavica(ado::TDataSet& d, const QString& polje) {
    const QVariant v = d.FieldByName(polje).AsVariant();
    return !v.isNull() && v.toInt() == 1;
}

// The coefficients follow the period's from-date: without one a factor would read 0, so the clerk
// is told to enter it first and the factor is worked when he leaves the date.
bool BezOdDatuma(ado::TDataSet& d) {
    // True tells the caller to stop: the message has been shown and no factor may be written. The
    // factor methods use it as the last part of their guard, after the test for edit mode, so that
    // a browsed row produces no message.
    if (!DanPolja(d, "OdDatuma").isValid()) {
        framework::ShowMessage(QStringLiteral(
            "Upišite \"Od datuma:\"; faktori se izračunavaju po koeficijentima koji vrijede od tog datuma."));
        return true;
    }
    return false;
}

// A child ticked or a member counted: the period has inputs a factor is worked from.
bool ImaUnosaFaktora(ado::TDataSet& d) {
    for (const char* n : RedniBrojeviDjece())
        if (Zastavica(d, QString::fromLatin1(n) + QStringLiteral("Dijete")))
            return true;
    // An empty count converts to 0 and is treated as nobody counted.
    for (const char* b : {"UzdrzavaniClanoviBroj", "InvalidnostBroj", "Invalidnost100PostoBroj"})
        if (d.FieldByName(QString::fromLatin1(b)).AsVariant().toInt() != 0)
            return true;
    return false;
}

// Keeps "not entered" apart from zero. BrojBodova gets an empty optional for a blank column, where
// a plain AsFloat would give it a number it could not tell from a typed one.
std::optional<double> Broj(ado::TDataSet& d, const char* polje) {
    ado::TField& f = d.FieldByName(QString::fromLatin1(polje));
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

// Tells the rules whether the row being saved is new or an existing one under change; they get
// this flag together with the row's own ID.
bool Novi(ado::TDataSet& d) {
    return d.State() == ado::dsInsert;
}

// Shows the reason, then stops the running operation. Since it does not return, the code after a
// call in a BeforePost handler runs for an accepted row alone, and the message does not need to be
// shown again by whoever catches EAbort.
[[noreturn]] void Odbij(const QString& poruka) {
    framework::ErrorBox(poruka);
    throw ado::EAbort();
}

} // namespace

// The order of the calls matters. Pages need the data sources made with the queries, the extra
// controls sit on the pages, and the help texts look up controls by name. poveziProvjere gives the
// child queries their common handlers, and poveziRadnaMjesta comes later because it replaces one
// of them for work places.
TfrmKadrovskaDjelatnici::TfrmKadrovskaDjelatnici(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(ro), VrstaDohotka(VrstaDohotkaModula(modul)),
      stranice_(this, pcUnos) {
    setObjectName(QStringLiteral("frmKadrovskaDjelatnici"));
    SetCaption(modul.isEmpty() ? QStringLiteral("Djelatnici") : modul + QStringLiteral(" - Djelatnici"));
    izgradiUpite(ro);
    izgradiStranice();
    izgradiKontrole();
    postaviPomoc();
    poveziProvjere();
    poveziOslobodjenja();
    poveziRadnaMjesta();
}

// The list of employees and the queries of their pages, each a child of the list.
void TfrmKadrovskaDjelatnici::izgradiUpite(const QString& ro) {
    // The organisation key as an SQL literal. The field tables are static and cannot know it, so
    // their lookups carry ":RO" and this entry says what to put there. The entries are registered
    // before izgradiStranice hands the tables over.
    const QString roLiteral = KljucSql(ro);
    stranice_.Zamjene.insert(QStringLiteral(":RO"), roLiteral);
    stranice_.Zamjene.insert(QStringLiteral("PLACE_DOPRINOSI"),
                             QString::fromLatin1(kGrupeDoprinosa).arg("Plaća"));
    stranice_.Zamjene.insert(QStringLiteral("DRUGI_DOPRINOSI"),
                             QString::fromLatin1(kGrupeDoprinosa).arg("Drugi dohodak"));
    stranice_.Zamjene.insert(QStringLiteral("PLACE_POREZI"), QString::fromLatin1(kGrupePoreza).arg("Plaća"));
    stranice_.Zamjene.insert(QStringLiteral("DRUGI_POREZI"),
                             QString::fromLatin1(kGrupePoreza).arg("Drugi dohodak"));

    // Columns come from the same table that feeds the entry pages. The organisation and the
    // module's kind of income narrow the list, and cbPrikazAktivnihClick relies on the result
    // having a column named Aktivan.
    qMain->SQL.SetText(SqlListeDjelatnika(masterdata::Stupci(kPoljaDjelatnika), ro, VrstaDohotka));

    // Makes a child query under dsMain, whose :ID is the key of the current employee, and enters
    // it in djeca_ with its data source. Opening, common handlers, moving to the last row,
    // cancelling and the check for unsaved rows all run over djeca_, so a child query created some
    // other way would miss them.
    auto dijete = [this](const char* ime, const QString& sql) {
        ado::TADOQuery* q = Query(QString::fromLatin1(ime), sql, dsMain);
        djeca_.emplace_back(q, AddDataSource(q));
        return q;
    };
    // Ascending from-date puts the latest period at the end, which is the row ZadnjiRed goes to.
    // The same holds for the relief, work-place and outside-employment queries below.
    qPrebivalista =
        dijete("qPrebivalista", "SELECT " + StupciDjeteta(kPoljaPrebivalista) +
                                    " FROM KadrovskaDjelatniciPrebivalista WHERE DjelatnikID = :ID "
                                    "ORDER BY OdDatuma");
    // Sorted by name, so here the last row is the last in the alphabet and not the latest entry.
    qClanoviObitelji =
        dijete("qClanoviObitelji", "SELECT " + StupciDjeteta(kPoljaObitelji) +
                                       " FROM KadrovskaDjelatniciClanoviObitelji WHERE DjelatnikID = "
                                       ":ID ORDER BY Prezime, Ime");
    qGodisnjiOdmor =
        dijete("qGodisnjiOdmor", "SELECT " + StupciDjeteta(kPoljaGodisnjih) +
                                     " FROM KadrovskaDjelatniciGodisnjiOdmori WHERE DjelatnikID = :ID "
                                     "ORDER BY Godina");
    qOslobodjenja =
        dijete("qOslobodjenja", "SELECT " + StupciDjeteta(kPoljaOslobodjenja) +
                                    " FROM KadrovskaDjelatniciOslobodjenja WHERE DjelatnikID = :ID "
                                    "ORDER BY OdDatuma");
    // RadnaOrganizacijaID is appended because AfterInsert writes it and qMainBeforePost reads it,
    // though the clerk has no control for it.
    qRadnaMjesta =
        dijete("qRadnaMjesta", "SELECT " + StupciDjeteta(kPoljaRadnihMjesta) +
                                   ", RadnaOrganizacijaID FROM KadrovskaDjelatniciRadnaMjesta WHERE "
                                   "DjelatnikID = :ID ORDER BY OdDatuma");
    qZaposlenja =
        dijete("qZaposlenja", "SELECT " + StupciDjeteta(kPoljaZaposlenja) +
                                  " FROM KadrovskaDjelatniciZaposlenja WHERE DjelatnikID = :ID ORDER BY "
                                  "OdDatuma");
    // Contributions and taxes each keep both kinds of income in one database table; the kind's
    // name splits it into two queries. VrstaDohotkaID is selected so that AfterInsert can fill it.
    // A row saved without it would not meet the WHERE and would be gone from the grid after the
    // next read.
    auto poVrsti = [](const QString& tablica, const QString& stupci, const char* vrsta) {
        return "SELECT " + stupci + ", VrstaDohotkaID FROM " + tablica +
               " WHERE DjelatnikID = :ID AND VrstaDohotkaID IN (SELECT ID FROM PlacaVrsteDohotka WHERE Naziv "
               "= '" +
               QString::fromUtf8(vrsta) + "') ORDER BY VaziOdDatuma";
    };
    qDoprinosiZaPlace = dijete(
        "qDoprinosiZaPlace", poVrsti("PlacaDjelatnikDoprinos", StupciDjeteta(kPoljaDoprinosaPlace), "Plaća"));
    // Uses the shorter field table, so this query has no MIO1 columns. The shared BeforePost
    // handler detects that with FindField.
    qDoprinosiZaDrugeDohotke =
        dijete("qDoprinosiZaDrugeDohotke",
               poVrsti("PlacaDjelatnikDoprinos", StupciDjeteta(kPoljaDoprinosaDrugih), "Drugi dohodak"));
    qPoreziZaPlace =
        dijete("qPoreziZaPlace", poVrsti("PlacaDjelatnikPorez", StupciDjeteta(kPoljaPorezaPlace), "Plaća"));
    qPoreziZaDrugeDohotke =
        dijete("qPoreziZaDrugeDohotke",
               poVrsti("PlacaDjelatnikPorez", StupciDjeteta(kPoljaPorezaDrugih), "Drugi dohodak"));
    // Beyond the entry fields, the organisation is selected for AfterInsert to fill, together with
    // the columns for who wrote the row and when.
    qKrediti =
        dijete("qKrediti", "SELECT " + StupciDjeteta(kPoljaKredita) +
                               ", RadnaOrganizacijaID, InsertTime, InsertUser, UpdateTime, UpdateUser FROM "
                               "PlacaKrediti WHERE DjelatnikID = :ID ORDER BY Datum");
    // Newest first, unlike the other period queries, so the end of this list is its oldest notice.
    qKadrovskaDjelatniciObavijesti = dijete("qKadrovskaDjelatniciObavijesti",
                                            "SELECT " + StupciDjeteta(kPoljaObavijesti) +
                                                " FROM KadrovskaDjelatniciObavijesti WHERE DjelatnikID = :ID "
                                                "ORDER BY OdDatuma DESC, DoDatuma DESC");
}

// The pages of the record, each child query with its grid, entry fields and navigator.
void TfrmKadrovskaDjelatnici::izgradiStranice() {
    // "Osnovno" goes onto the existing tab tsOpcenito; the remaining pages are asked for by name.
    stranice_.Dodaj(QStringLiteral("Osnovno"), tsOpcenito);
    // The pages are requested in this order before a field is bound. The employee's own table
    // could not supply it: it goes from "Banke/računi" straight to "Zaposlenja" and does not
    // mention the pages that hold only child rows.
    for (const char* s :
         {"Dodatno", "Banke/računi", "Prebivališta", "Obitelj", "Godišnji", "Osobni odbitak", "Radna mjesta",
          "Zaposlenja", "Doprinosi", "Porezi", "Krediti", "Obavijesti", "Razno 1", "Razno 2"})
        stranice_.Stranica(QString::fromUtf8(s));
    // The employee's fields are spread over several pages but share one data source, so they are
    // edited and saved as a single row.
    stranice_.Vezi(dsMain, kPoljaDjelatnika);

    const std::initializer_list<framework::TNavigateBtn> gumbi = {
        framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost, framework::nbCancel};
    // Sets up one child query: grid, entry controls and navigator, all on the data source izvor
    // finds for it. The place of the grid and that of the controls may differ. For work places the
    // grid sits in the group named in the call, while the controls go to the page "Radna mjesta"
    // given in the field table.
    auto stranica = [&](ado::TADOQuery* q, const char* mjesto, const char* grid, const auto& polja) {
        // The text is "page" or "page|group", as in the field tables, and is UTF-8 because of the
        // Croatian letters.
        QWidget* s = stranice_.Grupa(QString::fromUtf8(mjesto));
        Grid(s, izvor(q), QString::fromLatin1(grid));
        // Binds to the child's own source and not to dsMain. Columns such as OdDatuma occur in
        // several child queries, and the source decides which row a control writes to.
        stranice_.Vezi(izvor(q), polja);
        // The entry panel the base puts the focus in when a row is added.
        if (QWidget* unos = stranice_.Grupa(QString::fromUtf8(polja[0].stranica));
            unos->objectName().isEmpty())
            unos->setObjectName("pnl" + q->Name().mid(1) + "Unos");
        // Named by its query, as the panel: "dbnPrebivalista" for qPrebivalista. "Izmjeni" waits
        // for a row to change: on an empty list it would start a new one.
        framework::TDBNavigator* n = Navigator(s, izvor(q), gumbi);
        // The first letter of the query name is cut off: qKrediti gives "dbnKrediti", and its
        // entry panel "pnlKreditiUnos".
        n->setObjectName("dbn" + q->Name().mid(1));
        n->SetIzmjenaNaPraznom(false);
    };
    // The main navigator gets the same setting as those of the child rows.
    dbnCommand->SetIzmjenaNaPraznom(false);
    stranica(qPrebivalista, "Prebivališta", "grdPrebivalista", kPoljaPrebivalista);
    stranica(qClanoviObitelji, "Obitelj", "grdClanoviObitelji", kPoljaObitelji);
    stranica(qGodisnjiOdmor, "Godišnji", "grdGodisnjiOdmor", kPoljaGodisnjih);
    stranica(qOslobodjenja, "Osobni odbitak", "grdOslobodjenja", kPoljaOslobodjenja);
    // Grid and entry fields are kept apart here: the group holds the grid, and the first row of
    // kPoljaRadnihMjesta names the bare page.
    stranica(qRadnaMjesta, "Radna mjesta|Radna mjesta unutar radne organizacije:", "grdRadnaMjesta",
             kPoljaRadnihMjesta);
    stranica(qZaposlenja, "Zaposlenja|Zaposlenja izvan radne organizacije:", "grdZaposlenja",
             kPoljaZaposlenja);
    stranica(qDoprinosiZaPlace, "Doprinosi|Doprinosi za plaće:", "grdDoprinosiZaPlace", kPoljaDoprinosaPlace);
    stranica(qDoprinosiZaDrugeDohotke, "Doprinosi|Doprinosi za druge dohotke:", "grdDoprinosiZaDrugeDohotke",
             kPoljaDoprinosaDrugih);
    stranica(qPoreziZaPlace, "Porezi|Porezi za plaće:", "grdPoreziZaPlace", kPoljaPorezaPlace);
    stranica(qPoreziZaDrugeDohotke, "Porezi|Porezi za druge dohotke:", "grdPoreziZaDrugeDohotke",
             kPoljaPorezaDrugih);
    stranica(qKrediti, "Krediti", "grdKrediti", kPoljaKredita);
    stranica(qKadrovskaDjelatniciObavijesti, "Obavijesti", "grdKadrovskaDjelatniciObavijesti",
             kPoljaObavijesti);
}

void TfrmKadrovskaDjelatnici::izgradiKontrole() {
    // The list filter, the loans filter, the photo and the work-place copy.
    cbPrikazAktivnih = Row(pnlTrazi, new QCheckBox(QStringLiteral("Prikaz aktivnih djelatnika")));
    cbPrikazAktivnih->setObjectName(QStringLiteral("cbPrikazAktivnih"));
    cbPrikazAktivnih->setToolTip(
        QStringLiteral("Prikazuje djelatnike kojima je podatak do datuma u radnim mjestima "
                       "prazan ili je do datuma + 30 dana veće od današnjeg datuma"));
    // Reacts to clicked, which Qt emits for the user's click and not for setChecked. Code can
    // therefore reset the box, as qMainBeforeInsert does, without this handler running.
    framework::On(cbPrikazAktivnih, &QCheckBox::clicked, this, [this] { cbPrikazAktivnihClick(); });
    cbSamoAktivni =
        Row(stranice_.Stranica(QStringLiteral("Krediti")), new QCheckBox(QStringLiteral("Samo aktivni")));
    cbSamoAktivni->setObjectName(QStringLiteral("cbSamoAktivni"));
    // Ticked from the start to agree with the filter that the AfterOpen handler of qKrediti
    // switches on.
    cbSamoAktivni->setChecked(true);
    // The filter text stays the same and the box turns it on or off. Unticking shows paid-off or
    // inactive loans next to the active ones.
    framework::On(cbSamoAktivni, &QCheckBox::clicked, this, [this] {
        qKrediti->SetFilter(QStringLiteral("KreditAktivan = 1"));
        qKrediti->SetFiltered(cbSamoAktivni->isChecked());
    });
    QWidget* osnovno = stranice_.Stranica(QStringLiteral("Osnovno"));
    imgSlika = Row(osnovno, new QLabel);
    imgSlika->setObjectName(QStringLiteral("imgSlika"));
    // A fixed size gives UcitajSliku a definite box to scale the photo into, so a large picture
    // cannot stretch the page.
    imgSlika->setFixedSize(120, 150);
    btnOdaberiSliku = Row(osnovno, new QPushButton(QStringLiteral("Odaberi...")));
    btnOdaberiSliku->setObjectName(QStringLiteral("btnOdaberiSliku"));
    btnUkloniSliku = Row(osnovno, new QPushButton(QStringLiteral("Ukloni")));
    btnUkloniSliku->setObjectName(QStringLiteral("btnUkloniSliku"));
    // Both buttons write to the employee's Slika field, so they wait for a row under entry.
    // qMainAfterInsert enables them, and qMainBeforePost disables them once the row has passed its
    // checks.
    for (QPushButton* b : {btnOdaberiSliku, btnUkloniSliku})
        b->setEnabled(false);
    framework::On(btnOdaberiSliku, &QPushButton::clicked, this, [this] { btnOdaberiSlikuClick(); });
    framework::On(btnUkloniSliku, &QPushButton::clicked, this, [this] { btnUkloniSlikuClick(); });
    btnKopirajRadnaMjesta =
        Row(stranice_.Stranica(QStringLiteral("Radna mjesta")), new QPushButton(QStringLiteral("+")));
    // The button's state is kept by OsvjeziGumbKopije, which is called whenever the current work
    // place or its end date may have changed.
    btnKopirajRadnaMjesta->setObjectName(QStringLiteral("btnKopirajRadnaMjesta"));
    btnKopirajRadnaMjesta->setToolTip(QStringLiteral("Inicijaliziraj nova radna mjesta temeljem postojećeg"));
    framework::On(btnKopirajRadnaMjesta, &QPushButton::clicked, this,
                  [this] { btnKopirajRadnaMjestaClick(); });
    // currentChanged also fires when the code changes the tab. pcUnosChange does that itself when
    // it sends the clerk back, and tells the two cases apart with vracanjeStranice_.
    connect(pcUnos, &QTabWidget::currentChanged, this,
            [this](int i) { framework::Guard([this, i] { pcUnosChange(i); }); });
    // Leaving the field triggers a warning at once; refusing a bad number is left to the check in
    // qMainBeforePost.
    if (auto* oib = findChild<framework::TDBEdit*>(QStringLiteral("edtOIB")))
        framework::On(oib, &framework::TDBEdit::editingFinished, this, [this] { edtOIBExit(); });
}

// Pairs a control's object name with its tooltip. The names are "edt" plus the column from the
// field tables, so the pages must already be built when this runs.
void TfrmKadrovskaDjelatnici::postaviPomoc() {
    // Field help on the labels named by the rules.
    const std::pair<const char*, const char*> pomoc[] = {
        {"edtPlacaIdentifikatorObrazacIdID",
         "Identifikator za plaće na obrascu ID\r\n----------------------------------------------------\r\nZa "
         "obrtnike i samostalne poduzetnike\r\nizaberite identifikator s oznakom \"3\"."},
        {"edtBrojRacunaHZZO",
         "Broj računa HZZO:\r\n---------------------------------------------------------\r\nFormat za upis "
         "je: "
         "BPU-RACUN\r\nBPU - broj područnog ureda HZZO (3 znamenke)\r\nRACUN - broj računa HZZO (8 "
         "znamenki)\r\n- "
         "između ova dva podatka stavite crticu\r\n\r\nIspravni "
         "primjeri:\r\n123-12345678\r\n004-00123456\r\n\r\n"
         "Koristi se u izvještajima:\r\n- Plaće: Potvrda o plaći"},
        {"edtPostotakUmanjenjaDoprinosaNaPlacu",
         "Postotak umanjenog doprinosa na plaću \r\n-------------------------------------------\r\nUpisati "
         "koliki će se "
         "postotak doprinosa izračunavati.\r\nNpr. ako je priznata olakšica 25%, za postotak umanjenog "
         "doprinosa "
         "trebate upisati 75%."},
        {"edtPostotakPromjeneOsnoviceDoprinosaZaPlacu",
         "Postotak promjene osnovice doprinosa na plaću "
         "\r\n-------------------------------------------\r\nInicijalna "
         "vrijednost je 100% kod uobičajenog obračuna plaće.\r\nUpisati koliko je povećanje ili smanjenje "
         "osnovice "
         "doprinosa.\r\nNpr. za izaslane radnike treba upisati 120%."},
        {"edtPostotakPrimjeneOsnoviceMIO1", "Postotak primjene osnovice MIO1 doprinosa na plaću "
                                            "\r\n-------------------------------------------\r\n"
                                            "Inicijalna vrijednost je 100% kod uobičajenog obračuna "
                                            "plaće.\r\nUpisati koliko je smanjenje osnovice MIO1 "
                                            "doprinosa\r\nako radite na više radnih mjesta."},
        {"edtIznosBrutoPlaceSvihPoslodavaca",
         "Ukupna bruto plaća - više isplata ili kod više poslodavaca\r\n"
         "----------------------------------------------------------\r\nOznaka načina umanjenja osnovice "
         "MIO1 doprinosa "
         "na plaću  \r\n----------------------------------------------------------\r\n2 - koriste se podaci "
         "Porezne "
         "uprave\r\n\r\n3 - radi kod više poslodavaca i dostavlja Izjave svima\r\n"
         "----------------------------------------------------------\r\n0 - nema prava na umanjenje \r\n1 - "
         "radi kod "
         "jednog poslodavca\r\nOznake 0, 1 - program popunjava automatski temeljem iznosa"},
    };
    // A name with no control is passed over silently. After a column is renamed in a field table,
    // its help text disappears without an error unless the name is changed here as well.
    for (const auto& [kontrola, tekst] : pomoc)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(kontrola)))
            w->setToolTip(QString::fromUtf8(tekst));
}

// An event property holds a single handler, and assigning another replaces the first. The common
// handlers are therefore set in the loop first; where a query gets its own version afterwards,
// that version has to repeat the common step itself, as the AfterOpen of qKrediti does with
// ZadnjiRed.
void TfrmKadrovskaDjelatnici::poveziProvjere() {
    // Per child query: name check before insert, not-last warning after edit, last row after open.
    // The other-income tax rows take the name check as well.
    for (auto& [q, ds] : djeca_) {
        // Applies to the employee and not to the child row: a child may not be started while his
        // name is unacceptable. EAbort thrown inside stops the insert.
        q->BeforeInsert = [this](ado::TDataSet& d) { ProvjeraImena(d); };
        if (q != qKrediti && q != qKadrovskaDjelatniciObavijesti)
            q->AfterEdit = [this](ado::TDataSet& d) { UpozorenjeNijeZadnji(d); };
        // Runs on each opening of the query, so a page starts on the end of its list and not on
        // the first row.
        q->AfterOpen = [this](ado::TDataSet& d) { ZadnjiRed(d); };
    }
    // Checks an address before it is saved. The row's own ID is passed along with the new-row
    // flag, so a changed period can be told from the other periods of the same employee.
    qPrebivalista->BeforePost = [this](ado::TDataSet& d) {
        // Copies in variables, because the check may put the texts into a different form. They are
        // written back below once the row is accepted, so the stored text is the one the check
        // left.
        QString adresa = TekstPolja(d, "Adresa"), mjesto = TekstPolja(d, "Mjesto");
        const QString p = ProvjeriPrebivaliste(
            veza(), Novi(d), TekstPolja(d, "ID"), TekstPolja(d, "DjelatnikID"), adresa, mjesto,
            TekstPolja(d, "PostaID"), DanPolja(d, "OdDatuma"), DanPolja(d, "DoDatuma"));
        if (!p.isEmpty())
            Odbij(p);
        d.FieldByName("Adresa").SetAsString(adresa);
        d.FieldByName("Mjesto").SetAsString(mjesto);
    };
    // Reading again puts the saved row into its place by date. If a period from 2019 is added
    // after one from 2022, it sorts before it, and the cursor ends on the one from 2022.
    qPrebivalista->AfterPost = [this](ado::TDataSet&) { PonovoZadnji(qPrebivalista); };
    // Needs no connection, as the rule works on the row's own values. Today's date is passed in as
    // an argument, so the rule has no need to read the clock.
    qClanoviObitelji->BeforePost = [](ado::TDataSet& d) {
        const QString p =
            ProvjeriClanaObitelji(TekstPolja(d, "OIB"), DanPolja(d, "DatumRodjenja"), DanPolja(d, "OdDatuma"),
                                  DanPolja(d, "DoDatuma"), QDate::currentDate());
        if (!p.isEmpty())
            Odbij(p);
    };
    qZaposlenja->BeforePost = [this](ado::TDataSet& d) {
        const QString p =
            ProvjeriZaposlenje(veza(), Novi(d), TekstPolja(d, "ID"), TekstPolja(d, "DjelatnikID"),
                               DanPolja(d, "OdDatuma"), DanPolja(d, "DoDatuma"));
        if (!p.isEmpty())
            Odbij(p);
    };
    qZaposlenja->AfterPost = [this](ado::TDataSet&) { PonovoZadnji(qZaposlenja); };
    // Marks a new contribution or tax row with its kind of income, which the clerk does not see.
    // The handler keeps the pointer naziv and not a copy, so the argument must outlive the form;
    // string literals, as in the calls below, do.
    auto vrsta = [this](ado::TADOQuery* q, const char* naziv, bool postotci) {
        q->AfterInsert = [this, naziv, postotci](ado::TDataSet& d) {
            d.FieldByName("VrstaDohotkaID").SetAsString(VrstaDohotkaID(veza(), QString::fromUtf8(naziv)));
            // 100 in both columns means that the base is taken unchanged until the clerk types
            // another share. The flag is true for qDoprinosiZaPlace alone, since the other three
            // queries do not select these columns.
            if (postotci) {
                d.FieldByName("PostotakPromjeneOsnoviceDoprinosaZaPlacu").SetAsVariant(100);
                d.FieldByName("PostotakPrimjeneOsnoviceMIO1").SetAsVariant(100);
            }
        };
    };
    vrsta(qDoprinosiZaPlace, "Plaća", true);
    vrsta(qDoprinosiZaDrugeDohotke, "Drugi dohodak", false);
    vrsta(qPoreziZaPlace, "Plaća", false);
    vrsta(qPoreziZaDrugeDohotke, "Drugi dohodak", false);
    // One handler serves both contribution queries. The date and the group are demanded first,
    // then the mark is examined where the query has it.
    for (ado::TADOQuery* q : {qDoprinosiZaPlace, qDoprinosiZaDrugeDohotke})
        q->BeforePost = [](ado::TDataSet& d) {
            if (d.FieldByName("VaziOdDatuma").IsNull())
                Odbij(QStringLiteral("Niste upisali datum."));
            if (d.FieldByName("GrupaDoprinosaID").IsNull())
                Odbij(QStringLiteral("Niste upisali grupu doprinosa."));
            // The pay's contributions carry the first-pillar reduction mark, checked as the
            // payroll's review checks it and stored as checked (the calculation and the JOPPD
            // compare it as it is); a blank one is none.
            if (ado::TField* f = d.FindField(QStringLiteral("OznakaNacinaUmanjenjaOsnoviceMIO1"))) {
                // The check sees the trimmed text, so " 2" is judged as "2". Comparing with the
                // field further down writes the shorter form back.
                const QString oznaka = f->AsString().trimmed();
                if (const QString r = ProvjeriOznakuUmanjenjaMIO1(oznaka, true); !r.isEmpty())
                    Odbij(r);
                // A mark made of blanks becomes NULL, so later comparisons find no mark instead of
                // a string of spaces. An already tidy value is not written again.
                if (oznaka.isEmpty())
                    f->Clear();
                else if (oznaka != f->AsString())
                    f->SetAsString(oznaka);
            }
        };
    // Taxes have the same two required fields and no marks, so nothing is normalised here.
    for (ado::TADOQuery* q : {qPoreziZaPlace, qPoreziZaDrugeDohotke})
        q->BeforePost = [](ado::TDataSet& d) {
            if (d.FieldByName("VaziOdDatuma").IsNull())
                Odbij(QStringLiteral("Niste upisali datum."));
            if (d.FieldByName("GrupaPorezaID").IsNull())
                Odbij(QStringLiteral("Niste upisali grupu poreza."));
        };
    // The organisation of the form is entered for the clerk, as the loans page has no control for
    // it.
    qKrediti->AfterInsert = [this](ado::TDataSet& d) {
        d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    };
    // Replaces the common AfterOpen handler. The filter is switched on before ZadnjiRed, so the
    // cursor ends on the last active loan; the other way round it could stop on a row the filter
    // then hides. The box is ticked along with it to show the state truthfully after a reopening.
    qKrediti->AfterOpen = [this](ado::TDataSet& d) {
        qKrediti->SetFilter(QStringLiteral("KreditAktivan = 1"));
        qKrediti->SetFiltered(true);
        cbSamoAktivni->setChecked(true);
        ZadnjiRed(d);
    };
    // The owner is written explicitly from the list's current row, because the BeforePost handler
    // below discards a notice without DjelatnikID.
    qKadrovskaDjelatniciObavijesti->AfterInsert = [this](ado::TDataSet& d) {
        d.FieldByName("DjelatnikID").SetAsString(qMain->FieldByName("ID").AsString());
    };
    qKadrovskaDjelatniciObavijesti->BeforePost = [](ado::TDataSet& d) {
        // An incomplete notice is dropped without a word.
        if (d.FieldByName("DjelatnikID").IsNull() || d.FieldByName("OdDatuma").IsNull() ||
            d.FieldByName("DoDatuma").IsNull()) {
            // Cancel throws the typed row away and takes the query out of edit mode; EAbort then
            // stops the save that was under way. With Cancel alone the save would go on with no
            // row to write.
            d.Cancel();
            throw ado::EAbort();
        }
    };
}

// Handlers for the relief periods. The factors for children, family and disability are not worked
// out here but when the clerk leaves the controls, as FormShow connects them.
void TfrmKadrovskaDjelatnici::poveziOslobodjenja() {
    // Tax-relief periods.
    qOslobodjenja->AfterInsert = [](ado::TDataSet& d) { d.FieldByName("FaktorOsobni").SetAsVariant(1.0); };
    // An unset confirmation is stored as 1, while a 0 the clerk left by unticking the box is kept.
    // The check follows afterwards and can still refuse the row.
    qOslobodjenja->BeforePost = [this](ado::TDataSet& d) {
        if (d.FieldByName("PotvrdaPodatakaDjelatniciOslobodjenja").IsNull())
            d.FieldByName("PotvrdaPodatakaDjelatniciOslobodjenja").SetAsVariant(1);
        const QString p = ProvjeriOslobodjenje(
            veza(), Novi(d), TekstPolja(d, "ID"), TekstPolja(d, "DjelatnikID"), DanPolja(d, "OdDatuma"),
            DanPolja(d, "DoDatuma"), d.FieldByName("FaktorOsobni").AsFloat());
        if (!p.isEmpty()) {
            // A refusal here shows as a warning and not as an error, which is why Odbij is not
            // used; the abort is the same.
            framework::WarningBox(p);
            throw ado::EAbort();
        }
    };
    qOslobodjenja->AfterPost = [this](ado::TDataSet&) { PonovoZadnji(qOslobodjenja); };
}

// Handlers for work places. They override the BeforeInsert set for the children in poveziProvjere
// and keep the remaining common ones, so this has to run after it.
void TfrmKadrovskaDjelatnici::poveziRadnaMjesta() {
    // Work places.
    qRadnaMjesta->BeforeInsert = [this](ado::TDataSet& d) {
        // The name check is repeated because this handler replaces the common one that consisted
        // of it.
        ProvjeraImena(d);
        OsvjeziGumbKopije();
    };
    qRadnaMjesta->BeforeEdit = [this](ado::TDataSet&) { OsvjeziGumbKopije(); };
    // Starts a new work place from the organisation's own data, so the clerk changes only what
    // differs for this employee.
    qRadnaMjesta->AfterInsert = [this](ado::TDataSet& d) {
        d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
        ado::TADOQuery ro;
        ro.SetConnection(&veza());
        // The key may be held in braces, as in "{...}". They are stripped before quoting, and the
        // cast makes PostgreSQL compare it as a uuid and not as text.
        ro.SQL.SetText("SELECT OpcinaID, InitBrojRadnihSatiUTjednu FROM RadneOrganizacije WHERE ID = " +
                       rtl::QuotedStr(QString(RadnaOrganizacijaID).remove('{').remove('}')) + "::uuid");
        ro.Open();
        // With no such organisation the three fields stay empty and the clerk fills them in.
        if (!ro.Eof()) {
            d.FieldByName("OpcinaRadaID").SetAsVariant(ro.FieldByName("OpcinaID").AsVariant());
            // The actual and the contracted weekly hours begin equal, both from
            // InitBrojRadnihSatiUTjednu. The points are later worked from this pair together with
            // the contracted points.
            d.FieldByName("BrojRadnihSati")
                .SetAsVariant(ro.FieldByName("InitBrojRadnihSatiUTjednu").AsVariant());
            d.FieldByName("UgovoreniBrojRadnihSati")
                .SetAsVariant(ro.FieldByName("InitBrojRadnihSatiUTjednu").AsVariant());
        }
    };
    qRadnaMjesta->BeforePost = [this](ado::TDataSet& d) {
        // The members are filled by position: pay, other income, no income. Changing their order
        // in the struct would swap the flags here without a compiler error.
        const PrimanjaRadnogMjesta p{Zastavica(d, "PrimaPlacu"), Zastavica(d, "PrimaDrugiDohodak"),
                                     Zastavica(d, "NemaPrimanja")};
        const QString poruka =
            ProvjeriRadnoMjesto(veza(), Novi(d), TekstPolja(d, "ID"), TekstPolja(d, "DjelatnikID"),
                                DanPolja(d, "OdDatuma"), DanPolja(d, "DoDatuma"), p);
        if (!poruka.isEmpty())
            Odbij(poruka);
    };
    // The database may refuse a row for the same reason of missing income. That one error is
    // replaced by the form's own wording and the action is set to abort; other errors are left
    // untouched for the usual handling.
    qRadnaMjesta->OnPostError = [](ado::TDataSet&, ado::EDatabaseError& e, ado::TDataAction& action) {
        if (OdbijenoBezPrimanja(e.message())) {
            framework::ErrorBox(PorukaBezPrimanja());
            action = ado::daAbort;
        }
    };
    // Carries the effect of the saved work place over to the employee: the SamostalniPoduzetnik
    // flag decides which identifier for the ID form he gets.
    qRadnaMjesta->AfterPost = [this](ado::TDataSet& d) {
        const QString id =
            IdentifikatorObrascaID(veza(), OznakaIdentifikatora(Zastavica(d, "SamostalniPoduzetnik")));
        // Written just while the employee himself is being edited. If a work place is saved under
        // a merely browsed employee, his identifier is left as it was.
        if (!id.isEmpty() && ado::InEditModes(qMain->State()))
            qMain->FieldByName("PlacaIdentifikatorObrazacIdID").SetAsString(id);
        // Comes last, because reading again moves the cursor, and d would then no longer stand on
        // the row that was saved.
        PonovoZadnji(qRadnaMjesta);
    };
    // The copy button depends on the current row, so it is judged anew after a move in the grid.
    qRadnaMjesta->AfterScroll = [this](ado::TDataSet&) { OsvjeziGumbKopije(); };
}

// The connection of the list serves the rules and the lookups too. Their queries thus see rows
// written within the open transaction of a new employee, which a second connection would not.
ado::TADOConnection& TfrmKadrovskaDjelatnici::veza() const {
    return *qMain->Connection();
}

// Finds the data source made together with a child query. A query not registered by izgradiUpite
// gives nullptr.
ado::TDataSource* TfrmKadrovskaDjelatnici::izvor(ado::TADOQuery* q) const {
    for (const auto& [d, ds] : djeca_)
        if (d == q)
            return ds;
    return nullptr;
}

// Returns the child queries in the order izgradiUpite created them. The pointers are lent: the
// vector is a copy, the queries stay with the form.
std::vector<ado::TADOQuery*> TfrmKadrovskaDjelatnici::Djeca() const {
    std::vector<ado::TADOQuery*> r;
    for (const auto& [q, ds] : djeca_)
        r.push_back(q);
    return r;
}

void TfrmKadrovskaDjelatnici::PrikaziStranicu(const QString& naziv) {
    stranice_.Prikazi(naziv);
}

// Finishes what needs open queries: the children are opened first, then handlers are put on their
// fields, grid titles are set and the relief controls are connected to the calculations.
void TfrmKadrovskaDjelatnici::FormShow() {
    // The list shows the surname and the first name; the search box finds by the surname. The
    // other columns are hidden before the base sizes the grid's columns.
    if (qMain->Active()) {
        // Holds the layout changes together while the loop hides one field after another. It ends
        // with this block, so the changes are complete before the base method is called.
        const ado::TFieldLayoutBatch jednom(*qMain);
        for (const auto& f : qMain->FieldList())
            if (f->FieldName() != QLatin1String("Prezime") && f->FieldName() != QLatin1String("Ime"))
                f->SetVisible(false);
    }
    // Must follow the hiding above and precede the opening of the children below, which skips
    // those already active.
    TfrmInheritAzuriranje::FormShow();
    for (auto& [q, ds] : djeca_)
        if (!q->Active())
            q->Open();
    // The work places' fields exist once the query is open: the points follow the contracted points.
    if (ado::TField* f = qRadnaMjesta->FindField(QStringLiteral("UgovoreniBrojBodova")))
        f->OnChange = [this](ado::TField&) {
            // A field may also change outside editing, when it is no typing of the clerk's.
            // Without this test the handler would write BrojBodova into a row that is not open for
            // change.
            if (!ado::InEditModes(qRadnaMjesta->State()))
                return;
            // The three numbers go in as optionals. If BrojBodova cannot give a result from them,
            // the month's points keep their value and are not reset to 0.
            if (const auto b = BrojBodova(Broj(*qRadnaMjesta, "UgovoreniBrojBodova"),
                                          Broj(*qRadnaMjesta, "BrojRadnihSati"),
                                          Broj(*qRadnaMjesta, "UgovoreniBrojRadnihSati")))
                qRadnaMjesta->FieldByName("BrojBodova").SetAsVariant(*b);
        };
    // A job picked brings its points as the contracted points, from which the month's points
    // follow; with no contracted hours to scale them by, the month's points are the job's.
    if (ado::TField* f = qRadnaMjesta->FindField(QStringLiteral("RadnoMjestoID")))
        f->OnChange = [this](ado::TField& polje) {
            // Same guard as above, and it also spares the database query when no row is being
            // edited.
            if (!ado::InEditModes(qRadnaMjesta->State()))
                return;
            // The braces are removed as for the other keys. An emptied job leaves the points
            // already entered alone.
            const QString posao = QString(polje.AsString()).remove('{').remove('}');
            if (posao.isEmpty())
                return;
            // The condition drops jobs with no points or with 0, so both cases come back as NULL
            // and end at the next test without touching the row.
            const QVariant bodovi = veza().ExecuteScalar(
                "SELECT BrojBodova FROM KadrovskaRadnaMjesta WHERE ID = " + rtl::QuotedStr(posao) +
                "::uuid AND coalesce(BrojBodova, 0) <> 0");
            if (bodovi.isNull())
                return;
            // Setting this field fires its own OnChange handler, which works out BrojBodova when
            // the hours allow it. For a job of 120 points the contracted points become 120 and the
            // month's points follow from the hours.
            qRadnaMjesta->FieldByName("UgovoreniBrojBodova").SetAsVariant(bodovi.toDouble());
            // The same calculation is tried here just to learn whether it has a result. If not,
            // the handler above wrote nothing, and BrojBodova gets the job's 120 directly.
            if (!BrojBodova(bodovi.toDouble(), Broj(*qRadnaMjesta, "BrojRadnihSati"),
                            Broj(*qRadnaMjesta, "UgovoreniBrojRadnihSati")))
                qRadnaMjesta->FieldByName("BrojBodova").SetAsVariant(bodovi.toDouble());
        };
    // The grid titles the lists give these columns; the contribution and tax grids take the
    // captions of their entry panels.
    const std::pair<ado::TADOQuery*, std::pair<const char*, const char*>> naslovi[] = {
        {qClanoviObitelji, {"FaktorOsobnogOdbitka", "Faktor o. o."}},
        {qOslobodjenja, {"PostoUmanjenjaPorezaZaHRVI", "% umanj. poreza HRVI"}},
        {qOslobodjenja, {"PostoUmanjenjaPorezaZaPPDS", "% umanj. poreza PPDS"}},
        {qDoprinosiZaPlace, {"PostotakUmanjenjaDoprinosaNaPlacu", "Umanj. dopr. na plaću %"}},
        {qDoprinosiZaPlace,
         {"PostotakPromjeneOsnoviceDoprinosaZaPlacu", "Postotak promjene osnovice doprinosa za plaću"}},
        {qDoprinosiZaPlace, {"PostotakPrimjeneOsnoviceMIO1", "Postotak primjene osnovice MIO1 za plaću"}},
        {qDoprinosiZaPlace, {"IznosBrutoPlaceSvihPoslodavaca", "Bruto plaća"}},
        {qDoprinosiZaPlace, {"OznakaNacinaUmanjenjaOsnoviceMIO1", "Oznaka umanjenja MIO1 osn."}},
        {qDoprinosiZaPlace, {"VaziOdDatuma", "Od datuma"}},
        {qDoprinosiZaDrugeDohotke, {"VaziOdDatuma", "Od datuma"}},
        {qPoreziZaPlace, {"VaziOdDatuma", "Od datuma"}},
        {qPoreziZaDrugeDohotke, {"VaziOdDatuma", "Od datuma"}},
        {qKrediti, {"DonosSaldaKredita", "Otplaćeno kredita"}}};
    // A column that is not in the query is skipped. The titles go on the fields, so they can be
    // set only now that the queries are open.
    for (const auto& [q, n] : naslovi)
        if (ado::TField* f = q->FindField(QString::fromLatin1(n.first)))
            f->SetDisplayLabel(QString::fromUtf8(n.second));
    // Lets the button react as soon as an end date is entered or cleared, before the row is saved.
    if (ado::TField* f = qRadnaMjesta->FindField(QStringLiteral("DoDatuma")))
        f->OnChange = [this](ado::TField&) { OsvjeziGumbKopije(); };
    // Connects the nine children's boxes and shares. n is captured by value and later indexes the
    // same list of ordinals, so box, share and array position belong together.
    for (size_t n = 0; n < 9; ++n) {
        const QString dijete = QString::fromLatin1(RedniBrojeviDjece()[n]) + QStringLiteral("Dijete");
        if (auto* c = findChild<QWidget*>("chk" + dijete))
            if (auto* box = qobject_cast<QCheckBox*>(c))
                framework::On(box, &QCheckBox::clicked, this,
                              [this, n] { DijeteKliknuto(static_cast<int>(n)); });
        // The share edit is prefilled with 100 by the box: a typed share replaces it. The edit
        // writes its text into the field after it reports leaving, so the text is written first.
        if (auto* e = findChild<framework::TDBEdit*>("edt" + dijete + "Postotak")) {
            // The share usually holds the 100 put there by the box. With the text selected on
            // focus, typing 50 gives 50 and not a number joined to the old digits.
            OznaciNaFokus(e);
            framework::On(e, &framework::TDBEdit::editingFinished, this, [this, e] {
                e->UpdateRecord();
                IzracunajFaktorDjeceOnExit();
            });
        }
    }
    // Pairs each count with its share. The first pair feeds the family factor, the other two the
    // disability factor, which the handlers decide by the name of the count.
    const std::pair<const char*, const char*> brojevi[] = {
        {"UzdrzavaniClanoviBroj", "UzdrzavaniClanoviPostotak"},
        {"InvalidnostBroj", "InvalidnostBrojPostotak"},
        {"Invalidnost100PostoBroj", "Invalidnost100PostoPostotak"}};
    for (const auto& [broj, postotak] : brojevi) {
        if (auto* e = findChild<framework::TDBEdit*>("edt" + QString::fromLatin1(broj)))
            framework::On(e, &framework::TDBEdit::editingFinished, this,
                          [this, e, b = QString::fromLatin1(broj), p = QString::fromLatin1(postotak)] {
                              // Puts the typed count into the field first, since BrojClanovaExit
                              // reads the field and not the edit.
                              e->UpdateRecord();
                              // May overwrite the share, either with 100 or with nothing, so a
                              // share other than 100 is typed after the count.
                              BrojClanovaExit(b, p);
                          });
        if (auto* e = findChild<framework::TDBEdit*>("edt" + QString::fromLatin1(postotak))) {
            // The share is prefilled with 100 here too, by BrojClanovaExit.
            OznaciNaFokus(e);
            framework::On(e, &framework::TDBEdit::editingFinished, this,
                          [this, e, b = QString::fromLatin1(broj)] {
                              e->UpdateRecord();
                              // A changed share needs just its own factor worked again; the count
                              // stays as it is.
                              b == QStringLiteral("UzdrzavaniClanoviBroj") ? IzracunajFaktorObitelj()
                                                                           : IzracunajFaktorInvalidnosti();
                          });
        }
    }
    // Several pages have a control named "edtOdDatuma", because their tables share the column
    // OdDatuma. The search is therefore limited to the relief page; one over the whole form would
    // also find dates that have nothing to do with the factors.
    for (auto* e :
         stranice_.Stranica(QStringLiteral("Osobni odbitak"))->findChildren<framework::TKWDateEdit*>())
        if (e->objectName() == QStringLiteral("edtOdDatuma"))
            framework::On(e, &framework::TKWDateEdit::exited, this, [this] { OslobodjenjeOdDatumaExit(); });
}

// Refuses a child row while the employee lacks an acceptable first name or surname. The parameter
// is left unnamed on purpose of use: the values come from qMain, whichever child query raised the
// event.
void TfrmKadrovskaDjelatnici::ProvjeraImena(ado::TDataSet&) {
    const QString razlozi =
        ProvjeriImeIPrezime(qMain->FieldByName("Ime").AsString(), qMain->FieldByName("Prezime").AsString());
    if (razlozi.isEmpty())
        return;
    framework::ShowMessage("Prvo upišite podatke o djelatniku:\r\n\r\n" + razlozi);
    // The page is brought to the front before the focus is set, since a control on a hidden tab
    // cannot show the cursor to the clerk.
    stranice_.Prikazi(QStringLiteral("Osnovno"));
    if (auto* e = findChild<QWidget*>(QStringLiteral("edtIme")))
        e->setFocus();
    throw ado::EAbort();
}

// RecNo counts from 1, so with three rows the second gives 2 < 3 and warns, while the third gives
// 3 < 3 and stays silent. It is a notice after the edit has begun and does not stop it.
void TfrmKadrovskaDjelatnici::UpozorenjeNijeZadnji(ado::TDataSet& d) {
    if (d.RecNo() < d.RecordCount())
        framework::ShowMessage(QStringLiteral("Pozor! Mijenjate zapis koji nije zadnji."));
}

// The test for an empty set keeps Last from being called where there is no row to stand on.
void TfrmKadrovskaDjelatnici::ZadnjiRed(ado::TDataSet& d) {
    if (!d.IsEmpty())
        d.Last();
}

// Used after saving. The reread applies the query's ORDER BY again, and the cursor goes to the end
// of the list, which need not be the row just saved.
void TfrmKadrovskaDjelatnici::PonovoZadnji(ado::TADOQuery* q) {
    q->Requery();
    ZadnjiRed(*q);
}

// The filter must be off before the row appears, because a newcomer does not yet meet "Aktivan =
// 1" and could be hidden while being typed. The box has to be cleared separately, as setChecked
// does not trigger its click handler.
void TfrmKadrovskaDjelatnici::qMainBeforeInsert(ado::TDataSet& d) {
    qMain->SetFiltered(false);
    cbPrikazAktivnih->setChecked(false);
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

void TfrmKadrovskaDjelatnici::qMainAfterInsert(ado::TDataSet& d) {
    // A new employee and every child row entered with him are one transaction: the base saves
    // him before his first child row, so a refused and cancelled newcomer would otherwise stay.
    // A transaction another window holds on the shared connection is left to that window.
    UseTransactions = !veza().InTransaction();
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    // Every newcomer starts with the identifier marked "1". Saving a work place while he is still
    // being edited may replace it according to SamostalniPoduzetnik.
    const QString id = IdentifikatorObrascaID(veza(), QStringLiteral("1"));
    if (!id.isEmpty())
        d.FieldByName("PlacaIdentifikatorObrazacIdID").SetAsString(id);
    btnOdaberiSliku->setEnabled(true);
    btnUkloniSliku->setEnabled(true);
}

// The last check before an employee is saved. It looks at his own data and at his current work
// place together, so the pages of a record are judged as one.
void TfrmKadrovskaDjelatnici::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // The row saved before a child row is added is checked when the user saves it.
    if (PreskociAfterPost)
        return;
    // With no open or existing work-place row, postoji keeps its default and the remaining members
    // stay unfilled, so the rule can tell "no work place" from one with blank fields.
    TekuceRadnoMjesto rm;
    if (qRadnaMjesta->Active() && !qRadnaMjesta->IsEmpty()) {
        rm.postoji = true;
        rm.radnaOrganizacijaID = TekstPolja(*qRadnaMjesta, "RadnaOrganizacijaID");
        rm.primaPlacu = Zastavica(*qRadnaMjesta, QStringLiteral("PrimaPlacu"));
        rm.opcinaRadaID = TekstPolja(*qRadnaMjesta, "OpcinaRadaID");
        rm.radnoMjestoID = TekstPolja(*qRadnaMjesta, "RadnoMjestoID");
        rm.radnoVrijemeID = TekstPolja(*qRadnaMjesta, "RadnoVrijemeID");
        rm.koeficijentRada = TekstPolja(*qRadnaMjesta, "KoeficijentRada");
        rm.brojBodova = TekstPolja(*qRadnaMjesta, "BrojBodova");
    }
    // Filled by position, so the order has to follow the struct. DrzavaRodenja supplies the
    // country's name and not its key, and is empty if none was chosen.
    PodaciDjelatnika p{TekstPolja(d, "ID"),
                       Novi(d),
                       TekstPolja(d, "Ime"),
                       TekstPolja(d, "Prezime"),
                       TekstPolja(d, "OIB"),
                       TekstPolja(d, "PlaceBrojTekucegRacuna"),
                       TekstPolja(d, "DrugiDohociBrojTekucegRacuna"),
                       TekstPolja(d, "PlaceBrojZasticenogRacuna"),
                       DrzavaRodenja(d)};
    const QString razlozi = ProvjeriDjelatnika(veza(), p, rm);
    // The rule may tidy the names held in p, and both are written back before the result is
    // examined. After a refusal the clerk thus sees them already in the tidied form.
    d.FieldByName("Ime").SetAsString(p.ime);
    d.FieldByName("Prezime").SetAsString(p.prezime);
    if (!razlozi.isEmpty())
        Odbij(PorukaSpremanja(razlozi));
    // Reached by an accepted row alone, since Odbij throws. After a refusal the photo buttons stay
    // usable while the entry goes on.
    btnOdaberiSliku->setEnabled(false);
    btnUkloniSliku->setEnabled(false);
}

void TfrmKadrovskaDjelatnici::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // Saved before a child row, the newcomer's transaction goes on until he is saved or dropped.
    if (!PreskociAfterPost)
        UseTransactions = false;
}

// The base handler runs first, then the open child rows are dropped. Left in edit mode, they would
// still count in UnosDjeteta and block the change of pages.
void TfrmKadrovskaDjelatnici::qMainBeforeCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeCancel(d);
    // A child row still being typed goes with the cancelled employee, unsaved.
    for (auto& [q, ds] : djeca_)
        if (ado::InEditModes(q->State()))
            q->Cancel();
}

void TfrmKadrovskaDjelatnici::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    // Switched off after the base has finished the cancel, so that it still works under the
    // setting with which the entry began. The next ordinary edit then starts without it.
    UseTransactions = false;
}

// True while some child row is being added or changed and is not yet saved. The employee's own row
// does not count.
bool TfrmKadrovskaDjelatnici::UnosDjeteta() const {
    for (const auto& [q, ds] : djeca_)
        if (ado::InEditModes(q->State()))
            return true;
    return false;
}

// Keeps the clerk on the page of an unsaved child row. Qt reports the change after it has
// happened, so the move cannot be prevented and is undone instead, with stranica_ as the last page
// that was allowed.
void TfrmKadrovskaDjelatnici::pcUnosChange(int stranica) {
    // The setCurrentIndex below calls this method again before it returns. The flag ends that
    // inner call; otherwise it would find the same unsaved row and show the message a second time.
    if (vracanjeStranice_)
        return;
    if (!UnosDjeteta()) {
        // Remembered just when the change is accepted. If the clerk goes from page 3 to page 5
        // with an open row, stranica_ still says 3 and he is taken back there.
        stranica_ = stranica;
        return;
    }
    // The child row is saved or cancelled on its own page first; the clerk is told why he stays.
    vracanjeStranice_ = true;
    pcUnos->setCurrentIndex(stranica_);
    vracanjeStranice_ = false;
    // The tab title may carry "&" for its keyboard shortcut, which is removed so that the message
    // shows the plain name.
    framework::ShowMessage(
        QStringLiteral("Redak na kartici \"%1\" nije spremljen: spremite ga ili odustanite "
                       "od njega pa prijeđite na drugu karticu.")
            .arg(pcUnos->tabText(stranica_).remove(QLatin1Char('&'))));
}

void TfrmKadrovskaDjelatnici::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The base hands the children's scrolls here too; only a move of the list moves them.
    if (&d != qMain)
        return;
    // The children now belong to another employee, so each open one goes to the end of its new
    // list. Those not yet open are left for FormShow, where AfterOpen does the same.
    for (auto& [q, ds] : djeca_)
        if (q->Active())
            ZadnjiRed(*q);
    UcitajSliku();
}

// The filter works on the rows already loaded and does not read the list again. Unticking the box
// merely switches it off.
void TfrmKadrovskaDjelatnici::cbPrikazAktivnihClick() {
    qMain->SetFilter(QStringLiteral("Aktivan = 1"));
    qMain->SetFiltered(cbPrikazAktivnih->isChecked());
}

// Translates the key of the country of birth into its name for the OIB rules. No country chosen,
// or no such row, gives an empty string, and the query is not sent in the first case.
QString TfrmKadrovskaDjelatnici::DrzavaRodenja(ado::TDataSet& d) {
    const QString drzavaID = d.FieldByName("DrzavaRodenjaID").AsString();
    if (drzavaID.isEmpty())
        return {};
    return veza()
        .ExecuteScalar("SELECT Naziv FROM Drzave WHERE ID = " +
                       rtl::QuotedStr(QString(drzavaID).remove('{').remove('}')) + "::uuid")
        .toString();
}

// Warns as soon as the clerk leaves the OIB and does not hold him there. The employee's own ID
// goes along with the organisation, so that he can be told from the other employees.
void TfrmKadrovskaDjelatnici::edtOIBExit() {
    if (!qMain->Active())
        return;
    const QString u = UpozorenjeOIB(veza(), qMain->FieldByName("OIB").AsString(), DrzavaRodenja(*qMain),
                                    RadnaOrganizacijaID, qMain->FieldByName("ID").AsString());
    if (!u.isEmpty())
        framework::WarningBox(u);
}

// Guard for the calculations: the factors may be written into a relief row only while it is open
// for editing.
bool TfrmKadrovskaDjelatnici::uOslobodjenju() const {
    return ado::InEditModes(qOslobodjenja->State());
}

// Follows a click on a child's box. A tick gives flag 1 and share 100, an untick 0 and 0, and then
// the factor is worked again. An earlier share such as 50 does not come back after unticking and
// ticking.
void TfrmKadrovskaDjelatnici::DijeteKliknuto(int n) {
    if (!uOslobodjenju())
        return;
    const QString dijete =
        QString::fromLatin1(RedniBrojeviDjece()[static_cast<size_t>(n)]) + QStringLiteral("Dijete");
    ado::TField& f = qOslobodjenja->FieldByName(dijete);
    const bool ukljuceno = !f.IsNull() && f.AsInteger() == 1;
    // Written back so that an unticked box is stored as a plain 0, even where the field was NULL
    // before.
    f.SetAsVariant(ukljuceno ? 1 : 0);
    qOslobodjenja->FieldByName(dijete + QStringLiteral("Postotak")).SetAsVariant(ukljuceno ? 100 : 0);
    IzracunajFaktorDjece();
}

// Works the children's factor from the nine flags and shares with the coefficients valid on the
// period's from-date. Without an open row or without that date FaktorDjeca keeps its old value.
void TfrmKadrovskaDjelatnici::IzracunajFaktorDjece() {
    const Koeficijenti k = KoeficijentiNaDan(veza(), DanPolja(*qOslobodjenja, "OdDatuma"));
    if (!uOslobodjenju() || BezOdDatuma(*qOslobodjenja))
        return;
    std::array<bool, 9> djeca{};
    std::array<double, 9> postotci{};
    // Position n means the same child in both arrays and in the list of ordinals, so the order of
    // birth reaches FaktorDjece unchanged. A blank share is read through AsFloat.
    for (size_t n = 0; n < 9; ++n) {
        const QString d = QString::fromLatin1(RedniBrojeviDjece()[n]) + QStringLiteral("Dijete");
        djeca[n] = Zastavica(*qOslobodjenja, d);
        postotci[n] = qOslobodjenja->FieldByName(d + QStringLiteral("Postotak")).AsFloat();
    }
    qOslobodjenja->FieldByName("FaktorDjeca").SetAsVariant(FaktorDjece(djeca, postotci, k));
}

void TfrmKadrovskaDjelatnici::IzracunajFaktorDjeceOnExit() {
    IzracunajFaktorDjece();
}

// The family factor from the number of members and their share. It has the same two conditions as
// the children's factor, and an empty count is taken as 0.
void TfrmKadrovskaDjelatnici::IzracunajFaktorObitelj() {
    const Koeficijenti k = KoeficijentiNaDan(veza(), DanPolja(*qOslobodjenja, "OdDatuma"));
    if (!uOslobodjenju() || BezOdDatuma(*qOslobodjenja))
        return;
    qOslobodjenja->FieldByName("FaktorObitelj")
        .SetAsVariant(FaktorObitelj(qOslobodjenja->FieldByName("UzdrzavaniClanoviBroj").AsVariant().toInt(),
                                    qOslobodjenja->FieldByName("UzdrzavaniClanoviPostotak").AsFloat(), k));
}

// One factor from two groups: those counted in InvalidnostBroj and those with 100 per cent
// disability, each with its own share. Empty columns convert to 0, so a period with just one of
// the groups is worked as well.
void TfrmKadrovskaDjelatnici::IzracunajFaktorInvalidnosti() {
    const Koeficijenti k = KoeficijentiNaDan(veza(), DanPolja(*qOslobodjenja, "OdDatuma"));
    if (!uOslobodjenju() || BezOdDatuma(*qOslobodjenja))
        return;
    auto v = [this](const char* p) { return qOslobodjenja->FieldByName(QString::fromLatin1(p)).AsVariant(); };
    qOslobodjenja->FieldByName("FaktorInvalidnost")
        .SetAsVariant(FaktorInvalidnosti(
            v("InvalidnostBroj").toInt(), v("InvalidnostBrojPostotak").toDouble(),
            v("Invalidnost100PostoBroj").toInt(), v("Invalidnost100PostoPostotak").toDouble(), k));
}

// Follows a count that was typed. One that BrojClanovaVrijedi refuses is emptied together with its
// share; an accepted one, say 2, sets the share to 100. The factor is worked in both cases, so a
// refused count also removes its part from the factor.
void TfrmKadrovskaDjelatnici::BrojClanovaExit(const QString& broj, const QString& postotak) {
    if (!uOslobodjenju())
        return;
    ado::TField& b = qOslobodjenja->FieldByName(broj);
    if (!BrojClanovaVrijedi(b.AsVariant().toInt())) {
        b.SetAsVariant(QVariant());
        qOslobodjenja->FieldByName(postotak).SetAsVariant(QVariant());
    } else {
        qOslobodjenja->FieldByName(postotak).SetAsVariant(100);
    }
    broj == QStringLiteral("UzdrzavaniClanoviBroj") ? IzracunajFaktorObitelj()
                                                    : IzracunajFaktorInvalidnosti();
}

// Reworks the three factors after the from-date was left, because another date may bring other
// coefficients.
void TfrmKadrovskaDjelatnici::OslobodjenjeOdDatumaExit() {
    if (!uOslobodjenju())
        return;
    auto f = [this](const char* p) { return qOslobodjenja->FieldByName(QString::fromLatin1(p)).AsFloat(); };
    // An untouched period has neither factors nor inputs, so the clerk may leave the date blank
    // without a message. The inputs are tested too, since children may have been ticked while the
    // date was missing and the factors still stand at 0.
    if (f("FaktorDjeca") == 0 && f("FaktorObitelj") == 0 && f("FaktorInvalidnost") == 0 &&
        !ImaUnosaFaktora(*qOslobodjenja))
        return;
    // Asked once here. Without it each of the three calculations below would show the same
    // message.
    if (BezOdDatuma(*qOslobodjenja))
        return;
    IzracunajFaktorObitelj();
    IzracunajFaktorInvalidnosti();
    IzracunajFaktorDjece();
    framework::ShowMessage(
        QStringLiteral("Molimo vas da prekontrolirate faktore obitelji, djece i invalidnosti"));
}

// A work place can be copied just while it is open-ended, that is, while DoDatuma is empty. A
// closed one, or an empty list, disables the button.
void TfrmKadrovskaDjelatnici::OsvjeziGumbKopije() {
    btnKopirajRadnaMjesta->setEnabled(qRadnaMjesta->Active() && !qRadnaMjesta->IsEmpty() &&
                                      qRadnaMjesta->FieldByName("DoDatuma").IsNull());
}

// Opens a new work place on the basis of the current one. After the dates are confirmed, the old
// row gets its closing date if one was given, pending changes are saved, the copy is made in the
// database, and the list is read again to show it.
void TfrmKadrovskaDjelatnici::btnKopirajRadnaMjestaClick() {
    // The same condition as in OsvjeziGumbKopije, tested again at the moment of the click.
    if (!qRadnaMjesta->Active() || qRadnaMjesta->IsEmpty() || !qRadnaMjesta->FieldByName("DoDatuma").IsNull())
        return;
    try {
        TfrmPorukaInputOdDoDatum dlg(this, DanPolja(*qRadnaMjesta, "OdDatuma"), QDate::currentDate());
        dlg.setWindowTitle(QStringLiteral("Inicijalizacija novog radnog mjesta"));
        if (framework::ShowModal(dlg) != QDialog::Accepted)
            return;
        if (dlg.DatumZakljucenja.isValid()) {
            if (!ado::InEditModes(qRadnaMjesta->State()))
                qRadnaMjesta->Edit();
            // A QDateTime built with a valid date and an empty QTime stands at midnight, so the
            // column gets the bare day.
            qRadnaMjesta->FieldByName("DoDatuma").SetAsVariant(QDateTime(dlg.DatumZakljucenja, QTime()));
            // An ordinary save with its handlers: BeforePost may refuse the closing date, and
            // EAbort then leaves the method before a copy is made.
            qRadnaMjesta->Post();
        }
        const QString stari = TekstPolja(*qRadnaMjesta, "ID");
        // If no closing date was given, the row may still be in edit mode. It is saved first,
        // because KopirajRadnoMjesto gets just the connection and the key and so works from what
        // is in the database.
        if (ado::InEditModes(qRadnaMjesta->State()))
            qRadnaMjesta->Post();
        KopirajRadnoMjesto(veza(), stari, dlg.NoviOdDatum);
        PonovoZadnji(qRadnaMjesta);
    } catch (const ado::EAbort&) {
        // Caught ahead of the general handler and passed on, since whoever aborted has already
        // told the clerk why. Other errors get a message box below.
        throw;
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Nije uspjelo otvaranje forme za datume: ") +
                            QString::fromUtf8(e.what()));
    }
}

// The parts are joined without a separator, so programFolder has to end with one.
QString TfrmKadrovskaDjelatnici::PutanjaSlika() const {
    return framework::izvjestaj::reportEnvironment().programFolder + QStringLiteral("Djelatnici/");
}

void TfrmKadrovskaDjelatnici::UcitajSliku() {
    // Cleared before the tests, so that no previous employee's picture remains when there is no
    // row, no photo name or no readable file.
    imgSlika->clear();
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const QString ime = qMain->FieldByName("Slika").AsString();
    if (ime.isEmpty())
        return;
    QPixmap p;
    // Scaled into the 120 by 150 label without distortion: a 600 by 600 photo becomes 120 by 120,
    // and one of 400 by 500 fills the label.
    if (p.load(PutanjaSlika() + ime))
        imgSlika->setPixmap(p.scaled(imgSlika->size(), Qt::KeepAspectRatio));
}

// Brings the chosen picture into the common folder and stores the bare file name. UcitajSliku adds
// the folder again, so the record does not depend on where the picture came from.
void TfrmKadrovskaDjelatnici::btnOdaberiSlikuClick() {
    const QString izvor = QFileDialog::getOpenFileName(this, QStringLiteral("Fotografija"), PutanjaSlika(),
                                                       QStringLiteral("Slike (*.jpg *.jpeg *.png *.bmp)"));
    if (izvor.isEmpty())
        return;
    // Made before copying, since QFile::copy does not create missing folders. It does nothing if
    // the folder is there.
    QDir().mkpath(PutanjaSlika());
    const QString ime = QFileInfo(izvor).fileName();
    if (!QFile::exists(PutanjaSlika() + ime))
        QFile::copy(izvor, PutanjaSlika() + ime);
    qMain->FieldByName("Slika").SetAsString(ime);
    UcitajSliku();
}

// Takes the picture off the record and leaves the file in the folder.
void TfrmKadrovskaDjelatnici::btnUkloniSlikuClick() {
    qMain->FieldByName("Slika").SetAsString(QString());
    imgSlika->clear();
}

} // namespace payroll::hr
