/*
 * Builds and runs the tabbed window that maintains the document kinds in FakturiranjeDokumenti,
 * narrowed to the classes of the calling module where that module has its own class column. One
 * field table yields both the bound controls and the column list of the main query. The status and
 * item order combos and the four text memos are not bound: they are filled on scroll, insert and
 * cancel, and copied into the record just before it is posted. FormShow settles from the user's
 * rights what may be edited, and the dataset events then refuse, lock or check each change.
 */
#include "masterdata/TfrmSkladisnoDokumenti.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Upiti.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaVrsteDokumenta.h"
#include "masterdata/TfrmRTF2HTMLEditor.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace masterdata {

namespace {

// The names with a colon in these queries, :RO here and :MODUL or the :KLASA_ ones in the field
// table, are keys that the constructor puts in stranice_.Zamjene. A new key used in the table
// needs an entry there before the fields are bound.
const char* const kJediniceSubjekta = "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                      "RadnaOrganizacijaID = :RO ORDER BY Naziv";
const char* const kSviDokumenti = "SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv";
// %1 takes a ready list of quoted class names, which klase() builds. The kinds are found by the
// name of their class, so renaming a class in the database empties the lists that ask for the old
// name.
const char* const kVrsteDokumenataPoKlasi = "SELECT D.ID, D.Oznaka, D.Naziv FROM FakturiranjeDokumenti D "
                                            "JOIN FakturiranjeKlaseDokumenata K ON K.ID = "
                                            "D.KlasaID WHERE K.Naziv IN (%1) ORDER BY D.Naziv";
// Sorts by the first run of digits in Oznaka taken as a number, so P2 comes before P10, which a
// plain text sort would reverse. A process without digits gives null and goes to the end, and
// Naziv settles the order between equal numbers.
const char* const kProcesi = "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovniProcesi ORDER BY "
                             "NULLIF(substring(Oznaka from '[0-9]+'), '')::integer NULLS LAST, Naziv";
const char* const kERacunVrste = "SELECT ID, Oznaka, Opis FROM eRacunVrsteDokumenata ORDER BY "
                                 "NULLIF(substring(Oznaka from '[0-9]+'), '')::integer NULLS LAST";

// The kind's fields, page by page (the direction flags are placed in their own group).
const Polje kPoljaVrste[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Oznaka", "Oznaka:"},
    {"Općenito", "KlasaID", "Klasa:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjeKlaseDokumenata :MODUL "
     "ORDER BY Naziv"},
    {"Općenito", "Pozitivan", "Dokument je inicijalno pozitivan", Vrsta::Zastavica},
    {"Općenito", "UnosiSeIznos", "Unosi se iznos dokumenta", Vrsta::Zastavica},
    {"Općenito", "RacuniZaPredujam", "Dokument za predujam", Vrsta::Zastavica},
    {"Općenito", "PoslovnaJedinicaID", "Ograniči ovaj dokument na ovu poslovnu jedinicu:", Vrsta::Lookup,
     kJediniceSubjekta, "Naziv", "Oznaka"},
    {"Nabava", "InterniPrijemniList", "Interni prijemni list / međuskladišnjica ulaza", Vrsta::Zastavica},
    {"Nabava", "NabavnaCijenaDokumentaJePlanskaCijena",
     "Vlastiti proizvodi - Nabavna cijena dokumenta je planska cijena", Vrsta::Zastavica},
    {"Nabava", "DokumentJeKomisioniPrijemniList", "Dokument je komisioni prijemni list / primka",
     Vrsta::Zastavica},
    {"Nabava", "NeAzurirajCijenuUProdajnomCjeniku", "Ne ažuriraj cijenu u prodajnom cjeniku",
     Vrsta::Zastavica},
    {"Nabava", "NabavaNeInicijalizirajDobavljacaURobi",
     "Ne ažuriraj inicijalnog dobavljača u matičnim podacima robe", Vrsta::Zastavica},
    {"Nabava", "ZaRepromaterijalNeIzracunavajProdajnuCijenu",
     "Za repromaterijal ne izračunavaj prodajnu cijenu u Prijemnom listu", Vrsta::Zastavica},
    {"Nabava", "NabavnaCijenaTemeljemProsjecnogRUCa", "Nabavna cijena se utvrđuje temeljem prosječnog RUC-a",
     Vrsta::Zastavica},
    {"Nabava|Generiranje dokumenta zaduženja kod internih prijenosnica:",
     "GeneriranjeNovogDokumentaDefPoslovnaJedinicaID", "Inicijalna poslovna jedinica:", Vrsta::Lookup,
     kJediniceSubjekta, "Naziv", "Oznaka"},
    {"Nabava|Generiranje dokumenta zaduženja kod internih prijenosnica:",
     "GeneriranjeNovogDokumentaDefDokumentID", "Inicijalni dokument:", Vrsta::Lookup, kSviDokumenti, "Naziv",
     "Oznaka"},
    {"Prodaja", "GeneriranjeRacunaPoOtpremnicama", "Sudjeluje u generiranju računa po otpremnicama",
     Vrsta::Zastavica},
    {"Prodaja", "InternaPrijenosnica", "Interna prijenosnica / međuskladišnjica izlaza", Vrsta::Zastavica},
    {"Prodaja", "Izdatnica", "Izdatnica", Vrsta::Zastavica},
    {"Prodaja", "IzdatnicaOtpremnica", "Otpremnica", Vrsta::Zastavica},
    {"Prodaja", "PovratnicaOdKupaca", "Povratnica od kupaca", Vrsta::Zastavica},
    {"Prodaja", "PrikazUPOSBlagajni", "Prikaži ovu vrstu dokumenata u POS blagajni", Vrsta::Zastavica},
    {"Prodaja", "ProdajaNeUlaziUAnalizuProdaje", "Dokument ne sudjeluje u pregledu i analizi prodaje",
     Vrsta::Zastavica},
    {"Prodaja", "InicijalniObracunPDVaID", "Način obračuna PDV-a:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeObracuniPDVa ORDER BY Oznaka", "Naziv", "Oznaka"},
    {"Prodaja", "PorezNijeUCijeni", "Porez nije u cijeni", Vrsta::Zastavica},
    {"Prodaja", "PorezJeUCijeni", "Porez je u cijeni", Vrsta::Zastavica},
    {"Prodaja", "Neoporezivo", "Neoporezivo", Vrsta::Zastavica},
    {"Prodaja|Generiranje dokumenta prodaje:", "GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID",
     "Inic.posl.jed.:", Vrsta::Lookup, kJediniceSubjekta, "Naziv", "Oznaka"},
    {"Prodaja|Generiranje dokumenta prodaje:", "GeneriranjeDokumentaProdajeDefDokumentID",
     "Inic.dokument:", Vrsta::Lookup, kSviDokumenti, "Naziv", "Oznaka"},
    {"Prodaja", "NeInicijalizirajOpis", "Ne inicijaliziraj opis dokumenta", Vrsta::Zastavica},
    {"Prodaja", "NeInicijalizirajNapomenu", "Ne inicijaliziraj napomenu dokumenta", Vrsta::Zastavica},
    {"Prodaja", "NeInitOpisStavke", "Ne inicijaliziraj opis uz stavku", Vrsta::Zastavica},
    {"Prodaja", "NeKontrolirajPostavkeDokumenta", "Ne kontroliraj postavke dokumenta", Vrsta::Zastavica},
    {"Prodaja|Dodatno:", "NeProvjeravajProdajuIspodNabavneCijene",
     "Ne provjeravaj prodaju ispod nabavne cijene", Vrsta::Zastavica},
    {"Prodaja|Dodatno:", "CijenaSRabatom", "Dohvati cijenu iz prodajnog cjenika sa uključenim rabatom",
     Vrsta::Zastavica},
    {"Prodaja|Dodatno:", "NeInitDatumValute", "Ne inicijaliziraj datum valute", Vrsta::Zastavica},
    {"Proizvodnja", "ZapisnikOProizvodnji", "Zapisnik o proizvodnji:", Vrsta::Zastavica},
    {"Proizvodnja", "PoslovnaJedinicaRepromaterijalaID", "Poslovna jedinica:", Vrsta::Lookup,
     kJediniceSubjekta, "Naziv", "Oznaka"},
    {"Proizvodnja", "IzdatnicaRepromaterijala", "Izdatnica repromaterijala:", Vrsta::Zastavica},
    {"Proizvodnja", "IzdatnicaRepromaterijalaID", "Izdatnica repromaterijala:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti WHERE isnull(IzdatnicaRepromaterijala, 0) = 1 AND "
     "isnull(Izlazni, 0) = 1 AND isnull(Potrazni, 0) = 1 ORDER BY Naziv",
     "Naziv", "Oznaka"},
    {"Proizvodnja", "NarudzbenicaProizvodnjiID", "Narudžbenica proizvodnji:", Vrsta::Lookup, ":KLASA_NP",
     "Naziv", "Oznaka"},
    {"Proizvodnja", "DostavnicaOtpremnicaProizvodnjeID", "Dostavnica/otpremnica proizvodnje:", Vrsta::Lookup,
     ":KLASA_DOP", "Naziv", "Oznaka"},
    {"Proizvodnja", "ProizvodnjaDokumentZaduzenjaID", "Dokument zaduženja za vl. proizvode:", Vrsta::Lookup,
     ":KLASA_DZ", "Naziv", "Oznaka"},
    {"Proizvodnja", "UnoseSeKomadi", "Unos komada na dokumentima: ", Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "DozvoljeniPovrat", "Dozvoljeni povrat",
     Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "OtpadPripreme", "Otpad pripreme",
     Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "OtpadSkladistenja", "Otpad skladištenja",
     Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "NarudzbeniceProizvodnje",
     "Narudžbenice proizvodnje", Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "StornoNarudzbeniceProizvodnje",
     "Storno narudžbenice proizvodnje", Vrsta::Zastavica},
    {"Proizvodnja|Postavke kod ispisa analize proizvodnje", "InternoZaduzenje", "Interno zaduženje",
     Vrsta::Zastavica},
    {"Servis|Postavke dokumenata servisa:", "InterniRadniNalog", "Interni radni nalog", Vrsta::Zastavica},
    {"Fiskalizacija", "FiskalnaOznakaBlagajne", "Fiskalna oznaka blagajne:"},
    {"Fiskalizacija", "UvijekIdentificirajDjelatnika", "Uvijek identificiraj djelatnika:", Vrsta::Zastavica},
    {"Fiskalizacija", "NeRadiBackup", "Ne radi zaštitu podataka:", Vrsta::Zastavica},
    {"Fiskalizacija", "FiskalizirajKaoPrateciDokument",
     "Fiskaliziraj kao prateći dokument:", Vrsta::Zastavica},
    {"Fiskalizacija", "NeIspisujFiskalniQrKodNaPosPrinteru",
     "Ne ispisuj fiskalni QR kod na POS-u:", Vrsta::Zastavica},
    {"Fiskalizacija", "IspisiHtmlNaPosPrinter", "Ispiši HTML na POS printer:", Vrsta::Zastavica},
    {"Fiskalizacija", "ProdajaPologBlagajneEUR", "Iznos pologa blagajne:"},
    {"Fiskalizacija", "OmogucenaProdajaNaTransakcijski",
     "Omogući prodaju na transakcijski:", Vrsta::Zastavica},
    {"Fiskalizacija", "InicTransakcijskiNacinPlacanja",
     "Inic. transakcijski način plaćanja:", Vrsta::Zastavica},
    {"Fiskalizacija|eRačun:", "PoslovniProcesID", "Poslovni proces:", Vrsta::Lookup, kProcesi, "Naziv",
     "Oznaka"},
    {"Fiskalizacija|eRačun:", "eRacunVrstaDokumentaID", "eRacun vrsta dok:", Vrsta::Lookup, kERacunVrste,
     "Opis", "Oznaka"},
    {"Fiskalizacija|eRačun:", "eRacunStornoPoslovniProcesID", "Storno poslovni proces:", Vrsta::Lookup,
     kProcesi, "Naziv", "Oznaka"},
    {"Fiskalizacija|eRačun:", "eRacunStornoVrstaDokumentaID", "Storno eRn vrsta dok:", Vrsta::Lookup,
     kERacunVrste, "Opis", "Oznaka"},
    {"Fiskalizacija|eRačun:", "FiskalizacijaF2", "Fiskalizacija F2.0", Vrsta::Zastavica},
    {"Fiskalizacija|eRačun:", "SlanjePDFPriloga", "Slanje PDF priloga", Vrsta::Zastavica},
    {"Komisija", "DokumentKomisija", "Dokument se pojavljuje isključivo kod prodaje robe u komisiji",
     Vrsta::Zastavica},
    {"Ispis", "IspisGrupiranjeUKnjiziPopisa", "Grupiranje stavaka po datumu i dokumentu u Knjizi popisa",
     Vrsta::Zastavica},
    {"Ispis", "IspisPrikazUKoloniPotrazujeUKnjiziPopisa", "U Knjizi popisa prikazuje se u koloni Potražuje",
     Vrsta::Zastavica},
    {"Ispis", "IspisRobaOznaka", "Ispiši oznaku artikla", Vrsta::Zastavica},
    {"Ispis", "IspisRobaBarCode", "Ispiši bar code artikla", Vrsta::Zastavica},
    {"Ispis", "IspisRobaKataloskaOznaka", "Ispiši katalošku oznaku artikla", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujOpis1", "Ne ispisuj Opis 1 artikla", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujOpis2", "Ne ispisuj Opis 2 artikla", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujNaziv2Robe", "Ne ispisuj Naziv 2 artikla", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujNaziv3Robe", "Ne ispisuj Naziv 3 artikla", Vrsta::Zastavica},
    {"Ispis", "IspisUkljuciXMLShemeERacun", "Uključi ispis xml sheme (eRačun)", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujLogotip", "Ne ispisuj logotip i zaglavlje", Vrsta::Zastavica},
    {"Ispis", "IspisNaEngleskom", "Ispiši dokument na engleskom", Vrsta::Zastavica},
    {"Ispis", "IspisStavakaNaNovojStranici", "Ispiši stavke na novoj stranici", Vrsta::Zastavica},
    {"Ispis", "IspisiSlikuPodnozjaRacuna", "Ispiši sliku podnožja računa", Vrsta::Zastavica},
    {"Ispis", "IspisValutaKonverzija", "Ispiši tečaj i valutu konverzije pod Ukupno", Vrsta::Zastavica},
    {"Ispis", "IspisStavkeValutaKonverzija", "Ispiši stavku u valuti konverzije", Vrsta::Zastavica},
    {"Ispis", "IspisRobaSlike", "Ispiši sliku artikla", Vrsta::Zastavica},
    {"Ispis", "IspisNeIspisujKPD", "Ne ispisuj Naziv i Oznaku KPDa artikla", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "BrojRedovaRazmakaIspodAdreseNaRacunu",
     "Broj redova razmaka ispod adrese na računu:"},
    {"Ispis|Ispis dokumenata prodaje:", "IspisGrupiranjePoStavkamaICijeni",
     "Grupiranje stavaka po osnovi istog artikla i cijene", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisKontaktPodataka",
     "Ispiši kontakt podatke kupca / adresu dostave", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisKolicinaBezIznosa", "Ispiši samo količine bez iznosa",
     Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisNeIspisujVezneDokumente", "Ne ispisuj vezne dokumente",
     Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisPDF417koda", "Ispis PDF417 koda", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisQRkoda", "Ispis QR koda", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisNeIspisujMasuUzStavku", "Ne ispisuj masu uz stavku",
     Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata prodaje:", "IspisCijeneBezPDVa", "Ispiši cijene bez PDV-a", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata nabave:", "NabavaIspisSamoKolicineBezIznosa",
     "Nabava: ispiši samo količine bez iznosa", Vrsta::Zastavica},
    {"Ispis|Ispis dokumenata nabave:", "NabavaIspisSamoNabavneCijene", "Ispiši samo nabavnu cijenu",
     Vrsta::Zastavica},
    {"Dodatne Opcije|Ispis računa:", "QrCodePodnozjePosRnData", "Data:"},
    {"Dodatne Opcije|Ispis računa:", "QrCodePodnozjePosRnTekst", "Tekst:"},
    {"Dodatne Opcije|Ispis računa:", "TekstPodnozjaIspisiNaNovojStranici",
     "Tekst podnožja ispiši na novoj stranici", Vrsta::Zastavica},
    {"Dodatne Opcije|Ispis računa:", "TekstPodnozjaIspisiIspodZaglavlja",
     "Tekst podnošja ispiši ispod zaglavlja dokumenta", Vrsta::Zastavica},
};

// The direction flags, in the group "Vrsta:".
const char* const kSmjer[][2] = {{"Ulazni", "Ulazni dokument"},
                                 {"Izlazni", "Izlazni dokument"},
                                 {"Dugovni", "Dugovni dokument"},
                                 {"Potrazni", "Potražni dokument"}};

// The initial texts, each edited as HTML.
const char* const kTekstoviVrste[][2] = {
    {"TekstZaglavlja", "Inicijalni tekst zaglavlja:"},
    {"TekstPodnozja", "Inicijalni tekst podnožja:"},
    {"TekstZaglavljaEngleski", "Inicijalni tekst zaglavlja na Engleskom:"},
    {"TekstPodnozjaEngleski", "Inicijalni tekst podnožja na Engleskom:"}};

// These texts are both what the combo shows and what the column IspisPoredakStavaka stores:
// qMainBeforePost writes the chosen text and UcitajTekstove looks it up again by exact match. If
// one is reworded here, kinds saved with the old wording no longer match and show the blank first
// item.
const char* const kPoredakStavaka[] = {"Redni broj", "Oznaka klasifikatora, naziv robe, redni broj",
                                       "Naziv robe, redni broj", "Oznaka robe, redni broj",
                                       "Kataloška oznaka robe, redni broj"};

// An empty flag among these is stored as false.
const char* const kLazneAkoPrazne[] = {"InterniPrijemniList",
                                       "DokumentJeKomisioniPrijemniList",
                                       "NeAzurirajCijenuUProdajnomCjeniku",
                                       "ZaRepromaterijalNeIzracunavajProdajnuCijenu",
                                       "NabavnaCijenaDokumentaJePlanskaCijena",
                                       "Ulazni",
                                       "Izlazni",
                                       "Dugovni",
                                       "Potrazni"};

// The column of FakturiranjeKlaseDokumenata that makes a class the module's.
QString zastavicaModula(const QString& modul) {
    // The result goes into SQL as a column name without quotes. This module is the one whose
    // column is spelled differently from its name, and the name holds a letter outside Latin-1, so
    // it needs a QStringLiteral while the names below can use QLatin1String.
    if (modul == QStringLiteral("Skladišno poslovanje"))
        return "Skladisno";
    // For these three the name of the module is also the name of the column. Because the returned
    // text becomes part of a query, only names compared here are let through, not whatever the
    // caller passed.
    if (modul == QLatin1String("Prodaja") || modul == QLatin1String("Nabava") ||
        modul == QLatin1String("Proizvodnja"))
        return modul;
    // An empty result means no restriction: the constructor then leaves out the WHERE parts, and
    // the window lists the kinds and classes of all modules.
    return {};
}

// Makes the query behind one of the :KLASA_ keys. For example, the names Prodaja and Računi become
// the condition K.Naziv IN ('Prodaja', 'Računi'). The list must hold at least one name, since an
// empty IN () is not valid SQL.
QString klase(std::initializer_list<const char*> nazivi) {
    QStringList s;
    for (const char* n : nazivi)
        s << rtl::QuotedStr(QString::fromUtf8(n));
    return QString::fromLatin1(kVrsteDokumenataPoKlasi).arg(s.join(", "));
}

// What a user who may only read the kinds is told.
const char* const kSamoPregledVrsta =
    "Vrste dokumenata mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
    "podataka: ovdje ih možete samo pregledati.";

const char* const kPomocFiskalneOznake =
    "OZNAKU POPUNJAVAJU SAMO OBVEZNICI FISKALIZACIJE\r\nKOJI IZDAJU GOTOVINSKE RAČUNE PREKO MODULA "
    "PRODAJA.\r\n"
    "------------------------------------------------------------------------------------\r\n"
    "Fiskalna oznaka blagajne/naplatnog uređaja\r\nje broj između 1 i 999.\r\nZa obveznike fiskalizacije je "
    "obavezna.\r\n\r\nPreporuka je za POS 1 dodijeliti oznaku 101, za POS 2 oznaku 201...\r\n\r\n"
    "U slučaju kvara i potrebe otvaranja nove blagajne, \r\noznaka 101 se treba promijeniti u 102, \r\n"
    "što znači da je to druga prijava te iste blagajne.";

} // namespace

// Tells whether the name and the class of the current kind may be changed: yes for a holder of the
// right Postavke, otherwise only if the pair of class name and kind name is not a protected one.
// It reads the values in the record at the time of the call, so it has to run before the user
// types; qMainBeforeEdit calls it at that point. The dataset must already have a connection.
bool SmijeMijenjatiNazivIKlasu(ado::TADOQuery& d) {
    ado::TADOConnection& conn = *d.Connection();
    const QString klasa = conn.ExecuteScalar("SELECT Naziv FROM FakturiranjeKlaseDokumenata WHERE ID = " +
                                             funkcije::GuidLiteral(d.FieldByName("KlasaID").AsString()))
                              .toString();
    return ImaPravo(conn, "Postavke") ||
           !PravilaVrsteDokumenta::ZasticenaVrsta(klasa, d.FieldByName("Naziv").AsString());
}

// Locks or frees the two fields at both levels: the control is greyed, and the field itself is
// made read-only so that no other path can write it. A form without one of the controls is
// accepted, and the field is still locked. The lock stays on the dataset, not on the record, so
// whoever sets it must lift it when the edit ends.
void OmoguciNazivIKlasu(QWidget& forma, ado::TADOQuery& d, bool omoguci) {
    for (const char* ime : {"edtNaziv", "edtKlasaID"})
        if (auto* w = forma.findChild<QWidget*>(ime))
            w->setEnabled(omoguci);
    for (const char* polje : {"Naziv", "KlasaID"})
        d.FieldByName(polje).SetReadOnly(!omoguci);
}

TfrmSkladisnoDokumenti::TfrmSkladisnoDokumenti(QWidget* owner, const QString& modul,
                                               const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID), stranice_(this, pcUnos) {
    setObjectName("frmSkladisnoDokumenti");
    SetCaption("Dokumenti");
    UseTransactions = true;
    const QString zastavica = zastavicaModula(modul);
    // For the module Nabava this is WHERE isnull(Nabava, 0) = 1, so a class whose flag is null
    // does not belong to the module. The same text limits both the lookup of classes and the main
    // query, which keeps the two in step.
    const QString uvjetKlase = zastavica.isEmpty() ? QString() : "WHERE isnull(" + zastavica + ", 0) = 1";
    // The replacements have to be in place before stranice_.Vezi gets the table whose queries
    // contain these keys.
    stranice_.Zamjene.insert(":RO", funkcije::GuidLiteral(RadnaOrganizacijaID));
    stranice_.Zamjene.insert(":MODUL", uvjetKlase);
    stranice_.Zamjene.insert(":KLASA_NP", klase({"Narudžbenice proizvodnji"}));
    stranice_.Zamjene.insert(":KLASA_DOP", klase({"Prodaja", "Računi"}));
    stranice_.Zamjene.insert(":KLASA_DZ", klase({"Primke po prodajnoj cijeni", "Prijemni list"}));
    // The column list is put together from the same tables that make the controls, so a new entry
    // in one of them is also selected without a change here. A column handled only in code, such
    // as the status or the item order, has to be added by hand to the last part.
    QString stupci = Stupci(kPoljaVrste);
    for (const auto& s : kSmjer)
        stupci += QStringLiteral(", ") + s[0];
    for (const auto& t : kTekstoviVrste)
        stupci += QStringLiteral(", ") + t[0];
    stupci +=
        ", InitStatusPoslovnogPartnera, IspisPoredakStavaka, InsertTime, InsertUser, UpdateTime, UpdateUser";
    // With a module column the kinds are chosen through their class, and a kind with no class is
    // then left out, because null never matches an IN list. Without one, every kind is read.
    qMain->SQL.SetText(
        "SELECT " + stupci + " FROM FakturiranjeDokumenti" +
        (zastavica.isEmpty()
             ? QString()
             : " WHERE KlasaID IN (SELECT ID FROM FakturiranjeKlaseDokumenata " + uvjetKlase + ")") +
        " ORDER BY Naziv");
    stranice_.Dodaj("Općenito", tsOpcenito);
    // The order of the items comes first on its page, the receipt's QR code under its heading.
    QWidget* poredakStavaka = stranice_.Grupa("Dodatne Opcije|Poredak stavaka za ispis:");
    qobject_cast<QFormLayout*>(stranice_.Grupa("Dodatne Opcije|Ispis računa:")->layout())
        ->addRow(new QLabel("Podatak za formiranje nefiskalnog QR koda na POS računu:"));
    QWidget* zaduzenjeServisa = stranice_.Grupa("Servis|Generiranje dokumenta zaduženja kod radnih naloga:");
    stranice_.Vezi(dsMain, kPoljaVrste);
    // The initial document of a generated charge is the purchasing page's column, shown again here.
    Lookup(zaduzenjeServisa, dsMain, "GeneriranjeNovogDokumentaDefDokumentID",
           "Inicijalni dokument:", {kSviDokumenti, "Naziv", "Oznaka"})
        ->setObjectName("edtServisGeneriranjeNovogDokumentaDefDokumentID");
    // These controls are found by the name they get when the table is bound, edt plus the column,
    // so the lines must stay after Vezi. The same holds for the help texts and the check box
    // handlers further down: a column renamed in the table must be renamed there too.
    UzPolje(findChild<QWidget*>("edtProdajaPologBlagajneEUR"), new QLabel("eura"));
    findChild<QLineEdit*>("edtFiskalnaOznakaBlagajne")->setMaxLength(20);

    gbVrsta = Row(tsOpcenito, new QGroupBox("Vrsta:", tsOpcenito));
    gbVrsta->setObjectName("gbVrsta");
    auto* vrsta = new QHBoxLayout(gbVrsta);
    for (const auto& s : kSmjer) {
        auto* c = new framework::TDBCheckBox(QString::fromUtf8(s[1]), gbVrsta);
        c->setObjectName(QStringLiteral("chk") + s[0]);
        c->SetDataSource(dsMain);
        c->SetDataField(s[0]);
        vrsta->addWidget(c);
    }
    // The directions stay closed until FormShow has asked whether the user owns the database.
    // After that an existing kind opens them only to the owner, and a new one to whoever may
    // insert.
    gbVrsta->setEnabled(false);

    QWidget* statusi = stranice_.Stranica("Statusi");
    cmbStatus = Row(statusi, new QComboBox(statusi));
    cmbStatus->setObjectName("cmbStatus");
    cmbStatus->setToolTip("Status:");
    // The signal activated comes only from a choice made by the user, not from setCurrentIndex.
    // Loading a record into this combo or into the one for the item order therefore cannot start
    // an edit.
    connect(cmbStatus, &QComboBox::activated, this, [this] { UrediUnos(); });

    auto* poredak = new QComboBox(poredakStavaka);
    qobject_cast<QFormLayout*>(poredakStavaka->layout())->addRow("Kolone:", poredak);
    poredak->setObjectName("cmbIspisPoredakStavaka");
    connect(poredak, &QComboBox::activated, this, [this] { UrediUnos(); });
    // The blank item at index 0 stands for no chosen order. UcitajTekstove falls back to it, so it
    // must remain first.
    poredak->addItem(QString());
    for (const char* p : kPoredakStavaka)
        poredak->addItem(QString::fromUtf8(p));

    QWidget* ispis = stranice_.Stranica("Inicijalni ispis");
    for (const auto& t : kTekstoviVrste) {
        auto* g = Row(ispis, new QGroupBox(QString::fromUtf8(t[1]), ispis));
        auto* red = new QHBoxLayout(g);
        auto* memo = new QPlainTextEdit(g);
        memo->setObjectName(QStringLiteral("mem") + t[0]);
        memo->setMaximumHeight(70);
        auto* html = new QPushButton("HTML", g);
        html->setObjectName(QStringLiteral("btnHtml") + t[0]);
        red->addWidget(memo);
        red->addWidget(html);
        Tekstovi.emplace_back(QString::fromLatin1(t[0]), memo);
        // Unlike activated, textChanged is also emitted when the code itself sets the text.
        // UcitajTekstove raises ucitavanje_ for that reason; without it, merely moving to another
        // kind would put it into edit mode.
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { UrediUnos(); });
        framework::On(html, &QPushButton::clicked, this, [this, memo] {
            // The record is put into edit mode before the editor opens, so that nobody writes a
            // long text only to learn that the kind may not be changed. The state is tested a
            // second time because the call to Edit can end without the dataset being in an edit
            // mode.
            if (!ado::InEditModes(qMain->State())) {
                qMain->Edit();
                if (!ado::InEditModes(qMain->State()))
                    return;
            }
            const QString rezultat = UrediHtml(this, memo->toPlainText());
            // An empty result leaves the memo as it was. A text can still be emptied by deleting
            // it in the memo itself.
            if (!rezultat.isEmpty())
                memo->setPlainText(rezultat);
        });
    }

