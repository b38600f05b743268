/*
 * Describes the till's registers in a table and turns each description into a working form.
 * RegistriPOS builds the table once, RegistrirajRegistrePOS registers a factory for each entry and
 * for three separate forms, and TfrmRegistarPOS composes its SELECT, tabs and editors from its
 * entry. Plain fields are bound to dsMain; template, secret, date-time and choice boxes are not,
 * so prikaziMemo fills them from the current row and qMainBeforePost carries their contents back.
 * Checks and preparations work on a ZapisPOS, the row as texts by column name, and Odbij stops the
 * save or delete they refuse.
 */
#include "pos/postavke/RegistarPOS.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TajniStupci.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/FavoriteBar.h"
#include "pos/postavke/POSPrinteri.h"
#include "pos/postavke/PomocPostavki.h"
#include "pos/postavke/PozicijePOS.h"
#include "pos/postavke/PredlosciPOS.h"
#include "pos/postavke/ProdajniUvjeti.h"
#include "pos/postavke/SlikeKartica.h"
#include "pos/postavke/StatusiBlagajne.h"
#include "pos/postavke/TerminaliPOS.h"
#include "pos/postavke/TfrmKalkulatorPovrataNovca.h"
#include "pos/postavke/TfrmPOSBlagajnaPostavke.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "pos/postavke/TfrmPOSFavoriteBar.h"
#include "pos/postavke/TfrmPOSPozicije.h"
#include "pos/postavke/TfrmPOSProdajniCjenik.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace pos::postavke {

