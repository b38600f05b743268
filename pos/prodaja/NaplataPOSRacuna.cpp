/*
 * Reads and writes the payment part of a position's header and fills the lookups around it. The
 * header lives in the table named by t_.Zaglavlja and is found by its position number; partners,
 * units and cards come from the master tables by key. The usual path is UcitajZaglavlje, changes
 * made to the struct by the caller, then SpremiNaplatu. Nothing is cached, so each call sees what
 * the database holds at that moment. Lookups share izbor, while optional results separate "nothing
 * set" from a value.
 */
#include "pos/prodaja/NaplataPOSRacuna.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDate>
#include <QJsonDocument>
#include <stdexcept>

namespace pos::prodaja {

namespace {

// Shared by the two readers that cannot go on without a header, UcitajZaglavlje and
// PodaciTerminala.
const char* const kNemaZaglavlja = "Zaglavlje pozicije ne postoji.";

} // namespace

// Fills the struct from one joined row. A missing till or unit does not lose the header, because
// both joins are LEFT; only a missing header throws.
ZaglavljeNaplate NaplataPOSRacuna::UcitajZaglavlje(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The whole till row travels as one JSON column, so its columns cannot clash with those of the
    // header that z.* brings in.
    q.SQL.SetText("SELECT z.*, to_jsonb(b) AS Blagajna, pj.PrikaziNacinPlacanjaOstaloKao FROM " +
                  t_.Zaglavlja +
                  " z LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID LEFT JOIN "
                  "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.Pozicija = " +
                  QString::number(pozicija));
    q.Open();
    if (q.Eof())
        throw std::runtime_error(kNemaZaglavlja);
    // These short readers work on the query's current row, for amounts, keys and texts in turn;
    // keys go through KljucTekst so that they all have the same form.
    auto n = [&](const char* f) { return q.FieldByName(f).AsCurrency(); };
    auto k = [&](const char* f) { return funkcije::KljucTekst(q.FieldByName(f).Value()); };
    auto t = [&](const char* f) { return q.FieldByName(f).AsString(); };
    ZaglavljeNaplate z;
    // If the text is not a JSON object, the result is an empty object and looking up a column in
    // it gives an undefined value, not an error.
    z.blagajna = QJsonDocument::fromJson(t("Blagajna").toUtf8()).object();
    z.ID = k("ID");
    z.PoslovnaJedinicaID = k("PoslovnaJedinicaID");
    PlacanjaZaglavlja& p = z.placanja;
    p.IznosUkupnoPotrazuje = n("IznosUkupnoPotrazuje");
    p.Gotovina = n("Gotovina");
    p.Cekovi = n("Cekovi");
    p.IznosNaDokument = n("IznosNaDokument");
    p.Kartice = n("Kartice");
    p.Kredit = n("Kredit");
    p.Ostalo = n("Ostalo");
    p.Odgoda = n("Odgoda");
    p.Uplata = n("Uplata");
    z.KarticaID = k("KarticaID");
    z.DokumentFakturiranjaID = k("DokumentFakturiranjaID");
    z.PoslovniPartnerID = k("PoslovniPartnerID");
    z.PoslovniPartnerKontaktID = k("PoslovniPartnerKontaktID");
    z.MjestoTroskaID = k("MjestoTroskaID");
    z.FakturiraIME = t("FakturiraIME");
    z.FisOznakaParagonRacuna = t("FisOznakaParagonRacuna");
    z.Opis1 = t("Opis1");
    z.Opis2 = t("Opis2");
    z.Opis3 = t("Opis3");
    z.Opis4 = t("Opis4");
    z.Opis5 = t("Opis5");
    z.Opis6 = t("Opis6");
    z.Opis = t("Opis");
    z.Napomena = t("Napomena");
    z.PrikaziNacinPlacanjaOstaloKao = t("PrikaziNacinPlacanjaOstaloKao");
    return z;
}

// Amounts that are NULL count as 0, so an empty optional means just one thing: the position has no
// header.
std::optional<UkupnoIPopustiNaplate> NaplataPOSRacuna::UkupnoIPopusti(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ISNULL(IznosUkupnoPotrazuje, 0) AS Ukupno, ISNULL(Popust1, 0) AS Popust1, "
                  "ISNULL(Popust2, 0) AS Popust2 FROM " +
                  t_.Zaglavlja + " WHERE Pozicija = " + QString::number(pozicija));
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return UkupnoIPopustiNaplate{q.FieldByName("Ukupno").AsCurrency(), q.FieldByName("Popust1").AsFloat(),
                                 q.FieldByName("Popust2").AsFloat()};
}

