/*
 * Maintains the register of business entities: a list of names, tabbed pages with the fields of
 * the current row, and two detail queries for its bank accounts and its legal-form and VAT
 * periods. The field tables feed both the SELECT lists and the boxes, so the two stay in step.
 * Three secret boxes are not bound to the row; the scroll, insert, edit, post and cancel handlers
 * of qMain load, lock and unlock them. Before a post the row goes through the rules, the secrets
 * are written back scrambled, and an error ends in Abort, which stops the save.
 */
#include "sales/TfrmRadneOrganizacije.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TajniStupci.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "sales/ERacunRadneOrganizacije.h"
#include "sales/PeriodiPDV.h"
#include "sales/Polja.h"
#include "sales/PravaKorisnika.h"
#include "sales/PravilaPoslovnogSubjekta.h"
#include "sales/RacuniPoslovnogSubjekta.h"
#include "sales/SudskiRegistar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

namespace sales {

namespace {

// The entity's fields, page by page, in the order the pages show them.
#define JEDINICE(modul)                                                                                      \
    "SELECT ID, Oznaka, Naziv, RadnaOrganizacijaID FROM FakturiranjePoslovneJedinice WHERE " modul           \
    " = 1 ORDER BY Naziv"
// The intermediaries' query is made at run time (it names the product's own host).
const char* const kPosrednici = ":POSREDNICI";
// A row holds page, column and label, then optionally the kind of box and, for a lookup, its SQL
// and the columns to show: PostaID reads Poste and names Broj and Naziv. JEDINICE("Nabava")
// becomes a query with WHERE Nabava = 1. The table builds the SELECT of qMain as well as the
// boxes, so taking a row out also takes the column out of the dataset; the handlers and
// kPravilaStupci fetch many of these by name and would no longer find it.
const Polje kPolja[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Naziv1", "Naziv 1:"},
    {"Općenito", "Naziv2", "Naziv 2:"},
    {"Općenito", "SkraceniNaziv", "Kratki naziv:"},
    {"Općenito", "OblikRadneOrganizacijeID", "Oblik:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM ObliciRadnihOrganizacija ORDER BY Naziv"},
    {"Općenito", "PorezniBroj", "OIB:"},
    {"Općenito", "MaticniBroj", "Matični broj:"},
    {"Općenito", "DodatniMaticniBroj", "Dodatni mat. br.:"},
    {"Općenito", "MBS", "MBS:"},
    {"Općenito", "VatNumber", "VAT no:"},
    {"Općenito", "BrojRegistraNeprofitneOrganizacije", "Broj registra NO:"},
    {"Općenito", "EORIbroj", "EORI broj:"},
    {"Općenito", "GLN_broj", "GLN broj:"},
    {"Općenito", "Adresa", "Ulica:"},
    {"Općenito", "Adresa_KucniBroj", "Kućni broj:"},
    {"Općenito", "Adresa_DodatakKucnomBroju", "Dodatak kućnom br.:"},
    {"Općenito", "PostaID", "HR PTT broj:", Vrsta::Lookup, "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj",
     "Broj", "Naziv"},
    {"Općenito", "Mjesto", "Mjesto:"},
    {"Općenito", "OpcinaID", "Općina:", Vrsta::Lookup, "SELECT ID, Naziv FROM Opcine ORDER BY Naziv"},
    {"Općenito", "ZupanijaID", "Županija:", Vrsta::Lookup, "SELECT ID, Naziv FROM Zupanije ORDER BY Naziv"},
    {"Općenito", "PoreznaUpravaIspostavaID", "Porezna ispostava:", Vrsta::Lookup,
     "SELECT i.ID, i.Naziv, i.Broj, u.Naziv AS PoreznaUpravaNaziv FROM PorezneUpraveIspostave i LEFT JOIN "
     "PorezneUprave u ON u.ID = i.PoreznaUpravaID ORDER BY i.Naziv",
     "Naziv", "PoreznaUpravaNaziv"},
    {"Općenito", "CarinskiUred", "Carinski ured:"},
    {"Općenito", "Telefon", "Telefon:"},
    {"Općenito", "Telefax", "Telefax:"},
    {"Općenito", "EMail", "E-mail:"},
    {"Općenito", "Web", "Web:"},
    {"Općenito", "NazivDjelatnosti", "Naziv djelatnosti:"},
    {"Općenito", "SifraDjelatnosti", "NKD oznaka djelatnosti:"},
    {"Općenito", "PodrucjeDjelatnosti", "Sektor djelatnosti:"},
    {"Općenito", "USustavuPDVa", "U sustavu PDV-a", Vrsta::Zastavica},
    {"Općenito", "PravnaOsoba", "Pravna osoba", Vrsta::Zastavica},
    {"Općenito", "ObracunPremaNaplacenimNaknadama", "Obračun PDV-a prema naplaćenim naknadama",
     Vrsta::Zastavica},
    {"Općenito", "FiskalizacijaF2", "Fiskalizacija F2.0", Vrsta::Zastavica},
    {"Općenito", "PorezNaPotrosnju", "Porez na potrošnju", Vrsta::Zastavica},
    {"Općenito", "Neaktivan", "Poslovni subjekt je neaktivan", Vrsta::Zastavica},

    {"Kontakt osobe", "ImeKontaktOsobe", "Ime:"},
    {"Kontakt osobe", "PrezimeKontaktOsobe", "Prezime:"},
    {"Kontakt osobe", "EmailKontaktOsobe", "E-mail:"},
    {"Kontakt osobe", "TelefonKontaktOsobe", "Telefon:"},
    {"Kontakt osobe", "ImeKontaktOsobePlace", "Ime (plaće):"},
    {"Kontakt osobe", "PrezimeKontaktOsobePlace", "Prezime (plaće):"},
    {"Kontakt osobe", "EmailKontaktOsobePlace", "E-mail (plaće):"},
    {"Kontakt osobe", "TelefonKontaktOsobePlace", "Telefon (plaće):"},
    {"Kontakt osobe", "ImeKontaktOsobeKnjigovodstvo", "Ime (knjigovodstvo):"},
    {"Kontakt osobe", "PrezimeKontaktOsobeKnjigovodstvo", "Prezime (knjigovodstvo):"},
    {"Kontakt osobe", "EmailKontaktOsobeKnjigovodstvo", "E-mail (knjigovodstvo):"},
    {"Kontakt osobe", "TelefonKontaktOsobeKnjigovodstvo", "Telefon (knjigovodstvo):"},
    {"Kontakt osobe", "KnjigovodstvoVodiServis",
     "Knjigovodstvo vodi knjigovodstveni servis:", Vrsta::Zastavica},
    {"Kontakt osobe", "MaticniBrojKnjigovodstvenogServisa", "OIB  servisa:"},
    {"Kontakt osobe", "NazivKnjigovodstvenogServisa", "Naziv servisa:"},
    {"Kontakt osobe", "AdresaKnjigovodstvenogServisa", "Ulica i broj:"},
    {"Kontakt osobe", "MjestoKnjigovodstvenogServisa", "Mjesto:"},
    {"Kontakt osobe", "ImeOsobeKnjigovodstvenogServisa", "Ime fizičke osobe:"},
    {"Kontakt osobe", "PrezimeOsobeKnjigovodstvenogServisa", "Prezime fizičke osobe:"},

    {"Logotip / Faksimil", "Logo", "Logo:"},
    {"Logotip / Faksimil", "LogoWidth", "Width:"},
    {"Logotip / Faksimil", "LogoHeight", "Height:"},
    {"Logotip / Faksimil", "Faksimil_SlikaPecata", "Faksimil:"},
    {"Logotip / Faksimil", "LogoDnoPOS", "Logo na dnu POS računa:"},
    {"Logotip / Faksimil", "LogoDnoRacun", "Logo na dnu računa:"},

    {"Robno", "NabavaDefaultPoslovnaJedinicaID", "Nabava:", Vrsta::Lookup, JEDINICE("Nabava"), "Oznaka",
     "Naziv"},
    {"Robno", "ProdajaDefaultPoslovnaJedinicaID", "Prodaja:", Vrsta::Lookup, JEDINICE("Prodaja"), "Oznaka",
     "Naziv"},
    {"Robno", "SkladisnoDefaultPoslovnaJedinicaID", "Skladište:", Vrsta::Lookup, JEDINICE("Skladisno"),
     "Oznaka", "Naziv"},
    {"Robno", "ProizvodnjaDefaultPoslovnaJedinicaID", "Proizvodnja:", Vrsta::Lookup, JEDINICE("Proizvodnja"),
     "Oznaka", "Naziv"},
    {"Robno", "ServisDefaultPoslovnaJedinicaID", "Servis:", Vrsta::Lookup, JEDINICE("Servis"), "Oznaka",
     "Naziv"},
    {"Robno", "RobnoStanjeIZaPrethodnuGodinu", "Kod prikaza stanja zaliha uzmi u obzir i prethodnu godinu",
     Vrsta::Zastavica},
    {"Robno", "RobnoNeRadiAutomatskuNivelaciju", "Ne radi automatsku nivelaciju", Vrsta::Zastavica},
    {"Robno", "RobnoNeObradjujNabavnuCijenuAutomatski", "Ne obrađuj nabavnu cijenu automatski",
     Vrsta::Zastavica},
    {"Robno", "RobnoOmoguciPreracunZbogKorekcije",
     "Omogući preračun dokumenata zbog korekcije/promjene cijena", Vrsta::Zastavica},
    {"Robno", "RobnoNeProvjeravajOdlazakRobeUMinus", "Ne provjeravaj odlazak robe u minus", Vrsta::Zastavica},
    {"Robno", "RobnoUnosLOTBroja", "Omogući unos serija (LOT brojeva)", Vrsta::Zastavica},
    {"Robno", "POSUnosiStavkeAtributi", "Omogući unos stavki atributa robe u POS-u", Vrsta::Zastavica},
    {"Robno", "ProdajaVozila", "Prodaja vozila", Vrsta::Zastavica},
    {"Robno", "OpasneKemikalije", "Fitosanitarni sustav", Vrsta::Zastavica},
    {"Robno", "SusenjeZita", "Sušenje žita", Vrsta::Zastavica},
    {"Robno", "RobnoPrefiksOznakeKodOtvaranjaNoveRobe", "Prefiks oznake kod dodavanja nove robe:"},
    {"Robno", "RobnoPrefiksOznakeKodOtvaranjaRepromaterijala",
     "Prefiks oznake kod dodavanja repromaterijala:"},
    {"Robno", "RobnoInicijalnaValutaID", "Inicijalna valuta:", Vrsta::Lookup,
     "SELECT ID, TroslovnaOznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv", "TroslovnaOznaka", "Naziv"},
    {"Robno", "ProdajaRokPlacanjaDana", "Rok plaćanja (dana):"},
    {"Robno", "RobnoDefIspisEtiketaPojedinacno", "Inicijalna vrijednost za Ispis etiketa pojedinačno",
     Vrsta::Zastavica},
    {"Robno", "RobnoDefIspisDeklaracijaPojedinacno", "Inicijalna vrijednost za Ispis deklaracija pojedinačno",
     Vrsta::Zastavica},

    {"Nabava", "PrimkeInicijalizacijaPoZadnjojCijeni", "Ne inicijaliziraj prijemni list sa zadnjim cijenama",
     Vrsta::Zastavica},
    {"Nabava", "PrimkeInicijalizacijaRUCaPremaRabatu",
     "Ne inicijaliziraj maržu prema rabatu na prijemnom listu", Vrsta::Zastavica},
    {"Nabava", "ProizvodnjaNeDozvolitiIzmjenuProdajneCijene", "Ne dozvoliti izmjenu prodajne cijene",
     Vrsta::Zastavica},
    {"Nabava", "UpozoriNaUnosPozicije", "Upozori na unos pozicije", Vrsta::Zastavica},
    {"Nabava", "UpozoriNaUnosSerijskogBroja", "Upozori na unos serijskog broja", Vrsta::Zastavica},
    {"Nabava", "NabavaIspisPrijemnogListaUTriReda",
     "Ispis prijemnog lista u 3 reda (ili 2 ako je uključena opcija ispod)", Vrsta::Zastavica},
    {"Nabava", "NabavaNeIspisujPojedinacneIznoseNaPrijemnomListu",
     "Ne ispisuj pojedinačne iznose na prijemnom listu", Vrsta::Zastavica},
    {"Nabava", "PrimkeInicijalizacijaProdajneCijene",
     "Init nabavne/prod.cijene temeljem mase i cijena uz klasifikator", Vrsta::Zastavica},
    {"Nabava", "NabavaDefPutanjaUvozIzDBFa", "Uvoz iz DBF/CSV (ostali podaci):"},
    {"Nabava", "NabavaDefPutanjaUvozIzDBFaMaticniPodaci", "Uvoz iz DBF/CSV (matični podaci):"},
    {"Nabava", "NabavaDefPutanjaIzvozUDBF", "Izvoz u DBF:"},
    {"Nabava", "NabavaDefPutanjaIzvozUDBFInicijalno", "Izvoz u DBF (inicijalne tablice):"},
    {"Nabava", "NabavaDefPutanjaUskladjenostiDbfMdfTabica", "Provjera usklađenosti:"},
    {"Nabava", "NabavaEtiketePoIzboruPredlozak", "Etikete po izboru:"},
    {"Nabava", "NabavaEtiketePoPrijemuPredlozak", "Etikete po prijemu:"},
    {"Nabava", "NabavaDeklaracijePoIzboruPredlozak", "Deklaracije po izboru:"},
    {"Nabava", "NabavaDeklaracijePoPrijemuPredlozak", "Deklaracije po prijemu:"},

    {"Prodaja", "PonudePozivNaBrojPrefiks", "Ponude (prefiks):"},
    {"Prodaja", "PonudePozivNaBrojSufiks", "Ponude (sufiks):"},
    {"Prodaja", "PredracuniPozivNaBrojPrefiks", "Predračuni (prefiks):"},
    {"Prodaja", "PredracuniPozivNaBrojSufiks", "Predračuni (sufiks):"},
    {"Prodaja", "RacuniPozivNaBrojPrefiks", "Računi (prefiks):"},
    {"Prodaja", "RacuniPozivNaBrojSufiks", "Računi (sufiks):"},
    {"Prodaja", "RadniNaloziPozivNaBrojPrefiks", "Radni nalozi (prefiks):"},
    {"Prodaja", "RadniNaloziPozivNaBrojSufiks", "Radni nalozi (sufiks):"},
    {"Prodaja", "NaloziZaFakturiranjePozivNaBrojPrefiks", "Nalozi za faktur. (prefiks):"},
    {"Prodaja", "NaloziZaFakturiranjePozivNaBrojSufiks", "Nalozi za faktur. (sufiks):"},
    {"Prodaja", "DatumOsnutka", "Datum:", Vrsta::Datum},
    {"Prodaja", "TemeljniKapital", "Temeljni kapital (kn):"},
    {"Prodaja", "TemeljniKapitalEUR", "Temeljni kapital (EUR):"},
    {"Prodaja", "TemeljniKapitalNacinUplate", "Način uplate T.K.:"},
    {"Prodaja", "ClanoviUprave", "Članovi uprave:"},
    {"Prodaja", "VrstaRacunaID", "Vrsta:", Vrsta::Lookup, "SELECT ID, Naziv FROM VrsteRacuna ORDER BY Naziv"},
    {"Prodaja", "ProdajaKorekcijaNaRabatu", "Korekcija na rabatu kod prodaje", Vrsta::Zastavica},
    {"Prodaja", "FakturiranjePotpisLijevo", "Potpis lijevo:"},
    {"Prodaja", "FakturiranjePotpisDesno", "Potpis desno:"},
    {"Prodaja", "ProdajaPrikazKupcaNaRacunuLijevo", "Prikaz poslovnog partnera na računu s lijeve strane",
     Vrsta::Zastavica},
    {"Prodaja", "RobnoOtvoreneStavkeZaPPProvjeri",
     "Provjeravaj otvorene stavke posl. partnera u prodaji i POS-u", Vrsta::Zastavica},
    {"Prodaja", "RobnoOtvoreneStavkeZaPPKontoID", "Konto otvor. stavki:", Vrsta::Lookup,
     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
    {"Prodaja", "FunkcijaOdgovorneOsobe", "Funkcija odgovorne osobe:"},
    {"Prodaja", "ImeOdgovorneOsobe", "Ime i prezime odgovorne osobe:"},
    {"Prodaja", "ProdajaOmoguciPdvNulaKodIzdavanjaRacuna", "Omogući PDV stopu 0 kod izdavanja računa",
     Vrsta::Zastavica},
    {"Prodaja", "ObracunPDVaUnosObavezan", "Obavezan unos načina obračuna PDV-a", Vrsta::Zastavica},
    {"Prodaja", "InicijalnoUkljuciMagnetniIdentifikatorDjelatnika",
     "Inicijalno uključi magnetnu identifikaciju djelatnika", Vrsta::Zastavica},
    {"Prodaja", "OnemoguciProdajuIspodNabavneCijene", "Onemogući prodaju ispod nabavne cijene",
     Vrsta::Zastavica},

    {"Proizvodnja", "ProizvodnjaDokumentUlazaID", "Dokument zaduženja proizvodnje:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv"},
    {"Proizvodnja", "RobnoKontrolaUgovornogCjenika", "Kontrola ugovornog cjenika", Vrsta::Zastavica},
    {"Proizvodnja", "RobnoInicijalniRabatPostoKodZaduzenja", "Inicijalni rabat % kod zaduženja:"},

    {"Plaće", "PostotakMinulogRada", "Postotak minulog rada:"},
    {"Plaće", "StalniDodatak", "Stalni dodatak:"},
    {"Plaće", "DodatakNaUvjeteRada", "Dodatak na uvjete rada:"},
    {"Plaće", "PlaceVrstaObveznikaID", "Vrsta obveznika za plaće:", Vrsta::Lookup,
     "SELECT ID, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra", "Sifra", "Naziv"},
    {"Plaće", "DrugiDohociVrstaObveznikaID", "Vrsta obveznika za druge d.:", Vrsta::Lookup,
     "SELECT ID, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra", "Sifra", "Naziv"},
    {"Plaće", "VrstaObracunaID", "Vrsta obračuna:", Vrsta::Lookup,
     "SELECT ID, Sifra, Naziv FROM PlacaVrsteObracuna ORDER BY Sifra", "Sifra", "Naziv"},
    {"Plaće", "OznakaVlasnistvaID", "Oznaka vlasništva:", Vrsta::Lookup,
     "SELECT ID, Sifra, Naziv FROM OznakeVlasnistva ORDER BY Sifra", "Sifra", "Naziv"},
    {"Plaće", "BrojRacunaMIO", "Broj računa MIO:"},
    {"Plaće", "BrojRacunaHZZO", "Broj računa HZZO:"},
    {"Plaće", "InternaSifraUBanciRBA", "Interna šifra u banci:"},
    {"Plaće", "NaloziZaPlacanjeInicijaliziratiDatume", "Inicijalizirati datume u nalozima za plaćanje",
     Vrsta::Zastavica},
    {"Plaće", "PlaceBodoviSuBruto", "Bodovi su bruto iznos za preračun", Vrsta::Zastavica},
    {"Plaće", "PlaceBodoviSuZaIsplatu", "Bodovi su iznos za isplatu za preračun", Vrsta::Zastavica},
    {"Plaće", "PlaceKoristenjePredloska", "Korištenje predloška", Vrsta::Zastavica},
    {"Plaće", "PlacaIdentifikatorIsplateID", "Inicijalni identifikator isplate:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM PlacaIdentifikatoriIsplate ORDER BY Oznaka", "Oznaka", "Naziv"},
    {"Plaće", "DrugiDohodakIdentifikatorIsplateID", "Identifikator isplate (drugi dohodak):", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM PlacaIdentifikatoriIsplate ORDER BY Oznaka", "Oznaka", "Naziv"},
    {"Plaće", "PodnositeljIzvjescaID", "Podnositelj izvješća za JOPPD:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Opis FROM PlacaPodnositeljiIzvjesca ORDER BY Oznaka", "Oznaka", "Opis"},
    {"Plaće", "InitBrojRadnihSatiUTjednu", "Ini.br.radnih sati u tjednu:"},

    {"Uredsko", "OznakaUstanove", "Oznaka za ur. broj:"},

    {"E-porezna", "EPoreznaSufiksNazivaObrazaca", "Sufiks naziva obrazaca:"},
    {"E-porezna", "EPoreznaPutanjaDoObrazaca", "Putanja do obrazaca:"},

    {"Fiskalizacija", "DatumPrimjeneFiskalizacije", "Datum kontrole fiskalizacije:", Vrsta::Datum},

    {"e-Račun", "parametarAPI_eRacunID", "Informacijski posrednik:", Vrsta::Lookup, kPosrednici, "Naziv",
     "ApiRootURL"},
    {"e-Račun", "parametarKorisnik_eRacun", "Korisničko ime: "},
    {"e-Račun", "ERacunPutanjaDoURA", "Putanja za URA eRačune:"},
    {"e-Račun", "ERacunPutanjaDoIRA", "Putanja za IRA eRačune:"},

    {"Dodatno", "Ikona", "Ikona:"},
    {"Dodatno", "PrikaziModulFinancijsko", "Financijsko knjigovodstvo", Vrsta::Zastavica},
    {"Dodatno", "PrikaziModulNeprofitno", "Neprofitno knjigovodstvo", Vrsta::Zastavica},
    {"Dodatno", "PrikaziModulObrtnici", "Knjigovodstvo obrtnika", Vrsta::Zastavica},
    {"Dodatno", "AdminSocketAktivan", "Automatsko spajanje i korištenje socket konekcije", Vrsta::Zastavica},
};
#undef JEDINICE

// Columns of the default-unit lookups, filtered to the shown entity's units.
const char* const kJediniceModula[] = {"NabavaDefaultPoslovnaJedinicaID", "ProdajaDefaultPoslovnaJedinicaID",
                                       "SkladisnoDefaultPoslovnaJedinicaID",
                                       "ProizvodnjaDefaultPoslovnaJedinicaID",
                                       "ServisDefaultPoslovnaJedinicaID"};

// Bank accounts of the shown entity (page "IBAN računi").
const Polje kPoljaRacuna[] = {
    {"IBAN računi", "BankaID", "Banka:", Vrsta::Lookup, "SELECT ID, Naziv FROM Banke ORDER BY Naziv"},
    {"IBAN računi", "Broj", "IBAN:"},
    {"IBAN računi", "Swift", "SWIFT/BIC:"},
    {"IBAN računi", "Glavni", "Glavni račun (1/0):"},
    {"IBAN računi", "IspisiNaDokumentima", "Ispiši račun na dokumentima prodaje (1/0):"},
    {"IBAN računi", "NeIspisujRacunPlatiteljaNaNalozimaZaPlacanje",
     "Ne ispisuj račun platitelja na nalozima za plaćanje (1/0):"},
};

// Legal-form and VAT periods of the shown entity (page "Pravnost i PDV").
const Polje kPoljaPerioda[] = {
    {"Pravnost i PDV", "OdDatuma", "Od datuma:", Vrsta::Datum},
    {"Pravnost i PDV", "DoDatuma", "Do datuma:", Vrsta::Datum},
    {"Pravnost i PDV", "PravnaOsoba", "Pravna osoba (1/0):"},
    {"Pravnost i PDV", "USustavuPDVa", "U sustavu PDV-a (1/0):"},
    {"Pravnost i PDV", "ObracunPremaNaplacenimNaknadama", "Obračun PDV-a prema naplaćenim naknadama (1/0):"},
    {"Pravnost i PDV", "FiskalizacijaF2", "Fiskalizacija F2.0 (1/0):"},
    {"Pravnost i PDV", "IzjavaOPDVu", "Izjava o PDV-u:"},
};

// Columns of the row the rules read and normalise.
const char* const kPravilaStupci[] = {"ID",
                                      "Naziv",
                                      "Naziv1",
                                      "Naziv2",
                                      "SkraceniNaziv",
                                      "PorezniBroj",
                                      "Adresa",
                                      "EMail",
                                      "EmailKontaktOsobe",
                                      "EmailKontaktOsobePlace",
                                      "EmailKontaktOsobeKnjigovodstvo",
                                      "KnjigovodstvoVodiServis",
                                      "NazivKnjigovodstvenogServisa",
                                      "ImeOsobeKnjigovodstvenogServisa",
                                      "PrezimeOsobeKnjigovodstvenogServisa",
                                      "EPoreznaSufiksNazivaObrazaca"};

} // namespace

// Relies on the base constructor for qMain, dsMain, pcUnos and pnlBottom, which are used from the
// first lines on. The order inside matters: queries before the boxes bound to them, the
// placeholder's replacement before Vezi, and Vezi before the findChild calls that look for the
// boxes it makes.
TfrmRadneOrganizacije::TfrmRadneOrganizacije(QWidget* owner)
    : TfrmInheritAzuriranje(owner, QString()), stranice_(this, pcUnos) {
    setObjectName("frmRadneOrganizacije");
    SetCaption("Poslovni subjekti");
    UseTransactions = true;
    // The e-invoice secrets are withheld from users without the right to the stored
    // credentials: for them the list carries them empty and their boxes are off.
    QString tajne;
    // Each piece starts with a comma because it is glued on behind the columns of kPolja. The
    // secrets thus sit in the row under their own names, where UcitajTajne and qMainBeforePost
    // find them.
    for (const char* t : kTajneRadneOrganizacije)
        tajne += QStringLiteral(", ") + framework::TajniStupac(*qMain->Connection(), "RadneOrganizacije", t);
    // Both rights are needed: a user allowed only the password or only the API key gets both boxes
    // switched off. The access identification does not depend on this flag.
    ImaERacunTajne =
        framework::SmijeTajniStupac(*qMain->Connection(), "RadneOrganizacije", "parametarLozinka_eRacun") &&
        framework::SmijeTajniStupac(*qMain->Connection(), "RadneOrganizacije", "parametarWebApiKey_eRacun");
    qMain->SQL.SetText("SELECT " + Stupci(kPolja) + tajne + " FROM RadneOrganizacije ORDER BY Naziv");
    // dsMain is the master, so :ID takes its value from the entity shown and the accounts follow
    // the list. Glavni sorts ascending, which puts accounts marked 1 after those marked 0.
    qRacuni =
        Query("qRacuni",
              "SELECT " + Stupci(kPoljaRacuna) +
                  ", RadnaOrganizacijaID FROM Racuni WHERE RadnaOrganizacijaID = :ID ORDER BY Glavni, Broj",
              dsMain);
    dsRacuni = AddDataSource(qRacuni);
    // The ascending OdDatuma is more than looks: it makes the last record the newest period, which
    // AfterOpen jumps to and on which the record position passed by qPeriodiBeforeEdit depends.
    qPeriodi =
        Query("qPeriodi",
              "SELECT " + Stupci(kPoljaPerioda) +
                  ", RadnaOrganizacijaID FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = :ID "
                  "ORDER BY OdDatuma",
              dsMain);
    dsPeriodi = AddDataSource(qPeriodi);
    // The "Općenito" tab exists already, so it is registered under its name first; the fields of
    // kPolja with that page name then land on it.
    stranice_.Dodaj("Općenito", tsOpcenito);
    // Swaps the ":POSREDNICI" placeholder for the real query. It has to be in place before Vezi
    // reads the lookup of parametarAPI_eRacunID, or the marker itself would be taken for SQL.
    stranice_.Zamjene.insert(kPosrednici, SqlPosrednika());
    stranice_.Vezi(dsMain, kPolja);
    // Boxes carry the name "edt" plus the column, a convention the other findChild calls here
    // share. The box exists only after Vezi; the column itself stays in the row with its old
    // value.
    findChild<QWidget*>("edtRobnoInicijalnaValutaID")->setEnabled(false);
    findChild<QWidget*>("edtRobnoInicijalnaValutaID")->setToolTip("Polje se više ne koristi");

    // The secrets are shown unscrambled in masked boxes; they reach the row on a save.
    QWidget* eRacun = stranice_.Stranica("e-Račun");
    // Made before its box, because tajniOkvir places the button in the same row as the box it
    // belongs to.
    btnLozinkaERacun = new QPushButton("pwd");
    btnLozinkaERacun->setObjectName("btnLozinkaERacun");
    edtLozinkaERacun = tajniOkvir(eRacun, "edtLozinkaERacun", "Korisnička lozinka: ", btnLozinkaERacun);
    edtApiKljucERacun = tajniOkvir(eRacun, "edtApiKljucERacun", "API-key:");
    // The casts give the list one common type, as a QPushButton and a QLineEdit do not deduce to
    // one. A disabled box stays closed to input even when UcitajTajne or qMainAfterEdit lifts its
    // read-only flag.
    for (QWidget* w : {static_cast<QWidget*>(edtLozinkaERacun), static_cast<QWidget*>(edtApiKljucERacun),
                       static_cast<QWidget*>(btnLozinkaERacun)}) {
        w->setEnabled(ImaERacunTajne);
        if (!ImaERacunTajne)
            w->setToolTip(framework::kBezPravaNaTajne);
    }
    QWidget* dodatno = stranice_.Stranica("Dodatno");
    btnPrikaziIdentifikaciju = new QPushButton("Prikaži");
    btnPrikaziIdentifikaciju->setObjectName("btnPrikaziIdentifikaciju");
    edtIdentifikacija =
        tajniOkvir(dodatno, "edtIdentifikacija",
                   "Identifikacija za pristup poslovnom subjektu - Lozinka:", btnPrikaziIdentifikaciju);
    // Limits the plain text in the box to ten characters, not the scrambled form that goes into
    // the row.
    edtIdentifikacija->setMaxLength(10);
    framework::On(btnLozinkaERacun, &QPushButton::clicked, this, [this] { btnLozinkaERacunClick(); });
    framework::On(btnPrikaziIdentifikaciju, &QPushButton::clicked, this,
                  [this] { btnPrikaziIdentifikacijuClick(); });

    tsIBANRacuni = stranice_.Stranica("IBAN računi");
    Grid(tsIBANRacuni, dsRacuni, "grdRacuni");
    stranice_.Vezi(dsRacuni, kPoljaRacuna);
    // The accounts are edited and posted through buttons of their own, apart from the entity's
    // row. There are no buttons for moving about, since the grid above picks the record.
    dbnRacuni = Navigator(tsIBANRacuni, dsRacuni,
                          {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                           framework::nbCancel});
    tsPravnostIPDV = stranice_.Stranica("Pravnost i PDV");
    Grid(tsPravnostIPDV, dsPeriodi, "grdPeriodi");
    stranice_.Vezi(dsPeriodi, kPoljaPerioda);
    // The button writes a ready statement into the period's IzjavaOPDVu; see btnIzjavaClick.
    auto* btnIzjava = Row(tsPravnostIPDV, new QPushButton("<<"));
    btnIzjava->setObjectName("btnIzjava");
    btnIzjava->setToolTip("Upiši inicijalni tekst izjave");
    framework::On(btnIzjava, &QPushButton::clicked, this, [this] { btnIzjavaClick(); });
    dbnPeriodi = Navigator(tsPravnostIPDV, dsPeriodi,
                           {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                            framework::nbCancel});
    btnSudskiRegistar = Row(tsOpcenito, new QPushButton("Sudski registar >"));
    btnSudskiRegistar->setObjectName("btnSudskiRegistar");
    btnSudskiRegistar->setAutoDefault(false);
    framework::On(btnSudskiRegistar, &QPushButton::clicked, this, [this] { btnSudskiRegistarClick(); });
    // These two pages are fetched by name to keep a pointer to them; FormShow needs the one for
    // "Fiskalizacija" to hide its tab from users without the right.
    tsKontaktOsobe = stranice_.Stranica("Kontakt osobe");
    tsFiskalizacija = stranice_.Stranica("Fiskalizacija");

    // Opened from the entity chooser the register is a window of its own: a close button.
    btnZatvori = new QPushButton("&Zatvori", pnlBottom);
    btnZatvori->setObjectName("btnZatvori");
    btnZatvori->setAutoDefault(false);
    pnlBottom->layout()->addWidget(btnZatvori);
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });

    // The checks hang on the datasets, not on the buttons, so a post is checked whichever way it
    // was started. They run before the row is written, which is why an Abort inside them can still
    // stop it.
    qRacuni->BeforePost = [this](ado::TDataSet& d) { qRacuniBeforePost(d); };
    qPeriodi->BeforeEdit = [this](ado::TDataSet& d) { qPeriodiBeforeEdit(d); };
    qPeriodi->BeforePost = [this](ado::TDataSet& d) { qPeriodiBeforePost(d); };
    // The newest period is the one shown.
    qPeriodi->AfterOpen = [](ado::TDataSet& d) { d.Last(); };
    // A post office chosen writes its name into the place.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        // Attached after each opening, since the field has to exist before a handler can be set on
        // it. The captured d is qMain itself, the owner of the field.
        d.FieldByName("PostaID").OnChange = [this, &d](ado::TField& f) {
            // Clearing the post office leaves the place as it is; only a chosen one overwrites it,
            // including a place typed by hand.
            if (f.IsNull())
                return;
            d.FieldByName("Mjesto").SetAsString(qMain->Connection()
                                                    ->ExecuteScalar("SELECT Naziv FROM Poste WHERE ID = " +
                                                                    funkcije::GuidLiteral(f.AsString()))
                                                    .toString());
        };
    };
    // Qt emits editingFinished on Enter or when the focus leaves the box, so the number is checked
    // once it is complete and not at each keystroke.
    connect(findChild<framework::TDBEdit*>("edtPorezniBroj"), &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtPorezniBrojExit(); }); });
}

