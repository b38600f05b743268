/*
 * Builds a charge document from one source row, which is a sales document or a till receipt
 * depending on izvor_. The constructor prepares the lookup queries and controls without opening
 * the queries; FormShow then reads the source header, opens the lookups and puts the proposed
 * values in place. After that, moves in the lookups and edits of the date feed
 * PostaviSljedeciBroj, and the confirm packs the fields into PodaciZaduzenja for
 * GenerirajZaduzenje. The flag punjenje_ is shared by these steps: while it is set, the scroll
 * handlers ignore moves made by the code itself.
 */
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaZaduzenja.h"

#include "documents/Zajednicko.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/pregled/GeneratorZaduzenja.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace sales::pregled {

TfrmFakturiranjeGeneriranjeDokumentaZaduzenja::TfrmFakturiranjeGeneriranjeDokumentaZaduzenja(
    QWidget* owner, ado::TADOConnection& conn, const QString& izvorID, IzvorZaduzenja izvor)
    : framework::TfrmInheritForm(owner), InhZaglavljeID(izvorID), conn_(conn), izvor_(izvor) {
    SetCaption(QStringLiteral("Generiranje dokumenta zaduženja"));
    // The organisation comes from the source row, not from the session, and the same ro_ later
    // filters the units, drives the numbering and goes to the generator. The table name is put in
    // as text because SQL cannot bind one; the id is bound.
    ro_ = documents::ID(
        documents::Skalar(conn,
                          QStringLiteral("SELECT RadnaOrganizacijaID FROM %1 WHERE ID = CAST(:id AS uuid)")
                              .arg(TablicaIzvora(izvor_)),
                          {{QStringLiteral("id"), izvorID}}));
    // A unit whose StatusNijeAktivna is NULL counts as active: COALESCE makes it 0, and 0 <> 1
    // holds. Without it, NULL <> 1 would be NULL and the row would drop out.
    qPoslovneJediniceZ =
        Query(QStringLiteral("qPoslovneJediniceZ"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                             "RadnaOrganizacijaID = CAST(:ro AS uuid) AND Nabava = 1 AND "
                             "COALESCE(StatusNijeAktivna, 0) <> 1 ORDER BY Naziv"));
    // The inner join leaves out kinds that have no class, and the filter keeps kinds whose class
    // has Nabava = 1.
    qDokumentiFakturiranjaZ = Query(
        QStringLiteral("qDokumentiFakturiranjaZ"),
        QStringLiteral(
            "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa, COALESCE(d.NeAzurirajCijenuUProdajnomCjeniku, "
            "0) AS NeAzurirajCijenuUProdajnomCjeniku FROM FakturiranjeDokumenti d JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Nabava = 1 ORDER BY d.Naziv"));
    qPoslovniPartneriZ =
        Query(QStringLiteral("qPoslovniPartneriZ"),
              QStringLiteral("SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, "
                             "GenUlazaPoslovnaJedinicaID, KnjizenjeIRANaKupcaID FROM PoslovniPartneri "
                             "ORDER BY Naziv1"));
    // The queries get their connection here but stay closed, because the unit list still needs its
    // ro parameter, which FormShow binds.
    for (ado::TADOQuery* q : {qPoslovneJediniceZ, qDokumentiFakturiranjaZ, qPoslovniPartneriZ})
        q->SetConnection(&conn);
    auto* l = new QFormLayout(this);
    PoslovnaJedinicaZ =
        documents::NapraviIzbor(this, qPoslovneJediniceZ, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    DokumentZ = documents::NapraviIzbor(this, qDokumentiFakturiranjaZ, QStringLiteral("Oznaka"),
                                        QStringLiteral("Naziv"));
    PoslovniPartnerZ = documents::NapraviIzbor(this, qPoslovniPartneriZ, {}, QStringLiteral("Naziv1"));
    dtpDatumZ = new framework::TKWDateEdit(this);
    edtBrojZ = new QLineEdit(this);
    edtBrojZ->setAlignment(Qt::AlignRight);
    l->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinicaZ.red);
    l->addRow(QStringLiteral("Dokument:"), DokumentZ.red);
    l->addRow(QStringLiteral("Datum:"), dtpDatumZ);
    l->addRow(QStringLiteral("Broj:"), edtBrojZ);
    l->addRow(QStringLiteral("Poslovni partner:"), PoslovniPartnerZ.red);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPrikazi->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // Shared by the kind and unit lists, since both take part in the number. It needs both lists
    // open, because PostaviSljedeciBroj reads the two choices together, and it skips a date field
    // that still holds its empty mask.
    const auto broj = [this](ado::TDataSet&) {
        if (!punjenje_ && qDokumentiFakturiranjaZ->Active() && qPoslovneJediniceZ->Active() &&
            dtpDatumZ->Text() != dtpDatumZ->PrazniTxtDate())
            framework::Guard([this] { PostaviSljedeciBroj(); });
    };
    qDokumentiFakturiranjaZ->AfterScroll = broj;
    qPoslovneJediniceZ->AfterScroll = broj;
    // Another partner picked: its receiving unit.
    qPoslovniPartneriZ->AfterScroll = [this](ado::TDataSet&) {
        // FormShow places the partner together with a unit already proposed by PredloziZaduzenje;
        // running on here would overwrite that unit.
        if (punjenje_)
            return;
        framework::Guard([this] {
            // Moving the unit lookup can fire its own scroll handler. The flag keeps that one
            // quiet, so the number is worked out once, below, after the unit has settled.
            punjenje_ = true;
            PoslovnaJedinicaZ.Postavi(JedinicaPartnera(conn_, PoslovniPartnerZ.ID(), InhPjID));
            punjenje_ = false;
            PostaviSljedeciBroj();
        });
    };
    // textEdited reports typing and not text set by code, so SetDate in FormShow does not come
    // through here. A half-typed date is passed over until it becomes valid.
    framework::On(dtpDatumZ, &QLineEdit::textEdited, this, [this] {
        if (dtpDatumZ->DateValid())
            PostaviSljedeciBroj();
    });
}

