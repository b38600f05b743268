#include "admin/TObaviBackupDBThread.h"

#include "admin/SigurnosnaKopija.h"
#include "admin/TfrmIzborBackupLokacije.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace admin {

namespace {

// The threaded run under way, if any (the disabled main window allows one at a time).
QPointer<TObaviBackupDBThread>& tekuca() {
    static QPointer<TObaviBackupDBThread> t;
    return t;
}

} // namespace

TObaviBackupDBThread::TObaviBackupDBThread(QWidget* glavni, ado::ConnectionParams prijava, bool Automatski,
                                           bool PoZakljuckuBlagajne, LokacijeZakljucka lokacije)
    : Automatski(Automatski), PoZakljuckuBlagajne(PoZakljuckuBlagajne), glavni_(glavni),
      prijava_(std::move(prijava)), lokacije_(std::move(lokacije)) {
    dijalozi_.vlasnik = glavni;
    dijalozi_.dodatakNapretku = QStringLiteral(" ");
    connect(this, &QThread::finished, this, [this] { ThreadTerminated(); });
}

void TObaviBackupDBThread::pokreni() {
    progres_ = new framework::TfrmProgressKruzni(glavni_);
    progres_->setObjectName(QStringLiteral("frmSigurnosnaKopija"));
    progres_->setWindowTitle(QStringLiteral("SIGURNOSNA KOPIJA"));
    progres_->labPoruka->setText(QStringLiteral("Izrada sigurnosne kopije..."));
    dijalozi_.natpis = progres_->labPoruka2;
    vrtnja_ = new QTimer(progres_);
    connect(vrtnja_, &QTimer::timeout, progres_,
            [p = progres_] { p->Indikator->setPosition(p->Indikator->Position() + 1); });
    vrtnja_->start(100);
    seam_ = std::make_unique<SeamIzDretve>(progres_);
    tekuca() = this;
    start();
}

void TObaviBackupDBThread::run() {
    // Nothing of the run may escape the thread: its failures are its messages, and a failure
    // the run itself did not report (its own connection refused) is reported and told here.
    DijaloziIzDretve ui(dijalozi_, this);
    try {
        const ado::ConnectionParams alati = ParametriOdrzavanja(prijava_);
        if (PoZakljuckuBlagajne) {
            poruka = NapraviBackupPoZakljuckuBlagajne(alati, prijava_.Database, lokacije_, ui).poruka;
        } else {
            ado::TADOConnection conn;
            conn.Open(prijava_);
            poruka = NapraviBackupBaze(conn, alati, prijava_.Database, Automatski, ui).poruka;
        }
    } catch (const std::exception& e) {
        neuspjelo(QString::fromUtf8(e.what()), ui);
    } catch (...) {
        neuspjelo(QString(), ui);
    }
}

void TObaviBackupDBThread::neuspjelo(const QString& razlog, DijaloziBackupa& ui) {
    poruka = QStringLiteral("Izrada sigurnosne kopije nije uspjela.\r\n\r\n") + razlog;
    try {
        ui.prijaviGresku(razlog);
    } catch (...) {
    }
}

void TObaviBackupDBThread::ThreadTerminated() {
    seam_.reset();
    try {
        if (progres_)
            progres_->close();
        if (glavni_)
            glavni_->setEnabled(true);
        QApplication::restoreOverrideCursor();
        if (!(Automatski && !PoZakljuckuBlagajne) && !poruka.isEmpty())
            framework::ShowMessage(poruka);
    } catch (...) {
    }
    deleteLater();
}

TObaviBackupDBThread* PokreniBackupPoZakljuckuBlagajne(QWidget* glavni, ado::TADOConnection& conn,
                                                       bool Automatski, bool PoZakljuckuBlagajne) {
    bool onemoguceno = false;
    try {
        LokacijeZakljucka l;
        if (PoZakljuckuBlagajne) {
            l = ProcitajLokacijeZakljucka(conn);
            // Where the copy goes is an administrator's setting: another folder for an
            // unreachable one is chosen only by a user who may change the settings.
            const bool smijeBirati = SmijeMijenjatiPostavke(conn);
            if (!PripremiLokacijeZakljucka(l, [glavni, smijeBirati](const QString& m) {
                    if (smijeBirati)
                        return IzaberiBackupLokaciju(glavni, m);
                    framework::ShowMessage("Lokacija za backup [" + m +
                                           "] nije dostupna.\r\nDrugu lokaciju može odabrati samo korisnik s "
                                           "pravom ažuriranja postavki.");
                    return QString();
                }))
                return nullptr;
        }
        if (glavni)
            glavni->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        onemoguceno = true;
        auto* t = new TObaviBackupDBThread(glavni, conn.Params(), Automatski, PoZakljuckuBlagajne, l);
        t->pokreni();
        return t;
    } catch (const std::exception&) {
        if (onemoguceno) {
            QApplication::restoreOverrideCursor();
            if (glavni)
                glavni->setEnabled(true);
        }
        return nullptr;
    }
}

void NapraviBackupPriIzlasku(QWidget* glavni, ado::TADOConnection& conn) {
    // A threaded run still at work (the window closed from outside) ends first; its questions
    // are answered and the windows painted meanwhile, as the main thread keeps serving its
    // events, asleep between them. The loop ends once the run's end has been handled here (its
    // progress form closed, the main window enabled again) or the run is gone.
    if (const QPointer<TObaviBackupDBThread> t = tekuca(); t && !t->isFinished()) {
        QEventLoop petlja;
        QObject::connect(t, &QThread::finished, &petlja, &QEventLoop::quit, Qt::QueuedConnection);
        QObject::connect(t, &QObject::destroyed, &petlja, &QEventLoop::quit);
        if (!t->isFinished())
            petlja.exec();
    }
    DijaloziNaGlavnojDretvi ui;
    ui.vlastitiProzor = true;
    ui.vlasnik = glavni;
    NapraviBackupBaze(conn, ParametriOdrzavanja(conn.Params()), conn.Params().Database, true, ui);
}

} // namespace admin
