/*
 * Turns four groups of filter choices into a document list and opens the selected document in the
 * entry form. The lookups and date edits are bound to the single row of qParametri, which FormShow
 * opens, and the radio buttons decide which of those values count. btnPrikaziClick gathers them
 * into an UvjetiUvida and has UvidSkladisnihDokumenata write the SQL and parameters of qMain,
 * which feeds the grid. btnOtvoriDokumentClick takes the grid's current row and brings the open
 * entry forms, or a new one, to that document.
 */
#include "goods/skladiste/TfrmSkladisnoUvid.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "goods/skladiste/UvidSkladisnihDokumenata.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/MdiRegistry.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::skladiste {

TfrmSkladisnoUvid::TfrmSkladisnoUvid(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), modul_(modul) {
    setObjectName(QStringLiteral("frmSkladisnoUvid"));
    SetCaption(modul + QStringLiteral(" - Uvid"));
    qMain = AddQuery(QStringLiteral("qMain"));
    dsMain = AddDataSource(qMain);
    qParametri =
        Query(QStringLiteral("qParametri"), QString::fromLatin1(UvidSkladisnihDokumenata::UpitParametara));
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* filteri = new QHBoxLayout;
    glavni->addLayout(filteri);
    // Captures the constructor's locals by reference, so it may only be used while the constructor
    // runs.
    auto grupa = [&](const QString& naslov) {
        auto* g = new QGroupBox(naslov, this);
        filteri->addWidget(g);
        return g;
    };
    QGroupBox* gPeriod = grupa(QStringLiteral("Period:"));
    rbPeriodSvi = Row(gPeriod, new QRadioButton(QStringLiteral("&Svi"), gPeriod));
    rbPeriodOd = Row(gPeriod, new QRadioButton(QStringLiteral("&Od datuma:"), gPeriod));
    meOdDatuma = DateEdit(gPeriod, dsParametri, "OdDatuma", "Od datuma:");
    meDoDatuma = DateEdit(gPeriod, dsParametri, "DoDatuma", "Do datuma:");
    QGroupBox* gPartner = grupa(QStringLiteral("Poslovni partner:"));
    rbPartnerSvi = Row(gPartner, new QRadioButton(QStringLiteral("&Svi"), gPartner));
    rbPartnerJedan = Row(gPartner, new QRadioButton(QStringLiteral("Jedan:"), gPartner));
    lePoslovniPartner = Lookup(gPartner, dsParametri, "PoslovniPartnerID",
                               "Partner:", {UvidSkladisnihDokumenata::UpitPartnera, "Naziv1"});
    QGroupBox* gDokumenti = grupa(QStringLiteral("Dokumenti:"));
    rbDokumentiSvi = Row(gDokumenti, new QRadioButton(QStringLiteral("&Svi"), gDokumenti));
    rbDokumentiUlazni = Row(gDokumenti, new QRadioButton(QStringLiteral("&Ulazni"), gDokumenti));
    rbDokumentiIzlazni = Row(gDokumenti, new QRadioButton(QStringLiteral("&Izlazni"), gDokumenti));
    rbDokumentiJedan = Row(gDokumenti, new QRadioButton(QStringLiteral("Jedan:"), gDokumenti));
    leDokument =
        Lookup(gDokumenti, dsParametri, "DokumentID", "Dokument:", {UvidSkladisnihDokumenata::UpitVrsta});
    QGroupBox* gJedinice = grupa(QStringLiteral("Poslovna jedinica:"));
    rbJediniceSve = Row(gJedinice, new QRadioButton(QStringLiteral("&Sve"), gJedinice));
    rbJediniceJedna = Row(gJedinice, new QRadioButton(QStringLiteral("Jedna:"), gJedinice));
    lePoslovnaJedinica = Lookup(gJedinice, dsParametri, "PoslovnaJedinicaID",
                                "Jedinica:", {UvidSkladisnihDokumenata::UpitJedinica, "Oznaka", "Naziv"});
    // Radio buttons exclude one another within their own group box, so each of the four groups
    // needs its own default.
    for (QRadioButton* r : {rbPeriodSvi, rbPartnerSvi, rbDokumentiSvi, rbJediniceSve})
        r->setChecked(true);
    // A choice in a lookup selects its group's single choice; "all" empties the lookup.
    const auto vezi = [this](QRadioButton* jedan, std::initializer_list<QRadioButton*> svi,
                             framework::TKWLookupEdit* e, const char* polje) {
        // An empty text is ignored, so clearing the lookup from an "all" button does not select
        // the single choice again.
        On(e, &QLineEdit::textChanged, this, [jedan, e] {
            if (!e->text().isEmpty())
                jedan->setChecked(true);
        });
        On(jedan, &QRadioButton::clicked, this, [e] { e->setFocus(); });
        // The document group passes three buttons here (all, incoming, outgoing), since each of
        // them makes a single chosen kind irrelevant.
        for (QRadioButton* s : svi)
            On(s, &QRadioButton::clicked, this, [this, e, polje, jedan] {
                // The field is cleared only when the parameter row is open for use; before
                // FormShow opens it there is nothing to clear. The row needs clearing as well as
                // the edit, because btnPrikaziClick reads the ID from the row.
                if (ado::InEditModes(qParametri->State()) || qParametri->Active()) {
                    qParametri->Edit();
                    qParametri->FieldByName(QLatin1String(polje)).Clear();
                }
                const bool b = jedan->blockSignals(true);
                e->clear();
                jedan->blockSignals(b);
            });
    };
    vezi(rbPartnerJedan, {rbPartnerSvi}, lePoslovniPartner, "PoslovniPartnerID");
    vezi(rbDokumentiJedan, {rbDokumentiSvi, rbDokumentiUlazni, rbDokumentiIzlazni}, leDokument, "DokumentID");
    vezi(rbJediniceJedna, {rbJediniceSve}, lePoslovnaJedinica, "PoslovnaJedinicaID");
    // textEdited fires for the user's typing but not for text set by code, so the dates filled in
    // by FormShow leave the period on "all".
    On(meOdDatuma, &QLineEdit::textEdited, this, [this] { rbPeriodOd->setChecked(true); });

    grdMain = new framework::TDBGrid(this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->SetDataSource(dsMain);
    grdMain->SetEditing(false);
    // Several rows can be selected, but opening a document works on the current row only.
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    glavni->addWidget(grdMain, 1);
    On(grdMain, &QAbstractItemView::doubleClicked, this, [this] { btnOtvoriDokumentClick(); });
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    // Enter opens the current document; it does not refresh the list.
    btnOtvoriDokument->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    for (QPushButton* b : {btnPrikazi, btnOtvoriDokument, btnZatvori})
        gumbi->addWidget(b);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // Runs on each opening of qMain, because btnPrikaziClick closes it and replaces its SQL. The
    // query returns all header columns through z.*, so every label is blanked first and only the
    // listed columns get a title. The names must match the columns and aliases in SqlUvida.
    qMain->AfterOpen = [](ado::TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetDisplayLabel({});
        for (const auto& [f, n] : {std::pair{"PoslovnaJedinica", "Posl.Jed."},
                                   {"Dokument", "Dokument"},
                                   {"Datum", "Datum"},
                                   {"Broj", "Broj"},
                                   {"Partner", "Poslovni partner"},
                                   {"UlazniDokument", "Ulazni dokument"},
                                   {"UlazniDokumentBroj", "Dok broj"},
                                   {"URUkupniIznos", "URA iznos"}})
            d.FieldByName(QLatin1String(f)).SetDisplayLabel(QString::fromUtf8(n));
    };
}

void TfrmSkladisnoUvid::FormShow() {
    TfrmInheritForm::FormShow();
    const UvidSkladisnihDokumenata::Period period =
        UvidSkladisnihDokumenata(*qParametri->Connection()).PonudeniPeriod();
    qParametri->Open();
    qParametri->Edit();
    // A user without a settings row gets no offered dates, and the values from the parameter query
    // stay. Offered dates do not filter anything yet, as the period choice is still "all".
    if (period.postoji) {
        qParametri->FieldByName("OdDatuma").SetAsDateTime(QDateTime(period.od, QTime(0, 0)));
        qParametri->FieldByName("DoDatuma").SetAsDateTime(QDateTime(period.doDatuma, QTime(0, 0)));
    }
    meOdDatuma->PrikaziPolje();
    meDoDatuma->PrikaziPolje();
}

void TfrmSkladisnoUvid::btnPrikaziClick() {
    // Both dates must be valid even when the period is "all", since both are read into the
    // conditions below; u.period alone decides whether they are used.
    if (!meOdDatuma->DateValid()) {
        meOdDatuma->setFocus();
        return;
    }
    if (!meDoDatuma->DateValid()) {
        meDoDatuma->setFocus();
        return;
    }
    auto vrijednost = [this](const char* polje) {
        return qParametri->FieldByName(QLatin1String(polje)).AsString();
    };
    UvjetiUvida u;
    u.period = rbPeriodOd->isChecked();
    u.od = meOdDatuma->Date().toDate();
    u.doDatuma = meDoDatuma->Date().toDate();
    // A single choice with nothing picked stops here without a message and leaves the present list
    // on screen. The same holds for the kind and the unit below. With "all" selected the ID stays
    // empty, which SqlUvida takes as no condition.
    if (rbPartnerJedan->isChecked()) {
        u.partnerID = vrijednost("PoslovniPartnerID");
        if (u.partnerID.isEmpty())
            return;
    }
    // With "all" checked no branch runs, and u.dokumenti keeps the value it was created with.
    if (rbDokumentiJedan->isChecked()) {
        u.dokumenti = UvjetiUvida::Dokumenti::Jedan;
        u.dokumentID = vrijednost("DokumentID");
        if (u.dokumentID.isEmpty())
            return;
    } else if (rbDokumentiUlazni->isChecked()) {
        u.dokumenti = UvjetiUvida::Dokumenti::Ulazni;
    } else if (rbDokumentiIzlazni->isChecked()) {
        u.dokumenti = UvjetiUvida::Dokumenti::Izlazni;
    }
    if (rbJediniceJedna->isChecked()) {
        u.jedinicaID = vrijednost("PoslovnaJedinicaID");
        if (u.jedinicaID.isEmpty())
            return;
    }
    // The query is closed before its SQL and parameters are replaced; the Open at the end then
    // runs AfterOpen, which labels the new fields.
    qMain->Close();
    UvidSkladisnihDokumenata::Postavi(
        *qMain, u, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
    qMain->Open();
}

void TfrmSkladisnoUvid::btnOtvoriDokumentClick() {
    // A double click or Enter can arrive before any list has been shown or when it came out empty.
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    // The row's values are copied before any form is touched. The list holds only KlasaID, so the
    // class name takes a query of its own.
    const QString id = qMain->FieldByName("ID").AsString();
    const QString vrsta = qMain->FieldByName("Dokument").AsString();
    const QString klasa =
        UvidSkladisnihDokumenata(*qMain->Connection()).NazivKlase(qMain->FieldByName("KlasaID").AsString());
    QList<TfrmSkladisnoKnjizenje*> forme;
    const auto& h = framework::shellHooks();
    // The hook may be unset, in which case no open forms are known and a new one is made. The cast
    // drops forms of other types. The list is walked backwards, so open forms A and B give B, A,
    // and A is the last one raised below.
    if (h.OtvoreneForme.isSet()) {
        const QList<QWidget*> otvorene = h.OtvoreneForme();
        for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it)
            if (auto* f = qobject_cast<TfrmSkladisnoKnjizenje*>(*it))
                forme << f;
    }
    if (forme.isEmpty()) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Skladišno poslovanje");
        args.VrijednostFiltera = vrsta;
        // The result is null if creation fails or yields another type, and the click then ends
        // without opening anything.
        auto* f = qobject_cast<TfrmSkladisnoKnjizenje*>(framework::FormRegistry::instance().create(
            QStringLiteral("TfrmSkladisnoKnjizenje"), parentWidget(), args));
        if (!f)
            return;
        // Without a main window the form is shown on its own instead of as an MDI child.
        if (shell::frmMain)
            shell::OtvoriMDIFormu(f);
        else
            f->show();
        forme << f;
    }
    for (TfrmSkladisnoKnjizenje* f : forme) {
        f->raise();
        // The kind is switched only when needed: a form already on this kind with its headers open
        // keeps its current set and just moves to the document. The order of the tests matters, as
        // the name is read only once the filter is known to be open and not empty.
        if (!f->qFilter->Active() || f->qFilter->IsEmpty() ||
            f->qFilter->FieldByName("Naziv").AsString() != vrsta || !f->qZaglavlja->Active())
            f->postaviVrstuDokumenta(QStringLiteral("Klasa = ") + rtl::QuotedStr(klasa), vrsta, {});
        // Has to follow the switch, so that the document is looked for among the headers of its
        // own kind.
        f->qZaglavlja->Locate(QStringLiteral("ID"), id);
    }
}

} // namespace goods::skladiste