// Builds one row of label, masked box and optional button and puts it on the page; without a
// button gumb is null and the box takes the remaining width. The box is bound to no dataset and
// starts read-only: UcitajTajne fills it, and an insert or edit unlocks it. The returned pointer
// is for access only, as the widgets belong to their Qt parents.
QLineEdit* TfrmRadneOrganizacije::tajniOkvir(QWidget* stranica, const QString& ime, const QString& natpis,
                                             QPushButton* gumb) {
    auto* red = new QWidget;
    auto* l = new QHBoxLayout(red);
    l->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit;
    e->setObjectName(ime);
    e->setEchoMode(QLineEdit::Password);
    e->setReadOnly(true);
    l->addWidget(new QLabel(natpis));
    l->addWidget(e, 1);
    if (gumb) {
        gumb->setAutoDefault(false);
        l->addWidget(gumb);
    }
    Row(stranica, red);
    return e;
}

void TfrmRadneOrganizacije::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The details open after the base FormShow, because their :ID comes from the current row of
    // qMain.
    for (ado::TADOQuery* q : {qRacuni, qPeriodi})
        q->Open();
    // The list shows the name only.
    for (int i = 0; i < qMain->FieldCount(); ++i)
        qMain->Fields(i).SetVisible(qMain->Fields(i).FieldName() == QLatin1String("Naziv"));
    // Starts on the entity the user is working in. With no current entity the list stays on the
    // record where opening left it.
    if (!TrenutnaRadnaOrganizacijaID.isEmpty())
        qMain->Locate("ID", TrenutnaRadnaOrganizacijaID, {});
    const bool vazni = ImaPravo(*qMain->Connection(), "VazniMaticniIFiskalniPodaci");
    // The tab is hidden, not removed, so its bound field remains part of the row. The index is
    // looked up from the page and does not depend on the order of the tabs.
    pcUnos->setTabVisible(pcUnos->indexOf(tsFiskalizacija), vazni);
    // Revealing a secret is for the database owner only.
    const bool vlasnik = JeVlasnikBaze(*qMain->Connection());
    // This is a separate question from ImaERacunTajne: a user may be allowed to change the
    // e-invoice password and still have no button to reveal it. The click handlers ask for the
    // owner again.
    btnPrikaziIdentifikaciju->setVisible(vlasnik);
    btnLozinkaERacun->setVisible(vlasnik);
    // Called once by hand, so that the secret boxes and the filters of the default units fit the
    // shown row even when Locate did not move and caused no scroll.
    qMainAfterScroll(*qMain);
}

