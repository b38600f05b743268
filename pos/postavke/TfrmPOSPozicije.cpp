#include "pos/postavke/TfrmPOSPozicije.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

namespace pos::postavke {

// ---------------------------------------------------------------- the insert dialog

TfrmPOSPozicijePorukaInsert::TfrmPOSPozicijePorukaInsert(QWidget* owner, const std::vector<Prostor>& prostori,
                                                         const QString& inicijalni)
    : QDialog(owner), Prostori(prostori) {
    setObjectName("frmPOSPozicijePorukaInsert");
    setWindowTitle(QStringLiteral("POS blagajna - dodavanje nove pozicije"));
    auto* l = new QVBoxLayout(this);
    auto* izbor = new QGroupBox(QStringLiteral("Izaberite:"));
    auto* g = new QVBoxLayout(izbor);
    rbPostojeci = new QRadioButton(QStringLiteral("Pozicija u postojećem prostoru:"));
    rbPostojeci->setObjectName("rbPostojeci");
    cmbProstori = new QComboBox;
    cmbProstori->setObjectName("cmbProstori");
    for (const Prostor& p : Prostori)
        cmbProstori->addItem(p.oznaka);
    rbNovi = new QRadioButton(QStringLiteral("Novi prostor - naziv prostora:"));
    rbNovi->setObjectName("rbNovi");
    edtNoviProstor = new QLineEdit;
    edtNoviProstor->setObjectName("edtNoviProstor");
    edtNoviProstor->setMaxLength(10);
    for (QWidget* w : {static_cast<QWidget*>(rbPostojeci), static_cast<QWidget*>(cmbProstori),
                       static_cast<QWidget*>(rbNovi), static_cast<QWidget*>(edtNoviProstor)})
        g->addWidget(w);
    l->addWidget(izbor);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"));
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"));
    btnOdustani->setObjectName("btnOdustani");
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    const int i = cmbProstori->findText(inicijalni);
    if (!inicijalni.isEmpty() && i >= 0) {
        cmbProstori->setCurrentIndex(i);
        rbPostojeci->setChecked(true);
        btnOdustani->setFocus();
    } else {
        rbNovi->setChecked(true);
        rbPostojeci->setEnabled(Prostori.empty() ? false : true);
        cmbProstori->setEnabled(!Prostori.empty());
        if (Prostori.empty())
            rbPostojeci->setEnabled(false);
    }
    connect(rbNovi, &QRadioButton::clicked, edtNoviProstor, [this] { edtNoviProstor->setFocus(); });
    connect(cmbProstori, &QComboBox::activated, this, [this] { rbPostojeci->setChecked(true); });
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

const TfrmPOSPozicijePorukaInsert::Prostor* TfrmPOSPozicijePorukaInsert::OdabraniProstor() const {
    const int i = cmbProstori->currentIndex();
    return rbPostojeci->isChecked() && i >= 0 && i < static_cast<int>(Prostori.size()) ? &Prostori[i]
                                                                                       : nullptr;
}

void TfrmPOSPozicijePorukaInsert::btnPotvrdiClick() {
    if (rbNovi->isChecked() && edtNoviProstor->text().trimmed().isEmpty())
        return;
    if (rbPostojeci->isChecked() && (!OdabraniProstor() || !edtNoviProstor->text().trimmed().isEmpty()))
        return;
    const Prostor* p = OdabraniProstor();
    framework::shellHooks().UpisiAktivnost(
        QString(), QStringLiteral("POS blagajna"), QStringLiteral("Dodavanje nove pozicije"),
        QStringLiteral("Dodana pozicija"),
        QStringLiteral("prOznaka: ") + (p ? p->oznaka : edtNoviProstor->text().trimmed()) +
            QStringLiteral("\r\nprName: ") + (p ? p->name : QString()));
    accept();
}

// ---------------------------------------------------------------- the editor

namespace {

// Only the table's own box is coloured, not its caption and picture.
QString boja(const QString& name, bool trenutni) {
    return QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid gray; }")
        .arg(name, trenutni ? QStringLiteral("red") : QStringLiteral("lime"));
}

QFrame* roditeljObjekta(QObject* o) {
    // A picture acts on its table.
    auto* f = qobject_cast<QFrame*>(o);
    if (f && f->objectName().endsWith(QLatin1String("_IMG")))
        return qobject_cast<QFrame*>(f->parentWidget());
    return f;
}

} // namespace

TfrmPOSPozicije::TfrmPOSPozicije(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                                 const QString& radnaOrganizacijaID, int defaultPOSBlagajna)
    : TfrmRegistarPOS(owner, modul, opis, radnaOrganizacijaID), defaultPOSBlagajna_(defaultPOSBlagajna) {
    QWidget* opcenito = Stranica(QStringLiteral("Općenito"));
    if (auto* prostor = findChild<QLineEdit*>("edtprOznaka"))
        prostor->setReadOnly(true);
    auto* cjenik = Row(opcenito, new QWidget);
    auto* cl = new QHBoxLayout(cjenik);
    cl->setContentsMargins(0, 0, 0, 0);
    chkInicijalniCjenik = new QCheckBox;
    chkInicijalniCjenik->setObjectName("chkInicijalniCjenik");
    chkInicijalniCjenik->setChecked(true);
    cmbInicijalniCjenik = new QComboBox;
    cmbInicijalniCjenik->setObjectName("cmbInicijalniCjenik");
    cl->addWidget(chkInicijalniCjenik);
    cl->addWidget(new QLabel(QStringLiteral("Inicijalni cijenik:")));
    cl->addWidget(cmbInicijalniCjenik, 1);
    auto izmjena = [this] {
        cmbInicijalniCjenik->setEnabled(chkInicijalniCjenik->isChecked());
        if (!punjenje_ && qMain->Active() && !ado::InEditModes(qMain->State()))
            qMain->Edit();
    };
    connect(chkInicijalniCjenik, &QCheckBox::toggled, this, izmjena);
    connect(cmbInicijalniCjenik, &QComboBox::currentIndexChanged, this, izmjena);

    auto* slika = Row(opcenito, new QPushButton(QStringLiteral("Slika: ...")));
    slika->setObjectName("btnSlika");
    connect(slika, &QPushButton::clicked, this, [this] {
        framework::Guard([this] {
            if (!ado::InEditModes(qMain->State()))
                return;
            try {
                const QString f =
                    QFileDialog::getOpenFileName(this, {}, shell::PutanjaPrograma() + "Resources/Stolovi",
                                                 QStringLiteral("Slike (*.jpg *.gif *.png *.bmp)"));
                if (!f.isEmpty()) {
                    qMain->FieldByName("stSlika").SetAsString(f);
                    if (QFrame* stol = Objekt(qMain->FieldByName("stName").AsString()))
                        if (auto* img = stol->findChild<QLabel*>(stol->objectName() + "_IMG"))
                            img->setPixmap(QPixmap(f));
                }
            } catch (const std::exception& e) {
                framework::ShowMessage(QStringLiteral("Izbor slike nije uspio!\r\n\r\n") +
                                       QString::fromUtf8(e.what()));
            }
        });
    });

    auto* desno = Row(opcenito, new QWidget);
    auto* dl = new QHBoxLayout(desno);
    dl->setContentsMargins(0, 0, 0, 0);
    chkEditiranjeObjekata = new QCheckBox(QStringLiteral("Editiranje objekata"));
    chkEditiranjeObjekata->setObjectName("chkEditiranjeObjekata");
    chkEditiranjeObjekata->setChecked(true);
    chkEditiranjeObjekata->hide();
    dl->addWidget(chkEditiranjeObjekata);
    btnSpremiPozicije = new QPushButton(QStringLiteral("Spremi pozicije objekata"));
    btnSpremiPozicije->setObjectName("btnSpremiPozicije");
    dl->addWidget(btnSpremiPozicije);
    auto* pomoc = new QGroupBox(QStringLiteral("Pomoć:"));
    auto* pl = new QVBoxLayout(pomoc);
    for (const char* t :
         {"Objekte pomjerajte mišem.", "Shift + miš = resize.",
          "Crteži i fotografije stolova moraju se nalaziti u mapi \\WELMO\\Resources\\Stolovi."})
        pl->addWidget(new QLabel(QString::fromUtf8(t)));
    dl->addWidget(pomoc, 1);
    connect(btnSpremiPozicije, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { SpremiSveProstoreIStolove(); }); });

    auto* podrucje = new QScrollArea;
    podrucje->setObjectName("sbPodrucje");
    sbObjekti = new QWidget;
    sbObjekti->setObjectName("sbObjekti");
    sbObjekti->setMinimumSize(800, 400);
    sbObjekti->setAutoFillBackground(true);
    QPalette p = sbObjekti->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    sbObjekti->setPalette(p);
    podrucje->setWidget(sbObjekti);
    podrucje->setMinimumHeight(300);
    // The drawing area stands above the fields.
    if (auto* l = qobject_cast<QBoxLayout*>(opcenito->layout()))
        l->insertWidget(0, podrucje);
    else if (auto* f = qobject_cast<QFormLayout*>(opcenito->layout()))
        f->insertRow(0, podrucje);
}

