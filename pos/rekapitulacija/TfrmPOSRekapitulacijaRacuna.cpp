/*
 * Builds the recapitulation dialog, loads the receipts that match its conditions and shows the
 * totals of what is ticked. The constructor settles the till, its unit and the default document
 * kind, then runs DohvatiRacune, which replaces racuni_ and the tree together. Tree nodes carry
 * indexes into racuni_, so neither may change order or length without the other. Ticks go from the
 * tree into racuni_, and the totals are computed from racuni_ alone.
 */
#include "pos/rekapitulacija/TfrmPOSRekapitulacijaRacuna.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace pos::rekapitulacija {

namespace {

// The statement must return columns named ID and Naziv: the name is shown and the key is kept as
// item data, which DohvatiRacune reads back. With prazan an empty first row with an empty key is
// added.
void napuniRekapitulaciju(ado::TADOConnection& conn, QComboBox* cb, const QString& sql, bool prazan) {
    if (prazan)
        cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cb->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
}

// Finds a row by its key, ignoring braces and letter case, so {AB12} matches ab12. An empty id or
// one not in the list gives -1, which the callers raise to 0, the first row.
int indeksRekapitulacije(const QComboBox* cb, const QString& id) {
    const auto bez = [](QString s) { return s.remove('{').remove('}').toLower(); };
    for (int i = 0; i < cb->count(); ++i)
        if (!id.isEmpty() && bez(cb->itemData(i).toString()) == bez(id))
            return i;
    return -1;
}

// Thousands separators are taken out, so 1234.5 reads 1234,50 where the decimal sign is a comma.
QString iznosRekapitulacije(rtl::Currency c) {
    return QLocale().toString(c.toDouble(), 'f', 2).remove(QLocale().groupSeparator());
}

} // namespace