void TfrmRadneOrganizacije::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritAzuriranje::FormKeyDown(key, shift);
    // Escape closes a register that is not a window of the main area, when nothing is edited.
    if (key == Qt::Key_Escape && qMain->State() == ado::dsBrowse &&
        !qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // A zeroed key tells whoever reads it next that Escape has been used. While a row is being
        // edited the condition fails, so Escape does not close the window over unsaved input.
        key = 0;
        close();
    }
}

// Runs when the list moves to another entity, and once from FormShow. It brings along what data
// binding does not: the secret boxes and the filters of the five default-unit lookups.
void TfrmRadneOrganizacije::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The rest concerns the entity's row only, so a call for another dataset stops after the base
    // class has had its turn.
    if (&d != qMain)
        return;
    UcitajTajne();
    // The default units offered are the shown entity's own.
    const QString id = qMain->IsEmpty() ? QString() : qMain->FieldByName("ID").AsString();
    for (const char* stupac : kJediniceModula) {
        auto* e = findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + stupac);
        if (!e || !e->LookupDataSet || id.isEmpty())
            continue;
        // A lookup is opened the first time it is needed and from then on only its filter changes,
        // so walking through the list does not run its SQL again.
        if (!e->LookupDataSet->Active())
            e->LookupDataSet->Open();
        // This is why the JEDINICE query selects RadnaOrganizacijaID although the box shows just
        // Oznaka and Naziv: the filter needs the column in the dataset. Without the filter a unit
        // of another entity could be picked as the default.
        e->LookupDataSet->SetFilter("RadnaOrganizacijaID = " + ado::QuotedFilterStr(id));
        e->LookupDataSet->SetFiltered(true);
    }
}

