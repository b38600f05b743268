// The eVisitor client worked from the reception overview as the receptionist works it, against a
// fake of the service on loopback (HTTPS with the test authority): sign-in with its cookie, the
// check-in of the selected guests, the check-out by the worker run, the service's refusals, a
// time-out and malformed answers (the guest stays unregistered and is listed for a retry), a guest
// the service already holds, the checks before sending and the sign-in's own failures.
#include "reception/tests/Recepcija.h"

#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "net/PostavkeApi.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/ApiEVisitor.h"
#include "reception/ApiEVisitorThreadNovo.h"
#include "reception/ApiRentlThread.h"
#include "reception/DijalogBoravka.h"
#include "reception/Planer.h"
#include "reception/Prijave.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmRecepcijaKnjigaGostiju.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace reception;
using testsupport::FakeHttpsServer;

namespace {

// Both sides hang on this prefix: the fake registers its routes under it, and postavke() stores
// the server's URL plus this prefix as the API root. The trailing slash belongs to it, because the
// method paths are appended without one.
const QString kKorijen = QStringLiteral("/testApi/");
// The fake compares the password in plain text while postavke() stores it scrambled, so a sign-in
// that succeeds also proves that the client unscrambles what it reads.
const QString kLozinka = QStringLiteral("Lozinka-eV.42");
const QString kKljuc = QStringLiteral("api-kljuc-77");

// The service as the client meets it: a sign-in that sets the cookie, the three methods that need
// it, each request's JSON checked member by member, and a check-in of a guest it already holds
// refused with the block that names the existing check-in.
class LazniEVisitor {
public:
    // Chooses the answer to a check-in and to nothing else: sign-in, sign-out and check-out do not
    // look at it. It is consulted only after the cookie and the members of the request have
    // passed, so a badly formed request is refused as such whatever is chosen here.
    enum class Odgovor {
        Uredno,
        Greska400,
        SistemskaGreska,
        Greska500,
        Sporo,
        Nevaljano,
        Nevaljano400,
        Preveliko
    };

    // The handlers capture this and work on the members below, so the object has to stay where it
    // was built for as long as the server answers.
    LazniEVisitor() {
        s.on("POST", kKorijen + "Resources/AspNetFormsAuth/Authentication/Login", [this](const auto& r) {
            // With exceptions switched off, a body that is not JSON becomes a discarded value,
            // which is not an object and so counts as a wrong sign-in.
            const auto j = nlohmann::json::parse(r.body.toStdString(), nullptr, false);
            // The object test stands first because value() throws on anything else, and the short
            // circuit keeps the later terms from running then.
            const bool dobro = j.is_object() && j.value("UserName", "") == "hotel.jadran" &&
                               j.value("Password", "") == kLozinka.toStdString() &&
                               j.value("apikey", "") == kKljuc.toStdString() &&
                               j["PersistCookie"].is_boolean();
            // No cookie is set here, so a client that went on regardless would get 401 from the
            // check-in and the check-out.
            if (!dobro)
                return FakeHttpsServer::Reply::json("false");
            // The body comes from odgovorPrijave, yet the cookie is set whatever it says. A test
            // that changes the body therefore checks that the client judges the sign-in by the
            // body, not by having received a cookie.
            FakeHttpsServer::Reply o = FakeHttpsServer::Reply::json(odgovorPrijave.toUtf8());
            o.headers.append(
                qMakePair(QByteArray("Set-Cookie"), QByteArray(".ASPXAUTH=kolacic-1; path=/; HttpOnly")));
            return o;
        });
        // Both answers carry status 200; only the text tells a sign-out with the cookie from one
        // without it.
        s.on("POST", kKorijen + "Resources/AspNetFormsAuth/Authentication/Logout", [](const auto& r) {
            return FakeHttpsServer::Reply::json(prijavljen(r) ? "" : "Niste prijavljeni.", 200);
        });
        s.on("POST", kKorijen + "Rest/Htz/CheckInTourist/", [this](const auto& r) { return prijava(r); });
        s.on("POST", kKorijen + "Rest/Htz/CheckOutTourist/", [this](const auto& r) {
            if (!prijavljen(r))
                return FakeHttpsServer::Reply::json("", 401);
            // The check-out is matched by the identifier alone, which has to be one that an
            // accepted check-in left in prijave.
            const auto j = nlohmann::json::parse(r.body.toStdString(), nullptr, false);
            QMutexLocker z(&m);
            const QString id = QString::fromStdString(j.value("ID", ""));
            if (!prijave.contains(id))
                return greska("Prijava turista ne postoji.");
            // The check-in stays in prijave after the check-out, so a later check-in under another
            // identifier with the same document would still be refused.
            odjave << id;
            return FakeHttpsServer::Reply::json("");
        });
    }

    // Looks for the cookie as a part of the header, so further cookies sent beside it do no harm.
    static bool prijavljen(const FakeHttpsServer::Request& r) {
        return r.header("Cookie").contains(".ASPXAUTH=kolacic-1");
    }
    // The service's way of refusing a user: the readable text stands in UserMessage. The
    // SistemskaGreska answer is the counterpart, with UserMessage empty and the text in
    // SystemMessage, and the client words the two differently.
    static FakeHttpsServer::Reply greska(const QString& poruka) {
        return FakeHttpsServer::Reply::json(QByteArray::fromStdString(nlohmann::json{
                                                {"SystemMessage", "Rhetos.UserException"},
                                                {"UserMessage",
                                                 poruka.toStdString()}}.dump()),
                                            400);
    }