void TfrmPOSPozicije::FormShow() {
    TfrmRegistarPOS::FormShow();
    Columns(qMain, {{"ID", ""}, {"stOznaka", "Pozicija"}, {"prOznaka", "Prostor"}});
    // The price levels by the names of the session till's business unit.
    QStringList natpisi{QStringLiteral("Prodajna"), QStringLiteral("Akcijska"), QStringLiteral("Ekstra"),
                        QStringLiteral("Cjenik 1"), QStringLiteral("Cjenik 2"), QStringLiteral("Cjenik 3"),
                        QStringLiteral("Cjenik 4"), QStringLiteral("Cjenik 5")};
    if (!RadnaOrganizacijaID.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(qMain->Connection());
        q.SQL.SetText(
            "SELECT PJ.PrikaziAkcijskiCjenikKao, PJ.PrikaziEkstraCjenikKao, PJ.PrikaziCjenik3Kao, "
            "PJ.PrikaziCjenik4Kao, PJ.PrikaziCjenik5Kao, PJ.PrikaziCjenik6Kao, PJ.PrikaziCjenik7Kao, "
            "B.Oznaka AS "
            "BlagajnaOznaka, B.Naziv AS BlagajnaNaziv FROM "
            "POSBlagajnaBlagajne B JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = B.PoslovnaJedinicaID "
            "WHERE B.RadnaOrganizacijaID = " +
            funkcije::GuidLiteral(RadnaOrganizacijaID) +
            " AND B.Oznaka = " + shell::QuotedStr(QString::number(defaultPOSBlagajna_)));
        q.Open();
        if (!q.IsEmpty())
            for (int i = 1; i < 8; ++i) {
                const QString t = q.Fields(i - 1).AsString().trimmed();
                if (!t.isEmpty())
                    natpisi[i] = t;
            }
    }
    punjenje_ = true;
    cmbInicijalniCjenik->clear();
    cmbInicijalniCjenik->addItems(natpisi);
    punjenje_ = false;
    UcitajProstoreIStolove();
}

