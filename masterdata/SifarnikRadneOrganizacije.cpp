/*
 * Replaces the register window's main query with one limited to a single RadnaOrganizacijaID. The
 * value is kept in ro_ and stamped on inserted rows as well, so a new row still matches the filter
 * when the list is read again.
 */
#include "masterdata/SifarnikRadneOrganizacije.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace masterdata {

TfrmSifarnikRadneOrganizacije::TfrmSifarnikRadneOrganizacije(QWidget* owner, const QString& modul,
                                                             const Sifarnik& opis, const QString& ro)
    : TfrmSifarnik(owner, modul, opis), ro_(ro) {
    // RadnaOrganizacijaID is selected too, since qMainAfterInsert reaches it through FieldByName
    // on this query's rows.
    QString stupci = QStringLiteral("ID");
    for (const Polje& p : opis.polja)
        stupci += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    qMain->SQL.SetText(QStringLiteral("SELECT ") + stupci + QStringLiteral(", RadnaOrganizacijaID FROM ") +
                       QString::fromLatin1(opis.tablica) + QStringLiteral(" WHERE RadnaOrganizacijaID = ") +
                       funkcije::KljucLiteral(ro_) + QStringLiteral(" ORDER BY ") +
                       QString::fromLatin1(opis.redoslijed));
}

void TfrmSifarnikRadneOrganizacije::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
}

} // namespace masterdata
