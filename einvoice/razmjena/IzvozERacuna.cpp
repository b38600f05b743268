/*
 * Builds the query of a batch's sales documents and runs a list of document IDs through one of two
 * roads: into UBL files in a folder, or to the sending road. Both roads take the documents one
 * after the other and collect the outcome in one IshodIzvozaERacuna. What goes wrong while a
 * document is built, saved or sent becomes a line marked with its number and year, and the loop
 * goes on with the next. PripremiDokumenteIzvoza only prepares its query; the caller opens it and
 * passes the chosen IDs on. TekstIshodaIzvoza turns the collected outcome into the report.
 */
#include "einvoice/razmjena/IzvozERacuna.h"

#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/zapis/IzvorERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/xml/ProvjeraSheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace einvoice::razmjena {

namespace {

// Each run of line breaks, with the blanks around it, becomes one space, so "A \r\n\r\n B" gives
// "A B" and a message of several lines stays one line of the report.
QString jedanRedak(const QString& tekst) {
    return tekst.trimmed().replace(QRegularExpression(QStringLiteral("\\s*[\\r\\n]+\\s*")),
                                   QStringLiteral(" "));
}

// The number by which a document is named in the report: its number and year.
QString oznakaDokumenta(ado::TADOConnection& conn, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT Broj, EXTRACT(YEAR FROM Datum)::int AS Godina FROM "
                                 "FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    // Without a row the ID itself stands as the mark, so the line in the report can still be
    // traced.
    if (q.IsEmpty())
        return id;
    return q.FieldByName(QStringLiteral("Broj")).AsString() + QLatin1Char('/') +
           q.FieldByName(QStringLiteral("Godina")).AsString();
}

// Empty when the document has no row or no stored ID; PosaljiERacune compares the values from
// before and after a send.
QString electronicId(ado::TADOConnection& conn, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ElectronicID FROM FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ElectronicID")).AsString().trimmed();
}

} // namespace

// Sets the text and the parameters and leaves the query closed. The connection is not set here
// either, so the caller must set it before opening.
void PripremiDokumenteIzvoza(ado::TADOQuery& q, const QString& radnaOrganizacijaID,
                             const OdabirIzvozaERacuna& odabir) {
    QString sql = QStringLiteral(
        "SELECT z.ID, z.Datum, z.Broj, z.PoslovniPartnerID, p.Naziv1 AS PoslovniPartner "
        "FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
        "WHERE z.RadnaOrganizacijaID = :ro");
    QList<std::pair<QString, QVariant>> parametri{{QStringLiteral("ro"), radnaOrganizacijaID}};
    // A condition and its parameter are added together, so the text never names a parameter that
    // has no value in the list.
    const auto uvjet = [&](const QString& tekst, const QString& ime, const QVariant& v) {
        sql += QStringLiteral(" AND ") + tekst;
        parametri.append({ime, v});
    };
    if (odabir.odDatuma.isValid())
        uvjet(QStringLiteral("z.Datum >= :od"), QStringLiteral("od"), odabir.odDatuma);
    // The last day is taken whole: for 31.12. the condition is before 1.1., which also keeps
    // documents with a time of day on the 31st.
    if (odabir.doDatuma.isValid())
        uvjet(QStringLiteral("z.Datum < :do"), QStringLiteral("do"), odabir.doDatuma.addDays(1));
    if (odabir.odBroja != 0)
        uvjet(QStringLiteral("z.Broj >= :odb"), QStringLiteral("odb"), odabir.odBroja);
    if (odabir.doBroja != 0)
        uvjet(QStringLiteral("z.Broj <= :dob"), QStringLiteral("dob"), odabir.doBroja);
    if (!odabir.dokumentFakturiranjaID.trimmed().isEmpty())
        uvjet(QStringLiteral("z.DokumentFakturiranjaID = :dok"), QStringLiteral("dok"),
              odabir.dokumentFakturiranjaID.trimmed());
    if (!odabir.poslovnaJedinicaID.trimmed().isEmpty())
        uvjet(QStringLiteral("z.PoslovnaJedinicaID = :pj"), QStringLiteral("pj"),
              odabir.poslovnaJedinicaID.trimmed());
    // The year comes before the number, so number 1 of a new year follows the last one of the old;
    // the ID settles equal numbers, which keeps the order stable.
    sql += QStringLiteral(" ORDER BY EXTRACT(YEAR FROM z.Datum), z.Broj, z.ID");
    q.Close();
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : parametri)
        q.Parameters.ParamByName(ime).SetValue(v);
}

// For example "eRacun" and "12/PP1/1" give "eRacun_12_PP1_1.xml". The name part is only trimmed,
// so it must already be fit for a file name.
QString NazivDatotekeERacuna(const QString& naziv, const QString& brojRacuna) {
    QString broj = brojRacuna.trimmed();
    broj.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return naziv.trimmed() + QLatin1Char('_') + broj + QStringLiteral(".xml");
}

