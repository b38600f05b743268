#pragma once

// The file copy of a fiscalized receipt: its header row and its item rows as persisted
// recordsets (the XML rowset form, or the compact binary form ".adtg"), packed into one zip per
// day, premises and register in the folder of the business unit.

#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace funkcije {

// Writes the receipt of the header ("POSBlagajna" or "Fakturiranje") into
// <folder>/yyyy-MM-dd_<P>_<B>.zip as yyyy-MM-dd_hh-mm-ss_<P>_<B>_<Broj>_Z and _S files. True when
// both files went into the zip and were deleted afterwards. A folder that does not exist writes
// nothing and logs one line. Workstations sharing the folder pack one after another.
bool IzveziRacunUDatoteku(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                          const QString& ZaglavljeID, const QString& oznakaPJ, const QString& oznakaBlagajne,
                          const QString& mapa, bool uXML);

// Whether the export settings of the unit can work: false for an empty or unknown unit; true
// when export is off; with export on, true only when its folder exists.
bool RadiExportRacuna(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);

} // namespace funkcije