// The order matters: the source defaults are read first, then the lookups are opened, then the
// proposal is applied, and the number comes last because it depends on all of them.
void TfrmFakturiranjeGeneriranjeDokumentaZaduzenja::FormShow() {
    framework::TfrmInheritForm::FormShow();
    punjenje_ = true;
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT z.Datum, d.GeneriranjeNovogDokumentaDefPoslovnaJedinicaID AS DefPJ, "
                                 "d.GeneriranjeNovogDokumentaDefDokumentID AS DefDok, "
                                 "COALESCE(d.NeInicijalizirajOpis, 0) AS NeOpis, "
                                 "COALESCE(d.NeInicijalizirajNapomenu, 0) AS NeNapomenu FROM %1 z JOIN "
                                 "FakturiranjeDokumenti "
                                 "d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = CAST(:id AS uuid)")
                      .arg(TablicaIzvora(izvor_)));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(InhZaglavljeID);
    q.Open();
    // Kept as a member because the partner handler passes it to JedinicaPartnera again on each
    // later change of partner.
    InhPjID = documents::ID(q.FieldByName(QStringLiteral("DefPJ")).Value());
    InhDatum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    NeInicijalizirajOpis = q.FieldByName(QStringLiteral("NeOpis")).AsInteger() == 1;
    NeInicijalizirajNapomenu = q.FieldByName(QStringLiteral("NeNapomenu")).AsInteger() == 1;
    const QString defDok = documents::ID(q.FieldByName(QStringLiteral("DefDok")).Value());
    dtpDatumZ->SetDate(InhDatum);
    // A non-empty text means that a charge document already exists for this source. The user is
    // told, VecGeneriran is set for the caller, and the source's status is set.
    const QString poruka = PorukaVecGeneriran(conn_, InhZaglavljeID, false, izvor_);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        VecGeneriran = true;
        framework::StatusiKnjizenja(conn_).PostaviStatus(TablicaIzvora(izvor_), InhZaglavljeID,
                                                         QStringLiteral("O"));
        // The dialog is still being shown at this point, so the reject waits for the event loop.
        // The rest of FormShow still runs before the dialog closes.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    // The organisation must be bound before the loop below opens the unit list.
    qPoslovneJediniceZ->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    for (ado::TADOQuery* u : {qPoslovneJediniceZ, qDokumentiFakturiranjaZ, qPoslovniPartneriZ})
        if (!u->Active())
            u->Open();
    // The unit and partner come from the proposal, the kind from the default set on the source's
    // own document kind. With punjenje_ still set, placing the partner does not replace the unit
    // placed just before it.
    const PrijedlogZaduzenja p = PredloziZaduzenje(conn_, InhZaglavljeID, InhPjID, izvor_);
    PoslovnaJedinicaZ.Postavi(p.poslovnaJedinicaID);
    PoslovniPartnerZ.Postavi(p.poslovniPartnerID);
    DokumentZ.Postavi(defDok);
    // The silenced handlers worked out no number, so it is done here once with all the choices in
    // place.
    punjenje_ = false;
    PostaviSljedeciBroj();
}

