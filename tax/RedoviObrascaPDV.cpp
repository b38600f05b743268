/*
 * Holds the fixed line table of the return and two lists of edit names, each built on the first
 * call and handed out by constant reference. The codes tie the parts together: RedObrascaPDV
 * derives its control names from kod, and the lists spell out the same names, such as edt204osn
 * for code 204. The lists are not computed from the table, so a line added to or removed from the
 * table has to be changed in its list as well.
 */
#include "tax/RedoviObrascaPDV.h"

namespace tax {

const std::vector<RedObrascaPDV>& RedoviObrascaPDV() {
    using V = VrstaRetka;
    static const std::vector<RedObrascaPDV> redovi = {
        {"000", "Obračun PDV-a u obavljenim transakcijama dobara i usluga - UKUPNO (I. + II.)", V::Ukupno},
        {"100", "I. Transakcije koje ne podliježu oporezivanju i oslobođene - UKUPNO (I.1. do I.11.)",
         V::Ukupno},
        {"101", "1. Isporuke u RH za koje PDV obračunava primatelj (tuzemni prijenos porezne obveze)",
         V::Odjeljak1},
        {"102", "2. Isporuke dobara obavljene u drugim državama članicama", V::Odjeljak1},
        {"103", "3. Isporuke dobara unutar EU", V::Odjeljak1},
        {"104", "4. Obavljene usluge unutar EU", V::Odjeljak1},
        {"105", "5. Obavljene usluge osobama bez sjedišta u RH", V::Odjeljak1},
        {"106", "6. Sastavljanje i postavljanje dobara u drugoj državi članici EU", V::Odjeljak1},
        {"107", "7. Isporuke novih prijevoznih sredstava u EU", V::Odjeljak1},
        {"108", "8. Tuzemne isporuke", V::Odjeljak1},
        {"109", "9. Izvozne isporuke", V::Odjeljak1},
        {"110", "10. Ostala oslobođenja", V::Odjeljak1},
        {"111", "11. Isporuke po stopi 0%", V::Odjeljak1},
        {"200", "II. Oporezive transakcije - UKUPNO (II.1. do II.15.)", V::Ukupno},
        {"201", "1. Isporuke dobara i usluga u RH po stopi 5%", V::Transakcija},
        {"202", "2. Isporuke dobara i usluga u RH po stopi 13%", V::Transakcija},
        {"203", "3. Isporuke dobara i usluga u RH po stopi 25%", V::Transakcija},
        {"204", "4. Primljene isporuke u RH za koje PDV obračunava primatelj (tuzemni prijenos por. obveze)",
         V::Transakcija},
        {"205", "5. Stjecanje dobara unutar EU po stopi 5%", V::Transakcija},
        {"206", "6. Stjecanje dobara unutar EU po stopi 13%", V::Transakcija},
        {"207", "7. Stjecanje dobara unutar EU po stopi 25%", V::Transakcija},
        {"208", "8. Primljene usluge iz EU po stopi 5%", V::Transakcija},
        {"209", "9. Primljene usluge iz EU po stopi 13%", V::Transakcija},
        {"210", "10. Primljene usluge iz EU po stopi 25%", V::Transakcija},
        {"211", "11. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 5%",
         V::Transakcija},
        {"212", "12. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 13%",
         V::Transakcija},
        {"213", "13. Primljene isporuke dobara i usluga od poreznih obveznika bez sjedišta u RH po stopi 25%",
         V::Transakcija},
        {"214", "14. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa", V::Transakcija},
        {"215", "15. Obračunani PDV pri uvozu", V::Transakcija},
        {"300", "III. Obračunani pretporez - UKUPNO (III.1. do III.15.)", V::Ukupno},
        {"301", "1. Pretporez od primljenih isporuka u tuzemstvu po stopi 5%", V::Transakcija},
        {"302", "2. Pretporez od primljenih isporuka u tuzemstvu po stopi 13%", V::Transakcija},
        {"303", "3. Pretporez od primljenih isporuka u tuzemstvu po stopi 25%", V::Transakcija},
        {"304",
         "4. Pretporez od primljenih isporuka u RH za koje PDV obračunava primatelj (tuzemni prijenos "
         "porezne "
         "obveze)",
         V::Transakcija},
        {"305", "5. Pretporez od stjecanja dobara unutar EU po stopi 5%", V::Transakcija},
        {"306", "6. Pretporez od stjecanja dobara unutar EU po stopi 13%", V::Transakcija},
        {"307", "7. Pretporez od stjecanja dobara unutar EU po stopi 25%", V::Transakcija},
        {"308", "8. Pretporez od primljenih usluga iz EU po stopi 5%", V::Transakcija},
        {"309", "9. Pretporez od primljenih usluga iz EU po stopi 13%", V::Transakcija},
        {"310", "10. Pretporez od primljenih usluga iz EU po stopi 25%", V::Transakcija},
        {"311",
         "11. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 5%",
         V::Transakcija},
        {"312",
         "12. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 13%",
         V::Transakcija},
        {"313",
         "13. Pretporez od primlj. isporuka dobara i usluga od por. obv. bez sjedišta u RH po stopi 25%",
         V::Transakcija},
        {"314", "14. Pretporez pri uvozu", V::Transakcija},
        {"315", "15. Ispravci pretporeza", V::SamoPorez},
        {"400",
         "IV.   Obveza PDV-a u obračunskom razdoblju: Za uplatu (II. - III.) ili za povrat (III. - II.)",
         V::Ukupno},
        {"500", "V. Iznos godišnjeg razmjernog odbitka pretporeza (%)", V::Ostalo},
        {"600", "VI.   OSTALI PODACI", V::Naslov},
        {"610", "1. Za ispravak pretporeza - UKUPNO (1.1. do 1.5.)", V::Ukupno},
        {"611", "1.1. Nabava nekretnina", V::Ostalo},
        {"612", "1.2. Nabava osobnih automobila i drugih sredstava za osobni prijevoz", V::Ostalo},
        {"613", "1.3. Prodaja osobnih automobila i drugih sredstava za osobni prijevoz", V::Ostalo},
        {"614", "1.4. Nabava ostale dugotrajne imovine", V::Ostalo},
        {"615", "1.5. Prodaja ostale dugotrajne imovine", V::Ostalo},
        {"620", "2. Otuđenje/stjecanje gospodarske cjeline ili pogona", V::Ostalo},
        {"630", "3. Ukupno primljene usluge od poreznih obveznika bez sjedišta u RH (EU + treće zemlje)",
         V::Ostalo},
        {"640", "4. Ukupno obavljene usluge poreznim obveznicima bez sjedišta u RH (EU + treće zemlje)",
         V::Ostalo},
        {"650", "5. Primljena dobra iz EU u okviru trostranog posla", V::Ostalo},
        {"660", "6. POSTUPAK OPOREZIVANJA PREMA NAPLAĆENIM NAKNADAMA", V::Oznaka},
    };
    // The vector is a local static, so the reference stays valid after the call and each caller
    // sees the same rows.
    return redovi;
}

// The names come out in form order: 11 for section I, 2 for each of the 15 lines of section II, 2
// for each of the first 14 lines of section III and one for III.15, which makes 11 + 30 + 28 + 1 =
// 70. Totals and the osnDisable edits are left out.
const std::vector<QString>& UnosnaPoljaIznosa() {
    // The lambda is called once, when the static is initialised, so the names are not put together
    // again on later calls.
    static const std::vector<QString> polja = [] {
        std::vector<QString> p;
        for (int i = 101; i <= 111; ++i)
            p.push_back(QStringLiteral("edt%1osn").arg(i));
        // Base and VAT are added as neighbours, so edt201osn is followed directly by edt201pdv.
        for (int i = 201; i <= 215; ++i)
            p.insert(p.end(), {QStringLiteral("edt%1osn").arg(i), QStringLiteral("edt%1pdv").arg(i)});
        for (int i = 301; i <= 314; ++i)
            p.insert(p.end(), {QStringLiteral("edt%1osn").arg(i), QStringLiteral("edt%1pdv").arg(i)});
        p.push_back(QStringLiteral("edt315pdv"));
        return p;
    }();
    return polja;
}

// Section VI has one value for each line, so the names carry no suffix. The total 610 and the
// check box 660 are not in the list, and neither is edt500, which is also typed by hand but
// belongs to section V.
const std::vector<QString>& PoljaOdjeljkaVI() {
    static const std::vector<QString> polja = {"edt611", "edt612", "edt613", "edt614", "edt615",
                                               "edt620", "edt630", "edt640", "edt650"};
    return polja;
}

} // namespace tax
