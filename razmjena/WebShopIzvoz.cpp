/*
 * Runs the goods export on a worker thread and keeps it to one run at a time. PokreniImportNaWeb
 * claims the shared flag and starts the thread; run() gathers the answers and errors of every step
 * in xmlOdgovor. ThreadTerminated then frees the flag, hands over the text and deletes the object.
 * PricekajImportNaWeb reaches the running thread through the guarded pointer.
 */
#include "razmjena/WebShopIzvoz.h"

#include "platform/ado/TADOQuery.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <atomic>

namespace razmjena {

namespace {

std::atomic<bool> uTijeku{false};
QMutex tekuciZastita;
QPointer<QThread> tekuci;

const QString kNoviRed = QStringLiteral("\r\n");

} // namespace

TObaviImportNaWebThread::TObaviImportNaWebThread(OpcijeImportaNaWeb opcije) : opcije_(std::move(opcije)) {
    // With qApp as the context object the call is queued to its thread; without it
    // ThreadTerminated would run on the ending worker.
    connect(this, &QThread::finished, qApp, [this] { ThreadTerminated(); });
}

QString TObaviImportNaWebThread::OtvoriRobu(const QDateTime& moment) {
    try {
        qRoba->Close();
        qRoba->SQL.SetText(DohvatiRobaSqlText(veza_, postavke_, moment));
        if (qRoba->SQL.Text().isEmpty())
            return QStringLiteral("Nije odabrana vrsta web shopa s prijenosom robe (Marker ili Nivago).");
        qRoba->Open();
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

void TObaviImportNaWebThread::run() {
    try {
        veza_.Open(opcije_.veza);
        postavke_ = UcitajWebApiPostavke(veza_, opcije_.radnaOrganizacijaID);
        TijekPrijenosa tijek;
        if (opcije_.napredak && !opcije_.tiho)
            tijek.napredak = [f = opcije_.napredak](int korak, int ukupno) {
                QMetaObject::invokeMethod(
                    qApp, [f, korak, ukupno] { f(korak, ukupno); }, Qt::QueuedConnection);
            };
        // Set for a silent run too, unlike the progress call. The callback is copied into the
        // queued call, which may run after this thread has ended.
        tijek.uspjeh = [this](const QDateTime& t) {
            if (opcije_.uspjeh)
                QMetaObject::invokeMethod(
                    qApp, [f = opcije_.uspjeh, t] { f(t); }, Qt::QueuedConnection);
        };
        if (postavke_.vrsta == VrstaWebShopa::Nivago) {
            QStringList dijelovi;
            for (const QString& t : ReferentneTabliceNivago()) {
                // A table that fails leaves its error text as its part of the report, and the next
                // table still goes.
                try {
                    dijelovi << PosaljiTablicuNaWeb(veza_, postavke_, t, opcije_.zaB2C, tijek);
                } catch (const std::exception& e) {
                    dijelovi << QString::fromUtf8(e.what());
                }
            }
            xmlOdgovor += dijelovi.join(kNoviRed) + kNoviRed;
        }
        qRoba = std::make_unique<ado::TADOQuery>();
        qRoba->SetConnection(&veza_);
        const QString greska = OtvoriRobu(opcije_.moment);
        if (!greska.isEmpty())
            xmlOdgovor += "Neuspio dohvat robe:" + kNoviRed + greska;
        if (qRoba->Active()) {
            if (qRoba->IsEmpty())
                xmlOdgovor += QStringLiteral("Ne postoje podaci za prijenos robe.");
            else
                xmlOdgovor += PosaljiRobuNaWeb(*qRoba, postavke_, opcije_.akcija, opcije_.zaB2C, tijek);
        } else {
            xmlOdgovor += (xmlOdgovor.endsWith(kNoviRed) || xmlOdgovor.isEmpty() ? QString() : kNoviRed) +
                          QStringLiteral("qRoba nije aktivna.");
        }
    } catch (const std::exception& e) {
        xmlOdgovor += kNoviRed + QString::fromUtf8(e.what());
    }
    // The query points to veza_, so it goes before the connection closes.
    qRoba.reset();
    veza_.Close();
}

void TObaviImportNaWebThread::ThreadTerminated() {
    {
        QMutexLocker l(&tekuciZastita);
        tekuci = nullptr;
    }
    // Freed only after the pointer is cleared and before kraj is called, so kraj may start a new
    // run without its pointer being wiped.
    uTijeku = false;
    if (opcije_.kraj)
        opcije_.kraj(xmlOdgovor.isEmpty() ? QStringLiteral("xmlOdgovor: NE POSTOJI") : xmlOdgovor);
    deleteLater();
}

TObaviImportNaWebThread* PokreniImportNaWeb(OpcijeImportaNaWeb opcije) {
    bool slobodno = false;
    // Test and claim are one atomic step, so two callers cannot both start a run.
    if (!uTijeku.compare_exchange_strong(slobodno, true))
        return nullptr;
    auto* t = new TObaviImportNaWebThread(std::move(opcije));
    {
        QMutexLocker l(&tekuciZastita);
        tekuci = t;
    }
    t->start(QThread::NormalPriority);
    return t;
}

bool ImportNaWebUTijeku() {
    return uTijeku;
}

void PricekajImportNaWeb() {
    QPointer<QThread> t;
    {
        QMutexLocker l(&tekuciZastita);
        t = tekuci;
    }
    if (t) {
        PrekidPrijenosaNaWeb() = true;
        t->wait();
        // All transfers share the flag; left set, it would stop the next one.
        PrekidPrijenosaNaWeb() = false;
    }
}

} // namespace razmjena
