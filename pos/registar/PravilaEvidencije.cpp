/*
 * Reads a receipt's header and turns what it holds into decisions about the buyer entry and the
 * prints. Both lookups start from one joined row and fill a struct; the rules then judge that
 * struct or plain values without a query, so the caller reads first and decides next.
 * PrenesiKupcaNaDokument needs the struct as it was before the buyer was changed, because it
 * compares the old partner with the new one. For a print, the row read gives both the number of
 * copies and the content of the page, which is finally formed by the sales printing.
 */
#include "pos/registar/PravilaEvidencije.h"

#include "funkcije/PregledDokumenta.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/prodaja/IspisIzdanihRacuna.h"

#include <QDateTime>

namespace pos::registar {

namespace {

// A key for which KljucLiteral gives nothing is bound as NULL, so `ID = :id` matches no row and a
// key column written with it is emptied. The braces are taken off a usable key before it is bound.
QVariant kljucEvidencije(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QVariant() : QVariant(QString(id).remove('{').remove('}'));
}

} // namespace

KupacEvidencije DohvatiKupcaEvidencije(ado::TADOConnection& conn, const QString& zaglavljeID) {
    KupacEvidencije k;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep the receipt's row when it has no sales document, status or class; with
    // inner joins such a receipt would look as if it did not exist.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.PoslovniPartnerID, z.Datum, z.GeneriranFakturiranjeZaglavljaID AS Generiran, "
        "sk.Oznaka AS Status, kl.Naziv AS Klasa FROM POSBlagajnaZaglavlja z "
        "LEFT JOIN FakturiranjeZaglavlja fz ON fz.ID = z.GeneriranFakturiranjeZaglavljaID "
        "LEFT JOIN StatusiKnjizenja sk ON sk.ID = fz.StatusKnjizenjaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucEvidencije(zaglavljeID), ado::ftGuid);
    q.Open();
    // An unknown receipt leaves every field at its default, so an empty ZaglavljeID tells the
    // caller that nothing was read.
    if (q.IsEmpty())
        return k;
    k.ZaglavljeID = q.FieldByName("ID").AsString();
    k.PoslovniPartnerID = q.FieldByName("PoslovniPartnerID").AsString();
    k.Datum = q.FieldByName("Datum").AsDateTime().date();
    k.GeneriranID = q.FieldByName("Generiran").AsString();
    // Trimmed, because SamoOpisKupca compares the code with "F" and "K" exactly and padding from
    // the column would unlock the buyer.
    k.StatusGeneriranog = q.FieldByName("Status").AsString().trimmed();
    k.Klasa = q.FieldByName("Klasa").AsString().trimmed();
    return k;
}

// The right is judged before the date, so a receipt that fails both reports the missing right. The
// date rule starts with today's date, not the receipt's: on 2 January 2026 a receipt of 31
// December 2025 is refused, while on 31 December 2025 one of the day before still passes.
QString OdbijanjeUnosaKupca(const KupacEvidencije& k, bool kontrolaStatusa, const QDate& danas) {
    if (!k.PoslovniPartnerID.isEmpty() && !kontrolaStatusa)
        return QString::fromUtf8(kNemaPravaKupca);
    if (danas >= QDate(2026, 1, 1) && k.Datum != danas)
        return QString::fromUtf8(kKupacDrugiDatum);
    return {};
}

bool SamoOpisKupca(const KupacEvidencije& k) {
    return !k.GeneriranID.isEmpty() &&
           (k.StatusGeneriranog == QLatin1String("F") || k.StatusGeneriranog == QLatin1String("K"));
}

// With `prije` read after the buyer was saved, both keys would be equal and the sales document
// would keep the old buyer.
bool PrenesiKupcaNaDokument(ado::TADOConnection& conn, const KupacEvidencije& prije,
                            const QString& noviPartnerID) {
    // The same key may come with or without braces and in either case; compared as plain text it
    // would pass for a change of buyer.
    const auto bez = [](QString s) { return s.remove('{').remove('}').toLower(); };
    if (prije.GeneriranID.isEmpty() || bez(prije.PoslovniPartnerID) == bez(noviPartnerID) ||
        prije.Klasa == QString::fromUtf8("Gotovinski računi"))
        return false;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Key and name are set in one statement so that they can't part. For a removed buyer both
    // partner parameters are NULL, the inner select finds no row and the name becomes NULL too.
    q.SQL.SetText(QStringLiteral(
        "UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = :pp, PoslovniPartner = (SELECT Naziv1 FROM "
        "PoslovniPartneri WHERE ID = :pp2) WHERE ID = :id"));
    q.Parameters.ParamByName("pp").SetValue(kljucEvidencije(noviPartnerID), ado::ftGuid);
    q.Parameters.ParamByName("pp2").SetValue(kljucEvidencije(noviPartnerID), ado::ftGuid);
    q.Parameters.ParamByName("id").SetValue(kljucEvidencije(prije.GeneriranID), ado::ftGuid);
    q.ExecSQL();
    return true;
}

// The till's HTML setting counts only for Pregled and NaPOSPrinter. With a receipt printer and a
// till set to HTML, Pregled gives HTMLNaPOS but TekstNaPOS still gives TekstNaPrinter.
NacinIspisaEvidencije NacinIspisa(NaredbaIspisaEvidencije n, bool imaPOSPrinter, bool blagajnaKaoHTML) {
    switch (n) {
    case NaredbaIspisaEvidencije::KaoHTML:
        return NacinIspisaEvidencije::HTMLNaA4;
    case NaredbaIspisaEvidencije::TekstNaPOS:
        return imaPOSPrinter ? NacinIspisaEvidencije::TekstNaPrinter : NacinIspisaEvidencije::Nista;
    case NaredbaIspisaEvidencije::Pregled:
    case NaredbaIspisaEvidencije::NaPOSPrinter:
        if (!imaPOSPrinter || blagajnaKaoHTML)
            return NacinIspisaEvidencije::HTMLNaPOS;
        return n == NaredbaIspisaEvidencije::Pregled ? NacinIspisaEvidencije::TekstPregled
                                                     : NacinIspisaEvidencije::TekstNaPrinter;
    }
    return NacinIspisaEvidencije::Nista;
}

RacunZaIspisEvidencije DohvatiRacunZaIspis(ado::TADOConnection& conn, const QString& zaglavljeID) {
    RacunZaIspisEvidencije r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A receipt without a till, or a till with the setting empty, counts as 0, that is as receipt
    // text.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.Datum, z.FisZastitniKodIzdavatelja AS ZKI, d.Naziv, kl.Naziv AS Klasa, "
        "COALESCE(b.POSRacunIspisiKaoHTML, 0) AS KaoHTML FROM POSBlagajnaZaglavlja z "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID "
        "LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.POSBlagajnaBlagajnaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucEvidencije(zaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return r;
    r.ID = q.FieldByName("ID").AsString();
    r.Datum = q.FieldByName("Datum").AsDateTime().date();
    r.ZKI = q.FieldByName("ZKI").AsString();
    r.Naziv = q.FieldByName("Naziv").AsString();
    r.Klasa = q.FieldByName("Klasa").AsString().trimmed();
    r.blagajnaKaoHTML = q.FieldByName("KaoHTML").AsInteger() != 0;
    r.bezIznosa = ispis::BezIznosaZaPonovniIspis(conn, r.ID);
    // The currency is asked for the receipt's own day, not today, so a reprint from before a
    // change of currency keeps its mark.
    r.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(r.Datum, QTime(0, 0)));
    return r;
}

