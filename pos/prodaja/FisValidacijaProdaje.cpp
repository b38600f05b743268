/*
 * Checks the buyer, the clerk and the goods of one receipt through the service function passed in,
 * and keeps the buyer's OIB in the receipt's header table. ValidacijaKupca or
 * Save_OibValidacijeKorisnika has to run before VerifikacijaNarudzbe, which reads the stored OIB
 * back. The checks return an Ishod whose pozvano turns true only once the service call has
 * returned. Exceptions from the database or the service are not caught here and reach the caller.
 */
#include "pos/prodaja/FisValidacijaProdaje.h"

#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace pos::prodaja {

FisValidacijaProdaje::FisValidacijaProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice,
                                           std::optional<int> pozicija)
    : conn_(conn), t_(std::move(tablice)), pozicija_(pozicija) {
    // Table names are joined into the SQL text, where they cannot be bound as parameters, so a
    // refused name stops the object from being built. The member is tested, not the argument,
    // which has been moved from.
    if (!funkcije::JeNazivTempTablice(t_.Zaglavlja) || !funkcije::JeNazivTempTablice(t_.Stavke))
        throw std::invalid_argument("Neispravan naziv tablice računa.");
}

QString FisValidacijaProdaje::uvjet() const {
    // In SQL nothing equals NULL, so a receipt without a position needs IS NULL. The text starts
    // with the bare column name, which lets FisNarudzba_products put "s." before it.
    return pozicija_ ? "Pozicija = " + QString::number(*pozicija_) : QStringLiteral("Pozicija IS NULL");
}

QString FisValidacijaProdaje::TekstOdgovora(const QString& poruka, const net::TOdgovorList& odgovori,
                                            const QString& predznak) {
    QString tekst = poruka;
    for (int i = 0; i < odgovori.Count(); ++i) {
        const QString greska = odgovori.Get(i).FverificationErrorMessage.trimmed();
        // Blank errors add nothing, so "[200]" without errors stays exactly "[200]", the text
        // VerifikacijaNarudzbe compares with. An error X under the prefix "- " gives "[200]", a
        // line break and "- X".
        if (!greska.isEmpty())
            tekst += "\r\n" + predznak + greska;
    }
    return tekst;
}

void FisValidacijaProdaje::Save_OibValidacijeKorisnika(const QString& OibKorisnika) {
    const QString oib = OibKorisnika.trimmed();
    // A blank OIB returns before the update, so it does not erase one stored earlier.
    if (oib.isEmpty())
        return;
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET Opis4 = " + rtl::QuotedStr(oib) + " WHERE " + uvjet());
}

void FisValidacijaProdaje::Save_RazinaStrucnostiValidacijeKorisnika(const QString& razina) {
    // ValidacijaKupca only returns the level in its Ishod; storing it takes this separate call.
    if (razina.trimmed().isEmpty())
        return;
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET Opis5 = " + rtl::QuotedStr(razina.trimmed()) + " WHERE " +
                  uvjet());
}

QString FisValidacijaProdaje::Get_OibValidacijeKorisnika() const {
    return conn_
        .ExecuteScalar("SELECT Opis4 FROM " + t_.Zaglavlja + " WHERE " + uvjet() + " ORDER BY Broj LIMIT 1")
        .toString()
        .trimmed();
}

QString FisValidacijaProdaje::FisNarudzba_products() const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The inner joins drop lines whose goods have no catalogue pair. Lines are not merged, so the
    // same goods on two lines gives two objects.
    q.SQL.SetText(
        "SELECT k.SzbID, k.NkID FROM " + t_.Stavke +
        " s JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FisKatalog k ON k.ID = r.FisKatalogID WHERE "
        "s." +
        uvjet() + " AND k.SzbID IS NOT NULL ORDER BY s.RedniBroj");
    q.Open();
    QJsonArray products;
    for (; !q.Eof(); q.Next())
        products.append(QJsonObject{{"pppId", q.FieldByName("SzbID").AsString().trimmed()},
                                    {"packagingId", q.FieldByName("NkID").AsString().trimmed()}});
    // Built under "Data"; the array alone is sent.
    const QJsonObject data{{"Data", products}};
    // The compact form turns an empty array into exactly "[]", which VerifikacijaNarudzbe tests
    // for.
    return QString::fromUtf8(QJsonDocument(data["Data"].toArray()).toJson(QJsonDocument::Compact));
}

