/*
 * Takes up to three discount percentages as text and keeps their combined value on display. Each
 * change of an input runs osvjezi, which has UkupniRabat parse the three texts and pass them to
 * ObracunPrimke. A caller sets the first discount with PostaviRabat1, runs the dialog and reads
 * UkupniRabat after an mrOk result.
 */
#include "goods/skladiste/TfrmSkladisnoUnosRabata.h"

#include "goods/skladiste/ObracunPrimke.h"
#include "shell/CommonSql.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace goods::skladiste {

namespace {

long double brojRabata(const QLineEdit* e) {
    QString t = e->text().trimmed();
    // The dots must go before the comma becomes a dot, or the decimal point would be removed as
    // well: "1.234,5" turns into "1234,5" and then "1234.5".
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : 0;
}

} // namespace

TfrmSkladisnoUnosRabata::TfrmSkladisnoUnosRabata(QWidget* owner) : framework::TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Unos rabata"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    edtRabat1Posto = new QLineEdit(this);
    edtRabat2Posto = new QLineEdit(this);
    edtRabat3Posto = new QLineEdit(this);
    edtRabatUkupniPosto = new QLineEdit(this);
    edtRabatUkupniPosto->setReadOnly(true);
    // The further discounts and the total start at nought; the first takes the line's own.
    for (QLineEdit* e : {edtRabat2Posto, edtRabat3Posto, edtRabatUkupniPosto})
        e->setText(QStringLiteral("0"));
    // Each percentage with its "%" after the edit.
    for (auto [natpis, e] :
         {std::pair{"Rabat 1:", edtRabat1Posto}, std::pair{"Rabat 2:", edtRabat2Posto},
          std::pair{"Rabat 3:", edtRabat3Posto}, std::pair{"Ukupni rabat:", edtRabatUkupniPosto}}) {
        auto* red = new QHBoxLayout;
        red->addWidget(e);
        red->addWidget(new QLabel(QStringLiteral("%"), this));
        f->addRow(QString::fromLatin1(natpis), red);
    }
    // Connected after the starting zeros are set, so those do not trigger a recalculation. The
    // total edit is left out: osvjezi writes to it and would otherwise call itself through the
    // signal.
    for (QLineEdit* e : {edtRabat1Posto, edtRabat2Posto, edtRabat3Posto})
        connect(e, &QLineEdit::textChanged, this, [this] { osvjezi(); });
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Potvrdi"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Odustani"));
    connect(b, &QDialogButtonBox::accepted, this, [this] { done(framework::mrOk); });
    connect(b, &QDialogButtonBox::rejected, this, [this] { done(framework::mrCancel); });
    l->addWidget(b);
}

// Setting a new text fires textChanged, so the total follows without a separate call.
void TfrmSkladisnoUnosRabata::PostaviRabat1(long double r) {
    edtRabat1Posto->setText(shell::FormatirajIznos(r, 4));
}

// Works from the three input texts on each call instead of reading the total edit, whose text is
// formatted to four decimals.
long double TfrmSkladisnoUnosRabata::UkupniRabat() const {
    return ObracunPrimke::UkupniRabat(brojRabata(edtRabat1Posto), brojRabata(edtRabat2Posto),
                                      brojRabata(edtRabat3Posto));
}

void TfrmSkladisnoUnosRabata::osvjezi() {
    edtRabatUkupniPosto->setText(shell::FormatirajIznos(UkupniRabat(), 4));
}

void TfrmSkladisnoUnosRabata::keyPressEvent(QKeyEvent* e) {
    // Gives the same result as the confirm button and returns before the base class sees the key;
    // other keys go on to the base dialog.
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        done(framework::mrOk);
        return;
    }
    framework::TModalDialog::keyPressEvent(e);
}

} // namespace goods::skladiste
