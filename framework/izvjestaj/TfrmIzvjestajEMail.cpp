/*
 * Reads the mail settings and the entity row in one query, builds a default message and sender
 * from them, then collects recipients, text and files into a MailMessage for SMTP. The caller
 * fills the F fields and, for MHT, webArchive; prepare then loads data and runs FormShow, and only
 * after that can btnPosaljiClick check the input and go on through PosaljiEMail to SendMail. The
 * steps share posalji, privitakFile and privitakFileCSS: a PDF is made when the form opens, while
 * the HTML copy and the MHT archive are made at sending.
 */
#include "framework/izvjestaj/TfrmIzvjestajEMail.h"

#include "framework/Cursor.h"
#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/ReportText.h"
#include "framework/izvjestaj/SmtpMail.h"
#include "platform/ado/TADOConnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUuid>

namespace framework::izvjestaj {
namespace {

// The product maker's contact address behind the label "Inicijalna e-mail adresa primatelja:".
constexpr const char* kInicijalnaAdresa = "podrska@welmo.hr";
// Used in two ways: as plain text in the memo of an attachment mail, and converted to Cp1250 in an
// HTML body. Both read it with fromUtf8, so the literal must stay UTF-8.
constexpr const char* kNoReplyNotice =
    "Ova poruka je generirana automatski pa vas molimo da na nju ne odgovarate.";

// Keeps NULL apart from empty text: a JSON null or an absent key gives a null QString, an empty
// column a non-null "". FormShow relies on this when it tests with isNull whether a contact or a
// second name is there.
QString jsonText(const QJsonObject& row, const char* column) {
    const QJsonValue value = row.value(QLatin1String(column));
    if (value.isNull() || value.isUndefined())
        return {};
    // toString() gives no text for a JSON number, so numbers are formatted here: a port stored as
    // 587 becomes "587", which toInt can read again.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    // A value that is not a string, such as a JSON boolean, yields a null QString here and is
    // turned into "". That is why the secure flag is tested with isBool before this function is
    // used for it.
    QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

// The id goes into the SQL as text, so it is first parsed as a QUuid: the literal holds either the
// canonical form in quotes or NULL. With NULL the condition ro.ID = NULL matches no row, and the
// entity fields stay null.
QString entityLiteral() {
    const QUuid id(reportEntityId());
    return id.isNull() ? QStringLiteral("NULL")
                       : QStringLiteral("'%1'").arg(id.toString(QUuid::WithoutBraces));
}

// Null, empty and whitespace-only text all count as blank, unlike the isNull tests in FormShow,
// which look only for NULL columns.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

ReportEmailData loadReportEmailData() {
    ReportEnvironment& env = reportEnvironment();
    ReportEmailData data;
    // Without a connection the default values are returned: null strings and port 0, which
    // btnPosaljiClick then reports as settings to fill in.
    if (!reportConnection())
        return data;
    // One statement fetches everything, so a single ExecuteScalar is enough; the cast to text lets
    // the result be read as a string and parsed. A subquery that finds no row gives a JSON null,
    // which toObject() below turns into an empty object, so its columns read as null.
    const QString sql =
        QStringLiteral("SELECT json_build_object("
                       " 'po', (SELECT row_to_json(p) FROM PostavkeOpce p LIMIT 1),"
                       " 'u', (SELECT row_to_json(u) FROM Postavke u WHERE u.UserID = %1 LIMIT 1),"
                       " 'ro', (SELECT row_to_json(ro) FROM RadneOrganizacije ro WHERE ro.ID = %2),"
                       " 'db', current_user)::text")
            .arg(env.userId)
            .arg(entityLiteral());
    const QJsonObject all =
        QJsonDocument::fromJson(reportConnection()->ExecuteScalar(sql).toString().toUtf8()).object();
    // The keys used below are lower case because PostgreSQL folds unquoted column names to lower
    // case and row_to_json takes them over as they are. A key in another case would quietly read
    // as null.
    const QJsonObject po = all.value(QStringLiteral("po")).toObject();
    const QJsonObject u = all.value(QStringLiteral("u")).toObject();
    const QJsonObject ro = all.value(QStringLiteral("ro")).toObject();
    data.smtpHost = jsonText(po, "emailserver");
    // NULL or text that is not a number becomes 0, the value btnPosaljiClick treats as a port not
    // set.
    data.smtpPort = jsonText(po, "email_smtp_port").toInt();
    // The column may arrive as a JSON boolean or as a number or text; in the second case only 1
    // switches the secure connection on, so NULL, "" and 0 mean off.
    const QJsonValue secure = po.value(QStringLiteral("email_smtp_secure"));
    data.smtpSecure = secure.isBool() ? secure.toBool() : jsonText(po, "email_smtp_secure").toInt() == 1;
    data.smtpUser = jsonText(po, "email_user");
    data.smtpPassScrambled = jsonText(po, "email_pass");
    data.emailAdresa = jsonText(po, "emailadresa");
    data.emailText = jsonText(po, "email_text");
    data.userEmailFrom = jsonText(u, "email_from");
    data.dbUserName = all.value(QStringLiteral("db")).toString();
    // The renaming matters to FormShow, which leaves the line with the user's name out of the
    // default message when the name is dbo.
    if (data.dbUserName == QLatin1String("postgres"))
        data.dbUserName = QStringLiteral("dbo"); // the database owner
    data.roNaziv = jsonText(ro, "naziv");
    data.roNaziv1 = jsonText(ro, "naziv1");
    data.roMjesto = jsonText(ro, "mjesto");
    data.roAdresa = jsonText(ro, "adresa");
    data.roEMail = jsonText(ro, "email");
    data.emailKontaktOsobe = jsonText(ro, "emailkontaktosobe");
    data.emailKontaktOsobeKnjigovodstvo = jsonText(ro, "emailkontaktosobeknjigovodstvo");
    data.imeKontaktOsobe = jsonText(ro, "imekontaktosobe");
    data.prezimeKontaktOsobe = jsonText(ro, "prezimekontaktosobe");
    data.telefonKontaktOsobe = jsonText(ro, "telefonkontaktosobe");
    data.imeKontaktOsobeKnjigovodstvo = jsonText(ro, "imekontaktosobeknjigovodstvo");
    data.prezimeKontaktOsobeKnjigovodstvo = jsonText(ro, "prezimekontaktosobeknjigovodstvo");
    data.telefonKontaktOsobeKnjigovodstvo = jsonText(ro, "telefonkontaktosobeknjigovodstvo");
    return data;
}

// Builds the widgets and connections only. The addresses, the message and the attachment name are
// still empty until prepare runs.
TfrmIzvjestajEMail::TfrmIzvjestajEMail(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("IzvjestajEMail"));
    setWindowTitle(QStringLiteral("Slanje izvještaja na e-mail"));
    auto* grid = new QGridLayout(this);
    lblFrom = new QLabel(QStringLiteral("FROM: "), this);
    grid->addWidget(lblFrom, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("E-mail adresa primatelja:"), this), 1, 0);
    edtEMail = new QLineEdit(this);
    grid->addWidget(edtEMail, 1, 1, 1, 3);
    lblInicijalna = new QPushButton(QStringLiteral("Inicijalna e-mail adresa primatelja:"), this);
    lblInicijalna->setFlat(true);
    grid->addWidget(lblInicijalna, 2, 0);
    btnEmailPP = new QPushButton(QStringLiteral("Poslovni partner"), this);
    btnEmailPP->setToolTip(QStringLiteral("E-mail poslovnog partnera"));
    btnEmailRO = new QPushButton(QStringLiteral("Osnovna"), this);
    btnEmailRO->setToolTip(QStringLiteral("E-mail kontakt osobe poslovnog subjekta"));
    btnEmailKN = new QPushButton(QStringLiteral("Knjigovodstvo"), this);
    btnEmailKN->setToolTip(QStringLiteral("E-mail knjigovodstva poslovnog subjekta"));
    grid->addWidget(btnEmailPP, 2, 1);
    grid->addWidget(btnEmailRO, 2, 2);
    grid->addWidget(btnEmailKN, 2, 3);
    cbCarbonCopy = new QCheckBox(QStringLiteral("Pošalji kopiju na ovu adresu:"), this);
    edtCarbonCopyEmail = new QLineEdit(this);
    edtCarbonCopyEmail->setEnabled(false);
    grid->addWidget(cbCarbonCopy, 3, 0);
    grid->addWidget(edtCarbonCopyEmail, 3, 1, 1, 3);
    auto* lblPrivitak = new QLabel(QStringLiteral("Privitak:"), this);
    edtPrivitak = new QLineEdit(this);
    edtPrivitak->setReadOnly(true);
    grid->addWidget(lblPrivitak, 4, 0);
    grid->addWidget(edtPrivitak, 4, 1, 1, 3);
    auto* lblPoruka = new QLabel(QStringLiteral("Poruka:"), this);
    memoPoruka = new QPlainTextEdit(this);
    grid->addWidget(lblPoruka, 5, 0);
    grid->addWidget(memoPoruka, 5, 1, 1, 3);
    btnPosalji = new QPushButton(QStringLiteral("&Pošalji"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    grid->addWidget(btnPosalji, 6, 2);
    grid->addWidget(btnOdustani, 6, 3);
    // The mark lets FormShow show or hide the attachment name and the message box together with
    // their labels. A new widget that makes sense only with an attachment needs the same property.
    for (QWidget* w : {static_cast<QWidget*>(lblPrivitak), static_cast<QWidget*>(edtPrivitak),
                       static_cast<QWidget*>(lblPoruka), static_cast<QWidget*>(memoPoruka)})
        w->setProperty("attachmentOnly", true);

    // The lambdas read emailPP, emailRO and emailKN at the moment of the click, so it does not
    // matter that FormShow fills them only later.
    connect(btnEmailPP, &QPushButton::clicked, this,
            [this] { setAddress(emailPP, QStringLiteral("Nije definiran e-mail poslovnog partnera.")); });
    connect(btnEmailRO, &QPushButton::clicked, this, [this] {
        setAddress(emailRO, QStringLiteral("Nije definiran e-mail kontakt osobe poslovnog subjekta."));
    });
    connect(btnEmailKN, &QPushButton::clicked, this, [this] {
        setAddress(emailKN,
                   QStringLiteral("Nije definiran e-mail kontakt osobe knjigovodstva poslovnog subjekta."));
    });
    connect(lblInicijalna, &QPushButton::clicked, this,
            [this] { edtEMail->setText(QString::fromLatin1(kInicijalnaAdresa)); });
    connect(cbCarbonCopy, &QCheckBox::toggled, edtCarbonCopyEmail, &QLineEdit::setEnabled);
    connect(btnPosalji, &QPushButton::clicked, this, [this] { btnPosaljiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmIzvjestajEMail::~TfrmIzvjestajEMail() = default;

// A missing address brings only the warning; what the user has already typed stays in the field.
void TfrmIzvjestajEMail::setAddress(const QString& address, const QString& missingMessage) {
    if (address.isEmpty())
        showReportMessage(MessageKind::Warning, missingMessage);
    else
        edtEMail->setText(address);
}

// Call it after the F fields are set, since FormShow builds the message, the file name and any PDF
// from them. With loadData false the values already in data are used and the database is not read.
void TfrmIzvjestajEMail::prepare(bool loadData) {
    if (loadData)
        data = loadReportEmailData();
    FormShow();
}

void TfrmIzvjestajEMail::FormShow() {
    ReportEnvironment& env = reportEnvironment();
    // An empty FPrivitakType means the report itself is the message body. The memo is then not
    // filled and privitakFile and privitakFileCSS are not set here, which PosaljiEMail takes into
    // account when it looks for the style sheet.
    const bool attachment = !FPrivitakType.isEmpty();
    if (attachment) {
        QStringList lines{QStringLiteral("Poštovani, dokument je u privitku!")};
        if (!blank(FDefaultDokumentNaziv))
            lines << QStringLiteral("Dokument: ") + FDefaultDokumentNaziv + QStringLiteral(" za ") +
                         FDefaultPoslovniPartnerNaziv + QStringLiteral(" broj ") + FDefaultDokumentBroj +
                         QStringLiteral(" od ") + FDefaultDokumentDatum;
        lines << QString();
        if (!blank(data.emailText))
            lines << data.emailText.trimmed();
        lines << QString();
        // The name is written with one capital: "IVAN" and "ivan" both give "Ivan".
        if (data.dbUserName.toLower() != QLatin1String("dbo"))
            lines << QStringLiteral("Za ") + data.roNaziv
                  << data.dbUserName.left(1).toUpper() + data.dbUserName.mid(1).toLower() << QString();
        lines << data.roNaziv;
        // The second name is added only when its first five characters differ from those of the
        // first, to avoid naming the entity twice. "Obrt Ana" and "Obrt Ana, Split" both begin
        // with "Obrt ", so the second one is left out.
        if (!data.roNaziv1.isNull() && data.roNaziv1.left(5) != data.roNaziv.left(5))
            lines << data.roNaziv1;
        lines << data.roMjesto + QStringLiteral(", ") + data.roAdresa << QString();
        auto contact = [&lines](const QString& heading, const QString& ime, const QString& prezime,
                                const QString& telefon, const QString& email) {
            // The block is dropped only when both names are NULL. An empty column is not null, so
            // it still produces the heading; telephone and e-mail are tested in the same way.
            if (ime.isNull() && prezime.isNull())
                return;
            lines << heading << ime + QLatin1Char(' ') + prezime;
            if (!telefon.isNull())
                lines << QStringLiteral("Telefon: ") + telefon;
            if (!email.isNull())
                lines << QStringLiteral("E-mail: ") + email;
            lines << QString();
        };
        contact(QStringLiteral("Kontakt osoba:"), data.imeKontaktOsobe, data.prezimeKontaktOsobe,
                data.telefonKontaktOsobe, data.emailKontaktOsobe);
        contact(QStringLiteral("Knjigovodstvo:"), data.imeKontaktOsobeKnjigovodstvo,
                data.prezimeKontaktOsobeKnjigovodstvo, data.telefonKontaktOsobeKnjigovodstvo,
                data.emailKontaktOsobeKnjigovodstvo);
        memoPoruka->setPlainText(lines.join(QLatin1Char('\n')));

        // The same name is shown in the field and used for the path. It is appended straight to
        // reportFolder(), so that folder has to end with a separator.
        const QString name =
            reportAttachmentName(FDefaultDokumentNaziv, FDefaultDokumentBroj, FDefaultDokumentDatum,
                                 FNaslovIzvjesca, FIzvjestajExt, FPrivitakType);
        edtPrivitak->setText(name);
        privitakFile = env.reportFolder() + name;
        privitakFileCSS = env.reportFolder() + QStringLiteral("print.css");
        // The PDF is converted now, before the user sees the form, and posalji carries the outcome
        // to PosaljiEMail. On failure the name is cleared, so the form shows no attachment and
        // recordSend passes no attachment path to the e-mail log.
        if (FPrivitakType == QLatin1String("PDF")) {
            posalji = PretvoriHTMLUPDF(privitakFile, false);
            if (!posalji)
                edtPrivitak->clear();
        }
    }
    // Widgets without the property return an invalid QVariant, which reads as false, so they are
    // left alone.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("attachmentOnly").toBool())
            w->setVisible(attachment);
    emailPP = FDefaultEmail;
    emailRO = data.emailKontaktOsobe;
    emailKN = data.emailKontaktOsobeKnjigovodstvo;
    edtCarbonCopyEmail->setText(data.roEMail);
    // setChecked emits toggled only when the state changes, so the edit field is disabled
    // explicitly as well. The entity's address is filled in beforehand but counts as a recipient
    // only once the box is ticked.
    cbCarbonCopy->setChecked(false);
    edtCarbonCopyEmail->setEnabled(false);
    // The sender is the first address that is not empty: the user's own, then the general one,
    // then the entity's. If all three are empty emlFrom is empty too, and btnPosaljiClick refuses
    // to send.
    emlFrom = !data.userEmailFrom.isEmpty() ? data.userEmailFrom
              : !data.emailAdresa.isEmpty() ? data.emailAdresa
                                            : data.roEMail;
    lblFrom->setText(QStringLiteral("FROM: ") + emlFrom);
    edtEMail->setText(FDefaultEmail);
    edtEMail->setFocus();
}

// Gathers every gap before showing one warning, so the user can mend them all in one go. Nothing
// is sent and the form stays open while a line is missing.
void TfrmIzvjestajEMail::btnPosaljiClick() {
    QString missing;
    auto add = [&missing](const QString& line) { missing += line + QStringLiteral("\r\n"); };
    if (emlFrom.isEmpty()) {
        add(QStringLiteral("- Nije ažurirana e-mail adresa s koje se šalje."));
        add(QStringLiteral("  (Program -> Opće postavke -> E-mail -> E-mail FROM)"));
    }
    if (data.smtpHost.isEmpty()) {
        add(QStringLiteral("- Nije ažuriran SMTP izlazni mail server."));
        add(QStringLiteral("  (Program -> Opće postavke -> E-mail -> SMTP server)"));
    }
    if (data.smtpPort == 0) {
        add(QStringLiteral("- Nije ažuriran SMTP port."));
        add(QStringLiteral("  (Program -> Opće postavke -> E-mail -> Port)"));
    }
    // User and password are required only for a secure connection; without it both may stay empty.
    if (data.smtpSecure && data.smtpUser.isEmpty()) {
        add(QStringLiteral("- Kada je uključena sigurna veza mora biti popunjen Korisnik."));
        add(QStringLiteral("  (Program -> Opće postavke -> E-mail -> Korisnik)"));
    }
    if (data.smtpSecure && data.smtpPassScrambled.isEmpty()) {
        add(QStringLiteral("- Kada je uključena sigurna veza mora biti popunjena Lozinka."));
        add(QStringLiteral("  (Program -> Opće postavke -> E-mail -> Lozinka)"));
    }
    if (edtEMail->text().trimmed().isEmpty())
        add(QStringLiteral("- Nije upisana e-mail adresa na koju se šalje."));
    if (cbCarbonCopy->isChecked() && edtCarbonCopyEmail->text().trimmed().isEmpty())
        add(QStringLiteral("- Nije upisana e-mail adresa na koju se šalje kopija."));
    if (!missing.isEmpty()) {
        showReportMessage(MessageKind::Warning, missing);
        return;
    }
    // The button is off while the mail is being built and sent, so a further click cannot start a
    // second send.
    btnPosalji->setEnabled(false);
    if (!PosaljiEMail())
        showReportMessage(MessageKind::Warning, QStringLiteral("Slanje e-maila nije obavljeno."));
    btnPosalji->setEnabled(true);
    // The form closes after either outcome, so Accepted means that sending was tried, not that it
    // succeeded.
    done(QDialog::Accepted);
}

// Builds the message for the chosen attachment type and passes it to SendMail only if posalji is
// true at the end. For a PDF, posalji may still hold the result of the conversion in FormShow; the
// other types set it here.
bool TfrmIzvjestajEMail::PosaljiEMail() {
    ReportEnvironment& env = reportEnvironment();
    MailMessage message;
    message.from = emlFrom;
    const bool attachment = !FPrivitakType.isEmpty();
    const bool noReply = emlFrom.contains(QStringLiteral("noreply"));
    // The notice is put into the memo itself before memoText reads it, so it reaches both the
    // message and the text that recordSend logs. A report sent as the body has no memo and gets
    // the notice further down.
    if (noReply && attachment)
        memoPoruka->appendPlainText(QStringLiteral("\n\n") + QString::fromUtf8(kNoReplyNotice));
    // The boxes may hold several addresses separated by ";" or ","; all are ordinary recipients.
    QString recipients = edtEMail->text();
    if (cbCarbonCopy->isChecked())
        recipients += QLatin1Char(';') + edtCarbonCopyEmail->text();
    // SkipEmptyParts drops empty pieces and the trim test drops those made of spaces: "a; ;b,"
    // splits into "a", " " and "b" and leaves the recipients a and b.
    for (const QString& address :
         recipients.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!address.trimmed().isEmpty())
            message.recipients << address.trimmed();
    message.subject = !blank(FDefaultDokumentNaziv)
                          ? FDefaultDokumentNaziv + QStringLiteral(" za ") + FDefaultPoslovniPartnerNaziv +
                                QStringLiteral(" broj ") + FDefaultDokumentBroj + QStringLiteral(" od ") +
                                FDefaultDokumentDatum
                          : FNaslovIzvjesca;
    const bool txtReport = FIzvjestajExt == QLatin1String("TXT");
    const QString reportFile = env.reportFile(txtReport);
    // The memo separates lines with "\n", while mail text uses CRLF. As a lambda it reads the memo
    // only when a branch calls it, after any notice has been added.
    auto memoText = [this] {
        return memoPoruka->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    };

    if (FPrivitakType == QLatin1String("HTML")) {
        // QFile::copy does not overwrite, so a copy left from an earlier send would make it fail
        // if it were not removed first.
        QFile::remove(privitakFile);
        if (!QFile::copy(reportFile, privitakFile)) {
            showReportMessage(MessageKind::Error,
                              QStringLiteral("Neuspjelo kopiranje datoteke ") + env.reportFile(false) +
                                  QStringLiteral(" na lokaciju ") + privitakFile +
                                  QStringLiteral("\r\n\r\n") + QStringLiteral("Kopiranje nije uspjelo."));
            posalji = false;
        } else {
            message.textBody = memoText();
            message.attachmentFiles << privitakFile;
            // The HTML report is copied unchanged, without its styles inlined, so the style sheet
            // travels beside it. A text report needs none.
            if (!txtReport)
                message.attachmentFiles << privitakFileCSS;
            posalji = true;
        }
    } else if (FPrivitakType == QLatin1String("MHT")) {
        // For a network path, beginning with two slashes or two backslashes, the archive is
        // written under the temporary folder instead, with the name shown in the form.
        // QDir::tempPath() is used only when TEMP is not set; a TEMP that is set but empty leaves
        // no path, and the send is stopped below.
        if (privitakFile.startsWith(QStringLiteral("//")) ||
            privitakFile.startsWith(QStringLiteral("\\\\"))) {
            const QString temp = qEnvironmentVariable("TEMP", QDir::tempPath());
            privitakFile = temp.isEmpty() ? QString() : QDir(temp).filePath(edtPrivitak->text());
        }
        QString error;
        if (privitakFile.isEmpty()) {
            // The function is tested before it is called because calling an empty std::function
            // throws. Its error text is shown in the message.
            posalji = false;
        } else if (!webArchive || !webArchive(privitakFile, &error)) {
            showReportMessage(MessageKind::Error, QStringLiteral("Greška pri formiranju MHT datoteke\r\n[") +
                                                      privitakFile + QStringLiteral("]:\r\n\r\n") + error);
            posalji = false;
        } else {
            message.textBody = memoText();
            message.attachmentFiles << privitakFile;
            posalji = true;
        }
    } else if (FPrivitakType == QLatin1String("PDF")) {
        // When this file is named and exists, it is attached in place of the converted report, and
        // setting posalji lets it go out even if the conversion in FormShow failed.
        if (!FDodajHUB3APDFDatoteka.isEmpty()) {
            if (QFileInfo::exists(FDodajHUB3APDFDatoteka)) {
                message.textBody = memoText();
                message.attachmentFiles << FDodajHUB3APDFDatoteka;
                posalji = true;
            }
        } else if (posalji) {
            message.textBody = memoText();
            message.attachmentFiles << privitakFile;
        }
    } else {
        QString error;
        const QByteArray report = readFileBytes(reportFile, &error);
        QByteArray body;
        if (txtReport) {
            // "A\r\nB\r\n" splits into "A\r", "B\r" and an empty piece; the last is dropped and
            // the body becomes "A<br>B<br>". An empty report splits into one empty piece and gives
            // an empty body.
            QList<QByteArray> lines = report.split('\n');
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast(); // the line end of the last line starts no line of its own
            for (QByteArray line : lines) {
                if (line.endsWith('\r'))
                    line.chop(1);
                body += line + "<br>";
            }
        } else {
            // A message body has no file beside it, so the style sheet must be placed inside the
            // page. FormShow sets privitakFileCSS only for attachments, hence the fallback to
            // print.css in the report folder.
            body =
                inlineStyleSheet(report, readFileBytes(privitakFileCSS.isEmpty()
                                                           ? env.reportFolder() + QStringLiteral("print.css")
                                                           : privitakFileCSS,
                                                       &error));
        }
        // The body is a byte string in Cp1250, so the notice has to be converted before it is
        // joined on; UTF-8 bytes would spoil its letters.
        if (noReply)
            body += "<br><br>" + toCp1250(QString::fromUtf8(kNoReplyNotice));
        message.htmlBodyCp1250 = body;
        posalji = true;
    }
    // This file is added to whatever type of message was built. It does not affect posalji, so it
    // cannot make a stopped send go ahead.
    if (!FDodajERacunDatoteka.isEmpty() && QFileInfo::exists(FDodajERacunDatoteka))
        message.attachmentFiles << FDodajERacunDatoteka;
    if (!posalji)
        return false;
    return SendMail(message);
}

bool TfrmIzvjestajEMail::SendMail(const MailMessage& message) {
    ReportEnvironment& env = reportEnvironment();
    HourglassCursor();
    SmtpSettings settings;
    settings.host = data.smtpHost;
    settings.port = data.smtpPort;
    settings.secure = data.smtpSecure;
    settings.user = data.smtpUser;
    // The password stays scrambled in data and is turned back only here, for the settings of this
    // one send.
    settings.password = env.unscramble(data.smtpPassScrambled);
    settings.caFile = env.smtpCaFile;
    const SmtpResult result = sendSmtp(settings, message);
    // The cursor is restored before any error box opens, so the user does not answer it under the
    // hourglass.
    NormalCursor();
    if (!result.ok) {
        const QString recipients = message.recipients.join(QLatin1Char(';'));
        const QString explanation = explainSmtpError(result, settings, message.from, recipients);
        if (env.debugMode)
            env.debugLog(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                         QStringLiteral(" Greška pri slanju e-maila:\r\n") + explanation +
                         QStringLiteral("* ") + result.errorText);
        showReportMessage(MessageKind::Error, QStringLiteral("Greška pri slanju e-maila!\r\n\r\n") +
                                                  explanation + QStringLiteral("\r\n\r\nOpis greške:\r\n") +
                                                  result.errorText);
    }
    recordSend();
    return result.ok;
}

// Takes recipients, text and attachment name from the widgets, not from the MailMessage, so it
// must run while the form still holds the values used for the send.
void TfrmIzvjestajEMail::recordSend() {
    ReportEnvironment& env = reportEnvironment();
    QString recipients = edtEMail->text();
    if (cbCarbonCopy->isChecked())
        recipients += QLatin1Char(';') + edtCarbonCopyEmail->text();
    env.logEmailSent(recipients, memoPoruka->toPlainText(),
                     edtPrivitak->text().isEmpty() ? QString() : env.reportFolder() + edtPrivitak->text());
    // Only the first dash divides the title: "Račun - 15-2" gives "Račun" and "15-2". A title
    // without a dash is passed whole, with a null second part.
    const qsizetype dash = FNaslovIzvjesca.indexOf(QLatin1Char('-'));
    QString podatak;
    if (!edtCarbonCopyEmail->text().isEmpty())
        podatak = QStringLiteral("Kopija na e-mail: ") + edtCarbonCopyEmail->text();
    if (!privitakFile.isEmpty())
        podatak += QStringLiteral("\r\nPrivitak: ") + privitakFile;
    UpisiAktivnost(dash >= 0 ? FNaslovIzvjesca.left(dash).trimmed() : FNaslovIzvjesca,
                   dash >= 0 ? FNaslovIzvjesca.mid(dash + 1).trimmed() : QString(),
                   QStringLiteral("Slanje na e-mail ") + edtEMail->text(), podatak);
}

} // namespace framework::izvjestaj
