/*
 * Lets the user pick a quarter, a sales VAT book and a remark, then prints the statement and, when
 * the e-tax panel asks for it, writes the XML file. Showing the form fills the book list and
 * presets the previous quarter. The year field and the quarter links meet in PodesiTromjesecje,
 * which sets the quarter mark and both dates together; the dates stay editable, so btnPrikaziClick
 * checks them against the mark again. Rows are fetched once into a single ObrazacPPO value that
 * feeds both print and file, so the two agree.
 */
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacPPO_v201504.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/izjave2013/Izjave2013.h"
#include "tax/izjave2013/PanelEPorezne.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace tax::izjave2013 {

namespace {
// Parallel to kTromjesecja: index k stands for quarter k + 1 in both, so their order must match.
const char* const kNaziviTromjesecja[] = {"labTromjesecje1", "labTromjesecje2", "labTromjesecje3",
                                          "labTromjesecje4"};
const char* const kTromjesecja[] = {"[1]   01.01. - 31.03.", "[2]   01.04. - 30.06.", "[3]   01.07. - 30.09.",
                                    "[4]   01.10.- 31.12."};
} // namespace

// The table prefix is derived from the module caption here and later goes into the row query, so
// the caption decides which ledger is read.
TfrmZajednickiIspis_ObrazacPPO_v201504::TfrmZajednickiIspis_ObrazacPPO_v201504(QWidget* owner,
                                                                               const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), FPrefiksTablice(PrefiksModula(modul)) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacPPO_v201504"));
    SetCaption(FModul + QStringLiteral(" - Obrazac PPO - v.2015.04"));
    auto* v = new QVBoxLayout(this);
    auto* razdoblje = new QGroupBox(QStringLiteral("Razdoblje:"));
    auto* rf = new QFormLayout(razdoblje);
    edtGodina = new QLineEdit;
    edtGodina->setMaxLength(4);
    edtGodina->installEventFilter(this);
    edtTromjesecje = new QLineEdit;
    edtTromjesecje->setMaxLength(1);
    // Read-only for the user: the mark changes through PodesiTromjesecje, together with the dates.
    edtTromjesecje->setEnabled(false);
    rf->addRow(QStringLiteral("Godina:"), edtGodina);
    rf->addRow(QStringLiteral("Tromjesečje:"), edtTromjesecje);
    for (int k = 0; k < 4; ++k) {
        // The link target is the quarter number, "1" to "4"; linkActivated hands it back as the
        // text PodesiTromjesecje parses.
        labTromjesecje[k] = new QLabel(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(k + 1).arg(QString::fromLatin1(kTromjesecja[k])));
        labTromjesecje[k]->setObjectName(QLatin1String(kNaziviTromjesecja[k]));
        connect(labTromjesecje[k], &QLabel::linkActivated, this, [this](const QString& oznaka) {
            framework::Guard([this, oznaka] { PodesiTromjesecje(oznaka); });
        });
        rf->addRow(QString(), labTromjesecje[k]);
    }
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpDoDatuma = new framework::TKWDateEdit;
    rf->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    rf->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    v->addWidget(razdoblje);
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"));
    auto* kf = new QFormLayout(knjiga);
    leKnjigaIRA = new QComboBox;
    leKnjigaIRA->setObjectName(QStringLiteral("leKnjigaIRA"));
    kf->addRow(QStringLiteral("Naziv:"), leKnjigaIRA);
    v->addWidget(knjiga);
    memoNapomena = new QPlainTextEdit;
    // The remark takes at most 500 characters: of a text typed or pasted only what still fits goes
    // in, where it was put; the text around it stays whole.
    connect(memoNapomena, &QPlainTextEdit::textChanged, this, [this, prije = QString()]() mutable {
        // prije holds the last accepted text, at most 500 characters, and lives in the mutable
        // lambda between calls.
        const QString t = memoNapomena->toPlainText();
        if (t.size() <= 500) {
            prije = t;
            return;
        }
        // The new text is the old one with a part put in between its common start and end.
        qsizetype p = 0, k = 0;
        while (p < prije.size() && p < t.size() && prije[p] == t[p])
            ++p;
        // Bounding the suffix by what the prefix left over keeps the two from overlapping in runs
        // of equal characters, so p + k never exceeds the old length.
        while (k < prije.size() - p && k < t.size() - p && prije[prije.size() - 1 - k] == t[t.size() - 1 - k])
            ++k;
        // Example: the old text has 499 characters and "XY" is pasted at the start. Then p = 0 and
        // k = 499, the inserted part is "XY", and one place is left, so only "X" goes in.
        const QString umetnuto = t.mid(p, t.size() - p - k).left(std::max<qsizetype>(500 - p - k, 0));
        const QString novi = (t.left(p) + umetnuto + t.right(k)).left(500);
        // Emits textChanged again; that nested call sees at most 500 characters and stores them in
        // prije, so the recursion ends there.
        memoNapomena->setPlainText(novi);
        // setPlainText moves the cursor to the start, so it is put back behind the part that was
        // accepted.
        QTextCursor c = memoNapomena->textCursor();
        c.setPosition(static_cast<int>(std::min(p + umetnuto.size(), novi.size())));
        memoNapomena->setTextCursor(c);
    });
    auto* napomena = new QGroupBox(QStringLiteral("Napomena:"));
    (new QVBoxLayout(napomena))->addWidget(memoNapomena);
    v->addWidget(napomena);
    gbEPorezna = new PanelEPorezne(QStringLiteral("ObrazacPPO"));
    v->addWidget(gbEPorezna);
    std::tie(btnPrikazi, btnZatvori) =
        framework::DodajPrikaziZatvori(this, v, QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
}

