#include "pos/uredaji/TfrmPOSWelmoServiceProvjeraNarudzbi.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pos::uredaji {

namespace {

struct StupacPregleda {
    const char* polje;
    const char* naslov;
    int sirina; // 0: the grid's default
    bool kvacica = false;
    bool desno = false;
};

const std::vector<StupacPregleda> kNarudzbe = {
    {"datumNarudzbe", "Datum/vrijeme", 110},
    {"brojstola", "Stol", 60, false, true},
    {"naruciteljIme", "Ime", 100},
    {"naruciteljPrezime", "Prezime", 100},
    {"naruciteljAdresa", "Adresa", 120},
    {"naruciteljDodatakAdresi", "Dodatak adresi", 100},
    {"naruciteljMjesto", "Mjesto", 100},
    {"naruciteljTelefon", "Telefon", 100},
    {"naruciteljEmail", "Email", 100},
    {"checkdeliverytoaddress", "Na adresu", 60, true},
    {"checktakesoveratthebar", "Preuzimanje u objektu", 60, true},
    {"narudzbaPreuzeta", "Preuzeta", 60, true},
    {"narudzbaOdbijena", "Odbijena", 60, true},
};
const std::vector<StupacPregleda> kStavke = {
    {"itemname", "Naziv", 0},   {"itemamount", "Količina", 0}, {"itemlabel", "Oznaka", 0},
    {"itemprice", "Cijena", 0}, {"napomena", "Napomena", 0},
};
const std::vector<StupacPregleda> kVezneGrupe = {
    {"itemname", "Naziv", 0},
    {"itemamount", "Količina", 0},
    {"itemlabel", "Oznaka", 0},
    {"itemprice", "Cijena", 0},
};

// Row data kept in the first cell.
constexpr int kPregledUlogaID = Qt::UserRole;
constexpr int kPregledUlogaPreuzeta = Qt::UserRole + 1;
constexpr int kPregledUlogaOdbijena = Qt::UserRole + 2;
constexpr int kPregledUlogaRazlog = Qt::UserRole + 3;

QTableWidget* mrezaPregleda(const char* naziv, const std::vector<StupacPregleda>& stupci) {
    auto* g = new QTableWidget(0, static_cast<int>(stupci.size()));
    g->setObjectName(QLatin1String(naziv));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The columns' titles (left-aligned) and widths.
void podesiStupce(QTableWidget* g, const std::vector<StupacPregleda>& stupci) {
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < static_cast<int>(stupci.size()); ++i) {
        g->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(stupci[i].naslov)));
        if (stupci[i].sirina > 0)
            g->setColumnWidth(i, stupci[i].sirina);
    }
}

QString tekstPoljaPregleda(const ado::TField& f) {
    if (f.IsNull())
        return {};
    const QVariant v = f.Value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy. hh:mm"));
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15).replace('.', ',');
    return f.AsString();
}

// Fills the grid from the statement; the rows' IDs go into the first cell.
void napuniPregled(QTableWidget* g, ado::TADOConnection& conn, const QString& sql,
                   const std::vector<StupacPregleda>& stupci) {
    QSignalBlocker blok(g);
    g->setRowCount(0);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int r = g->rowCount();
        g->insertRow(r);
        for (int i = 0; i < static_cast<int>(stupci.size()); ++i) {
            const ado::TField& f = q.FieldByName(QLatin1String(stupci[i].polje));
            auto* c = new QTableWidgetItem;
            c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (stupci[i].kvacica)
                c->setCheckState(f.AsInteger() == 1 ? Qt::Checked : Qt::Unchecked);
            else
                c->setText(tekstPoljaPregleda(f));
            c->setTextAlignment((stupci[i].desno ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            g->setItem(r, i, c);
        }
        QTableWidgetItem* prva = g->item(r, 0);
        prva->setData(kPregledUlogaID, q.FieldByName("ID").AsString());
        if (q.FindField("narudzbaPreuzeta")) {
            prva->setData(kPregledUlogaPreuzeta, q.FieldByName("narudzbaPreuzeta").AsInteger() == 1);
            prva->setData(kPregledUlogaOdbijena, q.FieldByName("narudzbaOdbijena").AsInteger() == 1);
            prva->setData(kPregledUlogaRazlog, q.FieldByName("razlogOdbijanja").AsString());
        }
    }
    if (g->rowCount() > 0)
        g->setCurrentCell(0, 0);
}

} // namespace

