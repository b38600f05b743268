// The client of ePoslovanje's REST/JSON API (module EPoslovanje_api): the API key in the
// "Authorization" header, reads by GET, identifiers and periods in the address.

#include "einvoice/posrednici/KlijentStranaka.h"
#include "einvoice/posrednici/Posrednici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"

#include <QUrl>

#include <QDateTime>

namespace einvoice::posrednici {

namespace {

// The fixed facts about this intermediary that the base client works from: texts for messages, the
// path of each action and the names of the request fields. KlijentPosrednika reads them from
// opis_, so a new action needs its path here as well as its branches in the methods below.
OpisKlijenta opisEPoslovanje() {
    OpisKlijenta o;
    o.naziv = QStringLiteral("ePoslovanje");
    o.nazivUBazi = QStringLiteral("ePoslovanje");
    o.oznakaPovezi = QStringLiteral("[ePoslovanje-api]: ");
    o.oznakaNaredbe = QStringLiteral("[ePoslovanje-api] Dohvat podataka za eRačun: \r\n");
    o.oznakaPoziva = QStringLiteral("[ePoslovanje] ");
    o.nedostupan = QStringLiteral("ePoslovanje server je trenutno nedostupan. ");
    o.kodNeuspjeha = QStringLiteral("0");
    o.prefiksPoruke = QStringLiteral("ePoslovanje: ");
    // Two pairs of actions share a path. Rejecting and approving both go to changestatus and
    // differ by the Fstatus that napuniZahtjev sets, 6 or 5; QueryOutbox and
    // DodatnaProvjeraERacuna both read outgoing, but obradiListu stores their answers differently.
    o.putanje = {
        {akcija::SlanjeDokumenta, QStringLiteral("api/v2/document/send")},
        {akcija::DohvatiDokument, QStringLiteral("api/v2/document/get")},
        {akcija::QueryInbox, QStringLiteral("api/v2/document/incoming")},
        {akcija::QueryOutbox, QStringLiteral("api/v2/document/outgoing")},
        {akcija::QueryDocProcessStatusOutbox, QStringLiteral("api/v2/document/status")},
        {akcija::DodatnaProvjeraERacuna, QStringLiteral("api/v2/document/outgoing")},
        {akcija::OdbijDokument, QStringLiteral("api/v2/document/changestatus")},
        {akcija::OdobriDokument, QStringLiteral("api/v2/document/changestatus")},
        {akcija::OdbijDokumentEIzvjestavanje, QStringLiteral("api/v2/ereporting/rejected")},
        {akcija::PrijaviPlacanjeEIzvjestavanje, QStringLiteral("api/v2/ereporting/paid")},
        {akcija::ProvjeriPlacanjeEIzvjestavanje, QStringLiteral("api/v2/ereporting/requests")},
        {akcija::eIzvjestavanjeSlanjeDokumenta, QStringLiteral("api/v2/ereporting/reportdocument")},
    };
    // KlijentPosrednika::tijeloZahtjeva walks this list to build the body, in this order. A field
    // that postavi has set but that is not named here stays out of the body, and a named one that
    // was not set goes in with an empty text.
    o.poljaZahtjeva = {"FAuthorization",   "FCompanyId",       "FCompanyBu",
                       "FSoftwareId",      "FDocument",        "FFilter",
                       "FElectronicId",    "FStatusId",        "FmodifiedFrom",
                       "FmodifiedTo",      "FDocumentNr",      "Ftype",
                       "FchangedOn",       "Fstatus",          "Fnote",
                       "FrejectionDate",   "FrejectionType",   "FrejectionReason",
                       "FdocumentId",      "FissueYear",       "FissueDate",
                       "FsupplierPartyId", "FcustomerPartyId", "FpaymentDate",
                       "FpaidAmount",      "FpaymentType",     "FreferenceId"};
    // When the request is shown to the user, prikaziKorak1 puts asterisks in place of the value of
    // a body key with this name, whatever its letter case.
    o.tajnaPolja = {QStringLiteral("Authorization")};
    o.greskaUlaznih = QStringLiteral("Greška u spremanju podataka za primljeni eRačun:");
    return o;
}

} // namespace

namespace {

// The kind of a rejection as ePoslovanje numbers it: "N" 1, "U" 2, anything else 3.
QString DajVrstuOdbijanja(const QString& kod) {
    // The comparison is exact, without trimming or folding case: "N" gives "1", but "n", "N " and
    // an empty code all give "3".
    return kod == QLatin1String("N")   ? QStringLiteral("1")
           : kod == QLatin1String("U") ? QStringLiteral("2")
                                       : QStringLiteral("3");
}

// The fields of a request are filled in two steps, by kopirajZajednicko on connecting and by
// napuniZahtjev for each command. Then metoda and adresa decide how they travel, and obradiListu
// turns the answer into database changes and a text for the user.
class KlijentEPoslovanje : public KlijentStranaka {
public:
    KlijentEPoslovanje() : KlijentStranaka(opisEPoslovanje()) {}

protected:
    // Povezi calls this once, right after it has emptied zahtjev_. Some names change on the way:
    // FFile becomes FDocument, and FFrom and FTo become the modifiedFrom and modifiedTo period.
    void kopirajZajednicko(const TERacun_SvaPoljaRequests& z) override {
        postavi("FAuthorization", z.FAuthorization);
        postavi("FCompanyId", z.FCompanyId);
        postavi("FCompanyBu", z.FCompanyBu);
        postavi("FSoftwareId", z.FSoftwareId);
        postavi("FDocument", z.FFile);
        postavi("FFilter", z.FFilter);
        postavi("FElectronicId", z.FElectronicId);
        postavi("FStatusId", z.FStatusId);
        postavi("FmodifiedFrom", z.FFrom);
        postavi("FmodifiedTo", z.FTo);
        postavi("FDocumentNr", z.FDocumentNr);
    }

