#include "sales/analize/TfrmFakturiranjeIspisObracunPorezaNaPotrosnju.h"

#include "framework/TKWDateEdit.h"
#include "reports/UpitIzvjestaja.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::TfrmFakturiranjeIspisObracunPorezaNaPotrosnju(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Obračun poreza na potrošnju"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisObracunPorezaNaPotrosnju"));
    DodajPoslovnuJedinicu(tsOsnovno);
    grpKlasa =
        DodajGrupu(tsOsnovno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
                   QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata WHERE "
                                  "Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY Naziv"),
                   QStringLiteral("Nije izabrana klasa."),
                   {QStringLiteral("rbKlasaSve"), QStringLiteral("rbKlasaJedna"), QStringLiteral("leKlasa"),
                    QStringLiteral("lbKlasa"), QStringLiteral("qKlase")});
    grpDokument = DodajGrupu(
        tsOsnovno, QStringLiteral("Dokument:"), QStringLiteral("Izlazni"),
        QStringLiteral(
            "SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', "
            "'Gotovinski računi') ORDER BY d.Naziv"),
        QStringLiteral("Nije izabran dokument."),
        {QStringLiteral("rbDokumentIzlazni"), QStringLiteral("rbDokumentJedan"), QStringLiteral("leDokument"),
         QStringLiteral("lbDokument"), QStringLiteral("qDokumenti")});
    DodajRazdoblje();
    QGridLayout* o = Grupa(tsOsnovno, QStringLiteral("Ostalo:"));
    dtpDatumSastavljanja = new framework::TKWDateEdit(this);
    dtpDatumSastavljanja->setObjectName(QStringLiteral("dtpDatumSastavljanja"));
    o->addWidget(new QLabel(QStringLiteral("Datum sastavljanja:"), this), 0, 0);
    o->addWidget(dtpDatumSastavljanja, 0, 1);
    QGridLayout* v = Grupa(tsOsnovno, QStringLiteral("Verzija izvješća:"));
    rbVerzijaStara = new QRadioButton(QStringLiteral("Stari obrazac (do 31.12.2014.)"), this);
    rbVerzijaNova = new QRadioButton(QStringLiteral("Novi obrazac PP-MI-PO (od 1.1.2015.)"), this);
    rbVerzijaStara->setObjectName(QStringLiteral("rbVerzijaStara"));
    rbVerzijaNova->setObjectName(QStringLiteral("rbVerzijaNova"));
    rbVerzijaNova->setChecked(true);
    v->addWidget(rbVerzijaStara, 0, 0);
    v->addWidget(rbVerzijaNova, 1, 0);
    vrste.Dodaj(Grupa(Stranica(QStringLiteral("Podjela")), QStringLiteral("Vrsta:")), this);
    OznaceneVrste bezUsluga;
    bezUsluga.fill(true);
    bezUsluga[0] = false;
    vrste.Postavi(bezUsluga);
}

void TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::PostaviZadano() {
    // The current month and today, not the posting period; all units unless the workstation is bound.
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(QDate(danas.year(), danas.month(), 1));
    dtpDoDatuma->SetDate(QDate(danas.year(), danas.month(), danas.daysInMonth()));
    dtpDatumSastavljanja->SetDate(danas);
    if (grpPoslovnaJedinica->rbSve->isEnabled()) {
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
        grpPoslovnaJedinica->rbSve->setChecked(true);
    }
}

void TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::Izvrsi() {
    prikazi(rbVerzijaNova->isChecked());
}

void TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::PrikaziStariObrazac() {
    prikazi(false);
}

void TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::PrikaziNoviObrazac() {
    prikazi(true);
}

void TfrmFakturiranjeIspisObracunPorezaNaPotrosnju::prikazi(bool novi) {
    ProvjeriDatume(QStringLiteral("Neispravan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpKlasa);
    ProvjeriGrupu(*grpDokument);
    ParametriPorezaNaPotrosnju p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    p.DokumentID = Izabrani(*grpDokument);
    p.Dokument = NazivIzabranog(*grpDokument);
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.odTekst = dtpOdDatuma->text();
    p.doTekst = dtpDoDatuma->text();
    p.datumSastavljanja = dtpDatumSastavljanja->text();
    p.noviObrazac = novi;
    p.vrste = vrste.Oznacene();
    zadnji = p;
    IspisiObracunPorezaNaPotrosnju(veza(), this, p);
}

} // namespace sales::analize
