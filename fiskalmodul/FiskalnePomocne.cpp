#include "fiskalmodul/FiskalnePomocne.h"

#include "fiskal/EFiskalizacija.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"

#include <QUuid>

namespace fiskal {

PodaciCertifikataJedinice CitajCertifikatJedinice(ado::TADOConnection& veza, const QString& pjID) {
    PodaciCertifikataJedinice c;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        "SELECT PJ.FisPutanjaZahtjevXML, PJ.FisPutanjaOdgovorXML, PJ.FisPutanjaCertifikat,"
        " PJ.FisCertifikatFile, PJ.FisCertifikatPass, PJ.FiskalnaOznakaPJ,"
        " coalesce(PJ.FisNoviEncodeDecodePass, 0) AS FisNoviEncodeDecodePass, RO.PorezniBroj AS OIB"
        " FROM FakturiranjePoslovneJedinice PJ JOIN RadneOrganizacije RO ON PJ.RadnaOrganizacijaID = RO.ID"
        " WHERE PJ.ID = :ID");
    q.Parameters.ParamByName("ID").SetValue(pjID);
    q.Open();
    if (q.IsEmpty())
        return c;
    c.nadjena = true;
    c.zahtjevi = q.FieldByName("FisPutanjaZahtjevXML").AsString();
    c.odgovori = q.FieldByName("FisPutanjaOdgovorXML").AsString();
    c.mapa = q.FieldByName("FisPutanjaCertifikat").AsString();
    c.datoteka = q.FieldByName("FisCertifikatFile").AsString();
    c.oznakaPJ = q.FieldByName("FiskalnaOznakaPJ").AsString();
    c.oib = q.FieldByName("OIB").AsString().trimmed();
    c.lozinka = LozinkaCertifikata(q.FieldByName("FisCertifikatPass").AsString(),
                                   q.FieldByName("FisNoviEncodeDecodePass").AsInteger() == 1, c.oznakaPJ);
    return c;
}

QString LozinkaCertifikata(const QString& pohranjena, bool noviNacin, const QString& oznakaPJ) {
    if (noviNacin)
        return shell::otkrijLozinkuIzPostavki(pohranjena);
    if (oznakaPJ.trimmed().isEmpty())
        return {};
    const auto& dekoder = net::webApiServisi().KodirajLozinku;
    return dekoder ? dekoder(pohranjena, oznakaPJ) : QString();
}

QDateTime TekstUDatumVrijeme(const QString& tekst) {
    const QDate d = QDate::fromString(tekst.left(10), QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(tekst.right(8), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid() || tekst.size() != 19)
        throw EFiskalizacija(tekst + " po formatu dd.mm.yyyyThh:nn:ss nije valjan datum/vrijeme");
    return QDateTime(d, t);
}

QVariant JednaVrijednost(ado::TADOConnection& veza, const QString& sql,
                         const QList<QPair<QString, QVariant>>& parametri) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : parametri)
        q.Parameters.ParamByName(ime).SetValue(v);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).Value();
}

int Izvrsi(ado::TADOConnection& veza, const QString& sql, const Parametri& parametri) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : parametri)
        q.Parameters.ParamByName(ime).SetValue(v);
    return q.ExecSQL();
}

Transakcija::Transakcija(ado::TADOConnection& veza) : veza_(veza) {
    if (!veza_.InTransaction()) {
        veza_.BeginTrans();
        vlastita_ = true;
    }
}

Transakcija::~Transakcija() {
    if (vlastita_ && !gotova_ && veza_.InTransaction()) {
        try {
            veza_.RollbackTrans();
        } catch (...) {
        }
    }
}

void Transakcija::Potvrdi() {
    if (vlastita_ && !gotova_)
        veza_.CommitTrans();
    gotova_ = true;
}

QString NoviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace fiskal

#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "framework/Poruke.h"

