#pragma once

// Names of the routines the ribbon's actions run (FormRegistry::registerRoutine). Who
// registers each: the main window its own commands, the modules theirs. An action whose
// routine is not registered stays disabled.

namespace shell::vrpca::rutine {

// The main window: program tab, window menu, help and notices.
inline constexpr char PromjenaRadneOrganizacije[] =
    "PromjenaRadneOrganizacije";               // shell::vrpca::promjenaRadneOrganizacije
inline constexpr char OdjaviSe[] = "OdjaviSe"; // shell::vrpca::odjaviSe
inline constexpr char Izlaz[] = "Izlaz";
inline constexpr char PokreniBackupNaZahtjev[] = "PokreniBackupNaZahtjev";
inline constexpr char InicijalizacijaPodataka[] = "InicijalizacijaPodataka";
inline constexpr char WindowClose[] = "WindowClose";
inline constexpr char WindowCascade[] = "WindowCascade";
inline constexpr char WindowTileHorizontal[] = "WindowTileHorizontal";
inline constexpr char WindowTileVertical[] = "WindowTileVertical";
inline constexpr char WindowMinimizeAll[] = "WindowMinimizeAll";
inline constexpr char WindowArrange[] = "WindowArrange";
inline constexpr char PrilagodiAkcije[] = "PrilagodiAkcije";
inline constexpr char OsvjeziIPAdresu[] = "OsvjeziIPAdresu"; // shell::vrpca::osvjeziIPAdresu
inline constexpr char PomocTeamViewer[] = "PomocTeamViewer"; // shell::vrpca::udaljenaPodrska
inline constexpr char PodesiTouchScreen[] = "PodesiTouchScreen";
inline constexpr char ShowRacuniMessage[] = "ShowRacuniMessage"; // notice before invoices
// The till and sales openers (argument and module tell the variant).
inline constexpr char POSKnjizenjeIzdavanjeNovihRacuna[] =
    "POSKnjizenjeIzdavanjeNovihRacuna"; // POSOtvaranjeProdaje::izvrsi
inline constexpr char POSKnjizenjeIzdavanjeNovihRadnihNaloga[] =
    "POSKnjizenjeIzdavanjeNovihRadnihNaloga"; // POSOtvaranjeProdaje::izdavanjeNovihRadnihNaloga
inline constexpr char POSPozicijeOslobodi[] = "POSPozicijeOslobodi"; // shell::vrpca::oslobodiPozicije
inline constexpr char GotovinskiRacuni[] = "GotovinskiRacuni";       // GotovinskiRacuni::izvrsi
inline constexpr char ZastitaPodataka[] = "ZastitaPodataka";         // shell::vrpca::zastitaPodataka
// Routines of other subsystems.
inline constexpr char PokreniNaknadnuFiskalizaciju[] = "PokreniNaknadnuFiskalizaciju";
inline constexpr char OsvjeziZaglavljaIStavkeTemeljnica[] = "OsvjeziZaglavljaIStavkeTemeljnica";
// After an invoice window of a ledger opened: the invoices booked twice in its book
// (argument "Ledger|Book", such as "Financijsko|URA").
inline constexpr char PrikaziDuploKnjizeneRacune[] = "PrikaziDuploKnjizeneRacune";

inline constexpr const char* svi[] = {
    PromjenaRadneOrganizacije,
    OdjaviSe,
    Izlaz,
    PokreniBackupNaZahtjev,
    InicijalizacijaPodataka,
    WindowClose,
    WindowCascade,
    WindowTileHorizontal,
    WindowTileVertical,
    WindowMinimizeAll,
    WindowArrange,
    PrilagodiAkcije,
    OsvjeziIPAdresu,
    PomocTeamViewer,
    PodesiTouchScreen,
    ShowRacuniMessage,
    POSKnjizenjeIzdavanjeNovihRacuna,
    POSKnjizenjeIzdavanjeNovihRadnihNaloga,
    POSPozicijeOslobodi,
    GotovinskiRacuni,
    ZastitaPodataka,
    PokreniNaknadnuFiskalizaciju,
    OsvjeziZaglavljaIStavkeTemeljnica,
    PrikaziDuploKnjizeneRacune,
};

} // namespace shell::vrpca::rutine
