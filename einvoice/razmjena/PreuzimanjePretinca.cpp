/*
 * Downloads the incoming or outgoing box for a period and imports the invoices the register lacks,
 * then takes the files from the partners' FTP servers. Both public functions run preuzmi, whose
 * flag picks the listing action, the query and the import call. The listing passes through the
 * table _tempERacunPretinacZaglavlja, which has to be created before the request and is then
 * filtered by upitNovih. One text gathers everything reported and also steers the flow: while it
 * is blank, the next intermediary step may run.
 */
#include "einvoice/razmjena/PreuzimanjePretinca.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PretinacERacuna.h"
#include "einvoice/razmjena/FTPERacuni.h"
#include "einvoice/razmjena/IzborParametaraPretinca.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCoreApplication>
#include <QLabel>
#include <memory>

namespace einvoice::razmjena {

namespace {

// Seconds precision without a zone, so midnight of 5 March 2026 becomes "2026-03-05T00:00:00".
QString isoVrijeme(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
           t.toString(QStringLiteral("HH:mm:ss"));
}

// The rows of the listing that the register does not hold yet: of each document (by number,
// and for the inbox by sender) only the rows of its latest sending day, and of those the ones
// whose number or day the register of the current entity lacks for that partner.
QString upitNovih(bool ulazni) {
    // Both directions share this column list because the import loop reads the fields by name,
    // whichever query ran.
    const QString kolone = QStringLiteral(
        "SELECT data.DatumVrijemeSlanja, data.NazivDokumenta, data.ElectronicId, data.DravikElectronicId, "
        "data.Napomena, data.Likvidirano, data.DatumLikvidacije, data.Odbijeno, data.MjestoTroska "
        "FROM _tempERacunPretinacZaglavlja data ");
    // Casting to date drops the time of day. Say a sender's number 15 is listed on 3 and 5 March:
    // only the rows of 5 March are looked at. If the register has that number but nothing dated 5
    // March for the partner, they count as new.
    if (ulazni)
        return kolone +
               QStringLiteral(
                   "WHERE CAST(data.DatumVrijemeSlanja AS date) = (SELECT CAST(MAX(t.DatumVrijemeSlanja) AS "
                   "date) FROM _tempERacunPretinacZaglavlja t WHERE t.NazivDokumenta = data.NazivDokumenta "
                   "AND t.OibPosiljatelja = data.OibPosiljatelja) "
                   "AND (data.NazivDokumenta NOT IN (SELECT u.BrojRacuna FROM FinancijskoUlazniERacuni u "
                   "WHERE u.RadnaOrganizacijaID = :ro AND u.PoslovniPartnerID IN (SELECT p.ID FROM "
                   "PoslovniPartneri p WHERE p.PorezniBroj = data.OibPosiljatelja)) "
                   "OR CAST(data.DatumVrijemeSlanja AS date) NOT IN (SELECT CAST(u.Datum AS date) FROM "
                   "FinancijskoUlazniERacuni u WHERE u.RadnaOrganizacijaID = :ro2 AND u.PoslovniPartnerID IN "
                   "(SELECT p.ID FROM PoslovniPartneri p WHERE p.PorezniBroj = data.OibPosiljatelja))) "
                   "ORDER BY data.DatumVrijemeSlanja");
    // The outbox matches by number alone, both for the latest day and in the register, and skips
    // rows without a sender's tax number. As with the inbox, the order is oldest first, so the
    // imports follow the order of sending.
    return kolone +
           QStringLiteral(
               "WHERE CAST(data.DatumVrijemeSlanja AS date) = (SELECT CAST(MAX(t.DatumVrijemeSlanja) AS "
               "date) "
               "FROM _tempERacunPretinacZaglavlja t WHERE t.NazivDokumenta = data.NazivDokumenta) "
               "AND data.OibPosiljatelja IS NOT NULL "
               "AND (data.NazivDokumenta NOT IN (SELECT i.BrojRacuna FROM FinancijskoIzlazniERacuni i "
               "WHERE i.RadnaOrganizacijaID = :ro) "
               "OR CAST(data.DatumVrijemeSlanja AS date) NOT IN (SELECT CAST(i.Datum AS date) FROM "
               "FinancijskoIzlazniERacuni i WHERE i.RadnaOrganizacijaID = :ro2)) "
               "ORDER BY data.DatumVrijemeSlanja");
}

QString preuzmi(bool ulazni) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    QString poruka;

