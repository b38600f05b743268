/*
 * Adapts the general warehouse posting form to orders sent to a supplier. A profile passed to the
 * base constructor selects the document class and settings, and the overrides then narrow what the
 * base offers: no ledger posting, no price columns, its own printout and its own sales document
 * action. sakrijCijene is applied again after the form is shown, after the document kind changes
 * and after a header is inserted, each time following the base's own step. The delivery date is
 * set from the document date on insert and when the date edit is left.
 */
#include "goods/nabava/TfrmNabavaNarudzbenicaDobavljacu.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "goods/nabava/NapredakNabave.h"
#include "goods/nabava/NarudzbenicaDobavljacu.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"

#include <QAction>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace goods::nabava {

namespace {

// A free function, because the profile is needed as a base constructor argument, before any member
// of the form exists.
goods::skladiste::ProfilKnjizenja profilNarudzbenica() {
    goods::skladiste::ProfilKnjizenja p;
    p.klase = {QString::fromUtf8(kKlasaNarudzbenica)};
    p.postavke = QStringLiteral("NabavaPostavke");
    p.zadanaJedinica = QStringLiteral("NabavaDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Nabava");
    // Orders stay open across periods: the list is not kept to the purchasing period.
    p.sviDatumi = true;
    return p;
}

} // namespace

TfrmNabavaNarudzbenicaDobavljacu::TfrmNabavaNarudzbenicaDobavljacu(QWidget* owner, const QString& modul,
                                                                   const QString& vrijednostFiltera)
    : TfrmSkladisnoKnjizenje(owner, modul, vrijednostFiltera, profilNarudzbenica()) {
    setObjectName(QStringLiteral("frmNabavaNarudzbenicaDobavljacu"));
    SetCaption(modul + QStringLiteral(" - Narudžbenica dobavljaču"));
    mnuKnjiziUFinancijsko->setEnabled(false);
    mnuKnjiziUFinancijsko->setVisible(false);
    mnuGenerirajInternuPrimku->setVisible(false);
    // Removes every connection to the action's triggered signal, so only the order's handler runs.
    // The new connection has to come after this line, or it would be removed as well.
    QObject::disconnect(mnuGenerirajDokumentProdaje, &QAction::triggered, nullptr, nullptr);
    On(mnuGenerirajDokumentProdaje, &QAction::triggered, this,
       [this] { mnuGenerirajDokumentProdajeNarudzbeClick(); });
    // Leaving the date of a header being edited: the delivery date follows it.
    On(meDatum, &framework::TKWDateEdit::exited, this, [this] {
        // Leaving the date edit while only browsing must not write to the record.
        if (!ado::InEditModes(qZaglavlja->State()))
            return;
        qZaglavlja->FieldByName("DatumDopreme").SetValue(qZaglavlja->FieldByName("Datum").Value());
        meDatumDopreme->PrikaziPolje();
    });
}

// Checks that at least one document kind exists for the class before the base loads anything. With
// none, the user gets the message and the base's FormShow is skipped.
void TfrmNabavaNarudzbenicaDobavljacu::FormShow() {
    const qlonglong vrsta = BrojVrstaNarudzbenica(*qZaglavlja->Connection());
    if (vrsta == 0) {
        framework::ShowMessage(QStringLiteral("Prvo morate definirati dokumente za klasu dokumenata "
                                              "\"Narudžbenice dobavljaču\"."));
        // The close is queued so that the current show handling returns first.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    {
        // The block limits the progress object to the base's loading; it is gone before the
        // columns are adjusted.
        NapredakNabave napredak(QStringLiteral("Knjiženje - Narudžbenica dobavljaču"),
                                QStringLiteral("Dohvat podataka u tijeku..."));
        TfrmSkladisnoKnjizenje::FormShow();
    }
    sakrijCijene();
    // The caption belongs to the form layout, so it is looked up through the field's row. If the
    // layout or label is of another type, the caption simply stays as it was.
    if (auto* redovi = qobject_cast<QFormLayout*>(leMjestoTroska->parentWidget()->layout()))
        if (auto* l = qobject_cast<QLabel*>(redovi->labelForField(leMjestoTroska)))
            l->setText(QStringLiteral("Mje. (prof. cent.):"));
}

