#pragma once

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace purchasing {

// What the posting of received e-invoices into receipts reads: the units, kinds and goods it
// chooses from, the marked invoices, its opening choices and the goods named in an item's edit.
class KnjizenjeUlaznihERacuna {
public:
    explicit KnjizenjeUlaznihERacuna(ado::TADOConnection& conn) : conn_(conn) {}

    // The entity's purchasing, stock and production units (parameter :ro).
    static QString SqlJedinica();
    // The kinds of the purchasing and stock classes with their price-list flag.
    static QString SqlDokumenata();
    // The goods an item may be linked to: no derived goods and no products.
    static QString SqlRobe();
    // Sets the marked e-invoices of the entity, in the order of their import, into the query.
    static void PripremiOznaceneRacune(ado::TADOQuery& q, const QStringList& ids, const QString& ro);

    // The entity's default purchasing unit and the e-invoices' default receipt kind, or empty.
    QString ZadanaJedinica(const QString& ro) const;
    QString ZadaniDokument() const;
    QString NazivRobe(const QString& robaID) const;
    // The first goods of the name, or empty.
    QString RobaPoNazivu(const QString& naziv) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace purchasing
