/*
 * Makes a sales document from the items of a purchasing window. GenerirajDokumentProdaje checks
 * the window's current document, then opens the dialog with that window's connection, defaults and
 * live item dataset. The editors are bound to fields of qParametri, which FormShow opens and fills
 * before the user sees them. On confirmation btnPrikaziClick validates the values, and
 * GenerirajDokumentIzlaza copies them and the items into plain structures for
 * GeneriranjeDokumentaProdaje. The dialog is accepted only when a document ID comes back.
 */
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/GeneriranjeDokumentaProdaje.h"
#include "goods/nabava/NapredakNabave.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

QString roGeneriranja() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

// Keeps a reference to the connection, which therefore has to outlive the dialog. The three values
// that the caller may set are not read here but in FormShow and on confirmation, so they can be
// assigned after construction.
TfrmNabavaGeneriranjeDokumentaProdaje::TfrmNabavaGeneriranjeDokumentaProdaje(QWidget* owner,
                                                                             ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmNabavaGeneriranjeDokumentaProdaje"));
    SetCaption(QStringLiteral("Nabava - Generiranje dokumenta prodaje"));
    qParametri = Query(QStringLiteral("qParametri"), GeneriranjeDokumentaProdaje::SqlParametara());
    // Puts the parameter query on the caller's connection, the same one that later generates the
    // document.
    qParametri->SetConnection(&conn_);
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Dokument prodaje:"), this);
    glavni->addWidget(g);
    lePoslovnaJedinica =
        Lookup(g, dsParametri, "PoslovnaJedinicaID",
               "Poslovna jedinica:", {GeneriranjeDokumentaProdaje::SqlJedinica(), "Naziv", "Oznaka"});
    // Fills the organisation just before the list opens, so an opening uses the value current at
    // that time. The cast relies on the lookup's dataset being a TADOQuery.
    lePoslovnaJedinica->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roGeneriranja(), ado::ftGuid);
    };
    leDokument = Lookup(g, dsParametri, "DokumentID",
                        "Dokument:", {GeneriranjeDokumentaProdaje::SqlVrsta(), "Naziv", "Oznaka"});
    dtpDatum = DateEdit(g, dsParametri, "Datum", "Datum:");
    lePoslovniPartner = Lookup(g, dsParametri, "PoslovniPartnerID",
                               "Poslovni partner:", {GeneriranjeDokumentaProdaje::SqlPartnera(), "Naziv1"});
    dtpDatumValute = DateEdit(g, dsParametri, "DatumValute", "Datum valute:");
    leFakturira = Lookup(g, dsParametri, "FakturiraID",
                         "Fakturira:", {GeneriranjeDokumentaProdaje::SqlDjelatnika(), "Ime"});
    leNacinPlacanja = Lookup(g, dsParametri, "NacinPlacanjaID",
                             "Način plaćanja:", {GeneriranjeDokumentaProdaje::SqlNacinaPlacanja()});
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

// Opens the parameter row and puts it into edit state before writing defaults, as the fields can't
// be assigned otherwise. Defaults that come back empty are skipped, so those fields keep what the
// query gave.
void TfrmNabavaGeneriranjeDokumentaProdaje::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    // Passes the calling window's defaults together with the organisation's default sales unit;
    // Zadano works out the values to use from them.
    const ZadanoDokumentaProdaje z =
        GeneriranjeDokumentaProdaje(conn_).Zadano(DefPoslovnaJedinicaID, DefDokumentID,
                                                  framework::dokumentServisi().PodatakRadneOrganizacije(
                                                      QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")));
    if (!z.poslovnaJedinicaID.isEmpty())
        qParametri->FieldByName("PoslovnaJedinicaID").SetAsString(z.poslovnaJedinicaID);
    if (!z.dokumentID.isEmpty())
        qParametri->FieldByName("DokumentID").SetAsString(z.dokumentID);
    // Dates are stored at midnight, so that no time of day gets into the document. The payment
    // date starts 15 days later: 20 January gives 4 February.
    const QDate danas = QDate::currentDate();
    qParametri->FieldByName("Datum").SetAsDateTime(QDateTime(danas, QTime(0, 0)));
    qParametri->FieldByName("DatumValute").SetAsDateTime(QDateTime(danas.addDays(15), QTime(0, 0)));
    if (!z.fakturiraID.isEmpty())
        qParametri->FieldByName("FakturiraID").SetAsString(z.fakturiraID);
    if (!z.nacinPlacanjaID.isEmpty())
        qParametri->FieldByName("NacinPlacanjaID").SetAsString(z.nacinPlacanjaID);
    // The fields were written directly, so each editor is told to show its field again.
    for (framework::TKWLookupEdit* e :
         {lePoslovnaJedinica, leDokument, lePoslovniPartner, leFakturira, leNacinPlacanja})
        e->PrikaziPolje();
    dtpDatum->PrikaziPolje();
    dtpDatumValute->PrikaziPolje();
}

// Moves the payment date along with the document date, replacing one entered earlier. A blank or
// invalid date changes nothing.
void TfrmNabavaGeneriranjeDokumentaProdaje::dtpDatumExit() {
    if (!dtpDatum->DateValid() || dtpDatum->Date().isNull())
        return;
    // Makes sure that the row is in edit state, since it may have left it after FormShow.
    qParametri->Edit();
    qParametri->FieldByName("DatumValute")
        .SetAsDateTime(QDateTime(dtpDatum->Date().toDate().addDays(15), QTime(0, 0)));
    dtpDatumValute->PrikaziPolje();
}

// Missing values end the attempt without a message, and a bad date also gets the focus. When
// generating fails the dialog stays open with its values, so the user can change them and try
// again.
void TfrmNabavaGeneriranjeDokumentaProdaje::btnPrikaziClick() {
    auto prazno = [this](const char* f) {
        return qParametri->FieldByName(QLatin1String(f)).AsString().isEmpty();
    };
    // The unit and the document are judged by the text on screen, the partner by the ID in the
    // field.
    if (prazno("PoslovniPartnerID") || lePoslovnaJedinica->text().isEmpty() || leDokument->text().isEmpty())
        return;
    for (framework::TKWDateEdit* e : {dtpDatum, dtpDatumValute})
        if (!e->DateValid() || e->Date().isNull()) {
            e->setFocus();
            return;
        }
    if (prazno("FakturiraID") || prazno("NacinPlacanjaID"))
        return;
    if (!GenerirajDokumentIzlaza().isEmpty()) {
        framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Generiranje dokumenta prodaje"),
                                  QStringLiteral("Dokument je generiran"), {});
        accept();
    }
}

