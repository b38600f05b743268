/*
 * Works out where the XML file of a register row belongs and, when the disk lacks it and the user
 * agrees, fetches it again. PronadjiDatotekuERacuna fills the record with folder, numbers and
 * register, PostaviPutanjuXMLERacuna turns these into a path, and PonovnoDohvatiERacun writes to
 * that path. The fetch returns nothing, so its success is judged by looking at the disk once more.
 * Connection, entity and settings are those of the intermediary layer, and a listing passes its
 * rows on through the table _tempERacunPretinacZaglavlja.
 */
#include "einvoice/razmjena/PonovniDohvatERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/DatotekeERacuna.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/RadneTablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <nlohmann/json.hpp>

namespace einvoice::razmjena {

namespace {

const QString kUlazniDohvata = QStringLiteral("FinancijskoUlazniERacuni");
const QString kIzlazniDohvata = QStringLiteral("FinancijskoIzlazniERacuni");

// Joins date and time with a "T" and adds no zone: 5 March 2026, 14:07:09 gives
// "2026-03-05T14:07:09".
QString isoDohvata(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
           t.toString(QStringLiteral("HH:mm:ss"));
}

// The document of an answer: the "document" member of an object (or of an array's first
// object), else the whole answer; empty when that is no XML.
QString dokumentOdgovora(const QString& odgovor) {
    const QByteArray b = odgovor.toUtf8();
    // The last argument turns exceptions off: text that is no JSON, such as plain XML, comes back
    // as a discarded value and is then judged as it stands.
    const auto j = nlohmann::ordered_json::parse(b.constData(), b.constData() + b.size(), nullptr, false);
    QString xml = odgovor;
    if (!j.is_discarded()) {
        // An empty array is not indexed; it stays an array, fails the object test below and so
        // yields no document.
        const auto& o = j.is_array() && !j.empty() ? j[0] : j;
        // Valid JSON without a text "document" gives an empty result, not the raw JSON, so the
        // caller can show the answer as a message.
        xml = o.is_object() && o.contains("document") && o["document"].is_string()
                  ? QString::fromStdString(o["document"].get<std::string>())
                  : QString();
    }
    // Trimming serves the test only; the text itself is returned with its outer blanks.
    return xml.trimmed().startsWith(QLatin1Char('<')) ? xml : QString();
}

} // namespace

void PostaviPutanjuXMLERacuna(posrednici::recObradaERacunDatoteke& o, const QString& putanja) {
    o.FxmlLokacijaNazivERacunDatoteke = putanja;
    // A given path wins unchanged. With neither path nor invoice number the field stays empty,
    // which callers must read as "no file known".
    if (!putanja.isEmpty() || o.FBrojRacuna.trimmed().isEmpty())
        return;
    // Every part of the name is cleaned: numbers and tax numbers come from outside.
    QString ime = QStringLiteral("eRacun_") + OcistiNazivDatoteke(o.FOIBKupca.trimmed()) +
                  QStringLiteral("_") + OcistiNazivDatoteke(o.FBrojRacuna.trimmed()) + QStringLiteral("_") +
                  QString::number(o.FDatumIzdavanjaRacuna.date().year());
    if (o.FtablicaKategorije == kUlazniDohvata && !o.FUlazniPPOIB.trimmed().isEmpty())
        ime += QStringLiteral("_") + OcistiNazivDatoteke(o.FUlazniPPOIB.trimmed());
    // The folder is joined without a separator, so it must already end in "/". Tax number
    // 11111111111, number 15 and a date in 2026 give "eRacun_11111111111_15_2026.xml", provided
    // the cleaning changes none of the parts.
    o.FxmlLokacijaNazivERacunDatoteke = o.defERacunPutanjaURAIRADatoteke + ime + QStringLiteral(".xml");
}

bool PronadjiDatotekuERacuna(posrednici::recObradaERacunDatoteke& o, const QString& oibSubjekta,
                             const QString& id, const QDateTime& datumIzdavanja, const QString& tablica,
                             const QString& putanja, const QString& brojRacuna) {
    // Two table names count as outgoing here; any other name leads to the incoming folder.
    const bool izlazni = tablica == kIzlazniDohvata || tablica == QLatin1String("FinancijskoIRA");
    QString mapa = framework::Skalar(posrednici::vezaPosrednika(),
                                     QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = :ro")
                                         .arg(izlazni ? QStringLiteral("ERacunPutanjaDoIRA")
                                                      : QStringLiteral("ERacunPutanjaDoURA")),
                                     {{QStringLiteral("ro"), posrednici::radnaOrganizacijaPosrednika()}})
                       .toString()
                       .trimmed();
    // Without a folder set for the entity, a subfolder of the program's data path is used. A
    // configured one gets its closing "/" if it lacks it, as the file name is appended directly.
    if (mapa.isEmpty())
        mapa = shell::PutanjaPodataka() +
               (izlazni ? QStringLiteral("eRacun_IRA/") : QStringLiteral("eRacun_URA/"));
    else if (!mapa.endsWith(QLatin1Char('/')))
        mapa += QLatin1Char('/');
    QDir().mkpath(mapa);
    // These fields have to be filled before the path is built, since PostaviPutanjuXMLERacuna
    // reads folder, numbers, date and register from the record.
    o.defERacunPutanjaURAIRADatoteke = mapa;
    o.FOIBKupca = oibSubjekta;
    o.FBrojRacuna = brojRacuna;
    o.FDatumIzdavanjaRacuna = datumIzdavanja;
    o.FtablicaKategorije = tablica;
    if (putanja.isEmpty() && !oibSubjekta.trimmed().isEmpty() && !brojRacuna.trimmed().isEmpty())
        PostaviPutanjuXMLERacuna(o, QString());
    else
        PostaviPutanjuXMLERacuna(o, putanja);
    const QString datoteka = o.FxmlLokacijaNazivERacunDatoteke;
    // The user is asked only when a path is known and nothing lies there; an empty path goes
    // straight to the false result.
    if (!datoteka.isEmpty() && !QFileInfo::exists(datoteka) &&
        framework::AskedYes(QString::fromUtf8("Nije pronađen dokument.\r\nPutanja: ") + datoteka +
                            QString::fromUtf8("\r\n\r\nŽelite dohvatiti novi dokument?")))
        PonovnoDohvatiERacun(o, tablica, brojRacuna, id, datumIzdavanja, datoteka);
    // The disk is asked again because the fetch may have been declined, refused or failed to save.
    return !datoteka.isEmpty() && QFileInfo::exists(datoteka);
}

// Identifiers come from the register row or, failing that, from a listing searched by number; the
// document is then requested by them. The record parameter is unnamed because nothing here uses
// it.
void PonovnoDohvatiERacun(posrednici::recObradaERacunDatoteke&, const QString& tablica,
                          const QString& nazivDokumenta, const QString& id, const QDateTime& datumIzdavanja,
                          const QString& putanja) {
    const bool izlazni = tablica == kIzlazniDohvata;
    const QString registar = izlazni ? kIzlazniDohvata : kUlazniDohvata;
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    QString electronicId, dravikId;
    {
        ado::TADOQuery q;
        q.SetConnection(&c);
        // Hyphens become underscores so that the name can be compared with the active
        // intermediary's. A row without an intermediary gives '', which skips that comparison. The
        // entity is part of the condition, so an ID belonging to another entity finds no row.
        q.SQL.SetText(
            QStringLiteral("SELECT r.eRacunPosrednikElectronicId, r.eRacunDravikElectronicId, "
                           "replace(coalesce(p.Naziv, ''), '-', '_') AS Posrednik FROM %1 r LEFT JOIN "
                           "PosredniciZaERacune p ON p.ID = r.PosrednikZaSlanjeERacunaID WHERE r.ID = :id "
                           "AND r.RadnaOrganizacijaID = :ro")
                .arg(registar));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(posrednici::radnaOrganizacijaPosrednika());
        q.Open();
        if (!q.IsEmpty()) {
            electronicId = q.FieldByName(QStringLiteral("eRacunPosrednikElectronicId")).AsString().trimmed();
            dravikId = q.FieldByName(QStringLiteral("eRacunDravikElectronicId")).AsString().trimmed();
            // A row that names the intermediary it came through is fetched only from that one.
            const QString posrednik = q.FieldByName(QStringLiteral("Posrednik")).AsString();
            const QString aktivni = posrednici::DohvatiNazivPosrednika();
            if (!posrednik.isEmpty() && posrednik != aktivni) {
                framework::ShowMessage(QStringLiteral("Posrednik ") + posrednik +
                                       QString::fromUtf8(" eRačuna je različit od aktivnog posrednika ") +
                                       aktivni + QStringLiteral(" "));
                // Leaves without the clean-up, as neither settings nor listing have been touched
                // yet.
                return;
            }
        }
    }
    // Releases the settings and drops the listing table; each return from here on has to call it
    // first.
    auto kraj = [&c] {
        posrednici::OslobodiPostavkePosrednika();
        try {
            funkcije::ObrisiRadnuTablicu(c, QStringLiteral("_tempERacunPretinacZaglavlja"));
        } catch (const std::exception&) {
            // The next box drops it before making it anew.
        }
    };
    const QString greska = posrednici::UcitajPostavkePosrednika();
    // The loader answers with text only when something is wrong; blank means the settings are
    // ready.
    if (!greska.trimmed().isEmpty()) {
        framework::ShowMessage(greska.trimmed());
        kraj();
        return;
    }
    // The search by number is a fallback: one known identifier is enough to skip it.
    if (electronicId.isEmpty() && dravikId.isEmpty() && !nazivDokumenta.trimmed().isEmpty()) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FApiAction = izlazni ? posrednici::akcija::QueryOutbox : posrednici::akcija::QueryInbox;
        // The window reaches 30 days to either side: for 15 March 2026 it runs from 13 February to
        // 14 April.
        f.FFrom = isoDohvata(datumIzdavanja.addDays(-30));
        f.FTo = isoDohvata(datumIzdavanja.addDays(30));
        const QString odgovor = posrednici::PosaljiNaredbuPosredniku(f);
        // For a listing any text is a refusal, as the rows arrive in the table. The document
        // request further down differs: there the text returned is the document itself.
        if (!odgovor.trimmed().isEmpty()) {
            framework::ShowMessage(odgovor.trimmed());
            kraj();
            return;
        }
        ado::TADOQuery q;
        q.SetConnection(&c);
        // When the number was sent more than once, the row sent last supplies the identifiers.
        q.SQL.SetText(
            QStringLiteral("SELECT ElectronicId, DravikElectronicId FROM _tempERacunPretinacZaglavlja WHERE "
                           "NazivDokumenta = :broj ORDER BY DatumVrijemeSlanja DESC LIMIT 1"));
        q.Parameters.ParamByName(QStringLiteral("broj")).SetValue(nazivDokumenta.trimmed());
        q.Open();
        if (!q.IsEmpty()) {
            electronicId = q.FieldByName(QStringLiteral("ElectronicId")).AsString().trimmed();
            dravikId = q.FieldByName(QStringLiteral("DravikElectronicId")).AsString().trimmed();
        }
    }
    if (!electronicId.isEmpty() || !dravikId.isEmpty()) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FDohvatiSamoXMLRacuna = true;
        f.FApiAction = posrednici::akcija::DohvatiDokument;
        // An empty identifier becomes 0 here, as when the row carries only the other one.
        f.FElectronicId = electronicId.toInt();
        f.FDravikElectronicId = dravikId;
        const QString odgovor = posrednici::PosaljiNaredbuPosredniku(f);
        const QString xml = dokumentOdgovora(odgovor);
        // Without XML the intermediary's own words are shown, or a fixed sentence if it said
        // nothing. Only an answer that passed as XML reaches the disk.
        if (xml.isEmpty())
            framework::ShowMessage(odgovor.trimmed().isEmpty()
                                       ? QString::fromUtf8("Posrednik nije vratio dokument.")
                                       : odgovor.trimmed());
        else if (QString ishod; !SpremiXMLDatoteku(putanja, {xml}, &ishod))
            framework::ShowMessage(ishod + QStringLiteral("\r\nPutanja: ") + putanja);
    }
    kraj();
}

} // namespace einvoice::razmjena