namespace {

// The kind selects a branch of the constructor's switch: Tekst gives an edit, Zastavica a check
// box, Lookup a choice fed by its SQL, Memo a multi-line box in a fixed-width font.
constexpr VrstaPoljaPOS T = VrstaPoljaPOS::Tekst;
constexpr VrstaPoljaPOS Z = VrstaPoljaPOS::Zastavica;
constexpr VrstaPoljaPOS L = VrstaPoljaPOS::Lookup;
constexpr VrstaPoljaPOS M = VrstaPoljaPOS::Memo;

// :RO is not a bound parameter. The constructor replaces it in the text with the entity's GUID
// literal, here and in kJediniceRO. Units whose Prodaja is not 1 are not offered.
const char* const kPoslovneJedinice = "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                      "RadnaOrganizacijaID = :RO AND Prodaja = 1 ORDER BY Naziv";
// Documents are picked by the name of their class, so a class renamed in the database drops out of
// the lists of the tills and of both status registers.
const char* const kDokumentiProdaje =
    "SELECT D.ID, D.Naziv FROM FakturiranjeDokumenti D JOIN FakturiranjeKlaseDokumenata K ON K.ID = "
    "D.KlasaID "
    "WHERE K.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY D.Naziv";
// Offered for the "zaduženja" documents of work orders and receipts; their "razduženja"
// counterparts use kDokumentiProdaje.
const char* const kDokumentiUlaza =
    "SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Ulazni = 1 AND Dugovni = 1 ORDER BY Naziv";
const char* const kPrinteri = "SELECT ID, Oznaka, Naziv FROM POSPrinteri ORDER BY Oznaka";
const char* const kNaciniPlacanja = "SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv";
const char* const kKartice = "SELECT ID, Naziv FROM FakturiranjeKartice ORDER BY Naziv";
const char* const kPartneri = "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1";
const char* const kKlasifikatori = "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka";
const char* const kRoba = "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv";
const char* const kBlagajne = "SELECT ID, Oznaka, Naziv FROM POSBlagajnaBlagajne ORDER BY Oznaka, Naziv";
// The status registers are narrowed to the entity through their business unit. Being a uvjet, this
// text takes the place of the plain RadnaOrganizacijaID condition in the constructor, and it makes
// the form's factory insist on a data module.
const char* const kJediniceRO = "PoslovnaJedinicaID IN (SELECT ID FROM FakturiranjePoslovneJedinice WHERE "
                                "RadnaOrganizacijaID = :RO)";

// The day status of a till or of the cash desk: the document column differs.
std::vector<PoljePOS> status(bool pos) {
    std::vector<PoljePOS> p = {
        {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", L, kPoslovneJedinice}};
    // The columns have to match the table of the register: POSBlagajnaStatusiBlagajne is read with
    // DokumentFakturiranjaID and a till, FakturiranjeStatusiBlagajne with DokumentID and no till.
    // The constructor selects each listed column, so a wrong one would fail the whole query.
    if (pos) {
        p.push_back({"Općenito", "DokumentFakturiranjaID", "Dokument knjiženja:", L, kDokumentiProdaje});
        p.push_back({"Općenito", "POSBlagajnaID", "Blagajna:", L, kBlagajne});
    } else
        p.push_back({"Općenito", "DokumentID", "Dokument knjiženja:", L, kDokumentiProdaje});
    for (const PoljePOS& s :
         std::initializer_list<PoljePOS>{{"Općenito", "Datum", "Datum:", VrstaPoljaPOS::Datum},
                                         {"Općenito", "IznosPologa", "Iznos pologa:"},
                                         {"Općenito", "IznosPologaHRK", "Iznos pologa HRK:"},
                                         {"Općenito", "IznosPologaEUR", "Iznos pologa EUR:"},
                                         {"Općenito", "IznosPologaNaKrajuHRK", "Iznos pologa na kraju HRK:"},
                                         {"Općenito", "IznosPologaNaKrajuEUR", "Iznos pologa na kraju EUR:"},
                                         {"Općenito", "GotovinaHRK", "Gotovina kuna:"},
                                         {"Općenito", "GotovinaEUR", "Gotovina eura:"},
                                         {"Općenito", "Zakljucena", "Zaključena:", Z}})
        p.push_back(s);
    return p;
}

// The KEKS Pay address is kept without its last "/": the user is asked to remove it.
void pitajZaKeksPayUrl(ZapisPOS& z) {
    // Runs as the pripremi step of the cards, before their row is written. The trimmed address is
    // compared with its stripped form, so the question comes only when the last character is a
    // slash or a backslash. Yes changes the record that qMainBeforePost writes back; No lets the
    // save continue with the address as typed.
    const QString url = z.value("KeksPayURL").trimmed();
    if (!url.isEmpty() && KeksPayUrlBezKosecrte(url) != url &&
        framework::AskedYes(QStringLiteral(
            "KeksPay URL potrebno je spremiti bez zadnjeg znaka /. \r\nŽelite ukloniti znak /?")))
        z["KeksPayURL"] = KeksPayUrlBezKosecrte(url);
}

// "<<" beside the KEKS Pay address writes the service's public root address.
void KarticeDodaci(TfrmRegistarPOS& forma) {
    // The constructor calls this after its loop over the fields, so the Keks Pay page already
    // exists and Stranica returns it instead of adding a tab.
    auto* b = forma.Row(forma.Stranica(QStringLiteral("Keks Pay")), new QPushButton(QStringLiteral("<<")));
    b->setObjectName("btnKeksPayURL");
    b->setToolTip(QStringLiteral("Popuni default KeksPay URL."));
    QObject::connect(b, &QPushButton::clicked, &forma, [&forma] {
        framework::Guard([&forma] {
            // With the query closed there is no row to write to. An open row is put into edit mode
            // first, unless it is already being edited or inserted, because a field is set on a
            // row in edit.
            if (!forma.qMain->Active())
                return;
            if (!ado::InEditModes(forma.qMain->State()))
                forma.qMain->Edit();
            forma.qMain->FieldByName("KeksPayURL").SetAsString(QString::fromLatin1(kZadaniKeksPayURL));
        });
    });
    SlikeKarticaDodaci(forma);
}

std::vector<GreskaPOS> provjeriBlagajnu(ado::TADOConnection& conn, const ZapisPOS& z) {
    return ProvjeriBlagajnu(conn, z);
}

// The margins and the two flags the report viewer reads, shared by both printer registers.
std::vector<PoljePOS> printer(bool pos) {
    // The A4 register ends up with 9 fields and the till's printers with 22, which add the code
    // page, the drawer kind and the eleven templates. The order of insertion is the order of the
    // controls on a page, and a page's first field decides where its tab stands.
    std::vector<PoljePOS> p = {{"Općenito", "Oznaka", "Oznaka:"},
                               {"Općenito", "Naziv", "Naziv:"},
                               {"Općenito", "NazivPrintera", "Naziv printera:"}};
    if (pos) {
        p.push_back({"Općenito", "KodnaStranica", "Kodna stranica:"});
        p.push_back({"Općenito", "EscKodLadice", "Vrsta ladice za novac:"});
    }
    for (const PoljePOS& m : std::initializer_list<PoljePOS>{
             {"Općenito", "MarginaLijevo", "Lijevo:"},
             {"Općenito", "MarginaDesno", "Desno:"},
             {"Općenito", "MarginaGore", "Gore:"},
             {"Općenito", "MarginaDolje", "Dolje:"},
             {"Općenito", "PonistiFooter", "Poništi podnožje izvješća", Z},
             {"Općenito", "NeVracajPostavkePrintera", "Ne vraćaj postavke printera", Z}})
        p.push_back(m);
    // These columns and pages must agree with VrstePredlozaka: ProvjeriPrinter looks a template up
    // in the record by its stupac and names the page to open by its kartica. A column renamed here
    // alone would be read there as an empty text instead of raising an error.
    if (pos)
        for (const PoljePOS& t : std::initializer_list<PoljePOS>{
                 {"POS račun", "POSRacunZaglavlje", "Zaglavlje:", M},
                 {"POS račun", "POSRacunStavke", "Stavke:", M},
                 {"POS račun", "POSRacunPodnozje", "Podnožje:", M},
                 {"Saldo/zaključak blagjane", "POSSaldoZakljucakZaglavlje", "Zaglavlje:", M},
                 {"Saldo/zaključak blagjane", "POSSaldoZakljucakPodnozje", "Podnožje:", M},
                 {"Narudžbenica kuhinji", "POSNarudzbenicaKuhinjiZaglavlje", "Zaglavlje:", M},
                 {"Narudžbenica kuhinji", "POSNarudzbenicaKuhinjiStavke", "Stavke:", M},
                 {"Narudžbenica kuhinji", "POSNarudzbenicaKuhinjiPodnozje", "Podnožje:", M},
                 {"Narudžbenica šanku", "POSNarudzbenicaSankuZaglavlje", "Zaglavlje:", M},
                 {"Narudžbenica šanku", "POSNarudzbenicaSankuStavke", "Stavke:", M},
                 {"Narudžbenica šanku", "POSNarudzbenicaSankuPodnozje", "Podnožje:", M}})
            p.push_back(t);
    return p;
}

// Entries are filled by position. After the fields come: rows kept per entity, the check, one
// joint message for all errors, further columns, preparation, additions, own condition, values of
// a new row, the delete check and the columns of the list. A member inserted in the middle of
// RegistarPOS would shift the rest, so the entries must change with it. Trailing members may be
// left out, as TfrmPOSSmjene does by ending after false.
std::vector<RegistarPOS> napravi() {
    // The names of fields and further columns go straight into the SELECT, so they must exist in
    // the entry's table. Further columns get no editor from the constructor but do reach the
    // checks, like the seven InicNacinPlacanja flags of the tills. The partner lookup names
    // "Naziv1" as its display column because kPartneri selects no Naziv.
    return {
        {"TfrmPOSBlagajne",
         "POS - Blagajne",
         "POSBlagajnaBlagajne",
         "Oznaka, Naziv",
         {{"Općenito", "Naziv", "Naziv:"},
          {"Općenito", "Oznaka", "Oznaka:"},
          {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", L, kPoslovneJedinice},
          {"Općenito", "DefDokumentFakturiranjaID", "Knjiži na dokument:", L, kDokumentiProdaje},
          {"Općenito", "DefDokumentNaDokumentID", "Na dokument:", L, kDokumentiProdaje},
          {"Općenito", "DefNaDokumentNacinPlacanjaID", "- Način plaćanja na dokument:", L, kNaciniPlacanja},
          {"Općenito", "DefDokumentNaKreditID", "Na kredit:", L, kDokumentiProdaje},
          {"Općenito", "DefDokumentTransakcijskiID", "Transakcijski dok. za rn. krajnja pot:", L,
           kDokumentiProdaje},
          {"Općenito", "POSPrinterID", "POS printer:", L, kPrinteri},
          {"Općenito", "PologBlagajneEUR", "Iznos pologa (eura):"},
          {"Općenito", "OmogucenaProdajaNaOstalo", "Omogućiti prodaju na ostalo", Z},
          {"Općenito", "OmogucenaProdajaNaTransakcijski", "Omogućiti prodaju na transakcijski račun", Z},
          {"Općenito", "InicNacinPlacanjaPoslovniPartnerID", "Poslovni partner:", L, kPartneri, "Naziv1"},
          {"Općenito", "InicNacinPlacanjaKarticaID", "Kartica:", L, kKartice},
          {"Radni nalozi", "DefDokZaduzenjaRadnogNalogaID", "Dokument zaduženja:", L, kDokumentiUlaza},
          {"Radni nalozi", "DefDokRazduzenjaRadnogNalogaID", "Dokument razduženja:", L, kDokumentiProdaje},
          {"Radni nalozi", "IspisiKopijuRadnogNalogaSRekapitulacijom",
           "Ispiši kopiju radnog naloga s rekapitulacijom", Z},
          {"Radni nalozi", "GenerirajSamoDokumentZaduzenjaRadnogNaloga",
           "Generiraj samo dokument zaduženja radnog naloga", Z},
          {"Radni nalozi", "GenerirajPosebanDokumentZaSvakiRadniNalog",
           "Generiraj poseban dokument za svaki radni nalog", Z},
          {"Primke", "DefDokZaduzenjaPrimkeRadnogNalogaID", "Dokument zaduženja:", L, kDokumentiUlaza},
          {"Primke", "DefDokRazduzenjaPrimkeRadnogNalogaID", "Dokument razduženja:", L, kDokumentiProdaje},
          {"Primke", "GenerirajPrimkuRadnogNaloga", "Generiraj primku radnog naloga", Z},
          {"Dodatno", "UvijekIdentificirajDjelatnika", "Uvijek identificiraj djelatnika:", Z},
          {"Dodatno", "NeRadiBackup", "Ne radi zaštitu podataka:", Z},
          {"Dodatno", "IspisBrojDokumenata", "Broj primjeraka dokumenta za ispis:"},
          {"Dodatno", "NeOsvjezavajTablicuRoba", "Ne osvježavaj tablicu roba:", Z},
          {"Dodatno", "InicijalniKlasifikatorID", "Inicijalni klasifikator za TouchScreen:", L,
           kKlasifikatori},
          {"Dodatno", "OdmahIspisiRacun", "Odmah ispiši račun:", Z},
          {"Dodatno", "NeIspisujNarudzbeniceKuhinji", "Ne ispisuj narudžbenice kuhinji:", Z},
          {"Dodatno", "IspisujNarudzbeniceSanku", "Ispisuj narudžbenice šanka:", Z},
          {"Dodatno", "RacunNaDokumentIspisiKaoHTML", "Račun na dokument ispiši kao HTML:", Z},
          {"Dodatno", "InicijalnaRobaID", "Inicijalni artikl/roba:", L, kRoba},
          {"Dodatno", "POSRacunIspisiKaoHTML", "POS račun ispiši kao HTML:", Z},
          {"Dodatno", "POSNarudzbenicuKuhinjiIspisiKaoHTML", "Narudžbenicu kuhinji ispiši kao HTML:", Z},
          {"Dodatno", "VarijantaIspisaHtmlRacuna", "Varijanta ispisa:"},
          {"Dodatno", "VarijantaHtmlRacuna", "Varijanta HTML računa:"},
          {"Dodatno", "IspisTecajaManjimSlovima", "Ispis tečaja manjim slovima:", Z},
          {"Dodatno", "TekstNaRacunu", "Tekst na računu:"},
          {"Dodatno", "QrCodePodnozjePosRnData", "Podatak za QR kod na POS računu:"},
          {"Dodatno", "QrCodePodnozjePosRnTekst", "Tekst ispod QR koda na POS računu:"},
          {"Dodatno", "PaymentPosID", "Terminal:", L,
           "SELECT ID, Naziv FROM PostavkePaymentPOS WHERE Oznaka = 'ePay' ORDER BY Naziv"},
          {"Dodatno", "KwOrderAktivan", "Kw-order aktivan", Z},
          {"Postavke izgleda", "RobaVisina", "Dugme robe - visina:"},
          {"Postavke izgleda", "RobaSirina", "Dugme robe - širina:"},
          {"Postavke izgleda", "RobaKomada", "Dugme robe - broj dugmadi u redu:"},
          {"Postavke izgleda", "RobaRazmak", "Dugme robe - razmak:"},
          {"Postavke izgleda", "KlasifikatorVisina", "Dugme klasifikatora - visina:"},
          {"Postavke izgleda", "KlasifikatorSirina", "Dugme klasifikatora - širina:"},
          {"Postavke izgleda", "KlasifikatorKomada", "Dugme klasifikatora - broj dugmadi u redu:"},
          {"Postavke izgleda", "KlasifikatorRazmak", "Dugme klasifikatora - razmak:"},
          {"Postavke izgleda", "FavoriteVisina", "Dugme favorite bara - visina:"},
          {"Postavke izgleda", "FavoriteSirina", "Dugme favorite bara - širina:"},
          {"Postavke izgleda", "FavoriteKomada", "Dugme favorite bara - broj dugmadi u redu:"},
          {"Postavke izgleda", "FavoriteRazmak", "Dugme favorite bara - razmak:"},
          {"Postavke izgleda", "SirinaKoloneNazivaRobe", "Širina kolone naziva robe:"},
          {"Postavke izgleda", "KeybNumPad_zoom", "Veličina virtualne tipkovnice:"},
          {"Postavke izgleda", "UkljuciTouchScreen", "Uključi podršku za TouchScreen:", Z},
          {"Postavke izgleda", "SakrijDugmadRobePoIzboruRobe", "Sakrij dugmad robe po izboru robe:", Z},
          {"Postavke izgleda", "PostaviIzbornikKlasifikatoraDesno",
           "Postavi izbornik klasifikatora na desno: ", Z},
          {"Postavke izgleda", "PrikazFavoriteBar", "Prikaz favorite bar-a: ", Z},
          {"Postavke izgleda", "NePrikazujDodPanel", "Ne prikazuj dodatni panel: ", Z},
          {"Postavke izgleda", "PostavkeIzgledaVisina", "Zaslon pozicije - visina:"},
          {"Postavke izgleda", "PostavkeIzgledaSirina", "Zaslon pozicije - širina:"},
          {"Postavke izgleda", "PostavkeIzgledaCijeliEkran", "Proširi na cijeli ekran:", Z},
          {"Postavke izgleda", "BrSekundiAutomatskogPrikazaPozicija", "Broj sekundi za automatski prikaz: "},
          {"Fiskalizacija", "FiskalnaOznakaBlagajne", "Fiskalna oznaka blagajne / naplatnog uređaja:"},
          {"Fiskalizacija", "NeIspisujFiskalniQrKodNaPosPrinteru",
           "Ne ispisuj fiskalni QR kod na POS printeru:", Z},
          {"Ostalo", "IspisNapomeneNaRacun", "Ispis napomene na račun: ", Z},
          {"Ostalo", "IspisNapomeneNaNarudzbu", "Ispis napomene na narudžbu: ", Z},
          {"Ostalo", "BrMinutaInicijalizacijeSlijeda", "Inicijalizirati slijed ako prođe:"},
          {"Ostalo", "InicijalniPopust", "Inicijalni popust:"},
          {"Ostalo", "InicijalniPopustUkljuciUNacinimaPlacanja",
           "Inicijalno uključi inicijalni popust kod zaključivanja računa:", Z},
          {"Ostalo", "InicijalnoUkljuciDostavuPriZakljuckuRacuna",
           "Inicijalno uključi dostavu kod zaključivanja računa:", Z},
          {"Ostalo", "ObavezanUnosPoslovnogPartnera", "Obavezan unos poslovnog partnera:", Z},
          {"Ostalo", "SirinaRedaZaIspisTXTRacuna", "Širina reda za ispis POS računa:"},
          {"Ostalo", "POSNarudzbenicuKuhinjiIspisiSlijedno",
           "Na narudžbenici kuhinji ispiši stavke slijedno:", Z},
          {"Ostalo", "InicijalnoUkljuciMagnetniIdentifikatorDjelatnika",
           "Inicijalno uključi magnetnu identifikaciju djelatnika", Z},
          {"Ostalo", "PoIzdavanjuPosRacunaVratiNaProdajniCjenik",
           "Po izdavanju POS računa vrati na Prodajni cjenik", Z},
          {"Ostalo", "KodPromjeneCijeneFokusirajCijenu",
           "Kod promjene cijene preko F7 fokusiraj polje Cijena", Z},
          {"Ostalo", "StariNacinPopustaICijene", "Forsiraj stari način popusta i cijene", Z},
          {"Ostalo", "NePrikazStanjaZaliha", "Ne prikazuj stanje zaliha na glavnoj formi", Z},
          {"Ostalo", "ProdajniUvjeti", "Prodajni uvjeti:", Z},
          {"Ostalo", "QrCodePodnozjePosKalkulatorRnData", "Podatak za dodatni QR kod:"},
          {"Ostalo", "QrCodePodnozjePosKalkulatorRnTekst", "Tekst ispod dodatnog QR koda:"},
          {"Ostalo", "IspisQrCodeKalkulatorPovrataNovca", "Ispis dodatnog QR koda na POS računu: ", Z}},
         true,
         provjeriBlagajnu,
         true,
         {"InicNacinPlacanjaGotovina", "InicNacinPlacanjaKartice", "InicNacinPlacanjaNaDokument",
          "InicNacinPlacanjaKredit", "InicNacinPlacanjaNaOdgodu", "InicNacinPlacanjaOstalo",
          "InicNacinPlacanjaTransakcijskiRacun"},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {"Naziv", "Oznaka"}},
        {"TfrmFakturiranjeKartice",
         "Kartice",
         "FakturiranjeKartice",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:"},
          {"Općenito", "Provizija", "Provizija %:"},
          {"Općenito", "ValutaBrojDana", "Valuta dana:"},
          {"Općenito", "FiskalizirajPodOstalo", "Fiskaliziraj pod Ostalo:", Z},
          {"Općenito", "KarticaNijeAktivna", "Kartica nije aktivna:", Z},
          {"Općenito", "PayPosTerminalAktivan", "PayPos Terminal aktivan: ", Z},
          {"Općenito", "SlikaMala", "Mala slika:"},
          {"Keks Pay", "KeksPayURL", "Keks Pay URL:"},
          {"Keks Pay", "KeksPayTekst", "Keks Pay tekst:"},
          {"Keks Pay", "IspisiKeksPayQRCode", "Ispiši Keks Pay QR kod:", Z},
          {"Keks Pay", "KeksPaySlika", "Keks Pay slika:"}},
         false,
         nullptr,
         false,
         {},
         pitajZaKeksPayUrl,
         KarticeDodaci},
        {"TfrmPOSPrinteri",
         "POS - Printeri",
         "POSPrinteri",
         "Oznaka, Naziv",
         printer(true),
         false,
         ProvjeriPrinter,
         false,
         {},
         nullptr,
         POSPrinteriDodaci},
        {"TfrmPOSStatusiBlagajne",
         "POS - Statusi blagajne",
         "POSBlagajnaStatusiBlagajne",
         "Datum DESC",
         status(true),
         false,
         ProvjeriStatusBlagajne,
         false,
         {},
         nullptr,
         nullptr,
         kJediniceRO,
         NoviStatusPOSBlagajne,
         ProvjeriBrisanjeStatusaBlagajne,
         {"Datum", "IznosPologa", "Zakljucena"}},
        {"TfrmFakturiranjeStatusiBlagajne",
         "Statusi blagajne",
         "FakturiranjeStatusiBlagajne",
         "Datum DESC",
         status(false),
         false,
         nullptr,
         false,
         {},
         nullptr,
         nullptr,
         kJediniceRO,
         NoviStatusBlagajne,
         nullptr,
         {"Datum", "IznosPologa", "Zakljucena"}},
        {"TfrmPostavkePaymentPOS",
         "Postavke za pay POS",
         "PostavkePaymentPOS",
         "Naziv, Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:"},
          {"Općenito", "Naziv", "Naziv:"},
          {"Općenito", "Model", "Model:"},
          {"Općenito", "NazivTerminala", "Naziv terminala:"},
          {"Općenito", "JezikOznaka", "Jezik:"},
          {"Općenito", "TCP", "TCP", Z},
          {"Općenito", "TCP_IP", "IP adresa:"},
          {"Općenito", "TCP_Port", "Port:"},
          {"Općenito", "TCP_Timeout", "Timeout:"},
          {"Općenito", "OstaviKonekcijuOtvorenu", "Ostavi konekciju otvorenu", Z},
          {"Općenito", "AuthToken", "Token:", VrstaPoljaPOS::Tajna},
          {"Općenito", "LogRutaDatoteka", "Ruta i naziv log:"},
          {"Općenito", "SpremajULogDatoteku", "Spremaj u log datoteku", Z},
          {"Općenito", "RijesiGreskeCekanjemPotvrde", "Riješi greške čekanjem potvrde", Z}},
         false,
         nullptr,
         false,
         {},
         nullptr,
         PostavkePaymentPOSDodaci,
         nullptr,
         nullptr,
         nullptr,
         {"Naziv"}},
        {"TfrmPOSProdajniUvjeti",
         "POS - Prodajni uvjeti",
         "POSBlagajnaProdajniUvjeti",
         "OdDatumVrijeme DESC, DoDatumVrijeme DESC",
         {{"Općenito", "IzabranaCijena", "Cjenik:", VrstaPoljaPOS::Izbor, nullptr, "Naziv",
           NaziviCjenikaForme},
          {"Općenito", "Aktivan", "Aktivan", Z},
          {"Općenito", "Ponedeljak", "Ponedeljak", Z},
          {"Općenito", "Utorak", "Utorak", Z},
          {"Općenito", "Srijeda", "Srijeda", Z},
          {"Općenito", "Cetvrtak", "Četvrtak", Z},
          {"Općenito", "Petak", "Petak", Z},
          {"Općenito", "Subota", "Subota", Z},
          {"Općenito", "Nedelja", "Nedelja", Z},
          {"Općenito", "OdDatumVrijeme", "Od datuma:", VrstaPoljaPOS::DatumVrijeme},
          {"Općenito", "DoDatumVrijeme", "Do datuma:", VrstaPoljaPOS::DatumVrijeme}},
         false,
         nullptr,
         false,
         {},
         nullptr,
         nullptr,
         nullptr,
         NoviProdajniUvjet,
         nullptr,
         {"OdDatumVrijeme", "DoDatumVrijeme", "Aktivan"}},
        {"TfrmPOSFavoriteBar",
         "POS - Favorite bar",
         "POSBlagajnaFavorite",
         "RedniBroj, InsertTime, UpdateTime",
         {{"Općenito", "RedniBroj", "Pozicija:"}, {"Općenito", "RobaID", "Roba:", L, kRoba}},
         false,
         ProvjeriFavorit,
         false,
         {"InsertTime", "UpdateTime"},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {"RedniBroj"}},
        {"TfrmPOSPozicije",
         "POS - Pozicije",
         "POSBlagajnaPozicije",
         "prName, stOznaka",
         {{"Općenito", "prOznaka", "Prostor:"},
          {"Općenito", "Naziv", "Naziv:"},
          {"Općenito", "stOznaka", "Pozicija:"},
          {"Općenito", "stSlika", "Slika:"}},
         false,
         ProvjeriPoziciju,
         false,
         {"prName", "prLeft", "prTop", "prWidth", "prHeight", "stName", "stLeft", "stTop", "stWidth",
          "stHeight", "stInitCjenik"},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {"stOznaka", "Naziv", "prOznaka"}},
        // The shifts of the tills; the sale screen asks for one before its first receipt.
        {"TfrmPOSSmjene",
         "POS - Smjene",
         "POSBlagajnaSmjene",
         "Oznaka, Naziv",
         {{"Općenito", "Oznaka", "Oznaka:"},
          {"Općenito", "Naziv", "Naziv:"},
          {"Općenito", "OdSati", "Od sati:"}},
         false},
        {"TfrmPOSPrinteriA4", "Printeri A4", "POSPrinteriA4", "Oznaka, Naziv", printer(false), false,
         ProvjeriPrinter},
    };
}

} // namespace

