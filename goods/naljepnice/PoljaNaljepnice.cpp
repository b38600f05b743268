/*
 * Holds two fixed tables that turn marks in label text into data: placeholders between hashes and
 * symbol codes between asterisks. Both tables are built at the first call and handed out by
 * constant reference, so callers share one copy and cannot change it. PoznatoPolje answers from
 * the placeholder table alone, so an entry added there is recognised with no other change here.
 */
#include "goods/naljepnice/PoljaNaljepnice.h"

namespace goods::naljepnice {

// An entry that names no kind is a plain value, through the defaults of PoljeNaljepnice. The
// column repeats the name between the hashes except in the last entry, where
// #SimboliRobeIzKlasifikatora# reads SimbolRobe01, so a column must be looked up here and not cut
// out of its placeholder.
const std::vector<PoljeNaljepnice>& PoljaNaljepnice() {
    // The four sized bar codes pair two widths with digits off or on: 95 pixels for the 23mm
    // names, 190 for the 48mm names, and the _1 variant turns the digits on.
    static const std::vector<PoljeNaljepnice> polja = {
        {"#Logotip#", "Logotip", VrstaPolja::Logotip},
        {"#PoslovniSubjekt#", "PoslovniSubjekt"},
        {"#PoslovnaJedinica#", "PoslovnaJedinica"},
        {"#PoslovniPartner#", "PoslovniPartner"},
        {"#DokumentOznaka#", "DokumentOznaka"},
        {"#Godina#", "Godina"},
        {"#Naziv#", "Naziv"},
        {"#Naziv2#", "Naziv2"},
        {"#Naziv3#", "Naziv3"},
        {"#Oznaka#", "Oznaka"},
        {"#BarKod#", "BarKod"},
        {"#BarKodEAN13_23mm#", "BarKodEAN13_23mm", VrstaPolja::BarKod, 95, false},
        {"#BarKodEAN13_23mm_1#", "BarKodEAN13_23mm_1", VrstaPolja::BarKod, 95, true},
        {"#BarKodEAN13_48mm#", "BarKodEAN13_48mm", VrstaPolja::BarKod, 190, false},
        {"#BarKodEAN13_48mm_1#", "BarKodEAN13_48mm_1", VrstaPolja::BarKod, 190, true},
        {"#KatOznaka#", "KatOznaka"},
        {"#Pozicija#", "Pozicija"},
        {"#Mjera#", "Mjera"},
        {"#Cijena#", "Cijena"},
        {"#StaraCijena#", "StaraCijena"},
        {"#CijenaPoJM#", "CijenaPoJM"},
        {"#ReferentnaCijena#", "ReferentnaCijena"},
        {"#Rabat#", "Rabat"},
        {"#Masa#", "Masa"},
        {"#KlasifikatorCijena#", "KlasifikatorCijena"},
        {"#KlasifikatorOznaka#", "KlasifikatorOznaka"},
        {"#KlasifikatorNaziv#", "KlasifikatorNaziv"},
        {"#CijenaSRabatom#", "CijenaSRabatom"},
        {"#PovratnaNaknada#", "PovratnaNaknada"},
        {"#ProizvodjacNaziv#", "ProizvodjacNaziv"},
        {"#ProizvodjacAdresa#", "ProizvodjacAdresa"},
        {"#ZemljaPorijekla#", "ZemljaPorijekla"},
        {"#ZemljaUvoza#", "ZemljaUvoza"},
        {"#GodinaUvoza#", "GodinaUvoza"},
        {"#Slika#", "Slika", VrstaPolja::Slika},
        {"#Opis1#", "Opis1"},
        {"#Opis2#", "Opis2"},
        {"#ValutaVazeca#", "ValutaVazeca"},
        {"#ValutaKonverzije#", "ValutaKonverzije"},
        {"#CijenaKonverzije#", "CijenaKonverzije"},
        {"#TecajKonverzije#", "TecajKonverzije"},
        {"#CijenaKonverzijePoJM#", "CijenaKonverzijePoJM"},
        {"#CijenaKonverzijeSRabatom#", "CijenaKonverzijeSRabatom"},
        {"#SimboliRobeIzKlasifikatora#", "SimbolRobe01", VrstaPolja::Simboli},
    };
    // The static vector lives until the program ends, so references to its entries may be kept.
    return polja;
}

// Wraps the bare name in hashes and compares it exactly, case included: "Naziv" is found, "naziv"
// is not, and "#Naziv#" fails because it becomes "##Naziv##". A column name that is no
// placeholder, such as SimbolRobe01, fails too.
bool PoznatoPolje(const QString& naziv) {
    const QString oznaka = '#' + naziv + '#';
    for (const PoljeNaljepnice& p : PoljaNaljepnice())
        if (p.Oznaka == oznaka)
            return true;
    // An empty name ends here as well, since it becomes "##", which no entry has.
    return false;
}

// The asterisks belong to the code and keep a short code from being found inside a longer one:
// *KRUG* does not occur in *KRUGX*, nor *P* in *PEGLA1*.
const std::vector<SimbolNaljepnice>& SimboliNaljepnice() {
    // File names are listed because they do not follow from the codes: *PRANJE40* has
    // simbol_pranje_40.bmp, but *CIPELA1* has cipela1.bmp without the prefix. The codes are
    // decoded as UTF-8 since some, such as *KOŽA*, have letters outside ASCII.
    static const std::vector<SimbolNaljepnice> simboli = {
        {QString::fromUtf8("*EVA*"), "simbol_eva.bmp"},
        {QString::fromUtf8("*F*"), "simbol_f.bmp"},
        {QString::fromUtf8("*KOŽA*"), "simbol_koza.bmp"},
        {QString::fromUtf8("*KRUG*"), "simbol_krug.bmp"},
        {QString::fromUtf8("*KRUGX*"), "simbol_krug_x.bmp"},
        {QString::fromUtf8("*KVADRAT1*"), "simbol_kvadrat_1.bmp"},
        {QString::fromUtf8("*KVADRAT3*"), "simbol_kvadrat_3.bmp"},
        {QString::fromUtf8("*KVADRATKRUG*"), "simbol_kvadrat_krug.bmp"},
        {QString::fromUtf8("*KVADRATKRUGX*"), "simbol_kvadrat_krug_x.bmp"},
        {QString::fromUtf8("*KVADRATZ*"), "simbol_kvadrat_z.bmp"},
        {QString::fromUtf8("*P*"), "simbol_p.bmp"},
        {QString::fromUtf8("*P_*"), "simbol_p_.bmp"},
        {QString::fromUtf8("*PEGLA1*"), "simbol_pegla_1.bmp"},
        {QString::fromUtf8("*PEGLA2*"), "simbol_pegla_2.bmp"},
        {QString::fromUtf8("*PEGLA3*"), "simbol_pegla_3.bmp"},
        {QString::fromUtf8("*PEGLAPARAX*"), "simbol_pegla_para_x.bmp"},
        {QString::fromUtf8("*PEGLAX*"), "simbol_pegla_x.bmp"},
        {QString::fromUtf8("*PRANJE30*"), "simbol_pranje_30.bmp"},
        {QString::fromUtf8("*PRANJE40*"), "simbol_pranje_40.bmp"},
        {QString::fromUtf8("*PRANJE60*"), "simbol_pranje_60.bmp"},
        {QString::fromUtf8("*PRANJE95*"), "simbol_pranje_95.bmp"},
        {QString::fromUtf8("*PRANJERUČNO*"), "simbol_pranje_rucno.bmp"},
        {QString::fromUtf8("*PRANJEX*"), "simbol_pranje_x.bmp"},
        {QString::fromUtf8("*RECIKLIRANJE*"), "simbol_recikliranje.bmp"},
        {QString::fromUtf8("*SINTETIKA*"), "simbol_sintetika.bmp"},
        {QString::fromUtf8("*TEKSTIL*"), "simbol_tekstil.bmp"},
        {QString::fromUtf8("*TROKUT*"), "simbol_trokut.bmp"},
        {QString::fromUtf8("*TROKUTX*"), "simbol_trokut_x.bmp"},
        {QString::fromUtf8("*VUNA*"), "simbol_vuna.bmp"},
        {QString::fromUtf8("*CIPELA1*"), "cipela1.bmp"},
        {QString::fromUtf8("*CIPELA2*"), "cipela2.bmp"},
        {QString::fromUtf8("*CIPELA3*"), "cipela3.bmp"},
        {QString::fromUtf8("*MIKROVALNA*"), "simbol_r_mikrovalna.bmp"},
        {QString::fromUtf8("*PERILICASUDJA*"), "simbol_r_perilicasudja.bmp"},
        {QString::fromUtf8("*PAPIRNATITANJUR*"), "simbol_r_papirnatitanjur.bmp"},
        {QString::fromUtf8("*PREHRANA*"), "simbol_r_prehrana.bmp"},
    };
    return simboli;
}

} // namespace goods::naljepnice
