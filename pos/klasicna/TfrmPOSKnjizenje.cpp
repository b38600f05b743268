#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/Upit.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/klasicna/FitoProvjereStavki.h"
#include "pos/osoblje/TfrmIzborPOSDjelatnika.h"
#include "pos/sale/PopustNaRacunPOS.h"
#include "pos/sale/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/sale/UpisStavke.h"
#include "pos/sale/UslugeProdaje.h"
#include "pos/sale/ZakljucakProdaje.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pos {

namespace {

// The classic receipt keeps its one header and its items at position 0, where the payment
// dialog and the discounts look for them.
constexpr int kPozicijaKlasicnogRacunaPOS = 0;

QString iznosKlasicnogRacuna(double v) {
    return QLocale(QLocale::Croatian).toString(v, 'f', 2);
}

} // namespace

UslugeKlasicneProdaje& uslugeKlasicneProdaje() {
    static UslugeKlasicneProdaje u;
    return u;
}

QString GreskaBlagajneKlasicneProdaje(bool nadena, int oznaka, const QString& poslovnaJedinicaID,
                                      const QString& dokumentID, const QString& dokumentNaKreditID) {
    if (!nadena) {
        if (oznaka == 0)
            return QStringLiteral("U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n");
        if (oznaka < 0)
            return QStringLiteral("U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = ") +
                   QString::number(oznaka) + QStringLiteral("\r\n");
        return QStringLiteral("U matičnim podacima nije definirana POS blagajna s oznakom ") +
               QString::number(oznaka) + QStringLiteral(".\r\n");
    }
    QString greska;
    if (poslovnaJedinicaID.isEmpty())
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
    if (dokumentID.isEmpty())
        greska = QStringLiteral("U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n");
    if (greska.isEmpty() && !dokumentNaKreditID.isEmpty() &&
        dokumentID.compare(dokumentNaKreditID, Qt::CaseInsensitive) == 0)
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na "
            "dokument i Na kredit ne mogu biti iste.\r\n");
    return greska;
}