// The table is built on the first call and stays unchanged until the program ends.
// NadjiRegistarPOS and the form factories hand out and keep pointers into it, so it must remain a
// static that nothing appends to.
const std::vector<RegistarPOS>& RegistriPOS() {
    static const std::vector<RegistarPOS> r = napravi();
    return r;
}

// The class name has to match in full, including letter case. An unknown one gives nullptr, which
// the caller must test for.
const RegistarPOS* NadjiRegistarPOS(const QString& klasa) {
    for (const RegistarPOS& r : RegistriPOS())
        if (klasa == QLatin1String(r.klasa))
            return &r;
    return nullptr;
}

std::vector<GreskaPOS> ProvjeriPrinter(ado::TADOConnection&, const ZapisPOS& z) {
    bool ok = false;
    // Oznaka arrives as text: "", "A1" and "0" are refused, while " 7 " passes as 7. A bad number
    // ends the check here, before any template is parsed.
    const int n = z.value("Oznaka").trimmed().toInt(&ok);
    if (!ok || n < 1)
        return {{QStringLiteral("Oznaka mora biti veća od 0."), QStringLiteral("Općenito"),
                 QStringLiteral("Oznaka")}};
    // A template that does not parse would print its mistakes on every receipt: all of them
    // in one message, on the page of the first.
    QString poruka;
    // prva remembers the tab and column of the first faulty template, so that Odbij can open it,
    // while poruka collects the mistakes of all of them with a blank line between templates.
    GreskaPOS prva;
    for (const VrstaPredloska& v : VrstePredlozaka()) {
        // The A4 register shares this check but has no template columns; value() then answers an
        // empty text for each of them.
        const std::vector<GreskaPredloska> greske =
            JezikPredloska::Provjeri(z.value(v.stupac), QString::fromLatin1(v.stupac));
        if (greske.empty())
            continue;
        if (poruka.isEmpty()) {
            prva.stranica = QString::fromUtf8(v.kartica);
            prva.polje = QString::fromLatin1(v.stupac);
        } else
            poruka += QStringLiteral("\r\n\r\n");
        poruka += QStringLiteral("Predložak \"%1\" (%2) nije ispravan i ne može se spremiti:\r\n")
                      .arg(QString::fromUtf8(v.natpis), QString::fromUtf8(v.kartica)) +
                  JezikPredloska::OpisGresaka(greske);
    }
    // Each faulty template adds at least its heading to poruka, so an empty text means that none
    // had a mistake.
    if (poruka.isEmpty())
        return {};
    prva.poruka = poruka;
    return {prva};
}

