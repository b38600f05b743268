#include "admin/TfrmPostavkeOpce.h"

#include "admin/PoljaPostavki.h"
#include "admin/TfrmPostavkeBackup.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

// The backup page's groups of fields.
const struct {
    const char* naslov;
    QList<PoljePostavke> polja;
} kGrupeBackupa[] = {
    {"Mapa na SQL serveru u koju će SQL server obaviti privremeni backup:",
     {{"PutanjaBackupDatotekeNaSQLServeruLokalna", "LOKALNA putanja do mape:", VrstaPolja::Tekst},
      {"PutanjaBackupDatotekeNaSQLServeruMrezna", "MREŽNA putanja do mape:", VrstaPolja::Tekst}}},
    {"Po zaključku blagajne ili klikom na zaštitu podataka spremi backup na ove lokacije:",
     {{"PutanjaZaBackupPoZakljuckuBlagajne", "Lokacija 1:", VrstaPolja::Tekst},
      {"PutanjaZaBackupPoZakljuckuBlagajne2", "Lokacija 2:", VrstaPolja::Tekst},
      {"BrojKopijaZaBackupPoZakljuckuBlagajne", "Broj kopija za lokaciju 1 i 2:", VrstaPolja::Broj},
      {"PutanjaZaZadnjiBackupPoZakljuckuBlagajne", "Lokacija za zadnji backup:", VrstaPolja::Tekst},
      {"BrojDanaZaZadnjiBackupPoZakljuckuBlagajne", "- radi zadnji backup svakih (dana)", VrstaPolja::Broj}}},
    {"Ostale postavke backupa:", {{"BackupTimeout", "Timeout (sek.):", VrstaPolja::Broj}}},
};
const QList<PoljePostavke> kPoljaVracanja = {
    {"BackupRestorePutanja", "Pretpostavljena putanja za vraćanje sigurnosne kopije:", VrstaPolja::Tekst},
};

QList<PoljePostavke> svaPolja() {
    QList<PoljePostavke> r;
    for (const auto& g : kGrupeBackupa)
        r += g.polja;
    return r + kPoljaVracanja;
}

const QString kRedak = QStringLiteral("ID = (SELECT ID FROM PostavkeOpce LIMIT 1)");

} // namespace

TfrmPostavkeOpce::TfrmPostavkeOpce(QWidget* owner, ado::TADOConnection& conn) : QDialog(owner), conn_(conn) {
    setObjectName("frmPostavkeOpce");
    setWindowTitle(QStringLiteral("Postavke opće"));
    resize(760, 560);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Podešavanje postavki koje se odnose na sve korisnike"), this));
    auto* stranice = new QTabWidget(this);
    l->addWidget(stranice, 1);

    auto* backup = new QWidget;
    auto* bl = new QVBoxLayout(backup);
    bl->addWidget(new QLabel(QStringLiteral("Mape u kojima se čuvaju sigurnosne kopije:")));
    grdLokacije = new QTableWidget(0, 3);
    grdLokacije->setObjectName("grdLokacije");
    grdLokacije->setHorizontalHeaderLabels({"Mapa", "Broj kopija", "Automatski"});
    grdLokacije->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdLokacije->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLokacije->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLokacije->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bl->addWidget(grdLokacije, 1);
    auto* gumbiLokacija = new QHBoxLayout;
    for (auto [natpis, radnja] : {std::pair{"&Dodaj", &TfrmPostavkeOpce::btnDodajClick},
                                  std::pair{"&Izmijeni", &TfrmPostavkeOpce::btnIzmijeniClick},
                                  std::pair{"&Obriši", &TfrmPostavkeOpce::btnObrisiClick}}) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        connect(b, &QPushButton::clicked, this,
                [this, radnja] { framework::Guard([&] { (this->*radnja)(); }); });
        gumbiLokacija->addWidget(b);
    }
    gumbiLokacija->addStretch();
    bl->addLayout(gumbiLokacija);
    for (const auto& g : kGrupeBackupa) {
        auto* grupa = new QGroupBox(QString::fromUtf8(g.naslov));
        DodajPolja(new QFormLayout(grupa), g.polja);
        bl->addWidget(grupa);
    }
    stranice->addTab(backup, QStringLiteral("&Izrada sigurnosne kopije"));

    auto* vracanje = new QWidget;
    auto* fv = new QFormLayout(vracanje);
    DodajPolja(fv, kPoljaVracanja);
    stranice->addTab(vracanje, QStringLiteral("&Vraćanje sigurnosne kopije"));

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);

    PostaviVrijednosti(this, svaPolja(), UcitajPostavke(conn_, "PostavkeOpce", kRedak, svaPolja()));
    OsvjeziLokacije();
}

void TfrmPostavkeOpce::OsvjeziLokacije() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Mapa, Broj, Automatski FROM PostavkeBackup ORDER BY Mapa");
    q.Open();
    grdLokacije->setRowCount(0);
    lokacijeID_.clear();
    for (; !q.Eof(); q.Next()) {
        const int r = grdLokacije->rowCount();
        grdLokacije->insertRow(r);
        grdLokacije->setItem(r, 0, new QTableWidgetItem(q.FieldByName("Mapa").AsString()));
        auto* broj = new QTableWidgetItem(q.FieldByName("Broj").AsString());
        broj->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdLokacije->setItem(r, 1, broj);
        grdLokacije->setItem(
            r, 2, new QTableWidgetItem(q.FieldByName("Automatski").AsInteger() == 1 ? "Da" : "Ne"));
        lokacijeID_.append(q.FieldByName("ID").AsString());
    }
}

void TfrmPostavkeOpce::urediLokaciju(const QString& id) {
    TfrmPostavkeBackup d(this, conn_, id);
    if (framework::ShowModal(d) == QDialog::Accepted)
        OsvjeziLokacije();
}

void TfrmPostavkeOpce::btnDodajClick() {
    urediLokaciju(QString());
}

void TfrmPostavkeOpce::btnIzmijeniClick() {
    const int r = grdLokacije->currentRow();
    if (r >= 0 && r < lokacijeID_.size())
        urediLokaciju(lokacijeID_[r]);
}

void TfrmPostavkeOpce::btnObrisiClick() {
    const int r = grdLokacije->currentRow();
    if (r < 0 || r >= lokacijeID_.size())
        return;
    if (!framework::AskedYes(QStringLiteral("Želite obrisati ovu postavku?")))
        return;
    conn_.Execute("DELETE FROM PostavkeBackup WHERE ID = " + rtl::QuotedStr(lokacijeID_[r]) + "::uuid");
    OsvjeziLokacije();
}

void TfrmPostavkeOpce::btnPotvrdiClick() {
    SpremiPostavke(conn_, "PostavkeOpce", kRedak, svaPolja(), ProcitajVrijednosti(this, svaPolja()));
    accept();
}

} // namespace admin
