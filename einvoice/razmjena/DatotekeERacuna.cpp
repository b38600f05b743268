/*
 * Reads and writes the stored copy of an e-invoice in the two register tables and produces the
 * files a user views: decoded attachments and a PDF picture. Storing passes the text through
 * character cleaning, parsing, attachment stripping and serialising before one update; the picture
 * starts from the stored copy, goes to the service and comes back as Base64. The statements run on
 * the intermediary layer's connection, whose settings also supply the time-out and the file
 * opener.
 */
#include "einvoice/razmjena/DatotekeERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "framework/Poruke.h"
#include "funkcije/EMail.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace einvoice::razmjena {

namespace {

// Serves twice: its order is the search order of stupacRegistra, and it is the list of table names
// that may be put into SQL text.
const QStringList kRegistri{QStringLiteral("FinancijskoUlazniERacuni"),
                            QStringLiteral("FinancijskoIzlazniERacuni")};

// The column name goes into the statement as text, so callers must pass a fixed name, never user
// input; the ID is bound as a parameter. A row whose column is NULL doesn't end the search: the
// next register is tried, and an empty text comes back when neither has a value.
QString stupacRegistra(const QString& id, const QString& stupac) {
    for (const QString& tablica : kRegistri) {
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        q.SQL.SetText(
            QStringLiteral("SELECT CAST(%1 AS text) AS V FROM %2 WHERE ID = :id").arg(stupac, tablica));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("V")).IsNull())
            return q.FieldByName(QStringLiteral("V")).AsString();
    }
    return {};
}

void otvoriDatoteku(const QString& putanja) {
    if (posrednici::postavkePosrednika().otvoriDatoteku)
        posrednici::postavkePosrednika().otvoriDatoteku(putanja);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(putanja));
}

// Reads the tax number of the layer's current entity; without a matching row the result is empty,
// and file names are then built without it.
QString oibSubjekta() {
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    q.SQL.SetText(QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(posrednici::radnaOrganizacijaPosrednika());
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("PorezniBroj")).AsString().trimmed();
}

} // namespace

QString OcistiNazivDatoteke(const QString& tekst) {
    QString r = tekst;
    // The replacement is one for one, so the length stays the same, but different numbers can give
    // one name: "1-2" and "1/2" both become "1_2".
    for (const QChar z : QStringLiteral("-+/\\:;.,"))
        r.replace(z, QLatin1Char('_'));
    return r;
}

QString OcistiXMLZnakove(const QString& tekst) {
    QString r = tekst;
    // XML 1.0 doesn't allow these characters, and one of them would make the parser reject the
    // whole document. Tab, line feed and carriage return are allowed and stay.
    for (const int kod : {0, 4, 7, 8, 11, 12, 27})
        r.remove(QChar(kod));
    return r;
}

QString DohvatiXMLERacunaIzBaze(const QString& id) {
    return stupacRegistra(id, QStringLiteral("eRacunXML"));
}

QString DohvatiNazivDatotekeERacuna(const QString& id) {
    return stupacRegistra(id, QStringLiteral("NazivDatoteke"));
}

// Handles the given node and its following siblings, then descends into their children, so the
// caller passes the first child of the element to clean. A null node ends the recursion.
void UkloniSadrzajPriloga(_xmlNode* cvor) {
    for (xmlNode* n = cvor; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // The name is compared without its namespace prefix, which libxml2 keeps apart. The
        // element and its attributes stay; just its content goes.
        if (xmlStrEqual(n->name, BAD_CAST "EmbeddedDocumentBinaryObject"))
            xmlNodeSetContent(n, BAD_CAST "");
        else
            UkloniSadrzajPriloga(n->children);
    }
}

