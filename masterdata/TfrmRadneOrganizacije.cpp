/*
 * Builds the register of business entities: constant tables describe the columns, and the
 * constructor turns them into the SELECT lists, the page controls and the buttons beside them. The
 * main query holds the entities, and two detail queries follow its current row with the bank
 * accounts and the legal-form and VAT periods. A scroll, insert, post or cancel of the main row
 * refreshes what isn't bound to a column: the masked secrets, the pictures and the notice of what
 * is missing for issuing. Secrets live in plain boxes and are written to the row in the
 * before-post step, after the rules have normalised the values. FormShow settles the user's
 * rights, and the before-edit, before-insert and before-delete hooks refuse changes when the form
 * is read-only.
 */
#include "masterdata/TfrmRadneOrganizacije.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TajniStupci.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Upiti.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/ERacunRadneOrganizacije.h"
#include "masterdata/PeriodiPDV.h"
#include "masterdata/Polja.h"
#include "masterdata/PoslovniImenik.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "masterdata/SlikeRadneOrganizacije.h"
#include "masterdata/SudskiRegistar.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace masterdata {

namespace {

// The entity's fields, page by page, in the order the pages show them.
#define JEDINICE(modul)                                                                                      \
    "SELECT ID, Oznaka, Naziv, RadnaOrganizacijaID FROM FakturiranjePoslovneJedinice WHERE " modul           \
    " = 1 ORDER BY Naziv"
// The intermediaries' query is made at run time (it names the product's own host).
const char* const kPosrednici = ":POSREDNICI";
// This one table feeds both the SELECT of the main query (through Stupci) and the controls of the
// pages (through Vezi), so a new entry needs a column of that name in RadneOrganizacije. The
// column name also makes the control's object name: "Logo" is found later as "edtLogo". Several
// lookups of that kind are used without a null check, so removing or renaming an entry means
// searching for "edt" plus its name too.
const Polje kPoljaSubjekta[] = {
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
    {"Općenito", "VatNumber", "PDV identifikacijski broj (VAT):"},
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
    {"Logotip / Faksimil", "LogoWidth", "Širina (mm):"},
    {"Logotip / Faksimil", "LogoHeight", "Visina (mm):"},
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
    {"Prodaja", "TemeljniKapitalEUR", "Temeljni kapital (EUR):"},
    {"Prodaja", "TemeljniKapital", "Temeljni kapital u kunama (ispisi do 2022.):"},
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
const Polje kPoljaRacunaSubjekta[] = {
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

// Pictures: column, page, folder beside the program, whether a name with a Croatian diacritic
// is refused, and the text of its "?" (none: no "?"; the stamp's is the facsimile help).
struct Slika {
    // The column name is also the stem of the object names: "Logo" gives edtLogo, imgLogo,
    // btnOdaberiLogo, btnUkloniLogo and btnPomocLogo. OmoguciUredjivanje and UcitajSlike find
    // their widgets again by these names.
    const char* stupac;
    // Needed only as a fallback: when the field's row can't be found in a form layout, the picture
    // is put at the end of this page.
    const char* stranica;
    const char* mapa;
    // Handed to KopirajSliku when a file is chosen. It is set for the pictures kept in the logo
    // folder and not for the icon.
    bool bezDijakritika;
    // Three cases: nullptr makes no "?" button, an empty text makes one that asks for the
    // facsimile help when clicked, and other text is shown as it stands.
    const char* pomoc;
};
// The constructor, OmoguciUredjivanje, UcitajSlike and OdaberiSliku all walk this table, so a
// picture added here gets its buttons, its preview and its enabling without further code, provided
// that its column is in kPoljaSubjekta.
const Slika kSlike[] = {
    {"Logo", "Logotip / Faksimil", kMapaLogo, true,
     "Logo se ispisuje na početku izlaznih dokumenata u HTML obliku\r\n(najviše 80 x 30 mm / 300 x 100 "
     "piksela).\r\nPOS pisač koristi datoteku istog naziva s nastavkom .bmp (jednobojna slika)."},
    {"Faksimil_SlikaPecata", "Logotip / Faksimil", kMapaLogo, true, ""},
    {"LogoDnoPOS", "Logotip / Faksimil", kMapaLogo, true,
     "Logo se ispisuje na dnu POS računa koji se ispisuje u HTML obliku u klasi dokumenata \"Gotovinski "
     "računi\",\r\nšto se događa kada u naredbenom retku nije zadana oznaka POS pisača,\r\na pretpostavljeni "
     "pisač ispisuje HTML (najviše 80 x 30 mm / 300 x 100 piksela)."},
    {"LogoDnoRacun", "Logotip / Faksimil", kMapaLogo, true, "Logo se ispisuje na dnu računa."},
    {"Ikona", "Dodatno", kMapaIkone, false, nullptr},
};

// Folder columns ("..." picks a folder) and template columns ("..." picks a file by filter).
const char* const kMape[] = {"EPoreznaPutanjaDoObrazaca", "ERacunPutanjaDoURA", "ERacunPutanjaDoIRA"};
// The second text is a Qt name filter and goes to the file dialog unchanged, so it must keep the
// form "caption (*.extension)"; with "Etikete (*.etn)" the dialog offers .etn files.
const std::pair<const char*, const char*> kPredlosci[] = {
    {"NabavaEtiketePoIzboruPredlozak", "Etikete (*.etn)"},
    {"NabavaEtiketePoPrijemuPredlozak", "Etikete (*.etn)"},
    {"NabavaDeklaracijePoIzboruPredlozak", "Deklaracije (*.dek)"},
    {"NabavaDeklaracijePoPrijemuPredlozak", "Deklaracije (*.dek)"},
};

// A macro rather than a constant, because three entries of the table below share the text and one
// literal keeps them the same. It is undefined again right after the table.
#define TELEFON                                                                                              \
    "Telefon se upisuje kao \"PB/BROJ\": pozivni broj (obavezan), kosa crta i broj\r\n(npr. \"01/242571\", " \
    "\"043/242571\"); crtice, razmaci i ostali znakovi se zanemaruju."
// The argument must be a string literal, since it is joined to its neighbours by the compiler:
// POZIV("ponude") starts with "Poziv na broj ponude: prefiks + broj dokumenta + sufiks." A
// variable in its place would not compile.
#define POZIV(dokument)                                                                                      \
    "Poziv na broj " dokument                                                                                \
    ": prefiks + broj dokumenta + sufiks.\r\n\"# GODINA #\" u prefiksu ili sufiksu "                         \
    "zamjenjuje se godinom dokumenta\r\n(prefiks \"1-\" i sufiks \"-# GODINA #\" daju \"1-17-2007\" za "     \
    "dokument broj 17 iz 2007. godine)."
// Captions that explain their field when clicked (the text is the field's hint too).
const std::pair<const char*, const char*> kPomoci[] = {
    {"PostaID", "Brojevi hrvatskih pošta.\r\nZa mjesto izvan Hrvatske strani poštanski broj upišite u polje "
                "Mjesto."},
    {"Adresa", "Samo naziv ulice, bez kućnog broja."},
    {"Adresa_KucniBroj", "Kućni broj bez slovnog dodatka.\r\nAko zgrada nema broj upišite \"bb\"."},
    {"Adresa_DodatakKucnomBroju", "Slovni dodatak kućnom broju (\"A\" za 2A).\r\nPrazno ako ga nema."},
    {"EMail",
     "E-mail adresa s koje se šalje pošta.\r\nObavezan podatak ako koristite opciju slanja e-maila."},
    {"MaticniBroj",
     "Porezni ili statistički broj:\r\n7 znamenki za trgovačka društva, 11 (OIB) za obrtnike."},
    {"DodatniMaticniBroj", "Do 3 znamenke (državna poduzeća)."},
    {"BrojRegistraNeprofitneOrganizacije", "Broj registra neprofitne organizacije."},
    {"VatNumber", "PDV identifikacijski broj za poslovanje s državama članicama EU."},
    {"MBS", "Broj sudskog ili obrtnog registra od 9 znamenki dodijeljen pri upisu u registar."},
    {"EORIbroj", "EORI broj je identifikacijski broj za carinske svrhe, potreban za poslovanje van granica "
                 "Hrvatske."},
    {"GLN_broj", "GLN broj je Globalni Lokacijski Broj dodijeljen od lokalne GS1 organizacije."},
    {"PoreznaUpravaIspostavaID",
     "Porezna ispostava se upisuje u sve XML obrasce e-Porezne,\r\nobrazac PDV-a sve tri knjige te obrasce "
     "plaća R-Sm i potvrdu o isplati."},
    {"TelefonKontaktOsobe", TELEFON},
    {"TelefonKontaktOsobePlace", TELEFON},
    {"TelefonKontaktOsobeKnjigovodstvo", TELEFON},
    {"AdresaKnjigovodstvenogServisa", "Adresa servisa, najviše 50 znakova, u obliku \"Adresa, PTT broj "
                                      "Mjesto\"."},
    {"NazivKnjigovodstvenogServisa", "Naziv servisa kada je servis pravna osoba."},
    {"RobnoInicijalnaValutaID", "Polje se više ne koristi"},
    {"PonudePozivNaBrojPrefiks", POZIV("ponude")},
    {"PonudePozivNaBrojSufiks", POZIV("ponude")},
    {"PredracuniPozivNaBrojPrefiks", POZIV("predračuna")},
    {"PredracuniPozivNaBrojSufiks", POZIV("predračuna")},
    {"RadniNaloziPozivNaBrojPrefiks", POZIV("predračuna")},
    {"RadniNaloziPozivNaBrojSufiks", POZIV("predračuna")},
    {"RacuniPozivNaBrojPrefiks", POZIV("računa")},
    {"RacuniPozivNaBrojSufiks", POZIV("računa")},
    {"NaloziZaFakturiranjePozivNaBrojPrefiks", POZIV("računa")},
    {"NaloziZaFakturiranjePozivNaBrojSufiks", POZIV("računa")},
    {"RobnoOtvoreneStavkeZaPPKontoID",
     "Otvorene stavke poslovnog partnera na ovom kontu provjeravaju se samo kada je uključena njihova "
     "provjera.\r\nKonto upisan u matičnim podacima poslovnog partnera ima prednost."},
    {"InternaSifraUBanciRBA", "Interna šifra poslodavca u banci, 7 znamenki.\r\nKoristi se u specifikaciji "
                              "isplata na tekuće račune."},
    {"BrojRacunaHZZO", "Upisuje se kao \"BPU-RACUN\": 3 znamenke područnog ureda, crtica i 8 znamenki "
                       "računa\r\n(\"123-12345678\"). Koristi se u potvrdi o plaći."},
    {"EPoreznaSufiksNazivaObrazaca",
     "Datoteka obrasca nazvana je po obrascu, sufiksu i nastavku \".xml\"\r\n(\"ObrazacID.xml\" bez sufiksa, "
     "\"ObrazacID_MojSufiks.xml\" sa sufiksom \"_MojSufiks\").\r\nSufiks ima najviše 20 znakova, bez "
     "razmaka."},
    {"DatumPrimjeneFiskalizacije", "Od ovog datuma program provjerava je li svaki gotovinski i POS račun "
                                   "fiskaliziran.\r\nPomicanje datuma unaprijed nakon fiskalizacije računa "
                                   "ubrzava provjeru."},
    {"IspisiNaDokumentima", "Glavni račun se uvijek ispisuje na dokumentima prodaje.\r\nIspisuju se još "
                            "najviše 3 računa.\r\nAko su upisana više od 4 računa, ostali se ne ispisuju bez "
                            "obzira na oznaku."},
    {"IzjavaOPDVu",
     "Ovaj tekst će se bezuvjetno ispisivati na računu,\r\nbez obzira je li poslovni subjekt u "
     "sustavu PDV-a ili ne.\r\n\r\nStoga po potrebi ovo polje ostavite prazno."},
};
#undef TELEFON
#undef POZIV

// Why the e-invoice requests are off.
const char* const kBezERacunKlijenta = "Nije dostupno: dohvat API ključa posrednika nije ugrađen u program.";
// Shown as the tooltip of the switched-off registration button when the form registry has no
// dialog under kRegistracijaERacuna.
const char* const kBezRegistracijeERacuna =
    "Nije dostupno: registracija za eRačune još nije ugrađena u program.";
// The e-invoice module's request of an account's API key (a document dialog of the registry).
const char* const kDohvatApiKljuca = "DohvatiApiKljucERacuna";
// Key of the registration dialog in the form registry. The constructor asks with it whether the
// dialog exists and the click handler runs the dialog with it, so both must use this same name.
const char* const kRegistracijaERacuna = "RegistracijaERacuna";

} // namespace

// The order of the steps matters. The queries come first, then the pages and their controls, then
// the buttons that look those controls up by name, and last the event hooks. No query is opened
// here; the detail queries open in FormShow.
TfrmRadneOrganizacije::TfrmRadneOrganizacije(QWidget* owner)
    : TfrmInheritAzuriranje(owner, QString()), stranice_(this, pcUnos) {
    setObjectName("frmRadneOrganizacije");
    SetCaption("Poslovni subjekti");
    UseTransactions = true;
    // The e-invoice secrets are withheld from users without the right to the stored
    // credentials: for them the list carries them empty and their boxes are off.
    QString tajne;
    // Each piece starts with its own comma, so the text can be appended straight after the
    // ordinary column list: "..., AdminSocketAktivan" is followed by ", " and the expression for
    // the first secret.
    for (const char* t : kTajneRadneOrganizacije)
        tajne += QStringLiteral(", ") + framework::TajniStupac(*qMain->Connection(), "RadneOrganizacije", t);
    // Both rights are needed. With just one of the two, the password, the key, the reveal button
    // and the choice of intermediary are all switched off together.
    ImaERacunTajne =
        framework::SmijeTajniStupac(*qMain->Connection(), "RadneOrganizacije", "parametarLozinka_eRacun") &&
        framework::SmijeTajniStupac(*qMain->Connection(), "RadneOrganizacije", "parametarWebApiKey_eRacun");
    // There is no WHERE clause, so entities marked as inactive are listed as well. The code below
    // reads the field ID from this query although kPoljaSubjekta doesn't name it, so the list made
    // by Stupci has to contain it.
    qMain->SQL.SetText("SELECT " + Stupci(kPoljaSubjekta) + tajne + " FROM RadneOrganizacije ORDER BY Naziv");
    // The :ID parameter is filled from dsMain, so the accounts follow the current entity.
    // RadnaOrganizacijaID is selected outside the field table because it links the row to its
    // entity and gets no control on the page.
    qRacuni =
        Query("qRacuni",
              "SELECT " + Stupci(kPoljaRacunaSubjekta) +
                  ", RadnaOrganizacijaID FROM Racuni WHERE RadnaOrganizacijaID = :ID ORDER BY Glavni, Broj",
              dsMain);
    dsRacuni = AddDataSource(qRacuni);
    // The sort by OdDatuma is more than cosmetic: the AfterOpen hook goes to the last row to show
    // the newest period, and the warning before an edit is worked out from the row's position in
    // this order.
    qPeriodi =
        Query("qPeriodi",
              "SELECT " + Stupci(kPoljaPerioda) +
                  ", RadnaOrganizacijaID FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = :ID "
                  "ORDER BY OdDatuma",
              dsMain);
    dsPeriodi = AddDataSource(qPeriodi);
    // The first page already exists in the form, so it is registered under the caption that the
    // field table uses, before Vezi places the fields by that caption.
    stranice_.Dodaj("Općenito", tsOpcenito);
    // The field table carries only the placeholder for the intermediaries' lookup. Its real SQL
    // must be registered before Vezi is given the table, or the lookup would be left with the text
    // of the placeholder as its query.
    stranice_.Zamjene.insert(kPosrednici, SqlPosrednika());
    stranice_.Vezi(dsMain, kPoljaSubjekta);
    // Stays hidden until PrikaziPreduvjeteIzdavanja has something to say, and takes no space on
    // the page until then.
    lblPreduvjetiIzdavanja = new QLabel(tsOpcenito);
    lblPreduvjetiIzdavanja->setObjectName("lblPreduvjetiIzdavanja");
    lblPreduvjetiIzdavanja->setWordWrap(true);
    lblPreduvjetiIzdavanja->setStyleSheet("color: #a00000");
    lblPreduvjetiIzdavanja->hide();
    Row(tsOpcenito, lblPreduvjetiIzdavanja);
    // The column is still selected and shown but can't be changed. The control is used without a
    // null check, so its entry in kPoljaSubjekta has to stay as long as these two lines do.
    findChild<QWidget*>("edtRobnoInicijalnaValutaID")->setEnabled(false);
    findChild<QWidget*>("edtRobnoInicijalnaValutaID")->setToolTip("Polje se više ne koristi");

    // The secrets are shown unscrambled in masked boxes; they reach the row on a save.
    QWidget* eRacun = stranice_.Stranica("e-Račun");
    // Created before its box because tajniOkvir places the button in the same row. Its visibility
    // is decided in FormShow, when it is known whether the user owns the database.
    btnLozinkaERacun = new QPushButton("Prikaži");
    btnLozinkaERacun->setObjectName("btnLozinkaERacun");
    // These boxes are not bound to a column. UcitajTajne fills them from the row and
    // qMainBeforePost writes them back, so typing in them changes nothing in the row until it is
    // saved.
    edtLozinkaERacun = tajniOkvir(eRacun, "edtLozinkaERacun", "Korisnička lozinka: ", btnLozinkaERacun);
    edtApiKljucERacun = tajniOkvir(eRacun, "edtApiKljucERacun", "API-key:");
    // The intermediary is where the password and the key are sent: it goes with them.
    for (QWidget* w :
         {static_cast<QWidget*>(edtLozinkaERacun), static_cast<QWidget*>(edtApiKljucERacun),
          static_cast<QWidget*>(btnLozinkaERacun),
          static_cast<QWidget*>(findChild<framework::TKWLookupEdit*>("edtparametarAPI_eRacunID"))}) {
        // The lookup edit is found by name and type and may come back as null; it is then left out
        // while the other three widgets are still set.
        if (!w)
            continue;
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
    // The limit applies to the readable text in the box; the value stored is what SakrijTajnu
    // makes of it.
    edtIdentifikacija->setMaxLength(10);
    framework::On(btnLozinkaERacun, &QPushButton::clicked, this, [this] { btnLozinkaERacunClick(); });
    framework::On(btnPrikaziIdentifikaciju, &QPushButton::clicked, this,
                  [this] { btnPrikaziIdentifikacijuClick(); });

    // The pages share the height of the tallest one: a grid of a page keeps a few rows' height
    // so that its fields and navigator stand right under it, not below the window.
    tsIBANRacuni = stranice_.Stranica("IBAN računi");
    Grid(tsIBANRacuni, dsRacuni, "grdRacuni")->setFixedHeight(170);
    // The account and period fields are bound with the same Vezi as the main fields, but to their
    // own data source, so their controls follow the current detail row.
    stranice_.Vezi(dsRacuni, kPoljaRacunaSubjekta);
    dbnRacuni = Navigator(tsIBANRacuni, dsRacuni,
                          {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                           framework::nbCancel});
    tsPravnostIPDV = stranice_.Stranica("Pravnost i PDV");
    Grid(tsPravnostIPDV, dsPeriodi, "grdPeriodi")->setFixedHeight(170);
    stranice_.Vezi(dsPeriodi, kPoljaPerioda);
    // Writes the standard statement into the current period. It is placed after the period fields
    // and before the navigator, in the order in which Row and Navigator are called.
    auto* btnIzjava = Row(tsPravnostIPDV, new QPushButton("<<"));
    btnIzjava->setObjectName("btnIzjava");
    btnIzjava->setToolTip("Upiši inicijalni tekst izjave");
    framework::On(btnIzjava, &QPushButton::clicked, this, [this] { btnIzjavaClick(); });
    dbnPeriodi = Navigator(tsPravnostIPDV, dsPeriodi,
                           {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                            framework::nbCancel});
    btnSudskiRegistar = Row(tsOpcenito, new QPushButton("Sudski registar >"));
    btnSudskiRegistar->setObjectName("btnSudskiRegistar");
    // In a dialog, Enter presses an auto-default button. Switching that off keeps Enter in a field
    // from starting a fetch from the court register.
    btnSudskiRegistar->setAutoDefault(false);
    framework::On(btnSudskiRegistar, &QPushButton::clicked, this, [this] { btnSudskiRegistarClick(); });
    tsKontaktOsobe = stranice_.Stranica("Kontakt osobe");
    tsFiskalizacija = stranice_.Stranica("Fiskalizacija");

    // Pictures: each with its image, "Odaberi..." and "Ukloni" (and "?" where it has help).
    PutanjaPrograma = shell::PutanjaPrograma();
    // The fields of kPoljaSubjekta exist by now, which this loop relies on: the field is looked up
    // by name and its parent widget is used without a null check.
    for (const Slika& sl : kSlike) {
        const QString stupac = QString::fromLatin1(sl.stupac);
        auto* polje = findChild<QWidget*>("edt" + stupac);
        GumbUzPolje(polje, "Odaberi...", "btnOdaberi" + stupac);
        GumbUzPolje(polje, "Ukloni", "btnUkloni" + stupac);
        if (sl.pomoc) {
            const QString tekst = QString::fromUtf8(sl.pomoc);
            // The text is captured by value because the loop variable is gone when the button is
            // clicked. The facsimile help is fetched at the click, not while the form is being
            // built.
            framework::On(GumbUzPolje(polje, "?", "btnPomoc" + stupac), &QPushButton::clicked, this, [tekst] {
                framework::ShowMessage(tekst.isEmpty() ? funkcije::DohvatiPomocZaFaksimil() : tekst);
            });
        }
        auto* slika = new QLabel;
        slika->setObjectName("img" + stupac);
        // This size is also the frame that UcitajSlike scales into, so changing it here changes
        // the preview without touching the loader.
        slika->setFixedSize(300, 100);
        slika->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The picture goes under its field.
        QWidget* redak = polje->parentWidget();
        // The field sits in a small row widget together with its buttons, and that row widget is
        // what the page's form layout knows. If the page has another kind of layout the cast gives
        // null, red stays -1 and the picture goes to the end of the page.
        auto* raspored = qobject_cast<QFormLayout*>(redak->parentWidget()->layout());
        int red = -1;
        QFormLayout::ItemRole uloga = QFormLayout::FieldRole;
        if (raspored)
            raspored->getWidgetPosition(redak, &red, &uloga);
        // Inserting pushes the later rows down: a field in row 2 gets its picture in row 3, and
        // the former row 3 becomes row 4. The row is looked up anew for each picture, so earlier
        // insertions don't upset the count.
        if (red >= 0)
            raspored->insertRow(red + 1, QString(), slika);
        else
            Row(stranice_.Stranica(QString::fromUtf8(sl.stranica)), slika);
        framework::On(findChild<QPushButton*>("btnOdaberi" + stupac), &QPushButton::clicked, this,
                      [this, stupac] { OdaberiSliku(stupac); });
        framework::On(findChild<QPushButton*>("btnUkloni" + stupac), &QPushButton::clicked, this,
                      [this, stupac] { UkloniSliku(stupac); });
    }
    // The folder buttons aren't touched by OmoguciUredjivanje: they work while browsing as well,
    // since OdaberiMapu puts the row into edit mode itself.
    for (const char* m : kMape) {
        const QString stupac = QString::fromLatin1(m);
        framework::On(GumbUzPolje(findChild<QWidget*>("edt" + stupac), "...", "btnMapa" + stupac),
                      &QPushButton::clicked, this, [this, stupac] { OdaberiMapu(stupac); });
    }
    for (const auto& [stupac, filter] : kPredlosci) {
        // The table's two texts are copied into strings that the lambda holds by value, so the
        // click doesn't depend on the loop's bindings.
        const QString s = QString::fromLatin1(stupac), f = QString::fromLatin1(filter);
        framework::On(GumbUzPolje(findChild<QWidget*>("edt" + s), "...", "btnPredlozak" + s),
                      &QPushButton::clicked, this, [this, s, f] { OdaberiPredlozak(s, f); });
    }
    framework::On(
        GumbUzPolje(findChild<QWidget*>("edtDatumPrimjeneFiskalizacije"), "?", "btnPomocFiskalizacija"),
        &QPushButton::clicked, this, [] { framework::ShowMessage(funkcije::DohvatiPomocZaFiskalizaciju()); });
    // This has to come after all three Vezi calls, because the help table also names controls of
    // the accounts page (IspisiNaDokumentima) and of the periods page (IzjavaOPDVu). Run earlier,
    // it would find no control for them.
    for (const auto& [stupac, tekst] : kPomoci)
        PomocNatpisa(findChild<QWidget*>(QStringLiteral("edt") + stupac), QString::fromUtf8(tekst));

    // The API key and the registration for e-invoices come from the e-invoice module when the
    // program has it; without it both are shown, but off with the reason.
    btnApiKljuc = GumbUzPolje(edtApiKljucERacun, "api", "btnApiKljuc");
    btnRegistracijaERacuna = new QPushButton(QStringLiteral("Dravik"));
    btnRegistracijaERacuna->setObjectName("btnRegistracijaERacuna");
    {
        // The registration has no column, so it has no entry in a field table; its row of caption
        // and button is put together by hand, with a stretch that keeps the button at the left.
        auto* red = new QWidget;
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel("Registracija:"));
        l->addWidget(btnRegistracijaERacuna);
        l->addStretch(1);
        Row(eRacun, red);
    }
    // The registry is asked once, while the form is built. A dialog registered later would not
    // switch the button on in a form that is already open.
    if (framework::FormRegistry::instance().hasDocumentDialog(kRegistracijaERacuna)) {
        framework::On(btnRegistracijaERacuna, &QPushButton::clicked, this,
                      [this] { btnRegistracijaERacunaClick(); });
    } else {
        btnRegistracijaERacuna->setEnabled(false);
        btnRegistracijaERacuna->setToolTip(kBezRegistracijeERacuna);
    }
    if (framework::FormRegistry::instance().hasDocumentDialog(kDohvatApiKljuca)) {
        framework::On(btnApiKljuc, &QPushButton::clicked, this, [this] { btnApiKljucClick(); });
    } else {
        btnApiKljuc->setEnabled(false);
        btnApiKljuc->setToolTip(kBezERacunKlijenta);
    }
    // The layout of the key box depends on the chosen intermediary, so it is worked out again
    // whenever the text of that choice changes, not only when another entity is shown.
    if (auto* posrednik = findChild<framework::TKWLookupEdit*>("edtparametarAPI_eRacunID"))
        connect(posrednik, &QLineEdit::textChanged, this, [this] { RasporediERacun(); });

    // The business directory fills the row being edited.
    btnBizNet = new QPushButton("BizNet", pnlBottom);
    btnBizNet->setObjectName("btnBizNet");
    btnBizNet->setAutoDefault(false);
    btnBizNet->setToolTip(
        "Dohvat podataka iz poslovnog imenika BizNet (HGK) prema nazivu, a bez naziva prema matičnom "
        "broju.\r\nPrepisuju se: matični broj, MBS, naziv 1 i 2, ulica i kućni broj, mjesto, općina, "
        "pošta,\r\ntelefon, telefax, e-mail, datum osnutka te šifra i naziv djelatnosti.");
    pnlBottom->layout()->addWidget(btnBizNet);
    framework::On(btnBizNet, &QPushButton::clicked, this, [this] { btnBizNetClick(); });
    // The form starts in browse mode, so the directory button and the picture buttons start
    // switched off. The call must come after btnBizNet is created, as OmoguciUredjivanje uses it
    // without a check.
    OmoguciUredjivanje(false);

    // Opened from the entity chooser the register is a window of its own: a close button.
    btnZatvori = new QPushButton("&Zatvori", pnlBottom);
    btnZatvori->setObjectName("btnZatvori");
    btnZatvori->setAutoDefault(false);
    pnlBottom->layout()->addWidget(btnZatvori);
    // Goes through close(), the same way as Escape in FormKeyDown.
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });

