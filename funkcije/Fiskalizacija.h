#pragma once

// Whether fiscalization applies to a business entity, whether the fiscal marks and the premises
// of a business unit are in order, and the settings the fiscal engine needs before a request:
// the service settings of PostavkeOpce and the certificate of a business unit.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace funkcije {

// The entity's DatumPrimjeneFiskalizacije as text (dd.MM.yyyy), "nije upisan" when null.
QString DajDatumPrimjeneFiskalizacije(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);
// The start date is set and the day is on or after it.
bool FiskalizacijaPrimjenjiva(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QDate& dan = QDate::currentDate());
// The error box about premises that are not registered.
void PorukaNeprijavljenPoslovniProstor(const QString& nazivPoslovneJedinice);
// Before a sales header is inserted: documents dated before the start pass; otherwise both the
// premises mark of the unit and the register mark of the kind must be there (the missing ones
// are listed in a message).
bool ProvjeriFiskalnePodatke(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                             const QDate& datumDokumenta);
// The premises have their mark and were not reported closed ("Z").
bool PoslovniProstorPrijavljen(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);
// The register's premises were reported closed. Raises when the question cannot be answered.
bool FiskProstorZatvoren(ado::TADOConnection& conn, const QString& BlagajnaID, fiskal::TKWF* kwf = nullptr);
// The service settings (production and test), time-outs and archiving from PostavkeOpce into the
// fiscal object; nulls arrive as -1. False when there is no settings row.
bool UcitajFiskalneSOAPPostavke(ado::TADOConnection& conn, fiskal::TKWF& kwf);
// The unit's folders and certificate (file, the password unscrambled, the entity's OIB) into the
// fiscal object. False for a unit that is not there. Every path that fiscalizes or registers
// premises loads the certificate through here.
bool UcitajFiskalniCertifikatPJ(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                fiskal::TKWF& kwf);
// The unit's certificate loaded as above, its file there and opened by its password (test
// mode signs with the test certificate): without it no receipt can reach the tax
// administration, and receipts are kept for the subsequent fiscalization.
bool FiskalniCertifikatPJDostupan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                  fiskal::TKWF& kwf);
// The clear certificate password of a business unit. The program stores it with its own
// scrambler (FisNoviEncodeDecodePass set); a password kept in the older cipher keyed by the
// premises mark (printed on every receipt, so no protection) is not read: it comes back empty,
// the certificate does not open, and the password has to be entered again in the unit.
QString LozinkaCertifikataPJ(const QString& pohranjena, bool noviNacin);

} // namespace funkcije
