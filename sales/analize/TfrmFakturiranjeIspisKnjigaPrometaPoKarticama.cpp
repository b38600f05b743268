#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometaPoKarticama.h"

#include "framework/TKWDateEdit.h"
#include "reports/UpitIzvjestaja.h"

#include <QComboBox>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisKnjigaPrometaPoKarticama::TfrmFakturiranjeIspisKnjigaPrometaPoKarticama(
    QWidget* owner, ado::TADOConnection& conn, const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Knjiga prometa po karticama"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::KopirajOsimPrvogDana) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisKnjigaPrometaPoKarticama"));
    DodajRazdoblje();
    DodajPoslovnuJedinicu(tsOsnovno);
    grpKlasa = DodajGrupu(
        tsOsnovno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata ORDER BY Naziv"),
        {},
        {QStringLiteral("rbKlasaSve"), QStringLiteral("rbKlasaJedna"), QStringLiteral("leKlasa"),
         QStringLiteral("lbKlasa"), QStringLiteral("qKlase")});
    grpDokumenti = DodajGrupu(
        tsOsnovno, QStringLiteral("Dokumenti:"), QStringLiteral("Izlazni"),
        QStringLiteral("SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                       "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                       "('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv"),
        {},
        {QStringLiteral("rbDokumentIzlazni"), QStringLiteral("rbDokumentJedan"),
         QStringLiteral("leDokumenti"), QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    grpKartice = DodajGrupu(
        tsOsnovno, QStringLiteral("Kartice:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKartice ORDER BY Naziv"), {},
        {QStringLiteral("rbKarticeSve"), QStringLiteral("rbKarticeJedna"), QStringLiteral("leKartice"),
         QStringLiteral("lbKartice"), QStringLiteral("qKartice")});
}

void TfrmFakturiranjeIspisKnjigaPrometaPoKarticama::PostaviZadano() {
    // The reception keeps all units.
    if (FModul == QLatin1String("Recepcija")) {
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
        grpPoslovnaJedinica->rbSve->setChecked(true);
    }
}

void TfrmFakturiranjeIspisKnjigaPrometaPoKarticama::Izvrsi() {
    const bool pos = FModul == QLatin1String("POS blagajna");
    if (!pos && FModul != QLatin1String("Prodaja") && FModul != QLatin1String("Recepcija"))
        Odbij({});
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpDokumenti);
    ProvjeriGrupu(*grpKlasa);
    ProvjeriGrupu(*grpKartice);
    ParametriKnjigePoKarticama p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.prefiksTablice = pos ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje");
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = Izabrani(*grpDokumenti);
    p.Dokument = NazivIzabranog(*grpDokumenti);
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    p.KarticaID = Izabrani(*grpKartice);
    zadnji = p;
    PrikaziSql(UpitKnjigePoKarticama(p));
    IspisiKnjiguPoKarticama(veza(), this, p);
}

} // namespace sales::analize