    // The steps run in a fixed order: cookie, members, the chosen answer, a known identifier, a
    // known document, a new check-in. A chosen failure returns before anything is stored, so the
    // retry that follows finds no trace of the first attempt.
    FakeHttpsServer::Reply prijava(const FakeHttpsServer::Request& r) {
        if (!prijavljen(r))
            return FakeHttpsServer::Reply::json("", 401);
        // The ordered variant keeps the members as they were sent. The plain json type sorts its
        // keys, which would put ArrivalOrganisation before ID and make the comparison of the order
        // below meaningless.
        const auto j = nlohmann::ordered_json::parse(r.body.toStdString(), nullptr, false);
        std::vector<std::string> clanovi;
        for (const auto& [k, v] : j.items()) {
            // Each value must be a string, so a missing e-mail has to arrive as an empty string
            // and not as null. This also lets the get<std::string>() calls further down run
            // without a type error.
            if (!v.is_string())
                return greska("Neispravan zahtjev.");
            clanovi.push_back(k);
        }
        // Comparing the vectors checks number, names and order at once; one member too many, too
        // few or out of place refuses the request.
        if (clanovi != kClanovi)
            return greska("Neispravan zahtjev.");
        // Held to the end of the function, because the search for the identifier or document and
        // the insertion after it have to be one step.
        QMutexLocker z(&m);
        switch (sljedeci) {
        case Odgovor::Greska400:
            return greska("Objekt nije aktivan u sustavu eVisitor.");
        case Odgovor::SistemskaGreska:
            return FakeHttpsServer::Reply::json(R"({"SystemMessage":"Timeout expired.","UserMessage":""})",
                                                400);
        case Odgovor::Greska500:
            return FakeHttpsServer::Reply::json("Internal Server Error", 500);
        // The body is the one a good check-in gets, so nothing but the wait can make it fail: 2500
        // ms against the 800 ms read time-out the refusal test sets.
        case Odgovor::Sporo: {
            FakeHttpsServer::Reply o = FakeHttpsServer::Reply::json("");
            o.delayMs = 2500;
            return o;
        }
        // Text that is not JSON, sent without an error status; the client is expected to show it
        // to the receptionist as it stands. The same kind of text with status 400 leads to a
        // different message, as an error body is expected to be a JSON object.
        case Odgovor::Nevaljano:
            return FakeHttpsServer::Reply::json("<html>Servis je u održavanju</html>");
        case Odgovor::Nevaljano400:
            return FakeHttpsServer::Reply::json("<html>Bad Request</html>", 400);
        // The body is a well-formed JSON string of 262,146 bytes with its quotes, so its size is
        // the sole ground for refusing it.
        case Odgovor::Preveliko:
            // Four times the answer the client accepts in the test.
            return FakeHttpsServer::Reply::json("\"" + QByteArray(256 * 1024, 'a') + "\"");
        // The one choice that leaves the switch and reaches the storing below.
        case Odgovor::Uredno:
            break;
        }
        const QString id = QString::fromStdString(j["ID"].get<std::string>());
        // The document number decides whether two check-ins are of the same person. The refusal's
        // block holds five fields parted by |||: document, facility, start of the stay, a fixed
        // day of registration and the existing identifier. The client takes the last two over into
        // its row.
        const QString isprava = QString::fromStdString(j["DocumentNumber"].get<std::string>());
        // The same identifier again is the change of that check-in.
        if (prijave.contains(id)) {
            // Replaces the stored body but not the document number in prijave, so a test can read
            // the change from tijela while the number of check-ins stays the same.
            tijela.insert(id, QByteArray::fromStdString(r.body.toStdString()));
            return FakeHttpsServer::Reply::json("");
        }
        // A guest whose document is checked in at the facility is refused with the existing check-in.
        for (auto i = prijave.cbegin(); i != prijave.cend(); ++i)
            if (i.value() == isprava)
                return greska("Turist je već prijavljen u objektu. [[[" + isprava + "|||" +
                              QString::fromStdString(j["Facility"].get<std::string>()) + "|||" +
                              QString::fromStdString(j["StayFrom"].get<std::string>()) + "|||10.05.2026|||" +
                              i.key() + "]]]");
        // Document and body are stored under one identifier, so a test finds the identifier by
        // document with prijave.key() and then the request with tijela.value().
        prijave.insert(id, isprava);
        tijela.insert(id, QByteArray::fromStdString(r.body.toStdString()));
        return FakeHttpsServer::Reply::json("");
    }

    // The 24 members in the order in which prijava() demands them. A member added to or moved in
    // the client's request has to be added or moved here too, or each check-in is refused with
    // "Neispravan zahtjev."
    inline static const std::vector<std::string> kClanovi{"ID",
                                                          "ArrivalOrganisation",
                                                          "TouristAgency",
                                                          "Citizenship",
                                                          "CityOfBirth",
                                                          "CityOfResidence",
                                                          "CountryOfBirth",
                                                          "CountryOfResidence",
                                                          "DateOfBirth",
                                                          "DocumentNumber",
                                                          "DocumentType",
                                                          "Facility",
                                                          "ForeseenStayUntil",
                                                          "Gender",
                                                          "OfferedServiceType",
                                                          "ResidenceAddress",
                                                          "StayFrom",
                                                          "TimeEstimatedStayUntil",
                                                          "TimeStayFrom",
                                                          "TouristEmail",
                                                          "TouristMiddleName",
                                                          "TouristName",
                                                          "TouristSurname",
                                                          "TTPaymentCategory"};

    // Counts the requests received, refused ones included, whose path equals the given one
    // exactly, trailing slash included. Each comparison adds 0 or 1. After clearReceived() the
    // count starts from zero.
    int broj(const QString& put) const {
        int n = 0;
        for (const auto& r : s.received())
            n += r.path == kKorijen + put;
        return n;
    }

