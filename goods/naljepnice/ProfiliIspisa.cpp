/*
 * Keeps one constant table of print profiles and finds a profile in it by form class name. The
 * table is built at the first call and shared from then on, so a form's differences are data to
 * edit here and not branches in code.
 */
#include "goods/naljepnice/ProfiliIspisa.h"

namespace goods::naljepnice {

// Entries are filled by position, so their values must keep the field order of ProfilIspisa. The
// last profile leaves both settings columns and the document classes empty; being of kind Etikete,
// it still gets the extension .etn.
const std::vector<ProfilIspisa>& ProfiliIspisa() {
    static const std::vector<ProfilIspisa> profili = {
        {QStringLiteral("TfrmNaljepniceIspisEtiketaPoPrijemu"),
         QStringLiteral("Ispis etiketa po prijemu"),
         IzvorIspisa::PoPrijemu,
         VrstaIspisa::Etikete,
         QStringLiteral("&Etikete"),
         QStringLiteral("NabavaEtiketePoPrijemuPredlozak"),
         QStringLiteral("NabavaDefaultPoslovnaJedinicaID"),
         {QStringLiteral("Prijemni list"), QStringLiteral("Primke po prodajnoj cijeni"),
          QStringLiteral("Zapisnik o promjeni cijena"), QStringLiteral("Zapisnik o promjeni pdv-a"),
          QStringLiteral("Inventura")}},
        {QStringLiteral("TfrmNaljepniceIspisEtiketaPoIzboru"),
         QStringLiteral("Ispis etiketa po izboru"),
         IzvorIspisa::PoIzboru,
         VrstaIspisa::Etikete,
         QStringLiteral("&Etikete"),
         QStringLiteral("NabavaEtiketePoIzboruPredlozak"),
         QStringLiteral("NabavaDefaultPoslovnaJedinicaID"),
         {}},
        {QStringLiteral("TfrmNaljepniceIspisDeklaracijaPoPrijemu"),
         QStringLiteral("Ispis deklaracija po prijemu"),
         IzvorIspisa::PoPrijemu,
         VrstaIspisa::Deklaracije,
         QStringLiteral("&Deklaracije"),
         QStringLiteral("NabavaDeklaracijePoPrijemuPredlozak"),
         QStringLiteral("NabavaDefaultPoslovnaJedinicaID"),
         {QStringLiteral("Prijemni list"), QStringLiteral("Zapisnik o promjeni cijena"),
          QStringLiteral("Prodaja"), QStringLiteral("Računi"), QStringLiteral("Inventura")}},
        {QStringLiteral("TfrmNaljepniceIspisDeklaracijaPoIzboru"),
         QStringLiteral("Ispis deklaracija po izboru"),
         IzvorIspisa::PoIzboru,
         VrstaIspisa::Deklaracije,
         QStringLiteral("&Deklaracije"),
         QStringLiteral("NabavaDeklaracijePoIzboruPredlozak"),
         QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"),
         {}},
        {QStringLiteral("TfrmNaljepniceIspisPojedinacno"),
         QStringLiteral("Ispis naljepnica"),
         IzvorIspisa::Pojedinacno,
         VrstaIspisa::Etikete,
         QStringLiteral("&Naljepnice"),
         {},
         {},
         {}},
    };
    return profili;
}

// Compares the class name exactly, case included. The pointer leads into the shared static table:
// it stays valid until the program ends and must not be deleted.
const ProfilIspisa* ProfilIspisaZa(const QString& klasa) {
    for (const ProfilIspisa& p : ProfiliIspisa())
        if (p.Klasa == klasa)
            return &p;
    // An unknown or empty class name gives null, so callers must test the result before using it.
    return nullptr;
}

} // namespace goods::naljepnice
