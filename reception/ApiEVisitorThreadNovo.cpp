/*
 * Carries out one eVisitor operation for a list of guests: sign in, at most one request per guest,
 * sign out. Izvrsi() keeps that order and moves gosti_ over the rows selected by
 * EVisitorUpitGostiju; the guest methods read the current row, fill a request object, check it and
 * send it as JSON through EVisitorZahtjev, which needs the cookies left by EVisitorLogin. Problems
 * travel mostly as returned text, where empty means nothing to report, and the texts of the guests
 * are joined into one answer. IzvrsiEVisitorOperaciju does all this on the calling thread.
 */
#include "reception/ApiEVisitorThreadNovo.h"

#include "framework/TfrmProgress.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "net/HttpCustom.h"
#include "net/PostavkeApi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/NetError.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/ApiRentlThread.h"
#include "reception/Rezervacije.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QUuid>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace reception {

namespace {

const QString kCrteEV = QString(64, QLatin1Char('-'));

using EvJson = nlohmann::ordered_json;

// The texts of a check-in pass through here and reach the service trimmed and in UTF-8; those of a
// check-out or a cancellation are converted without trimming.
std::string s(const QString& t) {
    return ObreziTekst(t).toStdString();
}

// Gives a member as text whatever its JSON type: a string without quotes, a missing or null member
// as empty, anything else in its JSON form, so the number 12 becomes "12". contains() has to come
// first, since operator[] on a const object requires the member to exist.
QString evTekst(const EvJson& o, const char* clan) {
    if (!o.contains(clan))
        return {};
    const EvJson& v = o[clan];
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return {};
    return QString::fromStdString(v.dump());
}

// The failure's own text: the sentence of a network failure, the message of a database error.
QString tekstGreske(const std::exception& e) {
    if (const auto* n = dynamic_cast<const netio::ENetError*>(&e))
        return n->message();
    return ado::messageOf(e);
}

// yyyymmdd read as a calendar day.
QDate dan(const QString& t) {
    // Text that is empty or names no real day, such as "20250230", gives an invalid date; the
    // checks ask isValid() before they compare.
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

// Reads the form in which the guest query writes its times; text that does not fit gives an
// invalid time, and the comparison that needs it is skipped.
QTime vrijeme(const QString& t) {
    return QTime::fromString(t, QStringLiteral("HH:mm"));
}

// The name=value pairs of the answer's Set-Cookie lines.
QList<QPair<QByteArray, QByteArray>> kolaciciOdgovora(const QList<QPair<QByteArray, QByteArray>>& zaglavlja) {
    QList<QPair<QByteArray, QByteArray>> k;
    for (const auto& [ime, vrijednost] : zaglavlja) {
        if (ime.compare("Set-Cookie", Qt::CaseInsensitive) != 0)
            continue;
        // The cookie itself stands before the first ';', and its attributes are dropped. "A=b=c;
        // path=/" gives the name A and the value "b=c", because only the first '=' divides.
        const QByteArray par = vrijednost.split(';').value(0).trimmed();
        const int jednako = par.indexOf('=');
        // Zero would be an empty name and -1 a part without '='; neither is sent back.
        if (jednako > 0)
            k.append({par.left(jednako), par.mid(jednako + 1)});
    }
    return k;
}

} // namespace

// Strips spaces and control characters, CR and LF among them, from both ends. For "\r\n Ana \t" od
// stops at 3 and do_ at 6, leaving "Ana"; a text of blanks alone ends with both equal and gives an
// empty one. The rest of the run relies on this to tell a blank message from a real one. Unlike
// QString::trimmed(), it keeps a no-break space.
QString ObreziTekst(const QString& tekst) {
    qsizetype od = 0, do_ = tekst.size();
    while (od < do_ && tekst.at(od).unicode() <= 0x20)
        ++od;
    while (do_ > od && tekst.at(do_ - 1).unicode() <= 0x20)
        --do_;
    return tekst.mid(od, do_ - od);
}

QByteArray ObjektUJSON(const TPrijavaTurista& o) {
    // ordered_json writes the members in the order they are assigned here, not sorted by name.
    EvJson j = EvJson::object();
    j["ID"] = s(o.ID);
    j["ArrivalOrganisation"] = s(o.ArrivalOrganisation);
    j["TouristAgency"] = s(o.TouristAgency);
    j["Citizenship"] = s(o.Citizenship);
    j["CityOfBirth"] = s(o.CityOfBirth);
    j["CityOfResidence"] = s(o.CityOfResidence);
    j["CountryOfBirth"] = s(o.CountryOfBirth);
    j["CountryOfResidence"] = s(o.CountryOfResidence);
    j["DateOfBirth"] = s(o.DateOfBirth);
    j["DocumentNumber"] = s(o.DocumentNumber);
    j["DocumentType"] = s(o.DocumentType);
    j["Facility"] = s(o.Facility);
    j["ForeseenStayUntil"] = s(o.ForeseenStayUntil);
    j["Gender"] = s(o.Gender);
    j["OfferedServiceType"] = s(o.OfferedServiceType);
    j["ResidenceAddress"] = s(o.ResidenceAddress);
    j["StayFrom"] = s(o.StayFrom);
    j["TimeEstimatedStayUntil"] = s(o.TimeEstimatedStayUntil);
    j["TimeStayFrom"] = s(o.TimeStayFrom);
    j["TouristEmail"] = s(o.TouristEmail);
    j["TouristMiddleName"] = s(o.TouristMiddleName);
    j["TouristName"] = s(o.TouristName);
    j["TouristSurname"] = s(o.TouristSurname);
    j["TTPaymentCategory"] = s(o.TTPaymentCategory);
    return QByteArray::fromStdString(j.dump());
}

QByteArray ObjektUJSON(const TOdjavaTurista& o) {
    EvJson j = EvJson::object();
    j["ID"] = o.ID.toStdString();
    j["CheckOutDate"] = o.CheckOutDate.toStdString();
    j["CheckOutTime"] = o.CheckOutTime.toStdString();
    return QByteArray::fromStdString(j.dump());
}

QByteArray ObjektUJSON(const TPonistenjePrijaveTurista& o) {
    EvJson j = EvJson::object();
    j["ID"] = o.ID.toStdString();
    j["Reason"] = o.Reason.toStdString();
    return QByteArray::fromStdString(j.dump());
}

// Returns the guests in the order of the keys: for A and B the text ends in CASE k.ID WHEN 'A'
// THEN 0 WHEN 'B' THEN 1 END. A key given twice does not repeat its row, and its first position
// counts. No keys give an empty text, since IN () is not valid SQL, and Izvrsi() then opens no
// query.
QString EVisitorUpitGostiju(const QStringList& kljucevi) {
    if (kljucevi.isEmpty())
        return {};
    QStringList popis, redoslijed;
    for (const QString& k : kljucevi) {
        popis << rtl::QuotedStr(k);
        redoslijed << QStringLiteral(" WHEN %1 THEN %2").arg(rtl::QuotedStr(k)).arg(redoslijed.size());
    }
    // Looks up a country's three-letter code by the given foreign key. A guest without that
    // country gets an empty text, which the length check in ProvjeriPodatkeTurista later reports.
    const auto drzava = [](const char* stupac, const char* alias) {
        return QStringLiteral(
                   "coalesce((SELECT d.OznakaTroslovna FROM Drzave d WHERE d.ID = k.%1), '') AS %2")
            .arg(QLatin1String(stupac), QLatin1String(alias));
    };
    // The identifier must stay NULL for a guest who is not checked in, as jeNull() decides by it;
    // in PostgreSQL '{' || NULL || '}' is NULL, so the braces do not hide that. The check-out time
    // is likewise left without coalesce. Dates leave as YYYYMMDD and times as HH24:MI, the forms
    // dan() and vrijeme() read. A missing end of stay becomes the present moment, and the LEFT
    // JOINs keep guests who lack an agency, document type or other linked row.
    return QStringLiteral(
               "SELECT k.ID AS PoslovniPartneriKontaktiID, '{' || upper(CAST(k.eVisitorID AS text)) || '}' "
               "AS IdentifikatorPrijaveTuristaID,"
               " k.eVisitorDatumVrijemePrijave, k.eVisitorDatumVrijemeOdjave,"
               " coalesce(k.Ime, '') AS Ime, coalesce(k.Prezime, '') AS Prezime, coalesce(k.SrednjeIme, '') "
               "AS SrednjeIme,"
               " coalesce(k.MjestoRodjenja, '') AS MjestoRodjenja, coalesce(k.MjestoPrebivalista, '') AS "
               "MjestoPrebivalista,"
               " coalesce(k.AdresaPrebivalista, '') AS AdresaPrebivalista,"
               " coalesce(to_char(k.DatumRodjenja, 'YYYYMMDD'), '') AS DatumRodjenja,"
               " coalesce(to_char(k.SmjestajDoDatuma, 'YYYYMMDD'), '') AS SmjestajDoDatuma,"
               " coalesce(to_char(k.BoravakOdDatuma, 'YYYYMMDD'), '') AS BoravakOdDatuma,"
               " to_char(coalesce(k.BoravakDoDatuma, localtimestamp), 'YYYYMMDD') AS BoravakDoDatuma,"
               " coalesce(to_char(k.BoravakOdDatuma, 'HH24:MI'), '') AS BoravakOdVrijeme,"
               " to_char(coalesce(k.BoravakDoDatuma, localtimestamp), 'HH24:MI') AS BoravakDoVrijeme,"
               " coalesce(k.EMail, '') AS TuristEMail, coalesce(k.BrojOsobnogDokumenta, '') AS BrojDokumenta,"
               " coalesce(k.RazlogPonistenjaPrijave, '') AS RazlogPonistenjaPrijave,"
               " CASE WHEN k.Spol = 'M' THEN 'muški' WHEN k.Spol = 'Ž' THEN 'ženski' ELSE '' END AS Spol,"
               " coalesce(o.CodeMI, '') AS TuristOrganizacijaDolaskaCodeMI,"
               " coalesce(o.Naziv, '') AS TuristOrganizacijaDolaskaNaziv,"
               " coalesce(a.PorezniBroj, '') AS TuristickaAgencijaPorezniBroj,"
               " coalesce(a.VatNumber, '') AS TuristickaAgencijaVATbroj, ") +
           drzava("DrzavljanstvoID", "DrzavljanstvoOznaka") + ", " +
           drzava("DrzavaRodjenjaID", "DrzavaRodenjaOznaka") + ", " +
           drzava("DrzavaPrebivalistaID", "DrzavaPrebivalista") +
           QStringLiteral(
               ", coalesce(s.eVisitorSifraObjekta, '') AS SifraObjekta,"
               " coalesce(kb.Oznaka, '') AS KategorijeBoravisnePristojbeOznaka,"
               " coalesce(pj.NazivEVisitorUsluge, '') AS VrstaPruzaneUsluge, coalesce(v.Oznaka, '') AS "
               "TipDokumenta"
               " FROM RecepcijaGosti k"
               " LEFT JOIN TuristOrganizacijaDolaska o ON o.ID = k.OrganizacijaDolaskaID"
               " LEFT JOIN TuristickeAgencije a ON a.ID = k.TuristickaAgencijaID"
               " LEFT JOIN VrsteOsobnihDokumenata v ON v.ID = k.VrstaOsobnogDokumentaID"
               " LEFT JOIN KategorijeBoravisnePristojbe kb ON kb.ID = k.KategorijaBoravisnePristojbeID"
               " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = k.PoslovnaJedinicaID"
               " LEFT JOIN PoslovniPartneri s ON s.ID = k.PoslovniPartnerID"
               " WHERE k.ID IN (\r\n") +
           popis.join(QStringLiteral(",\r\n")) + QStringLiteral(")\r\nORDER BY CASE k.ID") +
           redoslijed.join(QString()) + QStringLiteral(" END");
}

QString EVisitorGreskaIzOdgovora(const QByteArray& tijelo) {
    // With exceptions turned off, broken JSON gives a discarded value, which is no object either,
    // so the one test below covers both cases.
    const EvJson j = EvJson::parse(tijelo.constData(), tijelo.constData() + tijelo.size(), nullptr, false);
    if (!j.is_object())
        throw std::runtime_error(QStringLiteral("Odgovor servisa nije ispravan JSON objekt: %1")
                                     .arg(QString::fromUtf8(tijelo.left(200)))
                                     .toStdString());
    // The message meant for the user wins; the system's is used, with its prefix, only when that
    // one is blank. With neither, the result is empty, so an empty text from here does not prove
    // that the request was accepted.
    TGreska g{evTekst(j, "SystemMessage"), evTekst(j, "UserMessage")};
    if (!ObreziTekst(g.UserMessage).isEmpty())
        return ObreziTekst(g.UserMessage);
    if (!g.SystemMessage.isEmpty())
        return QStringLiteral("Sistemska greška: ") + g.SystemMessage;
    return {};
}

// The connection is held by reference and has to outlive the run. uDretvi is true for the worker's
// run and keeps SpremiPostojeciEVisitorID from sending its notice.
EVisitorRun::EVisitorRun(ado::TADOConnection& conn, QString operacija, QStringList kljucevi, bool uDretvi)
    : conn_(conn), operacija_(std::move(operacija)), kljucevi_(std::move(kljucevi)), uDretvi_(uDretvi) {}

EVisitorRun::~EVisitorRun() {
    // The guest query is created in Izvrsi() and owned here; it stays null, which delete accepts,
    // when the sign-in failed or no guests were asked for. Izvrsi() does not free an earlier
    // query, so one object serves one run.
    delete gosti_;
}

// Reads from the row gosti_ stands on, so it may be called only inside the loop of Izvrsi(), after
// the query has been opened.
QString EVisitorRun::polje(const char* ime) const {
    return gosti_->FieldByName(QString::fromLatin1(ime)).AsString();
}

bool EVisitorRun::jeNull(const char* ime) const {
    return gosti_->FieldByName(QString::fromLatin1(ime)).IsNull();
}

QString EVisitorRun::ime() const {
    return polje("Ime") + " " + polje("Prezime");
}

// The root address is joined without a separator, so the stored value must end in '/'. With root
// R/, "Login" gives R/Resources/AspNetFormsAuth/Authentication/Login and "CheckInTourist" gives
// R/Rest/Htz/CheckInTourist/. The setting is read again for each request, so a database error can
// surface from any of them.
QString EVisitorRun::EVisitorURL(const QString& operacija) {
    const QString root = conn_
                             .ExecuteScalar(QStringLiteral("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = "
                                                           "'eVisitor' LIMIT 1"))
                             .toString();
    if (operacija == QLatin1String("Login") || operacija == QLatin1String("Logout"))
        return root + QStringLiteral("Resources/AspNetFormsAuth/Authentication/") + operacija;
    if (operacija.isEmpty())
        return root + QStringLiteral("Rest/Htz/");
    return root + QStringLiteral("Rest/Htz/") + operacija + "/";
}

// Sends one request and returns either the answer's body or an error text, through the same
// string. Callers tell them apart by what they expect: "true" for the sign-in, an empty body for
// the others. status stays 0 when no answer came, which keeps a network failure from passing for a
// 200.
QString EVisitorRun::EVisitorZahtjev(const QByteArray& tijelo, const QString& operacija,
                                     const QByteArray& metoda, int& status) {
    status = 0;
    const bool prijava = operacija == QLatin1String("Login");
    // Every operation but the sign-in is authorised by the cookies. Without them nothing is sent,
    // and the same message comes back for each guest and for the sign-out.
    if (!prijava && kolacici_.isEmpty())
        return QStringLiteral("Ne postoje \"kolačići\" za autorizaciju.");
    const QString adresa = EVisitorURL(operacija);
    net::TCustomIdHTTP http;
    http.ReadTimeout = EVisitorReadTimeoutMs;
    http.MaxResponseBytes = EVisitorNajveciOdgovor;
    http.HandleRedirects = true;
    http.ContentType = "application/json";
    http.Accept = "application/json";
    http.AcceptCharset = "utf-8";
    if (!prijava) {
        QByteArrayList parovi;
        for (const auto& [ime, vrijednost] : std::as_const(kolacici_))
            parovi << ime + "=" + vrijednost;
        http.setHeader("Cookie", parovi.join("; "));
    }
    try {
        // A body goes out only with POST and PUT; for another method the given one is ignored.
        const bool sTijelom = metoda == "POST" || metoda == "PUT";
        const netio::HttpResponse r = http.Request(metoda, adresa, sTijelom ? tijelo : QByteArray());
        status = int(r.status);
        if (r.status < 200 || r.status >= 300) {
            // A 400 carries a JSON object with the reason. If its body is something else, a
            // std::runtime_error is thrown, which the catch below does not take, so it reaches the
            // caller.
            if (r.status == 400)
                return EVisitorGreskaIzOdgovora(r.body);
            return QStringLiteral("Došlo je do greške prilikom slanja zahtjeva (") +
                   QString::number(r.status) + "): " + kCRLF + QString::fromUtf8(r.body);
        }
        // The cookies are replaced before the body is judged; EVisitorLogin clears them again if
        // the body is not "true".
        if (prijava)
            kolacici_ = kolaciciOdgovora(r.headers);
        return QString::fromUtf8(r.body);
    } catch (const netio::ENetError& e) {
        return QStringLiteral("Došlo je do greške prilikom slanja zahtjeva: \r\n") + e.message();
    }
}

// Returns an empty text when signed in, otherwise the reason. Trouble in the request is turned
// into text, but a failure to read the settings row, other than a denied right, is thrown and ends
// the run before any guest is handled.
QString EVisitorRun::EVisitorLogin() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID, ApiKorisnickoIme, ApiLozinka, WebApiKey, TrajniKolacici FROM "
                                 "PostavkeAPI WHERE Naziv = 'eVisitor' LIMIT 1"));
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        // The stored credentials are read only by the users the administrator lets use them.
        if (e.sqlState() == QLatin1String("42501"))
            return rentl::PorukaBezPravaNaPristupnePodatke();
        throw;
    }
    QString korisnik, lozinka, kljuc;
    bool trajni = false;
    // With no settings row the three texts stay empty, and the missing key is what gets reported.
    if (!q.Eof()) {
        korisnik = ObreziTekst(q.FieldByName("ApiKorisnickoIme").AsString());
        lozinka = ObreziTekst(net::OtkrijTajnuApi(q.FieldByName("ApiLozinka").AsString()));
        kljuc = ObreziTekst(net::OtkrijTajnuApi(q.FieldByName("WebApiKey").AsString()));
        trajni = q.FieldByName("TrajniKolacici").AsBoolean();
    }
    if (kljuc.isEmpty())
        return QStringLiteral("Nedostaje Api ključ.");
    if (korisnik.isEmpty() || lozinka.isEmpty())
        return QStringLiteral("Nedostaje korisničko ime ili zaporka.");
    EvJson tijelo = EvJson::object();
    tijelo["UserName"] = korisnik.toStdString();
    tijelo["Password"] = lozinka.toStdString();
    tijelo["apikey"] = kljuc.toStdString();
    tijelo["PersistCookie"] = trajni;
    try {
        int status = 0;
        const QString odgovor = EVisitorZahtjev(QByteArray::fromStdString(tijelo.dump()),
                                                QStringLiteral("Login"), "POST", status);
        // A 2xx status is not enough: the body has to be exactly "true". Error texts returned by
        // EVisitorZahtjev fail the same comparison, so their details are replaced by this general
        // message.
        if (odgovor != QLatin1String("true")) {
            kolacici_.clear();
            return QStringLiteral("Nije moguća autorizacija na servis.");
        }
        return {};
    } catch (const std::exception& e) {
        // Reached when the request throws, as on a 400 whose body is no JSON object or a database
        // error while the address is read.
        kolacici_.clear();
        return QStringLiteral("Nije moguća autorizacija na servis.\r\n") + tekstGreske(e);
    }
}