    FakeHttpsServer s;
    QMutex m;
    // Stays in force until a test changes it; it is not used up by one request. A retry that
    // should succeed needs Uredno set again first.
    Odgovor sljedeci = Odgovor::Uredno;
    // Sent word for word as the body of a sign-in with the right credentials; wrong ones get
    // "false" regardless.
    QString odgovorPrijave = QStringLiteral("true");
    QMap<QString, QString> prijave; // check-in identifier -> document number
    // The last accepted check-in body for each identifier; refused requests leave nothing here.
    QMap<QString, QByteArray> tijela;
    // Identifiers in the order their check-outs were accepted.
    QStringList odjave;
};

// Ties the three parts together: the fake service, the scripted dialogs and a hotel in the
// database whose settings row points at the fake. GoogleTest builds a new object for each test, so
// the fake's check-ins and counts start empty, while the process-wide settings have to be set and
// put back by hand.
class EVisitor : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so it goes on counting across the tests and each hotel gets its own tag: V1, V2
        // and so on.
        static int n = 0;
        // Comes first because the lines below need the keys of the unit and the rooms that it
        // fills in.
        h.napravi(QStringLiteral("V%1").arg(++n), QStringLiteral("recepcioner_evisitor"));
        // The receptionist registers guests: the administrator lets him use the service's credentials.
        testsupport::connOwner().Execute("GRANT welmo_tajne TO " + Hotel::login_);
        // Answers "ID" with h.ro and any other column with the unit's key. It captures this
        // fixture, so it is assigned anew for each test.
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : h.jedinica;
        };
        // The fake's certificate comes from the test authority, so the client has to be given that
        // authority before its first request or the TLS handshake fails.
        netio::HttpClient::setDefaultCaFile(servis.s.caFile());
        postavke(QStringLiteral("hotel.jadran"), kLozinka, kKljuc);
        // This name travels into the request: the first test expects it as OfferedServiceType.
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET NazivEVisitorUsluge = 'Noćenje' WHERE ID = " +
                     lit(h.jedinica));
        // Both rooms share one facility code, which the request carries as Facility. It has to
        // stay text, since a number would lose the two leading zeros.
        db().Execute("UPDATE PoslovniPartneri SET eVisitorSifraObjekta = '0012345' WHERE ID IN (" +
                     lit(h.soba101) + ", " + lit(h.soba102) + ")");
        hrvatska = isporucenaHrvatska();
        // Long enough that a slow machine does not cause a time-out in the tests that are not
        // about one.
        EVisitorReadTimeoutMs = 30000;
    }
    void TearDown() override {
        // Both limits are globals that the refusal test lowers to 800 ms and 64 KB; without this
        // the tests after it would run under those.
        EVisitorReadTimeoutMs = 30000;
        EVisitorNajveciOdgovor = 16 * 1024 * 1024;
    }

    // The settings row as the API settings form stores it: the password and the key scrambled.
    void postavke(const QString& korisnik, const QString& lozinka, const QString& kljuc) {
        ado::TADOConnection& v = testsupport::connOwner();
        // Deleting first leaves a single eVisitor row, so a test may call this again midway to
        // swap the credentials.
        v.Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'eVisitor'");
        v.Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka, WebApiKey, "
                  "TrajniKolacici)"
                  " VALUES ('eVisitor', " +
                  rtl::QuotedStr(servis.s.url() + kKorijen) + ", " + rtl::QuotedStr(korisnik) + ", " +
                  rtl::QuotedStr(net::SakrijTajnuApi(lozinka)) + ", " +
                  rtl::QuotedStr(net::SakrijTajnuApi(kljuc)) + ", 1)");
    }

    // A guest checked in through the check-in's routine: arrived at 14:30, leaving in three days.
    QString gost(const QString& soba, const QString& ime, const QString& prezime, const QString& isprava,
                 const QDateTime& dolazak, int postotak = 100) {
        // Starts from the row a new check-in gets, fills in what the receptionist would type and
        // saves it with the same routine. The key returned is the guest's ID, by which the
        // overview, the eVisitor operations and evisitorID() find him.
        RedPrijave p = NovaPrijava(*h.recepcioner, h.jedinica, dolazak);
        p[QStringLiteral("Ime")] = ime;
        p[QStringLiteral("Prezime")] = prezime;
        // Receives nothing but the row, so the name and surname have to be in it beforehand.
        PostaviNazive(p);
        p[QStringLiteral("PoslovniPartnerID")] = soba;
        p[QStringLiteral("VrstaUslugeID")] = h.nocenje;
        // The two dates become StayFrom and ForeseenStayUntil; the time of arrival comes from
        // dolazak as well and is sent as TimeStayFrom.
        p[QStringLiteral("SmjestajOdDatuma")] = dolazak.date();
        p[QStringLiteral("SmjestajDoDatuma")] = dolazak.date().addDays(3);
        p[QStringLiteral("Cijena")] = 210;
        p[QStringLiteral("PostotakZaCjenuSmjestaja")] = postotak;
        // Sent without separators, as 19851123.
        p[QStringLiteral("DatumRodjenja")] = QDate(1985, 11, 23);
        p[QStringLiteral("Spol")] = QStringLiteral("Ž");
        p[QStringLiteral("MjestoRodjenja")] = QStringLiteral("Osijek");
        // One country fills all three references, so the request carries HRV three times.
        for (const char* d : {"DrzavljanstvoID", "DrzavaRodjenjaID", "DrzavaPrebivalistaID"})
            p[QString::fromLatin1(d)] = hrvatska;
        // Looked up by name because the key belongs to the database; the request shows this kind
        // of document as OI.
        p[QStringLiteral("VrstaOsobnogDokumentaID")] =
            IDPoNazivu(*h.recepcioner, "VrsteOsobnihDokumenata", "Naziv", "Osobna iskaznica (domaća)");
        p[QStringLiteral("KategorijaBoravisnePristojbeID")] =
            IDPoNazivu(*h.recepcioner, "KategorijeBoravisnePristojbe", "Oznaka", "14");
        // Guests given the same number are one person to the fake, so each guest who should
        // register on his own needs a different one.
        p[QStringLiteral("BrojOsobnogDokumenta")] = isprava;
        p[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Zagreb");
        p[QStringLiteral("AdresaPrebivalista")] = QStringLiteral("Ilica 12");
        p[QStringLiteral("Rezervacija")] = QStringLiteral("EV-") + isprava;
        return SpremiPrijavu(*h.recepcioner, p);
    }

    // The overview as the receptionist opens it, on the check-ins of the period with the keys selected.
    std::unique_ptr<TfrmRecepcijaUvid> uvid(int stranica, const QStringList& kljucevi) {
        auto u = std::make_unique<TfrmRecepcijaUvid>(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
        // The form is created before it is shown, and the events are then let through so that
        // showing it has taken effect before the controls are used.
        u->RunCreate();
        u->show();
        QApplication::processEvents();
        // All dates: a stay checked in has no check-out yet.
        u->rbSviDatumi->setChecked(true);
        // Loads the rows first; oznaci() reads the query of the page and would find nothing to
        // select before this.
        u->btnPrikazi->click();
        // The page also decides what the eVisitor button does: check-in on tsPrijava, check-out on
        // tsOdjava.
        u->pcUnos->setCurrentIndex(stranica);
        oznaci(*u, stranica, kljucevi);
        return u;
    }
    // Selects the guests by key. It relies on row r of the query being row r of the grid, and a
    // key that is not among the loaded rows is passed over silently.
    static void oznaci(TfrmRecepcijaUvid& u, int stranica, const QStringList& kljucevi) {
        ado::TADOQuery* q = u.Upit(stranica);
        // The selections below add to what is there, so the old one has to go first.
        u.Grid(stranica)->clearSelection();
        const int id = q->FieldByName("ID").Index();
        // Keys are compared without regard to case, as the same UUID may be written in either. The
        // Rows flag widens the selected cell in column 0 to its whole row.
        for (int r = 0; r < q->RecordCount(); ++r)
            if (kljucevi.contains(q->ValueAt(r, id).toString(), Qt::CaseInsensitive))
                u.Grid(stranica)->selectionModel()->select(u.Grid(stranica)->model()->index(r, 0),
                                                           QItemSelectionModel::Select |
                                                               QItemSelectionModel::Rows);
    }
    // An empty result means unregistered: coalesce turns the missing identifier into an empty
    // string the tests can compare with.
    QString evisitorID(const QString& kljuc) {
        return tekst(
            "SELECT coalesce(CAST(eVisitorID AS text), '') FROM PoslovniPartneriKontakti WHERE ID = " +
            lit(kljuc));
    }
    // Brings the database's spelling to the one the service received: lower case without braces
    // becomes upper case within braces. An empty text gives the null UUID in braces, which differs
    // from the empty string QMap::key() returns when it finds nothing, so two missing identifiers
    // do not pass as equal.
    static QString braced(const QString& uuid) {
        return QUuid::fromString(uuid).toString(QUuid::WithBraces).toUpper();
    }

    // Members are destroyed in reverse order, so the fake, declared first, outlives the dialogs
    // and the hotel.
    LazniEVisitor servis;
    testsupport::ScriptedDialogs dijalozi;
    Hotel h;
    QString hrvatska;
};

} // namespace