    PomocNatpisa(findChild<QWidget*>("edtFiskalnaOznakaBlagajne"), kPomocFiskalneOznake);
    PomocNatpisa(findChild<QWidget*>("chkUvijekIdentificirajDjelatnika"),
                 "Ako je uključeno, pri otvaranju svakog gotovinskog računa\r\n"
                 "uvijek će se tražiti izbor djelatnika.");
    PomocNatpisa(findChild<QWidget*>("edtBrojRedovaRazmakaIspodAdreseNaRacunu"),
                 "Broj redova razmaka ispod adrese na računu\r\n"
                 "--------------------------------------------------------------------\r\n"
                 "Ako se dokument dostavlja u kovertama s oknom za adresu,\r\n"
                 "ova opcija omogućuje da se ispod adrese stave prazni redovi\r\n"
                 "kako se neki podaci o kupcu (OIB, MB, telefon, e-mail i sl.)\r\n"
                 "ne bi vidjeli u tom okviru");
    auto* pomoc = Row(stranice_.Stranica("Fiskalizacija"), new QPushButton("?"));
    pomoc->setObjectName("btnPomocFiskalizacija");
    pomoc->setToolTip("Pregled postavki za fiskalizaciju");
    framework::On(pomoc, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(funkcije::DohvatiPomocZaFiskalizaciju()); });
    // The box shows the stored value but is not open to clicks, and nothing else here enables it.
    // The column still takes part in the check before saving.
    if (auto* prateci = findChild<QWidget*>("chkFiskalizirajKaoPrateciDokument"))
        prateci->setEnabled(false);
    // The two purchasing print options exclude each other.
    for (const auto& [ovaj, drugi] :
         {std::pair{"NabavaIspisSamoNabavneCijene", "NabavaIspisSamoKolicineBezIznosa"},
          std::pair{"NabavaIspisSamoKolicineBezIznosa", "NabavaIspisSamoNabavneCijene"}})
        framework::On(findChild<framework::TDBCheckBox*>(QStringLiteral("chk") + ovaj), &QCheckBox::clicked,
                      this, [this, ovaj = ovaj, drugi = drugi] {
                          // Ticking one option writes 0 into the other, while unticking writes
                          // nothing, so both can be off but a click cannot leave both on. The
                          // names are captured with initialisers because a C++17 lambda cannot
                          // capture structured bindings directly.
                          if (ado::InEditModes(qMain->State()) && qMain->FieldByName(ovaj).AsInteger() == 1)
                              qMain->FieldByName(drugi).SetAsInteger(0);
                      });
}

