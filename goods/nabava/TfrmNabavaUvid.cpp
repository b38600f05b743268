/*
 * Shows purchase documents filtered by period, partner, kind and unit, and opens the current one
 * in the purchase document window. The filter lookups write into the qParametri record, which
 * FormShow opens and puts in edit mode. btnPrikaziClick turns that record and the radio buttons
 * into a new SQL text for qMain, sets the parameters the text contains and reopens the list.
 * OtvoriDokumentNabave takes the IDs of the current row and reuses the purchase windows already
 * open, or creates one if there are none. Skip separates the form's own clearing of a lookup from
 * the user's typing.
 */
#include "goods/nabava/TfrmNabavaUvid.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "goods/nabava/UvidNabave.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"
#include "shell/MdiRegistry.h"
#include "shell/frmMain.h"

#include <QUuid>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// Asked for at each display of the list and not stored in the form.
QString roUvida() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

TfrmNabavaUvid::TfrmNabavaUvid(QWidget* owner, const QString& modul) : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaUvid"));
    SetCaption(modul + QStringLiteral(" - Uvid"));
    qParametri = Query(QStringLiteral("qParametri"), UvidNabave::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    // Only an initial text: btnPrikaziClick puts the real query in its place. Until then there may
    // be no rows to work with, which is why the handlers of the list check Active() and IsEmpty()
    // first.
    qMain = Query(QStringLiteral("qMain"), UvidNabave::SqlPrazno());
    dsMain = AddDataSource(qMain);
    auto* glavni = new QVBoxLayout(this);
    auto* filteri = new QHBoxLayout;
    glavni->addLayout(filteri);
    auto* gPeriod = new QGroupBox(QStringLiteral("Period:"), this);
    filteri->addWidget(gPeriod);
    rbPeriodSvi = Row(gPeriod, new QRadioButton(QStringLiteral("&Svi"), gPeriod));
    rbPeriodOd = Row(gPeriod, new QRadioButton(QStringLiteral("&Od datuma:"), gPeriod));
    rbPeriodSvi->setChecked(true);
    meOdDatuma = Row(gPeriod, new framework::TKWDateEdit(gPeriod));
    Row(gPeriod, new QLabel(QStringLiteral("Do datuma:"), gPeriod));
    meDoDatuma = Row(gPeriod, new framework::TKWDateEdit(gPeriod));
    // Builds one filter group and returns its lookup, with the two radio buttons passed back
    // through the references. The handler of the "all" button keeps polje as a pointer, so it must
    // be a string literal.
    auto grupa = [this, filteri](const char* naslov, const char* sve, const char* polje, const QString& sql,
                                 const char* rezultat, QRadioButton*& rbSve, QRadioButton*& rbJedan) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), this);
        filteri->addWidget(g);
        rbSve = Row(g, new QRadioButton(QString::fromUtf8(sve), g));
        rbJedan = Row(g, new QRadioButton(QStringLiteral("Jedan:"), g));
        rbSve->setChecked(true);
        auto* le = Lookup(g, dsParametri, QString::fromLatin1(polje), QString(),
                          {sql, QString::fromLatin1(rezultat)});
        QRadioButton* j = rbJedan;
        // Choosing a value also selects "Jedan". Empty text is ignored, so emptying the lookup by
        // hand does not change the radio buttons.
        On(le, &QLineEdit::textChanged, this, [this, le, j] {
            if (Skip || le->text().isEmpty())
                return;
            const bool b = j->blockSignals(true);
            j->setChecked(true);
            j->blockSignals(b);
        });
        On(j, &QRadioButton::clicked, this, [le] { le->setFocus(); });
        // Choosing "all" sets the bound field to null as well as emptying the lookup, so no old ID
        // is left behind. Edit() comes first because the field can be written only in edit mode.
        // Skip stays set until both are cleared, so neither step can select "Jedan" again.
        On(rbSve, &QRadioButton::clicked, this, [this, le, polje] {
            Skip = true;
            qParametri->Edit();
            qParametri->FieldByName(QLatin1String(polje)).Clear();
            le->clear();
            Skip = false;
        });
        return le;
    };
    lePoslovniPartner = grupa("Poslovni partner:", "&Svi", "PoslovniPartnerID", UvidNabave::SqlPartnera(),
                              "Naziv1", rbPartnerSvi, rbPartnerJedan);
    leDokument = grupa("Dokumenti:", "&Svi", "DokumentID", UvidNabave::SqlVrsta(), "Naziv", rbDokumentSvi,
                       rbDokumentJedan);
    lePoslovnaJedinica = grupa("Poslovna jedinica:", "&Sve", "PoslovnaJedinicaID", UvidNabave::SqlJedinica(),
                               "Naziv", rbJedinicaSve, rbJedinicaJedna);
    grdMain = Grid(this, dsMain, QStringLiteral("grdMain"));
    grdMain->SetEditing(false);
    // Extended selection lets Ctrl + click and selectAll hold several rows at once; a single
    // selection could not.
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    glavni->addWidget(grdMain, 1);
    auto* oznake = new QHBoxLayout;
    btnOznaciSve = new QPushButton(QStringLiteral("Označi sve"), this);
    btnOdznaciSve = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznake->addWidget(btnOznaciSve);
    oznake->addWidget(btnOdznaciSve);
    oznake->addWidget(new QLabel(QStringLiteral("Ctrl + Klik"), this));
    oznake->addWidget(new QLabel(QStringLiteral("- označuje / odoznačuje"), this));
    oznake->addStretch();
    glavni->addLayout(oznake);
    On(btnOznaciSve, &QPushButton::clicked, this, [this] {
        if (qMain->Active() && !qMain->IsEmpty())
            grdMain->selectAll();
    });
    // Clearing the selection does not move the current index, and opening a document depends on
    // the current record, not on the marked rows.
    On(btnOdznaciSve, &QPushButton::clicked, this, [this] {
        if (qMain->Active() && !qMain->IsEmpty())
            grdMain->clearSelection();
    });
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnOtvoriDokument);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // Shared by the button and the double click. It opens one document, the current record of
    // qMain, however many rows are marked. A list that is closed or empty, or a row without an ID,
    // is passed over silently.
    const auto otvori = [this] {
        if (!qMain->Active() || qMain->IsEmpty() || qMain->FieldByName("ID").IsNull())
            return;
        OtvoriDokumentNabave(qMain->FieldByName("DokumentFakturiranjaID").AsString(),
                             qMain->FieldByName("Dokument").AsString(), qMain->FieldByName("ID").AsString());
    };
    On(btnOtvoriDokument, &QPushButton::clicked, this, otvori);
    // A double click on the list opens its row as the button does.
    On(grdMain, &QAbstractItemView::doubleClicked, this, otvori);
}

