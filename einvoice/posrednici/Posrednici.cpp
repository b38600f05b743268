#include "einvoice/posrednici/Posrednici.h"

#include "einvoice/posrednici/KlijentPosrednika.h"
#include "funkcije/EMail.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "shell/KWFunctions.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <stdexcept>

namespace einvoice::posrednici {

namespace {

// The e-invoice columns of the current entity; the stored credentials only where the user
// may read them (empty otherwise, which the sender check then names).
struct PodaciSubjekta {
    QString oib, korisnik, lozinka, apiKljuc, apiID;
};

PodaciSubjekta podaciSubjekta() {
    PodaciSubjekta p;
    const QString ro = radnaOrganizacijaPosrednika();
    if (ro.isEmpty())
        return p;
    ado::TADOQuery q(nullptr, QStringLiteral("qPosrednikSubjekt"));
    q.SetConnection(&vezaPosrednika());
    q.SQL.SetText(QStringLiteral(
        "SELECT trim(PorezniBroj::text) AS OIB, parametarKorisnik_eRacun, parametarLozinka_eRacun,"
        " parametarWebApiKey_eRacun, parametarAPI_eRacunID FROM RetciZaKorisnika(NULL::RadneOrganizacije)"
        " WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(ro);
    q.Open();
    if (q.IsEmpty())
        return p;
    auto odsifriraj = [&](const char* polje) {
        const QString s = q.FieldByName(QLatin1String(polje)).AsString();
        return s.isEmpty() ? QString() : QString::fromLatin1(shell::SifrirajTekst(s.toLatin1()));
    };
    p.oib = q.FieldByName(QStringLiteral("OIB")).AsString();
    p.korisnik = q.FieldByName(QStringLiteral("parametarKorisnik_eRacun")).AsString();
    p.lozinka = odsifriraj("parametarLozinka_eRacun");
    p.apiKljuc = odsifriraj("parametarWebApiKey_eRacun");
    p.apiID = q.FieldByName(QStringLiteral("parametarAPI_eRacunID")).AsString();
    return p;
}

struct ApiPostavke {
    bool postoji = false;
    QString root;
    bool prikazi = false;
};

ApiPostavke apiPostavke(const QString& apiID) {
    ApiPostavke a;
    if (apiID.trimmed().isEmpty())
        return a;
    ado::TADOQuery q(nullptr, QStringLiteral("qPosrednikApi"));
    q.SetConnection(&vezaPosrednika());
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(ApiRootURL, '') AS ApiRootURL, coalesce(JsonPorukeIOdgovori, 0) AS "
                       "JsonPorukeIOdgovori FROM PostavkeAPI WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(apiID);
    q.Open();
    if (q.IsEmpty())
        return a;
    a.postoji = true;
    a.root = q.FieldByName(QStringLiteral("ApiRootURL")).AsString().trimmed();
    a.prikazi = q.FieldByName(QStringLiteral("JsonPorukeIOdgovori")).AsInteger() == 1;
    return a;
}

std::unique_ptr<KlijentPosrednika> klijentZa(const QString& posrednik) {
    if (posrednik == QLatin1String("Moj_eRacun"))
        return NapraviKlijentMojERacun();
    if (posrednik == QLatin1String("ePoslovanje"))
        return NapraviKlijentEPoslovanje();
    if (posrednik == QLatin1String("Dravik"))
        return NapraviKlijentDravik();
    return nullptr;
}

// The one dispatch pattern of the three entry points.
template <typename Poziv> QString posalji(Poziv poziv) {
    auto& k = kontekstPosrednika();
    if (!k.zahtjev)
        return {};
    auto klijent = klijentZa(k.posrednik.trimmed());
    if (!klijent)
        return {};
    QString tekst = kCRLF + klijent->Povezi(*k.zahtjev, k.apiRoot, k.prikaziJson);
    if (tekst.trimmed().isEmpty())
        tekst += kCRLF + poziv(*klijent);
    k.klijent = std::move(klijent);
    return tekst.trimmed();
}

const QHash<QString, QString>& dodatniStatusi() {
    static const QHash<QString, QString> t{
        {QStringLiteral("10"),
         QStringLiteral("Dokument je identificiran kao dokument koji je namijenjen drugom posredniku. ")},
        {QStringLiteral("15"),
         QStringLiteral("Dokument je uspješno dostavljen u sustav drugog posrednika. ")},
        {QStringLiteral("20"),
         QStringLiteral(
             "Dokument je pokušao biti poslan u sustav drugog posrednika, ali nije prošao na validaciji. ")},
        {QStringLiteral("30"),
         QStringLiteral("Dokument je pokušao biti poslan u sustav drugog posrednika, ali nije bila moguća "
                        "dostava zbog neodgovarajućeg pretinca kod drugog posrednika. ")},
        {QStringLiteral("40"),
         QStringLiteral("Dokument je pokušao biti poslan u sustav drugog posrednika, ali nije bila moguća "
                        "dostava zbog greške u Moj-eRačun sustavu. ")},
        {QStringLiteral("50"),
         QStringLiteral("Dokument je pokušao biti poslan u sustav drugog posrednika, ali nije bila moguća "
                        "dostava zbog greške u sustavu drugog posrednika. ")},
    };
    return t;
}

} // namespace

PostavkePosrednika& postavkePosrednika() {
    static PostavkePosrednika p;
    return p;
}

KontekstPosrednika& kontekstPosrednika() {
    static KontekstPosrednika k;
    return k;
}

ado::TADOConnection& vezaPosrednika() {
    if (!shell::dmMain)
        throw std::logic_error("eRačun: nema podatkovnog modula (dmMain)");
    return shell::dmMain->connMain;
}

QString radnaOrganizacijaPosrednika() {
    return shell::dmMain ? shell::dmMain->subjektText(QStringLiteral("ID")) : QString();
}

void izvrsiNaVeziPosrednika(const QString& sql, const QList<std::pair<QString, QVariant>>& parametri) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPosrednikIzvrsi"));
    q.SetConnection(&vezaPosrednika());
    q.SQL.SetText(sql);
    for (const auto& [naziv, vrijednost] : parametri)
        q.Parameters.ParamByName(naziv).SetValue(vrijednost);
    q.ExecSQL();
}

QString PosrednikPoAdresi(const QString& apiRootURL) {
    const QString a = apiRootURL.trimmed().toLower();
    if (a.contains(QLatin1String("dravik")))
        return QStringLiteral("Dravik");
    if (a.contains(QLatin1String("moj-eracun")))
        return QStringLiteral("Moj_eRacun");
    if (a.contains(QLatin1String("eposlovanje")))
        return QStringLiteral("ePoslovanje");
    const QString lokalno = postavkePosrednika().dravikLokalno.trimmed().toLower();
    if (!lokalno.isEmpty() && a.contains(lokalno))
        return QStringLiteral("Dravik");
    return {};
}

TERacun_SvaPoljaRequests VjerodajniceSubjekta() {
    const PodaciSubjekta s = podaciSubjekta();
    TERacun_SvaPoljaRequests z;
    z.FCompanyId = s.oib;
    z.FUsername = s.korisnik;
    z.FPassword = s.lozinka;
    z.FAuthorization = s.apiKljuc;
    z.FSoftwareId = QStringLiteral("Welmo-001");
    return z;
}

QString DohvatiNazivPosrednika() {
    const PodaciSubjekta s = podaciSubjekta();
    const ApiPostavke a = apiPostavke(s.apiID);
    return a.postoji ? PosrednikPoAdresi(a.root) : QString();
}

QString UcitajAPIPostavkePosrednika() {
    auto& k = kontekstPosrednika();
    k.apiRoot.clear();
    QString tekst;
    if (!k.zahtjev)
        k.zahtjev = std::make_unique<TERacun_SvaPoljaRequests>();
    auto& z = *k.zahtjev;
    z.FAuthorization.clear();
    z.FCompanyId.clear();
    z.FSoftwareId = QStringLiteral("Welmo-001");
    try {
        const PodaciSubjekta s = podaciSubjekta();
        z.FCompanyId = s.oib;
        z.FUsername = s.korisnik;
        z.FPassword = s.lozinka;
        z.FAuthorization = s.apiKljuc;
        const ApiPostavke a = apiPostavke(s.apiID);
        k.posrednik = a.postoji ? PosrednikPoAdresi(a.root) : QString();
        if (s.korisnik.trimmed().isEmpty())
            tekst += kCRLF + QStringLiteral("U radnim organizacijama nedostaje naziv korisnika za eRačun.");
        if (s.apiID.trimmed().isEmpty() || k.posrednik.isEmpty())
            tekst += kCRLF + QStringLiteral("U radnim organizacijama nije odabran informacijski posrednik.");
        if (!tekst.trimmed().isEmpty())
            return tekst.trimmed();
        k.prikaziJson = a.prikazi;
        k.apiRoot = a.root;
        if (k.posrednik == QLatin1String("Moj_eRacun")) {
            const QString root = a.root.toLower();
            bool produkcija = false;
            for (const QString& h : postavkePosrednika().mojERacunProdukcija)
                produkcija = produkcija || (!h.isEmpty() && root.contains(h.toLower()));
            if (produkcija)
                z.FSoftwareId = QStringLiteral("Welmo-001");
            else if (!postavkePosrednika().mojERacunDemo.isEmpty() &&
                     root.contains(postavkePosrednika().mojERacunDemo.toLower()))
                z.FSoftwareId = QStringLiteral("Test-001");
        }
    } catch (const std::exception& e) {
        tekst += kCRLF + QString::fromUtf8(e.what());
    }
    return tekst.trimmed();
}

QString ProvjeriPodatkePosiljatelja() {
    const auto& k = kontekstPosrednika();
    if (!k.zahtjev)
        return {};
    const auto& z = *k.zahtjev;
    QStringList r;
    if (z.FUsername.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje korisničko ime pošiljatelja. Provjerite API postavke. ");
    if (z.FPassword.trimmed().isEmpty() && z.FAuthorization.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje lozinka ili api-key pošiljatelja. Provjerite API postavke. ");
    if (z.FCompanyId.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje ID tvrtke pošiljatelja (OIB). ");
    if (z.FSoftwareId.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje ID poslovnog softvera (ERP). ");
    return r.join(kCRLF).trimmed();
}

QString UcitajPostavkePosrednika() {
    auto& k = kontekstPosrednika();
    k.prikaziJson = false;
    k.posrednik.clear();
    k.zahtjev = std::make_unique<TERacun_SvaPoljaRequests>();
    QString tekst;
    const QString api = UcitajAPIPostavkePosrednika();
    if (!api.trimmed().isEmpty())
        tekst += kCRLF + api;
    else {
        const QString posiljatelj = ProvjeriPodatkePosiljatelja();
        if (!posiljatelj.isEmpty())
            tekst += kCRLF + posiljatelj;
    }
    return tekst.trimmed();
}

void OslobodiPostavkePosrednika() {
    auto& k = kontekstPosrednika();
    k.zahtjev.reset();
    k.klijent.reset();
}

QString PosaljiNaredbuPosredniku(const TeRacunPoljaFilterRec& filter) {
    return posalji([&](KlijentPosrednika& c) { return c.PosaljiNaredbu(filter); });
}

QString DohvatiUlazniERacunKodPosrednika(const TeRacunInitData& podaci) {
    return posalji([&](KlijentPosrednika& c) { return c.DohvatiUlazniERacun(podaci); });
}

QString DohvatiIzlazniERacunKodPosrednika(const TeRacunInitData& podaci) {
    return posalji([&](KlijentPosrednika& c) { return c.DohvatiIzlazniERacun(podaci); });
}

QString OtvoriPrilogeERacuna(const nlohmann::ordered_json& odgovor) {
    if (!odgovor.is_object() || !odgovor.contains("attachments"))
        return QStringLiteral("eRačun nema priloga");
    // Saved, never opened: what would run as a program.
    static const QStringList kIzvrsni{"exe", "com", "bat", "cmd",      "msi",     "scr", "pif",
                                      "ps1", "vbs", "vbe", "js",       "jse",     "wsf", "wsh",
                                      "hta", "cpl", "jar", "sh",       "bash",    "py",  "pl",
                                      "rb",  "run", "bin", "appimage", "desktop", "lnk", "reg"};
    const QString mapa = shell::PutanjaPodataka() + QStringLiteral("izvjestaji/eRacuni_Prilozi/");
    for (const auto& prilog : odgovor["attachments"]) {
        if (!prilog.is_object())
            continue;
        QString ime = prilog.contains("FileName") && prilog["FileName"].is_string()
                          ? QString::fromStdString(prilog["FileName"].get<std::string>())
                          : QString();
        // Only the last component of the name, whichever separator the sender used.
        ime = ime.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
        if (ime.isEmpty() || ime == QLatin1String(".") || ime == QLatin1String(".."))
            continue;
        const QByteArray podaci = prilog.contains("FileData") && prilog["FileData"].is_string()
                                      ? QByteArray::fromStdString(prilog["FileData"].get<std::string>())
                                      : QByteArray();
        const QString putanja = mapa + ime;
        if (!funkcije::DekodirajBase64UDatoteku(putanja, podaci) || !QFileInfo::exists(putanja))
            continue;
        if (kIzvrsni.contains(QFileInfo(ime).suffix().toLower()))
            continue;
        if (postavkePosrednika().otvoriDatoteku)
            postavkePosrednika().otvoriDatoteku(putanja);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(putanja));
    }
    return {};
}

QString DohvatiOpisStatusaERacuna(const QString& kod, const QString& posrednik, const QString& polje) {
    QString naziv = posrednik.trimmed().isEmpty() ? DohvatiNazivPosrednika() : posrednik.trimmed();
    QString token = naziv;
    if (naziv == QLatin1String("Moj_eRacun"))
        token = QStringLiteral("moj-eracun");
    else if (naziv == QLatin1String("ePoslovanje"))
        token = QStringLiteral("eposlovanje");
    else if (naziv == QLatin1String("Dravik"))
        token = QStringLiteral("dravik");
    QString rezultat;
    if (!naziv.isEmpty() && !polje.isEmpty()) {
        ado::TADOQuery p(nullptr, QStringLiteral("qPosrednikNaziv"));
        p.SetConnection(&vezaPosrednika());
        p.SQL.SetText(QStringLiteral("SELECT ID FROM PosredniciZaERacune WHERE lower(Naziv::text) LIKE :t "
                                     "ORDER BY ID LIMIT 1"));
        p.Parameters.ParamByName(QStringLiteral("t"))
            .SetValue(QStringLiteral("%") + token.toLower() + QStringLiteral("%"));
        p.Open();
        if (!p.IsEmpty()) {
            ado::TADOQuery s(nullptr, QStringLiteral("qPosrednikStatus"));
            s.SetConnection(&vezaPosrednika());
            s.SQL.SetText(QStringLiteral("SELECT ID, Oznaka, Naziv FROM eStatusi "
                                         "WHERE eStatusOznakaPosrednika = :kod AND ePosrednikID = :p"));
            s.Parameters.ParamByName(QStringLiteral("kod")).SetValue(kod);
            s.Parameters.ParamByName(QStringLiteral("p"))
                .SetValue(p.FieldByName(QStringLiteral("ID")).AsString());
            s.Open();
            if (s.RecordCount() == 1 && s.FindField(polje))
                rezultat = s.FieldByName(polje).AsString();
        }
    }
    if (polje == QLatin1String("DodatniStatusDokumenta")) {
        if (kod == QLatin1String("0"))
            rezultat = QStringLiteral("- Nema dodatnog statusa.");
        else if (dodatniStatusi().contains(kod))
            rezultat = QStringLiteral("- [") + kod + QStringLiteral("] ") + dodatniStatusi().value(kod);
    }
    if (rezultat.isEmpty() && polje != QLatin1String("ID")) {
        if (!kod.isEmpty())
            rezultat = QStringLiteral("eStatus: ") + kod + QStringLiteral(" ");
        if (polje == QLatin1String("Naziv"))
            rezultat += kCRLF + QStringLiteral("Status nije pronađen u bazi. ");
    }
    return rezultat.trimmed();
}

} // namespace einvoice::posrednici
