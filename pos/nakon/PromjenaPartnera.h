#pragma once

// The buyer of a receipt issued today set or replaced, with the cashier's corrections of the
// buyer's master data written in the same transaction; when the buyer's tax number changes, the
// change of the receipt's data is reported to the tax administration afterwards.

#include <QString>
#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos::nakon {

// The partner's data as corrected in the dialog's panel.
struct IzmjenePartnera {
    QString Naziv1, Naziv2, Adresa, Mjesto, OpisNaPOSRacunu;
};

struct IshodPromjenePartnera {
    bool promijenjen = false;     // the receipt has its new buyer
    bool poslanaPromjena = false; // the tax number changed, so the change was sent
    bool fiskalizirano = false;   // and the tax administration accepted it
    QString poruka;
};

class PromjenaPartnera {
public:
    PromjenaPartnera(ado::TADOConnection& conn, fiskal::TKWF& kwf);

    // The entity's receipts of today, newest first.
    QStringList DanasnjiRacuni(const QString& RadnaOrganizacijaID);
    IshodPromjenePartnera Promijeni(const QString& racunID, const QString& PoslovniPartnerID,
                                    const std::optional<IzmjenePartnera>& izmjene = std::nullopt);

private:
    ado::TADOConnection& conn_;
    fiskal::TKWF& kwf_;
};

inline constexpr char kNeMozetePartnera[] = "Ne možete nastaviti s promjenom poslovnog partnera:\r\n";

} // namespace pos::nakon
