#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace framework::izvjestaj {

struct MailMessage;

// What the e-mail form reads of the settings and the current business entity.
// A NULL column is a null QString; an empty column an empty, non-null one.
struct ReportEmailData {
    QString smtpHost;
    int smtpPort = 0;
    bool smtpSecure = false;
    QString smtpUser;
    QString smtpPassScrambled;
    QString emailAdresa; // general sender
    QString emailText;   // text of the default message
    QString userEmailFrom;
    QString dbUserName;
    // current business entity
    QString roNaziv, roNaziv1, roMjesto, roAdresa, roEMail;
    QString emailKontaktOsobe, emailKontaktOsobeKnjigovodstvo;
    QString imeKontaktOsobe, prezimeKontaktOsobe, telefonKontaktOsobe;
    QString imeKontaktOsobeKnjigovodstvo, prezimeKontaktOsobeKnjigovodstvo, telefonKontaktOsobeKnjigovodstvo;
};

// Reads the settings and the entity row from the database of the report environment.
ReportEmailData loadReportEmailData();

// Sending a report by e-mail: as the message body or as an HTML, MHT or PDF attachment.
class TfrmIzvjestajEMail : public QDialog {
public:
    explicit TfrmIzvjestajEMail(QWidget* Owner);
    ~TfrmIzvjestajEMail() override;

    QString FDefaultEmail;
    QString FDefaultDokumentNaziv, FDefaultDokumentBroj, FDefaultDokumentDatum;
    QString FDefaultPoslovniPartnerNaziv;
    QString FPrivitakType; // empty (message body), "HTML", "MHT" or "PDF"
    QString FIzvjestajExt; // "TXT" or "HTML"
    QString FDodajERacunDatoteka;
    QString FDodajHUB3APDFDatoteka;
    QString FNaslovIzvjesca;
    // Builds the single-file web archive of the viewer's page (MHT attachments).
    std::function<bool(const QString&, QString*)> webArchive;

    QString privitakFile, privitakFileCSS;
    QString emailPP, emailRO, emailKN, emlFrom;
    bool posalji = false;
    ReportEmailData data;

    QLabel* lblFrom;
    QLineEdit* edtEMail;
    QPushButton* lblInicijalna;
    QPushButton *btnEmailPP, *btnEmailRO, *btnEmailKN;
    QCheckBox* cbCarbonCopy;
    QLineEdit* edtCarbonCopyEmail;
    QLineEdit* edtPrivitak;
    QPlainTextEdit* memoPoruka;
    QPushButton *btnPosalji, *btnOdustani;

    // What the form does when it opens: the default message, the attachment name and, for
    // a PDF attachment, the conversion. Reads the settings unless data was given.
    void prepare(bool loadData = true);
    void btnPosaljiClick();
    bool PosaljiEMail();
    bool SendMail(const MailMessage& message);

private:
    void FormShow();
    void setAddress(const QString& address, const QString& missingMessage);
    void recordSend();
};

} // namespace framework::izvjestaj
