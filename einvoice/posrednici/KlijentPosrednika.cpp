/*
 * Carries out the exchange with an e-invoice intermediary and writes its outcome to the database;
 * derived clients supply the fields, addresses and handling of answers. Povezi has to come first:
 * it creates the HTTP client and the common fields. A command then goes through PosaljiNaredbu and
 * PozoviAkciju, which sorts the answer by HTTP code and passes a good one through ObradiOdgovor to
 * the derived obradiListu. Fetching a document takes its own path and ends in the import. The
 * calls share the request fields, the IDs of the records concerned and the last HTTP code, and
 * most failures come back as text for the user.
 */
#include "einvoice/posrednici/KlijentPosrednika.h"

#include "einvoice/posrednici/ObradaERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PretinacERacuna.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/HttpPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

namespace einvoice::posrednici {

namespace {

// A query on the layer's connection with its parameters, opened.
std::unique_ptr<ado::TADOQuery> otvori(const QString& sql,
                                       const QList<std::pair<QString, QVariant>>& parametri) {
    // The SQL text is set before the parameters, because they are looked up by the names found in
    // it. The caller owns the opened query and with it the rows.
    auto q = std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qPosrednik"));
    q->SetConnection(&vezaPosrednika());
    q->SQL.SetText(sql);
    for (const auto& [naziv, vrijednost] : parametri)
        q->Parameters.ParamByName(naziv).SetValue(vrijednost);
    q->Open();
    return q;
}

// A network error carries its text as a QString in message(); for other exceptions what() is read
// as UTF-8.
QString porukaIznimke(const std::exception& e) {
    if (const auto* n = dynamic_cast<const netio::ENetError*>(&e))
        return n->message();
    return QString::fromUtf8(e.what());
}

// A string comes out without quotes, null as an empty text, and the rest as JSON is written: 12
// gives "12", true gives "true", a list [1,2] gives "[1,2]".
QString tekstJsona(const nlohmann::ordered_json& v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return {};
    return QString::fromStdString(v.dump());
}

void naClipboard(const QString& tekst) {
    if (auto* c = QGuiApplication::clipboard())
        c->setText(tekst);
}

// If several rows carry the name, the lowest ID is taken, so the choice is the same each time. No
// row gives an empty text, which SpremiStatusPoslanih stores as null.
QString idPosrednika(const QString& nazivUBazi) {
    auto q =
        otvori(QStringLiteral("SELECT ID FROM PosredniciZaERacune WHERE Naziv = :naziv ORDER BY ID LIMIT 1"),
               {{QStringLiteral("naziv"), nazivUBazi}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("ID")).AsString();
}

} // namespace

std::unique_ptr<ado::TADOQuery> KlijentPosrednika::upit(const QString& sql, const Parametri& parametri) {
    return otvori(sql, parametri);
}

void KlijentPosrednika::izvrsiSql(const QString& sql, const Parametri& parametri) {
    izvrsiNaVeziPosrednika(sql, parametri);
}

// --- answers ---

OdgovorPosrednika::OdgovorPosrednika(nlohmann::ordered_json objekt) : objekt_(std::move(objekt)) {}

// Finds a member whatever the case of its name, so "ID" also finds "id"; with two such names the
// first in the answer wins. The pointer leads into objekt_ and is good only while this object
// lives. A value that is not an object has no members.
const nlohmann::ordered_json* OdgovorPosrednika::clan(const QString& kljuc) const {
    if (!objekt_.is_object())
        return nullptr;
    for (auto it = objekt_.begin(); it != objekt_.end(); ++it)
        if (QString::fromStdString(it.key()).compare(kljuc, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

// A missing member and a null one both give an empty text, so callers test for emptiness and not
// for presence.
QString OdgovorPosrednika::s(const QString& kljuc) const {
    const auto* v = clan(kljuc);
    return v ? tekstJsona(*v) : QString();
}

// Accepts numbers and numbers written as text: 7 gives 7, 7.9 is cut to 7, " 42 " gives 42. A
// missing member or a text that is not a number gives 0, which the caller cannot tell from a real
// 0.
qint64 OdgovorPosrednika::i(const QString& kljuc) const {
    const auto* v = clan(kljuc);
    if (!v)
        return 0;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number())
        return static_cast<qint64>(v->get<double>());
    return tekstJsona(*v).trimmed().toLongLong();
}

// Besides a real boolean, the text "true" counts in any letter case. Other values are false, the
// number 1 among them.
bool OdgovorPosrednika::b(const QString& kljuc) const {
    const auto* v = clan(kljuc);
    if (!v)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    return tekstJsona(*v).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A missing member, or one that is not a list, gives an empty result; elements that are not
// strings are turned into text.
QStringList OdgovorPosrednika::lista(const QString& kljuc) const {
    QStringList r;
    const auto* v = clan(kljuc);
    if (v && v->is_array())
        for (const auto& e : *v)
            r << tekstJsona(e);
    return r;
}

namespace {

// Gathers the objects that hold the data, however the answer wraps them. {"documentId":"A","id":5}
// gives one entry, the object itself; {"items":[{"id":1},{"id":2}]} gives two. An object with
// nothing but numbers gives none, since a string member is what makes it an entry.
void NapraviListuOdgovora(const nlohmann::ordered_json& objekt, TOdgovorList& lista) {
    bool cijeli = false;
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        const auto& v = it.value();
        if (v.is_object() && !v.empty()) {
            TOdgovorList pod;
            NapraviListuOdgovora(v, pod);
            // What a nested object yields replaces the entries gathered so far: in
            // {"a":"x","b":{"c":"y"}} the string first adds the whole object, then b takes its
            // place.
            lista = pod;
        } else if (v.is_array() && !v.empty()) {
            for (const auto& e : v)
                if (e.is_object())
                    lista.append(OdgovorPosrednika(e));
        } else if (v.is_string() && !cijeli) {
            // The flag keeps an object with several string members from being added once for each
            // of them.
            cijeli = true;
            lista.append(OdgovorPosrednika(objekt));
        }
    }
}

} // namespace

// Turns an answer body into a list of objects. An empty body is no error and gives an empty list.
// A body that cannot be parsed also gives an empty list, but adds its message to greska, so the
// caller has to look at both.
TOdgovorList UcitajOdgovore(const QByteArray& tijelo, QString& greska) {
    TOdgovorList lista;
    QByteArray t = tijelo.trimmed();
    if (t.isEmpty())
        return lista;
    // NapraviListuOdgovora walks the members of an object, so a list at the top is first wrapped
    // in one: [{"id":1}] becomes {"ArrayJsonOdgovor":[{"id":1}]} and yields one entry.
    if (t.startsWith('[') && t.endsWith(']'))
        t = "{\"ArrayJsonOdgovor\":" + t + "}";
    try {
        const auto objekt = nlohmann::ordered_json::parse(t.constData(), t.constData() + t.size());
        if (!objekt.is_object())
            throw std::runtime_error("odgovor nije JSON objekt");
        NapraviListuOdgovora(objekt, lista);
    } catch (const std::exception& e) {
        greska += kCRLF + QStringLiteral("Pogreška prilikom obrade odgovora. EJSONException: ") +
                  QString::fromUtf8(e.what());
        lista.clear();
    }
    return lista;
}

// Translates a pair of status numbers into the code used to look up statuses. The second number
// counts only when the first is 40: 40 with 1 gives "6", 40 with an unlisted number such as 9
// gives "4". The last argument may be null.
QString MapirajStatusMojERacun(int statusId, int processStatusId, bool* neisporucen) {
    // Codes 45, 50 and 70 all end as "9", so this flag is the one thing that still tells 70 apart.
    if (neisporucen)
        *neisporucen = statusId == 70;
    switch (statusId) {
    case 10:
        return QStringLiteral("1");
    case 20:
        return QStringLiteral("2");
    case 30:
        return QStringLiteral("3");
    case 40:
        switch (processStatusId) {
        case 0:
            return QStringLiteral("5");
        case 1:
            return QStringLiteral("6");
        case 2:
            return QStringLiteral("7");
        case 3:
            return QStringLiteral("8");
        default:
            return QStringLiteral("4");
        }
    case 45:
    case 50:
    case 70:
        return QStringLiteral("9");
    default:
        return QStringLiteral("0");
    }
}

// --- the client ---

KlijentPosrednika::KlijentPosrednika(OpisKlijenta opis) : opis_(std::move(opis)) {}
KlijentPosrednika::~KlijentPosrednika() = default;

// Starts a new session: the old fields are dropped and a new HTTP client takes the place of the
// old one, with its headers. Returns an empty text on success and the error text otherwise.
QString KlijentPosrednika::Povezi(const TERacun_SvaPoljaRequests& zajednicki, const QString& apiRoot,
                                  bool prikaziJson) {
    try {
        prikaziJson_ = prikaziJson;
        apiRoot_ = apiRoot;
        samoTijelo_ = false;
        zahtjev_.clear();
        http_ = std::make_unique<netio::HttpClient>();
        http_->AllowCookies = false;
        // This is just the starting value; each call sets the read timeout again from citanjeMs
        // for its action.
        http_->ReadTimeout = postavkePosrednika().citanjeMs;
        http_->HandleRedirects = true;
        http_->ContentType = "application/json";
        http_->AcceptCharset = "utf-8";
        http_->Accept = "application/json";
        http_->CaFile = postavkePosrednika().caDatoteka;
        http_->Resolve = postavkePosrednika().resolve;
        http_->MaxResponseBytes = postavkePosrednika().najvecaVelicinaOdgovora;
        // The common data is kept whole as well as copied into the fields, because derived clients
        // read it later, for instance for the authorisation header.
        zajednicki_ = zajednicki;
        kopirajZajednicko(zajednicki);
        // Set last, so a first connection that fails on the way does not let commands through.
        povezan_ = true;
        return {};
    } catch (const std::exception& e) {
        return opis_.oznakaPovezi + porukaIznimke(e);
    }
}

// The order and the choice of fields come from opis_.poljaZahtjeva, not from zahtjev_. A listed
// field without a value gets an empty text, so the set of fields passed on is the same for every
// action.
QByteArray KlijentPosrednika::tijeloZahtjeva() const {
    QList<funkcije::PoljeObjekta> polja;
    for (const QString& p : opis_.poljaZahtjeva)
        polja.append({p, zahtjev_.value(p, QString())});
    return funkcije::PretvoriObjektUJSON(polja);
}

// Runs one command from the filter to the text for the user. An unconnected client returns an
// empty text without a message.
QString KlijentPosrednika::PosaljiNaredbu(const TeRacunPoljaFilterRec& filter) {
    if (!povezan_)
        return {};
    try {
        samoTijelo_ = filter.FDohvatiSamoXMLRacuna;
        // The body kept from the previous command is dropped, or PozoviAkciju could return it as
        // the answer to this one if the new request fails.
        zapamcenoTijelo_.clear();
        // The handlers of the answer do not get the filter, so the IDs of the records to be
        // updated are remembered here: the sales document for statuses, the link and the prefix
        // for payment reports.
        zaglavljeID_ = filter.FFakturiranjeZaglavljeID;
        vezeID_ = filter.FVezeID;
        odvezeID_ = filter.FOdvezeID;
        prefiksTablice_ = filter.FPrefiksTablice;
        napuniZahtjev(filter);
        // Comes after napuniZahtjev, so a number in the filter has the last word; an empty one
        // keeps the number that is already set.
        if (!filter.FDocumentNr.trimmed().isEmpty())
            postavi(QStringLiteral("FDocumentNr"), filter.FDocumentNr);
        // The filter can switch the display on but not off: it stays on for later commands until
        // Povezi sets it again.
        if (filter.FPrikaziJson)
            prikaziJson_ = true;
        // Without a root address there is nowhere to send the request, and the command ends with
        // an empty text unless the client says through poziviBezRoota that it can do without one.
        if (apiRoot_.trimmed().isEmpty() && !poziviBezRoota())
            return {};
        return PozoviAkciju(tijeloZahtjeva(), filter.FApiAction, metoda(filter.FApiAction));
    } catch (const std::exception& e) {
        return opis_.oznakaNaredbe + porukaIznimke(e);
    }
}

// Both fetches share dohvatiDokument; the flag picks the register, true for incoming and false for
// outgoing invoices.
QString KlijentPosrednika::DohvatiUlazniERacun(const TeRacunInitData& podaci) {
    return dohvatiDokument(podaci, true);
}

QString KlijentPosrednika::DohvatiIzlazniERacun(const TeRacunInitData& podaci) {
    return dohvatiDokument(podaci, false);
}

// Prepares the import record for a fetched document. If the register already has a row with this
// electronic ID in our organisation, its ID is filled in; otherwise the field stays empty.
void KlijentPosrednika::pripremiUvoz(recObradaERacunDatoteke& o, const TeRacunInitData& p,
                                     const QString& tablica) const {
    // The table name cannot be a query parameter, so it is put in the text; dohvatiDokument passes
    // one of two fixed names. The values themselves go as parameters.
    const auto q = upit(QStringLiteral("SELECT ID FROM %1 WHERE eRacunPosrednikElectronicId = :e AND "
                                       "RadnaOrganizacijaID = :ro LIMIT 1")
                            .arg(tablica),
                        {{QStringLiteral("e"), p.FElectronicID.trimmed()},
                         {QStringLiteral("ro"), radnaOrganizacijaPosrednika()}});
    const QString id = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("ID")).AsString();
    if (tablica == QLatin1String("FinancijskoUlazniERacuni"))
        o.FFinancijskoUlazniERacuniID = id;
    else
        o.FFinancijskoIzlazniERacuniID = id;
    o.FeRacunPosrednikElectronicId = p.FElectronicID.trimmed();
    o.FMjestoTroska = p.FMjestoTroska;
    o.FOdbijeno = p.FOdbijeno;
}

// Fetches one document and hands it to the import. It does not use PozoviAkciju, because the
// answer here is the document and not a list of statuses for obradiListu.
QString KlijentPosrednika::dohvatiDokument(const TeRacunInitData& p, bool ulazni) {
    if (!povezan_)
        return {};
    // A client may have its own label for fetch errors; if it has none, the label for commands is
    // used. The same fallback holds for the text on an unavailable server below.
    const QString oznaka = opis_.oznakaDohvata.isEmpty() ? opis_.oznakaNaredbe : opis_.oznakaDohvata;
    try {
        // A fetch concerns no sales document: a failure marks none as not sent.
        zaglavljeID_.clear();
        samoTijelo_ = false;
        // Must come before adresa, which puts the electronic ID set here into the address.
        pripremiDohvat(p);
        const QString a = akcija::DohvatiDokument;
        const QString adr = adresa(a);
        const QByteArray met = metoda(a);
        // A GET carries no body, so the fields are turned into JSON just for the other methods.
        const QByteArray tijelo = met == "GET" ? QByteArray() : tijeloZahtjeva();
        prikaziKorak1(adr, met, tijelo);
        http_->ReadTimeout = citanjeMs(a);
        postaviZaglavlja(*http_);
        const netio::HttpResponse r = met == "GET" ? http_->Get(adr) : http_->Request(met, adr, tijelo);
        const int kod = static_cast<int>(r.status);
        zadnjiKod_ = kod;
        zadnjiRazlog_ = r.reason;
        zadnjiTipSadrzaja_ = r.mediaType();
        prikaziKorak2(r);
        // Codes from 200 to 307 count as an answer. Anything else becomes a text with the code,
        // the reason and the body, and 408 and 500 also get the note that the server is
        // unavailable.
        if (kod < 200 || kod > 307) {
            QString t = oznaka + QStringLiteral("[") + QString::number(kod) + QStringLiteral("] ") +
                        QString::fromLatin1(r.reason) + kCRLF + QString::fromUtf8(r.body).trimmed();
            if (kod == 408 || kod == 500)
                t += QStringLiteral("\r\n\r\n") +
                     (opis_.nedostupanDohvata.isEmpty() ? opis_.nedostupan : opis_.nedostupanDohvata);
            // With zaglavljeID_ emptied above, this call changes no row, and trimming removes the
            // blank lines left behind.
            return (t + QStringLiteral("\r\n\r\n") + OznaciNeuspjeloSlanje(kod)).trimmed();
        }
        // Moj-eRačun answers with the document itself, the others with objects carrying it.
        QStringList dokumenti;
        if (r.mediaType() == "application/json") {
            QString greska;
            // Objects without a "document" are passed over. If the answer cannot be parsed, the
            // method ends with the error and imports nothing.
            for (const OdgovorPosrednika& o : UcitajOdgovore(r.body, greska))
                if (!o.s(QStringLiteral("document")).trimmed().isEmpty())
                    dokumenti << o.s(QStringLiteral("document"));
            if (!greska.trimmed().isEmpty())
                return oznaka + greska.trimmed();
        } else if (!r.body.trimmed().isEmpty()) {
            dokumenti << QString::fromUtf8(r.body);
        }
        const QString tablica =
            ulazni ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
        // The tax number of our own organisation goes to the import along with each document;
        // without such a row it is empty.
        const auto subjekt = upit(QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :ro"),
                                  {{QStringLiteral("ro"), radnaOrganizacijaPosrednika()}});
        const QString oib =
            subjekt->IsEmpty() ? QString() : subjekt->FieldByName(QStringLiteral("PorezniBroj")).AsString();
        QString poruka;
        for (const QString& xml : dokumenti) {
            // Each document gets a fresh record, so nothing from one import is carried into the
            // next. An answer without documents leaves the message empty.
            recObradaERacunDatoteke o;
            pripremiUvoz(o, p, tablica);
            poruka = UveziDohvaceniERacun(o, oib, {tablica}, tablica, xml);
        }
        return poruka;
    } catch (const std::exception& e) {
        return oznaka + porukaIznimke(e);
    }
}

// Joins the root and the path with one slash, whether or not the root ends in one: "root" and
// "root/" with "api/v2/document/get" both give "root/api/v2/document/get". An action without a
// path gets the root alone, so paths in opis_ must not begin with a slash.
QString KlijentPosrednika::DajURLAkcije(const QString& akcija) const {
    QString adresa = apiRoot_.trimmed();
    if (!adresa.endsWith(QLatin1Char('/')))
        adresa += QLatin1Char('/');
    const QString putanja = opis_.putanje.value(akcija.trimmed());
    return putanja.isEmpty() ? adresa : adresa + putanja;
}

// This and the next three methods are the defaults for a simple client: a POST to the address of
// the action, no extra headers and the common read timeout. A client that reads by GET overrides
// metoda and puts its values in adresa.
QByteArray KlijentPosrednika::metoda(const QString&) const {
    return "POST";
}

QString KlijentPosrednika::adresa(const QString& akcija) const {
    return DajURLAkcije(akcija);
}

void KlijentPosrednika::postaviZaglavlja(netio::HttpClient&) const {}

int KlijentPosrednika::citanjeMs(const QString&) const {
    return postavkePosrednika().citanjeMs;
}

// Shows the request to the user before it is sent, so it can be seen even if the call then fails.
void KlijentPosrednika::prikaziKorak1(const QString& adr, const QByteArray& met,
                                      const QByteArray& tijelo) const {
    if (!prikaziJson_)
        return;
    // Passwords and keys never reach the clipboard.
    QByteArray prikaz = tijelo;
    try {
        auto j = nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size());
        for (auto it = j.begin(); it != j.end(); ++it)
            for (const QString& tajno : opis_.tajnaPolja)
                if (QString::fromStdString(it.key()).compare(tajno, Qt::CaseInsensitive) == 0)
                    it.value() = "********";
        prikaz = QByteArray::fromStdString(j.dump());
    } catch (const std::exception&) {
        // If the body is not a JSON object, the keys to be masked cannot be found, so the
        // clipboard gets an empty text and not the raw body. This is also what happens with a GET,
        // whose body is empty.
        prikaz.clear();
    }
    naClipboard(QString::fromUtf8(prikaz));
    framework::ShowMessage(
        QStringLiteral("1. korak \r\n Parametrizahtjeva je u Clipboard-u!\r\nApiServiceUrl: ") + adr + kCRLF +
        QStringLiteral("metoda: ") + QString::fromLatin1(met) + kCRLF);
}

// Runs before the answer is evaluated, so an answer that fails in processing can still be looked
// at in full.
void KlijentPosrednika::prikaziKorak2(const netio::HttpResponse& r) const {
    if (!prikaziJson_)
        return;
    const QString kod = QString::number(r.status);
    naClipboard(QStringLiteral("Response-ResponseCode: ") + kod + QStringLiteral(" \r\nResponseCode: ") +
                kod + QStringLiteral(" \r\nlHttp.Response.ContentType: ") +
                QString::fromLatin1(r.contentType()) + QStringLiteral(" \r\nResponseText: ") +
                QString::fromLatin1(r.reason) + QStringLiteral(" \r\n \r\n\r\n") +
                QString(65, QLatin1Char('_')) + kCRLF + QStringLiteral("Http odgovor: ") +
                QString::fromUtf8(r.body));
    framework::ShowMessage(QStringLiteral("2. korak \r\nHttp - odgovor je u Clipboard-u!"));
}

// Sends one request and turns whatever happens into a text: a refusal, a network error or the
// result of processing. Derived clients may call it again while handling an answer, as one does
// after a rejection; such a call overwrites the last code, reason and media type.
QString KlijentPosrednika::PozoviAkciju(const QByteArray& tijelo, const QString& akcija,
                                        const QByteArray& met) {
    const QString adr = adresa(akcija);
    prikaziKorak1(adr, met, tijelo);
    QString tekst;
    // Stays 0 until an answer arrives, so a message with (0) means that the request failed before
    // there was an HTTP code.
    int kod = 0;
    try {
        // The HTTP client is shared by all calls, so the timeout and the headers are set each time
        // and do not remain from the previous action.
        http_->ReadTimeout = citanjeMs(akcija);
        postaviZaglavlja(*http_);
        const netio::HttpResponse r = met == "GET" ? http_->Get(adr) : http_->Request(met, adr, tijelo);
        kod = static_cast<int>(r.status);
        // Stored before the code is examined, because OpisiHTTPGresku takes the reason from
        // zadnjiRazlog_.
        zadnjiKod_ = kod;
        zadnjiRazlog_ = r.reason;
        zadnjiTipSadrzaja_ = r.mediaType();
        if (samoTijelo_)
            zapamcenoTijelo_ = r.body;
        prikaziKorak2(r);
        const QString tijeloGreske = QString::fromUtf8(r.body).trimmed();
        // A 400 often explains itself in JSON, so the members "error" and "details" are added
        // after the raw body. A parse error in g is left out, since the body is already in the
        // text.
        if (kod == 400) {
            tekst = opis_.oznakaPoziva + QString::number(kod) + QStringLiteral(" greška: ") + tijeloGreske;
            QString g;
            const TOdgovorList l = UcitajOdgovore(r.body, g);
            const OdgovorPosrednika o = l.isEmpty() ? OdgovorPosrednika() : l.first();
            if (!o.s(QStringLiteral("error")).trimmed().isEmpty())
                tekst += QStringLiteral("\r\n\r\n") + o.s(QStringLiteral("error"));
            if (!o.s(QStringLiteral("details")).trimmed().isEmpty())
                tekst += QStringLiteral("\r\n\r\n") + o.s(QStringLiteral("details"));
        } else if (kod > 505) {
            tekst = opis_.oznakaPoziva +
                    QStringLiteral("HTTPProtocolException - Došlo je do greške prilikom slanja zahtjeva (") +
                    QString::number(kod) + QStringLiteral("): ") + kCRLF + tijeloGreske +
                    QStringLiteral("\r\n\r\n") + OznaciNeuspjeloSlanje(kod);
        } else {
            tekst = OpisiHTTPGresku(kod);
            // An empty description means the code is no error from 400 to 505. Of what is left,
            // 200 to 307 is processed; a code such as 308 gives an empty text.
            if (tekst.trimmed().isEmpty() && kod >= 200 && kod <= 307)
                tekst = ObradiOdgovor(r, akcija);
        }
    } catch (const netio::ENetError& e) {
        tekst = opis_.oznakaPoziva + QStringLiteral("(") + QString::number(kod) +
                QStringLiteral(") EidException - greška: ") + e.message().trimmed();
    } catch (const std::exception& e) {
        tekst = opis_.oznakaPoziva + QStringLiteral(" (") + QString::number(kod) +
                QStringLiteral(") - Došlo je do greške prilikom slanja zahtjeva: ") + kCRLF +
                porukaIznimke(e);
    }
    if (prikaziJson_) {
        naClipboard(tekst.trimmed());
        framework::ShowMessage(QStringLiteral("3. korak \r\nOdgovor je u Clipboard-u!"));
    }
    // When the caller wants just the body, it replaces the text at the very end, so the answer has
    // already been processed and its changes written. An empty body falls back to the text.
    if (samoTijelo_ && !zapamcenoTijelo_.trimmed().isEmpty())
        return QString::fromUtf8(zapamcenoTijelo_).trimmed();
    return tekst.trimmed();
}

// Chooses the reader by media type: JSON becomes a list, XML goes to the import, and other types
// give an empty list.
QString KlijentPosrednika::ObradiOdgovor(const netio::HttpResponse& r, const QString& akcija) {
    QString tekst;
    TOdgovorList lista;
    const QByteArray vrsta = r.mediaType().trimmed();
    if (vrsta == "application/json")
        lista = UcitajOdgovore(r.body, tekst);
    else if (vrsta == "text/xml" || vrsta == "application/xml")
        tekst += UveziXMLOdgovor(akcija, QString::fromUtf8(r.body));
    // Called whatever the type, even with an empty list, since for some actions an empty body is
    // itself the success. A parse error from above stays at the front of the text.
    tekst += obradiListu(lista, akcija, r.body);
    return tekst;
}

// Imports an XML document that came as the answer to a command. The electronic ID is taken from
// the request, under either of the two spellings of the field, and used to find the invoice
// already in the database.
QString KlijentPosrednika::UveziXMLOdgovor(const QString& akcija, const QString& xml) {
    if (akcija.trimmed().isEmpty())
        return {};
    recObradaERacunDatoteke o;
    QString tablica;
    QString eid = tekstPolja(QStringLiteral("FElectronicId"));
    if (eid.isEmpty())
        eid = tekstPolja(QStringLiteral("Felectronicid"));
    if (akcija == akcija::QueryOutbox) {
        tablica = QStringLiteral("FinancijskoIzlazniERacuni");
        o.FFinancijskoIzlazniERacuniID = DohvatiIDERacunaPoElektronickomID(eid);
    } else if (akcija == akcija::QueryInbox) {
        tablica = QStringLiteral("FinancijskoUlazniERacuni");
        o.FFinancijskoUlazniERacuniID = DohvatiIDERacunaPoElektronickomID(eid);
    }
    const auto subjekt = upit(QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :ro"),
                              {{QStringLiteral("ro"), radnaOrganizacijaPosrednika()}});
    const QString oib =
        subjekt->IsEmpty() ? QString() : subjekt->FieldByName(QStringLiteral("PorezniBroj")).AsString();
    // Only the outbox and inbox actions name a register. For another action the import gets an
    // empty list of tables and an empty table name.
    const QStringList tablice = tablica.isEmpty() ? QStringList() : QStringList{tablica};
    return UveziDohvaceniERacun(o, oib, tablice, tablica, xml);
}

// Describes codes from 400 to 505 and returns an empty text for the rest, which PozoviAkciju takes
// as leave to process the answer. It also writes: through OznaciNeuspjeloSlanje the remembered
// document is marked as not sent. A 404 falls under the general message.
QString KlijentPosrednika::OpisiHTTPGresku(int kod) {
    if (kod < 400 || kod > 505)
        return {};
    QString opis;
    switch (kod) {
    case 401:
        opis = QStringLiteral("Niste ovlašteni podnijeti zahtjev. ");
        break;
    case 403:
        opis = QStringLiteral("Zabranjen pristup. ");
        break;
    case 408:
    case 500:
        opis = opis_.nedostupan;
        break;
    default:
        opis = QStringLiteral("Greška prilikom slanja zahtjeva. ");
        break;
    }
    return kCRLF + QStringLiteral(" [") + QString::number(kod) + QStringLiteral("] ") +
           QString::fromLatin1(zadnjiRazlog_) + kCRLF + opis + kCRLF + OznaciNeuspjeloSlanje(kod);
}

// Gives the remembered sales document the status of a failed sending and returns a note about it.
// Apart from 200, which ends the method, the code is used just for the text.
QString KlijentPosrednika::OznaciNeuspjeloSlanje(int kod) {
    if (kod == 200)
        return {};
    try {
        const QString statusID =
            DohvatiOpisStatusaERacuna(opis_.kodNeuspjeha, opis_.naziv, QStringLiteral("ID"));
        // Nothing is changed when the status is not in the table or no document is concerned, as
        // during a fetch.
        if (statusID.isEmpty() || zaglavljeID_.trimmed().isEmpty())
            return {};
        izvrsiNaVeziPosrednika(QStringLiteral("UPDATE FakturiranjeZaglavlja SET eStatusiID = :status "
                                              "WHERE ID = :id AND RadnaOrganizacijaID = :ro"),
                               {{QStringLiteral("status"), statusID},
                                {QStringLiteral("id"), zaglavljeID_},
                                {QStringLiteral("ro"), radnaOrganizacijaPosrednika()}});
        return QStringLiteral("[Kod:") + QString::number(kod) + QStringLiteral("] Status eRačuna: ") +
               DohvatiOpisStatusaERacuna(opis_.kodNeuspjeha, opis_.naziv, QStringLiteral("Naziv")) + kCRLF +
               QStringLiteral("Naknadnom provjerom izlaznog pretinca pokušajte utvrditi status računa. ");
    } catch (const std::exception& e) {
        // A database error is returned as text and not thrown, so the caller's description of the
        // HTTP error is not lost.
        return QStringLiteral("[Kod:") + QString::number(kod) + QStringLiteral("]\r\n\r\n") +
               porukaIznimke(e);
    }
}

// Records the state of a payment report on the row that the command named. A null ID, false for
// the time and an empty status each mean that the column keeps its value.
void KlijentPosrednika::ZapisiPrijavuNaplate(const QVariant& prijavaID, bool novoVrijeme,
                                             const QString& status) {
    // The row is in the table of links or in that of undone links, with the prefix in front: "Abc"
    // gives AbcVeze or AbcOdveze. If both IDs are given, the link wins; without a prefix or an ID
    // nothing is written.
    const bool veza = !vezeID_.trimmed().isEmpty() && !prefiksTablice_.trimmed().isEmpty();
    const bool odveza = !veza && !odvezeID_.trimmed().isEmpty() && !prefiksTablice_.trimmed().isEmpty();
    if (!veza && !odveza)
        return;
    // The table name is put together from data and cannot be a parameter, so it goes through
    // Identifikator before it enters the SQL.
    const QString tablica = framework::Identifikator(
        prefiksTablice_.trimmed() + (veza ? QStringLiteral("Veze") : QStringLiteral("Odveze")));
    const QString id = veza ? vezeID_ : odvezeID_;
    if (upit(QStringLiteral("SELECT ID FROM %1 WHERE ID = :id").arg(tablica), {{QStringLiteral("id"), id}})
            ->RecordCount() != 1)
        return;
    // In the table of undone links the same columns begin with Novi: PrijavaID there is
    // NoviPrijavaID, StatusPrijave is NoviStatusPrijave.
    const QString n = veza ? QString() : QStringLiteral("Novi");
    // The intermediary is set in every case, so the SET list is never empty. Each further column
    // is added together with its parameter, which keeps the two lists in step.
    QStringList skup{QStringLiteral("%1PosrednikID = (SELECT p.ID FROM PosredniciZaERacune p WHERE p.Naziv = "
                                    ":posrednik ORDER BY p.ID LIMIT 1)")
                         .arg(n)};
    Parametri par{{QStringLiteral("id"), id}, {QStringLiteral("posrednik"), opis_.nazivUBazi}};
    if (!prijavaID.isNull()) {
        skup << QStringLiteral("%1PrijavaID = :prijava").arg(n);
        par.append({QStringLiteral("prijava"), prijavaID});
    }
    if (novoVrijeme)
        skup << QStringLiteral("%1DatumPrijave = localtimestamp").arg(n);
    if (!status.isEmpty()) {
        skup << QStringLiteral("%1StatusPrijave = :status").arg(n);
        par.append({QStringLiteral("status"), status});
    }
    // Both values go into one call of arg, which fills the places in a single pass, so a percent
    // sign inside the column list could not be taken for a placeholder.
    izvrsiSql(QStringLiteral("UPDATE %1 SET %2 WHERE ID = :id").arg(tablica, skup.join(QStringLiteral(", "))),
              par);
}

QString KlijentPosrednika::NeuspjelaPrijavaNaplate(const QString& broj, const QString& opis) {
    return QString::fromUtf8("Neuspjela prijava naplate za dokument broj ") + broj + kCRLF +
           QString::fromUtf8("Opis greške: ") + opis.trimmed() + kCRLF;
}

// Reads a time such as "2025-03-14T10:20:30.12". A text shorter than 19 characters or with a
// malformed date gives an invalid time, which the callers store as null. A time zone at the end is
// not taken into account.
QDateTime KlijentPosrednika::procitajVrijeme(const QString& tekst, bool bezDijelova) {
    const QString t = tekst.trimmed();
    if (t.size() < 19)
        return {};
    QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid())
        return {};
    if (!bezDijelova && t.size() > 20 && t.at(19) == QLatin1Char('.')) {
        // The fraction is filled up to three digits or cut to them: ".5" is 500 ms, ".12" is 120
        // ms and ".1234567" is 123 ms. If those characters are not a number, the whole seconds
        // stand.
        const QString dio = t.mid(20, 3).leftJustified(3, QLatin1Char('0'));
        bool ok = false;
        const int ms = dio.toInt(&ok);
        if (ok)
            dt = dt.addMSecs(ms);
    }
    return dt;
}

// Writes the received statuses to the sales documents. How the row is found depends on nacin: by
// the remembered document ID for a fresh sending, otherwise by one of the electronic IDs in the
// status itself.
QString KlijentPosrednika::SpremiStatusPoslanih(const QList<StatusPoslanog>& statusi, NacinTrazenja nacin,
                                                bool sNazivima) {
    QString tekst;
    QStringList neisporuceni;
    try {
        const QString ro = radnaOrganizacijaPosrednika();
        const QString posrednikID = idPosrednika(opis_.nazivUBazi);
        // Looked up once before the loop, for comparison with the present status of each document.
        const QString konacni =
            DohvatiOpisStatusaERacuna(QStringLiteral("11"), opis_.naziv, QStringLiteral("ID"));
        for (const StatusPoslanog& s : statusi) {
            QString uvjet;
            QVariant kljuc;
            switch (nacin) {
            case NacinTrazenja::ID:
                // Without a remembered document there is nothing to look for; the status is
                // skipped along with its name in the text.
                if (zaglavljeID_.trimmed().isEmpty())
                    continue;
                uvjet = QStringLiteral("ID = :kljuc");
                kljuc = zaglavljeID_;
                break;
            case NacinTrazenja::ElectronicID:
                uvjet = QStringLiteral("ElectronicID = :kljuc");
                kljuc = QString::number(static_cast<qint32>(s.electronicId));
                break;
            case NacinTrazenja::DravikElectronicID:
                uvjet = QStringLiteral("DravikElectronicID = :kljuc");
                kljuc = s.dravikId;
                break;
            }
            auto q = otvori(QStringLiteral("SELECT ID, eStatusiID FROM FakturiranjeZaglavlja "
                                           "WHERE RadnaOrganizacijaID = :ro AND ") +
                                uvjet,
                            {{QStringLiteral("ro"), ro}, {QStringLiteral("kljuc"), kljuc}});
            // The update needs exactly one match. With none or with duplicates the documents stay
            // as they are and no error is reported.
            if (q->RecordCount() == 1) {
                const QString id = q->FieldByName(QStringLiteral("ID")).AsString();
                const QString trenutni = q->FieldByName(QStringLiteral("eStatusiID")).AsString();
                // A document that has reached the final status keeps it, whatever code arrives
                // later; its electronic ID and the intermediary are still written.
                const QString statusID =
                    (!konacni.isEmpty() && trenutni == konacni)
                        ? trenutni
                        : DohvatiOpisStatusaERacuna(s.kod, opis_.naziv, QStringLiteral("ID"));
                // Null means unknown here: coalesce then keeps the stored time of sending, status
                // and second electronic ID. ElectronicID and the intermediary are overwritten
                // directly.
                izvrsiNaVeziPosrednika(
                    QStringLiteral("UPDATE FakturiranjeZaglavlja SET ElectronicID = :eid, "
                                   "DravikElectronicID = coalesce(:did, DravikElectronicID), "
                                   "PosrednikZaSlanjeERacunaID = :pos, "
                                   "eRacunSentTime = coalesce(:poslano, eRacunSentTime), "
                                   "eStatusiID = coalesce(:status, eStatusiID) WHERE ID = :id"),
                    {{QStringLiteral("eid"), QString::number(static_cast<qint32>(s.electronicId))},
                     {QStringLiteral("did"), s.dravikId.isEmpty() ? QVariant() : QVariant(s.dravikId)},
                     {QStringLiteral("pos"), posrednikID.isEmpty() ? QVariant() : QVariant(posrednikID)},
                     {QStringLiteral("poslano"), s.poslano.isValid() ? QVariant(s.poslano) : QVariant()},
                     {QStringLiteral("status"), statusID.isEmpty() ? QVariant() : QVariant(statusID)},
                     {QStringLiteral("id"), id}});
                if (s.neisporucen)
                    neisporuceni << QStringLiteral("- ") + s.brojDokumenta;
            }
            // The name is added even if no row was found, so the user sees what the intermediary
            // answered.
            if (sNazivima)
                tekst += kCRLF + DohvatiOpisStatusaERacuna(s.kod, opis_.naziv, QStringLiteral("Naziv"));
        }
    } catch (const std::exception& e) {
        tekst += kCRLF + QStringLiteral("Greška u spremanju podataka za poslani eRačun:") + kCRLF +
                 porukaIznimke(e);
    }
    // One message for all of them after the loop, not one for each document. It is also shown if
    // an exception ended the loop early, for the documents saved up to then.
    if (!neisporuceni.isEmpty())
        framework::ShowMessage(
            QStringLiteral("Idući eRačuni su uspješno prijavljeni u eIzvještavanje, ali nisu "
                           "isporučeni kupcu jer nedosaje email kupca:\r\n\r\n") +
            neisporuceni.join(kCRLF) + QStringLiteral("\r\n\r\n") +
            QStringLiteral("Molimo Vas da pošaljete eRačune kupcima.") + kCRLF);
    return tekst;
}

// Fills the temporary table with the contents of the mailbox. It adds rows and removes none, and
// returns an empty text unless there was an exception.
QString KlijentPosrednika::NapuniPrivremenaZaglavlja(const QList<RedakPretinca>& retci) {
    try {
        auto& veza = vezaPosrednika();
        // The table is created on first need; if that fails, the method ends without a message.
        if (!funkcije::TablicaPostoji(veza, QStringLiteral("_tempERacunPretinacZaglavlja")) &&
            !KreirajTablicuPretinca(veza))
            return {};
        // An existing table is used only if it has the electronicid column. The names are compared
        // in lower case, as PostgreSQL keeps names written without quotes.
        if (retci.isEmpty() ||
            veza.ExecuteScalar(QStringLiteral("SELECT count(*) FROM information_schema.columns "
                                              "WHERE table_name = lower('_tempERacunPretinacZaglavlja')"
                                              " AND column_name = 'electronicid'"))
                    .toInt() == 0)
            return {};
        for (const RedakPretinca& r : retci) {
            // Dohvacen starts as 0. Likvidirano is null when the answer says nothing about it,
            // which differs from a stated 0, and the name of the status is cut to 50 characters.
            izvrsiNaVeziPosrednika(
                QStringLiteral(
                    "INSERT INTO _tempERacunPretinacZaglavlja (ElectronicId, DravikElectronicId, Dohvacen, "
                    "NazivDokumenta, Status, StatusNaziv, OibPosiljatelja, NazivPosiljatelja, "
                    "DatumVrijemeSlanja, Likvidirano, DatumLikvidacije, Odbijeno, Napomena, MjestoTroska) "
                    "VALUES (:eid, :did, 0, :naziv, :status, :statusNaziv, :oib, :posiljatelj, :slanje, "
                    ":likvidirano, :datumLikvidacije, :odbijeno, :napomena, :mjesto)"),
                {{QStringLiteral("eid"), static_cast<qint32>(r.electronicId)},
                 {QStringLiteral("did"), r.dravikId.isEmpty() ? QVariant() : QVariant(r.dravikId)},
                 {QStringLiteral("naziv"), r.nazivDokumenta},
                 {QStringLiteral("status"), r.kod.toInt()},
                 {QStringLiteral("statusNaziv"),
                  DohvatiOpisStatusaERacuna(r.kod, opis_.naziv, QStringLiteral("Naziv")).left(50)},
                 {QStringLiteral("oib"), r.oibPosiljatelja},
                 {QStringLiteral("posiljatelj"), r.nazivPosiljatelja},
                 {QStringLiteral("slanje"), r.slanje.isValid() ? QVariant(r.slanje) : QVariant()},
                 {QStringLiteral("likvidirano"),
                  r.saLikvidacijom ? QVariant(r.likvidirano ? 1 : 0) : QVariant()},
                 {QStringLiteral("datumLikvidacije"),
                  r.likvidacija.isValid() ? QVariant(r.likvidacija) : QVariant()},
                 {QStringLiteral("odbijeno"), r.odbijeno ? 1 : 0},
                 {QStringLiteral("napomena"), r.napomena.isEmpty() ? QVariant() : QVariant(r.napomena)},
                 {QStringLiteral("mjesto"),
                  r.mjestoTroska.isEmpty() ? QVariant() : QVariant(r.mjestoTroska)}});
        }
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral(
                   "- Došlo je do greške u obradi podataka za privremeno zaglavlje eRačuna. \r\n\r\n") +
               porukaIznimke(e);
    }
}

// Links the rows of an answer with invoices already in the register; it adds no new ones. An
// invoice is recognised by partner, date and number, because its electronic ID may not be there
// yet and is written here.
QString KlijentPosrednika::azurirajRegistar(const QList<RedakRegistra>& retci, bool ulazni,
                                            const QString& tekstGreske) {
    const QString tablica =
        ulazni ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
    try {
        const QString ro = radnaOrganizacijaPosrednika();
        for (const RedakRegistra& r : retci) {
            // The partner is looked up by tax number first. The GLN is tried if that finds nobody,
            // and a row whose partner stays unknown is skipped.
            QString partner;
            if (!r.oibPartnera.trimmed().isEmpty()) {
                auto p =
                    otvori(QStringLiteral(
                               "SELECT ID FROM PoslovniPartneri WHERE PorezniBroj = :b ORDER BY ID LIMIT 1"),
                           {{QStringLiteral("b"), r.oibPartnera.trimmed()}});
                if (!p->IsEmpty())
                    partner = p->FieldByName(QStringLiteral("ID")).AsString();
            }
            const QString gln = r.glnPartnera.trimmed();
            if (partner.isEmpty() && !gln.isEmpty()) {
                auto p = otvori(
                    QStringLiteral("SELECT ID FROM PoslovniPartneri WHERE GLN_broj = :b ORDER BY ID LIMIT 1"),
                    {{QStringLiteral("b"), gln}});
                if (!p->IsEmpty())
                    partner = p->FieldByName(QStringLiteral("ID")).AsString();
            }
            if (partner.isEmpty())
                continue;
            // Only the first ten characters of the date count, so "2025-03-14T10:20:30" matches an
            // invoice of 2025-03-14 whatever its time of day.
            auto q =
                otvori(QStringLiteral("SELECT ID, MjestoTroska FROM ") + tablica +
                           QStringLiteral(" WHERE RadnaOrganizacijaID = :ro AND PoslovniPartnerID = :p"
                                          " AND Datum::date = CAST(:datum AS date) AND BrojRacuna = :broj"),
                       {{QStringLiteral("ro"), ro},
                        {QStringLiteral("p"), partner},
                        {QStringLiteral("datum"), r.datum.left(10)},
                        {QStringLiteral("broj"), r.brojRacuna}});
            // With no match or several it cannot be told which invoice is meant, so none is
            // changed.
            if (q->RecordCount() != 1)
                continue;
            const QString id = q->FieldByName(QStringLiteral("ID")).AsString();
            // These rows bring just the electronic ID and the rejection. A rejection can be set
            // here but not taken back: with 0 the CASE keeps the stored value.
            if (!r.dravik) {
                izvrsiNaVeziPosrednika(
                    QStringLiteral("UPDATE ") + tablica +
                        QStringLiteral(
                            " SET eRacunPosrednikElectronicId = :eid,"
                            " Odbijeno = CASE WHEN :odbijeno = 1 THEN 1 ELSE Odbijeno END WHERE ID = :id"),
                    {{QStringLiteral("eid"), r.electronicId},
                     {QStringLiteral("odbijeno"), r.odbijeno ? 1 : 0},
                     {QStringLiteral("id"), id}});
                continue;
            }
            // Here the answer decides, so rejection, liquidation and the note are overwritten,
            // also back to 0 or empty. The date is written only for a liquidated invoice with a
            // readable time, converted to local time.
            const QDateTime likvidirano = QDateTime::fromString(r.likvidiranoDatum.trimmed(), Qt::ISODate);
            // A cost centre already entered is kept: null is then passed and coalesce leaves the
            // column alone. The one from the answer fills an empty column.
            const bool imaMjesto =
                !q->FieldByName(QStringLiteral("MjestoTroska")).AsString().trimmed().isEmpty();
            izvrsiNaVeziPosrednika(
                QStringLiteral("UPDATE ") + tablica +
                    QStringLiteral(" SET DatumLikvidacije = coalesce(:datumLik, DatumLikvidacije),"
                                   " MjestoTroska = coalesce(:mjesto, MjestoTroska), Odbijeno = :odbijeno,"
                                   " Likvidirano = :likvidirano, Napomena = :napomena,"
                                   " eRacunPosrednikElectronicId = :eid, eRacunDravikElectronicId = :did"
                                   " WHERE ID = :id"),
                {{QStringLiteral("datumLik"),
                  r.likvidirano && likvidirano.isValid() ? QVariant(likvidirano.toLocalTime()) : QVariant()},
                 {QStringLiteral("mjesto"), imaMjesto ? QVariant() : QVariant(r.mjestoTroska)},
                 {QStringLiteral("odbijeno"), r.odbijeno ? 1 : 0},
                 {QStringLiteral("likvidirano"), r.likvidirano ? 1 : 0},
                 {QStringLiteral("napomena"), r.napomena},
                 {QStringLiteral("eid"), QString::number(r.electronicId.toLongLong())},
                 {QStringLiteral("did"), r.dravikId},
                 {QStringLiteral("id"), id}});
        }
        return {};
    } catch (const std::exception& e) {
        return kCRLF + tekstGreske + kCRLF + porukaIznimke(e);
    }
}

// Both public methods differ in the register and in the heading of the error text; for incoming
// invoices that heading comes from opis_.
QString KlijentPosrednika::AzurirajIzlazneERacune(const QList<RedakRegistra>& retci) {
    return azurirajRegistar(retci, false, QStringLiteral("Greška u spremanju podataka za poslani eRačun:"));
}

QString KlijentPosrednika::AzurirajUlazneERacune(const QList<RedakRegistra>& retci) {
    return azurirajRegistar(retci, true, opis_.greskaUlaznih);
}

QString KlijentPosrednika::OznaciOdbijene(const TOdgovorList& lista, const QString& kljucId) {
    return oznaciUlazne(lista, kljucId, true);
}

QString KlijentPosrednika::OznaciLikvidirane(const TOdgovorList& lista, const QString& kljucId) {
    return oznaciUlazne(lista, kljucId, false);
}

// Marks incoming invoices after the intermediary has accepted a rejection or an approval. The
// argument kljucId names the member of the answer that holds the electronic ID, since
// intermediaries may call it differently.
QString KlijentPosrednika::oznaciUlazne(const TOdgovorList& lista, const QString& kljucId, bool odbijeni) {
    try {
        const QString ro = radnaOrganizacijaPosrednika();
        for (const OdgovorPosrednika& o : lista) {
            auto q = otvori(
                QStringLiteral("SELECT ID FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = :ro"
                               " AND eRacunPosrednikElectronicId = :eid"),
                {{QStringLiteral("ro"), ro}, {QStringLiteral("eid"), QString::number(o.i(kljucId))}});
            // An invoice not in the register, or there more than once, is passed over without a
            // message, and the loop goes on with the next.
            if (q->RecordCount() != 1)
                continue;
            // A rejection sets its mark alone; a liquidation also gets its time, taken from the
            // clock of the database and not from the answer.
            izvrsiNaVeziPosrednika(
                odbijeni ? QStringLiteral("UPDATE FinancijskoUlazniERacuni SET Odbijeno = 1 WHERE ID = :id")
                         : QStringLiteral("UPDATE FinancijskoUlazniERacuni SET Likvidirano = 1,"
                                          " DatumLikvidacije = localtimestamp WHERE ID = :id"),
                {{QStringLiteral("id"), q->FieldByName(QStringLiteral("ID")).AsString()}});
        }
        return {};
    } catch (const std::exception& e) {
        return kCRLF +
               (odbijeni ? QStringLiteral("Greška u spremanju statusa Odbijen za eRačun:")
                         : QStringLiteral("Greška u spremanju statusa Likvidiran za eRačun:")) +
               kCRLF + porukaIznimke(e);
    }
}

} // namespace einvoice::posrednici