QStringList TfrmPOSPozicije::imenaObjekata() const {
    QStringList s;
    for (QFrame* f : objekti_)
        s << f->objectName();
    return s;
}

QFrame* TfrmPOSPozicije::Objekt(const QString& name) const {
    for (QFrame* f : objekti_)
        if (f->objectName() == name)
            return f;
    return nullptr;
}

QFrame* TfrmPOSPozicije::napraviProstor(const QString& name, const QString& oznaka, QRect r) {
    auto* p = new QFrame(sbObjekti);
    p->setObjectName(name);
    p->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid black; }").arg(name));
    p->setGeometry(r.x(), r.y(), qMax(r.width(), kNajmanjiProstor), qMax(r.height(), kNajmanjiProstor));
    auto* natpis = new QLabel(oznaka, p);
    natpis->setObjectName(name + "_Natpis");
    natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
    natpis->setGeometry(2, p->height() - 18, p->width() - 4, 16);
    p->installEventFilter(this);
    p->show();
    objekti_.push_back(p);
    return p;
}

QFrame* TfrmPOSPozicije::napraviStol(QFrame* prostor, const QString& name, int oznaka, QRect r,
                                     const QString& slika) {
    auto* s = new QFrame(prostor);
    s->setObjectName(name);
    s->setStyleSheet(boja(name, false));
    s->setGeometry(r.x(), r.y(), qMax(r.width(), kNajmanjiStol), qMax(r.height(), kNajmanjiStol));
    auto* natpis = new QLabel(QString::number(oznaka), s);
    natpis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    natpis->setGeometry(0, 2, s->width(), 18);
    natpis->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* img = new QLabel(s);
    img->setObjectName(name + "_IMG");
    img->setScaledContents(true);
    img->setGeometry(0, 24, s->width(), qMax(0, s->height() - 24));
    if (!slika.isEmpty() && QFileInfo::exists(slika))
        img->setPixmap(QPixmap(slika));
    s->installEventFilter(this);
    img->installEventFilter(this);
    s->show();
    objekti_.push_back(s);
    return s;
}