QString EVisitorRun::EVisitorLogout() {
    int status = 0;
    const QString odgovor = EVisitorZahtjev({}, QStringLiteral("Logout"), "POST", status);
    // Cleared whatever the service answered. If the request throws, this line is not reached and
    // Izvrsi() does the clearing.
    kolacici_.clear();
    if (!odgovor.isEmpty())
        return QStringLiteral("Greška tijekom odjave: ") + odgovor;
    return {};
}

// Fills prijava_ from the current row. The object is shared by all guests of the run, so each
// member that ObjektUJSON sends has to be set here; one left out would carry the previous guest's
// value into the next request.
bool EVisitorRun::PopuniPrijavuTurista(const QString& identifikator) {
    TPrijavaTurista& p = prijava_;
    const auto t = [this](const char* ime) { return ObreziTekst(polje(ime)); };
    p.ID = ObreziTekst(identifikator);
    p.ArrivalOrganisation = t("TuristOrganizacijaDolaskaCodeMI");
    // The agency's tax number is preferred, and its VAT number stands in when that is blank.
    p.TouristAgency = t("TuristickaAgencijaPorezniBroj").isEmpty() ? t("TuristickaAgencijaVATbroj")
                                                                   : t("TuristickaAgencijaPorezniBroj");
    p.Citizenship = t("DrzavljanstvoOznaka");
    p.CityOfBirth = t("MjestoRodjenja");
    p.CityOfResidence = t("MjestoPrebivalista");
    p.CountryOfBirth = t("DrzavaRodenjaOznaka");
    p.CountryOfResidence = t("DrzavaPrebivalista");
    p.DateOfBirth = t("DatumRodjenja");
    p.DocumentNumber = t("BrojDokumenta");
    p.DocumentType = t("TipDokumenta");
    p.Facility = t("SifraObjekta");
    p.ForeseenStayUntil = t("SmjestajDoDatuma");
    p.Gender = t("Spol");
    p.OfferedServiceType = t("VrstaPruzaneUsluge");
    p.ResidenceAddress = t("AdresaPrebivalista");
    p.StayFrom = t("BoravakOdDatuma");
    // The guest query has no hour of departure, so the same one is sent for each guest.
    p.TimeEstimatedStayUntil = QStringLiteral("10:00");
    p.TimeStayFrom = t("BoravakOdVrijeme");
    p.TouristEmail = t("TuristEMail");
    p.TouristMiddleName = t("SrednjeIme");
    p.TouristName = t("Ime");
    p.TouristSurname = t("Prezime");
    p.TTPaymentCategory = t("KategorijeBoravisnePristojbeOznaka");
    return true;
}

