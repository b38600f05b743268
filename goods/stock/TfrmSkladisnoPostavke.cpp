/*
 * Shows and saves the stock settings of the logged-in user, one row per UserID in
 * SkladisnoPostavke. A declarative list of pages and fields builds the tabs, and the field list
 * that comes back from it then drives loading, display and saving alike. FormShow has to run
 * before the confirm handler, because it finds or creates the row and keeps its condition in
 * redak_, which saving reuses.
 */
#include "goods/stock/TfrmSkladisnoPostavke.h"

#include "framework/Guard.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace goods {

using framework::VrstaPolja;

// The first text of a field is its name, and FormShow looks the start date's editor up by it.
// Sifra fields also carry a query giving ID and display text. The document lists match their class
// by name, so renaming 'Primke' or 'Izdatnice' in the database would empty them. A NULL
// NijeAktivan counts as active.
QList<framework::StranicaPostavki> StranicePostavkiSkladista() {
    return {
        {"Knjiženje",
         {{"Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
           {{"KnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
            {"KnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}},
        {"Pretpostavljeno",
         {{"Dokumenti koji se otvaraju pritiskom na gumbove na alatnoj traci:",
           {{"DefaultUlazniDokumentID", "Ulazni:", VrstaPolja::Sifra,
             "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
             "d.KlasaID WHERE k.Naziv = 'Primke' ORDER BY d.Naziv"},
            {"DefaultIzlazniDokumentID", "Izlazni:", VrstaPolja::Sifra,
             "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
             "d.KlasaID WHERE k.Naziv = 'Izdatnice' ORDER BY d.Naziv"}}},
          {"Djelatnik koji se inicijalizira kod unosa novog dokumenta:",
           {{"DefaultDjelatnikID", "Ime:", VrstaPolja::Sifra,
             "SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime"}}}}}};
}

QString RedakPostavkiSkladista(ado::TADOConnection& conn) {
    const int uid = framework::UidKorisnika(conn);
    // Stops before any SQL runs, so no row is ever inserted under a negative UserID.
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    // For uid 7 this is "UserID = 7", used in the count here and returned for loading and saving.
    const QString redak = "UserID = " + QString::number(uid);
    // Only a missing row is inserted: a user who keeps his row but may not add one still opens it.
    if (conn.ExecuteScalar("SELECT count(*) FROM SkladisnoPostavke WHERE " + redak).toInt() == 0)
        conn.Execute("INSERT INTO SkladisnoPostavke (UserID) VALUES (" + QString::number(uid) + ")");
    return redak;
}

TfrmSkladisnoPostavke::TfrmSkladisnoPostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmSkladisnoPostavke"));
    SetCaption(QStringLiteral("Skladišno poslovanje - Postavke"));
    auto* glavni = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    pcPostavke->setObjectName(QStringLiteral("pcPostavke"));
    glavni->addWidget(pcPostavke);
    polja_ = framework::DodajStranice(pcPostavke, StranicePostavkiSkladista(), &conn_);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSkladisnoPostavke::FormShow() {
    TfrmInheritForm::FormShow();
    // Must precede the load: a first-time user has no row until this call inserts one holding just
    // the UserID.
    redak_ = RedakPostavkiSkladista(conn_);
    framework::PostaviVrijednosti(
        this, polja_, framework::UcitajPostavke(conn_, QStringLiteral("SkladisnoPostavke"), redak_, polja_));
    pcPostavke->setCurrentIndex(0);
    if (auto* od = findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma")))
        od->setFocus();
}

void TfrmSkladisnoPostavke::btnPotvrdiClick() {
    // Edits reach the database only here; Odustani merely closes. If saving throws, close() is not
    // reached and the window stays open.
    framework::SpremiPostavke(conn_, QStringLiteral("SkladisnoPostavke"), redak_, polja_,
                              framework::ProcitajVrijednosti(this, polja_));
    close();
}

} // namespace goods
