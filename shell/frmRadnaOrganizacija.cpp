#include "shell/frmRadnaOrganizacija.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "shell/CommonRights.h"
#include "shell/MdiRegistry.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/VidljivostKartica.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace shell {

namespace {

const char kNijeOvlasten[] = "Niste ovlašteni za ažuriranje poslovnih subjekata.";

enum Uloga { NazivUloga = Qt::UserRole + 1, Naziv1Uloga, IkonaUloga, IdUloga };

// Two lines per entity (name, then the second name line in a lighter colour), the icon at
// the left, the user's default entity in bold.
class StavkaSubjekta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool odabran = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, odabran ? option.palette.highlight() : option.palette.base());
        QFont f = option.font;
        const QString def = dmMain && dmMain->qPostavke.Active() && !dmMain->qPostavke.IsEmpty()
                                ? dmMain->qPostavke.FieldByName("DefaultRadnaOrganizacijaID").AsString()
                                : QString();
        f.setBold(!def.isEmpty() && def == index.data(IdUloga).toString());
        const QString ikona = PutanjaPrograma() + "ikone/" + index.data(IkonaUloga).toString();
        if (!index.data(IkonaUloga).toString().isEmpty() && QFileInfo::exists(ikona))
            p->drawPixmap(QRect(r.left() + 1, r.top() + 1, 32, 32), QPixmap(ikona));
        f.setPointSize(10);
        p->setFont(f);
        p->setPen(odabran ? option.palette.highlightedText().color() : option.palette.text().color());
        p->drawText(QRect(r.left() + 40, r.top() + 3, r.width() - 40, 16), Qt::AlignLeft | Qt::AlignTop,
                    index.data(NazivUloga).toString());
        f.setPointSize(8);
        f.setBold(false);
        p->setFont(f);
        p->setPen(odabran ? QColor(Qt::lightGray) : QColor(Qt::gray));
        p->drawText(QRect(r.left() + 40, r.top() + 18, r.width() - 40, 14), Qt::AlignLeft | Qt::AlignTop,
                    index.data(Naziv1Uloga).toString());
        // The item with the keyboard focus has a dotted frame, so the arrow keys can be followed.
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(odabran ? option.palette.highlightedText().color() : option.palette.text().color(),
                           1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(r.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), 34);
    }
};

} // namespace