TfrmPOSRekapitulacijaRacuna::TfrmPOSRekapitulacijaRacuna(QWidget* owner, ado::TADOConnection& conn,
                                                         const QString& RadnaOrganizacijaID,
                                                         const QString& blagID)
    : QDialog(owner), conn_(conn), ro_(RadnaOrganizacijaID), blagID_(blagID) {
    setObjectName(QStringLiteral("frmPOSRekapitulacijaRacuna"));
    setWindowTitle(QStringLiteral("POS blagajna - Rekapitulacija računa"));
    const QString ro = funkcije::KljucLiteral(ro_);
    cbBlagajna = new QComboBox(this);
    cbPoslovnaJedinica = new QComboBox(this);
    cbDokument = new QComboBox(this);
    cbPartner = new QComboBox(this);
    // Till and unit are shown but can't be changed here; DohvatiRacune takes them from blagID_ and
    // pjID_, not from the boxes.
    cbBlagajna->setEnabled(false);
    cbPoslovnaJedinica->setEnabled(false);
    napuniRekapitulaciju(
        conn_, cbBlagajna,
        "SELECT ID, CAST(Oznaka AS text) || ' ' || COALESCE(Naziv, '') AS Naziv FROM POSBlagajnaBlagajne "
        "WHERE RadnaOrganizacijaID = " +
            ro + " ORDER BY Oznaka, Naziv",
        false);
    cbBlagajna->setCurrentIndex(std::max(0, indeksRekapitulacije(cbBlagajna, blagID_)));
    // The choice may have fallen back to the first till, so the key is read back from the box;
    // otherwise the unit and the receipts would be looked up for a till other than the one shown.
    blagID_ = cbBlagajna->currentData().toString();
    QString dokID;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT PoslovnaJedinicaID, DefDokumentFakturiranjaID FROM POSBlagajnaBlagajne WHERE ID = " +
            funkcije::KljucLiteral(blagID_));
        q.Open();
        if (!q.Eof()) {
            pjID_ = q.FieldByName("PoslovnaJedinicaID").AsString();
            dokID = q.FieldByName("DefDokumentFakturiranjaID").AsString();
        }
    }
    napuniRekapitulaciju(conn_, cbPoslovnaJedinica,
                         "SELECT ID, COALESCE(Oznaka, '') || ' ' || COALESCE(Naziv, '') AS Naziv FROM "
                         "FakturiranjePoslovneJedinice WHERE ID = " +
                             funkcije::KljucLiteral(pjID_),
                         false);
    // The till's default kind is also asked for by key, so that it can be listed even if it isn't
    // marked for POS; the preselection below depends on finding it.
    napuniRekapitulaciju(
        conn_, cbDokument,
        "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID "
        "= d.KlasaID WHERE (d.PrikazUPOSBlagajni = 1 AND d.Izlazni = 1) OR d.Naziv = 'Ponude' OR d.ID = " +
            funkcije::KljucLiteral(dokID) + " ORDER BY d.Naziv",
        false);
    cbDokument->setCurrentIndex(std::max(0, indeksRekapitulacije(cbDokument, dokID)));
    // The empty row comes first and is thus the initial choice, which leaves the buyer out of the
    // conditions.
    napuniRekapitulaciju(conn_, cbPartner, "SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1",
                         true);
    dtpOd = new QDateEdit(QDate::currentDate(), this);
    dtpDo = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* d : {dtpOd, dtpDo}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }

    gbFilter = new QGroupBox(QStringLiteral("Uvjeti za ispis izdanog POS računa:"), this);
    auto* gf = new QGridLayout(gbFilter);
    gf->addWidget(new QLabel(QStringLiteral("Blagajna:"), gbFilter), 0, 0);
    gf->addWidget(cbBlagajna, 0, 1, 1, 3);
    gf->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), gbFilter), 1, 0);
    gf->addWidget(cbPoslovnaJedinica, 1, 1, 1, 3);
    gf->addWidget(new QLabel(QStringLiteral("Dokument:"), gbFilter), 2, 0);
    gf->addWidget(cbDokument, 2, 1, 1, 3);
    gf->addWidget(new QLabel(QStringLiteral("Partner:"), gbFilter), 3, 0);
    gf->addWidget(cbPartner, 3, 1, 1, 3);
    gf->addWidget(dtpOd, 4, 1);
    gf->addWidget(dtpDo, 4, 2);
    auto* gumbiDatuma = new QHBoxLayout;
    static const struct {
        char slovo;
        const char* savjet;
    } kGumbiDatuma[] = {{'D', "Današnji datum"},
                        {'J', "Jučerašnji datum"},
                        {'T', "Cijela tekuća godina"},
                        {'P', "Prošla godina"},
                        {'M', "Prošli mjesec"}};
    for (const auto& gd : kGumbiDatuma) {
        auto* b = new QPushButton(QString(QChar::fromLatin1(gd.slovo)), gbFilter);
        b->setToolTip(QString::fromUtf8(gd.savjet));
        gumbiDatuma->addWidget(b);
        const QChar slovo = QChar::fromLatin1(gd.slovo);
        // The letter is captured by value because the handler outlives the loop. A click only
        // moves the two dates; the receipts are read again on btnPrikazi.
        connect(b, &QPushButton::clicked, this, [this, slovo] {
            QDate od, doD;
            if (DatumiGumbaRekapitulacije(slovo, QDate::currentDate(), od, doD)) {
                dtpOd->setDate(od);
                dtpDo->setDate(doD);
            }
        });
    }
    gf->addLayout(gumbiDatuma, 5, 1, 1, 3);
    btnPrikazi = new QPushButton(QStringLiteral("Prikaži"), gbFilter);
    gf->addWidget(btnPrikazi, 6, 3);
    gbFilter->hide();

    gbRacuni = new QGroupBox(QStringLiteral("IZDANI RAČUNI:"), this);
    tvRacuni = new QTreeWidget(gbRacuni);
    tvRacuni->setHeaderHidden(true);
    lblUkupno = new QLabel(gbRacuni);
    lblStavke = new QLabel(gbRacuni);
    lblRazlika = new QLabel(gbRacuni);
    btnOznaciSve = new QPushButton(QStringLiteral("Označi sve"), gbRacuni);
    btnOdznaciSve = new QPushButton(QStringLiteral("Odznači sve"), gbRacuni);
    auto* vr = new QVBoxLayout(gbRacuni);
    vr->addWidget(tvRacuni);
    auto* zbroj = new QGridLayout;
    zbroj->addWidget(new QLabel(QStringLiteral("Ukupno:"), gbRacuni), 0, 0);
    zbroj->addWidget(lblUkupno, 0, 1);
    zbroj->addWidget(new QLabel(QStringLiteral("Stavke:"), gbRacuni), 1, 0);
    zbroj->addWidget(lblStavke, 1, 1);
    zbroj->addWidget(new QLabel(QStringLiteral("Razlika:"), gbRacuni), 2, 0);
    zbroj->addWidget(lblRazlika, 2, 1);
    zbroj->addWidget(btnOznaciSve, 0, 2);
    zbroj->addWidget(btnOdznaciSve, 1, 2);
    vr->addLayout(zbroj);

    btnFilter = new QPushButton(QStringLiteral("Filter"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    auto* dno = new QHBoxLayout;
    dno->addWidget(btnFilter);
    dno->addStretch();
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnOdustani);
    auto* v = new QVBoxLayout(this);
    v->addWidget(gbFilter);
    v->addWidget(gbRacuni, 1);
    v->addLayout(dno);

    connect(btnFilter, &QPushButton::clicked, this, [this] { gbFilter->setVisible(!gbFilter->isVisible()); });
    connect(btnPrikazi, &QPushButton::clicked, this, [this] {
        // An exception must not leave a Qt slot, so the read runs inside Guard.
        framework::Guard([this] {
            gbFilter->hide();
            DohvatiRacune();
        });
    });
    connect(btnOznaciSve, &QPushButton::clicked, this, [this] { OznaciSve(true); });
    connect(btnOdznaciSve, &QPushButton::clicked, this, [this] { OznaciSve(false); });
    // itemChanged is emitted for changes made by code as well as by the user, so the methods that
    // alter nodes block it first.
    connect(tvRacuni, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) { promjenaOznake(i); });
    // Accepting writes nothing: the ticks stay in racuni_ for the caller to read through racuni().
    connect(btnPotvrdi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnOdustani, &QPushButton::clicked, this, [this] {
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Rekapitulacija računa"),
                                  QStringLiteral("Izlaz iz rekapitulacije računa"), {});
        reject();
    });
    // Runs while eventiAktivni is still false, so opening the dialog on a day without receipts
    // shows no message.
    DohvatiRacune();
    eventiAktivni = true;
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Rekapitulacija računa"),
                              QStringLiteral("Pristup"), {});
}