TEST_F(EVisitor, CheckInRegistersTheSelectedGuestsAndCheckOutDeregistersThem) {
    // Arriving yesterday keeps today's 09:15 check-out after the arrival, whatever time the test
    // runs.
    const QDateTime dolazak(QDate::currentDate().addDays(-1), QTime(14, 30));
    const QString ana = gost(h.soba101, "Ana", "Horvat", "113000101", dolazak);
    const QString iva = gost(h.soba102, "Iva", "Šimić", "113000102", dolazak);
    auto u = uvid(TfrmRecepcijaUvid::tsPrijava, {ana, iva});
    ASSERT_TRUE(u->btnEVisitor->isVisible());
    EXPECT_EQ(u->btnEVisitor->text(), "eVisitor prijava");
    // The check-in is finished when click() returns, so the counts can be read straight away; the
    // check-out further down has to be waited for.
    u->btnEVisitor->click();

    // Signed in once, both guests sent with the sign-in cookie, signed out; nothing to report.
    EXPECT_EQ(servis.broj("Resources/AspNetFormsAuth/Authentication/Login"), 1);
    EXPECT_EQ(servis.broj("Rest/Htz/CheckInTourist/"), 2);
    EXPECT_EQ(servis.broj("Resources/AspNetFormsAuth/Authentication/Logout"), 1);
    EXPECT_TRUE(dijalozi.shown().isEmpty()) << dijalozi.lastText().toStdString();
    // Each row keeps the identifier the service accepted.
    ASSERT_EQ(servis.prijave.size(), 2);
    // The lookup goes from document to identifier, which also proves that the two guests'
    // identifiers were not swapped.
    EXPECT_EQ(servis.prijave.key("113000101"), braced(evisitorID(ana)));
    EXPECT_EQ(servis.prijave.key("113000102"), braced(evisitorID(iva)));
    EXPECT_EQ(
        tekst(
            "SELECT count(*) FROM PoslovniPartneriKontakti WHERE eVisitorDatumVrijemePrijave IS NOT NULL AND "
            "ID IN (" +
            lit(ana) + ", " + lit(iva) + ")"),
        "2");
    // Ana's request as the service reads it.
    const QString anaID = servis.prijave.key("113000101");
    // The plain json type ignores the order of members here; the fake has already checked the
    // order before it stored the body.
    const auto j = nlohmann::json::parse(servis.tijela.value(anaID).toStdString());
    const std::string danDolaska = dolazak.date().toString("yyyyMMdd").toStdString();
    const std::string danOdlaska = dolazak.date().addDays(3).toString("yyyyMMdd").toStdString();
    // Values gost() does not set still have to be present: agency, e-mail and middle name as empty
    // strings, the hour of departure as 10:00. With an arrival on the 9th the stay runs to the
    // 12th, both dates written without separators.
    const nlohmann::json ocekivano = {{"ID", anaID.toStdString()},
                                      {"ArrivalOrganisation", "I"},
                                      {"TouristAgency", ""},
                                      {"Citizenship", "HRV"},
                                      {"CityOfBirth", "Osijek"},
                                      {"CityOfResidence", "Zagreb"},
                                      {"CountryOfBirth", "HRV"},
                                      {"CountryOfResidence", "HRV"},
                                      {"DateOfBirth", "19851123"},
                                      {"DocumentNumber", "113000101"},
                                      {"DocumentType", "OI"},
                                      {"Facility", "0012345"},
                                      {"ForeseenStayUntil", danOdlaska},
                                      {"Gender", "ženski"},
                                      {"OfferedServiceType", "Noćenje"},
                                      {"ResidenceAddress", "Ilica 12"},
                                      {"StayFrom", danDolaska},
                                      {"TimeEstimatedStayUntil", "10:00"},
                                      {"TimeStayFrom", "14:30"},
                                      {"TouristEmail", ""},
                                      {"TouristMiddleName", ""},
                                      {"TouristName", "Ana"},
                                      {"TouristSurname", "Horvat"},
                                      {"TTPaymentCategory", "14"}};
    EXPECT_EQ(j, ocekivano);
    // The list of guests missing at eVisitor is plain text, so a registered guest shows by the
    // absence of the surname.
    EXPECT_EQ(ProvjeraGostiKojiSuPrijavljeniANisuPrijavljeniNaEVisitor(*h.recepcioner, dolazak.date(),
                                                                       dolazak.date().addDays(3))
                  .contains("Horvat"),
              false);

    // Reloads the rows so that the overview holds the identifiers just stored before the same
    // guests are selected again.
    u->btnPrikazi->click();
    testsupport::SlikaProzora(*u, QStringLiteral("recepcija-evisitor-prijava.png"));
    // Both already registered: nothing is sent.
    oznaci(*u, TfrmRecepcijaUvid::tsPrijava, {ana, iva});
    // Queued before the click because the message box is modal and click() does not return until
    // it is answered.
    dijalozi.answer(QMessageBox::Ok, QStringLiteral("Turist je već prijavljen."));
    u->btnEVisitor->click();
    // Still the one sign-in of the first run, so the refusal comes before the service is contacted
    // at all.
    EXPECT_EQ(servis.broj("Resources/AspNetFormsAuth/Authentication/Login"), 1);

    // Ana leaves today at 09:15 (the check-out's routine), and the check-out page sends her check-out
    // on the worker run, which disables the overview until it ends.
    RedPrijave odjava = *UcitajPrijavu(*h.recepcioner, ana);
    // The actual departure; its day and time are what the request carries as CheckOutDate and
    // CheckOutTime.
    odjava[QStringLiteral("BoravakDoDatuma")] = QDateTime(QDate::currentDate(), QTime(9, 15));
    PripremiOdjavu(odjava, QDateTime(QDate::currentDate(), QTime(9, 15)));
    SpremiOdjavu(*h.recepcioner, odjava);
    // Changing the page alone renames the button; the rows still have to be loaded and selected
    // for it to act on.
    u->pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsOdjava);
    EXPECT_EQ(u->btnEVisitor->text(), "eVisitor odjava");
    u->btnPrikazi->click();
    oznaci(*u, TfrmRecepcijaUvid::tsOdjava, {ana});
    u->btnEVisitor->click();
    // The click returns while the worker is still running, so the overview must be found disabled
    // here.
    EXPECT_FALSE(u->isEnabled());
    // Serves events until the overview is enabled again, for at most 20 seconds. Without it the
    // worker's end could not reach the form, and the checks below would read the fake in the
    // middle of the run.
    ASSERT_TRUE(testsupport::posluzujDok([&] { return u->isEnabled(); }, 20000));
    ASSERT_EQ(servis.odjave, QStringList{anaID});
    // A copy kept in a local variable, because zahtjev points into it.
    const auto zadnji = servis.s.received();
    const FakeHttpsServer::Request* zahtjev = nullptr;
    for (const auto& r : zadnji)
        if (r.path.endsWith("CheckOutTourist/"))
            zahtjev = &r;
    ASSERT_NE(zahtjev, nullptr);
    // The whole object is compared, so a check-out carries these three members and no others.
    EXPECT_EQ(nlohmann::json::parse(zahtjev->body.toStdString()),
              (nlohmann::json{{"ID", anaID.toStdString()},
                              {"CheckOutDate", QDate::currentDate().toString("yyyyMMdd").toStdString()},
                              {"CheckOutTime", "09:15"}}));
    // One value proves both marks on the row: the hotel's own check-out gives 1, and the stored
    // time of the eVisitor check-out gives true.
    EXPECT_EQ(
        tekst("SELECT CAST(Odjavljen AS text) || ' ' || CAST(eVisitorDatumVrijemeOdjave IS NOT NULL AS text)"
              " FROM PoslovniPartneriKontakti WHERE ID = " +
              lit(ana)),
        "1 true");
}