// Takes off a single trailing slash or backslash and the blanks around it: "abc/ " becomes "abc",
// but "abc//" becomes "abc/". pitajZaKeksPayUrl uses the result both to see whether there is
// something to remove and as the new value.
QString KeksPayUrlBezKosecrte(const QString& url) {
    QString t = url.trimmed();
    if (t.endsWith('/') || t.endsWith('\\'))
        t = t.left(t.size() - 1).trimmed();
    return t;
}

// The text goes through UTF-8, so letters outside Latin-1 survive, and the resulting bytes through
// Base64, so that they fit a text column. qMainBeforePost calls this for a box that has something
// typed in it.
QString ZakrijTajnu(const QString& tajna) {
    return QString::fromLatin1(shell::SifrirajTekst(tajna.toUtf8()).toBase64());
}

// Undoes ZakrijTajnu step by step in reverse. Both call the same SifrirajTekst, so the pair rests
// on that function giving the first bytes back when applied twice. A change to one side must be
// matched on the other, or values already stored can no longer be read.
QString OtkrijTajnu(const QString& zapis) {
    return QString::fromUtf8(shell::SifrirajTekst(QByteArray::fromBase64(zapis.toLatin1())));
}

// Composes the query text first, then the pages and editors in the order of the fields, then the
// help, and last the register's own additions. The additions must stay last, because they look for
// pages and boxes that the fields have created.
TfrmRegistarPOS::TfrmRegistarPOS(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                                 const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), Opis(opis), RadnaOrganizacijaID(radnaOrganizacijaID) {
    // The object name is the class name without its leading T: "TfrmPOSPrinteri" gives
    // "frmPOSPrinteri".
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    // A title that already contains " - ", such as "POS - Printeri", stands alone. "Kartice" gets
    // the module in front when there is one, so a module called "Prodaja" gives "Prodaja -
    // Kartice".
    SetCaption(modul.isEmpty() || QString::fromUtf8(opis.naslov).contains(" - ")
                   ? QString::fromUtf8(opis.naslov)
                   : modul + " - " + QString::fromUtf8(opis.naslov));
    UseTransactions = true;
    const QString ro = funkcije::GuidLiteral(radnaOrganizacijaID);
    // ID is always read, although no field lists it, because Procitaj passes it to the checks.
    QString stupci = QStringLiteral("ID");
    // A stored credential is read only by those who may read it; for everyone else the column
    // comes empty and its edit is off.
    for (const PoljePOS& p : opis.polja)
        stupci +=
            QStringLiteral(", ") + (p.vrsta == VrstaPoljaPOS::Tajna
                                        ? framework::TajniStupac(*qMain->Connection(), opis.tablica, p.polje)
                                        : QString::fromUtf8(p.polje));
    // Read without an editor, so that Procitaj can include them in the record; FormShow hides them
    // from the list.
    for (const char* s : opis.ostaliStupci)
        stupci += QStringLiteral(", ") + s;
    // The column has to be in the SELECT for qMainAfterInsert to write the entity into a new row.
    if (opis.poRadnojOrganizaciji)
        stupci += QStringLiteral(", RadnaOrganizacijaID");
    // A register's own uvjet takes precedence over the entity condition. With neither, as for
    // TfrmPOSPrinteri, the WHERE is left out and the whole table is listed.
    const QString uvjet = opis.uvjet                  ? QString::fromUtf8(opis.uvjet).replace(":RO", ro)
                          : opis.poRadnojOrganizaciji ? "RadnaOrganizacijaID = " + ro
                                                      : QString();
    qMain->SQL.SetText("SELECT " + stupci + " FROM " + opis.tablica +
                       (uvjet.isEmpty() ? QString() : " WHERE " + uvjet) + " ORDER BY " + opis.redoslijed);
    // The page that the base form already has is entered under its name, so fields marked
    // "Općenito" land on it instead of opening a second tab of that name.
    stranice_.insert(QStringLiteral("Općenito"), tsOpcenito);
    for (const PoljePOS& p : opis.polja) {
        // A page is created when the first field naming it is reached, so the order of the fields
        // also decides the order of the tabs.
        QWidget* s = Stranica(QString::fromUtf8(p.stranica));
        const QString natpis = QString::fromUtf8(p.natpis);
        // A group's caption above its first field.
        if (const QString grupa = NaslovGrupeIspred(opis.klasa, p.polje); !grupa.isEmpty()) {
            auto* naslov = Row(s, new QLabel(grupa));
            naslov->setObjectName(QStringLiteral("grp") + p.polje);
            QFont f = naslov->font();
            f.setBold(true);
            naslov->setFont(f);
        }
        switch (p.vrsta) {
        case VrstaPoljaPOS::Zastavica:
            CheckBox(s, dsMain, p.polje, natpis);
            break;
        case VrstaPoljaPOS::Lookup:
            // The list's SQL gets the entity's literal in place of :RO; a query without that mark
            // passes unchanged. p.prikaz names the column shown to the user.
            Lookup(s, dsMain, p.polje, natpis, {QString::fromUtf8(p.lookupSql).replace(":RO", ro), p.prikaz});
            break;
        case VrstaPoljaPOS::Tekst:
            Edit(s, dsMain, p.polje, natpis);
            break;
        case VrstaPoljaPOS::Datum:
            DateEdit(s, dsMain, p.polje, natpis);
            break;
        case VrstaPoljaPOS::Tajna: {
            // A secret is not bound to dsMain: what is typed waits in the box, which tajne_ holds
            // by column, until qMainBeforePost encodes it. The placeholder tells the user that an
            // empty box does not mean an empty column.
            auto* red = Row(s, new QWidget);
            auto* redLayout = new QHBoxLayout(red);
            redLayout->setContentsMargins(0, 0, 0, 0);
            auto* t = new QLineEdit;
            t->setObjectName(QStringLiteral("edt") + p.polje);
            t->setEchoMode(QLineEdit::Password);
            t->setPlaceholderText(QStringLiteral("(spremljeno, ne prikazuje se)"));
            redLayout->addWidget(new QLabel(natpis));
            redLayout->addWidget(t, 1);
            tajne_.insert(p.polje, t);
            if (!framework::SmijeTajniStupac(*qMain->Connection(), opis.tablica, p.polje)) {
                t->setEnabled(false);
                t->setToolTip(QString::fromUtf8(framework::kBezPravaNaTajne));
            }
            // textEdited fires for typing but not for clear(), so emptying the box from
            // prikaziMemo or qMainAfterPost does not start an edit. That is why the puniMemo_ test
            // of the other boxes is not needed here.
            connect(t, &QLineEdit::textEdited, this, [this] {
                if (qMain->Active() && !ado::InEditModes(qMain->State()))
                    qMain->Edit();
            });
            break;
        }
        case VrstaPoljaPOS::DatumVrijeme: {
            // This box is not bound to the dataset either; datumi_ holds it by column so that
            // prikaziMemo can load it and qMainBeforePost can read it.
            auto* red = Row(s, new QWidget);
            auto* redLayout = new QHBoxLayout(red);
            redLayout->setContentsMargins(0, 0, 0, 0);
            auto* d = new QDateTimeEdit;
            d->setObjectName(QStringLiteral("edt") + p.polje);
            d->setDisplayFormat(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
            d->setCalendarPopup(true);
            redLayout->addWidget(new QLabel(natpis));
            redLayout->addWidget(d, 1);
            datumi_.insert(p.polje, d);
            connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] {
                // dateTimeChanged also fires when prikaziMemo loads a value. puniMemo_ tells
                // loading from typing; without it, merely moving to another row could put that row
                // into edit mode.
                if (!puniMemo_ && qMain->Active() && !ado::InEditModes(qMain->State()))
                    qMain->Edit();
            });
            break;
        }
        case VrstaPoljaPOS::Izbor: {
            auto* red = Row(s, new QWidget);
            auto* redLayout = new QHBoxLayout(red);
            redLayout->setContentsMargins(0, 0, 0, 0);
            // The combo is created empty. Its items come from the field's stavke function in
            // FormShow, and the position of the chosen item is the number stored in the column.
            auto* c = new QComboBox;
            c->setObjectName(QStringLiteral("cmb") + p.polje);
            redLayout->addWidget(new QLabel(natpis));
            redLayout->addWidget(c, 1);
            izbori_.insert(p.polje, c);
            connect(c, &QComboBox::currentIndexChanged, this, [this] {
                // clear, addItems and setCurrentIndex can all change the index from code, so this
                // handler needs the same puniMemo_ test as the date-time box.
                if (!puniMemo_ && qMain->Active() && !ado::InEditModes(qMain->State()))
                    qMain->Edit();
            });
            break;
        }
        case VrstaPoljaPOS::Memo: {
            // Templates span several lines and are held in memo_ by column. The box keeps its text
            // apart from the row until the save, when qMainBeforePost converts the line ends.
            auto* m = new QPlainTextEdit;
            m->setObjectName(QStringLiteral("mem") + p.polje);
            m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            Row(s, new QLabel(natpis))->setObjectName(QStringLiteral("lab") + p.polje);
            Row(s, m);
            memo_.insert(p.polje, m);
            // Typing into a template is an edit of the row.
            connect(m, &QPlainTextEdit::textChanged, this, [this] {
                // setPlainText raises textChanged too, hence the test that the text is not just
                // being loaded.
                if (!puniMemo_ && qMain->Active() && !ado::InEditModes(qMain->State()))
                    qMain->Edit();
            });
            break;
        }
        }
    }
    PostaviPomocPostavki(*this);
    if (opis.dodaci)
        opis.dodaci(*this);
}

