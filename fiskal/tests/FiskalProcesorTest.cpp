// The worker thread against the fake fiscalization service over a real loopback socket.
#include "FiskalTestEnv.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/TFiskalizacija.h"
#include "testsupport/PosluzivanjeDogadaja.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <atomic>
#include <mutex>
#include <thread>
#include <zip.h>

using namespace fiskaltest;
using Fake = testsupport::FakeFiscalService;

namespace {

TRacunOsnova osnova() {
    TRacunOsnova r;
    r.Oib = pki().clientOib;
    r.USustPdv = true;
    r.DatVrijeme = QDateTime::currentDateTime().addSecs(-5);
    r.OznSlijed = "P";
    r.BrRac = {"15", "PJ1", "1"};
    r.Pdv = {{25, 100, 25}, {13, 10, 1.3}};
    r.PNP = {{3, 100, 3}};
    r.OstaliPor = {{"Porez na luksuzne proizvode", 10, 100, 10}};
    r.IznosOslobPdv = 5;
    r.IznosMarza = 2;
    r.IznosNePodlOpor = 1;
    r.Naknade = {{"Povratna naknada", 0.5}};
    r.IznosUkupno = 157.8;
    r.NacinPlac = "G";
    r.OibOper = "01234567890";
    return r;
}

TRacunZahtjev racun() {
    TRacunZahtjev z;
    static_cast<TRacunOsnova&>(z.Racun) = osnova();
    z.Racun.ParagonBrRac = "12/PJ1/1";
    z.Racun.SpecNamj = "Posebna namjena";
    z.Racun.OibPrimateljaRacuna = "98765432106";
    return z;
}

TNagradaZahtjev nagrada() {
    TNagradaZahtjev z;
    static_cast<TRacunOsnova&>(z.Racun) = osnova();
    z.Racun.IznosNagrade = 2.5;
    z.Racun.NacinPlacanjaNagrade = "K";
    return z;
}

TRacunZahtjevPNP pnp() {
    TRacunZahtjevPNP z;
    static_cast<TRacunOsnova&>(z.RacunPNP) = osnova();
    z.RacunPNP.ZastKod = "0123456789abcdef0123456789abcdef";
    z.RacunPNP.PromijenjeniNacinPlac = "K";
    return z;
}

TRacunZahtjevPPR ppr() {
    TRacunZahtjevPPR z;
    static_cast<TRacunOsnova&>(z.RacunPPR) = osnova();
    z.RacunPPR.ZastKod = "0123456789abcdef0123456789abcdef";
    z.RacunPPR.PromijenjeniNacinPlac = "G";
    z.RacunPPR.PromijenjeniOibPrim = "98765432106";
    return z;
}

TPrateciDokumentiZahtjev prateci() {
    TPrateciDokumentiZahtjev z;
    auto& d = z.PrateciDokument;
    d.Oib = pki().clientOib;
    d.DatVrijeme = QDateTime::currentDateTime().addSecs(-5);
    d.BrPratecegDokumenta = {"7", "PJ1", "2"};
    d.IznosUkupno = 99.99;
    return z;
}

TPoslovniProstorZahtjev prostor() {
    TPoslovniProstorZahtjev z;
    auto& p = z.PoslovniProstor;
    p.Oib = pki().clientOib;
    p.OznPoslProstora = "PJ1";
    p.AdresniPodatak = {"Ilica", "12", "A", "10000", "Zagreb", "Zagreb", {}};
    p.RadnoVrijeme = "Pon-Pet 08-16";
    p.DatumPocetkaPrimjene = QDate(2026, 1, 1);
    return z;
}

// What one run left behind.
struct Outcome {
    QString jir;
    std::vector<TGreska> greske;
    bool bezDsig = false;
    QString zki;
    QString transakcija;
    QString fileName;
    bool handlerCalled = false;
    bool handlerOnMain = false;
    std::vector<std::pair<Tstatus, Ttijekstatusa>> statuses;
    std::size_t statusesBeforeAnswer = 0;
    bool statusesOnMain = true;
    TZaglavlje zaglavlje;
};

QStringList codes(const std::vector<TGreska>& g) {
    QStringList out;
    for (const auto& e : g)
        out << e.SifraGreske.str();
    return out;
}

// Called on the main thread with every status as it is delivered.
using StatusHook = std::function<void(Tstatus, Ttijekstatusa)>;

template <typename Req>
Outcome runRequest(Env& env, const Req& req, bool skip = false, const StatusHook& hook = {}) {
    Outcome out;
    TFiskalProcesor* p = nullptr;
    if constexpr (std::is_same_v<Req, TPoslovniProstorZahtjev>)
        p = new TFiskalProcesor(env.kwf.get(), req);
    else
        p = new TFiskalProcesor(env.kwf.get(), req, skip);
    out.transakcija = p->Transakcija();
    out.fileName = p->XMLFileName();
    QThread* main = QThread::currentThread();
    p->PromjenaStatusa = [&out, main, &hook](TFiskalProcesor*, const QString&, Tstatus s, Ttijekstatusa t) {
        out.statuses.emplace_back(s, t);
        out.statusesOnMain = out.statusesOnMain && QThread::currentThread() == main;
        if (hook)
            hook(s, t);
    };
    auto take = [&out, main](auto& a) {
        out.handlerCalled = true;
        out.statusesBeforeAnswer = out.statuses.size();
        out.handlerOnMain = QThread::currentThread() == main;
        out.greske = a.Greske;
        out.zaglavlje = a.Zaglavlje;
    };
    p->RacunOdgovor = [&](TFiskalProcesor*, TRacunOdgovor& a) {
        take(a);
        out.jir = a.JIR;
        out.bezDsig = a.ZastKodBezDsig;
        out.zki = a.ZastKod;
    };
    p->NagradaOdgovor = [&](TFiskalProcesor*, TNagradaOdgovor& a) { take(a); };
    p->RacunOdgovorPNP = [&](TFiskalProcesor*, TRacunOdgovorPNP& a) { take(a); };
    p->RacunOdgovorPPR = [&](TFiskalProcesor*, TRacunOdgovorPPR& a) { take(a); };
    p->PrateciDokumentiOdgovor = [&](TFiskalProcesor*, TPrateciDokumentiOdgovor& a) {
        take(a);
        out.jir = a.JIR;
        out.zki = a.ZastKodPD;
        out.bezDsig = a.ZastKodBezDsig;
    };
    p->PoslovniProstorOdgovor = [&](TFiskalProcesor*, TPoslovniProstorOdgovor& a) { take(a); };
    runToEnd(p);
    return out;
}

bool contains(const std::vector<std::pair<Tstatus, Ttijekstatusa>>& v, Tstatus s, Ttijekstatusa t) {
    return std::find(v.begin(), v.end(), std::make_pair(s, t)) != v.end();
}

QString logText() {
    TKWF::LogFlush();
    return readFile(ProgramLog::fileName());
}

// True when another thread can take the engine's lock at once.
bool lockIsFree() {
    bool free = false;
    std::thread([&free] {
        free = FiskalnaKriticnaSekcija().try_lock();
        if (free)
            FiskalnaKriticnaSekcija().unlock();
    }).join();
    return free;
}

// Qt's warnings of every thread while it lives, passed on to the handler before it as well.
class UpozorenjaQt {
public:
    UpozorenjaQt() {
        trenutna = this;
        prije = qInstallMessageHandler(&UpozorenjaQt::primi);
    }
    ~UpozorenjaQt() {
        qInstallMessageHandler(prije);
        trenutna = nullptr;
    }
    UpozorenjaQt(const UpozorenjaQt&) = delete;
    UpozorenjaQt& operator=(const UpozorenjaQt&) = delete;
    QStringList sva() const {
        const std::lock_guard lock(m);
        return poruke;
    }

private:
    static void primi(QtMsgType tip, const QMessageLogContext& kontekst, const QString& poruka) {
        if (UpozorenjaQt* u = trenutna; u && tip == QtWarningMsg) {
            const std::lock_guard lock(u->m);
            u->poruke << poruka;
        }
        if (prije)
            prije(tip, kontekst, poruka);
    }
    static inline std::atomic<UpozorenjaQt*> trenutna = nullptr;
    static inline QtMessageHandler prije = nullptr;
    mutable std::mutex m;
    QStringList poruke;
};

} // namespace

