/*
 * Builds and runs four parameter forms that generate order templates, daily orders, delivery notes
 * and charge documents. The constructors lay out controls on top of TfrmParametriPlaniranja,
 * FormShow lets the base fill its part and then proposes the dates, and btnPrikaziClick checks the
 * input and hands it to a free function that does the work over qParametri's connection. The
 * outcome comes back as a value whose text is shown here; except in the template form, a flag in
 * it decides whether the form closes. Unit, document and period are read through the base's ID
 * getters, not from the visible texts.
 */
#include "goods/planiranje/TfrmGeneratoriPlaniranja.h"

#include "documents/Zajednicko.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmPorukaRadioButton.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonForms.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::planiranje {

namespace {

// Both arguments go into the SQL as plain text, so dodatno has to bring its own leading comma:
// with ", d.X" the list starts "SELECT d.ID, d.Naziv, d.X FROM". The two-argument arg()
// substitutes in one pass, so a percent mark inside dodatno would not be taken for a placeholder.
// The extra columns travel with the lookup's rows.
QString vrsteKlase(const QString& klasa, const QString& dodatno = {}) {
    return QStringLiteral(
               "SELECT d.ID, d.Naziv%1 FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
               "ON k.ID = d.KlasaID WHERE k.Naziv = '%2' ORDER BY d.Naziv")
        .arg(dodatno, klasa);
}

// An edit without a readable date yields an invalid QDate, not an error. Code that can run while
// the user is still typing therefore tests isValid() before using the result.
QDate datum(framework::TKWDateEdit* e) {
    return e->Date().toDateTime().date();
}

// The edit takes a date with a time, so the day is stored at midnight; datum() drops the time
// again when reading.
void postaviDatum(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(QDateTime(d, QTime(0, 0)));
}

// The page is given its vertical layout at once because the caller adds groups through layout(),
// which would be null otherwise. The parent owns the widget.
QWidget* stranica(QWidget* roditelj) {
    auto* w = new QWidget(roditelj);
    new QVBoxLayout(w);
    return w;
}

} // namespace

// Copies one weekday's template to other weekdays: the source day is a single choice, the target
// days a set. Both day groups share one horizontal row below the parameters.
TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice::TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice(
    QWidget* owner)
    : TfrmParametriPlaniranja(owner, QStringLiteral("frmProizvodnjaGeneriranjePredlozakaNarudzbenice"),
                              QStringLiteral("Proizvodnja - Generiranje generalnih narudžbenica")) {
    auto* g = new QGroupBox(QStringLiteral("Parametri:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dodajJedinicu(g);
    dodajDokument(
        g, QStringLiteral("Dokument:"),
        vrsteKlase(QString::fromUtf8(kKlasaGeneralnih), QStringLiteral(", d.NarudzbenicaProizvodnjiID")),
        QStringLiteral("DefaultPredlozakNarudzbeniceID"));
    dtpDatum = dodajDatum(g, QStringLiteral("Datum novih:"), QStringLiteral("dtpDatum"));
    auto* dani = new QWidget(this);
    new QHBoxLayout(dani);
    glavni->addWidget(dani);
    // The last argument separates the two kinds of group: this one is read by OdabraniDan as one
    // day number, the next by OznaceniDani as a list of marked days.
    rbIzvorniDan = dodajDane(dani, QStringLiteral("Na temelju predloška za:"), true);
    cbCiljniDani = dodajDane(dani, QStringLiteral("Napravi predloške za:"), false);
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Odustani"));
}

// Tomorrow is proposed anew on each showing, so a date typed earlier in the same form does not
// survive.
void TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice::FormShow() {
    TfrmParametriPlaniranja::FormShow();
    postaviDatum(dtpDatum, QDate::currentDate().addDays(1));
}

// Incomplete input ends the click without starting the work and leaves the form open. A negative
// number from OdabraniDan means that no source day is chosen, and at least one target day must be
// marked. Once the work has run, its message is shown and the form closes whatever the message
// says.
void TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpDatum) || PoslovnaJedinicaID().isEmpty() || DokumentID().isEmpty() ||
        OdabraniDan(rbIzvorniDan) < 0 || OznaceniDani(cbCiljniDani).isEmpty())
        return;
    const IshodRada ishod = GenerirajPredloske(
        *qParametri->Connection(), {RadnaOrganizacijaID(), PoslovnaJedinicaID(), DokumentID(),
                                    datum(dtpDatum), OdabraniDan(rbIzvorniDan), OznaceniDani(cbCiljniDani)});
    framework::ShowMessage(ishod.poruka);
    close();
}

