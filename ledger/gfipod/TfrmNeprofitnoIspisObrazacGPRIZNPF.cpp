/*
 * Lets the user fill, correct, sum and print the receipts and expenses of a non-profit
 * organisation, and opens the account mapping of single positions. The edits hold the amounts as
 * text and are the only state: each step reads them with Iznosi, lets an npf function change the
 * copy and writes it back with PostaviIznose. Amounts typed by hand have to pass
 * ProvjeriUpisaneIznose before DajZbrojeve, which is why the sum button and the print both go
 * through btnPreracunajClick. The mapping dialog at the end only hands its base class this
 * statement's title, tables and year.
 */
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacGPRIZNPF.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/ObrazacPomocno.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::gfipod {

// The shift of -1 proposes the year before the current one: opened in 2024, the form offers 2023.
TfrmNeprofitnoIspisObrazacGPRIZNPF::TfrmNeprofitnoIspisObrazacGPRIZNPF(QWidget* owner)
    : TfrmNeprofitniObrazac(owner, -1, false) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisObrazacGPRIZNPF"));
    SetCaption(QStringLiteral("Neprofitno knjigovodstvo - Obrazac G-PR-IZ-NPF"));
    auto* naslov = new QLabel(QStringLiteral("GODIŠNJI FINANCIJSKI IZVJEŠTAJ O PRIMICIMA I") + '\n' +
                              QStringLiteral("IZDACIMA NEPROFITNIH ORGANIZACIJA"));
    naslov->setAlignment(Qt::AlignHCenter);
    naslov->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
    pozicije_->addWidget(naslov);
    auto* verzija = new QLabel(npf::kVerzijaGPRIZNPF);
    verzija->setObjectName(QStringLiteral("labVerzija"));
    pozicije_->addWidget(verzija, 0, Qt::AlignRight);
    cbStupac4 = new QCheckBox(QStringLiteral("Računaj stupac 4"));
    cbStupac4->setObjectName(QStringLiteral("cbStupac4"));
    cbStupac4->setChecked(true);
    pozicije_->addWidget(cbStupac4);
    const auto zaglavlje = [&](const QString& naslov, const char* prethodna, const char* tekuca) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        auto* n = new QLabel(naslov);
        n->setStyleSheet(QStringLiteral("font-weight: bold"));
        l->addWidget(n, 1);
        for (const char* s : {"O P I S", "AOP oznaka", "RED. BR.", prethodna, tekuca})
            l->addWidget(new QLabel(QString::fromUtf8(s)));
        w->setStyleSheet(QStringLiteral("background: #d0d0d0"));
        pozicije_->addWidget(w);
    };
    // The headings fall before rows 1, 16 and 31, so the groups are positions 1 to 15, 16 to 30
    // and 31 to 40. A position added or moved means these numbers must follow.
    for (int n = 1; n <= npf::kBrojPozicija; ++n) {
        if (n == 1)
            zaglavlje(QStringLiteral("I. PRIMICI"), "Ostvareno pret- hodne godine",
                      "Ostvareno tekuće razdoblje");
        else if (n == 16)
            zaglavlje(QStringLiteral("II. IZDACI"), "Ostvareno pret- hodne godine",
                      "Ostvareno tekuće razdoblje");
        else if (n == 31)
            zaglavlje(QStringLiteral("DODATNI PODACI"), "Stanje na kraju prethodne godine",
                      "Stanje na kraju izvješt. razdob.");
        const QString o = Oznaka(n);
        auto* red = new QWidget;
        red->setObjectName("Panel" + o);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(8, 1, 8, 1);
        auto* lab = new QLabel(npf::OpisPozicije(n));
        lab->setObjectName("labAOP" + o);
        lab->setWordWrap(true);
        if (npf::JeZbroj(n))
            lab->setStyleSheet(QStringLiteral("font-weight: bold"));
        l->addWidget(lab, 1);
        if (npf::IzKnjiga(n)) {
            auto* k = Gumb(("btnKonta" + o).toLatin1().constData(), "K");
            k->setFixedSize(17, 17);
            // n is captured by value, since the click comes long after the loop variable is gone.
            framework::On(k, &QPushButton::clicked, this, [this, n] { KontaAOPClick(n); });
            l->addWidget(k);
        } else {
            l->addSpacing(17);
        }
        QLineEdit* ozn = edit("oznAOP" + o);
        ozn->setText(o);
        ozn->setReadOnly(true);
        ozn->setFixedWidth(45);
        QLineEdit* rac = edit("racAOP" + o);
        rac->setText(npf::RedniBroj(n));
        rac->setReadOnly(true);
        rac->setFixedWidth(45);
        l->addWidget(ozn);
        l->addWidget(rac);
        for (const char* s : {"preAOP", "tekAOP"}) {
            QLineEdit* e = edit(QString::fromLatin1(s) + o);
            e->setFixedWidth(120);
            e->setAlignment(Qt::AlignRight);
            // Sums cannot be typed over, as DajZbrojeve computes them; the other amounts stay open
            // for correction in both columns.
            e->setReadOnly(npf::JeZbroj(n));
            l->addWidget(e);
        }
        pozicije_->addWidget(red);
    }
    pozicije_->addStretch(1);
    btnPreracunaj = Gumb("btnPreracunaj", "&Izračunaj sume");
    // The places 2 and 3 count the items the base form has already put into the row, so a change
    // of its buttons moves this one.
    dno_->insertWidget(2, btnPreracunaj);
    dno_->insertStretch(3, 1);
    framework::On(btnPreracunaj, &QPushButton::clicked, this, [this] { btnPreracunajClick(); });
}