    qRacuni->BeforePost = [this](ado::TDataSet& d) { qRacuniBeforePost(d); };
    // Inserting and deleting are refused in the same way for both detail queries. Editing is
    // hooked separately below because a period has a further warning to give. The main query's
    // refusals are in the overridden qMainBefore... methods.
    for (ado::TADOQuery* q : {qRacuni, qPeriodi}) {
        q->BeforeInsert = [this](ado::TDataSet&) { OdbijUPregledu(); };
        q->BeforeDelete = [this](ado::TDataSet&) { OdbijUPregledu(); };
    }
    qRacuni->BeforeEdit = [this](ado::TDataSet&) { OdbijUPregledu(); };
    qPeriodi->BeforeEdit = [this](ado::TDataSet& d) { qPeriodiBeforeEdit(d); };
    qPeriodi->BeforePost = [this](ado::TDataSet& d) { qPeriodiBeforePost(d); };
    // The newest period is the one shown.
    qPeriodi->AfterOpen = [](ado::TDataSet& d) { d.Last(); };
    // A post office chosen writes its name into the place.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        // The handler is set after opening because it belongs to a field object, which is looked
        // up in the open query. It reacts to changes made by code too, which btnBizNetClick counts
        // on when it sets PostaID.
        d.FieldByName("PostaID").OnChange = [this, &d](ado::TField& f) {
            // Clearing the post office leaves the place as it is; only a chosen one overwrites
            // Mjesto.
            if (f.IsNull())
                return;
            d.FieldByName("Mjesto").SetAsString(qMain->Connection()
                                                    ->ExecuteScalar("SELECT Naziv FROM Poste WHERE ID = " +
                                                                    funkcije::GuidLiteral(f.AsString()))
                                                    .toString());
        };
    };
    // The signal comes on Enter and when the focus leaves the box. The call is wrapped in Guard
    // because this is a direct Qt connection, and Qt doesn't support exceptions that escape from a
    // slot.
    connect(findChild<framework::TDBEdit*>("edtPorezniBroj"), &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtPorezniBrojExit(); }); });
}