TfrmRadnaOrganizacija::TfrmRadnaOrganizacija(QWidget* owner) : QDialog(owner) {
    setObjectName("frmRadnaOrganizacija");
    setWindowTitle("Izbor poslovnog subjekta");
    resize(469, 522);
    auto* grid = new QGridLayout(this);
    cbStatusi = new QComboBox(this);
    cbStatusi->setObjectName("cbStatusi");
    cbOblici = new QComboBox(this);
    cbOblici->setObjectName("cbOblici");
    grid->addWidget(cbStatusi, 0, 0, 1, 2);
    grid->addWidget(cbOblici, 0, 2, 1, 3);
    grid->addWidget(new QLabel("Poslovni subjekt:", this), 1, 0);
    edtPretrazivanje = new QLineEdit(this);
    edtPretrazivanje->setObjectName("edtPretrazivanje");
    grid->addWidget(edtPretrazivanje, 1, 1, 1, 4);
    lstRadneOrganizacije = new QListWidget(this);
    lstRadneOrganizacije->setObjectName("lstRadneOrganizacije");
    lstRadneOrganizacije->setItemDelegate(new StavkaSubjekta(lstRadneOrganizacije));
    lstRadneOrganizacije->setUniformItemSizes(true);
    grid->addWidget(lstRadneOrganizacije, 2, 0, 1, 5);
    btnAzuriranje = new QPushButton(QString::fromUtf8("Ažuriranje"), this);
    btnDefault = new QPushButton("&Pretpost.", this);
    btnDefault->setToolTip("Pretpostavljeni poslovni subjekt");
    btnDefault->setEnabled(false);
    btnUvezi = new QPushButton("Uvezi", this);
    btnUvezi->hide();
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setEnabled(false);
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton("&Odustani", this);
    grid->addWidget(btnAzuriranje, 3, 0);
    grid->addWidget(btnDefault, 3, 1);
    grid->addWidget(btnUvezi, 3, 2);
    grid->addWidget(btnPotvrdi, 3, 3);
    grid->addWidget(btnOdustani, 3, 4);

    connect(lstRadneOrganizacije, &QListWidget::itemSelectionChanged, this, [this] { odabirPromijenjen(); });
    framework::On(lstRadneOrganizacije, &QListWidget::itemDoubleClicked, this, [this] { btnPotvrdiClick(); });
    auto filterPromijenjen = [this] {
        PopuniListu();
        btnPotvrdi->setEnabled(false);
        btnDefault->setEnabled(false);
    };
    connect(cbStatusi, &QComboBox::activated, this,
            [filterPromijenjen] { framework::Guard(filterPromijenjen); });
    connect(cbOblici, &QComboBox::activated, this,
            [filterPromijenjen] { framework::Guard(filterPromijenjen); });
    connect(edtPretrazivanje, &QLineEdit::textEdited, this,
            [this](const QString& t) { framework::Guard([this, t] { PostaviFilter(t); }); });
    framework::On(btnDefault, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
    framework::On(btnAzuriranje, &QPushButton::clicked, this, [this] { btnAzuriranjeClick(); });
    framework::On(btnUvezi, &QPushButton::clicked, this, [this] { btnUveziClick(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmRadnaOrganizacija::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

void TfrmRadnaOrganizacija::FormShow() {
    prikazan_ = true;
    // The workstation's display scale enlarges the dialog; its font is set below.
    if (PostotakPrikaza > 0)
        resize(size() * PostotakPrikaza / 100);
    ado::TADOQuery& ro = dmMain->qRadneOrganizacije;
    trenutnaROID = ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
    QFont f = font();
    f.setPointSize(VelicinaSlova + 2);
    setFont(f);
    cbStatusi->clear();
    cbStatusi->addItems({"Aktivni", "Neaktivni", "Svi statusi"});
    cbStatusi->setCurrentIndex(0);
    cbOblici->clear();
    cbOblici->addItems({"Pravne osobe", "Neprofitne organizacije", "Obrti", "Svi oblici"});
    cbOblici->setCurrentIndex(3);
    if (dmMain->qPostavke.Active() && !dmMain->qPostavke.IsEmpty()) {
        const int i = cbOblici->findText(
            dmMain->qPostavke.FieldByName("InicijalnaPozicijaKodIzboraRadneOrganizacije").AsString(),
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            cbOblici->setCurrentIndex(i);
    }
    ro.SetFilter(QString());
    ro.SetFiltered(false);
    PopuniListu();
    // The entities' register is offered to the users who may maintain the entities, by the
    // same right as the ribbon's "Poslovni subjekti".
    const bool azuriranje = smijeAzurirati();
    btnAzuriranje->setEnabled(azuriranje);
    btnAzuriranje->setToolTip(azuriranje ? QString() : QString::fromUtf8(kNijeOvlasten));
    if (trenutnaROID.isEmpty()) {
        btnUvezi->show();
        // The import comes with the till's data module; until it is there the button says so.
        const bool uvoz = framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmPOSUvozPodataka"));
        btnUvezi->setEnabled(uvoz);
        btnUvezi->setToolTip(uvoz ? QStringLiteral("Uvoz podataka s poslužitelja u praznu bazu blagajne")
                                  : QStringLiteral("Nedostupno. Modul „POS blagajna“ (uvoz podataka) još "
                                                   "nije instaliran."));
    }
    edtPretrazivanje->setFocus();
}

void TfrmRadnaOrganizacija::PopuniListu() {
    ado::TADOQuery& ro = dmMain->qRadneOrganizacije;
    try {
        ro.Close();
        ro.Open();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Nije uspjelo otvaranje tablice RadneOrganizacije.\r\n" + e.message());
        framework::Abort();
    }
    lstRadneOrganizacije->clear();
    const QString status = cbStatusi->currentText();
    const QString oblik = cbOblici->currentText();
    for (ro.First(); !ro.Eof(); ro.Next()) {
        const bool neaktivan = ro.FieldByName("Neaktivan").AsBoolean();
        const bool pravna = ro.FieldByName("PravnaOsoba").AsBoolean();
        const QString oblikRO = ro.FieldByName("OblikRadneOrganizacije").AsString();
        const bool statusOk = status == "Svi statusi" || (status == "Aktivni" && !neaktivan) ||
                              (status == "Neaktivni" && neaktivan) || status.isEmpty();
        const bool oblikOk = oblik == "Svi oblici" || oblik.isEmpty() ||
                             (oblik == "Pravne osobe" && pravna) ||
                             (oblik == "Neprofitne organizacije" && oblikRO == "Neprofitna organizacija") ||
                             (oblik == "Obrti" && !pravna && oblikRO == "Obrt");
        if (!statusOk || !oblikOk)
            continue;
        auto* item = new QListWidgetItem(ro.FieldByName("ID").AsString());
        item->setData(IdUloga, ro.FieldByName("ID").AsString());
        item->setData(NazivUloga, ro.FieldByName("Naziv").AsString());
        item->setData(Naziv1Uloga, ro.FieldByName("Naziv1").AsString());
        item->setData(IkonaUloga, ro.FieldByName("Ikona").AsString());
        item->setSizeHint(QSize(0, 34));
        lstRadneOrganizacije->addItem(item);
    }
}

void TfrmRadnaOrganizacija::PostaviFilter(const QString& tekst) {
    ado::TADOQuery& ro = dmMain->qRadneOrganizacije;
    if (tekst.trimmed().isEmpty()) {
        ro.SetFilter(QString());
        ro.SetFiltered(false);
    } else {
        QString t = tekst;
        const int posto = t.indexOf('%');
        if (posto > 0)
            t.truncate(posto);
        const QString uzorak = "%" + t + "%";
        ro.SetFilter(" Naziv LIKE '" + QString(uzorak).replace('\'', "''") + "'");
        ro.SetFiltered(true);
    }
    PopuniListu();
}

QString TfrmRadnaOrganizacija::idStavke(int index) const {
    QListWidgetItem* item = lstRadneOrganizacije->item(index);
    return item ? item->data(IdUloga).toString() : QString();
}

bool TfrmRadnaOrganizacija::odaberi(const QString& id) {
    for (int i = 0; i < lstRadneOrganizacije->count(); ++i)
        if (idStavke(i) == id) {
            lstRadneOrganizacije->setCurrentRow(i);
            return true;
        }
    return false;
}

void TfrmRadnaOrganizacija::odabirPromijenjen() {
    const bool ima =
        lstRadneOrganizacije->currentRow() >= 0 && !lstRadneOrganizacije->selectedItems().isEmpty();
    btnPotvrdi->setEnabled(ima);
    btnDefault->setEnabled(ima);
}

void TfrmRadnaOrganizacija::btnDefaultClick() {
    const int index = lstRadneOrganizacije->currentRow();
    if (index < 0)
        return;
    const QString id = IDSKrajaTeksta(lstRadneOrganizacije->item(index)->text());
    ado::TADOQuery& p = dmMain->qPostavke;
    try {
        p.Edit();
        ado::TField& def = p.FieldByName("DefaultRadnaOrganizacijaID");
        if (def.AsString() != id)
            def.SetAsString(id);
        else
            def.Clear();
        p.Post();
    } catch (const ado::EDatabaseError& e) {
        if (ado::InEditModes(p.State()))
            p.Cancel();
        framework::ShowMessage(
            QString::fromUtf8("Nije uspjelo ažuriranje pretpostavljene radne organizacije u "
                              "tablici Postavke.\r\n") +
            e.message());
        framework::Abort();
    }
    PopuniListu();
    lstRadneOrganizacije->setCurrentRow(index);
}

bool TfrmRadnaOrganizacija::smijeAzurirati() {
    return dmMain && dmMain->posebnoPravo(QStringLiteral("RadneOrganizacije"));
}

void TfrmRadnaOrganizacija::btnAzuriranjeClick() {
    if (!smijeAzurirati()) {
        framework::WarningBox(QString::fromUtf8(kNijeOvlasten));
        return;
    }
    const QVariant broj = dmMain->connMain.ExecuteScalar("SELECT COUNT(*) FROM RadneOrganizacije");
    if (broj.toInt() == 0) {
        try {
            dmMain->connMain.Execute("INSERT INTO RadneOrganizacije (Naziv, Naziv1) VALUES ('NOVA','NOVA') ");
        } catch (const ado::EDatabaseError&) {
        }
        PopuniListu();
    }
    // The register frees itself when closed; the guard sees that.
    if (QPointer<QWidget> w = framework::FormRegistry::instance().create("TfrmRadneOrganizacije", this, {})) {
        if (auto* dlg = qobject_cast<QDialog*>(w.data()))
            framework::ShowModal(*dlg);
        delete w.data();
    }
    PopuniListu();
    btnPotvrdi->setEnabled(false);
    btnDefault->setEnabled(false);
}

void TfrmRadnaOrganizacija::btnUveziClick() {
    framework::FormArgs args;
    args.nazivNacina = "VrstaUvoza";
    args.vrijednostNacina = "naPOSprazna";
    if (QWidget* w = framework::FormRegistry::instance().create("TfrmPOSUvozPodataka", this, args)) {
        if (auto* dlg = qobject_cast<QDialog*>(w))
            framework::ShowModal(*dlg);
        delete w;
    }
    try {
        dmMain->qRadneOrganizacije.Requery();
        if (!dmMain->qRadneOrganizacije.IsEmpty())
            trenutnaROID = dmMain->qRadneOrganizacije.FieldByName("ID").AsString();
    } catch (const std::exception&) {
    }
    PopuniListu();
    btnPotvrdi->setEnabled(false);
    btnDefault->setEnabled(false);
}

void TfrmRadnaOrganizacija::btnPotvrdiClick() {
    const int index = lstRadneOrganizacije->currentRow();
    if (index < 0)
        return;
    const QString id = idStavke(index);
    // A refused access password leaves the choice open.
    if (!uslugePoslovnogSubjekta().ProvjeriLozinkuPoslovnogSubjekta(id))
        return;
    if (frmMain) {
        const QList<QMdiSubWindow*> children = frmMain->mdiArea->subWindowList();
        for (QMdiSubWindow* sub : children)
            sub->close();
    }
    ado::TADOQuery& ro = dmMain->qRadneOrganizacije;
    ro.Locate("ID", id);
    if (frmMain)
        frmMain->postaviPanel(1, "Poslovni subjekt: " + ro.FieldByName("Naziv").AsString());
    if (JeUdaljenaSesija()) {
        const QString klijent = NazivRDPKlijenta();
        if (!dmMain->qRemoteDesktopKlijenti.Locate("Naziv", klijent)) {
            framework::ShowMessage("Remote Desktop klijent [" + klijent +
                                   "] nije registriran za rad u Welmou.");
            if (dmMain->korisnikBaze() != "dbo") {
                ZavrsiProgram();
                reject();
                return;
            }
        }
    }
    PostaviVidljivostKartica();
    accept();
}

void TfrmRadnaOrganizacija::done(int r) {
    if (r != QDialog::Accepted && !trenutnaROID.isEmpty()) {
        try {
            dmMain->qRadneOrganizacije.Locate("ID", trenutnaROID);
        } catch (const std::exception&) {
        }
    }
    QDialog::done(r);
}

} // namespace shell
