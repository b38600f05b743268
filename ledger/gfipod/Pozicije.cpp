/*
 * Describes the numbered positions of a two-column financial statement and computes its sum
 * positions. The names, the list of sums and the sum rules are constant tables; the rules' short
 * expressions are parsed once into signed member lists, which the calculation then walks for both
 * columns. Amounts are kept as texts with a decimal comma: typed ones are normalised first, then
 * each rule adds up its members as numbers and writes the result back as text. Later rules read
 * what earlier ones wrote, so normalising has to come before summing and the order of the rules
 * affects the result.
 */
#include "ledger/gfipod/Pozicije.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ledger::gfipod {

namespace {

// Entry n - 1 is the name of position n, so the order here is the numbering that the rules refer
// to. A long name is split into two adjacent literals with no comma between them, which the
// compiler joins into one entry. A comma left out between two names would join them the same way:
// the later names would move up one position and the last entry would be a null pointer. The
// ranges inside the names are display text; the calculation takes its members from kPravila.
const char* const kNazivi[kBrojPozicija] = {
    "A) POTRAŽIVANJA ZA UPISANI A NEUPLAĆENI KAPITAL",
    "B) DUGOTRAJNA IMOVINA (003+010+020+031+036)",
    "I. NEMATERIJALNA IMOVINA (004 do 009)",
    "1. Izdaci za razvoj",
    "2. Koncesije, patenti, licencije, robne i uslužne marke, softver i ostala prava",
    "3. Goodwill",
    "4. Predujmovi za nabavu nematerijalne imovine",
    "5. Nematerijalna imovina u pripremi",
    "6. Ostala nematerijalna imovina",
    "II. MATERIJALNA IMOVINA (011 do 019)",
    "1. Zemljište",
    "2. Građevinski objekti",
    "3. Postrojenja i oprema",
    "4. Alati, pogonski inventar i transportna imovina",
    "5. Biološka imovina",
    "6. Predujmovi za materijalnu imovinu",
    "7. Materijalna imovina u pripremi",
    "8. Ostala materijalna imovina",
    "9. Ulaganje u nekretnine",
    "III. DUGOTRAJNA FINANCIJSKA IMOVINA (021 do 030)",
    "1. Ulaganja u udjele (dionice) poduzetnika unutar grupe",
    "2. Ulaganja u ostale vrijednosne papire poduzetnika unutar grupe",
    "3. Dani zajmovi, depoziti i slično poduzetnicima unutar grupe",
    "4. Ulaganja u udjele (dionice) društava povezanih sudjelujućim interesom",
    "5. Ulaganja u ostale vrijednosne papire društava povezanih sudjelujućim interesom",
    "6. Dani zajmovi, depoziti i slično društvima povezanim sudjelujućim interesom",
    "7. Ulaganja u vrijednosne papire",
    "8. Dani zajmovi, depoziti i slično",
    "9. Ostala ulaganja koja se obračunavaju metodom udjela",
    "10. Ostala dugotrajna financijska imovina",
    "IV. POTRAŽIVANJA (032 do 035)",
    "1. Potraživanja od poduzetnika unutar grupe",
    "2. Potraživanja od društava povezanih sudjelujućim interesom",
    "3. Potraživanja od kupaca",
    "4. Ostala potraživanja",
    "V. ODGOĐENA POREZNA IMOVINA",
    "C) KRATKOTRAJNA IMOVINA (038+046+053+063)",
    "I. ZALIHE (039 do 045)",
    "1. Sirovine i materijal",
    "2. Proizvodnja u tijeku",
    "3. Gotovi proizvodi",
    "4. Trgovačka roba",
    "5. Predujmovi za zalihe",
    "6. Dugotrajna imovina namijenjena prodaji",
    "7. Biološka imovina",
    "II. POTRAŽIVANJA (047 do 052)",
    "1. Potraživanja od poduzetnika unutar grupe",
    "2. Potraživanja od društava povezanih sudjelujućim interesom",
    "3. Potraživanja od kupaca",
    "4. Potraživanja od zaposlenika i članova poduzetnika",
    "5. Potraživanja od države i drugih institucija",
    "6. Ostala potraživanja",
    "III. KRATKOTRAJNA FINANCIJSKA IMOVINA (054 do 062)",
    "1. Ulaganja u udjele (dionice) poduzetnika unutar grupe",
    "2. Ulaganja u ostale vrijednosne papire poduzetnika unutar grupe",
    "3. Dani zajmovi, depoziti i slično poduzetnicima unutar grupe",
    "4. Ulaganja u udjele (dionice) društava povezanih sudjelujućim interesom",
    "5. Ulaganja u ostale vrijednosne papire društava povezanih sudjelujućim interesom",
    "6. Dani zajmovi, depoziti i slično društvima povezanim sudjelujućim interesom",
    "7. Ulaganja u vrijednosne papire",
    "8. Dani zajmovi, depoziti i slično",
    "9. Ostala financijska imovina",
    "IV. NOVAC U BANCI I BLAGAJNI",
    "D) PLAĆENI TROŠKOVI BUDUĆEG RAZDOBLJA I OBRAČUNATI PRIHODI",
    "E) UKUPNO AKTIVA (001+002+037+064)",
    "F) IZVANBILANČNI ZAPISI",
    "A) KAPITAL I REZERVE (068 do 070+076+077+081+084+087)",
    "I. TEMELJNI (UPISANI) KAPITAL",
    "II. KAPITALNE REZERVE",
    "III. REZERVE IZ DOBITI (071+072-073+074+075)",
    "1. Zakonske rezerve",
    "2. Rezerve za vlastite dionice",
    "3. Vlastite dionice i udjeli (odbitna stavka)",
    "4. Statutarne rezerve",
    "5. Ostale rezerve",
    "IV. REVALORIZACIJSKE REZERVE",
    "V. REZERVE FER VRIJEDNOSTI (AOP 078 do 080)",
    "1. Fer vrijednost financijske imovine raspoložive za prodaju",
    "2. Učinkoviti dio zaštite novčanih tokova",
    "3. Učinkoviti dio zaštite neto ulaganja u inozemstvu",
    "VI. ZADRŽANA DOBIT ILI PRENESENI GUBITAK (082-083)",
    "1. Zadržana dobit",
    "2. Preneseni gubitak",
    "VII. DOBIT ILI GUBITAK POSLOVNE GODINE (085-086)",
    "1. Dobit poslovne godine",
    "2. Gubitak poslovne godine",
    "VIII. MANJINSKI (NEKONTROLIRAJUĆI) INTERES",
    "B) REZERVIRANJA (089 do 094)",
    "1. Rezerviranja za mirovine, otpremnine i slične obveze",
    "2. Rezerviranja za porezne obveze",
    "3. Rezerviranja za započete sudske sporove",
    "4. Rezerviranja za troškove obnavljanja prirodnih bogatstava",
    "5. Rezerviranja za troškove u jamstvenim rokovima",
    "6. Druga rezerviranja",
    "C) DUGOROČNE OBVEZE (096 do 106)",
    "1. Obveze prema poduzetnicima unutar grupe",
    "2. Obveze za zajmove, depozite i slično poduzetnika unutar grupe",
    "3. Obveze prema društvima povezanim sudjelujućim interesom",
    "4. Obveze za zajmove, depozite i slično društava povezanih sudjelujućim interesom",
    "5. Obveze za zajmove, depozite i slično",
    "6. Obveze prema bankama i drugim financijskim institucijama",
    "7. Obveze za predujmove",
    "8. Obveze prema dobavljačima",
    "9. Obveze po vrijednosnim papirima",
    "10. Ostale dugoročne obveze",
    "11. Odgođena porezna obveza",
    "D) KRATKOROČNE OBVEZE (AOP 108 do 121)",
    "1. Obveze prema poduzetnicima unutar grupe",
    "2. Obveze za zajmove, depozite i slično poduzetnika unutar grupe",
    "3. Obveze prema društvima povezanim sudjelujućim interesom",
    "4. Obveze za zajmove, depozite i slično društava povezanih sudjelujućim interesom",
    "5. Obveze za zajmove, depozite i slično",
    "6. Obveze prema bankama i drugim financijskim institucijama",
    "7. Obveze za predujmove",
    "8. Obveze prema dobavljačima",
    "9. Obveze po vrijednosnim papirima",
    "10. Obveze prema zaposlenicima",
    "11. Obveze za poreze, doprinose i sličana davanja",
    "12. Obveze s osnove udjela u rezultatu",
    "13. Obveze po osnovi dugotrajne imovine namijenjene prodaji",
    "14. Ostale kratkoročne obveze",
    "E) ODGOĐENO PLAĆANJE TROŠKOVA I PRIHOD BUDUĆEGA RAZDOBLJA",
    "F) UKUPNO – PASIVA (AOP 067+088+095+107+122)",
    "G) IZVANBILANČNI ZAPISI",
    "I. POSLOVNI PRIHODI (126 do 130)",
    "1. Prihodi od prodaje s poduzetnicima unutar grupe",
    "2. Prihodi od prodaje (izvan grupe)",
    "3. Prihodi na temelju upotrebe vlastitih proizvoda, robe i usluga",
    "4. Ostali poslovni prihodi s poduzetnicima unutar grupe",
    "5. Ostali poslovni prihodi (izvan grupe)",
    "II. POSLOVNI RASHODI (132+133+137+141+142+143+146+153)",
    "1. Smanjenje vrijednosti zaliha nedovršene proizvodnje i gotovih proizvoda",
    "2. Materijalni troškovi (134 do 136)",
    "a) Troškovi sirovina i materijala",
    "b) Troškovi prodane robe",
    "c) Ostali vanjski troškovi",
    "3. Troškovi osoblja (138 do 140)",
    "a) Neto plaće i nadnice",
    "b) Troškovi poreza i doprinosa iz plaća",
    "c) Doprinosi na plaće",
    "4. Amortizacija",
    "5. Ostali troškovi",
    "6. Vrijednosno usklađivanje (144+145)",
    "a) dugotrajne imovine osim financijske imovine",
    "b) kratkotrajne imovine osim financijske imovine",
    "7. Rezerviranja (147 do 152)",
    "a) Rezerviranja za mirovine, otpremnine i slične obveze",
    "b) Rezerviranja za porezne obveze",
    "c) Rezerviranja za započete sudske sporove",
    "d) Rezerviranja za troškove obnavljanja prirodnih bogatstava",
    "e) Rezerviranja za troškove u jamstvenim rokovima",
    "f) Druga rezerviranja",
    "8. Ostali poslovni rashodi",
    "III. FINANCIJSKI PRIHODI (AOP 155 do 164)",
    "1. Prihodi od ulaganja u udjele (dionice) poduzetnika unutar grupe",
    "2. Prihodi od ulaganja u udjele (dionice) društava povezanih sudjelujućim interesima",
    "3. Prihodi od ostalih dugotrajnih financijskih ulaganja i zajmova poduzetnicima unutar grupe",
    "4. Ostali prihodi s osnove kamata iz odnosa s poduzetnicima unutar grupe",
    "5. Tečajne razlike i ostali financijski prihodi iz odnosa s poduzetnicima unutar grupe",
    "6. Prihodi od ostalih dugotrajnih financijskih ulaganja i zajmova",
    "7. Ostali prihodi s osnove kamata",
    "8. Tečajne razlike i ostali financijski prihodi",
    "9. Nerealizirani dobici (prihodi) od financijske imovine",
    "10. Ostali financijski prihodi",
    "IV. FINANCIJSKI RASHODI (166 do 172)",
    "1. Rashodi s osnove kamata i slični rashodi s poduzetnicima unutar grupe",
    "2. Tečajne razlike i drugi rashodi s poduzetnicima unutar grupe",
    "3. Rashodi s osnove kamata i slični rashodi",
    "4. Tečajne razlike i drugi rashodi",
    "5. Nerealizirani gubici (rashodi) od financijske imovine",
    "6. Vrijednosna usklađivanja financijske imovine (neto)",
    "7. Ostali financijski rashodi",
    "V. UDIO U DOBITI OD DRUŠTAVA POVEZANIH SUDJELUJUĆIM INTERESOM",
    "VI. UDIO U DOBITI OD ZAJEDNIČKIH POTHVATA",
    "VII. UDIO U GUBITKU OD DRUŠTAVA POVEZANIH SUDJELUJUĆIM INTERESOM",
    "VIII. UDIO U GUBITKU OD ZAJEDNIČKIH POTHVATA",
    "IX. UKUPNI PRIHODI (125+154+173 + 174)",
    "X. UKUPNI RASHODI (131+165+175 + 176)",
    "XI. DOBIT ILI GUBITAK PRIJE OPOREZIVANJA (177-178)",
    "1. Dobit prije oporezivanja (177-178)",
    "2. Gubitak prije oporezivanja (178-177)",
    "XII. POREZ NA DOBIT",
    "XIII. DOBIT ILI GUBITAK RAZDOBLJA (179-182)",
    "1. Dobit razdoblja (179-182)",
    "2. Gubitak razdoblja (182-179)",
    "XIV. DOBIT ILI GUBITAK PREKINUTOG POSLOVANJA PRIJE OPOREZIVANJA (187-188)",
    "1. Dobit prekinutog poslovanja prije oporezivanja",
    "2. Gubitak prekinutog poslovanja prije oporezivanja",
    "XV. POREZ NA DOBIT PREKINUTOG POSLOVANJA",
    "1. Dobit prekinutog poslovanja za razdoblje (186-189)",
    "2. Gubitak prekinutog poslovanja za razdoblje (189-186)",
    "XVI. DOBIT ILI GUBITAK PRIJE OPOREZIVANJA (179+186)",
    "1. Dobit prije oporezivanja (192)",
    "2. Gubitak prije oporezivanja (192)",
    "XVII. POREZ NA DOBIT (182+189)",
    "XVIII. DOBIT ILI GUBITAK RAZDOBLJA (192-195)",
    "1. Dobit razdoblja (192-195)",
    "2. Gubitak razdoblja (195-192)",
    "XIX. DOBIT ILI GUBITAK RAZDOBLJA (200+201)",
    "1. Pripisana imateljima kapitala matice",
    "2. Pripisana manjinskom (nekontrolirajućem) interesu",
    "I. DOBIT ILI GUBITAK RAZDOBLJA",
    "II. OSTALA SVEOBUHVATNA DOBIT/GUBITAK PRIJE POREZA (204 do 211)",
    "1. Tečajne razlike iz preračuna inozemnog poslovanja",
    "2. Promjene revalorizacijskih rezervi dugotrajne materijalne i nematerijalne imovine",
    "3. Dobit ili gubitak s osnove naknadnog vrednovanja financijske imovine raspoložive za prodaju",
    "4. Dobit ili gubitak s osnove učinkovite zaštite novčanih tokova",
    "5. Dobit ili gubitak s osnove učinkovite zaštite neto ulaganja u inozemstvu",
    "6. Udio u ostaloj sveobuhvatnoj dobiti/gubitku društava povezanih sudjelujućim interesom",
    "7. Aktuarski dobici/gubici po planovima definiranih primanja",
    "8. Ostale nevlasničke promjene kapitala",
    "III. POREZ NA OSTALU SVEOBUHVATNU DOBIT RAZDOBLJA",
    "IV. NETO OSTALA SVEOBUHVATNA DOBIT ILI GUBITAK (203-212)",
    "V. SVEOBUHVATNA DOBIT ILI GUBITAK RAZDOBLJA (202+213)",
    "VI. SVEOBUHVATNA DOBIT ILI GUBITAK RAZDOBLJA (216+217)",
    "1. Pripisana imateljima kapitala matice",
    "2. Pripisana manjinskom (nekontrolirajućem) interesu",
    "1. Zalihe energetskih proizvoda (ugljen,nafta i dr.) - bruto",
    "2. Zajmovi dani kućanstvima i obrtima",
    "3. Zajmovi dani nefinancijskim poduzećima",
    "4. Zajmovi dani nerezidentima",
    "5. Trgovački krediti i predujmovi dani kućanstvima i obrtima",
    "6. Trgovački krediti i predujmovi dani nefinancijskim poduzećima",
    "7. Trgovački krediti i predujmovi dani nerezidentima",
    "8. Krediti i zajmovi primljeni od nerezidenata",
    "9. Zajmovi primljeni od kućanstva i obrta",
    "10. Zajmovi primljeni od nefinancijskih poduzeća",
    "11. Trgovački krediti i predujmovi primljeni od kućanstva i obrta",
    "12. Trgovački krediti i predujmovi primljeni od nefinancijskih poduzeća",
    "13. Prihodi od prodaje s poduzetnicima unutar grupe, rezidentima RH",
    "14. Prihod od industrijskih djelatnosti",
    "15. Prihod od trgovine (prodaje roba i usluga nabavljenih isključivo za daljnju prodaju i trgovačkih "
    "usluga) - ukupni",
    "16. Prihod od trgovine ostvaren s poduzetnicima unutar grupe, rezidentima RH",
    "17. Prihod od posredništva (provizija od posredovanja)",
    "18. Prihod od građevinske djelatnosti - radova na zgradama",
    "19. Prihod od građevinske djelatnosti - radova na ostalim građevinama",
    "20. Prihod od građevinske djelatnosti kao podugovaratelj (podizvođač)",
    "21. Prihod od poljoprivrede, šumarstva i ribarstva",
    "22. Prihodi od djelatnosti pružanja smještaja te pripreme i usluživanja hrane i pića",
    "23. Prihod od djelatnosti prijevoza i skladištenja, izdavačkih, filmskih, telekomunikacijskih, "
    "informacijskih",
    "24. Prihod od ostalih djelatnosti (financija, osiguranja, nekretnina,...)",
    "25. Prihodi od prodaje u zemlji",
    "26. Prihodi od prodaje u inozemstvu",
    "27. Kapitalizirana proizvodnja za vlastite potrebe",
    "28. Ostali poslovni prihodi ostvareni s poduzetnicima unutar grupe, rezidentima RH",
    "29. Prihodi od subvencija ukupno",
    "29.1. u tome: subvencije na proizvode",
    "30. Prihodi od poslovnog najma nekretnina, opreme i slično",
    "31. Prihodi od najma zemljišta i prihodi od tantijema za iskorištavanje nafte, plina i drugih prirodnih "
    "dobara",
    "32. Prihodi od ukidanja dugoročnih rezerviranja",
    "33. Troškovi prodane robe s poduzetnicima unutar grupe, rezidentima RH",
    "34. Troškovi energije",
    "35. Tekući izdaci za odvoz i zbrinjavanje otpada, odvodnju i tretman otpadnih voda te ostali tekući "
    "izdaci za zaštitu okoliša",
    "36. Troškovi robe i usluga nabavljenih za daljnju prodaju, a uključenih u vlastite proizvode i/ili "
    "usluge",
    "37. Troškovi usluga podugovaratelja za industrijsku robu i usluge",
    "38. Troškovi usluga podugovaratelja (podizvođača) za građevinske radove",
    "39. Troškovi usluga investicijskog održavanja",
    "40. Troškovi usluga dugoročnog i operativnog leasinga materijalne imovine",
    "41. Izdaci za bruto autorske honorare i ugovore o djelu samo za fizičke osobe koje nemaju registriranu "
    "djelatnost",
    "42. Izdaci za rad ostvaren preko studentskih i učeničkih servisa",
    "43. Troškovi agencijskih radnika",
    "44. Premije osiguranja (bruto)",
    "44.1. u tome: premije neživotnog osiguranja (bruto)",
    "45. Porezi koji ne ovise o dobitku i pristojbe",
    "46. Stipendije",
    "47. Nadoknade članovima uprave",
    "48. Nadoknade troškova, darovi i potpore zaposlenicima i primici u naravi",
    "48.1. u tome: otpremnine",
    "49. Troškovi od najma zemljišta i plaćeni tantijemi za iskorištavanje nafte, plina i drugih prirodnih "
    "dobara",
    "50. Vrijednosno usklađivanje zaliha sirovina i materijala",
    "51. Vrijednosno usklađivanje predujmova za zalihe",
    "52. Vrijednosno usklađivanje zaliha trgovačke robe (robe i usluga nabavljenih za daljnju prodaju)",
    "53. Uvoz u razdoblju",
    "54. Prihodi s osnove kamata",
    "55. Prihodi od dividendi",
    "56. Prihodi od udjela u dobiti",
    "57. Rashodi s osnove kamata",
    "58. Bruto investicije u dugotrajnu materijalnu i nematerijalnu imovinu - ukupno (279 do 282)",
    "59. Bruto investicije u građevine",
    "60. Bruto investicije u strojeve i opremu",
    "61. Bruto investicije u prijevozna sredstva",
    "62. Bruto investicije u ostalu materijalnu imovinu i nematerijalnu imovinu",
    "63. Nabava zemljišta ukupno (građevinskog i negrađevinskog)",
    "64. Bruto investicije samo u novu dugotrajnu imovinu",
    "65. Bruto investicije u opremu, tehnologije, pogone i procese povezane sa zaštitom okoliša",
    "66. Bruto investicije u dugotrajnu materijalnu i nematerijalnu imovinu, stečenu od poduzetnika unutar "
    "grupe, rezidenata RH",
    "67. Broj neplaćenih osoba (neplaćeni obiteljski radnici, vlasnici bez ugovora o radu, volonteri)",
};

// The sum positions of the layout; 192 to 198 are sums that no rule computes.
constexpr int kZbrojevi[] = {2,   3,   10,  20,  31,  37,  38,  46,  53,  65,  67,  70,  77,
                             81,  84,  88,  95,  107, 123, 125, 131, 133, 137, 143, 146, 154,
                             165, 177, 178, 179, 180, 181, 183, 184, 185, 186, 190, 191, 192,
                             193, 194, 195, 196, 197, 198, 199, 203, 213, 214, 215, 278};

// The sum rules in the order they are applied; "ako pozitivno" marks the result pairs.
struct OpisPravila {
    // The position the sum is written to. Each target in the table also stands in kZbrojevi, so
    // that JeZbroj reports it and normalising passes over it; a new rule needs its target added
    // there too.
    int cilj;
    // Either one range ("004..009") or a list of three-digit codes joined by + and -, not a
    // mixture of the two.
    const char* izraz;
    // When set, a zero or negative result leaves the target empty instead of writing "0" or a
    // minus amount. Two such rules with swapped operands, like 180 and 181, split one difference
    // so that at most one of them is filled.
    bool samoPozitivno;
};
// A rule has to stand after the rules that compute its members, because DajZbrojeve goes through
// the table once. So 003, 010, 020 and 031 come before 002, and 002 and 037 before 065; with 065
// moved to the front it would add the sums left from the previous run. Members that have no rule,
// such as 036 or 202, are taken as they stand.
constexpr OpisPravila kPravila[] = {
    {3, "004..009", false},
    {10, "011..019", false},
    {20, "021..030", false},
    {31, "032..035", false},
    {2, "003+010+020+031+036", false},
    {38, "039..045", false},
    {46, "047..052", false},
    {53, "054..062", false},
    {37, "038+046+053+063", false},
    {65, "001+002+037+064", false},
    {70, "071+072-073+074+075", false},
    {77, "078..080", false},
    {81, "082-083", false},
    {84, "085-086", false},
    {67, "068+069+070+076+077+081+084+087", false},
    {88, "089..094", false},
    {95, "096..106", false},
    {107, "108..121", false},
    {123, "067+088+095+107+122", false},
    {125, "126..130", false},
    {133, "134..136", false},
    {137, "138..140", false},
    {143, "144+145", false},
    {146, "147..152", false},
    {131, "132+133+137+141+142+143+146+153", false},
    {154, "155..164", false},
    {165, "166..172", false},
    {177, "125+154+173+174", false},
    {178, "131+165+175+176", false},
    {179, "177-178", false},
    {180, "177-178", true},
    {181, "178-177", true},
    {183, "179-182", false},
    {184, "179-182", true},
    {185, "182-179", true},
    {186, "187-188", false},
    {190, "186-189", false},
    {191, "189-186", false},
    {199, "200+201", false},
    {203, "204..211", false},
    {213, "203-212", false},
    {214, "202+213", false},
    {215, "216+217", false},
    {278, "279..282", false},
};

// Turns an expression into pairs of sign and position number, in the order written. "004..009"
// gives six pairs, (1, 4) to (1, 9); "071+072-073+074+075" gives five, with -1 only for 73.
std::vector<std::pair<int, int>> clanoviIzraza(const QString& izraz) {
    std::vector<std::pair<int, int>> c;
    // Without ".." this is -1 and the list form below applies. Everything left and right of the
    // dots is converted as one number each, which is why a range can't be mixed with a list: the
    // left part of "001+004..009" would convert to 0 and the loop would start there.
    const int raspon = int(izraz.indexOf(QLatin1String("..")));
    if (raspon > 0) {
        // Both ends belong to the range. toInt reads base 10 by default, so the leading zero
        // doesn't turn "011" into an octal number.
        for (int n = izraz.left(raspon).toInt(); n <= izraz.mid(raspon + 2).toInt(); ++n)
            c.emplace_back(1, n);
        return c;
    }
    // The sign is optional because the first code of a list has none. Exactly three digits are
    // needed: a code written as "65" would be passed over silently and be missing from the sum.
    static const QRegularExpression clan(QStringLiteral("([+-]?)(\\d{3})"));
    for (auto it = clan.globalMatch(izraz); it.hasNext();) {
        const auto m = it.next();
        // Only "-" subtracts; the empty capture of an unsigned first code counts as plus.
        c.emplace_back(m.captured(1) == QLatin1String("-") ? -1 : 1, m.captured(2).toInt());
    }
    return c;
}

} // namespace