// Makes daily orders from a general order for one date and one weekday. The weekday follows the
// date but stays a separate choice, so a date can be run with another day's template.
TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku::TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku(
    QWidget* owner)
    : TfrmParametriPlaniranja(
          owner, QStringLiteral("frmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku"),
          QStringLiteral("Inicijalizacija dnevnih narudžbenica po generalnim narudžbenicama proizvodnje")) {
    auto* g = new QGroupBox(QStringLiteral("Parametri:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dodajJedinicu(g);
    dodajDokument(
        g, QStringLiteral("Generalna narudžbenica:"),
        vrsteKlase(QString::fromUtf8(kKlasaGeneralnih),
                   QStringLiteral(", d.NarudzbenicaProizvodnjiID, (SELECT n.Naziv FROM "
                                  "FakturiranjeDokumenti n WHERE n.ID = d.NarudzbenicaProizvodnjiID) AS "
                                  "NarudzbenicaProizvodnji")),
        QStringLiteral("DefaultPredlozakNarudzbeniceID"));
    dtpDatum = dodajDatum(g, QStringLiteral("Datum narudžbenice:"), QStringLiteral("dtpDatum"));
    rbDan = dodajDane(g, QStringLiteral("Za dan:"), true);
    // textChanged also fires when code changes the text, so the weekday follows typed and
    // programmatic dates alike.
    framework::On(dtpDatum, &QLineEdit::textChanged, this, [this] { dtpDatumKeyUp(); });
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Odustani"));
}

// Selects the weekday button of the entered date, replacing a day chosen by hand. DanUTjednu gives
// the index into rbDan, so its numbering and the order of the buttons must stay the same.
void TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku::dtpDatumKeyUp() {
    const QDate d = datum(dtpDatum);
    // While a date is half typed it is invalid; the day then stays as it was, and no index is
    // worked out from a date that does not exist.
    if (d.isValid())
        rbDan[DanUTjednu(d)]->setChecked(true);
}

// The explicit dtpDatumKeyUp call matters when the form is shown again with tomorrow already in
// the edit: setting an equal text emits no textChanged, and a weekday chosen by hand earlier would
// remain selected.
void TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku::FormShow() {
    TfrmParametriPlaniranja::FormShow();
    postaviDatum(dtpDatum, QDate::currentDate().addDays(1));
    dtpDatumKeyUp();
}

void TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpDatum) || PoslovnaJedinicaID().isEmpty() || DokumentID().isEmpty())
        return;
    // The outcome is declared outside the block so that it outlives the progress window, which is
    // destroyed at the closing brace, before the message appears.
    IshodRada ishod;
    {
        ProzorNapretka prozor;
        ishod = InicijalizirajNarudzbenice(
            *qParametri->Connection(),
            {RadnaOrganizacijaID(), PoslovnaJedinicaID(), DokumentID(), datum(dtpDatum), OdabraniDan(rbDan)},
            [](const QString& pitanje) { return framework::AskedYes(pitanje); }, prozor.napredak());
    }
    // An empty text means there is nothing to tell. An interrupted run keeps the form open with
    // its input, so the user can change it and try again; otherwise the form closes.
    if (!ishod.poruka.isEmpty())
        framework::ShowMessage(ishod.poruka);
    if (!ishod.prekinut)
        close();
}

