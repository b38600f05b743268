/*
 * Registers the module's three forms under their class names, each with a factory that builds the
 * form, runs RunCreate on it and returns it. Two forms have classes of their own. The rate tables
 * use the general TfrmSifarnik, driven entirely by the description that stopeKamata returns.
 */
#include "ledger/kamate/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/kamate/TfrmKamateKnjizenje.h"
#include "ledger/kamate/TfrmKamatePostavke.h"
#include "masterdata/Sifarnici.h"

namespace ledger::kamate {

namespace {

// The rate tables: a name, and the dated rates with their type and method typed into the grid;
// the administration's important data, which a user without that right only reads here.
const masterdata::Sifarnik& stopeKamata() {
    using masterdata::Vrsta;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid however long a form holds it. The "Metoda" lookup offers names from KamateMetode, and
    // IzracunajKamatu compares those names literally, so renaming a method there changes which
    // formula runs.
    static const masterdata::Sifarnik s{
        .klasa = "TfrmKamateStope",
        .naslov = "Stope",
        .tablica = "KamateStopeZaglavlja",
        .redoslijed = "Naziv",
        .polja = {{"Općenito", "Naziv", "Naziv:", Vrsta::Tekst}},
        .tablicaStavki = "KamateStopeStavke",
        .redoslijedStavki = "OdDatuma",
        .poljaStavki = {{"Stavke", "OdDatuma", "Od datuma", Vrsta::Datum},
                        {"Stavke", "Stopa", "Stopa", Vrsta::Tekst},
                        {"Stavke", "TipID", "Tip", Vrsta::Lookup,
                         "SELECT ID, Naziv FROM KamateTipoviStopa ORDER BY Naziv"},
                        {"Stavke", "MetodaID", "Metoda", Vrsta::Lookup,
                         "SELECT ID, Naziv FROM KamateMetode ORDER BY Naziv"},
                        {"Stavke", "Napomena", "Napomena", Vrsta::Tekst}},
        .obavezna = {{"Naziv", "Niste upisali naziv."}},
        .stavkeUGridu = true,
        .stupacNoveStavke = "OdDatuma",
        .stupciGrida = {{"Naziv", "Naziv"}},
        .vazniPodaci = true};
    return s;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmKamateKnjizenje",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new TfrmKamateKnjizenje(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm("TfrmKamatePostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        // connMain is dereferenced when the form is opened, not at registration, so registriraj
        // may run before the connection exists, but opening this form may not.
        auto* f = new TfrmKamatePostavke(owner, *framework::shellHooks().connMain);
        f->RunCreate();
        return f;
    });
    registar.registerForm("TfrmKamateStope", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
        auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, stopeKamata());
        f->RunCreate();
        return f;
    });
}

} // namespace ledger::kamate