void TfrmPOSPozicije::UkloniSvePaneleProstoraIStolova() {
    // A room takes its tables with it: the rooms are picked out before any of them goes, and the
    // list is empty while they go (the event filter looks into it).
    std::vector<QFrame*> prostori;
    for (QFrame* f : objekti_)
        if (f->parentWidget() == sbObjekti)
            prostori.push_back(f);
    objekti_.clear();
    qDeleteAll(prostori);
}

void TfrmPOSPozicije::UcitajProstoreIStolove() {
    UkloniSvePaneleProstoraIStolova();
    ado::TADOQuery q;
    q.SetConnection(qMain->Connection());
    q.SQL.SetText("SELECT * FROM POSBlagajnaPozicije ORDER BY prName, stOznaka");
    q.Open();
    QFrame* prostor = nullptr;
    auto broj = [&q](const char* s) { return q.FieldByName(s).IsNull() ? 0 : q.FieldByName(s).AsInteger(); };
    auto tekst = [&q](const char* s) {
        return q.FieldByName(s).IsNull() ? QString() : q.FieldByName(s).AsString();
    };
    for (; !q.Eof(); q.Next()) {
        if (!prostor || prostor->objectName() != tekst("prName"))
            prostor = napraviProstor(tekst("prName"), tekst("prOznaka"),
                                     QRect(broj("prLeft"), broj("prTop"), broj("prWidth"), broj("prHeight")));
        napraviStol(prostor, tekst("stName"), broj("stOznaka"),
                    QRect(broj("stLeft"), broj("stTop"), broj("stWidth"), broj("stHeight")),
                    tekst("stSlika"));
    }
    LocirajStolUProstoru();
}

void TfrmPOSPozicije::LocirajStolUProstoru() {
    const ado::TField* f = qMain->Active() && !qMain->IsEmpty() ? qMain->FindField("stName") : nullptr;
    const QString trenutni = f && !f->IsNull() ? f->AsString() : QString();
    for (QFrame* o : objekti_)
        if (o->objectName().startsWith(QLatin1String("stol")))
            o->setStyleSheet(boja(o->objectName(), o->objectName() == trenutni));
}

void TfrmPOSPozicije::qMainAfterScroll(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterScroll(d);
    if (!sbObjekti)
        return;
    LocirajStolUProstoru();
    if (d.State() == ado::dsInsert)
        return; // a new row keeps the choice it started with
    const ado::TField* c = d.FindField("stInitCjenik");
    punjenje_ = true;
    chkInicijalniCjenik->setChecked(c && !c->IsNull());
    cmbInicijalniCjenik->setCurrentIndex(c && !c->IsNull() ? c->AsInteger() : 0);
    cmbInicijalniCjenik->setEnabled(chkInicijalniCjenik->isChecked());
    punjenje_ = false;
}

void TfrmPOSPozicije::qMainBeforeInsert(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainBeforeInsert(d);
    const ado::TField* f = d.Active() && !d.IsEmpty() ? d.FindField("prOznaka") : nullptr;
    inicProstorOznaka = f && !f->IsNull() ? f->AsString() : QString();
}

void TfrmPOSPozicije::qMainAfterInsert(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterInsert(d);
    // A new table starts with the price-level choice on, at the regular price list.
    punjenje_ = true;
    chkInicijalniCjenik->setChecked(true);
    cmbInicijalniCjenik->setCurrentIndex(0);
    cmbInicijalniCjenik->setEnabled(true);
    punjenje_ = false;
    InsertPozicije(d);
}

