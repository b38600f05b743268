/*
 * Binds the operations on whole documents to the header/items forms and holds the combo box
 * helpers for their dialogs. Registration ties each operation name to a lambda that gets the
 * calling form and returns the operation's result. The advance invoice is worked out here: the
 * form is checked, the buyer's status is asked, the dialog makes the invoice, and only then is a
 * window chosen to show it. The combo helpers share one spelling of IDs, without braces and in
 * lower case, so filling, preselecting and reading back agree.
 */
#include "sales/dokumenti/OperacijeDokumenata.h"

#include "fiskal/StatusKupcaUsluge.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke.h"
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeRacunaZaPredujam.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKopirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje.h"

#include <QComboBox>

namespace sales::dokumenti {

namespace {

// Brings an ID to one spelling for comparison: a leading brace means the 36 characters of the GUID
// follow it, and these are taken without the closing brace. Text without a brace is only put in
// lower case.
QString bezZagrada(const QString& id) {
    return id.startsWith('{') ? id.mid(1, 36).toLower() : id.toLower();
}

// The advance invoice of the form's current document, after the buyer's status was asked; the
// form then shows the new document when its kind is among the form's kinds.
bool otvoriRacunZaPredujam(QWidget& forma) {
    // The operation needs a sales posting form whose header list is open and stands on a row with
    // an ID; otherwise it ends without a message.
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->IsEmpty() ||
        f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    // An advance comes from an offer, an order or a contract, never from an invoice: refused
    // before anything is asked.
    if (f->qFilter->Active() && !f->qFilter->IsEmpty() &&
        f->qFilter->FieldByName("Klasa").AsString() == QStringLiteral("Računi")) {
        framework::ShowMessage(QStringLiteral("Nije moguće generiranje predujma iz računa. "));
        return false;
    }
    const QString id = f->qZaglavlja->FieldByName("ID").AsString();
    fiskal::OdabirKupca kupac;
    try {
        kupac = fiskal::OdaberiStatusKupcaZaGeneriranje(id);
    } catch (const ado::EAbort&) {
        // EAbort is caught ahead of the general handler and passed on, so an abort reaches the
        // caller and no error message is shown for it.
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Način plaćanja] Greška: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // A blank payment kind ends the operation quietly, before the dialog is built.
    if (kupac.vrsta.trimmed().isEmpty())
        return false;
    ado::TADOConnection& conn = *f->qZaglavlja->Connection();
    QString noviID, vrsta, klasa;
    try {
        TfrmFakturiranjeGeneriranjeRacunaZaPredujam dijalog(f, conn);
        // The dialog takes its input through these fields, so they are set before FormShow is run
        // by hand and before the modal loop starts.
        dijalog.FFakturiranjeZaglavljaID = id;
        dijalog.FPoslovniPartner_KupacGradanin = kupac.gradanin;
        dijalog.FNacinPlacanja = kupac.vrsta;
        dijalog.FormShow();
        if (framework::ShowModal(dijalog) != QDialog::Accepted ||
            dijalog.FDokumentFakturiranjaID.trimmed().isEmpty())
            return false;
        // The results are copied out because the dialog is destroyed at the end of this block,
        // while the choice of window below still needs them.
        noviID = dijalog.FZaglavljeID;
        vrsta = dijalog.FDokumentFakturiranjaID;
        klasa = dijalog.FDokumentFakturiranjaKlasa;
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za generiranje predujma!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return false;
    }
    framework::Guard([&] {
        // A kind of this form: the list switches to it and stands on the new document. A cash
        // invoice comes to the open cash windows, or opens after its clerk signs in; another kind
        // opens in the window of its class.
        const bool gotovinski = klasa == QStringLiteral("Gotovinski računi");
        // Locate moves the filter query to the new kind, and findData is then asked with the ID as
        // that query spells it, since findData compares the text exactly. A kind that is not among
        // the form's kinds gives -1.
        const int i = gotovinski || !f->qFilter->Locate(QStringLiteral("ID"), vrsta)
                          ? -1
                          : f->cmbFilter->findData(f->qFilter->FieldByName("ID").AsString());
        if (i < 0) {
            PrikaziNastaliDokument(*f, noviID, gotovinski);
            return;
        }
        // The change handler runs after the index is set, and the document is looked for last, in
        // the list of the new kind.
        f->cmbFilter->setCurrentIndex(i);
        f->cmbFilterChange();
        f->qZaglavlja->Locate(QStringLiteral("ID"), noviID);
    });
    // An accepted dialog counts as success whichever window came to show the document, and also
    // when none did.
    return true;
}

} // namespace

// Entry 0 is an empty one, so "nothing chosen" can always be expressed. The IDs go in as entry
// data in the spelling of bezZagrada.
void PopuniPadajuci(QComboBox* cmb, ado::TADOConnection& conn, const QString& sql, const QString& odabrano,
                    const QList<framework::Vrijednost>& vrijednosti) {
    cmb->clear();
    cmb->addItem(QString(), QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qPadajuci"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // A value whose name does not occur in the statement is skipped, so one list of values can
    // serve several queries.
    for (const framework::Vrijednost& v : vrijednosti)
        if (ado::TParameter* p = q.Parameters.FindParam(v.first))
            p->SetValue(v.second);
    q.Open();
    for (; !q.Eof(); q.Next())
        cmb->addItem(q.Fields(1).AsString(), bezZagrada(q.Fields(0).AsString()));
    // An ID that is not listed falls back to the empty entry, without telling the caller.
    const int i = odabrano.isEmpty() ? -1 : cmb->findData(bezZagrada(odabrano));
    cmb->setCurrentIndex(i < 0 ? 0 : i);
}

// The ID comes back without braces and in lower case, as PopuniPadajuci stored it, which matters
// when it is compared with text from elsewhere.
QString OdabraniID(const QComboBox* cmb) {
    return cmb->currentData().toString();
}

QString PodatakSubjekta(const QString& kolona) {
    return framework::dokumentServisi().PodatakRadneOrganizacije(kolona);
}

void registrirajOperacijeDokumenata(framework::FormRegistry& registar) {
    // Only the storno uses the amount; the other operations share the signature and ignore it.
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

} // namespace sales::dokumenti
