/*
 * Shows a dialog that turns one source document into a sales document. The constructor builds the
 * controls and handlers, FormShow opens the queries and fills in defaults, and btnPotvrdiClick
 * checks the input, generates the document and opens the result. While FormShow runs, punjenje_
 * holds back the handlers that recompute the number and payment term, and both are computed once
 * at its end. Members such as KonacniPredujam, FNacinPlacanja and FPoslovniPartner_KupacGradanin
 * steer the defaults, so they have to be set before the form is shown. After success NoviID and
 * ZaduzenjeID hold the results.
 */
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaProdaje.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "sales/pregled/GeneratorProdaje.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaZaduzenja.h"
#include "sales/pregled/UvidDokumenata.h"
#include "shell/CommandLine.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace sales::pregled {

TfrmFakturiranjeGeneriranjeDokumentaProdaje::TfrmFakturiranjeGeneriranjeDokumentaProdaje(
    QWidget* owner, ado::TADOConnection& conn, const QString& izvorID)
    : framework::TfrmInheritForm(owner), conn_(conn), izvorID_(izvorID) {
    SetCaption(QStringLiteral("Generiranje dokumenta prodaje"));
    // The entity comes from the source document; the units offered, the payment term and the next
    // number all depend on it.
    ro_ = documents::ID(documents::Skalar(
        conn,
        QStringLiteral("SELECT RadnaOrganizacijaID FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)"),
        {{QStringLiteral("id"), izvorID}}));
    qPoslovneJediniceP =
        Query(QStringLiteral("qPoslovneJediniceP"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                             "RadnaOrganizacijaID = CAST(:ro AS uuid) AND COALESCE(StatusNijeAktivna, "
                             "0) <> 1 ORDER BY Naziv"));
    // Created without SQL, because the kinds offered depend on members that FormShow reads.
    qDokumentiFakturiranjaP = AddQuery(QStringLiteral("qDokumentiFakturiranjaP"));
    qPoslovniPartneriP =
        Query(QStringLiteral("qPoslovniPartneriP"),
              QStringLiteral("SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa FROM "
                             "PoslovniPartneri ORDER BY Naziv1"));
    qFakturiranjeDjelatniciP =
        Query(QStringLiteral("qFakturiranjeDjelatniciP"),
              QStringLiteral("SELECT ID, Ime, Oznaka, OIB, Identifikator FROM "
                             "FakturiranjeDjelatnici WHERE COALESCE(NijeAktivan, 0) = 0 ORDER BY Ime"));
    qFakturiranjeNaciniPlacanjaP =
        Query(QStringLiteral("qFakturiranjeNaciniPlacanjaP"),
              QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));
    for (ado::TADOQuery* q : {qPoslovneJediniceP, qDokumentiFakturiranjaP, qPoslovniPartneriP,
                              qFakturiranjeDjelatniciP, qFakturiranjeNaciniPlacanjaP})
        q->SetConnection(&conn);

    auto* l = new QFormLayout(this);
    PoslovnaJedinicaP =
        documents::NapraviIzbor(this, qPoslovneJediniceP, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    DokumentP = documents::NapraviIzbor(this, qDokumentiFakturiranjaP, QStringLiteral("Oznaka"),
                                        QStringLiteral("Naziv"));
    PoslovniPartnerP = documents::NapraviIzbor(this, qPoslovniPartneriP, {}, QStringLiteral("Naziv1"));
    Djelatnik = documents::NapraviIzbor(this, qFakturiranjeDjelatniciP, {}, QStringLiteral("Ime"));
    NacinPlacanja = documents::NapraviIzbor(this, qFakturiranjeNaciniPlacanjaP, {}, QStringLiteral("Naziv"));
    dtpDatumP = new framework::TKWDateEdit(this);
    edtBrojP = new QLineEdit(this);
    edtBrojP->setAlignment(Qt::AlignRight);
    auto* rok = new QWidget(this);
    auto* rl = new QHBoxLayout(rok);
    rl->setContentsMargins(0, 0, 0, 0);
    edtRokPlacanjaDana = new QLineEdit(rok);
    edtRokPlacanjaDana->setAlignment(Qt::AlignRight);
    edtRokPlacanjaDana->setMaximumWidth(60);
    dtpRokPlacanjaDatumP = new framework::TKWDateEdit(rok);
    rl->addWidget(edtRokPlacanjaDana);
    rl->addWidget(dtpRokPlacanjaDatumP, 1);
    l->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinicaP.red);
    l->addRow(QStringLiteral("Dokument:"), DokumentP.red);
    l->addRow(QStringLiteral("Datum:"), dtpDatumP);
    l->addRow(QStringLiteral("Broj:"), edtBrojP);
    l->addRow(QStringLiteral("Poslovni partner:"), PoslovniPartnerP.red);
    l->addRow(QStringLiteral("Rok plaćanja dana i datum:"), rok);
    l->addRow(QStringLiteral("Fakturira:"), Djelatnik.red);
    labNacinPlacanja = new QLabel(QStringLiteral("Način plaćanja:"), this);
    l->addRow(labNacinPlacanja, NacinPlacanja.red);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // textChanged also fires when code sets the text, hence the check of punjenje_.
    framework::On(PoslovniPartnerP.naziv, &QLineEdit::textChanged, this, [this] {
        if (!punjenje_)
            PodesiRokPlacanja();
    });
    // A new kind or unit means a different number sequence. Both queries must be open, since the
    // number needs a value from each, and a blank date gives no year to number in.
    const auto broj = [this](ado::TDataSet&) {
        if (!punjenje_ && qDokumentiFakturiranjaP->Active() && qPoslovneJediniceP->Active() &&
            dtpDatumP->Text() != dtpDatumP->PrazniTxtDate())
            framework::Guard([this] { PostaviSljedeciBroj(); });
    };
    qDokumentiFakturiranjaP->AfterScroll = broj;
    qPoslovneJediniceP->AfterScroll = broj;
    // Turns the days into a due date: 10 January with 15 days gives 25 January. Text that is not a
    // whole number counts as 30 days, giving 9 February.
    const auto rokIzDana = [this] {
        if (!dtpDatumP->DateValid())
            return;
        bool jeBroj = false;
        const int dana = edtRokPlacanjaDana->text().trimmed().toInt(&jeBroj);
        dtpRokPlacanjaDatumP->SetDate(dtpDatumP->Date().toDate().addDays(jeBroj ? dana : 30));
    };
    // textEdited fires only for the user's typing, so SetDate in FormShow does not trigger it. A
    // half-typed date is ignored. The days already entered are kept and only the due date moves;
    // the partner's term is not looked up again.
    framework::On(dtpDatumP, &QLineEdit::textEdited, this, [this, rokIzDana] {
        if (!dtpDatumP->DateValid())
            return;
        PostaviSljedeciBroj();
        rokIzDana();
    });
    // Waits until the user leaves the field or presses Enter, so the due date does not jump with
    // each digit.
    framework::On(edtRokPlacanjaDana, &QLineEdit::editingFinished, this, rokIzDana);
}