// Gathers the header and the items, runs the generation and returns the new ID, which is empty on
// failure. The ID is also kept in NoviDokumentID, where each run overwrites the one before.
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
    // The caller may leave the dataset unset or closed; the list is then empty and is still passed
    // on.
    if (qStavkeZaIzlaz && qStavkeZaIzlaz->Active()) {
        // Walks the purchasing window's own dataset, not a copy, so its current row moves during
        // the loop.
        for (qStavkeZaIzlaz->First(); !qStavkeZaIzlaz->Eof(); qStavkeZaIzlaz->Next()) {
            IzvornaStavka s;
            s.RobaID = qStavkeZaIzlaz->FieldByName("RobaID").AsString();
            s.UlaznaKolicina = qStavkeZaIzlaz->FieldByName("UlaznaKolicina").AsFloat();
            // Pieces and lot number are not columns of every item query. FindField returns null
            // for a missing one, and the structure then keeps its initial value.
            if (ado::TField* k = qStavkeZaIzlaz->FindField(QStringLiteral("UlazKomada")))
                s.UlazKomada = k->AsFloat();
            if (ado::TField* l = qStavkeZaIzlaz->FindField(QStringLiteral("LOTBroj")))
                s.LOTBroj = l->AsString();
            stavke << s;
        }
        // Leaves the window on its first item, whichever one was current before.
        qStavkeZaIzlaz->First();
    }
    {
        // The block limits the progress display to the generation, so it is gone before the result
        // message opens. Its length is the number of items.
        NapredakNabave napredak(QStringLiteral("Generiranje dokumenta prodaje"),
                                QStringLiteral("Generiranje u tijeku ..."), static_cast<int>(stavke.size()));
        // The callback moves the bar one step and shows the position: the second of three items
        // gives "[2/3]".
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

// Called from a purchasing window with its form. Returns quietly when there is no current
// document, as there is nothing to work on.
void GenerirajDokumentProdaje(goods::skladiste::TfrmSkladisnoKnjizenje& forma) {
    ado::TADOQuery* z = forma.qZaglavlja;
    if (!z->Active() || z->IsEmpty())
        return;
    // Status "Z" marks a closed document, and with another status the user is told to close it
    // first. This comes before the dialog is made, so an open document never reaches the
    // generation.
    if (z->FieldByName("StatusKnjizenja").AsString() != QLatin1String("Z")) {
        framework::ShowMessage(
            QStringLiteral("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));
        return;
    }
    // Lives on the stack, so it is gone when this function returns. It takes the connection of the
    // header query, which keeps the dialog on the same database session as the window.
    TfrmNabavaGeneriranjeDokumentaProdaje dlg(&forma, *z->Connection());
    dlg.DefPoslovnaJedinicaID =
        forma.qFilter->FieldByName("GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID").AsString();
    dlg.DefDokumentID = forma.qFilter->FieldByName("GeneriranjeDokumentaProdajeDefDokumentID").AsString();
    // The live item query is handed over and stays owned by the window. It has to be set before
    // ShowModal, because the items are read when the user confirms.
    dlg.qStavkeZaIzlaz = forma.qStavke;
    framework::ShowModal(dlg);
}

} // namespace goods::nabava
