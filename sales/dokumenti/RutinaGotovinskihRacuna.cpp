/*
 * Registers the routine that opens the cash invoice form on the main connection and hands the
 * clerk chosen there to the main window. The clerk hook sits in the shared gotovinskiServisi
 * object, so the routine replaces it only while the form opens and puts it back on success and on
 * failure.
 */
#include "sales/dokumenti/RutinaGotovinskihRacuna.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "sales/dokumenti/OkruzenjeGotovinskihRacuna.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "shell/CommonRights.h"
#include "shell/vrpca/RibbonRutineNazivi.h"

#include <stdexcept>

namespace sales::dokumenti {

void registrirajRutinuGotovinskihRacuna(framework::FormRegistry& registar) {
    // The stored routine keeps this pointer, so the registry must outlive it.
    framework::FormRegistry* r = &registar;
    registar.registerRoutine(
        QString::fromLatin1(shell::vrpca::rutine::GotovinskiRacuni), [r](const framework::RoutineCall& c) {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("GotovinskiRacuni: the program has no connection");
            GotovinskiServisi& g = gotovinskiServisi();
            shell::vrpca::GotovinskiKontekst ctx = g.KontekstOtvaranja();
            OkruzenjeGotovinskihRacuna env(
                *conn, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
            env.Obavijest = [&g] { g.Obavijest(); };
            env.NazivRDPKlijenta = [] { return shell::NazivRDPKlijenta(); };
            // The form reads the clerk while it opens, before the opener returns: meanwhile it reads
            // the opener's choice, which becomes the main window's afterwards.
            const rtl::Hook<QString()> glavni = g.IdentificiraniDjelatnik;
            // The hook refers to the local ctx and must not remain set after this call.
            g.IdentificiraniDjelatnik = [&ctx] { return ctx.DefaultFakturiraDjelatnikID; };
            try {
                shell::vrpca::GotovinskiRacuni(env, ctx, c.host, *r).izvrsi(c.Modul);
            } catch (...) {
                // After a failed opening the hook is restored and PostaviDjelatnika is not
                // reached, so the opener's choice is not passed on.
                g.IdentificiraniDjelatnik = glavni;
                throw;
            }
            g.IdentificiraniDjelatnik = glavni;
            g.PostaviDjelatnika(ctx.DefaultFakturiraDjelatnikID);
        });
}

} // namespace sales::dokumenti
