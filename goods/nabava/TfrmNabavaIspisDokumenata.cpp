/*
 * Builds the print dialog, keeps its fields consistent and writes the chosen documents into one
 * HTML report. The choices of kind and unit live in the row of qParametri, to which the lookups
 * are bound, while dates, numbers and price options are read straight from their widgets.
 * PodesiMaxBroj fills najveci_ and the number range, and odabranaVrsta then narrows the upper
 * number to the selected kind, so the two run in that order. Skip silences the text handlers while
 * code, not the user, changes the fields. btnPrikaziClick checks the input, fetches the document
 * IDs and writes them one by one.
 */
#include "goods/nabava/TfrmNabavaIspisDokumenata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/IspisNabavnihDokumenata.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace goods::nabava {

namespace {

// Asked anew at each call and not stored, so the unit lookup, the default unit, the number range
// and the printed list all take the ID from the same source.
QString roIspisa() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

TfrmNabavaIspisDokumenata::TfrmNabavaIspisDokumenata(QWidget* owner) : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaIspisDokumenata"));
    SetCaption(QStringLiteral("Nabava - Ispis dokumenata"));
    // The query and its data source come first because both lookups below are bound to dsParametri
    // when they are made.
    qParametri = Query(QStringLiteral("qParametri"), IspisNabavnihDokumenata::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* gDok = new QGroupBox(QStringLiteral("Dokument:"), this);
    glavni->addWidget(gDok);
    leDokument = Lookup(gDok, dsParametri, "DokumentID", "Dokument:", {IspisNabavnihDokumenata::SqlVrsta()});
    auto* gPj = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    glavni->addWidget(gPj);
    rbPoslovnaJedinicaSve = Row(gPj, new QRadioButton(QStringLiteral("Sve"), gPj));
    rbPoslovnaJedinicaJedna = Row(gPj, new QRadioButton(QStringLiteral("Jedna:"), gPj));
    rbPoslovnaJedinicaSve->setChecked(true);
    lePoslovnaJedinica =
        Lookup(gPj, dsParametri, "PoslovnaJedinicaID", "Naziv:", {IspisNabavnihDokumenata::SqlJedinica()});
    // The parameter is set at each opening of the lookup, so a reopened list uses the current ID.
    // The cast is unchecked: the lookup's data set has to be a TADOQuery.
    lePoslovnaJedinica->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roIspisa(), ado::ftGuid);
    };
    auto* gDatum = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    glavni->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DGTJPM"),
                     [this] { return IspisNabavnihDokumenata(*qParametri->Connection()).Razdoblje(); });
    auto* gBroj = new QGroupBox(QStringLiteral("Broj dokumenta:"), this);
    glavni->addWidget(gBroj);
    auto* bl = new QHBoxLayout(gBroj);
    edtOdBroja = new QLineEdit(gBroj);
    edtDoBroja = new QLineEdit(gBroj);
    bl->addWidget(new QLabel(QStringLiteral("Od broja:"), gBroj));
    bl->addWidget(edtOdBroja);
    bl->addWidget(new QLabel(QStringLiteral("Do broja:"), gBroj));
    bl->addWidget(edtDoBroja);
    // The same date buttons beside the numbers: the dates, then the number range of those dates.
    const int prijeGumba = bl->count();
    DodajGumbeDatuma(this, bl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DGTJ"),
                     [this] { return IspisNabavnihDokumenata(*qParametri->Connection()).Razdoblje(); });
    // Four widgets precede the buttons, so the loop starts at index 4 and touches only what
    // DodajGumbeDatuma added. The cast yields null for anything that is not a push button. Qt
    // calls handlers in the order they were connected, so connecting here, after the buttons are
    // made, lets the dates change before the numbers are computed from them.
    for (int i = prijeGumba; i < bl->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(bl->itemAt(i)->widget()))
            On(b, &QPushButton::clicked, this, [this] { PodesiMaxBroj(); });
    auto* gMog = new QGroupBox(QStringLiteral("Mogućnosti ispisa:"), this);
    glavni->addWidget(gMog);
    cbIspisiNabavneCijene = Row(gMog, new QCheckBox(QStringLiteral("Ispiši nabavne cijene"), gMog));
    cbIspisiProdajneCijene = Row(gMog, new QCheckBox(QStringLiteral("Ispiši prodajne cijene"), gMog));
    cbIspisiKolicine = Row(gMog, new QCheckBox(QStringLiteral("Ispiši količine"), gMog));
    cbIspisiMarzu = Row(gMog, new QCheckBox(QStringLiteral("Ispiši maržu"), gMog));
    for (QCheckBox* c : {cbIspisiNabavneCijene, cbIspisiProdajneCijene, cbIspisiKolicine, cbIspisiMarzu})
        c->setChecked(true);
    // Quantities stay ticked and cannot be switched off; the box is not among the options that
    // btnPrikaziClick passes on.
    cbIspisiKolicine->setEnabled(false);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(leDokument, &QLineEdit::textChanged, this, [this] {
        if (Skip)
            return;
        // The order matters: PodesiMaxBroj reloads najveci_, and odabranaVrsta looks up the new
        // kind in it.
        PodesiMaxBroj();
        odabranaVrsta();
    });
    On(lePoslovnaJedinica, &QLineEdit::textChanged, this, [this] {
        if (Skip || lePoslovnaJedinica->text().isEmpty())
            return;
        // Typing a unit ticks "Jedna:" without sending the button's signals. The previous blocking
        // state is put back instead of plain false, so a block set elsewhere would survive.
        const bool b = rbPoslovnaJedinicaJedna->blockSignals(true);
        rbPoslovnaJedinicaJedna->setChecked(true);
        rbPoslovnaJedinicaJedna->blockSignals(b);
    });
    On(rbPoslovnaJedinicaSve, &QRadioButton::clicked, this, [this] {
        // Emptying the field and the edit can raise textChanged, so Skip is held until both are
        // done.
        Skip = true;
        qParametri->Edit();
        qParametri->FieldByName("PoslovnaJedinicaID").Clear();
        lePoslovnaJedinica->clear();
        Skip = false;
    });
    // The margin needs the selling prices.
    On(cbIspisiMarzu, &QCheckBox::toggled, this, [this] {
        // Unticking here raises toggled once more, but the box is then unchecked and the condition
        // fails, so it ends after one extra pass.
        if (cbIspisiMarzu->isChecked() && !cbIspisiProdajneCijene->isChecked())
            cbIspisiMarzu->setChecked(false);
    });
    // Ticking the selling prices again does not bring the margin back; the user has to tick it.
    On(cbIspisiProdajneCijene, &QCheckBox::toggled, this, [this] {
        if (!cbIspisiProdajneCijene->isChecked())
            cbIspisiMarzu->setChecked(false);
    });
    // Leaving "Od datuma:" or "Od broja:": a from-date other than 1 January of this year is also the to-date.
    const auto doDatumaIzOd = [this] {
        // With 2025 as the current year, 15 March 2025 is copied to the to-date and 1 January 2025
        // is not, so a range from the start of the year survives. 1 January 2024 is copied, since
        // only this year's first day is exempt.
        if (dtpOdDatuma->DateValid() && !dtpOdDatuma->Date().isNull() &&
            dtpOdDatuma->Date().toDate() != QDate(QDate::currentDate().year(), 1, 1))
            dtpDoDatuma->SetDate(dtpOdDatuma->Date());
    };
    On(dtpOdDatuma, &QLineEdit::editingFinished, this, doDatumaIzOd);
    On(edtOdBroja, &QLineEdit::editingFinished, this, doDatumaIzOd);
}

