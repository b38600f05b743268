#pragma once

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace fiskal::dijalozi {

// "Podaci iz certifikata": the data of a PKCS#12 certificate file (subject, issuer, serial,
// organisation, tax number, validity). The business-unit register sets the file and the
// password before the modal run; the result is also told in a sentence (valid or not, the owner,
// valid until). A file that cannot be read is reported with what to check and the dialog closes
// at once.
class TKWFPodaciCertifikata : public QDialog {
public:
    explicit TKWFPodaciCertifikata(QWidget* owner = nullptr);

    QString CertifikatFileName;
    QString CertifikatLozinka;
    bool PrikaziPutanju = false; // the database user "sa" sees the file path

    QLineEdit *edSubject = nullptr, *edIssuer = nullptr, *edSerialNumber = nullptr, *edOrganization = nullptr,
              *edOIB = nullptr, *edLocation = nullptr, *edCountry = nullptr, *edType = nullptr,
              *edValidFrom = nullptr, *edValidTo = nullptr, *edPutanja = nullptr;
    QCheckBox* cbValid = nullptr;
    QLabel* labValid = nullptr;
    // The check's result in words: valid or not, whose the certificate is and until when it holds.
    QLabel* labSazetak = nullptr;
    QLabel* labPutanja = nullptr;

    // Reads the file and fills the boxes; false (after the message) when it cannot be read.
    bool FormShow(const QDateTime& sada = QDateTime::currentDateTime());

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool prikazan_ = false;
};

} // namespace fiskal::dijalozi
