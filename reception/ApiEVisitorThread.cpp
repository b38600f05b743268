/*
 * Runs one eVisitor operation on a worker thread while the reception windows are blocked.
 * PokreniEVisitorThread blocks them and starts the thread, run() gathers the answer, and
 * ThreadTerminated() undoes the blocking, so whatever one sets the other must restore.
 */
#include "reception/ApiEVisitorThread.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/EDatabaseError.h"
#include "reception/ApiEVisitorThreadNovo.h"
#include "reception/TfrmRecepcijaUvid.h"

#include <QApplication>
#include <QLabel>

namespace reception {

namespace {

// The open windows a run disables: the reception overview and the eVisitor test form.
QList<QWidget*> prozoriRecepcije() {
    QList<QWidget*> prozori;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("frmRecepcijaUvid") ||
            w->objectName() == QLatin1String("frmApiEVisitor"))
            prozori << w;
    return prozori;
}

} // namespace

TApiEVisitorThread::TApiEVisitorThread(ado::ConnectionParams prijava, QString operacija, QStringList kljucevi)
    : prijava_(std::move(prijava)), operacija_(std::move(operacija)), kljucevi_(std::move(kljucevi)) {
    // The signal is emitted by the worker, but the context object belongs to the thread that
    // created it, so the handler runs there and may touch widgets.
    connect(this, &QThread::finished, this, [this] { ThreadTerminated(); });
}

void TApiEVisitorThread::run() {
    try {
        // Opened here so that the connection is made and used on the worker; declared before the
        // run, it also outlives the run's query.
        ado::TADOConnection conn;
        conn.Open(prijava_);
        EVisitorRun r(conn, operacija_, kljucevi_, true);
        xmlOdgovor = r.Izvrsi();
    } catch (const std::exception& e) {
        xmlOdgovor += QStringLiteral("\r\n") + ado::messageOf(e);
    }
}

void TApiEVisitorThread::ThreadTerminated() {
    delete progres_.data();
    // Looked up afresh, as a window may have closed meanwhile.
    for (QWidget* w : prozoriRecepcije()) {
        w->setEnabled(true);
        if (auto* uvid = qobject_cast<TfrmRecepcijaUvid*>(w))
            framework::Guard([uvid] { uvid->btnPrikaziClick(); });
    }
    QApplication::restoreOverrideCursor();
    const QString odgovor = ObreziTekst(xmlOdgovor);
    if (!odgovor.isEmpty())
        framework::ShowMessage(odgovor);
    // Deferred because this runs inside the object's own signal.
    deleteLater();
}

TApiEVisitorThread* PokreniEVisitorThread(ado::TADOConnection& conn, const QString& operacija,
                                          const QString& poruka, const QStringList& kljucevi) {
    auto* t = new TApiEVisitorThread(conn.Params(), operacija, kljucevi);
    for (QWidget* w : prozoriRecepcije())
        w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        t->progres_ = new framework::TfrmProgressKruzni(QApplication::activeWindow());
        t->progres_->setWindowTitle(QStringLiteral("e-Visitor API"));
        t->progres_->labPoruka->setText(poruka);
        t->progres_->repaint();
        t->start(QThread::NormalPriority);
    } catch (const std::exception&) {
        delete t->progres_.data();
        for (QWidget* w : prozoriRecepcije())
            w->setEnabled(true);
        QApplication::restoreOverrideCursor();
        // A thread that never started emits no finished(), so it is freed here.
        delete t;
        return nullptr;
    }
    return t;
}

} // namespace reception
