/*
 * Describes the old VAT return layouts as data and answers questions about a layout from those
 * tables: its rows, captions, printed labels, tax rates, field names, totals, versions and titles.
 * The 2013.01 form is the base; 2009.03 has a modified copy of its rows, and the other early
 * layouts override just the texts and rates that differ. Lookups for an annual layout often fall
 * back on the monthly one named by MjesecniIzgled. The shared returns from 2013.07 on are passed
 * to the functions in detail. The tables are constant, while the field lists and the shared totals
 * are built on first request and kept for the life of the program.
 */
#include "tax/stari/RedoviObrascaPDVStari.h"

#include <map>
#include <utility>

namespace tax::stari {

// Stands outside the unnamed namespace, unlike the other column names, which are written directly
// in the rows. Here it is the book column of I.2.2; the 2009.03 copy of that row replaces it.
const char* const kMedjunarodniPrijevoz = "OslobodjenoMedjunarodniPrijevoz";

namespace {

using V = VrstaRetka;
using S = Stupci;
using K = Knjiga;

const char* const kIsporuke = "11,121,122,123,124,13,21,22,23,24";

// The rows of the form from top to bottom; the order is that of the screen, the print and
// the file's body.
const std::vector<RedObrasca> kRedovi = {
    {"IplusII", V::Ukupno, S::Vrijednost, true, "Podatak000", K::Nijedna, "", ""},
    {"I", V::Ukupno, S::Vrijednost, true, "Podatak100", K::Nijedna, "", ""},
    {"I1", V::Stavka, S::Vrijednost, false, "Podatak110", K::IRA, kIsporuke, "NePodlijezeOporezivanju"},
    {"I2", V::Stavka, S::Vrijednost, true, "Podatak120", K::Nijedna, "", ""},
    {"I21", V::Podstavka, S::Vrijednost, false, "Podatak121", K::IRA, kIsporuke, "OslobodjenoIzvoz"},
    {"I22", V::Podstavka, S::Vrijednost, false, "Podatak122", K::IRA, kIsporuke, kMedjunarodniPrijevoz},
    {"I23", V::Podstavka, S::Vrijednost, false, "Podatak123", K::IRA, kIsporuke, "OslobodjenoTuzemstvo"},
    {"I24", V::Podstavka, S::Vrijednost, false, "Podatak124", K::IRA, kIsporuke, "OslobodjenoOstalo"},
    {"I3", V::Stavka, S::Vrijednost, false, "Podatak130", K::IRA, kIsporuke, "VrijednostIsporuke0"},
    {"II", V::Ukupno, S::Tri, true, "Podatak200", K::Nijedna, "", ""},
    {"II1", V::Stavka, S::Tri, false, "Podatak210", K::IRA, "21,22,23,24", ""},
    {"II2", V::Stavka, S::Tri, false, "Podatak220", K::IRA, "21,22,23", ""},
    {"II3", V::Stavka, S::Tri, false, "Podatak230", K::IRA, "21,22,23", ""},
    {"II4", V::Stavka, S::Tri, false, "Podatak240", K::IRA, "24", ""},
    {"III", V::Ukupno, S::Tri, true, "Podatak300", K::Nijedna, "", ""},
    {"III1", V::Stavka, S::Tri, false, "Podatak310", K::URA, "31,32,33", ""},
    {"III2", V::Stavka, S::Tri, false, "Podatak320", K::URA, "31,32,33", ""},
    {"III3", V::Stavka, S::Tri, false, "Podatak330", K::URA, "31,32,33", ""},
    {"III4", V::Stavka, S::Tri, false, "Podatak340", K::URA, "34", ""},
    {"III5", V::Stavka, S::Tri, false, "Podatak350", K::URA, "35,36,37", ""},
    {"III6", V::Stavka, S::Tri, false, "Podatak360", K::URA, "35,36,37", ""},
    {"III7", V::Stavka, S::Tri, false, "Podatak370", K::URA, "35,36,37", ""},
    {"III8", V::Stavka, S::Porez, false, "Podatak380", K::URA, "38", ""},
    {"IV", V::Ukupno, S::Porez, true, "Podatak400", K::Nijedna, "", ""},
    {"V", V::Ukupno, S::Porez, false, "Podatak500", K::Nijedna, "", ""},
    {"VI", V::Ukupno, S::Porez, false, "Podatak600", K::Nijedna, "", ""},
};

// Layout 2009.03: no I.2.4, its I.2.2 and I.2.3 the domestic and other exemptions, part I fed
// by the position '25' instead of '124', and part II split into unpaid export ('24') and the
// later exemption of export in personal travel ('25'), whose 10 % goes to II.1.
const std::vector<RedObrasca> kRedovi200903 = [] {
    // The rows hold plain pointers to their texts. This one may outlive the lambda because it
    // points to a string literal, which exists for the whole run; a buffer built here could not be
    // used the same way.
    const char* const isporuke = "11,121,122,123,13,21,22,23,24,25";
    std::vector<RedObrasca> r;
    // Each row is copied, so the changes below leave kRedovi as it is. The table must stay defined
    // below kRedovi, since objects of one source file are initialised in the order of their
    // definitions and this loop would otherwise read an empty vector.
    for (RedObrasca red : kRedovi) {
        const QString kod = QLatin1String(red.kod);
        // The row is dropped before any change is made. With II5 added further down, the result
        // again has 26 rows: 26 less I24 plus II5.
        if (kod == QLatin1String("I24"))
            continue;
        // This layout is not written to a file (see ImaDatoteku), so its rows carry no element
        // names.
        red.xml = "";
        // Book and column kind together pick out I1, I21, I22, I23 and I3. I2 and the totals have
        // no book and keep their empty list, and the rows of part II have three columns.
        if (red.knjiga == K::IRA && red.stupci == S::Vrijednost)
            red.pozicije = isporuke;
        if (kod == QLatin1String("I22"))
            red.stupacKnjige = "OslobodjenoTuzemstvo";
        else if (kod == QLatin1String("I23"))
            red.stupacKnjige = "OslobodjenoOstalo";
        else if (kod == QLatin1String("II1"))
            red.pozicije = "21,22,23,24,25";
        r.push_back(red);
        // II5 is added straight after II4 has been stored, which puts it last in part II and
        // before the total of part III. The order of the vector is the order of the form, so it
        // cannot simply be appended at the end.
        if (kod == QLatin1String("II4"))
            r.push_back({"II5", V::Stavka, S::Tri, false, "", K::IRA, "25", ""});
    }
    return r;
}();

// Captions of layout 2013.01 on the screen.
const std::map<QString, const char*> kNatpisi = {
    {"IplusII",
     "Obračun poreza u obavljenim isporukama dobara i usluga u obračunskom razdoblju isporuke ukupno "
     "(I + II)"},
    {"I",
     "I. Isporuke koje ne podliježu oporezivanju, koje su         oslobođene i po stopi od 0% - ukupno (1 + "
     "2 + 3)"},
    {"I1", "1. Koje ne podliježu oporezivanju"},
    {"I2", "2. Oslobođene poreza - ukupno (2.1 + 2.2 + 2.3 + 2.4)"},
    {"I21", "2.1. Izvozne - s pravom na odbitak pretporeza"},
    {"I22", "2.2 . U vezi s međunarodnim prijevozom"},
    {"I23", "2.3. Tuzemne - bez prava na odbitak pretporeza"},
    {"I24", "2.4. Ostalo"},
    {"I3", "3. Isporuke po stopi od 0%"},
    {"II", "II. Oporezive isporuke - ukupno (1 + 2 + 3 + 4)"},
    {"II1", "1. Za koje su izdani računi i nezaračunane po stopi od 5% i 10%"},
    {"II2", "2. Za koje su izdani računi i nezaračunane po stopi od 22% i 23%"},
    {"II3", "3. Za koje su izdani računi i nezaračunane po stopi od 25%"},
    {"II4", "4. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa"},
    {"III",
     "III. Obračunani pretporez u primljenim isporukama dobara          i usluga - ukupno (1 + 2 + 3 + 4 + 5 "
     "+ 6 + 7 + 8)"},
    {"III1", "1. Pretporez u primljenim računima po stopi od 5% i 10%"},
    {"III2", "2. Pretporez u primljenim računima po stopi od 22% i 23%"},
    {"III3", "3. Pretporez u primljenim računima po stopi od 25%"},
    {"III4", "4. Plaćeni pretporez pri uvozu"},
    {"III5", "5. Plaćeni pretporez na usluge inozemnih poduzetnika po stopi od 10%"},
    {"III6", "6. Plaćeni pretporez na usluge inozemnih poduzetnika po stopi od 22% i 23%"},
    {"III7", "7. Plaćeni pretporez na usluge inozemnih poduzetnika po stopi od 25%"},
    {"III8", "8. Ispravci pretporeza prema čl. 20. st. 5. Zakona"},
    {"IV",
     "IV. Porezna obveza u obračunskom razdoblju:         za uplatu (II. - III.) ili za povrat (III. - II.)"},
    {"V",
     "V. Po prethodnom obračunu: neuplaćeni porez do dana       podnošenja ove prijave - više uplaćeno - "
     "porezni kredit"},
    {"VI", "VI. Ukupno razlika: za uplatu / za povrat"},
};

using Razlike = std::map<std::pair<Izgled, QString>, const char*>;

// Where an earlier layout words a caption otherwise.
const Razlike kNatpisiRazlike = {
    {{Izgled::v201001, "IplusII"},
     "Obračun poreza u obavljenim isporukama dobara i usluga u obračunskom "
     "razdoblju   Isporuke - ukupno (I + II)"},
    {{Izgled::v201001, "II1"},
     "1. Za koje su izdani računi, nezaračunane i vlastita potrošnja po stopi od 10%"},
    {{Izgled::v201001, "II2"},
     "2. Za koje su izdani računi, nezaračunane i vlastita potrošnja po stopi od 22%"},
    {{Izgled::v201001, "II3"},
     "3. Za koje su izdani računi, nezaračunane i vlastita potrošnja po stopi od 23%"},
    {{Izgled::v201001, "III1"}, "1. Pretporez u primljenim računima po stopi od 10%"},
    {{Izgled::v201001, "III2"}, "2. Pretporez u primljenim računima po stopi od 22%"},
    {{Izgled::v201001, "III3"}, "3. Pretporez u primljenim računima po stopi od 23%"},
    {{Izgled::v201001, "III6"}, "6. Plaćeni pretporez na usluge inozemnih poduzetnika po stopi od 22%"},
    {{Izgled::v201001, "III7"}, "7. Plaćeni pretporez na usluge inozemnih poduzetnika po stopi od 23%"},
    {{Izgled::v201203, "II1"}, "1. Za koje su izdani računi i nezaračunane po stopi od 10%"},
    {{Izgled::K201301, "IplusII"},
     "Obračun poreza u obavljenim isporukama dobara i usluga u obračunskom "
     "razdoblju   Isporuke - ukupno (I + II)"},
    {{Izgled::v201203, "III1"}, "1. Pretporez u primljenim računima po stopi od 10%"},
    {{Izgled::K200903, "I"},
     "I. Isporuke koje ne podliježu oporezivanju, koje su oslobođene i po stopi od 0% - ukupno (1 + 2 + 3)"},
    {{Izgled::K200903, "I2"}, "2. Oslobođene poreza - ukupno (2.1 + 2.2 + 2.3)"},
    {{Izgled::K200903, "I22"}, "2.2. Tuzemne - bez prava na odbitak pretporeza"},
    {{Izgled::K200903, "I23"}, "2.3. Ostalo"},
    {{Izgled::K200903, "II"}, "II. Oporezive isporuke - ukupno (1 + 2 + 3 + 4 + 5)"},
    {{Izgled::K200903, "II4"}, "4. Nenaplaćeni izvoz"},
    {{Izgled::K200903, "II5"}, "5. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa"},
    {{Izgled::K200903, "III"},
     "III. Obračunani pretporez u primljenim isporukama dobara i usluga - ukupno (1 + 2 + 3 + 4 + 5 + 6)"},
    {{Izgled::K200903, "IV"},
     "IV. Porezna obveza u obračunskom razdoblju: za uplatu (II. - III.) ili za povrat (III. - II.)"},
    {{Izgled::K200903, "V"},
     "V. Po prethodnom obračunu: neuplaćeni porez do dana podnošenja ove prijave - više uplaćeno - "
     "porezni kredit"},
};

// Labels of layout 2013.01 on the print; a "\n" breaks the cell over two lines of the page.
const std::map<QString, const char*> kOznake = {
    {"IplusII",
     "OBRAČUN POREZA U OBAVLJENIM ISPORUKAMA DOBARA I USLUGA U OBRAČUNSKOM RAZDOBLJU ISPORUKE UKUPNO "
     "(I + II)"},
    {"I", "I. ISPORUKE KOJE NE PODLIJEŽU OPOREZIVANJU, KOJE SU OSLOBOĐENE I PO STOPI OD 0% - UKUPNO (1 + 2 + "
          "3)"},
    {"I1", "<b>1. KOJE NE PODLIJEŽU OPOREZIVANJU</b> (čl. 2. u svezi s čl. 5. i čl. 8. st. 7. Zakona)"},
    {"I2", "<b>2. OSLOBOĐENE POREZA - UKUPNO (2.1 + 2.2 + 2.3 + 2.4)</b>"},
    {"I21", "2.1 IZVOZNE - s pravom na odbitak pretporeza (čl. 13. st. 1. toč. 1. i čl. 14. Zakona)"},
    {"I22", "2.2 U VEZI S MEĐUNARODNIM PRIJEVOZOM (čl. 13.b Zakona)"},
    {"I23", "2.3 TUZEMNE - bez prava na odbitak pretporeza (čl. 11. i 11.a Zakona)"},
    {"I24", "2.4 OSTALO (čl. 13. st. 1. toč. 2. i čl. 13.a Zakona)"},
    {"I3", "<b>3. ISPORUKE PO STOPI OD 0%</b> (čl. 10.a Zakona)"},
    {"II", "II. OPOREZIVE ISPORUKE - UKUPNO (1 + 2 + 3 + 4)"},
    {"II1",
     "<b>1.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od 5% i 10%<br>(čl.2. "
     "st.1. toč.1.a i 1.b, čl.3 st.5, čl.4. st.4, čl.7. st.1. i 4. i čl.15. st.8. Zakona)"},
    {"II2",
     "<b>2.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od 22% i 23% (čl. 2, "
     "čl. 7. st. 1. i 4. i čl. 15. st. 8. Zakona)"},
    {"II3",
     "<b>3.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od 25%<br>\n(čl. 2. st. "
     "1. toč. 1a i 1b, čl. 3. st. 5, čl. 4. st. 4, čl. 7. st. 1. i 4, čl. 15. st. 8, čl. 22.a i 22.c "
     "Zakona)"},
    {"II4",
     "<b>4.</b> NAKNADNO OSLOBOĐENJE IZVOZA U OKVIRU OSOBNOG PUTNIČKOG PROMETA<br>(čl. 13. st. 1. toč. 4. "
     "Zakona)"},
    {"III",
     "III. OBRAČUNANI PRETPOREZ U PRIMLJENIM ISPORUKAMA DOBARA I USLUGA - UKUPNO (1 + 2 + 3 + 4 + 5 + 6 + 7 "
     "+ 8)"},
    {"III1", "<b>1.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi od 5% i 10%"},
    {"III2", "<b>2.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi od 22% i 23%"},
    {"III3", "<b>3.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi od 25%"},
    {"III4", "<b>4.</b> PLAĆENI PRETPOREZ PRI UVOZU (čl. 20. st. 2. odnosno čl. 7. st. 5. Zakona)"},
    {"III5",
     "<b>5.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. 2. Zakona) po stopi od "
     "10%"},
    {"III6",
     "<b>6.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. 2. Zakona) po stopi od "
     "22% i 23%"},
    {"III7",
     "<b>7.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. 2. Zakona) po stopi od "
     "25%"},
    {"III8", "<b>8.</b> ISPRAVCI PRETPOREZA PREMA ČL. 20. ST. 5. ZAKONA"},
    {"IV",
     "IV. POREZNA OBVEZA U OBRAČUNSKOM RAZDOBLJU:<br>ZA UPLATU (II. - III.) ILI ZA POVRAT (III. - II.)"},
    {"V",
     "V. PO PRETHODNOM OBRAČUNU: NEUPLAĆENI POREZ DO DANA PODNOŠENJA OVE PRIJAVE - VIŠE UPLAĆENO - POREZNI "
     "KREDIT"},
    {"VI", "VI. UKUPNO RAZLIKA: ZA UPLATU / ZA POVRAT"},
};

// The printed labels of 2009.03, each a single line of the page.
const char* const kDobra = "<b>%1.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po "
                           "stopi od %2%<br>(čl. 2. st. 1. toč. 1a, 1b, 1c, 2a, 2b, 2c, i 3. čl. 7. st. 1. i "
                           "4. i čl. 15. st. 8. Zakona)";
// Here %1 is the number of the row and %2 its rate. The percent sign after %2 is not followed by a
// digit, so QString::arg leaves it in the text: arg(2).arg(22) gives "2." in front and "22%" at
// the end.
const char* const kPrimljeni = "<b>%1.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA<br>(čl. 20. st. 1., 9. i 10. "
                               "Zakona) po stopi od %2%";
// Used for rows 5 to 7, whose rates repeat those of rows 1 to 3: 10, 22 and 23.
const char* const kInozemni = "<b>%1.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. "
                              "2. Zakona) po stopi od %2%";
// Holds QString values rather than the literals of the other tables, because nine labels are put
// together from the templates above when the program starts. It needs an entry for each of the 26
// rows of kRedovi200903: OznakaIspisa reads it with at() and does not fall back on another table.
const std::map<QString, QString> kOznake200903 = {
    {"IplusII", "OBRAČUN POREZA U OBAVLJENIM ISPORUKAMA DOBARA I USLUGA U OBRAČUNSKOM RAZDOBLJU<br>ISPORUKE "
                "UKUPNO (I + II)"},
    {"I", "I. ISPORUKE KOJE NE PODLIJEŽU OPOREZIVANJU, KOJE SU OSLOBOĐENE I PO STOPI OD 0% - UKUPNO (1 + 2 + "
          "3)"},
    {"I1", "<b>1. KOJE NE PODLIJEŽU OPOREZIVANJU</b><br>(čl. 2. u svezi s čl. 5. i čl. 8. Zakona)"},
    {"I2", "<b>2. OSLOBOĐENE POREZA - UKUPNO (2.1 + 2.2 + 2.3)</b>"},
    {"I21", "2.1 IZVOZNE - s pravom na odbitak pretporeza<br>(čl. 13. st. 1. toč. 1. i čl. 14. Zakona)"},
    {"I22", "2.2 TUZEMNE - bez prava na odbitak pretporeza<br>(čl. 11. Zakona)"},
    {"I23", "2.3 OSTALO - <br>(čl. 13. st. 1. toč. 2., 3., 4. i 5. Zakona)"},
    {"I3", "<b>3. ISPORUKE PO STOPI OD 0%</b><br>(čl. 10a Zakona)"},
    {"II", "II. OPOREZIVE ISPORUKE - UKUPNO (1 + 2 + 3 + 4 + 5)"},
    {"II1", QString::fromUtf8(kDobra).arg(1).arg(10)},
    {"II2", QString::fromUtf8(kDobra).arg(2).arg(22)},
    {"II3", QString::fromUtf8(kDobra).arg(3).arg(23)},
    {"II4", "<b>4.</b> NENAPLAĆENI IZVOZ</b><br>(čl. 13. st. 2. i 3. Zakona)"},
    {"II5", "<b>5.</b> NAKNADNO OSLOBOĐENJE IZVOZA U OKVIRU OSOBNOG PUTNIČKOG PROMETA<br>(čl. 21. st. 3. "
            "Zakona)"},
    {"III",
     "III. OBRAČUNANI PRETPOREZ U PRIMLJENIM ISPORUKAMA DOBARA I USLUGA - UKUPNO (1 + 2 + 3 + 4 + 5 + 6 "
     "+ 7 + 8)"},
    {"III1", QString::fromUtf8(kPrimljeni).arg(1).arg(10)},
    {"III2", QString::fromUtf8(kPrimljeni).arg(2).arg(22)},
    {"III3", QString::fromUtf8(kPrimljeni).arg(3).arg(23)},
    {"III4", "<b>4.</b> PLAĆENI PRETPOREZ PRI UVOZU<br>(čl. 20. st. 2. odnosno čl. 7. st. 5. Zakona)"},
    {"III5", QString::fromUtf8(kInozemni).arg(5).arg(10)},
    {"III6", QString::fromUtf8(kInozemni).arg(6).arg(22)},
    {"III7", QString::fromUtf8(kInozemni).arg(7).arg(23)},
    {"III8", "<b>8.</b> ISPRAVCI PRETPOREZA PREMA ČL. 20. ST. 5. ZAKONA"},
    {"IV",
     "IV. POREZNA OBVEZA U OBRAČUNSKOM RAZDOBLJU:<br>ZA UPLATU (II. - III.) ILI ZA POVRAT (III. - II.)"},
    {"V", "V. PO PRETHODNOM OBRAČUNU: NEUPLAĆENI POREZ DO DANA PODNOŠENJA OVE PRIJAVE - VIŠE UPLAĆENO - "
          "POREZNI KREDIT"},
    {"VI", "VI. UKUPNO RAZLIKA: ZA UPLATU / ZA POVRAT"},
};

// Keyed by layout and row code, and read by tekst before kOznake. An entry under a monthly layout
// also serves the annual layouts that MjesecniIzgled maps to it: the v201203 label of II1 is
// printed for K201301 too, while II2 of K201301 has its own entry.
const Razlike kOznakeRazlike = {
    {{Izgled::K201301, "II2"},
     "<b>2.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od "
     "22% i 23%<br>(čl. 2, čl. 7. st. 1. i 4. i čl. 15. st. 8. Zakona)"},
    {{Izgled::v201203, "II1"},
     "<b>1.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od "
     "10%<br>(čl. 2. st. 1. toč. 1.a i 1.b, čl. 3 st. 5, čl. 4. st. 4, čl. 7. st. 1. i "
     "4. i čl. 15. st. 8. Zakona)"},
    {{Izgled::v201203, "III1"},
     "<b>1.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi "
     "od 10%"},
    {{Izgled::v201001, "II1"},
     "<b>1.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od "
     "10%<br>(čl. 2. st. 1. toč. 1.a i 1.b, čl. 3 st. 5, čl. 4. st. 4, čl. 7. st. 1. i "
     "4. i čl. 15. st. 8. Zakona)"},
    {{Izgled::v201001, "II2"},
     "<b>2.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od "
     "22%<br>(čl. 2, čl. 7. st. 1. i 4. i čl. 15. st. 8. Zakona)"},
    {{Izgled::v201001, "II3"},
     "<b>3.</b> ZA KOJE SU IZDANI RAČUNI, NEZARAČUNANE I VLASTITA POTROŠNJA po stopi od "
     "23%<br>\n(čl. 2. st. 1. toč. 1a i 1b, čl. 3. st. 5, čl. 4. st. 4, čl. 7. st. 1. i "
     "4, čl. 15. st. 8, čl. 22.a i 22.c Zakona)"},
    {{Izgled::v201001, "III1"},
     "<b>1.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi "
     "od 10%"},
    {{Izgled::v201001, "III2"},
     "<b>2.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi "
     "od 22%"},
    {{Izgled::v201001, "III3"},
     "<b>3.</b> PRETPOREZ U PRIMLJENIM RAČUNIMA (čl. 20. st. 9. i 10. Zakona) po stopi "
     "od 23%"},
    {{Izgled::v201001, "III6"},
     "<b>6.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. 2. "
     "Zakona) po stopi od 22%"},
    {{Izgled::v201001, "III7"},
     "<b>7.</b> PLAĆENI PRETPOREZ NA USLUGE INOZEMNIH PODUZETNIKA<br>(čl. 19. st. 2. "
     "Zakona) po stopi od 23%"},
};

// Finds the text of a row in three steps: the differences of the layout itself, those of its
// monthly layout, then the base table of 2013.01. For K200903 the caption of II4 comes from its
// own entry, that of II1 from v201001, and that of I1 from the base. A code found nowhere gives a
// null string and no error.
QString tekst(const std::map<QString, const char*>& osnovni, const Razlike& razlike, const RedObrasca& r,
              Izgled i) {
    const QString kod = QLatin1String(r.kod);
    // The order of the pair decides which wording wins, so the layout's own entry must come first.
    // For a monthly layout both elements are the same and the second search just repeats the
    // first.
    for (const Izgled izgled : {i, MjesecniIzgled(i)})
        if (const auto it = razlike.find({izgled, kod}); it != razlike.end())
            return QString::fromUtf8(it->second);
    const auto it = osnovni.find(kod);
    return it == osnovni.end() ? QString() : QString::fromUtf8(it->second);
}

// The rates of a rate row by layout: {2010.01, 2012.03, 2013.01}. The rows of part III take
// the rates of the matching rows of part II.
struct StopeReda {
    // Whole percentages, one list for each generation of rates. An empty list means that the row
    // does not exist in that generation, as with II5 after 2010.
    std::vector<int> v2010, v2012, v2013;
};
const std::map<QString, StopeReda> kStope = {
    {"II1", {{10}, {10}, {5, 10}}}, {"II2", {{22}, {22, 23}, {22, 23}}},
    {"II3", {{23}, {25}, {25}}},    {"II4", {{22, 23}, {22, 23, 25}, {22, 23, 25}}},
    {"II5", {{22, 23}, {}, {}}},    {"III8", {{10}, {10}, {5, 10}}},
};

} // namespace

// Returns a reference to a table that lives as long as the program, so callers may keep pointers
// to its rows. The five early layouts other than 2009.03 share kRedovi and differ in texts and
// rates alone; a change to one of its rows therefore reaches all of them, and 2009.03 through its
// copy.
const std::vector<RedObrasca>& RedoviObrasca(Izgled i) {
    if (Zajednicki(i))
        return detail::RedoviZajednicki(i);
    return i == Izgled::K200903 ? kRedovi200903 : kRedovi;
}

// The annual layouts are listed one by one because they are not adjacent in Izgled, where monthly
// ones stand between them. A new annual layout must be added here, or it gets the monthly title,
// file root and totals.
bool Godisnji(Izgled i) {
    return i == Izgled::K201001 || i == Izgled::K201301 || i == Izgled::K200903 || i == Izgled::K201307 ||
           i == Izgled::K201401;
}

// Gives the monthly layout whose texts, rates and shared totals an annual layout borrows. The
// versions need not agree: K201301 goes with v201203, so its II.1 has the single rate of 10 % and
// not the 5 % and 10 % of v201301. K200903 goes with v201001.
Izgled MjesecniIzgled(Izgled i) {
    switch (i) {
    case Izgled::K201001:
    case Izgled::K200903:
        return Izgled::v201001;
    case Izgled::K201301:
        return Izgled::v201203;
    case Izgled::K201307:
        return Izgled::v201307;
    case Izgled::K201401:
        return Izgled::v201401;
    // A monthly layout is its own answer, so applying the function a second time changes nothing.
    default:
        return i;
    }
}

// In 2009.03 the whole of part VII is typed, including row 71, which the later annual returns
// compute.
bool PunjenjeBrisePodatkeVII(Izgled i) {
    return i == Izgled::K200903;
}

// 2009.03 has neither element names in its rows nor a schema version in kIzgledi, so this has to
// be asked before either is used for a file.
bool ImaDatoteku(Izgled i) {
    return i != Izgled::K200903;
}

// Chooses among three sets of rows: 2009.03, the shared returns and the remaining early layouts.
// Godisnji is not asked, so v201001, v201203 and v201301 get the annual rows too; a caller that
// needs to know whether the return is annual must ask separately.
const std::vector<RedObrascaVII>& RedoviObrascaVII(Izgled i) {
    using W = VrstaRetkaVII;
    // No row is marked as computed, and ZbrojeviObrasca accordingly has no totals of part VII for
    // this layout.
    static const std::vector<RedObrascaVII> r200903 = {
        {"7", W::Naslov, false, nullptr, "VII. OSTALI PODACI"},
        {"71", W::Stavka, false, nullptr, "1. Za ispravak pretporeza"},
        {"711", W::Podstavka, false, nullptr,
         "1.1. Nabava nekretnina - isporučitelj (prodavatelj) nekretnina"},
        {"712", W::Podstavka, false, nullptr, "1.2. Prodaja nekretnina - primatelj (kupac) nekretnina"},
        {"713", W::Podstavka, false, nullptr,
         "1.3. Nabava osobnih vozila (za poduzetnike kojima trgovina automobilima nije temeljna djelatnost)"},
        {"714", W::Podstavka, false, nullptr,
         "1.4. Prodaja osobnih vozila (za poduzetnike kojima trgovina automobilima nije temeljna "
         "djelatnost)"},
        {"715", W::Podstavka, false, nullptr,
         "1.5. Nabava rabljenih osobnih vozila i prodaja istih - razlika u cijeni (za trgovce tim vozilima)"},
        {"716", W::Podstavka, false, nullptr, "1.6. Nabava ostale dugotrajne imovine"},
        {"717", W::Podstavka, false, nullptr, "1.7. Prodaja ostale dugotrajne imovine"},
        {"72", W::Stavka, false, nullptr, "2. Otuđenje/stjecanje gospodarske cjeline ili pogona"},
        {"73", W::Stavka, false, nullptr, "3. Početak ili prestanak obavljanja djelatnosti"},
    };
    if (i == Izgled::K200903)
        return r200903;
    if (Zajednicki(i))
        return detail::VIIIZajednicki(i);
    // The codes are not comparable with those of 2009.03: 715 is the purchase of other long-term
    // assets here but used cars there. The two rows marked as computed, 71 and 76, must match the
    // totals edt71 and edt76 that ZbrojeviObrasca adds for annual returns.
    static const std::vector<RedObrascaVII> r = {
        {"7", W::Naslov, false, nullptr, "VII. OSTALI PODACI"},
        {"71", W::Stavka, true, "Podatak710",
         "1. Za ispravak pretporeza (Ukupno 1.1 + 1.2 + 1.3 + 1.4 + 1.5 + 1.6)"},
        {"711", W::Podstavka, false, "Podatak711",
         "1.1. Nabava nekretnina - isporučitelj (prodavatelj) nekretnina"},
        {"712", W::Podstavka, false, "Podatak712", "1.2. Prodaja nekretnina - primatelj (kupac) nekretnina"},
        {"713", W::Podstavka, false, "Podatak713",
         "1.3. Nabava osobnih vozila (za poduzetnike kojima trgovina automobilima nije           temeljna "
         "djelatnost)"},
        {"714", W::Podstavka, false, "Podatak714",
         "1.4. Prodaja osobnih vozila (za poduzetnike kojima trgovina automobilima nije           temeljna "
         "djelatnost)"},
        {"715", W::Podstavka, false, "Podatak715", "1.5. Nabava ostale dugotrajne imovine"},
        {"716", W::Podstavka, false, "Podatak716", "1.6. Prodaja ostale dugotrajne imovine"},
        {"72", W::Stavka, false, "Podatak720", "2. Otuđenje/stjecanje gospodarske cjeline ili pogona"},
        {"73", W::Stavka, false, "Podatak730", "3. Nabava dobara i usluga za reprezentaciju"},
        {"74", W::Stavka, false, "Podatak740",
         "4. Nabava osobnih vozila i drugih sredstava za osobni prijevoz         te dobara i usluga "
         "povezanih "
         "s tim dobrima"},
        {"75", W::Stavka, false, "Podatak750",
         "5. Osnovica za obračun vlastite potrošnje za osobna vozila        nabavljena do 31.12."},
        {"76", W::Stavka, true, "Podatak760", "     KONTROLNI ZBROJ ( 1 + 2 + 3 + 4 + 5 )"},
        {"77", W::Tekst, false, nullptr, "     POČETAK ILI PRESTANAK OBAVLJANJA DJELATNOSTI"},
    };
    return r;
}

// The caption for the screen. The shared returns use one text for screen and print, whereas the
// early layouts have a separate set of tables for each.
QString NatpisRetka(const RedObrasca& r, Izgled i) {
    if (Zajednicki(i))
        return detail::NatpisZajednicki(r, i);
    return tekst(kNatpisi, kNatpisiRazlike, r, i);
}

// The label for the print, which in the early layouts may contain tags such as <b> and <br> and so
// has to be drawn as rich text.
QString OznakaIspisa(const RedObrasca& r, Izgled i) {
    if (Zajednicki(i))
        return detail::NatpisZajednicki(r, i);
    // 2009.03 has to be caught before tekst, which would give it the labels of 2010.01 or 2013.01.
    // A row code without an entry in kOznake200903 makes at() throw std::out_of_range, while tekst
    // would return an empty text.
    if (i == Izgled::K200903)
        return kOznake200903.at(QLatin1String(r.kod));
    return tekst(kOznake, kOznakeRazlike, r, i);
}

// The comparison goes through the monthly layout, so K201001 and K200903 get the heading with the
// three rates as well as v201001. The other layouts get the heading without rates.
QString NaslovStupcaPoreza(Izgled i) {
    return MjesecniIzgled(i) == Izgled::v201001
               ? QStringLiteral("POREZ PO STOPI OD 10%, 22% I 23% (iznos u kunama i lipama)")
               : QStringLiteral("IZNOS POREZA (u kunama i lipama)");
}

// Reduces the layout to its monthly one, translates a row of part III to the row of part II with
// the same rates, and looks that up in kStope. For III6 in v201203, 6 - 4 = 2 leads to II2 and the
// result is 22 and 23. A row without rates gives an empty list.
std::vector<int> StopeRetka(const RedObrasca& r, Izgled i, Knjigovodstvo k) {
    i = MjesecniIzgled(i);
    QString kod = QLatin1String(r.kod);
    if (kod == QLatin1String("III4")) {
        // The layout has already been reduced at this point, so the five rates apply to v201301
        // itself and not to K201301, which has become v201203 and goes on to the rates of II4.
        if (k == Knjigovodstvo::Obrtnici && i == Izgled::v201301)
            return {5, 10, 22, 23, 25};
        // Row 4 cannot use the rule for the other rows of part III, since it takes the rates of
        // all the goods rows together: 22 and 23 in 2010.01, and 25 as well from 2012.03 on.
        kod = QStringLiteral("II4");
    } else if (kod.startsWith(QLatin1String("III")) && kod != QLatin1String("III8")) {
        // III.1 to III.3 and III.5 to III.7 take the rates of II.1 to II.3.
        const int n = kod.mid(3).toInt();
        // Rows 5 to 7 repeat the rates of 1 to 3, hence the 4 taken off. The total "III" also gets
        // this far: nothing follows its prefix, toInt gives 0, and "II0" is not in kStope, so the
        // total ends up without rates as it should.
        kod = "II" + QString::number(n > 4 ? n - 4 : n);
    }
    const auto it = kStope.find(kod);
    if (it == kStope.end())
        return {};
    // Every layout other than these two takes the last list. II5 has rates in the first list
    // alone, which is enough because K200903 was reduced to v201001 above.
    return i == Izgled::v201001   ? it->second.v2010
           : i == Izgled::v201203 ? it->second.v2012
                                  : it->second.v2013;
}

// Lists the names of the edits in which the user types amounts, in the order of the form. The list
// is built at the first call for a layout and returned by reference; a std::map does not move its
// elements, so the reference stays valid when other layouts are added later.
const std::vector<QString>& UnosnaPolja(Izgled i) {
    static std::map<Izgled, std::vector<QString>> polja;
    auto [it, nov] = polja.try_emplace(i);
    // try_emplace has already put an empty list under the layout when it is new, and the code
    // below fills that same list in place.
    if (!nov)
        return it->second;
    std::vector<QString>& p = it->second;
    if (Zajednicki(i)) {
        // Every typed amount of lines 101 to 600 and of section VIII; not line 700.
        for (const RedObrasca& r : RedoviObrasca(i)) {
            // Computed rows are left out because their values come from the totals.
            if (r.racuna || r.imena == Imena::Golo)
                continue;
            if (r.stupci == Stupci::Vrijednost)
                p.push_back(r.vrijednost());
            else if (r.stupci == Stupci::Tri) {
                // Of the three columns just two are listed. The third, osnovica, appears in
                // PoljaPunjenja, so a fill writes it although it is not in this list.
                p.push_back(r.izPoreza());
                p.push_back(r.porez());
            } else
                p.push_back(r.porez());
        }
        // Rows that are computed, or that are headings, check boxes or plain text, have no typed
        // amount.
        for (const RedObrascaVII& r : RedoviObrascaVII(i))
            if (!r.racuna && r.vrsta != VrstaRetkaVII::Naslov && r.vrsta != VrstaRetkaVII::Kvacica &&
                r.vrsta != VrstaRetkaVII::Tekst) {
                // A Nekretnine row has two edits, the amount and a number, and both are listed,
                // the amount first.
                p.push_back(r.polje());
                if (r.vrsta == VrstaRetkaVII::Nekretnine)
                    p.push_back(r.broj());
            }
        return p;
    }
    for (const RedObrasca& r : RedoviObrasca(i)) {
        // 2009.03 recomputes the totals on leaving V and VI too.
        const bool prethodni = i == Izgled::K200903 && !r.racuna && r.knjiga == Knjiga::Nijedna;
        // The condition holds for V and VI alone: IV and the other totals are computed, and the
        // remaining rows have a book. Without a book they are skipped by the next test, so neither
        // is listed twice.
        if (prethodni)
            p.push_back(r.porez());
        // What passes are the typed rows fed by a book. That gives 29 names in 2013.01: 6 in part
        // I, 8 in part II and 15 in part III. 2009.03 has 32, with one less in part I, two more
        // for II5 and two for V and VI. Amounts of part VII are not included for these layouts.
        if (r.racuna || r.knjiga == Knjiga::Nijedna)
            continue;
        if (r.stupci == Stupci::Vrijednost)
            p.push_back(r.vrijednost());
        else if (r.stupci == Stupci::Tri) {
            p.push_back(r.izPoreza());
            p.push_back(r.porez());
        } else
            p.push_back(r.porez());
    }
    return p;
}

const std::vector<QString>& PoljaPunjenja(Izgled i) {
    static std::map<Izgled, std::vector<QString>> polja;
    auto [it, nov] = polja.try_emplace(i);
    if (!nov)
        return it->second;
    std::vector<QString>& p = it->second;
    for (const RedObrasca& r : RedoviObrasca(i)) {
        // I2 is a computed row and the next test would skip it, yet the fill supplies its amount,
        // so it has to be added first. It keeps its place between I1 and I21. The shared returns
        // do not have this exception.
        if (QLatin1String(r.kod) == QLatin1String("I2") && !Zajednicki(i))
            p.push_back(r.vrijednost());
        if (r.racuna || r.knjiga == Knjiga::Nijedna)
            continue;
        if (r.stupci == Stupci::Vrijednost)
            p.push_back(r.vrijednost());
        else if (r.stupci == Stupci::Tri) {
            // All three columns are filled, unlike in UnosnaPolja, which leaves out the first of
            // them.
            p.push_back(r.osnovica());
            p.push_back(r.izPoreza());
            p.push_back(r.porez());
        } else
            p.push_back(r.porez());
    }
    return p;
}

// Gives the totals of a layout as a target edit and the edits it adds up; a leading minus marks an
// edit to subtract. With 500.00 in edtIIb and 200.00 in edtIIIb, edtIVb is 300.00.
const std::vector<Zbroj>& ZbrojeviObrasca(Izgled i) {
    // Each total stands after the totals it uses: edtI2 before edtI, edtIIb and edtIIIb before
    // edtIVb. One pass from top to bottom is therefore enough, and that order must be kept. The
    // list for 2009.03 takes entries 5 to 8, edtIplusII to edtIIIb, by their index, so a new entry
    // placed before them shifts what it gets. III8 appears in edtIIIb alone because that row has
    // just the tax column.
    static const std::vector<Zbroj> z = {
        {"edtI2", {"edtI21", "edtI22", "edtI23", "edtI24"}},
        {"edtI", {"edtI1", "edtI2", "edtI3"}},
        {"edtIIa", {"edtII1a", "edtII2a", "edtII3a", "edtII4a"}},
        {"edtIIaI", {"edtII1aI", "edtII2aI", "edtII3aI", "edtII4aI"}},
        {"edtIIb", {"edtII1b", "edtII2b", "edtII3b", "edtII4b"}},
        {"edtIplusII", {"edtI", "edtIIaI"}},
        {"edtIIIa", {"edtIII1a", "edtIII2a", "edtIII3a", "edtIII4a", "edtIII5a", "edtIII6a", "edtIII7a"}},
        {"edtIIIaI",
         {"edtIII1aI", "edtIII2aI", "edtIII3aI", "edtIII4aI", "edtIII5aI", "edtIII6aI", "edtIII7aI"}},
        {"edtIIIb",
         {"edtIII1b", "edtIII2b", "edtIII3b", "edtIII4b", "edtIII5b", "edtIII6b", "edtIII7b", "edtIII8b"}},
        {"edtIVb", {"edtIIb", "-edtIIIb"}},
    };
    // The annual return adds the totals of part VII, left empty at zero.
    static const std::vector<Zbroj> k = [] {
        std::vector<Zbroj> g = z;
        // This total must come before edt76, which uses it.
        g.push_back({"edt71", {"edt711", "edt712", "edt713", "edt714", "edt715", "edt716"}, true});
        // The control total takes edt71 and not its six parts, so each amount counts once.
        g.push_back({"edt76", {"edt71", "edt72", "edt73", "edt74", "edt75"}, true});
        return g;
    }();
    // 2009.03: three exemptions, five rate rows in part II, part VII typed, IV without sign.
    static const std::vector<Zbroj> s = {
        {"edtI2", {"edtI21", "edtI22", "edtI23"}},
        {"edtI", {"edtI1", "edtI2", "edtI3"}},
        {"edtIIa", {"edtII1a", "edtII2a", "edtII3a", "edtII4a", "edtII5a"}},
        {"edtIIaI", {"edtII1aI", "edtII2aI", "edtII3aI", "edtII4aI", "edtII5aI"}},
        {"edtIIb", {"edtII1b", "edtII2b", "edtII3b", "edtII4b", "edtII5b"}},
        z[5],
        z[6],
        z[7],
        z[8],
        {"edtIVb", {"edtIIb", "-edtIIIb"}, false, true},
    };
    // The totals of a shared return are stored under its monthly layout, so v201307 and K201307
    // use one list and detail::ZbrojeviZajednicki runs once for both.
    if (Zajednicki(i)) {
        static std::map<Izgled, std::vector<Zbroj>> zajednicki;
        auto [it, nov] = zajednicki.try_emplace(MjesecniIzgled(i));
        if (nov)
            it->second = detail::ZbrojeviZajednicki(MjesecniIzgled(i));
        return it->second;
    }
    // 2009.03 must be tested first. It is annual too, and Godisnji would otherwise give it the
    // list that computes edt71 and edt76, overwriting amounts that are typed in this layout.
    return i == Izgled::K200903 ? s : Godisnji(i) ? k : z;
}

namespace {

// Entries are found by the numeric value of Izgled, so their order must follow the enumeration,
// and a new layout needs its entry at the same place in both.
struct PodaciIzgleda {
    const char* verzija;
    // Monthly and annual returns number their schemas separately: version 2014.01 has "8.0" for
    // the monthly and "7.0" for the annual return. The text is empty for 2009.03.
    const char* shema;
};
// By Izgled: v201001, v201203, v201301, K201001, K201301, K200903, v201307, v201401, v201501,
// K201307, K201401.
const PodaciIzgleda kIzgledi[] = {{"2010.01", "4.0"}, {"2012.03", "5.0"}, {"2013.01", "6.0"},
                                  {"2010.01", "3.0"}, {"2013.01", "4.0"}, {"2009.03", ""},
                                  {"2013.07", "7.0"}, {"2014.01", "8.0"}, {"2015.01", "9.0"},
                                  {"2013.07", "6.0"}, {"2014.01", "7.0"}};

// Also found by position, here that of Knjigovodstvo.
struct PodaciKnjigovodstva {
    const char* modul;
    const char* prefiks;
};
// By Knjigovodstvo: Financijsko, Neprofitno, Obrtnici.
const PodaciKnjigovodstva kKnjigovodstva[] = {
    {"Financijsko knjigovodstvo", "Financijsko"},
    {"Neprofitno knjigovodstvo", "Neprofitno"},
    {"Knjigovodstvo obrtnika", "Obrtnici"},
};

} // namespace

// The version comes from the layout's own entry and not through MjesecniIzgled, so K201301 answers
// "2013.01" although its rates and several of its texts are those of 2012.03.
QString VerzijaIzgleda(Izgled i) {
    return QLatin1String(kIzgledi[static_cast<int>(i)].verzija);
}

// Empty for 2009.03, in step with ImaDatoteku.
QString VerzijaSheme(Izgled i) {
    return QLatin1String(kIzgledi[static_cast<int>(i)].shema);
}

QString ModulKnjigovodstva(Knjigovodstvo k) {
    return QLatin1String(kKnjigovodstva[static_cast<int>(k)].modul);
}

QString NazivObrasca(Izgled i) {
    return Godisnji(i) ? QStringLiteral("Obrazac PDV-K") : QStringLiteral("Obrazac PDV");
}

// The root follows the kind of return alone, so layouts of different years share it and are told
// apart by VerzijaSheme.
QString KorijenDatoteke(Izgled i) {
    return Godisnji(i) ? QStringLiteral("ObrazacPDVK") : QStringLiteral("ObrazacPDV");
}

// For Obrtnici and K201301 this gives "Knjigovodstvo obrtnika - Obrazac PDV-K". The year of the
// layout is not part of the title.
QString NaslovStranice(Knjigovodstvo k, Izgled i) {
    return ModulKnjigovodstva(k) + " - " + NazivObrasca(i);
}

// A short name without spaces, unlike the module name shown in titles.
QString PrefiksTablica(Knjigovodstvo k) {
    return QLatin1String(kKnjigovodstva[static_cast<int>(k)].prefiks);
}

} // namespace tax::stari
