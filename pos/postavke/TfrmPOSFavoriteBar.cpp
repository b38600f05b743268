#include "pos/postavke/TfrmPOSFavoriteBar.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pos::postavke {

TfrmPOSFavoriteBar::TfrmPOSFavoriteBar(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                                       const QString& radnaOrganizacijaID, const QDate& danas)
    : TfrmRegistarPOS(owner, modul, opis, radnaOrganizacijaID), danas_(danas) {
    // The grid shows the item's name beside the position.
    qMain->SQL.SetText(qMain->SQL.Text().replace(
        " FROM POSBlagajnaFavorite", ", (SELECT R.Naziv FROM FakturiranjeRoba R WHERE R.ID = "
                                     "POSBlagajnaFavorite.RobaID) AS NazivRobe FROM POSBlagajnaFavorite"));
    QWidget* opcenito = Stranica(QStringLiteral("Općenito"));
    auto* inicijalno = Row(opcenito, new QGroupBox(QStringLiteral("Inicijalno formiranje menia:")));
    auto* f = new QFormLayout(inicijalno);
    edtInicijalniBroj = new QLineEdit;
    edtInicijalniBroj->setObjectName("edtInicijalniBroj");
    edtInicijalniBroj->setValidator(new QIntValidator(0, 9999, edtInicijalniBroj));
    edtOdDatuma = new QDateEdit;
    edtOdDatuma->setObjectName("edtOdDatuma");
    edtDoDatuma = new QDateEdit;
    edtDoDatuma->setObjectName("edtDoDatuma");
    for (QDateEdit* d : {edtOdDatuma, edtDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        d->setCalendarPopup(true);
    }
    btnInicijalnoFormiraj = new QPushButton(QStringLiteral("Inicijalno formiraj meni"));
    btnInicijalnoFormiraj->setObjectName("btnInicijalnoFormiraj");
    f->addRow(QStringLiteral("Inicijalni broj:"), edtInicijalniBroj);
    f->addRow(QStringLiteral("Od datuma:"), edtOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), edtDoDatuma);
    f->addRow(btnInicijalnoFormiraj);
    connect(btnInicijalnoFormiraj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { InicijalnoFormirajMeni(); }); });

    pnlPregled = Row(opcenito, new QWidget);
    pnlPregled->setObjectName("pnlPregled");
    pnlPregled->setAutoFillBackground(true);
    QPalette p = pnlPregled->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    pnlPregled->setPalette(p);
}

void TfrmPOSFavoriteBar::FormShow() {
    TfrmRegistarPOS::FormShow();
    Columns(qMain, {{"ID", ""}, {"RedniBroj", "Rbr"}, {"NazivRobe", "Naziv robe"}});
    qMain->FieldByName("RobaID").SetVisible(false);
    odabrana_ = 0;
    edtInicijalniBroj->setText(QStringLiteral("20"));
    edtOdDatuma->setDate(PocetakPrethodnogMjeseca(danas_));
    edtDoDatuma->setDate(danas_);
    UcitajFavoriteBar();
}

void TfrmPOSFavoriteBar::UcitajFavoriteBar() {
    pnlPregled->hide();
    for (QWidget* w : pnlPregled->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    const GeometrijaFavorita g = UcitajGeometrijuFavorita(*qMain->Connection(), RadnaOrganizacijaID);
    ado::TADOQuery q;
    q.SetConnection(qMain->Connection());
    q.SQL.SetText(
        "SELECT F.RedniBroj, R.Naziv AS RobaNaziv FROM POSBlagajnaFavorite F LEFT JOIN FakturiranjeRoba R "
        "ON R.ID = F.RobaID ORDER BY F.RedniBroj, F.InsertTime, F.UpdateTime");
    q.Open();
    int k = 0, dno = 0;
    for (; !q.Eof(); q.Next(), ++k) {
        const int rb = q.FieldByName("RedniBroj").AsInteger();
        auto* b = new QPushButton(pnlPregled);
        b->setObjectName(QStringLiteral("favoriteBar%1").arg(rb));
        b->setGeometry(PolozajGumbaFavorita(g, k));
        auto* natpis = new QLabel(q.FieldByName("RobaNaziv").AsString().left(20), b);
        natpis->setObjectName(QStringLiteral("lbFB%1").arg(rb));
        natpis->setAlignment(Qt::AlignCenter);
        natpis->setWordWrap(true);
        natpis->setGeometry(b->rect().adjusted(2, 2, -2, -2));
        natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(b, &QPushButton::clicked, this,
                [this, rb] { framework::Guard([this, rb] { LocirajUTablici(rb); }); });
        dno = qMax(dno, b->geometry().bottom());
    }
    pnlPregled->setMinimumHeight(dno + g.razmak);
    LocirajGumbUProstoru();
    pnlPregled->show();
}

void TfrmPOSFavoriteBar::LocirajGumbUProstoru() {
    for (auto* b : pnlPregled->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool odabran =
            odabrana_ > 0 && b->objectName() == QStringLiteral("favoriteBar%1").arg(odabrana_);
        b->setStyleSheet(odabran ? QStringLiteral("background-color: red;") : QString());
    }
}

void TfrmPOSFavoriteBar::LocirajUTablici(int redniBroj) {
    if (!ado::InEditModes(qMain->State()))
        qMain->Locate(QStringLiteral("RedniBroj"), redniBroj);
}

void TfrmPOSFavoriteBar::qMainAfterInsert(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterInsert(d);
    odabrana_ = 0;
    d.FieldByName("InsertTime").SetAsDateTime(QDateTime::currentDateTime());
}

void TfrmPOSFavoriteBar::qMainAfterScroll(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterScroll(d);
    const ado::TField* rb = d.FindField("RedniBroj");
    odabrana_ = rb && !rb->IsNull() && !d.IsEmpty() ? rb->AsInteger() : 0;
    if (pnlPregled)
        LocirajGumbUProstoru();
}

void TfrmPOSFavoriteBar::PripremiZapis(ZapisPOS& z) {
    // The tie-break of the renumbering reads the time of the user's last save.
    z["UpdateTime"] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

void TfrmPOSFavoriteBar::qMainAfterPost(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterPost(d);
    const int pozicija = d.FieldByName("RedniBroj").AsInteger();
    PosloziRedniBroj(*qMain->Connection(), pozicija, odabrana_);
    qMain->Requery();
    qMain->Locate(QStringLiteral("RedniBroj"), pozicija);
    UcitajFavoriteBar();
}

void TfrmPOSFavoriteBar::qMainAfterDelete(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterDelete(d);
    UcitajFavoriteBar();
}

void TfrmPOSFavoriteBar::InicijalnoFormirajMeni() {
    try {
        pos::postavke::InicijalnoFormirajMeni(*qMain->Connection(),
                                              edtInicijalniBroj->text().trimmed().toInt(),
                                              edtOdDatuma->date(), edtDoDatuma->date());
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Nije uspio insert podataka u tablici POSBlagajnaFavorite.\r\n") +
            QString::fromUtf8(e.what()));
    }
    qMain->Requery();
    UcitajFavoriteBar();
}

} // namespace pos::postavke