QString TfrmZajednickiIspis_ObrazacPPO_v201504::DatotekaXml() const {
    return gbEPorezna->Datoteka();
}

// The event is only observed: it goes on to the base class, so the field still handles its own
// loss of focus.
bool TfrmZajednickiIspis_ObrazacPPO_v201504::eventFilter(QObject* o, QEvent* e) {
    if (o == edtGodina && e->type() == QEvent::FocusOut)
        framework::Guard([this] { edtGodinaExit(); });
    return TfrmInheritForm::eventFilter(o, e);
}

// On a bad year it reports, puts the current year in the field and still returns false, so the
// caller stops although the field now holds another value.
bool TfrmZajednickiIspis_ObrazacPPO_v201504::godinaIspravna() {
    bool broj = false;
    const int godina = edtGodina->text().trimmed().toInt(&broj);
    if (broj && godina >= 2015)
        return true;
    framework::ShowMessage(QStringLiteral("Godina se upisuje u obliku broja i mora biti 2015 ili veća."));
    edtGodina->setText(QString::number(QDate::currentDate().year()));
    return false;
}

void TfrmZajednickiIspis_ObrazacPPO_v201504::edtGodinaExit() {
    if (!godinaIspravna())
        edtGodina->setFocus();
}

// A refused year or mark leaves the previous mark and dates untouched.
void TfrmZajednickiIspis_ObrazacPPO_v201504::PodesiTromjesecje(const QString& oznaka) {
    if (!godinaIspravna())
        return;
    bool broj = false;
    const int t = oznaka.toInt(&broj);
    if (!broj || t < 1 || t > 4)
        return;
    // The first month of quarter t is 3t - 2: for t = 2 that is 1 April, and three months on less
    // one day gives 30 June.
    const QDate od(edtGodina->text().trimmed().toInt(), 3 * t - 2, 1);
    edtTromjesecje->setText(oznaka);
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(od.addMonths(3).addDays(-1));
}

void TfrmZajednickiIspis_ObrazacPPO_v201504::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    gbEPorezna->Pripremi(DohvatiMaticnePodatkePDV(conn, framework::izvjestaj::reportEntityId()),
                         QStringLiteral("ObrazacPPO"), QStringLiteral("ObrazacPPO"));
    ado::TADOQuery q(nullptr, "qKnjigeIRA");
    q.SetConnection(&conn);
    // The condition on OPK.Naziv also drops books without a description row, despite the LEFT
    // JOIN.
    q.SQL.SetText(
        QStringLiteral("SELECT PK.ID, PK.Naziv FROM PorezneKnjige PK LEFT JOIN OpisiPoreznihKnjiga OPK "
                       "ON OPK.ID = PK.OpisPorezneKnjigeID WHERE OPK.Naziv = 'IRA' AND PK.KnjigaTPPO = 1 "
                       "ORDER BY PK.Naziv"));
    q.Open();
    leKnjigaIRA->clear();
    // The key travels as item data; btnPrikaziClick reads it back for the query.
    for (q.First(); !q.Eof(); q.Next())
        leKnjigaIRA->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // The quarter before today's.
    const QDate danas = QDate::currentDate();
    // Counts the quarters completed this year: May gives 1, while February gives 0, which becomes
    // quarter 4 of the year before.
    const int tromjesecje = (danas.month() - 1) / 3;
    // The year must be set before PodesiTromjesecje, which reads it from the field.
    edtGodina->setText(QString::number(tromjesecje == 0 ? danas.year() - 1 : danas.year()));
    PodesiTromjesecje(QString::number(tromjesecje == 0 ? 4 : tromjesecje));
    edtGodina->setFocus();
}

