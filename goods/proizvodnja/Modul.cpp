/*
 * Fills the form registry with a factory for each production screen and with one document dialog.
 * No form is opened here: the lambdas do their work only when called, and since they capture
 * nothing, the main connection is read from the shell hooks at that moment. Where a screen takes a
 * module name, "Proizvodnja" stands in for an empty one. For two of the screens the user's setting
 * can replace the document kind on its way from FormArgs to the form.
 */
#include "goods/proizvodnja/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritForm.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "goods/proizvodnja/KnjizenjeProizvodnjePerioda.h"
#include "goods/proizvodnja/TfrmProizvodnjaIspisSastavniceProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"
#include "goods/proizvodnja/TfrmProizvodnjaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaObradaTemeljemSastavnica.h"
#include "goods/proizvodnja/TfrmProizvodnjaPredatnice.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnje.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace goods::proizvodnja {

void registriraj(framework::FormRegistry& registar) {
    // This name and the next one open the same form class; only the description passed in tells
    // the issue notes from the receipts.
    registar.registerForm("TfrmProizvodnjaKnjizenjeIzdatnicaProizvodnje",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<goods::skladiste::TfrmSkladisnoKnjizenjePerioda>(
                                  owner, KnjizenjeIzdatnicaProizvodnje());
                          });
    registar.registerForm("TfrmProizvodnjaKnjizenjePredatnicaProizvodnje",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<goods::skladiste::TfrmSkladisnoKnjizenjePerioda>(
                                  owner, KnjizenjePredatnicaProizvodnje());
                          });
    registar.registerForm("TfrmProizvodnjaKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        // The ribbon's action names its kind, and the user's setting may name another one.
        QString vrsta = args.VrijednostFiltera;
        // Without a connection the setting cannot be read, so the ribbon's kind stands and the
        // form is still created.
        if (ado::TADOConnection* conn = framework::shellHooks().connMain) {
            const QString izPostavki = TfrmProizvodnjaKnjizenje::VrstaIzPostavki(*conn, args.zadanaPostavka);
            // An empty answer must not overwrite the kind that came with the arguments.
            if (!izPostavki.isEmpty())
                vrsta = izPostavki;
        }
        return framework::CreateForm<TfrmProizvodnjaKnjizenje>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul, vrsta);
    });
    // Here the filter value goes through as it came, with no setting consulted.
    registar.registerForm("TfrmProizvodnjaPredatnice", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmProizvodnjaPredatnice>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul, args.VrijednostFiltera);
    });
    registar.registerForm(
        "TfrmProizvodnjaSastavniceProizvodnje", [](QWidget* owner, const framework::FormArgs& args) {
            // Passes RobaID where the document screens pass a kind, so the caller can hand over
            // goods.
            return framework::CreateForm<TfrmProizvodnjaSastavniceProizvodnje>(
                owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul, args.RobaID);
        });
    registar.registerForm("TfrmProizvodnjaIspisSastavniceProizvodnje",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              ado::TADOConnection* conn = framework::shellHooks().connMain;
                              // The connection is dereferenced for the form, so a null pointer has
                              // to be stopped first; the exception leaves the lambda before a form
                              // is created.
                              if (!conn)
                                  throw std::logic_error("connMain is not set");
                              return framework::CreateForm<TfrmProizvodnjaIspisSastavniceProizvodnje>(owner,
                                                                                                      *conn);
                          });
    registar.registerForm("TfrmProizvodnjaObradaTemeljemSastavnica",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmProizvodnjaObradaTemeljemSastavnica>(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul);
                          });
    registar.registerForm("TfrmProizvodnjaNarudzbeniceProizvodnji", [](QWidget* owner,
                                                                       const framework::FormArgs& args) {
        // The ribbon names "Narudžbenica proizvodnji"; the user's DefaultNarudzbenica wins.
        QString vrsta = args.VrijednostFiltera;
        // The same lookup as for TfrmProizvodnjaKnjizenje, borrowed from that class, so a change
        // to VrstaIzPostavki reaches both screens.
        if (ado::TADOConnection* conn = framework::shellHooks().connMain) {
            const QString izPostavki = TfrmProizvodnjaKnjizenje::VrstaIzPostavki(*conn, args.zadanaPostavka);
            if (!izPostavki.isEmpty())
                vrsta = izPostavki;
        }
        return framework::CreateForm<TfrmProizvodnjaNarudzbeniceProizvodnji>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul, vrsta);
    });
    // The issue note of the raw material of the document form's current record (the receipts at
    // selling price): the record's own unit and date.
    registar.registerDocumentDialog(QStringLiteral("IzdatniceTemeljemSastavnica"), [](QWidget& forma,
                                                                                      double) {
        // The dialog receives a plain widget, so the form's type is tested at run time; a form of
        // another kind gives a null pointer and the answer false.
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavke*>(&forma);
        // The order matters: the pointer first, then an open dataset, then a row in it, and only
        // then its ID. A header with no ID yet ends here too.
        if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->IsEmpty() ||
            f->qZaglavlja->FieldByName("ID").IsNull())
            return false;
        // This one date fills both date arguments below, and the header's own query supplies the
        // connection, so the work runs on the one the record was read through.
        const QDate datum = f->qZaglavlja->FieldByName("Datum").AsDate();
        return GenerirajIzdatniceTemeljemSastavnica(
            *f->qZaglavlja->Connection(), f->qZaglavlja->FieldByName("ID").AsString(),
            f->qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), false, datum, datum, true, false);
    });
}

} // namespace goods::proizvodnja