class FiskalProcesor : public ::testing::Test {
protected:
    Fake fake;
    Env env;
    void SetUp() override { env.pointAt(fake); }
};

// Every request kind is built, signed, stored, validated by the service (against the
// official schema; the premises and accompanying-document requests, which the official
// v1.9 schema does not declare, against the fake's own schema of them), its signature
// checked, and the signed answer read and verified.
TEST_F(FiskalProcesor, EveryKindValidatesIsSignedAndAccepted) {
    struct Case {
        const char* element;
        std::function<Outcome()> run;
        bool jir;
    };
    const std::vector<Case> cases = {
        {"RacunZahtjev", [&] { return runRequest(env, racun()); }, true},
        {"NapojnicaZahtjev", [&] { return runRequest(env, nagrada()); }, false},
        {"PromijeniNacPlacZahtjev", [&] { return runRequest(env, pnp()); }, false},
        {"PromijeniPodatkeRacunaZahtjev", [&] { return runRequest(env, ppr()); }, false},
        {"PrateciDokumentiZahtjev", [&] { return runRequest(env, prateci()); }, true},
        {"PoslovniProstorZahtjev", [&] { return runRequest(env, prostor()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        fake.clearReceived();
        const Outcome r = c.run();
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].element, c.element);
        EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
        EXPECT_TRUE(got[0].signatureValid);
        EXPECT_TRUE(r.handlerCalled);
        EXPECT_TRUE(r.handlerOnMain);
        EXPECT_TRUE(r.greske.empty()) << codes(r.greske).join(',').toStdString();
        if (c.jir) {
            EXPECT_EQ(r.jir, got[0].jir);
            EXPECT_FALSE(r.jir.isEmpty());
            EXPECT_FALSE(r.bezDsig);
            EXPECT_EQ(r.zki.size(), 32);
        }
        const QString stored = readFile(env.kwf->Putanje().zahtjev_xml_dir + r.fileName);
        EXPECT_TRUE(stored.contains("SignatureValue")) << r.fileName.toStdString();
        EXPECT_EQ(stored.toUtf8(), got[0].body);
        EXPECT_FALSE(readFile(env.kwf->Putanje().odgovor_xml_dir + r.fileName).isEmpty());
        ASSERT_FALSE(r.statuses.empty());
        EXPECT_EQ(r.statuses.front(),
                  std::make_pair(Tstatus::stPocetakTransakcije, Ttijekstatusa::tsZapoceto));
        EXPECT_EQ(r.statuses.back(), std::make_pair(Tstatus::stKrajTransakcije, Ttijekstatusa::tsZavrseno));
    }
    EXPECT_EQ(env.kwf->BrojProcesa(), 0);
}

// Whatever goes wrong on the way, the receipt comes back without a JIR but with its
// protective code and stored request, the failure is logged, and sending it again later
// (subsequent fiscalization) succeeds.
TEST_F(FiskalProcesor, FailedExchangeLeavesReceiptReadyForSubsequentFiscalization) {
    struct Case {
        const char* name;
        Fake::Mode mode;
        int delay;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"late answer", Fake::Mode::Late, 1500, {"i612", "i500"}},
        {"dropped connection", Fake::Mode::Drop, 0, {"i612", "i500"}},
        {"service error", Fake::Mode::ServiceError, 0, {"s005", "i612"}},
        {"garbage", Fake::Mode::Garbage, 0, {"i612", "i611"}},
        {"other message id", Fake::Mode::WrongMessageId, 0, {"i612", "i611"}},
        {"unsigned answer", Fake::Mode::Unsigned, 0, {"i612", "i611"}},
        {"answer signed by a stranger", Fake::Mode::StrangerSigned, 0, {"i612", "i611"}},
    };
    env.pointAt(fake, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.setMode(c.mode, c.delay);
        const Outcome r = runRequest(env, racun());
        EXPECT_TRUE(r.jir.isEmpty());
        EXPECT_EQ(codes(r.greske), c.expected);
        EXPECT_EQ(r.zki.size(), 32);
        EXPECT_FALSE(readFile(env.kwf->Putanje().zahtjev_xml_dir + r.fileName).isEmpty());
        EXPECT_TRUE(logText().contains("TRN: " + r.transakcija + " NIJE FISKALIZIRANO, ZKI:" + r.zki));

        fake.setMode(Fake::Mode::Normal);
        TRacunZahtjev again = racun();
        again.Racun.NakDost = true;
        const Outcome later = runRequest(env, again);
        EXPECT_FALSE(later.jir.isEmpty());
        EXPECT_TRUE(later.greske.empty());
    }
}