void TfrmPOSRekapitulacijaRacuna::DohvatiRacune() {
    UvjetiRekapitulacije u;
    u.RadnaOrganizacijaID = ro_;
    u.PoslovnaJedinicaID = pjID_;
    u.DokumentFakturiranjaID = cbDokument->currentData().toString();
    u.BlagajnaID = blagID_;
    u.PoslovniPartnerID = cbPartner->currentData().toString();
    u.OdDatuma = dtpOd->date();
    u.DoDatuma = dtpDo->date();
    // The circular busy window while the receipts are read and the tree is built, one step of
    // its twelve per receipt.
    auto napredak = std::make_unique<framework::TfrmProgressKruzni>(this);
    napredak->setWindowTitle(QString::fromUtf8("Dohvat računa"));
    napredak->labPoruka->setText(QStringLiteral("Dohvat u tijeku..."));
    // Read into a local list, so an exception here leaves racuni_ and the tree as they were, and
    // unique_ptr removes the busy window.
    QList<RacunRekapitulacije> novi = DohvatiRacuneRekapitulacije(conn_, u);
    // Finding nothing leaves the earlier list, ticks and totals in place. The busy window goes
    // before the message so that the two are not open together.
    if (novi.isEmpty()) {
        napredak.reset();
        if (eventiAktivni)
            framework::ShowMessage(QStringLiteral("Ne postoje računi pod zadanim uvjetima."));
        return;
    }
    racuni_ = novi;
    // Setting flags, check state or data on a node emits itemChanged. Without the block
    // promjenaOznake would run on half-built nodes, whose missing indexes read as 0 and 0, and
    // would write to the first item of the first receipt.
    const QSignalBlocker tiho(tvRacuni);
    tvRacuni->clear();
    for (int i = 0; i < racuni_.size(); ++i) {
        auto* cvor = new QTreeWidgetItem(tvRacuni, {racuni_[i].tekst()});
        cvor->setFlags(cvor->flags() | Qt::ItemIsUserCheckable);
        cvor->setCheckState(0, Qt::Unchecked);
        // UserRole holds the receipt's index in racuni_ and UserRole + 1 the item's index in
        // stavke; -1 there marks the node of a receipt. promjenaOznake relies on both.
        cvor->setData(0, Qt::UserRole, i);
        cvor->setData(0, Qt::UserRole + 1, -1);
        for (int j = 0; j < racuni_[i].stavke.size(); ++j) {
            auto* dijete = new QTreeWidgetItem(cvor, {racuni_[i].stavke[j].tekst()});
            dijete->setFlags(dijete->flags() | Qt::ItemIsUserCheckable);
            dijete->setCheckState(0, Qt::Unchecked);
            dijete->setData(0, Qt::UserRole, i);
            dijete->setData(0, Qt::UserRole + 1, j);
        }
        napredak->Indikator->setPosition(i % 12 + 1);
    }
    tvRacuni->expandAll();
    napredak.reset();
    IzracunajTreeViewRacuniUkupno();
}

