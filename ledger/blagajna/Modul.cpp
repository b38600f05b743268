/*
 * Binds the cash desk's window class names to factory lambdas, which build a window when the
 * registry calls them. The factories share one helper that constructs the form and then runs its
 * create step. Connection and settings are read inside the lambdas, so registration itself touches
 * neither, and a changed default desk counts from the next opening.
 */
#include "ledger/blagajna/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/blagajna/PravilaBlagajne.h"
#include "ledger/blagajna/RegistriBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaIspisBlagajnickiIzvjestaj.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

namespace ledger::blagajna {

namespace {

// RunCreate waits for the finished constructor, because virtual calls made while a base is under
// construction do not reach T's overrides.
template <class T, class... A> QWidget* napraviFormuBlagajne(A&&... a) {
    auto* f = new T(std::forward<A>(a)...);
    f->RunCreate();
    return f;
}

// The default cash desk's name: the voucher window preselects it.
QString nazivZadaneBlagajne() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString id = UcitajPostavkeBlagajne(conn, UidKorisnika(conn)).DefBlagajnaID;
    // The query is skipped without a default desk, since an empty string does not cast to uuid.
    if (id.isEmpty())
        return {};
    return conn.ExecuteScalar("SELECT Naziv FROM BlagajnaVrste WHERE ID = " + rtl::QuotedStr(id) + "::uuid")
        .toString();
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmBlagajnaKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return napraviFormuBlagajne<TfrmBlagajnaKnjizenje>(owner, args.Modul, nazivZadaneBlagajne());
    });
    registar.registerForm("TfrmBlagajnaKnjizenjeBlagajne", [](QWidget* owner, const framework::FormArgs&) {
        return napraviFormuBlagajne<TfrmBlagajnaKnjizenjeBlagajne>(owner);
    });
    // One class serves two names: false builds the cash report here, true the notes report in the
    // next registration.
    registar.registerForm(
        "TfrmBlagajnaIspisBlagajnickiIzvjestaj", [](QWidget* owner, const framework::FormArgs&) {
            return napraviFormuBlagajne<TfrmBlagajnaIspisBlagajnickiIzvjestaj>(owner, false);
        });
    registar.registerForm("TfrmBlagajnaIspisNapomene", [](QWidget* owner, const framework::FormArgs&) {
        return napraviFormuBlagajne<TfrmBlagajnaIspisBlagajnickiIzvjestaj>(owner, true);
    });
    registar.registerForm("TfrmBlagajnaPostavke", [](QWidget* owner, const framework::FormArgs&) {
        return napraviFormuBlagajne<TfrmBlagajnaPostavke>(owner, *framework::shellHooks().connMain);
    });
    for (const masterdata::Sifarnik& s : RegistriBlagajne()) {
        // The lambda keeps this pointer after the loop. It stays valid because RegistriBlagajne
        // returns a reference to a static vector; a local copy of the list would leave it
        // dangling.
        const masterdata::Sifarnik* opis = &s;
        registar.registerForm(s.klasa, [opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            return napraviFormuBlagajne<masterdata::TfrmSifarnik>(owner, args.Modul, *opis);
        });
    }
}

} // namespace ledger::blagajna
