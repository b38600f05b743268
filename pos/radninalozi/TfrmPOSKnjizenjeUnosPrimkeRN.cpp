/*
 * Edits a quantity, a price and an amount as text with a decimal comma. Finishing the quantity or
 * price recalculates the amount, and confirming parses the fields and lets ProvjeriPrimku decide.
 * Accepted numbers go to the public Ulazna fields before mrOk; refused ones are replaced by the
 * starting values and the dialog stays open. The two F flags feed that decision, so a caller has
 * to set them before the user confirms.
 */
#include "pos/radninalozi/TfrmPOSKnjizenjeUnosPrimkeRN.h"

#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include "framework/Poruke.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::radninalozi {

namespace {
// Up to 15 significant digits, no trailing zeros and no thousands dots: 1234.50 becomes "1234,5".
QString tekstPrimke(double v) {
    return QString::number(v, 'g', 15).replace('.', ',');
}
// Dots are dropped as thousands separators before the comma becomes the decimal point: "1.234,50"
// gives "1234,50", then 1234.5. In the reverse order the decimal point would be removed too. Empty
// or unreadable text gives 0.
double brojPrimke(const QLineEdit* e) {
    return QString(e->text()).remove('.').replace(',', '.').toDouble();
}
} // namespace

TfrmPOSKnjizenjeUnosPrimkeRN::TfrmPOSKnjizenjeUnosPrimkeRN(QWidget* owner, double kolicina, double cijena,
                                                           double iznos)
    : dijalozi::TPOSDijalog(owner), stara_{kolicina, cijena, iznos} {
    setObjectName(QStringLiteral("frmPOSKnjizenjeUnosPrimkeRN"));
    setWindowTitle(QStringLiteral("POS - Unos primke radnog naloga"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    dbeUlaznaKolicina = new QLineEdit(tekstPrimke(kolicina), this);
    dbeUlaznaNabavnaCijena = new QLineEdit(tekstPrimke(cijena), this);
    dbeUlaznaNabavnaCijenaIznos = new QLineEdit(tekstPrimke(iznos), this);
    f->addRow(QString::fromUtf8("Ulazna količina:"), dbeUlaznaKolicina);
    f->addRow(QStringLiteral("Ulazna nabavna cijena:"), dbeUlaznaNabavnaCijena);
    f->addRow(QStringLiteral("Ulazni nabavni iznos:"), dbeUlaznaNabavnaCijenaIznos);
    l->addLayout(f);
    // Has to run before the connections below, which use btnPotvrdi.
    l->addLayout(GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani));
    // The amount field has no such handler, so an amount typed by hand stands until the quantity
    // or price is next finished.
    connect(dbeUlaznaKolicina, &QLineEdit::editingFinished, this, [this] { PreracunajIznos(); });
    connect(dbeUlaznaNabavnaCijena, &QLineEdit::editingFinished, this, [this] { PreracunajIznos(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    dbeUlaznaKolicina->setFocus();
}

// When IznosPrimke returns no value, the amount already in the field stays.
void TfrmPOSKnjizenjeUnosPrimkeRN::PreracunajIznos() {
    if (const std::optional<double> iznos =
            IznosPrimke(brojPrimke(dbeUlaznaKolicina), brojPrimke(dbeUlaznaNabavnaCijena)))
        dbeUlaznaNabavnaCijenaIznos->setText(tekstPrimke(*iznos));
}

// setText does not emit editingFinished, so the old amount comes back as it was and is not
// recalculated.
void TfrmPOSKnjizenjeUnosPrimkeRN::vratiStare() {
    dbeUlaznaKolicina->setText(tekstPrimke(stara_[0]));
    dbeUlaznaNabavnaCijena->setText(tekstPrimke(stara_[1]));
    dbeUlaznaNabavnaCijenaIznos->setText(tekstPrimke(stara_[2]));
}

void TfrmPOSKnjizenjeUnosPrimkeRN::btnPotvrdiClick() {
    // Moving the focus finishes a field still being edited, so PreracunajIznos runs before the
    // values are read.
    btnPotvrdi->setFocus();
    QString poruka;
    const double kolicina = brojPrimke(dbeUlaznaKolicina);
    const double cijena = brojPrimke(dbeUlaznaNabavnaCijena);
    // Only quantity and price are judged; the amount is taken as it stands in its field.
    if (ProvjeriPrimku(kolicina, cijena, FRobaUnosUDecimalama, FNeDozvoliUnosKolicineUMinusu, poruka) ==
        OdlukaPrimke::Potvrdi) {
        UlaznaKolicina = kolicina;
        UlaznaNabavnaCijena = cijena;
        UlaznaNabavnaCijenaIznos = brojPrimke(dbeUlaznaNabavnaCijenaIznos);
        done(framework::mrOk);
        return;
    }
    // A refusal may come without a text; the old values then return with no message.
    if (!poruka.isEmpty())
        framework::WarningBox(poruka);
    vratiStare();
    btnPotvrdi->setFocus();
}

} // namespace pos::radninalozi
