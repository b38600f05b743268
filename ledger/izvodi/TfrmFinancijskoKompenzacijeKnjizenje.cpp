/*
 * Asks for a posting date and posts the owner window's current compensation to the ledger under
 * that date. Confirming runs one chain of checks: a voucher document must be set in the settings,
 * the date must be valid and inside the owner's posting period, the currency check must pass, and
 * a differing year must be agreed to. The first check that fails ends the attempt before anything
 * is posted. The compensation's key, its date, the organisation and the period limits are read
 * from the owner at the moment of confirming, so the owner must still stand on the same record.
 */
#include "ledger/izvodi/TfrmFinancijskoKompenzacijeKnjizenje.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Podaci.h"
#include "ledger/izvodi/Kompenzacije.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacije.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace ledger::izvodi {

TfrmFinancijskoKompenzacijeKnjizenje::TfrmFinancijskoKompenzacijeKnjizenje(TfrmFinancijskoKompenzacije* owner)
    : TModalDialog(owner), forma_(owner) {
    setObjectName(QStringLiteral("frmFinancijskoKompenzacijeKnjizenje"));
    setWindowTitle(QStringLiteral("Financijsko knjigovodstvo - Kompenzacije - Knjiženje"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    dtpDatumKnjizenja = new framework::TKWDateEdit(this);
    dtpDatumKnjizenja->setObjectName(QStringLiteral("dtpDatumKnjizenja"));
    dtpDatumKnjizenja->SetDate(QDate::currentDate());
    f->addRow(QStringLiteral("Datum knjiženja:"), dtpDatumKnjizenja);
    l->addLayout(f);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    // The layout holds the dialog at its size hint, so the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] {
        // The destructor closes the dialog on every way out of the handler: after posting, after a
        // refused check and while an exception unwinds. The result mrOk therefore tells only that
        // the button was pressed, not that a voucher was made.
        struct Zatvori {
            TfrmFinancijskoKompenzacijeKnjizenje* d;
            ~Zatvori() { d->done(framework::mrOk); }
        } zatvori{this};
        btnPrikaziClick();
    });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    dtpDatumKnjizenja->setFocus();
}

// Reads the user's voucher document key as upper-case text in braces. Rows without a key are
// filtered out and the lowest ID wins; an empty result means the setting is still missing.
QString TfrmFinancijskoKompenzacijeKnjizenje::dokument() const {
    return framework::Skalar(
               *framework::shellHooks().connMain,
               QStringLiteral("SELECT '{' || upper(KompenzacijeDokumentID::text) || '}' FROM "
                              "FinancijskoPostavke WHERE UserID = :uid AND KompenzacijeDokumentID IS NOT "
                              "NULL ORDER BY ID LIMIT 1"),
               {{QStringLiteral("uid"), UidKorisnika(*framework::shellHooks().connMain)}})
        .toString();
}

void TfrmFinancijskoKompenzacijeKnjizenje::btnPrikaziClick() {
    QString dok = dokument();
    // The setting is read again after each visit to the settings window, so closing that window
    // without choosing a document brings the question back. Only a saved document or an answer
    // other than Yes ends the loop.
    while (dok.isEmpty()) {
        if (framework::AskYesNo(
                QStringLiteral("Nisu definirane postavke za kompenzacije.\r\nŽelite ih sada definirati?")) !=
            QMessageBox::Yes)
            return;
        // The pointer deletes the window at the end of each turn, although this dialog is passed
        // in too; a Qt child deleted early removes itself from its parent, so it isn't deleted
        // twice.
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmFinancijskoPostavke"), this, {}));
        // The cast also gives null for a null pointer, so this one test covers both a window that
        // wasn't created and one that isn't a dialog.
        auto* d = qobject_cast<QDialog*>(w.get());
        if (!d)
            return;
        // Opens the settings on the right page. The ampersand marking the shortcut key is removed
        // first, so "&Kompenzacije" matches as well.
        for (QTabWidget* t : d->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Kompenzacije"))
                    t->setCurrentIndex(i);
        framework::ShowModal(*d);
        dok = dokument();
    }
    if (!dtpDatumKnjizenja->DateValid() || dtpDatumKnjizenja->Date().isNull()) {
        framework::ShowMessage(QStringLiteral("Datum nije ispravno upisan."));
        return;
    }
    const QDate datum = dtpDatumKnjizenja->Date().toDate();
    // Both limits belong to the period: with 1 January to 31 March, 31 March passes and 1 April is
    // refused.
    if (datum < forma_->KnjizenjeOdDatuma || datum > forma_->KnjizenjeDoDatuma) {
        framework::ShowMessage(QStringLiteral("Datum je izvan perioda knjiženja."));
        return;
    }
    // The items go into the voucher as they stand: they and the posting date in one home currency.
    const auto [od, do_] =
        RasponKnjizenjaKompenzacije(*framework::shellHooks().connMain, forma_->TrenutnaKompenzacija(), datum);
    // A false result stops the posting with no message from here.
    if (!funkcije::RazdobljeUKunama(*framework::shellHooks().connMain, QDateTime(od, QTime(0, 0)),
                                    QDateTime(do_, QTime(0, 0))))
        return;
    // A compensation dated 30 December and posted on 4 January of the next year brings up the
    // question; one without a date skips it.
    const ado::TField& d = forma_->qMain->FieldByName(QStringLiteral("Datum"));
    if (!d.IsNull() && d.AsDateTime().date().year() != datum.year() &&
        framework::AskYesNo(QStringLiteral(
            "Godina kompenzacije i godina knjiženja su različiti.\r\nŽelite nastaviti?")) != QMessageBox::Yes)
        return;
    try {
        ProknjiziKompenzaciju(*framework::shellHooks().connMain, forma_->TrenutnaKompenzacija(),
                              forma_->RadnaOrganizacijaID, datum, dok);
    } catch (const ado::EDatabaseError&) {
        throw;
    } catch (const std::runtime_error& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only when posting threw nothing, so both messages follow a finished posting.
    framework::ShowMessage(QStringLiteral("Knjiženje je završeno."));
    framework::ShowMessage(QStringLiteral("VAŽNO UPOZORENJE !\r\n\r\nAko zatvarate račune dobavljača koji "
                                          "nemaju pravo na odbitak pretporeza, \r\na radi "
                                          "se o poslovnom subjektu kod kojeg se generira Temeljnica plaćenog "
                                          "R2 računa, \r\ntada se kod knjiženja "
                                          "kompenzacija NEĆE GENERIRATI R2 temeljnica. \r\nU tom slučaju "
                                          "najbolje je da odete na temeljnicu kompenacije, "
                                          "\r\notvorite to zatvaranje i ponovite zatvaranje na toj "
                                          "temeljnici, \r\npa će kod zatvaranja WELMO generirati "
                                          "temeljnicu plaćenog R2 računa"));
}

} // namespace ledger::izvodi
