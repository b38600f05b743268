/*
 * Collects the data of a charge document for one source document and hands them to
 * GeneriranjeZaduzenjaIzSastavnica for writing. FormShow has to run first: it reads the source,
 * stores its organisation and units in the private fields and fills the input group with the
 * defaults of the source's kind. The confirm button then checks the input, builds the request from
 * those fields and the user's choices, and after a success may go on to the sales document. An
 * earlier charge document or missing settings make the dialog close itself right after opening.
 */
#include "goods/proizvodnja/TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica.h"

#include "documents/Zajednicko.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"
#include "goods/skladiste/GrupaNovogDokumenta.h"
#include "platform/ado/TADOQuery.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace goods::proizvodnja {

// Builds and connects the controls; the values of the source document are put in later by
// FormShow.
TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::
    TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica(QWidget* owner, ado::TADOConnection& conn,
                                                                   const QString& izvorID)
    : framework::TfrmInheritForm(owner), conn_(conn), izvorID_(izvorID) {
    SetCaption(QStringLiteral("Generiranje dokumenta zaduženja temeljem sastavnica"));
    auto* l = new QVBoxLayout(this);
    // The first statement lists the units of organisation :ro that are not marked inactive, an
    // empty mark counting as active. The second lists input document kinds.
    Zaduzenje = new goods::skladiste::GrupaNovogDokumenta(
        *this, conn, QStringLiteral("Za generiranje dokumenta zaduženja temeljem sastavnica:"),
        QStringLiteral("Zad"),
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
            "CAST(:ro AS uuid) AND ISNULL(StatusNijeAktivna, 0) <> 1 ORDER BY Naziv"),
        QStringLiteral("SELECT d.ID, d.Oznaka, d.Naziv FROM FakturiranjeDokumenti d WHERE d.Ulazni = 1 ORDER "
                       "BY d.Naziv"),
        false);
    l->addWidget(Zaduzenje);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    pnlDolje = new QWidget(this);
    pnlDolje->setObjectName(QStringLiteral("pnlDolje"));
    pnlDolje->setFixedHeight(6);
    // A plain QWidget has no clicked signal, so its mouse events are caught through eventFilter.
    pnlDolje->installEventFilter(this);
    l->addWidget(pnlDolje);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // textEdited comes from typing and not from a date set by code, so filling the form does not
    // start a proposal here. A half-typed date is passed over and the number stays as it was.
    framework::On(Zaduzenje->dtpDatum, &QLineEdit::textEdited, this, [this] {
        if (Zaduzenje->dtpDatum->DateValid())
            PredloziBrojZaduzenja();
    });
}

// The click is noticed but not consumed: the event still goes to the base class, whose answer is
// returned.
bool TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlDolje && e->type() == QEvent::MouseButtonRelease)
        pnlDoljeClick();
    return framework::TfrmInheritForm::eventFilter(o, e);
}

void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::pnlDoljeClick() {
    // The flag holds for one run, since btnPrikaziClick clears it after copying the statement.
    prikaziSqlText = true;
    framework::ShowMessage(QStringLiteral("Prikaz upita aktiviran."));
}

// PodesiBroj goes first and the 0 is written over its result when the unit, the kind or a valid
// date is lacking. A 0 is refused at confirmation, so the dialog cannot be confirmed with a number
// proposed from incomplete data.
void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::PredloziBrojZaduzenja() {
    Zaduzenje->PodesiBroj();
    if (Zaduzenje->PoslovnaJedinica.Prazan() || Zaduzenje->Dokument.Prazan() ||
        !Zaduzenje->dtpDatum->DateValid())
        Zaduzenje->edtBroj->setText(QStringLiteral("0"));
}

void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::FormShow() {
    framework::TfrmInheritForm::FormShow();
    const GeneriranjeZaduzenjaIzSastavnica g(conn_);
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    // The source's header is joined with its document kind, which holds the default unit and kind
    // of the new document.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.RadnaOrganizacijaID, z.Datum, z.PoslovniPartnerID, z.PoslovnaJedinicaID, "
        "d.GeneriranjeNovogDokumentaDefPoslovnaJedinicaID AS DefPJ, d.GeneriranjeNovogDokumentaDefDokumentID "
        "AS "
        "DefDok FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(izvorID_);
    q.Open();
    // Without a source row there are no defaults to offer, and the input group stays unfilled.
    if (q.IsEmpty())
        return;
    ro_ = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    zapisnikPJ_ = q.FieldByName(QStringLiteral("DefPJ")).AsString();
    sastavnicePJ_ = q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
    // A non-empty text means that the source already has a charge document. Its status is then set
    // to "O" at once, although the dialog is going to close.
    QString poruka = g.PostojeceZaduzenje(izvorID_);
    if (!poruka.isEmpty())
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("O"));
    // Missing settings are added to the same text, so the user gets them in one message together
    // with the notice of an earlier document.
    if (zapisnikPJ_.isEmpty())
        poruka +=
            QStringLiteral("\r\nZa ovaj dokument nije definirana poslovna jedinica zaduženja\r\n[Matični "
                           "podaci -> Dokumenti -> Nabava -> Gen.novog dok kod internih prijenosnica -> "
                           "Poslovna jedinica]\r\n");
    if (q.FieldByName(QStringLiteral("DefDok")).AsString().isEmpty())
        poruka +=
            QStringLiteral("\r\nZa ovaj dokument nije definiran dokument zaduženja\r\n[Matični podaci -> "
                           "Dokumenti -> Nabava -> Gen.novog dok kod internih prijenosnica -> Dokument]\r\n");
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        Zatvara = true;
        // The dialog is still being shown at this point, so the rejection is queued and runs when
        // control is back in the event loop. The rest of the method still executes, and Zatvara
        // tells the opener why the dialog ended.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    Zaduzenje->punjenje = true;
    Zaduzenje->Otvori(ro_);
    Zaduzenje->dtpDatum->SetDate(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date());
    Zaduzenje->PoslovniPartner.Postavi(
        documents::ID(q.FieldByName(QStringLiteral("PoslovniPartnerID")).Value()));
    Zaduzenje->PoslovnaJedinica.Postavi(documents::ID(q.FieldByName(QStringLiteral("DefPJ")).Value()));
    Zaduzenje->Dokument.Postavi(documents::ID(q.FieldByName(QStringLiteral("DefDok")).Value()));
    Zaduzenje->punjenje = false;
    // The number is proposed last because it depends on the unit, the kind and the date being in
    // place; called earlier, it would end as 0.
    PredloziBrojZaduzenja();
}

