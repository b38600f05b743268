/*
 * Collects the choices for a stock-taking list and passes them to IspisiInventurnuListu in one
 * UvjetiInventurneListe. The constructor builds the controls with the base form's helpers and
 * connects the unit box last. A change of unit reads the database and overwrites the date fields
 * and the price basis, so a value set there earlier is lost when the unit changes. Izvrsi looks at
 * the controls only when it runs: it checks the input first, then turns the control states into
 * conditions and starts the list.
 */
#include "goods/inventura/TfrmSkladisnoIspisInventurnaLista.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/alati/OsnovaAlata.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/InventurnaLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QUuid>
#include <array>

namespace goods::inventura {

TfrmSkladisnoIspisInventurnaLista::TfrmSkladisnoIspisInventurnaLista(QWidget* owner,
                                                                     ado::TADOConnection& conn)
    : TfrmRobniIzvjestaj(owner, conn, QStringLiteral("Skladišno poslovanje"),
                         QStringLiteral("Inventurna lista")) {
    FModul = QStringLiteral("Skladišno poslovanje");
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajKlasifikatore(tsOsnovno);
    DodajRazdobljeRobe();
    QGridLayout* p = Grupa(tsOsnovno, QStringLiteral("Prikaz:"));
    // The row comes from rowCount(), so each box lands below the earlier ones and the order of the
    // calls below is the order on screen.
    const auto okvir = [&](const QString& t, const QString& ime, bool da) {
        auto* c = new QCheckBox(t, this);
        c->setObjectName(ime);
        c->setChecked(da);
        p->addWidget(c, p->rowCount(), 0);
        return c;
    };
    cbVrijemeIzradeIzvjesca = okvir(QStringLiteral("Uključi datum i vrijeme izrade izvješća"),
                                    QStringLiteral("cbVrijemeIzradeIzvjesca"), true);
    cbPrikazStanjaViskaManjka = okvir(QStringLiteral("Prikaz knjigovodstvenog stanja, viška i manjka"),
                                      QStringLiteral("cbPrikazStanjaViskaManjka"), true);
    cbPrikazStanjaViska = okvir(QStringLiteral("Prikazi samo višak sa knjigovodstvenim stanjem"),
                                QStringLiteral("cbPrikazStanjaViska"), false);
    cbPrikazStanjaManjka = okvir(QStringLiteral("Prikazi samo manjak sa knjigovodstvenim stanjem"),
                                 QStringLiteral("cbPrikazStanjaManjka"), false);
    cbPrikaziSamoSInventurnimStanjemNula =
        okvir(QStringLiteral("Prikaži samo stavke s inventurnim stanjem 0"),
              QStringLiteral("cbPrikaziSamoSInventurnimStanjemNula"), false);
    cbPrikazStavakaSamoViskaManjka = okvir(QStringLiteral("Prikaži samo stavke viška i manjka"),
                                           QStringLiteral("cbPrikazStavakaSamoViskaManjka"), false);
    // The three displays exclude one another.
    const std::array<QCheckBox*, 3> prikazi{cbPrikazStanjaViskaManjka, cbPrikazStanjaViska,
                                            cbPrikazStanjaManjka};
    // The handler hangs on clicked, which setChecked does not emit, so clearing the other two
    // boxes starts no further round. Clicking a checked box clears it and leaves all three off, a
    // state radio buttons would not allow and which Izvrsi maps to PrikazRazlika::Nista.
    for (QCheckBox* c : prikazi)
        framework::On(c, &QCheckBox::clicked, this, [c, prikazi] {
            if (c->isChecked())
                for (QCheckBox* o : prikazi)
                    if (o != c)
                        o->setChecked(false);
        });
    // Radio buttons exclude one another within one parent widget, so the price pair and the sort
    // buttons each get a group of their own; sharing one would allow a single choice across both
    // sets.
    QGridLayout* c = Grupa(tsOsnovno, QStringLiteral("Cijena:"));
    rbCijenaProdajna = new QRadioButton(QStringLiteral("Po prodajnoj cijeni s PDV-om"), this);
    rbCijenaProdajna->setObjectName(QStringLiteral("rbCijenaProdajna"));
    rbCijenaZadnjaNabavna = new QRadioButton(QStringLiteral("Po zadnjoj nabavnoj cijeni"), this);
    rbCijenaZadnjaNabavna->setObjectName(QStringLiteral("rbCijenaZadnjaNabavna"));
    rbCijenaProdajna->setChecked(true);
    c->addWidget(rbCijenaProdajna, 0, 0);
    c->addWidget(rbCijenaZadnjaNabavna, 1, 0);
    QGridLayout* s = Grupa(tsOsnovno, QStringLiteral("Poredak:"));
    const auto radio = [&](const QString& t, const QString& ime) {
        auto* r = new QRadioButton(t, this);
        r->setObjectName(ime);
        s->addWidget(r, s->rowCount(), 0);
        return r;
    };
    rbSortKlasifikator =
        radio(QStringLiteral("po klasifikatoru i nazivu"), QStringLiteral("rbSortKlasifikator"));
    rbSortNaziv = radio(QStringLiteral("po nazivu"), QStringLiteral("rbSortNaziv"));
    rbSortOznaka = radio(QStringLiteral("po oznaci"), QStringLiteral("rbSortOznaka"));
    rbSortKataloskaOznaka =
        radio(QStringLiteral("po kataloškim oznakama"), QStringLiteral("rbSortKataloskaOznaka"));
    rbSortKlasifikator->setChecked(true);
    DodajVrste(Stranica(QStringLiteral("Podjela")));
    PostaviVrste(false, true, true);
    // The entry can be null, hence the test. It comes after PostaviVrste so that the box ends up
    // cleared whatever that call set.
    if (cbVrsta[10])
        cbVrsta[10]->setChecked(false);
    // Connected after the price buttons exist, because PromjenaJedinice writes to them. Unlike
    // clicked, currentIndexChanged also fires when code moves the selection, so filling or
    // presetting the box runs the handler too.
    framework::On(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this,
                  [this] { PromjenaJedinice(); });
}

QString TfrmSkladisnoIspisInventurnaLista::ZadanaPoslovnaJedinica() const {
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(RadnaOrganizacijaID())}});
    // NULL gives an empty string, meaning no default unit. Any other value is rewritten to one
    // spelling, braces and capitals, so ab12cd34-... becomes {AB12CD34-...} however the driver
    // returned it.
    return pj.isNull() ? QString() : QUuid(pj.toString()).toString(QUuid::WithBraces).toUpper();
}

