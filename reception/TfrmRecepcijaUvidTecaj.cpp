/*
 * Converts an amount at an exchange rate in a small modal dialog, and provides the helpers that
 * read and write numbers with a decimal comma. The edits and the currency list hold the only
 * state: the getters parse the widgets afresh on each call, so a caller can read them after the
 * dialog closes, while the object lives. Typing in the amount or the rate recomputes the read-only
 * result through the same getters.
 */
#include "reception/TfrmRecepcijaUvidTecaj.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Errors.h"
#include "reception/Rezervacije.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reception {

std::optional<rtl::Currency> ProcitajIznos(const QString& tekst) {
    const QString t = tekst.trimmed().remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    try {
        // Only a conversion error counts as unreadable text; other exceptions pass through to the
        // caller.
        return rtl::Currency::parse(shell::BrojZaSQL(t));
    } catch (const rtl::EConvertError&) {
        return std::nullopt;
    }
}

// Dots are dropped as thousands separators before the comma becomes the decimal point: "1.234,56"
// gives 1234.56. Empty or unreadable text gives 0, which a caller can't tell from a typed 0.
double ProcitajBroj(const QString& tekst) {
    QString t = tekst.trimmed().remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : 0.0;
}

// Writes no thousands separators. The comma matters for reading back: 7.5 with 5 decimals becomes
// "7,50000", while a dot left in would be dropped by ProcitajBroj.
QString TekstBroja(double broj, int decimala) {
    return QString::number(broj, 'f', decimala).replace(QLatin1Char('.'), QLatin1Char(','));
}

TfrmRecepcijaUvidTecaj::TfrmRecepcijaUvidTecaj(QWidget* owner, ado::TADOConnection& conn, rtl::Currency iznos,
                                               const QString& valutaID, double tecaj)
    : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Recepcija - Tečaj"));
    auto* glavni = new QVBoxLayout(this);
    auto* forma = new QFormLayout;
    edtIznos = new QLineEdit(shell::FormatirajIznos(iznos, 2), this);
    cbValuta = new QComboBox(this);
    // The blank entry at index 0 carries an empty ID and stands for no currency chosen.
    cbValuta->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(ID AS text) AS ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cbValuta->addItem(q.FieldByName(QStringLiteral("Oznaka")).AsString() + QStringLiteral(" - ") +
                              q.FieldByName(QStringLiteral("Naziv")).AsString(),
                          q.FieldByName(QStringLiteral("ID"))
                              .AsString()
                              .remove(QLatin1Char('{'))
                              .remove(QLatin1Char('}'))
                              .toUpper());
    // findData matches strings exactly, so the key gets the same form as the list's keys: no
    // braces, upper case. An empty or unknown key falls back to the blank entry.
    const int i =
        cbValuta->findData(valutaID.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')).toUpper());
    cbValuta->setCurrentIndex(i < 0 ? 0 : i);
    // Tecaj() reads this text back, so the rate is kept to the 5 decimals shown.
    edtTecaj = new QLineEdit(TekstBroja(tecaj, 5), this);
    edtRezultat = new QLineEdit(this);
    edtRezultat->setReadOnly(true);
    forma->addRow(QStringLiteral("Iznos:"), edtIznos);
    forma->addRow(QStringLiteral("Valuta:"), cbValuta);
    forma->addRow(QStringLiteral("Tečaj:"), edtTecaj);
    auto* crta = new QFrame(this);
    crta->setFrameShape(QFrame::HLine);
    forma->addRow(crta);
    forma->addRow(QStringLiteral("Iznos:"), edtRezultat);
    glavni->addLayout(forma);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    glavni->addWidget(btnPotvrdi, 0, Qt::AlignRight);
    framework::On(edtIznos, &QLineEdit::textChanged, this, [this] { izracunaj(); });
    framework::On(edtTecaj, &QLineEdit::textChanged, this, [this] { izracunaj(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] {
        framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Tečaj"),
                                  QStringLiteral("Ažuriranje"), {});
        done(framework::mrOk);
    });
    // The edits were filled before their signals were connected, so the first result has to be
    // computed here.
    izracunaj();
}

void TfrmRecepcijaUvidTecaj::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Tečaj"), QStringLiteral("Pristup"),
                              {});
}

rtl::Currency TfrmRecepcijaUvidTecaj::Iznos() const {
    return ProcitajIznos(edtIznos->text()).value_or(rtl::Currency());
}

double TfrmRecepcijaUvidTecaj::Tecaj() const {
    return ProcitajBroj(edtTecaj->text());
}

// The key comes back without braces and in upper case, or empty for the blank entry, whatever form
// the constructor was given.
QString TfrmRecepcijaUvidTecaj::ValutaID() const {
    return cbValuta->currentData().toString();
}

// Computed from the two inputs, not parsed from the formatted result edit.
rtl::Currency TfrmRecepcijaUvidTecaj::Rezultat() const {
    return IznosPoTecaju(Iznos(), Tecaj());
}

void TfrmRecepcijaUvidTecaj::izracunaj() {
    edtRezultat->setText(shell::FormatirajIznos(Rezultat(), 2));
}

} // namespace reception
