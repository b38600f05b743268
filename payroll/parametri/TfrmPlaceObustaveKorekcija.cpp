#include "payroll/parametri/TfrmPlaceObustaveKorekcija.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "payroll/parametri/Pravila.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace payroll::parametri {

QString ZapisiKorekciju(ado::TADOConnection& conn, const QString& stavka, const QDate& datum,
                        const QString& iznos) {
    return conn
        .ExecuteScalar(
            "INSERT INTO PlacaObustavePrometna (ID, DjelatnikObustaveID, DatumKorekcije, IznosKorekcije) "
            "VALUES (gen_random_uuid(), " +
            funkcije::GuidLiteral(stavka) + ", " + rtl::QuotedStr(datum.toString(Qt::ISODate)) + ", " +
            rtl::QuotedStr(iznos) + "::numeric) RETURNING ID::text")
        .toString();
}

TfrmPlaceObustaveKorekcija::TfrmPlaceObustaveKorekcija(QWidget* owner, ado::TADOConnection& conn,
                                                       const QString& stavka, const QString& obustava,
                                                       const QString& djelatnik)
    : QDialog(owner), conn_(conn), stavka_(stavka) {
    setObjectName(QStringLiteral("frmPlaceObustaveKorekcija"));
    setWindowTitle(QStringLiteral("Plaće - Korekcija obustava"));
    auto* forma = new QFormLayout(this);
    auto* o = new QLineEdit(obustava, this);
    o->setReadOnly(true);
    forma->addRow(QStringLiteral("Obustava:"), o);
    auto* d = new QLineEdit(djelatnik, this);
    d->setReadOnly(true);
    forma->addRow(QStringLiteral("Djelatnik:"), d);
    edtDatum = new QDateEdit(QDate::currentDate(), this);
    edtDatum->setObjectName(QStringLiteral("edtDatumKorekcije"));
    edtDatum->setCalendarPopup(true);
    forma->addRow(QStringLiteral("Datum korekcije:"), edtDatum);
    edtIznos = new QLineEdit(this);
    edtIznos->setObjectName(QStringLiteral("edtIznosKorekcije"));
    forma->addRow(QStringLiteral("Iznos korekcije:"), edtIznos);
    auto* gumbi = new QHBoxLayout;
    auto* potvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    potvrdi->setObjectName(QStringLiteral("btnPrikazi"));
    auto* odustani = new QPushButton(QStringLiteral("&Odustani"), this);
    odustani->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(potvrdi);
    gumbi->addWidget(odustani);
    forma->addRow(gumbi);
    connect(potvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(odustani, &QPushButton::clicked, this, &QDialog::reject);
    edtDatum->setFocus();
}

void TfrmPlaceObustaveKorekcija::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    framework::UpisiAktivnost(QStringLiteral("Plaće"), QStringLiteral("Korekcija obustava"),
                              QStringLiteral("Ažuriranje"), QString());
}

void TfrmPlaceObustaveKorekcija::btnPrikaziClick() {
    if (!edtDatum->date().isValid()) {
        edtDatum->setFocus();
        return;
    }
    const std::optional<QString> iznos = IznosKorekcije(edtIznos->text());
    if (!iznos) {
        edtIznos->setFocus();
        return;
    }
    try {
        const QString novi = ZapisiKorekciju(conn_, stavka_, edtDatum->date(), *iznos);
        framework::UpisiAktivnost(QStringLiteral("Plaće"), QStringLiteral("Korekcija obustava"),
                                  QStringLiteral("INSERT INTO PlacaObustavePrometna"),
                                  QStringLiteral("ID: ") + novi +
                                      QStringLiteral("\r\nDjelatnikObustaveID: ") + stavka_);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška: \r\n") + QString::fromUtf8(e.what()));
        return;
    }
    framework::ShowMessage(QStringLiteral("Korekcija je obavljena."));
    accept();
}

} // namespace payroll::parametri
