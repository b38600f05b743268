#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/report/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Izvjestaji.h"
#include "reception/ProzorDohvata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reception {

TfrmRecepcijaIspisStatusiSmjestajnihJedinica::TfrmRecepcijaIspisStatusiSmjestajnihJedinica(
    QWidget* owner, ado::TADOConnection& conn)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(QStringLiteral("Recepcija - Statusi smještajnih jedinica"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    rbStatusiSvi = new QRadioButton(QStringLiteral("Svi statusi"), this);
    rbStatusiJedan = new QRadioButton(QStringLiteral("Status:"), this);
    rbStatusiSvi->setChecked(true);
    lePoslovniPartneriStatusiNaziv = new QComboBox(this);
    lePoslovniPartneriStatusiNaziv->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(ID AS text), Naziv FROM PoslovniPartneriStatusi ORDER BY Naziv"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        lePoslovniPartneriStatusiNaziv->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    f->addRow(rbStatusiSvi);
    f->addRow(rbStatusiJedan, lePoslovniPartneriStatusiNaziv);
    cbStatusZaCiscenje = new QCheckBox(QStringLiteral("Sobe za čišćenje"), this);
    cbStatusZaCiscenje->setChecked(true);
    f->addRow(cbStatusZaCiscenje);
    chklbStatusiSmjestajnihJedinica = new QListWidget(this);
    f->addRow(chklbStatusiSmjestajnihJedinica);
    auto* oznake = new QHBoxLayout;
    btnStatusiOznaciSveStatuse = new QPushButton(QStringLiteral("Označi sve"), this);
    btnStatusiOdznaciSveStatuse = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznake->addWidget(btnStatusiOznaciSveStatuse);
    oznake->addWidget(btnStatusiOdznaciSveStatuse);
    f->addRow(oznake);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    const auto oznaci = [this](Qt::CheckState s) {
        for (int i = 0; i < chklbStatusiSmjestajnihJedinica->count(); ++i)
            chklbStatusiSmjestajnihJedinica->item(i)->setCheckState(s);
    };
    framework::On(btnStatusiOznaciSveStatuse, &QPushButton::clicked, this, [oznaci] { oznaci(Qt::Checked); });
    framework::On(btnStatusiOdznaciSveStatuse, &QPushButton::clicked, this,
                  [oznaci] { oznaci(Qt::Unchecked); });
    framework::On(cbStatusZaCiscenje, &QCheckBox::clicked, this, [this] { NapuniSobe(); });
    framework::On(lePoslovniPartneriStatusiNaziv, &QComboBox::activated, this, [this] {
        rbStatusiJedan->setChecked(true);
        NapuniSobe();
    });
    framework::On(rbStatusiSvi, &QRadioButton::clicked, this, [this] {
        lePoslovniPartneriStatusiNaziv->setCurrentIndex(0);
        NapuniSobe();
    });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // On opening the list holds the rooms of every status.
    const QList<StatusSmjestajneJedinice> sve = StatusiSmjestajnihJedinica(conn_, {}, false);
    for (const StatusSmjestajneJedinice& s : sve) {
        auto* e = new QListWidgetItem(s.Soba, chklbStatusiSmjestajnihJedinica);
        e->setData(Qt::UserRole, s.ID);
        e->setCheckState(Qt::Checked);
    }
}

QString TfrmRecepcijaIspisStatusiSmjestajnihJedinica::odabraniStatus() const {
    return rbStatusiJedan->isChecked() ? lePoslovniPartneriStatusiNaziv->currentData().toString() : QString();
}

void TfrmRecepcijaIspisStatusiSmjestajnihJedinica::NapuniSobe() {
    chklbStatusiSmjestajnihJedinica->clear();
    for (const StatusSmjestajneJedinice& s :
         StatusiSmjestajnihJedinica(conn_, odabraniStatus(), cbStatusZaCiscenje->isChecked())) {
        auto* e = new QListWidgetItem(s.Soba, chklbStatusiSmjestajnihJedinica);
        e->setData(Qt::UserRole, s.ID);
        e->setCheckState(Qt::Checked);
    }
}

void TfrmRecepcijaIspisStatusiSmjestajnihJedinica::btnPrikaziClick() {
    if (rbStatusiJedan->isChecked() && odabraniStatus().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabran status. "));
        lePoslovniPartneriStatusiNaziv->setFocus();
        return;
    }
    QStringList sobe;
    for (int i = 0; i < chklbStatusiSmjestajnihJedinica->count(); ++i)
        if (chklbStatusiSmjestajnihJedinica->item(i)->checkState() == Qt::Checked)
            sobe << chklbStatusiSmjestajnihJedinica->item(i)->data(Qt::UserRole).toString();
    const bool ciscenje = cbStatusZaCiscenje->isChecked();
    const QList<StatusSmjestajneJedinice> redovi = [&] {
        ProzorDohvata dohvat(QStringLiteral("Ispis statusa smještajnih jedinica"));
        return StatusiSmjestajnihJedinica(conn_, odabraniStatus(), ciscenje, sobe);
    }();
    if (redovi.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral("Nisu pronađeni statusi smještajnih jedinica pod zadanim uvjetima."));
        return;
    }
    btnPrikazi->setEnabled(false);
    framework::RepBegin(static_cast<int>(redovi.size()), false);
    framework::RepPocetakHTML(QStringLiteral("Recepcija - Pregled statusa smještajnih jedinica"));
    framework::RepClear();
    framework::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    if (rbStatusiJedan->isChecked())
        framework::RepAppend(QStringLiteral("<tr><td><b>Status smještajne jedinice:</b></td><td>") +
                             framework::HtmlTekst(lePoslovniPartneriStatusiNaziv->currentText()) +
                             QStringLiteral("</td></tr>"));
    framework::RepAppend(QStringLiteral("</table><br>"));
    framework::RepHeader(QStringLiteral("Recepcija"), ciscenje
                                                          ? QStringLiteral("SOBE ZA ČIŠĆENJE")
                                                          : QStringLiteral("Statusi smještajnih jedinica"));
    for (const QString& red : HtmlStatusaSmjestajnihJedinica(redovi, ciscenje))
        framework::RepWrite(red);
    framework::RepWrite(QStringLiteral("</body>"));
    framework::RepWrite(QStringLiteral("</html>"));
    framework::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace reception