// Pads the number to three digits: 7 gives "007", 123 gives "123". The forms' edits are looked up
// by names built from this code ("edtAOP" + code + "a"), so another width would make those lookups
// miss.
QString Oznaka(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Positions count from 1 and the table from 0. A number outside 1..kBrojPozicija gives an empty
// text instead of reading beyond the table.
QString NazivPozicije(int n) {
    return n >= 1 && n <= kBrojPozicija ? QString::fromUtf8(kNazivi[n - 1]) : QString();
}

// True for 192 to 198 as well, so a true result doesn't mean that DajZbrojeve will write the
// position.
bool JeZbroj(int n) {
    return std::find(std::begin(kZbrojevi), std::end(kZbrojevi), n) != std::end(kZbrojevi);
}

// The pages are consecutive blocks of numbers: up to 124, 125 to 217, and the rest. The number
// isn't checked, so 0 falls on the first page and a number past the last position on the third.
Stranica StranicaPozicije(int n) {
    if (n <= 124)
        return Stranica::Bilanca;
    return n <= 217 ? Stranica::Rdg : Stranica::Dodatni;
}

// Picks the mapping column by the page of the position: 65 gives AopOznakaGfiPodBil, 125 gives
// AopOznakaGfiPodRdg and 218 gives AopOznakaGfiPodDop.
QString StupacMapiranja(int n) {
    switch (StranicaPozicije(n)) {
    case Stranica::Bilanca:
        return QStringLiteral("AopOznakaGfiPodBil");
    case Stranica::Rdg:
        return QStringLiteral("AopOznakaGfiPodRdg");
    // Leaves for the return after the switch, so that every path returns a value. With no default
    // label, a compiler can warn when the enumeration gains a page that isn't handled here.
    case Stranica::Dodatni:
        break;
    }
    return QStringLiteral("AopOznakaGfiPodDop");
}

// Gives the parsed rules in the order of kPravila, which DajZbrojeve depends on. The list is
// static, so the reference can be held until the program ends.
const std::vector<PraviloZbroja>& PravilaZbroja() {
    // The lambda runs on the first call only, and the language makes concurrent first calls wait
    // for it; afterwards the list is const and is only read.
    static const std::vector<PraviloZbroja> pravila = [] {
        std::vector<PraviloZbroja> v;
        for (const OpisPravila& o : kPravila) {
            const QString izraz = QString::fromLatin1(o.izraz);
            // The values are matched by position, so their order has to follow the declaration of
            // PraviloZbroja. The expression's text is kept beside its parsed members.
            v.push_back({o.cilj, clanoviIzraza(izraz), o.samoPozitivno, izraz});
        }
        return v;
    }();
    return pravila;
}

// Reads an amount with a decimal comma: "12,5" gives 12.5 and ",5" gives 0.5. Empty and unreadable
// texts give 0, so a caller can't tell them from a typed zero.
double Vrijednost(const QString& tekst) {
    const QString t = tekst.trimmed();
    // One dot rules out the whole text: "1.234,56" gives 0, not 1234.56. Thousands separators have
    // to be removed beforehand, as OblikujBroj does.
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return 0;
    static const QRegularExpression broj(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)$"));
    if (!broj.match(t).hasMatch())
        return 0;
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Writes no thousands separators and pads no decimals: 1234.5 gives "1234,5", 100 gives "100" and
// zero gives "0". As no dot remains, Vrijednost can read the result back.
QString OpciFormat(double v) {
    // Sums of decimal amounts in binary leave residues far below a cent (-2.8e-14 for
    // -300.3 + 100.1 + 200.2): they are zero, and the text is always a plain decimal number,
    // never an exponent, which the forms' normalising would cut to its first digit.
    const double r = std::round(v * 1e6) / 1e6;
    // A small negative residue rounds to -0.0, which also compares equal to 0, so "-0" is never
    // written.
    if (r == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide the binary error of a double, and 'g' drops trailing zeros.
    // It changes to an exponent below 0.0001 and from 1e15 upwards; the branch below rewrites both
    // cases.
    QString t = QString::number(r, 'g', 15);
    if (t.contains(QLatin1Char('e'))) {
        // Six decimals are enough for the small values because r is already rounded to six:
        // 0.00005 arrives as "5e-05", becomes "0.000050" here and leaves as "0,00005". The large
        // values are written without decimals.
        t = QString::number(r, 'f', std::abs(r) < 1 ? 6 : 0);
        // Only zeros behind a decimal point may be dropped. Without this test 1e15, written as
        // "1000000000000000", would shrink to "1".
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Normalises a typed amount: "1.234,567" becomes "1234,56", while "0,00", "abc" and an empty text
// become empty. A typed zero therefore disappears, whereas a computed one is written as "0" by
// OpciFormat.
QString OblikujBroj(const QString& tekst) {
    QString t = tekst;
    const int zarez = int(t.indexOf(QLatin1Char(',')));
    // Keeps the comma and two characters after it, so further decimals are cut and not rounded:
    // "12,349" becomes "12,34". A shorter text stays whole.
    if (zarez >= 0)
        t = t.left(zarez + 3);
    // A dot counts as a thousands separator wherever it stands before the cut, so "12.50" becomes
    // 1250. It has to go before the call of Vrijednost, which would otherwise return 0.
    t.remove(QLatin1Char('.'));
    const double v = Vrijednost(t);
    return v == 0 ? QString() : OpciFormat(v);
}

// Empties both amount columns and the notes, sums included. The elements are overwritten and not
// removed, so indexing by position number stays valid.
void IznosiGfiPod::obrisi() {
    for (auto* s : {&a, &b, &biljeska})
        std::fill(s->begin(), s->end(), QString());
}

// Rewrites the typed amounts of both columns in place; the notes are left alone.
void ProvjeriUpisaneIznose(IznosiGfiPod& iznosi) {
    // Position n lies at index n, so the columns need kBrojPozicija + 1 elements, and index 0
    // isn't touched here.
    for (int n = 1; n <= kBrojPozicija; ++n) {
        // A sum keeps its text, since OblikujBroj would empty a computed "0". Positions 192 to 198
        // also stay exactly as they were, even after DajZbrojeve, because no rule targets them.
        if (JeZbroj(n))
            continue;
        iznosi.a[size_t(n)] = OblikujBroj(iznosi.a[size_t(n)]);
        iznosi.b[size_t(n)] = OblikujBroj(iznosi.b[size_t(n)]);
    }
}

// Normalises the typed amounts, then computes both columns in one pass over the rules. Old sums
// are overwritten, so after an amount changes it is enough to call this again for the whole
// statement.
void DajZbrojeve(IznosiGfiPod& iznosi) {
    ProvjeriUpisaneIznose(iznosi);
    for (const PraviloZbroja& p : PravilaZbroja())
        for (const char s : {'a', 'b'}) {
            double zbroj = 0;
            // The members are read from the same column, including sums that earlier rules wrote
            // in this pass. With 50 in 071, 20 in 072, 10 in 073 and the others empty, 070 gets 50
            // + 20 - 10 = 60.
            for (const auto& [znak, n] : p.clanovi)
                zbroj += znak * iznosi.vrijednost(n, s);
            // With 100 in 177 and 140 in 178, position 179 gets "-40", 180 stays empty and 181
            // gets "40"; with 5 in 182, position 183 then gets "-45", 184 stays empty and 185 gets
            // "45". A rule without the flag writes "0" even when all its members are empty.
            iznosi.stupac(p.cilj, s) = p.samoPozitivno && !(zbroj > 0) ? QString() : OpciFormat(zbroj);
        }
}

} // namespace ledger::gfipod
