/*
 * Wraps a download, a folder lookup and a database reset so that their failures end in a message
 * to the user instead of an error code. The three functions are independent and share no state.
 * Two of them show windows, so they belong on the user interface thread.
 */
#include "funkcije/Preuzimanje.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "funkcije/HttpKlijent.h"
#include "platform/ado/EDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace funkcije {

// Only EHttpGreska is handled here; another exception passes to the caller. An empty result can
// mean a failure or an empty body, and the caller cannot tell which.
QString URLDownloadToString(const QString& url, bool prikaziKaoPoruku, int trajanjeMs) {
    try {
        const HttpOdgovor odgovor = PreuzmiIliBaci(url);
        return TekstTijela(odgovor.tijelo, odgovor.contentType);
    } catch (const EHttpGreska& e) {
        QString poruka = e.poruka();
        // The HTTP code is tested first. A 404 keeps the original message behind its own sentence,
        // while the two network errors replace it; other errors show it unchanged.
        if (e.httpKod() == 404)
            poruka = "Datoteka ne postoji.\r\n\r\n" + poruka;
        else if (e.vrsta() == netio::NetErrorKind::HostNotFound)
            poruka = QStringLiteral("FTP server ne postoji.");
        else if (e.vrsta() == netio::NetErrorKind::Timeout)
            poruka = QStringLiteral("FTP lokacija je trenutno nedostupna");
        if (prikaziKaoPoruku) {
            framework::ShowMessage(poruka + "\r\nGreška pri preuzimanju [URLDownloadToString]\r\n" + url);
        } else {
            framework::TfrmProgressMali obavijest;
            obavijest.setWindowTitle(QStringLiteral("WELMO - pristup FTP-u"));
            obavijest.Label1->setText(poruka);
            obavijest.Progress->setVisible(false);
            obavijest.show();
            // The local event loop keeps the window painted while the function waits. Other events
            // are handled meanwhile, so code of the program can run before this call returns.
            QEventLoop petlja;
            QTimer::singleShot(trajanjeMs, &petlja, &QEventLoop::quit);
            petlja.exec();
            obavijest.close();
        }
        return {};
    }
}

QString DohvatiZadnjuDatotekuUMapi(const QString& mapa, const QString& maska) {
    const QDir dir(mapa);
    if (!dir.exists())
        return {};
    // The order is by text without regard to case, not by number or date: of R10.txt and R2.txt
    // the last is R2.txt.
    const QStringList imena = dir.entryList({maska}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return imena.isEmpty() ? QString() : imena.last();
}

bool PonistiContextInfo(ado::TADOConnection& conn) {
    try {
        conn.Execute(QStringLiteral("SELECT set_context_info(''::bytea)"));
    } catch (const ado::EDatabaseError& e) {
        // Either sign is enough: the error's category or the state of the connection after the
        // failure.
        if (e.category() == ado::ErrorCategory::Connection || !conn.Connected()) {
            framework::ErrorBox(
                "Program ne može nastaviti s radom zbog gubitka veze s bazom podataka.\r\n\r\n"
                "Program će se zatvoriti pa ga ponovno pokrenite.\r\n\r\n"
                "U slučaju daljnjih problema kontaktirajte Dravik podršku.\r\n[Greška: " +
                e.message() + "]");
            // The quit is queued, so the callers can return to the event loop first. The result is
            // true here as well, so it does not reveal the lost connection.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        }
        framework::ShowMessage("Neuspjelo poništavanje Context_Info\r\n" + e.message());
        framework::Abort();
    }
    return true;
}

} // namespace funkcije