FisValidacijaProdaje::Ishod FisValidacijaProdaje::ValidacijaKupca(const QString& oibKupca,
                                                                  const FisUsluga& usluga) {
    Ishod r;
    const QString oib = oibKupca.trimmed();
    if (oib.isEmpty())
        return r;
    // Written before the service is asked, so the OIB stays on the receipt whatever the answer is.
    Save_OibValidacijeKorisnika(oib);
    net::TOdgovorList odgovori;
    QString poruka;
    usluga(QStringLiteral("Participant"), {{"oib", oib}, {"type", "customer"}}, odgovori, poruka);
    r.pozvano = true;
    r.poruka = TekstOdgovora(poruka, odgovori, {});
    for (int i = 0; i < odgovori.Count(); ++i)
        if (!odgovori.Get(i).FExpertLevelCode.trimmed().isEmpty()) {
            // The loop does not stop at the first hit: the last answer with a level code wins, and
            // code and name come from the same answer.
            r.razinaKod = odgovori.Get(i).FExpertLevelCode.trimmed();
            r.razina = odgovori.Get(i).FExpertLevel.trimmed();
        }
    return r;
}

FisValidacijaProdaje::Ishod FisValidacijaProdaje::ValidacijaProdavatelja(const QString& oibDjelatnika,
                                                                         const FisUsluga& usluga) {
    Ishod r;
    const QString oib = oibDjelatnika.trimmed();
    // Unlike a missing buyer, a missing clerk leaves a message. Nothing about the clerk is stored
    // on the receipt.
    if (oib.isEmpty()) {
        r.poruka = QStringLiteral("Nije pronađen OIB djelatnika.");
        return r;
    }
    net::TOdgovorList odgovori;
    QString poruka;
    usluga(QStringLiteral("Participant"), {{"oib", oib}, {"type", "seller"}}, odgovori, poruka);
    r.pozvano = true;
    r.poruka = TekstOdgovora(poruka, odgovori, {});
    return r;
}

FisValidacijaProdaje::Ishod FisValidacijaProdaje::VerifikacijaNarudzbe(const FisUsluga& usluga) {
    Ishod r;
    const QString oib = Get_OibValidacijeKorisnika();
    if (oib.isEmpty()) {
        r.poruka = QStringLiteral("Nije pronađen validirani OIB kupca.");
        return r;
    }
    const QString products = FisNarudzba_products();
    if (products.isEmpty() || products == QLatin1String("[]")) {
        r.poruka = QStringLiteral("Nije pronađena roba koja je uparena sa FIS Katalogom.");
        return r;
    }
    net::TOdgovorList odgovori;
    QString poruka;
    usluga(QStringLiteral("Product"), {{"customerOib", oib}, {"products", products}}, odgovori, poruka);
    r.pozvano = true;
    r.poruka = TekstOdgovora(poruka, odgovori, QStringLiteral("- "));
    // Only answers with an error count as refusals. Either identifier may be blank and is then
    // skipped, so the two lists can differ in length and must not be paired by index.
    for (int i = 0; i < odgovori.Count(); ++i) {
        const net::TOdgovor& o = odgovori.Get(i);
        if (o.FverificationErrorMessage.trimmed().isEmpty())
            continue;
        if (!o.FPppId.trimmed().isEmpty())
            r.odbijeniPppIds << o.FPppId.trimmed();
        if (!o.FPackagingId.trimmed().isEmpty())
            r.odbijeniPackagingIds << o.FPackagingId.trimmed();
    }
    // Has to be read before the text is replaced below. An appended error makes the text longer
    // than "[200]", so one refused product is enough to leave this false.
    r.prihvacena = r.poruka == QLatin1String("[200]");
    // The client's mark of an accepted order, said in words.
    if (r.poruka == QLatin1String("[200]"))
        r.poruka = QStringLiteral("Kupac ima sva zahtjevana prava za kupnju SZB-a.");
    return r;
}

} // namespace pos::prodaja