// qParametri must be open and in edit mode before the filters are used. An invalid date from
// Razdoblje leaves its date field as it was, so either end of the period can be proposed alone.
void TfrmNabavaUvid::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    const auto [od, doPrikaz] = UvidNabave(*qParametri->Connection()).Razdoblje();
    if (od.isValid())
        meOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    if (doPrikaz.isValid())
        meDoDatuma->SetDate(QDateTime(doPrikaz, QTime(0, 0)));
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Uvid"), QStringLiteral("Pristup"),
                              {});
}

// All checks come before qMain is closed, so a refused request leaves the list already shown
// untouched.
void TfrmNabavaUvid::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(meOdDatuma, meDoDatuma))
        return;
    // Reads one filter into v and returns false only if "one" is selected but nothing is chosen.
    // For example, rbPartnerJedan checked with a null PoslovniPartnerID gives an empty v and
    // false, so the display stops; with the button unchecked v is empty too, but the result is
    // true and the filter is left out.
    auto vrijednost = [this](QRadioButton* rb, const char* polje, QString& v) {
        v = rb->isChecked() ? qParametri->FieldByName(QLatin1String(polje)).AsString() : QString();
        return !rb->isChecked() || !v.isEmpty();
    };
    QString pj, dok, partner;
    if (!vrijednost(rbJedinicaJedna, "PoslovnaJedinicaID", pj) ||
        !vrijednost(rbDokumentJedan, "DokumentID", dok) ||
        !vrijednost(rbPartnerJedan, "PoslovniPartnerID", partner))
        return;
    // Each flag tells whether its filter takes part. With only a partner chosen and "Svi" for the
    // period the flags are false, true, false, false.
    const QString sql =
        UvidNabave::SqlDokumenata(!dok.isEmpty(), !partner.isEmpty(), !pj.isEmpty(), rbPeriodOd->isChecked());
    qMain->Close();
    qMain->SQL.SetText(sql);
    // The parameters are taken after the new text is set, since they belong to that text. "ro" is
    // required in every variant. The others depend on the flags, so they are looked up with
    // FindParam and skipped when it returns null.
    auto& p = qMain->Parameters;
    p.ParamByName("ro").SetValue(roUvida(), ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("dok"))
        x->SetValue(dok, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("partner"))
        x->SetValue(partner, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("pj"))
        x->SetValue(pj, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("od"))
        x->SetValue(QDateTime(meOdDatuma->Date().toDate(), QTime(0, 0)));
    // The upper bound is midnight after the chosen end date, so the whole last day lies before it:
    // 31 January becomes 1 February 00:00, and a document stamped 31 January 15:30 is still
    // earlier.
    if (ado::TParameter* x = p.FindParam("do"))
        x->SetValue(QDateTime(meDoDatuma->Date().toDate().addDays(1), QTime(0, 0)));
    qMain->Open();
    // The two IDs are hidden but must stay in the query, because opening a document reads them
    // from the current row. This and the amount format are applied after each opening, when the
    // fields of the new result exist.
    for (const char* f : {"ID", "DokumentFakturiranjaID"})
        qMain->FieldByName(QLatin1String(f)).SetVisible(false);
    qMain->FieldByName("URA Iznos").SetDisplayFormat(QStringLiteral("#,##0.00"));
}

