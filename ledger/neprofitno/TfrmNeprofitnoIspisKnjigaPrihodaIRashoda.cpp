/*
 * Runs the income and expense book for a period, after a chain of checks that stops at the first
 * failure. Prikazi tests the dates, then gets the two accounts through kontoPostavke, which may
 * open the settings form on the way. The report object is therefore built only when both accounts
 * are non-empty.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPrihodaIRashoda.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/KnjigaPrihodaIRashoda.h"
#include "ledger/neprofitno/UpitiIspisa.h"

#include <QDialog>
#include <memory>

namespace ledger::neprofitno {

TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::TfrmNeprofitnoIspisKnjigaPrihodaIRashoda(QWidget* owner)
    : TfrmNeprofitnoIspis(owner, QStringLiteral("Knjiga prihoda i rashoda")) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisKnjigaPrihodaIRashoda"));
}

QString TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::kontoPostavke(const QString& stupac,
                                                                const QString& pitanje) {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The column is read again after each showing of the settings form, so the stored value
    // decides and not the way the form was closed. The loop ends with a non-empty account, a
    // refusal, or a created widget that is not a dialog; the last two give an empty string.
    for (;;) {
        const QString konto = UpitiIspisa(conn).KontoPostavke(stupac);
        if (!konto.isEmpty())
            return konto;
        if (!framework::AskedYes(pitanje))
            return {};
        framework::FormArgs polje;
        polje.nazivNacina = QStringLiteral("Polje");
        polje.vrijednostNacina = stupac;
        // The form is owned here and destroyed at the end of each pass, so a repeated question
        // gets a newly created one.
        std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
            QStringLiteral("TfrmNeprofitnoPostavke"), this, polje));
        auto* d = qobject_cast<QDialog*>(w.get());
        if (!d)
            return {};
        framework::ShowModal(*d);
    }
}

void TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::Prikazi() {
    if (!ProvjeriPeriod())
        return;
    const QVariant od = dtpOdDatuma->Date(), doD = dtpDoDatuma->Date();
    // Calendar years are compared, not the length: 31.12.2010 to 1.1.2011 is refused, 1.1.2011 to
    // 31.12.2011 passes.
    if (od.toDate().year() != doD.toDate().year()) {
        framework::ShowMessage(QStringLiteral("Period mora biti unutar jedne godine."));
        dtpOdDatuma->setFocus();
        return;
    }
    const QString ziro =
        kontoPostavke(QStringLiteral("KontoZiroRacunaID"),
                      QStringLiteral("Nije definiran konto žiro računa.\r\nŽelite ga sada definirati?"));
    // An empty account ends the run before the second one is asked for.
    if (ziro.isEmpty())
        return;
    const QString blagajna =
        kontoPostavke(QStringLiteral("KontoBlagajneID"),
                      QStringLiteral("Nije definiran konto blagajne.\r\nŽelite ga sada definirati?"));
    if (blagajna.isEmpty())
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const izvjestaji::Filteri f = FilteriPerioda();
    izvjestaji::KnjigaPrihodaIRashoda knjiga(conn, ziro, blagajna);
    izvjestaji::Pokreni(conn, knjiga, f, this);
}

} // namespace ledger::neprofitno
