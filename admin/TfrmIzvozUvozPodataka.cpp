/*
 * Runs the export and the import of a data package, each in a small dialog that starts its work by
 * itself. The first showEvent queues TimerTimer, which asks for confirmation and then does the
 * whole job in one pass. The export builds the package in a temporary folder and then uploads it
 * or copies it to disk; the import first gets a file by download or from disk and then writes it
 * to the database. Both use nazivPaketa for the file name, so an import looks for the name that an
 * export with the same organisation and tab gave.
 */
#include "admin/TfrmIzvozUvozPodataka.h"

#include "admin/PaketiPodataka.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/EDatabaseError.h"
#include "shell/CommonFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace admin {

TfrmIzvozPodataka::TfrmIzvozPodataka(QWidget* owner, ado::TADOConnection& conn, QString Dest, QString kartica,
                                     QString ro, QString nazivRO, QString mapa)
    : QDialog(owner), conn_(conn), FDest(std::move(Dest)), kartica_(std::move(kartica)), ro_(std::move(ro)),
      nazivRO_(std::move(nazivRO)), mapa_(std::move(mapa)) {
    setWindowTitle("Izvoz podataka");
    auto* l = new QVBoxLayout(this);
    lblPosto = new QLabel("0%", this);
    l->addWidget(lblPosto);
}

void TfrmIzvozPodataka::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown more than once, for example after being hidden; the flag keeps the job
    // from starting again.
    if (!pokrenuto_) {
        pokrenuto_ = true;
        // A zero timer runs the job from the event loop, after this handler has returned, and not
        // in the middle of showing the window.
        QTimer::singleShot(0, this, &TfrmIzvozPodataka::TimerTimer);
    }
}

void TfrmIzvozPodataka::TimerTimer() {
    if (!framework::AskedYes("Želite pokrenuti izvoz podataka?")) {
        reject();
        return;
    }
    setWindowTitle("Izvoz podataka - Priprema");
    // Deleted with its contents when the method ends, so the package must be sent or copied before
    // any return.
    QTemporaryDir rad;
    QString paket;
    QString greska;
    try {
        // Failure comes in two ways, as returned text or as an exception; both end in greska, so
        // one check below handles them.
        greska = izveziPaket(conn_, kartica_, ro_, nazivRO_, rad.path(), &paket);
    } catch (const std::exception& e) {
        greska = ado::messageOf(e);
    }
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        reject();
        return;
    }
    // Neither an error nor a package: the dialog closes as rejected without a further message.
    if (paket.isEmpty()) {
        reject();
        return;
    }
    // The comparison ignores case, so "ftp" also means upload; any other value means a copy to
    // disk.
    if (FDest.compare("FTP", Qt::CaseInsensitive) == 0) {
        setWindowTitle("Izvoz podataka - Slanje podataka na Internet");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor on every way out of this block, an exception included.
        const auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // The transfer window tells how the upload went.
        framework::shellHooks().PosaljiNaFTP(this, paket, nazivPaketa(nazivRO_, kartica_));
        accept();
        return;
    }
    setWindowTitle("Izvoz podataka - Kopiranje na disk");
    const QString predlozeno = QDir(mapa_).filePath(nazivPaketa(nazivRO_, kartica_));
    // A set IzborDatoteke replaces the file dialog and gets the same suggested path.
    const QString cilj = IzborDatoteke ? IzborDatoteke(predlozeno)
                                       : QFileDialog::getSaveFileName(this, windowTitle(), predlozeno,
                                                                      nazivPaketa(nazivRO_, kartica_));
    // With no target chosen nothing is copied, yet the dialog still ends as accepted, as it does
    // after a failed copy.
    if (!cilj.isEmpty()) {
        try {
            shell::KopirajDatoteku(paket, cilj);
            framework::ShowMessage("Podaci su spremljeni na disk.");
        } catch (const std::exception& e) {
            framework::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    accept();
}

TfrmUvozPodataka::TfrmUvozPodataka(QWidget* owner, ado::TADOConnection& conn, QString Src, QString kartica,
                                   QString nazivRO, QString mapa)
    : QDialog(owner), conn_(conn), FSrc(std::move(Src)), kartica_(std::move(kartica)),
      nazivRO_(std::move(nazivRO)), mapa_(std::move(mapa)) {
    setWindowTitle("Uvoz podataka");
    auto* l = new QVBoxLayout(this);
    lblPosto = new QLabel("0%", this);
    l->addWidget(lblPosto);
}

void TfrmUvozPodataka::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!pokrenuto_) {
        pokrenuto_ = true;
        QTimer::singleShot(0, this, &TfrmUvozPodataka::TimerTimer);
    }
}

void TfrmUvozPodataka::TimerTimer() {
    if (!framework::AskedYes("Želite pokrenuti uvoz podataka?")) {
        reject();
        return;
    }
    const QString naziv = nazivPaketa(nazivRO_, kartica_);
    // Declared outside the download branch because uveziPaket reads the file later; inside it, the
    // folder would be gone by then.
    QTemporaryDir preuzeto;
    QString izvor;
    if (FSrc.compare("FTP", Qt::CaseInsensitive) == 0) {
        // A download that fails is told by the transfer window; nothing is imported then.
        setWindowTitle("Uvoz podataka - Preuzimanje podataka s Interneta");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lives only in this branch, so the normal cursor is back before the import and its
        // messages.
        const auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const QString lokalna = preuzeto.filePath(naziv);
        // izvor is set only when the temporary folder exists and the download reports success;
        // kNajveciPaketPodataka is handed over as the size limit.
        if (preuzeto.isValid() &&
            framework::shellHooks().PreuzmiSFTP(this, lokalna, naziv, kNajveciPaketPodataka))
            izvor = lokalna;
    } else {
        izvor = IzborDatoteke
                    ? IzborDatoteke(QDir(mapa_).filePath(naziv))
                    : QFileDialog::getOpenFileName(this, windowTitle(), QDir(mapa_).filePath(naziv), naziv);
    }
    // Covers a failed download and a cancelled file choice alike.
    if (izvor.isEmpty()) {
        reject();
        return;
    }
    setWindowTitle("Uvoz podataka - Upis podataka");
    // An empty text means success; anything else is shown as the reason. The dialog ends as
    // accepted in both cases.
    const QString greska = uveziPaket(conn_, izvor, nazivRO_, kartica_);
    if (!greska.isEmpty())
        framework::ShowMessage(greska);
    else
        framework::ShowMessage("Podaci su uspješno uveženi.");
    accept();
}

} // namespace admin
