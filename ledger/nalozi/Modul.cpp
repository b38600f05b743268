#include "ledger/nalozi/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "ledger/nalozi/PregledNaloga.h"
#include "ledger/nalozi/TfrmNaloziKnjizenje.h"
#include "masterdata/Sifarnici.h"

namespace ledger::nalozi {

namespace {

// The purpose codes with their descriptions, which the order entry offers and copies: the
// administration's important data, which a user without that right only reads here.
const masterdata::Sifarnik& opisiPlacanja() {
    static const masterdata::Sifarnik s{.klasa = "TfrmNaloziOpisiPlacanja",
                                        .naslov = "Opisi plaćanja",
                                        .tablica = "NaloziOpisiPlacanja",
                                        .redoslijed = "Sifra",
                                        .polja = {{"Općenito", "Sifra", "Šifra:", masterdata::Vrsta::Tekst},
                                                  {"Općenito", "Opis", "Naziv:", masterdata::Vrsta::Tekst}},
                                        .obavezna = {{"Sifra", "Niste upisali šifru."}},
                                        .stupciGrida = {{"Sifra", "Šifra"}, {"Opis", "Opis"}},
                                        .vazniPodaci = true};
    return s;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmNaloziKnjizenje",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new TfrmNaloziKnjizenje(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
    // The order prepared by a received invoice's book entry (its property "NalogZaPlacanje"):
    // the order entry as an ordinary window over the entry, shown modally.
    registar.registerDocumentDialog("NalogZaPlacanjeIzKnjigeURA", [](QWidget& izvor, double) {
        TfrmNaloziKnjizenje forma(&izvor, QStringLiteral("Nalozi za plaćanje"));
        forma.setWindowFlags(Qt::Window);
        forma.RunCreate();
        forma.PripremljeniNalog = izvor.property("NalogZaPlacanje").toMap();
        framework::ShowModal(forma);
        return true;
    });
    registar.registerForm("TfrmNaloziIspisPregledNaloga",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmNaloziIspisPregledNaloga(owner);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm("TfrmNaloziOpisiPlacanja",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, opisiPlacanja());
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::nalozi