    // Midnight today is the start until the dialog supplies its own.
    QDateTime sada = QDateTime(QDate::currentDate(), QTime(0, 0));
    QString od = isoVrijeme(sada);
    // The end does not depend on the dialog: a run on 5 March at 14:20 asks up to 6 March 00:00,
    // which covers the whole current day.
    const QString doDatuma = isoVrijeme(sada.addDays(1));
    bool prikaziJson = false;
    QString oznaka;
    bool dodatno = false;
    try {
        TfrmIzborParametaraERacunPretinac d(ulazni, c, ro);
        // Cancelling returns an empty text before anything is listed or imported. Every other way
        // out yields a message, so empty means cancelled.
        if (framework::ShowModal(d) != framework::mrOk)
            return {};
        // The choices are copied out because the dialog ends with this block, before the progress
        // window appears.
        od = isoVrijeme(d.FOdDatuma);
        prikaziJson = d.FPrikaziJson;
        oznaka = d.FOutERacunOznaka;
        dodatno = d.FProvjeriDodatnoIzuzetak;
    } catch (const std::exception& e) {
        return (ulazni ? QString::fromUtf8("Nije moguće otvoriti formu za unos datuma i smjene!")
                       : QString::fromUtf8("Nije moguće  otvoriti formu za unos datuma i smjene!")) +
               posrednici::kCRLF + QString::fromUtf8(e.what()) + posrednici::kCRLF;
    }

    // Held by pointer so that the window can be closed early, ahead of the FTP step, and also goes
    // away if an exception leaves the function.
    auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
    zauzeto->setWindowTitle(QString::fromUtf8("eRačun"));
    zauzeto->labPoruka->setText(QString::fromUtf8("Preuzimanje eRačuna..."));
    // Lets the window paint itself before the calls below keep the thread busy.
    QCoreApplication::processEvents();

