#pragma once

#include <QDate>
#include <QString>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The insight into purchase documents ("Nabava - Uvid") over one connection: its page's lookups,
// the period it proposes and the query of the receipt notes it lists.
class UvidNabave {
public:
    explicit UvidNabave(ado::TADOConnection& conn) : conn_(conn) {}

    // The page's parameter row (every column null), the empty list it opens on, and its lookups:
    // the partners, the kinds outside the class "Fakturiranje", the units; each by name.
    static QString SqlParametara();
    static QString SqlPrazno();
    static QString SqlPartnera();
    static QString SqlVrsta();
    static QString SqlJedinica();
    // The receipt notes and receipts at selling price of the entity (:ro), kept to the kind
    // (:dok), partner (:partner), unit (:pj) and period (:od, :do) asked for.
    static QString SqlDokumenata(bool poVrsti, bool poPartneru, bool poJedinici, bool uRazdoblju);

    // The period of the user's purchasing settings, its end today while today is inside it; null
    // dates where none is set.
    std::pair<QDate, QDate> Razdoblje(const QDate& danas = QDate::currentDate()) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
