// The shared VAT return of 2013.07, 2014.01 and 2015.01 as rows of the one table: its lines
// 000 to 700 with their captions, section VIII in the place of the annual return's part VII,
// the totals, and the sources each line's cells are filled from in each way of counting.

#include "tax/stari/RedoviObrascaPDVStari.h"

#include <QStringList>
#include <map>

namespace tax::stari {

namespace {

using VR = VrstaRetka;
using SC = Stupci;
using KN = Knjiga;

// One form line as typed in the two tables below, before it becomes a RedObrasca. retciIzgleda
// turns these lines into the rows of a layout once, during static initialization, putting the
// captions into a map of their own. The code ties the rest together: it is the key of the caption,
// the stem of the edit names that ZbrojeviZajednicki adds up, and the target line named in
// DoprinosiPunjenja. A code changed in a table has to change in those functions too.
struct Linija {
    const char* kod;
    VR vrsta;
    SC stupci;
    bool racuna;
    KN knjiga;
    const char* natpis;
};

// Lines 000 to 700 of 2015.01 (and 2014.01); 2013.07 swaps in its sections II and III.
const Linija kLinije[] = {
    {"000", VR::Ukupno, SC::Vrijednost, true, KN::Nijedna,
     "Obračun PDV-a u obavljenim transakcijama dobara i usluga - UKUPNO (I. + II.)"},
    {"100", VR::Ukupno, SC::Vrijednost, true, KN::Nijedna,
     "I. Transakcije koje ne podliježu oporezivanju i oslobođene - UKUPNO (I.1. do I.10.)"},
    {"101", VR::Stavka, SC::Vrijednost, false, KN::IRA,
     "1. Isporuke u RH za koje PDV obračunava primatelj (tuzemni prijenos porezne obveze)"},
    {"102", VR::Stavka, SC::Vrijednost, false, KN::IRA,
     "2. Isporuke dobara obavljene u drugim državama članicama"},
    {"103", VR::Stavka, SC::Vrijednost, false, KN::IRA, "3. Isporuke dobara unutar EU"},
    {"104", VR::Stavka, SC::Vrijednost, false, KN::IRA, "4. Obavljene usluge unutar EU"},
    {"105", VR::Stavka, SC::Vrijednost, false, KN::IRA, "5. Obavljene usluge osobama bez sjedišta u RH"},
    {"106", VR::Stavka, SC::Vrijednost, false, KN::IRA,
     "6. Sastavljanje i postavljanje dobara u drugoj državi članici EU"},
    {"107", VR::Stavka, SC::Vrijednost, false, KN::IRA, "7. Isporuke novih prijevoznih sredstava u EU"},
    {"108", VR::Stavka, SC::Vrijednost, false, KN::IRA, "8. Tuzemne isporuke"},
    {"109", VR::Stavka, SC::Vrijednost, false, KN::IRA, "9. Izvozne isporuke"},
    {"110", VR::Stavka, SC::Vrijednost, false, KN::IRA, "10. Ostala oslobođenja"},
    {"200", VR::Ukupno, SC::Tri, true, KN::Nijedna, "II. Oporezive transakcije - UKUPNO (II.1. do II.15.)"},
    {"201", VR::Stavka, SC::Tri, false, KN::IRA, "1. Isporuke dobara i usluga u RH po stopi 5%"},
    {"202", VR::Stavka, SC::Tri, false, KN::IRA, "2. Isporuke dobara i usluga u RH po stopi 13%"},
    {"203", VR::Stavka, SC::Tri, false, KN::IRA, "3. Isporuke dobara i usluga u RH po stopi 25%"},
    {"204", VR::Stavka, SC::Tri, false, KN::IRA,
     "4. Primljene isporuke u RH za koje PDV obračunava primatelj (tuzemni prijenos por. obveze)"},
    {"205", VR::Stavka, SC::Tri, false, KN::IRA, "5. Stjecanje dobara unutar EU po stopi 5%"},
    {"206", VR::Stavka, SC::Tri, false, KN::IRA, "6. Stjecanje dobara unutar EU po stopi 13%"},
    {"207", VR::Stavka, SC::Tri, false, KN::IRA, "7. Stjecanje dobara unutar EU po stopi 25%"},
    {"208", VR::Stavka, SC::Tri, false, KN::IRA, "8. Primljene usluge iz EU po stopi 5%"},
    {"209", VR::Stavka, SC::Tri, false, KN::IRA, "9. Primljene usluge iz EU po stopi 13%"},
    {"210", VR::Stavka, SC::Tri, false, KN::IRA, "10. Primljene usluge iz EU po stopi 25%"},
    {"211", VR::Stavka, SC::Tri, false, KN::IRA,
     "11. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 5%"},
    {"212", VR::Stavka, SC::Tri, false, KN::IRA,
     "12. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 13%"},
    {"213", VR::Stavka, SC::Tri, false, KN::IRA,
     "13. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 25%"},
    {"214", VR::Stavka, SC::Tri, false, KN::IRA,
     "14. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa"},
    {"215", VR::Stavka, SC::Tri, false, KN::IRA, "15. Obračunani PDV pri uvozu"},
    {"300", VR::Ukupno, SC::Tri, true, KN::Nijedna, "III. Obračunani pretporez - UKUPNO (III.1. do III.15.)"},
    {"301", VR::Stavka, SC::Tri, false, KN::URA,
     "1. Pretporez od primljenih isporuka u tuzemstvu po stopi 5%"},
    {"302", VR::Stavka, SC::Tri, false, KN::URA,
     "2. Pretporez od primljenih isporuka u tuzemstvu po stopi 13%"},
    {"303", VR::Stavka, SC::Tri, false, KN::URA,
     "3. Pretporez od primljenih isporuka u tuzemstvu po stopi 25%"},
    {"304", VR::Stavka, SC::Tri, false, KN::URA,
     "4. Pretporez od primljenih isporuka u RH za koje PDV obračunava primatelj       (tuzemni prijenos "
     "porezne obveze)"},
    {"305", VR::Stavka, SC::Tri, false, KN::URA, "5. Pretporez od stjecanja dobara unutar EU po stopi 5%"},
    {"306", VR::Stavka, SC::Tri, false, KN::URA, "6. Pretporez od stjecanja dobara unutar EU po stopi 13%"},
    {"307", VR::Stavka, SC::Tri, false, KN::URA, "7. Pretporez od stjecanja dobara unutar EU po stopi 25%"},
    {"308", VR::Stavka, SC::Tri, false, KN::URA, "8. Pretporez od primljenih usluga iz EU po stopi 5%"},
    {"309", VR::Stavka, SC::Tri, false, KN::URA, "9. Pretporez od primljenih usluga iz EU po stopi 13%"},
    {"310", VR::Stavka, SC::Tri, false, KN::URA, "10. Pretporez od primljenih usluga iz EU po stopi 25%"},
    {"311", VR::Stavka, SC::Tri, false, KN::URA,
     "11. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 5%"},
    {"312", VR::Stavka, SC::Tri, false, KN::URA,
     "12. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 13%"},
    {"313", VR::Stavka, SC::Tri, false, KN::URA,
     "13. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 25%"},
    {"314", VR::Stavka, SC::Tri, false, KN::URA, "14. Pretporez pri uvozu"},
    {"315", VR::Stavka, SC::Porez, false, KN::URA, "15. Ispravci pretporeza"},
    {"400", VR::Ukupno, SC::Porez, true, KN::Nijedna,
     "IV.   Obveza PDV-a u obračunskom razdoblju: Za uplatu (II. - III.) ili za povrat (III. - II.)"},
    {"500", VR::Ukupno, SC::Porez, false, KN::Nijedna,
     "V.     Po prethodnom obračunu: Neuplaćeni PDV do dana podnošenja ove prijave - više uplaćeno - porezni "
     "kredit"},
    {"600", VR::Ukupno, SC::Porez, false, KN::Nijedna, "VI.   Ukupno razlika: za uplatu / za povrat"},
    {"700", VR::Ukupno, SC::Vrijednost, false, KN::Nijedna,
     "VII. Iznos godišnjeg razmjernog odbitka pretporeza (%)"},
};

// Sections II and III of 2013.07: fourteen and seven lines, the rates 5, 10 and 25.
const Linija kLinije201307[] = {
    {"200", VR::Ukupno, SC::Tri, true, KN::Nijedna, "II. Oporezive transakcije - UKUPNO (II.1. do II.14.)"},
    {"201", VR::Stavka, SC::Tri, false, KN::IRA, "1. Isporuke dobara i usluga u RH po stopi 5%"},
    {"202", VR::Stavka, SC::Tri, false, KN::IRA, "2. Isporuke dobara i usluga u RH po stopi 10%"},
    {"203", VR::Stavka, SC::Tri, false, KN::IRA, "3. Isporuke dobara i usluga u RH po stopi 25%"},
    {"204", VR::Stavka, SC::Tri, false, KN::IRA,
     "4. Primljene isporuke u RH za koje PDV obračunava primatelj (tuzemni prijenos por. obveze)"},
    {"205", VR::Stavka, SC::Tri, false, KN::IRA, "5. Stjecanje dobara unutar EU po stopi 5%"},
    {"206", VR::Stavka, SC::Tri, false, KN::IRA, "6. Stjecanje dobara unutar EU po stopi 10%"},
    {"207", VR::Stavka, SC::Tri, false, KN::IRA, "7. Stjecanje dobara unutar EU po stopi 25%"},
    {"208", VR::Stavka, SC::Tri, false, KN::IRA, "8. Primljene usluge iz EU po stopi 5%"},
    {"209", VR::Stavka, SC::Tri, false, KN::IRA, "9. Primljene usluge iz EU po stopi 10%"},
    {"210", VR::Stavka, SC::Tri, false, KN::IRA, "10. Primljene usluge iz EU po stopi 25%"},
    {"211", VR::Stavka, SC::Tri, false, KN::IRA,
     "11. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 10%"},
    {"212", VR::Stavka, SC::Tri, false, KN::IRA,
     "12. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 25%"},
    {"213", VR::Stavka, SC::Tri, false, KN::IRA,
     "13. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa"},
    {"214", VR::Stavka, SC::Tri, false, KN::IRA, "14. Obračunani PDV pri uvozu"},
    {"300", VR::Ukupno, SC::Tri, true, KN::Nijedna, "III. Obračunani pretporez - UKUPNO (III.1. do III.7.)"},
    {"301", VR::Stavka, SC::Tri, false, KN::URA, "1. Pretporez od primljenih isporuka u tuzemstvu"},
    {"302", VR::Stavka, SC::Tri, false, KN::URA,
     "2. Pretporez od primljenih isporuka u RH za koje PDV obračunava primatelj (tuzemni prijenos porezne "
     "obveze)"},
    {"303", VR::Stavka, SC::Tri, false, KN::URA, "3. Pretporez od stjecanja dobara unutar EU"},
    {"304", VR::Stavka, SC::Tri, false, KN::URA, "4. Pretporez od primljenih usluga iz EU"},
    {"305", VR::Stavka, SC::Tri, false, KN::URA,
     "5. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH"},
    {"306", VR::Stavka, SC::Tri, false, KN::URA, "6. Pretporez pri uvozu"},
    {"307", VR::Stavka, SC::Porez, false, KN::URA, "7. Ispravci pretporeza"},
};

// Builds the rows in form order and fills natpisi with their captions as a side effect, because
// RedObrasca has no caption field. The two results belong together: a row from one call may have
// no caption, or a different one, in the map of the other.
std::vector<RedObrasca> retciIzgleda(bool v2013, std::map<QString, QString>& natpisi) {
    std::vector<RedObrasca> r;
    const auto dodaj = [&r, &natpisi](const Linija& l) {
        const QString kod = QLatin1String(l.kod);
        // The captions hold Croatian letters in UTF-8, so they need fromUtf8; the codes are plain
        // digits, for which Latin-1 is enough.
        natpisi[kod] = QString::fromUtf8(l.natpis);
        // The body element is "Podatak" and the line; the strings live as long as the table.
        static std::vector<QByteArray> xml;
        // The static vector is shared by both calls of retciIzgleda and only grows. When it
        // reallocates, the byte arrays are moved and their character buffers stay where they are,
        // so the pointers handed to earlier rows remain valid.
        xml.push_back(("Podatak" + kod).toLatin1());
        r.push_back({l.kod, l.vrsta, l.stupci, l.racuna, xml.back().constData(), l.knjiga, "", "",
                     kod == QLatin1String("700") ? Imena::Golo : Imena::Crte});
    };
    for (const Linija& l : kLinije) {
        const int n = QLatin1String(l.kod).toInt();
        if (v2013 && n >= 200 && n < 400) {
            if (n == 200)
                for (const Linija& s : kLinije201307)
                    dodaj(s);
            continue;
        }
        dodaj(l);
    }
    return r;
}

// The maps must be defined above the two vectors: objects of one source file are initialized from
// top to bottom, and building the vectors writes into the maps. Static initializers of other
// source files cannot count on these tables being ready.
std::map<QString, QString> kNatpisi2015, kNatpisi2013;
const std::vector<RedObrasca> kRedovi2015 = retciIzgleda(false, kNatpisi2015);
const std::vector<RedObrasca> kRedovi2013 = retciIzgleda(true, kNatpisi2013);

// True for the monthly and the annual return alike, since both use the same sections II and III.
bool je2013(Izgled i) {
    return i == Izgled::v201307 || i == Izgled::K201307;
}

// The numbers from od to do_, both ends included, as text; an empty list when od is greater than
// do_. There is no zero padding, so a code such as 000 cannot be produced this way.
QStringList redom(int od, int do_) {
    QStringList l;
    for (int n = od; n <= do_; ++n)
        l << QString::number(n);
    return l;
}

} // namespace

// A new layout of the shared return has to be added here as well as to the enum, otherwise it
// counts as one of the old layouts.
bool Zajednicki(Izgled i) {
    return i == Izgled::v201307 || i == Izgled::v201401 || i == Izgled::v201501 || i == Izgled::K201307 ||
           i == Izgled::K201401;
}

// The monthly returns of 2013.07 and 2014.01 give false here even though VIIIZajednicki has rows
// for them, so the presence of rows does not show whether the section belongs to the return.
bool ImaOdjeljakVIII(Izgled i) {
    return i == Izgled::v201501 || i == Izgled::K201307 || i == Izgled::K201401;
}

namespace detail {

const std::vector<RedObrasca>& RedoviZajednicki(Izgled i) {
    return je2013(i) ? kRedovi2013 : kRedovi2015;
}

QString NatpisZajednicki(const RedObrasca& r, Izgled i) {
    const auto& n = je2013(i) ? kNatpisi2013 : kNatpisi2015;
    return n.at(QLatin1String(r.kod));
}

// Section VIII has two forms: one for 2015.01 and one for every other layout passed in, monthly or
// annual.
const std::vector<RedObrascaVII>& VIIIZajednicki(Izgled i) {
    using W = VrstaRetkaVII;
    static const std::vector<RedObrascaVII> v2015 = {
        {"800", W::Naslov, false, nullptr, "VIII.   OSTALI PODACI"},
        {"810", W::Stavka, true, "Podatak810", "1. Za ispravak pretporeza - UKUPNO (1.1. do 1.5.)"},
        {"811", W::Podstavka, false, "Podatak811", "1.1. Nabava nekretnina"},
        {"812", W::Podstavka, false, "Podatak812",
         "1.2. Nabava osobnih automobila i drugih sredstava za osobni prijevoz"},
        {"813", W::Podstavka, false, "Podatak813",
         "1.3. Prodaja osobnih automobila i drugih sredstava za osobni prijevoz"},
        {"814", W::Podstavka, false, "Podatak814", "1.4. Nabava ostale dugotrajne imovine"},
        {"815", W::Podstavka, false, "Podatak815", "1.5. Prodaja ostale dugotrajne imovine"},
        {"820", W::Stavka, false, "Podatak820", "2. Otuđenje/stjecanje gospodarske cjeline ili pogona"},
        {"830", W::Stavka, true, "Podatak830", "3. Isporuka nekretnina"},
        {"831", W::Nekretnine, false, "Podatak831",
         "3.1. Isporuka iz članka 40. stavka 1. točke j) i k) Zakona"},
        {"832", W::Nekretnine, false, "Podatak832", "3.2. Isporuka iz članka 40. stavka 4. Zakona"},
        {"833", W::Nekretnine, false, "Podatak833", "3.3. Isporuka nekretnina koje su oporezive PDV-om"},
        {"840", W::Stavka, false, "Podatak840",
         "4. Ukupno primljene usluge od poreznih obveznika bez sjedišta u RH (EU + treće zemlje)"},
        {"850", W::Stavka, false, "Podatak850",
         "5. Ukupno obavljene usluge poreznim obveznicima bez sjedišta u RH (EU + treće zemlje)"},
        {"860", W::Stavka, false, "Podatak860", "6. Primljena dobra iz EU u okviru trostranog posla"},
        {"870", W::Kvacica, false, "Podatak870", "7. POSTUPAK OPOREZIVANJA PREMA NAPLAĆENIM NAKNADAMA"},
    };
    // The codes repeat those of 2015.01 with other meanings: 813 is the purchase of cars here and
    // their sale there, 830 is typed here and a total there, and 840 is the reverse. Values
    // therefore cannot be carried between the two forms by code alone.
    static const std::vector<RedObrascaVII> v2014 = {
        {"800", W::Naslov, false, nullptr, "VIII.   OSTALI PODACI"},
        {"810", W::Stavka, true, "Podatak810", "1. Za ispravak pretporeza - UKUPNO (1.1. do 1.6.)"},
        {"811", W::Podstavka, false, "Podatak811",
         "1.1. Nabava nekretnina - isporučitelj (prodavatelj) nekretnina"},
        {"812", W::Podstavka, false, "Podatak812", "1.2. Prodaja nekretnina - primatelj (kupac) nekretnina"},
        {"813", W::Podstavka, false, "Podatak813",
         "1.3. Nabava osobnih automobila i drugih sredstava za osobni prijevoz"},
        {"814", W::Podstavka, false, "Podatak814",
         "1.4. Prodaja osobnih automobila i drugih sredstava za osobni prijevoz"},
        {"815", W::Podstavka, false, "Podatak815", "1.5. Nabava ostale dugotrajne imovine"},
        {"816", W::Podstavka, false, "Podatak816", "1.6. Prodaja ostale dugotrajne imovine"},
        {"820", W::Stavka, false, "Podatak820", "2. Otuđenje/stjecanje gospodarske cjeline ili pogona"},
        {"830", W::Stavka, false, "Podatak830",
         "3. Osnovica za obračun vlastite potrošnje za osobna vozila nabavljena do 31.12."},
        {"840", W::Stavka, true, "Podatak840", "    KONTROLNI ZBROJ (1. + 2. + 3.)"},
        {"850", W::Tekst, false, nullptr, "    Početak ili prestanak obavljanja djelatnosti"},
    };
    return i == Izgled::v201501 ? v2015 : v2014;
}

// Builds the totals in the order they must be computed: a total that adds other totals stands
// after them. Zbroj holds bare character pointers, so the generated names are kept in a static map
// that outlives the returned vector.
std::vector<Zbroj> ZbrojeviZajednicki(Izgled i) {
    // The names are built once per layout and kept for the table's lifetime.
    static std::map<Izgled, std::vector<QByteArray>> imena;
    std::vector<QByteArray>& im = imena[i];
    im.reserve(200);
    const auto ime = [&im](const QString& n) {
        im.push_back(n.toLatin1());
        return im.back().constData();
    };
    // Names of consecutive edits with one suffix: niz(101, 110, "osn") gives edt101osn to
    // edt110osn. An empty suffix gives the bare names of section VIII, such as edt811.
    const auto niz = [&ime](int od, int do_, const char* nastavak) {
        std::vector<const char*> l;
        for (const QString& n : redom(od, do_))
            l.push_back(ime("edt" + n + QLatin1String(nastavak)));
        return l;
    };
    const bool v2013 = je2013(i);
    // The last lines that have base columns. The line after zadnjiIII, 315 or 307, is the input
    // tax correction with a tax column alone, which is why only the pdv total of section III runs
    // to zadnjiIII + 1.
    const int zadnjiII = v2013 ? 214 : 215, zadnjiIII = v2013 ? 306 : 314;
    std::vector<Zbroj> z = {
        {"edt100osn", niz(101, 110, "osn")},
        {"edt200osnDisable", niz(201, zadnjiII, "osnDisable")},
        {"edt200osn", niz(201, zadnjiII, "osn")},
        {"edt200pdv", niz(201, zadnjiII, "pdv")},
        {"edt300osnDisable", niz(301, zadnjiIII, "osnDisable")},
        {"edt300osn", niz(301, zadnjiIII, "osn")},
        {"edt300pdv", niz(301, zadnjiIII + 1, "pdv")},
        {"edt000osn", {"edt100osn", "edt200osn"}},
        {"edt400pdv", {"edt200pdv", "-edt300pdv"}},
    };
    if (i == Izgled::v201501) {
        z.push_back({"edt810", niz(811, 815, "")});
        z.push_back({"edt830", niz(831, 833, "")});
    } else {
        z.push_back({"edt810", niz(811, 816, "")});
        // The control sum reads 810, so it has to follow the entry that computes 810.
        z.push_back({"edt840", {"edt810", "edt820", "edt830"}});
    }
    return z;
}

} // namespace detail

// An annual return shows the mark of the monthly layout it follows. Any layout that maps to
// neither 2013.07 nor 2014.01 falls into the default, so the result has meaning for the shared
// return only.
QString OznakaVerzijeObrasca(Izgled i) {
    switch (MjesecniIzgled(i)) {
    case Izgled::v201307:
        return QStringLiteral("v.2013.07");
    case Izgled::v201401:
        return QStringLiteral("v.2014.01");
    default:
        return QStringLiteral("v.2015.01");
    }
}

// Leaves out totals, the heading, the text row and the check box. For 2015.01 this gives 811 to
// 815, 820, 831 to 833, 840, 850 and 860, twelve edits; for the other layouts 811 to 816, 820 and
// 830.
std::vector<QString> PoljaVIII(Izgled i) {
    std::vector<QString> p;
    for (const RedObrascaVII& r : detail::VIIIZajednicki(i))
        if (!r.racuna && (r.vrsta == VrstaRetkaVII::Stavka || r.vrsta == VrstaRetkaVII::Podstavka ||
                          r.vrsta == VrstaRetkaVII::Nekretnine))
            p.push_back(r.polje());
    return p;
}

// Empty for every layout but 2015.01, because no other form has rows of kind Nekretnine.
std::vector<QString> BrojeviVIII(Izgled i) {
    std::vector<QString> p;
    for (const RedObrascaVII& r : detail::VIIIZajednicki(i))
        if (r.vrsta == VrstaRetkaVII::Nekretnine)
            p.push_back(r.broj());
    return p;
}

// Describes where each line gets its amounts, as a list of contributions. Several entries may name
// the same line, and their amounts add up, so an entry must not cover amounts another one already
// takes. The four branches below cover invoices or payments, each for 2013.07 and for the later
// layouts.
const std::vector<Doprinos>& DoprinosiPunjenja(Izgled i, NacinPunjenja n) {
    using Z = tax::Skup;
    using I = IzvorIznosa;
    static std::map<std::pair<Izgled, NacinPunjenja>, std::vector<Doprinos>> tablice;
    const bool v2013 = je2013(i);
    // A table is built on first request and then reused. The key is the monthly layout, so an
    // annual return shares the table of its month, and the returned reference stays valid because
    // a std::map does not move its elements when others are added.
    auto [it, nova] = tablice.try_emplace({MjesecniIzgled(i), n});
    if (!nova)
        return it->second;
    std::vector<Doprinos>& d = it->second;
    static const char* const kStupciI[] = {"TuzemniPrijenosPorezneObveze",
                                           "IsporukaDobaraUDrugimClanicamaEU",
                                           "IsporukaDobaraUnutarEU",
                                           "ObavljeneUslugeUnutarEU",
                                           "ObavljeneUslugeOsobamaIzvanHR",
                                           "SastavljanjeDobaraUDrugojClaniciEU",
                                           "IsporukeNPSuEU",
                                           "OslobodjenoTuzemstvo",
                                           "OslobodjenoIzvoz"};
    static const char* const kRedak[] = {"101", "102", "103", "104", "105",
                                         "106", "107", "108", "109", "110"};
    const char* const v0oo = "VrijednostIsporuke0,OslobodjenoOstalo";
    const char* const npo = "NePodlijezeOporezivanju,VrijednostIsporuke0,OslobodjenoOstalo";
    // The null column list marks the entry as one that sums rate columns by the set s.
    const auto skup = [&d](const char* redak, I izvor, const char* poz, Z s) {
        d.push_back({redak, izvor, poz, s, nullptr});
    };
    // With a column list present the set is not used; Z::S merely fills the field.
    const auto stupci = [&d](const char* redak, I izvor, const char* poz, const char* st, bool zajedno) {
        d.push_back({redak, izvor, poz, Z::S, st, zajedno});
    };
    // Received invoices of positions 304 to 315 by the booking date (2014.01 and 2015.01).
    const auto ulazniPoKnjizenju = [&skup] {
        skup("204", I::URA, "304", Z::R);
        skup("304", I::URA, "304", Z::R);
        const char* eu = "305,306,307,308,309,310";
        const char* ii[] = {"205", "206", "207", "208", "209", "210"};
        const char* iii[] = {"305", "306", "307", "308", "309", "310"};
        const Z s[] = {Z::R5, Z::R13, Z::R25, Z::U5, Z::U13, Z::U25};
        for (int k = 0; k < 6; ++k) {
            skup(ii[k], I::URA, eu, s[k]);
            skup(iii[k], I::URA, eu, s[k]);
        }
        const char* bez = "311,312,313";
        const Z g[] = {Z::G5, Z::G13, Z::G25};
        const char* bii[] = {"211", "212", "213"};
        const char* biii[] = {"311", "312", "313"};
        // The same pairing for the taxpayers without a seat in Croatia: G5 goes to 211 and 311,
        // G13 to 212 and 312, G25 to 213 and 313.
        for (int k = 0; k < 3; ++k) {
            skup(bii[k], I::URA, bez, g[k]);
            skup(biii[k], I::URA, bez, g[k]);
        }
        skup("314", I::URA, "314", Z::S);
        skup("315", I::URA, "315", Z::S);
    };
    // These four arrays are read with one index, 0 to 2, in the order of the rate lines. The
    // middle sets also serve 2013.07, where the captions of those lines say 10% instead of 13%.
    const Z grupe[] = {Z::G5, Z::G13, Z::G25};
    const Z robe[] = {Z::R5, Z::R13, Z::R25};
    const char* domaci[] = {"201", "202", "203"};
    const char* pretporez[] = {"301", "302", "303"};

    if (n == NacinPunjenja::PoRacunima && !v2013) {
        static const QByteArray izuzeti = (redom(101, 110) + redom(201, 215)).join(',').toLatin1();
        for (int k = 0; k < 9; ++k)
            stupci(kRedak[k], I::IRA, izuzeti.constData(), kStupciI[k], true);
        stupci("110", I::IRA, izuzeti.constData(), v0oo, true);
        for (int k = 0; k < 3; ++k)
            skup(domaci[k], I::IRA, "201,202,203", grupe[k]);
        const char* vlastiti[] = {"205", "206", "207", "208", "209", "210", "211", "212", "213"};
        for (int k = 0; k < 9; ++k)
            skup(vlastiti[k], I::IRA, vlastiti[k], grupe[k % 3]);
        skup("214", I::IRA, "214", Z::S);
        skup("215", I::IRA, "215", Z::S);
        for (int k = 0; k < 3; ++k)
            skup(pretporez[k], I::URA, "301,302,303", robe[k]);
        ulazniPoKnjizenju();
    } else if (n == NacinPunjenja::PoRacunima) {
        static const QByteArray izuzeti = (redom(101, 110) + redom(201, 214)).join(',').toLatin1();
        for (int k = 0; k < 9; ++k)
            stupci(kRedak[k], I::IRA, izuzeti.constData(), kStupciI[k], true);
        stupci("110", I::IRA, izuzeti.constData(), npo, true);
        for (int k = 0; k < 3; ++k)
            skup(domaci[k], I::IRA, "201,202,203", grupe[k]);
        const char* vlastiti[] = {"205", "206", "207", "208", "209", "210"};
        const Z eu[] = {Z::R5, Z::R13, Z::R25, Z::U5, Z::U13, Z::U25};
        // Issued invoices come from the position equal to the line. Received ones come from
        // positions 303 and 304, which in this layout hold the EU acquisitions and services, and
        // are split by set.
        for (int k = 0; k < 6; ++k) {
            skup(vlastiti[k], I::IRA, vlastiti[k], grupe[k % 3]);
            skup(vlastiti[k], I::URA, "303,304", eu[k]);
        }
        // This layout has two lines here instead of three, without one for 5%, so the sets are
        // named directly instead of by k % 3.
        skup("211", I::IRA, "211", Z::G13);
        skup("212", I::IRA, "212", Z::G25);
        skup("213", I::IRA, "213", Z::S);
        skup("214", I::IRA, "214", Z::S);
        skup("204", I::URA, "302", Z::R);
        skup("301", I::URA, "301", Z::R);
        skup("302", I::URA, "302", Z::R);
        // Both positions are read for both lines: the R amounts go to 303 and the U amounts to
        // 304, so an invoice carrying both kinds is divided between them.
        skup("303", I::URA, "303,304", Z::R);
        skup("304", I::URA, "303,304", Z::U);
        skup("305", I::URA, "305", Z::S);
        skup("306", I::URA, "306", Z::S);
        skup("307", I::URA, "307", Z::S);
    } else if (!v2013) {
        // By the fees collected: sales and domestic input tax by the part paid in the period,
        // the daily turnover in full, the rest by the booking date.
        stupci("108", I::IRAPlaceno, "108,109,110", "OslobodjenoTuzemstvo", false);
        stupci("109", I::IRAPlaceno, "108,109,110", "OslobodjenoIzvoz", false);
        stupci("110", I::IRAPlaceno, "108,109,110", v0oo, false);
        static const QByteArray eu = (redom(101, 107) + redom(201, 215)).join(',').toLatin1();
        for (int k = 0; k < 7; ++k)
            stupci(kRedak[k], I::IRA, eu.constData(), kStupciI[k], true);
        for (int k = 0; k < 3; ++k) {
            skup(domaci[k], I::IRAPlaceno, "201,202,203", grupe[k]);
            skup(domaci[k], I::Blagajna, "", grupe[k]);
            skup(pretporez[k], I::URAPlaceno, "301,302,303", robe[k]);
        }
        stupci("110", I::IRAPlaceno, "201,202,203", v0oo, false);
        stupci("110", I::Blagajna, "", v0oo, false);
        ulazniPoKnjizenju();
    } else {
        // The craftsmen's books of 2013.07: everything but the daily turnover by the payments.
        static const QByteArray izuzeti = redom(101, 110).join(',').toLatin1();
        // Unlike the fill by invoices, this reads only the positions of section I, and each
        // position is rounded separately because zajedno is false.
        for (int k = 0; k < 9; ++k)
            stupci(kRedak[k], I::IRAPlaceno, izuzeti.constData(), kStupciI[k], false);
        stupci("110", I::IRAPlaceno, izuzeti.constData(), npo, false);
        stupci("110", I::IRAPlaceno, "201,202,203", "NePodlijezeOporezivanju,VrijednostIsporuke0", false);
        for (int k = 0; k < 3; ++k) {
            skup(domaci[k], I::IRAPlaceno, "201,202,203", grupe[k]);
            skup(domaci[k], I::Blagajna, "", grupe[k]);
        }
        skup("301", I::URAPlaceno, "301", Z::R);
        skup("302", I::URAPlaceno, "302", Z::R);
        skup("204", I::URAPlaceno, "302", Z::R);
        skup("303", I::URAPlaceno, "303,304", Z::R);
        skup("304", I::URAPlaceno, "303,304", Z::U);
        const char* vlastiti[] = {"205", "206", "207", "208", "209", "210"};
        const Z eu[] = {Z::R5, Z::R13, Z::R25, Z::U5, Z::U13, Z::U25};
        for (int k = 0; k < 6; ++k)
            skup(vlastiti[k], I::URAPlaceno, "303,304", eu[k]);
        skup("305", I::URAPlaceno, "305", Z::S);
        skup("306", I::URAPlaceno, "306", Z::S);
        skup("307", I::URAPlaceno, "307", Z::S);
    }
    return d;
}

const std::vector<Doprinos>& DnevniPrometObrtnika() {
    using Z = tax::Skup;
    static const std::vector<Doprinos> d{
        {"201", IzvorIznosa::Blagajna, "", Z::G5, nullptr},
        {"202", IzvorIznosa::Blagajna, "", Z::G13, nullptr},
        {"203", IzvorIznosa::Blagajna, "", Z::G25, nullptr},
        {"110", IzvorIznosa::Blagajna, "", Z::S, "VrijednostIsporuke0,OslobodjenoOstalo", false}};
    return d;
}

} // namespace tax::stari