// Has no check of its own for a missing header, unlike UcitajZaglavlje.
QString NaplataPOSRacuna::IDZaglavlja(int pozicija) const {
    return funkcije::KljucTekst(conn_.ExecuteScalar("SELECT ID FROM " + t_.Zaglavlja +
                                                    " WHERE Pozicija = " + QString::number(pozicija)));
}

// The card amount comes from the stored header, not from the dialog. An amount just changed there
// is seen only after SpremiNaplatu has written it.
PodaciTerminalaNaplate NaplataPOSRacuna::PodaciTerminala(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT z.Broj, z.Kartice, pj.FiskalnaOznakaPJ, b.FiskalnaOznakaBlagajne FROM " +
                  t_.Zaglavlja +
                  " z LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN "
                  "POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID WHERE z.Pozicija = " +
                  QString::number(pozicija));
    q.Open();
    if (q.Eof())
        throw std::runtime_error(kNemaZaglavlja);
    return {q.FieldByName("Broj").AsString(), q.FieldByName("FiskalnaOznakaPJ").AsString(),
            q.FieldByName("FiskalnaOznakaBlagajne").AsString(), q.FieldByName("Kartice").AsCurrency()};
}

// Writes everything in one UPDATE, so the payment split, buyer and texts change together. The
// total goes into both IznosUkupnoPotrazuje and FisIznosUkupno, which keeps them equal. The
// document kind is left out of the statement when empty, while the other keys are written each
// time. The till row, FakturiraIME and PrikaziNacinPlacanjaOstaloKao are not written back. Fill
// the struct with UcitajZaglavlje first, or fields left at their defaults will overwrite stored
// values.
void NaplataPOSRacuna::SpremiNaplatu(int pozicija, const ZaglavljeNaplate& z) const {
    // Trimming comes first so that a text of spaces alone counts as empty.
    auto tekst = [](const QString& s) { return TekstIliNull(s.trimmed()); };
    const PlacanjaZaglavlja& p = z.placanja;
    conn_.Execute(
        "UPDATE " + t_.Zaglavlja + " SET Gotovina = " + p.Gotovina.toSqlString() +
        ", Cekovi = " + p.Cekovi.toSqlString() + ", IznosNaDokument = " + p.IznosNaDokument.toSqlString() +
        ", Kartice = " + p.Kartice.toSqlString() + ", Kredit = " + p.Kredit.toSqlString() +
        ", Ostalo = " + p.Ostalo.toSqlString() + ", Odgoda = " + p.Odgoda.toSqlString() + ", Uplata = " +
        p.Uplata.toSqlString() + ", IznosUkupnoPotrazuje = " + p.IznosUkupnoPotrazuje.toSqlString() +
        ", FisIznosUkupno = " + p.IznosUkupnoPotrazuje.toSqlString() +
        ", KarticaID = " + KljucIliNull(z.KarticaID) +
        (z.DokumentFakturiranjaID.isEmpty()
             ? QString()
             : ", DokumentFakturiranjaID = " + KljucIliNull(z.DokumentFakturiranjaID)) +
        ", PoslovniPartnerID = " + KljucIliNull(z.PoslovniPartnerID) + ", PoslovniPartnerKontaktID = " +
        KljucIliNull(z.PoslovniPartnerKontaktID) + ", MjestoTroskaID = " + KljucIliNull(z.MjestoTroskaID) +
        ", Opis1 = " + tekst(z.Opis1) + ", Opis2 = " + tekst(z.Opis2) + ", Opis3 = " + tekst(z.Opis3) +
        ", Opis4 = " + tekst(z.Opis4) + ", Opis5 = " + tekst(z.Opis5) + ", Opis6 = " + tekst(z.Opis6) +
        ", Opis = " + tekst(z.Opis) + ", Napomena = " + tekst(z.Napomena) + ", FisOznakaParagonRacuna = " +
        tekst(z.FisOznakaParagonRacuna) + " WHERE Pozicija = " + QString::number(pozicija));
}

