/*
 * Asks for price increases and applies them to the data set passed in by the caller, which must
 * outlive the dialog. Potvrdi sends all inputs through ProcitajPromjenuCijena, and a valid result
 * goes to PromijeniCijene before the dialog closes with mrOk. Both the opening of the dialog and a
 * finished change are logged.
 */
#include "sales/ispis/TfrmFakturiranjeCjenikPromjenaCijena.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "sales/ispis/PromjenaCijena.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales::ispis {

TfrmFakturiranjeCjenikPromjenaCijena::TfrmFakturiranjeCjenikPromjenaCijena(QWidget* owner,
                                                                           ado::TDataSet& stavke)
    : TModalDialog(owner), stavke_(stavke) {
    setWindowTitle(QStringLiteral("Promjena cijena"));
    auto* lo = new QFormLayout(this);
    // Stores the new edit and combo in the members given by reference. The combo starts on iznos,
    // its first entry, so the initial 0,00 is read as an amount.
    const auto red = [&](const QString& oznaka, QLineEdit*& edit, QComboBox*& vrsta) {
        edit = new QLineEdit(QStringLiteral("0,00"), this);
        edit->setAlignment(Qt::AlignRight);
        vrsta = new QComboBox(this);
        vrsta->addItems({QStringLiteral("iznos"), QStringLiteral("postotak")});
        auto* h = new QHBoxLayout;
        h->addWidget(edit);
        h->addWidget(vrsta);
        lo->addRow(oznaka, h);
    };
    red(QStringLiteral("Povećaj cijene za:"), edtVPC, lstVP);
    red(QStringLiteral("Povećaj cijene s PDV-om za:"), edtMPC, lstMP);
    red(QStringLiteral("Povećaj RUC za:"), edtRUC, lstRUC);
    // Unlike the three increases above, this field starts empty instead of at 0,00.
    edtRUCPosto = new QLineEdit(this);
    edtRUCPosto->setAlignment(Qt::AlignRight);
    auto* posto = new QHBoxLayout;
    posto->addWidget(edtRUCPosto);
    posto->addWidget(new QLabel(QStringLiteral("% nabavne cijene"), this));
    lo->addRow(QStringLiteral("RUC:"), posto);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    lo->addRow(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFakturiranjeCjenikPromjenaCijena::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    framework::UpisiAktivnost(QStringLiteral("Prodaja"), QStringLiteral("Promjena cijena"),
                              QStringLiteral("Pristup"), QString());
}

// The order matters: if PromijeniCijene throws, neither the log entry nor the closing is reached,
// so the log never reports a change that did not finish.
void TfrmFakturiranjeCjenikPromjenaCijena::btnPotvrdiClick() {
    // Compares the visible text, so it must stay equal to the entry added in the constructor;
    // otherwise a percentage would be passed on as an amount.
    const auto postotak = [](QComboBox* c) { return c->currentText() == QLatin1String("postotak"); };
    QString poruka;
    // The MPC pair comes before the VPC pair here, the reverse of their order on screen.
    const std::optional<PromjenaCijena> p =
        ProcitajPromjenuCijena(edtMPC->text(), postotak(lstMP), edtVPC->text(), postotak(lstVP),
                               edtRUC->text(), postotak(lstRUC), edtRUCPosto->text(), &poruka);
    if (!p) {
        framework::ShowMessage(poruka);
        return;
    }
    PromijeniCijene(stavke_, *p);
    framework::UpisiAktivnost(QStringLiteral("Prodaja"), QStringLiteral("Promjena cijena"),
                              QStringLiteral("Promjena obavljena"), QString());
    done(framework::mrOk);
}

} // namespace sales::ispis
