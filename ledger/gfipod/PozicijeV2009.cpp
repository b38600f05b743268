/*
 * Computes the sums of a 277-position statement from two text tables, the list of sum positions
 * and the rules. The rules are parsed once into signed terms. DajZbrojeve normalises the typed
 * texts and then runs the rules over the same IznosiGfiPod, so a result is stored as text and read
 * back by the rules after it. The two tables must agree: a position is listed as a sum exactly
 * when a rule writes it. Several functions have namesakes in ledger::gfipod with other limits and
 * formats, while Vrijednost and OpciFormat are taken from there unchanged.
 */
#include "ledger/gfipod/PozicijeV2009.h"

#include <QStringList>
#include <algorithm>

namespace ledger::gfipod::v2009 {

namespace {

// Entry n - 1 is the caption of position n, so kNazivi[2] belongs to 003. Some long captions run
// over two adjacent literals, which the compiler joins. A comma lost between two entries would
// join them in the same way: the later positions would each show the caption of the next one and
// the last entry would be null, with no compile error. The terms in brackets are only text; the
// arithmetic comes from kPravila, so a changed sum has to be edited in both tables.
const char* const kNazivi[kBrojPozicija] = {
    "A) POTRAŽIVANJA ZA UPISANI A NEUPLAĆENI KAPITAL",
    "B) DUGOTRAJNA IMOVINA (003+010+020+028+032)",
    "I.   NEMATERIJALNA IMOVINA (004 do 009)",
    "      1. Izdaci za razvoj",
    "      2. Koncesije, patenti, licencije, robne i uslužne marke, softver i ostala prava",
    "      3. Goodwill",
    "      4. Predujmovi za nabavu nematerijalne imovine",
    "      5. Nematerijalna imovina u pripremi",
    "      6. Ostala nematerijalna imovina",
    "II.  MATERIJALNA IMOVINA (011 do 019)",
    "      1. Zemljište",
    "      2. Građevinski objekti",
    "      3. Postrojenja i oprema",
    "      4. Alati, pogonski inventar i transportna imovina",
    "      5. Biološka imovina",
    "      6. Predujmovi za materijalnu imovinu",
    "      7. Materijalna imovina u pripremi",
    "      8. Ostala materijalna imovina",
    "      9. Ulaganje u nekretnine",
    "III. DUGOTRAJNA FINANCIJSKA IMOVINA (021 do 027)",
    "      1. Udjeli (dionice) kod povezanih poduzetnika",
    "      2. Dani zajmovi povezanim poduzetnicima",
    "      3. Sudjelujući interesi (udjeli)",
    "      4. Ulaganja u vrijednosne papire",
    "      5. Dani zajmovi, depoziti i sl.",
    "      6. Vlastite dionice i udjeli",
    "      7. Ostala dugotrajna financijska imovina",
    "IV.  POTRAŽIVANJA (029 do 031)",
    "      1. Potraživanja od povezanih poduzetnika",
    "      2. Potraživanja po osnovi prodaje na kredit",
    "      3. Ostala potraživanja",
    "V.   ODGOĐENA POREZNA IMOVINA",
    "C) KRATKOTRAJNA IMOVINA (034+042+049+057)",
    "I.   ZALIHE (035 do 041)",
    "      1. Sirovine i materijal",
    "      2. Proizvodnja u tijeku",
    "      3. Nedovršeni proizvodi i poluproizvodi",
    "      4. Gotovi proizvodi",
    "      5. Trgovačka roba",
    "      6. Predujmovi za zalihe",
    "      7. Ostala imovina namijenjena prodaji",
    "II.  POTRAŽIVANJA (043 do 048)",
    "      1. Potraživanja od povezanih poduzetnika",
    "      2. Potraživanja od kupaca",
    "      3. Potraživanja od sudjelujućih poduzetnika",
    "      4. Potraživanja od zaposlenika i članova poduzetnika",
    "      5. Potraživanja od države i drugih institucija",
    "      6. Ostala potraživanja",
    "III. KRATKOTRAJNA FINANCIJSKA IMOVINA (050 do 056)",
    "      1. Udjeli (dionice) kod povezanih poduzetnika",
    "      2. Dani zajmovi povezanim poduzetnicima",
    "      3. Sudjelujući interesi (udjeli)",
    "      4. Ulaganja u vrijednosne papire",
    "      5. Dani zajmovi, depoziti i slično",
    "      6. Vlastite dionice i udjeli",
    "      7. Ostala financijska imovina",
    "IV.  NOVAC U BANCI I BLAGAJNI",
    "D) PLAĆENI TROŠKOVI BUDUĆEG RAZDOBLJA I OBRAČUNATI PRIHODI",
    "E) GUBITAK IZNAD KAPITALA",
    "F) UKUPNO AKTIVA (001+002+033+058+059)",
    "G) IZVANBILANČNI ZAPISI",
    "A) KAPITAL I REZERVE (063+064+065+071+072-073+074-075+076)",
    "I.    TEMELJNI (UPISANI) KAPITAL",
    "II.   KAPITALNE REZERVE",
    "III.  REZERVE IZ DOBITI (066+067-068+069+070)",
    "      1. Zakonske rezerve",
    "      2. Rezerve za vlastite dionice",
    "      3. Vlastite dionice i udjeli (odbitna stavka)",
    "      4. Statutarne rezerve",
    "      5. Ostale rezerve",
    "IV.   REVALORIZACIJSKE REZERVE",
    "V.    ZADRŽANA DOBIT",
    "VI.   PRENESENI GUBITAK",
    "VII.  DOBIT POSLOVNE GODINE",
    "VIII. GUBITAK POSLOVNE GODINE",
    "IX.   MANJINSKI INTERES",
    "B) REZERVIRANJA (078 do 080)",
    "     1. Rezerviranja za mirovine, otpremnine i slične obveze",
    "     2. Rezerviranja za porezne obveze",
    "     3. Druga rezerviranja",
    "C) DUGOROČNE OBVEZE (082 do 089)",
    "     1. Obveze prema povezanim poduzetnicima",
    "     2. Obveze za zajmove, depozite i slično",
    "     3. Obveze prema bankama i drugim financijskim institucijama",
    "     4. Obveze za predujmove",
    "     5. Obveze prema dobavljačima",
    "     6. Obveze po vrijednosnim papirima",
    "     7. Ostale dugoročne obveze",
    "     8. Odgođena porezna obveza",
    "D) KRATKOROČNE OBVEZE (091 do 101)",
    "     1. Obveze prema povezanim poduzetnicima",
    "     2. Obveze za zajmove, depozite i slično",
    "     3. Obveze prema bankama i drugim financijskim institucijama",
    "     4. Obveze za predujmove",
    "     5. Obveze prema dobavljačima",
    "     6. Obveze po vrijednosnim papirima",
    "     7. Obveze prema zaposlenicima",
    "     8. Obveze za poreze, doprinose i slična davanja",
    "     9. Obveze s osnove udjela u rezultatu",
    "    10. Obveze po osnovi dugotrajne imovine namijenjene prodaji",
    "    11. Ostale kratkoročne obveze",
    "E) ODGOĐENO PLAĆANJE TROŠKOVA I PRIHOD BUDUĆEGA RAZDOBLJA",
    "F) UKUPNO – PASIVA (062+077+081+090+102)",
    "G) IZVANBILANČNI ZAPISI",
    "     1. Pripisano imateljima kapitala matice",
    "     2. Pripisano manjinskom interesu",
    "I.     POSLOVNI PRIHODI (108 do 110)",
    "       1. Prihodi od prodaje",
    "       2. Prihodi na temelju upotrebe vlastitih proizvoda, robe i usluga",
    "       3. Ostali poslovni prihodi",
    "II.    POSLOVNI RASHODI (112-113+114+118+122+123+124+127+128)",
    "       1. Smanjenje vrijednosti zaliha nedovršene proizvodnje i gotovih proizvoda",
    "       2. Povećanje vrijednosti zaliha nedovršene proizvodnje i gotovih proizvoda",
    "       3. Materijalni troškovi (115 do 117)",
    "          a) Troškovi sirovina i materijala",
    "          b) Troškovi prodane robe",
    "          c) Ostali vanjski troškovi",
    "       4. Troškovi osoblja (119 do 121)",
    "          a) Neto plaće i nadnice",
    "          b) Troškovi poreza i doprinosa iz plaća",
    "          c) Doprinosi na plaće",
    "       5. Amortizacija",
    "       6. Ostali troškovi",
    "       7. Vrijednosno usklađivanje (125+126)",
    "          a) dugotrajne imovine (osim financijske imovine)",
    "          b) kratkotrajne imovine (osim financijske imovine)",
    "       8. Rezerviranja",
    "       9. Ostali poslovni rashodi",
    "III.   FINANCIJSKI PRIHODI (130 do 134)",
    "       1. Kamate, tečajne razlike, dividende i slični prihodi iz odnosa s povezanim poduzetnicima",
    "       2. Kamate, tečajne razlike, dividende, slični prihodi iz odnosa s nepovezanim poduzetnicima i "
    "drugim osobama",
    "       3. Dio prihoda od pridruženih poduzetnika i sudjelujućih interesa",
    "       4. Nerealizirani dobici (prihodi)",
    "       5. Ostali financijski prihodi",
    "IV.    FINANCIJSKI RASHODI (136 do 139)",
    "       1. Kamate, tečajne razlike i drugi rashodi s povezanim poduzetnicima",
    "       2. Kamate, tečajne razlike i drugi rashodi iz odnosa s nepovezanim poduzetnicima i drugim "
    "osobama",
    "       3. Nerealizirani gubici (rashodi) financijske imovine",
    "       4. Ostali financijski rashodi",
    "V.     IZVANREDNI - OSTALI PRIHODI",
    "VI.    IZVANREDNI - OSTALI RASHODI",
    "VII.   UKUPNI PRIHODI (107+129+140)",
    "VIII.  UKUPNI RASHODI (111+135+141)",
    "IX.    DOBIT PRIJE OPOREZIVANJA (142-143)",
    "X.     GUBITAK PRIJE OPOREZIVANJA (143-142)",
    "XI.    POREZ NA DOBIT",
    "XII.   DOBIT RAZDOBLJA (144-146)",
    "XIII.  GUBITAK RAZDOBLJA (145+146) ili (146-144)",
    "XIV.*  DOBIT PRIPISANA IMATELJIMA KAPITALA MATICE",
    "XV.*   DOBIT PRIPISANA MANJINSKOM INTERESU",
    "XVI.*  GUBITAK PRIPISAN IMATELJIMA KAPITALA MATICE",
    "XVII.* GUBITAK PRIPISAN MANJINSKOM INTERESU",
    "  1. Izdaci za razvoj - bruto",
    "  2. Koncesije, patenti, licencije, robne i uslužne marke, softver i ostala prava - bruto",
    "  3. Goodwill – bruto",
    "  4. Predujmovi za nabavu nematerijalne imovine - bruto",
    "  5. Nematerijalna imovina u pripremi - bruto",
    "  6. Ostala nematerijalna imovina - bruto",
    "  7. Zemljište – bruto",
    "  8. Građevinski objekti - bruto",
    "  9. Postrojenja i oprema - bruto",
    " 10. Alati, pogonski inventar i transportna imovina - bruto",
    " 11. Biološka imovina - bruto",
    " 12. Predujmovi za materijalnu imovinu - bruto",
    " 13. Materijalna imovina u pripremi - bruto",
    " 14. Ostala materijalna imovina - bruto",
    " 15. Ulaganje u nekretnine - bruto",
    " 16. Zalihe energetskih proizvoda (ugljen, nafta, derivati, plin i dr.) - bruto",
    "Kontrolni zbroj (153 do 168)",
    " 16a. Softver – bruto",
    " 16b. Softver – neto",
    " 17a. Nestambene zgrade - bruto",
    " 17b. Nestambene zgrade - neto",
    " 18a. Stambene zgrade i stanovi – bruto",
    " 18b. Stambene zgrade i stanovi – neto",
    " 19a. Ostali građevinski objekti - bruto",
    " 19b. Ostali građevinski objekti - neto",
    " 20a. Prijevozna sredstva - bruto",
    " 20b. Prijevozna sredstva - neto",
    " 21a. Ulaganja u višegodišnje nasade - bruto",
    " 21b. Ulaganja u višegodišnje nasade - neto",
    " 22a. Osnovno stado - bruto",
    " 22b. Osnovno stado - neto",
    " 23a. Šume – bruto",
    " 23b. Šume – neto",
    " 24a. Knjige, umjetnička djela, spomenici kulture - bruto",
    " 24b. Knjige, umjetnička djela, spomenici kulture - neto",
    "Kontrolni zbroj (170 do 187)",
    " 25.  Dugoročni dužnički vrijednosni papiri trgovačkih društava - bruto",
    " 26.  Dugoročni dužnički vrijednosni papiri opće države - bruto",
    " 27.  Kratkoročni dužnički vrijednosni papiri trgovačkih društava - bruto",
    " 28.  Kratkoročni dužnički vrijednosni papiri opće države - bruto",
    " 29.  Udjeli u investicijskim fondovima - bruto",
    "Kontrolni zbroj (189 do 193)",
    " 30.  Dugoročni zajmovi stanovništvu (potrošački...) - bruto",
    " 31.  Dugoročni zajmovi neprofitnim institucijama - bruto",
    " 32.  Dugoročni zajmovi trgovačkim društvima - bruto",
    " 33.  Kratkoročni zajmovi stanovništvu (potrošački...) - bruto",
    " 34.  Kratkoročni zajmovi neprofitnim institucijama - bruto",
    " 35.  Kratkoročni zajmovi trgovačkim društvima - bruto",
    "Kontrolni zbroj (195 do 200)",
    " 36.  Dugoročni trgovački krediti i predujmovi - ukupno bruto",
    " 37.  Dugoročni trgovački krediti i predujmovi trgovačkim društvima - bruto",
    " 38.  Dugoročni trgovački krediti i predujmovi stanovništvu - bruto",
    " 39.  Kratkoročni trgovački krediti i predujmovi - ukupno - bruto",
    " 40.  Kratkoročni trgovački krediti i predujmovi trgovačkim društvima - bruto",
    " 41.  Kratkoročni krediti i predujmovi stanovništvu - bruto",
    "Kontrolni zbroj (202 do 207)",
    " 42.  Dugoročni zajmovi primljeni od rezidentnih trgovačkih društava",
    " 43.  Kratkoročni zajmovi primljeni od rezidentnih trgovačkih društava",
    " 44.  Zajmovi primljeni od nerezidenata (dugoročni i kratkoročni)",
    "Kontrolni zbroj (209 do 211)",
    " 45.  Dugoročni trgovački krediti i predujmovi - ukupno",
    " 46.  Dugoročni trgovački krediti i predujmovi od trgovačkih društava",
    " 47.  Dugoročni trgovački krediti i predujmovi od stanovništva",
    " 48.  Kratkoročni trgovački krediti i predujmovi - ukupno",
    " 49.  Kratkoročni trgovački krediti i predujmovi od trgovačkih društava",
    " 50.  Kratkoročni trgovački krediti i predujmovi od stanovništva",
    "Kontrolni zbroj (213 do 218)",
    " 51.  Prihod od industrijske djelatnosti",
    " 52.  Prihod od prodaje roba i usluga (nabavljenih isključivo za daljnju prodaju) i trgovačkih usluga",
    " 53.  Prihod od posredništva (provizija)",
    " 54.  Prihod od građevinske djelatnosti - radova na zgradama",
    " 55.  Prihod od građevinske djelatnosti - radova na ostalim građevinama",
    " 56.  Prihod od građevinske djelatnosti kao podugovaratelj",
    " 57.  Prihod od poljoprivrede, šumarstva i ribarstva",
    " 58.  Prihod od djelatnosti hotela i restorana",
    " 59.  Prihod od djelatnosti prijevoza, skladištenja i veza",
    " 60.  Prihod od ostalih djelatnosti (obuhvat prema uputama)",
    " 61.  Prihodi od dotacija, državne potpore i subvencija",
    " 62.  Prihodi od poslovnog najma nekretnina, opreme i slično",
    " 63.  Prihodi od prodaje u zemlji",
    " 64.  Prihodi od prodaje u inozemstvu",
    "Kontrolni zbroj (220 do 233)",
    " 65.  Troškovi energije",
    " 66.  Tekući izdaci za zaštitu okoliša",
    " 67.  Troškovi robe i usluga nabavljenih za daljnju prodaju, a uključenih u vlastite proizvode i/ili "
    "usluge",
    " 68.  Troškovi usluga podugovaratelja za industrijsku robu i usluge",
    " 69.  Troškovi usluga podugovaratelja za građevinske radove",
    " 70.  Troškovi usluga investicijskog održavanja",
    " 71.  Troškovi usluga dugoročnog i operativnog leasinga materijalne imovine",
    " 72.  Izdaci za bruto autorske honorare i ugovore o djelu samo za fizičke osobe koje nemaju "
    "registriranu djelatnost",
    " 73.  Izdaci za rad ostvaren preko studentskih i učeničkih servisa",
    " 74.  Troškovi agencijskih radnika",
    " 75.  Premije osiguranja (bruto)",
    " 76.  Porezi koji ne ovise o dobitku i pristojbe",
    " 77.  Stipendije",
    " 78.  Nadoknade članovima uprave",
    " 79.  Primici u naravi",
    " 80.  Nadoknade troškova, darovi i potpore zaposlenicima",
    " 81.  Otpremnine",
    " 82.  Ostali troškovi i rashodi drugih aktivnosti (npr. troškovi reklamacija i uzoraka, otpis imovine, "
    "manjkovi i krađe, kazne, penali, darovanja i sl.)",
    "Kontrolni zbroj (235 do 252)",
    " 83.  Prihodi od kamata (s povezanim i nepovezanim poduzetnicima i drugim osobama)",
    " 84.  Prihodi od dividendi (s povezanim i nepovezanim poduzetnicima i drugim osobama)",
    " 85.  Prihodi od udjela u dobiti",
    "Kontrolni zbroj (254 do 256)",
    " 86.  Vrijednosno usklađivanje zaliha sirovina i materijala",
    " 87.  Vrijednosno usklađivanje zaliha proizvodnje u tijeku, nedovršenih proizvoda i poluproizvoda",
    " 88.  Vrijednosno usklađivanje zaliha gotovih proizvoda",
    " 89.  Vrijednosno usklađivanje zaliha trgovačke robe (robe i usluga nabavljenih za daljnju prodaju)",
    "Kontrolni zbroj (258 do 261)",
    " 90.  Troškovi kamata (s povezanim i nepovezanim poduzetnicima i drugim osobama) ",
    " 91.  Prihodi od najma zemljišta i prihodi od tantijema za iskorištavanje nafte, plina i drugih "
    "prirodnih dobara",
    " 92.  Troškovi od najma zemljišta i plaćeni tantijemi za iskorištavanje nafte, plina i drugih prirodnih "
    "dobara",
    " 93.  Investicije u novu dugotrajnu imovinu",
    " 94.  Uvoz u razdoblju",
    "Kontrolni zbroj (263 do 267)",
    " 95.  Broj zaposlenih osoba (neplaćene osobe + plaćeni zaposlenici) na bazi prosjeka zbroja stanja "
    "krajem sva četiri tromjesečja",
    " 96.  Broj plaćenih zaposlenika",
    " 97.  Broj plaćenih zaposlenika koji rade nepuno radno vrijeme",
    " 98.  Broj odrađenih sati plaćenih zaposlenika",
    " 99.  Broj mogućih sati rada po plaćenom zaposleniku",
    "Kontrolni zbroj (269 do 273)",
    "100.  Broj lokalnih jedinica (LJ)",
    "101.  Broj lokalnih jedinica prema vrsti djelatnosti (LJVD)",
    "Kontrolni zbroj (275 + 276)",
};

// Holds the same 43 positions as the targets of kPravila. A target missing here would be handled
// as a typed amount and, below 269, offered for mapping. A position listed here without a rule
// would be skipped by ProvjeriUpisaneIznose and written by nothing, so it would keep whatever text
// it had. JeZbroj searches from the front and does not rely on the ascending order.
const int kZbrojevi[] = {2,   3,   10,  20,  28,  33,  34,  42,  49,  60,  62,  65,  77,  81,  90,
                         103, 107, 111, 114, 118, 124, 129, 135, 142, 143, 144, 145, 147, 148, 169,
                         188, 194, 201, 208, 212, 219, 234, 253, 257, 262, 268, 274, 277};

// The rules in the order they are applied: "a..b" a range, "+n" and "-n" single terms; a
// trailing "+" marks a result written only when above zero; "|" gives 148's other terms.
const char* const kPravila[] = {"003=004..009",
                                "010=011..019",
                                "020=021..027",
                                "028=029..031",
                                "034=035..041",
                                "042=043..048",
                                "049=050..056",
                                "002=003+010+020+028+032",
                                "033=034+042+049+057",
                                "060=001+002+033+058+059",
                                "065=066+067-068+069+070",
                                "077=078..080",
                                "081=082..089",
                                "090=091..101",
                                "062=063+064+065+071+072-073+074-075+076",
                                "103=062+077+081+090+102",
                                "107=108..110",
                                "114=115..117",
                                "118=119..121",
                                "124=125+126",
                                "129=130..134",
                                "135=136..139",
                                "111=112-113+114+118+122+123+124+127+128",
                                "142=107+129+140",
                                "143=111+135+141",
                                "144=142-143+",
                                "145=143-142+",
                                "147=144-146+",
                                "148=145+146|146-144+",
                                "169=153..168",
                                "188=170..187",
                                "194=189..193",
                                "201=195..200",
                                "208=202..207",
                                "212=209..211",
                                "219=213..218",
                                "234=220..233",
                                "253=235..252",
                                "257=254..256",
                                "262=258..261",
                                "268=263..267",
                                "274=269..273",
                                "277=275+276"};

// Turns the right side of a rule into (sign, position) pairs. It knows two forms, a range or a
// chain of signed terms, and they cannot be mixed: once ".." is found the text is read as a range
// and nothing else. The text is taken by value because the chain form rewrites it.
std::vector<std::pair<int, int>> clanovi(QString izraz) {
    std::vector<std::pair<int, int>> c;
    if (izraz.contains(QLatin1String(".."))) {
        const QStringList r = izraz.split(QLatin1String(".."));
        // Both ends belong to the range: "004..009" gives the six terms 4 to 9, each with sign +1.
        // toInt reads base 10, so the leading zeros do not make the numbers octal.
        for (int n = r[0].toInt(); n <= r[1].toInt(); ++n)
            c.emplace_back(1, n);
        return c;
    }
    // Puts a "+" before each minus so that one split at "+" separates all the terms and the minus
    // stays with its number: "142-143" becomes "142+-143" and then "142" and "-143". Without this
    // step the whole text would be one piece that is no number.
    izraz.replace(QLatin1Char('-'), QLatin1String("+-"));
    // The sign is kept apart from the position, so "-143" becomes (-1, 143) and the position can
    // be used directly as an index. Empty pieces are skipped, since toInt would turn one into
    // position 0.
    for (const QString& t : izraz.split(QLatin1Char('+'), Qt::SkipEmptyParts))
        c.emplace_back(t.startsWith(QLatin1Char('-')) ? -1 : 1,
                       t.mid(t.startsWith(QLatin1Char('-')) ? 1 : 0).toInt());
    return c;
}

// Parses the whole table in its order, which DajZbrojeve depends on. The longest form shows each
// step: "148=145+146|146-144+" loses its last "+" and sets samoPozitivno, gives cilj 148, clanovi
// (1, 145), (1, 146) and inace (1, 146), (-1, 144).
std::vector<PraviloZbroja> procitajPravila() {
    std::vector<PraviloZbroja> v;
    for (const char* p : kPravila) {
        QString t = QString::fromLatin1(p);
        PraviloZbroja r;
        // Only a "+" at the very end is the mark; one between two numbers is a sign. It is taken
        // off before the text is divided, so that the term parser receives nothing but terms.
        r.samoPozitivno = t.endsWith(QLatin1Char('+'));
        if (r.samoPozitivno)
            t.chop(1);
        r.cilj = t.section(QLatin1Char('='), 0, 0).toInt();
        const QString desno = t.section(QLatin1Char('='), 1);
        // Where the rule has no "|", section 0 is the whole right side.
        r.clanovi = clanovi(desno.section(QLatin1Char('|'), 0, 0));
        // inace stays empty for a rule without "|", and DajZbrojeve takes an empty inace to mean
        // that there is nothing to choose.
        if (desno.contains(QLatin1Char('|')))
            r.inace = clanovi(desno.section(QLatin1Char('|'), 1));
        v.push_back(r);
    }
    return v;
}

} // namespace

// The range is checked before the table is touched, so 0, negative numbers and 278 give a null
// QString instead of a read past the array. The captions hold letters outside ASCII and need
// fromUtf8, unlike the rules, which are plain ASCII.
QString NazivPozicije(int n) {
    return n >= 1 && n <= kBrojPozicija ? QString::fromUtf8(kNazivi[n - 1]) : QString();
}

// False also for numbers outside 1..277, so a caller that needs a valid position has to check the
// range itself, as ImaMapiranje does.
bool JeZbroj(int n) {
    return std::find(std::begin(kZbrojevi), std::end(kZbrojevi), n) != std::end(kZbrojevi);
}

// Decides by exclusion, so a position that is not ruled out here counts as mappable. 267 gives
// true, 268 false as a sum, and 269 and above false whatever they are.
bool ImaMapiranje(int n) {
    if (n < 1 || n > kBrojPozicija || JeZbroj(n) || n >= 269)
        return false;
    // From 170 to 187 gross and net rows alternate, beginning with gross on an even number, so the
    // odd ones are the net values: 170 (16a, gross) is mappable, 171 (16b, net) is not. A row
    // inserted before 170 would turn this parity round.
    return !(n >= 171 && n <= 187 && n % 2 == 1);
}

// Tests only upper limits and does not check the range: 0 falls to the balance sheet and 300 to
// the additional data. The limits differ from those of the 2017 layout, so a position number means
// nothing without its layout: 110 reads the profit and loss column here, but belongs to the
// balance sheet there.
QString StupacMapiranja(int n) {
    if (n <= 106)
        return QStringLiteral("AopOznakaGfiPodBil");
    if (n <= 152)
        return QStringLiteral("AopOznakaGfiPodRdg");
    return QStringLiteral("AopOznakaGfiPodDop");
}

const std::vector<PraviloZbroja>& PravilaZbroja() {
    // Parsed at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The initialisation of a local static runs once even when
    // several threads arrive together.
    static const std::vector<PraviloZbroja> pravila = procitajPravila();
    return pravila;
}

// Cuts, never rounds: "1.234,56" becomes "1.234", then "1234"; "999,99" gives "999". A dot is
// taken for a thousands separator wherever it stands, so "12.50" is read as 1250.
QString OblikujBroj(const QString& tekst) {
    QString t = tekst;
    const int zarez = int(t.indexOf(QLatin1Char(',')));
    // Without a comma the text is kept whole. A comma in the first place leaves an empty text,
    // which Vrijednost reads as 0.
    if (zarez >= 0)
        t = t.left(zarez);
    t.remove(QLatin1Char('.'));
    const double v = Vrijednost(t);
    // Zero becomes the empty text, so popunjeno() reports the cell as not filled. This covers "0",
    // "0,75" after the cut and text that is no number, since Vrijednost gives 0 for it; such input
    // is therefore cleared without a message.
    return v == 0 ? QString() : OpciFormat(v);
}

// Works on positions 1 to 277 only. The shared arrays reach to 287, and what stands in 278 to 287
// is left alone, as are the note numbers. Running it again changes nothing, because a normalised
// text has neither a comma nor a dot.
void ProvjeriUpisaneIznose(IznosiGfiPod& iznosi) {
    for (int n = 1; n <= kBrojPozicija; ++n) {
        // Sum cells keep their old text here. After this call alone they may no longer fit the
        // amounts; DajZbrojeve is what brings them into line.
        if (JeZbroj(n))
            continue;
        iznosi.a[size_t(n)] = OblikujBroj(iznosi.a[size_t(n)]);
        iznosi.b[size_t(n)] = OblikujBroj(iznosi.b[size_t(n)]);
    }
}

// Overwrites all the sum positions in both columns, so nothing typed into one of them survives. It
// can be called after each change, since the sums are built anew from the typed amounts and not
// added to.
void DajZbrojeve(IznosiGfiPod& iznosi) {
    // The qualification is needed: the argument's type lives in ledger::gfipod, so
    // argument-dependent lookup would also find the function of the same name there and the plain
    // call would be ambiguous. It has to come first because the rules read the texts.
    v2009::ProvjeriUpisaneIznose(iznosi);
    // Reads the cells at the moment of the call, so a term that is itself a sum delivers what an
    // earlier rule has just written. An empty cell counts as 0.
    const auto zbroj = [&](const std::vector<std::pair<int, int>>& c, char s) {
        double z = 0;
        for (const auto& [znak, n] : c)
            z += znak * iznosi.vrijednost(n, s);
        return z;
    };
    // One pass is enough only because each subtotal stands before the totals that use it: 003,
    // 010, 020 and 028 before 002, then 002 and 033 before 060. With 060 moved to the front, it
    // would add the sums left from the previous run. The two columns never share a term, so their
    // order does not matter.
    for (const PraviloZbroja& p : PravilaZbroja())
        for (const char s : {'a', 'b'}) {
            // The choice tests the first term of clanovi, which for 148 is 145, so the order of
            // the terms in "145+146" carries meaning. With 145 = 50 and 146 = 10 the first list
            // gives 60. With 145 = 0, 144 = 50 and 146 = 60 the second gives 60 - 50 = 10.
            const bool prvi = p.inace.empty() || iznosi.vrijednost(p.clanovi.front().second, s) > 0;
            const double z = zbroj(prvi ? p.clanovi : p.inace, s);
            // The mark keeps opposite results from both showing an amount: with 142 = 100 and 143
            // = 150, 144 comes to -50 and is written as "0", while 145 gets "50". A sum without
            // the mark is written whatever its sign, so 062 can be negative after large losses.
            // The "0" is a filled cell for popunjeno(), unlike a typed zero, which ends up empty.
            iznosi.stupac(p.cilj, s) = p.samoPozitivno && !(z > 0) ? QStringLiteral("0") : OpciFormat(z);
        }
}

} // namespace ledger::gfipod::v2009