// Sets the defaults with Skip on, so the text handlers do not query for each half-filled state.
// PodesiMaxBroj and odabranaVrsta are then called once by hand, when dates, unit and kind are all
// in place.
void TfrmNabavaIspisDokumenata::FormShow() {
    TfrmInheritForm::FormShow();
    Skip = true;
    qParametri->Open();
    qParametri->Edit();
    const IspisNabavnihDokumenata ispis(*qParametri->Connection());
    const auto r = ispis.Razdoblje();
    dtpOdDatuma->SetDate(QDateTime(r.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(r.second, QTime(0, 0)));
    const QVariant pj = ispis.ZadanaJedinica(roIspisa());
    if (!pj.isNull()) {
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
        lePoslovnaJedinica->PrikaziPolje();
        // Ticked directly because Skip keeps the lookup's own handler from doing it.
        rbPoslovnaJedinicaJedna->setChecked(true);
    }
    const QVariant dok = ispis.ZadanaVrsta();
    if (!dok.isNull())
        qParametri->FieldByName("DokumentID").SetValue(dok);
    leDokument->PrikaziPolje();
    Skip = false;
    PodesiMaxBroj();
    odabranaVrsta();
}

void TfrmNabavaIspisDokumenata::PodesiMaxBroj() {
    // An unfinished or empty date leaves the previous numbers and najveci_ as they were.
    if (!dtpOdDatuma->DateValid() || !dtpDoDatuma->DateValid() || dtpOdDatuma->Date().isNull() ||
        dtpDoDatuma->Date().isNull())
        return;
    const QList<std::pair<QString, int>> brojevi =
        IspisNabavnihDokumenata(*qParametri->Connection())
            .NajveciBrojevi(roIspisa(), dtpOdDatuma->Date().toDate(), dtpDoDatuma->Date().toDate(),
                            lePoslovnaJedinica->text().trimmed(), leDokument->text().trimmed());
    // Cleared first so that kinds absent from the new result do not keep an old number. If a name
    // occurs twice, the later entry wins.
    najveci_.clear();
    for (const auto& [naziv, broj] : brojevi)
        najveci_.insert(naziv, broj);
    // The upper limit comes from the first entry, so the order of the list counts. For A with 12
    // and B with 7 the range becomes 1 to 12; if B is the selected kind, odabranaVrsta then lowers
    // the limit to 7.
    edtOdBroja->setText(brojevi.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    edtDoBroja->setText(brojevi.isEmpty() ? QStringLiteral("0") : QString::number(brojevi.first().second));
}

// Applies the selected kind's settings. With no ID, a closed lookup or no matching row, the number
// and the options stay unchanged.
void TfrmNabavaIspisDokumenata::odabranaVrsta() {
    ado::TDataSet* v = leDokument->LookupDataSet;
    const QString id = qParametri->FieldByName("DokumentID").AsString();
    if (id.isEmpty() || !v->Active() || !v->Locate(QStringLiteral("ID"), id))
        return;
    // A kind missing from najveci_ gets 0, and btnPrikaziClick does not print such a range.
    edtDoBroja->setText(QString::number(najveci_.value(v->FieldByName("Naziv").AsString(), 0)));
    const bool samoKolicine = v->FieldByName("NabavaIspisSamoKolicineBezIznosa").AsInteger() == 1;
    const bool samoNabavne = v->FieldByName("NabavaIspisSamoNabavneCijene").AsInteger() == 1;
    // A kind marked for quantities only clears both price boxes. One marked for purchase prices
    // only keeps the first and clears the second, and clearing the second also drops the margin
    // through its toggled handler.
    cbIspisiNabavneCijene->setChecked(!samoKolicine);
    cbIspisiProdajneCijene->setChecked(!samoKolicine && !samoNabavne);
}

void TfrmNabavaIspisDokumenata::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    auto& conn = *qParametri->Connection();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(doD, QTime(0, 0))))
        return;
    // An empty pj stands for "Sve". A ticked "Jedna:" without a unit must therefore stop below, or
    // it would look the same as a request without a unit.
    const QString pj = rbPoslovnaJedinicaJedna->isChecked()
                           ? qParametri->FieldByName("PoslovnaJedinicaID").AsString()
                           : QString();
    const QString dok = qParametri->FieldByName("DokumentID").AsString();
    if ((rbPoslovnaJedinicaJedna->isChecked() && pj.isEmpty()) || dok.isEmpty() ||
        leDokument->text().isEmpty())
        return;
    // toInt gives 0 for blank or non-numeric text, so "12a" becomes 0. The parsed values are
    // written back, showing the user what was understood, before a zero or reversed range ends the
    // method.
    const int odBroja = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
    edtOdBroja->setText(QString::number(odBroja));
    edtDoBroja->setText(QString::number(doBroja));
    if (odBroja == 0 || doBroja == 0 || doBroja < odBroja)
        return;
    // Disabled only after the checks, so their early returns need not restore it. A return added
    // between here and the end would have to enable it again.
    btnPrikazi->setEnabled(false);
    const QStringList dokumenti =
        IspisNabavnihDokumenata(conn).Dokumenti(roIspisa(), dok, pj, od, doD, odBroja, doBroja);
    framework::izvjestaj::RepBegin(static_cast<int>(dokumenti.size()), false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nabava"));
    VarijantaIspisa v;
    v.nabavne = cbIspisiNabavneCijene->isChecked();
    v.prodajne = cbIspisiProdajneCijene->isChecked();
    v.marza = cbIspisiMarzu->isChecked();
    const QString naziv = leDokument->text();
    // One rules object and one environment, both made before the loop, serve all documents of the
    // run.
    PravilaNabavnogDokumenta pravila(conn);
    const OkruzenjeIspisaNabave okruzenje = OkruzenjeIspisaIzSesije();
    bool prvi = true;
    for (const QString& id : dokumenti) {
        framework::izvjestaj::RepStep();
        // Puts the break before each document but the first: three documents get two breaks and no
        // empty last page.
        if (!std::exchange(prvi, false))
            framework::izvjestaj::RepWrite(
                QStringLiteral("<div style=\"page-break-after: always\"><br></div>"));
        framework::izvjestaj::RepWrite(pravila.IspisHTML(id, naziv, v, okruzenje));
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // The result may be null, so the footer and margins are set only when there is a report
    // window.
    if (framework::izvjestaj::TfrmIzvjestaj* w = framework::izvjestaj::RepEnd(this, false)) {
        w->FFooter = QStringLiteral(" ");
        w->FMarginTop = w->FMarginBottom = QStringLiteral("0.39370");
    }
    btnPrikazi->setEnabled(true);
}

} // namespace goods::nabava