// Gives the list behind a lookup field, or null when the window has no such control, so callers
// test the pointer before they use it. The argument is the column name as written in the field
// table.
ado::TDataSet* TfrmSkladisnoDokumenti::ListaLookupa(const QString& polje) const {
    auto* e = findChild<framework::TKWLookupEdit*>("edt" + polje);
    return e ? e->LookupDataSet : nullptr;
}

void TfrmSkladisnoDokumenti::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The list shows the name; the audit columns stay last, for the user's column option.
    static const QStringList prikazani = {"Naziv", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"};
    {
        // The grid is laid out once for the hidden columns, not once for each.
        const ado::TFieldLayoutBatch jednom(*qMain);
        for (int c = 0; c < qMain->FieldCount(); ++c)
            if (!prikazani.contains(qMain->Fields(c).FieldName(), Qt::CaseInsensitive))
                qMain->Fields(c).SetVisible(false);
    }
    shell::PostaviStupceKorisnika(grdMain, false);
    // The message is shown only for a list that is open and has no rows; a list that is not open
    // says nothing about the classes. As the list is narrowed to the module, it can be empty
    // although other modules have classes.
    if (ado::TDataSet* klase = ListaLookupa("KlasaID"); klase && klase->Active() && klase->IsEmpty())
        framework::ShowMessage("Nisu definirane klase dokumenata.");
    // Three cases follow from two questions. A holder of this right sees every page and may edit.
    // The database owner without it loses the fiscal page but still edits. Anyone else loses that
    // page and gets the window for viewing only.
    if (!ImaPravo(*qMain->Connection(), "VazniMaticniIFiskalniPodaci")) {
        pcUnos->setTabVisible(pcUnos->indexOf(stranice_.Stranica("Fiskalizacija")), false);
        // The owner and the holders of the important data's right keep the kinds; the database
        // refuses anyone else's change, so the window starts none.
        samoPregled_ = !JeVlasnikBaze(*qMain->Connection());
    }
    // Read-only use is enforced in several places. The navigator is switched over here, and with
    // AutoEdit off typing into a bound control no longer starts an edit. UrediUnos ignores the
    // unbound controls, and the Before events stop whatever still reaches the dataset.
    if (samoPregled_) {
        dbnCommand->SetSamoPregled(true);
        dsMain->AutoEdit = false;
        lblSamoPregled = new QLabel(QString::fromUtf8(kSamoPregledVrsta), pnlLeft);
        lblSamoPregled->setObjectName(QStringLiteral("lblSamoPregled"));
        lblSamoPregled->setWordWrap(true);
        if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout()))
            l->insertWidget(0, lblSamoPregled);
        lblSamoPregled->setVisible(true);
    }
    gbVrsta->setEnabled(JeVlasnikBaze(*qMain->Connection()));
    // The combo has to be filled before the scroll handler is called below, since that handler
    // skips the status while the combo has no items. The call by hand then loads the unbound
    // controls for the kind that is current when the window opens.
    PopuniComboPPStatusi();
    stranice_.Prikazi("Općenito");
    qMainAfterScroll(*qMain);
}