// Makes delivery notes from daily orders on the first page and deletes documents on the second.
// The second page follows the first: a change of unit or order kind there proposes a new document
// kind and dates for deletion, while the user may still choose others.
TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama(
    QWidget* owner)
    : TfrmParametriPlaniranja(
          owner, QStringLiteral("frmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama"),
          QStringLiteral("Proizvodnja - Inicijalizacija dostavnica/otpremnica po narudžbenicama")) {
    pcStranice = new QTabWidget(this);
    glavni->addWidget(pcStranice);
    QWidget* osnovno = stranica(pcStranice);
    QWidget* dodatno = stranica(pcStranice);
    pcStranice->addTab(osnovno, QStringLiteral("Osnovno"));
    pcStranice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* g = new QGroupBox(QStringLiteral("Parametri:"), osnovno);
    new QVBoxLayout(g);
    osnovno->layout()->addWidget(g);
    dodajJedinicu(g);
    dodajDokument(
        g, QStringLiteral("Dokument narudžbenica:"),
        vrsteKlase(QString::fromUtf8(kKlasaDnevnih),
                   QStringLiteral(", d.DostavnicaOtpremnicaProizvodnjeID, (SELECT n.Naziv FROM "
                                  "FakturiranjeDokumenti n WHERE n.ID = d.DostavnicaOtpremnicaProizvodnjeID) "
                                  "AS DostavnicaOtpremnicaProizvodnje")),
        QStringLiteral("DefaultNarudzbenicaID"));
    dtpDatum = dodajDatum(g, QStringLiteral("Datum dostavnice/otp.:"), QStringLiteral("dtpDatum"));
    auto* gp = new QGroupBox(QStringLiteral("Period dostave:"), osnovno);
    new QVBoxLayout(gp);
    osnovno->layout()->addWidget(gp);
    rbPeriodDostaveSvi = new QRadioButton(QStringLiteral("Svi"), gp);
    rbPeriodDostaveJedan = new QRadioButton(gp);
    rbPeriodDostaveSvi->setChecked(true);
    gp->layout()->addWidget(rbPeriodDostaveSvi);
    gp->layout()->addWidget(rbPeriodDostaveJedan);
    dodajPeriodDostave(gp, QStringLiteral("Period:"));
    // "Svi" clears the code and the name; a period chosen in either selects the one.
    IzborJednog(rbPeriodDostaveSvi, rbPeriodDostaveJedan, {lePeriodDostaveOznaka, lePeriodDostaveNaziv},
                QStringLiteral("PeriodDostaveID"));

    auto* gb = new QGroupBox(QStringLiteral("Brisanje dokumenta:"), dodatno);
    dodatno->layout()->addWidget(gb);
    auto* fb = new QFormLayout(gb);
    // These two boxes only mirror the unit of the first page, hence read-only. The deletion itself
    // takes the unit from PoslovnaJedinicaID(), not from their text.
    edtPJOznaka = new QLineEdit(gb);
    edtPJNaziv = new QLineEdit(gb);
    edtPJOznaka->setReadOnly(true);
    edtPJNaziv->setReadOnly(true);
    auto* pjRed = new QHBoxLayout;
    pjRed->addWidget(edtPJOznaka);
    pjRed->addWidget(edtPJNaziv);
    fb->addRow(QStringLiteral("Poslovna jed.:"), pjRed);
    auto* brisanje = new QWidget(gb);
    fb->addRow(brisanje);
    // The list is not narrowed to one class, so any document kind that has a class can be chosen
    // here; the join leaves out kinds without one. The choice is bound to DokumentZaBrisanjeID, a
    // column which the end of this constructor appends to the parameter statement, and which must
    // be there before that query is opened.
    leDokumentZaBrisanje =
        Lookup(brisanje, dsParametri, QStringLiteral("DokumentZaBrisanjeID"), QStringLiteral("Dokument:"),
               {QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                               "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID ORDER BY d.Naziv")});
    dtpOdDatumaZaBrisanje = new framework::TKWDateEdit(gb);
    dtpDoDatumaZaBrisanje = new framework::TKWDateEdit(gb);
    fb->addRow(QStringLiteral("Od datuma:"), dtpOdDatumaZaBrisanje);
    fb->addRow(QStringLiteral("Do datuma:"), dtpDoDatumaZaBrisanje);
    btnObrisi = new QPushButton(QStringLiteral("Obriši dokument"), gb);
    fb->addRow(btnObrisi);
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { btnObrisiClick(); });
    // Another unit or order kind on page "Osnovno" suggests its own deletion parameters.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(lePoslovnaJedinicaNaziv), static_cast<QLineEdit*>(leDokument)})
        framework::On(e, &QLineEdit::textChanged, this, [this] {
            // The texts can change while the parameter query is closed, and the call below writes
            // to a field of its row, so such changes are passed over. FormShow makes the call
            // itself after the base has run.
            if (qParametri->Active())
                InicijalizirajDokumentZaBrisanje();
        });
    // A kind chosen on this page itself proposes its own dates.
    leDokumentZaBrisanje->LookupDataSet->AfterScroll = [this](ado::TDataSet& d) {
        // The event can come from a list that is empty or not open, where there is no ID to read,
        // or before the parameter row exists.
        if (qParametri->Active() && d.Active() && !d.IsEmpty())
            PodesiDatumeBrisanja(d.FieldByName(QStringLiteral("ID")).AsString());
    };
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Odustani"));
    prikazUpita = new framework::PrikazUpita(pnlBottom, false);
    // The deletion row needs its own key beside the run's.
    qParametri->SQL.SetText(qParametri->SQL.Text() +
                            QStringLiteral(", CAST(NULL AS uuid) AS DokumentZaBrisanjeID"));
}

