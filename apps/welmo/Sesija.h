#pragma once

#include <QStringList>
#include <memory>
#include <span>

namespace framework {
class FormRegistry;
struct Modul;
} // namespace framework
namespace fiskal {
class TKWF;
}

namespace shell {
class TdmMain;
class TfrmMain;
} // namespace shell

namespace welmo {

// The C library's numbers with a point, whatever the desktop's language: the application object
// takes the environment's locale for all of the C library, and under a Croatian one printf would
// write "12,5" and strtod stop at the point of "12.5" the database sends. Called right after the
// application object is made.
void BrojeviSTockom();

// The modules of this program, each by its one registration entry point.
std::span<const framework::Modul> moduli();

// The program's composition root: one session per run. It makes the data module (connMain,
// the settings and the fiscal object TKWF), the main window, the report environment and
// the dialog seam's default, sets every hook of the form framework, the report output and
// the fiscal engine once, and registers the modules' screens, routines and services.
class Sesija {
public:
    // argumenti: the command line without the program name.
    explicit Sesija(const QStringList& argumenti, bool pokreniSlijed = true);
    ~Sesija();
    Sesija(const Sesija&) = delete;
    Sesija& operator=(const Sesija&) = delete;

    shell::TdmMain& dm() { return *dm_; }
    shell::TfrmMain& glavniProzor() { return *main_; }
    fiskal::TKWF& kwf();
    framework::FormRegistry& registar();

    // Shows the main window (its first show runs the start-up sequence) and runs the event
    // loop until it closes; the program's exit code.
    int izvrsi();

private:
    void postaviOkvir();
    void postaviIzvjestaje();
    void postaviDokumente();
    void postaviFiskal();
    void osvjeziPrijavu();

    std::unique_ptr<shell::TdmMain> dm_;
    std::unique_ptr<shell::TfrmMain> main_;
    bool printeriOdabrani_ = false;
};

} // namespace welmo