// Checks the object that the caller has just filled and returns a heading with one line for each
// problem, or an empty text when there is none. All problems are gathered rather than the first
// alone, so the user can mend them in one go. Agency, place of birth, address, e-mail and middle
// name are not checked and may go out empty. A method name not handled here passes with an empty
// text.
QString EVisitorRun::ProvjeriPodatkeTurista(const QString& metoda) {
    QString linije;
    // Each line starts with its own line break, so linije stays empty exactly when no condition
    // held.
    const auto dodaj = [&linije](bool uvjet, const char* linija) {
        if (uvjet)
            linije += kCRLF + QString::fromUtf8(linija);
    };
    if (metoda == QLatin1String("CheckInTourist")) {
        const TPrijavaTurista& p = prijava_;
        dodaj(p.ID.isEmpty(), "- Nedostaje identifikator prijave turista (ID).");
        dodaj(p.ArrivalOrganisation.isEmpty(), "- Nedostaje šifra (MUP) organizacije dolaska.");
        // One length test catches both a missing code and a wrong one: "" and "HR" are reported,
        // "HRV" passes.
        dodaj(p.Citizenship.size() != 3,
              "- Nedostaje ili neispravno upisano državljanstvo (tro-slovna šifra države,ISO-oznaka).");
        dodaj(p.CityOfResidence.isEmpty(), "- Nedostaje naziv grada-naselja prebivališta.");
        dodaj(p.CountryOfBirth.size() != 3,
              "- Nedostaje ili neispravno upisana država rođenja (tro-slovna šifra države,ISO-oznaka).");
        dodaj(p.CountryOfResidence.size() != 3,
              "- Nedostaje ili neispravno upisana država prebivališta (tro-slovna šifra države,ISO-oznaka).");
        dodaj(p.DateOfBirth.isEmpty(), "- Nedostaje datum rođenja turista.");
        dodaj(p.DocumentNumber.isEmpty(), "- Nedostaje broj isprave kojom turist potvrđuje identitet.");
        dodaj(p.DocumentType.isEmpty(), "- Nedostaje šifra vrste isprave kojom turist potvrđuje identitet.");
        dodaj(p.Facility.isEmpty(), "- Nedostaje šifra objekta u koji se turist prijavljuje.");
        dodaj(p.ForeseenStayUntil.isEmpty(),
              "- Nedostaje datum do kojeg turist predviđa boraviti u objektu.");
        dodaj(p.Gender.isEmpty(), "- Nedostaje spol (ženski/muški).");
        dodaj(p.OfferedServiceType.isEmpty(), "- Nedostaje naziv vrste pružene usluge.");
        dodaj(p.StayFrom.isEmpty(), "- Nedostaje datum od kojeg turist boravi u objektu.");
        dodaj(p.TimeEstimatedStayUntil.isEmpty(),
              "- Nedostaje vrijeme do kojeg turist predviđa boraviti u objektu.");
        dodaj(p.TimeStayFrom.isEmpty(), "- Nedostaje vrijeme od kojeg turist boravi u objektu.");
        dodaj(p.TouristName.isEmpty(), "- Nedostaje ime turista.");
        dodaj(p.TouristSurname.isEmpty(), "- Nedostaje prezime turista.");
        dodaj(p.TTPaymentCategory.isEmpty(), "- Nedostaje šifra kategorije plaćanja boravišne pristojbe.");
        const QDate od = dan(p.StayFrom), do_ = dan(p.ForeseenStayUntil);
        // The two comparisons below need both dates; a missing date has already been reported
        // above and would otherwise bring a second, misleading line.
        const bool obaDatuma = od.isValid() && do_.isValid();
        dodaj(obaDatuma && od > do_, "- Upisan datum boravka do je manji od datuma boravka od.");
        const QTime vOd = vrijeme(p.TimeStayFrom), vDo = vrijeme(p.TimeEstimatedStayUntil);
        // The hours matter only for a stay that ends on the day it began. Arrival at 14:00 against
        // the fixed 10:00 is reported, arrival at 08:00 passes; with the end a day later neither
        // is.
        dodaj(obaDatuma && od == do_ && vOd.isValid() && vDo.isValid() && vDo <= vOd,
              "- Upisano vrijeme odlaska je manje ili jednako od upisanog vremena dolaska.");
        if (linije.isEmpty())
            return {};
        return QStringLiteral("\r\n\r\nNedostaju podaci za prijavu turista (") + p.TouristName + " " +
               p.TouristSurname + "): " + kCRLF + kCrteEV + kCRLF + linije;
    }
    if (metoda == QLatin1String("CheckOutTourist")) {
        const TOdjavaTurista& o = odjava_;
        dodaj(ObreziTekst(o.ID).isEmpty(), "- Nedostaje identifikator za odjavu turista (ID).");
        dodaj(o.CheckOutDate.isEmpty(), "- Nedostaje datum odjave turista.");
        dodaj(o.CheckOutTime.isEmpty(), "- Nedostaje vrijeme odjave turista.");
        // The start of the stay is not part of the check-out object, so it is read from the
        // current row, which must still be that of the same guest.
        const QDate odjava = dan(o.CheckOutDate), od = dan(polje("BoravakOdDatuma"));
        dodaj(odjava.isValid() && od.isValid() && odjava < od,
              "- Datum odjave je manji od datuma boravka od.");
        // An end of stay planned for tomorrow therefore blocks a check-out today until the date is
        // changed; today's date passes.
        dodaj(odjava.isValid() && odjava > QDate::currentDate(),
              "- Datum odjave turista ne smije biti veći od današnjeg datuma.");
        if (linije.isEmpty())
            return {};
        return QStringLiteral("\r\n\r\nNedostaju podaci za odjavu turista: \r\n"
                              "----------------------------------------------------------------\r\n") +
               linije;
    }
    if (metoda == QLatin1String("CancelTouristCheckIn")) {
        dodaj(ObreziTekst(ponistenje_.ID).isEmpty(), "- Nedostaje identifikator za odjavu turista (ID).");
        dodaj(ObreziTekst(ponistenje_.Reason).isEmpty(), "- Nedostaje razlog poništenja prijave turista.");
        if (linije.isEmpty())
            return {};
        return QStringLiteral("\r\n\r\nNedostaju podaci za poništenje prijave turista: \r\n"
                              "----------------------------------------------------------------\r\n") +
               linije;
    }
    return {};
}