// Finds a page by its visible name or adds it as the last tab, so a caller never gets nullptr.
// Additions may use it for a page that no field has opened.
QWidget* TfrmRegistarPOS::Stranica(const QString& naziv) {
    if (QWidget* s = stranice_.value(naziv))
        return s;
    auto* s = new QWidget;
    // Blanks and slashes are dropped from the object name: "Keks Pay" gives "tsKeksPay". The key
    // in stranice_ stays the full name, which the errors of the checks use as well.
    s->setObjectName("ts" + QString(naziv).remove(' ').remove('/'));
    pcUnos->addTab(s, naziv);
    stranice_.insert(naziv, s);
    return s;
}

// Gives the current row as texts by column, the form in which the checks and the write-back see
// it. A null becomes an empty text, so the two cannot be told apart later. What stands in the
// unbound boxes is not included; qMainBeforePost lays it over the result.
ZapisPOS TfrmRegistarPOS::Procitaj() {
    ZapisPOS z;
    auto tekst = [](const ado::TField& f) { return f.IsNull() ? QString() : f.AsString(); };
    z["ID"] = tekst(qMain->FieldByName("ID"));
    // Hands the entity to the checks. It is not a column, so the write-back finds no field of that
    // name and passes over it.
    z["#RO"] = RadnaOrganizacijaID;
    for (const PoljePOS& p : Opis.polja) {
        const ado::TField& f = qMain->FieldByName(p.polje);
        // The date-time format must stay the same as the one in qMainBeforePost, as in "2024-05-01
        // 08:30:00". The two texts are compared there, and a different format would make an
        // untouched value look changed.
        z[p.polje] = f.IsNull()                               ? QString()
                     : p.vrsta == VrstaPoljaPOS::Datum        ? f.AsDateTime().date().toString(Qt::ISODate)
                     : p.vrsta == VrstaPoljaPOS::DatumVrijeme ? f.AsDateTime().toString("yyyy-MM-dd HH:mm:ss")
                                                              : f.AsString();
    }
    for (const char* s : Opis.ostaliStupci)
        z[s] = tekst(qMain->FieldByName(s));
    return z;
}