void TfrmPOSPozicije::InsertPozicije(ado::TDataSet& d) {
    std::vector<TfrmPOSPozicijePorukaInsert::Prostor> prostori;
    {
        ado::TADOQuery q;
        q.SetConnection(qMain->Connection());
        q.SQL.SetText(
            "SELECT DISTINCT prOznaka, prName, prTop, prLeft, prHeight, prWidth FROM POSBlagajnaPozicije "
            "ORDER BY prOznaka");
        q.Open();
        for (; !q.Eof(); q.Next())
            prostori.push_back(
                {q.FieldByName("prOznaka").AsString(), q.FieldByName("prName").AsString(),
                 QRect(q.FieldByName("prLeft").AsInteger(), q.FieldByName("prTop").AsInteger(),
                       q.FieldByName("prWidth").AsInteger(), q.FieldByName("prHeight").AsInteger())});
    }
    TfrmPOSPozicijePorukaInsert dlg(this, prostori, inicProstorOznaka);
    if (framework::ShowModal(dlg) != QDialog::Accepted) {
        d.Cancel();
        return;
    }
    const int broj = NoviRbrStolaIzBaze(*qMain->Connection());
    const QString stName = NoviIndexZaName(QStringLiteral("stol"), imenaObjekata());
    QString prOznaka, prName;
    QRect prostor;
    QPoint stol(10, 10);
    QFrame* soba = nullptr;
    if (const auto* p = dlg.OdabraniProstor()) {
        prOznaka = p->oznaka;
        prName = p->name;
        soba = Objekt(prName);
        const recNovaPozicijaObjekta n = soba ? NovaPozicijaObjekta(soba) : recNovaPozicijaObjekta{};
        stol = QPoint(n.Left, n.Top);
        prostor = soba ? soba->geometry() : p->r;
    } else {
        prOznaka = dlg.edtNoviProstor->text().trimmed();
        prName = NoviIndexZaName(QStringLiteral("soba"), imenaObjekata());
        const recNovaPozicijaObjekta n = NovaPozicijaObjekta(nullptr);
        prostor = QRect(n.Left, n.Top, kNajmanjiProstor, kNajmanjiProstor);
        soba = napraviProstor(prName, prOznaka, prostor);
    }
    const std::pair<const char*, QVariant> vrijednosti[] = {{"Naziv", QStringLiteral("stol %1").arg(broj)},
                                                            {"prOznaka", prOznaka},
                                                            {"prName", prName},
                                                            {"prLeft", prostor.left()},
                                                            {"prTop", prostor.top()},
                                                            {"prWidth", prostor.width()},
                                                            {"prHeight", prostor.height()},
                                                            {"stOznaka", broj},
                                                            {"stName", stName},
                                                            {"stLeft", stol.x()},
                                                            {"stTop", stol.y()},
                                                            {"stWidth", 50},
                                                            {"stHeight", 50}};
    for (const auto& [polje, v] : vrijednosti)
        d.FieldByName(polje).SetAsVariant(v);
    if (soba)
        napraviStol(soba, stName, broj, QRect(stol, QSize(50, 50)), {});
    LocirajStolUProstoru();
}

void TfrmPOSPozicije::PripremiZapis(ZapisPOS& z) {
    z["stInitCjenik"] = chkInicijalniCjenik->isChecked()
                            ? QString::number(qMax(0, cmbInicijalniCjenik->currentIndex()))
                            : QString();
}

void TfrmPOSPozicije::SpremiSveProstoreIStolove() {
    for (QFrame* o : objekti_) {
        if (o->objectName().startsWith(QLatin1String("soba")))
            SpremiProstor(*qMain->Connection(), o->objectName(), o->geometry());
        else
            SpremiStol(*qMain->Connection(), o->objectName(), o->geometry());
    }
    const ado::TField* id = qMain->Active() && !qMain->IsEmpty() ? qMain->FindField("ID") : nullptr;
    const QString trenutni = id ? id->AsString() : QString();
    qMain->Requery();
    if (!trenutni.isEmpty())
        qMain->Locate(QStringLiteral("ID"), trenutni);
}

void TfrmPOSPozicije::qMainAfterPost(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterPost(d);
    const QString stol = d.FieldByName("stName").AsString();
    SpremiSveProstoreIStolove();
    UcitajProstoreIStolove();
    OsvjeziSlikuZaStol(stol);
}

void TfrmPOSPozicije::qMainAfterCancel(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterCancel(d);
    UcitajProstoreIStolove();
}

void TfrmPOSPozicije::qMainAfterDelete(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterDelete(d);
    UcitajProstoreIStolove();
}

void TfrmPOSPozicije::LocirajStolUTablici(const QString& stName) {
    if (!ado::InEditModes(qMain->State()))
        qMain->Locate(QStringLiteral("stName"), stName);
}

void TfrmPOSPozicije::OsvjeziSlikuZaStol(const QString& stName) {
    QFrame* stol = Objekt(stName);
    auto* img = stol ? stol->findChild<QLabel*>(stName + "_IMG") : nullptr;
    if (!img)
        return;
    const QString slika = qMain->Connection()
                              ->ExecuteScalar("SELECT stSlika FROM POSBlagajnaPozicije WHERE stName = " +
                                              shell::QuotedStr(stName))
                              .toString();
    if (!slika.isEmpty() && QFileInfo::exists(slika))
        img->setPixmap(QPixmap(slika));
    else
        img->clear();
}