// Checks the current guest in under a newly made identifier. The service is asked first and the
// identifier stored only after it accepts, so a refused request leaves no identifier of ours in
// the database.
QString EVisitorRun::PrijaviTurista() {
    const QString identifikator = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    PopuniPrijavuTurista(identifikator);
    const QString poruka =
        jeNull("IdentifikatorPrijaveTuristaID")
            ? ProvjeriPodatkeTurista(QStringLiteral("CheckInTourist"))
            : QStringLiteral("Turist ") + ime() + QStringLiteral(" je već prijavljen.") + kCRLF;
    if (!ObreziTekst(poruka).isEmpty())
        return poruka;
    int status = 0;
    QString odgovor =
        EVisitorZahtjev(ObjektUJSON(prijava_), QStringLiteral("CheckInTourist"), "POST", status);
    // Both conditions are needed: a 400 that names no message also gives an empty text, and an
    // answer with content is a refusal even when its status is 200.
    if (status == 200 && odgovor.isEmpty()) {
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(
                QStringLiteral("UPDATE PoslovniPartneriKontakti SET eVisitorID = CAST(:EVisitorID AS uuid),"
                               " eVisitorDatumVrijemePrijave = localtimestamp WHERE ID = CAST(:ID AS uuid)"));
            q.Parameters.ParamByName("EVisitorID").SetValue(identifikator);
            q.Parameters.ParamByName("ID").SetValue(polje("PoslovniPartneriKontaktiID"));
            q.ExecSQL();
        } catch (const std::exception& e) {
            // The check-in already stands at the service by now, so the user is told that only the
            // identifier was not stored.
            odgovor =
                QStringLiteral("Nije spremljen identifikator za prijavu turista. \r\n") + tekstGreske(e);
        }
        return odgovor;
    }
    // A refusal may name a check-in that the service already holds. Its identifier is taken over
    // where possible, while the refusal itself is still shown.
    if (!odgovor.isEmpty())
        odgovor += SpremiPostojeciEVisitorID(odgovor);
    return odgovor;
}

