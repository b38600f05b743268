/*
 * Supplies the form registry with factories for the module's windows. The factories written here
 * run when a form is opened, not at registration, so the connection and the current entity are
 * read at that moment and belong to that opening. They share one helper that builds the form and
 * then calls RunCreate, and the three calls at the end let the other groups add their own forms.
 */
#include "ledger/planovi/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/planovi/Evidencije.h"
#include "ledger/planovi/IzvjestajneForme.h"
#include "ledger/planovi/Planovi.h"
#include "ledger/planovi/TfrmFinancijskoBrutoBilanca.h"
#include "ledger/planovi/TfrmFinancijskoInicijalizacijaKredita.h"
#include "ledger/planovi/TfrmFinancijskoIspisBrutoBilanca.h"

#include <stdexcept>

namespace ledger::planovi {

namespace {

ado::TADOConnection& veza() {
    // A null connection becomes an exception here, because the returned reference has no way to
    // say that nothing is there.
    if (!framework::shellHooks().connMain)
        throw std::logic_error("ledger::planovi: no connection");
    return *framework::shellHooks().connMain;
}

// The session's current business entity.
QString entitet() {
    return framework::izvjestaj::reportEnvironment().currentEntityId();
}

template <class F> void forma(framework::FormRegistry& r, const char* klasa, F stvori) {
    r.registerForm(QString::fromLatin1(klasa),
                   [stvori](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                       auto* f = stvori(owner, args);
                       // RunCreate follows the finished constructor, so virtual calls made from it
                       // reach the concrete form class.
                       f->RunCreate();
                       return f;
                   });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    forma(registar, "TfrmFinancijskoBrutoBilanca", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmFinancijskoBrutoBilanca(owner, veza(), entitet());
    });
    forma(registar, "TfrmFinancijskoIspisBrutoBilanca", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmFinancijskoIspisBrutoBilanca(owner);
    });
    forma(registar, "TfrmFinancijskoIspisBrutoBilancaPoMjestuTroska",
          [](QWidget* owner, const framework::FormArgs&) {
              // Built at the first opening and kept until the program ends, so the description
              // outlives the forms that receive it.
              static const izvjestaji::OpisForme opis = OpisBilancePoMjestuTroska();
              return new izvjestaji::TfrmFinancijskoIspis(owner, opis);
          });
    forma(registar, "TfrmFinancijskoInicijalizacijaKredita", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmFinancijskoInicijalizacijaKredita(owner, veza(), entitet());
    });
    RegistrirajEvidencije(registar);
    RegistrirajIzvjestajneForme(registar);
    RegistrirajPlanove(registar);
}

} // namespace ledger::planovi