// Builds one row of caption, masked box and optional button, adds it to the page and returns the
// box, which the caller keeps to load and save the secret. The box starts masked and read-only:
// UcitajTajne and qMainAfterEdit decide when it can be typed in.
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
    // The API key has no reveal button, so null is passed for it; its row gets the "api" button
    // later through GumbUzPolje.
    if (gumb) {
        gumb->setAutoDefault(false);
        l->addWidget(gumb);
    }
    Row(stranica, red);
    return e;
}

// The inherited part runs first, because everything after it reads the main query. The rights are
// read only after that, and the closing call redraws the row with them.
void TfrmRadneOrganizacije::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The detail queries take :ID from the current main row, so they are opened once the main
    // query has been dealt with by the inherited part.
    for (ado::TADOQuery* q : {qRacuni, qPeriodi})
        q->Open();
    // The periods' grid under the captions of their fields; the F2.0 mark is edited below it only.
    Columns(qPeriodi, {{"OdDatuma", "Od datuma"},
                       {"DoDatuma", "Do datuma"},
                       {"PravnaOsoba", "Pravna osoba"},
                       {"USustavuPDVa", "U sustavu PDV-a"},
                       {"ObracunPremaNaplacenimNaknadama", "Obračun prema naplaćenim naknadama"},
                       {"IzjavaOPDVu", "Izjava o PDV-u"},
                       {"FiskalizacijaF2", ""}});
    // The list shows the name only; the grid lays out its columns once, not once per field.
    {
        // Hiding the columns touches over a hundred fields. The batch object lives until the end
        // of the block and puts the grid's layout off until then, so the braces around the loop
        // are needed.
        const ado::TFieldLayoutBatch jednom(*qMain);
        for (int i = 0; i < qMain->FieldCount(); ++i)
            qMain->Fields(i).SetVisible(qMain->Fields(i).FieldName() == QLatin1String("Naziv"));
    }
    // Starts on the entity in use. When none is set, the list stays on the row where it opened.
    if (!TrenutnaRadnaOrganizacijaID.isEmpty())
        qMain->Locate("ID", TrenutnaRadnaOrganizacijaID, {});
    // This one right decides three things: whether the fiscal page is seen, whether a register
    // opened from the chooser is read-only, and which wording the notice of missing data takes.
    // Without the right, the form is read-only only when it came from the chooser; opened in
    // another way, SamoPregled stays false.
    const bool vazni = ImaPravo(*qMain->Connection(), "VazniMaticniIFiskalniPodaci");
    pcUnos->setTabVisible(pcUnos->indexOf(tsFiskalizacija), vazni);
    // The entity's name, OIB and IBAN go on every invoice and payment code.
    SamoPregled = OtvorenIzIzbora && !vazni;
    vazniPodaci_ = vazni;
    // Revealing a secret is for the database owner only.
    const bool vlasnik = JeVlasnikBaze(*qMain->Connection());
    // Hiding the buttons is for show; the click handlers ask about the database owner again before
    // they reveal a value.
    btnPrikaziIdentifikaciju->setVisible(vlasnik);
    btnLozinkaERacun->setVisible(vlasnik);
    // Scrolls that happened until now ran before vazniPodaci_ was set, so the notice may have been
    // worded for the wrong kind of user. The call rebuilds what depends on the row with the rights
    // known.
    qMainAfterScroll(*qMain);
}