TEST_F(EVisitor, ARefusalATimeOutOrAMalformedAnswerLeavesTheGuestForARetry) {
    const QDateTime dolazak(QDate::currentDate(), QTime(12, 5));
    // Pairs an answer of the service with the text it must lead to.
    struct Slucaj {
        LazniEVisitor::Odgovor odgovor;
        const char* poruka; // the start of what the receptionist reads
    };
    // Only the beginnings are compared, since the end of some messages, such as that of the
    // time-out, comes from the network layer. 65536 in the last one is the 64 * 1024 set below.
    const Slucaj slucajevi[] = {
        {LazniEVisitor::Odgovor::Greska400, "Objekt nije aktivan u sustavu eVisitor."},
        {LazniEVisitor::Odgovor::SistemskaGreska, "Sistemska greška: Timeout expired."},
        {LazniEVisitor::Odgovor::Greska500,
         "Došlo je do greške prilikom slanja zahtjeva (500): \r\nInternal Server Error"},
        {LazniEVisitor::Odgovor::Sporo, "Došlo je do greške prilikom slanja zahtjeva: \r\n"},
        {LazniEVisitor::Odgovor::Nevaljano, "<html>Servis je u održavanju</html>"},
        {LazniEVisitor::Odgovor::Nevaljano400,
         "Došlo je do greške prilikom prijave turista.\r\nOdgovor servisa nije "
         "ispravan JSON objekt"},
        {LazniEVisitor::Odgovor::Preveliko, "Došlo je do greške prilikom slanja zahtjeva: \r\nOdgovor "
                                            "poslužitelja 127.0.0.1 veći je od dopuštenih 65536 bajtova."},
    };
    // Well under the fake's 2500 ms, so the slow answer is given up on, yet ample for the others
    // on loopback.
    EVisitorReadTimeoutMs = 800;
    EVisitorNajveciOdgovor = 64 * 1024;
    int i = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        // Numbers run from 21400091 to 21400097. They must differ, because the retry of each round
        // registers its guest and a repeated number would be refused as already checked in.
        const QString isprava = QStringLiteral("2140009%1").arg(++i);
        // Guests of no share of the price, so their nights do not book the room.
        const QString kljuc = gost(h.soba101, "Petar", QStringLiteral("Kos%1").arg(i), isprava, dolazak, 0);
        auto u = uvid(TfrmRecepcijaUvid::tsPrijava, {kljuc});
        servis.sljedeci = s.odgovor;
        // Queued by the expected beginning, ahead of the click that raises the message.
        dijalozi.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        u->btnEVisitor->click();
        ASSERT_FALSE(dijalozi.shown().isEmpty());
        EXPECT_TRUE(dijalozi.lastText().startsWith(QString::fromUtf8(s.poruka)))
            << dijalozi.lastText().toStdString();
        // Unregistered and listed among the checked-in guests still missing at eVisitor.
        EXPECT_EQ(evisitorID(kljuc), "");
        EXPECT_TRUE(ProvjeraGostiKojiSuPrijavljeniANisuPrijavljeniNaEVisitor(*h.recepcioner, dolazak.date(),
                                                                             dolazak.date().addDays(1))
                        .contains(QStringLiteral("Kos%1").arg(i)));
        // The retry, once the service answers again, registers the guest.
        servis.sljedeci = LazniEVisitor::Odgovor::Uredno;
        // The rows are not reloaded: the failed attempt stored no identifier, so the loaded row
        // still counts as unregistered. No answer is queued either, as a success shows no message.
        oznaci(*u, TfrmRecepcijaUvid::tsPrijava, {kljuc});
        u->btnEVisitor->click();
        // The comparison shows that the row holds the identifier the service accepted.
        EXPECT_EQ(braced(evisitorID(kljuc)), servis.prijave.key(isprava));
        EXPECT_FALSE(evisitorID(kljuc).isEmpty());
        // Empties the list of messages; otherwise the next round's check that one was shown would
        // pass on this round's.
        dijalozi.clear();
    }
}

