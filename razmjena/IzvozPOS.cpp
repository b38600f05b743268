/*
 * Writes one archive for each business unit of the entity that has an export mark, holding the
 * rows exchanged between the server and a till in either direction or filling an empty till
 * database. The kind of export picks a starting list of tables, ListaTablica extends and orders
 * it, and Izvezi then goes through the units one by one. For each table upitTablice forms the row
 * query, which is used both for the data file and for the file of the rows' IDs. The columns come
 * from the fixed lists here or, where such a list is empty, from what CitljiveKolone returns.
 * Dates and stamps of the unit's row are read and written on the way, so the order of the steps
 * inside the unit loop matters.
 */
#include "razmjena/IzvozPOS.h"

#include "razmjena/PaketPodataka.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/uvoz/UvozPOSPodataka.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <map>

namespace razmjena {

namespace {

// The starting tables for filling an empty till database. Izvezi enters them in this order and
// afterwards asks for the tables linked to the main ones, so the package may hold more than is
// named here. Code lists stand before the rows that point to them, for example
// PoreziNaDodanuVrijednostZaglavlja before PoreziNaDodanuVrijednostStavke. Names without a table
// in the database are skipped.
const QStringList kInicijalno = {
    "VrsteKonta",
    "TipoviKonta",
    "OpisiKonta",
    "OpisiPoreznihKnjiga",
    "StatusiKnjizenja",
    "FinancijskoPeriodiOtplate",
    "Poste",
    "Drzave",
    "Zupanije",
    "ObliciRadnihOrganizacija",
    "PorezneUprave",
    "PlacaVrsteObracuna",
    "PlacaVrsteObveznika",
    "PlacaIdentifikatoriIsplate",
    "VrsteRacuna",
    "OznakeVlasnistva",
    "ObrtniciKPIOpisi",
    "OpisiDokumenataKnjizenja",
    "TipoviDokumenataKnjizenja",
    "FakturiranjeValute",
    "CarineZaglavlja",
    "FakturiranjeKEUBOznake",
    "FakturiranjeJediniceMjere",
    "FakturiranjeBrand",
    "FakturiranjePozicije",
    "ProizvodnjaPeriodiRada",
    "ProizvodnjaRadnaMjesta",
    "PoreziNaDodanuVrijednostZaglavlja",
    "PoreziNaLuksuzneProizvodeZaglavlja",
    "PoreziNaPotrosnjuZaglavlja",
    "FakturiranjeNamjene",
    "FakturiranjeKlaseDokumenata",
    "Strane",
    "ServisKlasifikatoriPredmetaRadnihNaloga",
    "ServisVrstePredmetaRadnihNaloga",
    "FakturiranjeDjelatnici",
    "FakturiranjeFrekvencijeFakturiranja",
    "FakturiranjeKartice",
    "FakturiranjeNaciniDopreme",
    "ProizvodnjaDostavnaVozila",
    "ProizvodnjaPeriodiDostave",
    "FakturiranjeUlazniDokumenti",
    "FakturiranjeNaciniPlacanja",
    "PoreziNaPotrosnjuAOPOznake",
    "Valute",
    "ValuteTecajevi",
    "FakturiranjeKlasifikatori",
    "PoslovniPartneri",
    "PoslovniPartneriKontakti",
    "PoslovniPartneriTelefoni",
    "FakturiranjeRabatneSkupineZaglavlja",
    "FakturiranjeRabatneSkupineStavke",
    "PoslovniPartneriUvjetiProdaje",
    "MjestaTroska",
    "PorezneUpraveIspostave",
    "Opcine",
    "ObrtniciKontniPlan",
    "ObrtniciDokumentiKnjizenja",
    "CarineStavke",
    "FakturiranjeGrupeProizvoda",
    "PoreziNaDodanuVrijednostStavke",
    "PoreziNaLuksuzneProizvodeStavke",
    "PoreziNaPotrosnjuStavke",
    "FinancijskoDokumentiKnjizenja",
    "ServisPredmetiRadnihNaloga",
    "FakturiranjeRoba",
    "OsnovnaNosiociTroska",
    "RadneOrganizacije",
    "FakturiranjePoslovneJedinice",
    "KontniPlan",
    "NeprofitnoKontniPlan",
    "PorezneKnjige",
    "FakturiranjeDokumenti",
    "FakturiranjeZaglavlja",
    "FakturiranjeStavke",
    "FakturiranjeProdajniCjenikZaglavlja",
    "FakturiranjeUgovorniCjenikZaglavlja",
    "FakturiranjeUgovorniCjenikStavke",
    "FakturiranjeProdajniCjenikStavke",
    "ProizvodnjaSastavniceZaglavlja",
    "ProizvodnjaSastavniceStavke",
    "FakturiranjeStanje",
};
// The starting tables of the ordinary exchange, from which TabliceIzvozaPOS also derives the list
// for the direction from till to server. A table added here should get an entry in kKolone too:
// without one KoloneIzvozaPOS returns nothing, and the table is then exported with whatever
// columns CitljiveKolone gives, even when only the predefined columns were asked for.
const QStringList kServerPOS = {
    "Drzave",
    "FakturiranjeDjelatnici",
    "FakturiranjeFrekvencijeFakturiranja",
    "FakturiranjeJediniceMjere",
    "FakturiranjeBrand",
    "FakturiranjeKartice",
    "FakturiranjeKEUBOznake",
    "FakturiranjeGrupeProizvoda",
    "FakturiranjeNaciniDopreme",
    "FakturiranjeNaciniPlacanja",
    "FakturiranjeNamjene",
    "FakturiranjeValute",
    "FinancijskoPeriodiOtplate",
    "FakturiranjeUlazniDokumenti",
    "ObliciRadnihOrganizacija",
    "OpisiKonta",
    "OpisiPoreznihKnjiga",
    "OpisiDokumenataKnjizenja",
    "Poste",
    "ProizvodnjaDostavnaVozila",
    "ProizvodnjaRadnaMjesta",
    "ProizvodnjaPeriodiRada",
    "ProizvodnjaPeriodiDostave",
    "StatusiKnjizenja",
    "Strane",
    "TipoviDokumenataKnjizenja",
    "TipoviKonta",
    "VrsteKonta",
    "CarineZaglavlja",
    "CarineStavke",
    "FakturiranjeRabatneSkupineZaglavlja",
    "FakturiranjeRabatneSkupineStavke",
    "PoreziNaDodanuVrijednostZaglavlja",
    "PoreziNaDodanuVrijednostStavke",
    "PoreziNaPotrosnjuZaglavlja",
    "PoreziNaPotrosnjuStavke",
    "PoreziNaPotrosnjuAOPOznake",
    "Valute",
    "ValuteTecajevi",
    "FakturiranjeKlasifikatori",
    "FakturiranjeKlaseDokumenata",
    "FakturiranjeObracuniPDVa",
    "FinancijskoDokumentiKnjizenja",
    "FakturiranjeDokumenti",
    "ObrtniciKPIOpisi",
    "ObrtniciKontniPlan",
    "ObrtniciDokumentiKnjizenja",
    "PorezneKnjige",
    "KontniPlan",
    "NeprofitnoKontniPlan",
    "PoslovniPartneri",
    "PoslovniPartneriKontakti",
    "PoslovniPartneriTelefoni",
    "PoslovniPartneriUvjetiProdaje",
    "FakturiranjeRoba",
    "FakturiranjePoslovneJedinice",
    "ProizvodnjaSastavniceZaglavlja",
    "ProizvodnjaSastavniceStavke",
    "FakturiranjeProdajniCjenikZaglavlja",
    "FakturiranjeProdajniCjenikStavke",
    "MjestaTroska",
    "MjestaTroskaStavke",
    "OsnovnaNosiociTroska",
    "FakturiranjeZaglavlja",
    "FakturiranjeStavke",
};

// The predefined columns of each table, used when the options ask for them and the export is not
// the one for an empty database. ID and the audit columns are left out here because
// KoloneIzvozaPOS adds them to every set; naming them here would select them twice. The names go
// into the SQL as they stand. A name the connected database does not have does no harm, since
// upitTablice drops it. The map finds a table only by its exact spelling, letter case included.
const std::map<QString, QStringList> kKolone = {
    {"Drzave",
     {"Naziv", "OznakaDvoslovna", "OznakaTroslovna", "OznakaBrojcana", "OznakaVAT", "OznakaZaJOPPD"}},
    {"FakturiranjeDjelatnici", {"Ime", "Naziv", "Oznaka", "OIB", "Identifikator"}},
    {"FakturiranjeFrekvencijeFakturiranja", {"Naziv"}},
    {"FakturiranjeJediniceMjere", {"Oznaka", "Naziv"}},
    {"FakturiranjeBrand", {"Naziv"}},
    {"FakturiranjeKartice", {"Naziv", "Provizija", "ValutaBrojDana"}},
    {"FakturiranjeKEUBOznake", {"Oznaka", "Proizvodnja", "Potrosnja"}},
    {"FakturiranjeGrupeProizvoda", {"Naziv", "KEUBOznakaID"}},
    {"FakturiranjeNaciniDopreme", {"Naziv"}},
    {"FakturiranjeNaciniPlacanja", {"Naziv"}},
    {"FakturiranjeNamjene", {"Naziv", "Oporezivo", "PorezUCijeni"}},
    {"FakturiranjePozicije", {"Oznaka", "Naziv"}},
    {"FakturiranjeValute", {"Oznaka", "Naziv"}},
    {"FinancijskoPeriodiOtplate", {"Naziv", "BrojMjeseciPerioda"}},
    {"FakturiranjeUlazniDokumenti", {"Oznaka", "Naziv"}},
    {"ObliciRadnihOrganizacija", {"Naziv"}},
    {"OpisiKonta", {"Naziv"}},
    {"OpisiPoreznihKnjiga", {"Naziv"}},
    {"OpisiDokumenataKnjizenja", {"Naziv"}},
    {"Poste", {"Broj", "Naziv"}},
    {"ProizvodnjaDostavnaVozila", {"Oznaka", "Naziv"}},
    {"ProizvodnjaRadnaMjesta", {"Oznaka", "Naziv"}},
    {"ProizvodnjaPeriodiRada", {"Oznaka", "Naziv", "KontrolnoVrijemeOd", "KontrolnoVrijemeDo"}},
    {"ProizvodnjaPeriodiDostave", {"Oznaka", "Naziv", "KontrolnoVrijemeOd", "KontrolnoVrijemeDo"}},
    {"StatusiKnjizenja", {"Oznaka", "Naziv"}},
    {"Strane", {"Naziv"}},
    {"TipoviDokumenataKnjizenja", {"Naziv"}},
    {"TipoviKonta", {"Oznaka", "Naziv"}},
    {"VrsteKonta", {"Oznaka", "Naziv"}},
    {"CarineZaglavlja", {"Oznaka", "Naziv"}},
    {"CarineStavke", {"ZaglavljeID", "OdDatuma", "Stopa"}},
    {"FakturiranjeRabatneSkupineZaglavlja", {"Naziv", "Opis"}},
    {"FakturiranjeRabatneSkupineStavke",
     {"ZaglavljeID", "OdDatuma", "Rabat1", "Rabat2", "Provizija", "PopustUzStavku"}},
    {"PoreziNaDodanuVrijednostZaglavlja", {"Oznaka", "Naziv"}},
    {"PoreziNaDodanuVrijednostStavke", {"ZaglavljeID", "OdDatuma", "Stopa"}},
    {"PoreziNaPotrosnjuZaglavlja", {"Oznaka", "Naziv"}},
    {"PoreziNaPotrosnjuStavke", {"ZaglavljeID", "OdDatuma", "Stopa"}},
    {"PoreziNaPotrosnjuAOPOznake", {"Oznaka", "Naziv"}},
    {"Valute", {"Naziv", "Oznaka", "TroslovnaOznaka"}},
    {"ValuteTecajevi",
     {"Naziv", "ValutaID", "OdDatuma", "DoDatuma", "ValutaIskazaID", "OperatorPretvaranja", "TecajValute"}},
    {"FakturiranjeKlasifikatori", {"Oznaka", "Naziv", "DefKpdID"}},
    {"FakturiranjeKlaseDokumenata", {"Naziv", "Skladisno", "Nabava", "Proizvodnja", "Prodaja"}},
    {"FakturiranjeObracuniPDVa",
     {"Oznaka", "Naziv", "NamjenaID", "NeoporezivoTuzemniPrijenosPorezneObveze", "NeoporezivoTuzemneIsporuke",
      "NeoporezivoIzvozneIsporuke", "NeoporezivoOstalaOslobodjenja", "NeoporezivoIsporukeUDrugimClanicamaEU",
      "NeoporezivoIsporukeDobaraUnutarEU", "NeoporezivoObavljeneUslugeUnutarEU",
      "NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH",
      "NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU", "NeoporezivoIsporukeNPSuEU",
      "TekstKodIspisaDokumenta"}},
    {"FinancijskoDokumentiKnjizenja",
     {"Naziv", "KratkiNaziv", "KoristiSrednjiTecaj", "NeUlaziUanalizuDevKartica", "OpisDokumentaKnjizenjaID",
      "TipDokumentaKnjizenjaID"}},
    {"FakturiranjeDokumenti",
     {"KlasaID",
      "Naziv",
      "Oznaka",
      "Ulazni",
      "Izlazni",
      "Dugovni",
      "Potrazni",
      "PrikazUPOSBlagajni",
      "IspisPrikazUKoloniPotrazujeUKnjiziPopisa",
      "IspisGrupiranjeUKnjiziPopisa",
      "Pozitivan",
      "UnosiSeIznos",
      "ZapisnikOProizvodnji",
      "IzdatnicaRepromaterijala",
      "TekstZaglavlja",
      "TekstPodnozja",
      "IspisGrupiranjePoStavkamaICijeni",
      "GeneriranjeRacunaPoOtpremnicama",
      "IspisPoredakStavaka",
      "IzdatnicaOtpremnica",
      "PovratnicaOdKupaca",
      "OtpadPripreme",
      "OtpadSkladistenja",
      "NarudzbeniceProizvodnje",
      "KnjizenjeOpis",
      "DozvoljeniPovrat",
      "Izdatnica",
      "UnoseSeKomadi",
      "IspisQRkoda",
      "IspisPDF417koda",
      "InitStatusPoslovnogPartnera",
      "BrojRedovaRazmakaIspodAdreseNaRacunu"}},
    {"ObrtniciKPIOpisi", {"Naziv"}},
    {"ObrtniciKontniPlan",
     {"Konto", "Naziv", "VrstaKontaID", "TipKontaID", "PDVPozicija", "OpisKontaID", "OpisKPIID",
      "TipKontaKPIID"}},
    {"ObrtniciDokumentiKnjizenja",
     {"Naziv", "KratkiNaziv", "OpisDokumentaKnjizenjaID", "TipDokumentaKnjizenjaID"}},
    {"PorezneKnjige", {"Naziv", "KnjigaEU", "KnjigaTPPO", "NeUlaziUPDVObrazac"}},
    {"KontniPlan",
     {"Konto", "KontoStari", "Naziv", "VrstaKontaID", "TipKontaID", "OpisKontaID", "KnjigaID",
      "PDVPozicija_v201401", "KontoAnaliticki", "KontoMjestoTroska", "KontoDugovni", "KontoPotrazni",
      "KontoSaldo", "NijeOsnovniKonto", "AopOznakaTromjesecna", "AopOznakaGodisnja", "AopOznakaGfiPodBil",
      "AopOznakaGfiPodRdg", "AopOznakaGfiPodDop"}},
    {"NeprofitnoKontniPlan",
     {"Konto", "Naziv", "VrstaKontaID", "TipKontaID", "PDVPozicija", "OpisKontaID", "KnjigaID"}},
    {"PoslovniPartneri",
     {"Naziv1", "Naziv2", "Adresa", "Mjesto", "PostaID", "Telefon", "Telefax", "KontaktOsoba",
      "PorezniBroj"}},
    {"PoslovniPartneriKontakti",
     {"PoslovniPartnerID", "ImeIPrezime", "OrganizacijskaJedinica", "Odjel", "Funkcija", "Napomena",
      "Telefon", "Mobitel", "EMail", "MjesecniLimit", "OpisNaPOSRacunu"}},
    {"PoslovniPartneriTelefoni", {"PoslovniPartnerID", "Opis", "Broj"}},
    {"PoslovniPartneriUvjetiProdaje",
     {"PoslovniPartnerID", "OdDatuma", "DoDatuma", "Oznaka", "RabatnaSkupinaID", "DospijecePlacanjaID",
      "OdobreniLimit", "DatumLimita", "RokPlacanja", "PotrebnaDostava", "TekstNaRacunu", "GodisnjaIzjava",
      "DatumGodisnjeIzjave", "ObracunKamata", "KamatnaStopaID", "OdobreniLimitNaDokument",
      "OdobreniBrojNeplacenihRacunaNaDokument"}},
    {"FakturiranjeRoba",
     {"Naziv",
      "Naziv2",
      "Naziv3",
      "Oznaka",
      "BarCode",
      "KataloskaOznaka",
      "JedinicaMjereID",
      "KlasifikatorID",
      "PorezNaDodanuVrijednostID",
      "PorezNaPotrosnjuID",
      "NijeUProdaji",
      "Usluga",
      "AmbalazaIznosPovratneNaknade",
      "UnosPozicije",
      "InicijalnaPozicijaID",
      "ProizvodnjaRokUpotrebe",
      "UnosUDecimalama",
      "PromjenaCijeneKodProdaje",
      "PromjenaIznosaKodProdaje",
      "PromjenaPopustaKodProdaje",
      "Cijena",
      "PrikazUProdaji",
      "StatusAktivnosti",
      "ProizvodnjaAutomatskoZaduzenje",
      "ProizvodnjaAutomatskoZaduzenjeSklRepro",
      "Napomena",
      "ProizvodjacNaziv",
      "ZemljaPorijekla",
      "AtestBroj",
      "AtestDatum",
      "Jamstvo",
      "OsnovnoPakiranjeKomada",
      "Opis1",
      "Opis2",
      "Roba",
      "Proizvod",
      "Poluproizvod",
      "Repromaterijal",
      "TrgovackaRoba",
      "Ambalaza",
      "PlanskaMinimalnaKolicina",
      "PlanskaOptimalnaKolicina",
      "PlanskaKolicinaZaNarudzbu",
      "DozvoljeniOdlazakUMinus",
      "PrikazUCjeniku",
      "KontoID",
      "PorezNaLuksuzneProizvodeID",
      "CarinaID",
      "Masa",
      "Web",
      "Dimenzije",
      "Zapremina",
      "IspisEtiketa",
      "MedjuodnosOpis",
      "MedjuodnosJedinicaMjereID",
      "MasaPoJediniciMjere",
      "AmbalazaNaziv",
      "AmbalazaOpis",
      "AmbalazaIznosPoticajneNaknade",
      "AmbalazaIznosNaknadeZaZbrinjavanje",
      "NabavnaCijena",
      "VeleprodajnaMarza",
      "VeleprodajnaCijena",
      "MaloprodajnaMarza",
      "PrikazNaWebu",
      "OriginalniNaziv",
      "ProizvodnjaPotrebnoVrijeme",
      "ProizvodnjaJedinicaMjere",
      "KaloKodSkladistenja",
      "KaloKodPripreme",
      "KaloKodPovrata",
      "GrupaProizvodaID",
      "KoeficijentGrupeProizvoda",
      "PorukaKodProdaje",
      "DefPeriodRadaID",
      "DefRadnoMjestoID",
      "IspisEtiketaPojedinacno",
      "UnosSerijskogBroja",
      "InicijalnaPozicija",
      "KomisionaRoba",
      "KoeficijentPoJediniciMjere",
      "Vozilo",
      "OpasnaKemikalija",
      "IspisDeklaracijaPojedinacno",
      "DobavljacID",
      "ProizvodjacAdresa",
      "PopustKodProdaje",
      "ProizvodnjaDokumentAutomatskogZaduzenjaID",
      "CijenaSPDV",
      "OsnovnaRoba",
      "IzvedenaRoba",
      "NarudzbaProizvodnji",
      "UlazniPorezNaDodanuVrijednostID",
      "ProizvodjacID",
      "Predujam",
      "NeRadiZapisnikOPopustu",
      "NazivPosebnogPoreza1",
      "NazivPosebnogPoreza2",
      "NazivPosebnogPoreza3",
      "StopaPosebnogPoreza1",
      "StopaPosebnogPoreza2",
      "StopaPosebnogPoreza3",
      "OsnovicaPosebnogPoreza1",
      "OsnovicaPosebnogPoreza2",
      "OsnovicaPosebnogPoreza3",
      "IznosPosebnogPoreza1",
      "IznosPosebnogPoreza2",
      "IznosPosebnogPoreza3",
      "PosebanPorez",
      "PrikazUPosBlagajni",
      "UlazniKaloSusenjaZitaPosto",
      "IzlazniKaloSusenjaZitaPosto",
      "PostotakOsusenogZita",
      "KpdID"}},
    {"FakturiranjePoslovneJedinice",
     {"Oznaka",
      "Naziv",
      "RadnaOrganizacijaID",
      "PovratnaNaknada",
      "Nabava",
      "Prodaja",
      "Skladisno",
      "Proizvodnja",
      "Servis",
      "UlicaIBroj",
      "Mjesto",
      "PostaID",
      "Telefon",
      "KontaktOsoba",
      "PoCijeniSaPDVom",
      "PorezNaPotrosnju",
      "OznakaDatotekeIzvoza",
      "ServerPoslao",
      "ServerPrimio",
      "KlijentPoslao",
      "KlijentPrimio"}},
    {"ProizvodnjaSastavniceZaglavlja",
     {"RadnaOrganizacijaID", "PoslovnaJedinicaID", "ProizvodID", "OdDatuma", "BaznaKolicina"}},
    {"ProizvodnjaSastavniceStavke", {"ZaglavljeID", "RobaID", "RedniBroj", "Kolicina"}},
    {"FakturiranjeProdajniCjenikZaglavlja",
     {"RadnaOrganizacijaID", "Oznaka", "Naziv", "PoslovnaJedinicaID", "Datum", "Vazeci", "ValutaID"}},
    {"FakturiranjeProdajniCjenikStavke",
     {"ZaglavljeID", "RedniBroj", "RobaID", "NabavnaCijena", "RUC", "ValutaID", "Cijena", "CijenaSPDV",
      "Rabat", "CijenaSPDVExtra", "CijenaSPDVParty"}},
    {"MjestaTroska",
     {"RadnaOrganizacijaID",
      "Naziv",
      "Oznaka",
      "KontoID",
      "KupacID",
      "KlasaUgovora",
      "UrBrojUgovora",
      "Opis",
      "Datum",
      "UkupanIznos",
      "BrojRata",
      "IznosRate",
      "IznosZadnjeRate",
      "PeriodOtplateID",
      "DatumPocetkaOtplate",
      "StatusKnjizenjaID",
      "Adresa",
      "Mjesto",
      "OIB",
      "Neaktivan"}},
    {"MjestaTroskaStavke", {"ZaglavljeID", "Datum", "DatumValute", "Rata", "Iznos", "Opis"}},
    {"OsnovnaNosiociTroska", {"RadnaOrganizacijaID", "Naziv"}},
    {"FakturiranjeZaglavlja",
     {"RadnaOrganizacijaID",
      "DokumentFakturiranjaID",
      "Datum",
      "Broj",
      "FakturiraID",
      "PoslovniPartnerID",
      "Provizija",
      "Popust1",
      "Popust2",
      "PoslovnaJedinicaID",
      "Godina",
      "StatusKnjizenjaID",
      "PoslovniPartner",
      "Gotovina",
      "Cekovi",
      "Kartice",
      "Kredit",
      "Ostalo",
      "Uplata",
      "FisDatumVrijemeIzdavanja",
      "FisZastitniKodIzdavatelja",
      "FisZastitniKodJeBezPotpisa",
      "FisOznakaNaknadneDostave",
      "FisOznakaParagonRacuna",
      "FisDatumVrijemeSlanja",
      "FisIznosUkupno",
      "FisJIR",
      "FisSpecificnaNamjena",
      "UlazniDokumentID",
      "UlazniDokumentBroj",
      "UlazniDokumentDatum",
      "DatumDopreme",
      "NacinDopremeID",
      "MjestoTroskaID",
      "MjestoTroska",
      "NosiocTroskaID",
      "PoNaloguID",
      "NaTemelju",
      "Valuta",
      "NacinPlacanja",
      "Opis",
      "Napomena",
      "FrekvencijaFakturiranjaID",
      "KarticaID",
      "URDatum",
      "URDatumDokumenta",
      "URValuta",
      "DostavnicaBroj",
      "TTransportPosto",
      "TTransportCijena",
      "TTransportIznos",
      "TCarinaPosto",
      "TCarinaCijena",
      "TCarinaIznos",
      "TOsiguranjePosto",
      "TOsiguranjeCijena",
      "TOsiguranjeIznos",
      "TSpedicijaPosto",
      "TSpedicijaCijena",
      "TSpedicijaIznos",
      "TTrosarinaPosto",
      "TTrosarinaCijena",
      "TTrosarinaIznos",
      "TUslugePosto",
      "TUslugeCijena",
      "TUslugeIznos",
      "TInterniPosto",
      "TInterniCijena",
      "TInterniIznos",
      "URBroj",
      "TOstaliPosto",
      "TOstaliCijena",
      "TOstaliIznos",
      "UROsnovica0",
      "UROsnovica10",
      "UROsnovica22",
      "UROsnovica23",
      "URUkupniIznos",
      "URUkupniIznosUStranojValuti",
      "URUkupniIznosValutaID",
      "URUkupniIznosTecaj",
      "URPretporez10MSO",
      "URPretporez10NMSO",
      "URPretporez22MSO",
      "URPretporez22NMSO",
      "URPretporez23MSO",
      "URPretporez23NMSO",
      "URNeoporezivo",
      "URKnjigaID",
      "TrajnaNarudzbenica",
      "DostavnoVoziloID",
      "PeriodDostaveID",
      "DostavnoVrijeme",
      "ProizvodnjaPonedjeljak",
      "ProizvodnjaUtorak",
      "ProizvodnjaSrijeda",
      "ProizvodnjaCetvrtak",
      "ProizvodnjaPetak",
      "ProizvodnjaSubota",
      "ProizvodnjaNedjelja",
      "ProizvodnjaPraznik1",
      "ProizvodnjaPraznik2",
      "ProizvodnjaOstalo",
      "RedniBrojDostave",
      "RezerviraoKorisnik",
      "PreuzeoPravoVlasnistvaKorisnik",
      "NabavniIznos",
      "IznosUkupnoPotrazuje",
      "ProizvodnjaDokumentZaduzenjaID",
      "SerijskiBroj",
      "PredmetUGaranciji",
      "PoslovniPartnerKontaktID",
      "Faksimil_Ispisi",
      "Faksimil_DjelatnikID",
      "Faksimil_DatumUkljucenja",
      "NacinPlacanjaID",
      "FakturiranjeObracunPDVaID",
      "NagradaGotovina",
      "NagradaKartice",
      "NagradaCek",
      "NagradaOstalo",
      "PoslovniProcesID",
      "DatumIzdavanja",
      "FiskalniBroj",
      "GodinaIzdavanja",
      "Zakljucen",
      "eRacunVrstaDokumentaID",
      "ElectronicID",
      "DravikElectronicID",
      "eRacunSentTime"}},
    {"FakturiranjeStavke",
     {"ZaglavljeID",
      "RedniBroj",
      "NamjenaID",
      "RobaID",
      "RobaNaziv",
      "UlaznaKolicina",
      "ProdajnaCijenaSPDVom",
      "ProdajniIznosSPDVom",
      "PovratnaNaknadaCijena",
      "PovratnaNaknadaIznos",
      "IzlaznaKolicina",
      "IzlaznaCijena",
      "IzlazniIznos",
      "PorezNaDodanuVrijednostID",
      "PorezNaDodanuVrijednostPosto",
      "PorezNaPotrosnjuID",
      "PorezNaPotrosnjuPosto",
      "IzlaznaCijenaCjenik",
      "IzlaznaOsnovnaCijena",
      "IzlaznaCijenaCjenikSPDVom",
      "IzlaznaOsnovnaCijenaSPDVom",
      "StaraProdajnaCijenaBezPDVa",
      "StaraProdajnaCijenaSPDVom",
      "StaraPovratnaNaknadaCijena",
      "IzlazniRabatPosto",
      "IzlazniRabatCijena",
      "IzlazniRabatIznos",
      "ProdajnaCijenaBezPDVa",
      "ProdajniIznosBezPDVa",
      "Roba",
      "JedinicaMjere",
      "Opis",
      "UlaznaCijena",
      "UlaznaCijenaUStranojValuti",
      "UlaznaCijenaValutaID",
      "UlaznaCijenaTecaj",
      "UlazniIznos",
      "UlazniRabatPosto",
      "UlazniRabatCijena",
      "UlazniRabatIznos",
      "UlaznaNabavnaCijena",
      "UlaznaNabavnaCijenaIznos",
      "IzlaznaNabavnaCijena",
      "IzlaznaNabavnaCijenaIznos",
      "UlaznaCijenaBezPDVa",
      "UlazniIznosBezPDVa",
      "UlaznaPDVCijena",
      "UlazniPDVIznos",
      "UlaznaCijenaSPDVom",
      "UlazniIznosSPDVom",
      "Napomena",
      "DatumUsluge",
      "RUCPosto",
      "RUCCijena",
      "RUCIznos",
      "TTransportPosto",
      "TTransportCijena",
      "TTransportIznos",
      "TCarinaPosto",
      "TCarinaCijena",
      "TCarinaIznos",
      "TOsiguranjePosto",
      "TOsiguranjeCijena",
      "TOsiguranjeIznos",
      "TSpedicijaPosto",
      "TSpedicijaCijena",
      "TSpedicijaIznos",
      "TTrosarinaPosto",
      "TTrosarinaCijena",
      "TTrosarinaIznos",
      "TUslugePosto",
      "TUslugeCijena",
      "TUslugeIznos",
      "TInterniPosto",
      "TInterniCijena",
      "TInterniIznos",
      "TOstaliPosto",
      "TOstaliCijena",
      "TOstaliIznos",
      "RadnoMjestoID",
      "PeriodRadaID",
      "RadnoVrijeme",
      "RedniBrojDostave",
      "StaraNabavnaCijena",
      "StariRUCPosto",
      "StaraRUCCijena",
      "RezerviraoKorisnik",
      "PreuzeoPravoVlasnistvaKorisnik",
      "StanjeNabavno",
      "StariPDVPosto",
      "UlaznaVlagaZitaPosto",
      "IzlaznaKolicinaZita",
      "UlazKomada",
      "IzlazKomada",
      "LOTBroj"}},
};

// Audit columns appended to every predefined set. UpdateServer and UpdateTime are also the columns
// upitTablice filters by, and InsertServer is compared with UpdateServer for the documents sent to
// the till.
const QStringList kRevizija = {"InsertTime", "InsertUser", "InsertServer",
                               "UpdateTime", "UpdateUser", "UpdateServer"};

// The tables the change date does not limit.
const QStringList kBezDatuma = {"RadneOrganizacije",
                                "FakturiranjePoslovneJedinice",
                                "POSIzvozLogini",
                                "MjernePostaje",
                                "UredskoPristupiInformacijama",
                                "Moduli",
                                "PravaModuli",
                                "Prava",
                                "Postavke",
                                "Valute"};

// The item tables limited by their header's unit.
const std::map<QString, QString> kStavkeZaglavlja = {
    {"FakturiranjeUgovorniCjenikStavke", "FakturiranjeUgovorniCjenikZaglavlja"},
    {"FakturiranjeProdajniCjenikStavke", "FakturiranjeProdajniCjenikZaglavlja"},
    {"ProizvodnjaSastavniceStavke", "ProizvodnjaSastavniceZaglavlja"},
};

// Compares table names without regard to letter case, as the database does with unquoted names.
// The second argument must be Latin-1 text, which the table names used here are.
bool isti(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// Only the two exact spellings, letter case included, choose an ordinary exchange. Any other text,
// the empty one too, means the export for an empty till database, which carries no server
// condition and does not use the predefined columns.
VrstaIzvozaPOS VrstaIzvozaPOSIzTeksta(const QString& tekst) {
    if (tekst == QLatin1String("naPOS"))
        return VrstaIzvozaPOS::ServerPOS;
    if (tekst == QLatin1String("saPOS"))
        return VrstaIzvozaPOS::POSServer;
    return VrstaIzvozaPOS::ServerPOSPrazna;
}

// Gives the starting tables of a kind of export. The lists for the empty database and for server
// to till are returned as they are; the one for till to server is built from the latter, so a
// table added to kServerPOS travels in both directions unless it is skipped in the loop below.
QStringList TabliceIzvozaPOS(VrstaIzvozaPOS vrsta) {
    if (vrsta == VrstaIzvozaPOS::ServerPOSPrazna)
        return kInicijalno;
    if (vrsta == VrstaIzvozaPOS::ServerPOS)
        return kServerPOS;
    // Till to server: the positions after the purposes, no currencies, the unit last.
    QStringList t;
    for (const QString& x : kServerPOS) {
        // The comparison is exact, so FakturiranjeValute stays in the list although Valute is
        // dropped. The unit is skipped here only to be added once after the loop.
        if (x == QLatin1String("Valute") || x == QLatin1String("ValuteTecajevi") ||
            x == QLatin1String("FakturiranjePoslovneJedinice"))
            continue;
        t << x;
        // The positions are not part of kServerPOS, so this is the only place where they enter the
        // exchange. They depend on FakturiranjeNamjene being in that list: without it they would
        // silently drop out.
        if (x == QLatin1String("FakturiranjeNamjene"))
            t << QStringLiteral("FakturiranjePozicije");
    }
    t << QStringLiteral("FakturiranjePoslovneJedinice");
    return t;
}

// Returns the predefined columns as pieces of a select list, where each piece after the first
// brings its own comma: for Drzave "Drzave.ID", then ", Drzave.Naziv" and so on, ending with ",
// Drzave.UpdateServer". An empty result does not mean a table without columns; it tells
// upitTablice to take the columns from CitljiveKolone instead.
QStringList KoloneIzvozaPOS(const QString& tablica, bool kontniPlan) {
    const auto it = kKolone.find(tablica);
    if (it == kKolone.end())
        return {};
    // Without the option for the chart of accounts, the three account tables have no predefined
    // set and are treated like a table missing from kKolone.
    if (!kontniPlan &&
        (tablica == QLatin1String("KontniPlan") || tablica == QLatin1String("NeprofitnoKontniPlan") ||
         tablica == QLatin1String("ObrtniciKontniPlan")))
        return {};
    QStringList l = {tablica + QStringLiteral(".ID")};
    for (const QString& k : it->second)
        l << QStringLiteral(", ") + tablica + '.' + k;
    for (const QString& k : kRevizija)
        l << QStringLiteral(", ") + tablica + '.' + k;
    return l;
}

IzvozPOSPodataka::IzvozPOSPodataka(ado::TADOConnection& conn, const OpcijeIzvozaPOS& opcije)
    : conn_(conn), o_(opcije) {}

// Tells whether the table has the column, in the connection's current schema. Both names are
// lowered because PostgreSQL stores unquoted names in lower case. information_schema shows only
// the columns the user has some right to, so a column closed to the user counts as missing and no
// condition is built on it. Every call is a query of its own, which adds up when it is asked for
// each column of a wide table.
bool IzvozPOSPodataka::ima(const QString& tablica, const QString& kolona) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = "
                                            "current_schema() AND table_name = lower(:t) AND column_name = "
                                            "lower(:k)"),
                             {{"t", tablica}, {"k", kolona}})
        .isValid();
}

