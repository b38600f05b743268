/*
 * Turns a kind of VAT treatment into the complete set of codes and texts stored in a
 * PoreznaKategorija. A constant table holds one row for each enumerator of VrstaKategorije, and
 * Za() copies the matching row into a new value, adding the rate and the caller's own reason. A
 * new enumerator needs a row here too: for a kind without one, Za() returns a default object,
 * marked Standardna and with empty codes.
 */
#include "einvoice/zapis/PodaciERacuna.h"

#include <iterator>

namespace einvoice::zapis {

namespace {

// One table row. It holds just pointers to literals and an enum, so the table is ready before any
// code runs; Za() makes the QString copies.
struct OpisKategorije {
    VrstaKategorije vrsta;
    const char* komentar;
    const char* id;
    // Can differ from id: "E" with "O" here stays in the EN breakdown as exempt, while
    // izvanOsnovice() reports it as outside the VAT base.
    const char* idHR;
    const char* oznaka; // for the standard kind the rate follows
    const char* razlog;
    // Filled just for the VATEX rows, whose razlog is empty, so those state a code and no text
    // unless the caller gives a reason.
    const char* kodRazloga;
    // "VAT" except for the deposit fee (OTH), the consumption tax (LOC) and the motor vehicle tax
    // (CAR).
    const char* shemaHR;
};

const char kIzuzeto[] = "Izuzeto od poreza po čl.33 st.3 Zakona o PDV-u";

// Every kind with its codes in the EN breakdown and in the Croatian extension.
const OpisKategorije kKategorije[] = {
    {VrstaKategorije::Standardna, "Porez", "S", "S", "HR:PDV", "", "", "VAT"},
    {VrstaKategorije::NultaStopa, "Osnovica 0", "Z", "Z", "HR:Z", kIzuzeto, "", "VAT"},
    {VrstaKategorije::Neoporezivo, "Neoporezivo", "E", "E", "HR:E", "Neoporezivo", "", "VAT"},
    {VrstaKategorije::PrijenosObveze, "Prijenos porezne obveze", "AE", "AE", "HR:AE",
     "Prijenos porezne obveze", "", "VAT"},
    {VrstaKategorije::TuzemneIsporuke, "Isporuke", "AE", "AE", "HR:AE", "Isporuke", "", "VAT"},
    {VrstaKategorije::IzvozneIsporuke, "Izvozne isporuke", "G", "G", "HR:G", "Izvozne isporuke", "", "VAT"},
    {VrstaKategorije::OstalaOslobodjenja, "Ostala oslobođenja", "E", "O", "HR:N", "Ostala oslobođenja", "",
     "VAT"},
    {VrstaKategorije::IsporukeUDrugimClanicamaEU, "Isporuke u drugim članicama EU", "K", "K", "HR:K",
     "Isporuke u drugim članicama EU", "", "VAT"},
    {VrstaKategorije::UslugeBezSjedistaUHR, "Obavljanje usluge osobama bez sjedišta u HR", "K", "K", "HR:K",
     "Obavljanje usluge osobama bez sjedišta u HR", "", "VAT"},
    {VrstaKategorije::SastavljanjeUDrugojClanici, "Sastavljanje i postavljanje dobara u drugoj članici EU",
     "K", "K", "HR:K", "Sastavljanje i postavljanje dobara u drugoj članici EU", "", "VAT"},
    {VrstaKategorije::IsporukeNPSuEU, "Isporuke NPS u EU", "K", "K", "HR:K", "Isporuke NPS u EU", "", "VAT"},
    {VrstaKategorije::PutnickeAgencije, "VATEX kod VATEX-EU-D", "E", "O", "HR:N", "", "VATEX-EU-D", "VAT"},
    {VrstaKategorije::UmjetnickaDjela, "VATEX kod VATEX-EU-I", "E", "O", "HR:N", "", "VATEX-EU-I", "VAT"},
    {VrstaKategorije::KolekcionarskiPredmeti, "VATEX kod VATEX-EU-J", "E", "O", "HR:N", "", "VATEX-EU-J",
     "VAT"},
    {VrstaKategorije::IsporukeDobaraEU, "Isporuke dobara unutar EU", "K", "K", "HR:K",
     "Isporuke dobara unutar EU", "", "VAT"},
    {VrstaKategorije::UslugeEU, "Obavljene usluge unutar EU", "K", "K", "HR:K", "Obavljene usluge unutar EU",
     "", "VAT"},
    {VrstaKategorije::NePodlijezePDVu, "Neoporezivo temeljem čl. 5 Zakona o PDV-u", "O", "O", "HR:O",
     "Neoporezivo temeljem čl. 5 Zakona o PDV-u", "", "VAT"},
    {VrstaKategorije::PosebanPostupakMarze, "VATEX kod VATEX-EU-F", "E", "O", "HR:N", "", "VATEX-EU-F",
     "VAT"},
    {VrstaKategorije::NijeUSustavuPDV, "Nije u sustavu PDV-a", "E", "E", "HR:E",
     "Porezni obveznik nije u sustavu PDV-a prema čl.90. st.2 Zakona o PDV-u", "", "VAT"},
    {VrstaKategorije::PovratnaNaknada, "Povratna naknada", "E", "O", "HR:POVNAK",
     "Ne ulazi u poreznu osnovicu temeljem čl 33.st. 3. Zakona o pdvu", "", "OTH"},
    {VrstaKategorije::PorezNaPotrosnju, "Porez na potrošnju", "E", "O", "HR:PP", kIzuzeto, "", "LOC"},
    {VrstaKategorije::TuristickaPristojba, "Turistička pristojba", "E", "O", "HR:N",
     "#HR:N#Turistička pristojba", "", "VAT"},
    {VrstaKategorije::NaknadaZaOkolis, "Posebna naknada za okoliš", "E", "O", "HR:N",
     "#HR:N#Posebna naknada za okoliš", "", "VAT"},
    {VrstaKategorije::PorezNaMotornaVozila, "Poseban porez na motorna vozila", "E", "O", "HR:PPMV",
     "#HR:PPMV#Poseban porez na motorna vozila", "", "CAR"},
};

} // namespace

// Scans the table for the kind and stops at its row. A rate passed with a kind other than
// Standardna is dropped and stopa stays 0.
PoreznaKategorija PoreznaKategorija::Za(VrstaKategorije vrsta, double stopa, const QString& razlog) {
    PoreznaKategorija k;
    for (const OpisKategorije& o : kKategorije) {
        if (o.vrsta != vrsta)
            continue;
        k.vrsta = vrsta;
        k.komentar = QString::fromUtf8(o.komentar);
        k.id = QString::fromUtf8(o.id);
        k.idHR = QString::fromUtf8(o.idHR);
        k.oznaka = QString::fromUtf8(o.oznaka);
        // Only an empty reason falls back to the row's text; kodRazloga comes from the row either
        // way.
        k.razlog = razlog.isEmpty() ? QString::fromUtf8(o.razlog) : razlog;
        k.kodRazloga = QString::fromUtf8(o.kodRazloga);
        k.shemaHR = QString::fromUtf8(o.shemaHR);
        if (vrsta == VrstaKategorije::Standardna) {
            k.stopa = stopa;
            // Completes the mark from the table: a rate of 25 turns "HR:PDV" into "HR:PDV25". The
            // cast drops a fraction, as postotak() does, while stopa keeps it.
            k.oznaka += QString::number(static_cast<int>(stopa));
        }
        break;
    }
    return k;
}

} // namespace einvoice::zapis