// The number depends on kind, organisation, unit and date. Without a valid date or a kind the
// field keeps what it holds; otherwise the text is replaced, including a number typed by hand.
void TfrmFakturiranjeGeneriranjeDokumentaZaduzenja::PostaviSljedeciBroj() {
    if (!dtpDatumZ->DateValid() || DokumentZ.Prazan())
        return;
    edtBrojZ->setText(QString::number(
        SljedeciBroj(conn_, DokumentZ.ID(), ro_, PoslovnaJedinicaZ.ID(), dtpDatumZ->Date().toDate())));
}

void TfrmFakturiranjeGeneriranjeDokumentaZaduzenja::btnPrikaziClick() {
    if (!dtpDatumZ->DateValid()) {
        dtpDatumZ->setFocus();
        return;
    }
    bool broj = false;
    // The flag is needed because toInt returns 0 for bad text too: " 12 " gives 12, while "12a" or
    // an empty field gives 0 with the flag false, and the confirm stops.
    const int b = edtBrojZ->text().trimmed().toInt(&broj);
    if (!broj || PoslovniPartnerZ.Prazan() || PoslovnaJedinicaZ.Prazan() || DokumentZ.Prazan())
        return;
    PodaciZaduzenja p;
    p.izvorID = InhZaglavljeID;
    p.izvor = izvor_;
    p.radnaOrganizacijaID = ro_;
    p.poslovnaJedinicaID = PoslovnaJedinicaZ.ID();
    p.dokumentID = DokumentZ.ID();
    p.poslovniPartnerID = PoslovniPartnerZ.ID();
    // The name is read from the partner query's current row, so that row must be the one chosen in
    // PoslovniPartnerZ, whose ID is sent beside it.
    p.poslovniPartner = qPoslovniPartneriZ->FieldByName(QStringLiteral("Naziv1")).AsString();
    p.datum = dtpDatumZ->Date().toDate();
    p.broj = b;
    p.neInicijalizirajOpis = NeInicijalizirajOpis;
    p.neInicijalizirajNapomenu = NeInicijalizirajNapomenu;
    framework::HourglassCursor();
    RezultatGeneratora r;
    try {
        // The generator talks to the user through these two callbacks and so needs no window of
        // its own. An answer other than Yes reaches it as false.
        r = GenerirajZaduzenje(
            conn_, p,
            [](const QString& tekst, bool) { return framework::AskYesNo(tekst) == QMessageBox::Yes; },
            [](const QString& tekst) { framework::ShowMessage(tekst); });
    } catch (const std::exception& e) {
        // The cursor is put back before the message appears. Returning here leaves the dialog open
        // with its entries, so the user can change them and confirm again; NoviID is not touched.
        framework::NormalCursor();
        framework::ShowMessage(QStringLiteral("Greška, dokument nije generiran.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    framework::NormalCursor();
    NoviID = r.id;
    // The document has been generated by now; these messages, one per item, only inform and stop
    // nothing.
    for (const QString& roba : r.bezNabavneCijene)
        framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
    // Open selling price list windows show the new entries.
    if (r.cjenikPromijenjen) {
        // The open windows are searched by type, and a price list whose item query is closed is
        // left alone because it has no rows to refresh.
        const QList<QWidget*> forme = framework::OtvoreneForme();
        for (int i = forme.size() - 1; i >= 0; --i)
            if (auto* c = dynamic_cast<masterdata::TfrmFakturiranjeProdajniCjenik*>(forme[i]);
                c && c->qStavke->Active())
                framework::Guard([c] { c->qStavke->Requery(); });
    }
    // NoviID is set before this and the modal result after it, so a caller that gets mrOk can read
    // the id of the new document.
    framework::Guard([this] { dokumenti::OtvoriDokumentUFormiKlase(conn_, NoviID); });
    done(framework::mrOk);
}

} // namespace sales::pregled
