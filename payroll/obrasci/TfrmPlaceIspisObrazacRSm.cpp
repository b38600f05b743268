/*
 * Lists the calculation runs of one module and turns the chosen one into a printed R-Sm return,
 * with an RS file for delivery on a medium if asked. Showing the form loads the runs into a vector
 * in the order of the table rows, and a print picks its run by row number. The print processes the
 * run, writes the file, then builds the HTML, because the digest of the file is part of the
 * printout. Copying uses the file name fixed by the latest print, so a print has to come first.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacRSm.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "shell/CommonFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

TfrmPlaceIspisObrazacRSm::TfrmPlaceIspisObrazacRSm(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), obrazac_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacRSm"));
    SetCaption(FModul + QStringLiteral(" - Obrazac RSm"));
    auto* v = new QVBoxLayout(this);
    auto* upozorenje =
        new QLabel(QStringLiteral("Obaj obrazac se više ne koristi, 1.1.2014. je zamijenjen s JOPPD."));
    upozorenje->setStyleSheet(QStringLiteral("color: red"));
    v->addWidget(upozorenje);
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Datum", "Godina", "Mjesec", "R-Sm", "Vrsta obračuna"});
    v->addWidget(grdObracun, 1);
    auto* a = new QHBoxLayout;
    edtIspisBrojStranicaA = UnosObrasca(QStringLiteral("edtIspisBrojStranicaA"), QStringLiteral("1"));
    a->addWidget(new QLabel(QStringLiteral("Ispiši stranicu A u ")));
    a->addWidget(edtIspisBrojStranicaA);
    a->addWidget(new QLabel(QStringLiteral("primjerka")));
    a->addStretch();
    v->addLayout(a);
    cbPrikazStranicaB = new QCheckBox(QStringLiteral("Prikaži stranice B"));
    cbPrikazStranicaB->setObjectName(QStringLiteral("cbPrikazStranicaB"));
    cbPrikazStranicaB->setChecked(true);
    cbIspisGresaka = new QCheckBox(QStringLiteral("Ispis grešaka na zasebnoj stranici"));
    cbIspisGresaka->setObjectName(QStringLiteral("cbIspisGresaka"));
    cbDostavaNaMediju = new QCheckBox(QStringLiteral("Dostava na magnetnom mediju"));
    cbDostavaNaMediju->setObjectName(QStringLiteral("cbDostavaNaMediju"));
    for (QCheckBox* c : {cbPrikazStranicaB, cbIspisGresaka, cbDostavaNaMediju})
        v->addWidget(c);
    pnlMedij = new QWidget;
    auto* m = new QHBoxLayout(pnlMedij);
    edtREGOSnazivDatotekeIME =
        UnosObrasca(QStringLiteral("edtREGOSnazivDatotekeIME"), QStringLiteral("REGOS"));
    edtREGOSnazivDatotekeEXT = UnosObrasca(QStringLiteral("edtREGOSnazivDatotekeEXT"), QStringLiteral("RM0"));
    edtREGOSnazivDatotekeEXT->setMaxLength(3);
    btnKopiraj = GumbObrasca(QStringLiteral("btnKopiraj"), QStringLiteral("Kopiraj na medij"));
    // The button has its own flag besides that of pnlMedij, and both must be on before a copy can
    // start: the panel follows the checkbox, the button follows a successful write of the file.
    btnKopiraj->setEnabled(false);
    m->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    m->addWidget(edtREGOSnazivDatotekeIME);
    m->addWidget(new QLabel(QStringLiteral(".")));
    m->addWidget(edtREGOSnazivDatotekeEXT);
    m->addWidget(btnKopiraj);
    v->addWidget(pnlMedij);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnKopiraj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajClick(); }); });
    // Bound to clicked, not toggled, so a setChecked call from code changes neither the panel nor
    // the copies. A user's tick puts 2 in the copies field and clearing it puts 1, over whatever
    // was typed there.
    connect(cbDostavaNaMediju, &QCheckBox::clicked, this, [this](bool d) {
        pnlMedij->setEnabled(d);
        edtIspisBrojStranicaA->setText(d ? QStringLiteral("2") : QStringLiteral("1"));
    });
}

// Rebuilds the table so that row r shows obracuni_[r], the link btnPrikaziClick depends on.
// Sorting the table alone would make it print a different run from the one selected.
void TfrmPlaceIspisObrazacRSm::FormShow() {
    TfrmInheritForm::FormShow();
    pnlMedij->setEnabled(false);
    obracuni_ = obrazac_.Obracuni();
    grdObracun->setRowCount(static_cast<int>(obracuni_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const ObracunRSm& o = obracuni_[static_cast<size_t>(r)];
        RedakTablice(grdObracun, r,
                     {o.DatumObracuna.toString(QStringLiteral("dd.MM.yyyy")), QString::number(o.Godina),
                      QString::number(o.Mjesec), QString::number(o.Broj), o.VrstaObracuna});
    }
    // With no runs the table has no current row, so btnPrikaziClick returns at once.
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    grdObracun->setFocus();
}

// Takes the name stored by btnPrikaziClick, not the text now in the edits. Until the first print
// that name is empty and the result is just the folder.
QString TfrmPlaceIspisObrazacRSm::DatotekaRS() const {
    return MapaIzvjestaja() + nazivRS_;
}

void TfrmPlaceIspisObrazacRSm::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    if (r < 0 || r >= static_cast<int>(obracuni_.size()))
        return;
    const ObracunRSm& o = obracuni_[static_cast<size_t>(r)];
    // The test uses the year of payout, not the Godina shown in the table. An answer other than
    // Yes leaves before any member is changed.
    if (ZamijenjenJOPPD(o.GodinaIsplate) &&
        framework::AskYesNo(PitanjeZamijenjenJOPPD(), framework::MessageKind::Information) !=
            QMessageBox::Yes)
        return;
    // The default texts give REGOS.RM0. Storing the name here keeps later edits of the fields from
    // redirecting the copy.
    nazivRS_ = edtREGOSnazivDatotekeIME->text() + "." + edtREGOSnazivDatotekeEXT->text();
    // Without this a print with no RS file would carry the digest of an earlier one.
    sha1_.clear();
    // The progress window of the print: its caption, the text of each step, no bar or animation.
    auto* prozor = new framework::TfrmProgress(window());
    prozor->setWindowTitle(QStringLiteral("Generiranje Obrasca R-Sm"));
    prozor->Progress->hide();
    prozor->Animacija->hide();
    prozor->btnOdustani->hide();
    prozor->show();
    // Runs on the early return, on an exception and at the normal end. It also drops the callback,
    // which holds a pointer to this print's window while obrazac_ lives on with the form.
    const auto zatvori = qScopeGuard([this, prozor] {
        obrazac_.Napredak = nullptr;
        prozor->close();
    });
    napredak_.clear();
    const QPointer<framework::TfrmProgress> p(prozor);
    // Records each text even if the window is gone; the QPointer turns null when the window is
    // destroyed, so the label is then left alone.
    obrazac_.Napredak = [this, p](const QString& t) {
        napredak_ << t;
        if (p)
            p->Label1->setText(t);
    };
    const bool medij = cbDostavaNaMediju->isChecked();
    if (!obrazac_.Obradi(o.ID, medij, QDate::currentDate(), &rezultat_)) {
        framework::ShowMessage(
            QStringLiteral("Generiranje Obrasca RSm nije uspjelo!\r\nPokušajte ponovo...\r\n") +
            obrazac_.Poruka());
        return;
    }
    // Has to run before Html, which receives the digest that ZapisiRS puts in sha1_. A failed
    // write disables the copy button and shows the message, but the printout is still made.
    if (medij) {
        QDir().mkpath(MapaIzvjestaja());
        const bool ok = obrazac_.ZapisiRS(rezultat_, DatotekaRS(), &sha1_);
        btnKopiraj->setEnabled(ok);
        framework::ShowMessage(obrazac_.Poruka());
    }
    bool brojOk = false;
    // Text that is not a whole number falls back to 1 copy, while " 2 " is trimmed and gives 2.
    const int primjeraka = edtIspisBrojStranicaA->text().trimmed().toInt(&brojOk);
    QString html = obrazac_.Html(rezultat_, brojOk ? primjeraka : 1, cbPrikazStranicaB->isChecked(), sha1_);
    obrazac_.Napredak(QStringLiteral("Završna provjera grešaka..."));
    // Copies, so that the headings added below do not end up in rezultat_, which callers can read
    // through Rezultat().
    QString fat = rezultat_.fatalne, inf = rezultat_.informacije;
    if (!fat.isEmpty())
        fat = QStringLiteral("POPIS FATALNIH GREŠAKA:\r\n") + fat;
    if (!inf.isEmpty())
        inf = QStringLiteral("POPIS INFORMACIJA:\r\n") + inf;
    if (cbIspisGresaka->isChecked()) {
        const QString kraj = QStringLiteral("</body>\r\n</html>\r\n");
        // Cuts the closing tags by length without comparing them, so Html must end in exactly this
        // text, line breaks included. The tags are put back after the added page.
        html.chop(kraj.size());
        // Both lists go into one arg call, which replaces in a single pass, so a "%2" inside an
        // error text stays as it is.
        html += QStringLiteral(
                    "<p style=\"page-break-before: always\"></p>\r\n<p class=\"RSBstavkaR\">%1</p>\r\n<p "
                    "class=\"RSBstavkaR\">%2</p>\r\n")
                    .arg(QString(fat).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")),
                         QString(inf).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))) +
                kraj;
    } else if (!fat.isEmpty() || !inf.isEmpty()) {
        framework::ShowMessage(fat + QStringLiteral("\r\n\r\n") + inf);
    }
    obrazac_.Napredak(QStringLiteral("Kraj formiranja Obrasca R-Sm..."));
    PrikaziObrazac(this, html);
}

void TfrmPlaceIspisObrazacRSm::btnKopirajClick() {
    KopirajNaMedij(this, QStringLiteral("Spremanje RS datoteke na magnetni medij"), DatotekaRS(),
                   QStringLiteral("REGOS datoteke (*.RM*)"), QStringLiteral("Datoteka je uspješno kopirana!"),
                   QStringLiteral("Kopiranje datoteke nije uspjelo!\r\n\r\n"), true);
}

} // namespace payroll::obrasci
