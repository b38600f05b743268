/*
 * Shows the data of a certificate file in a read-only dialog, filled once on the first show. The
 * constructor lays out empty boxes; the caller then sets the file name and password members, and
 * showEvent runs FormShow, which reads the file through PodaciCertifikata. One comparison of a
 * given moment with the certificate's two dates drives the check box, the bold label with its
 * colour, and the summary sentence. A failed read leaves the certificate boxes empty and ends the
 * dialog as rejected, as the close button does.
 */
#include "fiskal/dijalozi/KWFPodaciCertifikata.h"

#include "fiskal/Certifikat.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fiskal::dijalozi {

TKWFPodaciCertifikata::TKWFPodaciCertifikata(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Podaci iz certifikata"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 400);
    auto* glavni = new QVBoxLayout(this);
    auto* forma = new QFormLayout;
    // Appends its row at once, so the order of the calls below is the order on the form.
    const auto polje = [&](const char* natpis) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        forma->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    edSubject = polje("Subject:");
    edIssuer = polje("Issuer:");
    edSerialNumber = polje("Serial number:");
    edOrganization = polje("Organization:");
    edOIB = polje("OIB:");
    edLocation = polje("Location:");
    edCountry = polje("Country:");
    edType = polje("Type:");
    edValidFrom = polje("Valid From:");
    edValidTo = polje("Valid To:");
    // Built without the helper, which hands back just the edit: FormShow must hide the label along
    // with the box.
    edPutanja = new QLineEdit(this);
    edPutanja->setReadOnly(true);
    labPutanja = new QLabel(QStringLiteral("Putanja:"), this);
    forma->addRow(labPutanja, edPutanja);
    glavni->addLayout(forma);
    cbValid = new QCheckBox(QStringLiteral("Valid"), this);
    cbValid->setEnabled(false);
    labValid = new QLabel(this);
    QFont f = labValid->font();
    f.setBold(true);
    labValid->setFont(f);
    labSazetak = new QLabel(this);
    labSazetak->setObjectName("labSazetak");
    labSazetak->setWordWrap(true);
    glavni->addWidget(cbValid);
    glavni->addWidget(labValid);
    glavni->addWidget(labSazetak);
    auto* zatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    glavni->addWidget(zatvori, 0, Qt::AlignRight);
    framework::On(zatvori, &QPushButton::clicked, this, [this] { reject(); });
}

void TKWFPodaciCertifikata::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (prikazan_)
        return;
    // Set before the work, because Qt sends further show events, for example when a minimised
    // window is restored.
    prikazan_ = true;
    framework::Guard([this] {
        // A modal run enters its event loop after the show returns, so rejecting right here would
        // come before there is a loop to end. The zero timer delays it until that loop runs.
        if (!FormShow())
            QTimer::singleShot(0, this, [this] { reject(); });
    });
}

bool TKWFPodaciCertifikata::FormShow(const QDateTime& sada) {
    labPutanja->setVisible(PrikaziPutanju);
    edPutanja->setVisible(PrikaziPutanju);
    edPutanja->setText(CertifikatFileName);
    const TX509Podaci p = PodaciCertifikata(CertifikatFileName, CertifikatLozinka);
    if (!p.UspjesnaObrada) {
        framework::ShowMessage(
            QString::fromUtf8(
                "Certifikat nije moguće pročitati: provjerite njegovu datoteku i lozinku.\r\n\r\n") +
            p.PorukaGreske);
        return false;
    }
    const QString fmt = QStringLiteral("dd.MM.yyyy. HH:mm:ss");
    edSubject->setText(QString(p.x509_subject));
    edIssuer->setText(p.x509_issuer);
    edSerialNumber->setText(p.x509_serialnumber);
    edOrganization->setText(p.x509_sub_Organization);
    edOIB->setText(QString(p.x509_sub_OIB));
    edLocation->setText(p.x509_sub_location);
    edCountry->setText(p.x509_sub_Country);
    edType->setText(p.x509_sub_type);
    edValidFrom->setText(p.x509_notbefore.toString(fmt));
    edValidTo->setText(p.x509_notafter.toString(fmt));
    // Both ends are exclusive: at exactly the "Valid From" moment the certificate still counts as
    // not valid.
    const bool vrijedi = sada > p.x509_notbefore && sada < p.x509_notafter;
    cbValid->setChecked(vrijedi);
    labValid->setText(vrijedi ? QString::fromUtf8("[CERTIFIKAT JE VAŽEĆI]")
                              : QString::fromUtf8("[CERTIFIKAT NIJE VAŽEĆI]"));
    // A certificate without an organisation is named by its whole subject instead.
    const QString vlasnik =
        p.x509_sub_Organization.isEmpty() ? QString(p.x509_subject) : QString(p.x509_sub_Organization);
    // The sentence gives days without times: a certificate that ended at 10:00 today reads as not
    // valid at noon although its last day is today. The box above shows the hour.
    labSazetak->setText((vrijedi ? QString::fromUtf8("Certifikat je važeći.")
                                 : QString::fromUtf8("Certifikat nije važeći.")) +
                        QString::fromUtf8("\nVlasnik: ") + vlasnik +
                        (p.x509_sub_OIB.isEmpty() ? QString() : QStringLiteral(", OIB ") + p.x509_sub_OIB) +
                        QString::fromUtf8("\nVrijedi od ") +
                        p.x509_notbefore.toString(QStringLiteral("dd.MM.yyyy.")) + QStringLiteral(" do ") +
                        p.x509_notafter.toString(QStringLiteral("dd.MM.yyyy.")));
    QPalette pal = labValid->palette();
    pal.setColor(QPalette::WindowText, vrijedi ? QColor(Qt::blue) : QColor(Qt::red));
    labValid->setPalette(pal);
    return true;
}

} // namespace fiskal::dijalozi