bool SpremiXMLUERacun(const QString& tablica, const QString& id, const QString& xml, bool zadrziPriloge) {
    if (!kRegistri.contains(tablica) || id.trimmed().isEmpty() || xml.trimmed().isEmpty())
        return false;
    // Trimming matters because an XML declaration is valid only at the very start of the text.
    const QByteArray tekst = OcistiXMLZnakove(xml).trimmed().toUtf8();
    // The encoding is given explicitly because the bytes are UTF-8 by now, whatever the
    // declaration says. XML_PARSE_NONET keeps the parser from fetching anything over the network.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(tekst.constData(), static_cast<int>(tekst.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    xmlNode* korijen = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!korijen)
        return false;
    if (!zadrziPriloge)
        UkloniSadrzajPriloga(korijen->children);
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buf(xmlBufferCreate(), &xmlBufferFree);
    // Dumping the root node rather than the document leaves the declaration out, and format 0 adds
    // no indentation of its own.
    xmlNodeDump(buf.get(), doc.get(), korijen, 0, 0);
    const QString kopija = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                                             xmlBufferLength(buf.get()));
    ado::TADOQuery u;
    u.SetConnection(&posrednici::vezaPosrednika());
    // The IS NULL condition makes the first copy final: a second call for the same row changes
    // nothing, affects 0 rows and returns false.
    u.SQL.SetText(
        QStringLiteral("UPDATE %1 SET eRacunXML = :x WHERE ID = :id AND eRacunXML IS NULL").arg(tablica));
    u.Parameters.ParamByName(QStringLiteral("x")).SetValue(kopija);
    u.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    u.ExecSQL();
    return u.RowsAffected() > 0;
}

// The folder is appended without a separator, so the data path has to end with one.
QString MapaPrilogaERacuna() {
    return shell::PutanjaPodataka() + QStringLiteral("izvjestaji/eRacuni_Prilozi");
}

QString PrikaziDodatakERacuna(int indeks, const QString& base64) {
    QString poruka;
    try {
        QDir().mkpath(MapaPrilogaERacuna());
        const QString ime = QStringLiteral("eRacun_") + oibSubjekta() + QStringLiteral("_Dodatak_") +
                            QString::number(indeks) + ".pdf";
        const QString putanja = MapaPrilogaERacuna() + QLatin1Char('/') + ime;
        // The name is the same for each viewing of this index, so the earlier file is removed
        // first. If it still exists afterwards, the removal failed, which is taken to mean that a
        // viewer holds it open.
        QFile::remove(putanja);
        if (QFileInfo::exists(putanja)) {
            poruka += posrednici::kCRLF + QStringLiteral("[") + ime + QStringLiteral("]") +
                      QStringLiteral("Datoteka je zauzeta. Zatvorite izvještaj.");
        } else if (!base64.trimmed().isEmpty()) {
            if (funkcije::DekodirajBase64UDatoteku(putanja, base64.toLatin1()))
                otvoriDatoteku(putanja);
        } else {
            // A missing attachment is shown here directly and leaves the returned text empty,
            // unlike the busy file and the exception, which are reported through the result.
            framework::ShowMessage(QStringLiteral("Ne postoji dodatak u eRačunu."));
        }
    } catch (const std::exception& e) {
        poruka += posrednici::kCRLF + QStringLiteral("Greška u prikazu dodatka eRačuna (pdf). ") +
                  posrednici::kCRLF + QString::fromUtf8(e.what());
    }
    // Trimming drops the line break that each message begins with.
    return poruka.trimmed();
}

void PrikaziPrilogeKodPosrednika(const QString& dravikElectronicId) {
    QDir().mkpath(MapaPrilogaERacuna());
    // The settings have to be loaded before the action is dispatched; an empty text means that
    // loading succeeded.
    if (posrednici::UcitajPostavkePosrednika().trimmed().isEmpty()) {
        posrednici::TeRacunPoljaFilterRec f;
        f.FApiAction = posrednici::akcija::Prilozi;
        f.FDravikElectronicId = dravikElectronicId;
        const QString odgovor = posrednici::PosaljiNaredbuPosredniku(f).trimmed();
        if (!odgovor.isEmpty())
            framework::ShowMessage(QStringLiteral("Neuspješan prikaz priloga: ") + posrednici::kCRLF +
                                   posrednici::kCRLF + odgovor);
    }
    // Runs whether or not loading succeeded, so the shared request doesn't outlive this call.
    posrednici::OslobodiPostavkePosrednika();
}

