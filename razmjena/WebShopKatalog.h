#pragma once

// The catalogue file of the maker's own web-shop kind, uploaded by FTP: brands, the three levels
// of goods classification, goods attributes and their values, the attributes of each classifier,
// and every goods changed since the moment with its price, VAT rate and stock per store broken
// down by attribute value. Every text value is escaped, so the file is well-formed XML.

#include <QDateTime>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace razmjena {

QString DohvatiRobaSqlTextZaDravik(ado::TADOConnection& conn, const QDateTime& moment);
QString DohvatiVarijacijeSqlTextZaDravik(const QString& klasifikatorID);
QString DohvatiStavkeAtributiSqlTextZaDravik(const QString& poslovnaJedinicaID, const QString& robaID,
                                             const QString& atributID, const QString& atributStavkaID);

// Writes the file "<database>_FTP.xml" into the folder and answers its name, or an empty text
// when a section failed (the collected errors in `greske`; the file is written all the same).
QString FormirajXmlDatotekuZaDravik(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                    const QDateTime& datumZadnjegPosta, const QString& mapa,
                                    const QString& nazivBaze, QString* greske = nullptr,
                                    const std::function<void(const QString& tekst)>& stanje = {});

} // namespace razmjena
