/*
 * Holds the explanatory texts of the setup windows and attaches them to the fields of one window.
 * Group headings, tooltips and longer help texts sit in three tables keyed by form class and field
 * name, each built on first use and shared from then on. PostaviPomocPostavki matches the last two
 * against the window's class and finds the editors by object name, so it has to run after the
 * editors have been created and named. Headings are not placed here: NaslovGrupeIspred only
 * answers which heading, if there is one, belongs before a field.
 */
#include "pos/postavke/PomocPostavki.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "pos/postavke/PredlosciPOS.h"
#include "pos/postavke/RegistarPOS.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>

namespace pos::postavke {

namespace {

// Both printer windows share this text and differ only in the sample name, which is joined
// directly to the end of the network path. With "POS printer" the example reads \\Moj-PC\POS
// printer, so the argument must not begin with a backslash of its own.
QString nazivPrintera(const QString& primjer) {
    return QStringLiteral(
               "Naziv printera\r\n-------------------------\r\nAko se printer koristi u mreži tada i njegov "
               "naziv\r\nmora biti mrežni, npr. \\\\Moj-PC\\") +
           primjer +
           QStringLiteral(
               "\r\nDakle, tada ne stavljate lokalni naziv printera.\r\n\r\nTočan mrežni naziv printera "
               "najlakše je dohvatiti\r\ni postaviti ako ovo popunjavate s mrežnog računala.\r\n\r\nAko "
               "naziv printera dohvaćate iz Remote Desktop sesije\r\ntada iza naziva stoji (redirected N) "
               "ili (preusmjeren N)\r\nšto treba izostaviti tako da ostane samo naziv printera.");
}

QString pomocLadice() {
    QString t = QStringLiteral(
        "Vrsta ladice za novac i zvono\r\n---------------------------------------------------------"
        "\r\nMoguće opcije:\r\n");
    // The options come from OznakeLadica and are not repeated here, so the help names exactly the
    // codes that function returns, one on each line.
    for (const QString& o : OznakeLadica())
        t += QStringLiteral("    ") + o + QStringLiteral(" \r\n");
    return t;
}

// A caption that shows its help when clicked.
class KlikNaNatpis : public QObject {
public:
    // The label becomes the filter's parent and deletes it along with itself. That is why the
    // caller creates the object with new and keeps no pointer to it, and why the filter can't
    // outlive the label it watches.
    KlikNaNatpis(QLabel* natpis, QString pomoc) : QObject(natpis), pomoc_(std::move(pomoc)) {
        natpis->installEventFilter(this);
        natpis->setCursor(Qt::WhatsThisCursor);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Only the event type is tested, so the release of any mouse button opens the help. Other
        // events pass through here untouched.
        if (e->type() == QEvent::MouseButtonRelease)
            framework::Guard([this] { framework::ShowMessage(pomoc_); });
        // False lets the event travel on to the label, so the filter adds the help without taking
        // over the label's own mouse handling.
        return false;
    }

private:
    QString pomoc_;
};

// Each entry holds the form class, the field name without the editor's prefix, and the text. Both
// keys must match the window's class and the editor's object name exactly, including case. An
// entry that matches nothing is passed over without a message, so a renamed field silently loses
// its help.
std::vector<PomocPostavke> napraviPomoci() {
    const char* B = "TfrmPOSBlagajne";
    return {
        {B, "IspisTecajaManjimSlovima",
         QStringLiteral(
             "Ako je uključeno, tečaj i iskaz cijene u drugoj valuti će se ispisati manjim slovima od "
             "cijene u važećoj valuti.\r\nU suprotnom će biti ispisani povećanim slovima, kao i cijena u "
             "važećoj valuti.")},
        {B, "POSNarudzbenicuKuhinjiIspisiSlijedno",
         QStringLiteral(
             "Ako je uključeno, narudžbenica kuhinji se ispisuje slijedno,\r\nonako kako su stavke unošene "
             "a ne grupirane po klasifikatoru.")},
        {B, "POSNarudzbenicuKuhinjiIspisiKaoHTML",
         QStringLiteral(
             "Ako je uključeno, narudžbenica kuhinji se ispisuje\r\nu HTML obliku na pretpostavljeni "
             "printer.")},
        {B, "NeIspisujNarudzbeniceKuhinji",
         QStringLiteral(
             "Narudžbenice kuhinji se automatski ispisuju za svu robu\r\nkoja na kartici Proizvodnja ima "
             "označeno Narudžba proizvodnji.\r\n\r\nAko ne želite ispis narudžbenica kuhinji, uključite "
             "ovu opciju.")},
        {B, "NeOsvjezavajTablicuRoba",
         QStringLiteral(
             "Ako je uključeno, nakon zaključka svakog POS računa\r\nneće osvježavati tablicu roba i "
             "cjenik.")},
        {B, "IspisujNarudzbeniceSanku",
         QStringLiteral(
             "Narudžbenice šanku se ispisuju za svu robu koja na\r\nkartici Proizvodnja NEMA označeno "
             "Narudžba proizvodnji.\r\n\r\nAko želite ispis narudžbenica šanku, uključite ovu opciju.")},
        {B, "OdmahIspisiRacun",
         QStringLiteral(
             "Ako je uključeno, račun se ispisuje bez prikaza Načina plaćanja.\r\nTada prikaz Načina "
             "plaćanja možete pozvati preko izbornika na dnu.")},
        {B, "POSRacunIspisiKaoHTML",
         QStringLiteral(
             "Ako je uključeno, svi POS računi se ispisuju\r\nu HTML obliku na pretpostavljeni printer.")},
        {B, "KeybNumPad_zoom",
         QStringLiteral("Veličina virtualne tipkovnice.\r\n\r\n1 - defaultna veličina.\r\n1,1 - povećanje za "
                        "10%.\r\n1,2 - povećanje za 20%.\r\n1,3 - povećanje za 30%.\r\n... itd.")},
        {B, "TekstNaRacunu",
         QStringLiteral("Ako postoji, ovaj tekst će se bezuvjetno ispisivati na računu.")},
        {B, "FiskalnaOznakaBlagajne",
         QStringLiteral(
             "Fiskalna oznaka blagajne/naplatnog uređaja\r\nje broj između 1 i 999.\r\nZa obveznike "
             "fiskalizacije je obavezna.\r\n\r\nOva oznaka se odnosi samo na POS račune.")},
        {B, "RacunNaDokumentIspisiKaoHTML",
         QStringLiteral("Ako je uključeno, svi računi koji idu na dokument\r\nispisuju se u HTML obliku na "
                        "pretpostavljeni printer.")},
        {B, "SakrijDugmadRobePoIzboruRobe",
         QStringLiteral(
             "Sakrij dugmad robe po izboru robe.\r\n\r\nRadi samo u kombinaciji s uključenim "
             "TouchScreenom i pretragom po klasifikatoru.\r\n\r\nAko je uključeno, klasifikator se ne "
             "inicijalizira po otvaranju forme\r\nniti se učitava dugmad robe, sve dok se ne izabere "
             "željeni klasifikator.\r\n\r\nPo izboru robe dugmad robe se opet sakriva.")},
        {B, "SirinaRedaZaIspisTXTRacuna",
         QStringLiteral(
             "Broj znakova u jednom redu za ispis na POS printeru:\r\n\r\n- za papir 78 mm = 40 znakova "
             "(standardni font)\r\n- za papir 57 mm = 32 znaka (standardni font)\r\n\r\n* Ako nije "
             "upisano, pretpostavlja se 40 znakova.")},
        {B, "UvijekIdentificirajDjelatnika",
         QStringLiteral("Ako je uključeno, pri otvaranju svakog POS računa\r\nuvijek će se tražiti izbor "
                        "djelatnika.")},
        {B, "VarijantaHtmlRacuna",
         QStringLiteral(
             "Varijanta ispisa HTML računa na POS printer za pojedinog klijenta.\r\nZa sada je "
             "definirana samo varijanta 2.\r\nPrimjenjuje se samo kad je uključeno POS račun ispiši kao "
             "HTML.")},
        {B, "VarijantaIspisaHtmlRacuna",
         QStringLiteral(
             "Varijanta ispisa HTML računa na POS:\r\n\r\n0 - način ispisa kao do sada.\r\n1 - "
             "PrintHtmlFileV1(fn, i)\r\n2 - PrintHtmlFileV2(fn)\r\n3 - PrintHtmlFileV3(fn, i)\r\nn - "
             "prema dogovoru")},
        {"TfrmPOSPrinteri", "NazivPrintera", nazivPrintera(QStringLiteral("POS printer"))},
        {"TfrmPOSPrinteriA4", "NazivPrintera", nazivPrintera(QStringLiteral("printer"))},
        {"TfrmPOSPrinteri", "KodnaStranica",
         QStringLiteral(
             "Kodna stranica POS printera\r\n---------------------------------------------------------\r\n"
             "Moguće opcije:\r\n    437 \r\n    852 \r\n   UTF8 \r\n   1250 \r\n\r\nAko nije navedena ili "
             "je upisana nepostojeća,\r\nHR slova ŠĐČĆŽ će se ispisivati kao SDCCZ.\r\nAko ne odgovara "
             "kodnoj stranici printera,\r\nHR slova ŠĐČĆŽ se neće ispravno ispisivati.")},
        {"TfrmPOSPrinteri", "EscKodLadice", pomocLadice()},
        {"TfrmFakturiranjeKartice", "SlikaMala",
         QStringLiteral(
             "Mala slika (BMP, 32 x 32 pixela)\r\n-----------------------------------------------------"
             "----\r\nMala slika je za grafički prikaz ikonice kartice.\r\nMora biti BMP formata i "
             "dimenzije 32 x 32 pixela.\r\n\r\nIzabrana slika će se premjestiti u mapu "
             "\\WELMO\\Ikone\\\r\nna disku s kojega se WELMO pokreće. Ova mapa mora postojati!")},
        {"TfrmFakturiranjeKartice", "KeksPaySlika",
         QStringLiteral(
             "KeksPay slika (BMP)\r\n---------------------------------------------------------\r\n"
             "Slika je za grafički prikaz KeksPay kartice.\r\nMora biti BMP formata. Dimenzije "
             "prilagodite ispisu.\r\n\r\nIzabrana slika će se premjestiti u mapu \\WELMO\\Ikone\\\r\nna "
             "disku s kojega se WELMO pokreće. Ova mapa mora postojati!")},
    };
}

} // namespace

// The field in an entry is the one that the heading stands before, normally the first of its
// group; when fields are reordered, the entry has to move to the new first field. The strings are
// literals held by pointer, so they stay valid for the whole run. The headings contain letters
// outside Latin-1 and have to be read as UTF-8, while the class and field names are compared as
// Latin-1 and should stay plain ASCII.
const std::vector<NaslovGrupe>& NasloviGrupa() {
    static const std::vector<NaslovGrupe> n = {
        {"TfrmPOSBlagajne", "Naziv", "Blagajna:"},
        {"TfrmPOSBlagajne", "DefDokumentFakturiranjaID", "Inicijalne vrijednosti za izdavanje računa:"},
        {"TfrmPOSBlagajne", "POSPrinterID", "POS printer:"},
        {"TfrmPOSBlagajne", "PologBlagajneEUR", "Polog blagajne:"},
        {"TfrmPOSBlagajne", "OmogucenaProdajaNaOstalo", "Ostalo:"},
        {"TfrmPOSBlagajne", "DefDokZaduzenjaRadnogNalogaID",
         "Inicijalne vrijednosti za izdavanje radnih naloga:"},
        {"TfrmPOSBlagajne", "DefDokZaduzenjaPrimkeRadnogNalogaID",
         "Inicijalne vrijednosti za izdavanje primke radnih naloga:"},
        {"TfrmPOSBlagajne", "PaymentPosID", "PayPOS terminal:"},
        {"TfrmPOSBlagajne", "KwOrderAktivan", "KW-Order:"},
        {"TfrmPOSBlagajne", "RobaVisina", "Dugme robe:"},
        {"TfrmPOSBlagajne", "KlasifikatorVisina", "Dugme klasifikatora:"},
        {"TfrmPOSBlagajne", "FavoriteVisina", "Dugme favorite bara:"},
        {"TfrmPOSBlagajne", "PostaviIzbornikKlasifikatoraDesno", "Postavke izgleda zaslona:"},
        {"TfrmPOSBlagajne", "PostavkeIzgledaVisina", "Postavke izgleda zaslona pozicije:"},
        {"TfrmPOSBlagajne", "FiskalnaOznakaBlagajne", "POS blagajna:"},
        {"TfrmPOSBlagajne", "IspisNapomeneNaRacun", "Ostale postavke:"},
        {"TfrmPOSBlagajne", "QrCodePodnozjePosKalkulatorRnData", "Dodatni QR code"},
        {"TfrmPOSPrinteri", "MarginaLijevo", "Margine POS printera (u milimetrima):"},
        {"TfrmPOSPrinteriA4", "MarginaLijevo", "Margine A4 printera (u milimetrima):"},
        {"TfrmPostavkePaymentPOS", "Oznaka", "Postavke:"},
        {"TfrmPostavkePaymentPOS", "Model", "Terminal:"},
        {"TfrmPostavkePaymentPOS", "AuthToken", "Autorizacija:"},
        {"TfrmPostavkePaymentPOS", "LogRutaDatoteka", "Ostalo:"},
        {"TfrmPOSProdajniUvjeti", "IzabranaCijena", "Cjenik:"},
        {"TfrmPOSProdajniUvjeti", "Ponedeljak", "Uvjeti:"},
        {"TfrmPOSFavoriteBar", "RedniBroj", "Pozicija gumba: "},
        {"TfrmPOSPozicije", "prOznaka", "Pozicija:"},
        {"TfrmPOSBlagajnaPostavke", "DefFakturiraID", "Pretpostavljeno:"},
    };
    return n;
}

// These texts appear when the pointer rests on the editor itself, unlike the click help, which
// belongs to the caption. A field may therefore have an entry in both tables without one replacing
// the other.
const std::vector<SavjetPolja>& SavjetiPolja() {
    static const std::vector<SavjetPolja> s = {
        {"TfrmPOSBlagajne", "GenerirajSamoDokumentZaduzenjaRadnogNaloga",
         "Da ne radi razduženje radnog naloga"},
        {"TfrmPOSBlagajne", "GenerirajPosebanDokumentZaSvakiRadniNalog",
         "Da ne radi kumulativni dokument na razini dana"},
        // What the terminal list and the time-out leave unsaid.
        {"TfrmPOSBlagajne", "PaymentPosID",
         "Nude se terminali iz \"Postavke payment POS\" (kartica Program) kojima je oznaka ePay; "
         "terminal s drugom oznakom ovdje se ne nudi."},
        {"TfrmPostavkePaymentPOS", "TCP_Timeout",
         "Vrijeme čekanja odgovora terminala u milisekundama (30000 = 30 sekundi)."},
    };
    return s;
}

// Both keys are needed because forms share field names: "MarginaLijevo" gives the heading for POS
// margins under TfrmPOSPrinteri and the one for A4 margins under TfrmPOSPrinteriA4. The table is
// searched from the top, so with duplicate entries the first would win. A field that opens no
// group gives an empty string, which is the normal answer for most fields.
QString NaslovGrupeIspred(const char* klasa, const char* polje) {
    for (const NaslovGrupe& n : NasloviGrupa())
        if (QLatin1String(n.klasa) == QLatin1String(klasa) && QLatin1String(n.polje) == QLatin1String(polje))
            return QString::fromUtf8(n.naslov);
    return {};
}

const std::vector<PomocPostavke>& PomociPostavki() {
    // Built once, on the first call, so the drawer codes inside the help text are also read only
    // then. Callers get a reference to the same table, which stays valid until the program ends.
    static const std::vector<PomocPostavke> p = napraviPomoci();
    return p;
}

// Works in two independent passes, first the tooltips and then the click help. Fields that the
// window doesn't contain are skipped in both. It is meant to run once for a window: a second run
// would install another filter on the same captions, and one click would then show the help twice.
void PostaviPomocPostavki(TfrmRegistarPOS& forma) {
    for (const SavjetPolja& p : SavjetiPolja())
        if (QLatin1String(p.klasa) == QLatin1String(forma.Opis.klasa))
            for (const char* prefiks : {"edt", "chk"})
                if (QWidget* w = forma.findChild<QWidget*>(QLatin1String(prefiks) + QLatin1String(p.polje)))
                    w->setToolTip(QString::fromUtf8(p.savjet));
    for (const PomocPostavke& p : PomociPostavki()) {
        // The whole class name is compared, so the entries of TfrmPOSPrinteri don't reach the
        // window of TfrmPOSPrinteriA4, although one name begins with the other.
        if (QLatin1String(p.klasa) != QLatin1String(forma.Opis.klasa))
            continue;
        for (const char* prefiks : {"edt", "chk"}) {
            QWidget* polje = forma.findChild<QWidget*>(QLatin1String(prefiks) + QLatin1String(p.polje));
            // The caption can be found only through the form layout that pairs it with the editor.
            // The pointer ends up null when the editor wasn't found, has no parent, or sits in a
            // parent with another kind of layout or none, and the help is then left out for this
            // prefix.
            auto* raspored = polje && polje->parentWidget()
                                 ? qobject_cast<QFormLayout*>(polje->parentWidget()->layout())
                                 : nullptr;
            // The label is null as well when the form layout has no caption for the editor, or
            // when the caption isn't a QLabel.
            if (auto* natpis = raspored ? qobject_cast<QLabel*>(raspored->labelForField(polje)) : nullptr) {
                // The caption gets a name built from the field, such as "labKodnaStranica", so it
                // can be found later the way the editors are.
                natpis->setObjectName(QStringLiteral("lab") + QLatin1String(p.polje));
                new KlikNaNatpis(natpis, p.tekst);
                // One caption is enough for an entry. The second prefix is tried only when the
                // first led to no caption.
                break;
            }
        }
    }
}

} // namespace pos::postavke