// Adds closing with Escape to the inherited keys. The inherited handler goes first and receives
// the key by reference, so a key that it sets to 0 is no longer seen as Escape here.
void TfrmRadneOrganizacije::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritAzuriranje::FormKeyDown(key, shift);
    // Escape closes a register that is not a window of the main area, when nothing is edited.
    if (key == Qt::Key_Escape && qMain->State() == ado::dsBrowse &&
        !qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Zero marks the key as used up, so that it isn't handled again after the form has been
        // told to close.
        key = 0;
        close();
    }
}

// Brings everything that isn't bound to a column in line with the current entity. FormShow also
// calls it directly to draw the first row.
void TfrmRadneOrganizacije::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The handler takes whichever dataset is passed to it, but the steps below read qMain, so they
    // are skipped for another one.
    if (&d != qMain)
        return;
    UcitajTajne();
    UcitajSlike();
    RasporediERacun();
    PrikaziPreduvjeteIzdavanja();
    // The default units offered are the shown entity's own.
    const QString id = qMain->IsEmpty() ? QString() : qMain->FieldByName("ID").AsString();
    // The same unit queries would offer the units of all entities. Each lookup is opened once and
    // after that only gets a new filter when the entity changes, so moving through the list
    // doesn't run these queries again.
    for (const char* stupac : kJediniceModula) {
        auto* e = findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + stupac);
        // An empty register has no ID to filter by, so the lookups are left as they are. A control
        // without a lookup query is passed over too.
        if (!e || !e->LookupDataSet || id.isEmpty())
            continue;
        if (!e->LookupDataSet->Active())
            e->LookupDataSet->Open();
        // The ID goes through QuotedFilterStr so that it stands in the filter as a quoted value;
        // the result reads RadnaOrganizacijaID = '...'.
        e->LookupDataSet->SetFilter("RadnaOrganizacijaID = " + ado::QuotedFilterStr(id));
        e->LookupDataSet->SetFiltered(true);
    }
}

