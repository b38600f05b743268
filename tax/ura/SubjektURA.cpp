/*
 * Reads one business entity and one user's ledger settings from the database into plain structs
 * for the received-invoice book. Both readers follow the same path: bind the key as a parameter,
 * open the query on the caller's connection, return a default-filled struct when no row comes
 * back, otherwise copy the fields. The entity reader also splits the entity's name into a person's
 * names on the way. Nothing is kept between calls, so they can run in either order.
 */
#include "tax/ura/SubjektURA.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace tax::ura {

void ImeIPrezimeIzNaziva(const QString& naziv, QString& ime, QString& prezime) {
    const QString n = naziv.trimmed();
    const int razmak = n.lastIndexOf(QLatin1Char(' '));
    // With "Horvat dr.Ana" the last space splits off "dr.Ana", giving ime "Ana" and prezime
    // "Horvat". A name without a space goes whole into ime and leaves prezime empty.
    QString zadnja = razmak < 0 ? n : n.mid(razmak + 1);
    zadnja.remove(QStringLiteral("dr."));
    zadnja.remove(QStringLiteral("dr "));
    ime = zadnja.trimmed();
    prezime = razmak < 0 ? QString() : n.left(razmak).trimmed();
}

SubjektURA DohvatiSubjektURA(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q(nullptr, "qRadnaOrganizacijaURA");
    q.SetConnection(&conn);
    // The LEFT JOIN keeps an entity whose legal form is not set. The cast makes the database
    // reject an ro that is not a valid uuid, an empty one included, instead of finding no row.
    q.SQL.SetText(QStringLiteral(
        "SELECT RO.ID, trim(RO.Naziv::text) AS Naziv, trim(RO.PorezniBroj::text) AS OIB,"
        " trim(RO.VatNumber::text) AS VatNumber, ORO.Naziv AS Oblik, trim(RO.Mjesto::text) AS Mjesto,"
        " trim(RO.Adresa::text) AS Ulica, trim(RO.Adresa_KucniBroj::text) AS Broj,"
        " trim(RO.Adresa_DodatakKucnomBroju::text) AS Dodatak, trim(RO.PodrucjeDjelatnosti::text) AS "
        "Podrucje,"
        " trim(RO.SifraDjelatnosti::text) AS Sifra, trim(RO.ImeKontaktOsobeKnjigovodstvo::text) AS "
        "KontaktIme,"
        " trim(RO.PrezimeKontaktOsobeKnjigovodstvo::text) AS KontaktPrezime,"
        " coalesce(RO.KnjigovodstvoVodiServis, 0) AS VodiServis,"
        " trim(RO.MaticniBrojKnjigovodstvenogServisa::text) AS ServisOIB,"
        " trim(RO.NazivKnjigovodstvenogServisa::text) AS ServisNaziv,"
        " trim(RO.ImeOsobeKnjigovodstvenogServisa::text) AS ServisIme,"
        " trim(RO.PrezimeOsobeKnjigovodstvenogServisa::text) AS ServisPrezime,"
        " RO.EPoreznaSufiksNazivaObrazaca AS Sufiks, RO.EPoreznaPutanjaDoObrazaca AS Putanja"
        " FROM RadneOrganizacije RO LEFT JOIN ObliciRadnihOrganizacija ORO ON ORO.ID = "
        "RO.OblikRadneOrganizacijeID"
        " WHERE RO.ID = CAST(:RO AS uuid)"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Open();
    SubjektURA s;
    // An unknown key is not an error here: the caller gets a struct with an empty id and all flags
    // false.
    if (q.IsEmpty())
        return s;
    const auto t = [&q](const char* polje) { return q.FieldByName(QLatin1String(polje)).AsString(); };
    s.id = t("ID");
    s.naziv = t("Naziv");
    s.oib = t("OIB");
    s.vatNumber = t("VatNumber");
    s.oblik = t("Oblik");
    ImeIPrezimeIzNaziva(s.naziv, s.fizickaOsobaIme, s.fizickaOsobaPrezime);
    s.mjesto = t("Mjesto");
    s.ulica = t("Ulica");
    s.broj = t("Broj");
    s.dodatakBroju = t("Dodatak");
    s.podrucjeDjelatnosti = t("Podrucje");
    s.sifraDjelatnosti = t("Sifra");
    s.kontaktIme = t("KontaktIme");
    s.kontaktPrezime = t("KontaktPrezime");
    // NULL counts as 0 through the coalesce, and only exactly 1 turns the flag on.
    s.vodiServis = q.FieldByName("VodiServis").AsInteger() == 1;
    s.servisOIB = t("ServisOIB");
    s.servisNaziv = t("ServisNaziv");
    s.servisIme = t("ServisIme");
    s.servisPrezime = t("ServisPrezime");
    // The flag keeps a NULL column apart from a stored empty text, which the string alone might
    // not show. The same holds for the folder below.
    s.imaSufiks = !q.FieldByName("Sufiks").IsNull();
    s.sufiks = t("Sufiks");
    s.imaPutanju = !q.FieldByName("Putanja").IsNull();
    s.putanja = t("Putanja");
    return s;
}

PostavkeURA DohvatiPostavkeURA(ado::TADOConnection& conn, const QString& prefiks) {
    ado::TADOQuery q(nullptr, "qPostavkeURA");
    q.SetConnection(&conn);
    // A table name cannot be a bound parameter, so the prefix is put into the text through
    // Identifikator, while the user's id is bound.
    q.SQL.SetText(QStringLiteral("SELECT PrikazOdDatuma, PrikazDoDatuma, KnjizenjeOdDatuma, KnjizenjeDoDatuma"
                                 " FROM %1Postavke WHERE UserID = :uid LIMIT 1")
                      .arg(framework::Identifikator(prefiks)));
    q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    q.Open();
    PostavkeURA p;
    if (q.IsEmpty())
        return p;
    // Each date is tested for NULL on its own, so one missing limit stays an invalid QDate without
    // affecting the other three. The time of day is dropped.
    const auto d = [&q](const char* polje) {
        const ado::TField& f = q.FieldByName(QLatin1String(polje));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    };
    p.prikazOd = d("PrikazOdDatuma");
    p.prikazDo = d("PrikazDoDatuma");
    p.knjizenjeOd = d("KnjizenjeOdDatuma");
    p.knjizenjeDo = d("KnjizenjeDoDatuma");
    return p;
}

} // namespace tax::ura