void TfrmZajednickiIspis_ObrazacPPO_v201504::btnPrikaziClick() {
    const bool xml = gbEPorezna->Pocetak();
    const QDate od = dtpOdDatuma->Date().toDate();
    const QDate do_ = dtpDoDatuma->Date().toDate();
    if (!od.isValid() || !do_.isValid() || od.year() != do_.year()) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    // The index is -1 when nothing is selected, as with an empty list.
    if (leKnjigaIRA->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Morate izabrati poreznu knjigu."));
        leKnjigaIRA->setFocus();
        return;
    }
    // The dates must be the whole quarter of the mark, each in its own year.
    const int t = edtTromjesecje->text().toInt();
    // An empty mark converts to 0 and is refused here too. Mark 1 with 1 April to 30 June is
    // refused, because quarter 1 must begin on 1 January.
    if (t < 1 || t > 4 || od != QDate(od.year(), 3 * t - 2, 1) ||
        do_ != QDate(do_.year(), 3 * t - 2, 1).addMonths(3).addDays(-1)) {
        framework::ShowMessage(QStringLiteral("Oznaka razdoblja ne odgovara upisanom datumu."));
        return;
    }
    btnPrikazi->setEnabled(false);
    // Enables the button again on every way out below, early returns and exceptions included.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    const QString ro = framework::izvjestaj::reportEntityId();
    MaticniPodaciPDV p;
    if (!DohvatiPodatkeObveznika(conn, ro, p))
        return;
    ObrazacPPO o{od, do_, edtTromjesecje->text(), edtGodina->text(), memoNapomena->toPlainText(), {}};
    const UpitIzjave u{FPrefiksTablice, ro, leKnjigaIRA->currentData().toString(), od, do_};
    try {
        o.redovi = DohvatiRetkePPO(conn, u);
    } catch (const std::exception& e) {
        // The query text is added only when the module gave a table prefix.
        framework::ErrorBox(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                            QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") +
                            (FPrefiksTablice.isEmpty() ? QString() : TekstUpitaPPO(u)));
        return;
    }
    // Only a notice: the run goes on, so an empty statement is still printed and, if asked for,
    // written.
    if (o.redovi.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje podaci za tražene uvjete."));
    framework::izvjestaj::RepBegin(do_.month() - od.month() + 1, false);
    UpisiHtmlObrascaPPO(FModul, p, o, dtpOdDatuma->Text(), dtpDoDatuma->Text());
    if (xml) {
        // Findings do not stop the file; they are only appended to the closing message.
        const QString nalazi = ProvjeriPodatkePodnositelja(PodnositeljZP(p), true) + ProvjeriRetkePPO(o);
        QString greska;
        const bool spremljeno =
            XmlObrascaPPO(p, o,
                          NoviMetapodaci(QStringLiteral("Prijava prijenosa porezne obveze"),
                                         QStringLiteral("Dravik"), QStringLiteral("ObrazacPPO-v1-0")))
                .Spremi(DatotekaXml(), &greska);
        QString poruka = spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                    : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        if (!nalazi.isEmpty())
            poruka += QStringLiteral("\r\nPronađeni su neispravni podaci:\r\n\r\n") + nalazi;
        // The path is shown even after a failed save, the schema note only after a successful one.
        framework::ShowMessage(poruka + QStringLiteral("\r\nLokacija: ") + DatotekaXml() +
                               (spremljeno ? NapomenaBezSluzbeneSheme(ImenskiProstorPPO()) : QString()));
    }
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace tax::izjave2013
