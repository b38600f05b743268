/*
 * Fills two string-keyed registries at start-up: form names mapped to factories in the given
 * FormRegistry, and posting routine names mapped to functions in the shared RutineKnjizenja
 * instance. Registering builds no form; a factory runs when its name is asked for, takes the owner
 * and the FormArgs, and returns a new widget, or nullptr where the user lacks the right to the
 * module. Several forms belong to the general ledger and become forms of this module by receiving
 * ledger::Obrtnici(), which names the books they work on. The posting routines take their session
 * environment at the moment they run.
 */
#include "crafts/Modul.h"

#include "crafts/KnjigaPrometaKPR.h"
#include "crafts/ProdajaObrtnika.h"
#include "crafts/RegistriObrtnika.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"

namespace crafts {

void registriraj(framework::FormRegistry& registar) {
    RegistrirajKnjige(registar);
    RegistrirajRegistre(registar);
    registar.registerForm("TfrmObrtniciPredlosci",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // Two steps on purpose: a virtual call made inside a base
                              // constructor would not yet reach the overrides of
                              // TfrmObrtniciPredlosci, while RunCreate works on the finished
                              // object.
                              auto* f = new TfrmObrtniciPredlosci(owner, a.Modul);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm("TfrmObrtniciIspravakOtvorenihIznosa",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return new ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa(
                                  owner, a.Modul, ledger::Obrtnici());
                          });
    registar.registerForm(
        "TfrmObrtniciKnjizenje", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // A filter given by the caller wins. With an empty one, the name of the default
            // document is looked up, which needs the main connection; the test of connMain stands
            // before its dereference, so without a connection the empty filter is simply passed
            // on.
            const QString filter =
                a.VrijednostFiltera.isEmpty() && framework::shellHooks().connMain
                    ? TfrmObrtniciKnjizenje::NazivZadanogDokumenta(*framework::shellHooks().connMain,
                                                                   a.zadanaPostavka, ledger::Obrtnici())
                    : a.VrijednostFiltera;
            return new TfrmObrtniciKnjizenje(owner, a.Modul, filter);
        });
    // The partner card with its closure overview and reopening, the reopening of a partner's
    // card and the year transfer: the ledger's own forms over the craftsmen's books, each after
    // the right to open the module.
    const auto pristup = [] {
        // Asked at each opening, not once at registration, so the answer is that of the user who
        // opens the form.
        return framework::ProvjeriPravoModula(QString::fromUtf8(ledger::Obrtnici().modul),
                                              QStringLiteral("Pristup"), true);
    };
    // The check is captured by copy: it is a local of this function, and the factories run after
    // the function has returned.
    registar.registerForm("TfrmObrtniciKarticaPoslovnihPartnera",
                          [pristup](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              if (!pristup())
                                  return nullptr;
                              // A caller that names no module gets the module of the craftsmen's
                              // books, the same one the right was checked for.
                              return new ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera(
                                  owner,
                                  a.Modul.isEmpty() ? QString::fromUtf8(ledger::Obrtnici().modul) : a.Modul,
                                  ledger::Obrtnici());
                          });
    registar.registerForm("TfrmObrtniciOtvaranjeKarticePoslovnogPartnera",
                          [pristup](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              if (!pristup())
                                  return nullptr;
                              return new ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera(
                                  owner, ledger::Obrtnici());
                          });
    registar.registerForm(
        "TfrmObrtniciGodisnjiPrijenos", [pristup](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!pristup())
                return nullptr;
            return new ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos(owner, ledger::Obrtnici());
        });
    registar.registerForm("TfrmObrtniciIspisKnjigaPrometaKPR",
                          [pristup](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              if (!pristup())
                                  return nullptr;
                              return new TfrmObrtniciIspisKnjigaPrometaKPR(owner);
                          });
    // The sales screens post a craftsman's issued and cash-sale invoices by these names.
    auto& rutine = funkcije::RutineKnjizenja::instance();
    // The registered name comes from the constant in the header, so the caller and this
    // registration can't drift apart. The environment is built inside the lambda, once per run;
    // the result is the number of documents posted.
    rutine.Registriraj(QString::fromLatin1(kKnjiziIzlazneRacune), [](const funkcije::ZahtjevKnjizenja& z) {
        return KnjiziIzlazneRacuneUObrtnicko(ledger::automatsko::okruzenjeSesije(QStringLiteral("Obrada")),
                                             z);
    });
    rutine.Registriraj(QString::fromLatin1(kKnjiziGotovinskeRacune), [](const funkcije::ZahtjevKnjizenja& z) {
        return KnjiziGotovinskeRacuneUObrtnicko(ledger::automatsko::okruzenjeSesije(QStringLiteral("Obrada")),
                                                z);
    });
    // The settings form of the ledger works here on the main connection and the craftsmen's books.
    // The arguments can carry a field to jump to: nazivNacina "Polje" makes vrijednostNacina the
    // field's name.
    registar.registerForm("TfrmObrtniciPostavke",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              auto* f = new ledger::TfrmFinancijskoPostavke(
                                  owner, *framework::shellHooks().connMain, ledger::Obrtnici());
                              // Opened for one missing value: on its page, at its field.
                              if (a.nazivNacina == QLatin1String("Polje"))
                                  f->PrikaziPolje(a.vrijednostNacina);
                              return f;
                          });
}

} // namespace crafts
