/*
 * Runs the dialog that generates an internal receipt from one source document. On show it either
 * closes itself, when the source already has its generated document, or fills the Primka group
 * with an offer and proposes a number. Confirming checks the group, hands its data to the
 * generating function in nacin_, keeps the new ID in PrimkaID and opens the new document. The
 * dialog's flow is thus separate from the way of generating, which the caller passes in.
 */
#include "goods/skladiste/TfrmProizvodnjaGeneriranjeInternePrimke.h"

#include "documents/UslugeDokumenata.h"
#include "documents/Zajednicko.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "goods/skladiste/GeneriranjeIzSkladisnog.h"
#include "goods/skladiste/GrupaNovogDokumenta.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace goods::skladiste {

// Bundles what varies between ways of generating: the units query, the generating function and the
// heading of the failure message. The function builds its generator on each call, so nothing is
// kept between attempts.
NacinInternePrimke NacinInternePrimkeSkladista() {
    return {QString::fromLatin1(GeneriranjeIzSkladisnog::UpitJedinica),
            [](ado::TADOConnection& conn, const QString& izvorID, const NoviDokumentIzSkladisnog& z) {
                return GeneriranjeIzSkladisnog(conn, izvorID).GenerirajZaduzenje(z);
            },
            QStringLiteral("Greška, interna primka nije generirana.")};
}

TfrmProizvodnjaGeneriranjeInternePrimke::TfrmProizvodnjaGeneriranjeInternePrimke(QWidget* owner,
                                                                                 ado::TADOConnection& conn,
                                                                                 const QString& izvorID,
                                                                                 NacinInternePrimke nacin)
    : framework::TfrmInheritForm(owner), conn_(conn), izvorID_(izvorID), nacin_(std::move(nacin)) {
    SetCaption(QStringLiteral("Generiranje interne primke"));
    auto* l = new QVBoxLayout(this);
    // Reads the query from nacin_, since the parameter nacin has already been moved from in the
    // initialiser list.
    Primka = new GrupaNovogDokumenta(
        *this, conn, QStringLiteral("Interna primka:"), QString(), nacin_.upitJedinica,
        QString::fromLatin1(GeneriranjeIzSkladisnog::UpitUlaznihDokumenata), false);
    l->addWidget(Primka);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    btnPrikazi->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // Qt emits textEdited for the user's typing but not for setText, so only a typed date comes
    // this way; FormShow proposes the first number itself.
    framework::On(Primka->dtpDatum, &QLineEdit::textEdited, this, [this] { dtpDatumKeyUp(); });
}

void TfrmProizvodnjaGeneriranjeInternePrimke::FormShow() {
    framework::TfrmInheritForm::FormShow();
    const QString poruka = PorukaNapravljenogDokumenta(conn_, izvorID_);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        VecGeneriran = true;
        // The source is given status "O" here too, so one whose document already exists does not
        // keep its earlier status.
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("O"));
        // The zero timer puts reject off until control is back in the event loop, as the form is
        // still being shown at this point.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    const PonudaIzSkladisnog ponuda = GeneriranjeIzSkladisnog(conn_, izvorID_).PonudaInternePrimke();
    if (!ponuda.postoji)
        return;
    // The flag stays up while the fields are filled one by one; the number is proposed once, after
    // it is cleared, when date, unit and kind are all in place.
    Primka->punjenje = true;
    Primka->Otvori(ponuda.radnaOrganizacijaID);
    Primka->dtpDatum->SetDate(ponuda.datum);
    Primka->PoslovniPartner.Postavi(ponuda.partnerID);
    Primka->PoslovnaJedinica.Postavi(ponuda.jedinicaZaduzenja);
    Primka->Dokument.Postavi(ponuda.dokumentZaduzenja);
    Primka->punjenje = false;
    PredloziBrojPrimke();
}

void TfrmProizvodnjaGeneriranjeInternePrimke::PredloziBrojPrimke() {
    Primka->PodesiBroj();
}

void TfrmProizvodnjaGeneriranjeInternePrimke::dtpDatumKeyUp() {
    // A half-typed date is no valid date, so the proposed number stays as it is until the date can
    // be read.
    if (Primka->dtpDatum->DateValid())
        PredloziBrojPrimke();
}

void TfrmProizvodnjaGeneriranjeInternePrimke::btnPrikaziClick() {
    if (!Primka->Ispravna())
        return;
    framework::HourglassCursor();
    GeneriraniDokumenti r;
    try {
        r = nacin_.generiraj(conn_, izvorID_, Primka->Podaci());
    } catch (const EGeneriranjeOdbijeno& e) {
        framework::NormalCursor();
        framework::ShowMessage(e.poruka);
        // Made meanwhile from another workstation: the source is processed all the same.
        if (!PorukaNapravljenogDokumenta(conn_, izvorID_).isEmpty())
            framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"),
                                                             izvorID_, QStringLiteral("O"));
        return;
    } catch (const EDokumentNijeGeneriran& e) {
        framework::NormalCursor();
        framework::ShowMessage(nacin_.greska + QStringLiteral("\r\n\r\n") + e.greska);
        return;
    }
    framework::NormalCursor();
    PrimkaID = r.zaduzenjeID;
    // These messages do not stop anything: the receipt already exists, and each listed item gets
    // its own message.
    for (const QString& roba : r.bezNabavneCijene)
        framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
    documents::uslugeDokumenata().OtvoriDokumentUFormiKlase(conn_, PrimkaID);
    done(framework::mrOk);
}

} // namespace goods::skladiste
