#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// A step of building the proposal that failed, with its Croatian message (the step and the
// database's account of the failure).
struct GreskaPrijedlogaNarudzbe {
    QString poruka;
};

// The purchase-order proposal: a work table of the entity and the database user built from the
// oldest valid sales price list of a business unit (the newest line of each active goods item)
// with the unit's and the entity's stock, the planned quantities and the quantities sold in five
// periods; the user types the quantities to order; the supplier order is made from it.
class PrijedlogNarudzbe {
public:
    explicit PrijedlogNarudzbe(ado::TADOConnection& conn) : conn_(conn) {}

    // "_TempNarudzbenica" + the entity's tax number + the user's database uid.
    static QString NazivTablice(const QString& porezniBroj, int uid);

    // The proposal window's lookups: the entity's (:ro) units, the classifiers, the partners (as
    // Naziv) and the active goods that are no service, each by name (the classifiers by code).
    static QString SqlJedinica();
    static QString SqlKlasifikatora();
    static QString SqlDobavljaca();
    static QString SqlRobe();
    // The order dialog's lookups: the entity's (:ro) purchasing units, every kind with its
    // class, the partners with their data.
    static QString SqlJedinicaNabave();
    static QString SqlVrsta();
    static QString SqlPartnera();
    // The columns of the table's rows that meet every condition, by goods name.
    static QString SqlRedova(const QString& naziv, const QStringList& stupci, const QStringList& uvjeti);

    // The stock date: the user's sales posting-up-to date when it is set, else today.
    QDate DatumStanja() const;
    // The quantity to order typed for a row (null: none).
    void UpisiKolicinu(const QString& naziv, const QVariant& redID, const QVariant& kolicina) const;
    bool Postoji(const QString& naziv);
    // Builds the table anew for the unit (only the supplier's goods when one is given) on the
    // stock date `datum` (the periods of sales end at the server's clock). A table that cannot be
    // made or items that cannot be read into it throw GreskaPrijedlogaNarudzbe; nothing is left.
    void Formiraj(const QString& naziv, const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                  const QString& DobavljacID, const QDate& datum);
    bool PostojiKolicinaZaNarudzbu(const QString& naziv);

    // The next number of the kind in the entity, unit (or none) and year of the date.
    int SljedeciBroj(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                     const QString& DokumentID, const QDate& datum);
    // The order from the proposal: the header (number `broj`, replaced by the next free one when it
    // is taken) and one item per row with a quantity above 0, in one transaction; then the table
    // is dropped. Gives the header's ID.
    QString GenerirajNarudzbenicu(const QString& naziv, const QString& RadnaOrganizacijaID,
                                  const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                  const QString& PoslovniPartnerID, const QDate& datum, int& broj,
                                  int& stavki);

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