void TfrmFakturiranjeGeneriranjeDokumentaProdaje::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Opening queries and setting controls below moves rows and changes texts; without this flag
    // each such change would ask the database for a number or a term from half-filled fields.
    punjenje_ = true;
    const int uid = framework::UidKorisnika(conn_);
    // Reads one column of the user's settings. The name is pasted into the SQL, so it must be a
    // literal from this code.
    auto postavka = [&](const char* stupac) {
        return documents::Skalar(
            conn_,
            QStringLiteral("SELECT p.%1 FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1")
                .arg(QString::fromLatin1(stupac)),
            {{QStringLiteral("uid"), uid}});
    };
    // Date: today inside the user's posting period, else its end.
    const QDate danas = QDate::currentDate();
    // A period with either end missing is treated as none, and today's date stays.
    const QVariant od = postavka("KnjizenjeOdDatuma"), doD = postavka("KnjizenjeDoDatuma");
    dtpDatumP->SetDate(od.isNull() || doD.isNull() ? danas : DoDatumaUvida(danas, od.toDate(), doD.toDate()));

    // A source that was already used gets its status set to F, and VecGeneriran records the fact.
    const QString poruka = PorukaVecGeneriran(conn_, izvorID_, true);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        VecGeneriran = true;
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("F"));
        // Closing is left to the event loop, so the rest of FormShow still goes on after this
        // line.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    // Fetches the source's partner and two candidate default units, one set on the source's kind
    // of document and one on its entity.
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.PoslovniPartnerID, d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS "
        "DefPJ, r.ProdajaDefaultPoslovnaJedinicaID AS RoPJ FROM FakturiranjeZaglavlja z JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN RadneOrganizacije "
        "r ON r.ID = z.RadnaOrganizacijaID WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(izvorID_);
    q.Open();
    // A private buyer takes the unit and kind of the program's "/GOT " switch when they exist.
    QString jedinica, gotVrsta;
    if (FPoslovniPartner_KupacGradanin) {
        QString oznakaPJ, oznakaDOK;
        shell::commandLine().gotPresets(oznakaPJ, oznakaDOK);
        // An empty or unknown code gives an empty ID, which lets the ordinary defaults below take
        // over.
        const auto poOznaci = [this](const char* tablica, const QString& oznaka) {
            return oznaka.isEmpty() ? QString()
                                    : documents::ID(documents::Skalar(
                                          conn_,
                                          QStringLiteral("SELECT ID FROM %1 WHERE Oznaka = :o LIMIT 1")
                                              .arg(QString::fromLatin1(tablica)),
                                          {{QStringLiteral("o"), oznaka}}));
        };
        jedinica = poOznaci("FakturiranjePoslovneJedinice", oznakaPJ);
        gotVrsta = poOznaci("FakturiranjeDokumenti", oznakaDOK);
    }
    // The unit from the switch comes first, then the default of the source's kind, then that of
    // the entity; if all are empty no unit is preset and btnPotvrdiClick will not proceed.
    if (jedinica.isEmpty())
        jedinica = documents::ID(q.FieldByName(QStringLiteral("DefPJ")).Value());
    if (jedinica.isEmpty())
        jedinica = documents::ID(q.FieldByName(QStringLiteral("RoPJ")).Value());

    // The kinds offered.
    QString uvjet;
    // The first match decides: a final advance for a private buyer offers only "Računi". Kinds
    // flagged OmogucenaProdajaNaTransakcijski are added for a private buyer and left out in the
    // ordinary non-cash case. A LIKE without a percent sign matches the whole name.
    if (KonacniPredujam)
        uvjet = QStringLiteral("k.Naziv LIKE 'Računi'");
    else if (FPoslovniPartner_KupacGradanin)
        uvjet =
            QStringLiteral("(k.Naziv LIKE '%Gotovinski račun%' OR d.OmogucenaProdajaNaTransakcijski = 1)");
    else if (FNacinPlacanja.trimmed() != QStringLiteral("Gotovinski račun"))
        uvjet = QStringLiteral("((k.Naziv LIKE 'Računi' OR k.Naziv LIKE 'Prodaja') AND "
                               "COALESCE(d.OmogucenaProdajaNaTransakcijski, 0) = 0)");
    else
        uvjet = QStringLiteral("k.Naziv LIKE '%Gotovinski račun%'");
    qDokumentiFakturiranjaP->SQL.SetText(
        QStringLiteral(
            "SELECT d.ID, d.Oznaka, d.Naziv, COALESCE(d.Ulazni, 0) AS Ulazni, COALESCE(d.Izlazni, 0) AS "
            "Izlazni, k.Naziv AS Klasa, COALESCE(k.Prodaja, 0) AS Prodaja, d.OmogucenaProdajaNaTransakcijski "
            "FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE ") +
        uvjet + QStringLiteral(" ORDER BY d.Naziv"));
    // The parameter must be set before the loop opens the query, or the units of this entity could
    // not be selected.
    qPoslovneJediniceP->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    for (ado::TADOQuery* u : {qPoslovneJediniceP, qDokumentiFakturiranjaP, qPoslovniPartneriP,
                              qFakturiranjeDjelatniciP, qFakturiranjeNaciniPlacanjaP})
        if (!u->Active())
            u->Open();
    // The unit is set before the number is computed at the end, because the number depends on it.
    PoslovnaJedinicaP.Postavi(jedinica);
    PoslovniPartnerP.Postavi(documents::ID(q.FieldByName(QStringLiteral("PoslovniPartnerID")).Value()));

    QString vrsta = gotVrsta;
    // For a private buyer paying by transfer, the kind from the general settings replaces the one
    // from the switch, but only if it is set.
    if (FPoslovniPartner_KupacGradanin && FNacinPlacanja.trimmed() == QStringLiteral("Transakcijski"))
        if (const QString t = documents::ID(documents::Skalar(
                conn_, QStringLiteral("SELECT DefDokumentTransakcijskiID FROM PostavkeOpce LIMIT 1"), {}));
            !t.isEmpty())
            vrsta = t;
    // Locate searches only the kinds offered above, so a preset kind outside the filter fails here
    // as well. The general default invoice kind is tried next, and after it the kind named
    // "Računi".
    if (!(FPoslovniPartner_KupacGradanin && !vrsta.isEmpty() &&
          qDokumentiFakturiranjaP->Locate(QStringLiteral("ID"), vrsta))) {
        const QString opca = documents::ID(documents::Skalar(
            conn_, QStringLiteral("SELECT DefDokumentRacunaID FROM PostavkeOpce LIMIT 1"), {}));
        if (opca.isEmpty() || !qDokumentiFakturiranjaP->Locate(QStringLiteral("ID"), opca))
            qDokumentiFakturiranjaP->Locate(QStringLiteral("Naziv"), QStringLiteral("Računi"));
    }
    DokumentP.Prikazi();
    Djelatnik.Postavi(documents::ID(postavka("DefFakturiraID")));
    NacinPlacanja.Postavi(documents::ID(postavka("DefNacinPlacanjaID")));
    // For cash the payment method is hidden. btnPotvrdiClick relies on that visibility to leave
    // the method empty, although the default was set in the box.
    const bool gotovinski = FNacinPlacanja.trimmed() == QStringLiteral("Gotovinski račun");
    labNacinPlacanja->setVisible(!gotovinski);
    NacinPlacanja.red->setVisible(!gotovinski);
    // Released only now that date, unit, partner and kind are in place; the two calls below then
    // compute the term and the number from the complete set.
    punjenje_ = false;
    PodesiRokPlacanja();
    PostaviSljedeciBroj();
}