// Forms the query of one table without the leading SELECT: the column list, then " FROM " and the
// conditions. Izvezi relies on this shape, since it puts SELECT in front for the data file and
// cuts at the first " FROM " for the file of IDs. The column list must therefore never contain
// that text itself. The entity, the unit and the two dates come in as finished SQL literals and
// are joined in unchanged.
QString IzvozPOSPodataka::upitTablice(const QString& T, const QString& ro, const QString& pj,
                                      const QString& zadnji, const QString& granica,
                                      const QStringList& kolone) const {
    // An empty till database needs the rows whichever server changed them last, so the general
    // branch at the end applies the server condition only in an ordinary exchange.
    const bool razmjena = o_.vrsta != VrstaIzvozaPOS::ServerPOSPrazna;
    const bool odZadnjeg = o_.datumi == DatumiIzvozaPOS::OdZadnjegPrijenosa;
    // The function is evaluated by the database, so the rows taken are those last changed on the
    // server the export runs on. Rows stamped by another server stay out and are not sent back to
    // where they came from.
    const QString server = QStringLiteral("fn_NazivServera()");
    QString lista;
    if (kolone.isEmpty()) {
        lista = CitljiveKolone(conn_, T, T);
    } else {
        QStringList k;
        // Turns the pieces of KoloneIzvozaPOS back into bare names and keeps those the database
        // has. ", Drzave.Naziv" loses the comma, the part after the dot is "Naziv", and if the
        // column exists "Drzave.Naziv" goes into the list. This lets one fixed list serve
        // databases whose tables have fewer columns.
        for (const QString& e : kolone) {
            const QString c = QString(e).remove(QStringLiteral(", ")).section('.', 1);
            if (ima(T, c))
                k << T + '.' + c;
        }
        lista = k.join(QStringLiteral(", "));
    }
    const QString danas =
        "CAST(" + shell::SQLDatumVrijeme(QDateTime(o_.danas, QTime(0, 0)), QStringLiteral("00:00:00")) +
        " AS timestamp)";
    // The conditions shared by the document headers and their items; z is the name under which the
    // header is known in the query. The texts also use the aliases d and k, so the calling query
    // has to join the document type as d and its class as k.
    const auto uvjetiZaglavlja = [&](const QString& z) {
        QStringList u;
        // Documents from the till go up to the boundary date, but those of the class "Prodaja" and
        // the records of approved discount go up to today. With today 10 May and the boundary 7
        // May, a sale dated 9 May is taken, a goods receipt of 9 May waits, and one of 7 May is
        // taken. A document without a type or class has null names, so both CASE expressions fall
        // to the boundary.
        if (o_.vrsta == VrstaIzvozaPOS::POSServer && o_.doPrvogNezakljucenogDatuma)
            u << "(" + z + ".Datum <= CASE WHEN k.Naziv = 'Prodaja' THEN " + danas + " ELSE CAST(" + granica +
                     " AS timestamp) END OR " + z +
                     ".Datum <= CASE WHEN d.Naziv = 'Zapisnik o odobrenom popustu' THEN " + danas +
                     " ELSE CAST(" + granica + " AS timestamp) END)";
        // On the way to the till, today's cash invoices are held back when one server entered them
        // and another changed them last. IS DISTINCT FROM also works with nulls: one missing stamp
        // against a name counts as a difference, two missing stamps do not. Both columns are asked
        // for first, because naming a missing one would make the whole query fail.
        if (o_.vrsta == VrstaIzvozaPOS::ServerPOS && ima("FakturiranjeZaglavlja", "InsertServer") &&
            ima("FakturiranjeZaglavlja", "UpdateServer"))
            u << "NOT (CAST(" + z + ".Datum AS date) = CAST(getdate() AS date) AND " + z +
                     ".DokumentFakturiranjaID IN (SELECT x.ID FROM FakturiranjeDokumenti x JOIN "
                     "FakturiranjeKlaseDokumenata y ON y.ID = x.KlasaID WHERE y.Naziv = 'Gotovinski računi') "
                     "AND " +
                     z + ".InsertServer IS DISTINCT FROM " + z + ".UpdateServer)";
        return u;
    };
    // Headers and items share one branch, so that an item is judged by the entity, unit, date and
    // type of its header. For items the header is joined as z; for headers the table stands under
    // its own name.
    if (isti(T, "FakturiranjeZaglavlja") || isti(T, "FakturiranjeStavke")) {
        const bool stavke = isti(T, "FakturiranjeStavke");
        const QString z = stavke ? QStringLiteral("z") : T;
        // The type and class are joined with LEFT JOIN so that a document without them is not lost
        // just because of the join. The joins go along each foreign key to an ID and therefore do
        // not multiply the rows.
        QString od = " FROM " +
                     (stavke ? T + " JOIN FakturiranjeZaglavlja z ON z.ID = " + T + ".ZaglavljeID" : T) +
                     " LEFT JOIN FakturiranjeDokumenti d ON d.ID = " + z +
                     ".DokumentFakturiranjaID LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID";
        QStringList u = {z + ".RadnaOrganizacijaID = " + ro, z + ".PoslovnaJedinicaID = " + pj};
        // A database without the server stamps of the documents takes every one of the unit.
        if (ima(T, "UpdateServer"))
            u << T + ".UpdateServer = " + server;
        // The change time is that of the exported table itself: an item is taken by its own
        // UpdateTime, not by the header's. An item changed yesterday can thus travel while its
        // untouched header does not.
        if (odZadnjeg && ima(T, "UpdateTime"))
            u << T + ".UpdateTime >= " + zadnji;
        // The chosen starting date applies to the headers' change time, not to the document date.
        // An invalid date adds no condition.
        if (!stavke && o_.datumi == DatumiIzvozaPOS::OdDatuma && o_.odDatuma.isValid() &&
            ima(T, "UpdateTime"))
            u << T + ".UpdateTime >= " +
                     shell::SQLDatumVrijeme(QDateTime(o_.odDatuma, QTime(0, 0)), QStringLiteral("00:00:00"));
        u << uvjetiZaglavlja(z);
        return lista + od + " WHERE " + u.join(" AND ");
    }
    // These item tables have no unit of their own in the predefined columns, so they are limited
    // through the header, joined as h. For FakturiranjeProdajniCjenikStavke the query reads from
    // the items and joins FakturiranjeProdajniCjenikZaglavlja on ZaglavljeID. Unlike isti, the map
    // lookup heeds letter case, so the name has to come spelled as in the map.
    const auto zaglavlje = kStavkeZaglavlja.find(T);
    if (zaglavlje != kStavkeZaglavlja.end()) {
        QStringList u = {"h.RadnaOrganizacijaID = " + ro, "h.PoslovnaJedinicaID = " + pj};
        if (ima(T, "UpdateServer"))
            u << T + ".UpdateServer = " + server;
        if (odZadnjeg && ima(T, "UpdateTime"))
            u << T + ".UpdateTime >= " + zadnji;
        return lista + " FROM " + T + " JOIN " + zaglavlje->second + " h ON h.ID = " + T +
               ".ZaglavljeID WHERE " + u.join(" AND ");
    }
    // The general branch for all other tables: conditions are gathered according to the columns
    // the table has, and a table for which none applies is exported whole.
    QStringList u;
    // The entity and the unit are limited by their own key, so the package carries only the row of
    // the entity and the row of the unit it is made for.
    if (isti(T, "RadneOrganizacije"))
        u << T + ".ID = " + ro;
    if (isti(T, "FakturiranjePoslovneJedinice"))
        u << T + ".ID = " + pj;
    // Rows without an entity or unit are common to all and go along with the unit's own. The
    // document types are exempt from both conditions and travel for every entity and unit,
    // whatever those columns hold.
    if (!isti(T, "FakturiranjeDokumenti")) {
        if (ima(T, "RadnaOrganizacijaID"))
            u << "(" + T + ".RadnaOrganizacijaID = " + ro + " OR " + T + ".RadnaOrganizacijaID IS NULL)";
        if (ima(T, "PoslovnaJedinicaID"))
            u << "(" + T + ".PoslovnaJedinicaID = " + pj + " OR " + T + ".PoslovnaJedinicaID IS NULL)";
    }
    // The unit's row and the currencies go regardless of the server that changed them last. For
    // the unit this matters because its row carries the exchange dates and has to be in the
    // package even when another server stamped it.
    if (razmjena && !isti(T, "FakturiranjePoslovneJedinice") && !isti(T, "Valute") && ima(T, "UpdateServer"))
        u << T + ".UpdateServer = " + server;
    // The tables in kBezDatuma go whole as far as time is concerned; the others only with rows
    // changed since the date of the last receipt.
    if (odZadnjeg && !kBezDatuma.contains(T, Qt::CaseInsensitive) && ima(T, "UpdateTime"))
        u << T + ".UpdateTime >= " + zadnji;
    return lista + " FROM " + T + (u.isEmpty() ? QString() : " WHERE " + u.join(" AND "));
}