// Only this exact word counts, apart from spaces around it; an empty code gives false and has to
// be judged separately.
bool FiskalizacijaPrekinuta(const QString& zki) {
    return zki.trimmed() == QLatin1String("NEDODIJELJEN");
}

// The name is tested before the class, so "Računi krajnja potrošnja" takes its own column even if
// its class is "Računi".
QString StupacPrimjerakaEvidencije(const QString& naziv, const QString& klasa) {
    if (naziv == QString::fromUtf8("Računi krajnja potrošnja"))
        return QStringLiteral("BrojPrimjerakaGotovinskihRacuna");
    if (klasa == QString::fromUtf8("Računi"))
        return QStringLiteral("BrojPrimjerakaRacuna");
    return {};
}

int BrojPrimjerakaEvidencije(ado::TADOConnection& conn, const RacunZaIspisEvidencije& r) {
    const QString stupac = StupacPrimjerakaEvidencije(r.Naziv, r.Klasa);
    return stupac.isEmpty() ? 1 : funkcije::BrojPrimjerakaIzPostavki(conn, stupac);
}

QString FormirajIspisEvidencije(ado::TADOConnection& conn, const RacunZaIspisEvidencije& r,
                                const StranicaEvidencije& s) {
    ispis::ParametriIspisaPOSRacuna p;
    p.posZaglavljeID = r.ID;
    p.NazivDokumenta = r.Naziv;
    p.BrojPrimjeraka = s.primjeraka;
    p.Format = s.html ? QStringLiteral("HTML") : QStringLiteral("TXT");
    // Cutting the paper is asked for with receipt text only.
    p.RezanjePapira = !s.html;
    p.PomakOznakeSlike = 1;
    p.GrupirajStavke = 0;
    p.CijeneSPDVom = s.cijeneSPDVom;
    p.Valuta = s.uValuti ? QString() : r.Valuta;
    p.Tecaj = 1;
    p.BezIznosa = r.bezIznosa;
    p.IspisSlika = true;
    return prodaja::FormirajIspisRacuna(
        conn, p, s.pregled ? QStringLiteral("Prodaja") : QString::fromUtf8("Evidencija POS računa"), s.naPOS);
}

QStringList AdresaZaOmotnicu(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The partner is joined strictly, so a receipt without one gives no row and leads to the four
    // empty lines; the post office is joined loosely, so a partner without one keeps the name and
    // address.
    q.SQL.SetText(QStringLiteral(
        "SELECT p.Naziv1, p.Naziv2, p.Adresa, po.Broj AS PosteBroj, po.Naziv AS PosteNaziv FROM "
        "POSBlagajnaZaglavlja z JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID LEFT JOIN Poste po ON "
        "po.ID = p.PostaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucEvidencije(zaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return {QString(), QString(), QString(), QString()};
    const auto t = [&q](const char* p) { return q.FieldByName(QString::fromLatin1(p)).AsString(); };
    return {t("Naziv1"), t("Naziv2"), t("Adresa"), t("PosteBroj") + " " + t("PosteNaziv")};
}

} // namespace pos::registar
