#pragma once

#include "platform/rtl/Hook.h"

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;
namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace framework {

// What the forms of the framework use of the program's shell. The program's session
// (apps/welmo) sets every one of them once at start-up; a hook called unset raises
// rtl::EHookNotSet with its name.
struct ShellHooks {
    // ProvjeriPravoModula(module name, right, show message).
    rtl::Hook<bool(const QString& modul, const QString& pravo, bool poruka)> ProvjeriPravoModula{
        "ShellHooks::ProvjeriPravoModula"};
    // UpisiAktivnost(entity name, module, form, action, data).
    rtl::Hook<void(const QString& radnaOrganizacija, const QString& modul, const QString& forma,
                   const QString& akcija, const QString& podatak)>
        UpisiAktivnost{"ShellHooks::UpisiAktivnost"};
    // Name (Naziv) of the current business entity.
    rtl::Hook<QString()> NazivRadneOrganizacije{"ShellHooks::NazivRadneOrganizacije"};
    // The open MDI windows of the main window, in order.
    rtl::Hook<QList<QWidget*>()> OtvoreneForme{"ShellHooks::OtvoreneForme"};
    // The data module dmMain: the owner key of its queries (its qRadneOrganizacije is the
    // current business entity).
    const void* PodatkovniModul = nullptr;
    // connMain, on which the forms' queries run and the bases begin their transactions.
    ado::TADOConnection* connMain = nullptr;
    // The registry print dialog over a form's main query (Pregled).
    rtl::Hook<void(QWidget* form, ado::TDataSet* dataSet)> PrikaziIspis{"ShellHooks::PrikaziIspis"};

    // Per-user settings of qPostavke.
    rtl::Hook<bool()> EnterKaoTab{"ShellHooks::EnterKaoTab"};
    rtl::Hook<bool()> StandardniLookupEditGrida{"ShellHooks::StandardniLookupEditGrida"};

    // VelicinaFonta, SkalaEkrana (percent, 0 = none) and the main window's size for placing
    // module windows (an empty size: no main window).
    rtl::Hook<int()> VelicinaFonta{"ShellHooks::VelicinaFonta"};
    rtl::Hook<int()> SkalaEkrana{"ShellHooks::SkalaEkrana"};
    rtl::Hook<QSize()> VelicinaGlavnogProzora{"ShellHooks::VelicinaGlavnogProzora"};
    // Whether on-screen keyboards are in use, and placing one beside a dialog.
    rtl::Hook<bool()> PrikaziTouchKeyBoard{"ShellHooks::PrikaziTouchKeyBoard"};
    rtl::Hook<void(QWidget* dialog, const QString& mjesto)> PostaviTipkovnicuNaEkranu{
        "ShellHooks::PostaviTipkovnicuNaEkranu"};

    // After the general settings are saved: the running session takes them at once (its copy of
    // the settings, the fiscalization service's address and certificate, the QR code widths).
    rtl::Hook<void()> OpcePostavkeSpremljene{"ShellHooks::OpcePostavkeSpremljene"};
    // After a user's settings row of that table (a module's settings: "SkladisnoPostavke" ...) is
    // saved and its transaction, if any, committed (SpremiPostavke): the session reads the row of
    // the module's data module again, so that its windows and the main window's status bar (the
    // posting period of its current ribbon page) show the saved values at once. An empty table
    // name refreshes the status bar only.
    rtl::Hook<void(const QString& tablica)> PostavkeModulaSpremljene{"ShellHooks::PostavkeModulaSpremljene"};
    // After a POS printer (a4 false) or an A4 printer row is saved with its number and the
    // Windows printer's name: the session takes the name when it prints on that number.
    rtl::Hook<void(bool a4, int oznaka, const QString& nazivPrintera)> PrinterSpremljen{
        "ShellHooks::PrinterSpremljen"};

    // The transfer server of the settings file's [FTPPrijenos] section, through the FTP transfer
    // window run modally under `owner`, which shows what went wrong: the local file sent under
    // the server's name, or the server's file brought into the local one (refused above `najvise`
    // bytes when that is above 0). True when the file went or came in this run.
    rtl::Hook<bool(QWidget* owner, const QString& lokalna, const QString& naServeru)> PosaljiNaFTP{
        "ShellHooks::PosaljiNaFTP"};
    rtl::Hook<bool(QWidget* owner, const QString& lokalna, const QString& naServeru, qint64 najvise)>
        PreuzmiSFTP{"ShellHooks::PreuzmiSFTP"};

    // The main window (its title is kept across a lookup dialog); nullptr when none.
    rtl::Hook<QWidget*()> GlavniProzor{"ShellHooks::GlavniProzor"};
    // The main window's title label and tab set of open windows.
    rtl::Hook<void(QWidget* form)> FormaAktivirana{
        "ShellHooks::FormaAktivirana"}; // title := caption, select its tab
    rtl::Hook<void(QWidget* form)> FormaZatvorena{
        "ShellHooks::FormaZatvorena"}; // remove its tabs; hide the bar when none is left
    rtl::Hook<void(int smjer)> PrebaciProzor{"ShellHooks::PrebaciProzor"}; // Alt+F1 (-1) / Alt+F2 (+1)
    rtl::Hook<void(QWidget* form, QWidget* kontrola)> OtvoriPomoc{"ShellHooks::OtvoriPomoc"}; // F1
    rtl::Hook<void(QWidget* form)> NaslovPromijenjen{
        "ShellHooks::NaslovPromijenjen"}; // caption of a form changed (tab text, title)
};

ShellHooks& shellHooks();

// The hooks as the forms call them (UpisiAktivnost adds the current entity's name).
bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool poruka);
void UpisiAktivnost(const QString& modul, const QString& forma, const QString& akcija,
                    const QString& podatak);
// The open windows the hook names, without empty entries.
QList<QWidget*> OtvoreneForme();
bool EnterKaoTab();

} // namespace framework
