#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"

#include "framework/Poruke.h"
#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

namespace goods::inventura {

TfrmSkladisnoUnosInventurnogStanja::TfrmSkladisnoUnosInventurnogStanja(QWidget* owner, const QString& modul)
    : TfrmNabavaKnjizenje(owner, modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul,
                          QStringLiteral("Inventura")) {
    setObjectName(QStringLiteral("frmSkladisnoUnosInventurnogStanja"));
}

void TfrmSkladisnoUnosInventurnogStanja::FormShow() {
    TfrmNabavaKnjizenje::FormShow();
    if (VrstaInventure(*qZaglavlja->Connection()).isEmpty()) {
        framework::WarningBox(QStringLiteral(
            "Ne postoji dokument pod nazivom Inventura.\r\nPrvo ažurirajte dokumente u matičnim podacima."));
        return;
    }
    postaviVrstuDokumenta(QStringLiteral("Klasa = 'Inventura'"), QStringLiteral("Inventura"), QString());
}

bool TfrmSkladisnoUnosInventurnogStanja::PrikaziDokument(const QString& zaglavljeID) {
    for (qZaglavlja->First(); !qZaglavlja->Eof(); qZaglavlja->Next())
        if (QUuid(qZaglavlja->FieldByName("ID").AsString()) == QUuid(zaglavljeID))
            return true;
    qZaglavlja->First();
    return false;
}

} // namespace goods::inventura
