/*
 * Builds the eVisitor window out of one table: each row of kGumbi becomes a hidden and disabled
 * button whose click hands its operation, progress text and keys to PokreniEVisitorThread. The
 * form keeps only a reference to the caller's connection, so that connection must outlive it.
 */
#include "reception/ApiEVisitor.h"

#include "framework/Guard.h"
#include "reception/ApiEVisitorThread.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reception {

namespace {

struct TestniGumb {
    const char* naslov;
    const char* operacija;
    const char* poruka; // empty: the operation's name
    bool sKljucem;
};

// An operation that EVisitorRun::Izvrsi() does not list, such as "SifraMUP" or "TEST", only signs
// in and out; the four guest operations carry the test key, without which they would do the same.
const TestniGumb kGumbi[] = {
    {"Prijava/Odjava test", "LoginLogout", "Login/Logout TEST", false},
    {"Prijava turista", "PrijavaTurista", "", true},
    {"Izmjena prijave turista", "IzmjenaPrijaveTurista", "", true},
    {"Odjava turista", "OdjavaTurista", "", true},
    {"Poništenje prijave turista", "PonistenjePrijaveTurista", "", true},
    {"Thread zastita test 1", "TEST", "", false},
    {"Thread zastita test 2", "TEST", "", false},
    {"Thread zastita test 3", "TEST", "", false},
    {"Dohvati šifra MUP - TEST", "SifraMUP", "", false},
    {"Dohvati šifru vrste isprave - TEST", "SifraIspraveTurista", "", false},
    {"Kategorije boravisne pristojbe - TEST", "KategorijeBoravisnePristojbe", "", false},
    {"Drzave - CountryResidence - TEST", "CountryResidence", "", false},
    {"Turisticka agencija - TEST", "TouristAgency", "", false},
    {"Turisticka agencija browse - TEST", "TouristAgencyBrowse", "", false},
    {"OfferedServiceTypeLookup - TEST", "OfferedServiceTypeLookup", "", false},
};

} // namespace

TfrmApiEVisitor::TfrmApiEVisitor(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    // prozoriRecepcije() finds the form by this name to disable it during a run; changed here
    // alone, the form would stay enabled.
    setObjectName(QStringLiteral("frmApiEVisitor"));
    SetCaption(QStringLiteral("eVisitor"));
    auto* l = new QVBoxLayout(this);
    lblUIzradi = new QLabel(QStringLiteral("(U izradi...)"), this);
    lblUIzradi->setStyleSheet(QStringLiteral("color: red;"));
    l->addWidget(lblUIzradi);
    auto* mreza = new QGridLayout;
    int i = 0;
    for (const TestniGumb& g : kGumbi) {
        auto* b = new QPushButton(QString::fromUtf8(g.naslov), this);
        b->setVisible(false);
        b->setEnabled(false);
        const QString operacija = QString::fromLatin1(g.operacija);
        // "LoginLogout" shows "Login/Logout TEST"; "PrijavaTurista", whose text is empty, shows
        // its own name.
        const QString poruka = *g.poruka ? QString::fromLatin1(g.poruka) : operacija;
        const QStringList kljucevi = g.sKljucem ? QStringList{kTestniKljuc} : QStringList{};
        framework::On(b, &QPushButton::clicked, this, [this, operacija, poruka, kljucevi] {
            PokreniEVisitorThread(conn_, operacija, poruka, kljucevi);
        });
        // Three buttons to a row: the fifth, i = 4, lands in row 1, column 1.
        mreza->addWidget(b, i / 3, i % 3);
        testniGumbi << b;
        ++i;
    }
    l->addLayout(mreza);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    l->addWidget(btnZatvori, 0, Qt::AlignRight);
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

TfrmApiEVisitor::TfrmApiEVisitor(QWidget* owner, ado::TADOConnection& conn, const QString&, const QString&)
    : TfrmApiEVisitor(owner, conn) {}

} // namespace reception
