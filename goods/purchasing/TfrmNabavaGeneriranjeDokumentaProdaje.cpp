/*
 * Asks for the header data of a sales document and generates that document from the items of an
 * open stock posting. GenerirajDokumentProdaje is the way in: it checks the posting, hands over
 * the defaults and the item dataset, and runs the dialog modally. The choices live in the single
 * row of qParametri, which the editors are bound to; FormShow fills it with defaults that still
 * exist in the database. Confirming checks the row, copies it and the items into plain structures
 * and passes them to GeneriranjeDokumentaProdaje. The dialog is accepted when that returns a
 * document ID and otherwise stays open.
 */
#include "goods/purchasing/TfrmNabavaGeneriranjeDokumentaProdaje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "goods/purchasing/GeneriranjeDokumentaProdaje.h"
#include "goods/purchasing/NapredakNabave.h"
#include "goods/stock/TfrmSkladisnoKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace purchasing {

namespace {

// Serves both the unit list and the new document's header, so the units offered and the document
// made belong to the same organisation.
QString roGeneriranja() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

// Builds the editors by hand and binds each to a column of qParametri, so the data source has to
// exist before the first Lookup or DateEdit call. No default is set here, because the caller fills
// the Def... members only after construction; FormShow reads them.
TfrmNabavaGeneriranjeDokumentaProdaje::TfrmNabavaGeneriranjeDokumentaProdaje(QWidget* owner,
                                                                             ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmNabavaGeneriranjeDokumentaProdaje"));
    SetCaption(QStringLiteral("Nabava - Generiranje dokumenta prodaje"));
    // A SELECT without FROM gives exactly one row, which serves as the edit buffer of the dialog.
    // The casts give the NULL columns their types; the column names must match those passed to
    // Lookup, DateEdit and FieldByName.
    qParametri =
        Query(QStringLiteral("qParametri"),
              QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                             "DokumentID, CAST(NULL AS timestamp) AS Datum, CAST(NULL AS uuid) AS "
                             "PoslovniPartnerID, CAST(NULL AS timestamp) AS DatumValute, CAST(NULL AS "
                             "uuid) AS FakturiraID, CAST(NULL AS uuid) AS NacinPlacanjaID"));
    qParametri->SetConnection(&conn_);
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Dokument prodaje:"), this);
    glavni->addWidget(g);
    lePoslovnaJedinica =
        Lookup(g, dsParametri, "PoslovnaJedinicaID", "Poslovna jedinica:",
               {"SELECT ID, Oznaka, Naziv, ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju, "
                "ISNULL(PovratnaNaknada, 0) AS PovratnaNaknada FROM FakturiranjePoslovneJedinice WHERE "
                "RadnaOrganizacijaID = :ro AND ISNULL(StatusNijeAktivna, 0) = 0 ORDER BY Naziv",
                "Naziv", "Oznaka"});
    // The organisation is bound each time the list is about to open, since the query cannot run
    // without a value for :ro.
    lePoslovnaJedinica->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roGeneriranja(), ado::ftGuid);
    };
    // Only kinds of these three classes are offered. The uVrstama check in FormShow repeats the
    // same class list, and so does the search for 'Otpremnice'; change them together, or a default
    // could be set that the list does not contain.
    leDokument =
        Lookup(g, dsParametri, "DokumentID", "Dokument:",
               {"SELECT d.ID, d.Oznaka, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS "
                "Izlazni, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
                "k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi', 'Prodaja') "
                "ORDER BY d.Naziv",
                "Naziv", "Oznaka"});
    dtpDatum = DateEdit(g, dsParametri, "Datum", "Datum:");
    lePoslovniPartner =
        Lookup(g, dsParametri, "PoslovniPartnerID",
               "Poslovni partner:", {"SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"});
    dtpDatumValute = DateEdit(g, dsParametri, "DatumValute", "Datum valute:");
    leFakturira = Lookup(g, dsParametri, "FakturiraID", "Fakturira:",
                         {"SELECT ID, Ime, Naziv, Oznaka FROM FakturiranjeDjelatnici ORDER BY Ime", "Ime"});
    leNacinPlacanja =
        Lookup(g, dsParametri, "NacinPlacanjaID",
               "Način plaćanja:", {"SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"});
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    On(dtpDatum, &QLineEdit::editingFinished, this, [this] { dtpDatumExit(); });
}