// The statuses of an accepted receipt, in the order of its steps.
std::vector<std::pair<Tstatus, Ttijekstatusa>> acceptedReceiptStatuses() {
    using S = Tstatus;
    using T = Ttijekstatusa;
    return {
        {S::stPocetakTransakcije, T::tsZapoceto}, {S::stPocetakTransakcije, T::tsUtijeku},
        {S::stObradaZahtjeva, T::tsZapoceto},     {S::stObradaZahtjeva, T::tsUtijeku},
        {S::stObradaZahtjeva, T::tsZavrseno},     {S::stGeneriranjeXML, T::tsZapoceto},
        {S::stGeneriranjeXML, T::tsUtijeku},      {S::stGeneriranjeXML, T::tsZavrseno},
        {S::stPotpisivanje, T::tsZapoceto},       {S::stPotpisivanje, T::tsUtijeku},
        {S::stPotpisivanje, T::tsZavrseno},       {S::stSOAPrequest, T::tsZapoceto},
        {S::stSOAPrequest, T::tsZavrseno},        {S::stGeneriranjeXML, T::tsZapoceto},
        {S::stGeneriranjeXML, T::tsUtijeku},      {S::stGeneriranjeXML, T::tsZavrseno},
        {S::stObradaIzlaza, T::tsZapoceto},       {S::stObradaIzlaza, T::tsUtijeku},
        {S::stObradaIzlaza, T::tsZavrseno},       {S::stKrajTransakcije, T::tsZavrseno},
    };
}

// Every status of an accepted receipt reaches the main thread once, in the order of the
// steps, and the answer comes after the statuses of the steps before it.
TEST_F(FiskalProcesor, StatusesOfAReceiptArriveOnTheMainThreadInOrderBeforeTheAnswer) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Outcome r = runRequest(env, racun());
        EXPECT_FALSE(r.jir.isEmpty());
        EXPECT_EQ(r.statuses, acceptedReceiptStatuses());
        EXPECT_TRUE(r.statusesOnMain);
        EXPECT_EQ(r.statusesBeforeAnswer, 18u);
    }
}