// Reads columns by place, not by name: each SELECT passed in must give the key first and the shown
// text second. No rows give an empty list.
QList<StavkaIzbora> NaplataPOSRacuna::izbor(const QString& sql) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    QList<StavkaIzbora> r;
    for (; !q.Eof(); q.Next())
        r.append({funkcije::KljucTekst(q.Fields(0).Value()), q.Fields(1).AsString()});
    return r;
}

QList<StavkaIzbora> NaplataPOSRacuna::Kartice() const {
    return izbor(QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKartice ORDER BY Naziv"));
}

QList<StavkaIzbora> NaplataPOSRacuna::DokumentiBlagajne() const {
    // ISNULL on the class name keeps documents without a class; a plain NULL <> comparison is
    // never true in SQL and would drop them.
    return izbor(QStringLiteral(
        "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata "
        "k ON k.ID = d.KlasaID WHERE ISNULL(d.PrikazUPOSBlagajni, 0) = 1 AND ISNULL(k.Naziv, '') "
        "<> 'Gotovinski računi' ORDER BY d.Naziv"));
}

// A partner whose inactive mark is NULL counts as active. The filter is joined on with AND, so it
// must be a complete condition without a leading AND.
QList<StavkaIzbora> NaplataPOSRacuna::Partneri(const QString& filter) const {
    return izbor("SELECT ID, Naziv1 FROM PoslovniPartneri WHERE ISNULL(StatusNeaktivno, 0) = 0" +
                 (filter.isEmpty() ? QString() : " AND " + filter) + " ORDER BY Naziv1");
}

// Credit wins when both flags are set. For credit and the status column "Stalni", the result is
// "ProdajaNaKredit = 1 AND Stalni = 1"; with neither flag it is just "Stalni = 1".
QString NaplataPOSRacuna::FilterPartnera(bool kredit, bool odgoda, const QString& statusStupac) {
    QString filter = kredit   ? QStringLiteral("ProdajaNaKredit = 1")
                     : odgoda ? QStringLiteral("ProdajaNaOdgodu = 1")
                              : QString();
    // The column name becomes part of the SQL text, so it is used only when JeNaziv accepts it;
    // otherwise the condition is dropped without an error.
    const QString status = statusStupac.trimmed();
    if (!status.isEmpty() && funkcije::JeNaziv(status))
        filter = filter.isEmpty() ? status + " = 1" : filter + " AND " + status + " = 1";
    return filter;
}

// Lists all units of an ordinary partner. For one marked SmjestajnaJedinica, a second condition
// built from the header's date narrows the list, so zaglavljeID matters only in that case.
QList<StavkaIzbora> NaplataPOSRacuna::KontaktiPartnera(const QString& partnerID,
                                                       const QString& zaglavljeID) const {
    const QString p = KljucIliNull(partnerID);
    QString gosti;
    if (!partnerID.isEmpty() &&
        conn_.ExecuteScalar("SELECT ISNULL(SmjestajnaJedinica, 0) FROM PoslovniPartneri WHERE ID = " + p)
                .toInt() != 0) {
        const QDate d = conn_
                            .ExecuteScalar("SELECT Datum FROM " + t_.Zaglavlja +
                                           " WHERE ID = " + KljucIliNull(zaglavljeID))
                            .toDate();
        // Both ends of the stay count: with a header dated the 10th, a stay from the 8th to the
        // 10th is listed and one that ended on the 9th is not.
        gosti = " AND RacunSmjestajStavkaID IS NULL AND BoravakOdDatuma <= " + funkcije::DatumLiteral(d) +
                " AND BoravakDoDatuma >= " + funkcije::DatumLiteral(d);
    }
    return izbor(
        "SELECT ID, OrganizacijskaJedinica FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + p +
        gosti + " ORDER BY OrganizacijskaJedinica");
}

QList<StavkaIzbora> NaplataPOSRacuna::MjestaTroskaPartnera(const QString& partnerID) const {
    return izbor("SELECT ID, Naziv FROM MjestaTroska WHERE KupacID = " + KljucIliNull(partnerID) +
                 " ORDER BY Naziv");
}

// An empty result means no refusal. That is the answer for no chosen partner and for a mark that
// is NULL or 0; any other value refuses.
framework::Odbijanje NaplataPOSRacuna::ProvjeraProdajeNaDokument(const QString& partnerID) const {
    if (partnerID.isEmpty() ||
        conn_.ExecuteScalar("SELECT ISNULL(NeDozvoliProdajuNaDokument, 0) FROM PoslovniPartneri WHERE ID = " +
                            KljucIliNull(partnerID))
                .toInt() == 0)
        return {};
    return {QStringLiteral("Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument."),
            QStringLiteral("PoslovniPartnerID")};
}

// The partner's own document kind is the gate. With D1 on the partner and D2 on the unit the
// result is D2; with D1 and no unit kind it is D1; with only D2 on the unit there is none. The
// unit is joined by its key alone, so the caller must pass one that belongs to this partner.
std::optional<QString> NaplataPOSRacuna::DokumentNaDokumentPartnera(const QString& partnerID,
                                                                    const QString& kontaktID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT p.DefPOSNaDokumentDokumentID AS pDok, k.DefPOSNaDokumentDokumentID AS kDok FROM "
                  "PoslovniPartneri p LEFT JOIN PoslovniPartneriKontakti k ON k.ID = " +
                  KljucIliNull(kontaktID) + " WHERE p.ID = " + KljucIliNull(partnerID));
    q.Open();
    if (q.Eof() || q.FieldByName("pDok").IsNull())
        return std::nullopt;
    if (!kontaktID.isEmpty() && !q.FieldByName("kDok").IsNull())
        return funkcije::KljucTekst(q.FieldByName("kDok").Value());
    return funkcije::KljucTekst(q.FieldByName("pDok").Value());
}

// Looks at the unit alone, so unlike DokumentNaDokumentPartnera it returns the unit's kind even
// when the partner has none.
std::optional<QString> NaplataPOSRacuna::DokumentKontakta(const QString& kontaktID) const {
    if (kontaktID.isEmpty())
        return std::nullopt;
    const QVariant v =
        conn_.ExecuteScalar("SELECT DefPOSNaDokumentDokumentID FROM PoslovniPartneriKontakti WHERE ID = " +
                            KljucIliNull(kontaktID));
    if (v.isNull())
        return std::nullopt;
    return funkcije::KljucTekst(v);
}

std::optional<QString> NaplataPOSRacuna::OpisKontaktaNaRacunu(const QString& kontaktID) const {
    if (kontaktID.isEmpty())
        return std::nullopt;
    const QVariant v = conn_.ExecuteScalar(
        "SELECT OpisNaPOSRacunu FROM PoslovniPartneriKontakti WHERE ID = " + KljucIliNull(kontaktID));
    // NULL means no text is set, while a stored empty text comes back as a value, so callers can
    // tell the two apart.
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace pos::prodaja