// Runs the whole export and returns the names, without the folder, of the archives made in the
// work folder. The checks come first, so a refused export has changed neither the database nor the
// folder. The list is empty when no unit of the entity has an export mark, or when Zapakiraj
// returned false for each of them.
QStringList IzvozPOSPodataka::Izvezi() {
    // The row conditions compare stamps with the server's name, so the export does not start while
    // the settings table has no row.
    if (!framework::Skalar(conn_, QStringLiteral("SELECT Naziv FROM PostavkeServer LIMIT 1")).isValid())
        throw EPaket(QString::fromUtf8("Za izvoz podataka mora biti ažuriran naziv SQL servera\r\nu sekciji "
                                       "Program -> Matični podaci -> Postavke SQL servera"));
    // The export from a till speaks for a single unit. In the other kinds an empty choice means
    // every unit of the entity that has an export mark.
    if (o_.vrsta == VrstaIzvozaPOS::POSServer && o_.poslovnaJedinicaID.isEmpty())
        throw EPaket(QString::fromUtf8(
            "Pri izvozu s POS-a na server morate izabrati poslovnu jedinicu.\r\n- Inicijalnu poslovnu "
            "jedinicu za "
            "prijenos podataka možete postaviti u sekciji:\r\n     Program -> Opće postavke -> POS: "
            "Pretpostavljena "
            "poslovna jedinica za prijenos podataka\r\n- Oznaku datoteke izvoza možete definirati u "
            "sekciji:\r\n     "
            "Matični podaci -> Poslovne jedinice -> Prijenos podataka: Oznaka datoteke izvoza"));
    // The callback is optional; calling an empty std::function would throw, so the check is kept
    // in this one place.
    const auto labela = [this](const QString& t) {
        if (Labela)
            Labela(t);
    };
    labela(QStringLiteral("Dohvat veznih tablica..."));
    // The list of tables is worked out with the help of a temporary table. It has to be formed and
    // emptied before the first entry, otherwise names from an earlier run could get into this one.
    ListaTablica lista(conn_, QStringLiteral("xTempIzvozPOS"), false);
    lista.samoPredefinirane = o_.samoPredefiniraneKolone;
    lista.FormirajTempTablicu();
    lista.Isprazni();
    // to_regclass gives null for an unknown name instead of raising an error, so a missing table
    // can be skipped without breaking the transaction.
    const auto postoji = [&](const QString& t) {
        return framework::Skalar(conn_, QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"), {{"t", t}})
            .toBool();
    };
    for (const QString& t : TabliceIzvozaPOS(o_.vrsta))
        if (postoji(t))
            lista.UpisiUVezneTablice(t);
    // For an empty database the tables linked to the main ones are asked for as well, since the
    // till has no rows yet to which the foreign keys could point. The ordinary exchange stays with
    // the lists entered above.
    if (o_.vrsta == VrstaIzvozaPOS::ServerPOSPrazna)
        for (const char* t :
             {"RadneOrganizacije", "FakturiranjePoslovneJedinice", "KontniPlan", "PorezneKnjige",
              "FakturiranjeDokumenti", "FakturiranjeZaglavlja", "FakturiranjeStavke"})
            if (postoji(QString::fromLatin1(t)))
                lista.DajSveVezneTablice(QString::fromLatin1(t));
    // The final order is the one ListaTablica gives, not that of the lists above. The member keeps
    // it after the run, and every unit's package goes through the same tables.
    tablice = lista.Tablice();
    if (tablice.isEmpty())
        throw EPaket(QStringLiteral("Nema podataka za izvoz."));

    const QString ext = RijecFormata(o_.xml);
    // The trailing slash is part of the value: the file names below are appended to it directly.
    const QString W = QDir(o_.radnaMapa).absolutePath() + '/';
    // Filling an empty database counts as a direction to the till as well, so it shares the
    // "naPOS" mask, the pair of date columns and the package name with the ordinary export from
    // the server.
    const bool naPOS = o_.vrsta != VrstaIzvozaPOS::POSServer;
    PripremiRadnuMapu(W, ext, naPOS ? QStringLiteral("naPOS*.zip") : QStringLiteral("saPOS*.zip"));
    const QString ro = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    ado::TADOQuery jedinice;
    jedinice.SetConnection(&conn_);
    // Units without an export mark, null or empty, are left out because the mark becomes part of
    // the package's name. The chosen unit must still belong to the entity; otherwise the query is
    // empty and no package is made.
    jedinice.SQL.SetText("SELECT ID, Oznaka, OznakaDatotekeIzvoza, KlijentPrimio, ServerPrimio FROM "
                         "FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                         ro + " AND COALESCE(OznakaDatotekeIzvoza, '') <> ''" +
                         (o_.poslovnaJedinicaID.isEmpty()
                              ? QString()
                              : " AND ID = " + funkcije::KljucLiteral(o_.poslovnaJedinicaID)) +
                         " ORDER BY Naziv");
    jedinice.Open();
    QStringList paketi;
    for (; !jedinice.Eof(); jedinice.Next()) {
        const QString pjID = jedinice.FieldByName("ID").AsString();
        const QString pj = funkcije::KljucLiteral(pjID);
        const QString oznaka = jedinice.FieldByName("OznakaDatotekeIzvoza").AsString();
        labela(QStringLiteral("Izvoz podataka za PJ ") + oznaka);
        // The export mark names the package: letters, digits and "-" only.
        if (!JeCistoIme(QString(oznaka).replace('-', '_')))
            throw EPaket(QString::fromUtf8("Oznaka datoteke izvoza poslovne jedinice ") +
                         jedinice.FieldByName("Oznaka").AsString() + QString::fromUtf8(" nije ispravna."));
        // The boundary for the till's documents is today unless an unclosed day is found below.
        QString granica =
            shell::SQLDatumVrijeme(QDateTime(o_.danas, QTime(0, 0)), QStringLiteral("00:00:00"));
        if (o_.vrsta == VrstaIzvozaPOS::POSServer && o_.doPrvogNezakljucenogDatuma &&
            postoji("POSBlagajnaStatusiBlagajne")) {
            // The boundary is the day before the earliest till day not yet closed; a null mark
            // counts as unclosed. If 8 and 9 May are open, MIN gives 8 May and the boundary
            // becomes 7 May, so documents of days still being worked on wait for the next export.
            // When all days are closed MIN returns null and today remains.
            const QVariant d = conn_.ExecuteScalar("SELECT MIN(Datum) - interval '1 day' FROM "
                                                   "POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = " +
                                                   pj + " AND ISNULL(Zakljucena, 0) = 0");
            if (!d.isNull() && d.isValid())
                granica = shell::SQLDatumVrijeme(QDateTime(d.toDateTime().date(), QTime(0, 0)),
                                                 QStringLiteral("00:00:00"));
        }
        // The sending side writes its own "sent" column but counts changes from the other side's
        // "received" column. Nothing here writes the latter, so as long as it stays the same a
        // repeated export starts from the same date and takes the same changes again instead of
        // skipping them.
        const QString pecat = naPOS ? QStringLiteral("ServerPoslao") : QStringLiteral("KlijentPoslao");
        const QVariant zadnjiV = jedinice.FieldByName(naPOS ? "KlijentPrimio" : "ServerPrimio").Value();
        // A unit that has never confirmed a receipt starts from 1 January 2000, in effect with
        // everything. Otherwise only the day is kept: a receipt on 5 May at 14:30 gives 5 May, so
        // changes made that day before the receipt are sent once more rather than ones after it
        // being missed.
        const QDate zadnji = zadnjiV.isNull() ? QDate(2000, 1, 1) : zadnjiV.toDateTime().date();
        // The stamp is written before the tables are read, so the row of the unit that goes into
        // the package already carries the new date. Moved below the loop, the package would hold
        // the date of the previous export.
        framework::Izvrsi(conn_,
                          "UPDATE FakturiranjePoslovneJedinice SET " + pecat + " = :d WHERE ID = " + pj,
                          {{"d", QDateTime(o_.danas, QTime(0, 0))}});
        const QString zadnjiL =
            shell::SQLDatumVrijeme(QDateTime(zadnji, QTime(0, 0)), QStringLiteral("00:00:00"));
        // The predefined columns never apply to an empty database, which gets the readable columns
        // of each table.
        const bool sKolonama = o_.samoPredefiniraneKolone && o_.vrsta != VrstaIzvozaPOS::ServerPOSPrazna;
        for (const QString& T : tablice) {
            labela(QStringLiteral("Izvoz tablice ") + T + QStringLiteral("..."));
            // The file names do not contain the unit, so every round writes to the same places.
            // Removing all three variants first keeps a file of the previous unit or an earlier
            // run out of this unit's archive.
            for (const QString& kraj : {QString(), QStringLiteral("_ID"), QStringLiteral("_IDSvi")})
                QFile::remove(W + T + kraj + '.' + ext);
            const QStringList kolone = sKolonama ? KoloneIzvozaPOS(T, o_.kontniPlan) : QStringList();
            // The table's definition is made from the same columns as its query and is kept in the
            // list, which is written to the folder only after the loop. ZapisiListuTablica must
            // therefore stay behind the last table.
            lista.PostaviSQLZaCreateTable(T, FormirajSQLZaCreateTable(conn_, T, kolone));
            const QString upit = upitTablice(T, ro, pj, zadnjiL, granica, kolone);
            IzveziTablicu(conn_, "SELECT " + upit, T, W, ext);
            // Cuts the column list off the same query and puts only the ID in its place. For
            // Valute without conditions, "Valute.ID, Valute.Naziv FROM Valute" becomes "SELECT
            // Valute.ID FROM Valute". The ID is qualified by the table because the joined tables
            // have an ID too.
            IzveziTablicu(conn_, "SELECT " + T + ".ID" + upit.mid(upit.indexOf(QLatin1String(" FROM "))),
                          T + "_ID", W, ext);
            // Besides the IDs of the exported rows, the export from server to till also carries
            // all the IDs of the table, without a condition on unit, server or date. The other two
            // kinds do not write this file.
            if (o_.vrsta == VrstaIzvozaPOS::ServerPOS)
                IzveziTablicu(conn_, "SELECT " + T + ".ID FROM " + T, T + "_IDSvi", W, ext);
        }
        ZapisiListuTablica(conn_, lista, W, ext);
        labela(QString::fromUtf8("Sažimanje podataka za PJ: ") + jedinice.FieldByName("Oznaka").AsString() +
               "...");
        // The name is built by the till import's own function, so that both sides agree on it. It
        // depends on the direction, the mark, the entity and the unit, which keeps the packages of
        // different units apart in the one folder.
        const QString P =
            pos::uvoz::NazivPaketa(naPOS ? pos::uvoz::VrstaUvoza::NaPOS : pos::uvoz::VrstaUvoza::SaPOS,
                                   oznaka, o_.radnaOrganizacijaID, pjID);
        // Only a package for which Zapakiraj returned true is reported; otherwise the loop goes on
        // to the next unit without an error.
        if (Zapakiraj(W, ext, W + P))
            paketi << P;
    }
    return paketi;
}

} // namespace razmjena