    // Runs before the body and the address are built, because both read the fields set here. The
    // first five overwrite what the connection supplied, even with an empty value; nothing is
    // cleared, so what one command sets is still there for the next unless overwritten.
    void napuniZahtjev(const TeRacunPoljaFilterRec& f) override {
        postavi("FDocument", f.FxmlDokument);
        postavi("FFilter", f.FFilter);
        postavi("FElectronicId", f.FElectronicId);
        postavi("FmodifiedFrom", f.FFrom);
        postavi("FmodifiedTo", f.FTo);
        const QString a = f.FApiAction;
        // The clock is read once, so the time of change and the rejection date below cannot fall
        // on different days around midnight.
        const QDateTime sada = QDateTime::currentDateTime();
        const QString promjena = sada.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
                                 sada.toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("+02:00");
        // A rejection is status 6, the same number by which retciPretinca recognises a rejected
        // document. The reason goes out twice, as the note and as the rejection reason.
        if (a == akcija::OdbijDokument) {
            postavi("FchangedOn", promjena);
            postavi("Fstatus", 6);
            postavi("Fnote", f.FRazlogOdbijanja);
            // The rejection fields are also needed by the second call: after a successful
            // rejection obradiListu sends the same fields again to the e-reporting address.
            postavi("FrejectionDate", sada.date().toString(QStringLiteral("yyyy-MM-dd")));
            postavi("FrejectionType", DajVrstuOdbijanja(f.FKodOdbijanja));
            postavi("FrejectionReason", f.FRazlogOdbijanja);
        } else if (a == akcija::OdobriDokument) {
            postavi("FchangedOn", promjena);
            postavi("Fstatus", 5);
        } else if (a == akcija::PrijaviPlacanjeEIzvjestavanje) {
            // The document number is sent as FdocumentId, and obradiListu reads it back from there
            // as the ID of the report once the answer has come. The supplier is our own company,
            // taken from the common data of the connection.
            postavi("FdocumentId", f.FDocumentNr);
            postavi("FissueDate", f.FDocumentDate);
            postavi("FsupplierPartyId", zajednicki_.FCompanyId);
            postavi("FcustomerPartyId", f.FOibKupca);
            postavi("FpaymentDate", f.FDatumPlacanja);
            postavi("FpaidAmount", f.FIznosPlacanja);
            // "T" gives "1", "O" gives "2", and anything else, an empty value included, gives "3".
            postavi("FpaymentType", f.FNacinPlacanja == QLatin1String("T")   ? QStringLiteral("1")
                                    : f.FNacinPlacanja == QLatin1String("O") ? QStringLiteral("2")
                                                                             : QStringLiteral("3"));
        } else if (a == akcija::ProvjeriPlacanjeEIzvjestavanje) {
            postavi("FdocumentId", f.FDocumentNr);
            // The date has to begin with the year: "2025-03-14" gives "2025". Without a year
            // adresa leaves out the whole query part.
            postavi("FissueYear", f.FDocumentDate.left(4));
            postavi("Ftype", QStringLiteral("4"));
            // The payment date and the reference are not part of the address of this GET. They are
            // kept for provjeraPrijaveNaplate, which compares them with the records in the answer.
            postavi("FpaymentDate", f.FDatumPlacanja);
            postavi("FreferenceId", f.FPrijavaID);
        } else if (a == akcija::eIzvjestavanjeSlanjeDokumenta) {
            postavi("Ftype", QStringLiteral("IR"));
        }
    }