// Works in a fixed order: open the parameter row and put it in edit state, choose the defaults,
// write them to the fields, then refresh the editors. A default that fails its check leaves its
// field NULL, so the user has to choose.
void TfrmNabavaGeneriranjeDokumentaProdaje::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    // Tells whether a stored ID still points to a usable row. An empty ID is answered with false
    // without a query, and the braces are stripped so that the text can be cast to uuid in the
    // SQL.
    auto ima = [this](const char* sql, const QString& id) {
        return !id.isEmpty() && framework::Skalar(conn_, QString::fromUtf8(sql),
                                                  {{"id", QUuid(id).toString(QUuid::WithoutBraces)}})
                                        .toInt() > 0;
    };
    const char* uJedinicama =
        "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE ID = CAST(:id AS uuid) AND "
        "ISNULL(StatusNijeAktivna, 0) = 0";
    const char* uVrstama =
        "SELECT count(*) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
        "k.ID = d.KlasaID WHERE d.ID = CAST(:id AS uuid) AND k.Naziv IN ('Računi', 'Gotovinski "
        "računi', 'Prodaja')";
    // The caller's unit goes first; if it is empty, unknown or inactive, the organisation's
    // default unit is tried. That one is checked as well before it reaches the field.
    QString pj = DefPoslovnaJedinicaID;
    if (!ima(uJedinicama, pj))
        pj = framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    if (ima(uJedinicama, pj))
        qParametri->FieldByName("PoslovnaJedinicaID").SetAsString(pj);
    // The user's sales settings.
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.DefaultDokumentRacunaID, p.DefFakturiraID, p.DefNacinPlacanjaID FROM "
                       "FakturiranjePostavke p WHERE p.UserID = :k LIMIT 1"));
    p.Parameters.ParamByName("k").SetValue(framework::UidKorisnika(conn_));
    p.Open();
    // The kind is sought in three steps: the caller's, the one from the user's settings, then
    // 'Otpremnice' within the allowed classes. The last step is reached only when the settings
    // name a kind that fails the check; with no settings row or no kind in it, the field stays
    // empty.
    QString vrsta = DefDokumentID;
    if (!ima(uVrstama, vrsta)) {
        vrsta.clear();
        const QString zadana = p.IsEmpty() ? QString() : p.FieldByName("DefaultDokumentRacunaID").AsString();
        if (!zadana.isEmpty()) {
            if (ima(uVrstama, zadana))
                vrsta = zadana;
            else
                vrsta =
                    framework::Skalar(
                        conn_, "SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
                               "k ON k.ID = d.KlasaID WHERE d.Naziv = 'Otpremnice' AND k.Naziv IN "
                               "('Računi', 'Gotovinski računi', 'Prodaja') LIMIT 1")
                        .toString();
        }
    }
    if (!vrsta.isEmpty())
        qParametri->FieldByName("DokumentID").SetAsString(vrsta);
    // The document is dated today at midnight and falls due 15 days later: 20 January gives 4
    // February. The same 15 days are used in dtpDatumExit, so keep the two in step.
    const QDate danas = QDate::currentDate();
    qParametri->FieldByName("Datum").SetAsDateTime(QDateTime(danas, QTime(0, 0)));
    qParametri->FieldByName("DatumValute").SetAsDateTime(QDateTime(danas.addDays(15), QTime(0, 0)));
    // The person and the payment method come from the same settings row as the kind. Each is
    // checked by itself, so an outdated person does not prevent the payment method from being
    // filled in.
    if (!p.IsEmpty()) {
        const QString f = p.FieldByName("DefFakturiraID").AsString();
        if (ima("SELECT count(*) FROM FakturiranjeDjelatnici WHERE ID = CAST(:id AS uuid)", f))
            qParametri->FieldByName("FakturiraID").SetAsString(f);
        const QString n = p.FieldByName("DefNacinPlacanjaID").AsString();
        if (ima("SELECT count(*) FROM FakturiranjeNaciniPlacanja WHERE ID = CAST(:id AS uuid)", n))
            qParametri->FieldByName("NacinPlacanjaID").SetAsString(n);
    }
    // The values above were written to the fields by code, so the editors are told to show them
    // once all are set. A field written after this point needs its own PrikaziPolje, as in
    // dtpDatumExit.
    for (framework::TKWLookupEdit* e :
         {lePoslovnaJedinica, leDokument, lePoslovniPartner, leFakturira, leNacinPlacanja})
        e->PrikaziPolje();
    dtpDatum->PrikaziPolje();
    dtpDatumValute->PrikaziPolje();
}

// Moves the due date along with the document date, for example 10 March to 25 March. An invalid or
// empty date leaves the due date alone; a valid one replaces whatever due date was there, even one
// typed by hand.
void TfrmNabavaGeneriranjeDokumentaProdaje::dtpDatumExit() {
    if (!dtpDatum->DateValid() || dtpDatum->Date().isNull())
        return;
    qParametri->Edit();
    qParametri->FieldByName("DatumValute")
        .SetAsDateTime(QDateTime(dtpDatum->Date().toDate().addDays(15), QTime(0, 0)));
    dtpDatumValute->PrikaziPolje();
}

// Goes on only when everything is filled in; a missing choice just returns without a message and
// the dialog stays open. For the unit and the kind the visible text is tested, for the partner,
// the person and the payment method the field.
void TfrmNabavaGeneriranjeDokumentaProdaje::btnPrikaziClick() {
    auto prazno = [this](const char* f) {
        return qParametri->FieldByName(QLatin1String(f)).AsString().isEmpty();
    };
    if (prazno("PoslovniPartnerID") || lePoslovnaJedinica->text().isEmpty() || leDokument->text().isEmpty())
        return;
    // The document date is tested before the due date, and the first one that is invalid or empty
    // gets the focus.
    for (framework::TKWDateEdit* e : {dtpDatum, dtpDatumValute})
        if (!e->DateValid() || e->Date().isNull()) {
            e->setFocus();
            return;
        }
    if (prazno("FakturiraID") || prazno("NacinPlacanjaID"))
        return;
    // An empty ID means the generation failed: nothing is logged and the dialog stays open, so the
    // user can change the choices and confirm again.
    if (!GenerirajDokumentIzlaza().isEmpty()) {
        framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Generiranje dokumenta prodaje"),
                                  QStringLiteral("Dokument je generiran"), {});
        accept();
    }
}