// The delivery date is set before the deletion proposal because the proposal gives up when that
// date is invalid. The first page is brought to the front on each showing, even if the form was
// left on the deletion page.
void TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::FormShow() {
    TfrmParametriPlaniranja::FormShow();
    postaviDatum(dtpDatum, QDate::currentDate().addDays(1));
    InicijalizirajDokumentZaBrisanje();
    pcStranice->setCurrentIndex(0);
}

// Proposes what to delete: the delivery-note kind tied to the chosen order kind, in the chosen
// unit. The dates and unit boxes are reset first, so an early return leaves today's date and empty
// boxes instead of values belonging to the previous choice.
void TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::InicijalizirajDokumentZaBrisanje() {
    postaviDatum(dtpOdDatumaZaBrisanje, QDate::currentDate());
    postaviDatum(dtpDoDatumaZaBrisanje, QDate::currentDate());
    edtPJOznaka->clear();
    edtPJNaziv->clear();
    if (PoslovnaJedinicaID().isEmpty() || DokumentID().isEmpty() || !datum(dtpDatum).isValid())
        return;
    ado::TADOConnection& conn = *qParametri->Connection();
    const QVariant dostavnica = framework::Skalar(
        conn,
        QStringLiteral("SELECT DostavnicaOtpremnicaProizvodnjeID FROM FakturiranjeDokumenti WHERE ID = :id"),
        {{QStringLiteral("id"), DokumentID()}});
    // Without a delivery-note kind on the order kind there is nothing to propose. The run button
    // meets the same condition with a message, but here it is silent because the method also runs
    // on mere text changes.
    if (dostavnica.isNull())
        return;
    edtPJOznaka->setText(lePoslovnaJedinicaOznaka->text());
    edtPJNaziv->setText(lePoslovnaJedinicaNaziv->text());
    // Setting the field from code changes the row, and PrikaziPolje then brings the lookup's
    // display in line with it. The dates are requested explicitly afterwards, so they do not
    // depend on the list's AfterScroll having fired.
    qParametri->FieldByName(QStringLiteral("DokumentZaBrisanjeID")).SetValue(dostavnica);
    leDokumentZaBrisanje->PrikaziPolje();
    PodesiDatumeBrisanja(documents::ID(dostavnica));
}