TEST_F(EVisitor, AGuestTheServiceAlreadyHoldsIsAdoptedNotRegisteredTwice) {
    const QDateTime dolazak(QDate::currentDate(), QTime(16, 0));
    const QString prvi = gost(h.soba101, "Luka", "Perić", "115000777", dolazak);
    // Called directly, without the overview: it takes the operation's name, a title and the
    // guests' keys, and returns the text for the receptionist, empty when all went well.
    EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "PrijavaTurista", "Prijava turista", {prvi}), "");
    const QString postojeci = servis.prijave.key("115000777");
    // The same guest checked in again at another desk: the service refuses him and names its check-in,
    // which the new row takes over instead of a second registration.
    const QString drugi = gost(h.soba102, "Luka", "Perić", "115000777", dolazak.addSecs(600));
    const QString odgovor =
        IzvrsiEVisitorOperaciju(*h.recepcioner, "PrijavaTurista", "Prijava turista", {drugi});
    // The refusal is still reported although the row has been completed, so a text returned here
    // does not mean the guest stayed unregistered.
    EXPECT_TRUE(odgovor.startsWith("Turist je već prijavljen u objektu.")) << odgovor.toStdString();
    EXPECT_EQ(servis.prijave.size(), 1);
    EXPECT_EQ(braced(evisitorID(drugi)), postojeci);
    // The day is the one named in the refusal's block, not the day of the run.
    EXPECT_EQ(tekst("SELECT to_char(eVisitorDatumVrijemePrijave, 'YYYY-MM-DD') FROM PoslovniPartneriKontakti "
                    "WHERE ID = " +
                    lit(drugi)),
              "2026-05-10");
    // A change of a registered check-in is sent with its stored identifier.
    h.recepcioner->Execute("UPDATE RecepcijaGosti SET MjestoPrebivalista = 'Rijeka' WHERE ID = " + lit(prvi));
    // A change goes through the same method of the service as a check-in, and the stored
    // identifier is what makes it a change. The three requests counted next are the first
    // check-in, the refused one and this change.
    EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "IzmjenaPrijaveTurista", "Izmjena", {prvi}), "");
    EXPECT_EQ(servis.broj("Rest/Htz/CheckInTourist/"), 3);
    EXPECT_EQ(nlohmann::json::parse(servis.tijela.value(postojeci).toStdString())["CityOfResidence"],
              "Rijeka");
    // A cancellation needs its reason.
    EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "PonistenjePrijaveTurista", "Poništenje", {prvi}),
              "Nedostaju podaci za poništenje prijave turista: \r\n" + QString(64, '-') +
                  "\r\n\r\n- Nedostaje razlog poništenja prijave turista.");
}

TEST_F(EVisitor, IncompleteGuestsAreRefusedBeforeSendingAndTheOthersStillGo) {
    const QDateTime dolazak(QDate::currentDate(), QTime(10, 30));
    const QString dobar = gost(h.soba101, "Marta", "Jurić", "116000001", dolazak);
    const QString los = gost(h.soba102, "Karl", "Bauer", "116000002", dolazak);
    // Karl's country written with two letters, no gender, and a stay booked to end on his arrival day.
    const QString dvoslovna = novi("INSERT INTO Drzave (Naziv, OznakaTroslovna) VALUES ('Testna zemlja " +
                                   h.jedinica.left(8) + "', 'DE')");
    // Setting the end of the stay to the arrival itself hits the boundary: equal is refused as
    // well as earlier.
    h.recepcioner->Execute("UPDATE RecepcijaGosti SET DrzavljanstvoID = " + lit(dvoslovna) +
                           ", Spol = NULL, SmjestajDoDatuma = BoravakOdDatuma WHERE ID = " + lit(los));
    // The good guest comes first and the incomplete one second; the single request counted below
    // belongs to the first.
    const QString odgovor =
        IzvrsiEVisitorOperaciju(*h.recepcioner, "PrijavaTurista", "Prijava turista", {dobar, los});
    const QString crte(64, '-');
    // All that one guest lacks is gathered into one text under a line of 64 dashes, with the
    // guest's name in the heading, so the receptionist can correct everything in one go.
    EXPECT_EQ(
        odgovor,
        "Nedostaju podaci za prijavu turista (Karl Bauer): \r\n" + crte +
            "\r\n\r\n- Nedostaje ili neispravno upisano državljanstvo (tro-slovna šifra države,ISO-oznaka)."
            "\r\n- Nedostaje spol (ženski/muški)."
            "\r\n- Upisano vrijeme odlaska je manje ili jednako od upisanog vremena dolaska.");
    EXPECT_EQ(servis.broj("Rest/Htz/CheckInTourist/"), 1);
    EXPECT_FALSE(evisitorID(dobar).isEmpty());
    EXPECT_EQ(evisitorID(los), "");
    // A check-out dated tomorrow and one of a guest never registered are refused without a request.
    db().Execute("UPDATE PoslovniPartneriKontakti SET BoravakDoDatuma = " +
                 lit(QDate::currentDate().addDays(1).toString("yyyy-MM-dd") + " 09:00") + " WHERE ID IN (" +
                 lit(dobar) + ", " + lit(los) + ")");
    // Each guest is refused for a different reason: the first is registered but leaves tomorrow,
    // the second has no identifier. The two texts follow each other with nothing between them,
    // which is why "datuma." and "Turist" touch.
    EXPECT_EQ(
        IzvrsiEVisitorOperaciju(*h.recepcioner, "OdjavaTurista", "Odjava turista", {dobar, los}),
        "Nedostaju podaci za odjavu turista: \r\n" + crte +
            "\r\n\r\n- Datum odjave turista ne smije biti veći od današnjeg datuma.Turist Karl Bauer nije "
            "prijavljen.");
    EXPECT_EQ(servis.broj("Rest/Htz/CheckOutTourist/"), 0);
}

