/*
 * Lets the user choose a period and two print options, then prints the travel orders dated in it.
 * The quick buttons go through Gumb, which asks PeriodGumba for a pair of dates and writes it into
 * the two date pickers; the pickers are the one place the period is kept. btnPrikaziClick reads
 * them back, has the period checked and hands it to IspisDokumenata together with the entity in
 * ro_ and the two check boxes.
 */
#include "payroll/putni/TfrmPutniNaloziIspisDokumenata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/putni/IspisPutnogNaloga.h"
#include "payroll/putni/PutniNalozi.h"
#include "platform/ado/TADOConnection.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <stdexcept>

namespace payroll::putni {

// Works from its arguments alone, without the clock or the settings, so a given day yields the
// same period each time. Gumb supplies the current day and the posting period.
QPair<QDate, QDate> PeriodGumba(char gumb, const QDate& danas, const QDate& knjizenjeOd,
                                const QDate& knjizenjeDo) {
    const QDate pocetak(danas.year(), 1, 1);
    switch (gumb) {
    case 'D':
        return {pocetak, danas};
    case 'J':
        return {pocetak, danas.addDays(-1)};
    case 'T':
        return {pocetak, QDate(danas.year(), 12, 31)};
    case 'P':
        return {QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)};
    case 'M': {
        // Stepping back from the first of the month avoids days the earlier month lacks and
        // carries over the year. On 15 January 2025 prvi is 1 December 2024, and a month later
        // less a day is 31 December 2024.
        const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
        return {prvi, prvi.addMonths(1).addDays(-1)};
    }
    case 'G':
        // Both ends must be valid, otherwise the current year is used. Only the years count: a
        // posting period from 1 April 2023 to 31 March 2024 gives 1 January 2023 to 31 December
        // 2024.
        if (knjizenjeOd.isValid() && knjizenjeDo.isValid())
            return {QDate(knjizenjeOd.year(), 1, 1), QDate(knjizenjeDo.year(), 12, 31)};
        return {pocetak, QDate(danas.year(), 12, 31)};
    default:
        // A letter without a case gives the single day danas.
        return {danas, danas};
    }
}

TfrmPutniNaloziIspisDokumenata::TfrmPutniNaloziIspisDokumenata(QWidget* owner, const QString& ro)
    : TfrmInheritForm(owner), ro_(ro) {
    setObjectName(QStringLiteral("frmPutniNaloziIspisDokumenata"));
    SetCaption(QStringLiteral("Putni nalozi - Ispis dokumenata"));
    auto* kartice = new QTabWidget(this);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* l = new QVBoxLayout(osnovno);
    auto* datum = new QGroupBox(QStringLiteral("Datum naloga:"), osnovno);
    auto* f = new QFormLayout(datum);
    const QDate danas = QDate::currentDate();
    dtpOdDatuma = new QDateEdit(QDate(danas.year(), 1, 1), datum);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new QDateEdit(QDate(danas.year(), 12, 31), datum);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    auto* gumbi = new QWidget(datum);
    auto* g = new QHBoxLayout(gumbi);
    g->setContentsMargins(0, 0, 0, 0);
    // The letter serves as the caption, as the end of the object name and as the argument of Gumb,
    // so a new button needs a case in PeriodGumba as well.
    for (auto [slovo, savjet] :
         std::initializer_list<std::pair<char, const char*>>{{'D', "Današnji datum"},
                                                             {'G', "Cijela godina knjiženja"},
                                                             {'T', "Cijela tekuća godina"},
                                                             {'J', "Jučerašnji datum"},
                                                             {'P', "Prošla godina"},
                                                             {'M', "Prošli mjesec"}}) {
        auto* b = new QPushButton(QString(QLatin1Char(slovo)), gumbi);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(slovo));
        b->setToolTip(QString::fromUtf8(savjet));
        // Without this, Enter pressed in a date field of the dialog could click a period button.
        b->setAutoDefault(false);
        g->addWidget(b);
        // The letter is copied into c because a structured binding cannot be captured directly in
        // C++17.
        framework::On(b, &QPushButton::clicked, this, [this, c = slovo] { Gumb(c); });
    }
    f->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    f->addRow(gumbi);
    l->addWidget(datum);
    auto* mogucnosti = new QGroupBox(QStringLiteral("Mogućnosti:"), osnovno);
    auto* m = new QVBoxLayout(mogucnosti);
    cbUvjeti = new QCheckBox(QStringLiteral("Ispis uvjeta izvješća (na zasebnoj stranici)"), mogucnosti);
    cbUvjeti->setObjectName(QStringLiteral("cbUvjeti"));
    cbZasebnaStranica =
        new QCheckBox(QStringLiteral("Ispis svakog dokumenta na zasebnoj stranici"), mogucnosti);
    cbZasebnaStranica->setObjectName(QStringLiteral("cbZasebnaStranica"));
    cbZasebnaStranica->setChecked(true);
    m->addWidget(cbUvjeti);
    m->addWidget(cbZasebnaStranica);
    l->addWidget(mogucnosti);
    l->addStretch();
    auto* dno = new QWidget(this);
    auto* d = new QHBoxLayout(dno);
    d->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), dno);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), dno);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    d->addWidget(btnPrikazi);
    d->addWidget(btnZatvori);
    auto* glavni = new QVBoxLayout(this);
    glavni->addWidget(kartice);
    glavni->addWidget(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the from-date copies it to the to-date unless it is 1 January of this year.
    framework::On(dtpOdDatuma, &QDateEdit::editingFinished, this, [this] {
        const QDate od = dtpOdDatuma->date();
        if (od != QDate(QDate::currentDate().year(), 1, 1))
            dtpDoDatuma->setDate(od);
    });
}

void TfrmPutniNaloziIspisDokumenata::Gumb(char gumb) {
    QDate od, doDatuma;
    // The settings are read for 'G' alone. Without a connection both dates stay invalid and
    // PeriodGumba falls back to the current year.
    if (gumb == 'G' && framework::shellHooks().connMain) {
        const Postavke p = VazecePostavke(*framework::shellHooks().connMain);
        od = p.KnjizenjeOdDatuma;
        doDatuma = p.KnjizenjeDoDatuma;
    }
    const QPair<QDate, QDate> r = PeriodGumba(gumb, QDate::currentDate(), od, doDatuma);
    // Neither picker emits a change while the pair is only half replaced.
    const QSignalBlocker b1(dtpOdDatuma), b2(dtpDoDatuma);
    dtpOdDatuma->setDate(r.first);
    dtpDoDatuma->setDate(r.second);
}

void TfrmPutniNaloziIspisDokumenata::btnPrikaziClick() {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error("TfrmPutniNaloziIspisDokumenata: no connection");
    const QDate od = dtpOdDatuma->date(), doDatuma = dtpDoDatuma->date();
    if (!od.isValid() || !doDatuma.isValid()) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan datum."));
        dtpOdDatuma->setFocus();
        return;
    }
    // An invalid QTime beside a valid date means midnight, so both ends are passed as the start of
    // their day. A false result ends the action without a message from here.
    if (!funkcije::RazdobljeUKunama(*conn, QDateTime(od, QTime()), QDateTime(doDatuma, QTime())))
        return;
    btnPrikazi->setEnabled(false);
    // The destructor enables the button again on each way out, also when the printing throws.
    struct Omoguci {
        QPushButton* b;
        ~Omoguci() { b->setEnabled(true); }
    } omoguci{btnPrikazi};
    IspisDokumenata(this, *conn, ro_, od, doDatuma, cbUvjeti->isChecked(), cbZasebnaStranica->isChecked());
}

} // namespace payroll::putni