// Safe to repeat, since it only sets bindings and visibility. Columns are touched only on an open
// dataset, and the price and invoice columns are looked up with FindField, so one that the query
// does not return is skipped.
void TfrmNabavaNarudzbenicaDobavljacu::sakrijCijene() {
    // The ordered quantity is the input quantity, unless the kind is marked as an output one.
    if (!izlazni()) {
        dbeKolicina->SetDataField(QStringLiteral("UlaznaKolicina"));
        if (qStavke->Active()) {
            qStavke->FieldByName("UlaznaKolicina").SetDisplayLabel(QStringLiteral("Količina"));
            qStavke->FieldByName("UlaznaKolicina").SetVisible(true);
            qStavke->FieldByName("IzlaznaKolicina").SetVisible(false);
        }
    }
    pnlUlazniBrojke->setVisible(false);
    if (pnlUlazniDokument)
        pnlUlazniDokument->setVisible(false);
    if (qStavke->Active())
        for (const char* f : {"UlaznaCijena", "UlazniRabatPosto", "UlaznaNabavnaCijenaIznos",
                              "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos"})
            if (ado::TField* p = qStavke->FindField(QLatin1String(f)))
                p->SetVisible(false);
    if (qZaglavlja->Active())
        for (const char* f : {"UlazniDokumentBroj", "UlazniDokumentDatum", "URUkupniIznos"})
            if (ado::TField* p = qZaglavlja->FindField(QLatin1String(f)))
                p->SetVisible(false);
}

// The new kind may differ in izlazni(), so the quantity binding is decided again after the base
// has switched.
void TfrmNabavaNarudzbenicaDobavljacu::cmbFilterChange() {
    TfrmSkladisnoKnjizenje::cmbFilterChange();
    sakrijCijene();
}

// The base handler runs first, so a document date it fills in is the one copied to the delivery
// date.
void TfrmNabavaNarudzbenicaDobavljacu::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmSkladisnoKnjizenje::qZaglavljaAfterInsert(d);
    // The delivery date follows the document date.
    d.FieldByName("DatumDopreme").SetValue(d.FieldByName("Datum").Value());
    meDatumDopreme->PrikaziPolje();
    sakrijCijene();
}

// The qualified call goes past the direct base, TfrmSkladisnoKnjizenje, so nothing that class adds
// to this button runs for an order.
void TfrmNabavaNarudzbenicaDobavljacu::btnKnjiziClick() {
    // Closing only: an order is never posted into the ledger.
    TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// Left empty so that the base's ledger posting does not run even if the handler is called with the
// menu item hidden.
void TfrmNabavaNarudzbenicaDobavljacu::mnuKnjiziUFinancijskoClick() {}

void TfrmNabavaNarudzbenicaDobavljacu::btnPregledClick() {
    btnZaglavljaIspisiClick();
}

// Preview and print share this path. The right is checked first, and an order without an ID, or an
// empty list, produces no report.
void TfrmNabavaNarudzbenicaDobavljacu::btnZaglavljaIspisiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Nabava"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->FieldByName("ID").IsNull())
        return;
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    // The report calls depend on their order: begin, page head, order body, closing tags, and only
    // then RepEnd, which may return no window.
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nabava - ") + naziv);
    QString email;
    IspisiNarudzbenicuDobavljacu(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(), naziv,
                                 1, email, QDir(shell::PutanjaPrograma()).filePath(QStringLiteral("Logo")));
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    if (framework::izvjestaj::TfrmIzvjestaj* w = framework::izvjestaj::RepEnd(this, false)) {
        w->FFooter = QStringLiteral(" ");
        w->FMarginTop = w->FMarginBottom = QStringLiteral("0.39370");
        // The address was filled in by IspisiNarudzbenicuDobavljacu while it wrote the order, so
        // it is available only after that call.
        w->FDefaultEmail = email;
    }
}

void TfrmNabavaNarudzbenicaDobavljacu::mnuGenerirajDokumentProdajeNarudzbeClick() {
    GenerirajDokumentProdaje(*this);
}

} // namespace goods::nabava