// Proposes one day for both ends of the deletion period: the latest document date of that kind in
// the unit if it is today or later, otherwise today. With today 10 May, a latest date of 12 May
// gives 12 May to 12 May, while 8 May leaves 10 May to 10 May, so past documents are not proposed.
void TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::PodesiDatumeBrisanja(const QString& dostavnica) {
    postaviDatum(dtpOdDatumaZaBrisanje, QDate::currentDate());
    postaviDatum(dtpDoDatumaZaBrisanje, QDate::currentDate());
    if (PoslovnaJedinicaID().isEmpty() || dostavnica.isEmpty())
        return;
    ado::TADOConnection& conn = *qParametri->Connection();
    QVariant zadnji;
    // A failed query is reported and ends only the proposal; both edits already hold today's date
    // from the reset above.
    try {
        zadnji = framework::Skalar(
            conn,
            QStringLiteral("SELECT max(Datum) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj AND "
                           "DokumentFakturiranjaID = :dok"),
            {{QStringLiteral("pj"), PoslovnaJedinicaID()}, {QStringLiteral("dok"), dostavnica}});
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral(
                "Neuspjelo utvrđivanje zadnjeg datuma dokumenta u FakturiranjeZaglavlja!\r\n\r\n") +
            ado::messageOf(e));
        return;
    }
    // max() over no rows returns one null row, so a unit without such documents also keeps today's
    // date.
    if (!zadnji.isNull() && zadnji.toDateTime().date() >= QDate::currentDate()) {
        postaviDatum(dtpOdDatumaZaBrisanje, zadnji.toDateTime().date());
        postaviDatum(dtpDoDatumaZaBrisanje, zadnji.toDateTime().date());
    }
}

// Checks run from the cheapest to the most intrusive: entered values, then a query for the
// delivery-note kind, then a question to the user. Nothing is written until all have passed.
void TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpDatum) || PoslovnaJedinicaID().isEmpty() || DokumentID().isEmpty())
        return;
    // A single period was asked for but none is chosen. Continuing would pass an empty ID, the
    // same value that is sent for all periods.
    if (rbPeriodDostaveJedan->isChecked() && PeriodDostaveID().isEmpty())
        return;
    // An order kind without its delivery-note kind is refused before the confirmation.
    if (framework::Skalar(
            *qParametri->Connection(),
            QStringLiteral("SELECT DostavnicaOtpremnicaProizvodnjeID FROM FakturiranjeDokumenti "
                           "WHERE ID = :id"),
            {{QStringLiteral("id"), DokumentID()}})
            .isNull()) {
        framework::ShowMessage(
            QStringLiteral("Za odabranu narudžbenicu nije definirana dostavnica/otpremnica."));
        return;
    }
    // Only a run over all delivery periods needs this extra confirmation; with a single period the
    // work starts directly.
    if (rbPeriodDostaveSvi->isChecked() &&
        !framework::AskedYes(
            QStringLiteral("Molim vas za dodatnu potvrdu inicijalizacije dostavnica/otpremnica\r\nza "
                           "dan ") +
            dtpDatum->text() + QStringLiteral(". za sve periode dostave.")))
        return;
    IshodRada ishod;
    {
        ProzorNapretka prozor;
        // The work has no dialogs of its own in its arguments but gets callbacks: one asks and
        // returns the yes or no, one shows a message during the run, one reports progress, and the
        // last passes SQL text to the query display. An empty period ID stands for all periods,
        // even if a period is still stored in the parameter row.
        ishod = InicijalizirajDostavnice(
            *qParametri->Connection(),
            {RadnaOrganizacijaID(), PoslovnaJedinicaID(), DokumentID(),
             rbPeriodDostaveJedan->isChecked() ? PeriodDostaveID() : QString(), datum(dtpDatum)},
            [](const QString& pitanje) { return framework::AskedYes(pitanje); },
            [](const QString& tekst) { framework::ShowMessage(tekst); }, prozor.napredak(),
            [this](const QString& sql) { prikazUpita->Prikazi(sql); });
    }
    if (!ishod.poruka.isEmpty())
        framework::ShowMessage(ishod.poruka);
    if (!ishod.prekinut)
        close();
}

