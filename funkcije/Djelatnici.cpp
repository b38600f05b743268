#include "funkcije/Djelatnici.h"

#include "framework/Poruke.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/IzborDjelatnikaZaFaksimil.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/IzborAutorizacijaKorisnika.h"

#include <QGroupBox>

#include <exception>

namespace funkcije {

namespace {

QString Kolona(bool Magnetni) {
    return Magnetni ? QStringLiteral("IdentifikatorMagnetni") : QStringLiteral("Identifikator");
}

const QString kAktivni = QStringLiteral("ISNULL(NijeAktivan, 0) = 0");

} // namespace

bool PostojiDjelatnik(ado::TADOConnection& conn, const QString& DjelatnikID) {
    const QString d = KljucLiteral(DjelatnikID);
    if (d.isEmpty())
        return false;
    return !conn.ExecuteScalar("SELECT 1 FROM FakturiranjeDjelatnici WHERE ID = " + d).isNull();
}

int BrojDuplihIdentifikatoraDjelatnika(ado::TADOConnection& conn, bool Magnetni) {
    const QString k = Kolona(Magnetni);
    return conn
        .ExecuteScalar("SELECT COUNT(*) FROM (SELECT " + k + " FROM FakturiranjeDjelatnici WHERE " +
                       kAktivni + " AND ISNULL(" + k + ", '') <> '' GROUP BY " + k +
                       " HAVING COUNT(*) > 1) d")
        .toInt();
}

bool IdentifikatorDjelatnikaZauzet(ado::TADOConnection& conn, const QString& DjelatnikID,
                                   const QString& Identifikator, bool Magnetni) {
    if (Identifikator.isEmpty())
        return false;
    const QString k = Kolona(Magnetni);
    QString sql = "SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE " + kAktivni + " AND ISNULL(" + k +
                  ", '') <> '' AND " + k + " = " + rtl::QuotedStr(Identifikator);
    if (!DjelatnikID.isEmpty())
        sql += " AND ID IS DISTINCT FROM " + NullIli(KljucLiteral(DjelatnikID));
    return conn.ExecuteScalar(sql).toInt() > (DjelatnikID.isEmpty() ? 1 : 0);
}

bool PostaviFaksimilNaDokumentu(ado::TADOConnection& conn, bool Ukljuci, const QString& ZaglavljeID,
                                const QString& DjelatnikID) {
    const QString z = KljucLiteral(ZaglavljeID), d = KljucLiteral(DjelatnikID);
    const QString zakljucen = KljucLiteral(DajIDStatusaKnjizenja(conn, "Z"));
    if (z.isEmpty() || d.isEmpty() || zakljucen.isEmpty())
        return false;
    const QString sql =
        Ukljuci
            ? "UPDATE FakturiranjeZaglavlja SET Faksimil_Ispisi = 1, Faksimil_DatumUkljucenja = getdate(), "
              "Faksimil_DjelatnikID = " +
                  d + " WHERE ID = " + z
            : "UPDATE FakturiranjeZaglavlja SET Faksimil_Ispisi = NULL, Faksimil_DatumUkljucenja = NULL, "
              "Faksimil_DjelatnikID = NULL WHERE ID = " +
                  z + " AND Faksimil_DjelatnikID = " + d + " AND StatusKnjizenjaID IS DISTINCT FROM " +
                  zakljucen;
    try {
        conn.Execute(sql);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje zaglavlja za ispis faksimila nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
}

QString AutorizirajDjelatnikaZaFaksimil(ado::TADOConnection& conn) {
    for (;;) {
        TfrmIzborDjelatnikaZaFaksimil dlg(conn);
        dlg.setWindowTitle(QString::fromUtf8("Autorizacija djelatnika za ažuriranje faksimila"));
        dlg.GroupBox1->setTitle(
            QString::fromUtf8("Molimo vas da se autorizirate za ažuriranje faksimila na dokumentima:"));
        const int rezultat = framework::ShowModal(dlg);
        if (rezultat == QDialog::Accepted)
            return dlg.FaksimilDjelatnikID();
        if (rezultat != TfrmIzborDjelatnikaZaFaksimil::kAbort)
            return {}; // Odustani or the close box
    }
}

bool AutorizirajKorisnika(const QString& filterKorisnici, const QString& filterPravaModuli,
                          const QString& naslov, const QString& opisPrava, bool samoDBO) {
    for (;;) {
        shell::TfrmIzborAutorizacijaKorisnika dlg;
        dlg.setWindowTitle(naslov);
        if (auto* box = dlg.findChild<QGroupBox*>())
            box->setTitle("Molimo vas da se autorizirate:");
        dlg.filterKorisnici = filterKorisnici;
        dlg.filterPravaModuli = filterPravaModuli;
        dlg.opisPrava = opisPrava;
        dlg.filterKorisniciSamoDBO = samoDBO;
        const int rezultat = framework::ShowModal(dlg);
        if (rezultat == QDialog::Accepted)
            return true;
        if (rezultat == QDialog::Rejected || rezultat == shell::TfrmIzborAutorizacijaKorisnika::kAbort)
            return false;
    }
}

QString DohvatiPomocZaFaksimil() {
    return QString::fromUtf8(
        "Rad s faksimilom (slika pečata i potpisa):\r\n"
        "-------------------------------------------------\r\n\r\n"
        "- ispis faksimila omogućite pod Program -> Matični podaci -> Korisnici -> Ovlasti\r\n\r\n"
        "- faksimil (sliku) pečata učitati u Program -> Matični podaci -> Poslovni subjekti -> "
        "Logotip/Faksimil\r\n\r\n"
        "- faksimil (sliku) potpisa učitati u Prodaja -> Matični podaci -> Djelatnici -> Faksimil\r\n"
        "  na istom mjestu definirati i lozinku za ažuriranje/uključenje faksimila u dokumentima\r\n\r\n"
        "- uključenje ili isključenje prikaza faksimila u dokument obavlja se u knjiženju\r\n"
        "  (nabava ili prodaja) preko dugmeta [ˇ] (desno od dugmeta Zaključi):\r\n\r\n"
        "   -> Uključi ispis faksimila na dokumentu\r\n"
        "   -> Isključi ispis faksimila na dokumentu");
}

} // namespace funkcije
