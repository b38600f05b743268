/*
 * Posts the stock documents of a class over a period, for all its kinds or one, through a posting
 * routine found by name. An OpisKnjizenjaPerioda supplies the captions, classes and ways of
 * posting, so one form serves receipts and issue notes alike. The choices live in the one-row
 * query qParametri, to which the edits are bound; FormShow opens it and fills in the current
 * month, so it has to run before the user confirms. Confirming checks the right, the dates, the
 * currency and the routine in that order, then runs the routine kind by kind and adds up the
 * counts.
 */
#include "goods/stock/TfrmSkladisnoKnjizenjePerioda.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods {

const OpisKnjizenjaPerioda& KnjizenjePrimki() {
    // A function static, so the returned reference holds for the whole program. With a single way
    // of posting the form shows no choice, and its empty caption is never displayed.
    static const OpisKnjizenjaPerioda o{"Primke",
                                        "Skladišno poslovanje - Knjiženje primki",
                                        "Ukupno proknjiženih primki: ",
                                        {{"", funkcije::kKnjiziPrimkeUFinancijsko}}};
    return o;
}

const OpisKnjizenjaPerioda& KnjizenjeIzdatnica() {
    // Two ways make the form show a radio button for each, in this order. The first one is
    // preselected, so "Stari" is what runs unless the user changes it.
    static const OpisKnjizenjaPerioda o{
        "Izdatnice",
        "Skladišno poslovanje - Knjiženje izdatnica",
        "Ukupno proknjiženih izdatnica: ",
        {{"Stari", funkcije::kKnjiziIzdatnice}, {"Novi", funkcije::kKnjiziIzdatnicuUFinancijsko}}};
    return o;
}

bool UJednojValuti(const QDate& od, const QDate& doDatuma) {
    const QDate prijelaz(2023, 1, 1);
    // True when both dates fall on the same side of 1 January 2023. From 31.12.2022 to 1.1.2023
    // compares true with false and is refused; from 1.1.2023 to 31.12.2024 compares false with
    // false and passes.
    return (od < prijelaz) == (doDatuma < prijelaz);
}

