#include "pos/postavke/POSPrinteri.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/report/TfrmIzvjestajPrinter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "shell/CommonPrint.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace pos {

QString NazivPrinteraBezPreusmjeravanja(const QString& naziv) {
    for (const QString& oznaka : {QStringLiteral("(redirected"), QStringLiteral("(preusmjeren")}) {
        const int i = naziv.indexOf(oznaka);
        if (i >= 0)
            return naziv.left(qMax(0, i - 1));
    }
    return naziv;
}

bool TestirajIspisQRKoda(const QString& nazivPrintera) {
    if (nazivPrintera.trimmed().isEmpty())
        return false;
    const int indeks = shell::DohvatiIndeksPOSPrintera(nazivPrintera, QStringLiteral("POS"), false);
    if (indeks < 0) {
        framework::ShowMessage("Ne postoji printer naziva \"" + nazivPrintera + "\"");
        return false;
    }
    return shell::IspisiTestQRKoda(indeks);
}

QString PredlozakPrethodnogPrintera(ado::TADOConnection& conn, int oznaka, const QString& stupac) {
    return conn
        .ExecuteScalar("SELECT coalesce(" + stupac + ", '') FROM POSPrinteri WHERE Oznaka < " +
                       QString::number(oznaka) + " ORDER BY Oznaka DESC LIMIT 1")
        .toString();
}

void POSPrinteriDodaci(TfrmRegistarPOS& forma) {
    QWidget* opcenito = forma.Stranica(QStringLiteral("Općenito"));
    auto* izbor = forma.Row(opcenito, new QPushButton(QStringLiteral("Izaberi printer...")));
    izbor->setObjectName("btnIzaberiPrinter");
    QObject::connect(izbor, &QPushButton::clicked, &forma, [&forma] {
        framework::Guard([&forma] {
            framework::TfrmIzborPrinteraIzWinListe dlg(&forma);
            if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.FNazivIzabranogWinPrintera.isEmpty())
                return;
            if (!ado::InEditModes(forma.qMain->State()))
                forma.qMain->Edit();
            forma.qMain->FieldByName("NazivPrintera")
                .SetAsString(NazivPrinteraBezPreusmjeravanja(dlg.FNazivIzabranogWinPrintera));
        });
    });
    auto* test =
        forma.Row(opcenito, new QPushButton(QStringLiteral("Testiraj ispis QR koda na POS printeru")));
    test->setObjectName("btnTestirajQR");
    QObject::connect(test, &QPushButton::clicked, &forma, [&forma] {
        framework::Guard([&forma] {
            const ado::TField& f = forma.qMain->FieldByName("NazivPrintera");
            TestirajIspisQRKoda(f.IsNull() ? QString() : f.AsString());
        });
    });
    // Each template page takes its template from the previous printer on request.
    for (const PoljePOS& p : forma.Opis.polja) {
        const QString stupac = QString::fromLatin1(p.polje);
        if (!stupac.startsWith(QLatin1String("POS")))
            continue;
        auto* b = forma.Row(
            forma.Stranica(QString::fromUtf8(p.stranica)),
            new QPushButton(QStringLiteral("Prihvati iz prethodnog: ") + QString::fromUtf8(p.natpis)));
        b->setObjectName("btnPrihvati" + stupac);
        QObject::connect(b, &QPushButton::clicked, &forma, [&forma, stupac] {
            framework::Guard([&forma, stupac] {
                ado::TADOQuery& q = *forma.qMain;
                const int oznaka = q.FieldByName("Oznaka").AsInteger();
                if (q.RecordCount() <= 1 || oznaka <= 1)
                    return;
                QString tekst;
                try {
                    tekst = PredlozakPrethodnogPrintera(*q.Connection(), oznaka, stupac);
                } catch (const std::exception& e) {
                    // The template is emptied after the message.
                    framework::ShowMessage("Nije uspio dohvat podataka iz POSPrinteri." + stupac + ".\r\n" +
                                           QString::fromUtf8(e.what()));
                }
                // The template's box is what the row is saved from.
                if (auto* m = forma.findChild<QPlainTextEdit*>("mem" + stupac))
                    m->setPlainText(tekst);
            });
        });
    }
}

} // namespace pos
