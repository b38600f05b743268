/*
 * Builds a tabbed form that gathers a date range, a business unit, a document kind or class and
 * the kinds of goods, and writes a tax recapitulation from them as an HTML report. The lookup
 * edits are bound to the row of qParametri, which FormShow opens and fills with defaults, so it
 * has to run before the handlers touch those fields. btnPrikaziClick checks the input, copies it
 * into UvjetiRekapitulacije, and has RekapitulacijaPoreza fetch the rows and print the tables. The
 * handlers share Skip, which keeps edits filled from code from switching the radio buttons.
 */
#include "goods/nabava/TfrmNabavaIspisRekapitulacijaPoreza.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/RekapitulacijaPoreza.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"
#include "shell/CommonText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// Asked for afresh on each call, so the unit list, the default unit and the report conditions
// follow one source and no copy of the ID is kept in the form.
QString roRekapitulacije() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

// Only builds and wires the controls: the parameter query gets its SQL here but is opened in
// FormShow, so nothing here may read its fields. Each pair of radio buttons has its own group box
// as parent, and Qt makes radio buttons exclusive within a parent, so choosing a document leaves
// the class choice alone.
TfrmNabavaIspisRekapitulacijaPoreza::TfrmNabavaIspisRekapitulacijaPoreza(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaIspisRekapitulacijaPoreza"));
    SetCaption(QStringLiteral("Nabava - Rekapitulacija poreza"));
    qParametri = Query(QStringLiteral("qParametri"), RekapitulacijaPoreza::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);

    auto* gDatum = new QGroupBox(QStringLiteral("Datum knjiženja:"), osnovno);
    o->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DGTJ"));

    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), osnovno);
    o->addWidget(gJedinica);
    lePoslovnaJedinicaNaziv = Lookup(gJedinica, dsParametri, "PoslovnaJedinicaID",
                                     "Naziv:", {RekapitulacijaPoreza::SqlJedinica(), "Naziv", "Oznaka"});
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    // The parameter ro must hold the organisation's ID before the unit query runs. Setting it in
    // BeforeOpen also covers the explicit Open in btnPrikaziClick.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roRekapitulacije(),
                                                                              ado::ftGuid);
    };
    // The second unit edit uses the data set of the first and is bound to the same field,
    // PoslovnaJedinicaID, so both stand for one choice and the BeforeOpen handler above serves
    // both. They differ in which of Oznaka and Naziv is the main result field.
    lePoslovnaJedinicaOznaka = new framework::TKWLookupEdit(gJedinica);
    lePoslovnaJedinicaOznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznaka"));
    lePoslovnaJedinicaOznaka->LookupDataSet = lePoslovnaJedinicaNaziv->LookupDataSet;
    lePoslovnaJedinicaOznaka->LookupResultField = QStringLiteral("Oznaka");
    lePoslovnaJedinicaOznaka->LookupResultField2 = QStringLiteral("Naziv");
    lePoslovnaJedinicaOznaka->SetDataSet(qParametri);
    lePoslovnaJedinicaOznaka->SetFieldName(QStringLiteral("PoslovnaJedinicaID"));
    Row(gJedinica, lePoslovnaJedinicaOznaka);

    auto* gDokument = new QGroupBox(QStringLiteral("Dokument:"), osnovno);
    o->addWidget(gDokument);
    rbDokumentUlazni = Row(gDokument, new QRadioButton(QStringLiteral("Ulazni"), gDokument));
    rbDokumentJedan = Row(gDokument, new QRadioButton(QStringLiteral("Jedan:"), gDokument));
    rbDokumentUlazni->setChecked(true);
    leDokument =
        Lookup(gDokument, dsParametri, "DokumentID", "Dokument:", {RekapitulacijaPoreza::SqlVrsta()});
    auto* gKlasa = new QGroupBox(QStringLiteral("Klasa dokumenata:"), osnovno);
    o->addWidget(gKlasa);
    rbKlasaSve = Row(gKlasa, new QRadioButton(QStringLiteral("Sve"), gKlasa));
    rbKlasaJedna = Row(gKlasa, new QRadioButton(QStringLiteral("Jedna:"), gKlasa));
    rbKlasaSve->setChecked(true);
    leKlasa = Lookup(gKlasa, dsParametri, "KlasaID", "Klasa:", {RekapitulacijaPoreza::SqlKlasa()});

    auto* podjela = new QWidget(kartice);
    kartice->addTab(podjela, QStringLiteral("Podjela"));
    auto* gVrsta = new QGroupBox(QStringLiteral("Vrsta:"), podjela);
    (new QVBoxLayout(podjela))->addWidget(gVrsta);
    auto* vl = new QGridLayout(gVrsta);
    // Pointers to the named members, so that the loop below can fill them by index. The order has
    // to follow VrsteRobe(), because the i-th kind lands in the i-th entry, and there may be no
    // more kinds than the twelve entries here.
    QCheckBox** polja[] = {&cbVrstaUsluga,           &cbVrstaKomisionaRoba, &cbVrstaRoba,
                           &cbVrstaProizvod,         &cbVrstaPoluproizvod,  &cbVrstaTrgovackaRoba,
                           &cbVrstaRepromaterijal,   &cbVrstaAmbalaza,      &cbVrstaNeoznaceno,
                           &cbVrstaOpasnaKemikalija, &cbVrstaOsnovnaRoba,   &cbVrstaIzvedenaRoba};
    int i = 0;
    for (const VrstaRobe& v : VrsteRobe()) {
        auto* cb = new QCheckBox(QString::fromUtf8(v.natpis), gVrsta);
        // All kinds start ticked except Usluga. A null polje marks the goods without a kind; that
        // box is ticked too and is named cbVrstaNeoznaceno.
        cb->setChecked(v.polje == nullptr || qstrcmp(v.polje, "Usluga") != 0);
        cb->setObjectName(QStringLiteral("cbVrsta") +
                          (v.polje ? QString::fromLatin1(v.polje) : QStringLiteral("Neoznaceno")));
        // Three boxes to a row, counted from zero: the fifth kind, i = 4, goes to row 1, column 1.
        vl->addWidget(cb, i / 3, i % 3);
        *polja[i] = cb;
        // Keeps the index of VrsteRobe(), by which btnPrikaziClick gets from a ticked box back to
        // its field name.
        vrste_ << cb;
        ++i;
    }

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // Qt does not emit clicked for setChecked, so the handlers can set the radio buttons
    // themselves without being called again.
    On(rbDokumentUlazni, &QRadioButton::clicked, this, [this] { rbDokumentUlazniClick(); });
    On(rbDokumentJedan, &QRadioButton::clicked, this, [this] { leDokument->setFocus(); });
    // Text in the edit selects the radio button for one document. Empty text is passed over, so
    // clearing the edit does not select it, and Skip holds the handler off while code changes the
    // edits.
    On(leDokument, &QLineEdit::textChanged, this, [this] {
        if (!Skip && !leDokument->text().isEmpty())
            rbDokumentJedan->setChecked(true);
    });
    On(rbKlasaSve, &QRadioButton::clicked, this, [this] { rbKlasaSveClick(); });
    On(rbKlasaJedna, &QRadioButton::clicked, this, [this] { leKlasa->setFocus(); });
    On(leKlasa, &QLineEdit::textChanged, this, [this] {
        if (!Skip && !leKlasa->text().isEmpty())
            rbKlasaJedna->setChecked(true);
    });
}