// Brings the three secret boxes in line with the row: text unscrambled, masked, and locked or not
// by the state of qMain. It overwrites what was typed, so it runs after a scroll, insert, post or
// cancel, when the row is the truth, and not in the middle of an edit.
void TfrmRadneOrganizacije::UcitajTajne() {
    // A closed or empty dataset has no current row to read, so the boxes are blanked.
    const bool prazno = !qMain->Active() || qMain->IsEmpty();
    const auto otkrij = [&](const char* stupac) {
        return prazno ? QString() : OtkrijTajnu(qMain->FieldByName(stupac).AsString());
    };
    edtIdentifikacija->setText(otkrij("IdentifikacijaZaPristupPoslovnomSubjektu"));
    edtLozinkaERacun->setText(otkrij("parametarLozinka_eRacun"));
    edtApiKljucERacun->setText(otkrij("parametarWebApiKey_eRacun"));
    // The mask comes back with each load, so a secret revealed for one entity does not leave the
    // next one's readable. The caption is reset with it, as it must name what the next click does.
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setEchoMode(QLineEdit::Password);
    btnPrikaziIdentifikaciju->setText("Prikaži");
    // An insert unlocks the boxes through this test; after a post or cancel the state is back to
    // browsing and the same test locks them.
    const bool uredivanje = ado::InEditModes(qMain->State());
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setReadOnly(!uredivanje);
}

