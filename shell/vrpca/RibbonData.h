#pragma once

#include <cstdint>
#include <span>

// The ribbon as data: every tab with its menus, tool bar and actions. Each tab's table lives
// in its own RibbonTab<Name>.cpp; the handler shapes are carried out by Ribbon.cpp.

namespace shell::vrpca {

// What an action does once its rights pass.
enum class Oblik : std::uint8_t {
    Forma,         // module window: constructor with Modul (and VrijednostFiltera), MDI child
    PoKlasi,       // window created with the main window as owner only: keeps its own caption
    Dijalog,       // modal dialog
    Prozor,        // window of its own, shown non-modally outside the MDI children
    FormaFilter,   // module window, then the document kind preset by condition and name
    Rutina,        // one routine, registered by name
    Zatvori,       // close the module's windows and return to the Program tab
    UIzradi,       // unfinished function: "KNJIŽENJE JE U FAZI IZRADE!"
    BezRukovatelja // no handler: shown disabled
};

// The module-level check before the shape runs (after a special right, when there is one).
enum class Provjera : std::uint8_t {
    Modul,       // ProvjeriPravoModula(module, operation, true); a module list "A|B" passes
                 // when any module passes, refusing once
    Nema,        // no module right is tested
    VlasnikBaze, // only the database owner; refusal shows the action's message
    POSIzvjestaj // POS till: its right (by default "Pregled", without a message), else
                 // authorisation by another user
};

struct Akcija {
    const char* naziv;  // action name, unique over all tabs (actFakturiranjeRacuni)
    const char* natpis; // the action's own caption
    Oblik oblik = Oblik::Forma;
    const char* cilj = nullptr; // form class, or routine name for Oblik::Rutina
    Provjera provjera = Provjera::Modul;
    const char* modul = nullptr;      // module of the rights check when not the tab's
    bool bezModula = false;           // the window is created with its owner only, no Modul
    const char* modulForme = nullptr; // Modul handed to the window when not the checked one
    const char* operacija = nullptr;  // operation column when not "Pristup"
    const char* pravo = nullptr;      // special right column of Prava tested first
    bool pravoObrnuto = false;        // the column refuses when set (NeUvidNabavneCijene ...)
    const char* poruka = nullptr;     // refusal message of the special right or owner gate
    const char* filter = nullptr;     // VrijednostFiltera
    const char* uvjet = nullptr;      // FormaFilter: condition on the document kinds
    const char* zadano = nullptr;     // user's settings field naming the default document kind,
                                      // preferred to filter when set ("NabavaPostavke.DefaultDokument")
    const char* nacin = nullptr;      // form-specific mode word: "VrstaUvoza=saPOS"
    const char* greska = nullptr;     // guarded creation: message prefix before the error text
    const char* prije = nullptr;      // notice routine run after the rights, before the window
    const char* hint = nullptr;
    const char* korisnikFilter = nullptr;     // POSIzvjestaj: condition on the authorising user
    const char* autorizacijaNaslov = nullptr; // POSIzvjestaj: caption of the authorisation
    const char* autorizacijaOpis = nullptr;   // POSIzvjestaj: the right asked for
    bool porukaPrava = false;                 // POSIzvjestaj: the till right shows its refusal
    bool bankovniIzvodi = false;              // FormaFilter: the window works on bank statements
    const char* nakon = nullptr;              // routine run once the window is open and preset
    const char* nakonArgument = nullptr;      // its argument ("Financijsko|URA")
};

// One entry of a menu bar, in order. Razina 0 is a drop-down menu of the bar; an entry
// without an action is a sub-menu holding the entries of the next razina that follow it.
// An item without a caption of its own (natpis null) shows its action's caption; an entry with
// neither caption nor action is a separator line in the menu of its razina.
struct Stavka {
    std::uint8_t razina;
    const char* natpis;
    const char* akcija = nullptr;
};

// One button of a tool bar, left to right.
struct Gumb {
    const char* natpis; // null: the action's caption
    const char* akcija;
    bool samoIkona = true; // the button shows no caption
};

struct Kartica {
    const char* list;       // tab sheet (tsFakturiranje)
    const char* natpis;     // tab caption, equal to KratkiNaziv of the module
    const char* upravitelj; // action manager (amProdaja)
    const char* trake;      // name of its bars after "ammb" and "atb" (ammbProdaja, atbProdaja)
    const char* modul;      // module name for rights, form captions; "" when none
    const char* zatvori;    // caption prefix closed by "Zatvori" ("" when none)
    const char* hint;
    std::span<const Akcija> akcije;
    std::span<const Stavka> izbornik;
    std::span<const Gumb> alatnaTraka;
};

// The name of the action's picture in the Tango icon theme (RibbonIkone.cpp).
const char* ikonaAkcije(const Akcija& a);

// The 21 tabs in page order of pcRibbon.
std::span<const Kartica* const> kartice();
// The tab whose sheet or caption is given; nullptr when none.
const Kartica* kartica(const char* listIliNatpis);

// Each tab's table (RibbonTab<Name>.cpp).
const Kartica& karticaProgram();
const Kartica& karticaFinancijsko();
const Kartica& karticaObrtnici();
const Kartica& karticaNeprofitno();
const Kartica& karticaKamate();
const Kartica& karticaNabava();
const Kartica& karticaSkladisno();
const Kartica& karticaProizvodnja();
const Kartica& karticaServis();
const Kartica& karticaProdaja();
const Kartica& karticaPOS();
const Kartica& karticaBlagajna();
const Kartica& karticaOsnovnaSredstva();
const Kartica& karticaKadrovska();
const Kartica& karticaPlace();
const Kartica& karticaHonorari();
const Kartica& karticaNalozi();
const Kartica& karticaPreraspodjela();
const Kartica& karticaUredsko();
const Kartica& karticaPutniNalozi();
const Kartica& karticaRecepcija();

} // namespace shell::vrpca