// The main thread kept busy in one report while the worker goes on, or serving other events
// there in a loop of its own (as a message box shown from a status handler does): the reports
// the worker queued meanwhile come out once each and in order, the answer after the statuses
// before it, and the end of the transaction last, while the worker still waits for it (it has
// not yet let go of the settings object).
TEST_F(FiskalProcesor, ReportsQueuedWhileTheMainThreadIsBusyArriveOnceInOrderAndNoneAfterTheEnd) {
    struct Case {
        const char* name;
        std::pair<Tstatus, Ttijekstatusa> heldIn;
        std::function<bool()> workerWentOn;
        bool ownEventLoop;
    };
    std::size_t posted = 0;
    const Case cases[] = {
        {"held in the first status until the request is posted",
         {Tstatus::stPocetakTransakcije, Ttijekstatusa::tsZapoceto},
         [&] { return fake.received().size() > posted; },
         false},
        {"held in the last step's status until the worker has counted itself out",
         {Tstatus::stObradaIzlaza, Ttijekstatusa::tsZavrseno},
         [&] { return env.kwf->BrojProcesa() == 0; },
         false},
        {"serving events in the first status until the request is posted",
         {Tstatus::stPocetakTransakcije, Ttijekstatusa::tsZapoceto},
         [&] { return fake.received().size() > posted; },
         true},
        {"serving events in the last step's status until the worker has counted itself out",
         {Tstatus::stObradaIzlaza, Ttijekstatusa::tsZavrseno},
         [&] { return env.kwf->BrojProcesa() == 0; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posted = fake.received().size();
        const int users = env.kwf->BrojKorisnika();
        bool held = false;
        int usersAtEnd = -1;
        const Outcome r = runRequest(env, racun(), false, [&](Tstatus s, Ttijekstatusa t) {
            if (std::make_pair(s, t) == c.heldIn && !held) {
                if (c.ownEventLoop) {
                    held = testsupport::posluzujDok(c.workerWentOn, 10000);
                } else {
                    QElapsedTimer limit;
                    limit.start();
                    while (!c.workerWentOn() && limit.elapsed() < 10000)
                        std::this_thread::yield();
                    held = c.workerWentOn();
                }
            }
            if (s == Tstatus::stKrajTransakcije)
                usersAtEnd = env.kwf->BrojKorisnika();
        });
        EXPECT_TRUE(held);
        EXPECT_FALSE(r.jir.isEmpty());
        EXPECT_EQ(r.statuses, acceptedReceiptStatuses());
        EXPECT_EQ(r.statusesBeforeAnswer, 18u);
        EXPECT_EQ(usersAtEnd, users + 1);
        EXPECT_EQ(env.kwf->BrojKorisnika(), users);
    }
}

TEST_F(FiskalProcesor, ServiceErrorWithJirCountsAsFiscalized) {
    fake.setMode(Fake::Mode::ServiceErrorWithJir);
    const Outcome r = runRequest(env, racun());
    EXPECT_FALSE(r.jir.isEmpty());
    EXPECT_EQ(codes(r.greske), QStringList{"s005"});
}

TEST_F(FiskalProcesor, WrongCertificatePasswordGivesCodeWithoutSignatureAndNoPost) {
    TCertifikat c = env.kwf->Certifikat();
    c.cert_password = "kriva";
    env.kwf->PostaviParametreCertifikata(c);
    const TRacunZahtjev z = racun();
    const Outcome r = runRequest(env, z);
    EXPECT_TRUE(r.bezDsig);
    const QString ulaz =
        TFiskalizacija::ZastitniKodUlaz(z.Racun.Oib, z.Racun.DatVrijeme, "15", "PJ1", "1", 157.8);
    EXPECT_EQ(r.zki,
              QString::fromLatin1(QCryptographicHash::hash(ulaz.toUtf8(), QCryptographicHash::Md5).toHex()));
    EXPECT_TRUE(contains(r.statuses, Tstatus::stPotpisivanje, Ttijekstatusa::tsOdbaceno));
    EXPECT_TRUE(contains(r.statuses, Tstatus::stPotpisivanje, Ttijekstatusa::tsGreska));
    EXPECT_EQ(codes(r.greske), (QStringList{"i612", "i400"}));
    EXPECT_TRUE(r.greske[1].PorukaGreske.startsWith(
        "Digitalni potpis XML-a. Digitalni potpis: PKCS12_parse neuspio"));
    EXPECT_TRUE(fake.received().empty());
    EXPECT_TRUE(logText().contains("<ZAŠTITNI KOD> ZK izrađen bez potpisa! Transakcija " + r.transakcija));
}

// A code the caller has already made and stored goes out as it stands: the worker does not
// sign its input a second time. The codes below are no signature's digest, so a recomputed
// code would differ; the request itself is still signed and accepted.
TEST_F(FiskalProcesor, CodeMadeByTheCallerIsSentAsItStands) {
    struct Case {
        const char* name;
        bool prateci;
        bool madeWithoutSignature;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"receipt, signed code", false, false, "00112233445566778899aabbccddeeff"},
        {"receipt, code made without signature", false, true, "ffeeddccbbaa99887766554433221100"},
        {"accompanying document, signed code", true, false, "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        Outcome r;
        if (c.prateci) {
            TPrateciDokumentiZahtjev z = prateci();
            z.PrateciDokument.ZastKodPD = c.code;
            z.PrateciDokument.ZastKodIzracunat = true;
            z.PrateciDokument.ZastKodIzracunatBezPotpisa = c.madeWithoutSignature;
            r = runRequest(env, z);
        } else {
            TRacunZahtjev z = racun();
            z.Racun.ZastKod = c.code;
            z.Racun.ZastKodIzracunat = true;
            z.Racun.ZastKodIzracunatBezPotpisa = c.madeWithoutSignature;
            r = runRequest(env, z);
        }
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        const QByteArray element = c.prateci ? "ZastKodPD" : "ZastKod";
        EXPECT_TRUE(got[0].body.contains("<tns:" + element + ">" + c.code + "</tns:" + element + ">"));
        EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
        EXPECT_TRUE(got[0].signatureValid);
        EXPECT_EQ(r.zki, QString::fromLatin1(c.code));
        EXPECT_EQ(r.bezDsig, c.madeWithoutSignature);
        EXPECT_FALSE(r.jir.isEmpty());
        // A code made without a signature although one was asked for is reported as before.
        EXPECT_EQ(contains(r.statuses, Tstatus::stPotpisivanje, Ttijekstatusa::tsOdbaceno),
                  c.madeWithoutSignature);
        EXPECT_EQ(logText().contains("<ZAŠTITNI KOD> ZK izrađen bez potpisa! Transakcija " + r.transakcija),
                  c.madeWithoutSignature);
    }
}

TEST_F(FiskalProcesor, UnreachableServiceGivesPostErrorAndNoAnswerFile) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int closedPort = probe.serverPort();
    probe.close();
    env.kwf->SOAPParametri().Port = closedPort;
    const Outcome r = runRequest(env, racun());
    EXPECT_EQ(codes(r.greske), (QStringList{"i612", "i500"}));
    EXPECT_TRUE(r.greske[1].PorukaGreske.startsWith("CIS SOAP: "));
    EXPECT_FALSE(QFile::exists(env.kwf->Putanje().odgovor_xml_dir + r.fileName));
    EXPECT_FALSE(contains(r.statuses, Tstatus::stGeneriranjeXML, Ttijekstatusa::tsGreska));

    const Outcome pp = runRequest(env, prostor());
    EXPECT_EQ(codes(pp.greske), QStringList{"500"});
}

// The service's authority file is read again when a new connection is made: once a wrong
// file has been put right in the same place, the next receipt goes through without a restart.
TEST_F(FiskalProcesor, AuthorityFilePutRightInPlaceServesTheNextReceipt) {
    const QString ca = env.path("cis-ca.pem");
    ASSERT_TRUE(QFile::copy(pki().clientCaPem, ca));
    env.kwf->SOAPParametri().CAFile = ca;
    const Outcome refused = runRequest(env, racun());
    EXPECT_TRUE(refused.jir.isEmpty());
    EXPECT_EQ(codes(refused.greske), (QStringList{"i612", "i500"}));
    EXPECT_TRUE(fake.received().empty());

    ASSERT_TRUE(QFile::remove(ca));
    ASSERT_TRUE(QFile::copy(pki().serviceCaPem, ca));
    TRacunZahtjev again = racun();
    again.Racun.NakDost = true;
    const Outcome later = runRequest(env, again);
    EXPECT_FALSE(later.jir.isEmpty());
    EXPECT_TRUE(later.greske.empty()) << codes(later.greske).join(',').toStdString();
    EXPECT_EQ(fake.received().size(), 1u);
}

// Receipts of several tills at once, more of them than transfer handles are kept: each
// worker posts its own request and reads the answer to it, and later receipts still go.
TEST_F(FiskalProcesor, ReceiptsPostedAtOnceEachGetTheAnswerToTheirOwnRequest) {
    constexpr int kRacuna = 6;
    for (int runda = 0; runda < 2; ++runda) {
        SCOPED_TRACE(runda);
        fake.clearReceived();
        std::vector<QString> jir(kRacuna);
        int gotovih = 0;
        for (int i = 0; i < kRacuna; ++i) {
            TRacunZahtjev z = racun();
            z.Racun.BrRac.BrOznRac = QString::number(100 * runda + i + 1);
            auto* p = new TFiskalProcesor(env.kwf.get(), z, false);
            p->RacunOdgovor = [&jir, i](TFiskalProcesor*, TRacunOdgovor& a) { jir[i] = a.JIR; };
            QObject::connect(p, &QObject::destroyed, [&gotovih] { ++gotovih; });
            p->start();
        }
        testsupport::posluzujDok(
            [&gotovih] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return gotovih == kRacuna;
            },
            20000);
        ASSERT_EQ(gotovih, kRacuna);
        const auto got = fake.received();
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kRacuna));
        for (int i = 0; i < kRacuna; ++i) {
            SCOPED_TRACE(i);
            const QByteArray broj =
                "<tns:BrOznRac>" + QByteArray::number(100 * runda + i + 1) + "</tns:BrOznRac>";
            const auto poslan = std::find_if(
                got.begin(), got.end(), [&broj](const Fake::Received& r) { return r.body.contains(broj); });
            ASSERT_NE(poslan, got.end());
            EXPECT_FALSE(jir[i].isEmpty());
            EXPECT_EQ(jir[i], poslan->jir);
        }
    }
    EXPECT_EQ(env.kwf->BrojProcesa(), 0);
}