TfrmSkladisnoKnjizenjePerioda::TfrmSkladisnoKnjizenjePerioda(QWidget* owner, const OpisKnjizenjaPerioda& opis)
    : TfrmInheritForm(owner), Opis(opis) {
    setObjectName(QStringLiteral("frmSkladisnoKnjizenjePerioda"));
    SetCaption(QString::fromUtf8(opis.naslov));
    // One row of nulls gives the edits something to bind to without a table behind it; the casts
    // give each column its type.
    qParametri =
        Query(QStringLiteral("qParametri"),
              QStringLiteral("SELECT CAST(NULL AS timestamp) AS OdDatuma, CAST(NULL AS timestamp) AS "
                             "DoDatuma, CAST(NULL AS uuid) AS DokumentID"));
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    auto* gPeriod = new QGroupBox(QStringLiteral("&Period:"), osnovno);
    o->addWidget(gPeriod);
    meOdDatuma = DateEdit(gPeriod, dsParametri, "OdDatuma", "Od datuma:");
    meDoDatuma = DateEdit(gPeriod, dsParametri, "DoDatuma", "Do datuma:");
    const QString klase =
        QString::fromUtf8(opis.klasa) +
        (opis.drugaKlasa ? QStringLiteral("\" ili \"") + QString::fromUtf8(opis.drugaKlasa) : QString());
    auto* gDokumenti =
        new QGroupBox(QStringLiteral("Dokumenti klase \"") + klase + QStringLiteral("\":"), osnovno);
    o->addWidget(gDokumenti);
    rbSviDokumenti = Row(gDokumenti, new QRadioButton(QStringLiteral("Svi dokumenti"), gDokumenti));
    rbJedanDokument = Row(gDokumenti, new QRadioButton(QStringLiteral("Dokument:"), gDokumenti));
    rbSviDokumenti->setChecked(true);
    // Without a second class the first is named twice, so the same IN list of two serves both
    // cases.
    leDokument =
        Lookup(gDokumenti, dsParametri, "DokumentID", "Vrsta:",
               {"SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                "k.ID = d.KlasaID WHERE k.Naziv IN ('" +
                QString::fromUtf8(opis.klasa) + "', '" +
                QString::fromUtf8(opis.drugaKlasa ? opis.drugaKlasa : opis.klasa) + "') ORDER BY d.Naziv"});
    // Choosing a kind also selects the "Dokument:" option. Empty text is ignored, otherwise
    // clearing the edit from the "Svi dokumenti" handler would switch the choice straight back.
    On(leDokument, &QLineEdit::textChanged, this, [this] {
        if (!leDokument->text().isEmpty())
            rbJedanDokument->setChecked(true);
    });
    On(rbJedanDokument, &QRadioButton::clicked, this, [this] { leDokument->setFocus(); });
    On(rbSviDokumenti, &QRadioButton::clicked, this, [this] {
        // The field is cleared along with the text, so that a kind chosen earlier is not still in
        // the row when "Dokument:" is selected again.
        qParametri->Edit();
        qParametri->FieldByName("DokumentID").Clear();
        const bool b = rbJedanDokument->blockSignals(true);
        leDokument->clear();
        rbJedanDokument->blockSignals(b);
        rbSviDokumenti->setChecked(true);
    });
    if (opis.nacini.size() > 1) {
        // The buttons need a parent of their own: Qt keeps radio buttons exclusive among siblings,
        // and in a shared box picking a way of posting would undo the choice of documents.
        auto* gNacin = new QGroupBox(QStringLiteral("Način knjiženja:"), osnovno);
        o->addWidget(gNacin);
        auto* nl = new QHBoxLayout(gNacin);
        for (const auto& n : opis.nacini) {
            auto* rb = new QRadioButton(QString::fromUtf8(n.first), gNacin);
            nl->addWidget(rb);
            rbNacini << rb;
        }
        rbNacini.first()->setChecked(true);
    }
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmSkladisnoKnjizenjePerioda::FormShow() {
    TfrmInheritForm::FormShow();
    const QDate danas = QDate::currentDate();
    qParametri->Open();
    qParametri->Edit();
    // The period offered is the whole current month, first to last day: in February 2024 it would
    // be 1.2. to 29.2.
    qParametri->FieldByName("OdDatuma")
        .SetAsDateTime(QDateTime(QDate(danas.year(), danas.month(), 1), QTime(0, 0)));
    qParametri->FieldByName("DoDatuma")
        .SetAsDateTime(QDateTime(QDate(danas.year(), danas.month(), danas.daysInMonth()), QTime(0, 0)));
    meOdDatuma->PrikaziPolje();
    meDoDatuma->PrikaziPolje();
    meOdDatuma->setFocus();
}

void TfrmSkladisnoKnjizenjePerioda::btnPotvrdiClick() {
    // Posting adds to the general ledger, so the right asked for is the one to add in "Financijsko
    // knjigovodstvo", not one of the stock module.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    // A missing or malformed date only moves the focus to its edit; this method shows no message
    // for it.
    if (!meOdDatuma->DateValid() || meOdDatuma->Date().isNull()) {
        meOdDatuma->setFocus();
        return;
    }
    if (!meDoDatuma->DateValid() || meDoDatuma->Date().isNull()) {
        meDoDatuma->setFocus();
        return;
    }
    const QDate od = meOdDatuma->Date().toDate();
    const QDate doD = meDoDatuma->Date().toDate();
    if (od > doD) {
        framework::ShowMessage(QStringLiteral("\"Od datuma\" ne može biti veći od \"Do datuma\"."));
        meOdDatuma->setFocus();
        return;
    }
    if (!UJednojValuti(od, doD)) {
        framework::ShowMessage(
            QStringLiteral("Period mora biti unutar jedne domaće valute (kuna do 31.12.2022., "
                           "euro od 1.1.2023.)."));
        return;
    }
    QStringList vrste;
    if (rbJedanDokument->isChecked()) {
        const QString id = qParametri->FieldByName("DokumentID").AsString();
        // "Dokument:" selected with no kind chosen leaves the dialog open and posts nothing.
        if (id.isEmpty())
            return;
        vrste << id;
    } else {
        ado::TADOQuery q(nullptr, QStringLiteral("qDokumenti"));
        q.SetConnection(qParametri->Connection());
        q.SQL.SetText(
            QStringLiteral("SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                           "k.ID = d.KlasaID WHERE k.Naziv IN (:klasa, :druga) ORDER BY d.Naziv"));
        q.Parameters.ParamByName("klasa").SetValue(QString::fromUtf8(Opis.klasa));
        q.Parameters.ParamByName("druga").SetValue(
            QString::fromUtf8(Opis.drugaKlasa ? Opis.drugaKlasa : Opis.klasa));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            vrste << q.FieldByName("ID").AsString();
    }
    // The buttons were added in the order of Opis.nacini, so a button's index is also the index of
    // its routine. With a single way there are no buttons and the index stays 0.
    int nacin = 0;
    for (int i = 0; i < rbNacini.size(); ++i)
        if (rbNacini[i]->isChecked())
            nacin = i;
    const QString rutina = QString::fromLatin1(Opis.nacini[nacin].second);
    // Tested once ahead of the loop, so an unavailable routine is reported before any kind has
    // been posted.
    if (!funkcije::RutineKnjizenja::instance().Postoji(rutina)) {
        framework::ShowMessage(funkcije::PorukaNedostupnogKnjizenja(rutina));
        return;
    }
    int ukupno = 0;
    for (const QString& vrsta : vrste) {
        funkcije::ZahtjevKnjizenja z;
        z.DokumentID = vrsta;
        // Messages are turned off only when the description asks for it and all kinds are being
        // posted; a run for one chosen kind keeps them on.
        z.PrikaziPoruke = !(Opis.sveVrsteBezPoruka && rbSviDokumenti->isChecked());
        z.OdDatuma = od;
        z.DoDatuma = doD;
        // Each kind is a run of its own over the same period, and the counts add up: 3 documents
        // of one kind and 5 of another are reported as 8. A class without kinds skips the loop and
        // reports 0.
        ukupno += funkcije::RutineKnjizenja::instance().Pokreni(rutina, z);
    }
    // The activity entry is written only when something was posted and the description names a
    // module for it. The closing message appears either way, also for a total of 0.
    if (ukupno > 0 && Opis.aktivnostModul)
        framework::UpisiAktivnost(QString::fromUtf8(Opis.aktivnostModul),
                                  QString::fromUtf8(Opis.aktivnostForma),
                                  QStringLiteral("Proknjiženo dokumenata: ") + QString::number(ukupno), {});
    framework::ShowMessage(QString::fromUtf8(Opis.ukupno) + QString::number(ukupno) + QStringLiteral("."));
    accept();
}

} // namespace goods
