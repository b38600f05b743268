/*
 * Builds the dialog for the incoming-invoice book report, gathers its conditions and frames the
 * report's HTML. Document, unit and partner each consist of an "all" option, a "single" option and
 * a lookup bound to the row of qParametri; one loop in the constructor wires all three alike. Skip
 * keeps the lookup handlers quiet while code empties or presets the fields. btnPrikaziClick turns
 * dates and ticked options into UvjetiKnjigeUlaznihRacuna, writes the heading from them and leaves
 * the body to IspisiKnjiguUlaznihRacuna.
 */
#include "goods/nabava/TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/KnjigaUlaznihRacunaUDokumentima.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

QString roKnjige() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

// The modul text is kept in FModul for the caption, the report title and the report header. The
// caption set here lacks it; FormShow sets the full one.
TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima::TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima(
    QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmNabavaIspisKnjigaUlaznihRacunaUDokumentima"));
    SetCaption(QStringLiteral("Pregled knjige ulaznih računa u dokumentima ulaza"));
    // Made before the lookups, which take dsParametri as their binding.
    qParametri = Query(QStringLiteral("qParametri"), UpitiKnjigeUlaznihRacuna::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);

    auto* gDokument = new QGroupBox(QStringLiteral("Dokument:"), osnovno);
    o->addWidget(gDokument);
    rbDokumentSvi = Row(gDokument, new QRadioButton(QStringLiteral("Svi"), gDokument));
    rbDokumentJedan = Row(gDokument, new QRadioButton(QStringLiteral("Jedan:"), gDokument));
    rbDokumentSvi->setChecked(true);
    leDokument = Lookup(gDokument, dsParametri, "DokumentID",
                        "Dokument:", {UpitiKnjigeUlaznihRacuna::SqlDokumenata()});

    auto* gDatum = new QGroupBox(QStringLiteral("Datum knjiženja:"), osnovno);
    o->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    // The period is computed when a button asks for it, not now, because the lambda reads it
    // through the query's connection.
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DGTJPM"),
                     [this] { return razdoblje(); });

    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), osnovno);
    o->addWidget(gJedinica);
    rbPoslovnaJedinicaSve = Row(gJedinica, new QRadioButton(QStringLiteral("Sve"), gJedinica));
    rbPoslovnaJedinicaJedna = Row(gJedinica, new QRadioButton(QStringLiteral("Jedna:"), gJedinica));
    rbPoslovnaJedinicaSve->setChecked(true);
    lePoslovnaJedinicaNaziv = Lookup(gJedinica, dsParametri, "PoslovnaJedinicaID",
                                     "Naziv:", {UpitiKnjigeUlaznihRacuna::SqlJedinica(), "Naziv", "Oznaka"});
    // Runs before each opening of the list, so the parameter is never left over from an earlier
    // one. The cast is unchecked and relies on the lookup's data set being a TADOQuery.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roKnjige(), ado::ftGuid);
    };

    auto* gPartner = new QGroupBox(QStringLiteral("Poslovni partner:"), osnovno);
    o->addWidget(gPartner);
    rbPoslovniPartnerSvi = Row(gPartner, new QRadioButton(QStringLiteral("Svi"), gPartner));
    rbPoslovniPartnerJedan = Row(gPartner, new QRadioButton(QStringLiteral("Jedan:"), gPartner));
    rbPoslovniPartnerSvi->setChecked(true);
    lePoslovniPartner = Lookup(gPartner, dsParametri, "PoslovniPartnerID",
                               "Naziv:", {UpitiKnjigeUlaznihRacuna::SqlPartnera(), "Naziv1"});

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] { dtpOdDatumaExit(); });
    // Each lookup ticks its single option; "Svi"/"Sve" empties it; the single option focuses it.
    struct Skupina {
        QRadioButton* svi;
        QRadioButton* jedan;
        framework::TKWLookupEdit* le;
        const char* polje;
    };
    for (const Skupina& s :
         {Skupina{rbDokumentSvi, rbDokumentJedan, leDokument, "DokumentID"},
          Skupina{rbPoslovnaJedinicaSve, rbPoslovnaJedinicaJedna, lePoslovnaJedinicaNaziv,
                  "PoslovnaJedinicaID"},
          Skupina{rbPoslovniPartnerSvi, rbPoslovniPartnerJedan, lePoslovniPartner, "PoslovniPartnerID"}}) {
        // s is captured by value because the list it comes from is gone after the loop. The copy
        // holds only pointers: to widgets and to a string literal, which lives as long as the
        // program.
        On(s.le, &QLineEdit::textChanged, this, [this, s] {
            if (!Skip && !s.le->text().isEmpty())
                s.jedan->setChecked(true);
        });
        // clicked comes from a user's click and not from setChecked, so ticking the option while
        // the user types does not move the focus.
        On(s.jedan, &QRadioButton::clicked, this, [s] { s.le->setFocus(); });
        On(s.svi, &QRadioButton::clicked, this, [this, s] {
            // Clearing the field and the edit can change the text, so Skip is on meanwhile. The
            // "all" option is ticked last, so it ends up selected whatever the clearing set off.
            Skip = true;
            qParametri->Edit();
            qParametri->FieldByName(QLatin1String(s.polje)).Clear();
            s.le->clear();
            s.svi->setChecked(true);
            Skip = false;
        });
    }
}

// The date buttons and FormShow share this, so the default period and the one behind the buttons
// cannot differ in source.
std::pair<QDate, QDate> TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima::razdoblje() const {
    return UpitiKnjigeUlaznihRacuna::Razdoblje(*qParametri->Connection());
}

void TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - Pregled knjige ulaznih računa u dokumentima ulaza"));
    // The dates and the opened row are set with Skip on.
    Skip = true;
    qParametri->Open();
    qParametri->Edit();
    const auto r = razdoblje();
    dtpOdDatuma->SetDate(QDateTime(r.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(r.second, QTime(0, 0)));
    const QVariant pj = UpitiKnjigeUlaznihRacuna::ZadanaJedinica(*qParametri->Connection(), roKnjige());
    // Skip is lifted before the unit is shown, on purpose for the next step: the text that
    // PrikaziPolje puts in the edit then ticks "Jedna:" through the textChanged handler. Moving
    // this line below it would leave "Sve" ticked beside a filled unit.
    Skip = false;
    if (!pj.isNull()) {
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
        lePoslovnaJedinicaNaziv->PrikaziPolje();
    }
}

// Copies the from-date to the to-date unless it is 1 January of the current year. In 2025, leaving
// the field with 10 May 2025 makes a one-day range, while 1 January 2025 keeps the to-date. An
// invalid or empty date changes nothing.
void TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima::dtpOdDatumaExit() {
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull())
        return;
    const QDate od = dtpOdDatuma->Date().toDate();
    if (od != QDate(QDate::currentDate().year(), 1, 1))
        dtpDoDatuma->SetDate(QDateTime(od, QTime(0, 0)));
}

// Checks run from the dates to the single options, and nothing is written to the report until all
// have passed.
void TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan datum."));
        dtpOdDatuma->setFocus();
        return;
    }
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    auto& conn = *qParametri->Connection();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(doD, QTime(0, 0))))
        return;
    // An ID left empty means that no single value was chosen; the heading below prints "Sve" or
    // "Svi" for an empty unit or document.
    UvjetiKnjigeUlaznihRacuna u;
    u.RadnaOrganizacijaID = roKnjige();
    u.OdDatuma = od;
    u.DoDatuma = doD;
    // Each row ties an option to its field, its target in u, its message and the edit to focus.
    // The targets are addresses inside u, so u must be declared first and stay in place while the
    // loop runs.
    const struct {
        QRadioButton* jedan;
        const char* polje;
        QString* cilj;
        const char* poruka;
        framework::TKWLookupEdit* le;
    } provjere[] = {{rbPoslovnaJedinicaJedna, "PoslovnaJedinicaID", &u.PoslovnaJedinicaID,
                     "Nije izabrana poslovna jedinica.", lePoslovnaJedinicaNaziv},
                    {rbDokumentJedan, "DokumentID", &u.DokumentID, "Nije izabran dokument.", leDokument},
                    {rbPoslovniPartnerJedan, "PoslovniPartnerID", &u.PoslovniPartnerID,
                     "Nije izabran poslovni partner.", lePoslovniPartner}};
    // Rows are checked in table order and the first failure stops: if both unit and partner are
    // missing, only the unit is reported.
    for (const auto& p : provjere) {
        if (!p.jedan->isChecked())
            continue;
        *p.cilj = qParametri->FieldByName(QLatin1String(p.polje)).AsString();
        // Both ID and text are required, so an ID still in the row beside an emptied edit is
        // refused as well.
        if (p.cilj->isEmpty() || p.le->text().isEmpty()) {
            framework::ShowMessage(QString::fromUtf8(p.poruka));
            p.le->setFocus();
            return;
        }
    }
    // Every early return lies above this line, so the button is enabled again at the end on the
    // normal path.
    btnPrikazi->setEnabled(false);
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(
        FModul + QStringLiteral(" - Pregled knjige ulaznih računa u dokumentima ulaza "));
    // Texts taken from the edits pass through HtmlTekst before they join the markup; the fixed
    // words are joined directly.
    QString p =
        QStringLiteral("<table border=\"0\"><tr><td>Poslovna jedinica:</td><td>") +
        (u.PoslovnaJedinicaID.isEmpty() ? QStringLiteral("Sve")
                                        : framework::izvjestaj::HtmlTekst(lePoslovnaJedinicaNaziv->text())) +
        QStringLiteral("</td></tr><tr><td>Datum knjiženja:</td><td>od ") +
        framework::izvjestaj::HtmlTekst(dtpOdDatuma->Text()) + QStringLiteral(" do ") +
        framework::izvjestaj::HtmlTekst(dtpDoDatuma->Text()) +
        QStringLiteral("</td></tr><tr><td>Dokument knjiženja:</td><td>") +
        (u.DokumentID.isEmpty() ? QStringLiteral("Svi")
                                : framework::izvjestaj::HtmlTekst(leDokument->text())) +
        QStringLiteral("</td></tr>");
    // The partner gets a row only when one is chosen, unlike unit and document, whose rows are
    // always present.
    if (!u.PoslovniPartnerID.isEmpty())
        p += QStringLiteral("<tr><td>Poslovni partner:</td><td>") +
             framework::izvjestaj::HtmlTekst(lePoslovniPartner->text()) + QStringLiteral("</td></tr>");
    p += QStringLiteral("</table>");
    framework::izvjestaj::RepAppend(p);
    framework::izvjestaj::RepHeader(FModul,
                                    QStringLiteral("Pregled knjige ulaznih računa u dokumentima ulaza"));
    framework::izvjestaj::RepWrite(QStringLiteral("<br>"));
    // Has to stand between the header and the closing tags, which end the page before RepEnd
    // finishes the report.
    IspisiKnjiguUlaznihRacuna(conn, u);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace goods::nabava