// The boxes still hold the secrets of the entity shown before. They are reloaded from the new row,
// because otherwise qMainBeforePost would store the old entity's secrets in the new one.
void TfrmRadneOrganizacije::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    UcitajTajne();
}

// Only the lock is lifted. The boxes already match the row since the last scroll, and without a
// reload a secret just revealed stays readable while it is being changed.
void TfrmRadneOrganizacije::qMainAfterEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterEdit(d);
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setReadOnly(false);
}

// Reads the secrets back from the row just saved, which also masks and locks the boxes again.
void TfrmRadneOrganizacije::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    UcitajTajne();
}

// Cancel restores the row but knows nothing of the unbound boxes; without the reload they would go
// on showing the text that was given up.
void TfrmRadneOrganizacije::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    UcitajTajne();
}

void TfrmRadneOrganizacije::btnSudskiRegistarClick() {
    PopuniRedakIzSudskogRegistra(*qMain, VrstaPopune::RadnaOrganizacija, this);
}

void TfrmRadneOrganizacije::btnLozinkaERacunClick() {
    // The right is asked for again at the click and does not rest on the button being hidden. Only
    // the echo mode changes, so the text and the row are untouched.
    if (!JeVlasnikBaze(*qMain->Connection()))
        return;
    edtLozinkaERacun->setEchoMode(edtLozinkaERacun->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                      : QLineEdit::Password);
}