TfrmPOSKnjizenje::TfrmPOSKnjizenje(QWidget* owner, ado::TADOConnection& conn, PokretanjeProdaje pokretanje,
                                   int InicPozicija, bool UnosPozicije, const QString& NazivTabliceZaglavlja,
                                   bool NoviRacun)
    : framework::TfrmInheritForm(owner), FNoviRacun(NoviRacun), FUnosPozicije(UnosPozicije),
      FInicPozicija(InicPozicija), conn_(conn), p_(std::move(pokretanje)),
      t_(NaziviTempTablica::izZaglavlja(NazivTabliceZaglavlja)) {
    SetCaption(QStringLiteral("POS Izdavanje računa"));
    auto* l = new QVBoxLayout(this);
    auto* traka = new QHBoxLayout;
    traka->addWidget(new QLabel(QStringLiteral("Roba/usluga:"), this));
    edtRoba = new QLineEdit(this);
    traka->addWidget(edtRoba);
    l->addLayout(traka);
    grdRacun = new QTableWidget(0, 5, this);
    grdRacun->setHorizontalHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("Količina"),
                                         QStringLiteral("Cijena"), QStringLiteral("Popust %"),
                                         QStringLiteral("Iznos")});
    grdRacun->horizontalHeader()->setStretchLastSection(true);
    grdRacun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRacun->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(grdRacun);
    auto* dno = new QHBoxLayout;
    btnUnosRabata = new QPushButton(QStringLiteral("[F6] &Popust"), this);
    btnUnosKolicine = new QPushButton(QStringLiteral("[*] &Količina"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnPonistiSveStavke = new QPushButton(QStringLiteral("[F10] P&oništi"), this);
    btnIzborDjelatnika = new QPushButton(QStringLiteral("Izbor djelatnika"), this);
    btnNacinPlacanja = new QPushButton(QStringLiteral("Zaključi račun - načini plaćanja (F12)"), this);
    for (QPushButton* b : {btnUnosRabata, btnUnosKolicine, btnObrisi, btnPonistiSveStavke, btnIzborDjelatnika,
                           btnNacinPlacanja}) {
        // Enter belongs to the search box, never to a button of the screen.
        b->setAutoDefault(false);
        dno->addWidget(b);
    }
    dbeUkupanIznos = new QLabel(this);
    dno->addWidget(dbeUkupanIznos);
    l->addLayout(dno);
    framework::On(edtRoba, &QLineEdit::returnPressed, this, [this] { edtRobaTrazi(); });
    framework::On(btnUnosRabata, &QPushButton::clicked, this, [this] {
        const QString id = tekucaStavka();
        if (id.isEmpty())
            return;
        framework::TfrmPorukaInputBroj d(this);
        d.setWindowTitle(QStringLiteral("POS - Unos"));
        d.labPoruka->setText(QStringLiteral("Rabat:"));
        if (framework::ShowModal(d) == QDialog::Accepted)
            IzracunajPopust(0, ProcitajPostotakPopusta(d.edtPoruka->text()));
    });
    framework::On(btnUnosKolicine, &QPushButton::clicked, this, [this] { btnUnosKolicineClick(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { ObrisiStavku(); });
    framework::On(btnPonistiSveStavke, &QPushButton::clicked, this, [this] { btnPonistiSveStavkeClick(); });
    framework::On(btnIzborDjelatnika, &QPushButton::clicked, this, [this] { IzaberiDjelatnika(); });
    framework::On(btnNacinPlacanja, &QPushButton::clicked, this, [this] { btnNacinPlacanjaClick(); });
}

void TfrmPOSKnjizenje::prekini(const QString& razlog) {
    formaPrekinuta = true;
    if (!razlog.trimmed().isEmpty() && razlog != QLatin1String("Pozicija otvorena."))
        framework::WarningBox(razlog);
    QTimer::singleShot(0, this, [this] { close(); });
}

UvjetiBlagajne TfrmPOSKnjizenje::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = p_.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = pjID_;
    u.roUSustavuPDV = roUSustavuPDV;
    return u;
}

void TfrmPOSKnjizenje::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // The register of the workstation.
    ado::TADOQuery qFilter(nullptr, QStringLiteral("qFilter"));
    qFilter.SetConnection(&conn_);
    qFilter.SQL.SetText(
        QStringLiteral("SELECT ID, PoslovnaJedinicaID, DefDokumentFakturiranjaID, DefDokumentNaKreditID "
                       "FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = :ro AND Oznaka = :oznaka"));
    qFilter.Parameters.ParamByName(QStringLiteral("ro")).SetValue(p_.RadnaOrganizacijaID, ado::ftGuid);
    qFilter.Parameters.ParamByName(QStringLiteral("oznaka")).SetValue(QString::number(p_.DefaultPOSBlagajna));
    qFilter.Open();
    const bool nadena = !qFilter.IsEmpty();
    if (nadena) {
        blagajnaID_ = qFilter.FieldByName(QStringLiteral("ID")).AsString();
        pjID_ = qFilter.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
        dokumentID_ = qFilter.FieldByName(QStringLiteral("DefDokumentFakturiranjaID")).AsString();
    }
    QString greska = GreskaBlagajneKlasicneProdaje(
        nadena, p_.DefaultPOSBlagajna, pjID_, dokumentID_,
        nadena ? qFilter.FieldByName(QStringLiteral("DefDokumentNaKreditID")).AsString() : QString());
    if (!greska.isEmpty()) {
        prekini(greska);
        return;
    }
    // Date and shift: an interrupted receipt keeps its own; a new one asks.
    if (!FNoviRacun && funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        ado::TADOQuery z(nullptr, QStringLiteral("qTempZaglavlja"));
        z.SetConnection(&conn_);
        z.SQL.SetText(QStringLiteral("SELECT Datum, PosBlagajnaSmjenaID, PosBlagajnaSmjenaOZNAKA FROM ") +
                      t_.Zaglavlja + QStringLiteral(" LIMIT 1"));
        z.Open();
        if (!z.IsEmpty() && !z.Fields(0).IsNull() && !z.Fields(1).IsNull()) {
            datum_ = z.Fields(0).AsDateTime().date();
            smjenaID_ = z.Fields(1).AsString();
            smjenaOznaka_ = z.Fields(2).AsInteger();
        } else {
            FNoviRacun = true;
        }
    } else {
        FNoviRacun = true;
    }
    if (FNoviRacun) {
        TfrmIzborPOSSmjeneIDatuma d(this, conn_, p_.RadnaOrganizacijaID, pjID_, blagajnaID_,
                                    QDate::currentDate());
        if (!d.Pripremi() || framework::ShowModal(d) != QDialog::Accepted) {
            prekini(QStringLiteral(" "));
            return;
        }
        datum_ = d.POSDatum;
        smjenaID_ = d.POSSmjenaID;
        smjenaOznaka_ = d.POSSmjenaOZNAKA;
        uslugeProdaje().SpremiSmjenuIDatum(smjenaOznaka_, datum_);
    }
    roUSustavuPDV =
        framework::Skalar(
            conn_, QStringLiteral("SELECT ISNULL(USustavuPDVa, 0) FROM RadneOrganizacije WHERE ID = :ro"),
            {{QStringLiteral("ro"), p_.RadnaOrganizacijaID}})
            .toInt() == 1;
    const QString ime =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = :id AND "
                                         "ISNULL(NijeAktivan, 0) = 0"),
                          {{QStringLiteral("id"), p_.DefaultFakturiraDjelatnikID}})
            .toString();
    if (FNoviRacun) {
        if (ime.isEmpty()) {
            prekini(QStringLiteral(
                        "Nije moguće locirati djelatnika za izdavanje novog računa.\r\nProvjerite da li je "
                        "djelatnik ") +
                    p_.DefaultFakturiraDjelatnikID +
                    QStringLiteral(" aktivan i s upisanim potrebnim podacima."));
            return;
        }
        QStringList greske;
        if (!FormirajTempTablice(conn_, t_, VrstaEkrana::Klasicni, false, greske)) {
            prekini(greske.join(QStringLiteral("\r\n")));
            return;
        }
        PodaciKlasicnogZaglavlja z;
        z.RadnaOrganizacijaID = p_.RadnaOrganizacijaID;
        z.PoslovnaJedinicaID = pjID_;
        z.DokumentFakturiranjaID = dokumentID_;
        z.PosBlagajnaBlagajnaID = blagajnaID_;
        z.SmjenaID = smjenaID_;
        z.SmjenaOznaka = smjenaOznaka_;
        z.Datum = datum_;
        z.FakturiraID = p_.DefaultFakturiraDjelatnikID;
        z.FakturiraIME = ime;
        z.UnosPozicije = true;
        z.Pozicija = kPozicijaKlasicnogRacunaPOS;
        if (const QString g = InsertUqTempZaglavlja(conn_, t_, p_.DefaultPOSBlagajna, z); !g.isEmpty()) {
            prekini(g);
            return;
        }
    }
    roba_ = UcitajRobuProdaje(conn_, p_.RadnaOrganizacijaID, pjID_, datum_, 0);
    formaPrekinuta = false;
    OsvjeziStavke();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
}

