/*
 * Replaces the logged-in database with a backup file picked in a folder tree. At the first showing
 * FormShow selects a starting folder or file; btnPotvrdiClick then checks the choice, asks for
 * consent, closes the program's connection and runs VratiKopiju on a worker thread while a local
 * event loop keeps the window painting. Once the restore has run, success and failure both lead to
 * ponovnoPokreni, which must be set before the user confirms. Showing and confirming both run
 * inside framework::Guard.
 */
#include "admin/TfrmBackupRestore.h"

#include "admin/SigurnosnaKopija.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <stdexcept>

namespace admin {

TfrmBackupRestore::TfrmBackupRestore(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setObjectName("frmBackupRestore");
    setWindowTitle(QStringLiteral("Vraćanje sigurnosne kopije"));
    resize(560, 480);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Odaberite sigurnosnu kopiju:"), this));
    model_ = new QFileSystemModel(this);
    model_->setRootPath(QDir::rootPath());
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    stvMain = new QTreeView(this);
    stvMain->setObjectName("stvMain");
    stvMain->setModel(model_);
    // Column 0 is the name; the model's other columns are hidden.
    for (int c = 1; c < model_->columnCount(); ++c)
        stvMain->hideColumn(c);
    stvMain->header()->hide();
    l->addWidget(stvMain, 1);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName("btnZatvori");
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBackupRestore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can get several show events. The flag lets FormShow run once, so a later one does
    // not replace the file the user has picked.
    if (!prikazano_) {
        prikazano_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

void TfrmBackupRestore::odaberi(const QString& putanja) {
    const QModelIndex i = model_->index(putanja);
    // Expands every folder above the item, since a row in a collapsed branch cannot be scrolled
    // to. For a path the model does not know the index is invalid, the loop does nothing and the
    // selection is cleared.
    for (QModelIndex gore = i.parent(); gore.isValid(); gore = gore.parent())
        stvMain->expand(gore);
    stvMain->setCurrentIndex(i);
    stvMain->scrollTo(i);
}

QString TfrmBackupRestore::odabrano() const {
    // With nothing selected the index is invalid and the path comes back empty.
    return model_->filePath(stvMain->currentIndex());
}

// The restore folder of the settings, else the first backup folder that is there, else the
// user's home folder; its newest backup is selected.
void TfrmBackupRestore::FormShow() {
    // The order is the priority: the settings' folder first, then the backup folders by name. With
    // no rows string_agg gives NULL, which ends as an empty text and, through SkipEmptyParts, as
    // no entries.
    QStringList mape{
        conn_.ExecuteScalar("SELECT isnull(BackupRestorePutanja, '') FROM PostavkeOpce LIMIT 1").toString()};
    mape += conn_.ExecuteScalar("SELECT string_agg(Mapa, E'\\n' ORDER BY Mapa) FROM PostavkeBackup")
                .toString()
                .split('\n', Qt::SkipEmptyParts);
    QString mapa = QDir::homePath();
    for (const QString& m : mape)
        if (!m.trimmed().isEmpty() && QFileInfo(m.trimmed()).isDir()) {
            mapa = QDir(m.trimmed()).absolutePath();
            break;
        }
    // Sorted by name, so last() is the highest name, and it is the newest as long as names grow
    // with time. Between KWBaza1.bak and KWBaza1.zip it takes the zip. With no backup in the
    // folder, the folder itself is selected.
    const QStringList kopije = QDir(mapa).entryList({"KWBaza*.bak", "KWBaza*.zip"}, QDir::Files, QDir::Name);
    odaberi(kopije.isEmpty() ? mapa : QDir(mapa).filePath(kopije.last()));
}

void TfrmBackupRestore::btnPotvrdiClick() {
    const QString put = odabrano();
    if (!JeDatotekaSigurnosneKopije(put)) {
        framework::ShowMessage(QStringLiteral("Odabrana datoteka nije sigurnosna kopija."));
        return;
    }
    // A copy of the login, used by the check here and later by the worker thread, after conn_ has
    // been closed.
    const ado::ConnectionParams prijava = conn_.Params();
    // The obstacle check comes before the question and before anything is stopped, so returning
    // here leaves the program as it was.
    try {
        if (const QString zapreka =
                SigurnosnaKopija(ParametriOdrzavanja(prijava)).ZaprekaVracanju(prijava.Database);
            !zapreka.isEmpty()) {
            framework::ShowMessage(zapreka);
            return;
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(
            QStringLiteral("Nije moguće provjeriti smije li se vratiti sigurnosna kopija.\r\n") +
            e.message());
        return;
    }
    if (!framework::AskedYes(
            QStringLiteral("Vraćanjem sigurnosne kopije izgubit ćete sve podatke koji su nastali "
                           "nakon izrade te sigurnosne kopije.\r\nŽelite vratiti sigurnosnu kopiju?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString poruka =
        QStringLiteral("Vraćanje zaštitne kopije je završeno.\r\nProgram će se ponovo pokrenuti.");
    QString greska;
    // The main window's timers (its own and those of its windows) work on the connection the
    // restore closes: they stand still until the restore is over.
    QList<QPointer<QTimer>> zaustavljeni;
    // Timers inside this dialog are left running. A timer whose parent is not a widget gives a
    // null cast, which isAncestorOf answers with false, so it is stopped too. Without an owner no
    // timer is stopped.
    if (QWidget* glavni = parentWidget() ? parentWidget()->window() : nullptr)
        for (QTimer* t : glavni->findChildren<QTimer*>())
            if (t->isActive() && !isAncestorOf(qobject_cast<QWidget*>(t->parent()))) {
                t->stop();
                zaustavljeni << t;
            }
    conn_.Close();
    // The restore runs beside the window, which keeps painting and shows its progress; the
    // user's input waits for its end.
    setEnabled(false);
    auto* napredak = new framework::TfrmProgressKruzni(this);
    napredak->setObjectName(QStringLiteral("frmVracanjeKopije"));
    napredak->setWindowTitle(QStringLiteral("Vraćanje sigurnosne kopije"));
    napredak->labPoruka->setText(QStringLiteral("Vraćanje sigurnosne kopije je u tijeku..."));
    napredak->labPoruka2->setText(QFileInfo(put).fileName());
    // Created after the search above and without a parent, so it is not among the stopped timers;
    // the event loop below drives it to turn the indicator.
    QTimer vrtnja;
    connect(&vrtnja, &QTimer::timeout, napredak,
            [napredak] { napredak->Indikator->setPosition(napredak->Indikator->Position() + 1); });
    vrtnja.start(100);
    napredak->show();
    QStringList napomene;
    // The lambda captures locals by reference, which holds because this method does not go on
    // until the thread has ended. napomene and greska are written there and read after wait(), so
    // they need no lock.
    QThread* rad = QThread::create([&] {
        // An exception leaving a QThread would end the program, so each one is turned into text in
        // greska.
        try {
            napomene = SigurnosnaKopija(ParametriOdrzavanja(prijava)).VratiKopiju(prijava.Database, put);
        } catch (const std::exception& e) {
            greska = QString::fromUtf8(e.what());
        } catch (...) {
            greska = QStringLiteral("Nepoznata greška.");
        }
    });
    QEventLoop petlja;
    // petlja belongs to this thread, so the worker's finished signal is queued. Even a restore
    // that ends before exec starts will still end the loop.
    connect(rad, &QThread::finished, &petlja, &QEventLoop::quit);
    rad->start();
    petlja.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted shortly before the thread is really over; wait() must come before
    // delete, as a running QThread may not be destroyed.
    rad->wait();
    delete rad;
    vrtnja.stop();
    napredak->close();
    setEnabled(true);
    // A non-empty greska marks the failure and replaces the success text; the restore's notes are
    // added on success.
    if (!greska.isEmpty())
        poruka = QStringLiteral(
                     "Greška! Vraćanje zaštitne kopije NIJE USPJELO.\r\nProgram će se ponovo pokrenuti.") +
                 "\r\n\r\n" + greska;
    else if (!napomene.isEmpty())
        poruka += "\r\n\r\n" + napomene.join("\r\n");
    QApplication::restoreOverrideCursor();
    framework::ShowMessage(poruka);
    // QPointer turns null if a timer was deleted meanwhile, and such a timer is skipped. start()
    // without an argument keeps the old interval.
    for (const QPointer<QTimer>& t : zaustavljeni)
        if (t)
            t->start();
    // Reached after a failed restore too: conn_ was closed above and is not reopened here, so the
    // program has to start again either way.
    accept();
    if (!ponovnoPokreni)
        throw std::logic_error("TfrmBackupRestore: no restart of the program is set");
    ponovnoPokreni();
}

} // namespace admin
