/*
 * Builds the descriptions of four report forms and registers a creator for each form of the set
 * under its class name. Those four have no form class of their own: a description with title,
 * control groups and report factory is handed to the common TfrmFinancijskoIspis. The others have
 * their own form classes and go through the helper forma. Either way the form is constructed
 * first, and RunCreate is called on it before it is returned.
 */
#include "ledger/izvjestaji/IzvjestajiII.h"

#include "framework/FormRegistry.h"
#include "ledger/izvjestaji/DnevnikKnjizenja.h"
#include "ledger/izvjestaji/FinancijskiPlan.h"
#include "ledger/izvjestaji/SintetikaTemeljnica.h"
#include "ledger/izvjestaji/StanjePoPartneruIMjestuTroska.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisFinancijskiPlan.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisListaTemeljnica.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisStatistika.h"

#include <functional>

namespace ledger::izvjestaji {

namespace {

// Gives a factory rather than a report, because a report can hold the running state of its run.
// Every call makes a new T, owned by the caller through the base class, whose virtual destructor
// makes that deletion valid.
template <class T> std::function<std::unique_ptr<Izvjestaj>()> stvoriII() {
    return [] { return std::make_unique<T>(); };
}

QList<OpisForme> napraviII() {
    QList<OpisForme> l;
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisDnevnikKnjizenja");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Dnevnik knjiženja");
    o.grupe = gPeriod | gIzlazDoDatuma | gKontniPlan;
    o.periodBezPoruke = true;
    o.izvjestaj = stvoriII<DnevnikKnjizenja>();
    l << o;

    // o is reused, so it is set back to its defaults before the next form; otherwise
    // periodBezPoruke, set for the journal only, would carry over.
    o = OpisForme();
    o.klasa = QStringLiteral("TfrmFinancijskoIspisSintetikaTemeljnica");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Sintetika temeljnica");
    o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gDokument | gRasponMjesta;
    o.imenaDokumenta = {QStringLiteral("rbSvi"), QStringLiteral("rbJedan"), QStringLiteral("leDokument")};
    o.izvjestaj = stvoriII<SintetikaTemeljnica>();
    l << o;

    o = OpisForme();
    o.klasa = QStringLiteral("TfrmFinancijskoIspisSimulacijaDobitiGubitka");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Simulacija dobiti/gubitka");
    o.grupe = gPeriod | gIzlazDoDatuma | gKontniPlan;
    o.izvjestaj = stvoriII<SimulacijaDobitiGubitka>();
    l << o;

    o = OpisForme();
    o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjePoPoslovnomPartneruIMjestuTroska");
    o.naslov = QStringLiteral(
        "Financijsko knjigovodstvo - Stanje poslovnih partnera po profitnom centru / mjestu troška");
    o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gPartner | gRasponMjesta;
    o.rbRaspon = QStringLiteral("rbOdDoKonta");
    o.opcije = {{QStringLiteral("cbNovaStranica"),
                 QStringLiteral("Svakog poslovnog partnera ispiši na novoj stranici"),
                 QStringLiteral("&Osnovno"), true, QString(), QString()}};
    o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
    o.izvjestaj = stvoriII<StanjePoPartneruIMjestuTroska>();
    l << o;
    return l;
}

// The passed function is copied into the creator and called later, so it must not capture anything
// local by reference.
template <class F> void forma(framework::FormRegistry& r, const char* klasa, F stvoriFormu) {
    r.registerForm(QString::fromLatin1(klasa),
                   [stvoriFormu](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                       TfrmFinancijskoIspis* f = stvoriFormu(owner);
                       f->RunCreate();
                       return f;
                   });
}

} // namespace

// The list is built at the first call and never changed afterwards, so the addresses of its
// elements stay valid until the program ends.
const QList<OpisForme>& OpisiIzvjestajaII() {
    static const QList<OpisForme> opisi = napraviII();
    return opisi;
}

void RegistrirajIzvjestajeII(framework::FormRegistry& registar) {
    for (const OpisForme& o : OpisiIzvjestajaII()) {
        // o refers to the element in the static list, not to a copy, so the pointer kept by the
        // creator outlives this loop.
        const OpisForme* opis = &o;
        registar.registerForm(o.klasa, [opis](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoIspis(owner, *opis);
            f->RunCreate();
            return f;
        });
    }
    forma(registar, "TfrmFinancijskoIspisListaTemeljnica",
          [](QWidget* o) { return new TfrmFinancijskoIspisListaTemeljnica(o); });
    forma(registar, "TfrmFinancijskoIspisFinancijskiPlan",
          [](QWidget* o) { return new TfrmFinancijskoIspisFinancijskiPlan(o); });
    // One class serves two registered names; only the flag tells the two forms apart.
    forma(registar, "TfrmFinancijskoIspisStatistikaTroskova",
          [](QWidget* o) { return new TfrmFinancijskoIspisStatistikaTroskova(o, false); });
    forma(registar, "TfrmFinancijskoIspisStatistikaPrihoda",
          [](QWidget* o) { return new TfrmFinancijskoIspisStatistikaTroskova(o, true); });
    forma(registar, "TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca",
          [](QWidget* o) { return new TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca(o); });
    forma(registar, "TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike",
          [](QWidget* o) { return new TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike(o); });
}

} // namespace ledger::izvjestaji