double TfrmPOSKnjizenje::IznosUkupno() const {
    return conn_.ExecuteScalar(QStringLiteral("SELECT COALESCE(SUM(IzlazniIznos), 0) FROM ") + t_.Stavke)
        .toDouble();
}

void TfrmPOSKnjizenje::OsvjeziStavke() {
    const int red = grdRacun->currentRow();
    ado::TADOQuery q(nullptr, QStringLiteral("qTempStavke"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT s.ID, r.Naziv, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniRabatPosto, "
                       "s.IzlazniIznos FROM ") +
        t_.Stavke +
        QStringLiteral(" s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID ORDER BY s.RedniBroj"));
    q.Open();
    grdRacun->setRowCount(0);
    for (; !q.Eof(); q.Next()) {
        const int i = grdRacun->rowCount();
        grdRacun->insertRow(i);
        auto* naziv = new QTableWidgetItem(q.FieldByName("Naziv").AsString());
        naziv->setData(Qt::UserRole, q.FieldByName("ID").AsString());
        grdRacun->setItem(i, 0, naziv);
        grdRacun->setItem(
            i, 1, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlaznaKolicina").AsFloat())));
        grdRacun->setItem(
            i, 2, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlaznaCijena").AsFloat())));
        grdRacun->setItem(
            i, 3, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlazniRabatPosto").AsFloat())));
        grdRacun->setItem(
            i, 4, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlazniIznos").AsFloat())));
    }
    if (grdRacun->rowCount() > 0)
        grdRacun->setCurrentCell(red >= 0 && red < grdRacun->rowCount() ? red : grdRacun->rowCount() - 1, 0);
    dbeUkupanIznos->setText(iznosKlasicnogRacuna(IznosUkupno()));
}

QString TfrmPOSKnjizenje::tekucaStavka() const {
    const int i = grdRacun->currentRow();
    return i >= 0 && grdRacun->item(i, 0) ? grdRacun->item(i, 0)->data(Qt::UserRole).toString() : QString();
}

void TfrmPOSKnjizenje::edtRobaTrazi() {
    const QString tekst = edtRoba->text().trimmed();
    if (tekst.isEmpty())
        return;
    tekucaRoba_ = -1;
    for (int i = 0; i < roba_.size() && tekucaRoba_ < 0; ++i)
        if (roba_[i].Oznaka.compare(tekst, Qt::CaseInsensitive) == 0 || roba_[i].BarCode == tekst ||
            roba_[i].Naziv.compare(tekst, Qt::CaseInsensitive) == 0)
            tekucaRoba_ = i;
    for (int i = 0; i < roba_.size() && tekucaRoba_ < 0; ++i)
        if (roba_[i].Naziv.contains(tekst, Qt::CaseInsensitive))
            tekucaRoba_ = i;
    if (tekucaRoba_ < 0) {
        framework::ShowMessage(QStringLiteral("Nije pronađena roba: ") + tekst);
        return;
    }
    DodajStavku(1);
}

void TfrmPOSKnjizenje::DodajStavku(double kolicina) {
    edtRoba->clear();
    if (tekucaRoba_ < 0 || tekucaRoba_ >= roba_.size()) {
        framework::ShowMessage(
            QStringLiteral("Došlo je do nepredviđene greške u pozicioniranju robe!\r\n\r\nIzađite iz "
                           "POS blagajne i ponovo se vratite u nju.\r\nAko se problem bude i dalje "
                           "pojavljivao kontaktirajte službu podrške."));
        return;
    }
    const RobaProdaje& r = roba_[tekucaRoba_];
    if (!roUSustavuPDV && r.Porez != 0) {
        framework::ShowMessage(
            QStringLiteral("U Poslovnim subjektima na kartici Općenito \r\noznačeno je da niste u "
                           "sustavu PDV-a.\r\n\r\nStoga ne možete knjižiti stavku s iskazanim PDV-om."));
        return;
    }
    if (roUSustavuPDV && r.Porez == 0 &&
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT ISNULL(ProdajaOmoguciPdvNulaKodIzdavanjaRacuna, 0) FROM RadneOrganizacije "
                           "WHERE ID = :ro"),
            {{QStringLiteral("ro"), p_.RadnaOrganizacijaID}})
                .toInt() != 1) {
        framework::ShowMessage(QStringLiteral("U Poslovnim subjektima na kartici Općenito \r\noznačeno je da "
                                              "ste u sustavu PDV-a.\r\n\r\nStoga ne možete "
                                              "knjižiti stavku bez iskazanog PDV-a\r\nosim ako na kartici "
                                              "Prodaja ne omogućite izdavanje računa s PDV "
                                              "stopom 0."));
        return;
    }
    QStringList poruke;
    if (!FitoProvjereStavki(conn_, t_, p_.RadnaOrganizacijaID, kPozicijaKlasicnogRacunaPOS)
             .FitoVerifikacijaStavkeOK(r.ID, poruke)) {
        for (const QString& p : poruke)
            framework::ShowMessage(p);
        return;
    }
    UpisStavke upis(conn_, t_, uvjeti(), kPozicijaKlasicnogRacunaPOS);
    try {
        upis.DodajStavku(r, kolicina, std::nullopt, datum_, 1);
    } catch (const GreskaUpisaStavke& e) {
        framework::ShowMessage(e.poruka);
        return;
    }
    for (const QString& p : upis.poruke)
        framework::ShowMessage(p);
    grdRacun->setCurrentCell(-1, -1);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::ObrisiStavku() {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    edtRoba->clear();
    const QString naziv = grdRacun->item(grdRacun->currentRow(), 0)->text();
    if (framework::AskYesNo(QStringLiteral("Želite obrisati izabranu stavku?\r\n\r\n[") + naziv + ']') !=
        QMessageBox::Yes)
        return;
    UpisStavke(conn_, t_, uvjeti(), kPozicijaKlasicnogRacunaPOS).ObrisiStavku(id);
    grdRacun->setCurrentCell(-1, -1);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnPonistiSveStavkeClick() {
    if (grdRacun->rowCount() == 0)
        return;
    if (framework::AskYesNo(p_.korisnik +
                            QStringLiteral(" - želite li odustati\r\ni poništiti sve upisane stavke?")) !=
        QMessageBox::Yes)
        return;
    QString tekst;
    for (int i = 0; i < grdRacun->rowCount(); ++i)
        tekst += QStringLiteral("\r\n- ") + grdRacun->item(i, 0)->text() + ' ' + grdRacun->item(i, 1)->text();
    framework::UTransakciji(conn_, [&] {
        const QString g = InicirajNoviqTempZaglavlja(conn_, t_, p_.DefaultPOSBlagajna, false, dokumentID_,
                                                     p_.DefaultFakturiraDjelatnikID, QString());
        if (!g.isEmpty())
            throw std::runtime_error(g.toStdString());
        for (const QString& t : {t_.StavkeAtributi, t_.StavkeSerijskiBrojevi, t_.Stavke})
            if (funkcije::TablicaPostoji(conn_, t))
                conn_.Execute(QStringLiteral("DELETE FROM ") + t);
    });
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                              QStringLiteral("Odustajanje od računa"), tekst);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnUnosKolicineClick() {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    edtRoba->clear();
    framework::TfrmPorukaInputBroj d(this);
    d.setWindowTitle(QStringLiteral("POS - Unos"));
    d.labPoruka->setText(QStringLiteral("Količina:"));
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    try {
        UpisStavke(conn_, t_, uvjeti(), kPozicijaKlasicnogRacunaPOS)
            .PromijeniStavku(id, PromijenjenaKolona::Kolicina, ProcitajPostotakPopusta(d.edtPoruka->text()));
    } catch (const GreskaUpisaStavke& e) {
        framework::ShowMessage(e.poruka);
    }
    OsvjeziStavke();
}

bool TfrmPOSKnjizenje::IzaberiDjelatnika() {
    const bool magnetni =
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT ISNULL(InicijalnoUkljuciMagnetniIdentifikatorDjelatnika, 0) FROM "
                           "POSBlagajnaBlagajne WHERE ID = :id"),
            {{QStringLiteral("id"), blagajnaID_}})
            .toInt() == 1;
    for (;;) {
        TfrmIzborPOSDjelatnika d(this, conn_, p_.RadnaOrganizacijaID);
        d.InicijalnoUkljuciMagnetniIdentifikator = magnetni;
        const int r = framework::ShowModal(d);
        if (r == TfrmIzborPOSDjelatnika::mrAbort)
            continue;
        if (r != framework::mrOk)
            return false;
        const QString ime =
            framework::Skalar(conn_, QStringLiteral("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = :id"),
                              {{QStringLiteral("id"), d.DefaultFakturiraDjelatnikID}})
                .toString();
        framework::Izvrsi(
            conn_,
            QStringLiteral("UPDATE ") + t_.Zaglavlja +
                QStringLiteral(" SET FakturiraID = :id, FakturiraIME = :ime WHERE FakturiraID IS DISTINCT "
                               "FROM :id"),
            {{QStringLiteral("id"), d.DefaultFakturiraDjelatnikID}, {QStringLiteral("ime"), ime}});
        p_.DefaultFakturiraDjelatnikID = d.DefaultFakturiraDjelatnikID;
        return true;
    }
}

void TfrmPOSKnjizenje::IzracunajPopust(int kojiPopust, double popustPosto) {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    if (kojiPopust == 0) {
        // The item's own discount joins the receipt discounts it already carries.
        ado::TADOQuery q(nullptr, QStringLiteral("qStavka"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("SELECT IzlaznaCijena, ISNULL(Popust1PostoNaRacun, 0) AS r1, "
                                     "ISNULL(Popust2PostoNaRacun, 0) AS r2 FROM ") +
                      t_.Stavke + QStringLiteral(" WHERE ID = ") + rtl::QuotedStr(id));
        q.Open();
        const double rabat = RabatIzPopusta(q.FieldByName("IzlaznaCijena").AsFloat(), popustPosto,
                                            q.FieldByName("r1").AsFloat(), q.FieldByName("r2").AsFloat());
        framework::Izvrsi(conn_,
                          QStringLiteral("UPDATE ") + t_.Stavke +
                              QStringLiteral(" SET PopustPostoNaStavku = :p WHERE ID = :id"),
                          {{QStringLiteral("p"), popustPosto}, {QStringLiteral("id"), id}});
        UpisStavke(conn_, t_, uvjeti(), kPozicijaKlasicnogRacunaPOS)
            .PromijeniStavku(id, PromijenjenaKolona::Rabat, rabat);
    } else {
        PopustNaRacunPOS(conn_, t_, kPozicijaKlasicnogRacunaPOS).Primijeni(kojiPopust, popustPosto);
    }
    OsvjeziStavke();
}

bool TfrmPOSKnjizenje::UnosPopustaNaRacun(int kojiPopust) {
    UslugeProdaje& u = uslugeProdaje();
    const QString pravo = kojiPopust == 1 ? QStringLiteral("POSDozvoliUnosPopust1NaRacun")
                                          : QStringLiteral("POSDozvoliUnosPopust2NaRacun");
    const QString broj = QString::number(kojiPopust);
    if (!u.PravoKorisnika(pravo) &&
        !u.AutorizirajKorisnika(
            pravo + QStringLiteral(" = 1"), QString(),
            QStringLiteral("Autorizacija korisnika za unos popusta ") + broj + QStringLiteral(" na račun"),
            QStringLiteral("Pravo unosa popusta ") + broj + QStringLiteral(" na račun u POS blagajni")))
        return false;
    PopustNaRacunPOS popust(conn_, t_, kPozicijaKlasicnogRacunaPOS);
    if (!popust.ImaStavki())
        return false;
    framework::TfrmPorukaInputBroj d(this);
    d.setWindowTitle(kojiPopust == 1 ? QStringLiteral("UNOS POPUSTA NA RAČUN")
                                     : QStringLiteral("UNOS DODATNOG POPUSTA NA RAČUN"));
    d.labPoruka->setText(kojiPopust == 1 ? QStringLiteral("Postotak popusta na račun:")
                                         : QStringLiteral("Postotak dodatnog popusta:"));
    d.edtPoruka->setText(kojiPopust == 1 ? QString::number(ProcitajInicijalniPopust(conn_, blagajnaID_).posto)
                                         : QStringLiteral("0"));
    if (framework::ShowModal(d) != QDialog::Accepted)
        return false;
    popust.Primijeni(kojiPopust, ProcitajPostotakPopusta(d.edtPoruka->text()));
    OsvjeziStavke();
    return true;
}

void TfrmPOSKnjizenje::InicijalizirajPopust1NaRacun() {
    PopustNaRacunPOS(conn_, t_, kPozicijaKlasicnogRacunaPOS).InicijalizirajPopust1NaRacun(blagajnaID_);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnNacinPlacanjaClick() {
    if (FitoProvjereStavki(conn_, t_, p_.RadnaOrganizacijaID, kPozicijaKlasicnogRacunaPOS)
            .PotrebnaFitoVerifikacijaRobe()) {
        framework::ShowMessage(
            QStringLiteral("Postoji roba za koju je potrebna fitosanitarna verifikacija."));
        return;
    }
    if (grdRacun->rowCount() == 0)
        return;
    // The payment dialog starts from the total the header holds.
    try {
        ZakljucakProdaje(conn_, t_, kPozicijaKlasicnogRacunaPOS).SpremiUkupanIznos(std::nullopt);
    } catch (const std::exception& e) {
        framework::ErrorBox(ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(QString::fromUtf8(e.what())));
        return;
    }
    uslugeKlasicneProdaje().OtvoriNacinPlacanja(*this);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    framework::TfrmInheritForm::FormKeyUp(key, shift);
    switch (key) {
    case Qt::Key_F10:
        key = 0;
        btnPonistiSveStavkeClick();
        break;
    case Qt::Key_F12:
        btnNacinPlacanjaClick();
        break;
    case Qt::Key_Asterisk:
        edtRoba->clear();
        btnUnosKolicineClick();
        break;
    case Qt::Key_Minus:
        edtRoba->clear();
        ObrisiStavku();
        break;
    default:
        break;
    }
}

void TfrmPOSKnjizenje::FormClose(framework::TCloseAction& action) {
    framework::TfrmInheritForm::FormClose(action);
    if (formaPrekinuta && !funkcije::TablicaPostoji(conn_, t_.Zaglavlja))
        return;
    // A receipt with items stays for the next opening; an empty one leaves no tables behind.
    if (funkcije::TablicaPostoji(conn_, t_.Stavke) &&
        funkcije::BrojZapisaUTablici(conn_, t_.Stavke, {}, {}) > 0)
        return;
    for (const QString& t : {t_.StavkeAtributi, t_.StavkeSerijskiBrojevi, t_.Stavke, t_.Zaglavlja})
        funkcije::ObrisiTablicu(conn_, t);
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                              QStringLiteral("Izlaz iz POS knjiženja"), QString());
}

} // namespace pos
