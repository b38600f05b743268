#include "reception/TfrmRecepcijaIspisKnjigaGostiju.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/report/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/GumbiDatuma.h"
#include "reception/Izvjestaji.h"
#include "reception/ProzorDohvata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace reception {

TfrmRecepcijaIspisKnjigaGostiju::TfrmRecepcijaIspisKnjigaGostiju(QWidget* owner, ado::TADOConnection& conn,
                                                                 const QString& modul)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(modul + QStringLiteral(" - Knjiga gostiju"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    f->addRow(RazdobljeSmjestaja(this, conn_, meOdDatuma, meDoDatuma));
    cbPoslovnaJedinica = new QComboBox(this);
    cbPoslovnaJedinica->addItem(QStringLiteral("Sve"), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(ID AS text), Oznaka || ' - ' || Naziv FROM FakturiranjePoslovneJedinice "
                       "ORDER BY Oznaka"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cbPoslovnaJedinica->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    f->addRow(QStringLiteral("Poslovna jedinica:"), cbPoslovnaJedinica);
    chkDokumentIzradjen = new QCheckBox(QStringLiteral("Dokument izrađen"), this);
    f->addRow(QString(), chkDokumentIzradjen);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    dno->addWidget(btnPrikazi);
    glavni->addLayout(dno);
    glavni->addStretch();
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmRecepcijaIspisKnjigaGostiju::btnPrikaziClick() {
    const QVariant od = meOdDatuma->Date();
    const QVariant do_ = meDoDatuma->Date();
    if (!meOdDatuma->DateValid() || !meDoDatuma->DateValid() || od.isNull() || do_.isNull()) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan datum."));
        meOdDatuma->setFocus();
        return;
    }
    btnPrikazi->setEnabled(false);
    const QList<RedKnjigeGostiju> redovi = [&] {
        ProzorDohvata dohvat(QStringLiteral("Knjiga gostiju"));
        return RedoviKnjigeGostiju(conn_, od.toDate(), do_.toDate(),
                                   cbPoslovnaJedinica->currentData().toString());
    }();
    framework::RepBegin(static_cast<int>(redovi.size()) + 1, false);
    framework::RepPocetakHTML(QStringLiteral("Knjiga gostiju"));
    framework::RepClear();
    const auto parametar = [](const QString& naziv, const QString& vrijednost) {
        framework::RepAppend(QStringLiteral("<tr><td><b>") + naziv + QStringLiteral("</b></td><td>") +
                             framework::HtmlTekst(vrijednost) + QStringLiteral("</td></tr>"));
    };
    framework::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    if (!cbPoslovnaJedinica->currentData().toString().isEmpty())
        parametar(QStringLiteral("Poslovna jedinica:"), cbPoslovnaJedinica->currentText());
    parametar(QStringLiteral("Od datuma:"), od.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    parametar(QStringLiteral("Do datuma:"), do_.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (chkDokumentIzradjen->isChecked())
        parametar(QStringLiteral("Dokument izrađen:"),
                  QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    framework::RepAppend(QStringLiteral("</table><br>"));
    framework::RepHeader(QStringLiteral("Recepcija"), QStringLiteral("Knjiga gostiju"));
    for (const QString& red : HtmlKnjigeGostiju(redovi)) {
        framework::RepWrite(red);
        framework::RepStep();
    }
    framework::RepWrite(QStringLiteral("</body>"));
    framework::RepWrite(QStringLiteral("</html>"));
    framework::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace reception