void TfrmRadneOrganizacije::btnPrikaziIdentifikacijuClick() {
    if (!JeVlasnikBaze(*qMain->Connection()))
        return;
    // Taken before the switch, since both the new mode and the caption follow from it: a masked
    // box becomes readable and the button then says "Sakrij", a readable one is masked and it says
    // "Prikaži" again.
    const bool skriveno = edtIdentifikacija->echoMode() == QLineEdit::Password;
    edtIdentifikacija->setEchoMode(skriveno ? QLineEdit::Normal : QLineEdit::Password);
    btnPrikaziIdentifikaciju->setText(skriveno ? "Sakrij" : "Prikaži");
}

void TfrmRadneOrganizacije::edtPorezniBrojExit() {
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    // An entity without a number is not checked here; leaving the box empty brings no message from
    // this handler.
    if (oib.isEmpty())
        return;
    funkcije::ProvjeriOIB(oib, true);
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    // The entity's own ID goes along so that the row can be told apart from others with the same
    // number. A match gives a message only: the value stays, and whether the row may be saved is
    // decided in qMainBeforePost.
    const QString upozorenje = pravila.UpozorenjeIstiOIB(oib, qMain->FieldByName("ID").AsString());
    if (!upozorenje.isEmpty())
        framework::ShowMessage(upozorenje);
}