void TfrmRegistarPOS::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    Columns(qMain, {{"ID", ""}});
    for (const char* s : Opis.ostaliStupci)
        qMain->FieldByName(s).SetVisible(false);
    // An empty stupciListe leaves the visibility of the fields as it is. Otherwise a column shows
    // only when it is named there: the tills list just Naziv and Oznaka. The names are compared as
    // text, since two equal literals need not share an address.
    if (!Opis.stupciListe.empty())
        for (const PoljePOS& p : Opis.polja)
            qMain->FieldByName(p.polje).SetVisible(
                std::any_of(Opis.stupciListe.begin(), Opis.stupciListe.end(),
                            [&p](const char* s) { return QLatin1String(s) == QLatin1String(p.polje); }));
    // FindField is used because the entity column is selected only for registers kept per entity;
    // the others have no such field.
    if (ado::TField* ro = qMain->FindField("RadnaOrganizacijaID"))
        ro->SetVisible(false);
    for (const PoljePOS& p : Opis.polja)
        if (QComboBox* c = izbori_.value(p.polje); c && p.stavke) {
            // Refilling the combo moves its index, which would otherwise count as a choice by the
            // user. The items are fetched at each showing, so price-list names changed in the
            // database appear when the form is shown again.
            puniMemo_ = true;
            c->clear();
            c->addItems(p.stavke(*this));
            puniMemo_ = false;
        }
    // This must follow the filling of the combos: an index set on an empty combo would not hold.
    prikaziMemo();
    pcUnos->setCurrentIndex(0);
}

