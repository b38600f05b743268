/*
 * Reads one business entity's master data with a single query and decides which folder its
 * e-filing files go to. DohvatiMaticnePodatkePDV fills a MaticniPodaciPDV, and MapaEPorezne later
 * works from that struct, without the database.
 */
#include "tax/MaticniPodaciPDV.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDir>

namespace tax {

MaticniPodaciPDV DohvatiMaticnePodatkePDV(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q(nullptr, "qRadnaOrganizacija");
    q.SetConnection(&conn);
    // The tax office and its parent are left joins, so an entity with no office assigned still
    // gives its row, with those columns null.
    q.SQL.SetText(QStringLiteral(
        "SELECT trim(RO.Naziv::text) AS Naziv, trim(RO.Mjesto::text) AS Mjesto, "
        "trim(RO.Adresa::text) AS AdresaUlica,"
        " trim(RO.Adresa_KucniBroj::text) AS AdresaBroj, "
        "trim(RO.Adresa_DodatakKucnomBroju::text) AS AdresaDodatakBroju,"
        " trim(RO.PorezniBroj::text) AS OIB, RO.SifraDjelatnosti, PUI.Broj AS PoreznaUpravaBrojIspostave,"
        " PUI.Naziv AS PoreznaUpravaNazivIspostave, PU.Naziv AS PoreznaUprava,"
        " coalesce(RO.KnjigovodstvoVodiServis, 0) AS KnjigovodstvoVodiServis,"
        " trim(RO.NazivKnjigovodstvenogServisa::text) AS KnjigovodstveniServisNaziv,"
        " trim(RO.MjestoKnjigovodstvenogServisa::text) AS KnjigovodstveniServisMjesto,"
        " trim(RO.AdresaKnjigovodstvenogServisa::text) AS KnjigovodstveniServisAdresa,"
        " trim(RO.MaticniBrojKnjigovodstvenogServisa::text) AS KnjigovodstveniServisOIB,"
        " RO.ImeKontaktOsobeKnjigovodstvo, RO.PrezimeKontaktOsobeKnjigovodstvo,"
        " RO.TelefonKontaktOsobeKnjigovodstvo, RO.EmailKontaktOsobeKnjigovodstvo,"
        " RO.EPoreznaSufiksNazivaObrazaca, RO.EPoreznaPutanjaDoObrazaca"
        " FROM RadneOrganizacije RO"
        " LEFT JOIN PorezneUpraveIspostave PUI ON PUI.ID = RO.PoreznaUpravaIspostavaID"
        " LEFT JOIN PorezneUprave PU ON PU.ID = PUI.PoreznaUpravaID"
        " WHERE RO.ID = :RO"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Open();
    // An unknown entity is not an error: the caller gets the struct with its defaults, empty texts
    // and false flags.
    MaticniPodaciPDV p;
    if (q.IsEmpty())
        return p;
    const auto t = [&](const char* polje) { return q.FieldByName(QLatin1String(polje)).AsString(); };
    p.naziv = t("Naziv");
    p.mjesto = t("Mjesto");
    p.adresaUlica = t("AdresaUlica");
    p.adresaBroj = t("AdresaBroj");
    p.adresaDodatak = t("AdresaDodatakBroju");
    p.oib = t("OIB");
    p.sifraDjelatnosti = t("SifraDjelatnosti");
    p.ispostavaBroj = t("PoreznaUpravaBrojIspostave");
    p.ispostavaNaziv = t("PoreznaUpravaNazivIspostave");
    p.poreznaUprava = t("PoreznaUprava");
    // A null setting arrives as 0 through the coalesce in the query, so it counts as false.
    p.vodiServis = q.FieldByName("KnjigovodstvoVodiServis").AsInteger() == 1;
    p.servisNaziv = t("KnjigovodstveniServisNaziv");
    p.servisMjesto = t("KnjigovodstveniServisMjesto");
    // The service's address is one text: the street, then the house number after the last blank.
    const QString adresa = t("KnjigovodstveniServisAdresa");
    // "Dugi put 12" has its last blank at position 8, which gives the street "Dugi put" and the
    // number "12". Without a blank the whole text is the street and the number stays empty.
    const int razmak = adresa.lastIndexOf(QLatin1Char(' '));
    p.servisUlica = razmak > 0 ? adresa.left(razmak).trimmed() : adresa;
    p.servisBroj = razmak > 0 ? adresa.mid(razmak + 1) : QString();
    p.servisOIB = t("KnjigovodstveniServisOIB");
    p.kontaktIme = t("ImeKontaktOsobeKnjigovodstvo");
    p.kontaktPrezime = t("PrezimeKontaktOsobeKnjigovodstvo");
    p.kontaktTelefon = t("TelefonKontaktOsobeKnjigovodstvo");
    p.kontaktEmail = t("EmailKontaktOsobeKnjigovodstvo");
    // The flag keeps a column that is null apart from one holding an empty text.
    p.imaSufiks = !q.FieldByName("EPoreznaSufiksNazivaObrazaca").IsNull();
    p.sufiksObrazaca = t("EPoreznaSufiksNazivaObrazaca");
    p.imaPutanju = !q.FieldByName("EPoreznaPutanjaDoObrazaca").IsNull();
    p.putanjaObrazaca = t("EPoreznaPutanjaDoObrazaca");
    return p;
}

QString MapaEPorezne(const MaticniPodaciPDV& p, const QString& zadanaMapa) {
    const QString& izvjestaji = zadanaMapa;
    // The flag is tested first, so a null setting goes straight to the default folder.
    if (!p.imaPutanju || p.putanjaObrazaca.trimmed().size() < 3)
        return izvjestaji;
    QString mapa = p.putanjaObrazaca;
    // Either kind of separator counts as trailing, so a file name can be appended directly:
    // "C:\xml\" stays as it is and "C:\xml" becomes "C:\xml/".
    if (!mapa.endsWith(QLatin1Char('/')) && !mapa.endsWith(QLatin1Char('\\')))
        mapa += QLatin1Char('/');
    // The folder is looked up on each call and not created, so one that is missing at that moment
    // gives the default folder.
    return QDir(mapa).exists() ? mapa : izvjestaji;
}

} // namespace tax