// Works in two steps: collect the open purchase windows or create one, then bring each to the
// requested kind and header. An empty header ID does nothing.
void TfrmNabavaUvid::OtvoriDokumentNabave(const QString& dokumentID, const QString& dokument,
                                          const QString& zaglavljeID) {
    if (zaglavljeID.isEmpty())
        return;
    QList<TfrmNabavaKnjizenje*> forme;
    const auto& h = framework::shellHooks();
    // If the shell has not set this hook, no open window can be found and a new one is created
    // below.
    if (h.OtvoreneForme.isSet()) {
        const QList<QWidget*> otvorene = h.OtvoreneForme();
        for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it)
            if (auto* f = qobject_cast<TfrmNabavaKnjizenje*>(*it))
                forme << f;
    }
    // The new window gets the document's name as its filter value and is added to forme, so the
    // loop below positions it just like a window found open.
    if (forme.isEmpty()) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Nabava");
        args.VrijednostFiltera = dokument;
        auto* f = qobject_cast<TfrmNabavaKnjizenje*>(framework::FormRegistry::instance().create(
            QStringLiteral("TfrmNabavaKnjizenje"), parentWidget(), args));
        // The cast gives null if the registry returned nothing or a form of another class; nothing
        // is opened then.
        if (!f)
            return;
        // With a main window the form becomes one of its MDI windows, otherwise it is shown on its
        // own.
        if (shell::frmMain)
            shell::OtvoriMDIFormu(f);
        else
            f->show();
        forme << f;
    }
    for (TfrmNabavaKnjizenje* f : forme) {
        f->raise();
        f->activateWindow();
        // The kind is switched only when needed: no active filter record, another kind in it, or
        // headers not open. A window already on the right kind keeps its loaded headers. The
        // switch must precede Locate, which searches the headers currently loaded. Passing the ID
        // through QUuid gives it one form, without braces, before it is quoted into the condition.
        if (!f->qFilter->Active() || f->qFilter->IsEmpty() ||
            f->qFilter->FieldByName("ID").AsString() != dokumentID || !f->qZaglavlja->Active())
            f->postaviVrstuDokumenta(QStringLiteral("ID = ") +
                                         rtl::QuotedStr(QUuid(dokumentID).toString(QUuid::WithoutBraces)),
                                     dokument, {});
        f->qZaglavlja->Locate(QStringLiteral("ID"), zaglavljeID);
    }
}

} // namespace goods::nabava
