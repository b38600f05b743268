// The pictures of the ribbon's actions, as data: each action shows an icon of the Tango
// freedesktop theme (Debian package tango-icon-theme) chosen by what it does. An action
// named in the first table takes its icon from there; any other takes the icon of the first
// rule whose word its caption or name contains (letter case ignored); the rest show a plain
// document.
#include "shell/vrpca/RibbonData.h"

#include <QString>

namespace shell::vrpca {

namespace {

// A row matches only on the whole action name, letter case included. The comparison in ikonaAkcije
// reads the name as Latin-1, so names entered here must stay plain ASCII.
struct PoNazivu {
    const char* akcija;
    const char* ikona;
};

// These rows win over every word rule. Without its row, actPostavke could fall to the word
// "postavke", which its own name contains, and show preferences-system instead of
// preferences-desktop. The names are all different, so the order of the rows has no effect; a new
// row can go anywhere.
constexpr PoNazivu kPoNazivu[] = {
    {"actIzlaz", "system-shutdown"},
    {"actOdjaviSe", "system-log-out"},
    {"actRadnaOrganizacija", "go-home"},
    {"actPostavke", "preferences-desktop"},
    {"actBackup", "document-save"},
    {"actBackupRestore", "edit-undo"},
    {"actPomocTeamViewer", "preferences-desktop-remote-desktop"},
    {"actPomocSadrzaj", "help-browser"},
    {"actPomocOProgramu", "dialog-information"},
    {"WindowClose2", "process-stop"},
    {"WindowCascade2", "preferences-system-windows"},
    {"WindowTileHorizontal2", "window-new"},
    {"WindowTileVertical2", "window-new"},
    {"WindowMinimizeAll2", "go-bottom"},
    {"WindowArrange2", "view-fullscreen"},
    {"actVirtualnaTipkovnica", "input-keyboard"},
    {"actTouchScreen", "input-keyboard"},
};

// A word matches anywhere in the text, even inside a longer word. That is why stems such as "kupc"
// serve for "kupca" and "kupci", and why position matters: "obračun" contains "račun", so its row
// has to come first or the calculator icon would give way to x-office-document. Before adding a
// short word, look for longer words below it that contain it, since their rows would no longer be
// reached.
struct PoRijeci {
    // Only the searched text is lowered, so a capital letter here would keep the row from ever
    // matching. Diacritics are not folded either: "izvještaj" and "izvjestaj" need a row each, the
    // second for spellings without them, as in action names. The words "actplace" and "actpos" are
    // written for names, while "pos " with its trailing space is for captions.
    const char* rijec; // lower case, as the caption or the action name shows it
    const char* ikona;
};

// In order: the first match wins, so the narrower words stand before the wider ones.
constexpr PoRijeci kPoRijeci[] = {
    {"zatvori", "process-stop"},
    {"sadržaj", "help-browser"},
    {"obriši", "edit-delete"},
    {"brisanje", "edit-delete"},
    {"postavke", "preferences-system"},
    {"parametri", "preferences-system"},
    {"sigurnosn", "document-save"},
    {"fiskal", "application-certificate"},
    {"certifikat", "application-certificate"},
    {"eračun", "mail-send-receive"},
    {"e-račun", "mail-send-receive"},
    {"eracun", "mail-send-receive"},
    {"e-mail", "internet-mail"},
    {"mail", "internet-mail"},
    {"socket", "network-server"},
    {"server", "network-server"},
    {"web", "internet-web-browser"},
    {"sinkroniz", "view-refresh"},
    {"uvoz", "document-open"},
    {"učitavanje", "document-open"},
    {"preuzimanje", "document-open"},
    {"s diska", "document-open"},
    {"izvoz", "document-save-as"},
    {"na disk", "document-save-as"},
    {"xml", "text-html"},
    {"obrazac", "x-office-document"},
    {"joppd", "x-office-document"},
    {"ispis", "document-print"},
    {"knjiga", "document-print"},
    {"knjige", "document-print"},
    {"dnevnik", "document-print"},
    {"rekapitulacija", "document-print"},
    {"specifikacija", "document-print"},
    {"izvještaj", "document-print"},
    {"izvjestaj", "document-print"},
    {"lista", "document-print"},
    {"analiza", "utilities-system-monitor"},
    {"statistik", "utilities-system-monitor"},
    {"promet", "utilities-system-monitor"},
    {"pregled", "system-search"},
    {"uvid", "system-search"},
    {"traži", "edit-find"},
    {"kontrola", "edit-find-replace"},
    {"usporedba", "edit-find-replace"},
    {"kartica", "x-office-spreadsheet"},
    {"generiranje", "view-refresh"},
    {"prijenos", "go-jump"},
    {"zaključ", "system-lock-screen"},
    {"zaklj", "system-lock-screen"},
    {"kamat", "accessories-calculator"},
    {"obračun", "accessories-calculator"},
    {"izračun", "accessories-calculator"},
    {"kalkulacij", "accessories-calculator"},
    {"blagajn", "accessories-calculator"},
    {"knjiženje", "accessories-text-editor"},
    {"knjizenje", "accessories-text-editor"},
    {"temeljnic", "accessories-text-editor"},
    {"nalozi za plaćanje", "mail-message-new"},
    {"virman", "mail-message-new"},
    {"putni", "go-jump"},
    {"smještaj", "user-home"},
    {"recepcij", "user-home"},
    {"gost", "system-users"},
    {"djelatni", "system-users"},
    {"korisni", "system-users"},
    {"kadrov", "system-users"},
    {"actplace", "x-office-calendar"},
    {"plaće", "x-office-calendar"},
    {"honorar", "x-office-calendar"},
    {"kalendar", "office-calendar"},
    {"radno vrijeme", "office-calendar"},
    {"partner", "x-office-address-book"},
    {"kupc", "x-office-address-book"},
    {"dobavlja", "x-office-address-book"},
    {"banke", "x-office-address-book"},
    {"države", "internet-web-browser"},
    {"županije", "internet-web-browser"},
    {"općine", "internet-web-browser"},
    {"pošte", "internet-web-browser"},
    {"osnovn", "computer"},
    {"amortiz", "computer"},
    {"inventar", "computer"},
    {"urudžb", "folder"},
    {"uredsk", "folder"},
    {"predmet", "folder"},
    {"proizvodn", "applications-system"},
    {"sastavnic", "applications-system"},
    {"radni nalog", "applications-system"},
    {"actpos", "input-keyboard"},
    {"pos ", "input-keyboard"},
    {"roba", "package-x-generic"},
    {"robe", "package-x-generic"},
    {"zalih", "package-x-generic"},
    {"artikl", "package-x-generic"},
    {"skladi", "package-x-generic"},
    {"inventur", "package-x-generic"},
    {"primk", "package-x-generic"},
    {"izdatnic", "package-x-generic"},
    {"otpremnic", "package-x-generic"},
    {"prijemni", "package-x-generic"},
    {"povratnic", "package-x-generic"},
    {"prijenosnic", "package-x-generic"},
    {"ponud", "x-office-document-template"},
    {"predračun", "x-office-document-template"},
    {"narudžb", "x-office-document-template"},
    {"upit", "x-office-document-template"},
    {"cjenik", "x-office-spreadsheet-template"},
    {"cijen", "x-office-spreadsheet-template"},
    {"rabat", "x-office-spreadsheet-template"},
    {"popust", "x-office-spreadsheet-template"},
    {"račun", "x-office-document"},
    {"racun", "x-office-document"},
    {"kontni plan", "x-office-spreadsheet"},
    {"porez", "x-office-spreadsheet"},
    {"pdv", "x-office-spreadsheet"},
    {"carin", "x-office-spreadsheet"},
    {"doprinos", "x-office-spreadsheet"},
    {"grupe", "x-office-spreadsheet"},
    {"vrste", "x-office-spreadsheet"},
    {"klasifikator", "x-office-spreadsheet"},
    {"jedinice", "x-office-spreadsheet"},
    {"skupine", "x-office-spreadsheet"},
    {"mjesta troška", "x-office-spreadsheet"},
    {"centri", "x-office-spreadsheet"},
    {"valut", "x-office-spreadsheet"},
    {"tečaj", "x-office-spreadsheet"},
    {"dokument", "x-office-document"},
    {"pomoć", "help-browser"},
    {"izvod", "x-office-spreadsheet"},
    {"početno stanje", "go-first"},
    {"dospije", "office-calendar"},
    {"period", "office-calendar"},
    {"evidencij", "x-office-document"},
    {"inicijalizacija", "view-refresh"},
    {"nadogradnja", "system-software-update"},
};

} // namespace

// Tries three sources in turn: the exact name, the words in the caption, then the words in the
// name. The result is never null and points to a string literal, so callers may keep it but must
// not free it. It is only an icon name; whether the theme has such a picture is not tested here.
const char* ikonaAkcije(const Akcija& a) {
    const QString naziv = QString::fromUtf8(a.naziv);
    // Comparing whole names keeps actBackup and actBackupRestore apart although one begins with
    // the other: the first gets document-save, the second edit-undo.
    for (const PoNazivu& p : kPoNazivu)
        if (naziv == QLatin1String(p.akcija))
            return p.ikona;
    // The caption says what the action does; the name (which begins with its tab) only
    // when the caption names nothing of the table.
    const QString natpis = QString::fromUtf8(a.natpis ? a.natpis : "").remove(u'&').toLower() + u' ';
    // The caption goes through the complete word table before the name is looked at, so a late
    // rule matching the caption beats an early one matching the name. With the caption "Dokumenti"
    // and the name actPlaceDokumenti, "dokument" gives x-office-document, though "actplace" stands
    // higher up. The space added to the caption lets "pos " match a caption that ends in POS, and
    // dropping the ampersand joins a word split by its shortcut mark: "Ob&račun" is searched as
    // "obračun". A null caption becomes a single space, which matches no rule, and the name
    // decides alone.
    for (const QString& tekst : {natpis, naziv.toLower()})
        for (const PoRijeci& r : kPoRijeci)
            if (tekst.contains(QString::fromUtf8(r.rijec)))
                return r.ikona;
    // Reached when neither text contains a word of the table, so an action added without any row
    // still gets a picture.
    return "text-x-generic";
}

} // namespace shell::vrpca