// Works in a fixed order: copy the columns out, let the rules check and change the copy, write the
// changes back, store the secrets, and only then report errors. An aborted save therefore leaves
// the normalised values in the row, which is still being edited, for the user to go on from.
void TfrmRadneOrganizacije::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    // The rules work on a text copy keyed by column name, not on the dataset. A NULL enters it as
    // an empty string.
    Zapis z;
    for (const char* s : kPravilaStupci)
        z[s] = dataSet.FieldByName(s).IsNull() ? QString() : dataSet.FieldByName(s).AsString();
    // The flag's text form is replaced by a fixed one for the rules: true gives "1", false gives
    // "0", and NULL keeps the empty string from the loop above.
    if (!dataSet.FieldByName("KnjigovodstvoVodiServis").IsNull())
        z["KnjigovodstvoVodiServis"] = dataSet.FieldByName("KnjigovodstvoVodiServis").AsBoolean() ? "1" : "0";
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    const QList<Greska> greske = pravila.ProvjeriSpremanje(z);
    for (const char* s : kPravilaStupci) {
        // The old value is read in the same NULL-as-empty form as the copy. A NULL the rules left
        // alone compares "" with "" and stays NULL, and a column is written only if its text
        // differs. ID and KnjigovodstvoVodiServis are input only: the key must not change, and the
        // flag's "1" may differ from the field's own text without any real change.
        const QString stara = dataSet.FieldByName(s).IsNull() ? QString() : dataSet.FieldByName(s).AsString();
        if (QLatin1String(s) != "ID" && QLatin1String(s) != "KnjigovodstvoVodiServis" && z.value(s) != stara)
            dataSet.FieldByName(s).SetAsString(z.value(s));
    }
    // The secrets from their boxes, scrambled; no access identification is NULL.
    const QString identifikacija = edtIdentifikacija->text();
    if (identifikacija.isEmpty())
        dataSet.FieldByName("IdentifikacijaZaPristupPoslovnomSubjektu").Clear();
    else
        dataSet.FieldByName("IdentifikacijaZaPristupPoslovnomSubjektu")
            .SetAsString(SakrijTajnu(identifikacija));
    // The boxes are the only place where an edited secret lives until now, so without these lines
    // a change to it would be lost on saving.
    dataSet.FieldByName("parametarLozinka_eRacun").SetAsString(SakrijTajnu(edtLozinkaERacun->text()));
    dataSet.FieldByName("parametarWebApiKey_eRacun").SetAsString(SakrijTajnu(edtApiKljucERacun->text()));
    // With no errors the handler simply returns and the post goes ahead.
    if (greske.isEmpty())
        return;
    // Leads the user to the first error that names a field; errors without one are passed over,
    // and break ends the search. If the first error has no field and the second names PorezniBroj
    // on "Općenito", that page opens and edtPorezniBroj gets the focus, whatever follows in the
    // list.
    for (const Greska& g : greske) {
        if (g.polje.isEmpty())
            continue;
        // Pages are matched by their caption, so the page named in an error has to be spelled as
        // in kPolja. The page is brought up before the focus is set, since a box on a hidden page
        // cannot take it yet.
        for (int i = 0; i < pcUnos->count(); ++i)
            if (pcUnos->tabText(i) == g.stranica)
                pcUnos->setCurrentIndex(i);
        if (auto* e = findChild<framework::TDBEdit*>("edt" + g.polje))
            e->setFocus();
        break;
    }
    // The message is made from the whole list, not just the error that got the focus. It must come
    // before Abort, which leaves the handler and stops the post.
    framework::ErrorBox(PravilaPoslovnogSubjekta::PorukaSpremanja(greske));
    framework::Abort();
}

void TfrmRadneOrganizacije::qMainBeforeDelete(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeDelete(dataSet);
    // Counted in the database and not in the opened list, which does not notice entities other
    // users have added or removed since.
    const int broj = qMain->Connection()->ExecuteScalar("SELECT count(*) FROM RadneOrganizacije").toInt();
    // The decision rests on three facts: the entity to be deleted, the one being worked in, and
    // how many there are. An empty text means the delete may go on; otherwise the text is shown
    // and Abort keeps the row.
    const QString zabrana = PravilaPoslovnogSubjekta::ZabranaBrisanja(dataSet.FieldByName("ID").AsString(),
                                                                      TrenutnaRadnaOrganizacijaID, broj);
    if (zabrana.isEmpty())
        return;
    framework::ShowMessage(zabrana);
    framework::Abort();
}

// Checks an account against its entity before it is written. The entity is taken from the current
// row of qMain, and the account's own ID goes along with the main-account flag and the number. A
// Glavni left NULL counts as not main, and it is tested first so that AsBoolean is not asked of an
// empty field.
void TfrmRadneOrganizacije::qRacuniBeforePost(ado::TDataSet& d) {
    const QString poruka =
        RacuniPoslovnogSubjekta(*qMain->Connection())
            .ProvjeriRacun(qMain->FieldByName("ID").AsString(), d.FieldByName("ID").AsString(),
                           !d.FieldByName("Glavni").IsNull() && d.FieldByName("Glavni").AsBoolean(),
                           d.FieldByName("Broj").AsString());
    if (poruka.isEmpty())
        return;
    framework::ShowMessage(poruka);
    framework::Abort();
}

void TfrmRadneOrganizacije::qPeriodiBeforeEdit(ado::TDataSet& d) {
    // The position stands for age, because qPeriodi is sorted by OdDatuma: of three periods,
    // record 3 of 3 is the newest and 2 of 3 an earlier one. This is a warning only; the edit goes
    // on after it.
    const QString upozorenje = PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
    if (!upozorenje.isEmpty())
        framework::WarningBox(upozorenje);
}

void TfrmRadneOrganizacije::qPeriodiBeforePost(ado::TDataSet& d) {
    // The state tells a new period from a changed one, and the entity again comes from qMain. A
    // date left empty reaches the check as an invalid QDate, not as some default day.
    const QString poruka = PeriodiPDV(*qMain->Connection())
                               .ProvjeriPeriod(d.State() == ado::dsInsert, d.FieldByName("ID").AsString(),
                                               qMain->FieldByName("ID").AsString(),
                                               d.FieldByName("OdDatuma").AsVariant().toDate(),
                                               d.FieldByName("DoDatuma").AsVariant().toDate());
    if (poruka.isEmpty())
        return;
    // The text is shown first, then Abort keeps the period from being written, so the user can
    // correct the dates or cancel.
    framework::ErrorBox(poruka);
    framework::Abort();
}

void TfrmRadneOrganizacije::btnIzjavaClick() {
    // A field can be set only in an edit mode. Edit started here goes through qPeriodiBeforeEdit,
    // so its warning may appear before the text is filled in.
    if (!ado::InEditModes(qPeriodi->State()))
        qPeriodi->Edit();
    // Replaces whatever statement the period had. Nothing is saved yet: the period must still be
    // posted and pass qPeriodiBeforePost.
    qPeriodi->FieldByName("IzjavaOPDVu").SetAsString(kIzjavaNijeUPDV);
}

} // namespace sales