namespace fiskal {

FiskalneUsluge& fiskalneUsluge() {
    static FiskalneUsluge u;
    return u;
}

bool UcitajFiskalniCertifikatPJ(TKWF& kwf, ado::TADOConnection& veza, const QString& pjID) {
    try {
        const PodaciCertifikataJedinice c = CitajCertifikatJedinice(veza, pjID);
        // A unit without a certificate file fiscalizes nothing (test mode uses the test one).
        if (!c.nadjena || (c.datoteka.trimmed().isEmpty() && !kwf.TESTmod()))
            return false;
        TKWPutanje p = kwf.Putanje();
        p.zahtjev_xml_dir = c.zahtjevi;
        p.odgovor_xml_dir = c.odgovori;
        p.certifikati_dir = DodajZavrsnuKosuCrtu(c.mapa);
        kwf.setPutanje(p);
        TCertifikat cert;
        cert.oib = c.oib;
        cert.cert_file = c.datoteka;
        cert.cert_password = c.lozinka;
        kwf.PostaviParametreCertifikata(cert);
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Greška u dohvatu podataka o certifikatu za fiskalizaciju.\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

namespace {

QString adresaServisa(ado::TADOConnection& veza, bool test) {
    return JednaVrijednost(veza,
                           test ? QStringLiteral("SELECT trim(coalesce(FisSOAP_URL_Test, '')) FROM "
                                                 "PostavkeOpce LIMIT 1")
                                : QStringLiteral("SELECT trim(coalesce(FisSOAP_URL, '')) FROM PostavkeOpce "
                                                 "LIMIT 1"))
        .toString();
}

} // namespace

QStringList NedostajuPostavkeFiskalizacije(ado::TADOConnection& veza, const QString& roID,
                                           const QString& pjID, bool test) {
    QStringList r;
    if (adresaServisa(veza, test).isEmpty())
        r << QString::fromUtf8(
                 "- adresa servisa fiskalizacije: Program -> Postavke -> Fiskalizacija, \"Postavke za ") +
                 (test ? QStringLiteral("TESTIRANJE") : QStringLiteral("PRODUKCIJU")) + "\" -> URL";
    if (test)
        return r;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    const bool jedna = !pjID.trimmed().isEmpty();
    q.SQL.SetText(
        QStringLiteral("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE "
                       "coalesce(trim(FisCertifikatFile), '') = '' AND ") +
        (jedna ? QStringLiteral("ID = :id")
               : QStringLiteral("RadnaOrganizacijaID = :id AND coalesce(StatusNijeAktivna, 0) <> 1")) +
        QStringLiteral(" ORDER BY Naziv"));
    q.Parameters.ParamByName("id").SetValue(jedna ? pjID : roID, ado::ftGuid);
    q.Open();
    for (; !q.Eof(); q.Next())
        r << QString::fromUtf8("- certifikat poslovne jedinice \"") + q.FieldByName("Naziv").AsString() +
                 QString::fromUtf8(
                     "\": Prodaja -> Poslovne jedinice -> Fiskalizacija -> Certifikat i Datoteka");
    return r;
}

QString OpisModaFiskalizacije(ado::TADOConnection& veza, bool test) {
    if (test)
        return QStringLiteral("TEST MOD");
    return adresaServisa(veza, false).isEmpty() ? QString::fromUtf8("postavke za produkciju nisu upisane")
                                                : QStringLiteral("PRODUKCIJSKI MOD");
}

bool UcitajFiskalneSOAPPostavke(TKWF& kwf, ado::TADOConnection& veza) {
    try {
        ado::TADOQuery q;
        q.SetConnection(&veza);
        q.SQL.SetText("SELECT * FROM PostavkeOpce LIMIT 1");
        q.Open();
        const auto broj = [&](const char* s) {
            ado::TField* f = q.FindField(s);
            return !f || f->IsNull() ? -1 : f->AsInteger();
        };
        const auto tekst = [&](const char* s) {
            ado::TField* f = q.FindField(s);
            return f ? f->AsString() : QString();
        };
        kwf.setTimeOutZatvaranja(broj("FisTimeoutZatvaranjaForme"));
        kwf.setTimeOutStatusa(broj("FisTimeoutStatusa"));
        kwf.ZIPArhiviranjeXML = broj("FisTrenutnoArhiviranjeXMLuZIP") == 1;
        TSOAPParametri p = kwf.SOAPParametri();
        p.Timeout = broj("FisSOAP_Timeout");
        p.URL = tekst("FisSOAP_URL");
        p.Port = broj("FisSOAP_Port");
        p.Action = tekst("FisSOAP_Action");
        kwf.setSOAPParametri(p);
        TSOAPParametri t = kwf.SOAPTestParametri();
        t.Timeout = broj("FisSOAP_Timeout_Test");
        t.URL = tekst("FisSOAP_URL_Test");
        t.Port = broj("FisSOAP_Port_Test");
        t.Action = tekst("FisSOAP_Action_Test");
        kwf.setSOAPTestParametri(t);
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Greška u dohvatu parametara fiskalizacije iz općih postavki.\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace fiskal