// Receipts one after another run on one worker thread, kept from one to the next; stopped,
// the kept threads leave none behind, and the next receipt starts one again.
TEST_F(FiskalProcesor, ReceiptsOneAfterAnotherShareOneKeptThread) {
    TFiskalProcesor::ZaustaviNiti();
    ASSERT_EQ(TFiskalProcesor::BrojNiti(), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TRacunZahtjev z = racun();
        z.Racun.BrRac.BrOznRac = QString::number(200 + i);
        EXPECT_FALSE(runRequest(env, z).jir.isEmpty());
        EXPECT_EQ(TFiskalProcesor::BrojNiti(), 1);
    }
    TFiskalProcesor::ZaustaviNiti();
    EXPECT_EQ(TFiskalProcesor::BrojNiti(), 0);
    EXPECT_FALSE(runRequest(env, racun()).jir.isEmpty());
    EXPECT_EQ(TFiskalProcesor::BrojNiti(), 1);
    EXPECT_EQ(env.kwf->BrojProcesa(), 0);
}

// Stopping the kept threads while a receipt waits for the service lets it end: its answer and
// its end are delivered on the main thread (which the worker waits for) before the threads go.
TEST_F(FiskalProcesor, StoppingTheThreadsLetsARunningReceiptDeliverItsAnswer) {
    fake.setMode(Fake::Mode::Late, 400);
    auto* p = new TFiskalProcesor(env.kwf.get(), racun(), false);
    QString jir;
    bool kraj = false;
    p->RacunOdgovor = [&jir](TFiskalProcesor*, TRacunOdgovor& a) { jir = a.JIR; };
    p->PromjenaStatusa = [&kraj](TFiskalProcesor*, const QString&, Tstatus s, Ttijekstatusa) {
        kraj = kraj || s == Tstatus::stKrajTransakcije;
    };
    QPointer<TFiskalProcesor> worker(p);
    p->start();
    EXPECT_TRUE(p->isRunning());
    TFiskalProcesor::ZaustaviNiti();
    EXPECT_EQ(TFiskalProcesor::BrojNiti(), 0);
    EXPECT_FALSE(jir.isEmpty());
    EXPECT_TRUE(kraj);
    ASSERT_TRUE(worker);
    EXPECT_TRUE(worker->isFinished());
    EXPECT_FALSE(worker->isRunning());
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(worker);
    EXPECT_EQ(env.kwf->BrojProcesa(), 0);
}

TEST_F(FiskalProcesor, SkipFlagStoresSignedRequestAndPostsNothing) {
    const Outcome r = runRequest(env, racun(), true);
    EXPECT_TRUE(fake.received().empty());
    EXPECT_TRUE(readFile(env.kwf->Putanje().zahtjev_xml_dir + r.fileName).contains("SignatureValue"));
    ASSERT_EQ(codes(r.greske), QStringList{"i612"});
    EXPECT_EQ(r.greske[0].PorukaGreske, "Račun nije fiskaliziran");
}

TEST_F(FiskalProcesor, TerminatedBeforeStartReportsNothing) {
    auto* p = new TFiskalProcesor(env.kwf.get(), racun(), false);
    bool called = false;
    p->PromjenaStatusa = [&](TFiskalProcesor*, const QString&, Tstatus, Ttijekstatusa) { called = true; };
    p->RacunOdgovor = [&](TFiskalProcesor*, TRacunOdgovor&) { called = true; };
    EXPECT_EQ(env.kwf->BrojProcesa(), 1);
    p->Terminate();
    runToEnd(p);
    EXPECT_FALSE(called);
    EXPECT_TRUE(fake.received().empty());
    EXPECT_EQ(env.kwf->BrojProcesa(), 0);
}

TEST_F(FiskalProcesor, TestModeUsesTestCertificateOwnerAndTransactionNames) {
    env.kwf->TestCertifikat.oib = "12345678903";
    env.kwf->setTESTmod(true);
    const Outcome r = runRequest(env, racun());
    EXPECT_TRUE(r.transakcija.startsWith("TEST-rnPJ1-1-15"));
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].body.contains("<tns:Oib>12345678903</tns:Oib>"));
    EXPECT_TRUE(got[0].signatureValid);
    EXPECT_FALSE(r.jir.isEmpty());
    EXPECT_TRUE(logText().contains("<Ulaz u TEST MOD rada>"));
}

TEST_F(FiskalProcesor, FutureIssueTimeBecomesHeaderTimeWithWarning) {
    TRacunZahtjev z = racun();
    z.Racun.DatVrijeme = QDateTime::currentDateTime().addSecs(3600);
    const Outcome r = runRequest(env, z);
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    const QString header = z.Racun.DatVrijeme.toString("dd.MM.yyyy'T'HH:mm:ss");
    EXPECT_TRUE(got[0].body.contains(("<tns:DatumVrijeme>" + header + "</tns:DatumVrijeme>").toUtf8()));
    EXPECT_TRUE(logText().contains("UPOZORENJE: Datum izdavanja računa je veći od datuma slanja zahtjeva!"));
    EXPECT_FALSE(r.jir.isEmpty());
}

