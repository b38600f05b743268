/*
 * Describes the report forms of the craftsmen's books and registers each under its class name with
 * the form registry. napravi builds the descriptions, partly from the general ledger's own;
 * OpisiIzvjestaja keeps them for the life of the program, and RegistrirajIzvjestaje makes one
 * factory per description that opens the shared form on it. The book of receipts, the voucher
 * list, the plan and the VAT books have form classes of their own and are registered after that.
 * Every factory asks pristup when the form is opened, not at registration, and returns nullptr if
 * the right is refused.
 */
#include "crafts/izvjestaji/Izvjestaji.h"

#include "crafts/izvjestaji/BrutoBilanca.h"
#include "crafts/izvjestaji/KnjigaPI.h"
#include "crafts/izvjestaji/Kontrole.h"
#include "crafts/izvjestaji/ListaTemeljnica.h"
#include "crafts/izvjestaji/PregledKnjiga.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/IzvjestajiII.h"
#include "ledger/izvjestaji/Opisi.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

namespace crafts::izvjestaji {

namespace {

using ledger::izvjestaji::OpisForme;

// The general ledger's descriptions come from two sources, and the second is searched when the
// first has none. The result refers to the ledger's own description, not to a copy. A class found
// in neither is a programming error and throws, which shows already while the list is being built.
const OpisForme& opcaForma(const QString& klasa) {
    if (const OpisForme* o = ledger::izvjestaji::OpisIzvjestaja(klasa))
        return *o;
    for (const OpisForme& o : ledger::izvjestaji::OpisiIzvjestajaII())
        if (o.klasa == klasa)
            return o;
    throw std::logic_error("No report form " + klasa.toStdString());
}

// The caption goes through fromUtf8 because captions here hold letters such as č and ž; class
// names are plain ASCII. The report is passed as a factory, not as an object, so nothing is
// created while the list is built.
OpisForme vlastiti(const char* klasa, const char* naslov,
                   std::function<std::unique_ptr<ledger::izvjestaji::Izvjestaj>()> i) {
    OpisForme o;
    o.klasa = QString::fromLatin1(klasa);
    o.naslov = QString::fromUtf8(naslov);
    o.grupe = ledger::izvjestaji::gPeriod;
    o.periodBezPoruke = true;
    o.izvjestaj = std::move(i);
    o.knjiga = &ledger::Obrtnici();
    return o;
}

QList<OpisForme> napravi() {
    QList<OpisForme> l;
    // The trial balance on one day (its from-date is 1 January of that day's year); the day's
    // year may reach back over a change of currency, so the period is not checked for one.
    OpisForme bilanca = vlastiti("TfrmObrtniciIspisBrutoBilanca", "Knjigovodstvo obrtnika  - Bruto bilanca",
                                 [] { return std::make_unique<BrutoBilancaObrtnika>(); });
    bilanca.grupe |= ledger::izvjestaji::gBezProvjereValute;
    // Its from-date is hidden and not read: a day before it (a year before the posting period's)
    // is no reversed period.
    bilanca.obrnutiPeriod = true;
    l << bilanca;
    // The connection is looked up inside the lambda, when the report is made, so the list itself
    // can be built before connMain is set.
    l << vlastiti("TfrmObrtniciIspisPregledKnjigaIRAIURA",
                  "Knjigovodstvo obrtnika - Pregled knjiga izlaznih i ulaznih računa",
                  [] { return std::make_unique<PregledKnjiga>(*framework::shellHooks().connMain); });
    l << vlastiti("TfrmObrtniciIspisKontrolaPDVaUKPI", "Knjigovodstvo obrtnika - Kontrola PDV-a u KPI",
                  [] { return std::make_unique<KontrolaPDVaUKPI>(); });
    // The general ledger's forms: its class, the craftsmen's class and caption.
    const struct {
        // opca has to name a class that opcaForma can find; a misspelt one throws at the first
        // call of OpisiIzvjestaja and stops the registration.
        const char *opca, *klasa, *naslov;
    } forme[] = {
        {"TfrmFinancijskoIspisStanjeAnalitike", "TfrmObrtniciIspisStanjeAnalitike",
         "Knjigovodstvo obrtnika - Stanje analitike"},
        {"TfrmFinancijskoIspisStanjePoKontima", "TfrmObrtniciIspisStanjePoKontima",
         "Knjigovodstvo obrtnika - Stanje po kontima"},
        {"TfrmFinancijskoIspisKarticaPoslovnihPartnera", "TfrmObrtniciIspisKarticaPoslovnihPartnera",
         "Knjigovodstvo obrtnika - Kartica poslovnih partnera"},
        {"TfrmFinancijskoIspisOtvoreneStavke", "TfrmObrtniciIspisOtvoreneStavke",
         "Knjigovodstvo obrtnika - Otvorene stavke"},
        {"TfrmFinancijskoIspisIzvodOtvorenihStavki", "TfrmObrtniciIspisIzvodOtvorenihStavki",
         "Knjigovodstvo obrtnika - Izvod otvorenih stavki"},
        {"TfrmFinancijskoIspisKarticaKonta", "TfrmObrtniciIspisKarticaKonta",
         "Knjigovodstvo obrtnika - Kartica konta"},
        {"TfrmFinancijskoIspisDnevnikKnjizenja", "TfrmObrtniciIspisDnevnikKnjizenja",
         "Knjigovodstvo obrtnika - Dnevnik knjiženja"},
        {"TfrmFinancijskoIspisSintetikaTemeljnica", "TfrmObrtniciIspisSintetikaTemeljnica",
         "Knjigovodstvo obrtnika - Sintetika temeljnica"},
        {"TfrmFinancijskoIspisKontrolaUparenosti", "TfrmObrtniciIspisKontrolaUparenosti",
         "Knjigovodstvo obrtnika - Kontrola uparenosti"},
        {"TfrmFinancijskoIspisKontrolaPDVa", "TfrmObrtniciIspisKontrolaPDVa",
         "Knjigovodstvo obrtnika - Kontrola PDVa"},
        {"TfrmFinancijskoIspisKarticaMjestaTroska", "TfrmObrtniciIspisKarticaMjestaTroska",
         "Knjigovodstvo obrtnika - Kartica profitni centar / mjesta troška"},
    };
    for (const auto& f : forme) {
        // The result is held by value, so the changes below leave the general ledger's description
        // as it is. The caption is handed over without the book's name: taking the sections from
        // the first " - " on turns "Knjigovodstvo obrtnika - Stanje analitike" into "Stanje
        // analitike".
        OpisForme o = ledger::izvjestaji::OpisZaKnjigu(
            opcaForma(QString::fromLatin1(f.opca)), QString::fromLatin1(f.klasa),
            QString::fromUtf8(f.naslov).section(QStringLiteral(" - "), 1), ledger::Obrtnici());
        // The analytic balances offer the contact data alone; the balances by account one book.
        if (o.klasa == QLatin1String("TfrmObrtniciIspisStanjeAnalitike"))
            o.opcije = {ledger::izvjestaji::opcija(QStringLiteral("cbKontakt"),
                                                   QStringLiteral("Podaci o kontakt osobi"),
                                                   QStringLiteral("&Osnovno"), false)};
        if (o.klasa == QLatin1String("TfrmObrtniciIspisStanjePoKontima"))
            o.grupe |= ledger::izvjestaji::gKnjigaKPI;
        // The partner card ends with each partner's sums: there is no grand total to offer.
        if (o.klasa == QLatin1String("TfrmObrtniciIspisKarticaPoslovnihPartnera"))
            o.opcije.removeIf([](const ledger::izvjestaji::Opcija& x) {
                return x.ime == QLatin1String("cbIspisUkupnoNaKraju");
            });
        l << o;
    }
    return l;
}

// Explanation for the two controls of vouchers; for other classes the text is empty and the form
// gets no "Opis:" box.
QString Objasnjenje(const QString& klasa) {
    if (klasa == QStringLiteral("TfrmObrtniciIspisKontrolaUparenosti"))
        return QStringLiteral(
            "Kontrola uprenosti uspoređuje ukupne dugovne i potražne iznose u temeljnicama pod "
            "uvjetom da knjigovodstvo obrtnika knjižite kao financijsko knjigovodstvo.");
    if (klasa == QStringLiteral("TfrmObrtniciIspisKontrolaPDVa"))
        return QStringLiteral(
            "Kontrola PDV-a uspoređuje iznos PDV-a u knjigama URA/IRA i iznos PDV-a na PDV kontu pod "
            "uvjetom da knjigovodstvo obrtnika knjižite kao financijsko knjigovodstvo preko "
            "temeljnica.");
    return {};
}

bool pristup() {
    return framework::ProvjeriPravoModula(QString::fromUtf8(ledger::Obrtnici().modul),
                                          QStringLiteral("Pristup"), true);
}

} // namespace

const QList<OpisForme>& OpisiIzvjestaja() {
    // A local static is built on the first call, once even with several threads, and being const
    // it keeps its elements at their addresses. If napravi throws, the next call tries again.
    static const QList<OpisForme> l = napravi();
    return l;
}

void RegistrirajIzvjestaje(framework::FormRegistry& registar) {
    for (const OpisForme& o : OpisiIzvjestaja()) {
        // The pointer is captured by value and stays good after this function ends, because it
        // points into the static list. Were that list returned by value or built anew for each
        // call, the factories would be left with dangling pointers.
        const OpisForme* opis = &o;
        registar.registerForm(o.klasa, [opis](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!pristup())
                return nullptr;
            auto* f = new ledger::izvjestaji::TfrmFinancijskoIspis(owner, *opis);
            f->RunCreate();
            // What a control of vouchers compares, under its filters.
            const QString objasnjenje = Objasnjenje(opis->klasa);
            // The box is added only when the form's top layout really is a QVBoxLayout; with
            // another layout the text is left out and the form still opens.
            if (auto* l = qobject_cast<QVBoxLayout*>(f->layout()); l && !objasnjenje.isEmpty()) {
                auto* g = new QGroupBox(QStringLiteral("Opis:"), f);
                auto* tekst = new QLabel(objasnjenje, g);
                tekst->setWordWrap(true);
                (new QVBoxLayout(g))->addWidget(tekst);
                // Index 1 makes the box the second item of the layout. Its parent is the form,
                // which frees it together with its label.
                l->insertWidget(1, g);
            }
            // The trial balance is taken on one day.
            if (opis->klasa == QStringLiteral("TfrmObrtniciIspisBrutoBilanca") && f->dtpOdDatuma) {
                f->SetCaption(opis->naslov);
                // Hiding the field loses nothing, since BrutoBilancaObrtnika::Sastavi sets the
                // from-date itself.
                f->dtpOdDatuma->hide();
                // The labels are recognised by their exact wording; were the form to word them
                // differently, the from-date's label would stay visible beside a hidden field.
                for (QLabel* l : f->findChildren<QLabel*>()) {
                    if (l->text() == QStringLiteral("Od datuma:"))
                        l->hide();
                    else if (l->text() == QStringLiteral("Do datuma:"))
                        l->setText(QStringLiteral("Na datum:"));
                }
            }
            return f;
        });
    }
    for (const bool pregled : {false, true})
        registar.registerForm(pregled ? "TfrmObrtniciIspisPregledKPI" : "TfrmObrtniciIspisKnjigaPI",
                              [pregled](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                  if (!pristup())
                                      return nullptr;
                                  // One form class serves both names; pregled, captured by value,
                                  // chooses between the overview and the book.
                                  auto* f = new TfrmObrtniciIspisKnjigaPI(owner, pregled);
                                  f->RunCreate();
                                  return f;
                              });
    registar.registerForm("TfrmObrtniciIspisListaTemeljnica",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              if (!pristup())
                                  return nullptr;
                              auto* f = new TfrmObrtniciIspisListaTemeljnica(owner);
                              f->RunCreate();
                              return f;
                          });
    // The plan against the postings: the non-profit ledger's form over the craftsmen's plans.
    registar.registerForm(
        "TfrmObrtniciIspisPlan", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!pristup())
                return nullptr;
            return new ledger::neprofitno::TfrmNeprofitnoIspisFinancijskiPlan(owner, ledger::Obrtnici());
        });
    // The VAT books in the layout of 2011: the non-profit ledger's form over the craftsmen's books.
    for (const bool ulazna : {true, false})
        registar.registerForm(ulazna ? "TfrmObrtniciIspisKnjigaUlaznihRacuna_v201101"
                                     : "TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201101",
                              [ulazna](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                  if (!pristup())
                                      return nullptr;
                                  // ulazna is true under the class name with UlaznihRacuna and
                                  // false under the one with IzlaznihRacuna. It is captured by
                                  // value because the factory runs after the loop has ended.
                                  return new ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV(
                                      owner, ulazna, ledger::Obrtnici());
                              });
}

} // namespace crafts::izvjestaji
