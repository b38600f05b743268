/*
 * Builds the period picker of a report window: two date edits and a row of one-letter buttons that
 * fill both at once. RazdobljeSmjestaja creates the edits and passes them to DodajGumbeDatuma,
 * whose click handlers write the two dates that belong to their letter. Today's date is read at
 * the click, so a window left open past midnight uses the new day.
 */
#include "reception/GumbiDatuma.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "platform/ado/TADOConnection.h"

#include <QBoxLayout>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

namespace reception {

QList<QPushButton*> DodajGumbeDatuma(QWidget* vlasnik, QBoxLayout* l, ado::TADOConnection& conn,
                                     framework::TKWDateEdit* od, framework::TKWDateEdit* do_) {
    struct Gumb {
        const char* ime;
        char slovo;
        const char* savjet;
    };
    static const Gumb gumbi[] = {{"btnDatumGodinaKnjizenja", 'G', "Cijela godina knjiženja"},
                                 {"btnDatumGodinaTekuca", 'T', "Cijela tekuća godina"},
                                 {"btnDatumJucerasnji", 'J', "Jučerašnji datum"},
                                 {"btnDatumDanasnji", 'D', "Današnji datum"},
                                 {"btnDatumProslaGodina", 'P', "Prošla godina"},
                                 {"btnDatumProsliMjesec", 'M', "Prošli mjesec"}};
    QList<QPushButton*> r;
    for (const Gumb& g : gumbi) {
        auto* b = new QPushButton(QString(QLatin1Char(g.slovo)), vlasnik);
        b->setObjectName(QString::fromLatin1(g.ime));
        b->setToolTip(QString::fromUtf8(g.savjet));
        b->setMaximumWidth(28);
        l->addWidget(b);
        // The handler runs long after the loop, so it copies the letter and both edit pointers.
        // conn is held by reference and must live as long as the buttons can be clicked.
        const char slovo = g.slovo;
        framework::On(b, &QPushButton::clicked, vlasnik, [&conn, od, do_, slovo] {
            const QDate danas = QDate::currentDate();
            // Only G queries the posting period, anew at each click; the other letters pass a pair
            // of invalid dates.
            auto d = funkcije::DatumiGumba(
                slovo, danas, slovo == 'G' ? funkcije::RazdobljeKnjizenja(conn) : QPair<QDate, QDate>());
            // Here last year runs only up to today's day and month (29 February: to the 28th).
            if (slovo == 'P')
                d.second = danas.addYears(-1);
            od->SetDate(d.first);
            do_->SetDate(d.second);
        });
        r << b;
    }
    return r;
}

QGroupBox* RazdobljeSmjestaja(QWidget* vlasnik, ado::TADOConnection& conn, framework::TKWDateEdit*& od,
                              framework::TKWDateEdit*& do_) {
    auto* g = new QGroupBox(QStringLiteral("Datum smještaja:"), vlasnik);
    // Both edits are handed back through the reference parameters but belong to the group, so the
    // caller's pointers are valid only while g lives.
    od = new framework::TKWDateEdit(g);
    do_ = new framework::TKWDateEdit(g);
    // On 10 March the period starts as 3 March to 7 April.
    od->SetDate(QDate::currentDate().addDays(-7));
    do_->SetDate(QDate::currentDate().addDays(28));
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Od datuma:"), od);
    f->addRow(QStringLiteral("Do datuma:"), do_);
    auto* gumbi = new QHBoxLayout;
    DodajGumbeDatuma(g, gumbi, conn, od, do_);
    gumbi->addStretch();
    f->addRow(QString(), gumbi);
    return g;
}

} // namespace reception