// Deletes by the second page's document and dates but the first page's unit. The input is not
// checked here; it goes to ObrisiDokumente, and the text that comes back is shown. The form stays
// open, so a new run can follow the deletion.
void TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama::btnObrisiClick() {
    // A document name erased by the user counts as no choice, even if the parameter row still
    // holds the earlier ID.
    const QString dok = leDokumentZaBrisanje->text().trimmed().isEmpty()
                            ? QString()
                            : qParametri->FieldByName(QStringLiteral("DokumentZaBrisanjeID")).AsString();
    // The unnamed progress window lives until the end of this whole statement, so it covers the
    // deletion and is gone before the message is shown.
    const IshodRada ishod = ObrisiDokumente(*qParametri->Connection(), PoslovnaJedinicaID(), dok,
                                            leDokumentZaBrisanje->text(), datum(dtpOdDatumaZaBrisanje),
                                            datum(dtpDoDatumaZaBrisanje), ProzorNapretka().napredak());
    framework::ShowMessage(ishod.poruka);
}

// Makes charge documents for one unit over a period, for one document kind or for all of them. The
// list offers only kinds that have a charge document assigned, since the join on
// ProizvodnjaDokumentZaduzenjaID drops the rest.
TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja::TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja(
    QWidget* owner)
    : TfrmParametriPlaniranja(
          owner, QStringLiteral("frmProizvodnjaInicijalizacijaDokumenataZaduzenja"),
          QStringLiteral("Proizvodnja - Inicijalizacija dokumenata zaduženja za vlastite proizvode")) {
    auto* gj = new QGroupBox(QStringLiteral("Poslovna jedinica"), this);
    new QVBoxLayout(gj);
    glavni->addWidget(gj);
    dodajJedinicu(gj);
    auto* gd = new QGroupBox(QStringLiteral("Dokument:"), this);
    new QVBoxLayout(gd);
    glavni->addWidget(gd);
    rbDokumentSvi = new QRadioButton(QStringLiteral("Svi"), gd);
    rbDokumentJedan = new QRadioButton(gd);
    rbDokumentSvi->setChecked(true);
    gd->layout()->addWidget(rbDokumentSvi);
    gd->layout()->addWidget(rbDokumentJedan);
    dodajDokument(gd, QStringLiteral("Dokument zaduženja:"),
                  QStringLiteral(
                      "SELECT d.ID, d.Naziv, d.ProizvodnjaDokumentZaduzenjaID, z.Naziv AS "
                      "ProizvodnjaDokumentZaduzenjaNaziv FROM FakturiranjeDokumenti d JOIN "
                      "FakturiranjeDokumenti z ON z.ID = d.ProizvodnjaDokumentZaduzenjaID ORDER BY d.Naziv"));
    // Only a non-empty text selects the single choice; emptying the field does not switch back to
    // "Svi".
    framework::On(leDokument, &QLineEdit::textChanged, this, [this] {
        if (!leDokument->text().isEmpty())
            rbDokumentJedan->setChecked(true);
    });
    // Signals are blocked during the clear so that no textChanged listener reacts to it. The click
    // also proposes the dates anew, which discards a period already typed; clicked is not emitted
    // by setChecked, so only the user's own click does this.
    framework::On(rbDokumentSvi, &QRadioButton::clicked, this, [this] {
        leDokument->blockSignals(true);
        leDokument->clear();
        leDokument->blockSignals(false);
        PodesiDatume();
    });
    auto* g = new QGroupBox(QStringLiteral("Datum"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dtpOdDatuma = dodajDatum(g, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = dodajDatum(g, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Odustani"));
}

void TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja::FormShow() {
    TfrmParametriPlaniranja::FormShow();
    PodesiDatume();
}

// Puts one proposed day into both edits, so the starting period is a single day. The proposal
// depends on the current entity alone, not on the unit or document chosen.
void TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja::PodesiDatume() {
    const QDate d = PredlozeniDatumZaduzenja(*qParametri->Connection(), RadnaOrganizacijaID());
    postaviDatum(dtpOdDatuma, d);
    postaviDatum(dtpDoDatuma, d);
}

// Unlike the other forms' run buttons, this one names what is missing and moves the focus to it.
// The date check precedes the currency check, which needs both ends of the period.
void TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja::btnPrikaziClick() {
    if (PoslovnaJedinicaID().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabrana poslovna jedinica."));
        lePoslovnaJedinicaOznaka->setFocus();
        return;
    }
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Datum nije ispravno upisan."));
        dtpDoDatuma->setFocus();
        return;
    }
    // The values of one run are in one home currency (the check shows its own message).
    if (!funkcije::RazdobljeUKunama(*qParametri->Connection(), QDateTime(datum(dtpOdDatuma), QTime(0, 0)),
                                    QDateTime(datum(dtpDoDatuma), QTime(0, 0))))
        return;
    // An empty document ID is what the call below sends for "Svi", so a single choice without a
    // document must stop here or it would run for all kinds.
    if (rbDokumentJedan->isChecked() && DokumentID().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabran dokument."));
        leDokument->setFocus();
        return;
    }
    ProzorNapretka prozor(QStringLiteral("Obrada"));
    // While "Svi" is selected an empty document ID is passed, whatever the parameter row still
    // holds. The first callback lets the user decide about existing documents in the middle of the
    // run.
    const IshodZaduzenja ishod = InicijalizirajZaduzenja(
        *qParametri->Connection(),
        {RadnaOrganizacijaID(), PoslovnaJedinicaID(), rbDokumentJedan->isChecked() ? DokumentID() : QString(),
         datum(dtpOdDatuma), datum(dtpDoDatuma)},
        [this](const QString& poruka) {
            framework::TfrmPorukaRadioButton d(this);
            d.setWindowTitle(QStringLiteral("Inicijalizacija dokumenata zaduženja"));
            d.labPoruka->setText(poruka);
            d.rbIzbor1->setText(QStringLiteral("Inicijaliziraj nove dokumente bez brisanja postojećih"));
            d.rbIzbor2->setText(QStringLiteral("Obriši postojeće dokumente i inicijaliziraj nove"));
            // The choice that keeps existing documents is preselected, so confirming without
            // reading deletes nothing.
            d.rbIzbor1->setChecked(true);
            // Cancelling or closing the dialog is a third answer, Odustani, and not a silent
            // acceptance of the preselected choice.
            if (framework::ShowModal(d) != QDialog::Accepted)
                return PostojecaZaduzenja::Odustani;
            return d.rbIzbor2->isChecked() ? PostojecaZaduzenja::Obrisi : PostojecaZaduzenja::Zadrzi;
        },
        prozor.napredak(), [](const QString& tekst) { framework::ShowMessage(tekst); });
    // The window would otherwise live to the end of the method and still be there behind the
    // closing message.
    prozor.Zatvori();
    // Giving up without a text ends quietly. Giving up with a text shows it and keeps the form
    // open, and a finished run shows its text and closes the form.
    if (ishod.odustao && ishod.poruka.isEmpty())
        return;
    framework::ShowMessage(ishod.poruka);
    if (!ishod.odustao)
        close();
}

} // namespace goods::planiranje