void TfrmSkladisnoDokumenti::PopuniComboPPStatusi() {
    cmbStatus->clear();
    // Each item shows one text and carries the stored code as its data. Reading and saving go by
    // the data, so the shown wording can change without touching saved kinds.
    for (const StatusPartnera& s : StatusiPartnera())
        cmbStatus->addItem(QString::fromUtf8(s.prikaz), QString::fromUtf8(s.vrijednost));
    cmbStatus->setCurrentIndex(0);
    PodesiComboPPStatusi();
}

void TfrmSkladisnoDokumenti::PodesiComboPPStatusi() {
    // With no open dataset or no record the code is taken as empty. Blanks around a stored code
    // are cut off, because findData would not match it with them. A code that is not in the list
    // selects the first item, whose value is then what a save writes.
    const QString v = qMain->Active() && !qMain->IsEmpty()
                          ? qMain->FieldByName("InitStatusPoslovnogPartnera").AsString().trimmed()
                          : QString();
    const int i = cmbStatus->findData(v);
    cmbStatus->setCurrentIndex(i < 0 ? 0 : i);
}

// Returns true when the change is refused, after telling the user why. The message alone stops
// nothing, so each caller must call Abort on true.
bool TfrmSkladisnoDokumenti::OdbijSamoPregled() {
    if (!samoPregled_)
        return false;
    framework::ShowMessage(QString::fromUtf8(kSamoPregledVrsta));
    return true;
}

