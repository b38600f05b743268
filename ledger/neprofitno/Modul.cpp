/*
 * Binds the class names of the non-profit ledger's screens to factories that build them when they
 * are opened. Many of the screens are general ledger forms that become non-profit ones by
 * receiving the Neprofitno() ledger record. The factories run long after registration, so they
 * take the main connection from the shell hooks at that moment. The report factories written out
 * here test the access right first and return nullptr when it is refused. At the end a posting
 * routine is registered by name for use outside the ledger.
 */
#include "ledger/neprofitno/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "ledger/Knjige.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/neprofitno/IzlazniRacuni.h"
#include "ledger/neprofitno/Izvjestaji.h"
#include "ledger/neprofitno/Registri.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPrihodaIRashoda.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisListaTemeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"

namespace ledger::neprofitno {

void registriraj(framework::FormRegistry& registar) {
    // Two of the three registers are the general ledger's descriptions built for this ledger; the
    // funds register is the non-profit ledger's own.
    for (const masterdata::Sifarnik* opis :
         {&ledger::OpisDokumenata(Neprofitno()), &OpisFondova(), &ledger::OpisPredlozaka(Neprofitno())})
        RegistrirajSifarnik(registar, *opis);
    registar.registerForm("TfrmNeprofitnoKontniPlan",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              auto* f = new TfrmNeprofitnoKontniPlan(owner, a.Modul);
                              // RunCreate is a separate step after construction, and the form must
                              // not be handed out before it has run.
                              f->RunCreate();
                              return f;
                          });
    // The document kind is settled before the form exists. A filter given by the opener wins;
    // otherwise the action's settings field is looked up, but just when there is a main
    // connection. With neither, the filter stays empty, a message may be shown, and the screen is
    // still created.
    registar.registerForm(
        "TfrmNeprofitnoKnjizenje", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // The kind of the action's settings field, unless the opener names one.
            const QString filter = a.VrijednostFiltera.isEmpty() && framework::shellHooks().connMain
                                       ? TfrmNeprofitnoKnjizenje::NazivZadanogDokumenta(
                                             *framework::shellHooks().connMain, a.zadanaPostavka)
                                       : a.VrijednostFiltera;
            // An action whose kind is not set says so; the screen opens on the first kind.
            if (filter.isEmpty())
                if (const QString poruka =
                        TfrmNeprofitnoKnjizenje::PorukaBezZadanogDokumenta(a.zadanaPostavka);
                    !poruka.isEmpty())
                    framework::ShowMessage(poruka);
            return new TfrmNeprofitnoKnjizenje(owner, a.Modul, filter);
        });
    registar.registerForm(
        "TfrmNeprofitnoPostavke", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // The connection is dereferenced without a test, so the shell must have set connMain
            // before this form is opened.
            auto* f = new TfrmFinancijskoPostavke(owner, *framework::shellHooks().connMain, Neprofitno());
            // Opened for one missing value: on its page, at its field.
            if (a.nazivNacina == QLatin1String("Polje"))
                f->PrikaziPolje(a.vrijednostNacina);
            return f;
        });
    // One form serves both closings, registered as TfrmNeprofitnoZatvaranjeKlase3 and
    // TfrmNeprofitnoZatvaranjeKlase4. The class is captured by value because the factory outlives
    // the loop variable.
    for (const int klasa : {3, 4})
        registar.registerForm(QStringLiteral("TfrmNeprofitnoZatvaranjeKlase%1").arg(klasa),
                              [klasa](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                  return new zakljucak::TfrmFinancijskoZatvaranjeKlase(owner, klasa,
                                                                                       Neprofitno());
                              });
    // The reports and the statements, each after the right to open the module.
    RegistrirajIzvjestaje(registar);
    RegistrirajObrasce(registar);
    registar.registerForm("TfrmNeprofitnoIspisKnjigaPrihodaIRashoda",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The right is tested before the form is constructed, so a refusal
                              // creates nothing. Whoever opens forms through the registry has to
                              // accept a nullptr result.
                              if (!framework::ProvjeriPravoModula(QString::fromLatin1(Neprofitno().modul),
                                                                  QStringLiteral("Pristup"), true))
                                  return nullptr;
                              return new TfrmNeprofitnoIspisKnjigaPrihodaIRashoda(owner);
                          });
    // The 2011 books of the non-profit ledger and of the general ledger: one form over the ledger.
    for (const Knjiga* k : {&Neprofitno(), &Financijsko()})
        for (const bool ulazna : {false, true})
            registar.registerForm(QStringLiteral("Tfrm%1IspisKnjiga%2Racuna_v201101")
                                      .arg(QString::fromLatin1(k->prefiks),
                                           ulazna ? QStringLiteral("Ulaznih") : QStringLiteral("Izlaznih")),
                                  [ulazna, k](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                      // The right belongs to the ledger being opened, so the same
                                      // form asks for a different module under each of its names.
                                      // The loops register four names: two ledgers, each with
                                      // incoming and outgoing invoices. With a prefix X, the
                                      // incoming one is TfrmXIspisKnjigaUlaznihRacuna_v201101. The
                                      // captured k is a pointer, so the ledger records must live
                                      // as long as the registry.
                                      if (!framework::ProvjeriPravoModula(QString::fromLatin1(k->modul),
                                                                          QStringLiteral("Pristup"), true))
                                          return nullptr;
                                      return new TfrmNeprofitnoIspisKnjigaPDV(owner, ulazna, *k);
                                  });
    registar.registerForm("TfrmNeprofitnoIspisListaTemeljnica",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The same gate as for the book of income and expenses: the module
                              // name comes from the ledger record, so a change there reaches these
                              // checks too.
                              if (!framework::ProvjeriPravoModula(QString::fromLatin1(Neprofitno().modul),
                                                                  QStringLiteral("Pristup"), true))
                                  return nullptr;
                              return new TfrmNeprofitnoIspisListaTemeljnica(owner);
                          });
    registar.registerForm("TfrmNeprofitnoIspisFinancijskiPlan",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // A refused right ends here with nullptr, before the plan form is
                              // built.
                              if (!framework::ProvjeriPravoModula(QString::fromLatin1(Neprofitno().modul),
                                                                  QStringLiteral("Pristup"), true))
                                  return nullptr;
                              return new TfrmNeprofitnoIspisFinancijskiPlan(owner);
                          });
    registar.registerForm("TfrmNeprofitnoGodisnjiPrijenos",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The year transfer is the shared general ledger form; the record
                              // passed here is what directs it to the non-profit ledger.
                              return new zakljucak::TfrmFinancijskoGodisnjiPrijenos(owner, Neprofitno());
                          });
    registar.registerForm(
        "TfrmNeprofitnoKarticaPoslovnihPartnera",
        [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // A module named by the opener is kept; an empty one falls back to this ledger's own
            // module, so the card does not open without a module name.
            return new knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera(
                owner, a.Modul.isEmpty() ? QString::fromLatin1(Neprofitno().modul) : a.Modul, Neprofitno());
        });
    registar.registerForm("TfrmNeprofitnoOtvaranjeKarticePoslovnogPartnera",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // Takes no module from the form arguments, unlike the partner card
                              // above; the ledger record is its sole link to this ledger.
                              return new zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera(
                                  owner, Neprofitno());
                          });
    // The sales screens post a non-profit body's issued invoices by this name.
    funkcije::RutineKnjizenja::instance().Registriraj(
        QString::fromLatin1(kKnjiziIzlazneRacune), [](const funkcije::ZahtjevKnjizenja& z) {
            // The connection and the entity's ID are read when the routine is called, not when it
            // is registered. A change of entity during the session therefore applies to the next
            // posting.
            return KnjiziIzlazneRacune(
                *framework::shellHooks().connMain,
                framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")), z);
        });
}

} // namespace ledger::neprofitno