// Returns the ID of the new document, also kept in NoviDocumentID for the caller, or an empty
// string on failure. The IDs are read from the parameter row, the two dates from their editors, so
// btnPrikaziClick must have validated those first.
QString TfrmNabavaGeneriranjeDokumentaProdaje::GenerirajDokumentIzlaza() {
    NoviDokumentProdaje d;
    d.RadnaOrganizacijaID = roGeneriranja();
    d.PoslovnaJedinicaID = qParametri->FieldByName("PoslovnaJedinicaID").AsString();
    d.DokumentID = qParametri->FieldByName("DokumentID").AsString();
    d.PoslovniPartnerID = qParametri->FieldByName("PoslovniPartnerID").AsString();
    d.FakturiraID = qParametri->FieldByName("FakturiraID").AsString();
    d.NacinPlacanjaID = qParametri->FieldByName("NacinPlacanjaID").AsString();
    d.Datum = QDateTime(dtpDatum->Date().toDate(), QTime(0, 0));
    d.Valuta = QDateTime(dtpDatumValute->Date().toDate(), QTime(0, 0));
    QList<IzvornaStavka> stavke;
    // A missing or closed item dataset gives an empty list, and the generator is still called. The
    // dataset belongs to the opener, so the loop moves the opener's own cursor; it is put on the
    // first row afterwards.
    if (qStavkeZaIzlaz && qStavkeZaIzlaz->Active()) {
        for (qStavkeZaIzlaz->First(); !qStavkeZaIzlaz->Eof(); qStavkeZaIzlaz->Next()) {
            IzvornaStavka s;
            s.RobaID = qStavkeZaIzlaz->FieldByName("RobaID").AsString();
            s.UlaznaKolicina = qStavkeZaIzlaz->FieldByName("UlaznaKolicina").AsFloat();
            // The piece count and the lot are optional columns: FindField gives null when the
            // dataset lacks one, and the item then keeps its initial value. RobaID and
            // UlaznaKolicina are read by FieldByName and have to be there.
            if (ado::TField* k = qStavkeZaIzlaz->FindField(QStringLiteral("UlazKomada")))
                s.UlazKomada = k->AsFloat();
            if (ado::TField* l = qStavkeZaIzlaz->FindField(QStringLiteral("LOTBroj")))
                s.LOTBroj = l->AsString();
            stavke << s;
        }
        qStavkeZaIzlaz->First();
    }
    {
        // The block ends the life of the progress window before the result message is shown. Its
        // length is the number of items, and each callback moves it one step; a call with 3 and 12
        // shows "[3/12]".
        NapredakNabave napredak(QStringLiteral("Generiranje dokumenta prodaje"),
                                QStringLiteral("Generiranje u tijeku ..."), static_cast<int>(stavke.size()));
        NoviDokumentID = GeneriranjeDokumentaProdaje(conn_).Generiraj(d, stavke, [&](int n, int ukupno) {
            napredak.Korak();
            napredak.Tekst(QStringLiteral("Generiranje u tijeku... [%1/%2]").arg(n).arg(ukupno));
        });
    }
    framework::ShowMessage(NoviDokumentID.isEmpty()
                               ? QStringLiteral("Generiranje dokumenta izlaza NIJE USPJELO.")
                               : QStringLiteral("Generiranje dokumenta izlaza je obavljeno."));
    return NoviDokumentID;
}

// Does nothing without a current header, and refuses with a message unless the posting's status is
// "Z", that is, concluded.
void GenerirajDokumentProdaje(goods::TfrmSkladisnoKnjizenje& forma) {
    ado::TADOQuery* z = forma.qZaglavlja;
    if (!z->Active() || z->IsEmpty())
        return;
    if (z->FieldByName("StatusKnjizenja").AsString() != QLatin1String("Z")) {
        framework::ShowMessage(
            QStringLiteral("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));
        return;
    }
    // The dialog works on the connection of the header query, so its look-ups and the generated
    // document go through the same connection as the posting.
    TfrmNabavaGeneriranjeDokumentaProdaje dlg(&forma, *z->Connection());
    dlg.DefPoslovnaJedinicaID =
        forma.qFilter->FieldByName("GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID").AsString();
    dlg.DefDokumentID = forma.qFilter->FieldByName("GeneriranjeDokumentaProdajeDefDokumentID").AsString();
    // The dataset is only lent: the dialog lives on the stack and ends with this function, before
    // the form that owns the items. This and the defaults above must be set before ShowModal,
    // because the dialog reads them once it is shown.
    dlg.qStavkeZaIzlaz = forma.qStavke;
    framework::ShowModal(dlg);
}

} // namespace purchasing