// Going back to all input documents also drops the chosen one, in the parameter row and in the
// edit, so no old choice stays behind the radio button. The row is put into edit mode before its
// field is changed. Skip must be lowered again at the end, or typing in the edits would no longer
// move the radio buttons.
void TfrmNabavaIspisRekapitulacijaPoreza::rbDokumentUlazniClick() {
    Skip = true;
    qParametri->Edit();
    qParametri->FieldByName("DokumentID").Clear();
    leDokument->clear();
    rbDokumentUlazni->setChecked(true);
    Skip = false;
}

// Works as rbDokumentUlazniClick does, on KlasaID and the class edit. The two share Skip, but
// neither touches the field of the other.
void TfrmNabavaIspisRekapitulacijaPoreza::rbKlasaSveClick() {
    Skip = true;
    qParametri->Edit();
    qParametri->FieldByName("KlasaID").Clear();
    leKlasa->clear();
    rbKlasaSve->setChecked(true);
    Skip = false;
}

void TfrmNabavaIspisRekapitulacijaPoreza::FormShow() {
    TfrmInheritForm::FormShow();
    framework::ShowMessage(
        QStringLiteral("Izabrali ste rekapitulaciju poreza u modulu nabava - u ulaznim dokumentima"));
    auto& conn = *qParametri->Connection();
    // Raised before the query opens, because text that reaches the bound edits while they are
    // being filled would otherwise select "Jedan" or "Jedna".
    Skip = true;
    qParametri->Open();
    qParametri->Edit();
    // The sales posting period of the user's sales settings, else the current year.
    const RekapitulacijaPoreza r(conn);
    const auto [od, doD] = r.Razdoblje();
    dtpOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(doD, QTime(0, 0)));
    // The entity's default sales unit, else the unit named "Maloprodaja".
    if (const QVariant pj = r.ZadanaJedinica(roRekapitulacije()); !pj.isNull())
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
    // The default unit was written to the field and not to the edits, so both are refreshed only
    // after the field has its value.
    lePoslovnaJedinicaNaziv->PrikaziPolje();
    lePoslovnaJedinicaOznaka->PrikaziPolje();
    Skip = false;
    dtpOdDatuma->setFocus();
}

