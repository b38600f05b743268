/*
 * Opens dialogs for the current item of a stock form, which both functions read from the form's
 * qStavke dataset. One runs a dialog found by name in the form registry, while the other runs its
 * own query and shows the result in a modal window.
 */
#include "goods/nabava/DijaloziStavke.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/TfrmNabavaPregledPozicija.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

bool OtvoriDijalogStavke(goods::skladiste::TfrmSkladisnoKnjizenje& forma, const QString& dijalog) {
    if (ado::InEditModes(forma.qStavke->State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return false;
    }
    // A closed or empty dataset ends quietly, unlike the two refusals with a message.
    if (!forma.qStavke->Active() || forma.qStavke->IsEmpty())
        return false;
    auto& registar = framework::FormRegistry::instance();
    if (!registar.hasDocumentDialog(dijalog)) {
        framework::ShowMessage(QStringLiteral("Dijalog \"") + dijalog +
                               QStringLiteral("\" nije dostupan u programu."));
        return false;
    }
    return registar.runDocumentDialog(dijalog, forma, 0);
}

void PregledPozicijaStavke(goods::skladiste::TfrmSkladisnoKnjizenje& forma,
                           const QString& radnaOrganizacijaID) {
    ado::TDataSet& s = *forma.qStavke;
    // Without a current item the window still opens: the goods, name and quantity are passed as
    // empty texts.
    const bool ima = s.Active() && !s.IsEmpty();
    ado::TADOQuery q(nullptr, QStringLiteral("qPregledPozicija"));
    q.SetConnection(forma.qStavke->Connection());
    q.SQL.SetText(documents::SqlPregledaPozicija());
    q.Parameters.ParamByName("roba").SetValue(
        documents::GuidParametar(ima ? s.FieldByName("RobaID").AsString() : QString()), ado::ftGuid);
    q.Parameters.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacijaID), ado::ftGuid);
    q.Open();
    // Declared after `q`, so the window is destroyed before the query it was given.
    documents::TfrmNabavaPregledPozicija d(q, &forma);
    d.PostaviStavku(ima ? s.FieldByName("RobaNaziv").AsString() : QString(),
                    ima ? s.FieldByName("UlaznaKolicina").AsString() : QString());
    framework::ShowModal(d);
}

} // namespace goods::nabava