// The entity is written first, then the register's own starting values, and the boxes are
// refreshed last. For a new sales condition that order is what brings the dates and the price list
// set by NoviProdajniUvjet into boxes that are not bound to the row.
void TfrmRegistarPOS::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    if (Opis.poRadnojOrganizaciji)
        d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    if (Opis.nakonUnosa)
        Opis.nakonUnosa(*this, d);
    prikaziMemo();
}

// Callers pass a list with at least one error, since front() is read without a test. The pages are
// opened in turn, so the last error's page stays in view. skupnaPoruka chooses between one text
// for all errors and the first error's own, and Abort then ends the save or delete in progress.
void TfrmRegistarPOS::Odbij(const std::vector<GreskaPOS>& greske) {
    for (const GreskaPOS& g : greske)
        PrikaziStranicu(g.stranica, g.polje);
    framework::ShowMessage(Opis.skupnaPoruka ? PorukaGresaka(greske) : greske.front().poruka);
    framework::Abort();
}

void TfrmRegistarPOS::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    // A register without a delete check, such as the cards, lets the deletion go on. With one, the
    // check gets the row as the dataset holds it, and an error reaches Odbij, whose Abort keeps
    // the row.
    if (!Opis.provjeraBrisanja)
        return;
    const std::vector<GreskaPOS> greske = Opis.provjeraBrisanja(*qMain->Connection(), Procitaj());
    if (!greske.empty())
        Odbij(greske);
}

// Does nothing here. qMainBeforePost calls it after the register's pripremi and before its
// provjera, so a value changed at this point is still checked and then written back.
void TfrmRegistarPOS::PripremiZapis(ZapisPOS&) {}

// Unbound boxes do not follow the dataset by themselves, so each move to another row has to reload
// them; otherwise the previous row's templates would be saved into this one.
void TfrmRegistarPOS::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    prikaziMemo();
}

// Text typed into an unbound box never reached the row, so cancelling the dataset alone would
// leave it on screen. Loading the boxes again from the fields drops it.
void TfrmRegistarPOS::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    prikaziMemo();
}

void TfrmRegistarPOS::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    // The session's own printer takes a change at once.
    const QLatin1String tablica(Opis.tablica);
    // The hook gets a flag for the A4 table, the printer's number and its trimmed name. Oznaka can
    // be read as an integer because ProvjeriPrinter has refused anything that is not a whole
    // number from 1 up.
    if (tablica == QLatin1String("POSPrinteri") || tablica == QLatin1String("POSPrinteriA4"))
        framework::shellHooks().PrinterSpremljen(
            tablica == QLatin1String("POSPrinteriA4"), d.FieldByName(QStringLiteral("Oznaka")).AsInteger(),
            d.FieldByName(QStringLiteral("NazivPrintera")).AsString().trimmed());
    // A credential typed in is saved; its box never keeps it.
    for (QLineEdit* t : std::as_const(tajne_))
        t->clear();
}

// Loads the unbound boxes from the current row and empties the secret ones. It runs on show,
// insert, scroll and cancel. The whole load happens under puniMemo_, so none of the signals it
// raises starts an edit.
void TfrmRegistarPOS::prikaziMemo() {
    puniMemo_ = true;
    for (auto it = memo_.begin(); it != memo_.end(); ++it) {
        // A closed query, a missing column and a null all end in an empty box instead of an error.
        ado::TField* f = qMain->Active() ? qMain->FindField(it.key()) : nullptr;
        it.value()->setPlainText(f && !f->IsNull() ? f->AsString() : QString());
    }
    for (QLineEdit* t : std::as_const(tajne_))
        t->clear();
    for (auto it = datumi_.begin(); it != datumi_.end(); ++it) {
        ado::TField* f = qMain->Active() ? qMain->FindField(it.key()) : nullptr;
        // A date-time edit has no empty state, so a null column shows the present moment.
        it.value()->setDateTime(f && !f->IsNull() ? f->AsDateTime() : QDateTime::currentDateTime());
    }
    for (auto it = izbori_.begin(); it != izbori_.end(); ++it) {
        ado::TField* f = qMain->Active() ? qMain->FindField(it.key()) : nullptr;
        // A null selects the first item, the same position that a new sales condition starts with.
        it.value()->setCurrentIndex(f && !f->IsNull() ? f->AsInteger() : 0);
    }
    // The flag must be cleared on the way out; if it stayed set, typing would no longer put the
    // row into edit mode. A return added above this line would have to clear it as well.
    puniMemo_ = false;
}

// Opens the page an error names and moves the focus to the field. An unknown page name leaves the
// current tab open, which is why the checks must use the same names as the table of fields.
void TfrmRegistarPOS::PrikaziStranicu(const QString& naziv, const QString& polje) {
    if (QWidget* s = stranice_.value(naziv))
        pcUnos->setCurrentWidget(s);
    // The box is found by its object name, a prefix for its kind followed by the column, as in
    // "memPOSRacunStavke". If it sits on tabs nested inside the page, the walk up through its
    // parents opens each of them before the focus is set. Without a match the focus stays where it
    // was.
    for (const QString& prefiks : {QStringLiteral("edt"), QStringLiteral("chk"), QStringLiteral("mem")})
        if (auto* w = findChild<QWidget*>(prefiks + polje)) {
            // Pages of tabs inside the page are opened too.
            for (QWidget* d = w; d && d != this; d = d->parentWidget())
                if (QWidget* stog = d->parentWidget())
                    if (auto* kartice = qobject_cast<QTabWidget*>(stog->parentWidget()))
                        if (kartice->indexOf(d) >= 0)
                            kartice->setCurrentWidget(d);
            w->setFocus();
            return;
        }
}