// Fills the three secret boxes from the current row, masks them and sets whether they can be typed
// in. It is called after a scroll, insert, post and cancel, so what was typed and not saved is
// replaced by what the row holds.
void TfrmRadneOrganizacije::UcitajTajne() {
    // With a closed or empty query there is no field to read, and the boxes are emptied instead of
    // keeping the secrets of the entity shown before.
    const bool prazno = !qMain->Active() || qMain->IsEmpty();
    const auto otkrij = [&](const char* stupac) {
        return prazno ? QString() : OtkrijTajnu(qMain->FieldByName(stupac).AsString());
    };
    edtIdentifikacija->setText(otkrij("IdentifikacijaZaPristupPoslovnomSubjektu"));
    edtLozinkaERacun->setText(otkrij("parametarLozinka_eRacun"));
    edtApiKljucERacun->setText(otkrij("parametarWebApiKey_eRacun"));
    // A secret revealed for one entity must not stay readable when the next one is shown, so
    // masking is restored on each load, and the button caption below goes back to "Prikaži" with
    // it.
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setEchoMode(QLineEdit::Password);
    btnPrikaziIdentifikaciju->setText("Prikaži");
    // Boxes that aren't bound to a column don't follow the dataset's state by themselves, so
    // read-only is set here from that state.
    const bool uredivanje = ado::InEditModes(qMain->State());
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setReadOnly(!uredivanje);
}

// Works out the notice of data still missing for the first invoice and first receipt and shows or
// hides the label. qMainAfterPost takes the label's text for its message, so the text must be set
// before that message is shown.
void TfrmRadneOrganizacije::PrikaziPreduvjeteIzdavanja() {
    if (!lblPreduvjetiIzdavanja)
        return;
    QString t;
    // The notice is limited to browsing: during an edit or insert t stays empty and the label
    // disappears, since the values being typed are not saved yet.
    if (qMain->Active() && !qMain->IsEmpty() && qMain->State() == ado::dsBrowse) {
        const QList<funkcije::NedostajuciPodatak> nedostaje =
            funkcije::PreduvjetiIzdavanja(*qMain->Connection())
                .ZaPrveRacune(qMain->FieldByName("ID").AsString());
        // A user without the right to the fiscal data is told who sets them, not where.
        t = nedostaje.isEmpty() ? QString()
            : !vazniPodaci_
                ? funkcije::PreduvjetiIzdavanja::PorukaKorisniku(
                      QStringLiteral("Za prvi račun i prvi gotovinski račun nedostaje:"), nedostaje)
                : funkcije::PreduvjetiIzdavanja::ObavijestAdministratoru(nedostaje);
    }
    lblPreduvjetiIzdavanja->setText(t);
    // An empty text hides the label altogether, so a complete entity shows no blank red line.
    lblPreduvjetiIzdavanja->setVisible(!t.isEmpty());
}

// Prepares the unbound parts for a new row: the boxes and pictures of the entity shown before are
// cleared and the buttons for editing are switched on. The flag set here makes the first
// successful post show the notice as a message; a cancel clears it.
void TfrmRadneOrganizacije::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    noviSubjekt_ = true;
    UcitajTajne();
    UcitajSlike();
    OmoguciUredjivanje(true);
}

// Only unlocks the boxes and buttons. UcitajTajne isn't called, so the loaded texts stay and a
// secret that the owner has just revealed remains visible while editing.
void TfrmRadneOrganizacije::qMainAfterEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterEdit(d);
    for (QLineEdit* e : {edtIdentifikacija, edtLozinkaERacun, edtApiKljucERacun})
        e->setReadOnly(false);
    OmoguciUredjivanje(true);
}

// After a save the form goes back to browsing, the notice is worked out for the stored row, and
// the program's shared query and stock switch are brought up to date. The shared part comes last
// because it can return early.
void TfrmRadneOrganizacije::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // Loads the boxes from the saved row, which also masks and locks them again.
    UcitajTajne();
    OmoguciUredjivanje(false);
    // The entity just added is shown what its first invoice and first receipt still need.
    PrikaziPreduvjeteIzdavanja();
    // std::exchange stands first in the condition so that the flag is cleared by each post, even
    // when nothing is missing. A later edit of the same entity then shows no message.
    if (std::exchange(noviSubjekt_, false) && !lblPreduvjetiIzdavanja->text().isEmpty())
        framework::ShowMessage(lblPreduvjetiIzdavanja->text());
    // The program's shared entity query reads the saved row, still on the entity in use, and the
    // stock switch follows the entity's setting.
    if (!DijeljeniUpit || !DijeljeniUpit->Active())
        return;
    // Requerying can lose the current row, so the entity in use is located again straight after.
    // The row just saved may be a different entity, and the rest of the program must not be moved
    // to it.
    DijeljeniUpit->Requery();
    if (!TrenutnaRadnaOrganizacijaID.isEmpty())
        DijeljeniUpit->Locate("ID", TrenutnaRadnaOrganizacijaID, {});
    // The setting is worded as "do not check", the switch as "check", hence the negation: true
    // gives false, while false and NULL both give true. The value comes from the entity in use,
    // not from the one just saved.
    if (KontrolaOdlaskaUMinus && !DijeljeniUpit->IsEmpty()) {
        const ado::TField& f = DijeljeniUpit->FieldByName("RobnoNeProvjeravajOdlazakRobeUMinus");
        *KontrolaOdlaskaUMinus = !(!f.IsNull() && f.AsBoolean());
    }
}

