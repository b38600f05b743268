/*
 * Gathers the conditions for a list made before a stock-taking and hands them to
 * IspisiPredinventurnuListu. The constructor lays out the controls on the basic page and two
 * further pages, and sets their defaults. PostaviZadano fills the period from today's date,
 * independently of the unit. Izvrsi checks the dates, the unit, the classifiers and the tax group
 * in that order, copies the control states into a fresh UvjetiPredinventurneListe and reports when
 * the call returns false.
 */
#include "goods/inventura/TfrmSkladisnoIspisPredinventurnaLista.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/PredinventurnaLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUuid>

namespace goods::inventura {

TfrmSkladisnoIspisPredinventurnaLista::TfrmSkladisnoIspisPredinventurnaLista(QWidget* owner,
                                                                             ado::TADOConnection& conn,
                                                                             const QString& modul)
    : TfrmRobniIzvjestaj(owner, conn, modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul,
                         QStringLiteral("Predinventurna lista")) {
    // Uses the same fallback as the title passed to the base constructor; the two expressions have
    // to change together. Izvrsi also sends FModul on with the conditions, so the caller's module
    // text reaches the list.
    FModul = modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul;
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajKlasifikatore(tsOsnovno);
    DodajRazdobljeRobe();
    QGridLayout* d = Grupa(tsOsnovno, QStringLiteral("Podaci za prikaz:"));
    // The grid is a parameter and rowCount() gives the next row, so boxes stack in call order. The
    // last call matters for the column count field placed below.
    const auto okvir = [&](QGridLayout* g, const QString& t, const QString& ime, bool da) {
        auto* c = new QCheckBox(t, this);
        c->setObjectName(ime);
        c->setChecked(da);
        g->addWidget(c, g->rowCount(), 0);
        return c;
    };
    cbVrijemeIzradeDokumenta = okvir(d, QStringLiteral("Uključi datum i vrijeme izrade dokumenta"),
                                     QStringLiteral("cbVrijemeIzradeDokumenta"), true);
    cbPrikazBarKod = okvir(d, QStringLiteral("Bar kod"), QStringLiteral("cbPrikazBarKod"), true);
    cbPrikazKataloskaOznaka =
        okvir(d, QStringLiteral("Kataloška oznaka"), QStringLiteral("cbPrikazKataloskaOznaka"), false);
    cbPrikazJedinicaMjere =
        okvir(d, QStringLiteral("Jedinica mjere"), QStringLiteral("cbPrikazJedinicaMjere"), true);
    cbPrikazCijena = okvir(d, QStringLiteral("Cijena"), QStringLiteral("cbPrikazCijena"), true);
    cbPrikazStanjeZaliha =
        okvir(d, QStringLiteral("Stanje zaliha"), QStringLiteral("cbPrikazStanjeZaliha"), false);
    cbPrikazPozicije =
        okvir(d, QStringLiteral("Inicijalna pozicija"), QStringLiteral("cbPrikazPozicije"), false);
    cbPrikazMase = okvir(d, QStringLiteral("Masa"), QStringLiteral("cbPrikazMase"), false);
    cbPrikazKolonaZaStanje = okvir(d, QStringLiteral("Uključi prikaz kolona za stanje"),
                                   QStringLiteral("cbPrikazKolonaZaStanje"), false);
    edtPrikazKolonaZaStanje = new QLineEdit(QStringLiteral("3"), this);
    edtPrikazKolonaZaStanje->setObjectName(QStringLiteral("edtPrikazKolonaZaStanje"));
    edtPrikazKolonaZaStanje->setAlignment(Qt::AlignRight);
    labKolona = new QLabel(QStringLiteral("kolona"), this);
    // This is the row of the box added last: with rowCount() at 10 the box sits in row 9, and the
    // field and its label join it in columns 1 and 2. A box added in between would pull them to
    // the wrong row.
    const int r = d->rowCount() - 1;
    d->addWidget(edtPrikazKolonaZaStanje, r, 1);
    d->addWidget(labKolona, r, 2);
    // Hidden by hand because the box starts cleared and its clicked handler runs only on a user's
    // click. If the default changed to checked, these two calls would have to change as well.
    edtPrikazKolonaZaStanje->hide();
    labKolona->hide();
    framework::On(cbPrikazKolonaZaStanje, &QCheckBox::clicked, this, [this] {
        const bool da = cbPrikazKolonaZaStanje->isChecked();
        edtPrikazKolonaZaStanje->setVisible(da);
        labKolona->setVisible(da);
    });
    QWidget* dodatno = Stranica(QStringLiteral("&Dodatno"));
    // The choice is optional, unlike the unit: "Sve" leaves the key empty and Izvrsi then sets no
    // tax condition.
    grpPoreznaSkupina = DodajGrupu(
        dodatno, QStringLiteral("Porezna skupina:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Naziv"),
        QString(),
        {QStringLiteral("rbPoreznaSkupinaSve"), QStringLiteral("rbPoreznaSkupinaJedna"),
         QStringLiteral("lePoreznaSkupinaNaziv"), QStringLiteral("lbPoreznaSkupina"),
         QStringLiteral("qPorezneSkupine")});
    // Builds a group of two exclusive buttons with the first one checked. The members hold no
    // buttons yet, so their addresses are passed and the new pointers are stored through them.
    const auto par = [&](const QString& naslov, const QString& a, const QString& ia, const QString& b,
                         const QString& ib, QRadioButton** ra, QRadioButton** rb) {
        QGridLayout* g = Grupa(dodatno, naslov);
        *ra = new QRadioButton(a, this);
        (*ra)->setObjectName(ia);
        *rb = new QRadioButton(b, this);
        (*rb)->setObjectName(ib);
        (*ra)->setChecked(true);
        g->addWidget(*ra, 0, 0);
        g->addWidget(*rb, 1, 0);
    };
    par(QStringLiteral("Prikaz robe:"), QStringLiteral("Sve"), QStringLiteral("rbRobaSve"),
        QStringLiteral("Sa cijenom"), QStringLiteral("rbRobaSaCijenom"), &rbRobaSve, &rbRobaSaCijenom);
    par(QStringLiteral("Stanje zaliha:"), QStringLiteral("Svi"), QStringLiteral("rbStanjeZalihaSvi"),
        QStringLiteral("Samo oni s prometom"), QStringLiteral("rbStanjeZalihaSPrometom"), &rbStanjeZalihaSvi,
        &rbStanjeZalihaSPrometom);
    QGridLayout* s = Grupa(dodatno, QStringLiteral("Poredak:"));
    const auto radio = [&](const QString& t, const QString& ime) {
        auto* rb = new QRadioButton(t, this);
        rb->setObjectName(ime);
        s->addWidget(rb, s->rowCount(), 0);
        return rb;
    };
    rbSortKlasifikator =
        radio(QStringLiteral("po klasifikatoru i nazivu"), QStringLiteral("rbSortKlasifikator"));
    rbSortNaziv = radio(QStringLiteral("po nazivu"), QStringLiteral("rbSortNaziv"));
    rbSortOznaka = radio(QStringLiteral("po oznaci"), QStringLiteral("rbSortOznaka"));
    rbSortKataloskaOznaka =
        radio(QStringLiteral("po kataloškim oznakama"), QStringLiteral("rbSortKataloskaOznaka"));
    rbSortPozicija = radio(QStringLiteral("po inicijalnim pozicijama"), QStringLiteral("rbSortPozicija"));
    rbSortKlasifikator->setChecked(true);
    // The kinds page is filled first, then the general setting is applied, and the single entry is
    // cleared last so that PostaviVrste cannot override it. That entry is tested because it can be
    // null.
    DodajVrste(Stranica(QStringLiteral("Podjela")));
    PostaviVrste(false, true, true);
    if (cbVrsta[10])
        cbVrsta[10]->setChecked(false);
}

QString TfrmSkladisnoIspisPredinventurnaLista::ZadanaPoslovnaJedinica() const {
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(RadnaOrganizacijaID())}});
    // An unset default comes back as an empty string. Otherwise the key is normalised to capitals
    // in braces, so its text does not depend on how the database driver writes a GUID.
    return pj.isNull() ? QString() : QUuid(pj.toString()).toString(QUuid::WithBraces).toUpper();
}

