#pragma once

// The session's printers chosen at start-up: the A4 and the receipt printer by their number
// on the command line ("/A4 printer oznaka=", "/POS printer oznaka="), with the choice
// dialogs "Izbor A4 printera" and "Izbor POS printera" when that number is 0 or unknown;
// the kitchen and bar printers by number only.

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace shell {
class CommandLine;
class TfrmMain;
} // namespace shell

namespace pos::postavke {

class TfrmIzborPrintera : public QDialog {
public:
    // A4 (POSPrinteriA4) or receipt printers (POSPrinteri).
    TfrmIzborPrintera(QWidget* owner, ado::TADOConnection& conn, bool a4);

    // The chosen printer's number, 0 until one is chosen (the field of the dialog's kind).
    int FOznakaA4Printera = 0;
    int FOznakaPosPrintera = 0;
    int Oznaka() const { return a4_ ? FOznakaA4Printera : FOznakaPosPrintera; }
    QLineEdit* edtOznaka;
    QComboBox* cmbNaziv;
    QPushButton *btnIzaberi, *btnOdustani;

    // Reads the printers; without any, the message, and false (the dialog closes).
    bool Pripremi();
    void btnIzaberiClick();

private:
    ado::TADOConnection& conn_;
    const bool a4_;
};

// "Izbor A4 printera" and "Izbor POS printera".
class TfrmIzborA4Printera : public TfrmIzborPrintera {
public:
    TfrmIzborA4Printera(QWidget* owner, ado::TADOConnection& conn) : TfrmIzborPrintera(owner, conn, true) {}
};
class TfrmIzborPOSPrintera : public TfrmIzborPrintera {
public:
    TfrmIzborPOSPrintera(QWidget* owner, ado::TADOConnection& conn) : TfrmIzborPrintera(owner, conn, false) {}
};

// The number a switch gives: up to five characters after it, cut at the first blank (not a
// number: 0); -1 when the switch is absent.
int BrojPrinteraIzPrekidaca(const shell::CommandLine& cl, const QString& prekidac);
// The session's printer: none (0) without the switch; the switch's number when a printer has
// it; otherwise what the choice gives.
int PrinterPriPokretanju(ado::TADOConnection& conn, bool a4, int broj, const std::function<int()>& izbor);
// All four printers of the session into the main window: number, name from the table, index
// in the printer list (asking nothing).
void PostaviPrintereSesije(ado::TADOConnection& conn, const shell::CommandLine& cl, shell::TfrmMain& glavni);

} // namespace pos::postavke