// Takes the identifier and date out of a refusal written in marked parts.
// "[[[text|||x|||y|||date|||id]]]" becomes "text#x#y#date#id", whose part 3 is the date and part 4
// the identifier. Returns text only when storing failed.
QString EVisitorRun::SpremiPostojeciEVisitorID(const QString& odbijanje) {
    QString t = odbijanje;
    t.remove(QStringLiteral("[[["));
    t.remove(QStringLiteral("]]]"));
    t.replace(QStringLiteral("|||"), QStringLiteral("#"));
    const QStringList dijelovi = t.split(QLatin1Char('#'));
    // value() gives an empty text when there are fewer parts, so an ordinary error message simply
    // has no identifier and goes on to the notice below.
    const QString identifikator = ObreziTekst(dijelovi.value(4));
    const QString datum = ObreziTekst(dijelovi.value(3));
    if (!identifikator.isEmpty()) {
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.CommandTimeout = 30;
            QString sql =
                QStringLiteral("UPDATE PoslovniPartneriKontakti SET eVisitorID = CAST(:EVisitorID AS uuid)");
            if (!datum.isEmpty()) {
                const QString d = shell::SQLDatumIzTeksta(datum);
                // A date that cannot be turned into SQL abandons the whole update: the exception
                // goes to the catch below, and the identifier is not stored without its date.
                if (d.isEmpty())
                    throw std::runtime_error("date");
                sql += QStringLiteral(", eVisitorDatumVrijemePrijave = ") + d;
            }
            // The last condition keeps an identifier that the row has received in the meantime
            // from being overwritten.
            q.SQL.SetText(sql + QStringLiteral(" WHERE ID = CAST(:ID AS uuid) AND eVisitorID IS NULL"));
            q.Parameters.ParamByName("EVisitorID").SetValue(identifikator);
            q.Parameters.ParamByName("ID").SetValue(polje("PoslovniPartneriKontaktiID"));
            q.ExecSQL();
        } catch (const std::exception&) {
            return kCRLF + QStringLiteral("Nije spremljen identifikator za prijavu turista.");
        }
        return {};
    }
    // Only a run on the calling thread sends this notice; the worker's run returns without it.
    if (!uDretvi_) {
        net::TParametriWebApi p;
        p.insert(QStringLiteral("Obavjest"),
                 QStringLiteral("[eVisitor] Greška (Nije spremljen eVisitorID): ") + odbijanje);
        try {
            net::PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"), &p);
        } catch (const std::exception&) {
            // The notice is a courtesy to the product's service; its failure changes nothing here.
        }
    }
    return {};
}