TfrmPOSPozicije::recNovaPozicijaObjekta TfrmPOSPozicije::NovaPozicijaObjekta(QFrame* prostor) {
    QPoint p;
    if (!prostor) {
        std::vector<QRect> sobe;
        for (QFrame* o : objekti_)
            if (o->parentWidget() == sbObjekti)
                sobe.push_back(o->geometry());
        p = NoviPolozajProstora(sobe);
    } else {
        std::vector<QRect> stolovi;
        for (QFrame* o : objekti_)
            if (o->parentWidget() == prostor)
                stolovi.push_back(o->geometry());
        int visina = prostor->height();
        p = NoviPolozajStola(stolovi, prostor->size(), visina);
        prostor->resize(prostor->width(), visina);
    }
    return {p.y(), p.x()};
}

void TfrmPOSPozicije::KontrolaMouseDown(QFrame* objekt, QMouseEvent* m) {
    if (!izmjenaInicirana && qMain->Active() && !qMain->IsEmpty()) {
        izmjenaInicirana = true;
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
    }
    pomjeranjeAktivno = chkEditiranjeObjekata->isChecked();
    staraPozicija = m->globalPosition().toPoint();
    KontrolaClick(objekt);
}

void TfrmPOSPozicije::KontrolaClick(QFrame* objekt) {
    if (objekt->objectName().startsWith(QLatin1String("stol")))
        LocirajStolUTablici(objekt->objectName());
}

void TfrmPOSPozicije::KontrolaMouseMove(QFrame* objekt, QMouseEvent* m) {
    if (!pomjeranjeAktivno)
        return;
    const QPoint sada = m->globalPosition().toPoint();
    const QPoint pomak = sada - staraPozicija;
    staraPozicija = sada;
    if (m->modifiers() & Qt::ShiftModifier) {
        objekt->setCursor(Qt::SizeFDiagCursor);
        objekt->resize(OgraniciVelicinu(objekt->size(), objekt->size() + QSize(pomak.x(), pomak.y())));
    } else {
        objekt->setCursor(Qt::SizeAllCursor);
        objekt->move(OgraniciPomak(objekt->pos() + pomak, objekt->parentWidget()->size()));
    }
}

void TfrmPOSPozicije::KontrolaMouseUp(QFrame* objekt) {
    pomjeranjeAktivno = false;
    objekt->unsetCursor();
}

void TfrmPOSPozicije::KontrolaDblClick(QFrame* objekt) {
    if (objekt->objectName().startsWith(QLatin1String("soba")))
        SpremiProstor(*qMain->Connection(), objekt->objectName(), objekt->geometry());
    else
        SpremiStol(*qMain->Connection(), objekt->objectName(), objekt->geometry());
}

bool TfrmPOSPozicije::eventFilter(QObject* o, QEvent* e) {
    QFrame* objekt = roditeljObjekta(o);
    if (!objekt || std::find(objekti_.begin(), objekti_.end(), objekt) == objekti_.end())
        return TfrmRegistarPOS::eventFilter(o, e);
    // Only the mouse cases below carry a mouse event: the cast waits for the type.
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        framework::Guard([&] { KontrolaMouseDown(objekt, m); });
        return true;
    }
    case QEvent::MouseMove:
        KontrolaMouseMove(objekt, static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonRelease:
        KontrolaMouseUp(objekt);
        return true;
    case QEvent::Resize:
        // A table's picture follows its size on all sides; a room's caption stays at its bottom.
        if (o == objekt) {
            if (auto* img = objekt->findChild<QLabel*>(objekt->objectName() + "_IMG"))
                img->setGeometry(0, 24, objekt->width(), qMax(0, objekt->height() - 24));
            if (auto* natpis = objekt->findChild<QLabel*>(objekt->objectName() + "_Natpis"))
                natpis->setGeometry(2, objekt->height() - 18, objekt->width() - 4, 16);
        }
        return false;
    case QEvent::MouseButtonDblClick:
        framework::Guard([&] { KontrolaDblClick(objekt); });
        return true;
    default:
        return TfrmRegistarPOS::eventFilter(o, e);
    }
}

} // namespace pos::postavke
