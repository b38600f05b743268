/*
 * Answers the sale screens' questions about the current item from user rights, register and entity
 * settings and the receipt's tables. The functions share no state and can be called in any order.
 * Only UnosAtributaStavke opens a window, after its conditions have been met one by one.
 */
#include "pos/prodaja/ZaliheIAtributiStavke.h"

#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dijalozi/TfrmPOSUnosAtributaRobe.h"
#include "pos/prodaja/RobaProdaje.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonSql.h"

namespace pos::prodaja {

// The user's right is asked first, and the register is read only without it. A missing register
// row reads as 0, so stock is shown.
bool StanjeZalihaSkriveno(ado::TADOConnection& conn, const QString& blagajnaID) {
    return uslugeProdaje().PravoKorisnika(QStringLiteral("POSNeDozvoliPregledStanjaZaliha")) ||
           conn.ExecuteScalar("SELECT ISNULL(NePrikazStanjaZaliha, 0) FROM POSBlagajnaBlagajne WHERE ID = " +
                              KljucIliNull(blagajnaID))
                   .toInt() != 0;
}

// The right is a prohibition: holding it locks the box, hence the negation.
bool PromjenaIdentifikacijeDozvoljena() {
    return !uslugeProdaje().PravoKorisnika(QStringLiteral("POSOnemoguciPromjenuNacinaIdentifikacije"));
}

QString TekstStanjaRobe(const RobaProdaje* roba) {
    return roba
               ? shell::FormatirajIznos(static_cast<long double>(roba->Stanje), 2) + " " + roba->JedinicaMjere
               : QString();
}

bool UnosAtributaStavke(QWidget* owner, ado::TADOConnection& conn, const NaziviTempTablica& t,
                        const QString& radnaOrganizacijaID, const QString& stavkaID) {
    // An empty item ID is tested first and saves the queries.
    if (stavkaID.isEmpty() ||
        conn.ExecuteScalar("SELECT ISNULL(POSUnosiStavkeAtributi, 0) FROM RadneOrganizacije WHERE ID = " +
                           KljucIliNull(radnaOrganizacijaID))
                .toInt() == 0)
        return false;
    // The left join keeps an item whose goods row is gone; its name is then empty.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT s.RobaID, s.IzlaznaKolicina, r.Naziv FROM " + t.Stavke +
        " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ID = " + KljucIliNull(stavkaID));
    q.Open();
    if (q.IsEmpty())
        return false;
    // The count below multiplies through the joins: 2 attributes with 3 values apiece give 6,
    // while attributes without values give 0 and no dialog.
    const QString robaID = q.FieldByName("RobaID").AsString();
    // Only goods whose classifier has attribute values.
    if (conn.ExecuteScalar(
                "SELECT COUNT(*) FROM FakturiranjeRoba r JOIN FakturiranjeKlasifikatoriAtributi k ON "
                "k.KlasifikatorID = r.KlasifikatorID JOIN FakturiranjeAtributiStavke s ON s.ZaglavljeID = "
                "k.AtributID WHERE r.ID = " +
                KljucIliNull(robaID))
            .toInt() == 0)
        return false;
    dijalozi::StavkaAtributa s;
    s.stavkaID = stavkaID;
    s.robaID = robaID;
    s.kolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
    dijalozi::TfrmPOSUnosAtributaRobe dijalog(owner, conn, t.StavkeAtributi, s,
                                              q.FieldByName("Naziv").AsString());
    framework::ShowModal(dijalog);
    // True says that the dialog was shown, not that something was entered; its result is not
    // looked at.
    return true;
}

} // namespace pos::prodaja