TEST_F(FiskalProcesor, ArchivingMovesRequestAndAnswerIntoDailyZips) {
    env.kwf->ZIPArhiviranjeXML = true;
    const Outcome r = runRequest(env, racun());
    ASSERT_FALSE(r.jir.isEmpty());
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    for (const QString& folder : {env.kwf->Putanje().zahtjev_xml_dir, env.kwf->Putanje().odgovor_xml_dir}) {
        EXPECT_FALSE(QFile::exists(folder + r.fileName));
        int err = 0;
        zip_t* za = zip_open((folder + pki().clientOib + "_" + day + ".ZIP").toLocal8Bit().constData(),
                             ZIP_RDONLY, &err);
        ASSERT_NE(za, nullptr) << folder.toStdString();
        EXPECT_GE(zip_name_locate(za, r.fileName.toUtf8().constData(), 0), 0);
        zip_close(za);
    }
}

// A business unit without folders of its own (a new installation) leaves both empty: the
// signed request and the answer, the record of the receipt's fiscalization, are kept in the
// program's folders "zahtjevi" and "odgovori" (loose and in the daily zips alike), never in
// whatever folder the program was started from, and no folder of an empty name is asked for.
TEST_F(FiskalProcesor, UnitWithoutFoldersKeepsRequestAndAnswerInTheProgramsFolders) {
    UpozorenjaQt upozorenja;
    TKWPutanje putanje = env.kwf->Putanje();
    putanje.zahtjev_xml_dir.clear();
    putanje.odgovor_xml_dir.clear();
    env.kwf->setPutanje(putanje);
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QString zip = pki().clientOib + "_" + day + ".ZIP";
    for (const bool arhiviranje : {false, true}) {
        SCOPED_TRACE(arhiviranje ? "daily zips" : "loose files");
        fake.clearReceived();
        env.kwf->ZIPArhiviranjeXML = arhiviranje;
        const Outcome r = runRequest(env, racun());
        EXPECT_FALSE(r.jir.isEmpty()) << codes(r.greske).join(',').toStdString();
        EXPECT_EQ(upozorenja.sva().filter("mkpath"), QStringList{});
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        for (const QString& name : {r.fileName, zip}) {
            const QString stray = QDir::current().filePath(name);
            EXPECT_FALSE(QFile::exists(stray)) << stray.toStdString();
            QFile::remove(stray);
        }
        const QString zahtjevi = env.path("zahtjevi/");
        const QString odgovori = env.path("odgovori/");
        if (!arhiviranje) {
            EXPECT_EQ(readFile(zahtjevi + r.fileName).toUtf8(), got[0].body);
            EXPECT_TRUE(readFile(odgovori + r.fileName).contains(got[0].jir));
            continue;
        }
        for (const QString& folder : {zahtjevi, odgovori}) {
            EXPECT_FALSE(QFile::exists(folder + r.fileName));
            int err = 0;
            zip_t* za = zip_open((folder + zip).toLocal8Bit().constData(), ZIP_RDONLY, &err);
            ASSERT_NE(za, nullptr) << folder.toStdString();
            EXPECT_GE(zip_name_locate(za, r.fileName.toUtf8().constData(), 0), 0);
            zip_close(za);
        }
    }
}

