/*
 * Runs the buyer dialog on two queries: the list of partners and the receipt's header row, which
 * is kept in edit as a scratch buffer. The lookup is bound to that buffer's PoslovniPartnerID,
 * prikaziPartnera reads the ID back from it, and a changed partner refills the description lines.
 * btnPotvrdiClick gathers the lines and the ID into a KupacR1R2 that SpremiKupca stores, while
 * done drops the buffer however the dialog closes. UnosKupcaR1R2 is the guarded way in, asking
 * first when a buyer is already set.
 */
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <stdexcept>

namespace pos::dijalozi {

// Turns a table name and a position into a RedKupca, so both constructors share one build and the
// rest of the class works from red_ alone.
TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2(
    QWidget* owner, ado::TADOConnection& conn, const QString& zaglavlja, int pozicija)
    : TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2(owner, conn, RedKupca::Pozicija(zaglavlja, pozicija)) {}

// Opens its queries before building the widgets, because the widgets take their first values from
// them. A failing query therefore throws out of the constructor, and the caller has to catch it,
// as UnosKupcaR1R2 does.
TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2(
    QWidget* owner, ado::TADOConnection& conn, const RedKupca& red)
    : TPOSDijalog(owner), conn_(conn), red_(red) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2"));
    setWindowTitle(QStringLiteral("POS - Unos poslovnog partnera  za R1/R2 račune"));
    resize(620, 420);
    qPoslovniPartneri = Own<ado::TADOQuery>();
    qPoslovniPartneri->SetConnection(&conn_);
    // prikaziPartnera and btnDodajPartneraClick look these columns up by name, so a column dropped
    // here breaks them at run time, not at compile time.
    qPoslovniPartneri->SQL.SetText(
        "SELECT ID, Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj FROM PoslovniPartneri "
        "ORDER BY Naziv1");
    qPoslovniPartneri->Open();
    qZaglavlje_ = Own<ado::TADOQuery>();
    qZaglavlje_->SetConnection(&conn_);
    // red_.tablica and red_.uvjet go into the statement as they are, so uvjet must be a complete
    // SQL condition.
    qZaglavlje_->SQL.SetText("SELECT ID, Broj, PoslovniPartnerID FROM " + red_.tablica + " WHERE " +
                             red_.uvjet + " LIMIT 1");
    qZaglavlje_->Open();
    const KupacR1R2 k = ProcitajKupca(conn_, red_);
    // Starting from the stored partner makes the prikaziPartnera call at the end of the
    // constructor fill just the labels. Without it, that call would see a new partner and
    // overwrite the description lines read from the receipt.
    zadnjiPartner_ = k.PoslovniPartnerID;