TfrmPOSWelmoServiceProvjeraNarudzbi::TfrmPOSWelmoServiceProvjeraNarudzbi(QWidget* owner,
                                                                         ado::TADOConnection& conn,
                                                                         PozivWebServisa servis)
    : framework::TModalDialog(owner), conn_(conn), servis_(std::move(servis)) {
    setObjectName(QStringLiteral("frmPOSWelmoServiceProvjeraNarudzbi"));
    setWindowTitle(QStringLiteral("Provjera narudžbi"));
    resize(1000, 640);
    auto* glavni = new QVBoxLayout(this);

    auto* gore = new QHBoxLayout;
    lbPozicija = new QLabel(QStringLiteral("Pozicija: -"));
    lbPozicija->setObjectName(QStringLiteral("lbPozicija"));
    gore->addWidget(lbPozicija);
    gore->addStretch();
    cbAktivne = new QCheckBox(QStringLiteral("Aktivne"));
    cbPotvrdjene = new QCheckBox(QStringLiteral("Potvrđene"));
    cbOdbijene = new QCheckBox(QStringLiteral("Odbijene"));
    cbSve = new QCheckBox(QStringLiteral("Sve"));
    for (QCheckBox* cb : {cbAktivne, cbPotvrdjene, cbOdbijene, cbSve}) {
        gore->addWidget(cb);
        connect(cb, &QCheckBox::clicked, this,
                [this, cb] { framework::Guard([this, cb] { filterClick(cb); }); });
    }
    cbAktivne->setObjectName(QStringLiteral("cbAktivne"));
    cbPotvrdjene->setObjectName(QStringLiteral("cbPotvrdjene"));
    cbOdbijene->setObjectName(QStringLiteral("cbOdbijene"));
    cbSve->setObjectName(QStringLiteral("cbSve"));
    glavni->addLayout(gore);

    grdNarudzbe = mrezaPregleda("grdNarudzbe", kNarudzbe);
    glavni->addWidget(grdNarudzbe, 3);
    auto* dolje = new QHBoxLayout;
    grdStavke = mrezaPregleda("grdStavke", kStavke);
    grdVezneGrupe = mrezaPregleda("grdVezneGrupe", kVezneGrupe);
    grdStavke->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdVezneGrupe->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    dolje->addWidget(grdStavke, 3);
    dolje->addWidget(grdVezneGrupe, 2);
    glavni->addLayout(dolje, 2);

    auto* odabrana = new QGroupBox(QStringLiteral("Odabrana narudžba:"));
    auto* ol = new QHBoxLayout(odabrana);
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"));
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnOdbij = new QPushButton(QStringLiteral("Odbij"));
    btnOdbij->setObjectName(QStringLiteral("btnOdbij"));
    ol->addWidget(btnPotvrdi);
    ol->addWidget(btnOdbij);
    pnlOdbij = new QFrame;
    pnlOdbij->setObjectName(QStringLiteral("pnlOdbij"));
    auto* pl = new QHBoxLayout(pnlOdbij);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(QStringLiteral("Razlog odbijanja:")));
    edtRazlogOdbijanja = new QLineEdit;
    edtRazlogOdbijanja->setObjectName(QStringLiteral("edtRazlogOdbijanja"));
    edtRazlogOdbijanja->setMaxLength(60);
    pl->addWidget(edtRazlogOdbijanja, 1);
    btnOdbijPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    btnOdbijPotvrdi->setObjectName(QStringLiteral("btnOdbijPotvrdi"));
    btnOdbijOdustani = new QPushButton(QStringLiteral("&Odustani"));
    btnOdbijOdustani->setObjectName(QStringLiteral("btnOdbijOdustani"));
    pl->addWidget(btnOdbijPotvrdi);
    pl->addWidget(btnOdbijOdustani);
    pnlOdbij->hide();
    ol->addWidget(pnlOdbij, 1);
    ol->addStretch();
    glavni->addWidget(odabrana);

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    btnPotvrdi->setEnabled(false);
    btnOdbij->setEnabled(false);
    grdNarudzbePodesiGrid();

    const auto veza = [this](QPushButton* b, void (TfrmPOSWelmoServiceProvjeraNarudzbi::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { framework::Guard([this, m] { (this->*m)(); }); });
    };
    veza(btnPotvrdi, &TfrmPOSWelmoServiceProvjeraNarudzbi::btnPotvrdiClick);
    veza(btnOdbij, &TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijClick);
    veza(btnOdbijPotvrdi, &TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijPotvrdiClick);
    veza(btnOdbijOdustani, &TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijOdustaniClick);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdNarudzbe, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr)
            framework::Guard([this] {
                OtvoriTempProvjeraNarudzbiTablicuStavke();
                qZaglavljaAfterScroll();
            });
    });
    connect(grdStavke, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr)
            framework::Guard([this] {
                OtvoriTempProvjeraNarudzbiTablicuVezneGrupe();
                qZaglavljaAfterScroll();
            });
    });
    connect(grdVezneGrupe, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
        if (r != pr)
            framework::Guard([this] { qZaglavljaAfterScroll(); });
    });
}

