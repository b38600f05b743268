// The REST API server: checking a token, and a code-list request answered by the server's
// request code on a database of 100,000 business partners (the small business-unit list,
// and the partner list itself).
#include "net/Jwt.h"
#include "net/WebRestServer.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_JwtVerify(benchmark::State& state) {
    const net::TJwtSigner s;
    const QString token = s.Issue("api@primjer.hr");
    for (auto _ : state) {
        const QJsonObject c = s.Verify(token);
        if (c.isEmpty())
            state.SkipWithError("token refused");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_JwtVerify);

struct Posluzitelj {
    QTemporaryDir dir;
    std::unique_ptr<net::TWebServer> server;
    std::string token;

    Posluzitelj() {
        auto& c = testsupport::connMain();
        c.Execute(
            "INSERT INTO PostavkeAPI (Naziv, ApiKorisnickoIme, ApiLozinka) VALUES ('webServer', 'api', "
            "'x');"
            "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Alfa');"
            "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv) SELECT g::text, 'Jedinica ' || g "
            "FROM generate_series(1, 20) g;"
            "INSERT INTO PoslovniPartneri (Naziv1) SELECT 'Partner ' || g FROM generate_series(1, 100000) g;"
            "ANALYZE PoslovniPartneri;");
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                      "/CN=127.0.0.1", "-keyout", dir.filePath("ca.key"), "-out",
                                      dir.filePath("ca.crt")});
        net::TWebServer::Opcije o;
        o.baza = testsupport::suiteParams();
        o.certifikatiMapa = dir.path();
        o.portovi = {0};
        o.adresa = "127.0.0.1";
        server = std::make_unique<net::TWebServer>(o);
        token = "Basic " + server->Potpisnik()->Issue("api").toStdString();
    }
};

Posluzitelj& posluzitelj() {
    static Posluzitelj p;
    return p;
}

void BM_RestCodeList(benchmark::State& state) {
    Posluzitelj& p = posluzitelj();
    const std::string putanja =
        state.range(0) == 0 ? "/api/Pretraga/PoslovneJedinice" : "/api/Pretraga/Kupci";
    size_t bajtova = 0;
    for (auto _ : state) {
        const auto o = p.server->ObradiNaredbu("POST", putanja, p.token, R"({"RadnaOrganizacija":"Alfa"})");
        if (o.status != 200 || o.tijelo.size() < 100)
            state.SkipWithError("no list");
        bajtova += o.tijelo.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bajtova));
    state.SetLabel(putanja);
}
BENCHMARK(BM_RestCodeList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
