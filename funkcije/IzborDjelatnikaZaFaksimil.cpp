/*
 * Shows a modal-style dialog in which an employee picks a name and types a password to be
 * authorised. The first showing loads the eligible employees into a query that stays open, and the
 * confirm button walks the same query again to find the matching record. The outcome leaves
 * through the dialog's result code, with the employee's ID kept for the caller to read after
 * acceptance. The connection is held by reference and must outlive the dialog.
 */
#include "funkcije/IzborDjelatnikaZaFaksimil.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace funkcije {

TfrmIzborDjelatnikaZaFaksimil::TfrmIzborDjelatnikaZaFaksimil(ado::TADOConnection& conn, QWidget* owner)
    : QDialog(owner), conn_(conn) {
    setObjectName("frmIzborDjelatnikaZaFaksimil");
    setWindowTitle("Autorizacija djelatnika");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    auto* outer = new QGridLayout(this);
    GroupBox1 = new QGroupBox("Molimo vas da se autorizirate:", this);
    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(new QLabel("Djelatnik:", GroupBox1), 0, 0);
    cmbDjelatnici = new QComboBox(GroupBox1);
    cmbDjelatnici->setObjectName("cmbDjelatnici");
    cmbDjelatnici->setMaxVisibleItems(15);
    grid->addWidget(cmbDjelatnici, 0, 1);
    grid->addWidget(new QLabel("Lozinka:", GroupBox1), 1, 0);
    edtFaksimil_LozinkaZaUkljucenje = new QLineEdit(GroupBox1);
    edtFaksimil_LozinkaZaUkljucenje->setObjectName("edtFaksimil_LozinkaZaUkljucenje");
    edtFaksimil_LozinkaZaUkljucenje->setEchoMode(QLineEdit::Password);
    grid->addWidget(edtFaksimil_LozinkaZaUkljucenje, 1, 1);
    outer->addWidget(GroupBox1, 0, 0, 1, 2);
    btnIzaberi = new QPushButton("&Izaberi", this);
    btnIzaberi->setObjectName("btnIzaberi");
    // As the default button it also answers Enter pressed in the password field.
    btnIzaberi->setDefault(true);
    btnZatvori = new QPushButton("&Odustani", this);
    btnZatvori->setObjectName("btnZatvori");
    outer->addWidget(btnIzaberi, 1, 0);
    outer->addWidget(btnZatvori, 1, 1);
    framework::On(btnIzaberi, &QPushButton::clicked, this, [this] { btnIzaberiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
}

// Defined here because the header only forward-declares TADOQuery, and unique_ptr needs the
// complete type to delete it.
TfrmIzborDjelatnikaZaFaksimil::~TfrmIzborDjelatnikaZaFaksimil() = default;

void TfrmIzborDjelatnikaZaFaksimil::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown more than once. Running FormShow again would scale the already scaled
    // font a second time and refill the list.
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

void TfrmIzborDjelatnikaZaFaksimil::FormShow() {
    // The percentage applies to the current size: 150 turns 10 points into 15. Zero or less leaves
    // the font alone.
    if (shell::PostotakPrikaza > 0) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * shell::PostotakPrikaza / 100.0);
        setFont(f);
    }
    flagESC = false;
    FFaksimilDjelatnikID.clear();
    qDjelatnici = std::make_unique<ado::TADOQuery>(this, "qDjelatnici");
    qDjelatnici->SetConnection(&conn_);
    // Only active employees with a name, a facsimile password and a signature image are offered.
    // The order follows Naziv, while the list displays Ime.
    qDjelatnici->SQL.SetText(
        "SELECT ID, Ime, Faksimil_SlikaPotpisa FROM FakturiranjeDjelatnici "
        "WHERE ISNULL(Ime, '') <> '' AND ImaLozinkuFaksimila(ID) "
        "AND ISNULL(Faksimil_SlikaPotpisa, '') <> '' AND ISNULL(NijeAktivan, 0) = 0 ORDER BY Naziv");
    qDjelatnici->Open();
    if (qDjelatnici->IsEmpty()) {
        framework::ShowMessage("Nisu definirani djelatnici za uključenje faksimila na dokumentima.");
        // The dialog closes itself once it is up.
        QTimer::singleShot(0, this, [this] { done(kZatvori); });
        return;
    }
    cmbDjelatnici->clear();
    for (qDjelatnici->First(); !qDjelatnici->Eof(); qDjelatnici->Next())
        cmbDjelatnici->addItem(qDjelatnici->FieldByName("Ime").AsString());
    cmbDjelatnici->setCurrentIndex(0);
    cmbDjelatnici->setFocus();
}

// Searches every record with the chosen name, not just the first, because names may repeat. With
// two employees called Ana, the second one's password fails on the first record and is accepted on
// the second, whose ID is stored. One failed attempt ends the dialog with kAbort, so a new try
// needs a new showing.
void TfrmIzborDjelatnikaZaFaksimil::btnIzaberiClick() {
    flagESC = false;
    const QString ime = cmbDjelatnici->currentText();
    const QString lozinka = edtFaksimil_LozinkaZaUkljucenje->text();
    // Name and password together, exactly (case included); the server compares the password
    // with its stored digest, which the program never reads.
    if (qDjelatnici)
        for (qDjelatnici->First(); !qDjelatnici->Eof(); qDjelatnici->Next())
            if (qDjelatnici->FieldByName("Ime").AsString() == ime &&
                conn_.ExecuteScalar("SELECT ProvjeriLozinkuFaksimila(" +
                                    GuidLiteral(KljucTekst(qDjelatnici->FieldByName("ID").AsVariant())) +
                                    ", " + rtl::QuotedStr(lozinka) + ")::integer")
                        .toInt() == 1) {
                // The ID is set before done(), so it is already in place when the caller sees
                // Accepted.
                FFaksimilDjelatnikID = KljucTekst(qDjelatnici->FieldByName("ID").AsVariant());
                done(QDialog::Accepted);
                return;
            }
    framework::ShowMessage("Neispravna autorizacija.");
    done(kAbort);
}

void TfrmIzborDjelatnikaZaFaksimil::btnZatvoriClick() {
    flagESC = false;
    // Cancelling leaves no employee ID behind.
    FFaksimilDjelatnikID.clear();
    done(kZatvori);
}

void TfrmIzborDjelatnikaZaFaksimil::keyPressEvent(QKeyEvent* e) {
    // Every key that arrives here refreshes the flag, so it tells whether the latest one was Esc.
    // Esc is not passed on, because QDialog would answer it with reject().
    flagESC = e->key() == Qt::Key_Escape;
    if (flagESC)
        return; // Esc alone never closes the dialog
    QDialog::keyPressEvent(e);
}

void TfrmIzborDjelatnikaZaFaksimil::closeEvent(QCloseEvent* e) {
    if (flagESC && result() != QDialog::Rejected) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace funkcije