    // The ID is reduced to an integer for the address: " 1234 " gives 1234, while a text that is
    // not a number or does not fit an int gives 0.
    void pripremiDohvat(const TeRacunInitData& p) override {
        postavi("FElectronicId", p.FElectronicID.trimmed().toInt());
    }

    // The choice decides where the data travels: the base sends no body with a GET, so what a
    // reading action needs has to be put in the address by adresa. An action missing from the list
    // goes out as a POST.
    QByteArray metoda(const QString& a) const override {
        if (apiRoot_.trimmed().isEmpty())
            return "POST";
        static const QStringList citanja{akcija::DohvatiDokument,
                                         akcija::QueryInbox,
                                         akcija::QueryOutbox,
                                         akcija::QueryDocProcessStatusOutbox,
                                         akcija::DodatnaProvjeraERacuna,
                                         akcija::ProvjeriPlacanjeEIzvjestavanje,
                                         QString()};
        return citanja.contains(a.trimmed()) ? "GET" : "POST";
    }

    // Completes the path of the action with the values that a GET or an ID-based call needs. For
    // document 1234 the fetch path becomes api/v2/document/get/1234. Fields must be set before
    // this is called.
    QString adresa(const QString& a) const override {
        QString adr = DajURLAkcije(a);
        static const QStringList sIdentifikatorom{
            akcija::DohvatiDokument, akcija::QueryDocProcessStatusOutbox, akcija::OdbijDokument,
            akcija::OdobriDokument, akcija::OdbijDokumentEIzvjestavanje};
        if (sIdentifikatorom.contains(a))
            adr += QStringLiteral("/") + QString::number(polje("FElectronicId").toInt());
        else if (a == akcija::QueryInbox || a == akcija::QueryOutbox) {
            const QString od = tekstPolja("FmodifiedFrom").trimmed();
            const QString doDatuma = tekstPolja("FmodifiedTo").trimmed();
            // The period is added when both ends are known; with one missing the list is asked for
            // without a period. Encoding matters because a bare "+" in a query can be read as a
            // space: "00:00+01:00" goes out as "00%3A00%2B01%3A00".
            if (!od.isEmpty() && !doDatuma.isEmpty())
                adr += QStringLiteral("?modifiedFrom=") + QString::fromLatin1(QUrl::toPercentEncoding(od)) +
                       QStringLiteral("&modifiedTo=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(doDatuma));
        } else if (a == akcija::ProvjeriPlacanjeEIzvjestavanje) {
            const QString d = tekstPolja("FdocumentId"), g = tekstPolja("FissueYear"),
                          t = tekstPolja("Ftype");
            // All three values are needed or none is sent. A document number such as "15/1/1" is
            // encoded as "15%2F1%2F1", so its slashes are not taken for parts of the address.
            if (!d.trimmed().isEmpty() && !g.trimmed().isEmpty() && !t.trimmed().isEmpty())
                adr += QStringLiteral("?documentId=") + QString::fromLatin1(QUrl::toPercentEncoding(d)) +
                       QStringLiteral("&issueYear=") + QString::fromLatin1(QUrl::toPercentEncoding(g)) +
                       QStringLiteral("&type=") + QString::fromLatin1(QUrl::toPercentEncoding(t));
        }
        return adr;
    }

    // The base calls this before each request, so the key is set anew every time on the HTTP
    // client that the calls share.
    void postaviZaglavlja(netio::HttpClient& http) const override { PostaviAutorizaciju(http); }

    // The raw API key in the header "Authorization", no scheme word.
    void PostaviAutorizaciju(netio::HttpClient& http) const {
        const QString kljuc = zajednicki_.FAuthorization.trimmed();
        if (kljuc.isEmpty())
            return;
        // The client object lives through many calls, so the previous value is taken out first and
        // one header remains. With an empty key the method has already returned and leaves the
        // headers as they were.
        http.removeHeader("Authorization");
        http.setHeader("Authorization", kljuc.toUtf8());
    }

    // Turns the answer into the form SpremiStatusPoslanih stores. Fields absent from an object
    // come out as 0 or empty text, not as an error.
    QList<StatusPoslanog> statusi(const TOdgovorList& lista) const {
        QList<StatusPoslanog> r;
        for (const auto& o : lista) {
            StatusPoslanog s;
            s.electronicId = o.i(QStringLiteral("id"));
            const qint64 status = o.i(QStringLiteral("status"));
            // Status 0 is stored as code "1", so a missing status, which also reads as 0, becomes
            // "1" too. Other numbers pass unchanged, 6 as "6".
            s.kod = status == 0 ? QStringLiteral("1") : QString::number(status);
            s.poslano = procitajVrijeme(o.s(QStringLiteral("insertedOn")), false);
            s.brojDokumenta = o.s(QStringLiteral("documentId"));
            r << s;
        }
        return r;
    }

    // Rows for the temporary mailbox table. Unlike in statusi, the status stays as received, so 0
    // remains "0" here.
    QList<RedakPretinca> retciPretinca(const TOdgovorList& lista) const {
        QList<RedakPretinca> r;
        for (const auto& o : lista) {
            RedakPretinca p;
            p.electronicId = o.i(QStringLiteral("id"));
            p.nazivDokumenta = o.s(QStringLiteral("documentId"));
            p.kod = QString::number(o.i(QStringLiteral("status")));
            p.oibPosiljatelja = o.s(QStringLiteral("supplierPartyVATId"));
            p.nazivPosiljatelja = o.s(QStringLiteral("supplierPartyName"));
            p.odbijeno = p.kod == QLatin1String("6");
            // The last argument drops fractions of a second; statusi passes false for insertedOn
            // and keeps them.
            p.slanje = procitajVrijeme(o.s(QStringLiteral("issuedOn")), true);
            r << p;
        }
        return r;
    }

    // Called for each answer with a code from 200 to 307, also when the list is empty. The two
    // payment actions are handled first, from the raw body, because the empty-list exit below
    // would otherwise end them: an accepted payment report has no body at all.
    QString obradiListu(const TOdgovorList& sve, const QString& a, const QByteArray& tijelo) override {
        QString t;
        if (a == akcija::PrijaviPlacanjeEIzvjestavanje) {
            // An empty answer is the success; the document's number is the report's ID.
            if (tijelo.trimmed().isEmpty())
                ZapisiPrijavuNaplate(tekstPolja("FdocumentId"), true, kPoslanoIPu);
            return t;
        }
        if (a == akcija::ProvjeriPlacanjeEIzvjestavanje)
            return provjeraPrijaveNaplate(tijelo);
        // When nothing remains in the list, the method ends before any table is touched and
        // returns what samoNase has put in t.
        const TOdgovorList lista = samoNase(sve, a, t);
        if (lista.isEmpty())
            return t;
        if (a == akcija::eIzvjestavanjeSlanjeDokumenta) {
            t += kCRLF + spremiPrijavuEIzvjestavanja();
        } else if (a == akcija::OdbijDokument) {
            // The local mark comes first, then a second request with the same fields goes to
            // e-reporting. That call comes back into this method under its own action, which
            // matches no branch here, so it does not start a further one. It also replaces the
            // last code and reason kept by the base.
            t += kCRLF + OznaciOdbijene(lista, QStringLiteral("id"));
            t += QStringLiteral("\r\n\r\n") +
                 PozoviAkciju(tijeloZahtjeva(), akcija::OdbijDokumentEIzvjestavanje, "POST");
        } else if (a == akcija::OdobriDokument) {
            t += kCRLF + OznaciLikvidirane(lista, QStringLiteral("id"));
        } else if (a == akcija::SlanjeDokumenta) {
            // The row is found by the remembered document ID, since the ElectronicID it could
            // otherwise be found by is written in this very step. True adds the status name to the
            // text.
            t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ID, true);
        } else if (a == akcija::QueryOutbox) {
            // The outbox answer feeds three places in turn: the temporary mailbox table, the sales
            // documents found by ElectronicID, and the register of outgoing invoices.
            t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
            t += kCRLF + SpremiStatusPoslanih(statusi(lista), NacinTrazenja::ElectronicID, false);
            t += kCRLF + AzurirajIzlazneERacune(retciRegistra(lista, false, false));
        } else if (a == akcija::QueryInbox || a == akcija::DodatnaProvjeraERacuna) {
            // Incoming documents have no sales document of ours, so only the mailbox table and the
            // register of incoming invoices are updated.
            t += kCRLF + NapuniPrivremenaZaglavlja(retciPretinca(lista));
            t += kCRLF + AzurirajUlazneERacune(retciRegistra(lista, true, false));
        } else if (a == akcija::QueryDocProcessStatusOutbox) {
            // Each object is saved on its own, so that the name of its status follows its number
            // in the text, as "[15/1/1]name". Objects without a document number are passed over,
            // and 0 is read as "1", as in statusi.
            for (const auto& o : lista)
                if (!o.s(QStringLiteral("documentId")).trimmed().isEmpty()) {
                    const qint64 status = o.i(QStringLiteral("status"));
                    t +=
                        kCRLF + QStringLiteral("[") + o.s(QStringLiteral("documentId")) +
                        QStringLiteral("]") +
                        DohvatiOpisStatusaERacuna(status == 0 ? QStringLiteral("1") : QString::number(status),
                                                  opis_.naziv, QStringLiteral("Naziv")) +
                        QStringLiteral(" ") +
                        SpremiStatusPoslanih(statusi({o}), NacinTrazenja::ElectronicID, false);
                }
        }
        porukeOdgovora(lista, t);
        return t;
    }

private:
    // The tax administration's record of a payment report: an error names the document; a
    // correction (document and reference differ) is recorded by its reference, a first
    // report by its payment date, which also gives the reference as the report's ID.
    QString provjeraPrijaveNaplate(const QByteArray& tijelo) {
        // Parsing runs with exceptions off: malformed text gives a value that is not an object, so
        // the check below ends the method with an empty text and nothing is written.
        const auto j = nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size(),
                                                     nullptr, false);
        if (!j.is_object() || !j.contains("requests") || !j["requests"].is_array())
            return {};
        const QString dokument = tekstPolja("FdocumentId");
        const QString referenca = tekstPolja("FreferenceId");
        QString t;
        for (const auto& e : j["requests"]) {
            if (!e.is_object())
                continue;
            const OdgovorPosrednika o(e);
            if (!o.s(QStringLiteral("errorDescription")).trimmed().isEmpty()) {
                t += kCRLF + NeuspjelaPrijavaNaplate(dokument, o.s(QStringLiteral("errorDescription")));
            } else if (dokument != referenca) {
                // A correction is written only when its own reference is reported as successful.
                // The null ID leaves the stored PrijavaID as it is, and just the status and the
                // intermediary change.
                if (o.s(QStringLiteral("referenceId")) == referenca && o.b(QStringLiteral("success")))
                    ZapisiPrijavuNaplate(QVariant(), false, kUpisanoUPU);
            } else if (o.s(QStringLiteral("paymentDate")) == tekstPolja("FpaymentDate")) {
                ZapisiPrijavuNaplate(o.s(QStringLiteral("referenceId")), false,
                                     o.b(QStringLiteral("success")) ? kUpisanoUPU : QString());
            }
        }
        return t;
    }

