#pragma once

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

// What the forms of the framework use of the program's shell. The shell fills these at
// start-up; until then they answer as a program without rights limits, log or main window.
struct ShellHooks {
    // ProvjeriPravoModula(module name, right, show message).
    std::function<bool(const QString& modul, const QString& pravo, bool poruka)> ProvjeriPravoModula;
    // UpisiAktivnost(entity name, module, form, action, data).
    std::function<void(const QString& radnaOrganizacija, const QString& modul, const QString& forma,
                       const QString& akcija, const QString& podatak)>
        UpisiAktivnost;
    // Name (Naziv) of the current business entity.
    std::function<QString()> NazivRadneOrganizacije;
    // The open MDI windows of the main window, in order.
    std::function<QList<QWidget*>()> OtvoreneForme;
    // The data module dmMain: the owner key of its queries (its qRadneOrganizacije is the
    // current business entity).
    const void* PodatkovniModul = nullptr;
    // connMain, on which the forms' queries run and the bases begin their transactions.
    ado::TADOConnection* connMain = nullptr;
    // The registry print dialog over a form's main query (Pregled).
    std::function<void(QWidget* form, ado::TDataSet* dataSet)> PrikaziIspis;

    // Per-user settings of qPostavke.
    std::function<bool()> EnterKaoTab;
    std::function<bool()> StandardniLookupEditGrida;

    // VelicinaFonta, SkalaEkrana and the main window's size for placing module windows.
    int VelicinaFonta = 8;
    int SkalaEkrana = 0;
    std::function<QSize()> VelicinaGlavnogProzora;
    // Whether on-screen keyboards are in use, and placing one beside a dialog.
    bool PrikaziTouchKeyBoard = false;
    std::function<void(QWidget* dialog, const QString& mjesto)> PostaviTipkovnicuNaEkranu;

    // The main window (its title is kept across a lookup dialog).
    std::function<QWidget*()> GlavniProzor;
    // The main window's title label and tab set of open windows.
    std::function<void(QWidget* form)> FormaAktivirana; // title := caption, select its tab
    std::function<void(QWidget* form)> FormaZatvorena;  // remove its tabs; hide the bar when none is left
    std::function<void(int smjer)> PrebaciProzor;       // Alt+F1 (-1) / Alt+F2 (+1)
    std::function<void(QWidget* form, QWidget* kontrola)> OtvoriPomoc; // F1
    std::function<void(QWidget* form)> NaslovPromijenjen; // caption of a form changed (tab text, title)
};

ShellHooks& shellHooks();

// The hooks with the defaults applied (never empty functions).
bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool poruka);
void UpisiAktivnost(const QString& modul, const QString& forma, const QString& akcija,
                    const QString& podatak);
QList<QWidget*> OtvoreneForme();
bool EnterKaoTab();

} // namespace framework