bool PrikaziVizualizacijuERacuna(const QString& id, const QString& tablica) {
    const QString neuspjeh = QStringLiteral("Nesupješna izrada vizualizacije: ") + posrednici::kCRLF;
    try {
        if (!kRegistri.contains(tablica))
            return false;
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        q.SQL.SetText(QStringLiteral("SELECT BrojRacuna, NazivDatoteke FROM %1 WHERE ID = :id").arg(tablica));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        if (q.RecordCount() != 1)
            return false;
        const QString oib = oibSubjekta();
        const QString naziv = q.FieldByName(QStringLiteral("NazivDatoteke")).AsString();
        // A stored file name loses its last four characters, so "racun.xml" gives "racun.pdf".
        // Without one the name is built from the tax number and the cleaned invoice number:
        // "12/PJ1-1" ends in "_12_PJ1_1.pdf".
        const QString pdf =
            shell::PutanjaPodataka() + QStringLiteral("izvjestaji/") +
            (naziv.isEmpty() ? QStringLiteral("eRacun_") + oib + QStringLiteral("_") +
                                   OcistiNazivDatoteke(q.FieldByName(QStringLiteral("BrojRacuna")).AsString())
                             : naziv.left(naziv.size() - 4)) +
            QStringLiteral(".pdf");
        const QString dokument = DohvatiXMLERacunaIzBaze(id);
        netio::HttpClient c;
        c.ReadTimeout = posrednici::postavkePosrednika().citanjeMs;
        c.ContentType = "application/json";
        c.Accept = "*/*";
        c.CaFile = posrednici::postavkePosrednika().caDatoteka;
        c.Resolve = posrednici::postavkePosrednika().resolve;
        c.MaxResponseBytes = posrednici::postavkePosrednika().najvecaVelicinaOdgovora;
        c.setHeader("Connection", "keep-alive");
        QString root = korijenDravikServisa().trimmed();
        // Ensures one slash between root and path, whether or not the configured root ends with
        // it.
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        const nlohmann::ordered_json tijelo{{"companyid", oib.toStdString()},
                                            {"document", dokument.toStdString()}};
        const auto r =
            c.Post(root + QStringLiteral("api/visualization"), QByteArray::fromStdString(tijelo.dump()));
        // The last argument turns parse exceptions off: a body that isn't JSON gives a discarded
        // value, which is tested below. Parsing comes before the status check because a 400 answer
        // carries its reason in the body's "error" field.
        const auto j = nlohmann::ordered_json::parse(r.body.constData(), r.body.constData() + r.body.size(),
                                                     nullptr, false);
        if (r.status == 400) {
            const std::string e =
                !j.is_discarded() && j.is_object() && j.contains("error") && j["error"].is_string()
                    ? j["error"].get<std::string>()
                    : std::string();
            framework::ShowMessage(neuspjeh + QString::fromStdString(e));
            return false;
        }
        if (r.isError())
            return false;
        // The exception is caught at the end of this function, so an answer without a PDF ends in
        // the same kind of message as other failures.
        if (j.is_discarded() || !j.is_object() || !j.contains("pdf") || !j["pdf"].is_string())
            throw std::runtime_error("odgovor nema PDF");
        // The folder must exist before the decoded file is written into it.
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        if (!funkcije::DekodirajBase64UDatoteku(pdf, QByteArray::fromStdString(j["pdf"].get<std::string>())))
            return false;
        otvoriDatoteku(pdf);
        return true;
    } catch (const netio::ENetError& e) {
        framework::ShowMessage(neuspjeh + posrednici::kCRLF + e.message());
    } catch (const std::exception& e) {
        framework::ShowMessage(neuspjeh + posrednici::kCRLF + QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace einvoice::razmjena
