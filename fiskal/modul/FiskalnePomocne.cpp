/*
 * Gives the fiscal module its database access, its transaction guard and its small conversions.
 * The query helpers open their own TADOQuery on the caller's connection, so their statements join
 * a transaction that a Transakcija has open there. Reading a certificate fills one structure from
 * the unit's row and decodes its password on the way.
 */
#include "fiskal/modul/FiskalnePomocne.h"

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
    // oznakaPJ must be filled by now, because the older decoding takes it as an argument.
    c.lozinka = LozinkaCertifikata(q.FieldByName("FisCertifikatPass").AsString(),
                                   q.FieldByName("FisNoviEncodeDecodePass").AsInteger() == 1, c.oznakaPJ);
    return c;
}

QString LozinkaCertifikata(const QString& pohranjena, bool noviNacin, const QString& oznakaPJ) {
    if (noviNacin)
        return shell::otkrijLozinkuIzPostavki(pohranjena);
    // The older way needs both the unit's label and an installed decoder; without either the
    // password comes back empty and nothing is thrown.
    if (oznakaPJ.trimmed().isEmpty())
        return {};
    const auto& dekoder = net::webApiServisi().KodirajLozinku;
    return dekoder ? dekoder(pohranjena, oznakaPJ) : QString();
}

QDateTime TekstUDatumVrijeme(const QString& tekst) {
    const QDate d = QDate::fromString(tekst.left(10), QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(tekst.right(8), QStringLiteral("HH:mm:ss"));
    // 17.03.2027T10:15:00 has 10 + 1 + 8 = 19 characters. The length test refuses text whose two
    // ends parse but whose middle is missing, such as 17.03.202710:15:00 with 18.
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

// Only the outermost guard begins, and so owns, the transaction; an inner one leaves commit and
// rollback to it.
Transakcija::Transakcija(ado::TADOConnection& veza) : veza_(veza) {
    if (!veza_.InTransaction()) {
        veza_.BeginTrans();
        vlastita_ = true;
    }
}

Transakcija::~Transakcija() {
    if (vlastita_ && !gotova_ && veza_.InTransaction()) {
        // An exception leaving a destructor would end the program, so a failed rollback is
        // swallowed.
        try {
            veza_.RollbackTrans();
        } catch (...) {
        }
    }
}

void Transakcija::Potvrdi() {
    // gotova_ is set after the commit, so if CommitTrans throws, the destructor can still roll
    // back.
    if (vlastita_ && !gotova_)
        veza_.CommitTrans();
    gotova_ = true;
}

QString NoviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace fiskal