// Looks up the partner's term and writes both the days and the due date, replacing what the user
// typed there. A term of 8 days from 1 March gives 9 March. With an invalid date both fields stay
// as they are.
void TfrmFakturiranjeGeneriranjeDokumentaProdaje::PodesiRokPlacanja() {
    if (!dtpDatumP->DateValid())
        return;
    const QDate datum = dtpDatumP->Date().toDate();
    int dana = 30;
    try {
        dana = documents::RokPlacanjaDana(conn_, ro_, PoslovniPartnerP.ID(), datum);
    } catch (const std::exception& e) {
        // If the lookup fails for the partner, it is repeated with an empty partner ID, so the
        // fields still get a usable term and the message only informs. A second failure is passed
        // on to the caller.
        dana = documents::RokPlacanjaDana(conn_, ro_, QString(), datum);
        framework::ShowMessage(QStringLiteral("Neuspio dohvat roka plaćanja za poslovnog partnera.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    edtRokPlacanjaDana->setText(QString::number(dana));
    dtpRokPlacanjaDatumP->SetDate(datum.addDays(dana));
}

// Proposes the next number for the current kind, unit, entity and date. It overwrites a number
// typed by hand, so a manual number has to be entered after those choices.
void TfrmFakturiranjeGeneriranjeDokumentaProdaje::PostaviSljedeciBroj() {
    if (!dtpDatumP->DateValid() || !qDokumentiFakturiranjaP->Active() || qDokumentiFakturiranjaP->IsEmpty())
        return;
    edtBrojP->setText(QString::number(
        SljedeciBroj(conn_, qDokumentiFakturiranjaP->FieldByName(QStringLiteral("ID")).AsString(), ro_,
                     PoslovnaJedinicaP.ID(), dtpDatumP->Date().toDate())));
}

void TfrmFakturiranjeGeneriranjeDokumentaProdaje::btnPotvrdiClick() {
    bool jeBroj = false;
    const int broj = edtBrojP->text().trimmed().toInt(&jeBroj);
    // Incomplete input stops here without a message and the form stays open. jeBroj is false for
    // an empty field and for text such as "12a".
    if (!dtpDatumP->DateValid() || !dtpRokPlacanjaDatumP->DateValid() || !jeBroj ||
        PoslovnaJedinicaP.Prazan() || DokumentP.Prazan())
        return;
    PodaciProdaje p;
    p.izvorID = izvorID_;
    p.radnaOrganizacijaID = ro_;
    p.poslovnaJedinicaID = PoslovnaJedinicaP.ID();
    p.dokumentID = DokumentP.ID();
    // The name is read from the current row of the partners query, which therefore has to stand on
    // the chosen partner. Without a partner both fields remain empty.
    if (!PoslovniPartnerP.Prazan()) {
        p.poslovniPartnerID = PoslovniPartnerP.ID();
        p.poslovniPartner = qPoslovniPartneriP->FieldByName(QStringLiteral("Naziv1")).AsString();
    }
    p.broj = broj;
    p.datum = dtpDatumP->Date().toDate();
    p.valuta = dtpRokPlacanjaDatumP->Date().toDate();
    p.fakturiraID = Djelatnik.ID();
    // A hidden method must not reach the document, so visibility is tested here instead of the
    // box's content.
    p.nacinPlacanjaID = NacinPlacanja.red->isVisible() ? NacinPlacanja.ID() : QString();
    p.radniNalog = FRadniNalog;
    p.izabranIzlazni = FIzabranIzlazniDokument;
    p.konacniPredujam = KonacniPredujam;
    p.korisnik = framework::dokumentServisi().Korisnik();
    // The check puts its questions through this callback, where true means the user answered Yes.
    // Its result has three meanings: empty allows the generating, text is a reason to show, and
    // only blanks stop it silently.
    const QString razlog = ProvjeriProdaju(conn_, p, [](const QString& tekst, bool) {
        return framework::AskYesNo(tekst, framework::MessageKind::Warning) == QMessageBox::Yes;
    });
    if (!razlog.trimmed().isEmpty()) {
        framework::ShowMessage(razlog);
        // The focus goes back to the kind, when its box has a code field, so that another can be
        // chosen.
        if (DokumentP.oznaka)
            DokumentP.oznaka->setFocus();
        return;
    }
    // Only a result of blanks gets this far, since a readable reason was handled above.
    if (!razlog.isEmpty())
        return;
    framework::HourglassCursor();
    RezultatProdaje r;
    try {
        r = GenerirajProdaju(conn_, p);
    } catch (const std::exception& e) {
        // The cursor is restored on both paths, here before the message box appears. The form
        // stays open with the input intact, and NoviID is not set.
        framework::NormalCursor();
        framework::ShowMessage(QStringLiteral("Greška, dokument prodaje nije generiran.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    framework::NormalCursor();
    NoviID = r.prodajaID;
    ZaduzenjeID = r.zaduzenjeID;
    // These are notices, not errors: the document already exists when they are shown, one message
    // for each item.
    for (const QString& roba : r.bezNabavneCijene)
        framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
    framework::Guard([this] {
        // When the generating also produced a document under ZaduzenjeID, it is opened before the
        // sales document.
        if (!ZaduzenjeID.isEmpty())
            dokumenti::OtvoriDokumentUFormiKlase(conn_, ZaduzenjeID);
        // Generated into the source's own kind and unit: the opening form shows it.
        auto* vlasnik = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(parentWidget());
        // The cast gives null when the parent is another type of window, and the document then
        // opens in the form of its class. Kind and unit must both match, because the parent's list
        // would otherwise not be expected to hold the new row.
        if (vlasnik && vlasnik->qZaglavlja->Active() &&
            vlasnik->qZaglavlja->FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString() ==
                DokumentP.ID() &&
            vlasnik->qZaglavlja->FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString() ==
                PoslovnaJedinicaP.ID()) {
            // The new header was written outside this query, so it must be read again before
            // Locate can find it.
            vlasnik->qZaglavlja->Requery();
            vlasnik->qZaglavlja->Locate(QStringLiteral("ID"), NoviID);
        } else {
            dokumenti::OtvoriDokumentUFormiKlase(conn_, NoviID);
        }
    });
    // Closes with mrOk, which tells the caller that NoviID can be read.
    done(framework::mrOk);
}

} // namespace sales::pregled
