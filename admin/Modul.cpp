#include "admin/Modul.h"

#include "admin/BackupBaze.h"
#include "admin/SigurnosnaKopija.h"
#include "admin/TfrmBackupRestore.h"
#include "admin/TfrmIzborBackupLokacije.h"
#include "admin/TfrmKorisnici.h"
#include "admin/TfrmPostavkeMoje.h"
#include "admin/TfrmPostavkeOpce.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "shell/dmMain.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

namespace admin {

namespace {

std::function<void()>& ponovnoPokretanje() {
    static std::function<void()> f;
    return f;
}

ado::TADOConnection& veza() {
    if (!shell::dmMain)
        throw std::logic_error("admin: the data module is not created");
    return shell::dmMain->connMain;
}

// The main window disabled and the wait cursor for the run.
template <typename F> void uzOnemogucenProzor(QWidget* glavni, F&& posao) {
    if (glavni)
        glavni->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        posao();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        if (glavni)
            glavni->setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (glavni)
        glavni->setEnabled(true);
}

} // namespace

void PokreniBackupPoZakljuckuBlagajne(QWidget* glavni) {
    ado::TADOConnection& conn = veza();
    LokacijeZakljucka l = ProcitajLokacijeZakljucka(conn);
    if (!PripremiLokacijeZakljucka(l,
                                   [glavni](const QString& m) { return IzaberiBackupLokaciju(glavni, m); }))
        return;
    RezultatBackupa r;
    uzOnemogucenProzor(glavni, [&] {
        r = NapraviBackupPoZakljuckuBlagajne(ParametriOdrzavanja(conn.Params()), conn.Params().Database, l);
    });
    if (!r.poruka.isEmpty())
        framework::ShowMessage(r.poruka);
}

void postaviPonovnoPokretanje(std::function<void()> ponovnoPokreni) {
    ponovnoPokretanje() = std::move(ponovnoPokreni);
}

void registriraj(framework::FormRegistry& registar) {
    registar.registerRoutine("PokreniBackupNaZahtjev", [](const framework::RoutineCall& poziv) {
        ado::TADOConnection& conn = veza();
        RezultatBackupa r;
        uzOnemogucenProzor(poziv.host.ownerWidget(), [&] {
            r = NapraviBackupBaze(conn, ParametriOdrzavanja(conn.Params()), conn.Params().Database, false);
        });
        if (!r.poruka.isEmpty())
            framework::ShowMessage(r.poruka);
    });
    registar.registerForm("TfrmBackupRestore", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* f = new TfrmBackupRestore(owner, veza());
        f->ponovnoPokreni = ponovnoPokretanje();
        return f;
    });
    registar.registerForm("TfrmKorisnici", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmKorisnici(owner, veza());
    });
    registar.registerForm("TfrmPostavkeOpce", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmPostavkeOpce(owner, veza());
    });
    registar.registerForm("TfrmPostavkeMoje", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmPostavkeMoje(owner, veza());
    });
}

} // namespace admin
