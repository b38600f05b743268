/*
 * Asks for unit, period, payment card and date basis, and prints the analysis of card sales.
 * Izvrsi runs its checks first, then copies the controls into a ParametriKartica, which it keeps
 * in zadnji and passes to IspisiAnalizuKartica.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKartica.h"

#include <QGridLayout>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisAnalizaProdajePrekoKartica::TfrmFakturiranjeIspisAnalizaProdajePrekoKartica(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Analiza prodaje preko kartica"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::KopirajOsimPrvogDana) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaProdajePrekoKartica"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    // The empty message fits the silent refusals in Izvrsi. Cards have no Oznaka in this query, so
    // NULL keeps the three-column shape.
    grpKartice = DodajGrupu(
        tsOsnovno, QStringLiteral("Kartice:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKartice ORDER BY Naziv"), {},
        {QStringLiteral("rbKarticeSve"), QStringLiteral("rbKarticeJedna"), QStringLiteral("leKartice"),
         QStringLiteral("lbKartice"), QStringLiteral("qFakturiranjeKartice")});
    QGridLayout* a = Grupa(tsOsnovno, QStringLiteral("Analiza datuma:"));
    rbAnalizaPoDatumuKnjizenja = new QRadioButton(QStringLiteral("Po datumu knjiženja"), this);
    rbAnalizaPoDatumuValute = new QRadioButton(QStringLiteral("Po datumu valute"), this);
    rbAnalizaPoDatumuKnjizenja->setObjectName(QStringLiteral("rbAnalizaPoDatumuKnjizenja"));
    rbAnalizaPoDatumuValute->setObjectName(QStringLiteral("rbAnalizaPoDatumuValute"));
    // Posting date is the default. Adding both buttons to the same grid gives them a common
    // parent, and Qt then keeps exactly one of them checked.
    rbAnalizaPoDatumuKnjizenja->setChecked(true);
    a->addWidget(rbAnalizaPoDatumuKnjizenja, 0, 0);
    a->addWidget(rbAnalizaPoDatumuValute, 0, 1);
}

void TfrmFakturiranjeIspisAnalizaProdajePrekoKartica::Izvrsi() {
    // Every refusal here ends the run silently, apart from what the date checks show.
    ProvjeriDatume({});
    // The dates are checked before this call, which works on the period they form.
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpKartice);
    ParametriKartica p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.KarticaID = Izabrani(*grpKartice);
    p.Kartica = NazivIzabranog(*grpKartice);
    // Reading one button is enough because the two exclude each other: false means the posting
    // date.
    p.poDatumuValute = rbAnalizaPoDatumuValute->isChecked();
    zadnji = p;
    IspisiAnalizuKartica(veza(), this, p);
}

} // namespace sales::analize