// All faults of the input are gathered into one message, and nothing is written while there is
// one.
void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica::btnPrikaziClick() {
    QString greske;
    if (!Zaduzenje->dtpDatum->DateValid())
        greske += QStringLiteral("- Neispravan datum zaduženja.\r\n");
    if (Zaduzenje->PoslovnaJedinica.Prazan())
        greske += QStringLiteral("- Nije izabrana poslovna jedinica zaduženja.\r\n");
    if (Zaduzenje->Dokument.Prazan())
        greske += QStringLiteral("- Nije izabran dokument zaduženja.\r\n");
    if (Zaduzenje->PoslovniPartner.Prazan())
        greske += QStringLiteral("- Nije izabran poslovni partner zaduženja.\r\n");
    bool cijeli = false;
    // toInt reports failure for text such as "12a" or an empty field, while " 12 " passes after
    // trimming. Zero and negative numbers are refused too.
    const int broj = Zaduzenje->edtBroj->text().trimmed().toInt(&cijeli);
    if (!cijeli || broj <= 0)
        greske += QStringLiteral("- Neispravan broj zaduženja.\r\n");
    if (!greske.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Neispravni ulazni podaci:\r\n") + greske);
        return;
    }
    // Three units go into the request and may differ: the default unit of the source's kind, the
    // source's own unit, and the unit chosen in the dialog, which serves both for the new document
    // and for the sales price list.
    ZahtjevZaduzenja z;
    z.zapisnikID = izvorID_;
    z.zapisnikPJID = zapisnikPJ_;
    z.sastavnicePJID = sastavnicePJ_;
    z.prodCjenikPJID = Zaduzenje->PoslovnaJedinica.ID();
    z.ulazni = filterDokumentUlazni;
    z.poslovnaJedinicaID = Zaduzenje->PoslovnaJedinica.ID();
    z.dokumentID = Zaduzenje->Dokument.ID();
    z.poslovniPartnerID = Zaduzenje->PoslovniPartner.ID();
    z.datum = Zaduzenje->dtpDatum->Date().toDate();
    z.broj = broj;
    const GeneriranjeZaduzenjaIzSastavnica g(conn_);
    // Copying the statement does not replace the run, which goes on below.
    if (prikaziSqlText) {
        QGuiApplication::clipboard()->setText(GeneriranjeZaduzenjaIzSastavnica::UpitSastavnica());
        framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
        prikaziSqlText = false;
    }
    // The normal cursor is restored before the result is shown, so the message does not appear
    // under the hourglass.
    framework::HourglassCursor();
    const RezultatZaduzenja r = g.Generiraj(z);
    framework::NormalCursor();
    framework::ShowMessage(r.poruka);
    ZaduzenjeID = r.zaduzenjeID;
    if (r.uspjeh && formiratiDokumentProdaje) {
        // A sales document needs both a default kind and a default unit in the settings of the
        // source's kind. One of them missing gives false, and the user is told that no sales
        // document was made.
        const QVariant imaProdaju = documents::Skalar(
            conn_,
            QStringLiteral("SELECT (d.GeneriranjeDokumentaProdajeDefDokumentID IS NOT NULL AND "
                           "d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID IS NOT NULL) FROM "
                           "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                           "z.DokumentFakturiranjaID WHERE z.ID = CAST(:id AS uuid)"),
            {{QStringLiteral("id"), izvorID_}});
        if (!imaProdaju.toBool()) {
            framework::ShowMessage(QStringLiteral("Izvorni dokument nema definiran dokument i PJ prodaje pa "
                                                  "dokument prodaje nije generiran."));
        } else {
            // The sales document gets the date of the charge document. An empty ID stands for
            // failure, which is reported and leaves ZaduzenjeID as it is.
            ProdajaID = g.GenerirajDokumentIzlaza(izvorID_, z.datum);
            framework::ShowMessage(ProdajaID.isEmpty()
                                       ? QStringLiteral("Generiranje dokumenta prodaje NIJE USPJELO.")
                                       : QStringLiteral("Generiranje dokumenta prodaje je obavljeno."));
        }
    }
    // mrOk says that the run took place, also when r.uspjeh is false; the result itself is left in
    // ZaduzenjeID and ProdajaID.
    done(framework::mrOk);
}

} // namespace goods::proizvodnja