// Undoes what isn't bound to a column: the typed secrets and the chosen pictures are replaced by
// those of the row. RasporediERacun is called too, because the cancelled edit may have changed the
// intermediary.
void TfrmRadneOrganizacije::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    noviSubjekt_ = false;
    UcitajTajne();
    UcitajSlike();
    OmoguciUredjivanje(false);
    RasporediERacun();
}

// Passes the current main row to the shared court-register routine with the kind
// RadnaOrganizacija, which tells it which sort of record it is filling; the form itself serves as
// the owner of what it shows.
void TfrmRadneOrganizacije::btnSudskiRegistarClick() {
    PopuniRedakIzSudskogRegistra(*qMain, VrstaPopune::RadnaOrganizacija, this);
}

// Switches the password box between masked and readable text. The owner check is repeated here, so
// revealing doesn't depend on the button being hidden.
void TfrmRadneOrganizacije::btnLozinkaERacunClick() {
    if (!JeVlasnikBaze(*qMain->Connection()))
        return;
    edtLozinkaERacun->setEchoMode(edtLozinkaERacun->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                      : QLineEdit::Password);
}

// Reveals or masks the access identification and changes the caption to match. The next load by
// UcitajTajne masks it again.
void TfrmRadneOrganizacije::btnPrikaziIdentifikacijuClick() {
    if (!JeVlasnikBaze(*qMain->Connection()))
        return;
    // The state is read once before the switch, so box and caption can't disagree: a masked box
    // becomes readable with "Sakrij", a readable one masked with "Prikaži".
    const bool skriveno = edtIdentifikacija->echoMode() == QLineEdit::Password;
    edtIdentifikacija->setEchoMode(skriveno ? QLineEdit::Normal : QLineEdit::Password);
    btnPrikaziIdentifikaciju->setText(skriveno ? "Sakrij" : "Prikaži");
}

// Checks the OIB as soon as the user leaves its box, ahead of the checks made on saving. An OIB
// shared with another entity gives a message and nothing more; this method doesn't change the
// value.
void TfrmRadneOrganizacije::edtPorezniBrojExit() {
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    // An empty OIB is not questioned here; whether it can be saved is left to ProvjeriSpremanje.
    if (oib.isEmpty())
        return;
    funkcije::ProvjeriOIB(oib, true);
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    // The row's own ID goes along with the OIB so that the entity being edited can be told from
    // others with the same number.
    const QString upozorenje = pravila.UpozorenjeIstiOIB(oib, qMain->FieldByName("ID").AsString());
    if (!upozorenje.isEmpty())
        framework::ShowMessage(upozorenje);
}

// Runs in four steps: the rule columns are copied into a record, the rules check and normalise it,
// the changed values and the secrets are written to the row, and errors stop the post. The writing
// comes before the error check, so after a refused save the row is still being edited and already
// holds the normalised values.
void TfrmRadneOrganizacije::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    Zapis z;
    // NULL is turned into an empty text, so the rules deal with just one kind of missing value.
    for (const char* s : kPravilaStupci)
        z[s] = dataSet.FieldByName(s).IsNull() ? QString() : dataSet.FieldByName(s).AsString();
    // The flag is put in as "1" or "0", whatever text AsString gives for a boolean. A NULL flag
    // keeps the empty text set above.
    if (!dataSet.FieldByName("KnjigovodstvoVodiServis").IsNull())
        z["KnjigovodstvoVodiServis"] = dataSet.FieldByName("KnjigovodstvoVodiServis").AsBoolean() ? "1" : "0";
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    const QList<Greska> greske = pravila.ProvjeriSpremanje(z);
    // Writing only the changed values keeps NULL as NULL: a NULL Naziv2 is read as an empty text,
    // the rules leave it empty, the two are equal and the field isn't touched. ID is the row's key
    // and the service flag is held as "1" or "0" just for the rules, so neither is written back.
    for (const char* s : kPravilaStupci) {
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
    dataSet.FieldByName("parametarLozinka_eRacun").SetAsString(SakrijTajnu(edtLozinkaERacun->text()));
    dataSet.FieldByName("parametarWebApiKey_eRacun").SetAsString(SakrijTajnu(edtApiKljucERacun->text()));
    if (greske.isEmpty())
        return;
    // The first error that names a field decides where the user is taken. Errors without a field
    // are passed over here but still appear in the message, which is made from the whole list.
    for (const Greska& g : greske) {
        if (g.polje.isEmpty())
            continue;
        // The page is matched by its caption, so the page name in a rule must be the same text as
        // the tab.
        for (int i = 0; i < pcUnos->count(); ++i)
            if (pcUnos->tabText(i) == g.stranica)
                pcUnos->setCurrentIndex(i);
        // Only plain edits get the focus. For a field with another kind of control the right page
        // is opened and the focus stays where it was.
        if (auto* e = findChild<framework::TDBEdit*>("edt" + g.polje))
            e->setFocus();
        break;
    }
    framework::ErrorBox(PravilaPoslovnogSubjekta::PorukaSpremanja(greske));
    // Abort leaves by an exception, which keeps the row from being posted. The reason has been
    // shown already, so nothing more is reported.
    framework::Abort();
}

// The common refusal for a read-only form. It returns quietly when changes are allowed; otherwise
// it shows a message and leaves through Abort, so the lines after the call in the hooks don't run
// and the operation is stopped.
void TfrmRadneOrganizacije::OdbijUPregledu() {
    if (!SamoPregled)
        return;
    framework::ShowMessage(QStringLiteral("Nemate potrebna prava za ažuriranje važnih matičnih podataka!"));
    framework::Abort();
}

void TfrmRadneOrganizacije::qMainBeforeEdit(ado::TDataSet& dataSet) {
    // The refusal stands before the inherited hook, so that a refused edit does none of the
    // inherited preparation. Inserting and deleting keep the same order.
    OdbijUPregledu();
    TfrmInheritAzuriranje::qMainBeforeEdit(dataSet);
}

void TfrmRadneOrganizacije::qMainBeforeInsert(ado::TDataSet& dataSet) {
    OdbijUPregledu();
    TfrmInheritAzuriranje::qMainBeforeInsert(dataSet);
}

// Deleting passes three gates: the read-only refusal, the inherited checks, and the entity rule,
// which gets the row's ID, the entity in use and the number of entities.
void TfrmRadneOrganizacije::qMainBeforeDelete(ado::TDataSet& dataSet) {
    OdbijUPregledu();
    TfrmInheritAzuriranje::qMainBeforeDelete(dataSet);
    // The number is counted in the database, not taken from the list, so entities added or deleted
    // elsewhere since the list was opened are counted correctly.
    const int broj = qMain->Connection()->ExecuteScalar("SELECT count(*) FROM RadneOrganizacije").toInt();
    const QString zabrana = PravilaPoslovnogSubjekta::ZabranaBrisanja(dataSet.FieldByName("ID").AsString(),
                                                                      TrenutnaRadnaOrganizacijaID, broj);
    if (zabrana.isEmpty())
        return;
    framework::ShowMessage(zabrana);
    framework::Abort();
}

