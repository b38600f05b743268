/*
 * Reads, composes and stores the buyer lines of a receipt header. RedKupca names the row by table
 * and condition, and the loading, composing and saving functions all build their SQL from that
 * pair, so open and issued receipts share one path. The OpisiZa functions read the header, choose
 * between document and credit lines by its Kredit amount and return the result without storing it;
 * SpremiKupca does the writing. GreskeOIBKupca stands apart: saving does not call it, so a caller
 * that wants the tax number checked asks first.
 */
#include "pos/dijalozi/KupacRacuna.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <stdexcept>

namespace pos::dijalozi {

namespace {

const QString& tablicaZaglavlja(const QString& naziv) {
    if (!funkcije::JeNazivTempTablice(naziv))
        throw std::invalid_argument(("not a till table: " + naziv).toStdString());
    return naziv;
}

// A blank line is stored as NULL. Longer text is trimmed and then silently cut to 50 characters
// before quoting, so the cut cannot split an escaped quote.
QString tekst(const QString& t) {
    return t.trimmed().isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(t.trimmed().left(50));
}

} // namespace

QString GreskeOIBKupca(const QString& oib) {
    QString t = oib.trimmed();
    if (t.isEmpty())
        return {};
    // The HR prefix is tested before the general letter test, which would otherwise accept a
    // Croatian number as a foreign one. "hr 123" is checked as "123", while "DE123" is accepted
    // without a check.
    if (t.startsWith(QLatin1String("HR"), Qt::CaseInsensitive))
        t = t.mid(2).trimmed();
    else if (t.at(0).isLetter())
        return {}; // another country's tax number
    return funkcije::GreskeOIB(t);
}

RedKupca RedKupca::Pozicija(const QString& zaglavlja, int pozicija) {
    // Keep the condition a single comparison that starts with the bare column name, as
    // OpisiZaPartnera puts "z." directly in front of it.
    return {tablicaZaglavlja(zaglavlja), "Pozicija = " + QString::number(pozicija)};
}

RedKupca RedKupca::IzdaniRacun(const QString& zaglavljeID) {
    const QString kljuc = funkcije::KljucLiteral(zaglavljeID);
    // An empty literal would leave the condition as "ID = " with nothing after it, so the key is
    // refused here, before any SQL is built.
    if (kljuc.isEmpty())
        throw std::invalid_argument("neispravan ključ računa");
    return {QStringLiteral("POSBlagajnaZaglavlja"), "ID = " + kljuc};
}

KupacR1R2 ProcitajKupca(ado::TADOConnection& conn, const RedKupca& red) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT PoslovniPartnerID, Opis1, Opis2, Opis3, Opis4, Opis5, Opis6 FROM " + red.tablica +
                  " WHERE " + red.uvjet + " LIMIT 1");
    q.Open();
    if (q.IsEmpty())
        throw std::runtime_error("Ne postoji račun za unos poslovnog partnera.");
    auto f = [&q](const char* k) { return q.FieldByName(k).AsString(); };
    QString partner = f("PoslovniPartnerID");
    // The key is returned in one form, upper case in braces, whatever form the database gives;
    // SpremiKupca takes the braces off again.
    if (!partner.isEmpty())
        partner = "{" + partner.remove('{').remove('}').toUpper() + "}";
    // Filled by position, so this order must follow the fields of KupacR1R2.
    return {partner, f("Opis1"), f("Opis2"), f("Opis3"), f("Opis4"), f("Opis5"), f("Opis6")};
}

// The lines do not follow the order of the partner's fields: the tax number goes to Opis4, and the
// place comes last, in Opis6.
KupacR1R2 PodesiOpiseZaNaDokument(const QString& partnerID, const OpisPartnera& p) {
    KupacR1R2 k;
    k.PoslovniPartnerID = partnerID;
    k.Opis1 = p.Naziv1;
    k.Opis2 = p.Naziv2;
    k.Opis3 = p.Adresa;
    k.Opis4 = p.OIB;
    k.Opis5 = p.OpisNaPOSRacunu;
    k.Opis6 = p.Mjesto;
    return k;
}

KupacR1R2 PodesiOpiseZaKredit(const QString& partnerID, const OpisPartnera& p, const OpisMjestaTroska& m,
                              const QString& opis6) {
    // Place "Split" and address "Obala 1" give "Split, Obala 1". Without a place the address
    // stands alone, so no line starts with a comma.
    auto mjestoIAdresa = [](const QString& mjesto, const QString& adresa) {
        return mjesto.isEmpty() ? adresa : mjesto + QStringLiteral(", ") + adresa;
    };
    KupacR1R2 k;
    k.PoslovniPartnerID = partnerID;
    k.Opis1 = p.Naziv1;
    k.Opis2 = mjestoIAdresa(p.Mjesto, p.Adresa);
    k.Opis3 = m.Naziv;
    k.Opis4 = mjestoIAdresa(m.Mjesto, m.Adresa);
    k.Opis5 = m.OIB.isEmpty() ? QString() : QStringLiteral("OIB: ") + m.OIB;
    k.Opis6 = opis6;
    return k;
}

namespace {

OpisPartnera procitajPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj, OpisNaPOSRacunu FROM "
                                 "PoslovniPartneri WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(QString(partnerID).remove('{').remove('}').trimmed());
    q.Open();
    if (q.IsEmpty())
        throw std::runtime_error("Poslovni partner nije pronađen.");
    auto f = [&q](const char* k) { return q.FieldByName(k).AsString().trimmed(); };
    // PorezniBroj lands in OIB purely by position; reordering OpisPartnera or this list would mix
    // up the receipt lines without a compile error.
    return {f("Naziv1"), f("Naziv2"), f("Adresa"), f("Mjesto"), f("PorezniBroj"), f("OpisNaPOSRacunu")};
}

} // namespace