// The period runs from the start of the current year to today: opened on 17 May 2024, the form
// shows 1 January 2024 to 17 May 2024.
void TfrmSkladisnoIspisPredinventurnaLista::PostaviZadano() {
    dtpOdDatuma->SetDate(Ponoc(QDate(QDate::currentDate().year(), 1, 1)));
    dtpDoDatuma->SetDate(Ponoc(QDate::currentDate()));
}

void TfrmSkladisnoIspisPredinventurnaLista::Izvrsi() {
    // Both dates are required and a single day is a valid period, since only a start later than
    // the end is refused. The date field passed along is the start date in all three cases.
    if (!OdDatuma().isValid() || !DoDatuma().isValid() || OdDatuma() > DoDatuma())
        Odbij(QStringLiteral("Neispravan datum."), dtpOdDatuma);
    ProvjeriGrupu(*grpPoslovnaJedinica);
    // ProvjeriGrupu alone is not enough here: an empty key is refused too, because the list is
    // made for one unit.
    if (Izabrani(*grpPoslovnaJedinica).isEmpty())
        Odbij(QString());
    ProvjeriKlasifikatore(QString());
    ProvjeriGrupu(*grpPoreznaSkupina);
    UvjetiPredinventurneListe u;
    // Filtri() replaces the whole member, so the time stamp choice has to be written after it or
    // it would be lost.
    u.filtri = Filtri();
    u.filtri.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    u.modul = FModul;
    u.porezID = Izabrani(*grpPoreznaSkupina);
    // Name and code are read only for a chosen tax group; with all groups they keep their initial
    // values.
    if (!u.porezID.isEmpty()) {
        u.porezNaziv = NazivIzabranog(*grpPoreznaSkupina);
        u.porezOznaka = OznakaIzabranog(*grpPoreznaSkupina);
    }
    u.saCijenom = rbRobaSaCijenom->isChecked();
    u.samoSPrometom = rbStanjeZalihaSPrometom->isChecked();
    u.barKod = cbPrikazBarKod->isChecked();
    u.kataloskaOznaka = cbPrikazKataloskaOznaka->isChecked();
    u.jedinicaMjere = cbPrikazJedinicaMjere->isChecked();
    u.cijena = cbPrikazCijena->isChecked();
    u.stanje = cbPrikazStanjeZaliha->isChecked();
    u.pozicija = cbPrikazPozicije->isChecked();
    u.masa = cbPrikazMase->isChecked();
    // The field counts only while its box is checked, so text left in the hidden field cannot
    // block the list.
    if (cbPrikazKolonaZaStanje->isChecked()) {
        bool broj = false;
        // Surrounding blanks are dropped and the whole text must be a number that fits an int: " 3
        // " gives 3 and "0" passes, while "3a", an empty field and "-1" are refused.
        u.kolonaZaStanje = edtPrikazKolonaZaStanje->text().trimmed().toInt(&broj);
        if (!broj || u.kolonaZaStanje < 0)
            Odbij(QStringLiteral("Broj kolona za stanje mora biti cijeli broj."), edtPrikazKolonaZaStanje);
    }
    // The classifier order is the fallback and has no test of its own, so a new sort button needs
    // its own branch here or it would silently sort by classifier.
    u.poredak = rbSortNaziv->isChecked()             ? PoredakPredinventure::Naziv
                : rbSortOznaka->isChecked()          ? PoredakPredinventure::Oznaka
                : rbSortKataloskaOznaka->isChecked() ? PoredakPredinventure::KataloskaOznaka
                : rbSortPozicija->isChecked()        ? PoredakPredinventure::Pozicija
                                                     : PoredakPredinventure::KlasifikatorNaziv;
    // A false result is treated as nothing found and answered with a message; refused input never
    // gets this far.
    if (!IspisiPredinventurnuListu(veza(), this, u))
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
}

} // namespace goods::inventura
