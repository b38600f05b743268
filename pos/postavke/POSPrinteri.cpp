/*
 * Extends an already built register window with printer selection, a QR test and a template
 * editor. POSPrinteriDodaci finds the template boxes by object name, moves each onto a page of its
 * own and surrounds it with help captions, a token list, buttons and a preview. The buttons write
 * into the box, from which the row is saved, while the printer choice writes straight into the
 * dataset's field. The free functions hold the parts that need no window of their own.
 */
#include "pos/postavke/POSPrinteri.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/NatpisPomoci.h"
#include "pos/postavke/PredlosciPOS.h"
#include "pos/postavke/RegistarPOS.h"
#include "shell/CommonPrint.h"
#include "shell/RawPrint.h"
#include "shell/dmMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace pos::postavke {

// For "POS-80 (redirected 2)" the marker starts at index 7, so the first 6 characters remain:
// "POS-80". A name that begins with the marker would give a length of -1, which qMax turns into 0
// and so into an empty name.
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
    // A negative index stands for a name that the printer list doesn't hold, and it must not reach
    // the print call.
    if (indeks < 0) {
        framework::ShowMessage("Ne postoji printer naziva \"" + nazivPrintera + "\"");
        return false;
    }
    return shell::IspisiTestQRKoda(indeks);
}

// With printers 1, 2 and 5, the call for 5 reads the row of 2, so gaps in the numbering do no
// harm. The column name becomes part of the SQL text, since a bound parameter can't stand for an
// identifier; the caller here takes it from the fixed list of templates.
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
    // The form is also the connection's context object, so the handler is disconnected when the
    // form is destroyed and its reference to the form can't outlive it.
    QObject::connect(izbor, &QPushButton::clicked, &forma, [&forma] {
        framework::Guard([&forma] {
            framework::izvjestaj::TfrmIzborPrinteraIzWinListe dlg(&forma);
            if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.FNazivIzabranogWinPrintera.isEmpty())
                return;
            // The row has to be in an edit state before the field is set; a row already being
            // edited or inserted is left in its state, so earlier input isn't disturbed.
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
            // A null name is passed on as an empty string, which ends the test without a message.
            const ado::TField& f = forma.qMain->FieldByName("NazivPrintera");
            TestirajIspisQRKoda(f.IsNull() ? QString() : f.AsString());
        });
    });
    // The template editor: each template on a page of its tab, with its token list, the
    // factory templates, the template of the previous printer and a preview.
    QHash<QString, QTabWidget*> kartice;
    for (const VrstaPredloska& v : VrstePredlozaka()) {
        const QString stupac = QString::fromLatin1(v.stupac);
        // The register names its boxes "mem" plus the column. A template without such a box gets
        // no page, and its tab isn't touched.
        QPlainTextEdit* memo = forma.findChild<QPlainTextEdit*>("mem" + stupac);
        if (!memo)
            continue;
        QWidget* kartica = forma.Stranica(QString::fromUtf8(v.kartica));
        // A reference into the hash: the first template of a tab finds null and stores the new tab
        // widget through it, and later templates of that tab add their pages to the same widget.
        QTabWidget*& stranice = kartice[QString::fromUtf8(v.kartica)];
        if (!stranice) {
            stranice = forma.Row(kartica, new QTabWidget);
            stranice->setObjectName("pc" + kartica->objectName().mid(2));
        }
        // The register's caption gives way to the editor's; the box moves onto the template's
        // own page (a widget given to another layout leaves the old one).
        delete kartica->findChild<QLabel*>("lab" + stupac);
        // Created without a parent. The layouts hand the widgets placed in them to this page, and
        // addTab hands the page to the tab widget, so nothing here is deleted by hand.
        auto* stranica = new QWidget;
        stranica->setObjectName("ts" + stupac);
        auto* redak = new QHBoxLayout(stranica);
        auto* lijevo = new QVBoxLayout;
        auto* desno = new QVBoxLayout;
        redak->addLayout(lijevo, 3);
        redak->addLayout(desno, 2);
        auto* natpis = new NatpisPomoci(QString::fromUtf8(v.natpis), TekstPomociSadrzaja());
        natpis->setObjectName("lab" + stupac);
        lijevo->addWidget(natpis);
        lijevo->addWidget(memo);
        auto* gumbi = new QHBoxLayout;
        lijevo->addLayout(gumbi);
        auto* pregled = new QPlainTextEdit;
        pregled->setObjectName("pre" + stupac);
        pregled->setReadOnly(true);
        pregled->setFont(memo->font());
        pregled->setPlaceholderText(QStringLiteral("Pregled"));
        lijevo->addWidget(pregled);
        auto* parametri =
            new NatpisPomoci(QString::fromUtf8(v.natpisParametara), TekstPomociParametara(v.pomoc));
        parametri->setObjectName("labPar" + stupac);
        desno->addWidget(parametri);
        auto* lista = new QListWidget;
        lista->setObjectName("lst" + stupac);
        PopuniListeParametara({{&v, lista}});
        desno->addWidget(lista);
        QObject::connect(lista, &QListWidget::itemClicked, &forma,
                         [](QListWidgetItem* i) { KopirajUClipboard(i->text()); });
        stranice->addTab(stranica, QString::fromUtf8(v.stranica));

        // Runs only within this pass of the loop, so it may capture by reference. The actions it
        // receives outlive the pass and therefore hold the column name, the box and the template
        // text by value.
        auto gumb = [&](const QString& ime, const QString& tekst, std::function<void()> radnja) {
            auto* b = new QPushButton(tekst);
            b->setObjectName(ime + stupac);
            gumbi->addWidget(b);
            QObject::connect(b, &QPushButton::clicked, &forma, [radnja] { framework::Guard(radnja); });
        };
        gumb(QStringLiteral("btnEpson"), QStringLiteral("Pretpostavljeno EPSON"),
             [memo, t = v.epson] { memo->setPlainText(t); });
        gumb(QStringLiteral("btnStar"), QStringLiteral("Pretpostavljeno STAR"),
             [memo, t = v.star] { memo->setPlainText(t); });
        gumb(QStringLiteral("btnPrihvati"), QStringLiteral("Prihvati iz prethodnog"), [&forma, stupac, memo] {
            ado::TADOQuery& q = *forma.qMain;
            const int oznaka = q.FieldByName("Oznaka").AsInteger();
            // The first printer, or a lone one, has no predecessor to take from, so its template
            // stays untouched instead of being emptied.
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
            memo->setPlainText(tekst);
        });
        gumb(QStringLiteral("btnPregled"), QStringLiteral("Pregled"), [&forma, memo, pregled, stupac] {
            // Errors take the place of the preview, so a template that fails the check is never
            // rendered.
            const std::vector<GreskaPredloska> greske = JezikPredloska::Provjeri(memo->toPlainText(), stupac);
            if (!greske.empty()) {
                pregled->setPlainText(JezikPredloska::OpisGresaka(greske));
                return;
            }
            // Stays empty when the data module doesn't exist or its query is closed or has no
            // rows. The conditions are tested in that order because each one needs the one before
            // it.
            QString ro;
            if (shell::dmMain && shell::dmMain->qRadneOrganizacije.Active() &&
                !shell::dmMain->qRadneOrganizacije.IsEmpty())
                ro = shell::dmMain->qRadneOrganizacije.FieldByName("ID").AsString();
            pregled->setPlainText(PregledPredloska(*forma.qMain->Connection(), ro, memo->toPlainText()));
        });
    }
}

} // namespace pos::postavke