// Every return keeps the header's current partner. The lines come back empty when no centre is
// chosen or the header has no credit amount.
KupacR1R2 OpisiZaMjestoTroska(ado::TADOConnection& conn, const RedKupca& red, const QString& mjestoTroskaID) {
    const KupacR1R2 sada = ProcitajKupca(conn, red);
    KupacR1R2 prazno;
    prazno.PoslovniPartnerID = sada.PoslovniPartnerID;
    const QString mjesto = QString(mjestoTroskaID).remove('{').remove('}').trimmed();
    if (mjesto.isEmpty())
        return prazno;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ISNULL(Kredit, 0) AS Kredit FROM " + red.tablica + " WHERE " + red.uvjet +
                  " LIMIT 1");
    q.Open();
    if (q.IsEmpty() || q.FieldByName("Kredit").AsFloat() == 0)
        return prazno;
    q.Close();
    q.SQL.SetText(QStringLiteral("SELECT Naziv FROM MjestaTroska WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(mjesto);
    q.Open();
    // Only the name is read for the centre, so Opis4 and Opis5 come out empty. An unknown centre
    // leaves Opis3 empty too, instead of throwing.
    OpisMjestaTroska m;
    if (!q.IsEmpty())
        m.Naziv = q.FieldByName("Naziv").AsString().trimmed();
    const OpisPartnera p =
        sada.PoslovniPartnerID.isEmpty() ? OpisPartnera{} : procitajPartnera(conn, sada.PoslovniPartnerID);
    return PodesiOpiseZaKredit(sada.PoslovniPartnerID, p, m, sada.Opis6);
}

KupacR1R2 OpisiZaPartnera(ado::TADOConnection& conn, const RedKupca& red, const QString& partnerID) {
    // Read before the empty check, so a missing header throws even when the partner is being
    // cleared. Its Opis6 is needed later for the credit lines.
    const KupacR1R2 sada = ProcitajKupca(conn, red);
    if (partnerID.trimmed().isEmpty())
        return KupacR1R2{};
    const OpisPartnera p = procitajPartnera(conn, partnerID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The row's condition is one column compared with a value, so it takes the header's alias.
    q.SQL.SetText("SELECT ISNULL(z.Kredit, 0) AS Kredit, ISNULL(m.Naziv, '') AS MjestoTroska FROM " +
                  red.tablica + " z LEFT JOIN MjestaTroska m ON m.ID = z.MjestoTroskaID WHERE z." +
                  red.uvjet + " LIMIT 1");
    q.Open();
    if (!q.IsEmpty() && q.FieldByName("Kredit").AsFloat() != 0) {
        OpisMjestaTroska m;
        m.Naziv = q.FieldByName("MjestoTroska").AsString().trimmed();
        return PodesiOpiseZaKredit(partnerID, p, m, sada.Opis6);
    }
    return PodesiOpiseZaNaDokument(partnerID, p);
}

KupacR1R2 OpisiZaPartnera(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija,
                          const QString& partnerID) {
    return OpisiZaPartnera(conn, RedKupca::Pozicija(zaglavlja, pozicija), partnerID);
}

KupacR1R2 ProcitajKupca(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija) {
    const RedKupca red = RedKupca::Pozicija(zaglavlja, pozicija);
    try {
        return ProcitajKupca(conn, red);
    } catch (const std::runtime_error&) {
        // Replaces the general message with one that names the position. A refused table name is
        // not affected: it is thrown above, outside the try.
        throw std::runtime_error(
            ("Ne postoji račun na poziciji " + QString::number(pozicija) + ".").toStdString());
    }
}

void SpremiKupca(ado::TADOConnection& conn, const RedKupca& red, const KupacR1R2& k) {
    static const QRegularExpression kljuc(QStringLiteral(
        "^\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}?$"));
    QString partner = QStringLiteral("NULL");
    if (!k.PoslovniPartnerID.trimmed().isEmpty()) {
        // The key is put into the statement as text, so its shape is checked first. Braces are
        // optional, and a blank key clears the partner to NULL.
        if (!kljuc.match(k.PoslovniPartnerID.trimmed()).hasMatch())
            throw std::invalid_argument("neispravan ključ poslovnog partnera");
        partner = rtl::QuotedStr(QString(k.PoslovniPartnerID).remove('{').remove('}').trimmed());
    }
    const int n = conn.Execute(
        "UPDATE " + red.tablica + " SET PoslovniPartnerID = " + partner + ", Opis1 = " + tekst(k.Opis1) +
        ", Opis2 = " + tekst(k.Opis2) + ", Opis3 = " + tekst(k.Opis3) + ", Opis4 = " + tekst(k.Opis4) +
        ", Opis5 = " + tekst(k.Opis5) + ", Opis6 = " + tekst(k.Opis6) + " WHERE " + red.uvjet);
    // An UPDATE that matches nothing succeeds in SQL; without this test a vanished header would
    // look like a saved buyer.
    if (n == 0)
        throw ado::rowNotFoundError();
}

void SpremiKupca(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija, const KupacR1R2& k) {
    SpremiKupca(conn, RedKupca::Pozicija(zaglavlja, pozicija), k);
}

} // namespace pos::dijalozi