TEST_F(EVisitor, TheSignInsOwnFailuresSendNoGuest) {
    const QString kljuc =
        gost(h.soba101, "Nina", "Babić", "118000001", QDateTime(QDate::currentDate(), QTime(13, 0)));
    // The first three members are the stored settings, then the body the fake gives to a correct
    // sign-in and the text expected back.
    struct Slucaj {
        const char *korisnik, *lozinka, *kljuc, *odgovorPrijave, *poruka;
        int prijava; // sign-in requests sent
    };
    // The table below holds bare pointers into these strings, so they have to live as long as it
    // does.
    const std::string lozinka = kLozinka.toStdString(), api = kKljuc.toStdString();
    // The second row lacks everything and gets the text about the key, so the key is checked
    // before the name and password. In the last two the credentials are right and the cookie is
    // set; they fail because only the bare lower-case true is accepted, not True and not a quoted
    // "true".
    const Slucaj slucajevi[] = {
        {"hotel.jadran", lozinka.c_str(), "", "true", "Nedostaje Api ključ.", 0},
        {"", "", "", "true", "Nedostaje Api ključ.", 0},
        {"hotel.jadran", "", api.c_str(), "true", "Nedostaje korisničko ime ili zaporka.", 0},
        {"hotel.jadran", "kriva", api.c_str(), "true", "Nije moguća autorizacija na servis.", 1},
        {"hotel.jadran", lozinka.c_str(), api.c_str(), "True", "Nije moguća autorizacija na servis.", 1},
        {"hotel.jadran", lozinka.c_str(), api.c_str(), "\"true\"", "Nije moguća autorizacija na servis.", 1},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        // Replacing the row is enough for the next operation to use the new credentials; nothing
        // has to be reopened.
        postavke(QString::fromUtf8(s.korisnik), QString::fromUtf8(s.lozinka), QString::fromUtf8(s.kljuc));
        servis.odgovorPrijave = QString::fromUtf8(s.odgovorPrijave);
        servis.s.clearReceived();
        EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "PrijavaTurista", "Prijava turista", {kljuc}),
                  QString::fromUtf8(s.poruka));
        // One request at most means that a failed sign-in is followed by neither a check-in nor a
        // sign-out.
        EXPECT_EQ(int(servis.s.received().size()), s.prijava);
        EXPECT_EQ(evisitorID(kljuc), "");
    }
    // The password and the key are scrambled at rest.
    EXPECT_EQ(tekst("SELECT count(*) FROM PostavkeAPI WHERE Naziv = 'eVisitor' AND (ApiLozinka LIKE '%" +
                    kLozinka + "%' OR WebApiKey LIKE '%" + kKljuc + "%')"),
              "0");
    // An empty list or an operation of its own only signs in and out.
    postavke(QStringLiteral("hotel.jadran"), kLozinka, kKljuc);
    // The loop ended on the quoted answer, which would fail this sign-in too.
    servis.odgovorPrijave = QStringLiteral("true");
    servis.s.clearReceived();
    EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "LoginLogout", "Login/Logout TEST", {}), "");
    // Exactly the sign-in and the sign-out.
    EXPECT_EQ(servis.s.received().size(), 2u);
    // A receptionist the administrator has not let use the credentials is told so, and nothing is sent.
    testsupport::connOwner().Execute("REVOKE welmo_tajne FROM " + Hotel::login_);
    servis.s.clearReceived();
    // The credentials are complete again at this point, so the missing role is the only thing that
    // can stop the guest.
    EXPECT_EQ(IzvrsiEVisitorOperaciju(*h.recepcioner, "PrijavaTurista", "Prijava turista", {kljuc}),
              rentl::PorukaBezPravaNaPristupnePodatke());
    EXPECT_TRUE(servis.s.received().empty());
    // Gives the role back to the login, which is a static member of Hotel and so not this test's
    // own.
    testsupport::connOwner().Execute("GRANT welmo_tajne TO " + Hotel::login_);
}

