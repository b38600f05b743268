#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "goods/inventura/StavkeInventure.h"
#include "platform/ado/TField.h"

#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOQuery.h"
#include <QAction>
#include <QMenu>

#include <QUuid>

namespace goods::inventura {

namespace {

// The stock-taking documents of the stock units, in the user's stock period.
ProfilKnjizenja profilInventure() {
    ProfilKnjizenja p;
    p.klase = {QStringLiteral("Inventura")};
    p.postavke = QStringLiteral("SkladisnoPostavke");
    p.zadanaJedinica = QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Skladisno");
    p.sviDatumi = true;
    return p;
}

} // namespace

TfrmSkladisnoUnosInventurnogStanja::TfrmSkladisnoUnosInventurnogStanja(QWidget* owner, const QString& modul)
    : TfrmNabavaKnjizenje(owner, modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul,
                          QStringLiteral("Inventura"), profilInventure()) {
    setObjectName(QStringLiteral("frmSkladisnoUnosInventurnogStanja"));
    // No posting into the general ledger here; the menu updates the purchase prices instead.
    mnuKnjiziUFinancijsko->setEnabled(false);
    mnuAzurirajNabavneCijene = mnuKnjizi->addAction(QStringLiteral("Ažuriraj nabavne cijene"));
    mnuAzurirajNabavneCijene->setObjectName(QStringLiteral("mnuAzurirajNabavneCijene"));
    framework::On(mnuAzurirajNabavneCijene, &QAction::triggered, this,
                  [this] { mnuAzurirajNabavneCijeneClick(); });
}

bool TfrmSkladisnoUnosInventurnogStanja::mnuAzurirajNabavneCijeneClick() {
    if (ado::InEditModes(qZaglavlja->State()) || qStavke->IsEmpty() || qZaglavlja->IsEmpty())
        return false;
    AzurirajNabavneCijene(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString());
    qStavke->Requery();
    framework::ShowMessage(QStringLiteral("Ažuriranje nabavne cijene za izabrano zaglavlje je obavljeno."));
    return true;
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
    const auto nadji = [&] {
        for (qZaglavlja->First(); !qZaglavlja->Eof(); qZaglavlja->Next())
            if (QUuid(qZaglavlja->FieldByName("ID").AsString()) == QUuid(zaglavljeID))
                return true;
        return false;
    };
    if (nadji())
        return true;
    // A document of another stock unit than the one the list shows: the list turns to its unit.
    const QVariant jedinica = framework::Skalar(
        *qZaglavlja->Connection(),
        QStringLiteral("SELECT PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE ID = :id"),
        {{"id", Kljuc(zaglavljeID)}});
    const int i =
        jedinica.isNull()
            ? -1
            : cmbPoslovnaJedinica->findData(QUuid(jedinica.toString()).toString(QUuid::WithBraces).toUpper());
    if (i > 0 && i != cmbPoslovnaJedinica->currentIndex() && cmbPoslovnaJedinica->isEnabled()) {
        cmbPoslovnaJedinica->setCurrentIndex(i);
        cmbPoslovnaJedinicaChange();
        if (nadji())
            return true;
    }
    qZaglavlja->First();
    return false;
}

} // namespace goods::inventura