// The checks come first and return before the button is disabled or a report is begun, so a
// rejected input leaves nothing to undo.
void TfrmNabavaIspisRekapitulacijaPoreza::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Neispravan datum."));
        return;
    }
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    auto& conn = *qParametri->Connection();
    // A false answer ends the run without a message from this method.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(doD, QTime(0, 0))))
        return;
    UvjetiRekapitulacije u;
    u.RadnaOrganizacijaID = roRekapitulacije();
    u.OdDatuma = od;
    u.DoDatuma = doD;
    // The class, and likewise the document below, counts only while its "one" button is checked;
    // otherwise the ID in the conditions stays empty. The heading relies on that: an empty KlasaID
    // leaves out the class row, and an empty DokumentID gives the title "ULAZNI DOKUMENTI".
    if (rbKlasaJedna->isChecked()) {
        u.KlasaID = qParametri->FieldByName("KlasaID").AsString();
        if (u.KlasaID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Nije izabrana klasa."));
            return;
        }
    }
    if (rbDokumentJedan->isChecked()) {
        u.DokumentID = qParametri->FieldByName("DokumentID").AsString();
        if (u.DokumentID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Nije izabran dokument."));
            return;
        }
    }
    // With the unit edits left empty: the unit on which the unit list stands.
    u.PoslovnaJedinicaID = qParametri->FieldByName("PoslovnaJedinicaID").AsString();
    ado::TDataSet* jedinice = lePoslovnaJedinicaNaziv->LookupDataSet;
    // The list may still be closed here, and it must be open before IsEmpty and the current row
    // can be used. If it has no rows, the unit ID stays empty and is passed on so.
    if (!jedinice->Active())
        jedinice->Open();
    if (u.PoslovnaJedinicaID.isEmpty() && !jedinice->IsEmpty())
        u.PoslovnaJedinicaID = jedinice->FieldByName("ID").AsString();
    const QString jedinica = RekapitulacijaPoreza(conn).NazivJedinice(u.PoslovnaJedinicaID);
    QStringList natpisi;
    for (int i = 0; i < vrste_.size(); ++i)
        if (vrste_[i]->isChecked()) {
            const VrstaRobe& v = VrsteRobe()[i];
            // Goods without a kind go in as a null string, so Vrste can hold an entry without a
            // field name.
            u.Vrste << (v.polje ? QString::fromLatin1(v.polje) : QString());
            natpisi << framework::izvjestaj::HtmlTekst(vrste_[i]->text()) + QStringLiteral(" &nbsp;");
        }
    btnPrikazi->setEnabled(false);
    RekapitulacijaPoreza r(conn);
    // Tells the end of the method whether a report was begun and therefore has to be closed.
    bool otvoren = false;
    try {
        // Fetched before RepBegin, which needs the number of rows; a query that fails here leaves
        // no report begun.
        const QList<RedakRekapitulacije> svi = r.Redovi(u);
        framework::izvjestaj::RepBegin(static_cast<int>(svi.size()), false);
        otvoren = true;
        framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nabava - Rekapitulacija poreza"));
        const QString kratki = QLocale().dateFormat(QLocale::ShortFormat);
        QString p = QStringLiteral("<table border=\"0\"><tr><td>Poslovna jedinica:</td><td>") +
                    framework::izvjestaj::HtmlTekst(jedinica) + QStringLiteral("</td></tr>");
        if (!u.KlasaID.isEmpty())
            p += QStringLiteral("<tr><td>Klasa dokumenta:</td><td>") +
                 framework::izvjestaj::HtmlTekst(leKlasa->text()) + QStringLiteral("</td></tr>");
        p += QStringLiteral("<tr><td colspan=\"2\"><b>") +
             (u.DokumentID.isEmpty()
                  ? QStringLiteral("ULAZNI DOKUMENTI")
                  : framework::izvjestaj::HtmlTekst(shell::VelikaSlova(leDokument->text()))) +
             QStringLiteral("</b></td></tr>");
        p += QStringLiteral("<tr><td>Od datuma:</td><td>") +
             framework::izvjestaj::HtmlTekst(QLocale().toString(od, kratki)) +
             QStringLiteral("</td></tr><tr><td>Do datuma:</td><td>") +
             framework::izvjestaj::HtmlTekst(QLocale().toString(doD, kratki)) + QStringLiteral("</td></tr>");
        p +=
            QStringLiteral("<tr><td>Valuta:</td><td>") +
            framework::izvjestaj::HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(doD, QTime(0, 0)))) +
            QStringLiteral("</td></tr>");
        // The labels went through HtmlTekst when they were collected and carry their own &nbsp;
        // entity, so they are joined as they are. With no box ticked the row is left out.
        if (!natpisi.isEmpty())
            p += QStringLiteral("<tr><td>Vrsta robe:</td><td>") + natpisi.join(QString()) +
                 QStringLiteral("</td></tr>");
        p += QStringLiteral("</table><br>");
        framework::izvjestaj::RepAppend(p);
        framework::izvjestaj::RepHeader(QStringLiteral("Nabava"), QStringLiteral("Rekapitulacija poreza"));
        RekapitulacijaPoreza::IspisiIzvjestaj(svi, QStringLiteral("UKUPNA REKAPITULACIJA"));
        // The same conditions run twice more, narrowed by the second argument: 1 for products and
        // semi-products, 2 for the other goods. The two tables are printed only if both have rows;
        // with goods alone, for example, only the total table appears.
        const QList<RedakRekapitulacije> proizvodi = r.Redovi(u, 1);
        const QList<RedakRekapitulacije> roba = r.Redovi(u, 2);
        if (!proizvodi.isEmpty() && !roba.isEmpty()) {
            RekapitulacijaPoreza::IspisiIzvjestaj(proizvodi,
                                                  QStringLiteral("REKAPITULACIJA PROIZVODA I POLUPROIZVODA"));
            RekapitulacijaPoreza::IspisiIzvjestaj(roba, QStringLiteral("REKAPITULACIJA ROBE"));
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\n\n") +
                               QString::fromUtf8(e.what()));
    }
    // A report that was begun gets its closing tags and RepEnd even after a database error in a
    // later query, and then holds what was written up to that point.
    if (otvoren) {
        framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
        framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
        framework::izvjestaj::RepEnd(this, false);
    }
    // Reached after success and after a database error alike, so the user can change the
    // conditions and run again.
    btnPrikazi->setEnabled(true);
}

} // namespace goods::nabava
