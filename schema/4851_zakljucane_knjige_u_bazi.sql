-- Closed books held against every program login:
-- * a closed voucher becomes cancelled ("S") without the right to clear statuses only in the
--   transaction that wrote its storno (every inserted voucher is marked for its transaction in
--   knjizenje_oznake, which program users cannot reach); a cancelled voucher is held as a closed
--   one (its key, kind, number, date, entity and items; not deleted; its status only with that
--   right);
-- * the general ledger's status letters that the holds read keep their letter and are not deleted
--   (FinancijskoStatusi_zakljucani);
-- * a closed document of any kind, a sales document not fiscalized among them, keeps its number,
--   date, entity, unit, kind and totals;
-- * a VAT-book row the numbering has numbered keeps its number, item and book and is not deleted.

CREATE TABLE IF NOT EXISTS knjizenje_oznake.NovaZaglavljaTransakcije (
    ZaglavljeID uuid NOT NULL,
    Transakcija xid8 NOT NULL,
    PRIMARY KEY (ZaglavljeID, Transakcija)
);
CREATE INDEX IF NOT EXISTS NovaZaglavljaTransakcije_Transakcija
    ON knjizenje_oznake.NovaZaglavljaTransakcije (Transakcija);

\i knjizenje/financijskozaglavlja_oznaci_novu.sql
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_oznaci_novu ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_oznaci_novu AFTER INSERT ON FinancijskoZaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoZaglavlja_oznaci_novu();
\i knjizenje/financijskostornoovetransakcije.sql

\i knjizenje/financijskostatusi_zakljucani.sql
DROP TRIGGER IF EXISTS FinancijskoStatusi_zakljucani ON FinancijskoStatusi;
CREATE TRIGGER FinancijskoStatusi_zakljucani BEFORE UPDATE OR DELETE ON FinancijskoStatusi
    FOR EACH ROW EXECUTE FUNCTION FinancijskoStatusi_zakljucani();

\i dokumenti/trgfakturiranjezaglavljazakljucanaprodaja.sql
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanaProdaja ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanaProdaja
    BEFORE UPDATE OF Broj, Datum, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, FisIznosUkupno,
        Popust1, Popust2 ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND (OLD.Broj, OLD.Datum, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID,
                            OLD.DokumentFakturiranjaID, OLD.FisIznosUkupno, OLD.Popust1, OLD.Popust2)
                           IS DISTINCT FROM
                           (NEW.Broj, NEW.Datum, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID,
                            NEW.DokumentFakturiranjaID, NEW.FisIznosUkupno, NEW.Popust1, NEW.Popust2))
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanaProdaja();

\i knjige/knjigapdv_numerirana.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}URA_numerirana ON {P}URA;
CREATE TRIGGER {P}URA_numerirana BEFORE UPDATE OR DELETE ON {P}URA
    FOR EACH ROW WHEN (OLD.RbrKnjigeURA IS NOT NULL) EXECUTE FUNCTION {P}KnjigaPDV_numerirana();
DROP TRIGGER IF EXISTS {P}IRA_numerirana ON {P}IRA;
CREATE TRIGGER {P}IRA_numerirana BEFORE UPDATE OR DELETE ON {P}IRA
    FOR EACH ROW WHEN (OLD.RbrKnjigeIRA IS NOT NULL) EXECUTE FUNCTION {P}KnjigaPDV_numerirana();
$T$);
