#include "ledger/neprofitno/Izvjestaji.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupButton.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/izvjestaji/BrutoBilanca.h"
#include "ledger/izvjestaji/IzvjestajiII.h"
#include "ledger/izvjestaji/Opisi.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

namespace ledger::neprofitno {

namespace {

using izvjestaji::OpisForme;

// The trial balance: with "Prikaz profitnog konta" the accounts of the period that name no
// general-ledger account are left out of the rows, and the page ends by naming them.
class BrutoBilancaNeprofitnog : public izvjestaji::BrutoBilanca {
public:
    void Kraj(const izvjestaji::Filteri& f) override {
        BrutoBilanca::Kraj(f);
        ado::TADOConnection* conn = framework::izvjestaj::reportConnection();
        if (!f.Opcija(QStringLiteral("cbPrikazProfitnogKonta")) || !conn)
            return;
        izvjestaji::Upit u;
        u.sql = QStringLiteral(
                    "SELECT DISTINCT k.Konto, k.Naziv FROM NeprofitnoZaglavlja z JOIN NeprofitnoStavke s "
                    "ON s.ZaglavljeID = z.ID JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE "
                    "k.FinancijskoKontoID IS NULL") +
                izvjestaji::UvjetRadneOrganizacije(u, f) + izvjestaji::UvjetPerioda(u, f.Od, f.Do) +
                izvjestaji::UvjetFonda(u, f) + QStringLiteral(" ORDER BY k.Konto");
        ado::TADOQuery KontaProfitna(nullptr, QStringLiteral("KontaProfitna"));
        KontaProfitna.SetConnection(conn);
        KontaProfitna.SQL.SetText(u.sql);
        u.postavi(KontaProfitna);
        KontaProfitna.Open();
        QStringList konta;
        for (; !KontaProfitna.Eof(); KontaProfitna.Next())
            konta << izvjestaji::Html(KontaProfitna.FieldByName(QStringLiteral("Konto")).AsString() +
                                      QLatin1Char(' ') +
                                      KontaProfitna.FieldByName(QStringLiteral("Naziv")).AsString());
        if (!konta.isEmpty())
            izvjestaji::Red(QStringLiteral("<tr><td colspan=\"10\">Nisu definirana profitna konta za: <br>") +
                            konta.join(QStringLiteral("<br>")) + QStringLiteral("</td></tr>"));
    }
};

// The partner filter's lookup button ("..."): the partner list opened, the choice of one partner
// selected, by a click or a key released on the button.
class GumbPartnera : public QObject {
public:
    GumbPartnera(QPushButton* gumb, izvjestaji::TfrmFinancijskoIspis& forma) : QObject(gumb), forma_(forma) {
        gumb->installEventFilter(this);
        QObject::connect(gumb, &QPushButton::clicked, this, [this] { lbPoslovniPartnerClick(); });
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease)
            lbPoslovniPartnerKeyUp();
        return false;
    }

private:
    void lbPoslovniPartnerClick() {
        jedan();
        forma_.PoslovniPartner.edit->showPopup();
    }
    void lbPoslovniPartnerKeyUp() { jedan(); }
    void jedan() {
        if (forma_.rbPoslovniPartnerJedan)
            forma_.rbPoslovniPartnerJedan->setChecked(true);
    }
    izvjestaji::TfrmFinancijskoIspis& forma_;
};

// The statement of open items goes to one partner: its group is the partner's name alone, so that
// an empty name stops the run with "Niste odabrali poslovnog partnera.".
void jedanPartner(izvjestaji::TfrmFinancijskoIspis& f) {
    if (f.Opis.klasa != QStringLiteral("TfrmNeprofitnoIspisIzvodOtvorenihStavki") ||
        !f.rbPoslovniPartnerSvi || !f.rbPoslovniPartnerJedan)
        return;
    f.rbPoslovniPartnerSvi->hide();
    f.rbPoslovniPartnerJedan->setChecked(true);
    f.rbPoslovniPartnerJedan->setText(QStringLiteral("Naziv:"));
}

void dodajGumbPartnera(izvjestaji::TfrmFinancijskoIspis& f) {
    QComboBox* partner = f.PoslovniPartner.edit;
    if (!partner || !partner->parentWidget() || !partner->parentWidget()->layout())
        return;
    auto* gumb = new QPushButton(QStringLiteral("..."), partner->parentWidget());
    gumb->setObjectName(QStringLiteral("lbPoslovniPartner"));
    gumb->setFixedWidth(24);
    gumb->setAutoDefault(false);
    partner->parentWidget()->layout()->addWidget(gumb);
    new GumbPartnera(gumb, f);
}

// The "..." buttons beside "Od:" and "Do:" of the account range: each picks an account of the
// ledger's chart from its list (`qOdKonta`, `qDoKonta`) into the pair, and the range then follows
// as if the number had been typed (a pick of the from-account brings the to-account back to it,
// even when the from-account was already the one picked).
void dodajGumbeKonta(izvjestaji::TfrmFinancijskoIspis& f) {
    if (!f.rbOdDo)
        return;
    const struct {
        izvjestaji::Izbor& izbor;
        const char *gumb, *upit;
    } parovi[] = {{f.OdKonta, "lbOdKonta", "qOdKonta"}, {f.DoKonta, "lbDoKonta", "qDoKonta"}};
    for (const auto& p : parovi) {
        auto* stari = f.findChild<QPushButton*>(QString::fromLatin1(p.gumb));
        QWidget* roditelj = stari ? stari->parentWidget() : nullptr;
        if (!roditelj || !roditelj->layout() || !p.izbor.edit->lineEdit())
            continue;
        ado::TADOQuery* q = f.AddQuery(QString::fromLatin1(p.upit));
        q->SQL.SetText(QStringLiteral("SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto"));
        q->SetReadOnly(true);
        auto* gumb = new framework::TKWLookupButton(roditelj);
        gumb->setObjectName(QString::fromLatin1(p.gumb));
        gumb->LookupDataSet = q;
        gumb->LookupResultField = QStringLiteral("Konto");
        gumb->LookupResultField2 = QStringLiteral("Naziv");
        gumb->Edit1 = p.izbor.edit->lineEdit();
        gumb->Edit2 = p.izbor.par;
        delete roditelj->layout()->replaceWidget(stari, gumb);
        delete stari;
        // A pick of the account the edit already shows changes no text: the range follows it
        // all the same.
        if (&p.izbor == &f.OdKonta)
            framework::On(gumb, &framework::TKWLookupButton::Odabrano, &f, [&f] { f.leOdKontaChange(); });
    }
}

void otvoriUpiteKonta(izvjestaji::TfrmFinancijskoIspis& f) {
    for (const char* ime : {"lbOdKonta", "lbDoKonta"})
        if (auto* gumb = f.findChild<framework::TKWLookupButton*>(QString::fromLatin1(ime)))
            if (ado::TDataSet* q = gumb->LookupDataSet) {
                q->Close();
                q->Open();
            }
}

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
        // The balance runs from the first of the year of its to-date.
        o.odPocetkaGodine = true;
        o.opcije = {izvjestaji::opcija(QStringLiteral("cbPrikazProfitnogKonta"),
                                       QStringLiteral("Prikaz profitnog konta"), QStringLiteral("&Osnovno"),
                                       false)};
        o.izvjestaj = [] { return std::make_unique<BrutoBilancaNeprofitnog>(); };
        o.knjiga = &Neprofitno();
        l << o;
    }
    // The general ledger's forms: its class, the non-profit class, the window's caption and
    // whether it reports on all funds or one.
    const struct {
        const char *opca, *klasa, *naslov;
        bool fond = false;
    } forme[] = {
        {"TfrmFinancijskoIspisStanjePoKontima", "TfrmNeprofitnoIspisStanjePoKontima",
         "Neprofitno knjigovodstvo - Stanje po kontima", true},
        {"TfrmFinancijskoIspisKarticaKonta", "TfrmNeprofitnoIspisKarticaKonta",
         "Neprofitno knjigovodstvo - Kartica konta", true},
        {"TfrmFinancijskoIspisStanjeAnalitike", "TfrmNeprofitnoIspisStanjeAnalitike",
         "Neprofitno knjigovodstvo - Stanje analitike", true},
        {"TfrmFinancijskoIspisKarticaPoslovnihPartnera", "TfrmNeprofitnoIspisKarticaPoslovnihPartnera",
         "Neprofitno knjigovodstvo - Kartica poslovnih partnera", true},
        {"TfrmFinancijskoIspisOtvoreneStavke", "TfrmNeprofitnoIspisOtvoreneStavke",
         "Neprofitno knjigovodstvo - Otvorene stavke", true},
        {"TfrmFinancijskoIspisIzvodOtvorenihStavki", "TfrmNeprofitnoIspisIzvodOtvorenihStavki",
         "Neprofitno knjigovodstvo - Izvod otvorenih stavki", true},
        {"TfrmFinancijskoIspisStanjePoMjestuTroska", "TfrmNeprofitnoIspisStanjePoMjestuTroska",
         "Neprofitno knjigovodstvo - Stanje po profitnom centru / mjestu troška"},
        {"TfrmFinancijskoIspisKarticaMjestaTroska", "TfrmNeprofitnoIspisKarticaMjestaTroska",
         "Neprofitno knjigovodstvo - Kartica profitnog centra / mjesta troška"},
        {"TfrmFinancijskoIspisPregledPoMjestuTroska", "TfrmNeprofitnoIspisPregledPoMjestuTroska",
         "Neprofitno knjigovodstvo - Pregled po profitnom centru / mjestu troška"},
        {"TfrmFinancijskoIspisKontrolaUparenosti", "TfrmNeprofitnoIspisKontrolaUparenosti",
         "Neprofitno knjigovodstvo - Kontrola uparenosti"},
        {"TfrmFinancijskoIspisKontrolaPDVa", "TfrmNeprofitnoIspisKontrolaPDVa",
         "Neprofitno knjigovodstvo - Kontrola PDV-a"},
        {"TfrmFinancijskoIspisDnevnikKnjizenja", "TfrmNeprofitnoIspisDnevnikKnjizenja",
         "Neprofitno knjigovodstvo - Dnevnik knjiženja"},
        {"TfrmFinancijskoIspisSintetikaTemeljnica", "TfrmNeprofitnoIspisSintetikaTemeljnica",
         "Neprofitno knjigovodstvo - Sintetika temeljnica"},
    };
    for (const auto& f : forme) {
        const QString naslov = QString::fromUtf8(f.naslov);
        OpisForme o =
            izvjestaji::OpisZaKnjigu(opcaForma(QString::fromLatin1(f.opca)), QString::fromLatin1(f.klasa),
                                     naslov.section(QStringLiteral(" - "), 1), Neprofitno());
        if (f.fond)
            o.grupe |= izvjestaji::gFond;
        // The ledger's statement of open items prints no marking; neither open-item report
        // filters or shows cost centres, nor has options.
        if (o.klasa == QStringLiteral("TfrmNeprofitnoIspisIzvodOtvorenihStavki"))
            o.oznake.clear();
        if (o.klasa.contains(QStringLiteral("OtvoreneStavke")) ||
            o.klasa.contains(QStringLiteral("IzvodOtvorenihStavki"))) {
            o.grupe &= ~static_cast<unsigned>(izvjestaji::gMjestoTroska);
            o.opcije.clear();
        }
        // The ledger's analytic balances: the contact line their only option.
        if (o.klasa == QStringLiteral("TfrmNeprofitnoIspisStanjeAnalitike")) {
            o.opcije.removeIf(
                [](const izvjestaji::Opcija& x) { return x.ime != QStringLiteral("cbKontakt"); });
            // On a page of its own, named after it.
            for (izvjestaji::Opcija& x : o.opcije) {
                x.natpis = QStringLiteral("Ispiši podatke o kontakt osobi");
                x.stranica = QStringLiteral("&Kontakt osoba");
                x.grupa.clear();
            }
        }
        // The ledger's balances by account: one page with the period and the fund.
        if (o.klasa == QStringLiteral("TfrmNeprofitnoIspisStanjePoKontima")) {
            o.grupe &= ~static_cast<unsigned>(izvjestaji::gDokument | izvjestaji::gIzlazDoDatuma);
            o.prvaStranica = QStringLiteral("&Period");
        }
        // The ledger's account card: the period, the accounts and the fund, no options.
        if (o.klasa == QStringLiteral("TfrmNeprofitnoIspisKarticaKonta"))
            o.opcije.clear();
        // The ledger's partner card: the period, the partner, the accounts and the fund; the open
        // parts and the sales document's description and note as its options.
        if (o.klasa == QStringLiteral("TfrmNeprofitnoIspisKarticaPoslovnihPartnera")) {
            o.grupe &= ~static_cast<unsigned>(izvjestaji::gMjestoTroska | izvjestaji::gDokument |
                                              izvjestaji::gStanje);
            o.opcije.removeIf([](const izvjestaji::Opcija& x) {
                return x.ime != QStringLiteral("cbOtvoreno") && x.ime != QStringLiteral("cbOpisi") &&
                       x.ime != QStringLiteral("cbNapomene");
            });
            // The open parts on the page itself; the sales document's texts in their own box.
            for (izvjestaji::Opcija& x : o.opcije)
                x.grupa = x.ime == QStringLiteral("cbOtvoreno") ? QString() : QStringLiteral("Fakturiranje:");
        }
        // The ledger's balances and overview by cost centre take every centre.
        if (o.klasa.contains(QStringLiteral("PoMjestuTroska")))
            o.grupe &= ~static_cast<unsigned>(izvjestaji::gRasponMjesta);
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
            jedanPartner(*f);
            dodajGumbPartnera(*f);
            dodajGumbeKonta(*f);
            f->RunCreate();
            otvoriUpiteKonta(*f);
            return f;
        });
    }
}

} // namespace ledger::neprofitno