    auto* l = new QFormLayout(this);
    dbtBrojRacuna = new QLabel(qZaglavlje_->FieldByName("Broj").AsString(), this);
    dbtBrojRacuna->setObjectName(QStringLiteral("dbtBrojRacuna"));
    dbtBrojRacuna->hide();
    lePoslovniPartner = new framework::TKWLookupEdit(this);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartner->LookupDataSet = qPoslovniPartneri;
    lePoslovniPartner->LookupResultField = QStringLiteral("Naziv1");
    lbPoslovniPartner = new QPushButton(QStringLiteral("..."), this);
    lbPoslovniPartner->setObjectName(QStringLiteral("lbPoslovniPartner"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a line edit could press
    // the list button. The other two small buttons are set the same way.
    lbPoslovniPartner->setAutoDefault(false);
    btnDodajPartnera = new QPushButton(QStringLiteral("+"), this);
    btnDodajPartnera->setObjectName(QStringLiteral("btnDodajPartnera"));
    btnDodajPartnera->setToolTip(QStringLiteral("Dodaj novog poslovnog partnera"));
    btnDodajPartnera->setAutoDefault(false);
    btnPomoc = new QPushButton(QStringLiteral("?"), this);
    btnPomoc->setAutoDefault(false);
    auto* partner = new QHBoxLayout;
    partner->addWidget(lePoslovniPartner, 1);
    partner->addWidget(lbPoslovniPartner);
    partner->addWidget(btnDodajPartnera);
    partner->addWidget(btnPomoc);
    l->addRow(QStringLiteral("Poslovni partner:"), partner);
    dbtPoslovniPartnerNaziv2 = new QLabel(this);
    dbtPoslovniPartnerAdresa = new QLabel(this);
    dbtPoslovniPartnerMjesto = new QLabel(this);
    for (QLabel* x : {dbtPoslovniPartnerNaziv2, dbtPoslovniPartnerAdresa, dbtPoslovniPartnerMjesto})
        l->addRow(QString(), x);
    // Builds one labelled line. The limit of 50 also cuts longer text that is set from code, so
    // what btnPotvrdiClick collects has at most 50 characters per line.
    auto polje = [this, l](const char* naziv, const char* natpis, const QString& vrijednost) {
        auto* e = new QLineEdit(vrijednost, this);
        e->setObjectName(QString::fromLatin1(naziv));
        e->setMaxLength(50);
        e->setMinimumHeight(34);
        l->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    // The rows follow the order of an address, not the numbers: 1, 2, 3, 6, 4, 5. Opis6 is the
    // place and Opis4 the OIB that btnPotvrdiClick checks; mixing them up would store them in each
    // other's field.
    edtOpis1 = polje("edtOpis1", "Naziv 1:", k.Opis1);
    edtOpis2 = polje("edtOpis2", "Naziv 2:", k.Opis2);
    edtOpis3 = polje("edtOpis3", "Adresa:", k.Opis3);
    edtOpis6 = polje("edtOpis6", "Mjesto:", k.Opis6);
    edtOpis4 = polje("edtOpis4", "OIB:", k.Opis4);
    edtOpis5 = polje("edtOpis5", "Opis:", k.Opis5);
    auto* gumbi = GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnDodajPartnera, &QPushButton::clicked, this, [this] { btnDodajPartneraClick(); });
    framework::On(btnPomoc, &QPushButton::clicked, this, [this] { btnPomocClick(); });
    framework::On(lbPoslovniPartner, &QPushButton::clicked, this, [this] {
        lePoslovniPartner->GumbPopisa()->trigger();
        prikaziPartnera();
    });
    // editingFinished can come more than once for the same text, on Enter and again on leaving the
    // field. That does no harm, as prikaziPartnera stops before refilling when the partner is the
    // same.
    framework::On(lePoslovniPartner, &QLineEdit::editingFinished, this, [this] { prikaziPartnera(); });
    // The header is in edit while the dialog is open; the lookup starts empty.
    qZaglavlje_->Edit();
    lePoslovniPartner->SetDataSet(qZaglavlje_);
    lePoslovniPartner->SetFieldName(QStringLiteral("PoslovniPartnerID"));
    lePoslovniPartner->clear();
    prikaziPartnera();
}

// Call it before the dialog is shown, since showEvent picks the first focus by whether the lookup
// is enabled. The disabled lines are still read, checked and stored by btnPotvrdiClick with the
// text they show.
void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::SamoOpis() {
    for (QWidget* w : std::initializer_list<QWidget*>{lePoslovniPartner, lbPoslovniPartner, btnDodajPartnera,
                                                      edtOpis1, edtOpis2, edtOpis3, edtOpis6, edtOpis4})
        w->setEnabled(false);
}

void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    if (lePoslovniPartner->isEnabled())
        lePoslovniPartner->setFocus();
    else
        edtOpis5->setFocus();
}

// Refreshes the three labels on each call, but the description lines just when the partner differs
// from zadnjiPartner_, so text corrected by hand survives leaving the lookup again.
void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::prikaziPartnera() {
    const QString id = qZaglavlje_->FieldByName("PoslovniPartnerID").AsString();
    auto dohvati = [&](const char* polje) {
        return id.isEmpty() ? QString()
                            : qPoslovniPartneri->Lookup(QStringLiteral("ID"), id, QString::fromLatin1(polje))
                                  .toString();
    };
    dbtPoslovniPartnerNaziv2->setText(dohvati("Naziv2"));
    dbtPoslovniPartnerAdresa->setText(dohvati("Adresa"));
    dbtPoslovniPartnerMjesto->setText(dohvati("Mjesto"));
    // IDs are compared without braces and case, so "{AB12}" and "ab12" count as the same partner
    // and do not trigger a refill.
    const auto bez = [](QString s) { return s.remove('{').remove('}').toLower(); };
    if (bez(id) == bez(zadnjiPartner_))
        return;
    // Remembered before the fill is tried, so a failing fill is reported once and not again each
    // time the lookup is left. An emptied ID counts as a change too, so both ways of filling are
    // called with an empty ID.
    zadnjiPartner_ = id;
    try {
        // The receipt register fills the buyer's lines its own way and keeps the description; at the
        // till the lines follow the receipt's payment (on credit or on a document).
        const KupacR1R2 k = KupacIzPartnera ? KupacIzPartnera(id) : OpisiZaPartnera(conn_, red_, id);
        edtOpis1->setText(k.Opis1);
        edtOpis2->setText(k.Opis2);
        edtOpis3->setText(k.Opis3);
        edtOpis4->setText(k.Opis4);
        edtOpis6->setText(k.Opis6);
        if (!KupacIzPartnera)
            edtOpis5->setText(k.Opis5);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// Opens the partner entry form by its registered name and takes over the partner it created. The
// new ID comes back through the form's ppID property, so this code needs no header of that form.
void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::btnDodajPartneraClick() {
    std::unique_ptr<QWidget> w;
    try {
        w.reset(framework::FormRegistry::instance().create(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj"),
                                                           this, {}));
        // A form that is not registered and one that is not a dialog end in the same error box as
        // a form that fails to open.
        if (!w || !qobject_cast<QDialog*>(w.get()))
            throw std::runtime_error("TfrmMaticniPoslovniPartneriDodaj nije ugrađen u program");
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
        return;
    }
    auto* d = qobject_cast<QDialog*>(w.get());
    // The unique_ptr owns the form and ppID is read after it closes. Deletion on close would leave
    // a dangling pointer and a second delete.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (framework::ShowModal(*d) != framework::mrOk)
        return;
    const QString id = w->property("ppID").toString();
    if (id.isEmpty())
        return;
    // Writing the field relies on the header being in edit since the constructor.
    qZaglavlje_->FieldByName("PoslovniPartnerID").SetValue(id);
    // The list was read when the dialog opened, so it has to be read again before the new partner
    // can be found in it.
    qPoslovniPartneri->Close();
    qPoslovniPartneri->Open();
    const QVariant naziv = qPoslovniPartneri->Lookup(QStringLiteral("ID"), id, QStringLiteral("Naziv1"));
    if (!naziv.isNull()) {
        lePoslovniPartner->setText(naziv.toString());
        lePoslovniPartner->setFocus();
    }
    // Called directly because setText does not emit editingFinished, so the labels and lines would
    // otherwise keep the previous partner.
    prikaziPartnera();
}

void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::btnPomocClick() {
    framework::ShowMessage(
        QStringLiteral("Ako želite ukloniti podatak o poslovnom partneru\r\nu predviđeno polje "
                       "upišite jedan razmak."));
}

// Checks the OIB first and keeps the dialog open on an error, with the focus on the faulty line;
// nothing has been stored by then.
void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::btnPotvrdiClick() {
    const QString greske = GreskeOIBKupca(edtOpis4->text());
    if (!greske.isEmpty()) {
        framework::WarningBox("Neispravan OIB:\r\n" + greske);
        edtOpis4->setFocus();
        return;
    }
    KupacR1R2 k;
    // The partner comes from the header's edit buffer, not from the text in the lookup.
    k.PoslovniPartnerID = qZaglavlje_->FieldByName("PoslovniPartnerID").AsString();
    k.Opis1 = edtOpis1->text();
    k.Opis2 = edtOpis2->text();
    k.Opis3 = edtOpis3->text();
    k.Opis4 = edtOpis4->text();
    k.Opis5 = edtOpis5->text();
    k.Opis6 = edtOpis6->text();
    try {
        SpremiKupca(conn_, red_, k);
    } catch (const std::exception& e) {
        framework::ErrorBox("Izmjena poslovnog partnera nije moguća!\r\n\r\n" + QString::fromUtf8(e.what()));
        // A failed store closes the dialog as cancelled, so the caller does not see mrOk for a
        // buyer that was not stored.
        done(framework::mrCancel);
        return;
    }
    // Read back from the database so that the activity log names the partner as stored, not as
    // sent.
    const KupacR1R2 spremljen = ProcitajKupca(conn_, red_);
    framework::UpisiAktivnost(
        QStringLiteral("POS blagajna"), QStringLiteral("POS - Unos poslovnog partnera za R1/R2 račune"),
        QStringLiteral("Unos obavljen"), "PoslovniPartnerID: " + spremljen.PoslovniPartnerID);
    done(framework::mrOk);
}

// Both buttons' results and Escape pass through here, since QDialog's reject calls done. The
// buffer is cancelled after OK as well, because SpremiKupca has already written the row over conn_
// and not through this query.
void TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2::done(int r) {
    // Nothing of the dialog stays in the header unless it was stored.
    framework::Guard([this] {
        if (ado::InEditModes(qZaglavlje_->State()))
            qZaglavlje_->Cancel();
    });
    TPOSDijalog::done(r);
}

// Asks before replacing a buyer, then shows the dialog. The modal result is not needed, as the
// dialog stores the buyer itself.
void UnosKupcaR1R2(QWidget* owner, ado::TADOConnection& conn, const QString& zaglavlja, int pozicija) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The inner join returns no row when the receipt has no partner or its ID matches none, and
    // then the question is skipped.
    q.SQL.SetText("SELECT p.Naziv1 AS PoslovniPartnerNaziv1, p.Naziv2 AS PoslovniPartnerNaziv2, p.Mjesto AS "
                  "PoslovniPartnerMjesto FROM " +
                  zaglavlja + " z JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID WHERE z.Pozicija = " +
                  QString::number(pozicija));
    q.Open();
    if (!q.IsEmpty() &&
        framework::AskYesNo("POZOR!\r\n\r\nZa ovaj račun je već izabran poslovni partner:\r\n\r\n" +
                            q.FieldByName("PoslovniPartnerNaziv1").AsString() + "\r\n" +
                            q.FieldByName("PoslovniPartnerNaziv2").AsString() + "\r\n" +
                            q.FieldByName("PoslovniPartnerMjesto").AsString() + "\r\n" + "\r\n" +
                            "Želite izabrati novog poslovnog partnera?") != QMessageBox::Yes)
        return;
    // The constructor belongs inside the try because it opens the queries; a failure there becomes
    // a message.
    try {
        TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 dijalog(owner, conn, zaglavlja, pozicija);
        framework::ShowModal(dijalog);
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće  otvoriti formu za izbor poslovnog partnera!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
    }
}

} // namespace pos::dijalozi