// A change in a control that is not bound to a field starts the editing of the kind, as
// typing into a bound one does.
void TfrmSkladisnoDokumenti::UrediUnos() {
    // Nothing is started for a viewer, while a record is being loaded, when there is no record, or
    // when an edit or insert is already under way. A viewer gets no message here, unlike in the
    // Before events.
    if (samoPregled_ || ucitavanje_ || !qMain->Active() || ado::InEditModes(qMain->State()) ||
        qMain->IsEmpty())
        return;
    // Guard is needed because this runs in slots called directly by Qt, which an exception must
    // not leave, and qMainBeforeEdit may abort the edit.
    framework::Guard([this] { qMain->Edit(); });
}

void TfrmSkladisnoDokumenti::UcitajTekstove() {
    // The flag covers every setPlainText below, each of which triggers textChanged and through it
    // UrediUnos. It has to be lowered again at the end, or typing into a memo would no longer
    // start an edit.
    ucitavanje_ = true;
    const bool ima = qMain->Active() && !qMain->IsEmpty();
    for (auto& [stupac, memo] : Tekstovi)
        memo->setPlainText(ima ? qMain->FieldByName(stupac).AsString() : QString());
    if (auto* poredak = findChild<QComboBox*>("cmbIspisPoredakStavaka")) {
        // The stored text must equal an item exactly. An empty or unknown one ends at index 0, the
        // blank item.
        const int i =
            poredak->findText(ima ? qMain->FieldByName("IspisPoredakStavaka").AsString() : QString());
        poredak->setCurrentIndex(i < 0 ? 0 : i);
    }
    ucitavanje_ = false;
}