    // The remembered document is reported to e-reporting: final status, its own number as ID.
    QString spremiPrijavuEIzvjestavanja() {
        // The organisation is part of the key in both the check and the update, so a row of
        // another organisation is not touched even if its ID is given.
        const Parametri kljuc{{QStringLiteral("id"), zaglavljeID_},
                              {QStringLiteral("ro"), radnaOrganizacijaPosrednika()}};
        if (zaglavljeID_.trimmed().isEmpty() ||
            upit(QStringLiteral(
                     "SELECT ID FROM FakturiranjeZaglavlja WHERE ID = :id AND RadnaOrganizacijaID = :ro"),
                 kljuc)
                    ->RecordCount() != 1)
            return {};
        Parametri p = kljuc;
        // Code "11" stands for the final status, which SpremiStatusPoslanih later leaves in place.
        // If the table of statuses has no such entry, null is passed and coalesce keeps the
        // current one.
        const QString konacni =
            DohvatiOpisStatusaERacuna(QStringLiteral("11"), opis_.naziv, QStringLiteral("ID"));
        p.append({QStringLiteral("status"), konacni.isEmpty() ? QVariant() : QVariant(konacni)});
        izvrsiSql(
            QStringLiteral("UPDATE FakturiranjeZaglavlja SET eStatusiID = coalesce(:status, eStatusiID),"
                           " ElectronicID = Broj::text WHERE ID = :id AND RadnaOrganizacijaID = :ro"),
            p);
        return QStringLiteral("eRačun uspješno prijavljen na eIzvještavanje");
    }
};

} // namespace

// The caller owns the client and must call Povezi before a command or a fetch, since both return
// an empty text while povezan_ is not set.
std::unique_ptr<KlijentPosrednika> NapraviKlijentEPoslovanje() {
    return std::make_unique<KlijentEPoslovanje>();
}

} // namespace einvoice::posrednici