// The request and answer folders are made for every receipt that finds them gone, though the
// receipt before found them in place: removed since, or set anew below a folder that is missing
// as well. Each receipt leaves its signed request as posted and its answer with the JIR.
TEST_F(FiskalProcesor, FoldersGoneSinceTheLastReceiptAreMadeAgainForTheNext) {
    ASSERT_FALSE(runRequest(env, racun()).jir.isEmpty());
    const struct {
        const char* name;
        QString zahtjevi;
        QString odgovori;
    } cases[] = {
        {"removed", env.kwf->MapaZahtjeva(), env.kwf->MapaOdgovora()},
        {"below a missing folder", env.path("nova/zahtjevi/"), env.path("nova/odgovori/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(env.kwf->MapaZahtjeva()).removeRecursively();
        QDir(env.kwf->MapaOdgovora()).removeRecursively();
        TKWPutanje putanje = env.kwf->Putanje();
        putanje.zahtjev_xml_dir = c.zahtjevi;
        putanje.odgovor_xml_dir = c.odgovori;
        env.kwf->setPutanje(putanje);
        fake.clearReceived();
        const Outcome r = runRequest(env, racun());
        ASSERT_FALSE(r.jir.isEmpty()) << codes(r.greske).join(',').toStdString();
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(readFile(c.zahtjevi + r.fileName).toUtf8(), got[0].body);
        EXPECT_TRUE(readFile(c.odgovori + r.fileName).contains(r.jir));
    }
}

// The service refuses a request it cannot accept, with its own error and no JIR: one that
// breaks the schema (s001), one signed by a certificate nobody vouches for (s004), and one
// for an OIB other than the signing certificate's (s005).
TEST_F(FiskalProcesor, ServiceRefusesInvalidForeignAndMisattributedRequests) {
    const QString stranger = env.kwf->Putanje().certifikati_dir + "stranger.pfx";
    pki().makeStrangerPfx(stranger, pki().clientPassword);
    struct Case {
        const char* name;
        std::function<void(TRacunZahtjev&)> change;
        QString certificate;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        // The program refuses a bad receipt number before sending; a sequence mark it passes on
        // as it stands, so the service's own schema check answers.
        {"sequence mark outside the schema",
         [](TRacunZahtjev& z) { z.Racun.OznSlijed = "X"; },
         "fiskal.pfx",
         {"s001", "i612"}},
        {"certificate of a stranger", [](TRacunZahtjev&) {}, "stranger.pfx", {"s004", "i612"}},
        {"OIB of another issuer",
         [](TRacunZahtjev& z) { z.Racun.Oib = "12345678903"; },
         "fiskal.pfx",
         {"s005", "i612"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        TCertifikat cert = env.kwf->Certifikat();
        cert.cert_file = c.certificate;
        env.kwf->PostaviParametreCertifikata(cert);
        TRacunZahtjev z = racun();
        c.change(z);
        const Outcome r = runRequest(env, z);
        EXPECT_TRUE(r.jir.isEmpty());
        EXPECT_EQ(codes(r.greske), c.expected);
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].jir.isEmpty());
    }
    EXPECT_EQ(fake.received().back().requestOib, "12345678903");
    EXPECT_EQ(fake.received().back().certificateOib, pki().clientOib);
}

// Every request's signature is checked, also when its certificate signed the requests
// before it: a signed receipt is accepted, the same receipt with its total changed after
// signing is refused (s004, no JIR), and the receipt as signed is accepted again.
TEST_F(FiskalProcesor, RequestChangedAfterSigningIsRefusedThoughItsCertificateSignedBefore) {
    TRacunZahtjev z = racun();
    z.Zaglavlje.IdPoruke = TFiskalizacija::NewGuidAsString();
    z.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    z.Racun.ZastKod = "0123456789abcdef0123456789abcdef";
    const QByteArray potpisan = TFiskalizacija::PotpisiXML(
        *env.kwf, FiskalnePoruke::RacunZahtjevXML(*env.kwf, z, QDate::currentDate()), "racunId",
        env.kwf->PutanjaCertifikata(), env.kwf->LozinkaCertifikata(), "RacunZahtjev");
    QByteArray promijenjen = potpisan;
    ASSERT_TRUE(promijenjen.contains("<tns:IznosUkupno>157.80</tns:IznosUkupno>"));
    promijenjen.replace("<tns:IznosUkupno>157.80<", "<tns:IznosUkupno>15.78<");
    struct Case {
        const char* name;
        QByteArray body;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"as signed", potpisan, true},
        {"total changed after signing", promijenjen, false},
        {"as signed, again", potpisan, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        const QByteArray answer = TFiskalizacija::PosaljiSOAP(env.kwf->TekuciSOAPParametri(),
                                                              TFiskalizacija::GetSOAPUrl(*env.kwf), c.body);
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
        EXPECT_EQ(got[0].signatureValid, c.accepted);
        EXPECT_EQ(got[0].jir.isEmpty(), !c.accepted);
        EXPECT_EQ(answer.contains("<tns:SifraGreske>s004</tns:SifraGreske>"), !c.accepted);
    }
}

// A certificate with a serial as long as real ones (160 bits, 49 digits): the request
// validates in the service (whose validator takes xs:integer unbounded) and its signature
// verifies with the xmlsec1 tool against the client authority.
TEST_F(FiskalProcesor, LongCertificateSerialValidatesAndVerifiesWithXmlsec1) {
    const Outcome r = runRequest(env, racun());
    ASSERT_FALSE(r.jir.isEmpty()) << codes(r.greske).join(',').toStdString();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
    const QRegularExpressionMatch serial = QRegularExpression("<X509SerialNumber>(\\d+)</X509SerialNumber>")
                                               .match(QString::fromUtf8(got[0].body));
    ASSERT_TRUE(serial.hasMatch());
    EXPECT_GE(serial.captured(1).size(), 48);
    QProcess xmlsec;
    xmlsec.start("xmlsec1", {"--verify", "--trusted-pem", pki().clientCaPem, "--id-attr:Id",
                             QString(FiskalnePoruke::kNamespace) + ":RacunZahtjev",
                             env.kwf->Putanje().zahtjev_xml_dir + r.fileName});
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
}

// Business premises without a special purpose, a test OIB or a readable test certificate
// are not sent: the element would go out empty.
TEST_F(FiskalProcesor, PremisesWithoutSpecialPurposeAreNotSent) {
    env.kwf->TestCertifikat.oib.clear();
    env.kwf->TestCertifikat.cert_file = "nema.pfx";
    const Outcome r = runRequest(env, prostor());
    EXPECT_TRUE(fake.received().empty());
    ASSERT_EQ(codes(r.greske), QStringList{"200"});
    EXPECT_TRUE(r.greske[0].PorukaGreske.contains("SpecNamj")) << r.greske[0].PorukaGreske.toStdString();
}

// Answers that must never give a receipt a JIR: a genuine signed answer moved into the
// header or wrapped inside the body beside a forged one, a signature covering another
// element, references outside the message (a local web server, an endless device), and an
// answer larger than any real one. Each ends with the engine's error, no JIR, the lock free.
TEST_F(FiskalProcesor, ForgedOrHostileAnswersGiveNoJir) {
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    struct Case {
        const char* name;
        Fake::Mode mode;
        QString reference;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"genuine answer in the header", Fake::Mode::WrappedInHeader, {}, {"i612", "i611"}},
        {"genuine answer wrapped in the body", Fake::Mode::WrappedInBody, {}, {"i612", "i611"}},
        {"signature covering another element", Fake::Mode::SignatureElsewhere, {}, {"i612", "i611"}},
        {"reference to a web server",
         Fake::Mode::ForeignReference,
         "http://127.0.0.1:" + QString::number(web.serverPort()) + "/odgovor",
         {"i612", "i611"}},
        {"reference to an endless device",
         Fake::Mode::ForeignReference,
         "file:///dev/zero",
         {"i612", "i611"}},
        {"oversized answer", Fake::Mode::Oversized, {}, {"i612", "i500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        fake.setMode(c.mode);
        fake.setForeignReference(c.reference);
        QDir(env.kwf->Putanje().odgovor_xml_dir).removeRecursively();
        const Outcome r = runRequest(env, racun());
        EXPECT_TRUE(r.jir.isEmpty());
        EXPECT_EQ(codes(r.greske), c.expected);
        EXPECT_TRUE(lockIsFree());
        ASSERT_EQ(fake.received().size(), 1u);
        EXPECT_FALSE(fake.received()[0].jir.isEmpty()) << "the service did answer with a JIR";
        if (c.mode == Fake::Mode::Oversized) {
            EXPECT_FALSE(QFile::exists(env.kwf->Putanje().odgovor_xml_dir + r.fileName));
        }
    }
    EXPECT_FALSE(web.hasPendingConnections() || web.waitForNewConnection(100)) << "a reference was fetched";
}

// A genuine signed answer in another encoding is read in the encoding it declares or its first
// bytes show, but its signature is checked on the answer read as UTF-8 text: it counts only when
// that reading gives the same document (UTF-8 behind a byte order mark, or ASCII declared as
// ISO-8859-2); else it is refused as unsigned, with no JIR.
TEST_F(FiskalProcesor, AnswerInAnotherEncodingCountsOnlyWhenItReadsAsUtf8) {
    struct Case {
        const char* name;
        Fake::Mode mode;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"UTF-8 behind a byte order mark", Fake::Mode::Utf8WithBom, true},
        {"ASCII declared ISO-8859-2", Fake::Mode::Latin2, true},
        {"ISO-8859-2 with a Croatian letter", Fake::Mode::Latin2WithLetters, false},
        {"UTF-16 behind a byte order mark", Fake::Mode::Utf16WithBom, false},
        {"UTF-16 without a byte order mark", Fake::Mode::Utf16WithoutBom, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        fake.setMode(c.mode);
        const Outcome r = runRequest(env, racun());
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        ASSERT_FALSE(got[0].jir.isEmpty()) << "the service did answer with a JIR";
        if (c.accepted) {
            EXPECT_EQ(r.jir, got[0].jir);
            EXPECT_TRUE(r.greske.empty()) << codes(r.greske).join(',').toStdString();
        } else {
            EXPECT_TRUE(r.jir.isEmpty());
            ASSERT_EQ(codes(r.greske), QStringList({"i612", "i611"}));
            EXPECT_EQ(r.greske[1].PorukaGreske,
                      "Račun odgovor " + r.transakcija + " Obrada izlaza: potpis odgovora nije valjan ");
        }
    }
}

// The service answers a receipt with a JIR, but the unit's certificate folder lacks the service's
// certificate of the mode (or holds a file that is none): the answer cannot be checked, the receipt
// gets no JIR, and the user reads what is missing, in which folder, and where that folder is set,
// instead of an invalid signature. Put back, the next receipt is confirmed.
TEST_F(FiskalProcesor, AnAnswerThatCannotBeCheckedNamesTheMissingServiceCertificate) {
    const QString mapa = env.path("certifikati") + "/";
    struct Case {
        const char* name;
        bool testMod;
        QByteArray content; // the file's content; none: no file
        QString problem;
    };
    const Case cases[] = {
        {"no fiskalcis.pem",
         false,
         {},
         QString::fromUtf8("u mapi certifikata poslovne jedinice (") + mapa +
             QString::fromUtf8(") nema certifikata fiskalizacijskog servisa \"fiskalcis.pem\"")},
        {"no fiskalcistest.pem in the test mode",
         true,
         {},
         QString::fromUtf8("u mapi certifikata poslovne jedinice (") + mapa +
             QString::fromUtf8(") nema certifikata fiskalizacijskog servisa \"fiskalcistest.pem\"")},
        {"a fiskalcis.pem that is no certificate", false, "nije certifikat\n",
         QString::fromUtf8("datoteka \"") + mapa +
             QString::fromUtf8("fiskalcis.pem\" nije certifikat fiskalizacijskog servisa (PEM)")},
    };
    env.kwf->TestCertifikat.oib = "12345678903";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearReceived();
        env.kwf->setTESTmod(c.testMod);
        const QString pem = mapa + (c.testMod ? "fiskalcistest.pem" : "fiskalcis.pem");
        QFile::remove(pem);
        if (!c.content.isEmpty()) {
            QFile f(pem);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const Outcome r = runRequest(env, racun());
        const auto got = fake.received();
        ASSERT_EQ(got.size(), 1u);
        ASSERT_FALSE(got[0].jir.isEmpty()) << "the service did answer with a JIR";
        EXPECT_TRUE(r.jir.isEmpty());
        ASSERT_EQ(codes(r.greske), QStringList({"i612", "i611"}));
        EXPECT_EQ(r.greske[1].PorukaGreske.toStdString(),
                  ("Račun odgovor " + r.transakcija +
                   " Obrada izlaza: potpis odgovora nije moguće provjeriti: " + c.problem +
                   QString::fromUtf8(". Certifikat servisa spremite u mapu certifikata poslovne jedinice "
                                     "(Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", polje "
                                     "\"Certifikat:\"); račun ostaje nefiskaliziran dok ga ne "
                                     "fiskalizirate naknadno."))
                      .toStdString());
        QFile::remove(pem);
        ASSERT_TRUE(QFile::copy(pki().serviceCertPem, pem));
        const Outcome ponovo = runRequest(env, racun());
        EXPECT_FALSE(ponovo.jir.isEmpty());
        EXPECT_TRUE(ponovo.greske.empty()) << codes(ponovo.greske).join(',').toStdString();
    }
}

// Closing the program while a worker posts: the settings object is freed only after the
// worker's last use of it, its reports served meanwhile; past the limit it is left to the
// worker instead of being freed under it.
TEST_F(FiskalProcesor, ShutdownWaitsForRunningWorkers) {
    struct Case {
        const char* name;
        int limitMs;
        bool freed;
    };
    for (const Case c :
         {Case{"worker ends within the limit", 20000, true}, Case{"worker outlives the limit", 100, false}}) {
        SCOPED_TRACE(c.name);
        Env own;
        own.pointAt(fake);
        fake.setMode(Fake::Mode::Late, 800);
        TKWF* kwf = own.kwf.release();
        TKWF* kept = kwf;
        auto* p = new TFiskalProcesor(kwf, racun(), false);
        bool answered = false;
        p->RacunOdgovor = [&answered](TFiskalProcesor*, TRacunOdgovor& a) { answered = !a.JIR.isEmpty(); };
        QPointer<TFiskalProcesor> worker(p);
        p->start();
        QThread::msleep(100);
        EXPECT_EQ(TKWF::Zatvori(kwf, c.limitMs), c.freed);
        EXPECT_EQ(kwf, nullptr);
        EXPECT_TRUE(logText().contains("<FISKAL> Zatvaranje čeka završetak fiskalnih procesa: 1"));
        EXPECT_EQ(answered, c.freed);
        if (!c.freed) {
            EXPECT_TRUE(logText().contains("<FISKAL> Fiskalni procesi nisu završili u 100 ms"));
            testsupport::posluzujDok([kept] { return kept->BrojKorisnika() == 0; }, 20000);
            EXPECT_TRUE(answered);
            delete kept;
        }
        if (worker) {
            ASSERT_TRUE(worker->wait(5000));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