// Has the account checked and then stores the number in its normal form. A non-empty text from the
// check is the reason for refusal, and it stops the post.
void TfrmRadneOrganizacije::qRacuniBeforePost(ado::TDataSet& d) {
    const QString poruka =
        RacuniPoslovnogSubjekta(*qMain->Connection())
            .ProvjeriRacun(qMain->FieldByName("ID").AsString(), d.FieldByName("ID").AsString(),
                           !d.FieldByName("Glavni").IsNull() && d.FieldByName("Glavni").AsBoolean(),
                           d.FieldByName("Broj").AsString());
    // Only a number that passes IspravanIBAN is rewritten. One that the check accepts but that
    // isn't a valid IBAN is saved as it was typed.
    if (poruka.isEmpty()) {
        // An IBAN is kept as the banks and the payment codes read it: no grouping characters.
        if (IspravanIBAN(d.FieldByName("Broj").AsString()))
            d.FieldByName("Broj").SetAsString(NormaliziraniIBAN(d.FieldByName("Broj").AsString()));
        return;
    }
    framework::ShowMessage(poruka);
    framework::Abort();
}

// Refuses the edit in a read-only form, and otherwise may warn without stopping it. The position
// goes with the row count because the periods are sorted by start date: with three periods, row 3
// of 3 is the newest.
void TfrmRadneOrganizacije::qPeriodiBeforeEdit(ado::TDataSet& d) {
    OdbijUPregledu();
    const QString upozorenje = PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
    if (!upozorenje.isEmpty())
        framework::WarningBox(upozorenje);
}

// Checks the period's dates against the entity before saving. A NULL date arrives as an invalid
// QDate, which is how an open end is told from a real date. The first argument separates a new
// period from a changed one.
void TfrmRadneOrganizacije::qPeriodiBeforePost(ado::TDataSet& d) {
    const QString poruka = PeriodiPDV(*qMain->Connection())
                               .ProvjeriPeriod(d.State() == ado::dsInsert, d.FieldByName("ID").AsString(),
                                               qMain->FieldByName("ID").AsString(),
                                               d.FieldByName("OdDatuma").AsVariant().toDate(),
                                               d.FieldByName("DoDatuma").AsVariant().toDate());
    if (poruka.isEmpty())
        return;
    framework::ErrorBox(poruka);
    framework::Abort();
}

// Replaces the period's VAT statement with the standard text. The text already in the field is
// overwritten; the user can still cancel the edit.
void TfrmRadneOrganizacije::btnIzjavaClick() {
    // Edit() runs qPeriodiBeforeEdit, so the read-only refusal and the warning apply to this
    // button too, and after a refusal the line below isn't reached. A period already being added
    // or edited is used as it is.
    if (!ado::InEditModes(qPeriodi->State()))
        qPeriodi->Edit();
    qPeriodi->FieldByName("IzjavaOPDVu").SetAsString(kIzjavaNijeUPDV);
}

// Switches the directory button and the two buttons of each picture. Their actions change the row
// only in edit mode, and so the insert and edit hooks switch them on and the post and cancel hooks
// switch them off. The folder and template buttons are left out on purpose of that rule, since
// they start an edit themselves.
void TfrmRadneOrganizacije::OmoguciUredjivanje(bool da) {
    btnBizNet->setEnabled(da);
    for (const Slika& sl : kSlike)
        for (const char* gumb : {"btnOdaberi", "btnUkloni"})
            if (auto* b = findChild<QPushButton*>(QLatin1String(gumb) + QLatin1String(sl.stupac)))
                b->setEnabled(da);
}

