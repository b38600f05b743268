#include "sales/dokumenti/OperacijeDokumenata.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke.h"
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeRacunaZaPredujam.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKopirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje.h"

#include <QComboBox>

namespace sales {

namespace {

QString bezZagrada(const QString& id) {
    return id.startsWith('{') ? id.mid(1, 36).toLower() : id.toLower();
}

// The advance invoice of the form's current document; the form then shows it.
bool otvoriRacunZaPredujam(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    ado::TADOConnection& conn = *f->qZaglavlja->Connection();
    TfrmFakturiranjeGeneriranjeRacunaZaPredujam dijalog(f, conn);
    dijalog.FFakturiranjeZaglavljaID = f->qZaglavlja->FieldByName("ID").AsString();
    dijalog.FNacinPlacanja =
        framework::Skalar(
            conn,
            "SELECT n.Naziv FROM FakturiranjeZaglavlja z JOIN FakturiranjeNaciniPlacanja n ON n.ID = "
            "z.NacinPlacanjaID WHERE z.ID = :id",
            {{"id", dijalog.FFakturiranjeZaglavljaID}})
            .toString();
    dijalog.FormShow();
    if (framework::ShowModal(dijalog) != QDialog::Accepted)
        return false;
    framework::Guard([&] {
        f->qZaglavlja->Requery();
        f->qZaglavlja->Locate(QStringLiteral("ID"), dijalog.FZaglavljeID);
    });
    return true;
}

} // namespace

void PopuniPadajuci(QComboBox* cmb, ado::TADOConnection& conn, const QString& sql, const QString& odabrano,
                    const QList<framework::Vrijednost>& vrijednosti) {
    cmb->clear();
    cmb->addItem(QString(), QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qPadajuci"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const framework::Vrijednost& v : vrijednosti)
        if (ado::TParameter* p = q.Parameters.FindParam(v.first))
            p->SetValue(v.second);
    q.Open();
    for (; !q.Eof(); q.Next())
        cmb->addItem(q.Fields(1).AsString(), bezZagrada(q.Fields(0).AsString()));
    const int i = odabrano.isEmpty() ? -1 : cmb->findData(bezZagrada(odabrano));
    cmb->setCurrentIndex(i < 0 ? 0 : i);
}

QString OdabraniID(const QComboBox* cmb) {
    return cmb->currentData().toString();
}

QString PodatakSubjekta(const QString& kolona) {
    return framework::dokumentServisi().PodatakRadneOrganizacije(kolona);
}

void registrirajOperacijeDokumenata(framework::FormRegistry& registar) {
    registar.registerDocumentDialog("StornirajDokument", [](QWidget& forma, double iznos) {
        return OtvoriStornoDokumenta(forma, iznos);
    });
    registar.registerDocumentDialog("KopirajDokument",
                                    [](QWidget& forma, double) { return OtvoriKopiranjeDokumenta(forma); });
    registar.registerDocumentDialog("StornirajIGenerirajDokumentProdaje", [](QWidget& forma, double) {
        return OtvoriStornoIGeneriranjeProdaje(forma);
    });
    registar.registerDocumentDialog("RacunZaPredujam",
                                    [](QWidget& forma, double) { return otvoriRacunZaPredujam(forma); });
    registar.registerDocumentDialog("DokumentIzlazaIzXml",
                                    [](QWidget& forma, double) { return OtvoriDokumentIzlazaIzXml(forma); });
    registar.registerDocumentDialog(
        "PreracunZbogKorekcije", [](QWidget& forma, double) { return OtvoriPreracunZbogKorekcije(forma); });
}

} // namespace sales
