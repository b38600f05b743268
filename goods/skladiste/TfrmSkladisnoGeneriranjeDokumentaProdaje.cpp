/*
 * Runs the dialog that makes a charge document and a sales document from one stock document. Two
 * equal groups of edits, Z for the charge and P for the sale, are filled on showing from an offer
 * worked out for the source, and the dates typed in them drive the numbers and the due date.
 * Confirming checks both groups and hands their data to one generating call; its exceptions become
 * messages that leave the dialog open for another try. On success the new IDs are kept for the
 * caller and the dialog ends with mrOk.
 */
#include "goods/skladiste/TfrmSkladisnoGeneriranjeDokumentaProdaje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/UslugeDokumenata.h"
#include "documents/Zajednicko.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "goods/skladiste/GeneriranjeIzSkladisnog.h"
#include "goods/skladiste/GrupaNovogDokumenta.h"
#include "platform/ado/TADOQuery.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace goods::skladiste {

namespace {

// Ne postoje ... pod zadanim uvjetima! with the list's statement and filter.
void prijaviPraznuListu(const QString& dokumenti, const ado::TADOQuery& q) {
    // The statement and the filter go into the message so that an empty list can be traced to its
    // conditions.
    framework::ShowMessage(
        QStringLiteral("Ne postoje dokumenti %1 pod zadanim uvjetima!\r\n\r\nSQL: ").arg(dokumenti) +
        q.SQL.Text() + QStringLiteral("\r\nFilter: ") + q.Filter());
}

// Classes whose charge document is opened in its own form after generating; any other class is
// made without being opened.
bool klasaSkladisna(const QString& klasa) {
    return QStringList{QStringLiteral("Primke"), QStringLiteral("Izdatnice"),
                       QStringLiteral("Inventurne primke"), QStringLiteral("Inventurne izdatnice")}
        .contains(klasa);
}

} // namespace

TfrmSkladisnoGeneriranjeDokumentaProdaje::TfrmSkladisnoGeneriranjeDokumentaProdaje(QWidget* owner,
                                                                                   ado::TADOConnection& conn,
                                                                                   const QString& izvorID)
    : framework::TfrmInheritForm(owner), conn_(conn), izvorID_(izvorID) {
    SetCaption(QStringLiteral("Skladišno - Generiranje dokumenta prodaje"));
    auto* l = new QVBoxLayout(this);
    P = new GrupaNovogDokumenta(*this, conn, QStringLiteral("Dokument prodaje:"), QStringLiteral("P"),
                                QString::fromUtf8(GeneriranjeIzSkladisnog::UpitJedinica),
                                QString::fromUtf8(GeneriranjeIzSkladisnog::UpitDokumenataProdaje), true);
    Z = new GrupaNovogDokumenta(*this, conn, QStringLiteral("Dokument zaduženja:"), QStringLiteral("Z"),
                                QString::fromUtf8(GeneriranjeIzSkladisnog::UpitJedinicaZaduzenja),
                                QString::fromUtf8(GeneriranjeIzSkladisnog::UpitDokumenataZaduzenja), false);
    l->addWidget(P);
    l->addWidget(Z);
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
    // The charge date leads: the sales date and due date follow it, the sales number does not.
    framework::On(Z->dtpDatum, &QLineEdit::textEdited, this, [this] {
        // A half-typed date is ignored, so numbers are not proposed for it. Setting the sales date
        // from code does not raise textEdited, so the sales handler below stays quiet and the due
        // date has to be set here explicitly.
        if (!Z->dtpDatum->DateValid())
            return;
        PodesiBrojZ();
        P->dtpDatum->SetDate(Z->dtpDatum->Date());
        postaviValutu();
    });
    framework::On(P->dtpDatum, &QLineEdit::textEdited, this, [this] {
        if (!P->dtpDatum->DateValid())
            return;
        PodesiBrojP();
        postaviValutu();
    });
}

// Due date is the sales date plus the payment term: with a term of 15 days a sale on 10 March
// falls due on 25 March.
void TfrmSkladisnoGeneriranjeDokumentaProdaje::postaviValutu() {
    P->dtpValuta->SetDate(P->dtpDatum->Date().toDate().addDays(rokPlacanja_));
}

