/*
 * Settles which printers a session uses, from the start-up switches or from a choice dialog. A
 * switch is first turned into a number; for the A4 and the receipt printer that number is checked
 * against the table, and the dialog opens only if a switch was given but names no known printer.
 * The number is then resolved to a printer name and an index, and all three are stored in the
 * workstation data of the main window. The dialog must be filled before it is shown, and it hands
 * its result back as a number.
 */
#include "pos/postavke/IzborPrintera.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommandLine.h"
#include "shell/CommonPrint.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace pos::postavke {

namespace {

// The two tables are read through the same columns, so one flag is enough to switch the dialog and
// the start-up code between them.
QString tablica(bool a4) {
    return a4 ? QStringLiteral("POSPrinteriA4") : QStringLiteral("POSPrinteri");
}

} // namespace

TfrmIzborPrintera::TfrmIzborPrintera(QWidget* owner, ado::TADOConnection& conn, bool a4)
    : QDialog(owner), conn_(conn), a4_(a4) {
    setObjectName(a4 ? "frmIzborA4Printera" : "frmIzborPOSPrintera");
    setWindowTitle(a4 ? QStringLiteral("Izbor A4 printera") : QStringLiteral("Izbor POS printera"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(a4 ? QStringLiteral("Izaberite A4 printer:")
                                   : QStringLiteral("Izaberite POS printer:"));
    auto* g = new QHBoxLayout(grupa);
    edtOznaka = new QLineEdit;
    edtOznaka->setObjectName("edtOznaka");
    // The validator belongs to the entry and is deleted with it. It limits typing to digits, which
    // lets btnIzaberiClick() convert the text to a number.
    edtOznaka->setValidator(new QIntValidator(0, 99999, edtOznaka));
    edtOznaka->setMaximumWidth(80);
    cmbNaziv = new QComboBox;
    cmbNaziv->setObjectName("cmbNaziv");
    g->addWidget(edtOznaka);
    g->addWidget(cmbNaziv, 1);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"));
    btnIzaberi->setObjectName("btnIzaberi");
    btnIzaberi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    btnOdustani->setObjectName("btnOdustani");
    gumbi->addWidget(btnIzaberi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    // The number and the name choose the same row.
    connect(cmbNaziv, &QComboBox::activated, this,
            [this](int i) { edtOznaka->setText(cmbNaziv->itemData(i).toString()); });
    // textEdited and activated fire only on the user's own action, not on setText() or
    // setCurrentIndex(). The two handlers can therefore update each other's field without setting
    // off a loop.
    connect(edtOznaka, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int i = cmbNaziv->findData(t.trimmed());
        if (i >= 0)
            cmbNaziv->setCurrentIndex(i);
    });
    connect(btnIzaberi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnIzaberiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the list and has to run before the dialog is shown. With no printers defined it tells the
// user and returns false, and the caller then does not show the dialog at all.
bool TfrmIzborPrintera::Pripremi() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Oznaka, Naziv FROM " + tablica(a4_) + " ORDER BY Oznaka");
    q.Open();
    cmbNaziv->clear();
    for (; !q.Eof(); q.Next())
        cmbNaziv->addItem(q.FieldByName("Oznaka").AsString() + QStringLiteral(" - ") +
                              q.FieldByName("Naziv").AsString(),
                          q.FieldByName("Oznaka").AsString());
    if (cmbNaziv->count() == 0) {
        framework::ShowMessage(a4_ ? QStringLiteral("Nisu definirani A4 printeri u matičnim podacima.")
                                   : QStringLiteral("Nisu definirani POS printeri u matičnim podacima."));
        return false;
    }
    // An editless combo box selects the first item added to it. Clearing that keeps the name from
    // showing a printer while the number is still empty.
    cmbNaziv->setCurrentIndex(-1);
    edtOznaka->setFocus();
    return true;
}

void TfrmIzborPrintera::btnIzaberiClick() {
    // Without a number the dialog simply stays open.
    if (edtOznaka->text().trimmed().isEmpty())
        return;
    (a4_ ? FOznakaA4Printera : FOznakaPosPrintera) = edtOznaka->text().trimmed().toInt();
    framework::ShellHooks& h = framework::shellHooks();
    // Both hooks may be unset, so each is tested before the call. The choice is stored before this
    // point because the log text reads it through Oznaka().
    if (h.UpisiAktivnost)
        h.UpisiAktivnost(h.NazivRadneOrganizacije ? h.NazivRadneOrganizacije() : QString(),
                         a4_ ? QStringLiteral("Program") : QStringLiteral("POS blagajna"), windowTitle(),
                         a4_ ? QStringLiteral("Obavljen izbor A4 printera")
                             : QStringLiteral("Obavljen izbor POS printera"),
                         QStringLiteral("Printer: ") + QString::number(Oznaka()));
    accept();
}

// Returns -1 when the switch is absent, which callers must keep apart from 0, a switch whose value
// is not a number.
int BrojPrinteraIzPrekidaca(const shell::CommandLine& cl, const QString& prekidac) {
    if (!cl.contains(prekidac))
        return -1;
    return cl.textSwitch(prekidac, 5).toInt(); // not a number: 0
}

// An absent switch (-1) gives 0 and asks nothing. A number found in the table is returned as it
// is. Otherwise, for 0 or for 7 when no printer 7 exists, izbor() decides.
int PrinterPriPokretanju(ado::TADOConnection& conn, bool a4, int broj, const std::function<int()>& izbor) {
    if (broj < 0)
        return 0;
    if (broj > 0 &&
        conn.ExecuteScalar("SELECT count(*) FROM " + tablica(a4) + " WHERE Oznaka = " + QString::number(broj))
                .toInt() > 0)
        return broj;
    return izbor();
}

void PostaviPrintereSesije(ado::TADOConnection& conn, const shell::CommandLine& cl, shell::TfrmMain& glavni) {
    // Builds the question for one kind of printer without asking it yet; PrinterPriPokretanju()
    // calls the result only when it needs to. The inner lambda copies a4, because the outer call
    // has ended by the time it runs.
    auto izbor = [&conn, &glavni](bool a4) {
        return [&conn, &glavni, a4] {
            std::unique_ptr<TfrmIzborPrintera> dlg;
            if (a4)
                dlg = std::make_unique<TfrmIzborA4Printera>(&glavni, conn);
            else
                dlg = std::make_unique<TfrmIzborPOSPrintera>(&glavni, conn);
            // The order matters: Pripremi() has to succeed before the dialog is shown. An empty
            // table or a cancelled dialog both give 0, meaning no printer.
            if (!dlg->Pripremi() || framework::ShowModal(*dlg) != QDialog::Accepted)
                return 0;
            return dlg->Oznaka();
        };
    };
    auto naziv = [&conn](bool a4, int oznaka) {
        return oznaka <= 0 ? QString()
                           : conn.ExecuteScalar("SELECT NazivPrintera FROM " + tablica(a4) +
                                                " WHERE Oznaka = " + QString::number(oznaka) +
                                                " ORDER BY Naziv LIMIT 1")
                                 .toString();
    };
    // Writes number, name and index together through the references, so the three stay in step.
    // Without a name the index is -1 and no printer is looked up.
    auto postavi = [&](bool a4, int oznaka, int& o, QString& n, int& indeks) {
        o = oznaka;
        n = naziv(a4, oznaka);
        indeks = n.isEmpty() ? -1
                             : shell::DohvatiIndeksPOSPrintera(
                                   n, a4 ? QStringLiteral("A4") : QStringLiteral("POS"), false);
    };
    // A4 is settled before the receipt printer, so if both need asking, the A4 dialog comes first.
    postavi(true,
            PrinterPriPokretanju(
                conn, true, BrojPrinteraIzPrekidaca(cl, QStringLiteral("/A4 printer oznaka=")), izbor(true)),
            glavni.radnoMjesto().OznakaA4Printera, glavni.radnoMjesto().NazivA4Printera,
            glavni.radnoMjesto().IndexA4Printera);
    postavi(false,
            PrinterPriPokretanju(conn, false,
                                 BrojPrinteraIzPrekidaca(cl, QStringLiteral("/POS printer oznaka=")),
                                 izbor(false)),
            glavni.radnoMjesto().OznakaPosPrintera, glavni.radnoMjesto().NazivPosPrintera,
            glavni.radnoMjesto().IndexPosPrintera);
    // The kitchen and bar printers never ask.
    postavi(false, qMax(0, BrojPrinteraIzPrekidaca(cl, QStringLiteral("/POS printer narudzbe oznaka="))),
            glavni.radnoMjesto().OznakaPosPrinteraKuhinje, glavni.radnoMjesto().NazivPosPrinteraKuhinje,
            glavni.radnoMjesto().IndexPosPrinteraKuhinje);
    // qMax turns the -1 of an absent switch into 0. The number is not checked against the table
    // here: if 7 is given and unknown, 7 is stored with an empty name and index -1.
    postavi(false, qMax(0, BrojPrinteraIzPrekidaca(cl, QStringLiteral("/POS printer sanka oznaka="))),
            glavni.radnoMjesto().OznakaPosPrinteraSanka, glavni.radnoMjesto().NazivPosPrinteraSanka,
            glavni.radnoMjesto().IndexPosPrinteraSanka);
}

} // namespace pos::postavke
