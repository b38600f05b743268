/*
 * Shows the figures of the non-profit statements read-only, computes them from the ledger and
 * prints them. The constructor turns the rows of fino::Retci() into named edits, and
 * PostaviPokazatelje walks the same rows to write them, so both must build the names alike. The
 * fill runs inside the base's popuni, which hands it the year. The two columns read go to the
 * edits and to pokazatelji_, and the print takes them from that pair, not from the edits.
 */
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacFINORefStr.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/ObrazacGPRIZNPF.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace ledger::gfipod {

TfrmNeprofitnoIspisObrazacFINORefStr::TfrmNeprofitnoIspisObrazacFINORefStr(QWidget* owner)
    : TfrmNeprofitniObrazac(owner, 0, true) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisObrazacFINORefStr"));
    SetCaption(QStringLiteral("Neprofitno knjigovodstvo - Financijski izvještaji neprofitnih organizacija"));
    auto* verzija = new QLabel(fino::kVerzijaFINO);
    verzija->setObjectName(QStringLiteral("labVerzija"));
    pozicije_->addWidget(verzija, 0, Qt::AlignRight);
    auto* g = new QGridLayout;
    int red = 0;
    QString zadnji;
    for (const fino::Redak& r : fino::Retci()) {
        const QString obrazac = QString::fromLatin1(r.obrazac);
        // A heading is written when the statement differs from that of the row before, so the rows
        // of one statement must stand together in Retci(); one that came back later would get a
        // second heading.
        if (obrazac != zadnji) {
            zadnji = obrazac;
            auto* n = new QLabel(obrazac);
            n->setStyleSheet(QStringLiteral("font-weight: bold"));
            g->addWidget(n, red, 0);
            const bool bil = obrazac == QLatin1String("BIL-NPF"),
                       gp = obrazac == QLatin1String("G-PR-IZ-NPF");
            g->addWidget(new QLabel(bil  ? QStringLiteral("Stanje 1. siječnja")
                                    : gp ? QStringLiteral("prethod. godine")
                                         : QStringLiteral("Ostvareno pret- hodne godine")),
                         red, 2);
            // Only this last heading moves red on, so the title and both column captions share one
            // grid row.
            g->addWidget(new QLabel(bil  ? QStringLiteral("Stanje 31. prosinca")
                                    : gp ? QStringLiteral("tekuće godine")
                                         : QStringLiteral("Ostvareno u izvje- štajnom razdoblju")),
                         red++, 3);
        }
        // The common part of the row's names: the key BILNPF and position 1 give BILNPFAOP001,
        // hence labBILNPFAOP001, preBILNPFAOP001 and tekBILNPFAOP001.
        const QString ime = QString::fromLatin1(r.kljuc) + "AOP" + Oznaka(r.aop);
        auto* lab = new QLabel(QString::fromUtf8(r.opis));
        lab->setObjectName("lab" + ime);
        lab->setWordWrap(true);
        g->addWidget(lab, red, 0);
        g->addWidget(new QLabel(Oznaka(r.aop)), red, 1);
        for (const char* s : {"pre", "tek"}) {
            QLineEdit* e = edit(QString::fromLatin1(s) + ime);
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            e->setFixedWidth(140);
            g->addWidget(e, red, qstrcmp(s, "pre") == 0 ? 2 : 3);
        }
        ++red;
    }
    g->setColumnStretch(0, 1);
    pozicije_->addLayout(g);
    pozicije_->addStretch(1);
}

void TfrmNeprofitnoIspisObrazacFINORefStr::ObrisiPodatke() {
    PostaviPokazatelje({}, {});
}

void TfrmNeprofitnoIspisObrazacFINORefStr::PostaviPokazatelje(const fino::Pokazatelji& lijevo,
                                                              const fino::Pokazatelji& desno) {
    // Clearing passes here too, so a print after a failed reading gets the emptied figures and not
    // those of the earlier fill.
    pokazatelji_ = {lijevo, desno};
    for (const fino::Redak& r : fino::Retci()) {
        const QString ime = QString::fromLatin1(r.kljuc) + "AOP" + Oznaka(r.aop);
        // vrijednost is a pointer to member, so one row picks the same figure from both columns.
        // Edit gives null for an unknown name, so the row must already have had its edits made in
        // the constructor.
        Edit("pre" + ime)->setText(fino::Prikaz(lijevo.*r.vrijednost));
        Edit("tek" + ime)->setText(fino::Prikaz(desno.*r.vrijednost));
    }
}

void TfrmNeprofitnoIspisObrazacFINORefStr::btnUcitajClick() {
    popuni([this](int godina) {
        ObrisiPodatke();
        // The progress window ("Generiranje izvještaja") over the positions of the three passes,
        // owned by the main window; its cancel is not consulted. The figures of all positions are
        // read at once, so the bar reaches its end when they are shown; the window goes also when
        // the reading fails.
        QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr;
        QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(glavni);
        napredak->Progress->setRange(1, 220);
        napredak->btnOdustani->setEnabled(false);
        napredak->show();
        // Painted at once, because the reading below holds up the event loop.
        napredak->repaint();
        // Runs however the lambda is left; the QPointer is null if the window has been destroyed
        // in the meantime.
        const auto zatvori = qScopeGuard([&napredak] {
            if (napredak)
                napredak->close();
        });
        const auto [lijevo, desno] = fino::IzKnjiga(Veza(), framework::izvjestaj::reportEntityId(), godina);
        PostaviPokazatelje(lijevo, desno);
        if (napredak)
            napredak->Progress->setValue(napredak->Progress->maximum());
    });
}

void TfrmNeprofitnoIspisObrazacFINORefStr::btnPrikaziClick() {
    OpciPodaci podaci = Podaci();
    const QString poruka = npf::ProvjeriOpcePodatke(podaci, false);
    // The codes padded by the check go back to the edits, so the form and the report show the same
    // data. A warning does not stop the print.
    postaviPodatke(podaci);
    prikazi(
        poruka, [&] { fino::UpisiHtml(podaci, pokazatelji_.first, pokazatelji_.second); }, false);
}

} // namespace ledger::gfipod