// Shows the pictures named in the current row. It is called on a scroll and after an insert,
// cancel, choice or removal, and reads the names from the row, so an unsaved choice is shown as
// well.
void TfrmRadneOrganizacije::UcitajSlike() {
    const bool prazno = !qMain->Active() || qMain->IsEmpty();
    for (const Slika& sl : kSlike) {
        auto* slika = findChild<QLabel*>(QLatin1String("img") + QLatin1String(sl.stupac));
        // Clearing comes first, so an empty name or a file that can't be loaded leaves a blank
        // frame and not the picture of the entity shown before.
        slika->clear();
        if (prazno)
            continue;
        const QString datoteka =
            DatotekaSlike(PutanjaPrograma, sl.mapa, qMain->FieldByName(sl.stupac).AsString().trimmed());
        QPixmap p;
        // Pictures are scaled down but never up: 600 x 150 becomes 300 x 75 in the 300 x 100
        // frame, while 100 x 50 is shown as it is.
        if (!datoteka.isEmpty() && p.load(datoteka))
            slika->setPixmap(p.width() > slika->width() || p.height() > slika->height()
                                 ? p.scaled(slika->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : p);
    }
}

// Lets the user pick a picture, has it copied into the picture's folder and writes the resulting
// name into the row. The copy is made at once, while the name reaches the database only when the
// row is saved.
void TfrmRadneOrganizacije::OdaberiSliku(const QString& stupac) {
    const Slika* sl = nullptr;
    for (const Slika& s : kSlike)
        if (stupac == QLatin1String(s.stupac))
            sl = &s;
    // Unlike the folder and template choices, this one doesn't start an edit: outside edit mode it
    // does nothing.
    if (!sl || !ado::InEditModes(qMain->State()))
        return;
    QFileDialog dlg(this, "Odaberi sliku", PutanjaPrograma,
                    "Slike (*.bmp *.png *.jpg *.jpeg *.gif *.ico);;Sve datoteke (*)");
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const KopijaSlike k =
        KopirajSliku(PutanjaPrograma, sl->mapa, dlg.selectedFiles().constFirst(), sl->bezDijakritika);
    if (!k.greska.isEmpty()) {
        // A failed choice of the stamp's picture is passed over in silence.
        if (stupac != QLatin1String("Faksimil_SlikaPecata"))
            framework::ShowMessage(k.greska);
        return;
    }
    // The row gets the name reported by the copy, not the path that was chosen, because
    // UcitajSlike looks for the file in the picture's folder under the program folder.
    qMain->FieldByName(stupac).SetAsString(k.ime);
    UcitajSlike();
}

// Sets the column to NULL and refreshes the previews. The picture file itself is not deleted, so a
// cancelled edit can show it again.
void TfrmRadneOrganizacije::UkloniSliku(const QString& stupac) {
    if (!ado::InEditModes(qMain->State()))
        return;
    qMain->FieldByName(stupac).Clear();
    UcitajSlike();
}

// Chooses a folder and writes its path into the given column. It can be used while browsing, as it
// starts an edit when needed; the path is saved with the row's post.
void TfrmRadneOrganizacije::OdaberiMapu(const QString& stupac) {
    // The entity's folders take the files the user hands on: the choice starts in the data folder.
    const QString mapaPodataka = shell::PutanjaPodataka();
    try {
        QFileDialog dlg(this, "Izbor mape", mapaPodataka);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        // The edit starts only after a folder has been chosen, so a cancelled dialog doesn't leave
        // the row in edit mode.
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
        // Qt returns paths with forward slashes; on Windows "C:/Obrasci" is stored as
        // "C:\Obrasci".
        qMain->FieldByName(stupac).SetAsString(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
    } catch (const framework::EAbort&) {
        // Edit() can be refused by OdbijUPregledu, which has already told the user why and left
        // through Abort. That exception is passed on so that the message about a failed choice
        // isn't added to it.
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Izbor putanje nije uspio!\r\n\r\nPutanja: " + mapaPodataka + "\r\n\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

// Works like OdaberiMapu but picks an existing file, starts in the program folder and offers the
// files of the given filter. The full path is stored and the template isn't copied.
void TfrmRadneOrganizacije::OdaberiPredlozak(const QString& stupac, const QString& filter) {
    QFileDialog dlg(this, QString(), PutanjaPrograma, filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName(stupac).SetAsString(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
}

// Shows or hides the button that asks for an API key, depending on the intermediary of the current
// row, and fits the key box to it.
void TfrmRadneOrganizacije::RasporediERacun() {
    // The API key of an ePoslovanje account can be asked for: its button is beside the box.
    const QString id = qMain->Active() && !qMain->IsEmpty()
                           ? qMain->FieldByName("parametarAPI_eRacunID").AsString().trimmed()
                           : QString();
    // The row holds just the ID of the intermediary, so its root URL is read from PostavkeAPI.
    // Without an ID no query is run and the URL stays empty, which hides the button.
    const QString korijen = id.isEmpty()
                                ? QString()
                                : qMain->Connection()
                                      ->ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE ID = " +
                                                      funkcije::GuidLiteral(id))
                                      .toString();
    // The account type is recognised by a piece of its root URL, in capital or small letters, so a
    // changed URL in PostavkeAPI can make the button disappear.
    const bool ePoslovanje = korijen.contains("eposlovanje", Qt::CaseInsensitive);
    btnApiKljuc->setVisible(ePoslovanje);
    // The box gives up 30 pixels for the button: 206 wide when alone, 176 with the button beside
    // it.
    edtApiKljucERacun->setFixedWidth(ePoslovanje ? 176 : 206);
}

// Asks for an API key through the e-invoice module's dialog. Form and dialog talk through dynamic
// properties: the request and root URL go in, the key comes back in eRacunApiKljuc, and the names
// must match on both sides.
void TfrmRadneOrganizacije::btnApiKljucClick() {
    const auto* korisnikPolje = findChild<QLineEdit*>("edtparametarKorisnik_eRacun");
    const QString korisnik = korisnikPolje ? korisnikPolje->text().trimmed() : QString();
    // The user name and password are taken from the controls, so values just typed can be used
    // before the row is saved. If something is missing, its message is shown and the dialog isn't
    // opened.
    const QString nedostaje = NedostajeZaApiKljuc(korisnik, edtLozinkaERacun->text());
    if (!nedostaje.isEmpty()) {
        framework::ShowMessage(nedostaje);
        return;
    }
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    const QString id = qMain->FieldByName("parametarAPI_eRacunID").AsString().trimmed();
    const QString korijen = id.isEmpty()
                                ? QString()
                                : qMain->Connection()
                                      ->ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE ID = " +
                                                      funkcije::GuidLiteral(id))
                                      .toString();
    setProperty("eRacunApiZahtjev",
                QString::fromStdString(ZahtjevApiKljuca(korisnik, edtLozinkaERacun->text(), oib).dump()));
    setProperty("eRacunApiKorijen", korijen);
    // Emptied before the dialog runs, so a key left from an earlier request can't be taken for the
    // new answer.
    setProperty("eRacunApiKljuc", QString());
    // The key goes into the box and not into the column, since qMainBeforePost takes it from the
    // box and stores it scrambled. After a cancelled dialog the box keeps its text.
    if (framework::FormRegistry::instance().runDocumentDialog(kDohvatApiKljuca, *this, 0))
        edtApiKljucERacun->setText(property("eRacunApiKljuc").toString());
}

// Registers the entity for e-invoices through the module's dialog and takes over the account it
// returns. The details go out and come back as dynamic properties of this form, and the result is
// kept only when the row is saved.
void TfrmRadneOrganizacije::btnRegistracijaERacunaClick() {
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const QString apiID = qMain->FieldByName("parametarAPI_eRacunID").AsString().trimmed();
    // Filled from the row, not from the controls: the password and the key go in as they are
    // stored, whereas btnApiKljucClick uses the readable text of the boxes.
    RedakERacuna r;
    r.PorezniBroj = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    r.MaticniBrojKnjigovodstvenogServisa =
        qMain->FieldByName("MaticniBrojKnjigovodstvenogServisa").AsString();
    r.ApiRootURL = apiID.isEmpty() ? QString()
                                   : qMain->Connection()
                                         ->ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE ID = " +
                                                         funkcije::GuidLiteral(apiID))
                                         .toString();
    r.Korisnik = qMain->FieldByName("parametarKorisnik_eRacun").AsString();
    r.LozinkaPohranjena = qMain->FieldByName("parametarLozinka_eRacun").AsString();
    r.ApiKeyPohranjen = qMain->FieldByName("parametarWebApiKey_eRacun").AsString();
    setProperty("eRacunRegistracija", QString::fromStdString(RegistracijaERacuna(r).dump()));
    setProperty("eRacunRadnaOrganizacijaID", qMain->FieldByName("ID").AsString());
    if (!framework::FormRegistry::instance().runDocumentDialog(kRegistracijaERacuna, *this, 0))
        return;
    // The Dravik service becomes the entity's e-invoice account; the password is kept
    // scrambled when the row is saved.
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    // The intermediary and the user name are ordinary columns and go straight into the row, which
    // is why the edit had to be started first.
    qMain->FieldByName("parametarAPI_eRacunID").SetAsString(property("eRacunApiID").toString());
    qMain->FieldByName("parametarKorisnik_eRacun").SetAsString(property("eRacunKorisnik").toString());
    // The password goes into the box because qMainBeforePost writes the column from there; a value
    // set in the column would be overwritten on saving. The property is emptied as soon as the
    // password has been copied.
    edtLozinkaERacun->setText(property("eRacunLozinka").toString());
    setProperty("eRacunLozinka", QString());
}

// Fills the row being edited from the business directory. It searches with the name and
// registration number in the row, so those must be up to date first; the post office and
// municipality are then turned into IDs, and the remaining columns are copied last.
void TfrmRadneOrganizacije::btnBizNetClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    // A value just typed into the name or the registration number reaches the row first.
    QWidget* fokus = focusWidget();
    // The focus is moved because leaving a box ends the typing in it. The old control was
    // remembered beforehand, so UpdateRecord below acts on the box that was typed in and not on
    // the one that now has the focus.
    if (fokus && fokus->objectName() == QLatin1String("edtNaziv"))
        findChild<QWidget*>("edtNaziv1")->setFocus();
    else if (fokus && fokus->objectName() == QLatin1String("edtMaticniBroj"))
        findChild<QWidget*>("edtPorezniBroj")->setFocus();
    if (auto* e = qobject_cast<framework::TDBEdit*>(fokus))
        e->UpdateRecord();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor in its destructor, so the wait cursor goes away on the early return and
    // when the fetch or a query throws, not just at the normal end.
    struct Kursor {
        ~Kursor() { QApplication::restoreOverrideCursor(); }
    } kursor;
    ado::TADOConnection& conn = *qMain->Connection();
    netio::HttpClient http;
    const RezultatImenika r =
        DohvatiIzImenika(http, KorijenImenika(conn), qMain->FieldByName("Naziv").AsString().trimmed(),
                         qMain->FieldByName("MaticniBroj").AsString().trimmed());
    // Nothing has been written to the row at this point, so an unsuccessful search leaves the
    // user's values as they were.
    if (r.nijePronaden) {
        framework::ShowMessage("Poslovni subjekt nije pronađen u BizNetu.");
        return;
    }
    // The post office first: choosing it names the place, which the directory's place follows.
    if (!r.podaci.postanskiBroj.isEmpty()) {
        const QVariant posta = conn.ExecuteScalar(
            "SELECT ID FROM Poste WHERE Broj = " + rtl::QuotedStr(r.podaci.postanskiBroj) + " LIMIT 1");
        // A postal code that isn't in Poste leaves the post office unchanged. A found one sets
        // PostaID, whose OnChange handler then writes the place.
        if (!posta.isNull())
            qMain->FieldByName("PostaID").SetAsString(posta.toString());
    }
    // The directory gives the municipality by name while the row keeps an ID, so the name has to
    // match an entry of Opcine; without a match the present choice stays.
    if (!r.podaci.opcina.isEmpty()) {
        const QVariant opcina = conn.ExecuteScalar(
            "SELECT ID FROM Opcine WHERE Naziv = " + rtl::QuotedStr(r.podaci.opcina) + " LIMIT 1");
        if (!opcina.isNull())
            qMain->FieldByName("OpcinaID").SetAsString(opcina.toString());
    }
    // The keys of this map are column names, so each one must be a field of the main query. Mjesto
    // is written here after the post office has set it, so the directory's value is the one that
    // stays.
    for (auto it = r.podaci.stupci.begin(); it != r.podaci.stupci.end(); ++it) {
        ado::TField& f = qMain->FieldByName(it.key());
        // The founding date comes as ISO text, such as 1998-05-14, and is converted to a date.
        // Other values are cut to the size of their field: 60 characters for a field of 50 keep
        // the first 50, and a field that reports size 0 takes the whole text.
        if (it.key() == QLatin1String("DatumOsnutka"))
            f.SetValue(QDate::fromString(it.value(), Qt::ISODate));
        else
            f.SetAsString(f.Size() > 0 ? it.value().left(f.Size()) : it.value());
    }
}

} // namespace masterdata
