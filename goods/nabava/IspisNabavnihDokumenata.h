#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The print of a range of purchase documents ("Nabava - Ispis dokumenata") over one connection:
// its page's lookups and proposals and the documents it prints; each document's page is
// PravilaNabavnogDokumenta's.
class IspisNabavnihDokumenata {
public:
    explicit IspisNabavnihDokumenata(ado::TADOConnection& conn) : conn_(conn) {}

    // The page's parameter row (every column null) and its lookups: the kinds of the purchase
    // and production receipt classes with their print settings, the entity's (:ro) units.
    static QString SqlParametara();
    static QString SqlVrsta();
    static QString SqlJedinica();

    // The posting period of the user's purchasing settings, else the year of `danas`.
    std::pair<QDate, QDate> Razdoblje(const QDate& danas = QDate::currentDate()) const;
    // The entity's default purchasing unit and the kind "Prijemni listovi"; null for none.
    QVariant ZadanaJedinica(const QString& radnaOrganizacijaID) const;
    QVariant ZadanaVrsta() const;
    // The highest number of each kind (by name) in the period, kept to the unit and the kind
    // named when they are named, by the kind's name.
    QList<std::pair<QString, int>> NajveciBrojevi(const QString& radnaOrganizacijaID, const QDate& od,
                                                  const QDate& doDatuma, const QString& nazivJedinice,
                                                  const QString& nazivVrste) const;
    // The headers of the kind (and unit, when given) in the period with a number in the range, by
    // date and number.
    QStringList Dokumenti(const QString& radnaOrganizacijaID, const QString& dokumentID,
                          const QString& poslovnaJedinicaID, const QDate& od, const QDate& doDatuma,
                          int odBroja, int doBroja) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
