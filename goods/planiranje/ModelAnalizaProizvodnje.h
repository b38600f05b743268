#pragma once

// The model of the production analysis and processing windows: the statements their pick lists
// and the production overview open, the source kind's proposals and the sources of the charge and
// discharge documents made from bills of materials, the general settings of the livestock growth
// and the checks of every window's conditions before a run (each a list of "- ..." lines, empty:
// the run may start), the parameter block of the consumption analysis and the right to correct the
// norms. The windows keep their layout, the focus and their questions; the runs themselves are
// AnalizeProizvodnje's and the production library's.

#include "framework/Odbijanje.h"
#include "goods/planiranje/AnalizeProizvodnje.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace goods::planiranje {

// What the production overview lists: the entity's documents of the production classes, of one
// kind (or every kind, or the input or output ones), partner and unit (empty: all), in a period.
struct UvjetiUvida {
    QString radnaOrganizacijaID, dokumentID;
    bool ulazni = false, izlazni = false;
    QString poslovniPartnerID, poslovnaJedinicaID;
    bool period = false;
    QDate od, do_;
};

// The charge unit and kind and the discharge unit and kind a source kind proposes.
struct PrijedlogVrste {
    QString jedinicaZaduzenja, dokumentZaduzenja, jedinicaRazduzenja, dokumentRazduzenja;
};

// The charge and discharge documents from bills of materials as the user asked for them.
struct UvjetiGeneriranja {
    QDate od, do_;
    QString jedinica, dokument;
    bool zaduzenja = false;
    QString jedinicaZaduzenja, dokumentZaduzenja;
    bool razduzenja = false;
    QString jedinicaRazduzenja, dokumentRazduzenja;
};

// One stage (tab) of the livestock growth as the user filled it.
struct KarticaPrirasta {
    bool ukljucena = false;
    QString jedinica;
    bool jedanDokument = false;
    QString dokument;
    QDate od, do_;
};

// The correction of one raw material's norms as the user asked for it.
struct UvjetiKorekcije {
    QString roba, jedinica, dokumentRazduzenja;
    QDate od, do_;
};

class ModelAnalizaProizvodnje {
public:
    explicit ModelAnalizaProizvodnje(ado::TADOConnection& conn) : conn_(conn) {}

    // The units of the entity (all, those of a module's flag, the active ones; :ro), every unit,
    // the kinds of a condition and of one class, the production classes' kinds, the partners of the
    // overview, the employees and the raw materials of the entity's bills of materials (:ro).
    static QString SqlJedinica(const char* oznaka = nullptr);
    static QString SqlAktivnihJedinica();
    static QString SqlSvihJedinica();
    static QString SqlVrsta(const QString& uvjet);
    static QString SqlKlase(const char* klasa);
    static QString SqlVrstaProizvodnje();
    static QString SqlPartneraUvida();
    static QString SqlDjelatnika();
    static QString SqlRepromaterijala();
    // The copy of bills of materials from one unit into another.
    static QString ProvjeriPrijenos(const QString& izJedinice, const QString& uJedinicu);
    // The overview's statement, and the window that opens a document of a class.
    static QString SqlUvida(const UvjetiUvida& u);
    static QString FormaKlase(const QString& klasa);

    // A column of the entity's row.
    QVariant PodatakSubjekta(const QString& stupac, const QString& radnaOrganizacijaID) const;

    std::optional<PrijedlogVrste> Prijedlog(const QString& vrsta) const;
    static QString ProvjeriGeneriranje(const UvjetiGeneriranja& u);
    // The sources of one run: the source unit's documents of the source kind in the period that have
    // no link of that run yet (a charged source has a charge link, a discharged one a sales link).
    QList<RedUpita> IzvoriZaduzenja(const UvjetiGeneriranja& u) const;
    QList<RedUpita> IzvoriRazduzenja(const UvjetiGeneriranja& u) const;
    // The sales document made of a source, linked to it.
    void PoveziDokumentIzlaza(const QString& izvor, const QString& prodaja) const;
    // The charge documents of the sources not charged yet; the closing text of the run.
    QString GenerirajZaduzenja(const UvjetiGeneriranja& u) const;
    // The discharge (sales) documents of the sources not discharged yet: each with its link in one
    // transaction, so that a source is sold once (a sales document whose items failed goes with its
    // link). korak is told before each source, greska of each failure's text; the closing text
    // (empty when there was no source).
    QString GenerirajRazduzenja(const UvjetiGeneriranja& u, const std::function<void()>& korak,
                                const std::function<void(const QString&)>& greska) const;

    // A general setting of the growth stages (a key, empty: not set).
    QString OpcaPostavka(const char* stupac) const;
    // The unit and kind settings each stage starts from.
    static const std::array<std::array<const char*, 2>, 5>& PocetnePostavkePrirasta();
    QString ProvjeriPrirast(const std::array<KarticaPrirasta, 5>& kartice) const;

    // The consumption analysis' parameter block (the units' names given when one was chosen).
    static QString ParametriAnalize(const ZahtjevAnalize& z, const QString& jedinicaRepromaterijala,
                                    const QString& jedinicaProizvodnje);

    // The consumption analysis' conditions: the dates (checked first, datumi set when they failed),
    // a chosen unit of each side, a ticked document when the documents are chosen.
    static QString ProvjeriAnalizu(const ZahtjevAnalize& z, bool jednaProizvodnje, bool jednaRepromaterijala,
                                   bool& datumi);

    static QString ProvjeriKorekciju(const UvjetiKorekcije& u);
    // Before the norms are corrected: the conditions, the simulation run and holding rows, the right.
    QString ProvjeriPotvrduKorekcije(const UvjetiKorekcije& u, bool pokrenuta, bool prazna) const;
    // The month and year of the flour consumption book ("Mjesec", "Godina").
    static framework::Odbijanje ProvjeriMjesecKEUB(const ZahtjevKEUB& z);
    // The signed-in user may correct the consumption of raw materials.
    bool SmijeKorigirati() const;

private:
    QList<RedUpita> izvoriBez(const UvjetiGeneriranja& u, const char* bezVeze) const;
    ado::TADOConnection& conn_;
};

} // namespace goods::planiranje
