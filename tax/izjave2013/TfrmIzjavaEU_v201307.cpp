/*
 * Prints one EU statement, ZP or PDV-S, for a month or part of it and writes its XML file when
 * asked. Opis.vrsta decides the book list, the query, the row type and the HTML and XML writers,
 * so a change for one kind usually has a twin branch for the other. FormShow prepares the folder,
 * the books and the dates that btnPrikaziClick relies on. A run checks its input, fetches the
 * rows, writes the HTML and then the XML; a failed check or fetch returns before the report is
 * begun.
 */
#include "tax/izjave2013/TfrmIzjavaEU_v201307.h"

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
#include "tax/izjave2013/PanelEPorezne.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <tuple>

namespace tax::izjave2013 {

TfrmIzjavaEU_v201307::TfrmIzjavaEU_v201307(QWidget* owner, const OpisIzjaveEU& opis)
    : TfrmInheritForm(owner), Opis(opis) {
    const bool zp = opis.vrsta == VrstaIzjaveEU::ZP;
    // The prefix Financijsko with kind ZP gives frmFinancijskoIspisObrazacZP_v201307, the
    // descendant's class name with frm in place of Tfrm.
    setObjectName(QStringLiteral("frm%1IspisObrazac%2_v201307")
                      .arg(QLatin1String(opis.prefiks), zp ? QStringLiteral("ZP") : QStringLiteral("PDVS")));
    SetCaption(NaslovForme(opis));
    auto* v = new QVBoxLayout(this);
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"));
    auto* kf = new QFormLayout(knjiga);
    leKnjiga = new QComboBox;
    leKnjiga->setObjectName(zp ? QStringLiteral("leKnjigaIRA") : QStringLiteral("leKnjigaURA"));
    kf->addRow(QStringLiteral("Naziv:"), leKnjiga);
    v->addWidget(knjiga);
    auto* period = new QGroupBox(QStringLiteral("&Period:"));
    auto* pf = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpDoDatuma = new framework::TKWDateEdit;
    pf->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    pf->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    v->addWidget(period);
    // This name holds only until FormShow, where Pripremi replaces it; for PDV-S the later name
    // has no hyphen.
    gbEPorezna = new PanelEPorezne(zp ? QStringLiteral("ObrazacZP") : QStringLiteral("ObrazacPDV-S"));
    v->addWidget(gbEPorezna);
    std::tie(btnPrikazi, btnZatvori) =
        framework::DodajPrikaziZatvori(this, v, QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
}

QString TfrmIzjavaEU_v201307::DatotekaXml() const {
    return gbEPorezna->Datoteka();
}

void TfrmIzjavaEU_v201307::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    const QString osnova =
        Opis.vrsta == VrstaIzjaveEU::ZP ? QStringLiteral("ObrazacZP") : QStringLiteral("ObrazacPDVS");
    // The same text serves as base and as the name without a suffix, so an entity without one gets
    // plain ObrazacZP or ObrazacPDVS.
    gbEPorezna->Pripremi(DohvatiMaticnePodatkePDV(conn, framework::izvjestaj::reportEntityId()), osnova,
                         osnova);
    ado::TADOQuery q(nullptr, Opis.vrsta == VrstaIzjaveEU::ZP ? "qKnjigeIRA" : "qKnjigeURA");
    q.SetConnection(&conn);
    // The condition on OPK.Naziv also drops books that have no description row, in spite of the
    // LEFT JOIN. The text put between the quotes is one of two fixed literals.
    q.SQL.SetText(
        QStringLiteral("SELECT PK.ID, PK.Naziv FROM PorezneKnjige PK LEFT JOIN OpisiPoreznihKnjiga OPK "
                       "ON OPK.ID = PK.OpisPorezneKnjigeID WHERE PK.KnjigaEU = 1 AND OPK.Naziv = '%1' "
                       "ORDER BY PK.Naziv")
            .arg(Opis.vrsta == VrstaIzjaveEU::ZP ? QStringLiteral("IRA") : QStringLiteral("URA")));
    q.Open();
    // Cleared first because every show fills the list again. Qt selects the first item added to an
    // empty combo box, so the first book by name is preselected; with no books the index stays -1.
    leKnjiga->clear();
    for (q.First(); !q.Eof(); q.Next())
        leKnjiga->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // The month before today's.
    const QDate danas = QDate::currentDate();
    // On 15 March 2024 this gives 1 February 2024, and the end below becomes 29 February. Starting
    // from the first of the month keeps the step back correct in January too: 10 January 2024
    // gives 1 to 31 December 2023.
    const QDate od = QDate(danas.year(), danas.month(), 1).addMonths(-1);
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(od.addMonths(1).addDays(-1));
    dtpOdDatuma->setFocus();
}

void TfrmIzjavaEU_v201307::btnPrikaziClick() {
    // Called before the checks so that DatotekaXml() uses the name as it is typed now; xml keeps
    // the choice for the whole run.
    const bool xml = gbEPorezna->Pocetak();
    // Year and month are compared separately below: 5 to 20 December 2023 passes, while 31
    // December 2023 to 1 January 2024 is refused.
    const QDate od = dtpOdDatuma->Date().toDate();
    const QDate do_ = dtpDoDatuma->Date().toDate();
    // One calendar month or a part of it; days in the wrong order find nothing.
    if (!od.isValid() || !do_.isValid() || od.year() != do_.year() || od.month() != do_.month()) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    if (leKnjiga->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Morate izabrati poreznu knjigu."));
        leKnjiga->setFocus();
        return;
    }
    btnPrikazi->setEnabled(false);
    // The guard enables the button again on every way out, including the early returns and an
    // exception.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    const QString ro = framework::izvjestaj::reportEntityId();
    MaticniPodaciPDV p;
    // No message is needed here, since the function has already shown the error.
    if (!DohvatiPodatkeObveznika(conn, ro, p))
        return;
    const QString prefiks = QString::fromLatin1(Opis.prefiks);
    const QString knjiga = leKnjiga->currentData().toString();
    std::vector<RedakZP> zp;
    std::vector<RedakPDVS> pdvs;
    std::vector<std::pair<QString, QString>> kodovi;
    // Declared outside the try block so that the catch can show the text of the query that failed.
    QString upit;
    try {
        if (Opis.vrsta == VrstaIzjaveEU::ZP) {
            const UpitZP u{prefiks, ro, knjiga, od, do_};
            upit = TekstUpitaZP(u);
            zp = DohvatiRetkeZP(conn, u);
            // Both kinds reduce their rows to pairs of country code and VAT ID, so the empty test,
            // the row count and ProvjeriRetkeIzjave need no branch.
            for (const RedakZP& r : zp)
                kodovi.emplace_back(r.kodDrzave, r.pdvID);
        } else {
            const UpitIzjave u{prefiks, ro, knjiga, od, do_};
            upit = TekstUpitaPDVS(u);
            pdvs = DohvatiRetkePDVS(conn, u);
            for (const RedakPDVS& r : pdvs)
                kodovi.emplace_back(r.kodDrzave, r.pdvID);
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ErrorBox(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                            QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + upit);
        return;
    }
    // Leaving here means no report is begun and no XML is written, so a file from an earlier run
    // stays as it was.
    if (kodovi.empty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje podaci za tražene uvjete."));
        return;
    }
    framework::izvjestaj::RepBegin(static_cast<int>(kodovi.size()), false);
    if (Opis.vrsta == VrstaIzjaveEU::ZP)
        UpisiHtmlObrascaZP(Opis, p, do_, zp);
    else
        UpisiHtmlObrascaPDVS(NaslovIspisa(Opis), p, do_, pdvs);
    if (xml) {
        // The findings do not stop the file from being written; they only go into the closing
        // message.
        const QString nalazi =
            ProvjeriPodatkePodnositelja(PodnositeljZP(p), true) + ProvjeriRetkeIzjave(Opis, kodovi);
        const XmlRedovi x =
            Opis.vrsta == VrstaIzjaveEU::ZP
                ? XmlObrascaZP(p, od, do_, zp, MetapodaciObrascaZP())
                : XmlObrascaPDVS(p, od, do_, pdvs,
                                 NoviMetapodaci(QStringLiteral("Prijava za stjecanje dobara i primljene "
                                                               "usluge iz drugih država članica "
                                                               "Europske unije"),
                                                QStringLiteral("Dravik"),
                                                QStringLiteral("ObrazacPDVS-v1-0")));
        QString greska;
        // A failed save is reported through greska and does not end the run, so the printed
        // statement still reaches RepEnd.
        const bool spremljeno = x.Spremi(DatotekaXml(), &greska);
        framework::ShowMessage(PorukaIzjave(Opis, spremljeno, greska, nalazi, DatotekaXml()));
    }
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace tax::izjave2013
