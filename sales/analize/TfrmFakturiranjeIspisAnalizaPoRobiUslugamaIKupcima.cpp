/*
 * Builds the dialog for the sales analysis by goods item and customer, checks what was entered and
 * prints the page. The constructor lays out the filter groups and keeps pointers to them,
 * PostaviZadano sets the starting state, and Izvrsi reads the groups back into one
 * ParametriKupacRoba. The same record then goes to UpitAnalizePoRobiIKupcima for the SQL display
 * and to IspisiAnalizuPoRobiIKupcima for the output, with a copy kept in zadnji. Most input errors
 * are gathered first and refused together in a single message.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "masterdata/PravaKorisnika.h"
#include "sales/analize/BrojeviDokumenata.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

// The controls must exist before PostaviZadano, NakonGumbaDatuma or Izvrsi runs, because these
// dereference the group pointers and number fields without a null test. The group queries here
// return the same three columns, ID, Oznaka and Naziv, whatever the table calls them.
TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima::TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {},
                                  QStringLiteral("Prodaja - Analiza po robi/uslugama i kupcima"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    // The message starts with a dash because Izvrsi adds it as one line of its error list.
    grpRobaUsluga = DodajGrupu(
        tsOsnovno, QStringLiteral("Roba/usluga:"), QStringLiteral("Sva/sve"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba ORDER BY Naziv"),
        QStringLiteral("- Nije izabrana roba/usluga."),
        {QStringLiteral("rbRobaUslugeSveSva"), QStringLiteral("rbRobaUslugeJedna"),
         QStringLiteral("leRobaUsluga"), QStringLiteral("lbRobaUsluga"), QStringLiteral("qRobaUsluge")});
    // No message is given for this group, and Izvrsi has no check for it. Partners have no Oznaka
    // in this query, so NULL fills that column.
    grpDobavljac = DodajGrupu(
        tsOsnovno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        {},
        {QStringLiteral("rbDobavljacSvi"), QStringLiteral("rbDobavljacJedan"), QStringLiteral("leDobavljac"),
         QStringLiteral("lbDobavljac"), QStringLiteral("qDobavljaci")});
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, false);
    dokumenti =
        reports::DodajDokumente(*this, tsOsnovno, false, QStringLiteral("Računi i Gotovinski računi"));
    DodajBrojeveDokumenata(tsOsnovno, QStringLiteral("Od broja:"), true, &edtOdBroja, &edtDoBroja);
    nabavna = reports::DodajNabavnuCijenu(*this, Stranica(QStringLiteral("Dodatno")), true);
    // Leaving the from-date and pressing a date button (NakonGumbaDatuma) both lead to the same
    // display call, so the price list shown is brought up to date by either way of changing the
    // period.
    connect(this, &reports::TfrmDijalogAnalize::OdDatumNapusten, this,
            [this] { framework::Guard([this] { reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna); }); });
}

void TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima::pnlBottomDblClick() {
    reports::PrebaciPrikazUpita(*this);
}

void TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima::NakonGumbaDatuma() {
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
}

// The user's ban on purchase prices is applied before the price list is set up. The unit group is
// read here, so its own default has to be in place by now for the matching price list to be
// chosen.
void TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima::PostaviZadano() {
    if (masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene")))
        nabavna->Zabrani();
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
    reports::PostaviPlanskiCjenikJedinice(*this, *nabavna, Izabrani(*grpPoslovnaJedinica));
    edtOdBroja->clear();
    edtDoBroja->clear();
}

void TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima::Izvrsi() {
    // This refusal comes before the input checks and is not collected with them. There is no
    // return after Odbij, here or below, so the code relies on it not coming back to the caller.
    if (nabavna->odbijena())
        Odbij(QString::fromUtf8(reports::kNisteOvlasteniZaNabavne));
    ParametriKupacRoba p;
    QString poruka;
    QWidget* fokus = nullptr;
    // Collects one line per error and remembers only the first control passed in, so the focus
    // ends on the earliest problem while the message lists them all.
    const auto greska = [&](const QString& tekst, QWidget* w) {
        poruka += tekst + QStringLiteral("\r\n");
        if (!fokus)
            fokus = w;
    };
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull())
        greska(QStringLiteral("- Neispravno upisani datumi."), dtpOdDatuma);
    else
        ProvjeriValutuRazdoblja();
    // The range reaches the query only when one document kind is chosen. With 5 and 10 it becomes
    // 5 to 10 for one kind, while for several kinds the same numbers are accepted but not passed
    // on. With 5 and 3 the run is refused.
    const int od = CijeliBroj(edtOdBroja), do_ = CijeliBroj(edtDoBroja);
    if (dokumenti->jedan() && od > 0 && do_ >= od) {
        p.odBroja = od;
        p.doBroja = do_;
    }
    // A from-number with a smaller to-number is refused whatever the documents chosen.
    if (od > 0 && do_ < od)
        greska(QStringLiteral("- Neispravan upis Od broja - Do broja"), edtOdBroja);
    if (grpRobaUsluga->rbJedna->isChecked() && grpRobaUsluga->le->currentIndex() < 0)
        greska(grpRobaUsluga->poruka, grpRobaUsluga->le);
    // Both ends are needed: a range with just one classifier chosen is an error, not an open-ended
    // range.
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        greska(QStringLiteral("- Nije izabran klasifikator."), klasifikatori->leOdKlasifikatora);
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        greska(QStringLiteral("- Nije izabrana poslovna jedinica."), grpPoslovnaJedinica->le);
    if (dokumenti->jedanRacun() && dokumenti->jedanID().isEmpty())
        greska(QStringLiteral("- Morate izabrati dokument račun."), dokumenti->leFakturiranjeDokumentiRacuni);
    if (dokumenti->jedanIzlazni() && dokumenti->jedanID().isEmpty())
        greska(QStringLiteral("- Morate izabrati izlazni dokument."),
               dokumenti->leFakturiranjeDokumentiIzlazni);
    if (!poruka.isEmpty()) {
        // The numbers are emptied on a refusal too, even when the error lies in another field, so
        // they have to be typed again before the next try.
        edtOdBroja->clear();
        edtDoBroja->clear();
        Odbij(QStringLiteral("Neispravno upisani podaci za izvješće:\r\n\r\n") + poruka, fokus);
    }
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = dokumenti->jedanID();
    p.Dokument = dokumenti->jedanNaziv();
    p.sviIzlazni = dokumenti->sviIzlazni();
    p.RobaID = Izabrani(*grpRobaUsluga);
    // A supplier chosen as "one" without an item leaves the condition out.
    p.DobavljacID = Izabrani(*grpDobavljac);
    p.Dobavljac = NazivIzabranog(*grpDobavljac);
    // Outside range mode the four classifier fields keep their default values, so marks left in
    // the controls do not reach the query.
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
        p.odNazivaKlasifikatora = klasifikatori->odNaziva();
        p.doNazivaKlasifikatora = klasifikatori->doNaziva();
    }
    p.nabavnaCijena = nabavna->ukljucena();
    p.osnova = nabavna->osnova();
    p.PlanskiCjenikID = nabavna->planskiCjenikID();
    p.PlanskiCjenik = nabavna->planskiCjenikNaziv();
    // Stored only after the checks have passed and before the output calls, so it holds the last
    // accepted parameters even if showing the SQL or printing fails.
    zadnji = p;
    PrikaziSql(UpitAnalizePoRobiIKupcima(p));
    IspisiAnalizuPoRobiIKupcima(veza(), this, p);
    edtOdBroja->clear();
    edtDoBroja->clear();
}

} // namespace sales::analize
