// Welmo: connects to the database named in the settings file and shows the main window.
#include "framework/DialogSeam.h"
#include "schema/SchemaRunner.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>

namespace {

// "/INI datoteka=<file>" names the settings file; a relative name is taken beside the program.
QString settingsFile(const QStringList& args) {
    QString name = "postavke.ini";
    for (const QString& a : args)
        if (a.startsWith("/INI datoteka=", Qt::CaseInsensitive))
            name = a.mid(14);
    if (QFileInfo(name).isRelative())
        name = QApplication::applicationDirPath() + '/' + name;
    return name;
}

bool askLogin(ado::ConnectionParams& p) {
    QDialog dlg;
    dlg.setWindowTitle("Prijava u Welmo");
    auto* form = new QFormLayout(&dlg);
    auto* user = new QLineEdit(p.User);
    auto* pass = new QLineEdit;
    pass->setEchoMode(QLineEdit::Password);
    form->addRow("Korisničko ime:", user);
    form->addRow("Lozinka:", pass);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    if (framework::dialogSeam().showModal(dlg) != QDialog::Accepted)
        return false;
    p.User = user->text();
    p.Password = pass->text();
    return true;
}

void showError(const QString& text) {
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Error;
    r.title = "Welmo";
    r.text = text;
    framework::dialogSeam().message(r);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KW-ERP WELMO");
    QSettings ini(settingsFile(app.arguments()), QSettings::IniFormat);
    ado::ConnectionParams p;
    p.Server = ini.value("Database/SQLServer").toString();
    p.Port = ini.value("Database/Port", 5432).toInt();
    p.Database = ini.value("Database/Name").toString();
    p.User = qEnvironmentVariable("WELMO_USER", ini.value("User/Name").toString());
    p.Password = qEnvironmentVariable("WELMO_PASSWORD");
    if (p.Server.isEmpty()) {
        showError("Nije definiran naziv SQL servera.\r\nProvjerite postavke.ini ili komandnu liniju.");
        return 1;
    }
    ado::TADOConnection conn;
    for (;;) {
        if (p.Password.isEmpty() && !askLogin(p))
            return 0;
        try {
            conn.Open(p);
            break;
        } catch (const ado::EDatabaseError& e) {
            showError(e.category() == ado::ErrorCategory::LoginFailed ? "Pogrešno korisničko ime ili lozinka."
                                                                      : e.message());
            p.Password.clear();
        }
    }
    QMainWindow main;
    main.setWindowTitle("KW-ERP WELMO");
    auto* label = new QLabel(QString("Spojeno na bazu %1 (%2) kao %3.\nVerzija sheme: %4")
                                 .arg(p.Database, p.Server, p.User)
                                 .arg(schema::schemaVersion(conn)));
    label->setAlignment(Qt::AlignCenter);
    main.setCentralWidget(label);
    main.resize(900, 600);
    main.show();
    return app.exec();
}
