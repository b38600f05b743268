/*
 * Serves the fiscal screens with shared database access, date parsing and settings checks. The
 * routines that query build their own TADOQuery on the caller's connection and bind values by
 * name, so no query state passes from one call to the next. Transakcija wraps a group of such
 * writes, and Potvrdi must be called before it goes out of scope for them to stay. The settings
 * checks rest on adresaServisa, which reads through JednaVrijednost.
 */
#include "fiskalmodul/FiskalnePomocne.h"

#include "fiskal/EFiskalizacija.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "funkcije/Fiskalizacija.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

namespace fiskalmodul {

PodaciCertifikataJedinice CitajCertifikatJedinice(ado::TADOConnection& veza, const QString& pjID) {
    PodaciCertifikataJedinice c;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    // The inner join means a unit without an entity row counts as not found, just like an unknown
    // ID: the caller gets nadjena false and empty texts.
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
    // The query turns a NULL flag into 0, so just the value 1 passes true to the password routine.
    c.lozinka = funkcije::LozinkaCertifikataPJ(q.FieldByName("FisCertifikatPass").AsString(),
                                               q.FieldByName("FisNoviEncodeDecodePass").AsInteger() == 1);
    return c;
}

QDateTime TekstUDatumVrijeme(const QString& tekst) {
    // For 05.03.2026T14:07:09 the first 10 characters give the date and the last 8 the time. The
    // length test of 19 is needed because both ends could also parse in a longer text.
    const QDate d = QDate::fromString(tekst.left(10), QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(tekst.right(8), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid() || tekst.size() != 19)
        throw fiskal::EFiskalizacija(tekst + " po formatu dd.mm.yyyyThh:nn:ss nije valjan datum/vrijeme");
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
    // No row and a NULL value both come back as an invalid variant, so callers can't tell them
    // apart; toString() on it gives an empty text.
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
    // Inside a transaction begun elsewhere vlastita_ stays false, and this object then neither
    // commits nor rolls back: the outcome belongs to the outer owner.
    if (!veza_.InTransaction()) {
        veza_.BeginTrans();
        vlastita_ = true;
    }
}

Transakcija::~Transakcija() {
    // An exception leaving a destructor would end the program, so a failed rollback is swallowed
    // and an error already under way keeps travelling.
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
    // Set after the commit, so if CommitTrans throws, the destructor still tries a rollback.
    gotova_ = true;
}

QString NoviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

FiskalneUsluge& fiskalneUsluge() {
    static FiskalneUsluge u;
    return u;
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
    // The one :id parameter takes the unit or the entity, matching the condition chosen above. A
    // unit asked for by name is checked even when inactive.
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

} // namespace fiskalmodul