// Runs before the row is written: the record is read from the fields, the unbound boxes are laid
// over it, the preparations may change it, the check may refuse it, and what differs goes back
// into the fields. The order matters, because the check has to see exactly the values that would
// be saved.
void TfrmRegistarPOS::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    ZapisPOS z = Procitaj();
    // Templates are kept in lines ended by CR LF, as the printers take them.
    for (auto it = memo_.begin(); it != memo_.end(); ++it)
        z[it.key()] = it.value()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // An empty box means that the credential was not retyped; the record then keeps what the query
    // read, no difference is found and the stored value is left alone.
    for (auto it = tajne_.begin(); it != tajne_.end(); ++it)
        if (!it.value()->text().isEmpty())
            z[it.key()] = ZakrijTajnu(it.value()->text());
    for (auto it = datumi_.begin(); it != datumi_.end(); ++it)
        z[it.key()] = it.value()->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A combo without a selection has index -1, which is stored as 0, the first price list.
    for (auto it = izbori_.begin(); it != izbori_.end(); ++it)
        z[it.key()] = QString::number(qMax(0, it.value()->currentIndex()));
    // Only what the rules changed is written back (the templates always: the row keeps
    // what their boxes show).
    const ZapisPOS izvorni = Procitaj();
    // Preparation comes before the check, so the check judges the corrected values. For the cards
    // this is where the question about the address appears.
    if (Opis.pripremi)
        Opis.pripremi(z);
    PripremiZapis(z);
    if (Opis.provjera) {
        // Odbij does not return, so the write-back below is not reached while an error stands. The
        // fields then keep their values and the user's text stays in the boxes.
        const std::vector<GreskaPOS> greske = Opis.provjera(*qMain->Connection(), z);
        if (!greske.empty())
            Odbij(greske);
    }
    for (auto it = z.begin(); it != z.end(); ++it) {
        // Keys without a field, such as "#RO", are skipped, and ID is never rewritten. Qt treats a
        // null text and an empty one as equal, so a null column whose box is empty stays
        // untouched.
        ado::TField* f = d.FindField(it.key());
        if (!f || it.key() == QLatin1String("ID") || izvorni.value(it.key()) == it.value())
            continue;
        // A value that has become empty is stored as null, not as an empty text. Number and date
        // columns could not take an empty text at all.
        if (it.value().isEmpty())
            f->Clear();
        else
            f->SetAsString(it.value());
    }
}

// Each factory makes its form when it is called, not at registration, and takes the connection,
// entity and user as they are at that moment. Missing preconditions are thrown as logic_error with
// the name of the form in the text.
void RegistrirajRegistrePOS(framework::FormRegistry& registar) {
    // The change calculator of the euro changeover, with a bill of 0; nothing when it has no
    // rate to calculate with.
    registar.registerForm("TfrmKalkulatorPovrataNovca",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              ado::TADOConnection* conn = framework::shellHooks().connMain;
                              if (!conn)
                                  throw std::logic_error("TfrmKalkulatorPovrataNovca: no connection");
                              auto* f = new TfrmKalkulatorPovrataNovca(owner, 0, TecajKonverzijeEura(*conn));
                              // When Pokreni answers false the form is deleted here and nullptr
                              // returned, so the caller must be ready to get no form.
                              if (!f->Pokreni()) {
                                  delete f;
                                  return nullptr;
                              }
                              return f;
                          });
    // The ribbon checks the access; a new list needs the right to control document statuses.
    registar.registerForm(
        "TfrmPOSProdajniCjenik", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!shell::dmMain)
                throw std::logic_error("TfrmPOSProdajniCjenik: no data module");
            ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
            // Without an open query or a current row the entity stays empty, and the form is still
            // created with it.
            const QString ro = q.Active() && !q.IsEmpty() ? q.FieldByName("ID").AsString() : QString();
            auto* f = new TfrmPOSProdajniCjenik(
                owner, ro, shell::dmMain->posebnoPravo(QStringLiteral("KontrolaStatusaDokumenata")));
            f->RunCreate();
            return f;
        });
    // The user's own settings: no right is checked.
    registar.registerForm("TfrmPOSBlagajnaPostavke",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              if (!shell::dmMain)
                                  throw std::logic_error("TfrmPOSBlagajnaPostavke: no data module");
                              ado::TADOQuery& u = shell::dmMain->qUsers;
                              // The settings are kept by user number, so without a signed-in user
                              // there is nothing to load them for and the factory throws instead
                              // of opening.
                              if (!u.Active() || u.IsEmpty())
                                  throw std::logic_error("TfrmPOSBlagajnaPostavke: no signed-in user");
                              // Opened without a module name, the form takes "POS blagajna" in its
                              // place.
                              auto* f = new TfrmPOSBlagajnaPostavke(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("POS blagajna") : args.Modul,
                                  u.FieldByName("uid").AsInteger());
                              f->RunCreate();
                              return f;
                          });
    for (const RegistarPOS& r : RegistriPOS()) {
        // The factory outlives this loop, so it captures a pointer to the entry, which stays valid
        // as long as the static table of RegistriPOS.
        const RegistarPOS* opis = &r;
        registar.registerForm(r.klasa, [opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            QString ro;
            // Registers narrowed to an entity cannot build their condition without the data
            // module, so they refuse to open: the tills because of poRadnojOrganizaciji, the two
            // status registers because of their uvjet. The others may open without it and then get
            // an empty entity.
            if ((opis->poRadnojOrganizaciji || opis->uvjet) && !shell::dmMain)
                throw std::logic_error(std::string(opis->klasa) + ": no data module");
            // Shared registers take the entity in use too: their lists may read its units.
            if (shell::dmMain) {
                ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
                if (q.Active() && !q.IsEmpty())
                    ro = q.FieldByName("ID").AsString();
            }
            const QLatin1String klasa(opis->klasa);
            // Three registers have a form class of their own, chosen here by name; the remaining
            // entries use the general form. The form of the positions also takes the workplace's
            // default till, or 0 when there is no main form. A new subclass has to be added to
            // this chain, or its entry opens the general form.
            TfrmRegistarPOS* f =
                klasa == QLatin1String("TfrmPOSBlagajne") ? new TfrmPOSBlagajne(owner, args.Modul, *opis, ro)
                : klasa == QLatin1String("TfrmPOSFavoriteBar")
                    ? new TfrmPOSFavoriteBar(owner, args.Modul, *opis, ro)
                : klasa == QLatin1String("TfrmPOSPozicije")
                    ? new TfrmPOSPozicije(owner, args.Modul, *opis, ro,
                                          shell::frmMain ? shell::frmMain->radnoMjesto().DefaultPOSBlagajna
                                                         : 0)
                    : new TfrmRegistarPOS(owner, args.Modul, *opis, ro);
            // RunCreate is called on the finished object, after the constructors of the general
            // form and of a subclass have both run.
            f->RunCreate();
            return f;
        });
    }
}

} // namespace pos::postavke