void TfrmSkladisnoIspisInventurnaLista::PostaviZadano() {
    // The unit handler does the work, so the opening state follows the same rules as a later
    // change of unit, including the case where no unit is chosen.
    PromjenaJedinice();
}

void TfrmSkladisnoIspisInventurnaLista::PromjenaJedinice() {
    const QString pj = Izabrani(*grpPoslovnaJedinica);
    if (pj.isEmpty()) {
        // Without a unit only the end date is emptied and the start date stays. The empty end date
        // is enough to make Izvrsi refuse.
        dtpDoDatuma->SetDate(QVariant());
        rbCijenaProdajna->setChecked(true);
        return;
    }
    const QDate dan = ZadnjiDatumInventure(veza(), RadnaOrganizacijaID(), pj);
    // A unit with no stock-taking loses both dates, so the list cannot run until an end date is
    // entered by hand. The price basis below is still set.
    if (!dan.isValid()) {
        dtpOdDatuma->SetDate(QVariant());
        dtpDoDatuma->SetDate(QVariant());
    } else {
        dtpDoDatuma->SetDate(Ponoc(dan));
        // The start depends on the year of the count: for a latest stock-taking on 30 June 2023,
        // PocetakKnjiznogStanja is asked about 2023, whatever the current year is.
        dtpOdDatuma->SetDate(Ponoc(PocetakKnjiznogStanja(veza(), RadnaOrganizacijaID(), pj, dan.year())));
    }
    // A flag of 1 selects the sale price; 0, or NULL through coalesce, selects the last purchase
    // price.
    const bool nabava =
        framework::Skalar(
            veza(),
            QStringLiteral("SELECT coalesce(Nabava, 0) FROM FakturiranjePoslovneJedinice WHERE ID = :id"),
            {{"id", Kljuc(pj)}})
            .toInt() == 1;
    (nabava ? rbCijenaProdajna : rbCijenaZadnjaNabavna)->setChecked(true);
}

void TfrmSkladisnoIspisInventurnaLista::Izvrsi() {
    // The later steps take the end date and the unit as present, so they depend on Odbij leaving
    // the method.
    if (!DoDatuma().isValid())
        Odbij(QString(), dtpDoDatuma);
    ProvjeriGrupu(*grpPoslovnaJedinica);
    if (Izabrani(*grpPoslovnaJedinica).isEmpty())
        Odbij(QString());
    ProvjeriKlasifikatore(QString());
    UvjetiInventurneListe u;
    u.filtri = Filtri();
    // An empty start date is allowed and becomes 1 January of the end date's year: an end of 31
    // March 2024 gives 1 January 2024. This needs the end date already checked above.
    if (!u.filtri.od.isValid())
        u.filtri.od = QDate(u.filtri.do_.year(), 1, 1);
    // The first checked box in this order decides, so surplus goes before shortage and shortage
    // before the full display.
    u.prikaz = cbPrikazStanjaViska->isChecked()         ? PrikazRazlika::SamoVisak
               : cbPrikazStanjaManjka->isChecked()      ? PrikazRazlika::SamoManjak
               : cbPrikazStanjaViskaManjka->isChecked() ? PrikazRazlika::Sve
                                                        : PrikazRazlika::Nista;
    u.samoInventurnoNula = cbPrikaziSamoSInventurnimStanjemNula->isChecked();
    u.samoRazlike = cbPrikazStavakaSamoViskaManjka->isChecked();
    u.poNabavnoj = rbCijenaZadnjaNabavna->isChecked();
    u.poredak = rbSortOznaka->isChecked()            ? PoredakListe::Oznaka
                : rbSortKataloskaOznaka->isChecked() ? PoredakListe::KataloskaOznaka
                : rbSortNaziv->isChecked()           ? PoredakListe::Naziv
                                                     : PoredakListe::KlasifikatorNaziv;
    // Created after the checks so that refused input shows no progress notice. It must stay a
    // named local: it lives until the method ends and so spans the whole call below.
    alati::NapredakAlata napredak(QStringLiteral("ISPIS INVENTURNE LISTE"),
                                  QStringLiteral("Dohvat podataka u tijeku..."));
    IspisiInventurnuListu(veza(), this, u);
}

} // namespace goods::inventura