TEST_F(EVisitor, WithAutomaticRegistrationAConfirmedCheckInGoesToEVisitorAtOnce) {
    const QDate danas = QDate::currentDate();
    PodaciRezervacije p;
    p.PoslovnaJedinicaID = h.jedinica;
    p.PoslovniPartnerID = h.soba102;
    p.VrstaUslugeID = h.nocenje;
    p.DatumRezervacije = danas.addDays(-10);
    // Part of the room's key makes the name distinct; it is typed into the filter below to bring
    // up this one reservation.
    p.Rezervacija = QStringLiteral("EVA-") + h.soba102.left(8);
    p.OrganizacijskaJedinica = QStringLiteral("Matić Vesna");
    p.ImeIPrezime = QStringLiteral("Vesna Matić");
    p.Ime = QStringLiteral("Vesna");
    p.Prezime = QStringLiteral("Matić");
    // Two nights for one person at the full price: 2 times 80 gives the 160 set below.
    p.SmjestajOdDatuma = danas;
    p.SmjestajDoDatuma = danas.addDays(2);
    p.BrojOsoba = 1;
    p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
    p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("80"));
    p.Cijena = *rtl::Currency::parse(QStringLiteral("160"));
    const QString rez = SpremiRezervaciju(*h.recepcioner, p);
    // The administrator turns the automatic eVisitor check-in on in the general settings.
    ASSERT_EQ(opcePostavke({{"AutoeVisitorPrijava", true}}), "");

    TfrmRecepcijaUvid u(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
    u.RunCreate();
    u.show();
    QApplication::processEvents();
    u.rbSviDatumi->setChecked(true);
    u.edtRezervacija->setText(p.Rezervacija);
    u.btnPrikazi->click();
    // The button further down acts on the reservation shown, so the test stops here unless exactly
    // one was found.
    ASSERT_EQ(u.qRezervacije->RecordCount(), 1);
    // "Prijava" on the reservation: the receptionist completes the guest's identity and confirms.
    dijalozi.onShownDialog([&](QDialog& d) {
        // The cast is unchecked: the handler counts on the check-in dialog being the one shown to
        // it. It has to be installed before the click, because the dialog is modal and this code
        // runs while click() is still waiting.
        auto& f = static_cast<TDijalogBoravka&>(d);
        const auto polje = [&f](const char* s) { return f.Polje(QString::fromLatin1(s)); };
        // findText() gives -1 for an unknown text, and the check also rejects index 0, so a
        // missing entry is reported by field and text. A failed ASSERT inside a lambda leaves only
        // the lambda, not the test.
        const auto odaberi = [&](const char* s, const QString& t) {
            auto* cb = qobject_cast<QComboBox*>(polje(s));
            ASSERT_NE(cb, nullptr) << s;
            cb->setCurrentIndex(cb->findText(t));
            ASSERT_GE(cb->currentIndex(), 1) << s << " " << t.toStdString();
        };
        const auto upisi = [&](const char* s, const QString& t) {
            auto* e = qobject_cast<QLineEdit*>(polje(s));
            ASSERT_NE(e, nullptr) << s;
            e->setText(t);
            // setText() does not raise editingFinished, which comes with Enter or loss of focus,
            // so it is raised by hand for whatever listens to it.
            emit e->editingFinished();
        };
        auto* rodjen = qobject_cast<framework::TKWDateEdit*>(polje("DatumRodjenja"));
        rodjen->SetDate(QDate(1979, 8, 14));
        emit rodjen->editingFinished();
        for (const char* s : {"DrzavaRodjenjaID", "DrzavljanstvoID", "DrzavaPrebivalistaID"})
            odaberi(s, QStringLiteral("Hrvatska"));
        upisi("MjestoPrebivalista", QStringLiteral("Pula"));
        upisi("AdresaPrebivalista", QStringLiteral("Flanatička 3"));
        upisi("BrojOsobnogDokumenta", QStringLiteral("119555000"));
        odaberi("VrstaOsobnogDokumentaID", QStringLiteral("Osobna iskaznica (domaća)"));
        if (auto* spol = qobject_cast<QComboBox*>(polje("Spol")))
            spol->setCurrentIndex(spol->findText(QStringLiteral("Ž")));
        // Confirms from within the handler, which ends the dialog and lets the click on the
        // overview go on to the registration.
        f.btnPotvrdi->click();
    });
    u.btnPrijavaOdjava->click();
    bool najava = false;
    // Searches all the messages shown, since the notice need not be the last; the text has to
    // match to its trailing space.
    for (const auto& s : dijalozi.shown())
        najava |= s.text == QStringLiteral("Prijava na eVisitor... ");
    EXPECT_TRUE(najava);
    EXPECT_EQ(u.pcUnos->currentIndex(), int(TfrmRecepcijaUvid::tsPrijava));
    ASSERT_EQ(servis.prijave.size(), 1) << dijalozi.lastText().toStdString();
    // The key is that of the reservation: checking in keeps the row, so the identifier is found
    // under it.
    EXPECT_EQ(braced(evisitorID(rez)), servis.prijave.key("119555000"));
    // A general setting, so it is turned off again for whatever runs later.
    EXPECT_EQ(opcePostavke({{"AutoeVisitorPrijava", false}}), "");
}

TEST_F(EVisitor, TheGuestBookOpensTheClientsTestForm) {
    TfrmRecepcijaKnjigaGostiju knjiga(nullptr, QStringLiteral("Recepcija"), *h.recepcioner);
    knjiga.RunCreate();
    knjiga.btnEVisitor->click();
    // Found as a child of the guest book, which therefore owns the form and would delete it with
    // itself.
    auto* f = knjiga.findChild<TfrmApiEVisitor*>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "eVisitor");
    EXPECT_EQ(f->lblUIzradi->text(), "(U izradi...)");
    // Stops here on another number of buttons, so the loop below cannot pass on an empty list.
    ASSERT_EQ(f->testniGumbi.size(), 15);
    for (QPushButton* b : f->testniGumbi)
        EXPECT_FALSE(b->isVisible() || b->isEnabled()) << b->text().toStdString();
    f->btnZatvori->click();
    QApplication::processEvents();
    // processEvents() does not reliably carry out deleteLater(), so the deferred deletions are
    // sent explicitly; otherwise the closed form could still be found as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(knjiga.findChild<TfrmApiEVisitor*>(), nullptr);
}

TEST_F(EVisitor, ASignOutAnsweredWithAMalformedErrorKeepsTheRunsAnswer) {
    const QDateTime dolazak(QDate::currentDate(), QTime(12, 5));
    const QString kljuc = gost(h.soba101, "Marta", "Babić", "116000401", dolazak, 0);
    auto u = uvid(TfrmRecepcijaUvid::tsPrijava, {kljuc});
    servis.sljedeci = LazniEVisitor::Odgovor::Greska400;
    // Takes the place of the sign-out registered by the fake's constructor; the test relies on the
    // later handler for a path being the one used.
    servis.s.on("POST", kKorijen + "Resources/AspNetFormsAuth/Authentication/Logout",
                [](const auto&) { return FakeHttpsServer::Reply::json("<html>Bad Request</html>", 400); });
    // The receptionist reads the guest's refusal and the failed sign-out in one answer.
    dijalozi.answer(QMessageBox::Ok, "Objekt nije aktivan u sustavu eVisitor.");
    u->btnEVisitor->click();
    // A single message box: the failure of the sign-out is added to the guest's refusal and
    // neither replaces it nor opens a box of its own.
    ASSERT_EQ(dijalozi.shown().size(), 1);
    // The whole text is compared, so the guest's refusal must come first, with the sign-out's
    // failure and the raw body of its answer on the next line.
    EXPECT_EQ(
        dijalozi.lastText().toStdString(),
        "Objekt nije aktivan u sustavu eVisitor.\r\nGreška tijekom odjave: Odgovor servisa nije ispravan "
        "JSON objekt: <html>Bad Request</html>");
    EXPECT_EQ(evisitorID(kljuc), "");
}
