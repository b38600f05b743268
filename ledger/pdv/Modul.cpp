/*
 * Registers the VAT book screens with the form registry and connects the module's hooks to the
 * main data module. Registries are built straight from the form arguments, while each entry dialog
 * is created, opened on a ledger item and handed over only if the opening succeeds. One pair of
 * dialog classes serves three ledgers, told apart by the prefix that each registered factory
 * keeps.
 */
#include "ledger/pdv/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmFinancijskoIRA.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "ledger/pdv/TfrmFinancijskoURA.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"

#include <memory>

namespace ledger::pdv {

namespace {

// RunCreate comes before Otvori, and the unique_ptr owns the dialog through both, so a refused
// opening or an exception destroys it. On success release() hands the dialog to the caller.
template <class T> T* pripremiKnjigu(QWidget* owner, const QString& stavkaID, const QString& prefiks) {
    auto f = std::make_unique<T>(owner, prefiks);
    f->RunCreate();
    if (!f->Otvori(stavkaID))
        return nullptr;
    return f.release();
}

template <class T> void registrirajRegistar(framework::FormRegistry& registar, const char* klasa) {
    registar.registerForm(klasa, [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
        auto* f = new T(owner, args.Modul);
        f->RunCreate();
        return f;
    });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    Okruzenje& o = okruzenje();
    // Both hooks look up dmMain on each call, so registration may run before the data module
    // exists. A missing module, a closed query or an empty one gives an empty string here and 0
    // for KorisnikID.
    o.RadnaOrganizacijaID = []() -> QString {
        if (!shell::dmMain)
            return {};
        ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
        return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
    };
    o.KorisnikID = []() -> int {
        if (!shell::dmMain)
            return 0;
        ado::TADOQuery& p = shell::dmMain->qPostavke;
        return p.Active() && !p.IsEmpty() ? p.FieldByName("UserID").AsInteger() : 0;
    };
    registrirajRegistar<TfrmFinancijskoKnjigeIRA>(registar, "TfrmFinancijskoKnjigeIRA");
    registrirajRegistar<TfrmFinancijskoKnjigeURA>(registar, "TfrmFinancijskoKnjigeURA");
    // The entries of the items of the general ledger, the non-profit ledger and the craftsmen's
    // books: one dialog each, over the ledger's tables.
    const struct {
        const char *prefiks, *ira, *ura;
    } knjige[] = {{"Financijsko", "TfrmFinancijskoIRA", "TfrmFinancijskoURA"},
                  {"Neprofitno", "TfrmNeprofitnoIRA", "TfrmNeprofitnoURA"},
                  {"Obrtnici", "TfrmObrtniciIRA", "TfrmObrtniciURA"}};
    for (const auto& k : knjige) {
        // The factories capture this string by value because they are called after the loop has
        // ended.
        const QString p = QString::fromLatin1(k.prefiks);
        registar.registerForm(QString::fromLatin1(k.ira),
                              [p](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                                  return pripremiKnjigu<TfrmFinancijskoIRA>(owner, args.VrijednostFiltera, p);
                              });
        registar.registerForm(QString::fromLatin1(k.ura),
                              [p](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                                  return pripremiKnjigu<TfrmFinancijskoURA>(owner, args.VrijednostFiltera, p);
                              });
    }
}

} // namespace ledger::pdv
