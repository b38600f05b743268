/*
 * Two separate entry points work on the code-list window handed to them. One answers a key pressed
 * in the lines grid, the other installs handlers on the main dataset and adds a button to the
 * form. Both write through dataset fields, so a chosen partner or place belongs to the row being
 * edited and is posted with it.
 */
#include "masterdata/GrupePoslovnihPartnera.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmLookup.h"
#include "funkcije/Upiti.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace masterdata {

void GrupaPartneraTipka(TfrmSifarnik& f, int key) {
    // The lines must already be in an edit or insert state: the pick writes into the current line
    // and does not start an edit itself.
    if (key != Qt::Key_F8 || !f.qStavke || !f.grdStavke || !ado::InEditModes(f.qStavke->State()))
        return;
    ado::TField* stupac = f.grdStavke->SelectedField();
    // A column qualifies by its own field name or by its KeyFields, so a lookup column keyed on
    // the partner works like the ID column itself.
    if (!stupac || (stupac->FieldName().compare("PoslovniPartnerID", Qt::CaseInsensitive) != 0 &&
                    stupac->KeyFields.compare("PoslovniPartnerID", Qt::CaseInsensitive) != 0))
        return;
    // Every partner, whatever its status; the list starts at the name typed into the column.
    ado::TADOQuery partneri;
    partneri.SetConnection(f.qMain->Connection());
    partneri.SQL.SetText("SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, Telefon, "
                         "KontaktOsoba, Kupac, Dobavljac, Proizvodjac, Uvoznik, Prijevoznik, UgovorniPartner "
                         "FROM PoslovniPartneri ORDER BY Naziv1");
    partneri.Open();
    const QString trazi = f.grdStavke->GridSearch();
    if (!trazi.isEmpty())
        partneri.Locate("Naziv1", trazi, ado::TLocateOptions(ado::loCaseInsensitive | ado::loPartialKey));
    // LookupModul is shared by the lookups; the KPD pick leaves "KPD2025" in it, which must not
    // carry over to the partners.
    framework::LookupModul.clear();
    framework::TfrmLookup dlg(&f);
    dlg.setWindowTitle("Poslovni partneri");
    dlg.SetLookupDataSet(&partneri);
    if (framework::ShowModal(dlg) != QDialog::Accepted || partneri.IsEmpty())
        return;
    f.qStavke->FieldByName("PoslovniPartnerID").SetAsString(partneri.FieldByName("ID").AsString());
    f.grdStavke->SetGridSearch(QString());
    framework::PosaljiTipku(Qt::Key_Tab);
}

void GrupaPartneraDodaci(TfrmSifarnik& f) {
    // A post office chosen for the group writes its name into the place.
    f.qMain->AfterOpen = [&f](ado::TDataSet& d) {
        d.FieldByName("PostaID").OnChange = [&f](ado::TField& posta) {
            // Clearing the post office leaves the place as it stands.
            if (posta.IsNull())
                return;
            f.qMain->FieldByName("Mjesto").SetAsString(
                f.qMain->Connection()
                    ->ExecuteScalar("SELECT Naziv FROM Poste WHERE ID = " +
                                    funkcije::GuidLiteral(posta.AsString()))
                    .toString());
        };
    };
    // A form without the web field gets no button.
    if (QWidget* web = f.findChild<QWidget*>("edtWeb")) {
        auto* gumb = f.Row(web->parentWidget(), new QPushButton("Web"));
        gumb->setObjectName("btnWeb");
        gumb->setAutoDefault(false);
        framework::On(gumb, &QPushButton::clicked, &f, [&f] {
            const QString adresa = f.qMain->FieldByName("Web").AsString().trimmed();
            if (!adresa.isEmpty())
                QDesktopServices::openUrl(QUrl::fromUserInput(adresa));
        });
    }
}

} // namespace masterdata
