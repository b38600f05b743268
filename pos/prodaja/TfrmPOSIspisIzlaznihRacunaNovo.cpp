#include "pos/prodaja/TfrmPOSIspisIzlaznihRacunaNovo.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/IspisRacuna.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "pos/prodaja/IspisIzlaznihRacuna.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pos::prodaja {

namespace {
const char kModulIspisaKopije[] = "POS blagajna";

QTableWidgetItem* celijaBroja(double x, int decimala = 2) {
    auto* i = new QTableWidgetItem(shell::FormatirajIznos(static_cast<long double>(x), decimala));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}
} // namespace

TfrmPOSIspisIzlaznihRacunaNovo::TfrmPOSIspisIzlaznihRacunaNovo(QWidget* owner, ado::TADOConnection& conn,
                                                               const QString& blagajnaID,
                                                               const QString& radnaOrganizacijaID)
    : QDialog(owner), blagID(blagajnaID), conn_(conn), radnaOrganizacijaID_(radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPOSIspisIzlaznihRacunaNovo"));
    setWindowTitle(QString::fromUtf8("POS blagajna - Ispis izlaznih računa"));
    auto* glavni = new QVBoxLayout(this);

    auto* uvjeti = new QGroupBox(QString::fromUtf8("Uvjeti za ispis izdanog POS računa:"), this);
    auto* u = new QVBoxLayout(uvjeti);
    auto* red1 = new QHBoxLayout;
    lePoslovnaJedinica = new QLineEdit(uvjeti);
    lePoslovnaJedinica->setReadOnly(true);
    lePOSBlagajna = new QLineEdit(uvjeti);
    lePOSBlagajna->setReadOnly(true);
    red1->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), uvjeti));
    red1->addWidget(lePoslovnaJedinica);
    red1->addWidget(new QLabel(QStringLiteral("POS blagajna:"), uvjeti));
    red1->addWidget(lePOSBlagajna);
    u->addLayout(red1);
    auto* red2 = new QHBoxLayout;
    cbDokument = new QComboBox(uvjeti);
    red2->addWidget(new QLabel(QStringLiteral("Dokument:"), uvjeti));
    red2->addWidget(cbDokument, 1);
    u->addLayout(red2);
    auto* red3 = new QHBoxLayout;
    dtpOdDatuma = new QDateEdit(uvjeti);
    dtpDoDatuma = new QDateEdit(uvjeti);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    red3->addWidget(new QLabel(QStringLiteral("Od datuma:"), uvjeti));
    red3->addWidget(dtpOdDatuma);
    red3->addWidget(new QLabel(QStringLiteral("do "), uvjeti));
    red3->addWidget(dtpDoDatuma);
    for (const char* g : {"D", "J", "G", "T", "P", "M", "Z"}) {
        auto* b = new QPushButton(QString::fromLatin1(g), uvjeti);
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(g));
        b->setFixedWidth(28);
        const QChar c = QChar::fromLatin1(g[0]);
        connect(b, &QPushButton::clicked, this, [this, c] { gumbDatuma(c); });
        red3->addWidget(b);
    }
    btnPrikazi = new QPushButton(QString::fromUtf8("Prikaži"), uvjeti);
    red3->addWidget(btnPrikazi);
    u->addLayout(red3);
    auto* red4 = new QHBoxLayout;
    cbPartner = new QComboBox(uvjeti);
    red4->addWidget(new QLabel(QStringLiteral("Poslovni partner:"), uvjeti));
    red4->addWidget(cbPartner, 1);
    u->addLayout(red4);
    glavni->addWidget(uvjeti);

    auto* izdani = new QGroupBox(QString::fromUtf8("IZDANI RAČUNI:"), this);
    auto* iz = new QVBoxLayout(izdani);
    labRacun = new QLabel(izdani);
    iz->addWidget(labRacun);
    auto* kartice = new QTabWidget(izdani);
    grdZaglavlja = new QTableWidget(0, 7, kartice);
    grdZaglavlja->setHorizontalHeaderLabels({QStringLiteral("Datum izdavanja"), QStringLiteral("Broj"),
                                             QStringLiteral("Ukupno"), QStringLiteral("Gotovina"),
                                             QStringLiteral("Kartice"), QStringLiteral("Naziv kartice"),
                                             QStringLiteral("Poslovni partner")});
    grdStavke = new QTableWidget(0, 5, kartice);
    grdStavke->setHorizontalHeaderLabels({QStringLiteral("Rbr"), QStringLiteral("Naziv"),
                                          QString::fromUtf8("Količina"), QStringLiteral("Cijena"),
                                          QStringLiteral("Iznos")});
    for (QTableWidget* t : {grdZaglavlja, grdStavke}) {
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
    }
    labKupac = new QLabel(kartice);
    labKupac->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    kartice->addTab(grdZaglavlja, QStringLiteral("Zaglavlje"));
    kartice->addTab(grdStavke, QStringLiteral("Stavke"));
    kartice->addTab(labKupac, QStringLiteral("Poslovni partner"));
    kartice->setTabEnabled(2, false);
    iz->addWidget(kartice);
    glavni->addWidget(izdani, 1);

    auto* vrsta = new QGroupBox(QStringLiteral("Vrsta ispisa:"), this);
    auto* v = new QHBoxLayout(vrsta);
    rbMonitor = new QRadioButton(QString::fromUtf8("Prikaži pregled na monitor"), vrsta);
    rbPOSPisac = new QRadioButton(QString::fromUtf8("Ispiši na POS pisač"), vrsta);
    rbPOSPisac->setChecked(true);
    v->addWidget(rbMonitor);
    v->addWidget(rbPOSPisac);
    glavni->addWidget(vrsta);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);

    // The till, its unit and its default document kind.
    const BlagajnaIspisaKopije b = UcitajBlagajnuIspisaKopije(conn_, blagID);
    QString defDok;
    if (b.nadena) {
        lePOSBlagajna->setText(b.blagajna.Oznaka + QLatin1Char(' ') + b.blagajna.Naziv);
        pjID = b.jedinica.ID;
        lePoslovnaJedinica->setText(b.jedinica.Oznaka + QLatin1Char(' ') + b.jedinica.Naziv);
        defDok = b.DefDokumentFakturiranjaID;
    }
    for (const IzborIspisaIzlaznih& v : VrsteKopijaZaIspis(conn_, defDok))
        cbDokument->addItem(v.Naziv, v.ID);
    const int i = cbDokument->findData(defDok, Qt::UserRole, Qt::MatchFixedString);
    cbDokument->setCurrentIndex(i >= 0 ? i : (cbDokument->count() ? 0 : -1));
    dokID = cbDokument->currentData().toString();
    cbPartner->addItem(QString(), QString());
    for (const IzborIspisaIzlaznih& p : PartneriKopijaZaIspis(conn_))
        cbPartner->addItem(p.Naziv, p.ID);
    const QDate danas = QDate::currentDate();
    knjizenjeOd_ = QDate(danas.year(), 1, 1);
    knjizenjeDo_ = QDate(danas.year(), 12, 31);
    dtpOdDatuma->setDate(danas);
    dtpDoDatuma->setDate(danas);

    connect(btnPrikazi, &QPushButton::clicked, this, [this] { osvjeziListu(); });
    connect(cbDokument, &QComboBox::currentIndexChanged, this, [this] {
        dokID = cbDokument->currentData().toString();
        osvjeziListu();
    });
    connect(grdZaglavlja, &QTableWidget::currentCellChanged, this, [this] { odabranRacun(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { potvrdi(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] {
        framework::UpisiAktivnost(QString::fromUtf8(kModulIspisaKopije),
                                  QString::fromUtf8("Ispis izlaznih računa"),
                                  QString::fromUtf8("Izlaz iz ispisa izlaznih računa"), QString());
        reject();
    });
    osvjeziListu();
    eventiAktivni_ = true;
    framework::UpisiAktivnost(QString::fromUtf8(kModulIspisaKopije), windowTitle(), QStringLiteral("Pristup"),
                              QString());
    resize(900, 650);
}

void TfrmPOSIspisIzlaznihRacunaNovo::gumbDatuma(QChar gumb) {
    if (gumb == QLatin1Char('Z')) {
        // The latest sales document date of the entity, of the unit and kind when they are set.
        const QDate d = ZadnjiDatumProdaje(conn_, radnaOrganizacijaID_, pjID, dokID);
        if (d.isValid()) {
            dtpOdDatuma->setDate(d);
            dtpDoDatuma->setDate(d);
        }
        return;
    }
    const auto [od, doDatuma] = DatumiGumba(gumb, QDate::currentDate(), knjizenjeOd_, knjizenjeDo_);
    if (!od.isValid())
        return;
    dtpOdDatuma->setDate(od);
    dtpDoDatuma->setDate(doDatuma);
}

void TfrmPOSIspisIzlaznihRacunaNovo::osvjeziListu() {
    UvjetiIzdanihRacuna u;
    u.radnaOrganizacijaID = radnaOrganizacijaID_;
    u.poslovnaJedinicaID = pjID;
    u.dokumentID = dokID;
    u.blagajnaID = blagID;
    u.od = dtpOdDatuma->date();
    u.doDatuma = dtpDoDatuma->date();
    u.partnerID = cbPartner->currentData().toString();
    try {
        racuni = DohvatiIzdaneRacune(conn_, u);
    } catch (const std::exception& e) {
        racuni.clear();
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
    const QSignalBlocker b(grdZaglavlja);
    grdZaglavlja->setRowCount(static_cast<int>(racuni.size()));
    for (int r = 0; r < static_cast<int>(racuni.size()); ++r) {
        const IzdaniRacun& x = racuni[static_cast<std::size_t>(r)];
        grdZaglavlja->setItem(r, 0,
                              new QTableWidgetItem(x.izdan.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
        grdZaglavlja->setItem(r, 1, new QTableWidgetItem(QString::number(x.broj)));
        grdZaglavlja->setItem(r, 2, celijaBroja(x.ukupno));
        grdZaglavlja->setItem(r, 3, celijaBroja(x.gotovina));
        grdZaglavlja->setItem(r, 4, celijaBroja(x.kartice));
        grdZaglavlja->setItem(r, 5, new QTableWidgetItem(x.kartica));
        grdZaglavlja->setItem(r, 6, new QTableWidgetItem(x.partner));
    }
    if (racuni.empty()) {
        labRacun->hide();
        grdStavke->setRowCount(0);
        labKupac->clear();
        if (eventiAktivni_)
            framework::ShowMessage(QString::fromUtf8("Ne postoje računi pod zadanim uvjetima."));
        return;
    }
    grdZaglavlja->setCurrentCell(0, 0);
    odabranRacun();
}

const IzdaniRacun* TfrmPOSIspisIzlaznihRacunaNovo::odabrani() const {
    const int r = grdZaglavlja->currentRow();
    return r >= 0 && r < static_cast<int>(racuni.size()) ? &racuni[static_cast<std::size_t>(r)] : nullptr;
}

void TfrmPOSIspisIzlaznihRacunaNovo::odabranRacun() {
    const IzdaniRacun* x = odabrani();
    if (!x)
        return;
    labRacun->setText(QString::fromUtf8("Račun ") + x->izdan.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                      QStringLiteral(" - ") + QString::number(x->broj) + QStringLiteral(": ") +
                      shell::FormatirajIznos(static_cast<long double>(x->ukupno), 2));
    labRacun->show();
    grdStavke->setRowCount(0);
    for (const StavkaKopijeRacuna& s : StavkeKopijeRacuna(conn_, x->id)) {
        const int r = grdStavke->rowCount();
        grdStavke->insertRow(r);
        grdStavke->setItem(r, 0, new QTableWidgetItem(s.redniBroj));
        grdStavke->setItem(r, 1, new QTableWidgetItem(s.naziv));
        grdStavke->setItem(r, 2, celijaBroja(s.kolicina, 3));
        grdStavke->setItem(r, 3, celijaBroja(s.cijena));
        grdStavke->setItem(r, 4, celijaBroja(s.iznos));
    }
    try {
        const KupacKopijeRacuna k = UcitajKupcaKopije(conn_, x->id);
        QString t;
        if (k.nadeno) {
            t = QStringLiteral("Poslovni partner: ") + k.partner;
            const std::pair<const char*, const QString*> oznake[] = {
                {"Naziv 1:", &k.Opis1}, {"Naziv 2:", &k.Opis2}, {"Adresa:", &k.Opis3},
                {"Mjesto:", &k.Opis6},  {"OIB:", &k.Opis4},     {"Opis:", &k.Opis5}};
            for (const auto& [oznaka, opis] : oznake)
                t += QLatin1Char('\n') + QString::fromLatin1(oznaka) + QLatin1Char(' ') + *opis;
        }
        labKupac->setText(t);
    } catch (const std::exception& e) {
        labKupac->clear();
        framework::ShowMessage(QString::fromUtf8("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

void TfrmPOSIspisIzlaznihRacunaNovo::potvrdi() {
    UslugeProdaje& u = uslugeProdaje();
    const IzdaniRacun* x = odabrani();
    const QString bezPrava = QStringLiteral("POSOnemoguciIspisKopijeRacuna");
    if (rbMonitor->isChecked()) {
        if (!framework::ProvjeriPravoModula(QString::fromUtf8(kModulIspisaKopije), QStringLiteral("Pregled"),
                                            true)) {
            framework::ShowMessage(QStringLiteral("Nemate pravo pregleda u POS blagajni"));
            return;
        }
        if (u.PravoKorisnika(bezPrava)) {
            framework::ShowMessage(QString::fromUtf8("Nemate pravo ispisa kopije računa u POS blagajni"));
            return;
        }
        if (!x) {
            framework::ShowMessage(QString::fromUtf8("- Ne postoje računi pod zadanim uvjetima."));
            return;
        }
        const QString email = FormirajPregledKopije(conn_, x->id);
        const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        // A till that prints its pages by an HTML variant prints the copy so, without the viewer.
        if (const int varijanta = funkcije::DohvatiVarijantuIspisaHtmlRacuna(conn_, x->id); varijanta > 0) {
            framework::Guard([] { framework::izvjestaj::RepClose(nullptr, false); });
            funkcije::IspisiHtmlRacunPoVarijanti(varijanta, env.indexPosPrintera, env.reportFile(false));
        } else if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false)) {
            v->FDefaultEmail = email;
            v->FIspisNaDefPrinter = true;
            v->FNeVracajPostavke =
                funkcije::DajNeVracajPostavkePrintera(conn_, QStringLiteral("A4"), env.oznakaA4Printera);
        }
        PrijaviIspisKopije(conn_, radnaOrganizacijaID_);
        accept();
        return;
    }
    // A receipt with buyer data prints without the authorisation.
    if (x && x->opis1.trimmed().isEmpty() && u.PravoKorisnika(bezPrava) &&
        !u.AutorizirajKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna = 0"),
                                QStringLiteral("Modul = 'POS blagajna'"),
                                QString::fromUtf8("Autorizacija korisnika za ispis kopije računa"),
                                QString::fromUtf8("Pravo ispisa kopije računa u POS blagajni")))
        return;
    const auto provjera = [](bool uvjet, const char* poruka, QWidget* w) {
        if (uvjet)
            return true;
        framework::ShowMessage(QString::fromUtf8(poruka));
        w->setFocus();
        return false;
    };
    if (!provjera(x != nullptr, "- Ne postoje računi pod zadanim uvjetima.", grdZaglavlja) ||
        !provjera(!pjID.isEmpty(), "- Morate izabrati poslovnu jedinicu.", lePoslovnaJedinica) ||
        !provjera(!blagID.isEmpty(), "- Morate izabrati POS blagajnu.", lePOSBlagajna) ||
        !provjera(!dokID.isEmpty(), "- Morate izabrati dokument.", cbDokument))
        return;
    PrijaviIspisKopije(conn_, radnaOrganizacijaID_);
    funkcije::PonovoIspisiPOSRacun(conn_, x->id, true);
    accept();
}

} // namespace pos::prodaja