    if (posrednici::KreirajTablicuPretinca(c)) {
        poruka += posrednici::kCRLF + posrednici::UcitajPostavkePosrednika();
        // The text already holds a line break even when loading went well, hence the trim before
        // the test. The same holds after the request.
        if (poruka.trimmed().isEmpty()) {
            posrednici::TeRacunPoljaFilterRec f;
            f.FApiAction = ulazni ? posrednici::akcija::QueryInbox : posrednici::akcija::QueryOutbox;
            f.FFrom = od;
            f.FTo = doDatuma;
            f.FPrikaziJson = prikaziJson;
            poruka += posrednici::kCRLF + posrednici::PosaljiNaredbuPosredniku(f);
        }
        if (poruka.trimmed().isEmpty()) {
            if (prikaziJson)
                framework::ShowMessage(QStringLiteral("4. korak\r\nProvjera u bazi!"));
            ado::TADOQuery q;
            q.SetConnection(&c);
            q.SQL.SetText(upitNovih(ulazni));
            // Both parameters take the same entity: one serves the number test, the other the day
            // test.
            q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
            q.Parameters.ParamByName(QStringLiteral("ro2")).SetValue(ro);
            q.Open();
            if (q.IsEmpty()) {
                // This message also keeps the text from being blank, so the closing "import
                // finished" sentence is not used.
                poruka += posrednici::kCRLF +
                          QStringLiteral("Uvezeni su svi podaci. Ne postoje novi podaci za uvoz. ");
            } else {
                if (prikaziJson)
                    framework::ShowMessage(
                        QString::fromUtf8("5. korak\r\nPostoje računi koji nisu uvezeni!"));
                const int ukupno = q.RecordCount();
                int brojac = 0;
                zauzeto->labPoruka->setText(QStringLiteral("0/") + QString::number(ukupno));
                // Each row is handed to the intermediary layer on its own, with its identifiers,
                // note, settlement and rejection marks and cost centre.
                for (q.First(); !q.Eof(); q.Next()) {
                    posrednici::TeRacunInitData p;
                    p.FElectronicID = q.FieldByName(QStringLiteral("ElectronicId")).AsString();
                    p.FDravikElectronicID = q.FieldByName(QStringLiteral("DravikElectronicId")).AsString();
                    p.FNapomena = q.FieldByName(QStringLiteral("Napomena")).AsString();
                    p.FDatumLikvidacije = q.FieldByName(QStringLiteral("DatumLikvidacije")).AsDateTime();
                    p.FLikvidirano = q.FieldByName(QStringLiteral("Likvidirano")).AsBoolean();
                    p.FOdbijeno = q.FieldByName(QStringLiteral("Odbijeno")).AsBoolean();
                    p.FMjestoTroska = q.FieldByName(QStringLiteral("MjestoTroska")).AsString();
                    const QString odgovor = (ulazni ? posrednici::DohvatiUlazniERacunKodPosrednika(p)
                                                    : posrednici::DohvatiIzlazniERacunKodPosrednika(p))
                                                .trimmed();
                    // An answer is noted with its document number, as in "[15-PJ1-1] ...", and the
                    // loop goes on, so one refused invoice does not hold back the rest.
                    if (!odgovor.isEmpty())
                        poruka += posrednici::kCRLF + QStringLiteral("[") +
                                  q.FieldByName(QStringLiteral("NazivDokumenta")).AsString() +
                                  QStringLiteral("] ") + odgovor;
                    ++brojac;
                    zauzeto->labPoruka->setText(QString::number(brojac) + QStringLiteral("/") +
                                                QString::number(ukupno));
                    // Keeps the "3/12" counter moving, since the loop itself never returns to the
                    // event loop.
                    QCoreApplication::processEvents();
                }
            }
        }
        // Runs whether or not the settings, the listing or single imports reported something.
        posrednici::OslobodiPostavkePosrednika();
    }
    zauzeto.reset();

    // The partners' FTP servers, whatever the intermediary answered. The additional check
    // also takes the files without a mark and those of the mark "001".
    QStringList oznake{oznaka};
    // The pair replaces the chosen mark rather than adding to it: "" or "001" becomes "" and
    // "001", while "002" stays alone even with the additional check on.
    if (dodatno && (oznaka.trimmed().isEmpty() || oznaka.trimmed() == QLatin1String("001")))
        oznake = {QString(), QStringLiteral("001")};
    QString rezultati;
    for (const QString& o : oznake) {
        const QString rezultat = UveziERacuneSFTPa(o);
        // A mark that brought no result leaves no trace in the report.
        if (rezultat.isEmpty())
            continue;
        rezultati += posrednici::kCRLF + QStringLiteral("- ") + rezultat;
        // Set apart from what the intermediary said (the heading would run on its last line).
        poruka += (poruka.trimmed().isEmpty() ? QString() : posrednici::kCRLF + posrednici::kCRLF) +
                  QString::fromUtf8("Rezultat uvoza eRačuna:") + posrednici::kCRLF + posrednici::kCRLF +
                  rezultati;
    }

    // Reached with blank text only when neither the intermediary nor the FTP step had anything to
    // say.
    if (poruka.trimmed().isEmpty())
        poruka = ulazni ? QString::fromUtf8("- Završen uvoz podataka ulaznog pretinca. ")
                        : QString::fromUtf8("- Završen uvoz podataka izlaznog pretinca. ");
    // Strips the line breaks that were put in front of the first part.
    return poruka.trimmed();
}

} // namespace

QString PreuzmiUlazniPretinac() {
    return preuzmi(true);
}

QString PreuzmiIzlazniPretinac() {
    return preuzmi(false);
}

} // namespace einvoice::razmjena
