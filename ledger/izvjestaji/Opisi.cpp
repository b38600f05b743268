#include "ledger/izvjestaji/Opisi.h"

#include "ledger/izvjestaji/KarticaKonta.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "ledger/izvjestaji/StanjeAnalitike.h"
#include "ledger/izvjestaji/StanjePoKontima.h"

namespace ledger::izvjestaji {

namespace {

template <class T> std::function<std::unique_ptr<Izvjestaj>()> stvori() {
    return [] { return std::make_unique<T>(); };
}

const QString kDodatno = QStringLiteral("&Dodatno");
const QString kOsnovno = QStringLiteral("&Osnovno");

QList<OpisForme> napravi() {
    QList<OpisForme> l;
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKarticaKonta");
        o.naslov = QStringLiteral("Kartica konta");
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gDokument;
        o.porukaDokumenta = QStringLiteral("Niste odabrali Dokument.");
        o.opcije = {
            opcija(QStringLiteral("cbKolonaDatumUnosa"), QStringLiteral("Datum unosa"), kDodatno, true),
            opcija(QStringLiteral("cbKolonaVrijemeUnosa"), QStringLiteral("Vrijeme unosa"), kDodatno, false),
            opcija(QStringLiteral("cbKolonaDatumIzmjene"), QStringLiteral("Datum izmjene"), kDodatno, false),
            opcija(QStringLiteral("cbKolonaVrijemeIzmjene"), QStringLiteral("Vrijeme izmjene"), kDodatno,
                   false),
            opcija(QStringLiteral("cbKolonaDjelatnikUnosa"), QStringLiteral("Djelatnik koji je unio podatke"),
                   kDodatno, false),
            opcija(QStringLiteral("cbKolonaDjelatnikIzmjene"),
                   QStringLiteral("Djelatnik koji je mijenjao podatke"), kDodatno, false),
            opcija(QStringLiteral("cbIspisDugovniIznos"), QStringLiteral("Ispis stavki dugovni iznos"),
                   kDodatno, true),
            opcija(QStringLiteral("cbIspisPotrazniIznos"), QStringLiteral("Ispis stavki potražni iznos"),
                   kDodatno, true),
            opcija(QStringLiteral("cbBrojRedova"),
                   QStringLiteral("Ispis broja ispisanih redova sa prometom i sveukupno"), kDodatno, true),
        };
        o.izvjestaj = stvori<KarticaKonta>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisOtvoreneStavke");
        o.naslov = QStringLiteral("Kartica otvorenih stavki");
        o.grupe =
            gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gMjestoTroska | gPartner | gValuta;
        o.rbRaspon = QStringLiteral("rbKontoOdDo");
        o.opcije = {opcija(QStringLiteral("cbAnalizaDoDatumaValute"),
                           QStringLiteral("Analiza do datuma dospjeća:"), kOsnovno, false,
                           QStringLiteral("dtpDatumValute"),
                           QStringLiteral("Datum dospijeća nije ispravno upisan."))};
        o.izvjestaj = stvori<OtvoreneStavke>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjePoKontima");
        o.naslov = QStringLiteral("Stanje po kontima");
        o.grupe = gPeriod | gIzlazDoDatuma | gKontniPlan | gDokument;
        o.porukaDokumenta = QStringLiteral("Niste odabrali Dokument.");
        o.izvjestaj = stvori<StanjePoKontima>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjeAnalitike");
        o.naslov = QStringLiteral("Stanje analitike");
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gBezProvjereValute;
        o.opcije = {
            opcija(QStringLiteral("cbAnalizaOdDatumaValute"), QStringLiteral("Analiza od datuma dospjeća:"),
                   kOsnovno, false, QStringLiteral("dtpOdDatumaValute"),
                   QStringLiteral("Od datuma dospjeća nije ispravno upisan.")),
            opcija(QStringLiteral("cbAnalizaDoDatumaValute"), QStringLiteral("Analiza do datuma dospjeća:"),
                   kOsnovno, false, QStringLiteral("dtpDoDatumaValute"),
                   QStringLiteral("Do datuma dospjeća nije ispravno upisan.")),
            opcija(QStringLiteral("cbPrikaziSamoKadaSaldoNijeNula"),
                   QStringLiteral("Prikaži samo podatke sa saldom <> 0"), kOsnovno, false),
            opcija(QStringLiteral("cbKontakt"), QStringLiteral("Ispiš podatke o kontakt osobi"), kDodatno,
                   false),
            opcija(QStringLiteral("cbSamoNeaktivni"), QStringLiteral("Prikaži samo neaktivne partnere"),
                   kDodatno, false),
            opcija(QStringLiteral("cbSviOsimNeaktivni"),
                   QStringLiteral("Prikaži sve osim nekativnih partnera"), kDodatno, false),
        };
        o.izvjestaj = stvori<StanjeAnalitike>();
        l << o;
    }
    return l;
}

} // namespace

const QList<OpisForme>& OpisiIzvjestaja() {
    static const QList<OpisForme> opisi = napravi();
    return opisi;
}

const OpisForme* OpisIzvjestaja(const QString& klasa) {
    for (const OpisForme& o : OpisiIzvjestaja())
        if (o.klasa == klasa)
            return &o;
    return nullptr;
}

} // namespace ledger::izvjestaji