// A change is sent as another CheckInTourist that carries the identifier already held, where
// PrijaviTurista makes a new one. With a blank identifier nothing is sent. The same checks apply,
// so data that would stop a check-in also stops a change.
QString EVisitorRun::IzmijeniPrijavuTurista(const QString& identifikator) {
    if (ObreziTekst(identifikator).isEmpty())
        return {};
    PopuniPrijavuTurista(identifikator);
    const QString poruka = ProvjeriPodatkeTurista(QStringLiteral("CheckInTourist"));
    if (!ObreziTekst(poruka).isEmpty())
        return poruka;
    int status = 0;
    return EVisitorZahtjev(ObjektUJSON(prijava_), QStringLiteral("CheckInTourist"), "POST", status);
}

// Checks the current guest out and then records it in the guest's row. A guest never checked in,
// or already checked out, gets a message and no request.
QString EVisitorRun::OdjaviTurista() {
    // The braces fill the members by position: identifier, date, time. The query replaces a
    // missing end of stay with the present moment, so a guest without one is checked out as of
    // now.
    odjava_ = {polje("IdentifikatorPrijaveTuristaID"), polje("BoravakDoDatuma"), polje("BoravakDoVrijeme")};
    QString poruka;
    if (jeNull("IdentifikatorPrijaveTuristaID"))
        poruka = QStringLiteral("Turist ") + ime() + QStringLiteral(" nije prijavljen.") + kCRLF;
    else if (jeNull("eVisitorDatumVrijemeOdjave"))
        poruka = ProvjeriPodatkeTurista(QStringLiteral("CheckOutTourist"));
    else
        poruka = QStringLiteral("Turist ") + ime() + QStringLiteral(" je već odjavljen.") + kCRLF;
    if (!ObreziTekst(poruka).isEmpty())
        return poruka;
    int status = 0;
    QString odgovor =
        EVisitorZahtjev(ObjektUJSON(odjava_), QStringLiteral("CheckOutTourist"), "POST", status);
    if (odgovor.isEmpty()) {
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            // coalesce keeps an end of stay that was already entered and fills in the present
            // moment only where there was none.
            q.SQL.SetText(QStringLiteral(
                "UPDATE PoslovniPartneriKontakti SET eVisitorDatumVrijemeOdjave = localtimestamp, Odjavljen "
                "= 1,"
                " BoravakDoDatuma = coalesce(BoravakDoDatuma, localtimestamp) WHERE ID = CAST(:ID AS uuid)"));
            q.Parameters.ParamByName("ID").SetValue(polje("PoslovniPartneriKontaktiID"));
            q.ExecSQL();
        } catch (const std::exception& e) {
            // The service has already been asked at this point, so a failed update changes only
            // the answer shown and does not take the check-out back.
            odgovor =
                QStringLiteral("Nije spremljen identifikator za prijavu turista. \r\n") + tekstGreske(e);
        }
    }
    return odgovor;
}

