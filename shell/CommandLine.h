#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Window geometry, display scale and font size given by the "/SCREEN" switch.
struct ScreenSwitch {
    bool present = false;
    int dpi = 96;
    int width = 96;
    int height = 96;
    bool hasTop = false;
    bool hasLeft = false;
    int top = 96;
    int left = 96;
    int font = 8;
};

// The program's command line. Whole-argument switches are arguments that begin with "/" or
// "|" followed by the name (letter case ignored); text switches are searched in the raw
// command line, which is the arguments after the program joined by one blank.
class CommandLine {
public:
    CommandLine() = default;
    explicit CommandLine(const QStringList& argumentsWithoutProgram);

    const QStringList& arguments() const { return args_; }
    const QString& raw() const { return raw_; }

    bool hasWholeSwitch(const QString& name) const;
    bool contains(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Text after the switch, cut at maxLength characters and at the first blank; empty
    // when the switch is absent.
    QString textSwitch(const QString& name, int maxLength) const;

    // Settings file named by "/INI datoteka=": the text between the double quote right after
    // the equals sign and the next double quote (empty without a closing quote). Without an
    // opening quote the rest of that argument is the name. Default "postavke.ini".
    QString iniFileName() const;

    // "/login <user> <password>": true when the character after "/login " is neither missing
    // nor "/".
    bool loginCredentials(QString& user, QString& password) const;

    ScreenSwitch screen() const;

    // "/GOT " presets: the marks after oznakaPJ=" and oznakaDOK=" (empty when absent).
    bool gotPresets(QString& oznakaPJ, QString& oznakaDOK) const;

    // "/godina=": the four characters after the switch (empty when absent).
    QString godina() const;

private:
    QStringList args_;
    QString raw_;
};

// The command line of this run (set once by the program entry; tests set their own).
const CommandLine& commandLine();
void setCommandLine(const CommandLine& cl);

} // namespace shell