npf::IznosiNpf TfrmNeprofitnoIspisObrazacGPRIZNPF::Iznosi() const {
    npf::IznosiNpf i;
    for (int n = 1; n <= npf::kBrojPozicija; ++n) {
        // Slots are numbered as the positions are, from 1, so the amounts must have room for index
        // kBrojPozicija itself.
        i.pre[size_t(n)] = Edit("preAOP" + Oznaka(n))->text();
        i.tek[size_t(n)] = Edit("tekAOP" + Oznaka(n))->text();
    }
    return i;
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::PostaviIznose(const npf::IznosiNpf& i) {
    for (int n = 1; n <= npf::kBrojPozicija; ++n) {
        Edit("preAOP" + Oznaka(n))->setText(i.pre[size_t(n)]);
        Edit("tekAOP" + Oznaka(n))->setText(i.tek[size_t(n)]);
    }
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::ProvjeriUpisaneIznose() {
    npf::IznosiNpf i = Iznosi();
    // With "Računaj stupac 4" as ticked now; the fill from the ledger takes the same box, so
    // changing it between the two steps changes what the second one does.
    npf::ProvjeriUpisaneIznose(i, cbStupac4->isChecked());
    PostaviIznose(i);
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::DajZbrojeve() {
    npf::IznosiNpf i = Iznosi();
    npf::DajZbrojeve(i);
    PostaviIznose(i);
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::btnPreracunajClick() {
    // The order matters: the first call writes the normalised amounts into the edits and the
    // second reads them from there, so the reverse would sum the amounts as typed.
    ProvjeriUpisaneIznose();
    DajZbrojeve();
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::btnUcitajClick() {
    popuni([this](int godina) {
        // Emptied before the reading and written only after it, so a reading that throws leaves
        // blank amounts, not those of another year.
        ObrisiPodatke();
        npf::IznosiNpf i;
        npf::PopuniIzKnjiga(Veza(), framework::izvjestaj::reportEntityId(), godina, cbStupac4->isChecked(),
                            i);
        PostaviIznose(i);
    });
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::btnPrikaziClick() {
    OpciPodaci podaci = Podaci();
    const QString poruka = npf::ProvjeriOpcePodatke(podaci, true);
    postaviPodatke(podaci);
    // Amounts typed since the last calculation are normalised and summed before the report is
    // written, because Iznosi() inside the lambda reads the edits again.
    btnPreracunajClick();
    prikazi(
        poruka, [&] { npf::UpisiHtml(podaci, Iznosi()); }, true);
}

void TfrmNeprofitnoIspisObrazacGPRIZNPF::KontaAOPClick(int n) {
    // The dialog lives on the stack, which suffices because ShowModal returns only once it is
    // closed. The year goes over as typed and is settled by godinaMapiranja.
    TfrmNeprofitnoIspisObrazacGPRIZNPFKonta dlg(this, Oznaka(n), edtGodina->text());
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

namespace {

// The year of the form, this year when its text is no number.
QString godinaMapiranja(const QString& tekst) {
    // A failed toInt gives 0, so ok is needed to tell it from a number: " 2023 " gives "2023",
    // while an empty text or "abc" gives the current year.
    bool ok = false;
    const int g = tekst.trimmed().toInt(&ok);
    return QString::number(ok ? g : QDate::currentDate().year());
}

} // namespace

// The arguments are evaluated before the base class exists, so nothing of the dialog itself can be
// used in them.
TfrmNeprofitnoIspisObrazacGPRIZNPFKonta::TfrmNeprofitnoIspisObrazacGPRIZNPFKonta(QWidget* owner,
                                                                                 const QString& aop,
                                                                                 const QString& godina)
    : TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(
          owner, aop, godinaMapiranja(godina),
          QStringLiteral("Neprofitno knjigovodstvo - Obrazac G-PR-IZ-NPF - Konta"),
          MapiranjeAop(*framework::izvjestaj::reportConnection(), aop,
                       QStringLiteral("AopOznakaObrazacPRIZNPF"), Neprofitno(),
                       QStringLiteral("ObrazacPRIZNPF")),
          Neprofitno()) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisObrazacGPRIZNPFKonta"));
}

} // namespace ledger::gfipod