void TfrmPOSRekapitulacijaRacuna::promjenaOznake(QTreeWidgetItem* cvor) {
    const int i = cvor->data(0, Qt::UserRole).toInt();
    const int j = cvor->data(0, Qt::UserRole + 1).toInt();
    const bool da = cvor->checkState(0) == Qt::Checked;
    // Ticking the children below would otherwise call this method again for each child whose state
    // changes.
    const QSignalBlocker tiho(tvRacuni);
    if (j < 0) {
        racuni_[i].oznaci(da);
        for (int k = 0; k < cvor->childCount(); ++k)
            cvor->child(k)->setCheckState(0, da ? Qt::Checked : Qt::Unchecked);
        cvor->setExpanded(da);
    } else {
        // The receipt's own tick is left alone, so unticking one item shows up as a difference: a
        // ticked receipt of 15.50 without its 5.50 item gives 15.50, 10.00 and 5.50.
        racuni_[i].stavke[j].oznacena = da;
    }
    IzracunajTreeViewRacuniUkupno();
}

// With signals blocked promjenaOznake doesn't run, so the tree and racuni_ are set one after the
// other and must get the same value. The totals are then worked out once.
void TfrmPOSRekapitulacijaRacuna::OznaciSve(bool da) {
    const QSignalBlocker tiho(tvRacuni);
    for (int i = 0; i < tvRacuni->topLevelItemCount(); ++i) {
        QTreeWidgetItem* cvor = tvRacuni->topLevelItem(i);
        cvor->setCheckState(0, da ? Qt::Checked : Qt::Unchecked);
        for (int k = 0; k < cvor->childCount(); ++k)
            cvor->child(k)->setCheckState(0, da ? Qt::Checked : Qt::Unchecked);
    }
    for (RacunRekapitulacije& r : racuni_)
        r.oznaci(da);
    da ? tvRacuni->expandAll() : tvRacuni->collapseAll();
    IzracunajTreeViewRacuniUkupno();
}

// Reads racuni_ and never the tree, so it must be called after the ticks are stored there.
void TfrmPOSRekapitulacijaRacuna::IzracunajTreeViewRacuniUkupno() {
    const UkupnoRekapitulacije u = IzracunajUkupno(racuni_);
    lblUkupno->setText(iznosRekapitulacije(u.racuni));
    lblStavke->setText(iznosRekapitulacije(u.stavke));
    lblRazlika->setText(iznosRekapitulacije(u.razlika));
}

} // namespace pos::rekapitulacija
