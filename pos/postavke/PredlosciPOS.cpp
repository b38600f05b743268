/*
 * Keeps the catalogue of text templates for receipts, closing reports and kitchen and bar orders,
 * and serves the screen that edits them. Each catalogue row ties a column name to its captions,
 * help kind, list of insertable parameters and two default texts for different printers. The
 * parameter lists are put together from shared blocks, shown in list widgets, and a chosen item is
 * cut down to its bare tag for the clipboard. The previews go the other way: they fill a template
 * with the firm's and unit's data and make printer commands readable. The catalogue is built once
 * and never changed afterwards.
 */
#include "pos/postavke/PredlosciPOS.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QListWidget>

namespace pos::postavke {

namespace {

// The first item is a heading and the rest are tags with a note on their length. The square
// brackets and the notes in round brackets are there for the reader: TekstZaKopiranje cuts off
// whatever follows the closing # of the tag.
QStringList firma(bool logo) {
    QStringList l{"RADNA ORGANIZACIJA:", "#RO_Naziv#[35]",      "#RO_Naziv1#[35]",     "#RO_Naziv2#[35]",
                  "#RO_Adresa#[35]",     "#RO_Mjesto#[35]",     "#RO_Telefon#   (15)", "#RO_Telefax#   (15)",
                  "#RO_Email#     (40)", "#RO_OIB#       (11)", "#RO_MB#        (13)", "#RO_Racun#     (20)",
                  "#RO_Banka#     (15)"};
    // Only the receipt header asks for the logo here; the receipt footer has its own logo entry in
    // kUkupno, and the other lists go without it.
    if (logo)
        l << "#RO_Logo#      (200)";
    return l;
}

const QStringList kJedinica{"POSLOVNA JEDINICA:", "#PJ_Naziv#[35]",      "#PJ_Adresa#[35]",
                            "#PJ_Mjesto#[35]",    "#PJ_Telefon#   (15)", "#PJ_Kontakt#   (20)"};
const QStringList kKupac{"KUPAC:", "#Kupac#  (više redova)"};
const QStringList kRacun{"RAČUN:",
                         "#VrstaRacuna#  (3)",
                         "#NazivRacuna#  (Račun br./dok.)",
                         "#Dokument#[10]",
                         "#Broj#             (17)",
                         "#BrojNarudzbe#      (4)",
                         "#Datum#            (10)",
                         "#Vrijeme#           (8)",
                         "#Opis#         (tekst)",
                         "#Napomena#     (tekst)"};
// #Roba#[30] and #Roba2#[31,40] belong together: the first prints 30 characters of the name, the
// second the next 40 counted from the 31st, so a long name can go on in a second line.
const QStringList kStavkeRacuna{
    "STAVKE RAČUNA:",    "#Rbr#     (3)",     "#Roba#[30]", "#Roba2#[31,40]",    "#Mjera#   (3)",
    "#Oznaka#  (5)",     "#stOpis#  (tekst)", "#PDVPosto#", "#POPUST#",          "#POVRATNA_NAKNADA#",
    "#SerijskiBrojevi#", "#AtributiRobe#",    "#Masa#",     "#IzlaznaKolicina#", "#IzlaznaOsnovnaCijena#",
    "#IzlaznaCijena#",   "#IzlazniIznos#"};
// The payment entries begin with a caption and not with #, so a click copies the whole line,
// caption included. That is the form the remark inside this list asks the user to keep.
const QStringList kUkupno{"UKUPNI IZNOSI:",
                          "#ukIzlazniIznos#",
                          "#ukPOPUST#",
                          "#ukIzlazniIznosBezPopusta#",
                          "NAČINI PLAĆANJA:",
                          "Gotovina: #ukPlaGotovina#",
                          "Transakcijski: #ukPlaCekovi#",
                          "Kartice: #ukPlaKartice#",
                          "Kredit: #ukPlaKredit#",
                          "Odgoda: #ukPlaOdgoda#",
                          "Ostalo: #ukPlaOstalo#",
                          "Uplata: #ukPlaUplata#",
                          "Vratiti: #ukPlaVratiti#",
                          "* Ako koristite načine plaćanja,",
                          "upisujte ih u gore navedenom",
                          "obliku.",
                          "Ako u istom redu idu dva načina,",
                          "razdvojite ih jednim razmakom.",
                          "REKAPITULACIJA PDV-a:",
                          "#PDV_rekapitulacija#",
                          "KEKS PAY QR-CODE I SLIKA:",
                          "#KeksPay#",
                          "RAČUN:",
                          "#Opis#         (tekst)",
                          "#Napomena#     (tekst)",
                          "#Pozicija#          (3)",
                          "#PozicijaNaziv#    (35)",
                          "#Logo_DnoPOS#  (200)",
                          "#RO_Logo#      (200)"};
const QStringList kZaglavljeNarudzbe{"ZAGLAVLJE RAČUNA:",       "#Broj#             (17)",
                                     "#Datum#            (10)", "#Vrijeme#           (8)",
                                     "#Operater#         (25)", "#Pozicija#          (3)",
                                     "#PozicijaNaziv#    (35)", "#BrojNarudzbe#      (4)"};
// The empty item inside this block parts the two grouping tags from the tags of the ordered item
// itself; spoji adds empty items only between blocks.
const QStringList kStavkeNarudzbe{"STAVKE RAČUNA:",      "#Slijed#       (3)",
                                  "#Klasifikator#[30]",  "",
                                  "#Rbr#     (3)",       "#Roba#[30]",
                                  "#Roba2#[31,40]",      "#Oznaka#  (5)",
                                  "#Mjera#   (3)",       "#IzlaznaKolicina# (10)",
                                  "#stNapomena# (tekst)"};
const QStringList kUkupnoNarudzbe{"UKUPAN IZNOS:", "#ukIzlazniIznos#"};

// The formatting block; the reduced line spacing only in the receipt's lists.
QStringList oblikovanje(bool razmak) {
    QStringList l{"OBLIKOVANJE:",
                  "Epson POS:",
                  "#EpsonF1# - standardna slova",
                  "#EpsonF2# - umanjena slova",
                  "#EpsonE# - početak naglašenih slova",
                  "#/EpsonE# - kraj naglašenih slova",
                  "#EpsonDH# - početak dvostruke visine",
                  "#/EpsonDH# - kraj dvostruke visine",
                  "#EpsonDW# - početak dvostruke širine",
                  "#/EpsonDW# - kraj dvostruke širine"};
    // Added at this point, before the heading of the other printers, so that the two tags stay
    // under the printer family they belong to.
    if (razmak)
        l << "#EpsonSP# - početak smanjenog razmaka redova"
          << "#/EpsonSP# - kraj smanjenog razmaka redova";
    // These tags come in pairs, an opening one and one with a slash. The explanation after the
    // dash is not copied, so "#/B# - kraj podebljanih slova" gives "#/B#".
    l << "Ostali printeri:"
      << "#B# - početak podebljanih slova"
      << "#/B# - kraj podebljanih slova"
      << "#C# - početak malih slova"
      << "#/C# - kraj malih slova"
      << "#DW# - početak dvostruke širine"
      << "#/DW# - kraj dvostruke širine"
      << "#DH# - početak dvostruke visine"
      << "#/DH# - kraj dvostruke visine";
    return l;
}

const QStringList kRezaci{"Rezači:", "#RezacEpson#", "#RezacStar#", "#RezacStarSP#", "#RezacMicroPOS#"};

// The tags come from OznakeLadica, so a drawer or bell tag added there appears in each footer list
// without a change here.
QStringList ladice() {
    return QStringList{"Ladice, zvono:"} + OznakeLadica();
}

// Blocks joined, an empty item between two.
QStringList spoji(std::initializer_list<QStringList> blokovi) {
    QStringList l;
    for (const QStringList& b : blokovi) {
        // The separator is put before a block and only when something is already in the list, so
        // the result does not begin with an empty item.
        if (!l.isEmpty())
            l << QString();
        l << b;
    }
    return l;
}

// The seller's block closes a receipt and a closing report and stays on them: four empty lines feed
// it past the cutter before the cut (the cut commands cut where the paper stands).
const QString kZaglavljeRacunaEpson = QStringLiteral(
    "Datum: #Datum# u #Vrijeme#\r\n#Kupac#\r\n#VrstaRacuna#\r\n#NazivRacuna#: #Broj#\r\n#LadicaPosiflex2#\r\n"
    "Naziv robe / usluge           PDV posto \r\nJM     Količina  x  Cijena  =  Iznos(Kn)\r\n"
    "----------------------------------------");
// The default text of the items, not to be confused with kStavkeRacuna, the list of parameters
// offered for it. It has no printer commands, so both printer defaults use it.
const QString kStavkeRacuna_ = QStringLiteral(
    "#Roba#[30] #PDVPosto# %\r\n#Mjera# #IzlaznaKolicina# x #IzlaznaCijena# = #IzlazniIznos#\r\n#POPUST#\r\n"
    "#POVRATNA_NAKNADA#\r\n");
// Where two # meet, one tag ends and the next begins, as in #ukIzlazniIznos##/EpsonDW#. Removing
// one of them as a duplicate would break both tags.
const QString kPodnozjeRacunaEpson = QStringLiteral(
    "========================================\r\n#EpsonDW#UKUPNO(Kn)#ukIzlazniIznos##/EpsonDW#\r\n\r\n"
    "Gotovina: #ukPlaGotovina# Kartice: #ukPlaKartice#\r\nUplata:   #ukPlaUplata# Vratiti: "
    "#ukPlaVratiti#\r\n\r\n"
    "#PDV_rekapitulacija#\r\n#KeksPay#\r\nHvala na povjerenju i dođite nam opet !\r\n"
    "Dravik WELMO software by Dravik\r\n\r\n#EpsonDH##RO_Naziv#[20]#/EpsonDH#\r\n#RO_Naziv1#[40]\r\n"
    "#RO_Naziv2#[40]\r\n#RO_Adresa#[20], #RO_Mjesto#[15]\r\nOIB: #RO_OIB#, Telefon: "
    "#RO_Telefon#\r\n\r\n\r\n\r\n\r\n#RezacEpson#");
// Same content as the footer above, written with the general formatting tags, which are closed in
// reverse order of opening. The firm's name is cut to 20 characters because double-width letters
// take two places each, which fills a line of 40.
const QString kPodnozjeRacunaStar = QStringLiteral(
    "========================================\r\n#B##DW#UKUPNO(Kn):#ukIzlazniIznos##/DW##/B#\r\n\r\n"
    "Gotovina: #ukPlaGotovina# Kartice: #ukPlaKartice#\r\nUplata:   #ukPlaUplata# Vratiti: "
    "#ukPlaVratiti#\r\n\r\n"
    "#PDV_rekapitulacija#\r\n#KeksPay#\r\nHvala na povjerenju i dođite nam opet !\r\n"
    "Dravik WELMO software by Dravik\r\n\r\n#DW##B##RO_Naziv#[20]#/B##/DW#\r\n#RO_Naziv1#[40]\r\n"
    "#RO_Naziv2#[40]\r\n#RO_Adresa#[20], #RO_Mjesto#[15]\r\nOIB: #RO_OIB#, Telefon: "
    "#RO_Telefon#\r\n\r\n\r\n\r\n\r\n"
    "#RezacStar#");
// Used for both printers, since it has no formatting or cutter tags.
const QString kZaglavljeSalda = QStringLiteral("SALDO/ZAKLJUČAK BLAGAJNE\r\n");
// The name is printed double width here too, hence its limit of 20 characters against 40 for the
// lines below it.
const QString kPodnozjeSaldaEpson = QStringLiteral(
    "Dravik WELMO software by Dravik\r\n\r\n#EpsonDW##RO_Naziv#[20]#/EpsonDW#\r\n#RO_Naziv1#[40]\r\n"
    "#RO_Naziv2#[40]\r\n#RO_Adresa#[20], #RO_Mjesto#[15]\r\nOIB: #RO_OIB#, Telefon: "
    "#RO_Telefon#\r\n\r\n\r\n\r\n\r\n#RezacEpson#");
const QString kPodnozjeSaldaStar = QStringLiteral(
    "Dravik WELMO software by Dravik\r\n\r\n#DW##B##RO_Naziv#[20]#/B##/DW#\r\n#RO_Naziv1#[40]\r\n"
    "#RO_Naziv2#[40]\r\n#RO_Adresa#[20], #RO_Mjesto#[15]\r\n\r\n\r\n\r\n\r\n#RezacStar#");
// Laid out for a narrower line than the receipt: the rule has 30 dashes, and the item text cuts
// the name to 15 characters to leave room for unit and quantity.
const QString kZaglavljeKuhinje =
    QStringLiteral("Račun br.: #Broj#\r\nDatum: #Datum# u #Vrijeme#\r\nOperater: #Operater#\r\n\r\n"
                   "NARUDŽBENICA KUHINJI (poz: #Pozicija#)\r\n\r\nRoba            Mje   "
                   "Količina\r\n------------------------------");
const QString kStavkeKuhinje =
    QStringLiteral("#Slijed#\r\n#Klasifikator#[30]\r\n#Roba#[15] #Mjera# #IzlaznaKolicina#\r\n");
// This default has no cutter or drawer tag. Both can be picked from the parameter list of the same
// template.
const QString kPodnozjeKuhinje =
    QStringLiteral("==============================\r\nUKUPAN IZNOS:      #ukIzlazniIznos#\r\n");
// This text and the next one differ in the caption of the unit column, JM against Mje. The spaces
// before it make up the difference, so the quantity caption stays in the same place; a longer
// caption needs fewer spaces.
const QString kZaglavljeSankaEpson = QStringLiteral(
    "Račun br.: #Broj#\r\nDatum: #Datum# u #Vrijeme#\r\nOperater: #Operater#\r\n\r\nNARUDŽBENICA ŠANKU (poz: "
    "#Pozicija#)\r\n\r\nRbr Oznak Roba             JM   "
    "Količina\r\n----------------------------------------");
const QString kZaglavljeSankaStar = QStringLiteral(
    "Račun br.: #Broj#\r\nDatum: #Datum# u #Vrijeme#\r\nOperater: #Operater#\r\n\r\nNARUDŽBENICA ŠANKU (poz: "
    "#Pozicija#)\r\n\r\nRbr Oznak Roba            Mje   "
    "Količina\r\n----------------------------------------");
const QString kStavkeSanka = QStringLiteral("#Rbr#. #Roba#[15] #Mjera# #IzlaznaKolicina#\r\n");

// The rows are filled by position: column, document, part, caption of the text, caption of the
// parameters, help kind, parameters, then the two printer defaults. Two neighbouring texts that
// change places would still compile and show up under the wrong caption.
std::vector<VrstaPredloska> napraviVrste() {
    using P = PomocParametara;
    // The second header is derived from the first by changing the drawer tag, so a change of
    // wording is made in one place. If the first header named another drawer, replace would find
    // nothing and both would silently keep that one. The copy is needed because replace changes
    // the string it is called on.
    const QString zaglavljeRacunaStar =
        QString(kZaglavljeRacunaEpson).replace("#LadicaPosiflex2#", "#LadicaStar#");
    // The four headers and footers of kitchen and bar orders have their own help kind; receipts,
    // closing reports and the order items share the general one. A template whose text suits both
    // printers passes the same constant twice.
    return {
        {"POSRacunZaglavlje", "POS račun", "Zaglavlje",
         "Zaglavlje POS računa:", "Parametri za ispis zaglavlja:", P::Opca,
         spoji({firma(true), kJedinica, kKupac, kRacun, oblikovanje(true)}), kZaglavljeRacunaEpson,
         zaglavljeRacunaStar},
        {"POSRacunStavke", "POS račun", "Stavke", "Stavke POS računa:", "Parametri za ispis stavki:", P::Opca,
         spoji({kStavkeRacuna, oblikovanje(true)}), kStavkeRacuna_, kStavkeRacuna_},
        {"POSRacunPodnozje", "POS račun", "Podnožje",
         "Podnožje POS računa:", "Parametri za ispis podnožja:", P::Opca,
         spoji({kUkupno, oblikovanje(true), kRezaci, ladice()}), kPodnozjeRacunaEpson, kPodnozjeRacunaStar},
        {"POSSaldoZakljucakZaglavlje", "Saldo/zaključak blagjane", "Zaglavlje",
         "Zaglavlje za saldo/zaključak  POS blagajne:", "Parametri za ispis zaglavlja:", P::Opca,
         spoji({firma(false), oblikovanje(false)}), kZaglavljeSalda, kZaglavljeSalda},
        {"POSSaldoZakljucakPodnozje", "Saldo/zaključak blagjane", "Podnožje",
         "Podnožje za saldo/zaključak  POS blagajne:", "Parametri za ispis podnožja:", P::Opca,
         spoji({firma(false), oblikovanje(false), kRezaci, ladice()}), kPodnozjeSaldaEpson,
         kPodnozjeSaldaStar},
        {"POSNarudzbenicaKuhinjiZaglavlje", "Narudžbenica kuhinji", "Zaglavlje",
         "Zaglavlje narudžbenice kuhinji:", "Parametri za ispis zaglavlja narudžbenice kuhinji:",
         P::ZaglavljeKuhinja, spoji({firma(false), kZaglavljeNarudzbe, oblikovanje(false)}),
         kZaglavljeKuhinje, kZaglavljeKuhinje},
        {"POSNarudzbenicaKuhinjiStavke", "Narudžbenica kuhinji", "Stavke",
         "Stavke narudžbenice kuhinji:", "Parametri za ispis stavki narudžbenice kuhinji:", P::Opca,
         spoji({kStavkeNarudzbe, oblikovanje(false)}), kStavkeKuhinje, kStavkeKuhinje},
        {"POSNarudzbenicaKuhinjiPodnozje", "Narudžbenica kuhinji", "Podnožje",
         "Podnožje narudžbenice kuhinji:", "Parametri za ispis podnožja narudžbenice kuhinji:",
         P::PodnozjeKuhinja, spoji({kUkupnoNarudzbe, oblikovanje(false), kRezaci, ladice(), firma(false)}),
         kPodnozjeKuhinje, kPodnozjeKuhinje},
        {"POSNarudzbenicaSankuZaglavlje", "Narudžbenica šanku", "Zaglavlje", "Zaglavlje narudžbenice šanku:",
         "Parametri za ispis zaglavlja narudžbenice šanku:", P::ZaglavljeSank,
         spoji({kZaglavljeNarudzbe, oblikovanje(false)}), kZaglavljeSankaEpson, kZaglavljeSankaStar},
        {"POSNarudzbenicaSankuStavke", "Narudžbenica šanku", "Stavke",
         "Stavke narudžbenice šanku:", "Parametri za ispis stavki narudžbenice šanku:", P::Opca,
         spoji({kStavkeNarudzbe, oblikovanje(false)}), kStavkeSanka, kStavkeSanka},
        {"POSNarudzbenicaSankuPodnozje", "Narudžbenica šanku", "Podnožje",
         "Podnožje narudžbenice šanku:", "Parametri za ispis podnožja narudžbenice šanku:", P::PodnozjeSank,
         spoji({kUkupnoNarudzbe, oblikovanje(false), kRezaci, ladice()}), QString(), QString()},
    };
}

// The middle part shared by the parameter help texts. It begins with a line break and ends with an
// empty line, so the title before it and the explanations after it need none of their own.
const QString kSredina = QStringLiteral(
    "\r\n---------------------------------------------------------\r\nKlikom na željeni parametar isti se "
    "automatski memorira\r\npa ga u prostoru za upis možete zalijepiti s Ctrl+V.\r\n\r\nObjašnjenje "
    "pojedinih parametara:\r\n\r\n");

} // namespace

const std::vector<VrstaPredloska>& VrstePredlozaka() {
    // Built on the first call and kept until the program ends, which keeps the pointers given out
    // by NadjiVrstuPredloska valid. The rows are made from constants of this file, so a call
    // during the static initialisation of another file could come before those constants exist.
    static const std::vector<VrstaPredloska> v = napraviVrste();
    return v;
}

// The name must match exactly, letter case included. An unknown column gives a null pointer, which
// the caller has to test before using it.
const VrstaPredloska* NadjiVrstuPredloska(const QString& stupac) {
    // The loop variable must stay a reference: its address is returned, and the address of a copy
    // would dangle.
    for (const VrstaPredloska& v : VrstePredlozaka())
        if (stupac == QLatin1String(v.stupac))
            return &v;
    return nullptr;
}

// Needs a running QGuiApplication. The previous content of the clipboard is replaced, also when
// the item is a heading, which is copied as plain text.
void KopirajUClipboard(const QString& stavka) {
    QGuiApplication::clipboard()->setText(TekstZaKopiranje(stavka));
}

// Each pair must hold a real template and a real widget, as neither pointer is tested; a null from
// NadjiVrstuPredloska must not get this far.
void PopuniListeParametara(const std::vector<std::pair<const VrstaPredloska*, QListWidget*>>& liste) {
    for (const auto& [vrsta, lista] : liste) {
        // Clearing first makes the call repeatable; without it a second call would show the
        // parameters twice.
        lista->clear();
        lista->addItems(vrsta->parametri);
    }
}

// Examples: "#RO_Naziv#[35]" gives "#RO_Naziv#", and "#Broj#             (17)" gives "#Broj#".
// "Gotovina: #ukPlaGotovina#" does not begin with # and is copied whole.
QString TekstZaKopiranje(const QString& stavka) {
    const QString t = stavka.trimmed();
    if (!t.startsWith('#'))
        return t;
    // The search starts at 1 to pass over the opening #. Text without a second # is returned
    // whole, as there is no complete tag to cut out.
    const int drugi = t.indexOf('#', 1);
    return drugi < 0 ? t : t.left(drugi + 1);
}

QString TekstPomociParametara(PomocParametara p) {
    // Each text is a title, then kSredina, then examples that suit the template. Header and footer
    // kinds are handled in pairs, because kitchen and bar differ only in the title.
    switch (p) {
    case PomocParametara::Opca:
        return QStringLiteral("Parametri") + kSredina +
               QStringLiteral(
                   "   #Rbr# - redni broj stavke\r\n   #Oznaka# - oznaka robe\r\n   #Mjera# - mjera "
                   "robe\r\n\r\n"
                   "Ako su odmah iza parametra navedene kutne zagrade to znači\r\nda za taj parametar možete "
                   "ručno podesiti duljinu ispisa, npr:\r\n\r\n   #Roba# - vraća puni naziv robe\r\n   "
                   "#Roba#[30] - vraća prvih 30 znakova naziva robe\r\n   #Roba2#[31,40] - vraća 40 znakova "
                   "počev od 31. znaka\r\n");
    case PomocParametara::ZaglavljeKuhinja:
    case PomocParametara::ZaglavljeSank:
        return (p == PomocParametara::ZaglavljeKuhinja
                    ? QStringLiteral("Parametri zaglavlja narudžbenice kuhinji")
                    : QStringLiteral("Parametri zaglavlja narudžbenice šanku")) +
               kSredina + QStringLiteral("   #Broj# - broj računa\r\n   #Operater# - ime operatera\r\n");
    case PomocParametara::PodnozjeKuhinja:
    case PomocParametara::PodnozjeSank:
        return (p == PomocParametara::PodnozjeKuhinja
                    ? QStringLiteral("Parametri podnožja narudžbenice kuhinji")
                    : QStringLiteral("Parametri podnožja narudžbenice šanku")) +
               kSredina + QStringLiteral("   #ukIzlazniIznos# - ukupan izlazni iznos\r\n");
    }
    // Reached only by a value that has no case above; a new help kind without a case would show an
    // empty text.
    return {};
}

// Help for the field where the template is typed, while TekstPomociParametara explains the
// parameters beside it.
QString TekstPomociSadrzaja() {
    return QStringLiteral(
        "Sadržaj\r\n---------------------------------------------------------\r\nPrijenos željenog parametra "
        "možete izvesti tako\r\nda u desnom prozoru kliknete na njega pa ga zatim\r\novdje zalijepite pomoću "
        "Ctrl+V ili Shift+Insert.\r\n\r\nAko tipkom Enter ne možete otvoriti novi red\r\nznači da je pod "
        "Program "
        "-> Moje postavke -> Općenito\r\nuključena opcija Koristi tipku Enter za prijelaz...\r\n\r\nU tome "
        "slučaju koristite kombinaciju tipki Ctrl+Enter.");
}

// Bare tags without a heading; ladice adds the heading for display, so it does not belong in this
// list.
QStringList OznakeLadica() {
    return {"#LadicaEpson#",    "#LadicaStar#",     "#LadicaPosiflex1#", "#LadicaPosiflex2#",
            "#LadicaPoslink1#", "#LadicaPoslink2#", "#LadicaCitizen1#",  "#LadicaCitizen2#",
            "#Zvono1#",         "#Zvono2#",         "#Zvono25#",         "#Zvono30#",
            "#Zvono35#",        "#Zvono40#",        "#Zvono45#",         "#Zvono50#"};
}

// Works without a database and without a receipt: only the firm, the unit and the currency are
// supplied, so there is nothing here to fill a tag such as #Broj# with.
QString PregledPredloska(const QString& predlozak, const PodaciFirme& firma,
                         const PodaciPoslovneJedinice& jedinica, bool euro) {
    QString t =
        JezikPredloska::PopuniPoslovnuJedinicu(JezikPredloska::PopuniFirmu(predlozak, firma), jedinica);
    t = JezikPredloska::OznakaValute(t, euro);
    // Printer commands are unprintable bytes, so each tag is shown as hex in angle brackets; bytes
    // 1B and 69 would appear as <1B 69>. This comes after the data is filled in, so a printer tag
    // contained in the firm's or unit's data is shown the same way.
    for (const auto& [oznaka, bajtovi] : JezikPredloska::OznakePisaca())
        t.replace(oznaka,
                  QLatin1Char('<') + QString::fromLatin1(bajtovi.toHex(' ').toUpper()) + QLatin1Char('>'));
    return t;
}

// Collects the data for the preview above. The unit shown is the firm's default sales unit;
// without a firm the query is skipped and an empty unit ID is passed on.
QString PregledPredloska(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& predlozak) {
    const QString jedinica =
        radnaOrganizacijaID.isEmpty()
            ? QString()
            : conn.ExecuteScalar(
                      "SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = " +
                      funkcije::GuidLiteral(radnaOrganizacijaID))
                  .toString();
    // The currency follows the computer's clock, not the date of a receipt: from the day Croatia
    // adopted the euro the preview uses it, so the same template can look different before and
    // after that day.
    return PregledPredloska(predlozak, ProcitajPodatkeFirme(conn, radnaOrganizacijaID),
                            ProcitajPodatkePoslovneJedinice(conn, jedinica),
                            QDate::currentDate() >= QDate(2023, 1, 1));
}

} // namespace pos::postavke
