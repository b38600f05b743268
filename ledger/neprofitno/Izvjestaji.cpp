#include "ledger/neprofitno/Izvjestaji.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/izvjestaji/BrutoBilanca.h"
#include "ledger/izvjestaji/IzvjestajiII.h"
#include "ledger/izvjestaji/Opisi.h"

#include <stdexcept>

namespace ledger::neprofitno {

namespace {

using izvjestaji::OpisForme;

const OpisForme& opcaForma(const QString& klasa) {
    if (const OpisForme* o = izvjestaji::OpisIzvjestaja(klasa))
        return *o;
    for (const OpisForme& o : izvjestaji::OpisiIzvjestajaII())
        if (o.klasa == klasa)
            return o;
    throw std::logic_error("No report form " + klasa.toStdString());
}

QList<OpisForme> napravi() {
    QList<OpisForme> l;
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmNeprofitnoIspisBrutoBilanca");
        o.naslov = QStringLiteral("Neprofitno knjigovodstvo - Bruto bilanca");
        o.grupe = izvjestaji::gPeriod | izvjestaji::gKonta | izvjestaji::gFond;
        o.opcije = {izvjestaji::opcija(QStringLiteral("cbPrikazProfitnogKonta"),
                                       QStringLiteral("Prikaz profitnog konta"), QStringLiteral("&Osnovno"),
                                       false)};
        o.izvjestaj = [] { return std::make_unique<izvjestaji::BrutoBilanca>(); };
        o.knjiga = &Neprofitno();
        l << o;
    }
    // The general ledger's forms: its class, the non-profit class, the report's name and whether
    // it reports on all funds or one.
    const struct {
        const char *opca, *klasa, *naziv;
        bool fond = false;
    } forme[] = {
        {"TfrmFinancijskoIspisStanjePoKontima", "TfrmNeprofitnoIspisStanjePoKontima", "Stanje po kontima",
         true},
        {"TfrmFinancijskoIspisKarticaKonta", "TfrmNeprofitnoIspisKarticaKonta", "Kartica konta", true},
        {"TfrmFinancijskoIspisStanjeAnalitike", "TfrmNeprofitnoIspisStanjeAnalitike", "Stanje analitike",
         true},
        {"TfrmFinancijskoIspisKarticaPoslovnihPartnera", "TfrmNeprofitnoIspisKarticaPoslovnihPartnera",
         "Kartica poslovnih partnera", true},
        {"TfrmFinancijskoIspisOtvoreneStavke", "TfrmNeprofitnoIspisOtvoreneStavke", "Otvorene stavke", true},
        {"TfrmFinancijskoIspisIzvodOtvorenihStavki", "TfrmNeprofitnoIspisIzvodOtvorenihStavki",
         "Izvod otvorenih stavki", true},
        {"TfrmFinancijskoIspisStanjePoMjestuTroska", "TfrmNeprofitnoIspisStanjePoMjestuTroska",
         "Stanje po profitnom centru / mjestu troška"},
        {"TfrmFinancijskoIspisKarticaMjestaTroska", "TfrmNeprofitnoIspisKarticaMjestaTroska",
         "Kartica profitnog centra / mjesta troška"},
        {"TfrmFinancijskoIspisPregledPoMjestuTroska", "TfrmNeprofitnoIspisPregledPoMjestuTroska",
         "Pregled po profitnom centru / mjestu troška"},
        {"TfrmFinancijskoIspisKontrolaUparenosti", "TfrmNeprofitnoIspisKontrolaUparenosti",
         "Kontrola uparenosti"},
        {"TfrmFinancijskoIspisKontrolaPDVa", "TfrmNeprofitnoIspisKontrolaPDVa", "Kontrola PDV-a"},
        {"TfrmFinancijskoIspisDnevnikKnjizenja", "TfrmNeprofitnoIspisDnevnikKnjizenja", "Dnevnik knjiženja"},
        {"TfrmFinancijskoIspisSintetikaTemeljnica", "TfrmNeprofitnoIspisSintetikaTemeljnica",
         "Sintetika temeljnica"},
    };
    for (const auto& f : forme) {
        OpisForme o =
            izvjestaji::OpisZaKnjigu(opcaForma(QString::fromLatin1(f.opca)), QString::fromLatin1(f.klasa),
                                     QString::fromUtf8(f.naziv), Neprofitno());
        if (f.fond)
            o.grupe |= izvjestaji::gFond;
        l << o;
    }
    return l;
}

} // namespace

const QList<OpisForme>& OpisiIzvjestaja() {
    static const QList<OpisForme> l = napravi();
    return l;
}

void RegistrirajIzvjestaje(framework::FormRegistry& registar) {
    for (const OpisForme& o : OpisiIzvjestaja()) {
        const OpisForme* opis = &o;
        // Each report after the right to open the module.
        registar.registerForm(o.klasa, [opis](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!framework::ProvjeriPravoModula(QString::fromLatin1(Neprofitno().modul),
                                                QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f = new izvjestaji::TfrmFinancijskoIspis(owner, *opis);
            f->RunCreate();
            return f;
        });
    }
}

} // namespace ledger::neprofitno