ProvjeraNarudzbi& TfrmPOSWelmoServiceProvjeraNarudzbi::provjera() {
    if (!provjera_)
        provjera_ = std::make_unique<ProvjeraNarudzbi>(conn_, FNazivTabliceStavke, servis_);
    return *provjera_;
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!otvoren_)
        QTimer::singleShot(0, this, [this] { framework::Guard([this] { FormShow(); }); });
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::FormShow() {
    if (otvoren_)
        return;
    otvoren_ = true;
    lbPozicija->setText(QStringLiteral("Pozicija: ") +
                        (FPozicija.isEmpty() ? QStringLiteral("-") : FPozicija));
    cbAktivne->setChecked(true);
    // The window does not stay open when its tables could not be made.
    if (!Ucitaj())
        done(framework::mrCancel);
}

bool TfrmPOSWelmoServiceProvjeraNarudzbi::Ucitaj() {
    UcitavanjeNarudzbi u;
    {
        framework::TfrmProgress napredak(this);
        napredak.setWindowTitle(QStringLiteral("Provjera narudžbi"));
        napredak.Label1->setText(QStringLiteral("Dohvat podataka..."));
        napredak.Animacija->hide();
        napredak.Progress->hide();
        napredak.show();
        QCoreApplication::processEvents();
        u = provjera().OsvjeziPodatke(FPozicija, [&napredak](const QString& korak) {
            napredak.Label1->setText(korak);
            QCoreApplication::processEvents();
        });
        if (u.tabliceFormirane) {
            OtvoriTempProvjeraNarudzbiTablicuZaglavlje();
            grdNarudzbePodesiGrid();
        }
    }
    for (const QString& p : u.poruke)
        framework::ErrorBox(p);
    if (!u.tabliceFormirane)
        return false;
    const bool ima = grdNarudzbe->rowCount() > 0;
    btnPotvrdi->setEnabled(ima);
    btnOdbij->setEnabled(ima);
    qZaglavljaAfterScroll();
    return true;
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::grdNarudzbePodesiGrid() {
    podesiStupce(grdNarudzbe, kNarudzbe);
    podesiStupce(grdStavke, kStavke);
    podesiStupce(grdVezneGrupe, kVezneGrupe);
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::OsvjeziPodatke() {
    Ucitaj();
}

FilterNarudzbi TfrmPOSWelmoServiceProvjeraNarudzbi::filter() const {
    if (cbAktivne->isChecked())
        return FilterNarudzbi::Aktivne;
    if (cbPotvrdjene->isChecked())
        return FilterNarudzbi::Potvrdjene;
    if (cbOdbijene->isChecked())
        return FilterNarudzbi::Odbijene;
    return FilterNarudzbi::Sve;
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::filterClick(QCheckBox* kliknut) {
    if (kliknut->isChecked())
        for (QCheckBox* cb : {cbAktivne, cbPotvrdjene, cbOdbijene, cbSve})
            if (cb != kliknut)
                cb->setChecked(false);
    OtvoriTempProvjeraNarudzbiTablicuZaglavlje();
    qZaglavljaAfterScroll();
}

QString TfrmPOSWelmoServiceProvjeraNarudzbi::odabraniID(QTableWidget* g) const {
    const int r = g->currentRow();
    return r < 0 ? QString() : g->item(r, 0)->data(kPregledUlogaID).toString();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::OtvoriTempProvjeraNarudzbiTablicuZaglavlje() {
    napuniPregled(grdNarudzbe, conn_, ProvjeraNarudzbi::UpitZaglavlja(filter()), kNarudzbe);
    OtvoriTempProvjeraNarudzbiTablicuStavke();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::OtvoriTempProvjeraNarudzbiTablicuStavke() {
    const QString id = odabraniID(grdNarudzbe);
    if (id.isEmpty())
        grdStavke->setRowCount(0);
    else
        napuniPregled(grdStavke, conn_, ProvjeraNarudzbi::UpitStavki(id), kStavke);
    OtvoriTempProvjeraNarudzbiTablicuVezneGrupe();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::OtvoriTempProvjeraNarudzbiTablicuVezneGrupe() {
    const QString id = odabraniID(grdStavke);
    if (id.isEmpty())
        grdVezneGrupe->setRowCount(0);
    else
        napuniPregled(grdVezneGrupe, conn_, ProvjeraNarudzbi::UpitVeznihGrupa(id), kVezneGrupe);
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::qZaglavljaAfterScroll() {
    pnlOdbij->hide();
    btnPotvrdi->setEnabled(true);
    btnOdbij->setEnabled(true);
    const int r = grdNarudzbe->currentRow();
    if (r < 0) {
        // Nothing to accept or reject in an empty list.
        btnPotvrdi->setEnabled(false);
        btnOdbij->setEnabled(false);
        edtRazlogOdbijanja->clear();
        return;
    }
    const QTableWidgetItem* prva = grdNarudzbe->item(r, 0);
    btnPotvrdi->setEnabled(!prva->data(kPregledUlogaPreuzeta).toBool());
    btnOdbij->setEnabled(!prva->data(kPregledUlogaOdbijena).toBool());
    edtRazlogOdbijanja->setText(prva->data(kPregledUlogaRazlog).toString());
    btnPotvrdi->show();
    btnOdbij->show();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::btnPotvrdiClick() {
    const QString id = odabraniID(grdNarudzbe);
    if (id.isEmpty())
        return;
    const PrihvatNarudzbe p = provjera().Prihvati(id);
    for (const QString& poruka : p.poruke)
        framework::ShowMessage(poruka);
    if (!p.preuzeta) {
        // Taken meanwhile elsewhere, or without a table: the list is read again.
        OsvjeziPodatke();
        return;
    }
    btnPotvrdi->hide();
    btnOdbij->hide();
    FOutBrojStola = p.brojStola;
    done(framework::mrOk);
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijClick() {
    pnlOdbij->show();
    btnPotvrdi->hide();
    btnOdbij->hide();
    edtRazlogOdbijanja->setFocus();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijOdustaniClick() {
    pnlOdbij->hide();
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::btnOdbijPotvrdiClick() {
    const QString id = odabraniID(grdNarudzbe);
    if (!id.isEmpty())
        provjera().Odbij(id, edtRazlogOdbijanja->text());
    btnPotvrdi->hide();
    btnOdbij->hide();
    pnlOdbij->hide();
    OsvjeziPodatke();
    if (grdNarudzbe->rowCount() == 0)
        done(framework::mrCancel);
}

void TfrmPOSWelmoServiceProvjeraNarudzbi::done(int r) {
    // The review tables go with every closing.
    provjera().ObrisiTablice();
    framework::TModalDialog::done(r);
}

} // namespace pos::uredaji
