#pragma once

// "Izvršavanje SQL upita": an SQL text run as the logged-in user's own login, on a connection of the
// window's own opened with the program connection's parameters: the database decides what the user
// may read or change, and its refusal is shown as it is; a transaction or a setting the text leaves
// open stays in the window's session (ended when the window closes), never in the program's.
// Four ready-made maintenance statements; the text printed or saved.

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QTableWidget;
class QPushButton;

namespace admin {

class TfrmAdministriranjeIzvrsavanjeSQLUpita : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmAdministriranjeIzvrsavanjeSQLUpita(QWidget* owner, ado::TADOConnection& conn);

    void actIzvrsiUpitExecute();
    void actNoviUpitExecute();
    void actIpisiUpitExecute();
    void actIspisiRezultateExecute();
    void actFileOpen1Accept(const QString& datoteka);
    void actFileSaveAs1Accept(const QString& datoteka);
    void actZatvoriExecute();
    // The caret moved by a key or the mouse: the position label follows.
    void mSQLKeyUp();
    void mSQLMouseDown();
    // The open and save dialogs (a test answers them); empty: cancelled.
    std::function<QString(bool spremanje)> IzborDatoteke;
    // "&Traženje": "&Traži..." shows the search box; "Traži &idućeg" finds its text after the
    // caret and selects it, "T&raži prvog" from the start; "&Zamijeni" shows the replacement
    // box, and with both filled replaces every occurrence in one step that undo takes back.
    // A text not found is said so; false then.
    void actTraziExecute();
    bool actTraziIducegExecute();
    bool actTraziPrvogExecute();
    int actZamijeniExecute();

    // The ready-made statement `i` (0 to 3) into the editor.
    void GotovUpit(int i);
    void OsvjeziPoziciju();

    QMenuBar* mnuGlavni;
    QWidget* pnlTrazenje;
    QLineEdit* edtTrazi;
    QLineEdit* edtZamijeni;
    QWidget* pnlZamjena;
    QPlainTextEdit* mSQL;
    QLabel* lblPozicija;
    QTableWidget* grdMain;
    QPushButton* btnIzvrsi;
    QList<QPushButton*> btnGotovi;

private:
    ado::TADOConnection& veza();

    ado::TADOConnection& conn_;
    std::unique_ptr<ado::TADOConnection> vlastita_;
};

} // namespace admin