// The groups are filled in a fixed order: lists opened for the entity, then date and partner, then
// units and kinds, and the numbers last, since they are proposed for what has been chosen by then.
void TfrmSkladisnoGeneriranjeDokumentaProdaje::FormShow() {
    framework::TfrmInheritForm::FormShow();
    const QString poruka = PorukaNapravljenogDokumenta(conn_, izvorID_);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        VecGeneriran = true;
        // The source's status is set here too, so a document that already has its successors does
        // not stay in its former status.
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("O"));
        // Closing is queued, not done at once, because the dialog is still being shown; it takes
        // effect when the event loop runs next. The rest of this method therefore still runs, and
        // the test of VecGeneriran below keeps further messages and number proposals out.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    const PonudaIzSkladisnog ponuda = GeneriranjeIzSkladisnog(conn_, izvorID_).PonudaProdaje();
    if (!ponuda.postoji)
        return;
    ro_ = ponuda.radnaOrganizacijaID;
    rokPlacanja_ = ponuda.rokPlacanja;
    for (GrupaNovogDokumenta* g : {Z, P}) {
        // Both groups are marked as being filled until all values are in; the mark is taken off
        // before the numbers are proposed.
        g->punjenje = true;
        g->Otvori(ro_);
        g->dtpDatum->SetDate(ponuda.datum);
        g->PoslovniPartner.Postavi(ponuda.partnerID);
    }
    Z->PoslovnaJedinica.Postavi(ponuda.jedinicaZaduzenja);
    Z->Dokument.Postavi(ponuda.dokumentZaduzenja);
    postaviValutu();
    P->PoslovnaJedinica.Postavi(ponuda.jedinicaProdaje);
    const QString dokP = ponuda.dokumentProdaje;
    // The offered sales kind is used when there is one and the list has it. Otherwise the kind
    // named Računi is looked for, and failing that the first of the list is shown.
    if (dokP.isEmpty() || !P->Dokument.Postavi(dokP)) {
        if (!P->qDokumentiFakturiranja->Locate(QStringLiteral("Naziv"), QStringLiteral("Računi")))
            P->qDokumentiFakturiranja->First();
        P->Dokument.Prikazi();
    }
    Z->punjenje = P->punjenje = false;
    if (VecGeneriran)
        return;
    if (Z->qDokumentiFakturiranja->IsEmpty())
        prijaviPraznuListu(QStringLiteral("zaduženja"), *Z->qDokumentiFakturiranja);
    if (P->qDokumentiFakturiranja->IsEmpty())
        prijaviPraznuListu(QStringLiteral("prodaje"), *P->qDokumentiFakturiranja);
    PodesiBrojZ();
    PodesiBrojP();
}

void TfrmSkladisnoGeneriranjeDokumentaProdaje::PodesiBrojP() {
    P->PodesiBroj();
}

void TfrmSkladisnoGeneriranjeDokumentaProdaje::PodesiBrojZ() {
    Z->PodesiBroj();
}

// The charge group is checked before the sales group, and nothing is written until both pass.
void TfrmSkladisnoGeneriranjeDokumentaProdaje::btnPrikaziClick() {
    if (!Z->Ispravna() || !P->Ispravna())
        return;
    framework::HourglassCursor();
    GeneriraniDokumenti r;
    try {
        // One call makes both documents. A refusal carries its own message; a failed write tells
        // by its flag which of the two documents it was, and the database's text follows.
        r = GeneriranjeIzSkladisnog(conn_, izvorID_).GenerirajZaduzenjeIProdaju(Z->Podaci(), P->Podaci());
    } catch (const EGeneriranjeOdbijeno& e) {
        framework::NormalCursor();
        framework::ShowMessage(e.poruka);
        return;
    } catch (const EDokumentNijeGeneriran& e) {
        framework::NormalCursor();
        framework::ShowMessage((e.prodaja ? QStringLiteral("Greška, dokument prodaje nije generiran.")
                                          : QStringLiteral("Greška, dokument zaduženja nije generiran.")) +
                               QStringLiteral("\r\n\r\n") + e.greska);
        return;
    }
    framework::NormalCursor();
    ZaduzenjeID = r.zaduzenjeID;
    ProdajaID = r.prodajaID;
    // Goods without a purchase price do not stop the generating; they are reported one by one
    // after the documents exist.
    for (const QString& roba : r.bezNabavneCijene)
        framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
    if (klasaSkladisna(Z->qDokumentiFakturiranja->FieldByName(QStringLiteral("Klasa")).AsString()))
        documents::uslugeDokumenata().OtvoriDokumentUFormiKlase(conn_, ZaduzenjeID);
    done(framework::mrOk);
}

} // namespace goods::skladiste
