/*
 * Lets the user pick a period, a document kind and a posting method, then runs the posting routine
 * once per kind and adds up the counts it returns. The constructor shapes the dialog from the
 * descriptor passed in, and FormShow opens the one-row parameter query and fills in the dates, so
 * it has to run before a confirmation. The date edits and the kind lookup are bound to that row,
 * while the radio buttons decide whether the looked-up kind counts. btnPotvrdiClick does its
 * checks in sequence and leaves the dialog open when one of them fails.
 */
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"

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

namespace goods::skladiste {

// Opis is a reference member, so the descriptor passed in must outlive the form; btnPotvrdiClick
// still reads it long after construction.
TfrmSkladisnoKnjizenjePerioda::TfrmSkladisnoKnjizenjePerioda(QWidget* owner, const OpisKnjizenjaPerioda& opis)
    : TfrmInheritForm(owner), Opis(opis) {
    setObjectName(QStringLiteral("frmSkladisnoKnjizenjePerioda"));
    SetCaption(QString::fromUtf8(opis.naslov));
    qParametri = Query(QStringLiteral("qParametri"), QString::fromLatin1(KnjizenjePerioda::UpitParametara));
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
    // The title below supplies the outer quotes, so this piece carries only the inner ones:
    // classes A and B give "A" ili "B", and a null drugaKlasa gives just "A".
    const QString klase =
        QString::fromUtf8(opis.klasa) +
        (opis.drugaKlasa ? QStringLiteral("\" ili \"") + QString::fromUtf8(opis.drugaKlasa) : QString());
    auto* gDokumenti =
        new QGroupBox(QStringLiteral("Dokumenti klase \"") + klase + QStringLiteral("\":"), osnovno);
    o->addWidget(gDokumenti);
    rbSviDokumenti = Row(gDokumenti, new QRadioButton(QStringLiteral("Svi dokumenti"), gDokumenti));
    rbJedanDokument = Row(gDokumenti, new QRadioButton(QStringLiteral("Dokument:"), gDokumenti));
    rbSviDokumenti->setChecked(true);
    leDokument = Lookup(gDokumenti, dsParametri, "DokumentID", "Vrsta:", {KnjizenjePerioda::UpitVrsta(opis)});
    // Picking a kind selects the single-document choice. An empty text is ignored, so clearing the
    // lookup for "all" does not switch the choice back.
    On(leDokument, &QLineEdit::textChanged, this, [this] {
        if (!leDokument->text().isEmpty())
            rbJedanDokument->setChecked(true);
    });
    On(rbJedanDokument, &QRadioButton::clicked, this, [this] { leDokument->setFocus(); });
    // Both the field and the edit are emptied, so no earlier DokumentID stays in the row behind an
    // empty lookup. The radio's earlier blocking state is put back rather than simply switched
    // off.
    On(rbSviDokumenti, &QRadioButton::clicked, this, [this] {
        qParametri->Edit();
        qParametri->FieldByName("DokumentID").Clear();
        const bool b = rbJedanDokument->blockSignals(true);
        leDokument->clear();
        rbJedanDokument->blockSignals(b);
        rbSviDokumenti->setChecked(true);
    });
    // A single method needs no choice: rbNacini then stays empty and btnPotvrdiClick falls back to
    // index 0. Buttons are added in the order of opis.nacini, because their index is later used to
    // look up the routine.
    if (opis.nacini.size() > 1) {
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
    // The offered period is the whole current month: on 14 February 2024 daysInMonth() is 29, so
    // the row gets 1 and 29 February, both at midnight.
    const QDate danas = QDate::currentDate();
    qParametri->Open();
    qParametri->Edit();
    qParametri->FieldByName("OdDatuma")
        .SetAsDateTime(QDateTime(QDate(danas.year(), danas.month(), 1), QTime(0, 0)));
    qParametri->FieldByName("DoDatuma")
        .SetAsDateTime(QDateTime(QDate(danas.year(), danas.month(), danas.daysInMonth()), QTime(0, 0)));
    // Comes after both fields are written, since confirmation reads the dates from these edits and
    // not from the row.
    meOdDatuma->PrikaziPolje();
    meDoDatuma->PrikaziPolje();
    meOdDatuma->setFocus();
}

void TfrmSkladisnoKnjizenjePerioda::btnPotvrdiClick() {
    // The right asked for is that of the general ledger module, where the postings go, not one of
    // the stock module.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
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
    // A refusal carries its message and the name of the field at fault; focus moves only when that
    // field is OdDatuma.
    if (const framework::Odbijanje o = KnjizenjePerioda::ProvjeriPeriod(od, doD)) {
        framework::ShowMessage(o.poruka);
        if (o.polje == QLatin1String("OdDatuma"))
            meOdDatuma->setFocus();
        return;
    }
    QStringList vrste;
    if (rbJedanDokument->isChecked()) {
        // The ID comes from the parameter row, not from the lookup's text. The radio can be
        // selected with nothing picked, and an empty ID then ends the click without posting.
        const QString id = qParametri->FieldByName("DokumentID").AsString();
        if (id.isEmpty())
            return;
        vrste << id;
    } else {
        vrste = KnjizenjePerioda(*qParametri->Connection(), Opis).SveVrste();
    }
    // With three methods and the second one checked, nacin is 1 and the routine is
    // nacini[1].second. The descriptor must hold at least one method, as index 0 is read even when
    // there are no buttons.
    int nacin = 0;
    for (int i = 0; i < rbNacini.size(); ++i)
        if (rbNacini[i]->isChecked())
            nacin = i;
    const QString rutina = QString::fromLatin1(Opis.nacini[nacin].second);
    // Checked before the loop, so an unavailable routine stops the run before the first kind is
    // posted.
    if (!funkcije::RutineKnjizenja::instance().Postoji(rutina)) {
        framework::ShowMessage(funkcije::PorukaNedostupnogKnjizenja(rutina));
        return;
    }
    int ukupno = 0;
    for (const QString& vrsta : vrste) {
        funkcije::ZahtjevKnjizenja z;
        z.DokumentID = vrsta;
        // Messages are switched off only when the descriptor asks for it and all kinds are being
        // posted; a single chosen kind keeps them.
        z.PrikaziPoruke = !(Opis.sveVrsteBezPoruka && rbSviDokumenti->isChecked());
        z.OdDatuma = od;
        z.DoDatuma = doD;
        ukupno += funkcije::RutineKnjizenja::instance().Pokreni(rutina, z);
    }
    // Activity is recorded only if something was posted and the descriptor names a module; a null
    // aktivnostModul turns the record off.
    if (ukupno > 0 && Opis.aktivnostModul)
        framework::UpisiAktivnost(QString::fromUtf8(Opis.aktivnostModul),
                                  QString::fromUtf8(Opis.aktivnostForma),
                                  QStringLiteral("Proknjiženo dokumenata: ") + QString::number(ukupno), {});
    // The total is shown even when it is 0, and the dialog then closes as accepted.
    framework::ShowMessage(QString::fromUtf8(Opis.ukupno) + QString::number(ukupno) + QStringLiteral("."));
    accept();
}

} // namespace goods::skladiste
