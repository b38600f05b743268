#include "reception/TfrmRecepcijaIspisPregledSmjestaja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/report/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/GumbiDatuma.h"
#include "reception/Izvjestaji.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reception {

TfrmRecepcijaIspisPregledSmjestaja::TfrmRecepcijaIspisPregledSmjestaja(QWidget* owner,
                                                                       ado::TADOConnection& conn,
                                                                       const QString& modul)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(modul + QStringLiteral(" - pregled smještaja"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    f->addRow(RazdobljeSmjestaja(this, conn_, meOdDatuma, meDoDatuma));
    rbSmjestajnaJedinicaSve = new QRadioButton(QStringLiteral("Sve smještajne jedinice"), this);
    rbSmjestajnaJedinicaOdDo = new QRadioButton(QStringLiteral("Od - do"), this);
    rbSmjestajnaJedinicaSve->setChecked(true);
    f->addRow(rbSmjestajnaJedinicaSve);
    f->addRow(rbSmjestajnaJedinicaOdDo);
    leOdSmjestajneJediniceNaziv = new QComboBox(this);
    leDoSmjestajneJediniceNaziv = new QComboBox(this);
    for (QComboBox* cb : {leOdSmjestajneJediniceNaziv, leDoSmjestajneJediniceNaziv}) {
        cb->addItem(QString());
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT DISTINCT p.Naziv1 FROM PoslovniPartneri p JOIN PoslovniPartneriKontakti k "
                           "ON k.PoslovniPartnerID = p.ID ORDER BY p.Naziv1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            cb->addItem(q.Fields(0).AsString());
    }
    f->addRow(QStringLiteral("Od smještajne jedinice:"), leOdSmjestajneJediniceNaziv);
    f->addRow(QStringLiteral("Do smještajne jedinice:"), leDoSmjestajneJediniceNaziv);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    dno->addWidget(btnPrikazi);
    glavni->addLayout(dno);
    glavni->addStretch();
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmRecepcijaIspisPregledSmjestaja::btnPrikaziClick() {
    const bool raspon = rbSmjestajnaJedinicaOdDo->isChecked();
    if (raspon && leOdSmjestajneJediniceNaziv->currentText().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Unesite od smještajne jedinice."));
        leOdSmjestajneJediniceNaziv->setFocus();
        return;
    }
    if (raspon && leDoSmjestajneJediniceNaziv->currentText().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Unesite do smještajne jedinice."));
        leDoSmjestajneJediniceNaziv->setFocus();
        return;
    }
    const QDate od = meOdDatuma->Date().toDate();
    const QDate do_ = meDoDatuma->Date().toDate();
    const Popunjenost p =
        PopunjenostSmjestaja(conn_, od, do_, raspon ? leOdSmjestajneJediniceNaziv->currentText() : QString(),
                             raspon ? leDoSmjestajneJediniceNaziv->currentText() : QString());
    framework::RepBegin(1, false);
    framework::RepWrite(
        QStringLiteral("<html><head><title>Pregled smještaja</title><style type=\"text/css\">td { "
                       "padding-left: 2mm; padding-top: 2px; padding-right: 1mm; padding-bottom: 2px; "
                       "}</style></head><body>"));
    QString naslov = QStringLiteral("<b>Pregled smještaja</b> ");
    if (od.isValid())
        naslov += QStringLiteral("OD ") + od.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ');
    if (do_.isValid())
        naslov += QStringLiteral("DO ") + do_.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ');
    framework::RepWrite(
        QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\"><tr><td "
                       "class=\"fontVeliki\" style=\"text-align: center\">") +
        naslov + QStringLiteral("</td></tr></table>"));
    for (const QString& red : HtmlPopunjenosti(p))
        framework::RepWrite(red);
    framework::RepWrite(QStringLiteral("</body>"));
    framework::RepWrite(QStringLiteral("</html>"));
    framework::RepEnd(this, false);
}

} // namespace reception
