/*
 * Two dialogs that let the user pick an installed printer from a list and hand the choice back in
 * public fields. The constructors build the widgets and connect the buttons; the list itself is
 * filled in showEvent, so it is read afresh when a dialog is shown. The caller reads the result
 * fields after the dialog is accepted; cancelling leaves them untouched. The first dialog stays
 * open when there is nothing to choose from, while the second rejects itself.
 */
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"

#include "framework/DialogSeam.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportMessage.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework::izvjestaj {
namespace {} // namespace

TfrmIzvjestajPrinter::TfrmIzvjestajPrinter(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("IzvjestajPrinter"));
    setWindowTitle(QStringLiteral("Izbor printera za ispis"));
    auto* layout = new QVBoxLayout(this);
    grpPrinteri = new QGroupBox(QStringLiteral("Izaberite printer za ispis:"), this);
    auto* group = new QVBoxLayout(grpPrinteri);
    lbPrinteri = new QListWidget(grpPrinteri);
    group->addWidget(lbPrinteri);
    layout->addWidget(grpPrinteri);
    auto* buttons = new QHBoxLayout;
    btnIspisi = new QPushButton(QStringLiteral("&Ispiši"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    buttons->addWidget(btnIspisi);
    buttons->addWidget(btnOdustani);
    layout->addLayout(buttons);
    // Clicking a name also copies it to the clipboard; moving through the list with the keyboard
    // does not.
    connect(lbPrinteri, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(item->text());
    });
    // With no row selected this still accepts, with index -1 and an empty name.
    connect(btnIspisi, &QPushButton::clicked, this, [this] {
        FDefaultPrinterIndex = lbPrinteri->currentRow();
        FDefaultPrinterNaziv = lbPrinteri->currentItem() ? lbPrinteri->currentItem()->text() : QString();
        accept();
    });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIzvjestajPrinter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QString error;
    const QStringList printers = installedPrinters(&error);
    // On an error the method ends before the list is touched, so rows from an earlier showing
    // stay.
    if (!error.isEmpty()) {
        showReportMessage(MessageKind::Error,
                          QStringLiteral("Greška u pristupu printerima.\r\n\r\n") + error);
        return;
    }
    lbPrinteri->clear();
    lbPrinteri->addItems(printers);
    // indexOf gives -1 when the default printer is not in the list, and row -1 selects nothing;
    // with printers A and B and default B, row 1 is selected.
    const int current = static_cast<int>(printers.indexOf(defaultPrinterName()));
    lbPrinteri->setCurrentRow(current);
    if (printers.isEmpty())
        showReportMessage(MessageKind::Warning, noPrinterMessage());
}

TfrmIzborPrinteraIzWinListe::TfrmIzborPrinteraIzWinListe(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("IzborPrinteraIzWinListe"));
    setWindowTitle(QStringLiteral("Izbor printera Windows liste"));
    auto* layout = new QVBoxLayout(this);
    auto* grp = new QGroupBox(QStringLiteral("Izaberite printer:"), this);
    auto* group = new QVBoxLayout(grp);
    lbPrinteri = new QListWidget(grp);
    group->addWidget(lbPrinteri);
    layout->addWidget(grp);
    auto* buttons = new QHBoxLayout;
    btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"), this);
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    buttons->addWidget(btnIzaberi);
    buttons->addWidget(btnOdustani);
    layout->addLayout(buttons);
    connect(btnIzaberi, &QPushButton::clicked, this, [this] {
        FNazivIzabranogWinPrintera =
            lbPrinteri->currentItem() ? lbPrinteri->currentItem()->text() : QString();
        accept();
    });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIzborPrinteraIzWinListe::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QString error;
    const QStringList printers = installedPrinters(&error);
    lbPrinteri->clear();
    lbPrinteri->addItems(printers);
    if (!error.isEmpty() || printers.isEmpty()) {
        showReportMessage(MessageKind::Warning,
                          error.isEmpty() ? QStringLiteral("Nema instaliranih Windows printera.")
                                          : QStringLiteral("Greška u pristupu printerima.\r\n\r\n") + error);
        // Queued, so the rejection runs from the event loop once showing is over. A direct call
        // would hide the dialog inside its own show, before exec() has entered the loop that the
        // rejection has to end.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

} // namespace framework::izvjestaj
