/*
 * Lists document lines whose tax rate differs from that of the goods item and, on request, has
 * them corrected. The constructor builds the filters, and FormShow sets their starting values and
 * decides whether correction is available to this user. btnPrikaziClick gathers the filters into
 * one UvjetiKontrolePoreza and creates a KontrolaPoreza from it, which supplies the titles, the
 * differences and the correction. The report is written last, from the differences found before
 * any correction.
 */
#include "goods/alati/TfrmKontrolaPDVaPrometnihStavkiURobnom.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/alati/KontrolaPoreza.h"
#include "masterdata/PravaKorisnika.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <exception>

namespace goods::alati {

namespace {

// Shown by the question mark button. The text contains Croatian letters as UTF-8, so it has to be
// decoded with fromUtf8.
const char* kPomoc = "KOREKCIJA POREZA (PDV ili PNP, ovisno koji je izabran)\r\n"
                     "----------------------------------------------------------------------\r\n\r\n"
                     "- Za korekciju poreza morate imati posebne ovlasti.\r\n\r\n"
                     "- Korekcija je moguća samo za račune koji nisu u procesu fiskalizacije\r\n"
                     "  (koji nemaju zaštitni kod izdavatelja).\r\n\r\n"
                     "- Korekcija radi tako da porez u stavkama (ID i stopu)\r\n"
                     "  ažurira s važećim porezom iz robe za taj datum knjiženja.\r\n";

QString stopa(const QString& s) {
    return s.isEmpty() ? shell::FormatirajIznos2(0.0L, 2) : shell::FormatirajIznos2(s.toDouble(), 2);
}

} // namespace

// The module name goes into the window title and to the base class; btnPrikaziClick later reads it
// back as FModul and accepts two values of it.
TfrmKontrolaPDVaPrometnihStavkiURobnom::TfrmKontrolaPDVaPrometnihStavkiURobnom(QWidget* owner,
                                                                               const QString& modul)
    : TfrmAlat(owner, QStringLiteral("frmKontrolaPDVaPrometnihStavkiURobnom"),
               modul + QStringLiteral(" -  Kontrola PDV-a prometnih stavki"), modul) {
    QGroupBox* gJ = grupa(QStringLiteral("Poslovna jedinica:"));
    // A unit is compulsory here, so no button for all units is requested. The one for a single
    // unit is still created by izborJedinice but hidden, as there is nothing to choose between.
    QRadioButton* jedna = nullptr;
    lePoslovnaJedinica = izborJedinice(gJ, nullptr, &jedna);
    jedna->hide();
    QGroupBox* gD = grupa(QStringLiteral("Dokumenti:"));
    auto* lD = qobject_cast<QFormLayout*>(gD->layout());
    rbSviDokumenti = new QRadioButton(QStringLiteral("Svi dokumenti"), gD);
    rbSviDokumenti->setChecked(true);
    lD->addRow(rbSviDokumenti);
    rbJedanDokument = new QRadioButton(QStringLiteral("Dokument:"), gD);
    // Index 0 is treated as no document chosen, both in the handler below and in btnPrikaziClick.
    leDokument = izbor(gD, QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv"),
                       QStringLiteral("leDokument"));
    lD->addRow(rbJedanDokument, leDokument);
    // The test for an index above 0 matters because choosing all documents resets the list to 0,
    // which raises this same signal. Without the test that reset would switch the choice straight
    // back to a single document.
    framework::On(leDokument, &QComboBox::currentIndexChanged, this, [this] {
        if (leDokument->currentIndex() > 0)
            rbJedanDokument->setChecked(true);
    });
    framework::On(rbSviDokumenti, &QRadioButton::clicked, this, [this] { leDokument->setCurrentIndex(0); });
    framework::On(rbJedanDokument, &QRadioButton::clicked, this, [this] { leDokument->setFocus(); });
    QGroupBox* gDat = grupa(QStringLiteral("Datum knjiženja:"));
    auto* lDat = qobject_cast<QFormLayout*>(gDat->layout());
    rbSviDatumi = new QRadioButton(QStringLiteral("Svi datumi"), gDat);
    lDat->addRow(rbSviDatumi);
    rbOdDoDatuma = new QRadioButton(QStringLiteral("Od - do:"), gDat);
    // A date range is the starting choice, so a run covers all dates only if the user asks for it.
    rbOdDoDatuma->setChecked(true);
    lDat->addRow(rbOdDoDatuma);
    dtpOdDatuma = datum(gDat, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(gDat, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    // Typing in either date selects the range, so an entered date is not ignored because all dates
    // happened to be chosen.
    for (framework::TKWDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        framework::On(d, &QLineEdit::textEdited, this, [this] { rbOdDoDatuma->setChecked(true); });
    QGroupBox* gV = grupa(QStringLiteral("Vrsta kontrole i korekcija poreza:"));
    auto* lV = qobject_cast<QFormLayout*>(gV->layout());
    rbPDV = new QRadioButton(QStringLiteral("Kontrola poreza na dodanu vrijednost"), gV);
    rbPDV->setChecked(true);
    lV->addRow(rbPDV);
    rbPNP = new QRadioButton(QStringLiteral("Kontrola poreza na potrošnju"), gV);
    lV->addRow(rbPNP);
    // FormShow enables or disables this box according to the user's rights.
    cbObaviKorekciju = new QCheckBox(QStringLiteral("Obavi korekciju poreza"), gV);
    cbObaviKorekciju->setObjectName(QStringLiteral("cbObaviKorekciju"));
    btnPomoc = new QPushButton(QStringLiteral("?"), gV);
    lV->addRow(cbObaviKorekciju, btnPomoc);
    framework::On(btnPomoc, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(QString::fromUtf8(kPomoc)); });
    QGroupBox* gS = grupa(QStringLiteral("Vrsta dokumenta:"));
    auto* lS = qobject_cast<QFormLayout*>(gS->layout());
    rbUlazni = new QRadioButton(QStringLiteral("Ulazni"), gS);
    rbIzlazni = new QRadioButton(QStringLiteral("Izlazni"), gS);
    rbIzlazni->setChecked(true);
    lS->addRow(rbUlazni, rbIzlazni);
    // clicked comes from user action, not from setChecked, so the notice does not appear while the
    // form is being built. The chosen direction is still passed on in the conditions.
    for (QRadioButton* r : {rbUlazni, rbIzlazni})
        framework::On(r, &QRadioButton::clicked, this, [this] {
            if (rbJedanDokument->isChecked())
                framework::ShowMessage(QStringLiteral(
                    "Ako je izabran jedan dokument, vrsta dokumenta nema utjecaj na dohvat podataka."));
        });
    gumbi(QStringLiteral("&Prikaži"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// Runs after the constructor and overwrites the dates, so values entered earlier do not survive
// showing the form again.
void TfrmKontrolaPDVaPrometnihStavkiURobnom::FormShow() {
    TfrmAlat::FormShow();
    const auto p = funkcije::RazdobljeKnjizenja(veza());
    const int godina = QDate::currentDate().year();
    // Each bound falls back separately to the current calendar year. If the posting period has a
    // start but no valid end, the range runs from that start to 31 December.
    dtpOdDatuma->SetDate(QDateTime(p.first.isValid() ? p.first : QDate(godina, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(p.second.isValid() ? p.second : QDate(godina, 12, 31), QTime(0, 0)));
    // Preselects the default sales unit of the current organisation. If none is set, the list
    // stays where it was and the user has to choose before running.
    const QVariant pj =
        framework::Skalar(veza(),
                          QStringLiteral("SELECT ProdajaDefaultPoslovnaJedinicaID FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{"ro", QUuid(radnaOrganizacija()).toString(QUuid::WithoutBraces)}});
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    // Correction is reserved for the database owner. btnPrikaziClick tests the enabled state
    // again, so a ticked but disabled box corrects nothing.
    cbObaviKorekciju->setEnabled(masterdata::JeVlasnikBaze(veza()));
}

// Works in four steps: check the choices, fetch the differences, correct them if asked, print the
// report. The result is false for an incomplete choice or a failed fetch. A declined or failed
// correction still leads to the report and to true.
bool TfrmKontrolaPDVaPrometnihStavkiURobnom::btnPrikaziClick() {
    // Both dates must be valid even if all dates are chosen, because the report heading prints
    // them and the end date decides the currency.
    for (framework::TKWDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        if (!d->Date().toDate().isValid()) {
            d->setFocus();
            return false;
        }
    // The choices from here on are rejected without a message or a change of focus.
    if (lePoslovnaJedinica->currentIndex() <= 0)
        return false;
    if (rbJedanDokument->isChecked() && leDokument->currentIndex() <= 0)
        return false;
    // These two names must match the constructor's argument exactly; with any other module the
    // button does nothing.
    if (FModul != QLatin1String("Prodaja") && FModul != QLatin1String("POS blagajna"))
        return false;
    UvjetiKontrolePoreza u;
    u.Modul = FModul;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    // An empty document ID stands for all documents, and the report heading further down relies on
    // the same meaning.
    u.DokumentID = rbJedanDokument->isChecked() ? odabrano(leDokument) : QString();
    u.Ulazni = rbUlazni->isChecked();
    // With all dates chosen, the two bounds are left at their defaults.
    if (rbOdDoDatuma->isChecked()) {
        u.Od = dtpOdDatuma->Date().toDate();
        u.Do = dtpDoDatuma->Date().toDate();
    }
    u.Vrsta = rbPDV->isChecked() ? VrstaKontrole::PDV : VrstaKontrole::PNP;
    // The same object serves the fetch, the correction and the titles, so all of them work from
    // one set of conditions even if the controls change meanwhile.
    KontrolaPoreza kontrola(veza(), u);
    const QString naslov = FModul + QStringLiteral(" - Kontrola ") + kontrola.porezNaslov() +
                           QStringLiteral(" prometnih stavki");
    QVector<RazlikaPoreza> razlike;
    // The progress display belongs to this block and is gone before the error box or the
    // correction question appears.
    try {
        NapredakAlata napredak(naslov, QStringLiteral("Dohvat podataka..."));
        razlike = kontrola.Razlike();
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Neuspjelo otvaranje prometnih stavki.\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
    // Three things are needed: differences to correct, a ticked box and a box that is enabled for
    // this user.
    if (!razlike.isEmpty() && cbObaviKorekciju->isChecked() && cbObaviKorekciju->isEnabled()) {
        // The number in the question is the count of differences found. How many were really
        // corrected is known only from the result below.
        if (framework::AskedYes(
                QStringLiteral("Korekcija će promijeniti porez u %1 stavki. Želite nastaviti?")
                    .arg(razlike.size()))) {
            try {
                NapredakAlata napredak(naslov, QStringLiteral("Korekcija ") + kontrola.porezNaslov() +
                                                   QStringLiteral("..."));
                // The outcome is shown in every case, but the activity log gets an entry only if
                // at least one line was corrected.
                const RezultatKorekcije r = kontrola.ObaviKorekciju(razlike);
                framework::ShowMessage(r.Poruka());
                if (r.Ispravljeno > 0)
                    framework::UpisiAktivnost(QStringLiteral("Robno"),
                                              QStringLiteral("Kontrola PDV-a prometnih stavki"),
                                              QStringLiteral("Ažuriranje"), r.Poruka());
            } catch (const std::exception& e) {
                // The exception ends here, so a failed correction does not prevent the report on
                // the differences.
                framework::ErrorBox(
                    QStringLiteral("KOREKCIJA POREZA NIJE OBAVLJENA, NIŠTA NIJE PROMIJENJENO:\r\n\r\n") +
                    QString::fromUtf8(e.what()));
            }
        }
    }
    // The currency is the one in force on the end date, not today's, so a report on an earlier
    // period carries the currency of that time.
    const QString valuta =
        funkcije::KraticaDomaceValute(veza(), QDateTime(dtpDoDatuma->Date().toDate(), QTime(0, 0)));
    framework::izvjestaj::RepBegin(static_cast<int>(razlike.size()), false);
    framework::izvjestaj::RepPocetakHTML(naslov);
    // With one document chosen, its name is the heading; otherwise the heading says whether
    // incoming or outgoing documents were covered. Names pass through HtmlTekst so that characters
    // such as < do not break the markup.
    framework::izvjestaj::RepAppend(
        QStringLiteral("<table border=\"0\"><tr><td>Poslovna jedinica:</td><td>") +
        framework::izvjestaj::HtmlTekst(lePoslovnaJedinica->currentText()) +
        QStringLiteral("</td></tr><tr><td colspan=\"2\"><b>") +
        (u.DokumentID.isEmpty()
             ? (u.Ulazni ? QStringLiteral("Svi ulazni dokumenti") : QStringLiteral("Svi izlazni dokumenti"))
             : framework::izvjestaj::HtmlTekst(leDokument->currentText())) +
        QStringLiteral("</b></td></tr><tr><td>Od datuma:</td><td>") + dtpOdDatuma->text() +
        QStringLiteral("</td></tr><tr><td>Do datuma:</td><td>") + dtpDoDatuma->text() +
        QStringLiteral("</td></tr><tr><td>Valuta:</td><td>") + framework::izvjestaj::HtmlTekst(valuta) +
        QStringLiteral("</td></tr></table>"));
    framework::izvjestaj::RepHeader(FModul, QStringLiteral("Kontrola ") + kontrola.porezNaslov() +
                                                QStringLiteral(" prometnih stavki"));
    // Eight headings, matched by the eight placeholders in the row template below; a new column
    // has to be added to both.
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead><tr>"
                       "<th class=\"cell\">Roba</th><th class=\"cell\">Oznaka</th><th "
                       "class=\"cell\">Datum</th><th class=\"cell\">Broj</th><th "
                       "class=\"cell\">Dokument</th><th class=\"cell\">Stavke<br>porez %</th><th "
                       "class=\"cell\">Roba<br>porez %</th><th class=\"cell\">Proces<br>fiskal.</th>"
                       "</tr></thead><tbody>"));
    // All eight values go in with a single arg call, so a goods name containing something like %1
    // is printed as it is. The last column says DA if the line has a non-empty FisZKI and is blank
    // otherwise. After a correction the rates shown are still the ones fetched before it.
    for (const RazlikaPoreza& r : razlike) {
        framework::izvjestaj::RepStep();
        framework::izvjestaj::RepWrite(
            QStringLiteral("<tr><td class=\"cell\">%1</td><td class=\"cell\">%2&nbsp;</td><td "
                           "class=\"cell\">%3</td><td class=\"cell\" align=\"right\">%4</td><td "
                           "class=\"cell\">%5</td><td class=\"cell\" align=\"right\">%6</td><td "
                           "class=\"cell\" align=\"right\">%7</td><td class=\"cell\">%8</td></tr>")
                .arg(framework::izvjestaj::HtmlTekst(r.RobaNaziv),
                     framework::izvjestaj::HtmlTekst(r.RobaOznaka),
                     r.Datum.toString(QStringLiteral("dd.MM.yyyy.")), QString::number(r.Broj),
                     framework::izvjestaj::HtmlTekst(r.DokumentNaziv), stopa(r.StavkePorezPosto),
                     stopa(r.RobaPorezPosto), r.FisZKI.isEmpty() ? QString() : QStringLiteral("DA")));
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</tbody></table></body></html>"));
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

} // namespace goods::alati
