/*
 * Describes the two period postings of stock documents, checks the dates and supplies the document
 * kinds to run over. Nothing is posted here: a description carries the posting run for each
 * method, and the same description drives both the lookup statement and the full list of kinds.
 * The period check needs no connection, so it can run before an instance exists.
 */
#include "goods/skladiste/KnjizenjePerioda.h"

#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

namespace goods::skladiste {

const OpisKnjizenjaPerioda& KnjizenjePrimki() {
    static const OpisKnjizenjaPerioda o{"Primke",
                                        "Skladišno poslovanje - Knjiženje primki",
                                        "Ukupno proknjiženih primki: ",
                                        {{"", funkcije::kKnjiziPrimkeUFinancijsko}}};
    return o;
}

const OpisKnjizenjaPerioda& KnjizenjeIzdatnica() {
    static const OpisKnjizenjaPerioda o{
        "Izdatnice",
        "Skladišno poslovanje - Knjiženje izdatnica",
        "Ukupno proknjiženih izdatnica: ",
        {{"Stari", funkcije::kKnjiziIzdatnice}, {"Novi", funkcije::kKnjiziIzdatnicuUFinancijsko}}};
    return o;
}

// The order of the dates is not checked here, just whether both fall on the same side of 1.1.2023.
// For 31.12.2022 to 1.1.2023 the comparisons give true and false, so the result is false.
bool UJednojValuti(const QDate& od, const QDate& doDatuma) {
    const QDate prijelaz(2023, 1, 1);
    return (od < prijelaz) == (doDatuma < prijelaz);
}

// Both arguments are kept as references and must outlive the object. The descriptions above meet
// this because they are function-local statics.
KnjizenjePerioda::KnjizenjePerioda(ado::TADOConnection& veza, const OpisKnjizenjaPerioda& opis)
    : veza_(veza), opis_(opis) {}

QString KnjizenjePerioda::UpitVrsta(const OpisKnjizenjaPerioda& opis) {
    // Without a second class the first is repeated, so the IN list keeps two entries and still
    // returns each kind once. The names go in as quoted literals because the result is plain
    // statement text with no parameters to bind.
    return "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
           "d.KlasaID WHERE k.Naziv IN (" +
           rtl::QuotedStr(QString::fromUtf8(opis.klasa)) + ", " +
           rtl::QuotedStr(QString::fromUtf8(opis.drugaKlasa ? opis.drugaKlasa : opis.klasa)) +
           ") ORDER BY d.Naziv";
}

framework::Odbijanje KnjizenjePerioda::ProvjeriPeriod(const QDate& od, const QDate& doDatuma) {
    if (od > doDatuma)
        return {QStringLiteral("\"Od datuma\" ne može biti veći od \"Do datuma\"."),
                QStringLiteral("OdDatuma")};
    // The refusal names no field, since either date could be the one to change.
    if (!UJednojValuti(od, doDatuma))
        return {QStringLiteral("Period mora biti unutar jedne domaće valute (kuna do 31.12.2022., "
                               "euro od 1.1.2023.)."),
                {}};
    return {};
}

// The class condition and order must stay the same as in UpitVrsta, or posting all kinds would
// cover a different set than the one offered.
QStringList KnjizenjePerioda::SveVrste() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qDokumenti"));
    q.SetConnection(&veza_);
    q.SQL.SetText(
        QStringLiteral("SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                       "k.ID = d.KlasaID WHERE k.Naziv IN (:klasa, :druga) ORDER BY d.Naziv"));
    q.Parameters.ParamByName("klasa").SetValue(QString::fromUtf8(opis_.klasa));
    q.Parameters.ParamByName("druga").SetValue(
        QString::fromUtf8(opis_.drugaKlasa ? opis_.drugaKlasa : opis_.klasa));
    q.Open();
    QStringList vrste;
    for (q.First(); !q.Eof(); q.Next())
        vrste << q.FieldByName("ID").AsString();
    return vrste;
}

} // namespace goods::skladiste
