/*
 * Builds a dialog that collects a recipient address and three sizes, then writes them as one
 * absolutely positioned HTML block through the Rep* report functions. The radio buttons feed
 * preset(), which fills the size fields; the user can still overtype them. Confirming validates
 * the fields first, so a bad number leaves the dialog open and no report is started. The header
 * and footer of the resulting viewer are then adjusted so that just the address appears on the
 * page.
 */
#include "framework/izvjestaj/TfrmIspisOmotnice.h"

#include "framework/FormHelpers.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace framework::izvjestaj {

TfrmIspisOmotnice::TfrmIspisOmotnice(QWidget* Owner) : QDialog(Owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("IspisOmotnice"));
    setWindowTitle(QStringLiteral("Ispis omotnice"));
    // Closing the dialog deletes it, so it has to be created with new, and a caller must not use
    // its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GrupaIzbora(this, QStringLiteral("Vrsta ispisa:"),
                                  {{&rbKuvertaDesno, QStringLiteral("Ispis na kuvertu - desno")},
                                   {&rbKuvertaLijevo, QStringLiteral("Ispis na kuvertu - lijevo")},
                                   {&rbPaket, QStringLiteral("Ispis za paket")}}));
    auto* velicine = new QGroupBox(QStringLiteral("Veličina margina i slova:"), this);
    auto* form = new QFormLayout(velicine);
    edtGornjaMargina = new QLineEdit(velicine);
    edtLijevaMargina = new QLineEdit(velicine);
    edtVisinaSlova = new QLineEdit(velicine);
    form->addRow(QStringLiteral("Gornja margina:"), edtGornjaMargina);
    form->addRow(QStringLiteral("Lijeva margina:"), edtLijevaMargina);
    form->addRow(QStringLiteral("Visina slova:"), edtVisinaSlova);
    layout->addWidget(velicine);
    auto* adresa = new QGroupBox(QStringLiteral("Adresa primatelja:"), this);
    auto* adresaLayout = new QVBoxLayout(adresa);
    memoAdresa = new QPlainTextEdit(adresa);
    adresaLayout->addWidget(memoAdresa);
    layout->addWidget(adresa);
    auto* btnPotvrdi = DodajPotvrdiZatvori(this, layout, QStringLiteral("&Odustani"));

    // toggled also fires for the button that loses its check; the test on "on" lets just the newly
    // chosen one write its sizes.
    connect(rbKuvertaDesno, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            preset(60, 140, 4);
    });
    connect(rbKuvertaLijevo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            preset(60, 40, 4);
    });
    connect(rbPaket, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            preset(20, 20, 10);
    });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // This has to follow the connects: checking the button emits toggled, and that is what fills
    // the fields with 60, 140 and 4 at start.
    rbKuvertaDesno->setChecked(true);
}

void TfrmIspisOmotnice::preset(int top, int left, int letter) {
    edtGornjaMargina->setText(QString::number(top));
    edtLijevaMargina->setText(QString::number(left));
    edtVisinaSlova->setText(QString::number(letter));
}

void TfrmIspisOmotnice::btnPotvrdiClick() {
    // Accepts whole numbers above zero, with surrounding blanks allowed: " 60 " gives 60, while an
    // empty field, "12.5", "0" and "-5" are refused.
    auto positive = [](const QLineEdit* edit, int& value) {
        bool ok = false;
        value = edit->text().trimmed().toInt(&ok);
        return ok && value > 0;
    };
    int left = 0, top = 0, letter = 0;
    if (!positive(edtLijevaMargina, left) || !positive(edtGornjaMargina, top) ||
        !positive(edtVisinaSlova, letter)) {
        showReportMessage(MessageKind::Warning, QStringLiteral("Neispravno upisane veličine."));
        return;
    }
    // Lines the memo lacks are printed empty.
    QStringList lines = memoAdresa->toPlainText().split(QLatin1Char('\n'));
    // Padding to four makes lines[0] to lines[3] valid below; a fifth line and later ones are not
    // printed.
    while (lines.size() < 4)
        lines.append(QString());
    RepBegin(1, false);
    RepPocetakHTML(QStringLiteral("Poslovni partneri - Omotnica"));
    // Each arg() fills the lowest marker left, so the order is letter, left, top: 4, 140, 60 gives
    // font-size 4mm, left 140mm, top 60mm.
    RepWrite(QStringLiteral("<div style=\"font-size: %1mm; position: absolute; left: %2mm; top: %3mm\">")
                 .arg(letter)
                 .arg(left)
                 .arg(top));
    RepWrite(QStringLiteral("<b>") + lines[0] + QStringLiteral("</b><br>"));
    RepWrite(QStringLiteral("<b>") + lines[1] + QStringLiteral("</b><br>"));
    RepWrite(lines[2] + QStringLiteral("<br>"));
    RepWrite(lines[3] + QStringLiteral("<br>"));
    RepWrite(QStringLiteral("</div>"));
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    if (TfrmIzvjestaj* viewer = RepEnd(this, false)) {
        // A single space means "no footer" to PodesiMargine; an empty FFooter would bring the
        // default page-number footer back.
        viewer->FHeader.clear();
        viewer->FFooter = QStringLiteral(" ");
    }
    accept();
}

} // namespace framework::izvjestaj
