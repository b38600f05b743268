/*
 * Asks for a folder for a backup and accepts only one that exists. IzaberiBackupLokaciju runs the
 * dialog modally and hands back the result. The path travels from the edit field, through
 * lokacijaSaKosomCrtom, into FDefaultLokacijaUSB, which counts only when the dialog ended with
 * Accepted.
 */
#include "admin/TfrmIzborBackupLokacije.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace admin {

namespace {

// Appends a slash unless the path already ends in either kind: "E:/kopija" becomes "E:/kopija/",
// while "E:\" stays as it is.
QString lokacijaSaKosomCrtom(const QString& m) {
    return m.endsWith('/') || m.endsWith('\\') ? m : m + '/';
}

} // namespace

// The given folder fills both the field and FDefaultLokacijaUSB.
TfrmIzborBackupLokacije::TfrmIzborBackupLokacije(QWidget* owner, const QString& lokacija)
    : QDialog(owner), FDefaultLokacijaUSB(lokacija) {
    setObjectName("frmIzborBackupLokacije");
    setWindowTitle(QStringLiteral("Izbor lokacije za backup"));
    auto* l = new QVBoxLayout(this);
    auto* grupa =
        new QGroupBox(QStringLiteral("Umetnite medij na koji spremate sigurnosnu kopiju podataka:"));
    auto* g = new QGridLayout(grupa);
    g->addWidget(new QLabel(QStringLiteral("Lokacija medija:")), 0, 0);
    edtLokacija = new QLineEdit(lokacija);
    edtLokacija->setObjectName("edtLokacija");
    g->addWidget(edtLokacija, 0, 1);
    auto* btnMjestoUSB = new QPushButton("...");
    btnMjestoUSB->setToolTip(QStringLiteral("Izaberi lokaciju medija"));
    auto* btnUcitajUSB = new QPushButton(QStringLiteral("↻"));
    btnUcitajUSB->setToolTip(QStringLiteral("Osvježi / učitaj iz postavki"));
    g->addWidget(btnMjestoUSB, 0, 2);
    g->addWidget(btnUcitajUSB, 0, 3);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    auto* btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"));
    btnIzaberi->setDefault(true);
    auto* btnZatvori = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnIzaberi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    connect(btnIzaberi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnIzaberiClick(); }); });
    connect(btnUcitajUSB, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnUcitajUSBClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    connect(btnMjestoUSB, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnMjestoUSBClick(); }); });
    edtLokacija->setFocus();
}

// Stores the typed path before checking it, so after a refusal the member holds the refused text;
// that does no harm as long as it is read only after Accepted.
void TfrmIzborBackupLokacije::btnIzaberiClick() {
    FDefaultLokacijaUSB = lokacijaSaKosomCrtom(edtLokacija->text());
    // False for a missing path as well as for one that names a file; the dialog then stays open
    // with the focus back in the field.
    if (QFileInfo(FDefaultLokacijaUSB).isDir()) {
        accept();
        return;
    }
    edtLokacija->setFocus();
    framework::ShowMessage(QStringLiteral("Neispravna lokacija medija."));
}

// The refresh button checks the typed folder as "&Izaberi" does.
void TfrmIzborBackupLokacije::btnUcitajUSBClick() {
    btnIzaberiClick();
}

void TfrmIzborBackupLokacije::btnMjestoUSBClick() {
    const QString m = QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"),
                                                        QCoreApplication::applicationDirPath());
    // A cancelled folder dialog returns an empty string, and the typed path is then kept.
    if (!m.isEmpty())
        edtLokacija->setText(lokacijaSaKosomCrtom(m));
}

void TfrmIzborBackupLokacije::btnZatvoriClick() {
    // Emptied before closing, so the member holds no folder after giving up through this button.
    FDefaultLokacijaUSB.clear();
    reject();
}

QString IzaberiBackupLokaciju(QWidget* owner, const QString& lokacija) {
    TfrmIzborBackupLokacije d(owner, lokacija);
    // Esc or the window's own close button rejects without passing through btnZatvoriClick, so the
    // result code decides here and not the member. The text is copied out before the local dialog
    // is destroyed.
    return framework::ShowModal(d) == QDialog::Accepted ? d.FDefaultLokacijaUSB : QString();
}

} // namespace admin