// A cancellation needs both the identifier and the reason entered with the guest. NULL is tested
// first, so a guest who was never checked in gets that message instead of a list of missing data.
QString EVisitorRun::PonistiPrijavuTurista() {
    ponistenje_ = {polje("IdentifikatorPrijaveTuristaID"), polje("RazlogPonistenjaPrijave")};
    const QString poruka =
        jeNull("IdentifikatorPrijaveTuristaID")
            ? QStringLiteral("Turist ") + ime() + QStringLiteral(" nije prijavljen.") + kCRLF
            : ProvjeriPodatkeTurista(QStringLiteral("CancelTouristCheckIn"));
    if (!ObreziTekst(poruka).isEmpty())
        return poruka;
    int status = 0;
    return EVisitorZahtjev(ObjektUJSON(ponistenje_), QStringLiteral("CancelTouristCheckIn"), "POST", status);
}

// Runs the whole sequence and returns the joined messages. When the sign-in fails, its message is
// the answer and there is no sign-out, since no cookies are held.
QString EVisitorRun::Izvrsi() {
    QString odgovor = EVisitorLogin();
    if (!odgovor.isEmpty())
        return odgovor;
    static const QStringList operacije{
        QStringLiteral("PrijavaTurista"), QStringLiteral("IzmjenaPrijaveTurista"),
        QStringLiteral("OdjavaTurista"), QStringLiteral("PonistenjePrijaveTurista")};
    static const QStringList greske{
        QStringLiteral("Došlo je do greške prilikom prijave turista.\r\n"),
        QStringLiteral("Došlo je do greške prilikom izmjene prijave turista.\r\n"),
        QStringLiteral("Došlo je do greške prilikom odjave turista.\r\n"),
        QStringLiteral("Došlo je do greške prilikom poništenja prijave turista.\r\n")};
    // The position in the list ties three things together: the operation, its error heading in
    // greske and its case in the switch. "OdjavaTurista" is 2 in all of them, so a new operation
    // has to be added to each at the same place. An unknown operation gives -1 and the run only
    // signs in and out.
    const qsizetype vrsta = operacije.indexOf(operacija_);
    if (vrsta >= 0 && !kljucevi_.isEmpty()) {
        try {
            const QString upit = EVisitorUpitGostiju(kljucevi_);
            if (!upit.isEmpty()) {
                gosti_ = new ado::TADOQuery;
                gosti_->SetConnection(&conn_);
                gosti_->SQL.SetText(upit);
                gosti_->Open();
                for (; !gosti_->Eof(); gosti_->Next()) {
                    switch (vrsta) {
                    case 0:
                        // A guest who already has an identifier is passed over without a message;
                        // a change, below, passes over those who have none.
                        if (ObreziTekst(polje("IdentifikatorPrijaveTuristaID")).isEmpty())
                            odgovor += PrijaviTurista();
                        break;
                    case 1:
                        if (!ObreziTekst(polje("IdentifikatorPrijaveTuristaID")).isEmpty())
                            odgovor += IzmijeniPrijavuTurista(polje("IdentifikatorPrijaveTuristaID"));
                        break;
                    case 2:
                        odgovor += OdjaviTurista();
                        break;
                    default:
                        odgovor += PonistiPrijavuTurista();
                    }
                }
            }
        } catch (const std::exception& e) {
            // The try surrounds the loop, so an exception at the second of three guests leaves the
            // third unhandled. The messages gathered so far are kept, and the sign-out still
            // follows.
            odgovor += greske.at(vrsta) + tekstGreske(e);
        }
    }
    QString odjava;
    try {
        odjava = EVisitorLogout();
    } catch (const ado::EDatabaseError&) {
        throw; // the settings row could not be read: raised to the caller
    } catch (const std::runtime_error& e) {
        // The sign-out's error answer was no JSON object: a failed request, reported with the rest.
        kolacici_.clear();
        // The exception skipped the end of EVisitorLogout, so the cookies are dropped by hand
        // above and its usual heading is put in front here.
        odjava = QStringLiteral("Greška tijekom odjave: ") + tekstGreske(e);
    }
    // A run without problems thus returns a bare line break, not an empty text; both callers trim
    // the answer before they judge or pass it on.
    odgovor += kCRLF + odjava;
    return odgovor;
}

// Blocks the caller until the run is over. Exceptions that leave Izvrsi(), such as unreadable
// settings, pass on to the caller, and the progress form is closed on that path too.
QString IzvrsiEVisitorOperaciju(ado::TADOConnection& conn, const QString& operacija, const QString& poruka,
                                const QStringList& kljucevi) {
    EVisitorRun run(conn, operacija, kljucevi, false);
    std::unique_ptr<framework::TfrmProgressKruzni> progres;
    // Widgets need a QApplication; under a plain QCoreApplication the run goes on without a form.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progres = std::make_unique<framework::TfrmProgressKruzni>(QApplication::activeWindow());
        progres->setWindowTitle(QStringLiteral("e-Visitor API"));
        progres->labPoruka->setText(poruka);
        // Painted at once, because the run that follows holds this thread and a queued repaint
        // would have to wait for it.
        progres->repaint();
    }
    return ObreziTekst(run.Izvrsi());
}

} // namespace reception