IshodIzvozaERacuna IzveziERacuneUDatoteke(ado::TADOConnection& conn, const QStringList& dokumenti,
                                          const QString& mapa, const QString& naziv,
                                          const QStringList& prilozi) {
    IshodIzvozaERacuna ishod;
    // The attachments are read once; one that cannot be read stops the export before any file.
    QList<zapis::PrilogERacuna> citani;
    for (const QString& p : prilozi) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) {
            ishod.poruke << QStringLiteral("Prilog nije moguće pročitati: ") + p;
            return ishod;
        }
        citani.append({QFileInfo(p).fileName(), f.readAll()});
    }
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(mapa)) {
        ishod.poruke << QStringLiteral("Mapu izvoza nije moguće napraviti: ") + mapa;
        return ishod;
    }
    for (const QString& id : dokumenti) {
        const QString oznaka = QStringLiteral("[") + oznakaDokumenta(conn, id) + QStringLiteral("] ");
        try {
            zapis::IzvorERacuna izvor = zapis::UcitajERacun(conn, id);
            if (!izvor.greska.isEmpty()) {
                ishod.poruke << oznaka + jedanRedak(zapis::PorukaNedostajucihPodataka(conn, izvor.greska));
                continue;
            }
            // Added to the attachments the loaded invoice already has, not put in their place.
            izvor.racun.prilozi += citani;
            const zapis::RezultatERacuna rez = zapis::NapraviERacun(izvor.racun);
            if (!rez.uspjeh()) {
                ishod.poruke << oznaka + jedanRedak(zapis::PorukaOdbijanja(conn, rez));
                continue;
            }
            const QString put = QDir(mapa).filePath(NazivDatotekeERacuna(naziv, izvor.racun.broj));
            // The file is written only valid against the UBL schema, and then whole.
            if (QString razlog; !xml::SpremiProvjereno(put, rez.xml, &razlog)) {
                ishod.poruke << oznaka + QStringLiteral("Datoteku nije moguće spremiti: ") + put +
                                    QStringLiteral(" (") + razlog + QStringLiteral(")");
                continue;
            }
            // Counted only after the save succeeded, so izvezeno equals the number of files
            // listed.
            ishod.datoteke << put;
            ++ishod.izvezeno;
        } catch (const std::exception& e) {
            ishod.poruke << oznaka + jedanRedak(ado::messageOf(e));
        }
    }
    return ishod;
}

// The sending road returns only a text, which is no proof of success or failure. A document
// therefore counts as sent when its stored electronic ID is filled and differs from the one before
// the call; datoteke stays empty on this road.
IshodIzvozaERacuna PosaljiERacune(ado::TADOConnection& conn, const QStringList& dokumenti,
                                  const QStringList& prilozi) {
    IshodIzvozaERacuna ishod;
    for (const QString& id : dokumenti) {
        const QString oznaka = QStringLiteral("[") + oznakaDokumenta(conn, id) + QStringLiteral("] ");
        try {
            const QString prije = electronicId(conn, id);
            ado::TADOQuery z;
            z.SetConnection(&conn);
            z.SQL.SetText(UpitZaglavljaSlanja());
            z.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
            z.Open();
            UlazSlanjaERacuna u;
            // The sending road gets a pointer to the local query, so z must stay alive and open
            // until the call returns.
            u.zaglavlje = &z;
            u.prilozi = prilozi;
            const QString poruka = NapraviIPosaljiERacun(u);
            const QString poslije = electronicId(conn, id);
            // From none to "A" or from "A" to "B" counts as sent; "A" that stays "A" does not.
            if (!poslije.isEmpty() && poslije != prije)
                ++ishod.izvezeno;
            if (!poruka.trimmed().isEmpty())
                ishod.poruke << oznaka + jedanRedak(poruka);
        } catch (const std::exception& e) {
            ishod.poruke << oznaka + jedanRedak(ado::messageOf(e));
        }
    }
    return ishod;
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failed copy leaves an
// existing target as it was.
QStringList KopirajDatotekeERacuna(const QStringList& datoteke, const QString& mapa) {
    QStringList greske;
    for (const QString& izvor : datoteke) {
        const QString cilj = QDir(mapa).filePath(QFileInfo(izvor).fileName());
        QFile ulaz(izvor);
        QSaveFile izlaz(cilj);
        if (!ulaz.open(QIODevice::ReadOnly) || !izlaz.open(QIODevice::WriteOnly)) {
            // The source is opened first; if it is open, the error belongs to the target.
            greske << izvor + QStringLiteral(": ") +
                          (ulaz.isOpen() ? izlaz.errorString() : ulaz.errorString());
            continue;
        }
        const QByteArray sadrzaj = ulaz.readAll();
        // After a short write commit is not reached, and the unfinished copy is discarded with
        // izlaz.
        if (izlaz.write(sadrzaj) != sadrzaj.size() || !izlaz.commit())
            greske << izvor + QStringLiteral(": ") + izlaz.errorString();
    }
    return greske;
}

// With 2 of 3 exported the text starts "Izvezeno eRačuna: 2 od 3.", and each message follows as a
// line of its own after "- ".
QString TekstIshodaIzvoza(const IshodIzvozaERacuna& ishod, int ukupno) {
    QString tekst = QStringLiteral("Izvezeno eRačuna: %1 od %2.").arg(ishod.izvezeno).arg(ukupno);
    for (const QString& p : ishod.poruke)
        tekst += posrednici::kCRLF + QStringLiteral("- ") + p;
    return tekst;
}

} // namespace einvoice::razmjena
