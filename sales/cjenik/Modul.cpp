#include "sales/cjenik/Modul.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "sales/cjenik/TfrmFakturiranjeFiltriraj.h"
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju.h"
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza.h"
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena.h"
#include "sales/cjenik/TfrmFakturiranjeUnosVrstePosla.h"
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniPoreza.h"

#include <QLineEdit>
#include <stdexcept>

namespace sales::cjenik {

namespace {

framework::TfrmInheritZaglavljaStavkeOsnova& dokument(QWidget& forma, const char* dijalog) {
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
    if (!f)
        throw std::logic_error(std::string(dijalog) + ": the form has no document header and items");
    return *f;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // The sales, purchasing and POS ribbons' "Zapisnik o promjeni cijena".
    registar.registerForm("TfrmFakturiranjeZapisnikOPromjeniCijena",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeZapisnikOPromjeniCijena>(
                                  owner, args.Modul, args.VrijednostFiltera);
                          });
    // The sales ribbon's "Zapisnik o promjeni PDV-a".
    registar.registerForm("TfrmFakturiranjeZapisnikOPromjeniPoreza",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeZapisnikOPromjeniPoreza>(
                                  owner, args.Modul, args.VrijednostFiltera);
                          });
    // The sales ribbon's "Generiranje zapisnika o promjeni PDV-a".
    registar.registerForm(
        "TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza>(owner);
        });
    // The sales ribbon's "Generiranje zapisnika o sniženju cijena".
    registar.registerForm(
        "TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena",
        [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena>(owner,
                                                                                              args.Modul);
        });
    // The sales ribbon's "Generiranje zapisnika o financijskom izravnanju".
    registar.registerForm(
        "TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju>(owner);
        });
    // The type-of-work lines of the current header. The form's property "vrstaPosla" is the kind
    // the header had when its editing began: a header whose kind changed since is asked whether
    // its lines are replaced; without it the existing lines stay.
    registar.registerDocumentDialog(QStringLiteral("UnosVrstePosla"), [](QWidget& forma, double) {
        auto& f = dokument(forma, "UnosVrstePosla");
        return OtvoriUnosVrstePosla(&forma, *f.qZaglavlja, forma.property("vrstaPosla").toString());
    });
    // "&Filtriraj" of a header/items form. The amount carries the opener's switches as bits:
    // 1 the opener sets the dates itself (from its properties "PeriodOdDatuma" and
    // "PeriodDoDatuma", which get the dialog's dates back after an OK, null when empty), 2 the
    // fiscal fields of sales documents, 4 the POS register's groups. True when a filter was set.
    registar.registerDocumentDialog(QStringLiteral("FiltriranjeDokumenata"), [](QWidget& forma,
                                                                                double iznos) {
        auto& f = dokument(forma, "FiltriranjeDokumenata");
        const int bitovi = static_cast<int>(iznos);
        TfrmFakturiranjeFiltriraj d(&f);
        d.neInicirajDatume = (bitovi & 1) != 0;
        d.dbFakturiranjeZaglavlja = (bitovi & 2) != 0;
        d.nePosBlagajnaVisible = (bitovi & 4) != 0;
        d.RunCreate();
        const std::pair<framework::TKWDateEdit*, const char*> datumi[] = {{d.dtpOdDatuma, "PeriodOdDatuma"},
                                                                          {d.dtpDoDatuma, "PeriodDoDatuma"}};
        if (d.neInicirajDatume)
            for (const auto& [edit, ime] : datumi) {
                const QDate dan = forma.property(ime).toDate();
                edit->SetDate(dan.isValid() ? QVariant(QDateTime(dan, QTime(0, 0))) : QVariant());
            }
        const bool ok = framework::ShowModal(d) == QDialog::Accepted;
        if (ok && d.neInicirajDatume)
            for (const auto& [edit, ime] : datumi)
                forma.setProperty(ime,
                                  edit->DateValid() ? QVariant(edit->Date().toDate()) : QVariant(QDate()));
        return ok;
    });
}

} // namespace sales::cjenik