void TfrmSkladisnoDokumenti::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // Only the main dataset concerns the controls here, and a scroll may arrive while the combo
    // does not exist yet.
    if (&d != qMain || !cmbStatus)
        return;
    if (cmbStatus->count() > 0)
        PodesiComboPPStatusi();
    UcitajTekstove();
}

void TfrmSkladisnoDokumenti::qMainBeforeInsert(ado::TDataSet& d) {
    // The refusal comes before the inherited handler, so none of its preparation for a new record
    // happens for a viewer. Delete and edit keep the same order.
    if (OdbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

void TfrmSkladisnoDokumenti::qMainBeforeDelete(ado::TDataSet& d) {
    if (OdbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
}

void TfrmSkladisnoDokumenti::qMainBeforeEdit(ado::TDataSet& d) {
    if (OdbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeEdit(d);
    // The decision is made anew for each edit, since it depends on the kind being edited. It uses
    // the stored name and class, so a protected kind cannot be freed by first typing another name.
    OmoguciNazivIKlasu(*this, *qMain, SmijeMijenjatiNazivIKlasu(*qMain));
    gbVrsta->setEnabled(JeVlasnikBaze(*qMain->Connection()));
}

void TfrmSkladisnoDokumenti::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    // A new kind has no directions yet, so whoever adds it may set them, even without owning the
    // database. Saving or cancelling closes the group again for those who do not own it.
    gbVrsta->setEnabled(true);
    cmbStatus->setCurrentIndex(0);
    UcitajTekstove();
}

void TfrmSkladisnoDokumenti::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // Only the listed columns reach the rules, so a rule that needs another one requires its name
    // here. The check stands before the copying below: a refused save leaves the fields of the
    // unbound controls untouched and, through Abort, the record open on the page with the error.
    const Greska g = PravilaVrsteDokumenta(*qMain->Connection())
                         .ProvjeriSpremanje(Procitaj(d, {"ID", "FiskalnaOznakaBlagajne",
                                                         "ZapisnikOProizvodnji", "IzdatnicaRepromaterijalaID",
                                                         "FiskalizirajKaoPrateciDokument", "KlasaID"}));
    if (!g.redak.isEmpty()) {
        framework::ShowMessage(g.redak);
        stranice_.PrikaziGresku(g);
        framework::Abort();
    }
    // The values of the unbound controls enter the record here and nowhere else. A new unbound
    // control needs a line here as well as its loading in UcitajTekstove, otherwise what the user
    // enters is lost.
    d.FieldByName("InitStatusPoslovnogPartnera").SetAsString(cmbStatus->currentData().toString());
    if (auto* poredak = findChild<QComboBox*>("cmbIspisPoredakStavaka"))
        d.FieldByName("IspisPoredakStavaka").SetAsString(poredak->currentText());
    for (auto& [stupac, memo] : Tekstovi)
        if (memo->toPlainText() != d.FieldByName(stupac).AsString())
            d.FieldByName(stupac).SetAsString(memo->toPlainText());
    // This runs at every save, not just for new kinds, so an older record with nulls gets its
    // zeros the next time it is edited. A flag already holding 0 or 1 keeps its value.
    for (const char* z : kLazneAkoPrazne)
        if (d.FieldByName(z).IsNull())
            d.FieldByName(z).SetAsInteger(0);
}

void TfrmSkladisnoDokumenti::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // Lifts the lock set in qMainBeforeEdit. Were it left on, the next new kind could not be given
    // a name or a class, because the insert handlers do not unlock the fields.
    OmoguciNazivIKlasu(*this, *qMain, true);
    gbVrsta->setEnabled(JeVlasnikBaze(*qMain->Connection()));
    // The saved kind may have just entered or left this list, which holds kinds marked
    // IzdatnicaRepromaterijala, Izlazni and Potrazni. Ticking the last of the three, for example,
    // makes the kind available at once. A list that is not open is left alone.
    if (auto* q = dynamic_cast<ado::TADOQuery*>(ListaLookupa("IzdatnicaRepromaterijalaID")); q && q->Active())
        q->Requery();
}

void TfrmSkladisnoDokumenti::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    OmoguciNazivIKlasu(*this, *qMain, true);
    gbVrsta->setEnabled(JeVlasnikBaze(*qMain->Connection()));
    // Cancelling restores only the fields of the record. The unbound memos and combos would keep
    // the abandoned input, and a later save would store it, so they are loaded again.
    UcitajTekstove();
    PodesiComboPPStatusi();
}

void TfrmSkladisnoDokumenti::qMainAfterDelete(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterDelete(d);
    // The deleted kind may have been in this list, so it is read again to keep that kind from
    // being chosen.
    if (auto* q = dynamic_cast<ado::TADOQuery*>(ListaLookupa("IzdatnicaRepromaterijalaID")); q && q->Active())
        q->Requery();
}

} // namespace masterdata
