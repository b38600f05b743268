/*
 * Lets a derived report form add its own groups to the frame's tab pages and run its own report
 * from the frame's button. The constructor hands the button over to the virtual Prikazi. A derived
 * Prikazi can stop through Zaustavi or pass a report to Pokreni, which restores the button, cursor
 * and query translation however the run ends.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/AnalizaDospjelosti.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::izvjestaji {

TfrmFinancijskoIspisVlastiti::TfrmFinancijskoIspisVlastiti(QWidget* owner, OpisForme opis)
    : TfrmFinancijskoIspis(owner, std::move(opis)) {
    // Drops the clicked connections that have this form as receiver; otherwise a click would run
    // the base's handler as well as Prikazi.
    QObject::disconnect(btnPrikazi, &QPushButton::clicked, this, nullptr);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { Prikazi(); });
}

QVBoxLayout* TfrmFinancijskoIspisVlastiti::Grupa(const QString& stranica, const QString& naslov) {
    QWidget* s = nullptr;
    for (int i = 0; i < pcMain->count(); ++i)
        if (pcMain->tabText(i) == stranica)
            s = pcMain->widget(i);
    // A missing page becomes the second tab. Its layout starts with a stretch that keeps the
    // groups at the top.
    if (!s) {
        s = new QWidget(pcMain);
        s->setObjectName(stranica == QStringLiteral("&Dodatno") ? QStringLiteral("tsDodatno")
                                                                : QStringLiteral("ts"));
        auto* l = new QVBoxLayout(s);
        l->addStretch();
        pcMain->insertTab(1, s, stranica);
    }
    auto* l = qobject_cast<QVBoxLayout*>(s->layout());
    auto* g = new QGroupBox(naslov, s);
    // Inserts before the last item, the stretch: on a new page count is 1, so the first group
    // lands at 0 and the next at 1.
    l->insertWidget(l->count() - 1, g);
    return new QVBoxLayout(g);
}

QWidget* TfrmFinancijskoIspisVlastiti::Kontrola(QWidget* w, const QString& ime) {
    w->setObjectName(ime);
    return w;
}

// The result is false in every case, so a check can end with a return of this call.
bool TfrmFinancijskoIspisVlastiti::Zaustavi(QWidget* kontrola, const QString& poruka) {
    framework::ShowMessage(poruka);
    if (kontrola && kontrola->isEnabled())
        kontrola->setFocus();
    return false;
}

QDate TfrmFinancijskoIspisVlastiti::DatumIz(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return v.isNull() ? QDate() : v.toDateTime().date();
}

void TfrmFinancijskoIspisVlastiti::PostaviDatumU(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant());
}

ado::TADOConnection& TfrmFinancijskoIspisVlastiti::Veza() const {
    // Checked before the dereference, so a missing connection surfaces as an exception.
    if (!framework::shellHooks().connMain)
        throw std::logic_error("ledger::izvjestaji: no connection");
    return *framework::shellHooks().connMain;
}

Ishod TfrmFinancijskoIspisVlastiti::Pokreni(std::unique_ptr<Izvjestaj> izvjestaj, const Filteri& f) {
    btnPrikazi->setEnabled(false);
    framework::HourglassCursor();
    Ishod ishod = Ishod::Prikazan;
    try {
        const QString prije = BezPrevodenjaUpita(Veza());
        try {
            // The qualifier is needed: the plain name would find this member function instead of
            // the namespace's.
            ishod = izvjestaji::Pokreni(Veza(), *izvjestaj, f, this);
        } catch (...) {
            // The translation setting is put back before the exception goes on to the outer
            // handler, which restores cursor and button.
            VratiPrevodenjeUpita(Veza(), prije);
            throw;
        }
        VratiPrevodenjeUpita(Veza(), prije);
    } catch (...) {
        framework::NormalCursor();
        btnPrikazi->setEnabled(true);
        throw;
    }
    framework::NormalCursor();
    btnPrikazi->setEnabled(true);
    return ishod;
}

} // namespace ledger::izvjestaji
